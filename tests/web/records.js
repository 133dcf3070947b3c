// Shared by the record checks: the page's stored records, the runner on a
// record, keys at irregular moments, and the share link's encoding.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const zlib = require('zlib');
const lib = require('./lib.js');

// The text of the newest game the page has stored (null: none).
function storedRecord(page) {
  return page.evaluate(() => MofRecord.newestText());
}

// The input lines of a record (the letters of the runner's key scripts).
function inputsOf(record) {
  return record.split('\n').filter((l) => /^[LRUDEXC]\d/.test(l)).length;
}

// Waits until the page's newest record holds `inputs` inputs and the game
// has handled them all (one trace line each after "start"); resolves with
// the record.
async function settled(page, inputs) {
  await page.waitForFunction((n) => {
    const text = MofRecord.newestText() || '';
    const got = text.split('\n').filter((l) => /^[LRUDEXC]\d/.test(l)).length;
    return got === n && window.mofuricanTrace.length === n + 1 && MofPage.queue.length === 0;
  }, { timeout: 600000, polling: 100 }, inputs);
  return storedRecord(page);
}

// The runner's trace, sound log and shot of a record.
function replayed(build, record) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mof-rec-'));
  try {
    const file = path.join(dir, 'game.rec');
    fs.writeFileSync(file, record);
    return lib.runner(build, ['--replay', file]);
  } finally {
    fs.rmSync(dir, { recursive: true, force: true });
  }
}

// Sound-log lines with the music's folder left out (the page's is "./").
function sounds(lines) {
  return lines.map((l) => l.replace(/mci open ".*(bg\/bg1\.mid)"/, 'mci open "$1"'));
}

// The page's trace and sound log as far as the runner's replay of the
// record goes must be the runner's, times included.
async function sameAsReplay(build, page, record) {
  const want = replayed(build, record);
  const [trace, log] = await page.evaluate(() => [window.mofuricanTrace.slice(), window.mofuricanSoundLog.slice()]);
  lib.sameLines(want.trace, trace, 'the trace');
  lib.check(log.length >= want.sounds.length, `the page has ${log.length} sound requests, the runner ${want.sounds.length}`);
  lib.sameLines(sounds(want.sounds), sounds(log.slice(0, want.sounds.length)), 'the sound requests');
  return want;
}

// Presses the keys one at a time, each after a pause of 0 to 700 ms (a
// quarter of them at once), as a player's are.
async function pressIrregularly(page, keys) {
  for (const key of keys) {
    if (Math.random() > 0.25) await lib.sleep(Math.floor(Math.random() * 700));
    await lib.pressKeys(page, [key]);
  }
}

// The keys of the won fixture's first days (its pins left out).
function keysOfDays(build, days) {
  return lib.wonGameSteps(build, days).filter((s) => s.key !== undefined).map((s) => s.key);
}

// The share link's record: #game= then raw DEFLATE in base64url.
function linkOf(record) {
  return '#game=' + zlib.deflateRawSync(Buffer.from(record)).toString('base64url');
}

function recordOfLink(link) {
  const data = link.slice(link.indexOf('#game=') + 6);
  lib.check(/^[A-Za-z0-9_-]*$/.test(data), `the link's data is not base64url without padding: ${data.slice(0, 40)}`);
  return zlib.inflateRawSync(Buffer.from(data, 'base64url')).toString();
}

// A record with its first line's game version replaced and every check
// made again (FNV-1a over the lines, as the game checks them), so that a
// fixture made by the window plays in the version being checked.
function forVersion(record, version) {
  const fnv = (h, text) => {
    for (const byte of Buffer.from(text)) h = Math.imul(h ^ byte, 16777619) >>> 0;
    return h;
  };
  const lines = record.split('\n').filter((l) => l !== '');
  const header = lines[0].split(' ');
  header[2] = version;
  let hash = fnv(2166136261, header.join(' ') + '\n');
  const sealed = lines.slice(1).map((line) => {
    const content = line.slice(0, line.lastIndexOf(' '));
    hash = fnv(hash, content);
    return `${content} ${((hash ^ (hash >>> 16)) & 0xffff).toString(16).padStart(4, '0')}`;
  });
  return [header.join(' '), ...sealed].join('\n') + '\n';
}

// The runner's game version.
function gameVersion(build) {
  return execFileSync(path.join(build, 'mofurican-headless'), ['--version']).toString().trim().split(' ').pop();
}

module.exports = { forVersion, gameVersion, storedRecord, inputsOf, settled, replayed, sameAsReplay, pressIrregularly, keysOfDays, linkOf, recordOfLink };
