// The page's sound controls and its log of what was said. M and - / + (and
// the button and slider) set the gain the page's sounds go through (the
// music's and the effects'), never reach the game, and are kept after a
// reload; the log shows the message window's lines newest on top, as the
// runner's trace has them, in an ARIA live region.
'use strict';
const lib = require('./lib.js');

const build = process.argv[2];
const sound = () => ({ gain: MofPage.volume.gain.value, effectGain: MofPage.effectVolume.gain.value, muted: document.getElementById('mute').getAttribute('aria-pressed'),
  slider: document.getElementById('volume').value, trace: window.mofuricanTrace.length });
const near = (a, b) => Math.abs(a - b) < 1e-6;
// The music's and the effects' gains are one volume.
async function read(page) {
  const s = await page.evaluate(sound);
  lib.check(s.gain === s.effectGain, `the music's gain ${s.gain}, the effects' ${s.effectGain}`);
  return s;
}

lib.run('web_sound_log', async () => {
  await lib.withBrowser(async (address, b) => {
    let page = await lib.startedPage(b, address, 'test-random=0.5&lang=en');
    await lib.waitForTrace(page, 1);
    let s = await read(page);
    lib.check(near(s.gain, 1) && s.muted === 'false', `at first: gain ${s.gain}, muted ${s.muted}`);
    for (const key of ['-', '-', '-', '-', '+']) await page.keyboard.press(key);
    s = await read(page);
    lib.check(near(s.gain, 0.7) && s.slider === '7', `after - - - - +: gain ${s.gain}, slider ${s.slider}`);
    await page.keyboard.press('m');
    s = await read(page);
    lib.check(s.gain === 0 && s.muted === 'true', `after M: gain ${s.gain}, muted ${s.muted}`);
    lib.check(s.trace === 1, `the sound keys reached the game: ${s.trace} trace lines`);
    await page.reload();
    await page.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
    s = await read(page);
    lib.check(s.gain === 0 && s.muted === 'true' && s.slider === '7', `after a reload: gain ${s.gain}, muted ${s.muted}, slider ${s.slider}`);
    await page.click('#mute');
    s = await read(page);
    lib.check(near(s.gain, 0.7) && s.muted === 'false', `after the button: gain ${s.gain}, muted ${s.muted}`);
    await page.close();

    // The log against the runner's trace for the same keys.
    const keys = 'D D R D';
    const want = lib.runner(build, ['--random', '0.5', '--gap', '1', '--keys', keys, '--lang', 'en']);
    page = await lib.startedPage(b, address, 'test-random=0.5&lang=en');
    const steps = lib.parseKeys(keys);
    await lib.waitForTrace(page, 1);
    await lib.play(page, steps);
    await lib.waitForTrace(page, steps.length + 1);
    const log = await page.evaluate(() => ({ live: document.getElementById('log').getAttribute('aria-live'),
      lines: [...document.querySelectorAll('#log li')].map((li) => li.textContent) }));
    lib.check(log.live === 'polite', `the log's aria-live is ${log.live}`);
    const said = [];
    for (const line of want.trace) {
      const text = JSON.parse(line).msg.filter((l) => l.trim()).join(' ');
      if (said[said.length - 1] !== text) said.push(text);
    }
    lib.check(log.lines[0] === said[said.length - 1], `the newest line is "${log.lines[0]}", not "${said[said.length - 1]}"`);
    // Oldest first, the trace's lines come in the log in the same order (the
    // log keeps eight; these keys make five).
    let at = 0;
    for (const line of [...log.lines].reverse()) if (at < said.length && line === said[at]) ++at;
    lib.check(at === said.length, `the log ${JSON.stringify(log.lines)} lacks ${said[at]}`);
  });
  console.log('web_sound_log: M and - / + set the gain and are kept after a reload; the log shows the lines newest first, aria-live');
});
