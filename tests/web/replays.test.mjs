// The replay tool built for WebAssembly, under node (ZELLRUN_WEB_REPLAY_TOOL), against the native
// one (ZELLRUN_TOOL) on the committed replays of tests/replays/: every outcome line (result, grabs,
// score, stars, frames) and the hash of the world after every step (--trace) must be the native ones,
// and the native line must hold the recorded "# expect" line. The short pass takes the first replay of every stage set; with ZELLRUN_WEB_REPLAYS=all, every
// replay. The comparison table is printed either way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync } from 'node:fs';
import { join } from 'node:path';

import { kReplays } from './browser.mjs';
import { readReplay } from './replay-input.mjs';

const kStageIdsPerSet = 1000;

function lastLine(text) {
  const lines = text.trim().split('\n');
  return lines[lines.length - 1];
}

// The lines "step N HASH" of a traced replay, then its outcome line.
function traced(command, args) {
  const content = process.env.ZELLRUN_CONTENT_DIR;
  assert.ok(content, 'ZELLRUN_CONTENT_DIR names no content pack');
  const text = execFileSync(command, [...args, '--content', content, '--trace'], {
    encoding: 'utf8', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } });
  return { steps: text.split('\n').filter((line) => line.startsWith('step ')), line: lastLine(text) };
}

// The first step whose hash differs, or "" when none does.
function firstDifferingStep(native, web) {
  const count = Math.max(native.length, web.length);
  for (let i = 0; i < count; ++i) {
    if (native[i] !== web[i]) return native[i] ?? web[i];
  }
  return '';
}

function chosenReplays() {
  const files = readdirSync(kReplays).filter((name) => name.endsWith('.replay')).sort();
  if (process.env.ZELLRUN_WEB_REPLAYS === 'all') return files;
  const sets = new Set();
  return files.filter((name) => {
    const id = /^# stage \d+ \(id (\d+)\)/m.exec(readReplay(join(kReplays, name)).text);
    const set = id ? Math.floor(Number(id[1]) / kStageIdsPerSet) : name;
    if (sets.has(set)) return false;
    sets.add(set);
    return true;
  });
}

test('the WebAssembly replay tool plays every chosen replay step for step as the native one', () => {
  const tool = process.env.ZELLRUN_WEB_REPLAY_TOOL;
  const native = process.env.ZELLRUN_TOOL;
  assert.ok(tool && native, 'ZELLRUN_WEB_REPLAY_TOOL and ZELLRUN_TOOL name the two tools');
  const rows = ['| replay | recorded | native | WebAssembly (node) |', '|---|---|---|---|'];
  const wrong = [];
  for (const name of chosenReplays()) {
    const path = join(kReplays, name);
    const { expected } = readReplay(path);
    const nativeRun = traced(native, ['replay', path]);
    const webRun = traced(process.execPath, [tool, path]);
    const nativeLine = nativeRun.line;
    const webLine = webRun.line;
    rows.push(`| ${name} | ${expected.result} grabs ${expected.grabs} | ${nativeLine} | ${webLine} |`);
    const recorded = nativeLine.startsWith(`${expected.result} grabs ${expected.grabs} `);
    if (!recorded) wrong.push(`${name}: the native outcome is not the recorded one`);
    if (webLine !== nativeLine) wrong.push(`${name}: the WebAssembly outcome differs`);
    const parted = firstDifferingStep(nativeRun.steps, webRun.steps);
    if (parted) wrong.push(`${name}: the worlds part at ${parted.split(' ').slice(0, 2).join(' ')}`);
  }
  console.log(rows.join('\n'));
  assert.deepEqual(wrong, []);
});
