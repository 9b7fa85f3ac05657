// Table definitions of the catalogue, TransactionsRelation to ZipCodes.
#include "schema/KalveroFX.h"

namespace kalvero {

// Describes each table as a constant list of rows and creates one definition object per table.
// Every constructor here takes the same path: it passes AValue to TTableDef, sets the table name,
// then hands its list to AddEntryRows with a row count. Column rows give a field, its type and its
// size, Lookup rows fetch a value from another table through a key, and Relation rows match local
// fields with fields of another table. Those links are held as text, not as pointers to other
// definition objects. CreateTablesTransactionsRelation, at the end, creates the objects and stores
// them in members of TKalveroDef.
TTransactionsRelationDef::TTransactionsRelationDef(bool AValue) : TTableDef(AValue) {
  // Being constexpr, the rows can't depend on AValue or on the object being built, and being
  // static, one copy serves all instances and stays valid after the constructor returns. Columns
  // come first, sorted by name and not by importance, then the links. In the CASHBOX lookup, an
  // FK_CashBox of 3 finds the CashBox row whose PK_CashBox is 3 and yields its Name; the type and
  // size in the row describe that fetched value.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CashBox, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_TransactionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CASHBOX, TFieldType::ftString, 50, "FK_CashBox"sv, "CashBox"sv, "PK_CashBox"sv,
                        "Name"sv),
      TEntryRow::Relation(TRANSACTIONSRELATION_TRANSACTIONS, "FK_TransactionNumber"sv, "Transactions"sv,
                          "TransactionNumber"sv),
  };
  SetTableName("TransactionsRelation"sv);
  // The count comes from the array itself, so a row added to the list is passed on without a
  // second edit. Here it is 4: two columns, one lookup and one relation.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links one transaction to another, so two columns point at the same table and each needs a
