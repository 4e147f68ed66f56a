// Runs inside the game's module before main: the saves folder is the browser's database (IDBFS),
// read in before the game starts and written back after every completed save.
Module["preRun"] = Module["preRun"] || [];
Module["preRun"].push(function () {
  FS.mkdir("/save");
  FS.mount(IDBFS, {}, "/save");
  addRunDependency("linkhome-saves");
  FS.syncfs(true, function (err) {
    if (err) console.warn("Link Home: saved files could not be read", err);
    removeRunDependency("linkhome-saves");
  });
});

(function () {
  // One write-back at a time; saves that land meanwhile are carried by one more.
  let running = false, again = false, waiters = [];
  function sync() {
    running = true;
    again = false;
    FS.syncfs(false, function (err) {
      if (err) console.warn("Link Home: saving to the browser failed", err);
      if (again) return sync();
      running = false;
      waiters.splice(0).forEach(function (resolve) { resolve(); });
    });
  }
  Module["linkhomeSaved"] = function () {
    if (running) again = true; else sync();
  };
  // Resolves once every save so far is in the browser's database.
  Module["linkhomeSavesWritten"] = function () {
    return running ? new Promise(function (resolve) { waiters.push(resolve); }) : Promise.resolve();
  };
})();
