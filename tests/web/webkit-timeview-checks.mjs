// The time view in WebKit, through WebDriver: it opens over the first view
// and gives it back as left; a step of P by a key shows in its box, its
// value text and the readout; play runs the year and, paused, asks for no
// frame; and its two canvases equal the desktop build's rasters
// (raster-cases.mjs).

import assert from 'node:assert/strict';
import {By, Key} from 'selenium-webdriver';
import {canvasDifference, keysToPosition, timeViewCases} from './raster-cases.mjs';

const js = (driver, script, ...args) => driver.executeScript(script, ...args);
const text = (driver, id) => js(driver, 'return document.getElementById(arguments[0]).textContent', id);
const shown = (driver, id) => js(driver, 'return document.getElementById(arguments[0]).checkVisibility()', id);

async function leaveInfo(driver) {
  await driver.findElement(By.id('Button8')).click();
  await driver.wait(() => js(driver, 'return document.getElementById("Panel5").hidden'), 5000);
}

// The opener by its click, as the other browsers' checks open it.
async function openView(driver) {
  await js(driver, 'document.getElementById("TimeViewButton").click()');
  await driver.wait(() => shown(driver, 'TimeView'), 5000);
}

async function back(driver) {
  await driver.findElement(By.id('BackButton')).click();
  await driver.wait(async () => !(await shown(driver, 'TimeView')), 5000);
}

const set = async (driver, id, target) => {
  assert.deepStrictEqual(await js(driver, `return (${keysToPosition})(arguments[0], arguments[1])`, id, target), target, id);
};

export const webkitTimeViewChecks = [
  ['the time view opens over the first view and goes back to it as it was left', async (driver) => {
    await leaveInfo(driver);
    await driver.findElement(By.id('ScrollBar1')).sendKeys(Key.ARROW_RIGHT);
    const left = [await text(driver, 'Edit1'), await text(driver, 'Label11')];
    await openView(driver);
    assert.deepStrictEqual(await js(driver, 'return document.activeElement.id'), 'PeriodSlider', 'the focus on opening');
    await back(driver);
    assert.deepStrictEqual([await text(driver, 'Edit1'), await text(driver, 'Label11')], left, 'the first view');
    await driver.findElement(By.id('ScrollBar1')).sendKeys(Key.ARROW_RIGHT);
    assert.deepStrictEqual(await text(driver, 'Edit1'), '0,593', 'the first view after going back');
  }],
  ['a key on P shows in its box, its value text and the readout; the year goes to its end', async (driver) => {
    await leaveInfo(driver);
    await openView(driver);
    const readout = await text(driver, 'TimingReadout');
    await driver.findElement(By.id('PeriodSlider')).sendKeys(Key.ARROW_RIGHT);
    assert.deepStrictEqual(await text(driver, 'PeriodBox'), '20,01', 'PeriodBox');
    assert.deepStrictEqual(await js(driver, 'return document.getElementById("PeriodSlider").getAttribute("aria-valuetext")'),
      '20,01 Jahre', 'the value text');
    assert.notDeepStrictEqual(await text(driver, 'TimingReadout'), readout, 'the readout');
    await driver.findElement(By.id('YearSlider')).sendKeys(Key.END);
    assert.deepStrictEqual(await text(driver, 'YearBox'), '2010,00', 'YearBox');
  }],
  ['play runs the year and, paused, leaves no frame asked for', async (driver) => {
    await leaveInfo(driver);
    await openView(driver);
    await js(driver, `const request = window.requestAnimationFrame.bind(window);
      const pending = window.sternPendingFrames = new Set();
      window.requestAnimationFrame = (callback) => {
        const handle = request((time) => { pending.delete(handle); callback(time); });
        pending.add(handle);
        return handle;
      };
      const cancel = window.cancelAnimationFrame.bind(window);
      window.cancelAnimationFrame = (handle) => { pending.delete(handle); cancel(handle); };`);
    const start = await text(driver, 'YearBox');
    await driver.findElement(By.id('PlayButton')).click();
    await driver.wait(async () => (await text(driver, 'YearBox')) !== start, 5000);
    await driver.findElement(By.id('PlayButton')).click();
    const stopped = await text(driver, 'YearBox');
    await driver.wait(async () => (await js(driver, 'return window.sternPendingFrames.size')) === 0, 1000);
    await driver.sleep(300);
    assert.deepStrictEqual(await text(driver, 'YearBox'), stopped, 'the year after the pause');
    assert.deepStrictEqual(await js(driver, 'return window.sternPendingFrames.size'), 0, 'frames asked for after the pause');
  }],
  ['the time view\'s canvases equal the desktop rasters', async (driver, native) => {
    await leaveInfo(driver);
    const failures = [];
    const compare = async (c, part, id, width, height) => {
      const factor = await js(driver, 'return document.getElementById(arguments[0]).width / arguments[1]', id, width);
      const difference = await js(driver, `return (${canvasDifference})(...arguments)`,
        native[`${c.name} ${part}`].toString('base64'), factor, id, width, height);
      if (difference) failures.push(`${c.name} ${part}: ${difference}`);
    };
    for (const c of timeViewCases) {
      for (const [k, target] of c.p.entries()) await set(driver, 'ScrollBar' + (k + 1), target);
      await openView(driver);
      for (const [k, id] of ['PeriodSlider', 'PeriastronTimeSlider', 'DistanceSlider'].entries()) await set(driver, id, c.timing[k]);
      await set(driver, 'YearSlider', c.year);
      await compare(c, 'sky', 'TimeSky', 800, 594);
      await driver.findElement(By.css('#ChartSwitch input')).click();
      await driver.wait(() => shown(driver, 'TimeChart'), 5000);
      await compare(c, 'chart', 'TimeChart', 721, 200);
      await driver.findElement(By.css('#ChartSwitch input')).click();
      await back(driver);
    }
    assert.ok(failures.length === 0, failures.join('; '));
  }],
];
