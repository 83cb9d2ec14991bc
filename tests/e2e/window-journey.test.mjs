import path from "node:path";
import { test } from "node:test";
import * as harness from "./harness/index.mjs";

const { connectTo, easyFiles, logIn, makeJourney, openWindow, SMALL_SCREEN, startServer, temporaryFolder } = harness;

const [EMAIL, PASSWORD] = ["ann@example.org", "open sesame 1"];

test("a member logs in by the keys, plays by mouse, buys an item, and finds it all again after a restart", async (t) => {
  const data = temporaryFolder(t);
  // The game talks to the server inside it. This one shares that server's database, and lets the test look in.
  const network = await connectTo(await startServer(t, { data: path.join(data, "server") }));
  const sid = await network.register(EMAIL, PASSWORD);
  const flags = ["--data", data, "--files", easyFiles(t).folder];
  const player = await openWindow(t, "vuzido", flags, SMALL_SCREEN);

  await logIn(player, EMAIL, PASSWORD);
  await makeJourney("window", player, {
    progress: () => network.progress(sid),
    async restart() {
      await player.close();
      return openWindow(t, "vuzido", flags, SMALL_SCREEN);
    },
  });
});
