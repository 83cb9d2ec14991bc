// The level editor and the back office in a laptop's browser window, and what the game makes of their work.
import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import { heartsInRow, INVENTORY, showsInventory } from "./harness/board.mjs";
import { connectTo, eventually, grant, keepPicture, openPage, signedIn, startServer } from "./harness/index.mjs";
import { crop, decodePng, difference, pixelAt } from "./harness/pictures.mjs";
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
  rate: [1020, 195],
  createCutScene: [922, 450],
  firstLine: [900, 290],
  layout: [600, 690],
  save: [1236, 676],
  play: [990, 79],
};
const BACK_OFFICE = {
  stage: { width: 720, height: 480 },
  login: [360, 355],
  gems: [360, 262],
  save: [360, 318],
  logout: [660, 22],
  // The gem form's heading: the member's name, and the user name under it.
  name: [200, 162, 520, 188],
  username: [200, 188, 520, 208],
};
// What the back office writes its headings in.
const NAVY = 0x0b2f6b;

const MOUNTAIN = 10;

// A program takes a click at its next step, and only then shows what the next one is meant for.
const nextFrames = (page) =>
  page.evaluate(async () => {
    for (let frame = 0; frame < 4; frame++) await new Promise(requestAnimationFrame);
  });

async function openTool(t, address, stage, options = {}) {
  const tool = await openPage(t, `${address}?dev=true`, { viewport: LAPTOP, stage, ...options });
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

async function openBackOffice(t, server) {
  const office = await openTool(t, `${server.address}backoffice.html`, BACK_OFFICE.stage);
  await nextFrames(office.page);
  async function logIn(name, password) {
    await office.type(name);
    await office.press("Tab");
    await office.type(password);
    await office.click(BACK_OFFICE.login);
    await office.log.next(/parse xml/);
    await nextFrames(office.page);
  }
  // What the page tells under the form once a Save has ended, or why it saved nothing.
  const told = async () => (await office.log.next(/^(Saved|Nothing was saved|Gems must)[^]*/))[0];
  // How many pixels of the stage's box are near that colour.
  async function inked(box, color) {
    const picture = await office.picture();
    const scale = picture.width / BACK_OFFICE.stage.width;
    const [left, top, right, bottom] = box.map((at) => Math.round(at * scale));
    let count = 0;
    for (let y = top; y < bottom; y++)
      for (let x = left; x < right; x++) {
        const pixel = pixelAt(picture, x, y);
        count += [16, 8, 0].every((shift) => Math.abs(((pixel >> shift) & 255) - ((color >> shift) & 255)) < 24);
      }
    return count;
  }
  return { ...office, logIn, told, inked };
}

async function openEditor(t, server, options) {
  const editor = await openTool(t, `${server.address}editor.html`, EDITOR.stage, options);
  await editor.log.next(/^slotLevel : -1/);
  async function openLevel(world, index) {
    for (const place of [EDITOR.worlds, EDITOR.world(world), EDITOR.level(index)]) await editor.click(place);
  }
  async function save() {
    await editor.click(EDITOR.save);
    // Each line comes twice, plain and behind its level: the plain one is this save's own.
    await editor.log.next(/^php : Saved/);
    return fs.readFileSync(server.levels, "utf8");
  }
  // The middle of the question box's button of that colour, on the stage.
  async function button(color) {
    const picture = await editor.picture();
    const scale = picture.width / EDITOR.stage.width;
    const found = [];
    for (let y = Math.round(240 * scale); y < 480 * scale; y += 2)
      for (let x = Math.round(400 * scale); x < 880 * scale; x += 2) {
        const pixel = pixelAt(picture, x, y);
        const near = [16, 8, 0].every((shift) => Math.abs(((pixel >> shift) & 255) - ((color >> shift) & 255)) < 12);
        if (near) found.push([x / scale, y / scale]);
      }
    assert(found.length > 0, "no such button");
    const middle = (axis) => found.reduce((sum, place) => sum + place[axis], 0) / found.length;
    return [middle(0), middle(1)];
  }
  return { ...editor, openLevel, save, button };
}

const FIRST_CHOICE = 0x006aec;
const SECOND_CHOICE = 0xe86400;

test("saving an untouched level leaves the shipped document as it was", async (t) => {
  const server = await startServer(t);
  const shipped = fs.readFileSync(server.levels, "utf8");
  const editor = await openEditor(t, server);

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

test("two editors at once keep each other's saves, and unsaved work is asked about before it is dropped", async (t) => {
  const server = await startServer(t);
  const first = await openEditor(t, server, { refusals: [409] });
  const second = await openEditor(t, server, { refusals: [409] });
  const levelOf = (document, index) =>
    document.match(new RegExp(`<world id="${MOUNTAIN}">.*?</world>`))[0].match(/<level .*?<\/level>/g)[index];
  const refused = async (editor) => {
    await editor.click(EDITOR.save);
    await editor.log.next(/error sending data/);
    await nextFrames(editor.page);
  };

  await first.openLevel(MOUNTAIN, 0);
  await first.fill(EDITOR.speed, "25");
  assert.match(levelOf(await first.save(), 0), /speed="25"/);

  // The second page loaded the levels before that save: its edit goes onto them.
  await second.openLevel(MOUNTAIN, 1);
  await second.fill(EDITOR.star1, "7");
  await refused(second);
  keepPicture("editor-saved-elsewhere", await second.picture());
  assert.doesNotMatch(levelOf(fs.readFileSync(server.levels, "utf8"), 1), /star1="7"/);
  await second.click(await second.button(FIRST_CHOICE)); // Keep my edits
  await second.log.next(/^php : Saved/);
  const both = fs.readFileSync(server.levels, "utf8");
  assert.match(levelOf(both, 0), /speed="25"/);
  assert.match(levelOf(both, 1), /star1="7"/);

  // Now both have changed the second level: the first page asks whose version stays.
  await first.openLevel(MOUNTAIN, 1);
  await first.fill(EDITOR.star1, "8");
  await refused(first);
  await first.click(await first.button(FIRST_CHOICE)); // Keep my edits
  const mine = await eventually(() => first.button(FIRST_CHOICE));
  keepPicture("editor-whose-version", await first.picture());
  await first.click(mine);
  await first.log.next(/^php : Saved/);
  assert.match(levelOf(fs.readFileSync(server.levels, "utf8"), 1), /star1="8"/);

  // Painting, then another level: the editor asks, and the painting stays unless it is dropped.
  await second.fill(EDITOR.layout, "1" + "0".repeat(119));
  await second.click(EDITOR.heart);
  await second.tap(...EDITOR.cell(4));
  await second.click(EDITOR.level(0));
  keepPicture("editor-unsaved-level", await second.picture());
  await second.click(await second.button(FIRST_CHOICE)); // Keep editing
  const questions = [];
  second.page.on("dialog", (dialog) => questions.push(dialog.type()) && dialog.dismiss());
  await second.page.close({ runBeforeUnload: true });
  await eventually(async () => assert.deepEqual(questions, ["beforeunload"]));
  assert(!second.page.isClosed());
  await second.click(EDITOR.save);
  await second.log.next(/error sending data/); // the first page has saved this level since
  await nextFrames(second.page);
  await second.click(await second.button(FIRST_CHOICE)); // Keep my edits
  await second.click(await eventually(() => second.button(SECOND_CHOICE))); // The file's
  await second.log.next(/^php : Saved/);
  const kept = levelOf(fs.readFileSync(server.levels, "utf8"), 1);
  assert.match(kept, /star1="8"/);
  assert.doesNotMatch(kept, /<data>1000100000/);
  await second.page.reload(); // A question now would hold it up.
  await second.log.next(/^slotLevel : -1/);
  assert.deepEqual(questions, ["beforeunload"]);
});

test("the layout field shows the painting, so that typing and its undo keep it, and Tab into it replaces nothing", async (t) => {
  const server = await startServer(t);
  const editor = await openEditor(t, server);
  const layoutOf = (document) =>
    document.match(new RegExp(`<world id="${MOUNTAIN}">.*?</world>`))[0].match(/<data>(\w*)<\/data>/g)[1];

  await editor.openLevel(MOUNTAIN, 1);
  await editor.fill(EDITOR.layout, "0".repeat(120));
  await editor.click(EDITOR.heart);
  for (let column = 0; column < 3; column++) await editor.tap(...EDITOR.cell(column));
  await editor.tap(...EDITOR.layout);
  await editor.press("Control+a");
  await editor.type("7");
  await nextFrames(editor.page);
  await editor.press("Control+z");
  await nextFrames(editor.page);
  keepPicture("editor-layout-undone", await editor.picture());
  assert.equal(layoutOf(await editor.save()), `<data>111${"0".repeat(117)}</data>`);

  await editor.fill(EDITOR.rate, "0");
  await editor.press("Tab");
  await editor.type("5");
  assert.equal(layoutOf(await editor.save()), `<data>111${"0".repeat(117)}5${"0".repeat(9)}</data>`);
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

  const office = await openBackOffice(t, server);
  await office.logIn("ann", password);
  // Ann wins a level on her phone while the operator types: it stays won.
  const won = '<lv st="3,2,1,2,0,0,0,0" />';
  const meanwhile = before.replace(stars, won).replace("<total_stars>6<", "<total_stars>8<");
  await network.store(sid, meanwhile);
  await office.fill(BACK_OFFICE.gems, "4321");
  keepPicture("back-office", await office.picture());
  await office.click(BACK_OFFICE.save);
  // Her copy has changed since the page read it: nothing is written, the operator sees her count, and saves again.
  assert.match(await office.told(), /^Nothing was saved: the member has played since,\nand now holds 40 gems/);
  await nextFrames(office.page);
  keepPicture("back-office-changed", await office.picture());
  assert.doesNotMatch(await stored(), /<ge>4321<\/ge>/);
  await office.click(BACK_OFFICE.save);
  assert.equal(await office.told(), "Saved: 4321 gems, in place of 40");
  assert.match(await stored(), /<ge>4321<\/ge>/);
  await nextFrames(office.page);
  keepPicture("back-office-saved", await office.picture());
  // Neither the confirmation nor a refusal covers the field: a count typed at once is the next one saved.
  for (const [count, answer, kept] of [
    ["4322", "Saved: 4322 gems, in place of 4321", 4322],
    ["43 22", "Gems must be a whole number\nfrom 0 to 2147483647", 4322],
    ["4321", "Saved: 4321 gems, in place of 4322", 4321],
  ]) {
    await office.fill(BACK_OFFICE.gems, count);
    await office.click(BACK_OFFICE.save);
    assert.equal(await office.told(), answer);
    assert.match(await stored(), new RegExp(`<ge>${kept}</ge>`));
  }
  await office.close();

  // Announcing a prize makes the game save, and so tell all that it has read.
  grant(server, "ann", "--physical", "A kite");
  await openPage(t, server.address, { prepare: signedIn(sid) });
  await eventually(async () => assert.match(await stored(), /^<\?xml/));
  const after = await stored();
  for (const part of [won, tutorial, inventory, "<ge>4321</ge><total_stars>8<"]) assert(after.includes(part), part);
});

test("the back office's heading shows the user name whole and apart, whatever the name's length and direction", async (t) => {
  const long = { Firstname: "Annabel-Maximiliane Theodora ".repeat(3).trim(), Lastname: "Fitzgerald-Montgomery ".repeat(4).trim() };
  const plain = { ann: { Firstname: "Ann", Lastname: "Archer" }, sara: { Firstname: "Sara", Lastname: "Smith" } };
  const unusual = { ann: long, sara: { Firstname: "سارة", Lastname: "Smith" } };
  // The user names are the same on both servers; the names are not.
  const headings = async (names) => {
    const server = await startServer(t);
    const network = await connectTo(server);
    const office = await openBackOffice(t, server);
    const seen = {};
    for (const [member, name] of Object.entries(names)) {
      await network.store(await network.register(`${member}@example.org`, "secret-1", name), "<player><ge>5</ge></player>");
      await office.logIn(member, "secret-1");
      const picture = keepPicture(`back-office-heading-${member}-${name.Firstname.length}`, await office.picture());
      assert((await office.inked(BACK_OFFICE.name, NAVY)) > 0, `${member}: the member's name`);
      seen[member] = crop(picture, BACK_OFFICE.username.map((at) => (at * picture.width) / BACK_OFFICE.stage.width));
      await office.click(BACK_OFFICE.logout);
      await nextFrames(office.page);
    }
    return seen;
  };
  const [usual, others] = [await headings(plain), await headings(unusual)];
  for (const member of Object.keys(plain))
    assert(difference(usual[member], others[member]) < 0.001, `${member}: the user name's line depends on the name`);
});
