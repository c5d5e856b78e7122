// The browser tests in WebKit (WebKitGTK's MiniBrowser through
// WebKitWebDriver, see webkit.mjs), as far as WebDriver reaches: the start
// state, "zum Programm", the sliders by keys and clicks, the value texts,
// the canvas against the desktop's rasters, "Ende" and no error, the time
// view; once as a German user and once under a C locale, whose language
// tag "C" Intl rejects. Each check is a test of Node's test runner, in a
// page of its own. Run under xvfb-run:
//
//   xvfb-run -a node --test-reporter=tap [--test-name-pattern=REGEXP] webkit-test.mjs \
//       --page PAGE.html --native stern-native-raster --locales DIR
//
// A check is `[name, async (driver, native) => {...}]`, with `driver`
// selenium's WebDriver on the opened page and `native` the desktop build's
// rasters by case name; it fails by throwing, as node:assert does. Add it
// to the list of its locale below.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import {after, before, describe, test} from 'node:test';
import {parseArgs} from 'node:util';
import {By, Key, until} from 'selenium-webdriver';
import {canvasDifference, firstDifference, nativeRasters, rasterCases} from './raster-cases.mjs';
import {pageBurst, random, RestMs, StormEvents, StormSeed} from './storm-checks.mjs';
import {sleep} from './harness.mjs';
import {launchWebKit} from './webkit.mjs';
import {webkitFocusChecks} from './webkit-focus-checks.mjs';
import {webkitTimeViewChecks} from './webkit-timeview-checks.mjs';

const {values: options} = parseArgs({options: {page: {type: 'string'}, native: {type: 'string'}, locales: {type: 'string'}}});
if (!options.page || !options.native || !options.locales) {
  throw new Error('usage: webkit-test.mjs --page PAGE.html --native stern-native-raster --locales DIR');
}
const address = 'file://' + path.resolve(options.page);

// WebKit takes its language from the C library's locale, which must exist:
// the German one is compiled once into the build folder (localedef, from
// Debian's package locales), so no system setting is touched.
function germanLocales() {
  const dir = path.resolve(options.locales);
  if (!fs.existsSync(path.join(dir, 'de_DE.UTF-8'))) {
    fs.mkdirSync(dir, {recursive: true});
    execFileSync('localedef', ['-i', 'de_DE', '-f', 'UTF-8', path.join(dir, 'de_DE.UTF-8')]);
  }
  return dir;
}

async function open(driver) {
  await driver.get(address);
  await driver.wait(async () => (await driver.executeScript(
    'const e = document.getElementById("Edit1"); return e ? e.textContent : ""')) !== '', 10000);
  // Errors from here on; WebDriver gives no console of its own.
  await driver.executeScript(`
    window.sternProblems = [];
    window.addEventListener('error', (e) => window.sternProblems.push('page error: ' + e.message));
    const error = console.error;
    console.error = (...args) => { window.sternProblems.push('console error: ' + args.join(' ')); error(...args); };`);
}

const js = (driver, script, ...args) => driver.executeScript(script, ...args);
const value = (driver, id) => js(driver, 'return document.getElementById(arguments[0]).textContent', id);
const position = async (driver, id) => Number(await js(driver, 'return document.getElementById(arguments[0]).getAttribute("aria-valuenow")', id));
const canvasBytes = async (driver) => Buffer.from(await js(driver, `
  const canvas = document.getElementById('PaintBox1');
  const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  let text = '';
  for (let k = 0; k < bytes.length; k += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(k, k + 0x8000));
  return btoa(text);`), 'base64');

async function leaveInfo(driver) {
  await driver.findElement(By.id('Button8')).click();
  await driver.wait(async () => js(driver, 'return document.getElementById("Panel5").hidden'), 5000);
}

