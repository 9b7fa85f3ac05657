#include "platform/sql/odbc/OdbcConnectString.h"

#include "platform/sql/DatabaseError.h"
#include "platform/sql/odbc/OdbcTestSupport.h"

#include <gtest/gtest.h>

#include <map>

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
    OdbcLogon L{"ODBC Driver 18 for SQL Server", "srv", "Hotel", "sa", Password, "Keymender"};
    const std::string S = BuildOdbcConnectString(L);
    const auto P = ParseConnectString(S);
    EXPECT_EQ(P.at("PWD"), Password) << S;
    EXPECT_EQ(P.at("UID"), "sa") << S;
    EXPECT_EQ(P.at("DATABASE"), "Hotel") << S;
    EXPECT_EQ(P.size(), 6u) << "a password must not add or change keys: " << S;
    // Shown anywhere, the string hides the whole password, however it is quoted.
    const std::string Masked = MaskPasswords(S);
    EXPECT_NE(Masked.find("PWD={***};APP={Keymender}"), std::string::npos) << Masked;
  }
  EXPECT_EQ(BuildOdbcConnectString(
                OdbcLogon{"ODBC Driver 18 for SQL Server", "srv", "Hotel", "sa", "p}w", "Formsmith"}),
            "DRIVER={ODBC Driver 18 for SQL "
            "Server};SERVER={srv};DATABASE={Hotel};UID={sa};PWD={p}}w};APP={Formsmith};");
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
  EXPECT_EQ(
      BuildOdbcConnectString(OdbcLogon{"ODBC Driver 17 for SQL Server", "dbhost,1433", "Db", "", "", ""}),
      "DRIVER={ODBC Driver 17 for SQL Server};SERVER={dbhost,1433};DATABASE={Db};");
  EXPECT_EQ(BuildOdbcConnectString(OdbcLogon{"FreeTDS", "dbhost,1433", "Db", "u", "p", "Formloader"}),
            "DRIVER={FreeTDS};SERVER={dbhost};PORT={1433};DATABASE={Db};UID={u};PWD={p};APP={Formloader};"
            "ClientCharset={UTF-8};");
  EXPECT_EQ(ParseConnectString(BuildOdbcConnectString(OdbcLogon{"FreeTDS", "srv\\INST", "Db", "", "", ""}))
                .at("SERVER"),
            "srv\\INST");
}

TEST(OdbcConnectString, BareValuesForADriverWithoutBracesRefuseWhatWouldNeedThem) {
  OdbcLogon L{"SQLite3", "h", "/tmp/x.db", "u", "secret", "app"};
  L.BracedValues = false;
  EXPECT_EQ(BuildOdbcConnectString(L),
            "DRIVER=SQLite3;SERVER=h;DATABASE=/tmp/x.db;UID=u;PWD=secret;APP=app;");
  for (const char* Bad : {"a;b", "a}", "{a", " a"}) {
    L.Password = Bad;
    EXPECT_THROW(BuildOdbcConnectString(L), EDatabaseError) << Bad;
  }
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
