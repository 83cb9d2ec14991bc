// The way of a new player through the released game, the same in a window and in the browser.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { keepPicture } from "./pictures.mjs";
import { playUntil } from "./play.mjs";
import { ASSETS, temporaryFolder } from "./programs.mjs";

// One row of hearts under the ceiling: the launcher then deals only hearts, and any shot wins three stars.
const EASY_LEVEL =
  'speed="20" type="cleaner" downSpeed="10" star1="1" star2="2" star3="3" special="0,0,0,0" >' +
  `<data>${"1".repeat(10).padEnd(120, "0")}</data>`;

const SHOP = "common/buttons/Back_to_World";
const RESULT = "game/result/Next_Button";
const TUTORIAL_PASSED = "game/Go_to_World";
const FIRST_ITEM = { id: 0, price: 30, place: [180, 300] };
const GEMS_FOR_A_WIN = 30;

const START = [{ see: "menu/start_normal" }, { see: "menu/Sprite - Patty the Panda" }];
const SHOOT = { see: "game/Pause Button", tap: () => [384, 360] };
// A second tap on the first level's star could arrive in the shop, and buy something.
const FOLLOW_THE_HAND = { see: "common/tutorial/main_gauche_a", tap: ({ x, y }) => [x - 20, y - 62], repeatMs: 60_000 };
const LEAVE_THE_INVENTORY = { tap: () => [470, 915] };
const MOUNTAIN = "islands/mountain/island@0.4";
// The stars of the first scene and of its second level look much alike, so both places are tapped by turns.
const STARS = [
  [642, 511],
  [568, 328],
];
const OPEN_THE_SECOND_LEVEL = [{ see: MOUNTAIN }, { see: "menu/Button Back", tap: () => STARS.reverse()[1] }];

// The game's files, with a tutorial of one level, and every level easy.
export function easyFiles(t) {
  const folder = temporaryFolder(t);
  for (const name of fs.readdirSync(ASSETS))
    if (name !== "xml") fs.symlinkSync(path.join(ASSETS, name), path.join(folder, name));
  fs.cpSync(path.join(ASSETS, "xml"), path.join(folder, "xml"), { recursive: true, dereference: true });

  const levels = path.join(folder, "xml/levels.xml");
  const document = fs.readFileSync(levels, "utf8").replace(/(<tutorial>.*?<\/level>).*?(?=<\/tutorial>)/, "$1");
  fs.writeFileSync(levels, document.replace(/speed=".*?<\/data>/g, EASY_LEVEL));
  return { folder, levels };
}

// From the title screen on. `restart()` gives the player at a new run of the game, `progress()` what the server holds.
export async function makeJourney(name, player, { restart, progress }) {
  async function reach(stop, goal, moves) {
    await playUntil(player, goal, moves);
    keepPicture(`${name}-${stop}`, await player.picture());
  }
  const saved = (expected) => async () => assert.deepEqual(await progress(), expected);
  const afterPurchase = (levels) => ({
    levels,
    inventory: [FIRST_ITEM.id],
    gems: GEMS_FOR_A_WIN * (1 + levels.length) - FIRST_ITEM.price,
  });

  await reach("1-tutorial", TUTORIAL_PASSED, [...START, { see: RESULT }, SHOOT]);
  await reach("2-shop", SHOP, [{ see: TUTORIAL_PASSED }, FOLLOW_THE_HAND]);
  await reach("3-purchase", saved(afterPurchase([])), [{ see: SHOP, tap: () => FIRST_ITEM.place }]);
  await reach("4-won", RESULT, [SHOOT, LEAVE_THE_INVENTORY]);
  await saved(afterPurchase([3]))();

  // The second level is open only to a game that remembers the first, and its save shows what else that remembers.
  player = await restart();
  await reach("5-map", MOUNTAIN, START);
  await reach("6-won-again", RESULT, [...OPEN_THE_SECOND_LEVEL, SHOOT, LEAVE_THE_INVENTORY]);
  await saved(afterPurchase([3, 3]))();
}
