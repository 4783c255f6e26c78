// Credits, other taxes, the final tax and the marginal-rate decomposition of
// the 1987-2023 federal income tax, stage by stage: the year parameters set
// the filing status, the amounts of the earlier stages are set by hand, then
// the credit stages run.

#include <gtest/gtest.h>

#include <algorithm>

#include "core/arith.h"
#include "core/run.h"
#include "federal/care.h"
#include "federal/law87_state.h"

namespace vorpel {
namespace {

class Law87CreditTest : public ::testing::Test {
 protected:
  vorpel::Run run;
  TaxUnit data;
  Law87Work w{};
  int lawyr = 0;
  FedResult& c = run.comnew;

  // A return of filing-status code mstat in law year y with AGI and earned
  // income agi, the year parameters of the first stage and dagidw 1.
  void start(int y, int mstat, double agi) {
    lawyr = y;
    data.clear();
    data[U::mstat] = mstat;
    data[U::txp] = mstat == 2 ? 2 : 1;
    data[U::ided] = -2;
    run.comnew.clear();
    w = Law87Work{};
    l87::year_parameters(ctx(), w);
    c[F::agi] = agi;
    c[F::earny] = agi;
    w.earned = agi;
    w.agix = std::max(0.0, agi);
    c[F::dagidw] = 1;
  }
  Law87Ctx ctx() { return Law87Ctx{run, data, run.comnew, run.psubr, lawyr}; }

  // Tax before credits (no AMT).
  void tax_before_credits(double t) {
    c[F::taxbc] = t;
    c[F::taxbca] = t;
  }

