// The sound devices' state, read rather than assumed: when the gesture that
// starts a game has not got a wanted sound device running, one line
// at the head of the log says so ("no sound: …") and the game goes on
// without it; the line goes if the device starts later.
'use strict';
(() => {
  const note = document.createElement('p');
  note.id = 'sound-note';
  note.hidden = true;
  note.setAttribute('role', 'status');
  document.getElementById('log').prepend(note);
  const words = () => wordsIn(document.documentElement.lang);
  const say = (why) => {
    note.textContent = words().noSound + why;
    note.hidden = false;
  };
  let asked = false;

  function check() {
    if (asked || !window.MofPage || MofPage.state !== 'running') return;
    // Nothing to hear yet: asked when something is to sound.
    if (MofPage.deviceHeld) {
      MofPage.onDeviceWanted = () => { MofPage.onDeviceWanted = null; check(); };
      return;
    }
    asked = true;
    if (!MofPage.audio) return say(words().noAudio);
    // The contexts wanted now that do not run, and of them those still
    // wanted and not running in the end.
    const off = MofPage.wanted().filter((a) => a.state !== 'running');
    const stays = () => off.find((a) => a.state !== 'running' && MofPage.wanted().includes(a));
    if (!off.length) return;
    for (const a of off) a.addEventListener('statechange', () => { if (!stays()) note.hidden = true; });
    // A device that has not answered in two seconds is taken as not starting.
    Promise.race([Promise.all(off.map((a) => a.resume())), new Promise((r) => setTimeout(r, 2000))]).then(() => {
      const still = stays();
      if (still) say(words().soundStays(still.state));
    }, (e) => say(e.message || String(e)));
  }
  for (const type of ['keydown', 'pointerdown']) window.addEventListener(type, check);
})();
