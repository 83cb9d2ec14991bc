// Runs one of the WebAssembly programs in a canvas:
//
//     await Vuzido.start({ program: "game", canvas, parameters: { sid }, onProgress: (fraction) => {}, onSession });
//
// `onSession(sid)` hears of each session that the program moves to, as a member logs in or registers.
// The program's stage is shown whole in the middle of the canvas, whose size is the page's affair. The promise is
// rejected when the program cannot be loaded, and with a Vuzido.Unsupported when the browser cannot run it.
"use strict";

const Vuzido = (() => {
  const home = document.currentScript.src;
  const beside = (name) => new URL(name, home).href;

  // A compressed download does not say how long it will be unpacked. WebAssembly packs to about this share.
  const PACKED_SHARE = 0.4;

  class Unsupported extends Error {}

  function loadScript(address) {
    return new Promise((resolve, reject) => {
      const onerror = () => reject(new Error(`${address} could not be loaded.`));
      document.head.append(Object.assign(document.createElement("script"), { src: address, onload: resolve, onerror }));
    });
  }

  async function reportProgress(response, onProgress) {
    const packed = response.headers.has("Content-Encoding");
    const expected = Number(response.headers.get("Content-Length")) / (packed ? PACKED_SHARE : 1);
    const reader = response.body.getReader();
    for (let received = 0, piece; !(piece = await reader.read()).done;) {
      received += piece.value.length;
      if (expected) onProgress(Math.min(received / expected, 0.99));
    }
  }

  async function compile(address, onProgress) {
    const response = await fetch(address);
    if (!response.ok) throw new Error(`${address} could not be loaded.`);
    const compiling = WebAssembly.compileStreaming(response.clone());
    const [compiled] = await Promise.all([compiling, reportProgress(response, onProgress)]);
    return compiled;
  }

  function instantiate(compiled, services) {
    return new Promise((resolve, reject) => {
      function instantiateWasm(imports, receive) {
        WebAssembly.instantiate(compiled, imports).then(receive).catch(reject);
        return {};
      }
      createProgram({ services, instantiateWasm }).then(resolve, reject);
    });
  }

  async function start({ program, canvas, parameters = {}, onProgress = () => {}, onSession }) {
    // Opaque, and without depth: the renderer needs neither, and the browser composes such a canvas fastest.
    const gl = canvas.getContext("webgl2", { alpha: false, antialias: false, depth: false });
    if (!gl) throw new Unsupported("This browser cannot run the game: it needs WebGL 2.");

    const [{ makeServices, drive }, compiled] = await Promise.all([
      import(beside("host/services.js")),
      compile(beside(`${program}.wasm`), onProgress),
      loadScript(beside(`${program}.js`)),
    ]);
    const services = makeServices(gl, parameters, { onSession });
    drive(await instantiate(compiled, services), services);
    onProgress(1);
  }

  return { start, Unsupported };
})();