  void child_care() { l87::child_care_credit(ctx(), w); }
  void elderly() { l87::elderly_credit(ctx(), w); }
  void child_and_education() { l87::child_and_education_credits(ctx(), w); }
  // The credit stages from the child tax credit to the final tax (no earned
  // income credit: earncr is set by hand).
  void credits_to_final() {
    l87::child_and_education_credits(ctx(), w);
    l87::credit_order(ctx(), w);
    l87::credit_rates(ctx(), w);
    l87::final_tax(ctx(), w);
  }
};

// ---------------------------------------------------------------------------
// Child and dependent care credit

// The rate falls one point per 2000 of AGI, continuously; the expenses are
// limited per person, to two persons, and to earnings.
TEST_F(Law87CreditTest, ChildCareRateAndExpenses) {
  const double p = S(0.01f);
  struct Case {
    int year;
    double agi, dep13, childcare;
    double child, chr, pchild, rchild;
  };
  const Case cases[] = {
      // AGI 20000 in 1990: 30 - 5 = 25 points; expenses 2000 (limit 2400).
      {1990, 20000, 1, 2000, 2000, 25 * p, 1, 1},            // rchild = 2000 / 2000
      // AGI 11000 in 1995: 30 - 0.5 points, not rounded to whole steps.
      {1995, 11000, 1, 5000, 2400, 29.5 * p, 1, 1.2},        // 2400 / 2000
      // The top rate 30 x 0.01s is below 0.3s: inside the piece's range.
      {1995, 8000, 2, 9000, 4800, 30 * p, 1, 2.4},
      // Three persons count as two; the floor of 20 percent: no piece.
      {2000, 60000, 3, 9000, 4800, 20 * p, 0, 0},
      // 2003 to 2012: 35 percent from 15000; the range of the piece ends at
      // 0.35s, so 34.5 percent is inside it ...
      {2005, 16000, 1, 3000, 3000, 34.5 * p, 1, 1.5},
      // ... and from 2013 it ends at 0.3s, so it is not.
      {2015, 16000, 1, 3000, 3000, 34.5 * p, 0, 0},
      // Earnings below the expenses limit them; 35 x 0.01s is below 0.35s.
      {2010, 4000, 2, 6000, 4000, 35 * p, 1, 2},
      // 2021: 8000 per person, 50 percent up to AGI 125000 ...
      {2021, 100000, 2, 20000, 16000, 0.5, 0, 0},
      // ... 50 - 12.5 points at 150000 ...
      {2021, 150000, 1, 8000, 8000, p * 37.5, 0, 0},
      // ... 20 percent from 183000 to 400000 ...
      {2021, 300000, 1, 8000, 8000, 0.2, 0, 0},
      // ... 20 - 5 points at 410000, inside the piece's range ...
      {2021, 410000, 1, 8000, 8000, p * 15, 0, 0},
      // ... nothing above 438000.
      {2021, 439000, 1, 8000, 8000, 0, 0, 0},
      // 2022 and 2023: 3000 per person again, 35 percent less a point per
      // 2000 above 15000: 35 - 7.5 points at 30000 ...
      {2022, 30000, 2, 9000, 6000, 27.5 * p, 1, 3},          // 6000 / 2000
      // ... and not below 20 percent.
      {2023, 50000, 1, 5000, 3000, 20 * p, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " agi " << k.agi);
    start(k.year, 1, k.agi);
    data[U::dep13] = k.dep13;
    data[U::childcare] = k.childcare;
    child_care();
    EXPECT_EQ(w.child, k.child);
    EXPECT_EQ(c[F::chr], k.chr);
    EXPECT_EQ(c[F::chcr], k.chr * k.child);
    EXPECT_EQ(c[F::pchild], k.pchild);
    EXPECT_EQ(c[F::rchild], k.rchild);
  }
  // 1990, AGI 20000: chr = 25 x 0.01s = 0.24999999441206455 and the credit
  // on 2000 of expenses 499.9999888241291.
  start(1990, 1, 20000);
  data[U::dep13] = 1;
  data[U::childcare] = 2000;
  child_care();
  EXPECT_EQ(c[F::chr], 0.24999999441206455);
  EXPECT_EQ(c[F::chcr], 499.9999888241291);
}

// Joint returns: no more than the lower earnings of the two spouses.
TEST_F(Law87CreditTest, ChildCareJointEarnings) {
  // Wages of one spouse only: the other's earnings are 0, so is the credit.
  start(2010, 2, 40000);
  data[U::dep13] = 1;
  data[U::childcare] = 3000;
  data[U::pwages] = 40000;
  child_care();
  EXPECT_EQ(w.child, 0);
  EXPECT_EQ(c[F::chcr], 0);

  // Business income of the taxpayer 20000, wages of the spouse 5000,
  // self-employment tax 2826: earned income 20000 + 5000 - 1413 = 23587.
  // By owner: the taxpayer earns 20000 - 1413 = 18587, the spouse 5000, so
  // 5000 of the 6000 of expenses count (an even split of the 18587 beyond
  // wages would have let all 6000 count).
  start(2010, 2, 23587);
  data[U::dep13] = 2;
  data[U::childcare] = 9000;
  data[U::pbusinc] = 20000;
  data[U::swages] = 5000;
  c[F::setax] = 2826;
  child_care();
  SpouseEarnings e = care_spouse_earnings(data, c, 2010);
  EXPECT_EQ(e.h, 18587);
  EXPECT_EQ(e.w, 5000);
  EXPECT_EQ(w.child, 5000);
  // 1988: no half of the self-employment tax came off earnings before 1990:
  // the taxpayer earns the whole 20000.
  start(1988, 2, 25000);
  data[U::pbusinc] = 20000;
  data[U::swages] = 5000;
  c[F::setax] = 2826;
  e = care_spouse_earnings(data, c, 1988);
  EXPECT_EQ(e.h, 20000);
  EXPECT_EQ(e.w, 5000);

  // An S-corporation loss equal to the other business income: business
  // income 0, nothing to divide by; the even split of the earnings beyond
  // wages holds: (10000 - 4000) / 2 = 3000 and 3000 + 4000.
  start(2010, 2, 10000);
  data[U::dep13] = 2;
  data[U::childcare] = 9000;
  data[U::pbusinc] = 10000;
  data[U::scorp] = -10000;
  data[U::swages] = 4000;
  child_care();
  e = care_spouse_earnings(data, c, 2010);
  EXPECT_EQ(e.h, 3000);
  EXPECT_EQ(e.w, 7000);
  EXPECT_EQ(w.child, 3000);
}

// The expenses up to a limit of the caller (a state's own limits): no more
// than the earnings, of a couple the lower; none on a separate return.
TEST_F(Law87CreditTest, ChildCareExpensesUpToALimit) {
  start(2010, 1, 20000);
  data[U::childcare] = 5000;
  c[F::earny] = 20000;
  EXPECT_EQ(care_expenses_up_to(data, c, false, 2010, 4800), 4800);
  c[F::earny] = 3000;
  EXPECT_EQ(care_expenses_up_to(data, c, false, 2010, 4800), 3000);
  data[U::mstat] = 6;
  EXPECT_EQ(care_expenses_up_to(data, c, false, 2010, 4800), 0);
  // Joint, wages 20000 and 1500: the lower earnings.
  start(2010, 2, 21500);
  data[U::childcare] = 5000;
  data[U::pwages] = 20000;
  data[U::swages] = 1500;
  EXPECT_EQ(care_expenses_up_to(data, c, true, 2010, 4800), 1500);
}

// Policy switches: a fraction of the credit cut, or the credit paid out.
TEST_F(Law87CreditTest, ChildCareCutAndRefundable) {
  start(2010, 1, 50000);
  data[U::dep13] = 1;
  data[U::childcare] = 3000;
  run.psubr.extnd[ext::cdccut] = 0.25;
  child_care();
  EXPECT_EQ(c[F::chcr], 0.75 * (20 * S(0.01f) * 3000));
  EXPECT_EQ(c[F::pchild], 1);
  EXPECT_EQ(c[F::rchild], 75);  // 100 x (1 - 0.25) x dagidw

  run.psubr.extnd[ext::cdccut] = 1;
  child_care();
  EXPECT_EQ(c[F::chcr], 0);
  EXPECT_EQ(c[F::rchild], 0);

  run.psubr.extnd[ext::cdccut] = 0;
  run.psubr.extnd[ext::cdcrefnd] = 1;
  child_care();
  EXPECT_EQ(c[F::chcr], 0);
  EXPECT_EQ(w.rfchcr, 20 * S(0.01f) * 3000);
}

// ---------------------------------------------------------------------------
// Credit for the elderly

TEST_F(Law87CreditTest, Elderly) {
  const double r = S(0.15f);
  struct Case {
    int mstat;
    double nold, agi, gssi, ssagi;
    double exagi, elder;
  };
  const Case cases[] = {
      {1, 1, 10000, 0, 0, 2500, r * (5000 - 1250)},        // AGI above 7500
      {1, 1, 10000, 3000, 0, 2500, r * (5000 - 4250)},     // untaxed benefits count
      {1, 1, 10000, 3000, 1000, 2500, r * (5000 - 3250)},  // taxed ones do not
      {2, 2, 20000, 0, 0, 10000, r * (7500 - 5000)},       // both aged: 7500 above 10000
      {2, 1, 16000, 0, 0, 6000, r * (5000 - 3000)},        // one aged: 5000 above 10000
      {4, 1, 10000, 0, 0, 2500, r * (5000 - 1250)},        // head of household: as single
      {6, 1, 8000, 0, 0, 3000, r * (3750 - 1500)},         // separate: 3750 above 5000
      {1, 1, 30000, 0, 0, 22500, 0},                       // phased out
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mstat " << k.mstat << " agi " << k.agi);
    start(1995, k.mstat, k.agi);
    data[U::nold] = k.nold;
    data[U::gssi] = k.gssi;
    c[F::ssagi] = k.ssagi;
    elderly();
    EXPECT_EQ(c[F::exagi], k.exagi);
    EXPECT_EQ(c[F::elder], std::max(0.0, k.elder));
  }
  // Nobody aged: no credit, and exagi keeps what the disability exclusion
  // left in it.
  start(1995, 1, 10000);
  c[F::exagi] = 123;
  elderly();
  EXPECT_EQ(c[F::elder], 0);
  EXPECT_EQ(c[F::exagi], 123);
}

// ---------------------------------------------------------------------------
// Child tax credit

TEST_F(Law87CreditTest, ChildTaxCreditPhaseOut) {
  struct Case {
    int year, mstat;
    double kids, depx, agi, precrd;
  };
  const Case cases[] = {
      {1998, 1, 1, 1, 50000, 400},                  // 400 per child
      {1999, 4, 2, 2, 50000, 1000},                 // 500 per child
      {2005, 1, 1, 1, 80000, 750},                  // 1000 - 50 x 5000 / 1000
      {2005, 2, 2, 2, 112500, 1875},                // 2000 - 50 x 2500 / 1000: continuous
      {2005, 6, 1, 1, 60000, 750},                  // separate from 55000
      {2017, 2, 1, 1, 200000, 0},                   // not below 0
      {2019, 2, 3, 3, 410000, 5500},                // 6000 - 50 x 10000 / 1000
      {2019, 1, 1, 3, 50000, 3000},                 // 2000 + 2 other dependents x 500
      {2020, 4, 0, 1, 210000, 0},                   // 500 - 500
      // 2022 and 2023: 2000 per child under 17 and 500 per other dependent,
      // as before 2021.
      {2022, 2, 2, 3, 100000, 4500},                // 2 x 2000 + 500
      {2022, 2, 2, 2, 420000, 3000},                // 4000 - 50 x 20000 / 1000
      {2023, 4, 1, 1, 205000, 1750},                // 2000 - 50 x 5000 / 1000
      {2023, 1, 0, 2, 30000, 1000},                 // 2 other dependents x 500
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " mstat " << k.mstat << " agi " << k.agi);
    start(k.year, k.mstat, k.agi);
    data[U::dep17] = k.kids;
    data[U::depx] = k.depx;
    tax_before_credits(100000);
    child_and_education();
    EXPECT_EQ(w.precrd, k.precrd);
    EXPECT_EQ(c[F::chcred], k.precrd);  // all usable against the tax
    // precrd above 0 and below the tax: the piece 0.05 (a fraction).
    EXPECT_EQ(c[F::rcht], k.precrd > 0 ? 0.05 : 0);
  }
  // Policy: 800 per child after 2009; 500 per child without the 2001 law.
  start(2012, 1, 30000);
  data[U::dep17] = 2;
  tax_before_credits(100000);
  run.psubr.extnd[ext::ctc800] = 1;
  child_and_education();
  EXPECT_EQ(w.precrd, 1600);
  run.psubr.extnd[ext::ctc800] = 0;
  run.psubr.egtrra = 0;
  child_and_education();
  EXPECT_EQ(w.precrd, 1000);
}

// The tax available: after the child care and elderly credits.
TEST_F(Law87CreditTest, ChildTaxCreditLimitedByTax) {
  start(2010, 2, 40000);
  data[U::dep17] = 2;
  tax_before_credits(1500);
  c[F::chcr] = 400;
  c[F::elder] = 100;
  child_and_education();
  EXPECT_EQ(w.xlin10, 1000);
  EXPECT_EQ(w.ctcred, 1000);
  EXPECT_EQ(c[F::pcht], 0);  // precrd 2000 is not below the tax available
  run.psubr.extnd[ext::ctccut] = 0.5;
  child_and_education();
  EXPECT_EQ(c[F::chcred], 500);
}

// 2021: 3000 per child, 3600 under 6; the increase phases out first.
TEST_F(Law87CreditTest, ChildTaxCredit2021) {
  // Joint, two children under 6, AGI 160000: maximum 7200, increase 3200,
  // reduced by 0.05s x 10000.
  start(2021, 2, 160000);
  data[U::dep17] = 2;
  data[U::dep6] = 2;
  data[U::depx] = 2;
  tax_before_credits(100);
  child_and_education();
  EXPECT_EQ(w.ccrmax, 7200);
  EXPECT_EQ(w.crmx17, 3200);
  EXPECT_EQ(w.precrd, 7200 - S(0.05f) * 10000);  // 6699.999992549419
  // All of it for children: nothing against the tax, all refunded.
  EXPECT_EQ(w.ctcred, 0);
  EXPECT_EQ(c[F::chcred], 0);
  l87::credit_order(ctx(), w);
  l87::final_tax(ctx(), w);
  EXPECT_EQ(c[F::chcred], 0);
  EXPECT_EQ(c[F::chcr1], w.precrd);
  EXPECT_EQ(c[F::credit], 0);

  // The credit for other dependents is set against the tax and not
  // refunded. Joint, one child aged 6 to 16 and one adult dependent, AGI
  // 100000, tax 300: 3000 + 500; the tax takes 300 of the 500, 200 is lost;
  // the child's 3000 is refunded.
  start(2021, 2, 100000);
  data[U::dep17] = 1;
  data[U::depx] = 2;
  tax_before_credits(300);
  child_and_education();
  EXPECT_EQ(w.precrd, 3500);
  l87::credit_order(ctx(), w);
  l87::final_tax(ctx(), w);
  EXPECT_EQ(c[F::chcred], 300);
  EXPECT_EQ(c[F::chcr1], 3000);

  // Single, one child aged 6 to 16, AGI 250000: the increase 1000 is lost at
  // most (capped at 6250, 0.05s x 175000 is more); then the 2000 left falls
  // by 50 per 1000 above 200000: 2000 - 2500, not below 0.
  start(2021, 1, 250000);
  data[U::dep17] = 1;
  data[U::depx] = 1;
  child_and_education();
  EXPECT_EQ(w.ccr17, 2000);
  EXPECT_EQ(w.precrd, 0);

  // Head of household, one child under 6, AGI 113500: 3600 less 0.05s x 1000.
  // The 2021 piece: ccr17 below crmx17 (1600) never holds here.
  start(2021, 4, 113500);
  data[U::dep17] = 1;
  data[U::dep6] = 1;
  data[U::depx] = 1;
  child_and_education();
  EXPECT_EQ(w.crmx17, 1600);
  EXPECT_EQ(w.ccr17, 3600 - S(0.05f) * 1000);
}

// The children of the credit: under 17, in 2021 under 18. Joint, AGI 60000
// (no phase-out), one dependent. A child aged 17 (under 18, not under 17)
// gets 3000 in 2021; other years it is another dependent (500). A record
// that counts the child under 17 only (no dep18) gets 3000 in 2021 too.
TEST_F(Law87CreditTest, ChildTaxCreditChildrenCounted) {
  struct Case {
    int year;
    double dep17, dep18, precrd;
  };
  const Case cases[] = {
      {2021, 0, 1, 3000},
      {2021, 1, 0, 3000},
      {2021, 1, 1, 3000},
      {2020, 0, 1, 500},
      {2022, 0, 1, 500},
      {2022, 1, 1, 2000},
      {2023, 1, 0, 2000},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " dep17 " << k.dep17 << " dep18 " << k.dep18);
    start(k.year, 2, 60000);
    data[U::depx] = 1;
    data[U::dep17] = k.dep17;
    data[U::dep18] = k.dep18;
    child_and_education();
    EXPECT_EQ(w.precrd, k.precrd);
  }
}