// Relation row of its own. TRANSACTIONS follows FK_TransactionNumber1 and TRANSACTIONS1 follows
// FK_TransactionNumber2; swapping them would reverse the direction of the link. The pair of
// numbers is not the key, as K is set on Id alone, so this list does not rule out several rows for
// the same two transactions.
TTransactionTransactionXtabDef::TTransactionTransactionXtabDef(bool AValue) : TTableDef(AValue) {
  // The flags differ by column: an autoincrement key carries K without R, as the database produces
  // its value, while keys of other types carry RK. A column may also have no flag at all.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_TransactionNumber1, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_TransactionNumber2, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(RelationType, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Relation(TRANSACTIONS, "FK_TransactionNumber1"sv, "Transactions"sv, "TransactionNumber"sv),
      TEntryRow::Relation(TRANSACTIONS1, "FK_TransactionNumber2"sv, "Transactions"sv, "TransactionNumber"sv),
  };
  SetTableName("TransactionTransactionXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The key is made of CountryNumber, ObjectNumber and Type_ together. Object 12 of type 1 can
// therefore have one row for country 45 and another for country 46, and a query that leaves out
// Type_ may return rows of several types. There are no link rows, so nothing here leads from
// CountryNumber to a country name, unlike in ZipCodes.
TTranslationDef::TTranslationDef(bool AValue) : TTableDef(AValue) {
  // Description2 is a wide memo and gets size -1, as the other memo fields in these lists do,
  // because a memo has no fixed length. The descriptions on either side of it are strings with a
  // stated size of 1000, so code that copies between the three must allow for text that is too
  // long for them.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Description1, TFieldType::ftString, 1000, TEntryRow::V),
      TEntryRow::Column(Description2, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(Description3, TFieldType::ftString, 1000, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ObjectNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::RK),
  };
  SetTableName("Translation"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A group leads to its summary account through the SUMMARYACCOUNTS relation: SummaryAccount 7
// matches the SummaryAccounts row whose Number is 7. SummaryAccount has no V flag, and the same
// holds throughout these lists for columns that a link row starts from. HotelNumber has no link
// row and keeps its V. Follow that pattern when adding a link to an existing column.
TTurnOverGroupsDef::TTurnOverGroupsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(NUMBER, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SummaryAccount, TFieldType::ftInteger, 4),
      TEntryRow::Relation(SUMMARYACCOUNTS, "SummaryAccount"sv, "SummaryAccounts"sv, "Number"sv),
  };
  SetTableName("TurnOverGroups"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Type_PK is the key, and the relation runs from it to the child rows: Type_PK 5 matches every
// WareXTab row whose FkWareRelation is 5. WareXTab has the opposite link, a lookup that reads
// Name, so a change to either key field must be made in both lists. Type_FK, FK_NoName and Number
// take no part in the key or in a link.
TTypeNoNameDef::TTypeNoNameDef(bool AValue) : TTableDef(AValue) {
  // Name has size 50, and the TYPENONAME_RELATIONTYPE lookup in WareXTab repeats that size. If the
  // column is widened, the lookup has to be widened with it, since nothing ties the two numbers
  // together.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(FK_NoName, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(Number, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Type_FK, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Type_PK, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Relation(WareXTab, "Type_PK"sv, "WareXTab"sv, "FkWareRelation"sv),
  };
  SetTableName("TypeNoName"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds setting data as a blob, labelled by name and user. Only ID is in the key, so the list does
// not by itself limit a user to one row per Name; code that expects a single row has to see to
// that. UserIdNumber is a bare number here, as there is no link row to a user table.
TUISettingDef::TUISettingDef(bool AValue) : TTableDef(AValue) {
  // Setting is the one column in these lists that has neither a flag nor a link row starting from
  // it. For the other columns without flags, the missing flag goes together with a link to another
  // table.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(Setting, TFieldType::ftBlob, 16),
      TEntryRow::Column(Type_, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("UISetting"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// DateStamp and Time are short strings and not timestamps, so sorting or comparing them works
// character by character. The result follows real time only if the text has a fixed width with the
// largest unit first: as text, "9:05" comes after "10:00". Number, the autoincrement key, is the
// column that tells entries apart even when date, time and user are the same.
TUniversalLogDef::TUniversalLogDef(bool AValue) : TTableDef(AValue) {
  // Link and UserId have no link rows, so neither leads anywhere by itself. With Link a plain
  // integer, code has to know from elsewhere which table it refers to.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AText, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Link, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Number, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SubType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(Time, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(UserId, TFieldType::ftString, 50, TEntryRow::V),
  };
  SetTableName("UniversalLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

TViewLog1Def::TViewLog1Def(bool AValue) : TTableDef(AValue) {
  // LOGKALVERO fetches the log's Text, a wide memo, so the lookup repeats the memo type and the
  // size -1 where the other lookups in these lists fetch strings. Each fetched value can thus be
  // long, which matters when many rows are read at once.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FkKalveroLog, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FkViewLineId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ViewId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(LOGKALVERO, TFieldType::ftWideMemo, -1, "FkKalveroLog"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
  };
  SetTableName("ViewLog1"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Date and TimeLine form the key, and RoomNumber is outside it. Two rooms with the same date and
// time line therefore can't have a row each; they have to share the text in RoomNumber, which has
// room for 1000 characters.
TWakeupDef::TWakeupDef(bool AValue) : TTableDef(AValue) {
  // Date is a timestamp, so it also has a time part. Two values on the same day with different
  // times are different keys, and a search by day must use a range or the same time part that was
  // stored.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Date, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(RoomNumber, TFieldType::ftString, 1000, TEntryRow::V),
      TEntryRow::Column(TimeLine, TFieldType::ftString, 10, TEntryRow::RK),
  };
  SetTableName("Wakeup"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Ware is the hub of this group of tables, and its links run two ways. Those with upper-case names
// go from a column here to a parent, such as WareGroupNumber to WareGroups; the rest start from
// WareNumber and go to child rows. Where a child refers to Ware more than once, each column has
// its own relation: CustomerOTA has three, MenuWareXTab two and WareXTab two. The plain name
// WareXTab follows FkWareMain, while WareXTabFkWareItem follows FkWareItem, so picking the wrong
// one returns parents instead of parts.
TWareDef::TWareDef(bool AValue) : TTableDef(AValue) {
  // Two columns point at Accounts, and the lookup names don't show which is which: ACCOUNTS1 goes
  // with BalanceAccountNumber and ACCOUNTS with ResultAccountNumber. PaymentBalanceAccountNumber,
  // StockAccountNumber and SMSAccountNumber have no lookup, so no account text comes with them.
  // Price and LastBuyPrice are decimal types, while Quantity, CurrentStock and DiscountValue are
  // binary floating point, so a sum that mixes them needs a deliberate conversion and rounding.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AddonValue, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(AllowFilterKalveroOnline, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowZeroPrice, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Arrangement, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(AutoCheckout, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Avanceprocent, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(BalanceAccountNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(BarcodeNumber, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(BonusPointsMinus, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(BonusPointsPlus, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(BookTimeInMinutes, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(BookTimeInMinutesOnExport, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(CanBeDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CarResCategoryCode, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(CityTax, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CleaningStatus, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ClothingColor, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ClothingLine, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ClothingModel, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ClothingSize, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Color, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CurrentStock, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(DefaultArrangementTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(DiscountValue, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(Entry, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(ExternAccount, TFieldType::ftString, 12, TEntryRow::V),
      TEntryRow::Column(ExternalWareNumber, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(FK_GiftTokenTypeId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_GovermentWareTypeId, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_StockUnitId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_WareCategoryId, TFieldType::ftInteger, 4),
      TEntryRow::Column(FkKitchenNote, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ForceEndTimeOnArrangement, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(InterfaceNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsMenuWare, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsPlaceTextNeeded, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(LastBuyPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ManualDiscount, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(MaxBookTimesPerDay, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(MaxNumberOfBookings, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(MaxNumberOfPaxBooked, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Note, TFieldType::ftString, 8000, TEntryRow::V),
      TEntryRow::Column(NumberOfDecimals, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(NumberToBuy, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OnlineCardType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OrderAgainLevel, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OutputKindFk, TFieldType::ftInteger, 4),
      TEntryRow::Column(OwnerCreditCardFee, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Payment, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(PaymentBalanceAccountNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PlaceTextDescription, TFieldType::ftMemo, -1, TEntryRow::V),
      TEntryRow::Column(PLUNumber, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(PostForfait, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Price, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(PriceInPercent, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PricePerTimeEnabled, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PrinterNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PrintZeroPrice, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PriorityNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Quantity, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(ReservationDiscount, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RestaurantTerminalNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ResultAccountNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(SMSAccountNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SMSDepartmentNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(StockAccountNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Units, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(UseInStockExport, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(UseInWareReportExport, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(WareFactor, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(WareGroupNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(WareLinkNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(WareName, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(WareNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(WareOnAllDays, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Lookup(ACCOUNTS1, TFieldType::ftString, 50, "BalanceAccountNumber"sv, "Accounts"sv,
                        "AccountNumber"sv, "AccountText"sv),
      TEntryRow::Lookup(ACCOUNTS, TFieldType::ftString, 50, "ResultAccountNumber"sv, "Accounts"sv,
                        "AccountNumber"sv, "AccountText"sv),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(GOVERMENTWARETYPE, "FK_GovermentWareTypeId"sv, "GovermentWareType"sv, "Id"sv),
      TEntryRow::Lookup(FK_WARE_OUTPUTKIND, TFieldType::ftString, 50, "OutputKindFk"sv, "PrinterTypes"sv,
                        "PkPrinterType"sv, "Name"sv),
      TEntryRow::Relation(WARECATEGORY, "FK_WareCategoryId"sv, "WareCategory"sv, "Id"sv),
      TEntryRow::Lookup(WAREGROUPS, TFieldType::ftString, 30, "WareGroupNumber"sv, "WareGroups"sv,
                        "WareGroupNumber"sv, "Text"sv),
      TEntryRow::Relation(WARELINKGROUP, "WareLinkNumber"sv, "WareLinkGroup"sv, "Id"sv),
      TEntryRow::Relation(AllotmentPaymentXTAB, "WareNumber"sv, "AllotmentPaymentXTAB"sv, "FK_Warenumber"sv),
      TEntryRow::Relation(ArrangementLines, "WareNumber"sv, "ArrangementLines"sv, "WareNumber"sv),
      TEntryRow::Relation(CreditCardTypeWareXTab, "WareNumber"sv, "CreditCardTypeWareXTab"sv, "WareNumber"sv),
      TEntryRow::Relation(CustomerOTAFK_DefaultExtra, "WareNumber"sv, "CustomerOTA"sv, "FK_DefaultExtra"sv),
      TEntryRow::Relation(CustomerOTAFK_Payment, "WareNumber"sv, "CustomerOTA"sv, "FK_Payment"sv),
      TEntryRow::Relation(CustomerOTAFK_PaymentInhouse, "WareNumber"sv, "CustomerOTA"sv,
                          "FK_PaymentInhouse"sv),
      TEntryRow::Relation(DebtorAccounting, "WareNumber"sv, "DebtorAccounting"sv, "FK_WareNumber"sv),
      TEntryRow::Relation(Departments, "WareNumber"sv, "Departments"sv, "DefaultPayment"sv),
      TEntryRow::Relation(Invoices, "WareNumber"sv, "Invoices"sv, "PaymentTypeWareNumber"sv),
      TEntryRow::Relation(MenuWare, "WareNumber"sv, "MenuWare"sv, "FK_MenuNumber"sv),
      TEntryRow::Relation(MenuWareXTabMenuNumber, "WareNumber"sv, "MenuWareXTab"sv, "MenuNumber"sv),
      TEntryRow::Relation(MenuWareXTabWareNumber, "WareNumber"sv, "MenuWareXTab"sv, "WareNumber"sv),
      TEntryRow::Relation(MISHistory, "WareNumber"sv, "MISHistory"sv, "FK_WareNumber"sv),
      TEntryRow::Relation(OnlineBookTypeWareXTab, "WareNumber"sv, "OnlineBookTypeWareXTab"sv, "WareNumber"sv),
      TEntryRow::Relation(PacketItem_NEW, "WareNumber"sv, "PacketItem_NEW"sv, "WareNumber"sv),
      TEntryRow::Relation(PrinterSetupXTab, "WareNumber"sv, "PrinterSetupXTab"sv, "FkWarePayment"sv),
      TEntryRow::Relation(RecurringPatternWareCache, "WareNumber"sv, "RecurringPatternWareCache"sv,
                          "WareNumber"sv),
      TEntryRow::Relation(RecurringPatternWareXTab, "WareNumber"sv, "RecurringPatternWareXTab"sv,
                          "FK_WareNumber"sv),
      TEntryRow::Relation(ReservationAddress, "WareNumber"sv, "ReservationAddress"sv,
                          "PaymentTypeWareNumber"sv),
      TEntryRow::Relation(Reservations, "WareNumber"sv, "Reservations"sv, "METHODOFPAYMENT"sv),
      TEntryRow::Relation(StockWareXTab, "WareNumber"sv, "StockWareXTab"sv, "WareNumber"sv),
      TEntryRow::Relation(Templates, "WareNumber"sv, "Templates"sv, "FK_PaymentMethod"sv),
      TEntryRow::Relation(TopWareList, "WareNumber"sv, "TopWareList"sv, "WareNumber"sv),
      TEntryRow::Relation(Transactions, "WareNumber"sv, "Transactions"sv, "WareNumber"sv),
      TEntryRow::Relation(WareAllotmentXTab, "WareNumber"sv, "WareAllotmentXTab"sv, "FK_WareNumber"sv),
      TEntryRow::Relation(WareBillSortTypesXTab, "WareNumber"sv, "WareBillSortTypesXTab"sv, "WareNumber"sv),
      TEntryRow::Relation(WareCategoryDiscountXTab, "WareNumber"sv, "WareCategoryDiscountXTab"sv,
                          "WareNumber"sv),
      TEntryRow::Relation(WareDaily, "WareNumber"sv, "WareDaily"sv, "WareNumber"sv),
      TEntryRow::Relation(WareDepartmentsXtab, "WareNumber"sv, "WareDepartmentsXtab"sv, "WareNumber"sv),
      TEntryRow::Relation(WarePrinterXtab, "WareNumber"sv, "WarePrinterXtab"sv, "WareNumber"sv),
      TEntryRow::Relation(WareXTabFkWareItem, "WareNumber"sv, "WareXTab"sv, "FkWareItem"sv),
      TEntryRow::Relation(WareXTab, "WareNumber"sv, "WareXTab"sv, "FkWareMain"sv),
  };
  // Other lists refer to this table by the same text, for example the lookups in WareXTab and
  // WarePrinterXtab and the relations in WareCategory and WareLinkGroup. The compiler can't check
  // such strings, so a rename means searching for them all.
  SetTableName("Ware"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Joins allotments and wares many to many. Both numbers are in the key, so ware 5 can be in
// allotments 2 and 3 but only once in each. The table has no other stored columns; the two lookups
// only bring in names to show beside the numbers. Ware has the matching relation, from WareNumber
// to FK_WareNumber.
TWareAllotmentXTabDef::TWareAllotmentXTabDef(bool AValue) : TTableDef(AValue) {
  // The size 50 in the ware lookup repeats the size of WareName in the Ware list. Lookups do not
  // take their type or size from the table they read, so each one must be kept in step by hand.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_AllotmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ALLOTMENTS, TFieldType::ftString, 50, "FK_AllotmentNumber"sv, "Allotments"sv,
                        "AllotmentNumber"sv, "Name"sv),
      TEntryRow::Lookup(WAREALLOTMENTXTAB_WARE, TFieldType::ftString, 50, "FK_WareNumber"sv, "Ware"sv,
                        "WareNumber"sv, "Warename"sv),
  };
  SetTableName("WareAllotmentXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The key is BillTypeNumber, SortTypeNumber and WareNumber. ItemId is autoincrement but carries V
// and not K, so it must not be taken for the key. A ware can have several rows for one bill type
// as long as the sort types differ: ware 10 on bill type 1 may have sort types 1 and 2.
// SortTypeNumber is the one key column without a link row.
TWareBillSortTypesXTabDef::TWareBillSortTypesXTabDef(bool AValue) : TTableDef(AValue) {
  // BILLSORTORDER and BILLSORTPERIOD are relations and name no column to fetch, while BILLTYPES
  // and the ware link are lookups that bring back a text. To show a text for the sort order or
  // period, the linked row has to be read separately, or the row changed into a lookup with a
  // type, a size and a result field.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BillTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKBillSortOrder, TFieldType::ftInteger, 4),
      TEntryRow::Column(FKBillSortPeriod, TFieldType::ftInteger, 4),
      TEntryRow::Column(ItemId, TFieldType::ftAutoInc, 4, TEntryRow::V),
      TEntryRow::Column(OrderNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SortTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(TextOverwrite, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(BILLSORTORDER, "FKBillSortOrder"sv, "BillSortOrder"sv, "BillSortOrderNumber"sv),
      TEntryRow::Relation(BILLSORTPERIOD, "FKBillSortPeriod"sv, "BillSortPeriod"sv, "BillSortPeriodNumber"sv),
      TEntryRow::Lookup(BILLTYPES, TFieldType::ftString, 30, "BillTypeNumber"sv, "BillTypes"sv,
                        "BillTypeNumber"sv, "Text"sv),
      TEntryRow::Lookup(WAREBILLSORTTYPESXTAB_WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv,
                        "WareNumber"sv, "Warename"sv),
  };
  SetTableName("WareBillSortTypesXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Parent of Ware: a category with Id 3 matches the wares whose FK_WareCategoryId is 3. The Ware
// list has the opposite link, WARECATEGORY, on the same two fields, so both must change together.
// As that one is a Relation and not a Lookup, a ware row does not get the category's Text through
// it.
TWareCategoryDef::TWareCategoryDef(bool AValue) : TTableDef(AValue) {
  // SortNumber and Text carry RV but are not in the key. Two categories can thus have the same
  // sort number, and code that needs a stable order should add a second criterion such as Id.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(OTACode, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(OTAType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Text, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Relation(Ware, "Id"sv, "Ware"sv, "FK_WareCategoryId"sv),
  };
  SetTableName("WareCategory"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The key is CategoryNumber with WareNumber, and RuleSet is outside it. A ware therefore has at
// most one discount row per category, whatever its RuleSet: for category 4 and ware 10, a second
// rule set would have to replace the first. CategoryNumber is resolved in the table Category,
// which is not the WareCategory table defined above, so numbers from the two must not be mixed.
TWareCategoryDiscountXTabDef::TWareCategoryDiscountXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CategoryNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Discount, TFieldType::ftFloat, 9, TEntryRow::RV),
      TEntryRow::Column(RuleSet, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CATEGORYDISCOUNTXTAB_CATEGORY, TFieldType::ftString, 100, "CategoryNumber"sv,
                        "Category"sv, "CategoryNumber"sv, "Text"sv),
      TEntryRow::Lookup(WARECATEGORYDISCOUNTXTAB_WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv,
                        "WareNumber"sv, "Warename"sv),
  };
  SetTableName("WareCategoryDiscountXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Type_ is in the key beside the department and the ware, so the same ware may be listed in one
// department once for each type. For example, ware 10 in department 2 can have a row with type 0
// and one with type 1, each with its own SortNumber. A query on ware and department alone can
// return more than one row.
TWareDepartmentsXtabDef::TWareDepartmentsXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Department, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(DEPARTMENTSXTAB_DEPARTMENTS, TFieldType::ftString, 50, "FK_Department"sv,
                        "Departments"sv, "PK_Department"sv, "Name"sv),
      TEntryRow::Lookup(WAREDEPARTMENTSXTAB_WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv,
                        "WareNumber"sv, "Warename"sv),
  };
  SetTableName("WareDepartmentsXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Much like WareBillSortTypesXTab, but for ware groups and with a smaller key. Here the key is
// BillTypeNumber and WaregroupNumber, and SortTypeNumber is an ordinary RV column. A group
// therefore has one row, and so one sort type, per bill type, where a ware can have several. Code
// shared by the two tables can't find rows by the same set of columns.
TWareGroupBillSortTypesXTabDef::TWareGroupBillSortTypesXTabDef(bool AValue) : TTableDef(AValue) {
  // ItemId is autoincrement without K here as well, so it is not what identifies a row. GroupIndex
  // has no counterpart in the table for single wares, so a routine that copies rows from one to
  // the other has no source for it.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BillTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKBillSortOrder, TFieldType::ftInteger, 4),
      TEntryRow::Column(FKBillSortPeriod, TFieldType::ftInteger, 4),
      TEntryRow::Column(GroupIndex, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ItemId, TFieldType::ftAutoInc, 4, TEntryRow::V),
      TEntryRow::Column(OrderNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SortTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(TextOverwrite, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(WaregroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(BILLSORTORDER, "FKBillSortOrder"sv, "BillSortOrder"sv, "BillSortOrderNumber"sv),
      TEntryRow::Relation(BILLSORTPERIOD, "FKBillSortPeriod"sv, "BillSortPeriod"sv, "BillSortPeriodNumber"sv),
      TEntryRow::Lookup(BILLTYPES, TFieldType::ftString, 30, "BillTypeNumber"sv, "BillTypes"sv,
                        "BillTypeNumber"sv, "Text"sv),
      TEntryRow::Lookup(WAREGROUPS, TFieldType::ftString, 30, "WaregroupNumber"sv, "WareGroups"sv,
                        "WareGroupNumber"sv, "Text"sv),
  };
  SetTableName("WareGroupBillSortTypesXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Groups of wares. The five relations all start from WareGroupNumber, but the field at the other
// end varies: TopWareList calls it FK_WareGroupNumber, so the name can't be assumed from the
// pattern. WareGroupNumber is a plain integer with RK and not an autoincrement column, unlike
// WareNumber in Ware.
TWaregroupsDef::TWaregroupsDef(bool AValue) : TTableDef(AValue) {
  // Text has size 30, and that size is repeated in the lookups that show it, in Ware,
  // WareGroupBillSortTypesXTab and WareGroupsDepartmentsXtab. MarkAsDeleted is a string of 10 here
  // but a timestamp in Ware, so one test for deleted rows can't be used for both tables.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Color, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ExternalCashBoxCode, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(LinkDepartments, TFieldType::ftString, 32, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(Payment, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Text, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(WareGroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(WareType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(SplitBillWaregroupXTab, "WareGroupNumber"sv, "SplitBillWaregroupXTab"sv,
                          "WaregroupNumber"sv),
      TEntryRow::Relation(TopWareList, "WareGroupNumber"sv, "TopWareList"sv, "FK_WareGroupNumber"sv),
      TEntryRow::Relation(Ware, "WareGroupNumber"sv, "Ware"sv, "WareGroupNumber"sv),
      TEntryRow::Relation(WareGroupBillSortTypesXTab, "WareGroupNumber"sv, "WareGroupBillSortTypesXTab"sv,
                          "WaregroupNumber"sv),
      TEntryRow::Relation(WareGroupsDepartmentsXtab, "WareGroupNumber"sv, "WareGroupsDepartmentsXtab"sv,
                          "WareGroupNumber"sv),
  };
  SetTableName("Waregroups"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Same shape and same kind of key as WareDepartmentsXtab, with the group in place of the ware: a
// group can be in one department once for each Type_. The lookups fetch the names of both sides,
// so the numbers can be shown as text.
TWareGroupsDepartmentsXtabDef::TWareGroupsDepartmentsXtabDef(bool AValue) : TTableDef(AValue) {
  // SortNumber and Type_ are small integers here but full integers in WareDepartmentsXtab. A value
  // such as 40000 fits there but is over the limit of 32767 here, so check the range before
  // copying values from one table to the other.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Department, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(WareGroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(DEPARTMENTSXTAB_DEPARTMENTS, TFieldType::ftString, 50, "FK_Department"sv,
                        "Departments"sv, "PK_Department"sv, "Name"sv),
      TEntryRow::Lookup(WAREGROUPSDEPARTMENTSXTAB_WAREGROUPS, TFieldType::ftString, 30, "WareGroupNumber"sv,
                        "WareGroups"sv, "WareGroupNumber"sv, "Text"sv),
  };
  SetTableName("WareGroupsDepartmentsXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Ties wares to halls, each pair at most once. FK_HallNumber leads to ConferenceRooms through
// ConferenceRoomNumber. FK_WareNumber has no link row, and the Ware list has no relation to this
// table either, so code that needs the ware has to match the numbers itself.
TWareHallXTabDef::TWareHallXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_HallNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CONFERENCEROOMS, "FK_HallNumber"sv, "ConferenceRooms"sv, "ConferenceRoomNumber"sv),
  };
  SetTableName("WareHallXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The key is ImageName with WareNumber. One image can serve many wares, and a ware can have many
// images, but the same image can't be listed twice for one ware. As the name is part of the key,
// renaming an image means changing the key of each row that uses it.
TWareImagesXTABDef::TWareImagesXTABDef(bool AValue) : TTableDef(AValue) {
  // SortNumber is outside the key, so two images of a ware can hold the same position. Nothing in
  // the list settles which of them comes first.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ImageName, TFieldType::ftString, 255, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("WareImagesXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The two texts belong to the pair of add-on and ware, not to either one alone. The same add-on
// can thus have a different description on another ware, and changing its text everywhere means
// updating each of its rows. Neither number has a link row here.
TWareIntKeyCardAddonsXtabDef::TWareIntKeyCardAddonsXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_IntKeyCardAddons, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(KeyCardDescription, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(KeyCardShort, TFieldType::ftString, 20, TEntryRow::V),
  };
  SetTableName("WareIntKeyCardAddonsXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Collects wares under a shared Id. In Ware the column that points here is WareLinkNumber, so the
// relation pairs two different names: Id 6 matches wares whose WareLinkNumber is 6. The Ware list
// has the opposite link, WARELINKGROUP, on the same fields.
TWareLinkGroupDef::TWareLinkGroupDef(bool AValue) : TTableDef(AValue) {
  // FK_WARELINKGROUP1_WARELINKGROUP1 leads to RecurringPattern and not, as its name might suggest,
  // back to this table. It starts from FK_RecurringPatternId, which has no flags, like other
  // non-key columns that lead to a parent row.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_RecurringPatternId, TFieldType::ftInteger, 4),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Relation(FK_WARELINKGROUP1_WARELINKGROUP1, "FK_RecurringPatternId"sv, "RecurringPattern"sv,
                          "Id"sv),
      TEntryRow::Relation(Ware, "Id"sv, "Ware"sv, "WareLinkNumber"sv),
  };
  SetTableName("WareLinkGroup"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Lets a ware have several printers and a printer several wares, with each pair listed once. Ware
// also has a PrinterNumber column of its own, which holds a single number and has no link row, and
// its OutputKindFk leads to PrinterTypes, not to Printers. Code that works on a ware's printers
// has to know which of these it means.
TWarePrinterXtabDef::TWarePrinterXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(PrinterNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(PRINTERS, TFieldType::ftString, 50, "PrinterNumber"sv, "Printers"sv,
                        "PrinterNumber"sv, "Name"sv),
      TEntryRow::Lookup(WAREPRINTERXTAB_WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv,
                        "WareNumber"sv, "Warename"sv),
  };
  SetTableName("WarePrinterXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A row here holds only its key, so its existence is the whole message: the ware is tied to that
// room type or it is not. No link rows exist on this side or in the Ware list, so both numbers
// must be matched by the code that uses them.
TWareRoomTypeXTabDef::TWareRoomTypeXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("WareRoomTypeXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The same form as WareRoomTypeXTab, but FK_RoomNumber stands for a single room and not a type.
// Both are plain integers, so the compiler won't notice if one is passed for the other.
TWareRoomXTabDef::TWareRoomXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_RoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("WareRoomXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// One row for each weekday tied to a ware, with both columns in the key. A ware tied to three days
// has three rows. The list does not say which number stands for which day, so new code must use
// the same numbering as the code that fills the table.
TwareweekdayxtabDef::TwareweekdayxtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(WeekDayNumber, TFieldType::ftByte, 1, TEntryRow::RK),
  };
  SetTableName("wareweekdayxtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Ties one ware to another with a kind of relation. The key is all three numbers, so the same two
// wares can be linked once per kind: main 100 with item 7 can have a row for relation 1 and one
// for relation 2, each with its own Pieces and Price. That Price belongs to the link and can
// differ from the Price in the item's Ware row. The relation number is resolved through Type_PK in
// TypeNoName.
TWareXTabDef::TWareXTabDef(bool AValue) : TTableDef(AValue) {
  // Both ware lookups read the same column of the same table and differ only in the key they start
  // from: FkWareMain for WAREXTAB_WAREMAIN and FkWareItem for WAREXTAB_WAREITEM. The list is
  // sorted by name, so the item comes before the main ware, which matters to code that goes by
  // position.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FkWareItem, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FkWareMain, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FkWareRelation, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Pieces, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Price, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Lookup(TYPENONAME_RELATIONTYPE, TFieldType::ftString, 50, "FkWareRelation"sv, "TypeNoName"sv,
                        "Type_PK"sv, "Name"sv),
      TEntryRow::Lookup(WAREXTAB_WAREMAIN, TFieldType::ftString, 50, "FkWareMain"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Lookup(WAREXTAB_WAREITEM, TFieldType::ftString, 50, "FkWareItem"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("WareXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Parent of the yield cross tables. Each relation pairs YieldNumber here with YieldNumber in the
// child, and the one to Customer shows that customers refer to a yield as well.
// YieldOnlineBookTypeXTab and YieldOnlineRoomMinimumPrice also hold a yield number, under the
// names FK_YieldNumber and FK_Yield, but have no row here, so code that walks these relations to
// find dependent rows does not meet them.
TYieldDef::TYieldDef(bool AValue) : TTableDef(AValue) {
  // The seven arrival flags are sorted by name, from Friday to Wednesday, so their position must
  // not be used as a weekday index; address them by name. FilterName, with size 50, is the text
  // that the lookups in the child tables fetch, so a new size has to be repeated there.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ArrivalFriday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalMonday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalSaturday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalSunday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalThursday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalTuesday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalWednesday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(BedsNote, TFieldType::ftString, 1600, TEntryRow::V),
      TEntryRow::Column(DaysBeforeArrival, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(FilterColor, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(FilterColorID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FilterName, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(FilterType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(FilterTypeNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(FontColor, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MatchDayColor, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(MaxDays, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(MaxRoomsAvail, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(MinDays, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(MinPricePerDay, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(MinRoomsAvail, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(MinStayPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(OverDrive, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(RateType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SalesNote, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(TimePeriod, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(WholeWeeks, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(YIELDSUBTYPEINSALE1, "YieldNumber"sv, "YieldSubTypeInsale"sv, "YieldNumber"sv),
      TEntryRow::Relation(Customer, "YieldNumber"sv, "Customer"sv, "YieldNumber"sv),
      TEntryRow::Relation(YieldColorXTAB, "YieldNumber"sv, "YieldColorXTAB"sv, "YieldNumber"sv),
      TEntryRow::Relation(YieldOnlineRoomTypesXTab, "YieldNumber"sv, "YieldOnlineRoomTypesXTab"sv,
                          "YieldNumber"sv),
      TEntryRow::Relation(YieldPointOfSalesXtab, "YieldNumber"sv, "YieldPointOfSalesXtab"sv, "YieldNumber"sv),
      TEntryRow::Relation(YieldProductTypeXtab, "YieldNumber"sv, "YieldProductTypeXtab"sv, "YieldNumber"sv),
      TEntryRow::Relation(YieldRoomTypeXtab, "YieldNumber"sv, "YieldRoomTypeXtab"sv, "YieldNumber"sv),
      TEntryRow::Relation(YieldSegmentXtab, "YieldNumber"sv, "YieldSegmentXtab"sv, "YieldNumber"sv),
  };
  SetTableName("Yield"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Lists the colours tied to a yield, each once. YIELDCOLORXTAB_PRODUCTS, despite its name, reads
// FilterName from Yield and has nothing to do with a product table. ColorID has no link row, so it
// stays a bare number.
TYieldColorXTABDef::TYieldColorXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ColorID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(YIELDCOLORXTAB_PRODUCTS, TFieldType::ftString, 50, "YieldNumber"sv, "Yield"sv,
                        "YieldNumber"sv, "FilterName"sv),
  };
  SetTableName("YieldColorXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds unit limits for each pair of online book type and yield, at most one row per pair. Neither
// number has a link row here, so a name for the yield or the book type takes a separate read. The
// limits are outside the key, so changing them does not affect which row is meant.
TYieldOnlineBookTypeXTabDef::TYieldOnlineBookTypeXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_OnlineBookTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(MaxUnitsReservation, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MinAvailableUnits, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("YieldOnlineBookTypeXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// One row per yield, since FK_Yield alone is the key: the prices lie side by side in 27 columns
// and not in rows of their own. A tenth adult price would thus need a new column. This is the one
// list that uses CurrencyColumn, with ftBCD, where prices elsewhere are mostly plain columns of
// type ftFMTBcd.
TYieldOnlineRoomMinimumPriceDef::TYieldOnlineRoomMinimumPriceDef(bool AValue) : TTableDef(AValue) {
  // The child columns run from 11 to 19 and from 21 to 29, with no Child20. Code that builds the
  // names in a loop must use two digits, each from its own range, and not count from 11 to 29,
  // which would ask for a column that isn't there.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::CurrencyColumn(Adult1, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Adult2, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Adult3, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Adult4, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Adult5, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Adult6, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Adult7, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Adult8, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Adult9, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child11, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child12, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child13, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child14, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child15, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child16, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child17, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child18, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child19, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child21, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child22, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child23, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child24, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child25, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child26, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child27, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child28, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Child29, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(FK_Yield, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("YieldOnlineRoomMinimumPrice"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// One row for each online room type within a yield. The colours are nine fixed columns, so a row
// can hold up to nine of them and the order is part of the column name. The yield's name comes
// through a lookup, while the room type is linked by a Relation, which fetches no text.
TYieldOnlineRoomTypesXTabDef::TYieldOnlineRoomTypesXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(MaxRooms, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(OnlineRoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(YieldProductColor1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YieldProductColor2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YieldProductColor3, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YieldProductColor4, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YieldProductColor5, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YieldProductColor6, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YieldProductColor7, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YieldProductColor8, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YieldProductColor9, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(ONLINEROOMTYPESXTAB_ONLINEROOMTYPES, "OnlineRoomTypeNumber"sv, "OnlineRoomTypes"sv,
                          "OnlineRoomTypeNumber"sv),
      TEntryRow::Lookup(YIELDONLINEROOMTYPESXTAB_YIELD, TFieldType::ftString, 50, "YieldNumber"sv, "Yield"sv,
                        "YieldNumber"sv, "FilterName"sv),
  };
  SetTableName("YieldOnlineRoomTypesXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds room numbers and a price for each pair of yield and POS. Because the key has two columns,
// a child table needs both to find its parent, which is why the link to PosProductTypesXtab lists
// two fields.
TYieldPointOfSalesXtabDef::TYieldPointOfSalesXtabDef(bool AValue) : TTableDef(AValue) {
  // The semicolon separates field names, and the two lists are matched by position: YieldNumber 7
  // with POS 2 finds the child rows that have 7 and 2 in those fields. Both texts must name the
  // same number of fields in the same order. With YieldNumber alone, the relation would also
  // return rows of the yield's other POS values.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllocatedRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(POS, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(SalesPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(YIELDPOINTOFSALESXTAB_YIELD, TFieldType::ftString, 50, "YieldNumber"sv, "Yield"sv,
                        "YieldNumber"sv, "FilterName"sv),
      TEntryRow::Relation(PosProductTypesXtab, "YieldNumber;POS"sv, "PosProductTypesXtab"sv,
                          "YieldNumber;POS"sv),
  };
  SetTableName("YieldPointOfSalesXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The same columns as YieldPointOfSalesXtab, with ProductType in place of POS, but no child table
// hangs from it. Both parts of the key have a lookup, so a row can be shown with the product
// type's Text and the yield's FilterName in place of bare numbers.
TYieldProductTypeXTabDef::TYieldProductTypeXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllocatedRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductType, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(SalesPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(PRODUCTTYPES, TFieldType::ftString, 50, "ProductType"sv, "ProductTypes"sv,
                        "ProductTypeNumber"sv, "Text"sv),
      TEntryRow::Lookup(YIELDPRODUCTTYPEXTAB_YIELD, TFieldType::ftString, 50, "YieldNumber"sv, "Yield"sv,
                        "YieldNumber"sv, "FilterName"sv),
  };
  SetTableName("YieldProductTypeXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The key is RoomType with YieldNumber. UpgradeRoomType is outside it, so each room type has at
// most one upgrade target within a yield; a second one would need a change of key. The target can
// differ between yields, as it is stored per pair.
TYieldRoomTypeXtabDef::TYieldRoomTypeXtabDef(bool AValue) : TTableDef(AValue) {
  // Two columns lead to RoomTypes, and the lookup names are easy to confuse: ROOMTYPES_ROOMTYPES
  // starts from RoomType, while plain ROOMTYPES starts from UpgradeRoomType. Both fetch Type with
  // size 10, so a mix-up would show a plausible but wrong room type and raise no error.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllocatedRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RoomType, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SalesPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(UpgradeRoomType, TFieldType::ftInteger, 4),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ROOMTYPES_ROOMTYPES, TFieldType::ftString, 10, "RoomType"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "UpgradeRoomType"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
      TEntryRow::Lookup(YIELDROOMTYPEXTAB_YIELD, TFieldType::ftString, 50, "YieldNumber"sv, "Yield"sv,
                        "YieldNumber"sv, "FilterName"sv),
  };
  SetTableName("YieldRoomTypeXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The same form as YieldPointOfSalesXtab, with Segment in place of POS. The segment is looked up
// by Number in Segments, so the field names on the two sides differ. SegmentProductTypesXtab is
// matched on both key fields, in the order YieldNumber then Segment, and both texts of that
// relation must keep this order.
TYieldSegmentXtabDef::TYieldSegmentXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllocatedRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SalesPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Segment, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(SEGMENTS_SEGMENTS, TFieldType::ftString, 30, "Segment"sv, "Segments"sv, "Number"sv,
                        "Text"sv),
      TEntryRow::Lookup(YIELDSEGMENTXTAB_YIELD, TFieldType::ftString, 50, "YieldNumber"sv, "Yield"sv,
                        "YieldNumber"sv, "FilterName"sv),
      TEntryRow::Relation(SegmentProductTypesXtab, "YieldNumber;Segment"sv, "SegmentProductTypesXtab"sv,
                          "YieldNumber;Segment"sv),
  };
  SetTableName("YieldSegmentXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Thirty prices and thirty time points lie side by side in one row. YieldNumber is the only key
// column, so a yield has at most one such row, and a thirty-first price would need a new column
// and not a new row. The Yield relation here and YIELDSUBTYPEINSALE1 in the Yield list are the two
// ends of the same link.
TYieldSubTypeInsaleDef::TYieldSubTypeInsaleDef(bool AValue) : TTableDef(AValue) {
  // Names are sorted as text, so 10 to 19 come between 1 and 2: Price2 is the twelfth row, after
  // Price1 and Price10 to Price19, and TimePoint2 is the forty-second. Build the column name from
  // the number and don't use the number as a position. Price1 is a float of size 8 and the other
  // prices are ftFMTBcd, so code that runs over all thirty meets two types.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Price1, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(Price10, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price11, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price12, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price13, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price14, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price15, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price16, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price17, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price18, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price19, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price2, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price20, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price21, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price22, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price23, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price24, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price25, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price26, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price27, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price28, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price29, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price3, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price30, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price4, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price5, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price6, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price7, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price8, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Price9, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint10, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint11, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint12, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint13, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint14, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint15, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint16, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint17, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint18, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint19, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint20, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint21, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint22, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint23, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint24, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint25, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint26, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint27, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint28, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint29, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint3, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint30, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint4, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint5, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint6, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint7, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint8, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TimePoint9, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(Yield, "YieldNumber"sv, "Yield"sv, "YieldNumber"sv),
  };
  SetTableName("YieldSubTypeInsale"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ZipCodeNumber is the key, not the code itself, so the same ZipCode can occur in several rows,
// for instance for two cities or two countries. A search by code must allow for more than one hit
// and may need CountryNumber to narrow it down.
TZipCodesDef::TZipCodesDef(bool AValue) : TTableDef(AValue) {
  // ZipCode is a string of 10, which keeps leading zeros and letters: "0150" would become 150 as a
  // number. The country's name is fetched through CountryNumber and not stored here, so renaming a
  // country needs no change in this table.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CityName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ZipCode, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(ZipCodeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Lookup(COUNTRIES, TFieldType::ftString, 30, "CountryNumber"sv, "Countries"sv,
                        "CountryNumber"sv, "CountryName"sv),
  };
  SetTableName("ZipCodes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Creates the tables of this group and keeps each result in the member of the same name. A new
// table needs its own definition class and a line here; without the line its member is not set by
// this method. The calls pass no argument, so the value that reaches the constructors as AValue is
// not decided here. Calling the method again would replace the results stored by the first call.
void TKalveroDef::CreateTablesTransactionsRelation() {
  TransactionsRelation = CreateTable<TTransactionsRelationDef>();
  TransactionTransactionXtab = CreateTable<TTransactionTransactionXtabDef>();
  Translation = CreateTable<TTranslationDef>();
  TurnOverGroups = CreateTable<TTurnOverGroupsDef>();
  TypeNoName = CreateTable<TTypeNoNameDef>();
  UISetting = CreateTable<TUISettingDef>();
  UniversalLog = CreateTable<TUniversalLogDef>();
  ViewLog1 = CreateTable<TViewLog1Def>();
  Wakeup = CreateTable<TWakeupDef>();
  // Ware's rows name tables that are created further down, such as WareXTab, and tables this
  // method does not create, such as Accounts. The constructor can do so because its rows hold only
  // names, so the lines can follow the alphabet and need not put parents before children.
  Ware = CreateTable<TWareDef>();
  WareAllotmentXTab = CreateTable<TWareAllotmentXTabDef>();
  WareBillSortTypesXTab = CreateTable<TWareBillSortTypesXTabDef>();
  WareCategory = CreateTable<TWareCategoryDef>();
  WareCategoryDiscountXTab = CreateTable<TWareCategoryDiscountXTabDef>();
  WareDepartmentsXtab = CreateTable<TWareDepartmentsXtabDef>();
  WareGroupBillSortTypesXTab = CreateTable<TWareGroupBillSortTypesXTabDef>();
  Waregroups = CreateTable<TWaregroupsDef>();
  WareGroupsDepartmentsXtab = CreateTable<TWareGroupsDepartmentsXtabDef>();
  WareHallXTab = CreateTable<TWareHallXTabDef>();
  WareImagesXTAB = CreateTable<TWareImagesXTABDef>();
  WareIntKeyCardAddonsXtab = CreateTable<TWareIntKeyCardAddonsXtabDef>();
  WareLinkGroup = CreateTable<TWareLinkGroupDef>();
  WarePrinterXtab = CreateTable<TWarePrinterXtabDef>();
  WareRoomTypeXTab = CreateTable<TWareRoomTypeXTabDef>();
  WareRoomXTab = CreateTable<TWareRoomXTabDef>();
  wareweekdayxtab = CreateTable<TwareweekdayxtabDef>();
  WareXTab = CreateTable<TWareXTabDef>();
  Yield = CreateTable<TYieldDef>();
  YieldColorXTAB = CreateTable<TYieldColorXTABDef>();
  YieldOnlineBookTypeXTab = CreateTable<TYieldOnlineBookTypeXTabDef>();
  YieldOnlineRoomMinimumPrice = CreateTable<TYieldOnlineRoomMinimumPriceDef>();
  YieldOnlineRoomTypesXTab = CreateTable<TYieldOnlineRoomTypesXTabDef>();
  YieldPointOfSalesXtab = CreateTable<TYieldPointOfSalesXtabDef>();
  YieldProductTypeXTab = CreateTable<TYieldProductTypeXTabDef>();
  YieldRoomTypeXtab = CreateTable<TYieldRoomTypeXtabDef>();
  YieldSegmentXtab = CreateTable<TYieldSegmentXtabDef>();
  YieldSubTypeInsale = CreateTable<TYieldSubTypeInsaleDef>();
  ZipCodes = CreateTable<TZipCodesDef>();
}

} // namespace kalvero
