#pragma once
#include "core/slots.h"

namespace vorpel {

// Slots of the tax-unit record, 1..255. Every used slot has one name; a slot
// without a name is used by nothing. Slots that nothing writes hold 0.
enum class U : int {
  // filing-status code: 1 single, 2 joint, 4 head of household, 5 (rejected),
  // 6 married filing separately, 0 no return (nothing is calculated); the
  // calculators also take 3 (separate) and 7 (head of household)
  mstat = 2,
  // itemization switch of the current pass, set by the deduction choice:
  // -1 itemize, -2 take the standard deduction
  ided = 4,
  // state code of the current state pass (0: no state tax); set by the
  // state loop; may be -2, which the state dispatcher computes as Alaska (2)
  state = 6,
  txp = 7,  // number of taxpayers on the return: 1, 2 for joint returns, 0 for a dependent filer
  depx = 8,  // number of dependents: input depx
  nold = 9,  // number of taxpayers aged 65 or over (0 to 2)
  blnd = 10,  // number of blind taxpayers; always 0: nothing writes it
  wages = 11,  // wages of both spouses: pwages + swages
  dividends = 12,  // dividends received: input dividends plus 0.001
  divexc = 13,  // dividend exclusion supplied directly; always 0: nothing writes it
  intrec = 14,  // interest received: input intrec
  schedc = 17,  // business (Schedule C) income: the sum of the negative wage inputs, else 0
  cgdist = 18,  // capital gain distributions; always 0: nothing writes it
  othgain = 19,  // other gains; always 0: nothing writes it
  pensions = 20,  // taxable pensions: input pensions
  farminc = 21,  // farm (self-employment) income; always 0: nothing writes it
  stref = 22,  // state income tax refund; always 0: nothing writes it
  alimrec = 23,  // alimony received; always 0: nothing writes it
  othinc = 24,  // other income: set to 0 for every record
  disinc = 25,  // disability income for the disability exclusion; always 0: nothing writes it
  amov = 26,  // moving expenses; always 0: nothing writes it
  bus = 27,  // employee business expenses; always 0: nothing writes it
  kghcont = 28,  // Keogh contributions; always 0: nothing writes it
  iracont = 29,  // IRA contributions; always 0: nothing writes it
  othadj = 30,  // other adjustment to income: minus input nonprop
  eldbase = 32,  // retirement income for the credit for the elderly; always 0: nothing writes it
  invest = 33,  // investment credit; always 0: nothing writes it
  forgn = 34,  // foreign tax credit; always 0: nothing writes it
  polcred = 35,  // political contributions claimed for the credit; always 0: nothing writes it
  win = 36,  // WIN (work incentive) credit; always 0: nothing writes it
  jobs = 37,  // jobs credit; always 0: nothing writes it
  energy = 38,  // residential energy credit; always 0: nothing writes it
  xtratax = 39,  // additional federal tax; always 0: nothing writes it
  othcred = 40,  // other credits; always 0: nothing writes it
  transfers = 41,  // non-taxable transfer income: input transfers
  irapen = 42,  // federal tax on IRA distributions; always 0: nothing writes it
  setaxin = 43,  // self-employment tax given as input; always 0: nothing writes it
  othfica = 44,  // additional social-security tax; always 0: nothing writes it
  othtax = 46,  // other tax added to tax before credits; always 0: nothing writes it
  medins = 47,  // medical insurance premiums; always 0: nothing writes it
  meddrug = 48,  // medicine and drugs; always 0: nothing writes it
  medexp = 49,  // other medical and dental expenses; always 0: nothing writes it
  sttax = 50,  // state and local income tax deduction, fed back between the passes of tcalc2
  proptax = 51,  // real estate taxes paid: input proptax
  salestax = 52,  // general sales tax paid; always 0: nothing writes it
  invint = 53,  // investment interest paid; always 0: nothing writes it
  otheritem = 54,  // other itemized deductions: input otheritem
  othded = 55,  // other deduction item, standard-deduction add-on in 2009-10; always 0: nothing writes it
  mortgage = 56,  // mortgage interest paid: input mortgage
  othint = 57,  // other (non-mortgage) interest paid; always 0: nothing writes it
  cash = 58,  // charitable contributions in cash; always 0: nothing writes it
  noncash = 59,  // charitable contributions other than cash; always 0: nothing writes it
  noncash2 = 60,  // second non-cash charitable item; always 0: nothing writes it
  casu = 61,  // casualty and theft losses; always 0: nothing writes it
  alimpaid = 62,  // alimony paid; always 0: nothing writes it
  miscded = 63,  // miscellaneous deductions subject to the 2% floor; always 0: nothing writes it
  childcare = 64,  // child and dependent care expenses: input childcare
  polded = 65,  // political contributions claimed as a deduction; always 0: nothing writes it
  othmisc = 66,  // other miscellaneous deductions not subject to the 2% floor; always 0: nothing writes it
  cgitem1 = 67,  // capital-gain item read by California and Massachusetts; always 0: nothing writes it
  stcg = 68,  // short-term capital gains: input stcg
  cgitem2 = 69,  // second capital-gain item read by California and Massachusetts; always 0: nothing writes it
  ltcg = 70,  // long-term capital gains: input ltcg
  subd = 71,  // gain eligible for the 25% alternative tax; always 0: nothing writes it
  othpens = 72,  // other pension and annuity income; always 0: nothing writes it
  rent = 73,  // net rental income; always 0: nothing writes it
  royal = 74,  // royalties; always 0: nothing writes it
  part = 75,  // partnership income; always 0: nothing writes it
  // Schedule E item counted as self-employment earnings for the Keogh limit;
  // always 0: nothing writes it
  seschede = 76,
  trust = 77,  // estate and trust income; always 0: nothing writes it
  othsche = 78,  // other Schedule E item; always 0: nothing writes it
  otherprop = 79,  // other property income: input otherprop
  busless = 80,  // amount subtracted from partnership/S-corporation income; always 0: nothing writes it
  taxpref = 81,  // tax preference items for minimum tax and AMT; always 0: nothing writes it
  ui = 82,  // unemployment compensation: the larger of input ui and pui + sui
  prefadj1 = 83,  // minimum-tax preference item; always 0: nothing writes it
  prefadj2 = 84,  // minimum-tax preference item; always 0: nothing writes it
  pwages = 85,  // primary taxpayer's wages: input pwages, 0 when negative
  swages = 86,  // spouse's wages: input swages, 0 when negative
  prefadj3 = 87,  // minimum-tax preference item; always 0: nothing writes it
  prefadj4 = 88,  // New York minimum-tax preference item; always 0: nothing writes it
  prefadj5 = 89,  // New York minimum-tax preference item; always 0: nothing writes it
  gssi = 91,  // gross social security benefits: input gssi
  sstaxab = 92,  // taxable social security supplied directly; always 0: nothing writes it
  servinc = 94,  // personal service income floor for New York; always 0: nothing writes it
  prefadj6 = 95,  // minimum-tax preference item; always 0: nothing writes it
  avgbase = 96,  // base-period income for income averaging; -1 (no averaging), set at start-up
  earny = 98,  // earned income for the EITC supplied directly; always 0: nothing writes it
  vorpelid = 100,  // record identifier: input vorpelid
  year = 101,  // tax year of the record: input year
  datayr = 103,  // data year: input year
  depfiler = 105,  // dependent-filer flag: 1 for input filing status 8, else 0
  othdep1 = 107,  // count of dependents who are not EITC children; always 0: nothing writes it
  othdep2 = 108,  // second count of dependents who are not EITC children; always 0: nothing writes it
  nstudent = 110,  // number of students for the Wisconsin tuition deduction; always 0: nothing writes it
  kghless = 114,  // amount subtracted in the second Keogh-base term; always 0: nothing writes it
  gain25 = 115,  // long-term gain taxed at the 25% rate; always 0: nothing writes it
  prfded = 116,  // AMT preference/adjustment amount; always 0: nothing writes it
  gain28 = 117,  // long-term gain taxed at the 28% rate; always 0: nothing writes it
  earn1 = 119,  // earnings of one spouse for the spousal IRA rule; always 0: nothing writes it
  earn2 = 120,  // earnings of the other spouse for the spousal IRA rule; always 0: nothing writes it
  persin = 121,  // personal interest paid; always 0: nothing writes it
  seadj = 124,  // adjustment to income tied to business income; always 0: nothing writes it
  invelect = 138,  // gain and dividends taken out of the preferential-rate base; always 0: nothing writes it
  schedtot = 142,  // Schedule E total supplied directly; always 0: nothing writes it
  hopecred = 143,  // Hope credit supplied directly; always 0: nothing writes it
  lifeexp = 144,  // lifetime learning education expenses; always 0: nothing writes it
  kghinc = 145,  // second Keogh-base earnings term; always 0: nothing writes it
  amtded = 153,  // deduction subtracted from AGI for AMT income; always 0: nothing writes it
  // switch for the 1979-1982 add-on minimum tax on the given preferences
  // (1977 and 1978 charge it without one); always 0: nothing writes it
  addminsw = 155,
  // amount taken out of adjustments in the Montana social security
  // worksheet; always 0: nothing writes it
  adjexcl = 156,
  hoperef = 158,  // switch making 40% of the Hope credit refundable; always 0: nothing writes it
  // household income: the sum of the income items; raised with the
  // marginal-rate increment unless the item raised is an itemized deduction
  // (slots 47 to 63)
  hy = 159,
  rentpaid = 160,  // rent paid: input rentpaid (0 in the business-income mode)
  amtftc = 163,  // AMT foreign tax credit from 1994; always 0: nothing writes it
  preftot = 164,  // minimum-tax preference total supplied directly; always 0: nothing writes it
  amtadj = 166,  // amount subtracted from AMT income; always 0: nothing writes it
  limexcl = 168,  // itemized deduction excluded from the phase-out cap base; always 0: nothing writes it
  qualdiv = 176,  // qualified dividends: a copy of dividends (slot 12)
  divo = 177,  // non-qualified dividends; always 0: nothing writes it
  sui = 180,  // spouse's unemployment compensation: input sui
  refcred = 182,  // amount subtracted from federal tax after credits; always 0: nothing writes it
  eicelig2 = 197,  // EITC eligibility marker, negative denies; always 0: nothing writes it
  ptcinc = 198,  // other income in premium-tax-credit household income; always 0: nothing writes it
  eicelig = 202,  // EITC eligibility marker, negative denies; always 0: nothing writes it
  dep18 = 203,  // dependents under 18: input dep18
  agemax = 205,  // age of the older taxpayer: the larger of inputs page and sage
  agemin = 206,  // age of the younger taxpayer: the smaller of inputs page and sage
  dep13 = 207,  // children under 13: input dep13
  dep17 = 208,  // children under 17: input dep17
  adultdep = 209,  // dependents aged 18 or over: depx - dep18
  dep6 = 210,  // children under 6: input dep6
  // primary taxpayer's qualified business income: input pbusinc (the state
  // column in the business-income mode)
  pbusinc = 211,
  // primary taxpayer's specified-service business income: input pprofinc
  // (the rent column in the business-income mode)
  pprofinc = 212,
  scorp = 213,  // S-corporation profits: input scorp
  sbusinc = 214,  // spouse's qualified business income: input sbusinc
  sprofinc = 215,  // spouse's specified-service business income: input sprofinc
  sschedc = 216,  // spouse part of schedc (his negative wages)
  page = 217,  // age of the taxpayer: input page
  sage = 218,  // age of the spouse: input sage
};

using TaxUnit = SlotRecord<U>;

}  // namespace vorpel
