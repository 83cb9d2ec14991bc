import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import * as harness from "./harness/index.mjs";

const { connectTo, easyFiles, eventually, makeJourney, openWindow, pixelAt, playUntil, startServer, temporaryFolder } = harness;

// Without a graphics card, every pixel costs time.
const SMALL_SCREEN = { screen: { width: 1280, height: 880 } };
const USERNAME_FIELD = [270, 366];
const DARK = 0x600000;
const [EMAIL, PASSWORD] = ["ann@example.org", "open sesame 1"];

// Keys are lost until the game has got round to the click. So it types until the text shows, and then selects that.
async function takeField(player, [x, y]) {
  await player.tap(x, y);
  await eventually(async () => {
    await player.type("mmmmmm");
    const picture = await player.picture();
    const scale = picture.width / player.stage.width;
    const row = Array.from({ length: 100 }, (_, i) => pixelAt(picture, Math.round((x - i) * scale), Math.round(y * scale)));
    assert(row.filter((color) => color < DARK).length > 10, "the field takes no text");
  });
  await player.press("Control+a");
}

async function logIn(player) {
  await playUntil(player, "common/titles/Login_Text", [{ see: "menu/Connect_Button" }]);
  await takeField(player, USERNAME_FIELD);
  await player.type(EMAIL);
  await player.press("Tab");
  await player.type(PASSWORD);
  await player.press("Enter");
  await playUntil(player, "common/buttons/Share_Button", [{ see: "common/ThankYouButton" }]);
}

test("a member logs in by the keys, plays by mouse, buys an item, and finds it all again after a restart", async (t) => {
  const data = temporaryFolder(t);
  // The game talks to the server inside it. This one shares that server's database, and lets the test look in.
  const network = await connectTo(await startServer(t, { data: path.join(data, "server") }));
  const sid = await network.register(EMAIL, PASSWORD);
  const flags = ["--data", data, "--files", easyFiles(t).folder];
  const player = await openWindow(t, "vuzido", flags, SMALL_SCREEN);

  await logIn(player);
  await makeJourney("window", player, {
    progress: () => network.progress(sid),
    async restart() {
      await player.close();
      return openWindow(t, "vuzido", flags, SMALL_SCREEN);
    },
  });
});
