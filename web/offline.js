// The page keeps itself for playing without the network (sw.js), where the
// browser allows it: served over https or from this machine.
'use strict';
if ('serviceWorker' in navigator && window.isSecureContext) {
  navigator.serviceWorker.register('sw.js').catch((e) => console.warn('no offline copy: ' + e.message));
}
