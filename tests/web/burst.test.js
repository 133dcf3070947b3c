// 2,000 keys pressed in one burst while a job runs are each handled once
// and in order: the page's trace equals the runner's for the same keys.
// The job is held in its first wait until every key is in, so the burst
// is a burst during a job however fast the browser presses keys.
'use strict';
const lib = require('./lib.js');

const build = process.argv[2];

lib.run('web_burst', async () => {
  // Cursor moves, Up and space, with a card played every 400 keys.
  const letters = 'LRRULXRL';
  let keys = 'D ';
  for (let i = 1; i < 2000; ++i) keys += i % 400 === 0 ? 'D ' : letters[(i * 7) % letters.length] + ' ';
  const want = lib.untimed(lib.runner(build, ['--random', '0.5', '--gap', '1', '--keys', keys]).trace);
  lib.check(want.length === 2001, `the runner wrote ${want.length} lines`);

  await lib.withBrowser(async (address, b) => {
    const page = await lib.startedPage(b, address, 'test-random=0.5');
    await lib.waitForTrace(page, 1);
    const steps = lib.parseKeys(keys);
    await page.evaluate(() => window.mofuricanGate(true));
    await lib.play(page, steps.slice(0, 1));
    // The first card taken and its job waiting.
    await lib.waitForHeld(page);
    await lib.play(page, steps.slice(1));
    const held = await page.evaluate(() => [window.mofuricanTrace.length, MofPage.queue.length]);
    lib.check(held[0] === 1 && held[1] === steps.length - 1, `while the job was held: ${held[0]} trace lines, ${held[1]} keys queued`);
    await page.evaluate(() => window.mofuricanGate(false));
    await lib.waitForTrace(page, 2001, 300000);
    await lib.sleep(500);
    lib.sameLines(want, lib.untimed(await page.evaluate(() => window.mofuricanTrace)), 'the burst');
    console.log(`web_burst: ${steps.length - 1} keys pressed during a job, each handled once and in order`);
  });
});
