// The won fixture's whole game by key presses in the page, its waits on
// virtual time: the runner's trace line for line and the same sound
// requests in the same order.
'use strict';
const lib = require('./lib.js');

const build = process.argv[2];

lib.run('web_whole_game', async () => {
  const r = await lib.sameGame(build, 'test-random=0.7&test-virtual-time', lib.wonGameSteps(build));
  console.log(`web_whole_game: ${r.lines} trace lines and ${r.requests} sound requests equal to the runner's, in ${r.seconds} s`);
});
