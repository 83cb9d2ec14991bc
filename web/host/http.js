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

  async run(address, form, maxBytes, headers) {
    try {
      const url = new URL(address, document.baseURI);
      this.refused = !["http:", "https:"].includes(url.protocol);
      if (this.refused) this.error = "not an http or https address";
      else await this.#exchange(url, form, maxBytes, url.origin === location.origin ? headers : {});
    } catch {
      // The browser's own words may quote the address, whose query can hold a password.
      this.error = "the request failed";
    }
    this.done = true;
  }

  // A header of our own sent to another site would make the browser ask that site's leave first, which a server that
  // does not know the header refuses; so `headers` are for the page's own site only.
  async #exchange(url, form, maxBytes, headers) {
    const post = { method: "POST", body: form, headers: { ...headers, "Content-Type": "application/x-www-form-urlencoded" } };
    const response = await fetch(url, { signal: this.#aborter.signal, ...(form === null ? { headers } : post) });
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
  // `form` is an encoded form to post, or null; `headers` an encoded form of header fields.
  send(address, form, maxBytes, headers = "") {
    const request = new Request();
    request.run(address, form, maxBytes, Object.fromEntries(new URLSearchParams(headers)));
    return request;
  },
};
