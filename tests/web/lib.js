// Shared by the browser checks: the site served on 127.0.0.1, Debian's
// Chromium driven by puppeteer-core, and the page's test hooks.
'use strict';
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const { freePort } = require('./port.js');
const path = require('path');
const puppeteer = require('puppeteer-core');

const repo = path.resolve(__dirname, '../..');

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// scripts/serve-web on a free port (or a plain server of folder `dir`, on
// `port` if given); resolves with its address once it answers.
async function serve(dir = null, port = null) {
  if (!dir && !fs.existsSync(path.join(repo, 'build-web/site/index.html'))) throw new Error('no site in build-web/site: run scripts/build-web first');
  port = port || await freePort();
  const served = engine === 'webkit' ? require('./webkit.js').preparedSite(dir || path.join(repo, 'build-web/site')) : dir;
  const server = served
    ? spawn('python3', ['-m', 'http.server', '--bind', '127.0.0.1', '--directory', served, String(port)], { stdio: 'ignore' })
    : spawn(path.join(repo, 'scripts/serve-web'), [String(port)], { stdio: ['ignore', 'pipe', 'ignore'] });
  const address = `http://127.0.0.1:${port}/`;
  const stop = () => {
    server.kill('SIGKILL');
    if (served !== dir) fs.rmSync(served, { recursive: true, force: true });
  };
  for (let i = 0; i < 100; ++i) {
    try {
      const r = await fetch(address);
      if (r.ok) return { address, port, stop };
    } catch (e) { /* not yet */ }
    await sleep(100);
  }
  stop();
  throw new Error('scripts/serve-web did not answer');
}

// The engine the checks drive: MOF_WEB_ENGINE=chromium (the default),
// firefox or webkit, each Debian's own.
const engine = process.env.MOF_WEB_ENGINE || 'chromium';
const viewport = { width: 1024, height: 768 };

// env: the browser's environment, if not the checks' own (Chromium and
// Firefox). touch: a touch screen in Firefox, whose driver emulates none
// per page (Chromium's is set per page, see startedPage).
async function browser(env = process.env, touch = false) {
  if (engine === 'firefox') {
    const extraPrefsFirefox = touch ? { 'dom.maxtouchpoints.testing.value': 5 } : {};
    return puppeteer.launch({ browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: true, protocolTimeout: 700000, defaultViewport: viewport, env, extraPrefsFirefox });
  }
  if (engine === 'webkit') return require('./webkit.js').launch(viewport);
  check(engine === 'chromium', `MOF_WEB_ENGINE=${engine}: not chromium, firefox or webkit`);
  // The autoplay rule of desktop browsers: sound only after a gesture (the
  // policy "user-gesture-required" holds back media elements, not Web Audio).
  const args = ['--headless=new', '--mute-audio', '--autoplay-policy=document-user-activation-required', '--window-size=1024,768'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args, protocolTimeout: 700000, defaultViewport: viewport, env });
}

// The driver's offline mode, where it has one (Chromium's); the checks of
// the network cut stop the server as well, which every engine meets.
async function offline(page, on) {
  if (engine === 'chromium') await page.setOfflineMode(on);
}

// Hides the page: another tab in front of it, or in WebKit (whose
// MiniBrowser puts a new tab behind the current one) its window minimised.
// Resolves with the function that shows it again.
async function hide(b, page) {
  if (engine === 'webkit') {
    await page.run((d) => d.manage().window().minimize());
    return () => page.run((d) => d.manage().window().setRect({ x: 0, y: 0, ...viewport }));
  }
  const other = await b.newPage();
  await other.goto('about:blank');
  await other.bringToFront();
  return async () => {
    await page.bringToFront();
    await other.close();
  };
}

// A new page that keeps its errors for noErrors().
async function newPage(b) {
  const page = await b.newPage();
  page.errors = [];
  page.on('pageerror', (e) => page.errors.push(String(e)));
  return page;
}

