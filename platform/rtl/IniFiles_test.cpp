#include "platform/rtl/IniFiles.h"

#include "platform/os/Files.h"

#include "tests/support/FileSizeLimit.h"
#include "tests/support/HostileFiles.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvero {
namespace {

using Lines = std::vector<std::string>;

using kalvero::testing::DropRootInChild;
using kalvero::testing::HostileFiles;
using kalvero::testing::TFileSizeLimit;
using kalvero::testing::THostileFile;

class IniTest : public kalvero::testing::TTempDirTest {
protected:
  void Put(const std::string& ABytes) const { WriteFileAtomic(File, ABytes); }
  std::string Bytes() const { return ReadFileBytes(File); }
  int EntryCount() const {
    int n = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(Dir)) ++n;
    return n;
  }
  Lines Section(TCustomIniFile& AIni, const char* ASection) {
    TStringList l;
    AIni.ReadSection(ASection, l);
    return l.ToVector();
  }
  const std::string File = Dir + "/UserId.Sys";
};

const char* const Sample = "; logon file\r\n"
                           "[Database]\r\n"
                           "ServerName = srv01 \r\n"
                           "DatabaseName=Hotel\r\n"
                           "servername=second\r\n"
                           "PassWord=\"a=b;c\"\r\n"
                           "Quoted='x'\r\n"
                           "Half=\"x'\r\n"
                           "OneQuote=\"\r\n"
                           "Empty=\r\n"
                           "NoValue\r\n"
                           ";Comment=1\r\n"
                           "\r\n"
                           "[Empty Section]\r\n"
                           "\r\n"
                           "[Numbers]\r\n"
                           "Dec= 42\r\n"
                           "Hex=$1F\r\n"
                           "CHex=0x10\r\n"
                           "Neg=-7\r\n"
                           "Bad=12a\r\n"
                           "Big=99999999999\r\n"
                           "Zero=0\r\n"
                           "True=true\r\n"
                           "[database]\r\n"
                           "Later=ignored\r\n";

TEST_F(IniTest, ReadQuirksTable) {
  Put(Sample);
  TIniFile ini(File);
  struct TCase {
    const char* Section;
    const char* Key;
    const char* Expected;
  };
  const TCase cases[] = {
      {"Database", "ServerName", "srv01"}, // trimmed
      {"DATABASE", "servername", "srv01"}, // without case; the first duplicate wins
      {"Database", "PassWord", "a=b;c"},   // "=" in a value, one pair of quotes stripped
      {"Database", "Quoted", "x"},         // single quotes too
      {"Database", "Half", "\"x'"},        // quotes that do not match stay
      {"Database", "OneQuote", "\""},      // a lone quote stays
      {"Database", "Empty", ""},           // present but empty: not the default
      {"Database", "NoValue", ""},         // a line without "="
      {"Database", ";Comment", "dflt"},    // comments are not keys
      {"Database", "Later", "dflt"},       // a second [database] section is never read
      {"Database", "Missing", "dflt"},     // missing: the default
      {"Nowhere", "ServerName", "dflt"},   // missing section
      {" Database ", " ServerName ", "srv01"},
  };
  for (const auto& c : cases) EXPECT_EQ(ini.ReadString(c.Section, c.Key, "dflt"), c.Expected) << c.Key;
  EXPECT_EQ(ini.ReadString("Database", "Missing", "d  "), "d"); // the default loses trailing blanks
}

TEST_F(IniTest, ReadIntegerAndBool) {
  Put(Sample);
  TIniFile ini(File);
  EXPECT_EQ(ini.ReadInteger("Numbers", "Dec", -1), 42);
  EXPECT_EQ(ini.ReadInteger("Numbers", "Hex", -1), 31);
  EXPECT_EQ(ini.ReadInteger("Numbers", "CHex", -1), 16);
  EXPECT_EQ(ini.ReadInteger("Numbers", "Neg", -1), -7);
  EXPECT_EQ(ini.ReadInteger("Numbers", "Bad", -1), -1);
  EXPECT_EQ(ini.ReadInteger("Numbers", "Big", -1), -1);
  EXPECT_EQ(ini.ReadInteger("Numbers", "Missing", 5), 5);
  EXPECT_EQ(ini.ReadInteger("Database", "Empty", 5), 5);
  EXPECT_FALSE(ini.ReadBool("Numbers", "Zero", true));
  EXPECT_TRUE(ini.ReadBool("Numbers", "Neg", false));
  EXPECT_TRUE(ini.ReadBool("Numbers", "Dec", false));
  EXPECT_FALSE(ini.ReadBool("Numbers", "True", false)); // not a number: the default
  EXPECT_TRUE(ini.ReadBool("Numbers", "True", true));
  EXPECT_TRUE(ini.ReadBool("Numbers", "Missing", true));
}

