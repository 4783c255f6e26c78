#pragma once
#include <string>

namespace vorpel::fmt {

// Number formats of the output records and the printed texts. Each appends to
// s; no locale, no iostreams. Rounding is to nearest on the exact stored
// value, an exact tie going to the even digit.

// Two decimals without a leading zero: 1234.5 -> "1234.50", 0.25 -> ".25",
// -0.5 -> "-.50", 0 -> ".00"; a negative amount that rounds to zero keeps its
// sign: "-.00".
void two_dec(std::string& s, double v);

// Rounded to a whole number, then a point: 15.3 -> "15.", 0 -> "0.", -0.3 -> "-0.".
void no_dec(std::string& s, double v);

// Right-aligned in w characters with d decimals; a zero before the point for
// magnitudes below 1 (" 0.50", "-0.25") when the field has room for it; w
// asterisks when the number does not fit.
void fixed(std::string& s, double v, int w, int d);

// The record identifier text: the value rounded to a whole number with a
// trailing point (123 -> "123."), left-aligned in 30 characters; twenty
// asterisks when it needs more than 20 characters (a magnitude of 1e19 or
// more). With trailing_blanks false the padding is left off.
void ident(std::string& s, double v, bool trailing_blanks);

}  // namespace vorpel::fmt
