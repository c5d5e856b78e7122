// Browser tests of the web edition's single page, opened from file:// in
// Debian's headless Chromium (and Firefox ESR where puppeteer can drive it):
// what the user can reach, the sliders by every input, the value texts, the
// panels, the error box, the end, and the canvas pixel for pixel against the
// desktop build's raster. Each check is a test of Node's test runner, run
// in a page of its own.
//
//   xvfb-run -a node --test-reporter=tap [--test-name-pattern=REGEXP] browser-test.mjs \
//       --page PAGE.html --shipped stern-s2.html --native stern-native-raster [--browser chromium|firefox]
//
// A new module of checks, `tests/web/TOPIC-checks.mjs`, exports an array of
// checks, each `[name, async (page, native) => {...}, viewport, setup]`:
// `page` is puppeteer's page, opened and started by harness.mjs's openPage
// (which `viewport` and `setup` are given to; `setup.browsers` lists the
// browsers the check runs in, all when absent), `native` the desktop
// build's rasters by case name (raster-cases.mjs). With `setup.headful` the
// page opens in a browser with a window, which needs a display (xvfb-run).
// A check fails by throwing, as node:assert does. Import the array here and
// add it to `allChecks` below.

import assert from 'node:assert/strict';
import path from 'node:path';
import {after, test} from 'node:test';
import {parseArgs} from 'node:util';
import {PNG} from 'pngjs';
import {accessChecks} from './access-checks.mjs';
import {announceChecks} from './announce-checks.mjs';
import {deviceChecks} from './device-checks.mjs';
import {focusChecks} from './focus-checks.mjs';
import {launchBrowser, openPage, sleep} from './harness.mjs';
import {listenerChecks} from './listener-checks.mjs';
import {printChecks} from './print-checks.mjs';
import {shippedPageChecks} from './shipped-page-checks.mjs';
import {canvasDifference, firstDifference, nativeRasters, rasterCases} from './raster-cases.mjs';
import {spacingChecks} from './spacing-checks.mjs';
import {startChecks} from './start-checks.mjs';
import {stormChecks} from './storm-checks.mjs';
import {timeViewCanvasChecks} from './timeview-canvas-checks.mjs';
import {timeViewChecks} from './timeview-checks.mjs';
import {tipReadoutChecks} from './tip-readout-checks.mjs';
import {turnHintChecks} from './turn-hint-checks.mjs';
import {zoomChecks} from './zoom-checks.mjs';

const {values: options} = parseArgs({
  options: {page: {type: 'string'}, shipped: {type: 'string'}, native: {type: 'string'}, browser: {type: 'string', default: 'chromium'}},
});
if (!options.page || !options.shipped || !options.native) {
  throw new Error('usage: browser-test.mjs --page PAGE.html --shipped stern-s2.html --native stern-native-raster [--browser NAME]');
}
const pagePath = path.resolve(options.page);
const browserName = options.browser;

// --- What the page shows ------------------------------------------------------

const value = (page, id) => page.$eval('#' + id, (e) => e.textContent);
const position = (page, id) => page.$eval('#' + id, (e) => Number(e.getAttribute('aria-valuenow')));
const checked = (page, id) => page.$eval('#' + id + ' input', (e) => e.checked);
const paints = (page) => page.evaluate(() => window.sternPaints);
const canvasBytes = async (page) => Buffer.from(await page.evaluate(() => {
  const canvas = document.getElementById('PaintBox1');
  const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let text = '';
  for (let k = 0; k < bytes.length; k += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(k, k + 0x8000));
  return btoa(text);
}), 'base64');
// The control that a click at the centre of `id` would reach.
const reachable = (page, id) => page.$eval('#' + id, (e) => {
  const box = e.getBoundingClientRect();
  const hit = document.elementFromPoint(box.left + box.width / 2, box.top + box.height / 2);
  return hit !== null && e.contains(hit) && !e.closest('[inert]') && !e.disabled;
});
const visible = (page, id) => page.$eval('#' + id, (e) => e.checkVisibility());

async function clickControl(page, id) {
  await page.click('#' + id);
}

