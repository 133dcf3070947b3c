// The page's records in the browser's storage: with 100 games stored a new
// one takes the oldest one's place; storage that refuses to be written (a
// full quota) gets one line on the page in its language, and the game goes
// on unrecorded.
'use strict';
const lib = require('./lib.js');
const records = require('./records.js');

const build = process.argv[2];

lib.run('web_record_storage', async () => {
  await lib.withBrowser(async (address, b) => {
    const page = await lib.newPage(b);
    await page.goto(address + '?test-trace&lang=ja');
    await page.evaluate(() => {
      const list = [];
      for (let id = 1; id <= 100; ++id) {
        list.push({ id, day: 3, score: 0, end: 'over' });
        localStorage.setItem('mofurican.game.' + id, 'an old game');
      }
      localStorage.setItem('mofurican.games', JSON.stringify(list));
    });
    await page.close();
    const kept = await lib.startedPage(b, address, 'test-trace');
    await lib.waitForTrace(kept, 1);
    await lib.pressKeys(kept, ['ArrowRight']);
    const record = await records.settled(kept, 1);
    const [ids, oldest] = await kept.evaluate(() => [JSON.parse(localStorage.getItem('mofurican.games')).map((g) => g.id),
      localStorage.getItem('mofurican.game.1')]);
    lib.check(ids.length === 100 && ids[0] === 2 && oldest === null, `kept: ${ids.length} games from ${ids[0]}; the oldest ${oldest}`);
    await records.sameAsReplay(build, kept, record);
    await kept.close();

    const full = await lib.newPage(b);
    await full.evaluateOnNewDocument(() => {
      Storage.prototype.setItem = () => { throw new DOMException('full', 'QuotaExceededError'); };
    });
    await full.goto(address + '?test-trace&lang=en');
    await full.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
    await full.keyboard.press('Shift');
    await lib.waitForTrace(full, 1);
    const note = await full.evaluate(() => [document.getElementById('record-note').hidden,
      document.getElementById('record-note').textContent]);
    lib.check(!note[0] && note[1] === "This game is not recorded: the browser's storage cannot be written.", `the line: ${note}`);
    await lib.pressKeys(full, ['ArrowRight', 'ArrowDown']);
    await lib.waitForTrace(full, 3);
    await lib.noErrors(full);
    console.log('web_record_storage: the oldest of 100 games gives way to the new one; full storage said in one line, the game played on');
  });
});
