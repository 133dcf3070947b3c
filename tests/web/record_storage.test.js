// The page's records in the browser's storage: games stored as the page
// kept them before still continue, and are kept anew; with 100 games
// stored a new one takes the oldest one's place; storage that refuses to be
// written (a full quota) gets one line on the page in its language, and the
// game goes on unrecorded.
'use strict';
const fs = require('fs');
const path = require('path');
const lib = require('./lib.js');
const records = require('./records.js');

const build = process.argv[2];

lib.run('web_record_storage', async () => {
  const fixture = fs.readFileSync(path.join(__dirname, 'fixtures/desktop-game.rec'), 'utf8');
  const unfinished = records.forVersion(fixture, records.gameVersion(build));
  await lib.withBrowser(async (address, b) => {
    // 100 games as the page kept them before: an index of their days,
    // scores and ends, each whole text under its id; the newest unfinished.
    const page = await lib.newPage(b);
    await page.goto(address + '?test-trace&lang=ja');
    await page.evaluate((text) => {
      const list = [];
      for (let id = 1; id <= 100; ++id) {
        list.push({ id, day: 3, score: 0, end: id === 100 ? 'esc' : 'over' });
        localStorage.setItem('mofurican.game.' + id, id === 100 ? text : 'an old game');
      }
      localStorage.setItem('mofurican.games', JSON.stringify(list));
    }, unfinished);
    await page.close();

    // The old unfinished game continued and played on, its replay the page's.
    const resumed = await lib.newPage(b);
    await resumed.goto(address + '?test-trace&lang=ja');
    await resumed.waitForFunction(() => window.MofPage && MofPage.state === 'ready' &&
      document.getElementById('continue').textContent === 'つづきから（3日目）', { timeout: 20000 });
    await resumed.click('#continue');
    await resumed.waitForFunction(() => MofRecord.currentText() !== null, { timeout: 20000 });
    const inputs = records.inputsOf(await records.storedRecord(resumed));
    await records.settled(resumed, inputs);
    await lib.pressKeys(resumed, ['ArrowRight']);
    const continued = await records.settled(resumed, inputs + 1);
    await records.sameAsReplay(build, resumed, continued);
    const [index, old] = await resumed.evaluate(() => [JSON.parse(localStorage.getItem('mofurican.games')),
      localStorage.getItem('mofurican.game.100')]);
    lib.check(index.length === 100 && index.every(Number.isInteger) && old === null,
      `after continuing, the index ${JSON.stringify(index.slice(-3))} of ${index.length}; the old text ${old}`);
    await resumed.close();

    const kept = await lib.startedPage(b, address, 'test-trace');
    await lib.waitForTrace(kept, 1);
    await lib.pressKeys(kept, ['ArrowRight']);
    const record = await records.settled(kept, 1);
    const [ids, oldest, days] = await kept.evaluate(() => [MofRecord.games().map((g) => g.id),
      Object.keys(localStorage).filter((k) => /^mofurican\.game\.1(\.|$)/.test(k)), MofRecord.games().map((g) => g.day)]);
    lib.check(ids.length === 100 && ids[0] === 2 && oldest.length === 0, `kept: ${ids.length} games from ${ids[0]}; the oldest's ${oldest}`);
    lib.check(days[0] === 3 && days[99] === 1, `the days kept: ${days[0]} of the oldest, ${days[99]} of the new game`);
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