async function noErrors(page) {
  const errors = engine === 'webkit' ? await page.problems() : page.errors;
  check(errors.length === 0, `errors on the page: ${errors.join('; ')}`);
}

// A page of the site with the given query, started with a key press; in
// Japanese, as the runner plays, unless the query names a language. Gated:
// the program's waits held from the start (window.mofuricanGate). A touch
// screen (Chromium only) is set before the page loads: setting it reloads.
async function startedPage(b, address, query, gated = false, touch = false) {
  if (!/(^|&)lang=/.test(query)) query += '&lang=ja';
  const page = await newPage(b);
  if (touch && engine === 'chromium') await page.setViewport({ ...viewport, hasTouch: true });
  await page.goto(address + (query ? '?' + query : ''));
  await page.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
  if (gated) await page.evaluate(() => window.mofuricanGate(true));
  await page.keyboard.press('Shift');
  return page;
}

// Waits until the program has taken every queued input and is held in one
// of its own waits (a job, the intro).
async function waitForHeld(page) {
  await page.waitForFunction(() => MofPage.queue.length === 0 && MofPage.parked.length > 0, { polling: 20 });
}

async function waitForTrace(page, lines, timeout = 60000) {
  await page.waitForFunction((n) => window.mofuricanTrace.length >= n, { timeout, polling: 50 }, lines);
}


function check(ok, what) {
  if (!ok) throw new Error(what);
}

// The served site and a browser for the length of use(address, browser).
async function withBrowser(use) {
  const site = await serve();
  try {
    const b = await browser();
    try {
      return await use(site.address, b);
    } finally {
      await b.close();
    }
  } finally {
    site.stop();
  }
}

// Runs main(); prints one line and exits 1 on failure.
function run(name, main) {
  main().then(() => process.exit(0), (e) => {
    console.log(`${name}: ${e.message || e}`);
    if (process.env.MOF_WEB_DEBUG) console.log(e.stack);
    process.exit(1);
  });
}

// The runner's key script as steps: { key: 'ArrowDown' }, { click: true }
// or { pin: 0.99 }.
const KEY_NAMES = { L: 'ArrowLeft', R: 'ArrowRight', U: 'ArrowUp', D: 'ArrowDown', E: 'Escape', X: ' ' };
function parseKeys(script) {
  const steps = [];
  const re = /\s*(?:=([0-9.]+)|(\d*)([LRUDEXC]))/gy;
  let m;
  while ((m = re.exec(script)) !== null && m[0] !== '') {
    if (m[1] !== undefined) {
      steps.push({ pin: Number(m[1]) });
      continue;
    }
    const count = m[2] ? Number(m[2]) : 1;
    for (let i = 0; i < count; ++i) steps.push(m[3] === 'C' ? { click: true, letter: 'C' } : { key: KEY_NAMES[m[3]], letter: m[3] });
  }
  return steps;
}

