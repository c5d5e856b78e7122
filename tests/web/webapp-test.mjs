// The web app in each browser (see webapp-checks.mjs): Chromium and Firefox
// through puppeteer-core, WebKitGTK through WebDriver (run under xvfb-run).
// Its life is one test of Node's test runner in steps that build on each
// other: the first visit online, a start with the server stopped, a new
// release, and that release's start offline.
//
//   node --test-reporter=tap webapp-test.mjs --app build-web/stern-s2-web --single build-web/stern-s2.html
//        --make-web-app web/make-web-app.py --worker web/service-worker.js --python python3
//        --browser chromium|firefox|webkit

import assert from 'node:assert/strict';
import path from 'node:path';
import {test} from 'node:test';
import {parseArgs} from 'node:util';
import {launchBrowser, openPage, sleep} from './harness.mjs';
import {launchWebKit} from './webkit.mjs';
import {manifestProblems, NewRelease, pngSize, publishChangedPage, releaseShown, serveCopy, strangeRequests, workerPlan}
  from './webapp-checks.mjs';

const {values: options} = parseArgs({
  options: {
    'app': {type: 'string'}, 'single': {type: 'string'}, 'make-web-app': {type: 'string'}, 'worker': {type: 'string'},
    'python': {type: 'string', default: 'python3'}, 'browser': {type: 'string', default: 'chromium'},
  },
});
if (!options.app || !options.single || !options['make-web-app'] || !options.worker) {
  throw new Error('usage: webapp-test.mjs --app FOLDER --single PAGE.html --make-web-app make-web-app.py --worker service-worker.js ' +
                  '[--python PYTHON] [--browser NAME]');
}
const appFolder = path.resolve(options.app);
const browserName = options.browser;

// What a browser is asked, the same for puppeteer and WebDriver: `run`
// evaluates a function's body in the page and returns its value.
const started = 'return (document.getElementById("Edit1")?.textContent ?? "") !== ""';
const workerState = `return (async () => {
  // From file:// a browser may refuse to look at all: there are none.
  const registrations = 'serviceWorker' in navigator ? await navigator.serviceWorker.getRegistrations().catch(() => []) : [];
  return {registrations: registrations.length, controlled: !!navigator.serviceWorker?.controller,
    caches: typeof caches === 'object' ? await caches.keys().catch(() => []) : []};
})()`;
const canvasDigest = `return (async () => {
  const canvas = document.getElementById('PaintBox1');
  const bytes = canvas.getContext('2d').getImageData(0, 0, canvas.width, canvas.height).data;
  const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', bytes));
  let marked = 0;
  for (let k = 0; k < bytes.length; k += 4) if (bytes[k] !== 255 || bytes[k + 1] !== 255 || bytes[k + 2] !== 255) ++marked;
  return {digest: Array.from(digest, (b) => b.toString(16).padStart(2, '0')).join(''), marked};
})()`;
const styleColours = `const style = getComputedStyle(document.documentElement);
  return {window: style.getPropertyValue('--style-window').trim(), highlight: style.getPropertyValue('--style-highlight').trim()}`;

async function waitFor(run, body, what, timeout = 20000) {
  const until = Date.now() + timeout;
  for (;;) {
    const value = await run(body);
    if (value) return value;
    if (Date.now() > until) throw new Error(`timed out waiting for ${what}`);
    await sleep(100);
  }
}

// --- Chromium and Firefox --------------------------------------------------------

async function puppeteerSession(browser) {
  const page = await browser.newPage();
  await page.setViewport({width: 1025, height: 737, deviceScaleFactor: 1});
  const problems = [];
  page.on('console', (message) => {
    if (message.type() === 'error') problems.push(`console error: ${message.text().slice(0, 200)}`);
  });
  page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
  page.on('request', (request) => {
    const url = request.url();
    if (!url.startsWith('http://127.0.0.1:') && !url.startsWith('data:')) problems.push(`request: ${url.slice(0, 100)}`);
  });
  return {
    page,
    open: (address) => page.goto(address),
    reload: () => page.reload(),
    run: (body) => page.evaluate(new Function(body)),
    problems: async () => problems,
    close: () => browser.close(),
  };
}

// The single file as it is: opened from file://, it starts, names no
// manifest and registers no worker (openPage refuses any request). Its
// start scene, which the served page must draw too.
async function singleFileScene(browser) {
  const session = await openPage(browser, path.resolve(options.single), browserName);
  try {
    const run = (body) => session.page.evaluate(new Function(body));
    const state = await run(workerState);
    assert.ok(state.registrations === 0 && !state.controlled, `the single file: ${JSON.stringify(state)}`);
    assert.ok(!(await run('return !!document.querySelector(\'link[rel="manifest"]\')')), 'the single file names a manifest');
    await sleep(500);
    session.finish();
    return (await run(canvasDigest)).digest;
  } finally {
    await session.page.close();
  }
}

