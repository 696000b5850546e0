// The page's engine module (build-wasm/web/ravok_engine.js and .wasm):
// RGO_Run on the module's in-memory file system gives the native host's
// report, plot file and message file, run after run in one module, and the
// module's files stay within the page's budget of 2 MB compressed.
import assert from 'node:assert/strict';
import { spawnSync } from 'node:child_process';
import fs from 'node:fs';
import { createRequire } from 'node:module';
import path from 'node:path';
import { test } from 'node:test';
import zlib from 'node:zlib';

import { kNativeHost, kSource, kWasmBuild, Scratch_Folder } from './builds.mjs';
import { First_Difference } from './compare_files.mjs';

const kWeb = path.join(kWasmBuild, 'web');
const kPageBudget = 2e6;  // bytes, the page's WebAssembly and scripts after gzip -9

// The fixed clock of both runs: SOURCE_DATE_EPOCH for the native host, the
// same instant (UTC) in RGO_Options for the module.
const kEpoch = '1700000000';
const kTime = [2023, 11, 14, 22, 13, 20];
const kFolder = '/home/engineer/piles';  // the module's working directory

const kWork = Scratch_Folder('ravok-module-');

async function Engine_Module() {
  const create = createRequire(import.meta.url)(path.join(kWeb, 'ravok_engine.js'));
  return create({ wasmBinary: fs.readFileSync(path.join(kWeb, 'ravok_engine.wasm')) });
}

// RGO_Options as the wasm32 C compiler lays it out: ints and pointers of
// four bytes, in the order of ravok.h (size, decimal_comma,
// working_directory, version_string, fixed_clock, year ... second).
function Options(engine, decimalComma) {
  const folder = new TextEncoder().encode(`${kFolder}\0`);
  const text = engine._malloc(folder.length);
  engine.HEAPU8.set(folder, text);
  const fields = [44, decimalComma ? 1 : 0, text, 0, 1, ...kTime];
  const record = engine._malloc(4 * fields.length);
  fields.forEach((value, k) => engine.setValue(record + 4 * k, value, 'i32'));
  return [record, text];
}

function Module_Run(engine, stem, input, decimalComma) {
  engine.FS.writeFile(`${kFolder}/${stem}.dat`, input);
  const names = ['dat', 'out', 'plt', 'msg'].map((kind) => `${stem}.${kind}`);
  const [options, text] = Options(engine, decimalComma);
  const status = engine.ccall('RGO_Run', 'number',
                              ['string', 'string', 'string', 'string', 'number'],
                              [...names, options]);
  engine._free(options);
  engine._free(text);
  const files = {};
  for (const kind of ['out', 'plt', 'msg']) {
    files[kind] = Buffer.from(engine.FS.readFile(`${kFolder}/${stem}.${kind}`)).toString('latin1');
  }
  return { status, files };
}

// The native host's run of the same input; the folder it ran in shown as
// the module's.
function Native_Run(stem, input, decimalComma) {
  const folder = fs.mkdtempSync(path.join(kWork, 'native-'));
  fs.writeFileSync(path.join(folder, `${stem}.dat`), input);
  const args = ['run', ...(decimalComma ? ['--decimal-comma'] : []), `${stem}.dat`];
  const run = spawnSync(kNativeHost, args, {
    cwd: folder, env: { ...process.env, SOURCE_DATE_EPOCH: kEpoch }, encoding: 'latin1' });
  const files = {};
  for (const kind of ['out', 'plt', 'msg']) {
    files[kind] = fs.readFileSync(path.join(folder, `${stem}.${kind}`), 'latin1')
                      .replaceAll(folder, kFolder);
  }
  return { status: Number(/status (-?\d+)\s*$/.exec(run.stdout)[1]), files };
}

test('RGO_Run in one module gives the native files, run after run', async () => {
  const engine = await Engine_Module();
  engine.FS.mkdirTree(kFolder);
  const inputs = [['examples', 'soil-softclay-3loads-us'], ['tests/golden', 'si-narrow-comma'],
                  ['examples', 'soil-softclay-3loads-us']];
  for (const [folder, stem] of inputs) {
    const input = fs.readFileSync(path.join(kSource, folder, `${stem}.dat`));
    const decimalComma = stem.includes('comma');
    const ours = Module_Run(engine, stem, input, decimalComma);
    const native = Native_Run(stem, input, decimalComma);
    assert.equal(ours.status, native.status, stem);
    for (const kind of ['out', 'plt', 'msg']) {
      assert.ok(ours.files[kind] === native.files[kind],
                `${stem}.${kind}: ${First_Difference(native.files[kind], ours.files[kind])}`);
    }
  }
});

test('the page\'s engine files are within 2 MB compressed', () => {
  let compressed = 0;
  for (const name of ['ravok_engine.wasm', 'ravok_engine.js']) {
    const bytes = fs.readFileSync(path.join(kWeb, name));
    const gzip = zlib.gzipSync(bytes, { level: 9 }).length;
    console.log(`${name}: ${bytes.length} bytes, ${gzip} after gzip -9`);
    compressed += gzip;
  }
  assert.ok(compressed < kPageBudget, `${compressed} bytes compressed`);
});
