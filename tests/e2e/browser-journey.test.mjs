import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import * as harness from "./harness/index.mjs";

const { connectTo, easyFiles, eventually, launchBrowser, logIn, makeJourney, openPage, playUntil, sessionOf } = harness;
const { CLIENT_HEADERS, signedIn, startServer, TABLET } = harness;

test("a new visitor plays by touch, buys an item, and finds it all again after a reload", async (t) => {
  const server = await startServer(t, { levels: easyFiles(t).levels });
  const network = await connectTo(server);
  const player = await openPage(t, server.address, TABLET);

  await makeJourney("browser", player, {
    progress: async () => network.progress(await sessionOf(player)),
    async restart() {
      await player.page.reload();
      return player;
    },
  });
});

test("a visitor whose stored session the server refuses is given a new one, and the game starts", async (t) => {
  const server = await startServer(t);
  const network = await connectTo(server);
  const stale = "5e55".repeat(8);
  const player = await openPage(t, server.address, { ...TABLET, prepare: signedIn(stale) });

  await playUntil(player, "menu/start_normal", []);
  const sid = await sessionOf(player);
  assert.notEqual(sid, stale);
  assert(await network.accepts(sid));
  assert(!(await network.accepts(stale)));
});

test("in a development build, a member who logs in through the game is that member again after a reload", async (t) => {
  const server = await startServer(t);
  const network = await connectTo(server);
  const [email, password] = ["ann@example.org", "open sesame 1"];
  await network.register(email, password);
  const player = await openPage(t, `${server.address}?dev=true`, TABLET);
  const member = player.page.locator("#member");

  // The page names the member in a footer, which a screen this small does not show.
  await member.filter({ hasText: "Playing as player-" }).waitFor({ state: "attached" });
  const device = await sessionOf(player);
  await logIn(player, email, password);
  const sid = await sessionOf(player);
  assert.notEqual(sid, device);
  assert.equal((await network.profile(sid)).Username, "ann");
  await player.page.reload();
  await member.filter({ hasText: "Playing as ann" }).waitFor({ state: "attached" });
  await playUntil(player, "menu/start_normal", []);
  assert.equal(await sessionOf(player), sid);
});

test("a visitor whose browser refuses storage is told so once, and plays on", async (t) => {
  const server = await startServer(t);
  const refuseStorage = (page) =>
    page.addInitScript(() =>
      Object.defineProperty(window, "localStorage", {
        get: () => {
          throw new DOMException("The page may not keep anything.", "SecurityError");
        },
      }),
    );
  const player = await openPage(t, server.address, { ...TABLET, prepare: refuseStorage });
  const notice = player.page.getByRole("status").filter({ hasText: "does not let the page keep anything" });

  await playUntil(player, "menu/start_normal", []);
  await notice.getByRole("button", { name: "OK" }).click();
  await notice.waitFor({ state: "hidden" });
  await playUntil(player, "menu/start_normal", []);
});

test("served by name over plain HTTP, where the browser does not say which page asks, the game starts all the same", async (t) => {
  const server = await startServer(t, { more: ["--host-name", "games.example"] });
  const flags = ["--host-resolver-rules=MAP games.example 127.0.0.1"];
  const player = await openPage(t, server.address, { ...TABLET, flags });
  await playUntil(player, "menu/start_normal", []);
  assert(await sessionOf(player));
});

