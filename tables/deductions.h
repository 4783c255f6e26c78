#pragma once
#include <array>
#include <limits>
#include <source_location>

#include "core/year_table.h"
#include "tables/lookup.h"

namespace vorpel {

// Federal standard deduction, personal exemption and child tax credit
// parameters by law year, in two blocks:
//   user: read by the federal calculation; runs to 2023; the personal
//         exemption is 0 from 2018;
//   fed:  read by the state routines that follow the federal amounts; ends
//         in 2022 and continues the personal exemption after 2017.
// The standard deduction is the same in both blocks for 1987 to 2022, so one
// column serves both.

// One row of the table. A dash of the law's table (no amount for that year)
// is na; the accessors never reach it, they check their own years first.
struct DeductionRow {
  double single, joint, hoh;   // standard deduction, filing status 1, 2, 3
  double exem_user, exem_fed;  // personal exemption per person
  double chmax;                // child tax credit per qualifying child (from 1998)
  double ealim;                // earned-income threshold of the refundable child credit (from 2001)
};

namespace deduction_detail {
inline constexpr double na = std::numeric_limits<double>::quiet_NaN();

// clang-format off
// Columns: year run, then standard deduction single / joint / head of household,
// exemption (user), exemption (fed), chmax, ealim.
inline constexpr YearTable<1987, 2023, DeductionRow> rows("zbrack/exem/chmax/ealim", {
    {1987, 1987, {2540, 3760, 2540, 1900, 1900, na, na}},
    {1988, 1988, {3000, 5000, 4400, 1950, 1950, na, na}},
    {1989, 1989, {3100, 5200, 4550, 2000, 2000, na, na}},
    {1990, 1990, {3250, 5450, 4750, 2050, 2050, na, na}},
    {1991, 1991, {3400, 5700, 5000, 2150, 2150, na, na}},
    {1992, 1992, {3600, 6000, 5250, 2300, 2300, na, na}},
    {1993, 1993, {3700, 6200, 5450, 2350, 2350, na, na}},
    {1994, 1994, {3800, 6350, 5600, 2450, 2450, na, na}},
    {1995, 1995, {3900, 6550, 5750, 2500, 2500, na, na}},
    {1996, 1996, {4000, 6700, 5900, 2550, 2550, na, na}},
    {1997, 1997, {4150, 6900, 6050, 2650, 2650, na, na}},
    {1998, 1998, {4250, 7100, 6250, 2700, 2700, 400, na}},
    {1999, 1999, {4300, 7200, 6350, 2750, 2750, 500, na}},
    {2000, 2000, {4400, 7350, 6450, 2800, 2800, 500, na}},
    {2001, 2001, {4550, 7600, 6650, 2900, 2900, 600, 10000}},
    {2002, 2002, {4700, 7850, 6900, 3000, 3000, 600, 10350}},
    {2003, 2003, {4750, 9500, 7000, 3050, 3050, 1000, 10500}},
    {2004, 2004, {4850, 9700, 7150, 3100, 3100, 1000, 10750}},
    {2005, 2005, {5000, 10000, 7300, 3200, 3200, 1000, 11000}},
    {2006, 2006, {5150, 10300, 7550, 3300, 3300, 1000, 11300}},
    {2007, 2007, {5350, 10700, 7850, 3400, 3400, 1000, 11750}},
    {2008, 2008, {5450, 10900, 8000, 3500, 3500, 1000, 8500}},
    {2009, 2009, {5700, 11400, 8350, 3650, 3650, 1000, 3000}},
    {2010, 2010, {5700, 11400, 8400, 3650, 3650, 1000, 3000}},
    {2011, 2011, {5800, 11600, 8500, 3700, 3700, 1000, 3000}},
    {2012, 2012, {5950, 11900, 8700, 3800, 3800, 1000, 3000}},
    {2013, 2013, {6100, 12200, 8950, 3900, 3900, 1000, 3000}},
    {2014, 2014, {6200, 12400, 9100, 3950, 3950, 1000, 3000}},
    {2015, 2015, {6300, 12600, 9250, 4000, 4000, 1000, 3000}},
    {2016, 2016, {6300, 12600, 9300, 4050, 4050, 1000, 3000}},
    {2017, 2017, {6350, 12700, 9350, 4050, 4050, 1000, 3000}},
    {2018, 2018, {12000, 24000, 18000, 0, 4150, 2000, 2500}},
    {2019, 2019, {12200, 24400, 18350, 0, 4250, 2000, 2500}},
    {2020, 2020, {12400, 24800, 18650, 0, 4300, 2000, 2500}},
    {2021, 2021, {12550, 25100, 18800, 0, 4350, 2000, 2500}},
    {2022, 2022, {12950, 25900, 19400, 0, 4400, 2000, 2500}},
    {2023, 2023, {13850, 27700, 20800, 0, na, 2000, 2500}},
});
// clang-format on
}  // namespace deduction_detail

namespace user {

// Standard deduction by status 1 single, 2 joint, 3 head of household.
constexpr double zbrack(int status, int year,
                        std::source_location w = std::source_location::current()) {
  check_index("user::zbrack", "status", status, 1, 3, w);
  check_year("user::zbrack", year, 1987, 2023, w);
  const DeductionRow& r = deduction_detail::rows(year, w);
  return status == 1 ? r.single : status == 2 ? r.joint : r.hoh;
}

// Personal exemption per person; 0 from 2018.
constexpr double exem(int year, std::source_location w = std::source_location::current()) {
  check_year("user::exem", year, 1987, 2023, w);
  return deduction_detail::rows(year, w).exem_user;
}

// Child tax credit per qualifying child.
constexpr double chmax(int year, std::source_location w = std::source_location::current()) {
  check_year("user::chmax", year, 1998, 2023, w);
  return deduction_detail::rows(year, w).chmax;
}

// Earned-income threshold of the refundable child tax credit.
constexpr double ealim(int year, std::source_location w = std::source_location::current()) {
  check_year("user::ealim", year, 2001, 2023, w);
  return deduction_detail::rows(year, w).ealim;
}

// Child tax credit phase-out threshold by filing-status code 1 to 7 (the law
// of the years up to 2017).
inline constexpr std::array<double, 7> cphas_by_code{75000, 110000, 55000, 75000,
                                                     110000, 55000, 75000};

// A code outside 1 to 7 is read as single, as every other filing-status rule
// treats an unknown code.
constexpr double cphas(int code) {
  return code >= 1 && code <= 7 ? cphas_by_code[code - 1] : cphas_by_code[0];
}

}  // namespace user

namespace fed {

// Standard deduction by status 1 to 3, 1987 to 2022: the amounts of user.
constexpr double zbrack(int status, int year,
                        std::source_location w = std::source_location::current()) {
  check_index("fed::zbrack", "status", status, 1, 3, w);
  check_year("fed::zbrack", year, 1987, 2022, w);
  return user::zbrack(status, year, w);
}

// Personal exemption per person, continued after 2017.
constexpr double exem(int year, std::source_location w = std::source_location::current()) {
  check_year("fed::exem", year, 1987, 2022, w);
  return deduction_detail::rows(year, w).exem_fed;
}

}  // namespace fed

}  // namespace vorpel
