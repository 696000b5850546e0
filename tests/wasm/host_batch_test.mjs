// "ravok batch" in the WebAssembly host, which has no threads: more than one
// analysis at a time is refused with a usage error that says why, and the
// default runs the inputs one at a time with the native host's progress
// lines, exit code and summary (apart from the seconds each took).
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { test } from 'node:test';

import { kNativeHost, kSource, kWasmHost, Scratch_Folder } from './builds.mjs';

const kInputs = ['soil-softclay-us.dat', 'soil-sand-us.dat', 'buckling-si.dat'];
const kWork = Scratch_Folder('ravok-batch-');

function Run_Batch(host, options) {
  const folder = fs.mkdtempSync(path.join(kWork, 'run-'));
  for (const name of kInputs) {
    fs.copyFileSync(path.join(kSource, 'examples', name), path.join(folder, name));
  }
  const [command, first] = host === 'wasm' ? [process.execPath, [kWasmHost]] : [kNativeHost, []];
  const run = spawnSync(command, [...first, 'batch', ...options, ...kInputs],
                        { cwd: folder, encoding: 'utf8' });
  return { run, folder };
}

// The summary without its last column, the seconds each analysis took.
function Summary_Without_Seconds(folder) {
  return fs.readFileSync(path.join(folder, 'batch-summary.csv'), 'utf8')
      .split('\n').map((row) => row.replace(/,[^,]*$/, '')).join('\n');
}

test('more than one analysis at a time is a usage error', () => {
  const { run, folder } = Run_Batch('wasm', ['-j', '2']);
  assert.equal(run.status, 64);
  assert.match(run.stderr, /-j 2: this build has no threads and runs one analysis at a time/);
  assert.deepEqual(fs.readdirSync(folder).sort(), [...kInputs].sort());
});

test('the default runs one at a time as the native host does with -j 1', () => {
  const wasm = Run_Batch('wasm', []);
  const native = Run_Batch('native', ['-j', '1']);
  assert.equal(wasm.run.status, native.run.status);
  assert.equal(wasm.run.stderr, native.run.stderr);
  assert.equal(wasm.run.stdout, native.run.stdout);
  assert.equal(Summary_Without_Seconds(wasm.folder), Summary_Without_Seconds(native.folder));
  const inputs = Summary_Without_Seconds(wasm.folder).split('\n').slice(1, -1)
                     .map((row) => row.split(',')[0]);
  assert.deepEqual([...new Set(inputs)], kInputs);
});
