// Screenshots, as { width, height, data } with four bytes a pixel.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { PNG } from "playwright-core/lib/utilsBundle";
import { ROOT } from "./programs.mjs";

// Two rasterisers may differ by this much in a colour component, out of 255, and be alike to the eye.
const TOLERANCE = 16;

export const decodePng = (file) => PNG.sync.read(file);

export function pixelAt({ width, data }, x, y) {
  return data.readUIntBE(4 * (y * width + x), 3);
}

// The share of the pixels that differ visibly, from 0 to 1.
export function difference(a, b) {
  assert.deepEqual([a.width, a.height], [b.width, b.height]);
  let differing = 0;
  for (let pixel = 0; pixel < a.data.length; pixel += 4)
    differing += [0, 1, 2].some((color) => Math.abs(a.data[pixel + color] - b.data[pixel + color]) > TOLERANCE);
  return differing / (a.width * a.height);
}

// Writes build/e2e/<name>.png, for a person to look at.
export function keepPicture(name, picture) {
  const folder = path.join(ROOT, "build/e2e");
  fs.mkdirSync(folder, { recursive: true });
  fs.writeFileSync(path.join(folder, `${name}.png`), PNG.sync.write(picture));
  return picture;
}

// Dark enough to be a letter of the game's text, which the light art behind it never is.
const INK = 100;
// Between two words of the popups' lettering lie more columns without ink than this, in units of the stage; between
// two letters of one word, fewer.
const WORD_GAP = 4;

// The words of a line of dark text in the box { left, top, right, bottom } of the stage, from the left: each its
// { left, right } columns of the picture and a `mask` of its inked pixels, counted from its left and from the top.
export function wordsIn(picture, stage, box) {
  const scale = picture.width / stage.width;
  const [left, top, right, bottom] = [box.left, box.top, box.right, box.bottom].map((at) => Math.round(at * scale));
  const inked = (x, y) => {
    const [red, green, blue] = picture.data.subarray(4 * (y * picture.width + x));
    return 0.3 * red + 0.59 * green + 0.11 * blue < INK;
  };
  const words = [];
  let word = null;
  for (let x = left; x < right; x++) {
    const rows = [];
    for (let y = top; y < bottom; y++) if (inked(x, y)) rows.push(y);
    if (!rows.length) continue;
    if (!word || x - word.right > WORD_GAP * scale) words.push((word = { left: x, right: x, mask: new Set() }));
    word.right = x;
    for (const y of rows) word.mask.add(`${x - word.left},${y - top}`);
  }
  return words;
}

// How alike two words are, from 0 to 1: the share of their inked pixels that both have, each counted from its left
// end. A neighbour a column aside counts too, as the same letters may fall on a pixel a little to one side.
export function likeness(a, b) {
  const near = (mask, key) => {
    const [x, y] = key.split(",").map(Number);
    return [x - 1, x, x + 1].some((column) => mask.has(`${column},${y}`));
  };
  const shared = [...a.mask].filter((key) => near(b.mask, key)).length + [...b.mask].filter((key) => near(a.mask, key)).length;
  return shared / (a.mask.size + b.mask.size);
}
