#include "platform/os/Console.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvero::os {
namespace {

TEST(Console, ErrorTextOnATerminalAndElsewhere) {
  const std::string missing = "Required UserId.Sys information is missing!\r(HostName=; Database=x)";
  struct {
    std::string Text;
    bool Terminal;
    std::string Expected;
  } cases[] = {
      {missing, true, "Required UserId.Sys information is missing!\n(HostName=; Database=x)"},
      {missing, false, missing}, // a file or pipe gets the system's own text
      {"a\r\nb\rc\nd", true, "a\nb\nc\nd"},
      {std::string("Prod\0uct.db", 11), false, "Prod\\0uct.db"}, // a NUL is shown, not let through
  };
  for (const auto& c : cases) EXPECT_EQ(ErrorText(c.Text, c.Terminal), c.Expected) << c.Text;
}

TEST(Console, LongLinesAreCutAtACharacter) {
  const std::string name(10 << 20, 'x');
  const std::string text = ErrorText("Database=" + name + "\nnext", false);
  EXPECT_EQ(text, "Database=" + std::string(ErrorLineCap - 9, 'x') + "... (" +
                      std::to_string(name.size() + 9 - ErrorLineCap) + " bytes cut)\nnext");
  // A cut never splits a character: "å" is two bytes and straddles the cap here.
  const std::string wide = std::string(ErrorLineCap - 1, 'y') + "å" + "zz";
  EXPECT_EQ(ErrorText(wide, false), std::string(ErrorLineCap - 1, 'y') + "... (4 bytes cut)");
}

} // namespace
} // namespace kalvero::os
