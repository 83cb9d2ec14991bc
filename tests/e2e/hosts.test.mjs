// The desktop host and the web host, each showing the test scene; and the game's window, released and in development.
import assert from "node:assert/strict";
import { test } from "node:test";
import { fileURLToPath } from "node:url";
import * as harness from "./harness/index.mjs";

const { difference, eventually, keepPicture, openPage, openWindow, pixelAt, playUntil, SMALL_SCREEN } = harness;
const { startServer, temporaryFolder } = harness;

const SCENE_PAGE = fileURLToPath(new URL("scene/scene.html", import.meta.url));
const BACKGROUND = 0x2a8fe0;
const INPUT = [600, 860];
// A sprite, the masked picture, a particle and the input.
const FEATURES = [[134, 130], [200, 620], [550, 620], INPUT];
const ALIKE = 0.002;

async function inBrowser(t, { script = () => {}, ...options } = {}) {
  const { address } = await startServer(t);
  async function prepare(page) {
    await page.route("**/scene.html", (route) => route.fulfill({ path: SCENE_PAGE }));
    await page.addInitScript(script);
  }
  return ready(await openPage(t, `${address}scene.html`, { prepare, ...options }));
}

async function inWindow(t, { data = temporaryFolder(t), ...options } = {}) {
  return ready(await openWindow(t, "test-scene", [data], options));
}

async function ready(player) {
  [, player.storedText] = await player.log.next(/\[info\] ready: (.*)/);
  return player;
}

async function expectTouchAt(player, x, y) {
  await player.tap(x, y);
  const [, ...seen] = await player.log.next(/\[info\] touch: (\d+) (\d+)/);
  assert(Math.hypot(seen[0] - x, seen[1] - y) < 4, `the touch arrived at ${seen}`);
  await player.log.next(/sound: over/);
}

async function editText(player) {
  await expectTouchAt(player, ...INPUT);
  await player.type("helo & <you>!");
  await player.press("Backspace");
  await player.press("Home");
  for (let i = 0; i < 3; i++) await player.press("ArrowRight");
  await player.type("l");
  await player.log.next(/text: hello & <you>$/);
  for (const key of ["Control+a", "Control+c", "End", "Control+v"]) await player.press(key);
  await player.log.next(/text: hello & <you>hello & <you>$/);
  return "hello & <you>hello & <you>";
}

test("the scene looks alike in a window and in the browser, and again after a lost context", async (t) => {
  const [native, web] = [await inWindow(t), await inBrowser(t)];
  const expectAlike = (name) =>
    eventually(async () => {
      const pictures = [keepPicture("scene-window", await native.picture()), keepPicture(name, await web.picture())];
      assert.equal(pixelAt(pictures[0], 5, 5), BACKGROUND);
      for (const [x, y] of FEATURES) assert.notEqual(pixelAt(pictures[0], x, y), BACKGROUND);
      assert(difference(...pictures) < ALIKE, `${difference(...pictures)} of the pixels differ`);
    });
  await expectAlike("scene-browser");

  await web.page.evaluate(async () => {
    const canvas = document.querySelector("canvas");
    const next = (type) => new Promise((resolve) => canvas.addEventListener(type, () => setTimeout(resolve)));
    const context = canvas.getContext("webgl2").getExtension("WEBGL_lose_context");
    context.loseContext();
    await next("webglcontextlost");
    context.restoreContext();
    await next("webglcontextrestored");
  });
  await expectAlike("scene-restored");
});

test("a window takes typing, keeps its store, and rests while it is hidden", async (t) => {
  const data = temporaryFolder(t);
  const player = await inWindow(t, { data });
  const text = await editText(player);
  await player.xdotool("windowunmap");
  await player.log.next(/active: no/);
  await player.xdotool("windowmap");
  await player.log.next(/active: yes/);
  await player.close();

  assert.equal((await inWindow(t, { data })).storedText, text);
});

test("a window fits a small screen, and letter-boxes its stage", async (t) => {
  const player = await inWindow(t, { screen: { width: 1366, height: 768 } });
  const { width, height } = await player.picture();
  assert(height < 768 && Math.abs(width / height - 3 / 4) < 0.01, `it is ${width} by ${height}`);

  await player.xdotool("windowsize", 900, 512);
  await eventually(async () => {
    const picture = await player.picture();
    assert.deepEqual(
      [250, 265, 635, 650].map((x) => pixelAt(picture, x, 500)),
      [0, BACKGROUND, BACKGROUND, 0],
    );
  });
  await expectTouchAt(player, 100, 980);
});

test("a page takes typing through its hidden field, keeps its store, and rests while it is hidden", async (t) => {
  const player = await inBrowser(t);
  const text = `${await editText(player)}é😀`;
  await player.page.keyboard.insertText("é😀");
  await player.log.next(/text: .*é😀$/);

  for (const hidden of [true, false]) {
    await player.page.evaluate((value) => {
      Object.defineProperty(document, "hidden", { value, configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await player.log.next(hidden ? /active: no/ : /active: yes/);
  }

  await player.page.reload();
  assert.equal((await ready(player)).storedText, text);
});

test("a phone that refuses storage gets a sharp canvas, touches and a keyboard", async (t) => {
  const script = () =>
    Object.defineProperty(window, "localStorage", {
      get() {
        throw new DOMException("refused", "SecurityError");
      },
    });
  const phone = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };
  const player = await inBrowser(t, { script, ...phone });
  assert.deepEqual(await player.page.$eval("canvas", ({ width, height }) => [width, height]), [1080, 1920]);

  await expectTouchAt(player, ...INPUT);
  await player.page.waitForSelector("input:focus");
  await player.type("hi");
  await player.log.next(/text: hi$/);
});

test("a page's log reaches a console on the message channel", async (t) => {
  const { page } = await inBrowser(t);
  const call = await page.evaluate(() => {
    new BroadcastChannel("_vuzidoConsole_OUT").postMessage(JSON.stringify({ method: "setID", arguments: ["7"] }));
    window.tab = new BroadcastChannel("_vuzidoConsole7_IN");
    return new Promise((resolve) => (window.tab.onmessage = ({ data }) => resolve(JSON.parse(data))));
  });
  assert.equal(call.arguments[0].message, "ready: ");
});

test("without WebGL 2 the game's page says so", async (t) => {
  const { address } = await startServer(t);
  const prepare = (page) => page.addInitScript(() => (HTMLCanvasElement.prototype.getContext = () => null));
  const { page } = await openPage(t, address, { prepare });
  await page.getByText("needs WebGL 2").waitFor();
});

test("the game's window is a quiet release build, and with --dev one that logs its way home", async (t) => {
  const HOME_OPENS = /Home is open/;
  const release = await openWindow(t, "vuzido", ["--data", temporaryFolder(t)], SMALL_SCREEN);
  await playUntil(release, "menu/start_normal", []);
  await release.close();
  assert(!release.log.lines.some((line) => HOME_OPENS.test(line)), release.log.lines.join("\n"));

  const development = await openWindow(t, "vuzido", ["--dev", "--data", temporaryFolder(t)], SMALL_SCREEN);
  await development.log.next(HOME_OPENS);
});
