// Figures of the web page in headless Chromium, from file://:
// - a slider's key event: the time from the event to the end of its
//   handling, and to the new scene being in the canvas, median of many
//   events, in the windows people have (1920 x 1080 at one device pixel per
//   CSS pixel, 1280 x 800 at two) and in the layout's own size, each also
//   with the CPU throttled four times (DevTools, like a slow Chromebook);
// - one animation frame of the time view while it plays: the time in the
//   page's frame callback of the frames that drew, median and slowest
//   tenth, also throttled;
// - loading the file to the first scene behind the info panel, median of
//   several loads, also throttled.
//
//   node browser-bench.mjs --page build-web/stern-s2.html [--changes 300] [--loads 7]

import path from 'node:path';
import {launchBrowser, openPage} from './harness.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes('--' + name) ? args[args.indexOf('--' + name) + 1] : fallback);
const pagePath = path.resolve(option('page'));
const changes = Number(option('changes', 300));
const loads = Number(option('loads', 7));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
};

const windows = [
  {name: '1920 x 1080 at 1', viewport: {width: 1920, height: 1080, deviceScaleFactor: 1}},
  {name: '1280 x 800 at 2', viewport: {width: 1280, height: 800, deviceScaleFactor: 2}},
  {name: '1025 x 737 at 1', viewport: {width: 1025, height: 737, deviceScaleFactor: 1}},
];
const Throttling = 4;

async function throttle(page, rate) {
  const session = await page.target().createCDPSession();
  await session.send('Emulation.setCPUThrottlingRate', {rate});
  return session;
}

// Key events straight to the slider, each timed to the end of its handling
// and to the moment its handler had put the new scene into the canvas.
async function keyTimes(page, count) {
  return page.evaluate((n) => {
    const slider = document.getElementById('ScrollBar4');
    const handled = [], painted = [];
    for (let k = 0; k < n; ++k) {
      const key = k % 2 === 0 ? 'ArrowRight' : 'ArrowLeft';
      const before = window.sternPaints;
      const start = performance.now();
      slider.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true}));
      const end = performance.now();
      if (window.sternPaints !== before + 1) throw new Error('a change painted no scene');
      handled.push(end - start);
      painted.push(window.sternLastPaint - start);
    }
    return {handled, painted};
  }, count);
}

// The time view's frames while it plays, each timed from the start to the
// end of the page's frame callback; the frames in which the year moved
// drew both rasters. The view is opened by its control's click, shown or
// not, and left playing until `count` frames have drawn.
async function playFrameTimes(page, count) {
  await page.evaluate(() => {
    document.getElementById('TimeViewButton').click();
    const request = window.requestAnimationFrame.bind(window);
    window.sternFrames = [];
    window.requestAnimationFrame = (callback) => request((time) => {
      const paints = window.sternPaints, start = performance.now();
      callback(time);
      if (window.sternPaints !== paints) window.sternFrames.push(performance.now() - start);
    });
    document.getElementById('PlayButton').click();
  });
  await page.waitForFunction((n) => window.sternFrames.length >= n, {timeout: 120000, polling: 100}, count);
  return page.evaluate(() => {
    document.getElementById('PlayButton').click();
    return window.sternFrames;
  });
}
const slowestTenth = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length * 0.9)];

const browser = await launchBrowser('chromium');
try {
  for (const w of windows) {
    const {page} = await openPage(browser, pagePath, 'chromium', w.viewport);
    await page.click('#Button8');
    await keyTimes(page, 20);  // the engine's compiler tiers
    const plain = await keyTimes(page, changes);
    const session = await throttle(page, Throttling);
    const slow = await keyTimes(page, Math.max(20, changes / 3));
    await session.send('Emulation.setCPUThrottlingRate', {rate: 1});
    console.log(`Web key event on a slider, ${w.name}: handled in ${median(plain.handled).toFixed(3)} ms ` +
                `(scene in the canvas after ${median(plain.painted).toFixed(3)} ms), median of ${changes} (goal <= 2)`);
    console.log(`Web key event on a slider, ${w.name}, CPU throttled ${Throttling} x: handled in ` +
                `${median(slow.handled).toFixed(3)} ms (scene in the canvas after ${median(slow.painted).toFixed(3)} ms), ` +
                `median of ${slow.handled.length} (goal <= 12)`);
    await page.close();
  }

  {
    const {page} = await openPage(browser, pagePath, 'chromium', windows[2].viewport);
    await page.click('#Button8');
    const plain = await playFrameTimes(page, 240);
    await page.close();
    const {page: slowPage} = await openPage(browser, pagePath, 'chromium', windows[2].viewport);
    await slowPage.click('#Button8');
    await throttle(slowPage, Throttling);
    const slow = await playFrameTimes(slowPage, 120);
    await slowPage.close();
    const line = (frames) => `${median(frames).toFixed(3)} ms, slowest tenth from ${slowestTenth(frames).toFixed(3)} ms, ` +
                             `${frames.length} frames`;
    console.log(`Web frame of the time view while it plays, ${windows[2].name}: ${line(plain)} (goal <= 2)`);
    console.log(`Web frame of the time view while it plays, ${windows[2].name}, CPU throttled ${Throttling} x: ` +
                `${line(slow)} (goal <= 8)`);
  }

  // The time of the first paint, from the start of the navigation; the
  // throttled loads are reloads of a page whose CPU is throttled.
  const firstScenes = [], slowFirstScenes = [];
  for (let k = 0; k < loads; ++k) {
    const {page} = await openPage(browser, pagePath);
    firstScenes.push(await page.evaluate(() => window.sternFirstPaint));
    if (k < 3) {
      await throttle(page, Throttling);
      await page.reload();
      await page.waitForFunction(() => window.sternPaints > 0, {timeout: 60000});
      slowFirstScenes.push(await page.evaluate(() => window.sternFirstPaint));
    }
    await page.close();
  }
  console.log(`Web load of the file to the first scene behind the info panel (median of ${loads}) = ` +
              `${median(firstScenes).toFixed(0)} ms (goal <= 400)`);
  console.log(`Web load of the file to the first scene, CPU throttled ${Throttling} x (median of ` +
              `${slowFirstScenes.length}) = ${median(slowFirstScenes).toFixed(0)} ms (goal <= 1500)`);
} finally {
  await browser.close();
}
