// The catalogue of the product database: one definition class per table, each filling itself with the
// table's columns, relations and lookups, and the process-wide catalogue object that owns one of each.
// Every entry name is also a compile-time constant of its table's class (TCustomerDef::CustomerNumber), so
// code names columns through the catalogue and the compiler catches a misspelt one.
#pragma once

#include "platform/rtl/Units.h"
#include "platform/sql/FieldType.h"
#include "schema/DataClasses.h"

#include <cstddef>
#include <cstdint>
#include <iterator>
#include <memory>
#include <string_view>

namespace kalvero {

using namespace std::string_view_literals;

// One entry as a table's constructor adds it; kept as constant data so that the 4,732 entries cost
// no code of their own.
struct TEntryRow {
  enum : std::uint8_t { R = 1, V = 2, K = 4, RV = R | V, RK = R | K, CurrencyFlag = 8 };

  std::string_view FieldName;
  TFieldType DataType = TFieldType::ftUnknown;
  std::int32_t Size = 0;
  std::uint8_t Flags = 0;
  std::string_view KeyNames;
  std::string_view FKeyNames;
  std::string_view FTableName;
  std::string_view ResultField;

  static constexpr TEntryRow Column(std::string_view AName, TFieldType AType, std::int32_t ASize,
                                    std::uint8_t AFlags = 0) {
    return TEntryRow{AName, AType, ASize, AFlags, {}, {}, {}, {}};
  }
  // A money column: added through the currency overload with currency True and precision 10.
  static constexpr TEntryRow CurrencyColumn(std::string_view AName, TFieldType AType, std::int32_t ASize,
                                            std::uint8_t AFlags) {
    return TEntryRow{AName, AType, ASize, static_cast<std::uint8_t>(AFlags | CurrencyFlag), {}, {}, {}, {}};
  }
  static constexpr TEntryRow Relation(std::string_view AName, std::string_view AKeyNames,
                                      std::string_view AFTableName, std::string_view AFKeyNames) {
    return TEntryRow{AName, TFieldType::ftUnknown, 0, 0, AKeyNames, AFKeyNames, AFTableName, {}};
  }
  static constexpr TEntryRow Lookup(std::string_view AName, TFieldType AType, std::int32_t ASize,
                                    std::string_view AKeyNames, std::string_view AFTableName,
                                    std::string_view AFKeyNames, std::string_view AResultField) {
    return TEntryRow{AName, AType, ASize, 0, AKeyNames, AFKeyNames, AFTableName, AResultField};
  }
};

// Adds the rows to the definition in order, each through TTableDef::Add as its kind requires.
void AddEntryRows(TTableDef& ADef, const TEntryRow* ARows, std::size_t ACount);

class TAccountDailyDef final : public TTableDef {
public:
  explicit TAccountDailyDef(bool AValue = true);
  static constexpr std::string_view AccountNumber = "AccountNumber"sv;
  static constexpr std::string_view AmountCredit = "AmountCredit"sv;
  static constexpr std::string_view AmountDebit = "AmountDebit"sv;
  static constexpr std::string_view Date = "Date"sv;
  static constexpr std::string_view FK_DepartmentNumber = "FK_DepartmentNumber"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view TurnOverCredit = "TurnOverCredit"sv;
  static constexpr std::string_view TurnOverDebit = "TurnOverDebit"sv;
  static constexpr std::string_view DEPARTMENTS = "DEPARTMENTS"sv;
};

class TAccountDepartmentXtabDef final : public TTableDef {
public:
  explicit TAccountDepartmentXtabDef(bool AValue = true);
  static constexpr std::string_view AccountNumber = "AccountNumber"sv;
  static constexpr std::string_view FK_Department = "FK_Department"sv;
};

class TAccountGiftTokenTypeXTabDef final : public TTableDef {
public:
  explicit TAccountGiftTokenTypeXTabDef(bool AValue = true);
  static constexpr std::string_view FK_AccountNumber = "FK_AccountNumber"sv;
  static constexpr std::string_view FK_GiftTokenTypeId = "FK_GiftTokenTypeId"sv;
  static constexpr std::string_view ACCOUNTSREL = "ACCOUNTSREL"sv;
  static constexpr std::string_view GIFTTOKENTYPEXTAB_GIFTTOKENTYPEREL =
      "GIFTTOKENTYPEXTAB_GIFTTOKENTYPEREL"sv;
};

class TAccountGroupsDef final : public TTableDef {
public:
  explicit TAccountGroupsDef(bool AValue = true);
  static constexpr std::string_view AccountGroupNumber = "AccountGroupNumber"sv;
  static constexpr std::string_view GroupName = "GroupName"sv;
  static constexpr std::string_view GroupNumber = "GroupNumber"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
};

class TAccountsDef final : public TTableDef {
public:
  explicit TAccountsDef(bool AValue = true);
  static constexpr std::string_view AccountArt = "AccountArt"sv;
  static constexpr std::string_view AccountGroupNumber = "AccountGroupNumber"sv;
  static constexpr std::string_view AccountNumber = "AccountNumber"sv;
  static constexpr std::string_view AccountText = "AccountText"sv;
  static constexpr std::string_view AccountType = "AccountType"sv;
  static constexpr std::string_view Balance = "Balance"sv;
  static constexpr std::string_view Code = "Code"sv;
  static constexpr std::string_view DFRB = "DFRB"sv;
  static constexpr std::string_view ExportAccountNumber = "ExportAccountNumber"sv;
  static constexpr std::string_view ExportAccountSummarized = "ExportAccountSummarized"sv;
  static constexpr std::string_view ExportDepartmentNumber = "ExportDepartmentNumber"sv;
  static constexpr std::string_view ExportProjectCodeNumber = "ExportProjectCodeNumber"sv;
  static constexpr std::string_view FkAccountVatGroup = "FkAccountVatGroup"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view TurnOverGroupNumber = "TurnOverGroupNumber"sv;
  static constexpr std::string_view VAT = "VAT"sv;
  static constexpr std::string_view VatAccountNumber = "VatAccountNumber"sv;
  static constexpr std::string_view VATValueNumber = "VATValueNumber"sv;
  static constexpr std::string_view ACCOUNTVATGROUP = "ACCOUNTVATGROUP"sv;
  static constexpr std::string_view AccountGiftTokenTypeXTab = "AccountGiftTokenTypeXTab"sv;
  static constexpr std::string_view DebtorAccountingFK_AccountNumberBalance =
      "DebtorAccountingFK_AccountNumberBalance"sv;
  static constexpr std::string_view DebtorAccountingFK_AccountNumberPayment =
      "DebtorAccountingFK_AccountNumberPayment"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
  static constexpr std::string_view WareBalanceAccountNumber = "WareBalanceAccountNumber"sv;
  static constexpr std::string_view Ware = "Ware"sv;
};

class TAccountVatGroupDef final : public TTableDef {
public:
  explicit TAccountVatGroupDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view OrderNumber = "OrderNumber"sv;
  static constexpr std::string_view PkAccountVatGroup = "PkAccountVatGroup"sv;
  static constexpr std::string_view Profile = "Profile"sv;
  static constexpr std::string_view Accounts = "Accounts"sv;
};

class TAdditionalSalesFromTurnoverDef final : public TTableDef {
public:
  explicit TAdditionalSalesFromTurnoverDef(bool AValue = true);
  static constexpr std::string_view FK_DepartmentNumber = "FK_DepartmentNumber"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view Ratio = "Ratio"sv;
  static constexpr std::string_view RatioInPercent = "RatioInPercent"sv;
  static constexpr std::string_view TurnoverGroup = "TurnoverGroup"sv;
  static constexpr std::string_view YearMonth = "YearMonth"sv;
};

class TAddressMailDef final : public TTableDef {
public:
  explicit TAddressMailDef(bool AValue = true);
  static constexpr std::string_view FkAddress = "FkAddress"sv;
  static constexpr std::string_view Mail = "Mail"sv;
  static constexpr std::string_view MailType = "MailType"sv;
  static constexpr std::string_view PkAddressMail = "PkAddressMail"sv;
  static constexpr std::string_view RESERVATIONADDRESS = "RESERVATIONADDRESS"sv;
};

class TAllocationProfileDef final : public TTableDef {
public:
  explicit TAllocationProfileDef(bool AValue = true);
  static constexpr std::string_view AllocationProfileNumber = "AllocationProfileNumber"sv;
  static constexpr std::string_view DefaultProfile = "DefaultProfile"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view Shortcut = "Shortcut"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view RoomAllocationProfileXTab = "RoomAllocationProfileXTab"sv;
};

class TAllotmentHotelNoteDef final : public TTableDef {
public:
  explicit TAllotmentHotelNoteDef(bool AValue = true);
  static constexpr std::string_view FK_AllotmentNumber = "FK_AllotmentNumber"sv;
  static constexpr std::string_view FK_HotelCustomerNumber = "FK_HotelCustomerNumber"sv;
  static constexpr std::string_view Note = "Note"sv;
};

class TAllotmentHotelXTABDef final : public TTableDef {
public:
  explicit TAllotmentHotelXTABDef(bool AValue = true);
  static constexpr std::string_view AllotmentNumber = "AllotmentNumber"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view ALLOTMENTS = "ALLOTMENTS"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
};

class TAllotmentLinesDef final : public TTableDef {
public:
  explicit TAllotmentLinesDef(bool AValue = true);
  static constexpr std::string_view AllotmentNumber = "AllotmentNumber"sv;
  static constexpr std::string_view AvailBeforeRelease = "AvailBeforeRelease"sv;
  static constexpr std::string_view Blocked = "Blocked"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view InitialCount = "InitialCount"sv;
  static constexpr std::string_view RoomTypeNumber = "RoomTypeNumber"sv;
  static constexpr std::string_view TotalChange = "TotalChange"sv;
  static constexpr std::string_view ALLOTMENTS = "ALLOTMENTS"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
};

class TAllotmentPaymentXTABDef final : public TTableDef {
public:
  explicit TAllotmentPaymentXTABDef(bool AValue = true);
  static constexpr std::string_view FK_AllotmentNumber = "FK_AllotmentNumber"sv;
  static constexpr std::string_view FK_Warenumber = "FK_Warenumber"sv;
  static constexpr std::string_view ALLOTMENTS = "ALLOTMENTS"sv;
  static constexpr std::string_view WARE = "WARE"sv;
};

class TAllotmentPOSxtabDef final : public TTableDef {
public:
  explicit TAllotmentPOSxtabDef(bool AValue = true);
  static constexpr std::string_view AllotMentNumber = "AllotMentNumber"sv;
  static constexpr std::string_view PointOfsaleNumber = "PointOfsaleNumber"sv;
};

class TAllotmentsDef final : public TTableDef {
public:
  explicit TAllotmentsDef(bool AValue = true);
  static constexpr std::string_view Active = "Active"sv;
  static constexpr std::string_view AllotmentNumber = "AllotmentNumber"sv;
  static constexpr std::string_view ChainName = "ChainName"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view EndDate = "EndDate"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view FK_ProjectCode = "FK_ProjectCode"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view ReleaseDays = "ReleaseDays"sv;
  static constexpr std::string_view StartDate = "StartDate"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view AllotmentLines = "AllotmentLines"sv;
  static constexpr std::string_view PROJECTCODES = "PROJECTCODES"sv;
  static constexpr std::string_view AllotmentHotelXTAB = "AllotmentHotelXTAB"sv;
  static constexpr std::string_view AllotmentPaymentXTAB = "AllotmentPaymentXTAB"sv;
  static constexpr std::string_view CustomerAllotmentsXTab = "CustomerAllotmentsXTab"sv;
  static constexpr std::string_view Location = "Location"sv;
  static constexpr std::string_view ProductExtended = "ProductExtended"sv;
  static constexpr std::string_view ReservationMain = "ReservationMain"sv;
  static constexpr std::string_view WareAllotmentXTab = "WareAllotmentXTab"sv;
};

class TAllotmentSegXTabDef final : public TTableDef {
public:
  explicit TAllotmentSegXTabDef(bool AValue = true);
  static constexpr std::string_view AllotmentNumber = "AllotmentNumber"sv;
  static constexpr std::string_view SegmentNumber = "SegmentNumber"sv;
};

class TAreaFunctionsDef final : public TTableDef {
public:
  explicit TAreaFunctionsDef(bool AValue = true);
  static constexpr std::string_view AreaFunctionNumber = "AreaFunctionNumber"sv;
  static constexpr std::string_view AreaNumber = "AreaNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view Name = "Name"sv;
};

class TArrangementLineDepartmentXTabDef final : public TTableDef {
public:
  explicit TArrangementLineDepartmentXTabDef(bool AValue = true);
  static constexpr std::string_view FK_ArrangementLineNumber = "FK_ArrangementLineNumber"sv;
  static constexpr std::string_view FK_DepartmentNumber = "FK_DepartmentNumber"sv;
  static constexpr std::string_view ARRANGEMENTLINES = "ARRANGEMENTLINES"sv;
  static constexpr std::string_view DEPARTMENTS = "DEPARTMENTS"sv;
};

class TArrangementLineLogDef final : public TTableDef {
public:
  explicit TArrangementLineLogDef(bool AValue = true);
  static constexpr std::string_view ArrangementLineFk = "ArrangementLineFk"sv;
  static constexpr std::string_view ArrangementLineLogPk = "ArrangementLineLogPk"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view Pcs = "Pcs"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view WareFk = "WareFk"sv;
};

class TArrangementLinesDef final : public TTableDef {
public:
  explicit TArrangementLinesDef(bool AValue = true);
  static constexpr std::string_view ArrangementLineNumber = "ArrangementLineNumber"sv;
  static constexpr std::string_view AttachedRoomLine = "AttachedRoomLine"sv;
  static constexpr std::string_view Correction = "Correction"sv;
  static constexpr std::string_view CurrencyRate = "CurrencyRate"sv;
  static constexpr std::string_view Date = "Date"sv;
  static constexpr std::string_view DepartureTime = "DepartureTime"sv;
  static constexpr std::string_view FK_CurrencyCountryNumber = "FK_CurrencyCountryNumber"sv;
  static constexpr std::string_view FK_ExDepartment = "FK_ExDepartment"sv;
  static constexpr std::string_view FK_HallLineNumber = "FK_HallLineNumber"sv;
  static constexpr std::string_view FK_HallNumber = "FK_HallNumber"sv;
  static constexpr std::string_view FK_PacketChargeDepartment = "FK_PacketChargeDepartment"sv;
  static constexpr std::string_view HallNumber = "HallNumber"sv;
  static constexpr std::string_view IsArrLineMoved = "IsArrLineMoved"sv;
  static constexpr std::string_view IsPiecesUserModified = "IsPiecesUserModified"sv;
  static constexpr std::string_view IsUserModified = "IsUserModified"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view PacketItemNumber = "PacketItemNumber"sv;
  static constexpr std::string_view PacketItemPrice = "PacketItemPrice"sv;
  static constexpr std::string_view PacketItemTime = "PacketItemTime"sv;
  static constexpr std::string_view PacketItemWareNumber = "PacketItemWareNumber"sv;
  static constexpr std::string_view PacketItemWareText = "PacketItemWareText"sv;
  static constexpr std::string_view Pieces = "Pieces"sv;
  static constexpr std::string_view PiecesModifiedDiff = "PiecesModifiedDiff"sv;
  static constexpr std::string_view PlaceText = "PlaceText"sv;
  static constexpr std::string_view Price = "Price"sv;
  static constexpr std::string_view Priority = "Priority"sv;
  static constexpr std::string_view ReadOnly = "ReadOnly"sv;
  static constexpr std::string_view Time = "Time"sv;
  static constexpr std::string_view TimeDT = "TimeDT"sv;
  static constexpr std::string_view TotalPrice = "TotalPrice"sv;
  static constexpr std::string_view WareHasRule = "WareHasRule"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view WareText = "WareText"sv;
  static constexpr std::string_view COUNTRIESCURRENCY = "COUNTRIESCURRENCY"sv;
  static constexpr std::string_view WARE = "WARE"sv;
  static constexpr std::string_view ArrangementLineDepartmentXTab = "ArrangementLineDepartmentXTab"sv;
  static constexpr std::string_view ArrangementReservationConferenceLineXtab =
      "ArrangementReservationConferenceLineXtab"sv;
  static constexpr std::string_view ArrangementReservationsXtab = "ArrangementReservationsXtab"sv;
  static constexpr std::string_view ArrangementRoomXtab = "ArrangementRoomXtab"sv;
};

class TArrangementLinesDeletedDef final : public TTableDef {
public:
  explicit TArrangementLinesDeletedDef(bool AValue = true);
  static constexpr std::string_view AttachedRoomLine = "AttachedRoomLine"sv;
  static constexpr std::string_view Correction = "Correction"sv;
  static constexpr std::string_view CurrencyRate = "CurrencyRate"sv;
  static constexpr std::string_view Date = "Date"sv;
  static constexpr std::string_view DepartureTime = "DepartureTime"sv;
  static constexpr std::string_view FK_CurrencyCountryNumber = "FK_CurrencyCountryNumber"sv;
  static constexpr std::string_view FK_ExDepartment = "FK_ExDepartment"sv;
  static constexpr std::string_view FK_HallLineNumber = "FK_HallLineNumber"sv;
  static constexpr std::string_view FK_HallNumber = "FK_HallNumber"sv;
  static constexpr std::string_view FK_PacketChargeDepartment = "FK_PacketChargeDepartment"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view HallNumber = "HallNumber"sv;
  static constexpr std::string_view IsPiecesUserModified = "IsPiecesUserModified"sv;
  static constexpr std::string_view LastUpdDateStamp = "LastUpdDateStamp"sv;
  static constexpr std::string_view LineNumber = "LineNumber"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view PacketItemNumber = "PacketItemNumber"sv;
  static constexpr std::string_view PacketItemPrice = "PacketItemPrice"sv;
  static constexpr std::string_view PacketItemTime = "PacketItemTime"sv;
  static constexpr std::string_view PacketItemWarenumber = "PacketItemWarenumber"sv;
  static constexpr std::string_view PacketItemWareText = "PacketItemWareText"sv;
  static constexpr std::string_view Pieces = "Pieces"sv;
  static constexpr std::string_view PiecesModifiedDiff = "PiecesModifiedDiff"sv;
  static constexpr std::string_view PlaceText = "PlaceText"sv;
  static constexpr std::string_view Price = "Price"sv;
  static constexpr std::string_view Priority = "Priority"sv;
  static constexpr std::string_view ReadOnly = "ReadOnly"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view Time = "Time"sv;
  static constexpr std::string_view TotalPrice = "TotalPrice"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view WareText = "WareText"sv;
};

class TArrangementLinesDepDeletedDef final : public TTableDef {
public:
  explicit TArrangementLinesDepDeletedDef(bool AValue = true);
  static constexpr std::string_view Date = "Date"sv;
  static constexpr std::string_view DepartureTime = "DepartureTime"sv;
  static constexpr std::string_view FK_DepartmentNumber = "FK_DepartmentNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view LineNumber = "LineNumber"sv;
  static constexpr std::string_view PacketItemNumber = "PacketItemNumber"sv;
  static constexpr std::string_view PacketItemPrice = "PacketItemPrice"sv;
  static constexpr std::string_view PacketItemTime = "PacketItemTime"sv;
  static constexpr std::string_view PacketItemWarenumber = "PacketItemWarenumber"sv;
  static constexpr std::string_view PacketItemWareText = "PacketItemWareText"sv;
  static constexpr std::string_view Price = "Price"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view Time = "Time"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
};

class TArrangementMenuXTabDef final : public TTableDef {
public:
  explicit TArrangementMenuXTabDef(bool AValue = true);
  static constexpr std::string_view ArrangementLineNumber = "ArrangementLineNumber"sv;
  static constexpr std::string_view MenuArrangementLineNumber = "MenuArrangementLineNumber"sv;
};

class TArrangementReservationConferenceLineXtabDef final : public TTableDef {
public:
  explicit TArrangementReservationConferenceLineXtabDef(bool AValue = true);
  static constexpr std::string_view ArrangementLineNumber = "ArrangementLineNumber"sv;
  static constexpr std::string_view ReservationConfLineNumber = "ReservationConfLineNumber"sv;
  static constexpr std::string_view ARRANGEMENTLINES = "ARRANGEMENTLINES"sv;
  static constexpr std::string_view RESERVATIONCONFERENCELINEXTAB_RESERVATIONCONFERENCELINE =
      "RESERVATIONCONFERENCELINEXTAB_RESERVATIONCONFERENCELINE"sv;
};

class TArrangementReservationsXtabDef final : public TTableDef {
public:
  explicit TArrangementReservationsXtabDef(bool AValue = true);
  static constexpr std::string_view ArrangementLineNumber = "ArrangementLineNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view PlusProductLineNumber = "PlusProductLineNumber"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view ARRANGEMENTLINES = "ARRANGEMENTLINES"sv;
};

class TArrangementRoomXtabDef final : public TTableDef {
public:
  explicit TArrangementRoomXtabDef(bool AValue = true);
  static constexpr std::string_view ArrangementLineNumber = "ArrangementLineNumber"sv;
  static constexpr std::string_view Linenumber = "Linenumber"sv;
  static constexpr std::string_view PacketItemNumber = "PacketItemNumber"sv;
  static constexpr std::string_view PlusProductLineNumber = "PlusProductLineNumber"sv;
  static constexpr std::string_view ARRANGEMENTLINES = "ARRANGEMENTLINES"sv;
  static constexpr std::string_view PACKETITEM_NEW = "PACKETITEM_NEW"sv;
};

class TAttachmentDef final : public TTableDef {
public:
  explicit TAttachmentDef(bool AValue = true);
  static constexpr std::string_view AddressTypeNumber = "AddressTypeNumber"sv;
  static constexpr std::string_view AttachmentNumber = "AttachmentNumber"sv;
  static constexpr std::string_view Batch = "Batch"sv;
  static constexpr std::string_view Blob = "Blob"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FileGroup = "FileGroup"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view Readonly = "Readonly"sv;
  static constexpr std::string_view TemplateNumber = "TemplateNumber"sv;
  static constexpr std::string_view CustomerAttachmentXTab = "CustomerAttachmentXTab"sv;
  static constexpr std::string_view ProductCertificate = "ProductCertificate"sv;
  static constexpr std::string_view ReservationAttachmentXTab = "ReservationAttachmentXTab"sv;
};

class TAttachmentHiddenDef final : public TTableDef {
public:
  explicit TAttachmentHiddenDef(bool AValue = true);
  static constexpr std::string_view AddressTypeNumber = "AddressTypeNumber"sv;
  static constexpr std::string_view AttachmentNumber = "AttachmentNumber"sv;
  static constexpr std::string_view Batch = "Batch"sv;
  static constexpr std::string_view Blob = "Blob"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FileGroup = "FileGroup"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view Readonly = "Readonly"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view TemplateNumber = "TemplateNumber"sv;
};

class TAudit_Log_DataDef final : public TTableDef {
public:
  explicit TAudit_Log_DataDef(bool AValue = true);
  static constexpr std::string_view Audit_Log_Data_Id = "Audit_Log_Data_Id"sv;
  static constexpr std::string_view Audit_Log_Transaction_Id = "Audit_Log_Transaction_Id"sv;
  static constexpr std::string_view Col_Name = "Col_Name"sv;
  static constexpr std::string_view Data_Type = "Data_Type"sv;
  static constexpr std::string_view Key1 = "Key1"sv;
  static constexpr std::string_view Key2 = "Key2"sv;
  static constexpr std::string_view Key3 = "Key3"sv;
  static constexpr std::string_view Key4 = "Key4"sv;
  static constexpr std::string_view New_Value = "New_Value"sv;
  static constexpr std::string_view New_Value_Blob = "New_Value_Blob"sv;
  static constexpr std::string_view New_Value_Long = "New_Value_Long"sv;
  static constexpr std::string_view Old_Value = "Old_Value"sv;
  static constexpr std::string_view Old_Value_Long = "Old_Value_Long"sv;
  static constexpr std::string_view Primary_Key = "Primary_Key"sv;
  static constexpr std::string_view Primary_Key_Data = "Primary_Key_Data"sv;
  static constexpr std::string_view AUDIT_LOG_TRANSACTIONSRELATION = "AUDIT_LOG_TRANSACTIONSRELATION"sv;
};

class TAudit_Log_TransactionAudit_Log_TransactionXTabDef final : public TTableDef {
public:
  explicit TAudit_Log_TransactionAudit_Log_TransactionXTabDef(bool AValue = true);
  static constexpr std::string_view FKAudit_Log_Transaction_Id1 = "FKAudit_Log_Transaction_Id1"sv;
  static constexpr std::string_view FKAudit_Log_Transaction_Id2 = "FKAudit_Log_Transaction_Id2"sv;
  static constexpr std::string_view AUDIT_LOG_TRANSACTIONS = "AUDIT_LOG_TRANSACTIONS"sv;
  static constexpr std::string_view AUDIT_LOG_TRANSACTIONS1 = "AUDIT_LOG_TRANSACTIONS1"sv;
};

class TAudit_Log_TransactionsDef final : public TTableDef {
public:
  explicit TAudit_Log_TransactionsDef(bool AValue = true);
  static constexpr std::string_view Affected_Rows = "Affected_Rows"sv;
  static constexpr std::string_view App_Name = "App_Name"sv;
  static constexpr std::string_view Audit_Action_Id = "Audit_Action_Id"sv;
  static constexpr std::string_view Audit_Log_Transaction_Id = "Audit_Log_Transaction_Id"sv;
  static constexpr std::string_view Database = "Database"sv;
  static constexpr std::string_view FK_CashBox = "FK_CashBox"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view Host_Name = "Host_Name"sv;
  static constexpr std::string_view Modified_By = "Modified_By"sv;
  static constexpr std::string_view Modified_Date = "Modified_Date"sv;
  static constexpr std::string_view ProgramPart = "ProgramPart"sv;
  static constexpr std::string_view RealDateTime = "RealDateTime"sv;
  static constexpr std::string_view SysObj_Id = "SysObj_Id"sv;
  static constexpr std::string_view Table_Name = "Table_Name"sv;
  static constexpr std::string_view Table_Schema = "Table_Schema"sv;
  static constexpr std::string_view TerminalName = "TerminalName"sv;
  static constexpr std::string_view Audit_Log_Data = "Audit_Log_Data"sv;
  static constexpr std::string_view
      Audit_Log_TransactionAudit_Log_TransactionXTabFKAudit_Log_Transaction_Id1 =
          "Audit_Log_TransactionAudit_Log_TransactionXTabFKAudit_Log_Transaction_Id1"sv;
  static constexpr std::string_view Audit_Log_TransactionAudit_Log_TransactionXTab =
      "Audit_Log_TransactionAudit_Log_TransactionXTab"sv;
};

class TAvailabilityDef final : public TTableDef {
public:
  explicit TAvailabilityDef(bool AValue = true);
  static constexpr std::string_view Adult = "Adult"sv;
  static constexpr std::string_view AllotmentRoom = "AllotmentRoom"sv;
  static constexpr std::string_view Children1 = "Children1"sv;
  static constexpr std::string_view Children2 = "Children2"sv;
  static constexpr std::string_view Date = "Date"sv;
  static constexpr std::string_view DateSales = "DateSales"sv;
  static constexpr std::string_view FK_PointOfSaleNumber = "FK_PointOfSaleNumber"sv;
  static constexpr std::string_view FK_RoomTypeNumber = "FK_RoomTypeNumber"sv;
  static constexpr std::string_view FK_SegmentNumber = "FK_SegmentNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view PaxAllotment = "PaxAllotment"sv;
  static constexpr std::string_view SoldPrice = "SoldPrice"sv;
  static constexpr std::string_view SoldRoom = "SoldRoom"sv;
};

class TTallgroveDef final : public TTableDef {
public:
  explicit TTallgroveDef(bool AValue = true);
  static constexpr std::string_view TGR_BirthDate = "TGR_BirthDate"sv;
  static constexpr std::string_view TGR_CreationDate = "TGR_CreationDate"sv;
  static constexpr std::string_view TGR_CustomerID = "TGR_CustomerID"sv;
  static constexpr std::string_view TGR_ID = "TGR_ID"sv;
  static constexpr std::string_view TGR_NightsToMaintainTier = "TGR_NightsToMaintainTier"sv;
  static constexpr std::string_view TGR_NightsToNextTier = "TGR_NightsToNextTier"sv;
  static constexpr std::string_view TGR_Points = "TGR_Points"sv;
  static constexpr std::string_view TGR_PointsExpiryDate = "TGR_PointsExpiryDate"sv;
  static constexpr std::string_view TGR_Program = "TGR_Program"sv;
  static constexpr std::string_view TGR_Status = "TGR_Status"sv;
  static constexpr std::string_view TGR_Tier = "TGR_Tier"sv;
  static constexpr std::string_view TGR_UpdateDate = "TGR_UpdateDate"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view ReservationAddress = "ReservationAddress"sv;
  static constexpr std::string_view ReservationAddressHidden = "ReservationAddressHidden"sv;
};

class TTallgroveTierLevelDef final : public TTableDef {
public:
  explicit TTallgroveTierLevelDef(bool AValue = true);
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view PopupText = "PopupText"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view UserDefined = "UserDefined"sv;
};

class TBillCardInfoDef final : public TTableDef {
public:
  explicit TBillCardInfoDef(bool AValue = true);
  static constexpr std::string_view AccountCredit = "AccountCredit"sv;
  static constexpr std::string_view AccountCreditText = "AccountCreditText"sv;
  static constexpr std::string_view AuthorizationCode = "AuthorizationCode"sv;
  static constexpr std::string_view AuthorizationStatus = "AuthorizationStatus"sv;
  static constexpr std::string_view CardNumberCustCopy = "CardNumberCustCopy"sv;
  static constexpr std::string_view CardNumberHotCopy = "CardNumberHotCopy"sv;
  static constexpr std::string_view CardTypeText = "CardTypeText"sv;
  static constexpr std::string_view CashBackAmount = "CashBackAmount"sv;
  static constexpr std::string_view ConsumedAmount = "ConsumedAmount"sv;
  static constexpr std::string_view ExpireDate = "ExpireDate"sv;
  static constexpr std::string_view Extra = "Extra"sv;
  static constexpr std::string_view OpenTransactionNumber = "OpenTransactionNumber"sv;
  static constexpr std::string_view ResearchNumber = "ResearchNumber"sv;
  static constexpr std::string_view Status = "Status"sv;
  static constexpr std::string_view Tips = "Tips"sv;
  static constexpr std::string_view TransactionNumber = "TransactionNumber"sv;
};

class TBillSortOrderDef final : public TTableDef {
public:
  explicit TBillSortOrderDef(bool AValue = true);
  static constexpr std::string_view BillSortOrderNumber = "BillSortOrderNumber"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view WareBillSortTypesXTab = "WareBillSortTypesXTab"sv;
  static constexpr std::string_view WareGroupBillSortTypesXTab = "WareGroupBillSortTypesXTab"sv;
};

class TBillSortPeriodDef final : public TTableDef {
public:
  explicit TBillSortPeriodDef(bool AValue = true);
  static constexpr std::string_view BillSortPeriodNumber = "BillSortPeriodNumber"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view WareBillSortTypesXTab = "WareBillSortTypesXTab"sv;
  static constexpr std::string_view WareGroupBillSortTypesXTab = "WareGroupBillSortTypesXTab"sv;
};

class TBillSortTypesDef final : public TTableDef {
public:
  explicit TBillSortTypesDef(bool AValue = true);
  static constexpr std::string_view SortBy = "SortBy"sv;
  static constexpr std::string_view SortTypeNumber = "SortTypeNumber"sv;
};

class TBILLTYPESDef final : public TTableDef {
public:
  explicit TBILLTYPESDef(bool AValue = true);
  static constexpr std::string_view BillTypeNumber = "BillTypeNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view Kind = "Kind"sv;
  static constexpr std::string_view OrderByDate = "OrderByDate"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Folios = "Folios"sv;
  static constexpr std::string_view Invoice = "Invoice"sv;
  static constexpr std::string_view PrinterSetupXTab = "PrinterSetupXTab"sv;
  static constexpr std::string_view WareBillSortTypesXTab = "WareBillSortTypesXTab"sv;
  static constexpr std::string_view WareGroupBillSortTypesXTab = "WareGroupBillSortTypesXTab"sv;
};

class TBonusPointsManualDef final : public TTableDef {
public:
  explicit TBonusPointsManualDef(bool AValue = true);
  static constexpr std::string_view BonusPointNumber = "BonusPointNumber"sv;
  static constexpr std::string_view BonusPoints = "BonusPoints"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view CUSTOMERNUMBERRELATION = "CUSTOMERNUMBERRELATION"sv;
  static constexpr std::string_view CUSTOMERHOTELNUMBERRELATION = "CUSTOMERHOTELNUMBERRELATION"sv;
};

class TBudgetMonthDef final : public TTableDef {
public:
  explicit TBudgetMonthDef(bool AValue = true);
  static constexpr std::string_view Amount = "Amount"sv;
  static constexpr std::string_view FK_DepartmentNumber = "FK_DepartmentNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view Month = "Month"sv;
  static constexpr std::string_view TurnoverGroup = "TurnoverGroup"sv;
  static constexpr std::string_view Year = "Year"sv;
};

class TCalenderNotesDef final : public TTableDef {
public:
  explicit TCalenderNotesDef(bool AValue = true);
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view NoteDate = "NoteDate"sv;
  static constexpr std::string_view NoteNumber = "NoteNumber"sv;
  static constexpr std::string_view KalveroModule = "KalveroModule"sv;
};

class TCampaignCodesDef final : public TTableDef {
public:
  explicit TCampaignCodesDef(bool AValue = true);
  static constexpr std::string_view AllowFriday = "AllowFriday"sv;
  static constexpr std::string_view AllowMonday = "AllowMonday"sv;
  static constexpr std::string_view AllowSaturday = "AllowSaturday"sv;
  static constexpr std::string_view AllowSunday = "AllowSunday"sv;
  static constexpr std::string_view AllowThursday = "AllowThursday"sv;
  static constexpr std::string_view AllowTuesday = "AllowTuesday"sv;
  static constexpr std::string_view AllowWednesday = "AllowWednesday"sv;
  static constexpr std::string_view BookingDateActive = "BookingDateActive"sv;
  static constexpr std::string_view BookingFromDate = "BookingFromDate"sv;
  static constexpr std::string_view BookingToDate = "BookingToDate"sv;
  static constexpr std::string_view DaysBeforeArrival = "DaysBeforeArrival"sv;
  static constexpr std::string_view FromDate = "FromDate"sv;
  static constexpr std::string_view Period = "Period"sv;
  static constexpr std::string_view PK_CampaignCode = "PK_CampaignCode"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view ToDate = "ToDate"sv;
  static constexpr std::string_view Reservations = "Reservations"sv;
};

class TCampaignCodesDiscountDef final : public TTableDef {
public:
  explicit TCampaignCodesDiscountDef(bool AValue = true);
  static constexpr std::string_view DiscountType = "DiscountType"sv;
  static constexpr std::string_view FK_HotelCustomerNumber = "FK_HotelCustomerNumber"sv;
  static constexpr std::string_view PK_CampaignCode = "PK_CampaignCode"sv;
  static constexpr std::string_view Value = "Value"sv;
};

class TCampaignCodesHotelDef final : public TTableDef {
public:
  explicit TCampaignCodesHotelDef(bool AValue = true);
  static constexpr std::string_view DiscountCustomerType = "DiscountCustomerType"sv;
  static constexpr std::string_view EnableAssociatedProducts = "EnableAssociatedProducts"sv;
  static constexpr std::string_view FK_AllocationProfileNumber = "FK_AllocationProfileNumber"sv;
  static constexpr std::string_view FK_AllotmentNumber = "FK_AllotmentNumber"sv;
  static constexpr std::string_view FK_HotelCustomerNumber = "FK_HotelCustomerNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view PK_CampaignCode = "PK_CampaignCode"sv;
};

class TCampaignCodesProductsDef final : public TTableDef {
public:
  explicit TCampaignCodesProductsDef(bool AValue = true);
  static constexpr std::string_view Dummy = "Dummy"sv;
  static constexpr std::string_view Enabled = "Enabled"sv;
  static constexpr std::string_view FK_HotelCustomerNumber = "FK_HotelCustomerNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view PK_CampaignCode = "PK_CampaignCode"sv;
  static constexpr std::string_view PRODUCTS_PRODUCTS = "PRODUCTS_PRODUCTS"sv;
};

class TCancellationCodesDef final : public TTableDef {
public:
  explicit TCancellationCodesDef(bool AValue = true);
  static constexpr std::string_view CancellationCodeType = "CancellationCodeType"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view NoteRequired = "NoteRequired"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view CustomerOTA = "CustomerOTA"sv;
};

class TCancelPolicyItemProfileXtabDef final : public TTableDef {
public:
  explicit TCancelPolicyItemProfileXtabDef(bool AValue = true);
  static constexpr std::string_view FK_CancelPolicyItemId = "FK_CancelPolicyItemId"sv;
  static constexpr std::string_view FK_CancelPolicyProfileId = "FK_CancelPolicyProfileId"sv;
  static constexpr std::string_view CANCELPOLICYPROFILE = "CANCELPOLICYPROFILE"sv;
  static constexpr std::string_view CANCELPOLICYPROFILEITEM = "CANCELPOLICYPROFILEITEM"sv;
};

class TCancelPolicyProfileDef final : public TTableDef {
public:
  explicit TCancelPolicyProfileDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view IsDefault = "IsDefault"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view CancelPolicyItemProfileXtab = "CancelPolicyItemProfileXtab"sv;
  static constexpr std::string_view ProductCancelPolicyProfileXTab = "ProductCancelPolicyProfileXTab"sv;
};

class TCancelPolicyProfileItemDef final : public TTableDef {
public:
  explicit TCancelPolicyProfileItemDef(bool AValue = true);
  static constexpr std::string_view CancelDay = "CancelDay"sv;
  static constexpr std::string_view CancelTime = "CancelTime"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view Percentage = "Percentage"sv;
  static constexpr std::string_view ReservationType = "ReservationType"sv;
  static constexpr std::string_view CancelPolicyItemProfileXtab = "CancelPolicyItemProfileXtab"sv;
};

class TCardDef final : public TTableDef {
public:
  explicit TCardDef(bool AValue = true);
  static constexpr std::string_view CardString = "CardString"sv;
  static constexpr std::string_view ControlNo = "ControlNo"sv;
  static constexpr std::string_view Inactive = "Inactive"sv;
  static constexpr std::string_view LogNumber = "LogNumber"sv;
  static constexpr std::string_view PK_Card = "PK_Card"sv;
  static constexpr std::string_view CardTypeXTab = "CardTypeXTab"sv;
  static constexpr std::string_view CustomerCardXTab = "CustomerCardXTab"sv;
  static constexpr std::string_view FolioCardXTab = "FolioCardXTab"sv;
  static constexpr std::string_view GiftTokenCardXtab = "GiftTokenCardXtab"sv;
  static constexpr std::string_view PersonnelCardXTab = "PersonnelCardXTab"sv;
  static constexpr std::string_view ReservationCardXTab = "ReservationCardXTab"sv;
};

class TCardTemplateDef final : public TTableDef {
public:
  explicit TCardTemplateDef(bool AValue = true);
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view PK_CardTemplate = "PK_CardTemplate"sv;
  static constexpr std::string_view RegularExpression = "RegularExpression"sv;
  static constexpr std::string_view CardTypeTemplateXTab = "CardTypeTemplateXTab"sv;
};

class TCardTypeDef final : public TTableDef {
public:
  explicit TCardTypeDef(bool AValue = true);
  static constexpr std::string_view Enabled = "Enabled"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view PK_CardType = "PK_CardType"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view CardTypeExt = "CardTypeExt"sv;
  static constexpr std::string_view CardTypeTemplateXTab = "CardTypeTemplateXTab"sv;
  static constexpr std::string_view CardTypeXTab = "CardTypeXTab"sv;
};

class TCardTypeExtDef final : public TTableDef {
public:
  explicit TCardTypeExtDef(bool AValue = true);
  static constexpr std::string_view ClientType = "ClientType"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view DescriptionShort = "DescriptionShort"sv;
  static constexpr std::string_view Discount = "Discount"sv;
  static constexpr std::string_view DiscountPercent = "DiscountPercent"sv;
  static constexpr std::string_view ExternalCardId = "ExternalCardId"sv;
  static constexpr std::string_view FK_CardTypeId = "FK_CardTypeId"sv;
  static constexpr std::string_view IconURL = "IconURL"sv;
  static constexpr std::string_view ProvideBonus = "ProvideBonus"sv;
  static constexpr std::string_view ProvideCashBack = "ProvideCashBack"sv;
  static constexpr std::string_view ProvideDiscount = "ProvideDiscount"sv;
  static constexpr std::string_view ProviderName = "ProviderName"sv;
  static constexpr std::string_view Tooltip = "Tooltip"sv;
  static constexpr std::string_view ZipRequired = "ZipRequired"sv;
  static constexpr std::string_view CARDTYPEEXT_CARDTYPE = "CARDTYPEEXT_CARDTYPE"sv;
};

class TCardTypeTemplateXTabDef final : public TTableDef {
public:
  explicit TCardTypeTemplateXTabDef(bool AValue = true);
  static constexpr std::string_view FK_CardTemplate = "FK_CardTemplate"sv;
  static constexpr std::string_view FK_CardType = "FK_CardType"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view CARDTEMPLATE = "CARDTEMPLATE"sv;
  static constexpr std::string_view CARDTYPETEMPLATEXTAB_CARDTYPE = "CARDTYPETEMPLATEXTAB_CARDTYPE"sv;
};

class TCardTypeXTabDef final : public TTableDef {
public:
  explicit TCardTypeXTabDef(bool AValue = true);
  static constexpr std::string_view FK_Card = "FK_Card"sv;
  static constexpr std::string_view FK_CardType = "FK_CardType"sv;
  static constexpr std::string_view CARDTYPEXTAB_CARD = "CARDTYPEXTAB_CARD"sv;
  static constexpr std::string_view CARDTYPEXTAB_CARDTYPE = "CARDTYPEXTAB_CARDTYPE"sv;
};

class TCarResJourneyListDef final : public TTableDef {
public:
  explicit TCarResJourneyListDef(bool AValue = true);
  static constexpr std::string_view CarResJourneyListID = "CarResJourneyListID"sv;
  static constexpr std::string_view NameListRequired = "NameListRequired"sv;
  static constexpr std::string_view PortFrom = "PortFrom"sv;
  static constexpr std::string_view PortNameFrom = "PortNameFrom"sv;
  static constexpr std::string_view PortNameTo = "PortNameTo"sv;
  static constexpr std::string_view PortTo = "PortTo"sv;
};

class TCarResReservationXtabDef final : public TTableDef {
public:
  explicit TCarResReservationXtabDef(bool AValue = true);
  static constexpr std::string_view ArrangementLineNumber = "ArrangementLineNumber"sv;
  static constexpr std::string_view CarResBookingBarCode = "CarResBookingBarCode"sv;
  static constexpr std::string_view CarResBookingCode = "CarResBookingCode"sv;
  static constexpr std::string_view CarResBookingRQXML = "CarResBookingRQXML"sv;
  static constexpr std::string_view CarResBookingRSXML = "CarResBookingRSXML"sv;
  static constexpr std::string_view CarResBookingStatus = "CarResBookingStatus"sv;
  static constexpr std::string_view CarResReservationID = "CarResReservationID"sv;
  static constexpr std::string_view CreatedTimeStamp = "CreatedTimeStamp"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view UpdatedTimeStamp = "UpdatedTimeStamp"sv;
};

class TCashBoxDef final : public TTableDef {
public:
  explicit TCashBoxDef(bool AValue = true);
  static constexpr std::string_view Amount = "Amount"sv;
  static constexpr std::string_view CashIdentityIndex = "CashIdentityIndex"sv;
  static constexpr std::string_view CashRegisterMarking = "CashRegisterMarking"sv;
  static constexpr std::string_view ConnectionFCU = "ConnectionFCU"sv;
  static constexpr std::string_view Externals = "Externals"sv;
  static constexpr std::string_view FK_CustomerHotel = "FK_CustomerHotel"sv;
  static constexpr std::string_view FK_Department = "FK_Department"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view OpenCount = "OpenCount"sv;
  static constexpr std::string_view PK_CashBox = "PK_CashBox"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view CashBoxGrandTotal = "CashBoxGrandTotal"sv;
  static constexpr std::string_view CashBoxPersonelXTab = "CashBoxPersonelXTab"sv;
  static constexpr std::string_view CashBoxReport = "CashBoxReport"sv;
  static constexpr std::string_view CashBoxTerminalXTab = "CashBoxTerminalXTab"sv;
  static constexpr std::string_view PersonnelLogInfo = "PersonnelLogInfo"sv;
  static constexpr std::string_view TransactionsRelation = "TransactionsRelation"sv;
};

class TCashBoxGrandTotalDef final : public TTableDef {
public:
  explicit TCashBoxGrandTotalDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_CashBoxId = "FK_CashBoxId"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view ReturnAmount = "ReturnAmount"sv;
  static constexpr std::string_view SaleAmount = "SaleAmount"sv;
  static constexpr std::string_view CASHBOXGRANDTOTAL_CASHBOX = "CASHBOXGRANDTOTAL_CASHBOX"sv;
};

class TCashBoxPersonelXTabDef final : public TTableDef {
public:
  explicit TCashBoxPersonelXTabDef(bool AValue = true);
  static constexpr std::string_view FK_CashBox = "FK_CashBox"sv;
  static constexpr std::string_view FK_Personel = "FK_Personel"sv;
  static constexpr std::string_view CASHBOXPERSONELXTAB_CASHBOX = "CASHBOXPERSONELXTAB_CASHBOX"sv;
  static constexpr std::string_view PERSONELXTAB_PERSONEL = "PERSONELXTAB_PERSONEL"sv;
};

class TCashBoxReportDef final : public TTableDef {
public:
  explicit TCashBoxReportDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_CashBoxId = "FK_CashBoxId"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view ReportId = "ReportId"sv;
  static constexpr std::string_view ReportType = "ReportType"sv;
  static constexpr std::string_view VersionNumber = "VersionNumber"sv;
  static constexpr std::string_view XML = "XML"sv;
  static constexpr std::string_view CASHBOXREPORT_CASHBOX = "CASHBOXREPORT_CASHBOX"sv;
};

class TCashBoxTerminalXTabDef final : public TTableDef {
public:
  explicit TCashBoxTerminalXTabDef(bool AValue = true);
  static constexpr std::string_view FkCashBox = "FkCashBox"sv;
  static constexpr std::string_view FkTerminal = "FkTerminal"sv;
  static constexpr std::string_view CASHBOXTERMINALXTAB_CASHBOX = "CASHBOXTERMINALXTAB_CASHBOX"sv;
  static constexpr std::string_view TERMINALS = "TERMINALS"sv;
};

class TCategoryDef final : public TTableDef {
public:
  explicit TCategoryDef(bool AValue = true);
  static constexpr std::string_view CategoryNumber = "CategoryNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view CategoryPosXTab = "CategoryPosXTab"sv;
  static constexpr std::string_view ConferenceRoomsCategoryXtab = "ConferenceRoomsCategoryXtab"sv;
  static constexpr std::string_view FollowupCategoryXTab = "FollowupCategoryXTab"sv;
  static constexpr std::string_view ProductsCategoryXtab = "ProductsCategoryXtab"sv;
  static constexpr std::string_view WareCategoryDiscountXTab = "WareCategoryDiscountXTab"sv;
};

class TCategoryCollectionDef final : public TTableDef {
public:
  explicit TCategoryCollectionDef(bool AValue = true);
  static constexpr std::string_view CollectionNumber = "CollectionNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Type_ = "Type"sv;
};

class TCategoryCollectionCustomerXTabDef final : public TTableDef {
public:
  explicit TCategoryCollectionCustomerXTabDef(bool AValue = true);
  static constexpr std::string_view CollectionNumber = "CollectionNumber"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view GroupNumber = "GroupNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
};

class TCategoryCollectionXTabCustomerDef final : public TTableDef {
public:
  explicit TCategoryCollectionXTabCustomerDef(bool AValue = true);
  static constexpr std::string_view CollectionNumber = "CollectionNumber"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
};

class TCategoryGroupDef final : public TTableDef {
public:
  explicit TCategoryGroupDef(bool AValue = true);
  static constexpr std::string_view GDescription = "GDescription"sv;
  static constexpr std::string_view GroupNumber = "GroupNumber"sv;
  static constexpr std::string_view GText = "GText"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view CategoryGroupPersonnelXTab = "CategoryGroupPersonnelXTab"sv;
  static constexpr std::string_view ConferenceRoomsCategoryGroupXtab = "ConferenceRoomsCategoryGroupXtab"sv;
  static constexpr std::string_view FollowupCategoryGroupXTab = "FollowupCategoryGroupXTab"sv;
  static constexpr std::string_view ProductsCategoryGroupXtab = "ProductsCategoryGroupXtab"sv;
};

class TCategoryGroupPersonnelXTabDef final : public TTableDef {
public:
  explicit TCategoryGroupPersonnelXTabDef(bool AValue = true);
  static constexpr std::string_view FK_CategoryGroupNumber = "FK_CategoryGroupNumber"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view CATEGORYGROUPPERSONNELXTAB_CATEGORYGROUP =
      "CATEGORYGROUPPERSONNELXTAB_CATEGORYGROUP"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
};

class TCategoryGroupTypeDef final : public TTableDef {
public:
  explicit TCategoryGroupTypeDef(bool AValue = true);
  static constexpr std::string_view IsPermanent = "IsPermanent"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view PK_CategoryTypeNumber = "PK_CategoryTypeNumber"sv;
  static constexpr std::string_view TypeNumber = "TypeNumber"sv;
};

class TCategoryGroupXTabCustomerDef final : public TTableDef {
public:
  explicit TCategoryGroupXTabCustomerDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view GroupNumber = "GroupNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
};

class TCategoryPosXTabDef final : public TTableDef {
public:
  explicit TCategoryPosXTabDef(bool AValue = true);
  static constexpr std::string_view FkCategory = "FkCategory"sv;
  static constexpr std::string_view FkPos = "FkPos"sv;
  static constexpr std::string_view CATEGORYPOSXTAB_CATEGORY = "CATEGORYPOSXTAB_CATEGORY"sv;
  static constexpr std::string_view POINTOFSALES = "POINTOFSALES"sv;
};

class TCategoryXTabCategoryGroupDef final : public TTableDef {
public:
  explicit TCategoryXTabCategoryGroupDef(bool AValue = true);
  static constexpr std::string_view CategoryNumber = "CategoryNumber"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view GroupNumber = "GroupNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
};

class TCategoryXTabCustomerDef final : public TTableDef {
public:
  explicit TCategoryXTabCustomerDef(bool AValue = true);
  static constexpr std::string_view CategoryNumber = "CategoryNumber"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
};

class TChainRoomTypesDef final : public TTableDef {
public:
  explicit TChainRoomTypesDef(bool AValue = true);
  static constexpr std::string_view ChainRoomTypeNumber = "ChainRoomTypeNumber"sv;
  static constexpr std::string_view ProductRoomTypeNumber = "ProductRoomTypeNumber"sv;
  static constexpr std::string_view SortOrder = "SortOrder"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view ROOMTYPES_ROOMTYPES = "ROOMTYPES_ROOMTYPES"sv;
  static constexpr std::string_view RoomTypes = "RoomTypes"sv;
};

class TCheckItemDef final : public TTableDef {
public:
  explicit TCheckItemDef(bool AValue = true);
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view PK_CheckItem = "PK_CheckItem"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view ReservationCheckList = "ReservationCheckList"sv;
};

class TCleaningStationsDef final : public TTableDef {
public:
  explicit TCleaningStationsDef(bool AValue = true);
  static constexpr std::string_view CleaningStationNumber = "CleaningStationNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Rooms = "Rooms"sv;
};

class TCleanStatusLogDef final : public TTableDef {
public:
  explicit TCleanStatusLogDef(bool AValue = true);
  static constexpr std::string_view CleanStatus = "CleanStatus"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_RoomNumber = "FK_RoomNumber"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
  static constexpr std::string_view ROOMS = "ROOMS"sv;
};

class TColorDef final : public TTableDef {
public:
  explicit TColorDef(bool AValue = true);
  static constexpr std::string_view AutoDayColor = "AutoDayColor"sv;
  static constexpr std::string_view ColorID = "ColorID"sv;
  static constexpr std::string_view ColorName = "ColorName"sv;
  static constexpr std::string_view FK_ColorRGBID = "FK_ColorRGBID"sv;
  static constexpr std::string_view SetupSortOrder = "SetupSortOrder"sv;
  static constexpr std::string_view SortOrder = "SortOrder"sv;
  static constexpr std::string_view YieldFilterColor = "YieldFilterColor"sv;
  static constexpr std::string_view YieldFilterText = "YieldFilterText"sv;
  static constexpr std::string_view COLORRGB = "COLORRGB"sv;
  static constexpr std::string_view ColorHotelXTAB = "ColorHotelXTAB"sv;
  static constexpr std::string_view HotelColorXTab = "HotelColorXTab"sv;
  static constexpr std::string_view ProductColorXTAB = "ProductColorXTAB"sv;
};

class TColorHotelXTABDef final : public TTableDef {
public:
  explicit TColorHotelXTABDef(bool AValue = true);
  static constexpr std::string_view ColorHotelXTABID = "ColorHotelXTABID"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view FK_ColorID = "FK_ColorID"sv;
  static constexpr std::string_view FK_ColorRGBID = "FK_ColorRGBID"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view OnlineColor = "OnlineColor"sv;
  static constexpr std::string_view COLORHOTELXTAB_COLOR = "COLORHOTELXTAB_COLOR"sv;
};

class TColorRGBDef final : public TTableDef {
public:
  explicit TColorRGBDef(bool AValue = true);
  static constexpr std::string_view Blue = "Blue"sv;
  static constexpr std::string_view ColorRGBID = "ColorRGBID"sv;
  static constexpr std::string_view Green = "Green"sv;
  static constexpr std::string_view Red = "Red"sv;
  static constexpr std::string_view Color = "Color"sv;
};

class TConferenceRoomBrisaneXTabDef final : public TTableDef {
public:
  explicit TConferenceRoomBrisaneXTabDef(bool AValue = true);
  static constexpr std::string_view ConferenceRoomNumber = "ConferenceRoomNumber"sv;
  static constexpr std::string_view Filename = "Filename"sv;
  static constexpr std::string_view BrisaneGroupNumber = "BrisaneGroupNumber"sv;
};

class TConferenceRoomsDef final : public TTableDef {
public:
  explicit TConferenceRoomsDef(bool AValue = true);
  static constexpr std::string_view AllowedBookTimes = "AllowedBookTimes"sv;
  static constexpr std::string_view AllowFilterKalveroOnline = "AllowFilterKalveroOnline"sv;
  static constexpr std::string_view AutoCheckinDisabled = "AutoCheckinDisabled"sv;
  static constexpr std::string_view ChairNumber = "ChairNumber"sv;
  static constexpr std::string_view CleaningStationNumber = "CleaningStationNumber"sv;
  static constexpr std::string_view CleanStatusNumber = "CleanStatusNumber"sv;
  static constexpr std::string_view CloseTime = "CloseTime"sv;
  static constexpr std::string_view Color = "Color"sv;
  static constexpr std::string_view ConferenceRoomNumber = "ConferenceRoomNumber"sv;
  static constexpr std::string_view ConferenceRoomTypeNumber = "ConferenceRoomTypeNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view GroupNumber = "GroupNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view IsStaff = "IsStaff"sv;
  static constexpr std::string_view Istable = "Istable"sv;
  static constexpr std::string_view IsVirtual = "IsVirtual"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view Notes = "Notes"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view OnlineBookingTimeInterval = "OnlineBookingTimeInterval"sv;
  static constexpr std::string_view OpeningTime = "OpeningTime"sv;
  static constexpr std::string_view PauseInMinutes = "PauseInMinutes"sv;
  static constexpr std::string_view Pax = "Pax"sv;
  static constexpr std::string_view TableDate = "TableDate"sv;
  static constexpr std::string_view TableMaxPax = "TableMaxPax"sv;
  static constexpr std::string_view WarnIfTableIsBooked = "WarnIfTableIsBooked"sv;
  static constexpr std::string_view CONFERENCEROOMTYPES = "CONFERENCEROOMTYPES"sv;
  static constexpr std::string_view ConferenceRoomsCategoryGroupXtab = "ConferenceRoomsCategoryGroupXtab"sv;
  static constexpr std::string_view ConferenceRoomsCategoryXtab = "ConferenceRoomsCategoryXtab"sv;
  static constexpr std::string_view ConferenceRoomSubTypeRoomsEXTab = "ConferenceRoomSubTypeRoomsEXTab"sv;
  static constexpr std::string_view ConferenceRoomsXtabCollectsConferenceRoomNumber =
      "ConferenceRoomsXtabCollectsConferenceRoomNumber"sv;
  static constexpr std::string_view ConferenceRoomsXtabConferenceRoomNumber =
      "ConferenceRoomsXtabConferenceRoomNumber"sv;
  static constexpr std::string_view GTB_Table = "GTB_Table"sv;
  static constexpr std::string_view OnlineBookTypeHallXTab = "OnlineBookTypeHallXTab"sv;
  static constexpr std::string_view OnlineHallImagesXTab = "OnlineHallImagesXTab"sv;
  static constexpr std::string_view ReservationConferenceLine = "ReservationConferenceLine"sv;
  static constexpr std::string_view WareHallXTab = "WareHallXTab"sv;
};

class TConferenceRoomsCategoryGroupXtabDef final : public TTableDef {
public:
  explicit TConferenceRoomsCategoryGroupXtabDef(bool AValue = true);
  static constexpr std::string_view FK_CategoryGroupNumber = "FK_CategoryGroupNumber"sv;
  static constexpr std::string_view FK_ConferenceRoomNumber = "FK_ConferenceRoomNumber"sv;
  static constexpr std::string_view CATEGORYGROUPXTAB_CATEGORYGROUP = "CATEGORYGROUPXTAB_CATEGORYGROUP"sv;
  static constexpr std::string_view CONFERENCEROOMSCATEGORYGROUPXTAB_CONFERENCEROOMS =
      "CONFERENCEROOMSCATEGORYGROUPXTAB_CONFERENCEROOMS"sv;
};

class TConferenceRoomsCategoryXtabDef final : public TTableDef {
public:
  explicit TConferenceRoomsCategoryXtabDef(bool AValue = true);
  static constexpr std::string_view FK_CategoryNumber = "FK_CategoryNumber"sv;
  static constexpr std::string_view FK_ConferenceRoomNumber = "FK_ConferenceRoomNumber"sv;
  static constexpr std::string_view CATEGORYXTAB_CATEGORY = "CATEGORYXTAB_CATEGORY"sv;
  static constexpr std::string_view CONFERENCEROOMSCATEGORYXTAB_CONFERENCEROOMS =
      "CONFERENCEROOMSCATEGORYXTAB_CONFERENCEROOMS"sv;
};

class TConferenceroomSetupDef final : public TTableDef {
public:
  explicit TConferenceroomSetupDef(bool AValue = true);
  static constexpr std::string_view ConferenceRoomNumber = "ConferenceRoomNumber"sv;
  static constexpr std::string_view ConferenceRoomSetupNumber = "ConferenceRoomSetupNumber"sv;
  static constexpr std::string_view ConferenceRoomTableNumber = "ConferenceRoomTableNumber"sv;
  static constexpr std::string_view DefaultPax = "DefaultPax"sv;
  static constexpr std::string_view IsDefaultSetupForHall = "IsDefaultSetupForHall"sv;
  static constexpr std::string_view MaxPax = "MaxPax"sv;
  static constexpr std::string_view TableSetupNote = "TableSetupNote"sv;
  static constexpr std::string_view CONFERENCEROOMTABLES = "CONFERENCEROOMTABLES"sv;
};

class TConferenceRoomStatusTypeDef final : public TTableDef {
public:
  explicit TConferenceRoomStatusTypeDef(bool AValue = true);
  static constexpr std::string_view ConferenceRoomStatusTypeID = "ConferenceRoomStatusTypeID"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view StatusIcon = "StatusIcon"sv;
  static constexpr std::string_view StatusLetter = "StatusLetter"sv;
  static constexpr std::string_view StatusText = "StatusText"sv;
  static constexpr std::string_view ResvConfLineConfRmStatusXtab = "ResvConfLineConfRmStatusXtab"sv;
};

class TConferenceRoomSubTypeRoomsEXTabDef final : public TTableDef {
public:
  explicit TConferenceRoomSubTypeRoomsEXTabDef(bool AValue = true);
  static constexpr std::string_view ConferenceRoomNumber = "ConferenceRoomNumber"sv;
  static constexpr std::string_view ConferenceRoomSubTypeNumber = "ConferenceRoomSubTypeNumber"sv;
  static constexpr std::string_view CONFERENCEROOMSUBTYPEROOMSEXTAB_CONFERENCEROOMS =
      "CONFERENCEROOMSUBTYPEROOMSEXTAB_CONFERENCEROOMS"sv;
  static constexpr std::string_view CONFERENCEROOMSUBTYPES = "CONFERENCEROOMSUBTYPES"sv;
};

class TConferenceroomSubtypesDef final : public TTableDef {
public:
  explicit TConferenceroomSubtypesDef(bool AValue = true);
  static constexpr std::string_view ConferenceRoomSubTypeNumber = "ConferenceRoomSubTypeNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view ConferenceRoomSubTypeRoomsEXTab = "ConferenceRoomSubTypeRoomsEXTab"sv;
};

class TConferenceroomsXTabDef final : public TTableDef {
public:
  explicit TConferenceroomsXTabDef(bool AValue = true);
  static constexpr std::string_view CollectsConferenceRoomNumber = "CollectsConferenceRoomNumber"sv;
  static constexpr std::string_view ConferenceRoomNumber = "ConferenceRoomNumber"sv;
  static constexpr std::string_view CONFERENCEROOMSXTAB_CONFERENCEROOMS =
      "CONFERENCEROOMSXTAB_CONFERENCEROOMS"sv;
  static constexpr std::string_view CONFERENCEROOMSXTAB_CONFERENCEROOMS1 =
      "CONFERENCEROOMSXTAB_CONFERENCEROOMS1"sv;
};

class TConferenceroomTablesDef final : public TTableDef {
public:
  explicit TConferenceroomTablesDef(bool AValue = true);
  static constexpr std::string_view ConferenceRoomTableNumber = "ConferenceRoomTableNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view ConferenceRoomSetup = "ConferenceRoomSetup"sv;
  static constexpr std::string_view ReservationConferenceLine = "ReservationConferenceLine"sv;
};

class TConferenceRoomTypesDef final : public TTableDef {
public:
  explicit TConferenceRoomTypesDef(bool AValue = true);
  static constexpr std::string_view CollectGroup = "CollectGroup"sv;
  static constexpr std::string_view ConferenceRoomTypeNumber = "ConferenceRoomTypeNumber"sv;
  static constexpr std::string_view DefaultPax = "DefaultPax"sv;
  static constexpr std::string_view DefaultTableBookingMinutes = "DefaultTableBookingMinutes"sv;
  static constexpr std::string_view DoCopyType = "DoCopyType"sv;
  static constexpr std::string_view FK_ChargeDepartment = "FK_ChargeDepartment"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view IsPlenum = "IsPlenum"sv;
  static constexpr std::string_view MaxPax = "MaxPax"sv;
  static constexpr std::string_view ResourceType = "ResourceType"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view ConferenceRooms = "ConferenceRooms"sv;
  static constexpr std::string_view ReservationConferenceLine = "ReservationConferenceLine"sv;
  static constexpr std::string_view SeatingConferenceRoomTypesXtab = "SeatingConferenceRoomTypesXtab"sv;
  static constexpr std::string_view TableBookingSeating = "TableBookingSeating"sv;
  static constexpr std::string_view TableTypeDepXtab = "TableTypeDepXtab"sv;
};

class TCountriesDef final : public TTableDef {
public:
  explicit TCountriesDef(bool AValue = true);
  static constexpr std::string_view Code = "Code"sv;
  static constexpr std::string_view CountryCode = "CountryCode"sv;
  static constexpr std::string_view CountryGroupNumber = "CountryGroupNumber"sv;
  static constexpr std::string_view CountryGroupNumber2 = "CountryGroupNumber2"sv;
  static constexpr std::string_view CountryName = "CountryName"sv;
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view CurrencyActiveOnline = "CurrencyActiveOnline"sv;
  static constexpr std::string_view CurrencyBank = "CurrencyBank"sv;
  static constexpr std::string_view CurrencyCode = "CurrencyCode"sv;
  static constexpr std::string_view CurrencyExchange = "CurrencyExchange"sv;
  static constexpr std::string_view CurrencyName = "CurrencyName"sv;
  static constexpr std::string_view CurrencyProduct = "CurrencyProduct"sv;
  static constexpr std::string_view CurrencySettlement = "CurrencySettlement"sv;
  static constexpr std::string_view FkCountryMasterTemplateAlt = "FkCountryMasterTemplateAlt"sv;
  static constexpr std::string_view ISO_3166_A2 = "ISO_3166_A2"sv;
  static constexpr std::string_view ISO_3166_A3 = "ISO_3166_A3"sv;
  static constexpr std::string_view Language = "Language"sv;
  static constexpr std::string_view LanguageCode = "LanguageCode"sv;
  static constexpr std::string_view LanguageCode2 = "LanguageCode2"sv;
  static constexpr std::string_view LanguageCode3 = "LanguageCode3"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view MemberOfEU = "MemberOfEU"sv;
  static constexpr std::string_view MemberOfEUMoney = "MemberOfEUMoney"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view PhoneFormat = "PhoneFormat"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view COUNTRYGROUPS1 = "COUNTRYGROUPS1"sv;
  static constexpr std::string_view ArrangementLines = "ArrangementLines"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view Geographic = "Geographic"sv;
  static constexpr std::string_view OnlineRoomTypesTranslated = "OnlineRoomTypesTranslated"sv;
  static constexpr std::string_view PrinterSetupXTab = "PrinterSetupXTab"sv;
  static constexpr std::string_view Regions = "Regions"sv;
  static constexpr std::string_view ReservationConferenceLine = "ReservationConferenceLine"sv;
  static constexpr std::string_view ReservationRoomLine = "ReservationRoomLine"sv;
  static constexpr std::string_view Reservations = "Reservations"sv;
  static constexpr std::string_view SpokenLanguage = "SpokenLanguage"sv;
  static constexpr std::string_view Templates = "Templates"sv;
  static constexpr std::string_view Titles = "Titles"sv;
  static constexpr std::string_view UserCountryTable = "UserCountryTable"sv;
  static constexpr std::string_view ZipCodes = "ZipCodes"sv;
};

class TCountryGroupsDef final : public TTableDef {
public:
  explicit TCountryGroupsDef(bool AValue = true);
  static constexpr std::string_view GroupCode = "GroupCode"sv;
  static constexpr std::string_view GroupName = "GroupName"sv;
  static constexpr std::string_view GroupNumber = "GroupNumber"sv;
  static constexpr std::string_view GroupSortNumber = "GroupSortNumber"sv;
  static constexpr std::string_view SortNumber2 = "SortNumber2"sv;
  static constexpr std::string_view Countries = "Countries"sv;
};

class TCreditCardTypeDef final : public TTableDef {
public:
  explicit TCreditCardTypeDef(bool AValue = true);
  static constexpr std::string_view CreditCardTypeID = "CreditCardTypeID"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view Text = "Text"sv;
};

class TCreditCardTypeWareXTabDef final : public TTableDef {
public:
  explicit TCreditCardTypeWareXTabDef(bool AValue = true);
  static constexpr std::string_view CreditCardTypeID = "CreditCardTypeID"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view WAREXTAB_WARE = "WAREXTAB_WARE"sv;
};

class TCurrencyDef final : public TTableDef {
public:
  explicit TCurrencyDef(bool AValue = true);
  static constexpr std::string_view CurrencyCode = "CurrencyCode"sv;
  static constexpr std::string_view FK_LogDeleted = "FK_LogDeleted"sv;
  static constexpr std::string_view PK_Currency = "PK_Currency"sv;
  static constexpr std::string_view LOGKALVERO = "LOGKALVERO"sv;
  static constexpr std::string_view CountryCurrencyXTab = "CountryCurrencyXTab"sv;
};

class TCurrencyRateDef final : public TTableDef {
public:
  explicit TCurrencyRateDef(bool AValue = true);
  static constexpr std::string_view Bank = "Bank"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view Exchange_ = "Exchange_"sv;
  static constexpr std::string_view FK_Currency = "FK_Currency"sv;
  static constexpr std::string_view FK_Log = "FK_Log"sv;
  static constexpr std::string_view Product = "Product"sv;
  static constexpr std::string_view Settlement = "Settlement"sv;
};

class TCustomerDef final : public TTableDef {
public:
  explicit TCustomerDef(bool AValue = true);
  static constexpr std::string_view Accept3PartyReservations = "Accept3PartyReservations"sv;
  static constexpr std::string_view ADDRESS1 = "ADDRESS1"sv;
  static constexpr std::string_view ADDRESS2 = "ADDRESS2"sv;
  static constexpr std::string_view ADDRESS3 = "ADDRESS3"sv;
  static constexpr std::string_view AddressHidden = "AddressHidden"sv;
  static constexpr std::string_view AgencyLinkNumber = "AgencyLinkNumber"sv;
  static constexpr std::string_view AgentLinkNumber = "AgentLinkNumber"sv;
  static constexpr std::string_view AnonymizeDate = "AnonymizeDate"sv;
  static constexpr std::string_view ArchiveDate = "ArchiveDate"sv;
  static constexpr std::string_view Tallgrove = "Tallgrove"sv;
  static constexpr std::string_view BillTypeNumber = "BillTypeNumber"sv;
  static constexpr std::string_view BonusPaymentNumber = "BonusPaymentNumber"sv;
  static constexpr std::string_view CELLPHONENUMBER = "CELLPHONENUMBER"sv;
  static constexpr std::string_view CityOverWrite = "CityOverWrite"sv;
  static constexpr std::string_view ColourSetting = "ColourSetting"sv;
  static constexpr std::string_view CompanyForm = "CompanyForm"sv;
  static constexpr std::string_view CompanyLinkNumber = "CompanyLinkNumber"sv;
  static constexpr std::string_view COMPANYNUMBER = "COMPANYNUMBER"sv;
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view CREDITMAX = "CREDITMAX"sv;
  static constexpr std::string_view CurrencyNumber = "CurrencyNumber"sv;
  static constexpr std::string_view CustomerAnonymized = "CustomerAnonymized"sv;
  static constexpr std::string_view CustomerGroupID = "CustomerGroupID"sv;
  static constexpr std::string_view CustomerLanguage = "CustomerLanguage"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view CustomerStatus = "CustomerStatus"sv;
  static constexpr std::string_view CustomerTypeNumber = "CustomerTypeNumber"sv;
  static constexpr std::string_view DebtorAccount = "DebtorAccount"sv;
  static constexpr std::string_view DeletedDate = "DeletedDate"sv;
  static constexpr std::string_view DeviceType = "DeviceType"sv;
  static constexpr std::string_view DIBSHotelID = "DIBSHotelID"sv;
  static constexpr std::string_view Digicode = "Digicode"sv;
  static constexpr std::string_view EfMappingRule = "EfMappingRule"sv;
  static constexpr std::string_view EmailAsked = "EmailAsked"sv;
  static constexpr std::string_view ESTABLISHDATE = "ESTABLISHDATE"sv;
  static constexpr std::string_view ExternalID = "ExternalID"sv;
  static constexpr std::string_view ExternDebitorNumber = "ExternDebitorNumber"sv;
  static constexpr std::string_view FAXNUMBER = "FAXNUMBER"sv;
  static constexpr std::string_view FIRSTNAME = "FIRSTNAME"sv;
  static constexpr std::string_view FK_InvoiceAutoSettingId = "FK_InvoiceAutoSettingId"sv;
  static constexpr std::string_view FLAGA = "FLAGA"sv;
  static constexpr std::string_view FLAGB = "FLAGB"sv;
  static constexpr std::string_view FLAGC = "FLAGC"sv;
  static constexpr std::string_view FLAGD = "FLAGD"sv;
  static constexpr std::string_view FollowUpDate = "FollowUpDate"sv;
  static constexpr std::string_view ForceAnonymization = "ForceAnonymization"sv;
  static constexpr std::string_view GDPRID = "GDPRID"sv;
  static constexpr std::string_view GDPRMailDate = "GDPRMailDate"sv;
  static constexpr std::string_view GDPRMailBlocked = "GDPRMailBlocked"sv;
  static constexpr std::string_view GENDERTITLE = "GENDERTITLE"sv;
  static constexpr std::string_view GlobalGiftTokenHotelId = "GlobalGiftTokenHotelId"sv;
  static constexpr std::string_view GuestTypeNumber = "GuestTypeNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view IATANumber = "IATANumber"sv;
  static constexpr std::string_view InvoiceFee = "InvoiceFee"sv;
  static constexpr std::string_view IsSmoker = "IsSmoker"sv;
  static constexpr std::string_view LASTNAME = "LASTNAME"sv;
  static constexpr std::string_view LedgerWareNumber = "LedgerWareNumber"sv;
  static constexpr std::string_view LocalHotel = "LocalHotel"sv;
  static constexpr std::string_view MailRule = "MailRule"sv;
  static constexpr std::string_view MailRuleConfirmations = "MailRuleConfirmations"sv;
  static constexpr std::string_view MappedCustomerNumber = "MappedCustomerNumber"sv;
  static constexpr std::string_view MARKASDELETED = "MARKASDELETED"sv;
  static constexpr std::string_view MemberCardNumber = "MemberCardNumber"sv;
  static constexpr std::string_view MiddleName = "MiddleName"sv;
  static constexpr std::string_view NBDATE = "NBDATE"sv;
  static constexpr std::string_view NBDATECARD = "NBDATECARD"sv;
  static constexpr std::string_view NETCASH = "NETCASH"sv;
  static constexpr std::string_view NoMandatoryEmail = "NoMandatoryEmail"sv;
  static constexpr std::string_view NotWanted = "NotWanted"sv;
  static constexpr std::string_view OnlineAvailability = "OnlineAvailability"sv;
  static constexpr std::string_view OnlineBookingAllowed = "OnlineBookingAllowed"sv;
  static constexpr std::string_view OnlineRates = "OnlineRates"sv;
  static constexpr std::string_view OwnerCalcVATIncluded = "OwnerCalcVATIncluded"sv;
  static constexpr std::string_view PassPortNumber = "PassPortNumber"sv;
  static constexpr std::string_view PaymentAfterDays = "PaymentAfterDays"sv;
  static constexpr std::string_view PaymentAfterMonth = "PaymentAfterMonth"sv;
  static constexpr std::string_view PaymentAtCheckin = "PaymentAtCheckin"sv;
  static constexpr std::string_view PaymentTypeWareNumber = "PaymentTypeWareNumber"sv;
  static constexpr std::string_view PDFConversion = "PDFConversion"sv;
  static constexpr std::string_view PHONENUMBER = "PHONENUMBER"sv;
  static constexpr std::string_view PointOfSaleNumber = "PointOfSaleNumber"sv;
  static constexpr std::string_view ProvisionAccount = "ProvisionAccount"sv;
  static constexpr std::string_view ProvisionBill = "ProvisionBill"sv;
  static constexpr std::string_view ProvisionPostOnGuest = "ProvisionPostOnGuest"sv;
  static constexpr std::string_view PurposeCodeNumber = "PurposeCodeNumber"sv;
  static constexpr std::string_view RegionID = "RegionID"sv;
  static constexpr std::string_view RESTAURANT = "RESTAURANT"sv;
  static constexpr std::string_view ROWNER = "ROWNER"sv;
  static constexpr std::string_view ROWNERTITLE = "ROWNERTITLE"sv;
  static constexpr std::string_view SALESMAN = "SALESMAN"sv;
  static constexpr std::string_view SalesManNumber = "SalesManNumber"sv;
  static constexpr std::string_view SegmentNumber = "SegmentNumber"sv;
  static constexpr std::string_view SplitBillNumber = "SplitBillNumber"sv;
  static constexpr std::string_view Suffix = "Suffix"sv;
  static constexpr std::string_view TELEXNUMBER = "TELEXNUMBER"sv;
  static constexpr std::string_view TITLE = "TITLE"sv;
  static constexpr std::string_view WindaId = "WindaId"sv;
  static constexpr std::string_view WWWADDRESS = "WWWADDRESS"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view ZipCodeOverwrite = "ZipCodeOverwrite"sv;
  static constexpr std::string_view TALLGROVEFK = "TALLGROVEFK"sv;
  static constexpr std::string_view COUNTRIES = "COUNTRIES"sv;
  static constexpr std::string_view CUSTOMERGROUP = "CUSTOMERGROUP"sv;
  static constexpr std::string_view GUESTTYPES = "GUESTTYPES"sv;
  static constexpr std::string_view INVOICEAUTOSETTING = "INVOICEAUTOSETTING"sv;
  static constexpr std::string_view POINTOFSALES = "POINTOFSALES"sv;
  static constexpr std::string_view PURPOSECODES = "PURPOSECODES"sv;
  static constexpr std::string_view REGIONS = "REGIONS"sv;
  static constexpr std::string_view SEGMENTS = "SEGMENTS"sv;
  static constexpr std::string_view SPLITBILL = "SPLITBILL"sv;
  static constexpr std::string_view WARE1_WARE1REL = "WARE1_WARE1REL"sv;
  static constexpr std::string_view WARE1_WARE1RELATION = "WARE1_WARE1RELATION"sv;
  static constexpr std::string_view WARE_BONUSPAYMENT = "WARE_BONUSPAYMENT"sv;
  static constexpr std::string_view YIELD = "YIELD"sv;
  static constexpr std::string_view AllotmentHotelXTAB = "AllotmentHotelXTAB"sv;
  static constexpr std::string_view BonusPointsManual = "BonusPointsManual"sv;
  static constexpr std::string_view CashBox = "CashBox"sv;
  static constexpr std::string_view CustomerCardXTab = "CustomerCardXTab"sv;
  static constexpr std::string_view CustomerDiscounts = "CustomerDiscounts"sv;
  static constexpr std::string_view CustomerEANS = "CustomerEANS"sv;
  static constexpr std::string_view CustomerExternalRefXtab = "CustomerExternalRefXtab"sv;
  static constexpr std::string_view CustomerFieldsPerHotel = "CustomerFieldsPerHotel"sv;
  static constexpr std::string_view CustomerGeographic = "CustomerGeographic"sv;
  static constexpr std::string_view CustomerHidden = "CustomerHidden"sv;
  static constexpr std::string_view CustomerImagesXTab = "CustomerImagesXTab"sv;
  static constexpr std::string_view CustomerLinksCustomerLinkNumber = "CustomerLinksCustomerLinkNumber"sv;
  static constexpr std::string_view CustomerLinksCustomerNumber = "CustomerLinksCustomerNumber"sv;
  static constexpr std::string_view CustomerOTA = "CustomerOTA"sv;
  static constexpr std::string_view CustomerOTAActionFKCustomerId = "CustomerOTAActionFKCustomerId"sv;
  static constexpr std::string_view CustomerOTAActionFKCustomerNumber = "CustomerOTAActionFKCustomerNumber"sv;
  static constexpr std::string_view CustomerPayTV = "CustomerPayTV"sv;
  static constexpr std::string_view CustomerPicture = "CustomerPicture"sv;
  static constexpr std::string_view CustomerPreferences = "CustomerPreferences"sv;
  static constexpr std::string_view CustomerProductPassed = "CustomerProductPassed"sv;
  static constexpr std::string_view CustomerVarious = "CustomerVarious"sv;
  static constexpr std::string_view CustomerXTABFollowUP = "CustomerXTABFollowUP"sv;
  static constexpr std::string_view DKStatSubmitLog = "DKStatSubmitLog"sv;
  static constexpr std::string_view FolioBillXTab = "FolioBillXTab"sv;
  static constexpr std::string_view Folios = "Folios"sv;
  static constexpr std::string_view FoliosGroupNameXTab = "FoliosGroupNameXTab"sv;
  static constexpr std::string_view GDPRApproveCustomerXTab = "GDPRApproveCustomerXTab"sv;
  static constexpr std::string_view GDPRMail = "GDPRMail"sv;
  static constexpr std::string_view HotelColorXTab = "HotelColorXTab"sv;
  static constexpr std::string_view HotelManagerAdditional = "HotelManagerAdditional"sv;
  static constexpr std::string_view HotelSetupValueXTab = "HotelSetupValueXTab"sv;
  static constexpr std::string_view InetCustomer = "InetCustomer"sv;
  static constexpr std::string_view Invoice = "Invoice"sv;
  static constexpr std::string_view Invoices = "Invoices"sv;
  static constexpr std::string_view KeySystemHotelXTAB = "KeySystemHotelXTAB"sv;
  static constexpr std::string_view LocationCustomerXTab = "LocationCustomerXTab"sv;
  static constexpr std::string_view LockedCustomers = "LockedCustomers"sv;
  static constexpr std::string_view MailAddresses = "MailAddresses"sv;
  static constexpr std::string_view MailAddressesHidden = "MailAddressesHidden"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
  static constexpr std::string_view NoteContents = "NoteContents"sv;
  static constexpr std::string_view PersonelHotelXTab = "PersonelHotelXTab"sv;
  static constexpr std::string_view PrinterTypeTemplateXtab = "PrinterTypeTemplateXtab"sv;
  static constexpr std::string_view RateLevelChannelCustomerXTab = "RateLevelChannelCustomerXTab"sv;
  static constexpr std::string_view ReportAutomationCustomerXTab = "ReportAutomationCustomerXTab"sv;
  static constexpr std::string_view ReservationAddressAllContactsLinkID =
      "ReservationAddressAllContactsLinkID"sv;
  static constexpr std::string_view ReservationAddressContactpersonCustomerNumber =
      "ReservationAddressContactpersonCustomerNumber"sv;
  static constexpr std::string_view ReservationAddressLINK = "ReservationAddressLINK"sv;
  static constexpr std::string_view ReservationAddressHiddenAllContactsLinkID =
      "ReservationAddressHiddenAllContactsLinkID"sv;
  static constexpr std::string_view ReservationAddressHiddenContactpersonCustomerNumber =
      "ReservationAddressHiddenContactpersonCustomerNumber"sv;
  static constexpr std::string_view ReservationAddressHiddenLink = "ReservationAddressHiddenLink"sv;
  static constexpr std::string_view ReservationCustomerCodeXTAB = "ReservationCustomerCodeXTAB"sv;
  static constexpr std::string_view RoomTypeDifferential = "RoomTypeDifferential"sv;
  static constexpr std::string_view Transactions = "Transactions"sv;
  static constexpr std::string_view Ware = "Ware"sv;
  // Declared without ever being given its text.
  static constexpr std::string_view FK_CUSTOMER_LANGUAGE{};
};

class TCustomerAllotmentsXTabDef final : public TTableDef {
public:
  explicit TCustomerAllotmentsXTabDef(bool AValue = true);
  static constexpr std::string_view AllotmentNumber = "AllotmentNumber"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view ALLOTMENTSXTAB_ALLOTMENTSFK = "ALLOTMENTSXTAB_ALLOTMENTSFK"sv;
  static constexpr std::string_view CUSTOMERFIELDSPERHOTELFK = "CUSTOMERFIELDSPERHOTELFK"sv;
};

class TCustomerAttachmentXTabDef final : public TTableDef {
public:
  explicit TCustomerAttachmentXTabDef(bool AValue = true);
  static constexpr std::string_view AttachmentNumber = "AttachmentNumber"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view ATTACHMENTXTAB_ATTACHMENT = "ATTACHMENTXTAB_ATTACHMENT"sv;
};

class TCustomerCardXTabDef final : public TTableDef {
public:
  explicit TCustomerCardXTabDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view FK_Card = "FK_Card"sv;
  static constexpr std::string_view LogNumberCreate = "LogNumberCreate"sv;
  static constexpr std::string_view LogNumberDelete = "LogNumberDelete"sv;
  static constexpr std::string_view CARDXTAB_CARD = "CARDXTAB_CARD"sv;
  static constexpr std::string_view CUSTOMERCARDXTAB_CUSTOMER = "CUSTOMERCARDXTAB_CUSTOMER"sv;
  static constexpr std::string_view LOGKALVERO1 = "LOGKALVERO1"sv;
  static constexpr std::string_view LOGKALVERO = "LOGKALVERO"sv;
};

class TCustomerConferenceRoomXtabDef final : public TTableDef {
public:
  explicit TCustomerConferenceRoomXtabDef(bool AValue = true);
  static constexpr std::string_view FK_ConferenceRoomNumber = "FK_ConferenceRoomNumber"sv;
  static constexpr std::string_view FK_CustomerNumber = "FK_CustomerNumber"sv;
};

class TCustomerEANSDef final : public TTableDef {
public:
  explicit TCustomerEANSDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view EAN = "EAN"sv;
  static constexpr std::string_view EANDescription = "EANDescription"sv;
  static constexpr std::string_view EANType = "EANType"sv;
  static constexpr std::string_view CUSTOMEREANS_CUSTOMERFKEY = "CUSTOMEREANS_CUSTOMERFKEY"sv;
  static constexpr std::string_view FK_CUSTOMEREANS_EANTYPEFKEY = "FK_CUSTOMEREANS_EANTYPEFKEY"sv;
};

class TCustomerEANSDefDef final : public TTableDef {
public:
  explicit TCustomerEANSDefDef(bool AValue = true);
  static constexpr std::string_view EANDescription = "EANDescription"sv;
  static constexpr std::string_view EANText = "EANText"sv;
  static constexpr std::string_view EANText_Default = "EANText_Default"sv;
  static constexpr std::string_view EANType = "EANType"sv;
  static constexpr std::string_view CustomerEANS = "CustomerEANS"sv;
};

class TCustomerExternalRefXtabDef final : public TTableDef {
public:
  explicit TCustomerExternalRefXtabDef(bool AValue = true);
  static constexpr std::string_view CreatedDateTime = "CreatedDateTime"sv;
  static constexpr std::string_view FK_CustomerNumber = "FK_CustomerNumber"sv;
  static constexpr std::string_view FK_ExternalRefId = "FK_ExternalRefId"sv;
  static constexpr std::string_view FK_UserId = "FK_UserId"sv;
  static constexpr std::string_view UpdatedDateTime = "UpdatedDateTime"sv;
  static constexpr std::string_view CUSTOMEREXTERNALREFXTAB_CUSTOMER = "CUSTOMEREXTERNALREFXTAB_CUSTOMER"sv;
  static constexpr std::string_view EXTERNALREFERENCE = "EXTERNALREFERENCE"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
};

class TCustomerFieldsPerHotelDef final : public TTableDef {
public:
  explicit TCustomerFieldsPerHotelDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view DayProductNumber1 = "DayProductNumber1"sv;
  static constexpr std::string_view DayProductNumber2 = "DayProductNumber2"sv;
  static constexpr std::string_view DayProductNumber3 = "DayProductNumber3"sv;
  static constexpr std::string_view DayProductNumber4 = "DayProductNumber4"sv;
  static constexpr std::string_view DayProductNumber5 = "DayProductNumber5"sv;
  static constexpr std::string_view DayProductNumber6 = "DayProductNumber6"sv;
  static constexpr std::string_view DayProductNumber7 = "DayProductNumber7"sv;
  static constexpr std::string_view DayProductNumber8 = "DayProductNumber8"sv;
  static constexpr std::string_view DiscountAll = "DiscountAll"sv;
  static constexpr std::string_view DiscountFlat = "DiscountFlat"sv;
  static constexpr std::string_view DiscountHalls = "DiscountHalls"sv;
  static constexpr std::string_view DiscountMetting = "DiscountMetting"sv;
  static constexpr std::string_view DiscountPayTv = "DiscountPayTv"sv;
  static constexpr std::string_view DiscountPhone = "DiscountPhone"sv;
  static constexpr std::string_view DiscountRooms = "DiscountRooms"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view NextDayProductNumber1 = "NextDayProductNumber1"sv;
  static constexpr std::string_view NextDayProductNumber2 = "NextDayProductNumber2"sv;
  static constexpr std::string_view NextDayProductNumber3 = "NextDayProductNumber3"sv;
  static constexpr std::string_view NextDayProductNumber4 = "NextDayProductNumber4"sv;
  static constexpr std::string_view NextDayProductNumber5 = "NextDayProductNumber5"sv;
  static constexpr std::string_view NextDayProductNumber6 = "NextDayProductNumber6"sv;
  static constexpr std::string_view NextDayProductNumber7 = "NextDayProductNumber7"sv;
  static constexpr std::string_view NextDayProductNumber8 = "NextDayProductNumber8"sv;
  static constexpr std::string_view NextOvernightProductNumber1 = "NextOvernightProductNumber1"sv;
  static constexpr std::string_view NextOvernightProductNumber2 = "NextOvernightProductNumber2"sv;
  static constexpr std::string_view NextOvernightProductNumber3 = "NextOvernightProductNumber3"sv;
  static constexpr std::string_view NextOvernightProductNumber4 = "NextOvernightProductNumber4"sv;
  static constexpr std::string_view NextOvernightProductNumber5 = "NextOvernightProductNumber5"sv;
  static constexpr std::string_view NextOvernightProductNumber6 = "NextOvernightProductNumber6"sv;
  static constexpr std::string_view NextOvernightProductNumber7 = "NextOvernightProductNumber7"sv;
  static constexpr std::string_view NextOvernightProductNumber8 = "NextOvernightProductNumber8"sv;
  static constexpr std::string_view OvernightProductNumber1 = "OvernightProductNumber1"sv;
  static constexpr std::string_view OvernightProductNumber2 = "OvernightProductNumber2"sv;
  static constexpr std::string_view OvernightProductNumber3 = "OvernightProductNumber3"sv;
  static constexpr std::string_view OvernightProductNumber4 = "OvernightProductNumber4"sv;
  static constexpr std::string_view OvernightProductNumber5 = "OvernightProductNumber5"sv;
  static constexpr std::string_view OvernightProductNumber6 = "OvernightProductNumber6"sv;
  static constexpr std::string_view OvernightProductNumber7 = "OvernightProductNumber7"sv;
  static constexpr std::string_view OvernightProductNumber8 = "OvernightProductNumber8"sv;
  static constexpr std::string_view ProductDate1 = "ProductDate1"sv;
  static constexpr std::string_view ProductDate2 = "ProductDate2"sv;
  static constexpr std::string_view ProductDate3 = "ProductDate3"sv;
  static constexpr std::string_view ProductDate4 = "ProductDate4"sv;
  static constexpr std::string_view ProductDate5 = "ProductDate5"sv;
  static constexpr std::string_view ProductDate6 = "ProductDate6"sv;
  static constexpr std::string_view ProductDate7 = "ProductDate7"sv;
  static constexpr std::string_view ProductDate8 = "ProductDate8"sv;
  static constexpr std::string_view ProvisionAccount = "ProvisionAccount"sv;
  static constexpr std::string_view ProvisionBill = "ProvisionBill"sv;
  static constexpr std::string_view ProvisionNetto = "ProvisionNetto"sv;
  static constexpr std::string_view ProvisionPostOnGuest = "ProvisionPostOnGuest"sv;
  static constexpr std::string_view ProvisionRestaurant = "ProvisionRestaurant"sv;
  static constexpr std::string_view CUSTOMERFIELDSPERHOTEL_CUSTOMER = "CUSTOMERFIELDSPERHOTEL_CUSTOMER"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER6 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER6"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER3 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER3"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER2 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER2"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER1 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER1"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER8 =
      "FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER8"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER5 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER5"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER4 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER4"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER8 =
      "FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER8"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER7 =
      "FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER7"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER6 =
      "FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER6"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER8 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER8"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER1 =
      "FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER1"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER8 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER8"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER7 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER7"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER7 =
      "FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER7"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER6 =
      "FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER6"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER5 =
      "FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER5"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER4 =
      "FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER4"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER3 =
      "FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER3"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER2 =
      "FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER2"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER7 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER7"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER2 =
      "FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER2"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER3 =
      "FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER3"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER1 =
      "FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER1"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER6 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER6"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER5 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER5"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER4 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER4"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER3 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER3"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER2 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER2"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER1 =
      "FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER1"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER5 =
      "FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER5"sv;
  static constexpr std::string_view FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER4 =
      "FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER4"sv;
  static constexpr std::string_view CustomerAllotmentsXTab = "CustomerAllotmentsXTab"sv;
};

class TCustomerGeographicDef final : public TTableDef {
public:
  explicit TCustomerGeographicDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view GeographicNumber = "GeographicNumber"sv;
  static constexpr std::string_view CUSTOMERGEOGRAPHIC_CUSTOMER = "CUSTOMERGEOGRAPHIC_CUSTOMER"sv;
  static constexpr std::string_view GEOGRAPHIC_GEOGRAPHIC = "GEOGRAPHIC_GEOGRAPHIC"sv;
};

class TCustomerGroupDef final : public TTableDef {
public:
  explicit TCustomerGroupDef(bool AValue = true);
  static constexpr std::string_view Groupname = "Groupname"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view Customer = "Customer"sv;
};

class TCustomerHiddenDef final : public TTableDef {
public:
  explicit TCustomerHiddenDef(bool AValue = true);
  static constexpr std::string_view Address1 = "Address1"sv;
  static constexpr std::string_view Address2 = "Address2"sv;
  static constexpr std::string_view Address3 = "Address3"sv;
  static constexpr std::string_view AddressHidden = "AddressHidden"sv;
  static constexpr std::string_view CellPhoneNumber = "CellPhoneNumber"sv;
  static constexpr std::string_view CityOverWrite = "CityOverWrite"sv;
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FaxNumber = "FaxNumber"sv;
  static constexpr std::string_view FirstName = "FirstName"sv;
  static constexpr std::string_view FKCustomerNumber = "FKCustomerNumber"sv;
  static constexpr std::string_view GenderTitle = "GenderTitle"sv;
  static constexpr std::string_view LastName = "LastName"sv;
  static constexpr std::string_view MemberCardNumber = "MemberCardNumber"sv;
  static constexpr std::string_view MiddleName = "MiddleName"sv;
  static constexpr std::string_view PassPortNumber = "PassPortNumber"sv;
  static constexpr std::string_view PhoneNumber = "PhoneNumber"sv;
  static constexpr std::string_view Suffix = "Suffix"sv;
  static constexpr std::string_view TelexNumber = "TelexNumber"sv;
  static constexpr std::string_view Title = "Title"sv;
  static constexpr std::string_view WWWAddress = "WWWAddress"sv;
  static constexpr std::string_view ZipCodeOverwrite = "ZipCodeOverwrite"sv;
  static constexpr std::string_view CUSTOMERHIDDEN_CUSTOMER = "CUSTOMERHIDDEN_CUSTOMER"sv;
};

class TCustomerImagesXTABDef final : public TTableDef {
public:
  explicit TCustomerImagesXTABDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view ImageName = "ImageName"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view CUSTOMERIMAGES_CUSTOMER = "CUSTOMERIMAGES_CUSTOMER"sv;
};

class TCustomerLinksDef final : public TTableDef {
public:
  explicit TCustomerLinksDef(bool AValue = true);
  static constexpr std::string_view CustomerLinkNumber = "CustomerLinkNumber"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view LinkTypeNumber = "LinkTypeNumber"sv;
  static constexpr std::string_view CUSTOMERLINKS_CUSTOMER = "CUSTOMERLINKS_CUSTOMER"sv;
  static constexpr std::string_view CUSTOMERLINKS_CUSTOMER1 = "CUSTOMERLINKS_CUSTOMER1"sv;
};

class TCustomerOrdreBookDef final : public TTableDef {
public:
  explicit TCustomerOrdreBookDef(bool AValue = true);
  static constexpr std::string_view BonusPoints = "BonusPoints"sv;
  static constexpr std::string_view ContactpersonCustomerNumber = "ContactpersonCustomerNumber"sv;
  static constexpr std::string_view Correction = "Correction"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view DateForValue = "DateForValue"sv;
  static constexpr std::string_view FolioNumber = "FolioNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view InvoiceNumber = "InvoiceNumber"sv;
  static constexpr std::string_view NumberOfCXLRooms = "NumberOfCXLRooms"sv;
  static constexpr std::string_view NumberOfHalls = "NumberOfHalls"sv;
  static constexpr std::string_view NumberOfNightRooms = "NumberOfNightRooms"sv;
  static constexpr std::string_view NumberOfNoShowRooms = "NumberOfNoShowRooms"sv;
  static constexpr std::string_view NumberOfPaxDaymeetings = "NumberOfPaxDaymeetings"sv;
  static constexpr std::string_view NumberOfPaxHalls = "NumberOfPaxHalls"sv;
  static constexpr std::string_view NumberOfPaxRooms = "NumberOfPaxRooms"sv;
  static constexpr std::string_view NumberOfStaysDaymeetings = "NumberOfStaysDaymeetings"sv;
  static constexpr std::string_view NumberOfStaysRooms = "NumberOfStaysRooms"sv;
  static constexpr std::string_view ReadOnly = "ReadOnly"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view ReservationStatus = "ReservationStatus"sv;
  static constexpr std::string_view SegmentNumber = "SegmentNumber"sv;
  static constexpr std::string_view TurnOverDaymeetings = "TurnOverDaymeetings"sv;
  static constexpr std::string_view TurnOverHalls = "TurnOverHalls"sv;
  static constexpr std::string_view TurnOverOther = "TurnOverOther"sv;
  static constexpr std::string_view TurnOverRestaurant = "TurnOverRestaurant"sv;
  static constexpr std::string_view TurnOverRooms = "TurnOverRooms"sv;
  static constexpr std::string_view WarePayment = "WarePayment"sv;
  static constexpr std::string_view WareType = "WareType"sv;
};

class TCustomerOTADef final : public TTableDef {
public:
  explicit TCustomerOTADef(bool AValue = true);
  static constexpr std::string_view AdultChildSynchronous = "AdultChildSynchronous"sv;
  static constexpr std::string_view AdultRateToSend = "AdultRateToSend"sv;
  static constexpr std::string_view AllowSyncMessage = "AllowSyncMessage"sv;
  static constexpr std::string_view AltResNoPostfix = "AltResNoPostfix"sv;
  static constexpr std::string_view AlwaysPostInvCountNotif = "AlwaysPostInvCountNotif"sv;
  static constexpr std::string_view AttentionLinkID = "AttentionLinkID"sv;
  static constexpr std::string_view AttentionName = "AttentionName"sv;
  static constexpr std::string_view AvailabilityID = "AvailabilityID"sv;
  static constexpr std::string_view AvailabilityType = "AvailabilityType"sv;
  static constexpr std::string_view AvbltyIntvalInMinutes = "AvbltyIntvalInMinutes"sv;
  static constexpr std::string_view AvbltyIsPullMethod = "AvbltyIsPullMethod"sv;
  static constexpr std::string_view BonusPointRatio = "BonusPointRatio"sv;
  static constexpr std::string_view BrandCode = "BrandCode"sv;
  static constexpr std::string_view CentralizedAllotment = "CentralizedAllotment"sv;
  static constexpr std::string_view ChainCode = "ChainCode"sv;
  static constexpr std::string_view ChannelTypeID = "ChannelTypeID"sv;
  static constexpr std::string_view CommissionKind = "CommissionKind"sv;
  static constexpr std::string_view CredentialTypeID = "CredentialTypeID"sv;
  static constexpr std::string_view CustomerID = "CustomerID"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view DaysToSend = "DaysToSend"sv;
  static constexpr std::string_view FK_DefaultDayProductNumber = "FK_DefaultDayProductNumber"sv;
  static constexpr std::string_view FK_DefaultExtra = "FK_DefaultExtra"sv;
  static constexpr std::string_view FK_DefaultProductNumber = "FK_DefaultProductNumber"sv;
  static constexpr std::string_view FK_DefaultRoomType = "FK_DefaultRoomType"sv;
  static constexpr std::string_view FK_DefaultTurnawayCode = "FK_DefaultTurnawayCode"sv;
  static constexpr std::string_view FK_Payment = "FK_Payment"sv;
  static constexpr std::string_view FK_PaymentInhouse = "FK_PaymentInhouse"sv;
  static constexpr std::string_view FK_RoomTypeDifferential = "FK_RoomTypeDifferential"sv;
  static constexpr std::string_view HotelAvailNotifSend = "HotelAvailNotifSend"sv;
  static constexpr std::string_view HotelBookingRuleSend = "HotelBookingRuleSend"sv;
  static constexpr std::string_view HotelCode = "HotelCode"sv;
  static constexpr std::string_view HotelCodeIncoming = "HotelCodeIncoming"sv;
  static constexpr std::string_view HotelGetMsgSend = "HotelGetMsgSend"sv;
  static constexpr std::string_view HotelInvAdjustSend = "HotelInvAdjustSend"sv;
  static constexpr std::string_view HotelInvCountNotifSend = "HotelInvCountNotifSend"sv;
  static constexpr std::string_view HotelName = "HotelName"sv;
  static constexpr std::string_view HotelRateAmountNotifSend = "HotelRateAmountNotifSend"sv;
  static constexpr std::string_view HotelResNotifAddHalls = "HotelResNotifAddHalls"sv;
  static constexpr std::string_view HotelResNotifSend = "HotelResNotifSend"sv;
  static constexpr std::string_view HTNGFromSystemID = "HTNGFromSystemID"sv;
  static constexpr std::string_view HTNGHeaderActive = "HTNGHeaderActive"sv;
  static constexpr std::string_view HTNGToSystemID = "HTNGToSystemID"sv;
  static constexpr std::string_view InventoryAllocated = "InventoryAllocated"sv;
  static constexpr std::string_view InventoryPerCountType = "InventoryPerCountType"sv;
  static constexpr std::string_view LoyaltyCertificateRedemptionNoNegativ =
      "LoyaltyCertificateRedemptionNoNegativ"sv;
  static constexpr std::string_view LoyaltyCertificateRedemptionSend = "LoyaltyCertificateRedemptionSend"sv;
  static constexpr std::string_view OTA_HotelResNotifBeforeArrDays = "OTA_HotelResNotifBeforeArrDays"sv;
  static constexpr std::string_view OTAFunctionKind = "OTAFunctionKind"sv;
  static constexpr std::string_view OutboundOverbookData = "OutboundOverbookData"sv;
  static constexpr std::string_view OutboundPerDay = "OutboundPerDay"sv;
  static constexpr std::string_view Overbooking = "Overbooking"sv;
  static constexpr std::string_view Password = "Password"sv;
  static constexpr std::string_view KalveroDirectCheckoutSMS = "KalveroDirectCheckoutSMS"sv;
  static constexpr std::string_view KalveroDirectServiceURL = "KalveroDirectServiceURL"sv;
  static constexpr std::string_view PostingURL = "PostingURL"sv;
  static constexpr std::string_view ProfileCreateNotifSend = "ProfileCreateNotifSend"sv;
  static constexpr std::string_view ProfileModifyNotifSend = "ProfileModifyNotifSend"sv;
  static constexpr std::string_view ProfileReadNotifSend = "ProfileReadNotifSend"sv;
  static constexpr std::string_view PullReservationSend = "PullReservationSend"sv;
  static constexpr std::string_view RateAmountAsRatePlanNotif = "RateAmountAsRatePlanNotif"sv;
  static constexpr std::string_view RateChildRelativeToAdult = "RateChildRelativeToAdult"sv;
  static constexpr std::string_view RateElementPerPax = "RateElementPerPax"sv;
  static constexpr std::string_view RateIncludeRelated = "RateIncludeRelated"sv;
  static constexpr std::string_view RateNumberOfAdult = "RateNumberOfAdult"sv;
  static constexpr std::string_view RateNumberOfChild1 = "RateNumberOfChild1"sv;
  static constexpr std::string_view RateNumberOfChild2 = "RateNumberOfChild2"sv;
  static constexpr std::string_view ReadRQCPRSend = "ReadRQCPRSend"sv;
  static constexpr std::string_view RequestorID = "RequestorID"sv;
  static constexpr std::string_view SendRoomTypeAvailability = "SendRoomTypeAvailability"sv;
  static constexpr std::string_view UpdateRealTime = "UpdateRealTime"sv;
  static constexpr std::string_view UserName = "UserName"sv;
  static constexpr std::string_view XMLTargetNameSpace = "XMLTargetNameSpace"sv;
  static constexpr std::string_view YPSingleRateNumberOfRooms = "YPSingleRateNumberOfRooms"sv;
  static constexpr std::string_view CANCELLATIONCODES = "CANCELLATIONCODES"sv;
  static constexpr std::string_view CUSTOMEROTA_CUSTOMER = "CUSTOMEROTA_CUSTOMER"sv;
  static constexpr std::string_view OTAREQUESTOR = "OTAREQUESTOR"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view ROOMTYPEDIFFERENTIAL = "ROOMTYPEDIFFERENTIAL"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
  static constexpr std::string_view WAREPAYMENT = "WAREPAYMENT"sv;
  static constexpr std::string_view WAREPAYMENTINHOUSE = "WAREPAYMENTINHOUSE"sv;
  static constexpr std::string_view WARE = "WARE"sv;
};

class TCustomerOTAActionDef final : public TTableDef {
public:
  explicit TCustomerOTAActionDef(bool AValue = true);
  static constexpr std::string_view ActionGroup = "ActionGroup"sv;
  static constexpr std::string_view ActionType = "ActionType"sv;
  static constexpr std::string_view FKCustomerId = "FKCustomerId"sv;
  static constexpr std::string_view FKCustomerNumber = "FKCustomerNumber"sv;
  static constexpr std::string_view FKRequestorId = "FKRequestorId"sv;
  static constexpr std::string_view CUSTOMEROTAACTION_CUSTOMER = "CUSTOMEROTAACTION_CUSTOMER"sv;
  static constexpr std::string_view CUSTOMEROTAACTION_CUSTOMERCUSTOMERID =
      "CUSTOMEROTAACTION_CUSTOMERCUSTOMERID"sv;
  static constexpr std::string_view OTAREQUESTOR = "OTAREQUESTOR"sv;
};

class TCustomerPayTVDef final : public TTableDef {
public:
  explicit TCustomerPayTVDef(bool AValue = true);
  static constexpr std::string_view Charge = "Charge"sv;
  static constexpr std::string_view FK_Customer = "FK_Customer"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view Watchable = "Watchable"sv;
  static constexpr std::string_view CUSTOMERPAYTV_CUSTOMER = "CUSTOMERPAYTV_CUSTOMER"sv;
};

class TCustomerPictureDef final : public TTableDef {
public:
  explicit TCustomerPictureDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view ImageData = "ImageData"sv;
  static constexpr std::string_view ImageType = "ImageType"sv;
  static constexpr std::string_view CUSTOMERPICTURE_CUSTOMER = "CUSTOMERPICTURE_CUSTOMER"sv;
};

class TCustomerPreferencesDef final : public TTableDef {
public:
  explicit TCustomerPreferencesDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view PreferenceID = "PreferenceID"sv;
  static constexpr std::string_view PreferencePriority = "PreferencePriority"sv;
  static constexpr std::string_view PreferenceType = "PreferenceType"sv;
  static constexpr std::string_view CUSTOMERPREFERENCES_CUSTOMERFKEY = "CUSTOMERPREFERENCES_CUSTOMERFKEY"sv;
};

class TCustomerProductCatGroupXtabDef final : public TTableDef {
public:
  explicit TCustomerProductCatGroupXtabDef(bool AValue = true);
  static constexpr std::string_view FK_CategoryGroupNumber = "FK_CategoryGroupNumber"sv;
  static constexpr std::string_view FK_CategoryNumber = "FK_CategoryNumber"sv;
  static constexpr std::string_view FK_CategoryType = "FK_CategoryType"sv;
  static constexpr std::string_view FK_CertificateAttachmentID = "FK_CertificateAttachmentID"sv;
  static constexpr std::string_view FK_CustomerNumber = "FK_CustomerNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
};

class TCustomerProductPassedDef final : public TTableDef {
public:
  explicit TCustomerProductPassedDef(bool AValue = true);
  static constexpr std::string_view FK_CustomerNumber = "FK_CustomerNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view IsProductPassed = "IsProductPassed"sv;
  static constexpr std::string_view IsProductPassedDate = "IsProductPassedDate"sv;
  static constexpr std::string_view PK_CustomerProductPassedID = "PK_CustomerProductPassedID"sv;
  static constexpr std::string_view CUSTOMERPRODUCTPASSED_CUSTOMER = "CUSTOMERPRODUCTPASSED_CUSTOMER"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view CustomerProductPassedProductCertificateXtab =
      "CustomerProductPassedProductCertificateXtab"sv;
};

class TCustomerProductPassedProductCertificateXtabDef final : public TTableDef {
public:
  explicit TCustomerProductPassedProductCertificateXtabDef(bool AValue = true);
  static constexpr std::string_view FK_CustomerProductPassedID = "FK_CustomerProductPassedID"sv;
  static constexpr std::string_view FK_ProductCertificateID = "FK_ProductCertificateID"sv;
  static constexpr std::string_view CUSTOMERPRODUCTPASSEDPRODUCTCERTIFICATEXTAB_CUSTOMERPRODUCTPASSED =
      "CUSTOMERPRODUCTPASSEDPRODUCTCERTIFICATEXTAB_CUSTOMERPRODUCTPASSED"sv;
  static constexpr std::string_view PRODUCTCERTIFICATEXTAB_PRODUCTCERTIFICATE =
      "PRODUCTCERTIFICATEXTAB_PRODUCTCERTIFICATE"sv;
};

class TCustomerProductPriceDef final : public TTableDef {
public:
  explicit TCustomerProductPriceDef(bool AValue = true);
  static constexpr std::string_view FK_CustomerNumber = "FK_CustomerNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view ProductPrice = "ProductPrice"sv;
};

class TCustomerVariousDef final : public TTableDef {
public:
  explicit TCustomerVariousDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view HostelID = "HostelID"sv;
  static constexpr std::string_view HostelSite = "HostelSite"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view CUSTOMERVARIOUS_CUSTOMERFK = "CUSTOMERVARIOUS_CUSTOMERFK"sv;
};

class TCustomerXTABFollowUPDef final : public TTableDef {
public:
  explicit TCustomerXTABFollowUPDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view FollowupNumber = "FollowupNumber"sv;
  static constexpr std::string_view CUSTOMERXTABFOLLOWUP_CUSTOMER = "CUSTOMERXTABFOLLOWUP_CUSTOMER"sv;
  static constexpr std::string_view FOLLOWUP_FOLLOWUP = "FOLLOWUP_FOLLOWUP"sv;
};

class TDebtorAccountingDef final : public TTableDef {
public:
  explicit TDebtorAccountingDef(bool AValue = true);
  static constexpr std::string_view Amount = "Amount"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_AccountNumberBalance = "FK_AccountNumberBalance"sv;
  static constexpr std::string_view FK_AccountNumberPayment = "FK_AccountNumberPayment"sv;
  static constexpr std::string_view FK_Invoice = "FK_Invoice"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view FK_WareNumber = "FK_WareNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view ACCOUNTS = "ACCOUNTS"sv;
  static constexpr std::string_view ACCOUNTS1 = "ACCOUNTS1"sv;
  static constexpr std::string_view INVOICE = "INVOICE"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
  static constexpr std::string_view WARE = "WARE"sv;
};

class TDepartmentsDef final : public TTableDef {
public:
  explicit TDepartmentsDef(bool AValue = true);
  static constexpr std::string_view Autocharge = "Autocharge"sv;
  static constexpr std::string_view BarPaymentWidth = "BarPaymentWidth"sv;
  static constexpr std::string_view BarWareWidth = "BarWareWidth"sv;
  static constexpr std::string_view BigWareListAsDefault = "BigWareListAsDefault"sv;
  static constexpr std::string_view BigWareListRowCount = "BigWareListRowCount"sv;
  static constexpr std::string_view BillPrintCorrOnlyTypes = "BillPrintCorrOnlyTypes"sv;
  static constexpr std::string_view DefaultPayment = "DefaultPayment"sv;
  static constexpr std::string_view DepartmentNumber = "DepartmentNumber"sv;
  static constexpr std::string_view EnterGuestCountAtCheckin = "EnterGuestCountAtCheckin"sv;
  static constexpr std::string_view ExportDepartment = "ExportDepartment"sv;
  static constexpr std::string_view ForceOnCashierID = "ForceOnCashierID"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view Internal = "Internal"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view NoteOnFolioOpen = "NoteOnFolioOpen"sv;
  static constexpr std::string_view OneClickPayment = "OneClickPayment"sv;
  static constexpr std::string_view OneClickPosting = "OneClickPosting"sv;
  static constexpr std::string_view PinpadLogin = "PinpadLogin"sv;
  static constexpr std::string_view PK_Department = "PK_Department"sv;
  static constexpr std::string_view PMIDepartment = "PMIDepartment"sv;
  static constexpr std::string_view QuickLoginTablet = "QuickLoginTablet"sv;
  static constexpr std::string_view QuickUserChange = "QuickUserChange"sv;
  static constexpr std::string_view QuickUserChangeSelector = "QuickUserChangeSelector"sv;
  static constexpr std::string_view QuickUserChangeSelectorTablet = "QuickUserChangeSelectorTablet"sv;
  static constexpr std::string_view QuickUserChangeTablet = "QuickUserChangeTablet"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Technical = "Technical"sv;
  static constexpr std::string_view TransferID = "TransferID"sv;
  static constexpr std::string_view UseQuickLogin = "UseQuickLogin"sv;
  static constexpr std::string_view WARE = "WARE"sv;
  static constexpr std::string_view AccountDaily = "AccountDaily"sv;
  static constexpr std::string_view ArrangementLineDepartmentXTab = "ArrangementLineDepartmentXTab"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
  static constexpr std::string_view PacketItem_NewDepartmentXTab = "PacketItem_NewDepartmentXTab"sv;
  static constexpr std::string_view PersonelDepartmentsXtab = "PersonelDepartmentsXtab"sv;
  static constexpr std::string_view TopWareList = "TopWareList"sv;
  static constexpr std::string_view Transactions = "Transactions"sv;
  static constexpr std::string_view WareDepartmentsXtab = "WareDepartmentsXtab"sv;
  static constexpr std::string_view WareGroupsDepartmentsXtab = "WareGroupsDepartmentsXtab"sv;
};

class TDKStatSubmitLogDef final : public TTableDef {
public:
  explicit TDKStatSubmitLogDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view ExternalReceiptId = "ExternalReceiptId"sv;
  static constexpr std::string_view FK_HotelCustomerNumber = "FK_HotelCustomerNumber"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view LogType = "LogType"sv;
  static constexpr std::string_view Month = "Month"sv;
  static constexpr std::string_view ResponseXML = "ResponseXML"sv;
  static constexpr std::string_view ResultErrorCode = "ResultErrorCode"sv;
  static constexpr std::string_view ResultErrorDescription = "ResultErrorDescription"sv;
  static constexpr std::string_view XML = "XML"sv;
  static constexpr std::string_view Year = "Year"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
};

class TErrorLogDef final : public TTableDef {
public:
  explicit TErrorLogDef(bool AValue = true);
  static constexpr std::string_view Date = "Date"sv;
  static constexpr std::string_view ErrorLogNumber = "ErrorLogNumber"sv;
  static constexpr std::string_view LogFile = "LogFile"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view ScreenDump = "ScreenDump"sv;
  static constexpr std::string_view State = "State"sv;
};

class TExternalReferenceDef final : public TTableDef {
public:
  explicit TExternalReferenceDef(bool AValue = true);
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view ParentID = "ParentID"sv;
  static constexpr std::string_view Qualifier = "Qualifier"sv;
  static constexpr std::string_view Value = "Value"sv;
  static constexpr std::string_view EXTERNALREFERENCE_EXTERNALREFERENCE =
      "EXTERNALREFERENCE_EXTERNALREFERENCE"sv;
  static constexpr std::string_view CustomerExternalRefXtab = "CustomerExternalRefXtab"sv;
  static constexpr std::string_view ExternalReference = "ExternalReference"sv;
  static constexpr std::string_view TransactionExternalRefXTab = "TransactionExternalRefXTab"sv;
};

class TFolioCardXTabDef final : public TTableDef {
public:
  explicit TFolioCardXTabDef(bool AValue = true);
  static constexpr std::string_view FK_Card = "FK_Card"sv;
  static constexpr std::string_view FolioNumber = "FolioNumber"sv;
  static constexpr std::string_view LogNumberCreate = "LogNumberCreate"sv;
  static constexpr std::string_view LogNumberDelete = "LogNumberDelete"sv;
  static constexpr std::string_view CARDXTAB_CARD = "CARDXTAB_CARD"sv;
  static constexpr std::string_view FOLIOS = "FOLIOS"sv;
  static constexpr std::string_view LOGKALVERO = "LOGKALVERO"sv;
  static constexpr std::string_view LOGKALVERO1 = "LOGKALVERO1"sv;
};

class TFolioRestResTableChairsXTabDef final : public TTableDef {
public:
  explicit TFolioRestResTableChairsXTabDef(bool AValue = true);
  static constexpr std::string_view ChairNumber = "ChairNumber"sv;
  static constexpr std::string_view FolioNumber = "FolioNumber"sv;
  static constexpr std::string_view RestaurantReservationNumber = "RestaurantReservationNumber"sv;
  static constexpr std::string_view TableNumber = "TableNumber"sv;
  static constexpr std::string_view FOLIOS = "FOLIOS"sv;
  static constexpr std::string_view RESERVATIONCONFERENCELINE = "RESERVATIONCONFERENCELINE"sv;
  static constexpr std::string_view RESTAURANTRESERVATIONS = "RESTAURANTRESERVATIONS"sv;
  static constexpr std::string_view RESTAURANTTABLECHAIRS = "RESTAURANTTABLECHAIRS"sv;
};

class TFoliosDef final : public TTableDef {
public:
  explicit TFoliosDef(bool AValue = true);
  static constexpr std::string_view BillTypeNumber = "BillTypeNumber"sv;
  static constexpr std::string_view FkFolio = "FkFolio"sv;
  static constexpr std::string_view FkProjectCode = "FkProjectCode"sv;
  static constexpr std::string_view FolioNumber = "FolioNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view OpenFolio = "OpenFolio"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view ReservationAddressNumber = "ReservationAddressNumber"sv;
  static constexpr std::string_view BILLTYPES = "BILLTYPES"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view RESERVATIONADDRESS = "RESERVATIONADDRESS"sv;
  static constexpr std::string_view RESERVATIONS = "RESERVATIONS"sv;
  static constexpr std::string_view FolioBillXTab = "FolioBillXTab"sv;
  static constexpr std::string_view FolioCardXTab = "FolioCardXTab"sv;
  static constexpr std::string_view FolioRestResTableChairsXTab = "FolioRestResTableChairsXTab"sv;
  static constexpr std::string_view FoliosGroupNameXTab = "FoliosGroupNameXTab"sv;
  static constexpr std::string_view KitchenStatement = "KitchenStatement"sv;
  static constexpr std::string_view Transactions = "Transactions"sv;
};

class TFoliosGroupNameXtabDef final : public TTableDef {
public:
  explicit TFoliosGroupNameXtabDef(bool AValue = true);
  static constexpr std::string_view FKCustomerNumber = "FKCustomerNumber"sv;
  static constexpr std::string_view FKFolioNumber = "FKFolioNumber"sv;
  static constexpr std::string_view FKGroupName = "FKGroupName"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view FOLIOSGROUPNAMEXTAB_FOLIOS = "FOLIOSGROUPNAMEXTAB_FOLIOS"sv;
};

class TFollowUpDef final : public TTableDef {
public:
  explicit TFollowUpDef(bool AValue = true);
  static constexpr std::string_view Active = "Active"sv;
  static constexpr std::string_view CompletedBy = "CompletedBy"sv;
  static constexpr std::string_view CompletedDate = "CompletedDate"sv;
  static constexpr std::string_view CreatedBy = "CreatedBy"sv;
  static constexpr std::string_view CreatedDate = "CreatedDate"sv;
  static constexpr std::string_view Date = "Date"sv;
  static constexpr std::string_view DepositAmount = "DepositAmount"sv;
  static constexpr std::string_view Deviation = "Deviation"sv;
  static constexpr std::string_view FollowUpNumber = "FollowUpNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view OldType = "OldType"sv;
  static constexpr std::string_view OverWritten = "OverWritten"sv;
  static constexpr std::string_view Priority = "Priority"sv;
  static constexpr std::string_view ReservationLog = "ReservationLog"sv;
  static constexpr std::string_view ReservationStatus = "ReservationStatus"sv;
  static constexpr std::string_view RuleNumber = "RuleNumber"sv;
  static constexpr std::string_view Shownname = "Shownname"sv;
  static constexpr std::string_view State = "State"sv;
  static constexpr std::string_view SubType = "SubType"sv;
  static constexpr std::string_view SyncDate = "SyncDate"sv;
  static constexpr std::string_view Tag = "Tag"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view UserCreated = "UserCreated"sv;
  static constexpr std::string_view CustomerXTABFollowUP = "CustomerXTABFollowUP"sv;
  static constexpr std::string_view FollowupCategoryGroupXTab = "FollowupCategoryGroupXTab"sv;
  static constexpr std::string_view FollowupCategoryXTab = "FollowupCategoryXTab"sv;
  static constexpr std::string_view FollowupRoomsXtab = "FollowupRoomsXtab"sv;
  static constexpr std::string_view ImageXTab = "ImageXTab"sv;
  static constexpr std::string_view PersonalFollowUpXTab = "PersonalFollowUpXTab"sv;
  static constexpr std::string_view ReservationFollowUpXTab = "ReservationFollowUpXTab"sv;
};

class TFollowupCategoryGroupXTabDef final : public TTableDef {
public:
  explicit TFollowupCategoryGroupXTabDef(bool AValue = true);
  static constexpr std::string_view CategoryGroupNumber = "CategoryGroupNumber"sv;
  static constexpr std::string_view FollowupNumber = "FollowupNumber"sv;
  static constexpr std::string_view CATEGORYGROUPXTAB_CATEGORYGROUP = "CATEGORYGROUPXTAB_CATEGORYGROUP"sv;
  static constexpr std::string_view FOLLOWUPCATEGORYGROUPXTAB_FOLLOWUP =
      "FOLLOWUPCATEGORYGROUPXTAB_FOLLOWUP"sv;
};

class TFollowupCategoryXTabDef final : public TTableDef {
public:
  explicit TFollowupCategoryXTabDef(bool AValue = true);
  static constexpr std::string_view CategoryNumber = "CategoryNumber"sv;
  static constexpr std::string_view FollowupNumber = "FollowupNumber"sv;
  static constexpr std::string_view CATEGORYXTAB_CATEGORY = "CATEGORYXTAB_CATEGORY"sv;
  static constexpr std::string_view FOLLOWUPCATEGORYXTAB_FOLLOWUP = "FOLLOWUPCATEGORYXTAB_FOLLOWUP"sv;
};

class TFollowupDepartmentXtabDef final : public TTableDef {
public:
  explicit TFollowupDepartmentXtabDef(bool AValue = true);
  static constexpr std::string_view FK_Department = "FK_Department"sv;
  static constexpr std::string_view FK_FollowupNumber = "FK_FollowupNumber"sv;
};

class TFollowupFollowupXTabDef final : public TTableDef {
public:
  explicit TFollowupFollowupXTabDef(bool AValue = true);
  static constexpr std::string_view FK_FollowupNumber = "FK_FollowupNumber"sv;
  static constexpr std::string_view FK_FollowupNumberSub = "FK_FollowupNumberSub"sv;
};

class TFollowupRoomsXtabDef final : public TTableDef {
public:
  explicit TFollowupRoomsXtabDef(bool AValue = true);
  static constexpr std::string_view FK_FollowupNumber = "FK_FollowupNumber"sv;
  static constexpr std::string_view FK_RoomNumber = "FK_RoomNumber"sv;
  static constexpr std::string_view FOLLOWUPROOMSXTAB_FOLLOWUP = "FOLLOWUPROOMSXTAB_FOLLOWUP"sv;
  static constexpr std::string_view ROOMSXTAB_ROOMS = "ROOMSXTAB_ROOMS"sv;
};

class TGDPRApproveDef final : public TTableDef {
public:
  explicit TGDPRApproveDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view DescriptionShort = "DescriptionShort"sv;
  static constexpr std::string_view Enable = "Enable"sv;
  static constexpr std::string_view EnableForSendDataCheck = "EnableForSendDataCheck"sv;
  static constexpr std::string_view ExpireMonth = "ExpireMonth"sv;
  static constexpr std::string_view FK_NewsletterId = "FK_NewsletterId"sv;
  static constexpr std::string_view GDPRApprovalType = "GDPRApprovalType"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view IncludedInCommonTerms = "IncludedInCommonTerms"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view GDPRAPPROVE_GDPRAPPROVE = "GDPRAPPROVE_GDPRAPPROVE"sv;
  static constexpr std::string_view NEWSLETTER = "NEWSLETTER"sv;
  static constexpr std::string_view GDPRApproveCustomerXTab = "GDPRApproveCustomerXTab"sv;
};

class TGDPRApproveCustomerXTabDef final : public TTableDef {
public:
  explicit TGDPRApproveCustomerXTabDef(bool AValue = true);
  static constexpr std::string_view DateApprove = "DateApprove"sv;
  static constexpr std::string_view DateReject = "DateReject"sv;
  static constexpr std::string_view FK_CustomerNumber = "FK_CustomerNumber"sv;
  static constexpr std::string_view FK_GDPRApproveId = "FK_GDPRApproveId"sv;
  static constexpr std::string_view FK_UserIdNumberApprove = "FK_UserIdNumberApprove"sv;
  static constexpr std::string_view FK_UserIdNumberReject = "FK_UserIdNumberReject"sv;
  static constexpr std::string_view CUSTOMERXTAB_CUSTOMER = "CUSTOMERXTAB_CUSTOMER"sv;
  static constexpr std::string_view GDPRAPPROVECUSTOMERXTAB_GDPRAPPROVE =
      "GDPRAPPROVECUSTOMERXTAB_GDPRAPPROVE"sv;
  static constexpr std::string_view PERSONELAPPROVE = "PERSONELAPPROVE"sv;
  static constexpr std::string_view PERSONELREJECT = "PERSONELREJECT"sv;
};

class TGDPRMailDef final : public TTableDef {
public:
  explicit TGDPRMailDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view GDPRID = "GDPRID"sv;
  static constexpr std::string_view GDPRMailAddress = "GDPRMailAddress"sv;
  static constexpr std::string_view GDPRMailDate = "GDPRMailDate"sv;
  static constexpr std::string_view GDPRMailType = "GDPRMailType"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view CUSTOMERFKEY = "CUSTOMERFKEY"sv;
  static constexpr std::string_view FK_GDPRMAIL_RESERVATIONFKEY = "FK_GDPRMAIL_RESERVATIONFKEY"sv;
};

class TGeographicDef final : public TTableDef {
public:
  explicit TGeographicDef(bool AValue = true);
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view GeographicNumber = "GeographicNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view COUNTRIES = "COUNTRIES"sv;
  static constexpr std::string_view CustomerGeographic = "CustomerGeographic"sv;
};

class TGiftTokenDef final : public TTableDef {
public:
  explicit TGiftTokenDef(bool AValue = true);
  static constexpr std::string_view FK_OriginalGlobalTransactionNumber =
      "FK_OriginalGlobalTransactionNumber"sv;
  static constexpr std::string_view GiftTokenNumber = "GiftTokenNumber"sv;
  static constexpr std::string_view GiftTokenNumber2 = "GiftTokenNumber2"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Status = "Status"sv;
  static constexpr std::string_view GIFTTOKEN_GIFTTOKEN = "GIFTTOKEN_GIFTTOKEN"sv;
  static constexpr std::string_view GiftTokenCardXtab = "GiftTokenCardXtab"sv;
  static constexpr std::string_view GiftTokenExpire = "GiftTokenExpire"sv;
  static constexpr std::string_view GiftTokenGiftTokenTypeXTab = "GiftTokenGiftTokenTypeXTab"sv;
  static constexpr std::string_view GiftTokenProlongLog = "GiftTokenProlongLog"sv;
};

class TGiftTokenCardXtabDef final : public TTableDef {
public:
  explicit TGiftTokenCardXtabDef(bool AValue = true);
  static constexpr std::string_view FK_Card = "FK_Card"sv;
  static constexpr std::string_view FK_GiftTokenId = "FK_GiftTokenId"sv;
  static constexpr std::string_view CARDXTAB_CARD = "CARDXTAB_CARD"sv;
  static constexpr std::string_view GIFTTOKENCARDXTAB_GIFTTOKEN = "GIFTTOKENCARDXTAB_GIFTTOKEN"sv;
};

class TGiftTokenExpireDef final : public TTableDef {
public:
  explicit TGiftTokenExpireDef(bool AValue = true);
  static constexpr std::string_view ExpireDate = "ExpireDate"sv;
  static constexpr std::string_view FK_GiftTokenId = "FK_GiftTokenId"sv;
  static constexpr std::string_view GIFTTOKENEXPIRE_GIFTTOKEN = "GIFTTOKENEXPIRE_GIFTTOKEN"sv;
};

class TGiftTokenGiftTokenTypeXTabDef final : public TTableDef {
public:
  explicit TGiftTokenGiftTokenTypeXTabDef(bool AValue = true);
  static constexpr std::string_view FK_GiftTokenId = "FK_GiftTokenId"sv;
  static constexpr std::string_view FK_GiftTokenTypeId = "FK_GiftTokenTypeId"sv;
  static constexpr std::string_view GIFTTOKENGIFTTOKENTYPEXTAB_GIFTTOKEN =
      "GIFTTOKENGIFTTOKENTYPEXTAB_GIFTTOKEN"sv;
  static constexpr std::string_view GIFTTOKENTYPEXTAB_GIFTTOKENTYPE = "GIFTTOKENTYPEXTAB_GIFTTOKENTYPE"sv;
};

class TGiftTokenProlongLogDef final : public TTableDef {
public:
  explicit TGiftTokenProlongLogDef(bool AValue = true);
  static constexpr std::string_view FK_GiftTokenId = "FK_GiftTokenId"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view New_ExpireDate = "New_ExpireDate"sv;
  static constexpr std::string_view Old_ExpireDate = "Old_ExpireDate"sv;
  static constexpr std::string_view ProlongDate = "ProlongDate"sv;
  static constexpr std::string_view GIFTTOKENPROLONGLOG_GIFTTOKEN = "GIFTTOKENPROLONGLOG_GIFTTOKEN"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
};

class TGiftTokenTransactionsXTabDef final : public TTableDef {
public:
  explicit TGiftTokenTransactionsXTabDef(bool AValue = true);
  static constexpr std::string_view FK_GiftTokenId = "FK_GiftTokenId"sv;
  static constexpr std::string_view FK_OriginalGlobalTransactionNumber =
      "FK_OriginalGlobalTransactionNumber"sv;
};

class TGiftTokenTypeDef final : public TTableDef {
public:
  explicit TGiftTokenTypeDef(bool AValue = true);
  static constexpr std::string_view FK_CardTemplate = "FK_CardTemplate"sv;
  static constexpr std::string_view FK_GlobalGiftTokenHotelId = "FK_GlobalGiftTokenHotelId"sv;
  static constexpr std::string_view FK_TemplateNumber = "FK_TemplateNumber"sv;
  static constexpr std::string_view FK_TemplateNumberPrint = "FK_TemplateNumberPrint"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view Online = "Online"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view TEMPLATESCARDRELATION = "TEMPLATESCARDRELATION"sv;
  static constexpr std::string_view TEMPLATESRELATION = "TEMPLATESRELATION"sv;
  static constexpr std::string_view TEMPLATESPRINTRELATION = "TEMPLATESPRINTRELATION"sv;
  static constexpr std::string_view AccountGiftTokenTypeXTab = "AccountGiftTokenTypeXTab"sv;
  static constexpr std::string_view GiftTokenGiftTokenTypeXTab = "GiftTokenGiftTokenTypeXTab"sv;
};

class TGovermentWareTypeDef final : public TTableDef {
public:
  explicit TGovermentWareTypeDef(bool AValue = true);
  static constexpr std::string_view ExternalWareNumber = "ExternalWareNumber"sv;
  static constexpr std::string_view ExternalWareType = "ExternalWareType"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Products = "Products"sv;
  static constexpr std::string_view Ware = "Ware"sv;
};

class TGTB_HallDef final : public TTableDef {
public:
  explicit TGTB_HallDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view FK_GTB_Image = "FK_GTB_Image"sv;
  static constexpr std::string_view HeightInCm = "HeightInCm"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view PK_GTB_Hall = "PK_GTB_Hall"sv;
  static constexpr std::string_view WidthInCm = "WidthInCm"sv;
  static constexpr std::string_view GTB_HALL_GTB_HALL = "GTB_HALL_GTB_HALL"sv;
  static constexpr std::string_view GTB_Hall = "GTB_Hall"sv;
};

class TGTB_ImageDef final : public TTableDef {
public:
  explicit TGTB_ImageDef(bool AValue = true);
  static constexpr std::string_view Image = "Image"sv;
  static constexpr std::string_view PK_GTB_Image = "PK_GTB_Image"sv;
  static constexpr std::string_view Show = "Show"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view GTB_Table = "GTB_Table"sv;
};

class TGTB_PlansDef final : public TTableDef {
public:
  explicit TGTB_PlansDef(bool AValue = true);
  static constexpr std::string_view DateFrom = "DateFrom"sv;
  static constexpr std::string_view DateTo = "DateTo"sv;
  static constexpr std::string_view HallID = "HallID"sv;
  static constexpr std::string_view IsDefaultPlan = "IsDefaultPlan"sv;
  static constexpr std::string_view IsDeleted = "IsDeleted"sv;
  static constexpr std::string_view PlanID = "PlanID"sv;
  static constexpr std::string_view PlanImage = "PlanImage"sv;
};

class TGTB_PlanSeatXTabDef final : public TTableDef {
public:
  explicit TGTB_PlanSeatXTabDef(bool AValue = true);
  static constexpr std::string_view GTBPlanID = "GTBPlanID"sv;
  static constexpr std::string_view SeatingID = "SeatingID"sv;
};

class TGTB_PlanTableXTabDef final : public TTableDef {
public:
  explicit TGTB_PlanTableXTabDef(bool AValue = true);
  static constexpr std::string_view GTBTableID = "GTBTableID"sv;
  static constexpr std::string_view GTBTablePlanID = "GTBTablePlanID"sv;
};

class TGTB_TableDef final : public TTableDef {
public:
  explicit TGTB_TableDef(bool AValue = true);
  static constexpr std::string_view FK_ConferenceRoom = "FK_ConferenceRoom"sv;
  static constexpr std::string_view FK_GTB_Image = "FK_GTB_Image"sv;
  static constexpr std::string_view Height = "Height"sv;
  static constexpr std::string_view HeightInCm = "HeightInCm"sv;
  static constexpr std::string_view PK_FK_GTB_Plan = "PK_FK_GTB_Plan"sv;
  static constexpr std::string_view PK_GTB_Table = "PK_GTB_Table"sv;
  static constexpr std::string_view PlaceLeft = "PlaceLeft"sv;
  static constexpr std::string_view PlaceTop = "PlaceTop"sv;
  static constexpr std::string_view Scale = "Scale"sv;
  static constexpr std::string_view TableNumber = "TableNumber"sv;
  static constexpr std::string_view Width = "Width"sv;
  static constexpr std::string_view WidthInCm = "WidthInCm"sv;
  static constexpr std::string_view CONFERENCEROOMS = "CONFERENCEROOMS"sv;
  static constexpr std::string_view GTB_IMAGES = "GTB_IMAGES"sv;
};

class TGTB_TableTemplateDef final : public TTableDef {
public:
  explicit TGTB_TableTemplateDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view FK_GTB_Image = "FK_GTB_Image"sv;
  static constexpr std::string_view Height = "Height"sv;
  static constexpr std::string_view HeightInCm = "HeightInCm"sv;
  static constexpr std::string_view MaxPax = "MaxPax"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view Pax = "Pax"sv;
  static constexpr std::string_view PK_GTB_TableTemplate = "PK_GTB_TableTemplate"sv;
  static constexpr std::string_view Width = "Width"sv;
  static constexpr std::string_view WidthInCm = "WidthInCm"sv;
};

class TGuaranteeCancelPolicyDef final : public TTableDef {
public:
  explicit TGuaranteeCancelPolicyDef(bool AValue = true);
  static constexpr std::string_view CancelByTime = "CancelByTime"sv;
  static constexpr std::string_view CancelDay = "CancelDay"sv;
  static constexpr std::string_view EndDate = "EndDate"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view GuaranteeType = "GuaranteeType"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view StartDate = "StartDate"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
};

class TGuestTypesDef final : public TTableDef {
public:
  explicit TGuestTypesDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view ExternalAccommodationType = "ExternalAccommodationType"sv;
  static constexpr std::string_view FK_CategoryGroupTypeNumber = "FK_CategoryGroupTypeNumber"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view RogerKeyCardAddKeyAction = "RogerKeyCardAddKeyAction"sv;
  static constexpr std::string_view RogerKeyCardCheckOutAction = "RogerKeyCardCheckOutAction"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view TypeNumber = "TypeNumber"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
};

class THotelColorXTabDef final : public TTableDef {
public:
  explicit THotelColorXTabDef(bool AValue = true);
  static constexpr std::string_view FKColorId = "FKColorId"sv;
  static constexpr std::string_view FKHotelCustomerNumber = "FKHotelCustomerNumber"sv;
  static constexpr std::string_view COLORXTAB_COLOR = "COLORXTAB_COLOR"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
};

class THotelManagerAdditionalDef final : public TTableDef {
public:
  explicit THotelManagerAdditionalDef(bool AValue = true);
  static constexpr std::string_view Datestamp = "Datestamp"sv;
  static constexpr std::string_view FK_HotelCustomerNumber = "FK_HotelCustomerNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Turnover = "Turnover"sv;
  static constexpr std::string_view WorkHours = "WorkHours"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
};

class THotelSetupDef final : public TTableDef {
public:
  explicit THotelSetupDef(bool AValue = true);
  static constexpr std::string_view HotelSetUpNumber = "HotelSetUpNumber"sv;
  static constexpr std::string_view KeyValue = "KeyValue"sv;
  static constexpr std::string_view LabelName = "LabelName"sv;
  static constexpr std::string_view SearchKey = "SearchKey"sv;
  static constexpr std::string_view TextValue = "TextValue"sv;
  static constexpr std::string_view UserGroup = "UserGroup"sv;
  static constexpr std::string_view HotelSetupLog = "HotelSetupLog"sv;
  static constexpr std::string_view HotelSetupValueXTab = "HotelSetupValueXTab"sv;
};

class THotelSetup_DefaultValuesDef final : public TTableDef {
public:
  explicit THotelSetup_DefaultValuesDef(bool AValue = true);
  static constexpr std::string_view DefaultValue = "DefaultValue"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view SearchKey = "SearchKey"sv;
};

class THotelSetupLogDef final : public TTableDef {
public:
  explicit THotelSetupLogDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view HotelSetupNumber = "HotelSetupNumber"sv;
  static constexpr std::string_view LogNumber = "LogNumber"sv;
  static constexpr std::string_view OldKeyValue = "OldKeyValue"sv;
  static constexpr std::string_view HOTELSETUPLOG_HOTELSETUP = "HOTELSETUPLOG_HOTELSETUP"sv;
  static constexpr std::string_view LOGKALVERO = "LOGKALVERO"sv;
};

class THotelSetupValueDef final : public TTableDef {
public:
  explicit THotelSetupValueDef(bool AValue = true);
  static constexpr std::string_view KeyValue = "KeyValue"sv;
  static constexpr std::string_view PK_ValueNumber = "PK_ValueNumber"sv;
  static constexpr std::string_view HotelSetupValueXTab = "HotelSetupValueXTab"sv;
};

class THotelSetupValueXTabDef final : public TTableDef {
public:
  explicit THotelSetupValueXTabDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view FK_ValueNumber = "FK_ValueNumber"sv;
  static constexpr std::string_view HotelSetupNumber = "HotelSetupNumber"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view HOTELSETUPVALUEXTAB_HOTELSETUP = "HOTELSETUPVALUEXTAB_HOTELSETUP"sv;
  static constexpr std::string_view HOTELSETUPVALUEXTAB_HOTELSETUPVALUE =
      "HOTELSETUPVALUEXTAB_HOTELSETUPVALUE"sv;
};

class THotelTrendLogDef final : public TTableDef {
public:
  explicit THotelTrendLogDef(bool AValue = true);
  static constexpr std::string_view EndDate = "EndDate"sv;
  static constexpr std::string_view HotelNumberCSV = "HotelNumberCSV"sv;
  static constexpr std::string_view LogDate = "LogDate"sv;
  static constexpr std::string_view MISCalc = "MISCalc"sv;
  static constexpr std::string_view StartDate = "StartDate"sv;
};

class TIdentityFieldsDef final : public TTableDef {
public:
  explicit TIdentityFieldsDef(bool AValue = true);
  static constexpr std::string_view ChangeDate = "ChangeDate"sv;
  static constexpr std::string_view DBTableName = "DBTableName"sv;
  static constexpr std::string_view FkDepartment = "FkDepartment"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view IdentityField = "IdentityField"sv;
};

class TIdentityGlobalTransactionNumberDef final : public TTableDef {
public:
  explicit TIdentityGlobalTransactionNumberDef(bool AValue = true);
  static constexpr std::string_view Field1 = "Field1"sv;
  static constexpr std::string_view Id = "Id"sv;
};

class TIdentityInvoiceDef final : public TTableDef {
public:
  explicit TIdentityInvoiceDef(bool AValue = true);
  static constexpr std::string_view DbTableName = "DbTableName"sv;
  static constexpr std::string_view FkDepartment = "FkDepartment"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view IdentityField = "IdentityField"sv;
};

class TIdentityOTAEchoTokenDef final : public TTableDef {
public:
  explicit TIdentityOTAEchoTokenDef(bool AValue = true);
  static constexpr std::string_view Field1 = "Field1"sv;
  static constexpr std::string_view Id = "Id"sv;
};

class TIdentityOTALogDef final : public TTableDef {
public:
  explicit TIdentityOTALogDef(bool AValue = true);
  static constexpr std::string_view Field1 = "Field1"sv;
  static constexpr std::string_view Id = "Id"sv;
};

class TIdentityProductWareLinkNumberDef final : public TTableDef {
public:
  explicit TIdentityProductWareLinkNumberDef(bool AValue = true);
  static constexpr std::string_view Field1 = "Field1"sv;
  static constexpr std::string_view Id = "Id"sv;
};

class TIdentityReservationAddressNumberDef final : public TTableDef {
public:
  explicit TIdentityReservationAddressNumberDef(bool AValue = true);
  static constexpr std::string_view Field1 = "Field1"sv;
  static constexpr std::string_view Id = "Id"sv;
};

class TIdentityReservationRoomLineNumberDef final : public TTableDef {
public:
  explicit TIdentityReservationRoomLineNumberDef(bool AValue = true);
  static constexpr std::string_view Field1 = "Field1"sv;
  static constexpr std::string_view Id = "Id"sv;
};

class TImageDef final : public TTableDef {
public:
  explicit TImageDef(bool AValue = true);
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Picture = "Picture"sv;
  static constexpr std::string_view ImageXTab = "ImageXTab"sv;
};

class TImageXTabDef final : public TTableDef {
public:
  explicit TImageXTabDef(bool AValue = true);
  static constexpr std::string_view FKFollowupNumber = "FKFollowupNumber"sv;
  static constexpr std::string_view FKImageId = "FKImageId"sv;
  static constexpr std::string_view FOLLOWUP = "FOLLOWUP"sv;
  static constexpr std::string_view IMAGEXTAB_IMAGE = "IMAGEXTAB_IMAGE"sv;
};

class TInetCustomerDef final : public TTableDef {
public:
  explicit TInetCustomerDef(bool AValue = true);
  static constexpr std::string_view Customerlogin = "Customerlogin"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view CustomerPassword = "CustomerPassword"sv;
  static constexpr std::string_view CUSTOMER_CUSTOMER = "CUSTOMER_CUSTOMER"sv;
};

class TInetCustomerHiddenDef final : public TTableDef {
public:
  explicit TInetCustomerHiddenDef(bool AValue = true);
  static constexpr std::string_view Customerlogin = "Customerlogin"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view CustomerPassword = "CustomerPassword"sv;
};

class TIntCreditCardsOnReservationsDef final : public TTableDef {
public:
  explicit TIntCreditCardsOnReservationsDef(bool AValue = true);
  static constexpr std::string_view AuthAquirerRefData_d31 = "AuthAquirerRefData_d31"sv;
  static constexpr std::string_view AuthorizationAmount = "AuthorizationAmount"sv;
  static constexpr std::string_view AuthorizationCashier = "AuthorizationCashier"sv;
  static constexpr std::string_view AuthorizationControlNumber = "AuthorizationControlNumber"sv;
  static constexpr std::string_view AuthorizationStatus = "AuthorizationStatus"sv;
  static constexpr std::string_view AuthorizationTimeStamp = "AuthorizationTimeStamp"sv;
  static constexpr std::string_view AuthorizedManually = "AuthorizedManually"sv;
  static constexpr std::string_view CardCreditOrBankAccount = "CardCreditOrBankAccount"sv;
  static constexpr std::string_view CardExpiryDate = "CardExpiryDate"sv;
  static constexpr std::string_view CardHolder = "CardHolder"sv;
  static constexpr std::string_view CardInvalid = "CardInvalid"sv;
  static constexpr std::string_view CardNumber = "CardNumber"sv;
  static constexpr std::string_view CardReadManually = "CardReadManually"sv;
  static constexpr std::string_view CardTrackTwo = "CardTrackTwo"sv;
  static constexpr std::string_view CardType = "CardType"sv;
  static constexpr std::string_view CardVerificationValue = "CardVerificationValue"sv;
  static constexpr std::string_view CashBack = "CashBack"sv;
  static constexpr std::string_view ChargedCashBackAmount = "ChargedCashBackAmount"sv;
  static constexpr std::string_view ChargedConsumedAmount = "ChargedConsumedAmount"sv;
  static constexpr std::string_view ChargedTipAmount = "ChargedTipAmount"sv;
  static constexpr std::string_view ChargedXtraAmount = "ChargedXtraAmount"sv;
  static constexpr std::string_view ChargeResponse = "ChargeResponse"sv;
  static constexpr std::string_view ChargeTimestamp = "ChargeTimestamp"sv;
  static constexpr std::string_view ClearingCompanyName = "ClearingCompanyName"sv;
  static constexpr std::string_view DirectPurchase = "DirectPurchase"sv;
  static constexpr std::string_view Encrypted = "Encrypted"sv;
  static constexpr std::string_view HotReservationIdentifier = "HotReservationIdentifier"sv;
  static constexpr std::string_view Idx = "Idx"sv;
  static constexpr std::string_view OpenTransaction = "OpenTransaction"sv;
  static constexpr std::string_view OpenTransactionNumber = "OpenTransactionNumber"sv;
  static constexpr std::string_view OTCancelled = "OTCancelled"sv;
  static constexpr std::string_view OTCancelledTimeStamp = "OTCancelledTimeStamp"sv;
  static constexpr std::string_view OTCharged = "OTCharged"sv;
  static constexpr std::string_view OTClosedTimeStamp = "OTClosedTimeStamp"sv;
  static constexpr std::string_view OTReceivedTimeStamp = "OTReceivedTimeStamp"sv;
  static constexpr std::string_view KalveroTransactionID = "KalveroTransactionID"sv;
  static constexpr std::string_view ReceiptCrdHldrCopy = "ReceiptCrdHldrCopy"sv;
  static constexpr std::string_view ReceiptHotelCopy = "ReceiptHotelCopy"sv;
  static constexpr std::string_view RecordClosed = "RecordClosed"sv;
  static constexpr std::string_view RecordClosedTimeStamp = "RecordClosedTimeStamp"sv;
  static constexpr std::string_view ResearchNumber = "ResearchNumber"sv;
  static constexpr std::string_view ToBePrintedOnReceipt = "ToBePrintedOnReceipt"sv;
  static constexpr std::string_view Token = "Token"sv;
  static constexpr std::string_view TokenID = "TokenID"sv;
  static constexpr std::string_view TotChargedAmount = "TotChargedAmount"sv;
  static constexpr std::string_view Validated = "Validated"sv;
  static constexpr std::string_view ValidatedTimeStamp = "ValidatedTimeStamp"sv;
};

class TInUseNoteDef final : public TTableDef {
public:
  explicit TInUseNoteDef(bool AValue = true);
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view NoteNumber = "NoteNumber"sv;
};

class TInUseNoteXTABDef final : public TTableDef {
public:
  explicit TInUseNoteXTABDef(bool AValue = true);
  static constexpr std::string_view NoteNumber = "NoteNumber"sv;
  static constexpr std::string_view ObjectNumber = "ObjectNumber"sv;
  static constexpr std::string_view ObjectType = "ObjectType"sv;
};

class TInvoiceDef final : public TTableDef {
public:
  explicit TInvoiceDef(bool AValue = true);
  static constexpr std::string_view BillNumber = "BillNumber"sv;
  static constexpr std::string_view CancelDate = "CancelDate"sv;
  static constexpr std::string_view CopyPrinted = "CopyPrinted"sv;
  static constexpr std::string_view CreatedDate = "CreatedDate"sv;
  static constexpr std::string_view CreditorId = "CreditorId"sv;
  static constexpr std::string_view DebtCollection = "DebtCollection"sv;
  static constexpr std::string_view FkBillLayout = "FkBillLayout"sv;
  static constexpr std::string_view FkCountry = "FkCountry"sv;
  static constexpr std::string_view FkCustomerHotel = "FkCustomerHotel"sv;
  static constexpr std::string_view FkDepartment = "FkDepartment"sv;
  static constexpr std::string_view FkInvoiceRelated = "FkInvoiceRelated"sv;
  static constexpr std::string_view FkStaff = "FkStaff"sv;
  static constexpr std::string_view FkTemplate = "FkTemplate"sv;
  static constexpr std::string_view GiroId = "GiroId"sv;
  static constexpr std::string_view InvoiceNumber = "InvoiceNumber"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view Picture = "Picture"sv;
  static constexpr std::string_view PkInvoice = "PkInvoice"sv;
  static constexpr std::string_view ReceiptNumber = "ReceiptNumber"sv;
  static constexpr std::string_view ReceiptType = "ReceiptType"sv;
  static constexpr std::string_view Report = "Report"sv;
  static constexpr std::string_view BILLTYPES = "BILLTYPES"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
  static constexpr std::string_view TEMPLATES = "TEMPLATES"sv;
  static constexpr std::string_view DebtorAccounting = "DebtorAccounting"sv;
  static constexpr std::string_view InvoiceTransactionXTab = "InvoiceTransactionXTab"sv;
  static constexpr std::string_view ReceiptFiscal = "ReceiptFiscal"sv;
};

class TInvoiceAutoSettingDef final : public TTableDef {
public:
  explicit TInvoiceAutoSettingDef(bool AValue = true);
  static constexpr std::string_view ArrivalCompDays = "ArrivalCompDays"sv;
  static constexpr std::string_view FK_RecurringPattern = "FK_RecurringPattern"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view InvoiceType = "InvoiceType"sv;
  static constexpr std::string_view NotificationDays = "NotificationDays"sv;
  static constexpr std::string_view PreBill = "PreBill"sv;
  static constexpr std::string_view SendSMS = "SendSMS"sv;
  static constexpr std::string_view RECURRINGPATTERN = "RECURRINGPATTERN"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view Reservations = "Reservations"sv;
};

class TInvoiceTransactionXTabDef final : public TTableDef {
public:
  explicit TInvoiceTransactionXTabDef(bool AValue = true);
  static constexpr std::string_view FkInvoice = "FkInvoice"sv;
  static constexpr std::string_view FkTransaction = "FkTransaction"sv;
  static constexpr std::string_view INVOICETRANSACTIONXTAB_INVOICE = "INVOICETRANSACTIONXTAB_INVOICE"sv;
  static constexpr std::string_view TRANSACTIONS = "TRANSACTIONS"sv;
};

class TKeySystemDef final : public TTableDef {
public:
  explicit TKeySystemDef(bool AValue = true);
  static constexpr std::string_view KeySystemID = "KeySystemID"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view SystemName = "SystemName"sv;
  static constexpr std::string_view KeySystemHotelXTAB = "KeySystemHotelXTAB"sv;
  static constexpr std::string_view Rooms = "Rooms"sv;
};

class TKeySystemHotelXTABDef final : public TTableDef {
public:
  explicit TKeySystemHotelXTABDef(bool AValue = true);
  static constexpr std::string_view FK_KeySystemID = "FK_KeySystemID"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view KEYSYSTEMHOTELXTAB_KEYSYSTEM = "KEYSYSTEMHOTELXTAB_KEYSYSTEM"sv;
};

class TKitchenNoteDef final : public TTableDef {
public:
  explicit TKitchenNoteDef(bool AValue = true);
  static constexpr std::string_view Init = "Init"sv;
  static constexpr std::string_view KitchenNoteNumber = "KitchenNoteNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Type_ = "Type"sv;
};

class TKitchenStatementDef final : public TTableDef {
public:
  explicit TKitchenStatementDef(bool AValue = true);
  static constexpr std::string_view Changed = "Changed"sv;
  static constexpr std::string_view FolioNumber = "FolioNumber"sv;
  static constexpr std::string_view KitchenNoteNumber = "KitchenNoteNumber"sv;
  static constexpr std::string_view KitchenStatementNumber = "KitchenStatementNumber"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view Printed = "Printed"sv;
  static constexpr std::string_view FOLIOS = "FOLIOS"sv;
  static constexpr std::string_view TransactionKitchenStatementXTab = "TransactionKitchenStatementXTab"sv;
};

class TLocationDef final : public TTableDef {
public:
  explicit TLocationDef(bool AValue = true);
  static constexpr std::string_view ExternalId = "ExternalId"sv;
  static constexpr std::string_view FKAllotmentNumber = "FKAllotmentNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view LocationDescription = "LocationDescription"sv;
  static constexpr std::string_view LocationName = "LocationName"sv;
  static constexpr std::string_view LocationType = "LocationType"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view ALLOTMENTS = "ALLOTMENTS"sv;
  static constexpr std::string_view LocationCustomerXTab = "LocationCustomerXTab"sv;
};

class TLocationCustomerXTabDef final : public TTableDef {
public:
  explicit TLocationCustomerXTabDef(bool AValue = true);
  static constexpr std::string_view FKCustomerNumber = "FKCustomerNumber"sv;
  static constexpr std::string_view FKLocationID = "FKLocationID"sv;
  static constexpr std::string_view CUSTOMERXTAB_CUSTOMER = "CUSTOMERXTAB_CUSTOMER"sv;
  static constexpr std::string_view LOCATIONCUSTOMERXTAB_LOCATION = "LOCATIONCUSTOMERXTAB_LOCATION"sv;
};

class TLockedCustomersDef final : public TTableDef {
public:
  explicit TLockedCustomersDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view LockingTime = "LockingTime"sv;
  static constexpr std::string_view UserName = "UserName"sv;
  static constexpr std::string_view CUSTOMERS_CUSTOMERFK = "CUSTOMERS_CUSTOMERFK"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
};

class TLockedReservationsDef final : public TTableDef {
public:
  explicit TLockedReservationsDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view LockedByFunction = "LockedByFunction"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
};

class TLogKalveroDef final : public TTableDef {
public:
  explicit TLogKalveroDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view LogNumber = "LogNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view UserIdNumber = "UserIdNumber"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
  static constexpr std::string_view Country = "Country"sv;
  static constexpr std::string_view Currency = "Currency"sv;
  static constexpr std::string_view CustomerCardXTabLogNumberCreate = "CustomerCardXTabLogNumberCreate"sv;
  static constexpr std::string_view CustomerCardXTabLogNumberDelete = "CustomerCardXTabLogNumberDelete"sv;
  static constexpr std::string_view FolioCardXTabLogNumberCreate = "FolioCardXTabLogNumberCreate"sv;
  static constexpr std::string_view FolioCardXTabLogNumberDelete = "FolioCardXTabLogNumberDelete"sv;
  static constexpr std::string_view HotelSetupLog = "HotelSetupLog"sv;
  static constexpr std::string_view PersonnelCardXTabLogNumberCreate = "PersonnelCardXTabLogNumberCreate"sv;
  static constexpr std::string_view PersonnelCardXTabLogNumberDelete = "PersonnelCardXTabLogNumberDelete"sv;
  static constexpr std::string_view ReportAutomationLog = "ReportAutomationLog"sv;
  static constexpr std::string_view ReservationCardXTabLogNumberCreate =
      "ReservationCardXTabLogNumberCreate"sv;
  static constexpr std::string_view ReservationCardXTabLogNumberDelete =
      "ReservationCardXTabLogNumberDelete"sv;
  static constexpr std::string_view ViewLog1 = "ViewLog1"sv;
};

class TMailAddressesDef final : public TTableDef {
public:
  explicit TMailAddressesDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view MailAddress = "MailAddress"sv;
  static constexpr std::string_view MailAddressType = "MailAddressType"sv;
  static constexpr std::string_view CUSTOMERNUMBERFK = "CUSTOMERNUMBERFK"sv;
};

class TMailAddressesHiddenDef final : public TTableDef {
public:
  explicit TMailAddressesHiddenDef(bool AValue = true);
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view MailAddress = "MailAddress"sv;
  static constexpr std::string_view MailAddressType = "MailAddressType"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
};

class TMaillogDef final : public TTableDef {
public:
  explicit TMaillogDef(bool AValue = true);
  static constexpr std::string_view AttachmentFiles = "AttachmentFiles"sv;
  static constexpr std::string_view BCCAddress = "BCCAddress"sv;
  static constexpr std::string_view Body = "Body"sv;
  static constexpr std::string_view CCAddress = "CCAddress"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view ErrorMessage = "ErrorMessage"sv;
  static constexpr std::string_view FromAddress = "FromAddress"sv;
  static constexpr std::string_view MaillogID = "MaillogID"sv;
  static constexpr std::string_view MailType = "MailType"sv;
  static constexpr std::string_view Result = "Result"sv;
  static constexpr std::string_view SMTPPassword = "SMTPPassword"sv;
  static constexpr std::string_view SMTPPort = "SMTPPort"sv;
  static constexpr std::string_view SMTPServer = "SMTPServer"sv;
  static constexpr std::string_view SMTPTLSSSLMode = "SMTPTLSSSLMode"sv;
  static constexpr std::string_view SMTPUseAuthentication = "SMTPUseAuthentication"sv;
  static constexpr std::string_view SMTPUseEHLO = "SMTPUseEHLO"sv;
  static constexpr std::string_view SMTPUsername = "SMTPUsername"sv;
  static constexpr std::string_view SMTPUseSASL = "SMTPUseSASL"sv;
  static constexpr std::string_view Subject = "Subject"sv;
  static constexpr std::string_view ToAddress = "ToAddress"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
};

class TMailscannerDef final : public TTableDef {
public:
  explicit TMailscannerDef(bool AValue = true);
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view KEYVALUE = "KEYVALUE"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view SEARCHKEY = "SEARCHKEY"sv;
};

class TMenuWareDef final : public TTableDef {
public:
  explicit TMenuWareDef(bool AValue = true);
  static constexpr std::string_view FK_MenuNumber = "FK_MenuNumber"sv;
  static constexpr std::string_view InPercent = "InPercent"sv;
  static constexpr std::string_view WARE_WARE = "WARE_WARE"sv;
};

class TMenuWareXtabDef final : public TTableDef {
public:
  explicit TMenuWareXtabDef(bool AValue = true);
  static constexpr std::string_view Addon = "Addon"sv;
  static constexpr std::string_view Discount = "Discount"sv;
  static constexpr std::string_view MenuNumber = "MenuNumber"sv;
  static constexpr std::string_view Procentage = "Procentage"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view WAREXTAB_WARE = "WAREXTAB_WARE"sv;
  static constexpr std::string_view WAREXTAB_WARE1 = "WAREXTAB_WARE1"sv;
};

class TMISBudgetDef final : public TTableDef {
public:
  explicit TMISBudgetDef(bool AValue = true);
  static constexpr std::string_view BudgetTurnoverValue = "BudgetTurnoverValue"sv;
  static constexpr std::string_view CampaignCodeNumber = "CampaignCodeNumber"sv;
  static constexpr std::string_view DateForPreviousIndex = "DateForPreviousIndex"sv;
  static constexpr std::string_view ExpectedTurnoverValue = "ExpectedTurnoverValue"sv;
  static constexpr std::string_view FromDate = "FromDate"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view InclVAT = "InclVAT"sv;
  static constexpr std::string_view OwnerReservationNumber = "OwnerReservationNumber"sv;
  static constexpr std::string_view PeriodType = "PeriodType"sv;
  static constexpr std::string_view POSNumber = "POSNumber"sv;
  static constexpr std::string_view PreviousIndex = "PreviousIndex"sv;
  static constexpr std::string_view ProjectCodeNumber = "ProjectCodeNumber"sv;
  static constexpr std::string_view ReservationStatusNumber = "ReservationStatusNumber"sv;
  static constexpr std::string_view RoomTypeNumber = "RoomTypeNumber"sv;
  static constexpr std::string_view SegmentNumber = "SegmentNumber"sv;
  static constexpr std::string_view StaffID = "StaffID"sv;
  static constexpr std::string_view ToDate = "ToDate"sv;
  static constexpr std::string_view TurnoverType = "TurnoverType"sv;
  static constexpr std::string_view TypeValue = "TypeValue"sv;
  static constexpr std::string_view ValueType = "ValueType"sv;
};

class TMISHistoryDef final : public TTableDef {
public:
  explicit TMISHistoryDef(bool AValue = true);
  static constexpr std::string_view Adult = "Adult"sv;
  static constexpr std::string_view Children1 = "Children1"sv;
  static constexpr std::string_view Children2 = "Children2"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_AccountNumber = "FK_AccountNumber"sv;
  static constexpr std::string_view FK_DepartmentNumber = "FK_DepartmentNumber"sv;
  static constexpr std::string_view FK_GuestTypeNumber = "FK_GuestTypeNumber"sv;
  static constexpr std::string_view FK_HotelCustomerNumber = "FK_HotelCustomerNumber"sv;
  static constexpr std::string_view FK_PointOfSaleNumber = "FK_PointOfSaleNumber"sv;
  static constexpr std::string_view FK_ProdutNumber = "FK_ProdutNumber"sv;
  static constexpr std::string_view FK_PurposeCodeNumber = "FK_PurposeCodeNumber"sv;
  static constexpr std::string_view FK_ReferenceNumber = "FK_ReferenceNumber"sv;
  static constexpr std::string_view FK_SegmentNumber = "FK_SegmentNumber"sv;
  static constexpr std::string_view FK_StaffId = "FK_StaffId"sv;
  static constexpr std::string_view FK_WareNumber = "FK_WareNumber"sv;
  static constexpr std::string_view NumberOfRooms = "NumberOfRooms"sv;
  static constexpr std::string_view Package = "Package"sv;
  static constexpr std::string_view Price = "Price"sv;
  static constexpr std::string_view Room_HallType = "Room_HallType"sv;
  static constexpr std::string_view RoomTypeNumber = "RoomTypeNumber"sv;
  static constexpr std::string_view SystemDate = "SystemDate"sv;
  static constexpr std::string_view ValueType = "ValueType"sv;
  static constexpr std::string_view VATOfPackage = "VATOfPackage"sv;
  static constexpr std::string_view VATOfPrice = "VATOfPrice"sv;
  static constexpr std::string_view ACCOUNTS = "ACCOUNTS"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view DEPARTMENTS = "DEPARTMENTS"sv;
  static constexpr std::string_view GUESTTYPES = "GUESTTYPES"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
  static constexpr std::string_view POINTOFSALES = "POINTOFSALES"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view PURPOSECODES = "PURPOSECODES"sv;
  static constexpr std::string_view RESERVATIONMAIN = "RESERVATIONMAIN"sv;
  static constexpr std::string_view SEGMENTS = "SEGMENTS"sv;
  static constexpr std::string_view WARE = "WARE"sv;
};

class TMISTableDef final : public TTableDef {
public:
  explicit TMISTableDef(bool AValue = true);
  static constexpr std::string_view AccountNumber = "AccountNumber"sv;
  static constexpr std::string_view ActualAdult = "ActualAdult"sv;
  static constexpr std::string_view ActualChildren1 = "ActualChildren1"sv;
  static constexpr std::string_view ActualChildren2 = "ActualChildren2"sv;
  static constexpr std::string_view ActualNumberOfRooms = "ActualNumberOfRooms"sv;
  static constexpr std::string_view ActualPackage = "ActualPackage"sv;
  static constexpr std::string_view ActualPrice = "ActualPrice"sv;
  static constexpr std::string_view ActualVatOfPackage = "ActualVatOfPackage"sv;
  static constexpr std::string_view ActualVatOfPrice = "ActualVatOfPrice"sv;
  static constexpr std::string_view BookedAdult = "BookedAdult"sv;
  static constexpr std::string_view BookedChildren1 = "BookedChildren1"sv;
  static constexpr std::string_view BookedChildren2 = "BookedChildren2"sv;
  static constexpr std::string_view BookedNumberOfRooms = "BookedNumberOfRooms"sv;
  static constexpr std::string_view BookedPackage = "BookedPackage"sv;
  static constexpr std::string_view BookedPrice = "BookedPrice"sv;
  static constexpr std::string_view BookedVatOfPackage = "BookedVatOfPackage"sv;
  static constexpr std::string_view BookedVatOfPrice = "BookedVatOfPrice"sv;
  static constexpr std::string_view CampaignCode = "CampaignCode"sv;
  static constexpr std::string_view CorrectionDeleted = "CorrectionDeleted"sv;
  static constexpr std::string_view CorrectionMoved = "CorrectionMoved"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view DepartmentNumber = "DepartmentNumber"sv;
  static constexpr std::string_view FolioNumber = "FolioNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view IsPackage = "IsPackage"sv;
  static constexpr std::string_view MISData = "MISData"sv;
  static constexpr std::string_view OwnerReservation = "OwnerReservation"sv;
  static constexpr std::string_view PointOfSaleNumber = "PointOfSaleNumber"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view ProductWareLinkNumber = "ProductWareLinkNumber"sv;
  static constexpr std::string_view ProjectCode = "ProjectCode"sv;
  static constexpr std::string_view ReadOnly = "ReadOnly"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view ReservationStatus = "ReservationStatus"sv;
  static constexpr std::string_view Room_HallType = "Room_HallType"sv;
  static constexpr std::string_view RoomTypeNumber = "RoomTypeNumber"sv;
  static constexpr std::string_view SegmentNumber = "SegmentNumber"sv;
  static constexpr std::string_view StaffID = "StaffID"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view ValueType = "ValueType"sv;
  static constexpr std::string_view WareGroupNumber = "WareGroupNumber"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view WareType = "WareType"sv;
};

class TMISTotalsDef final : public TTableDef {
public:
  explicit TMISTotalsDef(bool AValue = true);
  static constexpr std::string_view ActualPrice = "ActualPrice"sv;
  static constexpr std::string_view BookedPrice = "BookedPrice"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view SystemDate = "SystemDate"sv;
};

class TNewsletterDef final : public TTableDef {
public:
  explicit TNewsletterDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view GDPRApprove = "GDPRApprove"sv;
};

class TNoteContentsDef final : public TTableDef {
public:
  explicit TNoteContentsDef(bool AValue = true);
  static constexpr std::string_view Contents = "Contents"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view PageNumber = "PageNumber"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view NOTEHEADLINE = "NOTEHEADLINE"sv;
};

class TNoteContentsHiddenDef final : public TTableDef {
public:
  explicit TNoteContentsHiddenDef(bool AValue = true);
  static constexpr std::string_view Contents = "Contents"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view PageNumber = "PageNumber"sv;
};

class TNoteHeadlineDef final : public TTableDef {
public:
  explicit TNoteHeadlineDef(bool AValue = true);
  static constexpr std::string_view PageNumber = "PageNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view NoteContents = "NoteContents"sv;
};

class TNotesDef final : public TTableDef {
public:
  explicit TNotesDef(bool AValue = true);
  static constexpr std::string_view NoteNumber = "NoteNumber"sv;
  static constexpr std::string_view PlainContents = "PlainContents"sv;
  static constexpr std::string_view RTFContents = "RTFContents"sv;
  static constexpr std::string_view ReservationConferenceLine = "ReservationConferenceLine"sv;
};

class TObjectHotelXTabDef final : public TTableDef {
public:
  explicit TObjectHotelXTabDef(bool AValue = true);
  static constexpr std::string_view HotelGroupNumber = "HotelGroupNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view ObjectNumber = "ObjectNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
};

class TOnlineBookTypeDef final : public TTableDef {
public:
  explicit TOnlineBookTypeDef(bool AValue = true);
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view OnLineBookTypeNumber = "OnLineBookTypeNumber"sv;
  static constexpr std::string_view OnlineBookTypeHallXTab = "OnlineBookTypeHallXTab"sv;
  static constexpr std::string_view OnlineBookTypeProductXTab = "OnlineBookTypeProductXTab"sv;
  static constexpr std::string_view OnlineBookTypeWareXTab = "OnlineBookTypeWareXTab"sv;
  static constexpr std::string_view OnlineBookTypeXTabOnlineBookTypeLinkNumber =
      "OnlineBookTypeXTabOnlineBookTypeLinkNumber"sv;
  static constexpr std::string_view OnlineBookTypeXTab = "OnlineBookTypeXTab"sv;
};

class TOnlineBookTypeHallXTabDef final : public TTableDef {
public:
  explicit TOnlineBookTypeHallXTabDef(bool AValue = true);
  static constexpr std::string_view HallNumber = "HallNumber"sv;
  static constexpr std::string_view OnlineBookTypeNumber = "OnlineBookTypeNumber"sv;
  static constexpr std::string_view CONFERENCEROOMS = "CONFERENCEROOMS"sv;
  static constexpr std::string_view ONLINEBOOKTYPEHALLXTAB_ONLINEBOOKTYPE =
      "ONLINEBOOKTYPEHALLXTAB_ONLINEBOOKTYPE"sv;
};

class TOnlineBookTypeProductXTabDef final : public TTableDef {
public:
  explicit TOnlineBookTypeProductXTabDef(bool AValue = true);
  static constexpr std::string_view OnlineBookTypeNumber = "OnlineBookTypeNumber"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view ONLINEBOOKTYPEPRODUCTXTAB_ONLINEBOOKTYPE =
      "ONLINEBOOKTYPEPRODUCTXTAB_ONLINEBOOKTYPE"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
};

class TOnlineBookTypeWareXTabDef final : public TTableDef {
public:
  explicit TOnlineBookTypeWareXTabDef(bool AValue = true);
  static constexpr std::string_view OnlineBookTypeNumber = "OnlineBookTypeNumber"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view ONLINEBOOKTYPEWAREXTAB_ONLINEBOOKTYPE =
      "ONLINEBOOKTYPEWAREXTAB_ONLINEBOOKTYPE"sv;
  static constexpr std::string_view WAREXTAB_WARE = "WAREXTAB_WARE"sv;
};

class TOnlineBookTypeXTabDef final : public TTableDef {
public:
  explicit TOnlineBookTypeXTabDef(bool AValue = true);
  static constexpr std::string_view OnlineBookTypeLinkNumber = "OnlineBookTypeLinkNumber"sv;
  static constexpr std::string_view OnlineBookTypeNumber = "OnlineBookTypeNumber"sv;
  static constexpr std::string_view ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE1 =
      "ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE1"sv;
  static constexpr std::string_view ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE = "ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE"sv;
};

class TOnlineImageURLDef final : public TTableDef {
public:
  explicit TOnlineImageURLDef(bool AValue = true);
  static constexpr std::string_view FK_Key = "FK_Key"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view ImageType = "ImageType"sv;
  static constexpr std::string_view URL = "URL"sv;
  static constexpr std::string_view URLDescription = "URLDescription"sv;
};

class TOnlinePaymentDef final : public TTableDef {
public:
  explicit TOnlinePaymentDef(bool AValue = true);
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view OnlinePaymentId = "OnlinePaymentId"sv;
  static constexpr std::string_view OnlineTransactionId = "OnlineTransactionId"sv;
  static constexpr std::string_view ReservationOnlinePaymentXtab = "ReservationOnlinePaymentXtab"sv;
  static constexpr std::string_view TransactionOnlinePaymentXtab = "TransactionOnlinePaymentXtab"sv;
};

class TOnlineReservationStatusDef final : public TTableDef {
public:
  explicit TOnlineReservationStatusDef(bool AValue = true);
  static constexpr std::string_view BookTime = "BookTime"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
};

class TOnlineRoomTypesDef final : public TTableDef {
public:
  explicit TOnlineRoomTypesDef(bool AValue = true);
  static constexpr std::string_view BunkBed = "BunkBed"sv;
  static constexpr std::string_view DefAdultPax = "DefAdultPax"sv;
  static constexpr std::string_view DefChildren1Pax = "DefChildren1Pax"sv;
  static constexpr std::string_view DefChildren2Pax = "DefChildren2Pax"sv;
  static constexpr std::string_view MaxAdultPax = "MaxAdultPax"sv;
  static constexpr std::string_view MaxChildren1Pax = "MaxChildren1Pax"sv;
  static constexpr std::string_view MaxChildren2Pax = "MaxChildren2Pax"sv;
  static constexpr std::string_view MaxPaxTotal = "MaxPaxTotal"sv;
  static constexpr std::string_view MinPax = "MinPax"sv;
  static constexpr std::string_view OnlineRoomTypeNumber = "OnlineRoomTypeNumber"sv;
  static constexpr std::string_view RoomTypeNumber = "RoomTypeNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view ROOMTYPES_ROOMTYPES = "ROOMTYPES_ROOMTYPES"sv;
  static constexpr std::string_view OnlineRoomTypesImagesXTab = "OnlineRoomTypesImagesXTab"sv;
  static constexpr std::string_view OnlineRoomTypesTranslated = "OnlineRoomTypesTranslated"sv;
  static constexpr std::string_view YieldOnlineRoomTypesXTab = "YieldOnlineRoomTypesXTab"sv;
};

class TOnlineRoomTypesImagesXTabDef final : public TTableDef {
public:
  explicit TOnlineRoomTypesImagesXTabDef(bool AValue = true);
  static constexpr std::string_view ImageName = "ImageName"sv;
  static constexpr std::string_view OnlineRoomTypeNumber = "OnlineRoomTypeNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view ONLINEROOMTYPESIMAGES_ONLINEROOMTYPES =
      "ONLINEROOMTYPESIMAGES_ONLINEROOMTYPES"sv;
};

class TOnlineRoomTypesTranslatedDef final : public TTableDef {
public:
  explicit TOnlineRoomTypesTranslatedDef(bool AValue = true);
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view OnlineRoomTypeNumber = "OnlineRoomTypeNumber"sv;
  static constexpr std::string_view PAX = "PAX"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view COUNTRIES = "COUNTRIES"sv;
  static constexpr std::string_view ONLINEROOMTYPESTRANSLATED_ONLINEROOMTYPES =
      "ONLINEROOMTYPESTRANSLATED_ONLINEROOMTYPES"sv;
};

class TOnlineWareDeliveryDef final : public TTableDef {
public:
  explicit TOnlineWareDeliveryDef(bool AValue = true);
  static constexpr std::string_view DeliveryChargeType = "DeliveryChargeType"sv;
  static constexpr std::string_view DeliveryChargeTypeText = "DeliveryChargeTypeText"sv;
  static constexpr std::string_view DeliveryPiecesType = "DeliveryPiecesType"sv;
  static constexpr std::string_view DeliveryType = "DeliveryType"sv;
  static constexpr std::string_view Duration = "Duration"sv;
  static constexpr std::string_view MaxPieces = "MaxPieces"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
};

class TOTAInvCountNotifLogDef final : public TTableDef {
public:
  explicit TOTAInvCountNotifLogDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FKRateLevelChannelId = "FKRateLevelChannelId"sv;
  static constexpr std::string_view FKRoomTypeNumber = "FKRoomTypeNumber"sv;
  static constexpr std::string_view NumberOfRooms = "NumberOfRooms"sv;
  static constexpr std::string_view SubmitDateStamp = "SubmitDateStamp"sv;
  static constexpr std::string_view RATELEVELCHANNEL = "RATELEVELCHANNEL"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
};

class TOTALogDef final : public TTableDef {
public:
  explicit TOTALogDef(bool AValue = true);
  static constexpr std::string_view Datestamp = "Datestamp"sv;
  static constexpr std::string_view ErrorText = "ErrorText"sv;
  static constexpr std::string_view HotelCode = "HotelCode"sv;
  static constexpr std::string_view Kind = "Kind"sv;
  static constexpr std::string_view PK = "PK"sv;
  static constexpr std::string_view RequestorCode = "RequestorCode"sv;
  static constexpr std::string_view Root = "Root"sv;
  static constexpr std::string_view SK = "SK"sv;
  static constexpr std::string_view State = "State"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view UniqueID = "UniqueID"sv;
  static constexpr std::string_view XML = "XML"sv;
  static constexpr std::string_view OTALOGBASE = "OTALOGBASE"sv;
};

class TOTALogBaseDef final : public TTableDef {
public:
  explicit TOTALogBaseDef(bool AValue = true);
  static constexpr std::string_view ActivityType = "ActivityType"sv;
  static constexpr std::string_view CRSKey1 = "CRSKey1"sv;
  static constexpr std::string_view CRSKey2 = "CRSKey2"sv;
  static constexpr std::string_view CRSKey3 = "CRSKey3"sv;
  static constexpr std::string_view EchoToken = "EchoToken"sv;
  static constexpr std::string_view FKOTAHotelCode = "FKOTAHotelCode"sv;
  static constexpr std::string_view Journey = "Journey"sv;
  static constexpr std::string_view OTALogId = "OTALogId"sv;
  static constexpr std::string_view PMSKey1 = "PMSKey1"sv;
  static constexpr std::string_view PMSKey2 = "PMSKey2"sv;
  static constexpr std::string_view PMSKey3 = "PMSKey3"sv;
  static constexpr std::string_view RootType = "RootType"sv;
  static constexpr std::string_view Status = "Status"sv;
  static constexpr std::string_view OTALog = "OTALog"sv;
};

class TOTAPostDeltaDef final : public TTableDef {
public:
  explicit TOTAPostDeltaDef(bool AValue = true);
  static constexpr std::string_view FK_OTAPostMainId = "FK_OTAPostMainId"sv;
  static constexpr std::string_view FromDate = "FromDate"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view InvPerRoomType = "InvPerRoomType"sv;
  static constexpr std::string_view OldNonExclusiveStatus = "OldNonExclusiveStatus"sv;
  static constexpr std::string_view OnlyTopLevel = "OnlyTopLevel"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view ProductNumberCSV = "ProductNumberCSV"sv;
  static constexpr std::string_view RatePlanId = "RatePlanId"sv;
  static constexpr std::string_view RatePlanName = "RatePlanName"sv;
  static constexpr std::string_view ToDate = "ToDate"sv;
  static constexpr std::string_view OTAPOSTMAIN = "OTAPOSTMAIN"sv;
};

class TOTAPostHotelAvailNotifDef final : public TTableDef {
public:
  explicit TOTAPostHotelAvailNotifDef(bool AValue = true);
  static constexpr std::string_view Batch = "Batch"sv;
  static constexpr std::string_view FK_OTAPostMainId = "FK_OTAPostMainId"sv;
  static constexpr std::string_view SpecificRateLevelId = "SpecificRateLevelId"sv;
  static constexpr std::string_view Specified = "Specified"sv;
  static constexpr std::string_view SyncRequestId = "SyncRequestId"sv;
  static constexpr std::string_view OTAPOSTMAIN = "OTAPOSTMAIN"sv;
};

class TOTAPostHotelBookingRuleNotifDef final : public TTableDef {
public:
  explicit TOTAPostHotelBookingRuleNotifDef(bool AValue = true);
  static constexpr std::string_view Batch = "Batch"sv;
  static constexpr std::string_view FK_OTAPostMainId = "FK_OTAPostMainId"sv;
  static constexpr std::string_view IsGroup = "IsGroup"sv;
  static constexpr std::string_view SyncRequestId = "SyncRequestId"sv;
  static constexpr std::string_view OTAPOSTMAIN = "OTAPOSTMAIN"sv;
};

class TOTAPostHotelInvAdjustDef final : public TTableDef {
public:
  explicit TOTAPostHotelInvAdjustDef(bool AValue = true);
  static constexpr std::string_view AdjustReason = "AdjustReason"sv;
  static constexpr std::string_view Batch = "Batch"sv;
  static constexpr std::string_view FK_OTAPostMainId = "FK_OTAPostMainId"sv;
  static constexpr std::string_view GroupAction = "GroupAction"sv;
  static constexpr std::string_view IsGroup = "IsGroup"sv;
  static constexpr std::string_view OneRecordPerDay = "OneRecordPerDay"sv;
  static constexpr std::string_view PromotionCode = "PromotionCode"sv;
  static constexpr std::string_view OTAPOSTMAIN = "OTAPOSTMAIN"sv;
};

class TOTAPostHotelInvCountNotifDef final : public TTableDef {
public:
  explicit TOTAPostHotelInvCountNotifDef(bool AValue = true);
  static constexpr std::string_view Batch = "Batch"sv;
  static constexpr std::string_view FK_OTAPostMainId = "FK_OTAPostMainId"sv;
  static constexpr std::string_view GroupAction = "GroupAction"sv;
  static constexpr std::string_view IsGroup = "IsGroup"sv;
  static constexpr std::string_view SpecificRateLevelId = "SpecificRateLevelId"sv;
  static constexpr std::string_view Specified = "Specified"sv;
  static constexpr std::string_view SyncRequestId = "SyncRequestId"sv;
  static constexpr std::string_view OTAPOSTMAIN = "OTAPOSTMAIN"sv;
};

class TOTAPostHotelRateAmountNotifDef final : public TTableDef {
public:
  explicit TOTAPostHotelRateAmountNotifDef(bool AValue = true);
  static constexpr std::string_view Batch = "Batch"sv;
  static constexpr std::string_view FK_OTAPostMainId = "FK_OTAPostMainId"sv;
  static constexpr std::string_view IsGroup = "IsGroup"sv;
  static constexpr std::string_view SyncRequestId = "SyncRequestId"sv;
  static constexpr std::string_view OTAPOSTMAIN = "OTAPOSTMAIN"sv;
};

class TOTAPostHotelRatePlanNotifDef final : public TTableDef {
public:
  explicit TOTAPostHotelRatePlanNotifDef(bool AValue = true);
  static constexpr std::string_view Batch = "Batch"sv;
  static constexpr std::string_view FK_OTAPostMainId = "FK_OTAPostMainId"sv;
  static constexpr std::string_view IsGroup = "IsGroup"sv;
  static constexpr std::string_view SyncRequestId = "SyncRequestId"sv;
  static constexpr std::string_view OTAPOSTMAIN = "OTAPOSTMAIN"sv;
};

class TOTAPostHotelResNotifDef final : public TTableDef {
public:
  explicit TOTAPostHotelResNotifDef(bool AValue = true);
  static constexpr std::string_view Action = "Action"sv;
  static constexpr std::string_view Batch = "Batch"sv;
  static constexpr std::string_view CancelDateTime = "CancelDateTime"sv;
  static constexpr std::string_view CancellationNumber = "CancellationNumber"sv;
  static constexpr std::string_view FK_OTAPostMainId = "FK_OTAPostMainId"sv;
  static constexpr std::string_view FromDate = "FromDate"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view OTAPOSTMAIN = "OTAPOSTMAIN"sv;
};

class TOTAPostLoyaltyCertificateRedemptionDef final : public TTableDef {
public:
  explicit TOTAPostLoyaltyCertificateRedemptionDef(bool AValue = true);
  static constexpr std::string_view Amount = "Amount"sv;
  static constexpr std::string_view BonusPointAmount = "BonusPointAmount"sv;
  static constexpr std::string_view CardNumber = "CardNumber"sv;
  static constexpr std::string_view Email = "Email"sv;
  static constexpr std::string_view FK_OTAPostMainId = "FK_OTAPostMainId"sv;
  static constexpr std::string_view GetBalance = "GetBalance"sv;
  static constexpr std::string_view OTAPOSTMAIN = "OTAPOSTMAIN"sv;
};

class TOTAPostMainDef final : public TTableDef {
public:
  explicit TOTAPostMainDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view DateStampResend = "DateStampResend"sv;
  static constexpr std::string_view EchoToken = "EchoToken"sv;
  static constexpr std::string_view HotelCode = "HotelCode"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view RootType = "RootType"sv;
  static constexpr std::string_view OTAPostDelta = "OTAPostDelta"sv;
  static constexpr std::string_view OTAPostHotelAvailNotif = "OTAPostHotelAvailNotif"sv;
  static constexpr std::string_view OTAPostHotelBookingRuleNotif = "OTAPostHotelBookingRuleNotif"sv;
  static constexpr std::string_view OTAPostHotelInvAdjust = "OTAPostHotelInvAdjust"sv;
  static constexpr std::string_view OTAPostHotelInvCountNotif = "OTAPostHotelInvCountNotif"sv;
  static constexpr std::string_view OTAPostHotelRateAmountNotif = "OTAPostHotelRateAmountNotif"sv;
  static constexpr std::string_view OTAPostHotelRatePlanNotif = "OTAPostHotelRatePlanNotif"sv;
  static constexpr std::string_view OTAPostHotelResNotif = "OTAPostHotelResNotif"sv;
  static constexpr std::string_view OTAPostLoyaltyCertificateRedemption =
      "OTAPostLoyaltyCertificateRedemption"sv;
  static constexpr std::string_view OTAPostProfile = "OTAPostProfile"sv;
};

class TOTAPostProfileDef final : public TTableDef {
public:
  explicit TOTAPostProfileDef(bool AValue = true);
  static constexpr std::string_view Batch = "Batch"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view EmailAddress = "EmailAddress"sv;
  static constexpr std::string_view FK_OTAPostMainId = "FK_OTAPostMainId"sv;
  static constexpr std::string_view IsCreate = "IsCreate"sv;
  static constexpr std::string_view OldMailAddress = "OldMailAddress"sv;
  static constexpr std::string_view OTAPOSTMAIN = "OTAPOSTMAIN"sv;
};

class TOTARequestorDef final : public TTableDef {
public:
  explicit TOTARequestorDef(bool AValue = true);
  static constexpr std::string_view CompanyName = "CompanyName"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view RequestorID = "RequestorID"sv;
  static constexpr std::string_view CustomerOTA = "CustomerOTA"sv;
  static constexpr std::string_view CustomerOTAAction = "CustomerOTAAction"sv;
  static constexpr std::string_view OTAAliases = "OTAAliases"sv;
  static constexpr std::string_view OTAConfiguration = "OTAConfiguration"sv;
  static constexpr std::string_view Reservations = "Reservations"sv;
};

class TOTAAliasesDef final : public TTableDef {
public:
  explicit TOTAAliasesDef(bool AValue = true);
  static constexpr std::string_view Alias = "Alias"sv;
  static constexpr std::string_view Aux1 = "Aux1"sv;
  static constexpr std::string_view Aux2 = "Aux2"sv;
  static constexpr std::string_view Aux3 = "Aux3"sv;
  static constexpr std::string_view Aux4 = "Aux4"sv;
  static constexpr std::string_view Aux5 = "Aux5"sv;
  static constexpr std::string_view Aux6 = "Aux6"sv;
  static constexpr std::string_view FK_LookupID = "FK_LookupID"sv;
  static constexpr std::string_view FK_ReferenceID = "FK_ReferenceID"sv;
  static constexpr std::string_view FK_RequestorID = "FK_RequestorID"sv;
  static constexpr std::string_view Kind = "Kind"sv;
  static constexpr std::string_view PK_ID = "PK_ID"sv;
  static constexpr std::string_view SortOrder = "SortOrder"sv;
  static constexpr std::string_view OTAREQUESTOR = "OTAREQUESTOR"sv;
};

class TPacketDef final : public TTableDef {
public:
  explicit TPacketDef(bool AValue = true);
  static constexpr std::string_view AdjustTimeRelative = "AdjustTimeRelative"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view MarkAsdeleted = "MarkAsdeleted"sv;
  static constexpr std::string_view PacketNumber = "PacketNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view PacketItem_NEW = "PacketItem_NEW"sv;
  static constexpr std::string_view ProductPricePacket = "ProductPricePacket"sv;
};

class TPacketCalculationDef final : public TTableDef {
public:
  explicit TPacketCalculationDef(bool AValue = true);
  static constexpr std::string_view MainText = "MainText"sv;
  static constexpr std::string_view PacketCalculationNumber = "PacketCalculationNumber"sv;
  static constexpr std::string_view WareNumber1 = "WareNumber1"sv;
  static constexpr std::string_view WareNumber2 = "WareNumber2"sv;
  static constexpr std::string_view WareText1 = "WareText1"sv;
  static constexpr std::string_view WareText2 = "WareText2"sv;
};

class TPacketItem_NewDef final : public TTableDef {
public:
  explicit TPacketItem_NewDef(bool AValue = true);
  static constexpr std::string_view Arrangement = "Arrangement"sv;
  static constexpr std::string_view ArrangementOverwrite = "ArrangementOverwrite"sv;
  static constexpr std::string_view DebType = "DebType"sv;
  static constexpr std::string_view DepartmentServiceOverwrite = "DepartmentServiceOverwrite"sv;
  static constexpr std::string_view DepartureTime = "DepartureTime"sv;
  static constexpr std::string_view IsMandatory = "IsMandatory"sv;
  static constexpr std::string_view PacketItemNumber = "PacketItemNumber"sv;
  static constexpr std::string_view PacketNumber = "PacketNumber"sv;
  static constexpr std::string_view PostForfait = "PostForfait"sv;
  static constexpr std::string_view PriceOverwrite = "PriceOverwrite"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view TextOverwrite = "TextOverwrite"sv;
  static constexpr std::string_view Time = "Time"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view PACKETITEM_NEW_PACKET_NEW = "PACKETITEM_NEW_PACKET_NEW"sv;
  static constexpr std::string_view WARE = "WARE"sv;
  static constexpr std::string_view ArrangementRoomXtab = "ArrangementRoomXtab"sv;
  static constexpr std::string_view PacketItem_NewDepartmentXTab = "PacketItem_NewDepartmentXTab"sv;
  static constexpr std::string_view PacketItem_NEWRoomTypeXTab = "PacketItem_NEWRoomTypeXTab"sv;
};

class TPacketItem_NewDepartmentXTabDef final : public TTableDef {
public:
  explicit TPacketItem_NewDepartmentXTabDef(bool AValue = true);
  static constexpr std::string_view FK_Department = "FK_Department"sv;
  static constexpr std::string_view PacketItemNumber = "PacketItemNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view DEPARTMENTS = "DEPARTMENTS"sv;
  static constexpr std::string_view PACKETITEM_NEWDEPARTMENTXTAB_PACKETITEM_NEW =
      "PACKETITEM_NEWDEPARTMENTXTAB_PACKETITEM_NEW"sv;
};

class TPacketItem_NewRoomTypeXTabDef final : public TTableDef {
public:
  explicit TPacketItem_NewRoomTypeXTabDef(bool AValue = true);
  static constexpr std::string_view PacketItemNumber = "PacketItemNumber"sv;
  static constexpr std::string_view RoomTypeNumber = "RoomTypeNumber"sv;
  static constexpr std::string_view PACKETITEM_NEWROOMTYPEXTAB_PACKETITEM_NEW =
      "PACKETITEM_NEWROOMTYPEXTAB_PACKETITEM_NEW"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
};

class TPaperTraySetupDef final : public TTableDef {
public:
  explicit TPaperTraySetupDef(bool AValue = true);
  static constexpr std::string_view DocTypeNumber = "DocTypeNumber"sv;
  static constexpr std::string_view DocumentPart = "DocumentPart"sv;
  static constexpr std::string_view PrinterNumber = "PrinterNumber"sv;
  static constexpr std::string_view Tray = "Tray"sv;
  static constexpr std::string_view PRINTERS = "PRINTERS"sv;
  static constexpr std::string_view PRINTERTYPES = "PRINTERTYPES"sv;
};

class TPensionTypesDef final : public TTableDef {
public:
  explicit TPensionTypesDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view PensionTypeNumber = "PensionTypeNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Products = "Products"sv;
};

class TPersonalFollowUpXTabDef final : public TTableDef {
public:
  explicit TPersonalFollowUpXTabDef(bool AValue = true);
  static constexpr std::string_view FollowUpNumber = "FollowUpNumber"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
  static constexpr std::string_view FOLLOWUPXTAB_FOLLOWUP = "FOLLOWUPXTAB_FOLLOWUP"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
};

class TPersonelDef final : public TTableDef {
public:
  explicit TPersonelDef(bool AValue = true);
  static constexpr std::string_view ActivePerson = "ActivePerson"sv;
  static constexpr std::string_view Address1 = "Address1"sv;
  static constexpr std::string_view Address2 = "Address2"sv;
  static constexpr std::string_view Address3 = "Address3"sv;
  static constexpr std::string_view BankAccountNumber = "BankAccountNumber"sv;
  static constexpr std::string_view BankName = "BankName"sv;
  static constexpr std::string_view CardCode = "CardCode"sv;
  static constexpr std::string_view DateOfBirth = "DateOfBirth"sv;
  static constexpr std::string_view DateOfPassword = "DateOfPassword"sv;
  static constexpr std::string_view EMailHotel = "EMailHotel"sv;
  static constexpr std::string_view EmailOffice365LoginPassword = "EmailOffice365LoginPassword"sv;
  static constexpr std::string_view EmailOffice365LoginUsername = "EmailOffice365LoginUsername"sv;
  static constexpr std::string_view EmailPassword = "EmailPassword"sv;
  static constexpr std::string_view EMailPrivate = "EMailPrivate"sv;
  static constexpr std::string_view EmploymentDate = "EmploymentDate"sv;
  static constexpr std::string_view EnableTimeRegistration = "EnableTimeRegistration"sv;
  static constexpr std::string_view FaxNumberHotel = "FaxNumberHotel"sv;
  static constexpr std::string_view FaxNumberPrivate = "FaxNumberPrivate"sv;
  static constexpr std::string_view FDI = "FDI"sv;
  static constexpr std::string_view FirstName = "FirstName"sv;
  static constexpr std::string_view FK_HallNumber = "FK_HallNumber"sv;
  static constexpr std::string_view HomepageURL = "HomepageURL"sv;
  static constexpr std::string_view Hotels = "Hotels"sv;
  static constexpr std::string_view InPlannerSystem = "InPlannerSystem"sv;
  static constexpr std::string_view LanguageIDPrefered = "LanguageIDPrefered"sv;
  static constexpr std::string_view LastName = "LastName"sv;
  static constexpr std::string_view LastWareGroupNumber = "LastWareGroupNumber"sv;
  static constexpr std::string_view LinkUserIDNumber = "LinkUserIDNumber"sv;
  static constexpr std::string_view MailSignature = "MailSignature"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view MobilePhoneNumber = "MobilePhoneNumber"sv;
  static constexpr std::string_view NoBackgroundImage = "NoBackgroundImage"sv;
  static constexpr std::string_view PASSWD = "PASSWD"sv;
  static constexpr std::string_view PasswordExpireAfter = "PasswordExpireAfter"sv;
  static constexpr std::string_view PasswordHash = "PasswordHash"sv;
  static constexpr std::string_view PhoneHotel = "PhoneHotel"sv;
  static constexpr std::string_view PhonePrivate = "PhonePrivate"sv;
  static constexpr std::string_view PinCodeHash = "PinCodeHash"sv;
  static constexpr std::string_view PlanID = "PlanID"sv;
  static constexpr std::string_view SocialSecurityNumber = "SocialSecurityNumber"sv;
  static constexpr std::string_view UserGroup = "UserGroup"sv;
  static constexpr std::string_view UserIDCode = "UserIDCode"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
  static constexpr std::string_view UserTypeNumber = "UserTypeNumber"sv;
  static constexpr std::string_view WorkDayEnd = "WorkDayEnd"sv;
  static constexpr std::string_view WorkDayStart = "WorkDayStart"sv;
  static constexpr std::string_view ZipCodeNumber = "ZipCodeNumber"sv;
  static constexpr std::string_view CashBoxPersonelXTab = "CashBoxPersonelXTab"sv;
  static constexpr std::string_view CategoryGroupPersonnelXTab = "CategoryGroupPersonnelXTab"sv;
  static constexpr std::string_view CleanStatusLog = "CleanStatusLog"sv;
  static constexpr std::string_view CustomerExternalRefXtab = "CustomerExternalRefXtab"sv;
  static constexpr std::string_view DebtorAccounting = "DebtorAccounting"sv;
  static constexpr std::string_view DKStatSubmitLog = "DKStatSubmitLog"sv;
  static constexpr std::string_view GDPRApproveCustomerXTabFK_UserIdNumberApprove =
      "GDPRApproveCustomerXTabFK_UserIdNumberApprove"sv;
  static constexpr std::string_view GDPRApproveCustomerXTabFK_UserIdNumberReject =
      "GDPRApproveCustomerXTabFK_UserIdNumberReject"sv;
  static constexpr std::string_view GiftTokenProlongLog = "GiftTokenProlongLog"sv;
  static constexpr std::string_view Invoice = "Invoice"sv;
  static constexpr std::string_view Invoices = "Invoices"sv;
  static constexpr std::string_view LockedCustomers = "LockedCustomers"sv;
  static constexpr std::string_view LogKalvero = "LogKalvero"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
  static constexpr std::string_view PersonalFollowUpXTab = "PersonalFollowUpXTab"sv;
  static constexpr std::string_view PersonelDepartmentsXtab = "PersonelDepartmentsXtab"sv;
  static constexpr std::string_view PersonelHotelXTab = "PersonelHotelXTab"sv;
  static constexpr std::string_view PersonelPicture = "PersonelPicture"sv;
  static constexpr std::string_view PersonnelCardXTab = "PersonnelCardXTab"sv;
  static constexpr std::string_view PersonnelLogin = "PersonnelLogin"sv;
  static constexpr std::string_view PersonnelLogInfo = "PersonnelLogInfo"sv;
  static constexpr std::string_view PersonnelSignatureXtab = "PersonnelSignatureXtab"sv;
  static constexpr std::string_view KalveroExecuterLog = "KalveroExecuterLog"sv;
  static constexpr std::string_view RoomTypeDifferentialUpdateLog = "RoomTypeDifferentialUpdateLog"sv;
  static constexpr std::string_view Titles = "Titles"sv;
  static constexpr std::string_view TransactionExternalRefXTab = "TransactionExternalRefXTab"sv;
  static constexpr std::string_view Transactions = "Transactions"sv;
};

class TPersonelAccessDef final : public TTableDef {
public:
  explicit TPersonelAccessDef(bool AValue = true);
  static constexpr std::string_view Access = "Access"sv;
  static constexpr std::string_view AreaFunctionNumber = "AreaFunctionNumber"sv;
  static constexpr std::string_view AreaNumber = "AreaNumber"sv;
  static constexpr std::string_view UserIdNumber = "UserIdNumber"sv;
};

class TPersonelDepartmentsXtabDef final : public TTableDef {
public:
  explicit TPersonelDepartmentsXtabDef(bool AValue = true);
  static constexpr std::string_view FK_Department = "FK_Department"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
  static constexpr std::string_view DEPARTMENTSXTAB_DEPARTMENTS = "DEPARTMENTSXTAB_DEPARTMENTS"sv;
  static constexpr std::string_view PERSONELDEPARTMENTSXTAB_PERSONEL = "PERSONELDEPARTMENTSXTAB_PERSONEL"sv;
};

class TPersonelHotelXTabDef final : public TTableDef {
public:
  explicit TPersonelHotelXTabDef(bool AValue = true);
  static constexpr std::string_view FK_HotelCustomerNumber = "FK_HotelCustomerNumber"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view PERSONELHOTELXTAB_PERSONEL = "PERSONELHOTELXTAB_PERSONEL"sv;
};

class TPersonelPictureDef final : public TTableDef {
public:
  explicit TPersonelPictureDef(bool AValue = true);
  static constexpr std::string_view ImageData = "ImageData"sv;
  static constexpr std::string_view ImageType = "ImageType"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
  static constexpr std::string_view PERSONELPICTURE_PERSONEL = "PERSONELPICTURE_PERSONEL"sv;
};

class TPersonnelCalendarDef final : public TTableDef {
public:
  explicit TPersonnelCalendarDef(bool AValue = true);
  static constexpr std::string_view EndDateTime = "EndDateTime"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view PersonnelCalendarNumber = "PersonnelCalendarNumber"sv;
  static constexpr std::string_view StartDateTime = "StartDateTime"sv;
};

class TPersonnelCardXTabDef final : public TTableDef {
public:
  explicit TPersonnelCardXTabDef(bool AValue = true);
  static constexpr std::string_view FK_Card = "FK_Card"sv;
  static constexpr std::string_view LogNumberCreate = "LogNumberCreate"sv;
  static constexpr std::string_view LogNumberDelete = "LogNumberDelete"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
  static constexpr std::string_view CARDXTAB_CARD = "CARDXTAB_CARD"sv;
  static constexpr std::string_view LOGKALVERO3 = "LOGKALVERO3"sv;
  static constexpr std::string_view LOGKALVERO2 = "LOGKALVERO2"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
};

class TPersonnelLoginDef final : public TTableDef {
public:
  explicit TPersonnelLoginDef(bool AValue = true);
  static constexpr std::string_view Action = "Action"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view ProgramPart = "ProgramPart"sv;
  static constexpr std::string_view PERSONELRELATION = "PERSONELRELATION"sv;
};

class TPersonnelLogInfoDef final : public TTableDef {
public:
  explicit TPersonnelLogInfoDef(bool AValue = true);
  static constexpr std::string_view CreateDate = "CreateDate"sv;
  static constexpr std::string_view FK_CashBox = "FK_CashBox"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view pid = "pid"sv;
  static constexpr std::string_view ProgramPart = "ProgramPart"sv;
  static constexpr std::string_view spid = "spid"sv;
  static constexpr std::string_view TerminalName = "TerminalName"sv;
  static constexpr std::string_view CASHBOX = "CASHBOX"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
};

class TPersonnelSignatureXtabDef final : public TTableDef {
public:
  explicit TPersonnelSignatureXtabDef(bool AValue = true);
  static constexpr std::string_view FK_SignatureID = "FK_SignatureID"sv;
  static constexpr std::string_view FK_UserIDNumber = "FK_UserIDNumber"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
  static constexpr std::string_view SIGNATUREXTAB_SIGNATURE = "SIGNATUREXTAB_SIGNATURE"sv;
};

class TKalveroExecuterLogDef final : public TTableDef {
public:
  explicit TKalveroExecuterLogDef(bool AValue = true);
  static constexpr std::string_view ClassName = "ClassName"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_UserIDNumber = "FK_UserIDNumber"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view LogText = "LogText"sv;
  static constexpr std::string_view LogType = "LogType"sv;
  static constexpr std::string_view ProcedureName = "ProcedureName"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
};

class TPointOfSalesDef final : public TTableDef {
public:
  explicit TPointOfSalesDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view ExternalAccommodationType = "ExternalAccommodationType"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view RogerKeyCardAddKeyAction = "RogerKeyCardAddKeyAction"sv;
  static constexpr std::string_view RogerKeyCardCheckOutAction = "RogerKeyCardCheckOutAction"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view VATcode = "VATcode"sv;
  static constexpr std::string_view CategoryPosXTab = "CategoryPosXTab"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
  static constexpr std::string_view ProductTypes = "ProductTypes"sv;
  static constexpr std::string_view SegmentPointOfSaleXTab = "SegmentPointOfSaleXTab"sv;
};

class TPosProductTypesXtabDef final : public TTableDef {
public:
  explicit TPosProductTypesXtabDef(bool AValue = true);
  static constexpr std::string_view POS = "POS"sv;
  static constexpr std::string_view ProductTypeNumber = "ProductTypeNumber"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view PRODUCTTYPESXTAB_PRODUCTTYPES = "PRODUCTTYPESXTAB_PRODUCTTYPES"sv;
  static constexpr std::string_view YIELDPOINTOFSALESXTAB1 = "YIELDPOINTOFSALESXTAB1"sv;
};

class TPrintersDef final : public TTableDef {
public:
  explicit TPrintersDef(bool AValue = true);
  static constexpr std::string_view EscapeCode = "EscapeCode"sv;
  static constexpr std::string_view FullPath = "FullPath"sv;
  static constexpr std::string_view Location = "Location"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view PrinterNumber = "PrinterNumber"sv;
  static constexpr std::string_view PaperTraySetup = "PaperTraySetup"sv;
  static constexpr std::string_view PrinterSetupXTab = "PrinterSetupXTab"sv;
  static constexpr std::string_view WarePrinterXtab = "WarePrinterXtab"sv;
};

class TPrinterSetupXTabDef final : public TTableDef {
public:
  explicit TPrinterSetupXTabDef(bool AValue = true);
  static constexpr std::string_view CreatedByApp = "CreatedByApp"sv;
  static constexpr std::string_view FkCountry = "FkCountry"sv;
  static constexpr std::string_view FkInvoiceLayout = "FkInvoiceLayout"sv;
  static constexpr std::string_view FkTemplate = "FkTemplate"sv;
  static constexpr std::string_view FkWarePayment = "FkWarePayment"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view OutputDevice = "OutputDevice"sv;
  static constexpr std::string_view PkOutputRule = "PkOutputRule"sv;
  static constexpr std::string_view PrinterNumber = "PrinterNumber"sv;
  static constexpr std::string_view PrinterTypeNumber = "PrinterTypeNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view TerminalNumber = "TerminalNumber"sv;
  static constexpr std::string_view BILLTYPES = "BILLTYPES"sv;
  static constexpr std::string_view COUNTRIES = "COUNTRIES"sv;
  static constexpr std::string_view PRINTERSETUPXTAB_PRINTERS = "PRINTERSETUPXTAB_PRINTERS"sv;
  static constexpr std::string_view PRINTERTYPES = "PRINTERTYPES"sv;
  static constexpr std::string_view TEMPLATES = "TEMPLATES"sv;
  static constexpr std::string_view TERMINALS = "TERMINALS"sv;
  static constexpr std::string_view WARE = "WARE"sv;
};

class TPrinterTypesDef final : public TTableDef {
public:
  explicit TPrinterTypesDef(bool AValue = true);
  static constexpr std::string_view CashNoOfCopies = "CashNoOfCopies"sv;
  static constexpr std::string_view LedgerVoucherNoOfCopies = "LedgerVoucherNoOfCopies"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view PkPrinterType = "PkPrinterType"sv;
  static constexpr std::string_view PrinterTypeNumber = "PrinterTypeNumber"sv;
  static constexpr std::string_view PaperTraySetup = "PaperTraySetup"sv;
  static constexpr std::string_view PrinterSetupXTab = "PrinterSetupXTab"sv;
  static constexpr std::string_view PrinterTypeTemplateXtab = "PrinterTypeTemplateXtab"sv;
  static constexpr std::string_view Ware = "Ware"sv;
};

class TPrinterTypeTemplateXtabDef final : public TTableDef {
public:
  explicit TPrinterTypeTemplateXtabDef(bool AValue = true);
  static constexpr std::string_view FkCustomerHotel = "FkCustomerHotel"sv;
  static constexpr std::string_view PrinterTypeNumber = "PrinterTypeNumber"sv;
  static constexpr std::string_view TemplateNumber = "TemplateNumber"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view PRINTERTYPES = "PRINTERTYPES"sv;
  static constexpr std::string_view TEMPLATES = "TEMPLATES"sv;
};

class TProductAllotmentXtabDef final : public TTableDef {
public:
  explicit TProductAllotmentXtabDef(bool AValue = true);
  static constexpr std::string_view FK_AllotmentNumber = "FK_AllotmentNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
};

class TProductCancelPolicyProfileXTabDef final : public TTableDef {
public:
  explicit TProductCancelPolicyProfileXTabDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_CancelPolicyProfileId = "FK_CancelPolicyProfileId"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view CANCELPOLICYPROFILEXTAB_CANCELPOLICYPROFILE =
      "CANCELPOLICYPROFILEXTAB_CANCELPOLICYPROFILE"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
};

class TProductCertificateDef final : public TTableDef {
public:
  explicit TProductCertificateDef(bool AValue = true);
  static constexpr std::string_view CertificateNumber = "CertificateNumber"sv;
  static constexpr std::string_view ExpireDate = "ExpireDate"sv;
  static constexpr std::string_view FK_CertificateAttachmentID = "FK_CertificateAttachmentID"sv;
  static constexpr std::string_view FK_TemplateProductXtabId = "FK_TemplateProductXtabId"sv;
  static constexpr std::string_view IsProductCertificateMailed = "IsProductCertificateMailed"sv;
  static constexpr std::string_view IsProductCertificateMailedDate = "IsProductCertificateMailedDate"sv;
  static constexpr std::string_view IsProductCertificatePrinted = "IsProductCertificatePrinted"sv;
  static constexpr std::string_view IsProductCertificatePrintedDate = "IsProductCertificatePrintedDate"sv;
  static constexpr std::string_view PK_ProductCertificateId = "PK_ProductCertificateId"sv;
  static constexpr std::string_view ATTACHMENT = "ATTACHMENT"sv;
  static constexpr std::string_view TEMPLATEPRODUCTXTAB = "TEMPLATEPRODUCTXTAB"sv;
  static constexpr std::string_view CustomerProductPassedProductCertificateXtab =
      "CustomerProductPassedProductCertificateXtab"sv;
};

class TProductColorXTABDef final : public TTableDef {
public:
  explicit TProductColorXTABDef(bool AValue = true);
  static constexpr std::string_view ColorID = "ColorID"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view COLORXTAB_COLOR = "COLORXTAB_COLOR"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
};

class TProductConferenceRoomXtabDef final : public TTableDef {
public:
  explicit TProductConferenceRoomXtabDef(bool AValue = true);
  static constexpr std::string_view FK_ConferenceRoomNumber = "FK_ConferenceRoomNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
};

class TProductDescriptionDef final : public TTableDef {
public:
  explicit TProductDescriptionDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view FK_CountryNumber = "FK_CountryNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
};

class TProductExtendedDef final : public TTableDef {
public:
  explicit TProductExtendedDef(bool AValue = true);
  static constexpr std::string_view AllowZeroPrice = "AllowZeroPrice"sv;
  static constexpr std::string_view AlwaysSetPriceOverride = "AlwaysSetPriceOverride"sv;
  static constexpr std::string_view Child1MaxAgeInMonths = "Child1MaxAgeInMonths"sv;
  static constexpr std::string_view Child1MinAgeInMonths = "Child1MinAgeInMonths"sv;
  static constexpr std::string_view Child2MaxAgeInMonths = "Child2MaxAgeInMonths"sv;
  static constexpr std::string_view Child2MinAgeInMonths = "Child2MinAgeInMonths"sv;
  static constexpr std::string_view DayCorrection = "DayCorrection"sv;
  static constexpr std::string_view DisAllowOverbooking = "DisAllowOverbooking"sv;
  static constexpr std::string_view FK_AllotmentNumber = "FK_AllotmentNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view FK_SplitBillNumber = "FK_SplitBillNumber"sv;
  static constexpr std::string_view ForceCustomCertificateNumber = "ForceCustomCertificateNumber"sv;
  static constexpr std::string_view IsGroupRateCode = "IsGroupRateCode"sv;
  static constexpr std::string_view IsGWOCourse = "IsGWOCourse"sv;
  static constexpr std::string_view IsOPITOCourse = "IsOPITOCourse"sv;
  static constexpr std::string_view MonthDuration = "MonthDuration"sv;
  static constexpr std::string_view NbrDaysBeforeLastSignUp = "NbrDaysBeforeLastSignUp"sv;
  static constexpr std::string_view NoChildren = "NoChildren"sv;
  static constexpr std::string_view NoHostelDiscount = "NoHostelDiscount"sv;
  static constexpr std::string_view OnlinePrepaidPercent = "OnlinePrepaidPercent"sv;
  static constexpr std::string_view OnlineProductPrepaid = "OnlineProductPrepaid"sv;
  static constexpr std::string_view OnlineProductSortNumber = "OnlineProductSortNumber"sv;
  static constexpr std::string_view ProductCourseNumber = "ProductCourseNumber"sv;
  static constexpr std::string_view ProductCourseStatus = "ProductCourseStatus"sv;
  static constexpr std::string_view ProductCurrencyCode = "ProductCurrencyCode"sv;
  static constexpr std::string_view ProductCurrencyRate = "ProductCurrencyRate"sv;
  static constexpr std::string_view ProductCurrencyRateDate = "ProductCurrencyRateDate"sv;
  static constexpr std::string_view ProductOnlineClosedtoArrivaldays = "ProductOnlineClosedtoArrivaldays"sv;
  static constexpr std::string_view ProductOrderID = "ProductOrderID"sv;
  static constexpr std::string_view ProductPricePerHour = "ProductPricePerHour"sv;
  static constexpr std::string_view PublishProductOnline = "PublishProductOnline"sv;
  static constexpr std::string_view RateLevelDefaultAllocation = "RateLevelDefaultAllocation"sv;
  static constexpr std::string_view RateLevelDefaultFKRestrictionId = "RateLevelDefaultFKRestrictionId"sv;
  static constexpr std::string_view RateLevelDefaultLength = "RateLevelDefaultLength"sv;
  static constexpr std::string_view RecalcPricesOnCurrRateChg = "RecalcPricesOnCurrRateChg"sv;
  static constexpr std::string_view SendGTDToCRS = "SendGTDToCRS"sv;
  static constexpr std::string_view SendRateToCRS = "SendRateToCRS"sv;
  static constexpr std::string_view SendStatusToCRS = "SendStatusToCRS"sv;
  static constexpr std::string_view SetOnePOS = "SetOnePOS"sv;
  static constexpr std::string_view SetOneSegment = "SetOneSegment"sv;
  static constexpr std::string_view SetProductOrderIDOnRes = "SetProductOrderIDOnRes"sv;
  static constexpr std::string_view ShowOnSalesNote = "ShowOnSalesNote"sv;
  static constexpr std::string_view SumAdultChild1 = "SumAdultChild1"sv;
  static constexpr std::string_view UseDefaultBookTimeForRooms = "UseDefaultBookTimeForRooms"sv;
  static constexpr std::string_view ALLOTMENTS = "ALLOTMENTS"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view RATELEVELRESTRICTION = "RATELEVELRESTRICTION"sv;
};

class TProductFIUSYSXtabDef final : public TTableDef {
public:
  explicit TProductFIUSYSXtabDef(bool AValue = true);
  static constexpr std::string_view FIUSYS_Aktivitet = "FIUSYS_Aktivitet"sv;
  static constexpr std::string_view FIUSYS_Stedkode = "FIUSYS_Stedkode"sv;
  static constexpr std::string_view FIUSYS_Type = "FIUSYS_Type"sv;
  static constexpr std::string_view FK_DayProductNumber = "FK_DayProductNumber"sv;
  static constexpr std::string_view FK_RoomProductNumber = "FK_RoomProductNumber"sv;
};

class TProductGroupDef final : public TTableDef {
public:
  explicit TProductGroupDef(bool AValue = true);
  static constexpr std::string_view ProductGroupID = "ProductGroupID"sv;
  static constexpr std::string_view ProductGroupName = "ProductGroupName"sv;
  static constexpr std::string_view ResourceType = "ResourceType"sv;
};

class TProductHotelXTABDef final : public TTableDef {
public:
  explicit TProductHotelXTABDef(bool AValue = true);
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
};

class TProductLogDef final : public TTableDef {
public:
  explicit TProductLogDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view LogType = "LogType"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
};

class TProductPayTVDef final : public TTableDef {
public:
  explicit TProductPayTVDef(bool AValue = true);
  static constexpr std::string_view Charge = "Charge"sv;
  static constexpr std::string_view FK_Product = "FK_Product"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view Watchable = "Watchable"sv;
};

class TProductPOSXtabDef final : public TTableDef {
public:
  explicit TProductPOSXtabDef(bool AValue = true);
  static constexpr std::string_view PointOfSaleNumber = "PointOfSaleNumber"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
};

class TProductPriceDef final : public TTableDef {
public:
  explicit TProductPriceDef(bool AValue = true);
  static constexpr std::string_view AdultArrivalAddon = "AdultArrivalAddon"sv;
  static constexpr std::string_view AdultArrivalAddon2 = "AdultArrivalAddon2"sv;
  static constexpr std::string_view AdultArrivalAddon3 = "AdultArrivalAddon3"sv;
  static constexpr std::string_view AdultArrivalAddon4 = "AdultArrivalAddon4"sv;
  static constexpr std::string_view AdultArrivalAddon5 = "AdultArrivalAddon5"sv;
  static constexpr std::string_view AdultArrivalAddon6 = "AdultArrivalAddon6"sv;
  static constexpr std::string_view AdultArrivalAddon7 = "AdultArrivalAddon7"sv;
  static constexpr std::string_view AdultArrivalAddon8 = "AdultArrivalAddon8"sv;
  static constexpr std::string_view AdultArrivalAddon9 = "AdultArrivalAddon9"sv;
  static constexpr std::string_view AdultDepartureAddon = "AdultDepartureAddon"sv;
  static constexpr std::string_view AdultDepartureAddon2 = "AdultDepartureAddon2"sv;
  static constexpr std::string_view AdultDepartureAddon3 = "AdultDepartureAddon3"sv;
  static constexpr std::string_view AdultDepartureAddon4 = "AdultDepartureAddon4"sv;
  static constexpr std::string_view AdultDepartureAddon5 = "AdultDepartureAddon5"sv;
  static constexpr std::string_view AdultDepartureAddon6 = "AdultDepartureAddon6"sv;
  static constexpr std::string_view AdultDepartureAddon7 = "AdultDepartureAddon7"sv;
  static constexpr std::string_view AdultDepartureAddon8 = "AdultDepartureAddon8"sv;
  static constexpr std::string_view AdultDepartureAddon9 = "AdultDepartureAddon9"sv;
  static constexpr std::string_view AdultPrice1 = "AdultPrice1"sv;
  static constexpr std::string_view AdultPrice2 = "AdultPrice2"sv;
  static constexpr std::string_view AdultPrice3 = "AdultPrice3"sv;
  static constexpr std::string_view AdultPrice4 = "AdultPrice4"sv;
  static constexpr std::string_view AdultPrice5 = "AdultPrice5"sv;
  static constexpr std::string_view AdultPrice6 = "AdultPrice6"sv;
  static constexpr std::string_view AdultPrice7 = "AdultPrice7"sv;
  static constexpr std::string_view AdultPrice8 = "AdultPrice8"sv;
  static constexpr std::string_view AdultPrice9 = "AdultPrice9"sv;
  static constexpr std::string_view AdultStayAddon = "AdultStayAddon"sv;
  static constexpr std::string_view AdultStayAddon2 = "AdultStayAddon2"sv;
  static constexpr std::string_view AdultStayAddon3 = "AdultStayAddon3"sv;
  static constexpr std::string_view AdultStayAddon4 = "AdultStayAddon4"sv;
  static constexpr std::string_view AdultStayAddon5 = "AdultStayAddon5"sv;
  static constexpr std::string_view AdultStayAddon6 = "AdultStayAddon6"sv;
  static constexpr std::string_view AdultStayAddon7 = "AdultStayAddon7"sv;
  static constexpr std::string_view AdultStayAddon8 = "AdultStayAddon8"sv;
  static constexpr std::string_view AdultStayAddon9 = "AdultStayAddon9"sv;
  static constexpr std::string_view ArrivalPacketNumber = "ArrivalPacketNumber"sv;
  static constexpr std::string_view Children1ArrivalAddon = "Children1ArrivalAddon"sv;
  static constexpr std::string_view Children1ArrivalAddon2 = "Children1ArrivalAddon2"sv;
  static constexpr std::string_view Children1ArrivalAddon3 = "Children1ArrivalAddon3"sv;
  static constexpr std::string_view Children1ArrivalAddon4 = "Children1ArrivalAddon4"sv;
  static constexpr std::string_view Children1ArrivalAddon5 = "Children1ArrivalAddon5"sv;
  static constexpr std::string_view Children1ArrivalAddon6 = "Children1ArrivalAddon6"sv;
  static constexpr std::string_view Children1ArrivalAddon7 = "Children1ArrivalAddon7"sv;
  static constexpr std::string_view Children1ArrivalAddon8 = "Children1ArrivalAddon8"sv;
  static constexpr std::string_view Children1ArrivalAddon9 = "Children1ArrivalAddon9"sv;
  static constexpr std::string_view Children1DepartureAddon = "Children1DepartureAddon"sv;
  static constexpr std::string_view Children1DepartureAddon2 = "Children1DepartureAddon2"sv;
  static constexpr std::string_view Children1DepartureAddon3 = "Children1DepartureAddon3"sv;
  static constexpr std::string_view Children1DepartureAddon4 = "Children1DepartureAddon4"sv;
  static constexpr std::string_view Children1DepartureAddon5 = "Children1DepartureAddon5"sv;
  static constexpr std::string_view Children1DepartureAddon6 = "Children1DepartureAddon6"sv;
  static constexpr std::string_view Children1DepartureAddon7 = "Children1DepartureAddon7"sv;
  static constexpr std::string_view Children1DepartureAddon8 = "Children1DepartureAddon8"sv;
  static constexpr std::string_view Children1DepartureAddon9 = "Children1DepartureAddon9"sv;
  static constexpr std::string_view Children1Price1 = "Children1Price1"sv;
  static constexpr std::string_view Children1Price2 = "Children1Price2"sv;
  static constexpr std::string_view Children1Price3 = "Children1Price3"sv;
  static constexpr std::string_view Children1Price4 = "Children1Price4"sv;
  static constexpr std::string_view Children1Price5 = "Children1Price5"sv;
  static constexpr std::string_view Children1Price6 = "Children1Price6"sv;
  static constexpr std::string_view Children1Price7 = "Children1Price7"sv;
  static constexpr std::string_view Children1Price8 = "Children1Price8"sv;
  static constexpr std::string_view Children1Price9 = "Children1Price9"sv;
  static constexpr std::string_view Children1StayAddon = "Children1StayAddon"sv;
  static constexpr std::string_view Children1StayAddon2 = "Children1StayAddon2"sv;
  static constexpr std::string_view Children1StayAddon3 = "Children1StayAddon3"sv;
  static constexpr std::string_view Children1StayAddon4 = "Children1StayAddon4"sv;
  static constexpr std::string_view Children1StayAddon5 = "Children1StayAddon5"sv;
  static constexpr std::string_view Children1StayAddon6 = "Children1StayAddon6"sv;
  static constexpr std::string_view Children1StayAddon7 = "Children1StayAddon7"sv;
  static constexpr std::string_view Children1StayAddon8 = "Children1StayAddon8"sv;
  static constexpr std::string_view Children1StayAddon9 = "Children1StayAddon9"sv;
  static constexpr std::string_view Children2ArrivalAddon = "Children2ArrivalAddon"sv;
  static constexpr std::string_view Children2ArrivalAddon2 = "Children2ArrivalAddon2"sv;
  static constexpr std::string_view Children2ArrivalAddon3 = "Children2ArrivalAddon3"sv;
  static constexpr std::string_view Children2ArrivalAddon4 = "Children2ArrivalAddon4"sv;
  static constexpr std::string_view Children2ArrivalAddon5 = "Children2ArrivalAddon5"sv;
  static constexpr std::string_view Children2ArrivalAddon6 = "Children2ArrivalAddon6"sv;
  static constexpr std::string_view Children2ArrivalAddon7 = "Children2ArrivalAddon7"sv;
  static constexpr std::string_view Children2ArrivalAddon8 = "Children2ArrivalAddon8"sv;
  static constexpr std::string_view Children2ArrivalAddon9 = "Children2ArrivalAddon9"sv;
  static constexpr std::string_view Children2DepartureAddon = "Children2DepartureAddon"sv;
  static constexpr std::string_view Children2DepartureAddon2 = "Children2DepartureAddon2"sv;
  static constexpr std::string_view Children2DepartureAddon3 = "Children2DepartureAddon3"sv;
  static constexpr std::string_view Children2DepartureAddon4 = "Children2DepartureAddon4"sv;
  static constexpr std::string_view Children2DepartureAddon5 = "Children2DepartureAddon5"sv;
  static constexpr std::string_view Children2DepartureAddon6 = "Children2DepartureAddon6"sv;
  static constexpr std::string_view Children2DepartureAddon7 = "Children2DepartureAddon7"sv;
  static constexpr std::string_view Children2DepartureAddon8 = "Children2DepartureAddon8"sv;
  static constexpr std::string_view Children2DepartureAddon9 = "Children2DepartureAddon9"sv;
  static constexpr std::string_view Children2Price1 = "Children2Price1"sv;
  static constexpr std::string_view Children2Price2 = "Children2Price2"sv;
  static constexpr std::string_view Children2Price3 = "Children2Price3"sv;
  static constexpr std::string_view Children2Price4 = "Children2Price4"sv;
  static constexpr std::string_view Children2Price5 = "Children2Price5"sv;
  static constexpr std::string_view Children2Price6 = "Children2Price6"sv;
  static constexpr std::string_view Children2Price7 = "Children2Price7"sv;
  static constexpr std::string_view Children2Price8 = "Children2Price8"sv;
  static constexpr std::string_view Children2Price9 = "Children2Price9"sv;
  static constexpr std::string_view Children2StayAddon = "Children2StayAddon"sv;
  static constexpr std::string_view Children2StayAddon2 = "Children2StayAddon2"sv;
  static constexpr std::string_view Children2StayAddon3 = "Children2StayAddon3"sv;
  static constexpr std::string_view Children2StayAddon4 = "Children2StayAddon4"sv;
  static constexpr std::string_view Children2StayAddon5 = "Children2StayAddon5"sv;
  static constexpr std::string_view Children2StayAddon6 = "Children2StayAddon6"sv;
  static constexpr std::string_view Children2StayAddon7 = "Children2StayAddon7"sv;
  static constexpr std::string_view Children2StayAddon8 = "Children2StayAddon8"sv;
  static constexpr std::string_view Children2StayAddon9 = "Children2StayAddon9"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view DeparturePacketNumber = "DeparturePacketNumber"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view RoomtypeNumber = "RoomtypeNumber"sv;
  static constexpr std::string_view StayPacketNumber = "StayPacketNumber"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
};

class TProductPriceBaseDef final : public TTableDef {
public:
  explicit TProductPriceBaseDef(bool AValue = true);
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view FK_RoomHallTypeNumber = "FK_RoomHallTypeNumber"sv;
  static constexpr std::string_view ProductPriceBaseId = "ProductPriceBaseId"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view ProductPriceItem = "ProductPriceItem"sv;
};

class TProductPriceItemDef final : public TTableDef {
public:
  explicit TProductPriceItemDef(bool AValue = true);
  static constexpr std::string_view ChangeDate = "ChangeDate"sv;
  static constexpr std::string_view EndDate = "EndDate"sv;
  static constexpr std::string_view FK_ProductPriceBaseId = "FK_ProductPriceBaseId"sv;
  static constexpr std::string_view PersonCount = "PersonCount"sv;
  static constexpr std::string_view PersonType = "PersonType"sv;
  static constexpr std::string_view Price = "Price"sv;
  static constexpr std::string_view PriceType = "PriceType"sv;
  static constexpr std::string_view ProductPriceItemId = "ProductPriceItemId"sv;
  static constexpr std::string_view StartDate = "StartDate"sv;
  static constexpr std::string_view PRODUCTPRICEBASE = "PRODUCTPRICEBASE"sv;
};

class TProductPricePacketDef final : public TTableDef {
public:
  explicit TProductPricePacketDef(bool AValue = true);
  static constexpr std::string_view EndDate = "EndDate"sv;
  static constexpr std::string_view FK_PacketNumber = "FK_PacketNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view PacketType = "PacketType"sv;
  static constexpr std::string_view StartDate = "StartDate"sv;
  static constexpr std::string_view PACKET_PACKET = "PACKET_PACKET"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
};

class TProductProductChangeXtabDef final : public TTableDef {
public:
  explicit TProductProductChangeXtabDef(bool AValue = true);
  static constexpr std::string_view FK_NewProductNumber = "FK_NewProductNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view Weekday = "Weekday"sv;
  static constexpr std::string_view PRODUCTPRODUCTCHANGEXTAB_PRODUCTPRODUCTCHANGEXTAB =
      "PRODUCTPRODUCTCHANGEXTAB_PRODUCTPRODUCTCHANGEXTAB"sv;
  static constexpr std::string_view ProductProductChangeXtab = "ProductProductChangeXtab"sv;
};

class TProductProductDiscountXTabDef final : public TTableDef {
public:
  explicit TProductProductDiscountXTabDef(bool AValue = true);
  static constexpr std::string_view ChangedDatetime = "ChangedDatetime"sv;
  static constexpr std::string_view DiscountType = "DiscountType"sv;
  static constexpr std::string_view Discountvalue = "Discountvalue"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view FK_ProductNumberDiscounted = "FK_ProductNumberDiscounted"sv;
  static constexpr std::string_view PaxType = "PaxType"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
};

class TProductProductGroupXtabDef final : public TTableDef {
public:
  explicit TProductProductGroupXtabDef(bool AValue = true);
  static constexpr std::string_view ProductGroupID = "ProductGroupID"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
};

class TProductRecurringPatternXtabDef final : public TTableDef {
public:
  explicit TProductRecurringPatternXtabDef(bool AValue = true);
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view FK_RecurringPatternID = "FK_RecurringPatternID"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view RECURRINGPATTERNXTAB_RECURRINGPATTERN =
      "RECURRINGPATTERNXTAB_RECURRINGPATTERN"sv;
};

class TProductRoomtypesXtabDef final : public TTableDef {
public:
  explicit TProductRoomtypesXtabDef(bool AValue = true);
  static constexpr std::string_view DefaultNumberOfRooms = "DefaultNumberOfRooms"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view FK_RoomtypeNumber = "FK_RoomtypeNumber"sv;
};

class TProductsDef final : public TTableDef {
public:
  explicit TProductsDef(bool AValue = true);
  static constexpr std::string_view AddonType = "AddonType"sv;
  static constexpr std::string_view AllowFilterAvailability = "AllowFilterAvailability"sv;
  static constexpr std::string_view AllowFilterCustomerGroup = "AllowFilterCustomerGroup"sv;
  static constexpr std::string_view AllowFilterCustomerNumber = "AllowFilterCustomerNumber"sv;
  static constexpr std::string_view AllowFilterOtherBookSystem = "AllowFilterOtherBookSystem"sv;
  static constexpr std::string_view AllowFilterKalveroOnline = "AllowFilterKalveroOnline"sv;
  static constexpr std::string_view AllowFilterKalveroOnlineHall = "AllowFilterKalveroOnlineHall"sv;
  static constexpr std::string_view ArrivalFriday = "ArrivalFriday"sv;
  static constexpr std::string_view ArrivalMonday = "ArrivalMonday"sv;
  static constexpr std::string_view ArrivalSaturday = "ArrivalSaturday"sv;
  static constexpr std::string_view ArrivalSunday = "ArrivalSunday"sv;
  static constexpr std::string_view ArrivalThursday = "ArrivalThursday"sv;
  static constexpr std::string_view ArrivalTuesDay = "ArrivalTuesDay"sv;
  static constexpr std::string_view ArrivalWednesDay = "ArrivalWednesDay"sv;
  static constexpr std::string_view BillTextArrival = "BillTextArrival"sv;
  static constexpr std::string_view BillTextDeparture = "BillTextDeparture"sv;
  static constexpr std::string_view BillTextProduct = "BillTextProduct"sv;
  static constexpr std::string_view BillTextStay = "BillTextStay"sv;
  static constexpr std::string_view BillTypeNumber = "BillTypeNumber"sv;
  static constexpr std::string_view CancellationFee = "CancellationFee"sv;
  static constexpr std::string_view ChangeOfBedSheets = "ChangeOfBedSheets"sv;
  static constexpr std::string_view CheckColorOnline = "CheckColorOnline"sv;
  static constexpr std::string_view CheckColorKalvero = "CheckColorKalvero"sv;
  static constexpr std::string_view CurrencyNumber = "CurrencyNumber"sv;
  static constexpr std::string_view CustomerRate = "CustomerRate"sv;
  static constexpr std::string_view DayProduct = "DayProduct"sv;
  static constexpr std::string_view DefaultNumberOfDays = "DefaultNumberOfDays"sv;
  static constexpr std::string_view DefaultPax = "DefaultPax"sv;
  static constexpr std::string_view DefaultStartWeek = "DefaultStartWeek"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view EndTime = "EndTime"sv;
  static constexpr std::string_view EnvironmentFee = "EnvironmentFee"sv;
  static constexpr std::string_view EnvironmentFeeType = "EnvironmentFeeType"sv;
  static constexpr std::string_view ExcludeVAT = "ExcludeVAT"sv;
  static constexpr std::string_view FixedPrice = "FixedPrice"sv;
  static constexpr std::string_view FK_GovermentWareTypeId = "FK_GovermentWareTypeId"sv;
  static constexpr std::string_view FK_ProductsOwnerProduct = "FK_ProductsOwnerProduct"sv;
  static constexpr std::string_view FKRateLevelId = "FKRateLevelId"sv;
  static constexpr std::string_view IsDefaultForRateLevel = "IsDefaultForRateLevel"sv;
  static constexpr std::string_view IsOwnerProduct = "IsOwnerProduct"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view MatchDayColor = "MatchDayColor"sv;
  static constexpr std::string_view MaximumDays = "MaximumDays"sv;
  static constexpr std::string_view MaximumTime = "MaximumTime"sv;
  static constexpr std::string_view MaxPax = "MaxPax"sv;
  static constexpr std::string_view MaxRooms = "MaxRooms"sv;
  static constexpr std::string_view MiniMumDays = "MiniMumDays"sv;
  static constexpr std::string_view MinimumTime = "MinimumTime"sv;
  static constexpr std::string_view NameListSetting = "NameListSetting"sv;
  static constexpr std::string_view OnlinelowAvailability = "OnlinelowAvailability"sv;
  static constexpr std::string_view OnlyOnlineValidArrivalDays = "OnlyOnlineValidArrivalDays"sv;
  static constexpr std::string_view OwnerCalcProvision = "OwnerCalcProvision"sv;
  static constexpr std::string_view OwnerSettlement = "OwnerSettlement"sv;
  static constexpr std::string_view PensionTypeNumber = "PensionTypeNumber"sv;
  static constexpr std::string_view PriceOverWrite = "PriceOverWrite"sv;
  static constexpr std::string_view PricePerType = "PricePerType"sv;
  static constexpr std::string_view ProductDate = "ProductDate"sv;
  static constexpr std::string_view ProductEndDate = "ProductEndDate"sv;
  static constexpr std::string_view ProductName = "ProductName"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view ProductSubtypeNumber = "ProductSubtypeNumber"sv;
  static constexpr std::string_view ProductTypeNumber = "ProductTypeNumber"sv;
  static constexpr std::string_view RoomTypeNumber = "RoomTypeNumber"sv;
  static constexpr std::string_view StartTime = "StartTime"sv;
  static constexpr std::string_view StartWeekDay = "StartWeekDay"sv;
  static constexpr std::string_view UseMaxPax = "UseMaxPax"sv;
  static constexpr std::string_view UseMaxRooms = "UseMaxRooms"sv;
  static constexpr std::string_view UseMinMaxDaysOnlyOnline = "UseMinMaxDaysOnlyOnline"sv;
  static constexpr std::string_view GOVERMENTWARETYPE = "GOVERMENTWARETYPE"sv;
  static constexpr std::string_view PENSIONTYPES = "PENSIONTYPES"sv;
  static constexpr std::string_view PRODUCTSOWNERPRODUCTS = "PRODUCTSOWNERPRODUCTS"sv;
  static constexpr std::string_view PRODUCTSUBTYPES = "PRODUCTSUBTYPES"sv;
  static constexpr std::string_view PRODUCTTYPES = "PRODUCTTYPES"sv;
  static constexpr std::string_view RATELEVEL = "RATELEVEL"sv;
  static constexpr std::string_view Allotments = "Allotments"sv;
  static constexpr std::string_view CampaignCodesProducts = "CampaignCodesProducts"sv;
  static constexpr std::string_view CustomerFieldsPerHotelDayProductNumber1 =
      "CustomerFieldsPerHotelDayProductNumber1"sv;
  static constexpr std::string_view CustomerFieldsPerHotelDayProductNumber2 =
      "CustomerFieldsPerHotelDayProductNumber2"sv;
  static constexpr std::string_view CustomerFieldsPerHotelDayProductNumber3 =
      "CustomerFieldsPerHotelDayProductNumber3"sv;
  static constexpr std::string_view CustomerFieldsPerHotelDayProductNumber4 =
      "CustomerFieldsPerHotelDayProductNumber4"sv;
  static constexpr std::string_view CustomerFieldsPerHotelDayProductNumber5 =
      "CustomerFieldsPerHotelDayProductNumber5"sv;
  static constexpr std::string_view CustomerFieldsPerHotelDayProductNumber6 =
      "CustomerFieldsPerHotelDayProductNumber6"sv;
  static constexpr std::string_view CustomerFieldsPerHotelDayProductNumber7 =
      "CustomerFieldsPerHotelDayProductNumber7"sv;
  static constexpr std::string_view CustomerFieldsPerHotelDayProductNumber8 =
      "CustomerFieldsPerHotelDayProductNumber8"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextDayProductNumber1 =
      "CustomerFieldsPerHotelNextDayProductNumber1"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextDayProductNumber2 =
      "CustomerFieldsPerHotelNextDayProductNumber2"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextDayProductNumber3 =
      "CustomerFieldsPerHotelNextDayProductNumber3"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextDayProductNumber4 =
      "CustomerFieldsPerHotelNextDayProductNumber4"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextDayProductNumber5 =
      "CustomerFieldsPerHotelNextDayProductNumber5"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextDayProductNumber6 =
      "CustomerFieldsPerHotelNextDayProductNumber6"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextDayProductNumber7 =
      "CustomerFieldsPerHotelNextDayProductNumber7"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextDayProductNumber8 =
      "CustomerFieldsPerHotelNextDayProductNumber8"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextOvernightProductNumber1 =
      "CustomerFieldsPerHotelNextOvernightProductNumber1"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextOvernightProductNumber2 =
      "CustomerFieldsPerHotelNextOvernightProductNumber2"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextOvernightProductNumber3 =
      "CustomerFieldsPerHotelNextOvernightProductNumber3"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextOvernightProductNumber4 =
      "CustomerFieldsPerHotelNextOvernightProductNumber4"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextOvernightProductNumber5 =
      "CustomerFieldsPerHotelNextOvernightProductNumber5"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextOvernightProductNumber6 =
      "CustomerFieldsPerHotelNextOvernightProductNumber6"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextOvernightProductNumber7 =
      "CustomerFieldsPerHotelNextOvernightProductNumber7"sv;
  static constexpr std::string_view CustomerFieldsPerHotelNextOvernightProductNumber8 =
      "CustomerFieldsPerHotelNextOvernightProductNumber8"sv;
  static constexpr std::string_view CustomerFieldsPerHotelOvernightProductNumber1 =
      "CustomerFieldsPerHotelOvernightProductNumber1"sv;
  static constexpr std::string_view CustomerFieldsPerHotelOvernightProductNumber2 =
      "CustomerFieldsPerHotelOvernightProductNumber2"sv;
  static constexpr std::string_view CustomerFieldsPerHotelOvernightProductNumber3 =
      "CustomerFieldsPerHotelOvernightProductNumber3"sv;
  static constexpr std::string_view CustomerFieldsPerHotelOvernightProductNumber4 =
      "CustomerFieldsPerHotelOvernightProductNumber4"sv;
  static constexpr std::string_view CustomerFieldsPerHotelOvernightProductNumber5 =
      "CustomerFieldsPerHotelOvernightProductNumber5"sv;
  static constexpr std::string_view CustomerFieldsPerHotelOvernightProductNumber6 =
      "CustomerFieldsPerHotelOvernightProductNumber6"sv;
  static constexpr std::string_view CustomerFieldsPerHotelOvernightProductNumber7 =
      "CustomerFieldsPerHotelOvernightProductNumber7"sv;
  static constexpr std::string_view CustomerFieldsPerHotelOvernightProductNumber8 =
      "CustomerFieldsPerHotelOvernightProductNumber8"sv;
  static constexpr std::string_view CustomerOTA = "CustomerOTA"sv;
  static constexpr std::string_view CustomerProductPassed = "CustomerProductPassed"sv;
  static constexpr std::string_view GuaranteeCancelPolicy = "GuaranteeCancelPolicy"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
  static constexpr std::string_view OnlineBookTypeProductXTab = "OnlineBookTypeProductXTab"sv;
  static constexpr std::string_view ProductCancelPolicyProfileXTab = "ProductCancelPolicyProfileXTab"sv;
  static constexpr std::string_view ProductColorXTAB = "ProductColorXTAB"sv;
  static constexpr std::string_view ProductDescription = "ProductDescription"sv;
  static constexpr std::string_view ProductExtended = "ProductExtended"sv;
  static constexpr std::string_view ProductMinimumAvailableRoomsXTab = "ProductMinimumAvailableRoomsXTab"sv;
  static constexpr std::string_view ProductPOSXtab = "ProductPOSXtab"sv;
  static constexpr std::string_view ProductPrice = "ProductPrice"sv;
  static constexpr std::string_view ProductPriceBase = "ProductPriceBase"sv;
  static constexpr std::string_view ProductPricePacket = "ProductPricePacket"sv;
  static constexpr std::string_view ProductRecurringPatternXtab = "ProductRecurringPatternXtab"sv;
  static constexpr std::string_view ProductsCategoryGroupXtab = "ProductsCategoryGroupXtab"sv;
  static constexpr std::string_view ProductsCategoryXtab = "ProductsCategoryXtab"sv;
  static constexpr std::string_view ProductSegmentsXTab = "ProductSegmentsXTab"sv;
  static constexpr std::string_view ProductsImagesXTab = "ProductsImagesXTab"sv;
  static constexpr std::string_view ReservationConferenceLine = "ReservationConferenceLine"sv;
  static constexpr std::string_view ReservationRoomLine = "ReservationRoomLine"sv;
  static constexpr std::string_view Reservations = "Reservations"sv;
  static constexpr std::string_view RoomTypeDifferentialItem = "RoomTypeDifferentialItem"sv;
  static constexpr std::string_view RoomTypeDifferentialProductsXTab = "RoomTypeDifferentialProductsXTab"sv;
  static constexpr std::string_view TemplateProductXtab = "TemplateProductXtab"sv;
};

class TProductsCategoryGroupXtabDef final : public TTableDef {
public:
  explicit TProductsCategoryGroupXtabDef(bool AValue = true);
  static constexpr std::string_view CategoryType = "CategoryType"sv;
  static constexpr std::string_view FK_CategoryGroupNumber = "FK_CategoryGroupNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view CATEGORYGROUPXTAB_CATEGORYGROUP = "CATEGORYGROUPXTAB_CATEGORYGROUP"sv;
  static constexpr std::string_view PRODUCTSCATEGORYGROUPXTAB_PRODUCTS =
      "PRODUCTSCATEGORYGROUPXTAB_PRODUCTS"sv;
};

class TProductsCategoryXtabDef final : public TTableDef {
public:
  explicit TProductsCategoryXtabDef(bool AValue = true);
  static constexpr std::string_view CategoryType = "CategoryType"sv;
  static constexpr std::string_view FK_CategoryNumber = "FK_CategoryNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view MinRequired = "MinRequired"sv;
  static constexpr std::string_view CATEGORYXTAB_CATEGORY = "CATEGORYXTAB_CATEGORY"sv;
  static constexpr std::string_view PRODUCTSCATEGORYXTAB_PRODUCTS = "PRODUCTSCATEGORYXTAB_PRODUCTS"sv;
};

class TProductSegmentsXTabDef final : public TTableDef {
public:
  explicit TProductSegmentsXTabDef(bool AValue = true);
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view SegmentNumber = "SegmentNumber"sv;
  static constexpr std::string_view PRODUCTSEGMENTSXTAB_PRODUCTS = "PRODUCTSEGMENTSXTAB_PRODUCTS"sv;
};

class TProductsImagesXTabDef final : public TTableDef {
public:
  explicit TProductsImagesXTabDef(bool AValue = true);
  static constexpr std::string_view ImageName = "ImageName"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view PRODUCTSIMAGES_PRODUCTS = "PRODUCTSIMAGES_PRODUCTS"sv;
};

class TProductsProductsXTabDef final : public TTableDef {
public:
  explicit TProductsProductsXTabDef(bool AValue = true);
  static constexpr std::string_view FK_OtherProductNumber = "FK_OtherProductNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
};

class TProductSubTypesDef final : public TTableDef {
public:
  explicit TProductSubTypesDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view ProductSubTypeNumber = "ProductSubTypeNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Products = "Products"sv;
};

class TProductTemplateXtabDef final : public TTableDef {
public:
  explicit TProductTemplateXtabDef(bool AValue = true);
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view FK_TemplateNumber = "FK_TemplateNumber"sv;
};

class TProductTypesDef final : public TTableDef {
public:
  explicit TProductTypesDef(bool AValue = true);
  static constexpr std::string_view ConfirmedState = "ConfirmedState"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view PointOfSaleNumber = "PointOfSaleNumber"sv;
  static constexpr std::string_view ProductTypeNumber = "ProductTypeNumber"sv;
  static constexpr std::string_view RoomTypeResourceNumber = "RoomTypeResourceNumber"sv;
  static constexpr std::string_view SegmentNumber = "SegmentNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view TempState = "TempState"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view POINTOFSALES = "POINTOFSALES"sv;
  static constexpr std::string_view PosProductTypesXtab = "PosProductTypesXtab"sv;
  static constexpr std::string_view Products = "Products"sv;
  static constexpr std::string_view SegmentProductTypesXtab = "SegmentProductTypesXtab"sv;
  static constexpr std::string_view YieldProductTypeXtab = "YieldProductTypeXtab"sv;
};

class TProductWareXtabDef final : public TTableDef {
public:
  explicit TProductWareXtabDef(bool AValue = true);
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view ProductWareXtabID = "ProductWareXtabID"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
};

class TProjectCodesDef final : public TTableDef {
public:
  explicit TProjectCodesDef(bool AValue = true);
  static constexpr std::string_view Color = "Color"sv;
  static constexpr std::string_view FromDate = "FromDate"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view Period = "Period"sv;
  static constexpr std::string_view PK_ProjectCode = "PK_ProjectCode"sv;
  static constexpr std::string_view ToDate = "ToDate"sv;
  static constexpr std::string_view Allotments = "Allotments"sv;
  static constexpr std::string_view ReservationMain = "ReservationMain"sv;
};

class TPurposeCodesDef final : public TTableDef {
public:
  explicit TPurposeCodesDef(bool AValue = true);
  static constexpr std::string_view CityTax = "CityTax"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view ExternalAccommodationType = "ExternalAccommodationType"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view ParentPurposeCodeNumber = "ParentPurposeCodeNumber"sv;
  static constexpr std::string_view PurposeCodeNumber = "PurposeCodeNumber"sv;
  static constexpr std::string_view RogerKeyCardAddKeyAction = "RogerKeyCardAddKeyAction"sv;
  static constexpr std::string_view RogerKeyCardCheckOutAction = "RogerKeyCardCheckOutAction"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
};

class TRateLevelDef final : public TTableDef {
public:
  explicit TRateLevelDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view RateLevelId = "RateLevelId"sv;
  static constexpr std::string_view Products = "Products"sv;
  static constexpr std::string_view RateLevelChannelRateLevelXTab = "RateLevelChannelRateLevelXTab"sv;
  static constexpr std::string_view RateLevelRoomTypeXTab = "RateLevelRoomTypeXTab"sv;
};

class TRateLevelChannelDef final : public TTableDef {
public:
  explicit TRateLevelChannelDef(bool AValue = true);
  static constexpr std::string_view ChannelType = "ChannelType"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view FK_OTARequestorId = "FK_OTARequestorId"sv;
  static constexpr std::string_view LevelsAllowed = "LevelsAllowed"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view RateLevelChannelId = "RateLevelChannelId"sv;
  static constexpr std::string_view OTAInvCountNotifLog = "OTAInvCountNotifLog"sv;
  static constexpr std::string_view RateLevelChannelCustomerXTab = "RateLevelChannelCustomerXTab"sv;
  static constexpr std::string_view RateLevelChannelRateLevelXTab = "RateLevelChannelRateLevelXTab"sv;
  static constexpr std::string_view RateLevelInvRuleRateLevelChannelXtab =
      "RateLevelInvRuleRateLevelChannelXtab"sv;
  static constexpr std::string_view RateLevelRestrictionRateChannelXTab =
      "RateLevelRestrictionRateChannelXTab"sv;
};

class TRateLevelChannelCustomerXTabDef final : public TTableDef {
public:
  explicit TRateLevelChannelCustomerXTabDef(bool AValue = true);
  static constexpr std::string_view FKCustomerNumber = "FKCustomerNumber"sv;
  static constexpr std::string_view FKRateLevelChannelId = "FKRateLevelChannelId"sv;
  static constexpr std::string_view CUSTOMERXTAB_CUSTOMER = "CUSTOMERXTAB_CUSTOMER"sv;
  static constexpr std::string_view RATELEVELCHANNELCUSTOMERXTAB_RATELEVELCHANNEL =
      "RATELEVELCHANNELCUSTOMERXTAB_RATELEVELCHANNEL"sv;
};

class TRateLevelChannelRateLevelXTabDef final : public TTableDef {
public:
  explicit TRateLevelChannelRateLevelXTabDef(bool AValue = true);
  static constexpr std::string_view EndDate = "EndDate"sv;
  static constexpr std::string_view FKRateLevelChannelId = "FKRateLevelChannelId"sv;
  static constexpr std::string_view FKRateLevelId = "FKRateLevelId"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view StartDate = "StartDate"sv;
  static constexpr std::string_view RATELEVELXTAB_RATELEVEL1 = "RATELEVELXTAB_RATELEVEL1"sv;
  static constexpr std::string_view RATELEVELCHANNEL1 = "RATELEVELCHANNEL1"sv;
};

class TRateLevelInvRuleDef final : public TTableDef {
public:
  explicit TRateLevelInvRuleDef(bool AValue = true);
  static constexpr std::string_view Active = "Active"sv;
  static constexpr std::string_view Availability = "Availability"sv;
  static constexpr std::string_view DayColor = "DayColor"sv;
  static constexpr std::string_view EndDate = "EndDate"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Infinity = "Infinity"sv;
  static constexpr std::string_view NumberOfDays = "NumberOfDays"sv;
  static constexpr std::string_view NumberOfRooms = "NumberOfRooms"sv;
  static constexpr std::string_view ProductPriceBasePrice = "ProductPriceBasePrice"sv;
  static constexpr std::string_view RuleType = "RuleType"sv;
  static constexpr std::string_view StartDate = "StartDate"sv;
  static constexpr std::string_view RateLevelInvRuleRateLevelChannelXtab =
      "RateLevelInvRuleRateLevelChannelXtab"sv;
  static constexpr std::string_view RateLevelInvRuleRoomTypeXtab = "RateLevelInvRuleRoomTypeXtab"sv;
};

class TRateLevelInvRuleRateLevelChannelXtabDef final : public TTableDef {
public:
  explicit TRateLevelInvRuleRateLevelChannelXtabDef(bool AValue = true);
  static constexpr std::string_view FK_RateLevelChannelId = "FK_RateLevelChannelId"sv;
  static constexpr std::string_view FK_RateLevelInvRuleId = "FK_RateLevelInvRuleId"sv;
  static constexpr std::string_view RATELEVELCHANNELXTAB_RATELEVELCHANNEL =
      "RATELEVELCHANNELXTAB_RATELEVELCHANNEL"sv;
  static constexpr std::string_view RATELEVELINVRULERATELEVELCHANNELXTAB_RATELEVELINVRULE =
      "RATELEVELINVRULERATELEVELCHANNELXTAB_RATELEVELINVRULE"sv;
};

class TRateLevelInvRuleRoomTypeXtabDef final : public TTableDef {
public:
  explicit TRateLevelInvRuleRoomTypeXtabDef(bool AValue = true);
  static constexpr std::string_view FK_RateLevelInvRuleId = "FK_RateLevelInvRuleId"sv;
  static constexpr std::string_view FK_RoomTypeNumber = "FK_RoomTypeNumber"sv;
  static constexpr std::string_view RATELEVELINVRULEROOMTYPEXTAB_RATELEVELINVRULES =
      "RATELEVELINVRULEROOMTYPEXTAB_RATELEVELINVRULES"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
};

class TRateLevelRestrictionDef final : public TTableDef {
public:
  explicit TRateLevelRestrictionDef(bool AValue = true);
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view RestrictionType = "RestrictionType"sv;
  static constexpr std::string_view ProductExtended = "ProductExtended"sv;
  static constexpr std::string_view RateLevelRestrictionRateChannelXTab =
      "RateLevelRestrictionRateChannelXTab"sv;
  static constexpr std::string_view RateLevelRoomTypeRestrictionXTab = "RateLevelRoomTypeRestrictionXTab"sv;
};

class TRateLevelRestrictionRateChannelXtabDef final : public TTableDef {
public:
  explicit TRateLevelRestrictionRateChannelXtabDef(bool AValue = true);
  static constexpr std::string_view Exclusive = "Exclusive"sv;
  static constexpr std::string_view FKRateLevelChannelId = "FKRateLevelChannelId"sv;
  static constexpr std::string_view FKRateLevelRestrictionId = "FKRateLevelRestrictionId"sv;
  static constexpr std::string_view Priority = "Priority"sv;
  static constexpr std::string_view RATELEVELCHANNEL = "RATELEVELCHANNEL"sv;
  static constexpr std::string_view RATELEVELRESTRICTIONRATECHANNELXTAB_RATELEVELRESTRICTION =
      "RATELEVELRESTRICTIONRATECHANNELXTAB_RATELEVELRESTRICTION"sv;
};

class TRateLevelRoomTypeRestrictionXtabDef final : public TTableDef {
public:
  explicit TRateLevelRoomTypeRestrictionXtabDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FKRateLevelRestrictionId = "FKRateLevelRestrictionId"sv;
  static constexpr std::string_view FKRateLevelRoomTypeXTabId = "FKRateLevelRoomTypeXTabId"sv;
  static constexpr std::string_view RestrictionLength = "RestrictionLength"sv;
  static constexpr std::string_view RoomsAllocated = "RoomsAllocated"sv;
  static constexpr std::string_view RoomsAvailableRoomType = "RoomsAvailableRoomType"sv;
  static constexpr std::string_view RoomsAvailableTotal = "RoomsAvailableTotal"sv;
  static constexpr std::string_view RATELEVELRESTRICTION = "RATELEVELRESTRICTION"sv;
  static constexpr std::string_view RATELEVELROOMTYPEXTAB = "RATELEVELROOMTYPEXTAB"sv;
};

class TRateLevelRoomTypeXtabDef final : public TTableDef {
public:
  explicit TRateLevelRoomTypeXtabDef(bool AValue = true);
  static constexpr std::string_view FKRateLevelId = "FKRateLevelId"sv;
  static constexpr std::string_view FKRoomTypeNumber = "FKRoomTypeNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view RATELEVELROOMTYPEXTAB_RATELEVEL = "RATELEVELROOMTYPEXTAB_RATELEVEL"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
  static constexpr std::string_view RateLevelRoomTypeRestrictionXTab = "RateLevelRoomTypeRestrictionXTab"sv;
};

class TReceiptFiscalDef final : public TTableDef {
public:
  explicit TReceiptFiscalDef(bool AValue = true);
  static constexpr std::string_view CashId = "CashId"sv;
  static constexpr std::string_view CashRegisterMarking = "CashRegisterMarking"sv;
  static constexpr std::string_view ExternalNumber = "ExternalNumber"sv;
  static constexpr std::string_view FkInvoice = "FkInvoice"sv;
  static constexpr std::string_view KeyVersion = "KeyVersion"sv;
  static constexpr std::string_view ManufactIdFCU = "ManufactIdFCU"sv;
  static constexpr std::string_view PkReceiptFiscal = "PkReceiptFiscal"sv;
  static constexpr std::string_view Signature = "Signature"sv;
  static constexpr std::string_view Terminal = "Terminal"sv;
  static constexpr std::string_view INVOICE = "INVOICE"sv;
};

class TRecentlyUsedObjectsDef final : public TTableDef {
public:
  explicit TRecentlyUsedObjectsDef(bool AValue = true);
  static constexpr std::string_view DateTimeStamp = "DateTimeStamp"sv;
  static constexpr std::string_view ObjectNumber = "ObjectNumber"sv;
  static constexpr std::string_view ObjectNumber2 = "ObjectNumber2"sv;
  static constexpr std::string_view ObjectString = "ObjectString"sv;
  static constexpr std::string_view ObjectString2 = "ObjectString2"sv;
  static constexpr std::string_view ObjectTypeNumber = "ObjectTypeNumber"sv;
  static constexpr std::string_view RecentlyUsedObjectNumber = "RecentlyUsedObjectNumber"sv;
  static constexpr std::string_view Status = "Status"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
};

class TRecurringPatternDef final : public TTableDef {
public:
  explicit TRecurringPatternDef(bool AValue = true);
  static constexpr std::string_view Daypattern = "Daypattern"sv;
  static constexpr std::string_view Each = "Each"sv;
  static constexpr std::string_view EachDay = "EachDay"sv;
  static constexpr std::string_view EachMonth = "EachMonth"sv;
  static constexpr std::string_view EndRecurringDateTime = "EndRecurringDateTime"sv;
  static constexpr std::string_view EndRecurringOccurence = "EndRecurringOccurence"sv;
  static constexpr std::string_view EndTime = "EndTime"sv;
  static constexpr std::string_view Every = "Every"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view RecurringPeriod = "RecurringPeriod"sv;
  static constexpr std::string_view RecurringType = "RecurringType"sv;
  static constexpr std::string_view StartRecurringDateTime = "StartRecurringDateTime"sv;
  static constexpr std::string_view StartTime = "StartTime"sv;
  static constexpr std::string_view Weekday = "Weekday"sv;
  static constexpr std::string_view InvoiceAutoSetting = "InvoiceAutoSetting"sv;
  static constexpr std::string_view ProductRecurringPatternXtab = "ProductRecurringPatternXtab"sv;
  static constexpr std::string_view RecurringPatternSpecified = "RecurringPatternSpecified"sv;
  static constexpr std::string_view RecurringPatternWareXTab = "RecurringPatternWareXTab"sv;
  static constexpr std::string_view RecurringRule = "RecurringRule"sv;
  static constexpr std::string_view WareLinkGroup = "WareLinkGroup"sv;
};

class TRecurringPatternSpecifiedDef final : public TTableDef {
public:
  explicit TRecurringPatternSpecifiedDef(bool AValue = true);
  static constexpr std::string_view Deleted = "Deleted"sv;
  static constexpr std::string_view EndDateTime = "EndDateTime"sv;
  static constexpr std::string_view FK_RecurringPatternId = "FK_RecurringPatternId"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view StartDateTime = "StartDateTime"sv;
  static constexpr std::string_view RECURRINGPATTERNSPECIFIED_RECURRINGPATTERN =
      "RECURRINGPATTERNSPECIFIED_RECURRINGPATTERN"sv;
  static constexpr std::string_view ReportAutomationLog = "ReportAutomationLog"sv;
};

class TRecurringPatternWareCacheDef final : public TTableDef {
public:
  explicit TRecurringPatternWareCacheDef(bool AValue = true);
  static constexpr std::string_view Available = "Available"sv;
  static constexpr std::string_view EndDateTime = "EndDateTime"sv;
  static constexpr std::string_view StartDateTime = "StartDateTime"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view WARE_WARE = "WARE_WARE"sv;
};

class TRecurringPatternWareXTabDef final : public TTableDef {
public:
  explicit TRecurringPatternWareXTabDef(bool AValue = true);
  static constexpr std::string_view FK_RecurringPatternId = "FK_RecurringPatternId"sv;
  static constexpr std::string_view FK_WareNumber = "FK_WareNumber"sv;
  static constexpr std::string_view RECURRINGPATTERNWAREXTAB_RECURRINGPATTERN =
      "RECURRINGPATTERNWAREXTAB_RECURRINGPATTERN"sv;
  static constexpr std::string_view WAREXTAB_WARE = "WAREXTAB_WARE"sv;
};

class TRecurringRuleDef final : public TTableDef {
public:
  explicit TRecurringRuleDef(bool AValue = true);
  static constexpr std::string_view FK_RecurringPatternId = "FK_RecurringPatternId"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view RuleCompareType = "RuleCompareType"sv;
  static constexpr std::string_view RuleType = "RuleType"sv;
  static constexpr std::string_view RuleValue = "RuleValue"sv;
  static constexpr std::string_view RECURRINGPATTERN = "RECURRINGPATTERN"sv;
  static constexpr std::string_view RecurringRuleRecurringRuleXTab = "RecurringRuleRecurringRuleXTab"sv;
};

class TRecurringRuleRecurringRuleXTabDef final : public TTableDef {
public:
  explicit TRecurringRuleRecurringRuleXTabDef(bool AValue = true);
  static constexpr std::string_view FK_RecurringRuleId1 = "FK_RecurringRuleId1"sv;
  static constexpr std::string_view FK_RecurringRuleId2 = "FK_RecurringRuleId2"sv;
  static constexpr std::string_view RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE1 =
      "RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE1"sv;
  static constexpr std::string_view RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE =
      "RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE"sv;
};

class TRegionsDef final : public TTableDef {
public:
  explicit TRegionsDef(bool AValue = true);
  static constexpr std::string_view Country = "Country"sv;
  static constexpr std::string_view CountryName = "CountryName"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view RegionAbbreviation = "RegionAbbreviation"sv;
  static constexpr std::string_view RegionName = "RegionName"sv;
  static constexpr std::string_view FK_REGIONS_COUNTRYFK = "FK_REGIONS_COUNTRYFK"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view ReservationAddress = "ReservationAddress"sv;
  static constexpr std::string_view ReservationAddressHidden = "ReservationAddressHidden"sv;
};

class TReportArchiveDef final : public TTableDef {
public:
  explicit TReportArchiveDef(bool AValue = true);
  static constexpr std::string_view Archive = "Archive"sv;
  static constexpr std::string_view ArchiveId = "ArchiveId"sv;
  static constexpr std::string_view ArchiveType = "ArchiveType"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view ReportArchiveId = "ReportArchiveId"sv;
};

class TReportAutomationDef final : public TTableDef {
public:
  explicit TReportAutomationDef(bool AValue = true);
  static constexpr std::string_view Active = "Active"sv;
  static constexpr std::string_view AllowOverwriteExisting = "AllowOverwriteExisting"sv;
  static constexpr std::string_view BasedOnReport = "BasedOnReport"sv;
  static constexpr std::string_view ConfirmationMail = "ConfirmationMail"sv;
  static constexpr std::string_view DateType = "DateType"sv;
  static constexpr std::string_view DateType2 = "DateType2"sv;
  static constexpr std::string_view DaysBackward = "DaysBackward"sv;
  static constexpr std::string_view DaysBackward2 = "DaysBackward2"sv;
  static constexpr std::string_view DaysForward = "DaysForward"sv;
  static constexpr std::string_view DaysForward2 = "DaysForward2"sv;
  static constexpr std::string_view EmailBody = "EmailBody"sv;
  static constexpr std::string_view ExportName = "ExportName"sv;
  static constexpr std::string_view ExportType = "ExportType"sv;
  static constexpr std::string_view FK_DSLUserIdNumber = "FK_DSLUserIdNumber"sv;
  static constexpr std::string_view FK_RecurringPatternId = "FK_RecurringPatternId"sv;
  static constexpr std::string_view FK_ReportAutomationFTPSetting = "FK_ReportAutomationFTPSetting"sv;
  static constexpr std::string_view MailType = "MailType"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view PK_ReportAutomationId = "PK_ReportAutomationId"sv;
  static constexpr std::string_view ReportAutomationType = "ReportAutomationType"sv;
  static constexpr std::string_view ScheduleType = "ScheduleType"sv;
  static constexpr std::string_view REPORTAUTOMATIONFTPSETTING = "REPORTAUTOMATIONFTPSETTING"sv;
  static constexpr std::string_view ReportAutomationCustomerXTab = "ReportAutomationCustomerXTab"sv;
  static constexpr std::string_view ReportAutomationLog = "ReportAutomationLog"sv;
};

class TReportAutomationCustomerXTabDef final : public TTableDef {
public:
  explicit TReportAutomationCustomerXTabDef(bool AValue = true);
  static constexpr std::string_view FK_CustomerNumber = "FK_CustomerNumber"sv;
  static constexpr std::string_view FK_ReportAutomationId = "FK_ReportAutomationId"sv;
  static constexpr std::string_view CUSTOMERXTABCUSTOMER = "CUSTOMERXTABCUSTOMER"sv;
  static constexpr std::string_view REPORTAUTOMATIONCUSTOMERXTABREPORTAUTOMATIONCUSTOMERXTAB =
      "REPORTAUTOMATIONCUSTOMERXTABREPORTAUTOMATIONCUSTOMERXTAB"sv;
};

class TReportAutomationFTPSettingDef final : public TTableDef {
public:
  explicit TReportAutomationFTPSettingDef(bool AValue = true);
  static constexpr std::string_view Host = "Host"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view PassiveMode = "PassiveMode"sv;
  static constexpr std::string_view Password = "Password"sv;
  static constexpr std::string_view PK_ReportAutomationFTPSettingId = "PK_ReportAutomationFTPSettingId"sv;
  static constexpr std::string_view Port = "Port"sv;
  static constexpr std::string_view RemoteDir = "RemoteDir"sv;
  static constexpr std::string_view SSLMode = "SSLMode"sv;
  static constexpr std::string_view TLSMode = "TLSMode"sv;
  static constexpr std::string_view UserName = "UserName"sv;
  static constexpr std::string_view ReportAutomation = "ReportAutomation"sv;
};

class TReportAutomationLogDef final : public TTableDef {
public:
  explicit TReportAutomationLogDef(bool AValue = true);
  static constexpr std::string_view FK_LogKalveroId = "FK_LogKalveroId"sv;
  static constexpr std::string_view FK_RecurringPatternSpecifiedId = "FK_RecurringPatternSpecifiedId"sv;
  static constexpr std::string_view FK_ReportAutomationId = "FK_ReportAutomationId"sv;
  static constexpr std::string_view LOGKALVERO = "LOGKALVERO"sv;
  static constexpr std::string_view RECURRINGPATTERNSPECIFIED = "RECURRINGPATTERNSPECIFIED"sv;
  static constexpr std::string_view REPORTAUTOMATIONLOGREPORTAUTOMATION =
      "REPORTAUTOMATIONLOGREPORTAUTOMATION"sv;
};

class TReservationAddressDef final : public TTableDef {
public:
  explicit TReservationAddressDef(bool AValue = true);
  static constexpr std::string_view ADDRESS1 = "ADDRESS1"sv;
  static constexpr std::string_view ADDRESS2 = "ADDRESS2"sv;
  static constexpr std::string_view ADDRESS3 = "ADDRESS3"sv;
  static constexpr std::string_view AddressAnonymized = "AddressAnonymized"sv;
  static constexpr std::string_view AddressHidden = "AddressHidden"sv;
  static constexpr std::string_view AddressNumber = "AddressNumber"sv;
  static constexpr std::string_view ADDRESSTYPE = "ADDRESSTYPE"sv;
  static constexpr std::string_view AllContactsLinkID = "AllContactsLinkID"sv;
  static constexpr std::string_view AnonymizeDate = "AnonymizeDate"sv;
  static constexpr std::string_view ATTENTIONNAME = "ATTENTIONNAME"sv;
  static constexpr std::string_view BuyersAccount = "BuyersAccount"sv;
  static constexpr std::string_view BuyersOrderID = "BuyersOrderID"sv;
  static constexpr std::string_view Cell = "Cell"sv;
  static constexpr std::string_view CITY = "CITY"sv;
  static constexpr std::string_view CompanyForm = "CompanyForm"sv;
  static constexpr std::string_view ContactpersonCustomerNumber = "ContactpersonCustomerNumber"sv;
  static constexpr std::string_view COUNTRYCODE = "COUNTRYCODE"sv;
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view DateOfBirth = "DateOfBirth"sv;
  static constexpr std::string_view DISCOUNTRATE = "DISCOUNTRATE"sv;
  static constexpr std::string_view DoAnonymize = "DoAnonymize"sv;
  static constexpr std::string_view EMAIL = "EMAIL"sv;
  static constexpr std::string_view FAX = "FAX"sv;
  static constexpr std::string_view FIRSTNAME = "FIRSTNAME"sv;
  static constexpr std::string_view FK_Tallgrove = "FK_Tallgrove"sv;
  static constexpr std::string_view FK_RegionID = "FK_RegionID"sv;
  static constexpr std::string_view FK_RoomNumber = "FK_RoomNumber"sv;
  static constexpr std::string_view FlatDiscountRate = "FlatDiscountRate"sv;
  static constexpr std::string_view HallDiscountRate = "HallDiscountRate"sv;
  static constexpr std::string_view INITIAL = "INITIAL"sv;
  static constexpr std::string_view IsNameAutoGenerated = "IsNameAutoGenerated"sv;
  static constexpr std::string_view LASTNAME = "LASTNAME"sv;
  static constexpr std::string_view LINK = "LINK"sv;
  static constexpr std::string_view MeetingDiscountRate = "MeetingDiscountRate"sv;
  static constexpr std::string_view MemberCardNumber = "MemberCardNumber"sv;
  static constexpr std::string_view MiddleName = "MiddleName"sv;
  static constexpr std::string_view OwnerDiscountRate = "OwnerDiscountRate"sv;
  static constexpr std::string_view PaymentAfterDays = "PaymentAfterDays"sv;
  static constexpr std::string_view PaymentAfterMonth = "PaymentAfterMonth"sv;
  static constexpr std::string_view PaymentAfterRunningMonth = "PaymentAfterRunningMonth"sv;
  static constexpr std::string_view PaymentTypeWareNumber = "PaymentTypeWareNumber"sv;
  static constexpr std::string_view PayTVDiscount = "PayTVDiscount"sv;
  static constexpr std::string_view PHONE = "PHONE"sv;
  static constexpr std::string_view PHONEDISCOUNTRATE = "PHONEDISCOUNTRATE"sv;
  static constexpr std::string_view ProvisionPostOnGuest = "ProvisionPostOnGuest"sv;
  static constexpr std::string_view PROVISIONRATE = "PROVISIONRATE"sv;
  static constexpr std::string_view PROVISIONTYPE = "PROVISIONTYPE"sv;
  static constexpr std::string_view ReservationLanguage = "ReservationLanguage"sv;
  static constexpr std::string_view RoomDiscountRate = "RoomDiscountRate"sv;
  static constexpr std::string_view SendReminder = "SendReminder"sv;
  static constexpr std::string_view Suffix = "Suffix"sv;
  static constexpr std::string_view TITLE = "TITLE"sv;
  static constexpr std::string_view ZIPCODE = "ZIPCODE"sv;
  static constexpr std::string_view TALLGROVEFK = "TALLGROVEFK"sv;
  static constexpr std::string_view CUSTOMER1 = "CUSTOMER1"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view CUSTOMER2 = "CUSTOMER2"sv;
  static constexpr std::string_view FK_RESERVATIONADDRESS_REGIONFK = "FK_RESERVATIONADDRESS_REGIONFK"sv;
  static constexpr std::string_view FK_RESERVATION_LANGUAGE = "FK_RESERVATION_LANGUAGE"sv;
  static constexpr std::string_view WARE = "WARE"sv;
  static constexpr std::string_view AddressMail = "AddressMail"sv;
  static constexpr std::string_view Folios = "Folios"sv;
  static constexpr std::string_view ReservationAddressXTab = "ReservationAddressXTab"sv;
};

class TReservationAddressHiddenDef final : public TTableDef {
public:
  explicit TReservationAddressHiddenDef(bool AValue = true);
  static constexpr std::string_view Address1 = "Address1"sv;
  static constexpr std::string_view Address2 = "Address2"sv;
  static constexpr std::string_view Address3 = "Address3"sv;
  static constexpr std::string_view AddressHidden = "AddressHidden"sv;
  static constexpr std::string_view AllContactsLinkID = "AllContactsLinkID"sv;
  static constexpr std::string_view AttentionName = "AttentionName"sv;
  static constexpr std::string_view Cell = "Cell"sv;
  static constexpr std::string_view City = "City"sv;
  static constexpr std::string_view ContactpersonCustomerNumber = "ContactpersonCustomerNumber"sv;
  static constexpr std::string_view CountryCode = "CountryCode"sv;
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view Email = "Email"sv;
  static constexpr std::string_view Fax = "Fax"sv;
  static constexpr std::string_view FirstName = "FirstName"sv;
  static constexpr std::string_view FK_AddressNumber = "FK_AddressNumber"sv;
  static constexpr std::string_view FK_Tallgrove = "FK_Tallgrove"sv;
  static constexpr std::string_view FK_RegionID = "FK_RegionID"sv;
  static constexpr std::string_view Initial = "Initial"sv;
  static constexpr std::string_view LastName = "LastName"sv;
  static constexpr std::string_view Link = "Link"sv;
  static constexpr std::string_view MemberCardNumber = "MemberCardNumber"sv;
  static constexpr std::string_view MiddleName = "MiddleName"sv;
  static constexpr std::string_view Phone = "Phone"sv;
  static constexpr std::string_view Suffix = "Suffix"sv;
  static constexpr std::string_view Title = "Title"sv;
  static constexpr std::string_view ZipCode = "ZipCode"sv;
  static constexpr std::string_view TALLGROVEFK = "TALLGROVEFK"sv;
  static constexpr std::string_view CUSTOMER2 = "CUSTOMER2"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view CUSTOMER1 = "CUSTOMER1"sv;
  static constexpr std::string_view FK_RESERVATIONADDRESSHIDDEN_REGIONFK =
      "FK_RESERVATIONADDRESSHIDDEN_REGIONFK"sv;
};

class TReservationAddressXTabDef final : public TTableDef {
public:
  explicit TReservationAddressXTabDef(bool AValue = true);
  static constexpr std::string_view ADDRESSNUMBER = "ADDRESSNUMBER"sv;
  static constexpr std::string_view AddressTypeNumber = "AddressTypeNumber"sv;
  static constexpr std::string_view GUESTNUMBER = "GUESTNUMBER"sv;
  static constexpr std::string_view REFERENCENUMBER = "REFERENCENUMBER"sv;
  static constexpr std::string_view RESERVATIONADDRESSXTAB_RESERVATIONADDRESS =
      "RESERVATIONADDRESSXTAB_RESERVATIONADDRESS"sv;
  static constexpr std::string_view RESERVATIONS = "RESERVATIONS"sv;
};

class TReservationAttachmentXTabDef final : public TTableDef {
public:
  explicit TReservationAttachmentXTabDef(bool AValue = true);
  static constexpr std::string_view AttachmentNumber = "AttachmentNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view ATTACHMENTXTAB_ATTACHMENT = "ATTACHMENTXTAB_ATTACHMENT"sv;
  static constexpr std::string_view RESERVATIONS = "RESERVATIONS"sv;
};

class TReservationCardXTabDef final : public TTableDef {
public:
  explicit TReservationCardXTabDef(bool AValue = true);
  static constexpr std::string_view FK_Card = "FK_Card"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view LogNumberCreate = "LogNumberCreate"sv;
  static constexpr std::string_view LogNumberDelete = "LogNumberDelete"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view CARDXTAB_CARD = "CARDXTAB_CARD"sv;
  static constexpr std::string_view LOGKALVERO1 = "LOGKALVERO1"sv;
  static constexpr std::string_view LOGKALVERO = "LOGKALVERO"sv;
  static constexpr std::string_view RESERVATIONS = "RESERVATIONS"sv;
};

class TReservationCategoryProductXtabDef final : public TTableDef {
public:
  explicit TReservationCategoryProductXtabDef(bool AValue = true);
  static constexpr std::string_view FK_CategoryGroupNumber = "FK_CategoryGroupNumber"sv;
  static constexpr std::string_view FK_CategoryNumber = "FK_CategoryNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
};

class TReservationCheckListDef final : public TTableDef {
public:
  explicit TReservationCheckListDef(bool AValue = true);
  static constexpr std::string_view FK_CheckItem = "FK_CheckItem"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view CHECKITEM = "CHECKITEM"sv;
  static constexpr std::string_view RESERVATIONMAIN = "RESERVATIONMAIN"sv;
};

class TReservationConferenceLineDef final : public TTableDef {
public:
  explicit TReservationConferenceLineDef(bool AValue = true);
  static constexpr std::string_view Adults = "Adults"sv;
  static constexpr std::string_view AllocationLocked = "AllocationLocked"sv;
  static constexpr std::string_view ArrivalDate = "ArrivalDate"sv;
  static constexpr std::string_view ArrivalTime = "ArrivalTime"sv;
  static constexpr std::string_view BookedConferenceRoomTypeNumber = "BookedConferenceRoomTypeNumber"sv;
  static constexpr std::string_view ChairNumber = "ChairNumber"sv;
  static constexpr std::string_view Children1 = "Children1"sv;
  static constexpr std::string_view Children2 = "Children2"sv;
  static constexpr std::string_view ConferenceRoomNumber = "ConferenceRoomNumber"sv;
  static constexpr std::string_view ConferenceRoomSetupNumber = "ConferenceRoomSetupNumber"sv;
  static constexpr std::string_view CurrencyRate = "CurrencyRate"sv;
  static constexpr std::string_view DepartureDate = "DepartureDate"sv;
  static constexpr std::string_view DepartureTime = "DepartureTime"sv;
  static constexpr std::string_view FK_ChargeDepartment = "FK_ChargeDepartment"sv;
  static constexpr std::string_view FK_CurrencyCountryNumber = "FK_CurrencyCountryNumber"sv;
  static constexpr std::string_view FK_HallLineLinkNumber = "FK_HallLineLinkNumber"sv;
  static constexpr std::string_view GuestNo = "GuestNo"sv;
  static constexpr std::string_view HallLinkNumber = "HallLinkNumber"sv;
  static constexpr std::string_view HallSchedulerNote = "HallSchedulerNote"sv;
  static constexpr std::string_view LinkLineNumber = "LinkLineNumber"sv;
  static constexpr std::string_view MaxPax = "MaxPax"sv;
  static constexpr std::string_view MeetingSecret = "MeetingSecret"sv;
  static constexpr std::string_view NumberOfRooms = "NumberOfRooms"sv;
  static constexpr std::string_view PackageNumber = "PackageNumber"sv;
  static constexpr std::string_view Plenum = "Plenum"sv;
  static constexpr std::string_view Price = "Price"sv;
  static constexpr std::string_view PriceIsUserOverwritten = "PriceIsUserOverwritten"sv;
  static constexpr std::string_view PriceOverWritten = "PriceOverWritten"sv;
  static constexpr std::string_view ProductNoteNumber = "ProductNoteNumber"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view RebookedUnderLineNumber = "RebookedUnderLineNumber"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view ReservationConfLineNumber = "ReservationConfLineNumber"sv;
  static constexpr std::string_view SchemePattern = "SchemePattern"sv;
  static constexpr std::string_view SchemeWeekDays = "SchemeWeekDays"sv;
  static constexpr std::string_view ScreenLine = "ScreenLine"sv;
  static constexpr std::string_view Smoker = "Smoker"sv;
  static constexpr std::string_view TableBooking = "TableBooking"sv;
  static constexpr std::string_view TableSetupNote = "TableSetupNote"sv;
  static constexpr std::string_view TableStatus = "TableStatus"sv;
  static constexpr std::string_view TotalPrice = "TotalPrice"sv;
  static constexpr std::string_view CONFERENCEROOMS = "CONFERENCEROOMS"sv;
  static constexpr std::string_view CONFERENCEROOMTABLES1 = "CONFERENCEROOMTABLES1"sv;
  static constexpr std::string_view CONFERENCEROOMTYPES = "CONFERENCEROOMTYPES"sv;
  static constexpr std::string_view COUNTRIESCURRENCY = "COUNTRIESCURRENCY"sv;
  static constexpr std::string_view NOTES = "NOTES"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view RESERVATIONS = "RESERVATIONS"sv;
  static constexpr std::string_view ArrangementReservationConferenceLineXtab =
      "ArrangementReservationConferenceLineXtab"sv;
  static constexpr std::string_view FolioRestResTableChairsXTab = "FolioRestResTableChairsXTab"sv;
  static constexpr std::string_view ReservationMeetingXTab = "ReservationMeetingXTab"sv;
  static constexpr std::string_view ResvConfLineConfRmStatusXtab = "ResvConfLineConfRmStatusXtab"sv;
};

class TReservationCustomerCodeXTABDef final : public TTableDef {
public:
  explicit TReservationCustomerCodeXTABDef(bool AValue = true);
  static constexpr std::string_view CodeNumber = "CodeNumber"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view Kind = "Kind"sv;
  static constexpr std::string_view Linked = "Linked"sv;
  static constexpr std::string_view CUSTOMERCODEXTAB_CUSTOMER = "CUSTOMERCODEXTAB_CUSTOMER"sv;
};

class TReservationExternalRefXtabDef final : public TTableDef {
public:
  explicit TReservationExternalRefXtabDef(bool AValue = true);
  static constexpr std::string_view CreatedDatetime = "CreatedDatetime"sv;
  static constexpr std::string_view FK_ExternalRefID = "FK_ExternalRefID"sv;
  static constexpr std::string_view FK_GuestNumber = "FK_GuestNumber"sv;
  static constexpr std::string_view FK_ReferenceNumber = "FK_ReferenceNumber"sv;
  static constexpr std::string_view FK_UserID = "FK_UserID"sv;
  static constexpr std::string_view UpdatedDatetime = "UpdatedDatetime"sv;
};

class TReservationFollowUpXTabDef final : public TTableDef {
public:
  explicit TReservationFollowUpXTabDef(bool AValue = true);
  static constexpr std::string_view FollowUpNumber = "FollowUpNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view FOLLOWUPXTAB_FOLLOWUP = "FOLLOWUPXTAB_FOLLOWUP"sv;
  static constexpr std::string_view RESERVATIONSFOLLOWUPTABX_RESERVATIONS =
      "RESERVATIONSFOLLOWUPTABX_RESERVATIONS"sv;
};

class TReservationGroupDef final : public TTableDef {
public:
  explicit TReservationGroupDef(bool AValue = true);
  static constexpr std::string_view Code = "Code"sv;
  static constexpr std::string_view DefaultGroup = "DefaultGroup"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view ID = "ID"sv;
};

class TReservationMainDef final : public TTableDef {
public:
  explicit TReservationMainDef(bool AValue = true);
  static constexpr std::string_view AllotmentNumber = "AllotmentNumber"sv;
  static constexpr std::string_view AutoConfirmed = "AutoConfirmed"sv;
  static constexpr std::string_view CancellationNumber = "CancellationNumber"sv;
  static constexpr std::string_view ChannelInformation = "ChannelInformation"sv;
  static constexpr std::string_view CreationInProgress = "CreationInProgress"sv;
  static constexpr std::string_view DoSendMail = "DoSendMail"sv;
  static constexpr std::string_view FK_ProjectCode = "FK_ProjectCode"sv;
  static constexpr std::string_view FkCustomerHotel = "FkCustomerHotel"sv;
  static constexpr std::string_view HOTELNUMBER = "HOTELNUMBER"sv;
  static constexpr std::string_view OriginType = "OriginType"sv;
  static constexpr std::string_view PrimarySource = "PrimarySource"sv;
  static constexpr std::string_view REFERENCENUMBER = "REFERENCENUMBER"sv;
  static constexpr std::string_view ReservationType = "ReservationType"sv;
  static constexpr std::string_view SecondarySource = "SecondarySource"sv;
  static constexpr std::string_view SessionTimeStamp = "SessionTimeStamp"sv;
  static constexpr std::string_view StaffID = "StaffID"sv;
  static constexpr std::string_view ALLOTMENTS = "ALLOTMENTS"sv;
  static constexpr std::string_view PROJECTCODES = "PROJECTCODES"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
  static constexpr std::string_view ReservationCheckList = "ReservationCheckList"sv;
  static constexpr std::string_view Reservations = "Reservations"sv;
};

class TReservationMeetingXTabDef final : public TTableDef {
public:
  explicit TReservationMeetingXTabDef(bool AValue = true);
  static constexpr std::string_view Adults = "Adults"sv;
  static constexpr std::string_view Children = "Children"sv;
  static constexpr std::string_view Children2 = "Children2"sv;
  static constexpr std::string_view CustomCertificateNumber = "CustomCertificateNumber"sv;
  static constexpr std::string_view FK_ReservationGroup = "FK_ReservationGroup"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view GWOExpiryDate = "GWOExpiryDate"sv;
  static constexpr std::string_view IsMedicalsDelivered = "IsMedicalsDelivered"sv;
  static constexpr std::string_view IsProductPassed = "IsProductPassed"sv;
  static constexpr std::string_view OutlookEntryID = "OutlookEntryID"sv;
  static constexpr std::string_view OutlookMailboxAddress = "OutlookMailboxAddress"sv;
  static constexpr std::string_view PaysAdults = "PaysAdults"sv;
  static constexpr std::string_view PaysChildren = "PaysChildren"sv;
  static constexpr std::string_view PaysChildren2 = "PaysChildren2"sv;
  static constexpr std::string_view RedWEBPaymentID = "RedWEBPaymentID"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view ReservationConfLineNumber = "ReservationConfLineNumber"sv;
  static constexpr std::string_view RoomNamelistAdded = "RoomNamelistAdded"sv;
  static constexpr std::string_view UseInstructorSignature = "UseInstructorSignature"sv;
  static constexpr std::string_view RESERVATIONCONFERENCELINE = "RESERVATIONCONFERENCELINE"sv;
  static constexpr std::string_view RESERVATIONS = "RESERVATIONS"sv;
};

class TReservationNotesDef final : public TTableDef {
public:
  explicit TReservationNotesDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view Departments = "Departments"sv;
  static constexpr std::string_view FK_HotelCustomerNumber = "FK_HotelCustomerNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view Lists = "Lists"sv;
  static constexpr std::string_view NotePage = "NotePage"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view RESERVATIONS = "RESERVATIONS"sv;
};

class TReservationNotesHiddenDef final : public TTableDef {
public:
  explicit TReservationNotesHiddenDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view Departments = "Departments"sv;
  static constexpr std::string_view FK_HotelCustomerNumber = "FK_HotelCustomerNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view Lists = "Lists"sv;
  static constexpr std::string_view NotePage = "NotePage"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
};

class TReservationOnlinePaymentXtabDef final : public TTableDef {
public:
  explicit TReservationOnlinePaymentXtabDef(bool AValue = true);
  static constexpr std::string_view FK_GuestNumber = "FK_GuestNumber"sv;
  static constexpr std::string_view FK_OnlinePaymentId = "FK_OnlinePaymentId"sv;
  static constexpr std::string_view FK_ReferenceNumber = "FK_ReferenceNumber"sv;
  static constexpr std::string_view ONLINEPAYMENTXTAB_ONLINEPAYMENT = "ONLINEPAYMENTXTAB_ONLINEPAYMENT"sv;
  static constexpr std::string_view FK_RESERVATIONONLINEPAYMENTXTAB_RESERVATIONONLINEPAYMENTXTAB =
      "FK_RESERVATIONONLINEPAYMENTXTAB_RESERVATIONONLINEPAYMENTXTAB"sv;
};

class TReservationReservationXtabDef final : public TTableDef {
public:
  explicit TReservationReservationXtabDef(bool AValue = true);
  static constexpr std::string_view FK_ReferenceNumber = "FK_ReferenceNumber"sv;
  static constexpr std::string_view FK_ReferenceNumberSub = "FK_ReferenceNumberSub"sv;
};

class TReservationRoomlineDef final : public TTableDef {
public:
  explicit TReservationRoomlineDef(bool AValue = true);
  static constexpr std::string_view Adults = "Adults"sv;
  static constexpr std::string_view AllocationLocked = "AllocationLocked"sv;
  static constexpr std::string_view ArrivalDate = "ArrivalDate"sv;
  static constexpr std::string_view ArrivalTime = "ArrivalTime"sv;
  static constexpr std::string_view AutoPlusProduct = "AutoPlusProduct"sv;
  static constexpr std::string_view BOOKEDSUBTYPE = "BOOKEDSUBTYPE"sv;
  static constexpr std::string_view BookedTypeNumber = "BookedTypeNumber"sv;
  static constexpr std::string_view Children1 = "Children1"sv;
  static constexpr std::string_view Children2 = "Children2"sv;
  static constexpr std::string_view CurrencyRate = "CurrencyRate"sv;
  static constexpr std::string_view Day2 = "Day2"sv;
  static constexpr std::string_view Day3 = "Day3"sv;
  static constexpr std::string_view Day4 = "Day4"sv;
  static constexpr std::string_view DepartureDate = "DepartureDate"sv;
  static constexpr std::string_view DepartureTime = "DepartureTime"sv;
  static constexpr std::string_view FirstPrice1 = "FirstPrice1"sv;
  static constexpr std::string_view FirstPrice2 = "FirstPrice2"sv;
  static constexpr std::string_view FirstPrice3 = "FirstPrice3"sv;
  static constexpr std::string_view FirstPrice4 = "FirstPrice4"sv;
  static constexpr std::string_view FK_CurrencyCountryNumber = "FK_CurrencyCountryNumber"sv;
  static constexpr std::string_view FK_ReservationGroup = "FK_ReservationGroup"sv;
  static constexpr std::string_view InitialNumberOfRooms = "InitialNumberOfRooms"sv;
  static constexpr std::string_view IsChangedManually = "IsChangedManually"sv;
  static constexpr std::string_view KeyPinCode = "KeyPinCode"sv;
  static constexpr std::string_view LINENUMBER = "LINENUMBER"sv;
  static constexpr std::string_view NameListCreateFlag = "NameListCreateFlag"sv;
  static constexpr std::string_view NameListSetting = "NameListSetting"sv;
  static constexpr std::string_view NumberOfRooms = "NumberOfRooms"sv;
  static constexpr std::string_view Price = "Price"sv;
  static constexpr std::string_view PriceOverwritten = "PriceOverwritten"sv;
  static constexpr std::string_view PriceOverwritten2 = "PriceOverwritten2"sv;
  static constexpr std::string_view PriceOverwritten3 = "PriceOverwritten3"sv;
  static constexpr std::string_view PriceOverwritten4 = "PriceOverwritten4"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view ProductNumber2 = "ProductNumber2"sv;
  static constexpr std::string_view ProductNumber3 = "ProductNumber3"sv;
  static constexpr std::string_view ProductNumber4 = "ProductNumber4"sv;
  static constexpr std::string_view RebookedUnderLineNumber = "RebookedUnderLineNumber"sv;
  static constexpr std::string_view RoomNumber = "RoomNumber"sv;
  static constexpr std::string_view ScreenLine = "ScreenLine"sv;
  static constexpr std::string_view SplitBillNumber1 = "SplitBillNumber1"sv;
  static constexpr std::string_view SplitBillNumber2 = "SplitBillNumber2"sv;
  static constexpr std::string_view SplitBillNumber3 = "SplitBillNumber3"sv;
  static constexpr std::string_view SplitBillNumber4 = "SplitBillNumber4"sv;
  static constexpr std::string_view StatusRL = "StatusRL"sv;
  static constexpr std::string_view TotalPrice = "TotalPrice"sv;
  static constexpr std::string_view TotalPrice1 = "TotalPrice1"sv;
  static constexpr std::string_view TotalPrice2 = "TotalPrice2"sv;
  static constexpr std::string_view TotalPrice3 = "TotalPrice3"sv;
  static constexpr std::string_view TotalPrice4 = "TotalPrice4"sv;
  static constexpr std::string_view COUNTRIESCURRENCY = "COUNTRIESCURRENCY"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view ROOMS = "ROOMS"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
  static constexpr std::string_view ReservationRoomLinePayTV = "ReservationRoomLinePayTV"sv;
  static constexpr std::string_view ReservationRoomlineXTab = "ReservationRoomlineXTab"sv;
};

class TReservationRoomLinePayTVDef final : public TTableDef {
public:
  explicit TReservationRoomLinePayTVDef(bool AValue = true);
  static constexpr std::string_view Charge = "Charge"sv;
  static constexpr std::string_view FK_RoomLine = "FK_RoomLine"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view Watchable = "Watchable"sv;
  static constexpr std::string_view RESERVATIONROOMLINEPAYTVXTAB_RESERVATIONROOMLINE =
      "RESERVATIONROOMLINEPAYTVXTAB_RESERVATIONROOMLINE"sv;
};

class TReservationRoomLineXTabDef final : public TTableDef {
public:
  explicit TReservationRoomLineXTabDef(bool AValue = true);
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view LINENUMBER = "LINENUMBER"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view RESERVATIONROOMLINEXTAB_RESERVATIONROOMLINE =
      "RESERVATIONROOMLINEXTAB_RESERVATIONROOMLINE"sv;
  static constexpr std::string_view RESERVATIONS = "RESERVATIONS"sv;
};

class TReservationsDef final : public TTableDef {
public:
  explicit TReservationsDef(bool AValue = true);
  static constexpr std::string_view Adults = "Adults"sv;
  static constexpr std::string_view AltResNo = "AltResNo"sv;
  static constexpr std::string_view VelmoraDoNotShowOnInfo = "VelmoraDoNotShowOnInfo"sv;
  static constexpr std::string_view VelmoraShowArrAsOccupied = "VelmoraShowArrAsOccupied"sv;
  static constexpr std::string_view ArrivalDate = "ArrivalDate"sv;
  static constexpr std::string_view ArrivalTime = "ArrivalTime"sv;
  static constexpr std::string_view AutoConfirmed = "AutoConfirmed"sv;
  static constexpr std::string_view AutoPlusProduct = "AutoPlusProduct"sv;
  static constexpr std::string_view BedAndBreakfast = "BedAndBreakfast"sv;
  static constexpr std::string_view TGEmail = "TGEmail"sv;
  static constexpr std::string_view TGEmail3rdParty = "TGEmail3rdParty"sv;
  static constexpr std::string_view CallSetInterface = "CallSetInterface"sv;
  static constexpr std::string_view CancelByDate = "CancelByDate"sv;
  static constexpr std::string_view CANCELCODE = "CANCELCODE"sv;
  static constexpr std::string_view CancellationPercent = "CancellationPercent"sv;
  static constexpr std::string_view CardDataAnonymizeDate = "CardDataAnonymizeDate"sv;
  static constexpr std::string_view Children1 = "Children1"sv;
  static constexpr std::string_view Children2 = "Children2"sv;
  static constexpr std::string_view ControlCode = "ControlCode"sv;
  static constexpr std::string_view CREDITCARDNUMBER = "CREDITCARDNUMBER"sv;
  static constexpr std::string_view CREDITMAX = "CREDITMAX"sv;
  static constexpr std::string_view Currency = "Currency"sv;
  static constexpr std::string_view CurrencyRate = "CurrencyRate"sv;
  static constexpr std::string_view Day2 = "Day2"sv;
  static constexpr std::string_view Day3 = "Day3"sv;
  static constexpr std::string_view Day4 = "Day4"sv;
  static constexpr std::string_view DepartureDate = "DepartureDate"sv;
  static constexpr std::string_view DepartureTime = "DepartureTime"sv;
  static constexpr std::string_view DiscountCustomerType = "DiscountCustomerType"sv;
  static constexpr std::string_view DoEncryptCreditCard = "DoEncryptCreditCard"sv;
  static constexpr std::string_view EmailRequired = "EmailRequired"sv;
  static constexpr std::string_view ExcludeAutoProfile = "ExcludeAutoProfile"sv;
  static constexpr std::string_view ExpireDate = "ExpireDate"sv;
  static constexpr std::string_view FirstPrice1 = "FirstPrice1"sv;
  static constexpr std::string_view FirstPrice2 = "FirstPrice2"sv;
  static constexpr std::string_view FirstPrice3 = "FirstPrice3"sv;
  static constexpr std::string_view FirstPrice4 = "FirstPrice4"sv;
  static constexpr std::string_view FK_CampaignCode = "FK_CampaignCode"sv;
  static constexpr std::string_view FK_CurrencyCountryNumber = "FK_CurrencyCountryNumber"sv;
  static constexpr std::string_view FK_InvoiceAutoSettingId = "FK_InvoiceAutoSettingId"sv;
  static constexpr std::string_view FK_ReservationGroup = "FK_ReservationGroup"sv;
  static constexpr std::string_view FollowUpNumber = "FollowUpNumber"sv;
  static constexpr std::string_view GroupName = "GroupName"sv;
  static constexpr std::string_view GuaranteeType = "GuaranteeType"sv;
  static constexpr std::string_view GuestIsSmoker = "GuestIsSmoker"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view GUESTTYPE = "GUESTTYPE"sv;
  static constexpr std::string_view LastCurrencyRate = "LastCurrencyRate"sv;
  static constexpr std::string_view LockedForExternalUpdate = "LockedForExternalUpdate"sv;
  static constexpr std::string_view MappedGuestNo = "MappedGuestNo"sv;
  static constexpr std::string_view MappedRefNo = "MappedRefNo"sv;
  static constexpr std::string_view MARKETSEGMENT = "MARKETSEGMENT"sv;
  static constexpr std::string_view METHODOFPAYMENT = "METHODOFPAYMENT"sv;
  static constexpr std::string_view OTAActivityType = "OTAActivityType"sv;
  static constexpr std::string_view PassPortNumber = "PassPortNumber"sv;
  static constexpr std::string_view PaysAdults = "PaysAdults"sv;
  static constexpr std::string_view PaysChildren1 = "PaysChildren1"sv;
  static constexpr std::string_view PaysChildren2 = "PaysChildren2"sv;
  static constexpr std::string_view POINTOFSALE = "POINTOFSALE"sv;
  static constexpr std::string_view Price = "Price"sv;
  static constexpr std::string_view PriceOverwritten = "PriceOverwritten"sv;
  static constexpr std::string_view PriceOverwritten2 = "PriceOverwritten2"sv;
  static constexpr std::string_view PriceOverwritten3 = "PriceOverwritten3"sv;
  static constexpr std::string_view PriceOverwritten4 = "PriceOverwritten4"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view ProductNumber2 = "ProductNumber2"sv;
  static constexpr std::string_view ProductNumber3 = "ProductNumber3"sv;
  static constexpr std::string_view ProductNumber4 = "ProductNumber4"sv;
  static constexpr std::string_view Project = "Project"sv;
  static constexpr std::string_view PURPOSECODE = "PURPOSECODE"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view RequestorID = "RequestorID"sv;
  static constexpr std::string_view ReservationCreateDate = "ReservationCreateDate"sv;
  static constexpr std::string_view RoomKey = "RoomKey"sv;
  static constexpr std::string_view SideHouse = "SideHouse"sv;
  static constexpr std::string_view SPLITBILL = "SPLITBILL"sv;
  static constexpr std::string_view SplitBillNumber1 = "SplitBillNumber1"sv;
  static constexpr std::string_view SplitBillNumber2 = "SplitBillNumber2"sv;
  static constexpr std::string_view SplitBillNumber3 = "SplitBillNumber3"sv;
  static constexpr std::string_view SplitBillNumber4 = "SplitBillNumber4"sv;
  static constexpr std::string_view Status = "Status"sv;
  static constexpr std::string_view StatusBeforeCheckin = "StatusBeforeCheckin"sv;
  static constexpr std::string_view TemplateNumber = "TemplateNumber"sv;
  static constexpr std::string_view TotalPrice = "TotalPrice"sv;
  static constexpr std::string_view TotalPrice1 = "TotalPrice1"sv;
  static constexpr std::string_view TotalPrice2 = "TotalPrice2"sv;
  static constexpr std::string_view TotalPrice3 = "TotalPrice3"sv;
  static constexpr std::string_view TotalPrice4 = "TotalPrice4"sv;
  static constexpr std::string_view TurnawayNumber = "TurnawayNumber"sv;
  static constexpr std::string_view USERID = "USERID"sv;
  static constexpr std::string_view VOUCHER = "VOUCHER"sv;
  static constexpr std::string_view CAMPAIGNCODES = "CAMPAIGNCODES"sv;
  static constexpr std::string_view COUNTRIESCURRENCY = "COUNTRIESCURRENCY"sv;
  static constexpr std::string_view INVOICEAUTOSETTING = "INVOICEAUTOSETTING"sv;
  static constexpr std::string_view OTAREQUESTOR = "OTAREQUESTOR"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view RESERVATIONMAIN = "RESERVATIONMAIN"sv;
  static constexpr std::string_view RESERVATIONS_RESERVATIONS = "RESERVATIONS_RESERVATIONS"sv;
  static constexpr std::string_view FK_RESERVATIONS_TEMPLATENUMBER = "FK_RESERVATIONS_TEMPLATENUMBER"sv;
  static constexpr std::string_view WARE = "WARE"sv;
  static constexpr std::string_view Folios = "Folios"sv;
  static constexpr std::string_view GDPRMail = "GDPRMail"sv;
  static constexpr std::string_view ReservationAddressXTab = "ReservationAddressXTab"sv;
  static constexpr std::string_view ReservationAttachmentXTab = "ReservationAttachmentXTab"sv;
  static constexpr std::string_view ReservationCardXTab = "ReservationCardXTab"sv;
  static constexpr std::string_view ReservationConferenceLine = "ReservationConferenceLine"sv;
  static constexpr std::string_view ReservationFollowUpXTab = "ReservationFollowUpXTab"sv;
  static constexpr std::string_view ReservationMeetingXTab = "ReservationMeetingXTab"sv;
  static constexpr std::string_view ReservationNotes = "ReservationNotes"sv;
  static constexpr std::string_view ReservationOnlinePaymentXtab = "ReservationOnlinePaymentXtab"sv;
  static constexpr std::string_view ReservationRoomlineXTab = "ReservationRoomlineXTab"sv;
  static constexpr std::string_view ReservationSendLetter = "ReservationSendLetter"sv;
  static constexpr std::string_view ReservationSendLog = "ReservationSendLog"sv;
  static constexpr std::string_view ReservationsExt = "ReservationsExt"sv;
};

class TReservationSendLetterDef final : public TTableDef {
public:
  explicit TReservationSendLetterDef(bool AValue = true);
  static constexpr std::string_view CreateDatestamp = "CreateDatestamp"sv;
  static constexpr std::string_view DoSend = "DoSend"sv;
  static constexpr std::string_view FK_GuestNumber = "FK_GuestNumber"sv;
  static constexpr std::string_view FK_ReferenceNumber = "FK_ReferenceNumber"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view LastUpdDatestamp = "LastUpdDatestamp"sv;
  static constexpr std::string_view Status = "Status"sv;
  static constexpr std::string_view TemplateMode = "TemplateMode"sv;
  static constexpr std::string_view RESERVATIONSENDLETTER_RESERVATIONS =
      "RESERVATIONSENDLETTER_RESERVATIONS"sv;
};

class TReservationSendLogDef final : public TTableDef {
public:
  explicit TReservationSendLogDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_GuestNumber = "FK_GuestNumber"sv;
  static constexpr std::string_view FK_ReferenceNumber = "FK_ReferenceNumber"sv;
  static constexpr std::string_view FK_TemplateNumber = "FK_TemplateNumber"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view Receiver = "Receiver"sv;
  static constexpr std::string_view SendType = "SendType"sv;
  static constexpr std::string_view RESERVATIONSENDLOG_RESERVATIONS = "RESERVATIONSENDLOG_RESERVATIONS"sv;
  static constexpr std::string_view TEMPLATES = "TEMPLATES"sv;
};

class TReservationsExtDef final : public TTableDef {
public:
  explicit TReservationsExtDef(bool AValue = true);
  static constexpr std::string_view FK_GuestNumber = "FK_GuestNumber"sv;
  static constexpr std::string_view FK_ReferenceNumber = "FK_ReferenceNumber"sv;
  static constexpr std::string_view LastUpdDateStamp = "LastUpdDateStamp"sv;
  static constexpr std::string_view LatestBalance = "LatestBalance"sv;
  static constexpr std::string_view RESERVATIONSEXT_RESERVATIONS = "RESERVATIONSEXT_RESERVATIONS"sv;
};

class TReservationTemplateProductXtabDef final : public TTableDef {
public:
  explicit TReservationTemplateProductXtabDef(bool AValue = true);
  static constexpr std::string_view CertificateExpiryDate = "CertificateExpiryDate"sv;
  static constexpr std::string_view FK_ProductCertificateId = "FK_ProductCertificateId"sv;
  static constexpr std::string_view FK_TemplateProductXtabId = "FK_TemplateProductXtabId"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view TEMPLATEPRODUCTXTAB_TEMPLATEPRODUCTXTAB =
      "TEMPLATEPRODUCTXTAB_TEMPLATEPRODUCTXTAB"sv;
};

class TRestaurantReservationsDef final : public TTableDef {
public:
  explicit TRestaurantReservationsDef(bool AValue = true);
  static constexpr std::string_view Adults = "Adults"sv;
  static constexpr std::string_view Children = "Children"sv;
  static constexpr std::string_view EndDateTime = "EndDateTime"sv;
  static constexpr std::string_view GuestType = "GuestType"sv;
  static constexpr std::string_view PurposeCode = "PurposeCode"sv;
  static constexpr std::string_view RestaurantReservationNumber = "RestaurantReservationNumber"sv;
  static constexpr std::string_view StartDateTime = "StartDateTime"sv;
  static constexpr std::string_view Status = "Status"sv;
  static constexpr std::string_view FolioRestResTableChairsXTab = "FolioRestResTableChairsXTab"sv;
};

class TRestaurantTableChairsDef final : public TTableDef {
public:
  explicit TRestaurantTableChairsDef(bool AValue = true);
  static constexpr std::string_view ChairNumber = "ChairNumber"sv;
  static constexpr std::string_view KitchenNoteNumber = "KitchenNoteNumber"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view TableNumber = "TableNumber"sv;
  static constexpr std::string_view TableTypeNumber = "TableTypeNumber"sv;
  static constexpr std::string_view FolioRestResTableChairsXTab = "FolioRestResTableChairsXTab"sv;
};

class TResvConfLineConfRmStatusXtabDef final : public TTableDef {
public:
  explicit TResvConfLineConfRmStatusXtabDef(bool AValue = true);
  static constexpr std::string_view FK_ConferenceRoomStatusTypeID = "FK_ConferenceRoomStatusTypeID"sv;
  static constexpr std::string_view FK_ReservationConferenceLineNumber =
      "FK_ReservationConferenceLineNumber"sv;
  static constexpr std::string_view CONFERENCEROOMSTATUSTYPE = "CONFERENCEROOMSTATUSTYPE"sv;
  static constexpr std::string_view RESERVATIONCONFERENCELINE = "RESERVATIONCONFERENCELINE"sv;
};

class TRoomAllocationProfileXTabDef final : public TTableDef {
public:
  explicit TRoomAllocationProfileXTabDef(bool AValue = true);
  static constexpr std::string_view AllocationProfileNumber = "AllocationProfileNumber"sv;
  static constexpr std::string_view RoomNumber = "RoomNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view ALLOCATIONPROFILEXTAB_ALLOCATIONPROFILE =
      "ALLOCATIONPROFILEXTAB_ALLOCATIONPROFILE"sv;
  static constexpr std::string_view ROOMS = "ROOMS"sv;
};

class TRoomBookingStatusDef final : public TTableDef {
public:
  explicit TRoomBookingStatusDef(bool AValue = true);
  static constexpr std::string_view Adults = "Adults"sv;
  static constexpr std::string_view Children1 = "Children1"sv;
  static constexpr std::string_view Children2 = "Children2"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FreeRoomsAllotment = "FreeRoomsAllotment"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view NumberOfConfirmed = "NumberOfConfirmed"sv;
  static constexpr std::string_view NumberOfDayrooms = "NumberOfDayrooms"sv;
  static constexpr std::string_view NumberOfGuaranteed = "NumberOfGuaranteed"sv;
  static constexpr std::string_view NumberOfOccupied = "NumberOfOccupied"sv;
  static constexpr std::string_view NumberOfOccupiedGroup = "NumberOfOccupiedGroup"sv;
  static constexpr std::string_view NumberOfOutForService = "NumberOfOutForService"sv;
  static constexpr std::string_view NumberOfOutOfOrder = "NumberOfOutOfOrder"sv;
  static constexpr std::string_view NumberOfProvisionals = "NumberOfProvisionals"sv;
  static constexpr std::string_view NumberOfRoomsSoldAttendee = "NumberOfRoomsSoldAttendee"sv;
  static constexpr std::string_view NumberOfRoomsSoldCourse = "NumberOfRoomsSoldCourse"sv;
  static constexpr std::string_view NumberOfRoomsSoldToday = "NumberOfRoomsSoldToday"sv;
  static constexpr std::string_view NumberOfTentative = "NumberOfTentative"sv;
  static constexpr std::string_view NumberOfWaitinglists = "NumberOfWaitinglists"sv;
  static constexpr std::string_view PaxAllotment = "PaxAllotment"sv;
  static constexpr std::string_view PointOfSaleNumber = "PointOfSaleNumber"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view RequestorID = "RequestorID"sv;
  static constexpr std::string_view ReservationGroup = "ReservationGroup"sv;
  static constexpr std::string_view RoomTypeNumber = "RoomTypeNumber"sv;
  static constexpr std::string_view SegmentNumber = "SegmentNumber"sv;
  static constexpr std::string_view SoldPrice = "SoldPrice"sv;
  static constexpr std::string_view SoldRooms = "SoldRooms"sv;
  static constexpr std::string_view SoldRoomType = "SoldRoomType"sv;
  static constexpr std::string_view SoldSubRooms = "SoldSubRooms"sv;
  static constexpr std::string_view TotalRoomsAllotment = "TotalRoomsAllotment"sv;
};

class TRoomBookingStatusInsaleDef final : public TTableDef {
public:
  explicit TRoomBookingStatusInsaleDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view SoldPrice = "SoldPrice"sv;
  static constexpr std::string_view SoldRooms = "SoldRooms"sv;
  static constexpr std::string_view SoldRoomType = "SoldRoomType"sv;
};

class TRoomBookingStatusYieldDef final : public TTableDef {
public:
  explicit TRoomBookingStatusYieldDef(bool AValue = true);
  static constexpr std::string_view ActivityNote = "ActivityNote"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view DayColor = "DayColor"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view IsClosed = "IsClosed"sv;
  static constexpr std::string_view OnlineYieldFilter = "OnlineYieldFilter"sv;
  static constexpr std::string_view OnlineYieldFilterHall = "OnlineYieldFilterHall"sv;
  static constexpr std::string_view SalesNote = "SalesNote"sv;
  static constexpr std::string_view TableBookingNote = "TableBookingNote"sv;
  static constexpr std::string_view YieldFilter = "YieldFilter"sv;
};

class TRoomCleaningDateDef final : public TTableDef {
public:
  explicit TRoomCleaningDateDef(bool AValue = true);
  static constexpr std::string_view CleaningDate = "CleaningDate"sv;
  static constexpr std::string_view CleanStatus = "CleanStatus"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view RoomNumber = "RoomNumber"sv;
  static constexpr std::string_view ROOMS = "ROOMS"sv;
};

class TRoomMeterEXtDef final : public TTableDef {
public:
  explicit TRoomMeterEXtDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_RoomNumber = "FK_RoomNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view MeterType = "MeterType"sv;
  static constexpr std::string_view MeterValue = "MeterValue"sv;
  static constexpr std::string_view ReadType = "ReadType"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view ROOMS = "ROOMS"sv;
};

class TRoomMetersDef final : public TTableDef {
public:
  explicit TRoomMetersDef(bool AValue = true);
  static constexpr std::string_view ColdWater = "ColdWater"sv;
  static constexpr std::string_view Electricity = "Electricity"sv;
  static constexpr std::string_view Heat = "Heat"sv;
  static constexpr std::string_view RoomNumber = "RoomNumber"sv;
  static constexpr std::string_view WarmWater = "WarmWater"sv;
};

class TRoomRoomSubTypeXTabDef final : public TTableDef {
public:
  explicit TRoomRoomSubTypeXTabDef(bool AValue = true);
  static constexpr std::string_view RoomNumber = "RoomNumber"sv;
  static constexpr std::string_view SubTypeNumber = "SubTypeNumber"sv;
  static constexpr std::string_view ROOMSUBTYPEXTAB_ROOMS = "ROOMSUBTYPEXTAB_ROOMS"sv;
  static constexpr std::string_view ROOMSUBTYPES = "ROOMSUBTYPES"sv;
};

class TRoomsDef final : public TTableDef {
public:
  explicit TRoomsDef(bool AValue = true);
  static constexpr std::string_view ChargeHeat = "ChargeHeat"sv;
  static constexpr std::string_view CleaningStation = "CleaningStation"sv;
  static constexpr std::string_view CleanStatus = "CleanStatus"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view DoubleBookingAllowed = "DoubleBookingAllowed"sv;
  static constexpr std::string_view ELECTRICITY = "ELECTRICITY"sv;
  static constexpr std::string_view Extrabeds = "Extrabeds"sv;
  static constexpr std::string_view FK_KeySystemID = "FK_KeySystemID"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view InternetAccessAllowed = "InternetAccessAllowed"sv;
  static constexpr std::string_view KeyCode = "KeyCode"sv;
  static constexpr std::string_view KeyPuncher = "KeyPuncher"sv;
  static constexpr std::string_view LeaveRoomCount = "LeaveRoomCount"sv;
  static constexpr std::string_view LINK = "LINK"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view NOTES = "NOTES"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view OwnerSettlementPercent = "OwnerSettlementPercent"sv;
  static constexpr std::string_view OwnerSettlementPercentOwnUse = "OwnerSettlementPercentOwnUse"sv;
  static constexpr std::string_view OwnerSettlementPercentReferral = "OwnerSettlementPercentReferral"sv;
  static constexpr std::string_view OwnerSettlementType = "OwnerSettlementType"sv;
  static constexpr std::string_view ParentRoomNumber = "ParentRoomNumber"sv;
  static constexpr std::string_view Parking = "Parking"sv;
  static constexpr std::string_view PeriodiclyOutOfOrder = "PeriodiclyOutOfOrder"sv;
  static constexpr std::string_view RoomNumber = "RoomNumber"sv;
  static constexpr std::string_view RoomSize = "RoomSize"sv;
  static constexpr std::string_view RoomTypeNumber = "RoomTypeNumber"sv;
  static constexpr std::string_view Sector = "Sector"sv;
  static constexpr std::string_view SideHouseCleanStatus = "SideHouseCleanStatus"sv;
  static constexpr std::string_view SideHouseNumber = "SideHouseNumber"sv;
  static constexpr std::string_view CLEANINGSTATIONS = "CLEANINGSTATIONS"sv;
  static constexpr std::string_view KEYSYSTEM = "KEYSYSTEM"sv;
  static constexpr std::string_view ROOMTYPES1 = "ROOMTYPES1"sv;
  static constexpr std::string_view SECTORS1 = "SECTORS1"sv;
  static constexpr std::string_view CleanStatusLog = "CleanStatusLog"sv;
  static constexpr std::string_view FollowupRoomsXtab = "FollowupRoomsXtab"sv;
  static constexpr std::string_view ReservationRoomLine = "ReservationRoomLine"sv;
  static constexpr std::string_view RoomAllocationProfileXTab = "RoomAllocationProfileXTab"sv;
  static constexpr std::string_view RoomCleaningDate = "RoomCleaningDate"sv;
  static constexpr std::string_view RoomMeterExt = "RoomMeterExt"sv;
  static constexpr std::string_view RoomRoomSubTypeXTab = "RoomRoomSubTypeXTab"sv;
  static constexpr std::string_view RoomXTabFK_Room = "RoomXTabFK_Room"sv;
  static constexpr std::string_view RoomXTab = "RoomXTab"sv;
};

class TRoomsSideHouseDef final : public TTableDef {
public:
  explicit TRoomsSideHouseDef(bool AValue = true);
  static constexpr std::string_view RoomsSideHouse_CleaningStatus = "RoomsSideHouse_CleaningStatus"sv;
  static constexpr std::string_view RoomsSidehouse_Description = "RoomsSidehouse_Description"sv;
  static constexpr std::string_view RoomsSideHouse_Number = "RoomsSideHouse_Number"sv;
  static constexpr std::string_view RoomsSideHouse_RoomNumber = "RoomsSideHouse_RoomNumber"sv;
  static constexpr std::string_view RoomsSideHouse_SideHouseID = "RoomsSideHouse_SideHouseID"sv;
  static constexpr std::string_view RoomsSideHouse_SortNumber = "RoomsSideHouse_SortNumber"sv;
};

class TRoomSubTypesDef final : public TTableDef {
public:
  explicit TRoomSubTypesDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view Online = "Online"sv;
  static constexpr std::string_view RoomSubTypeNumber = "RoomSubTypeNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view SubtypeGroupNumber = "SubtypeGroupNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view SUBTYPEGROUP = "SUBTYPEGROUP"sv;
  static constexpr std::string_view ReservationRoomLineSubTypeXTab = "ReservationRoomLineSubTypeXTab"sv;
  static constexpr std::string_view RoomRoomSubTypeXTab = "RoomRoomSubTypeXTab"sv;
};

class TRoomTypeDifferentialDef final : public TTableDef {
public:
  explicit TRoomTypeDifferentialDef(bool AValue = true);
  static constexpr std::string_view Color = "Color"sv;
  static constexpr std::string_view DayType = "DayType"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view DifferentialType = "DifferentialType"sv;
  static constexpr std::string_view FKHotelCustomerNumber = "FKHotelCustomerNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view IsDefault = "IsDefault"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view CustomerOTA = "CustomerOTA"sv;
  static constexpr std::string_view RoomTypeDifferentialItem = "RoomTypeDifferentialItem"sv;
  static constexpr std::string_view RoomTypeDifferentialPerDate = "RoomTypeDifferentialPerDate"sv;
  static constexpr std::string_view RoomTypeDifferentialProductsXTab = "RoomTypeDifferentialProductsXTab"sv;
};

class TRoomTypeDifferentialItemDef final : public TTableDef {
public:
  explicit TRoomTypeDifferentialItemDef(bool AValue = true);
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view FK_RoomTypeDifferentialId = "FK_RoomTypeDifferentialId"sv;
  static constexpr std::string_view FK_RoomTypeNumber = "FK_RoomTypeNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view InPercent = "InPercent"sv;
  static constexpr std::string_view PersonCount = "PersonCount"sv;
  static constexpr std::string_view PersonType = "PersonType"sv;
  static constexpr std::string_view Ratio = "Ratio"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view ROOMTYPEDIFFERENTIALITEM_ROOMTYPEDIFFERENTIAL =
      "ROOMTYPEDIFFERENTIALITEM_ROOMTYPEDIFFERENTIAL"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
};

class TRoomTypeDifferentialPerDateDef final : public TTableDef {
public:
  explicit TRoomTypeDifferentialPerDateDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_RoomTypeDifferentialId = "FK_RoomTypeDifferentialId"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view ShowRoomOption = "ShowRoomOption"sv;
  static constexpr std::string_view ROOMTYPEDIFFERENTIALPERDATE_ROOMTYPEDIFFERENTIAL =
      "ROOMTYPEDIFFERENTIALPERDATE_ROOMTYPEDIFFERENTIAL"sv;
};

class TRoomTypeDifferentialProductsXTabDef final : public TTableDef {
public:
  explicit TRoomTypeDifferentialProductsXTabDef(bool AValue = true);
  static constexpr std::string_view FKProductNumber = "FKProductNumber"sv;
  static constexpr std::string_view FKRoomTypeDifferentialId = "FKRoomTypeDifferentialId"sv;
  static constexpr std::string_view PRODUCTSXTAB_PRODUCTS = "PRODUCTSXTAB_PRODUCTS"sv;
  static constexpr std::string_view ROOMTYPEDIFFERENTIALPRODUCTSXTAB_ROOMTYPEDIFFERENTIAL =
      "ROOMTYPEDIFFERENTIALPRODUCTSXTAB_ROOMTYPEDIFFERENTIAL"sv;
};

class TRoomTypeDifferentialUpdateLogDef final : public TTableDef {
public:
  explicit TRoomTypeDifferentialUpdateLogDef(bool AValue = true);
  static constexpr std::string_view BasePrice = "BasePrice"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view EndDate = "EndDate"sv;
  static constexpr std::string_view FK_UserIdNumber = "FK_UserIdNumber"sv;
  static constexpr std::string_view FromDate = "FromDate"sv;
  static constexpr std::string_view NumberOfDecimals = "NumberOfDecimals"sv;
  static constexpr std::string_view rtdulId = "rtdulId"sv;
  static constexpr std::string_view ShowRoomOption = "ShowRoomOption"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
  static constexpr std::string_view RoomTypeDifferentialUpdateLogXTab = "RoomTypeDifferentialUpdateLogXTab"sv;
};

class TRoomTypeDifferentialUpdateLogXTabDef final : public TTableDef {
public:
  explicit TRoomTypeDifferentialUpdateLogXTabDef(bool AValue = true);
  static constexpr std::string_view FK_ForeignId = "FK_ForeignId"sv;
  static constexpr std::string_view FK_RTDifferentialUpdateLogId = "FK_RTDifferentialUpdateLogId"sv;
  static constexpr std::string_view ForeignIdType = "ForeignIdType"sv;
  static constexpr std::string_view ROOMTYPEDIFFERENTIALUPDATELOGXTAB_ROOMTYPEDIFFERENTIALUPDATELOG =
      "ROOMTYPEDIFFERENTIALUPDATELOGXTAB_ROOMTYPEDIFFERENTIALUPDATELOG"sv;
};

class TRoomTypeOverbookingDef final : public TTableDef {
public:
  explicit TRoomTypeOverbookingDef(bool AValue = true);
  static constexpr std::string_view EndDate = "EndDate"sv;
  static constexpr std::string_view FK_RoomTypeNumber = "FK_RoomTypeNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view NumberOfOBRoom = "NumberOfOBRoom"sv;
  static constexpr std::string_view StartDate = "StartDate"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
};

class TRoomtypeRoomTypeXTABDef final : public TTableDef {
public:
  explicit TRoomtypeRoomTypeXTABDef(bool AValue = true);
  static constexpr std::string_view PrimaryRoomTypeNumber = "PrimaryRoomTypeNumber"sv;
  static constexpr std::string_view Priority = "Priority"sv;
  static constexpr std::string_view SecondayRoomTypeNumber = "SecondayRoomTypeNumber"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
  static constexpr std::string_view ROOMTYPES1 = "ROOMTYPES1"sv;
};

class TRoomTypesDef final : public TTableDef {
public:
  explicit TRoomTypesDef(bool AValue = true);
  static constexpr std::string_view AutoAssignRoom = "AutoAssignRoom"sv;
  static constexpr std::string_view AutoCheckIn = "AutoCheckIn"sv;
  static constexpr std::string_view ChainRoomTypeNumber = "ChainRoomTypeNumber"sv;
  static constexpr std::string_view ContainerSubType = "ContainerSubType"sv;
  static constexpr std::string_view DefaultPax = "DefaultPax"sv;
  static constexpr std::string_view DepartureCleanMinutes = "DepartureCleanMinutes"sv;
  static constexpr std::string_view ExtraBedNote = "ExtraBedNote"sv;
  static constexpr std::string_view ExtraBedNoteLimit = "ExtraBedNoteLimit"sv;
  static constexpr std::string_view FK_Owner_WareGroupNumber = "FK_Owner_WareGroupNumber"sv;
  static constexpr std::string_view FK_Owner_WareNumber = "FK_Owner_WareNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view MaxPax = "MaxPax"sv;
  static constexpr std::string_view NumberOfRoomsAllowed = "NumberOfRoomsAllowed"sv;
  static constexpr std::string_view NumberOfSubRooms = "NumberOfSubRooms"sv;
  static constexpr std::string_view OBMaxNumber = "OBMaxNumber"sv;
  static constexpr std::string_view OnlinePriority = "OnlinePriority"sv;
  static constexpr std::string_view OnlineRoomTypeNumber = "OnlineRoomTypeNumber"sv;
  static constexpr std::string_view OTAPricePax = "OTAPricePax"sv;
  static constexpr std::string_view ParentRoomTypeNumber = "ParentRoomTypeNumber"sv;
  static constexpr std::string_view ResourceTypeNumber = "ResourceTypeNumber"sv;
  static constexpr std::string_view RoomTypeNumber = "RoomTypeNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view StayCleanInterval = "StayCleanInterval"sv;
  static constexpr std::string_view StayCleanMinutes = "StayCleanMinutes"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view UpgradeTypeNumber = "UpgradeTypeNumber"sv;
  static constexpr std::string_view UseType = "UseType"sv;
  static constexpr std::string_view YPSingleRateNumberOfRooms = "YPSingleRateNumberOfRooms"sv;
  static constexpr std::string_view CHAINROOMTYPES = "CHAINROOMTYPES"sv;
  static constexpr std::string_view ONLINEROOMTYPES = "ONLINEROOMTYPES"sv;
  static constexpr std::string_view ROOMTYPES_ROOMTYPES = "ROOMTYPES_ROOMTYPES"sv;
  static constexpr std::string_view AllotmentLines = "AllotmentLines"sv;
  static constexpr std::string_view CustomerOTA = "CustomerOTA"sv;
  static constexpr std::string_view OTAInvCountNotifLog = "OTAInvCountNotifLog"sv;
  static constexpr std::string_view PacketItem_NEWRoomTypeXTab = "PacketItem_NEWRoomTypeXTab"sv;
  static constexpr std::string_view RateLevelInvRuleRoomTypeXtab = "RateLevelInvRuleRoomTypeXtab"sv;
  static constexpr std::string_view RateLevelRoomTypeXTab = "RateLevelRoomTypeXTab"sv;
  static constexpr std::string_view ReservationRoomLine = "ReservationRoomLine"sv;
  static constexpr std::string_view Rooms = "Rooms"sv;
  static constexpr std::string_view RoomTypeDifferentialItem = "RoomTypeDifferentialItem"sv;
  static constexpr std::string_view RoomTypeOverbooking = "RoomTypeOverbooking"sv;
  static constexpr std::string_view RoomTypeRoomTypeXTABPrimaryRoomTypeNumber =
      "RoomTypeRoomTypeXTABPrimaryRoomTypeNumber"sv;
  static constexpr std::string_view RoomTypeRoomTypeXTABSecondayRoomTypeNumber =
      "RoomTypeRoomTypeXTABSecondayRoomTypeNumber"sv;
  static constexpr std::string_view YieldRoomTypeXtabRoomType = "YieldRoomTypeXtabRoomType"sv;
  static constexpr std::string_view YieldRoomTypeXtab = "YieldRoomTypeXtab"sv;
};

class TRoomXTabDef final : public TTableDef {
public:
  explicit TRoomXTabDef(bool AValue = true);
  static constexpr std::string_view FK_Room = "FK_Room"sv;
  static constexpr std::string_view FK_RoomCollect = "FK_RoomCollect"sv;
  static constexpr std::string_view ROOMS1 = "ROOMS1"sv;
  static constexpr std::string_view ROOMS = "ROOMS"sv;
};

class TRulesDef final : public TTableDef {
public:
  explicit TRulesDef(bool AValue = true);
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Period = "Period"sv;
  static constexpr std::string_view Rulename = "Rulename"sv;
  static constexpr std::string_view RuleType = "RuleType"sv;
  static constexpr std::string_view RulesSetting = "RulesSetting"sv;
};

class TRulesSettingDef final : public TTableDef {
public:
  explicit TRulesSettingDef(bool AValue = true);
  static constexpr std::string_view Amount = "Amount"sv;
  static constexpr std::string_view FK_RuleId = "FK_RuleId"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Percentage = "Percentage"sv;
  static constexpr std::string_view RULESETTING_RULE = "RULESETTING_RULE"sv;
};

class TSalesChannelExtraFieldsDef final : public TTableDef {
public:
  explicit TSalesChannelExtraFieldsDef(bool AValue = true);
  static constexpr std::string_view Availability = "Availability"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view FK_ColorID = "FK_ColorID"sv;
};

class TScheduleDef final : public TTableDef {
public:
  explicit TScheduleDef(bool AValue = true);
  static constexpr std::string_view ActualFinish = "ActualFinish"sv;
  static constexpr std::string_view ActualStart = "ActualStart"sv;
  static constexpr std::string_view Caption = "Caption"sv;
  static constexpr std::string_view EventType = "EventType"sv;
  static constexpr std::string_view Finish = "Finish"sv;
  static constexpr std::string_view LabelColor = "LabelColor"sv;
  static constexpr std::string_view Location = "Location"sv;
  static constexpr std::string_view Message = "Message"sv;
  static constexpr std::string_view Options = "Options"sv;
  static constexpr std::string_view ParentID = "ParentID"sv;
  static constexpr std::string_view PAX = "PAX"sv;
  static constexpr std::string_view PAX2 = "PAX2"sv;
  static constexpr std::string_view RecurrenceIndex = "RecurrenceIndex"sv;
  static constexpr std::string_view RecurrenceInfo = "RecurrenceInfo"sv;
  static constexpr std::string_view RecurrenceInfoTranslated = "RecurrenceInfoTranslated"sv;
  static constexpr std::string_view ReminderDate = "ReminderDate"sv;
  static constexpr std::string_view ReminderMinutes = "ReminderMinutes"sv;
  static constexpr std::string_view ResourceID = "ResourceID"sv;
  static constexpr std::string_view ScheduleId = "ScheduleId"sv;
  static constexpr std::string_view Start = "Start"sv;
  static constexpr std::string_view State = "State"sv;
  static constexpr std::string_view SyncIDField = "SyncIDField"sv;
  static constexpr std::string_view Type_ = "Type"sv;
};

class TSeatingDef final : public TTableDef {
public:
  explicit TSeatingDef(bool AValue = true);
  static constexpr std::string_view AllowOverBooking = "AllowOverBooking"sv;
  static constexpr std::string_view SeatingEndTime = "SeatingEndTime"sv;
  static constexpr std::string_view SeatingMaxPax = "SeatingMaxPax"sv;
  static constexpr std::string_view SeatingName = "SeatingName"sv;
  static constexpr std::string_view SeatingNumber = "SeatingNumber"sv;
  static constexpr std::string_view SeatingStartTime = "SeatingStartTime"sv;
  static constexpr std::string_view SeatingConferenceRoomTypesXtab = "SeatingConferenceRoomTypesXtab"sv;
};

class TSeatingConferenceRoomTypesXtabDef final : public TTableDef {
public:
  explicit TSeatingConferenceRoomTypesXtabDef(bool AValue = true);
  static constexpr std::string_view FK_ConferenceRoomTypeNumber = "FK_ConferenceRoomTypeNumber"sv;
  static constexpr std::string_view FK_SeatingNumber = "FK_SeatingNumber"sv;
  static constexpr std::string_view CONFERENCEROOMTYPES = "CONFERENCEROOMTYPES"sv;
  static constexpr std::string_view SEATINGCONFERENCEROOMTYPEXTAB_SEATINGNUMBER =
      "SEATINGCONFERENCEROOMTYPEXTAB_SEATINGNUMBER"sv;
};

class TSectorsDef final : public TTableDef {
public:
  explicit TSectorsDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view SectorNumber = "SectorNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Rooms = "Rooms"sv;
};

class TSegmentPointOfSaleXTabDef final : public TTableDef {
public:
  explicit TSegmentPointOfSaleXTabDef(bool AValue = true);
  static constexpr std::string_view PointOfSaleNumber = "PointOfSaleNumber"sv;
  static constexpr std::string_view SegmentNumber = "SegmentNumber"sv;
  static constexpr std::string_view POINTOFSALES = "POINTOFSALES"sv;
  static constexpr std::string_view SEGMENTS = "SEGMENTS"sv;
};

class TSegmentProductTypesXtabDef final : public TTableDef {
public:
  explicit TSegmentProductTypesXtabDef(bool AValue = true);
  static constexpr std::string_view ProductTypeNumber = "ProductTypeNumber"sv;
  static constexpr std::string_view Segment = "Segment"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view PRODUCTTYPESXTAB_PRODUCTTYPES1 = "PRODUCTTYPESXTAB_PRODUCTTYPES1"sv;
  static constexpr std::string_view YIELDSEGMENTXTAB1 = "YIELDSEGMENTXTAB1"sv;
};

class TSegmentsDef final : public TTableDef {
public:
  explicit TSegmentsDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view ExternalAccommodationType = "ExternalAccommodationType"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view RogerKeyCardAddKeyAction = "RogerKeyCardAddKeyAction"sv;
  static constexpr std::string_view RogerKeyCardCheckOutAction = "RogerKeyCardCheckOutAction"sv;
  static constexpr std::string_view ShowAsOccupiedInHM = "ShowAsOccupiedInHM"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
  static constexpr std::string_view SegmentPointOfSaleXTab = "SegmentPointOfSaleXTab"sv;
  static constexpr std::string_view YieldSegmentXtab = "YieldSegmentXtab"sv;
};

class TSignatureDef final : public TTableDef {
public:
  explicit TSignatureDef(bool AValue = true);
  static constexpr std::string_view Signature = "Signature"sv;
  static constexpr std::string_view SignatureID = "SignatureID"sv;
  static constexpr std::string_view SignatureTextType = "SignatureTextType"sv;
  static constexpr std::string_view SignatureTitle = "SignatureTitle"sv;
  static constexpr std::string_view SignatureType = "SignatureType"sv;
  static constexpr std::string_view PersonnelSignatureXtab = "PersonnelSignatureXtab"sv;
};

class TSMSImportFileContentLogDef final : public TTableDef {
public:
  explicit TSMSImportFileContentLogDef(bool AValue = true);
  static constexpr std::string_view ErrorCode = "ErrorCode"sv;
  static constexpr std::string_view Field1 = "Field1"sv;
  static constexpr std::string_view Field10 = "Field10"sv;
  static constexpr std::string_view Field2 = "Field2"sv;
  static constexpr std::string_view Field3 = "Field3"sv;
  static constexpr std::string_view Field4 = "Field4"sv;
  static constexpr std::string_view Field5 = "Field5"sv;
  static constexpr std::string_view Field6 = "Field6"sv;
  static constexpr std::string_view Field7 = "Field7"sv;
  static constexpr std::string_view FIeld8 = "FIeld8"sv;
  static constexpr std::string_view Field9 = "Field9"sv;
  static constexpr std::string_view FK_SMSImportFileLogId = "FK_SMSImportFileLogId"sv;
  static constexpr std::string_view FK_TransactionId = "FK_TransactionId"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view LineIndex = "LineIndex"sv;
  static constexpr std::string_view LineRaw = "LineRaw"sv;
  static constexpr std::string_view LogType = "LogType"sv;
  static constexpr std::string_view SMSIMPORTFILELOG = "SMSIMPORTFILELOG"sv;
  static constexpr std::string_view TRANSACTIONS = "TRANSACTIONS"sv;
};

class TSMSImportFileLogDef final : public TTableDef {
public:
  explicit TSMSImportFileLogDef(bool AValue = true);
  static constexpr std::string_view FileCreateDate = "FileCreateDate"sv;
  static constexpr std::string_view FileLastAccessDate = "FileLastAccessDate"sv;
  static constexpr std::string_view FileLastModification = "FileLastModification"sv;
  static constexpr std::string_view FileName = "FileName"sv;
  static constexpr std::string_view FileNameConvertedFile = "FileNameConvertedFile"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view ImportDateStamp = "ImportDateStamp"sv;
  static constexpr std::string_view NumberOfLines = "NumberOfLines"sv;
  static constexpr std::string_view SMSImportFileContentLog = "SMSImportFileContentLog"sv;
};

class TSMSLogDef final : public TTableDef {
public:
  explicit TSMSLogDef(bool AValue = true);
  static constexpr std::string_view CountryCode = "CountryCode"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_GuestNumber = "FK_GuestNumber"sv;
  static constexpr std::string_view FK_ReferenceNumber = "FK_ReferenceNumber"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view Message = "Message"sv;
  static constexpr std::string_view MessageID = "MessageID"sv;
  static constexpr std::string_view NumberOfSMSSend = "NumberOfSMSSend"sv;
  static constexpr std::string_view PhoneNumber = "PhoneNumber"sv;
  static constexpr std::string_view PK_SMSLog = "PK_SMSLog"sv;
  static constexpr std::string_view State = "State"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
};

class TSplitbillDef final : public TTableDef {
public:
  explicit TSplitbillDef(bool AValue = true);
  static constexpr std::string_view Alias = "Alias"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view SplitBillNumber = "SplitBillNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view SplitBillWaregroupXTab = "SplitBillWaregroupXTab"sv;
};

class TSplitBillWaregroupXTabDef final : public TTableDef {
public:
  explicit TSplitBillWaregroupXTabDef(bool AValue = true);
  static constexpr std::string_view GuestType = "GuestType"sv;
  static constexpr std::string_view SplitBillNumber = "SplitBillNumber"sv;
  static constexpr std::string_view WaregroupNumber = "WaregroupNumber"sv;
  static constexpr std::string_view SPLITBILLWAREGROUPXTAB_SPLITBILL = "SPLITBILLWAREGROUPXTAB_SPLITBILL"sv;
  static constexpr std::string_view WAREGROUPS = "WAREGROUPS"sv;
};

class TSpokenLanguageDef final : public TTableDef {
public:
  explicit TSpokenLanguageDef(bool AValue = true);
  static constexpr std::string_view Active = "Active"sv;
  static constexpr std::string_view Displayed_Name = "Displayed_Name"sv;
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view ISO_639_1 = "ISO_639_1"sv;
  static constexpr std::string_view ISO_Name = "ISO_Name"sv;
  static constexpr std::string_view Notes = "Notes"sv;
  static constexpr std::string_view Parent = "Parent"sv;
  static constexpr std::string_view FK_LANGUAGE_COUNTRYFK = "FK_LANGUAGE_COUNTRYFK"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view ReservationAddress = "ReservationAddress"sv;
  static constexpr std::string_view Templates = "Templates"sv;
};

class TStatisticLeadsDef final : public TTableDef {
public:
  explicit TStatisticLeadsDef(bool AValue = true);
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view NumberOfRooms = "NumberOfRooms"sv;
  static constexpr std::string_view Pax = "Pax"sv;
  static constexpr std::string_view RealDateTime = "RealDateTime"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view StatisticLeadsId = "StatisticLeadsId"sv;
  static constexpr std::string_view SystemDateTime = "SystemDateTime"sv;
  static constexpr std::string_view Type_ = "Type"sv;
};

class TstockDef final : public TTableDef {
public:
  explicit TstockDef(bool AValue = true);
  static constexpr std::string_view Avanceprocent = "Avanceprocent"sv;
  static constexpr std::string_view CurrentStock = "CurrentStock"sv;
  static constexpr std::string_view DeletedUserIDNumber = "DeletedUserIDNumber"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view LastBuyPrice = "LastBuyPrice"sv;
  static constexpr std::string_view Location = "Location"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view NumberToBuy = "NumberToBuy"sv;
  static constexpr std::string_view OrderAgainLevel = "OrderAgainLevel"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view StockName = "StockName"sv;
  static constexpr std::string_view StockNumber = "StockNumber"sv;
  static constexpr std::string_view StockWareXTab = "StockWareXTab"sv;
};

class TStockUnitDef final : public TTableDef {
public:
  explicit TStockUnitDef(bool AValue = true);
  static constexpr std::string_view ExportNumber = "ExportNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
};

class TStockWareXTabDef final : public TTableDef {
public:
  explicit TStockWareXTabDef(bool AValue = true);
  static constexpr std::string_view StockDepartment = "StockDepartment"sv;
  static constexpr std::string_view StockNumber = "StockNumber"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view STOCKWAREXTAB_STOCK = "STOCKWAREXTAB_STOCK"sv;
  static constexpr std::string_view WAREXTAB_WARE = "WAREXTAB_WARE"sv;
};

class TSummaryAccountsDef final : public TTableDef {
public:
  explicit TSummaryAccountsDef(bool AValue = true);
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view TurnOverGroups = "TurnOverGroups"sv;
};

class TSystemDef final : public TTableDef {
public:
  explicit TSystemDef(bool AValue = true);
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view SystemDate = "SystemDate"sv;
};

class TTableTypeDepXtabDef final : public TTableDef {
public:
  explicit TTableTypeDepXtabDef(bool AValue = true);
  static constexpr std::string_view DepartmentNumber = "DepartmentNumber"sv;
  static constexpr std::string_view FK_DepartmentNumber = "FK_DepartmentNumber"sv;
  static constexpr std::string_view TableTypeNumber = "TableTypeNumber"sv;
  static constexpr std::string_view CONFERENCEROOMTYPES = "CONFERENCEROOMTYPES"sv;
};

class TTellerDef final : public TTableDef {
public:
  explicit TTellerDef(bool AValue = true);
  static constexpr std::string_view AdviceNumber = "AdviceNumber"sv;
  static constexpr std::string_view Amount = "Amount"sv;
  static constexpr std::string_view BatchNumber = "BatchNumber"sv;
  static constexpr std::string_view CardNumber = "CardNumber"sv;
  static constexpr std::string_view Currency = "Currency"sv;
  static constexpr std::string_view DateTimeTransaction = "DateTimeTransaction"sv;
  static constexpr std::string_view DebitCredit = "DebitCredit"sv;
  static constexpr std::string_view Fieldx1 = "Fieldx1"sv;
  static constexpr std::string_view Fieldx2 = "Fieldx2"sv;
  static constexpr std::string_view Fieldx3 = "Fieldx3"sv;
  static constexpr std::string_view Fieldx4 = "Fieldx4"sv;
  static constexpr std::string_view Fieldx5 = "Fieldx5"sv;
  static constexpr std::string_view Fieldx6 = "Fieldx6"sv;
  static constexpr std::string_view FileName = "FileName"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Merchant1 = "Merchant1"sv;
  static constexpr std::string_view Merchant2 = "Merchant2"sv;
  static constexpr std::string_view MerchantName = "MerchantName"sv;
  static constexpr std::string_view MerchentReferenceNumber = "MerchentReferenceNumber"sv;
  static constexpr std::string_view MessageType = "MessageType"sv;
  static constexpr std::string_view MessageTypeText = "MessageTypeText"sv;
  static constexpr std::string_view ReceivingDate = "ReceivingDate"sv;
  static constexpr std::string_view TerminalNumber = "TerminalNumber"sv;
  static constexpr std::string_view TransactionNumber = "TransactionNumber"sv;
  static constexpr std::string_view TransTypeCode = "TransTypeCode"sv;
};

class TTemplateProductXtabDef final : public TTableDef {
public:
  explicit TTemplateProductXtabDef(bool AValue = true);
  static constexpr std::string_view AutoAddCertificate = "AutoAddCertificate"sv;
  static constexpr std::string_view FK_CertNoTemplateNumber = "FK_CertNoTemplateNumber"sv;
  static constexpr std::string_view FK_PrintTemplateNumber = "FK_PrintTemplateNumber"sv;
  static constexpr std::string_view FK_ProductNumber = "FK_ProductNumber"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view PK_TemplateProductXtabId = "PK_TemplateProductXtabId"sv;
  static constexpr std::string_view PRODUCTS = "PRODUCTS"sv;
  static constexpr std::string_view TEMPLATESPRINT = "TEMPLATESPRINT"sv;
  static constexpr std::string_view TEMPLATESCERTNO = "TEMPLATESCERTNO"sv;
  static constexpr std::string_view ProductCertificate = "ProductCertificate"sv;
  static constexpr std::string_view ReservationTemplateProductXtab = "ReservationTemplateProductXtab"sv;
};

class TTemplatesDef final : public TTableDef {
public:
  explicit TTemplatesDef(bool AValue = true);
  static constexpr std::string_view Active = "Active"sv;
  static constexpr std::string_view Blob = "Blob"sv;
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view FK_KeySystemID = "FK_KeySystemID"sv;
  static constexpr std::string_view FK_PaymentMethod = "FK_PaymentMethod"sv;
  static constexpr std::string_view FK_SubTemplateNumber = "FK_SubTemplateNumber"sv;
  static constexpr std::string_view FkTemplateMaster = "FkTemplateMaster"sv;
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view Invoice = "Invoice"sv;
  static constexpr std::string_view Language_ = "Language_"sv;
  static constexpr std::string_view LanguageNumber = "LanguageNumber"sv;
  static constexpr std::string_view MailAttachments = "MailAttachments"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view SubjectLine = "SubjectLine"sv;
  static constexpr std::string_view TemplateGroup = "TemplateGroup"sv;
  static constexpr std::string_view TemplateNumber = "TemplateNumber"sv;
  static constexpr std::string_view TemplateType = "TemplateType"sv;
  static constexpr std::string_view Type_ = "Type_"sv;
  static constexpr std::string_view UserCreated = "UserCreated"sv;
  static constexpr std::string_view COUNTRIES = "COUNTRIES"sv;
  static constexpr std::string_view FK_TEMPLATES_LANGUAGENUMBER = "FK_TEMPLATES_LANGUAGENUMBER"sv;
  static constexpr std::string_view WARE = "WARE"sv;
  static constexpr std::string_view GiftTokenType = "GiftTokenType"sv;
  static constexpr std::string_view PrinterSetupXTab = "PrinterSetupXTab"sv;
  static constexpr std::string_view PrinterTypeTemplateXtab = "PrinterTypeTemplateXtab"sv;
  static constexpr std::string_view Reservations = "Reservations"sv;
  static constexpr std::string_view ReservationSendLog = "ReservationSendLog"sv;
  static constexpr std::string_view TemplateProductXtabFK_CertNoTemplateNumber =
      "TemplateProductXtabFK_CertNoTemplateNumber"sv;
  static constexpr std::string_view TemplateProductXtab = "TemplateProductXtab"sv;
};

class TTemplateSendScheduleDef final : public TTableDef {
public:
  explicit TTemplateSendScheduleDef(bool AValue = true);
  static constexpr std::string_view NumberOfDays = "NumberOfDays"sv;
  static constexpr std::string_view ScheduleType = "ScheduleType"sv;
  static constexpr std::string_view TemplateType = "TemplateType"sv;
};

class TTerminalsDef final : public TTableDef {
public:
  explicit TTerminalsDef(bool AValue = true);
  static constexpr std::string_view CalendarVisible = "CalendarVisible"sv;
  static constexpr std::string_view CardTerminalIdNumber = "CardTerminalIdNumber"sv;
  static constexpr std::string_view Connected = "Connected"sv;
  static constexpr std::string_view CreditCardTerminalAddress = "CreditCardTerminalAddress"sv;
  static constexpr std::string_view CreditCardTerminalLastSuccessfulNightAudit =
      "CreditCardTerminalLastSuccessfulNightAudit"sv;
  static constexpr std::string_view IsTablet = "IsTablet"sv;
  static constexpr std::string_view KeyPuncherNumber = "KeyPuncherNumber"sv;
  static constexpr std::string_view LastLoginInfo = "LastLoginInfo"sv;
  static constexpr std::string_view Location = "Location"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view NightAuditRunning = "NightAuditRunning"sv;
  static constexpr std::string_view PaymentBarVisible = "PaymentBarVisible"sv;
  static constexpr std::string_view TerminalNumber = "TerminalNumber"sv;
  static constexpr std::string_view TerminateAll = "TerminateAll"sv;
  static constexpr std::string_view TerminateMessage = "TerminateMessage"sv;
  static constexpr std::string_view TerminateOnce = "TerminateOnce"sv;
  static constexpr std::string_view CashBoxTerminalXTab = "CashBoxTerminalXTab"sv;
  static constexpr std::string_view PrinterSetupXTab = "PrinterSetupXTab"sv;
};

class TTicketLogDef final : public TTableDef {
public:
  explicit TTicketLogDef(bool AValue = true);
  static constexpr std::string_view ArrangementLineLogFk = "ArrangementLineLogFk"sv;
  static constexpr std::string_view Comment = "Comment"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view Pcs = "Pcs"sv;
  static constexpr std::string_view ReferenceNumber = "ReferenceNumber"sv;
  static constexpr std::string_view StaffFk = "StaffFk"sv;
  static constexpr std::string_view TicketLogPk = "TicketLogPk"sv;
};

class TTimeIntervalDef final : public TTableDef {
public:
  explicit TTimeIntervalDef(bool AValue = true);
  static constexpr std::string_view FromTime = "FromTime"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view ToTime = "ToTime"sv;
};

class TTimeRegistrationDef final : public TTableDef {
public:
  explicit TTimeRegistrationDef(bool AValue = true);
  static constexpr std::string_view LoginDate = "LoginDate"sv;
  static constexpr std::string_view LoginTime = "LoginTime"sv;
  static constexpr std::string_view LogoutDate = "LogoutDate"sv;
  static constexpr std::string_view LogoutTime = "LogoutTime"sv;
  static constexpr std::string_view Module = "Module"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view SessionId = "SessionId"sv;
  static constexpr std::string_view UserIdNumber = "UserIdNumber"sv;
};

class TTitlesDef final : public TTableDef {
public:
  explicit TTitlesDef(bool AValue = true);
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view Title = "Title"sv;
  static constexpr std::string_view UserIdNumber = "UserIdNumber"sv;
  static constexpr std::string_view COUNTRIES = "COUNTRIES"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
};

class TTopWareListDef final : public TTableDef {
public:
  explicit TTopWareListDef(bool AValue = true);
  static constexpr std::string_view Color = "Color"sv;
  static constexpr std::string_view FK_Department = "FK_Department"sv;
  static constexpr std::string_view FK_WareGroupNumber = "FK_WareGroupNumber"sv;
  static constexpr std::string_view PK_LinkNumber = "PK_LinkNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view DEPARTMENTS = "DEPARTMENTS"sv;
  static constexpr std::string_view WARELIST_WARE = "WARELIST_WARE"sv;
  static constexpr std::string_view WAREGROUPS = "WAREGROUPS"sv;
};

class TTransactionCardDef final : public TTableDef {
public:
  explicit TTransactionCardDef(bool AValue = true);
  static constexpr std::string_view Card = "Card"sv;
  static constexpr std::string_view GlobalTransactionNumber = "GlobalTransactionNumber"sv;
  static constexpr std::string_view Transactions = "Transactions"sv;
};

class TTransactionDeleteNoteDef final : public TTableDef {
public:
  explicit TTransactionDeleteNoteDef(bool AValue = true);
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view FK_CancellationCodeNumber = "FK_CancellationCodeNumber"sv;
  static constexpr std::string_view FK_TransactionNumber = "FK_TransactionNumber"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view TRANSACTIONS = "TRANSACTIONS"sv;
};

class TTransactionExternalRefXTabDef final : public TTableDef {
public:
  explicit TTransactionExternalRefXTabDef(bool AValue = true);
  static constexpr std::string_view CreatedDateTime = "CreatedDateTime"sv;
  static constexpr std::string_view FK_ExternalRefId = "FK_ExternalRefId"sv;
  static constexpr std::string_view FK_TransactionNumber = "FK_TransactionNumber"sv;
  static constexpr std::string_view FK_UserId = "FK_UserId"sv;
  static constexpr std::string_view UpdatedDateTime = "UpdatedDateTime"sv;
  static constexpr std::string_view EXTERNALREFERENCE = "EXTERNALREFERENCE"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
  static constexpr std::string_view TRANSACTIONS = "TRANSACTIONS"sv;
};

class TTransactionKitchenStatementXTabDef final : public TTableDef {
public:
  explicit TTransactionKitchenStatementXTabDef(bool AValue = true);
  static constexpr std::string_view Changed = "Changed"sv;
  static constexpr std::string_view KitchenStatementNumber = "KitchenStatementNumber"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view TransactionNumber = "TransactionNumber"sv;
  static constexpr std::string_view KITCHENSTATEMENTXTAB_KITCHENSTATEMENT =
      "KITCHENSTATEMENTXTAB_KITCHENSTATEMENT"sv;
  static constexpr std::string_view TRANSACTIONS = "TRANSACTIONS"sv;
};

class TTransactionOnlinePaymentXtabDef final : public TTableDef {
public:
  explicit TTransactionOnlinePaymentXtabDef(bool AValue = true);
  static constexpr std::string_view FK_OnlinePaymentId = "FK_OnlinePaymentId"sv;
  static constexpr std::string_view FK_TransactionNumber = "FK_TransactionNumber"sv;
  static constexpr std::string_view ONLINEPAYMENTXTAB_ONLINEPAYMENT = "ONLINEPAYMENTXTAB_ONLINEPAYMENT"sv;
  static constexpr std::string_view TRANSACTIONS = "TRANSACTIONS"sv;
};

class TTransactionsDef final : public TTableDef {
public:
  explicit TTransactionsDef(bool AValue = true);
  static constexpr std::string_view AccountNumber = "AccountNumber"sv;
  static constexpr std::string_view AnonymizeDate = "AnonymizeDate"sv;
  static constexpr std::string_view AutoReceivedPayment = "AutoReceivedPayment"sv;
  static constexpr std::string_view ChargedWithCard = "ChargedWithCard"sv;
  static constexpr std::string_view CurrencyNumber = "CurrencyNumber"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view Debit = "Debit"sv;
  static constexpr std::string_view DepositfollowupNumber = "DepositfollowupNumber"sv;
  static constexpr std::string_view ExchangeRateOverwrite = "ExchangeRateOverwrite"sv;
  static constexpr std::string_view FK_ArrangementLineNumber = "FK_ArrangementLineNumber"sv;
  static constexpr std::string_view FK_DepartmentNumber = "FK_DepartmentNumber"sv;
  static constexpr std::string_view FolioNumber = "FolioNumber"sv;
  static constexpr std::string_view GlobalTransactionNumber = "GlobalTransactionNumber"sv;
  static constexpr std::string_view GuestNumber = "GuestNumber"sv;
  static constexpr std::string_view HotelCustomerNumber = "HotelCustomerNumber"sv;
  static constexpr std::string_view InvoiceBillNumber = "InvoiceBillNumber"sv;
  static constexpr std::string_view MovedDeleted = "MovedDeleted"sv;
  static constexpr std::string_view MovedFolioNr = "MovedFolioNr"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view OriginalDate = "OriginalDate"sv;
  static constexpr std::string_view OriginalGlobalTransactionNumber = "OriginalGlobalTransactionNumber"sv;
  static constexpr std::string_view PackageNumber = "PackageNumber"sv;
  static constexpr std::string_view PAXadult = "PAXadult"sv;
  static constexpr std::string_view PAXchild1 = "PAXchild1"sv;
  static constexpr std::string_view PAXchild2 = "PAXchild2"sv;
  static constexpr std::string_view Payment = "Payment"sv;
  static constexpr std::string_view Pieces = "Pieces"sv;
  static constexpr std::string_view PriceOverwrite = "PriceOverwrite"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view ProductWareLinkNumber = "ProductWareLinkNumber"sv;
  static constexpr std::string_view RealDateTimeforTransaction = "RealDateTimeforTransaction"sv;
  static constexpr std::string_view ShowOnBillFlag = "ShowOnBillFlag"sv;
  static constexpr std::string_view TextOverwrite = "TextOverwrite"sv;
  static constexpr std::string_view TransactionNumber = "TransactionNumber"sv;
  static constexpr std::string_view UserIDNumber = "UserIDNumber"sv;
  static constexpr std::string_view VATValue = "VATValue"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view ARRANGEMENTLINES = "ARRANGEMENTLINES"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view DEPARTMENTS = "DEPARTMENTS"sv;
  static constexpr std::string_view FOLIOS = "FOLIOS"sv;
  static constexpr std::string_view PERSONEL = "PERSONEL"sv;
  static constexpr std::string_view TRANSACTIONCARD = "TRANSACTIONCARD"sv;
  static constexpr std::string_view WARERELATION = "WARERELATION"sv;
  static constexpr std::string_view InvoiceTransactionXTab = "InvoiceTransactionXTab"sv;
  static constexpr std::string_view SMSImportFileContentLog = "SMSImportFileContentLog"sv;
  static constexpr std::string_view TransactionDeleteNote = "TransactionDeleteNote"sv;
  static constexpr std::string_view TransactionExternalRefXTab = "TransactionExternalRefXTab"sv;
  static constexpr std::string_view TransactionKitchenStatementXTab = "TransactionKitchenStatementXTab"sv;
  static constexpr std::string_view TransactionOnlinePaymentXtab = "TransactionOnlinePaymentXtab"sv;
  static constexpr std::string_view TransactionsRelation = "TransactionsRelation"sv;
  static constexpr std::string_view TransactionTransactionXtabFK_TransactionNumber1 =
      "TransactionTransactionXtabFK_TransactionNumber1"sv;
  static constexpr std::string_view TransactionTransactionXtab = "TransactionTransactionXtab"sv;
};

class TTransactionsRelationDef final : public TTableDef {
public:
  explicit TTransactionsRelationDef(bool AValue = true);
  static constexpr std::string_view FK_CashBox = "FK_CashBox"sv;
  static constexpr std::string_view FK_TransactionNumber = "FK_TransactionNumber"sv;
  static constexpr std::string_view CASHBOX = "CASHBOX"sv;
  static constexpr std::string_view TRANSACTIONSRELATION_TRANSACTIONS = "TRANSACTIONSRELATION_TRANSACTIONS"sv;
};

class TTransactionTransactionXtabDef final : public TTableDef {
public:
  explicit TTransactionTransactionXtabDef(bool AValue = true);
  static constexpr std::string_view FK_TransactionNumber1 = "FK_TransactionNumber1"sv;
  static constexpr std::string_view FK_TransactionNumber2 = "FK_TransactionNumber2"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view RelationType = "RelationType"sv;
  static constexpr std::string_view TRANSACTIONS = "TRANSACTIONS"sv;
  static constexpr std::string_view TRANSACTIONS1 = "TRANSACTIONS1"sv;
};

class TTranslationDef final : public TTableDef {
public:
  explicit TTranslationDef(bool AValue = true);
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view Description1 = "Description1"sv;
  static constexpr std::string_view Description2 = "Description2"sv;
  static constexpr std::string_view Description3 = "Description3"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view ObjectNumber = "ObjectNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
};

class TTurnOverGroupsDef final : public TTableDef {
public:
  explicit TTurnOverGroupsDef(bool AValue = true);
  static constexpr std::string_view HotelNumber = "HotelNumber"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view NUMBER = "NUMBER"sv;
  static constexpr std::string_view SummaryAccount = "SummaryAccount"sv;
  static constexpr std::string_view SUMMARYACCOUNTS = "SUMMARYACCOUNTS"sv;
};

class TTypeNoNameDef final : public TTableDef {
public:
  explicit TTypeNoNameDef(bool AValue = true);
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view FK_NoName = "FK_NoName"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view Type_FK = "Type_FK"sv;
  static constexpr std::string_view Type_PK = "Type_PK"sv;
  static constexpr std::string_view WareXTab = "WareXTab"sv;
};

class TUISettingDef final : public TTableDef {
public:
  explicit TUISettingDef(bool AValue = true);
  static constexpr std::string_view ID = "ID"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view Setting = "Setting"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view UserIdNumber = "UserIdNumber"sv;
};

class TUniversalLogDef final : public TTableDef {
public:
  explicit TUniversalLogDef(bool AValue = true);
  static constexpr std::string_view AText = "AText"sv;
  static constexpr std::string_view DateStamp = "DateStamp"sv;
  static constexpr std::string_view Description = "Description"sv;
  static constexpr std::string_view Link = "Link"sv;
  static constexpr std::string_view Number = "Number"sv;
  static constexpr std::string_view SubType = "SubType"sv;
  static constexpr std::string_view Time = "Time"sv;
  static constexpr std::string_view UserId = "UserId"sv;
};

class TViewLog1Def final : public TTableDef {
public:
  explicit TViewLog1Def(bool AValue = true);
  static constexpr std::string_view FkKalveroLog = "FkKalveroLog"sv;
  static constexpr std::string_view FkViewLineId = "FkViewLineId"sv;
  static constexpr std::string_view ViewId = "ViewId"sv;
  static constexpr std::string_view LOGKALVERO = "LOGKALVERO"sv;
};

class TWakeupDef final : public TTableDef {
public:
  explicit TWakeupDef(bool AValue = true);
  static constexpr std::string_view Date = "Date"sv;
  static constexpr std::string_view RoomNumber = "RoomNumber"sv;
  static constexpr std::string_view TimeLine = "TimeLine"sv;
};

class TWareDef final : public TTableDef {
public:
  explicit TWareDef(bool AValue = true);
  static constexpr std::string_view AddonValue = "AddonValue"sv;
  static constexpr std::string_view AllowFilterKalveroOnline = "AllowFilterKalveroOnline"sv;
  static constexpr std::string_view AllowZeroPrice = "AllowZeroPrice"sv;
  static constexpr std::string_view Arrangement = "Arrangement"sv;
  static constexpr std::string_view AutoCheckout = "AutoCheckout"sv;
  static constexpr std::string_view Avanceprocent = "Avanceprocent"sv;
  static constexpr std::string_view BalanceAccountNumber = "BalanceAccountNumber"sv;
  static constexpr std::string_view BarcodeNumber = "BarcodeNumber"sv;
  static constexpr std::string_view BonusPointsMinus = "BonusPointsMinus"sv;
  static constexpr std::string_view BonusPointsPlus = "BonusPointsPlus"sv;
  static constexpr std::string_view BookTimeInMinutes = "BookTimeInMinutes"sv;
  static constexpr std::string_view BookTimeInMinutesOnExport = "BookTimeInMinutesOnExport"sv;
  static constexpr std::string_view CanBeDeleted = "CanBeDeleted"sv;
  static constexpr std::string_view CarResCategoryCode = "CarResCategoryCode"sv;
  static constexpr std::string_view CityTax = "CityTax"sv;
  static constexpr std::string_view CleaningStatus = "CleaningStatus"sv;
  static constexpr std::string_view ClothingColor = "ClothingColor"sv;
  static constexpr std::string_view ClothingLine = "ClothingLine"sv;
  static constexpr std::string_view ClothingModel = "ClothingModel"sv;
  static constexpr std::string_view ClothingSize = "ClothingSize"sv;
  static constexpr std::string_view Color = "Color"sv;
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view CurrentStock = "CurrentStock"sv;
  static constexpr std::string_view CustomerNumber = "CustomerNumber"sv;
  static constexpr std::string_view DefaultArrangementTime = "DefaultArrangementTime"sv;
  static constexpr std::string_view DiscountValue = "DiscountValue"sv;
  static constexpr std::string_view Entry = "Entry"sv;
  static constexpr std::string_view ExternAccount = "ExternAccount"sv;
  static constexpr std::string_view ExternalWareNumber = "ExternalWareNumber"sv;
  static constexpr std::string_view FK_GiftTokenTypeId = "FK_GiftTokenTypeId"sv;
  static constexpr std::string_view FK_GovermentWareTypeId = "FK_GovermentWareTypeId"sv;
  static constexpr std::string_view FK_StockUnitId = "FK_StockUnitId"sv;
  static constexpr std::string_view FK_WareCategoryId = "FK_WareCategoryId"sv;
  static constexpr std::string_view FkKitchenNote = "FkKitchenNote"sv;
  static constexpr std::string_view ForceEndTimeOnArrangement = "ForceEndTimeOnArrangement"sv;
  static constexpr std::string_view InterfaceNumber = "InterfaceNumber"sv;
  static constexpr std::string_view IsMenuWare = "IsMenuWare"sv;
  static constexpr std::string_view IsPlaceTextNeeded = "IsPlaceTextNeeded"sv;
  static constexpr std::string_view LastBuyPrice = "LastBuyPrice"sv;
  static constexpr std::string_view ManualDiscount = "ManualDiscount"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view MaxBookTimesPerDay = "MaxBookTimesPerDay"sv;
  static constexpr std::string_view MaxNumberOfBookings = "MaxNumberOfBookings"sv;
  static constexpr std::string_view MaxNumberOfPaxBooked = "MaxNumberOfPaxBooked"sv;
  static constexpr std::string_view Note = "Note"sv;
  static constexpr std::string_view NumberOfDecimals = "NumberOfDecimals"sv;
  static constexpr std::string_view NumberToBuy = "NumberToBuy"sv;
  static constexpr std::string_view OnlineCardType = "OnlineCardType"sv;
  static constexpr std::string_view OrderAgainLevel = "OrderAgainLevel"sv;
  static constexpr std::string_view OutputKindFk = "OutputKindFk"sv;
  static constexpr std::string_view OwnerCreditCardFee = "OwnerCreditCardFee"sv;
  static constexpr std::string_view Payment = "Payment"sv;
  static constexpr std::string_view PaymentBalanceAccountNumber = "PaymentBalanceAccountNumber"sv;
  static constexpr std::string_view PlaceTextDescription = "PlaceTextDescription"sv;
  static constexpr std::string_view PLUNumber = "PLUNumber"sv;
  static constexpr std::string_view PostForfait = "PostForfait"sv;
  static constexpr std::string_view Price = "Price"sv;
  static constexpr std::string_view PriceInPercent = "PriceInPercent"sv;
  static constexpr std::string_view PricePerTimeEnabled = "PricePerTimeEnabled"sv;
  static constexpr std::string_view PrinterNumber = "PrinterNumber"sv;
  static constexpr std::string_view PrintZeroPrice = "PrintZeroPrice"sv;
  static constexpr std::string_view PriorityNumber = "PriorityNumber"sv;
  static constexpr std::string_view ProductNumber = "ProductNumber"sv;
  static constexpr std::string_view Quantity = "Quantity"sv;
  static constexpr std::string_view ReservationDiscount = "ReservationDiscount"sv;
  static constexpr std::string_view RestaurantTerminalNumber = "RestaurantTerminalNumber"sv;
  static constexpr std::string_view ResultAccountNumber = "ResultAccountNumber"sv;
  static constexpr std::string_view SMSAccountNumber = "SMSAccountNumber"sv;
  static constexpr std::string_view SMSDepartmentNumber = "SMSDepartmentNumber"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view StockAccountNumber = "StockAccountNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view Units = "Units"sv;
  static constexpr std::string_view UseInStockExport = "UseInStockExport"sv;
  static constexpr std::string_view UseInWareReportExport = "UseInWareReportExport"sv;
  static constexpr std::string_view WareFactor = "WareFactor"sv;
  static constexpr std::string_view WareGroupNumber = "WareGroupNumber"sv;
  static constexpr std::string_view WareLinkNumber = "WareLinkNumber"sv;
  static constexpr std::string_view WareName = "WareName"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view WareOnAllDays = "WareOnAllDays"sv;
  static constexpr std::string_view ACCOUNTS1 = "ACCOUNTS1"sv;
  static constexpr std::string_view ACCOUNTS = "ACCOUNTS"sv;
  static constexpr std::string_view CUSTOMER = "CUSTOMER"sv;
  static constexpr std::string_view GOVERMENTWARETYPE = "GOVERMENTWARETYPE"sv;
  static constexpr std::string_view FK_WARE_OUTPUTKIND = "FK_WARE_OUTPUTKIND"sv;
  static constexpr std::string_view WARECATEGORY = "WARECATEGORY"sv;
  static constexpr std::string_view WAREGROUPS = "WAREGROUPS"sv;
  static constexpr std::string_view WARELINKGROUP = "WARELINKGROUP"sv;
  static constexpr std::string_view AllotmentPaymentXTAB = "AllotmentPaymentXTAB"sv;
  static constexpr std::string_view ArrangementLines = "ArrangementLines"sv;
  static constexpr std::string_view CreditCardTypeWareXTab = "CreditCardTypeWareXTab"sv;
  static constexpr std::string_view CustomerOTAFK_DefaultExtra = "CustomerOTAFK_DefaultExtra"sv;
  static constexpr std::string_view CustomerOTAFK_Payment = "CustomerOTAFK_Payment"sv;
  static constexpr std::string_view CustomerOTAFK_PaymentInhouse = "CustomerOTAFK_PaymentInhouse"sv;
  static constexpr std::string_view DebtorAccounting = "DebtorAccounting"sv;
  static constexpr std::string_view Departments = "Departments"sv;
  static constexpr std::string_view Invoices = "Invoices"sv;
  static constexpr std::string_view MenuWare = "MenuWare"sv;
  static constexpr std::string_view MenuWareXTabMenuNumber = "MenuWareXTabMenuNumber"sv;
  static constexpr std::string_view MenuWareXTabWareNumber = "MenuWareXTabWareNumber"sv;
  static constexpr std::string_view MISHistory = "MISHistory"sv;
  static constexpr std::string_view OnlineBookTypeWareXTab = "OnlineBookTypeWareXTab"sv;
  static constexpr std::string_view PacketItem_NEW = "PacketItem_NEW"sv;
  static constexpr std::string_view PrinterSetupXTab = "PrinterSetupXTab"sv;
  static constexpr std::string_view RecurringPatternWareCache = "RecurringPatternWareCache"sv;
  static constexpr std::string_view RecurringPatternWareXTab = "RecurringPatternWareXTab"sv;
  static constexpr std::string_view ReservationAddress = "ReservationAddress"sv;
  static constexpr std::string_view Reservations = "Reservations"sv;
  static constexpr std::string_view StockWareXTab = "StockWareXTab"sv;
  static constexpr std::string_view Templates = "Templates"sv;
  static constexpr std::string_view TopWareList = "TopWareList"sv;
  static constexpr std::string_view Transactions = "Transactions"sv;
  static constexpr std::string_view WareAllotmentXTab = "WareAllotmentXTab"sv;
  static constexpr std::string_view WareBillSortTypesXTab = "WareBillSortTypesXTab"sv;
  static constexpr std::string_view WareCategoryDiscountXTab = "WareCategoryDiscountXTab"sv;
  static constexpr std::string_view WareDaily = "WareDaily"sv;
  static constexpr std::string_view WareDepartmentsXtab = "WareDepartmentsXtab"sv;
  static constexpr std::string_view WarePrinterXtab = "WarePrinterXtab"sv;
  static constexpr std::string_view WareXTabFkWareItem = "WareXTabFkWareItem"sv;
  static constexpr std::string_view WareXTab = "WareXTab"sv;
};

class TWareAllotmentXTabDef final : public TTableDef {
public:
  explicit TWareAllotmentXTabDef(bool AValue = true);
  static constexpr std::string_view FK_AllotmentNumber = "FK_AllotmentNumber"sv;
  static constexpr std::string_view FK_WareNumber = "FK_WareNumber"sv;
  static constexpr std::string_view ALLOTMENTS = "ALLOTMENTS"sv;
  static constexpr std::string_view WAREALLOTMENTXTAB_WARE = "WAREALLOTMENTXTAB_WARE"sv;
};

class TWareBillSortTypesXTabDef final : public TTableDef {
public:
  explicit TWareBillSortTypesXTabDef(bool AValue = true);
  static constexpr std::string_view BillTypeNumber = "BillTypeNumber"sv;
  static constexpr std::string_view FKBillSortOrder = "FKBillSortOrder"sv;
  static constexpr std::string_view FKBillSortPeriod = "FKBillSortPeriod"sv;
  static constexpr std::string_view ItemId = "ItemId"sv;
  static constexpr std::string_view OrderNumber = "OrderNumber"sv;
  static constexpr std::string_view SortTypeNumber = "SortTypeNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view TextOverwrite = "TextOverwrite"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view BILLSORTORDER = "BILLSORTORDER"sv;
  static constexpr std::string_view BILLSORTPERIOD = "BILLSORTPERIOD"sv;
  static constexpr std::string_view BILLTYPES = "BILLTYPES"sv;
  static constexpr std::string_view WAREBILLSORTTYPESXTAB_WARE = "WAREBILLSORTTYPESXTAB_WARE"sv;
};

class TWareCategoryDef final : public TTableDef {
public:
  explicit TWareCategoryDef(bool AValue = true);
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view OTACode = "OTACode"sv;
  static constexpr std::string_view OTAType = "OTAType"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view Ware = "Ware"sv;
};

class TWareCategoryDiscountXTabDef final : public TTableDef {
public:
  explicit TWareCategoryDiscountXTabDef(bool AValue = true);
  static constexpr std::string_view CategoryNumber = "CategoryNumber"sv;
  static constexpr std::string_view Discount = "Discount"sv;
  static constexpr std::string_view RuleSet = "RuleSet"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view CATEGORYDISCOUNTXTAB_CATEGORY = "CATEGORYDISCOUNTXTAB_CATEGORY"sv;
  static constexpr std::string_view WARECATEGORYDISCOUNTXTAB_WARE = "WARECATEGORYDISCOUNTXTAB_WARE"sv;
};

class TWareDepartmentsXtabDef final : public TTableDef {
public:
  explicit TWareDepartmentsXtabDef(bool AValue = true);
  static constexpr std::string_view FK_Department = "FK_Department"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view DEPARTMENTSXTAB_DEPARTMENTS = "DEPARTMENTSXTAB_DEPARTMENTS"sv;
  static constexpr std::string_view WAREDEPARTMENTSXTAB_WARE = "WAREDEPARTMENTSXTAB_WARE"sv;
};

class TWareGroupBillSortTypesXTabDef final : public TTableDef {
public:
  explicit TWareGroupBillSortTypesXTabDef(bool AValue = true);
  static constexpr std::string_view BillTypeNumber = "BillTypeNumber"sv;
  static constexpr std::string_view FKBillSortOrder = "FKBillSortOrder"sv;
  static constexpr std::string_view FKBillSortPeriod = "FKBillSortPeriod"sv;
  static constexpr std::string_view GroupIndex = "GroupIndex"sv;
  static constexpr std::string_view ItemId = "ItemId"sv;
  static constexpr std::string_view OrderNumber = "OrderNumber"sv;
  static constexpr std::string_view SortTypeNumber = "SortTypeNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view TextOverwrite = "TextOverwrite"sv;
  static constexpr std::string_view WaregroupNumber = "WaregroupNumber"sv;
  static constexpr std::string_view BILLSORTORDER = "BILLSORTORDER"sv;
  static constexpr std::string_view BILLSORTPERIOD = "BILLSORTPERIOD"sv;
  static constexpr std::string_view BILLTYPES = "BILLTYPES"sv;
  static constexpr std::string_view WAREGROUPS = "WAREGROUPS"sv;
};

class TWaregroupsDef final : public TTableDef {
public:
  explicit TWaregroupsDef(bool AValue = true);
  static constexpr std::string_view Color = "Color"sv;
  static constexpr std::string_view ExternalCashBoxCode = "ExternalCashBoxCode"sv;
  static constexpr std::string_view LinkDepartments = "LinkDepartments"sv;
  static constexpr std::string_view MarkAsDeleted = "MarkAsDeleted"sv;
  static constexpr std::string_view Payment = "Payment"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Text = "Text"sv;
  static constexpr std::string_view WareGroupNumber = "WareGroupNumber"sv;
  static constexpr std::string_view WareType = "WareType"sv;
  static constexpr std::string_view SplitBillWaregroupXTab = "SplitBillWaregroupXTab"sv;
  static constexpr std::string_view TopWareList = "TopWareList"sv;
  static constexpr std::string_view Ware = "Ware"sv;
  static constexpr std::string_view WareGroupBillSortTypesXTab = "WareGroupBillSortTypesXTab"sv;
  static constexpr std::string_view WareGroupsDepartmentsXtab = "WareGroupsDepartmentsXtab"sv;
};

class TWareGroupsDepartmentsXtabDef final : public TTableDef {
public:
  explicit TWareGroupsDepartmentsXtabDef(bool AValue = true);
  static constexpr std::string_view FK_Department = "FK_Department"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view Type_ = "Type"sv;
  static constexpr std::string_view WareGroupNumber = "WareGroupNumber"sv;
  static constexpr std::string_view DEPARTMENTSXTAB_DEPARTMENTS = "DEPARTMENTSXTAB_DEPARTMENTS"sv;
  static constexpr std::string_view WAREGROUPSDEPARTMENTSXTAB_WAREGROUPS =
      "WAREGROUPSDEPARTMENTSXTAB_WAREGROUPS"sv;
};

class TWareHallXTabDef final : public TTableDef {
public:
  explicit TWareHallXTabDef(bool AValue = true);
  static constexpr std::string_view FK_HallNumber = "FK_HallNumber"sv;
  static constexpr std::string_view FK_WareNumber = "FK_WareNumber"sv;
  static constexpr std::string_view CONFERENCEROOMS = "CONFERENCEROOMS"sv;
};

class TWareImagesXTABDef final : public TTableDef {
public:
  explicit TWareImagesXTABDef(bool AValue = true);
  static constexpr std::string_view ImageName = "ImageName"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
};

class TWareIntKeyCardAddonsXtabDef final : public TTableDef {
public:
  explicit TWareIntKeyCardAddonsXtabDef(bool AValue = true);
  static constexpr std::string_view FK_IntKeyCardAddons = "FK_IntKeyCardAddons"sv;
  static constexpr std::string_view FK_WareNumber = "FK_WareNumber"sv;
  static constexpr std::string_view KeyCardDescription = "KeyCardDescription"sv;
  static constexpr std::string_view KeyCardShort = "KeyCardShort"sv;
};

class TWareLinkGroupDef final : public TTableDef {
public:
  explicit TWareLinkGroupDef(bool AValue = true);
  static constexpr std::string_view FK_RecurringPatternId = "FK_RecurringPatternId"sv;
  static constexpr std::string_view Id = "Id"sv;
  static constexpr std::string_view Name = "Name"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view FK_WARELINKGROUP1_WARELINKGROUP1 = "FK_WARELINKGROUP1_WARELINKGROUP1"sv;
  static constexpr std::string_view Ware = "Ware"sv;
};

class TWarePrinterXtabDef final : public TTableDef {
public:
  explicit TWarePrinterXtabDef(bool AValue = true);
  static constexpr std::string_view PrinterNumber = "PrinterNumber"sv;
  static constexpr std::string_view WareNumber = "WareNumber"sv;
  static constexpr std::string_view PRINTERS = "PRINTERS"sv;
  static constexpr std::string_view WAREPRINTERXTAB_WARE = "WAREPRINTERXTAB_WARE"sv;
};

class TWareRoomTypeXTabDef final : public TTableDef {
public:
  explicit TWareRoomTypeXTabDef(bool AValue = true);
  static constexpr std::string_view FK_RoomTypeNumber = "FK_RoomTypeNumber"sv;
  static constexpr std::string_view FK_WareNumber = "FK_WareNumber"sv;
};

class TWareRoomXTabDef final : public TTableDef {
public:
  explicit TWareRoomXTabDef(bool AValue = true);
  static constexpr std::string_view FK_RoomNumber = "FK_RoomNumber"sv;
  static constexpr std::string_view FK_WareNumber = "FK_WareNumber"sv;
};

class TwareweekdayxtabDef final : public TTableDef {
public:
  explicit TwareweekdayxtabDef(bool AValue = true);
  static constexpr std::string_view FK_WareNumber = "FK_WareNumber"sv;
  static constexpr std::string_view WeekDayNumber = "WeekDayNumber"sv;
};

class TWareXTabDef final : public TTableDef {
public:
  explicit TWareXTabDef(bool AValue = true);
  static constexpr std::string_view FkWareItem = "FkWareItem"sv;
  static constexpr std::string_view FkWareMain = "FkWareMain"sv;
  static constexpr std::string_view FkWareRelation = "FkWareRelation"sv;
  static constexpr std::string_view Pieces = "Pieces"sv;
  static constexpr std::string_view Price = "Price"sv;
  static constexpr std::string_view SortNumber = "SortNumber"sv;
  static constexpr std::string_view TYPENONAME_RELATIONTYPE = "TYPENONAME_RELATIONTYPE"sv;
  static constexpr std::string_view WAREXTAB_WAREMAIN = "WAREXTAB_WAREMAIN"sv;
  static constexpr std::string_view WAREXTAB_WAREITEM = "WAREXTAB_WAREITEM"sv;
};

class TYieldDef final : public TTableDef {
public:
  explicit TYieldDef(bool AValue = true);
  static constexpr std::string_view ArrivalFriday = "ArrivalFriday"sv;
  static constexpr std::string_view ArrivalMonday = "ArrivalMonday"sv;
  static constexpr std::string_view ArrivalSaturday = "ArrivalSaturday"sv;
  static constexpr std::string_view ArrivalSunday = "ArrivalSunday"sv;
  static constexpr std::string_view ArrivalThursday = "ArrivalThursday"sv;
  static constexpr std::string_view ArrivalTuesday = "ArrivalTuesday"sv;
  static constexpr std::string_view ArrivalWednesday = "ArrivalWednesday"sv;
  static constexpr std::string_view BedsNote = "BedsNote"sv;
  static constexpr std::string_view DaysBeforeArrival = "DaysBeforeArrival"sv;
  static constexpr std::string_view FilterColor = "FilterColor"sv;
  static constexpr std::string_view FilterColorID = "FilterColorID"sv;
  static constexpr std::string_view FilterName = "FilterName"sv;
  static constexpr std::string_view FilterType = "FilterType"sv;
  static constexpr std::string_view FilterTypeNumber = "FilterTypeNumber"sv;
  static constexpr std::string_view FontColor = "FontColor"sv;
  static constexpr std::string_view MatchDayColor = "MatchDayColor"sv;
  static constexpr std::string_view MaxDays = "MaxDays"sv;
  static constexpr std::string_view MaxRoomsAvail = "MaxRoomsAvail"sv;
  static constexpr std::string_view MinDays = "MinDays"sv;
  static constexpr std::string_view MinPricePerDay = "MinPricePerDay"sv;
  static constexpr std::string_view MinRoomsAvail = "MinRoomsAvail"sv;
  static constexpr std::string_view MinStayPrice = "MinStayPrice"sv;
  static constexpr std::string_view OverDrive = "OverDrive"sv;
  static constexpr std::string_view RateType = "RateType"sv;
  static constexpr std::string_view SalesNote = "SalesNote"sv;
  static constexpr std::string_view TimePeriod = "TimePeriod"sv;
  static constexpr std::string_view WholeWeeks = "WholeWeeks"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view YIELDSUBTYPEINSALE1 = "YIELDSUBTYPEINSALE1"sv;
  static constexpr std::string_view Customer = "Customer"sv;
  static constexpr std::string_view YieldColorXTAB = "YieldColorXTAB"sv;
  static constexpr std::string_view YieldOnlineRoomTypesXTab = "YieldOnlineRoomTypesXTab"sv;
  static constexpr std::string_view YieldPointOfSalesXtab = "YieldPointOfSalesXtab"sv;
  static constexpr std::string_view YieldProductTypeXtab = "YieldProductTypeXtab"sv;
  static constexpr std::string_view YieldRoomTypeXtab = "YieldRoomTypeXtab"sv;
  static constexpr std::string_view YieldSegmentXtab = "YieldSegmentXtab"sv;
};

class TYieldColorXTABDef final : public TTableDef {
public:
  explicit TYieldColorXTABDef(bool AValue = true);
  static constexpr std::string_view ColorID = "ColorID"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view YIELDCOLORXTAB_PRODUCTS = "YIELDCOLORXTAB_PRODUCTS"sv;
};

class TYieldOnlineBookTypeXTabDef final : public TTableDef {
public:
  explicit TYieldOnlineBookTypeXTabDef(bool AValue = true);
  static constexpr std::string_view FK_OnlineBookTypeNumber = "FK_OnlineBookTypeNumber"sv;
  static constexpr std::string_view FK_YieldNumber = "FK_YieldNumber"sv;
  static constexpr std::string_view MaxUnitsReservation = "MaxUnitsReservation"sv;
  static constexpr std::string_view MinAvailableUnits = "MinAvailableUnits"sv;
};

class TYieldOnlineRoomMinimumPriceDef final : public TTableDef {
public:
  explicit TYieldOnlineRoomMinimumPriceDef(bool AValue = true);
  static constexpr std::string_view Adult1 = "Adult1"sv;
  static constexpr std::string_view Adult2 = "Adult2"sv;
  static constexpr std::string_view Adult3 = "Adult3"sv;
  static constexpr std::string_view Adult4 = "Adult4"sv;
  static constexpr std::string_view Adult5 = "Adult5"sv;
  static constexpr std::string_view Adult6 = "Adult6"sv;
  static constexpr std::string_view Adult7 = "Adult7"sv;
  static constexpr std::string_view Adult8 = "Adult8"sv;
  static constexpr std::string_view Adult9 = "Adult9"sv;
  static constexpr std::string_view Child11 = "Child11"sv;
  static constexpr std::string_view Child12 = "Child12"sv;
  static constexpr std::string_view Child13 = "Child13"sv;
  static constexpr std::string_view Child14 = "Child14"sv;
  static constexpr std::string_view Child15 = "Child15"sv;
  static constexpr std::string_view Child16 = "Child16"sv;
  static constexpr std::string_view Child17 = "Child17"sv;
  static constexpr std::string_view Child18 = "Child18"sv;
  static constexpr std::string_view Child19 = "Child19"sv;
  static constexpr std::string_view Child21 = "Child21"sv;
  static constexpr std::string_view Child22 = "Child22"sv;
  static constexpr std::string_view Child23 = "Child23"sv;
  static constexpr std::string_view Child24 = "Child24"sv;
  static constexpr std::string_view Child25 = "Child25"sv;
  static constexpr std::string_view Child26 = "Child26"sv;
  static constexpr std::string_view Child27 = "Child27"sv;
  static constexpr std::string_view Child28 = "Child28"sv;
  static constexpr std::string_view Child29 = "Child29"sv;
  static constexpr std::string_view FK_Yield = "FK_Yield"sv;
};

class TYieldOnlineRoomTypesXTabDef final : public TTableDef {
public:
  explicit TYieldOnlineRoomTypesXTabDef(bool AValue = true);
  static constexpr std::string_view MaxRooms = "MaxRooms"sv;
  static constexpr std::string_view OnlineRoomTypeNumber = "OnlineRoomTypeNumber"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view YieldProductColor1 = "YieldProductColor1"sv;
  static constexpr std::string_view YieldProductColor2 = "YieldProductColor2"sv;
  static constexpr std::string_view YieldProductColor3 = "YieldProductColor3"sv;
  static constexpr std::string_view YieldProductColor4 = "YieldProductColor4"sv;
  static constexpr std::string_view YieldProductColor5 = "YieldProductColor5"sv;
  static constexpr std::string_view YieldProductColor6 = "YieldProductColor6"sv;
  static constexpr std::string_view YieldProductColor7 = "YieldProductColor7"sv;
  static constexpr std::string_view YieldProductColor8 = "YieldProductColor8"sv;
  static constexpr std::string_view YieldProductColor9 = "YieldProductColor9"sv;
  static constexpr std::string_view ONLINEROOMTYPESXTAB_ONLINEROOMTYPES =
      "ONLINEROOMTYPESXTAB_ONLINEROOMTYPES"sv;
  static constexpr std::string_view YIELDONLINEROOMTYPESXTAB_YIELD = "YIELDONLINEROOMTYPESXTAB_YIELD"sv;
};

class TYieldPointOfSalesXtabDef final : public TTableDef {
public:
  explicit TYieldPointOfSalesXtabDef(bool AValue = true);
  static constexpr std::string_view AllocatedRooms = "AllocatedRooms"sv;
  static constexpr std::string_view POS = "POS"sv;
  static constexpr std::string_view SalesPrice = "SalesPrice"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view YIELDPOINTOFSALESXTAB_YIELD = "YIELDPOINTOFSALESXTAB_YIELD"sv;
  static constexpr std::string_view PosProductTypesXtab = "PosProductTypesXtab"sv;
};

class TYieldProductTypeXTabDef final : public TTableDef {
public:
  explicit TYieldProductTypeXTabDef(bool AValue = true);
  static constexpr std::string_view AllocatedRooms = "AllocatedRooms"sv;
  static constexpr std::string_view ProductType = "ProductType"sv;
  static constexpr std::string_view SalesPrice = "SalesPrice"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view PRODUCTTYPES = "PRODUCTTYPES"sv;
  static constexpr std::string_view YIELDPRODUCTTYPEXTAB_YIELD = "YIELDPRODUCTTYPEXTAB_YIELD"sv;
};

class TYieldRoomTypeXtabDef final : public TTableDef {
public:
  explicit TYieldRoomTypeXtabDef(bool AValue = true);
  static constexpr std::string_view AllocatedRooms = "AllocatedRooms"sv;
  static constexpr std::string_view RoomType = "RoomType"sv;
  static constexpr std::string_view SalesPrice = "SalesPrice"sv;
  static constexpr std::string_view UpgradeRoomType = "UpgradeRoomType"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view ROOMTYPES_ROOMTYPES = "ROOMTYPES_ROOMTYPES"sv;
  static constexpr std::string_view ROOMTYPES = "ROOMTYPES"sv;
  static constexpr std::string_view YIELDROOMTYPEXTAB_YIELD = "YIELDROOMTYPEXTAB_YIELD"sv;
};

class TYieldSegmentXtabDef final : public TTableDef {
public:
  explicit TYieldSegmentXtabDef(bool AValue = true);
  static constexpr std::string_view AllocatedRooms = "AllocatedRooms"sv;
  static constexpr std::string_view SalesPrice = "SalesPrice"sv;
  static constexpr std::string_view Segment = "Segment"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view SEGMENTS_SEGMENTS = "SEGMENTS_SEGMENTS"sv;
  static constexpr std::string_view YIELDSEGMENTXTAB_YIELD = "YIELDSEGMENTXTAB_YIELD"sv;
  static constexpr std::string_view SegmentProductTypesXtab = "SegmentProductTypesXtab"sv;
};

class TYieldSubTypeInsaleDef final : public TTableDef {
public:
  explicit TYieldSubTypeInsaleDef(bool AValue = true);
  static constexpr std::string_view Price1 = "Price1"sv;
  static constexpr std::string_view Price10 = "Price10"sv;
  static constexpr std::string_view Price11 = "Price11"sv;
  static constexpr std::string_view Price12 = "Price12"sv;
  static constexpr std::string_view Price13 = "Price13"sv;
  static constexpr std::string_view Price14 = "Price14"sv;
  static constexpr std::string_view Price15 = "Price15"sv;
  static constexpr std::string_view Price16 = "Price16"sv;
  static constexpr std::string_view Price17 = "Price17"sv;
  static constexpr std::string_view Price18 = "Price18"sv;
  static constexpr std::string_view Price19 = "Price19"sv;
  static constexpr std::string_view Price2 = "Price2"sv;
  static constexpr std::string_view Price20 = "Price20"sv;
  static constexpr std::string_view Price21 = "Price21"sv;
  static constexpr std::string_view Price22 = "Price22"sv;
  static constexpr std::string_view Price23 = "Price23"sv;
  static constexpr std::string_view Price24 = "Price24"sv;
  static constexpr std::string_view Price25 = "Price25"sv;
  static constexpr std::string_view Price26 = "Price26"sv;
  static constexpr std::string_view Price27 = "Price27"sv;
  static constexpr std::string_view Price28 = "Price28"sv;
  static constexpr std::string_view Price29 = "Price29"sv;
  static constexpr std::string_view Price3 = "Price3"sv;
  static constexpr std::string_view Price30 = "Price30"sv;
  static constexpr std::string_view Price4 = "Price4"sv;
  static constexpr std::string_view Price5 = "Price5"sv;
  static constexpr std::string_view Price6 = "Price6"sv;
  static constexpr std::string_view Price7 = "Price7"sv;
  static constexpr std::string_view Price8 = "Price8"sv;
  static constexpr std::string_view Price9 = "Price9"sv;
  static constexpr std::string_view TimePoint1 = "TimePoint1"sv;
  static constexpr std::string_view TimePoint10 = "TimePoint10"sv;
  static constexpr std::string_view TimePoint11 = "TimePoint11"sv;
  static constexpr std::string_view TimePoint12 = "TimePoint12"sv;
  static constexpr std::string_view TimePoint13 = "TimePoint13"sv;
  static constexpr std::string_view TimePoint14 = "TimePoint14"sv;
  static constexpr std::string_view TimePoint15 = "TimePoint15"sv;
  static constexpr std::string_view TimePoint16 = "TimePoint16"sv;
  static constexpr std::string_view TimePoint17 = "TimePoint17"sv;
  static constexpr std::string_view TimePoint18 = "TimePoint18"sv;
  static constexpr std::string_view TimePoint19 = "TimePoint19"sv;
  static constexpr std::string_view TimePoint2 = "TimePoint2"sv;
  static constexpr std::string_view TimePoint20 = "TimePoint20"sv;
  static constexpr std::string_view TimePoint21 = "TimePoint21"sv;
  static constexpr std::string_view TimePoint22 = "TimePoint22"sv;
  static constexpr std::string_view TimePoint23 = "TimePoint23"sv;
  static constexpr std::string_view TimePoint24 = "TimePoint24"sv;
  static constexpr std::string_view TimePoint25 = "TimePoint25"sv;
  static constexpr std::string_view TimePoint26 = "TimePoint26"sv;
  static constexpr std::string_view TimePoint27 = "TimePoint27"sv;
  static constexpr std::string_view TimePoint28 = "TimePoint28"sv;
  static constexpr std::string_view TimePoint29 = "TimePoint29"sv;
  static constexpr std::string_view TimePoint3 = "TimePoint3"sv;
  static constexpr std::string_view TimePoint30 = "TimePoint30"sv;
  static constexpr std::string_view TimePoint4 = "TimePoint4"sv;
  static constexpr std::string_view TimePoint5 = "TimePoint5"sv;
  static constexpr std::string_view TimePoint6 = "TimePoint6"sv;
  static constexpr std::string_view TimePoint7 = "TimePoint7"sv;
  static constexpr std::string_view TimePoint8 = "TimePoint8"sv;
  static constexpr std::string_view TimePoint9 = "TimePoint9"sv;
  static constexpr std::string_view YieldNumber = "YieldNumber"sv;
  static constexpr std::string_view Yield = "Yield"sv;
};

class TZipCodesDef final : public TTableDef {
public:
  explicit TZipCodesDef(bool AValue = true);
  static constexpr std::string_view CityName = "CityName"sv;
  static constexpr std::string_view CountryNumber = "CountryNumber"sv;
  static constexpr std::string_view ZipCode = "ZipCode"sv;
  static constexpr std::string_view ZipCodeNumber = "ZipCodeNumber"sv;
  static constexpr std::string_view COUNTRIES = "COUNTRIES"sv;
};

// The catalogue: one definition of every table, in table order, owned by its own list.
class TKalveroDef final : public TDatabaseDef {
public:
  explicit TKalveroDef(bool AValue = true);

  const TAccountDailyDef* AccountDaily = nullptr;
  const TAccountDepartmentXtabDef* AccountDepartmentXtab = nullptr;
  const TAccountGiftTokenTypeXTabDef* AccountGiftTokenTypeXTab = nullptr;
  const TAccountGroupsDef* AccountGroups = nullptr;
  const TAccountsDef* Accounts = nullptr;
  const TAccountVatGroupDef* AccountVatGroup = nullptr;
  const TAdditionalSalesFromTurnoverDef* AdditionalSalesFromTurnover = nullptr;
  const TAddressMailDef* AddressMail = nullptr;
  const TAllocationProfileDef* AllocationProfile = nullptr;
  const TAllotmentHotelNoteDef* AllotmentHotelNote = nullptr;
  const TAllotmentHotelXTABDef* AllotmentHotelXTAB = nullptr;
  const TAllotmentLinesDef* AllotmentLines = nullptr;
  const TAllotmentPaymentXTABDef* AllotmentPaymentXTAB = nullptr;
  const TAllotmentPOSxtabDef* AllotmentPOSxtab = nullptr;
  const TAllotmentsDef* Allotments = nullptr;
  const TAllotmentSegXTabDef* AllotmentSegXTab = nullptr;
  const TAreaFunctionsDef* AreaFunctions = nullptr;
  const TArrangementLineDepartmentXTabDef* ArrangementLineDepartmentXTab = nullptr;
  const TArrangementLineLogDef* ArrangementLineLog = nullptr;
  const TArrangementLinesDef* ArrangementLines = nullptr;
  const TArrangementLinesDeletedDef* ArrangementLinesDeleted = nullptr;
  const TArrangementLinesDepDeletedDef* ArrangementLinesDepDeleted = nullptr;
  const TArrangementMenuXTabDef* ArrangementMenuXTab = nullptr;
  const TArrangementReservationConferenceLineXtabDef* ArrangementReservationConferenceLineXtab = nullptr;
  const TArrangementReservationsXtabDef* ArrangementReservationsXtab = nullptr;
  const TArrangementRoomXtabDef* ArrangementRoomXtab = nullptr;
  const TAttachmentDef* Attachment = nullptr;
  const TAttachmentHiddenDef* AttachmentHidden = nullptr;
  const TAudit_Log_DataDef* Audit_Log_Data = nullptr;
  const TAudit_Log_TransactionAudit_Log_TransactionXTabDef* Audit_Log_TransactionAudit_Log_TransactionXTab =
      nullptr;
  const TAudit_Log_TransactionsDef* Audit_Log_Transactions = nullptr;
  const TAvailabilityDef* Availability = nullptr;
  const TTallgroveDef* Tallgrove = nullptr;
  const TTallgroveTierLevelDef* TallgroveTierLevel = nullptr;
  const TBillCardInfoDef* BillCardInfo = nullptr;
  const TBillSortOrderDef* BillSortOrder = nullptr;
  const TBillSortPeriodDef* BillSortPeriod = nullptr;
  const TBillSortTypesDef* BillSortTypes = nullptr;
  const TBILLTYPESDef* BILLTYPES = nullptr;
  const TBonusPointsManualDef* BonusPointsManual = nullptr;
  const TBudgetMonthDef* BudgetMonth = nullptr;
  const TCalenderNotesDef* CalenderNotes = nullptr;
  const TCampaignCodesDef* CampaignCodes = nullptr;
  const TCampaignCodesDiscountDef* CampaignCodesDiscount = nullptr;
  const TCampaignCodesHotelDef* CampaignCodesHotel = nullptr;
  const TCampaignCodesProductsDef* CampaignCodesProducts = nullptr;
  const TCancellationCodesDef* CancellationCodes = nullptr;
  const TCancelPolicyItemProfileXtabDef* CancelPolicyItemProfileXtab = nullptr;
  const TCancelPolicyProfileDef* CancelPolicyProfile = nullptr;
  const TCancelPolicyProfileItemDef* CancelPolicyProfileItem = nullptr;
  const TCardDef* Card = nullptr;
  const TCardTemplateDef* CardTemplate = nullptr;
  const TCardTypeDef* CardType = nullptr;
  const TCardTypeExtDef* CardTypeExt = nullptr;
  const TCardTypeTemplateXTabDef* CardTypeTemplateXTab = nullptr;
  const TCardTypeXTabDef* CardTypeXTab = nullptr;
  const TCarResJourneyListDef* CarResJourneyList = nullptr;
  const TCarResReservationXtabDef* CarResReservationXtab = nullptr;
  const TCashBoxDef* CashBox = nullptr;
  const TCashBoxGrandTotalDef* CashBoxGrandTotal = nullptr;
  const TCashBoxPersonelXTabDef* CashBoxPersonelXTab = nullptr;
  const TCashBoxReportDef* CashBoxReport = nullptr;
  const TCashBoxTerminalXTabDef* CashBoxTerminalXTab = nullptr;
  const TCategoryDef* Category = nullptr;
  const TCategoryCollectionDef* CategoryCollection = nullptr;
  const TCategoryCollectionCustomerXTabDef* CategoryCollectionCustomerXTab = nullptr;
  const TCategoryCollectionXTabCustomerDef* CategoryCollectionXTabCustomer = nullptr;
  const TCategoryGroupDef* CategoryGroup = nullptr;
  const TCategoryGroupPersonnelXTabDef* CategoryGroupPersonnelXTab = nullptr;
  const TCategoryGroupTypeDef* CategoryGroupType = nullptr;
  const TCategoryGroupXTabCustomerDef* CategoryGroupXTabCustomer = nullptr;
  const TCategoryPosXTabDef* CategoryPosXTab = nullptr;
  const TCategoryXTabCategoryGroupDef* CategoryXTabCategoryGroup = nullptr;
  const TCategoryXTabCustomerDef* CategoryXTabCustomer = nullptr;
  const TChainRoomTypesDef* ChainRoomTypes = nullptr;
  const TCheckItemDef* CheckItem = nullptr;
  const TCleaningStationsDef* CleaningStations = nullptr;
  const TCleanStatusLogDef* CleanStatusLog = nullptr;
  const TColorDef* Color = nullptr;
  const TColorHotelXTABDef* ColorHotelXTAB = nullptr;
  const TColorRGBDef* ColorRGB = nullptr;
  const TConferenceRoomBrisaneXTabDef* ConferenceRoomBrisaneXTab = nullptr;
  const TConferenceRoomsDef* ConferenceRooms = nullptr;
  const TConferenceRoomsCategoryGroupXtabDef* ConferenceRoomsCategoryGroupXtab = nullptr;
  const TConferenceRoomsCategoryXtabDef* ConferenceRoomsCategoryXtab = nullptr;
  const TConferenceroomSetupDef* ConferenceroomSetup = nullptr;
  const TConferenceRoomStatusTypeDef* ConferenceRoomStatusType = nullptr;
  const TConferenceRoomSubTypeRoomsEXTabDef* ConferenceRoomSubTypeRoomsEXTab = nullptr;
  const TConferenceroomSubtypesDef* ConferenceroomSubtypes = nullptr;
  const TConferenceroomsXTabDef* ConferenceroomsXTab = nullptr;
  const TConferenceroomTablesDef* ConferenceroomTables = nullptr;
  const TConferenceRoomTypesDef* ConferenceRoomTypes = nullptr;
  const TCountriesDef* Countries = nullptr;
  const TCountryGroupsDef* CountryGroups = nullptr;
  const TCreditCardTypeDef* CreditCardType = nullptr;
  const TCreditCardTypeWareXTabDef* CreditCardTypeWareXTab = nullptr;
  const TCurrencyDef* Currency = nullptr;
  const TCurrencyRateDef* CurrencyRate = nullptr;
  const TCustomerDef* Customer = nullptr;
  const TCustomerAllotmentsXTabDef* CustomerAllotmentsXTab = nullptr;
  const TCustomerAttachmentXTabDef* CustomerAttachmentXTab = nullptr;
  const TCustomerCardXTabDef* CustomerCardXTab = nullptr;
  const TCustomerConferenceRoomXtabDef* CustomerConferenceRoomXtab = nullptr;
  const TCustomerEANSDef* CustomerEANS = nullptr;
  const TCustomerEANSDefDef* CustomerEANSDef = nullptr;
  const TCustomerExternalRefXtabDef* CustomerExternalRefXtab = nullptr;
  const TCustomerFieldsPerHotelDef* CustomerFieldsPerHotel = nullptr;
  const TCustomerGeographicDef* CustomerGeographic = nullptr;
  const TCustomerGroupDef* CustomerGroup = nullptr;
  const TCustomerHiddenDef* CustomerHidden = nullptr;
  const TCustomerImagesXTABDef* CustomerImagesXTAB = nullptr;
  const TCustomerLinksDef* CustomerLinks = nullptr;
  const TCustomerOrdreBookDef* CustomerOrdreBook = nullptr;
  const TCustomerOTADef* CustomerOTA = nullptr;
  const TCustomerOTAActionDef* CustomerOTAAction = nullptr;
  const TCustomerPayTVDef* CustomerPayTV = nullptr;
  const TCustomerPictureDef* CustomerPicture = nullptr;
  const TCustomerPreferencesDef* CustomerPreferences = nullptr;
  const TCustomerProductCatGroupXtabDef* CustomerProductCatGroupXtab = nullptr;
  const TCustomerProductPassedDef* CustomerProductPassed = nullptr;
  const TCustomerProductPassedProductCertificateXtabDef* CustomerProductPassedProductCertificateXtab =
      nullptr;
  const TCustomerProductPriceDef* CustomerProductPrice = nullptr;
  const TCustomerVariousDef* CustomerVarious = nullptr;
  const TCustomerXTABFollowUPDef* CustomerXTABFollowUP = nullptr;
  const TDebtorAccountingDef* DebtorAccounting = nullptr;
  const TDepartmentsDef* Departments = nullptr;
  const TDKStatSubmitLogDef* DKStatSubmitLog = nullptr;
  const TErrorLogDef* ErrorLog = nullptr;
  const TExternalReferenceDef* ExternalReference = nullptr;
  const TFolioCardXTabDef* FolioCardXTab = nullptr;
  const TFolioRestResTableChairsXTabDef* FolioRestResTableChairsXTab = nullptr;
  const TFoliosDef* Folios = nullptr;
  const TFoliosGroupNameXtabDef* FoliosGroupNameXtab = nullptr;
  const TFollowUpDef* FollowUp = nullptr;
  const TFollowupCategoryGroupXTabDef* FollowupCategoryGroupXTab = nullptr;
  const TFollowupCategoryXTabDef* FollowupCategoryXTab = nullptr;
  const TFollowupDepartmentXtabDef* FollowupDepartmentXtab = nullptr;
  const TFollowupFollowupXTabDef* FollowupFollowupXTab = nullptr;
  const TFollowupRoomsXtabDef* FollowupRoomsXtab = nullptr;
  const TGDPRApproveDef* GDPRApprove = nullptr;
  const TGDPRApproveCustomerXTabDef* GDPRApproveCustomerXTab = nullptr;
  const TGDPRMailDef* GDPRMail = nullptr;
  const TGeographicDef* Geographic = nullptr;
  const TGiftTokenDef* GiftToken = nullptr;
  const TGiftTokenCardXtabDef* GiftTokenCardXtab = nullptr;
  const TGiftTokenExpireDef* GiftTokenExpire = nullptr;
  const TGiftTokenGiftTokenTypeXTabDef* GiftTokenGiftTokenTypeXTab = nullptr;
  const TGiftTokenProlongLogDef* GiftTokenProlongLog = nullptr;
  const TGiftTokenTransactionsXTabDef* GiftTokenTransactionsXTab = nullptr;
  const TGiftTokenTypeDef* GiftTokenType = nullptr;
  const TGovermentWareTypeDef* GovermentWareType = nullptr;
  const TGTB_HallDef* GTB_Hall = nullptr;
  const TGTB_ImageDef* GTB_Image = nullptr;
  const TGTB_PlansDef* GTB_Plans = nullptr;
  const TGTB_PlanSeatXTabDef* GTB_PlanSeatXTab = nullptr;
  const TGTB_PlanTableXTabDef* GTB_PlanTableXTab = nullptr;
  const TGTB_TableDef* GTB_Table = nullptr;
  const TGTB_TableTemplateDef* GTB_TableTemplate = nullptr;
  const TGuaranteeCancelPolicyDef* GuaranteeCancelPolicy = nullptr;
  const TGuestTypesDef* GuestTypes = nullptr;
  const THotelColorXTabDef* HotelColorXTab = nullptr;
  const THotelManagerAdditionalDef* HotelManagerAdditional = nullptr;
  const THotelSetupDef* HotelSetup = nullptr;
  const THotelSetup_DefaultValuesDef* HotelSetup_DefaultValues = nullptr;
  const THotelSetupLogDef* HotelSetupLog = nullptr;
  const THotelSetupValueDef* HotelSetupValue = nullptr;
  const THotelSetupValueXTabDef* HotelSetupValueXTab = nullptr;
  const THotelTrendLogDef* HotelTrendLog = nullptr;
  const TIdentityFieldsDef* IdentityFields = nullptr;
  const TIdentityGlobalTransactionNumberDef* IdentityGlobalTransactionNumber = nullptr;
  const TIdentityInvoiceDef* IdentityInvoice = nullptr;
  const TIdentityOTAEchoTokenDef* IdentityOTAEchoToken = nullptr;
  const TIdentityOTALogDef* IdentityOTALog = nullptr;
  const TIdentityProductWareLinkNumberDef* IdentityProductWareLinkNumber = nullptr;
  const TIdentityReservationAddressNumberDef* IdentityReservationAddressNumber = nullptr;
  const TIdentityReservationRoomLineNumberDef* IdentityReservationRoomLineNumber = nullptr;
  const TImageDef* Image = nullptr;
  const TImageXTabDef* ImageXTab = nullptr;
  const TInetCustomerDef* InetCustomer = nullptr;
  const TInetCustomerHiddenDef* InetCustomerHidden = nullptr;
  const TIntCreditCardsOnReservationsDef* IntCreditCardsOnReservations = nullptr;
  const TInUseNoteDef* InUseNote = nullptr;
  const TInUseNoteXTABDef* InUseNoteXTAB = nullptr;
  const TInvoiceDef* Invoice = nullptr;
  const TInvoiceAutoSettingDef* InvoiceAutoSetting = nullptr;
  const TInvoiceTransactionXTabDef* InvoiceTransactionXTab = nullptr;
  const TKeySystemDef* KeySystem = nullptr;
  const TKeySystemHotelXTABDef* KeySystemHotelXTAB = nullptr;
  const TKitchenNoteDef* KitchenNote = nullptr;
  const TKitchenStatementDef* KitchenStatement = nullptr;
  const TLocationDef* Location = nullptr;
  const TLocationCustomerXTabDef* LocationCustomerXTab = nullptr;
  const TLockedCustomersDef* LockedCustomers = nullptr;
  const TLockedReservationsDef* LockedReservations = nullptr;
  const TLogKalveroDef* LogKalvero = nullptr;
  const TMailAddressesDef* MailAddresses = nullptr;
  const TMailAddressesHiddenDef* MailAddressesHidden = nullptr;
  const TMaillogDef* Maillog = nullptr;
  const TMailscannerDef* Mailscanner = nullptr;
  const TMenuWareDef* MenuWare = nullptr;
  const TMenuWareXtabDef* MenuWareXtab = nullptr;
  const TMISBudgetDef* MISBudget = nullptr;
  const TMISHistoryDef* MISHistory = nullptr;
  const TMISTableDef* MISTable = nullptr;
  const TMISTotalsDef* MISTotals = nullptr;
  const TNewsletterDef* Newsletter = nullptr;
  const TNoteContentsDef* NoteContents = nullptr;
  const TNoteContentsHiddenDef* NoteContentsHidden = nullptr;
  const TNoteHeadlineDef* NoteHeadline = nullptr;
  const TNotesDef* Notes = nullptr;
  const TObjectHotelXTabDef* ObjectHotelXTab = nullptr;
  const TOnlineBookTypeDef* OnlineBookType = nullptr;
  const TOnlineBookTypeHallXTabDef* OnlineBookTypeHallXTab = nullptr;
  const TOnlineBookTypeProductXTabDef* OnlineBookTypeProductXTab = nullptr;
  const TOnlineBookTypeWareXTabDef* OnlineBookTypeWareXTab = nullptr;
  const TOnlineBookTypeXTabDef* OnlineBookTypeXTab = nullptr;
  const TOnlineImageURLDef* OnlineImageURL = nullptr;
  const TOnlinePaymentDef* OnlinePayment = nullptr;
  const TOnlineReservationStatusDef* OnlineReservationStatus = nullptr;
  const TOnlineRoomTypesDef* OnlineRoomTypes = nullptr;
  const TOnlineRoomTypesImagesXTabDef* OnlineRoomTypesImagesXTab = nullptr;
  const TOnlineRoomTypesTranslatedDef* OnlineRoomTypesTranslated = nullptr;
  const TOnlineWareDeliveryDef* OnlineWareDelivery = nullptr;
  const TOTAInvCountNotifLogDef* OTAInvCountNotifLog = nullptr;
  const TOTALogDef* OTALog = nullptr;
  const TOTALogBaseDef* OTALogBase = nullptr;
  const TOTAPostDeltaDef* OTAPostDelta = nullptr;
  const TOTAPostHotelAvailNotifDef* OTAPostHotelAvailNotif = nullptr;
  const TOTAPostHotelBookingRuleNotifDef* OTAPostHotelBookingRuleNotif = nullptr;
  const TOTAPostHotelInvAdjustDef* OTAPostHotelInvAdjust = nullptr;
  const TOTAPostHotelInvCountNotifDef* OTAPostHotelInvCountNotif = nullptr;
  const TOTAPostHotelRateAmountNotifDef* OTAPostHotelRateAmountNotif = nullptr;
  const TOTAPostHotelRatePlanNotifDef* OTAPostHotelRatePlanNotif = nullptr;
  const TOTAPostHotelResNotifDef* OTAPostHotelResNotif = nullptr;
  const TOTAPostLoyaltyCertificateRedemptionDef* OTAPostLoyaltyCertificateRedemption = nullptr;
  const TOTAPostMainDef* OTAPostMain = nullptr;
  const TOTAPostProfileDef* OTAPostProfile = nullptr;
  const TOTARequestorDef* OTARequestor = nullptr;
  const TOTAAliasesDef* OTAAliases = nullptr;
  const TPacketDef* Packet = nullptr;
  const TPacketCalculationDef* PacketCalculation = nullptr;
  const TPacketItem_NewDef* PacketItem_New = nullptr;
  const TPacketItem_NewDepartmentXTabDef* PacketItem_NewDepartmentXTab = nullptr;
  const TPacketItem_NewRoomTypeXTabDef* PacketItem_NewRoomTypeXTab = nullptr;
  const TPaperTraySetupDef* PaperTraySetup = nullptr;
  const TPensionTypesDef* PensionTypes = nullptr;
  const TPersonalFollowUpXTabDef* PersonalFollowUpXTab = nullptr;
  const TPersonelDef* Personel = nullptr;
  const TPersonelAccessDef* PersonelAccess = nullptr;
  const TPersonelDepartmentsXtabDef* PersonelDepartmentsXtab = nullptr;
  const TPersonelHotelXTabDef* PersonelHotelXTab = nullptr;
  const TPersonelPictureDef* PersonelPicture = nullptr;
  const TPersonnelCalendarDef* PersonnelCalendar = nullptr;
  const TPersonnelCardXTabDef* PersonnelCardXTab = nullptr;
  const TPersonnelLoginDef* PersonnelLogin = nullptr;
  const TPersonnelLogInfoDef* PersonnelLogInfo = nullptr;
  const TPersonnelSignatureXtabDef* PersonnelSignatureXtab = nullptr;
  const TKalveroExecuterLogDef* KalveroExecuterLog = nullptr;
  const TPointOfSalesDef* PointOfSales = nullptr;
  const TPosProductTypesXtabDef* PosProductTypesXtab = nullptr;
  const TPrintersDef* Printers = nullptr;
  const TPrinterSetupXTabDef* PrinterSetupXTab = nullptr;
  const TPrinterTypesDef* PrinterTypes = nullptr;
  const TPrinterTypeTemplateXtabDef* PrinterTypeTemplateXtab = nullptr;
  const TProductAllotmentXtabDef* ProductAllotmentXtab = nullptr;
  const TProductCancelPolicyProfileXTabDef* ProductCancelPolicyProfileXTab = nullptr;
  const TProductCertificateDef* ProductCertificate = nullptr;
  const TProductColorXTABDef* ProductColorXTAB = nullptr;
  const TProductConferenceRoomXtabDef* ProductConferenceRoomXtab = nullptr;
  const TProductDescriptionDef* ProductDescription = nullptr;
  const TProductExtendedDef* ProductExtended = nullptr;
  const TProductFIUSYSXtabDef* ProductFIUSYSXtab = nullptr;
  const TProductGroupDef* ProductGroup = nullptr;
  const TProductHotelXTABDef* ProductHotelXTAB = nullptr;
  const TProductLogDef* ProductLog = nullptr;
  const TProductPayTVDef* ProductPayTV = nullptr;
  const TProductPOSXtabDef* ProductPOSXtab = nullptr;
  const TProductPriceDef* ProductPrice = nullptr;
  const TProductPriceBaseDef* ProductPriceBase = nullptr;
  const TProductPriceItemDef* ProductPriceItem = nullptr;
  const TProductPricePacketDef* ProductPricePacket = nullptr;
  const TProductProductChangeXtabDef* ProductProductChangeXtab = nullptr;
  const TProductProductDiscountXTabDef* ProductProductDiscountXTab = nullptr;
  const TProductProductGroupXtabDef* ProductProductGroupXtab = nullptr;
  const TProductRecurringPatternXtabDef* ProductRecurringPatternXtab = nullptr;
  const TProductRoomtypesXtabDef* ProductRoomtypesXtab = nullptr;
  const TProductsDef* Products = nullptr;
  const TProductsCategoryGroupXtabDef* ProductsCategoryGroupXtab = nullptr;
  const TProductsCategoryXtabDef* ProductsCategoryXtab = nullptr;
  const TProductSegmentsXTabDef* ProductSegmentsXTab = nullptr;
  const TProductsImagesXTabDef* ProductsImagesXTab = nullptr;
  const TProductsProductsXTabDef* ProductsProductsXTab = nullptr;
  const TProductSubTypesDef* ProductSubTypes = nullptr;
  const TProductTemplateXtabDef* ProductTemplateXtab = nullptr;
  const TProductTypesDef* ProductTypes = nullptr;
  const TProductWareXtabDef* ProductWareXtab = nullptr;
  const TProjectCodesDef* ProjectCodes = nullptr;
  const TPurposeCodesDef* PurposeCodes = nullptr;
  const TRateLevelDef* RateLevel = nullptr;
  const TRateLevelChannelDef* RateLevelChannel = nullptr;
  const TRateLevelChannelCustomerXTabDef* RateLevelChannelCustomerXTab = nullptr;
  const TRateLevelChannelRateLevelXTabDef* RateLevelChannelRateLevelXTab = nullptr;
  const TRateLevelInvRuleDef* RateLevelInvRule = nullptr;
  const TRateLevelInvRuleRateLevelChannelXtabDef* RateLevelInvRuleRateLevelChannelXtab = nullptr;
  const TRateLevelInvRuleRoomTypeXtabDef* RateLevelInvRuleRoomTypeXtab = nullptr;
  const TRateLevelRestrictionDef* RateLevelRestriction = nullptr;
  const TRateLevelRestrictionRateChannelXtabDef* RateLevelRestrictionRateChannelXtab = nullptr;
  const TRateLevelRoomTypeRestrictionXtabDef* RateLevelRoomTypeRestrictionXtab = nullptr;
  const TRateLevelRoomTypeXtabDef* RateLevelRoomTypeXtab = nullptr;
  const TReceiptFiscalDef* ReceiptFiscal = nullptr;
  const TRecentlyUsedObjectsDef* RecentlyUsedObjects = nullptr;
  const TRecurringPatternDef* RecurringPattern = nullptr;
  const TRecurringPatternSpecifiedDef* RecurringPatternSpecified = nullptr;
  const TRecurringPatternWareCacheDef* RecurringPatternWareCache = nullptr;
  const TRecurringPatternWareXTabDef* RecurringPatternWareXTab = nullptr;
  const TRecurringRuleDef* RecurringRule = nullptr;
  const TRecurringRuleRecurringRuleXTabDef* RecurringRuleRecurringRuleXTab = nullptr;
  const TRegionsDef* Regions = nullptr;
  const TReportArchiveDef* ReportArchive = nullptr;
  const TReportAutomationDef* ReportAutomation = nullptr;
  const TReportAutomationCustomerXTabDef* ReportAutomationCustomerXTab = nullptr;
  const TReportAutomationFTPSettingDef* ReportAutomationFTPSetting = nullptr;
  const TReportAutomationLogDef* ReportAutomationLog = nullptr;
  const TReservationAddressDef* ReservationAddress = nullptr;
  const TReservationAddressHiddenDef* ReservationAddressHidden = nullptr;
  const TReservationAddressXTabDef* ReservationAddressXTab = nullptr;
  const TReservationAttachmentXTabDef* ReservationAttachmentXTab = nullptr;
  const TReservationCardXTabDef* ReservationCardXTab = nullptr;
  const TReservationCategoryProductXtabDef* ReservationCategoryProductXtab = nullptr;
  const TReservationCheckListDef* ReservationCheckList = nullptr;
  const TReservationConferenceLineDef* ReservationConferenceLine = nullptr;
  const TReservationCustomerCodeXTABDef* ReservationCustomerCodeXTAB = nullptr;
  const TReservationExternalRefXtabDef* ReservationExternalRefXtab = nullptr;
  const TReservationFollowUpXTabDef* ReservationFollowUpXTab = nullptr;
  const TReservationGroupDef* ReservationGroup = nullptr;
  const TReservationMainDef* ReservationMain = nullptr;
  const TReservationMeetingXTabDef* ReservationMeetingXTab = nullptr;
  const TReservationNotesDef* ReservationNotes = nullptr;
  const TReservationNotesHiddenDef* ReservationNotesHidden = nullptr;
  const TReservationOnlinePaymentXtabDef* ReservationOnlinePaymentXtab = nullptr;
  const TReservationReservationXtabDef* ReservationReservationXtab = nullptr;
  const TReservationRoomlineDef* ReservationRoomline = nullptr;
  const TReservationRoomLinePayTVDef* ReservationRoomLinePayTV = nullptr;
  const TReservationRoomLineXTabDef* ReservationRoomLineXTab = nullptr;
  const TReservationsDef* Reservations = nullptr;
  const TReservationSendLetterDef* ReservationSendLetter = nullptr;
  const TReservationSendLogDef* ReservationSendLog = nullptr;
  const TReservationsExtDef* ReservationsExt = nullptr;
  const TReservationTemplateProductXtabDef* ReservationTemplateProductXtab = nullptr;
  const TRestaurantReservationsDef* RestaurantReservations = nullptr;
  const TRestaurantTableChairsDef* RestaurantTableChairs = nullptr;
  const TResvConfLineConfRmStatusXtabDef* ResvConfLineConfRmStatusXtab = nullptr;
  const TRoomAllocationProfileXTabDef* RoomAllocationProfileXTab = nullptr;
  const TRoomBookingStatusDef* RoomBookingStatus = nullptr;
  const TRoomBookingStatusInsaleDef* RoomBookingStatusInsale = nullptr;
  const TRoomBookingStatusYieldDef* RoomBookingStatusYield = nullptr;
  const TRoomCleaningDateDef* RoomCleaningDate = nullptr;
  const TRoomMeterEXtDef* RoomMeterEXt = nullptr;
  const TRoomMetersDef* RoomMeters = nullptr;
  const TRoomRoomSubTypeXTabDef* RoomRoomSubTypeXTab = nullptr;
  const TRoomsDef* Rooms = nullptr;
  const TRoomsSideHouseDef* RoomsSideHouse = nullptr;
  const TRoomSubTypesDef* RoomSubTypes = nullptr;
  const TRoomTypeDifferentialDef* RoomTypeDifferential = nullptr;
  const TRoomTypeDifferentialItemDef* RoomTypeDifferentialItem = nullptr;
  const TRoomTypeDifferentialPerDateDef* RoomTypeDifferentialPerDate = nullptr;
  const TRoomTypeDifferentialProductsXTabDef* RoomTypeDifferentialProductsXTab = nullptr;
  const TRoomTypeDifferentialUpdateLogDef* RoomTypeDifferentialUpdateLog = nullptr;
  const TRoomTypeDifferentialUpdateLogXTabDef* RoomTypeDifferentialUpdateLogXTab = nullptr;
  const TRoomTypeOverbookingDef* RoomTypeOverbooking = nullptr;
  const TRoomtypeRoomTypeXTABDef* RoomtypeRoomTypeXTAB = nullptr;
  const TRoomTypesDef* RoomTypes = nullptr;
  const TRoomXTabDef* RoomXTab = nullptr;
  const TRulesDef* Rules = nullptr;
  const TRulesSettingDef* RulesSetting = nullptr;
  const TSalesChannelExtraFieldsDef* SalesChannelExtraFields = nullptr;
  const TScheduleDef* Schedule = nullptr;
  const TSeatingDef* Seating = nullptr;
  const TSeatingConferenceRoomTypesXtabDef* SeatingConferenceRoomTypesXtab = nullptr;
  const TSectorsDef* Sectors = nullptr;
  const TSegmentPointOfSaleXTabDef* SegmentPointOfSaleXTab = nullptr;
  const TSegmentProductTypesXtabDef* SegmentProductTypesXtab = nullptr;
  const TSegmentsDef* Segments = nullptr;
  const TSignatureDef* Signature = nullptr;
  const TSMSImportFileContentLogDef* SMSImportFileContentLog = nullptr;
  const TSMSImportFileLogDef* SMSImportFileLog = nullptr;
  const TSMSLogDef* SMSLog = nullptr;
  const TSplitbillDef* Splitbill = nullptr;
  const TSplitBillWaregroupXTabDef* SplitBillWaregroupXTab = nullptr;
  const TSpokenLanguageDef* SpokenLanguage = nullptr;
  const TStatisticLeadsDef* StatisticLeads = nullptr;
  const TstockDef* stock = nullptr;
  const TStockUnitDef* StockUnit = nullptr;
  const TStockWareXTabDef* StockWareXTab = nullptr;
  const TSummaryAccountsDef* SummaryAccounts = nullptr;
  const TSystemDef* System = nullptr;
  const TTableTypeDepXtabDef* TableTypeDepXtab = nullptr;
  const TTellerDef* Teller = nullptr;
  const TTemplateProductXtabDef* TemplateProductXtab = nullptr;
  const TTemplatesDef* Templates = nullptr;
  const TTemplateSendScheduleDef* TemplateSendSchedule = nullptr;
  const TTerminalsDef* Terminals = nullptr;
  const TTicketLogDef* TicketLog = nullptr;
  const TTimeIntervalDef* TimeInterval = nullptr;
  const TTimeRegistrationDef* TimeRegistration = nullptr;
  const TTitlesDef* Titles = nullptr;
  const TTopWareListDef* TopWareList = nullptr;
  const TTransactionCardDef* TransactionCard = nullptr;
  const TTransactionDeleteNoteDef* TransactionDeleteNote = nullptr;
  const TTransactionExternalRefXTabDef* TransactionExternalRefXTab = nullptr;
  const TTransactionKitchenStatementXTabDef* TransactionKitchenStatementXTab = nullptr;
  const TTransactionOnlinePaymentXtabDef* TransactionOnlinePaymentXtab = nullptr;
  const TTransactionsDef* Transactions = nullptr;
  const TTransactionsRelationDef* TransactionsRelation = nullptr;
  const TTransactionTransactionXtabDef* TransactionTransactionXtab = nullptr;
  const TTranslationDef* Translation = nullptr;
  const TTurnOverGroupsDef* TurnOverGroups = nullptr;
  const TTypeNoNameDef* TypeNoName = nullptr;
  const TUISettingDef* UISetting = nullptr;
  const TUniversalLogDef* UniversalLog = nullptr;
  const TViewLog1Def* ViewLog1 = nullptr;
  const TWakeupDef* Wakeup = nullptr;
  const TWareDef* Ware = nullptr;
  const TWareAllotmentXTabDef* WareAllotmentXTab = nullptr;
  const TWareBillSortTypesXTabDef* WareBillSortTypesXTab = nullptr;
  const TWareCategoryDef* WareCategory = nullptr;
  const TWareCategoryDiscountXTabDef* WareCategoryDiscountXTab = nullptr;
  const TWareDepartmentsXtabDef* WareDepartmentsXtab = nullptr;
  const TWareGroupBillSortTypesXTabDef* WareGroupBillSortTypesXTab = nullptr;
  const TWaregroupsDef* Waregroups = nullptr;
  const TWareGroupsDepartmentsXtabDef* WareGroupsDepartmentsXtab = nullptr;
  const TWareHallXTabDef* WareHallXTab = nullptr;
  const TWareImagesXTABDef* WareImagesXTAB = nullptr;
  const TWareIntKeyCardAddonsXtabDef* WareIntKeyCardAddonsXtab = nullptr;
  const TWareLinkGroupDef* WareLinkGroup = nullptr;
  const TWarePrinterXtabDef* WarePrinterXtab = nullptr;
  const TWareRoomTypeXTabDef* WareRoomTypeXTab = nullptr;
  const TWareRoomXTabDef* WareRoomXTab = nullptr;
  const TwareweekdayxtabDef* wareweekdayxtab = nullptr;
  const TWareXTabDef* WareXTab = nullptr;
  const TYieldDef* Yield = nullptr;
  const TYieldColorXTABDef* YieldColorXTAB = nullptr;
  const TYieldOnlineBookTypeXTabDef* YieldOnlineBookTypeXTab = nullptr;
  const TYieldOnlineRoomMinimumPriceDef* YieldOnlineRoomMinimumPrice = nullptr;
  const TYieldOnlineRoomTypesXTabDef* YieldOnlineRoomTypesXTab = nullptr;
  const TYieldPointOfSalesXtabDef* YieldPointOfSalesXtab = nullptr;
  const TYieldProductTypeXTabDef* YieldProductTypeXTab = nullptr;
  const TYieldRoomTypeXtabDef* YieldRoomTypeXtab = nullptr;
  const TYieldSegmentXtabDef* YieldSegmentXtab = nullptr;
  const TYieldSubTypeInsaleDef* YieldSubTypeInsale = nullptr;
  const TZipCodesDef* ZipCodes = nullptr;

private:
  // Creates a definition owned by this list. One smart-pointer type for all 451 classes (not one
  // per class) keeps the catalogue sources quick to compile.
  template <class T> const T* CreateTable() {
    std::unique_ptr<TTableDef> Def(new T(true));
    const T* Result = static_cast<const T*>(Def.get());
    AddTable(std::move(Def));
    return Result;
  }
  void CreateTablesAccountDaily();
  void CreateTablesCategoryXTabCategoryGroup();
  void CreateTablesCustomerOTAAction();
  void CreateTablesLogKalvero();
  void CreateTablesPosProductTypesXtab();
  void CreateTablesRecurringPattern();
  void CreateTablesResvConfLineConfRmStatusXtab();
  void CreateTablesTransactionsRelation();
};

// The process-wide catalogue, built once on first use (thread-safe) and only read afterwards:
// Kalvero->Customer->CustomerNumber, Kalvero->TableByName("customer").
const TKalveroDef& KalveroCatalogue();

struct TKalveroAccess {
  const TKalveroDef* operator->() const { return &KalveroCatalogue(); }
  const TKalveroDef& operator*() const { return KalveroCatalogue(); }
};

inline constexpr TKalveroAccess Kalvero{};

// Unit start: builds the catalogue before the program's own code runs, so that no later unit (nor a worker
// thread) pays for it or races to build it. It lives until the process ends; the unit has no end code.
namespace KalveroFX {
void Initialization();
} // namespace KalveroFX
extern const TUnit KalveroFXUnit;

} // namespace kalvero
