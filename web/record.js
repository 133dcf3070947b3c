// The games recorded in the page, kept in the browser's storage: one text
// a game, exactly as the desktop writes its record files, written on by
// the game (web/PageRecord.cpp) after each input, each write about as long
// as what the input adds; the last 100 kept, each with the day and score
// it reached and how it ended; the player's best.
// And the share link: #game= and the record deflated (raw, RFC 1951) in
// base64url without padding (RFC 4648 section 5). Loaded before page.js.
'use strict';
const MofRecord = (() => {
  const KEPT = 100;
  const INDEX = 'mofurican.games', PREFIX = 'mofurican.game.', BEST = 'mofurican.best';
  // A game is kept as the text it began with (PREFIX + id), then the lines
  // added since in pieces of about PIECE characters (PREFIX + id + '.1',
  // '.2', …), of which an input rewrites only the last, and its day, score
  // and end (PREFIX + id + '.at'). The index lists the games' ids, oldest
  // first. Kept before: the index of { id, day, score, end } and each whole
  // text under PREFIX + id; read still, and written anew at the next game.
  const PIECE = 128;
  // A record of more than this is refused before it is read: the game's
  // reader refuses anything larger too.
  const LARGEST = 8 << 20;
  // How a game ended that may be continued; '' when it has no end line.
  const UNFINISHED = new Set(['', 'esc', 'click', 'closed']);
  const storage = (() => {
    try {
      return window.localStorage;
    } catch (e) {
      return null;  // storage switched off
    }
  })();

  // The game being recorded: { game: { id, day, score, end }, text, piece,
  // tail } with its last piece's number and text.
  let current = null;
  let continuing = null;  // the id of the game to be continued next
  let lastId = 0;

  const pieceKey = (id, n) => `${PREFIX}${id}.${n}`;

  function parsed(text) {
    try {
      return JSON.parse(text);
    } catch (e) {
      return null;
    }
  }

  // A game of the index as { id, day, score, end }: its own, else (old: an
  // index of before) the index's.
  function entryOf(entry) {
    const old = typeof entry === 'object' && entry !== null;
    const id = old ? entry.id : entry;
    const at = parsed(storage.getItem(PREFIX + id + '.at'));
    if (at !== null && typeof at === 'object') return { id, day: at.day, score: at.score, end: at.end };
    return old ? { id, day: entry.day, score: entry.score, end: entry.end, old } : { id, day: 1, score: 0, end: '' };
  }

  // The stored games, oldest first.
  function games() {
    const list = parsed(storage.getItem(INDEX));
    return Array.isArray(list) ? list.map(entryOf).filter((g) => Number.isFinite(g.id)) : [];
  }

  // The whole text of a stored game; null if it has none.
  function textOf(id) {
    let text = storage.getItem(PREFIX + id);
    for (let n = 1; text !== null; ++n) {
      const piece = storage.getItem(pieceKey(id, n));
      if (piece === null) break;
      text += piece;
    }
    return text;
  }

  function keepProgress(game) {
    const { day, score, end } = game;
    storage.setItem(PREFIX + game.id + '.at', JSON.stringify({ day, score, end }));
  }

  // Its text last: what is left if the page closes meanwhile is a shorter
  // record of it, under a name no new game takes (newId).
  function forget(id) {
    storage.removeItem(PREFIX + id + '.at');
    let n = 1;
    while (storage.getItem(pieceKey(id, n)) !== null) ++n;
    while (--n >= 1) storage.removeItem(pieceKey(id, n));
    storage.removeItem(PREFIX + id);
  }

  function newId(list) {
    let id = Math.max(Date.now(), lastId + 1);
    while (list.some((g) => g.id === id) || storage.getItem(PREFIX + id) !== null) ++id;
    lastId = id;
    return id;
  }

  // Storage that cannot be written: the page says so once, and the game
  // goes on unrecorded.
  function failed() {
    current = null;
    if (MofRecord.onUnrecorded) MofRecord.onUnrecorded();
    return false;
  }

  // A new game, or a stored one continued: written whole under a new id
  // that takes its place in the index, so that until the index is written
  // the stored game stands as it was.
  function begin(text) {
    current = null;
    const id = continuing;
    continuing = null;
    if (!storage) return failed();
    try {
      const list = games();
      const at = list.findIndex((g) => g.id === id);
      const game = { id: newId(list), day: at >= 0 ? list[at].day : 1, score: at >= 0 ? list[at].score : 0, end: '' };
      storage.setItem(PREFIX + game.id, text);
      keepProgress(game);
      const gone = at >= 0 ? list.splice(at, 1, game) : [];
      if (at < 0) list.push(game);
      while (list.length > KEPT) gone.push(list.shift());
      for (const g of list) if (g.old) keepProgress(g);
      storage.setItem(INDEX, JSON.stringify(list.map((g) => g.id)));
      for (const g of gone) forget(g.id);
      current = { game, text, piece: 1, tail: '' };
      return true;
    } catch (e) {
      return failed();
    }
  }

  function add(line, day, score, end) {
    if (!current) return false;
    try {
      const c = current, game = c.game;
      if (c.tail.length >= PIECE) [c.piece, c.tail] = [c.piece + 1, ''];
      storage.setItem(pieceKey(game.id, c.piece), c.tail + line);
      c.tail += line;
      c.text += line;
      if (game.day !== day || game.score !== score || end) {
        Object.assign(game, { day, score, end });
        keepProgress(game);
      }
      if (end && score > best()) storage.setItem(BEST, String(score));
      return true;
    } catch (e) {
      return failed();
    }
  }

  function best() {
    const n = storage ? Number(storage.getItem(BEST)) : 0;
    return Number.isFinite(n) ? n : 0;
  }

  // The newest game that can be continued, as { id, day, text }.
  function unfinished() {
    if (!storage) return null;
    const list = games();
    for (let i = list.length - 1; i >= 0; --i) {
      if (!UNFINISHED.has(list[i].end)) continue;
      const text = textOf(list[i].id);
      if (text) return { id: list[i].id, day: list[i].day, text };
    }
    return null;
  }

  function toBase64url(bytes) {
    let binary = '';
    for (let i = 0; i < bytes.length; i += 0x8000) binary += String.fromCharCode(...bytes.subarray(i, i + 0x8000));
    return btoa(binary).replace(/\+/g, '-').replace(/\//g, '_').replace(/=+$/, '');
  }

  function fromBase64url(data) {
    if (!/^[A-Za-z0-9_-]*$/.test(data) || data.length % 4 === 1) throw new Error('not base64url');
    const binary = atob(data.replace(/-/g, '+').replace(/_/g, '/'));
    return Uint8Array.from(binary, (c) => c.charCodeAt(0));
  }

  // The bytes of a stream, refused beyond LARGEST.
  async function readAll(stream) {
    const reader = stream.getReader();
    const parts = [];
    let size = 0;
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      size += value.length;
      if (size > LARGEST) {
        reader.cancel();
        throw new RangeError('too large');
      }
      parts.push(value);
    }
    const bytes = new Uint8Array(size);
    let at = 0;
    for (const part of parts) {
      bytes.set(part, at);
      at += part.length;
    }
    return bytes;
  }

  // The link to this page that plays the record.
  async function link(text) {
    const stream = new Blob([text]).stream().pipeThrough(new CompressionStream('deflate-raw'));
    const data = toBase64url(await readAll(stream));
    return `${location.origin}${location.pathname}#game=${data}`;
  }

  // The record in a fragment "#game=DATA"; rejects what cannot be read.
  async function fromFragment(hash) {
    const bytes = fromBase64url(hash.replace(/^#game=/, ''));
    const stream = new Blob([bytes]).stream().pipeThrough(new DecompressionStream('deflate-raw'));
    return new TextDecoder('utf-8', { fatal: true }).decode(await readAll(stream));
  }

  return {
    begin,
    add,
    best,
    unfinished,
    link,
    fromFragment,
    LARGEST,
    // The next begin() writes this stored game again instead of a new one.
    willContinue(id) { continuing = id; },
    // The text of the game being (or last) recorded; null if unrecorded.
    currentText() { return current ? current.text : null; },
    // The stored games, oldest first, and the newest one's text as stored.
    games: () => (storage ? games() : []),
    newestText() {
      const list = storage ? games() : [];
      return list.length ? textOf(list[list.length - 1].id) : null;
    },
    onUnrecorded: null,
  };
})();
window.MofRecord = MofRecord;
