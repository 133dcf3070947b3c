// A page game with the clock's seed, played by keys at irregular moments
// (some in the middle of a job) for three days, then ended with Esc: the
// record the page stored plays in the runner to the very trace, times
// included, and sound requests; the end notice shows the score and the
// best and its share link holds the stored record.
'use strict';
const lib = require('./lib.js');
const records = require('./records.js');

const build = process.argv[2];

lib.run('web_record_replay', async () => {
  const keys = records.keysOfDays(build, 3);
  await lib.withBrowser(async (address, b) => {
    const page = await lib.startedPage(b, address, 'test-trace');
    await lib.waitForTrace(page, 1);
    await records.pressIrregularly(page, keys);
    const record = await records.settled(page, keys.length);
    lib.check(!/ 1 1\.0\.0 ja 0 /.test(record.split('\n')[0]), `not the clock's seed: ${record.split('\n')[0]}`);
    const played = await records.sameAsReplay(build, page, record);

    await lib.pressKeys(page, ['Escape']);
    await lib.answer(page, 'yes');
    await page.waitForFunction(() => MofPage.state === 'ended', { timeout: 30000, polling: 50 });
    const ended = await records.storedRecord(page);
    const score = JSON.parse(played.trace[played.trace.length - 1]).Score;
    lib.check(new RegExp(`\\nend click 4 ${score} [0-9a-f]{4}\\n$`).test(ended), `the record's end: ${ended.slice(-40)}`);
    await records.sameAsReplay(build, page, ended);
    const said = await page.evaluate(() => document.getElementById('notice-text').textContent);
    lib.check(said.includes(`スコア ${score}`) && said.includes(`自己ベスト ${score}`), `the end notice: ${said}`);

    await page.click('#share');
    await page.waitForFunction(() => !document.getElementById('share-link').hidden, { timeout: 10000, polling: 50 });
    const link = await page.evaluate(() => document.getElementById('share-link').value);
    lib.check(link.startsWith(address + '#game='), `the share link: ${link.slice(0, 60)}`);
    lib.check(records.recordOfLink(link) === ended, 'the share link does not hold the stored record');
    await lib.noErrors(page);
    console.log(`web_record_replay: ${keys.length} keys, ${played.trace.length} trace lines and ` +
      `${played.sounds.length} sound requests as the runner replays the page's record; its link ${link.length} bytes`);
  });
});
