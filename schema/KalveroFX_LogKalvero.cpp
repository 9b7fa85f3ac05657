// Table definitions of the catalogue, LogKalvero to PointOfSales.
#include "schema/KalveroFX.h"

namespace kalvero {

// Each constructor here builds the description of one database table, and CreateTablesLogKalvero
// creates the descriptions and stores them in members of TKalveroDef. A constructor hands its flag
// to TTableDef, sets the table name, then passes AddEntryRows a compile-time array of rows. A row
// is a column, a lookup (local field, foreign table, foreign key and a field to show) or a
// relation (the same pairing without a shown field). Tables refer to one another by name text
// alone, so a rename has to be carried by hand into each row that spells the old name.
TLogKalveroDef::TLogKalveroDef(bool AValue) : TTableDef(AValue) {
  // Static storage gives one copy of the rows for all instances and keeps them alive after the
  // constructor returns. Since the array is constexpr, each argument must be a constant
  // expression, so a row cannot depend on AValue or on another table object. Column rows carry no
  // name text, only an identifier, while link rows spell tables and fields as strings. The order
  // used below is columns, then links out to other tables in capitals, then links back from tables
  // that point here.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(LogNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Text, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(UserIdNumber, TFieldType::ftInteger, 4),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "UserIdNumber"sv, "Personel"sv, "UserIDNumber"sv,
                        "LastName"sv),
      TEntryRow::Relation(Country, "LogNumber"sv, "Country"sv, "FK_LogDeleted"sv),
      TEntryRow::Relation(Currency, "LogNumber"sv, "Currency"sv, "FK_LogDeleted"sv),
      TEntryRow::Relation(CustomerCardXTabLogNumberCreate, "LogNumber"sv, "CustomerCardXTab"sv,
                          "LogNumberCreate"sv),
      TEntryRow::Relation(CustomerCardXTabLogNumberDelete, "LogNumber"sv, "CustomerCardXTab"sv,
                          "LogNumberDelete"sv),
      TEntryRow::Relation(FolioCardXTabLogNumberCreate, "LogNumber"sv, "FolioCardXTab"sv,
                          "LogNumberCreate"sv),
      TEntryRow::Relation(FolioCardXTabLogNumberDelete, "LogNumber"sv, "FolioCardXTab"sv,
                          "LogNumberDelete"sv),
      TEntryRow::Relation(HotelSetupLog, "LogNumber"sv, "HotelSetupLog"sv, "LogNumber"sv),
      TEntryRow::Relation(PersonnelCardXTabLogNumberCreate, "LogNumber"sv, "PersonnelCardXTab"sv,
                          "LogNumberCreate"sv),
      TEntryRow::Relation(PersonnelCardXTabLogNumberDelete, "LogNumber"sv, "PersonnelCardXTab"sv,
                          "LogNumberDelete"sv),
      TEntryRow::Relation(ReportAutomationLog, "LogNumber"sv, "ReportAutomationLog"sv, "FK_LogKalveroId"sv),
      TEntryRow::Relation(ReservationCardXTabLogNumberCreate, "LogNumber"sv, "ReservationCardXTab"sv,
                          "LogNumberCreate"sv),
      TEntryRow::Relation(ReservationCardXTabLogNumberDelete, "LogNumber"sv, "ReservationCardXTab"sv,
                          "LogNumberDelete"sv),
      TEntryRow::Relation(ViewLog1, "LogNumber"sv, "ViewLog1"sv, "FkKalveroLog"sv),
  };
  // Other tables reach this one by exactly this text: the lookups in PersonnelCardXTab and a
  // relation in Personel both spell it. String literals that disagree still compile, so a changed
  // name must be searched for in the link rows.
  SetTableName("LogKalvero"sv);
  // std::size takes the count from the array type, 18 rows here, so a row can be added or removed
  // without touching this call. It needs TableRows to stay a real array, as a plain pointer would
  // not compile.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// CustomerNumber feeds the Customer lookup, which shows LastName. A column that serves as the
