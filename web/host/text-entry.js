// An invisible field over the text control that has the focus. The browser does the editing in it, with its soft
// keyboard, input methods and clipboard, and the control is told each new state.
import { strokeOf } from "./input.js";

// Below 16px, phones zoom in on a field.
const STYLE = `position: fixed; left: 0; top: 0; width: 1px; height: 1px; margin: 0; padding: 0; border: 0;
  opacity: 0; pointer-events: none; resize: none; font-size: 16px`;
const FORWARDED_KEYS = new Set(["Tab", "Enter", "Escape"]);

// The program counts characters; the browser counts UTF-16 units.
const charactersBefore = (text, units) => [...text.slice(0, units)].length;
const unitsBefore = (text, characters) => [...text].slice(0, characters).join("").length;
const same = (a, b) => a.text === b.text && a.anchor === b.anchor && a.caret === b.caret;

export class TextEntry {
  active = false;

  #canvas;
  #engine;
  #line = this.#makeField("input");
  #area = this.#makeField("textarea");
  #field = this.#line;
  // States told to the program that it has not yet shown back. It answers a step later, when typing may have gone on.
  #underWay = [];
  #known = { text: "", anchor: 0, caret: 0 };

  constructor(canvas) {
    this.#canvas = canvas;
    document.addEventListener("selectionchange", () => this.#report());
  }

  attach(engine) {
    this.#engine = engine;
  }

  show(text, anchor, caret, masked, multiline) {
    const field = multiline ? this.#area : this.#line;
    const type = masked ? "password" : "text";
    if (field !== this.#field || type !== this.#line.type) this.#underWay = [];
    if (type !== this.#line.type) this.#line.type = type;
    this.#field = field;
    this.active = true;
    field.focus({ preventScroll: true });

    const state = { text, anchor, caret };
    const echo = this.#underWay.findIndex((told) => same(told, state));
    if (echo >= 0) this.#underWay.splice(0, echo + 1);
    else this.#write(state);
  }

  // Lays the field over the control, so that a phone keeps that part of the page clear of its keyboard.
  place(area, stage) {
    const box = this.#canvas.getBoundingClientRect();
    const scale = Math.min(box.width / stage.width, box.height / stage.height);
    Object.assign(this.#field.style, {
      left: `${box.left + box.width / 2 + (area.x - stage.width / 2) * scale}px`,
      top: `${box.top + box.height / 2 + (area.y - stage.height / 2) * scale}px`,
      width: `${area.width * scale}px`,
      height: `${area.height * scale}px`,
    });
  }

  hide() {
    this.active = false;
    this.#write({ text: "", anchor: 0, caret: 0 });
    if (document.activeElement === this.#field) this.#canvas.focus({ preventScroll: true });
  }

  // Phones raise their keyboard only for a field that is focused from inside a gesture.
  raiseKeyboard() {
    this.#field.blur();
    this.#field.focus({ preventScroll: true });
  }

  #makeField(tag) {
    const field = document.createElement(tag);
    // Its direction follows the first letter, as the program's does, so that its caret keys move as the text shows.
    Object.assign(field, { tabIndex: -1, autocomplete: "off", autocapitalize: "off", spellcheck: false, dir: "auto" });
    field.setAttribute("autocorrect", "off");
    field.style.cssText = STYLE;
    field.addEventListener("input", () => this.#report());
    field.addEventListener("keydown", (event) => this.#onKey(event, true));
    field.addEventListener("keyup", (event) => this.#onKey(event, false));
    document.body.append(field);
    return field;
  }

  #onKey(event, down) {
    this.#report();
    const breaksLine = event.key === "Enter" && this.#field === this.#area;
    if (FORWARDED_KEYS.has(event.key) && !breaksLine && !event.isComposing) {
      event.preventDefault();
      this.#engine.key(down, strokeOf(event));
      this.#engine.deliverInput(); // The key may move the focus, and the next letter must find it moved.
    }
  }

  #read() {
    const { value: text, selectionStart, selectionEnd, selectionDirection } = this.#field;
    const [start, end] = [selectionStart, selectionEnd].map((units) => charactersBefore(text, units));
    return selectionDirection === "backward"
      ? { text, anchor: end, caret: start }
      : { text, anchor: start, caret: end };
  }

  #write(state) {
    this.#underWay = [];
    this.#known = state;
    if (same(state, this.#read())) return; // Writing would end a composition.
    const [anchor, caret] = [state.anchor, state.caret].map((characters) => unitsBefore(state.text, characters));
    this.#field.value = state.text;
    this.#field.setSelectionRange(
      Math.min(anchor, caret),
      Math.max(anchor, caret),
      caret < anchor ? "backward" : "forward",
    );
  }

  #report() {
    const state = this.#read();
    if (!this.active || same(state, this.#known)) return;
    this.#known = state;
    this.#underWay.push(state);
    this.#engine.replaceText(state);
  }
}
