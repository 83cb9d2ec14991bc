// Names in any script on a matching prize, in the browser's fonts and in the machine's: each shows in its own letters,
// as far from question marks as a name of question marks is from them.
import assert from "node:assert/strict";
import { test } from "node:test";
import * as harness from "./harness/index.mjs";
import { STAGE } from "./harness/programs.mjs";

const {
  connectTo,
  grant,
  keepPicture,
  likeness,
  openPage,
  openWindow,
  playUntil,
  signedIn,
  startServer,
  temporaryFolder,
  wordsIn,
} = harness;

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

// Names that would take more than their room, read from the right, or ask for a colour face, each on a matching prize
// after the same sentence with a short name. An e-mail address that turns its middle round, for the log-out dialog.
const AWKWARD = { email: "ann\u202enimda\u202c@example.org", username: "annnimda", shown: "annnimda" };
const SHORT = "Bo";
const GEMS = ["--gems", 311];
const BICYCLE = ["--physical", "A red bicycle"];
const PRIZES = [
  [...GEMS, `${SHORT} (42)`],
  [...GEMS, "W".repeat(100)],
  [...GEMS, "\u0639\u0644\u064A (42)"],
  [...GEMS, `${SHORT} 1\uFE0F\u20E3`],
  [...BICYCLE, SHORT],
  [...BICYCLE, "\u738B".repeat(100)],
];
// The friend's two lines on both prizes, "Your friend ... Won a Prize of" or "... Won", over "311 Gems" or the title.
const FRIEND_LINE = { left: 115, top: 362, right: 653, bottom: 394 };
const PRIZE_LINE = { left: 115, top: 395, right: 653, bottom: 420 };
// The log-out dialog's lines of the user name and of the e-mail address, one line apart.
const USERNAME_LINE = { left: 115, top: 553, right: 653, bottom: 587 };
const EMAIL_LINE = { left: 115, top: 587, right: 653, bottom: 621 };
const LOG_OUT = [384, 798];
// The same words at the same size come to 0.96 or more; a bracket turned round, or letters swapped, to 0.85 at most.
const SAME = 0.92;
// The pixels of a colour face's keycap between two words, in square units of the stage; a box drawn in the text's
// black, or a digit alone, leaves none.
const KEYCAP_COLOURS = 200;

async function awkwardPrizes(server) {
  const network = await connectTo(server);
  const sid = await network.register(AWKWARD.email, PASSWORD);
  for (const [kind, prize, friend] of PRIZES) grant(server, AWKWARD.username, kind, prize, "--from", friend);
  return { network, sid };
}

// Each prize in turn, pictured once its Awesome button shows and its friend's line keeps still.
async function picturePrizes(player, host) {
  await playUntil(player, "common/Awesome_Button", [{ see: "common/ThankYouButton" }]);
  const pictures = [keepPicture(`names-${host}-prize-0`, await player.picture())];
  const friendLine = (picture) => wordsIn(picture, player.stage, FRIEND_LINE);
  const alike = (a, b) => a.length === b.length && a.every((word, i) => likeness(word, b[i]) > SAME);
  while (pictures.length < PRIZES.length) {
    const before = friendLine(pictures.at(-1));
    let shown;
    // One tap: a second would skip the next prize.
    await playUntil(
      player,
      async () => {
        const [first, second] = [await player.picture(), await player.picture()];
        assert(!alike(friendLine(first), before), "the next prize has not come");
        assert(alike(friendLine(first), friendLine(second)), "the next prize is still coming");
        shown = second;
      },
      [{ see: "common/Awesome_Button", repeatMs: 60_000 }],
    );
    await playUntil(player, "common/Awesome_Button", []);
    pictures.push(keepPicture(`names-${host}-prize-${pictures.length}`, await player.picture()));
  }
  return pictures;
}

