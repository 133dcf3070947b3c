// A page game with the clock's seed, its tab closed in the middle of a job
// and the page opened again: the start screen offers to continue it, and
// continuing shows the very screen the runner's replay of the stored
// record ends on; the game then goes on in the same record, which the
// runner replays to the page's whole trace.
'use strict';
const lib = require('./lib.js');
const records = require('./records.js');

const build = process.argv[2];

lib.run('web_record_continue', async () => {
  const keys = records.keysOfDays(build, 2);
  // Cut at the eighth job of the game, on day 2.
  const eighth = keys.findIndex((k, i) => k === 'ArrowDown' && keys.slice(0, i + 1).filter((x) => x === k).length === 8);
  const first = keys.slice(0, eighth + 1), rest = keys.slice(eighth + 1);
  await lib.withBrowser(async (address, b) => {
    const page = await lib.startedPage(b, address, 'test-trace');
    await lib.waitForTrace(page, 1);
    await records.pressIrregularly(page, first.slice(0, -1));
    await records.settled(page, first.length - 1);
    await lib.pressKeys(page, ['ArrowDown']);
    // Closed once the job's input is stored and the job is under way.
    await page.waitForFunction((n) => {
      const text = MofRecord.newestText();
      return text.split('\n').filter((l) => /^[LRUDEXC]\d/.test(l)).length === n &&
        window.mofuricanTrace.length === n && window.mofuricanSoundLog.length > 0;
    }, { timeout: 60000, polling: 20 }, first.length);
    await page.close();

    const again = await lib.newPage(b);
    await again.goto(address + '?test-trace&lang=ja');
    await again.waitForFunction(() => window.MofPage && MofPage.state === 'ready' &&
      !document.getElementById('continue').hidden, { timeout: 20000 });
    // The record as the page closed left it: a wait that came late on a busy
    // machine after the check above is in it too.
    const cut = await records.storedRecord(again);
    lib.check(records.inputsOf(cut) === first.length, `the record kept ${records.inputsOf(cut)} inputs, not ${first.length}`);
    const want = records.replayed(build, cut);
    const offer = await again.evaluate(() => document.getElementById('continue').textContent);
    const day = JSON.parse(want.trace[want.trace.length - 1]).Day;
    lib.check(offer === `つづきから（${day}日目）`, `the start screen offers "${offer}"`);
    const shown = lib.idlePixels(again, want.trace.length);
    await again.click('#continue');
    lib.samePixels(want.pixels, await shown, 'the screen after continuing');
    await records.sameAsReplay(build, again, cut);

    await records.pressIrregularly(again, rest);
    const whole = await records.settled(again, keys.length);
    lib.check(whole.startsWith(cut), 'the continued game is not written on in its record');
    const games = await again.evaluate(() => MofRecord.games().length);
    lib.check(games === 1, `${games} records stored, not the one continued`);
    const replay = await records.sameAsReplay(build, again, whole);
    await lib.noErrors(again);
    console.log(`web_record_continue: closed in a job after ${first.length} keys on day ${day}; the screen ` +
      `continued is the runner's, and ${replay.trace.length} trace lines of the game gone on are its replay's`);
  });
});
