// The page around the game: loading, the start screen, scaling, input,
// sound through Web Audio, the end of a game and the test hooks. The game
// itself (mofurican.js / mofurican.wasm) calls MofPage from its platform.
'use strict';

const EFFECTS = 13;
// Keys that would scroll or leave the page: Backspace, Space, PageUp,
// PageDown, End, Home, the arrows, Esc.
const KEPT_KEYS = new Set([8, 27, 32, 33, 34, 35, 36, 37, 38, 39, 40]);
const CLICK = -1, NOTHING = -2, END = -4;

const canvas = document.getElementById('screen');
canvas.width = SCREEN_W;
canvas.height = SCREEN_H;
const notice = document.getElementById('notice');
const noticeText = document.getElementById('notice-text');
const again = document.getElementById('again');
const query = new URLSearchParams(location.search);
const testSeed = query.get('test-seed') || '';
const testRandom = query.get('test-random') || '';
// ?test-trace: the trace and sound log of a game with the clock's seed.
const testTrace = query.has('test-trace') ? '1' : '';
const testing = testSeed !== '' || testRandom !== '' || testTrace !== '';
// Tests only: the program's own waits (not its waits for input) skip ahead
// on the clock instead of passing in real time.
const virtualTime = testing && query.has('test-virtual-time');
// Tests only: the runner's clock, so that a screen is the runner's at the
// same moment of the game however fast the machine. It moves by exactly
// what the program waits and by 1 ms for each input it takes (the runner's
// --gap 1); a wait for input jumps to its deadline until the office is
// complete (the trace's first line, where the runner starts its keys), and
// after that waits for the input with the clock standing.
const runnerClock = testing && query.has('test-runner-clock');
// The language: the player's choice (the switch, or ?lang=), else the
// browser's first language decides in the game, as a desktop's locale does.
const browserLanguage = ((navigator.languages && navigator.languages[0]) || navigator.language || '').replace('-', '_');
let chosenLanguage = MofLoader.knownLanguage(query.get('lang') || '');
let programLanguage = '';  // the program's choice, once it runs

