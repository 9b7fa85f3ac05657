#include "platform/sql/sqlite/SqliteEngine.h"

#include "tests/support/TempDir.h"

#include <sqlite3.h>
#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace kalvero::sql {
namespace {

// What SQLite numbers each parameter of a statement: the numbers in text order, read from a prepared
// statement's parameter names (a bare "?" has none: "?" and its number).
std::string Numbers(const std::string& ASql) {
  sqlite3* Db = nullptr;
  sqlite3_open(":memory:", &Db);
  sqlite3_stmt* St = nullptr;
  std::string R;
  if (sqlite3_prepare_v2(Db, ASql.c_str(), -1, &St, nullptr) == SQLITE_OK) {
    // Each parameter is bound its own number as text, and the row read back shows where each went.
    for (int I = 1; I <= sqlite3_bind_parameter_count(St); ++I)
      sqlite3_bind_text(St, I, std::to_string(I).c_str(), -1, SQLITE_TRANSIENT);
    if (sqlite3_step(St) == SQLITE_ROW)
      for (int C = 0; C < sqlite3_column_count(St); ++C) {
        const auto* T = sqlite3_column_text(St, C);
        R += (C ? " " : "") + std::string(T ? reinterpret_cast<const char*>(T) : "null");
      }
  } else {
    R = sqlite3_errmsg(Db);
  }
  sqlite3_finalize(St);
  sqlite3_close(Db);
  return R;
}

// A numbered parameter written bare is numbered as it was; everything else stays as it is.
TEST(BareParameters, NumbersEveryParameterAsBefore) {
  ASSERT_EQ(Numbers("SELECT ?1, ?3, ?, ?2"), "1 3 4 2");
  struct Case {
    std::string Sql, Bare;
  };
  const Case Cases[] = {
      {"SELECT ?1, ?2, ?3", "SELECT ?, ?, ?"},
      {"SELECT ?1, ?3, ?2, ?4", "SELECT ?, ?3, ?2, ?"},     // out of order: kept where not the next
      {"SELECT ?1, ?1, ?2", "SELECT ?, ?1, ?"},             // a number used again
      {"SELECT ?, ?2, ?, ?5, ?6", "SELECT ?, ?, ?, ?5, ?"}, // bare ones count
      {"SELECT ?01, ?2", "SELECT ?, ?"},
      {"SELECT '?1' || ?1, \"?2\", ?2", "SELECT '?1' || ?, \"?2\", ?"}, // quoted: no parameter
      {"SELECT 'it''s ?1', ?1 -- ?2\n, ?2 /* ?3 */, ?3", "SELECT 'it''s ?1', ? -- ?2\n, ? /* ?3 */, ?"},
      {"SELECT [?1], `?1`, ?1", "SELECT [?1], `?1`, ?"},
      {"SELECT :a, ?1", ""}, // a named parameter takes a number too: left whole
      {"SELECT ?2, ?1", ""},
      {"SELECT 1", ""},
      {"SELECT '?1", ""}, // an unclosed quote
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Sql);
    const std::string Bare = BareParameters(C.Sql);
    EXPECT_EQ(Bare, C.Bare);
    if (!Bare.empty()) {
      EXPECT_EQ(Numbers(Bare), Numbers(C.Sql));
    }
  }
}

// A folder is taken for temporary files only where no other user can rename a file in it before its unlink:
// one that this user or root owns and this user can write to, sticky where its group or others may write to
// it. A link is judged by the folder it leads to, and that folder's own path is taken. Of a list, the first
// that passes. Judged by root and by another user (nobody), for whom root's folders are root's.
TEST(TemporaryFolderOf, TakesOnlyAFolderNoOtherUserCanRenameIn) {
  if (::geteuid() != 0) GTEST_SKIP() << "only root makes folders of other users";
  namespace fs = std::filesystem;
  kalvero::testing::TTempDir Dir;
  ASSERT_EQ(::chmod(Dir.Path().c_str(), 0755), 0); // nobody may look inside
  constexpr uid_t Nobody = 65534;
  struct Folder {
    std::string Name;
    uid_t Owner;
    mode_t Mode;
    bool ByRoot, ByNobody; // taken
  };
  const std::vector<Folder> Folders = {
      {"nobody-0777", Nobody, 0777, false, false}, {"nobody-1777", Nobody, 01777, false, true},
      {"nobody-0700", Nobody, 0700, false, true},  {"nobody-0770", Nobody, 0770, false, false},
      {"nobody-0757", Nobody, 0757, false, false}, {"root-0777", 0, 0777, false, false},
      {"root-0775", 0, 0775, false, false},        {"root-1777", 0, 01777, true, true},
      {"root-1770", 0, 01770, true, false},        {"root-0700", 0, 0700, true, false},
      {"root-0755", 0, 0755, true, false},
  };
  for (const Folder& F : Folders) {
    const fs::path P = Dir / F.Name;
    ASSERT_TRUE(fs::create_directory(P));
    ASSERT_EQ(::chown(P.c_str(), F.Owner, F.Owner), 0);
    ASSERT_EQ(::chmod(P.c_str(), F.Mode), 0);
  }
  fs::create_directory_symlink(Dir / "nobody-0777", Dir / "link-nobody-0777");
  fs::create_directory_symlink(Dir / "root-0700", Dir / "link-root-0700");
  std::ofstream(Dir / "a-file") << "x";
  for (const bool AsNobody : {false, true}) {
    SCOPED_TRACE(AsNobody ? "by nobody" : "by root");
    if (AsNobody) {
      ASSERT_EQ(::setegid(Nobody), 0);
      ASSERT_EQ(::seteuid(Nobody), 0);
    }
    struct Back {
      ~Back() {
        if (::seteuid(0) != 0 || ::setegid(0) != 0) std::abort(); // the rest of the tests run as root
      }
    } BackToRoot;
    const auto Taken = [](const fs::path& AFolder) {
      const std::string Text = AFolder.string();
      const char* const List[] = {Text.c_str()};
      return TemporaryFolderOf(List);
    };
    for (const Folder& F : Folders) {
      SCOPED_TRACE(F.Name);
      EXPECT_EQ(Taken(Dir / F.Name), (AsNobody ? F.ByNobody : F.ByRoot) ? (Dir / F.Name).string() : "");
    }
    EXPECT_EQ(Taken(Dir / "link-nobody-0777"), "");
    EXPECT_EQ(Taken(Dir / "link-root-0700"), AsNobody ? "" : (Dir / "root-0700").string());
    EXPECT_EQ(Taken(Dir / "a-file"), "");
    EXPECT_EQ(Taken(Dir / "missing"), "");
    const std::string Missing = (Dir / "missing").string(), File = (Dir / "a-file").string(),
                      Foreign = (Dir / "nobody-0777").string(), Own = (Dir / "root-0700").string(),
                      Shared = (Dir / "root-1777").string();
    const char* const List[] = {nullptr,         "",          Missing.c_str(), File.c_str(),
                                Foreign.c_str(), Own.c_str(), Shared.c_str()};
    EXPECT_EQ(TemporaryFolderOf(List), AsNobody ? Shared : Own) << "the first that passes";
    const char* const None[] = {nullptr, Missing.c_str(), Foreign.c_str()};
    EXPECT_EQ(TemporaryFolderOf(None), "");
  }
}

} // namespace
} // namespace kalvero::sql
