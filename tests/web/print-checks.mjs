// Printing the page: one A4 page in landscape, as Chromium prints it, turned
// into pixels by pdftoppm at 96 dots per inch (one CSS pixel each): the
// whole layout on it, dark captions and values on white panels, the check
// boxes as they are, the readout, and the drawing's thin lines unbroken.

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {decodePng} from './harness.mjs';

// The page's margin, 10 mm, in CSS pixels; the printable area of A4 landscape.
const margin = 10 / 25.4 * 96;
const printable = {width: 277 / 25.4 * 96, height: 190 / 25.4 * 96};

// The PDF's pages as pictures.
function printedPages(pdf) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), 'stern-print-'));
  try {
    fs.writeFileSync(path.join(folder, 'page.pdf'), pdf);
    execFileSync('pdftoppm', ['-r', '96', '-png', path.join(folder, 'page.pdf'), path.join(folder, 'page')]);
    return fs.readdirSync(folder).filter((f) => f.endsWith('.png')).sort()
        .map((f) => decodePng(fs.readFileSync(path.join(folder, f))));
  } finally {
    fs.rmSync(folder, {recursive: true, force: true});
  }
}

const grey = (picture, x, y) => {
  const k = 4 * (Math.round(y) * picture.width + Math.round(x));
  return (picture.pixels[k] + picture.pixels[k + 1] + picture.pixels[k + 2]) / 3;
};
// The pixels of a box (CSS pixels of the printed layout) darker than `level`.
function darkPixels(picture, box, level = 96) {
  let count = 0;
  for (let y = Math.ceil(box.top); y < Math.floor(box.bottom); ++y) {
    for (let x = Math.ceil(box.left); x < Math.floor(box.right); ++x) count += grey(picture, margin + x, margin + y) < level ? 1 : 0;
  }
  return count;
}

const printCases = [
  {name: 'both switches on', model: true, observed: true},
  {name: 'the model off', model: false, observed: true},
];

const printChecks = printCases.map((c) => [`printed with ${c.name}: one A4 page, dark on white, the switches as they are`, async (page) => {
  await page.click('#Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
  for (const [id, on] of [['CheckBox1', c.model], ['CheckBox2', c.observed]]) {
    if (await page.$eval(`#${id} input`, (e) => e.checked) !== on) await page.click(`#${id} input`);
  }
  // The start's line of apsides, along row 493 of the drawing, where the
  // model is shown: the runs of its dark pixels on the screen.
  const line = c.model ? await page.evaluate(() => {
    const canvas = document.getElementById('PaintBox1');
    const scale = canvas.width / 800;
    const row = canvas.getContext('2d').getImageData(0, Math.floor(493 * scale), canvas.width, 1).data;
    const dark = [];
    for (let x = 0; x < 800; ++x) if (row[4 * Math.floor(x * scale)] < 64) dark.push(x);
    return dark;
  }) : [];
  const pages = printedPages(await page.pdf({format: 'A4', landscape: true}));
  if (pages.length !== 1) throw new Error(`${pages.length} pages`);
  const [printed] = pages;
  await page.emulateMediaType('print');
  const boxes = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('#Form1 .control')]
      .filter((e) => e.checkVisibility()).map((e) => [e.id, e.getBoundingClientRect().toJSON()])));
  const problems = [];
  const form = await page.$eval('#Form1', (e) => e.getBoundingClientRect().toJSON());
  if (form.right > printable.width || form.bottom > printable.height) problems.push(`the layout reaches ${form.right} x ${form.bottom}`);
  const texts = ['Label1', 'Label2', 'Label3', 'Label4', 'Label5', 'Label10', 'Label6', 'Edit1', 'Edit2', 'Edit3', 'Edit4', 'Edit5'];
  if (c.model && c.observed) texts.push('Label11');
  for (const id of texts) {
    if (!boxes[id]) problems.push(`${id} is not printed`);
    else if (darkPixels(printed, boxes[id]) < 20) problems.push(`${id} is not dark`);
  }
  for (const id of ['Panel1', 'Panel2', 'Panel4']) {
    const box = boxes[id];
    if (grey(printed, margin + box.left + 4, margin + box.top + 4) < 240) problems.push(`${id} is not white`);
  }
  for (const [id, on] of [['CheckBox1', c.model], ['CheckBox2', c.observed]]) {
    const box = await page.$eval(`#${id} input`, (e) => e.getBoundingClientRect().toJSON());
    const tick = darkPixels(printed, {left: box.left + 2, top: box.top + 2, right: box.right - 2, bottom: box.bottom - 2});
    if ((tick > 0) !== on) problems.push(`${id} prints ${tick > 0 ? 'checked' : 'unchecked'}`);
  }
  // Each pixel of the line has its printed pixel within a pixel of it.
  const drawing = boxes.PaintBox1, scale = drawing.width / 800;
  const broken = line.filter((x) => {
    const px = margin + drawing.left + (x + 0.5) * scale, py = margin + drawing.top + (493 + 0.5) * scale;
    return Math.min(grey(printed, px, py - 1), grey(printed, px, py), grey(printed, px, py + 1)) > 200;
  });
  if (broken.length > 0) problems.push(`the line of apsides is broken at ${broken.slice(0, 8).join(' ')}`);
  if (problems.length > 0) throw new Error(problems.join('; '));
}, undefined, {browsers: ['chromium']}]);

export {printChecks};
