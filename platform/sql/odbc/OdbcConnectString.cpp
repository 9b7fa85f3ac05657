#include "platform/sql/odbc/OdbcConnectString.h"

#include "platform/os/InstallationSettings.h"
#include "platform/sql/DatabaseError.h"
#include "platform/sql/tsql/TsqlTokenizer.h"

#include <dlfcn.h>
#include <elf.h>
#include <fcntl.h>
#include <link.h>
#include <odbcinst.h>
#include <sys/stat.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <optional>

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

// What a key of the connection string holds, for messages.
std::string KeyMeaning(std::string_view AKey) {
  static constexpr std::pair<std::string_view, std::string_view> Meanings[] = {
      {"DRIVER", "the ODBC driver"}, {"SERVER", "the server"}, {"PORT", "the server's port"},
      {"DATABASE", "the database"},  {"UID", "the user name"}, {"PWD", "the password"},
      {"APP", "the program's name"},
  };
  for (const auto& [Key, Meaning] : Meanings)
    if (SameWord(Key, AKey)) return " (" + std::string(Meaning) + ")";
  return {};
}

// The message names the key only: the value may be a password.
[[noreturn]] void RefuseValue(std::string_view AKey, std::string_view AWhy) {
  throw EDatabaseError("The connection parameter " + std::string(AKey) + KeyMeaning(AKey) + " " +
                           std::string(AWhy) + "; the connection was not attempted",
                       0, "HY024", "ODBC");
}

// The room unixODBC's driver manager has for the driver's name and its library (INI_MAX_PROPERTY_VALUE + 1):
// it copies the name in unchecked.
constexpr std::size_t DriverManagerRoom = 1001;

// The regular file at APath with every link resolved, or empty.
std::string RegularFile(const std::filesystem::path& APath) {
  std::error_code Ec;
  if (!std::filesystem::is_regular_file(APath, Ec)) return {};
  const std::filesystem::path Real = std::filesystem::canonical(APath, Ec);
  return Ec ? std::string() : Real.string();
}

// The folder unixODBC's driver manager searches first for a bare library name: "odbc" beside its own
// library (its module folder).
std::filesystem::path DriverManagerModuleFolder() {
  Dl_info Info{};
  void* Symbol = dlsym(RTLD_DEFAULT, "SQLDriverConnectW");
  if (!Symbol || dladdr(Symbol, &Info) == 0 || !Info.dli_fname) return {};
  const std::string Self = RegularFile(Info.dli_fname);
  return Self.empty() ? std::filesystem::path() : std::filesystem::path(Self).parent_path() / "odbc";
}

// The system loader's own search (its cache and default folders): the library is loaded and asked where
// it came from. The driver manager would load it the same way a moment later.
std::string LoaderFinds(const std::string& AName) {
  void* Handle = dlopen(AName.c_str(), RTLD_LAZY | RTLD_LOCAL);
  if (!Handle) return {};
  link_map* Map = nullptr;
  std::string Found;
  if (dlinfo(Handle, RTLD_DI_LINKMAP, &Map) == 0 && Map && Map->l_name) Found = RegularFile(Map->l_name);
  dlclose(Handle);
  return Found;
}

// Reads a file through one descriptor, every read checked against the size it had when opened: a short or
// truncated file gives false, never a read past its end.
class BoundedFile {
public:
  explicit BoundedFile(const std::string& APath)
      : FFd(::open(APath.c_str(), O_RDONLY | O_CLOEXEC | O_NOCTTY | O_NONBLOCK)) {
    struct stat St {};
    if (FFd >= 0 && ::fstat(FFd, &St) == 0 && S_ISREG(St.st_mode))
      FSize = static_cast<std::uint64_t>(St.st_size);
  }
  ~BoundedFile() {
    if (FFd >= 0) ::close(FFd);
  }
  BoundedFile(const BoundedFile&) = delete;
  BoundedFile& operator=(const BoundedFile&) = delete;

