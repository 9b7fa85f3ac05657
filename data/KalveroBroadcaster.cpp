#include "data/KalveroBroadcaster.h"

#include <atomic>
#include <memory>
#include <mutex>

namespace kalvero {
namespace {
std::mutex GLock;
std::unique_ptr<TKalveroBroadcaster> GBroadcaster;
std::atomic<bool> GFinalized{false};
} // namespace

TKalveroBroadcaster* Broadcaster() {
  std::lock_guard<std::mutex> Guard(GLock);
  if (GFinalized) return nullptr;
  if (!GBroadcaster) GBroadcaster = std::make_unique<TKalveroBroadcaster>();
  return GBroadcaster.get();
}

bool BroadcasterExists() {
  return !GFinalized;
}

void RegisterKalveroObserver(TzuObserver* AObserver) {
  if (TKalveroBroadcaster* B = Broadcaster()) B->Attach(AObserver);
}

TKalveroObserver::TKalveroObserver() {
  RegisterKalveroObserver(this);
}

namespace KalveroBroadcaster {
void Initialization() {
  GFinalized = false;
}

void Finalization() {
  std::unique_ptr<TKalveroBroadcaster> Old;
  {
    std::lock_guard<std::mutex> Guard(GLock);
    Old = std::move(GBroadcaster);
    GFinalized = true;
  }
  Old.reset();
}
} // namespace KalveroBroadcaster

const TUnit KalveroBroadcasterUnit{"KalveroBroadcaster", &KalveroBroadcaster::Initialization,
                                   &KalveroBroadcaster::Finalization};

} // namespace kalvero
