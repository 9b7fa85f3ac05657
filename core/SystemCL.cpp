#include "core/SystemCL.h"

#include "platform/rtl/Exception.h"

namespace kalvero {

constinit std::unique_ptr<TMessenger> Messenger;

int TMessenger::CreateID() {
  std::lock_guard lock(FCriticalSection);
  const int id = FID;
  Set(id, 0);
  ++FID;
  return id;
}

void TMessenger::DestroyID(int AID) {
  std::lock_guard lock(FCriticalSection);
  FMessages.erase(AID);
}

int TMessenger::Get(int AID) {
  std::lock_guard lock(FCriticalSection);
  const auto it = FMessages.find(AID);
  if (it == FMessages.end()) throw Exception("ID not found!");
  return it->second;
}

void TMessenger::Set(int AID, int Message) {
  std::lock_guard lock(FCriticalSection);
  FMessages[AID] = Message;
}

namespace SystemCL {

void Initialization() {
  Messenger = std::make_unique<TMessenger>();
}

void Finalization() {
  Messenger.reset();
}

} // namespace SystemCL

constinit const TUnit SystemCLUnit{"SystemCL", &SystemCL::Initialization, &SystemCL::Finalization};

} // namespace kalvero
