// The page's side of the browser build, run before the game starts: the command line
// from the page address, the saves folder in the browser's storage, the screen's safe
// area, and the report of a scripted run.
//
// Page address parameters (all optional):
//   lang=NAME     --device-language (default: the browser's)
// and, for tests only (see testHooks below):
//   script=TEXT   script commands as for --script, one a line (or separated by ';');
//                 the run then also writes --dump-state, shown on the page and the console
//   frames=N  seed=N  scene=NAME  verbose=1
//   shot=1        --screenshot of the last frame (shown on the page)
//   report=PATH   sends the dump and the screenshot to PATH on the same server (POST)
//   storage=none  runs as in a browser without storage for the page
//   storage=refuse  as in one whose storage refuses to open (some private windows)
//   storage=full  as in one whose storage takes no more writes (its quota used up)
//   data=player   a scripted run on the player's own saves (otherwise it has its own)
(function () {
  "use strict";
  var address = new URLSearchParams(window.location.search);
  // A link must not drive a player's game: the test parameters are read only in a test
  // build or from a page served on this machine (a developer's loopback server).
  var testHooks = Module.kestrovaTestBuild === true ||
                  /^(localhost|127(\.\d{1,3}){3}|\[::1\])$/.test(window.location.hostname);
  var publicParams = { lang: true };
  var params = {
    get: function (name) { return testHooks || publicParams[name] ? address.get(name) : null; }
  };
  var runDir = "/run";
  var scriptText = params.get("script");
  // A scripted run keeps its records apart from the player's (a folder, and so a
  // database, of its own) unless the test asks for the player's.
  var dataDir = scriptText !== null && params.get("data") !== "player" ? "/data-scripted" : "/data";
  var args = ["--data-dir", dataDir];
  var dumpFile = runDir + "/dump.json";
  var shotFile = runDir + "/shot.png";

  // The browser's language as the game's language names (Hindi and Malay by the
  // country codes the game keeps them under).
  var languageNames = {
    af: "Afrikaans", ar: "Arabic", eu: "Basque", be: "Belarusian", bg: "Bulgarian", ca: "Catalan",
    cs: "Czech", da: "Danish", nl: "Dutch", en: "English", et: "Estonian", fo: "Faroese",
    fi: "Finnish", fr: "French", de: "German", el: "Greek", he: "Hebrew", hu: "Hungarian", hi: "IN",
    is: "Icelandic", id: "Indonesian", it: "Italian", ja: "Japanese", ko: "Korean", lv: "Latvian",
    lt: "Lithuanian", ms: "MY", nb: "Norwegian", nn: "Norwegian", no: "Norwegian", pl: "Polish",
    pt: "Portuguese", ro: "Romanian", ru: "Russian", sh: "SerboCroatian", sr: "SerboCroatian",
    hr: "SerboCroatian", bs: "SerboCroatian", sk: "Slovak", sl: "Slovenian", es: "Spanish",
    sv: "Swedish", th: "Thai", tr: "Turkish", uk: "Ukrainian", vi: "Vietnamese"
  };
  function browserLanguage() {
    var tag = (navigator.language || "en").toLowerCase();
    if (tag.indexOf("zh") === 0)
      return /^zh-(tw|hk|mo|hant)/.test(tag) ? "ChineseTraditional" : "ChineseSimplified";
    return languageNames[tag.split("-")[0]] || "Unknown";
  }
  args.push("--device-language", params.get("lang") || browserLanguage());
  [["frames", "--frames"], ["seed", "--seed"], ["scene", "--scene"]].forEach(function (p) {
    var v = params.get(p[0]);
    if (v !== null && v !== "") args.push(p[1], v);
  });
  // A run that starts at a named scene skips the start-up scenes, which wait for the
  // later package (the atlases, sounds, most fonts): the game then starts with it.
  Module.kestrovaAwaitAssets = params.get("scene") !== null;
  if (params.get("verbose") === "1") args.push("--verbose");
  if (scriptText !== null) args.push("--script", runDir + "/script.txt", "--dump-state", dumpFile);
  if (params.get("shot") === "1") args.push("--screenshot", shotFile);
  Module.arguments = args;

  // Sound: making the browser's audio context takes long (tens of milliseconds of the
  // page's thread), and browsers let it start only on a touch, a click or a key; so it is
  // made at the first of these, before the game sees it (the game opens its sound then,
  // and SDL takes the context as it finds it). Each later one tries to start it until it
  // runs (a touch counts as it ends).
  var makers = ["keydown", "mousedown", "pointerdown", "pointerup", "touchstart", "touchend"];
  var starters = ["keydown", "mousedown", "pointerup", "touchend"];
  function startSound() {
    var audio = Module.SDL2 && Module.SDL2.audioContext;
    if (!audio) return;
    if (audio.state !== "suspended") {
      starters.forEach(function (e) { document.removeEventListener(e, startSound, true); });
      return;
    }
    audio.resume();
  }
  function makeAudio() {
    makers.forEach(function (e) { document.removeEventListener(e, makeAudio, true); });
    if (typeof AudioContext === "undefined") return;
    Module.SDL2 = Module.SDL2 || {};
    if (!Module.SDL2.audioContext) Module.SDL2.audioContext = new AudioContext();
    starters.forEach(function (e) { document.addEventListener(e, startSound, true); });
    startSound();
  }
  makers.forEach(function (e) { document.addEventListener(e, makeAudio, true); });

  // Graphics: the canvas's WebGL context and the extensions the renderer turns on take
  // tens of milliseconds to make; they are made while the game downloads, through the
  // same code and with the attributes SDL's renderer asks for (a canvas keeps the context
  // of its first request), and the renderer's own request then finds them made.
  var glAttributes = { alpha: false, depth: true, stencil: false, antialias: false, majorVersion: 1, minorVersion: 0 };
  function makeGraphics() {
    if (runtimeInitialized || typeof GL === "undefined") return;
    var handle = GL.createContext(Module.canvas, glAttributes);
    if (!handle) return;
    GL.deleteContext(handle);
    var create = GL.createContext;
    GL.createContext = function (canvas, attributes) {
      GL.createContext = create;
      var asked = JSON.stringify(attributes), made = JSON.stringify(glAttributes);
      if (canvas === Module.canvas && asked !== made)
        console.warn("kestrova: the early WebGL context was made with " + made + ", the renderer asks for " + asked);
      return create.apply(GL, arguments);
    };
  }
  setTimeout(makeGraphics, 0);

  var notices = [];
  function notice(text) {
    notices.push(text);
    var el = document.getElementById("kestrova-notice");
    if (el) {
      el.textContent = text;
      el.hidden = false;
    }
    console.warn("kestrova: " + text);
  }

  // The saves folder lives in IndexedDB: read in before the game starts, written back
  // after each save (Module.kestrovaFlush, asked by the game after the frame that saved).
  // A browser that refuses the storage, or does not answer, leaves the folder in memory:
  // the game plays, and its saves last as long as the tab. A write the storage does not
  // answer (an aborted transaction is never reported) counts as refused after a while, so
  // neither later saves nor the end of a run wait for it.
  var storageWaitMs = 10000;
  var storage = { persistent: false, syncing: null, again: false, idle: [] };
  function whenFlushed(done) {
    if (!storage.syncing) done();
    else storage.idle.push(done);
  }
  Module.kestrovaFlush = function () {
    if (!storage.persistent) return;
    if (storage.syncing) {
      storage.again = true;
      return;
    }
    var sync = {};
    storage.syncing = sync;
    var timer = setTimeout(function () { flushed("no answer"); }, storageWaitMs);
    function flushed(err) {
      if (storage.syncing !== sync) return; // answered late, after the wait gave up
      clearTimeout(timer);
      storage.syncing = null;
      if (err) notice("the browser refused to keep the saves (" + err + "); they last until the tab closes");
      if (storage.again) {
        storage.again = false;
        Module.kestrovaFlush();
        return;
      }
      var waiting = storage.idle;
      storage.idle = [];
      waiting.forEach(function (f) { f(); });
    }
    FS.syncfs(false, flushed);
  };

  // Stand-ins for a browser's refusals, for tests: an IndexedDB that fails every open, as
  // some private windows do, and one whose write transactions abort, as when the quota is
  // used up.
  function simulateStorage(mode) {
    if (mode === "refuse") {
      IDBFS.indexedDB = function () {
        return {
          open: function () {
            var request = { error: new DOMException("refused", "InvalidStateError") };
            setTimeout(function () {
              if (request.onerror) request.onerror({ target: request, preventDefault: function () {} });
            }, 0);
            return request;
          }
        };
      };
    } else if (mode === "full") {
      // Each write is taken, then the transaction fails as a full storage fails it: at the
      // end, with nothing written.
      var store = IDBFS.storeRemoteEntry;
      IDBFS.storeRemoteEntry = function (objectStore, path, entry, callback) {
        store(objectStore, path, entry, function (err) {
          try {
            objectStore.transaction.abort();
          } catch (e) { /* aborted already */ }
          callback(err);
        });
      };
    }
  }

  // Opening the browser's database takes a while on a first visit (it is made then): it
  // is opened while the game downloads, and the read before the start finds it open.
  var storageMode = params.get("storage");
  var storageOffered = storageMode !== "none" && typeof indexedDB !== "undefined";
  var storageSimulated = false;
  function openStorage() {
    if (!storageOffered || runtimeInitialized) return;
    simulateOnce();
    IDBFS.getDB(dataDir, function () { /* the read before the start reports any error */ });
  }
  function simulateOnce() {
    if (!storageSimulated) simulateStorage(storageMode);
    storageSimulated = true;
  }
  setTimeout(openStorage, 0);

  function mountStorage() {
    FS.mkdirTree(runDir);
    if (scriptText !== null) FS.writeFile(runDir + "/script.txt", scriptText.replace(/;/g, "\n") + "\n");
    FS.mkdirTree(dataDir);
    if (!storageOffered) {
      notice("this browser keeps no saves for the page; they last until the tab closes");
      return;
    }
    simulateOnce();
    try {
      FS.mount(IDBFS, {}, dataDir);
    } catch (e) {
      notice("no browser storage (" + e + "); saves last until the tab closes");
      return;
    }
    addRunDependency("kestrova-storage");
    var answered = false;
    function ready(err) {
      if (answered) return;
      answered = true;
      if (err) {
        try { FS.unmount(dataDir); } catch (e) { /* already gone */ }
        FS.mkdirTree(dataDir);
        notice("the browser refused its storage (" + err + "); saves last until the tab closes");
      } else {
        storage.persistent = true;
      }
      removeRunDependency("kestrova-storage");
    }
    // A storage that never answers must not hold the page.
    setTimeout(function () { ready("no answer"); }, storageWaitMs);
    FS.syncfs(true, ready);
  }
  Module.preRun = [].concat(Module.preRun || [], [mountStorage]);
  // A run that failed before its first frame (a bad address parameter, a scene that does
  // not load) ends here; one that started ends through kestrovaEnded.
  Module.postRun = [].concat(Module.postRun || [], [function () {
    if (EXITSTATUS) {
      Module.setStatus("The game could not start (exit " + EXITSTATUS + ")");
      Module.kestrovaEnded(EXITSTATUS);
    }
  }]);

  function readFile(path, binary) {
    try {
      return FS.readFile(path, binary ? {} : { encoding: "utf8" });
    } catch (e) {
      return null;
    }
  }
  function send(path, body, type) {
    return fetch(path, { method: "POST", body: body, headers: { "Content-Type": type } }).catch(function (e) {
      console.warn("kestrova: report failed: " + e);
    });
  }

  // The end of a run (a script that quit, --frames): the dump on the console and the page,
  // then the report, once the saves are in the browser's storage.
  Module.kestrovaEnded = function (exitCode) {
    whenFlushed(function () {
      var dump = readFile(dumpFile, false);
      var shot = readFile(shotFile, true);
      console.log("kestrova: exit " + exitCode);
      if (dump !== null) {
        console.log("kestrova-dump " + dump.replace(/\s*\n\s*/g, " "));
        var pre = document.getElementById("kestrova-dump");
        if (pre) pre.textContent = dump;
      }
      if (shot !== null) {
        var img = document.getElementById("kestrova-shot");
        if (img) img.src = URL.createObjectURL(new Blob([shot], { type: "image/png" }));
      }
      var report = params.get("report");
      var sent = Promise.resolve();
      if (report && report.charAt(0) === "/") {
        // The screenshot first: the end is the last word of a run.
        if (shot !== null) sent = send(report + "/shot", shot, "image/png");
        var end = JSON.stringify({ exitCode: exitCode, dump: dump, firstFrameMs: Module.kestrovaFirstFrameMs,
                                  notices: notices });
        sent = sent.then(function () { return send(report + "/end", end, "application/json"); });
      }
      sent.then(function () { document.title = "Kestrova (ended " + exitCode + ")"; });
    });
  };

  // At the end of the first frame: its time from the page's start, for the report; and
  // the offline cache (sw.js), once the game shows, so that the game then starts with no
  // network after this load (its files come from the browser's HTTP cache, fetched once).
  Module.kestrovaFirstFrame = function () {
    if (Module.kestrovaFirstFrameMs !== undefined) return;
    Module.kestrovaFirstFrameMs = performance.now();
    if ("serviceWorker" in navigator && window.isSecureContext) {
      // A page left open for days still hears of a new build.
      navigator.serviceWorker.register("sw.js").then(function (r) { return r.update(); }).catch(function (e) {
        console.warn("kestrova: no offline cache: " + e);
      });
    }
  };
  // For tests: the running game's state, as --dump-state writes it at the end.
  if (testHooks) {
    Module.kestrovaState = function () { return JSON.parse(UTF8ToString(Module._kestrova_state())); };
  }

  // The browser's safe-area insets (a notch, rounded corners) over the canvas, in CSS
  // pixels from its edges, reported to the game at the start and after each change: a
  // probe padded by the insets changes its size with them and with the window.
  function watchSafeArea() {
    var probe = document.createElement("div");
    probe.style.cssText = "position:fixed;left:0;top:0;right:0;bottom:0;visibility:hidden;pointer-events:none;" +
      "padding:env(safe-area-inset-top,0px) env(safe-area-inset-right,0px) env(safe-area-inset-bottom,0px) " +
      "env(safe-area-inset-left,0px)";
    document.body.appendChild(probe);
    var last = "";
    function report() {
      var s = getComputedStyle(probe);
      var c = Module.canvas.getBoundingClientRect();
      var w = document.documentElement.clientWidth, h = document.documentElement.clientHeight;
      var insets = [parseFloat(s.paddingLeft) - c.left, parseFloat(s.paddingTop) - c.top,
                    parseFloat(s.paddingRight) - (w - c.right), parseFloat(s.paddingBottom) - (h - c.bottom)]
        .map(function (v) { return Math.max(0, v || 0); });
      if (insets.join() === last) return;
      last = insets.join();
      Module._kestrova_set_safe_area(insets[0], insets[1], insets[2], insets[3]);
    }
    new ResizeObserver(report).observe(probe);
    new ResizeObserver(report).observe(Module.canvas);
    report();
  }

  // Leaving the page is the application pause with its save, as hiding it is; coming
  // back from the browser's page cache resumes.
  window.addEventListener("pagehide", function () {
    if (Module._kestrova_page_hidden) Module._kestrova_page_hidden(1);
  });
  window.addEventListener("pageshow", function (e) {
    if (e.persisted && Module._kestrova_page_hidden) Module._kestrova_page_hidden(0);
  });
  Module.postRun.push(watchSafeArea);

  Module.print = function (text) { console.log(text); };
  Module.printErr = function (text) { console.warn(text); };
  Module.canvas = document.getElementById("canvas");
})();
