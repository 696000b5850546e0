// The number-by-number comparison that the WebAssembly test applies to the
// files listed as differing in the last bits: it must pass round-off and
// print rounding, and catch every other difference.
import assert from 'node:assert/strict';
import { test } from 'node:test';

import { Compare_Numbers } from './compare_files.mjs';

// A results table: depth, deflection, moment; the moment column's scale is
// 1.2e6, so a head moment that is zero in theory may differ by its
// round-off, 1e-10 of that.
const kTable = (headMoment) =>
  ['   Depth   Deflect.   Moment', `      0.00     0.1638  ${headMoment}`,
   '    0.6000     0.1574    434548.', '    1.2000     0.1511   1200000.', '']
      .join('\n');

const kCases = [
  // [what, expected, actual, options, passes]
  ['the last printed digit', 'Maximum = 9.0247 in', 'Maximum = 9.0248 in', {}, true],
  ['two units of the last digit', 'Maximum = 9.0247 in', 'Maximum = 9.0249 in', {}, false],
  ['a residue within its column', kTable('-0.11E-04'), kTable('-0.16E-04'), {}, true],
  ['a residue beyond its column', kTable('-0.11E-04'), kTable('0.16E-02'), {}, false],
  ['a changed word', 'Pile-head shear = 3.0', 'Pile-head moment = 3.0', {}, false],
  ['a line more', 'a = 1\n', 'a = 1\n\n', {}, false],
  ['an exact zero against a small value', 'M = 0.0000000E+00', 'M = 0.1000000E-07', {}, false],
  ['decimal commas', 'y = 9,99 m', 'y = 10,00 m', { separator: ',' }, true],
  ['decimal commas read as two numbers', 'y = 9,99 m', 'y = 10,00 m', {}, false],
  ['a lone residue', 'rotation = 0.361E-18', 'rotation = 0.181E-18', {}, false],
  ['a lone residue below the floor', 'rotation = 0.361E-18', 'rotation = -0.181E-18',
   { floor: 1e-15 }, true],
  ['a value above the floor', 'rotation = 0.361E-14', 'rotation = 0.181E-14',
   { floor: 1e-15 }, false],
];

test('numbers are compared within print rounding and round-off only', () => {
  for (const [what, expected, actual, options, passes] of kCases) {
    const result = Compare_Numbers(expected, actual, { relative: 1e-10, ...options });
    assert.equal(result.ok, passes, `${what}: ${result.message}`);
  }
});
