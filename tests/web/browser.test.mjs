// The game in a real browser: Debian's chromium, headless, on the page that scripts/web.sh lays out
// (ZELLRUN_WEB_SITE). The native programs of the same source (ZELLRUN_HOST, the desktop host, and
// ZELLRUN_TOOL, zellrun-tool) give the outcomes and the picture the page must come to.
// Pictures of the page go to $ZELLRUN_WEB_SHOTS when it is set.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { mkdirSync, mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { PNG } from 'pngjs';

import { describe, kPictureFrame, kPictureReplay, kReplays, openPage, startBrowser, startSite, waitForScreen }
  from './browser.mjs';
import { pictureOfReplay, playReplay, readReplay } from './replay-input.mjs';

const kShots = process.env.ZELLRUN_WEB_SHOTS || '';
// The replay the page plays to its outcome: the first stage's.
const kClearReplay = 'stage000.replay';
// Two software rasterisers (Mesa's llvmpipe natively, SwiftShader in chromium) round edges and
// blends apart; a wrong picture differs far more.
const kPixelTolerance = 48;          // per channel, of 255
const kMostPixelsOff = 0.01;         // share of pixels past that tolerance
const kMeanTolerance = 3.0;          // mean absolute difference per channel

let site;
let chromium;
let scratch;

before(async () => {
  site = await startSite();
  chromium = await startBrowser();
  scratch = mkdtempSync(join(tmpdir(), 'zellrun-web-test-'));
  if (kShots) mkdirSync(kShots, { recursive: true });
});

after(async () => {
  await chromium?.close();
  site?.server.close();
  if (scratch) rmSync(scratch, { recursive: true, force: true });
});

async function shot(page, name) {
  if (kShots) await page.screenshot({ path: join(kShots, name) });
}

