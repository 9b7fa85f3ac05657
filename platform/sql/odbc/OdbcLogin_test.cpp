// The login's safety against servers that misbehave: a server that accepts and never answers, and one that
// cannot encrypt. Both are local loopback listeners written here; FreeTDS's ODBC driver talks to them.
#include "platform/sql/DatabaseError.h"
#include "platform/sql/odbc/OdbcConnectString.h"
#include "platform/sql/odbc/OdbcConnection.h"
#include "platform/sql/odbc/OdbcTestSupport.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <mutex>
#include <thread>
#include <vector>

namespace kalvero::sql {
namespace {

using namespace kalvero::sql::testing;

// A TCP listener on 127.0.0.1 (a free port) that hands every accepted connection to AServe on its own
// thread. Connections stay open until the listener goes, so a silent server stays silent.
class LoopbackListener {
public:
  using Serve = std::function<void(int)>;

  explicit LoopbackListener(Serve AServe) : FServe(std::move(AServe)) {
    FSocket = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_in A{};
    A.sin_family = AF_INET;
    A.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t Len = sizeof A;
    if (FSocket < 0 || ::bind(FSocket, reinterpret_cast<sockaddr*>(&A), sizeof A) != 0 ||
        ::listen(FSocket, 8) != 0 || ::getsockname(FSocket, reinterpret_cast<sockaddr*>(&A), &Len) != 0)
      throw std::runtime_error("cannot listen on the loopback interface");
    FPort = ntohs(A.sin_port);
    FAcceptor = std::thread([this] { AcceptLoop(); });
  }
  ~LoopbackListener() {
    FStop = true;
    FAcceptor.join();
    {
      std::lock_guard Lock(FMutex);
      for (int Fd : FClients) ::shutdown(Fd, SHUT_RDWR); // wakes a server blocked in read
    }
    for (std::thread& T : FServers) T.join();
    for (int Fd : FClients) ::close(Fd);
    ::close(FSocket);
  }
  LoopbackListener(const LoopbackListener&) = delete;
  LoopbackListener& operator=(const LoopbackListener&) = delete;

  int Port() const { return FPort; }
  int Accepted() {
    std::lock_guard Lock(FMutex);
    return static_cast<int>(FClients.size());
  }

private:
  void AcceptLoop() {
    while (!FStop) {
      pollfd P{FSocket, POLLIN, 0};
      if (::poll(&P, 1, 20) <= 0) continue;
      const int Fd = ::accept4(FSocket, nullptr, nullptr, SOCK_CLOEXEC);
      if (Fd < 0) continue;
      std::lock_guard Lock(FMutex);
      FClients.push_back(Fd);
      FServers.emplace_back([this, Fd] { FServe(Fd); });
    }
  }

