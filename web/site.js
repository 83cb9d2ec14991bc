// What the hosting pages ask of the server: the settings for their program and, for the game, a session.
//
//     const parameters = await Site.settings();
//     const { sid, username, kept } = await Site.session(parameters);
//     Site.keepSession(sid);   // the one that the game has moved to, for the next visit
"use strict";

const Site = (() => {
  const TIMEOUT_MS = 15000;
  const SESSION_KEY = "vuzido.site.sid";
  const DEVICE_KEY = "vuzido.site.device";

  // A browser that denies storage still gets to play, as a new player at each visit.
  let refused = false;

  function recall(key) {
    try {
      return localStorage.getItem(key);
    } catch {
      refused = true;
      return null;
    }
  }

  function keep(key, value) {
    try {
      localStorage.setItem(key, value);
    } catch {
      refused = true;
    }
    return value;
  }

  // The header tells the server that its own page asks, where the browser does not say so itself.
  async function getJson(address) {
    const headers = { "X-Vuzido-Client": "site" };
    const response = await fetch(address, { cache: "no-store", headers, signal: AbortSignal.timeout(TIMEOUT_MS) });
    if (!response.ok) throw new Error(`The server answered with status ${response.status}.`);
    return response.json();
  }

  function ask(settings, operation, fields) {
    const query = new URLSearchParams({ fginit2: operation, GameID: settings["game-id"], ...fields });
    return getJson(`${settings.server}?${query}`);
  }

  function deviceId() {
    const bytes = crypto.getRandomValues(new Uint8Array(16));
    const fresh = Array.from(bytes, (byte) => byte.toString(16).padStart(2, "0")).join("");
    return recall(DEVICE_KEY) ?? keep(DEVICE_KEY, fresh);
  }

  // Null when the server refuses the session. A server that cannot be reached throws, and the session is kept.
  async function resume(settings, sid) {
    const profile = await ask(settings, "getdata", { sid });
    return profile.error ? null : { sid, username: profile.Username };
  }

  // The member whose share link this visitor followed, as the server knows it by the visitor's address; else the
  // founder. A visitor is not kept from playing by a look-up that fails.
  async function referrer(settings) {
    const query = new URLSearchParams({ act: "get-last-redirected-software-visitor-by-ip" });
    const answer = await getJson(`${settings.server}remote-tarvo.php?${query}`).catch(() => ({}));
    const name = answer.info?.ReferrerUsername;
    return String(answer.result) === "true" && typeof name === "string" && name ? name : settings.founder;
  }

  async function register(settings) {
    const RefID = await referrer(settings);
    const fields = { RegType: "quick-reg", RefID, DeviceID: deviceId(), Firstname: "Player" };
    const answer = await ask(settings, "register", fields);
    if (answer.error) throw new Error(answer.error);
    return keep(SESSION_KEY, answer.sid);
  }

  return {
    // Of the page's own address only `dev` is taken: a link must not be able to send a session to another server.
    async settings() {
      const dev = new URLSearchParams(location.search).get("dev") ?? "";
      return { ...(await getJson("settings.json")), dev };
    },

    // The game may log in as a member, or register: the next visit goes on with that session.
    keepSession(sid) {
      if (sid) keep(SESSION_KEY, sid);
    },

    // `kept` is false when the browser refuses to keep the session, so that the next visit starts a new player.
    async session(settings) {
      const stored = recall(SESSION_KEY);
      const session = (stored && (await resume(settings, stored))) || (await resume(settings, await register(settings)));
      if (!session) throw new Error("The server refused the new session.");
      return { ...session, kept: !refused };
    },
  };
})();
