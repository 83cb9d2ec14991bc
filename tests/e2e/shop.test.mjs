// The bird's shop inside a level: every item is bought from the local server, with gems and with social points, by
// touch in the browser and by mouse in a window, and the level goes on after each visit.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import { mixedRows, startTheLevel } from "./harness/board.mjs";
import * as harness from "./harness/index.mjs";
import { openFromTheMap, pastTheFirstScene, quickPlayAddress, withSceneLevels } from "./harness/map.mjs";
import { ASSETS, STAGE } from "./harness/programs.mjs";
import { findPicture } from "./harness/sight.mjs";

const { connectTo, eventually, gameFiles, grant, keepPicture, logIn, MOUNTAIN, openPage, openWindow } = harness;
const { playUntil, signedIn, SMALL_SCREEN, START, startServer, TABLET, temporaryFolder } = harness;

const [EMAIL, PASSWORD] = ["ann@example.org", "open sesame 1"];

// Compressors that come down slowly, where a stray shot pops nothing.
const LEVELS = [6, 7];
const withLevels = withSceneLevels(
  LEVELS.map((level) => ({ level, type: "compressor", board: mixedRows(4), downSpeed: 30 })),
);

// Where the map of the scene has the star of the level that the window plays.
const STAR = [124, 510];

// Prices in points; in gems, ten times as much. Places are those of the tiles on the stage, three to a row.
const ITEMS = [3, 4, 5, 3, 5, 15, 4, 8, 6].map((price, id) => ({
  id,
  price,
  place: [180 + 204 * (id % 3), 315 + 248 * Math.floor(id / 3)],
}));
// What the launcher may hold once the shop is left: a treasure's bubble is drawn from its set.
const BALLS = {
  3: ["Rainbow bubble", "Lightning bubble", "Explosion_Bubble"],
  4: ["TimeStopBubble", "Freeze_bubble", "Panda_Paint_bubble", "Fire_bubble", "Music blast bubble"],
  5: ["Lightning bubble"],
};
const TREASURES = [3, 4];

const BIRD = "game/bird/Shop bird animation_shop sign0008";
// The first tile's title, which stands here once the shop has come in.
const SHOP = "shop/item_titles/Super magic boost title";
const SHOP_IN_PLACE = { x: 181, y: 237 };
const LEAVE = [384, 972];
const AWESOME = "common/Awesome_Button";
// The frames of a turning bubble, at the size of the launcher's ball.
const ATLAS = fs.readFileSync(path.join(ASSETS, "atlas/common/HD/common.xml"), "utf8");
const framesOf = (kind) =>
  ATLAS.match(new RegExp(`(?<=name=")special/${kind}\\d{4}(?=")`, "g")).map((name) => `common/${name}@0.95`);
const LAUNCHER = { x: 385, y: 865, reach: 60 };

// The square of the picture around the launcher's ball, with a stage of its own: a search there is quick.
function aroundTheBall(picture) {
  const scale = picture.width / STAGE.width;
  const side = Math.round(2 * LAUNCHER.reach * scale);
  const [left, top] = [LAUNCHER.x, LAUNCHER.y].map((middle) => Math.round((middle - LAUNCHER.reach) * scale));
  const data = Buffer.alloc(4 * side * side);
  for (let row = 0; row < side; row++) {
    const from = 4 * ((top + row) * picture.width + left);
    picture.data.copy(data, 4 * row * side, from, from + 4 * side);
  }
  const stage = { width: 2 * LAUNCHER.reach, height: 2 * LAUNCHER.reach };
  return { picture: { width: side, height: side, data }, stage };
}

// A new member who has played the scene, whose gems and points the server keeps.
async function prepareMember(server, { gems, points }) {
  const network = await connectTo(server);
  const sid = await network.register(EMAIL, PASSWORD);
  await network.store(sid, pastTheFirstScene(gems));
  grant(server, EMAIL, "--points", points);
  return {
    sid,
    async account() {
      const { MembersProfile, MemberPoints } = await network.profile(sid);
      // The tutorial's <ge> holds no number.
      return { gems: Number(JSON.parse(MembersProfile).match(/<ge>(\d+)<\/ge>/)[1]), points: MemberPoints };
    },
  };
}