TEST_F(IniTest, ReadAndWriteFloatWithTheLocaleSeparator) {
  Put("[F]\r\nA=1,5\r\nB=x\r\nC=\r\n");
  TIniFile ini(File);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("F", "A", 0), 1.5); // da-DK in the tests
  EXPECT_DOUBLE_EQ(ini.ReadFloat("F", "B", 2.5), 2.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("F", "C", 3.5), 3.5);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("F", "Missing", 4.5), 4.5);
  ini.WriteFloat("F", "D", 0.25);
  EXPECT_DOUBLE_EQ(ini.ReadFloat("F", "D", 0), 0.25);
  EXPECT_EQ(ini.ReadString("F", "D", ""), "0,25");
}

TEST_F(IniTest, SectionsAndKeys) {
  Put(Sample);
  TIniFile ini(File);
  EXPECT_EQ(Section(ini, "database"), (Lines{"ServerName", "DatabaseName", "PassWord", "Quoted", "Half",
                                             "OneQuote", "Empty", "NoValue"}));
  EXPECT_EQ(Section(ini, "Empty Section"), Lines{});
  EXPECT_EQ(Section(ini, "Nowhere"), Lines{});
  TStringList sections;
  ini.ReadSections(sections);
  EXPECT_EQ(sections.ToVector(), (Lines{"Database", "Empty Section", "Numbers"}));
  EXPECT_TRUE(ini.SectionExists("empty section")); // a header without keys exists
  EXPECT_FALSE(ini.SectionExists("Nowhere"));
  EXPECT_TRUE(ini.ValueExists("Database", "empty"));
  EXPECT_TRUE(ini.ValueExists("Database", "NoValue"));
  EXPECT_FALSE(ini.ValueExists("Database", "Missing"));
  EXPECT_FALSE(ini.ValueExists("Empty Section", "x"));
  TStringList values;
  ini.ReadSectionValues("Database", values);
  EXPECT_EQ(values.At(0), "ServerName=srv01");
  EXPECT_EQ(values.At(2), "PassWord=a=b;c");
  EXPECT_EQ(values.Values("passWORD"), "a=b;c");
  EXPECT_EQ(values.Count(), 8);
}

// A large file: every section listed once in file order, each read, and the lookups still right after changes
// that move the lines.
TEST_F(IniTest, FortyThousandSections) {
  constexpr int Count = 40000;
  std::string text;
  for (int i = 0; i < Count; ++i)
    text += "[Section" + std::to_string(i) + "]\r\nKey=" + std::to_string(i) + "\r\nKEY=second\r\n";
  text += "[SECTION7]\r\nKey=later\r\nOther=1\r\n"; // a later header of a known name is never read
  Put(text);
  TIniFile ini(File);
  auto wrongReads = [&](int AFrom) {
    int wrong = 0;
    for (int i = AFrom; i < Count; ++i)
      if (ini.ReadString("section" + std::to_string(i), "key", "") != std::to_string(i)) ++wrong;
    return wrong;
  };
  TStringList sections;
  ini.ReadSections(sections);
  ASSERT_EQ(sections.Count(), Count);
  int misplaced = 0;
  for (int i = 0; i < Count; ++i)
    if (sections.At(i) != "Section" + std::to_string(i)) ++misplaced;
  EXPECT_EQ(misplaced, 0);
  EXPECT_EQ(wrongReads(0), 0);
  EXPECT_EQ(Section(ini, "SECTION7"), Lines{"Key"});
  TStringList values;
  ini.ReadSectionValues("Section39999", values);
  EXPECT_EQ(values.ToVector(), Lines{"Key=39999"});

  ini.EraseSection("section7");
  EXPECT_FALSE(ini.SectionExists("Section7"));
  EXPECT_FALSE(ini.ValueExists("Section7", "Other"));
  ini.DeleteKey("Section8", "key");
  EXPECT_FALSE(ini.ValueExists("Section8", "Key"));
  ini.WriteString("Section9", "New", "n");
  ini.WriteString("Added", "Key", "a");
  EXPECT_EQ(wrongReads(9), 0);
  EXPECT_EQ(ini.ReadString("section9", "new", ""), "n");
  EXPECT_EQ(ini.ReadString("added", "key", ""), "a");
  ini.ReadSections(sections);
  EXPECT_EQ(sections.Count(), Count);
  EXPECT_EQ(sections.At(Count - 1), "Added");

  TMemIniFile mem(File);
  mem.Clear();
  EXPECT_FALSE(mem.SectionExists("Section0"));
}

