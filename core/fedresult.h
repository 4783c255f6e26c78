#pragma once
#include "core/slots.h"

namespace vorpel {

// Slots of the federal result record, 1..255. Slots 1..193 bear the names of
// the 1987-2023 calculator (the earlier eras use the same layout); slots
// 194..255 form the spare array comadd, of which only egtax and citax are
// ever written.
enum class F : int {
  // federal income tax after all credits, refundable ones included (may be negative); the federal
  // liability of the run
  tax = 1,
  agi = 2,  // federal adjusted gross income
  // standard deduction (zero-bracket amount) including the aged and blind additions, after the
  // policy switches
  zbr = 3,
  // dividends included in income (after the dividend exclusion before 1987; = dividends from 1987)
  divall = 4,
  fullcg = 5,  // net capital gain, short + long (+ other gains 1997+), before the loss limit
  // capital gain included in income (after the 50%/60% deduction before 1987; loss limited to
  // 3000/sepret)
  capgn = 6,
  capded = 7,  // capital gains deduction (50%/60% of net long-term gain before 1987; 0 from 1987)
  // Schedule E and other property income (rents, royalties, estates, S-corp; rent >= 0)
  schede = 8,
  coeff = 9,  // AMT marginal coefficient: 1, or 1.25 inside the AMT exemption phase-out (law87)
  retlim = 10,  // retirement-saving (Keogh) limit: 15% of self-employment earnings
  iralim = 11,  // IRA contribution limit: min(wages + business income, IRA maximum) (law60, law79)
  ira = 12,  // IRA deduction after the phase-out
  kghlim = 13,  // Keogh limit: 7500 x adults (law60) or min(retlim, Keogh maximum) x adults (law79)
  keogh = 14,  // Keogh (self-employed retirement) deduction
  // net long-term gain taxed at preferential rates (+ qualified dividends 2003+); input of tax97 and
  // tax01
  ltg = 15,
  dislim = 16,  // disability income exclusion limit: 5200 less exagi
  adjust = 17,  // total adjustments to income (Keogh, disability, moving, half SE tax, IRA, ...)
  drugs = 18,  // medicine and drugs above 1% of AGI (pre-1987 medical deduction)
  // health-insurance part of the medical deduction: half of premiums, at most 150 (pre-1987)
  hins = 19,
  edical = 20,  // medical expense deduction above the AGI floor
  cash = 21,  // cash charitable gifts allowed (after the 50% limit)
  asset = 22,  // non-cash (property) charitable gifts allowed (after the 30% limit)
  char_ = 23,  // charitable deduction after limits
  // itemized deductions allowed (after the overall limitation of itemized deductions; 0 when not
  // itemizing)
  deduc = 24,
  polcon = 25,  // political contribution deduction: contributions up to 50/100/200 (pre-1987)
  cded = 26,  // itemizer flag: 1 when itemized deductions are taken, else 0
  // tax-table income: income including the zero bracket (AGI - excess deductions - exemptions);
  // schedule input before 1987
  taxy = 27,
  // regular tax from the rate schedule on taxable income (result of the schedule routine)
  regtax = 28,
  taxinc = 29,  // federal taxable income
  deducp = 30,  // itemized deductions before the overall limitation
  dedint = 31,  // interest deduction (mortgage + investment interest)
  twoded = 32,  // two-earner married-couple deduction
  almpay = 33,  // flag: 1 when alternative minimum tax is payable
  dedphs = 34,  // reduction of itemized deductions by the overall limitation (1991+)
  exded = 35,  // excess itemized deductions above 60% of AGI (minimum-tax preference, pre-1987)
  // tax preferences for the minimum tax (pre-1987) / AMT preferences max(0, addprf - zbr) (law87)
  pref = 36,
  // earned income: from 1987 wages + self-employment income - half SE tax (before 1987 by the era's
  // own formula) (law79 and law60 call the slot earned)
  earny = 37,
  psinc = 38,  // personal service income for the maximum tax on earned income (pre-1987)
  exphs = 39,  // personal exemptions lost to the phase-out (1991+)
  exclnt = 40,  // AMT exemption after its phase-out
  // maximum tax: tax at the floor of the 50% earned-income bracket, by filing status and year
  // (pre-1987)
  eacc = 41,
  eti = 42,  // earned taxable income for the maximum tax (pre-1987)
  etax = 43,  // tax under the maximum tax on earned income; -1 when not computed (pre-1987)
  avrinc = 44,  // averageable income for income averaging (pre-1987)
  acgtax = 45,  // alternative capital gains tax; -1 when not computed (pre-1987)
  acgsav = 46,  // saving from the alternative capital gains tax: max(0, regtax - acgtax) (pre-1987)
  avrtax = 47,  // tax under income averaging; -1 when not computed (pre-1987)
  // which alternative computation was used: 0 regular, 1 alternative gains, 2 maximum tax, 3 both, 4
  // income averaging (pre-1987)
  calt = 48,
  excl = 49,  // AMT exemption before its phase-out (law87; in 2020 first holds the UI exclusion)
  // regular tax after the alternative computations (gains tax, maximum tax, averaging) (pre-1987)
  altax = 50,
  gencr = 51,  // general tax credit (1975 and 1976 by law60, 1977 and 1978 by law79; law87 sets 0)
  taxbc = 52,  // income tax before credits: schedule tax + surtaxes (+ other taxes 2000+)
  chcr = 53,  // child and dependent care credit
  elder = 54,  // credit for the elderly and disabled
  // income above a phase-out threshold: first total income before adjustments above 15000
  // (disability exclusion), then, for the elderly credit (from 1976), AGI above 10000/sepret on the
  // joint schedule and above 7500 on the others, floored at 0
  exagi = 55,
  edcred = 56,  // education credits (Hope/AOTC + lifetime learning), nonrefundable part
  candid = 57,  // political contribution credit: half of contributions, capped (pre-1987)
  credit = 58,  // total nonrefundable credits applied
  earncr = 59,  // earned income credit (amount before being set against tax)
  taxsoi = 60,  // tax after credits less the EITC used (SOI definition)
  eitc = 61,  // EITC used against tax: min(earncr, tax after other credits)
  offset = 62,  // minimum-tax offset (exemption amount of the add-on minimum tax, pre-1987)
  addmin = 63,  // add-on minimum tax on preferences (pre-1987)
  // extra 5% tax on gains above the top-bracket threshold (2013+, from tax01); law79 sets 0
  addtax = 64,
  ti = 65,  // total income before adjustments
  rgrate = 66,  // regular-tax marginal rate in percent (100 x regrat)
  // AGI adjusted for the deduction choice (agi - itemized + zero bracket, or - above-the-line
  // charity)
  yad = 67,
  exemps = 68,  // number of exemptions: adults + dependents (0 for a dependent filer)
  alminy = 69,  // alternative minimum taxable income before the exemption
  almtax = 70,  // alternative minimum tax (excess of tentative minimum tax over regular tax)
  addprf = 71,  // AMT adjustments and preferences added back to income
  // federal income-tax marginal rate in percent: the sum of the marginal-rate components
  rate = 72,
  chr = 73,  // child and dependent care credit rate (fraction)
  // state income tax of the run, in dollars of the law year; zeroed before each state call; fed back
  // as sttax (slot 50 of data)
  statax = 74,
  // payroll tax of the unit: OASDI and HI, employee and employer shares, on wages and on self-
  // employment earnings, at least 0
  fica = 75,
  // self-employment earnings implied by the self-employment tax input setaxin (slot 43 of data)
  sey = 76,
  pretax = 77,  // tax before credits as reported: max(regtax, almtax, tax + credits + eitc + chcr1)
  untax = 78,  // unemployment compensation included in AGI
  ssagi = 79,  // taxable social security benefits included in AGI
  // work value: itemized deductions over the zero bracket (pre-1987) / excess over a phase-out
  // threshold (law87)
  excess = 80,
  chcred = 81,  // child tax credit, nonrefundable part
  disab = 82,  // disability income exclusion
  // personal exemption amount after the phase-out (0 for a dependent filer and from 2018)
  amex = 83,
  ssa = 84,  // social security benefits received: max(0, gross benefits)
  tax2 = 85,  // 1988-90 5% surtax (15% bracket phase-out)
  telcr = 86,  // 2006 telephone excise tax refund
  capinc = 87,  // declared in every view; never written or read (always 0)
  tamt1 = 88,  // AMT tentative tax on the ordinary part
  tamt2 = 89,  // AMT tentative tax on the capital-gain part
  bp = 90,  // lower edge of the tax bracket reached (tax97/tax01)
  dagidw = 91,  // change of AGI per dollar of wages (multiplier of the marginal-rate components)
  hoperf = 92,  // refundable part of the Hope/AOTC credit (40%, 2009+)
  chcr1 = 93,  // additional (refundable) child tax credit
  wpaycr = 94,  // Making Work Pay credit (2009-10)
  dyeic = 95,  // never written or read (always 0)
  // refundable child-credit earned-income amount: percentage times (earnings - threshold); tax01
  // first stores the saving from the gain rates (regular tax minus tax), law87 then overwrites it
  // for 2001 on, except 2021
  tenpct = 96,
  misc = 97,  // miscellaneous itemized deductions above the 2% floor
  alminc = 98,  // AMT taxable income after the exemption
  almrat = 99,  // AMT marginal rate (fraction)
  // regular-tax marginal rate (fraction) from the schedule routine; set to 0 by nlaw when taxinc is
  // exactly 0
  regrat = 100,
  // flag: the overall limitation of itemized deductions binds (marginal-rate component switch)
  pded = 101,
  rded = 102,  // marginal-rate component of the overall limitation of itemized deductions (percent)
  pexem = 103,  // flag: exemption phase-out range
  rexem = 104,  // marginal-rate component of the exemption phase-out (percent)
  pssa = 105,  // flag: social security benefits partly taxable
  rssa = 106,  // marginal-rate component of social security taxation (percent)
  pira = 107,  // flag: IRA phase-out range
  rira = 108,  // marginal-rate component of the IRA phase-out (percent)
  pdical = 109,  // flag: medical floor applies
  rdical = 110,  // marginal-rate component of the medical floor (percent)
  pchar = 111,  // flag: charity limit binds
  rchar = 112,  // marginal-rate component of the charity limit (percent)
  pcht = 113,  // flag: child tax credit phase-out range
  rcht = 114,  // marginal-rate component of the child tax credit phase-out (percent)
  pchild = 115,  // flag: child care credit rate phase range
  rchild = 116,  // marginal-rate component of the child care credit (percent)
  peic = 117,  // flag: earned income credit in its phase-in or phase-out range (eitcr)
  // marginal-rate component of the earned income credit (percent; law87 divides it by dagidw)
  reic = 118,
  palm = 119,  // flag: AMT applies (the AMT rate is the relevant marginal rate)
  ralm = 120,  // marginal-rate component of the AMT (percent)
  prent = 121,  // flag: rental loss allowance phase-out range
  rrent = 122,  // marginal-rate component of the rental loss allowance (percent)
  pmisc = 123,  // flag: miscellaneous-deduction floor applies
  rmisc = 124,  // marginal-rate component of the miscellaneous floor (percent)
  pcasu = 125,  // flag: casualty-loss floor applies
  rcasu = 126,  // marginal-rate component of the casualty floor (percent)
  pdisab = 127,  // flag: disability exclusion phase range
  rdisab = 128,  // marginal-rate component of the disability exclusion (percent)
  psave = 129,  // flag: 1988-90 5% surtax range
  rsave = 130,  // marginal-rate component of the 1988-90 surtax (percent)
  pxmp = 131,  // flag: 1988-90 exemption surtax range
  rxmp = 132,  // marginal-rate component of the exemption surtax (percent)
  punemp = 133,  // flag: unemployment compensation partly taxable (law79)
  runemp = 134,  // marginal-rate component of UI taxation, 0.5 x rgrate (law79)
  pold = 135,  // flag: elderly credit phase range
  // marginal-rate component of the elderly credit (percent: 7.500000476837158 or 15.000000953674316,
  // the single-precision 7.5s and 15s)
  rold = 136,
  // law87 (2000 on): tax before credits including the AMT; law60: pzbr, flag: the percentage
  // standard deduction binds
  taxbca = 137,
  // law87: AMT gain worksheet line 38; law60: rzbr, marginal-rate component of the percentage
  // standard deduction
  xl38 = 138,
  // law87: AMT gain worksheet line 39; law60, law79: petax, flag: the maximum tax on earned income
  // applies
  xl39 = 139,
  // law87: AMT gain worksheet line 40; law60, law79: retax, marginal-rate component of the maximum
  // tax (percent)
  xl40 = 140,
  // law87: AMT income not eligible for the gain rates; law60, law79: pgen, flag: general credit
  // phase range
  amtnon = 141,
  // law87: pre-1998 credits (elderly, other credits, child care); law60, law79: rgen,
  // marginal-rate component of the general credit
  oldcr = 142,
  paddcr = 143,  // flag: additional child tax credit phase-in
  raddcr = 144,  // marginal-rate component of the additional child tax credit (percent)
  pedu = 145,  // flag: education credit phase-out range
  redu = 146,  // marginal-rate component of the education credit phase-out (percent)
  xitamt = 147,  // itemized deductions not allowed for the AMT
  // inside law87: Hope/AOTC credit; after the final payroll-tax call: taxpayer payroll marginal
  // rate, OASDI plus HI, both shares (fraction)
  hope = 148,
  // inside law87: lifetime learning credit; after the final payroll-tax call: spouse payroll
  // marginal rate (fraction)
  life = 149,
  // earnings-weighted payroll marginal rate of the couple (fraction), 0 without earnings
  ficarw = 150,
  // rental income or loss used (rent, slot 73 of data, the loss limited by the allowance)
  rent = 151,
  // modified income for taxing social security benefits; for law years 2001 on tax01 (called after
  // the benefit computation) overwrites it with the income its gain worksheet finds in the 28%
  // bracket (0 when none)
  ymod = 152,
  // tax on ordinary income at schedule rates (tax97, tax01); tax01 first stores 100 x regrat here,
  // then its result
  taxng = 153,
  taxaft = 154,  // tax after nonrefundable credits including AMT and NIIT
  taxnoa = 155,  // tax after credits computed without the AMT
  taxnon = 156,  // tax after credits with the AMT, credits not limited
  sch10 = 157,  // tax on gains at the low gain rate (tax01 output)
  sch20 = 158,  // tax on gains at the main gain rate (tax01 output)
  sch25 = 159,  // tax on unrecaptured section 1250 gain at 25% (tax01 output)
  pdedy = 160,  // flag: the overall limitation binds (set 1)
  bppamt = 161,  // AMT break point relative to taxable income
  bppeic = 162,  // earned income credit break point relative to taxable income (eitcr)
  crdlst = 163,  // credits lost for lack of tax
  pwpay = 164,  // flag: Making Work Pay phase-out range
  rwpay = 165,  // marginal-rate component of Making Work Pay (percent)
  pmcare = 166,  // flag: net investment income tax applies
  rmcare = 167,  // marginal rate of the net investment income tax (3.8, percent)
  xl46 = 168,  // AMT gain worksheet line 46
  xl47 = 169,  // AMT gain worksheet line 47
  amtr5 = 170,  // AMT on gains at the low gain rate
  amtr15 = 171,  // AMT on gains at the main gain rate
  amtr25 = 172,  // AMT on gains at 25%
  dicare = 173,  // net investment income tax 3.8% (2013+)
  tax3 = 174,  // 1988-90 exemption phase-out surtax
  // self-employment tax; law87 replaces it by setaxin (slot 43 of data) when usesetax (extnd(87)) is
  // above 0
  setax = 175,
  chcrbc = 176,  // child care credit before the tax limitation
  zbrst = 177,  // standard deduction saved before the deduction-mode overrides
  taxltg = 178,  // tax on long-term gains and qualified dividends (tax97/tax01 output)
  disqy = 179,  // declared (law87 view); never written or read (always 0)
  addmtx = 180,  // additional Medicare tax of 0.9% on earnings above the threshold (2013 on)
  dedbus = 181,  // qualified business income deduction (2018+)
  // earnings subject to payroll tax: wages plus self-employment earnings (the latter times 0.9235s
  // from 1990)
  ssearn = 182,
  // payroll tax of the taxpayer, OASDI and HI on wages and self-employment earnings, with his
  // self-employment tax once more (half of it is the employee share of his tax on wages plus his
  // self-employment tax)
  sstax1 = 183,
  sstax2 = 184,  // payroll tax of the spouse, built like sstax1
  // marginal rate of the additional Medicare tax: 0.009 when addmtx is above 0, else 0
  rmear = 185,
  cares = 186,  // recovery rebates 2020-21 (CARES/ARPA)
  rcare = 187,  // marginal-rate component of the rebate phase-out (percent)
  eicme = 188,  // earned income credit before the age and qualifying-child tests (eitcr)
  addamt = 189,  // extra 5% AMT on gains above the top-bracket threshold
  ssmed = 190,  // employee share of the payroll tax
  ptcr = 191,  // premium tax credit (2014+)
  pptcr = 192,  // flag: premium tax credit phase range
  rptcr = 193,  // marginal-rate component of the premium tax credit (percent)
  egtax = 201,  // estate and gift tax incidence, law years 1985 to 1994
  citax = 202,  // corporate income tax incidence, law years 1985 to 1994

  // Second names of the same slots, as the calculators of 1960-1976 (law60)
  // and 1977-1986 (law79) use them.
  earned = 37,  // earned income (= earny)
  pzbr = 137,   // law60: flag, the percentage standard deduction binds (= taxbca)
  rzbr = 138,   // law60: marginal-rate component of the percentage standard deduction (= xl38)
  petax = 139,  // law60, law79: flag, the maximum tax on earned income applies (= xl39)
  retax = 140,  // law60, law79: marginal-rate component of the maximum tax, percent (= xl40)
  pgen = 141,   // law60, law79: flag, general credit phase range (= amtnon)
  rgen = 142,   // law60, law79: marginal-rate component of the general credit (= oldcr)
};

// comadd(k) is slot 193 + k.
constexpr int comadd_slot(int k) { return 193 + k; }

using FedResult = SlotRecord<F>;

}  // namespace vorpel
