// Admission to the connection's bounded caches (statement shapes, prepared statements): a full cache takes a
// new entry in only the second time it is asked for lately. A script whose every statement is new then
// leaves what the caches hold in place, and each new statement's memory is given back at once and taken
// again by the next, where keeping them made every new statement evict another at random and the
// statements' memory spread over megabytes. Entries are remembered about as long as a cache keeps them: one
// asked for again only after more new ones than the cache holds would have been evicted before its return.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalvero::sql {

// The hashes of the entries asked for, without the entries: 4,096 of them (as many as each cache holds), four
// to a set, the oldest of a set forgotten first. A set holds four hashes, so that a few entries of one set
// asked for in turn do not keep forgetting each other.
class SecondUse {
public:
  // Whether AHash was asked about before and is still remembered; remembered from now on either way.
  bool Again(std::uint64_t AHash) {
    if (FSets.empty()) FSets.resize(SetCount); // on the first miss: a connection that never misses holds none
    AHash |= 1;                                // 0 marks an empty place
    std::array<std::uint64_t, Ways>& Set = FSets[(AHash * 0x9E3779B97F4A7C15u) >> (64 - SetBits)];
    for (const std::uint64_t H : Set)
      if (H == AHash) return true;
    for (std::size_t W = Ways - 1; W > 0; --W) Set[W] = Set[W - 1];
    Set[0] = AHash;
    return false;
  }

  void Clear() { FSets.clear(); }

private:
  static constexpr std::size_t Ways = 4, SetBits = 10, SetCount = std::size_t{1} << SetBits;
  std::vector<std::array<std::uint64_t, Ways>> FSets;
};

} // namespace kalvero::sql