// Reaches a position with the slider keys, sent in one go.
async function setSlider(driver, id, target) {
  const [min, max, now] = await js(driver, `const e = document.getElementById(arguments[0]);
    return ['aria-valuemin', 'aria-valuemax', 'aria-valuenow'].map((a) => Number(e.getAttribute(a)));`, id);
  const keysFrom = (start) => Math.floor(Math.abs(target - start) / 10) + Math.abs(target - start) % 10;
  const keys = [];
  let at = now;
  if (keysFrom(min) + 1 < keysFrom(now)) {
    keys.push(Key.HOME);
    at = min;
  } else if (keysFrom(max) + 1 < keysFrom(now)) {
    keys.push(Key.END);
    at = max;
  }
  for (; Math.abs(target - at) >= 10; at += target > at ? 10 : -10) keys.push(target > at ? Key.PAGE_UP : Key.PAGE_DOWN);
  for (; at !== target; at += target > at ? 1 : -1) keys.push(target > at ? Key.ARROW_RIGHT : Key.ARROW_LEFT);
  if (keys.length > 0) await driver.findElement(By.id(id)).sendKeys(...keys);
  assert.deepStrictEqual(await position(driver, id), target, `${id}`);
}

async function setSwitch(driver, id, on) {
  const box = await driver.findElement(By.css(`#${id} input`));
  if ((await box.isSelected()) !== on) await box.click();
}

async function noProblems(driver) {
  assert.deepStrictEqual(await js(driver, 'return window.sternProblems'), [], 'errors');
}

