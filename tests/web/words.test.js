// The page's own words follow the game's language: the tab's title, the
// start screen ("tap" on a touch screen, in Chromium and Firefox, whose
// drivers emulate one), the question before Esc ends the game, the end
// notice with the day reached, the score and its button, and the guide
// behind the "?" button.
'use strict';
const lib = require('./lib.js');

const WANT = {
  ja: { title: '株式会社モフリカン！', start: 'クリックかキーではじめます', tap: 'タップしてはじめます', ended: 'おしまい。\n1日目まで　スコア 0', again: 'もう一度遊ぶ',
    question: 'ゲームを終わりますか？', labels: ['左のカードへ', 'このカードの仕事をさせる', '右のカードへ', '全画面'] },
  en: { title: 'Mofurican Inc.!', start: 'Click or press a key to start', tap: 'Tap to start', ended: 'The game is over.\nDay 1 reached · score 0', again: 'Play again',
    question: 'End the game?', labels: ['Card to the left', 'Play this card', 'Card to the right', 'Fullscreen'] },
};
const shown = () => ({ title: document.title, notice: document.getElementById('notice-text').textContent,
  again: document.getElementById('again').textContent, lang: document.documentElement.lang,
  labels: [...document.querySelectorAll('#touch button, #fullscreen')].map((b) => b.getAttribute('aria-label')) });

lib.run('web_words', async () => {
  await lib.withBrowser(async (address, b) => {
    for (const [lang, want] of Object.entries(WANT)) {
      const page = await lib.newPage(b);
      await page.goto(`${address}?lang=${lang}&test-random=0.5`);
      await page.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
      let s = await page.evaluate(shown);
      lib.check(s.title === want.title && s.notice === want.start && s.lang === lang &&
        s.labels.join() === want.labels.join(), `${lang}: the start screen says ${JSON.stringify(s)}`);
      await page.keyboard.press('Shift');
      await lib.waitForTrace(page, 1);
      await page.click('#guide-open');
      const guide = await page.evaluate(() => ({ open: !document.getElementById('guide').hidden,
        heading: document.querySelector('#guide h1').textContent }));
      lib.check(guide.open && guide.heading === want.title, `${lang}: the guide shows ${JSON.stringify(guide)}`);
      await page.click('#guide-close');
      lib.check(await page.evaluate(() => document.getElementById('guide').hidden), `${lang}: the guide does not close`);
      await page.keyboard.press('Escape');
      const question = await lib.answer(page, 'yes');
      lib.check(question === want.question, `${lang}: the question before the end says ${question}`);
      await page.waitForFunction(() => MofPage.state === 'ended', { timeout: 10000, polling: 50 });
      s = await page.evaluate(shown);
      lib.check(s.notice === want.ended && s.again === want.again, `${lang}: the end notice says ${JSON.stringify(s)}`);
      await page.close();
    }
    if (lib.engine !== 'webkit') await tapToStart(address, b);
  });
  const phone = lib.engine === 'webkit' ? ' (no phone: WebKitGTK\'s driver emulates no touch screen)' : ' (tap on a phone)';
  console.log(`web_words: the title, the start screen${phone}, the question and the end notice in Japanese and in English`);
});

// On a phone the start screen says "tap"; in Firefox a browser with a touch
// screen of its own (see lib.browser).
async function tapToStart(address, b) {
  const phones = lib.engine === 'firefox' ? await lib.browser(process.env, true) : b;
  try {
    for (const [lang, want] of Object.entries(WANT)) {
      const phone = await lib.newPage(phones);
      await phone.setViewport({ width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
      await phone.goto(`${address}?lang=${lang}`);
      await phone.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
      const s = await phone.evaluate(shown);
      lib.check(s.notice === want.tap, `${lang} on a phone: the start screen says ${s.notice}`);
      await phone.close();
    }
  } finally {
    if (phones !== b) await phones.close();
  }
}
