// Sound starts on the player's first gesture and not before. Chromium keeps
// the rule of desktop browsers (see lib.browser); the page is read through
// the driver's own protocol, where a script is no gesture (puppeteer's
// evaluate counts as one), so nothing touches it before the key or click.
// WebKit's driver gives no gesture with a script either.
// Shift alone is no gesture to Chromium: it starts the game, the device
// stays held back (the page's line says so, which shows the rule kept),
// and the sound comes with the next key, the page's ask still pending.
'use strict';
const lib = require('./lib.js');

// A page of the site, loaded and ready, that has had no gesture; read(f)
// and until(f) run f in it without giving it one.
async function untouchedPage(b, address) {
  const page = await lib.newPage(b);
  page.read = (f) => page.evaluate(f);
  if (lib.engine === 'chromium') {
    const session = await page.createCDPSession();
    page.read = async (f) => {
      const r = await session.send('Runtime.evaluate', { expression: `(${f})()`, returnByValue: true, awaitPromise: true });
      if (r.exceptionDetails) throw new Error(`in the page: ${r.exceptionDetails.text}`);
      return r.result.value;
    };
  }
  page.until = async (f, what) => {
    for (let tries = 0; !(await page.read(f)); ++tries) {
      lib.check(tries < 600, `${what} did not come in a minute`);
      await lib.sleep(100);
    }
  };
  await page.goto(`${address}?lang=en&test-random=0.5`);
  await page.until(() => window.MofPage && MofPage.state === 'ready' && MofPage.musicBuffer !== null, 'the start screen with its music');
  const before = await page.read(() => [MofPage.audio.state, MofPage.effectAudio.state, navigator.userActivation.hasBeenActive]);
  lib.check(before.join() === 'suspended,suspended,false', `before any gesture the music's and the effects' devices, activated: ${before.join(', ')}`);
  return page;
}

lib.run('web_gesture', async () => {
  if (lib.engine === 'firefox') {
    // Puppeteer's scripts over WebDriver BiDi give the page a gesture
    // (userActivation), and the checks' Firefox has no sound server.
    console.log('web_gesture: not run in firefox: its driver\'s every script counts as a gesture to the page');
    return;
  }
  await lib.withBrowser(async (address, b) => {
    const clicked = await untouchedPage(b, address);
    await lib.clickArea(clicked, 400, 300);
    await clicked.until(() => MofPage.state === 'running' && MofPage.audio.state === 'running', 'sound after a click');
    await lib.noErrors(clicked);
    await clicked.close();
    if (lib.engine !== 'chromium') return;  // Shift alone is a gesture to WebKit

    const shifted = await untouchedPage(b, address);
    await shifted.keyboard.press('Shift');
    await shifted.until(() => window.mofuricanTrace.length === 1 && !document.getElementById('sound-note').hidden,
      'the game started by Shift, with the line that its sound is held back');
    const after = await shifted.read(() => [MofPage.audio.state, navigator.userActivation.hasBeenActive,
      document.getElementById('sound-note').textContent]);
    lib.check(after.join() === "suspended,false,no sound: the browser's sound device stays suspended",
      `after Shift alone: ${after.join(', ')}`);
    await shifted.keyboard.press('ArrowRight');
    await shifted.until(() => window.mofuricanTrace.length === 2 && MofPage.audio.state === 'running' &&
      document.getElementById('sound-note').hidden, 'sound after the next key, with no line against it');
    await lib.noErrors(shifted);
  });
  const shift = lib.engine === 'chromium' ? ', and after Shift alone the next key does' : '';
  console.log(`web_gesture: no sound before a gesture; a click starts it${shift}`);
});
