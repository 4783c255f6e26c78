#pragma once
// Arithmetic conventions shared by every calculator.

namespace vorpel {

// A single-precision constant of the law enters double arithmetic as its
// widened float value: S(0.06f) is 0.05999999865889549. Never let two floats,
// or an int and a float, meet in arithmetic: write S(...) around every
// single-precision constant.
constexpr double S(float v) { return v; }

}  // namespace vorpel
