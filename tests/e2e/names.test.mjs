// Names in any script on a matching prize, in the browser's fonts and in the machine's: each shows in its own letters,
// as far from question marks as a name of question marks is from them.
import assert from "node:assert/strict";
import { test } from "node:test";
import * as harness from "./harness/index.mjs";
import { STAGE } from "./harness/programs.mjs";

const { connectTo, grant, keepPicture, openPage, openWindow, playUntil, signedIn, startServer, temporaryFolder } =
  harness;

// A member and the friend who won with them, in scripts that the game's faces lack; and the same of question marks.
const NAMED = { first: "Дмитрий", last: "王小明", friend: "عبد الله 😀", email: "dmitry@example.org" };
const MARKS = { first: "???????", last: "???", friend: "??? ???? ?", email: "marks@example.org" };
const PASSWORD = "open sesame 1";
// Where the prize popup shows them on the stage: the member's name under "Congratulations!", the friend's line, and
// the thanks for referring the friend.
const NAME_BANDS = [
  [100, 305, 668, 355],
  [100, 370, 668, 415],
  [100, 700, 668, 780],
];
// Names of other letters leave their ink in other places, on this share of the inked pixels at least.
const OTHER_LETTERS = 0.3;

async function withPrize(network, server, { first, last, friend, email }) {
  const sid = await network.register(email, PASSWORD, { Firstname: first, Lastname: last });
  grant(server, email, "--gems", 300, "--from", friend);
  return sid;
}

// The dark pixels of the bands: the letters of the names, which the light bursts behind them never darken.
function ink(picture) {
  const scale = picture.width / STAGE.width;
  const inked = new Set();
  for (const band of NAME_BANDS) {
    const [left, top, right, bottom] = band.map((at) => Math.round(at * scale));
    for (let y = top; y < bottom; y++)
      for (let x = left; x < right; x++) {
        const at = 4 * (y * picture.width + x);
        const [red, green, blue] = picture.data.subarray(at, at + 3);
        if (0.3 * red + 0.59 * green + 0.11 * blue < 100) inked.add(y * picture.width + x);
      }
  }
  return inked;
}

function expectOtherLetters(named, marks) {
  const [a, b] = [ink(named), ink(marks)];
  assert(a.size > 0, "the names leave no ink");
  const shared = [...a].filter((pixel) => b.has(pixel)).length;
  const apart = 1 - shared / (a.size + b.size - shared);
  assert(apart > OTHER_LETTERS, `the names look like question marks: only ${apart.toFixed(2)} of their ink differs`);
}

async function prizeShown(player, name) {
  await playUntil(player, "common/Awesome_Button", [{ see: "common/ThankYouButton" }]);
  return keepPicture(name, await player.picture());
}

test("names in any script show in their own letters on a prize, in the browser", async (t) => {
  const server = await startServer(t);
  const network = await connectTo(server);
  const pictures = [];
  for (const member of [NAMED, MARKS]) {
    const sid = await withPrize(network, server, member);
    const player = await openPage(t, server.address, { prepare: signedIn(sid) });
    pictures.push(await prizeShown(player, `names-browser-${member === NAMED ? "scripts" : "marks"}`));
    await player.close();
  }
  expectOtherLetters(...pictures);
});

test("names in any script show in their own letters on a prize, in a window", async (t) => {
  const server = await startServer(t);
  const network = await connectTo(server);
  const { server: address, "game-id": gameId } = network.settings;
  const pictures = [];
  for (const member of [NAMED, MARKS]) {
    await withPrize(network, server, member);
    const player = await openWindow(t, "vuzido", ["--data", temporaryFolder(t), "--server", address, "--game-id", gameId]);
    await harness.logIn(player, member.email, PASSWORD);
    pictures.push(await prizeShown(player, `names-window-${member === NAMED ? "scripts" : "marks"}`));
    await player.close();
  }
  expectOtherLetters(...pictures);
});
