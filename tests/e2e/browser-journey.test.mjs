import assert from "node:assert/strict";
import { test } from "node:test";
import * as harness from "./harness/index.mjs";

const { connectTo, easyFiles, makeJourney, openPage, playUntil, sessionOf, signedIn, startServer, TABLET } = harness;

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
