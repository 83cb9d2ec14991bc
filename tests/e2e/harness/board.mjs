// What a level shows, read from the colours of a screenshot. Places are on the game's stage.
import assert from "node:assert/strict";
import { keepPicture, pixelAt } from "./pictures.mjs";
import { eventually, STAGE } from "./programs.mjs";

// The buttons of the box of items that opens on every level.
export const INVENTORY = { back: [360, 978], play: [425, 978] };
// The board of a cleaner, whose ceiling stands at the top.
export const BOARD = { left: 130, top: 134, cell: 51.3, right: 643 };
// The stray reds of the empty board, such as its banners' tips, are less than one heart.
export const NO_HEARTS = 0.002;
// The height of the line that the board must not pass. A compressor stands lower.
export const LOSS_LINE = { cleaner: 750, compressor: 714 };

// The red, green and blue of a place on the game's stage.
export function colorAt(picture, place) {
  const color = pixelAt(picture, ...place.map((length) => Math.round((length * picture.width) / STAGE.width)));
  return [color >> 16, (color >> 8) & 0xff, color & 0xff];
}

// By the colours of its two buttons.
export function showsInventory(picture) {
  const [back, play] = [INVENTORY.back, INVENTORY.play].map((place) => colorAt(picture, place));
  return back[0] - back[2] > 100 && play[2] - play[0] > 100;
}

// Rows of hearts, butterflies and drops with no two alike side by side, so that a shot among them pops nothing.
export const mixedRows = (count) =>
  Array.from({ length: count }, (_, row) => (row % 2 ? "2312312312" : "1231231231")).join("");

// Waits for the box of items that a level opens with, keeping its picture as `name`, and plays.
export async function startTheLevel(player, name) {
  await eventually(async () => assert(showsInventory(keepPicture(name, await player.picture())), "the items do not show"));
  await player.tap(...INVENTORY.play);
}

// A heart's white emblem moves about in the middle, so it is the red rim that counts.
const isHeartRed = ([red, green, blue]) => red > 150 && green < 90 && blue < 110;

// For an even row of a cleaner's board.
export function heartsInRow(picture, row) {
  const rimOf = (column, aside) => [BOARD.left + (column + 0.5) * BOARD.cell + aside, BOARD.top + (row + 0.5) * BOARD.cell];
  const holdsHeart = (_, column) => [-19, -17, 17, 19].some((aside) => isHeartRed(colorAt(picture, rimOf(column, aside))));
  return Array.from({ length: 10 }).filter(holdsHeart).length;
}

// The share of the board's upper part that shows the red of hearts. Under it stands a chest with rubies.
export function heartsShown(picture) {
  let [red, all] = [0, 0];
  for (let y = BOARD.top - 30; y < 600; y += 4)
    for (let x = BOARD.left; x < BOARD.right; x += 4, all++) red += isHeartRed(colorAt(picture, [x, y]));
  return red / all;
}

// Whether the line shows in the middle of the board, where the shots up go, or a bubble has come over it there.
export function lossLineShows(picture, type) {
  const isLineRed = ([red, green, blue]) => red > 240 && green < 40 && blue < 30;
  const around = [-4, -2, 0, 2, 4].map((step) => [STAGE.width / 2, LOSS_LINE[type] + step]);
  return around.some((place) => isLineRed(colorAt(picture, place)));
}
