// Records opened in the page: a game recorded by the desktop's window, by
// a share link, plays to the runner's trace of it, times included, and
// adds no record of its own; a damaged link, an edited record by link and
// a record file of another version are each named in one sentence in the
// page's language over the start screen, and a key then starts a new game.
'use strict';
const fs = require('fs');
const path = require('path');
const lib = require('./lib.js');
const records = require('./records.js');

const build = process.argv[2];

// A page with the query and the fragment, at its start screen.
async function opened(b, address, query, fragment = '') {
  const page = await lib.newPage(b);
  await page.goto(`${address}?${query}${fragment}`);
  await page.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
  return page;
}

const said = (page) => page.evaluate(() => document.getElementById('notice-text').textContent);

// Waits for the start screen to say `words`, then starts with a key: a new
// game must follow.
async function refusedThenNew(page, words) {
  await page.waitForFunction((w) => MofPage.state === 'ready' &&
    document.getElementById('notice-text').textContent.startsWith(w), { timeout: 30000, polling: 50 }, words);
  await page.keyboard.press('Shift');
  await page.waitForFunction(() => MofPage.state === 'running' && window.mofuricanTrace.length > 0,
    { timeout: 30000, polling: 50 });
}

lib.run('web_record_link', async () => {
  const fixture = fs.readFileSync(path.join(__dirname, 'fixtures/desktop-game.rec'), 'utf8');
  const record = records.forVersion(fixture, records.gameVersion(build));
  const want = records.replayed(build, record);
  await lib.withBrowser(async (address, b) => {
    const page = await opened(b, address, 'test-trace&lang=ja', records.linkOf(record));
    await page.waitForFunction(() => document.getElementById('notice-text').textContent.includes('共有された対局'),
      { timeout: 20000, polling: 50 });
    await page.keyboard.press('Shift');
    await page.waitForFunction(() => MofPage.state === 'ended', { timeout: 300000, polling: 100 });
    const trace = await page.evaluate(() => window.mofuricanTrace.slice());
    lib.sameLines(want.trace, trace, "the desktop record's trace");
    const stored = await page.evaluate(() => localStorage.getItem('mofurican.games'));
    lib.check(stored === null, `watching stored a record: ${stored}`);
    lib.check(!(await page.evaluate(() => location.hash)), 'the link stays after it was watched');
    await lib.noErrors(page);
    await page.close();

    const damaged = await opened(b, address, 'test-trace&lang=ja', '#game=not-a-game');
    await refusedThenNew(damaged, 'リンクの対局のデータが読めません');
    await damaged.close();

    const lines = record.split('\n');
    lines[3] = lines[3].replace(/^([A-Z])(\d)/, (m, letter, digit) => letter + ((Number(digit) + 1) % 10));
    const edited = await opened(b, address, 'test-trace&lang=en', records.linkOf(lines.join('\n')));
    await edited.waitForFunction(() => document.getElementById('notice-text').textContent.includes('shared game'),
      { timeout: 20000, polling: 50 });
    await edited.keyboard.press('Shift');
    await refusedThenNew(edited, "This game's record cannot be played: line 4: the line's check is wrong");
    await edited.close();

    const other = await opened(b, address, 'test-trace&lang=ja');
    await other.evaluate((text) => {
      const files = new DataTransfer();
      files.items.add(new File([text], 'game.rec'));
      const input = document.getElementById('record-file');
      input.files = files.files;
      input.dispatchEvent(new Event('change'));
    }, records.forVersion(fixture, '0.0.1'));
    await refusedThenNew(other, 'この対局の記録はゲームの別の版で作られたもので');
    await lib.noErrors(other);
    console.log(`web_record_link: the desktop's record by link, ${want.trace.length} trace lines as the runner's; ` +
      'a damaged link, an edited line and another version each said, then a new game');
  });
});
