// What the browser tests share: the page's folder served on localhost, Debian's chromium driven by
// puppeteer-core with the software WebGL it has without a GPU, and the page's own handle
// (window.zellrun, web/page/zellrun.js).
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';

import { serveSite } from '../../web/serve.mjs';

export const kSite = process.env.ZELLRUN_WEB_SITE || '';
export const kReplays = new URL('../replays/', import.meta.url).pathname;
// The replay whose frame the pictures take (three grabs), and that frame.
export const kPictureReplay = 'stage010.replay';
export const kPictureFrame = 150;

// chromium on PATH, or $ZELLRUN_CHROMIUM.
export function chromiumPath() {
  if (process.env.ZELLRUN_CHROMIUM) return process.env.ZELLRUN_CHROMIUM;
  return execFileSync('sh', ['-c', 'command -v chromium || command -v chromium-browser'], { encoding: 'utf8' }).trim();
}

// The page's folder and the committed replays (under /replays/) on a free port.
export async function startSite() {
  if (!kSite) throw new Error('ZELLRUN_WEB_SITE names no page folder: build it with bash scripts/web.sh --build-only');
  const server = await serveSite(kSite, { extra: { '/replays/': kReplays } });
  return { server, base: `http://127.0.0.1:${server.address().port}/` };
}

// A browser with a fresh profile. Without a GPU, WebGL runs on ANGLE's SwiftShader; the closed network
// of test machines needs chromium's own background traffic off.
export async function startBrowser() {
  const profile = mkdtempSync(join(tmpdir(), 'zellrun-chromium-'));
  const args = ['--use-gl=angle', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--no-first-run',
    '--disable-background-networking', '--disable-component-update', '--disable-sync', '--disable-quic',
    // On a loaded machine the software GPU's frames run long, and the watchdog would reset it, taking
    // every page's WebGL context away in the middle of a test.
    '--disable-gpu-watchdog'];
  // Chromium refuses to start as root with its sandbox; users are not root, so only then.
  if (process.getuid?.() === 0) args.push('--no-sandbox');
  const browser = await puppeteer.launch({ executablePath: chromiumPath(), headless: true, args, userDataDir: profile });
  return {
    browser,
    async close() {
      await browser.close();
      rmSync(profile, { recursive: true, force: true });
    },
  };
}

// Opens the page at `query` in a tab of `width` × `height` CSS pixels (one device pixel each), with a
// touch screen when `touch`, and waits for the game to run. The page's console errors are kept in page.errors.
export async function openPage(browser, base, query, { width = 540, height = 960, touch = false, before } = {}) {
  const page = await browser.newPage();
  page.errors = [];
  page.on('console', (message) => { if (message.type() === 'error') page.errors.push(message.text()); });
  page.on('pageerror', (error) => page.errors.push(String(error)));
  await page.setViewport({ width, height, deviceScaleFactor: 1, hasTouch: touch });
  if (before) await before(page);
  await page.goto(base + query);
  try {
    await page.waitForFunction(() => window.zellrun && window.zellrun.module && window.zellrun.module.calledRun,
      { timeout: 120000 });
  } catch (error) {
    throw new Error(`the game did not start on ${query}: ${error.message}; the page said: ${page.errors.join(' | ')}`);
  }
  return page;
}

export function describe(page) {
  return page.evaluate(() => window.zellrun.describe());
}

// Waits until the page's description starts with `prefix` (frames run by the page's own clock).
export async function waitForScreen(page, prefix, timeout = 120000) {
  try {
    await page.waitForFunction((p) => window.zellrun.describe().startsWith(p), { timeout, polling: 50 }, prefix);
  } catch (error) {
    throw new Error(`no "${prefix}" but "${await describe(page)}": ${error.message}; the page said: ${page.errors.join(' | ')}`);
  }
  return describe(page);
}
