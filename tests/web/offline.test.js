// Offline: once visited, the page opens and plays with the network cut
// and its server gone; a new build of the site is taken at the next visit,
// and the cache of the old one removed.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const lib = require('./lib.js');

const build = process.argv[2];
const keys = 'D R';

// The name of the cache a site's service worker keeps.
function cacheName(dir) {
  return /const CACHE = '([^']+)'/.exec(fs.readFileSync(path.join(dir, 'sw.js'), 'utf8'))[1];
}

// Waits until the page is under the service worker and the site's cache is
// the only one, with every file in it.
async function kept(page, name) {
  await page.waitForFunction(async (want) => {
    if (!navigator.serviceWorker.controller) return false;
    const names = (await caches.keys()).filter((n) => n.startsWith('mofurican-'));
    return names.length === 1 && names[0] === want && (await (await caches.open(want)).keys()).length > 10;
  }, { polling: 100, timeout: 60000 }, name);
}

// The page reloaded with the network cut: it starts and plays as the runner.
async function playsOffline(page, want, what) {
  await lib.offline(page, true);
  await page.reload();
  await page.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
  await page.keyboard.press('Shift');
  await lib.waitForTrace(page, 1);
  await lib.play(page, lib.parseKeys(keys));
  await lib.waitForTrace(page, want.length);
  lib.sameLines(want, lib.untimed(await page.evaluate(() => window.mofuricanTrace)), what);
  lib.check(await page.evaluate(() => MofPage.musicBuffer !== null), `${what}: no music`);
}

lib.run('web_offline', async () => {
  const want = lib.untimed(lib.runner(build, ['--random', '0.5', '--gap', '1', '--keys', keys]).trace);
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mof-web-offline-'));
  fs.cpSync(path.join(lib.repo, 'build-web/site'), dir, { recursive: true });
  let site = await lib.serve(dir);
  const b = await lib.browser();
  try {
    const page = await lib.newPage(b);
    const address = site.address + '?test-random=0.5&lang=ja';
    await page.goto(address);
    await kept(page, cacheName(dir));
    site.stop();
    await playsOffline(page, want, 'offline');

    // A new build on the same address.
    fs.appendFileSync(path.join(dir, 'page.js'), '\nwindow.mofuricanBuild = 2;\n');
    execFileSync('cmake', [`-DSITE=${dir}`, `-DTEMPLATE=${path.join(lib.repo, 'web/sw.js.in')}`, '-P', path.join(lib.repo, 'cmake/SiteCache.cmake')]);
    const second = cacheName(dir);
    site = await lib.serve(dir, site.port);
    await lib.offline(page, false);
    await page.goto(address);
    lib.check(await page.evaluate(() => window.mofuricanBuild === 2), 'the next visit did not take the new build');
    await kept(page, second);
    site.stop();
    await playsOffline(page, want, 'offline after the new build');
    lib.check(await page.evaluate(() => window.mofuricanBuild === 2), 'offline, the page is not the new build');
    await lib.noErrors(page);
  } finally {
    await b.close();
    site.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
  console.log('web_offline: played with the network cut and no server; the next visit took a new build, its old cache removed');
});
