// MakePasswordHash on short passwords against OpenSSL's SHA-256 called directly on the same bytes (the
// lower-cased password as UTF-16LE), in the same run. The ratio of the two is what matters.
// Target: BM_MakePasswordHash_IntoString at most 1.2x BM_OpenSSL_EVP_reused_context (the raw floor: one
// context reused, digest fetched once, bytes prepared beforehand, no hex text). Measure in a Release build.
#include "core/StringCL.h"
#include "platform/rtl/Unicode.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>
#include <openssl/sha.h>

#include <array>
#include <string>
#include <vector>

namespace {

using kalvero::TString;

const std::vector<std::string>& Passwords() {
  static const std::vector<std::string> p = {"Password1", "Kåre",   "Blåbær", "Ærø-Øst 2026!",
                                             "secret",    "O'Neil", "ÅSA",    "Straße"};
  return p;
}

std::vector<std::string> Utf16Bytes() {
  std::vector<std::string> bytes;
  for (const auto& p : Passwords()) bytes.push_back(kalvero::Utf8ToUtf16LE(kalvero::AnsiLowerCase(p)));
  return bytes;
}

void BM_MakePasswordHash(benchmark::State& state) {
  const auto& p = Passwords();
  std::size_t i = 0;
  for (auto _ : state) {
    benchmark::DoNotOptimize(TString::MakePasswordHash(p[i]));
    i = (i + 1) % p.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MakePasswordHash);

// The overload that writes into the caller's string, as a loop over many rows uses it.
void BM_MakePasswordHash_IntoString(benchmark::State& state) {
  const auto& p = Passwords();
  std::string hash;
  std::size_t i = 0;
  for (auto _ : state) {
    TString::MakePasswordHash(p[i], hash);
    benchmark::DoNotOptimize(hash.data());
    i = (i + 1) % p.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_MakePasswordHash_IntoString);

// The plain call: EVP_Digest with EVP_sha256(), digest bytes only (no lower-casing, no hex text).
void BM_OpenSSL_EVP_Digest_sha256(benchmark::State& state) {
  const auto bytes = Utf16Bytes();
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    EVP_Digest(bytes[i].data(), bytes[i].size(), digest.data(), &length, EVP_sha256(), nullptr);
    benchmark::DoNotOptimize(digest);
    i = (i + 1) % bytes.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenSSL_EVP_Digest_sha256);

// The one-shot helper SHA256() (it fetches the digest on every call).
void BM_OpenSSL_SHA256_oneshot(benchmark::State& state) {
  const auto bytes = Utf16Bytes();
  std::array<unsigned char, 32> digest{};
  std::size_t i = 0;
  for (auto _ : state) {
    SHA256(reinterpret_cast<const unsigned char*>(bytes[i].data()), bytes[i].size(), digest.data());
    benchmark::DoNotOptimize(digest);
    i = (i + 1) % bytes.size();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenSSL_SHA256_oneshot);

// The fastest direct call: a digest fetched once, as MakePasswordHash does.
void BM_OpenSSL_EVP_Digest_fetched(benchmark::State& state) {
  const auto bytes = Utf16Bytes();
  EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    EVP_Digest(bytes[i].data(), bytes[i].size(), digest.data(), &length, md, nullptr);
    benchmark::DoNotOptimize(digest);
    i = (i + 1) % bytes.size();
  }
  EVP_MD_free(md);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenSSL_EVP_Digest_fetched);

// The floor: one context reused across calls, digest fetched once.
void BM_OpenSSL_EVP_reused_context(benchmark::State& state) {
  const auto bytes = Utf16Bytes();
  EVP_MD* md = EVP_MD_fetch(nullptr, "SHA256", nullptr);
  EVP_MD_CTX* ctx = EVP_MD_CTX_new();
  std::array<unsigned char, EVP_MAX_MD_SIZE> digest{};
  unsigned int length = 0;
  std::size_t i = 0;
  for (auto _ : state) {
    EVP_DigestInit_ex(ctx, md, nullptr);
    EVP_DigestUpdate(ctx, bytes[i].data(), bytes[i].size());
    EVP_DigestFinal_ex(ctx, digest.data(), &length);
    benchmark::DoNotOptimize(digest);
    i = (i + 1) % bytes.size();
  }
  EVP_MD_CTX_free(ctx);
  EVP_MD_free(md);
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_OpenSSL_EVP_reused_context);

} // namespace

BENCHMARK_MAIN();
