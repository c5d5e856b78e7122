// The program magnified: Ctrl +, Ctrl -, Ctrl 0 and Ctrl with the wheel step
// the page's zoom on top of its fit, up to four times; the browser's own zoom
// enlarges it as it would any page; and magnified, the page scrolls so that
// every control the keyboard reaches comes into view.

import assert from 'node:assert/strict';

const leaveInfo = async (page) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
};

// The width of a view's layout on the screen, device pixels.
const shownWidth = (page, id = 'Form1') =>
  page.$eval('#' + id, (e) => e.getBoundingClientRect().width * window.devicePixelRatio);

const ctrl = async (page, key) => {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
};

// Whether the focus is on the first or the last control the keyboard
// reaches, in document order as the page's tab order is.
const atEnd = (page, last) => page.evaluate((last) => {
  const stops = [...document.querySelectorAll('button, input, [tabindex]')]
      .filter((e) => e.tabIndex >= 0 && !e.disabled && e.checkVisibility() && !e.closest('[inert]'));
  return document.activeElement === stops.at(last ? -1 : 0);
}, last);

// The control with the focus, and whether the view shows it: whole, or
// where it is larger than the view (a long slider), from its start.
const focused = (page) => page.evaluate(() => {
  const e = document.activeElement;
  const control = e?.closest('.control');
  if (!control) return null;
  const box = e.getBoundingClientRect();
  const fits = (start, end, view) => start >= -0.5 && (end <= view + 0.5 || (end - start > view && start < view / 2));
  const shown = fits(box.left, box.right, document.documentElement.clientWidth) &&
      fits(box.top, box.bottom, document.documentElement.clientHeight);
  return {id: control.id, shown, where: `${control.id} at ${Math.round(box.left)}, ${Math.round(box.top)}`};
});

// Tabs from the first control to the last and back with Shift+Tab, and
// names the controls the view does not show whole. The walk stays in the
// page: a focus that leaves it for the browser's own controls comes back
// without a focus event where puppeteer's keys are WebDriver BiDi's
// (Firefox), as a real keyboard's does not.
async function unreached(page, least = 15) {
  const missed = [];
  const seen = new Set();
  for (const [keys, last] of [[['Tab'], true], [['Shift', 'Tab'], false]]) {
    for (let k = 0; k < 40 && !(await atEnd(page, last)); ++k) {
      for (const key of keys) await page.keyboard.down(key);
      for (const key of keys.toReversed()) await page.keyboard.up(key);
      const at = await focused(page);
      if (!at) continue;
      seen.add(at.id);
      if (!at.shown) missed.push(at.where);
    }
  }
  assert.ok(seen.size >= least, `only ${seen.size} controls reached`);
  return missed;
}

const keyCheck = ['Ctrl +, Ctrl -, Ctrl 0 and Ctrl with the wheel step the program\'s zoom', async (page) => {
  await leaveInfo(page);
  const fitted = await shownWidth(page);
  const steps = [['Equal', 1.1], ['NumpadAdd', 1.25], ['Minus', 1.1], ['Digit0', 1], ['Minus', 1]];
  for (const [key, factor] of steps) {
    await ctrl(page, key);
    const width = await shownWidth(page);
    assert.ok(Math.abs(width - fitted * factor) < 1, `after Ctrl ${key}: ${width} against ${fitted} fitted`);
  }
  // Over a slider, the wheel with Ctrl magnifies and leaves the slider alone.
  const before = await page.$eval('#ScrollBar4', (e) => e.getAttribute('aria-valuenow'));
  const box = await (await page.$('#ScrollBar4')).boundingBox();
  await page.mouse.move(box.x + box.width / 2, box.y + box.height / 2);
  await page.keyboard.down('Control');
  await page.mouse.wheel({deltaY: -100});
  await page.keyboard.up('Control');
  await page.waitForFunction((w) => Math.abs(document.getElementById('Form1').getBoundingClientRect().width - w) < 1, {},
      1.1 * fitted);
  assert.deepStrictEqual(await page.$eval('#ScrollBar4', (e) => e.getAttribute('aria-valuenow')), before, 'the slider moved');
}, {width: 1025, height: 737}];

// The views the keyboard walks magnified, each with the element that is
// magnified and the controls the keyboard reaches there at least: the
// first view, and the time view, fitted by the same rule.
const views = [
  {name: 'the program', id: 'Form1', least: 15, open: async () => {}},
  {name: 'the time view', id: 'TimeView', least: 13, open: async (page) => {
    await page.evaluate(() => document.getElementById('TimeViewButton').click());
    await page.waitForFunction(() => document.getElementById('TimeView').checkVisibility());
  }},
];

const largestChecks = views.map((view) => [
  `at the largest zoom the page scrolls every control of ${view.name} the keyboard reaches into view`, async (page) => {
    await leaveInfo(page);
    await view.open(page);
    const fitted = await shownWidth(page, view.id);
    for (let k = 0; k < 10; ++k) await ctrl(page, 'Equal');
    const width = await shownWidth(page, view.id);
    assert.ok(Math.abs(width - 4 * fitted) < 2, `${width} against ${fitted} fitted`);
    const missed = await unreached(page, view.least);
    assert.ok(missed.length === 0, `out of view: ${missed.join('; ')}`);
  }, {width: 1366, height: 728}]);

// The browser's own zoom, as its setting of the page zoom sets it for
// every page (Chromium's zoom keys are the program's own), from the
// settings page `settings`.
async function setBrowserZoom(settings, page, factor) {
  await settings.evaluate((f) => new Promise((resolve) => chrome.settingsPrivate.setDefaultZoom(f, resolve)), factor);
  await page.waitForFunction((f) => window.devicePixelRatio === f, {}, factor);
}

// In a browser with a window, as the user has it: at 200 % twice the device
// pixels per CSS pixel, half the CSS pixels across, and the program twice
// as large on the screen.
const browserZoomCheck = ['at 200 % browser zoom the program is twice as large and every control is reached', async (page) => {
  await leaveInfo(page);
  const atHundred = await shownWidth(page);
  const settings = await page.browser().newPage();
  await settings.goto('chrome://settings');
  await page.bringToFront();
  await setBrowserZoom(settings, page, 2);
  assert.deepStrictEqual(await page.evaluate(() => [window.innerWidth, window.innerHeight]), [683, 364], 'the CSS pixels across');
  await page.waitForFunction((w) => Math.abs(document.getElementById('Form1').getBoundingClientRect().width * 2 - w) < 2, {},
      2 * atHundred);
  const scrolls = await page.evaluate(() => document.body.scrollWidth > document.body.clientWidth);
  assert.ok(scrolls, 'the page does not scroll');
  // The control that had the focus is still in view.
  const first = await focused(page);
  assert.ok(first.shown, `out of view after the zoom: ${first.where}`);
  const missed = await unreached(page);
  // And in the time view.
  const [, timeView] = views;
  await timeView.open(page);
  const timeAtTwo = await shownWidth(page, timeView.id);
  missed.push(...await unreached(page, timeView.least));
  assert.ok(missed.length === 0, `out of view: ${missed.join('; ')}`);
  // Back at 100 % the view fits again, at half the size.
  await setBrowserZoom(settings, page, 1);
  await page.waitForFunction((w) => Math.abs(document.getElementById('TimeView').getBoundingClientRect().width - w) < 1, {},
      timeAtTwo / 2);
  await settings.close();
}, {width: 1366, height: 728}, {browsers: ['chromium'], headful: true}];

export const zoomChecks = [keyCheck, ...largestChecks, browserZoomCheck];
