// The page on a phone held upright and sideways (touch, 3 device pixels a
// CSS pixel; and the narrowest, 320 CSS pixels across, at 2) and on desktop
// screens with and without a side column: the game's box fills the room it
// has across or down; none of the page's controls, its log and its own
// lines (no sound, not recorded) lies on a pixel of the game, and the lines
// are on the screen; no control lies over another; on the phone the
// buttons are at least 48 CSS pixels, below the game upright and beside it
// sideways; nothing scrolls, selects text, zooms on a double tap or opens a
// menu on a long press. On each screen in Chromium and Firefox where the
// game is at least its own size, the game's pixels measured in a screenshot
// are of at most two sizes one device pixel apart (one size at a whole
// multiple, and with whole multiples only). With MOF_WEB_SHOTS=FOLDER a
// screenshot of each is kept there.
'use strict';
const { execFileSync } = require('child_process');
const path = require('path');
const lib = require('./lib.js');

const GAME_W = 768, GAME_H = 576;
const unlike = (a, b) => Math.abs((a >> 16) - (b >> 16)) + Math.abs(((a >> 8) & 255) - ((b >> 8) & 255)) + Math.abs((a & 255) - (b & 255));

// The viewport as the engine shows it, as packed 0xRRGGBB rows of device
// pixels, cut to the canvas.
async function canvasShot(page) {
  const at = await page.evaluate(() => {
    const c = document.getElementById('screen'), r = c.getBoundingClientRect(), k = window.devicePixelRatio || 1;
    // What the page puts over the game (its buttons), in the canvas's pixels.
    const over = [...document.querySelectorAll('body > :not(#stage):not(script), #notice')].map((e) => e.getBoundingClientRect())
      .filter((o) => o.width > 0 && o.height > 0)
      .map((o) => ({ x0: (o.left - r.left) * k - 1, y0: (o.top - r.top) * k - 1, x1: (o.right - r.left) * k + 1, y1: (o.bottom - r.top) * k + 1 }));
    return { x: Math.round(r.left * k), y: Math.round(r.top * k), w: c.width, h: c.height, over };
  });
  const png = Buffer.from(await page.screenshot({ type: 'png', captureBeyondViewport: false }));
  const rgb = execFileSync('convert', ['png:-', '-crop', `${at.w}x${at.h}+${at.x}+${at.y}`, '+repage', '-depth', '8', 'rgb:-'],
    { input: png, maxBuffer: 1 << 26 });
  lib.check(rgb.length === at.w * at.h * 3, `the screenshot holds ${rgb.length / 3} pixels of the canvas's ${at.w}x${at.h}`);
  const at3 = (i) => (rgb[3 * i] << 16) | (rgb[3 * i + 1] << 8) | rgb[3 * i + 2];
  const free = (x0, y0, x1, y1) => at.over.every((o) => x1 <= o.x0 || x0 >= o.x1 || y1 <= o.y0 || y0 >= o.y1);
  return { w: at.w, h: at.h, pixel: (x, y) => at3(y * at.w + x), free };
}

// Lines of game pixels, across or down, each clearly unlike the next and
// like its neighbours on the lines on either side (so that no blend with
// those lines hides where it begins on screen): at least three pixels.
function runs(game, across) {
  const [n, m] = across ? [GAME_H, GAME_W] : [GAME_W, GAME_H];
  const at = (line, i) => (across ? game[line * GAME_W + i] : game[i * GAME_W + line]);
  const out = [];
  for (let line = 1; line + 1 < n; ++line) {
    const plain = (i) => at(line - 1, i) === at(line, i) && at(line + 1, i) === at(line, i);
    for (let i = 0, from = 0; i < m; ++i) {
      if (i + 1 < m && plain(i) && plain(i + 1) && unlike(at(line, i), at(line, i + 1)) > 90) continue;
      if (i - from >= 2) out.push({ line, from, to: i, at: (k) => at(line, k) });
      from = i + 1;
    }
  }
  return out;
}