async function chromiumInstallability(t, page, served) {
  const client = await page.createCDPSession();
  try {
    const manifest = await client.send('Page.getAppManifest');
    assert.equal(manifest.url, `${served.origin()}/manifest.webmanifest`);
    assert.deepStrictEqual(manifest.errors, [], 'the manifest\'s errors and warnings');
    const style = await page.evaluate(new Function(styleColours));
    assert.deepStrictEqual(manifestProblems(JSON.parse(manifest.data), served.root, style), []);
    const installability = await client.send('Page.getInstallabilityErrors');
    t.diagnostic(`Page.getAppManifest: ${manifest.url}, errors ${JSON.stringify(manifest.errors)}; ` +
                 `Page.getInstallabilityErrors: ${JSON.stringify(installability.installabilityErrors)}`);
    assert.deepStrictEqual(installability.installabilityErrors, [], 'not installable');
  } finally {
    await client.detach();
  }
}

// --- WebKit ---------------------------------------------------------------------

async function webKitSession() {
  const webkit = await launchWebKit('de_DE.UTF-8');
  const {driver} = webkit;
  // WebDriver gives no console of its own: errors from each load on.
  const collect = () => driver.executeScript(`
    window.sternProblems = [];
    window.addEventListener('error', (e) => window.sternProblems.push('page error: ' + e.message));
    const error = console.error;
    console.error = (...args) => { window.sternProblems.push('console error: ' + args.join(' ')); error(...args); };`);
  return {
    open: async (address) => { await driver.get(address); await collect(); },
    reload: async () => { await driver.navigate().refresh(); await collect(); },
    run: (body) => driver.executeAsyncScript(
        `const done = arguments[arguments.length - 1]; Promise.resolve((() => { ${body} })()).then(done, (e) => done('error: ' + e));`),
    problems: () => driver.executeScript('return window.sternProblems ?? []'),
    close: () => webkit.stop(),
  };
}

// --- The app's life ---------------------------------------------------------------

test('the folder holds iOS\'s home-screen icon of 180 pixels', () => {
  assert.deepStrictEqual(pngSize(path.join(appFolder, 'apple-touch-icon.png')), [180, 180]);
});

test(`the web app in ${browserName}`, async (t) => {
  const puppeteer = browserName === 'webkit' ? null : await launchBrowser(browserName);
  const session = puppeteer ? await puppeteerSession(puppeteer) : await webKitSession();
  const served = await serveCopy(appFolder);
  const plan = workerPlan(appFolder);
  const cacheOf = (hash) => `stern-s2 ${served.origin()}/ ${hash}`;
  const {run} = session;
  try {
    let single = null;
    if (puppeteer) {
      await t.test('the single file from file:// starts without a manifest or worker', async () => {
        single = await singleFileScene(puppeteer);
      });
    }
    let first = null;
    await t.test('the first visit starts the program and the worker stores this release', async () => {
      await session.open(`${served.origin()}/index.html`);
      await waitFor(run, started, 'the program to start');
      first = await run(canvasDigest);
      assert.ok(first.marked > 0, 'the start scene is blank');
      if (single) assert.equal(first.digest, single, 'the served page draws another start scene than the single file');
      await waitFor(run, 'return !!navigator.serviceWorker?.controller', 'the worker to take over the page');
      const online = await run(workerState);
      assert.ok(online.registrations === 1 && online.controlled, `after the first visit: ${JSON.stringify(online)}`);
      assert.deepStrictEqual(online.caches, [cacheOf(plan.hash)]);
      t.diagnostic(`the worker controls the page, cache "${online.caches[0]}" of ${plan.files.length} files`);
    });
    if (browserName === 'chromium') {
      await t.test('the manifest parses without errors and the app is installable', (s) => chromiumInstallability(s, session.page, served));
    }
    await t.test('with the server stopped, a reload starts the program and draws the start scene', async () => {
      await served.stop();
      await session.reload();
      await waitFor(run, started, 'the program to start offline');
      assert.equal((await run(canvasDigest)).digest, first.digest, 'the scene started offline differs from the first one');
    });
    await t.test('a new release shows on the next visit online and only its cache is left', async () => {
      publishChangedPage(served, options['make-web-app'], options.worker, options.python);
      const next = workerPlan(served.root);
      assert.notEqual(next.hash, plan.hash, 'the changed page has the old cache name');
      await served.start();
      await session.reload();
      await waitFor(run, started, 'the program to start after the release');
      assert.equal(await run(releaseShown), NewRelease, 'the page of the next visit online');
      const left = await waitFor(run, `return (async () => {
        const names = await caches.keys();
        return names.length === 1 && names[0] === ${JSON.stringify(cacheOf(next.hash))} ? names : null;
      })()`, 'the old cache to go');
      t.diagnostic(`after the release: caches ${JSON.stringify(left)}`);
    });
    await t.test('offline again, the new release starts', async () => {
      await served.stop();
      await session.reload();
      await waitFor(run, started, 'the new release to start offline');
      assert.equal(await run(releaseShown), NewRelease, 'offline, the old release starts');
    });
    await t.test('nothing but the folder\'s files was requested, and no error reported', async () => {
      assert.deepStrictEqual(strangeRequests(served.requested, served.root), [], 'requests beside the folder\'s files');
      assert.deepStrictEqual(await session.problems(), []);
    });
  } finally {
    await served.stop().catch(() => {});
    served.remove();
    await session.close();
  }
});
