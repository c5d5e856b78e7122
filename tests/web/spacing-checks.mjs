// The captions' room on the page: with the text spacing that low-vision
// users set (line height 1.5, letter spacing 0.12 em, word spacing 0.16 em,
// paragraph spacing 2 em, as a style sheet that overrides the page's) no
// caption runs into a control and the readout stays in its panel, above
// the tip when it is open; and at every screen scale, in both languages, a
// space shows between the words before a Greek letter and the letter.

import {decodePng} from './harness.mjs';

const overrideSheet = `* { line-height: 1.5 !important; letter-spacing: 0.12em !important; word-spacing: 0.16em !important; }
p { margin-bottom: 2em !important; }`;

// The user's sheet is there before the page measures its texts.
const withOverride = {beforeLoad: (page) => page.evaluateOnNewDocument((sheet) => {
  const style = document.createElement('style');
  style.textContent = sheet;
  new MutationObserver((_, observer) => {
    if (!document.head) return;
    document.head.append(style);
    observer.disconnect();
  }).observe(document, {childList: true, subtree: true});
}, overrideSheet)};


const spacingCheck = ['with the text spacing override no caption overlaps a control and the readout stays in its panel and above the tip', async (page) => {
  const spaced = await page.$eval('#Label1 > span', (e) => getComputedStyle(e).letterSpacing);
  if (spaced === 'normal' || spaced === '0px') throw new Error('the override is not applied');
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
  await page.click('#CheckBox2 input');
  const found = await page.evaluate(() => {
    const box = (e) => e.getBoundingClientRect();
    const shown = (e) => e.checkVisibility() && !e.closest('[hidden]');
    const controls = [...document.querySelectorAll('#Form1 .slider-box, #Form1 .valuebox, #Form1 button.button, #Form1 label.checkbox')].filter(shown);
    const problems = [];
    for (const label of [...document.querySelectorAll('#Form1 .label')].filter(shown)) {
      const text = box(label.firstElementChild);
      for (const control of controls) {
        if (control.parentElement !== label.parentElement) continue;
        const other = box(control);
        if (text.left < other.right && other.left < text.right && text.top < other.bottom && other.top < text.bottom) problems.push(`${label.id} runs into ${control.id}`);
      }
      const panel = box(label.parentElement);
      if (text.left < panel.left || text.right > panel.right || text.top < panel.top || text.bottom > panel.bottom) problems.push(`${label.id} leaves its panel`);
    }
    return problems;
  });
  if (!(await page.$eval('#Label11', (e) => e.checkVisibility()))) throw new Error('the readout is not shown');
  // With the tip open, its panel below the readout's lines.
  await page.click('#Button9');
  await page.waitForFunction(() => !document.getElementById('Panel6').hidden);
  const [linesEnd, tipTop] = await page.evaluate(() => [document.querySelector('#Label11 > span').getBoundingClientRect().bottom,
    document.getElementById('Panel6').getBoundingClientRect().top]);
  if (linesEnd > tipTop + 0.5) found.push(`the readout's lines reach ${linesEnd - tipTop} pixels under the tip`);
  if (found.length > 0) throw new Error(found.join('; '));
}, undefined, withOverride];

// Between the words and the letter, as the screen shows them, at least one
// column of device pixels in the panel's own grey: a visible space.
const letterGaps = [['Label3', 'Label9'], ['Label4', 'Label8'], ['Label5', 'Label7']];
const gapChecks = [1, 1.5, 2].flatMap((scale) => [['German', 'de-DE'], ['English', 'en-US']].map(([language, tag]) => [
  `in ${language} at ${scale} a space shows between the words and each Greek letter`, async (page) => {
    await page.click('#Button8');
    await page.waitForFunction(() => document.getElementById('Panel5').hidden);
    const places = await page.evaluate((gaps) => gaps.map(([caption, letter]) => {
      const node = document.querySelector(`#${caption} > span`).firstChild;
      const words = node.textContent.split('   ')[0];
      const range = document.createRange();
      range.setStart(node, words.length - 1);
      range.setEnd(node, words.length);
      const last = range.getBoundingClientRect(), glyph = document.querySelector(`#${letter} > span`).getBoundingClientRect();
      return {caption, words, from: last.left + last.width / 2, to: glyph.left + glyph.width / 2,
        top: Math.max(last.top, glyph.top), bottom: Math.min(last.bottom, glyph.bottom)};
    }), letterGaps);
    const shot = decodePng(await page.screenshot({captureBeyondViewport: false}));
    const at = (x, y) => 4 * (y * shot.width + x);
    const found = [];
    for (const p of places) {
      const [x0, x1, y0, y1] = [p.from, p.to, p.top, p.bottom].map((v) => Math.round(v * scale));
      const background = shot.pixels.subarray(at(x0, y0 - Math.round(3 * scale)), at(x0, y0 - Math.round(3 * scale)) + 3);
      let clear = false;
      for (let x = x0; x <= x1 && !clear; ++x) {
        let column = true;
        for (let y = y0; y < y1 && column; ++y) {
          const k = at(x, y);
          column = [0, 1, 2].every((c) => Math.abs(shot.pixels[k + c] - background[c]) < 24);
        }
        clear = column;
      }
      if (!clear) found.push(`"${p.words}" (${p.caption}) runs into its letter`);
    }
    if (found.length > 0) throw new Error(found.join('; '));
  }, {width: 1025, height: 737, deviceScaleFactor: scale}, {languages: {languages: [tag], language: tag}}]));

export const spacingChecks = [spacingCheck, ...gapChecks];
