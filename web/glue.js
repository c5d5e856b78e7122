// The page's few bridges from the browser into the C++ shell: events,
// timers and animation frames are forwarded by number to sternDispatch, and a raster is put on a
// canvas. Besides them only the start: the module is compiled from the bytes
// in the page, and a start that fails shows why instead of a blank page.
// The listeners by number, to be removed again (sternUnlisten).
var sternListeners = [];
Module['sternListen'] = function (target, type, id, passive) {
  var listener = function (event) { Module['sternDispatch'](id, event); };
  target.addEventListener(type, listener, {passive: passive});
  sternListeners[id] = {target: target, type: type, listener: listener};
};
Module['sternUnlisten'] = function (id) {
  var entry = sternListeners[id];
  if (!entry) return;
  entry.target.removeEventListener(entry.type, entry.listener);
  sternListeners[id] = null;
};
Module['sternAfter'] = function (milliseconds, id) {
  return setTimeout(function () { Module['sternDispatch'](id, null); }, milliseconds);
};
// One call at the browser's next frame, with the frame's time stamp in
// milliseconds; the callback of a number is made once, not every frame.
var sternFrameCallbacks = [];
Module['sternNextFrame'] = function (id) {
  var callback = sternFrameCallbacks[id] ||
    (sternFrameCallbacks[id] = function (time) { Module['sternDispatch'](id, time); });
  return requestAnimationFrame(callback);
};
// The browser's languages that Intl accepts as tags: its verdict on a tag is
// an exception, which only script can catch.
Module['sternUsableLanguages'] = function (tags) {
  return Array.from(tags || []).filter(function (tag) {
    try {
      return Intl.getCanonicalLocales(tag).length === 1;
    } catch (error) {
      return false;
    }
  });
};
// Writes the changed parts of the scene at `address` (R, G, B, A bytes,
// width x height) into the canvas, each pixel a square of `scale` x `scale`
// canvas pixels. The `count` rectangles at `rectangles` (x, y, width,
// height in scene pixels, 32-bit words) hold every change, each one
// putImageData of its part: one where the scene is not enlarged, a few
// where it is (CoverLimitAt), as every call has a cost of its own. At a scale
// above one the enlarged scene is kept here, out of the module's memory,
// and only the `runCount` runs of changed pixels at `runs` (row, first and
// end pixel, 32-bit words) are enlarged anew. The views are made again
// only when the module's memory has grown (which detaches the old ones),
// the scene moved or its size or scale changed. Each canvas keeps its own,
// on its context.
Module['sternPaint'] = function (context, address, width, height, scale, runs, runCount, rectangles, count) {
  var c = context.sternViews || (context.sternViews = {buffer: null, address: 0, width: 0, height: 0, raster: null,
    pixels: null, scale: 0, enlarged: null, big: null});
  if (c.buffer !== HEAPU8.buffer || c.address !== address || c.width !== width || c.height !== height) {
    c.buffer = HEAPU8.buffer;
    c.address = address;
    c.width = width;
    c.height = height;
    c.raster = new ImageData(new Uint8ClampedArray(c.buffer, address, width * height * 4), width, height);
    c.pixels = new Uint32Array(c.buffer, address, width * height);
  }
  var image = c.raster;
  if (scale !== 1) {
    // A new scale comes with every block marked (the canvas was resized).
    if (c.scale !== scale || c.enlarged.width !== width * scale || c.enlarged.height !== height * scale) {
      c.scale = scale;
      c.enlarged = new ImageData(width * scale, height * scale);
      c.big = new Uint32Array(c.enlarged.data.buffer);
    }
    image = c.enlarged;
    var from = c.pixels, to = c.big, across = width * scale;
    var run = new Int32Array(c.buffer, runs, 3 * runCount);
    for (var n = 0; n < 3 * runCount; n += 3) {
      // A run enlarged into the first of its rows and copied to the others.
      var y = run[n], x0 = run[n + 1], x1 = run[n + 2];
      var row = y * scale * across;
      for (var x = x0, out = row + x0 * scale; x < x1; ++x) {
        var pixel = from[y * width + x];
        for (var i = 0; i < scale; ++i) to[out++] = pixel;
      }
      for (var j = 1; j < scale; ++j) to.copyWithin(row + j * across + x0 * scale, row + x0 * scale, row + x1 * scale);
    }
  }
  var r = new Int32Array(c.buffer, rectangles, 4 * count);
  for (var k = 0; k < 4 * count; k += 4) {
    context.putImageData(image, 0, 0, r[k] * scale, r[k + 1] * scale, r[k + 2] * scale, r[k + 3] * scale);
  }
};
// The decimal separator Intl formats a language with, or null where Intl
// rejects the tag (a C locale reports "C") or does not have the language.
Module['sternSeparatorOf'] = function (tag) {
  try {
    if (typeof tag !== 'string' || Intl.NumberFormat.supportedLocalesOf([tag]).length === 0) return null;
    var parts = new Intl.NumberFormat(tag).formatToParts(1.5);
    for (var k = 0; k < parts.length; ++k) {
      if (parts[k].type === 'decimal') return parts[k].value;
    }
  } catch (error) {
    // A tag Intl rejects is no language to format with.
  }
  return null;
};

