// A page that cannot run says so in one plain sentence, in the page's
// language, naming the file that failed, with a button to try again: a
// browser without WebAssembly, a missing file, a connection reset in the
// middle of the program, a script cut in half, a file that stops coming,
// a page opened from disk. Its test hooks are refused as the runner
// refuses them, and ?lang takes only a language the game has.
'use strict';
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const lib = require('./lib.js');

const TYPES = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm', '.css': 'text/css',
  '.png': 'image/png', '.wav': 'audio/wav', '.mp3': 'audio/mpeg' };

// The site, with one fault at a time: server.fault = { file, kind }, kind
// 'reset' (half the bytes, then the connection is reset), 'cut' (half the
// file, delivered as if it were all) or 'stall' (half, then nothing more).
function faultyServer(site) {
  const server = http.createServer((req, res) => {
    const name = decodeURIComponent(new URL(req.url, 'http://here').pathname.slice(1)) || 'index.html';
    const file = path.join(site, name);
    if (!file.startsWith(site + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      res.writeHead(404);
      res.end();
      return;
    }
    const bytes = fs.readFileSync(file);
    const half = bytes.subarray(0, bytes.length >> 1);
    const type = TYPES[path.extname(file)] || 'application/octet-stream';
    const fault = server.fault && server.fault.file === name ? server.fault.kind : null;
    if (fault === 'cut') {
      res.writeHead(200, { 'Content-Type': type, 'Content-Length': half.length });
      res.end(half);
      return;
    }
    res.writeHead(200, { 'Content-Type': type, 'Content-Length': bytes.length });
    if (!fault) {
      res.end(bytes);
      return;
    }
    res.write(half, () => { if (fault === 'reset') req.socket.resetAndDestroy(); });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => {
    server.address_ = `http://127.0.0.1:${server.address().port}/`;
    resolve(server);
  }));
}

async function said(page, what, timeout = 20000) {
  try {
    await page.waitForFunction(() => window.MofPage && MofPage.state === 'broken', { timeout });
  } catch (e) {
    const shown = await page.evaluate(() => document.getElementById('notice-text').textContent).catch(() => '?');
    throw new Error(`${what}: no sentence within ${timeout / 1000} s; the page says "${shown}"`);
  }
  return page.evaluate(() => document.getElementById('notice-text').textContent);
}

// Whether the page, loaded again, reaches its start screen within 20 s.
async function readyAfterReload(page) {
  for (let i = 0; i < 100; ++i) {
    await lib.sleep(200);
    try {
      if (await page.evaluate(() => window.MofPage !== undefined && MofPage.state === 'ready')) return true;
    } catch (e) { /* between two pages */ }
  }
  return false;
}

// A page opened from disk ends its loading either way: the game starts
// where the browser lets a page read the files beside it, else the
// sentence. True for the first.
async function playsFromDisk(page) {
  await page.waitForFunction(() => window.MofPage && MofPage.state !== 'loading', { timeout: 20000 });
  return page.evaluate(() => MofPage.state === 'ready');
}

// use(page, browser) on one page in a browser of its own, so that no case
// leaves anything behind for the next (a service worker, a lost session).
async function withPage(use) {
  const b = await lib.browser();
  try {
    return await use(await b.newPage(), b);
  } finally {
    await b.close();
  }
}

function oneSentence(text, what, lang) {
  const plain = lang === 'ja' ? /^[^\n]+。$/ : /^[A-Z][^\n]*\.$/;
  lib.check(plain.test(text) && text.length < 140 && !/MOFURICAN_/.test(text), `${what}: not one plain sentence: "${text}"`);
}

lib.run('web_broken', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mof-web-broken-'));
  fs.cpSync(path.join(lib.repo, 'build-web/site'), dir, { recursive: true });
  const missingDir = fs.mkdtempSync(path.join(os.tmpdir(), 'mof-web-missing-'));
  fs.cpSync(dir, missingDir, { recursive: true });
  fs.rmSync(path.join(missingDir, 'mofurican.wasm'));
  const whole = await lib.serve();
  const missing = await lib.serve(missingDir);
  const servers = [];
  try {
    const noWasm = await withPage(async (page) => {
      await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
      await page.goto(whole.address + '?lang=en');
      return said(page, 'no WebAssembly');
    });
    oneSentence(noWasm, 'no WebAssembly', 'en');
    lib.check(/WebAssembly/.test(noWasm), `no WebAssembly: "${noWasm}"`);

    // Columns: what, where the page comes from (null: a faulty server of
    // its own, so that no copy a service worker kept from another case can
    // answer), the fault, the file the sentence must name.
    const cases = [
      ['a missing file', missing.address, null, 'mofurican.wasm'],
      ['the program reset mid-transfer', null, { file: 'mofurican.wasm', kind: 'reset' }, 'mofurican.wasm'],
      ['the script reset mid-transfer', null, { file: 'mofurican.js', kind: 'reset' }, 'mofurican.js'],
      ['the script cut in half', null, { file: 'mofurican.js', kind: 'cut' }, 'mofurican.js'],
      ['the program cut in half', null, { file: 'mofurican.wasm', kind: 'cut' }, 'mofurican.wasm'],
      ['a page opened from disk', 'file://' + path.join(dir, 'index.html'), null, 'mofurican.js'],
    ];
    const shown = [];
    for (const [what, from, fault, file] of cases) {
      for (const lang of ['ja', 'en']) {
        const faulty = from ? null : await faultyServer(dir);
        if (faulty) {
          faulty.fault = fault;
          servers.push(faulty);
        }
        const served = from || faulty.address_;
        shown.push(await withPage(async (page) => {
          await page.goto(`${served}?lang=${lang}`);
          if (!served.startsWith('http') && await playsFromDisk(page)) {  // Firefox reads the files beside the page
            return `${what} (${lang}): the game starts`;
          }
          const text = await said(page, `${what} (${lang})`);
          oneSentence(text, `${what} (${lang})`, lang);
          lib.check(text.includes(file), `${what} (${lang}): the sentence does not name ${file}: "${text}"`);
          lib.check(lang === 'en' ? /could not start/.test(text) : /始められませんでした/.test(text),
            `${what} (${lang}): "${text}"`);
          const retry = await page.evaluate(() => {
            const button = document.getElementById('retry');
            return button !== null && !button.hidden && button.getBoundingClientRect().width > 0;
          });
          lib.check(retry, `${what} (${lang}): no button to try again`);
          if (what === 'the program reset mid-transfer') {
            faulty.fault = null;  // the network is back: trying again starts the game
            await page.evaluate(() => document.getElementById('retry').click());
            lib.check(await readyAfterReload(page), `${what} (${lang}): trying again did not start the game`);
          }
          return `${what} (${lang}): "${text}"`;
        }));
      }
    }

    // A file that stops coming: the sentence once the time limit is over.
    const faulty = await faultyServer(dir);
    servers.push(faulty);
    faulty.fault = { file: 'mofurican.wasm', kind: 'stall' };
    shown.push(await withPage(async (page) => {
      const started = Date.now();
      await page.goto(`${faulty.address_}?lang=en`);
      const stalled = await said(page, 'a stalled program', 40000);
      lib.check(stalled.includes('mofurican.wasm'), `a stalled program: "${stalled}"`);
      return `a stalled program, after ${((Date.now() - started) / 1000).toFixed(1)} s: "${stalled}"`;
    }));

    // The test hooks as the runner takes them, refused without the names
    // of the desktop's settings; ?lang only a language there is.
    for (const [query, want] of [['test-seed=1&test-random=0.5', /exclude each other/], ['test-seed=abc', /\?test-seed wants/]]) {
      await withPage(async (unused, b) => {
        const page = await lib.startedPage(b, whole.address, query);
        await page.waitForFunction(() => MofPage.state === 'broken', { timeout: 20000 });
        const text = await page.evaluate(() => document.getElementById('notice-text').textContent);
        lib.check(want.test(text) && !/MOFURICAN_/.test(text), `?${query}: "${text}"`);
      });
    }
    await withPage(async (page) => {
      for (const lang of ['xx', '%00', 'ja%22', 'EN']) {
        await page.goto(`${whole.address}?lang=${lang}`);
        await page.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
        const code = await page.evaluate(() => document.documentElement.lang);
        lib.check(code === 'ja' || code === 'en', `?lang=${lang} made <html lang="${code}">`);
      }
    });
    console.log(`web_broken: "${noWasm}"\n  ${shown.join('\n  ')}`);
  } finally {
    whole.stop();
    missing.stop();
    for (const server of servers) {
      server.close();
      server.closeAllConnections();
    }
    fs.rmSync(dir, { recursive: true, force: true });
    fs.rmSync(missingDir, { recursive: true, force: true });
  }
});
