// The level editor and the back office in a laptop's browser window, and what the game makes of their work.
import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import { heartsInRow, INVENTORY, showsInventory } from "./harness/board.mjs";
import { connectTo, eventually, grant, keepPicture, openPage, signedIn, startServer } from "./harness/index.mjs";
import { decodePng } from "./harness/pictures.mjs";
import { STAGE } from "./harness/programs.mjs";

const LAPTOP = { width: 1366, height: 768 };

// Places on the editor's stage.
const EDITOR = {
  stage: { width: 1280, height: 720 },
  heart: [95, 86],
  cell: (column) => [185 + 38 * column, 113],
  worlds: [74, 578],
  world: (id) => [74, 185 + 26 * id],
  level: (index) => [1111 + 41 * index, 113],
  speed: [784, 135],
  star1: [624, 195],
  createCutScene: [922, 450],
  firstLine: [900, 290],
  layout: [600, 690],
  save: [1236, 676],
  play: [990, 79],
};
const BACK_OFFICE = { stage: { width: 720, height: 480 }, login: [360, 355], gems: [360, 262], save: [360, 318] };

const MOUNTAIN = 10;

// A program takes a click at its next step, and only then shows what the next one is meant for.
const nextFrames = (page) =>
  page.evaluate(async () => {
    for (let frame = 0; frame < 4; frame++) await new Promise(requestAnimationFrame);
  });

async function openTool(t, address, stage) {
  const tool = await openPage(t, `${address}?dev=true`, { viewport: LAPTOP, stage });
  await tool.page.locator("[role=status]").waitFor({ state: "detached" });
  async function click(place) {
    await tool.tap(...place);
    await nextFrames(tool.page);
  }
  // Without a wait: typing that follows at once on a click or on Tab must not be lost.
  async function fill(place, text) {
    await tool.tap(...place);
    await tool.press("Control+a");
    await tool.page.keyboard.insertText(text);
  }
  return { ...tool, click, fill };
}

async function openEditor(t, server) {
  const editor = await openTool(t, `${server.address}editor.html`, EDITOR.stage);
  await editor.log.next(/slotLevel : -1/);
  async function openLevel(world, index) {
    for (const place of [EDITOR.worlds, EDITOR.world(world), EDITOR.level(index)]) await editor.click(place);
  }
  async function save() {
    await editor.click(EDITOR.save);
    await editor.log.next(/php : Saved/);
    return fs.readFileSync(server.levels, "utf8");
  }
  return { ...editor, openLevel, save };
}

test("saving an untouched level leaves the shipped document as it was", async (t) => {
  const server = await startServer(t);
  const shipped = fs.readFileSync(server.levels, "utf8");
  const editor = await openEditor(t, server);
  fs.writeFileSync(server.levels, "<data/>"); // So that only a save can bring it back.

  assert((await editor.save()) === shipped);
  await editor.openLevel(0, 0); // It has cut scenes.
  assert((await editor.save()) === shipped);
  keepPicture("editor", await editor.picture());
});

test("a level is painted, given values and a cut scene, saved, and played through the link", async (t) => {
  const server = await startServer(t);
  const editor = await openEditor(t, server);

  await editor.openLevel(MOUNTAIN, 1);
  await editor.fill(EDITOR.layout, "0".repeat(120));
  await editor.click(EDITOR.heart);
  for (let column = 0; column < 10; column++) await editor.tap(...EDITOR.cell(column));
  await editor.fill(EDITOR.speed, "25");
  await editor.fill(EDITOR.star1, "1");
  for (const score of ["2", "3"]) {
    await editor.press("Tab");
    await editor.type(score);
  }
  await editor.click(EDITOR.createCutScene);
  await editor.fill(EDITOR.firstLine, "Hearts & more <3");

  const [world] = (await editor.save()).match(new RegExp(`<world id="${MOUNTAIN}">.*?</world>`));
  const [level] = world.match(/<level id="1".*?<\/level>/);
  assert.match(level, /speed="25" type="cleaner" .* star1="1" star2="2" star3="3" .*<data>1{10}0{110}<\/data>/);
  assert.match(level, /<cut_scene><speech character="0">Hearts &amp; more &lt;3<\/speech>/);

  const [game] = await Promise.all([editor.page.context().waitForEvent("page"), editor.tap(...EDITOR.play)]);
  await editor.page.close();
  await game.waitForURL(`${server.address}?test=true&editor=true&world=${MOUNTAIN}&scene=0&level=1`);
  const shown = await game.locator("canvas").boundingBox();
  const look = async (name) => keepPicture(name, decodePng(await game.screenshot({ clip: shown })));
  const scale = shown.width / STAGE.width;
  const tap = (x, y) => game.mouse.click(shown.x + x * scale, shown.y + y * scale);

  await eventually(async () => assert(showsInventory(await look("painted-level"))));
  await tap(...INVENTORY.play);
  await eventually(async () => {
    const picture = await look("painted-level");
    assert.deepEqual([heartsInRow(picture, 0), heartsInRow(picture, 2)], [10, 0]);
  });
  await eventually(async () => {
    await tap(STAGE.width / 2, STAGE.height / 2);
    assert.equal(heartsInRow(await look("painted-level-won"), 0), 0);
  });
});

test("an operator changes a member's gems, and the game has them with all else, a level won meanwhile too", async (t) => {
  const server = await startServer(t);
  const network = await connectTo(server);
  const password = "secret-1";
  const sid = await network.register("ann@example.org", password);
  const stored = () => network.stored(sid);

  const stars = '<lv st="3,2,1,0,0,0,0,0" />';
  const tutorial = "<zo>false</zo><st>1,2,3</st><ge>true,true</ge>";
  const inventory = "<inventory>0,2,0,1</inventory>";
  const worlds = `${"<wd/>".repeat(MOUNTAIN)}<wd><sc>${stars}</sc></wd>`;
  const before = `<player><ch>${worlds}</ch><tt>${tutorial}</tt>${inventory}<ge>40</ge><total_stars>6</total_stars></player>`;
  await network.store(sid, before);

  const office = await openTool(t, `${server.address}backoffice.html`, BACK_OFFICE.stage);
  await nextFrames(office.page);
  await office.type("ann");
  await office.press("Tab");
  await office.type(password);
  await office.click(BACK_OFFICE.login);
  await office.log.next(/parse xml/);
  // Ann wins a level on her phone while the operator types: it stays won.
  const won = '<lv st="3,2,1,2,0,0,0,0" />';
  const meanwhile = before.replace(stars, won).replace("<total_stars>6<", "<total_stars>8<");
  await network.store(sid, meanwhile);
  await office.fill(BACK_OFFICE.gems, "4321");
  keepPicture("back-office", await office.picture());
  await office.click(BACK_OFFICE.save);
  // Her copy has changed since the page read it: nothing is written, the operator sees her count, and saves again.
  await office.log.next(/obj XML/);
  await nextFrames(office.page);
  keepPicture("back-office-changed", await office.picture());
  assert.doesNotMatch(await stored(), /<ge>4321<\/ge>/);
  await eventually(async () => {
    await office.click(BACK_OFFICE.save);
    assert.match(await stored(), /<ge>4321<\/ge>/);
  });
  await office.close();

  // Announcing a prize makes the game save, and so tell all that it has read.
  grant(server, "ann", "--physical", "A kite");
  await openPage(t, server.address, { prepare: signedIn(sid) });
  await eventually(async () => assert.match(await stored(), /^<\?xml/));
  const after = await stored();
  for (const part of [won, tutorial, inventory, "<ge>4321</ge><total_stars>8<"]) assert(after.includes(part), part);
});
