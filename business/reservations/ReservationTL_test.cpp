/*
 * Runs the three process-wide comparers over tables of pairs and through one real sort. The
 * comparers exist only while their unit runs, so the fixture starts the unit before each test, and
 * the tests use the pointers without a null check.
 */
#include "business/reservations/ReservationTL.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <climits>
#include <optional>
#include <vector>

namespace kalvero {
namespace {

class ReservationTLTest : public ::testing::Test {
protected:
  // The runner belongs to the fixture object, which googletest makes anew for each test, so no
  // test sees comparers left by another.
  void SetUp() override { Runner.emplace(std::initializer_list<TUnit>{ReservationTLUnit}); }
  std::optional<TUnitRunner> Runner;
};

TEST_F(ReservationTLTest, ReservationsCompareByReferenceThenGuest) {
  struct Case {
    TReservationInfo Left, Right;
    int Expected;
  };
  // The rows with INT_MIN and INT_MAX would overflow if the result were a difference of the two
  // numbers.
  const Case Cases[] = {
      {{1, 9, 5}, {2, 1, 5}, -1},
      {{2, 1, 5}, {1, 9, 5}, 1},
      {{3, 1, 5}, {3, 2, 5}, -1},
      {{3, 2, 1}, {3, 2, 9}, 0}, // the hotel is not compared
      {{INT_MIN, 0, 0}, {INT_MAX, 0, 0}, -1},
      {{INT_MAX, 0, 0}, {INT_MIN, 0, 0}, 1},
      {{0, INT_MAX, 0}, {0, -1, 0}, 1},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(ReservationListComparer->Compare(C.Left, C.Right), C.Expected)
        << C.Left.ReferenceNumber << "/" << C.Left.GuestNumber << " vs " << C.Right.ReferenceNumber << "/"
        << C.Right.GuestNumber;
}

TEST_F(ReservationTLTest, HistoryComparesOldThenNewValueByBytes) {
  struct Case {
    THistoryRecord Left, Right;
    int Expected;
  };
  const Case Cases[] = {
      {{"a", "z", ""}, {"b", "a", ""}, -1},
      {{"B", "", ""}, {"a", "", ""}, -1}, // ordinal: capitals first
      {{"x", "1", ""}, {"x", "2", ""}, -1},
      {{"x", "2", "one"}, {"x", "2", "other"}, 0}, // the reason is not compared
      {{"z", "", ""}, {"\xC3\xA9", "", ""}, -1},   // "é" after every ASCII letter
      {{"ab", "", ""}, {"a", "", ""}, 1},
  };
  for (const Case& C : Cases)
    EXPECT_EQ(HistoryListComparer->Compare(C.Left, C.Right), C.Expected)
        << C.Left.OldValue << " vs " << C.Right.OldValue;
}

TEST_F(ReservationTLTest, RoomlinesSortByLineNumberWithoutOverflow) {
  std::vector<TRoomlineInfo> Lines{
      {3, 101, 0, 0}, {INT_MIN, 102, 0, 0}, {INT_MAX, 103, 0, 0}, {-5, 104, 0, 0}};
  // std::sort needs a strict "less than", so equal line numbers must give false both ways round.
  std::sort(Lines.begin(), Lines.end(), [](const TRoomlineInfo& A, const TRoomlineInfo& B) {
    return RoomlineListComparer->Compare(A, B) < 0;
  });
  std::vector<int> Rooms;
  for (const TRoomlineInfo& L : Lines) Rooms.push_back(L.RoomNumber);
  // The line numbers in order are INT_MIN, -5, 3 and INT_MAX, which are rooms 102, 104, 101 and
  // 103.
  EXPECT_EQ(Rooms, (std::vector<int>{102, 104, 101, 103}));
  EXPECT_EQ(RoomlineListComparer->Compare({7, 1, 0, 0}, {7, 2, 0, 0}), 0);
}

} // namespace
} // namespace kalvero