  Serve FServe;
  int FSocket = -1;
  int FPort = 0;
  std::atomic<bool> FStop{false};
  std::thread FAcceptor;
  std::mutex FMutex;
  std::vector<int> FClients;
  std::vector<std::thread> FServers;
};

bool ReadFully(int AFd, std::uint8_t* ABuf, std::size_t ASize) {
  while (ASize > 0) {
    const ssize_t N = ::read(AFd, ABuf, ASize);
    if (N <= 0) return false;
    ABuf += N;
    ASize -= static_cast<std::size_t>(N);
  }
  return true;
}

// TDS packet types.
constexpr std::uint8_t TdsPrelogin = 0x12;
constexpr std::uint8_t TdsReply = 0x04;
constexpr std::uint8_t TdsLogin7 = 0x10;
constexpr std::uint8_t TdsLogin5 = 0x02; // the older protocols' login

// The PRELOGIN answer of a server without encryption: VERSION, ENCRYPTION = ENCRYPT_NOT_SUP, INSTOPT,
// THREADID (empty) and MARS, each as (token, offset, length) with the offsets counted from the payload.
std::vector<std::uint8_t> PreloginWithoutEncryption() {
  constexpr std::uint8_t EncryptNotSup = 0x02;
  const std::vector<std::uint8_t> Payload = {
      0x00,          0x00, 0x1A, 0x00, 0x06,       // VERSION at 26, 6 bytes
      0x01,          0x00, 0x20, 0x00, 0x01,       // ENCRYPTION at 32, 1 byte
      0x02,          0x00, 0x21, 0x00, 0x01,       // INSTOPT at 33, 1 byte
      0x03,          0x00, 0x22, 0x00, 0x00,       // THREADID at 34, empty
      0x04,          0x00, 0x22, 0x00, 0x01,       // MARS at 34, 1 byte
      0xFF,                                        // end of the options
      0x10,          0x00, 0x07, 0xD0, 0x00, 0x00, // version 16.0.2000, sub-build 0
      EncryptNotSup,
      0x00, // INSTOPT: the default instance
      0x00, // MARS off
  };
  const std::size_t Size = 8 + Payload.size();
  std::vector<std::uint8_t> Packet = {TdsReply,
                                      0x01 /* end of message */,
                                      static_cast<std::uint8_t>(Size >> 8),
                                      static_cast<std::uint8_t>(Size & 0xFF),
                                      0x00,
                                      0x00,
                                      0x01,
                                      0x00};
  Packet.insert(Packet.end(), Payload.begin(), Payload.end());
  return Packet;
}

// A text of a LOGIN7 packet: its offset and length in characters at AAt of the body, UTF-16LE; a password's
// bytes are sent with their nibbles swapped and XOR 0xA5.
std::string Login7Text(const std::vector<std::uint8_t>& ABody, std::size_t AAt, bool APassword) {
  if (ABody.size() < AAt + 4) return "?";
  const std::size_t Offset = ABody[AAt] | (std::size_t{ABody[AAt + 1]} << 8);
  const std::size_t Chars = ABody[AAt + 2] | (std::size_t{ABody[AAt + 3]} << 8);
  if (ABody.size() < Offset + 2 * Chars) return "?";
  std::vector<SQLWCHAR> Wide;
  for (std::size_t I = 0; I < Chars; ++I) {
    std::uint8_t Lo = ABody[Offset + 2 * I], Hi = ABody[Offset + 2 * I + 1];
    if (APassword) {
      Lo ^= 0xA5, Hi ^= 0xA5;
      Lo = static_cast<std::uint8_t>((Lo << 4) | (Lo >> 4));
      Hi = static_cast<std::uint8_t>((Hi << 4) | (Hi >> 4));
    }
    Wide.push_back(static_cast<SQLWCHAR>(Lo | (Hi << 8)));
  }
  return FromSqlWide(Wide.data(), Wide.size());
}

// A server that answers every PRELOGIN with "encryption not supported", notes every packet type and byte it
// is sent, and reads the user, password and database of a login that reaches it.
struct PlainServer {
  std::mutex Mutex;
  std::vector<std::uint8_t> Types;
  std::vector<std::uint8_t> Bytes;
  std::vector<std::string> Logins; // "user|password|database"

  void Serve(int AFd) {
    for (;;) {
      std::uint8_t Header[8];
      if (!ReadFully(AFd, Header, sizeof Header)) return;
      const std::size_t Size = (std::size_t{Header[2]} << 8) | Header[3];
      std::vector<std::uint8_t> Body(Size > 8 ? Size - 8 : 0);
      if (!ReadFully(AFd, Body.data(), Body.size())) return;
      {
        std::lock_guard Lock(Mutex);
        Types.push_back(Header[0]);
        Bytes.insert(Bytes.end(), Body.begin(), Body.end());
        if (Header[0] == TdsLogin7)
          Logins.push_back(Login7Text(Body, 40, false) + "|" + Login7Text(Body, 44, true) + "|" +
                           Login7Text(Body, 68, false));
      }
      if (Header[0] == TdsLogin7) {
        ::shutdown(AFd, SHUT_RDWR); // no answer: the client gives up at once
        return;
      }
      if (Header[0] == TdsPrelogin) {
        const std::vector<std::uint8_t> Answer = PreloginWithoutEncryption();
        if (::write(AFd, Answer.data(), Answer.size()) != static_cast<ssize_t>(Answer.size())) return;
      }
    }
  }
};

class OdbcLogin : public ::testing::Test {
protected:
  TempDir Dir;
  std::optional<EnvVar> Driver;
  std::optional<EnvVar> Config;

