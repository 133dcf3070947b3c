// The games recorded in the page, kept in the browser's storage: one text
// a game, exactly as the desktop writes its record files, written on by
// the game (web/PageRecord.cpp) after each input; the last 100 kept, each
// with the day and score it reached and how it ended; the player's best.
// And the share link: #game= and the record deflated (raw, RFC 1951) in
// base64url without padding (RFC 4648 section 5). Loaded before page.js.
'use strict';
const MofRecord = (() => {
  const KEPT = 100;
  const INDEX = 'mofurican.games', PREFIX = 'mofurican.game.', BEST = 'mofurican.best';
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

  let current = null;     // { id, text } of the game being recorded
  let continuing = null;  // the id of the game to be continued next
  let lastId = 0;

  function games() {
    try {
      const list = JSON.parse(storage.getItem(INDEX));
      return Array.isArray(list) ? list : [];
    } catch (e) {
      return [];
    }
  }

  function newId(list) {
    let id = Math.max(Date.now(), lastId + 1);
    while (list.some((g) => g.id === id)) ++id;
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

  function begin(text) {
    current = null;
    const id = continuing;
    continuing = null;
    if (!storage) return failed();
    try {
      const list = games();
      let game = list.find((g) => g.id === id);
      if (!game) {
        game = { id: newId(list), day: 1, score: 0, end: '' };
        list.push(game);
      }
      while (list.length > KEPT) storage.removeItem(PREFIX + list.shift().id);
      storage.setItem(PREFIX + game.id, text);
      game.end = '';
      storage.setItem(INDEX, JSON.stringify(list));
      current = { id: game.id, text };
      return true;
    } catch (e) {
      return failed();
    }
  }

  function add(line, day, score, end) {
    if (!current) return false;
    try {
      current.text += line;
      storage.setItem(PREFIX + current.id, current.text);
      const list = games();
      const game = list.find((g) => g.id === current.id);
      if (game && (game.day !== day || game.score !== score || end)) {
        Object.assign(game, { day, score, end });
        storage.setItem(INDEX, JSON.stringify(list));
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
      const text = storage.getItem(PREFIX + list[i].id);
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
    onUnrecorded: null,
  };
})();
window.MofRecord = MofRecord;