const MofPage = {
  state: 'loading',  // loading, ready, running, ended, broken
  queue: [],
  waker: null,
  hops: [],
  channel: new MessageChannel(),
  // Desynchronized: Chromium hands the canvas straight to its display
  // compositor, half the CPU the idle screen costs it; the others ignore it.
  ctx: canvas.getContext('2d', { alpha: false, desynchronized: true }),
  image: null,
  restart: false,      // start another game once this one has ended
  readyAt: null,       // performance.now() when the start screen came
  firstFrameAt: null,  // … and when the game first drew
  games: 0,            // games started on this page
  skipped: 0,          // ms the clock has skipped ahead (virtual time)
  gated: false,        // tests: the program's waits held until opened
  parked: [],          // … and the waits held meanwhile

  busy: 0,             // ms the program ran between its waits (benchmarks)
  wokeAt: null,        // … since this wait ended

  now() { return runnerClock ? this.runnerMs : performance.now() + this.skipped; },
  runnerMs: 0,         // the runner's clock (test-runner-clock)

  waits: 0,            // waits begun, and zero-delay hops run (benchmarks)
  hopsRun: 0,
  lates: [],           // how late the last bulk timers came, ms

  // How long before the deadline Ueito's bulk timer is aimed: how late the
  // engine's recent timers came (their 90th percentile) and a little more;
  // 2 ms until enough have come.
  margin() {
    if (this.lates.length < 8) return 2;
    const sorted = [...this.lates].sort((a, b) => a - b);
    return Math.min(4, Math.max(0, sorted[Math.floor(sorted.length * 0.9)]) + 0.25);
  },
  timerCame(late) {
    this.lates.push(late);
    if (this.lates.length > 32) this.lates.shift();
  },

  // The program's wait. Ueito's: a timer for the bulk, aimed margin() before
  // the deadline, then zero-delay hops to the exact millisecond. Timers
  // nested deep are held to 4 ms, so a shorter rest is all hops.
  // Waiting for input (wake): a plain timer, woken early by the input.
  sleep(ms, wake) {
    if (this.wokeAt !== null) this.busy += performance.now() - this.wokeAt;
    this.wokeAt = null;
    ++this.waits;
    return new Promise((resolve) => {
      let done = false, timer = null;
      const finish = () => {
        if (done) return;
        done = true;
        if (timer !== null) clearTimeout(timer);
        if (this.waker === finish) this.waker = null;
        this.wokeAt = performance.now();
        resolve();
      };
      if (wake) {
        if (this.queue.length) return finish();
        this.waker = finish;
        if (testing && window.mofuricanOnIdle) window.mofuricanOnIdle();
      }
      if (ms < 0) return;
      if (runnerClock) return this.runnerWait(ms, wake, finish);
      if (wake) {
        timer = setTimeout(finish, ms);
        return;
      }
      const deadline = Math.floor(this.now()) + ms;
      const hop = () => {
        if (done) return;
        if (this.gated) { this.parked.push(hop); return; }
        if (virtualTime) this.skipped = Math.max(this.skipped, deadline - performance.now());
        if (this.now() >= deadline) finish(); else this.yieldOnce(hop);
      };
      if (virtualTime) return this.yieldOnce(hop);
      // Browsers take whole milliseconds: the timer is due at `due`.
      const bulk = Math.floor(deadline - this.margin() - this.now()), due = this.now() + bulk;
      if (bulk < 4) return this.yieldOnce(hop);
      timer = setTimeout(() => {
        this.timerCame(this.now() - due);
        hop();
      }, bulk);
    });
  },
  runnerWait(ms, wake, finish) {
    if (wake && window.mofuricanTrace.length > 0) return;
    const deadline = this.runnerMs + ms;
    const hop = () => {
      if (this.gated) { this.parked.push(hop); return; }
      this.runnerMs = Math.max(this.runnerMs, deadline);
      finish();
    };
    this.yieldOnce(hop);
  },
  yieldOnce(f) {
    this.hops.push(f);
    this.channel.port2.postMessage(0);
  },

  push(entry) {
    this.queue.push(entry);
    if (this.waker) this.waker();
  },
  takeInput() {
    if (!this.queue.length) return NOTHING;
    const entry = this.queue.shift();
    if (runnerClock && entry.pin === undefined) ++this.runnerMs;
    return entry;
  },
  confirmEnd() { return MofConfirm.ask(shownLanguage()); },

  // The picture's size on the canvas, in device pixels, and the whole
  // number the game's pixels are enlarged by before any reduction (fit()).
  display: { w: SCREEN_W, h: SCREEN_H, enlarged: 1, generation: 0 },
  game: null,  // where the game's own pixels are, for the test hooks
  shownAt: -1,  // the display's generation the canvas was last drawn for
  held: null,   // tests: rectangles kept off the canvas until let go

  present(heap, ptr, width, height, x, y, w, h, game) {
    if (this.firstFrameAt === null) this.firstFrameAt = performance.now();
    const image = this.image;
    if (!image || image.data.buffer !== heap.buffer || this.imagePtr !== ptr || image.width !== width || image.height !== height) {
      this.image = new ImageData(new Uint8ClampedArray(heap.buffer, ptr, width * height * 4), width, height);
      this.imagePtr = ptr;
    }
    this.game = game;
    if (this.held) this.held.push([x, y, w, h]); else this.ctx.putImageData(this.image, 0, 0, x, y, w, h);
    if (width === this.display.w && height === this.display.h) this.shownAt = this.display.generation;
  },

  trace(line) { window.mofuricanTrace.push(line); },
  soundLog(line) { window.mofuricanSoundLog.push(line); },
  problem(text) { this.say(text); },
  badRecord(text) { MofRecordScreen.refused(text); },
  playRecord(mode, record) {
    freshScreen();
    playGame(mode, record);
  },
  finished(day, score) { this.reached = { day, score }; },

  say(text, offerAgain = false) {
    noticeText.textContent = text;
    again.hidden = !offerAgain;
    notice.hidden = false;
  },
  broken(text) {
    this.state = 'broken';
    this.say(text);
  },

  // Sound: the music on its own source in a context of its own, with long
  // buffers (nothing waits on it), or in a media element shaped as one
  // (web/music-element.js, where the engine's contexts keep short buffers),
  // and one voice of effects in a second context, with short ones, that
  // runs only while an effect sounds (in the music's, where the engine
  // makes both alike).
  // Without Web Audio everything stays silent. Each context runs only while
  // something in it can be heard: it is suspended while nothing sounds in
  // it, with the sound off or at volume 0, and while the page is hidden.
  // The music keeps its place on the page's clock meanwhile, as if it had
  // played on: its status and the end of the piece mean what they meant.
  audio: null,        // the music's context
  effectAudio: null,  // the effects'
  effectBuffers: [],
  voice: null,
  musicBuffer: null,
  musicSource: null,
  musicPlaying: false,  // started (or resumed) and not paused or halted
  musicOffset: 0,       // s into the piece when it last started or paused
  musicStartedAt: 0,    // the page's clock then, s
  musicTimer: null,     // the end of the piece, when nothing else sounds

  effect(n) {
    if (!this.audio) return;
    if (this.voice) {
      this.voice.onended = null;
      try { this.voice.stop(); } catch (e) { /* already over */ }
      this.voice = null;
    }
    const buffer = this.effectBuffers[n];
    if (!buffer || !this.hearable()) return this.followSound();
    const voice = this.effectAudio.createBufferSource();
    voice.buffer = buffer;
    voice.connect(this.output(this.effectAudio));
    voice.onended = () => this.whenHeard(this.effectAudio, () => {
      if (this.voice === voice) this.voice = null;
      this.followSound();
    });
    this.voice = voice;
    this.followSound();
    voice.start();
  },

  music(what) {
    switch (what) {
      case 0: return this.audio !== null && this.musicBuffer !== null;   // loaded
      case 1: this.musicOffset = 0; return this.playMusic();             // start
      case 2: if (this.musicPlaying) {                                   // pause
        this.musicOffset = this.musicAt();
        this.musicPlaying = false;
        this.followSound();
      }
        return true;
      case 3: return this.musicPlaying || this.playMusic();              // resume
      case 4: this.stopMusic(); return true;                             // halt
      case 5: return this.musicSounding();                               // sounding
      default: return false;
    }
  },
  clock() { return performance.now() / 1000; },
  // Where the music is in the piece, s.
  musicAt() { return this.musicOffset + (this.musicPlaying ? this.clock() - this.musicStartedAt : 0); },
  musicSounding() { return this.musicPlaying && this.musicBuffer !== null && this.musicAt() < this.musicBuffer.duration; },
  // Where a context's sounds go: through its volume (web/sound.js) when
  // there is one.
  output(audio) { return (audio === this.audio ? this.volume : this.effectVolume) || audio.destination; },
  // The sound is on, above volume 0, and the page is seen.
  hearable() { return !document.hidden && (!this.volume || this.volume.gain.value > 0); },
  playMusic() {
    if (!this.audio || !this.musicBuffer) return false;
    this.dropMusicSource();
    this.musicPlaying = true;
    this.musicStartedAt = this.clock();
    this.followSound();
    return true;
  },
  stopMusic() {
    this.musicPlaying = false;
    this.musicOffset = 0;
    this.followSound();
  },
  // The device and the music's source as what should sound now says.
  followSound() {
    if (!this.audio) return;
    const music = this.musicSounding() && this.hearable();
    // Past the end of the piece on the page's clock, its last notes are
    // still to be heard: the device is behind the clock.
    if (!music && !(this.musicPlaying && this.hearable())) this.dropMusicSource();
    if (music && !this.musicSource) {
      const source = this.audio.createBufferSource();
      source.buffer = this.musicBuffer;
      source.connect(this.output(this.audio));
      source.onended = () => this.whenHeard(this.audio, () => {
        if (this.musicSource === source) {
          this.musicSource = null;
          this.followSound();
        }
      });
      source.start(0, this.musicAt());
      this.musicSource = source;
    }
    clearTimeout(this.musicTimer);
    if (music) this.musicTimer = setTimeout(() => this.followSound(), (this.musicBuffer.duration - this.musicAt()) * 1000 + 50);
    this.deviceHeld = !(this.musicSource || this.voice);
    if (!this.deviceHeld && this.onDeviceWanted) this.onDeviceWanted();
    const wanted = this.wanted();
    for (const audio of new Set([this.audio, this.effectAudio])) this.follow(audio, wanted.includes(audio));
  },
  // f once what a context has played by now has left its device: a
  // context suspended sooner would cut the end off.
  whenHeard(audio, f) { setTimeout(f, ((audio.baseLatency || 0) + (audio.outputLatency || 0)) * 1000 + 20); },
  // A context running only while it is wanted: one request to it at a
  // time, asked again once it has changed.
  follow(audio, wanted) {
    const from = audio.state;
    const ask = !wanted && from === 'running' ? 'suspend' : wanted && from === 'suspended' ? 'resume' : null;
    if (!ask || this.asked.has(audio)) return;
    this.asked.set(audio, audio[ask]().catch(() => {}).then(() => {
      this.asked.delete(audio);
      if (audio.state !== from) this.followSound();
    }));
  },
  // The contexts that have something to play now.
  wanted() { return [[this.audio, this.musicSource !== null], [this.effectAudio, this.voice !== null]].filter(([, w]) => w).map(([a]) => a); },
  // The effects' context, or the music's where the engine gives both the
  // same buffers (it ignores the latencyHint): a second one would only add
  // a resume to every effect.
  ownEffects() {
    if (this.effectAudio.baseLatency < this.audio.baseLatency) return;
    this.effectAudio.close();
    this.effectAudio = this.audio;
  },
  // In each of the player's gestures, as browsers ask: a context that has
  // not run yet is started, so that it may be resumed later without one,
  // and one that is wanted now and does not run.
  startSound() {
    for (const audio of new Set([this.audio, this.effectAudio])) {
      if (audio && audio.state === 'suspended' && (!this.ran.has(audio) || this.wanted().includes(audio))) {
        audio.resume().then(() => this.followSound(), () => {});
      }
    }
  },
  dropMusicSource() {
    const source = this.musicSource;
    this.musicSource = null;
    if (source) {
      try { source.stop(); } catch (e) { /* already over */ }
    }
  },
  deviceHeld: false,     // nothing to hear: suspended by the page, not by the browser
  asked: new Map(),      // each context's suspend or resume under way
  ran: new Set(),        // the contexts that have run
  onDeviceWanted: null,  // called when the page wants the device again
};
MofPage.channel.port1.onmessage = () => {
  ++MofPage.hopsRun;
  const f = MofPage.hops.shift();
  if (f) f();
};
window.MofPage = MofPage;

