// Plays by sight. A machine of any speed will do, because nothing here counts on how long something takes.
import assert from "node:assert/strict";
import { crop, difference, keepPicture } from "./pictures.mjs";
import { eventually } from "./programs.mjs";
import { findPicture } from "./sight.mjs";

// A picture that has moved further than this is no longer where it was tapped.
const SAME_PLACE = 50;
// A move that taps further than this from its last tap, as one that finds its way on a map, makes a tap of its own.
const ELSEWHERE = 10;
// The side of the square around a tap, on the stage, that shows whether the tap changed anything there.
const AROUND_A_TAP = 60;
// The share of that square's pixels that may differ between two looks at something that stands still.
const STANDS_STILL = 0.01;
// Looks after a tap that each show a change from the one before, not counting the first look: the frame that the
// first of them shows may have begun before the tap came, but the next one began after it, so the game has handled it.
const FRAMES_SINCE_A_TAP = 2;

// Makes the first of `moves` whose picture is in view until the `goal` is reached.
//
// A move is { see, tap, once, again }: `see` names a picture (none: the move is always possible), and `tap` gives the
// [x, y] to tap for the place where that is (none: its middle). A move without a picture that says `again` is made
// anew whenever what shows at its tap has changed and stands still: for a place that holds its button only at times,
// as a popup's, where a tap made before the popup came finds nothing, and a second tap harms nothing. The goal is the name of a picture, or a function that throws
// until it is reached.
//
// A move is made once its picture stands still in view: a button that is still springing in takes no touch. Then it
// waits for what the tap leads to, which a busy machine may show late. It is made again where its picture has come
// into view anew, where it taps elsewhere, or where the game missed the tap: the game has drawn new frames since, and
// the picture still stands in its place as it was when it was tapped. A move that says `once` is made as soon as its
// picture shows, and only once while it stays in view: for a picture that keeps moving, or that may look the same
// after its tap has been taken.
export async function playUntil(player, goal, moves) {
  let screenshot;
  let previous;
  // For each move made while its picture stays in view: where it tapped, and how many looks since have shown a change.
  const made = new Map();
  const find = (name) => findPicture(name, screenshot, player.stage);

  const around = (picture, [x, y]) => {
    const scale = picture.width / player.stage.width;
    const half = (AROUND_A_TAP / 2) * scale;
    const [left, top] = [Math.max(x * scale - half, 0), Math.max(y * scale - half, 0)];
    const [right, bottom] = [Math.min(x * scale + half, picture.width), Math.min(y * scale + half, picture.height)];
    return crop(picture, [left, top, right, bottom]);
  };
  const alike = (a, b) => a.width === b.width && a.height === b.height && difference(a, b) < STANDS_STILL;

  async function makeMove() {
    const drawn = previous !== undefined && !previous.data.equals(screenshot.data);
    const seen = moves.map((move) => (move.see ? find(move.see) : { x: 0, y: 0 }));
    moves.forEach((move, i) => {
      if (!seen[i]) made.delete(move);
      else if (made.has(move) && drawn) made.get(move).frames++;
    });
    const i = seen.findIndex(Boolean);
    if (i < 0) return;
    const [move, place] = [moves[i], seen[i]];
    const point = move.tap?.(place) ?? [place.x, place.y];
    // Where the tap shows: at the picture, or for a move that looks for none, at the tap.
    const shown = move.see ? [place.x, place.y] : point;
    const last = made.get(move);
    const now = around(screenshot, shown);
    const standsStill = previous !== undefined && alike(now, around(previous, shown));
    if (last) {
      if (move.once || !standsStill) return;
      const stays = Math.hypot(place.x - last.place.x, place.y - last.place.y) < SAME_PLACE;
      const unchanged = stays && alike(now, last.before);
      const elsewhere = Math.hypot(point[0] - last.point[0], point[1] - last.point[1]) > ELSEWHERE;
      // Its picture changed or moved, and stands still again: it is in view anew, as a button on the next screen. A
      // move that looks for no picture is made anew so only where it says `again`.
      const anew = (move.see || move.again) && !unchanged;
      const missed = unchanged && last.frames >= FRAMES_SINCE_A_TAP;
      if (!(elsewhere || anew || missed)) return;
    } else if (!(standsStill || move.once)) {
      return;
    }
    await player.tap(...point);
    made.set(move, { place, point, before: now, frames: -1 });
  }

  try {
    await eventually(async () => {
      [previous, screenshot] = [screenshot, await player.picture()];
      try {
        await (typeof goal === "string" ? assert(find(goal), `${goal} does not come into view`) : goal());
      } catch (notYet) {
        await makeMove();
        throw notYet;
      }
    });
  } catch (failure) {
    if (screenshot) keepPicture(`stuck-${process.pid}`, screenshot);
    throw failure;
  }
}