TEST_F(IniTest, EncodingsCp1252Utf8BomUtf16) {
  Put("[Hotel]\r\nName=Bl\xE5\x62\xE6r\r\nCity=\xC5SA\r\n");
  {
    TIniFile ini(File);
    EXPECT_EQ(ini.ReadString("hotel", "name", ""), "Blåbær");
    EXPECT_EQ(ini.ReadString("HOTEL", "City", ""), "ÅSA");
    ini.WriteString("Hotel", "Street", "Øster Allé");
    EXPECT_EQ(Bytes(),
              "[Hotel]\r\nName=Bl\xE5\x62\xE6r\r\nCity=\xC5SA\r\nStreet=\xD8ster All\xE9\r\n"); // still 1252
    ini.WriteString("Hotel", "Greek", "Ω");
    EXPECT_TRUE(Bytes().starts_with("\xEF\xBB\xBF[Hotel]")); // no longer fits: UTF-8 with BOM
    EXPECT_EQ(ini.ReadString("Hotel", "Greek", ""), "Ω");
    EXPECT_EQ(ini.ReadString("Hotel", "Name", ""), "Blåbær");
  }
  Put("\xEF\xBB\xBF[Straße]\nKey=Blåbær\n");
  {
    TIniFile ini(File);
    EXPECT_EQ(ini.ReadString("straße", "KEY", ""), "Blåbær");
    EXPECT_EQ(ini.ReadString("STRASSE", "KEY", "none"), "none");
    ini.WriteString("Straße", "Other", "1");
    EXPECT_EQ(Bytes(), "\xEF\xBB\xBF[Straße]\nKey=Blåbær\nOther=1\n"); // BOM and LF kept
  }
  Put(std::string("\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\xE5\0\r\0\n\0", 22));
  {
    TIniFile ini(File);
    EXPECT_EQ(ini.ReadString("a", "K", ""), "å");
    ini.WriteInteger("A", "n", 1);
    EXPECT_EQ(Bytes(), std::string("\xFF\xFE[\0A\0]\0\r\0\n\0k\0=\0\xE5\0\r\0\n\0n\0=\0"
                                   "1\0\r\0\n\0",
                                   32));
  }
}

TEST_F(IniTest, MissingFileReadsEmptyAndWritesCreateIt) {
  TIniFile ini(Dir + "/new.ini");
  EXPECT_EQ(ini.ReadString("S", "K", "d"), "d");
  EXPECT_FALSE(ini.SectionExists("S"));
  ini.WriteString("Main", "Name", "Blåbær");
  ini.WriteInteger("Main", "Count", 3);
  ini.WriteBool("Main", "On", true);
  ini.WriteBool("Other", "Off", false);
  EXPECT_EQ(ReadFileBytes(Dir + "/new.ini"),
            "[Main]\r\nName=Blåbær\r\nCount=3\r\nOn=1\r\n\r\n[Other]\r\nOff=0\r\n");
  EXPECT_TRUE(ini.ReadBool("main", "on", false));
  EXPECT_EQ(ini.ReadInteger("MAIN", "count", 0), 3);
}

TEST_F(IniTest, WritesKeepTheRestOfTheFile) {
  Put(Sample);
  TIniFile ini(File);
  ini.WriteString("DATABASE", "servername", "srv02"); // replaces the first, keeps its spelling
  ini.WriteString("Empty Section", "Key", "v");
  std::string text = Bytes();
  EXPECT_NE(
      text.find(
          "; logon file\r\n[Database]\r\nServerName=srv02\r\nDatabaseName=Hotel\r\nservername=second\r\n"),
      std::string::npos);
  EXPECT_NE(text.find("[Empty Section]\r\nKey=v\r\n\r\n[Numbers]"), std::string::npos);
  EXPECT_EQ(ini.ReadString("Database", "ServerName", ""), "srv02");
  ini.DeleteKey("Database", "SERVERNAME"); // both lines of that name in the first section
  EXPECT_FALSE(ini.ValueExists("Database", "ServerName"));
  EXPECT_EQ(Bytes().find("second"), std::string::npos);
  ini.EraseSection("DATABASE"); // every section of that name
  EXPECT_FALSE(ini.SectionExists("Database"));
  EXPECT_EQ(Bytes().find("Later"), std::string::npos);
  EXPECT_EQ(ini.ReadInteger("Numbers", "Hex", 0), 31);
  EXPECT_THROW(ini.WriteString("Bad]", "k", "v"), EIniFileException);
  EXPECT_THROW(ini.WriteString("S", "a=b", "v"), EIniFileException);
  EXPECT_THROW(ini.WriteString("S", "k", "line\r\nbreak"), EIniFileException);
}