  bool Read(std::uint64_t AAt, void* ABuf, std::uint64_t ALength) const {
    if (AAt > FSize || ALength > FSize - AAt) return false;
    auto* To = static_cast<char*>(ABuf);
    while (ALength > 0) {
      const ssize_t N = ::pread(FFd, To, ALength, static_cast<off_t>(AAt));
      if (N <= 0) return false;
      To += N, AAt += static_cast<std::uint64_t>(N), ALength -= static_cast<std::uint64_t>(N);
    }
    return true;
  }
  std::optional<std::string> Read(std::uint64_t AAt, std::uint64_t ALength, std::uint64_t AMost) const {
    if (ALength > AMost) return std::nullopt;
    std::string R(ALength, '\0');
    return Read(AAt, R.data(), ALength) ? std::optional(std::move(R)) : std::nullopt;
  }

private:
  int FFd;
  std::uint64_t FSize = 0;
};

// What a shared library says of itself: the name it was built as (DT_SONAME) and whether it defines the call
// that reads the connection string.
struct LibraryIdentity {
  std::string SoName;
  bool Connects = false;
};

// A library of this machine's word size and byte order, read from its section table; nullopt for anything
// else (no ELF, a truncated or inconsistent one, sizes beyond what a driver has).
std::optional<LibraryIdentity> ReadLibraryIdentity(const std::string& APath) {
  using Ehdr = ElfW(Ehdr);
  using Shdr = ElfW(Shdr);
  using Dyn = ElfW(Dyn);
  using Sym = ElfW(Sym);
  constexpr unsigned char Class = sizeof(void*) == 8 ? ELFCLASS64 : ELFCLASS32;
  constexpr unsigned char Order = __BYTE_ORDER__ == __ORDER_LITTLE_ENDIAN__ ? ELFDATA2LSB : ELFDATA2MSB;
  constexpr std::uint64_t TableMost = 64 << 20; // far beyond any driver's symbol or string table
  const BoundedFile File(APath);
  Ehdr H{};
  if (!File.Read(0, &H, sizeof H) || std::memcmp(H.e_ident, ELFMAG, SELFMAG) != 0 ||
      H.e_ident[EI_CLASS] != Class || H.e_ident[EI_DATA] != Order || H.e_type != ET_DYN ||
      H.e_shentsize != sizeof(Shdr) || H.e_shnum == 0)
    return std::nullopt;
  std::vector<Shdr> Sections(H.e_shnum);
  if (!File.Read(H.e_shoff, Sections.data(), Sections.size() * sizeof(Shdr))) return std::nullopt;
  // The string table a section links to, whole.
  const auto LinkedStrings = [&](const Shdr& A) -> std::optional<std::string> {
    if (A.sh_link >= Sections.size() || Sections[A.sh_link].sh_type != SHT_STRTAB) return std::nullopt;
    return File.Read(Sections[A.sh_link].sh_offset, Sections[A.sh_link].sh_size, TableMost);
  };
  // The NUL-ended name at AAt of the table, or empty.
  const auto Name = [](const std::string& ATable, std::uint64_t AAt) -> std::string_view {
    if (AAt >= ATable.size()) return {};
    const std::size_t End = ATable.find('\0', AAt);
    return End == std::string::npos ? std::string_view() : std::string_view(ATable).substr(AAt, End - AAt);
  };
  LibraryIdentity R;
  bool Dynamic = false;
  for (const Shdr& S : Sections) {
    if (S.sh_type == SHT_DYNAMIC) {
      const std::optional<std::string> Strings = LinkedStrings(S);
      const std::optional<std::string> Table = File.Read(S.sh_offset, S.sh_size, TableMost);
      if (Dynamic || !Strings || !Table || S.sh_size % sizeof(Dyn) != 0) return std::nullopt;
      Dynamic = true;
      for (std::size_t I = 0; I < Table->size(); I += sizeof(Dyn)) {
        Dyn D{};
        std::memcpy(&D, Table->data() + I, sizeof D);
        if (D.d_tag == DT_NULL) break;
        if (D.d_tag == DT_SONAME) R.SoName = Name(*Strings, D.d_un.d_val);
      }
    } else if (S.sh_type == SHT_DYNSYM) {
      const std::optional<std::string> Strings = LinkedStrings(S);
      const std::optional<std::string> Table = File.Read(S.sh_offset, S.sh_size, TableMost);
      if (!Strings || !Table || S.sh_entsize != sizeof(Sym) || S.sh_size % sizeof(Sym) != 0)
        return std::nullopt;
      for (std::size_t I = 0; I < Table->size(); I += sizeof(Sym)) {
        Sym Y{};
        std::memcpy(&Y, Table->data() + I, sizeof Y);
        const unsigned char Bind = ELF64_ST_BIND(Y.st_info);
        if (Y.st_shndx == SHN_UNDEF || ELF64_ST_TYPE(Y.st_info) != STT_FUNC ||
            (Bind != STB_GLOBAL && Bind != STB_WEAK))
          continue;
        const std::string_view Symbol = Name(*Strings, Y.st_name);
        if (Symbol == "SQLDriverConnect" || Symbol == "SQLDriverConnectW") R.Connects = true;
      }
    }
  }
  return R;
}

