// Mailboxes between pages of one site, over BroadcastChannel. The program collects what has arrived.
export class Messages {
  arrivals = [];

  #channels = new Map();

  send(mailbox, message) {
    this.#channel(mailbox).postMessage(message);
  }

  listen(mailbox, listening) {
    const collect = ({ data }) => this.arrivals.push({ mailbox, message: String(data) });
    this.#channel(mailbox).onmessage = listening ? collect : null;
  }

  #channel(mailbox) {
    if (!this.#channels.has(mailbox)) this.#channels.set(mailbox, new BroadcastChannel(mailbox));
    return this.#channels.get(mailbox);
  }
}
