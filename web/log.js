// What was said: the message window's last lines as text beside the game,
// newest on top, also read out by screen readers. The game hands each line
// over as it draws it; nothing here waits or changes its timing.
'use strict';
(() => {
  const KEPT = 8;
  const list = document.getElementById('log-lines');
  const log = document.getElementById('log');
  const name = () => log.setAttribute('aria-label', wordsIn(document.documentElement.lang).log);

  MofPage.said = (first, second) => {
    const gap = document.documentElement.lang === 'ja' ? '' : ' ';  // Japanese runs on without spaces
    const text = [first, second].map((line) => line.trim()).filter((line) => line !== '').join(gap);
    if (!text) return;
    const item = document.createElement('li');
    item.textContent = text;
    list.prepend(item);
    while (list.children.length > KEPT) list.lastElementChild.remove();
  };
  new MutationObserver(name).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
  name();
})();