// Each device pixel along those lines, between the centres of game pixels
// j and j + 1, is a blend t A + (1 - t) B of their colours (what is left
// over shows a picture out of place or scaled again by the browser), and
// belongs to the one it holds more of. The sizes: how many device pixels in
// a row belong to one game pixel.
function sizesAlong(game, shot, across) {
  const scale = across ? shot.w / GAME_W : shot.h / GAME_H, other = across ? shot.h / GAME_H : shot.w / GAME_W;
  const sizes = new Map();
  let pixels = 0, astray = 0;
  const rgb = (p) => [p >> 16, (p >> 8) & 255, p & 255];
  for (const run of runs(game, across)) {
    const [a0, a1, b0, b1] = [run.from * scale, (run.to + 1) * scale, run.line * other, (run.line + 1) * other];
    if (!(across ? shot.free(a0, b0, a1, b1) : shot.free(b0, a0, b1, a1))) continue;  // under the page's buttons
    const middle = Math.floor((run.line + 0.5) * other);
    const owners = [];
    for (let d = Math.ceil((run.from + 0.5) * scale - 0.5); (d + 0.5) / scale < run.to + 0.5; ++d) {
      const j = Math.floor((d + 0.5) / scale - 0.5);
      const [A, B, C] = [run.at(j), run.at(j + 1), across ? shot.pixel(d, middle) : shot.pixel(middle, d)].map(rgb);
      const AB = A.map((v, c) => v - B[c]), CB = C.map((v, c) => v - B[c]);
      const t = Math.min(1, Math.max(0, CB.reduce((sum, v, c) => sum + v * AB[c], 0) / AB.reduce((sum, v) => sum + v * v, 0)));
      if (C.reduce((sum, v, c) => sum + Math.abs(v - (t * A[c] + (1 - t) * B[c])), 0) > 12) ++astray;
      ++pixels;
      owners.push(t >= 0.5 ? j : j + 1);
    }
    // Whole game pixels only: not the first and last of the line.
    for (let k = 0, begin = 0; k <= owners.length; ++k) {
      if (k < owners.length && owners[k] === owners[begin]) continue;
      if (begin > 0 && k < owners.length) sizes.set(k - begin, (sizes.get(k - begin) || 0) + 1);
      if (k < owners.length && owners[k] > owners[begin] + 1) sizes.set(0, (sizes.get(0) || 0) + 1);  // one not shown
      begin = k;
    }
  }
  const count = [...sizes.values()].reduce((x, y) => x + y, 0);
  return { scale, sizes: [...sizes.keys()].sort((x, y) => x - y), count, astray: astray / Math.max(1, pixels) };
}

// The game's pixels and a screenshot showing them: what the game draws
// meanwhile is held off the canvas (the office screen moves).
async function stillShot(page) {
  const game = await page.evaluate(() => { window.mofuricanHold(true); return window.mofuricanGamePixels(); });
  try {
    return { game, shot: await canvasShot(page) };
  } finally {
    await page.evaluate(() => window.mofuricanHold(false));
  }
}

// Checks the game's pixels on the screen; resolves with what was measured.
async function checkSharp(page, what, whole = null) {
  const { game, shot } = await stillShot(page);
  const out = [];
  for (const across of [true, false]) {
    const { scale, sizes, count, astray } = sizesAlong(game, shot, across);
    const way = `${what} ${across ? 'across' : 'down'}`;
    lib.check(count >= 100, `${way}: only ${count} game pixels to measure`);
    const allowed = whole || Number.isInteger(scale) ? [scale] : [Math.floor(scale), Math.ceil(scale)];
    lib.check(sizes.every((z) => allowed.includes(z)), `${way}: game pixels of ${sizes.join(', ')} device pixels at a scale of ${scale.toFixed(3)}`);
    lib.check(astray < 0.005, `${way}: ${(100 * astray).toFixed(2)} % of the device pixels are no blend of the game pixels beside them`);
    out.push(`${sizes.join(' or ')} of ${count}`);
  }
  return `${shot.w}x${shot.h} (${out.join(' × ')})`;
}

