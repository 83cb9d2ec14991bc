// Plays by sight. A machine of any speed will do, because nothing here counts on how long something takes.
import assert from "node:assert/strict";
import { keepPicture } from "./pictures.mjs";
import { eventually } from "./programs.mjs";
import { findPicture } from "./sight.mjs";

// A tap that changes nothing, as on a button that is still springing in, is repeated after this long.
const REPEAT_MS = 1500;
// A picture that has moved further than this is no longer the one that was tapped.
const SAME_PLACE = 50;

// Makes the first of `moves` whose picture is in view, again and again, until the `goal` is reached.
//
// A move is { see, tap }: `see` names a picture (none: the move is always possible), and `tap` gives the [x, y] to tap
// for the place where that is (none: its middle). The goal is the name of a picture, or a function that throws until
// it is reached. A repeated tap may arrive on the next screen, so it must be harmless there, or wait `repeatMs`.
export async function playUntil(player, goal, moves) {
  let screenshot;
  let last = {};
  const find = (name) => findPicture(name, screenshot, player.stage);

  async function makeMove() {
    for (const move of moves) {
      const place = move.see ? find(move.see) : { x: 0, y: 0 };
      if (!place) continue;
      const repeats = move === last.move && Math.hypot(place.x - last.place.x, place.y - last.place.y) < SAME_PLACE;
      if (repeats && Date.now() - last.time < (move.repeatMs ?? REPEAT_MS)) return;
      await player.tap(...(move.tap?.(place) ?? [place.x, place.y]));
      last = { move, place, time: Date.now() };
      return;
    }
  }

  try {
    await eventually(async () => {
      screenshot = await player.picture();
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
