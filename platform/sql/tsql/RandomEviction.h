// The eviction of the connection's bounded caches (prepared statements, translations, statement shapes):
// once a cache is full, each new entry takes the room of one picked at random. Emptying the cache whole, or
// evicting the least recently used entry, misses on every statement of a script that cycles through a few
// more shapes than the cache holds; a random victim leaves most of them in place, so that the hits fall off
// gradually past the bound. A hit costs nothing here.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace kalvero::sql {

// Beside a node-based map (std::unordered_map), whose keys stay where they are until their entry is erased.
template <class Map> class RandomEviction {
public:
  // AIt: an entry just added to the map.
  void Added(typename Map::iterator AIt) { FKeys.push_back(&AIt->first); }

  // Erases one entry at random while the map holds AMax entries or more, after telling AGone of it;
  // whether one was erased.
  template <class Gone = void (*)(const typename Map::value_type&)>
  bool MakeRoom(
      Map& AMap, std::size_t AMax, Gone AGone = [](const typename Map::value_type&) {}) {
    if (AMap.size() < AMax || FKeys.empty()) return false;
    // xorshift64: steady from run to run, and enough to spread the victims.
    FState ^= FState << 13;
    FState ^= FState >> 7;
    FState ^= FState << 17;
    const std::size_t I = static_cast<std::size_t>(FState % FKeys.size());
    const auto Victim = AMap.find(*FKeys[I]);
    AGone(*Victim);
    AMap.erase(Victim);
    FKeys[I] = FKeys.back();
    FKeys.pop_back();
    return true;
  }

  // The map was emptied.
  void Clear() { FKeys.clear(); }

private:
  std::vector<const typename Map::key_type*> FKeys; // each entry's key, in the map
  std::uint64_t FState = 0x9E3779B97F4A7C15u;
};

} // namespace kalvero::sql
