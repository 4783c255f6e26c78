#pragma once
#include <string_view>

#include "core/out.h"

namespace vorpel {

// A number in a 12-character field with five significant digits, the way a
// general (G12.5) edit descriptor writes it: a magnitude that rounds to 0.1 up
// to below 100000 in fixed notation in the first eight characters followed by
// four blanks (5 gives "  5.0000    ", 12345 gives "  12345.    "); zero the
// same way ("  0.0000    "); any other magnitude in exponent notation with a
// 0.ddddd mantissa (" 0.12346E+06"; a three-digit exponent drops the E:
// " 0.10000-299"). Used by the clamp message of twn.
struct G12 {
  char c[12];
  std::string_view view() const { return {c, sizeof c}; }
};
G12 g12_5(double v);

// A number the way an Fw.d edit descriptor writes it: fixed notation with d
// decimals (d = 0 keeps the point: 2021 is "2021."), right-aligned in w
// characters; w asterisks when it does not fit.
void write_fw(Out& o, double v, int w, int d);

}  // namespace vorpel
