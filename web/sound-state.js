// The sound device's state, read rather than assumed: when the gesture that
// starts a game has not got the browser's sound device running, one line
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
    const audio = MofPage.audio;
    if (!audio) return say(words().noAudio);
    if (audio.state === 'running') return;
    audio.addEventListener('statechange', () => { if (audio.state === 'running') note.hidden = true; });
    // A device that has not answered in two seconds is taken as not starting.
    Promise.race([audio.resume(), new Promise((r) => setTimeout(r, 2000))]).then(() => {
      if (audio.state !== 'running') say(words().soundStays(audio.state));
    }, (e) => say(e.message || String(e)));
  }
  for (const type of ['keydown', 'pointerdown']) window.addEventListener(type, check);
})();
