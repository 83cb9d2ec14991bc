// Recognises the game's pictures in a screenshot, wherever they are. It needs bold ones, not thin lettering.
import fs from "node:fs";
import path from "node:path";
import { decodePng } from "./pictures.mjs";
import { ASSETS } from "./programs.mjs";

// In units of the stage: how far apart the places are that are tried, and how far a spot may be from where it belongs.
const STRIDE = 2;
const PLAY = 2.5;
const NEIGHBOURS = [-1, 0, 1].flatMap((x) => [-1, 0, 1].map((y) => [x, y]));
const SPOTS = 300;
const OPAQUE = 242;
const COLOR_TOLERANCE = 24;
// A spark or a pointing hand may hide a little.
const WRONG_SHARE = 0.04;
// The play lets anything pass for a fine detail, so on the whole the colours must also be this near to the exact ones.
const MEAN_DISTANCE = 30;

function remembering(make) {
  const made = new Map();
  return (key) => made.get(key) ?? made.set(key, make(key)).get(key);
}

const atlasOf = remembering((name) => {
  const file = path.join(ASSETS, "atlas", name === "islands" ? "menu" : name, "HD", name);
  return { picture: decodePng(fs.readFileSync(`${file}.png`)), description: fs.readFileSync(`${file}.xml`, "utf8") };
});

// The lowest and the highest red, green, blue and alpha around a pixel.
function colorsAround({ width, data }, x, y, radius) {
  const [low, high] = [Array(4).fill(255), Array(4).fill(0)];
  for (let row = y - radius; row <= y + radius; row++)
    for (let at = 4 * (row * width + x - radius); at < 4 * (row * width + x + radius + 1); at++) {
      low[at % 4] = Math.min(low[at % 4], data[at]);
      high[at % 4] = Math.max(high[at % 4], data[at]);
    }
  return { low, high };
}

// A picture's size in units, and some opaque spots of it, evenly scattered from the first few on.
const patternOf = remembering((name) => {
  const [, atlas, texture, scale = 1] = name.match(/^(.*?)\/(.*?)(?:@(.*))?$/);
  const { picture, description } = atlasOf(atlas);
  const entry = description.split("\n").find((line) => line.includes(`name="${texture}"`));
  if (!entry) throw new Error(`no atlas holds ${name}`);
  const attribute = (key) => Number(entry.match(` ${key}="(.*?)"`)[1]);
  const [left, top, width, height] = ["x", "y", "width", "height"].map(attribute);
  const density = attribute("density") / scale;

  const radius = Math.round(PLAY * density);
  const scatter = (share, length) => radius + Math.floor((share % 1) * (length - 2 * radius));
  const spots = [];
  for (let i = 1; spots.length < SPOTS && i < 20 * SPOTS; i++) {
    const [x, y] = [scatter(i * 0.7548777, width), scatter(i * 0.5698403, height)];
    const { low, high } = colorsAround(picture, left + x, top + y, radius);
    const exact = colorsAround(picture, left + x, top + y, 0).low;
    if (low[3] > OPAQUE) spots.push({ x: (x + 0.5) / density, y: (y + 0.5) / density, low, high, exact });
  }
  return { width: width / density, height: height / density, spots };
});

// Gives up as soon as the start is poor.
function fits(data, corner, spots) {
  let wrong = 0;
  for (let i = 0; i < spots.length; i++) {
    const { offset, low, high } = spots[i];
    for (let color = 0; color < 3; color++) {
      const seen = data[corner + offset + color];
      if (seen >= low[color] - COLOR_TOLERANCE && seen <= high[color] + COLOR_TOLERANCE) continue;
      if (++wrong > 3 + WRONG_SHARE * i) return false;
      break;
    }
  }
  return wrong < WRONG_SHARE * spots.length;
}

function meanDistance(data, corner, spots) {
  let sum = 0;
  for (const { offset, exact } of spots)
    for (let color = 0; color < 3; color++) sum += Math.abs(data[corner + offset + color] - exact[color]);
  return sum / (3 * spots.length);
}

// The middle { x, y } of a picture on the stage, or null when it is not in plain view.
// Its name is "<atlas>/<texture>", with "@<scale>" after it unless it is shown at its natural size.
export function findPicture(name, screenshot, stage) {
  const { width, height, data } = screenshot;
  const scale = Math.min(width / stage.width, height / stage.height);
  const pattern = patternOf(name);
  const spots = pattern.spots.map(({ x, y, low, high, exact }) => {
    return { offset: 4 * (Math.floor(y * scale) * width + Math.floor(x * scale)), low, high, exact };
  });
  const stride = Math.max(Math.floor(STRIDE * scale), 1);

  let best = { distance: MEAN_DISTANCE };
  for (let top = 0; top + pattern.height * scale <= height + 1; top += stride)
    for (let left = 0; left + pattern.width * scale <= width + 1; left += stride) {
      if (!fits(data, 4 * (top * width + left), spots)) continue;
      // Between the places that are tried there may be a better one.
      for (const [x, y] of NEIGHBOURS) {
        const distance = meanDistance(data, 4 * ((top + y) * width + left + x), spots);
        if (distance < best.distance) best = { distance, left: left + x, top: top + y };
      }
    }
  if (best.distance === MEAN_DISTANCE) return null;
  return {
    x: (best.left - width / 2) / scale + (stage.width + pattern.width) / 2,
    y: (best.top - height / 2) / scale + (stage.height + pattern.height) / 2,
  };
}
