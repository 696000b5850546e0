// The WebAssembly host under Node.js against the native Release host: every
// example and golden input is analysed by both in the same folder, with the
// same file names and the same fixed clock, and the report, the plot file,
// the runtime message file, the standard output and the exit code must be
// the same byte for byte.
//
// The exceptions are the files listed in kLastBitDifferences, where the two
// C libraries' math functions round differently in the last bit: there the
// text must still be the same and every number agree within the bound of
// compare_files.mjs.
//
//   RAVOK_NATIVE_HOST=build-release/ravok RAVOK_WASM_BUILD=build-wasm \
//     node --test tests/wasm/
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import { describe, test } from 'node:test';

import { kNativeHost, kSource, kWasmHost, Scratch_Folder } from './builds.mjs';
import { Compare_Numbers, First_Difference } from './compare_files.mjs';

const kClock = '1700000000';  // 2023-11-14 22:13:20 UTC, for both hosts

// Files that differ in the last digits, each through the math functions
// named (the native host reproduces the WebAssembly files when it takes
// those functions from the WebAssembly build's C library:
// tools/wasm_math_functions.sh). atan and sin enter through the circular
// segment areas of round sections and the bar circle, cbrt through the
// depth of an elastic section from its moment of inertia. What shows is the
// round-off residue of a quantity that is zero in theory (the moment at a
// free pile head, the rotation at a rotation-restrained head) and the last
// digit of a few values; converged values agree to 3.0e-12 of their
// column's scale at worst.
//
// The bound, 1e-10 of the column's scale: the functions err by one or two
// units in the last place (2.2e-16 relative) in the section properties, and
// the examples measure their growth through the iteration to the results
// as 1.4e4-fold at worst (3.0e-12); the bound leaves a thirty-fold margin
// and is still 1e5 times finer than the printed digits of any value.
// `floor` 1e-15 (radians) for the message file of the stiffness-matrix
// runs: their restrained pile-head rotation is printed alone on its line
// as a residue of about 1e-17, 1e-13 of the head rotations of the run.
const kRelative = 1e-10;
const kLastBitDifferences = {
  'all-analyses-steelpipe-us': { functions: 'atan', out: {}, plt: {}, msg: { floor: 1e-15 } },
  'lrfd-pipe-socket-si': { functions: 'atan, sin', out: {}, plt: {} },
  'lrfd-pipe-socket-us': { functions: 'atan, sin', out: {}, plt: {} },
  'section-aiscpipe-si': { functions: 'atan, sin', out: {}, plt: {} },
  'section-casedshaft-us': { functions: 'atan, sin', out: {}, plt: {} },
  'section-drilledshaft-si': { functions: 'atan, sin', out: {}, plt: {} },
  'section-elasticplastic-si': { functions: 'cbrt', out: {}, plt: {} },
  'section-octagonalvoid-si': { functions: 'atan', out: {}, plt: {} },
  'section-roundprestressed-si': { functions: 'atan, sin', out: {}, plt: {} },
  'section-roundvoid-us': { functions: 'atan, sin', out: {}, plt: {} },
  'section-squarevoid-si': { functions: 'atan, sin', out: {}, plt: {} },
  'section-steelpipe-us': { functions: 'atan', out: {}, plt: {} },
  'si-lrfd-narrow-comma': { functions: 'atan, sin', out: {}, plt: {} },
  'us-lrfd-batter': { functions: 'atan, sin', out: {}, plt: {} },
};

// Every input: the examples and the goldens; a golden whose name holds
// "comma" runs with decimal commas, as its golden test does.
function Inputs() {
  const inputs = [];
  for (const folder of ['examples', 'tests/golden']) {
    for (const name of fs.readdirSync(path.join(kSource, folder)).sort()) {
      if (name.endsWith('.dat')) inputs.push(path.join(kSource, folder, name));
    }
  }
  return inputs;
}

const kWork = Scratch_Folder('ravok-wasm-');

// One run of a host in `folder`: its exit code, standard output and error,
// and the three files it wrote (which are then removed for the next run).
function Run(command, args, folder, stem) {
  const env = { ...process.env, SOURCE_DATE_EPOCH: kClock };
  const run = spawnSync(command, args, { cwd: folder, env, encoding: 'latin1' });
  const files = {};
  for (const kind of ['out', 'plt', 'msg']) {
    const file = path.join(folder, `${stem}.${kind}`);
    files[kind] = fs.existsSync(file) ? fs.readFileSync(file, 'latin1') : null;
    fs.rmSync(file, { force: true });
  }
  return { status: run.status, stdout: run.stdout, stderr: run.stderr, files };
}

function Both_Runs(input) {
  const stem = path.basename(input, '.dat');
  const folder = path.join(kWork, stem);
  fs.mkdirSync(folder);
  fs.copyFileSync(input, path.join(folder, `${stem}.dat`));
  const args = ['run', ...(stem.includes('comma') ? ['--decimal-comma'] : []), `${stem}.dat`];
  return {
    stem,
    native: Run(kNativeHost, args, folder, stem),
    wasm: Run(process.execPath, [kWasmHost, ...args], folder, stem),
  };
}

describe('WebAssembly host gives the native host\'s files', () => {
  for (const input of Inputs()) {
    test(path.relative(kSource, input), () => {
      const { stem, native, wasm } = Both_Runs(input);
      assert.equal(wasm.status, native.status, wasm.stderr);
      assert.equal(wasm.stdout, native.stdout);
      assert.equal(wasm.stderr, native.stderr);
      const listed = kLastBitDifferences[stem] ?? {};
      for (const kind of ['out', 'plt', 'msg']) {
        const expected = native.files[kind];
        const actual = wasm.files[kind];
        assert.ok(expected !== null && actual !== null, `${stem}.${kind} not written by both`);
        if (!listed[kind]) {
          assert.ok(expected === actual, `${stem}.${kind}: ${First_Difference(expected, actual)}`);
          continue;
        }
        assert.ok(expected !== actual,
                  `${stem}.${kind} is now the same byte for byte: take it off kLastBitDifferences`);
        const separator = stem.includes('comma') && kind !== 'plt' ? ',' : '.';
        const result = Compare_Numbers(expected, actual,
                                       { relative: kRelative, separator, ...listed[kind] });
        assert.ok(result.ok, `${stem}.${kind} (${listed.functions}): ${result.message}`);
        console.log(`${stem}.${kind}: numbers agree within ${result.worst.toExponential(1)} ` +
                    `of their column's scale (${listed.functions})`);
      }
    });
  }
});
