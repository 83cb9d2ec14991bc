// Speaks to a local server as the game does: to prepare a member, and to see what the game has left there.
import assert from "node:assert/strict";
import dns from "node:dns";

// The server listens on IPv4, and Node 18 tries only the first address of "localhost".
dns.setDefaultResultOrder("ipv4first");

// What the game's own programs send, and a page elsewhere cannot.
export const CLIENT_HEADERS = { "X-Vuzido-Client": "test" };

async function getJson(address, form) {
  const post = form && { method: "POST", body: new URLSearchParams(form) };
  const answer = await (await fetch(address, { headers: CLIENT_HEADERS, ...post })).json();
  assert(!answer.error, answer.error);
  return answer;
}

export async function connectTo(server) {
  const settings = await getJson(`${server.address}settings.json`);
  function ask(operation, fields, form) {
    const query = new URLSearchParams({ fginit2: operation, GameID: settings["game-id"], ...fields });
    return getJson(`${settings.server}?${query}`, form);
  }
  // The member's data: `MembersProfile` holds the progression document, `MemberPoints` the social points.
  const profile = (sid) => ask("getdata", { sid });
  const stored = async (sid) => JSON.parse((await profile(sid)).MembersProfile);

  return {
    settings,
    // The progression document.
    stored,
    // Whether the server takes the session.
    profile,
    accepts: (sid) => profile(sid).then(() => true, () => false),
    store: (sid, document) => ask("savedata", { sid }, { MembersProfile: JSON.stringify(document) }),

    // Returns the new member's session.
    async register(Email, Password, { Firstname = "Ann", Lastname = "Archer" } = {}) {
      const { RefID } = await ask("checkreferrer", { RefUsername: settings.founder });
      return (await ask("register", { RefID, Email, Firstname, Lastname, Password })).sid;
    },

    // Returns a new session of the member.
    logIn: async (Username, Password) => (await ask("login", { Username, Password })).sid,

    // `levels` holds the stars of every level that has been won.
    async progress(sid) {
      const document = await stored(sid);
      const numbers = (list) => list.match(/\d+/g)?.map(Number) ?? [];
      const [, inventory, gems] = document.match(/<inventory>(.*)<\/inventory><ge>(\d+)/);
      const levels = numbers(document.match(/(?<=<lv st=")[^"]*/g).join()).filter(Boolean);
      return { levels, inventory: numbers(inventory), gems: Number(gems) };
    },
  };
}
