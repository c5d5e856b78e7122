// Starting Debian's browsers for the tests and the benchmark, and opening
// the page so that every network request, console error and page error is
// caught.

import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import {PNG} from 'pngjs';
import puppeteer from 'puppeteer-core';

// A screenshot's PNG bytes as RGBA pixels.
export function decodePng(bytes) {
  const {width, height, data} = PNG.sync.read(Buffer.from(bytes));
  return {width, height, pixels: data};
}

export const sleep = (milliseconds) => new Promise((resolve) => setTimeout(resolve, milliseconds));

// `headful`: a browser with its window on the display (DISPLAY, a virtual
// one from xvfb-run), with the menus and settings a user has.
export async function launchBrowser(name = 'chromium', {headful = false} = {}) {
  if (headful && !process.env.DISPLAY) {
    throw new Error('a browser with a window needs a display: run the tests under xvfb-run (Debian package xvfb)');
  }
  const userDataDir = fs.mkdtempSync(path.join(os.tmpdir(), `stern-${name}-`));
  if (name === 'firefox') {
    return puppeteer.launch({
      browser: 'firefox', executablePath: '/usr/bin/firefox-esr', headless: !headful, userDataDir,
      extraPrefsFirefox: {'intl.accept_languages': 'de-DE', 'intl.locale.requested': 'de-DE'},
    });
  }
  return puppeteer.launch({
    executablePath: '/usr/bin/chromium', headless: !headful, userDataDir,
    args: [...(headful ? [] : ['--headless=new']), '--no-sandbox', '--disable-gpu', '--disable-background-networking',
      '--disable-component-update', '--disable-sync', '--no-first-run', '--lang=de-DE', '--accept-lang=de-DE'],
    env: {...process.env, LANG: 'de_DE.UTF-8', LANGUAGE: 'de'},
  });
}

// Opens the page at one layout pixel per device pixel and waits for the
// first scene. `finish()` throws if the page made a network request or
// reported an error. `setup.beforeLoad(page)` runs before the page loads
// (to change the browser's languages, say); `setup.languages` gives the
// page other browser languages than the browser's own ({languages:
// navigator.languages, language: navigator.language or null}); with
// `setup.started === false` the page is not waited for, as when its start
// is meant to fail.
export async function openPage(browser, pagePath, name = 'chromium', viewport = {width: 1025, height: 737}, setup = {}) {
  const page = await browser.newPage();
  const problems = [];
  const address = 'file://' + pagePath;
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text().slice(0, 200)}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  await page.setRequestInterception(true);
  page.on('request', (request) => {
    const url = request.url();
    if (url === address || url.startsWith('data:')) {
      request.continue();
    } else {
      problems.push(`request: ${url.slice(0, 100)}`);
      request.abort();
    }
  });
  // Counts the scenes the page shows: each is one call of the page's
  // sternPaint, however many rectangles of the canvas it writes. The
  // runtime takes a Module object that exists before it, so the call is
  // caught when the page's script sets it.
  await page.evaluateOnNewDocument(() => {
    window.sternPaints = 0;
    let paint;
    window.Module = Object.defineProperty({}, 'sternPaint', {
      configurable: true,
      enumerable: true,
      get: () => paint,
      set(f) {
        // The runtime copies its settings back once, the wrapped one too.
        if (f === paint) return;
        paint = function (...args) {
          const result = f.apply(this, args);
          window.sternLastPaint = performance.now();
          if (++window.sternPaints === 1) window.sternFirstPaint = window.sternLastPaint;
          return result;
        };
      },
    });
  });
  if (setup.languages) {
    await page.evaluateOnNewDocument((list, first) => {
      Object.defineProperty(Navigator.prototype, 'languages', {get: () => list, configurable: true});
      if (first) Object.defineProperty(Navigator.prototype, 'language', {get: () => first, configurable: true});
    }, setup.languages.languages, setup.languages.language);
  }
  await page.setViewport({...viewport, deviceScaleFactor: viewport.deviceScaleFactor ?? 1});
  if (setup.beforeLoad) await setup.beforeLoad(page);
  await page.goto(address);
  if (setup.started !== false) {
    await page.waitForFunction(() => (document.getElementById('Edit1')?.textContent ?? '') !== '');
  }
  return {
    page,
    finish() {
      if (problems.length > 0) throw new Error(problems.join('; '));
    },
  };
}
