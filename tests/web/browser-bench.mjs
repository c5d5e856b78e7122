// Figures of the web page in headless Chromium, from file://:
// - a slider change to the painted canvas: the time from the key event to
//   the new scene being in the canvas, median of many changes;
// - loading the file to the first scene behind the info panel, median of
//   several loads.
//
//   node browser-bench.mjs --page build-web/stern-s2.html [--changes 600] [--loads 7]

import path from 'node:path';
import {launchBrowser, openPage} from './harness.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => (args.includes('--' + name) ? args[args.indexOf('--' + name) + 1] : fallback);
const pagePath = path.resolve(option('page'));
const changes = Number(option('changes', 600));
const loads = Number(option('loads', 7));
const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
};

const browser = await launchBrowser('chromium');
try {
  const firstScenes = [];
  for (let k = 0; k < loads; ++k) {
    const {page} = await openPage(browser, pagePath);
    // The time of the first paint, from the start of the navigation.
    firstScenes.push(await page.evaluate(() => window.sternFirstPaint));
    if (k < loads - 1) await page.close();
    else {
      await page.click('#Button8');
      // Key events straight to the slider, each followed by the time at
      // which its handler had put the new scene into the canvas.
      const times = await page.evaluate((count) => {
        const slider = document.getElementById('ScrollBar4');
        const result = [];
        for (let n = 0; n < count; ++n) {
          const key = n % 2 === 0 ? 'ArrowRight' : 'ArrowLeft';
          const before = window.sternPaints;
          const start = performance.now();
          slider.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true}));
          if (window.sternPaints !== before + 1) throw new Error('a change painted no scene');
          result.push(window.sternLastPaint - start);
        }
        return result;
      }, changes);
      console.log(`Web slider change to painted canvas (headless Chromium, median of ${changes}) = ` +
                  `${median(times).toFixed(3)} ms (goal <= 4)`);
    }
  }
  console.log(`Web load of the file to the first scene behind the info panel (median of ${loads}) = ` +
              `${median(firstScenes).toFixed(0)} ms (goal <= 1500)`);
} finally {
  await browser.close();
}
