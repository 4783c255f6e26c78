#pragma once
#include <cstddef>
#include <string>
#include <string_view>

#include "core/out.h"

namespace vorpel {

// Output number formats of the records. None has a fixed width.
// Two decimals, rounded to nearest (an exact tie of the stored value to the
// even digit), no leading zero, no sign for an amount that rounds to zero:
// 1234.50, .25, -.50, .00 (also for -0.001 and -0).
void write_dec2(Out& o, double v);
// The same text put at p (at most kDec2Max characters); returns its end.
inline constexpr std::size_t kDec2Max = 400;
char* put_dec2(char* p, double v);
// Rounded to a whole number, then a point: 15., 0. (also for -0.4 and -0),
// -1.; the text in buf (a double has at most 309 digits before the point).
inline constexpr std::size_t kDec0Max = 400;
std::string_view dec0_text(double v, char (&buf)[kDec0Max]);
// An integer: its digits, a leading minus sign when negative; right-aligned
// in width characters when width is given.
void write_int(Out& o, long long v, int width = 0);
// The digits of an integer put at p (at most kIntMax characters); returns their end.
inline constexpr std::size_t kIntMax = 24;
char* put_int(char* p, long long v);
// Fw.2: right-aligned in w characters with two decimals; w asterisks when the
// value does not fit.
void write_fw2(Out& o, double v, int w);
// The identifier text: the identifier rounded to a whole number with a
// trailing point, without blanks; twenty asterisks when that text is longer
// than 20 characters (from 1e19 in magnitude).
std::string_view id_text(double v, char (&buf)[32]);

// The shortest text that reads back as v ("2.5", "30000", "1e+19"), as a
// message shows a value.
std::string shortest_text(double v);

// A text found in the input, as a message shows it: between single quotes,
// cut to its first 40 characters (then "..." after the closing quote), each
// byte that is not a printable ASCII character and each backslash written as
// \xNN.
std::string quoted_excerpt(std::string_view text);
// The text with each byte that is not a printable ASCII character and each
// backslash written as \xNN, as quoted_excerpt writes it.
std::string escaped(std::string_view text);

// Whether a equals b but for capitals in a (b is lower case): names of input
// variables, of the query mode and of the header lines of an upload.
bool same_name(std::string_view a, std::string_view b);

}  // namespace vorpel
