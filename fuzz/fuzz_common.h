#pragma once
// What the fuzz targets share: a run of the driver on the fuzz input in
// process, with the floating-point traps of main, where the ends the program
// defines for input (a stop code, the version query) are outcomes and
// anything else (a reported fault, a crash, a trap, a sanitizer report, a
// leak) is a finding.
#include <fenv.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "core/run.h"
#include "core/stop.h"
#include "driver/driver.h"

namespace vorpel::fuzz {

// The text of the fuzz input.
inline std::string text_of(const std::uint8_t* data, std::size_t size) {
  return std::string(reinterpret_cast<const char*>(data), size);
}

// The invocation name of a mode, selected by the first byte of an input:
// 'u' upload, 's' stream, anything else plain.
inline std::string_view name_of_mode(std::uint8_t first) {
  switch (first) {
    case 'u': return "webfile";
    case 's': return "stream";
    default: return "vorpel32";
  }
}

// Runs f with the traps main enables (an invalid operation or a division by
// zero raises SIGFPE, which the fuzzer reports), catching the ends a run may
// have: a stop code and the version query. The traps are off again outside
// the run: the fuzzer's own arithmetic is not the program's. A reported fault
// (an index outside a table, ...) is a finding too: the validation keeps
// every amount inside the range where the tables and the arithmetic hold,
// so no input may reach one.
template <class F>
void guarded(F&& f) {
  feclearexcept(FE_ALL_EXCEPT);
  feenableexcept(FE_INVALID | FE_DIVBYZERO);
  try {
    f();
  } catch (const Stop&) {
  } catch (const NormalEnd&) {
  } catch (const Fault& e) {
    std::fprintf(stderr, "FAULT: %s\n", e.what());
    std::abort();
  }
  fedisableexcept(FE_ALL_EXCEPT);
  feclearexcept(FE_ALL_EXCEPT);
}

}  // namespace vorpel::fuzz