// Reaches a position with the slider keys, as few as it takes.
async function setSlider(page, id, target) {
  await page.focus('#' + id);
  const [min, max] = await page.$eval('#' + id, (e) => [Number(e.getAttribute('aria-valuemin')), Number(e.getAttribute('aria-valuemax'))]);
  const keysFrom = (start) => Math.floor(Math.abs(target - start) / 10) + Math.abs(target - start) % 10;
  let now = await position(page, id);
  const fromNow = keysFrom(now), fromMin = keysFrom(min) + 1, fromMax = keysFrom(max) + 1;
  if (fromMin < fromNow && fromMin <= fromMax) {
    await page.keyboard.press('Home');
    now = min;
  } else if (fromMax < fromNow) {
    await page.keyboard.press('End');
    now = max;
  }
  while (Math.abs(target - now) >= 10) {
    await page.keyboard.press(target > now ? 'PageUp' : 'PageDown');
    now += target > now ? 10 : -10;
  }
  while (now !== target) {
    await page.keyboard.press(target > now ? 'ArrowRight' : 'ArrowLeft');
    now += target > now ? 1 : -1;
  }
  const reached = await position(page, id);
  if (reached !== target) throw new Error(`${id} at ${reached}, not ${target}`);
}

async function setSwitch(page, id, on) {
  if ((await checked(page, id)) !== on) await clickControl(page, id);
}

async function leaveInfo(page) {
  await clickControl(page, 'Button8');
  await page.waitForFunction(() => document.getElementById('Panel5').hidden);
}

// --- The checks -------------------------------------------------------------------

const workArea = ['ScrollBar1', 'ScrollBar4', 'Edit1', 'Button4', 'CheckBox1', 'Button9', 'Button3', 'PaintBox1'];

