// Unit LogKalveroFX: the product's general log, one row per event with time stamp, user and text; other
// tables point at its rows by LogNumber.
#pragma once

#include "business/access/TableAccess.h"

#include <string_view>

namespace kalvero {

class TLogKalveroFX : public TBaseLogKalveroFX {
public:
  explicit TLogKalveroFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseLogKalveroFX(AOwner, AState, "TLogKalveroFX") {}
  const char* ClassName() const noexcept override { return "TLogKalveroFX"; }

  // Inserts one row on AState (the caller's unit of work decides commit or rollback); its LogNumber.
  static int Log(TDbState* AState, TDateTime ADateTime, int AUserIDNumber, std::string_view AText);
  // The select of log rows joined with their view lines; the caller opens.
  void Select4ViewLog1();
  // Locates the view line AValue in the open client dataset.
  bool Find(int AValue);
};

} // namespace kalvero