// The refundable child credit and its piece, with no tax to take the credit.
TEST_F(Law87CreditTest, RefundableChildCredit) {
  const double ss = S(0.0765f);
  struct Case {
    int year;
    double kids, earned, ssearn, cut;
    double chcr1, raddcr;
  };
  const Case cases[] = {
      // 2018, earned 10000: 0.15 x (10000 - 2500) = 1125, below 1400.
      {2018, 1, 10000, 0, 0, 1125, -15},
      // Earned 20000: 2625, capped at 1400 (the piece stays -15).
      {2018, 1, 20000, 0, 0, 1400, -15},
      // 2003: 10 percent above 10500.
      {2003, 1, 20000, 0, 0, 950, -10},
      // 2005, three children: at least the social security tax of the
      // earners, 0.0765s x 15000, beyond 0.15 x (15000 - 11000) = 600.
      {2005, 3, 15000, 15000, 0, 15000 * ss, -15},
      // A policy cut of half.
      {2010, 1, 20000, 0, 0.5, 0.5 * 1000, -15},
      // 1999, three children: the social security tax, up to the credit
      // the tax could not take; equal to that, the piece is the schedule rate.
      {1999, 3, 10000, 10000, 0, 10000 * ss, 0},
      {1999, 3, 30000, 30000, 0, 1500, 15},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " earned " << k.earned);
    start(k.year, 4, k.earned);
    data[U::dep17] = k.kids;
    data[U::depx] = k.kids;
    c[F::ssearn] = k.ssearn;
    c[F::rgrate] = 15;
    run.psubr.extnd[ext::ctccut] = k.cut;
    credits_to_final();
    EXPECT_EQ(c[F::chcr1], k.chcr1);
    EXPECT_EQ(c[F::raddcr], k.raddcr);
  }
}

