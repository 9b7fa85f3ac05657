/*
 * Checks the position rules of the memory stream and the two modes of CopyFrom.
 */
#include "platform/rtl/Streams.h"

#include <gtest/gtest.h>

namespace kalvero {
namespace {

TEST(MemoryStream, ReadWriteSeekAndGrowth) {
  TMemoryStream s;
  EXPECT_EQ(s.Write("abc", 3), 3u);
  EXPECT_EQ(s.Position(), 3);
  s.SetPosition(1);
  s.Write("XYZ", 3); // overwrites "bc" and grows by one
  EXPECT_EQ(s.AsText(), "aXYZ");
  // Two before the end of four bytes is position 2, so the read of eight gets only "YZ".
  s.Seek(-2, TSeekOrigin::soEnd);
  char buf[8] = {};
  EXPECT_EQ(s.Read(buf, sizeof buf), 2u);
  EXPECT_EQ(std::string(buf, 2), "YZ");
  EXPECT_EQ(s.Read(buf, 1), 0u) << "nothing after the end";
  s.Seek(-10, TSeekOrigin::soCurrent);
  EXPECT_EQ(s.Position(), 0) << "a position before the start is the start";
  s.SetPosition(6);
  // Writing at 6 in a stream of four bytes leaves bytes 4 and 5 as the gap and makes the size 7.
  s.Write("!", 1);
  EXPECT_EQ(s.Size(), 7);
  EXPECT_EQ(s.Bytes()[4], 0) << "a gap is filled with zeros";
  s.SetSize(2);
  EXPECT_EQ(s.Position(), 2);
  EXPECT_EQ(s.AsText(), "aX");
}

TEST(MemoryStream, CopyFromTakesTheWholeSourceOrACount) {
  TMemoryStream src(std::vector<std::uint8_t>{'1', '2', '3', '4'});
  // The position must not matter when the count is 0; with a positive count, as below, copying
  // starts at it.
  src.SetPosition(3);
  TMemoryStream all;
  EXPECT_EQ(all.CopyFrom(src, 0), 4) << "0 copies everything from the start";
  EXPECT_EQ(all.AsText(), "1234");
  src.SetPosition(1);
  TMemoryStream part;
  EXPECT_EQ(part.CopyFrom(src, 2), 2);
  EXPECT_EQ(part.AsText(), "23");
  src.SetPosition(2);
  EXPECT_EQ(src.ReadRest(), (std::vector<std::uint8_t>{'3', '4'}));
}

} // namespace
} // namespace kalvero
