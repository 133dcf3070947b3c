// Shared by the browser checks: the site served on 127.0.0.1, Debian's
// Chromium driven by puppeteer-core, and the page's test hooks.
'use strict';
const { spawn } = require('child_process');
const net = require('net');
const path = require('path');
const puppeteer = require('puppeteer-core');

const repo = path.resolve(__dirname, '../..');

function freePort() {
  return new Promise((resolve, reject) => {
    const srv = net.createServer();
    srv.listen(0, '127.0.0.1', () => {
      const { port } = srv.address();
      srv.close(() => resolve(port));
    });
    srv.on('error', reject);
  });
}

const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

// scripts/serve-web on a free port; resolves with its address once it answers.
async function serve() {
  const port = await freePort();
  const server = spawn(path.join(repo, 'scripts/serve-web'), [String(port)], { stdio: ['ignore', 'pipe', 'ignore'] });
  const address = `http://127.0.0.1:${port}/`;
  for (let i = 0; i < 100; ++i) {
    try {
      const r = await fetch(address);
      if (r.ok) return { address, stop: () => server.kill('SIGKILL') };
    } catch (e) { /* not yet */ }
    await sleep(100);
  }
  server.kill('SIGKILL');
  throw new Error('scripts/serve-web did not answer');
}

async function browser() {
  const args = ['--headless=new', '--mute-audio', '--autoplay-policy=user-gesture-required',
    '--disable-background-timer-throttling', '--window-size=1024,768'];
  if (process.getuid && process.getuid() === 0) args.push('--no-sandbox');
  return puppeteer.launch({ executablePath: '/usr/bin/chromium', headless: true, args, defaultViewport: { width: 1024, height: 768 } });
}

// A page of the site with the given query, started with a key press.
async function startedPage(b, address, query) {
  const page = await b.newPage();
  const problems = [];
  page.on('pageerror', (e) => problems.push(String(e)));
  page.problems = problems;
  await page.goto(address + (query ? '?' + query : ''));
  await page.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
  await page.keyboard.press('Shift');
  return page;
}

async function waitForTrace(page, lines, timeout = 60000) {
  await page.waitForFunction((n) => window.mofuricanTrace.length >= n, { timeout, polling: 50 }, lines);
}

// The canvas's drawing area (768 x 576 at 16,12) as packed 0xRRGGBB numbers.
async function areaPixels(page) {
  return page.evaluate(() => {
    const d = document.getElementById('screen').getContext('2d').getImageData(16, 12, 768, 576).data;
    const out = new Array(768 * 576);
    for (let i = 0; i < out.length; ++i) out[i] = (d[4 * i] << 16) | (d[4 * i + 1] << 8) | d[4 * i + 2];
    return out;
  });
}

function check(ok, what) {
  if (!ok) throw new Error(what);
}

// Runs main(); prints one line and exits 1 on failure.
function run(name, main) {
  main().then(() => process.exit(0), (e) => {
    console.log(`${name}: ${e.message || e}`);
    process.exit(1);
  });
}

module.exports = { repo, serve, browser, startedPage, waitForTrace, areaPixels, check, run, sleep };
