// WebKit, the engine of every browser on an iPad, in the tests: Debian's
// WebKitGTK (package webkit2gtk-driver: WebKitWebDriver and its
// MiniBrowser), driven by selenium-webdriver over the standard WebDriver
// protocol. Run it under a virtual display (xvfb-run). The language the
// page sees comes from the browser's environment (LANG).

import {spawn} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import {Builder} from 'selenium-webdriver';
import {sleep} from './harness.mjs';

const driverPath = '/usr/bin/WebKitWebDriver';
const miniBrowser = ['/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser', '/usr/libexec/webkit2gtk-4.1/MiniBrowser']
  .find((file) => fs.existsSync(file));

const freePort = () => new Promise((resolve, reject) => {
  const server = net.createServer();
  server.listen(0, '127.0.0.1', () => {
    const {port} = server.address();
    server.close(() => resolve(port));
  });
  server.on('error', reject);
});

// A WebKitWebDriver of its own for each language, as the browser takes its
// languages from the environment it starts in (and `extra`, such as the
// folder of a locale the system lacks).
export async function launchWebKit(locale, extra = {}) {
  if (!fs.existsSync(driverPath) || !miniBrowser) {
    throw new Error('WebKitWebDriver or its MiniBrowser is missing: install the Debian package webkit2gtk-driver');
  }
  if (!process.env.DISPLAY) throw new Error('no display: run the WebKit tests under xvfb-run');
  const port = await freePort();
  const env = {...process.env, LANG: locale, LC_ALL: locale, LANGUAGE: '', ...extra};
  // A process group of its own, so that stopping it also stops a MiniBrowser
  // left behind by a crashed session, which would hold the pipe open.
  const driverProcess = spawn(driverPath, [`--port=${port}`], {env, detached: true, stdio: ['ignore', 'ignore', 'pipe']});
  let output = '';
  driverProcess.stderr.on('data', (data) => { output += data; });
  for (let k = 0; k < 100; ++k) {
    try {
      const response = await fetch(`http://127.0.0.1:${port}/status`);
      if (response.ok) break;
    } catch {
      // not listening yet
    }
    await sleep(100);
  }
  const driver = await new Builder().usingServer(`http://127.0.0.1:${port}`).withCapabilities({
    browserName: 'MiniBrowser',
    'webkitgtk:browserOptions': {binary: miniBrowser, args: ['--automation']},
  }).build();
  return {
    driver,
    // How often MiniBrowser has reported its web process crashed.
    crashes: () => (output.match(/WebProcess CRASHED/g) || []).length,
    async stop() {
      try {
        // A session that died with its page may never answer.
        await Promise.race([driver.quit(), sleep(5000)]);
      } finally {
        try {
          process.kill(-driverProcess.pid, 'SIGKILL');
        } catch {
          // already gone
        }
        driverProcess.stderr.destroy();
      }
      if (output.includes('CRITICAL')) console.log(output.slice(0, 500));
    },
  };
}