test("another site gets nothing from the server, nor frames it, nor does a domain pointed at it, but its share links lead to the game, whose sharer gets the visitor", async (t) => {
  const server = await startServer(t);
  const named = await startServer(t, { more: ["--host-name", "games.example"] });
  const network = await connectTo(server);
  await network.register("ann@example.org", "secret");
  const { port } = new URL(server.address);
  const quickRegistration = (settings, fields) =>
    `${settings.server}?${new URLSearchParams({
      fginit2: "register",
      RegType: "quick-reg",
      RefID: settings.founder,
      DeviceID: "e".repeat(32),
      GameID: settings["game-id"],
      ...fields,
    })}`;
  const shareLink = `http://ann.localhost:${port}/`;
  const byName = { ...network.settings, server: `http://games.example:${new URL(named.address).port}/api/` };
  const framed = ["", "editor.html", "backoffice.html"].map((page) => server.address + page);
  const friends = `<!doctype html><a href="${shareLink}?swzg">Play with Ann</a>`;
  const framing = `<!doctype html>${[...framed, shareLink].map((page) => `<iframe src="${page}"></iframe>`).join("")}
    <img src="${shareLink}"><img src="${quickRegistration(byName, { Firstname: "Eve" })}">`;
  const showFriends = (page) =>
    page.route("http://friends.example/", (route) => route.fulfill({ contentType: "text/html", body: friends }));
  const referral = async () => {
    const address = `${server.address}api/remote-tarvo.php?act=get-last-redirected-software-visitor-by-ip`;
    return (await fetch(address, { headers: CLIENT_HEADERS })).json();
  };

  // Chromium keeps such a page from this machine by itself. The server must not count on that: not every browser does.
  const browser = await launchBrowser([
    "--disable-features=BlockInsecurePrivateNetworkRequests,LocalNetworkAccessChecks,PrivateNetworkAccessSendPreflights",
    "--host-resolver-rules=MAP rebound.example 127.0.0.1, MAP games.example 127.0.0.1",
  ]);
  try {
    const page = await browser.newPage();
    const answered = [];
    const asked = [];
    page.on("response", (response) => response.url().startsWith(server.address) && answered.push(response.status()));
    page.on("request", (request) => request.url().includes("/api/") && asked.push(request.url()));
    await showFriends(page);
    await page.goto("http://friends.example/");
    await page.evaluate(
      async ([registration, mail]) => {
        // As a link or a picture would send it, without an Origin.
        await fetch(registration, { mode: "no-cors" });
        const alert = new URLSearchParams({ subject: "Lost", body: "all" });
        await fetch(mail, { method: "POST", mode: "no-cors", body: alert });
      },
      [quickRegistration(network.settings, { Firstname: "Eve" }), `${server.address}api/mail.php`],
    );
    await eventually(() => assert.deepEqual(answered, [403, 403]));
    assert.equal((await page.goto(`http://rebound.example:${port}/`)).status(), 403);

    // A hidden frame would make a member at every load, and a frame of the tools would have the player click there.
    await page.route("http://friends.example/framing", (route) =>
      route.fulfill({ contentType: "text/html", body: framing }),
    );
    const pictures = [];
    page.on("request", (request) => request.resourceType() === "image" && pictures.push(request.url()));
    asked.length = 0;
    // The page has loaded once its frames and its pictures have, or have failed to.
    await page.goto("http://friends.example/framing", { waitUntil: "load" });
    assert.deepEqual(pictures, [shareLink, quickRegistration(byName, { Firstname: "Eve" })]);
    const frames = page.frames().filter((frame) => frame !== page.mainFrame());
    assert.equal(frames.length, 4);
    for (const frame of frames) assert(!frame.url().startsWith("http"), `${frame.url()} shows in a foreign frame`);
    assert.deepEqual(asked, [quickRegistration(byName, { Firstname: "Eve" })], "no framed page asks the server a thing");
  } finally {
    await browser.close();
  }
  for (const address of [server.address, `http://localhost:${new URL(named.address).port}/`]) {
    const other = await connectTo({ address });
    const { sid } = await (await fetch(quickRegistration(other.settings), { headers: CLIENT_HEADERS })).json();
    assert.equal((await other.profile(sid)).MembersFirstName, "", `the device was new at ${address}`);
  }
  assert(!fs.existsSync(path.join(server.data, "alerts")));
  assert.equal((await referral()).result, false, "neither the picture nor the frame of a share link is a visit");

  const player = await openPage(t, "http://friends.example/", { ...TABLET, prepare: showFriends });
  await player.page.getByRole("link", { name: "Play with Ann" }).click();
  await player.page.waitForURL(server.address);
  await playUntil(player, "menu/start_normal", []);
  // The page registers the visitor under the member whose link was followed, which settles the visit.
  assert.equal((await network.profile(await sessionOf(player))).ReferrersName, "Ann Archer");
  assert.equal((await referral()).result, false);
});
