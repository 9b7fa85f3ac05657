// The ODBC connection string built from the logon parameters, and the choice of the SQL Server driver from
// unixODBC's list of installed drivers.
#pragma once

#include "platform/sql/odbc/OdbcApi.h"

#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace kalvero::sql {

// How a driver reads the values of a connection string. unixODBC's driver manager reads the string first
// (to find DRIVER, DSN, FILEDSN, SAVEFILE and its own attributes) and the driver then reads it again, so a
// value must read the same under both:
//  - the driver manager and Microsoft's driver: a braced value ends at a "}" that is not doubled, "}}" is
//    one "}";
//  - FreeTDS: a braced value ends at the first "}" that is followed by ";" (or the end), and "}}" stays
//    two;
//  - the SQLite ODBC driver: no braces at all, every value runs to the next ";";
//  - a bare value runs to the next ";" for all of them.
enum class OdbcDriverKind {
  Microsoft, // "ODBC Driver NN for SQL Server" (libmsodbcsql)
  FreeTds,   // libtdsodbc
  Sqlite,    // libsqlite3odbc: a local database file, no login travels
  Other,     // any other driver: only what every reader agrees on, and every key that requires encryption
};

// The file unixODBC's driver manager loads for the library a driver list's entry names (OdbcDriverLibraryOf),
// links resolved: a path as given (relative to the current folder); a bare file name where unixODBC's loader
// finds it (the driver manager's module folder, LTDL_LIBRARY_PATH, LD_LIBRARY_PATH, then the system's library
// folders). Empty when it is found nowhere (the driver manager then cannot load it either).
std::string ResolveOdbcDriverLibrary(std::string_view ALibrary);

// The kind of a driver from the library the driver manager loads for it (ResolveOdbcDriverLibrary), by what
// the library itself says: the name it was built as (its ELF SONAME: libtdsodbc.so, libmsodbcsql-,
// libsqlite3odbc) in a library that defines SQLDriverConnect. Other where that is not certain: nothing is
// found, the file is no such library, or names no known driver. File names, and the name the driver list
// gives the driver, play no part.
OdbcDriverKind OdbcDriverKindOf(std::string_view ALibrary);

// A value in braces with "}" doubled: how the driver manager and Microsoft's driver read ";", "=" and "}".
// A NUL character cannot be passed and raises EDatabaseError.
std::string OdbcBraced(std::string_view AValue);
// The value of AKey as it goes into the string for a driver of that kind, so that it reaches the driver
// exactly as given and adds, changes or drops no key: braced where that reads the same for the driver
// manager and the driver, else bare where that does, else refused (EDatabaseError naming AKey, never the
// value). ABraced false, and the SQLite driver, take every value bare.
std::string OdbcValue(std::string_view AKey, std::string_view AValue, OdbcDriverKind AKind,
                      bool ABraced = true);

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
  // How the driver reads the string (OdbcDriverKindOf its library); an unknown driver unless told.
  OdbcDriverKind Kind = OdbcDriverKind::Other;
  // False passes every value bare, for a driver that is not recognised and cannot read braces; a value
  // that would need them (";", braces, blanks at either end) is then refused rather than cut.
  bool BracedValues = true;
  // Accept a server certificate that no trusted authority signed (a self-signed one); the installation
  // setting TrustServerCertificate turns it on.
  bool TrustServerCertificate = false;
};

// The most characters of the driver's name (or its library's path) that go into the string: unixODBC's driver
// manager copies the name, in up to 4 bytes a character, into 1,001 bytes without checking its length.
inline constexpr std::size_t OdbcDriverNameMost = 250;
// A longer name raises EDatabaseError naming the key DRIVER, never the value.
void CheckOdbcDriverName(std::string_view ADriver);

// "DRIVER={..};SERVER={..};DATABASE={..};UID={..};PWD={..};APP={..};", each value as OdbcValue gives it for
// the driver's kind; a value that cannot be passed intact, a port that is not a number from 1 to 65535, a
// value longer than the server takes (128 characters for UID, PWD, DATABASE and APP; a host name over 253,
// an instance name over 16), a driver's name over OdbcDriverNameMost and a string longer than the ODBC call
// or the driver carries raise EDatabaseError naming the key, before anything is sent. FreeTDS takes the port
// as PORT and is told that the client speaks UTF-8. Encryption is always required (FreeTDS
// "Encryption=require", Microsoft's driver "Encrypt=yes", any other driver both, with FreeTDS's pinned
// protocol and the SQLite driver's NoCreat=1), so a login never goes out in clear: a server that cannot
// encrypt is refused. The certificate is checked as the driver does by default unless TrustServerCertificate
// is set. The SQLite driver gets only DRIVER, NoCreat=1 and DATABASE (a missing file is an error, never a new
// database).
std::string BuildOdbcConnectString(const OdbcLogon& ALogon);

// The installation setting TrustServerCertificate (yes/no, default no): accept a self-signed server
// certificate.
bool TrustServerCertificateSetting();

// The diagnostic that says why SQLDriverConnect failed: the first record that is not a mere warning, and
// where the driver's own text does not say so, that the server did not set up the required encryption.
OdbcDiag OdbcConnectFailure(const std::vector<OdbcDiag>& ADiags, OdbcDriverKind AKind);

// The logon from a connection's parameters (HostName, Database, User_Name, Password).
OdbcLogon OdbcLogonFromParams(const std::vector<std::pair<std::string, std::string>>& AParams);

// The driver to use from the installed list: "ODBC Driver NN for SQL Server" with the highest NN first, then
// a name containing "FreeTDS"; empty when neither is installed. A non-empty AOverride wins.
std::string ChooseOdbcDriver(const std::vector<std::string>& AInstalled, std::string_view AOverride = {});

// The drivers unixODBC lists (odbcinst.ini, found through ODBCSYSINI where set).
std::vector<std::string> InstalledOdbcDrivers(const OdbcApi& AApi = SystemOdbcApi());

// The library unixODBC's driver manager loads for ADriver, by its own lookup in the driver list: on a 64-bit
// build the entry's "Driver64" where set and not empty, else its "Driver", each from its first line; ADriver
// itself when the list has neither (the driver manager then takes the name as the library's path).
std::string OdbcDriverLibraryOf(std::string_view ADriver);

// The SQL Server driver to connect with: KALVERO_ODBC_DRIVER when set, else ChooseOdbcDriver of the list.
std::string FindSqlServerOdbcDriver(const OdbcApi& AApi = SystemOdbcApi());

// The name of the running program, for APP=.
std::string OdbcProgramName();

} // namespace kalvero::sql
