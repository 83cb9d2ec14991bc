import { test } from "node:test";
import { connectTo, easyFiles, makeJourney, openPage, startServer } from "./harness/index.mjs";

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
