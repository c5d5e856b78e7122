// Test page only: how many browser listeners the shell has added and not
// removed again, and the slots of their table, so that the tests see that
// neither grows.
(function () {
  var listen = Module['sternListen'], unlisten = Module['sternUnlisten'], live = 0;
  Module['sternListen'] = function (target, type, id, passive) {
    ++live;
    listen(target, type, id, passive);
  };
  Module['sternUnlisten'] = function (id) {
    if (sternListeners[id]) --live;
    unlisten(id);
  };
  Module['sternTestListeners'] = function () { return {live: live, slots: sternListeners.length}; };
})();
