// A whole page game with the clock's seed, its own waits on virtual time,
// each day's cards played from left to right until the rules end it (a
// game over, or the ending's last line): its stored record, ended by the
// rules, plays in the runner to the page's whole trace and sound requests;
// its share link fits in 16 KB; the page, opened again, has nothing to
// continue.
'use strict';
const lib = require('./lib.js');
const records = require('./records.js');

const build = process.argv[2];
const DAY = ['ArrowDown', 'ArrowRight', 'ArrowDown', 'ArrowRight', 'ArrowDown', 'ArrowRight', 'ArrowDown',
  'ArrowRight', 'ArrowDown', 'ArrowRight', 'ArrowDown', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft', 'ArrowLeft',
  'ArrowLeft'];

lib.run('web_record_whole_game', async () => {
  await lib.withBrowser(async (address, b) => {
    const page = await lib.startedPage(b, address, 'test-trace&test-virtual-time');
    await lib.waitForTrace(page, 1);
    const started = Date.now();
    while (await page.evaluate(() => MofPage.state) === 'running') {
      await lib.pressKeys(page, DAY);
      await page.waitForFunction(() => MofPage.queue.length === 0 || MofPage.state !== 'running',
        { timeout: 120000, polling: 50 });
    }
    const seconds = Math.round((Date.now() - started) / 1000);
    const record = await records.storedRecord(page);
    const end = /\nend (over|ending) (\d+) (\d+) [0-9a-f]{4}\n$/.exec(record);
    lib.check(end, `the record's end: ${record.slice(-40)}`);
    const played = await records.sameAsReplay(build, page, record);

    await page.click('#share');
    await page.waitForFunction(() => !document.getElementById('share-link').hidden, { timeout: 10000, polling: 50 });
    const link = await page.evaluate(() => document.getElementById('share-link').value);
    lib.check(records.recordOfLink(link) === record, 'the share link does not hold the stored record');
    lib.check(link.length <= 16384, `the share link of a whole game is ${link.length} bytes, more than 16 KB`);
    await lib.noErrors(page);
    await page.close();

    const again = await lib.newPage(b);
    await again.goto(address + '?lang=ja');
    await again.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
    const offered = await again.evaluate(() => !document.getElementById('continue').hidden);
    lib.check(!offered, 'a game ended by the rules is offered to continue');
    console.log(`web_record_whole_game: ${end[1]} on day ${end[2]}, score ${end[3]}, in ${seconds} s: ` +
      `${played.trace.length} trace lines and ${played.sounds.length} sound requests as the runner replays ` +
      `the record of ${record.length} bytes; its share link ${link.length} bytes`);
  });
});
