/*
 * Keeps the registered login service in one atomic pointer; it never deletes it, and the last
 * registration wins.
 */
#include "business/session/SignedInUser.h"

#include <atomic>

namespace kalvero {

namespace {
std::atomic<ISignedInUser*> Registered{nullptr};
} // namespace

void SignedInUser::Register(ISignedInUser* AUser) noexcept {
  Registered.store(AUser);
}

ISignedInUser* SignedInUser::Get() noexcept {
  return Registered.load();
}

} // namespace kalvero
