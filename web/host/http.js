// Requests, as records that fill in when their answer has come. The program keeps the time-out, and cancels.
class Request {
  done = false;
  cancelled = false;
  status = 0;
  body = "";
  error = "";
  refused = false;

  #aborter = new AbortController();

  cancel() {
    this.cancelled = true;
    if (!this.done) this.#aborter.abort();
  }

  async run(address, form, maxBytes) {
    try {
      const url = new URL(address, document.baseURI);
      this.refused = !["http:", "https:"].includes(url.protocol);
      if (this.refused) this.error = "not an http or https address";
      else await this.#exchange(url, form, maxBytes);
    } catch {
      // The browser's own words may quote the address, whose query can hold a password.
      this.error = "the request failed";
    }
    this.done = true;
  }

  async #exchange(url, form, maxBytes) {
    const post = { method: "POST", body: form, headers: { "Content-Type": "application/x-www-form-urlencoded" } };
    const response = await fetch(url, { signal: this.#aborter.signal, ...(form === null ? {} : post) });
    const pieces = [];
    const reader = response.body?.getReader();
    for (let length = 0, piece; reader && !(piece = await reader.read()).done;) {
      if ((length += piece.value.length) > maxBytes) {
        this.error = "the answer is too long";
        return this.#aborter.abort();
      }
      pieces.push(piece.value);
    }
    this.body = await new Blob(pieces).arrayBuffer();
    this.status = response.status;
  }
}

export const http = {
  // `form` is an encoded form to post, or null.
  send(address, form, maxBytes) {
    const request = new Request();
    request.run(address, form, maxBytes);
    return request;
  },
};
