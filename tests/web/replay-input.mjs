// A committed replay fed to the page through the browser's own input: its touches as mouse events
// (the finger the page makes of the mouse), its back presses as the Escape key, each before the
// frame the replay gives it, with the page's frame clock stopped (clock=manual) so that the frames
// are stepped one by one, as the replay player steps them.
import { readFileSync } from 'node:fs';

// After the last event the stage gets this long to come to its outcome (CxReplayPlayer).
export const kFramesAfterLastEvent = 20 * 60;

export function readReplay(path) {
  const text = readFileSync(path, 'utf8');
  const expect = /^# expect (\w+) grabs (\d+)$/m.exec(text);
  const events = [];
  let inEvents = false;
  for (const line of text.split('\n')) {
    if (line === 'events') {
      inEvents = true;
      continue;
    }
    if (!inEvents || line.trim() === '' || line.startsWith('#')) continue;
    const [frame, kind, x, y] = line.trim().split(/\s+/);
    events.push({ frame: Number(frame), kind, x: Number(x), y: Number(y) });
  }
  return { text, events, expected: expect ? { result: expect[1], grabs: Number(expect[2]) } : null };
}

// `event` at its point of the canvas, whose top left corner is at `corner` in the window.
async function deliver(page, event, corner) {
  const x = corner.x + event.x;
  const y = corner.y + event.y;
  switch (event.kind) {
    case 'down':
      await page.mouse.move(x, y);
      await page.mouse.down();
      break;
    case 'move':
      await page.mouse.move(x, y);
      break;
    case 'up':
      await page.mouse.move(x, y);
      await page.mouse.up();
      break;
    case 'back':
      await page.keyboard.press('Escape');
      break;
    default:
      throw new Error(`a replay event the page has no input for: ${event.kind}`);
  }
}

// Plays `events` on the page, which shows the replay's stage at its frame 0. Stops after frame
// `stopAfter - 1` when given (a picture of that moment), else at the stage's outcome or
// kFramesAfterLastEvent after the last event. Resolves to the page's description at the end.
export async function playReplay(page, events, stopAfter = -1) {
  return (await play(page, events, stopAfter, false)).described;
}

// Plays `events` up to frame `frames - 1` as playReplay does and resolves to the picture of that
// frame as PNG bytes, read in the same task as the frame was drawn (the browser clears a WebGL
// canvas once it has shown it).
export async function pictureOfReplay(page, events, frames) {
  return Buffer.from((await play(page, events, frames, true)).picture);
}

async function play(page, events, stopAfter, takePicture) {
  const last = stopAfter >= 0 ? stopAfter - 1 : (events.length ? events[events.length - 1].frame : 0) + kFramesAfterLastEvent;
  const corner = await page.$eval('#canvas', (canvas) => {
    const rect = canvas.getBoundingClientRect();
    return { x: rect.left, y: rect.top };
  });
  let next = 0;
  for (let frame = 0; frame <= last; ++frame) {
    while (next < events.length && events[next].frame === frame) await deliver(page, events[next++], corner);
    const picture = takePicture && frame === last;
    const now = await page.evaluate((withPicture) => {
      window.zellrun.frame();
      return { described: window.zellrun.describe(), picture: withPicture ? Array.from(window.zellrun.capture()) : null };
    }, picture);
    if (picture || (stopAfter < 0 && !now.described.startsWith('replay unfinished'))) return now;
  }
  return { described: await page.evaluate(() => window.zellrun.describe()), picture: null };
}
