// Years after the last coded state law (2022 and 2023) are computed under the
// 2021 law on amounts deflated by the price index, and the tax re-inflated;
// they take none of the rules that law limited to 2020 and 2021. Records
// through the whole program.
//
// The deflation factor f of 2022 is (2730 / 1024) / 2.512278 = 1.0611945,
// of 2023 (2814 / 1024) / 2.512278 = 1.0938467: an amount of the 2021 law
// weighs f times as much in the dollars of the later year.
#include <gtest/gtest.h>

#include "state_records.h"

namespace vorpel::testing {
namespace {

const char* const kHeader = "year state mstat page sage depx pwages ui";

// The District's earned income credit of a worker without children takes the
// credit percentage, earned income amount and ages of section 32 of the year:
// in 2021 the terms of that year alone (15.3 percent up to 1502, no upper
// age), from 2022 7.65 percent up to the year's maximum, ages 25 to 64. Wages
// 8000 stay below the District's phase-out start and leave no tax before the
// credit (standard deduction 12550).
TEST(StateLaterYears, DistrictEarnedIncomeCreditWithoutChildren) {
  check_state_records(
      kHeader, {
                   // 15.3% x 8000 = 1224, below 1502; no upper age in 2021.
                   {"2021, aged 70", "2021 9 1 70 0 0 8000 0", "-1224.00"},
                   // 7.65% x 8000 = 612, at most the 2022 maximum 560 (7.65% of
                   // 7320).
                   {"2022, aged 30", "2022 9 1 30 0 0 8000 0", "-560.00"},
                   // 65 or over: not eligible from 2022.
                   {"2022, aged 70", "2022 9 1 70 0 0 8000 0", ".00"},
                   // 612, at most the 2023 maximum 600 (7.65% of 7840).
                   {"2023, aged 30", "2023 9 1 30 0 0 8000 0", "-600.00"},
               });
}

// Minnesota's working family credit without a qualifying child, from 2019,
// needs the taxpayer, or a spouse of a joint return, aged 21 to 64 (Minn.
// Stat. 290.0671 subd. 1(a)(1)); in 2021 alone 19 to 64. Wages 8000 leave no
// tax (standard deduction 12200 and more); the credit is the maximum (2019
// 279, 2021 286) between the end of the phase-in (7150, 7340) and the
// phase-out start (8730, 8960; joint 14570).
TEST(StateLaterYears, MinnesotaWorkingFamilyCreditAges) {
  check_state_records(
      "year state mstat page sage depx dep18 pwages",
      {
          {"2019, aged 30", "2019 24 1 30 0 0 0 8000", "-279.00"},
          {"2019, aged 20", "2019 24 1 20 0 0 0 8000", ".00"},
          {"2019, aged 18", "2019 24 1 18 0 0 0 8000", ".00"},
          {"2019, aged 66", "2019 24 1 66 0 0 0 8000", ".00"},
          // A joint return with one spouse of the ages has it.
          {"2019, couple 66 and 30", "2019 24 2 66 30 0 0 8000", "-279.00"},
          {"2019, couple 66 and 67", "2019 24 2 66 67 0 0 8000", ".00"},
          // With a qualifying child there is no age test: 9.35% x 8000.
          {"2019, aged 20, a child", "2019 24 1 20 0 1 1 8000", "-748.00"},
          {"2020, aged 20", "2020 24 1 20 0 0 0 8000", ".00"},
          {"2021, aged 19", "2021 24 1 19 0 0 0 8000", "-286.00"},
          // 2022 under the 2021 law: 21 again. 8000 / f = 7538.68 is past the
          // phase-in: 286 x f = 303.50.
          {"2022, aged 19", "2022 24 1 19 0 0 0 8000", ".00"},
          {"2022, aged 21", "2022 24 1 21 0 0 0 8000", "-303.50"},
      });
}

// Delaware's exclusion of unemployment compensation (benefits of 2020 and
// 2021), Maryland's subtraction (the RELIEF Act, 2020 and 2021) and
// Massachusetts's deduction (2020 and 2021 returns) do not reach a later
// year's benefits.
TEST(StateLaterYears, UnemploymentCompensationOf2020And2021Only) {
  check_state_records(
      kHeader,
      {
          // Delaware 2021: the 12000 is exempt: 20000 - standard 3250 =
          // 16750: 3000 x 2.2% + 5000 x 3.9% + 6750 x 4.8% = 66 + 195 + 324
          // = 585, less the exemption credit 110.
          {"DE 2021, excluded", "2021 8 1 40 0 0 20000 12000", "475.00"},
          // 2022: 32000 / f - 3250 = 26904.70: 66 + 195 + 480 + 260 + 1904.70
          // x 5.55% = 1106.71, less 110: 996.71 x f = 1057.70.
          {"DE 2022, taxed", "2022 8 1 40 0 0 20000 12000", "1057.70"},
          // 2023: 32000 / f - 3250 = 26004.56: 1001 + 1004.56 x 5.55% =
          // 1056.75, less 110: 946.75 x f = 1035.60.
          {"DE 2023, taxed", "2023 8 1 40 0 0 20000 12000", "1035.60"},
          // Maryland 2022: 32000 / f = 30154.70, standard deduction at its
          // ceiling 2350, exemption 3200: 24604.70: 20 + 30 + 40 + 21604.70
          // x 4.75% = 1116.22 x f = 1184.53.
          {"MD 2022, taxed", "2022 21 1 40 0 0 20000 12000", "1184.53"},
          // Massachusetts 2022: Part B income 20000 / f less the social
          // security deduction 765 / f (7.65% of the wages) and the exemption
          // 4400, at 5%, re-inflated: 5% x (19235 - 4400 f) = 5% x 14565.75.
          {"MA 2022, taxed", "2022 22 1 40 0 0 10000 10000", "728.29"},
          // 2023: 5% x (19235 - 4400 x 1.0938467) = 5% x 14422.07.
          {"MA 2023, taxed", "2023 22 1 40 0 0 10000 10000", "721.10"},
      });
}

// New York's earned income credit shares the federal credit recomputed on its
// own income under the law of 2020 or 2021; a later year shares the federal
// credit of its own year, not one of the terms of 2021 alone.
TEST(StateLaterYears, NewYorkEarnedIncomeCreditOfTheYear) {
  check_state_records(
      kHeader,
      {
          // Couple without children, wages 10000, 2022: the federal credit
          // 7.65% x 10000 = 765, at most 560 (below the joint phase-out start
          // 15290); New York 30% of it: 168, nothing to take it from (no tax
          // below the standard deduction 16050).
          {"2022 couple without children", "2022 33 2 30 30 0 10000 0", "-168.00"},
      });
}

}  // namespace
}  // namespace vorpel::testing
