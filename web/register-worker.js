// The served folder's page only: once the page has loaded, it registers the
// worker that keeps the program working offline. Where there is no worker
// (a page opened from a file, a server without https), it runs as ever.
if ('serviceWorker' in navigator && /^https?:$/.test(location.protocol)) {
  window.addEventListener('load', function () {
    navigator.serviceWorker.register('service-worker.js').catch(function () {
      // Without the worker the page works online as before.
    });
  });
}
