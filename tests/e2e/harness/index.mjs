// Drives the real programs by real input: in Chromium, and in a window under Xvfb.
//
//     test("a journey", async (t) => {
//       const server = await startServer(t);
//       const player = await openPage(t, server.address);            // or: await openWindow(t, "vuzido", [...])
//       await playUntil(player, "menu/Button Back", [{ see: "menu/start_normal" }]);
//     });
//
// Both give a player with the same few operations, whose positions are on a 768 by 1024 stage:
//     tap(x, y)  type(text)  press(key)  picture()  log  close()
// Whatever is started ends with its test. A page error, a missing file or a crash fails the test.
export { launchBrowser, openPage, sessionOf, signedIn, TABLET } from "./browser.mjs";
export { easyFiles, logIn, makeJourney, MOUNTAIN, START, takeField } from "./journey.mjs";
export { CLIENT_HEADERS, connectTo } from "./network.mjs";
export { playUntil } from "./play.mjs";
export { crop, difference, keepPicture, likeness, pixelAt, wordsIn } from "./pictures.mjs";
export { eventually, gameFiles, grant, startServer, temporaryFolder } from "./programs.mjs";
export { openWindow, SMALL_SCREEN } from "./window.mjs";