const checks = [
  ['at start only the info panel, the backdrop and the frame', async (page) => {
    assert.ok(await visible(page, 'Panel5'), 'the info panel is hidden');
    assert.ok(await reachable(page, 'Button8'), '"zum Programm" cannot be reached');
    for (const id of workArea) assert.ok(!(await reachable(page, id)), `${id} can be reached behind the info panel`);
    // The keyboard reaches nothing behind it either.
    for (let k = 0; k < 3; ++k) {
      await page.keyboard.press('Tab');
      const focused = await page.evaluate(() => document.activeElement?.id);
      assert.ok(focused === 'Button8' || focused === undefined || focused === '', `Tab reached ${focused}`);
    }
    // The first activation has drawn behind the panel already.
    assert.deepStrictEqual(await paints(page), 1, 'scenes painted at start');
    assert.deepStrictEqual(await value(page, 'Edit1'), '0,591', 'Edit1 at start');
  }],
  ['"zum Programm" uncovers the work area and draws again', async (page) => {
    await leaveInfo(page);
    for (const id of workArea) assert.ok(await reachable(page, id), `${id} cannot be reached`);
    assert.deepStrictEqual(await paints(page), 2, 'scenes painted');
    assert.deepStrictEqual(await page.evaluate(() => document.activeElement.id), 'ScrollBar1', 'focus after "zum Programm"');
  }],
  ['tab order as on the desktop', async (page) => {
    await leaveInfo(page);
    const order = [];
    for (let k = 0; k < 19; ++k) {
      order.push(await page.evaluate(() => document.activeElement.id || document.activeElement.parentElement.id));
      await page.keyboard.press('Tab');
    }
    assert.deepStrictEqual(order, ['ScrollBar1', 'Edit1', 'ScrollBar3', 'Edit3', 'Button4', 'ScrollBar2', 'Edit2', 'ScrollBar4',
      'Edit4', 'Button5', 'ScrollBar5', 'Edit5', 'Button7', 'TimeViewButton', 'CheckBox1', 'CheckBox2', 'Button9', 'Button2',
      'Button3'], 'tab order');
  }],
  ['slider keys: arrows, Page Up/Down, Home/End', async (page) => {
    await leaveInfo(page);
    await page.focus('#ScrollBar1');
    const steps = [['ArrowRight', 592], ['ArrowUp', 593], ['ArrowLeft', 592], ['ArrowDown', 591], ['PageUp', 601],
      ['PageDown', 591], ['End', 1000], ['ArrowRight', 1000], ['PageUp', 1000], ['Home', 0], ['ArrowLeft', 0]];
    for (const [key, expected] of steps) {
      await page.keyboard.press(key);
      assert.deepStrictEqual(await position(page, 'ScrollBar1'), expected, `after ${key}`);
    }
    assert.deepStrictEqual(await value(page, 'Edit1'), '0', 'Edit1 at 0');
  }],
  ['arrow and track clicks, the wheel, an arrow held down repeats', async (page) => {
    await leaveInfo(page);
    const box = await (await page.$('#ScrollBar4')).boundingBox();
    const y = box.y + box.height / 2;
    await page.mouse.click(box.x + box.width - 4, y);
    assert.deepStrictEqual(await position(page, 'ScrollBar4'), 551, 'after the right arrow');
    await page.mouse.click(box.x + 4, y);
    assert.deepStrictEqual(await position(page, 'ScrollBar4'), 550, 'after the left arrow');
    await page.mouse.click(box.x + box.width - 20, y);
    assert.deepStrictEqual(await position(page, 'ScrollBar4'), 560, 'after a click in the track right of the thumb');
    await page.mouse.click(box.x + 16, y);
    assert.deepStrictEqual(await position(page, 'ScrollBar4'), 550, 'after a click in the track left of the thumb');
    // The wheel: three steps a notch, up towards larger values.
    await page.mouse.move(box.x + box.width / 2, y);
    await page.mouse.wheel({deltaY: -100});
    await page.waitForFunction(() => document.getElementById('ScrollBar4').getAttribute('aria-valuenow') !== '550');
    assert.deepStrictEqual(await position(page, 'ScrollBar4'), 553, 'after a notch of the wheel up');
    await page.mouse.wheel({deltaY: 200});
    await page.waitForFunction(() => document.getElementById('ScrollBar4').getAttribute('aria-valuenow') !== '553');
    assert.deepStrictEqual(await position(page, 'ScrollBar4'), 547, 'after two notches down');
    await setSlider(page, 'ScrollBar4', 550);
    await page.mouse.move(box.x + box.width - 4, y);
    await page.mouse.down();
    await sleep(900);
    await page.mouse.up();
    const held = await position(page, 'ScrollBar4');
    // One step at once, then after a pause of half a second one every 50 ms:
    // about 9 in 0.9 s, fewer on a busy machine, never the 18 of no pause.
    assert.ok(held > 551 && held <= 565, `holding the right arrow for 0.9 s moved to ${held}`);
    assert.deepStrictEqual(await value(page, 'Edit4'), String(held / 10).replace('.', ','), 'Edit4 in degrees');
  }],
  ['dragging the thumb, by mouse and by touch', async (page) => {
    await leaveInfo(page);
    const thumb = async () => (await (await page.$('#ScrollBar1 .thumb')).boundingBox());
    const box = await (await page.$('#ScrollBar1')).boundingBox();
    let t = await thumb();
    await page.mouse.move(t.x + t.width / 2, t.y + t.height / 2);
    await page.mouse.down();
    await page.mouse.move(box.x + box.width + 50, t.y + t.height / 2, {steps: 5});
    await page.mouse.up();
    assert.deepStrictEqual(await position(page, 'ScrollBar1'), 1000, 'dragged past the right end');
    assert.deepStrictEqual(await value(page, 'Edit1'), '1', 'Edit1 at the right end');
    t = await thumb();
    await page.mouse.move(t.x + t.width / 2, t.y + t.height / 2);
    await page.mouse.down();
    await page.mouse.move(t.x + t.width / 2 - (box.width - 2 * 13 - 26) / 2, t.y + t.height / 2, {steps: 4});
    await page.mouse.up();
    const middle = await position(page, 'ScrollBar1');
    assert.ok(Math.abs(middle - 500) <= 4, `dragged to the middle, at ${middle}`);
    // Touch: the same drag with a finger, to the left end.
    t = await thumb();
    await page.touchscreen.touchStart(t.x + t.width / 2, t.y + t.height / 2);
    await page.touchscreen.touchMove(t.x + t.width / 2 - 100, t.y + t.height / 2);
    await page.touchscreen.touchMove(box.x - 40, t.y + t.height / 2);
    await page.touchscreen.touchEnd();
    assert.deepStrictEqual(await position(page, 'ScrollBar1'), 0, 'touch-dragged past the left end');
    // A tap on the right arrow steps once.
    await page.touchscreen.tap(box.x + box.width - 4, box.y + box.height / 2);
    assert.deepStrictEqual(await position(page, 'ScrollBar1'), 1, 'after a tap on the right arrow');
  }],
  ['value texts at the tip positions, with the browser language\'s separator at each update', async (page) => {
    await leaveInfo(page);
    for (const [k, target] of [884, 528, 663, 1339, 3180].entries()) await setSlider(page, 'ScrollBar' + (k + 1), target);
    const texts = [];
    for (let k = 1; k <= 5; ++k) texts.push(await value(page, 'Edit' + k));
    assert.deepStrictEqual(texts, ['0,884', '0,124608', '66,3', '133,9', '228'], 'value texts');
    await page.evaluate(() => Object.defineProperty(navigator, 'language', {get: () => 'en-US', configurable: true}));
    await setSlider(page, 'ScrollBar1', 885);
    assert.deepStrictEqual(await value(page, 'Edit1'), '0.885', 'Edit1 after the language changed');
    assert.deepStrictEqual(await value(page, 'Edit2'), '0.124608', 'Edit2 after the language changed');
  }],
  ['the readout under the switches at the tip positions, shown only with both switches on', async (page) => {
    await leaveInfo(page);
    assert.ok(!(await visible(page, 'Label11')), 'the readout shows with "S2-Ellipse" off');
    await setSwitch(page, 'CheckBox2', true);
    for (const [k, target] of [884, 528, 663, 1339, 3180].entries()) await setSlider(page, 'ScrollBar' + (k + 1), target);
    assert.ok(await visible(page, 'Label11'), 'the readout is hidden with both switches on');
    // As rendered: its four lines must break where the text says.
    assert.deepStrictEqual(await page.$eval('#Label11', (e) => e.innerText),
        'Abweichung von den Messungen:\n3,0 mas\nMasse des Schwarzen Lochs:\n4,2 Mio. Sonnenmassen', 'Label11');
    const description = await page.$eval('#Label11', (e) => document.getElementById(e.getAttribute('aria-describedby')).textContent);
    assert.ok(description.includes('R₀'), 'the readout\'s description');
    // What it explains is on the info page: nothing only a hover shows.
    assert.deepStrictEqual(await page.$$eval('body [title]', (all) => all.map((e) => e.id)), [], 'tooltips');
    await clickControl(page, 'CheckBox1');
    assert.ok(!(await visible(page, 'Label11')), 'the readout shows with "Modell-Ellipse" off');
  }],
  ['"Null" redraws once at 0 and twice away from it', async (page) => {
    await leaveInfo(page);
    let before = await paints(page);
    await clickControl(page, 'Button4');  // omega is at 0 already
    assert.deepStrictEqual(await paints(page) - before, 1, 'scenes painted by "Null" at 0');
    await setSlider(page, 'ScrollBar4', 700);
    before = await paints(page);
    await clickControl(page, 'Button5');
    assert.deepStrictEqual(await paints(page) - before, 2, 'scenes painted by "Null" away from 0');
    assert.deepStrictEqual(await position(page, 'ScrollBar4'), 0, 'ScrollBar4 after "Null"');
    assert.deepStrictEqual(await value(page, 'Edit4'), '0', 'Edit4 after "Null"');
  }],
  ['model-off sequences', async (page) => {
    await leaveInfo(page);
    const modelOn = await canvasBytes(page);
    await clickControl(page, 'CheckBox1');
    const white = await canvasBytes(page);
    assert.ok(white.every((b) => b === 255), 'unchecking "Modell-Ellipse" leaves white');
    let before = await paints(page);
    await clickControl(page, 'CheckBox2');
    assert.deepStrictEqual(await paints(page) - before, 1, 'scenes shown by "S2-Ellipse" with the model off');
    const observed = await canvasBytes(page);
    assert.ok(!observed.equals(white), 'the observed orbit shows');
    // "Info" and "zum Programm" with the model off: the model over the background.
    await clickControl(page, 'Button2');
    await leaveInfo(page);
    const shown = await canvasBytes(page);
    assert.ok(!shown.equals(observed), '"zum Programm" shows the model over the background');
    await setSlider(page, 'ScrollBar1', 592);
    // The observed orbit's picture is 570 rows high; below it the redraw's
    // model stays, as on the desktop.
    const pictureRows = 800 * 570 * 4;
    assert.ok((await canvasBytes(page)).subarray(0, pictureRows).equals(observed.subarray(0, pictureRows)),
        'the next slider change removes the model again');
    assert.ok(!modelOn.equals(white), 'the model had been drawn');
  }],
  ['the tip panel covers "Tipp", "Info" and "Ende"; the check boxes stay usable', async (page) => {
    await leaveInfo(page);
    await clickControl(page, 'Button9');
    assert.ok(await visible(page, 'Panel6'), 'the tip panel is hidden');
    for (const id of ['Button9', 'Button2', 'Button3']) assert.ok(!(await reachable(page, id)), `${id} can be reached`);
    for (const id of ['CheckBox1', 'CheckBox2', 'Button1', 'ScrollBar1']) assert.ok(await reachable(page, id), `${id} cannot be reached`);
    assert.deepStrictEqual(await page.evaluate(() => document.activeElement.id), 'Button1', 'focus on "Tipp schließen"');
    const before = await paints(page);
    await clickControl(page, 'CheckBox2');
    assert.ok(await checked(page, 'CheckBox2'), '"S2-Ellipse" did not switch');
    assert.deepStrictEqual(await paints(page) - before, 1, 'scenes painted by "S2-Ellipse"');
    await clickControl(page, 'Button1');
    assert.ok(!(await visible(page, 'Panel6')), 'the tip panel stays');
    for (const id of ['Button9', 'Button2', 'Button3']) assert.ok(await reachable(page, id), `${id} cannot be reached`);
    assert.ok(await page.$eval('#Image4', (e) => e.complete && e.naturalWidth > 0), 'the tip picture did not load');
    assert.ok((await page.$eval('#Image4', (e) => document.getElementById(e.getAttribute('aria-describedby')).textContent)).includes('0,884'),
        'the tip picture has no description');
  }],
  ['"Info" brings the info panel back, with its description for screen readers', async (page) => {
    await leaveInfo(page);
    const before = await paints(page);
    await clickControl(page, 'Button2');
    assert.ok(await visible(page, 'Panel5'), 'the info panel is hidden');
    for (const id of workArea) assert.ok(!(await reachable(page, id)), `${id} can be reached behind the info panel`);
    assert.deepStrictEqual(await paints(page) - before, 0, 'scenes painted by "Info"');
    const description = await page.$eval('#Image3', (e) => document.getElementById(e.getAttribute('aria-describedby')).textContent);
    assert.ok(description.startsWith('Anpassung der S2-Ellipse.'), 'the info picture has no description');
  }],
  ['sliders for screen readers', async (page) => {
    await leaveInfo(page);
    const slider = await page.$eval('#ScrollBar3', (e) => [e.getAttribute('role'), e.getAttribute('aria-label'),
      e.getAttribute('aria-valuemin'), e.getAttribute('aria-valuemax'), e.getAttribute('aria-valuenow')]);
    assert.deepStrictEqual(slider, ['slider', 'Periastronwinkel ω (Grad)', '0', '3600', '0'], 'ScrollBar3');
    const box = await page.$eval('#Edit3', (e) => [e.getAttribute('role'), e.getAttribute('aria-readonly'), e.getAttribute('aria-label')]);
    assert.deepStrictEqual(box, ['textbox', 'true', 'Periastronwinkel ω (Grad), Wert'], 'Edit3');
    assert.deepStrictEqual(await page.evaluate(() => document.documentElement.lang), 'de', 'the page\'s language');
  }],
  ['a failing check shows the error box once, and the program goes on', async (page) => {
    if (!(await page.evaluate(() => typeof Module.sternTestWidenSlider === 'function'))) throw new Error('not the test page');
    await leaveInfo(page);
    // Past e = 1 the minor axis has no value, and rounding it to a pixel fails.
    await page.evaluate(() => Module.sternTestWidenSlider('ScrollBar1', 0, 5000));
    await page.focus('#ScrollBar1');
    const before = await paints(page);
    await page.keyboard.press('End');
    await page.waitForSelector('.message-box');
    assert.deepStrictEqual(await page.$$eval('.message-box', (boxes) => boxes.length), 1, 'error boxes');
    assert.deepStrictEqual(await page.$eval('.message-title', (e) => e.textContent), 'Stern S2', 'title');
    const message = await page.$eval('.message-text', (e) => e.textContent);
    assert.ok(['Fehler bei Bereichsprüfung', 'Integerüberlauf'].includes(message), `message ${message}`);
    assert.deepStrictEqual(await paints(page) - before, 0, 'scenes painted by the failed redraw');
    assert.ok(!(await reachable(page, 'ScrollBar1')), 'the page behind the box can be used');
    assert.deepStrictEqual(await page.evaluate(() => document.activeElement.textContent), 'OK', 'focus in the box');
    await page.keyboard.press('Enter');
    assert.deepStrictEqual(await page.$$eval('.message-box', (boxes) => boxes.length), 0, 'error boxes after OK');
    assert.deepStrictEqual(await page.evaluate(() => document.activeElement.id), 'ScrollBar1', 'focus back on the slider');
    await page.keyboard.press('Home');
    assert.deepStrictEqual(await paints(page) - before, 1, 'scenes painted after the box');
    assert.deepStrictEqual(await value(page, 'Edit1'), '0', 'Edit1 at the lower end');
  }],
  ['"Ende" releases the program, disables every control and shows the end page', async (page) => {
    await leaveInfo(page);
    await clickControl(page, 'Button3');
    await page.waitForSelector('#EndPage');
    assert.ok((await page.$eval('#EndPage', (e) => e.textContent)).includes('beendet'), 'the end page says nothing');
    assert.ok(!(await visible(page, 'Form1')), 'the window is still shown');
    const enabled = await page.$$eval('button, input', (all) => all.filter((e) => !e.disabled).map((e) => e.id || e.parentElement.id));
    assert.deepStrictEqual(enabled, [], 'controls still enabled');
    const before = await paints(page);
    await page.evaluate(() => document.getElementById('ScrollBar1').dispatchEvent(new KeyboardEvent('keydown', {key: 'End'})));
    assert.deepStrictEqual(await paints(page) - before, 0, 'scenes painted after "Ende"');
    // Nothing was kept for a next visit.
    assert.deepStrictEqual(await page.evaluate(() => [localStorage.length, sessionStorage.length, document.cookie]), [0, 0, ''], 'stored');
  }],
];

