// Error lines of the programs on stderr. The system's error texts break lines with a bare CR (as message
// boxes did); on a terminal that would overwrite the line, so there a CR is shown as a line break. Texts can
// carry values read from files: a very long line is cut (its length is said) and a NUL is shown, not let
// through to end the text early.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kalvero::os {

// The longest line written before it is cut, in bytes.
inline constexpr std::size_t ErrorLineCap = 500;

// AText as it is written: every line cut to ErrorLineCap bytes (at a character boundary, with
// "... (N bytes cut)"), a NUL shown as "\0"; with ATerminal, a CR (alone or before LF) becomes a line break.
std::string ErrorText(std::string_view AText, bool ATerminal);
// Writes "<AProgram>: <AText>" and a line break to stderr.
void WriteError(std::string_view AProgram, std::string_view AText);

} // namespace kalvero::os