if (testing) {
  window.mofuricanTrace = [];
  window.mofuricanSoundLog = [];
  // A new constant for the random source, taking effect after the input
  // queued before it has been handled.
  window.mofuricanPin = (r) => MofPage.push({ pin: Number(r) });
  // Holds the program's waits (a job stays where it is) until opened again.
  window.mofuricanGate = (closed) => {
    MofPage.gated = closed;
    if (!closed) for (const hop of MofPage.parked.splice(0)) MofPage.yieldOnce(hop);
  };
  // Holds what the game draws off the canvas (on), or puts it there (off).
  window.mofuricanHold = (on) => {
    const held = MofPage.held || [];
    MofPage.held = on ? held : null;
    if (!on) for (const [x, y, w, h] of held) MofPage.ctx.putImageData(MofPage.image, 0, 0, x, y, w, h);
  };
  // The game's own pixels as last presented, 0xRRGGBB, row after row.
  window.mofuricanGamePixels = () => {
    if (MofPage.game === null) return null;
    const words = new Uint32Array(Module.HEAPU8.buffer, MofPage.game, SCREEN_W * SCREEN_H);
    return Array.from(words, (p) => p & 0xffffff);
  };
}

// As large as fits with the shape kept, by the program's own rule for the
// desktop's fullscreen (it has the rule, so the page waits for it). The
// canvas has the picture's own size in device pixels, on whole device
// pixels: the browser scales nothing. Black around it.
// Engines lay pages out in 1/64 of a CSS pixel: sizes and places of the
// canvas are kept to multiples of `step` device pixels, which such a unit
// shows exactly (3 at 3 device pixels a CSS pixel, 1 at 1 or 2).
function placement(room, wholeOnly, step) {
  const at = Module._mof_placement(room.w, room.h, wholeOnly ? 1 : 0, step);
  const [w, h, enlarged] = new Int32Array(Module.HEAPU8.buffer, at, 3);
  return { w, h, enlarged };
}

