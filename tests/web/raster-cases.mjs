// The slider sets whose canvas the browser tests compare pixel for pixel
// with the desktop build's raster, and those rasters, drawn by
// stern-native-raster.

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';

// Slider positions P1..P5 and the two check boxes.
export const rasterCases = [
  {name: 'start positions', p: [591, 270, 0, 550, 0], model: true, observed: false},
  {name: 'start positions over the observed orbit', p: [591, 270, 0, 550, 0], model: true, observed: true},
  {name: 'tip positions with both switches on', p: [884, 528, 663, 1339, 3180], model: true, observed: true},
  {name: 'tip positions on white', p: [884, 528, 663, 1339, 3180], model: true, observed: false},
  {name: 'model off over the observed orbit', p: [884, 528, 663, 1339, 3180], model: false, observed: true},
  {name: 'model off on white', p: [591, 270, 0, 550, 0], model: false, observed: false},
  {name: 'circle at the smallest axis', p: [0, 10, 0, 0, 0], model: true, observed: true},
  {name: 'near-parabola edge-on at the largest axis', p: [999, 700, 1800, 900, 1800], model: true, observed: false},
  {name: 'face-down plane turned', p: [300, 450, 2700, 1800, 900], model: true, observed: true},
];
// The time view's states whose two canvases, the sky and the chart, the
// browser tests compare with the desktop build's rasters: the first view's
// shape P1..P5 with its switches as at the start (the sky shows the
// measured orbit anyway), then P, T, R0 and the year as slider positions.
export const timeViewCases = [
  {name: 'time view at the tip', p: [884, 528, 663, 1339, 3180], timing: [1590, 200230, 800], year: 200230},
  {name: 'time view off the tip, early', p: [884, 528, 663, 1339, 3180], timing: [2000, 199800, 1100], year: 199650},
  {name: 'time view of a near-parabola edge-on', p: [999, 700, 1800, 900, 1800], timing: [1000, 201000, 500], year: 201000},
];
const fileName = (name) => name.replace(/[^a-z0-9]+/gi, '-');

// The raster of each case as R, G, B, A bytes, by the case's name; of a
// time view's case, by its name and " sky" or " chart".
export function nativeRasters(program) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), 'stern-native-'));
  const input = [...rasterCases.map((c) => [fileName(c.name), ...c.p, +c.model, +c.observed]),
    ...timeViewCases.map((c) => [fileName(c.name), ...c.p, 1, 0, ...c.timing, c.year])].map((line) => line.join(' ')).join('\n') + '\n';
  execFileSync(path.resolve(program), [dir], {input});
  const read = (name) => fs.readFileSync(path.join(dir, name + '.rgba'));
  return Object.fromEntries([...rasterCases.map((c) => [c.name, read(fileName(c.name))]),
    ...timeViewCases.flatMap((c) => ['sky', 'chart'].map((part) => [`${c.name} ${part}`, read(`${fileName(c.name)}-${part}`)]))]);
}

// Where two rasters `width` pixels across first differ, or null where they
// are the same.
export function firstDifference(a, b, width = 800) {
  if (a.length !== b.length) return `sizes ${a.length} and ${b.length}`;
  for (let k = 0; k < a.length; k += 4) {
    if (a.readUInt32BE(k) !== b.readUInt32BE(k)) {
      const pixel = k / 4;
      return `first at (${pixel % width}, ${Math.floor(pixel / width)}): ${a.subarray(k, k + 4).toString('hex')} against ${b.subarray(k, k + 4).toString('hex')}`;
    }
  }
  return null;
}

// In the page: where the canvas `id` first differs from the raster (R, G,
// B, A bytes in base64, `width` x `height`, PaintBox1's 800 x 594 unless
// given) with each pixel a square of `factor` x `factor` canvas pixels, or
// null. The page is sent only the raster, far less than the enlarged
// canvas would be to fetch.
export function canvasDifference(raster, factor, id = 'PaintBox1', width = 800, height = 594) {
  const canvas = document.getElementById(id);
  if (canvas.width !== width * factor || canvas.height !== height * factor) return `the canvas is ${canvas.width} x ${canvas.height}`;
  const shown = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const bytes = atob(raster);
  for (let y = 0; y < canvas.height; ++y) {
    for (let x = 0; x < canvas.width; ++x) {
      const at = (y * canvas.width + x) * 4, from = (Math.floor(y / factor) * width + Math.floor(x / factor)) * 4;
      for (let c = 0; c < 4; ++c) {
        if (shown[at + c] !== bytes.charCodeAt(from + c)) {
          const hex = (get) => [0, 1, 2, 3].map((i) => get(i).toString(16).padStart(2, '0')).join('');
          return `first at (${x}, ${y}): ${hex((i) => shown[at + i])} against ${hex((i) => bytes.charCodeAt(from + i))}`;
        }
      }
    }
  }
  return null;
}

// In the page: moves the slider `id` to `target` by its keys, all at once
// (Home or End first where that is shorter, then the page keys, ten
// positions each, then the arrows), and gives the position reached.
export function keysToPosition(id, target) {
  const slider = document.getElementById(id);
  const at = () => Number(slider.getAttribute('aria-valuenow'));
  const press = (key) => slider.dispatchEvent(new KeyboardEvent('keydown', {key, bubbles: true, cancelable: true}));
  const keys = (from) => Math.floor(Math.abs(target - from) / 10) + Math.abs(target - from) % 10;
  const [min, max] = ['aria-valuemin', 'aria-valuemax'].map((name) => Number(slider.getAttribute(name)));
  if (keys(min) + 1 < keys(at())) press('Home');
  else if (keys(max) + 1 < keys(at())) press('End');
  for (let left = keys(at()) + 2; at() !== target && left > 0; --left) {
    const step = Math.abs(target - at()) >= 10;
    press(target > at() ? (step ? 'PageUp' : 'ArrowRight') : (step ? 'PageDown' : 'ArrowLeft'));
  }
  return at();
}
