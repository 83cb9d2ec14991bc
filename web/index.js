// Starts the game in its page, and shows how far the loading has come or why it stopped.
"use strict";

(async () => {
  const element = (id) => document.getElementById(id);
  const show = (state) => (document.body.dataset.state = state);

  function showProgress(fraction) {
    // Other files go on arriving after one has failed.
    if (document.body.dataset.state === "failed") return;
    const percent = Math.round(100 * Math.min(Math.max(fraction, 0), 1));
    element("progress").style.setProperty("--done", `${percent}%`);
    element("progress").setAttribute("aria-valuenow", percent);
    element("status").textContent = `Loading... ${percent}%`;
  }

  // Turns a step's failure into words for the player, and keeps the cause for the console.
  async function attempt(step, excuse) {
    try {
      return await step();
    } catch (cause) {
      throw cause instanceof Vuzido.Unsupported ? cause : new Error(excuse, { cause });
    }
  }

  // Said once a visit, since nothing can be kept to say it was said.
  function tellStorageRefused() {
    const notice = element("notice");
    notice.hidden = false;
    notice.querySelector("button").addEventListener("click", () => {
      notice.hidden = true;
      element("game").focus();
    });
  }

  async function signIn() {
    const settings = await Site.settings();
    const { sid, username, kept } = await Site.session(settings);
    element("member").textContent = `Playing as ${username}`;
    if (!kept) tellStorageRefused();
    return { ...settings, sid, h: String(document.documentElement.clientHeight) };
  }

  element("retry").addEventListener("click", () => location.reload());
  try {
    if (!window.WebAssembly || !window.WebGL2RenderingContext)
      throw new Error("This browser cannot run the game: it needs WebGL 2 and WebAssembly.");
    const parameters = await attempt(signIn, "The server cannot be reached. Please check your connection.");
    const canvas = element("game");
    await attempt(
      () => Vuzido.start({ program: "game", canvas, parameters, onProgress: showProgress, onSession: Site.keepSession }),
      "The game could not be loaded.",
    );
    show("playing");
    canvas.focus();
  } catch (failure) {
    console.error(failure.cause ?? failure);
    element("status").textContent = failure.message;
    show("failed");
  }
})();
