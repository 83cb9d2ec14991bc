// The way of a new player through the released game, the same in a window and in the browser.
import assert from "node:assert/strict";
import { keepPicture, pixelAt } from "./pictures.mjs";
import { playUntil } from "./play.mjs";
import { eventually, gameFiles } from "./programs.mjs";

// One row of hearts under the ceiling: the launcher then deals only hearts, and any shot wins three stars.
const EASY_LEVEL =
  'speed="20" type="cleaner" downSpeed="10" star1="1" star2="2" star3="3" special="0,0,0,0" >' +
  `<data>${"1".repeat(10).padEnd(120, "0")}</data>`;

const SHOP = "common/buttons/Back_to_World";
const RESULT = "game/result/Next_Button";
const TUTORIAL_PASSED = "game/Go_to_World";
const FIRST_ITEM = { id: 0, price: 30, place: [180, 300] };
const GEMS_FOR_A_WIN = 30;
const USERNAME_FIELD = [270, 366];
const DARK = 0x600000;

export const START = [{ see: "menu/start_normal" }, { see: "menu/Sprite - Patty the Panda" }];
const SHOOT = { see: "game/Pause Button", tap: () => [384, 360] };
// The hand keeps pointing while the level opens, and a second tap on the first level's star could arrive in the shop,
// and buy something.
const FOLLOW_THE_HAND = { see: "common/tutorial/main_gauche_a", tap: ({ x, y }) => [x - 20, y - 62], once: true };
// PLAY on the inventory before a level, which no picture shows at its own size. A still moment before the inventory came
// may take a tap, so the tap goes again once the inventory stands there; on the level, the shot comes first.
const LEAVE_THE_INVENTORY = { tap: () => [470, 915], again: true };
export const MOUNTAIN = "islands/mountain/island@0.4";
// The stars of the first scene and of its second level look much alike, so both places are tapped by turns.
const STARS = [
  [642, 511],
  [568, 328],
];
const OPEN_THE_SECOND_LEVEL = [{ see: MOUNTAIN }, { see: "menu/Button Back", tap: () => STARS.reverse()[1] }];

// Keys are lost until the game has got round to the click. So it types until the text shows, and then selects that.
export async function takeField(player, [x, y]) {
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

// From the title screen, into the account that the server holds.
export async function logIn(player, email, password) {
  await playUntil(player, "common/titles/Login_Text", [{ see: "menu/Connect_Button" }]);
  await takeField(player, USERNAME_FIELD);
  await player.type(email);
  await player.press("Tab");
  await player.type(password);
  await player.press("Enter");
  await playUntil(player, "common/buttons/Share_Button", [{ see: "common/ThankYouButton" }]);
}

// The game's files, with a tutorial of one level, and every level easy.
export function easyFiles(t) {
  return gameFiles(t, (document) =>
    document.replace(/(<tutorial>.*?<\/level>).*?(?=<\/tutorial>)/, "$1").replace(/speed=".*?<\/data>/g, EASY_LEVEL),
  );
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
