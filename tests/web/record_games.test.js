// Nineteen more page games with the clock's seed (record_replay plays the
// twentieth, longer): each a few keys of the first day at irregular moments,
// left unfinished as a closed tab leaves it; the record the page stored
// plays in the runner to the very trace, times included, and sound requests.
'use strict';
const lib = require('./lib.js');
const records = require('./records.js');

const build = process.argv[2];
const games = 19;

lib.run('web_record_games', async () => {
  const keys = records.keysOfDays(build, 1);
  const seeds = new Set();
  let lines = 0;
  await lib.withBrowser(async (address, b) => {
    for (let game = 0; game < games; ++game) {
      const page = await lib.startedPage(b, address, 'test-trace');
      await lib.waitForTrace(page, 1);
      const pressed = keys.slice(0, 4 + (game % 6));
      await records.pressIrregularly(page, pressed);
      const record = await records.settled(page, pressed.length);
      const header = record.split('\n')[0];
      lib.check(!/ 1 1\.0\.0 ja 0 /.test(header), `game ${game + 1}: not the clock's seed: ${header}`);
      seeds.add(header.split(' ')[4]);
      lines += (await records.sameAsReplay(build, page, record)).trace.length;
      await lib.noErrors(page);
      await page.close();
    }
  });
  console.log(`web_record_games: ${games} games (${seeds.size} seeds), ${lines} trace lines, each as the runner replays its record`);
});
