// The page played by taps and clicks: a tap on each card moves the cursor
// to it, a tap on the card under the cursor plays it, Enter plays as Down
// does; the trace is the runner's for the same keys. A tap beside the cards
// and Esc ask first: "no" goes on as if nothing had happened, "yes" ends
// the game. In fullscreen Esc only leaves fullscreen. WebKitGTK's driver
// touches as a mouse does (its pages see pointerType "mouse").
'use strict';
const lib = require('./lib.js');

const build = process.argv[2];
const card = (slot) => ({ x: 110 * slot + 109, y: 497 });

async function lines(page) {
  return page.evaluate(() => window.mofuricanTrace.map((l) => JSON.parse(l)));
}

// The next input after a question answered "no" is the first to reach the
// game: Right moves the cursor one card, and the game goes on.
async function nothingLost(page, what) {
  const before = await lines(page);
  await page.keyboard.press('ArrowRight');
  await lib.waitForTrace(page, before.length + 1);
  const after = await lines(page);
  const last = after[after.length - 1];
  lib.check(after.length === before.length + 1 && last.event === 'R' && !last.ended &&
    last.Cursor === Math.min(before[before.length - 1].Cursor + 1, 5), `${what}: then ${JSON.stringify(last)}`);
}

lib.run('web_pointer', async () => {
  const keys = 'R D R D R D R D R D 5L D R D';
  const want = lib.untimed(lib.runner(build, ['--random', '0.5', '--gap', '1', '--keys', keys]).trace);
  await lib.withBrowser(async (address, b) => {
    const page = await lib.startedPage(b, address, 'test-random=0.5', false, true);
    await lib.waitForTrace(page, 1);
    await page.evaluate(() => {
      window.pointers = [];
      document.getElementById('screen').addEventListener('pointerdown', (e) => window.pointers.push(e.pointerType));
    });
    const slots = [1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 0, 0];
    for (const slot of slots) {
      const at = card(slot);
      await lib.clickArea(page, at.x, at.y, slot % 2 === 0);
    }
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Enter');
    await lib.waitForTrace(page, want.length, 120000);
    lib.sameLines(want, lib.untimed(await page.evaluate(() => window.mofuricanTrace)), 'taps and clicks on the cards');
    const kinds = slots.map((slot) => (slot % 2 === 0 && lib.engine !== 'webkit' ? 'touch' : 'mouse')).join();
    const pointers = (await page.evaluate(() => window.pointers)).join();
    lib.check(pointers === kinds, `the page was touched by ${pointers}, not ${kinds}`);

    // A tap on the field, then Esc: each asks; "no" loses nothing.
    await lib.clickArea(page, 400, 300, true);
    const asked = await lib.answer(page, 'no');
    lib.check(asked === 'ゲームを終わりますか？', `the question in Japanese is "${asked}"`);
    await nothingLost(page, 'a tap on the field answered "no"');
    await page.keyboard.press('Escape');
    await lib.answer(page, 'no');
    await nothingLost(page, 'Esc answered "no"');

    // "Yes" ends the game with the rules' click.
    await lib.clickArea(page, 10, 200);
    await lib.answer(page, 'yes');
    await page.waitForFunction(() => MofPage.state === 'ended', { timeout: 10000 });
    const last = (await lines(page)).pop();
    lib.check(last.event === 'C' && last.ended, `"yes": the last trace line is ${JSON.stringify(last)}`);
    await lib.noErrors(page);
    await page.close();

    // Fullscreen: Esc leaves it and asks nothing; out of it, Esc asks in
    // English, and Esc in the question is "no".
    const en = await lib.startedPage(b, address, 'test-random=0.5&lang=en');
    await lib.waitForTrace(en, 1);
    await en.click('#fullscreen');
    await en.waitForFunction(() => document.fullscreenElement !== null, { timeout: 10000 });
    await en.keyboard.press('Escape');
    await en.waitForFunction(() => document.fullscreenElement === null, { timeout: 10000 });
    lib.check(!(await en.evaluate(() => MofConfirm.open)), 'Esc in fullscreen asked to end the game');
    await nothingLost(en, 'Esc in fullscreen');
    await en.keyboard.press('Escape');
    await en.waitForFunction(() => window.MofConfirm && MofConfirm.open, { timeout: 10000, polling: 50 });
    const question = await en.evaluate(() => document.getElementById('confirm-question').textContent);
    lib.check(question === 'End the game?', `the question in English is "${question}"`);
    await en.keyboard.press('Escape');
    await en.waitForFunction(() => !MofConfirm.open, { timeout: 10000, polling: 50 });
    await nothingLost(en, 'Esc in the question');
    await lib.noErrors(en);
  });
  console.log('web_pointer: taps and clicks on the cards play as the keys do; the question, "no", "yes", Esc in fullscreen');
});