// ---------------------------------------------------------------------------
// Education credits

TEST_F(Law87CreditTest, EducationCreditPhaseOutTo2008) {
  const double life = 5000 * S(0.2f);  // 20 percent of expenses 5000
  struct Case {
    int mstat;
    double txp, agi;
    double edcred, pedu, redu;
  };
  // 2005: single range 43000 to 53000, married 87000 to 107000.
  const Case cases[] = {
      {1, 1, 43000, life, 0, 0},                                  // at the start
      {1, 1, 45000, life * 8000 / 10000, 1, 100 * life / 10000},  // two tenths lost
      {2, 2, 97000, life * 10000 / 20000, 1, 100 * life / 20000}, // twice as wide
      {1, 1, 53000, 0, 0, 0},                                     // at the end
      // A dependent filer (no taxpayer counted) has the range of one.
      {1, 0, 45000, life * 8000 / 10000, 1, 100 * life / 10000},
      {6, 1, 20000, 0, 0, 0},  // separate filers get no credit
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << "mstat " << k.mstat << " agi " << k.agi);
    start(2005, k.mstat, k.agi);
    data[U::txp] = k.txp;
    data[U::lifeexp] = 5000;
    tax_before_credits(100000);
    child_and_education();
    EXPECT_EQ(c[F::edcred], k.edcred);
    EXPECT_EQ(c[F::pedu], k.pedu);
    EXPECT_EQ(c[F::redu], k.redu);
  }
  // 1998: 20 percent of the expenses plus the Hope credit, no cap on them.
  start(1998, 1, 30000);
  data[U::lifeexp] = 8000;
  data[U::hopecred] = 500;
  child_and_education();
  EXPECT_EQ(c[F::edcred], S(0.2f) * 8000 + 500);
  // 2002: expenses capped at 5000; 2003: at 10000.
  start(2002, 1, 30000);
  data[U::lifeexp] = 8000;
  child_and_education();
  EXPECT_EQ(c[F::life], 5000 * S(0.2f));
  start(2003, 1, 30000);
  data[U::lifeexp] = 12000;
  child_and_education();
  EXPECT_EQ(c[F::life], 10000 * S(0.2f));
}

// From 2009: the American opportunity credit (40 percent refundable when the
// switch is set) phases out below 90000 / 180000, the lifetime learning
// credit below the end of the table range; both over 10000 per taxpayer.
TEST_F(Law87CreditTest, EducationCreditsFrom2009) {
  start(2010, 2, 170000);
  data[U::hopecred] = 2500;
  data[U::hoperef] = 1;
  data[U::lifeexp] = 4000;
  child_and_education();
  // Half the range left: hope 1250 of which 0.4s x 1250 refundable; the
  // lifetime credit is gone (the married range ends at 120000).
  const double hoperf = S(0.4f) * 1250;
  EXPECT_EQ(c[F::hoperf], hoperf);
  EXPECT_EQ(c[F::hope], 1250 - hoperf);
  EXPECT_EQ(c[F::life], 0);
  EXPECT_EQ(c[F::edcred], 1250 - hoperf);

  // Single at 55000: the lifetime credit keeps (60000 - 55000) / 10000.
  start(2010, 1, 55000);
  data[U::hopecred] = 2500;
  data[U::lifeexp] = 4000;
  child_and_education();
  EXPECT_EQ(c[F::hope], 2500);
  EXPECT_EQ(c[F::hoperf], 0);
  EXPECT_EQ(c[F::life], 4000 * S(0.2f) * 0.5);

  // 2023 single at 64000: the range is the 2021 one, 59000 to 69000 (not
  // indexed from 2021): half of 4000 x 0.2s is left.
  start(2023, 1, 64000);
  data[U::lifeexp] = 4000;
  child_and_education();
  EXPECT_EQ(c[F::life], 4000 * S(0.2f) * 0.5);

  // At the end of the range nothing is left.
  start(2010, 1, 90000);
  data[U::hopecred] = 2500;
  data[U::hoperef] = 1;
  child_and_education();
  EXPECT_EQ(c[F::edcred], 0);
  EXPECT_EQ(c[F::hoperf], 0);
}

// ---------------------------------------------------------------------------
// Order of the credits, final tax

// 1990: child care credit 499.9999888241291 against a tax of 3000.
TEST_F(Law87CreditTest, CareCreditAgainstTax1990) {
  start(1990, 1, 20000);
  data[U::dep13] = 1;
  data[U::childcare] = 2000;
  tax_before_credits(3000);
  child_care();
  credits_to_final();
  EXPECT_EQ(c[F::credit], 499.9999888241291);
  EXPECT_EQ(c[F::taxaft], 2500.000011175871);
  EXPECT_EQ(c[F::tax], 2500.000011175871);
  EXPECT_EQ(c[F::crdlst], 0);
}

// Credits beyond the tax in 2010: the tax after credits is 0 and the credits
// used are the tax; the care credit is limited first, then education, then
// the child credit.
TEST_F(Law87CreditTest, CreditsBeyondTheTax) {
  start(2010, 2, 30000);
  data[U::dep17] = 2;
  data[U::lifeexp] = 2000;  // 400 of lifetime credit
  tax_before_credits(1000);
  c[F::chcr] = 600;
  credits_to_final();
  EXPECT_EQ(c[F::chcrbc], 600);
  EXPECT_EQ(c[F::chcr], 600);
  // 2000 x 0.2s = 400.0000059604645 of lifetime credit, cut to the 400 left.
  EXPECT_EQ(c[F::edcred], 400);
  EXPECT_EQ(c[F::chcred], 0);  // nothing left for the child credit
  EXPECT_EQ(c[F::oldcr], 600);
  EXPECT_EQ(c[F::crdlst], 0);
  EXPECT_EQ(c[F::taxaft], 0);
  EXPECT_EQ(c[F::credit], 1000);  // the tax: precrd above 0 and claims above it
  // Refundable part: 15 percent of earnings above 3000, up to the unused
  // 2000: 0.15 x 27000 = 4050, so 2000.
  EXPECT_EQ(c[F::tenpct], 0.15 * 27000);
  EXPECT_EQ(c[F::chcr1], 2000);
  // Making Work Pay: 0.062s x 30000 above 800 for two taxpayers.
  EXPECT_EQ(c[F::wpaycr], 800);
  EXPECT_EQ(c[F::tax], -2800);
}

