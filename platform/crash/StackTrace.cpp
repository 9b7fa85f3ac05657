#include "platform/crash/StackTrace.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace kalvero::crash {
namespace {

void IgnoreError(void*, const char*, int) {}

// One state per process: libbacktrace never frees it, and it reads the program's own debug information.
backtrace_state* State() {
  static backtrace_state* const state = backtrace_create_state(nullptr, 1, IgnoreError, nullptr);
  return state;
}

std::string Demangle(const char* AName) {
  if (!AName) return {};
  int status = 0;
  std::unique_ptr<char, void (*)(void*)> plain(abi::__cxa_demangle(AName, nullptr, nullptr, &status),
                                               std::free);
  return status == 0 && plain ? std::string(plain.get()) : std::string(AName);
}

struct TFrameText {
  std::string* Out;
  std::uintptr_t Pc;
  bool Any = false;
};

int OnFrame(void* AData, std::uintptr_t APc, const char* AFile, int ALine, const char* AFunction) {
  auto* f = static_cast<TFrameText*>(AData);
  char address[32];
  std::snprintf(address, sizeof address, "0x%016llx", static_cast<unsigned long long>(APc));
  std::string line = std::string("  ") + address;
  if (AFunction) line += " " + Demangle(AFunction);
  if (AFile) line += std::string(" (") + AFile + ":" + std::to_string(ALine) + ")";
  *f->Out += line + "\n";
  f->Any = true;
  return 0;
}

void OnSymbol(void* AData, std::uintptr_t, const char* ASymbol, std::uintptr_t, std::uintptr_t) {
  auto* f = static_cast<TFrameText*>(AData);
  char address[32];
  std::snprintf(address, sizeof address, "0x%016llx", static_cast<unsigned long long>(f->Pc));
  *f->Out += std::string("  ") + address + (ASymbol ? " " + Demangle(ASymbol) : std::string()) + "\n";
}

int OnAddress(void* AData, std::uintptr_t APc) {
  auto* list = static_cast<TStackAddresses*>(AData);
  list->push_back(APc);
  return list->size() >= 128 ? 1 : 0; // deep recursion: the innermost frames are the ones that matter
}

} // namespace

TStackAddresses CaptureStack(int ASkip) {
  TStackAddresses result;
  if (backtrace_state* s = State()) backtrace_simple(s, ASkip + 1, OnAddress, IgnoreError, &result);
  return result;
}

std::string StackText(const TStackAddresses& AAddresses) {
  std::string out;
  backtrace_state* s = State();
  for (std::uintptr_t pc : AAddresses) {
    TFrameText f{&out, pc};
    if (s) backtrace_pcinfo(s, pc, OnFrame, IgnoreError, &f);
    // No line information (a system library): the symbol table still names the function.
    if (!f.Any && s)
      backtrace_syminfo(s, pc, OnSymbol, IgnoreError, &f);
    else if (!s)
      OnSymbol(&f, pc, nullptr, 0, 0);
  }
  return out;
}

// The frame of this function may be gone (a tail call): skipping it as well could hide the caller.
std::string CurrentStackText(int ASkip) {
  return StackText(CaptureStack(ASkip));
}

} // namespace kalvero::crash
