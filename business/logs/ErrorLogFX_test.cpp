/*
 * Stores five reports with mixed states and dates, then checks the count and each select against
 * the notes expected back. The selects run through one table of cases whose loop does the opening
 * and reading, so a new case needs only a call and its notes.
 */
#include "business/logs/ErrorLogFX.h"
#include "business/querytools/ProductDbTest.h"
#include "platform/rtl/DateUtils.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace kalvero {
namespace {

class ErrorLogTest : public testing::ProductDbTest {
protected:
  // Leaves ErrorLogNumber out; the tests identify reports by their note.
  void Report(const char* ANote, TErrorLogState AState, TDateTime ADate) {
    Add("ErrorLog", {{"Note", Variant(ANote)},
                     {"State", Variant(static_cast<int>(Ord(AState)))},
                     {"Date", Variant(ADate)},
                     {"LogFile", Variant::FromBytes("x")}});
  }
};

TEST_F(ErrorLogTest, PendingReportsAreCountedAndListedOldestFirst) {
  using S = TErrorLogState;
  Report("middle", S::eltPending, EncodeDateTime(2024, 3, 2, 9, 0, 0, 0));
  Report("sent", S::eltSendt, EncodeDateTime(2024, 1, 1, 9, 0, 0, 0));
  Report("newest", S::eltPending, EncodeDateTime(2024, 3, 10, 8, 0, 0, 0));
  // One second before "middle" on the same day, so sorting by day alone could not tell them apart.
  // It is also inserted after it, so insertion order would give the wrong list.
  Report("oldest", S::eltPending, EncodeDateTime(2024, 3, 2, 8, 59, 59, 0));
  Report("none", S::eltNone, EncodeDateTime(2024, 1, 2, 9, 0, 0, 0));

  TErrorLogFX Count(nullptr);
  // Three of the five are pending; "sent" and "none" are older than the others and would come
  // first if the state condition were lost.
  EXPECT_EQ(Count.GetNotMailedErrorLogCount(), 3);

  struct Case {
    const char* Operation;
    std::function<void(TErrorLogFX&)> Select;
    std::vector<std::string> Notes;
  };
  const Case Cases[] = {
      {"SelectNotMailedErrorLogs(5)",
       [](TErrorLogFX& Q) { Q.SelectNotMailedErrorLogs(5); },
       {"oldest", "middle", "newest"}},
      {"SelectNotMailedErrorLogs(2)",
       [](TErrorLogFX& Q) { Q.SelectNotMailedErrorLogs(2); },
       {"oldest", "middle"}},
      {"SelectNotMailedErrorLogs(0)",
       [](TErrorLogFX& Q) { Q.SelectNotMailedErrorLogs(0); },
       {"oldest", "middle", "newest"}},
      {"SelectErrorLogs",
       [](TErrorLogFX& Q) {
         // SelectErrorLogs sets no order of its own; the expected notes follow the order of
         // insertion.
         Q.SelectErrorLogs({S::eltNone, S::eltSendt});
       },
       {"sent", "none"}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Operation);
    // A fresh object per case keeps SQL from an earlier case out of the next one.
    TErrorLogFX Q(nullptr);
    C.Select(Q);
    Q.Open();
    std::vector<std::string> Got;
    for (Q.First(); !Q.Eof(); Q.Next()) Got.push_back(Q.Properties().GetNote());
    EXPECT_EQ(Got, C.Notes);
  }
  // A pending report's time of day comes back as it was stored.
  TErrorLogFX Q(nullptr);
  // A limit of 1 leaves just the oldest report, the one stored at 08:59:59.
  Q.SelectNotMailedErrorLogs(1);
  Q.Open();
  EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss", Q.Properties().GetDate()), "2024-03-02 08:59:59");
}

} // namespace
} // namespace kalvero
