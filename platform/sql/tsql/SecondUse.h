// Admission to the connection's bounded caches (statement shapes, prepared statements): a full cache takes a
// new entry in only the second time it is asked for lately. A script whose every statement is new then
// leaves what the caches hold in place, and each new statement's memory is given back at once and taken
// again by the next, where keeping them made every new statement evict another at random and the
// statements' memory spread over megabytes. Entries are remembered about as long as a cache keeps them: one
// asked for again only after more new ones than the cache holds is mostly forgotten by then.
#pragma once

#include "platform/sql/tsql/RandomEviction.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

namespace kalvero::sql {

// How many entries such a cache picks at random to evict the one added earliest (see RandomEviction).
inline constexpr std::size_t AdmittedEvictionSamples = 4;

// The hashes of the entries asked for and not taken in, without the entries: 4,096 of them (as many as each
// cache holds), four to a set.
class SecondUse {
public:
  // Whether AHash was asked about before and is still remembered: then it is taken in, and forgotten here to
  // leave its place to others; else it is remembered from now on.
  bool Again(std::uint64_t AHash) {
    if (FSets.empty()) FSets.resize(SetCount); // on the first miss: a connection that never misses holds none
    AHash |= 1;                                // 0 marks an empty place
    std::array<std::uint64_t, Ways>& Set = SetOf(AHash);
    for (std::size_t W = 0; W < Ways; ++W)
      if (Set[W] == AHash) {
        for (; W + 1 < Ways; ++W) Set[W] = Set[W + 1];
        Set[Ways - 1] = 0;
        return true;
      }
    Set[NewPlace(Set)] = AHash;
    return false;
  }

  // For a cache that weighs a new entry against the one it would evict (the statement shapes): when AHash
  // was last asked about (ANow of that call; 0 for never, or forgotten since), and ANow from now on.
  std::uint64_t SeenAt(std::uint64_t AHash, std::uint64_t ANow) {
    if (FWhen.empty()) { // on the first miss, as in Again (a cache asks one of the two)
      FSets.resize(SetCount);
      FWhen.resize(SetCount);
    }
    AHash |= 1;
    std::array<std::uint64_t, Ways>& Set = SetOf(AHash);
    std::array<std::uint64_t, Ways>& When = FWhen[static_cast<std::size_t>(&Set - FSets.data())];
    for (std::size_t W = 0; W < Ways; ++W)
      if (Set[W] == AHash) return std::exchange(When[W], ANow);
    const std::size_t W = NewPlace(Set);
    Set[W] = AHash;
    When[W] = ANow;
    return 0;
  }
  // AHash is taken in: its place goes to others.
  void Forget(std::uint64_t AHash) {
    if (FSets.empty()) return;
    AHash |= 1;
    for (std::uint64_t& H : SetOf(AHash))
      if (H == AHash) H = 0;
  }

private:
  // The callers' hashes may come from a multiplication by the constant a set would be picked by: mixed
  // afresh (splitmix64's finalizer), so that they spread over the sets.
  static std::uint64_t Mixed(std::uint64_t X) {
    X = (X ^ (X >> 30)) * 0xBF58476D1CE4E5B9u;
    X = (X ^ (X >> 27)) * 0x94D049BB133111EBu;
    return X ^ (X >> 31);
  }
  static constexpr std::size_t Ways = 4, SetBits = 10, SetCount = std::size_t{1} << SetBits;
  // The set AHash (with its low bit set) is kept in.
  std::array<std::uint64_t, Ways>& SetOf(std::uint64_t AHash) {
    return FSets[Mixed(AHash) >> (64 - SetBits)];
  }
  // Where a hash goes into ASet: an empty place, else one at random. Forgetting the oldest, five entries
  // asked for in turn would each be forgotten before it returns, every time.
  std::size_t NewPlace(const std::array<std::uint64_t, Ways>& ASet) {
    for (std::size_t W = 0; W < Ways; ++W)
      if (ASet[W] == 0) return W;
    return FRandom.Below(Ways);
  }
  std::vector<std::array<std::uint64_t, Ways>> FSets;
  std::vector<std::array<std::uint64_t, Ways>> FWhen; // SeenAt's: when each was last asked about
  XorShift64 FRandom;
};

} // namespace kalvero::sql
