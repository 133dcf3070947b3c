// Records on the page's screens: on the start screen "Continue (day N)"
// when a stored game is unfinished and a button to open a record file; a
// shared game's link, watched on the start gesture; on the end notice the
// player's best and "Share this game"; a record that cannot be played
// named in one sentence; one line when the browser cannot keep the record.
// Loaded before page.js, whose words() it uses once the page runs.
'use strict';
const MofRecordScreen = (() => {
  const $ = (id) => document.getElementById(id);
  const actions = $('record-actions'), resume = $('continue'), open = $('open-record'), file = $('record-file');
  const share = $('share'), shareLink = $('share-link'), shareSaid = $('share-said'), note = $('record-note');
  const text = $('notice-text');
  let shared = null;   // the record of the page's link, to watch
  let problem = null;  // (words) => the sentence for a record refused
  let stored = null;   // the unfinished game offered

  function show(element, on) { element.hidden = !on; }

  // A record refused by the game ("line 7: the line's check is wrong …").
  function refused(what) {
    const m = /^line (\d+): /.exec(what);
    problem = (w) => w.badRecord(what, m ? Number(m[1]) : 0);
  }

  function atStart() {
    const w = words();
    if (shared !== null) text.textContent = w.watchShared;
    if (problem) text.textContent = `${problem(w)}\n${text.textContent}`;
    stored = MofRecord.unfinished();
    if (stored) resume.textContent = w.continueGame(stored.day);
    open.textContent = w.openRecord;
    show(resume, stored !== null);
    for (const element of [share, shareLink, shareSaid]) show(element, false);
    show(actions, true);
  }

  function atEnd(mode) {
    const w = words();
    const recorded = mode !== 'watch' && MofRecord.currentText() !== null;
    if (recorded) text.textContent += w.best(MofRecord.best());
    share.textContent = w.share;
    for (const element of [resume, open, shareLink, shareSaid]) show(element, false);
    show(share, recorded);
    show(actions, recorded);
  }

  // What the start gesture plays: the shared game once, else a new game.
  function startMode() {
    if (shared === null) return { mode: 'new', text: '' };
    const record = shared;
    shared = null;
    history.replaceState(null, '', location.pathname + location.search);
    return { mode: 'watch', text: record };
  }

  function start(mode, record) {
    problem = null;
    show(actions, false);
    MofPage.playRecord(mode, record);
  }

  function refuse(sentence) {
    problem = () => sentence(words());
    if (window.MofPage && MofPage.state === 'ready') sayStart();
  }

  function readLink() {
    if (!location.hash.startsWith('#game=')) return;
    MofRecord.fromFragment(location.hash).then((record) => {
      shared = record;
      if (window.MofPage && MofPage.state === 'ready') sayStart();
    }, () => {
      history.replaceState(null, '', location.pathname + location.search);
      refuse((w) => w.badLink);
    });
  }

  resume.addEventListener('click', () => {
    if (MofPage.state !== 'ready' || !stored) return;
    MofRecord.willContinue(stored.id);
    start('continue', stored.text);
  });
  open.addEventListener('click', () => file.click());
  file.addEventListener('change', () => {
    const chosen = file.files[0];
    file.value = '';
    if (!chosen || MofPage.state !== 'ready') return;
    if (chosen.size > MofRecord.LARGEST) return refuse((w) => w.tooLarge);
    chosen.text().then((record) => start('watch', record), () => refuse((w) => w.badFile));
  });
  share.addEventListener('click', async () => {
    const record = MofRecord.currentText();
    if (record === null) return;
    const url = await MofRecord.link(record);
    shareLink.value = url;
    show(shareLink, true);
    shareLink.select();
    let said = words().shareHere;
    if (navigator.share) {
      try {
        await navigator.share({ url, title: words().title });
        return;
      } catch (e) { /* not shared: the link stays to copy */ }
    }
    try {
      await navigator.clipboard.writeText(url);
      said = words().shared;
    } catch (e) { /* no clipboard here: the link is selected to copy */ }
    shareSaid.textContent = said;
    show(shareSaid, true);
  });
  // The buttons' own presses do not start a game.
  actions.addEventListener('pointerdown', (e) => e.stopPropagation());
  MofRecord.onUnrecorded = () => {
    note.textContent = words().unrecorded;
    show(note, true);
  };
  window.addEventListener('hashchange', readLink);
  readLink();

  return {
    atStart,
    atEnd,
    startMode,
    refused,
    // Whether a key went to one of these buttons rather than to the game.
    owns: (target) => target instanceof Element && actions.contains(target),
  };
})();
window.MofRecordScreen = MofRecordScreen;
