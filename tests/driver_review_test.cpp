// Header names and query strings at the edges of their text forms.
#include <gtest/gtest.h>

#include "driver_testutil.h"

namespace vorpel {
namespace {

using testing::kBodyStart;
using testing::ll;
using testing::run_text;
using testing::T;

struct Map {
  std::vector<int> list;
  int nuse = 0;
  int stop = 0;
  InputRecord x;
};
Map header(std::string text, std::string_view name = "vorpel32") {
  vorpel::Run run;
  Input in = Input::from_text(std::move(text));
  Driver drv(in);
  Map m;
  std::vector<std::string_view> args{name};
  try {
    start_up(run, drv, args);
    firstline(run, drv);
  } catch (const Stop& s) {
    m.stop = s.code;
  }
  m.nuse = drv.nuse;
  for (int i = 1; i <= drv.nuse && i <= 50; ++i) m.list.push_back(drv.list[static_cast<std::size_t>(i)]);
  m.x = drv.x;
  return m;
}

// A header name is a 16-character text: blanks after a quoted name are
// padding, not part of the name, so 'year  ' names year and 'x42001 ' is the
// end marker. Blanks before the name do belong to it.
TEST(HeaderReview, QuotedNamesWithTrailingBlanks) {
  const Map m = header("'vorpelid  ', \"year \", 'x42001   ', mstat\n");
  EXPECT_EQ(m.stop, 0);
  EXPECT_EQ(m.nuse, 2);
  EXPECT_EQ(m.list, (std::vector<int>{1, 2}));
  const Map lead = header("' year', mstat\n");
  EXPECT_EQ(lead.stop, 901);
}

// The query string ends at its first blank; a tab is no end, so a pair after a
// tab is not dropped unnoticed: the value before it is not a number. The
// message shows the tab escaped, as every control character in a message.
TEST(QueryReview, TabIsNotTheEndOfTheQuery) {
  const auto e = run_text("year=2019&mstat=1\tpwages=50000\n", {"page"});
  EXPECT_EQ(e.stop, 993);
  EXPECT_EQ(e.out, kBodyStart +
                       ll({T("VORPEL: query string: the value of mstat is not a number: '1\\x09pwages=50000'")}));
}

}  // namespace
}  // namespace vorpel
