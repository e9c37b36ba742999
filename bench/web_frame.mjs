// node bench/web_frame.mjs [--stage N] [--frames F]: the time of a frame of stage N (1 to 147, in play
// order; default the heaviest by draw calls, bench_stage_draw_calls) in a 540 × 960 window, in the
// page in Debian's chromium (headless, SwiftShader) and in the desktop host (headless, Mesa's
// llvmpipe), each as the throughput of F frames after the stage has settled, ended by one read of
// the pixels so that every frame was drawn. Needs ZELLRUN_WEB_SITE (the page's folder, scripts/web.sh)
// and ZELLRUN_HOST (the desktop host of a Release build). Prints both and their ratio.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';

import { openPage, startBrowser, startSite, waitForScreen } from '../tests/web/browser.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const i = args.indexOf(name);
  return i >= 0 && i + 1 < args.length ? Number(args[i + 1]) : fallback;
};
const kStage = option('--stage', 97);
const kFrames = option('--frames', 600);
const kSettleFrames = 240;  // the splash, the stage's opening and the heap's settle
const kWidth = 540;
const kHeight = 960;

async function browserFrameMs() {
  const site = await startSite();
  const chromium = await startBrowser();
  try {
    const page = await openPage(chromium.browser, site.base, `?stage=${kStage}&clock=manual`,
      { width: kWidth, height: kHeight });
    await page.evaluate(() => { while (!window.zellrun.describe().startsWith('play')) window.zellrun.frame(); });
    await waitForScreen(page, 'play');
    return await page.evaluate((settle, frames) => {
      const gl = document.getElementById('canvas').getContext('webgl');
      const pixel = new Uint8Array(4);
      for (let i = 0; i < settle; ++i) window.zellrun.frame();
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      const start = performance.now();
      for (let i = 0; i < frames; ++i) window.zellrun.frame();
      gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
      return (performance.now() - start) / frames;
    }, kSettleFrames, kFrames);
  } finally {
    await chromium.close();
    site.server.close();
  }
}

// The desktop host's run of `frames` frames, ended by its screenshot (a read of the pixels), in ms.
function desktopRunMs(frames, folder) {
  const start = process.hrtime.bigint();
  execFileSync(process.env.ZELLRUN_HOST, ['--headless', '--size', `${kWidth}x${kHeight}`, '--stage', String(kStage),
    '--frames', String(frames), '--screenshot', join(folder, 'frame.png'), '--data-dir', join(folder, 'data')],
  { stdio: 'ignore' });
  return Number(process.hrtime.bigint() - start) / 1e6;
}

const folder = mkdtempSync(join(tmpdir(), 'zellrun-bench-'));
try {
  // The difference of two runs leaves out the start, the splash and the settle.
  const short = kSettleFrames + 60;
  const desktop = (desktopRunMs(short + kFrames, folder) - desktopRunMs(short, folder)) / kFrames;
  const browser = await browserFrameMs();
  console.log(`stage ${kStage}, ${kWidth} x ${kHeight}, ${kFrames} frames`);
  console.log(`browser (chromium, SwiftShader): ${browser.toFixed(2)} ms a frame`);
  console.log(`desktop host (EGL, llvmpipe):    ${desktop.toFixed(2)} ms a frame`);
  console.log(`ratio: ${(browser / desktop).toFixed(2)} (goal: at most 1.5)`);
} finally {
  rmSync(folder, { recursive: true, force: true });
}
