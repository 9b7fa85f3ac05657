#include "core/ModuleLauncher.h"

#include "core/SystemCL.h"
#include "core/UiHooks.h"
#include "platform/os/Files.h"
#include "platform/os/Registry.h"
#include "tests/support/EnvVar.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <grp.h>
#include <poll.h>
#include <signal.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

namespace kalvero {
namespace {

TEST(ModuleMessage, ByteLayout) {
  TModuleMessage m;
  m.Action = TCommunicationAction::caOpenFolio;
  m.ReferenceNumber = 0x01020304;
  m.GuestNumber = -2;
  m.CustomerNumber = 7;
  m.StartDate = 46063.5;
  m.EndDate = -1.25;
  m.ReferenceNumberStr = std::string(300, 'R');
  m.GuestNumberCSV = "Kåre,1";
  const auto r = PackModuleMessage(m);
  ASSERT_EQ(r.size(), 541u);
  EXPECT_EQ(r[0], 5);
  EXPECT_EQ((std::vector<int>{r[1], r[2], r[3], r[4]}), (std::vector<int>{4, 3, 2, 1}));
  EXPECT_EQ((std::vector<int>{r[5], r[6], r[7], r[8]}), (std::vector<int>{0xFE, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(r[9], 7);
  double d = 0;
  std::memcpy(&d, &r[13], 8);
  EXPECT_EQ(d, 46063.5);
  std::memcpy(&d, &r[21], 8);
  EXPECT_EQ(d, -1.25);
  EXPECT_EQ(r[29], 255); // a 300-character reference arrives cut to 255
  EXPECT_EQ(r[29 + 255], 'R');
  EXPECT_EQ(r[285], 6); // "Kåre,1" is six bytes in the 8-bit code page
  EXPECT_EQ(r[287], 0xE5);
  EXPECT_EQ(r[291], '1');
  EXPECT_EQ(r[292], 0); // unused bytes are zero

  const TModuleMessage back = UnpackModuleMessage(r);
  EXPECT_EQ(back.Action, m.Action);
  EXPECT_EQ(back.GuestNumber, -2);
  EXPECT_EQ(back.ReferenceNumberStr, std::string(255, 'R'));
  EXPECT_EQ(back.GuestNumberCSV, "Kåre,1");
}

TEST(ModuleMessage, FrameCarriesTheSendersWindowAndOnlyAWholeFrameIsRead) {
  TModuleFrame sent;
  sent.Message.Action = TCommunicationAction::caOpenFolio;
  sent.Message.ReferenceNumber = 1001;
  sent.SenderWindow = 0x0000000104A00007;
  const auto bytes = PackModuleFrame(sent);
  ASSERT_EQ(bytes.size(), 16u + 541u);
  EXPECT_EQ((std::vector<int>(bytes.begin(), bytes.begin() + 16)),
            (std::vector<int>{2, 0, 0, 0, 0x1D, 2, 0, 0, 7, 0, 0xA0, 4, 1, 0, 0, 0}));
  EXPECT_EQ(bytes[16], 5);
  TModuleFrame got;
  ASSERT_TRUE(UnpackModuleFrame(bytes, got));
  EXPECT_EQ(got.SenderWindow, sent.SenderWindow);
  EXPECT_EQ(got.Message.ReferenceNumber, 1001);
  EXPECT_EQ(got.Message.Action, TCommunicationAction::caOpenFolio);

  std::vector<std::uint8_t> otherId(bytes.begin(), bytes.end()), otherSize = otherId, longer = otherId;
  otherId[0] = 3;
  otherSize[4] = 0x1E;
  longer.push_back(0);
  std::vector<std::uint8_t> shorter(bytes.begin(), bytes.end() - 1);
  for (const auto* refused : {&otherId, &otherSize, &longer, &shorter}) {
    TModuleFrame untouched;
    untouched.SenderWindow = 9;
    EXPECT_FALSE(UnpackModuleFrame(*refused, untouched)) << refused->size();
    EXPECT_EQ(untouched.SenderWindow, 9u);
  }
}

TEST(ModuleMessage, ParamLinesKeepValuesWhole) {
  EXPECT_EQ(ModuleLauncher::BuildParamLines("anna", "p w /Hotel:9", 3, 12, "TERM 1", 0),
            "/User:anna\n/Password:p w /Hotel:9\n/Department:3\n/Hotel:12\n/Project:0\n/Terminal:TERM 1\n");
  EXPECT_EQ(ModuleLauncher::BuildParamLines("a", "b", 1, 2, "", 0),
            "/User:a\n/Password:b\n/Department:1\n/Hotel:2\n/Project:0\n");
}

TEST(ModuleMessage, ParamLinesRefuseAValueThatWouldStartALine) {
  const struct {
    std::string_view User, Password, Terminal, Named;
  } table[] = {
      {"x\n/User:admin", "pw", "T", "User"},
      {"anna", "pw\r/Hotel:1", "T", "Password"},
      {"anna", "secret\n", "T", "Password"},
      {"anna", "pw", "T1\r\n/Project:7", "Terminal"},
  };
  for (const auto& c : table) {
    try {
      ModuleLauncher::BuildParamLines(c.User, c.Password, 1, 2, c.Terminal, 0);
      ADD_FAILURE() << "accepted " << c.Named;
    } catch (const Exception& e) {
      const std::string text = e.Message();
      EXPECT_NE(text.find(" " + std::string(c.Named) + " "), std::string::npos) << text;
      EXPECT_EQ(text.find("pw"), std::string::npos) << "the value is not shown: " << text;
      EXPECT_EQ(text.find("secret"), std::string::npos) << "the value is not shown: " << text;
    }
  }
}

class TRecordingHooks : public IUiHooks {
public:
  void MessageBox(std::string_view AText, TMsgDlgType) override { Texts.emplace_back(AText); }
  // A display that shows Windows, plus a window of the process named in ShownBy once that file exists. Each
  // call is a look of the launcher: counted in Looks and told to OnLook.
  bool TopLevelWindows(std::vector<TTopLevelWindow>& AWindows) override {
    if (OnLook) OnLook(++Looks);
    if (!Display) return false;
    AWindows = Windows;
    std::string pid;
    if (!ShownBy.empty() && os::FileExists(ShownBy) && TryReadFileBytes(ShownBy, pid) &&
        std::atoi(pid.c_str()) > 0) {
      AWindows.push_back({44, std::atoi(pid.c_str())});
      ListedShownBy = true;
    }
    return true;
  }
  bool RestoreAndRaiseWindow(std::uintptr_t AHandle) override {
    Raised.push_back(AHandle);
    return true;
  }
  void* MainForm() override { return Main; }
  std::uintptr_t FormHandle(void* AForm) override {
    return AForm != nullptr && AForm == Main ? MainHandle : 0;
  }
  void* Main = nullptr;
  std::uintptr_t MainHandle = 0;
  std::vector<std::string> Texts;
  bool Display = false;
  std::vector<TTopLevelWindow> Windows;
  std::string ShownBy;
  bool ListedShownBy = false;
  std::vector<std::uintptr_t> Raised;
  std::function<void(int ALook)> OnLook;
  int Looks = 0;
};

class TLoginStub : public IModuleLogin {
public:
  bool SignedIn() override { return Signed; }
  std::string GetUserName() override { return UserName; }
  std::string GetPassword() override { return "s3cret word"; }
  int GetPK_Department() override { return 3; }
  int GetHotelNumber() override { return 12; }
  std::string GetTerminal() override { return "TERM1"; }
  bool Signed = false;
  std::string UserName = "anna";
};

// A module's endpoint: accepts connections until one brings a whole frame.
class TModuleEndpoint {
public:
  explicit TModuleEndpoint(const std::string& APath) : Path(APath) {
    FFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, APath.c_str(), sizeof addr.sun_path - 1);
    Bound = ::bind(FFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(FFd, 8) == 0;
    FThread = std::thread([this] { Serve(); });
  }
  ~TModuleEndpoint() {
    FStop = true;
    FThread.join();
    ::close(FFd);
  }
  // The frame received, waiting up to five seconds for it (empty when none came).
  std::vector<std::uint8_t> Frame() {
    std::unique_lock lock(FLock);
    FArrived.wait_for(lock, std::chrono::seconds(5), [this] { return !FFrame.empty(); });
    return FFrame;
  }
  std::string Path;
  bool Bound = false;

private:
  void Serve() {
    while (!FStop) {
      pollfd p{FFd, POLLIN, 0};
      if (::poll(&p, 1, 50) <= 0) continue;
      const int c = ::accept4(FFd, nullptr, nullptr, SOCK_CLOEXEC);
      if (c < 0) continue;
      std::vector<std::uint8_t> got;
      std::uint8_t buf[1024];
      ssize_t n;
      while ((n = ::recv(c, buf, sizeof buf, 0)) > 0) got.insert(got.end(), buf, buf + n);
      ::close(c);
      if (got.empty()) continue; // a bare connection is a check that the module runs
      std::lock_guard lock(FLock);
      FFrame = got;
      FArrived.notify_all();
      return;
    }
  }
  int FFd = -1;
  std::mutex FLock;
  std::condition_variable FArrived;
  std::vector<std::uint8_t> FFrame;
  std::atomic<bool> FStop{false};
  std::thread FThread;
};

std::vector<int> GPauses;
std::string GDir;
std::unique_ptr<TModuleEndpoint> GStarted;

void RecordPause(int AMilliSeconds) {
  GPauses.push_back(AMilliSeconds);
}

// Plays the started module coming up: once it has read its parameters, it publishes its endpoint.
void PauseUntilModuleUp(int AMilliSeconds) {
  GPauses.push_back(AMilliSeconds);
  for (int i = 0; i < 500 && !os::FileExists(GDir + "/bin/params.txt"); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  if (GStarted || !os::FileExists(GDir + "/bin/params.txt")) return;
  GStarted = std::make_unique<TModuleEndpoint>(GDir + "/started.sock");
  os::TRegistry reg;
  if (reg.OpenKey("Kalvero\\TERM1\\Cashier", true)) reg.WriteString("", GStarted->Path);
}

class LauncherTest : public kalvero::testing::TTempDirTest {
protected:
  void SetUp() override {
    GDir = Dir;
    SetUiHooks(&Hooks);
    GPauses.clear();
    ModuleLauncher::SetPauseFunction(&RecordPause);
    ModuleLauncher::SetLogin(&Login);
  }
  void TearDown() override {
    GStarted.reset();
    ModuleLauncher::SetLogin(nullptr);
    ModuleLauncher::SetPauseFunction(nullptr);
    SetUiHooks(nullptr);
  }
  // A module beside the program "x" in bin/ that leaves the file bin/started when it runs.
  void WriteModuleThatLeavesAMark() {
    os::ForceDirectories(Dir + "/bin");
    WriteFileAtomic(Dir + "/bin/Cashier", "#!/bin/sh\ntouch started\n");
    chmod((Dir + "/bin/Cashier").c_str(), 0755);
  }
  void Publish(const std::string& AModuleKey, const std::string& AValue) {
    os::TRegistry reg;
    ASSERT_TRUE(reg.OpenKey(AModuleKey, true));
    reg.WriteString("", AValue);
  }
  kalvero::testing::TEnvVar Registry{"KALVERO_REGISTRY", Dir + "/registry"};
  TRecordingHooks Hooks;
  TLoginStub Login;
};

TEST_F(LauncherTest, DeliversToARunningModule) {
  TModuleEndpoint cashier(Dir + "/cashier.sock");
  ASSERT_TRUE(cashier.Bound);
  Publish("Kalvero\\TERM1\\Cashier", cashier.Path);
  Publish("Kalvero\\TERM1\\Cashier\\Application", Dir + "/app.sock");
  EXPECT_TRUE(TSystemCL::Talk2Cashier(nullptr, TCommunicationAction::caPostStay, 1001, 77, 5));
  const std::vector<std::uint8_t> frame = cashier.Frame();
  ASSERT_EQ(frame.size(), 16u + 541u);
  EXPECT_EQ(frame[0], 2); // the identifier
  EXPECT_EQ(frame[4] | frame[5] << 8, 541);
  TModuleFrame f;
  ASSERT_TRUE(UnpackModuleFrame(frame, f));
  EXPECT_EQ(f.SenderWindow, 0u) << "the program has no main form";
  const TModuleMessage& m = f.Message;
  EXPECT_EQ(m.ReferenceNumber, 1001);
  EXPECT_EQ(m.GuestNumber, 77);
  EXPECT_EQ(m.CustomerNumber, 5);
  EXPECT_TRUE(Hooks.Texts.empty());
  EXPECT_TRUE(GPauses.empty());
}

TEST_F(LauncherTest, ARunningModulesFrontWindowIsRestoredAndRaised) {
  // The endpoint listens in this process: the module's windows are this process's.
  TModuleEndpoint cashier(Dir + "/cashier.sock");
  ASSERT_TRUE(cashier.Bound);
  Publish("Kalvero\\TERM1\\Cashier", cashier.Path);
  Hooks.Display = true;
  Hooks.Windows = {{11, getpid() + 1}, {22, getpid()}, {33, getpid()}};
  EXPECT_TRUE(TSystemCL::Talk2Cashier(nullptr, TCommunicationAction::caPostStay, 1, 2, 3));
  ASSERT_FALSE(Hooks.Raised.empty());
  for (const std::uintptr_t raised : Hooks.Raised) EXPECT_EQ(raised, 22u) << "the module's frontmost window";
  EXPECT_EQ(cashier.Frame().size(), ModuleFrameSize);
}

// The module is a process of its own that reads the frame as a module does and writes down what it read.
TEST_F(LauncherTest, TheModuleLearnsWhichWindowSentTheRequest) {
  const std::string path = Dir + "/cashier.sock";
  const std::string received = Dir + "/received.txt";
  const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
  sockaddr_un addr{};
  addr.sun_family = AF_UNIX;
  std::strncpy(addr.sun_path, path.c_str(), sizeof addr.sun_path - 1);
  ASSERT_EQ(::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr), 0);
  ASSERT_EQ(::listen(listener, 8), 0);
  const pid_t module = ::fork();
  ASSERT_GE(module, 0);
  if (module == 0) {
    ::alarm(60); // never outlives a test that went wrong
    while (true) {
      const int c = ::accept(listener, nullptr, nullptr);
      if (c < 0) continue;
      std::vector<std::uint8_t> got;
      std::uint8_t buf[1024];
      ssize_t n;
      while ((n = ::recv(c, buf, sizeof buf, 0)) > 0) got.insert(got.end(), buf, buf + n);
      if (got.empty()) { // a bare connection is a check that the module runs
        ::close(c);
        continue;
      }
      TModuleFrame f;
      const std::string text = UnpackModuleFrame(got, f) ? std::to_string(f.SenderWindow) + " " +
                                                               std::to_string(f.Message.ReferenceNumber)
                                                         : "no frame";
      const int out = ::open(received.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      const bool written =
          out >= 0 && ::write(out, text.data(), text.size()) == static_cast<ssize_t>(text.size());
      ::close(out);
      ::close(c);
      ::_exit(written ? 0 : 1);
    }
  }
  ::close(listener);
  Publish("Kalvero\\TERM1\\Cashier", path);
  int mainForm = 0; // stands in for the application's main form
  Hooks.Main = &mainForm;
  Hooks.MainHandle = 0x3A00007;
  EXPECT_TRUE(TSystemCL::Talk2Cashier(nullptr, TCommunicationAction::caOpenFolio, 1001, 77, 5));
  int status = 0;
  ASSERT_EQ(::waitpid(module, &status, 0), module);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_EQ(ReadFileBytes(received), std::to_string(0x3A00007) + " 1001");
}

TEST_F(LauncherTest, ModuleThatDoesNotRunGivesTheFailurePath) {
  // A published endpoint that nobody listens on any more counts as a module that is not running.
  Publish("Kalvero\\TERM1\\Cashier", Dir + "/stale.sock");
  EXPECT_FALSE(TSystemCL::Talk2Cashier(nullptr, TCommunicationAction::caPostStay, 1, 2, 3));
  ASSERT_EQ(Hooks.Texts.size(), 1u);
  EXPECT_EQ(Hooks.Texts[0], "Communication with Cashier failed.");
  // Twelve more looks, with pauses of 200 ms growing to 2200 ms after the first eleven.
  std::vector<int> expected;
  for (int i = 1; i <= 11; ++i) expected.push_back(i * 200);
  EXPECT_EQ(GPauses, expected);
  // The terminal's key exists afterwards.
  os::TRegistry reg;
  EXPECT_TRUE(reg.KeyExists("Kalvero\\TERM1"));
}

TEST_F(LauncherTest, StartsTheModuleWithParametersOffTheCommandLine) {
  Login.Signed = true;
  os::ForceDirectories(Dir + "/bin");
  const std::string module = Dir + "/bin/Cashier";
  // The arguments are written first: the test waits for params.txt alone.
  WriteFileAtomic(module,
                  "#!/bin/sh\necho \"$@\" > args.txt\ncat <&3 > params.tmp && mv params.tmp params.txt\n");
  chmod(module.c_str(), 0755);
  ModuleLauncher::SetPauseFunction(&PauseUntilModuleUp);
  TModuleMessage message;
  message.Action = TCommunicationAction::caOpenReservation;
  message.ReferenceNumber = 42;
  EXPECT_TRUE(ModuleLauncher::OpenOtherModule(message, TProgramPart::ppCashier, Dir + "/bin/Reception",
                                              nullptr, nullptr));
  ASSERT_TRUE(GStarted);
  const std::vector<std::uint8_t> frame = GStarted->Frame();
  ASSERT_EQ(frame.size(), ModuleFrameSize);
  EXPECT_EQ(frame[16], static_cast<std::uint8_t>(TCommunicationAction::caOpenReservation));
  EXPECT_EQ(ReadFileBytes(Dir + "/bin/params.txt"),
            "/User:anna\n/Password:s3cret word\n/Department:3\n/Hotel:12\n/Project:0\n/Terminal:TERM1\n");
  EXPECT_EQ(ReadFileBytes(Dir + "/bin/args.txt"), "/ParamsFd:3\n");
}

bool GWindowBeforeFirstLook = false;

void PauseAfterTheWindow(int AMilliSeconds) {
  if (GPauses.empty()) GWindowBeforeFirstLook = static_cast<TRecordingHooks&>(UiHooks()).ListedShownBy;
  PauseUntilModuleUp(AMilliSeconds);
}

TEST_F(LauncherTest, AStartedModuleIsWaitedForUntilItShowsAWindow) {
  Login.Signed = true;
  os::ForceDirectories(Dir + "/bin");
  const std::string module = Dir + "/bin/Cashier";
  // It "shows its window" (pid.txt, which the hooks read) and lives on for a while.
  WriteFileAtomic(module, "#!/bin/sh\necho $$ > pid.tmp && mv pid.tmp pid.txt\n"
                          "cat <&3 > params.tmp && mv params.tmp params.txt\nexec sleep 5\n");
  chmod(module.c_str(), 0755);
  Hooks.Display = true;
  Hooks.ShownBy = Dir + "/bin/pid.txt";
  GWindowBeforeFirstLook = false;
  ModuleLauncher::SetPauseFunction(&PauseAfterTheWindow);
  EXPECT_TRUE(
      ModuleLauncher::OpenOtherModule({}, TProgramPart::ppCashier, Dir + "/bin/Reception", nullptr, nullptr));
  EXPECT_TRUE(GWindowBeforeFirstLook) << "the launcher looked for the module before its window was shown";
  std::string pid;
  if (TryReadFileBytes(Dir + "/bin/pid.txt", pid)) kill(std::atoi(pid.c_str()), SIGTERM);
}

TEST_F(LauncherTest, AUserNameWithALineBreakStartsNoModule) {
  WriteModuleThatLeavesAMark();
  Login.Signed = true;
  Login.UserName = "x\n/User:admin";
  EXPECT_FALSE(
      ModuleLauncher::OpenOtherModule({}, TProgramPart::ppCashier, Dir + "/bin/x", nullptr, nullptr));
  EXPECT_FALSE(os::FileExists(Dir + "/bin/started"));
  EXPECT_TRUE(GPauses.empty()) << "no module was started, so none is waited for";
  EXPECT_EQ(Hooks.Texts, std::vector<std::string>{"Communication with Cashier failed."});
}

// A listener of another local user ("nobody"), as one can bind in a shared folder such as /tmp where a
// module's socket once was. It tells the test how many bytes each connection brought (0 for a bare look).
class TOtherUsersListener {
public:
  explicit TOtherUsersListener(const std::string& APath) {
    int ready[2];
    if (::pipe2(ready, O_CLOEXEC) != 0 || ::pipe2(FHeard, O_CLOEXEC) != 0) return;
    FPid = ::fork();
    if (FPid == 0) Serve(APath, ready[1]);
    ::close(ready[1]);
    ::close(FHeard[1]);
    char r = 0;
    Started = FPid > 0 && ::read(ready[0], &r, 1) == 1;
    ::close(ready[0]);
  }
  ~TOtherUsersListener() { Heard(); }
  // Ends the listener; the sizes of what each connection brought.
  std::vector<std::uint32_t> Heard() {
    if (FPid > 0) {
      ::kill(FPid, SIGKILL);
      ::waitpid(FPid, nullptr, 0);
      FPid = -1;
      std::uint32_t total = 0;
      while (::read(FHeard[0], &total, sizeof total) == sizeof total) FSizes.push_back(total);
      ::close(FHeard[0]);
    }
    return FSizes;
  }
  bool Started = false;

private:
  [[noreturn]] void Serve(const std::string& APath, int AReady) {
    ::alarm(60); // never outlives a test that went wrong
    if (::setgroups(0, nullptr) != 0 || ::setgid(65534) != 0 || ::setuid(65534) != 0) ::_exit(2);
    const int listener = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, APath.c_str(), sizeof addr.sun_path - 1);
    if (::bind(listener, reinterpret_cast<sockaddr*>(&addr), sizeof addr) != 0 || ::listen(listener, 8) != 0)
      ::_exit(3);
    if (::write(AReady, "r", 1) != 1) ::_exit(4);
    while (true) {
      const int c = ::accept(listener, nullptr, nullptr);
      if (c < 0) continue;
      std::uint8_t buf[1024];
      std::uint32_t total = 0;
      ssize_t n;
      while ((n = ::recv(c, buf, sizeof buf, 0)) > 0) total += static_cast<std::uint32_t>(n);
      // Told before the sender sees the connection closed.
      if (::write(FHeard[1], &total, sizeof total) != sizeof total) ::_exit(5);
      ::close(c);
    }
  }
  pid_t FPid = -1;
  int FHeard[2] = {-1, -1};
  std::vector<std::uint32_t> FSizes;
};

class OtherUserTest : public LauncherTest {
protected:
  void SetUp() override {
    if (::geteuid() != 0) GTEST_SKIP() << "only root can play another user";
    LauncherTest::SetUp();
    ASSERT_EQ(::chmod(Dir.c_str(), 0711), 0);
    ASSERT_EQ(::mkdir(Shared.c_str(), 01777), 0);
    ASSERT_EQ(::chmod(Shared.c_str(), 01777), 0);
  }
  const std::string Shared = Dir + "/shared";
  const std::string Path = Shared + "/cashier.sock";
};

// Another user listens on the published name: it gets neither the message nor counts as the module running.
TEST_F(OtherUserTest, AListenerOfAnotherUserGetsNothing) {
  TOtherUsersListener other(Path);
  ASSERT_TRUE(other.Started);
  Publish("Kalvero\\TERM1\\Cashier", Path);
  EXPECT_FALSE(TSystemCL::Talk2Cashier(nullptr, TCommunicationAction::caPostStay, 1001, 77, 5));
  EXPECT_EQ(Hooks.Texts, std::vector<std::string>{"Communication with Cashier failed."});
  for (const std::uint32_t size : other.Heard()) EXPECT_EQ(size, 0u) << "the other user received the message";
}

// The module was found running, and then the name is swapped to another user's listener before the message
// goes: the connection that carries the message is the one checked.
TEST_F(OtherUserTest, ANameSwappedAfterTheLooksSendsNothing) {
  TOtherUsersListener other(Shared + "/other.sock"); // forked before this process has a thread of its own
  ASSERT_TRUE(other.Started);
  TModuleEndpoint own(Path);
  ASSERT_TRUE(own.Bound);
  Publish("Kalvero\\TERM1\\Cashier", Path);
  // Activating looks at the windows twice, the second time right before the message is sent.
  Hooks.OnLook = [&](int ALook) {
    if (ALook == 2) {
      EXPECT_EQ(::rename((Shared + "/other.sock").c_str(), Path.c_str()), 0);
    }
  };
  EXPECT_FALSE(TSystemCL::Talk2Cashier(nullptr, TCommunicationAction::caPostStay, 1001, 77, 5));
  EXPECT_EQ(Hooks.Looks, 2);
  for (const std::uint32_t size : other.Heard()) EXPECT_EQ(size, 0u) << "the other user received the message";
}

// A listener of this user that never accepts, as another program could be at the published path: each
// connection waits in its backlog until Fill leaves no room.
class TListenerThatNeverAccepts {
public:
  explicit TListenerThatNeverAccepts(const std::string& APath) {
    FFd = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    sockaddr_un addr{};
    addr.sun_family = AF_UNIX;
    std::strncpy(addr.sun_path, APath.c_str(), sizeof addr.sun_path - 1);
    Bound = ::bind(FFd, reinterpret_cast<sockaddr*>(&addr), sizeof addr) == 0 && ::listen(FFd, 16) == 0;
    std::memcpy(&FAddress, &addr, sizeof addr);
  }
  ~TListenerThatNeverAccepts() {
    for (const int c : FWaiting) ::close(c);
    ::close(FFd);
  }
  // Connects until the backlog is full; whether it filled.
  bool Fill() {
    for (int i = 0; i < 256; ++i) {
      const int c = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
      if (::connect(c, reinterpret_cast<const sockaddr*>(&FAddress), sizeof FAddress) == 0) {
        FWaiting.push_back(c);
        continue;
      }
      const int error = errno;
      ::close(c);
      return error == EAGAIN;
    }
    return false;
  }
  bool Bound = false;

private:
  int FFd = -1;
  sockaddr_un FAddress{};
  std::vector<int> FWaiting;
};

// A listener that never accepts cannot hold the sender: the looks and the delivery each give up after their
// time limit, and the request fails as a failed delivery does. Before, the sender's connect waited for ever.
TEST_F(LauncherTest, AListenerThatNeverAcceptsCannotHoldTheSender) {
  for (const bool fullBeforeTheLooks : {true, false}) {
    SCOPED_TRACE(fullBeforeTheLooks ? "full before the looks" : "full before the delivery");
    Hooks.Texts.clear();
    Hooks.Looks = 0;
    const std::string path = Dir + (fullBeforeTheLooks ? "/stuck1.sock" : "/stuck2.sock");
    TListenerThatNeverAccepts stuck(path);
    ASSERT_TRUE(stuck.Bound);
    Publish("Kalvero\\TERM1\\Cashier", path);
    if (fullBeforeTheLooks) {
      ASSERT_TRUE(stuck.Fill());
    }
    bool filled = fullBeforeTheLooks;
    Hooks.OnLook = [&](int ALook) {
      if (ALook == 2 && !filled) filled = stuck.Fill();
    };
    std::promise<bool> sent;
    std::future<bool> result = sent.get_future();
    std::thread sender([&] {
      sent.set_value(TSystemCL::Talk2Cashier(nullptr, TCommunicationAction::caPostStay, 1001, 77, 5));
    });
    if (result.wait_for(std::chrono::seconds(120)) != std::future_status::ready) {
      ADD_FAILURE() << "the sender is still waiting for the listener";
      std::_Exit(1); // the thread cannot be stopped
    }
    sender.join();
    EXPECT_TRUE(filled);
    EXPECT_FALSE(result.get());
    EXPECT_EQ(Hooks.Texts, std::vector<std::string>{"Communication with Cashier failed."});
    Hooks.OnLook = nullptr;
  }
}

// A link at the published path is not followed, even to a socket of this user: it may be another service's.
TEST_F(LauncherTest, ALinkAtThePublishedPathGetsNothing) {
  TModuleEndpoint service(Dir + "/other-service.sock");
  ASSERT_TRUE(service.Bound);
  ASSERT_EQ(::symlink(service.Path.c_str(), (Dir + "/cashier.sock").c_str()), 0);
  Publish("Kalvero\\TERM1\\Cashier", Dir + "/cashier.sock");
  EXPECT_FALSE(TSystemCL::Talk2Cashier(nullptr, TCommunicationAction::caPostStay, 1001, 77, 5));
  EXPECT_EQ(Hooks.Texts, std::vector<std::string>{"Communication with Cashier failed."});
}

TEST_F(LauncherTest, NoStartWithoutALogin) {
  WriteModuleThatLeavesAMark();
  EXPECT_FALSE(
      ModuleLauncher::OpenOtherModule({}, TProgramPart::ppCashier, Dir + "/bin/x", nullptr, nullptr));
  EXPECT_FALSE(os::FileExists(Dir + "/bin/started"));
  EXPECT_EQ(Hooks.Texts.size(), 1u);
}

} // namespace
} // namespace kalvero
