// The language: a browser asking for a language the game has not (qaa, kept
// for local use) gets the game in English (as a desktop's locale does), with
// the runner's English office screen pixel for pixel; the switch to 日本語
// ends that game and starts one in Japanese.
// The switch offers the program's languages, and a browser asking for one
// of them gets it.
'use strict';
const { execFileSync } = require('child_process');
const path = require('path');
const lib = require('./lib.js');

const build = process.argv[2];

lib.run('web_language', async () => {
  const runner = (lang) => lib.runner(build, ['--random', '0.5', '--gap', '1', '--keys', '', '--lang', lang]);
  const english = runner('en'), japanese = runner('ja');
  await lib.withBrowser(async (address, b) => {
    const page = await lib.newPage(b);
    await page.evaluateOnNewDocument(() => {
      Object.defineProperty(navigator, 'languages', { get: () => ['qaa-QA', 'qaa'] });
    });
    await page.goto(address + '?test-random=0.5&test-runner-clock');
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

    // The runner's help lists the languages built in: "[--lang ja|en]".
    const help = execFileSync(path.join(build, 'mofurican-headless'), ['--help']).toString();
    const codes = help.match(/\[--lang ([^\]]+)\]/)[1].split('|');
    for (const code of codes) {
      const asking = await lib.newPage(b);
      // The code written into the function: the WebKit driver passes no arguments.
      await asking.evaluateOnNewDocument(new Function(
        `Object.defineProperty(navigator, 'languages', { get: () => ['${code}-XX', '${code}'] });`));
      await asking.goto(address);
      await asking.waitForFunction(() => window.MofPage && MofPage.state === 'ready');
      const seen = await asking.evaluate(() => ({ lang: document.documentElement.lang,
        offered: [...document.querySelectorAll('#language button')].map((b) => b.dataset.lang) }));
      lib.check(seen.offered.join('|') === codes.join('|'), `the switch offers ${seen.offered}, the program ${codes}`);
      lib.check(seen.lang === code, `a browser asking for ${code}-XX gets <html lang="${seen.lang}">`);
      await asking.close();
    }
  });
  console.log('web_language: a browser asking for qaa plays in English as the runner does; the switch starts a Japanese game; the switch offers the program\'s languages and each is chosen by a browser asking for it');
});
