// Unit StringCL: the text helper class TString (class methods only).
// For now it holds the password hash; the other text helpers join it later.
#pragma once

#include "core/BaseCL.h"

#include <string>
#include <string_view>

namespace kalvero {

class TString : public TBaseCL {
public:
  TString() = delete;

  // SHA-256 over the UTF-16LE bytes of the per-code-point lower-cased password, as 64 upper-case hex
  // digits; a value that already counts as a hash is returned unchanged.
  static std::string MakePasswordHash(std::string_view password);
  // Exactly 64 characters (code points) and the first one is 0-9, A-F or a-f; the rest is not inspected.
  static bool IsPasswordHash(std::string_view password);
  // The comparison of two values either of which may be plain or a hash. Its "equal without
  // regard to case" step lower-cases per code point (a Danish collation would take "kaare" for "kåre").
  static bool IsSamePassword(std::string_view password1, std::string_view password2);
  // For the login service: when AStored is a hash, only the hash of ATyped is compared with it, so a stored
  // hash typed in as the password is refused; a plain stored value is compared without case.
  static bool VerifyStoredPassword(std::string_view AStored, std::string_view ATyped);
};

} // namespace kalvero