// Opens the shop from the bird, buys the item, and leaves the shop for the level. The bird opens the shop only on a
// level that runs, so each visit also shows that the one before gave the level back.
async function buy(player, name, member, { id, price }, currency) {
  const look = async () => keepPicture(`${name}-${id}`, await player.picture());
  const sees = async (picture) => findPicture(picture, await look(), player.stage);
  const shopIn = async () => {
    const place = await sees(SHOP);
    assert(place && Math.hypot(place.x - SHOP_IN_PLACE.x, place.y - SHOP_IN_PLACE.y) < 3, "the shop is not in");
  };
  await playUntil(player, shopIn, [{ see: BIRD }]);
  const before = await member.account();
  const paid = { ...before, [currency]: before[currency] - price * (currency === "gems" ? 10 : 1) };
  // A tile that takes the click is locked, so a click again where the shop seems to have missed it does no harm.
  await playUntil(player, async () => assert.deepEqual(await member.account(), paid), [{ tap: () => ITEMS[id].place }]);
  keepPicture(`${name}-${id}-bought`, await player.picture());
  if (TREASURES.includes(id)) {
    await playUntil(player, AWESOME, []);
    keepPicture(`${name}-${id}-treasure`, await player.picture());
    await playUntil(player, SHOP, [{ see: AWESOME }]);
  }
  // The shop goes as soon as it takes the click, and a second one would land on the level.
  await playUntil(player, BIRD, [{ see: SHOP, tap: () => LEAVE }]);
  if (BALLS[id]) {
    const frames = BALLS[id].flatMap(framesOf);
    await eventually(async () => {
      const { picture, stage } = aroundTheBall(await look());
      assert(frames.some((frame) => findPicture(frame, picture, stage)), `the launcher holds none of ${BALLS[id]}`);
    });
  }
}

// The pause box opens only on a level that runs.
async function expectRunning(player) {
  await playUntil(player, "game/Button Resume", [{ see: "game/Pause Button" }]);
}

test("in the browser, the bird's shop sells by touch for gems and for points, and the level goes on", async (t) => {
  const data = temporaryFolder(t);
  const server = await startServer(t, { data, levels: gameFiles(t, withLevels).levels });
  const member = await prepareMember(server, { gems: 90, points: 26 });
  const player = await openPage(t, quickPlayAddress(server, LEVELS[0]), { ...TABLET, prepare: signedIn(member.sid) });

  await startTheLevel(player, "shop-browser-a");
  // Gems while they last, and then points.
  for (const [id, currency] of [[8, "gems"], [3, "gems"], [0, "points"], [6, "points"]])
    await buy(player, "shop-browser-a", member, ITEMS[id], currency);
  await expectRunning(player);

  await player.page.goto(quickPlayAddress(server, LEVELS[1]));
  await startTheLevel(player, "shop-browser-b");
  for (const id of [1, 5]) await buy(player, "shop-browser-b", member, ITEMS[id], "points");
  await expectRunning(player);
});

test("in a window, the bird's shop sells by mouse for gems and for points, and the level goes on", async (t) => {
  const data = temporaryFolder(t);
  const server = await startServer(t, { data: path.join(data, "server") });
  const member = await prepareMember(server, { gems: 130, points: 5 });
  const flags = ["--data", data, "--files", gameFiles(t, withLevels).folder];
  const player = await openWindow(t, "vuzido", flags, SMALL_SCREEN);

  await logIn(player, EMAIL, PASSWORD);
  await playUntil(player, MOUNTAIN, START);
  await openFromTheMap(player, STAR);
  await startTheLevel(player, "shop-window");
  for (const [id, currency] of [[7, "gems"], [2, "gems"], [4, "points"]])
    await buy(player, "shop-window", member, ITEMS[id], currency);
  await expectRunning(player);
});