function fit() {
  if (MofPage.readyAt === null) return;  // placed once the program runs
  const stage = document.getElementById('stage').getBoundingClientRect();
  const ratio = window.devicePixelRatio || 1;
  const room = { w: Math.max(1, Math.floor(stage.width * ratio)), h: Math.max(1, Math.floor(stage.height * ratio)) };
  let step = 1;
  while (step < 16 && Math.abs(step * 64 / ratio - Math.round(step * 64 / ratio)) > 1e-6) ++step;
  const shown = placement(room, MofPage.wholeOnly, step);
  const d = MofPage.display;
  if (shown.w !== canvas.width || shown.h !== canvas.height || shown.enlarged !== d.enlarged) {
    // Until the game draws again at the new size, the old picture stretched.
    const old = document.createElement('canvas');
    [old.width, old.height] = [canvas.width, canvas.height];
    old.getContext('2d').drawImage(canvas, 0, 0);
    [canvas.width, canvas.height] = [shown.w, shown.h];
    MofPage.ctx.drawImage(old, 0, 0, shown.w, shown.h);
    Object.assign(d, shown, { generation: d.generation + 1 });
    if (MofPage.waker) MofPage.waker();
    else if (MofPage.state === 'ended') Module._mof_redraw();  // the last picture, sharp
  }
  const middle = (at, free) => { const v = Math.round(at * ratio) + Math.floor(free / 2); return v - v % step; };
  const left = middle(stage.left, room.w - shown.w), top = middle(stage.top, room.h - shown.h);
  Object.assign(canvas.style, {
    width: `${shown.w / ratio}px`, height: `${shown.h / ratio}px`,
    left: `${left / ratio - stage.left}px`, top: `${top / ratio - stage.top}px`,
  });
}

