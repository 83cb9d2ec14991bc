// A picture file, decoded by the browser off the main thread. Its pixels go once they are on the GPU; if the GPU loses
// them, the file is decoded again.
export class Picture {
  done = false;
  damaged = false;

  #gl;
  #file;
  #pixels = null;

  constructor(gl, bytes) {
    this.#gl = gl;
    this.#file = new Blob([bytes]);
    this.#decode();
  }

  // Fills the bound texture. False while the pixels are not there.
  upload() {
    const gl = this.#gl;
    if (!this.#pixels) {
      if (this.done && !this.damaged) this.#decode();
      return false;
    }
    gl.texImage2D(gl.TEXTURE_2D, 0, gl.RGBA8, gl.RGBA, gl.UNSIGNED_BYTE, this.#pixels);
    this.#pixels.close();
    this.#pixels = null;
    return true;
  }

  async #decode() {
    this.done = false;
    try {
      this.#pixels = await createImageBitmap(this.#file, {
        premultiplyAlpha: "premultiply",
        colorSpaceConversion: "none",
      });
    } catch {
      this.damaged = true;
    }
    this.done = true;
  }
}
