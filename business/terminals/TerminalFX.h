// Units TerminalFX and CashboxTerminalXTabFX: the product's workstations, the flags through which they
// coordinate (night audit running, terminate requests) and their links to cash boxes.
#pragma once

#include "business/access/TableAccess.h"

#include <string>
#include <string_view>

namespace kalvero {

namespace sql {
class Connection;
}

class TTerminalFX : public TBaseTerminalsFX {
public:
  explicit TTerminalFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseTerminalsFX(AOwner, AState, StaticClassName()) {}
  static constexpr const char* StaticClassName() { return "TTerminalFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // Every terminal, read once; Formloader keeps one per thread.
  static TTerminalFX& Shared();
  // False also when the database cannot be asked (the error is logged).
  static bool IsNightAuditRunning(TDbState* AState);
  static bool GetTerminateAll(sql::Connection* ASQLConnection);
  static bool SetNightAuditRunning(TDbState* XState, std::string_view ATerminal, bool Running);

  bool FindName(std::string_view ATerminalName);
  bool IsTablet(std::string_view ATerminalName);
  bool IsCalendarVisible(std::string_view ATerminalName);
  bool IsPaymentBarVisible(std::string_view ATerminalName);
  bool GotoTerminateAll();
  void ConnectTerminal(std::string_view ATerminalName, bool ATerminateOnce);
  void UpdateTerminalProperties(std::string_view ATerminalName, bool aIsTabletNew, bool aIsTabletOld,
                                bool aPaymentBarVisibleNew, bool aPaymentBarVisibleOld,
                                bool aCalendarVisibleNew, bool aCalendarVisibleOld);
  void Select4Edit();

private:
  // Missing terminal, missing column or NULL: shown.
  bool VisibleFlag(std::string_view ATerminalName, std::string_view AFieldName);
};

class TCashboxTerminalXTabFX : public TBaseCashBoxTerminalXTabFX {
public:
  explicit TCashboxTerminalXTabFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseCashBoxTerminalXTabFX(AOwner, AState, StaticClassName()) {}
  static constexpr const char* StaticClassName() { return "TCashboxTerminalXTabFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // Prepares the select of a terminal's cash boxes in one hotel (parameters FkTerminal, FK_CustomerHotel).
  void SelectWithCashboxInfo();
};

} // namespace kalvero
