// The web app in each browser (see webapp-checks.mjs): Chromium and Firefox
// through puppeteer-core, WebKitGTK through WebDriver (run under xvfb-run).
//
//   node webapp-test.mjs --app build-web/stern-s2-web --single build-web/stern-s2.html
//        --make-web-app web/make-web-app.py --worker web/service-worker.js --python python3
//        --browser chromium|firefox|webkit

import path from 'node:path';
import {launchBrowser, openPage, sleep} from './harness.mjs';
import {launchWebKit} from './webkit.mjs';
import {manifestProblems, NewRelease, pngSize, publishChangedPage, releaseShown, serveCopy, strangeRequests, workerPlan}
  from './webapp-checks.mjs';

const options = Object.fromEntries(
    process.argv.slice(2).reduce((pairs, arg, k, all) => (k % 2 === 0 ? [...pairs, [arg.replace(/^--/, ''), all[k + 1]]] : pairs), []));
const appFolder = path.resolve(options.app);
const browserName = options.browser ?? 'chromium';

function expect(condition, message) {
  if (!condition) throw new Error(message);
}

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

// One browser's pass through the app's life: the first visit online, a
// start with the server stopped, a new release, and its start offline.
async function lifeOfTheApp(browser, served, log) {
  const plan = workerPlan(appFolder);
  const cacheOf = (hash) => `stern-s2 ${served.origin()}/ ${hash}`;
  // The first visit: the program starts, the worker takes over and stores
  // this release, the scene is the single file's.
  await browser.open(`${served.origin()}/index.html`);
  await waitFor(browser.run, started, 'the program to start');
  const first = await browser.run(canvasDigest);
  expect(first.marked > 0, 'the start scene is blank');
  if (browser.singleDigest) expect(first.digest === browser.singleDigest, 'the served page draws another start scene than the single file');
  await waitFor(browser.run, 'return !!navigator.serviceWorker?.controller', 'the worker to take over the page');
  const online = await browser.run(workerState);
  expect(online.registrations === 1 && online.controlled, `after the first visit: ${JSON.stringify(online)}`);
  expect(JSON.stringify(online.caches) === JSON.stringify([cacheOf(plan.hash)]), `caches ${JSON.stringify(online.caches)}`);
  log(`the worker controls the page, cache "${online.caches[0]}" of ${plan.files.length} files`);
  if (browser.afterFirstVisit) await browser.afterFirstVisit();

  // Offline: the server is gone, and a reload still starts the program.
  await served.stop();
  await browser.reload();
  await waitFor(browser.run, started, 'the program to start offline');
  const offline = await browser.run(canvasDigest);
  expect(offline.digest === first.digest, 'the scene started offline differs from the first one');
  log('offline reload: the program starts and draws the start scene');

  // A new release on the server reaches the next visit online, and only
  // its cache is left.
  publishChangedPage(served, options['make-web-app'], options.worker, options.python);
  const next = workerPlan(served.root);
  expect(next.hash !== plan.hash, 'the changed page has the old cache name');
  await served.start();
  await browser.reload();
  await waitFor(browser.run, started, 'the program to start after the release');
  const shown = await browser.run(releaseShown);
  expect(shown === NewRelease, `the next visit online shows ${shown}`);
  const updated = await waitFor(browser.run, `return (async () => {
    const names = await caches.keys();
    return names.length === 1 && names[0] === ${JSON.stringify(cacheOf(next.hash))} ? names : null;
  })()`, 'the old cache to go');
  log(`the new release shows at once; caches now ${JSON.stringify(updated)}`);

  // And the new release is the one stored.
  await served.stop();
  await browser.reload();
  await waitFor(browser.run, started, 'the new release to start offline');
  expect((await browser.run(releaseShown)) === NewRelease, 'offline, the old release starts');
  log('offline again: the new release starts');
  const strange = strangeRequests(served.requested, served.root);
  expect(strange.length === 0, `requests for ${strange.join(', ')}`);
}

// --- Chromium and Firefox --------------------------------------------------------

async function puppeteerBrowser(browser) {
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
    problems,
    open: (address) => page.goto(address),
    reload: () => page.reload(),
    run: (body) => page.evaluate(new Function(body)),
  };
}

