#include "data/DbUser.h"

#include "core/SystemClassComponent.h"
#include "data/DataTestSupport.h"
#include "tests/support/HostileFiles.h"

#include <gtest/gtest.h>

#include <unistd.h>

namespace kalvero {
namespace {

using testing::DataTest;
using testing::ScopedEnv;
using testing::WriteText;

class DbUserTest : public DataTest {};

TEST_F(DbUserTest, SearchOrderFirstHitWinsAndNamesIgnoreCase) {
  // Folders as the search builds them: program, module, ../, ../../, $KALVERO_HOME.
  const auto Root = Dir.Path();
  const std::string Program = (Root / "a/b/prog").string() + "/";
  const std::string Module = (Root / "module").string() + "/";
  const std::string Home = (Root / "home").string() + "/";
  const std::vector<std::string> Folders{Program, Module, Program + "../", Program + "../../", Home};
  std::filesystem::create_directories(Program);
  std::filesystem::create_directories(Module);

  EXPECT_EQ(TDbUserSys::FindDbUserFileIn(Folders), "");
  WriteText(Root / "home/USERID.SYS", "");
  EXPECT_EQ(TDbUserSys::FindDbUserFileIn(Folders), Home + "USERID.SYS");
  WriteText(Root / "a/userid.sys", ""); // two folders up: Formloader's lower-case copy is found too
  EXPECT_EQ(TDbUserSys::FindDbUserFileIn(Folders), Program + "../../userid.sys");
  WriteText(Root / "a/b/UserId.Sys", "");
  EXPECT_EQ(TDbUserSys::FindDbUserFileIn(Folders), Program + "../UserId.Sys");
  WriteText(Root / "module/UserId.Sys", "");
  EXPECT_EQ(TDbUserSys::FindDbUserFileIn(Folders), Module + "UserId.Sys");
  WriteText(Root / "a/b/prog/UserId.sys", "");
  EXPECT_EQ(TDbUserSys::FindDbUserFileIn(Folders), Program + "UserId.sys");

  // A folder entry of that name is no logon file.
  std::filesystem::create_directories(Root / "dironly/UserId.Sys");
  EXPECT_EQ(TDbUserSys::FindDbUserFile((Root / "dironly").string()), "");

  // A given path is used as it stands, in the file's own letter case when only that differs.
  EXPECT_EQ(TDbUserSys::GetDbUserFilename(Home + "UserId.Sys"), Home + "USERID.SYS");
  EXPECT_EQ(TDbUserSys::GetDbUserFilename(Home + "absent.sys"), Home + "absent.sys");

  ScopedEnv HomeEnv("KALVERO_HOME", (Root / "home").string());
  EXPECT_EQ(TDbUserSys::DbUserSearchFolders().back(), Home);
}

TEST_F(DbUserTest, ReadsTheFileWithDefaultsAndTheSignedInUser) {
  const std::string File = WriteLogon("[Database]\nServerName=[HOTEL1\\SQL]\nDatabaseName=Kalvero\n"
                                      "Extra=42\n[Online]\nServerName=web\nDatabaseName=OnlineDb\n");
  TDbUserCollection List;
  TDbUserSys* User = TDbUserSys::Create(&List, "", File, TPoolType::ptNormal);
  ASSERT_NE(User, nullptr);
  EXPECT_EQ(List.Index(), 0);
  EXPECT_EQ(User->Params().ToVector(),
            (std::vector<std::string>{"HostName=[HOTEL1\\SQL]", "Database=Kalvero", "User_Name=SYSDBA",
                                      "Password=" + DefaultPassword()}));
  EXPECT_EQ(User->ServerName(), "HOTEL1\\SQL"); // brackets go here, Params keeps them
  EXPECT_EQ(User->Sections()->ReadString("Database", "Extra", ""), "42");
  EXPECT_EQ(User->BaseFolder(), Dir.Str());

  TDbUserSys* Online = TDbUserSys::Create(&List, "jens", File, TPoolType::ptKalveroOnline);
  EXPECT_EQ(List.Index(), 1);
  EXPECT_EQ(Online->Params().Values("HostName"), "web");
  EXPECT_EQ(Online->Params().Values("Database"), "OnlineDb");
  EXPECT_EQ(Online->Params().Values("User_Name"), "jens");
  EXPECT_EQ(Online->Params().Values("Password"), UserPassword());
}

TEST_F(DbUserTest, MissingServerOrDatabaseRaisesAndKeepsTheCurrentEntry) {
  const std::string File =
      WriteLogon("[Database]\nServerName=srv\nDatabaseName=Db\nUserName=u\nPassWord=p[1]\n");
  TDbUserCollection List;
  ASSERT_NE(TDbUserSys::Create(&List, "", File, TPoolType::ptNormal), nullptr);
  EXPECT_EQ(List.CurrentDbUser()->Params().Values("Password"), "p[1]");

  struct Case {
    TPoolType Type;
    std::string Path;
    std::string Message;
  };
  const Case Cases[] = {
      {TPoolType::ptInterface, File,
       "TDbUserSys.Create: Required UserId.Sys information is missing!\r(HostName=srv; Database=)"},
      {TPoolType::ptCustom, File,
       "TDbUserSys.Create: Required UserId.Sys information is missing!\r(HostName=; Database=)"},
      {TPoolType::ptNormal, Dir.Str() + "absent.sys",
       "TDbUserSys.Create: Required UserId.Sys information is missing!\r(HostName=; Database=)"},
  };
  for (const Case& C : Cases) {
    try {
      TDbUserSys::Create(&List, "", C.Path, C.Type);
      ADD_FAILURE() << "no error";
    } catch (const EKalveroException& E) {
      EXPECT_EQ(E.Message(), C.Message);
    }
    EXPECT_EQ(List.Count(), 1);
    EXPECT_EQ(List.Index(), 0); // the failed entry does not stay current
  }
}

TEST_F(DbUserTest, NoFileFoundRaisesOnlyWithoutACurrentEntry) {
  // The test binary's folders hold no logon file.
  ScopedEnv Home("KALVERO_HOME", Dir.Str() + "nowhere");
  TDbUserCollection List;
  try {
    TDbUserSys::Create(&List, "", "", TPoolType::ptNormal);
    ADD_FAILURE() << "no error";
  } catch (const Exception& E) {
    EXPECT_EQ(E.Message(), "TDbUserSys.Create.GetDbUserFilePath: UserID.sys file not found in folder, parent "
                           "folder or 'KALVERO_HOME' Env var!");
  }
  List.Sync(TStringList{"HostName=h", "Database=d"});
  EXPECT_EQ(TDbUserSys::Create(&List, "", "", TPoolType::ptNormal), nullptr);
  EXPECT_EQ(List.Count(), 1);
}

// A logon file in a searched folder that someone else could have put there (a folder above the program's, a
// shared folder) would choose the server that receives the installation's login: it is passed over with a
// line naming it, and the search goes on. A file named directly is checked the same way.
TEST_F(DbUserTest, ALogonFileOthersCouldHavePutThereIsPassedOver) {
  namespace fs = std::filesystem;
  const fs::path Good = Dir.Path() / "good";
  fs::create_directory(Good);
  WriteText(Good / "UserId.Sys", "[Database]\nServerName=good\nDatabaseName=Good\n");
  for (const auto& Others : testing::OthersFolders()) {
    if (Others.NeedsRoot && ::geteuid() != 0) continue;
    SCOPED_TRACE(Others.Kind);
    const fs::path Planted = Dir.Path() / Others.Kind;
    fs::create_directory(Planted);
    WriteText(Planted / "userid.sys", "[Database]\nServerName=planted\nDatabaseName=Planted\n");
    Others.Make(Planted, Planted / "userid.sys");
    const std::string Line =
        "Kalvero: \"" + (Planted / "userid.sys").string() + "\" is passed over (" + Others.Why + ")\n";

    ::testing::internal::CaptureStderr();
    EXPECT_EQ(TDbUserSys::FindDbUserFileIn({Planted.string() + "/", Good.string() + "/"}),
              (Good / "UserId.Sys").string());
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), Line);

