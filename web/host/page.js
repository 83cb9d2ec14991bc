// The page around the program: other windows and the clipboard.
const LOG_WINDOW_FEATURES = "status=0,menubar=no,toolbar=0,width=400px,height=500px,scrollbars=1";

export class Page {
  // A page may not read the clipboard at will: this is what was last copied or pasted here.
  clipboard = "";

  // Whether the program holds work that leaving the page would lose.
  #askBeforeLeaving = false;
  #onSession;

  // `onSession(sid)` hears of each session that the program moves to.
  constructor({ onSession = () => {} } = {}) {
    this.#onSession = onSession;
    document.addEventListener("paste", (event) => (this.clipboard = event.clipboardData.getData("text")));
    window.addEventListener("beforeunload", (event) => {
      if (!this.#askBeforeLeaving) return;
      event.preventDefault();
      event.returnValue = ""; // for browsers that ask only then
    });
  }

  askBeforeLeaving(ask) {
    this.#askBeforeLeaving = ask;
  }

  keepSession(sid) {
    this.#onSession(sid);
  }

  copy(text) {
    this.clipboard = text;
    navigator.clipboard?.writeText(text).catch(() => {});
  }

  open(address) {
    window.open(address, "_blank", "noopener");
  }

  writeToPopUp(text, color) {
    const log = window.open("", "logWindow", LOG_WINDOW_FEATURES);
    if (!log) return; // Blocked.
    const row = log.document.createElement("div");
    row.textContent = text;
    row.style.backgroundColor = color;
    log.document.body.append(row);
    log.scrollBy(0, 1000000);
  }
}
