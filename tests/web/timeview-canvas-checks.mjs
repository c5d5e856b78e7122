// The time view's two canvases, the sky and the velocity chart, pixel for
// pixel against the desktop build's rasters of the same states
// (raster-cases.mjs), each raster pixel a square of the canvas's whole
// factor: at the layout's own size, where the states follow one another in
// one page as the canvases write only what changed, and enlarged in a
// window of 1920 x 1080.

import {canvasDifference, keysToPosition, timeViewCases} from './raster-cases.mjs';

const FirstViewSliders = ['ScrollBar1', 'ScrollBar2', 'ScrollBar3', 'ScrollBar4', 'ScrollBar5'];
const TimingSliders = ['PeriodSlider', 'PeriastronTimeSlider', 'DistanceSlider'];
// The two canvases and their rasters' sizes.
const Canvases = [['sky', 'TimeSky', 800, 594], ['chart', 'TimeChart', 721, 200]];

// Sets the sliders of a case by their keys, the first view's before the
// view opens, the view's in it, and fails where one does not reach its
// position.
async function showCase(page, c) {
  const set = async (id, target) => {
    const reached = await page.evaluate(keysToPosition, id, target);
    if (reached !== target) throw new Error(`${c.name}: ${id} reached ${reached}, not ${target}`);
  };
  for (const [k, id] of FirstViewSliders.entries()) await set(id, c.p[k]);
  await page.evaluate(() => document.getElementById('TimeViewButton').click());
  await page.waitForFunction(() => document.getElementById('TimeView').checkVisibility());
  for (const [k, id] of TimingSliders.entries()) await set(id, c.timing[k]);
  await set('YearSlider', c.year);
}

// Where the canvas of `part` differs from the native raster, or nothing.
async function partDifference(page, native, c, part) {
  const [, id, width, height] = Canvases.find(([name]) => name === part);
  const factor = await page.$eval('#' + id, (canvas, w) => canvas.width / w, width);
  if (!Number.isInteger(factor)) return [`${c.name} ${part}: the canvas is ${factor} times the raster`];
  const difference = await page.evaluate(canvasDifference, native[`${c.name} ${part}`].toString('base64'), factor, id,
    width, height);
  return difference ? [`${c.name} ${part} at ${factor} x: ${difference}`] : [];
}

const compareCases = (cases) => async (page, native) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
  const failures = [];
  for (const c of cases) {
    await showCase(page, c);
    failures.push(...await partDifference(page, native, c, 'sky'));
    // The chart is drawn when its switch shows it.
    await page.click('#ChartSwitch input');
    await page.waitForFunction(() => document.getElementById('TimeChart').checkVisibility());
    failures.push(...await partDifference(page, native, c, 'chart'));
    await page.click('#ChartSwitch input');
    await page.click('#BackButton');
    await page.waitForFunction(() => !document.getElementById('TimeView').checkVisibility());
  }
  if (failures.length > 0) throw new Error(failures.join('; '));
};

export const timeViewCanvasChecks = [
  ['the time view\'s canvases equal the desktop rasters at the layout\'s own size', compareCases(timeViewCases)],
  ['the time view\'s canvases equal the desktop rasters enlarged in a window of 1920 x 1080',
    compareCases(timeViewCases.slice(0, 1)), {width: 1920, height: 1080}],
];
