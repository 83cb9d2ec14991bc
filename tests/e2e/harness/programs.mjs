// Starting programs, following what they print, and waiting for things to happen.
import assert from "node:assert/strict";
import { execFile, execFileSync, spawn } from "node:child_process";
import { once } from "node:events";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import readline from "node:readline";
import { setTimeout as pause } from "node:timers/promises";
import { fileURLToPath } from "node:url";
import { promisify } from "node:util";

export const ROOT = fileURLToPath(new URL("../../..", import.meta.url));
export const ASSETS = path.join(ROOT, "build/assets");
export const STAGE = { width: 768, height: 1024 };

const BIN = process.env.VUZIDO_BIN ?? path.join(ROOT, "build/sanitize/bin");
// Generous: it is only ever reached by a test that fails.
export const PATIENCE_MS = 240_000;
// How long a program has to end once it is asked to. The sanitizers' last checks take a few seconds.
const ENDING_MS = 30_000;
const RETRY_MS = 100;

// Whatever settings the developer plays with stay out of the tests.
const NEUTRAL_ENVIRONMENT = Object.fromEntries(Object.entries(process.env).filter(([key]) => !key.startsWith("VUZIDO_")));

const cleanUps = new WeakMap();

// Runs when the test ends, the latest first, and even if another has failed.
export function atEnd(t, cleanUp) {
  if (!cleanUps.has(t)) {
    cleanUps.set(t, []);
    t.after(async () => {
      const failures = [];
      for (const step of cleanUps.get(t)) await step().catch((failure) => failures.push(failure));
      if (failures.length) throw failures[0];
    });
  }
  cleanUps.get(t).unshift(async () => cleanUp());
}

// A failure that no further attempt can mend.
export class Hopeless extends Error {}

// Repeats `attempt` until it no longer throws, and returns its result.
export async function eventually(attempt, patienceMs = PATIENCE_MS) {
  for (const deadline = Date.now() + patienceMs; ; await pause(RETRY_MS)) {
    try {
      return await attempt();
    } catch (failure) {
      if (failure instanceof Hopeless || Date.now() > deadline) throw failure;
    }
  }
}

export class Log {
  lines = [];
  #read = 0;
  #running;

  // `running()` tells whether whatever writes the log may still write to it.
  constructor(running = () => true) {
    this.#running = running;
  }

  last(count = 40) {
    return this.lines.slice(-count).join("\n");
  }

  // The match of the first fitting line after the one found last.
  next(pattern) {
    return eventually(() => {
      const stillWriting = this.#running();
      const index = this.lines.findIndex((line, i) => i >= this.#read && pattern.test(line));
      if (index < 0 && !stillWriting) throw new Hopeless(`the program ended, and no line matches ${pattern} in:\n${this.last()}`);
      assert(index >= 0, `no line matches ${pattern} in:\n${this.last()}`);
      this.#read = index + 1;
      return this.lines[index].match(pattern);
    });
  }
}

export function temporaryFolder(t) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), "vuzido-"));
  atEnd(t, () => fs.rmSync(folder, { recursive: true }));
  return folder;
}

// A folder of the game's files, whose levels document is `edit(document)`.
export function gameFiles(t, edit) {
  const folder = temporaryFolder(t);
  for (const name of fs.readdirSync(ASSETS))
    if (name !== "xml") fs.symlinkSync(path.join(ASSETS, name), path.join(folder, name));
  fs.cpSync(path.join(ASSETS, "xml"), path.join(folder, "xml"), { recursive: true, dereference: true });
  const levels = path.join(folder, "xml/levels.xml");
  fs.writeFileSync(levels, edit(fs.readFileSync(levels, "utf8")));
  return { folder, levels };
}

// What each thread of a running program, and of the processes that it forked, is doing; where a debugger may look.
export async function stacksOf(pid) {
  const processes = [pid, ...(await promisify(execFile)("pgrep", ["-g", String(pid)]).catch(() => ({ stdout: "" })))
    .stdout.split(/\s+/)
    .filter((id) => id && Number(id) !== pid)
    .map(Number)];
  const stacks = [];
  for (const id of processes) {
    const debugger_ = ["-p", String(id), "-batch", "-nx", "-ex", "thread apply all bt 30"];
    const { stdout = "", stderr = "" } = await promisify(execFile)("gdb", debugger_, { timeout: 60_000 }).catch(
      (failure) => failure,
    );
    const frames = stdout.split("\n").filter((line) => /^(#|Thread)/.test(line));
    stacks.push(`--- process ${id}:\n${frames.length ? frames.join("\n") : stderr.trim().split("\n").slice(-3).join("\n")}`);
  }
  return stacks.join("\n");
}

// stop() asks the program to end, and fails unless it ends well: so the sanitizers have their say. One that does not
// end in time is ended, with all that it forked, and the test fails with what its threads were doing.
// The program leads a process group of its own, so that what it forks can be found and ended with it.
export function start(t, command, args, environment = {}) {
  const child = spawn(command, args, { env: { ...NEUTRAL_ENVIRONMENT, ...environment }, detached: true });
  const ended = once(child, "close");
  let running = true;
  ended.then(() => (running = false));
  const log = new Log(() => running);
  for (const input of [child.stdout, child.stderr])
    readline.createInterface({ input }).on("line", (line) => log.lines.push(line));

  async function stop() {
    if (running) child.kill("SIGTERM");
    const late = pause(ENDING_MS, "late", { ref: false });
    if ((await Promise.race([ended, late])) === "late") {
      const stacks = await stacksOf(child.pid);
      process.kill(-child.pid, "SIGKILL");
      await ended;
      assert.fail(`${command} did not end within ${ENDING_MS / 1000} s of being asked:\n${log.last(60)}\n${stacks}`);
    }
    const [code, signal] = await ended;
    assert.equal(code ?? signal, 0, `${command} ended badly:\n${log.last(60)}`);
  }
  atEnd(t, stop);
  return { log, stop, pid: child.pid, running: () => running };
}

export const builtProgram = (name) => path.join(BIN, name);
export const startBuilt = (t, name, ...rest) => start(t, builtProgram(name), ...rest);

// The local server on a free port, with data and a levels document of its own.
// `more` are further arguments of the server's.
export async function startServer(t, { data = temporaryFolder(t), levels, more = [] } = {}) {
  levels ??= path.join(temporaryFolder(t), "levels.xml");
  if (!fs.existsSync(levels)) fs.copyFileSync(path.join(ROOT, "assets/xml/levels.xml"), levels);
  const server = startBuilt(t, "vuzido-server", ["--port", "0", "--data", data, "--levels", levels, ...more]);
  const [address] = await server.log.next(/(?<=^Serving .* at )\S+/);
  return { ...server, address, data, levels };
}

// Gives a member points or prizes on that server, as `vuzido-server grant` does: grant(server, "ann", "--points", 5).
export function grant(server, ...words) {
  execFileSync(builtProgram("vuzido-server"), ["grant", ...words.map(String), "--data", server.data]);
}