// The canvas pixel for pixel against the desktop raster, each raster pixel
// a square of the plan's whole factor of canvas pixels: at the layout's own
// size, and in the windows people have, where the canvas is enlarged and
// then reduced to its place by the browser. The page writes only the blocks
// a change touched, so the cases follow one another in one page; at the
// end the window changes to another factor, which writes the scene anew.
// In the larger windows the first cases only: the desktop's rasters are
// drawn in the cases' order, and below the observed orbit's picture a
// scene keeps what the one before it drew.
// [name, window, its factor, the next window, its factor, the cases]
const canvasWindows = [
  ['at the layout\'s own size', undefined, 1, {width: 2050, height: 1474}, 2, rasterCases],
  ['in a window of 1920 x 1080', {width: 1920, height: 1080}, 2, {width: 1025, height: 737}, 1,
    rasterCases.slice(0, 3)],
  ['on a screen of 1280 x 800 at two device pixels per pixel', {width: 1280, height: 800, deviceScaleFactor: 2}, 3,
    {width: 1920, height: 1080}, 2, rasterCases.slice(0, 5)],
];

async function expectCanvas(page, raster, factor, what) {
  const difference = await page.evaluate(canvasDifference, raster.toString('base64'), factor);
  return difference ? [`${what}: ${difference}`] : [];
}

