#include "platform/sql/odbc/OdbcConnectString.h"

#include "platform/sql/DatabaseError.h"
#include "platform/sql/odbc/OdbcTestSupport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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
    EXPECT_EQ(P.size(), 7u) << "a password must not add or change keys: " << S;
    EXPECT_EQ(P.at("Encrypt"), "yes") << S;
    // Shown anywhere, the string hides the whole password, however it is quoted.
    const std::string Masked = MaskPasswords(S);
    EXPECT_NE(Masked.find("PWD={***};APP={Keymender}"), std::string::npos) << Masked;
  }
  EXPECT_EQ(BuildOdbcConnectString(
                OdbcLogon{"ODBC Driver 18 for SQL Server", "srv", "Hotel", "sa", "p}w", "Formsmith"}),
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
  EXPECT_EQ(
      BuildOdbcConnectString(OdbcLogon{"ODBC Driver 17 for SQL Server", "dbhost,1433", "Db", "", "", ""}),
      "DRIVER={ODBC Driver 17 for SQL Server};SERVER={dbhost,1433};DATABASE={Db};Encrypt={yes};");
  EXPECT_EQ(BuildOdbcConnectString(OdbcLogon{"FreeTDS", "dbhost,1433", "Db", "u", "p", "Formloader"}),
            "DRIVER={FreeTDS};SERVER={dbhost};PORT={1433};DATABASE={Db};UID={u};PWD={p};APP={Formloader};"
            "ClientCharset={UTF-8};Encryption={require};TDS_Version={7.4};");
  EXPECT_EQ(ParseConnectString(BuildOdbcConnectString(OdbcLogon{"FreeTDS", "srv\\INST", "Db", "", "", ""}))
                .at("SERVER"),
            "srv\\INST");
}

TEST(OdbcConnectString, BareValuesForADriverWithoutBracesRefuseWhatWouldNeedThem) {
  OdbcLogon L{"SQLite3", "h", "/tmp/x.db", "u", "secret", "app"};
  L.BracedValues = false;
  EXPECT_EQ(BuildOdbcConnectString(L),
            "DRIVER=SQLite3;SERVER=h;DATABASE=/tmp/x.db;UID=u;PWD=secret;APP=app;Encrypt=yes;");
  for (const char* Bad : {"a;b", "a}", "{a", " a"}) {
    L.Password = Bad;
    EXPECT_THROW(BuildOdbcConnectString(L), EDatabaseError) << Bad;
  }
}

// The driver's library decides how it reads the string, whatever its name in the driver list.
TEST(OdbcConnectString, TheDriversLibraryDecidesHowValuesAreWritten) {
  struct Case {
    const char* Driver;
    const char* Library;
    OdbcDriverKind Want;
  } Cases[] = {
      {"FreeTDS", "", OdbcDriverKind::FreeTds},
      {"SQL Server", "/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so", OdbcDriverKind::FreeTds},
      {"/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so", "/usr/lib/x86_64-linux-gnu/odbc/libtdsodbc.so",
       OdbcDriverKind::FreeTds},
      {"ODBC Driver 18 for SQL Server", "", OdbcDriverKind::Microsoft},
      {"FreeTDS", "/opt/microsoft/msodbcsql18/lib64/libmsodbcsql-18.3.so.2.1", OdbcDriverKind::Microsoft},
      {"SQLite3", "libsqlite3odbc.so", OdbcDriverKind::Other},
  };
  for (const Case& K : Cases) EXPECT_EQ(OdbcDriverKindOf(K.Driver, K.Library), K.Want) << K.Driver;

  // A FreeTDS library listed under another name still gets FreeTDS's encryption keys.
  OdbcLogon L{"SQL Server", "srv", "Hotel", "sa", "p}w", "Keymender"};
  L.Library = "libtdsodbc.so";
  EXPECT_EQ(BuildOdbcConnectString(L), "DRIVER={SQL Server};SERVER={srv};DATABASE={Hotel};UID={sa};PWD=p}w;"
                                       "APP={Keymender};ClientCharset={UTF-8};Encryption={require};"
                                       "TDS_Version={7.4};");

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

// Every driver is told to encrypt, so no login goes out in clear; only the trust setting relaxes the
// certificate check, and only where the driver has a key for it.
TEST(OdbcConnectString, EncryptionIsAlwaysRequired) {
  struct Case {
    const char* Driver;
    bool Trust;
    std::map<std::string, std::string> Want; // keys that must be there
    std::vector<std::string> Absent;
  } Cases[] = {
      {"ODBC Driver 18 for SQL Server",
       false,
       {{"Encrypt", "yes"}},
       {"TrustServerCertificate", "Encryption"}},
      {"ODBC Driver 17 for SQL Server", true, {{"Encrypt", "yes"}, {"TrustServerCertificate", "yes"}}, {}},
      {"FreeTDS", false, {{"Encryption", "require"}, {"TDS_Version", "7.4"}}, {"Encrypt"}},
      {"FreeTDS", true, {{"Encryption", "require"}, {"TDS_Version", "7.4"}}, {"TrustServerCertificate"}},
      {"My SQL Server Driver", false, {{"Encrypt", "yes"}}, {"TrustServerCertificate"}},
  };
  for (const Case& K : Cases) {
    OdbcLogon L{K.Driver, "srv", "Hotel", "sa", "pw", "Keymender"};
    L.TrustServerCertificate = K.Trust;
    const std::string S = BuildOdbcConnectString(L);
    const auto P = ParseConnectString(S);
    for (const auto& [Key, Value] : K.Want) {
      ASSERT_TRUE(P.count(Key)) << Key << " in " << S;
      EXPECT_EQ(P.at(Key), Value) << S;
    }
    for (const std::string& Key : K.Absent) EXPECT_FALSE(P.count(Key)) << Key << " in " << S;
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
