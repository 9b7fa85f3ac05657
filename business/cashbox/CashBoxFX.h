// Units CashBoxFX and CashBoxPersonelXTabFX: the tills of the hotels (petty cash, drawer openings, the
// fiscal register they are connected to), their staff links, the cash-box events and the electronic
// journal of the cash registers.
#pragma once

#include "business/access/TableAccess.h"
#include "business/economy/EconomyKL.h"
#include "platform/rtl/Units.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace kalvero {

// The sort order of the journal.
enum class TReportGroupType : std::uint8_t { rgtNone = 0, rgtCashBox = 1 };

inline constexpr int CashBoxEventCount = 15;
inline constexpr std::array<std::string_view, CashBoxEventCount> CashBoxEventTextAbb{
    "CIS", "CRS", "CRS", "CRS", "CDO", "PCC", "PCW", "PCP", "ZRP", "XRP", "ZRC", "CRC", "CRC", "PRO", "OS"};
inline constexpr std::array<std::string_view, CashBoxEventCount> CashBoxEventText{
    "Cash Incomplete Sales", "Cash Receipt Sales", "Cash Receipt Sales", "Cash Receipt Sales",
    "Cash Drawer Opening",   "Petty Cash Change",  "Price Changed Ware", "Price Changed Product",
    "Z-Report Print",        "X-Report Print",     "Z-Report Copy",      "Cash Receipt Copy",
    "Cash Receipt Copy",     "Cash Proforma",      "Other Sales"};

class TCashBoxFX : public TBaseCashBoxFX {
public:
  explicit TCashBoxFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseCashBoxFX(AOwner, AState, StaticClassName()) {}
  static constexpr const char* StaticClassName() { return "TCashBoxFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // The process-wide instance over every cash box, deleted ones included; read once.
  static TCashBoxFX& Shared();
  // The id of the cash box named "System"; raises EKalveroException when there is none.
  static int GetSystemId();
  static bool Valid(int ACashBox);
  static int GetIdByMarking(std::string_view AValue);
  static std::string GetNameByMarking(std::string_view AValue);
  // Counts one drawer opening in the caller's unit of work; false when there is no such cash box.
  static bool LogOpenTray(TDbState* AState, int ACashBoxId);
  static bool UpdatePettyCash(TDbState* AState, int ACashBoxPk, Currency AAmount);

  // Marks the current row deleted with the business date and time; rows are never removed.
  void Delete() override;
  bool FindById(int AValue);
  void SelectOnlyActive();
  void ExcludeSystem();
  void SelectSelectable();
  void SelectForDepartment(std::string_view APK_DepartmentCSV);
  void Select4Edit();
  void SelectForEditList();
  void SelectWithHotelName();

  // --- Cash-box events and the electronic journal
  static int Cbe2EventCodes(int AValue);
  static bool IsCashTransaction(int AValue);
  static bool IsEvent(int Avalue);
  static int PaymentTypeCodes(TPaymentType APaymentType);
  static std::string GetCashBoxEventAbb(std::string_view AValue);
  static std::string GetCashBoxEventListAbbTextCR_FMT();
  // The journal statement; the caller opens. It runs on SQL Server only (server functions, CROSS APPLY).
  void SelectForJournalReport(TDateTime AFromDate, TDateTime AToDate, std::string_view AHotelNumberCSV,
                              std::string_view ADepartmentCSV, std::string_view AUserIdNumberCSV,
                              std::string_view AWareGroupCSV, std::string_view AWareCSV,
                              TReportGroupType AGroupType, bool EJournalFile);

private:
  std::string GetPaymentTypeCSV() const;
};

class TCashBoxPersonelXTabFX : public TBaseCashBoxPersonelXTabFX {
public:
  explicit TCashBoxPersonelXTabFX(TComponent* AOwner, TDbState* AState = nullptr)
      : TBaseCashBoxPersonelXTabFX(AOwner, AState, StaticClassName()) {}
  static constexpr const char* StaticClassName() { return "TCashBoxPersonelXTabFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // Removes every cash-box link of the staff member (nothing for 0 or less); always true.
  static bool DeleteForPersonel(TDbState* AXState, int AUserIdNumber);
  // Prepares the select of a staff member's cash boxes in one department (FK_Personel, FK_Department).
  void SelectWithCashboxInfo();
};

namespace CashBoxFX {
void Initialization();
// Frees the shared instance.
void Finalization();
} // namespace CashBoxFX
extern const TUnit CashBoxFXUnit;

} // namespace kalvero
