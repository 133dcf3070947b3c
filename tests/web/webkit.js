// WebKitGTK for the browser checks: Debian's MiniBrowser under its
// WebKitWebDriver (WebDriver classic, through selenium-webdriver) on an Xvfb
// screen of its own, behind the part of puppeteer's browser and page that
// the checks use. Each page is a window of its own; one command at a time.
'use strict';
const { execFileSync, spawn } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const { Builder, By, Key } = require('selenium-webdriver');
const { WebDriverError } = require('selenium-webdriver/lib/error');
const { Origin, Pointer } = require('selenium-webdriver/lib/input');
const { freePort } = require('./port.js');

// MiniBrowser as its package installed it, on this machine's architecture.
function miniBrowser() {
  const listed = execFileSync('dpkg-query', ['-S', '*/webkit2gtk-4.1/MiniBrowser'], { encoding: 'utf8' });
  const found = /: (\/\S+\/MiniBrowser)$/m.exec(listed);
  if (!found) throw new Error(`no MiniBrowser in Debian's packages (dpkg-query says ${listed.trim()})`);
  return found[1];
}
const KEYS = {
  ArrowLeft: Key.ARROW_LEFT, ArrowRight: Key.ARROW_RIGHT, ArrowUp: Key.ARROW_UP, ArrowDown: Key.ARROW_DOWN,
  Escape: Key.ESCAPE, Enter: Key.ENTER, Shift: Key.SHIFT, ' ': ' ', KeyQ: 'q', m: 'm', '-': '-', '+': '+',
};
const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// The page's first script in every served copy of the site (see
// preparedSite): it keeps the page's errors and runs what the checks gave
// for a new document, kept in the tab's session storage. Written into the
// page itself, so that it runs when the page comes from the service
// worker's cache with the network cut; served as a file of its own too,
// the page of the site's address where goto() keeps those scripts.
const PRELOAD = `'use strict';
window.mofuricanErrors = [];
window.addEventListener('error', (e) => window.mofuricanErrors.push(String(e.message)));
window.addEventListener('unhandledrejection', (e) => window.mofuricanErrors.push(String(e.reason)));
for (const source of JSON.parse(sessionStorage.getItem('mofuricanPreload') || '[]')) (0, eval)('(' + source + ')')();
`;

// A copy of the site folder with PRELOAD first in its page.
function preparedSite(dir) {
  const copy = fs.mkdtempSync(path.join(os.tmpdir(), 'mof-webkit-site-'));
  fs.cpSync(dir, copy, { recursive: true });
  const index = path.join(copy, 'index.html');
  if (!fs.existsSync(index)) return copy;  // a folder of sites (the benchmarks')
  fs.writeFileSync(index, fs.readFileSync(index, 'utf8').replace('<head>', `<head>\n<script>${PRELOAD}</script>`));
  fs.writeFileSync(path.join(copy, 'mofurican-preload.js'), PRELOAD);
  return copy;
}

function startXvfb() {
  return new Promise((resolve, reject) => {
    const xvfb = spawn('Xvfb', ['-displayfd', '3', '-screen', '0', '2560x1600x24', '-nolisten', 'tcp'],
      { stdio: ['ignore', 'ignore', 'ignore', 'pipe'] });
    let out = '';
    xvfb.stdio[3].on('data', (d) => {
      out += d;
      if (out.includes('\n')) resolve({ display: ':' + out.trim(), pid: xvfb.pid, stop: () => xvfb.kill('SIGKILL') });
    });
    xvfb.on('exit', () => reject(new Error('Xvfb did not start')));
  });
}

// WebKitWebDriver on this machine only; resolves once it answers.
async function startDriver(env) {
  const port = await freePort();
  // What the driver and its browser say, kept for an error that ends the
  // session (a web process that crashed or hung).
  const log = path.join(os.tmpdir(), `mof-webkit-driver-${port}.log`);
  const out = fs.openSync(log, 'w');
  const driver = spawn('/usr/bin/WebKitWebDriver', [`--port=${port}`, '--host=local'], { env, stdio: ['ignore', out, out] });
  fs.closeSync(out);
  const address = `http://127.0.0.1:${port}`;
  const stop = () => {
    driver.kill('SIGKILL');
    fs.rmSync(log, { force: true });
  };
  for (let i = 0; i < 100; ++i) {
    try {
      if ((await fetch(address + '/status')).ok) return { address, pid: driver.pid, log, stop };
    } catch (e) { /* not yet */ }
    await sleep(100);
  }
  stop();
  throw new Error('WebKitWebDriver did not answer');
}

