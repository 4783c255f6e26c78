#include "federal/schedules_1960_1986.h"

#include "tables/schedules_1960_1986.h"

namespace vorpel {

namespace {

// The row of the bracket that holds faster: the first row after the zero row
// itab whose top is not below it. Written as "not (top >= faster)" so that an
// amount that is not a number never stops and runs out of the table.
template <int N>
int bracket(const RateTable<N>& tab, int itab, double faster) {
  do {
    ++itab;
  } while (!(tab.toptab(itab) >= faster));
  return itab;
}

// tax62, tax64, tax70: no income splitting.
template <int N>
void plain(const RateTable<N>& tab, double& tax, double& rate, int nfile, double taxinc) {
  const double faster = taxinc;
  const int itab = bracket(tab, tab.ibeg(nfile), faster);
  rate = tab.tmrtab(itab);
  tax = rate * (faster - tab.toptab(itab - 1)) + tab.acctab(itab);
  if (tax <= 0) rate = 0;
}

// tax74, rtax77, rtax79.
template <int N>
void split(const RateTable<N>& tab, double& tax, double& rate, int nfile, int sepret,
           double taxinc) {
  const double faster = sepret * taxinc;
  const int itab = bracket(tab, tab.ibeg(nfile), faster);
  rate = tab.tmrtab(itab);
  tax = (rate * (faster - tab.toptab(itab - 1)) + tab.acctab(itab)) / sepret;
  if (tax <= 0) rate = 0;
}

// tax79, tax82, tax83.
template <int N>
void split_zb(const RateTable<N>& tab, double taxinc, int sepret, int nfile, double& rate,
              double& tax) {
  const double faster = sepret * taxinc;
  const int itab = bracket(tab, tab.ibeg(nfile), faster);
  rate = tab.tmrtab(itab);
  tax = ((faster - tab.toptab(itab - 1)) * rate + tab.acctab(itab)) / sepret;
  if (tax <= 0) rate = 0;
}

}  // namespace

void tax62(double& tax, double& rate, int nfile, double taxinc) {
  plain(pre87::tab62, tax, rate, nfile, taxinc);
}

void tax64(double& tax, double& rate, int nfile, double taxinc) {
  plain(pre87::tab64, tax, rate, nfile, taxinc);
}

void tax70(double& tax, double& rate, int nfile, double taxinc) {
  plain(pre87::tab70, tax, rate, nfile, taxinc);
}

void tax74(double& tax, double& rate, int nfile, int sepret, double taxinc) {
  split(pre87::tab74, tax, rate, nfile, sepret, taxinc);
}

void rtax77(double& tax, double& rate, int nfile, int sepret, double taxinc) {
  split(pre87::l6077, tax, rate, nfile, sepret, taxinc);
}

void rtax79(double& tax, double& rate, int nfile, int sepret, double taxinc) {
  split(pre87::l6079, tax, rate, nfile, sepret, taxinc);
}

// The table has no zero rows; the tax of the brackets below is summed during
// the walk (with the widened single-precision rates, so it can differ from
// the exact accumulated tax in the last places).
void tax77(double taxinc, int sepret, int nfile, double& rate, double& tax) {
  const auto& tab = pre87::tab77;
  double ttax = 0;
  double btab = 0;
  const double faster = sepret * taxinc;
  int itab = tab.ibeg(nfile) - 1;
  for (;;) {
    ++itab;
    const double atab = tab.toptab(itab);
    if (atab >= faster) break;
    ttax = ttax + (atab - btab) * tab.tmrtab(itab);
    btab = atab;
  }
  rate = tab.tmrtab(itab);
  tax = ((faster - btab) * rate + ttax) / sepret;
  if (tax <= 0) rate = 0;
}

void tax79(double taxinc, int sepret, int nfile, double& rate, double& tax) {
  split_zb(pre87::tab79, taxinc, sepret, nfile, rate, tax);
}

void tax82(double taxinc, int sepret, int nfile, double& rate, double& tax) {
  split_zb(pre87::tab82, taxinc, sepret, nfile, rate, tax);
}

void tax83(double taxinc, int sepret, int nfile, double& rate, double& tax) {
  split_zb(pre87::tab83, taxinc, sepret, nfile, rate, tax);
}

void tax84(const Run& run, double taxinc, int sepret, int nfile, double& rate, double& tax) {
  const auto& tab = pre87::tab84;
  const double xndx = run.psubr.xndx;
  const double faster = sepret * taxinc;
  int itab = tab.ibeg(nfile);
  do {
    ++itab;
  } while (!(xndx * tab.toptab(itab) >= faster));
  rate = tab.tmrtab(itab);
  tax = ((faster - xndx * tab.toptab(itab - 1)) * rate + tab.acctab(itab) * xndx) / sepret;
  if (tax <= 0) rate = 0;
}

}  // namespace vorpel
