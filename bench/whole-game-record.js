// A whole 45-day game as the page records it: the won fixture's inputs (the
// runner's game to the ending) at a player's pace — moves 150 to 600 ms
// apart, 1.5 to 4 s after each job's card, a late wait now and then and the
// music's answers as a long game has them — each line with the day and score
// the game had when it was written. Shared by the benchmarks of the record.
'use strict';
const { execFileSync } = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const records = require('../tests/web/records.js');

// { record, lines: [{ text, day, score, end }], inputs, last } (last: the
// final trace line).
function wholeGameRecord(build) {
  const repo = path.resolve(__dirname, '..');
  const keys = fs.readFileSync(path.join(repo, 'tests/e2e/fixtures/winning_game.keys'), 'utf8');
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'mof-record-'));
  execFileSync(path.join(build, 'mofurican-headless'),
    ['--random', '0.7', '--gap', '1', '--keys', keys, '--trace', path.join(dir, 't')]);
  const trace = fs.readFileSync(path.join(dir, 't'), 'utf8').trim().split('\n').map((l) => JSON.parse(l));
  fs.rmSync(dir, { recursive: true, force: true });
  const last = trace[trace.length - 1];

  let seed = 12345;  // the same pace on every run
  const random = () => ((seed = (Math.imul(seed, 1103515245) + 12345) >>> 0) / 2 ** 32);
  const between = (low, high) => Math.floor(low + random() * (high - low));
  const lines = [{ text: 'mofurican-record 1 0 ja 1798266720517839723 2026-12-26T06:32:00Z', day: 1, score: 0 }];
  let sinceMusic = 0, day = 1, score = 0;
  for (const step of trace.slice(1)) {
    const delta = step.event === 'D' ? between(1500, 4000) : between(150, 600);
    const at = (text) => lines.push({ text, day, score });
    if (random() < 0.03) at(`W${between(0, delta)}+${between(21, 90)} 0000`);
    sinceMusic += delta;
    if (sinceMusic > 120000) {
      at(`M${between(0, 3000)} stopped 0000`);
      at(`M${between(0, 3000)} playing 0000`);
      sinceMusic = 0;
    }
    at(`${step.event}${delta} 0000`);
    [day, score] = [step.Day, step.Score];
  }
  const end = last.Mode === 2 ? 'ending' : 'over';
  lines.push({ text: `end ${end} ${last.Day} ${last.Score} 0000`, day: last.Day, score: last.Score, end });
  const record = records.forVersion(lines.map((l) => l.text).join('\n') + '\n', records.gameVersion(build));
  record.split('\n').slice(0, -1).forEach((text, i) => { lines[i].text = text + '\n'; });
  return { record, lines, inputs: trace.length - 1, last };
}

module.exports = { wholeGameRecord };
