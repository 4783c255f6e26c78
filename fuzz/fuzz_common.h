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
#include "driver/pipeline.h"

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

// A whole run of one thread, as run_vorpel makes it, with fewer
// calculations: every record is read and settled (read, mapped, validated),
// but only the first kCalculated records of an input are calculated; a
// record that asks for several states is calculated for fewer (the first of
// an input for states 1 to 10, code -3: the path where the states share the
// federal first passes; each later one for one state, taken in turn from its
// record number); and only the first record of an input that asks for
// diagnostics (a negative identifier: a dump of the records after every
// calculation) writes them, a later one is calculated under the positive
// identifier. The calculation of a record depends only on what settling gave
// it, so a later record reaches no path that a first one cannot; the states
// themselves are reached as single state codes. Without the caps an input
// takes up to 51 calculations, each with its dumps, for each of its records,
// and the fuzzer's runs a second fall from thousands to a few hundred once
// its corpus holds long inputs, all-states records and diagnostics.
inline constexpr int kCalculated = 4;
inline void run_capped(Run& run, Input& in, std::span<const std::string_view> args, const WebRequest& web = {}) {
  Driver drv(in, web);
  start_up(run, drv, args);
  firstline(run, drv);
  read_keywords(run, args);
  if (run.web_mode) run.err.drop_writes();
  RecordRun rec;
  bool several = false, diagnostics = false;
  while (next_record(run, drv, nullptr, rec) != Pipeline::Next::end) {
    settle_record(run, drv, rec);
    if (run.nrec > kCalculated) continue;
    const StateRange range = state_range(rec.state);
    if (range.last > range.first) {
      rec.state = several ? 1 + run.nrec % 51 : -3;
      several = true;
    }
    if (rec.x[0] < 0) {
      if (diagnostics) rec.x[0] = run.data[U::vorpelid] = -rec.x[0];
      diagnostics = true;
    }
    calculate_record(run, *drv.calculators, rec);
  }
  write_notice_totals(run, drv);
}

}  // namespace vorpel::fuzz
