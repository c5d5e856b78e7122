// The page lets go of what it no longer shows: an error box's listeners go
// with the box, and a change of the device pixel ratio watches the new
// ratio instead of adding a watch. Counted through the test page's
// sternTestListeners: the listeners added and not removed, and the slots
// of their table.

import assert from 'node:assert/strict';

const listeners = (page) => page.evaluate(() => Module.sternTestListeners());

const leaveInfo = async (page) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
};

const canvasWidth = (page) => page.evaluate(() => document.getElementById('PaintBox1').width);
// The canvas takes another size once the page has followed a new ratio
// (how large depends on the zoom the ratio stands for).
const canvasResized = (page, width) =>
  page.waitForFunction((w) => document.getElementById('PaintBox1').width !== w, {}, width);

export const listenerChecks = [
  ['error boxes leave no listener behind', async (page) => {
    await leaveInfo(page);
    // Past e = 1 the minor axis has no value, and rounding it to a pixel fails.
    await page.evaluate(() => Module.sternTestWidenSlider('ScrollBar1', 0, 5000));
    await page.focus('#ScrollBar1');
    const counts = [];
    for (let k = 0; k < 3; ++k) {
      await page.keyboard.press('End');
      await page.waitForSelector('.message-box');
      // Escape answers the box as OK does, the third time OK itself.
      await page.keyboard.press(k < 2 ? 'Escape' : 'Enter');
      await page.waitForFunction(() => document.querySelector('.message-box') === null);
      await page.keyboard.press('Home');
      counts.push(await listeners(page));
    }
    assert.deepStrictEqual(counts.slice(1), [counts[0], counts[0]], 'listeners after each box');
  }],
  ['a change of the device pixel ratio watches the new ratio only', async (page) => {
    const before = await listeners(page);
    // With the window's size: headless Chromium reports a change of the
    // ratio alone to no media query.
    for (const [width, deviceScaleFactor] of [[1100, 2], [1025, 1], [1100, 2], [1025, 1]]) {
      const last = await canvasWidth(page);
      await page.setViewport({width, height: 737, deviceScaleFactor});
      await canvasResized(page, last);
    }
    assert.deepStrictEqual(await listeners(page), before, 'listeners after four changes');
  }],
];
