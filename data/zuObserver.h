// Unit zuObserver: a subject that notifies its observers with integer messages, either with a reference
// (Update) or with the calling object and an array of values (Call).
#pragma once

#include "platform/rtl/Classes.h"
#include "platform/rtl/Format.h"

#include <functional>
#include <span>
#include <string>
#include <vector>

namespace kalvero {

class TzuSubject;
class TzuObserver;

using TzuUpdateNotifyEvent = std::function<void(TzuObserver* Sender, int Msg, TObject* Data)>;
using TzuCallNotifyEvent =
    std::function<void(TzuObserver* Sender, int Msg, std::span<const TVarRec> Data, TObject* Caller)>;

class TzuObserver : public TObject {
public:
  TzuObserver() = default;
  // Leaves its subject first.
  ~TzuObserver() override;
  TzuObserver(const TzuObserver&) = delete;
  TzuObserver& operator=(const TzuObserver&) = delete;

  void BeginUpdate() noexcept { ++FUpdateCount; }
  void EndUpdate() noexcept {
    if (FUpdateCount > 0) --FUpdateCount;
  }
  bool IsUpdating() const noexcept { return FUpdateCount > 0; }

  // Suppressed while updating.
  virtual void Update(int Msg, TObject* Data);
  // Never suppressed.
  virtual void Call(int Msg, TObject* Caller, std::span<const TVarRec> Data);

  TzuSubject* Subject() const noexcept { return FSubject; }
  void SetSubject(TzuSubject* Value);

  TzuUpdateNotifyEvent OnUpdate;
  TzuCallNotifyEvent OnCall;

private:
  friend class TzuSubject;
  int FUpdateCount = 0;
  TzuSubject* FSubject = nullptr;
};

class TzuSubject : public TObject {
public:
  TzuSubject() = default;
  // Detaches every observer; observers are not freed.
  ~TzuSubject() override;
  TzuSubject(const TzuSubject&) = delete;
  TzuSubject& operator=(const TzuSubject&) = delete;

  virtual const char* ClassName() const noexcept { return "TzuSubject"; }

  void Attach(TzuObserver* AObserver);
  void Detach(TzuObserver* AObserver);
  bool HasObserver(const TzuObserver* AObserver) const;
  // A new observer attached to this subject; the caller owns it.
  std::unique_ptr<TzuObserver> CreateAttached(TzuUpdateNotifyEvent AOnUpdate);
  std::unique_ptr<TzuObserver> CreateAttached(TzuCallNotifyEvent AOnCall);
  void Clear();

  // Update then Call on each observer in list order. An observer's exception gets "\r<class>.Notify: <index>"
  // appended and stops the notification.
  void Notify(int Msg, TObject* Data);
  void Notify(int Msg, TObject* Caller, std::span<const TVarRec> Data);

  int Count() const noexcept { return static_cast<int>(FList.size()); }
  TzuObserver* Items(int AIndex) const { return FList.at(static_cast<std::size_t>(AIndex)); }
  // Puts Value in the place of the observer at AIndex, which leaves the subject; Value leaves any other
  // subject first. Raises for an index out of range, a null Value or one already elsewhere in the list.
  void SetItems(int AIndex, TzuObserver* Value);

  bool Enabled = true;

private:
  std::vector<TzuObserver*> FList;
};

} // namespace kalvero
