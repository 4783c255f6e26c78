#pragma once
// Tables of the New Mexico income tax: the schedules, the deductions and
// exemptions, and the rebates and credits.
#include <array>
#include <cstddef>
#include <span>

#include "core/arith.h"
#include "core/year_table.h"
#include "state/framework.h"

namespace vorpel::nm {

// clang-format off

template <std::size_t N>
using Rows = std::array<Row, N>;

// The bounds of one table with the rates of another.
template <std::size_t N>
constexpr Rows<N> bounds_with_rates(const Rows<N>& bounds, const Rows<N>& rates) {
  Rows<N> t{};
  for (std::size_t i = 0; i < N; ++i) t[i] = {bounds[i].bound, rates[i].value};
  return t;
}

// ---------------------------------------------------------- schedules 1977-1986

// The 1977 schedules (top, rate in percent); from 1981 every rate is scaled
// by the year's factor adf and rounded to a tenth of a percent.
inline constexpr Rows<19> tab77s = {{
    {1000, 0.8}, {2000, 0.8}, {3000, 0.9}, {4000, 1.1}, {5000, 1.3}, {6000, 1.5},
    {7000, 1.8}, {8000, 2.3}, {10000, 2.9}, {12000, 3.5}, {14000, 4.2}, {16000, 4.9},
    {18000, 5.6}, {20000, 6.3}, {25000, 7}, {35000, 7.5}, {50000, 8}, {100000, 8.5},
    {kOpenTop, 9}}};
inline constexpr Rows<19> tab77m = {{
    {2000, 0.8}, {4000, 1}, {6000, 1.4}, {8000, 1.8}, {10000, 2.2}, {12000, 2.6},
    {14000, 3}, {16000, 3.5}, {20000, 4}, {24000, 4.5}, {28000, 5}, {32000, 5.5},
    {36000, 6}, {40000, 6.5}, {50000, 7}, {70000, 7.5}, {100000, 8}, {200000, 8.5},
    {kOpenTop, 9}}};
// Married filing separately: the single bounds with the joint rates.
inline constexpr Rows<19> tb77sp = bounds_with_rates(tab77s, tab77m);

inline constexpr YearTable<1977, 1986> adf("adf", {
    {1977, 1980, 1}, {1981, 1981, 0.7441}, {1982, 1982, 0.6641}, {1983, 1986, 0.867}});

// ---------------------------------------------------------- schedules 1987-2021

inline constexpr Brackets<7> tab87s{{
    {5200, 1.8}, {10400, 3}, {15600, 4.5}, {23400, 5.8}, {31200, 6.9}, {41600, 7.7},
    {kOpenTop, 8.5}}};
inline constexpr Brackets<7> tab87h{{
    {5200, 1.8}, {10400, 3}, {18000, 4.5}, {28000, 5.8}, {40000, 6.9}, {52000, 7.7},
    {kOpenTop, 8.5}}};
inline constexpr Brackets<7> tab87m{{
    {8000, 2.4}, {16000, 3.8}, {24000, 4.8}, {36000, 5.9}, {48000, 6.9}, {64000, 7.7},
    {kOpenTop, 8.5}}};

inline constexpr Brackets<8> tab94s{{
    {5500, 1.7}, {6000, 2.8}, {11000, 3}, {16000, 4.7}, {27000, 6}, {31200, 7.1},
    {41600, 7.9}, {kOpenTop, 8.5}}};
inline constexpr Brackets<7> tab94h{{
    {7000, 1.7}, {14000, 3.2}, {20000, 4.7}, {33000, 6}, {48100, 7.1}, {64000, 7.9},
    {kOpenTop, 8.5}}};
inline constexpr Brackets<7> tab94m{{
    {8000, 2.2}, {16100, 3.2}, {24000, 4.7}, {36000, 6}, {48100, 7.1}, {64000, 7.9},
    {kOpenTop, 8.5}}};

inline constexpr Brackets<10> tab95s{{
    {5000, 1.7}, {6000, 2.5}, {10000, 3.2}, {11000, 3.3}, {15000, 4.7}, {16000, 4.8},
    {26000, 6}, {42000, 7.1}, {65000, 7.9}, {kOpenTop, 8.5}}};
inline constexpr Brackets<8> tab95h{{
    {7000, 1.7}, {8000, 3.1}, {14000, 3.2}, {20000, 4.7}, {33000, 6}, {56000, 7.1},
    {83000, 7.9}, {kOpenTop, 8.5}}};
inline constexpr Brackets<9> tab95m{{
    {7000, 2}, {8000, 2.3}, {16000, 3.2}, {23000, 4.7}, {24000, 4.8}, {40000, 6},
    {56000, 7.1}, {88000, 7.9}, {kOpenTop, 8.5}}};
// 1995, married filing separately (on the unhalved taxable income).
inline constexpr Brackets<8> tab95e{{
    {3000, 2.2}, {4000, 2.3}, {8000, 3.2}, {12000, 4.7}, {20000, 6}, {32000, 7.1},
    {50000, 7.9}, {kOpenTop, 8.5}}};
inline constexpr Brackets<8> tab96m{{
    {7000, 1.7}, {8000, 1.8}, {16000, 3.2}, {24000, 4.7}, {40000, 6}, {64000, 7.1},
    {100000, 7.9}, {kOpenTop, 8.5}}};

// 1998-2002: the 1995-1996 schedules with a top rate of 8.2.
inline constexpr Brackets<10> tab98s{with_top_rate(tab95s, 8.2)};
inline constexpr Brackets<8> tab98h{with_top_rate(tab95h, 8.2)};
inline constexpr Brackets<8> tab98m{with_top_rate(tab96m, 8.2)};

inline constexpr Brackets<10> tab03s{{
    {1000, 1.6}, {5000, 1.7}, {6000, 2.4}, {11000, 3.2}, {12000, 4.6}, {16000, 4.7},
    {26000, 6}, {27000, 7}, {42000, 7.1}, {kOpenTop, 7.7}}};
inline constexpr Brackets<6> tab03h{{
    {7000, 1.7}, {14000, 3.2}, {20000, 4.7}, {33000, 6}, {53000, 7.1}, {kOpenTop, 7.7}}};
inline constexpr Brackets<7> tab03m{{
    {7000, 1.7}, {8000, 3.1}, {16000, 3.2}, {23000, 4.7}, {40000, 6}, {63000, 7.1},
    {kOpenTop, 7.7}}};

inline constexpr Brackets<6> tab04s{{
    {5000, 1.7}, {6000, 2.4}, {11000, 3.2}, {16000, 4.7}, {26000, 6}, {kOpenTop, 6.8}}};
inline constexpr Brackets<5> tab04h{{
    {7000, 1.7}, {14000, 3.2}, {20000, 4.7}, {33000, 6}, {kOpenTop, 6.8}}};
inline constexpr Brackets<5> tab04m{{
    {8000, 1.7}, {16000, 3.2}, {24000, 4.7}, {40000, 6}, {kOpenTop, 6.8}}};

inline constexpr Brackets<4> tab05s{{{5500, 1.7}, {11000, 3.2}, {16000, 4.7}, {kOpenTop, 5.7}}};
inline constexpr Brackets<4> tab05h{{{7000, 1.7}, {14000, 3.2}, {20000, 4.7}, {kOpenTop, 5.7}}};
inline constexpr Brackets<4> tab05m{{{8000, 1.7}, {16000, 3.2}, {24000, 4.7}, {kOpenTop, 5.7}}};

// 2006-2007 and 2008-2020: the 2005 single and joint bounds with a top rate
// of 5.3 and of 4.9.
inline constexpr Brackets<4> tab06s{with_top_rate(tab05s, 5.3)};
inline constexpr Brackets<4> tab06m{with_top_rate(tab05m, 5.3)};
inline constexpr Brackets<4> tab08s{with_top_rate(tab05s, 4.9)};
inline constexpr Brackets<4> tab08m{with_top_rate(tab05m, 4.9)};

inline constexpr Brackets<5> tab21s{{
    {5500, 1.7}, {11000, 3.2}, {16000, 4.7}, {210000, 4.9}, {kOpenTop, 5.9}}};
inline constexpr Brackets<5> tab21m{{
    {8000, 1.7}, {16000, 3.2}, {24000, 4.7}, {315000, 4.9}, {kOpenTop, 5.9}}};

// The schedules by schedule group: single, head of household, joint (from
// 2006 every return but a single one is taxed on the joint schedule).
using Schedules = std::array<Table, 3>;
inline constexpr YearTable<1987, 2021, Schedules> schedules("nmtax schedules", {
    {1987, 1993, {tab87s, tab87h, tab87m}},
    {1994, 1994, {tab94s, tab94h, tab94m}},
    {1995, 1995, {tab95s, tab95h, tab95m}},
    {1996, 1997, {tab95s, tab95h, tab96m}},
    {1998, 2002, {tab98s, tab98h, tab98m}},
    {2003, 2003, {tab03s, tab03h, tab03m}},
    {2004, 2004, {tab04s, tab04h, tab04m}},
    {2005, 2005, {tab05s, tab05h, tab05m}},
    {2006, 2007, {tab06s, tab06m, tab06m}},
    {2008, 2020, {tab08s, tab08m, tab08m}},
    {2021, 2021, {tab21s, tab21m, tab21m}},
});

// ---------------------------------------------------------- income and deductions

// Share of the capital gain deducted (at least 1000 of it), from 2003.
inline constexpr YearTable<2003, 2021> cgshare("capital gain share", {
    {2003, 2003, S(0.1f)}, {2004, 2004, S(0.2f)}, {2005, 2005, S(0.3f)},
    {2006, 2006, S(0.4f)}, {2007, 2018, S(0.5f)}, {2019, 2021, S(0.4f)}});

// Deduction for the aged and blind (adjusted gross income, amount per
// person): 1985-1986 and from 1987, married filing separately (p), single
// (s), joint and head of household (m).
inline constexpr Rows<7> eldp85 = {{
    {15000, 6000}, {16500, 5000}, {18000, 4000}, {19500, 3000}, {21000, 2000}, {22500, 1000},
    {kOpenTop, 0}}};
inline constexpr Rows<7> elds85 = {{
    {18000, 6000}, {19500, 5000}, {21000, 4000}, {22500, 3000}, {24000, 2000}, {25500, 1000},
    {kOpenTop, 0}}};
inline constexpr Rows<7> eldm85 = {{
    {30000, 6000}, {33000, 5000}, {36000, 4000}, {39000, 3000}, {42000, 2000}, {45000, 1000},
    {kOpenTop, 0}}};
inline constexpr Rows<9> eldp87 = {{
    {15000, 8000}, {16500, 7000}, {18000, 6000}, {19500, 5000}, {21000, 4000}, {22500, 3000},
    {24000, 2000}, {25500, 1000}, {kOpenTop, 0}}};
inline constexpr Rows<9> elds87 = {{
    {18000, 8000}, {19500, 7000}, {21000, 6000}, {22500, 5000}, {24000, 4000}, {25500, 3000},
    {27000, 2000}, {28500, 1000}, {kOpenTop, 0}}};
inline constexpr Rows<9> eldm87 = {{
    {30000, 8000}, {33000, 7000}, {36000, 6000}, {39000, 5000}, {42000, 4000}, {45000, 3000},
    {48000, 2000}, {51000, 1000}, {kOpenTop, 0}}};

// Standard deduction 1986-1989 and 1990 by filing code 1 to 7.
inline constexpr std::array<double, 7> std86 = {3000, 4000, 2000, 3500, 4000, 2000, 3500};
inline constexpr std::array<double, 7> std90 = {3250, 5450, 2725, 4750, 5450, 2725, 4750};

// Amount per federal exemption, 1977-1983 and 1986-1990 (1984-1985 take the
// federal exemption amount).
inline constexpr YearTable<1977, 1983> xmp77("xmp", {{1977, 1978, 750}, {1979, 1983, 1000}});
inline constexpr YearTable<1986, 1990> xmp86("xmp", {{1986, 1989, 2000}, {1990, 1990, 2050}});

// Low-income exemption: the limit of federal adjusted gross income, single
// and every other filer (the latter halved for a separate return).
inline constexpr YearTable<2006, 2021, std::array<double, 2>> exlow("exlow", {
    {2006, 2006, {27110, 40667}}, {2007, 2021, {36667, 55000}}});

// ---------------------------------------------------------- rebates and credits

// Low-income comprehensive tax rebate: a threshold of modified gross income
// and the rebate for 1 to 6 persons.
struct LowRow {
  double threshold;
  std::array<double, 6> amount;
};

inline constexpr LowRow low77[] = {
    {501, {87, 103, 115, 125, 132, 209}},
    {1001, {102, 131, 152, 172, 187, 307}},
    {1501, {91, 127, 156, 184, 204, 347}},
    {2001, {68, 111, 146, 183, 209, 362}},
    {2501, {39, 89, 128, 173, 203, 363}},
    {3001, {10, 60, 106, 157, 192, 354}},
    {3501, {5, 29, 79, 137, 177, 336}},
    {4001, {3, 5, 49, 115, 158, 314}},
    {4501, {0, 4, 17, 89, 136, 288}},
    {5001, {0, 3, 8, 62, 113, 255}},
    {5501, {0, 0, 4, 33, 89, 220}},
    {6001, {0, 0, 3, 13, 62, 183}},
    {6501, {0, 0, 0, 7, 34, 143}},
    {7001, {0, 0, 0, 3, 15, 112}},
    {7501, {0, 0, 0, 0, 8, 83}},
    {8001, {0, 0, 0, 0, 4, 52}},
    {8501, {0, 0, 0, 0, 0, 21}},
    {9001, {0, 0, 0, 0, 0, 5}},
    {kOpenTop, {0, 0, 0, 0, 0, 0}},
};

inline constexpr LowRow low81[] = {
    {501, {105, 120, 130, 140, 150, 230}},
    {1001, {130, 155, 180, 205, 225, 325}},
    {1501, {120, 160, 195, 230, 250, 355}},
    {2001, {110, 155, 190, 235, 265, 370}},
    {2501, {80, 135, 180, 225, 260, 375}},
    {3001, {50, 110, 160, 215, 245, 365}},
    {3501, {30, 80, 135, 200, 240, 345}},
    {4001, {20, 50, 105, 185, 230, 320}},
    {4501, {10, 30, 75, 160, 210, 290}},
    {5001, {5, 15, 50, 135, 190, 270}},
    {5501, {0, 10, 30, 115, 160, 230}},
    {6001, {0, 5, 15, 80, 140, 190}},
    {6501, {0, 0, 10, 50, 120, 150}},
    {7001, {0, 0, 5, 35, 95, 120}},
    {7501, {0, 0, 0, 25, 65, 90}},
    {8001, {0, 0, 0, 15, 40, 60}},
    {8501, {0, 0, 0, 5, 25, 45}},
    {9001, {0, 0, 0, 0, 15, 30}},
    {9501, {0, 0, 0, 0, 5, 20}},
    {10001, {0, 0, 0, 0, 0, 10}},
    {kOpenTop, {0, 0, 0, 0, 0, 0}},
};

inline constexpr LowRow low94[] = {
    {501, {120, 150, 175, 200, 225, 320}},
    {1001, {135, 185, 225, 265, 300, 415}},
    {1501, {135, 190, 235, 290, 325, 435}},
    {2001, {135, 190, 235, 290, 325, 450}},
    {2501, {135, 190, 240, 290, 325, 450}},
    {3001, {135, 190, 240, 290, 325, 450}},
    {3501, {135, 190, 240, 290, 325, 450}},
    {4001, {135, 190, 240, 300, 335, 450}},
    {4501, {135, 190, 240, 300, 355, 450}},
    {5001, {115, 150, 205, 300, 355, 450}},
    {5501, {95, 130, 165, 260, 355, 430}},
    {6001, {75, 110, 145, 220, 315, 410}},
    {6501, {55, 90, 125, 180, 275, 370}},
    {7001, {35, 70, 105, 140, 235, 330}},
    {7501, {15, 50, 85, 120, 195, 290}},
    {8001, {10, 20, 50, 80, 130, 220}},
    {8501, {10, 20, 30, 60, 90, 180}},
    {9001, {10, 20, 30, 40, 70, 140}},
    {9501, {10, 20, 30, 40, 60, 100}},
    {10001, {10, 20, 30, 40, 50, 80}},
    {11501, {10, 20, 30, 40, 50, 60}},
    {14001, {5, 10, 15, 20, 25, 30}},
    {kOpenTop, {0, 0, 0, 0, 0, 0}},
};

inline constexpr LowRow low98[] = {
    {501, {120, 160, 200, 240, 280, 320}},
    {1001, {135, 195, 250, 310, 350, 415}},
    {1501, {135, 195, 250, 310, 350, 435}},
    {3501, {135, 195, 250, 310, 350, 450}},
    {4501, {135, 195, 250, 310, 355, 450}},
    {5001, {125, 190, 240, 305, 355, 450}},
    {5501, {115, 175, 230, 295, 355, 430}},
    {6001, {105, 155, 210, 260, 315, 410}},
    {7001, {90, 130, 170, 220, 275, 370}},
    {8001, {80, 115, 145, 180, 225, 295}},
    {9001, {70, 105, 135, 170, 195, 240}},
    {10001, {65, 95, 115, 145, 175, 205}},
    {11001, {60, 80, 100, 130, 155, 185}},
    {12001, {55, 70, 90, 110, 135, 160}},
    {14001, {50, 65, 85, 100, 115, 140}},
    {15001, {45, 60, 75, 90, 105, 120}},
    {16001, {40, 55, 70, 85, 95, 110}},
    {17001, {35, 50, 65, 80, 85, 105}},
    {18001, {30, 45, 60, 70, 80, 95}},
    {19001, {25, 35, 50, 60, 70, 80}},
    {20001, {20, 30, 40, 50, 60, 65}},
    {21001, {15, 25, 30, 40, 50, 55}},
    {22001, {10, 20, 25, 35, 40, 45}},
    {kOpenTop, {0, 0, 0, 0, 0, 0}},
};

inline constexpr LowRow low21[] = {
    {1001, {195, 260, 325, 390, 455, 520}},
    {1501, {220, 315, 405, 505, 570, 675}},
    {2501, {220, 315, 405, 505, 570, 705}},
    {7501, {220, 315, 405, 505, 570, 730}},
    {8001, {205, 310, 390, 495, 575, 730}},
    {9001, {185, 285, 375, 480, 575, 700}},
    {10001, {170, 250, 340, 425, 510, 665}},
    {11501, {145, 210, 275, 360, 445, 600}},
    {13001, {130, 185, 235, 295, 365, 480}},
    {14501, {115, 170, 220, 275, 315, 390}},
    {16501, {105, 155, 185, 235, 285, 335}},
    {18001, {100, 130, 165, 210, 250, 300}},
    {19501, {90, 115, 145, 180, 220, 260}},
    {21001, {80, 105, 140, 165, 185, 230}},
    {23001, {80, 105, 140, 165, 185, 230}},
    {24501, {75, 100, 120, 145, 170, 195}},
    {26001, {65, 90, 115, 140, 155, 180}},
    {27501, {55, 80, 105, 130, 140, 170}},
    {29501, {50, 75, 100, 115, 130, 155}},
    {31001, {40, 55, 80, 100, 115, 130}},
    {32501, {35, 50, 65, 80, 100, 105}},
    {34001, {25, 40, 50, 65, 80, 90}},
    {36001, {15, 35, 40, 55, 65, 75}},
    {kOpenTop, {0, 0, 0, 0, 0, 0}},
};

inline constexpr std::size_t kLowRowsMax = 24;

inline constexpr YearTable<1977, 2021, std::span<const LowRow>> low("low-income rebate", {
    {1977, 1980, low77}, {1981, 1993, low81}, {1994, 1997, low94}, {1998, 2020, low98},
    {2021, 2021, low21}});

// Food and medical rebate: the medical amount and the food amount per
// person (the medical amount is read through 1985, the food amount through
// 1989).
inline constexpr YearTable<1977, 1994> amed("amed", {
    {1977, 1980, 5}, {1981, 1989, 7.5}, {1990, 1994, 0}});
inline constexpr YearTable<1977, 1989> food("food", {
    {1977, 1978, 0}, {1979, 1980, 40}, {1981, 1985, 45}, {1986, 1989, 52.5}});
// 1990: the food rebate per person by household income, single and others.
inline constexpr Rows<4> foods = {{{6000, 52.5}, {9000, 38}, {10500, 14}, {kOpenTop, 0}}};
inline constexpr Rows<4> foodm = {{{9000, 52.5}, {14000, 38}, {16000, 14}, {kOpenTop, 0}}};

// Child care credit: the income below which it is paid.
inline constexpr YearTable<1981, 2021> chlim("chlim", {
    {1981, 1989, 13936}, {1990, 1990, 15808}, {1991, 1995, 17680}, {1996, 1996, 18200},
    {1997, 1997, 20137}, {1998, 2007, 21424}, {2008, 2008, 27248}, {2009, 2021, 30160}});

// Property tax rebate for the aged: the property tax a unit bears itself, by
// modified gross income. The rebate ends above 16000; an income of 16000
// itself, the last class's top, bears 180.
inline constexpr Rows<17> proptb = {{
    {1000, 20}, {2000, 25}, {3000, 30}, {4000, 35}, {5000, 40}, {6000, 45}, {7000, 50},
    {8000, 55}, {9000, 60}, {10000, 75}, {11000, 90}, {12000, 105}, {13000, 120},
    {14000, 135}, {15000, 150}, {16000, 180}, {kOpenTop, 180}}};

// Earned income credit: the share of the federal credit.
inline constexpr YearTable<2007, 2021> eicr("eicr", {
    {2007, 2007, 0.08}, {2008, 2018, 0.1}, {2019, 2020, 0.17}, {2021, 2021, 0.2}});

// clang-format on

// ---------------------------------------------------------- data checks

template <std::size_t N>
constexpr bool low_thresholds_rise(const LowRow (&t)[N]) {
  for (std::size_t i = 1; i < N; ++i) {
    if (t[i - 1].threshold >= t[i].threshold) return false;
  }
  return true;
}

static_assert(std::size(low77) == 19 && std::size(low81) == 21 && std::size(low94) == 23 &&
              std::size(low98) == 24 && std::size(low21) == 24);
static_assert(low_thresholds_rise(low77) && low_thresholds_rise(low81) &&
              low_thresholds_rise(low94) && low_thresholds_rise(low98) &&
              low_thresholds_rise(low21));
static_assert(tops_rise(tab77s) && tops_rise(tab77m) && tops_rise(tb77sp));
static_assert(tops_rise(tab87s) && tops_rise(tab87h) && tops_rise(tab87m));
static_assert(tops_rise(tab94s) && tops_rise(tab94h) && tops_rise(tab94m));
static_assert(tops_rise(tab95s) && tops_rise(tab95h) && tops_rise(tab95m) && tops_rise(tab95e) &&
              tops_rise(tab96m));
static_assert(tops_rise(tab03s) && tops_rise(tab03h) && tops_rise(tab03m));
static_assert(tops_rise(tab04s) && tops_rise(tab04h) && tops_rise(tab04m));
static_assert(tops_rise(tab05s) && tops_rise(tab05h) && tops_rise(tab05m));
static_assert(tops_rise(tab21s) && tops_rise(tab21m));
static_assert(thresholds_rise(eldp85) && thresholds_rise(elds85) && thresholds_rise(eldm85));
static_assert(thresholds_rise(eldp87) && thresholds_rise(elds87) && thresholds_rise(eldm87));
static_assert(thresholds_rise(foods) && thresholds_rise(foodm) && thresholds_rise(proptb));

}  // namespace vorpel::nm
