#pragma once
// Arithmetic conventions shared by every calculator.

#include <cmath>

namespace vorpel {

// A single-precision constant of the law enters double arithmetic as its
// widened float value: S(0.06f) is 0.05999999865889549. Never let two floats,
// or an int and a float, meet in arithmetic: write S(...) around every
// single-precision constant.
constexpr double S(float v) { return v; }

// An income as a limit of the law sees it: rounded to the cent. The reader
// adds 0.001 to the dividends, so every income that holds them lies that much
// above the return's own amount; to the cent, an income of exactly X is on the
// law's side of "X or less" and "above X", and steps "for each 1000 or part"
// above X count from X itself.
inline double to_cent(double income) { return std::round(income * 100) / 100; }

}  // namespace vorpel
