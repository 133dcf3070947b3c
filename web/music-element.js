// The music through a media element, for an engine whose Web Audio device
// will not take long buffers: there the device pulls the piece a render
// quantum at a time, several points of a core while the music plays, where
// the engine's own media player hands it to the sound device in large
// blocks. Shaped as the page's music context (page.js): a state that says
// whether it sounds, resume and suspend, a volume, and a source that starts
// at a place in the piece and says when the piece has ended.
'use strict';
// 10 ms of silence: what the element holds until the piece comes, so that
// a gesture before then may play it and so allow the element to play.
const SILENCE = 'data:audio/wav;base64,UklGRt0BAABXQVZFZm10IBAAAAABAAEARKwAAESsAAABAAgAZGF0YbkBAACAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgICAgIA=';

class MofMusicElement extends EventTarget {
  constructor() {
    super();
    this.element = new Audio(SILENCE);
    this.element.preload = 'auto';
    this.state = 'suspended';
    this.resumed = false;  // asked to run, as a context is
    this.source = null;    // the source started and not stopped
    this.level = 1;        // the volume, whatever the element has now
    this.quiet = false;    // played at volume 0 for a gesture
    this.baseLatency = 0;
    this.outputLatency = 0;
    this.destination = {};
    this.element.addEventListener('playing', () => this.become('running'));
    // At the end of the piece it runs on with nothing to play, as a context
    // does, until the page suspends it.
    this.element.addEventListener('pause', () => { if (!this.element.ended) this.become('suspended'); });
    this.element.addEventListener('ended', () => {
      const source = this.source;
      this.source = null;
      if (source && source.onended) source.onended();
    });
  }

  // Where an element's volume can be set at all (not on every phone).
  static takesVolume() {
    const probe = new Audio();
    probe.volume = 0.5;
    return probe.volume === 0.5;
  }

  become(state) {
    if (this.state === state) return;
    this.state = state;
    this.dispatchEvent(new Event('statechange'));
  }

  // The piece's bytes, handed to the element as a data address: WebKitGTK's
  // media player fails now and then to read a blob's, and the site's own
  // address needs a server that answers ranges to seek in it. Resolves with
  // the piece's length once the element has read it, rejects if it cannot.
  load(bytes) {
    const reader = new FileReader();
    return new Promise((ok, bad) => {
      reader.onerror = bad;
      reader.onload = () => {
        const piece = reader.result;
        const ofPiece = (then) => () => { if (this.element.currentSrc === piece) then(); };
        this.element.addEventListener('loadedmetadata', ofPiece(() => ok({ duration: this.element.duration })));
        this.element.addEventListener('error', ofPiece(() => bad(this.element.error)));
        this.element.src = piece;
      };
      reader.readAsDataURL(new Blob([bytes], { type: 'audio/mpeg' }));
    });
  }

  // Run, as a context does: in a gesture, the element is played once (at
  // volume 0 when nothing is to sound), so that it may play later without.
  resume() {
    this.resumed = true;
    return this.play();
  }
  suspend() {
    this.resumed = false;
    this.element.pause();
    this.become('suspended');
    return Promise.resolve();
  }
  play() {
    this.quiet = this.source === null;
    this.element.volume = this.quiet ? 0 : this.level;
    const loud = () => {
      if (this.quiet && this.source === null) this.element.pause();
      this.quiet = false;
      this.element.volume = this.level;
    };
    return this.element.play().then(loud, (e) => {
      loud();
      this.resumed = false;
      throw e;
    });
  }

  // The volume, as a gain node's (in single precision, as its value is).
  createGain() {
    const music = this;
    const gain = {
      get value() { return music.level; },
      set value(v) {
        music.level = Math.fround(v);
        if (!music.quiet) music.element.volume = v;
      },
    };
    return { gain, connect() {} };
  }

  // One source at a time: the piece from `offset` s while the element runs.
  createBufferSource() {
    const music = this;
    return {
      buffer: null,
      onended: null,
      connect() {},
      start(when, offset) {
        music.source = this;
        music.quiet = false;
        music.element.volume = music.level;
        music.element.currentTime = offset;
        if (music.resumed) music.play().catch(() => {});
      },
      stop() {
        if (music.source !== this) return;
        music.source = null;
        music.element.pause();
      },
    };
  }
}
window.MofMusicElement = MofMusicElement;
