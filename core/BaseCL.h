// Unit BaseCL: the empty base of the helper classes that hold class methods only (TString, TFileCL, ...).
#pragma once

namespace kalvero {

class TBaseCL {
protected:
  TBaseCL() = default;
};

} // namespace kalvero
