#pragma once
// Tables of the Arkansas income tax.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

#include "core/arith.h"
#include "core/year_table.h"
#include "state/framework.h"
#include "state/itemized_limit_index.h"

namespace vorpel::ar {

// ------------------------------------------------ deductions and income

// Factor of the threshold of the itemized-deduction reduction (100000), read
// for 1992 to 2012; from 2013 the threshold is indexed by kAif13.
inline constexpr YearTable<1992, 2016> kAif92("aif92", {
    {1992, 1992, S(1.0525f)}, {1993, 1993, S(1.0845f)}, {1994, 1994, S(1.118f)},
    {1995, 1995, S(1.147f)},  {1996, 1996, S(1.1795f)}, {1997, 1997, S(1.212f)},
    {1998, 1998, S(1.245f)},  {1999, 1999, S(1.266f)},  {2000, 2000, S(1.2895f)},
    {2001, 2001, S(1.3295f)}, {2002, 2002, S(1.373f)},  {2003, 2003, S(1.395f)},
    {2004, 2004, S(1.427f)},  {2005, 2005, S(1.4595f)}, {2006, 2006, S(1.505f)},
    {2007, 2007, S(1.564f)},  {2008, 2008, S(1.5995f)}, {2009, 2009, S(1.668f)},
    {2010, 2010, S(1.6955f)}, {2011, 2011, S(1.6955f)}, {2012, 2012, S(1.7365f)},
    {2013, 2013, 1},          {2014, 2014, S(1.0168f)}, {2015, 2015, S(1.033f)},
    {2016, 2016, S(1.0376f)},
});

// Factor of the thresholds by filing status of 2013 to 2017.
inline constexpr const auto& kAif13 = itmlim::aif13;

// Share of a long-term gain in Arkansas income.
inline constexpr YearTable<1999, 2021> kPcrcg("pcrcg", {
    {1999, 2014, 0.7}, {2015, 2015, 0.55}, {2016, 2021, 0.5},
});

// Standard deduction per taxpayer.
inline constexpr YearTable<1998, 2021> kStd("std", {
    {1998, 2014, 2000}, {2015, 2021, 2200},
});

// ------------------------------------------------------------ rate tables

// The rate table every year starts from (top, rate in percent).
inline constexpr Brackets<6> kTbase{{
    {3000, 1}, {6000, 2.5}, {9000, 3.5}, {15000, 4.5}, {25000, 6}, {kOpenTop, 7},
}};

// Up to 1997, tables that include the standard deduction, taxed on adjusted
// gross income: all returns but separate ones.
inline constexpr Brackets kTabst1{{
    {3000, 0.9},  {4000, 1.7},  {5000, 2.2},  {6000, 2.3}, {7000, 2.5},
    {10000, 3.15}, {16000, 4.5}, {17000, 5.9}, {25000, 6}, {kOpenTop, 7},
}};

// The same for separate returns.
inline constexpr Brackets kTabst2{{
    {3000, 0.9},  {4000, 1.7},  {5000, 2.2},  {6000, 2.5},  {7000, 3},   {9000, 3.5},
    {10000, 3.9}, {15000, 4.5}, {16000, 5.2}, {24000, 6},   {25000, 6.5}, {kOpenTop, 7},
}};

// Tops of rows 1 to 5 of the base table, 1999 to 2015 (1998 keeps the base
// tops).
inline constexpr YearTable<1999, 2015, std::array<double, 5>> kTops("tab99-tab15", {
    {1999, 1999, {3100, 6100, 9200, 15300, 25400}},
    {2000, 2000, {3100, 6200, 9300, 15500, 25900}},
    {2001, 2001, {3200, 6400, 9600, 16000, 26700}},
    {2002, 2002, {3300, 6600, 9900, 16500, 27500}},
    {2003, 2003, {3300, 6700, 10000, 16700, 27900}},
    {2004, 2004, {3400, 6800, 10300, 17100, 28500}},
    {2005, 2005, {3500, 7000, 10500, 17500, 29200}},
    {2006, 2006, {3600, 7200, 10800, 18000, 30100}},
    {2007, 2007, {3700, 7400, 11100, 18600, 31000}},
    {2008, 2008, {3800, 7600, 11400, 18900, 31700}},
    {2009, 2009, {3900, 7800, 11700, 19600, 32600}},
    {2010, 2010, {3900, 7800, 11800, 19600, 32700}},
    {2011, 2011, {4000, 8000, 11900, 19900, 33200}},
    {2012, 2013, {4100, 8200, 12200, 20400, 34000}},
    {2014, 2014, {4200, 8300, 12400, 20700, 34600}},
    {2015, 2015, {4300, 8400, 12700, 21100, 35300}},
});

// 2016: the top rate, 6.9 percent, from 75000.
inline constexpr Brackets kTab16{{
    {4300, 0.9}, {8500, 2.4}, {12700, 3.4}, {21200, 4.4},
    {35100, 5},  {75000, 6},  {80000, 6.9}, {kOpenTop, 6.9},
}};

// From 2017 the tax is income times the rate of its row less the row's
// amount.
struct SubtractedRow {
  double top;         // the row covers incomes below top
  double rate;        // percent
  double subtracted;  // dollars
};
using SubtractedTable = std::array<SubtractedRow, 12>;

inline constexpr YearTable<2017, 2021, SubtractedTable> kTab17t("tab17t-tab21t", {
    {2017, 2017, {{{4399, 0.9, 0},        {8699, 2.4, 65.99},     {13099, 3.4, 152.98},
                   {21699, 4.4, 283.97},  {36299, 5, 396.86},     {77400, 6, 759.85},
                   {78400, 6.9, 1380.54}, {79400, 6.9, 1280.54},  {80600, 6.9, 1180.54},
                   {81600, 6.9, 1080.54}, {82600, 6.9, 980.54},   {kOpenTop, 6.9, 940.54}}}},
    {2018, 2018, {{{4499, 0.9, 0},        {8899, 2.4, 67.49},     {13399, 3.4, 156.48},
                   {22199, 4.4, 290.47},  {37199, 5, 405.96},     {79300, 6, 777.95},
                   {80300, 6.9, 1402.74}, {81300, 6.9, 1302.74},  {82500, 6.9, 1202.74},
                   {83600, 6.9, 1102.74}, {84600, 6.9, 1002.74},  {kOpenTop, 6.9, 982.74}}}},
    {2019, 2019, {{{4599, 0, 0},          {9099, 2, 91.98},       {13699, 3, 182.97},
                   {22599, 3.4, 237.77},  {37899, 5, 421.46},     {80800, 6, 800.45},
                   {81800, 6.9, 1421.64}, {82800, 6.9, 1321.64},  {84100, 6.9, 1221.64},
                   {85200, 6.9, 1121.64}, {86200, 6.9, 1021.64},  {kOpenTop, 6.9, 981.64}}}},
    {2020, 2020, {{{4699, 0, 0},          {9199, 2, 93.98},       {13899, 3, 185.97},
                   {22899, 3.4, 241.57},  {38499, 5, 427.71},     {82000, 5.9, 774.2},
                   {83000, 6.6, 1255.7},  {84000, 6.6, 1155.7},   {85300, 6.6, 1055.7},
                   {86400, 6.6, 955.7},   {87500, 6.6, 855.7},    {kOpenTop, 6.6, 815.7}}}},
    // 2021: net income up to 22899 on the low table (0 percent to 4699, 2 to
    // 9199, 3 to 13899, 3.4 above); 22900 to 82000 on the middle table (0.75,
    // 2.5, 3.5, 4.5 with the same tops, 5 to 38499, 5.9 above: 5 percent less
    // 0.05 * 22899 - 717.2425 = 427.7075, and 5.9 percent less
    // 0.059 * 38499 - 1497.2425 = 774.1985); above it the high table (2
    // percent to 4200, 4 to 8300, 5.9 above: 5.9 percent less
    // 0.059 * 8300 - 248 = 241.7), less the bracket adjustment of its row
    // (440, 340, 240, 140, 40).
    {2021, 2021, {{{4699, 0, 0},          {9199, 2, 93.98},       {13899, 3, 185.97},
                   {22900, 3.4, 241.57},  {38499, 5, 427.71},     {82001, 5.9, 774.2},
                   {85500, 5.9, 681.7},   {86500, 5.9, 581.7},    {87900, 5.9, 481.7},
                   {89000, 5.9, 381.7},   {90100, 5.9, 281.7},    {kOpenTop, 5.9, 241.7}}}},
});

static_assert(tops_rise(kTbase) && tops_rise(kTabst1) && tops_rise(kTabst2) && tops_rise(kTab16));

// The tables of 1999 to 2015 (the year's tops over the base table) keep their
// tops in order, and so do the tables of 2017 on.
constexpr bool year_tops_rise() {
  for (int y = 1999; y <= 2015; ++y) {
    std::array<Row, 6> t = kTbase;
    for (std::size_t i = 0; i < kTops(y).size(); ++i) t[i].bound = kTops(y)[i];
    if (!tops_rise(t)) return false;
  }
  for (int y = 2017; y <= 2021; ++y) {
    const SubtractedTable& t = kTab17t(y);
    for (std::size_t i = 1; i < t.size(); ++i) {
      if (t[i - 1].top > t[i].top) return false;
    }
  }
  return true;
}
static_assert(year_tops_rise());

// ---------------------------------------------------------------- credits

// Personal credit per person, from 1987.
inline constexpr YearTable<1987, 2021> kPcr("pcr", {
    {1987, 2004, 20}, {2005, 2005, 21}, {2006, 2006, 22},
    {2007, 2012, 23}, {2013, 2019, 26}, {2020, 2021, 29},
});

// ----------------------------------------------------- low-income tables

// One segment of a low-income table: for an adjusted gross income above lo
// (from 2017: at least lo) and at most hi, the tax base + rate x (AGI - offset).
struct Segment {
  double lo, hi, base, rate, offset;
};

// The low-income table of one year and group: no tax up to zero (from 2017:
// below zero), then the segments, each on its own range.
struct LowTable {
  double zero;
  std::array<Segment, 3> seg;
  std::size_t n;
};

constexpr LowTable low(double zero, std::initializer_list<Segment> segments) {
  LowTable t{zero, {}, 0};
  for (const Segment& s : segments) t.seg[t.n++] = s;
  return t;
}

// The largest amount below x: the end of a range that runs "below x".
constexpr double below(double x) {
  return std::bit_cast<double>(std::bit_cast<std::uint64_t>(x) - 1);
}

// Single returns.
inline constexpr YearTable<1991, 2021, LowTable> kLowSingle("low-income single", {
    {1991, 1997, low(5500, {{5500, 8400, 26, S(0.01f), 5500},
                            {8400, below(11400), 106, S(0.02f), 8400}})},
    {1998, 2006, low(7800, {{7800, 11400, 21, S(0.034f), 7800}})},
    {2007, 2007, low(10200, {{10200, 13500, 29, S(0.07393939f), 10200}})},
    {2008, 2008, low(10506, {{10506, 13900, 33, S(0.07424867f), 10506}})},
    {2009, 2009, low(10526, {{10526, 13800, 32, S(0.068f), 10526}})},
    {2010, 2010, low(10681, {{10681, 14000, 33, S(0.075f), 10681}})},
    {2011, 2011, low(10940, {{10940, 14400, 35, S(0.075f), 10940}})},
    {2012, 2012, low(11220, {{11220, 14800, 36, S(0.075f), 11220}})},
    {2013, 2013, low(11410, {{11410, 15100, 37, S(0.075f), 11410}})},
    {2014, 2014, low(11591, {{11591, 15200, 36, S(0.076f), 11591}})},
    {2015, 2015, low(11643, {{11643, 15100, 35, S(0.073f), 11643}})},
    {2016, 2016, low(11736, {{11736, 15200, 35, S(0.073f), 11736}})},
    {2017, 2017, low(11970, {{11970, 15500, 36, S(0.07365f), 11970}})},
    {2018, 2018, low(12260, {{12260, 15900, 37, S(0.0739f), 12260}})},
    {2019, 2019, low(12492, {{12492, 14900, 25, S(0.0692f), 12492}})},
    {2020, 2020, low(12675, {{12675, 15200, 26, S(0.0693f), 12675}})},
    {2021, 2021, low(13054, {{13054, 15700, 27, S(0.0688f), 13054}})},
});

// Joint returns: one dependent or none, two or more.
using LowPair = std::array<LowTable, 2>;

inline constexpr LowTable kJoint91 = low(10000, {{10000, 13000, 71, S(0.01467f), 10000},
                                                 {13000, 16200, 230, S(0.03f), 13000}});
inline constexpr LowTable kJoint98 = low(15500, {{15500, 16000, 78.5, S(0.015f), 15500},
                                                 {16000, 16200, 114, S(0.02f), 16000}});

inline constexpr YearTable<1991, 2021, LowPair> kLowJoint("low-income joint", {
    {1991, 1997, {kJoint91, kJoint91}},
    {1998, 2006, {kJoint98, kJoint98}},
    {2007, 2007, {low(17200, {{17200, 21400, 66, S(0.11214129f), 17200}}),
                  low(20700, {{20700, 26700, 97, S(0.123333f), 20700}})}},
    {2008, 2008, {low(17716, {{17716, 22000, 74, S(0.1127451f), 17716}}),
                  low(21321, {{21321, 27400, 107, S(0.124198f), 21321}})}},
    {2009, 2009, {low(17749, {{17749, 21900, 73, S(0.113f), 17749}}),
                  low(21362, {{21362, 27400, 107, S(0.1235f), 21362}})}},
    {2010, 2010, {low(18011, {{18011, 22400, 76, S(0.11255f), 18011}}),
                  low(21676, {{21676, 27800, 108, S(0.124755f), 21676}})}},
    {2011, 2011, {low(18448, {{18448, 22400, 78, S(0.1137f), 18448}}),
                  low(22202, {{22202, 27800, 112, S(0.1243f), 22202}})}},
    // No tax up to 18992; the formula's offset is 18922.
    {2012, 2012, {low(18992, {{18992, 23600, 81, S(0.113f), 18922}}),
                  low(22773, {{22773, 29400, 116, S(0.1257f), 22773}})}},
    // No tax up to 19242; the formula applies above 19243.
    {2013, 2013, {low(19242, {{19243, 24000, 83, S(0.115f), 19243}}),
                  low(23159, {{23159, 29900, 118, S(0.115f), 23159}})}},
    {2014, 2014, {low(19547, {{19547, 24400, 84, S(0.114f), 19547}}),
                  low(23525, {{23525, 30400, 120, 0.125, 23525}})}},
    {2015, 2015, {low(19635, {{19635, 24200, 79, S(0.112f), 19635}}),
                  low(23631, {{23631, 30200, 114, S(0.1267f), 23631}})}},
    {2016, 2016, {low(19793, {{19793, 24300, 80, S(0.1138f), 19793}}),
                  low(23821, {{23821, 30500, 116, S(0.12f), 23821}})}},
    {2017, 2017, {low(20187, {{20187, 24800, 82, S(0.1136f), 20187}}),
                  low(24295, {{24295, 31000, 118, S(0.121f), 24295}})}},
    {2018, 2018, {low(20675, {{20675, 25500, 85, S(0.11337f), 20675}}),
                  low(24882, {{24882, 31800, 122, S(0.1208f), 24882}})}},
    {2019, 2019, {low(21067, {{21067, 24800, 66, S(0.102f), 21067}}),
                  low(25355, {{25355, 30800, 95, S(0.1465f), 25355}})}},
    {2020, 2020, {low(21375, {{21375, 25200, 67, S(0.1033f), 21375}}),
                  low(25726, {{25726, 31300, 97, S(0.1464f), 25726}})}},
    {2021, 2021, {low(22016, {{22016, 26100, 70, S(0.1018f), 22016}}),
                  low(26496, {{26496, 32200, 100, S(0.148f), 26496}})}},
});

// Head-of-household returns: one dependent or none, two or more (the same
// table for both up to 2010).
// 1991 to 1997: 42 + 0.0119 x max(AGI - 7400, 0) above 7200, that is 42 up
// to 7400 and the formula above.
inline constexpr LowTable kHead91 = low(7200, {{7200, 7400, 42, 0, 7400},
                                               {7400, 11600, 42, S(0.0119f), 7400},
                                               {11600, 16200, 189, S(0.03f), 11600}});
inline constexpr LowTable kHead98 = low(12100, {{12100, 13000, 41, S(0.01f), 12100},
                                                {13000, 15200, 82.5, S(0.015f), 13000},
                                                {15200, 16100, 200.5, S(0.025f), 15200}});
inline constexpr LowTable kHead07 = low(14500, {{14500, 19000, 59, S(0.102666f), 14500}});
inline constexpr LowTable kHead08 = low(14935, {{14935, 19400, 67, S(0.103471f), 14935}});
inline constexpr LowTable kHead09 = low(14963, {{14963, 19300, 66, S(0.104f), 14963}});
inline constexpr LowTable kHead10 = low(15184, {{15184, 19600, 67, S(0.1046f), 15184}});

inline constexpr YearTable<1991, 2021, LowPair> kLowHead("low-income head of household", {
    {1991, 1997, {kHead91, kHead91}},
    {1998, 2006, {kHead98, kHead98}},
    {2007, 2007, {kHead07, kHead07}},
    {2008, 2008, {kHead08, kHead08}},
    {2009, 2009, {kHead09, kHead09}},
    {2010, 2010, {kHead10, kHead10}},
    // Two or more: no tax up to 18539; the formula's offset is 18540.
    {2011, 2011, {low(15552, {{15552, 20200, 70, S(0.104f), 15552}}),
                  low(18539, {{18539, 22900, 97, S(0.1365f), 18540}})}},
    {2012, 2012, {low(15952, {{15952, 20800, 72, S(0.104f), 15952}}),
                  low(19016, {{19016, 23500, 100, S(0.136f), 19016}})}},
    {2013, 2013, {low(16223, {{16223, 21200, 74, S(0.105f), 16223}}),
                  low(19338, {{19338, 23900, 102, S(0.135f), 19338}})}},
    {2014, 2014, {low(16479, {{16479, 21400, 74, S(0.104f), 16479}}),
                  low(19644, {{19644, 24200, 103, S(0.137f), 19644}})}},
    {2015, 2015, {low(16553, {{16553, 21300, 71, S(0.103f), 16553}}),
                  low(19733, {{19733, 24200, 99, S(0.139f), 19733}})}},
    {2016, 2016, {low(16686, {{16686, 21400, 72, S(0.105f), 16686}}),
                  low(19891, {{19891, 24300, 100, S(0.139f), 19891}})}},
    {2017, 2017, {low(17019, {{17019, 22000, 74, S(0.1024f), 17019}}),
                  low(20287, {{20287, 24800, 102, S(0.139f), 20287}})}},
    {2018, 2018, {low(17430, {{17430, 22500, 76, S(0.1026f), 17430}}),
                  low(20777, {{20777, 25400, 105, S(0.138f), 20777}})}},
    {2019, 2019, {low(17761, {{17761, 21600, 58, S(0.093f), 17761}}),
                  low(21172, {{21172, 24800, 81, S(0.123f), 21172}})}},
    {2020, 2020, {low(18021, {{18021, 22000, 59, S(0.0922f), 18021}}),
                  low(21482, {{21482, 25100, 83, S(0.123f), 21482}})}},
    {2021, 2021, {low(18561, {{18561, 22600, 62, S(0.093f), 18561}}),
                  low(22125, {{22125, 26000, 86, S(0.17f), 22125}})}},
});

}  // namespace vorpel::ar