const canvasChecks = canvasWindows.map(([name, viewport, factor, next, nextFactor, cases]) => [`the canvas equals the desktop raster ${name}`, async (page, native) => {
  await leaveInfo(page);
  const failures = [];
  for (const c of cases) {
    await setSwitch(page, 'CheckBox1', c.model);
    await setSwitch(page, 'CheckBox2', c.observed);
    for (const [k, target] of c.p.entries()) await setSlider(page, 'ScrollBar' + (k + 1), target);
    // The last event must be a full update, as in the native run.
    await setSlider(page, 'ScrollBar1', c.p[0] === 0 ? 1 : c.p[0] - 1);
    await setSlider(page, 'ScrollBar1', c.p[0]);
    failures.push(...await expectCanvas(page, native[c.name], factor, c.name));
  }
  await page.setViewport({deviceScaleFactor: 1, ...next});
  await page.waitForFunction((w) => document.getElementById('PaintBox1').width === w, {}, 800 * nextFactor);
  failures.push(...await expectCanvas(page, native[cases.at(-1).name], nextFactor, 'after the window changed'));
  assert.ok(failures.length === 0, failures.join('; '));
}, viewport]);

// The drawing on screen at other scales: the page fitted to larger windows
// and denser screens. At a whole number of device pixels per layout pixel
// every raster pixel is a square of that many device pixels; elsewhere every
// dark pixel of the model leaves a dark trace.
const scaleCases = [
  {name: 'twice the layout in a large window', viewport: {width: 2050, height: 1474}, ratio: 2},
  {name: 'a screen of three device pixels per pixel', viewport: {width: 1025, height: 737, deviceScaleFactor: 3}, ratio: 3},
  {name: 'one and a half in a larger window', viewport: {width: 1538, height: 1106}, ratio: 1.5},
  {name: 'a smaller window', viewport: {width: 820, height: 590}, ratio: 0.8},
];

