// The sound devices run only while something can be heard: the effects'
// only while an effect sounds, the music's while the music plays; the
// sound off, the volume at 0 and the page hidden suspend both, and the music keeps
// its place in the piece meanwhile, as if it had played on (its status
// stays "playing"); back on, shown again or louder, the device runs and the
// music sounds from where it is by then. An engine whose device never runs
// here (Firefox without a sound server) checks only that nothing breaks.
'use strict';
const lib = require('./lib.js');

const state = (page) => page.evaluate(() => ({
  device: MofPage.audio ? MofPage.audio.state : 'none', effects: MofPage.effectAudio ? MofPage.effectAudio.state : 'none',
  voice: MofPage.voice !== null,
  held: MofPage.deviceHeld, sounding: MofPage.music(5), at: MofPage.musicAt(), source: MofPage.musicSource !== null,
}));

// Waits until the device is suspended by the page with the music still
// playing on its clock, then until the music has moved on by a second.
async function heldOn(page, what) {
  await page.waitForFunction(() => MofPage.deviceHeld && MofPage.audio.state === 'suspended' && MofPage.effectAudio.state === 'suspended',
    { timeout: 10000, polling: 50 })
    .catch(async () => { throw new Error(`${what}: the device is not suspended: ${JSON.stringify(await state(page))}`); });
  const at = (await state(page)).at;
  await page.waitForFunction((a) => MofPage.musicAt() > a + 1, { timeout: 10000, polling: 100 }, at);
  const now = await state(page);
  lib.check(now.sounding && !now.source, `${what}: the music's status or source: ${JSON.stringify(now)}`);
  return now.at;
}

async function running(page, what, after) {
  await page.waitForFunction(() => !MofPage.deviceHeld && MofPage.audio.state === 'running' && MofPage.musicSource !== null,
    { timeout: 10000, polling: 50 })
    .catch(async () => { throw new Error(`${what}: the device does not run again: ${JSON.stringify(await state(page))}`); });
  const now = await state(page);
  lib.check(now.sounding && now.at > after, `${what}: the music is at ${now.at} s, not on from ${after} s`);
  // Where the music plays through a media element, it is heard from there.
  const heard = await page.evaluate(() => {
    const e = MofPage.audio.element;
    return e && { at: e.currentTime, clock: MofPage.musicAt(), paused: e.paused, volume: e.volume, level: MofPage.volume.gain.value };
  });
  lib.check(!heard || (!heard.paused && heard.volume === heard.level && Math.abs(heard.at - heard.clock) < 1),
    `${what}: the music's element: ${JSON.stringify(heard)}`);
}

// Nothing but the music sounds: the effects' device, where it is one of
// its own, is suspended.
async function onlyMusic(page, what) {
  await page.waitForFunction(() => MofPage.voice === null &&
    (MofPage.effectAudio === MofPage.audio || MofPage.effectAudio.state === 'suspended') &&
    MofPage.audio.state === 'running' && MofPage.musicSource !== null, { timeout: 10000, polling: 50 })
    .catch(async () => { throw new Error(`${what}: not the music alone: ${JSON.stringify(await state(page))}`); });
}

// An effect on the idle screen runs the effects' device, without a gesture,
// until it has sounded; the music's goes on the while.
async function effectAlone(page) {
  await onlyMusic(page, 'before an effect');
  await page.evaluate(() => { window.musicBefore = MofPage.musicSource; MofPage.effect(1); });
  await page.waitForFunction(() => MofPage.effectAudio.state === 'running' && MofPage.voice !== null, { timeout: 10000, polling: 20 })
    .catch(async () => { throw new Error(`the effects' device does not run for an effect: ${JSON.stringify(await state(page))}`); });
  await onlyMusic(page, 'after an effect');
  lib.check(await page.evaluate(() => window.musicBefore === MofPage.musicSource), 'the music started again for an effect');
}

// The end of the piece: the game reads its status "stopped" and starts it
// again from the beginning, where the device runs it.
async function pieceEnds(page) {
  await page.evaluate(() => {
    window.musicAsked = [];
    const music = MofPage.music;
    window.musicPlain = music;
    MofPage.music = (what) => {
      const result = music.call(MofPage, what);
      window.musicAsked.push(`${what}:${result}`);
      return result;
    };
    music.call(MofPage, 2);
    MofPage.musicOffset = MofPage.musicBuffer.duration - 2;
    music.call(MofPage, 3);
  });
  await page.waitForFunction(() => window.musicAsked.join().includes('5:false,4:true,1:true'), { timeout: 15000, polling: 50 })
    .catch(async () => { throw new Error(`the game does not start the piece again: ${await page.evaluate(() => window.musicAsked.join())}`); });
  await page.evaluate(() => { MofPage.music = window.musicPlain; });
  await running(page, 'the piece again', 0);
  const again = await state(page);
  lib.check(again.at < 5, `the piece again from ${again.at} s, not from its beginning`);
}

lib.run('web_device', async () => {
  await lib.withBrowser(async (address, b) => {
    const page = await lib.startedPage(b, address, 'test-random=0.5');
    await lib.waitForTrace(page, 1);
    await page.waitForFunction(() => MofPage.music(5), { timeout: 20000, polling: 50 });
    const runs = await page.waitForFunction(() => MofPage.audio.state === 'running', { timeout: 10000, polling: 50 })
      .then(() => true, () => false);
    // Only Firefox has no device here; elsewhere a device that never runs
    // is the music lost (a piece its element could not read).
    lib.check(runs || lib.engine === 'firefox', `the music's device does not run in ${lib.engine}: ${JSON.stringify(await state(page))}`);
    const cases = [
      ['the sound off', () => page.keyboard.press('m'), () => page.keyboard.press('m')],
      ['volume 0', () => page.evaluate(() => { const v = document.getElementById('volume'); v.value = '0'; v.dispatchEvent(new Event('input')); }),
        () => page.evaluate(() => { const v = document.getElementById('volume'); v.value = '10'; v.dispatchEvent(new Event('input')); })],
      ['hidden', async () => {
        page.show = await lib.hide(b, page);
        await page.waitForFunction(() => document.visibilityState === 'hidden', { timeout: 10000 });
      }, () => page.show()],
    ];
    if (runs) {
      await effectAlone(page);
      await pieceEnds(page);
    }
    for (const [what, off, on] of runs ? cases : []) {
      await off();
      const at = await heldOn(page, what);
      await on();
      await running(page, what, at);
    }
    await page.keyboard.press('ArrowRight');
    await lib.waitForTrace(page, 2);
    await lib.noErrors(page);
    const music = await page.evaluate(() => (MofPage.audio.element ? 'the music\'s element' : 'the music\'s device'));
    console.log(runs ? `web_device: the effects' device runs for an effect alone; it and ${music} suspended with the sound off, at volume 0 and hidden, the music on its clock; running again after each; the piece started again after its end`
      : `web_device: the device does not run in ${lib.engine} here; the game goes on`);
  });
});
