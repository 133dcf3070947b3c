// The page hidden during a job (behind another tab, or its window
// minimised) and shown again goes on: the job ends, the next key is
// handled, and the canvas shows the runner's pixels for the same keys (but
// for the field, whose creatures and horoi went on moving meanwhile).
'use strict';
const lib = require('./lib.js');

const build = process.argv[2];
// The field window, tiles (8,1) to (22,8).
const FIELD = { x: 256, y: 32, w: 480, h: 256 };

lib.run('web_hidden', async () => {
  const keys = 'D R';
  const want = lib.runner(build, ['--random', '0.5', '--gap', '1', '--keys', keys]);
  await lib.withBrowser(async (address, b) => {
    const page = await lib.startedPage(b, address, 'test-random=0.5');
    await lib.waitForTrace(page, 1);
    // The job held in its first wait until the page is hidden.
    await page.evaluate(() => window.mofuricanGate(true));
    await page.keyboard.press('ArrowDown');
    await lib.waitForHeld(page);
    const show = await lib.hide(b, page);
    await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 10000 })
      .catch(() => { throw new Error('the page is not hidden'); });
    await page.evaluate(() => window.mofuricanGate(false));
    await lib.sleep(3000);
    await show();
    await page.waitForFunction(() => document.visibilityState === 'visible', { timeout: 10000 });
    const shown = lib.idlePixels(page, 3);
    await page.keyboard.press('ArrowRight');
    await lib.waitForTrace(page, 3, 60000);
    lib.samePixels(want.pixels, await shown, 'after the page was shown again', FIELD);
    lib.sameLines(lib.untimed(want.trace), lib.untimed(await page.evaluate(() => window.mofuricanTrace)), 'the trace');
  });
  console.log('web_hidden: hidden for 3 s during a job, shown again, the game went on with the runner\'s pixels');
});
