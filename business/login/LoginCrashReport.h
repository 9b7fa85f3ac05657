// The login service as the crash-report handler sees it: the signed-in user, hotel and terminal that a
// report lists. Registered while the login unit runs.
#pragma once

namespace kalvero::LoginCrashReport {

void Register();
// Only withdraws the login service's own registration.
void Unregister();

} // namespace kalvero::LoginCrashReport
