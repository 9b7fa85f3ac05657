// Unit PoolTL: which keys of the logon file name the server and the database of a parameter set.
#pragma once

namespace kalvero {

enum class TPoolType { ptNormal = 0, ptInterface = 1, ptKalveroOnline = 2, ptCustom = 3, ptNoHistory = 4 };

} // namespace kalvero
