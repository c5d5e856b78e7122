// Test page only: makes the start fail in the way the test names in
// window.sternTestStartFault before the page loads: 'noWebAssembly',
// 'compile' (bytes that are no module), 'instantiate' (a module without
// its imports) or 'start' (main throws once the page is built, see main.cpp).
(function () {
  var fault = window['sternTestStartFault'];
  if (fault === 'noWebAssembly') {
    delete window.WebAssembly;
  } else if (fault === 'compile') {
    Module['sternModuleBytes'] = function () { return new Uint8Array([0, 97, 115, 109, 1, 0, 0, 0, 255]); };
  } else if (fault === 'instantiate') {
    var instantiate = Module['instantiateWasm'];
    Module['instantiateWasm'] = function (imports, receive) { return instantiate({}, receive); };
  }
})();