// The kind a library's own name says, where it is one of the known drivers'.
OdbcDriverKind KindOfSoName(std::string_view ASoName) {
  static constexpr std::pair<std::string_view, OdbcDriverKind> Known[] = {
      {"libtdsodbc.so", OdbcDriverKind::FreeTds},
      {"libmsodbcsql-", OdbcDriverKind::Microsoft},
      {"libsqlite3odbc", OdbcDriverKind::Sqlite},
  };
  for (const auto& [Prefix, Kind] : Known)
    if (ASoName.substr(0, Prefix.size()) == Prefix) return Kind;
  return OdbcDriverKind::Other;
}

// The port is a number, the host a name DNS can hold (253 characters) and the instance one SQL Server can
// (16).
void CheckServerName(const OdbcServer& AServer) {
  if (!AServer.Port.empty()) {
    int Port = 0;
    for (char C : AServer.Port) Port = C >= '0' && C <= '9' && Port <= 65535 ? Port * 10 + (C - '0') : 65536;
    if (Port < 1 || Port > 65535)
      throw EDatabaseError(
          "The connection parameter PORT (the server's port, after \",\" in the server name) "
          "is not a number from 1 to 65535; the connection was not attempted",
          0, "HY024", "ODBC");
  }
  const std::size_t Slash = AServer.Host.find('\\');
  const std::string_view Host = std::string_view(AServer.Host).substr(0, Slash);
  const std::string_view Instance =
      Slash == std::string::npos ? std::string_view() : std::string_view(AServer.Host).substr(Slash + 1);
  if (ToSqlWide(Host).size() - 1 > 253 || ToSqlWide(Instance).size() - 1 > 16)
    RefuseValue("SERVER", "names a host longer than 253 characters or an instance longer than 16");
}

} // namespace

std::string ResolveOdbcDriverLibrary(std::string_view ALibrary) {
  const std::string Name(ALibrary);
  if (Name.empty() || Name.find('\0') != std::string::npos) return {};
  if (Name.find('/') != std::string::npos) return RegularFile(Name);
  // libltdl's order for a bare name: the driver manager's search path, then its two variables, then the
  // system's folders.
  std::vector<std::filesystem::path> Folders = {DriverManagerModuleFolder()};
  for (const char* Variable : {"LTDL_LIBRARY_PATH", "LD_LIBRARY_PATH"}) {
    const char* List = std::getenv(Variable);
    for (std::string_view Rest = List ? List : ""; !Rest.empty();) {
      const std::size_t Colon = std::min(Rest.find(':'), Rest.size());
      if (Colon > 0) Folders.emplace_back(Rest.substr(0, Colon));
      Rest.remove_prefix(std::min(Colon + 1, Rest.size()));
    }
  }
  for (const std::filesystem::path& Folder : Folders)
    if (!Folder.empty())
      if (std::string Found = RegularFile(Folder / Name); !Found.empty()) return Found;
  return LoaderFinds(Name);
}

