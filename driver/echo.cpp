// The pieces of the full-detail text written with the validation of a record:
// the banner and the echo of the input record.
#include "driver/echo.h"

#include <initializer_list>
#include <string>

#include "core/list_line.h"
#include "driver/driver.h"
#include "driver/format.h"

namespace vorpel {

namespace {

// Filing-status labels by code 1..8 (8 characters); codes 0, 3, 5, 6 and 7
// have a blank label.
std::string_view mslab(int code) {
  // Any code outside the four labeled ones, negatives included, falls to the blank label, which
  // keeps the same eight-character width so the row ends aligned.
  switch (code) {
    case 1: return "Single  ";
    case 2: return "Joint   ";
    case 4: return "HoH     ";
    case 8: return "Separate";
    default: return "        ";
  }
}

// An echo row: two blanks, the label padded to 29 characters, then the values
// right-aligned in 11 characters with 2 decimals, next to each other.
void row(std::string& s, std::string_view label, std::initializer_list<double> values) {
  s.append("  ");
  s.append(label);
  // A label of 29 characters or more gets no padding, so the values then start right after it and
  // the columns shift.
  if (label.size() < 29) s.append(29 - label.size(), ' ');
  // Each value takes 11 characters, e.g. 1234.5 gives four blanks then 1234.50; an empty list
  // leaves only the two blanks and the padded label.
  for (double v : values) fmt::fixed(s, v, 11, 2);
}

}  // namespace

void fulldet_banner(Run& run, int mtr) {
  Out& o = run.out;
  ListLine(o).t("HADU VORPEL Model v32 (10/06/22) With TCJA").end();
  ListLine(o).t("State law coded through 2020").end();
  ListLine(o).t("State laws for 2020+ extrapolated from 2020").end();
  std::string_view m;
  // Only these five codes name an item; any other mtr, zero included, prints the not-requested
  // line.
  switch (mtr) {
    case 85: m = "Marginal tax rate wrt taxpayer earnings."; break;
    case 17: m = "Marginal tax rate wrt non-wage income."; break;
    case 86: m = "Marginal tax rate wrt spouse earning."; break;
    case 70: m = "Marginal rate wrt long-term gains."; break;
    case 56: m = "Marginal rate wrt Mortgage Interest Paid."; break;
    default: m = "Marginal rate not requested."; break;
  }
  ListLine(o).t(m).end();
}

void fulldet_echo(Run& run, const Driver& drv) {
  const InputRecord& x = drv.x;
  // The whole echo is built in this one string and written once at the end, so nothing reaches
  // run.out until every row is done.
  std::string s;
  s.append("\n Input Data:                   \n");

  // The empty value list writes only the blanks and the padded label, so the ID field can be
  // appended after it.
  row(s, "    1. Record ID:", {});
  fmt::fixed(s, x[X::vorpelid], 13, 0);  // this row only: no decimals, 13 characters
  s.push_back('\n');
  row(s, "    2. Tax Year:", {x[X::year]});
  s.push_back('\n');
  row(s, "    3. State Code:", {x[X::state]});
  s.push_back('\n');
  row(s, "    4. Marital Status:", {x[X::mstat]});
  // The label is looked up from the truncated status in run.data, not from the echoed x value on
  // the same row.
  s.push_back(' ');
  s.append(mslab(trunc_int(run.data[U::mstat])));
  s.push_back('\n');
  row(s, "  5 6. Age (Txpyr/Spouse):", {x[X::page], x[X::sage]});
  s.push_back('\n');
  row(s, "    7. Dependent Exemptions:", {x[X::depx]});
  s.push_back('\n');
  row(s, " 8-10. Children <13/17/18:", {x[X::dep13], x[X::dep17], x[X::dep18]});
  s.push_back('\n');
  row(s, "11-12. Wages (Txpyr/Spouse):", {x[X::pwages], x[X::swages]});
  s.push_back('\n');
  // Either wage below zero adds the note; the echoed wages stay as they are.
  if (x[X::pwages] < 0 || x[X::swages] < 0) s.append("        Negative wages become Schedule C loss:\n");
  if (run.psubr.extnd[ext::qbimode] > 0) s.append(" Not including business income\n");

  // n tells how many of the three entries of v are echoed; the unused entries are
  // value-initialized and never read.
  struct Row {
    std::string_view label;
    int n;  // number of values
    X v[3];
  };
  static constexpr Row rows[] = {
      {"   13. Dividend Income:", 1, {X::dividends}},
      {"   14. Interest Received:", 1, {X::intrec}},
      {"   15. Short Term Gains:", 1, {X::stcg}},
      {"   16. Long Term Gains:", 1, {X::ltcg}},
      {"   17. Other Property:", 1, {X::otherprop}},
      {"   18. Other Non-Property:", 1, {X::nonprop}},
      {"   19. Taxable Pensions:", 1, {X::pensions}},
      {"   20. Gross Social Security:", 1, {X::gssi}},
      {"   21. Tot/Txpy/Spouse UI   :", 3, {X::ui, X::pui, X::sui}},
      {"   22. Non-taxable Transfers:", 1, {X::transfers}},
      {"   23. Rent Paid:", 1, {X::rentpaid}},
      {"   24. Property Taxes Paid:", 1, {X::proptax}},
      {"   25. Other Itemized Deds:", 1, {X::otheritem}},
      {"   26. Child Care Expenses:", 1, {X::childcare}},
      {"   27. Mortgage Interest:", 1, {X::mortgage}},
      {"   28. S-Corp profits:", 1, {X::scorp}},
      {"29 31. Txpy/Spous QBI w/o PO:", 2, {X::pbusinc, X::sbusinc}},
      {"30 32. Txpy/Spouse SSTB w PO:", 2, {X::pprofinc, X::sprofinc}},
  };
  for (const Row& r : rows) {
    row(s, r.label, {});
    // Rows with n of 2 or 3 put their values side by side, e.g. row 21 shows total, taxpayer and
    // spouse UI in three 11-character fields.
    for (int k = 0; k < r.n; ++k) fmt::fixed(s, x[r.v[k]], 11, 2);
    s.push_back('\n');
  }
  // The closing line ends the echo block before the single write to the output.
  s.append("  \n");
  run.out.write(s);
}

}  // namespace vorpel
