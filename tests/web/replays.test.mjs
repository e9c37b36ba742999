// The replay tool built for WebAssembly, under node (ZELLRUN_WEB_REPLAY_TOOL), against the native
// one (ZELLRUN_TOOL) on the committed replays of tests/replays/: every outcome line (result, grabs,
// score, stars, frames) must be the native one, but for the replays listed in replay-divergences.txt,
// which must differ; the native line must hold the recorded "# expect" line. The short pass takes
// the first replay of every stage set; with ZELLRUN_WEB_REPLAYS=all, every replay. The comparison
// table is printed either way.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import { readdirSync, readFileSync } from 'node:fs';
import { join } from 'node:path';

import { kReplays } from './browser.mjs';
import { readReplay } from './replay-input.mjs';

const kStageIdsPerSet = 1000;
const kDivergences = new Set(readFileSync(new URL('replay-divergences.txt', import.meta.url), 'utf8')
  .split('\n').filter((line) => line && !line.startsWith('#')));

function lastLine(text) {
  const lines = text.trim().split('\n');
  return lines[lines.length - 1];
}

function outcome(command, args) {
  const content = process.env.ZELLRUN_CONTENT_DIR;
  assert.ok(content, 'ZELLRUN_CONTENT_DIR names no content pack');
  return lastLine(execFileSync(command, [...args, '--content', content], {
    encoding: 'utf8', env: { ...process.env, ASAN_OPTIONS: 'detect_leaks=0' } }));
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

test('the WebAssembly replay tool comes to the native outcome of every chosen replay', () => {
  const tool = process.env.ZELLRUN_WEB_REPLAY_TOOL;
  const native = process.env.ZELLRUN_TOOL;
  assert.ok(tool && native, 'ZELLRUN_WEB_REPLAY_TOOL and ZELLRUN_TOOL name the two tools');
  const rows = ['| replay | recorded | native | WebAssembly (node) |', '|---|---|---|---|'];
  const wrong = [];
  for (const name of chosenReplays()) {
    const path = join(kReplays, name);
    const { expected } = readReplay(path);
    const nativeLine = outcome(native, ['replay', path]);
    const webLine = outcome(process.execPath, [tool, path]);
    rows.push(`| ${name} | ${expected.result} grabs ${expected.grabs} | ${nativeLine} | ${webLine} |`);
    const recorded = nativeLine.startsWith(`${expected.result} grabs ${expected.grabs} `);
    const agree = webLine === nativeLine;
    if (!recorded) wrong.push(`${name}: the native outcome is not the recorded one`);
    if (agree === kDivergences.has(name)) wrong.push(`${name}: ${agree ? 'agrees, though listed' : 'differs'}`);
  }
  console.log(rows.join('\n'));
  assert.deepEqual(wrong, []);
});
