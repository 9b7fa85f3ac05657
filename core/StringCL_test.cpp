#include "core/StringCL.h"

#include "platform/rtl/Unicode.h"

#include <gtest/gtest.h>

#include <string>

namespace kalvero {
namespace {

// Expected values computed independently with Python: hashlib.sha256(text.encode("utf-16-le")) over the
// text lower-cased one code point at a time.
struct Vector {
  const char* Password;
  const char* Hash;
};

const Vector Vectors[] = {
    {"", "E3B0C44298FC1C149AFBF4C8996FB92427AE41E4649B934CA495991B7852B855"},
    {"Password1", "9D4BB2149079F509C95F7BC5DD2B1E829F23955ED564FB989A66861CFCF90A3A"},
    {"PASSWORD1", "9D4BB2149079F509C95F7BC5DD2B1E829F23955ED564FB989A66861CFCF90A3A"},
    {"password1", "9D4BB2149079F509C95F7BC5DD2B1E829F23955ED564FB989A66861CFCF90A3A"},
    {"ÅSA", "AD4AD45C86C667D3A772D2D2D537632D966B178C0FAB24EAD8488AE32CDA3E13"},
    {"åsa", "AD4AD45C86C667D3A772D2D2D537632D966B178C0FAB24EAD8488AE32CDA3E13"},
    {"Blåbær", "99ED5164711A150FBB21F72581912E4F2EA6D27C97E1765AD91E4B708B2EE969"},
    {"Ærø-Øst 2026!", "0C7EC71A30B0F3D7670A9EE0A6B941341CA0F7B1E8F9533D8FC14EB52BD62B90"},
    {"Kåre", "F79788ED0C9B4ABCE334EB4914F2D52A2127C1516CC4C246D08B89D1DB5BA92F"},
    {"KAARE", "2A50E1266F4538F2C72572F01D3C2C63477E06523C67ECF0D746B4BC9FF39AE0"},
    {"Straße", "BE0758DD908EF851B81E064E4643099028A1B6ED9B7876DCF1964EFBBE028D49"},
    {"O'Neil", "92CAECF111824FFA687E7E411C8911B5F7673AC951DCB78199BA3EE6CF6D03B9"},
    // Per unit, without the final-sigma rule: "οδοσ".
    {"ΟΔΟΣ", "8E0D23CE8A842242A8AECEAA06E064ED6AE3C864F9C04BD0858B3D22A70F22A1"},
    // Simple mapping: "İ" becomes "i".
    {"İSTANBUL", "CBF582706FB57CB7C2286D1A5E8A01067C05921D51AD79E7A8319997E169B3A7"},
    // Outside the BMP: unchanged, hashed as its two surrogate units.
    {"\U00010400", "BE5EA2BD7939766727A167E01D2EBDC11058C828B9D4CA2E45452F61422BFD2C"},
};

TEST(PasswordHash, IndependentVectors) {
  for (const auto& v : Vectors) EXPECT_EQ(TString::MakePasswordHash(v.Password), v.Hash) << v.Password;
}

TEST(PasswordHash, CommonMistakesAreNotTheResult) {
  // UTF-8 bytes instead of UTF-16LE.
  EXPECT_NE(TString::MakePasswordHash("Blåbær"),
            "6F1A4BAA8C1C7537BA678DF617A5E9256ABCACB1056256B2E6F7D91C983AC531");
  // No lower-casing.
  EXPECT_NE(TString::MakePasswordHash("Blåbær"),
            "9130D83571A05294698509AFC721F5A941F1F7BF7B89BCBB65D6F734C065CA31");
  // Full case folding ("strasse").
  EXPECT_NE(TString::MakePasswordHash("Straße"),
            "E09B0240DED039F7E9E31F0B4FDD5B3DA8E08CC2E7762AEDF57A7F121C4B2A24");
  // Contextual final sigma ("οδος").
  EXPECT_NE(TString::MakePasswordHash("ΟΔΟΣ"),
            "FB015DA34F71FE7D36157D1C45E187A958C689B56C623751451FC57640B56048");
  // Lower-casing outside the BMP (U+10428).
  EXPECT_NE(TString::MakePasswordHash("\U00010400"),
            "E56C43AFB4D34147D7BA6EAC67B1D93AD0039E5B2157EE4D1FEDE3498D680570");
}

TEST(PasswordHash, SamePasswordInAnyCaseGivesSameHash) {
  EXPECT_EQ(TString::MakePasswordHash("bLÅbÆR"), TString::MakePasswordHash("blåbær"));
  EXPECT_NE(TString::MakePasswordHash("kaare"), TString::MakePasswordHash("kåre"));
}

TEST(PasswordHash, HashOfHashIsUnchanged) {
  const std::string h = TString::MakePasswordHash("Blåbær");
  EXPECT_EQ(h.size(), 64u);
  EXPECT_EQ(TString::MakePasswordHash(h), h);
  // Lower-case hex as well: it counts as a hash and is returned as given.
  const std::string lower = "99ed5164711a150fbb21f72581912e4f2ea6d27c97e1765ad91e4b708b2ee969";
  EXPECT_EQ(TString::MakePasswordHash(lower), lower);
}

TEST(PasswordHash, IsPasswordHashRule) {
  const std::string h = TString::MakePasswordHash("x");
  EXPECT_TRUE(TString::IsPasswordHash(h));
  EXPECT_FALSE(TString::IsPasswordHash(""));
  EXPECT_FALSE(TString::IsPasswordHash(h.substr(0, 63)));
  EXPECT_FALSE(TString::IsPasswordHash(h + "0"));
  // First character "a" (lower case) counts; so does any 64-character text starting with a hex digit.
  EXPECT_TRUE(TString::IsPasswordHash("a" + std::string(63, 'z')));
  EXPECT_TRUE(TString::IsPasswordHash("F" + std::string(63, '!')));
  EXPECT_TRUE(TString::IsPasswordHash("9" + std::string(63, 'x')));
  EXPECT_FALSE(TString::IsPasswordHash("g" + std::string(63, '0')));
  EXPECT_FALSE(TString::IsPasswordHash("G" + std::string(63, '0')));
  EXPECT_FALSE(TString::IsPasswordHash(" " + std::string(63, '0')));
}

TEST(PasswordHash, PlainSixtyFourCharacterPasswordCountsAsHash) {
  const std::string plain = "abc" + std::string(61, 'q');
  EXPECT_EQ(TString::MakePasswordHash(plain), plain);
}

TEST(PasswordHash, LengthCountsCharactersNotBytes) {
  // 40 characters, 64 bytes of UTF-8: not a hash, so it is hashed.
  std::string p = "a";
  for (int i = 0; i < 24; ++i) p += "å";
  p += std::string(15, 'b');
  ASSERT_EQ(p.size(), 64u);
  EXPECT_FALSE(TString::IsPasswordHash(p));
  EXPECT_EQ(TString::MakePasswordHash(p), "3EBA404FF596CBF9AEDF4E9A014A7940209464C57BA19B40F6FC1A098BB6CDBF");
  // 64 characters of which some take two bytes: a hash by form.
  std::string q = "e";
  for (int i = 0; i < 63; ++i) q += "ø";
  EXPECT_TRUE(TString::IsPasswordHash(q));
}

TEST(PasswordHash, IsSamePassword) {
  const std::string h = TString::MakePasswordHash("Kåre");
  EXPECT_TRUE(TString::IsSamePassword("Kåre", "KÅRE"));
  EXPECT_TRUE(TString::IsSamePassword("Kåre", h));
  EXPECT_TRUE(TString::IsSamePassword(h, "kÅre"));
  EXPECT_TRUE(TString::IsSamePassword(h, AnsiLowerCase(h)));
  EXPECT_FALSE(TString::IsSamePassword(h, TString::MakePasswordHash("Kaare")));
  EXPECT_FALSE(TString::IsSamePassword("Kåre", "Kaare"));
  EXPECT_FALSE(TString::IsSamePassword("kaare", "kåre"));
  EXPECT_FALSE(TString::IsSamePassword("kaare", h));
  EXPECT_FALSE(TString::IsSamePassword(h, "kaare"));
  EXPECT_FALSE(TString::IsSamePassword("", "x"));
  EXPECT_TRUE(TString::IsSamePassword("", ""));
  EXPECT_TRUE(TString::IsSamePassword("", TString::MakePasswordHash("")));
}

TEST(PasswordHash, VerifyStoredPasswordRefusesTypedHash) {
  const std::string h = TString::MakePasswordHash("Blåbær");
  EXPECT_TRUE(TString::VerifyStoredPassword(h, "BLÅBÆR"));
  EXPECT_TRUE(TString::VerifyStoredPassword(AnsiLowerCase(h), "blåbær"));
  EXPECT_FALSE(TString::VerifyStoredPassword(h, h));
  EXPECT_FALSE(TString::VerifyStoredPassword(h, "blabaer"));
  // IsSamePassword, as specified, lets the typed hash through; the login service uses the check above.
  EXPECT_TRUE(TString::IsSamePassword(h, h));
  // Plain stored values (older data): compared without case, per code point.
  EXPECT_TRUE(TString::VerifyStoredPassword("Kåre", "KÅRE"));
  EXPECT_FALSE(TString::VerifyStoredPassword("kåre", "kaare"));
  EXPECT_FALSE(TString::VerifyStoredPassword("secret", ""));
}

} // namespace
} // namespace kalvero
