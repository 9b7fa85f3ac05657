// Unit NotificationSMX: the process-wide notification bus of the business layer. Subscribers name the
// events they want; an event goes to them newest first until one answers that it has handled it. A
// subscriber that raises is reported without a dialog and dropped, so one faulty subscriber cannot break the
// delivery for good. Subscribers are not owned: a subscriber removes itself before it is freed.
#pragma once

#include "business/notify/NotificationTL.h"
#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"
#include "platform/rtl/Units.h"

#include <memory>
#include <string>
#include <vector>

namespace kalvero {

class INotifySubscriber {
public:
  virtual ~INotifySubscriber() = default;
  virtual TNotificationSet GetNotifyEvents() = 0;
  virtual void SetNotifyEvents(TNotificationSet AEvents) = 0;
  virtual void NotifyHandler(TObject* Sender, TNotificationType NotifyEvent, void* CustomData,
                             TNotificationResult& ProcessResult) = 0;
};

enum class TListDirection : std::uint8_t { FromBeginning, FromEnd };

class TNotificationSMX {
public:
  static constexpr const char* StaticClassName() { return "TNotificationSMX"; }
  const char* ClassName() const noexcept { return StaticClassName(); }

  // Registers ASubscriber (an earlier registration of it is replaced); its position, or -1 when it does not
  // implement INotifySubscriber.
  int Add(TObject* ASubscriber, TNotificationSet Notifications);
  // Unregisters the first occurrence; the position removed, or -1.
  int Remove(TObject* AObject) { return RemoveItem(AObject, TListDirection::FromBeginning); }
  int RemoveItem(TObject* AObject, TListDirection ADirection);
  void DoNotify(TObject* Sender, TNotificationType NotifyEvent, void* CustomData);

  int Count() const noexcept { return static_cast<int>(FList.size()); }
  TObject* Items(int AIndex) const { return FList.at(static_cast<std::size_t>(AIndex)); }

  // Reports a subscriber's failure without a dialog. The crash-report handler registers itself here where
  // the program carries one; without it (the console program) the failure is only logged.
  using TSilentReport = void (*)(Exception* AException);
  static void SetSilentReport(TSilentReport AReport) noexcept;

private:
  friend struct TNotificationSMXAccess;
  TNotificationSMX() = default;
  // Only the unit's end frees the bus.
  ~TNotificationSMX() = default;

  std::vector<TObject*> FList;
  std::vector<std::string> FDebugSubscriber;
};

namespace NotificationSMX {
// The one bus, made on first use.
TNotificationSMX& Notifier();
void Initialization();
void Finalization();
} // namespace NotificationSMX

extern const TUnit NotificationSMXUnit;

} // namespace kalvero
