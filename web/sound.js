// The page's sound controls, as on the desktop: M turns the sound off and
// on, - and + make it quieter and louder in ten steps; a button and a
// slider do the same. Both are kept in the browser's storage.
'use strict';
(() => {
  const LOUDEST = 10;
  const muteButton = document.getElementById('mute');
  const slider = document.getElementById('volume');
  const WORDS = {
    ja: { off: '音を消す', on: '音を出す', volume: '音量', group: '音' },
    en: { off: 'Sound off', on: 'Sound on', volume: 'Volume', group: 'Sound' },
  };
  const kept = (key, fallback) => {
    try { const v = localStorage.getItem(key); return v === null ? fallback : v; } catch (e) { return fallback; }
  };
  const keep = (key, value) => { try { localStorage.setItem(key, String(value)); } catch (e) { /* not kept */ } };
  let volume = Math.min(LOUDEST, Math.max(0, Math.round(Number(kept('mofurican.volume', LOUDEST))) || 0));
  let muted = kept('mofurican.muted', 'false') === 'true';

  function words() { return WORDS[document.documentElement.lang] || WORDS.en; }
  function show() {
    const w = words();
    muteButton.setAttribute('aria-pressed', String(muted));
    muteButton.setAttribute('aria-label', muted ? w.on : w.off);
    muteButton.title = muted ? w.on : w.off;
    slider.value = String(volume);
    slider.setAttribute('aria-label', w.volume);
    document.getElementById('sound').setAttribute('aria-label', w.group);
  }
  function apply() {
    for (const gain of [MofPage.volume, MofPage.effectVolume]) if (gain) gain.gain.value = muted ? 0 : volume / LOUDEST;
    MofPage.followSound();
    keep('mofurican.volume', volume);
    keep('mofurican.muted', muted);
    show();
  }
  function step(by) { volume = Math.min(LOUDEST, Math.max(0, volume + by)); apply(); }

  // The music's and the effects' contexts each have their own (one, when
  // they are one).
  const gainOf = (audio) => {
    const gain = audio.createGain();
    gain.connect(audio.destination);
    return gain;
  };
  if (MofPage.audio) {
    MofPage.volume = gainOf(MofPage.audio);
    MofPage.effectVolume = MofPage.effectAudio === MofPage.audio ? MofPage.volume : gainOf(MofPage.effectAudio);
  }
  muteButton.addEventListener('click', (e) => { e.currentTarget.blur(); muted = !muted; apply(); });
  slider.addEventListener('input', () => { volume = Number(slider.value); apply(); });
  slider.addEventListener('change', () => slider.blur());
  // Ahead of the page's own keys: these never reach the game, nor start it.
  window.addEventListener('keydown', (e) => {
    if (e.ctrlKey || e.metaKey || e.altKey) return;  // the browser's zoom and the like
    let handled = true;
    if (e.key === 'm' || e.key === 'M') { if (!e.repeat) { muted = !muted; apply(); } }
    else if (e.key === '-' || e.code === 'NumpadSubtract') step(-1);
    else if (e.key === '+' || e.key === '=' || e.code === 'NumpadAdd') step(+1);
    else handled = false;
    if (handled) { e.preventDefault(); e.stopPropagation(); }
  }, true);
  new MutationObserver(show).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
  apply();
})();