function native(program, args) {
  const path = process.env[program];
  assert.ok(path, `${program} names no native program`);
  return execFileSync(path, args, { encoding: 'utf8', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
}

// "cleared grabs 1 score 10 stars 5 frames 240": zellrun-tool's last line for the replay.
function nativeOutcome(replay) {
  const lines = native('ZELLRUN_TOOL', ['replay', join(kReplays, replay)]).trim().split('\n');
  return lines[lines.length - 1];
}

// The rows `rows.top` to `rows.bottom` (all when not given) of two pictures of one size: the share of
// pixels past kPixelTolerance, and the mean difference per channel.
function compareFrames(expected, actual, rows = { top: 0, bottom: expected.height }) {
  assert.equal(actual.width, expected.width);
  assert.equal(actual.height, expected.height);
  let off = 0;
  let sum = 0;
  for (let i = rows.top * expected.width * 4; i < rows.bottom * expected.width * 4; i += 4) {
    let worst = 0;
    for (let c = 0; c < 3; ++c) {
      const d = Math.abs(expected.data[i + c] - actual.data[i + c]);
      sum += d;
      worst = Math.max(worst, d);
    }
    if (worst > kPixelTolerance) ++off;
  }
  const pixels = expected.width * (rows.bottom - rows.top);
  return { offShare: off / pixels, mean: sum / (pixels * 3) };
}

test('the page reaches the title, a tap on START the stage select with sound on, and Escape goes back to the world select', async () => {
  const page = await openPage(chromium.browser, site.base, '');
  const title = await waitForScreen(page, 'title 1 start');
  const firstTitleMs = await page.evaluate(() => performance.now());
  console.log(`first title frame ${Math.round(firstTitleMs)} ms after navigation`);
  await shot(page, 'title.png');
  const [, x, y] = /start (\d+) (\d+)/.exec(title);
  await page.mouse.click(Number(x), Number(y));
  await waitForScreen(page, 'title 3');
  // After a tap the browser lets sound play (the test browser lets it before, too, so the wait for
  // the first tap is not seen here).
  assert.equal(await page.evaluate(() => window.zellrun.module.zellrunAudio.running), true);
  await shot(page, 'select.png');
  await page.keyboard.press('Escape');
  await waitForScreen(page, 'title 5');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the first finger on a touch screen is the game\'s finger, a second one is let go', async () => {
  // CREDITS, as a share of the 540 × 960 window (the title menu's layout).
  const kCredits = { x: 0.17, y: 0.757 };
  const page = await openPage(chromium.browser, site.base, '', { touch: true });
  const title = await waitForScreen(page, 'title 1 start');
  const [, x, y] = /start (\d+) (\d+)/.exec(title);
  const first = await page.touchscreen.touchStart(Number(x), Number(y));
  const second = await page.touchscreen.touchStart(540 * kCredits.x, 960 * kCredits.y);
  await second.end();
  await first.end();
  await waitForScreen(page, 'title 3');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a committed replay fed through the page\'s input clears its stage with the native outcome', async () => {
  const replay = readReplay(join(kReplays, kClearReplay));
  // A window larger than the replay's frame: the canvas keeps the frame's size, centred, so the
  // page must take the touches from where the canvas is.
  const page = await openPage(chromium.browser, site.base, `?replay=/replays/${kClearReplay}&clock=manual`,
    { width: 800, height: 1100 });
  const outcome = await playReplay(page, replay.events);
  assert.equal(outcome, `replay ${nativeOutcome(kClearReplay)}`);
  assert.match(outcome, new RegExp(`^replay ${replay.expected.result} grabs ${replay.expected.grabs} `));
  // The result board, a few seconds on.
  await page.evaluate(() => { for (let i = 0; i < 240; ++i) window.zellrun.frame(); });
  await shot(page, 'result.png');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('a frame of a stage in the page equals the native headless render', async () => {
  const nativePng = join(scratch, 'native.png');
  native('ZELLRUN_HOST', ['--replay', join(kReplays, kPictureReplay), '--frames', String(kPictureFrame),
    '--screenshot', nativePng]);
  const replay = readReplay(join(kReplays, kPictureReplay));
  const page = await openPage(chromium.browser, site.base, `?replay=/replays/${kPictureReplay}&clock=manual`,
    { width: 640, height: 1024 });
  // Frames 0 to kPictureFrame - 1, then the picture of the last one drawn, as the native run takes it.
  const bytes = await pictureOfReplay(page, replay.events, kPictureFrame);
  await shot(page, 'stage.png');
  const difference = compareFrames(PNG.sync.read(readFileSync(nativePng)), PNG.sync.read(bytes));
  console.log(`stage picture: ${(difference.offShare * 100).toFixed(3)} % of pixels off, mean ${difference.mean.toFixed(3)}`);
  assert.ok(difference.offShare <= kMostPixelsOff, `${difference.offShare} of the pixels differ`);
  assert.ok(difference.mean <= kMeanTolerance, `mean difference ${difference.mean}`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('the Japanese title\'s buttons in the page equal the native render', async () => {
  const kTitleFrame = 240;
  // The rows of the buttons below the title board (540 × 960): the board's cartons take colours
  // that differ between the two runs, and are no text.
  const kButtonRows = { top: 495, bottom: 770 };
  const nativePng = join(scratch, 'title-ja.png');
  native('ZELLRUN_HOST', ['--headless', '--size', '540x960', '--lang', 'ja', '--frames', String(kTitleFrame),
    '--screenshot', nativePng, '--data-dir', join(scratch, 'title-ja-data')]);
  const page = await openPage(chromium.browser, site.base, '?lang=ja&clock=manual');
  const bytes = await page.evaluate((frames) => {
    for (let i = 0; i < frames; ++i) window.zellrun.frame();
    return Array.from(window.zellrun.capture());
  }, kTitleFrame);
  assert.match(await describe(page), /^title 1/);
  const difference = compareFrames(PNG.sync.read(readFileSync(nativePng)), PNG.sync.read(Buffer.from(bytes)),
    kButtonRows);
  console.log(`Japanese title: ${(difference.offShare * 100).toFixed(3)} % of pixels off, mean ${difference.mean.toFixed(3)}`);
  assert.ok(difference.offShare <= kMostPixelsOff, `${difference.offShare} of the pixels differ`);
  assert.ok(difference.mean <= kMeanTolerance, `mean difference ${difference.mean}`);
  assert.deepEqual(page.errors, []);
  await page.close();
});

// The page hidden, as when the player switches tabs: the game's background notice saves.
function hidePage(page) {
  return page.evaluate(() => {
    Object.defineProperty(document, 'hidden', { value: true, configurable: true });
    Object.defineProperty(document, 'visibilityState', { value: 'hidden', configurable: true });
    document.dispatchEvent(new Event('visibilitychange'));
    return window.zellrun.storage.idle();
  });
}

test('a stage plays its music, a save made in the page survives a reload, and no partial file reaches the storage', async () => {
  const page = await openPage(chromium.browser, site.base, '?stage=5');
  await waitForScreen(page, 'play');
  // The stage's music, decoded by the browser from the pack's MP3, plays in a loop.
  await page.waitForFunction(() => [...window.zellrun.module.zellrunAudio.sounds.values()]
    .some((sound) => sound.loop && sound.source && sound.path.endsWith('.mp3')), { timeout: 60000 });
  await hidePage(page);
  const saved = await page.evaluate(() => window.zellrun.storage.files());
  assert.ok(Object.keys(saved).length > 0, 'the background notice saved nothing');
  await page.reload();
  await page.waitForFunction(() => window.zellrun && window.zellrun.storage && window.zellrun.storage.restored,
    { timeout: 120000 });
  const restored = await page.evaluate(() => window.zellrun.storage.restored);
  assert.deepEqual(restored, saved);
  assert.deepEqual(Object.keys(restored).filter((name) => name.includes('.tmp.')), []);
  await waitForScreen(page, 'play');
  assert.deepEqual(page.errors, []);
  await page.close();
});

test('storage the browser refuses is told on the page, and the game still plays', async () => {
  const page = await openPage(chromium.browser, site.base, '', {
    before: (p) => p.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => { throw new DOMException('storage is off in this test', 'SecurityError'); };
    }),
  });
  await waitForScreen(page, 'title 1');
  const note = await page.$eval('#note', (n) => (n.hidden ? '' : n.textContent));
  assert.match(note, /Your progress cannot be kept: this browser refused the page its storage \(.*storage is off/);
  await page.close();
});

test('a page address the game refuses is told on the page and in the console', async () => {
  const page = await openPage(chromium.browser, site.base, '?stage=999');
  const note = await page.$eval('#note', (n) => (n.hidden ? '' : n.textContent));
  assert.equal(note, 'The game could not start; the console says why.');
  assert.ok(page.errors.some((line) => line.includes('there is no stage 999')), page.errors.join(' | '));
  await page.close();
});

test('quitting from the title\'s question saves and brings the page back to its title with a note', async () => {
  // The Quit button of the question, as a share of the 540 × 960 window (the question page's layout).
  const kQuit = { x: 0.5, y: 0.6375 };
  const page = await openPage(chromium.browser, site.base, '');
  await waitForScreen(page, 'title 1');
  await page.keyboard.press('Escape');
  await waitForScreen(page, 'title 13');
  await Promise.all([page.waitForNavigation({ timeout: 60000 }),
    page.mouse.click(540 * kQuit.x, 960 * kQuit.y)]);
  assert.match(page.url(), /\?quit=1$/);
  await page.waitForFunction(() => window.zellrun && window.zellrun.storage && window.zellrun.storage.restored,
    { timeout: 120000 });
  assert.ok(Object.keys(await page.evaluate(() => window.zellrun.storage.restored)).length > 0);
  await waitForScreen(page, 'title 1');
  const note = await page.$eval('#note', (n) => (n.hidden ? '' : n.textContent));
  assert.equal(note, 'You left the game; your progress is saved. This is its title again.');
  await page.close();
});

test('a web link of the game goes to the page\'s window.open, and a blocked tab leaves the link on the page', async () => {
  // The promotion button of the Japanese title, as a share of the 540 × 960 window (its layout).
  const kPromotion = { x: 0.843, y: 0.146 };
  const page = await openPage(chromium.browser, site.base, '?lang=ja', {
    // The tab is noted, not opened: test machines reach no outside address.
    before: (p) => p.evaluateOnNewDocument(() => {
      window.openedTabs = [];
      window.open = (url) => { window.openedTabs.push(url); return null; };
    }),
  });
  await waitForScreen(page, 'title 1');
  await page.mouse.click(540 * kPromotion.x, 960 * kPromotion.y);
  await page.waitForFunction(() => window.openedTabs.length > 0, { timeout: 60000 });
  const opened = await page.evaluate(() => window.openedTabs);
  assert.equal(opened.length, 1);
  assert.match(opened[0], /^https:\/\//);
  // A blocked tab leaves the link on the page to open by hand.
  const note = await page.$eval('#note', (n) => (n.hidden ? '' : n.textContent));
  assert.equal(note, `The browser kept the page from opening a new tab: ${opened[0]}`);
  await page.close();
});
