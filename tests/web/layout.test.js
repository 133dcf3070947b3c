// The page on a phone held upright and sideways (touch, 3 device pixels a
// CSS pixel) and on two desktop screens: the game's box fills the room it
// has across or down; on the phone the buttons are at least 48 CSS pixels,
// below the game upright and beside it sideways; nothing scrolls, selects
// text, zooms on a double tap or opens a menu on a long press. With
// MOF_WEB_SHOTS=FOLDER a screenshot of each is kept there.
'use strict';
const path = require('path');
const lib = require('./lib.js');

const SCREENS = [
  { name: 'phone upright', width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true },
  { name: 'phone sideways', width: 844, height: 390, deviceScaleFactor: 3, isMobile: true, hasTouch: true, isLandscape: true },
  { name: '1366x768', width: 1366, height: 768 },
  { name: '1920x1080', width: 1920, height: 1080 },
];

// What the page shows, in CSS pixels.
function measure() {
  const box = (el) => { const r = el.getBoundingClientRect(); return { x: r.left, y: r.top, w: r.width, h: r.height }; };
  const menu = new MouseEvent('contextmenu', { bubbles: true, cancelable: true });
  document.getElementById('screen').dispatchEvent(menu);
  const style = getComputedStyle(document.body);
  return {
    canvas: box(document.getElementById('screen')),
    stage: box(document.getElementById('stage')),
    buttons: [...document.querySelectorAll('#touch button')].map(box),
    touch: document.body.classList.contains('touch'),
    scrolls: document.scrollingElement.scrollHeight > innerHeight || document.scrollingElement.scrollWidth > innerWidth,
    touchAction: style.touchAction,
    userSelect: style.userSelect || style.webkitUserSelect,
    menuPrevented: menu.defaultPrevented,
    view: { w: innerWidth, h: innerHeight },
  };
}

// The screens of one kind, touch or not, each measured in a new page of a
// browser of that kind; resolves with how much of the room the game fills.
async function measured(address, touch) {
  const lines = [];
  const b = await lib.browser(process.env, touch);
  try {
    for (const screen of SCREENS.filter((s) => Boolean(s.hasTouch) === touch)) {
      const page = await lib.newPage(b);
      await page.setViewport(screen);
      await page.goto(address + '?lang=en&test-random=0.5');
      await page.waitForFunction(() => window.MofPage && MofPage.state === 'ready', { timeout: 20000 });
      await page.keyboard.press('Shift');
      await lib.waitForTrace(page, 1);  // the office screen is drawn
      const m = await page.evaluate(measure);
      const across = m.canvas.w / m.stage.w, down = m.canvas.h / m.stage.h;
      const what = screen.name;
      lib.check(Math.max(across, down) >= 0.95, `${what}: the game fills ${(100 * across).toFixed(0)} % across and ${(100 * down).toFixed(0)} % down`);
      lib.check(m.canvas.x >= 0 && m.canvas.y >= 0 && m.canvas.x + m.canvas.w <= m.view.w + 0.5 && m.canvas.y + m.canvas.h <= m.view.h + 0.5, `${what}: the game is not all on the screen`);
      lib.check(!m.scrolls, `${what}: the page scrolls`);
      lib.check(m.touchAction === 'manipulation', `${what}: touch-action is ${m.touchAction}`);
      lib.check(m.userSelect === 'none', `${what}: text can be selected`);
      lib.check(m.menuPrevented, `${what}: a long press would open a menu`);
      lib.check(m.touch === Boolean(screen.hasTouch), `${what}: the touch buttons are ${m.touch ? 'shown' : 'hidden'}`);
      if (screen.hasTouch) {
        for (const button of m.buttons) {
          lib.check(button.w >= 48 && button.h >= 48, `${what}: a button of ${button.w}x${button.h}`);
          lib.check(button.y + button.h <= m.view.h && button.y >= m.view.h / 2, `${what}: a button out of the thumb's reach at y ${button.y}`);
          if (screen.isLandscape) lib.check(button.x >= m.canvas.x + m.canvas.w, `${what}: a button not beside the game`);
          else lib.check(button.y >= m.canvas.y + m.canvas.h, `${what}: a button not below the game`);
        }
      }
      if (process.env.MOF_WEB_SHOTS) await page.screenshot({ path: path.join(process.env.MOF_WEB_SHOTS, what.replace(/ /g, '-') + '.png') });
      lines.push(`${what} ${(100 * Math.max(across, down)).toFixed(1)} %`);
      await page.close();
    }
  } finally {
    await b.close();
  }
  return lines;
}

lib.run('web_layout', async () => {
  const phones = lib.engine !== 'webkit';
  const site = await lib.serve();
  try {
    const lines = [...(phones ? await measured(site.address, true) : []), ...await measured(site.address, false)];
    const unrun = phones ? '' : ' (no phone: WebKitGTK\'s driver emulates neither device pixels nor touch)';
    console.log(`web_layout: the game fills ${lines.join(', ')}; buttons placed, nothing scrolls or selects${unrun}`);
  } finally {
    site.stop();
  }
});
