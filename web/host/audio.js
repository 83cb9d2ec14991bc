// Sound through Web Audio. Browsers allow none before the first gesture: until then a loop waits, and an effect is
// passed over, since it would come too late.
const MAX_VOICES = 32;
const GESTURES = ["pointerdown", "pointerup", "keydown"];

class Voice {
  done = false;
  cancelled = false;

  #volume = 1;
  #pan = 0;
  #startMs;
  #playing = null;

  constructor(startMs) {
    this.#startMs = startMs;
  }

  // Settles when the sound is over.
  sound(buffer, loop, output) {
    const { context } = output;
    const source = new AudioBufferSourceNode(context, { buffer, loop });
    // As stereo, a sound in the middle passes the panner at its full volume.
    const gain = new GainNode(context, { channelCount: 2, channelCountMode: "explicit" });
    const panner = new StereoPannerNode(context);
    this.#playing = { source, gain, panner, since: context.currentTime };
    this.setTransform(this.#volume, this.#pan);
    source.connect(gain).connect(panner).connect(output);
    source.start(0, this.#startMs / 1000);
    return new Promise((resolve) => (source.onended = resolve)).then(() => panner.disconnect());
  }

  setTransform(volume, pan) {
    this.#volume = Math.max(volume, 0) || 0;
    this.#pan = Math.min(Math.max(pan, -1), 1) || 0;
    if (!this.#playing) return;
    this.#playing.gain.gain.value = this.#volume;
    this.#playing.panner.pan.value = this.#pan;
  }

  positionMs() {
    if (!this.#playing) return this.#startMs;
    const { source, since } = this.#playing;
    const position = this.#startMs + (source.context.currentTime - since) * 1000;
    const length = source.buffer.duration * 1000;
    return source.loop ? position % length : Math.min(position, length);
  }

  stop() {
    this.cancelled = true;
    this.#playing?.source.stop();
  }
}

export class AudioOutput {
  #mixer = null;
  #volume = 1;
  #unlocked;
  #voices = 0;
  #effects = new Map();
  // Decoded music is large: only the latest piece is kept.
  #music = {};

  constructor() {
    this.#unlocked = new Promise((resolve) => {
      const unlock = () => {
        this.#mixer ??= this.#makeMixer();
        // At every gesture, since a phone suspends the context for a call.
        if (this.#mixer.context.state !== "running") this.#mixer.context.resume().catch(() => {});
        resolve();
      };
      for (const gesture of GESTURES) addEventListener(gesture, unlock, { capture: true });
    });
  }

  // `bytes` is a built-in sound, or empty for the file of that name. Null when too many are playing.
  play(name, bytes, startMs, loops) {
    if (this.#voices >= MAX_VOICES) return null;
    const voice = new Voice(startMs);
    if (bytes.length === 0) this.#run(voice, loops, () => this.#loadMusic(name));
    else if (this.#mixer || loops) this.#run(voice, loops, this.#effectLoader(name, bytes));
    else voice.done = true;
    return voice;
  }

  setVolume(volume) {
    this.#volume = Math.max(volume, 0) || 0;
    if (this.#mixer) this.#mixer.gain.value = this.#volume;
  }

  #makeMixer() {
    const context = new AudioContext();
    const mixer = new GainNode(context, { gain: this.#volume });
    mixer.connect(context.destination);
    return mixer;
  }

  async #run(voice, loops, load) {
    try {
      await this.#unlocked;
      const buffer = voice.cancelled ? null : await load();
      if (voice.cancelled) return;
      this.#voices++;
      await voice.sound(buffer, loops, this.#mixer).finally(() => this.#voices--);
      voice.done = true;
    } catch {
      voice.cancelled = true; // A sound that cannot be loaded stays silent.
    }
  }

  #effectLoader(name, bytes) {
    if (!this.#effects.has(name)) {
      const file = bytes.slice().buffer;
      this.#effects.set(
        name,
        this.#unlocked.then(() => this.#mixer.context.decodeAudioData(file)),
      );
    }
    return () => this.#effects.get(name);
  }

  async #loadMusic(address) {
    if (this.#music.address !== address) {
      const response = await fetch(address);
      this.#music = { address, buffer: await this.#mixer.context.decodeAudioData(await response.arrayBuffer()) };
    }
    return this.#music.buffer;
  }
}
