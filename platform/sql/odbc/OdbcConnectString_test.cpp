#include "platform/sql/odbc/OdbcConnectString.h"

#include "platform/sql/DatabaseError.h"
#include "platform/sql/odbc/OdbcTestSupport.h"

#include <gtest/gtest.h>

#include <elf.h>
#include <link.h>

#include <cstddef>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <random>

namespace kalvero::sql {
namespace {

using namespace kalvero::sql::testing;

// Reads a connection string the way ODBC defines it: "key=value;" pairs, a value in braces runs to the first
// "}" that is not doubled.
std::map<std::string, std::string> ParseConnectString(std::string_view S) {
  std::map<std::string, std::string> Out;
  std::size_t I = 0;
  while (I < S.size()) {
    const std::size_t Eq = S.find('=', I);
    if (Eq == std::string_view::npos) break;
    const std::string Key(S.substr(I, Eq - I));
    std::string Value;
    I = Eq + 1;
    if (I < S.size() && S[I] == '{') {
      for (++I; I < S.size(); ++I) {
        if (S[I] == '}') {
          if (I + 1 < S.size() && S[I + 1] == '}') {
            Value += '}';
            ++I;
            continue;
          }
          ++I;
          break;
        }
        Value += S[I];
      }
    } else {
      const std::size_t End = std::min(S.find(';', I), S.size());
      Value = std::string(S.substr(I, End - I));
      I = End;
    }
    Out[Key] = Value;
    if (I < S.size() && S[I] == ';') ++I;
  }
  return Out;
}

TEST(OdbcConnectString, EveryValueIsBracedAndTrickyPasswordsRoundTrip) {
  for (const std::string Password :
       {"plain", "a;b", "a}b", "}}", "{x}", "=;{};", " lead and trail ", "Æble;Ø}", "PWD={x};UID=sa"}) {
    OdbcLogon L{"ODBC Driver 18 for SQL Server", "srv", "Hotel", "sa", Password, "Keymender",
                OdbcDriverKind::Microsoft};
    const std::string S = BuildOdbcConnectString(L);
    const auto P = ParseConnectString(S);
    EXPECT_EQ(P.at("PWD"), Password) << S;
    EXPECT_EQ(P.at("UID"), "sa") << S;
    EXPECT_EQ(P.at("DATABASE"), "Hotel") << S;
    EXPECT_EQ(P.size(), 7u) << "a password must not add or change keys: " << S;
    EXPECT_EQ(P.at("Encrypt"), "yes") << S;
    // Shown anywhere, the string hides the whole password, however it is quoted.
    const std::string Masked = MaskPasswords(S);
    EXPECT_NE(Masked.find("PWD={***};APP={Keymender}"), std::string::npos) << Masked;
  }
  EXPECT_EQ(BuildOdbcConnectString(OdbcLogon{"ODBC Driver 18 for SQL Server", "srv", "Hotel", "sa", "p}w",
                                             "Formsmith", OdbcDriverKind::Microsoft}),
            "DRIVER={ODBC Driver 18 for SQL "
            "Server};SERVER={srv};DATABASE={Hotel};UID={sa};PWD={p}}w};APP={Formsmith};Encrypt={yes};");
  EXPECT_THROW(OdbcBraced(std::string("a\0b", 3)), EDatabaseError);
}

TEST(OdbcConnectString, ServerForms) {
  struct Case {
    const char* HostName;
    const char* Host;
    const char* Port;
  } Cases[] = {
      {"dbhost", "dbhost", ""},
      {"dbhost\\SQLEXPRESS", "dbhost\\SQLEXPRESS", ""},
      {"dbhost,1433", "dbhost", "1433"},
      {" dbhost , 1500 ", "dbhost", "1500"},
      {"tcp:dbhost,1433", "dbhost", "1433"},
      {"(local)", "localhost", ""},
      {".", "localhost", ""},
      {".\\SQLEXPRESS", "localhost\\SQLEXPRESS", ""},
      {"(LOCAL)\\INST,2000", "localhost\\INST", "2000"},
  };
  for (const Case& K : Cases) {
    const OdbcServer S = ParseOdbcServer(K.HostName);
    EXPECT_EQ(S.Host, K.Host) << K.HostName;
    EXPECT_EQ(S.Port, K.Port) << K.HostName;
  }
  EXPECT_THROW(ParseOdbcServer("np:\\\\dbhost\\pipe\\sql\\query"), EDatabaseError);

  // The vendor's driver takes "host,port" in SERVER; FreeTDS wants PORT and is told the client speaks UTF-8.
  EXPECT_EQ(BuildOdbcConnectString(OdbcLogon{"ODBC Driver 17 for SQL Server", "dbhost,1433", "Db", "", "", "",
                                             OdbcDriverKind::Microsoft}),
            "DRIVER={ODBC Driver 17 for SQL Server};SERVER={dbhost,1433};DATABASE={Db};Encrypt={yes};");
  EXPECT_EQ(BuildOdbcConnectString(
                OdbcLogon{"FreeTDS", "dbhost,1433", "Db", "u", "p", "Formloader", OdbcDriverKind::FreeTds}),
            "DRIVER={FreeTDS};SERVER={dbhost};PORT={1433};DATABASE={Db};UID={u};PWD={p};APP={Formloader};"
            "ClientCharset={UTF-8};Encryption={require};TDS_Version={7.4};");
  EXPECT_EQ(ParseConnectString(BuildOdbcConnectString(OdbcLogon{"FreeTDS", "srv\\INST", "Db", "", "", "",
                                                                OdbcDriverKind::FreeTds}))
                .at("SERVER"),
            "srv\\INST");
}

// The SQLite ODBC driver reads no braces: its values go bare, and one that would need them is refused. It
// gets none of the server's keys, and NoCreat before the file so that a missing file is an error.
TEST(OdbcConnectString, TheSqliteDriverGetsBareValuesAndNeverMakesADatabase) {
  OdbcLogon L{"SQLite3", "h", "/tmp/x.db", "u", "secret", "app", OdbcDriverKind::Sqlite};
  EXPECT_EQ(BuildOdbcConnectString(L), "DRIVER=SQLite3;NoCreat=1;DATABASE=/tmp/x.db;");
  for (const char* Bad : {"a;b", "a}", "{a", " a", "a "}) {
    L.Database = Bad;
    try {
      BuildOdbcConnectString(L);
      ADD_FAILURE() << Bad;
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.Message().rfind("The connection parameter DATABASE (the database) ", 0), 0u) << E.Message();
    }
  }
  // Forced bare for a driver of no known kind: the same refusals, the server's keys kept.
  OdbcLogon Other{"Bare", "h", "Db", "u", "secret", "app"};
  Other.BracedValues = false;
  EXPECT_EQ(BuildOdbcConnectString(Other), "DRIVER=Bare;SERVER=h;DATABASE=Db;UID=u;PWD=secret;APP=app;"
                                           "Encryption=require;TDS_Version=7.4;NoCreat=1;Encrypt=yes;");
  Other.Password = "a;b";
  EXPECT_THROW(BuildOdbcConnectString(Other), EDatabaseError);
}

// The kind comes from the file the driver manager loads, links followed, and from what that library says of
// itself: the name it was built as, in a library that defines the connect call. A file's name, the name in
// the driver list and the driver's name play no part; a library that names no known driver, defines no
// connect call or is found nowhere is of no known kind.
TEST(OdbcConnectString, TheLoadedLibraryDecidesTheKind) {
  const std::string Tds = OdbcDriverLibrary("libtdsodbc.so");
  const std::string Sqlite = SqliteOdbcLibrary();
  if (Tds.empty() || Sqlite.empty()) GTEST_SKIP() << "FreeTDS's or SQLite's ODBC driver is not installed";
  TempDir Dir;
  const auto In = [&](const char* AName) { return (Dir.Path / AName).string(); };
  std::filesystem::create_symlink(Tds, In("libsqlsrv.so"));
  std::filesystem::create_symlink(Sqlite, In("libtdsodbc.so")); // the name lies
  std::filesystem::copy_file(Tds, In("mydriver.so"));
  std::filesystem::copy_file(Tds, In("libmsodbcsql-18.3.so.2.1")); // a copy named like Microsoft's
  std::ofstream(In("libmsodbcsql-17.so")) << "";
  ASSERT_TRUE(CopyReplacing(Tds, In("built-as-ms.so"), {{"libtdsodbc.so.0", "libmsodbcsql-18"}}));
  ASSERT_TRUE(CopyReplacing(Tds, In("built-as-other.so"), {{"libtdsodbc", "libxyzodbc"}}));
  ASSERT_TRUE(CopyReplacing(Tds, In("no-connect.so"), {{"SQLDriverConnect", "SQLDriverKonnect"}}));
  struct Case {
    std::string Library;
    OdbcDriverKind Want;
  } Cases[] = {
      {Tds, OdbcDriverKind::FreeTds},
      {"libtdsodbc.so", OdbcDriverKind::FreeTds}, // as Debian's odbcinst.ini names it: the module folder
      {In("libsqlsrv.so"), OdbcDriverKind::FreeTds},
      {In("libtdsodbc.so"), OdbcDriverKind::Sqlite},
      {"libsqlite3odbc.so", OdbcDriverKind::Sqlite},
      {In("mydriver.so"), OdbcDriverKind::FreeTds},
      {In("libmsodbcsql-18.3.so.2.1"), OdbcDriverKind::FreeTds},
      {In("built-as-ms.so"), OdbcDriverKind::Microsoft},
      {In("built-as-other.so"), OdbcDriverKind::Other},
      {In("no-connect.so"), OdbcDriverKind::Other},
      {In("libmsodbcsql-17.so"), OdbcDriverKind::Other},
      {"/nowhere/libtdsodbc.so", OdbcDriverKind::Other},
      {"FreeTDS", OdbcDriverKind::Other},
      {"", OdbcDriverKind::Other},
  };
  for (const Case& K : Cases)
    EXPECT_EQ(static_cast<int>(OdbcDriverKindOf(K.Library)), static_cast<int>(K.Want)) << K.Library;
  EXPECT_EQ(ResolveOdbcDriverLibrary(In("libsqlsrv.so")), std::filesystem::canonical(Tds).string());
  {
    EnvVar Path("LD_LIBRARY_PATH", Dir.Path.string());
    EXPECT_EQ(OdbcDriverKindOf("libsqlsrv.so"), OdbcDriverKind::FreeTds) << "found where libltdl looks";
  }

  // A FreeTDS library gets FreeTDS's keys, and a "}" goes bare where FreeTDS reads it intact.
  EXPECT_EQ(BuildOdbcConnectString(
                OdbcLogon{"SQL Server", "srv", "Hotel", "sa", "p}w", "Keymender", OdbcDriverKind::FreeTds}),
            "DRIVER={SQL Server};SERVER={srv};DATABASE={Hotel};UID={sa};PWD=p}w;"
            "APP={Keymender};ClientCharset={UTF-8};Encryption={require};TDS_Version={7.4};");
  // What goes where a "}" cannot be read intact: refused, naming the key and never the value.
  struct Refusal {
    OdbcDriverKind Kind;
    const char* Value;
  } Refusals[] = {{OdbcDriverKind::FreeTds, "Zq};w"},
                  {OdbcDriverKind::FreeTds, "{Zq}"},
                  {OdbcDriverKind::Other, "Zq}w"},
                  {OdbcDriverKind::Microsoft, "Zq\0w"}};
  for (const Refusal& R : Refusals) {
    const std::string Value(R.Value,
                            std::string_view(R.Value).size() + (R.Kind == OdbcDriverKind::Microsoft));
    try {
      OdbcValue("PWD", Value, R.Kind);
      ADD_FAILURE() << R.Value;
    } catch (const EDatabaseError& E) {
      EXPECT_EQ(E.Message().rfind("The connection parameter PWD (the password) ", 0), 0u) << E.Message();
      EXPECT_EQ(E.Message().find(R.Value), std::string::npos) << E.Message();
    }
  }
  for (const char* Port : {"x", "0", "65536", "1433;PORT=1", "99999999999"})
    EXPECT_THROW(BuildOdbcConnectString(OdbcLogon{"FreeTDS", std::string("srv,") + Port, "Db", "", "", ""}),
                 EDatabaseError)
        << Port;
}

// A file that only looks like a library: cut short anywhere (the section table is at its end), or with the
// tables that name it pointing outside the file or past their kin. It is read within its bounds and is of no
// known kind; nothing crashes.
TEST(OdbcConnectString, ABrokenOrHostileLibraryIsOfNoKnownKind) {
  const std::string Tds = OdbcDriverLibrary("libtdsodbc.so");
  if (Tds.empty()) GTEST_SKIP() << "FreeTDS's ODBC driver is not installed";
  std::ifstream In(Tds, std::ios::binary);
  const std::string Whole((std::istreambuf_iterator<char>(In)), std::istreambuf_iterator<char>());
  TempDir Dir;
  const std::string File = (Dir.Path / "libtdsodbc.so.0").string();
  const auto KindOf = [&](const std::string& ABytes) {
    std::ofstream(File, std::ios::binary | std::ios::trunc) << ABytes;
    return OdbcDriverKindOf(File);
  };
  ASSERT_EQ(KindOf(Whole), OdbcDriverKind::FreeTds);
  for (const std::size_t Length : {std::size_t{0}, std::size_t{4}, std::size_t{63}, std::size_t{64},
                                   std::size_t{4096}, Whole.size() / 2, Whole.size() - 64, Whole.size() - 1})
    EXPECT_EQ(KindOf(Whole.substr(0, Length)), OdbcDriverKind::Other) << Length;
  std::mt19937 Noise(7);
  std::string Garbage = std::string(ELFMAG) + std::string(4092, '\0');
  for (std::size_t I = SELFMAG; I < Garbage.size(); ++I) Garbage[I] = static_cast<char>(Noise());
  EXPECT_EQ(KindOf(Garbage), OdbcDriverKind::Other);

  // Each field that places the dynamic section, the symbol table or their strings, set to what no file holds.
  ElfW(Ehdr) H;
  std::memcpy(&H, Whole.data(), sizeof H);
  const auto SectionAt = [&](std::size_t AIndex) { return H.e_shoff + AIndex * sizeof(ElfW(Shdr)); };
  const auto Patched = [&](std::size_t AAt, std::uint64_t AValue, std::size_t ASize) {
    std::string R = Whole;
    std::memcpy(R.data() + AAt, &AValue, ASize);
    return R;
  };
  EXPECT_EQ(KindOf(Patched(offsetof(ElfW(Ehdr), e_shoff), ~0ull, sizeof H.e_shoff)), OdbcDriverKind::Other);
  EXPECT_EQ(KindOf(Patched(offsetof(ElfW(Ehdr), e_shnum), 0xFFFF, sizeof H.e_shnum)), OdbcDriverKind::Other);
  int Tables = 0;
  for (std::size_t I = 0; I < H.e_shnum; ++I) {
    ElfW(Shdr) S;
    std::memcpy(&S, Whole.data() + SectionAt(I), sizeof S);
    if (S.sh_type != SHT_DYNAMIC && S.sh_type != SHT_DYNSYM) continue;
    ++Tables;
    for (const std::size_t Section : {I, std::size_t{S.sh_link}}) {
      const std::size_t At = SectionAt(Section);
      EXPECT_EQ(KindOf(Patched(At + offsetof(ElfW(Shdr), sh_offset), ~0ull, 8)), OdbcDriverKind::Other) << I;
      EXPECT_EQ(KindOf(Patched(At + offsetof(ElfW(Shdr), sh_size), 1ull << 62, 8)), OdbcDriverKind::Other)
          << I;
      EXPECT_EQ(KindOf(Patched(At + offsetof(ElfW(Shdr), sh_offset), Whole.size() - 8, 8)),
                OdbcDriverKind::Other)
          << I;
    }
    EXPECT_EQ(KindOf(Patched(SectionAt(I) + offsetof(ElfW(Shdr), sh_link), 0xFFFF, 4)), OdbcDriverKind::Other)
        << I;
  }
  EXPECT_EQ(Tables, 2) << "the dynamic section and the symbol table";
}

// Every driver is told to encrypt, so no login goes out in clear; only the trust setting relaxes the
// certificate check, and only where the driver has a key for it. A driver of no known kind gets the keys of
// every kind, FreeTDS's and the SQLite driver's included.
TEST(OdbcConnectString, EncryptionIsAlwaysRequired) {
  using K = OdbcDriverKind;
  struct Case {
    OdbcDriverKind Kind;
    bool Trust;
    std::map<std::string, std::string> Want; // keys that must be there
    std::vector<std::string> Absent;
  } Cases[] = {
      {K::Microsoft, false, {{"Encrypt", "yes"}}, {"TrustServerCertificate", "Encryption", "NoCreat"}},
      {K::Microsoft, true, {{"Encrypt", "yes"}, {"TrustServerCertificate", "yes"}}, {}},
      {K::FreeTds, false, {{"Encryption", "require"}, {"TDS_Version", "7.4"}}, {"Encrypt", "NoCreat"}},
      {K::FreeTds, true, {{"Encryption", "require"}, {"TDS_Version", "7.4"}}, {"TrustServerCertificate"}},
      {K::Other,
       false,
       {{"Encrypt", "yes"}, {"Encryption", "require"}, {"TDS_Version", "7.4"}, {"NoCreat", "1"}},
       {"TrustServerCertificate"}},
      {K::Other,
       true,
       {{"Encrypt", "yes"}, {"Encryption", "require"}, {"TrustServerCertificate", "yes"}},
       {}},
  };
  for (const Case& C : Cases) {
    OdbcLogon L{"ODBC Driver 18 for SQL Server", "srv", "Hotel", "sa", "pw", "Keymender", C.Kind};
    L.TrustServerCertificate = C.Trust;
    const std::string S = BuildOdbcConnectString(L);
    const auto P = ParseConnectString(S);
    for (const auto& [Key, Value] : C.Want) {
      ASSERT_TRUE(P.count(Key)) << Key << " in " << S;
      EXPECT_EQ(P.at(Key), Value) << S;
    }
    for (const std::string& Key : C.Absent) EXPECT_FALSE(P.count(Key)) << Key << " in " << S;
    if (C.Kind == K::Other) {
      EXPECT_NE(S.find(";NoCreat=1;"), std::string::npos) << "bare: " << S;
    }
  }
}

// A value longer than the server takes would be cut by the driver without a word, and a string longer
// than the ODBC call carries is refused or cut by the driver manager: both are refused before anything is
// sent, naming the key.
TEST(OdbcConnectString, ValuesAndStringsTooLongAreRefusedNamingTheKey) {
  using K = OdbcDriverKind;
  const std::string Astral = "\xF0\x9F\x94\x91"; // one character, two UTF-16 units
  struct Case {
    OdbcDriverKind Kind;
    std::string OdbcLogon::*Field;
    std::string Value;
    const char* RefusedKey; // nullptr: accepted
  } Cases[] = {
      {K::FreeTds, &OdbcLogon::Password, std::string(128, 'p'), nullptr},
      {K::FreeTds, &OdbcLogon::Password, std::string(129, 'p'), "PWD (the password)"},
      {K::Microsoft, &OdbcLogon::Password, std::string(127, 'p') + Astral, "PWD (the password)"},
      {K::Other, &OdbcLogon::Password, std::string(65498, 'p'), "PWD (the password)"},
      {K::FreeTds, &OdbcLogon::UserName, std::string(128, 'u'), nullptr},
      {K::FreeTds, &OdbcLogon::UserName, std::string(129, 'u'), "UID (the user name)"},
      {K::FreeTds, &OdbcLogon::Database, std::string(129, 'd'), "DATABASE (the database)"},
      {K::Microsoft, &OdbcLogon::AppName, std::string(129, 'a'), "APP (the program's name)"},
      {K::FreeTds, &OdbcLogon::HostName, std::string(253, 'h') + ",1433", nullptr},
      {K::FreeTds, &OdbcLogon::HostName, std::string(254, 'h'), "SERVER (the server)"},
      {K::Other, &OdbcLogon::HostName, "h\\" + std::string(16, 'i'), nullptr},
      {K::Other, &OdbcLogon::HostName, "h\\" + std::string(17, 'i'), "SERVER (the server)"},
      // The driver manager copies the driver's name into 1,001 bytes, at up to 4 bytes a character.
      {K::Microsoft, &OdbcLogon::Driver, std::string(250, 'v'), nullptr},
      {K::Microsoft, &OdbcLogon::Driver, std::string(251, 'v'), "DRIVER (the ODBC driver)"},
      {K::Other, &OdbcLogon::Driver, std::string(248, 'v') + Astral, nullptr},
      {K::Other, &OdbcLogon::Driver, std::string(249, 'v') + Astral, "DRIVER (the ODBC driver)"},
      {K::FreeTds, &OdbcLogon::Driver, std::string(1001, 'v'), "DRIVER (the ODBC driver)"},
      {K::Microsoft, &OdbcLogon::Driver, std::string(32600, 'v'), "DRIVER (the ODBC driver)"},
      {K::FreeTds, &OdbcLogon::Driver, std::string(70000, 'v'), "DRIVER (the ODBC driver)"},
      // A file path is no server name: the SQLite driver takes a long one, up to what it reads at all.
      {K::Sqlite, &OdbcLogon::Database, "/" + std::string(400, 'f'), nullptr},
      {K::Sqlite, &OdbcLogon::Database, "/" + std::string(4100, 'f'), "DATABASE (the database)"},
  };
  for (const Case& C : Cases) {
    OdbcLogon L{"FreeTDS", "srv", "Hotel", "sa", "pw", "Keymender", C.Kind};
    L.*C.Field = C.Value;
    const std::string Shown = C.Value.substr(0, 12) + "... (" + std::to_string(C.Value.size()) + ")";
    try {
      const std::string S = BuildOdbcConnectString(L);
      EXPECT_EQ(C.RefusedKey, nullptr) << Shown;
      EXPECT_NE(S.find(C.Value.substr(0, C.Value.find(','))), std::string::npos) << "whole: " << Shown;
    } catch (const EDatabaseError& E) {
      ASSERT_NE(C.RefusedKey, nullptr) << Shown << ": " << E.Message();
      EXPECT_EQ(E.Message().rfind("The connection parameter " + std::string(C.RefusedKey) + " ", 0), 0u)
          << E.Message();
      EXPECT_EQ(E.Message().find(C.Value.substr(0, 40)), std::string::npos) << "the value is not shown";
    }
  }
}

TEST(OdbcConnectString, TrustServerCertificateComesFromTheInstallationSettings) {
  TempDir Dir;
  const std::filesystem::path File = Dir.Path / "kalvero.conf";
  EnvVar Config("KALVERO_CONFIG", File.string());
  EXPECT_FALSE(TrustServerCertificateSetting()) << "no file: the certificate is checked";
  for (const auto& [Value, Want] : std::vector<std::pair<std::string, bool>>{{"yes", true},
                                                                             {"1", true},
                                                                             {" TRUE ", true},
                                                                             {"no", false},
                                                                             {"0", false},
                                                                             {"maybe", false},
                                                                             {"", false}}) {
    std::ofstream(File) << "[Installation]\nTrustServerCertificate=" << Value << "\n";
    EXPECT_EQ(TrustServerCertificateSetting(), Want) << "'" << Value << "'";
  }
}

TEST(OdbcConnectString, ConnectFailureNamesTheReason) {
  const std::vector<OdbcDiag> Timeout = {
      {"HYT00", 0, "[FreeTDS][SQL Server]Timeout expired"},
      {"08001", 0, "[FreeTDS][SQL Server]Unable to connect to data source"}};
  EXPECT_EQ(OdbcConnectFailure(Timeout, OdbcDriverKind::FreeTds).Message,
            "[FreeTDS][SQL Server]Timeout expired");

  // FreeTDS refusing a server without encryption: the reason sits in a warning record after the error.
  const std::vector<OdbcDiag> Plain = {
      {"08001", 0, "[FreeTDS][SQL Server]Unable to connect to data source"},
      {"01000", 20002, "[FreeTDS][SQL Server]Adaptive Server connection failed"}};
  const OdbcDiag D = OdbcConnectFailure(Plain, OdbcDriverKind::FreeTds);
  EXPECT_EQ(D.SqlState, "08001");
  EXPECT_EQ(
      D.Message.rfind("[FreeTDS][SQL Server]Unable to connect to data source; "
                      "[FreeTDS][SQL Server]Adaptive Server connection failed: the server did not set up "
                      "the encrypted connection",
                      0),
      0u)
      << D.Message;

  const std::vector<OdbcDiag> NoLib = {{"01000", 0, "[unixODBC][Driver Manager]Can't open lib 'x.so'"},
                                       {"01000", 0, "second warning"}};
  EXPECT_EQ(OdbcConnectFailure(NoLib, OdbcDriverKind::Microsoft).Message,
            "[unixODBC][Driver Manager]Can't open lib 'x.so'");
  EXPECT_EQ(OdbcConnectFailure({}, OdbcDriverKind::FreeTds).SqlState, "08001");
}

TEST(OdbcConnectString, LogonComesFromTheFrameworksParameterNames) {
  const OdbcLogon L = OdbcLogonFromParams({{"HostName", "srv"},
                                           {"Database", "Hotel"},
                                           {"User_Name", "SYSDBA"},
                                           {"PASSWORD", "pw"},
                                           {"Other", "x"}});
  EXPECT_EQ(L.HostName, "srv");
  EXPECT_EQ(L.Database, "Hotel");
  EXPECT_EQ(L.UserName, "SYSDBA");
  EXPECT_EQ(L.Password, "pw");
}

TEST(OdbcDriverChoice, NewestSqlServerDriverThenFreeTds) {
  using List = std::vector<std::string>;
  struct Case {
    List Installed;
    const char* Override;
    const char* Want;
  } Cases[] = {
      {{"FreeTDS", "ODBC Driver 17 for SQL Server", "ODBC Driver 18 for SQL Server",
        "ODBC Driver 9 for SQL Server"},
       "",
       "ODBC Driver 18 for SQL Server"},
      {{"ODBC Driver 9 for SQL Server", "ODBC Driver 11 for SQL Server"},
       "",
       "ODBC Driver 11 for SQL Server"},
      {{"SQLite3", "FreeTDS"}, "", "FreeTDS"},
      {{"SQLite3", "PostgreSQL Unicode", "ODBC Driver for SQL Server", "ODBC Driver X for SQL Server"},
       "",
       ""},
      {{}, "", ""},
      {{"ODBC Driver 18 for SQL Server"}, "FreeTDS", "FreeTDS"},
  };
  for (const Case& K : Cases)
    EXPECT_EQ(ChooseOdbcDriver(K.Installed, K.Override), K.Want) << K.Installed.size();
}

// The library is the one the driver manager loads: on a 64-bit build an entry's Driver64 where set and not
// empty, else its Driver; of two lines with one key the first, of two sections with one name the first; a
// name the list lacks is taken as the library's path. Each entry has a name of its own: the driver manager
// keeps what it read of an entry for some seconds.
TEST(OdbcDriverChoice, TheLibraryIsTheOneTheDriverManagerLoads) {
  std::ofstream(OdbcConfigDir() / "odbcinst.ini")
      << "[Lookup Two Lines]\nDriver=/first.so\nDriver=/second.so\n"
         "[Lookup Driver64]\nDriver=/plain.so\nDriver64=/wide.so\n"
         "[Lookup Empty Driver64]\nDriver64=\nDriver=/plain.so\n"
         "[Lookup Letter Case]\ndriver64=/wide.so\nDriver=/plain.so\n"
         "[Lookup Twice]\nDriver=/one.so\n"
         "[Lookup Twice]\nDriver=/two.so\n";
  const std::pair<const char*, const char*> Cases[] = {
      {"Lookup Two Lines", "/first.so"},
      {"Lookup Driver64", "/wide.so"},
      {"Lookup Empty Driver64", "/plain.so"},
      {"Lookup Letter Case", "/wide.so"},
      {"Lookup Twice", "/one.so"},
      {"Lookup Not Listed", "Lookup Not Listed"},
  };
  for (const auto& [Driver, Library] : Cases) EXPECT_EQ(OdbcDriverLibraryOf(Driver), Library) << Driver;
}

TEST(OdbcDriverChoice, ReadsUnixOdbcsDriverListAndTheOverride) {
  const std::filesystem::path Dir = OdbcConfigDir();
  EnvVar Override("KALVERO_ODBC_DRIVER", std::nullopt);
  WriteDriverList(Dir, {{"FreeTDS", "/nowhere/libtdsodbc.so"},
                        {"ODBC Driver 17 for SQL Server", "/nowhere/a.so"},
                        {"ODBC Driver 18 for SQL Server", "/nowhere/b.so"},
                        {"SQLite3", "/nowhere/c.so"}});
  EXPECT_EQ(InstalledOdbcDrivers(), (std::vector<std::string>{"FreeTDS", "ODBC Driver 17 for SQL Server",
                                                              "ODBC Driver 18 for SQL Server", "SQLite3"}));
  EXPECT_EQ(FindSqlServerOdbcDriver(), "ODBC Driver 18 for SQL Server");

  WriteDriverList(Dir, {{"SQLite3", "/nowhere/c.so"}, {"FreeTDS", "/nowhere/libtdsodbc.so"}});
  EXPECT_EQ(FindSqlServerOdbcDriver(), "FreeTDS") << "the list is read again, not cached";
  {
    EnvVar Chosen("KALVERO_ODBC_DRIVER", "My Driver");
    EXPECT_EQ(FindSqlServerOdbcDriver(), "My Driver");
  }
  WriteDriverList(Dir, {});
  EXPECT_EQ(FindSqlServerOdbcDriver(), "");
}

} // namespace
} // namespace kalvero::sql
