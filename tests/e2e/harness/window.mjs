// A player at a real window, on an X server of its own.
import assert from "node:assert/strict";
import { execFile } from "node:child_process";
import fs from "node:fs";
import path from "node:path";
import { promisify } from "node:util";
import { atEnd, eventually, Hopeless, stacksOf, STAGE, start, startBuilt, temporaryFolder } from "./programs.mjs";

// The browser's names for keys, where X has others.
const KEY_NAMES = { Enter: "Return", Backspace: "BackSpace", Control: "ctrl", Shift: "shift" };
const xKeyOf = (key) => key.replace(/\w+/g, (name) => KEY_NAMES[name] ?? name.replace(/^Arrow/, ""));

// A window shows in seconds, even under a sanitizer on a busy machine.
const WINDOW_PATIENCE_MS = 60_000;

// Without a graphics card, every pixel costs time.
export const SMALL_SCREEN = { screen: { width: 1280, height: 880 } };

// How the program names a file that it looked for beside it, and did not find.
const MISSING_FILE = /^Not among the game's files: /;

async function startDisplay(t, screen) {
  const folder = temporaryFolder(t);
  const size = `${screen.width}x${screen.height}x24`;
  const options = [
    "-displayfd",
    "1",
    "-screen",
    "0",
    size,
    "-fbdir",
    folder,
    "-nolisten",
    "tcp",
    "-nocursor",
    "-noreset",
  ];
  const [number] = await start(t, "Xvfb", options).log.next(/^\d+$/);
  return { name: `:${number}`, folder };
}

// Xvfb keeps its screen in a file: a header, a colour map, and then rows of blue, green, red and a spare byte.
function grab(display, { x, y, width, height }) {
  const dump = fs.readFileSync(path.join(display.folder, "Xvfb_screen0"));
  const [headerBytes, rowBytes, colors] = [0, 48, 76].map((offset) => dump.readUInt32BE(offset));
  const data = Buffer.alloc(4 * width * height, 255);
  for (let row = 0; row < height; row++) {
    const from = headerBytes + 12 * colors + (y + row) * rowBytes + 4 * x;
    for (let column = 0; column < width; column++)
      data.writeUIntBE(dump.readUIntLE(from + 4 * column, 3), 4 * (row * width + column), 3);
  }
  return { width, height, data };
}

export async function openWindow(t, program, args, { screen = { width: 1280, height: 1200 }, stage = STAGE } = {}) {
  const display = await startDisplay(t, screen);
  const environment = {
    DISPLAY: display.name,
    XDG_RUNTIME_DIR: display.folder,
    LC_ALL: "C.UTF-8",
    SDL_VIDEODRIVER: "x11",
    SDL_AUDIODRIVER: "dummy",
    // More threads than this only fight with the other tests.
    LP_NUM_THREADS: "2",
    MESA_SHADER_CACHE_DISABLE: "true",
    // The graphics driver and D-Bus keep memory to the end. Our own leaks are for the unit tests to find.
    ASAN_OPTIONS: "detect_leaks=0",
  };
  const run = async (...words) =>
    (await promisify(execFile)("xdotool", words.map(String), { env: { ...process.env, ...environment } })).stdout;

  // After the program has ended, so that all it has printed is in.
  let printed;
  atEnd(t, () => assert.deepEqual(printed.lines.filter((line) => MISSING_FILE.test(line)), []));
  const { log, stop, pid, running } = startBuilt(t, program, args, environment);
  printed = log;
  const stillRunning = (what) => {
    if (!running()) throw new Hopeless(`${program} ended ${what}:\n${log.last()}`);
  };
  const id = await eventually(async () => {
    stillRunning("before its window showed");
    return (await run("search", "--onlyvisible", "--pid", pid)).trim();
  }, WINDOW_PATIENCE_MS).catch(async (failure) => {
    if (failure instanceof Hopeless) throw failure;
    const seconds = WINDOW_PATIENCE_MS / 1000;
    throw new Error(`${program} showed no window in ${seconds} s:\n${log.last()}\n${await stacksOf(pid)}`);
  });
  const xdotool = (command, ...words) => {
    stillRunning("while its window was in use");
    return run(command, id, ...words);
  };
  // There is no window manager to do it.
  await xdotool("windowfocus");

  async function bounds() {
    const [, x, y, width, height] = (await run("getwindowgeometry", "--shell", id)).match(/\d+/g).map(Number);
    return { x, y, width, height };
  }

  async function tap(x, y) {
    const { width, height } = await bounds();
    const scale = Math.min(width / stage.width, height / stage.height);
    const point = [width / 2 + (x - stage.width / 2) * scale, height / 2 + (y - stage.height / 2) * scale];
    await run("mousemove", "--window", id, ...point.map(Math.round), "click", 1);
  }

  return {
    // A window command, such as xdotool("windowsize", 400, 300).
    xdotool,
    stage,
    log,
    tap,
    type: (text) => run("type", "--", text),
    press: (key) => run("key", xKeyOf(key)),
    picture: async () => {
      stillRunning("while its window was watched");
      return grab(display, await bounds());
    },
    close: stop,
  };
}