// Making Work Pay, 2009 and 2010.
TEST_F(Law87CreditTest, MakingWorkPay) {
  struct Case {
    int year, mstat;
    double agi, gssi, wpaycr, rwpay;
  };
  const Case cases[] = {
      {2009, 1, 30000, 0, 400, 0},                                 // 0.062s x 30000 above 400
      {2009, 1, 5000, 0, S(0.062f) * 5000, 0},                     // 310.00000461935997
      {2010, 1, 85000, 0, 400 - 10000 * S(0.02f), 2},              // 2 percent above 75000
      {2010, 2, 160000, 0, 800 - 10000 * S(0.02f), 2},             // per taxpayer
      {2009, 1, 30000, 100, 300, 0},                               // less the benefits payment
      {2009, 1, 30000, 5000, 150, 0},                              // of at most 250
      {2010, 1, 30000, 5000, 400, 0},                              // in 2009 only
      {2009, 1, 95000, 0, 0, 0},                                   // phased out
      {2011, 1, 30000, 0, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " agi " << k.agi);
    start(k.year, k.mstat, k.agi);
    data[U::gssi] = k.gssi;
    credits_to_final();
    EXPECT_EQ(c[F::wpaycr], k.wpaycr);
    EXPECT_EQ(c[F::rwpay], k.rwpay);
    EXPECT_EQ(c[F::tax], -k.wpaycr);
  }
}

// Premium tax credit figure from 2014, by income as a percentage of the
// poverty line of the state.
TEST_F(Law87CreditTest, PremiumTaxCreditFigure) {
  // Single, lower 48 states, 2014: poverty line 11490; AGI 20000 is 174.06
  // percent.
  start(2014, 1, 20000);
  data[U::state] = 5;
  credits_to_final();
  const double perc = 100 * 20000 / 11490.0;
  EXPECT_EQ(w.perc, perc);
  EXPECT_EQ(c[F::ptcr], (0.065 * (perc - 133) / 167 + 0.03) * 20000);
  EXPECT_EQ(c[F::pptcr], 1);
  EXPECT_EQ(c[F::rptcr], S(0.07784f) / 11490 * 20000 - S(0.0218f));
  // Alaska, joint with one dependent: 14350 + 2 x 5030.
  start(2014, 2, 20000);
  data[U::state] = 2;
  data[U::depx] = 1;
  credits_to_final();
  EXPECT_EQ(w.fedpov, 24410);
  // Hawaii 2021, single, 350 percent of 14680: 9.5 percent and the piece
  // 9.5.
  start(2021, 1, 3.5 * 14680);
  data[U::state] = 12;
  credits_to_final();
  EXPECT_EQ(w.fedpov, 14680);
  EXPECT_EQ(c[F::ptcr], 0.095 * 51380);
  EXPECT_EQ(c[F::rptcr], 9.5);
  // At 4 x 14680 = 58720 Hawaii's single filer is at 400 percent: no
  // figure. A family of three: 14680 + 2 x 5150 = 24980.
  start(2021, 1, 4 * 14680);
  data[U::state] = 12;
  credits_to_final();
  EXPECT_EQ(w.perc, 400);
  EXPECT_EQ(c[F::ptcr], 0);
  EXPECT_EQ(c[F::pptcr], 0);
  start(2021, 2, 30000);
  data[U::state] = 12;
  data[U::depx] = 1;
  credits_to_final();
  EXPECT_EQ(w.fedpov, 24980);
  // Below 133 percent: 2 percent, the piece 2; at 400 percent: nothing.
  start(2016, 1, 10000);
  credits_to_final();
  EXPECT_EQ(c[F::ptcr], 0.02 * 10000);
  EXPECT_EQ(c[F::rptcr], 2);
  // The figure enters only the tax without the AMT.
  EXPECT_EQ(c[F::taxnoa], -200);
  EXPECT_EQ(c[F::tax], 0);
  start(2016, 1, 4 * 11770);
  credits_to_final();
  EXPECT_EQ(c[F::ptcr], 0);
  EXPECT_EQ(c[F::pptcr], 0);
  EXPECT_EQ(c[F::rptcr], 0);
  // A dependent filer: no figure and no piece.
  start(2016, 1, 10000);
  data[U::depfiler] = 1;
  data[U::txp] = 0;
  credits_to_final();
  EXPECT_EQ(c[F::ptcr], 0);
  EXPECT_EQ(c[F::pptcr], 0);
  EXPECT_EQ(c[F::rptcr], 0);
}

// Net investment income tax from 2013.
TEST_F(Law87CreditTest, NetInvestmentIncomeTax) {
  // Single 2015, AGI 220000 with 50000 of investment income, no state tax:
  // 0.038s x the smaller of 50000 and 20000.
  start(2015, 1, 220000);
  data[U::dividends] = 50000;
  tax_before_credits(50000);
  c[F::rgrate] = 33;
  c[F::rmear] = 0.009;
  credits_to_final();
  EXPECT_EQ(c[F::dicare], S(0.038f) * 20000);
  EXPECT_EQ(c[F::taxaft], 50000 + S(0.038f) * 20000);
  EXPECT_EQ(c[F::pmcare], 1);
  EXPECT_EQ(c[F::rmcare], 3.8);
  EXPECT_EQ(c[F::rate], 3.8 + 33 + 0.009);  // rmear as stored

  // Investment income below the excess of AGI: the tax on all of it, no
  // piece; a state income tax takes its share of investment income off.
  start(2015, 2, 300000);
  data[U::intrec] = 30000;
  data[U::sttax] = 20000;
  tax_before_credits(60000);
  credits_to_final();
  // 30000 - 30000 / 300000 x 20000 = 28000, below 50000.
  EXPECT_EQ(c[F::dicare], S(0.038f) * 28000);
  EXPECT_EQ(c[F::pmcare], 0);

  // 2018: the state tax share uses the capped state tax, 10000.
  start(2018, 2, 300000);
  data[U::intrec] = 30000;
  data[U::sttax] = 20000;
  tax_before_credits(60000);
  credits_to_final();
  EXPECT_EQ(c[F::dicare], S(0.038f) * 29000);

  // Nonrefundable credits reduce the income tax, never the net investment
  // income tax: 2014 single, AGI 220000 with 50000 of dividends, a tax of 300
  // and a care credit of 600: 0 + 0.038s x 20000. The credits used are the
  // tax, 300; the marginal rate keeps the 3.8 of the investment income tax.
  start(2014, 1, 220000);
  data[U::dividends] = 50000;
  tax_before_credits(300);
  c[F::chcr] = 600;
  credits_to_final();
  EXPECT_EQ(c[F::dicare], S(0.038f) * 20000);
  EXPECT_EQ(c[F::taxaft], S(0.038f) * 20000);
  EXPECT_EQ(c[F::tax], S(0.038f) * 20000);
  EXPECT_EQ(c[F::credit], 300);
  EXPECT_EQ(c[F::rate], 3.8);

  // 2012: none.
  start(2012, 1, 300000);
  data[U::dividends] = 50000;
  credits_to_final();
  EXPECT_EQ(c[F::dicare], 0);
}

