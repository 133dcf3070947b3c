// The won fixture's first three days in real time, the page's own waits
// as a player has them: the runner's trace and sound requests.
'use strict';
const lib = require('./lib.js');

const build = process.argv[2];

lib.run('web_real_days', async () => {
  const r = await lib.sameGame(build, 'test-random=0.7', lib.wonGameSteps(build, 3));
  console.log(`web_real_days: three days, ${r.lines} trace lines and ${r.requests} sound requests equal to the runner's, in ${r.seconds} s`);
});
