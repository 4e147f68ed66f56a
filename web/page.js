// The page around the game's module: the loading bar, sound after the first tap, and the driver
// as window.linkhomeDriver(line) -> answer line (docs/web.md).
(function () {
  const canvas = document.getElementById("canvas");
  const fill = document.getElementById("bar-fill");
  const status = document.getElementById("status");

  // The data file's download reports "Downloading data... (done/total)".
  function setStatus(text) {
    const m = /\((\d+(?:\.\d+)?)\/(\d+(?:\.\d+)?)\)/.exec(text || "");
    if (m) fill.style.width = (100 * Number(m[1]) / Math.max(1, Number(m[2]))).toFixed(1) + "%";
    if (text) status.textContent = text.replace(/\s*\(.*\)$/, "");
  }

  // Browsers keep sound off until the player touches the page.
  function resumeAudio() {
    const sdl = window.Module && Module["SDL2"];
    if (sdl && sdl.audioContext && sdl.audioContext.state === "suspended") sdl.audioContext.resume();
  }
  ["pointerdown", "touchend", "keydown"].forEach(function (type) {
    document.addEventListener(type, resumeAudio, { capture: true });
  });
  canvas.addEventListener("pointerdown", function () { canvas.focus(); });

  let started;
  window.linkhomeReady = new Promise(function (resolve) { started = resolve; });
  // ?seed=N fixes the random boards (tests); otherwise every visit deals its own.
  const seed = new URLSearchParams(location.search).get("seed");
  window.Module = {
    arguments: seed && /^\d{1,15}$/.test(seed) ? ["--seed", seed] : [],
    canvas: canvas,
    setStatus: setStatus,
    print: function (text) { console.log(text); },
    printErr: function (text) { console.warn(text); },
    linkhomeStarted: function () {
      fill.style.width = "100%";
      document.getElementById("loading").classList.add("done");
      canvas.focus();
      window.linkhomeDriver = Module.cwrap("linkhome_driver", "string", ["string"]);
      started();
    },
  };
  window.linkhomeSavesWritten = function () { return Module["linkhomeSavesWritten"](); };
})();