// local field of a lookup or relation in this file is never flagged V or RV: CustomerNumber has R,
// while MailAddress and MailAddressType, which have no link, have RV and V. Keep to that pattern
// when a link is added to an existing column.
TMailAddressesDef::TMailAddressesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(MailAddress, TFieldType::ftString, 150, TEntryRow::RV),
      TEntryRow::Column(MailAddressType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Lookup(CUSTOMERNUMBERFK, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("MailAddresses"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Close to MailAddresses but not interchangeable with it. MailAddress holds 100 characters here
// against 150 there, so an address of 120 characters fits the other table and not this one, and
// code that moves rows across has to check the length first. MailAddressType is RV here and V
// there.
TMailAddressesHiddenDef::TMailAddressesHiddenDef(bool AValue) : TTableDef(AValue) {
  // The lookup identifier is CUSTOMER, while MailAddresses calls the same link CUSTOMERNUMBERFK.
  // Code that handles both tables therefore cannot use one identifier for the two.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(MailAddress, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(MailAddressType, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("MailAddressesHidden"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Body, AttachmentFiles and ErrorMessage are memo columns for long text, but the subject and the
// address columns stop at 255 characters. Ten recipients of 25 characters joined with nine
// separators make 259, which is already too long for ToAddress, so callers have to limit the list.
TMaillogDef::TMaillogDef(bool AValue) : TTableDef(AValue) {
  // The memo columns are ftMemo, not the ftWideMemo used for LogKalvero.Text, so do not assume
  // that both take the same characters. UserIDNumber has no lookup row, unlike the user column of
  // LogKalvero, so a user's name has to be fetched separately.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AttachmentFiles, TFieldType::ftMemo, -1, TEntryRow::V),
      TEntryRow::Column(BCCAddress, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(Body, TFieldType::ftMemo, -1, TEntryRow::V),
      TEntryRow::Column(CCAddress, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(ErrorMessage, TFieldType::ftMemo, -1, TEntryRow::V),
      TEntryRow::Column(FromAddress, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(MaillogID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(MailType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Result, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(SMTPPassword, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(SMTPPort, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SMTPServer, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(SMTPTLSSSLMode, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SMTPUseAuthentication, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SMTPUseEHLO, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SMTPUsername, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(SMTPUseSASL, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Subject, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(ToAddress, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("Maillog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stands alone, with four columns and no link rows. KEYVALUE and SEARCHKEY are ordinary string
// columns despite their capitals; it is only in lookup and relation rows that capitals mark a link
// out to another table.
TMailscannerDef::TMailscannerDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(KEYVALUE, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(SEARCHKEY, TFieldType::ftString, 100, TEntryRow::RV),
  };
  SetTableName("Mailscanner"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A menu is itself a Ware record, because FK_MenuNumber is matched with Ware.WareNumber. With
// FK_MenuNumber 12, WARE_WARE shows the Warename of the Ware row whose WareNumber is 12.
TMenuWareDef::TMenuWareDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_MenuNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(InPercent, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Lookup(WARE_WARE, TFieldType::ftString, 50, "FK_MenuNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("MenuWare"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Both number columns point into Ware, so two lookups with the same target are needed and only a
// suffix tells them apart. For a row with MenuNumber 12 and WareNumber 40, WAREXTAB_WARE gives the
// name of ware 12 and WAREXTAB_WARE1 the name of ware 40. Mixing them up compiles and merely shows
// the wrong name.
TMenuWareXtabDef::TMenuWareXtabDef(bool AValue) : TTableDef(AValue) {
  // Addon, Discount and Procentage are decimal (ftFMTBcd) values. Reading them through a binary
  // floating point variable can bring in rounding that the stored value does not have.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Addon, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Discount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(MenuNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Procentage, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(WAREXTAB_WARE, TFieldType::ftString, 50, "MenuNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Lookup(WAREXTAB_WARE1, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("MenuWareXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Sixteen of the twenty columns are flagged RK and say what a budget figure applies to, such as
// period, hotel, segment or staff. The four flagged RV hold the content: two turnover values, the
// previous index and its date. Code that reads or writes a figure has to supply the whole set of
// sixteen, or it may address several budget lines at once.
TMISBudgetDef::TMISBudgetDef(bool AValue) : TTableDef(AValue) {
  // The amounts are ftFloat, whereas MISHistory and MISTable keep prices as ftFMTBcd. A value such
  // as 0.1 has no exact binary form, so comparing budget with actual figures needs a rounding
  // tolerance rather than a test for equality. None of the numbers has a lookup, so the caller has
  // to fetch any names itself.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BudgetTurnoverValue, TFieldType::ftFloat, 8, TEntryRow::RV),
      TEntryRow::Column(CampaignCodeNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(DateForPreviousIndex, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(ExpectedTurnoverValue, TFieldType::ftFloat, 8, TEntryRow::RV),
      TEntryRow::Column(FromDate, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(InclVAT, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(OwnerReservationNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PeriodType, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(POSNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PreviousIndex, TFieldType::ftFloat, 8, TEntryRow::RV),
      TEntryRow::Column(ProjectCodeNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(ReservationStatusNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SegmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(StaffID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ToDate, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(TurnoverType, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(TypeValue, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(ValueType, TFieldType::ftString, 5, TEntryRow::RK),
  };
  SetTableName("MISBudget"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Each of the eleven FK_ columns has exactly one link row. Nine are lookups that show a name,
// while PRODUCTS and RESERVATIONMAIN are relations, so their details must be read from the linked
// table. RoomTypeNumber is a plain column without a link. FK_ReferenceNumber, FK_StaffId and
// FK_WareNumber have no flags at all, and the other eight are RK.
TMISHistoryDef::TMISHistoryDef(bool AValue) : TTableDef(AValue) {
  // The PRODUCTS row repeats the column spelling FK_ProdutNumber as text, and the two must agree
  // letter for letter. DateStamp and SystemDate are ftDate and so carry no time of day. MISTable
  // keeps its DateStamp as an eight-character string, so matching the two tables by day needs a
  // conversion.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Adult, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Children1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Children2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftDate, 3, TEntryRow::RK),
      TEntryRow::Column(FK_AccountNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_DepartmentNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(FK_GuestTypeNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(FK_HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_PointOfSaleNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(FK_ProdutNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_PurposeCodeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ReferenceNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_SegmentNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(FK_StaffId, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_WareNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(NumberOfRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Package, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Room_HallType, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SystemDate, TFieldType::ftDate, 3, TEntryRow::RK),
      TEntryRow::Column(ValueType, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(VATOfPackage, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(VATOfPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Lookup(ACCOUNTS, TFieldType::ftString, 50, "FK_AccountNumber"sv, "Accounts"sv,
                        "AccountNumber"sv, "AccountText"sv),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "FK_HotelCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(DEPARTMENTS, TFieldType::ftString, 50, "FK_DepartmentNumber"sv, "Departments"sv,
                        "PK_Department"sv, "Name"sv),
      TEntryRow::Lookup(GUESTTYPES, TFieldType::ftString, 50, "FK_GuestTypeNumber"sv, "GuestTypes"sv,
                        "TypeNumber"sv, "Text"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_StaffId"sv, "Personel"sv, "UserIDNumber"sv,
                        "LastName"sv),
      TEntryRow::Lookup(POINTOFSALES, TFieldType::ftString, 30, "FK_PointOfSaleNumber"sv, "PointOfSales"sv,
                        "Number"sv, "Text"sv),
      TEntryRow::Relation(PRODUCTS, "FK_ProdutNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Lookup(PURPOSECODES, TFieldType::ftString, 50, "FK_PurposeCodeNumber"sv, "PurposeCodes"sv,
                        "PurposeCodeNumber"sv, "Text"sv),
      TEntryRow::Relation(RESERVATIONMAIN, "FK_ReferenceNumber"sv, "ReservationMain"sv, "REFERENCENUMBER"sv),
      TEntryRow::Lookup(SEGMENTS, TFieldType::ftString, 30, "FK_SegmentNumber"sv, "Segments"sv, "Number"sv,
                        "Text"sv),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "FK_WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("MISHistory"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Eight measures are stored twice, once as Actual and once as Booked: adults, two child groups,
// rooms, package, price and the two VAT amounts. The two columns of a pair have the same type, so
// they can be subtracted directly. A new measure should get both columns, with equal types, to
// keep this true.
TMISTableDef::TMISTableDef(bool AValue) : TTableDef(AValue) {
  // People and room counts are ftSmallint here but ftInteger in MISHistory, so a total above 32767
  // fits there and not here. PointOfSaleNumber goes the other way, with four bytes here and two in
  // MISHistory. DateStamp is text, and with no link rows the account, product, ware and staff
  // numbers come without names.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AccountNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ActualAdult, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ActualChildren1, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ActualChildren2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ActualNumberOfRooms, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ActualPackage, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ActualPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ActualVatOfPackage, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ActualVatOfPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(BookedAdult, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(BookedChildren1, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(BookedChildren2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(BookedNumberOfRooms, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(BookedPackage, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(BookedPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(BookedVatOfPackage, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(BookedVatOfPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(CampaignCode, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(CorrectionDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CorrectionMoved, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftString, 8, TEntryRow::RV),
      TEntryRow::Column(DepartmentNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(FolioNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsPackage, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MISData, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OwnerReservation, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PointOfSaleNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductWareLinkNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProjectCode, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ReadOnly, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ReservationStatus, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Room_HallType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(SegmentNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(StaffID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ValueType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(WareGroupNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(WareType, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("MISTable"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// DateStamp is eight characters of text, as in MISTable, while SystemDate is a timestamp. The two
// cannot be compared without converting one of them. ActualPrice and BookedPrice have the same
// type as in MISTable, so those values can be carried over unchanged.
TMISTotalsDef::TMISTotalsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ActualPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(BookedPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SystemDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
  };
  SetTableName("MISTotals"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The relation runs from this table to the rows of GDPRApprove whose FK_NewsletterId equals the
// newsletter's Id. Because Id is an auto-increment column, a new newsletter must be inserted
// before approvals can refer to it.
TNewsletterDef::TNewsletterDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftMemo, 16, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(GDPRApprove, "Id"sv, "GDPRApprove"sv, "FK_NewsletterId"sv),
  };
  SetTableName("Newsletter"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Note text is held per customer and page. For CustomerNumber 7 and PageNumber 2, the row gives
// the Contents, the CUSTOMER lookup gives that customer's LastName, and NOTEHEADLINE gives the
// heading that page 2 has for all customers. Changing a heading in NoteHeadline therefore changes
// it for everyone.
TNoteContentsDef::TNoteContentsDef(bool AValue) : TTableDef(AValue) {
  // A lookup states the type and length of the field it shows, and the compiler does not compare
  // them with the other table. NOTEHEADLINE says ftString 50 because NoteHeadline.Text is ftString
  // 50. If that column is widened, this row has to follow.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Contents, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PageNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(NOTEHEADLINE, TFieldType::ftString, 50, "PageNumber"sv, "NoteHeadline"sv,
                        "PageNumber"sv, "Text"sv),
  };
  SetTableName("NoteContents"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Has the same three columns as NoteContents, with equal types and flags, so a row can pass
// between the tables without conversion. It declares no lookups, and NoteHeadline has no relation
// back to it, so customer name and page heading must be fetched separately.
TNoteContentsHiddenDef::TNoteContentsHiddenDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Contents, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PageNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
  };
  SetTableName("NoteContentsHidden"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// PageNumber is a two-byte auto-increment, which fits the ftSmallint PageNumber columns of
// NoteContents and NoteContentsHidden. A signed two-byte number ends at 32767, and widening it
// means changing all three tables together.
TNoteHeadlineDef::TNoteHeadlineDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(PageNumber, TFieldType::ftAutoInc, 2, TEntryRow::K),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Relation(NoteContents, "PageNumber"sv, "NoteContents"sv, "PageNumber"sv),
  };
  SetTableName("NoteHeadline"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// PlainContents and RTFContents are separate columns, and nothing in the definition keeps them in
// step, so code that changes one has to deal with the other. The relation pairs NoteNumber with
// ProductNoteNumber; since the names differ, the link cannot be derived from the column name.
// NoteNumber is not an auto-increment column.
TNotesDef::TNotesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(NoteNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PlainContents, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(RTFContents, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Relation(ReservationConferenceLine, "NoteNumber"sv, "ReservationConferenceLine"sv,
                          "ProductNoteNumber"sv),
  };
  SetTableName("Notes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// HotelNumber is ftSmallint here and ftInteger in MISBudget, so a number such as 40000 is valid
// there but does not fit here. Check the range before copying hotel numbers between the two. The
// table has no links to turn its numbers into names.
TObjectHotelXTabDef::TObjectHotelXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(HotelGroupNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(ObjectNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::RV),
  };
  SetTableName("ObjectHotelXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The auto-increment column is spelled OnLineBookTypeNumber, with a capital L, while the tables
// that refer to it use OnlineBookTypeNumber. Each relation row therefore uses both spellings, the
// local one first. Number is a separate integer, and no relation uses it.
TOnlineBookTypeDef::TOnlineBookTypeDef(bool AValue) : TTableDef(AValue) {
  // OnlineBookTypeXTab appears twice because it refers to this table through two columns. One
  // identifier has the foreign column name appended, OnlineBookTypeXTabOnlineBookTypeLinkNumber,
  // so that the two rows stay distinct. The other link tables need only one row each.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(Number, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(OnLineBookTypeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Relation(OnlineBookTypeHallXTab, "OnLineBookTypeNumber"sv, "OnlineBookTypeHallXTab"sv,
                          "OnlineBookTypeNumber"sv),
      TEntryRow::Relation(OnlineBookTypeProductXTab, "OnLineBookTypeNumber"sv, "OnlineBookTypeProductXTab"sv,
                          "OnlineBookTypeNumber"sv),
      TEntryRow::Relation(OnlineBookTypeWareXTab, "OnLineBookTypeNumber"sv, "OnlineBookTypeWareXTab"sv,
                          "OnlineBookTypeNumber"sv),
      TEntryRow::Relation(OnlineBookTypeXTabOnlineBookTypeLinkNumber, "OnLineBookTypeNumber"sv,
                          "OnlineBookTypeXTab"sv, "OnlineBookTypeLinkNumber"sv),
      TEntryRow::Relation(OnlineBookTypeXTab, "OnLineBookTypeNumber"sv, "OnlineBookTypeXTab"sv,
                          "OnlineBookTypeNumber"sv),
  };
  SetTableName("OnlineBookType"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// HallNumber is matched with ConferenceRooms.ConferenceRoomNumber, so a hall here is a conference
// room record. The table holds nothing but the pair of numbers, so changing an assignment means
// replacing a row rather than editing some other value in it.
TOnlineBookTypeHallXTabDef::TOnlineBookTypeHallXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(HallNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(OnlineBookTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CONFERENCEROOMS, "HallNumber"sv, "ConferenceRooms"sv, "ConferenceRoomNumber"sv),
      TEntryRow::Relation(ONLINEBOOKTYPEHALLXTAB_ONLINEBOOKTYPE, "OnlineBookTypeNumber"sv, "OnlineBookType"sv,
                          "OnLineBookTypeNumber"sv),
  };
  SetTableName("OnlineBookTypeHallXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Both ends are relations without a shown field. Code that wants to display the product or the
// booking type has to read Products or OnlineBookType with the number found here.
TOnlineBookTypeProductXTabDef::TOnlineBookTypeProductXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(OnlineBookTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(ONLINEBOOKTYPEPRODUCTXTAB_ONLINEBOOKTYPE, "OnlineBookTypeNumber"sv,
                          "OnlineBookType"sv, "OnLineBookTypeNumber"sv),
      TEntryRow::Relation(PRODUCTS, "ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  SetTableName("OnlineBookTypeProductXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The ware end is a lookup and gives Warename directly, while the booking type end is only a
// relation. WAREXTAB_WARE follows WareNumber here, but the identifier of the same name in
// MenuWareXtab follows MenuNumber, so check the table before reusing code between them.
TOnlineBookTypeWareXTabDef::TOnlineBookTypeWareXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(OnlineBookTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(ONLINEBOOKTYPEWAREXTAB_ONLINEBOOKTYPE, "OnlineBookTypeNumber"sv, "OnlineBookType"sv,
                          "OnLineBookTypeNumber"sv),
      TEntryRow::Lookup(WAREXTAB_WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("OnlineBookTypeWareXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links booking types to other booking types, so both relations lead to OnlineBookType. For
// OnlineBookTypeNumber 3 and OnlineBookTypeLinkNumber 8, the identifier ending in 1 leads to type
// 8 and the one without a digit leads to type 3. The definition does not rule out a type linked to
// itself or a pair linked both ways, so code that follows the links has to be ready for loops.
TOnlineBookTypeXTabDef::TOnlineBookTypeXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(OnlineBookTypeLinkNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(OnlineBookTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE1, "OnlineBookTypeLinkNumber"sv,
                          "OnlineBookType"sv, "OnLineBookTypeNumber"sv),
      TEntryRow::Relation(ONLINEBOOKTYPEXTAB_ONLINEBOOKTYPE, "OnlineBookTypeNumber"sv, "OnlineBookType"sv,
                          "OnLineBookTypeNumber"sv),
  };
  SetTableName("OnlineBookTypeXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// FK_Key has no link row, so the definition does not say which table it refers to, and the code
// that reads the row has to know. URL and URLDescription each end at 500 characters, so a longer
// address with many parameters does not fit.
TOnlineImageURLDef::TOnlineImageURLDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Key, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ImageType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(URL, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(URLDescription, TFieldType::ftString, 500, TEntryRow::V),
  };
  SetTableName("OnlineImageURL"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The two link tables store their FK_OnlinePaymentId against the integer Id, not against
// OnlinePaymentId, which is a text of up to 100 characters. With Id 15 and OnlinePaymentId "abc",
// the related rows hold 15.
TOnlinePaymentDef::TOnlinePaymentDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(OnlinePaymentId, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(OnlineTransactionId, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Relation(ReservationOnlinePaymentXtab, "Id"sv, "ReservationOnlinePaymentXtab"sv,
                          "FK_OnlinePaymentId"sv),
      TEntryRow::Relation(TransactionOnlinePaymentXtab, "Id"sv, "TransactionOnlinePaymentXtab"sv,
                          "FK_OnlinePaymentId"sv),
  };
  SetTableName("OnlinePayment"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A status belongs to a ReferenceNumber together with a GuestNumber, so a reservation with two
// guests can have two rows. Neither number has a link row. GuestNumber has four bytes here but two
// in MISTable.
TOnlineReservationStatusDef::TOnlineReservationStatusDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BookTime, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("OnlineReservationStatus"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Two different integers identify a room type here. OnlineRoomTypeNumber is generated and is the
// number that the image, translation and yield tables refer to, while RoomTypeNumber leads to
// RoomTypes and its short Type text. Swapping them compiles, because both are plain integers.
TOnlineRoomTypesDef::TOnlineRoomTypesDef(bool AValue) : TTableDef(AValue) {
  // MaxPaxTotal is stored, not worked out from the other limits. With MaxAdultPax 2,
  // MaxChildren1Pax 2 and MaxChildren2Pax 1 the sum is 5, yet MaxPaxTotal may say 4, so a booking
  // check has to look at each limit and the total. The pax columns are single bytes and cannot
  // hold more than 255.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BunkBed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(DefAdultPax, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(DefChildren1Pax, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(DefChildren2Pax, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(MaxAdultPax, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(MaxChildren1Pax, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(MaxChildren2Pax, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(MaxPaxTotal, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(MinPax, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(OnlineRoomTypeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(RoomTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(ROOMTYPES_ROOMTYPES, TFieldType::ftString, 10, "RoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
      TEntryRow::Relation(OnlineRoomTypesImagesXTab, "OnlineRoomTypeNumber"sv, "OnlineRoomTypesImagesXTab"sv,
                          "OnlineRoomTypeNumber"sv),
      TEntryRow::Relation(OnlineRoomTypesTranslated, "OnlineRoomTypeNumber"sv, "OnlineRoomTypesTranslated"sv,
                          "OnlineRoomTypeNumber"sv),
      TEntryRow::Relation(YieldOnlineRoomTypesXTab, "OnlineRoomTypeNumber"sv, "YieldOnlineRoomTypesXTab"sv,
                          "OnlineRoomTypeNumber"sv),
  };
  SetTableName("OnlineRoomTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Images are referred to by name, up to 255 characters, and the table holds neither image data nor
// an image number. If an image gets a new name, the rows that carry the old one have to change as
// well.
TOnlineRoomTypesImagesXTabDef::TOnlineRoomTypesImagesXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ImageName, TFieldType::ftString, 255, TEntryRow::RK),
      TEntryRow::Column(OnlineRoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(ONLINEROOMTYPESIMAGES_ONLINEROOMTYPES, "OnlineRoomTypeNumber"sv,
                          "OnlineRoomTypes"sv, "OnlineRoomTypeNumber"sv),
  };
  SetTableName("OnlineRoomTypesImagesXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Texts are chosen by CountryNumber, not by a language code, and also by PAX. One room type
// described for two countries and for PAX 1 and 2 needs four rows. Code that looks up a text must
// pass all three numbers, or it may meet several rows.
TOnlineRoomTypesTranslatedDef::TOnlineRoomTypesTranslatedDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Description, TFieldType::ftString, 2000, TEntryRow::V),
      TEntryRow::Column(OnlineRoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PAX, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Text, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Lookup(COUNTRIES, TFieldType::ftString, 30, "CountryNumber"sv, "Countries"sv,
                        "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Relation(ONLINEROOMTYPESTRANSLATED_ONLINEROOMTYPES, "OnlineRoomTypeNumber"sv,
                          "OnlineRoomTypes"sv, "OnlineRoomTypeNumber"sv),
  };
  SetTableName("OnlineRoomTypesTranslated"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// WareNumber has no lookup, unlike in the other tables here that have a column of that name and a
// Ware link, so Warename must be fetched separately. DeliveryChargeType and DeliveryChargeTypeText
// are independent columns, and a change to the code does not update the text. The definition gives
// no unit for Duration.
TOnlineWareDeliveryDef::TOnlineWareDeliveryDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DeliveryChargeType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(DeliveryChargeTypeText, TFieldType::ftString, 200, TEntryRow::V),
      TEntryRow::Column(DeliveryPiecesType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(DeliveryType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(Duration, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MaxPieces, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("OnlineWareDelivery"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// DateStamp is flagged RK together with the channel and the room type, whereas SubmitDateStamp is
// a separate V column, so the two times must not be used for one another. The room type end shows
// RoomTypes.Type, while the channel end is a relation without a shown field.
TOTAInvCountNotifLogDef::TOTAInvCountNotifLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(FKRateLevelChannelId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKRoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(NumberOfRooms, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(SubmitDateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Relation(RATELEVELCHANNEL, "FKRateLevelChannelId"sv, "RateLevelChannel"sv,
                          "RateLevelChannelId"sv),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "FKRoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
  };
  SetTableName("OTAInvCountNotifLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// This table and OTALogBase each describe the link between them, here from PK to OTALogId. SK is
// also flagged RK but takes no part in the relation, so rows that share a PK and differ in SK all
// lead to the same OTALogBase number.
TOTALogDef::TOTALogDef(bool AValue) : TTableDef(AValue) {
  // ErrorText ends at 7999 characters, so a longer message has to be shortened before it is
  // stored. Text and XML are wide memo columns and are the place for long content.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Datestamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(ErrorText, TFieldType::ftString, 7999, TEntryRow::V),
      TEntryRow::Column(HotelCode, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Kind, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PK, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RequestorCode, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Root, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(SK, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(State, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Text, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(UniqueID, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(XML, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Relation(OTALOGBASE, "PK"sv, "OTALogBase"sv, "OTALogId"sv),
  };
  SetTableName("OTALog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds the other end of the OTALog link, from OTALogId to PK. OTALogId is an ordinary integer,
// not an auto-increment, so the writer has to take the value from the OTALog row it belongs to.
TOTALogBaseDef::TOTALogBaseDef(bool AValue) : TTableDef(AValue) {
  // The three CRSKey columns are strings of 30, but PMSKey1 and PMSKey2 are integers and only
  // PMSKey3 is a string, so a loop cannot treat the PMS keys alike. EchoToken holds 128 characters
  // here against 255 in OTAPostMain, so a token of 200 characters fits there but not here.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ActivityType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(CRSKey1, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(CRSKey2, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(CRSKey3, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(EchoToken, TFieldType::ftString, 128, TEntryRow::V),
      TEntryRow::Column(FKOTAHotelCode, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Journey, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OTALogId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PMSKey1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PMSKey2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PMSKey3, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(RootType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Status, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(OTALog, "OTALogId"sv, "OTALog"sv, "PK"sv),
  };
  SetTableName("OTALogBase"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Has an auto-increment Id of its own, and FK_OTAPostMainId is only R. The other OTAPost tables
// that link to OTAPostMain have no such number and flag FK_OTAPostMainId as RK. Code for those
// tables can go by the main number alone, but a single delta has to be addressed by its Id.
TOTAPostDeltaDef::TOTAPostDeltaDef(bool AValue) : TTableDef(AValue) {
  // ProductNumber holds one number, while ProductNumberCSV is text of up to 1000 characters.
  // Filled with four-digit numbers and single commas it takes 200 of them, as 200 times 4 plus 199
  // commas makes 999. A longer list needs a second row or a wider column.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_OTAPostMainId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FromDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(InvPerRoomType, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OldNonExclusiveStatus, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OnlyTopLevel, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductNumberCSV, TFieldType::ftString, 1000, TEntryRow::V),
      TEntryRow::Column(RatePlanId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RatePlanName, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ToDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Relation(OTAPOSTMAIN, "FK_OTAPostMainId"sv, "OTAPostMain"sv, "Id"sv),
  };
  SetTableName("OTAPostDelta"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// FK_OTAPostMainId has to hold the Id of an OTAPostMain row, and that Id is an auto-increment. The
// main row must therefore be inserted first and its number read back before this row can be
// filled. The same order applies to the other tables with an OTAPOSTMAIN relation.
TOTAPostHotelAvailNotifDef::TOTAPostHotelAvailNotifDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Batch, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_OTAPostMainId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SpecificRateLevelId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Specified, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SyncRequestId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(OTAPOSTMAIN, "FK_OTAPostMainId"sv, "OTAPostMain"sv, "Id"sv),
  };
  SetTableName("OTAPostHotelAvailNotif"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The columns, types and flags equal those of OTAPostHotelRateAmountNotif and
// OTAPostHotelRatePlanNotif. A column meant for all three has to be added in three arrays, because
// each constructor has its own.
TOTAPostHotelBookingRuleNotifDef::TOTAPostHotelBookingRuleNotifDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Batch, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_OTAPostMainId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(IsGroup, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SyncRequestId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(OTAPOSTMAIN, "FK_OTAPostMainId"sv, "OTAPostMain"sv, "Id"sv),
  };
  SetTableName("OTAPostHotelBookingRuleNotif"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// GroupAction and IsGroup appear together as in OTAPostHotelInvCountNotif, but SyncRequestId is
// absent here. Code written over several OTAPost tables cannot count on that column being present.
TOTAPostHotelInvAdjustDef::TOTAPostHotelInvAdjustDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AdjustReason, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Batch, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_OTAPostMainId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GroupAction, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsGroup, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OneRecordPerDay, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PromotionCode, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Relation(OTAPOSTMAIN, "FK_OTAPostMainId"sv, "OTAPostMain"sv, "Id"sv),
  };
  SetTableName("OTAPostHotelInvAdjust"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Joins the columns of two neighbours: SpecificRateLevelId and Specified as in
// OTAPostHotelAvailNotif, GroupAction and IsGroup as in OTAPostHotelInvAdjust. Specified is stored
// apart from SpecificRateLevelId and the definition does not tie them together, so a writer has to
// set both consistently.
TOTAPostHotelInvCountNotifDef::TOTAPostHotelInvCountNotifDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Batch, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_OTAPostMainId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GroupAction, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsGroup, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SpecificRateLevelId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Specified, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SyncRequestId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(OTAPOSTMAIN, "FK_OTAPostMainId"sv, "OTAPostMain"sv, "Id"sv),
  };
  SetTableName("OTAPostHotelInvCountNotif"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Nothing in a row says that it concerns rate amounts. Only the table it sits in separates it from
// a booking rule or rate plan row, so code that handles these alike has to keep track of the table
// name.
TOTAPostHotelRateAmountNotifDef::TOTAPostHotelRateAmountNotifDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Batch, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_OTAPostMainId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(IsGroup, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SyncRequestId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(OTAPOSTMAIN, "FK_OTAPostMainId"sv, "OTAPostMain"sv, "Id"sv),
  };
  SetTableName("OTAPostHotelRateAmountNotif"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The plan itself is not named here. RatePlanId and RatePlanName are columns of OTAPostDelta,
// which is reached through the same main number: take FK_OTAPostMainId from this row and read the
// deltas that carry the same value.
TOTAPostHotelRatePlanNotifDef::TOTAPostHotelRatePlanNotifDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Batch, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_OTAPostMainId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(IsGroup, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SyncRequestId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(OTAPOSTMAIN, "FK_OTAPostMainId"sv, "OTAPostMain"sv, "Id"sv),
  };
  SetTableName("OTAPostHotelRatePlanNotif"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ReferenceNumber and GuestNumber have the same types as in OnlineReservationStatus, so they can
// be compared directly, but no relation is declared for them. The cancellation time and number are
// plain V columns, and nothing in the definition ties them to Action.
TOTAPostHotelResNotifDef::TOTAPostHotelResNotifDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Action, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Batch, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CancelDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(CancellationNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_OTAPostMainId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FromDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(OTAPOSTMAIN, "FK_OTAPostMainId"sv, "OTAPostMain"sv, "Id"sv),
  };
  SetTableName("OTAPostHotelResNotif"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Has no Batch column, although the other tables that flag FK_OTAPostMainId as RK do have one.
// Shared handling of those tables must leave this one out or test for the column.
TOTAPostLoyaltyCertificateRedemptionDef::TOTAPostLoyaltyCertificateRedemptionDef(bool AValue)
    : TTableDef(AValue) {
  // Amount is a decimal and BonusPointAmount an integer, so a fractional number of points has to
  // be rounded before it is stored. Email allows 300 characters, more than the 260 of
  // OTAPostProfile.EmailAddress.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Amount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(BonusPointAmount, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CardNumber, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Email, TFieldType::ftString, 300, TEntryRow::V),
      TEntryRow::Column(FK_OTAPostMainId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GetBalance, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Relation(OTAPOSTMAIN, "FK_OTAPostMainId"sv, "OTAPostMain"sv, "Id"sv),
  };
  SetTableName("OTAPostLoyaltyCertificateRedemption"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Parent of ten tables, each linked from Id to its FK_OTAPostMainId. A further detail table needs
// a relation row here, the opposite OTAPOSTMAIN row in its own array, and an assignment in
// CreateTablesLogKalvero. Leaving one out still compiles but makes the link visible from one side
// only, or leaves the member unset.
TOTAPostMainDef::TOTAPostMainDef(bool AValue) : TTableDef(AValue) {
  // HotelCode holds 100 characters, but the column of the same name in OTALog holds 50, so a code
  // of 60 characters can be posted here and still not fit the log. DateStampResend is separate
  // from DateStamp, so recording a resend need not overwrite the first time.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(DateStampResend, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(EchoToken, TFieldType::ftString, 255, TEntryRow::RV),
      TEntryRow::Column(HotelCode, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(RootType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Relation(OTAPostDelta, "Id"sv, "OTAPostDelta"sv, "FK_OTAPostMainId"sv),
      TEntryRow::Relation(OTAPostHotelAvailNotif, "Id"sv, "OTAPostHotelAvailNotif"sv, "FK_OTAPostMainId"sv),
      TEntryRow::Relation(OTAPostHotelBookingRuleNotif, "Id"sv, "OTAPostHotelBookingRuleNotif"sv,
                          "FK_OTAPostMainId"sv),
      TEntryRow::Relation(OTAPostHotelInvAdjust, "Id"sv, "OTAPostHotelInvAdjust"sv, "FK_OTAPostMainId"sv),
      TEntryRow::Relation(OTAPostHotelInvCountNotif, "Id"sv, "OTAPostHotelInvCountNotif"sv,
                          "FK_OTAPostMainId"sv),
      TEntryRow::Relation(OTAPostHotelRateAmountNotif, "Id"sv, "OTAPostHotelRateAmountNotif"sv,
                          "FK_OTAPostMainId"sv),
      TEntryRow::Relation(OTAPostHotelRatePlanNotif, "Id"sv, "OTAPostHotelRatePlanNotif"sv,
                          "FK_OTAPostMainId"sv),
      TEntryRow::Relation(OTAPostHotelResNotif, "Id"sv, "OTAPostHotelResNotif"sv, "FK_OTAPostMainId"sv),
      TEntryRow::Relation(OTAPostLoyaltyCertificateRedemption, "Id"sv,
                          "OTAPostLoyaltyCertificateRedemption"sv, "FK_OTAPostMainId"sv),
      TEntryRow::Relation(OTAPostProfile, "Id"sv, "OTAPostProfile"sv, "FK_OTAPostMainId"sv),
  };
  SetTableName("OTAPostMain"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// EmailAddress and OldMailAddress are both 260 long, so the current address can be copied to the
// old one without loss. MailAddresses allows only 150, so a 200-character address fits here but
// not there. CustomerNumber has no lookup, and the customer's name has to be read separately.
TOTAPostProfileDef::TOTAPostProfileDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Batch, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(EmailAddress, TFieldType::ftString, 260, TEntryRow::V),
      TEntryRow::Column(FK_OTAPostMainId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(IsCreate, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OldMailAddress, TFieldType::ftString, 260, TEntryRow::V),
      TEntryRow::Relation(OTAPOSTMAIN, "FK_OTAPostMainId"sv, "OTAPostMain"sv, "Id"sv),
  };
  SetTableName("OTAPostProfile"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The five relations use the integer RequestorID, not the 100-character ID text. The foreign
// columns are spelled RequestorID, FKRequestorId, FK_RequestorID and RequestorId, so copying one
// row as a pattern for another table needs a check of that table's spelling.
TOTARequestorDef::TOTARequestorDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CompanyName, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ID, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(RequestorID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CustomerOTA, "RequestorID"sv, "CustomerOTA"sv, "RequestorID"sv),
      TEntryRow::Relation(CustomerOTAAction, "RequestorID"sv, "CustomerOTAAction"sv, "FKRequestorId"sv),
      TEntryRow::Relation(OTAAliases, "RequestorID"sv, "OTAAliases"sv, "FK_RequestorID"sv),
      TEntryRow::Relation(OTAConfiguration, "RequestorID"sv, "OTAConfiguration"sv, "RequestorId"sv),
      TEntryRow::Relation(Reservations, "RequestorID"sv, "Reservations"sv, "RequestorID"sv),
  };
  SetTableName("OTARequestor"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Of the three FK_ columns only FK_RequestorID has a link row. FK_LookupID and FK_ReferenceID are
// bare integers whose target the definition does not state, so their readers have to know it. Aux1
// to Aux6 share one type and length and can be handled in a loop.
TOTAAliasesDef::TOTAAliasesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Alias, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(Aux1, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Aux2, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Aux3, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Aux4, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Aux5, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Aux6, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(FK_LookupID, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_ReferenceID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_RequestorID, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Kind, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PK_ID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SortOrder, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(OTAREQUESTOR, "FK_RequestorID"sv, "OTARequestor"sv, "RequestorID"sv),
  };
  SetTableName("OTAAliases"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// MarkAsdeleted is a timestamp here, while the similar column is a byte in Personel and a boolean
// in PointOfSales. One common test on its value cannot serve all three tables. The spelling, with
// a small d, differs as well.
TPacketDef::TPacketDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AdjustTimeRelative, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(MarkAsdeleted, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(PacketNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Relation(PacketItem_NEW, "PacketNumber"sv, "PacketItem_NEW"sv, "PacketNumber"sv),
      TEntryRow::Relation(ProductPricePacket, "PacketNumber"sv, "ProductPricePacket"sv, "FK_PacketNumber"sv),
  };
  SetTableName("Packet"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Keeps two wares side by side, each as a number and a text. The texts are stored copies rather
// than lookups, so a later change of Warename in Ware does not reach them. WareNumber1 belongs
// with WareText1 and WareNumber2 with WareText2, and they have to be changed in pairs.
TPacketCalculationDef::TPacketCalculationDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(MainText, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(PacketCalculationNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(WareNumber1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(WareNumber2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(WareText1, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(WareText2, TFieldType::ftString, 50, TEntryRow::V),
  };
  SetTableName("PacketCalculation"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// An item belongs to one packet through PacketNumber and to one ware through WareNumber, both
// flagged R. Text and price have Overwrite columns that sit beside the Warename given by the WARE
// lookup, so a display that reads only the lookup misses an item's own text. Arrangement and
// ArrangementOverwrite are both ftSmallint, so one can stand in for the other without conversion.
TPacketItem_NewDef::TPacketItem_NewDef(bool AValue) : TTableDef(AValue) {
  // Time and DepartureTime are strings of five characters, not time values, and they sort as text.
  // "9:30" comes after "10:00" because 9 is greater than 1, whereas "09:30" sorts before it.
  // Comparisons only work if the hours are written with two digits.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Arrangement, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ArrangementOverwrite, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(DebType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DepartmentServiceOverwrite, TFieldType::ftString, 32, TEntryRow::V),
      TEntryRow::Column(DepartureTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(IsMandatory, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PacketItemNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PacketNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(PostForfait, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PriceOverwrite, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(TextOverwrite, TFieldType::ftString, 80, TEntryRow::V),
      TEntryRow::Column(Time, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Relation(PACKETITEM_NEW_PACKET_NEW, "PacketNumber"sv, "Packet"sv, "PacketNumber"sv),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Relation(ArrangementRoomXtab, "PacketItemNumber"sv, "ArrangementRoomXtab"sv,
                          "PacketItemNumber"sv),
      TEntryRow::Relation(PacketItem_NewDepartmentXTab, "PacketItemNumber"sv,
                          "PacketItem_NewDepartmentXTab"sv, "PacketItemNumber"sv),
      TEntryRow::Relation(PacketItem_NEWRoomTypeXTab, "PacketItemNumber"sv, "PacketItem_NEWRoomTypeXTab"sv,
                          "PacketItemNumber"sv),
  };
  SetTableName("PacketItem_New"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Type_ is one of the three RK columns here, but only RV in ObjectHotelXTab. Code that picks out
// one row has to give the department, the item and Type_, as the first two alone may match more
// than one row. The department end shows Departments.Name.
TPacketItem_NewDepartmentXTabDef::TPacketItem_NewDepartmentXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Department, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(PacketItemNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Lookup(DEPARTMENTS, TFieldType::ftString, 50, "FK_Department"sv, "Departments"sv,
                        "PK_Department"sv, "Name"sv),
      TEntryRow::Relation(PACKETITEM_NEWDEPARTMENTXTAB_PACKETITEM_NEW, "PacketItemNumber"sv,
                          "PacketItem_NEW"sv, "PacketItemNumber"sv),
  };
  SetTableName("PacketItem_NewDepartmentXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The room type end is a lookup and shows RoomTypes.Type, ten characters at most, while the item
// end is a relation. A list of room types for an item can be displayed from this table's lookup,
// but details of the item have to be read through PacketItemNumber.
TPacketItem_NewRoomTypeXTabDef::TPacketItem_NewRoomTypeXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(PacketItemNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(PACKETITEM_NEWROOMTYPEXTAB_PACKETITEM_NEW, "PacketItemNumber"sv, "PacketItem_NEW"sv,
                          "PacketItemNumber"sv),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "RoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
  };
  SetTableName("PacketItem_NewRoomTypeXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// DocTypeNumber is matched with PrinterTypes.PkPrinterType, although the names do not suggest it.
// For DocTypeNumber 3, DocumentPart 1 and PrinterNumber 5, the row gives the tray, with the names
// taken from PrinterTypes row 3 and Printers row 5. DocumentPart has no lookup, and Tray is a
// single byte.
TPaperTraySetupDef::TPaperTraySetupDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DocTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(DocumentPart, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PrinterNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Tray, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Lookup(PRINTERS, TFieldType::ftString, 50, "PrinterNumber"sv, "Printers"sv,
                        "PrinterNumber"sv, "Name"sv),
      TEntryRow::Lookup(PRINTERTYPES, TFieldType::ftString, 50, "DocTypeNumber"sv, "PrinterTypes"sv,
                        "PkPrinterType"sv, "Name"sv),
  };
  SetTableName("PaperTraySetup"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Products refers to this table through a column of the same name, PensionTypeNumber. Before a
// type is removed, that relation is the place to see whether products still use it. Text and
// Description have equal length, but only Text is flagged RV.
TPensionTypesDef::TPensionTypesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(PensionTypeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Relation(Products, "PensionTypeNumber"sv, "Products"sv, "PensionTypeNumber"sv),
  };
  SetTableName("PensionTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The table name begins with Personal, the user table is Personel, and others begin with
// Personnel. Link rows hold these names as text, so the exact spelling of each has to be kept. The
// follow-up end is a relation, while the user end shows LastName.
TPersonalFollowUpXTabDef::TPersonalFollowUpXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FollowUpNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(FOLLOWUPXTAB_FOLLOWUP, "FollowUpNumber"sv, "FollowUp"sv, "FollowUpNumber"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "UserIDNumber"sv, "Personel"sv, "UserIDNumber"sv,
                        "LastName"sv),
  };
  SetTableName("PersonalFollowUpXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The 27 relations all start from UserIDNumber, but the column at the other end goes by several
// names, among them FK_UserIdNumber, FK_UserId, FkStaff, FK_StaffId and FK_Personel. The target
// column therefore has to be looked up for each table. GDPRApproveCustomerXTab is linked twice,
// for approving and for rejecting, and each identifier has the foreign column appended to stay
// distinct.
TPersonelDef::TPersonelDef(bool AValue) : TTableDef(AValue) {
  // DateOfBirth and EmploymentDate are strings of eight characters, and WorkDayStart and
  // WorkDayEnd strings of five, so they have to be parsed before any date or time arithmetic.
  // UserIDCode is a text of 20 and is not the number that other tables link to. LinkUserIDNumber,
  // ZipCodeNumber and FK_HallNumber have no link rows.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ActivePerson, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Address1, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Address2, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Address3, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(BankAccountNumber, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(BankName, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(CardCode, TFieldType::ftString, 1000, TEntryRow::V),
      TEntryRow::Column(DateOfBirth, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(DateOfPassword, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(EMailHotel, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(EmailOffice365LoginPassword, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(EmailOffice365LoginUsername, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(EmailPassword, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(EMailPrivate, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(EmploymentDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(EnableTimeRegistration, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FaxNumberHotel, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(FaxNumberPrivate, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(FDI, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(FirstName, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(FK_HallNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HomepageURL, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(Hotels, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(InPlannerSystem, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(LanguageIDPrefered, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(LastName, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(LastWareGroupNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(LinkUserIDNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MailSignature, TFieldType::ftString, 8000, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(MobilePhoneNumber, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(NoBackgroundImage, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PASSWD, TFieldType::ftString, 10, TEntryRow::RV),
      TEntryRow::Column(PasswordExpireAfter, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PasswordHash, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(PhoneHotel, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(PhonePrivate, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(PinCodeHash, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(PlanID, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SocialSecurityNumber, TFieldType::ftString, 16, TEntryRow::V),
      TEntryRow::Column(UserGroup, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(UserIDCode, TFieldType::ftString, 20, TEntryRow::RV),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(UserTypeNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(WorkDayEnd, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(WorkDayStart, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(ZipCodeNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(CashBoxPersonelXTab, "UserIDNumber"sv, "CashBoxPersonelXTab"sv, "FK_Personel"sv),
      TEntryRow::Relation(CategoryGroupPersonnelXTab, "UserIDNumber"sv, "CategoryGroupPersonnelXTab"sv,
                          "FK_UserIdNumber"sv),
      TEntryRow::Relation(CleanStatusLog, "UserIDNumber"sv, "CleanStatusLog"sv, "FK_UserIdNumber"sv),
      TEntryRow::Relation(CustomerExternalRefXtab, "UserIDNumber"sv, "CustomerExternalRefXtab"sv,
                          "FK_UserId"sv),
      TEntryRow::Relation(DebtorAccounting, "UserIDNumber"sv, "DebtorAccounting"sv, "FK_UserIdNumber"sv),
      TEntryRow::Relation(DKStatSubmitLog, "UserIDNumber"sv, "DKStatSubmitLog"sv, "FK_UserIdNumber"sv),
      TEntryRow::Relation(GDPRApproveCustomerXTabFK_UserIdNumberApprove, "UserIDNumber"sv,
                          "GDPRApproveCustomerXTab"sv, "FK_UserIdNumberApprove"sv),
      TEntryRow::Relation(GDPRApproveCustomerXTabFK_UserIdNumberReject, "UserIDNumber"sv,
                          "GDPRApproveCustomerXTab"sv, "FK_UserIdNumberReject"sv),
      TEntryRow::Relation(GiftTokenProlongLog, "UserIDNumber"sv, "GiftTokenProlongLog"sv,
                          "FK_UserIdNumber"sv),
      TEntryRow::Relation(Invoice, "UserIDNumber"sv, "Invoice"sv, "FkStaff"sv),
      TEntryRow::Relation(Invoices, "UserIDNumber"sv, "Invoices"sv, "UserIdNumber"sv),
      TEntryRow::Relation(LockedCustomers, "UserIDNumber"sv, "LockedCustomers"sv, "FK_UserIdNumber"sv),
      TEntryRow::Relation(LogKalvero, "UserIDNumber"sv, "LogKalvero"sv, "UserIdNumber"sv),
      TEntryRow::Relation(MISHistory, "UserIDNumber"sv, "MISHistory"sv, "FK_StaffId"sv),
      TEntryRow::Relation(PersonalFollowUpXTab, "UserIDNumber"sv, "PersonalFollowUpXTab"sv, "UserIDNumber"sv),
      TEntryRow::Relation(PersonelDepartmentsXtab, "UserIDNumber"sv, "PersonelDepartmentsXtab"sv,
                          "UserIDNumber"sv),
      TEntryRow::Relation(PersonelHotelXTab, "UserIDNumber"sv, "PersonelHotelXTab"sv, "FK_UserIdNumber"sv),
      TEntryRow::Relation(PersonelPicture, "UserIDNumber"sv, "PersonelPicture"sv, "UserIDNumber"sv),
      TEntryRow::Relation(PersonnelCardXTab, "UserIDNumber"sv, "PersonnelCardXTab"sv, "UserIDNumber"sv),
      TEntryRow::Relation(PersonnelLogin, "UserIDNumber"sv, "PersonnelLogin"sv, "FK_UserIdNumber"sv),
      TEntryRow::Relation(PersonnelLogInfo, "UserIDNumber"sv, "PersonnelLogInfo"sv, "FK_UserIdNumber"sv),
      TEntryRow::Relation(PersonnelSignatureXtab, "UserIDNumber"sv, "PersonnelSignatureXtab"sv,
                          "FK_UserIDNumber"sv),
      TEntryRow::Relation(KalveroExecuterLog, "UserIDNumber"sv, "KalveroExecuterLog"sv, "FK_UserIDNumber"sv),
      TEntryRow::Relation(RoomTypeDifferentialUpdateLog, "UserIDNumber"sv, "RoomTypeDifferentialUpdateLog"sv,
                          "FK_UserIdNumber"sv),
      TEntryRow::Relation(Titles, "UserIDNumber"sv, "Titles"sv, "UserIdNumber"sv),
      TEntryRow::Relation(TransactionExternalRefXTab, "UserIDNumber"sv, "TransactionExternalRefXTab"sv,
                          "FK_UserId"sv),
      TEntryRow::Relation(Transactions, "UserIDNumber"sv, "Transactions"sv, "UserIDNumber"sv),
  };
  // The lookups that lead here show LastName and repeat its type and length, ftString 50. If
  // LastName is widened, each PERSONEL lookup has to be changed too, including those under longer
  // identifiers such as PERSONELRELATION and PERSONELPICTURE_PERSONEL.
  SetTableName("Personel"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// UserIdNumber has no lookup here, and Personel has no relation to this table. Code that finds a
// user's data by walking the relations of Personel does not reach these rows and must query them
// separately. Access is stored per user, area and function, so a user with rights to three
// functions in one area has three rows.
TPersonelAccessDef::TPersonelAccessDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Access, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(AreaFunctionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(AreaNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("PersonelAccess"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Both ends are lookups, so a row yields Departments.Name and Personel.LastName at once.
// FK_Department is ftSmallint, as in PacketItem_NewDepartmentXTab, and the two have to stay equal
// if the department number is widened.
TPersonelDepartmentsXtabDef::TPersonelDepartmentsXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Department, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(DEPARTMENTSXTAB_DEPARTMENTS, TFieldType::ftString, 50, "FK_Department"sv,
                        "Departments"sv, "PK_Department"sv, "Name"sv),
      TEntryRow::Lookup(PERSONELDEPARTMENTSXTAB_PERSONEL, TFieldType::ftString, 50, "UserIDNumber"sv,
                        "Personel"sv, "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("PersonelDepartmentsXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A hotel is a Customer record: FK_HotelCustomerNumber is matched with Customer.CustomerNumber, as
// in MISHistory. For FK_HotelCustomerNumber 20 the CUSTOMER lookup shows the LastName of customer
// 20 as the hotel's name, while the other lookup shows the LastName of the user.
TPersonelHotelXTabDef::TPersonelHotelXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "FK_HotelCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(PERSONELHOTELXTAB_PERSONEL, TFieldType::ftString, 50, "FK_UserIdNumber"sv,
                        "Personel"sv, "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("PersonelHotelXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ImageData is flagged R although it has no link row, the one column in this file for which that
// is so. Pictures sit in a table apart from Personel, so reading a list of users does not have to
// load the image data.
TPersonelPictureDef::TPersonelPictureDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ImageData, TFieldType::ftBlob, 16, TEntryRow::R),
      TEntryRow::Column(ImageType, TFieldType::ftString, 10, TEntryRow::RV),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(PERSONELPICTURE_PERSONEL, TFieldType::ftString, 50, "UserIDNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("PersonelPicture"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// FK_UserIdNumber has the prefix of a linked column but no lookup, and Personel has no relation to
// this table, so names and entries must be joined by hand. Start and end are both plain V columns,
// and the definition does not demand that the end lies after the start, so callers have to check
// it.
TPersonnelCalendarDef::TPersonnelCalendarDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(EndDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PersonnelCalendarNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(StartDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
  };
  SetTableName("PersonnelCalendar"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Two columns lead to LogKalvero, one for creation and one for deletion. With LogNumberCreate 100
// and LogNumberDelete 250, LOGKALVERO2 shows the text of entry 100 and LOGKALVERO3 that of entry
// 250; the digits do not follow the row order. Only LogNumberCreate is flagged R, so readers
// should expect a card without a deletion entry.
TPersonnelCardXTabDef::TPersonnelCardXTabDef(bool AValue) : TTableDef(AValue) {
  // The two log lookups are ftWideMemo with length -1 because LogKalvero.Text is declared that
  // way. LogKalvero has the opposite relations, one for each of the two columns, so a change to
  // either column name has to be made in both arrays.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Card, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(LogNumberCreate, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(LogNumberDelete, TFieldType::ftInteger, 4),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CARDXTAB_CARD, "FK_Card"sv, "Card"sv, "PK_Card"sv),
      TEntryRow::Lookup(LOGKALVERO3, TFieldType::ftWideMemo, -1, "LogNumberDelete"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
      TEntryRow::Lookup(LOGKALVERO2, TFieldType::ftWideMemo, -1, "LogNumberCreate"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "UserIDNumber"sv, "Personel"sv, "UserIDNumber"sv,
                        "LastName"sv),
  };
  SetTableName("PersonnelCardXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The four columns are all flagged RK, DateStamp included, so no separate value is left to update.
// A further event for the same user is told apart by its time, action or program part. The user
// lookup is called PERSONELRELATION here, not PERSONEL as in PersonnelLogInfo.
TPersonnelLoginDef::TPersonnelLoginDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Action, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ProgramPart, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Lookup(PERSONELRELATION, TFieldType::ftString, 50, "FK_UserIdNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("PersonnelLogin"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ProgramPart is ftSmallint here but ftByte in PersonnelLogin, so a value above 255 fits only
// here. FK_CashBox has no flags while FK_UserIdNumber is R, so code should be prepared for an
// entry without a cash box, for which the CASHBOX lookup has no name to show.
TPersonnelLogInfoDef::TPersonnelLogInfoDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CreateDate, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(FK_CashBox, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(pid, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ProgramPart, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(spid, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(TerminalName, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Lookup(CASHBOX, TFieldType::ftString, 50, "FK_CashBox"sv, "CashBox"sv, "PK_CashBox"sv,
                        "Name"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserIdNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("PersonnelLogInfo"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The user end shows LastName, but the signature end is a relation without a shown field. To
// present or print a signature, read the Signature table with SignatureID equal to FK_SignatureID.
TPersonnelSignatureXtabDef::TPersonnelSignatureXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_SignatureID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserIDNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
      TEntryRow::Relation(SIGNATUREXTAB_SIGNATURE, "FK_SignatureID"sv, "Signature"sv, "SignatureID"sv),
  };
  SetTableName("PersonnelSignatureXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ClassName and ProcedureName end at 50 characters, so longer names must be shortened before they
// are written, while LogText is a wide memo and can take the full detail. FK_UserIDNumber is
// flagged R, so a log entry written by a background job still needs a user number.
TKalveroExecuterLogDef::TKalveroExecuterLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ClassName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(FK_UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(LogText, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(LogType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ProcedureName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserIDNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("KalveroExecuterLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Number is a two-byte auto-increment, matched by the ftSmallint FK_PointOfSaleNumber of
// MISHistory, whose lookup shows Text at the same length of 30. Changing either the number or the
// text means changing MISHistory too. The foreign columns are called FkPos, PointOfSaleNumber or
// FK_PointOfSaleNumber, depending on the table.
TPointOfSalesDef::TPointOfSalesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ExternalAccommodationType, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Number, TFieldType::ftAutoInc, 2, TEntryRow::K),
      TEntryRow::Column(RogerKeyCardAddKeyAction, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(RogerKeyCardCheckOutAction, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(VATcode, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Relation(CategoryPosXTab, "Number"sv, "CategoryPosXTab"sv, "FkPos"sv),
      TEntryRow::Relation(Customer, "Number"sv, "Customer"sv, "PointOfSaleNumber"sv),
      TEntryRow::Relation(MISHistory, "Number"sv, "MISHistory"sv, "FK_PointOfSaleNumber"sv),
      TEntryRow::Relation(ProductTypes, "Number"sv, "ProductTypes"sv, "PointOfSaleNumber"sv),
      TEntryRow::Relation(SegmentPointOfSaleXTab, "Number"sv, "SegmentPointOfSaleXTab"sv,
                          "PointOfSaleNumber"sv),
  };
  SetTableName("PointOfSales"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Assigns one member for each definition class above, in the same order, which makes a forgotten
// table easy to spot. A new table needs its constructor, a member in TKalveroDef and a line here;
// without the line, this method leaves the member as it was. A second call would assign all the
// members again, so pointers or references taken from the first results should not be relied on
// afterwards.
void TKalveroDef::CreateTablesLogKalvero() {
  LogKalvero = CreateTable<TLogKalveroDef>();
  MailAddresses = CreateTable<TMailAddressesDef>();
  MailAddressesHidden = CreateTable<TMailAddressesHiddenDef>();
  Maillog = CreateTable<TMaillogDef>();
  Mailscanner = CreateTable<TMailscannerDef>();
  MenuWare = CreateTable<TMenuWareDef>();
  MenuWareXtab = CreateTable<TMenuWareXtabDef>();
  MISBudget = CreateTable<TMISBudgetDef>();
  MISHistory = CreateTable<TMISHistoryDef>();
  MISTable = CreateTable<TMISTableDef>();
  MISTotals = CreateTable<TMISTotalsDef>();
  Newsletter = CreateTable<TNewsletterDef>();
  // NoteContents and NoteHeadline name each other in their link rows, so no order could put every
  // target first. Creating them one after the other works because a constructor passes only the
  // other table's name, not its object.
  NoteContents = CreateTable<TNoteContentsDef>();
  NoteContentsHidden = CreateTable<TNoteContentsHiddenDef>();
  NoteHeadline = CreateTable<TNoteHeadlineDef>();
  Notes = CreateTable<TNotesDef>();
  ObjectHotelXTab = CreateTable<TObjectHotelXTabDef>();
  OnlineBookType = CreateTable<TOnlineBookTypeDef>();
  OnlineBookTypeHallXTab = CreateTable<TOnlineBookTypeHallXTabDef>();
  OnlineBookTypeProductXTab = CreateTable<TOnlineBookTypeProductXTabDef>();
  OnlineBookTypeWareXTab = CreateTable<TOnlineBookTypeWareXTabDef>();
  OnlineBookTypeXTab = CreateTable<TOnlineBookTypeXTabDef>();
  OnlineImageURL = CreateTable<TOnlineImageURLDef>();
  OnlinePayment = CreateTable<TOnlinePaymentDef>();
  OnlineReservationStatus = CreateTable<TOnlineReservationStatusDef>();
  OnlineRoomTypes = CreateTable<TOnlineRoomTypesDef>();
  OnlineRoomTypesImagesXTab = CreateTable<TOnlineRoomTypesImagesXTabDef>();
  OnlineRoomTypesTranslated = CreateTable<TOnlineRoomTypesTranslatedDef>();
  OnlineWareDelivery = CreateTable<TOnlineWareDeliveryDef>();
  OTAInvCountNotifLog = CreateTable<TOTAInvCountNotifLogDef>();
  OTALog = CreateTable<TOTALogDef>();
  OTALogBase = CreateTable<TOTALogBaseDef>();
  // The detail tables are created before OTAPostMain, although their OTAPOSTMAIN rows point to it.
  // This order concerns the definitions only; when data is written, the OTAPostMain row has to
  // come first so that its Id is known.
  OTAPostDelta = CreateTable<TOTAPostDeltaDef>();
  OTAPostHotelAvailNotif = CreateTable<TOTAPostHotelAvailNotifDef>();
  OTAPostHotelBookingRuleNotif = CreateTable<TOTAPostHotelBookingRuleNotifDef>();
  OTAPostHotelInvAdjust = CreateTable<TOTAPostHotelInvAdjustDef>();
  OTAPostHotelInvCountNotif = CreateTable<TOTAPostHotelInvCountNotifDef>();
  OTAPostHotelRateAmountNotif = CreateTable<TOTAPostHotelRateAmountNotifDef>();
  OTAPostHotelRatePlanNotif = CreateTable<TOTAPostHotelRatePlanNotifDef>();
  OTAPostHotelResNotif = CreateTable<TOTAPostHotelResNotifDef>();
  OTAPostLoyaltyCertificateRedemption = CreateTable<TOTAPostLoyaltyCertificateRedemptionDef>();
  OTAPostMain = CreateTable<TOTAPostMainDef>();
  OTAPostProfile = CreateTable<TOTAPostProfileDef>();
  OTARequestor = CreateTable<TOTARequestorDef>();
  OTAAliases = CreateTable<TOTAAliasesDef>();
  Packet = CreateTable<TPacketDef>();
  PacketCalculation = CreateTable<TPacketCalculationDef>();
  PacketItem_New = CreateTable<TPacketItem_NewDef>();
  PacketItem_NewDepartmentXTab = CreateTable<TPacketItem_NewDepartmentXTabDef>();
  PacketItem_NewRoomTypeXTab = CreateTable<TPacketItem_NewRoomTypeXTabDef>();
  PaperTraySetup = CreateTable<TPaperTraySetupDef>();
  PensionTypes = CreateTable<TPensionTypesDef>();
  PersonalFollowUpXTab = CreateTable<TPersonalFollowUpXTabDef>();
  Personel = CreateTable<TPersonelDef>();
  PersonelAccess = CreateTable<TPersonelAccessDef>();
  PersonelDepartmentsXtab = CreateTable<TPersonelDepartmentsXtabDef>();
  PersonelHotelXTab = CreateTable<TPersonelHotelXTabDef>();
  PersonelPicture = CreateTable<TPersonelPictureDef>();
  PersonnelCalendar = CreateTable<TPersonnelCalendarDef>();
  PersonnelCardXTab = CreateTable<TPersonnelCardXTabDef>();
  PersonnelLogin = CreateTable<TPersonnelLoginDef>();
  PersonnelLogInfo = CreateTable<TPersonnelLogInfoDef>();
  PersonnelSignatureXtab = CreateTable<TPersonnelSignatureXtabDef>();
  KalveroExecuterLog = CreateTable<TKalveroExecuterLogDef>();
  PointOfSales = CreateTable<TPointOfSalesDef>();
}

} // namespace kalvero
