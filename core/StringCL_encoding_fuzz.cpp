// libFuzzer target for the Base64 decoder and the URL-parameter and GSM 7-bit encoders.
// Not part of the normal build. With clang, from the source root, as one command:
//   clang++ -std=c++20 -g -O1 -fsanitize=fuzzer,address,undefined -I. core/StringCL_encoding_fuzz.cpp
//     core/StringCL.cpp core/TranslationTL.cpp $(ls platform/rtl/*.cpp | grep -v _test)
//     platform/os/Files.cpp -licuuc -licui18n -licudata -lcrypto -o /tmp/encoding_fuzz
// then: /tmp/encoding_fuzz -max_total_time=300
#include "core/StringCL.h"

#include "platform/rtl/Exception.h"
#include "platform/rtl/Utf8.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

using namespace kalvero;

namespace {

void Check(bool ACondition) {
  if (!ACondition) __builtin_trap();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* AData, std::size_t ASize) {
  const std::string text(reinterpret_cast<const char*>(AData), ASize);

  // Any text decodes or is refused with EMimeError; whole groups only.
  int discard = -1;
  try {
    const std::vector<std::uint8_t> bytes = TString::MIMEDeCodeBytes(text, discard);
    Check(bytes.size() % 3 == 0 && discard >= 0 && discard <= 2);
  } catch (const EMimeError&) {
  }

  // Encoding and decoding give the bytes back.
  const std::string code = TString::MIMEEncode(AData, static_cast<int>(ASize));
  Check(code.size() == (ASize + 2) / 3 * 4);
  std::vector<std::uint8_t> back = TString::MIMEDeCodeBytes(code, discard);
  Check(static_cast<std::size_t>(discard) <= back.size());
  back.resize(back.size() - static_cast<std::size_t>(discard));
  Check(back == std::vector<std::uint8_t>(AData, AData + ASize));

  // One byte per character; a URL parameter is plain ASCII.
  Check(TString::ConvertTo7Bit(text).size() == utf8::Count(text));
  for (char c : TString::ConvertParam(text)) Check(static_cast<unsigned char>(c) < 0x80);
  return 0;
}