async function screenCanvas(page) {
  const box = await (await page.$('#PaintBox1')).boundingBox();
  const shot = await page.screenshot({clip: box, captureBeyondViewport: false});
  const {width, height, data} = PNG.sync.read(Buffer.from(shot));
  return {width, height, pixels: data};
}

const scaledChecks = scaleCases.map((c) => [`the drawing at ${c.name}`, async (page, native) => {
  // Above one device pixel per layout pixel the info page is the
  // twice-resolution picture, as on the desktop.
  await page.waitForFunction(() => document.getElementById('Image3').complete);
  assert.deepStrictEqual(await page.$eval('#Image3', (e) => e.naturalWidth), c.ratio > 1 ? 1840 : 920, 'the info picture\'s width');
  await leaveInfo(page);
  const raster = native['start positions'];
  const screen = await screenCanvas(page);
  const r = screen.width / 800;
  assert.ok(Math.abs(r - c.ratio) < 0.01, `${screen.width} device pixels across, ratio ${r}`);
  const at = (x, y) => screen.pixels.readUInt32BE((y * screen.width + x) * 4) >>> 8;
  const problems = [];
  for (let y = 0; y < 594 && problems.length < 5; ++y) {
    for (let x = 0; x < 800 && problems.length < 5; ++x) {
      const k = (y * 800 + x) * 4;
      const colour = raster.readUInt32BE(k) >>> 8;
      if (Number.isInteger(c.ratio)) {
        for (let j = 0; j < c.ratio; ++j) for (let i = 0; i < c.ratio; ++i) {
          if (at(x * c.ratio + i, y * c.ratio + j) !== colour) { problems.push(`(${x}, ${y})`); i = j = c.ratio; }
        }
      } else if (colour === 0) {
        // The darkest device pixel near the centre of this black pixel.
        const cx = Math.floor((x + 0.5) * r), cy = Math.floor((y + 0.5) * r);
        let darkest = 255;
        for (let j = -1; j <= 1; ++j) for (let i = -1; i <= 1; ++i) {
          const px = Math.min(screen.width - 1, Math.max(0, cx + i)), py = Math.min(screen.height - 1, Math.max(0, cy + j));
          darkest = Math.min(darkest, screen.pixels[(py * screen.width + px) * 4 + 1]);
        }
        if (darkest > 160) problems.push(`(${x}, ${y}) faded to ${darkest}`);
      }
    }
  }
  assert.ok(problems.length === 0, `pixels lost: ${problems.join(', ')}`);
}, c.viewport]);

