// The signed-in user as the settings change log and the crash report need it. The login service lives in a
// later layer: it registers itself here when it starts; with none registered nobody is signed in.
#pragma once

namespace kalvero {

class ISignedInUser {
public:
  virtual ~ISignedInUser() = default;
  // The login service is in its logged-in state.
  virtual bool LoggedIn() = 0;
  // The staff member's id number (Personel.UserIDNumber).
  virtual int UserIdNumber() = 0;
};

namespace SignedInUser {
// Registers the login service (nullptr: none).
void Register(ISignedInUser* AUser) noexcept;
// The registered login service, or null.
ISignedInUser* Get() noexcept;
} // namespace SignedInUser

} // namespace kalvero
