// The WebGL context taken away by the browser and given back, in a process of its own: after the
// other browser tests, in the same process, this chromium gave no lost context back.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { join } from 'node:path';
import { PNG } from 'pngjs';

import { kPictureFrame, kPictureReplay, kReplays, openPage, startBrowser, startSite } from './browser.mjs';
import { pictureOfReplay, readReplay } from './replay-input.mjs';

let site;

before(async () => {
  site = await startSite();
});

after(() => site?.server.close());

function samePixels(expected, actual) {
  assert.equal(actual.width, expected.width);
  assert.equal(actual.height, expected.height);
  return Buffer.compare(expected.data, actual.data) === 0;
}

test('after the browser takes the WebGL context away and gives it back, the stage draws as before', async () => {
  const replay = readReplay(join(kReplays, kPictureReplay));
  const own = await startBrowser();
  const frameOf = async (loseContext) => {
    const page = await openPage(own.browser, site.base, `?replay=/replays/${kPictureReplay}&clock=manual`,
      { width: 640, height: 1024 });
    if (loseContext) {
      await page.evaluate(async () => {
        const canvas = document.getElementById('canvas');
        const lose = canvas.getContext('webgl').getExtension('WEBGL_lose_context');
        const restored = new Promise((resolve) => canvas.addEventListener('webglcontextrestored', resolve, { once: true }));
        lose.loseContext();
        await new Promise((resolve) => setTimeout(resolve, 0));
        lose.restoreContext();
        await restored;
      });
    }
    const bytes = await pictureOfReplay(page, replay.events, kPictureFrame);
    assert.deepEqual(page.errors, []);
    await page.close();
    return PNG.sync.read(bytes);
  };
  const same = samePixels(await frameOf(false), await frameOf(true));
  await own.close();
  assert.ok(same, 'the frame after the loss differs from the frame without one');
});
