// The program magnified: Ctrl +, Ctrl -, Ctrl 0 and Ctrl with the wheel step
// the page's zoom on top of its fit, up to four times; the browser's own zoom
// enlarges it as it would any page; and magnified, the page scrolls so that
// every control the keyboard reaches comes into view.

import assert from 'node:assert/strict';

const leaveInfo = async (page) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
};

// The layout's width on the screen, device pixels.
const shownWidth = (page) => page.$eval('#Form1', (e) => e.getBoundingClientRect().width * window.devicePixelRatio);

const ctrl = async (page, key) => {
  await page.keyboard.down('Control');
  await page.keyboard.press(key);
  await page.keyboard.up('Control');
};

// Tabs through every control the keyboard reaches and names those the view
// does not show whole.
async function unreached(page) {
  const missed = [];
  const seen = new Set();
  for (let k = 0; k < 40; ++k) {
    await page.keyboard.press('Tab');
    const at = await page.evaluate(() => {
      const e = document.activeElement;
      const control = e?.closest('.control');
      if (!control) return null;
      const box = e.getBoundingClientRect();
      return {id: control.id, left: box.left, top: box.top, right: box.right, bottom: box.bottom,
        width: document.documentElement.clientWidth, height: document.documentElement.clientHeight};
    });
    if (!at || seen.has(at.id)) continue;
    seen.add(at.id);
    if (at.left < -0.5 || at.top < -0.5 || at.right > at.width + 0.5 || at.bottom > at.height + 0.5)
      missed.push(`${at.id} at ${Math.round(at.left)}, ${Math.round(at.top)}`);
  }
  assert.ok(seen.size >= 15, `only ${seen.size} controls reached`);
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

const largestCheck = ['at the largest zoom the page scrolls every control the keyboard reaches into view', async (page) => {
  await leaveInfo(page);
  const fitted = await shownWidth(page);
  for (let k = 0; k < 10; ++k) await ctrl(page, 'Equal');
  const width = await shownWidth(page);
  assert.ok(Math.abs(width - 4 * fitted) < 2, `${width} against ${fitted} fitted`);
  const missed = await unreached(page);
  assert.ok(missed.length === 0, `out of view: ${missed.join('; ')}`);
  // Firefox leaves the first slider out of view when the focus comes back
  // from the browser's own controls: not yet handled.
}, {width: 1366, height: 728}, {browsers: ['chromium']}];

// The browser's zoom as the page sees it: twice the device pixels per CSS
// pixel and half the CSS pixels across (emulated through the device metrics).
const browserZoomCheck = ['at 200 % browser zoom the program is twice as large and every control is reached', async (page) => {
  await leaveInfo(page);
  const atHundred = await shownWidth(page);
  await page.setViewport({width: 683, height: 364, deviceScaleFactor: 2});
  await page.waitForFunction((w) => Math.abs(document.getElementById('Form1').getBoundingClientRect().width * 2 - w) < 2, {},
      2 * atHundred);
  const scrolls = await page.evaluate(() => document.body.scrollWidth > document.body.clientWidth);
  assert.ok(scrolls, 'the page does not scroll');
  const missed = await unreached(page);
  assert.ok(missed.length === 0, `out of view: ${missed.join('; ')}`);
  // Back at 100 % the program fits again.
  await page.setViewport({width: 1366, height: 728, deviceScaleFactor: 1});
  await page.waitForFunction((w) => Math.abs(document.getElementById('Form1').getBoundingClientRect().width - w) < 1, {}, atHundred);
}, {width: 1366, height: 728}, {browsers: ['chromium']}];

export const zoomChecks = [keyCheck, largestCheck, browserZoomCheck];
