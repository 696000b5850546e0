// Run before the command-line host's WebAssembly module under Node.js
// (linked with --pre-js; plain ES5, as the linker's script optimizer reads
// it).
//
// The module's C library starts with an environment of its own; the host
// reads SOURCE_DATE_EPOCH from it (a fixed clock), so the process's
// environment is handed in, as a native host sees it.
//
// The real file system takes the standard streams for terminals; they are
// marked as what they are, so that "ravok batch" shows its progress bar only
// on a terminal and plain lines otherwise, as the native host does.
//
// The .wasm beside the script is read at once: this Node.js has a fetch()
// that the module would otherwise try on a file path.
if (typeof process === 'object' && process.versions && process.versions.node) {
  Module['preRun'] = [function () {
    var names = Object.keys(process.env);
    for (var i = 0; i < names.length; ++i) ENV[names[i]] = process.env[names[i]];
  }].concat(Module['preRun'] || []);
  Module['onRuntimeInitialized'] = function () {
    for (var fd = 0; fd < 3; ++fd) {
      if (FS.streams[fd]) FS.streams[fd].tty = require('tty').isatty(fd);
    }
  };
  Module['wasmBinary'] = require('fs').readFileSync(
    require('path').join(__dirname, 'ravok.wasm'));
}
