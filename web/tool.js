// Starts the tool that the page's canvas names, or says why it cannot.
"use strict";

(async () => {
  const canvas = document.querySelector("canvas");
  const status = document.querySelector("[role=status]");
  try {
    const parameters = await Site.settings();
    // A program opens full addresses only.
    parameters["test-page"] = new URL(parameters["test-page"] ?? "index.html", location.href).href;
    await Vuzido.start({ program: canvas.dataset.program, canvas, parameters });
    status.remove();
  } catch (failure) {
    console.error(failure);
    status.textContent = `The tool could not be started. ${failure.message}`;
  }
})();
