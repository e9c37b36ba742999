'use strict';
// The page: loads the content pack into the page's file system, mounts the save folder, starts the
// web host (zellrun-web.js, made by emcc) on the canvas and drives it by the browser's frame clock.
// Address parameters: lang=en|ja, stage=N (play stage N after the splash), replay=ADDRESS (that
// replay's stage, for the browser tests, with the canvas at its frame size), clock=manual (no frame
// clock: whoever drives the page calls window.zellrun.frame()), quit=1 (set when the game quit).
(function () {
  const kFrameSeconds = 1 / 60;  // the game's fixed step
  const kMaxFramesPerTick = 4;   // after a stall the game catches up this far, no further
  const kContentFolder = '/content';
  const kDataFolder = '/data';
  const kReplayFile = '/replay.txt';

  const params = new URLSearchParams(location.search);
  const canvas = document.getElementById('canvas');
  const noteBox = document.getElementById('note');
  const loading = document.getElementById('loading');

  function showNote(text, link) {
    noteBox.textContent = text;
    if (link) {
      const a = document.createElement('a');
      a.href = link;
      a.target = '_blank';
      a.rel = 'noopener';
      a.textContent = link;
      noteBox.appendChild(a);
    }
    noteBox.hidden = false;
  }

  document.getElementById('fullscreen').addEventListener('click', () => {
    const stage = document.getElementById('stage');
    if (document.fullscreenElement) document.exitFullscreen();
    else if (stage.requestFullscreen) stage.requestFullscreen().catch((e) => showNote('No full screen: ' + e.message));
    canvas.focus();
  });

  if (params.get('quit') === '1') showNote('You left the game; your progress is saved. This is its title again.');

  const args = ['--content', kContentFolder, '--data-dir', kDataFolder];
  const lang = params.get('lang');
  if (lang === 'en' || lang === 'ja') args.push('--lang', lang);
  const stage = params.get('stage');
  if (stage) args.push('--stage', stage);

  async function fetchBytes(path) {
    const response = await fetch(path);
    if (!response.ok) throw new Error(path + ': ' + response.status + ' ' + response.statusText);
    return new Uint8Array(await response.arrayBuffer());
  }

  // The page's handle for whoever drives it (the browser tests): the host's calls, the storage.
  const zellrun = {
    module: null,
    frame() { zellrun.module._zellrun_frame(); },
    describe() { return zellrun.module.UTF8ToString(zellrun.module._zellrun_describe()); },
    // The last drawn frame as PNG bytes (call in the same task as the frame that drew it).
    capture() {
      const path = '/capture.png';
      if (!zellrun.module.ccall('zellrun_capture', 'number', ['string'], [path])) return null;
      const bytes = zellrun.module.FS.readFile(path);
      zellrun.module.FS.unlink(path);
      return bytes;
    },
    storage: null,  // the save folder's ZellrunStorage
  };
  window.zellrun = zellrun;

  function runClock() {
    let last = performance.now();
    let owed = 0;
    const tick = (now) => {
      owed = Math.min(owed + (now - last) / 1000, kMaxFramesPerTick * kFrameSeconds);
      last = now;
      while (owed >= kFrameSeconds) {
        zellrun.frame();
        owed -= kFrameSeconds;
      }
      requestAnimationFrame(tick);
    };
    zellrun.frame();
    requestAnimationFrame(tick);
  }

  async function start() {
    const list = new TextDecoder().decode(await fetchBytes('content/files.txt')).split('\n').filter(Boolean);
    const contents = await Promise.all(list.map((file) => fetchBytes('content/' + file)));
    const replayAddress = params.get('replay');
    const replayText = replayAddress ? new TextDecoder().decode(await fetchBytes(replayAddress)) : '';
    if (replayAddress) {
      args.splice(0, args.length, '--content', kContentFolder, '--replay', kReplayFile);
      const frame = /^frame (\d+) (\d+)$/m.exec(replayText);
      if (frame) {
        canvas.classList.add('fixed');
        canvas.style.width = frame[1] / devicePixelRatio + 'px';
        canvas.style.height = frame[2] / devicePixelRatio + 'px';
      }
    }
    const storage = new ZellrunStorage(kDataFolder, showNote);
    zellrun.storage = storage;
    const module = {
      canvas,
      arguments: args,
      print: (text) => console.log(text),
      printErr: (text) => console.error(text),
      zellrunAudio: null,
      zellrunStorage: storage,
      zellrunBridge: new ZellrunBridge(showNote),
      zellrunPage: {
        gameEnded() {
          storage.idle().then(() => {
            const back = new URLSearchParams();
            if (lang) back.set('lang', lang);
            back.set('quit', '1');
            location.assign(location.pathname + '?' + back.toString());
          });
        },
      },
      preRun: [(m) => {
        zellrun.module = m;
        const fs = m.FS;
        fs.mkdir(kContentFolder);
        list.forEach((file, i) => {
          const parts = file.split('/');
          for (let n = 1; n < parts.length; ++n) {
            const folder = kContentFolder + '/' + parts.slice(0, n).join('/');
            if (!fs.analyzePath(folder).exists) fs.mkdir(folder);
          }
          fs.writeFile(kContentFolder + '/' + file, contents[i]);
        });
        if (replayAddress) fs.writeFile(kReplayFile, replayText);
        m.zellrunAudio = new ZellrunAudio((path) => fs.readFile(path));
        m.addRunDependency('save folder');
        storage.mount(fs, () => m.removeRunDependency('save folder'));
      }],
      postRun: [() => {
        loading.hidden = true;
        if (zellrun.describe() === 'not started') {
          showNote('The game could not start; the console says why.');
          return;
        }
        if (params.get('clock') !== 'manual') runClock();
      }],
    };
    await createZellrun(module);
  }

  zellrun.ready = start().catch((error) => {
    loading.hidden = true;
    showNote('The game could not start: ' + error.message);
    throw error;
  });
})();
