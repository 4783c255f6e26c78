#include "state/framework.h"

#include <algorithm>
#include <cmath>

#include "core/list_line.h"
#include "core/numfmt.h"
#include "federal/nlaw.h"

namespace vorpel {

namespace {

// A falling top, or a rate that looks like a fraction: a diagnostic line on
// standard error naming the row, the year, the state and the record.
void look2_warning(Run& run, const Row& row, const Row& prev, const TaxUnit& data) {
  Out& e = run.err;
  e.write("in look2");
  write_fw(e, row.bound, 8, 2);
  write_fw(e, prev.bound, 8, 2);
  write_fw(e, row.value, 8, 2);
  write_fw(e, data[U::year], 6, 0);
  write_fw(e, data[U::state], 4, 0);
  write_fw(e, data[U::vorpelid], 12, 0);
  e.put('\n');
}

// The row the amount y falls in: the first whose threshold exceeds y, or the
// last. Thresholds that do not rise are reported through warn(j) for the rows
// passed on the way (never for the last pair).
template <class Warn>
std::size_t find_class(Table table, double y, Warn warn) {
  const std::size_t n = table.size();
  std::size_t num = 0;
  for (std::size_t j = 0; j < n; ++j) {
    num = j;
    if (j + 2 < n && table[j].bound >= table[j + 1].bound) warn(j);
    if (table[j].bound > y) break;
  }
  return num;
}

// The integer part of data2 is 2 or 5: the couple is taxed on half its income.
bool splits(double data2) { return (data2 >= 2 && data2 < 3) || (data2 >= 5 && data2 < 6); }

}  // namespace

double look2(Run& run, Table table, double y, double aif, double data2, double& rt,
             const TaxUnit& data) {
  const double ajnt = splits(data2) ? 2 : 1;
  // y / aif / ajnt: a division by 1 gives y itself, and one by 2 the same as
  // a product by 0.5 (both are the exact half, rounded once).
  double y1 = aif == 1 ? y : y / aif;
  if (ajnt == 2) y1 = y1 * 0.5;
  if (!(y1 >= 0)) y1 = 0;  // negative, or not a number
  const bracket_detail::Reach r =
      table.sums() != nullptr
          ? bracket_detail::reach(table, y1)
          : bracket_detail::walk(table, y1, [&](std::size_t i) {
              look2_warning(run, table[i], table[i - 1], data);
            });
  rt = r.rate;
  return aif * ajnt * (r.tax + r.left * r.rate);
}

double look(Run& run, Table table, double y, double aif, double data2, double& rt,
            const TaxUnit& data) {
  double tax = look2(run, table, y, aif, std::fabs(data2), rt, data);
  // The integer part of data2 is -2: the spouses taxed separately too.
  if (data2 <= -2 && data2 > -3) {
    const double yh = std::max(data[U::pwages], data[U::swages]) + (y - data[U::wages]) / 2;
    const double yw = y - yh;
    double rtw = 0;
    double rth = 0;
    const double taxw = look2(run, table, yw, aif, 1, rtw, data);
    const double taxh = look2(run, table, yh, aif, 1, rth, data);
    tax = lower_of_joint_and_shares(tax, {yh, taxh, rth}, {yw, taxw, rtw}, rt);
  }
  return tax;
}

double larger_share_rate(const ShareTax& h, const ShareTax& w) {
  return w.income > h.income ? w.rate : h.rate;
}

double lower_of_joint_and_shares(double joint, const ShareTax& h, const ShareTax& w, double& rt) {
  const double shares = h.tax + w.tax;
  if (!(shares < joint)) return joint;
  rt = larger_share_rate(h, w);
  return shares;
}

double tablk(Run& run, Table table, double y, const TaxUnit& data) {
  const std::size_t num = find_class(table, y, [&](std::size_t j) {
    Out& o = run.out;
    o.write(" error in tablk");
    o.write(g12_5(table[j].bound).view());
    o.write(g12_5(table[j + 1].bound).view());
    o.write(g12_5(data[U::state]).view());
    o.put('\n');
  });
  return table[num].value;
}

double class_up_to(Table table, double y) {
  for (const Row& r : table) {
    if (y <= r.bound) return r.value;
  }
  return table.back().value;
}

double tablki(Run& run, Table table, double y, const TaxUnit& data) {
  const std::size_t num = find_class(table, y, [&](std::size_t j) {
    Out& o = run.out;
    o.write(" error in tablki   in tablki");
    o.write(g12_5(table[j].bound).view());
    o.write(g12_5(table[j + 1].bound).view());
    o.write("\n error in tablki");
    o.write(g12_5(data[U::state]).view());
    o.put('\n');
  });
  if (run.psubr.extnd[ext::tabstep] > 0) return table[num].value;
  if (num == 0 || num + 1 == table.size()) return table[num].value;
  const Row& lo = table[num - 1];
  const Row& hi = table[num];
  const double w = (y - lo.bound) / (hi.bound - lo.bound);
  return lo.value * (1 - w) + hi.value * w;
}

void federal_recalc(Run& run, TaxUnit& data, int lawyr, FedResult& scratch) {
  KeepFederal keep(run);
  nlaw(run, data, lawyr);
  scratch = run.comnew;
}

}  // namespace vorpel
