// Runs before the game starts: the browser's storage over /persist (read in before main runs),
// the first-start language from the page's, and the page's arguments.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(function () {
  FS.mkdir('/persist');
  FS.mount(IDBFS, {}, '/persist');
  addRunDependency('persist');
  FS.syncfs(true, function (err) {
    if (err) console.warn('lanternvale: the browser storage could not be read: ' + err);
    removeRunDependency('persist');
  });
  var lang = (typeof navigator === 'object' && (navigator.languages && navigator.languages[0] || navigator.language)) ||
             (typeof document === 'object' && document.documentElement.lang) || 'en';
  ENV['LANG'] = String(lang).replace('-', '_') + '.UTF-8';
});

// Writes /persist back to the browser's storage; one write at a time, the last request wins.
(function () {
  var busy = false, again = false, waiting = [];
  Module['lvFlushStorage'] = function () {
    return new Promise(function (resolve) {
      waiting.push(resolve);
      if (busy) { again = true; return; }
      busy = true;
      var run = function () {
        var done = waiting; waiting = [];
        FS.syncfs(false, function (err) {
          if (err) console.warn('lanternvale: the browser storage could not be written: ' + err);
          done.forEach(function (r) { r(!err); });
          if (again) { again = false; run(); } else { busy = false; }
        });
      };
      run();
    });
  };
})();
