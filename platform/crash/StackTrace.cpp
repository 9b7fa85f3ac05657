#include "platform/crash/StackTrace.h"

#include <backtrace.h>
#include <cxxabi.h>

#include <algorithm>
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

std::string AddressText(std::uintptr_t APc) {
  char address[32];
  std::snprintf(address, sizeof address, "0x%016llx", static_cast<unsigned long long>(APc));
  return address;
}

void OnSymbol(void* AData, std::uintptr_t, const char* ASymbol, std::uintptr_t, std::uintptr_t) {
  if (ASymbol) *static_cast<std::string*>(AData) = Demangle(ASymbol);
}

// The function that holds APc as the symbol table names it, or "".
std::string SymbolName(backtrace_state* AState, std::uintptr_t APc) {
  std::string name;
  if (AState) backtrace_syminfo(AState, APc, OnSymbol, IgnoreError, &name);
  return name;
}

struct TFrameText {
  std::string* Out;
  backtrace_state* State;
  bool Any = false;
};

// Called once per frame, inlined ones included. A frame without line information (a system library, or code
// built without debug information) comes with neither file nor function: it is left to the symbol table.
int OnFrame(void* AData, std::uintptr_t APc, const char* AFile, int ALine, const char* AFunction) {
  auto* f = static_cast<TFrameText*>(AData);
  if (!AFile && !AFunction) return 0;
  std::string line = "  " + AddressText(APc);
  const std::string function = AFunction ? Demangle(AFunction) : SymbolName(f->State, APc);
  if (!function.empty()) line += " " + function;
  if (AFile) line += std::string(" (") + AFile + ":" + std::to_string(ALine) + ")";
  *f->Out += line + "\n";
  f->Any = true;
  return 0;
}

// Frames taken before the caller's is found: the capture's own, and libbacktrace's where it is not a library.
constexpr std::size_t OwnFramesAtMost = 8;
constexpr std::size_t FramesKept = 128; // deep recursion: the innermost frames are the ones that matter

int OnAddress(void* AData, std::uintptr_t APc) {
  auto* list = static_cast<TStackAddresses*>(AData);
  // The outermost "frame" is the zero return address past the program's entry (less one): no code.
  if (APc + 1 <= 1) return 1;
  list->push_back(APc);
  return list->size() >= FramesKept + OwnFramesAtMost ? 1 : 0;
}

// The stack from the frame that AReturnAddress returns into (the public function's caller), leaving out
// ASkip frames more. The caller's frame is found by its address rather than by counting the frames above it,
// since how many of those there are depends on what the compiler inlined.
TStackAddresses CaptureFrom(const void* AReturnAddress, int ASkip) {
  TStackAddresses all;
  backtrace_state* s = State();
  if (!s) return all;
  backtrace_simple(s, 0, OnAddress, IgnoreError, &all);
  // libbacktrace gives a return address less one, so that it lies inside the call.
  const auto caller = reinterpret_cast<std::uintptr_t>(AReturnAddress) - 1;
  std::size_t first = 0;
  while (first < all.size() && first < OwnFramesAtMost && all[first] != caller) ++first;
  // Not found (no unwind information for a frame in between): the whole stack, rather than the wrong part.
  if (first == all.size() || all[first] != caller) first = 0;
  first = std::min(all.size(), first + static_cast<std::size_t>(std::max(ASkip, 0)));
  all.erase(all.begin(), all.begin() + static_cast<std::ptrdiff_t>(first));
  if (all.size() > FramesKept) all.resize(FramesKept);
  return all;
}

} // namespace

// Neither is inlined, so that the address each returns to is in its caller.
[[gnu::noinline]] TStackAddresses CaptureStack(int ASkip) {
  return CaptureFrom(__builtin_return_address(0), ASkip);
}

std::string StackText(const TStackAddresses& AAddresses) {
  std::string out;
  backtrace_state* s = State();
  for (std::uintptr_t pc : AAddresses) {
    TFrameText f{&out, s};
    if (s) backtrace_pcinfo(s, pc, OnFrame, IgnoreError, &f);
    if (f.Any) continue;
    // No line information: the symbol table still names the function.
    const std::string function = SymbolName(s, pc);
    out += "  " + AddressText(pc) + (function.empty() ? std::string() : " " + function) + "\n";
  }
  return out;
}

[[gnu::noinline]] std::string CurrentStackText(int ASkip) {
  return StackText(CaptureFrom(__builtin_return_address(0), ASkip));
}

} // namespace kalvero::crash
