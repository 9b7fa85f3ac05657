#include "platform/sql/odbc/OdbcConnectString.h"

#include "platform/os/InstallationSettings.h"
#include "platform/sql/DatabaseError.h"
#include "platform/sql/tsql/TsqlTokenizer.h"

#include <cstdlib>
#include <filesystem>

namespace kalvero::sql {

namespace {

std::string Trim(std::string_view S) {
  while (!S.empty() && (S.front() == ' ' || S.front() == '\t')) S.remove_prefix(1);
  while (!S.empty() && (S.back() == ' ' || S.back() == '\t')) S.remove_suffix(1);
  return std::string(S);
}

bool StartsWithNoCase(std::string_view S, std::string_view APrefix) {
  return S.size() >= APrefix.size() && SameWord(S.substr(0, APrefix.size()), APrefix);
}

bool ContainsNoCase(std::string_view S, std::string_view APart) {
  const std::string U = UpperAscii(S);
  return U.find(UpperAscii(APart)) != std::string::npos;
}

// NN of "ODBC Driver NN for SQL Server", or -1.
int SqlServerDriverVersion(std::string_view AName) {
  constexpr std::string_view Head = "ODBC Driver ";
  constexpr std::string_view Tail = " for SQL Server";
  if (AName.size() <= Head.size() + Tail.size() || !StartsWithNoCase(AName, Head) ||
      !SameWord(AName.substr(AName.size() - Tail.size()), Tail))
    return -1;
  const std::string_view Digits = AName.substr(Head.size(), AName.size() - Head.size() - Tail.size());
  int V = 0;
  for (char C : Digits) {
    if (C < '0' || C > '9' || V > 100000) return -1;
    V = V * 10 + (C - '0');
  }
  return V;
}

} // namespace

std::string OdbcBraced(std::string_view AValue) {
  std::string R = "{";
  for (char C : AValue) {
    if (C == '\0') throw EDatabaseError("A connection parameter holds a NUL character", 0, "HY024", "ODBC");
    R += C;
    if (C == '}') R += '}';
  }
  return R + "}";
}

std::string OdbcValue(std::string_view AValue, bool ABraced) {
  if (ABraced) return OdbcBraced(AValue);
  const bool Blank = !AValue.empty() && (AValue.front() == ' ' || AValue.back() == ' ');
  if (Blank || AValue.find_first_of(std::string_view(";{}\0", 4)) != std::string_view::npos)
    throw EDatabaseError("A connection parameter holds a character this ODBC driver cannot take", 0, "HY024",
                         "ODBC");
  return std::string(AValue);
}

OdbcServer ParseOdbcServer(std::string_view AHostName) {
  std::string S = Trim(AHostName);
  if (StartsWithNoCase(S, "np:"))
    throw EDatabaseError(
        "Named pipes are not supported; give the server as host, host\\instance or host,port: " + S,
        NativeServerNotFound, "08001", "ODBC");
  if (StartsWithNoCase(S, "tcp:")) S = Trim(std::string_view(S).substr(4));
  OdbcServer R;
  if (const std::size_t Comma = S.find(','); Comma != std::string::npos) {
    R.Port = Trim(std::string_view(S).substr(Comma + 1));
    S = Trim(std::string_view(S).substr(0, Comma));
  }
  const std::size_t Slash = S.find('\\');
  const std::string Machine = S.substr(0, Slash);
  const std::string Instance = Slash == std::string::npos ? std::string() : S.substr(Slash);
  R.Host =
      (SameWord(Machine, "(local)") || Machine == "." || Machine.empty() ? "localhost" : Machine) + Instance;
  return R;
}

std::string BuildOdbcConnectString(const OdbcLogon& L) {
  const OdbcServer Server = ParseOdbcServer(L.HostName);
  const bool FreeTds = ContainsNoCase(L.Driver, "FreeTDS");
  const auto V = [&](std::string_view AValue) { return OdbcValue(AValue, L.BracedValues); };
  std::string R = "DRIVER=" + V(L.Driver);
  if (FreeTds || Server.Port.empty()) {
    R += ";SERVER=" + V(Server.Host);
    if (!Server.Port.empty()) R += ";PORT=" + V(Server.Port);
  } else {
    R += ";SERVER=" + V(Server.Host + "," + Server.Port);
  }
  R += ";DATABASE=" + V(L.Database);
  if (!L.UserName.empty()) R += ";UID=" + V(L.UserName) + ";PWD=" + V(L.Password);
  if (!L.AppName.empty()) R += ";APP=" + V(L.AppName);
  if (FreeTds) {
    R += ";ClientCharset=" + V("UTF-8");
    // FreeTDS checks the certificate only where freetds.conf names a "ca file", and has no connection-string
    // key to skip that check; a self-signed certificate is trusted by leaving "ca file" unset.
    R += ";Encryption=" + V("require");
    // Pinned: on "auto" FreeTDS answers a failed login by trying the older protocols, which send the login
    // without TLS. SQL Server speaks 7.4 to every 7.x client.
    R += ";TDS_Version=" + V("7.4");
  } else {
    R += ";Encrypt=" + V("yes");
    if (L.TrustServerCertificate) R += ";TrustServerCertificate=" + V("yes");
  }
  // FreeTDS misreads a braced value that ends the string; a closing ";" is valid for every driver.
  return R + ";";
}

OdbcDiag OdbcConnectFailure(const std::vector<OdbcDiag>& ADiags, std::string_view ADriver) {
  // "Can't open lib" comes as 01000, so the first record that is not a warning says why.
  OdbcDiag D = ADiags.empty() ? OdbcDiag{"08001", 0, "no diagnostics"} : ADiags.front();
  for (const OdbcDiag& X : ADiags)
    if (X.SqlState.compare(0, 2, "01") != 0) {
      D = X;
      break;
    }
  // FreeTDS reports a handshake that failed before the login, which is where encryption is agreed, only as
  // "Adaptive Server connection failed" (its message 20002) in a warning record after a bare "Unable to
  // connect".
  constexpr int FreeTdsConnectionFailed = 20002;
  if (ContainsNoCase(ADriver, "FreeTDS"))
    for (const OdbcDiag& X : ADiags)
      if (X.NativeCode == FreeTdsConnectionFailed) {
        D.Message += "; " + X.Message +
                     ": the server did not set up the encrypted connection every login requires (it cannot "
                     "encrypt, or its certificate is not trusted)";
        break;
      }
  return D;
}

bool TrustServerCertificateSetting() {
  return os::TInstallationSettings::ReadBool("TrustServerCertificate");
}

OdbcLogon OdbcLogonFromParams(const std::vector<std::pair<std::string, std::string>>& AParams) {
  OdbcLogon L;
  for (const auto& [K, V] : AParams) {
    if (SameWord(K, "HostName"))
      L.HostName = V;
    else if (SameWord(K, "Database"))
      L.Database = V;
    else if (SameWord(K, "User_Name"))
      L.UserName = V;
    else if (SameWord(K, "Password"))
      L.Password = V;
  }
  return L;
}

std::string ChooseOdbcDriver(const std::vector<std::string>& AInstalled, std::string_view AOverride) {
  if (!Trim(AOverride).empty()) return Trim(AOverride);
  const std::string* Best = nullptr;
  int BestVersion = -1;
  for (const std::string& D : AInstalled) {
    const int V = SqlServerDriverVersion(D);
    if (V > BestVersion) {
      BestVersion = V;
      Best = &D;
    }
  }
  if (Best) return *Best;
  for (const std::string& D : AInstalled)
    if (ContainsNoCase(D, "FreeTDS")) return D;
  return {};
}

std::vector<std::string> InstalledOdbcDrivers(const OdbcApi& AApi) {
  std::vector<std::string> Out;
  OdbcHandle Env = AllocOdbcHandle(AApi, SQL_HANDLE_ENV, SQL_NULL_HANDLE);
  if (!Env) return Out;
  AApi.SetEnvAttr(Env.Get(), SQL_ATTR_ODBC_VERSION, reinterpret_cast<SQLPOINTER>(SQL_OV_ODBC3), 0);
  SQLUSMALLINT Direction = SQL_FETCH_FIRST;
  for (;;) {
    SQLCHAR Name[512] = {};
    SQLCHAR Attrs[2048] = {};
    SQLSMALLINT NameLen = 0, AttrsLen = 0;
    const SQLRETURN R =
        AApi.Drivers(Env.Get(), Direction, Name, sizeof Name, &NameLen, Attrs, sizeof Attrs, &AttrsLen);
    if (!OdbcOk(R)) break;
    Out.emplace_back(reinterpret_cast<const char*>(Name));
    Direction = SQL_FETCH_NEXT;
  }
  return Out;
}

std::string FindSqlServerOdbcDriver(const OdbcApi& AApi) {
  const char* Override = std::getenv("KALVERO_ODBC_DRIVER");
  if (Override && !Trim(Override).empty()) return Trim(Override);
  return ChooseOdbcDriver(InstalledOdbcDrivers(AApi));
}

std::string OdbcProgramName() {
  std::error_code Ec;
  const std::filesystem::path Exe = std::filesystem::read_symlink("/proc/self/exe", Ec);
  return Ec ? std::string() : Exe.stem().string();
}

} // namespace kalvero::sql
