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
  },
  en: {
    title: 'Mofurican Inc.!',
    loading: 'Loading…',
    start: 'Click or press a key to start',
    startTouch: 'Tap to start',
    ended: 'The game is over.',
    reached: (day, score) => `Day ${Math.min(day, 45)} reached · score ${score}`,
    again: 'Play again',
  },
};
