#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/fedresult.h"
#include "core/out.h"
#include "core/taxunit.h"

namespace vorpel {

// The state result block of one state pass; t is its base-case copy.
struct StateBlock {
  double hy = 0, rent = 0, agi = 0, exemp = 0, stded = 0, xitded = 0, taxinc = 0, pcred = 0,
         chcr = 0, earncr = 0, credit = 0, rt = 0;
  bool operator==(const StateBlock&) const = default;
};

// Indices of the policy-switch array extnd that something reads.
namespace ext {
inline constexpr int ira5k = 2, ctc800 = 7, saltcap = 8, noeitc = 13, exmpopt = 14,
                     ctccut = 15, notaxbc = 16, ssindex = 17, topadd = 18, secadd = 19,
                     stlawyr = 21, norebate = 22, brk = 37, zbradd = 39, zbrphlo = 42,
                     zbrphhi = 43, nouiex = 44, ratecap = 45, top3add = 46, add05 = 48,
                     exslot = 49, noamt = 50, itmopt = 51, diff = 52, dumpid = 53,
                     nochar = 55, eicliff = 56, cdccut = 57, norntira = 58, ratescl = 59,
                     ratesub = 60, itmcap = 61, r3add = 63, r2add = 64, r1add = 65,
                     nocgrate = 66, amtiadd = 68, tedrate = 69, tedcap = 70, tedphr = 71,
                     tedphs = 72, cdcrefnd = 73, nospex = 74, zbrplus = 75, ratepct = 76,
                     amtpct = 77, stlawoff = 79, noadex = 85, soimode = 86, usesetax = 87,
                     tabstep = 88, qbimode = 89;
}  // namespace ext

// Policy switches: thirteen scalars with fixed start values (only xndx
// changes: the federal calculators set it to the price-index factor of the
// law year) and the array extnd, all zero at start-up.
struct Psubr {
  double xndx = 0, amtpi = 1, almnpx = 0, egtrra = 1, almzbr = 1, almst = 0, enders = 0,
         gjtrra = 0, ratmul = 1, cgmul = 1, amtmul = 1, tipra = 1, wilhlc = 0;
  std::array<double, 101> extnd{};
};

// Alternative minimum tax scalars: almsp is set by law87 on every call.
struct AltMin {
  double almsp = 175000;
  double almr1 = 0.26;
  double almr2 = 0.28;
};

// Equality of two memo keys, word by word (a few words: no library call).
template <std::size_t N>
constexpr bool same_key(const std::array<std::uint64_t, N>& a,
                        const std::array<std::uint64_t, N>& b) {
  for (std::size_t i = 0; i < N; ++i) {
    if (a[i] != b[i]) return false;
  }
  return true;
}

// Federal first passes kept for the other states of a record
// (driver/calc.cpp). Within one record the state loop and the calculation
// driver change only a few slots of the tax-unit record, so an entry is keyed
// by the record (the state loop opens each record with begin_record) and by
// those slots, the law year and the state code's class, bit for bit.
struct FirstPasses {
  static constexpr int kEntries = 8;
  static constexpr int kKeyWords = 10;
  struct Entry {
    bool used = false;
    unsigned long long stamp = 0;
    std::array<std::uint64_t, kKeyWords> key{};
    FedResult comnew;
    double xndx = 0, almsp = 0;
  };
  std::array<Entry, kEntries> entries;
  unsigned long long clock = 0;
  // Forgets the passes of the previous record.
  void begin_record() {
    for (Entry& e : entries) e.used = false;
  }
};

// Payroll taxes already computed for the record and its increments
// (federal/payroll.cpp): what the calculation read, bit for bit, and the
// slots it wrote.
struct PayrollMemo {
  static constexpr int kEntries = 4;
  static constexpr int kKeyWords = 14;
  static constexpr int kSlots = 11;
  struct Entry {
    bool used = false;
    std::array<std::uint64_t, kKeyWords> key{};
    std::array<double, kSlots> slots{};
    bool rmear = false;  // the additional Medicare rate slot was written
  };
  std::array<Entry, kEntries> entries;
  int next = 0;  // the entry replaced next
  int last = 0;  // the entry of the last call
};

// Sales-tax estimates already computed (state/saletx.cpp), by state code,
// law year, income and family size, bit for bit.
struct SalesMemo {
  static constexpr int kEntries = 4;
  struct Entry {
    bool used = false;
    int state = 0, lawyr = 0;
    std::uint64_t hy = 0, persons = 0;
    double amount = 0;
  };
  std::array<Entry, kEntries> entries;
  int next = 0;  // the entry replaced next
  int last = 0;  // the entry of the last call
};

// The texts of the identifier and of the payroll marginal rate of the last
// output record (driver/output.cpp), by the bits of their values: every
// state of a record writes the same ones.
struct RecordTexts {
  bool id_set = false, ficar_set = false;
  std::uint64_t id_bits = 0, ficar_bits = 0;
  std::size_t id_len = 0, ficar_len = 0;
  char id[32] = {};
  char ficar[400] = {};
};

// The records a state routine reads when the state law year is capped: the
// tax-unit record and the federal result record with their money slots
// divided by the deflation factor (state/statax.cpp), made in place for each
// call. Until 1986 `data` also holds a dependent filer's record as his state
// return counts him: as its one taxpayer.
struct DeflatedRecords {
  TaxUnit data;
  FedResult comnew;
};

// What the itemizing run of a calculation left (driver/calc.cpp).
struct ItemizedRun {
  bool kept = false;
  FedResult comnew;
  StateBlock calc;
  double sttax = 0, xndx = 0, almsp = 0;
};

// Everything that lives for the whole run. main creates one; a unit test
// creates a fresh one (whose output units capture into strings).
struct Run {
  Run() = default;                                  // capture mode, for tests
  Run(int out_fd, int err_fd) : out(out_fd), err(err_fd) {}
  Run(const Run&) = delete;
  Run& operator=(const Run&) = delete;

