#pragma once
#include <array>
#include <source_location>
#include <string>

#include "core/stop.h"

namespace vorpel {

// A record of 255 double slots numbered from 1, addressed by the names of
// one enum class. The enum type keeps a federal slot name from indexing the
// tax-unit record. Numeric access (at) is bounds-checked and exists for the
// few loops over slot ranges.
template <class Name>
class SlotRecord {
 public:
  static constexpr int kSlots = 255;

  constexpr double& operator[](Name n) { return v_[static_cast<int>(n)]; }
  constexpr double operator[](Name n) const { return v_[static_cast<int>(n)]; }

  double& at(int n, std::source_location w = std::source_location::current()) {
    check(n, w);
    return v_[n];
  }
  double at(int n, std::source_location w = std::source_location::current()) const {
    check(n, w);
    return v_[n];
  }

  // Slot n unchecked, for loops over slot numbers known to be in 1..255.
  double& slot(int n) { return v_[static_cast<std::size_t>(n)]; }

  void clear() { v_.fill(0.0); }
  // The slots as one array, element n being slot n (element 0 is unused).
  const double* raw() const { return v_.data(); }
  double* raw() { return v_.data(); }
  bool operator==(const SlotRecord&) const = default;

 private:
  static void check(int n, const std::source_location& w) {
    if (n < 1 || n > kSlots) throw Fault("slot " + std::to_string(n) + " outside 1..255", w);
  }
  std::array<double, kSlots + 1> v_{};  // v_[0] is never used
};

}  // namespace vorpel
