// A page that cannot run says so in one plain sentence: a browser without
// WebAssembly, and a site whose program file is missing.
'use strict';
const fs = require('fs');
const os = require('os');
const path = require('path');
const lib = require('./lib.js');

async function said(page) {
  await page.waitForFunction(() => window.MofPage && MofPage.state === 'broken', { timeout: 20000 });
  return page.evaluate(() => document.getElementById('notice-text').textContent);
}

function oneSentence(text, what) {
  lib.check(/^[A-Z][^.\n]*\.$/.test(text) && text.length < 100, `${what}: not one plain sentence: "${text}"`);
}

lib.run('web_broken', async () => {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mof-web-broken-'));
  fs.cpSync(path.join(lib.repo, 'build-web/site'), dir, { recursive: true });
  fs.rmSync(path.join(dir, 'mofurican.wasm'));
  const whole = await lib.serve();
  const broken = await lib.serve(dir);
  const b = await lib.browser();
  try {
    let page = await b.newPage();
    await page.evaluateOnNewDocument(() => { delete window.WebAssembly; });
    await page.goto(whole.address);
    const noWasm = await said(page);
    oneSentence(noWasm, 'no WebAssembly');
    lib.check(/WebAssembly/.test(noWasm), `no WebAssembly: "${noWasm}"`);
    await page.close();

    page = await b.newPage();
    await page.goto(broken.address);
    const missing = await said(page);
    oneSentence(missing, 'a missing file');
    lib.check(/failed to load/.test(missing), `a missing file: "${missing}"`);
    console.log(`web_broken: "${noWasm}" / "${missing}"`);
  } finally {
    await b.close();
    whole.stop();
    broken.stop();
    fs.rmSync(dir, { recursive: true, force: true });
  }
});
