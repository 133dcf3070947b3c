// The won fixture's whole game in the page, its waits on virtual time, by
// key presses and, in the ending, taps on the message window: the runner's
// trace line for line and the same sound requests in the same order.
'use strict';
const fs = require('fs');
const path = require('path');
const lib = require('./lib.js');

const build = process.argv[2];

// The ending's Downs as taps on the message window: the steps from the one
// that began the ending on (each input makes one trace line after "start").
function endingByTaps(steps) {
  const keys = fs.readFileSync(path.join(lib.repo, 'tests/e2e/fixtures/winning_game.keys'), 'utf8');
  const trace = lib.runner(build, ['--random', '0.7', '--gap', '1', '--keys', keys]).trace;
  const first = trace.findIndex((l) => JSON.parse(l).Mode === 2) - 1;
  lib.check(first > 0, 'the fixture does not reach the ending any more');
  let input = 0;
  return steps.map((step) => {
    if (step.pin !== undefined) return step;
    return input++ > first && step.letter === 'D' ? { tap: { x: 140, y: 215 }, letter: 'D' } : step;
  });
}

lib.run('web_whole_game', async () => {
  const steps = endingByTaps(lib.wonGameSteps(build));
  const r = await lib.sameGame(build, 'test-random=0.7&test-virtual-time', steps);
  console.log(`web_whole_game: ${r.lines} trace lines and ${r.requests} sound requests equal to the runner's, ` +
    `the ending by taps, in ${r.seconds} s`);
});
