// Validation of a mapped record. Every test is made; each failing test writes
// its lines and sets the error code (a later failure overwrites it). Any
// failure writes the record summary and ends the run: one bad record stops
// the processing of all records.
#include <cmath>
#include <string>

#include "core/list_line.h"
#include "driver/driver.h"
#include "driver/format.h"
#include "driver/fulldetail.h"

namespace vorpel {

namespace {

// Identifiers are written back as whole numbers, exactly: every whole number
// below 2^53 in magnitude is a double, and reads as itself; from 2^53 on
// doubles are 2 and more apart, and a whole number read there may change
// (12345678901234567 reads as 12345678901234568).
constexpr double kIdentifierBound = 9007199254740992.0;  // 2^53

}  // namespace

void check(Run& run, const Driver& drv) {
  const int idtl = run.idtl;
  const int mtr = run.mtr;
  const InputRecord& x = drv.x;
  const TaxUnit& data = run.data;
  const double sc = drv.state_code;
  const bool qbimode = run.psubr.extnd[ext::qbimode] > 0;

  if (idtl == 5) write_detail_banner(run, mtr);

  Out& m = run.msg();
  int ierr = 0;
  // The line that states the rule of the failing check (a later failure
  // replaces it): the message that says why the run stops.
  std::string why;
  const auto rule = [&why] {
    why.clear();
    return &why;
  };
  // The line of a code that is no whole number, which names the item and
  // where it is.
  const auto not_whole = [&](X var) {
    ListLine(m, rule())
        .t("VORPEL: " + std::string(vars[static_cast<std::size_t>(var)].name) + " must be a whole number: " +
           item_value(drv, var))
        .end();
  };
  // The line of a check that compares two items: each named with its value
  // and place.
  const auto above = [&](std::string_view rule_text, X more, X fewer) {
    ListLine(m, rule())
        .t("VORPEL: " + std::string(rule_text) + ": " + item_named(drv, more) + " is above " + item_named(drv, fewer))
        .end();
  };

  if (!(std::fabs(x[X::vorpelid]) < kIdentifierBound)) {
    ListLine(m, rule())
        .t("VORPEL: " + item_named(drv, X::vorpelid) +
           " cannot be written back exactly: identifiers must be below 9007199254740992 (2^53) in magnitude")
        .end();
    ierr = 21;
  }

  if (idtl < 0 || idtl > 15) {
    ListLine(m, rule())
        .t("VORPEL: Debug Flag out of bounds: " + item_named(drv, X::idtl) + ": the output levels are 0 to 25")
        .end();
    ierr = 1;
  }
  if (!whole(x[X::idtl])) {
    not_whole(X::idtl);
    ierr = 23;
  }
  if (mtr != 0 && (mtr < 11 || mtr > 99)) {
    ListLine(m, rule())
        .t("VORPEL: Request for marginal rate on a code outside 11 to 99: " +
           (x[X::mtr] != 0 ? item_named(drv, X::mtr) : "mtr " + std::to_string(mtr) + " (the code in force)"))
        .end();
    ierr = 2;
  }
  if (!whole(x[X::mtr])) {
    not_whole(X::mtr);
    ierr = 24;
  }
  const double ms = std::trunc(std::fabs(data[U::mstat]));
  if (ms > 6 || ms == 5) {
    ListLine(m, rule())
        .t("VORPEL: Bad value for mstat: " + item_named(drv, X::mstat) + ": " + std::string(kFilingCodes))
        .end();
    ierr = 3;
  }
  if (!whole(x[X::mstat])) {
    not_whole(X::mstat);
    ierr = 22;
  }
  if (data[U::dep13] > data[U::dep17]) {
    above("More children under 13 than children under 17", X::dep13, X::dep17);
    ierr = 5;
  }
  if (data[U::dep6] > data[U::dep13]) {
    above("More children under 6 than under 13", X::dep6, X::dep13);
    ierr = 6;
  }
  if (data[U::dep13] > data[U::dep17]) {
    above("More children under 13 than under 17", X::dep13, X::dep17);
    ierr = 6;
  }
  if (data[U::dep18] > data[U::depx]) {
    above("More children under 18 than total dependents", X::dep18, X::depx);
    ierr = 7;
  }
  if (data[U::depx] > 15 || data[U::dep17] > 15) {
    // The count or counts beyond the bound.
    std::string counts;
    for (const X count : {X::depx, X::dep17})
      if (x[count] > 15) counts += (counts.empty() ? "" : " and ") + item_named(drv, count);
    ListLine(m, rule()).t("VORPEL: More than 15 dependents: " + counts + ": depx and dep17 are at most 15").end();
    ierr = 8;
  }
  if (!whole(data[U::depx])) {
    ListLine(m).t("VORPEL: Must have integer number of dependents:").d(data[U::depx]).end();
    not_whole(X::depx);
    ierr = 9;
  }
  // The other counts of persons: a rule that counts children counts whole ones.
  for (const X count : {X::dep13, X::dep17, X::dep18, X::dep6, X::dep19}) {
    if (!whole(x[count])) {
      not_whole(count);
      ierr = 9;
    }
  }
  if (x[X::page] < 0 || x[X::page] > 114) {
    ListLine(m, rule())
        .t("VORPEL: Unbelievable primary age: " + item_named(drv, X::page) + ": an age is 0 to 114")
        .end();
    ierr = 10;
  }
  if (x[X::sage] < 0 || x[X::sage] > 114) {
    ListLine(m, rule())
        .t("VORPEL: Unbelievable spouse age: " + item_named(drv, X::sage) + ": an age is 0 to 114")
        .end();
    ierr = 11;
  }
  if (sc > 51 || sc < -3) {
    ListLine(m, rule())
        .t("VORPEL: State code must be within [-3,51]: " + item_named(drv, X::state))
        .end();
    ListLine(m).t("VORPEL: SOI codes are used, not Census codes.").end();
    ierr = 12;
  }
  if (!whole(sc)) {
    ListLine(m).t("VORPEL: State code must be integer.").d(sc).end();
    not_whole(X::state);
    ierr = 13;
  }
  if (x[X::year] < 1960 || x[X::year] > 2023) {
    ListLine(m, rule()).t("VORPEL: Federal tax calculator available 1960 - 2023 only: " + item_named(drv, X::year)).end();
    ierr = 14;
  }
  if (!whole(x[X::year])) {
    ListLine(m).t("VORPEL: Tax law year must be integer.").d(x[X::year]).end();
    not_whole(X::year);
    ierr = 15;
  }
  if (sc != 0 && x[X::year] < 1977) {
    ListLine(m, rule())
        .t("VORPEL: State tax calculator available 1977+ only: " + item_named(drv, X::state) + " with " +
           item_named(drv, X::year) + ": a record of a year before 1977 needs the state code 0")
        .end();
    ierr = 16;
  }
  // Only a joint return has spousal income or a spouse's age.
  if (x[X::mstat] != 2 &&
      x[X::swages] + std::fabs(x[X::sbusinc]) + std::fabs(x[X::sprofinc]) + x[X::sui] != 0) {
    ListLine(m).t("VORPEL: Secondary wage ").d(x[X::swages]).end();
    ListLine(m).t("VORPEL: Secondary QBI,SSBI ").d(x[X::sbusinc]).d(x[X::sprofinc]).end();
    ListLine(m).t("VORPEL: Secondary UI").d(x[X::sui]).end();
    ListLine(m).t("VORPEL: Non-joint return with spousal income").end();
    ListLine(m).t("VORPEL: Separate filers report only own income").end();
    // Which items make it so, and where.
    std::string items;
    for (const X item : {X::swages, X::sbusinc, X::sprofinc, X::sui}) {
      if (x[item] == 0) continue;
      items += items.empty() ? " " : ", ";
      items += std::string(vars[static_cast<std::size_t>(item)].name) + " " + shortest_text(x[item]);
      if (const int col = column_of(drv, item); col > 0 && drv.inp != Mode::query)
        items += " (column " + std::to_string(col) + ")";
    }
    ListLine(m, rule())
        .t("VORPEL: mstat " + shortest_text(x[X::mstat]) + " is no joint return, but " +
           (drv.inp == Mode::query ? std::string("the query") : line_name(drv, drv.record_line)) +
           " has spouse items:" + items + "; only a joint return (mstat 2) has them")
        .end();
    ierr = 17;
  }
  if (x[X::mstat] != 2 && x[X::sage] > 0) {
    ListLine(m, rule())
        .t("VORPEL: Non-joint return with non-zero sage: " + item_named(drv, X::sage) + " with " +
           item_named(drv, X::mstat) + ": only a joint return (mstat 2) has a spouse's age")
        .end();
    ListLine(m).t("VORPEL: Ages ").d(x[X::sage]).end();
    ierr = 19;
  }
  // Amounts beyond the documented range: the tables and the arithmetic of
  // every law year and state are made for amounts within it.
  for (int i = 1; i <= nx; ++i) {
    if (!is_amount(i, qbimode) || std::fabs(x.at(i)) <= kMaxAmount) continue;
    static_assert(kMaxAmount == 1e12, "the message names the bound");
    ListLine(m, rule()).t("VORPEL: Amount beyond the range -1e12 to 1e12: " + item_named(drv, static_cast<X>(i))).end();
    ierr = 20;
  }
  // The identifier, the year and the state code may be negative (diagnostic
  // switches, the all-states codes); the first other negative item counts.
  for (int i = 4; i <= nx; ++i) {
    const InputVar& v = vars[static_cast<std::size_t>(i)];
    if (v.positive && x.at(i) < 0) {
      ListLine(m, rule())
          .t("VORPEL: Disallowed negative value: " + item_named(drv, static_cast<X>(i)) + ": " + std::string(v.name) +
             " may not be negative")
          .end();
      ierr = -1;
      break;
    }
  }

  if (ierr != 0) {
    ListLine(m).t("VORPEL: Record ID                :").d(x[X::vorpelid]).end();
    ListLine(m).t("VORPEL: Logical Record Number    :").i(run.nrec).end();
    ListLine(m).t("VORPEL: Law Year                 :").d(x[X::year]).end();
    ListLine(m).t("VORPEL: State id                 :").d(x[X::state]).end();
    ListLine l(m);
    l.t("VORPEL: Data record, as converted:");
    for (int i = 1; i <= 32; ++i) l.i(trunc_ll(x.at(i)));
    l.end();
    ListLine(m).t("VORPEL: Abandoning processing    :").i(ierr).end();
    ListLine(m).t("VORPEL: Vorpel32 version of      : 10/06/22").end();
  }
  if (idtl == 5) write_detail_echo(run, x.values(), data, qbimode);
  if (ierr != 0) throw Stop{1, why, "invalid record, validation code " + std::to_string(ierr)};
}

}  // namespace vorpel
