// The won fixture's whole game by key presses in the page: the runner's
// trace line for line and the same sound requests in the same order.
'use strict';
const fs = require('fs');
const path = require('path');
const lib = require('./lib.js');

const build = process.argv[2];

lib.run('web_whole_game', async () => {
  const keys = fs.readFileSync(path.join(lib.repo, 'tests/e2e/fixtures/winning_game.keys'), 'utf8');
  const want = lib.runner(build, ['--random', '0.7', '--gap', '1', '--keys', keys]);
  await lib.withBrowser(async (address, b) => {
    const page = await lib.startedPage(b, address, 'test-random=0.7');
    await lib.waitForTrace(page, 1);
    const started = Date.now();
    await lib.play(page, lib.parseKeys(keys));
    await lib.waitForTrace(page, want.trace.length, 560000);
    await lib.sleep(500);
    const got = await page.evaluate(() => [window.mofuricanTrace, window.mofuricanSoundLog]);
    lib.sameLines(lib.untimed(want.trace), lib.untimed(got[0]), 'the trace');
    lib.sameLines(lib.requests(want.sounds), lib.requests(got[1]), 'the sound requests');
    lib.check(page.problems.length === 0, `errors on the page: ${page.problems.join('; ')}`);
    console.log(`web_whole_game: ${want.trace.length} trace lines and ${lib.requests(want.sounds).length} sound requests ` +
      `equal to the runner's, in ${Math.round((Date.now() - started) / 1000)} s`);
  });
});
