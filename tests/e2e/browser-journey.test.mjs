import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import * as harness from "./harness/index.mjs";

const { connectTo, easyFiles, eventually, launchBrowser, makeJourney, openPage, playUntil, sessionOf } = harness;
const { signedIn, startServer, TABLET } = harness;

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

test("another site gets nothing from the server, nor does a domain pointed at it, but its share links lead to the game", async (t) => {
  const server = await startServer(t);
  const network = await connectTo(server);
  await network.register("ann@example.org", "secret");
  const { port } = new URL(server.address);
  const quickRegistration = (fields) =>
    `${network.settings.server}?${new URLSearchParams({
      fginit2: "register",
      RegType: "quick-reg",
      RefID: network.settings.founder,
      DeviceID: "e".repeat(32),
      GameID: network.settings["game-id"],
      ...fields,
    })}`;
  const friends = `<!doctype html><a href="http://ann.localhost:${port}/?swzg">Play with Ann</a>`;
  const showFriends = (page) =>
    page.route("http://friends.example/", (route) => route.fulfill({ contentType: "text/html", body: friends }));

  // Chromium keeps such a page from this machine by itself. The server must not count on that: not every browser does.
  const browser = await launchBrowser([
    "--disable-features=BlockInsecurePrivateNetworkRequests,LocalNetworkAccessChecks,PrivateNetworkAccessSendPreflights",
    "--host-resolver-rules=MAP rebound.example 127.0.0.1",
  ]);
  try {
    const page = await browser.newPage();
    const answered = [];
    page.on("response", (response) => response.url().startsWith(server.address) && answered.push(response.status()));
    await showFriends(page);
    await page.goto("http://friends.example/");
    await page.evaluate(
      async ([registration, mail]) => {
        // As a link or a picture would send it, without an Origin.
        await fetch(registration, { mode: "no-cors" });
        const alert = new URLSearchParams({ subject: "Lost", body: "all" });
        await fetch(mail, { method: "POST", mode: "no-cors", body: alert });
      },
      [quickRegistration({ Firstname: "Eve" }), `${server.address}api/mail.php`],
    );
    await eventually(() => assert.deepEqual(answered, [403, 403]));
    assert.equal((await page.goto(`http://rebound.example:${port}/`)).status(), 403);
  } finally {
    await browser.close();
  }
  const { sid } = await (await fetch(quickRegistration())).json();
  assert.equal((await network.profile(sid)).MembersFirstName, "", "the device was new");
  assert(!fs.existsSync(path.join(server.data, "alerts")));

  const player = await openPage(t, "http://friends.example/", { ...TABLET, prepare: showFriends });
  await player.page.getByRole("link", { name: "Play with Ann" }).click();
  await player.page.waitForURL(server.address);
  await playUntil(player, "menu/start_normal", []);
  const referral = `${server.address}api/remote-tarvo.php?act=get-last-redirected-software-visitor-by-ip`;
  assert.equal((await (await fetch(referral)).json()).info.ReferrerUsername, "ann");
});
