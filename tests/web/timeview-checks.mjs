// The time view on the page: opened and left, the first view as it was
// left; its sky the same whatever the first view's switches; a step of each slider in its box, its value text and the readout;
// the play, which asks for animation frames only while it runs; its names
// for screen readers, axe-core's audit and its touch targets.
//
// Its opener is not shown yet: the checks open the view by the opener's
// click, which the element takes shown or not.

import {auditProblems} from './access-checks.mjs';
import {hitAreaProblems} from './device-checks.mjs';

const open = async (page) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
  await page.evaluate(() => document.getElementById('TimeViewButton').click());
  await page.waitForFunction(() => document.getElementById('TimeView').checkVisibility());
};
const text = (page, id) => page.$eval('#' + id, (e) => e.textContent);
const attribute = (page, id, name) => page.$eval('#' + id, (e, n) => e.getAttribute(n), name);
const canvasHash = (page, id) => page.$eval('#' + id, (canvas) => {
  const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let hash = 2166136261;
  for (let k = 0; k < bytes.length; ++k) hash = Math.imul(hash ^ bytes[k], 16777619);
  return hash >>> 0;
});

// Counts the animation frames the page has asked for and not yet had.
const countFrames = (page) => page.evaluate(() => {
  const request = window.requestAnimationFrame.bind(window), cancel = window.cancelAnimationFrame.bind(window);
  const pending = new Set();
  window.sternPendingFrames = pending;
  window.requestAnimationFrame = (callback) => {
    const handle = request((time) => {
      pending.delete(handle);
      callback(time);
    });
    pending.add(handle);
    return handle;
  };
  window.cancelAnimationFrame = (handle) => {
    pending.delete(handle);
    cancel(handle);
  };
});

// Each slider, a key (a step to the right; the year to its end, as a
// hundredth of a year may move S2 by less than a pixel), its box and value
// text after it,
// whether the readout's words change (P and R0 stand in it; a hundredth of
// T may leave its two digits as they were; the year alone changes none),
// and the drawing that changes: R0 moves only the velocities.
const sliderSteps = [
  {slider: 'PeriodSlider', box: 'PeriodBox', value: '20,01', said: '20,01 Jahre', readout: true, drawing: 'TimeSky'},
  {slider: 'PeriastronTimeSlider', box: 'PeriastronTimeBox', value: '2000,01', said: /2000,01/, readout: null, drawing: 'TimeSky'},
  {slider: 'DistanceSlider', box: 'DistanceBox', value: '10,01', said: /10,01/, readout: true, drawing: 'TimeChart'},
  {slider: 'YearSlider', key: 'End', box: 'YearBox', value: '2010,00', said: /2010,00/, readout: false, drawing: 'TimeSky'},
];

