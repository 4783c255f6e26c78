#pragma once
// Year tables of the 1987-2023 federal income tax. Only the dependent filer's
// floor and allowance and the additions for age and blindness are read
// outside it, by the states that follow them.

#include <algorithm>
#include <limits>
#include <source_location>

#include "core/arith.h"
#include "core/year_table.h"
#include "federal/nlaw.h"
#include "tables/lookup.h"

namespace vorpel::l87tab {

// Four amounts by filing status (single / joint / head of household /
// separate), held in single precision as filing takes them.
struct ByStatus {
  float single, joint, head, separ;
};

inline double pick(int mstat, const ByStatus& r) {
  return filing(mstat, r.single, r.joint, r.head, r.separ);
}

// Additional standard deduction per aged or blind person by schedule (single,
// joint and separate, head of household); the standard deduction of a
// dependent filer: its minimum, and the allowance added to his earned income
// (from 1998).
struct AgedRow {
  double single, joint, head;  // bbrack
  double dstded;               // minimum standard deduction of a dependent filer
  double depall;               // allowance added to a dependent filer's earned income
};

// clang-format off
inline constexpr YearTable<1987, 2023, AgedRow> aged("bbrack/dstded/depall", {
    //            bbrack single, joint and separate, head; dstded; depall
    {1987, 1989, {750, 600, 750, 500, 0}},
    {1990, 1990, {800, 650, 800, 500, 0}},
    {1991, 1991, {850, 650, 850, 550, 0}},
    {1992, 1993, {900, 700, 900, 600, 0}},
    {1994, 1994, {950, 750, 950, 600, 0}},
    {1995, 1995, {950, 750, 950, 650, 0}},
    {1996, 1996, {1000, 800, 1000, 650, 0}},
    {1997, 1997, {1000, 800, 1000, 650, 0}},
    {1998, 1999, {1050, 850, 1050, 700, 250}},
    {2000, 2000, {1100, 850, 1100, 700, 250}},
    {2001, 2001, {1100, 900, 1100, 750, 250}},
    {2002, 2002, {1150, 900, 1150, 750, 250}},
    {2003, 2003, {1150, 950, 1150, 750, 250}},
    {2004, 2004, {1200, 950, 1200, 800, 250}},
    {2005, 2005, {1250, 1000, 1250, 800, 250}},
    {2006, 2006, {1250, 1000, 1250, 850, 300}},
    {2007, 2007, {1300, 1050, 1300, 850, 300}},
    {2008, 2008, {1350, 1050, 1350, 900, 300}},
    {2009, 2009, {1400, 1100, 1400, 950, 300}},
    {2010, 2010, {1400, 1100, 1400, 950, 300}},
    {2011, 2012, {1450, 1150, 1450, 950, 300}},
    {2013, 2013, {1500, 1200, 1500, 1000, 350}},
    {2014, 2014, {1550, 1200, 1550, 1000, 350}},
    {2015, 2017, {1550, 1250, 1550, 1050, 350}},
    {2018, 2018, {1600, 1300, 1600, 1050, 350}},
    {2019, 2020, {1650, 1300, 1650, 1100, 350}},
    {2021, 2021, {1700, 1350, 1700, 1100, 350}},
    {2022, 2022, {1750, 1400, 1750, 1150, 400}},
    {2023, 2023, {1850, 1500, 1850, 1250, 400}},
});
// clang-format on

constexpr double bbrack(int nfile, int year,
                        std::source_location w = std::source_location::current()) {
  check_index("bbrack", "schedule", nfile, 1, 3, w);
  const AgedRow& r = aged(year, w);
  return nfile == 1 ? r.single : nfile == 2 ? r.joint : r.head;
}
constexpr double dstded(int year, std::source_location w = std::source_location::current()) {
  return aged(year, w).dstded;
}
constexpr double depall(int year, std::source_location w = std::source_location::current()) {
  return aged(year, w).depall;
}
// The limit of a dependent filer's basic standard deduction (section
// 63(c)(5)): the larger of the year's minimum and his earned income plus the
// year's allowance.
constexpr double dependent_limit(int year, double earned,
                                 std::source_location w = std::source_location::current()) {
  const AgedRow& r = aged(year, w);
  return std::max(r.dstded, earned + r.depall);
}

// Threshold of the overall limitation of itemized deductions (the joint
// amount; a separate filer's is half).
inline constexpr YearTable<1991, 2012> phas("phas", {
    {1991, 1991, 100000}, {1992, 1992, 105250}, {1993, 1993, 108450}, {1994, 1994, 111800},
    {1995, 1995, 114700}, {1996, 1996, 117950}, {1997, 1997, 121200}, {1998, 1998, 124500},
    {1999, 1999, 126600}, {2000, 2000, 128950}, {2001, 2001, 132950}, {2002, 2002, 137300},
    {2003, 2003, 139500}, {2004, 2004, 142700}, {2005, 2005, 145950}, {2006, 2006, 150500},
    {2007, 2007, 156400}, {2008, 2008, 159950}, {2009, 2010, 166800}, {2011, 2012, 169550},
});

// Threshold of the overall limitation, 2013 to 2017, by filing status.
inline constexpr YearTable<2013, 2017, ByStatus> phase_itm("overall limitation threshold", {
    {2013, 2013, {250000, 300000, 275000, 150000}},
    {2014, 2014, {254200, 305050, 279650, 152525}},
    {2015, 2015, {258250, 309900, 284050, 154950}},
    {2016, 2016, {259400, 311300, 285350, 155650}},
    {2017, 2017, {261500, 313800, 287650, 156900}},
});

// Share of personal interest still deductible while its deduction was phased out.
inline constexpr YearTable<1987, 1991> pinta("pinta", {
    {1987, 1987, S(0.65f)}, {1988, 1988, S(0.4f)}, {1989, 1989, S(0.2f)},
    {1990, 1990, S(0.1f)},  {1991, 1991, 0},
});

// Phase-in range of the limitation on specified-service business income:
// start and end for unmarried filers, for married couples filing jointly and
// for married persons filing separately.
struct QbiRange {
  double phin_unmarried, phout_unmarried;
  double phin_married, phout_married;
  double phin_separate, phout_separate;
};
inline constexpr YearTable<2018, 2023, QbiRange> qbi_range("phin/phout", {
    //           unmarried         married           separate
    {2018, 2018, {157500, 207500,  315000, 415000,  157500, 207500}},
    {2019, 2019, {160700, 210700,  321400, 421400,  160725, 210725}},
    {2020, 2020, {163300, 213300,  326600, 426600,  163300, 213300}},
    {2021, 2021, {164900, 214900,  329800, 429800,  164925, 214925}},
    {2022, 2022, {170050, 220050,  340100, 440100,  170050, 220050}},
    {2023, 2023, {182100, 232100,  364200, 464200,  182100, 232100}},
});

// filer: 1 unmarried, 2 married filing jointly, 3 married filing separately.
constexpr double phin(int year, int filer,
                      std::source_location w = std::source_location::current()) {
  check_index("phin", "filer index", filer, 1, 3, w);
  const QbiRange& r = qbi_range(year, w);
  return filer == 1 ? r.phin_unmarried : filer == 2 ? r.phin_married : r.phin_separate;
}
constexpr double phout(int year, int filer,
                       std::source_location w = std::source_location::current()) {
  check_index("phout", "filer index", filer, 1, 3, w);
  const QbiRange& r = qbi_range(year, w);
  return filer == 1 ? r.phout_unmarried : filer == 2 ? r.phout_married : r.phout_separate;
}

// Unemployment compensation excluded per recipient (each spouse of a joint
// return has his own).
inline constexpr YearTable<1987, 2023> uithrs("uithrs", {
    {1987, 2008, 0}, {2009, 2009, 2400}, {2010, 2019, 0}, {2020, 2020, 10200}, {2021, 2023, 0},
});

// IRA limit per person; from 2016 the 2015 amount carried by the price index.
inline constexpr YearTable<1987, 2015> iramax("iramax", {
    {1987, 2001, 2000}, {2002, 2004, 3000}, {2005, 2007, 4000}, {2008, 2012, 5000},
    {2013, 2015, 5500},
});

// Start of the IRA phase-out. The row of 1987 to 1996 is multiplied by the
// index factor of the law year; 2017 on is the 2016 row carried by the price
// index.
inline constexpr YearTable<1987, 2016, ByStatus> phaira("phaira", {
    {1987, 1996, {25000, 40000, 25000, 20000}},  // times xndx
    {1997, 1997, {35000, 50000, 35000, 35000}},
    {1998, 1998, {40000, 60000, 40000, 40000}},
    {1999, 1999, {41000, 61000, 41000, 41000}},
    {2000, 2000, {42000, 62000, 42000, 42000}},
    {2001, 2001, {43000, 63000, 43000, 43000}},
    {2002, 2002, {44000, 64000, 44000, 44000}},
    {2003, 2003, {50000, 70000, 50000, 50000}},
    {2004, 2004, {55000, 75000, 55000, 55000}},
    {2005, 2005, {60000, 80000, 60000, 60000}},
    {2006, 2006, {60000, 85000, 60000, 85000}},
    {2007, 2007, {62000, 103000, 62000, 62000}},
    {2008, 2008, {63000, 105000, 63000, 63000}},
    {2009, 2009, {65000, 105000, 65000, 65000}},
    {2010, 2010, {66000, 109000, 66000, 66000}},
    {2011, 2011, {66000, 110000, 66000, 66000}},
    {2012, 2012, {68000, 112000, 68000, 68000}},
    {2013, 2013, {69000, 115000, 69000, 69000}},
    {2014, 2014, {70000, 116000, 70000, 70000}},
    {2015, 2016, {71000, 118000, 71000, 71000}},
});

// Start of the exemption phase-out, 1997 to 2017 (1991 to 1996 it is a fixed
// amount carried by the price index).
inline constexpr YearTable<1997, 2017, ByStatus> exmphl("exmphl", {
    {1997, 1997, {121200, 181800, 151500, 90900}},
    {1998, 1998, {124500, 186800, 155650, 93400}},
    {1999, 1999, {126600, 189950, 158300, 94975}},
    {2000, 2000, {128950, 193400, 161150, 96700}},
    {2001, 2001, {132950, 199450, 166200, 99725}},
    {2002, 2002, {137300, 206000, 171650, 103000}},
    {2003, 2003, {139500, 209250, 174400, 104625}},
    {2004, 2004, {142700, 214050, 178350, 107025}},
    {2005, 2005, {145950, 218950, 182450, 109475}},
    {2006, 2006, {150500, 225750, 188150, 112875}},
    {2007, 2007, {156400, 234600, 195500, 117300}},
    {2008, 2008, {159950, 239950, 199950, 119975}},
    {2009, 2010, {166800, 250200, 208500, 125000}},
    {2011, 2012, {169550, 254350, 211950, 127300}},
    {2013, 2013, {250000, 300000, 275000, 150000}},
    {2014, 2014, {254200, 305050, 279650, 152525}},
    {2015, 2015, {258250, 309900, 284050, 154950}},
    {2016, 2016, {259400, 311300, 285350, 155650}},
    {2017, 2017, {261500, 313800, 287650, 156900}},
});

// No amount in the table: the routine that reads the column takes the amount
// from elsewhere before it reaches that row.
inline constexpr double na = std::numeric_limits<double>::quiet_NaN();

// Amounts of the alternative minimum tax that the year parameters take:
// exemption of a child under the age limit before its earned income, cap of
// the separate filer's add-back, AMT income where that add-back starts, and
// the age below which the child's limit applies (the child's limit applies
// from 1990).
struct AmtRow {
  double exclds, almsep, amtsep;
  int amtage;
};

// clang-format off
inline constexpr YearTable<1988, 2023, AmtRow> amt("exclds/almsep/amtsep/amtage", {
    //            exclds, almsep, amtsep, amtage
    {1988, 1992, {1000, 20000, 155000, 14}},
    {1993, 1995, {1000, 22500, 165000, 14}},
    {1996, 1997, {1300, 22500, 165000, 14}},
    {1998, 1998, {5000, 22500, 165000, 14}},
    {1999, 1999, {5100, 22500, 165000, 14}},
    {2000, 2000, {5200, 22500, 165000, 14}},
    {2001, 2001, {5350, 24500, 173000, 14}},
    {2002, 2002, {5500, 24500, 173000, 14}},
    {2003, 2003, {5600, 29000, 191000, 14}},
    {2004, 2004, {5750, 29000, 191000, 14}},
    {2005, 2005, {5850, 29000, 191000, 14}},
    {2006, 2006, {6050, 31275, 200100, 18}},
    {2007, 2007, {6250, 33125, 207500, 18}},
    {2008, 2008, {6400, 34975, 214900, 24}},
    {2009, 2009, {6700, 35475, 216900, 24}},
    {2010, 2010, {6700, 36225, 219900, 24}},
    {2011, 2011, {6800, 37225, 223900, 24}},
    {2012, 2012, {6950, 39375, 232500, 24}},
    {2013, 2013, {7150, 40400, 238550, 24}},
    {2014, 2014, {7250, 41050, 242450, 24}},
    {2015, 2015, {7400, 41700, 246250, 24}},
    {2016, 2016, {7400, 41900, 247450, 24}},
    {2017, 2017, {7500, 42250, 249450, 24}},
    {2018, 2018, {7600, 54700, 718800, 0}},
    {2019, 2019, {7750, 55850, 733700, 0}},
    {2020, 2020, {7900, 56700, 745200, 0}},
    {2021, 2021, {8000, 57300, 752800, 0}},
    {2022, 2022, {8350, 59050, 776100, 0}},
    {2023, 2023, {8800, 63250, 831150, 0}},
});
// clang-format on

}  // namespace vorpel::l87tab
