#pragma once
#include "core/run.h"

namespace vorpel {

// Routines of the federal calculator that no calculation calls. They change
// no output of the program; they are kept so that the calculator offers its
// whole set of operations.

// Working values of the corporate-tax incidence estimate: the real shares of
// interest received and paid, the real interest balance, and the first two
// coefficients of the year. Nothing reads them.
struct CitWork {
  double recrat = 0, payrat = 0, balance = 0, x1 = 0, x2 = 0;
};

// Incidence of the estate and gift tax on the unit, law years 1985 to 1994:
// a share of property income above 30000 when a taxpayer is aged. Writes
// egtax (slot 201 of run.comnew); 0 in other years.
void estate(Run& run, const TaxUnit& data, int lawyr);

// Incidence of the corporate income tax on the unit, law years 1985 to 1994:
// shares of dividends and of net interest plus property tax. Writes citax
// (slot 202 of run.comnew); 0 in other years. Returns its working values.
CitWork cit(Run& run, const TaxUnit& data, int lawyr);

// A credit of crmax reduced by rpd per dollar of agi above thresh, not below 0.
double phaser(double agi, double thresh, double rpd, double crmax);

// value less the remainder of value divided by modder (the remainder has the
// sign of value): trunc(1234.5, 100) = 1200, trunc(-1234.5, 100) = -1200.
double trunc(double value, double modder);

// Forwards to the federal dispatcher nlaw.
void newtax(Run& run, TaxUnit& data, int lawyr);

// Hooks that do nothing.
void behave();
void setup();
void setage();
void lawus();

}  // namespace vorpel
