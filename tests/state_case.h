#pragma once
// Direct calls of one state routine on synthetic private copies: each case
// fills the slots it needs, calls the routine under its law year with a
// block preset as the dispatcher presets it, and compares the tax and the
// members it names.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/run.h"
#include "state/framework.h"

namespace vorpel::testing {

// The members of the state result block a case checks (unnamed: unchecked).
struct Want {
  std::optional<double> agi{}, exemp{}, stded{}, xitded{}, taxinc{}, pcred{}, chcr{}, earncr{},
      credit{}, rt{};
};

struct StateCase {
  const char* name;
  int law;
  std::vector<std::pair<U, double>> data;
  std::vector<std::pair<F, double>> fed;
  double tax;
  Want want;
};

// The federal result record of a case. The federal calculation leaves zbrst
// (the standard deduction before the deduction-mode overrides) equal to zbr
// on every run but the calculation driver's forced itemizing one, where zbr
// is 0: a case that gives only zbr has zbrst the same.
inline void fill_federal(FedResult& comnew, const std::vector<std::pair<F, double>>& fed) {
  bool zbrst_given = false;
  for (const auto& [slot, v] : fed) {
    comnew[slot] = v;
    zbrst_given = zbrst_given || slot == F::zbrst;
  }
  if (!zbrst_given) comnew[F::zbrst] = comnew[F::zbr];
}

// A state routine called on the private copies data and comnew under law
// year law, with the block calc preset as the dispatcher presets it (cleared,
// household income and rent from the unit) but for the bracket rate, set to
// -1, which the routine must overwrite. Returns the tax.
inline double call_state(StateRoutine routine, Run& run, const TaxUnit& data, const FedResult& comnew,
                         int law, StateBlock& calc) {
  calc = StateBlock{};
  calc.hy = data[U::hy];
  calc.rent = data[U::rentpaid];
  calc.rt = -1;
  return routine(run, data, comnew, law, calc);
}

// The same call in a run of its own: the tax, the block and what the routine
// wrote.
struct StateCall {
  double tax;
  StateBlock calc;
  std::string out, err;
};
inline StateCall call_state(StateRoutine routine, const TaxUnit& data, const FedResult& comnew, int law) {
  Run run;
  StateCall r{};
  r.tax = call_state(routine, run, data, comnew, law, r.calc);
  r.out = run.out.text();
  r.err = run.err.text();
  return r;
}

// Amounts to a millionth of a dollar; the bracket rate to a few units in the
// last place.
inline void run_state_cases(StateRoutine routine, const std::vector<StateCase>& cases) {
  constexpr double kTol = 1e-6;
  for (const StateCase& c : cases) {
    Run run;
    TaxUnit data;
    FedResult comnew;
    for (const auto& [slot, v] : c.data) data[slot] = v;
    fill_federal(comnew, c.fed);
    StateBlock calc;
    const double tax = call_state(routine, run, data, comnew, c.law, calc);
    EXPECT_NEAR(tax, c.tax, kTol) << c.name;
    const Want& w = c.want;
    const auto member = [&](const char* what, const std::optional<double>& want, double got) {
      if (want) {
        EXPECT_NEAR(got, *want, kTol) << c.name << ": " << what;
      }
    };
    member("agi", w.agi, calc.agi);
    member("exemp", w.exemp, calc.exemp);
    member("stded", w.stded, calc.stded);
    member("xitded", w.xitded, calc.xitded);
    member("taxinc", w.taxinc, calc.taxinc);
    member("pcred", w.pcred, calc.pcred);
    member("chcr", w.chcr, calc.chcr);
    member("earncr", w.earncr, calc.earncr);
    member("credit", w.credit, calc.credit);
    if (w.rt) {
      EXPECT_DOUBLE_EQ(calc.rt, *w.rt) << c.name << ": rt";
    }
    EXPECT_EQ(run.out.text(), "") << c.name;
    EXPECT_EQ(run.err.text(), "") << c.name;
  }
}

// The comma-separated fields of the output record that text begins with
// (up to its line end); field k - 1 is column k (column 5 the state tax, 32
// to 41 the state block). A record of level 2 ends in a comma; the last
// field of a record of level 0, column 9, is the text after its last comma.
inline std::vector<std::string> csv_fields(const std::string& text) {
  const std::string line = text.substr(0, text.find('\n'));
  std::vector<std::string> f;
  std::size_t a = 0;
  for (std::size_t b; (b = line.find(',', a)) != std::string::npos; a = b + 1) {
    f.push_back(line.substr(a, b - a));
  }
  if (a < line.size()) f.push_back(line.substr(a));
  return f;
}

// The fields of every output record of level 2 after the header line.
inline std::vector<std::vector<std::string>> records(const std::string& out) {
  std::vector<std::vector<std::string>> rec;
  for (std::size_t a = out.find('\n') + 1, b; (b = out.find('\n', a)) != std::string::npos;
       a = b + 1) {
    rec.push_back(csv_fields(out.substr(a, b - a + 1)));
  }
  return rec;
}

}  // namespace vorpel::testing
