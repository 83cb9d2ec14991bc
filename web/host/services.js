// The page's half of the web host: what a program may ask of the browser, and the loop that drives it.
// The other half is src/platform/hosts/web.
import { AudioOutput } from "./audio.js";
import { Fonts } from "./fonts.js";
import { http } from "./http.js";
import { forwardInput } from "./input.js";
import { Messages } from "./messages.js";
import { Page } from "./page.js";
import { Picture } from "./picture.js";
import { storage } from "./storage.js";
import { Surface } from "./surface.js";
import { TextEntry } from "./text-entry.js";

export function makeServices(gl, parameters, { onSession } = {}) {
  return {
    parameters: new URLSearchParams(parameters).toString(),
    audio: new AudioOutput(),
    fonts: new Fonts(),
    http,
    messages: new Messages(),
    page: new Page({ onSession }),
    pictures: { decode: (bytes) => new Picture(gl, bytes) },
    storage,
    surface: new Surface(gl),
    textEntry: new TextEntry(gl.canvas),
  };
}

export function drive(program, { surface, textEntry }) {
  program.GL.makeContextCurrent(program.GL.registerContext(surface.gl, { majorVersion: 2 }));
  program.callMain([]);

  const engine = program.engine();
  surface.attach(engine);
  textEntry.attach(engine);
  forwardInput(engine, program.TouchPhase, surface, textEntry);

  document.addEventListener("visibilitychange", () => engine.setActive(!document.hidden));
  if (document.hidden) engine.setActive(false);

  let previous = null;
  requestAnimationFrame(function frame(now) {
    surface.fit();
    engine.runFrame((now - (previous ?? now)) / 1000);
    previous = now;
    requestAnimationFrame(frame);
  });
}
