/*
 * Writes the full-detail report of one record to run.out: a banner naming the marginal-rate item,
 * an echo of the input values x, then calculation tables. The tables set base results from run.d
 * and run.t beside the raised ones from run.comnew and run.calc. Every row is built from blanks,
 * pad and write_fw2, so labels fill fixed widths and numbers sit right-aligned in 11 characters.
 * Sections and rows that apply only to some law years, states or mtr codes are written only when
 * data and mtr select them.
 */
#include "driver/fulldetail.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "core/list_line.h"
#include "driver/format.h"
#include "driver/input_record.h"

namespace vorpel {

namespace {

// Filing-status labels by code 1..8; codes without a label (and 0) are blank.
constexpr std::array<std::string_view, 9> kMslab = {"", "Single", "Joint", "", "HoH", "",
                                                    "", "", "Separate"};

// State names by code 0..55; 0 and 52..55 blank.
constexpr std::array<std::string_view, 56> kStates = {
    "",              "Alabama",      "Alaska",        "Arizona",        "Arkansas",
    "California",    "Colorado",     "Connecticut",   "Delaware",       "DC",
    "Florida",       "Georgia",      "Hawaii",        "Idaho",          "Illinois",
    "Indiana",       "Iowa",         "Kansas",        "Kentucky",       "Louisiana",
    "Maine",         "Maryland",     "Massachusetts", "Michigan",       "Minnesota",
    "Mississippi",   "Missouri",     "Montana",       "Nebraska",       "Nevada",
    "New Hampshire", "New Jersey",   "New Mexico",    "New York",       "North Carolina",
    "NorthDakota",   "Ohio",         "Oklahoma",      "Oregon",         "Pennsylvania",
    "Rhode Island",  "South Carolina", "South Dakota", "Tennessee",     "Texas",
    "Utah",          "Vermont",      "Virginia",      "Washington",     "West Virginia",
    "Wisconsin",     "Wyoming",      "",              "",               "",
    ""};

// A label of a table looked up by a code that may lie outside it: blank.
template <std::size_t N>
std::string_view label(const std::array<std::string_view, N>& table, long long code) {
  // A code below zero or at or past N gives an empty view instead of reading outside the table;
  // e.g. status 9 with N = 9 prints blank.
  return code >= 0 && code < static_cast<long long>(N) ? table[static_cast<std::size_t>(code)]
                                                        : std::string_view();
}

void pad(Out& o, std::string_view text, std::size_t width) {
  o.write(text);
  // Text longer than width is written whole, so the padding only evens out short labels and a long
  // one pushes the next column right.
  for (std::size_t i = text.size(); i < width; ++i) o.put(' ');
}

void blanks(Out& o, int n) {
  for (int i = 0; i < n; ++i) o.put(' ');
}

// A list-style line of one text padded with blanks to width characters.
void padded_line(Out& o, std::string_view text, std::size_t width) {
  // One leading blank, then the text filled to width, then the newline.
  o.put(' ');
  pad(o, text, width);
  o.put('\n');
}

void echo_row(Out& o, std::string_view lbl, std::initializer_list<double> values) {
  blanks(o, 2);
  pad(o, lbl, 29);
  // Values are placed side by side with no separator, each in 11 characters with two decimals.
  for (double v : values) write_fw2(o, v, 11);
  o.put('\n');
}

// Calculation rows indent by three and pad the label to 31, so the first value ends at column 45;
// the two-value form adds one blank and the raised value.
void calc_row(Out& o, std::string_view lbl, double base) {
  blanks(o, 3);
  pad(o, lbl, 31);
  write_fw2(o, base, 11);
  o.put('\n');
}

void calc_row(Out& o, std::string_view lbl, double base, double raised) {
  blanks(o, 3);
  pad(o, lbl, 31);
  write_fw2(o, base, 11);
  o.put(' ');
  write_fw2(o, raised, 11);
  o.put('\n');
}

}  // namespace

void write_detail_banner(Run& run, int mtr) {
  Out& o = run.out;
  ListLine(o).t("HADU VORPEL Model v32 (10/06/22) With TCJA").end();
  ListLine(o).t("State law coded through 2021").end();
  ListLine(o).t("State laws for 2022+ extrapolated from 2021").end();
  // The default is set before the switch, so any mtr other than the five listed codes, zero
  // included, keeps it.
  std::string_view m = "Marginal rate not requested.";
  switch (mtr) {
    case 85: m = "Marginal tax rate wrt taxpayer earnings."; break;
    case 17: m = "Marginal tax rate wrt non-wage income."; break;
    case 86: m = "Marginal tax rate wrt spouse earning."; break;
    case 70: m = "Marginal rate wrt long-term gains."; break;
    case 56: m = "Marginal rate wrt Mortgage Interest Paid."; break;
    default: break;
  }
  ListLine(o).t(m).end();
}

void write_detail_echo(Run& run, std::span<const double, 38> x, const TaxUnit& data,
                       bool business_mode) {
  Out& o = run.out;
  // X(k) maps the 1-based item numbers of the listing onto the 0-based span, so X(1) is x[0]; k
  // must lie in 1..38.
  auto X = [&](int k) { return x[static_cast<std::size_t>(k - 1)]; };
  o.put('\n');
  padded_line(o, "Input Data:", 30);
  // The identifier: no decimals, digits and a point, in 13 characters.
  blanks(o, 2);
  pad(o, "    1. Record ID:", 29);
  char buf[32];
  // id_text gives digits and a point, or twenty asterisks past 20 characters; a text longer than
  // 13 is shown as 13 asterisks, a shorter one is right-aligned by blanks, e.g. 1234567 gives five
  // blanks then 1234567. in 13 characters.
  const std::string_view id = id_text(X(1), buf);
  blanks(o, 13 - static_cast<int>(std::min<std::size_t>(id.size(), 13)));
  o.write(id.size() <= 13 ? id : std::string_view("*************"));
  o.put('\n');
  echo_row(o, "    2. Tax Year:", {X(2)});
  echo_row(o, "    3. State Code:", {X(3)});
  blanks(o, 2);
  pad(o, "    4. Marital Status:", 29);
  write_fw2(o, X(4), 11);
  o.put(' ');
  // The status label follows the truncated code in data rather than the echoed X(4), padded to
  // eight so blank and named labels take the same width.
  pad(o, label(kMslab, trunc_int(data[U::mstat])), 8);
  o.put('\n');
  echo_row(o, "  5 6. Age (Txpyr/Spouse):", {X(5), X(6)});
  echo_row(o, "    7. Dependent Exemptions:", {X(7)});
  echo_row(o, " 8-10. Children <13/17/18:", {X(8), X(9), X(10)});
  echo_row(o, "11-12. Wages (Txpyr/Spouse):", {X(11), X(12)});
  // The note is added when either wage is negative; the wages echoed above are unchanged.
  if (X(11) < 0 || X(12) < 0) ListLine(o).t("       Negative wages become Schedule C loss:").end();
  if (business_mode) ListLine(o).t("Not including business income").end();
  echo_row(o, "   13. Dividend Income:", {X(13)});
  echo_row(o, "   14. Interest Received:", {X(14)});
  echo_row(o, "   15. Short Term Gains:", {X(15)});
  echo_row(o, "   16. Long Term Gains:", {X(16)});
  echo_row(o, "   17. Other Property:", {X(17)});
  echo_row(o, "   18. Other Non-Property:", {X(18)});
  echo_row(o, "   19. Taxable Pensions:", {X(19)});
  echo_row(o, "   20. Gross Social Security:", {X(20)});
  // The total comes from item 21 but the taxpayer and spouse parts from items 35 and 36, out of
  // the listing's order.
  echo_row(o, "   21. Tot/Txpy/Spouse UI   :", {X(21), X(35), X(36)});
  echo_row(o, "   22. Non-taxable Transfers:", {X(22)});
  echo_row(o, "   23. Rent Paid:", {X(23)});
  echo_row(o, "   24. Property Taxes Paid:", {X(24)});
  echo_row(o, "   25. Other Itemized Deds:", {X(25)});
  echo_row(o, "   26. Child Care Expenses:", {X(26)});
  echo_row(o, "   27. Mortgage Interest:", {X(27)});
  echo_row(o, "   28. S-Corp profits:", {X(28)});
  // Items 29 and 31 share a row, as do 30 and 32, so each row pairs taxpayer and spouse amounts.
  echo_row(o, "29 31. Txpy/Spous QBI w/o PO:", {X(29), X(31)});
  echo_row(o, "30 32. Txpy/Spouse SSTB w PO:", {X(30), X(32)});
  ListLine(o).t(" ").end();
}

void write_detail_calc(Run& run, int mtr, std::span<const double, 38> x, double fold,
                       double sold, double fica, double frate, double srate, double ficar,
                       const TaxUnit& data) {
  Out& o = run.out;
  const FedResult& d = run.d;
  const FedResult& c = run.comnew;
  const StateBlock& t = run.t;
  const StateBlock& s = run.calc;
  // law is the record's year truncated to a whole number; most year-dependent rows below compare
  // against it.
  const long long law = trunc_int(data[U::year]);

  padded_line(o, "Basic Output:", 28);
  blanks(o, 3);
  pad(o, "   1. Record ID:", 32);
  char buf[32];
  // Here the identifier is left-aligned and padded to 30 rather than put in the echo's
  // 13-character field, so only id_text's own 20-character limit turns it into asterisks.
  pad(o, id_text(x[0], buf), 30);
  o.put('\n');
  blanks(o, 3);
  pad(o, "   2. Year:", 31);
  write_int(o, trunc_int(x[1]), 11);
  o.put('\n');
  const long long state = trunc_int(data[U::state]);
  blanks(o, 3);
  pad(o, "   3. State (SOI code):", 31);
  write_int(o, state, 11);
  blanks(o, 8);
  // Codes above 55 are clamped to 55, a blank entry, and negative codes come back blank from
  // label; the longest name is shorter than 20, so the column is always 20 characters.
  pad(o, label(kStates, std::min<long long>(state, 55)), 20);
  o.put('\n');
  calc_row(o, "   4. Federal IIT Liability:", fold);
  calc_row(o, "   5. State IIT Liability:", sold);
  calc_row(o, "   6. SS Payroll Tax Liability:", fica);
  // This heading has its own text per mtr and knows code 11, which the banner lacks; code 56 falls
  // to the default here.
  std::string_view m = "No marginal rates requested";
  switch (mtr) {
    case 85: m = "Marginal Rates wrt  Earner"; break;
    case 86: m = "Marginal Rates wrt Secondary Earner"; break;
    case 11: m = "Marginal Rates wrt Weighted Average Earnings"; break;
    case 17: m = "Marginal Rates wrt Other Income"; break;
    case 70: m = "Marginal Rates wrt Long-term Gains."; break;
    default: break;
  }
  ListLine(o).t(m).end();
  calc_row(o, "   7. Federal Marginal Rate:", frate);
  calc_row(o, "   8. State Marginal Rate:", srate);
  // Row 9 follows mtr: 11 shows ficar as passed, 85 and 86 show the taxpayer or spouse payroll
  // rate from run.d scaled by 100, e.g. 0.0765 becomes 7.65; any other code writes a zero row.
  switch (mtr) {
    case 11: calc_row(o, "   9. Weighted Payroll Tax Rate", ficar); break;
    case 85: calc_row(o, "   9. Taxpayer SS Rate:", 100 * d[F::hope]); break;
    case 86: calc_row(o, "   9. Spouse SS Rate:", 100 * d[F::life]); break;
    default: calc_row(o, "   9. No SS Tax on Other Income", 0); break;
  }
  // Thirty-four blanks and a newline form a spacer line before the federal table.
  blanks(o, 34);
  o.put('\n');
  ListLine(o).t("Federal Tax Calculation:              Base        + $1").end();
  // both writes a slot of run.d as the base column and the same slot of run.comnew as the raised
  // column.
  auto both = [&](std::string_view lbl, F slot) { calc_row(o, lbl, d[slot], c[slot]); };
  both("  10. Federal AGI", F::agi);
  both("  11. UI in AGI 1979+", F::untax);
  both("  12. Social Security in AGI 84", F::ssagi);
  both("  13. Zero Bracket Amount", F::zbr);
  both("  14. Personal Exemptions", F::amex);
  both("  15. Exemption Phaseout 1991+", F::exphs);
  both("  16. Deduction Phaseout 1991+", F::dedphs);
  both("  17. Deductions allowed", F::deduc);
  both("      QBI deduction", F::dedbus);
  both("  18. Federal Taxable Income", F::taxinc);
  both("  19. Federal Regular Tax", F::regtax);
  if (data[U::year] == 2000) {
    blanks(o, 3);
    o.write("      (Excludes 2001 Rate Reduction Credit)\n");
  }
  if (data[U::year] == 2001) {
    blanks(o, 3);
    o.write("      (Includes 2001 Rate Reduction Credit)\n");
  }
  both("  20. Exemption Surtax 1988-96", F::tax3);
  both("  21. General Tax Credit 1975-8", F::gencr);
  // A record with no dep17 children gets the longer label; the values written are the same either
  // way.
  if (trunc_int(data[U::dep17]) == 0) {
    both("  22. Child Tax Credit*17/22 98", F::chcred);
  } else {
    both("  22. Child Tax Credit", F::chcred);
  }
  if (law == 2009 || law == 2010) both("      Make Work Pay Crdt 2009-1", F::wpaycr);
  both("  23  Refundable Part", F::chcr1);
  both("  24. Child Care Credit 1076+", F::chcr);
  both("  25. Earned Income Credit 1975", F::earncr);
  both("  26. Alternative Min Income:", F::alminy);
  both("  27. AMT", F::almtax);
  // This row appears only for that one law year, and only when the base and raised amounts sum
  // above zero.
  if (law == 2006 && d[F::telcr] + c[F::telcr] > 0) both("      Telephone Tax Refund", F::telcr);
  both("  28. Income Tax Before Credits", F::taxbc);
  both("  29. FICA", F::fica);

  // State rows appear only for a nonzero state code; each pairs run.t as base with run.calc as
  // raised, while the tax after credits comes from the federal result slots.
  if (data[U::state] != 0) {
    o.put('\n');
    padded_line(o, "State Tax Calculation:", 28);
    calc_row(o, "  30. Household Income", t.hy, s.hy);
    calc_row(o, "  31. Imputed Rent", t.rent, s.rent);
    calc_row(o, "  32. AGI", t.agi, s.agi);
    calc_row(o, "  33. Exemptions", t.exemp, s.exemp);
    calc_row(o, "  34. Standard Deduction", t.stded, s.stded);
    calc_row(o, "  35. Itemized Deductions", t.xitded, s.xitded);
    calc_row(o, "  36. Taxable Income", t.taxinc, s.taxinc);
    calc_row(o, "  37. Property Tax Credit", t.pcred, s.pcred);
    calc_row(o, "  38. Child Care Credit", t.chcr, s.chcr);
    calc_row(o, "  39. EIC", t.earncr, s.earncr);
    calc_row(o, "  40. Total Credits", t.credit, s.credit);
    calc_row(o, "  41. Bracket Rate", t.rt, s.rt);
    both("      State Tax after Credits", F::statax);
  }
  if (law >= 2018) ListLine(o).t("TCJA 2018+").end();
  ListLine(o).t(" ").end();
  both("  42. QBI Deduction", F::dedbus);
  // The Medicare rows are written from this law year on; the rebate rows below only for a single
  // law year.
  if (law >= 2013) {
    ListLine(o).t("Additional Medicare Taxes 2013+").end();
    both("  43. Net Investment Income Tax", F::dicare);
    both("  44. Medicare Tax on Earnings", F::addmtx);
  }
  if (law == 2020) {
    ListLine(o).t("CARES act 2020 only ").end();
    both("  45. CARES Recovery Rebates", F::cares);
  }
  o.put('\n');
  ListLine(o).t("Decomposition of Federal Marginal Rate").end();
  ListLine(o).t("   (taxpayer earned income)").end();
  o.put('\n');
  ListLine(o).t("Regular Income Tax").end();
  // one prints only the base column from run.d, so the decomposition shows the base case's rates.
  auto one = [&](std::string_view lbl, F slot) { calc_row(o, lbl, d[slot]); };
  one("  Bracket rate from X,Y or Z", F::rgrate);
  one("  Deduction Phaseout:", F::rded);
  one("  Exemption Phaseout:", F::rexem);
  one("  Social Security Phasein:", F::rssa);
  one("  Child Tax Credit:", F::rcht);
  one("  Child Care Credit:", F::rchild);
  one("  Refundable Part of CTC:", F::raddcr);
  one("  Earned Income Credit:", F::reic);
  one("  Surtax on 15% bracket:", F::rsave);
  one("  Exemption Surtax:", F::rxmp);
  one("  Unemployment Insurance:", F::runemp);
  one("  Max Tax on Earned Income:", F::xl40);
  one("  Elderly Credit:", F::elder);
  one("  Dependent Care Credit:", F::chcr);
  one("  Percentage Std Deduction:", F::xl38);
  one("  Medicare tax on Unearned Inco", F::rmcare);
  one("  Cares Recovery Rebates:", F::rcare);
  o.put('\n');
  ListLine(o).t("Alternative Minimum Income Tax  ").end();
  // The AMT rates are scaled to percent; the phaseout share is the bracket rate times coeff minus
  // one, e.g. rate 0.26 with coeff 1.25 gives 6.50.
  calc_row(o, "     AMT Bracket Rate", 100 * d[F::almrat]);
  calc_row(o, "     AMT Phaseout", 100 * d[F::almrat] * (d[F::coeff] - 1));
  o.put('\n');
  // A palm of zero selects the regular-tax heading; any other value, negative included, selects
  // the AMT heading.
  ListLine(o).t(d[F::palm] == 0 ? "Only Regular Tax Relevant" : "Only AMT Rate Relevant").end();
  calc_row(o, "     Total Marginal Rate:", d[F::rate]);
  // Both payroll rates come from run.d and are scaled by 100 into percent, as in row 9.
  calc_row(o, "     FICA w Medicare (t,s):", 100 * d[F::hope], 100 * d[F::life]);
}

}  // namespace vorpel
