// The page's own words in each of the game's languages; the game's words
// are the game's. Loaded before page.js.
'use strict';
const PAGE_WORDS = {
  ja: {
    title: '株式会社モフリカン！',
    loading: '読み込んでいます…',
    start: 'クリックかキーではじめます',
    startTouch: 'タップしてはじめます',
    ended: 'おしまい。',
    reached: (day, score) => `${Math.min(day, 45)}日目まで　スコア ${score}`,
    again: 'もう一度遊ぶ',
    fullscreen: '全画面',
    keys: 'カードのボタン',
    left: '左のカードへ',
    down: 'このカードの仕事をさせる',
    right: '右のカードへ',
    language: '言語',
  },
  en: {
    title: 'Mofurican Inc.!',
    loading: 'Loading…',
    start: 'Click or press a key to start',
    startTouch: 'Tap to start',
    ended: 'The game is over.',
    reached: (day, score) => `Day ${Math.min(day, 45)} reached · score ${score}`,
    again: 'Play again',
    fullscreen: 'Fullscreen',
    keys: 'Card buttons',
    left: 'Card to the left',
    down: 'Play this card',
    right: 'Card to the right',
    language: 'Language',
  },
};
