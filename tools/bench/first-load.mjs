// Opens the game in a Chromium with an empty cache, and counts the bytes that pass between it and the server, both ways
// and headers included, until home is shown. No music is fetched before the first touch.
//
//     node first-load.mjs ADDRESS MARKER
import { once } from "node:events";
import net from "node:net";
import { test } from "node:test";
import { setTimeout as pause } from "node:timers/promises";
import { openPage } from "../../tests/e2e/harness/index.mjs";

// The loader covers home for half a second more, and longer on a slow machine.
const LOADER_STAYS_MS = 2000;

const [address, marker] = process.argv.slice(2);
const connections = [];

// The server points the game at the host that the page came from, so every request comes through here.
const relay = net.createServer((browser) => {
  const server = net.connect(Number(new URL(address).port), "127.0.0.1");
  browser.once("data", (request) => connections.push({ server, path: String(request).split(/[ ?]/)[1] }));
  for (const end of [browser, server]) end.on("error", () => {});
  browser.pipe(server).pipe(browser);
});
await once(relay.listen(0, "127.0.0.1").unref(), "listening");

test("the first load", async (t) => {
  const player = await openPage(t, `http://localhost:${relay.address().port}/?dev=true`);
  await player.log.next(new RegExp(marker));
  await pause(LOADER_STAYS_MS);
  const bytesOf = ({ server }) => server.bytesRead + server.bytesWritten;
  const lines = connections.map((connection) => `${connection.path}: ${bytesOf(connection)} bytes`);
  const total = connections.reduce((sum, connection) => sum + bytesOf(connection), 0);
  await player.close();
  console.log([...lines, `Bytes in all: ${total}`].join("\n"));
});
