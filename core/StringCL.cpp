#include "core/StringCL.h"

#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"

#include <openssl/evp.h>

#include <array>
#include <cstring>
#include <stdexcept>

namespace kalvero {

namespace {

// The digest is fetched once; the implicit fetch of EVP_sha256() on every call costs more than hashing a
// short password.
const EVP_MD* Sha256() {
  static EVP_MD* md = [] {
    EVP_MD* fetched = EVP_MD_fetch(nullptr, "SHA256", nullptr);
    if (!fetched) throw std::runtime_error("SHA-256 is not available from OpenSSL");
    return fetched;
  }();
  return md;
}

// "00" "01" ... "FF": two upper-case hex digits per byte value.
constexpr std::array<char, 512> HexPairs = [] {
  constexpr char digits[] = "0123456789ABCDEF";
  std::array<char, 512> t{};
  for (std::size_t b = 0; b < 256; ++b) {
    t[2 * b] = digits[b >> 4];
    t[2 * b + 1] = digits[b & 0x0F];
  }
  return t;
}();

// One digest context per thread, reused: creating and clearing a context costs more than hashing a short
// password.
struct TDigestContext {
  EVP_MD_CTX* Ctx = EVP_MD_CTX_new();
  ~TDigestContext() { EVP_MD_CTX_free(Ctx); }
};

// Lower-cases one code point (ICU's simple mapping; ASCII needs no table).
char32_t LowerChar(char32_t c) {
  if (c < 0x80) return (c >= 'A' && c <= 'Z') ? c + ('a' - 'A') : c;
  return AnsiLowerChar(c);
}

// SHA-256 of the password lower-cased per code point and encoded as UTF-16LE, written as 64 upper-case hex
// digits. The bytes are produced in one pass into a small buffer and fed to the digest as they come; this
// is Utf8ToUtf16LE(AnsiLowerCase(APassword)) without the intermediate texts.
std::string HashOf(std::string_view APassword) {
  thread_local TDigestContext context;
  EVP_MD_CTX* ctx = context.Ctx;
  if (!ctx || EVP_DigestInit_ex(ctx, Sha256(), nullptr) != 1)
    throw std::runtime_error("SHA-256 digest failed");
  std::array<unsigned char, 256> buffer;
  std::size_t used = 0;
  auto put = [&](char32_t unit) {
    if (used + 2 > buffer.size()) {
      if (EVP_DigestUpdate(ctx, buffer.data(), used) != 1) throw std::runtime_error("SHA-256 digest failed");
      used = 0;
    }
    buffer[used++] = static_cast<unsigned char>(unit & 0xFF);
    buffer[used++] = static_cast<unsigned char>((unit >> 8) & 0xFF);
  };
  for (std::size_t i = 0; i < APassword.size();) {
    char32_t c = static_cast<unsigned char>(APassword[i]);
    if (c < 0x80)
      ++i; // ASCII needs no decoding
    else
      c = utf8::Decode(APassword, i);
    c = LowerChar(c);
    if (c >= 0x10000) {
      put(0xD800 + ((c - 0x10000) >> 10));
      put(0xDC00 + ((c - 0x10000) & 0x3FF));
    } else {
      put(c);
    }
  }
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest;
  unsigned int length = 0;
  if (EVP_DigestUpdate(ctx, buffer.data(), used) != 1 ||
      EVP_DigestFinal_ex(ctx, digest.data(), &length) != 1 || length != 32)
    throw std::runtime_error("SHA-256 digest failed");
  char hex[64];
  for (std::size_t i = 0; i < 32; ++i) std::memcpy(hex + 2 * i, HexPairs.data() + 2 * digest[i], 2);
  std::string result(hex, sizeof hex);
  return result;
}

bool IsHexDigit(char c) {
  return (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
}

} // namespace

// The hash is a single unsalted SHA-256 on purpose: the stored format is shared with the product's other
// programs, which make and check the same value; a salted or iterated hash would lock their users out.
std::string TString::MakePasswordHash(std::string_view password) {
  if (IsPasswordHash(password)) return std::string(password);
  return HashOf(password);
}

bool TString::IsPasswordHash(std::string_view password) {
  // Counted in characters: a 40-character password with "å" in it has 64 bytes but is no hash.
  return !password.empty() && IsHexDigit(password.front()) && utf8::Count(password) == 64;
}

bool TString::IsSamePassword(std::string_view password1, std::string_view password2) {
  if (AnsiSameText(password1, password2)) return true;
  if (IsPasswordHash(password1)) {
    if (IsPasswordHash(password2)) return false;
    return AnsiSameText(password1, MakePasswordHash(password2));
  }
  if (IsPasswordHash(password2)) return AnsiSameText(MakePasswordHash(password1), password2);
  return false;
}

bool TString::VerifyStoredPassword(std::string_view AStored, std::string_view ATyped) {
  if (IsPasswordHash(AStored)) {
    // MakePasswordHash would pass a typed hash through unchanged; hash the typed text in every case.
    return AnsiSameText(AStored, HashOf(ATyped));
  }
  return AnsiSameText(AStored, ATyped);
}

} // namespace kalvero
