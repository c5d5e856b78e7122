// The page's few bridges from the browser into the C++ shell: events and
// timers are forwarded by number to sternDispatch, and a raster is put on a
// canvas. Nothing else happens here; every decision is made in C++.
Module['sternListen'] = function (target, type, id, passive) {
  target.addEventListener(type, function (event) {
    Module['sternDispatch'](id, event);
  }, {passive: passive});
};
Module['sternAfter'] = function (milliseconds, id) {
  return setTimeout(function () { Module['sternDispatch'](id, null); }, milliseconds);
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
// The raster's bytes in the canvas order R, G, B, A, straight from the
// module's memory: the view is made afresh at each call, because a grown
// memory detaches the old one.
Module['sternPaint'] = function (context, address, width, height) {
  var bytes = new Uint8ClampedArray(HEAPU8.buffer, address, width * height * 4);
  context.putImageData(new ImageData(bytes, width, height), 0, 0);
};
// The module is inside this script (a data: address); it is compiled from
// those bytes directly, so the page never asks fetch for it, which its
// Content-Security-Policy forbids.
Module['instantiateWasm'] = function (imports, receive) {
  WebAssembly.instantiate(tryParseAsDataURI(wasmBinaryFile), imports).then(function (result) {
    receive(result.instance, result.module);
  });
  return {};
};
