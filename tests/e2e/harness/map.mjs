// The way from the world map to a level of the mountain's first scene, by sight.
import assert from "node:assert/strict";
import { colorAt, showsInventory } from "./board.mjs";
import { MOUNTAIN } from "./journey.mjs";
import { playUntil } from "./play.mjs";
import { difference } from "./pictures.mjs";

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