// Credits that take the whole tax leave in the marginal rate the pieces of
// what they cannot reduce, and only those: the floor of medical expenses no
// longer changes an income tax that is 0.
TEST_F(Law87CreditTest, RateWhenTheCreditsTakeTheWholeTax) {
  // 2014 single, AGI 220000 with 50000 of dividends, a tax of 300 and a care
  // credit of 600, an itemizer inside the medical floor (rdical 0.075s x
  // 33): only the 3.8 of the investment income tax. The additional Medicare
  // tax (rmear) is a payroll tax, outside the income tax.
  start(2014, 1, 220000);
  data[U::dividends] = 50000;
  tax_before_credits(300);
  c[F::chcr] = 600;
  c[F::rdical] = S(0.075f) * 33;
  c[F::rmear] = 0.009;
  credits_to_final();
  EXPECT_EQ(c[F::credit], 300);
  EXPECT_EQ(c[F::rate], 3.8);

  // 2010 joint, AGI 160000, a tax of 500 and a care credit of 600: Making
  // Work Pay min(800, 0.062s x 160000) - 0.02s x 10000 = 599.999997 is in
  // its phase-out, which adds 2 points whatever the other credits.
  start(2010, 2, 160000);
  tax_before_credits(500);
  c[F::chcr] = 600;
  credits_to_final();
  EXPECT_EQ(c[F::credit], 500);
  EXPECT_NEAR(c[F::wpaycr], 800 - 200, 1e-5);
  EXPECT_EQ(c[F::rate], 2);
}

// The 2006 telephone excise refund and the 2008, 2020 and 2021 recovery
// rebates.
TEST_F(Law87CreditTest, TelephoneRefundAndRebates) {
  start(2006, 2, 50000);
  c[F::exemps] = 6;
  credits_to_final();
  EXPECT_EQ(c[F::telcr], 60);  // 10 x (4 + 2)
  EXPECT_EQ(c[F::tax], -60);
  start(2006, 1, 50000);
  c[F::exemps] = 1;
  credits_to_final();
  EXPECT_EQ(c[F::telcr], 30);

  // 2020 joint, two children of 14 (under 17, not under 13), AGI 160000:
  // 1200 x 2 + 500 x 2 and 600 x 2 + 600 x 2, each payment less
  // 0.05s x 10000; the piece 5 percent.
  start(2020, 2, 160000);
  data[U::dep17] = 2;
  credits_to_final();
  const double cut = S(0.05f) * 10000;
  EXPECT_EQ(w.eip1, 3400 - cut);
  EXPECT_EQ(w.eip2, 2400 - cut);
  EXPECT_EQ(c[F::cares], (3400 - cut) + (2400 - cut));
  EXPECT_EQ(c[F::rcare], 100 * S(0.05f));
  // No tax: the child credit 4000 is refunded up to 2 x 1400.
  EXPECT_EQ(c[F::chcr1], 2800);
  EXPECT_EQ(c[F::tax], -2800 - c[F::cares]);

  // 2021 joint, two dependents (other dependents: 1000 of child credit, fully
  // usable, piece 0.05), AGI 155000: half of 4 x 1400 left; the piece
  // 100 x (160000 - 155000) / (160000 - 150000) = 50.
  start(2021, 2, 155000);
  data[U::depx] = 2;
  c[F::rgrate] = 22;
  tax_before_credits(10000);
  credits_to_final();
  EXPECT_EQ(c[F::cares], 2800);
  EXPECT_EQ(c[F::rcare], 50);
  EXPECT_EQ(c[F::rate], 22 + 0.05 + 50);
  // With norebate: no payment, the share stays 0.5 and rate leaves it out.
  run.psubr.extnd[ext::norebate] = 1;
  start(2021, 2, 155000);
  data[U::depx] = 2;
  c[F::rgrate] = 22;
  tax_before_credits(10000);
  credits_to_final();
  EXPECT_EQ(c[F::cares], 0);
  EXPECT_EQ(c[F::rcare], 0.5);
  EXPECT_EQ(c[F::rate], 22 + 0.05);
  run.psubr.extnd[ext::norebate] = 0;

  // Head of household 2021 from 112500 to 120000; a dependent filer gets
  // nothing and no piece.
  start(2021, 4, 116250);
  data[U::depx] = 1;
  credits_to_final();
  EXPECT_EQ(c[F::cares], 2800 * 0.5);
  start(2020, 1, 80000);
  data[U::depfiler] = 1;
  data[U::txp] = 0;
  credits_to_final();
  EXPECT_EQ(c[F::cares], 0);
  EXPECT_EQ(c[F::rcare], 0);
}

