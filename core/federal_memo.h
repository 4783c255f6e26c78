#pragma once
// Storage of the calculation driver's memo of federal calculations: the
// results of the last few calls of the federal dispatcher, with the inputs
// they were computed from.
#include <array>
#include <cstdint>

#include "core/fedresult.h"
#include "core/taxunit.h"

namespace vorpel {

struct FederalMemo {
  static constexpr int kEntries = 16;
  struct Entry {
    bool used = false;
    std::uint64_t hash = 0;
    std::uint64_t stamp = 0;  // last use, for replacing the least recently used
    int lawyr = 0;
    TaxUnit data;                      // the input record, state code as a class
    std::array<double, 113> switches;  // the policy switches the calculation reads
    FedResult comnew;                  // what the calculation gave
    double xndx = 0;
    double almsp = 0;
  };
  std::array<Entry, kEntries> entries;
  std::uint64_t clock = 0;
};

}  // namespace vorpel
