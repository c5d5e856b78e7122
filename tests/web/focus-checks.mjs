// The keyboard focus on the page: tabbing to each control, in the program,
// with the tip open and on the info page, and also in forced colours (the
// contrast themes), draws a ring all round the control at least two pixels
// thick whose pixels differ from the unfocused look by 3 : 1 or more; a
// click shows none.

import {decodePng} from './harness.mjs';

const linear = (c) => (c <= 0.04045 * 255 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
const luminance = (p, k) => 0.2126 * linear(p[k]) + 0.7152 * linear(p[k + 1]) + 0.0722 * linear(p[k + 2]);
export function contrast(a, b, k) {
  const la = luminance(a, k), lb = luminance(b, k);
  return (Math.max(la, lb) + 0.05) / (Math.min(la, lb) + 0.05);
}

// The page's pixels, or those of a clip of it (which keeps its place).
const shot = async (page, clip) => ({left: clip?.x ?? 0, top: clip?.y ?? 0,
  ...decodePng(await page.screenshot({captureBeyondViewport: false, ...(clip ? {clip} : {})}))});
// Around a box, as far as a ring could reach.
function around(box, reach, page) {
  const x = Math.max(0, Math.floor(box.left) - reach), y = Math.max(0, Math.floor(box.top) - reach);
  return {x, y, width: Math.min(page.width, Math.ceil(box.right) + reach) - x, height: Math.min(page.height, Math.ceil(box.bottom) + reach) - y};
}

// The first place along the edge of `box` (whole pixels) where fewer than
// `width` pixels across the edge, from `width` inside it to three times
// that outside, changed by 3 : 1; null if the ring goes all round.
export function whereTheRingIsMissing(before, after, box, width) {
  const inside = (p, x, y) => x >= p.left && y >= p.top && x < p.left + p.width && y < p.top + p.height;
  const pixel = (p, x, y) => p.pixels.subarray(4 * ((y - p.top) * p.width + x - p.left));
  const changed = (x, y) => inside(before, x, y) && inside(after, x, y) && contrast(pixel(before, x, y), pixel(after, x, y), 0) >= 3;
  const count = (from, to, at) => {
    let n = 0;
    for (let k = from; k <= to; ++k) n += at(k) ? 1 : 0;
    return n;
  };
  const [left, top, right, bottom] = [Math.round(box.left), Math.round(box.top), Math.round(box.right) - 1, Math.round(box.bottom) - 1];
  for (let x = left; x <= right; ++x) {
    const above = count(top - 3 * width, top + width - 1, (y) => changed(x, y));
    const below = count(bottom - width + 1, bottom + 3 * width, (y) => changed(x, y));
    if (above < width) return `top at x ${x}: ${above} pixels`;
    if (below < width) return `bottom at x ${x}: ${below} pixels`;
  }
  for (let y = top; y <= bottom; ++y) {
    const before_ = count(left - 3 * width, left + width - 1, (x) => changed(x, y));
    const after_ = count(right - width + 1, right + 3 * width, (x) => changed(x, y));
    if (before_ < width) return `left at y ${y}: ${before_} pixels`;
    if (after_ < width) return `right at y ${y}: ${after_} pixels`;
  }
  return null;
}

// In the page: the control the focus is on, and its box on the screen.
export const focusedBox = () => {
  const control = document.activeElement?.closest('.control');
  return control ? {id: control.id, ...control.getBoundingClientRect().toJSON()} : null;
};
const focused = (page) => page.evaluate(focusedBox);

// The states with different controls in reach, by the clicks that lead there.
export const states = [
  ['the program', ['Button8']],
  ['the tip open', ['Button8', 'Button9']],
  ['the info page', []],
];

// In the page: the style that hides every ring, and the ids of the controls
// that can take the focus now.
export const noRingStyle = '<style id="no-ring">* { outline: none !important; }</style>';
export const reachable = () => [...document.querySelectorAll('#Form1 [tabindex="0"], #Form1 button, #Form1 input')]
  .filter((e) => e.checkVisibility() && !e.closest('[inert]') && !e.disabled).map((e) => e.closest('.control').id);

// Chromium's emulation of a contrast theme, which puppeteer does not pass on.
export async function forcedColours(page) {
  const session = await page.createCDPSession();
  await session.send('Emulation.setEmulatedMedia', {features: [{name: 'forced-colors', value: 'active'}]});
}

const ringChecks = [false, true].flatMap((forced) => states.map(([state, clicks]) => [
  `${forced ? 'in forced colours: ' : ''}tabbing to each control of ${state} rings it, 2 pixels at 3 : 1`, async (page) => {
    if (forced) await forcedColours(page);
    for (const id of clicks) await page.click('#' + id);
    await page.waitForFunction((info, tip) => document.getElementById('Panel5').hidden === !info &&
        document.getElementById('Panel6').hidden === !tip, {}, clicks.length === 0, clicks.includes('Button9'));
    // The look without the ring: the browsers ring a control that the page
    // focuses itself (as "zum Programm" at the start).
    const noRing = (on) => page.evaluate((add, style) => {
      if (add) document.head.insertAdjacentHTML('beforeend', style);
      else document.getElementById('no-ring').remove();
    }, on, noRingStyle);
    await noRing(true);
    const before = await shot(page);
    await noRing(false);
    // Each control reached by Tab from the one before it (the first by
    // Shift+Tab from the second), never by a Tab out of the page, which a
    // headless Firefox does not let back in; a lone control shows its ring
    // at a key pressed on it.
    const ids = await page.evaluate(reachable);
    if (ids.length === 0) throw new Error('no control can take the focus');
    const problems = [];
    for (let k = 0; k < ids.length; ++k) {
      const from = ids.length === 1 ? ids[0] : ids[k === 0 ? 1 : k - 1];
      await page.evaluate((id) => {
        const control = document.getElementById(id);
        (control.querySelector('input') ?? control).focus();
      }, from);
      if (ids.length === 1) {
        await page.keyboard.press('Shift');
      } else if (k === 0) {
        await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        await page.keyboard.up('Shift');
      } else {
        await page.keyboard.press('Tab');
      }
      const box = await focused(page);
      if (box?.id !== ids[k]) {
        problems.push(`${ids[k]} not reached from ${from} (${box?.id})`);
        continue;
      }
      const missing = whereTheRingIsMissing(before, await shot(page, around(box, 10, before)), box, 2);
      if (missing) problems.push(`${box.id}: ${missing}`);
    }
    if (problems.length > 0) throw new Error(`${problems.join('; ')} (of ${ids.join(' ')})`);
  }, undefined, forced ? {browsers: ['chromium']} : {}]));

const clickCheck = ['a click on a control shows no ring round it', async (page) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
  const before = await shot(page);
  await page.click('#Button4');
  const box = await page.$eval('#Button4', (e) => e.getBoundingClientRect().toJSON());
  const after = await shot(page);
  const found = [];
  for (let y = Math.round(box.top) - 6; y < Math.round(box.bottom) + 6; ++y) {
    for (let x = Math.round(box.left) - 6; x < Math.round(box.right) + 6; ++x) {
      if (x >= box.left && x < box.right && y >= box.top && y < box.bottom) continue;
      const k = 4 * (y * before.width + x);
      if (before.pixels[k] !== after.pixels[k] || before.pixels[k + 1] !== after.pixels[k + 1] || before.pixels[k + 2] !== after.pixels[k + 2]) found.push(`(${x}, ${y})`);
    }
  }
  if (found.length > 0) throw new Error(`changed round "Null": ${found.slice(0, 5).join(' ')}`);
}];

export const focusChecks = [...ringChecks, clickCheck];
