#include "federal/eitc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <source_location>

#include "core/arith.h"
#include "federal/nlaw.h"
#include "tables/eitc.h"
#include "tables/lookup.h"

namespace vorpel {

namespace {

// The parameters of a law year.
struct EicYear {
  double dylim = 0;  // limit on investment income, from 1996
  std::array<std::array<double, 3>, 4> crmaxa{}, ymaxa{}, amaxa{};  // [children][group 1, 2]
  std::array<double, 4> rtb{}, rtl{};
};

constexpr EicYear eic_year_of(int lawyr) {
  EicYear p;
  if (lawyr > 1995) p.dylim = eic::dy(lawyr);
  for (int k = 0; k <= 3; ++k) {
    for (int g = 1; g <= 2; ++g) {
      p.crmaxa[k][g] = user::crmax(lawyr, k, g);
      p.ymaxa[k][g] = user::ymax(lawyr, k, g);
      p.amaxa[k][g] = eic::amax(lawyr, k, g);
    }
    p.rtb[k] = user::rtbase(lawyr, k);
    p.rtl[k] = user::rtless(lawyr, k);
  }
  return p;
}

// Built once, when the program is compiled, for every law year of the credit.
constexpr int kEicFirst = 1987, kEicLast = 2023;
constexpr auto kEicYears = [] {
  std::array<EicYear, kEicLast - kEicFirst + 1> a{};
  for (int y = kEicFirst; y <= kEicLast; ++y) a[y - kEicFirst] = eic_year_of(y);
  return a;
}();

const EicYear& eic_year(int lawyr, std::source_location w = std::source_location::current()) {
  check_year("eitc parameters", lawyr, kEicFirst, kEicLast, w);
  return kEicYears[static_cast<std::size_t>(lawyr - kEicFirst)];
}

}  // namespace

void eitcr(Run& run, const TaxUnit& data, int lawyr, double agi, double& earny, double& earncr,
           double& rtbs) {
  FedResult& comnew = run.comnew;
  const auto& extnd = run.psubr.extnd;

  // Filing status; a separate return is sepret 2.
  const int mstat = static_cast<int>(data[U::mstat]);
  const int sepret = (mstat == 3 || mstat == 6) ? 2 : 1;

  const EicYear& p = eic_year(lawyr);
  const double dylim = p.dylim;
  const auto& crmaxa = p.crmaxa;
  const auto& ymaxa = p.ymaxa;
  const auto& amaxa = p.amaxa;
  const auto& rtb = p.rtb;
  const auto& rtl = p.rtl;

  earncr = 0;
  double peic = 0, reic = 0, am = 0, ym = 0, crm = 0, rtlw = 0;

  const int ieic = eic_children(data, lawyr);

  // Filer group: 1 an unmarried filer with one taxpayer, 2 a joint return;
  // separate returns and dependent filers have none.
  int nearn = 0;
  if (data[U::txp] == 1 && sepret == 1) nearn = 1;
  if (mstat == 2) nearn = 2;

  // Modified income: through 2002 capital and rental losses are added back,
  // and a share of business losses in 1997 to 2002.
  double modagi = agi;
  if (lawyr <= 2002) {
    if (comnew[F::capgn] < 0) modagi = modagi - comnew[F::capgn];
    if (comnew[F::schede] < 0) modagi = modagi - comnew[F::schede];
  }
  const double d17 = data[U::pbusinc] + data[U::schedc] + data[U::sbusinc] + data[U::pprofinc] +
                     data[U::sprofinc] + data[U::scorp];
  if (d17 < 0) {
    if (lawyr == 1997) {
      modagi = modagi - 0.5 * d17;
    } else if (in(lawyr, 1998, 2002)) {
      modagi = modagi - 0.75 * d17;
    }
  }

  if (nearn > 0) {
    // The unit's parameters.
    rtbs = rtb[ieic];
    rtlw = rtl[ieic];
    ym = ymaxa[ieic][nearn];
    crm = crmaxa[ieic][nearn];
    am = amaxa[ieic][nearn];
    if (extnd[ext::qbimode] > 0) earny = data[U::earny];

    // Phase-in.
    const double dagidw = comnew[F::dagidw];
    earncr = std::min(earny * rtbs, crm);
    if (earncr < crm && std::max(modagi, earny) < ym) {
      peic = 1;
      reic = -(dagidw * rtbs);
    }

    // Phase-out on the larger of modified income and earned income.
    if (modagi > ym || earny > ym) {
      const double eicpo = rtlw * std::max(0.0, std::max(modagi, earny) - ym);
      earncr = std::min(earncr, std::max(0.0, crm - eicpo));
      if (earncr > 0) {
        peic = 1;
        reic = dagidw * rtlw;
      }
    }
    reic = 100 * reic;

    // End of the phase-out; before 1994 no credit without a child.
    if (lawyr <= 1993 && ieic == 0) {
      earncr = 0;
    } else if (modagi > crm / rtlw + ym || earny > crm / rtlw + ym) {
      earncr = 0;
    }
    if (earncr <= 0) earncr = 0;

    // Disqualifications.
    if (lawyr <= 1993 && data[U::depx] == 0) earncr = 0;
    if (data[U::eicelig] < 0 || data[U::eicelig2] < 0) earncr = 0;
    if (data[U::depfiler] > 0 && lawyr > 1990) earncr = 0;
    if (sepret == 2 && lawyr != 2021) earncr = 0;

    // Disqualified (investment) income above the limit: the credit is reduced
    // by the excess, or denied outright under the cliff switch. The switch
    // denies it when the income, counted in cents, exceeds the limit: income
    // of the limit or less keeps the credit, also with the thousandth of a
    // dollar the driver adds to the dividends.
    if (lawyr >= 1996) {
      const double disqy = disqualified_income(data, comnew);
      if (disqy > dylim) {
        if (extnd[ext::eicliff] > 0) {
          if (to_cent(disqy) > dylim) earncr = 0;
        } else {
          earncr = std::max(0.0, earncr - (disqy - dylim));
        }
      }
    }

    // Every taxpayer aged and no child (not in 2021); the policy switch.
    if (data[U::nold] >= data[U::txp] && ieic == 0 && lawyr != 2021) earncr = 0;
    if (extnd[ext::noeitc] != 0) earncr = 0;
    comnew[F::eicme] = earncr;

    // Age limits of the credit without children: 25 to 64; in 2021 only, 19
    // or over without an upper limit.
    if (ieic == 0 && lawyr >= 1994) {
      const double lowest = lawyr == 2021 ? 19 : 25;
      const double highest = lawyr == 2021 ? 1e9 : 64;
      if (childless_ages_out_of_range(data, lowest, highest)) earncr = 0;
    }
    comnew[F::peic] = peic;
    comnew[F::reic] = reic;
  }

  // Break point: the distance of earned income from the nearest kink of the
  // credit, carried to taxable income.
  double bpeic = std::max(0.0, earny - am);
  if (earncr > 0) {
    if (earny > 0 && earny <= crm / rtbs) {
      bpeic = earny;
    } else if (earny > crm / rtbs && earny <= ym) {
      bpeic = earny - crm / rtbs;
    } else if (earny > ym && earny <= am) {
      bpeic = earny - ym;
    }
  }
  comnew[F::bppeic] = comnew[F::taxinc] - (earny - bpeic);
}

int eic_children(const TaxUnit& data, int lawyr) {
  // At most two, three from 2009.
  const double most = lawyr > 2008 ? 3 : 2;
  if (lawyr <= 1993) {
    return static_cast<int>(std::max(
        0.0, std::min({data[U::depx] - data[U::adultdep],
                       data[U::depx] - data[U::othdep1] - data[U::othdep2], most})));
  }
  return static_cast<int>(std::min(most, data[U::dep18]));
}

bool childless_ages_out_of_range(const TaxUnit& data, double lowest, double highest) {
  const double older = std::trunc(data[U::agemax]);
  const double younger = std::trunc(data[U::agemin]);
  const auto young = [&](double age) { return 1 <= age && age < lowest; };
  return young(older) || (older > highest && (young(younger) || younger > highest));
}

double disqualified_income(const TaxUnit& data, const FedResult& comnew) {
  return std::max(0.0, comnew[F::capgn]) + comnew[F::divall] + data[U::intrec] +
         std::max(0.0, data[U::rent]) + std::max(0.0, data[U::royal]) +
         std::max(0.0, data[U::part]) + std::max(0.0, data[U::seschede]) +
         std::max(0.0, data[U::trust]) + std::max(0.0, data[U::othsche]) +
         std::max(0.0, data[U::otherprop]) + std::max(0.0, data[U::othgain]);
}

}  // namespace vorpel
