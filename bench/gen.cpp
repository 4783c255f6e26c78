// Writes N valid random input records (every law year 1960 to 2023, every
// filing status, dependents and income items over realistic ranges, state
// codes 0 to 51) to standard output, for the throughput benchmark.
//
//   vorpel_gen N [own|zero|all] [seed]
//     own:  the record's own state code (0 before 1977)
//     zero: state code 0 (federal and payroll tax only)
//     all:  state code -1 (every state; law years 1977 on)
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

std::uint64_t rng = 88172645463325252ULL;
std::uint64_t next() {
  rng ^= rng << 13;
  rng ^= rng >> 7;
  rng ^= rng << 17;
  return rng;
}
int below(int n) { return static_cast<int>(next() % static_cast<std::uint64_t>(n)); }
bool chance(int percent) { return below(100) < percent; }
// An amount up to max dollars, skewed toward small values; whole dollars.
long amount(long max) {
  const double u = static_cast<double>(next() % 1000000) / 1000000.0;
  return static_cast<long>(u * u * u * static_cast<double>(max));
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: vorpel_gen N [own|zero|all] [seed]\n");
    return 2;
  }
  const long n = std::atol(argv[1]);
  const char* mode = argc > 2 ? argv[2] : "own";
  if (argc > 3) rng ^= std::strtoull(argv[3], nullptr, 10) * 0x9E3779B97F4A7C15ULL;
  std::printf(
      "vorpelid year state mstat page sage depx dep13 dep17 dep18 pwages swages dividends "
      "intrec stcg ltcg otherprop nonprop pensions gssi ui transfers rentpaid proptax "
      "otheritem childcare mortgage\n");
  const bool all = std::strcmp(mode, "all") == 0;
  const bool zero = std::strcmp(mode, "zero") == 0;
  for (long id = 1; id <= n; ++id) {
    const int year = all ? 1977 + below(2023 - 1977 + 1) : 1960 + below(2023 - 1960 + 1);
    static const int statuses[] = {1, 1, 2, 2, 2, 6, 8};
    const int mstat = statuses[below(7)];
    const bool joint = mstat == 2;
    const int page = 18 + below(70);
    const int sage = joint ? 18 + below(70) : 0;
    const int depx = mstat == 8 ? 0 : (chance(50) ? 0 : 1 + below(4));
    const int dep18 = depx == 0 ? 0 : below(depx + 1);
    const int dep17 = dep18 == 0 ? 0 : below(dep18 + 1);
    const int dep13 = dep17 == 0 ? 0 : below(dep17 + 1);
    int state = all ? -1 : (zero ? 0 : below(52));
    if (year < 1977 && state > 0) state = 0;
    const long pwages = chance(85) ? amount(400000) : 0;
    const long swages = joint && chance(60) ? amount(200000) : 0;
    std::printf("%ld %d %d %d %d %d %d %d %d %d %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld %ld\n",
                id, year, state, mstat, page, sage, depx, dep13, dep17, dep18, pwages, swages,
                chance(30) ? amount(50000) : 0L, chance(50) ? amount(20000) : 0L,
                chance(10) ? amount(20000) - 5000 : 0L, chance(15) ? amount(200000) : 0L,
                chance(10) ? amount(50000) : 0L, chance(5) ? amount(10000) : 0L,
                chance(15) ? amount(60000) : 0L, page >= 62 && chance(70) ? amount(40000) : 0L,
                chance(5) ? amount(15000) : 0L, 0L, chance(30) ? amount(24000) : 0L,
                chance(50) ? amount(15000) : 0L, chance(30) ? amount(20000) : 0L,
                dep13 > 0 && chance(40) ? amount(10000) : 0L, chance(40) ? amount(30000) : 0L);
  }
  return 0;
}