  Out out;  // standard output: output records, headers, full-detail text
  Out err;  // standard error
  int iu = 0;  // message unit: 6 standard output, 0 standard error
  Out& msg() { return iu == 6 ? out : err; }

  TaxUnit data;       // tax-unit record of the current input record
  FedResult comnew;   // federal result record
  // While the state calculation of a pass reads a federal result kept apart
  // (a first pass taken again, driver/calc.cpp), that result; comnew then
  // holds an earlier one. See pass_federal().
  const FedResult* federal_pass = nullptr;
  FedResult d;        // its base-case copy
  StateBlock calc;    // state result block
  StateBlock t;       // its base-case copy
  Psubr psubr;
  AltMin alm;
  FirstPasses first_passes;
  ItemizedRun itemized_run;
  PayrollMemo payroll_memo;
  SalesMemo sales_memo;
  DeflatedRecords deflated;
  // The state law year of the state calculation under way (or the last one)
  // as the record asks it (state/statax.cpp), before a year after the last
  // coded law is run under that law; 0 where no state law applies.
  int state_law_asked = 0;
  RecordTexts record_texts;
  bool share_first_passes = false;  // the state loop runs several states

  // Web modes (upload, query): input from the web must not make the server
  // create files, so no diagnostic file is written.
  bool web_mode = false;
  // Numbered diagnostic files, opened on first use (core/diag.h).
  std::array<std::unique_ptr<Out>, 100> diag_files;

  int nrec = 0;   // records read
  int mtr = 85;   // marginal-rate code: the data slot raised
  int idtl = 0;   // output level
};

// The federal result of the pass being calculated: the state calculation
// reads it from here where it is not handed the record.
inline const FedResult& pass_federal(const Run& run) {
  return run.federal_pass != nullptr ? *run.federal_pass : run.comnew;
}

}  // namespace vorpel