class Page {
  constructor(browser, handle) {
    this.browser = browser;
    this.handle = handle;
    this.preloads = [];
    this.keyboard = {
      press: (key) => this.keys([key]),
    };
    this.mouse = {
      click: (x, y) => this.run((d) => d.actions().move({ x: Math.round(x), y: Math.round(y) }).click().perform()),
    };
    // A finger's touch: WebDriver's pointer of type touch.
    this.touchscreen = {
      tap: (x, y) => this.run((d) => {
        const finger = new Pointer('finger', Pointer.Type.TOUCH);
        const at = finger.move({ x: Math.round(x), y: Math.round(y), origin: Origin.VIEWPORT });
        return d.actions().insert(finger, at, finger.press(), finger.release()).perform();
      }),
    };
  }

  run(f) { return this.browser.run(this.handle, f); }
  on() { /* errors: see PRELOAD and problems() */ }
  evaluateOnNewDocument(f) { this.preloads.push(f.toString()); }

  async goto(url) {
    const preloads = JSON.stringify(this.preloads);
    await this.run(async (d) => {
      if (this.preloads.length) {
        await d.get(new URL('mofurican-preload.js', url).href);
        await d.executeScript('sessionStorage.setItem("mofuricanPreload", arguments[0])', preloads);
      }
      await d.get(url);
    });
  }
  reload() { return this.run((d) => d.navigate().refresh()); }

  // The window sized so that its page is width × height CSS pixels; the
  // device's pixels and touch screen are the machine's (its driver sets
  // neither).
  setViewport({ width, height }) {
    return this.run(async (d) => {
      const window = d.manage().window();
      await window.setRect({ x: 0, y: 0, width, height });
      const inner = await d.executeScript('return [innerWidth, innerHeight]');
      await window.setRect({ x: 0, y: 0, width: 2 * width - inner[0], height: 2 * height - inner[1] });
    });
  }

  // The window as the screen shows it (the driver's own screenshot does
  // not answer once the window has been resized).
  screenshot({ path: file }) {
    return this.run(async (d) => {
      const r = await d.manage().window().getRect();
      execFileSync('sh', ['-c', `xwd -root -display ${this.browser.xvfb.display} | convert xwd:- -crop ${r.width}x${r.height}+${r.x}+${r.y} "$0"`, file]);
    });
  }
  bringToFront() { return this.run((d) => d.switchTo().window(this.handle)); }
  close() { return this.browser.closePage(this); }
  click(selector) { return this.run(async (d) => (await d.findElement(By.css(selector))).click()); }

  // Every key of the list in one action sequence.
  keys(names) {
    return this.run(async (d) => {
      let actions = d.actions();
      for (const name of names) {
        const key = KEYS[name];
        if (key === undefined) throw new Error(`no WebDriver key for ${name}`);
        actions = actions.keyDown(key).keyUp(key);
      }
      await actions.perform();
    });
  }

  // f(...args) in the page; a promise it returns is kept there and asked
  // after, so other commands go on meanwhile.
  async evaluate(f, ...args) {
    const id = ++this.browser.results;
    const first = await this.run((d) => d.executeScript(`
      const [source, args, id] = arguments;
      const r = (0, eval)('(' + source + ')')(...args);
      if (!r || typeof r.then !== 'function') return { done: true, value: r === undefined ? null : r };
      window.mofuricanResults = window.mofuricanResults || {};
      r.then((v) => { window.mofuricanResults[id] = { value: v === undefined ? null : v }; },
        (e) => { window.mofuricanResults[id] = { error: String(e) }; });
      return { done: false };`, f.toString(), args, id));
    if (first.done) return first.value;
    for (;;) {
      await sleep(50);
      const r = await this.run((d) => d.executeScript(`
        const results = window.mofuricanResults || {}, r = results[arguments[0]];
        delete results[arguments[0]];
        return r || null;`, id));
      if (r && r.error !== undefined) throw new Error(r.error);
      if (r) return r.value;
    }
  }

