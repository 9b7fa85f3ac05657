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
#include <cstdint>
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

// A server that answers every PRELOGIN with "encryption not supported" and notes every packet type and
// byte it is sent.
struct PlainServer {
  std::mutex Mutex;
  std::vector<std::uint8_t> Types;
  std::vector<std::uint8_t> Bytes;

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
  static EDatabaseError OpenFails(int APort, const std::string& APassword) {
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
      EXPECT_EQ(C.OdbcDriver(), "FreeTDS");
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

TEST_F(OdbcLogin, AServerThatCannotEncryptIsRefusedBeforeTheLoginIsSent) {
  PlainServer Server;
  LoopbackListener Listener([&](int Fd) { Server.Serve(Fd); });
  const std::string Password = "Pa55-in-clear";
  const EDatabaseError E = OpenFails(Listener.Port(), Password);
  EXPECT_EQ(E.NativeCode(), NativeServerNotFound) << E.Message();
  EXPECT_EQ(E.Message().rfind("SQL Server does not exist or access denied. [", 0), 0u) << E.Message();
  EXPECT_NE(E.Message().find("encrypt"), std::string::npos) << "the reason is given: " << E.Message();

  std::lock_guard Lock(Server.Mutex);
  ASSERT_FALSE(Server.Types.empty()) << "the driver sent its pre-login";
  EXPECT_EQ(Server.Types.front(), TdsPrelogin);
  for (std::uint8_t T : Server.Types) {
    EXPECT_NE(T, TdsLogin7) << "a login went out without encryption";
    EXPECT_NE(T, TdsLogin5) << "a login went out without encryption";
  }
  const std::string Sent(Server.Bytes.begin(), Server.Bytes.end());
  EXPECT_EQ(Sent.find(Password), std::string::npos);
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
