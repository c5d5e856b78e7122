// The folder for a web server (build-web/stern-s2-web) as an installed web
// app: served from a copy by a server of the test's own on 127.0.0.1, it
// must be installable, start again with the server stopped, take a new
// release on the next visit online and delete the old one's cache, and
// request nothing but its own files. The single file opened from file://
// registers no worker.

import {execFileSync} from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import os from 'node:os';
import path from 'node:path';

const Types = {
  '.html': 'text/html; charset=utf-8',
  '.js': 'text/javascript; charset=utf-8',
  '.webmanifest': 'application/manifest+json',
  '.png': 'image/png',
};

// A copy of the folder, served as a plain static server serves it: every
// request is noted, the folder's own URL gives its index.html, and stopping
// drops the open connections, as a lost network would.
export async function serveCopy(folder) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'stern-webapp-'));
  fs.cpSync(folder, root, {recursive: true});
  const requested = [];
  const sockets = new Set();
  const server = http.createServer((request, response) => {
    const name = decodeURIComponent(new URL(request.url, 'http://localhost').pathname).replace(/^\/+/, '') || 'index.html';
    requested.push(name);
    const file = path.join(root, name);
    if (name.includes('..') || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {'Content-Type': Types[path.extname(name)] ?? 'application/octet-stream', 'Cache-Control': 'no-cache'});
    response.end(fs.readFileSync(file));
  });
  server.on('connection', (socket) => {
    sockets.add(socket);
    socket.on('close', () => sockets.delete(socket));
  });
  let port = 0;
  const listen = () => new Promise((resolve, reject) => {
    server.once('error', reject);
    server.listen(port, '127.0.0.1', () => {
      port = server.address().port;
      resolve();
    });
  });
  await listen();
  return {
    root,
    origin: () => `http://127.0.0.1:${port}`,
    requested,
    start: listen,
    stop: () => new Promise((resolve) => {
      server.close(() => resolve());
      for (const socket of sockets) socket.destroy();
    }),
    remove: () => fs.rmSync(root, {recursive: true, force: true}),
  };
}

export const NewRelease = 'the next one';
// What the page at hand says of its release.
export const releaseShown = 'return document.querySelector(\'meta[name="release"]\')?.content ?? "the first one"';

// A new release on the server: the page changed and the worker written
// again for it, as the build writes it.
export function publishChangedPage(served, makeWebApp, workerTemplate, python) {
  const page = path.join(served.root, 'index.html');
  fs.writeFileSync(page, fs.readFileSync(page, 'utf-8').replace('</head>', `<meta name="release" content="${NewRelease}">\n</head>`));
  execFileSync(python, [makeWebApp, '--worker', served.root, workerTemplate]);
}

// The cache name the folder's worker uses, and the files it stores.
export function workerPlan(folder) {
  const code = fs.readFileSync(path.join(folder, 'service-worker.js'), 'utf-8');
  return {
    hash: JSON.parse(/const CacheName = CachePrefix \+ ("[0-9a-f]+");/.exec(code)[1]),
    files: JSON.parse(/const Files = (\[[^\]]*\]);/.exec(code)[1]),
  };
}

// Width and height from a PNG's header.
export function pngSize(file) {
  const bytes = fs.readFileSync(file);
  return [bytes.readUInt32BE(16), bytes.readUInt32BE(20)];
}

// Problems the manifest has, judged against the folder and the page's own
// style: every field an installed program needs, paths relative to the
// folder, and colours that are the style's.
export function manifestProblems(manifest, folder, style) {
  const problems = [];
  const expect = (condition, message) => { if (!condition) problems.push(message); };
  expect(manifest.name === 'Stern S2' && manifest.short_name === 'Stern S2', `name ${manifest.name} / ${manifest.short_name}`);
  expect(manifest.lang === 'de', `lang ${manifest.lang}`);
  expect(manifest.display === 'standalone', `display ${manifest.display}`);
  // Relative, so that the folder works wherever a server puts it.
  expect(manifest.start_url === 'index.html' && manifest.scope === './', `start_url ${manifest.start_url}, scope ${manifest.scope}`);
  expect(manifest.background_color === style.window, `background_color ${manifest.background_color}, the style's window ${style.window}`);
  expect(manifest.theme_color === style.highlight, `theme_color ${manifest.theme_color}, the style's highlight ${style.highlight}`);
  const wanted = [['any', 192], ['any', 512], ['maskable', 512]];
  for (const [purpose, size] of wanted) {
    const icon = (manifest.icons ?? []).find((i) => i.purpose === purpose && i.sizes === `${size}x${size}`);
    if (!icon) {
      problems.push(`no ${purpose} icon of ${size} pixels`);
      continue;
    }
    const file = path.join(folder, icon.src);
    expect(!icon.src.startsWith('/') && fs.existsSync(file), `${icon.src} is not a file of the folder`);
    if (fs.existsSync(file)) expect(JSON.stringify(pngSize(file)) === JSON.stringify([size, size]), `${icon.src} is ${pngSize(file)}`);
  }
  return problems;
}

// The requests a server saw that are not files of the folder.
export function strangeRequests(requested, folder) {
  const files = new Set(fs.readdirSync(folder));
  return [...new Set(requested)].filter((name) => !files.has(name));
}
