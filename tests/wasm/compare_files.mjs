// Comparison of two output files of the same run by two builds, number by
// number: every line must hold the same text, and each pair of numbers
// must agree within
//
//   |a - b| <= u + relative * max(|a|, |b|, S)
//
// u is one unit in the last printed digit of the coarser of the two (two
// values closer than that may still round to neighbouring printed values);
// S is the largest magnitude in the same column of the table the line
// belongs to (the run of consecutive lines with the same text and the same
// count of numbers), so that a quantity that is zero in theory, whose
// printed value is the round-off residue of sums of the column's size,
// is held to the column's scale instead of its own. `floor` (zero unless
// stated) takes two values both of magnitude below it as equal residues of
// a zero that has no column to measure it by.

// A number as the engine prints it: sign, digits with a decimal separator,
// an exponent.
const kNumber = {
  '.': /[-+]?(?:\d+\.?\d*|\.\d+)(?:[Ee][-+]?\d+)?/g,
  ',': /[-+]?(?:\d+,?\d*|,\d+)(?:[Ee][-+]?\d+)?/g,
};

// The numbers of a line, their units in the last place, and the text
// around them with its blanks collapsed (a sign takes the place of a
// blank in a fixed-width field). A zero in exponent form is an exact zero
// (the form would show any nonzero value), so its unit is zero.
function Parse_Line(line, separator) {
  const numbers = [];
  const units = [];
  const text = line.replace(kNumber[separator], (token) => {
    const [mantissa, exponent] = token.split(/[Ee]/);
    const dot = mantissa.indexOf(separator);
    const decimals = dot < 0 ? 0 : mantissa.length - dot - 1;
    const value = Number(mantissa.replace(separator, '.')) * 10 ** Number(exponent ?? 0);
    numbers.push(value);
    units.push(exponent !== undefined && value === 0 ? 0 : 10 ** (Number(exponent ?? 0) - decimals));
    return '#';
  });
  return { numbers, units, shape: text.replace(/\s+/g, ' ').trim() };
}

// The largest magnitude of each column over each table (runs of lines of
// the same shape), for every line of the file.
function Column_Scales(lines) {
  const scales = new Array(lines.length);
  for (let start = 0; start < lines.length; ) {
    let end = start + 1;
    while (end < lines.length && lines[end].shape === lines[start].shape) ++end;
    const columns = lines[start].numbers.map(() => 0);
    for (let i = start; i < end; ++i) {
      lines[i].numbers.forEach((value, k) => {
        columns[k] = Math.max(columns[k], Math.abs(value));
      });
    }
    for (let i = start; i < end; ++i) scales[i] = columns;
    start = end;
  }
  return scales;
}

// Compares `expected` and `actual` (whole file texts). Returns
// { ok, message, worst } where `worst` is the largest relative difference
// found, (|a - b| - u) / max(|a|, |b|, S), for the report.
export function Compare_Numbers(expected, actual, { relative, floor = 0, separator = '.' }) {
  const a = expected.split('\n');
  const b = actual.split('\n');
  if (a.length !== b.length) {
    return { ok: false, message: `${a.length} lines against ${b.length}`, worst: Infinity };
  }
  const pa = a.map((line) => Parse_Line(line, separator));
  const pb = b.map((line) => Parse_Line(line, separator));
  const sa = Column_Scales(pa);
  const sb = Column_Scales(pb);
  let worst = 0;
  for (let i = 0; i < a.length; ++i) {
    if (a[i] === b[i]) continue;
    const where = `line ${i + 1}:\n  expected: ${a[i]}\n  actual:   ${b[i]}`;
    if (pa[i].shape !== pb[i].shape || pa[i].numbers.length !== pb[i].numbers.length) {
      return { ok: false, message: `text differs at ${where}`, worst: Infinity };
    }
    for (let k = 0; k < pa[i].numbers.length; ++k) {
      const x = pa[i].numbers[k];
      const y = pb[i].numbers[k];
      if (Math.abs(x) < floor && Math.abs(y) < floor) continue;
      const scale = Math.max(Math.abs(x), Math.abs(y), sa[i][k], sb[i][k]);
      const excess = Math.abs(x - y) - Math.max(pa[i].units[k], pb[i].units[k]);
      const difference = excess <= 0 ? 0 : excess / scale;
      worst = Math.max(worst, difference);
      if (!(difference <= relative)) {
        return {
          ok: false,
          message: `number ${k + 1} differs by ${difference.toExponential(2)} of its scale ` +
                   `${scale.toExponential(3)} (bound ${relative}) at ${where}`,
          worst: difference,
        };
      }
    }
  }
  return { ok: true, message: '', worst };
}

// The first line where two texts differ, for a failure message.
export function First_Difference(expected, actual) {
  const a = expected.split('\n');
  const b = actual.split('\n');
  for (let i = 0; i < Math.max(a.length, b.length); ++i) {
    if (a[i] !== b[i]) {
      return `line ${i + 1}:\n  expected: ${a[i] ?? '<end>'}\n  actual:   ${b[i] ?? '<end>'}`;
    }
  }
  return 'the texts are the same';
}
