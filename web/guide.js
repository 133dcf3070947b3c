// What the game is and how it is played, in the page's language, behind
// the "?" button: folded away until asked for, on every screen.
'use strict';
(() => {
  const GUIDE = {
    ja: {
      button: '遊び方',
      close: 'とじる',
      html: `<h1>株式会社モフリカン！</h1>
<p>あなたはモフリカンを育てて売る小さな会社の社長です。45日のあいだ、6人の社員が毎日ひとりずつ出社してきます。そのたびに、その日の6枚の仕事カードから1枚を選んで任せましょう。社員にはそれぞれ得意な仕事と体力があります。</p>
<h2>操作</h2>
<ul><li><kbd>←</kbd> <kbd>→</kbd> カードを選ぶ（会社の窓に見積もりが出ます）</li>
<li><kbd>↓</kbd> <kbd>Enter</kbd> 選んだカードの仕事をさせる</li>
<li>マウスでも遊べます。カードをクリックすると選び、選んだカードをもう一度クリックすると仕事をさせます。エンディングではメッセージの窓をクリックすると次へ進みます。</li>
<li><kbd>Esc</kbd> ゲームをおわる（確かめてからおわります）　<kbd>M</kbd> 音を消す・戻す　<kbd>−</kbd> <kbd>+</kbd> 音量</li>
<li>タッチ画面では、カードをタップしても、ゲームの下（横向きなら横）の ← ↓ → ボタンでも同じことができます。</li></ul>
<h2>遊び方</h2>
<ul><li><b>カード</b>　えさを買う・たまごを買う・きたえる・売る・おやすみ・あたためる・えさ当番・計画書・ホロイ。どのカードも1日に1回だけ。使ったカードには×がつきます。</li>
<li><b>牧場</b>　上から、たまご・赤ちゃん・子ども・おとな・よろい。たまごはあたためるとかえり、えさ当番でえさをもらって育ち、おとなになるとよろいを着ます。よろいのモフリカンはきたえてから売りましょう。売上だけが収入で、スコアになります。</li>
<li><b>体力</b>　顔の数字が社員の体力です。仕事をすると減り、0になると仕事ができません。おやすみで元に戻ります。</li>
<li><b>ホロイ</b>　買い物を運ぶ動物。多いほど、えさやたまごを一度にたくさん買えます。</li>
<li><b>その日の最初の社員</b>は2倍はたらきます。</li>
<li><b>お給料日</b>　10日ごとに、賞与1枚とお給料5枚のカードになります。10・20・30・40日目のはじめに資金がマイナスだと倒産です。</li>
<li><b>計画書</b>　計画書を書いた社員が、次の日からのカードの配り方を決めます。配り方は社員ごとにちがいます。</li>
<li>45日がすぎると社長が戻ってきて、ひとこと。スコア30000をめざしましょう。</li></ul>`,
    },
    en: {
      button: 'How to play',
      close: 'Close',
      html: `<h1>Mofurican Inc.!</h1>
<p>You are the president of a small company that breeds and sells Mofuricans. For 45 working days your six employees come in one after another, and for each of them you pick one of the day's six job cards. Each has their own skills and stamina.</p>
<h2>Controls</h2>
<ul><li><kbd>←</kbd> <kbd>→</kbd> choose a card (the company window shows what it would do)</li>
<li><kbd>↓</kbd> <kbd>Enter</kbd> the employee does the job on the chosen card</li>
<li>With the mouse: click a card to choose it, and the chosen card again to play it; in the ending, click the message window for the next line.</li>
<li><kbd>Esc</kbd> end the game (you are asked first) · <kbd>M</kbd> sound off and on · <kbd>−</kbd> <kbd>+</kbd> volume</li>
<li>On a touch screen, tap the cards, or use the ← ↓ → buttons below the game (beside it, held sideways).</li></ul>
<h2>How to play</h2>
<ul><li><b>The cards</b>: Buy Feed, Buy Eggs, Train, Sell, Rest, Incubate, Feeding, Plan and Horoi. Each card can be played once a day; a played card is crossed out.</li>
<li><b>The farm</b>, top to bottom: eggs, babies, children, adults and armoured Mofuricans. Incubated eggs hatch, Feeding makes the young grow, and grown adults put on armour. Train the armoured ones, then sell them: sales are your only income and your score.</li>
<li><b>Stamina</b>: the number on each face. Jobs use it up; at 0 an employee can do nothing. Rest restores it.</li>
<li><b>Horoi</b> carry your purchases: the more you own, the more feed and eggs one card brings.</li>
<li><b>The first employee of the day</b> works twice as hard.</li>
<li><b>Payday</b> comes every tenth day: one bonus and five salary cards. If the funds are below zero at the start of day 10, 20, 30 or 40, the company goes bankrupt.</li>
<li><b>The plan</b>: whoever writes it decides how the following days' cards are dealt, each in their own way.</li>
<li>After day 45 the president comes back for a word with you. Aim for a score of 30000.</li></ul>`,
    },
  };
  const open = document.getElementById('guide-open');
  const panel = document.getElementById('guide');
  const body = document.getElementById('guide-body');
  const close = document.getElementById('guide-close');
  const words = () => GUIDE[document.documentElement.lang] || GUIDE.en;
  const show = () => {
    const w = words();
    open.textContent = '?';
    open.title = w.button;
    open.setAttribute('aria-label', w.button);
    close.textContent = w.close;
    body.innerHTML = w.html;
  };
  // Folded again, the focus goes back to the page, so the game's keys
  // (Enter among them) never press the button.
  const fold = (folded) => {
    panel.hidden = folded;
    open.setAttribute('aria-expanded', String(!folded));
    if (folded) document.activeElement.blur();
    else close.focus({ preventScroll: true });
  };
  open.addEventListener('click', () => fold(!panel.hidden));
  close.addEventListener('click', () => fold(true));
  // The guide's own keys stay out of the game.
  panel.addEventListener('keydown', (e) => e.stopPropagation());
  new MutationObserver(show).observe(document.documentElement, { attributes: true, attributeFilter: ['lang'] });
  show();
})();
