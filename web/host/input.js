// Passes the mouse, fingers, the wheel and keys on to the engine.
const MOUSE = 0;
const PIXELS_PER_LINE = 33;
const LINES_PER_PAGE = 20;
// Space and the arrows, which would scroll the page.
const SCROLLING_KEYS = new Set([32, 37, 38, 39, 40]);

export const strokeOf = (event) => ({
  keyCode: event.keyCode,
  shift: event.shiftKey,
  control: event.ctrlKey || event.metaKey,
});

export function forwardInput(engine, TouchPhase, surface, textEntry) {
  const { canvas } = surface;
  const on = (type, listener) => canvas.addEventListener(type, listener, { passive: false });
  const idOf = (event) => (event.pointerType === "mouse" ? MOUSE : MOUSE + 1 + (event.pointerId & 0xffffff));
  const send = (event, phase) => engine.pointer(idOf(event), phase, surface.locate(event));
  const pressed = new Set();

  canvas.tabIndex = Math.max(canvas.tabIndex, 0);
  Object.assign(canvas.style, { touchAction: "none", outline: "none" });

  on("pointerdown", (event) => {
    if (event.button !== 0) return;
    pressed.add(event.pointerId);
    canvas.setPointerCapture(event.pointerId);
    if (!textEntry.active) canvas.focus({ preventScroll: true });
    send(event, TouchPhase.Began);
    if (engine.takesTextAt(surface.locate(event))) engine.deliverInput(); // Typing may begin before the next frame.
  });
  on("pointermove", (event) => {
    if (pressed.has(event.pointerId)) send(event, TouchPhase.Moved);
    else if (event.pointerType === "mouse") send(event, TouchPhase.Hover);
  });
  on("pointerup", (event) => {
    if (!pressed.delete(event.pointerId)) return;
    send(event, TouchPhase.Ended);
    if (engine.takesTextAt(surface.locate(event))) textEntry.raiseKeyboard();
  });
  on("pointercancel", (event) => {
    pressed.delete(event.pointerId);
    engine.cancelPointer(idOf(event));
  });
  on("pointerleave", (event) => {
    if (event.pointerType === "mouse" && !pressed.has(event.pointerId)) engine.cancelPointer(MOUSE);
  });

  // Left alone, a press would take the focus from the hidden text field, and a held aim would open a menu.
  on("mousedown", (event) => event.preventDefault());
  on("contextmenu", (event) => event.preventDefault());

  on("wheel", (event) => {
    if (event.ctrlKey) return; // The browser's zoom.
    event.preventDefault();
    engine.wheel(surface.locate(event), event.deltaY * [1 / PIXELS_PER_LINE, 1, LINES_PER_PAGE][event.deltaMode]);
  });

  on("keydown", (event) => {
    if (SCROLLING_KEYS.has(event.keyCode)) event.preventDefault();
    engine.key(true, strokeOf(event));
  });
  on("keyup", (event) => engine.key(false, strokeOf(event)));
}
