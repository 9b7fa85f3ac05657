// Table definitions of the catalogue, AccountDaily to CategoryPosXTab.
#include "schema/KalveroFX.h"

namespace kalvero {

// Each table constructor follows one pattern: a local array of rows, the table name, then a single
// AddEntryRows call that takes the whole array. A Lookup row reads as source column, target table,
// matching column and shown column. Here FK_DepartmentNumber is matched with
// Departments.PK_Department and yields Name. Only the description of the table is built, so no
// data is read or written in the constructor body.
TAccountDailyDef::TAccountDailyDef(bool AValue) : TTableDef(AValue) {
  // With static constexpr the rows are constants with static storage, so the array stays valid
  // after the constructor returns. It also means every argument must be a constant expression: a
  // row cannot depend on AValue or on the state of the object being built.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AccountNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(AmountCredit, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AmountDebit, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Date, TFieldType::ftString, 8, TEntryRow::RK),
      TEntryRow::Column(FK_DepartmentNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(TurnOverCredit, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TurnOverDebit, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Lookup(DEPARTMENTS, TFieldType::ftString, 50, "FK_DepartmentNumber"sv, "Departments"sv,
                        "PK_Department"sv, "Name"sv),
  };
  // The sv suffix makes a string_view over a literal. The literal lives as long as the program, so
  // the view never dangles, whether or not the callee keeps it.
  SetTableName("AccountDaily"sv);
  // The row count comes from the array type, here nine: eight columns and one lookup. Adding or
  // removing a row therefore needs no second edit. This works only while TableRows is a real
  // array, since std::size does not compile for a plain pointer.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A pure pair table of account and department. It has no Lookup or Relation row, so code that
// needs the account text or department name must match the numbers itself. FK_Department is a
// two-byte Smallint, as FK_DepartmentNumber is in AccountDaily.
TAccountDepartmentXtabDef::TAccountDepartmentXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AccountNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_Department, TFieldType::ftSmallint, 2, TEntryRow::RK),
  };
  SetTableName("AccountDepartmentXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The two foreign columns are tied in different ways. FK_AccountNumber uses a Lookup, which names
// a column to show (AccountText), while FK_GiftTokenTypeId uses a Relation, which names only the
// column to match. The lookup width of 50 equals that of AccountText in Accounts, so a change to
// one calls for a change to the other.
TAccountGiftTokenTypeXTabDef::TAccountGiftTokenTypeXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_AccountNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_GiftTokenTypeId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ACCOUNTSREL, TFieldType::ftString, 50, "FK_AccountNumber"sv, "Accounts"sv,
                        "AccountNumber"sv, "AccountText"sv),
      TEntryRow::Relation(GIFTTOKENTYPEXTAB_GIFTTOKENTYPEREL, "FK_GiftTokenTypeId"sv, "GiftTokenType"sv,
                          "Id"sv),
  };
  SetTableName("AccountGiftTokenTypeXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// AccountGroupNumber and GroupNumber are two different values: the first is an auto-increment
// number, the second an ordinary integer. Accounts also has an AccountGroupNumber column, but
// neither definition holds a row that ties them, so the join is left to the code that uses the
// tables. MarkAsDeleted is text of width 10 here, not a boolean.
TAccountGroupsDef::TAccountGroupsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AccountGroupNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(GroupName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(GroupNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftString, 10, TEntryRow::V),
  };
  SetTableName("AccountGroups"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// AccountNumber is the starting point of six relations to other tables. DebtorAccounting and Ware
// are each reached twice through different columns, so each of those relations needs its own
// identifier. The one called plain Ware matches ResultAccountNumber, while
// WareBalanceAccountNumber matches BalanceAccountNumber; mixing them up gives valid but different
// rows.
TAccountsDef::TAccountsDef(bool AValue) : TTableDef(AValue) {
  // FkAccountVatGroup passes no flag, so the default of Column applies; it is also the source of
  // the ACCOUNTVATGROUP lookup. In these definitions an upper-case row identifier points from a
  // foreign column to the table it refers to, while a mixed-case one points from this table's own
  // number to the tables that refer to it.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AccountArt, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AccountGroupNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AccountNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(AccountText, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(AccountType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Balance, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Code, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(DFRB, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ExportAccountNumber, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(ExportAccountSummarized, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ExportDepartmentNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ExportProjectCodeNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FkAccountVatGroup, TFieldType::ftInteger, 4),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(TurnOverGroupNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(VAT, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(VatAccountNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(VATValueNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(ACCOUNTVATGROUP, TFieldType::ftString, 50, "FkAccountVatGroup"sv, "AccountVatGroup"sv,
                        "PkAccountVatGroup"sv, "Name"sv),
      TEntryRow::Relation(AccountGiftTokenTypeXTab, "AccountNumber"sv, "AccountGiftTokenTypeXTab"sv,
                          "FK_AccountNumber"sv),
      TEntryRow::Relation(DebtorAccountingFK_AccountNumberBalance, "AccountNumber"sv, "DebtorAccounting"sv,
                          "FK_AccountNumberBalance"sv),
      TEntryRow::Relation(DebtorAccountingFK_AccountNumberPayment, "AccountNumber"sv, "DebtorAccounting"sv,
                          "FK_AccountNumberPayment"sv),
      TEntryRow::Relation(MISHistory, "AccountNumber"sv, "MISHistory"sv, "FK_AccountNumber"sv),
      TEntryRow::Relation(WareBalanceAccountNumber, "AccountNumber"sv, "Ware"sv, "BalanceAccountNumber"sv),
      TEntryRow::Relation(Ware, "AccountNumber"sv, "Ware"sv, "ResultAccountNumber"sv),
  };
  // Other tables refer to this one by text: AccountVatGroup and AccountGiftTokenTypeXTab both name
  // "Accounts" in their rows. A changed spelling here would still compile, but those rows would go
  // on naming the old table, so all the literals must change together.
  SetTableName("Accounts"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// This is the other end of the ACCOUNTVATGROUP lookup in Accounts. There an account finds the Name
// of its group; here the relation leads from PkAccountVatGroup back to all accounts with that
// number. The lookup has its own width of 50, so widening Name here, say to 80, leaves the
// looked-up field at 50 until it is changed too.
TAccountVatGroupDef::TAccountVatGroupDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(OrderNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PkAccountVatGroup, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Profile, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Relation(Accounts, "PkAccountVatGroup"sv, "Accounts"sv, "FkAccountVatGroup"sv),
  };
  SetTableName("AccountVatGroup"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The month is held as one text column of width 7, whereas BudgetMonth splits it into integer Year
// and Month columns. Matching the two tables by period therefore needs a conversion, although
// TurnoverGroup has the same name and type in both. Ratio is a float and is accompanied by a
// separate boolean column, so both should be read and written together.
TAdditionalSalesFromTurnoverDef::TAdditionalSalesFromTurnoverDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_DepartmentNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Ratio, TFieldType::ftFloat, 8, TEntryRow::RV),
      TEntryRow::Column(RatioInPercent, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(TurnoverGroup, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(YearMonth, TFieldType::ftString, 7, TEntryRow::RK),
  };
  SetTableName("AdditionalSalesFromTurnover"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// FkAddress is matched with ReservationAddress.AddressNumber, a column with another name, and the
// lookup yields LastName. Several mails can share one address number, because each row has its own
// auto-increment PkAddressMail.
TAddressMailDef::TAddressMailDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FkAddress, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Mail, TFieldType::ftString, 150, TEntryRow::RV),
      TEntryRow::Column(MailType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(PkAddressMail, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Lookup(RESERVATIONADDRESS, TFieldType::ftString, 50, "FkAddress"sv, "ReservationAddress"sv,
                        "AddressNumber"sv, "LastName"sv),
  };
  SetTableName("AddressMail"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The auto-increment number is only two bytes wide. CampaignCodesHotel stores its
// FK_AllocationProfileNumber as a four-byte integer, so a value can be valid there and still not
// fit here. HotelNumber is also two bytes in this table but four in Allotments, so take the width
// from the definition in hand.
TAllocationProfileDef::TAllocationProfileDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllocationProfileNumber, TFieldType::ftAutoInc, 2, TEntryRow::K),
      TEntryRow::Column(DefaultProfile, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Shortcut, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 30, TEntryRow::RV),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Relation(RoomAllocationProfileXTab, "AllocationProfileNumber"sv,
                          "RoomAllocationProfileXTab"sv, "AllocationProfileNumber"sv),
  };
  SetTableName("AllocationProfile"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds a note for a pair of allotment and hotel, kept apart from AllotmentHotelXTAB, which lists
// such pairs without text. Nothing ties the two tables, so removing a pair there does not by
// itself touch the note here.
TAllotmentHotelNoteDef::TAllotmentHotelNoteDef(bool AValue) : TTableDef(AValue) {
  // Note passes -1 where a column such as a string passes a positive width. Code that uses the
  // width as a length or buffer size must test for this value first, as a negative number turned
  // into an unsigned size becomes huge.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_AllotmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Note, TFieldType::ftWideMemo, -1, TEntryRow::V),
  };
  SetTableName("AllotmentHotelNote"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A hotel is a row of Customer: HotelCustomerNumber is matched with Customer.CustomerNumber, and
// the text shown for the hotel is that customer's LastName. BonusPointsManual and CashBox reach
// their hotels in the same way. The allotment side shows Allotments.Name, and both widths follow
// the target columns, 50 and 60.
TAllotmentHotelXTABDef::TAllotmentHotelXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllotmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ALLOTMENTS, TFieldType::ftString, 50, "AllotmentNumber"sv, "Allotments"sv,
                        "AllotmentNumber"sv, "Name"sv),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "HotelCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("AllotmentHotelXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Describes counts for one allotment, date and room type. DateStamp is text of width 8 here, while
// AddressMail has none and tables such as Attachment use a timestamp under that name, so compare
// it as text or convert it first.
TAllotmentLinesDef::TAllotmentLinesDef(bool AValue) : TTableDef(AValue) {
  // TotalChange is a four-byte integer, but InitialCount and AvailBeforeRelease are two-byte
  // Smallints. Do sums of them in the wider type: 32767 plus 1 fits an integer but no longer fits
  // a Smallint.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllotmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(AvailBeforeRelease, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Blocked, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftString, 8, TEntryRow::RK),
      TEntryRow::Column(InitialCount, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(TotalChange, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(ALLOTMENTS, TFieldType::ftString, 50, "AllotmentNumber"sv, "Allotments"sv,
                        "AllotmentNumber"sv, "Name"sv),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "RoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
  };
  SetTableName("AllotmentLines"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// In spite of the word Payment, the second column points to Ware: FK_Warenumber is matched with
// Ware.WareNumber and shows Warename. The link between an allotment and its means of payment is
// thus a link to a ware row. Note the lower-case n in FK_Warenumber, which the lookup's source
// literal repeats exactly.
TAllotmentPaymentXTABDef::TAllotmentPaymentXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_AllotmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_Warenumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ALLOTMENTS, TFieldType::ftString, 50, "FK_AllotmentNumber"sv, "Allotments"sv,
                        "AllotmentNumber"sv, "Name"sv),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "FK_Warenumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("AllotmentPaymentXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Neither this table nor Allotments has a row that joins the two, so the caller must match the
// numbers. The spellings AllotMentNumber and PointOfsaleNumber differ in case from the usual ones.
// The first argument is a C++ identifier, so a corrected spelling in this place alone would not
// match its declaration.
TAllotmentPOSxtabDef::TAllotmentPOSxtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllotMentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PointOfsaleNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
  };
  SetTableName("AllotmentPOSxtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// AllotmentLines, AllotmentHotelXTAB and AllotmentPaymentXTAB look up Name here. In the other
// direction, eight relations start from AllotmentNumber, and the column they match is spelled in
// three ways: AllotmentNumber, FK_AllotmentNumber and, for Location, FKAllotmentNumber. Take the
// name from the row, not by analogy with a neighbouring one.
TAllotmentsDef::TAllotmentsDef(bool AValue) : TTableDef(AValue) {
  // MarkAsDeleted is a timestamp here, text in Accounts and a boolean in Category, so one shared
  // test for deleted rows has to look at the column type. Active is an integer, not a boolean.
  // FK_ProductNumber and FK_ProjectCode pass no flag; both are the sources of relations to parent
  // tables.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Active, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AllotmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ChainName, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(EndDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_ProjectCode, TFieldType::ftSmallint, 2),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ReleaseDays, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(StartDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(AllotmentLines, "AllotmentNumber"sv, "AllotmentLines"sv, "AllotmentNumber"sv),
      TEntryRow::Relation(PROJECTCODES, "FK_ProjectCode"sv, "ProjectCodes"sv, "PK_ProjectCode"sv),
      TEntryRow::Relation(AllotmentHotelXTAB, "AllotmentNumber"sv, "AllotmentHotelXTAB"sv,
                          "AllotmentNumber"sv),
      TEntryRow::Relation(AllotmentPaymentXTAB, "AllotmentNumber"sv, "AllotmentPaymentXTAB"sv,
                          "FK_AllotmentNumber"sv),
      TEntryRow::Relation(CustomerAllotmentsXTab, "AllotmentNumber"sv, "CustomerAllotmentsXTab"sv,
                          "AllotmentNumber"sv),
      TEntryRow::Relation(Location, "AllotmentNumber"sv, "Location"sv, "FKAllotmentNumber"sv),
      TEntryRow::Relation(ProductExtended, "AllotmentNumber"sv, "ProductExtended"sv, "FK_AllotmentNumber"sv),
      TEntryRow::Relation(ReservationMain, "AllotmentNumber"sv, "ReservationMain"sv, "AllotmentNumber"sv),
      TEntryRow::Relation(WareAllotmentXTab, "AllotmentNumber"sv, "WareAllotmentXTab"sv,
                          "FK_AllotmentNumber"sv),
  };
  SetTableName("Allotments"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pairs an allotment with a segment. The segment number is a two-byte Smallint, the same type that
// Availability uses for FK_SegmentNumber. Allotments has no relation to this table, so walking the
// relations of an allotment does not reach its segments.
TAllotmentSegXTabDef::TAllotmentSegXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllotmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SegmentNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
  };
  SetTableName("AllotmentSegXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// AreaNumber groups the functions, but no row says which table it belongs to, so an area without a
// parent cannot be noticed from this definition. AreaFunctionNumber is the auto-increment number;
// AreaNumber is a narrower, ordinary Smallint that may repeat.
TAreaFunctionsDef::TAreaFunctionsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AreaFunctionNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(AreaNumber, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 30, TEntryRow::RV),
  };
  SetTableName("AreaFunctions"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

TArrangementLineDepartmentXTabDef::TArrangementLineDepartmentXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ArrangementLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_DepartmentNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Relation(ARRANGEMENTLINES, "FK_ArrangementLineNumber"sv, "ArrangementLines"sv,
                          "ArrangementLineNumber"sv),
      TEntryRow::Lookup(DEPARTMENTS, TFieldType::ftString, 50, "FK_DepartmentNumber"sv, "Departments"sv,
                        "PK_Department"sv, "Name"sv),
  };
  SetTableName("ArrangementLineDepartmentXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ArrangementLineLogPk is a plain integer, not an auto-increment column, so as far as this
// definition goes the writer has to supply the number. ArrangementLineFk and WareFk have no
// Relation or Lookup row, so a log entry is described without any tie to a line or ware that still
// exists.
TArrangementLineLogDef::TArrangementLineLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ArrangementLineFk, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ArrangementLineLogPk, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(Pcs, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Text, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(WareFk, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("ArrangementLineLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The central table of the arrangement group. Four relations lead from ArrangementLineNumber to
// the link tables for departments, conference lines, reservations and rooms. ArrangementMenuXTab
// is not among them, although it has a column of the same name, and has to be joined by hand.
TArrangementLinesDef::TArrangementLinesDef(bool AValue) : TTableDef(AValue) {
  // Date, Time, DepartureTime and PacketItemTime are text, while TimeDT is a timestamp; a change
  // of time may concern both Time and TimeDT. The COUNTRIESCURRENCY lookup matches
  // FK_CurrencyCountryNumber with Countries and shows CountryName, so the text it yields is a
  // country and not a currency code.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ArrangementLineNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(AttachedRoomLine, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Correction, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CurrencyRate, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Date, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(DepartureTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(FK_CurrencyCountryNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_ExDepartment, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_HallLineNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_HallNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_PacketChargeDepartment, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HallNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsArrLineMoved, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsPiecesUserModified, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsUserModified, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Note, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(PacketItemNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PacketItemPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(PacketItemTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(PacketItemWareNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PacketItemWareText, TFieldType::ftString, 80, TEntryRow::V),
      TEntryRow::Column(Pieces, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PiecesModifiedDiff, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PlaceText, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(Price, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Priority, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(ReadOnly, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Time, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(TimeDT, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(TotalPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(WareHasRule, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(WareText, TFieldType::ftString, 80, TEntryRow::V),
      TEntryRow::Lookup(COUNTRIESCURRENCY, TFieldType::ftString, 30, "FK_CurrencyCountryNumber"sv,
                        "Countries"sv, "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Relation(ArrangementLineDepartmentXTab, "ArrangementLineNumber"sv,
                          "ArrangementLineDepartmentXTab"sv, "FK_ArrangementLineNumber"sv),
      TEntryRow::Relation(ArrangementReservationConferenceLineXtab, "ArrangementLineNumber"sv,
                          "ArrangementReservationConferenceLineXtab"sv, "ArrangementLineNumber"sv),
      TEntryRow::Relation(ArrangementReservationsXtab, "ArrangementLineNumber"sv,
                          "ArrangementReservationsXtab"sv, "ArrangementLineNumber"sv),
      TEntryRow::Relation(ArrangementRoomXtab, "ArrangementLineNumber"sv, "ArrangementRoomXtab"sv,
                          "ArrangementLineNumber"sv),
  };
  // The relations in ArrangementLineDepartmentXTab and the conference, reservation and room link
  // tables all name "ArrangementLines" as their target, so this literal is shared by five
  // definitions in all.
  SetTableName("ArrangementLines"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Repeats most columns of ArrangementLines but not ArrangementLineNumber, IsArrLineMoved,
// IsUserModified, TimeDT or WareHasRule. GuestNumber, LineNumber, ReferenceNumber and
// LastUpdDateStamp are added instead. With no ArrangementLineNumber column, a row here has to be
// traced back through the reference, guest and line numbers. A column added to ArrangementLines
// does not appear here by itself.
TArrangementLinesDeletedDef::TArrangementLinesDeletedDef(bool AValue) : TTableDef(AValue) {
  // PacketItemWarenumber has a lower-case n here and a capital one in ArrangementLines, so code
  // that copies fields between the two by name must ignore case. FK_CurrencyCountryNumber and
  // WareNumber carry V here and no flag there; this table has no lookup rows that start from them.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AttachedRoomLine, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Correction, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CurrencyRate, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Date, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(DepartureTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(FK_CurrencyCountryNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_ExDepartment, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_HallLineNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_HallNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_PacketChargeDepartment, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(HallNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsPiecesUserModified, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(LastUpdDateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(LineNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Note, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(PacketItemNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PacketItemPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(PacketItemTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(PacketItemWarenumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PacketItemWareText, TFieldType::ftString, 80, TEntryRow::V),
      TEntryRow::Column(Pieces, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PiecesModifiedDiff, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PlaceText, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(Price, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Priority, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(ReadOnly, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Time, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(TotalPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(WareText, TFieldType::ftString, 80, TEntryRow::V),
  };
  SetTableName("ArrangementLinesDeleted"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds a smaller set of the columns of ArrangementLinesDeleted, plus FK_DepartmentNumber. That
// column is a four-byte integer here but a two-byte Smallint in ArrangementLineDepartmentXTab.
// ReferenceNumber, GuestNumber, LineNumber and PacketItemNumber carry the same flag, RV, whereas
// PacketItemNumber has only V in the other deleted-lines table.
TArrangementLinesDepDeletedDef::TArrangementLinesDepDeletedDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Date, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(DepartureTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(FK_DepartmentNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(LineNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PacketItemNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PacketItemPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(PacketItemTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(PacketItemWarenumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PacketItemWareText, TFieldType::ftString, 80, TEntryRow::V),
      TEntryRow::Column(Price, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Time, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("ArrangementLinesDepDeleted"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Both columns are integers of the same type, and only their names tell the two roles apart.
// Swapping them when a row is written would pass every type check and turn the link around. No
// Relation row ties either column to ArrangementLines.
TArrangementMenuXTabDef::TArrangementMenuXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ArrangementLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(MenuArrangementLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("ArrangementMenuXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Both sides use Relation rows, so the table offers the linked rows but no text of its own. The
// column names on each side equal those in the target table. ArrangementLines has the opposite
// relation to this table, which allows a walk from a line to its conference lines and back.
TArrangementReservationConferenceLineXtabDef::TArrangementReservationConferenceLineXtabDef(bool AValue)
    : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ArrangementLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ReservationConfLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(ARRANGEMENTLINES, "ArrangementLineNumber"sv, "ArrangementLines"sv,
                          "ArrangementLineNumber"sv),
      TEntryRow::Relation(RESERVATIONCONFERENCELINEXTAB_RESERVATIONCONFERENCELINE,
                          "ReservationConfLineNumber"sv, "ReservationConferenceLine"sv,
                          "ReservationConfLineNumber"sv),
  };
  SetTableName("ArrangementReservationConferenceLineXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Of the four numbers, only ArrangementLineNumber has a Relation. ReferenceNumber and GuestNumber,
// which also appear together in ArrangementLinesDeleted, must be matched by the calling code.
// PlusProductLineNumber is part of every row, so two rows can agree on line, reference and guest
// and still differ in it.
TArrangementReservationsXtabDef::TArrangementReservationsXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ArrangementLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PlusProductLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(ARRANGEMENTLINES, "ArrangementLineNumber"sv, "ArrangementLines"sv,
                          "ArrangementLineNumber"sv),
  };
  SetTableName("ArrangementReservationsXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links a line to a room line and a packet item. The packet item relation points to the table
// "PacketItem_NEW", so a search for the name PacketItem alone finds a different literal.
// Linenumber, with its lower-case n, has no Relation, unlike ArrangementLineNumber and
// PacketItemNumber.
TArrangementRoomXtabDef::TArrangementRoomXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ArrangementLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Linenumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PacketItemNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PlusProductLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(ARRANGEMENTLINES, "ArrangementLineNumber"sv, "ArrangementLines"sv,
                          "ArrangementLineNumber"sv),
      TEntryRow::Relation(PACKETITEM_NEW, "PacketItemNumber"sv, "PacketItem_NEW"sv, "PacketItemNumber"sv),
  };
  SetTableName("ArrangementRoomXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The row has no owner column. Customers, products and reservations reach an attachment through
// their own tables, so one attachment can be used from several places. Check all three relations
// before treating a row as unused. ProductCertificate matches on FK_CertificateAttachmentID, while
// the other two use AttachmentNumber.
TAttachmentDef::TAttachmentDef(bool AValue) : TTableDef(AValue) {
  // Blob passes no flag, as do New_Value_Blob in Audit_Log_Data and CarResBookingBarCode in
  // CarResReservationXtab; code that selects columns by flag therefore treats them apart from the
  // rest. DateStamp is a timestamp of width 4 here, while most timestamps in these tables have
  // width 8.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AddressTypeNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(AttachmentNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Batch, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Blob, TFieldType::ftBlob, 16),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 4, TEntryRow::RV),
      TEntryRow::Column(FileGroup, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Name, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(Readonly, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(TemplateNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Relation(CustomerAttachmentXTab, "AttachmentNumber"sv, "CustomerAttachmentXTab"sv,
                          "AttachmentNumber"sv),
      TEntryRow::Relation(ProductCertificate, "AttachmentNumber"sv, "ProductCertificate"sv,
                          "FK_CertificateAttachmentID"sv),
      TEntryRow::Relation(ReservationAttachmentXTab, "AttachmentNumber"sv, "ReservationAttachmentXTab"sv,
                          "AttachmentNumber"sv),
  };
  SetTableName("Attachment"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Has all the columns of Attachment, with CustomerNumber, GuestNumber and ReferenceNumber added,
// so the owner is stored in the row instead of in a link table. There are no relations.
// AttachmentNumber is auto-increment in both tables, so an equal number in the two does not prove
// that it is the same attachment.
TAttachmentHiddenDef::TAttachmentHiddenDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AddressTypeNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(AttachmentNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Batch, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Blob, TFieldType::ftBlob, 16),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 4, TEntryRow::RV),
      TEntryRow::Column(FileGroup, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Name, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(Readonly, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(TemplateNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
  };
  SetTableName("AttachmentHidden"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Each row describes one changed column, named in Col_Name, and belongs to a row of
// Audit_Log_Transactions. A transaction that changes three columns of one record would be
// described by three rows here with the same Audit_Log_Transaction_Id.
TAudit_Log_DataDef::TAudit_Log_DataDef(bool AValue) : TTableDef(AValue) {
  // A new value has three possible columns: text of width 8000, a memo and a blob. An old value
  // has two, text and memo. A reader that shows a change must look in all of them rather than in
  // New_Value and Old_Value alone.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Audit_Log_Data_Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Audit_Log_Transaction_Id, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Col_Name, TFieldType::ftString, 128, TEntryRow::RV),
      TEntryRow::Column(Data_Type, TFieldType::ftString, 1, TEntryRow::V),
      TEntryRow::Column(Key1, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(Key2, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(Key3, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(Key4, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(New_Value, TFieldType::ftString, 8000, TEntryRow::V),
      TEntryRow::Column(New_Value_Blob, TFieldType::ftBlob, 16),
      TEntryRow::Column(New_Value_Long, TFieldType::ftMemo, 16, TEntryRow::V),
      TEntryRow::Column(Old_Value, TFieldType::ftString, 8000, TEntryRow::V),
      TEntryRow::Column(Old_Value_Long, TFieldType::ftMemo, 16, TEntryRow::V),
      TEntryRow::Column(Primary_Key, TFieldType::ftString, 1500, TEntryRow::RV),
      TEntryRow::Column(Primary_Key_Data, TFieldType::ftString, 1500, TEntryRow::RV),
      TEntryRow::Relation(AUDIT_LOG_TRANSACTIONSRELATION, "Audit_Log_Transaction_Id"sv,
                          "Audit_Log_Transactions"sv, "Audit_Log_Transaction_Id"sv),
  };
  SetTableName("Audit_Log_Data"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links one audit transaction to another. Both relations go to the same table and the same column,
// Audit_Log_Transaction_Id, and differ only in their source column. The identifiers therefore need
// the suffix 1 to stay distinct: AUDIT_LOG_TRANSACTIONS belongs to Id1 and AUDIT_LOG_TRANSACTIONS1
// to Id2.
TAudit_Log_TransactionAudit_Log_TransactionXTabDef::TAudit_Log_TransactionAudit_Log_TransactionXTabDef(
    bool AValue)
    : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FKAudit_Log_Transaction_Id1, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKAudit_Log_Transaction_Id2, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(AUDIT_LOG_TRANSACTIONS, "FKAudit_Log_Transaction_Id1"sv, "Audit_Log_Transactions"sv,
                          "Audit_Log_Transaction_Id"sv),
      TEntryRow::Relation(AUDIT_LOG_TRANSACTIONS1, "FKAudit_Log_Transaction_Id2"sv,
                          "Audit_Log_Transactions"sv, "Audit_Log_Transaction_Id"sv),
  };
  SetTableName("Audit_Log_TransactionAudit_Log_TransactionXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds what is common to a change: who, when, which program, host and table. The single column
// values are in Audit_Log_Data, reached through Audit_Log_Transaction_Id. The name of the user is
// stored as text in Modified_By as well as by number in FK_UserIdNumber, which has no lookup.
TAudit_Log_TransactionsDef::TAudit_Log_TransactionsDef(bool AValue) : TTableDef(AValue) {
  // The link table is reached twice, since a transaction can stand on either side. For a stored
  // pair (7, 9), transaction 7 finds it through Id1 and transaction 9 through Id2, so a full
  // search follows both relations. The identifier without a column suffix is the one for Id2.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Affected_Rows, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(App_Name, TFieldType::ftString, 128, TEntryRow::RV),
      TEntryRow::Column(Audit_Action_Id, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(Audit_Log_Transaction_Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Database, TFieldType::ftString, 256, TEntryRow::V),
      TEntryRow::Column(FK_CashBox, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Host_Name, TFieldType::ftString, 128, TEntryRow::RV),
      TEntryRow::Column(Modified_By, TFieldType::ftString, 128, TEntryRow::RV),
      TEntryRow::Column(Modified_Date, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(ProgramPart, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(RealDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(SysObj_Id, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Table_Name, TFieldType::ftString, 522, TEntryRow::RV),
      TEntryRow::Column(Table_Schema, TFieldType::ftString, 522, TEntryRow::RV),
      TEntryRow::Column(TerminalName, TFieldType::ftString, 500, TEntryRow::RV),
      TEntryRow::Relation(Audit_Log_Data, "Audit_Log_Transaction_Id"sv, "Audit_Log_Data"sv,
                          "Audit_Log_Transaction_Id"sv),
      TEntryRow::Relation(Audit_Log_TransactionAudit_Log_TransactionXTabFKAudit_Log_Transaction_Id1,
                          "Audit_Log_Transaction_Id"sv, "Audit_Log_TransactionAudit_Log_TransactionXTab"sv,
                          "FKAudit_Log_Transaction_Id1"sv),
      TEntryRow::Relation(Audit_Log_TransactionAudit_Log_TransactionXTab, "Audit_Log_Transaction_Id"sv,
                          "Audit_Log_TransactionAudit_Log_TransactionXTab"sv,
                          "FKAudit_Log_Transaction_Id2"sv),
  };
  SetTableName("Audit_Log_Transactions"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Counts and price are kept by two dates, Date and DateSales, and by hotel, room type, segment and
// point of sale. To get the total for one Date, sum over the other five columns. Both dates are
// timestamps here, unlike the text Date of AccountDaily, so a time part can make two values of one
// day differ.
TAvailabilityDef::TAvailabilityDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Adult, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AllotmentRoom, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Children1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Children2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Date, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(DateSales, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(FK_PointOfSaleNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(FK_RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_SegmentNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PaxAllotment, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SoldPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(SoldRoom, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("Availability"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Customers, reservation addresses and hidden reservation addresses refer to this table through
// TGR_ID. The column in Customer is called Tallgrove, like the table itself; in the other two it
// is FK_Tallgrove. TGR_CustomerID is text of width 20 and takes no part in these relations, so do
// not use it as a Customer.CustomerNumber.
TTallgroveDef::TTallgroveDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(TGR_BirthDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(TGR_CreationDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(TGR_CustomerID, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(TGR_ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(TGR_NightsToMaintainTier, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(TGR_NightsToNextTier, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(TGR_Points, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TGR_PointsExpiryDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(TGR_Program, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(TGR_Status, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(TGR_Tier, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(TGR_UpdateDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Relation(Customer, "TGR_ID"sv, "Customer"sv, "Tallgrove"sv),
      TEntryRow::Relation(ReservationAddress, "TGR_ID"sv, "ReservationAddress"sv, "FK_Tallgrove"sv),
      TEntryRow::Relation(ReservationAddressHidden, "TGR_ID"sv, "ReservationAddressHidden"sv,
                          "FK_Tallgrove"sv),
  };
  SetTableName("Tallgrove"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Lists the tier names with their order. Tallgrove.TGR_Tier is text with the same width of 50 as
// Name here, and no relation uses Id. If code compares the two texts, renaming a tier breaks the
// match for rows that already hold the old text.
TTallgroveTierLevelDef::TTallgroveTierLevelDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(PopupText, TFieldType::ftString, 120, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(UserDefined, TFieldType::ftBoolean, 1, TEntryRow::V),
  };
  SetTableName("TallgroveTierLevel"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// TransactionNumber is a plain integer, not an auto-increment column, so the number has to come
// from the transaction that the card data belongs to. Status and AuthorizationStatus are separate
// columns of different types, a Smallint and a text of width 3. OpenTransactionNumber is text too
// and cannot be compared directly with TransactionNumber.
TBillCardInfoDef::TBillCardInfoDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AccountCredit, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(AccountCreditText, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(AuthorizationCode, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(AuthorizationStatus, TFieldType::ftString, 3, TEntryRow::V),
      TEntryRow::Column(CardNumberCustCopy, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(CardNumberHotCopy, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(CardTypeText, TFieldType::ftString, 13, TEntryRow::V),
      TEntryRow::Column(CashBackAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ConsumedAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ExpireDate, TFieldType::ftString, 4, TEntryRow::V),
      TEntryRow::Column(Extra, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(OpenTransactionNumber, TFieldType::ftString, 60, TEntryRow::V),
      TEntryRow::Column(ResearchNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Status, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Tips, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TransactionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("BillCardInfo"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Two link tables refer to an order, one for single wares and one for ware groups, both through
// FKBillSortOrder. The numbers are not auto-increment, so whoever adds a row picks the value, and
// it must stay stable while those tables refer to it.
TBillSortOrderDef::TBillSortOrderDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BillSortOrderNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Name, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Relation(WareBillSortTypesXTab, "BillSortOrderNumber"sv, "WareBillSortTypesXTab"sv,
                          "FKBillSortOrder"sv),
      TEntryRow::Relation(WareGroupBillSortTypesXTab, "BillSortOrderNumber"sv, "WareGroupBillSortTypesXTab"sv,
                          "FKBillSortOrder"sv),
  };
  SetTableName("BillSortOrder"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Has the same shape as BillSortOrder and is referred to by the same two link tables, there
// through FKBillSortPeriod. A row of WareBillSortTypesXTab thus combines a bill type, a sort order
// and a sort period. When such a row is added, all three numbers have to match their tables.
TBillSortPeriodDef::TBillSortPeriodDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BillSortPeriodNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Name, TFieldType::ftString, 30, TEntryRow::RV),
      TEntryRow::Relation(WareBillSortTypesXTab, "BillSortPeriodNumber"sv, "WareBillSortTypesXTab"sv,
                          "FKBillSortPeriod"sv),
      TEntryRow::Relation(WareGroupBillSortTypesXTab, "BillSortPeriodNumber"sv,
                          "WareGroupBillSortTypesXTab"sv, "FKBillSortPeriod"sv),
  };
  SetTableName("BillSortPeriod"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Unlike BillSortOrder and BillSortPeriod, this table has no relation to the two BillSortTypesXTab
// tables, in spite of the similar name. SortTypeNumber is a plain integer, so its values are
// chosen by whoever fills the table.
TBillSortTypesDef::TBillSortTypesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(SortBy, TFieldType::ftString, 20, TEntryRow::RV),
      TEntryRow::Column(SortTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("BillSortTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Here BillTypeNumber is the number behind several differently named columns: BillTypeNumber in
// Folios and the two sort tables, FkBillLayout in Invoice and FkInvoiceLayout in PrinterSetupXTab.
// A search for users of a bill type by column name alone would miss the last two tables.
TBILLTYPESDef::TBILLTYPESDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BillTypeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Kind, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(OrderByDate, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Relation(Folios, "BillTypeNumber"sv, "Folios"sv, "BillTypeNumber"sv),
      TEntryRow::Relation(Invoice, "BillTypeNumber"sv, "Invoice"sv, "FkBillLayout"sv),
      TEntryRow::Relation(PrinterSetupXTab, "BillTypeNumber"sv, "PrinterSetupXTab"sv, "FkInvoiceLayout"sv),
      TEntryRow::Relation(WareBillSortTypesXTab, "BillTypeNumber"sv, "WareBillSortTypesXTab"sv,
                          "BillTypeNumber"sv),
      TEntryRow::Relation(WareGroupBillSortTypesXTab, "BillTypeNumber"sv, "WareGroupBillSortTypesXTab"sv,
                          "BillTypeNumber"sv),
  };
  // This name is written in capitals, like the class and the member it is assigned to. The three
  // must be followed as they stand, since C++ names are case-sensitive and a BillTypes would be
  // another identifier.
  SetTableName("BILLTYPES"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Both foreign columns point to Customer, once for the guest or company and once for the hotel,
// and both show LastName. With CustomerNumber 12 and HotelCustomerNumber 3, one row yields the
// last names of customers 12 and 3. BonusPoints is a BCD number rather than an integer, so do not
// assume whole points.
TBonusPointsManualDef::TBonusPointsManualDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BonusPointNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(BonusPoints, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Lookup(CUSTOMERNUMBERRELATION, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(CUSTOMERHOTELNUMBERRELATION, TFieldType::ftString, 60, "HotelCustomerNumber"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("BonusPointsManual"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Amount is a binary float, while the turnover columns of AccountDaily are BCD. Sums of amounts
// can carry small rounding errors, as 0.1 plus 0.2 is not exactly 0.3, so compare a budget with a
// turnover after rounding and not for equality. Year and Month are both needed to tell one period
// from another.
TBudgetMonthDef::TBudgetMonthDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Amount, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(FK_DepartmentNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Month, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(TurnoverGroup, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Year, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("BudgetMonth"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// NoteDate is an integer, so a date has to be converted before it is stored or compared. Note is
// an ftMemo, while the note of AllotmentHotelNote is an ftWideMemo; text outside the narrow
// character set is therefore not handled alike in the two. The spelling Calender runs through
// class, member and table name.
TCalenderNotesDef::TCalenderNotesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Note, TFieldType::ftMemo, 16, TEntryRow::RV),
      TEntryRow::Column(NoteDate, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(NoteNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(KalveroModule, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("CalenderNotes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Two periods are stored: FromDate to ToDate, and BookingFromDate to BookingToDate, which has its
// own boolean BookingDateActive. Code that tests a campaign has to keep them apart.
// PK_CampaignCode is a Smallint without auto-increment, so a new campaign needs a number that is
// free and fits two bytes.
TCampaignCodesDef::TCampaignCodesDef(bool AValue) : TTableDef(AValue) {
  // The weekday columns stand in alphabetical order, from AllowFriday to AllowWednesday, not in
  // calendar order. The position of a row must not be used as a weekday index: the second one is
  // Monday, but the third is Saturday.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllowFriday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowMonday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowSaturday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowSunday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowThursday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowTuesday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowWednesday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(BookingDateActive, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(BookingFromDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(BookingToDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(DaysBeforeArrival, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FromDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Period, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PK_CampaignCode, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(ToDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Relation(Reservations, "PK_CampaignCode"sv, "Reservations"sv, "FK_CampaignCode"sv),
  };
  SetTableName("CampaignCodes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stores a value per campaign, hotel and DiscountType, so one campaign can have several discounts
// in the same hotel. PK_CampaignCode has the name and type of the column in CampaignCodes but
// repeats here, once for each of those combinations. Value is a float whose meaning depends on
// DiscountType.
TCampaignCodesDiscountDef::TCampaignCodesDiscountDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DiscountType, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PK_CampaignCode, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(Value, TFieldType::ftFloat, 8, TEntryRow::RV),
  };
  SetTableName("CampaignCodesDiscount"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds the settings of a campaign for one hotel, with a single product, allotment and allocation
// profile each. Further products are listed in CampaignCodesProducts. None of the foreign columns
// has a Lookup or Relation here, so invalid numbers do not show up until other code tries to match
// them.
TCampaignCodesHotelDef::TCampaignCodesHotelDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DiscountCustomerType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(EnableAssociatedProducts, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_AllocationProfileNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_AllotmentNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PK_CampaignCode, TFieldType::ftSmallint, 2, TEntryRow::RK),
  };
  SetTableName("CampaignCodesHotel"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Lists products per campaign and hotel, each with its own Enabled column, so a product can be
// present in the list and still be switched off. A reader has to test Enabled and not merely that
// the row exists. Dummy is declared like any other column and belongs to the row layout in spite
// of its name.
TCampaignCodesProductsDef::TCampaignCodesProductsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Dummy, TFieldType::ftFloat, 8, TEntryRow::RV),
      TEntryRow::Column(Enabled, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(FK_HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PK_CampaignCode, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Relation(PRODUCTS_PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  SetTableName("CampaignCodesProducts"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Number is an auto-increment value of two bytes. CustomerOTA refers to it as
// FK_DefaultTurnawayCode, which is easy to overlook when the users of a code are searched for,
// since neither the word cancellation nor the column name Number occurs there.
TCancellationCodesDef::TCancellationCodesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CancellationCodeType, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(NoteRequired, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Number, TFieldType::ftAutoInc, 2, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Relation(CustomerOTA, "Number"sv, "CustomerOTA"sv, "FK_DefaultTurnawayCode"sv),
  };
  SetTableName("CancellationCodes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Joins profiles and items many to many. A profile 3 with items 10 and 11 is stored as (10, 3) and
// (11, 3), with the item first. Both parents call their number Id, so only the names of the two
// columns here tell which is which.
TCancelPolicyItemProfileXtabDef::TCancelPolicyItemProfileXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CancelPolicyItemId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_CancelPolicyProfileId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CANCELPOLICYPROFILE, "FK_CancelPolicyProfileId"sv, "CancelPolicyProfile"sv, "Id"sv),
      TEntryRow::Relation(CANCELPOLICYPROFILEITEM, "FK_CancelPolicyItemId"sv, "CancelPolicyProfileItem"sv,
                          "Id"sv),
  };
  SetTableName("CancelPolicyItemProfileXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// IsDefault is an ordinary boolean and the definition does not limit it to one row, so code that
// sets a new default has to clear the former one if it wants a single default. Products are linked
// through ProductCancelPolicyProfileXTab, and the items of the profile through
// CancelPolicyItemProfileXtab.
TCancelPolicyProfileDef::TCancelPolicyProfileDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftMemo, -1, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(IsDefault, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Relation(CancelPolicyItemProfileXtab, "Id"sv, "CancelPolicyItemProfileXtab"sv,
                          "FK_CancelPolicyProfileId"sv),
      TEntryRow::Relation(ProductCancelPolicyProfileXTab, "Id"sv, "ProductCancelPolicyProfileXTab"sv,
                          "FK_CancelPolicyProfileId"sv),
  };
  SetTableName("CancelPolicyProfile"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// An item may belong to several profiles through CancelPolicyItemProfileXtab, so changing its
// percentage or time changes every profile that contains it. CancelTime is a full timestamp and
// not a text like the time columns of ArrangementLines, so it also has a date part that a
// comparison of times has to leave out.
TCancelPolicyProfileItemDef::TCancelPolicyProfileItemDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CancelDay, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CancelTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(Percentage, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ReservationType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Relation(CancelPolicyItemProfileXtab, "Id"sv, "CancelPolicyItemProfileXtab"sv,
                          "FK_CancelPolicyItemId"sv),
  };
  SetTableName("CancelPolicyProfileItem"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A card does not say who holds it. Customers, folios, gift tokens, personnel and reservations
// each have a link table with an FK_Card column, and CardTypeXTab gives the type in the same way.
// To find the holder from a CardString, all of these tables have to be tried.
TCardDef::TCardDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CardString, TFieldType::ftString, 255, TEntryRow::RV),
      TEntryRow::Column(ControlNo, TFieldType::ftString, 25, TEntryRow::V),
      TEntryRow::Column(Inactive, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(LogNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PK_Card, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Relation(CardTypeXTab, "PK_Card"sv, "CardTypeXTab"sv, "FK_Card"sv),
      TEntryRow::Relation(CustomerCardXTab, "PK_Card"sv, "CustomerCardXTab"sv, "FK_Card"sv),
      TEntryRow::Relation(FolioCardXTab, "PK_Card"sv, "FolioCardXTab"sv, "FK_Card"sv),
      TEntryRow::Relation(GiftTokenCardXtab, "PK_Card"sv, "GiftTokenCardXtab"sv, "FK_Card"sv),
      TEntryRow::Relation(PersonnelCardXTab, "PK_Card"sv, "PersonnelCardXTab"sv, "FK_Card"sv),
      TEntryRow::Relation(ReservationCardXTab, "PK_Card"sv, "ReservationCardXTab"sv, "FK_Card"sv),
  };
  SetTableName("Card"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stores regular expressions of up to 512 characters. CardTypeTemplateXTab looks up
// RegularExpression with the same width, so both figures must change together; a shorter lookup
// field could not hold a full expression, and a cut-off expression may be invalid or match other
// text.
TCardTemplateDef::TCardTemplateDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Note, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(PK_CardTemplate, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(RegularExpression, TFieldType::ftString, 512, TEntryRow::RV),
      TEntryRow::Relation(CardTypeTemplateXTab, "PK_CardTemplate"sv, "CardTypeTemplateXTab"sv,
                          "FK_CardTemplate"sv),
  };
  SetTableName("CardTemplate"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Three tables refer to a card type, but not under one column name: CardTypeExt uses
// FK_CardTypeId, while CardTypeTemplateXTab and CardTypeXTab use FK_CardType. Each of the three
// also looks up Name from here with width 50, so that width appears in four definitions.
TCardTypeDef::TCardTypeDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Enabled, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(PK_CardType, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Relation(CardTypeExt, "PK_CardType"sv, "CardTypeExt"sv, "FK_CardTypeId"sv),
      TEntryRow::Relation(CardTypeTemplateXTab, "PK_CardType"sv, "CardTypeTemplateXTab"sv, "FK_CardType"sv),
      TEntryRow::Relation(CardTypeXTab, "PK_CardType"sv, "CardTypeXTab"sv, "FK_CardType"sv),
  };
  SetTableName("CardType"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Extends CardType with display texts and discount data; the lookup brings in the type's Name, so
// it is not repeated here. Discount and DiscountPercent are separate columns, and ProvideDiscount
// is a further boolean of its own.
TCardTypeExtDef::TCardTypeExtDef(bool AValue) : TTableDef(AValue) {
  // Discount and DiscountPercent are created with CurrencyColumn and ftBCD, whereas money columns
  // such as CashBox.Amount use Column with ftFMTBcd. The percentage is declared as a currency
  // column as well, so generic code that formats such columns as money has to treat it apart.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ClientType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 150, TEntryRow::V),
      TEntryRow::Column(DescriptionShort, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::CurrencyColumn(Discount, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(DiscountPercent, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(ExternalCardId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_CardTypeId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(IconURL, TFieldType::ftString, 150, TEntryRow::V),
      TEntryRow::Column(ProvideBonus, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProvideCashBack, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProvideDiscount, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProviderName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Tooltip, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ZipRequired, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Lookup(CARDTYPEEXT_CARDTYPE, TFieldType::ftString, 50, "FK_CardTypeId"sv, "CardType"sv,
                        "PK_CardType"sv, "Name"sv),
  };
  SetTableName("CardTypeExt"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Says which templates apply to a card type in a given hotel. The same type and template can
// appear once for each hotel, so a query without HotelCustomerNumber may return the same
// expression several times. The hotel has no lookup here, while the template and the type are
// shown by expression and name.
TCardTypeTemplateXTabDef::TCardTypeTemplateXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CardTemplate, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_CardType, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CARDTEMPLATE, TFieldType::ftString, 512, "FK_CardTemplate"sv, "CardTemplate"sv,
                        "PK_CardTemplate"sv, "RegularExpression"sv),
      TEntryRow::Lookup(CARDTYPETEMPLATEXTAB_CARDTYPE, TFieldType::ftString, 50, "FK_CardType"sv,
                        "CardType"sv, "PK_CardType"sv, "Name"sv),
  };
  SetTableName("CardTypeTemplateXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links cards and card types. The card side is a Relation without a shown column, the type side a
// Lookup that yields Name. The prefix in CARDTYPEXTAB_CARDTYPE sets it apart from
// CARDTYPEEXT_CARDTYPE and CARDTYPETEMPLATEXTAB_CARDTYPE, which reach the same CardType.Name from
// other tables.
TCardTypeXTabDef::TCardTypeXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Card, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_CardType, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CARDTYPEXTAB_CARD, "FK_Card"sv, "Card"sv, "PK_Card"sv),
      TEntryRow::Lookup(CARDTYPEXTAB_CARDTYPE, TFieldType::ftString, 50, "FK_CardType"sv, "CardType"sv,
                        "PK_CardType"sv, "Name"sv),
  };
  SetTableName("CardTypeXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// CarResJourneyListID is auto-increment but carries V, where the auto-increment columns of most
// tables here carry K. Code that finds the identifying column by the K flag will not find one in
// this table. A journey has a code and a name for each end, so the four port columns have to be
// filled in matching pairs.
TCarResJourneyListDef::TCarResJourneyListDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CarResJourneyListID, TFieldType::ftAutoInc, 4, TEntryRow::V),
      TEntryRow::Column(NameListRequired, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(PortFrom, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(PortNameFrom, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(PortNameTo, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(PortTo, TFieldType::ftString, 50, TEntryRow::RV),
  };
  SetTableName("CarResJourneyList"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Keeps the request and the reply of a booking as text next to its code and status. Both XML
// columns are limited to a width of 8000, so longer messages have to be checked before they are
// stored. ReferenceNumber, GuestNumber and ArrangementLineNumber have no Relation rows, and the ID
// is auto-increment with V, as in CarResJourneyList.
TCarResReservationXtabDef::TCarResReservationXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ArrangementLineNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(CarResBookingBarCode, TFieldType::ftBlob, 16),
      TEntryRow::Column(CarResBookingCode, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(CarResBookingRQXML, TFieldType::ftString, 8000, TEntryRow::RV),
      TEntryRow::Column(CarResBookingRSXML, TFieldType::ftString, 8000, TEntryRow::RV),
      TEntryRow::Column(CarResBookingStatus, TFieldType::ftString, 10, TEntryRow::RV),
      TEntryRow::Column(CarResReservationID, TFieldType::ftAutoInc, 4, TEntryRow::V),
      TEntryRow::Column(CreatedTimeStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(UpdatedTimeStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
  };
  SetTableName("CarResReservationXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The hotel of a cash box comes from Customer by way of FK_CustomerHotel. Six relations start from
// PK_CashBox, and the column at the other end is spelled FK_CashBoxId, FK_CashBox or FkCashBox
// depending on the table. MarkAsDeleted is a timestamp, as in Allotments.
TCashBoxDef::TCashBoxDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Amount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(CashIdentityIndex, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CashRegisterMarking, TFieldType::ftString, 16, TEntryRow::V),
      TEntryRow::Column(ConnectionFCU, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Externals, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_CustomerHotel, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_Department, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(OpenCount, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PK_CashBox, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "FK_CustomerHotel"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(CashBoxGrandTotal, "PK_CashBox"sv, "CashBoxGrandTotal"sv, "FK_CashBoxId"sv),
      TEntryRow::Relation(CashBoxPersonelXTab, "PK_CashBox"sv, "CashBoxPersonelXTab"sv, "FK_CashBox"sv),
      TEntryRow::Relation(CashBoxReport, "PK_CashBox"sv, "CashBoxReport"sv, "FK_CashBoxId"sv),
      TEntryRow::Relation(CashBoxTerminalXTab, "PK_CashBox"sv, "CashBoxTerminalXTab"sv, "FkCashBox"sv),
      TEntryRow::Relation(PersonnelLogInfo, "PK_CashBox"sv, "PersonnelLogInfo"sv, "FK_CashBox"sv),
      TEntryRow::Relation(TransactionsRelation, "PK_CashBox"sv, "TransactionsRelation"sv, "FK_CashBox"sv),
  };
  SetTableName("CashBox"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Totals are kept per cash box, hotel and DateStamp. Sales and returns have separate columns, so
// the net figure must be worked out by the reader. DateStamp is a timestamp, which allows more
// than one total on the same day if the times differ.
TCashBoxGrandTotalDef::TCashBoxGrandTotalDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(FK_CashBoxId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ReturnAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(SaleAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Lookup(CASHBOXGRANDTOTAL_CASHBOX, TFieldType::ftString, 50, "FK_CashBoxId"sv, "CashBox"sv,
                        "PK_CashBox"sv, "Name"sv),
  };
  SetTableName("CashBoxGrandTotal"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links cash boxes and users. FK_Personel is matched with Personel.UserIDNumber, so it holds a
// user number. Personel is written with one n here, while the table PersonnelLogInfo has two; the
// literals must keep the spelling of their own table.
TCashBoxPersonelXTabDef::TCashBoxPersonelXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CashBox, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_Personel, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CASHBOXPERSONELXTAB_CASHBOX, TFieldType::ftString, 50, "FK_CashBox"sv, "CashBox"sv,
                        "PK_CashBox"sv, "Name"sv),
      TEntryRow::Lookup(PERSONELXTAB_PERSONEL, TFieldType::ftString, 50, "FK_Personel"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("CashBoxPersonelXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Id and ReportId are different numbers: Id is auto-increment and counts the rows, while ReportId
// is supplied with the report. The report itself is in the XML column, which passes -1 as its
// width, and VersionNumber is text, so version "10" sorts before "9" when compared as it stands.
TCashBoxReportDef::TCashBoxReportDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_CashBoxId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ReportId, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ReportType, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(VersionNumber, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(XML, TFieldType::ftWideMemo, -1, TEntryRow::RV),
      TEntryRow::Lookup(CASHBOXREPORT_CASHBOX, TFieldType::ftString, 50, "FK_CashBoxId"sv, "CashBox"sv,
                        "PK_CashBox"sv, "Name"sv),
  };
  SetTableName("CashBoxReport"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Says which terminals may be paired with which cash box. Both columns use the Fk prefix without
// an underscore, unlike FK_CashBox in CashBoxPersonelXTab, and the relation in CashBox repeats
// that spelling. Both sides have a lookup, so a list of pairs can be shown by name without further
// queries.
TCashBoxTerminalXTabDef::TCashBoxTerminalXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FkCashBox, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FkTerminal, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CASHBOXTERMINALXTAB_CASHBOX, TFieldType::ftString, 50, "FkCashBox"sv, "CashBox"sv,
                        "PK_CashBox"sv, "Name"sv),
      TEntryRow::Lookup(TERMINALS, TFieldType::ftString, 100, "FkTerminal"sv, "Terminals"sv,
                        "TerminalNumber"sv, "Name"sv),
  };
  SetTableName("CashBoxTerminalXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// CategoryNumber is referred to by five link tables, for points of sale, conference rooms,
// follow-ups, products and wares. The column there is FkCategory, FK_CategoryNumber or
// CategoryNumber. As CategoryNumber is no auto-increment value, a new category needs a number that
// is not in use in any of them.
TCategoryDef::TCategoryDef(bool AValue) : TTableDef(AValue) {
  // SortNumber is one byte wide, which leaves at most 256 different positions. The sort numbers in
  // CardType and CancellationCodes are four-byte integers, so values taken from such a table may
  // not fit here.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CategoryNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Description, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Relation(CategoryPosXTab, "CategoryNumber"sv, "CategoryPosXTab"sv, "FkCategory"sv),
      TEntryRow::Relation(ConferenceRoomsCategoryXtab, "CategoryNumber"sv, "ConferenceRoomsCategoryXtab"sv,
                          "FK_CategoryNumber"sv),
      TEntryRow::Relation(FollowupCategoryXTab, "CategoryNumber"sv, "FollowupCategoryXTab"sv,
                          "CategoryNumber"sv),
      TEntryRow::Relation(ProductsCategoryXtab, "CategoryNumber"sv, "ProductsCategoryXtab"sv,
                          "FK_CategoryNumber"sv),
      TEntryRow::Relation(WareCategoryDiscountXTab, "CategoryNumber"sv, "WareCategoryDiscountXTab"sv,
                          "CategoryNumber"sv),
  };
  SetTableName("Category"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Describes named collections but not their members. The customer link tables that follow share
// its CollectionNumber column, yet no Relation row ties them to this table, so they have to be
// joined on that number by the caller and cleaned up by it when a collection goes.
TCategoryCollectionDef::TCategoryCollectionDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CollectionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Description, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::V),
  };
  SetTableName("CategoryCollection"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Orders groups within a collection for a customer: GroupNumber is the third number beside
// CollectionNumber and CustomerNumber. The name is almost the same as that of
// CategoryCollectionXTabCustomer, which has no GroupNumber. Using one for the other mixes up the
// order of groups with the order of collections.
TCategoryCollectionCustomerXTabDef::TCategoryCollectionCustomerXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CollectionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftByte, 1, TEntryRow::V),
  };
  SetTableName("CategoryCollectionCustomerXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Gives the position of a whole collection for a customer. For customer 8 with collections 1 and 2
// there would be two rows here, while CategoryCollectionCustomerXTab would hold one row for each
// group in those collections.
TCategoryCollectionXTabCustomerDef::TCategoryCollectionXTabCustomerDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CollectionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftByte, 1, TEntryRow::V),
  };
  SetTableName("CategoryCollectionXTabCustomer"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Its text columns are called GText and GDescription, while Category has Text and Description, so
// code cannot handle both tables by the same column names. Three of the link tables match on
// FK_CategoryGroupNumber and FollowupCategoryGroupXTab on CategoryGroupNumber, all against
// GroupNumber.
TCategoryGroupDef::TCategoryGroupDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(GDescription, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(GroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GText, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Relation(CategoryGroupPersonnelXTab, "GroupNumber"sv, "CategoryGroupPersonnelXTab"sv,
                          "FK_CategoryGroupNumber"sv),
      TEntryRow::Relation(ConferenceRoomsCategoryGroupXtab, "GroupNumber"sv,
                          "ConferenceRoomsCategoryGroupXtab"sv, "FK_CategoryGroupNumber"sv),
      TEntryRow::Relation(FollowupCategoryGroupXTab, "GroupNumber"sv, "FollowupCategoryGroupXTab"sv,
                          "CategoryGroupNumber"sv),
      TEntryRow::Relation(ProductsCategoryGroupXtab, "GroupNumber"sv, "ProductsCategoryGroupXtab"sv,
                          "FK_CategoryGroupNumber"sv),
  };
  SetTableName("CategoryGroup"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Ties category groups to users. The user side is matched with Personel.UserIDNumber and shows
// only LastName, so two users with the same last name look alike in a list and must be told apart
// by FK_UserIdNumber. The group side shows GText, with the width of 100 that CategoryGroup gives
// it.
TCategoryGroupPersonnelXTabDef::TCategoryGroupPersonnelXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CategoryGroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CATEGORYGROUPPERSONNELXTAB_CATEGORYGROUP, TFieldType::ftString, 100,
                        "FK_CategoryGroupNumber"sv, "CategoryGroup"sv, "GroupNumber"sv, "GText"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserIdNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("CategoryGroupPersonnelXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// TypeNumber and PK_CategoryTypeNumber are separate numbers, the second being auto-increment but
// flagged V and not K. CategoryGroup holds its own Type_ in a single byte, and no row ties it to
// this table. A TypeNumber above 255 could therefore not be stored there.
TCategoryGroupTypeDef::TCategoryGroupTypeDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(IsPermanent, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(Name, TFieldType::ftString, 255, TEntryRow::RV),
      TEntryRow::Column(PK_CategoryTypeNumber, TFieldType::ftAutoInc, 4, TEntryRow::V),
      TEntryRow::Column(TypeNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("CategoryGroupType"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Gives a customer its own order of category groups through SortNumber, apart from the general
// SortNumber in CategoryGroup. A customer without rows here has no order of its own, so the reader
// needs a rule for that case. No relation leads from CategoryGroup to this table.
TCategoryGroupXTabCustomerDef::TCategoryGroupXTabCustomerDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftByte, 1, TEntryRow::V),
  };
  SetTableName("CategoryGroupXTabCustomer"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links categories and points of sale. FkPos is matched with PointOfSales.Number and shows Text,
// so both lookups yield a column called Text, from different tables and with widths of 100 and 30.
// Only the row identifiers keep the two apart.
TCategoryPosXTabDef::TCategoryPosXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FkCategory, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FkPos, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Lookup(CATEGORYPOSXTAB_CATEGORY, TFieldType::ftString, 100, "FkCategory"sv, "Category"sv,
                        "CategoryNumber"sv, "Text"sv),
      TEntryRow::Lookup(POINTOFSALES, TFieldType::ftString, 30, "FkPos"sv, "PointOfSales"sv, "Number"sv,
                        "Text"sv),
  };
  SetTableName("CategoryPosXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Fills the TKalveroDef members for the tables defined above, with one CreateTable call for each
// constructor and in the same order. A new table needs three things: its constructor, a member,
// and a line here. Without that line the class still compiles, but this method leaves the member
// unset.
void TKalveroDef::CreateTablesAccountDaily() {
  // The template argument decides which constructor runs, and the member name on the left is the
  // class name without the leading T and the closing Def. Keeping to this makes a wrong pairing
  // visible, which matters wherever the compiler would accept a different table class for a
  // member.
  AccountDaily = CreateTable<TAccountDailyDef>();
  AccountDepartmentXtab = CreateTable<TAccountDepartmentXtabDef>();
  AccountGiftTokenTypeXTab = CreateTable<TAccountGiftTokenTypeXTabDef>();
  AccountGroups = CreateTable<TAccountGroupsDef>();
  // Accounts is created before AccountVatGroup although its rows refer to that table. The rows
  // hold names as text and not object pointers, so building a definition does not need the related
  // object to exist. The two refer to each other, so no order could satisfy both sides anyway.
  Accounts = CreateTable<TAccountsDef>();
  AccountVatGroup = CreateTable<TAccountVatGroupDef>();
  AdditionalSalesFromTurnover = CreateTable<TAdditionalSalesFromTurnoverDef>();
  AddressMail = CreateTable<TAddressMailDef>();
  AllocationProfile = CreateTable<TAllocationProfileDef>();
  AllotmentHotelNote = CreateTable<TAllotmentHotelNoteDef>();
  AllotmentHotelXTAB = CreateTable<TAllotmentHotelXTABDef>();
  AllotmentLines = CreateTable<TAllotmentLinesDef>();
  AllotmentPaymentXTAB = CreateTable<TAllotmentPaymentXTABDef>();
  AllotmentPOSxtab = CreateTable<TAllotmentPOSxtabDef>();
  Allotments = CreateTable<TAllotmentsDef>();
  AllotmentSegXTab = CreateTable<TAllotmentSegXTabDef>();
  AreaFunctions = CreateTable<TAreaFunctionsDef>();
  ArrangementLineDepartmentXTab = CreateTable<TArrangementLineDepartmentXTabDef>();
  ArrangementLineLog = CreateTable<TArrangementLineLogDef>();
  ArrangementLines = CreateTable<TArrangementLinesDef>();
  ArrangementLinesDeleted = CreateTable<TArrangementLinesDeletedDef>();
  ArrangementLinesDepDeleted = CreateTable<TArrangementLinesDepDeletedDef>();
  ArrangementMenuXTab = CreateTable<TArrangementMenuXTabDef>();
  ArrangementReservationConferenceLineXtab = CreateTable<TArrangementReservationConferenceLineXtabDef>();
  ArrangementReservationsXtab = CreateTable<TArrangementReservationsXtabDef>();
  ArrangementRoomXtab = CreateTable<TArrangementRoomXtabDef>();
  Attachment = CreateTable<TAttachmentDef>();
  AttachmentHidden = CreateTable<TAttachmentHiddenDef>();
  Audit_Log_Data = CreateTable<TAudit_Log_DataDef>();
  // Two audit members have nearly the same name: this one is the link between transactions, while
  // Audit_Log_Transactions holds the transactions themselves.
  Audit_Log_TransactionAudit_Log_TransactionXTab =
      CreateTable<TAudit_Log_TransactionAudit_Log_TransactionXTabDef>();
  Audit_Log_Transactions = CreateTable<TAudit_Log_TransactionsDef>();
  Availability = CreateTable<TAvailabilityDef>();
  Tallgrove = CreateTable<TTallgroveDef>();
  TallgroveTierLevel = CreateTable<TTallgroveTierLevelDef>();
  BillCardInfo = CreateTable<TBillCardInfoDef>();
  BillSortOrder = CreateTable<TBillSortOrderDef>();
  BillSortPeriod = CreateTable<TBillSortPeriodDef>();
  BillSortTypes = CreateTable<TBillSortTypesDef>();
  BILLTYPES = CreateTable<TBILLTYPESDef>();
  BonusPointsManual = CreateTable<TBonusPointsManualDef>();
  BudgetMonth = CreateTable<TBudgetMonthDef>();
  CalenderNotes = CreateTable<TCalenderNotesDef>();
  CampaignCodes = CreateTable<TCampaignCodesDef>();
  CampaignCodesDiscount = CreateTable<TCampaignCodesDiscountDef>();
  CampaignCodesHotel = CreateTable<TCampaignCodesHotelDef>();
  CampaignCodesProducts = CreateTable<TCampaignCodesProductsDef>();
  CancellationCodes = CreateTable<TCancellationCodesDef>();
  CancelPolicyItemProfileXtab = CreateTable<TCancelPolicyItemProfileXtabDef>();
  CancelPolicyProfile = CreateTable<TCancelPolicyProfileDef>();
  CancelPolicyProfileItem = CreateTable<TCancelPolicyProfileItemDef>();
  Card = CreateTable<TCardDef>();
  CardTemplate = CreateTable<TCardTemplateDef>();
  CardType = CreateTable<TCardTypeDef>();
  CardTypeExt = CreateTable<TCardTypeExtDef>();
  CardTypeTemplateXTab = CreateTable<TCardTypeTemplateXTabDef>();
  CardTypeXTab = CreateTable<TCardTypeXTabDef>();
  CarResJourneyList = CreateTable<TCarResJourneyListDef>();
  CarResReservationXtab = CreateTable<TCarResReservationXtabDef>();
  CashBox = CreateTable<TCashBoxDef>();
  CashBoxGrandTotal = CreateTable<TCashBoxGrandTotalDef>();
  CashBoxPersonelXTab = CreateTable<TCashBoxPersonelXTabDef>();
  CashBoxReport = CreateTable<TCashBoxReportDef>();
  CashBoxTerminalXTab = CreateTable<TCashBoxTerminalXTabDef>();
  Category = CreateTable<TCategoryDef>();
  CategoryCollection = CreateTable<TCategoryCollectionDef>();
  // This member and the next differ only in the order of the words Customer and XTab. The first is
  // the table with GroupNumber, the second the one without it, so check the template argument with
  // care when either line is changed.
  CategoryCollectionCustomerXTab = CreateTable<TCategoryCollectionCustomerXTabDef>();
  CategoryCollectionXTabCustomer = CreateTable<TCategoryCollectionXTabCustomerDef>();
  CategoryGroup = CreateTable<TCategoryGroupDef>();
  CategoryGroupPersonnelXTab = CreateTable<TCategoryGroupPersonnelXTabDef>();
  CategoryGroupType = CreateTable<TCategoryGroupTypeDef>();
  CategoryGroupXTabCustomer = CreateTable<TCategoryGroupXTabCustomerDef>();
  CategoryPosXTab = CreateTable<TCategoryPosXTabDef>();
}

} // namespace kalvero
