// The mountain's first scene: levels of a test's own in it, a member who has played it, and the way to its levels by
// sight.
import assert from "node:assert/strict";
import { colorAt, showsInventory } from "./board.mjs";
import { MOUNTAIN } from "./journey.mjs";
import { playUntil } from "./play.mjs";
import { difference } from "./pictures.mjs";

const [WORLD, SCENE] = [10, 0];

// An edit of the levels document, for gameFiles(): each of `levels`, { level, type, board, downSpeed = 10 }, takes the
// place of the scene's level of that id. `board` is its layout, up to the rows left empty.
export function withSceneLevels(levels) {
  const levelOf = ({ level, type, board, downSpeed = 10 }) =>
    `<level id="${level}" speed="20" type="${type}" downSpeed="${downSpeed}" star1="1" star2="2" star3="3" ` +
    `special="0,0,0,0" ><data>${board.padEnd(120, "0")}</data></level>`;
  const played = (all, level) => all.replace(new RegExp(`<level id="${level.level}".*?</level>`), levelOf(level));
  return (document) => {
    const [scene] = document.match(new RegExp(`<world id="${WORLD}"><scene id="${SCENE}">.*?</scene>`));
    return document.replace(scene, levels.reduce(played, scene));
  };
}

// The address that opens the game on a level of the scene, as the editor's link does.
export const quickPlayAddress = (server, level) =>
  `${server.address}?editor=true&world=${WORLD}&scene=${SCENE}&level=${level}`;

// The progression document of a member who is past the tutorial, has won every level of the scene with three stars,
// and holds `gems`.
export const pastTheFirstScene = (gems) =>
  `<player><ch>${"<wd/>".repeat(WORLD)}<wd><sc><lv st="${"3,".repeat(7)}3" /></sc></wd></ch>` +
  `<tt><zo>false</zo><st>1,2,3</st><ge>true,true</ge></tt><ge>${gems}</ge><total_stars>24</total_stars></player>`;

// Where the island shows the first scene, where the scene's map has its first level's golden star, and the scene's
// title, where a tap is harmless. Places are on the game's stage.
const [THE_SCENE, FIRST_STAR, TITLE] = [[642, 511], [383, 249], [384, 140]];
// Two pictures that differ by more than this show the map still moving.
const STILL = 0.05;

// Where to tap on `[picture, next]`, the last two looks, to come to the level whose star is at `star`: the island has
// snow, the scene's map shows its first star, and while one comes over the other a tap goes to the title.
function mapPlace([picture, next], star) {
  if (difference(picture, next) > STILL) return TITLE;
  const steps = [-30, -15, 0, 15, 30];
  const around = steps.flatMap((x) => steps.map((y) => [FIRST_STAR[0] + x, FIRST_STAR[1] + y]));
  const share = (isLike) => around.filter((place) => isLike(colorAt(picture, place))).length / around.length;
  if (share(([red, green, blue]) => red > 220 && green > 150 && green < 225 && blue < 90) > 0.25) return star;
  const isSnow = ([red, green, blue]) => blue > 200 && blue - red > 20 && blue - red < 60 && green > 170;
  return share(isSnow) > 0.3 ? THE_SCENE : TITLE;
}

// From the world map, or from the title of the island or scene shown, until the level's box of items shows.
export async function openFromTheMap(player, star) {
  let seen;
  const itemsShow = async () => {
    seen = [await player.picture(), await player.picture()];
    assert(showsInventory(seen[1]));
  };
  await playUntil(player, itemsShow, [{ see: MOUNTAIN }, { see: "menu/Button Back", tap: () => mapPlace(seen, star) }]);
}
