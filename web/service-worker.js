// Keeps the served program working without a network. On the first visit
// it stores every file of the folder in a cache named by their content, and
// serves them from there; a new release has another name, so the next visit
// online stores the new files and deletes the old cache. The page is asked
// of the network first, briefly, so that a new release shows at once.
// make-web-app.py fills in the files and their hash.
'use strict';

const Files = /*FILES*/;
// The scope keeps two copies of the program on one server apart.
const CachePrefix = 'stern-s2 ' + self.registration.scope + ' ';
const CacheName = CachePrefix + /*HASH*/;
const Page = new URL('index.html', self.registration.scope).href;
// How long a start waits for the network's answer before taking the stored page.
const NetworkWaitMs = 3000;

self.addEventListener('install', (event) => {
  // Past the browser's cache, so that the files stored are this release's.
  event.waitUntil(caches.open(CacheName)
    .then((cache) => cache.addAll(Files.map((file) => new Request(file, {cache: 'reload'}))))
    .then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys()
    .then((names) => Promise.all(names.filter((name) => name.startsWith(CachePrefix) && name !== CacheName)
      .map((name) => caches.delete(name))))
    .then(() => self.clients.claim()));
});

// The folder itself and its page are the program; anything else a server
// holds beside it is left to the network.
function isPage(url) {
  const bare = url.split(/[?#]/)[0];
  return bare === Page || bare === self.registration.scope;
}

async function page(request) {
  const stored = await caches.match(Page, {cacheName: CacheName});
  if (!stored) return fetch(request);
  let timer;
  const late = new Promise((resolve) => { timer = setTimeout(resolve, NetworkWaitMs, null); });
  try {
    const answer = await Promise.race([fetch(request), late]);
    if (answer && answer.ok) return answer;
  } catch {
    // No network: the stored page.
  } finally {
    clearTimeout(timer);
  }
  return stored;
}

async function file(request) {
  const stored = await caches.match(request, {cacheName: CacheName, ignoreSearch: true});
  return stored || fetch(request);
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET') return;
  if (request.mode === 'navigate' && isPage(request.url)) {
    event.respondWith(page(request));
  } else if (request.url.startsWith(self.registration.scope)) {
    event.respondWith(file(request));
  }
});