const SCREENS = [
  { name: 'phone upright', width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: 'phone sideways', width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  { name: 'small phone upright', width: 320, height: 568, deviceScaleFactor: 2, isMobile: true, hasTouch: true },
  { name: 'small phone sideways', width: 568, height: 320, deviceScaleFactor: 2, isMobile: true, hasTouch: true, isLandscape: true },
  { name: '800x600', width: 800, height: 600 },
  { name: '1024x768', width: 1024, height: 768 },
  { name: '1280x720', width: 1280, height: 720 },
  { name: '1366x768', width: 1366, height: 768 },
  { name: '1920x1080', width: 1920, height: 1080 },
];

// Whether two boxes share any area (touching edges do not).
const overlap = (a, b) => a.x < b.x + b.w - 0.01 && b.x < a.x + a.w - 0.01 && a.y < b.y + b.h - 0.01 && b.y < a.y + a.h - 0.01;

// What the page shows, in CSS pixels.
function measure() {
  const box = (el) => { const r = el.getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; };
  const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
  document.getElementById('screen').dispatchEvent(menu);
  const style = getComputedStyle(document.body);
  return {
    canvas: box(document.getElementById('screen')),
    pixels: { w: document.getElementById('screen').width, h: document.getElementById('screen').height },
    stage: box(document.getElementById('stage')),
    buttons: [...document.querySelectorAll('#touch button')].map(box),
    // Everything the page shows beside the game (the guide opens over it).
    controls: [...document.querySelectorAll('body > :not(#stage):not(script):not(noscript):not(#guide)')]
      .filter((el) => el.getClientRects().length > 0).map((el) => ({ what: `#${el.id}`, ...box(el) })),
    touch: document.body.classList.contains('touch'),
    scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
    touchAction: style.touchAction,
    userSelect: style.userSelect || style.webkitUserSelect,
    menuPrevented: menu.defaultPrevented,
    view: { w: innerWidth, h: innerHeight },
  };
}

// The page's own lines (no sound, not recorded), shown with their longest
// words and hidden again: where they stand, in CSS pixels.
function pageLines() {
  return ['sound-note', 'record-note'].map((id) => {
    const line = document.getElementById(id);
    line.textContent = id === 'sound-note' ? "no sound: the browser's sound device stays suspended" : "This game is not recorded: the browser's storage cannot be written.";
    line.hidden = false;
    const r = line.getBoundingClientRect();
    line.hidden = true;
    return { text: line.textContent, x: r.left, y: r.top, w: r.width, h: r.height };
  });
}

// The screens of one kind, touch or not, each measured in a new page of a
// browser of that kind; resolves with how much of the room the game fills.
async function measured(address, touch) {
  const lines = [];
  const b = await lib.browser(process.env, touch);
  try {
    for (const screen of SCREENS.filter((s) => Boolean(s.hasTouch) === touch)) {
      const page = await lib.newPage(b);
      await page.setViewport(screen);
      await page.goto(address + '?lang=en&test-random=0.5');
      await page.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
      await page.keyboard.press('Shift');
      await lib.waitForTrace(page, 1);  // the office screen is drawn
      const m = await page.evaluate(measure);
      const across = m.canvas.w / m.stage.w, down = m.canvas.h / m.stage.h;
      const what = screen.name;
      // A whole multiple is kept down to 90 % (platform/Placement.h).
      const whole = m.pixels.w % GAME_W === 0 && m.pixels.h % GAME_H === 0;
      lib.check(Math.max(across, down) >= (whole ? 0.9 : 0.95), `${what}: the game fills ${(100 * across).toFixed(0)} % across and ${(100 * down).toFixed(0)} % down`);
      lib.check(m.canvas.x >= 0 && m.canvas.y >= 0 && m.canvas.x + m.canvas.w <= m.view.w + 0.5 && m.canvas.y + m.canvas.h <= m.view.h + 0.5, `${what}: the game is not all on the screen`);
      lib.check(!m.scrolls, `${what}: the page scrolls`);
      lib.check(m.touchAction === 'manipulation', `${what}: touch-action is ${m.touchAction}`);
      lib.check(m.userSelect === 'none', `${what}: text can be selected`);
      lib.check(m.menuPrevented, `${what}: a long press would open a menu`);
      lib.check(m.touch === Boolean(screen.hasTouch), `${what}: the touch buttons are ${m.touch ? 'shown' : 'hidden'}`);
      lib.check(m.controls.length >= 6, `${what}: only ${m.controls.map((c) => c.what).join(', ')} shown beside the game`);
      for (const c of m.controls) lib.check(!overlap(c, m.canvas), `${what}: ${c.what} lies over the game at ${c.x},${c.y} ${c.w}x${c.h}`);
      // Nothing the player presses lies over another.
      const pressed = [...m.controls.filter((c) => c.what !== '#log' && c.what !== '#touch'),
        ...m.buttons.map((b, i) => ({ what: `touch button ${i + 1}`, ...b }))];
      for (const [i, a] of pressed.entries()) {
        for (const b of pressed.slice(i + 1)) lib.check(!overlap(a, b), `${what}: ${a.what} and ${b.what} lie over each other`);
      }
      for (const line of await page.evaluate(pageLines)) {
        lib.check(!overlap(line, m.canvas), `${what}: the line "${line.text}" lies over the game at ${line.x},${line.y} ${line.w}x${line.h}`);
        lib.check(line.x >= 0 && line.y >= 0 && line.x + line.w <= m.view.w && line.y + line.h <= m.view.h, `${what}: the line "${line.text}" is off the screen`);
      }
      if (screen.hasTouch) {
        for (const button of m.buttons) {
          lib.check(button.w >= 48 && button.h >= 48, `${what}: a button of ${button.w}x${button.h}`);
          lib.check(button.y + button.h <= m.view.h && button.y >= m.view.h / 2, `${what}: a button out of the thumb's reach at y ${button.y}`);
          if (screen.isLandscape) lib.check(button.x >= m.canvas.x + m.canvas.w, `${what}: a button not beside the game`);
          else lib.check(button.y >= m.canvas.y + m.canvas.h, `${what}: a button not below the game`);
        }
      }
      if (process.env.MOF_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.MOF_WEB_SHOTS, what.replace(/ /g, '-') + '.png') });
      // Below its own size each device pixel mixes several game pixels: not
      // measured.
      if (lib.engine === 'webkit' || m.pixels.w < GAME_W) {
        lines.push(`${what} ${(100 * Math.max(across, down)).toFixed(1)} %`);
        await page.close();
        continue;
      }
      await page.waitForFunction(() => MofPage.shownAt === MofPage.display.generation);
      const sharp = await checkSharp(page, what);
      lines.push(`${what} ${(100 * Math.max(across, down)).toFixed(1)} % ${sharp}`);
      if (screen.name === '1920x1080') {
        // Whole multiples only: 768x576 on this screen, every pixel one.
        await page.click('#whole');
        await page.waitForFunction(() => MofPage.display.w === 768 && MofPage.shownAt === MofPage.display.generation);
        lines.push(`whole multiples only ${await checkSharp(page, `${what} whole multiples only`, 1)}`);
        await page.click('#whole');
      }
      await page.close();
    }
  } finally {
    await b.close();
  }
  return lines;
}

lib.run('web_layout', async () => {
  const phones = lib.engine !== 'webkit';
  const site = await lib.serve();
  try {
    const lines = [...(phones ? await measured(site.address, true) : []), ...await measured(site.address, false)];
    const unrun = phones ? '' : ' (no phone: WebKitGTK\'s driver emulates neither device pixels nor touch; its screenshot is of the window, not measured)';
    console.log(`web_layout: the game fills ${lines.join(', ')}; nothing lies over the game or another control, buttons placed, nothing scrolls or selects${unrun}`);
  } finally {
    site.stop();
  }
});