const germanChecks = [
  ['at start the info panel over the start scene, in German', async (driver, native) => {
    assert.ok(await js(driver, 'return document.getElementById("Panel5").checkVisibility()'), 'the info panel is hidden');
    assert.deepStrictEqual(await value(driver, 'Edit1'), '0,591', 'Edit1');
    assert.deepStrictEqual(await js(driver, 'return document.getElementById("ScrollBar1").getAttribute("aria-valuetext")'), '0,591', 'ScrollBar1\'s value text');
    const difference = firstDifference(await canvasBytes(driver), native['start positions']);
    assert.ok(difference === null, `the start scene differs, ${difference}`);
  }],
  ['"zum Programm", the slider keys and the arrow and track clicks', async (driver) => {
    await leaveInfo(driver);
    assert.deepStrictEqual(await js(driver, 'return document.activeElement.id'), 'ScrollBar1', 'focus after "zum Programm"');
    const slider = driver.findElement(By.id('ScrollBar1'));
    for (const [key, expected] of [[Key.ARROW_RIGHT, 592], [Key.ARROW_LEFT, 591], [Key.PAGE_UP, 601], [Key.PAGE_DOWN, 591],
      [Key.END, 1000], [Key.HOME, 0]]) {
      await slider.sendKeys(key);
      assert.deepStrictEqual(await position(driver, 'ScrollBar1'), expected, 'after a key');
    }
    assert.deepStrictEqual(await value(driver, 'Edit1'), '0', 'Edit1 at 0');
    const bar = await driver.findElement(By.id('ScrollBar4'));
    const {width} = await bar.getRect();
    const click = async (x) => driver.actions().move({origin: bar, x: Math.round(x - width / 2), y: 0}).click().perform();
    await click(width - 4);
    assert.deepStrictEqual(await position(driver, 'ScrollBar4'), 551, 'after the right arrow');
    await click(4);
    assert.deepStrictEqual(await position(driver, 'ScrollBar4'), 550, 'after the left arrow');
    await click(width - 20);
    assert.deepStrictEqual(await position(driver, 'ScrollBar4'), 560, 'after a click in the track right of the thumb');
  }],
  ['value texts at the tip positions and the readout', async (driver) => {
    await leaveInfo(driver);
    await setSwitch(driver, 'CheckBox2', true);
    for (const [k, target] of [884, 528, 663, 1339, 3180].entries()) await setSlider(driver, 'ScrollBar' + (k + 1), target);
    const texts = [];
    for (let k = 1; k <= 5; ++k) texts.push(await value(driver, 'Edit' + k));
    assert.deepStrictEqual(texts, ['0,884', '0,124608', '66,3', '133,9', '228'], 'value texts');
    assert.deepStrictEqual(await js(driver, 'return document.getElementById("Label11").innerText'),
        'Abweichung von den Messungen:\n3,0 mas\nMasse des Schwarzen Lochs:\n4,2 Mio. Sonnenmassen', 'Label11');
  }],
  ['the canvas equals the desktop raster', async (driver, native) => {
    await leaveInfo(driver);
    const failures = [];
    for (const c of rasterCases) {
      await setSwitch(driver, 'CheckBox1', c.model);
      await setSwitch(driver, 'CheckBox2', c.observed);
      for (const [k, target] of c.p.entries()) await setSlider(driver, 'ScrollBar' + (k + 1), target);
      // The last event must be a full update, as in the native run.
      await setSlider(driver, 'ScrollBar1', c.p[0] === 0 ? 1 : c.p[0] - 1);
      await setSlider(driver, 'ScrollBar1', c.p[0]);
      const difference = firstDifference(await canvasBytes(driver), native[c.name]);
      if (difference) failures.push(`${c.name}: ${difference}`);
    }
    assert.ok(failures.length === 0, failures.join('; '));
  }],
  // In a large window the canvas holds the raster enlarged by the plan's
  // whole factor, which the page updates block by block; the first cases,
  // as the desktop draws them in order.
  ['the canvas equals the desktop raster enlarged in a window of 1920 x 1080', async (driver, native) => {
    const before = await driver.manage().window().getRect();
    await driver.manage().window().setRect({width: 1920, height: 1080});
    // The window's new size reaches the page a moment later.
    const factorNow = () => js(driver, 'return document.getElementById("PaintBox1").width / 800');
    await driver.wait(async () => (await factorNow()) > 1, 5000).catch(() => {});
    await leaveInfo(driver);
    const factor = await factorNow();
    assert.ok(Number.isInteger(factor) && factor > 1, `the canvas is enlarged ${factor} times`);
    const failures = [];
    for (const c of rasterCases.slice(0, 3)) {
      await setSwitch(driver, 'CheckBox1', c.model);
      await setSwitch(driver, 'CheckBox2', c.observed);
      for (const [k, target] of c.p.entries()) await setSlider(driver, 'ScrollBar' + (k + 1), target);
      await setSlider(driver, 'ScrollBar1', c.p[0] === 0 ? 1 : c.p[0] - 1);
      await setSlider(driver, 'ScrollBar1', c.p[0]);
      const difference = await js(driver, `return (${canvasDifference})(arguments[0], arguments[1])`,
          native[c.name].toString('base64'), factor);
      if (difference) failures.push(`${c.name}: ${difference}`);
    }
    await driver.manage().window().setRect({width: before.width, height: before.height});
    assert.ok(failures.length === 0, failures.join('; '));
  }],
  // The storm of the other browsers: keys and wheel turns in the page, one
  // event in fifty through WebDriver's pointer actions (a slow round trip
  // each), resizes of the window.
  ['a seeded storm of random events', async (driver) => {
    const next = random(StormSeed);
    const memory = async () => {
      await new Promise((resolve) => setTimeout(resolve, RestMs));  // at rest, as in the other browsers
      return js(driver, 'return Module.sternTestMemory()');
    };
    const started = Date.now();
    let sent = 0, afterHundred = null, resizes = 0;
    while (sent < StormEvents) {
      const step = Math.min(StormEvents - sent, sent < 100 ? 100 - sent : 50);
      const pointers = Math.max(1, Math.round(step / 50));
      await js(driver, `(${pageBurst})(arguments[0], arguments[1])`, Math.floor(next() * 2 ** 32), step - pointers);
      for (let k = 0; k < pointers; ++k) {
        const [pick, px, py, kind] = [next(), next(), next(), next()];
        const point = await js(driver, `const boxes = [...document.querySelectorAll('#Form1 .control')]
            .filter((e) => e.checkVisibility() && !e.closest('[inert]') && e.id !== 'Button3').map((e) => e.getBoundingClientRect());
          const box = boxes[Math.floor(arguments[0] * boxes.length)];
          if (!box) return null;
          const x = Math.floor(box.left + arguments[1] * box.width), y = Math.floor(box.top + arguments[2] * box.height);
          return document.elementFromPoint(x, y)?.closest('#Button3') ? null : {x, y};`, pick, px, py);
        if (!point) continue;
        const actions = driver.actions().move({x: point.x, y: point.y});
        if (kind < 0.6) {
          await actions.click().perform();
        } else {
          await actions.press().move({x: Math.max(0, point.x - 40), y: point.y, duration: 50}).release().perform();
        }
      }
      sent += step;
      if (sent % 1000 === 0) {
        const [width, height] = [[1025, 737], [820, 590], [1280, 800], [600, 900], [1600, 1000]][Math.floor(next() * 5)];
        await driver.manage().window().setRect({width, height});
        ++resizes;
      }
      if (sent === 100) afterHundred = await memory();
    }
    const seconds = (Date.now() - started) / 1000;
    await js(driver, `if (!document.getElementById('Panel5').hidden) document.getElementById('Button8').click();
      document.querySelector('.message-ok')?.click();`);
    const ok = await js(driver, `const slider = document.getElementById('ScrollBar1');
      const value = Number(slider.getAttribute('aria-valuenow'));
      slider.dispatchEvent(new KeyboardEvent('keydown', {key: value < 1000 ? 'ArrowRight' : 'ArrowLeft', bubbles: true}));
      return Number(slider.getAttribute('aria-valuenow')) !== value;`);
    const after = await memory();
    console.log(`        storm: ${sent} events (${resizes} resizes) in ${seconds.toFixed(1)} s; module memory ${after.size} bytes, ` +
      `in use ${afterHundred.used} after 100 events, ${after.used} after the storm`);
    assert.ok(ok, 'the page no longer answers a key');
    assert.ok(after.size <= afterHundred.size, `the module's memory grew from ${afterHundred.size} to ${after.size} bytes`);
    assert.ok(after.used <= afterHundred.used, `the bytes in use grew from ${afterHundred.used} to ${after.used}`);
  }],
  ['"Ende" shows the end page and disables every control', async (driver) => {
    await leaveInfo(driver);
    await driver.findElement(By.id('Button3')).click();
    await driver.wait(until.elementLocated(By.id('EndPage')), 5000);
    assert.deepStrictEqual(await js(driver, 'return [...document.querySelectorAll("button, input")].filter((e) => !e.disabled).length'), 0, 'enabled controls');
  }],
  ...webkitFocusChecks,
  ...webkitTimeViewChecks,
];

