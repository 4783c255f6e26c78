#pragma once
#include "core/slots.h"

namespace vorpel {

// Slots of the tax-unit record, 1..255. Every used slot has one name.
enum class U : int {
  mstat = 2,
  ided = 4,
  state = 6,
  txp = 7,
  depx = 8,
  nold = 9,
  wages = 11,
  dividends = 12,
  intrec = 14,
  schedc = 17,
  sttax = 50,
  pwages = 85,
  swages = 86,
  avgbase = 96,
  vorpelid = 100,
  year = 101,
  datayr = 103,
  hy = 159,
};

using TaxUnit = SlotRecord<U>;

}  // namespace vorpel
