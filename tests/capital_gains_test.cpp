#include <gtest/gtest.h>

#include "core/arith.h"
#include "core/run.h"
#include "federal/capital_gains.h"
#include "federal/schedules_2001.h"
#include "tables/price_index.h"

namespace vorpel {
namespace {

// Gain items of the tax-unit record.
struct Items {
  double qualdiv = 0, ltcg = 0, stcg = 0, gain25 = 0, gain28 = 0, invelect = 0, cgdist = 0;
};

// Every result of tax01, with the three slots it writes into the federal result record.
struct Want {
  double tax, rate, regtax, taxng, taxltg, sch10, sch20, sch25, addtax, tenpct, bp, ymod;
};

struct GainCase {
  const char* what;
  int year;
  double taxinc;
  int sepret, nfile;
  double ltg;
  double capgn;  // slot capgn of the federal result record (2003 worksheet)
  Items items;
  Want want;
};

Want call01(Run& run, const GainCase& c) {
  TaxUnit data;
  data[U::qualdiv] = c.items.qualdiv;
  data[U::ltcg] = c.items.ltcg;
  data[U::stcg] = c.items.stcg;
  data[U::gain25] = c.items.gain25;
  data[U::gain28] = c.items.gain28;
  data[U::invelect] = c.items.invelect;
  data[U::cgdist] = c.items.cgdist;
  run.comnew[F::capgn] = c.capgn;
  run.psubr.xndx = xndxa(c.year);
  Want g{};
  double brac15 = 0;
  tax01(run, c.year, c.taxinc, c.sepret, c.nfile, g.rate, g.tax, data, brac15, g.regtax, g.taxng,
        g.taxltg, c.ltg, g.sch10, g.sch20, g.sch25, g.addtax);
  g.tenpct = run.comnew[F::tenpct];
  g.bp = run.comnew[F::bp];
  g.ymod = run.comnew[F::ymod];
  return g;
}

void expect_same(const Want& got, const Want& want) {
  // Exact: the worksheets are computed line by line in double precision.
  EXPECT_EQ(got.tax, want.tax);
  EXPECT_EQ(got.rate, want.rate);
  EXPECT_EQ(got.regtax, want.regtax);
  EXPECT_EQ(got.taxng, want.taxng);
  EXPECT_EQ(got.taxltg, want.taxltg);
  EXPECT_EQ(got.sch10, want.sch10);
  EXPECT_EQ(got.sch20, want.sch20);
  EXPECT_EQ(got.sch25, want.sch25);
  EXPECT_EQ(got.addtax, want.addtax);
  EXPECT_EQ(got.tenpct, want.tenpct);
  EXPECT_EQ(got.bp, want.bp);
  EXPECT_EQ(got.ymod, want.ymod);
}

// Single-precision gain rates, widened:
//   0.05s = 0.05000000074505806   0.1s = 0.10000000149011612
//   0.15s = 0.15000000596046448   0.2s = 0.20000000298023224
//   0.28s = 0.2800000011920929
const GainCase kCases[] = {
    // No gains, 2010 single 50000: worksheet 0, taxng = regtax = 4681.25 +
    // 25% x 16000 = 8681.25; the tie keeps the regular tax and its floor 34000.
    {"2010 no gains", 2010, 50000, 1, 1, 0, 0, {},
     {8681.25, 0.25, 8681.25, 8681.25, 0, 0, 0, 0, 0, 0, 34000, 0}},

    // 2001 single 20000 all long-term gain: xl4 = xl9 = 20000, xl10 = xl12 =
    // xl13 = 0, ordinary part 0 (rate 0, taxng 0); xl16 = 20000 below brac15
    // 27050: sch10 = 0.1s x 20000. Regular 600 + 15% x 14000 = 2700. Rate:
    // r10 = 0.1s (below brac15, ordinary part under 1); floor of the ordinary walk 0.
    {"2001 all gain at 10%", 2001, 20000, 1, 1, 20000, 0, {.ltcg = 20000},
     {2000.0000298023224, 0.10000000149011612, 2700, 0, 2000.0000298023224, 2000.0000298023224, 0,
      0, 0, 2700 - 2000.0000298023224, 0, 0}},

    // 2001 single 150000, no gains: the ordinary walk passes the whole 27.5%
    // bracket (27050 to 65550), so ymod = 150000 - 27050 = 122950. Tax 600 +
    // 3157.50 + 10587.50 + 21716 + 35.5% x 13250 = 40764.75.
    {"2001 ordinary income through the 27.5% bracket", 2001, 150000, 1, 1, 0, 0, {},
     {40764.75, 0.355, 40764.75, 40764.75, 0, 0, 0, 0, 0, 0, 136750, 122950}},
    // Separate 75000: joint walk on 150000, 27.5% bracket from 45200:
    // ymod = (150000 - 45200) / 2 = 52400; tax (1200 + 4980 + 17613.75 +
    // 30.5% x 40750) / 2 = 18111.25.
    {"2001 separate, ymod per return", 2001, 75000, 2, 2, 0, 0, {},
     {18111.25, 0.305, 18111.25, 18111.25, 0, 0, 0, 0, 0, 0, 109250, 52400}},
    // 2002: the 27% rate is below 0.27s, ymod stays 0. 600 + 3292.50 +
    // 10732.50 + 22065 + 35% x 8750 = 39752.50.
    {"2002 never sets ymod", 2002, 150000, 1, 1, 0, 0, {},
     {39752.5, 0.35, 39752.5, 39752.5, 0, 0, 0, 0, 0, 0, 141250, 0}},

    // 2002 single 100000, ltg 30000, gain28 5000, stcg -2000, gain25 4000:
    // xl4 30000, xl5 = xl6 = 3000, xl9 = 30000 - 3000 - 4000 = 23000; xl10
    // 77000, xl12 27950, xl13 70000: ordinary 70000, taxng 3892.50 + 27% x
    // 39750 + 30% x 2300 = 15315. xl16 0; xl24 23000: sch20 = 0.2s x 23000;
    // xl30 = 4000: sch25 1000; xl33 = 100000 - 97000 = 3000: sch28 = 3000 x
    // 0.28s. taxltg 4600.0000685453415 + 1000 + 840.0000035762787.
    {"2002 worksheet, all four rates", 2002, 100000, 1, 1, 30000, 0,
     {.ltcg = 30000, .stcg = -2000, .gain25 = 4000, .gain28 = 5000},
     {21755.00007212162, 0.3, 24315, 15315, 6440.00007212162, 0, 4600.0000685453415, 1000, 0,
      2559.99992787838, 67700, 0}},
    // 2001 head 60000, ltg 20000, invelect 1500, gain28 6000, stcg 1000,
    // gain25 3000: xl4 18500, xl5 7000, xl6 6000, xl9 9500; xl12 36250, xl13
    // 41500: ordinary 41500, ending inside the 27.5% bracket (ymod 0): taxng
    // 4937.50 + 27.5% x 5250 = 6381.25. sch20 = 0.2s x 9500; sch25 = 0.25 x
    // 3000; xl33 = 60000 - (41500 + 9500 + 3000) = 6000: sch28 = 6000 x 0.28s.
    {"2001 worksheet with the gain taken out", 2001, 60000, 1, 3, 20000, 0,
     {.ltcg = 20000, .stcg = 1000, .gain25 = 3000, .gain28 = 6000, .invelect = 1500},
     {10711.250035464764, 0.275, 11468.75, 6381.25, 4330.000035464764, 0, 1900.0000283122063, 750,
      0, 757.4999645352364, 36250, 0}},

    // 2002 single 105100.001, ltg = ltcg 11276.001: xl9 11276.001, ordinary
    // part 93824 (taxng 14625 + 30% x 26124 = 22462.20), xl24 = xl9 at 20%;
    // xl33 = taxinc - (((taxin9 + xl16) + xl24) + xl30) is exactly 0
    // (subtracting the four one by one leaves 3.6e-12 at 28%).
    {"2002 worksheet, the 28% line grouped", 2002, 105100.001, 1, 1, 11276.001, 0,
     {.ltcg = 11276.001},
     {24717.4002336051, 0.3, 25845.0003, 22462.2, 2255.200233605102, 0, 2255.200233605102, 0, 0,
      1127.600066394898, 67700, 0}},
    // 2002 single 75741.001, ltg = ltcg 5406.002: ordinary portion 70334.99900000001
    // (taxng 15415.499700000004); xl33 = 75741.001 - (70334.99900000001 +
    // 5406.002) = -1.46e-11, floored at 0 before the 28%.
    {"2002 worksheet, the 28% line floored", 2002, 75741.001, 1, 1, 5406.002, 0,
     {.ltcg = 5406.002},
     {16496.700116111144, 0.3, 17037.300300000003, 15415.499700000004, 1081.2004161111415, 0,
      1081.2004161111415, 0, 0, 540.6001838888587, 67700, 0}},

    // 2003 single 20000, ltg 2000, capgn 1000, qualdiv 1000: ordinary part
    // xl18 = 18000 (taxng 700 + 15% x 11000 = 2350); xl19 = 2000 below brac15
    // 28400: the dividends at 5% (sch5 = 0.05s x 1000), the other 1000 at 10%
    // (sch10 = 0.1s x 1000); sch20, sch25, sch28 0. Regular 2650.
    {"2003 dividends at 5%, gains at 10%", 2003, 20000, 1, 1, 2000, 1000, {.qualdiv = 1000},
     {2500.000002235174, 0.15, 2650, 2350, 150.00000223517418, 100.00000149011612, 0, 0, 0,
      149.99999776482582, 7000, 0}},
    // 2003 single 100000, ltg 40000, capgn 30000, qualdiv 10000, gain25 3000,
    // gain28 2000: xl11 = xl12 = 5000, xl13 35000; xl18 = 60000 (taxng 3910 +
    // 25% x 31600 = 11810); xl19 0; xl31 35000: dividends 10000 at 15%
    // (sch15 = 0.15s x 10000), 25000 at 20%; xl43 3000 at 25%; xl46 = 100000
    // - 60000 - 35000 - 3000 = 2000 at 28% (0.28s x 2000). Regular 14010 +
    // 28% x 31200 = 22746.
    {"2003 dividends at 15%, gains at 20, 25 and 28%", 2003, 100000, 1, 1, 40000, 30000,
     {.qualdiv = 10000, .gain25 = 3000, .gain28 = 2000},
     {19620.000136494637, 0.25, 22746, 11810, 7810.0001364946365, 0, 5000.000074505806, 750, 0,
      3125.9998635053635, 28400, 0}},

    // 2003 single 50000, qualdiv 5000 = ltg, a net capital loss (capgn -3000)
    // and gain28 2000: xl9 = max(0, capgn) = 0, so xl12 = 0 and all 5000 of
    // dividends count (xl13 5000); xl18 45000 (taxng 3910 + 25% x 16600 =
    // 8060); dividends at 15% (sch15 = 0.15s x 5000); no 28% line.
    {"2003 the gain included in income limits the 28% gain", 2003, 50000, 1, 1, 5000, -3000,
     {.qualdiv = 5000, .gain28 = 2000},
     {8810.000029802322, 0.25, 9310, 8060, 750.0000298023224, 0, 0, 0, 0, 499.9999701976776, 28400,
      0}},

    // 2003 single 40000, ltg 20000 of which qualdiv 15000, capgn 5000: xl18
    // 20000 (taxng 2650); xl19 = 28400 - 20000 = 8400 of dividends at 5%
    // (0.05s x 8400); xl31 11600: the other 15000 - 8400 = 6600 of dividends
    // at 15%, 5000 of gain at 20%. Rate: r20 = 0.15s (gain crossing brac15).
    {"2003 dividends across brac15", 2003, 40000, 1, 1, 20000, 5000, {.qualdiv = 15000},
     {5060.000060498714, 0.15000000596046448, 6810, 2650, 2410.0000604987144, 0, 1000.0000149011612,
      0, 0, 1749.9999395012856, 7000, 0}},

    // 2012 single 20000, ltg 10000 (qualdiv 6000, ltcg 4000) and a 28% gain
    // of 5000, more than the 4000 of other gain: xl12 = min(5000, 4000), xl13
    // = 10000 - 4000 = 6000; xl14 = xl17 = xl19 = 14000 (taxng 870 + 15% x
    // 5300 = 1665); xl20 = 6000 at 0%; xl32 = 20000 - (14000 + 6000) = 0.
    {"2012 28% gain above the other gain", 2012, 20000, 1, 1, 10000, 0,
     {.qualdiv = 6000, .ltcg = 4000, .gain28 = 5000},
     {1665, 0.15, 2565, 1665, 0, 0, 0, 0, 0, 900, 8700, 0}},

    // 2010 single, with the 0.001 the driver adds to dividends: taxinc
    // 60000.001, qualdiv 1000.001, ltg 5000.001. xl19 = 55000 (taxng 4681.25
    // + 25% x 21000 = 9931.25); xl23 = xl13 = 5000.001: sch20 = 0.15s x xl13;
    // the 28% line xl32 = 60000.001 - (55000 + xl23) = -2.04e-12, not
    // floored, so taxltg falls below sch20 in the 13th digit. Regular 4681.25
    // + 25% x 26000.001 = 11181.25025.
    {"2010 dividends with 0.001", 2010, 60000.001, 1, 1, 5000.001, 0,
     {.qualdiv = 1000.001, .ltcg = 4000},
     {10681.250179802326, 0.25, 11181.25025, 9931.25, 750.0001798023263, 0, 750.0001798023284, 0,
      0, 500.00007019767327, 34000, 0}},
    // 2006 single 20000.001 of which 0.001 dividends: xl20 = 20000.001 -
    // 20000 (0.0010000000002037268) at 5%: sch10 = 0.05s x xl20; taxng on
    // 20000: 755 + 15% x 12450 = 2622.50.
    {"2006 only the 0.001 dividends", 2006, 20000.001, 1, 1, 0.001, 0, {.qualdiv = 0.001},
     {2622.5000500000006, 0.15, 2622.50015, 2622.5, 5.00000007552444e-05, 5.00000007552444e-05, 0,
      0, 0, 9.999999929277692e-05, 7550, 0}},
    // 2016 joint 150000.001, ltg 62500.001 (qualdiv 2500.001), gain25 7000,
    // gain28 3000: xl9 60000, xl12 10000, xl13 52500.001; xl19 =
    // 87499.99999999999 (taxinc - xl13 rounds below 87500), taxng 13417.499999999996;
    // xl23 52500.001 at 15%, xl29 7000 at 25%, xl32 3000 at 28%.
    {"2016 joint worksheet with 0.001", 2016, 150000.001, 1, 2, 62500.001, 0,
     {.qualdiv = 2500.001, .ltcg = 60000, .gain25 = 7000, .gain28 = 3000},
     {23882.500466500667, 0.25, 29042.500249999997, 13417.499999999996, 10465.00046650067, 0,
      7875.000462924391, 1750, 0, 5159.99978349933, 75300, 0}},
    // 2010 single 62235.001, qualdiv 14509.001, ltcg 4234, gain25 848: xl9 =
    // ltg - qualdiv = 4234, xl13 = ltg - 848; xl19 = 43492 (taxng 4681.25 +
    // 25% x 9492 = 7054.25); xl23 = xl13 at 15%, xl29 = 848 less the rounding
    // of xl28 at 25% (211.99999999999818); xl32 = taxinc - (((xl19 + xl20) +
    // xl23) + xl29), summed in that order: any other grouping moves the
    // 28% line and the tax (to 9950.500256662519).
    {"2010 worksheet sums in order", 2010, 62235.001, 1, 1, 14509.001 + 4234, 0,
     {.qualdiv = 14509.001, .ltcg = 4234, .gain25 = 848},
     {9950.500256662515, 0.25, 11740.00025, 7054.25, 2896.250256662516, 0, 2684.250256662518,
      211.99999999999818, 0, 1789.4999933374838, 34000, 0}},
    // 2003 single 189382.001, qualdiv 8268.001, capgn = ltcg 40668, gain28
    // 2692: xl13 = ltg - 2692; xl18 = 140446 (taxng 34070.88); dividends at
    // 15%, the rest of xl31 at 20%; xl46 = (((xl1 - xl18) - xl19) - xl31) -
    // xl43 at 28%, subtracted in that order (another order gives
    // 43660.040315667546).
    {"2003 worksheet subtracts in order", 2003, 189382.001, 1, 1, 8268.001 + 40668, 40668,
     {.qualdiv = 8268.001, .ltcg = 40668, .gain28 = 2692},
     {43660.04031566754, 0.28, 50067.06032999999, 34070.880000000005, 9589.160315667536, 0,
      7595.2001131772995, 0, 0, 6407.020014332455, 68800, 0}},
    // 2010 single 44000 with 10000 gain at 25%: ordinary 34000, the top of the
    // 15% bracket (taxng 4681.25, floor 8375), + 0.25 x 10000 = 7181.25, the
    // regular tax exactly: the tie keeps the regular tax and its floor 34000;
    // the rate is the worksheet's 0.15.
    {"2010 tie keeps the regular floor", 2010, 44000, 1, 1, 10000, 0,
     {.ltcg = 10000, .gain25 = 10000},
     {7181.25, 0.15, 7181.25, 4681.25, 2500, 0, 0, 2500, 0, 0, 34000, 0}},
    // 2005 single 80000, invelect 2000 above 1: xl6 = 6000 - 2000 = 4000,
    // xl7 = min(10000, 7000) + 500 = 7500 = xl9, xl10 = xl13 = 11500 (not
    // ltg 13500): xl19 68500 (taxng 4090 + 25% x 38800 = 13790), sch20 =
    // 0.15s x 11500. Regular 14652.50 + 28% x 8050 = 16906.50.
    {"2005 investment-interest election", 2005, 80000, 1, 1, 13500, 0,
     {.qualdiv = 6000, .ltcg = 10000, .stcg = -3000, .invelect = 2000, .cgdist = 500},
     {15515.000068545341, 0.25, 16906.5, 13790, 1725.0000685453415, 0, 1725.0000685453415, 0, 0,
      1391.4999314546585, 29700, 0}},
    // 2009 single 30000 with 10000 gain below brac15 33950: 0% (cgrat1 0);
    // tax = taxng on 20000 = 835 + 15% x 11650 = 2582.50; regular 4082.50.
    {"2009 gains at 0%", 2009, 30000, 1, 1, 10000, 0, {.ltcg = 10000},
     {2582.5, 0.15, 4082.5, 2582.5, 0, 0, 0, 0, 0, 1500, 8350, 0}},

    // 2013 single 500000, cglong 100000: ordinary 400000 (the top of the 35%
    // bracket: taxng 116163.75, rate 0.35) is not above topbrk 400000, so
    // addtax = 0.05s x min(500000 - 400000, 100000); rate 0.35 + 0.05s.
    // sch20 = 0.15s x 100000. Regular 116163.75 + 39.6% x 100000 = 155763.75.
    {"2013 extra 5%, income above topbrk", 2013, 500000, 1, 1, 100000, 0, {.ltcg = 100000},
     {136163.75067055225, 0.40000000074505804, 155763.75, 116163.75, 20000.000670552254, 0,
      15000.000596046448, 0, 5000.000074505806, 19599.999329447746, 398350, 0}},
    // 2015 joint 600000, cglong 50000: ordinary 550000 above topbrk 464850:
    // addtax = 0.05s x 50000; taxng 129996.50 + 39.6% x 85150 = 163715.90.
    {"2015 extra 5%, ordinary part above topbrk", 2015, 600000, 1, 2, 50000, 0, {.ltcg = 50000},
     {173715.90033527612, 0.4460000007450581, 183515.9, 163715.9, 10000.000335276127, 0,
      7500.000298023224, 0, 2500.000037252903, 9799.999664723873, 464850, 0}},
    // 2018 separate 300000, cglong 100000: brac15 38600, topbrk 479000 / 2 =
    // 239500; ordinary 200000 not above it: addtax = 0.05s x 60500. taxng:
    // joint walk on 400000 (top of the 32% bracket) 91379 / 2 = 45689.50.
    {"2018 separate", 2018, 300000, 2, 2, 100000, 0, {.ltcg = 100000},
     {63714.50064112246, 0.37000000074505807, 80689.5, 45689.5, 18025.00064112246, 0,
      15000.000596046448, 0, 3025.0000450760126, 16974.99935887754, 315000, 0}},
    // 2022 single 459700: topbrk 459650 (not 459750), so 50 of gain bears the
    // extra 5%: addtax = 0.05s x 50.
    {"2022 single topbrk 459650", 2022, 459700, 1, 1, 100000, 0, {.ltcg = 100000},
     {114650.5005960837, 0.40000000074505804, 134648, 99648, 15002.5005960837, 0,
      15000.000596046448, 0, 2.500000037252903, 19997.4994039163, 215950, 0}},

    // 2001 single 50000, ltg 60000 all of it 28% gain: xl9 40000, ordinary
    // 10000 (taxng 1200); xl16 = 27050 - 10000 = 17050 at 10%, xl24 22950 at
    // 20%. Rate: r10 = -0.1s; income up to cglong 60000, above brac15, ordinary
    // above 0: r20 = 2 x 0.2s.
    {"2001 rate twice the gain rate", 2001, 50000, 1, 1, 60000, 0, {.gain28 = 20000},
     {7495.00009380281, 0.4000000059604645, 10068.75, 1200, 6295.00009380281, 1705.0000254064798,
      4590.00006839633, 0, 0, 2573.7499061971903, 6000, 0}},
};

TEST(Tax01Gains, WorksheetBranches) {
  for (const GainCase& c : kCases) {
    SCOPED_TRACE(c.what);
    vorpel::Run run;
    expect_same(call01(run, c), c.want);
  }
}

TEST(Tax01Gains, RatePieces) {
  // brac15 34000 in 2010, 27050 in 2001; cglong = ltg.
  struct R {
    int year;
    double taxinc, ltg, gain28, rate;
  } cases[] = {
      // Ordinary part 0 below brac15: r10 = 0.1s (the ordinary walk gives 0).
      {2010, 20000, 20000, 0, S(0.1f)},
      // Ordinary 10000, gain crossing brac15: r20 = 0.15s above the walk's 0.15.
      {2010, 50000, 40000, 0, S(0.15f)},
      // Gain above taxable income, income above brac15, no ordinary part: r20 = 0.15s.
      {2010, 50000, 60000, 0, S(0.15f)},
      // Ordinary part above brac15: the walk's 25%.
      {2010, 100000, 30000, 0, 0.25},
      // Gain inside the 15% bracket: the walk's 15%.
      {2010, 20000, 5000, 0, 0.15},
      // 2001, gain 30000 above taxable income 20000 below brac15, of which
      // 25000 at 28%: xl9 5000, ordinary part 15000 above 0: r20 = 0.2s.
      {2001, 20000, 30000, 25000, S(0.2f)},
  };
  for (const R& c : cases) {
    SCOPED_TRACE(testing::Message() << c.year << " " << c.taxinc << " " << c.ltg);
    vorpel::Run run;
    const Items items{.ltcg = c.ltg, .gain28 = c.gain28};
    const Want w = call01(run, {"", c.year, c.taxinc, 1, 1, c.ltg, 0, items, {}});
    EXPECT_EQ(w.rate, c.rate);
  }
}

TEST(Tax01Gains, WorksheetAboveTheRegularTax) {
  // cgmul 3: gains at 0.15s x 3 = 0.45000001788; 2010 single 100000 with
  // 50000 gain: 8681.25 + 22500.00089 above the regular 21709.25, so the tax
  // is the regular one (floor 82400), while the rate is the worksheet's 0.25.
  vorpel::Run run;
  run.psubr.cgmul = 3;
  const Want w = call01(run, {"", 2010, 100000, 1, 1, 50000, 0, {.ltcg = 50000}, {}});
  expect_same(w, {21709.25, 0.25, 21709.25, 8681.25, 22500.00089406967, 0, 22500.00089406967, 0, 0,
                  0, 82400, 0});
}

TEST(Tax01Gains, NoGainRates) {
  // nocgrate: the regular tax and rate, saving 0; the floor stays the worksheet's.
  vorpel::Run run;
  run.psubr.extnd[ext::nocgrate] = 1;
  const GainCase c{"", 2010, 60000.001, 1, 1, 5000.001, 0, {.qualdiv = 1000.001, .ltcg = 4000}, {}};
  const Want w = call01(run, c);
  EXPECT_EQ(w.tax, 11181.25025);
  EXPECT_EQ(w.rate, 0.25);
  EXPECT_EQ(w.tenpct, 0);
  EXPECT_EQ(w.bp, 34000);
  EXPECT_EQ(w.sch20, 750.0001798023284);  // the worksheet still runs
  // 2001 with gains: rate = the schedule's 0.15, not r10 = 0.1s.
  const Want w01 = call01(run, {"", 2001, 20000, 1, 1, 20000, 0, {.ltcg = 20000}, {}});
  EXPECT_EQ(w01.tax, 2700);
  EXPECT_EQ(w01.rate, 0.15);
  EXPECT_EQ(w01.bp, 0);  // floor of the worksheet's ordinary walk
}

TEST(Tax01Gains, NegativeTaxableIncome) {
  // 2004 and later: the 28% line would carry the negative income into a
  // negative tax (0.28s x -5000); a negative taxable income bears none.
  for (int year : {2001, 2003, 2010, 2022}) {
    SCOPED_TRACE(year);
    vorpel::Run run;
    const Want w = call01(run, {"", year, -5000, 1, 1, 3000, 3000, {.qualdiv = 1000}, {}});
    EXPECT_EQ(w.tax, 0);
    EXPECT_EQ(w.regtax, 0);
    EXPECT_EQ(w.taxltg, 0);
    EXPECT_EQ(w.tenpct, 0);
    EXPECT_EQ(w.bp, 0);
  }
}

TEST(Tax01Gains, ResultSlotsAsTheFederalCalculatorPassesThem) {
  // The federal calculator passes slots of the federal result record for the
  // results; the direct writes of tenpct, bp and ymod touch none of them.
  vorpel::Run run;
  TaxUnit data;
  data[U::ltcg] = 100000;
  run.comnew[F::ltg] = 100000;
  run.psubr.xndx = xndxa(2013);
  FedResult& c = run.comnew;
  double tax11 = 0, brac15 = 0;
  tax01(run, 2013, 500000, 1, 1, c[F::regrat], tax11, data, brac15, c[F::regtax], c[F::taxng],
        c[F::taxltg], c[F::ltg], c[F::sch10], c[F::sch20], c[F::sch25], c[F::addtax]);
  EXPECT_EQ(tax11, 136163.75067055225);
  EXPECT_EQ(c[F::regrat], 0.40000000074505804);
  EXPECT_EQ(c[F::regtax], 155763.75);
  EXPECT_EQ(c[F::taxng], 116163.75);
  EXPECT_EQ(c[F::taxltg], 20000.000670552254);
  EXPECT_EQ(c[F::sch20], 15000.000596046448);
  EXPECT_EQ(c[F::addtax], 5000.000074505806);
  EXPECT_EQ(c[F::tenpct], 155763.75 - 136163.75067055225);
  EXPECT_EQ(c[F::bp], 398350);
  EXPECT_EQ(c[F::ymod], 0);
  EXPECT_EQ(c[F::ltg], 100000);
  EXPECT_EQ(brac15, 36250);
}

}  // namespace
}  // namespace vorpel
