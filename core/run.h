#pragma once
#include <array>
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

// Federal first passes kept for the other states of a record
// (driver/calc.cpp): the input record (state code as its class), the law
// year and the policy switches a calculation was made from, and what it gave.
struct FirstPasses {
  static constexpr int kEntries = 8;
  struct Entry {
    bool used = false;
    int lawyr = 0;
    unsigned long long hash = 0;
    unsigned long long stamp = 0;
    TaxUnit key;
    Psubr psubr;
    FedResult comnew;
    double xndx = 0, almsp = 0;
  };
  std::array<Entry, kEntries> entries;
  unsigned long long clock = 0;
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
  FedResult d;        // its base-case copy
  StateBlock calc;    // state result block
  StateBlock t;       // its base-case copy
  Psubr psubr;
  AltMin alm;
  FirstPasses first_passes;
  ItemizedRun itemized_run;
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

}  // namespace vorpel
