import assert from "node:assert/strict";
import { test } from "node:test";
import { connectTo, easyFiles, makeJourney, openPage, playUntil, startServer } from "./harness/index.mjs";

const TABLET = { viewport: { width: 600, height: 800 }, hasTouch: true, isMobile: true };

test("a new visitor plays by touch, buys an item, and finds it all again after a reload", async (t) => {
  const server = await startServer(t, { levels: easyFiles(t).levels });
  const network = await connectTo(server);
  const player = await openPage(t, server.address, TABLET);

  await makeJourney("browser", player, {
    progress: async () => network.progress(await player.page.evaluate(() => localStorage.getItem("vuzido.site.sid"))),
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
  const prepare = (page) => page.addInitScript((sid) => localStorage.setItem("vuzido.site.sid", sid), stale);
  const player = await openPage(t, server.address, { ...TABLET, prepare });

  await playUntil(player, "menu/start_normal", []);
  const sid = await player.page.evaluate(() => localStorage.getItem("vuzido.site.sid"));
  assert.notEqual(sid, stale);
  assert(await network.accepts(sid));
  assert(!(await network.accepts(stale)));
});