  async waitForFunction(f, options = {}, ...args) {
    const timeout = options.timeout === undefined ? 30000 : options.timeout;
    const every = typeof options.polling === 'number' ? options.polling : 100;
    const until = Date.now() + timeout;
    for (;;) {
      const value = await this.evaluate(f, ...args);
      if (value) return { jsonValue: async () => value };
      if (timeout && Date.now() > until) throw new Error(`waiting for ${f.toString().slice(0, 80)} failed: ${timeout} ms passed`);
      await sleep(every);
    }
  }

  // The page's errors; a page whose errors were not kept is one.
  problems() { return this.evaluate(() => window.mofuricanErrors || ['the page\'s errors were not kept (no preload script ran)']); }
}

class Browser {
  constructor(xvfb, service, driver, keeper) {
    this.xvfb = xvfb;
    this.service = service;
    this.driver = driver;
    this.keeper = keeper;  // the session's own window, kept blank: the session ends with its last window
    this.current = keeper;
    this.chain = Promise.resolve();
    this.results = 0;
  }

  // f(driver) on the window `handle`, after every command before it.
  run(handle, f) {
    const next = this.chain.then(async () => {
      if (this.current !== handle) {
        await this.driver.switchTo().window(handle);
        this.current = handle;
      }
      return f(this.driver);
    }).catch((e) => { throw this.told(e); });
    this.chain = next.catch(() => {});
    return next;
  }

  // The driver's error with the last words of the driver and its browser
  // (a web process that crashed or hung says why there).
  told(e) {
    if (!(e instanceof WebDriverError)) return e;
    const said = fs.readFileSync(this.service.log, 'utf8').trim().split('\n').slice(-8).join(' | ');
    return new Error(`${e.message} (the driver and its browser said: ${said || 'nothing'})`);
  }

  newPage() {
    const next = this.chain.then(async () => {
      const d = this.driver;
      if (!this.current) await d.switchTo().window(this.keeper);
      await d.switchTo().newWindow('window');
      this.current = await d.getWindowHandle();
      return new Page(this, this.current);
    });
    this.chain = next.catch(() => {});
    return next;
  }

  async closePage(page) {
    await this.run(page.handle, (d) => d.close());
    this.current = null;
  }

  async close() {
    try {
      await this.driver.quit();
    } finally {
      this.service.stop();
      this.xvfb.stop();
    }
  }
}

// MiniBrowser does not always come up on a loaded machine (WebKitWebDriver
// then waits for it without end): a launch not done in a minute is given
// up, its driver and screen ended, and tried again, three times in all.
async function launch() {
  for (let attempt = 1; ; ++attempt) {
    const parts = [];
    let timer;
    const late = new Promise((resolve) => { timer = setTimeout(resolve, 60000, null); });
    const b = await Promise.race([launchOnce(parts), late]).finally(() => clearTimeout(timer));
    if (b) return b;
    for (const part of parts) part.stop();
    if (attempt === 3) throw new Error('MiniBrowser did not start in three tries of a minute');
  }
}

// parts: what was started, for launch() to end.
async function launchOnce(parts) {
  const xvfb = await startXvfb();
  parts.push(xvfb);
  // Software compositing costs llvmpipe four times the CPU on Xvfb.
  const env = { ...process.env, DISPLAY: xvfb.display, WEBKIT_DISABLE_COMPOSITING_MODE: '1' };
  try {
    const service = await startDriver(env);
    parts.push(service);
    const driver = await new Builder().usingServer(service.address).withCapabilities({
      browserName: 'MiniBrowser',
      'webkitgtk:browserOptions': { binary: miniBrowser(), args: ['--automation'] },
    }).build();
    await driver.manage().window().setRect({ x: 0, y: 0, width: 1024, height: 768 });
    const b = new Browser(xvfb, service, driver, await driver.getWindowHandle());
    b.pids = [service.pid, xvfb.pid];  // what the page costs, for the benchmarks
    return b;
  } catch (e) {
    for (const part of parts) part.stop();
    throw e;
  }
}

module.exports = { launch, preparedSite };
