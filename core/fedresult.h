#pragma once
#include "core/slots.h"

namespace vorpel {

// Slots of the federal result record, 1..255; slots 194..255 form the array
// comadd.
enum class F : int {
  taxinc = 29,
  statax = 74,
  fica = 75,
  regrat = 100,
};

using FedResult = SlotRecord<F>;

}  // namespace vorpel