const cLocaleChecks = [
  ['under a C locale the language tag "C" is rejected and the start is German', async (driver, native) => {
    assert.deepStrictEqual(await js(driver, 'return navigator.language'), 'C', 'the browser\'s language');
    assert.deepStrictEqual(await value(driver, 'Edit1'), '0,591', 'Edit1');
    const difference = firstDifference(await canvasBytes(driver), native['start positions']);
    assert.ok(difference === null, `the start scene differs, ${difference}`);
    await leaveInfo(driver);
    await driver.findElement(By.id('ScrollBar1')).sendKeys(Key.ARROW_RIGHT);
    assert.deepStrictEqual(await value(driver, 'Edit1'), '0,592', 'Edit1 after a key');
  }],
];

// Debian's WebKitGTK crashes its web process now and then while it handles
// a key WebDriver sends: a segmentation fault or a corrupted heap inside
// WebKit's own code, not in script, about once in a thousand key sequences,
// also when the canvas's image is kept out of the module's memory.
// WebDriver then reports an empty error, and the session may be gone with
// the page. A check whose page crashed runs again in a new browser, at most
// twice; every other failure counts at once.
const RunsAfterCrash = 2;

const native = nativeRasters(options.native);
const locales = germanLocales();
for (const [locale, checks, extra] of [['de_DE.UTF-8', germanChecks, {LOCPATH: locales}], ['C.UTF-8', cLocaleChecks, {}]]) {
  describe(`WebKit under ${locale}`, () => {
    let browser;
    before(async () => { browser = await launchWebKit(locale, extra); });
    after(() => browser?.stop());
    for (const [name, check] of checks) {
      test(name, async (t) => {
        for (let run = 0; ; ++run) {
          const crashes = browser.crashes();
          try {
            await open(browser.driver);
            await check(browser.driver, native);
            await noProblems(browser.driver);
            return;
          } catch (error) {
            await sleep(500);  // MiniBrowser's report may come after WebDriver's error
            const crashed = browser.crashes() > crashes;
            if (crashed && run < RunsAfterCrash) {
              t.diagnostic(`WebKit's web process crashed (${error.name}), the check runs again`);
              // The crash may have taken the session with it.
              await browser.stop().catch(() => {});
              browser = await launchWebKit(locale, extra);
              continue;
            }
            if (crashed) throw new Error(`the web process crashed: ${error.name} ${error.message}`, {cause: error});
            throw error;
          }
        }
      });
    }
  });
}
