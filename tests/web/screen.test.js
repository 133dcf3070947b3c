// The canvas shows the runner's pixels: the office screen as it is
// complete, and again after three cards, with the same pinned constant, on
// the runner's clock even on a machine too slow for the horoi's steps; a
// seeded game deals its first day as the runner's does.
'use strict';
const lib = require('./lib.js');

const build = process.argv[2];
const random = '0.5';

// A slow machine: the page stalls 250 ms at every trace line, longer than
// a step of the horoi, and the screen must still be the runner's.
async function slowMachine(page) {
  await page.evaluate(() => {
    const trace = MofPage.trace;
    MofPage.trace = (line) => {
      trace.call(MofPage, line);
      for (const until = performance.now() + 250; performance.now() < until;);
    };
    window.mofuricanGate(false);
  });
}

lib.run('web_screen', async () => {
  await lib.withBrowser(async (address, b) => {
    for (const [keys, what] of [['', 'the office screen'], ['3D', 'the office after three cards']]) {
      const want = lib.runner(build, ['--random', random, '--gap', '1', '--keys', keys]);
      const page = await lib.startedPage(b, address, 'test-random=' + random + '&test-runner-clock', true);
      const steps = lib.parseKeys(keys);
      const shown = lib.idlePixels(page, steps.length + 1);
      await slowMachine(page);
      await lib.waitForTrace(page, 1);
      await lib.play(page, steps);
      lib.samePixels(want.pixels, await shown, what);
      lib.sameLines(lib.untimed(want.trace), lib.untimed(await page.evaluate(() => window.mofuricanTrace)), what);
      await lib.noErrors(page);
      await page.close();
    }
  });
  // A seeded game: the office screen comes with the runner's deal and words.
  await lib.withBrowser(async (address, b) => {
    const want = lib.runner(build, ['--seed', '5', '--keys', '']);
    const page = await lib.startedPage(b, address, 'test-seed=5');
    await lib.waitForTrace(page, 1);
    lib.sameLines(lib.untimed(want.trace), lib.untimed(await page.evaluate(() => window.mofuricanTrace)), 'seed 5');
  });
  console.log('web_screen: the office screen and the office after three cards equal the runner\'s shots; seed 5 deals as in the runner');
});