// The page in the browser's languages: the first with a catalogue, English
// where none has one, German where the browser names no usable language.
// [name, languages (navigator.languages), language (navigator.language, or
// the browser's own), the page's language].
const languageCases = [
  ['an American English browser', ['en-US', 'en'], 'en-US', 'en'],
  ['a British English browser', ['en-GB'], null, 'en'],
  ['a German browser', ['de-DE', 'en'], null, 'de'],
  ['a French browser', ['fr-FR', 'fr'], null, 'en'],
  ['a browser with no usable language tag', ['', '*', 'not a tag'], null, 'de'],
];
const pageTexts = {
  de: {Label1: 'Exzentrizität  e', Button3: 'Ende', CheckBox2: 'S2-Ellipse', ScrollBar1: 'Exzentrizität e'},
  en: {Label1: 'Eccentricity e', Button3: 'Quit', CheckBox2: 'S2 orbit', ScrollBar1: 'Eccentricity e'},
};
const languageChecks = languageCases.map(([name, languages, language, expected]) => [`the page in ${name}`, async (page) => {
  assert.deepStrictEqual(await page.evaluate(() => document.documentElement.lang), expected, '<html lang>');
  const texts = pageTexts[expected];
  for (const id of ['Label1', 'Button3', 'CheckBox2']) assert.deepStrictEqual((await value(page, id)).trim(), texts[id], id);
  assert.deepStrictEqual(await page.$eval('#ScrollBar1', (e) => e.getAttribute('aria-label')), texts.ScrollBar1, 'ScrollBar1\'s name');
  const folder = expected === 'de' ? '' : expected + '/';
  assert.ok(await page.$eval('#Image3', (e, key) => e.src === window.SternPictures[key], folder + 'InfoPicture'),
      `the info picture is not ${folder}InfoPicture`);
  if (name !== 'an American English browser') return;
  // The acceptance: the tip's values in English, with an English separator.
  await leaveInfo(page);
  await setSwitch(page, 'CheckBox2', true);
  for (const [k, target] of [884, 528, 663, 1339, 3180].entries()) await setSlider(page, 'ScrollBar' + (k + 1), target);
  assert.deepStrictEqual(await page.$eval('#Label11', (e) => e.innerText),
      'Deviation from measurements:\n3.0 mas\nMass of the black hole:\n4.2 million solar masses', 'Label11');
}, undefined, {languages: {languages, language}}]);