function clear() {
  MofPage.ctx.fillStyle = '#000';
  MofPage.ctx.fillRect(0, 0, canvas.width, canvas.height);
}

// Until the program has said, the page's own (index.html's) language.
function shownLanguage() { return chosenLanguage || programLanguage || document.documentElement.lang; }

function words() { return wordsIn(shownLanguage()); }

function markLanguage() {
  const code = shownLanguage();
  document.documentElement.lang = code;
  document.title = words().title;
  document.querySelector('meta[property="og:title"]').content = words().title;
  document.querySelector('meta[property="og:image"]').content = `preview-${code}.png`;
  again.textContent = words().again;
  if (MofPage.state === 'loading') noticeText.textContent = words().loading;
  if (MofPage.state === 'ready') sayStart();
  for (const button of document.querySelectorAll('#language button')) {
    button.setAttribute('aria-pressed', String(button.dataset.lang === code));
  }
  labelControls();
  showWhole();
}

// The names screen readers and tooltips give the page's buttons.
function labelControls() {
  const w = words();
  const full = document.getElementById('fullscreen');
  full.title = w.fullscreen;
  full.setAttribute('aria-label', w.fullscreen);
  document.getElementById('touch').setAttribute('aria-label', w.keys);
  document.getElementById('language').setAttribute('aria-label', w.language);
  const names = { 37: w.left, 40: w.down, 39: w.right };
  for (const button of document.querySelectorAll('#touch button')) button.setAttribute('aria-label', names[button.dataset.key]);
}

function sayStart() {
  MofPage.say(document.body.classList.contains('touch') ? words().startTouch : words().start);
  MofRecordScreen.atStart();
}

function freshScreen() {
  clear();
  if (testing) {
    window.mofuricanTrace.length = 0;
    window.mofuricanSoundLog.length = 0;
  }
}

