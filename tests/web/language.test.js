// The language: a browser asking for German gets the game in English (as a
// desktop's locale does), with the runner's English office screen pixel for
// pixel; the switch to 日本語 ends that game and starts one in Japanese.
'use strict';
const lib = require('./lib.js');

const build = process.argv[2];

lib.run('web_language', async () => {
  const runner = (lang) => lib.runner(build, ['--random', '0.5', '--gap', '1', '--keys', '', '--lang', lang]);
  const english = runner('en'), japanese = runner('ja');
  await lib.withBrowser(async (address, b) => {
    const page = await lib.newPage(b);
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', { get: () => ['de-DE', 'de'] });
    });
    await page.goto(address + '?test-random=0.5');
    await page.waitForFunction(() => window.MofPage && MofPage.state === 'ready');
    const shown = lib.idlePixels(page, 1);
    await page.keyboard.press('Shift');
    lib.samePixels(english.pixels, await shown, 'the English office screen');
    lib.sameLines(lib.untimed(english.trace), lib.untimed(await page.evaluate(() => window.mofuricanTrace)), 'English');

    const again = lib.idlePixels(page, 1, 2);
    await page.click('#language button[data-lang="ja"]');
    await page.waitForFunction(() => window.mofuricanTrace.length === 0 || JSON.parse(window.mofuricanTrace[0]).msg[0] !== '');
    lib.samePixels(japanese.pixels, await again, 'the Japanese office screen after the switch');
    lib.sameLines(lib.untimed(japanese.trace), lib.untimed(await page.evaluate(() => window.mofuricanTrace)), 'Japanese');
    const pressed = await page.evaluate(() => document.querySelector('#language button[data-lang="ja"]').getAttribute('aria-pressed'));
    lib.check(pressed === 'true', 'the switch does not show Japanese as chosen');
    await lib.noErrors(page);
  });
  console.log('web_language: a German browser plays in English as the runner does; the switch starts a Japanese game');
});