// WebDriver's codes of the keys that have no character.
const WEBDRIVER_KEYS = { ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015', Escape: '\uE00C' };

// Keys pressed one after the other: in Firefox and WebKit one action
// sequence (key by key they are slow, and WebKit refuses one now and then).
async function pressKeys(page, keys) {
  if (engine === 'webkit') return page.keys(keys);
  if (engine === 'firefox') return page.keyboard.type(keys.map((k) => WEBDRIVER_KEYS[k] || k).join(''));
  for (const key of keys) await page.keyboard.press(key);
}

// Presses, clicks (each answered "yes" when the page asks), taps at {x, y}
// of the drawing area and pins in order; nothing else waits for the game.
async function play(page, steps) {
  for (let i = 0; i < steps.length;) {
    const step = steps[i];
    if (step.pin !== undefined) await page.evaluate((r) => window.mofuricanPin(r), step.pin);
    else if (step.click) await clickArea(page, 400, 300).then(() => answer(page, 'yes'));
    else if (step.tap) await clickArea(page, step.tap.x, step.tap.y);
    if (step.key === undefined) {
      ++i;
      continue;
    }
    let end = i;
    while (end < steps.length && steps[end].key !== undefined) ++end;
    await pressKeys(page, steps.slice(i, end).map((s) => s.key));
    i = end;
  }
}

// A click at (x, y) of the drawing area, wherever the page has put it; a
// tap with touch (on Chromium's touch screen, see startedPage; WebKitGTK's
// driver hands its touch to the page as a mouse).
async function clickArea(page, x, y, touch = false) {
  const box = await page.evaluate(() => {
    const r = document.getElementById('screen').getBoundingClientRect();
    return { left: r.left, top: r.top, scale: r.width / 768 };
  });
  const at = [box.left + (x + 0.5) * box.scale, box.top + (y + 0.5) * box.scale];
  if (!touch) await page.mouse.click(...at);
  else if (engine === 'firefox') await fingerTap(page, ...at);
  else await page.touchscreen.tap(...at);
}

// A tap in Firefox: WebDriver BiDi's pointer of type touch as it is
// (Firefox ESR refuses puppeteer's own touch, NS_ERROR_ILLEGAL_VALUE).
function fingerTap(page, x, y) {
  const at = { x: Math.round(x), y: Math.round(y) };
  return page.mainFrame().browsingContext.performActions([{ type: 'pointer', id: 'mofurican-finger',
    parameters: { pointerType: 'touch' },
    actions: [{ type: 'pointerMove', ...at }, { type: 'pointerDown', button: 0 }, { type: 'pointerUp', button: 0 }] }]);
}

// Waits for the page's question whether to end the game; answers it with
// its button 'yes' or 'no' and resolves with the question's text.
async function answer(page, which) {
  await page.waitForFunction(() => window.MofConfirm && MofConfirm.open, { timeout: 60000, polling: 50 });
  const question = await page.evaluate(() => document.getElementById('confirm-question').textContent);
  await page.click(`#confirm-${which}`);
  await page.waitForFunction(() => !MofConfirm.open, { timeout: 10000, polling: 50 });
  return question;
}

// The runner on the same game: its trace lines, sound-log lines and the
// shot's pixels as packed 0xRRGGBB numbers.
function runner(build, args) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mof-web-'));
  try {
    execFileSync(path.join(build, 'mofurican-headless'),
      [...args, '--trace', path.join(dir, 't'), '--sound-log', path.join(dir, 's'), '--shot', path.join(dir, 'shot.png')]);
    const rgb = execFileSync('convert', [path.join(dir, 'shot.png'), '-depth', '8', 'rgb:-'], { maxBuffer: 1 << 24 });
    const pixels = new Array(rgb.length / 3);
    for (let i = 0; i < pixels.length; ++i) pixels[i] = (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
    const lines = (f) => fs.readFileSync(path.join(dir, f), 'utf8').split('\n').filter((l) => l !== '');
    return { trace: lines('t'), sounds: lines('s'), pixels };
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Trace lines without their times, which are real in the page and virtual
// in the runner.
function untimed(lines) {
  return lines.map((l) => { const d = JSON.parse(l); delete d.t; return JSON.stringify(d); });
}

// Sound requests without times or the folder of the music; the music
// checks every 3 s (and the restarts they make) depend on real time, so
// they are left out.
function requests(lines) {
  const out = [];
  let afterSeek = false;
  for (const line of lines) {
    const what = line.slice(line.indexOf(' ') + 1).replace(/^mci open ".*(bg\/bg1\.mid)"/, 'mci open "$1"');
    if (what === 'mci status bgm mode') continue;
    if (what === 'mci seek bgm to start') { afterSeek = true; continue; }
    if (afterSeek && what === 'mci play bgm') { afterSeek = false; continue; }
    afterSeek = false;
    out.push(what);
  }
  return out;
}

// Resolves with the game's own pixels as presented the first time the program of
// the page's game number `game` (1 for the first) waits for input with at
// least `lines` trace lines written (everything drawn is then on the
// canvas). Set it up before the input that leads there.
function idlePixels(page, lines, game = 1) {
  return page.evaluate((n, g) => new Promise((resolve) => {
    window.mofuricanOnIdle = () => {
      if (MofPage.games < g || window.mofuricanTrace.length < n) return;
      window.mofuricanOnIdle = null;
      resolve(window.mofuricanGamePixels());
    };
  }), lines, game);
}

// The first steps of a key script, up to and with its `inputs`-th key or
// click (the pins among them kept).
function firstInputs(steps, inputs) {
  let seen = 0;
  const end = steps.findIndex((s) => s.pin === undefined && ++seen === inputs);
  return end < 0 ? steps.slice() : steps.slice(0, end + 1);
}

// The won fixture's keys as steps, the whole game or its first days.
function wonGameSteps(build, days = Infinity) {
  const keys = fs.readFileSync(path.join(repo, 'tests/e2e/fixtures/winning_game.keys'), 'utf8');
  const steps = parseKeys(keys);
  if (days === Infinity) return steps;
  const trace = runner(build, ['--random', '0.7', '--gap', '1', '--keys', keys]).trace;
  const next = trace.findIndex((l) => JSON.parse(l).Day > days);
  check(next > 0, `the won game has no day ${days + 1}`);
  return firstInputs(steps, next);
}

// Steps written back as the runner's key script.
function keysOf(steps) {
  return steps.map((s) => (s.pin !== undefined ? `=${s.pin}` : s.letter)).join(' ');
}

// The steps played in a page of the given query: its trace and sound
// requests must equal the runner's for the same keys. Resolves with the
// seconds the game took and the numbers of lines compared.
async function sameGame(build, query, steps) {
  const want = runner(build, ['--random', '0.7', '--gap', '1', '--keys', keysOf(steps)]);
  return withBrowser(async (address, b) => {
    const page = await startedPage(b, address, query);
    await waitForTrace(page, 1);
    const started = Date.now();
    await play(page, steps);
    await waitForTrace(page, want.trace.length, 600000);
    const seconds = Math.round((Date.now() - started) / 1000);
    await sleep(500);
    const got = await page.evaluate(() => [window.mofuricanTrace, window.mofuricanSoundLog]);
    sameLines(untimed(want.trace), untimed(got[0]), 'the trace');
    sameLines(requests(want.sounds), requests(got[1]), 'the sound requests');
    await noErrors(page);
    return { seconds, lines: want.trace.length, requests: requests(want.sounds).length };
  });
}

function sameLines(want, got, what) {
  for (let i = 0; i < Math.min(want.length, got.length); ++i) {
    check(want[i] === got[i], `${what}, line ${i + 1}: wanted ${want[i]}, got ${got[i]}`);
  }
  check(want.length === got.length, `${what}: wanted ${want.length} lines, got ${got.length}`);
}

// skip: a rectangle {x, y, w, h} left out of the comparison.
function samePixels(want, got, what, skip = null) {
  check(want.length === got.length, `${what}: ${got.length} pixels, not ${want.length}`);
  let differ = 0, first = -1;
  const skipped = (i) => skip && i % 768 >= skip.x && i % 768 < skip.x + skip.w &&
    Math.floor(i / 768) >= skip.y && Math.floor(i / 768) < skip.y + skip.h;
  for (let i = 0; i < want.length; ++i) {
    if (want[i] !== got[i] && !skipped(i)) { ++differ; if (first < 0) first = i; }
  }
  check(differ === 0, `${what}: ${differ} pixels differ from the runner's shot, the first at (${first % 768}, ${Math.floor(first / 768)})`);
}

module.exports = { engine, hide, offline, newPage, noErrors, pressKeys, withBrowser, waitForHeld, parseKeys, firstInputs, wonGameSteps, sameGame, play, clickArea, answer, runner, untimed, requests, idlePixels, sameLines, samePixels, repo, serve, browser, startedPage, waitForTrace, check, run, sleep };
