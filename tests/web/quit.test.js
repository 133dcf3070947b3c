// The program ends on Esc in the office and on a click during the intro,
// each once the player has said "yes" to the page's question, and on a key
// after game over; the page then says so, and "play again" starts a new
// game. Resized after the end, the last picture is drawn again sharp.
'use strict';
const lib = require('./lib.js');

const build = process.argv[2];

async function lastLine(page) {
  return JSON.parse(await page.evaluate(() => window.mofuricanTrace[window.mofuricanTrace.length - 1]));
}

async function waitForEnd(page, what, timeout = 10000) {
  try {
    await page.waitForFunction(() => MofPage.state === 'ended', { timeout, polling: 50 });
  } catch (e) {
    throw new Error(`${what}: the page did not say the game has ended`);
  }
  const said = await page.evaluate(() => [!document.getElementById('notice').hidden,
    !document.getElementById('again').hidden, document.getElementById('notice-text').textContent]);
  lib.check(said[0] && said[1], `${what}: no end notice with "play again" (${said[2]})`);
}

// The window made larger after the end and then as it was: the last
// picture drawn again at each new size, at last a whole multiple, pixel for
// pixel the game's own.
async function sharpAfterTheEnd(page) {
  await page.setViewport({ width: 1366, height: 768 });
  await page.waitForFunction(() => MofPage.display.w !== 768 && MofPage.shownAt === MofPage.display.generation,
    { timeout: 10000, polling: 50 });
  await page.setViewport({ width: 1024, height: 768 });
  // The window may reach its size in more than one step (WebKit's, on a
  // busy machine): the picture must come sharp once it is there.
  let differ = null;
  for (const until = Date.now() + 10000; differ !== 0 && Date.now() < until; await lib.sleep(50)) {
    differ = await page.evaluate(() => {
      if (MofPage.display.w !== 768 || MofPage.shownAt !== MofPage.display.generation) return null;
      const c = document.getElementById('screen');
      const shown = c.getContext('2d').getImageData(0, 0, c.width, c.height).data;
      return window.mofuricanGamePixels().filter((p, i) => ((shown[4 * i] << 16) | (shown[4 * i + 1] << 8) | shown[4 * i + 2]) !== p).length;
    });
  }
  lib.check(differ !== null, 'after the end, resized: the picture never came at 768x576');
  lib.check(differ === 0, `after the end, resized: ${differ} pixels are not the game's`);
}

lib.run('web_quit', async () => {
  await lib.withBrowser(async (address, b) => {
    // Esc in the office, then a new game.
    let page = await lib.startedPage(b, address, 'test-random=0.5');
    await lib.waitForTrace(page, 1);
    await page.keyboard.press('Escape');
    await lib.answer(page, 'yes');
    await waitForEnd(page, 'Esc');
    let last = await lastLine(page);
    lib.check(last.event === 'C' && last.ended, `Esc: the last trace line is ${JSON.stringify(last)}`);
    await sharpAfterTheEnd(page);
    await page.click('#again');
    await lib.waitForTrace(page, 1);
    lib.check(await page.evaluate(() => MofPage.state === 'running' && JSON.parse(window.mofuricanTrace[0]).event === 'start'),
      '"play again" did not start a new game');
    await page.keyboard.press('ArrowRight');
    await lib.waitForTrace(page, 2);
    last = await lastLine(page);
    lib.check(last.Cursor === 1 && !last.ended, `the new game does not play: ${JSON.stringify(last)}`);
    await page.close();

    // A click during the intro, held in its first wait meanwhile.
    page = await lib.startedPage(b, address, 'test-random=0.5', true);
    await lib.waitForHeld(page);
    await lib.clickArea(page, 400, 300);
    await page.waitForFunction(() => MofPage.queue.length === 1);
    await page.evaluate(() => window.mofuricanGate(false));
    await lib.answer(page, 'yes');
    await waitForEnd(page, 'a click in the intro');
    last = await lastLine(page);
    lib.check(last.event === 'C' && last.ended, `click: the last trace line is ${JSON.stringify(last)}`);
    const lines = await page.evaluate(() => window.mofuricanTrace.length);
    lib.check(lines === 1, `click: ${lines} trace lines, so not in the intro`);
    await page.close();

    // Game over: the cards from left to right with 0.8 go bankrupt on day
    // 10, as in the runner (the jobs on virtual time); then any key ends the
    // program.
    const keys = '5L D R D R D R D R D R D 5R D L D '.repeat(12);
    const want = lib.untimed(lib.runner(build, ['--random', '0.8', '--gap', '1', '--keys', keys]).trace);
    const over = want.findIndex((l) => JSON.parse(l).Mode === 1);
    lib.check(over > 0, 'the runner does not go bankrupt with these keys any more');
    const steps = lib.parseKeys(keys).slice(0, over);
    page = await lib.startedPage(b, address, 'test-random=0.8&test-virtual-time');
    await lib.waitForTrace(page, 1);
    await lib.play(page, steps);
    await lib.waitForTrace(page, over + 1, 180000);
    lib.sameLines(want.slice(0, over + 1), lib.untimed(await page.evaluate(() => window.mofuricanTrace)), 'up to game over');
    await page.keyboard.press('KeyQ');
    await waitForEnd(page, 'the key after game over');
    last = await lastLine(page);
    lib.check(last.event === 'X' && last.ended && last.Mode === 1, `game over: the last trace line is ${JSON.stringify(last)}`);
    await lib.noErrors(page);
  });
  console.log('web_quit: Esc and a click, each with "yes", and the key after game over end the program; "play again" starts a new game');
});
