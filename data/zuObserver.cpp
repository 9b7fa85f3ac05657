#include "data/zuObserver.h"

#include <algorithm>

namespace kalvero {

TzuObserver::~TzuObserver() {
  SetSubject(nullptr);
}

void TzuObserver::Update(int Msg, TObject* Data) {
  if (OnUpdate && !IsUpdating()) OnUpdate(this, Msg, Data);
}

void TzuObserver::Call(int Msg, TObject* Caller, std::span<const TVarRec> Data) {
  if (OnCall) OnCall(this, Msg, Data, Caller);
}

void TzuObserver::SetSubject(TzuSubject* Value) {
  if (FSubject != nullptr) FSubject->Detach(this);
  if (Value != nullptr) Value->Attach(this);
}

TzuSubject::~TzuSubject() {
  Clear();
}

void TzuSubject::Attach(TzuObserver* AObserver) {
  if (AObserver == nullptr || HasObserver(AObserver)) return;
  if (AObserver->FSubject != nullptr && AObserver->FSubject != this) AObserver->FSubject->Detach(AObserver);
  FList.push_back(AObserver);
  AObserver->FSubject = this;
}

void TzuSubject::Detach(TzuObserver* AObserver) {
  auto It = std::find(FList.begin(), FList.end(), AObserver);
  if (It == FList.end()) return;
  FList.erase(It);
  AObserver->FSubject = nullptr;
}

void TzuSubject::SetItems(int AIndex, TzuObserver* Value) {
  TzuObserver*& Slot = FList.at(static_cast<std::size_t>(AIndex));
  if (Value == Slot) return;
  // Every entry is attached and listed once, so that an observer that goes can always take itself out.
  if (Value == nullptr) throw Exception(std::string(ClassName()) + ".Items: no observer");
  if (HasObserver(Value))
    throw Exception(std::string(ClassName()) + ".Items: the observer is already attached");
  if (Value->FSubject != nullptr) Value->FSubject->Detach(Value);
  Slot->FSubject = nullptr;
  Slot = Value;
  Value->FSubject = this;
}

bool TzuSubject::HasObserver(const TzuObserver* AObserver) const {
  return std::find(FList.begin(), FList.end(), AObserver) != FList.end();
}

std::unique_ptr<TzuObserver> TzuSubject::CreateAttached(TzuUpdateNotifyEvent AOnUpdate) {
  auto Result = std::make_unique<TzuObserver>();
  Result->OnUpdate = std::move(AOnUpdate);
  Attach(Result.get());
  return Result;
}

std::unique_ptr<TzuObserver> TzuSubject::CreateAttached(TzuCallNotifyEvent AOnCall) {
  auto Result = std::make_unique<TzuObserver>();
  Result->OnCall = std::move(AOnCall);
  Attach(Result.get());
  return Result;
}

void TzuSubject::Clear() {
  while (!FList.empty()) FList.back()->SetSubject(nullptr);
}

void TzuSubject::Notify(int Msg, TObject* Data) {
  if (!Enabled) return;
  // Observers may detach themselves or others while being notified: walk a snapshot and skip the ones
  // that left meanwhile.
  const std::vector<TzuObserver*> Snapshot = FList;
  const TVarRec Values[1] = {TVarRec::FromPointer(TVarType::vtObject, Data)};
  for (std::size_t I = 0; I < Snapshot.size(); ++I) {
    TzuObserver* Observer = Snapshot[I];
    if (!HasObserver(Observer)) continue;
    try {
      Observer->Update(Msg, Data);
      if (HasObserver(Observer)) Observer->Call(Msg, nullptr, Values);
    } catch (Exception& E) {
      E.SetMessage(E.Message() + "\r" + ClassName() + ".Notify: " + std::to_string(I));
      throw;
    }
  }
}

void TzuSubject::Notify(int Msg, TObject* Caller, std::span<const TVarRec> Data) {
  if (!Enabled) return;
  const std::vector<TzuObserver*> Snapshot = FList;
  for (TzuObserver* Observer : Snapshot)
    if (HasObserver(Observer)) Observer->Call(Msg, Caller, Data);
}

} // namespace kalvero