OdbcDriverKind OdbcDriverKindOf(std::string_view ALibrary) {
  // What is not found cannot be loaded by the driver manager either; it stays "Other", which fails closed.
  const std::string Resolved = ResolveOdbcDriverLibrary(ALibrary);
  if (Resolved.empty()) return OdbcDriverKind::Other;
  // A file's name can be anything, so the library's own: the name it was built as, in a library that
  // defines the connect call. Where either is missing, the kind is not certain.
  const std::optional<LibraryIdentity> Identity = ReadLibraryIdentity(Resolved);
  if (!Identity || !Identity->Connects) return OdbcDriverKind::Other;
  return KindOfSoName(Identity->SoName);
}

std::string OdbcBraced(std::string_view AValue) {
  std::string R = "{";
  for (char C : AValue) {
    if (C == '\0') throw EDatabaseError("A connection parameter holds a NUL character", 0, "HY024", "ODBC");
    R += C;
    if (C == '}') R += '}';
  }
  return R + "}";
}

std::string OdbcValue(std::string_view AKey, std::string_view AValue, OdbcDriverKind AKind, bool ABraced) {
  const auto Refuse = [&](std::string_view AWhy) -> std::string { RefuseValue(AKey, AWhy); };
  if (AValue.find('\0') != std::string_view::npos) Refuse("holds a NUL character");
  const bool Close = AValue.find('}') != std::string_view::npos;
  if (!ABraced || AKind == OdbcDriverKind::Sqlite) {
    const bool Blank = !AValue.empty() && (AValue.front() == ' ' || AValue.back() == ' ');
    if (Blank || Close || AValue.find_first_of(";{") != std::string_view::npos)
      Refuse("holds a character this ODBC driver cannot take (\";\", \"{\", \"}\" or a blank at either end)");
    return std::string(AValue);
  }
  if (!Close || AKind == OdbcDriverKind::Microsoft) return OdbcBraced(AValue);
  // FreeTDS keeps "}}" as two, so a "}" can only go in a bare value, which both readers end at ";".
  if (AKind == OdbcDriverKind::FreeTds && AValue.find(';') == std::string_view::npos && AValue.front() != '{')
    return std::string(AValue);
  return Refuse(
      AKind == OdbcDriverKind::FreeTds
          ? "holds \"}\" together with \";\" or after a leading \"{\", which the FreeTDS driver cannot "
            "read intact"
          : "holds \"}\", which this ODBC driver may not read intact");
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

void CheckOdbcDriverName(std::string_view ADriver) {
  // The driver manager converts the name to its code set, at most 4 bytes a character, and copies it into
  // DriverManagerRoom bytes.
  static_assert(OdbcDriverNameMost * 4 < DriverManagerRoom);
  if (ToSqlWide(ADriver).size() - 1 > OdbcDriverNameMost)
    RefuseValue("DRIVER", "is longer than the " + std::to_string(OdbcDriverNameMost) +
                              " characters the ODBC driver manager takes");
}

std::string BuildOdbcConnectString(const OdbcLogon& L) {
  CheckOdbcDriverName(L.Driver);
  const OdbcDriverKind Kind = L.Kind;
  std::string R;
  std::string_view LongestKey = "DRIVER";
  std::size_t Longest = 0;
  // AMost: the most UTF-16 units the server takes; a longer value would be cut by the driver without a word.
  const auto Add = [&](std::string_view AKey, std::string_view AValue, std::size_t AMost = 0) {
    const std::size_t Units = ToSqlWide(AValue).size() - 1;
    if (AMost > 0 && Units > AMost)
      RefuseValue(AKey, "is longer than the " + std::to_string(AMost) + " characters the server takes");
    if (Units > Longest) Longest = Units, LongestKey = AKey;
    R += std::string(R.empty() ? "" : ";") + std::string(AKey) + "=" +
         OdbcValue(AKey, AValue, Kind, L.BracedValues);
  };
  constexpr std::size_t NameMost = 128; // sysname
  Add("DRIVER", L.Driver);
  if (Kind == OdbcDriverKind::Sqlite) {
    // A local file: none of the server's keys apply. Without NoCreat the driver makes a new, empty
    // database where the file is missing. It goes before DATABASE so that no cut can drop it.
    Add("NoCreat", "1");
    Add("DATABASE", L.Database);
  } else {
    const OdbcServer Server = ParseOdbcServer(L.HostName);
    CheckServerName(Server);
    const bool FreeTds = Kind == OdbcDriverKind::FreeTds;
    if (FreeTds || Server.Port.empty()) {
      Add("SERVER", Server.Host);
      if (!Server.Port.empty()) Add("PORT", Server.Port);
    } else {
      Add("SERVER", Server.Host + "," + Server.Port);
    }
    Add("DATABASE", L.Database, NameMost);
    if (!L.UserName.empty()) {
      Add("UID", L.UserName, NameMost);
      Add("PWD", L.Password, NameMost);
    }
    if (!L.AppName.empty()) Add("APP", L.AppName, NameMost);
    if (FreeTds) Add("ClientCharset", "UTF-8");
    // A driver of another kind may read either set of keys (a FreeTDS library under another file name): it
    // is given both, so that whichever it reads requires encryption.
    if (Kind != OdbcDriverKind::Microsoft) {
      // FreeTDS checks the certificate only where freetds.conf names a "ca file", and has no
      // connection-string key to skip that check; a self-signed certificate is trusted by leaving "ca file"
      // unset.
      Add("Encryption", "require");
      // Pinned: on "auto" FreeTDS answers a failed login by trying the older protocols, which send the login
      // without TLS. SQL Server speaks 7.4 to every 7.x client.
      Add("TDS_Version", "7.4");
    }
    // The SQLite driver's key to fail closed (the file named must exist), bare as that driver reads it; "1"
    // reads the same to every reader.
    if (Kind == OdbcDriverKind::Other) R += ";NoCreat=1";
    if (!FreeTds) {
      Add("Encrypt", "yes");
      if (L.TrustServerCertificate) Add("TrustServerCertificate", "yes");
    }
  }
  // FreeTDS misreads a braced value that ends the string, and a bare value runs to the next ";": a closing
  // ";" is valid for every driver.
  R += ";";
  // SQLDriverConnectW takes the length as SQLSMALLINT: a longer string is refused or cut by the driver
  // manager. The SQLite driver copies the string into a buffer of 4096 bytes.
  if (ToSqlWide(R).size() - 1 > SHRT_MAX)
    RefuseValue(LongestKey,
                "makes the connection string longer than the 32767 characters an ODBC call takes");
  constexpr std::size_t SqliteMost = 4095;
  if (Kind == OdbcDriverKind::Sqlite && R.size() > SqliteMost)
    RefuseValue(LongestKey, "makes the connection string longer than the 4095 bytes the SQLite ODBC driver "
                            "reads");
  return R;
}

OdbcDiag OdbcConnectFailure(const std::vector<OdbcDiag>& ADiags, OdbcDriverKind AKind) {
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
  if (AKind == OdbcDriverKind::FreeTds)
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
  for (SQLUSMALLINT Direction = SQL_FETCH_FIRST;; Direction = SQL_FETCH_NEXT) {
    SQLCHAR Name[512] = {};
    SQLSMALLINT NameLen = 0;
    if (!OdbcOk(AApi.Drivers(Env.Get(), Direction, Name, sizeof Name, &NameLen, nullptr, 0, nullptr))) break;
    Out.emplace_back(reinterpret_cast<const char*>(Name));
  }
  return Out;
}

std::string OdbcDriverLibraryOf(std::string_view ADriver) {
  const std::string Driver(ADriver);
  // The driver manager's own lookup, with its buffer: it reads the first line of the key in the first
  // section of the name (the system's list, then the user's), and a 64-bit build takes "Driver64" where that
  // is set and not empty. Reading the entry otherwise could name another library than the one it loads.
  char Library[DriverManagerRoom] = {};
  if (sizeof(long) == 8)
    SQLGetPrivateProfileString(Driver.c_str(), "Driver64", "", Library, sizeof Library, "ODBCINST.INI");
  if (Library[0] == '\0')
    SQLGetPrivateProfileString(Driver.c_str(), "Driver", "", Library, sizeof Library, "ODBCINST.INI");
  return Library[0] != '\0' ? std::string(Library) : Driver;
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
