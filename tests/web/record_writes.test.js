// The page's record (web/record.js) on a storage of its own, in node (the
// same in every engine): an input writes what it adds and little more, never
// the whole record; a page closed after any write leaves a stored game that
// is the game as it stood after an input, at least the last one written, in
// the new form and in the old one, through a continued game's rewriting;
// the old form, continued, is kept in the new one with nothing left behind.
'use strict';
const fs = require('fs');
const path = require('path');
const vm = require('vm');
const lib = require('./lib.js');

const source = fs.readFileSync(path.join(__dirname, '../../web/record.js'), 'utf8');

// localStorage whose writes fail after `limit` of them, as a closed page's.
class Storage {
  constructor(items = [], limit = Infinity) {
    this.items = new Map(items);
    this.limit = limit;
    this.largest = 0;
  }
  getItem(key) { return this.items.has(key) ? this.items.get(key) : null; }
  setItem(key, value) {
    this.write();
    this.largest = Math.max(this.largest, key.length + String(value).length);
    this.items.set(key, String(value));
  }
  removeItem(key) {
    this.write();
    this.items.delete(key);
  }
  write() {
    if (this.limit-- <= 0) throw new Error('the page is closed');
  }
}

// A page's MofRecord over that storage; the clock moves on at each game.
let clock = 1798266720000;
function page(storage) {
  const window = { localStorage: storage };
  vm.runInNewContext(source, { window, Date: { now: () => clock++ } });
  return window.MofRecord;
}

const line = (n) => `R${n} ${(n * 7919 % 65536).toString(16).padStart(4, '0')}\n`;
const HEADER = 'mofurican-record 1 1.0.0 ja 42 2026-12-26T06:32:00Z\n';

// The game as the program writes it: a new game of 120 inputs closed on
// day 3, or the stored one continued without its end line and played to its
// end. Each text the stored game may have (older: before this page), the
// last one written (null: none) and the whole text.
function play(record, older) {
  const texts = [...older];
  const unfinished = record.unfinished();
  let text = unfinished ? unfinished.text.replace(/end [^\n]*\n$/, '') : HEADER;
  if (unfinished) record.willContinue(unfinished.id);
  let written = record.begin(text) ? text : older[older.length - 1];
  texts.push(text);
  let day = unfinished ? unfinished.day : 1;
  for (let n = 1; written === text && n <= 120; ++n) {
    if (n % 50 === 0) ++day;
    const end = n < 120 ? '' : unfinished ? 'over' : 'closed';
    const added = end ? `end ${end} ${day} ${n} 0000\n` : line(n);
    texts.push(text + added);
    if (record.add(added, day, n * 10, end)) written = text += added;
  }
  return { texts, written, text };
}

// Every moment the page may close, from the storage `items` (the stored
// game's text `before`, null for none): what a new page finds is one of the
// game's texts in turn, none before the last one written when it closed.
function closedAnywhere(items, before) {
  for (let limit = 0; ; ++limit) {
    const storage = new Storage(items, limit);
    const { texts, written } = play(page(storage), [before]);
    const found = page(new Storage(storage.items)).newestText();
    const at = texts.indexOf(found);
    lib.check(at >= 0, `closed after ${limit} writes: the stored game is none the game had: ${JSON.stringify(found).slice(-80)}`);
    lib.check(at >= texts.indexOf(written), `closed after ${limit} writes: the game as it was ${texts.indexOf(written) - at} writes before`);
    if (storage.limit > 0) return limit;  // played to its end
  }
}

function oldForm(text) {
  return [['mofurican.games', JSON.stringify([{ id: 5, day: 3, score: 30, end: 'esc' }])], ['mofurican.game.5', text]];
}

lib.run('web_record_writes', async () => {
  // A new game: no write carries the record so far.
  const storage = new Storage();
  const first = play(page(storage), [null]);
  lib.check(storage.largest < 400, `a write of ${storage.largest} characters for a line of ${line(1).length}`);
  const stored = page(new Storage(storage.items));
  lib.check(stored.newestText() === first.text, 'the stored game is not the one written');
  lib.check(stored.unfinished().day === 3, `the game closed on day 3 is offered on day ${stored.unfinished().day}`);

  // Closed at any moment: a new game; the same game continued.
  const newGame = closedAnywhere([], null);
  const continued = closedAnywhere(storage.items, first.text);
  // The old form: its game offered on its day, continued in the new form.
  const old = first.text.replace(/end [^\n]*\n$/, 'end esc 3 1190 0000\n');
  lib.check(page(new Storage(oldForm(old))).unfinished().day === 3, 'the old form\'s game is not offered on its day');
  const fromOld = closedAnywhere(oldForm(old), old);
  const after = new Storage(oldForm(old));
  const whole = play(page(after), [old]).text;
  lib.check(page(new Storage(after.items)).newestText() === whole, 'the old form\'s game continued is not stored whole');
  const left = [...after.items.keys()].filter((k) => k === 'mofurican.game.5' || k.startsWith('mofurican.game.5.'));
  const index = JSON.parse(after.items.get('mofurican.games'));
  lib.check(left.length === 0 && index.length === 1 && Number.isInteger(index[0]), `left of the old form: ${left} and the index ${JSON.stringify(index)}`);
  console.log(`web_record_writes: at most ${storage.largest} characters a write; closed after each of ${newGame}, ` +
    `${continued} and ${fromOld} writes, a new game, one continued and one kept the old way continue exactly`);
});
