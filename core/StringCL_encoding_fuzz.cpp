// libFuzzer target for the Base64 decoder and the URL-parameter and GSM 7-bit encoders.
// Built with the fuzz targets (-DKALVERO_FUZZ=ON, see the README): build-fuzz/fuzz/StringCL_encoding_fuzz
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
