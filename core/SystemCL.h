// Unit SystemCL. For now it holds the message-identifier registry (TMessenger and the
// process-wide Messenger); the system helpers join it later.
#pragma once

#include "platform/rtl/Units.h"

#include <map>
#include <memory>
#include <mutex>

namespace kalvero {

// Hands out integer identifiers (0, 1, 2, ...; never twice, also after DestroyID) and keeps one integer
// value per identifier, safe for use from several threads.
class TMessenger {
public:
  TMessenger() = default;
  TMessenger(const TMessenger&) = delete;
  TMessenger& operator=(const TMessenger&) = delete;

  int CreateID();
  void DestroyID(int AID);
  // Raises Exception "ID not found!" for an identifier that is not live.
  int Get(int AID);
  // Enters the identifier when it is unknown.
  void Set(int AID, int Message);

private:
  // Re-entrant: CreateID calls Set while holding it.
  std::recursive_mutex FCriticalSection;
  int FID = 0;
  std::map<int, int> FMessages;
};

// The process-wide registry: exists from the start of unit SystemCL to its end (empty otherwise).
extern std::unique_ptr<TMessenger> Messenger;

namespace SystemCL {
void Initialization();
void Finalization();
} // namespace SystemCL
extern const TUnit SystemCLUnit;

} // namespace kalvero
