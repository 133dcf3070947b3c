// Loading the page's program: every file fetched with a time limit, and any
// failure (a network error, a reset or cut connection, a page opened from a
// file) turned into one sentence naming the file, with a button to try
// again. Also what the page takes from its address: only a language the
// game has.
'use strict';

const MofLoader = (() => {
  const STALL_MS = 15000;  // no byte for this long: the file is not coming
  const fromFile = location.protocol === 'file:';

  function sentence(file) {
    const ja = document.documentElement.lang === 'ja';
    if (fromFile) {
      return ja
        ? `ゲームを始められませんでした（${file} を読み込めません。ページはファイルからではなく、ウェブサーバーから開いてください）。`
        : `The game could not start: ${file} failed to load (open the page from a web server, not from a file).`;
    }
    return ja ? `ゲームを始められませんでした（${file} を読み込めませんでした）。`
      : `The game could not start: ${file} failed to load.`;
  }

  let failed = false;
  // The page is broken: the sentence, and a button that loads it again.
  function fail(file) {
    if (failed) return;
    failed = true;
    window.MofPage.broken(sentence(file));
    const retry = document.createElement('button');
    retry.type = 'button';
    retry.id = 'retry';
    retry.textContent = document.documentElement.lang === 'ja' ? 'もう一度読み込む' : 'Try again';
    retry.addEventListener('click', () => location.reload());
    document.getElementById('notice').appendChild(retry);
  }

  // The whole file as an ArrayBuffer; rejects when it does not come whole,
  // or when no byte has come for STALL_MS.
  async function fetchWithin(url) {
    const abort = new AbortController();
    let timer = null;
    const wait = () => {
      clearTimeout(timer);
      timer = setTimeout(() => abort.abort(), STALL_MS);
    };
    wait();
    try {
      const response = await fetch(url, { signal: abort.signal });
      if (!response.ok || !response.body) throw new Error(`${url}: ${response.status}`);
      // Compressed, the length counts other bytes than those read.
      const length = response.headers.get('Content-Encoding') ? null : response.headers.get('Content-Length');
      const reader = response.body.getReader();
      const parts = [];
      let size = 0;
      for (;;) {
        wait();
        const { done, value } = await reader.read();
        if (done) break;
        parts.push(value);
        size += value.length;
      }
      if (length !== null && Number(length) !== size) throw new Error(`${url}: cut short`);
      const bytes = new Uint8Array(size);
      let at = 0;
      for (const part of parts) {
        bytes.set(part, at);
        at += part.length;
      }
      return bytes.buffer;
    } finally {
      clearTimeout(timer);
    }
  }

  // Runs the program's script with the program given to it; `ready` is
  // the runtime's start, which must come within the time limit too.
  function run(script, wasm) {
    window.Module.wasmBinary = wasm;
    const url = URL.createObjectURL(new Blob([script], { type: 'text/javascript' }));
    window.addEventListener('error', (e) => { if (e.filename === url) fail('mofurican.js'); });
    const tag = document.createElement('script');
    tag.src = url;
    tag.onerror = () => fail('mofurican.js');
    tag.onload = () => setTimeout(() => { if (window.MofPage.state === 'loading') fail('mofurican.js'); }, STALL_MS);
    document.body.appendChild(tag);
  }

  // Fetches mofurican.js and mofurican.wasm, then runs them; window.Module
  // is the program's setup.
  function loadProgram() {
    const file = (name) => fetchWithin(name).catch(() => { fail(name); throw new Error(name); });
    Promise.all([file('mofurican.js'), file('mofurican.wasm')])
      .then(([script, wasm]) => run(new TextDecoder().decode(script), wasm), () => { /* said */ });
  }

  // The code of a language the page offers (its language buttons), else ''.
  function knownLanguage(code) {
    const offered = Array.from(document.querySelectorAll('#language button'), (b) => b.dataset.lang);
    return offered.includes(code) ? code : '';
  }

  return { fetchWithin, loadProgram, fail, knownLanguage };
})();
window.MofLoader = MofLoader;
