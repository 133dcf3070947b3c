// 2,000 keys pressed in one burst while jobs run are each handled once and
// in order: the page's trace equals the runner's for the same keys.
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
    const started = Date.now();
    await lib.play(page, lib.parseKeys(keys));
    const pressed = Date.now() - started;
    const during = await page.evaluate(() => window.mofuricanTrace.length);
    lib.check(during < 2001, 'the game had handled every key before the burst was over: not a burst during jobs');
    await lib.waitForTrace(page, 2001, 120000);
    await lib.sleep(500);
    lib.sameLines(want, lib.untimed(await page.evaluate(() => window.mofuricanTrace)), 'the burst');
    console.log(`web_burst: 2000 keys pressed in ${pressed} ms (${during - 1} handled meanwhile), each handled once and in order`);
  });
});
