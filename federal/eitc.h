#pragma once
#include <array>
#include <source_location>

#include "core/run.h"
#include "core/year_table.h"
#include "tables/lookup.h"

namespace vorpel {

// Federal earned income credit, law years 1987 to 2023.
//
// data    the tax unit (the run's record or a state routine's copy)
// lawyr   law year, 1987 to 2023
// agi     adjusted gross income
// earny   earned income; in the business-income mode it is replaced by the
//         earned-income slot of data for a unit with a filer group
// earncr  out: the credit, 0 or more
// rtbs    out: the phase-in rate of the unit's number of children; written
//         only for a unit with a filer group (unmarried with one taxpayer, or
//         joint)
//
// Reads divall, capgn, schede, taxinc and dagidw of run.comnew and writes its
// marginal-rate slots there: bppeic on every call; peic, reic and eicme for a
// unit with a filer group. Nothing is kept between calls.
void eitcr(Run& run, const TaxUnit& data, int lawyr, double agi, double& earny, double& earncr,
           double& rtbs);

// Qualifying children of the earned income credit, counted up to the most the
// law year counts (two, three from 2009): the children under 18; before 1994
// the dependents less the adult ones and those who are not the unit's
// children. The credits of 1975 to 1986, which ask for one, and the state
// credits that go by qualifying children count them so.
int eic_children(const TaxUnit& data, int lawyr);

// Disqualified (investment) income of the earned income credit: interest,
// dividends, the positive capital gain and the positive parts of rent,
// royalties, partnership, Schedule E, trust, other Schedule E, other property
// income and other gains. The state credits that follow the federal test use
// it too.
double disqualified_income(const TaxUnit& data, const FedResult& comnew);

// Whether the ages of the unit keep it from a credit without children that
// needs the taxpayer, or on a joint return one of the spouses, aged lowest to
// highest. An age of 0 or less is not given: the credit is denied when the
// older age is too young, or when it is too old and the younger, given, is out
// of the range too.
bool childless_ages_out_of_range(const TaxUnit& data, double lowest, double highest);

namespace eic {

// Income at which the credit is fully phased out, for the break point of the
// marginal-rate decomposition; 0 to 3 children, not joint and joint.
struct AmaxRow {
  std::array<double, 4> single;
  std::array<double, 4> joint;
};

namespace detail {
// clang-format off
inline constexpr YearTable<1987, 2023, AmaxRow> amax_rows("amax", {
    {1987, 1987, {{0, 15432, 15432, 15432}, {0, 15432, 15432, 15432}}},
    {1988, 1988, {{0, 18576, 18576, 18576}, {0, 18576, 18576, 18576}}},
    {1989, 1989, {{0, 19340, 19340, 19340}, {0, 19340, 19340, 19340}}},
    {1990, 1990, {{0, 20264, 20264, 20264}, {0, 20264, 20264, 20264}}},
    {1991, 1991, {{0, 21250, 21250, 21250}, {0, 21250, 21250, 21250}}},
    {1992, 1992, {{0, 22370, 22370, 22370}, {0, 22370, 22370, 22370}}},
    {1993, 1993, {{0, 23050, 23050, 23050}, {0, 23050, 23050, 23050}}},
    {1994, 1994, {{9000, 23755, 25296, 25296}, {9000, 23755, 25296, 25296}}},
    {1995, 1995, {{9234, 24396, 26673, 26673}, {9234, 24396, 26673, 26673}}},
    {1996, 1996, {{9677, 25078, 28495, 28495}, {9677, 25078, 28495, 28495}}},
    {1997, 1997, {{9770, 25750, 29290, 29290}, {9770, 25760, 29290, 29290}}},
    {1998, 1998, {{10030, 26473, 30095, 30095}, {10030, 26473, 30095, 30095}}},
    {1999, 1999, {{10195, 26928, 30590, 30590}, {10195, 26910, 30590, 30590}}},
    {2000, 2000, {{10300, 27413, 31152, 31152}, {10300, 27450, 31152, 31152}}},
    {2001, 2001, {{10710, 28281, 32121, 32121}, {10710, 28281, 32121, 32121}}},
    {2002, 2002, {{11060, 29201, 33178, 33178}, {12060, 30201, 34178, 34178}}},
    {2003, 2003, {{11233, 29666, 33692, 33692}, {12233, 30666, 34692, 34692}}},
    {2004, 2004, {{11490, 30338, 34458, 34458}, {12490, 31338, 35458, 35458}}},
    {2005, 2005, {{11750, 31030, 35263, 35263}, {13750, 33030, 37263, 37263}}},
    {2006, 2006, {{12120, 32001, 36348, 36348}, {14120, 34001, 38348, 38348}}},
    {2007, 2007, {{12590, 33241, 37783, 37783}, {14590, 35241, 39783, 39783}}},
    {2008, 2008, {{12880, 33995, 38646, 38646}, {15880, 36995, 41646, 41646}}},
    {2009, 2009, {{13440, 35463, 40295, 43279}, {18440, 40463, 45295, 48279}}},
    {2010, 2010, {{13460, 35535, 40363, 43352}, {18470, 40545, 45373, 48352}}},
    {2011, 2011, {{13740, 36132, 41044, 43998}, {18470, 41132, 46044, 48998}}},
    {2012, 2012, {{13980, 36920, 41952, 45060}, {19190, 42130, 47162, 50270}}},
    {2013, 2013, {{14340, 37870, 43038, 46227}, {19680, 43210, 48378, 51567}}},
    {2014, 2014, {{14590, 38511, 43756, 46997}, {20020, 43941, 49186, 52427}}},
    {2015, 2015, {{14820, 39131, 44454, 47747}, {20330, 44651, 49974, 53267}}},
    {2016, 2016, {{14880, 39296, 44648, 47955}, {20430, 44846, 50198, 53505}}},
    {2017, 2017, {{15010, 39617, 45007, 48340}, {20600, 45207, 50597, 53930}}},
    {2018, 2018, {{15270, 40320, 45802, 49194}, {20950, 46010, 51492, 54884}}},
    {2019, 2019, {{15570, 41094, 46703, 50162}, {21370, 46884, 52493, 55952}}},
    {2020, 2020, {{15820, 41756, 47440, 50954}, {21710, 47646, 53330, 56844}}},
    {2021, 2021, {{21430, 42158, 47915, 51464}, {27380, 48108, 53865, 57414}}},
    {2022, 2022, {{16480, 43492, 49399, 53059}, {22610, 49622, 55529, 59187}}},
    // 2023: the credit at the earned income amounts 7840 / 11750 / 16510 /
    // 16510 (rate times amount, unrounded) used up by the phase-out rate.
    {2023, 2023, {{17640, 46560, 52918, 56838}, {24210, 53120, 59478, 63398}}},
});
// clang-format on
}  // namespace detail

// joint is 1 (not joint) or 2 (joint).
constexpr double amax(int year, int kids, int joint,
                      std::source_location w = std::source_location::current()) {
  check_index("amax", "children", kids, 0, 3, w);
  check_index("amax", "joint", joint, 1, 2, w);
  const AmaxRow& r = detail::amax_rows(year, w);
  return joint == 2 ? r.joint[kids] : r.single[kids];
}

// Limit on disqualified (investment) income.
inline constexpr YearTable<1996, 2023> dy("dy", {
    {1996, 1996, 2200},  {1997, 1997, 2250},  {1998, 1998, 2300},  {1999, 1999, 2350},
    {2000, 2000, 2400},  {2001, 2001, 2450},  {2002, 2002, 2550},  {2003, 2003, 2600},
    {2004, 2004, 2650},  {2005, 2005, 2700},  {2006, 2006, 2800},  {2007, 2007, 2900},
    {2008, 2008, 2950},  {2009, 2009, 3100},  {2010, 2010, 3100},  {2011, 2011, 3150},
    {2012, 2012, 3200},  {2013, 2013, 3300},  {2014, 2014, 3350},  {2015, 2015, 3400},
    {2016, 2016, 3400},  {2017, 2017, 3450},  {2018, 2018, 3500},  {2019, 2019, 3600},
    {2020, 2020, 3650},  {2021, 2021, 10000}, {2022, 2022, 10300}, {2023, 2023, 11000},
});

}  // namespace eic

}  // namespace vorpel