// The 2008 recovery rebate: the net income tax liability (after the
// nonrefundable credits other than the child credit) up to 600 per
// taxpayer; at least 300 per taxpayer and 300 per child under 17 with
// qualifying income of 3000, or with a liability and gross income above
// the basic standard deduction and exemptions (5450 + 3500 single); less 5
// percent of AGI above 75000 (150000 joint).
TEST_F(Law87CreditTest, RecoveryRebate2008) {
  struct Case {
    const char* name;
    int mstat;
    double agi, earnings, gross, tax, gssi, care, kids, depfiler;
    double nitl, cares, rcare;
  };
  const double cut = S(0.05f) * 5000;
  const Case cases[] = {
      // Joint, earnings 60000, two children, tax 4462.50, child credit 2000:
      // the liability 4462.50 holds the child credit; 1200 + 2 x 300.
      {"joint, two children", 2, 60000, 60000, 60000, 4462.5, 0, 0, 2, 0, 4462.5, 1800, 0},
      // A care credit of 250 is a nonrefundable credit other than the child
      // credit: a tax of 500 leaves a liability of 250; the minimum 300
      // (earnings of 3000 and more).
      {"care credit", 1, 20000, 20000, 20000, 500, 0, 250, 0, 0, 250, 300, 0},
      // AGI 80000, tax 10000: 600 less 0.05s x 5000; the piece 5.
      {"phase-out", 1, 80000, 80000, 80000, 10000, 0, 0, 0, 0, 10000, 600 - cut, 100 * S(0.05f)},
      // Social security benefits of 10000 and no tax: qualifying income, 300.
      {"benefits", 1, 0, 0, 0, 0, 10000, 0, 0, 0, 0, 300, 0},
      // Earnings of 2000 and no tax: nothing.
      {"earnings 2000", 1, 2000, 2000, 2000, 0, 0, 0, 0, 0, 0, 0, 0},
      // No earnings, gross income 20000, tax 200 taken by the child credit:
      // liability 200, gross income above 8950: at least 300, and 300 for
      // the child.
      {"gross income 20000", 1, 20000, 0, 20000, 200, 0, 0, 1, 0, 200, 600, 0},
      // The same with gross income of 8000 (not above 8950): the liability
      // 200 and no child amount.
      {"gross income 8000", 1, 8000, 0, 8000, 200, 0, 0, 1, 0, 200, 200, 0},
      // A dependent filer gets none.
      {"dependent filer", 1, 20000, 20000, 20000, 500, 0, 0, 0, 1, 500, 0, 0},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    start(2008, k.mstat, k.agi);
    c[F::earny] = k.earnings;
    w.earned = k.earnings;
    c[F::ti] = k.gross;
    data[U::gssi] = k.gssi;
    data[U::dep17] = k.kids;
    data[U::depx] = k.kids;
    if (k.depfiler > 0) {
      data[U::depfiler] = 1;
      data[U::txp] = 0;
    }
    tax_before_credits(k.tax);
    c[F::chcr] = k.care;
    credits_to_final();
    EXPECT_EQ(w.nitl, k.nitl);
    EXPECT_EQ(c[F::cares], k.cares);
    EXPECT_EQ(c[F::rcare], k.rcare);
    // The child credit takes what the tax leaves after the care credit.
    const double taken = std::min(1000 * k.kids, k.tax - k.care);
    EXPECT_EQ(c[F::chcred], taken);
    EXPECT_NEAR(c[F::tax], k.tax - k.care - taken - k.cares - c[F::chcr1], 1e-9);
  }
}

// ---------------------------------------------------------------------------
// Marginal-rate decomposition

// Overall limitation and exemption phase-out pieces after the regular tax.
TEST_F(Law87CreditTest, DeductionPieces) {
  struct Case {
    int year;
    double pchar1, pchar2, rded;
  };
  const double g = 31;
  const Case cases[] = {
      {2005, 0, 0, S(0.03f) * g},                       // 3 percent of AGI
      {2005, 1, 0, S(0.4f) * g},                        // 50 percent charity limit
      {2005, 0, 1, 0.24000000953674316 * g},            // 0.8s x 0.3s
      {2005, 1, 1, S(0.4f) * g},                        // the later test wins
      {2007, 1, 0, S(0.4f) * g * S(0.66f)},             // two thirds
      {2009, 0, 0, S(0.03f) * g * S(0.33f)},            // one third
      {2010, 1, 0, 0},                                  // suspended
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(testing::Message() << k.year << " " << k.pchar1 << k.pchar2);
    start(k.year, 1, 200000);
    c[F::rgrate] = g;
    c[F::cded] = 1;
    c[F::pded] = 1;
    c[F::dedphs] = 1000;
    w.dlim2 = 1000;
    w.pchar1 = k.pchar1;
    w.pchar2 = k.pchar2;
    l87::deduction_rates(ctx(), w);
    EXPECT_EQ(c[F::rded], k.rded);
  }
  // Exemption phase-out: 2 percent of the exemptions per 2500 of AGI.
  start(2005, 2, 250000);
  c[F::rgrate] = 33;
  c[F::pexem] = 1;
  w.xmp = 4;
  l87::deduction_rates(ctx(), w);
  EXPECT_EQ(c[F::rexem], 33 * 1.0 * S(0.02f) * 3200 * 4 / 2500);
  // Medical floor at 7.5 percent for the piece whatever the year's floor.
  start(2019, 1, 50000);
  c[F::rgrate] = 22;
  c[F::cded] = 1;
  data[U::medexp] = 4000;
  l87::deduction_rates(ctx(), w);
  EXPECT_EQ(c[F::pdical], 1);
  EXPECT_EQ(c[F::rdical], S(0.075f) * 22);
  EXPECT_EQ(w.ddeddw, S(0.075f));
}

// With no provision in range the rate is the schedule rate plus the earned
// income credit and child credit pieces; the benefits piece without an
// earned income credit piece is half the schedule rate.
TEST_F(Law87CreditTest, RateSum) {
  start(2015, 4, 40000);
  data[U::dep17] = 1;
  data[U::depx] = 1;
  c[F::rgrate] = 15;
  c[F::reic] = 5;
  tax_before_credits(3000);
  l87::child_and_education_credits(ctx(), w);
  l87::credit_order(ctx(), w);
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::rcht], 0.05);  // the child credit is fully usable
  EXPECT_EQ(c[F::rate], 5 + 15 + 0.05);

  start(1995, 1, 40000);
  c[F::rgrate] = 28;
  c[F::pssa] = 1;
  w.pssa1 = 1;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::rssa], 14);  // 0.5 x 28, not 0.85s
  EXPECT_EQ(c[F::rate], 28 + 14);
  // With an earned income credit piece that is not the phase-in rate.
  c[F::peic] = 1;
  c[F::reic] = 15.98;
  w.rtbs = 0.34;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::rssa], S(0.85f) * 28);

  // Elderly credit piece: 0.15s x (50 - rssa).
  start(1995, 1, 20000);
  c[F::exagi] = 12500;
  c[F::elder] = 100;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::rold], S(0.15f) * 50);
}

// The floors and limits of the itemized deductions and the disability
// exclusion, after the regular tax.
TEST_F(Law87CreditTest, FloorPieces) {
  // Single itemizer, AGI 40000, schedule rate 28, dagidw 1. Casualty 5000:
  // 4900 above the floor 0.1s x 40000 = 4000.0000596.
  start(2000, 1, 40000);
  c[F::rgrate] = 28;
  c[F::cded] = 1;
  data[U::casu] = 5000;
  c[F::pmisc] = 1;
  c[F::pdisab] = 1;
  w.pchar1 = 1;
  l87::deduction_rates(ctx(), w);
  EXPECT_EQ(c[F::pcasu], 1);
  EXPECT_EQ(c[F::rcasu], S(0.1f) * 28);
  EXPECT_EQ(c[F::rchar], 14);  // 0.5 x 28: the 50 percent limit
  EXPECT_EQ(c[F::rmisc], S(0.02f) * 28);
  EXPECT_EQ(c[F::rdisab], 28);  // the exclusion lost dollar for dollar
  // ddeddw = 0.02s (misc) + 0.1s (casualty) - 0.5 (charity).
  EXPECT_EQ(w.ddeddw, S(0.02f) + S(0.1f) - 0.5);

  // Casualty 4100: 4000 is not above 4000.0000596; the 30 percent limit.
  start(2000, 1, 40000);
  c[F::rgrate] = 28;
  c[F::cded] = 1;
  data[U::casu] = 4100;
  w.pchar2 = 1;
  l87::deduction_rates(ctx(), w);
  EXPECT_EQ(c[F::pcasu], 0);
  EXPECT_EQ(c[F::rcasu], 0);
  EXPECT_EQ(c[F::rchar], S(0.3f) * 28);

  // Without itemizing only the disability piece remains.
  start(2000, 1, 40000);
  c[F::rgrate] = 28;
  data[U::casu] = 5000;
  c[F::pmisc] = 1;
  c[F::pdisab] = 1;
  w.pchar1 = 1;
  l87::deduction_rates(ctx(), w);
  EXPECT_EQ(c[F::rcasu] + c[F::rchar] + c[F::rmisc] + w.ddeddw, 0);
  EXPECT_EQ(c[F::rdisab], 28);
}

