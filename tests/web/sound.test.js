// The sound device's state is read, not assumed: once a game has started,
// either the device runs and the page says nothing about it, or one line
// says "no sound: …" and the game goes on. Firefox with no sound server to
// reach keeps its device suspended, so there the line must come.
'use strict';
const lib = require('./lib.js');

lib.run('web_sound', async () => {
  const noServer = lib.engine === 'firefox';
  const env = noServer ? { ...process.env, PULSE_SERVER: 'unix:/nonexistent/mofurican-no-sound' } : process.env;
  const site = await lib.serve();
  const b = await lib.browser(env);
  try {
    const page = await lib.startedPage(b, site.address, 'test-random=0.5');
    await lib.waitForTrace(page, 1);
    const [state, note] = await (await page.waitForFunction(() => {
      const note = document.getElementById('sound-note');
      if (MofPage.audio && MofPage.audio.state === 'running' && note.hidden) return [MofPage.audio.state, null];
      return !note.hidden && [MofPage.audio ? MofPage.audio.state : 'none', note.textContent];
    }, { polling: 100, timeout: 30000 })).jsonValue();
    if (note !== null) {
      lib.check(/^(no sound: |音が出ません：)./.test(note) && state !== 'running', `the line "${note}" with the device ${state}`);
    }
    lib.check(!noServer || note !== null, 'with no sound server, the page says nothing of the sound');
    await lib.pressKeys(page, ['ArrowRight']);
    await lib.waitForTrace(page, 2);
    await lib.noErrors(page);
    console.log(`web_sound: the device ${state}${note === null ? '' : `, the page says "${note}"`}; the game goes on`);
  } finally {
    await b.close();
    site.stop();
  }
});
