// Where the WebAssembly tests find the two builds they compare (from the
// environment, as tools/test.sh sets it, or the test command's folders),
// and their scratch folders.
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import { after } from 'node:test';
import { fileURLToPath } from 'node:url';

export const kSource = path.resolve(path.dirname(fileURLToPath(import.meta.url)), '..', '..');
export const kNativeHost =
    path.resolve(kSource, process.env.RAVOK_NATIVE_HOST ?? 'build-release/ravok');
export const kWasmBuild = path.resolve(kSource, process.env.RAVOK_WASM_BUILD ?? 'build-wasm');
export const kWasmHost = path.join(kWasmBuild, 'ravok.js');

// A fresh folder below the system's temporary folder, removed when the
// test file ends.
export function Scratch_Folder(prefix) {
  const folder = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  after(() => fs.rmSync(folder, { recursive: true, force: true }));
  return folder;
}