export const timeViewChecks = [
  ['the time view opens over the first view and goes back to it as it was left', async (page) => {
    await page.click('#Button8');
    await page.waitForFunction(() => document.getElementById('Panel5').hidden);
    await page.focus('#ScrollBar1');
    await page.keyboard.press('ArrowRight');
    const left = {sky: await canvasHash(page, 'PaintBox1'), e: await attribute(page, 'ScrollBar1', 'aria-valuenow'),
      box: await text(page, 'Edit1'), readout: await text(page, 'Label11')};
    await page.evaluate(() => document.getElementById('TimeViewButton').click());
    await page.waitForFunction(() => document.getElementById('TimeView').checkVisibility());
    if (await page.evaluate(() => document.activeElement.id) !== 'PeriodSlider') throw new Error('the focus is not on P');
    if (!(await page.$eval('#ScrollBar1', (e) => e.closest('[inert]') !== null || e.tabIndex < 0)))
      throw new Error('the first view stays reachable under the time view');
    await page.click('#BackButton');
    await page.waitForFunction(() => !document.getElementById('TimeView').checkVisibility());
    const now = {sky: await canvasHash(page, 'PaintBox1'), e: await attribute(page, 'ScrollBar1', 'aria-valuenow'),
      box: await text(page, 'Edit1'), readout: await text(page, 'Label11')};
    for (const key of Object.keys(left)) {
      if (now[key] !== left[key]) throw new Error(`the first view's ${key} was ${left[key]}, is ${now[key]}`);
    }
    await page.focus('#ScrollBar1');
    await page.keyboard.press('ArrowRight');
    if (await attribute(page, 'ScrollBar1', 'aria-valuenow') === left.e) throw new Error('the first view does not work again');
  }],

  ['the time view\'s sky shows the measured orbit whichever of the first view\'s switches is on', async (page) => {
    await page.click('#Button8');
    await page.waitForFunction(() => document.getElementById('Panel5').hidden);
    const skies = new Set();
    for (const [model, observed] of [[true, true], [true, false], [false, true], [false, false]]) {
      for (const [id, on] of [['CheckBox1', model], ['CheckBox2', observed]]) {
        if (await page.$eval(`#${id} input`, (e) => e.checked) !== on) await page.click(`#${id} input`);
      }
      await page.evaluate(() => document.getElementById('TimeViewButton').click());
      await page.waitForFunction(() => document.getElementById('TimeView').checkVisibility());
      skies.add(await canvasHash(page, 'TimeSky'));
      await page.click('#BackButton');
      await page.waitForFunction(() => !document.getElementById('TimeView').checkVisibility());
    }
    if (skies.size !== 1) throw new Error(`the sky differs with the first view's switches (${skies.size} skies)`);
  }],

  ['a step of each slider of the time view shows in its box, its value text and the readout', async (page) => {
    await open(page);
    for (const step of sliderSteps) {
      // The chart is drawn while it is shown.
      const chart = step.drawing === 'TimeChart';
      if (chart) await page.click('#ChartSwitch input');
      const readout = await text(page, 'TimingReadout'), drawn = await canvasHash(page, step.drawing);
      await page.focus('#' + step.slider);
      await page.keyboard.press(step.key ?? 'ArrowRight');
      const box = await text(page, step.box), said = await attribute(page, step.slider, 'aria-valuetext');
      if (box !== step.value) throw new Error(`${step.box} shows ${box}, not ${step.value}`);
      if (typeof step.said === 'string' ? said !== step.said : !step.said.test(said))
        throw new Error(`${step.slider} says ${said}`);
      if (step.readout !== null && (await text(page, 'TimingReadout') !== readout) !== step.readout)
        throw new Error(`the readout ${step.readout ? 'stays' : 'changes'} at a step of ${step.slider}`);
      if (await canvasHash(page, step.drawing) === drawn) throw new Error(`${step.drawing} stays at a step of ${step.slider}`);
      if (chart) await page.click('#ChartSwitch input');
    }
    // After the sliders rest, the readout is said.
    await page.waitForFunction(() => document.getElementById('ReadoutAnnouncement').textContent.includes('mas'),
      {timeout: 5000});
  }],

  ['the time view\'s play runs the year and, paused, leaves no animation frame asked for', async (page) => {
    await open(page);
    await countFrames(page);
    const start = await text(page, 'YearBox');
    if (await attribute(page, 'PlayButton', 'aria-label') !== 'Zeit abspielen') throw new Error('the play button is not named for play');
    await page.click('#PlayButton');
    await page.waitForFunction((was) => document.getElementById('YearBox').textContent !== was, {timeout: 5000}, start);
    if (await attribute(page, 'PlayButton', 'aria-label') !== 'Zeit anhalten') throw new Error('the playing button is not named for pause');
    await page.click('#PlayButton');
    const stopped = await text(page, 'YearBox');
    await page.waitForFunction((date) => document.getElementById('ReadoutAnnouncement').textContent.includes(date),
      {timeout: 5000}, stopped);
    await new Promise((resolve) => setTimeout(resolve, 300));
    const pending = await page.evaluate(() => window.sternPendingFrames.size);
    if (pending !== 0) throw new Error(`${pending} frames asked for after the pause`);
    if (await text(page, 'YearBox') !== stopped) throw new Error('the year runs on after the pause');
    // Leaving the view while it plays stops it too.
    await page.click('#PlayButton');
    await page.click('#BackButton');
    await new Promise((resolve) => setTimeout(resolve, 100));
    if (await page.evaluate(() => window.sternPendingFrames.size) !== 0) throw new Error('frames asked for after leaving the view');
  }],

  ['the time view\'s chart replaces the sky and has a text alternative', async (page) => {
    await open(page);
    await page.click('#ChartSwitch input');
    await page.waitForFunction(() => document.getElementById('TimeChart').checkVisibility());
    const described = await page.$eval('#TimeChart', (e) => [e.getAttribute('role'), e.getAttribute('aria-label'),
      document.getElementById(e.getAttribute('aria-describedby'))?.textContent ?? '']);
    if (described[0] !== 'img' || !described[1] || !/\d/.test(described[2]))
      throw new Error(`the chart is described as ${JSON.stringify(described)}`);
    if (await page.$eval('#TimeSky', (e) => e.checkVisibility())) throw new Error('the sky stays beside the chart');
  }],

  ['the time view\'s document order is its tab order, its panels named groups', async (page) => {
    await open(page);
    const found = await page.evaluate(() => ({
      order: [...document.querySelectorAll('#TimeView [tabindex="0"], #TimeView button, #TimeView input')]
        .map((e) => e.id || e.closest('.control').id),
      groups: [...document.querySelectorAll('#TimeView [role=group], #TimeView[role=group]')].map((e) => e.id),
    }));
    // Panel by panel, as a document can hold them: the side panel with its
    // tip, then the year control and the chart's switch, then the help
    // page's button.
    const order = ['PeriodSlider', 'PeriodBox', 'PeriastronTimeSlider', 'PeriastronTimeBox', 'DistanceSlider', 'DistanceBox',
      'TimeTipButton', 'TimeHelpButton', 'BackButton', 'TimeTipCloseButton', 'PlayButton', 'YearSlider', 'YearBox',
      'ChartSwitch', 'TimeHelpCloseButton'];
    if (found.order.join(', ') !== order.join(', ')) throw new Error(`document order ${found.order.join(', ')}`);
    if (found.groups.length !== 7) throw new Error(`groups ${found.groups.join(', ')}`);
  }],

  ['axe-core finds no violation on the time view', async (page) => {
    await open(page);
    const problems = await auditProblems(page);
    if (problems.length > 0) throw new Error(problems.join('; '));
  }, undefined, {browsers: ['chromium']}],

  ['every control of the time view is a touch target of 24 x 24 pixels', async (page) => {
    await open(page);
    const problems = await hitAreaProblems(page, ['.slider-box', '.valuebox', '.button', '.checkbox'].map((kind) => '#TimeView ' + kind).join(', '));
    if (problems.length > 0) throw new Error(problems.join('; '));
  }, {width: 1025, height: 737}],
];
