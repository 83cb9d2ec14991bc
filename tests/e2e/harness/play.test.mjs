// When playUntil taps again: only after the game has drawn since the tap, and only where the tap changed nothing.
import assert from "node:assert/strict";
import { test } from "node:test";
import { playUntil } from "./play.mjs";

const STAGE = { width: 768, height: 1024 };
const TAP = [384, 512];

// A game whose screen is drawn by `draw(look, taps)`, as the pixels' value, in a picture at a tenth of the stage. The
// corner stands for what moves on the screen, and the middle for what is tapped. The goal is met on the `until`th look,
// which is seconds after the first.
async function taps(draw, { until = 25, once = false, again = false } = {}) {
  const [width, height] = [77, 102];
  const made = [];
  let looks = 0;
  const player = {
    stage: STAGE,
    tap: async (...place) => made.push([place, looks]),
    picture: async () => {
      const { corner, middle } = draw(++looks, made.length);
      const data = Buffer.alloc(4 * width * height, middle);
      data.fill(corner, 0, 4 * width);
      return { width, height, data };
    },
  };
  await playUntil(player, () => assert(looks >= until), [{ tap: () => TAP, once, again }]);
  return made.map(([, look]) => look);
}

test("a tap that the game took is not repeated, whatever the game draws after it", async () => {
  // The tapped place changes once the tap is taken, and later stands still.
  assert.deepEqual(await taps((look, count) => ({ corner: look, middle: count ? Math.min(look, 6) * 20 : 0 })), [2]);
});

test("a tap that changed nothing is repeated once the game has drawn two frames that began after it", async () => {
  // Looks 3 and 4 follow the tap on look 2; the change in look 3 may be of a frame that was drawn before it came.
  assert.deepEqual(await taps((look) => ({ corner: look, middle: 0 }), { until: 12 }), [2, 5, 8, 11]);
});

test("a game that draws nothing, as when it is held up, is never tapped twice", async () => {
  assert.deepEqual(await taps(() => ({ corner: 0, middle: 0 })), [2]);
});

test("what is tapped is tapped once it stands still, as a button that springs in", async () => {
  assert.deepEqual(await taps((look) => ({ corner: 0, middle: Math.min(look, 5) * 20 }), { until: 8 }), [6]);
});

test("a move that says again is made anew where a popup has come to its place since its tap", async () => {
  // The place stands still, then the popup slides in over it, and stands still in turn.
  const popup = (look) => (look < 6 ? 0 : Math.min(look, 10) * 20);
  assert.deepEqual(await taps((look) => ({ corner: 0, middle: popup(look) }), { until: 14 }), [2]);
  assert.deepEqual(await taps((look) => ({ corner: 0, middle: popup(look) }), { until: 14, again: true }), [2, 11]);
});

test("a move that says once is made at first sight, and once while its picture stays in view", async () => {
  assert.deepEqual(await taps((look) => ({ corner: look, middle: look * 20 }), { once: true }), [1]);
});