// Tests run as root, where a read-only folder does not stop a write; the failures are injected otherwise.
TEST_F(IniTest, FailedWriteLeavesOldFileIntact) {
  Put("[A]\r\nK=old\r\n");
  const std::string before = Bytes();
  TIniFile ini(File);
  {
    // The disk "fills up" half-way through the new content: the write fails and the old file stays.
    TFileSizeLimit limit(64);
    EXPECT_THROW(ini.WriteString("A", "K", std::string(1000, 'x')), EIniFileException);
  }
  EXPECT_EQ(Bytes(), before);
  EXPECT_EQ(EntryCount(), 1);                     // nothing temporary left beside it
  EXPECT_EQ(ini.ReadString("A", "K", ""), "old"); // the failed change is forgotten
  ini.WriteString("A", "K", "new");
  EXPECT_EQ(ini.ReadString("A", "K", ""), "new");
}

// Whatever stands where the file should be, every read and write names the file and the reason, at once:
// no hang on a FIFO, no endless read of a device, no empty file in disguise, and the entry stays as it was.
TEST_F(IniTest, AnEntryThatCannotBeReadIsAnErrorThatNamesIt) {
  std::filesystem::permissions(Dir, std::filesystem::perms::owner_all | std::filesystem::perms::group_exec |
                                        std::filesystem::perms::others_exec);
  for (const THostileFile& hostile : HostileFiles()) {
    SCOPED_TRACE(hostile.Kind);
    const std::string file = Dir + "/" + hostile.Kind + ".ini";
    hostile.Make(file);
    const std::string expected = "Cannot open file \"" + file + "\". " + hostile.Reason;
    // Root reads any file: the check runs in a child that has given up root.
    const pid_t pid = fork();
    if (pid == 0) {
      if (!DropRootInChild()) _exit(2);
      TIniFile ini(file);
      int failures = 0;
      for (int attempt = 0; attempt < 3; ++attempt) {
        try {
          if (attempt == 0) ini.ReadString("Database", "ServerName", "d");
          if (attempt == 1) ini.SectionExists("Database");
          if (attempt == 2) ini.WriteString("Database", "ServerName", "x");
        } catch (const EIniFileException& e) {
          if (e.Message() == expected) continue;
        }
        ++failures;
      }
      _exit(failures == 0 ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
        << "expected every operation to raise: " << expected;
  }
  // Nothing was replaced: the FIFO is still a FIFO, the folder a folder, the huge file as large.
  struct stat st;
  ASSERT_EQ(::stat((Dir + "/FIFO.ini").c_str(), &st), 0);
  EXPECT_TRUE(S_ISFIFO(st.st_mode));
  EXPECT_TRUE(os::DirectoryExists(Dir + "/directory.ini"));
  EXPECT_EQ(std::filesystem::file_size(Dir + "/huge.ini"), std::uintmax_t(1) << 30);
  // An absent file still reads as empty.
  EXPECT_EQ(TIniFile(Dir + "/absent.ini").ReadString("A", "K", "d"), "d");
}

TEST_F(IniTest, SeesChangesMadeByOthers) {
  Put("[A]\r\nK=1\r\n");
  TIniFile ini(File);
  EXPECT_EQ(ini.ReadInteger("A", "K", 0), 1);
  Put("[A]\r\nK=22\r\n");
  EXPECT_EQ(ini.ReadInteger("A", "K", 0), 22);
  TIniFile other(File);
  other.WriteString("A", "K", "333");
  EXPECT_EQ(ini.ReadInteger("A", "K", 0), 333);
}

TEST_F(IniTest, MemIniFileKeepsChangesUntilUpdate) {
  Put("[A]\r\nK=\"q\"\r\n");
  TMemIniFile mem(File);
  EXPECT_EQ(mem.ReadString("a", "k", ""), "\"q\""); // TMemIniFile keeps quotes
  mem.WriteString("A", "N", "1");
  EXPECT_TRUE(mem.Modified());
  EXPECT_EQ(Bytes(), "[A]\r\nK=\"q\"\r\n");
  mem.UpdateFile();
  EXPECT_EQ(Bytes(), "[A]\r\nK=\"q\"\r\nN=1\r\n");
  EXPECT_FALSE(mem.Modified());
}

} // namespace
} // namespace kalvero
