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
    question: 'ゲームを終わりますか？',
    yes: 'はい',
    no: 'いいえ',
    log: 'これまでのメッセージ',
    noSound: '音が出ません：',
    noAudio: 'このブラウザーには Web Audio がありません',
    soundStays: () => 'ブラウザーの音声デバイスが動きません',
    continueGame: (day) => `つづきから（${Math.min(day, 45)}日目）`,
    openRecord: '対局の記録を開く',
    watchShared: 'クリックかキーで共有された対局を再生します',
    best: (best) => `　自己ベスト ${best}`,
    share: 'この対局を共有',
    shared: 'リンクをコピーしました',
    shareHere: 'このリンクをコピーしてください',
    unrecorded: 'ブラウザーに保存できないため、この対局は記録されません。',
    badLink: 'リンクの対局のデータが読めません（こわれているか、途中で切れています）。',
    badFile: 'ファイルが読めません。',
    tooLarge: '対局の記録としては大きすぎます。',
    badRecord: (what, line) => {
      const at = line ? `（${line}行目）` : '';
      if (/cut off|incomplete|empty/.test(what)) return `対局の記録が途中で切れています${at}。`;
      if (/check is wrong/.test(what)) return `対局の記録が書きかえられています${at}。`;
      if (/newer than/.test(what)) return 'この対局の記録は新しい形式で、このページでは再生できません。';
      if (/made by version/.test(what)) return 'この対局の記録はゲームの別の版で作られたもので、再生できません。';
      if (/does not go as recorded/.test(what)) return `ゲームが記録のとおりに進みません${at}。`;
      if (/come to its end/.test(what)) return 'この対局は終わっていて、つづきはありません。';
      return `対局の記録ではないか、こわれています${at}。`;
    },
    wholeOnly: '整数倍の大きさだけで表示する',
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
    question: 'End the game?',
    yes: 'Yes',
    no: 'No',
    log: 'What was said',
    noSound: 'no sound: ',
    noAudio: 'this browser has no Web Audio',
    soundStays: (state) => `the browser's sound device stays ${state}`,
    continueGame: (day) => `Continue (day ${Math.min(day, 45)})`,
    openRecord: 'Open a game\'s record',
    watchShared: 'Click or press a key to watch the shared game',
    best: (best) => ` · your best ${best}`,
    share: 'Share this game',
    shared: 'The link is copied',
    shareHere: 'Copy this link',
    unrecorded: "This game is not recorded: the browser's storage cannot be written.",
    badLink: "The link's game cannot be read: it is damaged or cut short.",
    badFile: 'The file cannot be read.',
    tooLarge: "It is larger than a game's record can be.",
    badRecord: (what) => `This game's record cannot be played: ${what}.`,
    wholeOnly: 'Whole multiples of the pixels only',
  },
};
// The words in one language; English where the page has none of its own.
const wordsIn = (lang) => PAGE_WORDS[lang] || PAGE_WORDS.en;
