// The question asked before a tap, a click or Esc ends the game in the
// page: a dialog of the page's own, outside the canvas. "No" goes back to
// the game as it was.
'use strict';

const MofConfirm = (() => {
  const STYLE = `
#confirm { background: #222; color: #eee; border: 1px solid #888; border-radius: 8px; padding: 20px 28px;
  text-align: center; font: inherit; }
#confirm::backdrop { background: rgba(0, 0, 0, 0.5); }
#confirm p { margin: 0 0 16px; font-size: 18px; }
#confirm form { display: flex; gap: 16px; justify-content: center; }
#confirm button { font: inherit; font-size: 18px; min-width: 96px; min-height: 48px; color: #eee;
  background: #333; border: 1px solid #888; border-radius: 6px; cursor: pointer; }
#confirm button:focus-visible { outline: 2px solid #eee; }`;

  let dialog = null;
  let pending = null;

  function make() {
    const style = document.createElement('style');
    style.textContent = STYLE;
    document.head.appendChild(style);
    dialog = document.createElement('dialog');
    dialog.id = 'confirm';
    dialog.innerHTML = '<p id="confirm-question"></p><form method="dialog">' +
      '<button type="submit" value="no" id="confirm-no"></button>' +
      '<button type="submit" value="yes" id="confirm-yes"></button></form>';
    dialog.setAttribute('aria-labelledby', 'confirm-question');
    document.body.appendChild(dialog);
  }

  return {
    get open() { return pending !== null; },

    // Resolves with true for "yes"; Esc in the dialog is "no". Asked again
    // while open, the same question.
    ask(lang) {
      if (pending) return pending;
      if (!dialog) make();
      const words = wordsIn(lang);
      dialog.lang = lang;
      dialog.querySelector('p').textContent = words.question;
      dialog.querySelector('#confirm-yes').textContent = words.yes;
      dialog.querySelector('#confirm-no').textContent = words.no;
      dialog.returnValue = '';
      pending = new Promise((resolve) => {
        dialog.addEventListener('close', () => {
          pending = null;
          resolve(dialog.returnValue === 'yes');
        }, { once: true });
      });
      dialog.showModal();
      dialog.querySelector('#confirm-no').focus();
      return pending;
    },
  };
})();
window.MofConfirm = MofConfirm;