async function singleFileDigest(browser) {
  // The single file as it is: opened from file://, it starts, has no
  // manifest and registers no worker (openPage refuses any request).
  const session = await openPage(browser, path.resolve(options.single), browserName);
  try {
    const run = (body) => session.page.evaluate(new Function(body));
    const state = await run(workerState);
    expect(state.registrations === 0 && !state.controlled, `the single file: ${JSON.stringify(state)}`);
    expect(!(await run('return !!document.querySelector(\'link[rel="manifest"]\')')), 'the single file names a manifest');
    await sleep(500);
    session.finish();
    return (await run(canvasDigest)).digest;
  } finally {
    await session.page.close();
  }
}

async function chromiumInstallability(page, served, log) {
  const client = await page.createCDPSession();
  const manifest = await client.send('Page.getAppManifest');
  expect(manifest.url === `${served.origin()}/manifest.webmanifest`, `manifest at ${manifest.url}`);
  expect(manifest.errors.length === 0, `manifest errors: ${JSON.stringify(manifest.errors)}`);
  const style = await page.evaluate(new Function(styleColours));
  const problems = manifestProblems(JSON.parse(manifest.data), served.root, style);
  expect(problems.length === 0, problems.join('; '));
  const installability = await client.send('Page.getInstallabilityErrors');
  log(`Page.getAppManifest: ${manifest.url}, errors ${JSON.stringify(manifest.errors)}; ` +
      `Page.getInstallabilityErrors: ${JSON.stringify(installability.installabilityErrors)}`);
  expect(installability.installabilityErrors.length === 0, `not installable: ${JSON.stringify(installability.installabilityErrors)}`);
  await client.detach();
}

async function runPuppeteer(log) {
  const browser = await launchBrowser(browserName);
  const served = await serveCopy(appFolder);
  try {
    const session = await puppeteerBrowser(browser);
    session.singleDigest = await singleFileDigest(browser);
    log('the single file from file:// starts, names no manifest and registers no worker');
    if (browserName === 'chromium') session.afterFirstVisit = () => chromiumInstallability(session.page, served, log);
    await lifeOfTheApp(session, served, log);
    expect(session.problems.length === 0, session.problems.join('; '));
  } finally {
    await served.stop().catch(() => {});
    served.remove();
    await browser.close();
  }
}

// --- WebKit ---------------------------------------------------------------------

async function runWebKit(log) {
  const webkit = await launchWebKit('de_DE.UTF-8');
  const served = await serveCopy(appFolder);
  try {
    const {driver} = webkit;
    const collect = () => driver.executeScript(`
      window.sternProblems = [];
      window.addEventListener('error', (e) => window.sternProblems.push('page error: ' + e.message));
      const error = console.error;
      console.error = (...args) => { window.sternProblems.push('console error: ' + args.join(' ')); error(...args); };`);
    const problems = async () => (await driver.executeScript('return window.sternProblems ?? []'));
    const session = {
      open: async (address) => { await driver.get(address); await collect(); },
      reload: async () => { await driver.navigate().refresh(); await collect(); },
      run: async (body) => driver.executeAsyncScript(
          `const done = arguments[arguments.length - 1]; Promise.resolve((() => { ${body} })()).then(done, (e) => done('error: ' + e));`),
    };
    await lifeOfTheApp(session, served, log);
    const left = await problems();
    expect(left.length === 0, left.join('; '));
  } finally {
    await served.stop().catch(() => {});
    served.remove();
    await webkit.stop();
  }
}

const lines = [];
const log = (line) => { lines.push(line); console.log(`        ${line}`); };
const apple = pngSize(path.join(appFolder, 'apple-touch-icon.png'));
try {
  expect(JSON.stringify(apple) === '[180,180]', `apple-touch-icon.png is ${apple}`);
  await (browserName === 'webkit' ? runWebKit(log) : runPuppeteer(log));
  console.log(`ok      the web app in ${browserName}`);
  process.exit(0);
} catch (error) {
  console.log(`FAILED  the web app in ${browserName}: ${error.message}`);
  process.exit(1);
}
