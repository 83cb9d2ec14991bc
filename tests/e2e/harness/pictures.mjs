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

// The part of the picture in a box of its pixels, given as [left, top, right, bottom].
export function crop({ width, data }, [left, top, right, bottom]) {
  [left, top, right, bottom] = [left, top, right, bottom].map(Math.round);
  const rowAt = (y) => data.subarray(4 * (y * width + left), 4 * (y * width + right));
  const rows = Array.from({ length: bottom - top }, (_, row) => rowAt(top + row));
  return { width: right - left, height: bottom - top, data: Buffer.concat(rows) };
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
// How far aside the same letters may fall, in pixels, as a line centred anew puts them on another fraction of one.
const SHIFTS = [-1, -0.75, -0.5, -0.25, 0, 0.25, 0.5, 0.75, 1];

const lightness = (picture, x, y) => {
  const [red, green, blue] = picture.data.subarray(4 * (y * picture.width + x));
  return 0.3 * red + 0.59 * green + 0.11 * blue;
};

// The words of a line of dark text in the box { left, top, right, bottom } of the stage, from the left: each its
// { left, right } columns of the picture, and its `darkness` column by column, from the top of the box.
export function wordsIn(picture, stage, box) {
  const scale = picture.width / stage.width;
  const [left, top, right, bottom] = [box.left, box.top, box.right, box.bottom].map((at) => Math.round(at * scale));
  const words = [];
  let word = null;
  for (let x = left; x < right; x++) {
    const column = [];
    for (let y = top; y < bottom; y++) column.push(Math.max(0, INK - lightness(picture, x, y)));
    if (!column.some(Boolean)) continue;
    if (!word || x - word.right > WORD_GAP * scale) words.push((word = { left: x, right: x, darkness: [] }));
    for (let blank = word.right + 1; blank < x; blank++) word.darkness.push(column.map(() => 0));
    word.right = x;
    word.darkness.push(column);
  }
  return words;
}

// How alike the word `b` is to `a`, over the columns of `a`, from 0 to 1: the share of their darkness that they have
// in common, where `b` is shifted by the fraction of a pixel that brings them nearest.
export function likeness(a, b) {
  const at = (x, y) => {
    const [column, share] = [Math.floor(x), x - Math.floor(x)];
    return (b.darkness[column]?.[y] ?? 0) * (1 - share) + (b.darkness[column + 1]?.[y] ?? 0) * share;
  };
  let best = 0;
  for (const shift of SHIFTS) {
    let apart = 0;
    let all = 0;
    a.darkness.forEach((column, x) =>
      column.forEach((dark, y) => {
        apart += Math.abs(dark - at(x + shift, y));
        all += dark + at(x + shift, y);
      }),
    );
    best = Math.max(best, all ? 1 - apart / all : 0);
  }
  return best;
}
