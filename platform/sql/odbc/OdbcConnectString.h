// The ODBC connection string built from the logon parameters, and the choice of the SQL Server driver from
// unixODBC's list of installed drivers.
#pragma once

#include "platform/sql/odbc/OdbcApi.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvero::sql {

// A value in braces with "}" doubled, so that ";", "=" and "}" in a password reach the driver unchanged.
// A NUL character cannot be passed and raises EDatabaseError.
std::string OdbcBraced(std::string_view AValue);
// The value as it goes into the string: braced, or bare for a driver that cannot read braces.
std::string OdbcValue(std::string_view AValue, bool ABraced);

// The host and optional port of the server named by a logon's HostName: "host", "host\instance" or
// "host,port". "(local)" and "." mean this machine; a "tcp:" prefix is dropped; named pipes ("np:") are
// refused with EDatabaseError.
struct OdbcServer {
  std::string Host; // "host" or "host\instance"
  std::string Port; // empty unless "host,port" was given
};
OdbcServer ParseOdbcServer(std::string_view AHostName);

struct OdbcLogon {
  std::string Driver;   // name in the driver list
  std::string HostName; // the server as the logon file names it
  std::string Database;
  std::string UserName;
  std::string Password;
  std::string AppName; // shows as the program name in the server's process list
  // False for a driver that cannot read braced values: values are then passed bare, and a value that would
  // need braces (";", braces, blanks at either end) is refused rather than cut.
  bool BracedValues = true;
  // Accept a server certificate that no trusted authority signed (a self-signed one); the installation
  // setting TrustServerCertificate turns it on.
  bool TrustServerCertificate = false;
};

// "DRIVER={..};SERVER={..};DATABASE={..};UID={..};PWD={..};APP={..};", each value braced. FreeTDS takes the
// port as PORT and is told that the client speaks UTF-8. Encryption is always required (FreeTDS
// "Encryption=require", every other driver "Encrypt=yes"), so a login never goes out in clear: a server that
// cannot encrypt is refused. The certificate is checked as the driver does by default unless
// TrustServerCertificate is set.
std::string BuildOdbcConnectString(const OdbcLogon& ALogon);

// The installation setting TrustServerCertificate (yes/no, default no): accept a self-signed server
// certificate.
bool TrustServerCertificateSetting();

// The diagnostic that says why SQLDriverConnect failed: the first record that is not a mere warning, and
// where the driver's own text does not say so, that the server did not set up the required encryption.
OdbcDiag OdbcConnectFailure(const std::vector<OdbcDiag>& ADiags, std::string_view ADriver);

// The logon from a connection's parameters (HostName, Database, User_Name, Password).
OdbcLogon OdbcLogonFromParams(const std::vector<std::pair<std::string, std::string>>& AParams);

// The driver to use from the installed list: "ODBC Driver NN for SQL Server" with the highest NN first, then
// a name containing "FreeTDS"; empty when neither is installed. A non-empty AOverride wins.
std::string ChooseOdbcDriver(const std::vector<std::string>& AInstalled, std::string_view AOverride = {});

// The drivers unixODBC lists (odbcinst.ini, found through ODBCSYSINI where set).
std::vector<std::string> InstalledOdbcDrivers(const OdbcApi& AApi = SystemOdbcApi());

// The SQL Server driver to connect with: KALVERO_ODBC_DRIVER when set, else ChooseOdbcDriver of the list.
std::string FindSqlServerOdbcDriver(const OdbcApi& AApi = SystemOdbcApi());

// The name of the running program, for APP=.
std::string OdbcProgramName();

} // namespace kalvero::sql