// Benefits, elderly, rental loss and IRA pieces, and their sum into rate.
TEST_F(Law87CreditTest, IncomePieces) {
  // 2000, single, schedule rate 28, inside the earned income credit's
  // phase-in (reic = rtbs = 34) and the 50 percent benefit range:
  // rssa = 0.5 x (28 - 34) + 34 = 31; rold = 0.15s x (50 - 31).
  start(2000, 1, 20000);
  c[F::rgrate] = 28;
  c[F::peic] = 1;
  c[F::reic] = 34;
  w.rtbs = 34;
  c[F::pssa] = 1;
  w.pssa2 = 1;
  c[F::exagi] = 2500;
  c[F::elder] = 100;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::rssa], 31);
  EXPECT_EQ(c[F::rold], S(0.15f) * 19);
  // rate = reic + (rgrate + rssa + rold) + rcht.
  EXPECT_EQ(c[F::rate], 34 + (31 + S(0.15f) * 19 + 28));
  // In the 85 percent range: 0.85s x (28 - 34) + 34.
  w.pssa2 = 0;
  w.pssa1 = 1;
  c[F::elder] = 0;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::rssa], S(0.85f) * -6 + 34);

  // Rental loss allowance: a loss of 30000 counts 25000, half of the
  // 50000 range: 0.5 x (31 - 0) + 0 = 15.5.
  start(1995, 1, 120000);
  c[F::rgrate] = 31;
  c[F::prent] = 1;
  data[U::rent] = -30000;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::rrent], 15.5);
  // Separate return: a loss of 10000 within the 12500 cap over a range of
  // 25000 is 0.4; with reic -10: 0.4 x (31 + 10) - 10.
  start(1995, 6, 60000);
  c[F::rgrate] = 31;
  c[F::reic] = -10;
  c[F::prent] = 1;
  data[U::rent] = -10000;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::rrent], 0.4 * 41 - 10);

  // IRA phase-out: a contribution of 2000 over the range of 10000 is 0.2 of
  // the schedule rate 28; with an earned income credit piece of 10 that is
  // not the phase-in rate: 0.2 x (28 - 10) + 10.
  start(1995, 1, 45000);
  c[F::rgrate] = 28;
  w.agira = 45000;
  w.phaira = 40000;
  w.range = 10000;
  w.iramax = 2000;
  data[U::iracont] = 2000;
  c[F::ira] = 500;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::pira], 1);
  EXPECT_EQ(c[F::rira], 0.2 * 28);
  EXPECT_EQ(c[F::rate], 0.2 * 28 + 28);
  c[F::peic] = 1;
  c[F::reic] = 10;
  w.rtbs = 0.34;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::rira], 0.2 * 18 + 10);
  run.psubr.extnd[ext::norntira] = 1;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::pira], 0);
  EXPECT_EQ(c[F::rira], 0);
}

// The refundable child credit when the tax takes part of the credit: the
// refund and the credit taken move together at the schedule rate.
TEST_F(Law87CreditTest, RefundableChildCreditWithTax) {
  // 2015 head of household, one child, tax 500: precrd 1000, chcred 500,
  // tenpct 0.15 x (20000 - 3000) = 2550, chcr1 = min(500, 2550) = 500 =
  // precrd - chcred, and chcred equals the tax available: raddcr = 15.
  start(2015, 4, 20000);
  data[U::dep17] = 1;
  data[U::depx] = 1;
  c[F::rgrate] = 15;
  tax_before_credits(500);
  credits_to_final();
  EXPECT_EQ(c[F::chcred], 500);
  EXPECT_EQ(c[F::chcr1], 500);
  EXPECT_EQ(c[F::raddcr], 15);
  EXPECT_EQ(c[F::paddcr], 1);
  // AGI 80000, 5000 above the phase-out start 75000: precrd 1000 - 250 =
  // 750, chcred 500, chcr1 250; the phase-out adds 5: raddcr = 20.
  start(2015, 4, 80000);
  data[U::dep17] = 1;
  data[U::depx] = 1;
  c[F::rgrate] = 15;
  tax_before_credits(500);
  credits_to_final();
  EXPECT_EQ(c[F::chcr1], 250);
  EXPECT_EQ(c[F::raddcr], 20);
}

// The alternative minimum tax piece.
TEST_F(Law87CreditTest, AmtPiece) {
  // 2005 AMT payer whose gains exceed AMT income + 100, only the 15 percent
  // gain tax: coeff x 0.15s x 100 x dagidw less the regular pieces.
  start(2005, 1, 300000);
  c[F::rgrate] = 15;
  c[F::almtax] = 5000;
  c[F::almrat] = 0.26;
  c[F::ltg] = 250000;
  c[F::alminc] = 200000;
  c[F::amtr15] = 30000;
  w.cgrate = S(0.15f);
  w.tamt = 40000;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::almrat], 0);  // gains beyond AMT income
  EXPECT_EQ(c[F::ralm], S(0.15f) * 100 - 15);  // 5.96e-07: just above 0
  EXPECT_EQ(c[F::palm], 1);
  EXPECT_EQ(c[F::rate], S(0.15f) * 100 - 15 + 15);

  // Inside the exemption phase-out: coeff 1.25, 28 percent.
  start(2005, 1, 300000);
  c[F::rgrate] = 33;
  c[F::almtax] = 5000;
  c[F::almrat] = 0.28;
  c[F::alminc] = 200000;
  c[F::exclnt] = 10000;
  w.phaout = 30000;
  w.tamt = 50000;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::coeff], 1.25);
  EXPECT_EQ(c[F::ralm], 0.28 * 1.25 * 100 - 33);
  EXPECT_EQ(c[F::palm], 1);
  EXPECT_EQ(c[F::rate], 0.28 * 1.25 * 100 - 33 + 33);

  // A dependent filer carries no AMT piece.
  data[U::depfiler] = 1;
  l87::credit_rates(ctx(), w);
  EXPECT_EQ(c[F::ralm], 0);
}

}  // namespace
}  // namespace vorpel