// --- The start ----------------------------------------------------------------

// Replaces whatever the page has built with the reason it cannot start; the
// first failure is the one shown. The texts come with the page
// (SternStartTexts), as the module that has the others may never run.
var sternStarted = false;
var sternFailed = false;
// The texts in the language the module would choose (ChooseCatalogue): the
// first usable browser language that has texts, else the choice the build
// wrote for languages without texts or for none at all. Only the walk through
// the browser's list is the script's, as the list is known only here; which
// languages have texts, which words name none and both fallbacks come from
// the build. A tag Intl accepts begins with its language subtag.
function sternStartLanguage(tags) {
  var choice = SternStartTexts, named = false;
  var usable = Module['sternUsableLanguages'](tags);
  for (var k = 0; k < usable.length; ++k) {
    var primary = usable[k].split('-')[0].toLowerCase();
    if (choice.noLanguage.indexOf(primary) >= 0) continue;
    named = true;
    if (Object.prototype.hasOwnProperty.call(choice.texts, primary)) return primary;
  }
  return named ? choice.withoutCatalogue : choice.withoutLanguage;
}
function sternFailStart(reason, error) {
  if (sternStarted || sternFailed) return;
  sternFailed = true;
  var language = sternStartLanguage(navigator.languages);
  var texts = SternStartTexts.texts[language];
  document.documentElement.setAttribute('lang', language);
  var body = document.body;
  while (body.firstChild) body.removeChild(body.firstChild);
  var page = document.createElement('main');
  page.id = 'StartFailure';
  page.className = 'end-page';
  var heading = document.createElement('h1');
  heading.textContent = texts.heading;
  var why = document.createElement('p');
  why.setAttribute('role', 'alert');
  why.textContent = texts[reason];
  page.appendChild(heading);
  page.appendChild(why);
  if (error !== undefined && error !== null) {
    var detail = document.createElement('p');
    detail.className = 'start-failure-detail';
    detail.textContent = texts.detailPrefix + String(error && error.message ? error.name + ': ' + error.message : error);
    page.appendChild(detail);
  }
  body.appendChild(page);
}
Module['sternFailStart'] = sternFailStart;
// An abort of the runtime during the start (and WebAssembly missing, which
// the runtime reports so).
Module['onAbort'] = function (what) { sternFailStart(typeof WebAssembly === 'object' ? 'start' : 'noWebAssembly', what); };
// main has returned: the program runs, and what fails later is its own.
Module['postRun'] = [function () { sternStarted = true; }];

// The module's bytes, which the page holds in base64 (SternModule): decoded
// natively where the browser can, which takes a fraction of the time of the
// loop through a decoded string and leaves no string for the collector.
Module['sternModuleBytes'] = function () {
  if (typeof Uint8Array.fromBase64 === 'function') return Uint8Array.fromBase64(SternModule);
  var text = atob(SternModule);
  var bytes = new Uint8Array(text.length);
  for (var k = 0; k < text.length; ++k) bytes[k] = text.charCodeAt(k);
  return bytes;
};
// The documented hook of the runtime for compiling the module oneself: the
// page never asks fetch for it, which its Content-Security-Policy forbids.
// Compiling and instantiating are separate steps so that a failure says
// which one failed; receiving the instance runs main, whose exceptions end
// here too.
Module['instantiateWasm'] = function (imports, receive) {
  if (typeof WebAssembly !== 'object' || typeof WebAssembly.instantiate !== 'function') {
    sternFailStart('noWebAssembly');
    return {};
  }
  var stage = 'compile';
  Promise.resolve().then(function () {
    return WebAssembly.compile(Module['sternModuleBytes']());
  }).then(function (module) {
    stage = 'instantiate';
    return WebAssembly.instantiate(module, imports).then(function (instance) {
      stage = 'start';
      receive(instance, module);
    });
  }).catch(function (error) {
    sternFailStart(stage, error);
  });
  return {};
};
if (typeof WebAssembly !== 'object') {
  // The runtime below needs WebAssembly even to report its absence.
  sternFailStart('noWebAssembly');
}
