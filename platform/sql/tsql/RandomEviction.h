// The eviction of the connection's bounded caches (prepared statements, translations; the statement shapes
// pick among a few at random too, by last use): once a cache is full, each new entry takes the room of one
// picked at random. Emptying the cache whole, or evicting the least recently used entry, misses on every
// statement of a script that cycles through a few more shapes than the cache holds; a random victim leaves
// most of them in place, so that the hits fall off gradually past the bound. A hit costs nothing here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalvero::sql {

// xorshift64: steady from run to run, and enough to spread the picks of the caches' evictions.
class XorShift64 {
public:
  // A number below AN (above 0).
  std::size_t Below(std::size_t AN) {
    FState ^= FState << 13;
    FState ^= FState >> 7;
    FState ^= FState << 17;
    return static_cast<std::size_t>(FState % AN);
  }

private:
  std::uint64_t FState = 0x9E3779B97F4A7C15u;
};

// Of ASamples places below AN picked at random, the one whose AAdded(place) is least: the entry that came
// earliest of them.
template <std::size_t ASamples, class Added>
std::size_t EarliestOf(XorShift64& ARandom, std::size_t AN, Added AAdded) {
  std::size_t I = ARandom.Below(AN);
  for (std::size_t K = 1; K < ASamples; ++K)
    if (const std::size_t J = ARandom.Below(AN); AAdded(J) < AAdded(I)) I = J;
  return I;
}

// Beside a node-based map (std::unordered_map), whose keys stay where they are until their entry is erased.
// With ASamples above 1 the victim is the one added earliest of that many picked at random: entries left
// from earlier scripts go before those of the script at hand. Only for a cache that takes a new entry in
// when it was met lately (see SecondUse): a cycle of more entries than such a cache holds does not push
// each of them out in turn.
template <class Map, std::size_t ASamples = 1> class RandomEviction {
public:
  // AIt: an entry just added to the map.
  void Added(typename Map::iterator AIt) { FKeys.push_back({&AIt->first, ++FAdded}); }

  // Erases one entry at random while the map holds AMax entries or more, after telling AGone of it; never
  // the one whose key AKeep is (an entry about to grow); whether one was erased.
  template <class Gone = void (*)(const typename Map::value_type&)>
  bool MakeRoom(
      Map& AMap, std::size_t AMax, Gone AGone = [](const typename Map::value_type&) {},
      const typename Map::key_type* AKeep = nullptr) {
    if (AMap.size() < AMax || FKeys.empty()) return false;
    std::size_t I =
        EarliestOf<ASamples>(FRandom, FKeys.size(), [this](std::size_t J) { return FKeys[J].Added; });
    if (FKeys[I].Key == AKeep) {
      if (FKeys.size() == 1) return false;
      I = (I + 1) % FKeys.size();
    }
    const auto Victim = AMap.find(*FKeys[I].Key);
    AGone(*Victim);
    AMap.erase(Victim);
    FKeys[I] = FKeys.back();
    FKeys.pop_back();
    return true;
  }

  // The map was emptied.
  void Clear() { FKeys.clear(); }

private:
  struct Entry {
    const typename Map::key_type* Key; // in the map
    std::uint64_t Added;               // when, counted in entries added
  };
  std::vector<Entry> FKeys;
  std::uint64_t FAdded = 0;
  XorShift64 FRandom;
};

} // namespace kalvero::sql
