// Quick play: the game opened straight on a level, as the editor's link does. A finished level stays on screen, and
// the pause box offers another try.
import assert from "node:assert/strict";
import path from "node:path";
import { test } from "node:test";
import { heartsShown, lossLineShows, mixedRows, NO_HEARTS, startTheLevel } from "./harness/board.mjs";
import * as harness from "./harness/index.mjs";
import { openFromTheMap, pastTheFirstScene, quickPlayAddress, withSceneLevels } from "./harness/map.mjs";
import { findPicture } from "./harness/sight.mjs";

const { connectTo, eventually, gameFiles, keepPicture, logIn, MOUNTAIN, openPage, openWindow, playUntil } = harness;
const { SMALL_SCREEN, START, startServer, TABLET, temporaryFolder } = harness;

const HEARTS = "1".repeat(10);
// Down to the last row: a shot up the middle pops nothing, and the second one stops past the line.
const CROWDED = mixedRows(12);
const SHOT = [384, 360];

// Each loss comes after a win of its type, so that the line was seen where it is looked for. `star` is the level's
// place on the map of its scene.
const GAMES = [
  { level: 4, star: [383, 770], type: "cleaner", board: HEARTS, won: true },
  { level: 5, star: [199, 690], type: "cleaner", board: CROWDED, won: false },
  { level: 6, star: [124, 510], type: "compressor", board: HEARTS, won: true },
  // It comes down a row every half second, so it is lost with no shot.
  { level: 7, star: [199, 329], type: "compressor", board: HEARTS.repeat(2), downSpeed: 0.5, won: false },
];

const nameOf = (host, { type, won }) => `quick-${host}-${type}-${won ? "won" : "lost"}`;

// Plays the level that is open until `ended(picture)`, shooting up the middle where the level needs it.
async function play(player, name, { type, won }, ended) {
  const look = async () => keepPicture(name, await player.picture());
  await startTheLevel(player, name);
  await eventually(async () => assert(heartsShown(await look()) > 10 * NO_HEARTS, "the board does not show"));
  // Shots go up while the level shows its pause button: one is lost while the last one flies.
  const shots = won || type === "cleaner" ? [{ see: "game/Pause Button", tap: () => SHOT }] : [];
  await playUntil(player, async () => assert(ended(await look()), `the ${type} is not ${won ? "won" : "lost"}`), shots);
}

test("quick play in the browser takes a cleaner and a compressor to a win and to a loss by touch", async (t) => {
  const server = await startServer(t, { levels: gameFiles(t, withSceneLevels(GAMES)).levels });
  let player;
  for (const game of GAMES) {
    const address = quickPlayAddress(server, game.level);
    if (player) await player.page.goto(address);
    else player = await openPage(t, address, TABLET);
    const name = nameOf("browser", game);
    const lineShows = (picture) => lossLineShows(picture, game.type);
    const ended = (picture) => (game.won ? heartsShown(picture) < NO_HEARTS && lineShows(picture) : !lineShows(picture));
    await play(player, name, game, ended);
    await playUntil(player, "game/Button Retry", [{ see: "game/Pause Button" }]);
    keepPicture(`${name}-paused`, await player.picture());
  }
});

// The window has no way to open the game on a level. So it plays the same levels from the map, to their results.
test("the same levels in a window come to a win and to a loss by mouse", async (t) => {
  const [EMAIL, PASSWORD] = ["ann@example.org", "open sesame 1"];
  const data = temporaryFolder(t);
  const network = await connectTo(await startServer(t, { data: path.join(data, "server") }));
  await network.store(await network.register(EMAIL, PASSWORD), pastTheFirstScene(40));
  const flags = ["--data", data, "--files", gameFiles(t, withSceneLevels(GAMES)).folder];
  const player = await openWindow(t, "vuzido", flags, SMALL_SCREEN);
  await logIn(player, EMAIL, PASSWORD);
  await playUntil(player, MOUNTAIN, START);
  for (const game of GAMES) {
    await openFromTheMap(player, game.star);
    const result = game.won ? "game/result/Next_Button" : "game/lose/Try_Again_Button";
    await play(player, nameOf("window", game), game, (picture) => findPicture(result, picture, player.stage));
    await playUntil(player, "menu/Button Back", [{ see: "game/result/Back_to_World_Button" }]);
    keepPicture(`${nameOf("window", game)}-back`, await player.picture());
  }
});