    ::testing::internal::CaptureStderr();
    TDbUserCollection List;
    EXPECT_THROW(TDbUserSys::Create(&List, "", (Planted / "UserId.Sys").string(), TPoolType::ptNormal),
                 Exception);
    EXPECT_EQ(List.Count(), 0);
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), Line);
  }
}

TEST_F(DbUserTest, IndexOfDbUserAndSync) {
  TDbUserCollection List;
  EXPECT_EQ(List.Index(), -1);
  EXPECT_EQ(List.IndexOfDbUser(TStringList{}), -1);
  EXPECT_EQ(List.Sync(TStringList{"HostName=h", "Database=a", "User_Name=u"}), 0);
  EXPECT_EQ(List.Sync(TStringList{"HostName=h", "Database=b"}), 1);

  struct Case {
    TStringList Params;
    int Expected;
  };
  const Case Cases[] = {
      {TStringList{}, 1},                        // empty: the last entry
      {TStringList{"Database=a"}, 0},            //
      {TStringList{"Database=A"}, -1},           // values compare with case
      {TStringList{"User_Name=u"}, 1},           // entry 1 has no User_Name: not compared
      {TStringList{"Database=a", "Other=x"}, 0}, // names only one side holds are skipped
      {TStringList{"HostName=h", "Database=c"}, -1},
  };
  for (const Case& C : Cases) EXPECT_EQ(List.IndexOfDbUser(C.Params), C.Expected) << C.Params.Text();

  EXPECT_EQ(List.Sync(TStringList{"HostName=h", "Database=a"}), 0);
  EXPECT_EQ(List.Index(), 0);
  EXPECT_EQ(List.Count(), 2);
  EXPECT_EQ(List.Sync(TStringList{"HostName=h", "Database=c"}), 2);
  EXPECT_EQ(List.CurrentDbUser()->DatabaseName(), "c");
}

} // namespace
} // namespace kalvero