// mode: 'new', 'continue' or 'watch', with the record's text.
function playGame(mode = 'new', record = '') {
  MofPage.state = 'running';
  ++MofPage.games;
  MofPage.queue.length = 0;
  MofPage.restart = false;
  notice.hidden = true;
  Module.ccall('mof_play', 'number', Array(7).fill('string'),
    [testSeed, testRandom, testTrace, chosenLanguage, browserLanguage, mode, record], { async: true })
    .then((status) => {
      MofPage.effect(0);
      MofPage.stopMusic();
      if (status === 2) {  // a record that cannot be played: said on the start screen
        freshScreen();
        MofPage.state = 'ready';
        sayStart();
        return;
      }
      if (status !== 0) { MofPage.state = 'broken'; return; }
      if (MofPage.restart) {  // the language was switched
        freshScreen();
        playGame();
        return;
      }
      MofPage.state = 'ended';
      const { day, score } = MofPage.reached;
      MofPage.say(`${words().ended}\n${words().reached(day, score)}`, true);
      MofRecordScreen.atEnd(mode);
    }, () => MofPage.broken('The game stopped with an error; reload the page to play again.'));
}

// The gesture that starts the game (browsers allow sound only after one)
// is not handed to it.
function startOnGesture(e) {
  if (MofPage.state !== 'ready') return false;
  e.preventDefault();
  const { mode, text } = MofRecordScreen.startMode();
  playGame(mode, text);
  return true;
}

// Esc asks before it ends the game; in fullscreen it only leaves it.
function escape() {
  if (document.fullscreenElement) {
    document.exitFullscreen();
    return;
  }
  MofPage.confirmEnd().then((yes) => { if (yes && MofPage.state === 'running') MofPage.push(CLICK); });
}

window.addEventListener('keydown', (e) => {
  if (MofConfirm.open || MofRecordScreen.owns(e.target)) return;  // the question's or a button's own keys
  const shortcut = e.ctrlKey || e.metaKey || e.altKey;  // the browser's, not a start
  if ((!shortcut && startOnGesture(e)) || MofPage.state !== 'running') return;
  const code = e.keyCode || 0;
  if (KEPT_KEYS.has(code) && !shortcut) e.preventDefault();
  if (code === 27 && !shortcut) escape(); else MofPage.push(code);
});

// A tap or a click goes to the game as the pixel it fell on; the game
// makes keys of it, or asks first (confirmEnd).
canvas.addEventListener('pointerdown', (e) => {
  if (startOnGesture(e) || MofPage.state !== 'running') return;
  e.preventDefault();
  const box = canvas.getBoundingClientRect();
  const x = (e.clientX - box.left) * SCREEN_W / box.width, y = (e.clientY - box.top) * SCREEN_H / box.height;
  MofPage.push({ x: Math.floor(x), y: Math.floor(y) });
});
notice.addEventListener('pointerdown', (e) => startOnGesture(e));

for (const button of document.querySelectorAll('#touch button')) {
  button.addEventListener('pointerdown', (e) => {
    e.preventDefault();
    if (startOnGesture(e) || MofPage.state !== 'running') return;
    MofPage.push(Number(button.dataset.key));
  });
}

again.addEventListener('click', () => {
  if (MofPage.state !== 'ended') return;
  freshScreen();
  playGame();
});

// A language chosen during a game ends it and starts a new one in it.
for (const button of document.querySelectorAll('#language button')) {
  button.addEventListener('click', (e) => {
    e.currentTarget.blur();
    chosenLanguage = button.dataset.lang;
    markLanguage();
    if (MofPage.state === 'running') {
      MofPage.restart = true;
      MofPage.queue.length = 0;  // the keys meant for this game
      MofPage.push(END);
    } else if (MofPage.state === 'ended') {
      freshScreen();
      playGame();
    }
  });
}

// Whole multiples only, or the sharp reduction to the size that fits; kept
// in the browser's storage.
const wholeButton = document.getElementById('whole');
function showWhole() {
  wholeButton.setAttribute('aria-pressed', String(MofPage.wholeOnly));
  wholeButton.title = words().wholeOnly;
  wholeButton.setAttribute('aria-label', words().wholeOnly);
}
try { MofPage.wholeOnly = localStorage.getItem('mofurican.wholeOnly') === 'true'; } catch (e) { MofPage.wholeOnly = false; }
wholeButton.addEventListener('click', (e) => {
  e.currentTarget.blur();
  MofPage.wholeOnly = !MofPage.wholeOnly;
  try { localStorage.setItem('mofurican.wholeOnly', String(MofPage.wholeOnly)); } catch (err) { /* not kept */ }
  showWhole();
  fit();
});