  void SetUp() override {
    const std::string Lib = OdbcDriverLibrary("libtdsodbc.so");
    if (Lib.empty()) GTEST_SKIP() << "FreeTDS's ODBC driver is not installed";
    WriteDriverList(OdbcConfigDir(), {{"FreeTDS", Lib}});
    Driver.emplace("KALVERO_ODBC_DRIVER", std::nullopt);
    Config.emplace("KALVERO_CONFIG", (Dir.Path / "kalvero.conf").string());
  }

  // Opens a connection to the listener and returns the error it fails with.
  static EDatabaseError OpenFails(int APort, const std::string& APassword, const char* ADriver = "FreeTDS") {
    OdbcConnection C;
    C.SetLoginTimeout(1);
    C.SetParam("HostName", "127.0.0.1," + std::to_string(APort));
    C.SetParam("Database", "Hotel");
    C.SetParam("User_Name", "sa");
    C.SetParam("Password", APassword);
    try {
      C.Open();
    } catch (const EDatabaseError& E) {
      EXPECT_FALSE(C.Connected());
      EXPECT_EQ(C.OdbcDriver(), ADriver);
      return E;
    }
    ADD_FAILURE() << "the connection was opened";
    return EDatabaseError("opened", 0);
  }
};

TEST_F(OdbcLogin, AServerThatNeverAnswersFailsTheOpenAfterTheLoginTimeout) {
  LoopbackListener Silent([](int) {});
  const EDatabaseError E = OpenFails(Silent.Port(), "secret");
  EXPECT_GE(Silent.Accepted(), 1) << "the driver reached the listener";
  EXPECT_EQ(E.NativeCode(), NativeServerNotFound) << E.Message();
  EXPECT_EQ(E.Message().rfind("SQL Server does not exist or access denied. [", 0), 0u) << E.Message();
  EXPECT_NE(E.Message().find("imeout"), std::string::npos) << "the reason is given: " << E.Message();
  EXPECT_EQ(E.Statement().find("secret"), std::string::npos) << E.Statement();
}

// Also where the driver list names FreeTDS's library otherwise, through a link of another name, as a copy
// named like Microsoft's, as a copy that names no known driver, or beside a library that says it is
// Microsoft's: the library the driver manager loads (Driver64 before Driver, the first of two lines), and
// what it says of itself, decide which keys require encryption; a library of no known kind gets the keys of
// every kind.
TEST_F(OdbcLogin, AServerThatCannotEncryptIsRefusedBeforeTheLoginIsSent) {
  const std::string Lib = OdbcDriverLibrary("libtdsodbc.so");
  const std::string Linked = (Dir.Path / "libsqlserver.so").string();
  const std::string NamedMs = (Dir.Path / "libmsodbcsql-17.so").string();
  const std::string Copied = (Dir.Path / "libcopied.so").string();
  const std::string BuiltMs = (Dir.Path / "libmsodbcsql-18.so").string();
  std::filesystem::create_symlink(Lib, Linked);
  std::filesystem::copy_file(Lib, NamedMs);
  ASSERT_TRUE(CopyReplacing(Lib, Copied, {{"libtdsodbc", "libxyzodbc"}}));
  ASSERT_TRUE(CopyReplacing(Lib, BuiltMs, {{"libtdsodbc.so.0", "libmsodbcsql-18"}}));
  const std::pair<std::string, std::string> Drivers[] = {
      {"FreeTDS", "Driver=" + Lib},
      {"SQL Server", "Driver=" + Lib},
      {"Linked", "Driver=" + Linked},
      {"Named Microsoft", "Driver=" + NamedMs},
      {"Copied", "Driver=" + Copied},
      {"Driver64 FreeTDS", "Driver64=" + Lib + "\nDriver=" + BuiltMs},
      {"Two Driver Lines", "Driver=" + Lib + "\nDriver=" + BuiltMs},
  };
  for (const auto& [Name, Lines] : Drivers) {
    std::ofstream(OdbcConfigDir() / "odbcinst.ini") << "[" << Name << "]\n" << Lines << "\n";
    EnvVar Chosen("KALVERO_ODBC_DRIVER", Name);
    PlainServer Server;
    LoopbackListener Listener([&](int Fd) { Server.Serve(Fd); });
    const std::string Password = "Pa55-in-clear";
    const EDatabaseError E = OpenFails(Listener.Port(), Password, Name.c_str());
    EXPECT_EQ(E.NativeCode(), NativeServerNotFound) << E.Message();
    EXPECT_EQ(E.Message().rfind("SQL Server does not exist or access denied. [", 0), 0u) << E.Message();
    // A driver of no known kind gives the driver's own words only.
    if (Name != "Copied") {
      EXPECT_NE(E.Message().find("encrypt"), std::string::npos) << "the reason is given: " << E.Message();
    }

    std::lock_guard Lock(Server.Mutex);
    ASSERT_FALSE(Server.Types.empty()) << Name << ": the driver sent its pre-login " << E.Message();
    EXPECT_EQ(Server.Types.front(), TdsPrelogin);
    for (std::uint8_t T : Server.Types) {
      EXPECT_NE(T, TdsLogin7) << Name << ": a login went out without encryption";
      EXPECT_NE(T, TdsLogin5) << Name << ": a login went out without encryption";
    }
    const std::string Sent(Server.Bytes.begin(), Server.Bytes.end());
    EXPECT_EQ(Sent.find(Password), std::string::npos);
  }
}

// A password too long for the server, or for the ODBC call's 16-bit length (where the string was cut
// before "Encryption=require"), or a driver's name too long for the driver manager, is refused before the
// driver is called: nothing reaches the server.
TEST_F(OdbcLogin, AValueTooLongIsRefusedBeforeAnythingIsSent) {
  PlainServer Server;
  LoopbackListener Listener([&](int Fd) { Server.Serve(Fd); });
  for (const std::size_t Length : {129, 40000, 65498, 70000}) {
    const std::string Password(Length, 'd');
    const EDatabaseError E = OpenFails(Listener.Port(), Password);
    EXPECT_EQ(E.Message().rfind("The connection parameter PWD (the password) ", 0), 0u) << E.Message();
    EXPECT_EQ(E.Message().find("dddd"), std::string::npos);
  }
  // The driver's name from the environment: the driver manager copies it into 1,001 bytes unchecked.
  for (const std::size_t Length : {251, 1001, 32600}) {
    const std::string Name(Length, 'v');
    EnvVar Chosen("KALVERO_ODBC_DRIVER", Name);
    const EDatabaseError E = OpenFails(Listener.Port(), "pw", Name.c_str());
    EXPECT_EQ(E.Message().rfind("The connection parameter DRIVER (the ODBC driver) ", 0), 0u) << E.Message();
    EXPECT_EQ(E.Message().find("vvvv"), std::string::npos);
  }
  EXPECT_EQ(Listener.Accepted(), 0) << "something went out";
  std::lock_guard Lock(Server.Mutex);
  EXPECT_TRUE(Server.Types.empty());
}

std::string WithPorts(std::string AText, int AGood, int AHostile) {
  for (const auto& [Mark, Port] : {std::pair<std::string, int>{"<A>", AGood}, {"<B>", AHostile}})
    for (std::size_t At; (At = AText.find(Mark)) != std::string::npos;)
      AText.replace(At, Mark.size(), std::to_string(Port));
  return AText;
}

// Listener A is the server the logon names; B is named only inside a hostile value. Whatever key a value is
// given to, B hears nothing: the value either reaches the driver as one value (and the driver goes to A) or
// is refused before anything is sent, with a message that names the key and not the value.
TEST_F(OdbcLogin, NoValueCanSendTheLoginToAnotherServer) {
  PlainServer GoodServer, HostileServer;
  LoopbackListener A([&](int Fd) { GoodServer.Serve(Fd); });
  LoopbackListener B([&](int Fd) { HostileServer.Serve(Fd); });
  const std::vector<std::string> Shapes = {
      "};PORT=<B>;", "};SERVER=127.0.0.1;PORT=<B>;", "}};PORT=<B>;{", ";PORT=<B>", "}PORT=<B>",
      "};PORT=<B>",  "}DRIVER=/nowhere/evil.so"};
  struct Key {
    const char* Param;
    const char* OdbcKey;
    const char* Plain; // the value the hostile text is appended to
  } Keys[] = {{"Password", "PWD", "x"},
              {"User_Name", "UID", "u"},
              {"Database", "DATABASE", "Product"},
              {"HostName", "PORT", "127.0.0.1,<A>"},
              {"HostName", "SERVER", "127.0.0.1"}};
  for (const Key& K : Keys)
    for (const std::string& Shape : Shapes) {
      const std::string Value = WithPorts(K.Plain + Shape, A.Port(), B.Port());
      const int Before = A.Accepted();
      OdbcConnection C;
      C.SetLoginTimeout(1);
      C.SetParam("HostName", WithPorts("127.0.0.1,<A>", A.Port(), B.Port()));
      C.SetParam("Database", "Product");
      C.SetParam("User_Name", "u");
      C.SetParam("Password", "x");
      C.SetParam(K.Param, Value);
      try {
        C.Open();
        ADD_FAILURE() << "opened";
      } catch (const EDatabaseError& E) {
        EXPECT_EQ(B.Accepted(), 0) << K.Param << " = " << Value << ": " << E.Message();
        EXPECT_EQ(E.Message().find("evil"), std::string::npos) << "the driver manager loaded another driver";
        if (E.Message().rfind("The connection parameter ", 0) == 0) {
          EXPECT_EQ(A.Accepted(), Before) << "refused before the driver was called";
          EXPECT_NE(E.Message().find(K.OdbcKey), std::string::npos) << E.Message();
          EXPECT_EQ(E.Message().find(Value), std::string::npos) << E.Message();
          EXPECT_EQ(E.Message().find(std::to_string(B.Port())), std::string::npos) << E.Message();
        } else {
          EXPECT_EQ(E.Message().rfind("SQL Server does not exist or access denied. [", 0), 0u) << E.Message();
        }
      }
    }
  // The driver's name comes from the environment: it cannot add a key either.
  for (const std::string& Shape : Shapes) {
    EnvVar Named("KALVERO_ODBC_DRIVER", WithPorts("FreeTDS" + Shape, A.Port(), B.Port()));
    OdbcConnection C;
    C.SetLoginTimeout(1);
    C.SetParam("HostName", WithPorts("127.0.0.1,<A>", A.Port(), B.Port()));
    C.SetParam("Database", "Product");
    EXPECT_THROW(C.Open(), EDatabaseError);
  }
  EXPECT_EQ(B.Accepted(), 0);
  EXPECT_GT(A.Accepted(), 0) << "values the driver reads intact do reach the server";
}

// With encryption turned off in the string the driver gets (only here, so that the fake server can read the
// login), a password reaches the server exactly as written, or the connection is refused and nothing is
// sent.
TEST_F(OdbcLogin, APasswordArrivesAsWrittenOrIsRefused) {
  static const OdbcApi Plain = [] {
    OdbcApi Api = SystemOdbcApi();
    Api.DriverConnect = [](SQLHDBC H, SQLHWND W, SQLWCHAR* In, SQLSMALLINT Len, SQLWCHAR* Out,
                           SQLSMALLINT Room, SQLSMALLINT* OutLen, SQLUSMALLINT Prompt) -> SQLRETURN {
      std::string S = FromSqlWide(In, static_cast<std::size_t>(Len));
      const std::string Required = ";Encryption={require};";
      const std::size_t At = S.find(Required);
      if (At == std::string::npos) return SQL_ERROR;
      S.replace(At, Required.size(), ";Encryption={off};");
      std::vector<SQLWCHAR> Changed = ToSqlWide(S);
      return SystemOdbcApi().DriverConnect(H, W, Changed.data(), static_cast<SQLSMALLINT>(Changed.size() - 1),
                                           Out, Room, OutLen, Prompt);
    };
    return Api;
  }();
  PlainServer Server;
  LoopbackListener Listener([&](int Fd) { Server.Serve(Fd); });
  struct Case {
    std::string Password;
    bool Sent;
    const char* Param = "Password"; // the parameter given the value (else the password)
  } Cases[] = {
      {"plain", true},
      {"}{", true},
      {"ends}", true},
      {"a}b=c{d", true},
      {" lead} trail ", true},
      {"a;b=c", true},
      {"=;=", true},
      {"{x", true},
      {"æøå€", true},
      {"", true},
      {"Pw}x;y{z", false},
      {"x};PORT=1;", false},
      {"{x}", false},
      {"a}}b;", false},
      // The server takes 128 characters; FreeTDS would cut a longer value without a word.
      {std::string(128, 'p'), true},
      {std::string(129, 'p'), false},
      {std::string(128, 'u'), true, "User_Name"},
      {std::string(129, 'u'), false, "User_Name"},
      {std::string(128, 'd'), true, "Database"},
      {std::string(129, 'd'), false, "Database"},
  };
  const std::map<std::string, std::string> Keys = {
      {"Password", "PWD (the password)"}, {"User_Name", "UID (the user name)"}, {"Database", "DATABASE"}};
  for (const Case& K : Cases) {
    {
      std::lock_guard Lock(Server.Mutex);
      Server.Logins.clear();
    }
    const int Before = Listener.Accepted();
    std::map<std::string, std::string> Params = {
        {"User_Name", "sa"}, {"Password", "pw"}, {"Database", "Hotel"}};
    Params[K.Param] = K.Password;
    OdbcConnection C(Plain);
    C.SetLoginTimeout(1);
    C.SetParam("HostName", "127.0.0.1," + std::to_string(Listener.Port()));
    for (const auto& [Name, Value] : Params) C.SetParam(Name, Value);
    try {
      C.Open();
      ADD_FAILURE() << "opened";
    } catch (const EDatabaseError& E) {
      if (K.Sent) {
        EXPECT_NE(C.MaskedConnectionString().find(";PWD={***};"), std::string::npos)
            << "hidden however written";
      } else {
        EXPECT_NE(E.Message().find(Keys.at(K.Param)), std::string::npos) << E.Message();
        EXPECT_EQ(E.Message().find(K.Password), std::string::npos) << E.Message();
      }
    }
    // The server closes after the login; wait until its thread has noted it.
    for (int I = 0; I < 100 && K.Sent; ++I) {
      {
        std::lock_guard Lock(Server.Mutex);
        if (!Server.Logins.empty()) break;
      }
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    std::lock_guard Lock(Server.Mutex);
    if (K.Sent) {
      ASSERT_EQ(Server.Logins.size(), 1u) << "'" << K.Password << "'";
      EXPECT_EQ(Server.Logins[0], Params["User_Name"] + "|" + Params["Password"] + "|" + Params["Database"]);
    } else {
      EXPECT_EQ(Listener.Accepted(), Before) << "'" << K.Password << "' went out";
      EXPECT_TRUE(Server.Logins.empty());
    }
  }
}

// Microsoft's driver is not installed here, but unixODBC's driver manager reads its connection string first
// (as Microsoft documents it: "}}" is one "}"): whatever the values, it loads the library the driver list
// names, never one a value names.
TEST(OdbcOpen, TheDriverManagerLoadsTheListedDriverWhateverTheValues) {
  TempDir Dir;
  EnvVar Driver("KALVERO_ODBC_DRIVER", std::nullopt);
  EnvVar Config("KALVERO_CONFIG", (Dir.Path / "kalvero.conf").string());
  // A library that says it is Microsoft's and needs a library this machine lacks: the driver manager's
  // attempt to load it is what shows.
  const std::string Tds = OdbcDriverLibrary("libtdsodbc.so");
  if (Tds.empty()) GTEST_SKIP() << "FreeTDS's ODBC driver is not installed";
  const std::string Library = (Dir.Path / "libmsodbcsql-18.so").string();
  ASSERT_TRUE(
      CopyReplacing(Tds, Library, {{"libtdsodbc.so.0", "libmsodbcsql-18"}, {"libgmp.so", "libgmq.so"}}));
  ASSERT_EQ(OdbcDriverKindOf(Library), OdbcDriverKind::Microsoft);
  // A name no other test lists: the driver manager keeps what it read of an entry for some seconds.
  WriteDriverList(OdbcConfigDir(), {{"ODBC Driver 99 for SQL Server", Library}});
  for (const char* Param : {"Password", "User_Name", "Database", "HostName"})
    for (const std::string Hostile :
         {"x}DRIVER=/nowhere/evil.so;", "x};DRIVER={/nowhere/evil.so};", "x}};DRIVER=/nowhere/evil.so;{"}) {
      OdbcConnection C;
      C.SetParam("HostName", "dbhost");
      C.SetParam("Database", "Hotel");
      C.SetParam("User_Name", "sa");
      C.SetParam(Param, Hostile);
      try {
        C.Open();
        ADD_FAILURE() << "opened";
      } catch (const EDatabaseError& E) {
        EXPECT_NE(E.Message().find("libmsodbcsql-18.so"), std::string::npos) << Param << ": " << E.Message();
        EXPECT_EQ(E.Message().find("evil"), std::string::npos) << Param << ": " << E.Message();
      }
    }
}

// What Open hands the driver, seen through an API table whose connect always fails.
struct Handed {
  std::map<SQLINTEGER, SQLULEN> Attrs;
  std::string ConnectString;
};
Handed* Seen = nullptr;

const OdbcApi& RecordingApi() {
  static const OdbcApi Api = [] {
    OdbcApi A = SystemOdbcApi();
    A.SetConnectAttr = [](SQLHDBC, SQLINTEGER Attr, SQLPOINTER Value, SQLINTEGER) -> SQLRETURN {
      Seen->Attrs[Attr] = reinterpret_cast<SQLULEN>(Value);
      return SQL_SUCCESS;
    };
    A.DriverConnect = [](SQLHDBC, SQLHWND, SQLWCHAR* In, SQLSMALLINT Len, SQLWCHAR*, SQLSMALLINT,
                         SQLSMALLINT*, SQLUSMALLINT) -> SQLRETURN {
      Seen->ConnectString = FromSqlWide(In, static_cast<std::size_t>(Len));
      return SQL_ERROR;
    };
    return A;
  }();
  return Api;
}

TEST(OdbcOpen, SetsTheTimeOutsAndTheCertificateTrustBeforeConnecting) {
  TempDir Dir;
  EnvVar Driver("KALVERO_ODBC_DRIVER", "ODBC Driver 18 for SQL Server");
  EnvVar Config("KALVERO_CONFIG", (Dir.Path / "kalvero.conf").string());
  struct Case {
    std::optional<int> Timeout; // SetLoginTimeout, if called
    const char* Setting;        // the file's [Installation] lines
    SQLULEN WantSeconds;
    bool WantTrust;
  } Cases[] = {
      {std::nullopt, "", 15, false},
      {3, "TrustServerCertificate=yes\n", 3, true},
      {0, "TrustServerCertificate=no\n", 15, false}, // 0 would mean "wait for ever"
  };
  for (const Case& K : Cases) {
    std::ofstream(Dir.Path / "kalvero.conf") << "[Installation]\n" << K.Setting;
    Handed H;
    Seen = &H;
    OdbcConnection C(RecordingApi());
    if (K.Timeout) C.SetLoginTimeout(*K.Timeout);
    C.SetParam("HostName", "dbhost");
    C.SetParam("Password", "pw");
    EXPECT_THROW(C.Open(), EDatabaseError);
    Seen = nullptr;
    EXPECT_EQ(H.Attrs[SQL_ATTR_LOGIN_TIMEOUT], K.WantSeconds) << K.Setting;
    EXPECT_EQ(H.Attrs[SQL_ATTR_CONNECTION_TIMEOUT], K.WantSeconds) << K.Setting;
    EXPECT_NE(H.ConnectString.find(";Encrypt={yes};"), std::string::npos) << H.ConnectString;
    EXPECT_EQ(H.ConnectString.find("TrustServerCertificate={yes}") != std::string::npos, K.WantTrust)
        << H.ConnectString;
  }
}

} // namespace
} // namespace kalvero::sql