function expectSameWords(seen, expected, what) {
  assert.equal(seen.length, expected.length, `${what}: ${seen.length} words where ${expected.length} belong`);
  seen.forEach((word, i) => {
    const alike = likeness(expected[i], word);
    assert(alike > SAME, `${what}: word ${i + 1} is not as it shows beside a short name (${alike.toFixed(2)})`);
  });
}

function expectNamesGiveWay(pictures, stage) {
  const [withBrackets, long, rightToLeft, keycap, bicycle, longBicycle] = pictures.map((picture) => ({
    friend: wordsIn(picture, stage, FRIEND_LINE),
    prize: wordsIn(picture, stage, PRIZE_LINE),
  }));
  // "Your friend Bo (42) Won a Prize of": the sentence around a long name keeps its words and their size.
  const sentence = (line, after) => [...line.slice(0, 2), ...line.slice(-after)];
  expectSameWords(sentence(long.friend, 4), sentence(withBrackets.friend, 4), "beside 100 Latin letters");
  expectSameWords(long.prize, withBrackets.prize, "under 100 Latin letters");
  expectSameWords(sentence(longBicycle.friend, 1), sentence(bicycle.friend, 1), "beside 100 Chinese letters");
  expectSameWords(longBicycle.prize, bicycle.prize, "under 100 Chinese letters");
  // Read from the right, "علي (42)" shows its number first, between brackets that face it as in "Bo (42)".
  expectSameWords(sentence(rightToLeft.friend, 4), sentence(withBrackets.friend, 4), "beside a name read from the right");
  expectSameWords([rightToLeft.friend[2]], [withBrackets.friend[3]], "the number of a name read from the right");
  // The keycap is in colour, between "Bo" and "Won".
  const picture = pictures[3];
  const scale = picture.width / stage.width;
  let colours = 0;
  for (let y = Math.round(FRIEND_LINE.top * scale); y < Math.round(FRIEND_LINE.bottom * scale); y++)
    for (let x = keycap.friend[2].right + 1; x < keycap.friend[3].left; x++) {
      const [red, green, blue] = picture.data.subarray(4 * (y * picture.width + x));
      const lightness = 0.3 * red + 0.59 * green + 0.11 * blue;
      colours += lightness < 190 && Math.max(red, green, blue) - Math.min(red, green, blue) > 30;
    }
  assert( `the keycap shows no colour: ${colours} pixels`);
}

test("names too long, read from the right, or in colour give way to the prize's sentence, in the browser", async (t) => {
  const server = await startServer(t);
  const { sid } = await awkwardPrizes(server);
  const player = await openPage(t, server.address, { prepare: signedIn(sid) });
  expectNamesGiveWay(await picturePrizes(player, "browser"), player.stage);
});

// The released page leaves logging out to the site, so only the window has the log-out dialog.
test("names too long, read from the right, or in colour give way to the prize's sentence and the dialog's, in a window", async (t) => {
  const server = await startServer(t);
  const { network } = await awkwardPrizes(server);
  const { server: address, "game-id": gameId } = network.settings;
  const player = await openWindow(t, "vuzido", ["--data", temporaryFolder(t), "--server", address, "--game-id", gameId]);
  await harness.logIn(player, AWKWARD.username, PASSWORD);
  expectNamesGiveWay(await picturePrizes(player, "window"), player.stage);

  await playUntil(player, "common/Submit_Button", [
    { see: "common/Awesome_Button" },
    { see: "common/buttons/Share_Button", tap: () => LOG_OUT },
  ]);
  const dialog = keepPicture("names-window-log-out", await player.picture());
  // "Username: annnimda", and "Email: annnimda@..." with no letter turned round.
  const [, username] = wordsIn(dialog, player.stage, USERNAME_LINE);
  const [, email] = wordsIn(dialog, player.stage, EMAIL_LINE);
  const alike = likeness(username, email);
  assert(alike > SAME, `the e-mail address does not start as the user name (${alike.toFixed(2)})`);
});
