// A guest's way to membership in a window, by mouse and keys, and the member's progress found again elsewhere.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { test } from "node:test";
import * as harness from "./harness/index.mjs";
import { STAGE } from "./harness/programs.mjs";

const { connectTo, crop, difference, eventually, keepPicture, logIn, MOUNTAIN, openWindow, playUntil, START } = harness;
const { SMALL_SCREEN, startServer, takeField, temporaryFolder } = harness;

const [EMAIL, PASSWORD] = ["ann@example.org", "open sesame 1"];
const [REFERRAL_FIELD, FIRSTNAME_FIELD] = [
  [290, 641],
  [270, 513],
];
const LOG_OUT = [384, 798];

// A guest past the tutorial, who has won a few levels with the panda, the second character. A guest's progress is
// kept only in the game's local store, on the device.
const GUEST = { stars: [3, 2, 3], gems: 40 };
const MOUNTAIN_WORLD = 10;
const guestProgress = ({ stars, gems }) =>
  `<player><ch/><ch>${"<wd/>".repeat(MOUNTAIN_WORLD)}<wd><sc><lv st="${stars}" /></sc></wd></ch>` +
  `<tt><zo>false</zo><st>1,2,3</st><ge>true,true</ge></tt><ge>${gems}</ge></player>`;
// The bonus code's gift and the registration's.
const GIFTS = 250 + 250;

// Where the map counts the gems and the stars, on the stage.
const COUNTERS = [
  [60, 78, 170, 112],
  [470, 18, 640, 56],
];
const counters = (picture) => COUNTERS.map((box) => crop(picture, box.map((at) => (at * picture.width) / STAGE.width)));
// The share of the counters' pixels that have changed. A digit changes more of them than this.
const [STILL, CHANGED] = [0.005, 0.02];
const change = (before, after) => Math.max(...before.map((counter, i) => difference(counter, after[i])));


test("a guest takes a friend's gift, registers, and finds the progress again from an empty data folder", async (t) => {
  const network = await connectTo(await startServer(t));
  const { server, "game-id": gameId } = network.settings;
  const [first, second] = [temporaryFolder(t), temporaryFolder(t)];
  const guestStore = { version: "1.0", xml: guestProgress(GUEST) };
  fs.writeFileSync(path.join(first, "devuzoVadoduz.json"), JSON.stringify(guestStore));
  // Two devices of one network.
  const open = (data) =>
    openWindow(t, "vuzido", ["--data", data, "--server", server, "--game-id", gameId], SMALL_SCREEN);

  let player = await open(first);
  async function reach(stop, goal, moves) {
    await playUntil(player, goal, moves);
    return keepPicture(`account-${stop}`, await player.picture());
  }
  // Once two looks agree, so that no number is caught while it changes.
  async function countersOnTheMap(stop, moves = START) {
    let last = counters(await reach(stop, MOUNTAIN, moves));
    return eventually(async () => {
      const [before, seen] = [last, (last = counters(await player.picture()))];
      assert(change(before, seen) < STILL, "the counters change");
      return seen;
    });
  }
  const toTheTitle = (stop, goal) => reach(stop, goal, [{ see: "menu/Button Back" }]);

  const guestCounters = await countersOnTheMap("1-guest-map");
  await toTheTitle("2-guest-title", "menu/Connect_Button");
  const toTheBonusCode = [{ see: "common/Get_Gems_Button" }, { see: "menu/Connect_Button" }];
  await reach("3-bonus-code", "common/Skip_Button", toTheBonusCode);
  await takeField(player, REFERRAL_FIELD);
  await player.type(network.settings.founder);
  await player.press("Enter");
  await reach("4-gift", "common/Awesome_Button", []);
  await reach("5-register", "common/titles/title_register", [{ see: "common/Awesome_Button" }]);
  await takeField(player, FIRSTNAME_FIELD);
  for (const text of ["Ann", "Archer", EMAIL]) {
    await player.type(text);
    await player.press("Tab");
  }
  await player.type(PASSWORD);
  await player.press("Enter");
  await reach("6-thanks", "common/ThankYouButton", []);
  const memberCounters = await countersOnTheMap("7-member-map", [{ see: "common/ThankYouButton" }, ...START]);
  assert(change(guestCounters, memberCounters) > CHANGED, "the gifts do not show");

  await toTheTitle("8-member-title", "common/buttons/Share_Button");
  await reach("9-logged-out", "menu/Connect_Button", [
    { see: "common/Submit_Button" },
    { see: "common/buttons/Share_Button", tap: () => LOG_OUT },
  ]);
  await player.close();

  player = await open(second);
  await logIn(player, EMAIL, PASSWORD);
  // The progress may come in after the map has shown.
  await eventually(async () => {
    assert(change(memberCounters, await countersOnTheMap("10-elsewhere")) < STILL, "the stars and gems differ");
  });
  const sid = await network.logIn(EMAIL, PASSWORD);
  assert.deepEqual(await network.progress(sid), { levels: GUEST.stars, inventory: [], gems: GUEST.gems + GIFTS });
});