// --- Running them -------------------------------------------------------------------

const allChecks = [...checks, ...canvasChecks, ...scaledChecks, ...startChecks, ...deviceChecks, ...accessChecks,
  ...focusChecks, ...printChecks, ...spacingChecks, ...turnHintChecks, ...announceChecks, ...stormChecks,
  ...languageChecks, ...listenerChecks, ...zoomChecks, ...tipReadoutChecks, ...timeViewChecks,
  ...timeViewCanvasChecks, ...shippedPageChecks(path.resolve(options.shipped), browserName)];

const native = nativeRasters(options.native);
const browser = await launchBrowser(browserName);
// A check with `setup.headful` runs in a browser with a window, started at its first.
let headful;
after(async () => Promise.all([browser.close(), headful?.then((b) => b.close())]));
for (const [name, check, viewport, setup = {}] of allChecks) {
  const skip = setup.browsers && !setup.browsers.includes(browserName) ? `not in ${browserName}` : false;
  test(name, {skip}, async () => {
    const shown = setup.headful ? await (headful ??= launchBrowser(browserName, {headful: true})) : browser;
    const session = await openPage(shown, pagePath, browserName, viewport, setup);
    try {
      await check(session.page, native);
      if (setup.started !== false) session.finish();
    } finally {
      await session.page.close();
    }
  });
}
