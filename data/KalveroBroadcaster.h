// Unit KalveroBroadcaster: the process-wide subject through which the data-access framework announces
// connection events.
#pragma once

#include "data/zuObserver.h"
#include "platform/rtl/Units.h"

namespace kalvero {

inline constexpr int bmStateReconnect = 40;     // a state reconnected or was handed out (data: the state)
inline constexpr int bmStateConnected = 41;     // the pool made and connected a new named state (the state)
inline constexpr int bmStatePoolDestroyed = 42; // the state pool is shutting down (the pool)

class TKalveroBroadcaster : public TzuSubject {
public:
  const char* ClassName() const noexcept override { return "TKalveroBroadcaster"; }
};

// The broadcaster, created on first call; null once the unit has ended.
TKalveroBroadcaster* Broadcaster();
// True from unit start until unit end (also before the first Broadcaster call).
bool BroadcasterExists();
void RegisterKalveroObserver(TzuObserver* AObserver);

// An observer that attaches itself to the broadcaster.
class TKalveroObserver : public TzuObserver {
public:
  TKalveroObserver();
};

namespace KalveroBroadcaster {
void Initialization();
void Finalization();
} // namespace KalveroBroadcaster
extern const TUnit KalveroBroadcasterUnit;

} // namespace kalvero
