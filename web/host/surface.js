// The canvas: one of its pixels to each of the screen's, and a GL context that may be lost and come back.
export class Surface {
  #engine;
  // In device pixels. Null until the browser has measured the canvas.
  #wanted = null;

  constructor(gl) {
    this.gl = gl;
    this.canvas = gl.canvas;
  }

  attach(engine) {
    this.#engine = engine;
    engine.resize(this.canvas.width, this.canvas.height);

    const observer = new ResizeObserver(([entry]) => (this.#wanted = devicePixelsOf(entry)));
    try {
      observer.observe(this.canvas, { box: "device-pixel-content-box" });
    } catch {
      observer.observe(this.canvas);
    }

    this.canvas.addEventListener("webglcontextlost", (event) => {
      event.preventDefault(); // Asks for the context back.
      engine.dropGraphics();
    });
    this.canvas.addEventListener("webglcontextrestored", () => engine.dropGraphics());
  }

  // Resizing blanks a canvas, so it is done just before a frame is drawn.
  fit() {
    const { canvas } = this;
    if (!this.#wanted) return;
    const [width, height] = this.#wanted;
    if (width && height && (width !== canvas.width || height !== canvas.height)) {
      Object.assign(canvas, { width, height });
      this.#engine.resize(width, height);
    }
  }

  usable() {
    return !this.gl.isContextLost();
  }

  setCursor(name) {
    this.canvas.style.cursor = name;
  }

  // Where a mouse or pointer event lies, in the canvas's pixels.
  locate({ clientX, clientY }) {
    const box = this.canvas.getBoundingClientRect();
    return {
      x: ((clientX - box.left) * this.canvas.width) / (box.width || 1),
      y: ((clientY - box.top) * this.canvas.height) / (box.height || 1),
    };
  }
}

// The browser's own count is exact, except under an emulated pixel ratio, of which it knows nothing.
function devicePixelsOf({ contentRect, devicePixelContentBoxSize }) {
  const estimate = [contentRect.width, contentRect.height].map((side) => Math.round(side * devicePixelRatio));
  const exact = devicePixelContentBoxSize?.[0];
  return exact && Math.abs(exact.inlineSize - estimate[0]) <= 1 ? [exact.inlineSize, exact.blockSize] : estimate;
}
