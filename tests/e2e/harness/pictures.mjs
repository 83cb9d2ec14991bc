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

// The part of a picture in the box [left, top, right, bottom], in its pixels.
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
