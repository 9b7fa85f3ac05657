// Units FolioTL (the folio types) and DepartmentFX: the departments of the hotels, their one-character
// codes, the shared lists the login service reads, and the select builders of the business layer.
#pragma once

#include "business/access/TableAccess.h"
#include "core/SystemTL.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace kalvero {

enum class TFolioType : std::uint8_t { ftNotDefined, ftSales, ftInvoice, ftRoom, ftHall, ftTable, ftMain };
using TFolioTypeSet = TSet<TFolioType, 7>;

class TDepartmentFX : public TBaseDepartmentsFX {
public:
  explicit TDepartmentFX(TComponent* AOwner, TDbState* AState = nullptr);
  static constexpr const char* StaticClassName() { return "TDepartmentFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  // The code alphabet, positions 1..35.
  static constexpr std::string_view Alphabet = "123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

  // --- Codes, without the database
  static std::string DepartmentStr() { return std::string(Alphabet); }
  // The codes at the comma-separated positions; a position outside 1..35 adds nothing.
  static std::string DepartmentStrList(std::string_view APK_Departments);
  static bool Validate(std::string_view AValue, std::string_view AValidDepartments);
  // Upper-cases and filters Departments; 0, 1, 2 or -1 for the last character examined.
  static int ValidateStr(std::string& Departments, std::string_view AValidDepartments);

  // --- Lookups through the shared list of active departments
  // '\0' when there is no such department or its code is empty.
  static char DepartmentNumberById(int ADepartmentId);
  static int DepartmentNumberToPK_Department(std::string_view ADepartmentNumber, int AHotelNumber);
  static std::string PK_DepartmentToDepartmentNumber(int APK_Department, int AHotelNumber);

  // --- Class functions with a query of their own
  static bool IsDepartmentInHotel(std::string_view ADepartmentNumber, int AHotelNumber);
  static std::string PKDepartmentStrList(std::string_view ADepartments, std::string_view AHotelCSV);
  static std::string PKDepartmentStrList(std::string_view ADepartments);
  // The first active automatic-charge department (-1: none); a hotel of -1 becomes that department's hotel.
  static int GetDefaultAutoChargeDepartment(int& AHotelNumber, bool AWorkAsUsual);

  // --- Shared instances under the root component, opened once
  static TDepartmentFX& Shared();
  static TDepartmentFX& SharedInclDisabled();

  // --- Select builders
  void SelectOnlyActive();
  void ClearWhereSQL() { WhereSQL().Clear(); }
  void SelectForHotel(std::string_view AHotelNumberCSV);
  void SelectUserRelated(int AUserNumber);
  void SelectLast();
  void SelectLoginDepartments();
  void SelectWithHotels(std::string_view AHotelNumberList, bool AOnlyActive);
  void Select4Selector(std::string_view AhotelNumberList, bool AOnlyActive);
  void SelectWithChecked(std::string_view AHotelCSV);
  void SelectWithUserIdNumber(int APK_UserIdNumber);
  void SelectWithWareDepartments(int AWareNumber);
  void OrderByDepartmentNumber(bool Value);
  void SetActive(bool Value) override;

  // --- Row operations
  bool FindName(std::string_view Value);
  bool FindPKDepartmentNumber(int Value);
  bool FindDepartmentNumber(char Value);
  bool FindByHotel(int AHotelNumber, int APkDepartment);
  bool GetPK_Department(char ADepartmentNumber, int& APK_Department);
  Variant GetFieldValue(int ADepartmentId, std::string_view AFieldName);
  bool GetDefaultPayment(int& ADefaultPayment);
  bool GetDefaultPaymentById(int ADepartmentId, int& ADefaultPayment);
  bool QuickLogin(bool IsTablet) const;
  bool QuickUserChange(bool IsTablet) const;
  bool QuickUserChangeSelector(bool IsTablet) const;
  int MatchCount(std::string_view FieldName, int KeyValue);
  void RefreshOrder(TDataSet& SharedHotelsDataset);
  std::string GetNextValid(int LastHotelNumber);
  std::string GetDepartmentList();

  // --- Properties
  const std::string& All();
  int BarPaymentWidth() const;
  int BarWareWidth() const;
  TFolioTypeSet BillPrintCorrOnlyTypeSet() const;
  TClientDataSet& Clone();
  char DepartmentNumber() const;
  void SetDepartmentNumber(char Value);
  bool EnterGuestCountAtCheckin() const;
  bool ForceUponOperator() const { return Access().GetForceOnCashierID(); }
  const std::string& HotelNumbers() const noexcept { return FHotelNumbers; }
  void SetHotelNumbers(std::string Value) { FHotelNumbers = std::move(Value); }
  bool LoginByPin() const;
  int TransferWareID() const { return Access().GetTransferID(); }
  bool OneClickPosting() const { return Access().GetOneClickPosting(); }

protected:
  void ClientUpdate(TzuObserver* Sender, int Msg, TObject* Data) override;

private:
  TDepartmentsAccess& Access() const noexcept { return const_cast<TDepartmentFX*>(this)->Properties(); }
  bool TargetActive() const noexcept { return GetActive(); }
  bool HasField(std::string_view AFieldName) const;
  char GetLastDepartmentNumber(int LastHotelNumber);
  void AddHotelNumbersLine();
  static TDepartmentFX& SharedNamed(const char* AName, bool AOnlyActive);

  TClientDataSet* FClone = nullptr; // owned as a component
  std::string FAll;
  std::string FHotelNumbers;
  std::string FHotelNumbersLine; // the where line the last opening added for FHotelNumbers
};

} // namespace kalvero
