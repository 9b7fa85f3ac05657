/*
 * Runs the settings component against real files in a temporary folder. The tests built on the
 * fixture get a component from Open, write entries and read them back, either through the same
 * object, which shows the content held in memory, or from disk once the object is gone. Inner
 * braces in a test mark the point where the component is freed and thereby saved, so the order
 * write, free, inspect matters. DisableAll is set where freeing must not write a file.
 */
#include "desktop/PropSaveMain.h"

#include "platform/os/Files.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/IOUtils.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <utility>

namespace kalvero {
namespace {

// Names are built under the base fixture's Dir, so that what the components save on being freed
// lands there and not beside the test program.
class PropSave : public testing::TTempDirTest {
protected:
  std::string File(const std::string& AName = "props.ini") const { return Dir + "/" + AName; }
  // Loading by name makes that file the current one, so the save on freeing goes there. The file
  // need not exist yet: kept.ini is first written by the component that was opened on it.
  std::unique_ptr<TPropSaveFile> Open(const std::string& AName = "props.ini") {
    auto p = std::make_unique<TPropSaveFile>(nullptr);
    p->LoadFile(File(AName));
    return p;
  }
  // Gives the bytes on disk. Changes a live component has not saved do not show here, so free it
  // or save it first.
  std::string Text(const std::string& AName = "props.ini") const { return ReadFileBytes(File(AName)); }
};

TEST_F(PropSave, ValuesOfEachKindGoBackAndForthInTheirStoredForms) {
  {
    auto p = Open();
    p->WriteString("S", "Tab", "a\tb\tc");
    p->WriteInteger("S", "Int", -42);
    p->WriteBool("S", "Bool", true);
    p->WriteFloat("S", "Float", 1.25);
    p->WriteDateTime("S", "When", EncodeDateTime(2024, 6, 1, 13, 5, 9, 0));
    // 5000000000 is beyond the largest 32-bit int, 2147483647, so it goes in as a Variant and is
    // read back as text below.
    p->WriteVariant("S", "Big", Variant(static_cast<long long>(5000000000)));
  }
  const std::string text = Text();
  // A tab is stored as "_#9_". Looking at the raw text pins the stored form itself; the read
  // further down shows that it turns into a tab again.
  EXPECT_NE(text.find("Tab=a_#9_b_#9_c"), std::string::npos) << text;
  EXPECT_NE(text.find("Float=1.25"), std::string::npos) << "the same decimal point everywhere: " << text;
  EXPECT_NE(text.find("When=2024-06-01 13:05:09"), std::string::npos) << text;
  EXPECT_NE(text.find("Bool=1"), std::string::npos) << text;
  auto p = Open();
  EXPECT_EQ(p->ReadString("S", "Tab", ""), "a\tb\tc");
  EXPECT_EQ(p->ReadInteger("S", "Int", 0), -42);
  EXPECT_TRUE(p->ReadBool("S", "Bool", false));
  EXPECT_DOUBLE_EQ(p->ReadFloat("S", "Float", 0), 1.25);
  EXPECT_DOUBLE_EQ(p->ReadDateTime("S", "When", 0), EncodeDateTime(2024, 6, 1, 13, 5, 9, 0));
  EXPECT_EQ(p->ReadString("S", "Big", ""), "5000000000");
  // Missing entries give the defaults.
  EXPECT_EQ(p->ReadInteger("S", "Missing", 7), 7);
  // The default true, like the 7 before it and the "d" after it, differs from the type's zero
  // value, so a read that ignored the default would fail.
  EXPECT_TRUE(p->ReadBool("S", "Missing", true));
  EXPECT_EQ(p->ReadString("S", "Missing", "d"), "d");
  // A comma as the decimal point (a file written under a Danish setting) reads too.
  p->WriteString("S", "Comma", "2,5");
  EXPECT_DOUBLE_EQ(p->ReadFloat("S", "Comma", 0), 2.5);
  // Null deletes.
  p->WriteVariant("S", "Int", Null());
  EXPECT_FALSE(p->ValueExists("S", "Int"));
}

// A saved date is read in the written form, the whole text; anything else in the workstation's regional form
// (Danish here), and what neither reads gives the default.
TEST_F(PropSave, DatesReadTheWrittenFormWhole) {
  // The format settings reach beyond this test, so they are kept and put back on the last line.
  // The checks between are EXPECT, which goes on after a failure, so a failed case does not skip
  // the restoring.
  const TFormatSettings saved = GetFormatSettings();
  SetFormatSettings(TFormatSettings::ForLocale("da-DK"));
  // A moment that none of the readable cases means, so a fallback to the default cannot pass for a
  // successful read.
  const TDateTime Default = EncodeDateTime(1999, 9, 9, 9, 9, 9, 0);
  // The refused texts with "T", "junk" and "x" begin with a valid date, so a reader that stopped
  // at the first unfit character would give 5 January 2020 instead of the default. "2020-13-05"
  // has the right shape but no possible month.
  const std::pair<const char*, TDateTime> cases[] = {
      {"2020-01-05 10:30:00", EncodeDateTime(2020, 1, 5, 10, 30, 0, 0)},
      {"2020-01-05", EncodeDateTime(2020, 1, 5, 0, 0, 0, 0)},
      {"05-01-20", EncodeDateTime(2020, 1, 5, 0, 0, 0, 0)}, // day-month-year, not the year 5
      {"5-1-2020 10:30", EncodeDateTime(2020, 1, 5, 10, 30, 0, 0)},
      {"2020-01-05T10:30:00", Default}, // never the date without its time
      {"2020-01-05junk", Default},
      {"2020-01-05 10:30:00x", Default},
      {"2020-13-05", Default},
  };
  auto p = Open();
  for (const auto& [text, expected] : cases) {
    p->WriteString("S", "When", text);
    // Compared as text down to the millisecond: a TDateTime is a floating-point number of days,
    // and the same moment reached in two ways may differ in its last bits. A failure also shows
    // readable dates.
    EXPECT_EQ(FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", p->ReadDateTime("S", "When", Default)),
              FormatDateTime("yyyy-mm-dd hh:nn:ss.zzz", expected))
        << text;
  }
  SetFormatSettings(saved);
}

TEST_F(PropSave, EventsSeeAndChangeValues) {
  auto p = Open();
  p->OnWriteValue = [](const std::string&, const std::string& AIdent, Variant& AValue) {
    if (AIdent == "Secret") AValue = Variant("hidden");
  };
  p->OnReadValue = [](const std::string&, const std::string&, Variant& AValue) {
    AValue = Variant(VarToStr(AValue) + "!");
  };
  // The write event turns "plain" into "hidden" before it is stored, and the read event adds "!"
  // on the way out. A read event that ran twice would show as "hidden!!".
  p->WriteString("S", "Secret", "plain");
  EXPECT_EQ(p->ReadString("S", "Secret", ""), "hidden!");
}

TEST_F(PropSave, StreamsListsAndFonts) {
  auto p = Open();
  // Lengths 0, 1, 2 and 5 cover the Base64 endings: nothing at all, two padding signs, one, and
  // one after a full group of three. The explicit 5 keeps the zero byte, where a plain C string
  // would end.
  for (std::string bytes :
       {std::string(""), std::string("M"), std::string("Ma"), std::string("Man\0\xFF", 5)}) {
    TMemoryStream in(std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    p->WriteStream("B", "Data", in);
    // The stream already holds "x" and stands behind it, so the decoded bytes must follow the "x",
    // and for the empty entry the "x" must stay alone.
    TMemoryStream out(std::vector<std::uint8_t>{'x'});
    out.SetPosition(1);
    p->ReadStream("B", "Data", out);
    EXPECT_EQ(out.AsText(), "x" + bytes) << "appended at the position, padding dropped";
  }
  TMemoryStream untouched(std::vector<std::uint8_t>{'k'});
  p->ReadStream("B", "Nothing", untouched);
  EXPECT_EQ(untouched.AsText(), "k");

  TStringList list;
  list.Add("one");
  list.Add("two");
  p->WriteStrings("L", list);
  TStringList back;
  // Reading replaces the list's content: with "old" kept, the count would be 3.
  back.Add("old");
  p->ReadStrings("L", back);
  EXPECT_EQ(back.Count(), 2);
  EXPECT_EQ(back[1], "two");
  TStringList none;
  // The empty list must still leave a count behind. Without one, reading would not touch the list,
  // and "one" and "two" would remain in it.
  p->WriteStrings("L", none);
  p->ReadStrings("L", back);
  EXPECT_EQ(back.Count(), 0) << "an empty list reads back empty";
  back.Add("kept");
  p->ReadStrings("Never", back);
  EXPECT_EQ(back.Count(), 1) << "a key never written leaves the list";

  // The values checked below differ from the defaults of TPropFont, so a field that was not read
  // would show. The style 1 | 4 is stored as 5.
  TPropFont font{0, 0x0000FF, "Arial", 12, 1 | 4};
  p->WriteFont("F", font);
  TPropFont read;
  p->ReadFont("F", read);
  EXPECT_EQ(read.Name, "Arial");
  EXPECT_EQ(read.Size, 12);
  EXPECT_EQ(read.Color, 0x0000FFu);
  EXPECT_EQ(read.Style, 5);
  p->DeleteKey("F", "FontStyle");
  // 2 is neither the stored 5 nor the default 0, so it survives only if ReadFont leaves the field
  // alone.
  read.Style = 2;
  p->ReadFont("F", read);
  EXPECT_EQ(read.Style, 2) << "no FontStyle keeps the style";
  p->DeleteFont("F");
  EXPECT_FALSE(p->ValueExists("F", "FontName"));
}

TEST_F(PropSave, SectionsAndLines) {
  auto p = Open();
  TStringList lines;
  lines.Add("a=b=c");
  lines.Add("lonely");
  p->WriteSection("W", lines);
  EXPECT_EQ(p->ReadString("W", "a", ""), "b=c");
  EXPECT_TRUE(p->ValueExists("W", "lonely"));
  // The default "x" is not used: an entry with an empty value counts as present.
  EXPECT_EQ(p->ReadString("W", "lonely", "x"), "");
  // The same identifier in two sections shows which line matched: "color=*" fits both and gives
  // the earlier one, while "COLOR=BLUE" has to pass over the red line. "Color=bl" is only part of
  // a line and needs the "*" to match.
  p->WriteString("First", "Color", "red");
  p->WriteString("Second", "Color", "blue");
  EXPECT_EQ(p->GetSectionFromLine("color=*"), "First");
  EXPECT_EQ(p->GetSectionFromLine("COLOR=BLUE"), "Second");
  EXPECT_EQ(p->GetSectionFromLine("Color=bl"), "");
  EXPECT_EQ(p->GetSectionFromLine("Color=bl*"), "Second");
  TStringList section;
  p->ReadSection("W", section);
  EXPECT_EQ(section.Count(), 2);
  EXPECT_EQ(section[0], "a=b=c");
}

TEST_F(PropSave, SavingOnFreeAndItsFailures) {
  {
    auto p = Open("kept.ini");
    p->WriteString("S", "k", "v");
  }
  EXPECT_NE(Text("kept.ini").find("k=v"), std::string::npos) << "saved when freed";
  {
    auto p = Open("never.ini");
    p->WriteString("S", "k", "v");
    // Set after the write and still in time, since it is the freeing that would save.
    p->DisableAll = true;
  }
  EXPECT_FALSE(std::filesystem::exists(File("never.ini")));
  auto p = Open();
  p->WriteString("S", "k", "v");
  // A folder under that name makes the write fail without relying on file permissions.
  std::filesystem::create_directory(File("folder.ini"));
  EXPECT_FALSE(p->SaveFileSilent(File("folder.ini"))) << "a folder cannot be written over";
  EXPECT_EQ(p->ReadString("S", "k", ""), "v") << "the content stays";
  // The name given becomes the current one even though the write failed.
  EXPECT_EQ(p->GetFileName(), File("folder.ini"));
  EXPECT_TRUE(p->SaveFile(File("other.ini")));
  EXPECT_NE(Text("other.ini").find("k=v"), std::string::npos);
  // The current file is other.ini since the save above, so this value comes from disk.
  p->LoadFile(""); // reads its current file again
  EXPECT_EQ(p->ReadString("S", "k", ""), "v");
  p->DisableAll = true;
}

TEST(PropSaveDefaultFile, LivesBesideTheProgramWithIni) {
  TPropSaveFile p(nullptr);
  // No file was loaded, so the default path beside the program applies; without this, freeing the
  // component would write there.
  p.DisableAll = true;
  const std::string exe = std::filesystem::read_symlink("/proc/self/exe").string();
  EXPECT_EQ(p.GetFileName(), exe + ".ini") << "a program without an extension gets one";
}

} // namespace
} // namespace kalvero