document.getElementById('fullscreen').addEventListener('click', (e) => {
  e.currentTarget.blur();
  if (document.fullscreenElement) document.exitFullscreen();
  else if (document.documentElement.requestFullscreen) document.documentElement.requestFullscreen();
});

if (window.matchMedia('(pointer: coarse)').matches || navigator.maxTouchPoints > 0) {
  document.body.classList.add('touch');
}
if (chosenLanguage) markLanguage();  // else index.html says it in both until the program has chosen
window.addEventListener('resize', fit);
// A long press opens no menu.
window.addEventListener('contextmenu', (e) => e.preventDefault());
document.addEventListener('fullscreenchange', fit);
fit();
clear();

// Sound files: decoded once, now (the music read by its element, where one
// plays it); a file that does not come only leaves its sound out.
function decode(url, audio) {
  return MofLoader.fetchWithin(url)
    .then((bytes) => (audio.load ? audio.load(bytes) : new Promise((ok, bad) => audio.decodeAudioData(bytes, ok, bad))))
    .catch(() => null);
}

// The music's buffers as long as the engine allows (8192 frames at the
// music's rate, 186 ms): the audio threads of Chromium wake a quarter as
// often as with the desktop mixer's 2048 frames, and nothing waits on the
// music. The effects' as short as the engine's 'playback' size (1024
// frames in Chromium): an effect is heard as soon after its request,
// resume included, as when it shared the music's 2048-frame device. The
// rate is the device's own: at another the browser resamples all the
// while, a cost decoding at the device's rate pays once. An engine that
// says its device's buffers stay short whatever is asked (WebKitGTK: one
// render quantum) plays the music through a media element instead, if
// the element's volume can be set, and its one context is the effects'
// (one that says nothing of its buffers, 0, keeps the music in its
// context: Firefox's media player costs more).
const MUSIC_BUFFER = 8192 / 44100;
const EFFECT_BUFFER = 'playback';

function makeContexts(Context) {
  const music = new Context({ latencyHint: MUSIC_BUFFER });
  if (music.baseLatency > 0 && music.baseLatency < MUSIC_BUFFER / 2 && MofMusicElement.takesVolume()) {
    MofPage.effectAudio = music;
    MofPage.audio = new MofMusicElement();
    return;
  }
  MofPage.audio = music;
  MofPage.effectAudio = new Context({ latencyHint: EFFECT_BUFFER });
  MofPage.ownEffects();
}

function loadSounds() {
  try {
    const Context = window.AudioContext || window.webkitAudioContext;
    if (Context) makeContexts(Context);
  } catch (e) {
    for (const audio of new Set([MofPage.audio, MofPage.effectAudio])) if (audio && audio.close) audio.close();
    MofPage.audio = null;
    MofPage.effectAudio = null;
  }
  if (!MofPage.audio) return;
  for (let n = 1; n <= EFFECTS; ++n) decode('se/se' + n + '.wav', MofPage.effectAudio).then((b) => { MofPage.effectBuffers[n] = b; });
  decode('bg/bg1.mp3', MofPage.audio).then((b) => { MofPage.musicBuffer = b; MofPage.followSound(); });
  document.addEventListener('visibilitychange', () => MofPage.followSound());
  // A resume that comes after the page held a context again.
  for (const audio of new Set([MofPage.audio, MofPage.effectAudio])) {
    audio.addEventListener('statechange', () => {
      if (audio.state === 'running') MofPage.ran.add(audio);
      MofPage.followSound();
    });
  }
  for (const type of ['keydown', 'pointerdown']) window.addEventListener(type, () => MofPage.startSound(), true);
}

function loadGame() {
  if (typeof WebAssembly !== 'object') {
    MofPage.broken('This browser cannot run the game: it has no WebAssembly.');
    return;
  }
  window.Module = {
    noInitialRun: true,
    onRuntimeInitialized() {
      MofPage.state = 'ready';
      MofPage.readyAt = performance.now();
      programLanguage = Module.ccall('mof_language', 'string', ['string', 'string'], ['', browserLanguage]);
      markLanguage();
      fit();
    },
    onAbort() { MofLoader.fail('mofurican.wasm'); },
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
  };
  MofLoader.loadProgram();
}

loadSounds();
loadGame();
