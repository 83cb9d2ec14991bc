// The browser's own fonts, for the characters that the program's faces lack: names in any script, and emoji. A
// canvas of its own measures and draws each word, so the browser picks the faces and joins the letters; the program
// has ordered the words, and says which way each reads.
const FAMILY = "sans-serif";
// Widths are measured at this size, in pixels, and handed over in ems.
const MEASURED_AT = 100;

export class Fonts {
  #canvas = document.createElement("canvas");
  #context = this.#canvas.getContext("2d", { willReadFrequently: true });
  #pixels = null;

  // Each character's share of the word's width, in ems: the growth of the word's width as it is spelt out.
  measure(text, bold, rightToLeft) {
    const context = this.#context;
    style(context, MEASURED_AT, bold, rightToLeft);
    const advances = [];
    let spelt = "";
    let before = 0;
    for (const character of text) {
      spelt += character;
      const width = context.measureText(spelt).width / MEASURED_AT;
      advances.push(width - before);
      before = width;
    }
    return advances;
  }

  // Draws the word with the left end of its baseline at (x, y) and keeps its pixels for take(). Answers where they
  // lie: left, top, width, height.
  draw(text, bold, rightToLeft, size, x, y, color) {
    const context = this.#context;
    style(context, size, bold, rightToLeft);
    const ink = context.measureText(text);
    const left = Math.floor(x - ink.actualBoundingBoxLeft) - 1;
    const top = Math.floor(y - ink.actualBoundingBoxAscent) - 1;
    const width = Math.max(1, Math.ceil(x + ink.actualBoundingBoxRight) + 1 - left);
    const height = Math.max(1, Math.ceil(y + ink.actualBoundingBoxDescent) + 1 - top);
    this.#canvas.width = width;
    this.#canvas.height = height;
    style(context, size, bold, rightToLeft);
    context.fillStyle = color;
    context.fillText(text, x - left, y - top);
    this.#pixels = context.getImageData(0, 0, width, height).data;
    return [left, top, width, height];
  }

  // Copies the drawn pixels, red, green, blue and alpha, into the program's memory.
  take(into) {
    into.set(this.#pixels.subarray(0, into.length));
    this.#pixels = null;
  }
}

// A canvas forgets its style when its size is set.
function style(context, size, bold, rightToLeft) {
  context.font = `${bold ? "bold " : ""}${size}px ${FAMILY}`;
  context.direction = rightToLeft ? "rtl" : "ltr";
  context.textAlign = "left";
}
