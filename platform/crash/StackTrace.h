// Call stacks through libbacktrace: the program counters are taken cheaply where something goes wrong and
// turned into "function (file:line)" lines only when a report is written.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace kalvero::crash {

using TStackAddresses = std::vector<std::uintptr_t>;

// The current thread's stack, innermost first, from the caller's own frame; ASkip leaves out that many frames
// more (1: from the caller's caller).
TStackAddresses CaptureStack(int ASkip = 0);
// One line per frame: "  <address> <function> (<file>:<line>)"; unknown parts are left out.
std::string StackText(const TStackAddresses& AAddresses);
// The current thread's stack as text, from the caller's frame as CaptureStack takes it.
std::string CurrentStackText(int ASkip = 0);

} // namespace kalvero::crash
