// A player in Debian's Chromium.
import assert from "node:assert/strict";
import { chromium } from "playwright-core";
import { decodePng } from "./pictures.mjs";
import { atEnd, Log, PATIENCE_MS, STAGE } from "./programs.mjs";

const LAUNCH = {
  executablePath: process.env.CHROMIUM ?? "/usr/bin/chromium",
  args: ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--no-proxy-server"],
  timeout: PATIENCE_MS,
};

// Chromium as `openPage` starts it, with more flags. Unlike `openPage`, it leaves closing to the caller.
export const launchBrowser = (args = []) => chromium.launch({ ...LAUNCH, args: [...LAUNCH.args, ...args] });

// A tablet's screen, for a player who plays by touch.
export const TABLET = { viewport: { width: 600, height: 800 }, hasTouch: true, isMobile: true };

// Where the hosting page keeps its session.
const SESSION_KEY = "vuzido.site.sid";
// For `prepare`: the page finds this session stored, as though it had been there before.
export const signedIn = (sid) => (page) =>
  page.addInitScript(([key, id]) => localStorage.setItem(key, id), [SESSION_KEY, sid]);
// The session that the page keeps now.
export const sessionOf = (player) => player.page.evaluate((key) => localStorage.getItem(key), SESSION_KEY);

// `prepare(page)` runs before the page loads, and `flags` are Chromium's. `refusals` are the error statuses that the
// test expects the page to meet. The other options are those of Playwright's newContext().
export async function openPage(t, address, { prepare = () => {}, stage = STAGE, flags = [], refusals = [], ...options } = {}) {
  const browser = await launchBrowser(flags);
  const context = await browser.newContext({ viewport: STAGE, ...options });
  context.setDefaultTimeout(PATIENCE_MS);
  const page = await context.newPage();
  const log = new Log();
  const problems = [];
  page.on("console", (message) => log.lines.push(message.text()));
  page.on("pageerror", (error) => problems.push(error.stack || String(error)));
  page.on(
    "response",
    (response) =>
      response.status() >= 400 &&
      !refusals.includes(response.status()) &&
      problems.push(`${response.status()} ${response.url()}`),
  );

  async function close() {
    await browser.close();
    assert.deepEqual(problems, []);
  }
  atEnd(t, close);

  await prepare(page);
  await page.goto(address);
  const canvas = page.locator("canvas");

  async function tap(x, y) {
    const box = await canvas.boundingBox();
    const scale = Math.min(box.width / stage.width, box.height / stage.height);
    const left = box.x + box.width / 2 + (x - stage.width / 2) * scale;
    const top = box.y + box.height / 2 + (y - stage.height / 2) * scale;
    await (options.hasTouch ? page.touchscreen.tap(left, top) : page.mouse.click(left, top));
  }

  return {
    page,
    stage,
    log,
    tap,
    type: (text) => page.keyboard.type(text),
    press: (key) => page.keyboard.press(key),
    picture: async () => decodePng(await page.screenshot({ clip: await canvas.boundingBox() })),
    close,
  };
}
