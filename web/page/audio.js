'use strict';
// The game's sound in the page: Web Audio plays the pack's MP3 files, which the browser decodes.
// The C++ host calls in by sound id (web/host/WebAudio.cpp). Browsers start sound only after a
// gesture: the context is resumed at the player's first tap or key; until then a looping sound (the
// music) waits in the suspended context, and a short one is let go.
class ZellrunAudio {
  // readFile(path) gives the bytes of a file in the page's file system.
  constructor(readFile) {
    const Context = window.AudioContext || window.webkitAudioContext;
    this.context = Context ? new Context() : null;
    this.readFile = readFile;
    this.buffers = new Map();  // path → Promise of AudioBuffer
    this.sounds = new Map();   // id → { path, loop, gain, buffer, source, state, offset, startedAt }
    if (!this.context) return;
    const unlock = () => {
      this.context.resume();
      for (const type of ['pointerdown', 'touchend', 'keydown']) window.removeEventListener(type, unlock, true);
    };
    for (const type of ['pointerdown', 'touchend', 'keydown']) window.addEventListener(type, unlock, true);
  }

  get running() { return this.context !== null && this.context.state === 'running'; }

  decode(path) {
    if (!this.buffers.has(path)) {
      const bytes = this.readFile(path);
      this.buffers.set(path, this.context.decodeAudioData(bytes.buffer.slice(bytes.byteOffset,
        bytes.byteOffset + bytes.byteLength)));
    }
    return this.buffers.get(path);
  }

  play(id, path, loop, volume) {
    if (!this.context || (!loop && !this.running)) return;
    const gain = this.context.createGain();
    gain.gain.value = volume;
    gain.connect(this.context.destination);
    const sound = { path, loop, gain, buffer: null, source: null, state: 'playing', offset: 0, startedAt: 0 };
    this.sounds.set(id, sound);
    this.decode(path).then((buffer) => {
      sound.buffer = buffer;
      if (sound.state === 'playing') this.startSource(id, sound);
    }, (error) => {
      console.error(`zellrun: sound ${path} cannot be decoded: ${error}`);
      this.sounds.delete(id);
    });
  }

  startSource(id, sound) {
    const source = this.context.createBufferSource();
    source.buffer = sound.buffer;
    source.loop = sound.loop;
    source.connect(sound.gain);
    const offset = sound.offset % sound.buffer.duration;
    source.start(0, offset);
    sound.startedAt = this.context.currentTime - offset;
    sound.source = source;
    source.onended = () => {
      if (sound.source === source) this.sounds.delete(id);
    };
  }

  stopSource(sound) {
    const source = sound.source;
    sound.source = null;
    if (source) source.stop();
  }

  stop(id) {
    const sound = this.sounds.get(id);
    if (!sound) return;
    this.stopSource(sound);
    sound.gain.disconnect();
    this.sounds.delete(id);
  }

  pause(id) {
    const sound = this.sounds.get(id);
    if (!sound || sound.state !== 'playing') return;
    if (sound.source) sound.offset = this.context.currentTime - sound.startedAt;
    this.stopSource(sound);
    sound.state = 'paused';
  }

  resume(id) {
    const sound = this.sounds.get(id);
    if (!sound || sound.state !== 'paused') return;
    sound.state = 'playing';
    if (sound.buffer) this.startSource(id, sound);
  }

  setVolume(id, volume) {
    const sound = this.sounds.get(id);
    if (sound) sound.gain.gain.value = volume;
  }

  // 1 playing (or still decoding), 2 paused, -1 unknown or over: the engine's AudioState.
  state(id) {
    const sound = this.sounds.get(id);
    if (!sound) return -1;
    return sound.state === 'paused' ? 2 : 1;
  }

  pauseAll() { for (const id of this.sounds.keys()) this.pause(id); }
  resumeAll() { for (const id of this.sounds.keys()) this.resume(id); }
  stopAll() { for (const id of [...this.sounds.keys()]) this.stop(id); }

  uncache(path) {
    for (const [id, sound] of [...this.sounds]) if (sound.path === path) this.stop(id);
    this.buffers.delete(path);
  }

  uncacheAll() {
    this.stopAll();
    this.buffers.clear();
  }
}
