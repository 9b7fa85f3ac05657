// Table definitions of the catalogue, RecurringPattern to RestaurantTableChairs.
#include "schema/KalveroFX.h"

namespace kalvero {

// The definition is built in three steps: the base class receives AValue unchanged, a constant
// table lists the columns and links, and the body sets the name and hands the rows over. The six
// relations here run outward from Id. With Id 7, the RecurringRule relation reaches the
// RecurringRule rows whose FK_RecurringPatternId is 7. The far column is spelled differently per
// target: FK_RecurringPattern in InvoiceAutoSetting, FK_RecurringPatternID in
// ProductRecurringPatternXtab and FK_RecurringPatternId in the rest.
TRecurringPatternDef::TRecurringPatternDef(bool AValue) : TTableDef(AValue) {
  // Being static constexpr, the rows are built at compile time, shared by all instances and still
  // alive after the constructor returns. Each argument must therefore be a constant expression; a
  // value known only at run time, such as AValue, would not compile here. Columns are listed first
  // and links after them, an order the other tables keep as well.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Daypattern, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(Each, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(EachDay, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(EachMonth, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(EndRecurringDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(EndRecurringOccurence, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(EndTime, TFieldType::ftString, 5, TEntryRow::RV),
      TEntryRow::Column(Every, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(RecurringPeriod, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(RecurringType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(StartRecurringDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(StartTime, TFieldType::ftString, 5, TEntryRow::RV),
      TEntryRow::Column(Weekday, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Relation(InvoiceAutoSetting, "Id"sv, "InvoiceAutoSetting"sv, "FK_RecurringPattern"sv),
      TEntryRow::Relation(ProductRecurringPatternXtab, "Id"sv, "ProductRecurringPatternXtab"sv,
                          "FK_RecurringPatternID"sv),
      TEntryRow::Relation(RecurringPatternSpecified, "Id"sv, "RecurringPatternSpecified"sv,
                          "FK_RecurringPatternId"sv),
      TEntryRow::Relation(RecurringPatternWareXTab, "Id"sv, "RecurringPatternWareXTab"sv,
                          "FK_RecurringPatternId"sv),
      TEntryRow::Relation(RecurringRule, "Id"sv, "RecurringRule"sv, "FK_RecurringPatternId"sv),
      TEntryRow::Relation(WareLinkGroup, "Id"sv, "WareLinkGroup"sv, "FK_RecurringPatternId"sv),
  };
  // Links in other definitions refer to this table by this string, for example the
  // RECURRINGPATTERN relation of RecurringRule. The compiler does not compare the two spellings,
  // so a rename has to be repeated in each link that names the table.
  SetTableName("RecurringPattern"sv);
  // The call runs in the constructor body, after the base class and the members of this class have
  // been constructed, so the rows are applied to an object whose fields exist. The row count comes
  // from std::size, so adding or removing a row needs no second edit.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Sits between a recurring pattern and the report log: FK_RecurringPatternId leads up to
// RecurringPattern, while ReportAutomationLog points back to Id. For a row with Id 12 and
// FK_RecurringPatternId 7, the first relation finds pattern 7 and the second finds the log rows
// whose FK_RecurringPatternSpecifiedId is 12.
TRecurringPatternSpecifiedDef::TRecurringPatternSpecifiedDef(bool AValue) : TTableDef(AValue) {
  // A relation row reads as own column, other table, column in that table. The upper-case member
  // is the link that starts from a column pointing elsewhere; the member spelled like a table is
  // the link back from rows that point here. Both ends of a link are plain strings, so renaming a
  // column means changing its row and each link string that mentions it.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Deleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(EndDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(FK_RecurringPatternId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(StartDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Relation(RECURRINGPATTERNSPECIFIED_RECURRINGPATTERN, "FK_RecurringPatternId"sv,
                          "RecurringPattern"sv, "Id"sv),
      TEntryRow::Relation(ReportAutomationLog, "Id"sv, "ReportAutomationLog"sv,
                          "FK_RecurringPatternSpecifiedId"sv),
  };
  // The matching relation in RecurringPattern uses this same text as its target table, which makes
  // the link navigable from both definitions.
  SetTableName("RecurringPatternSpecified"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds an Available figure per WareNumber and time span, with StartDateTime and EndDateTime
// stored on the row itself. There is no column for the recurring pattern, so a row cannot be
// traced back to the pattern through this definition. The only link goes to Ware.
TRecurringPatternWareCacheDef::TRecurringPatternWareCacheDef(bool AValue) : TTableDef(AValue) {
  // A lookup row carries more than a relation: the type and size of the value fetched, then own
  // column, other table, matching column and the column to fetch. Here WareNumber 310 is matched
  // against Ware.WareNumber and yields that row's Warename as a string of size 50. The type and
  // size describe Warename, not the integer WareNumber.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Available, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(EndDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(StartDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(WARE_WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("RecurringPatternWareCache"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Link table joining RecurringPattern to Ware, with one column for each side and no data of its
// own. A row holding 7 and 310 connects pattern 7 with ware 310. The pattern side is a relation,
// whereas the ware side is a lookup that also brings in Warename.
TRecurringPatternWareXTabDef::TRecurringPatternWareXTabDef(bool AValue) : TTableDef(AValue) {
  // The own column is FK_WareNumber but the column matched in Ware is WareNumber, so the two
  // strings differ on purpose. In RecurringPatternWareCache both sides are called WareNumber;
  // copying the lookup from there would name a column that this table does not have.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_RecurringPatternId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(RECURRINGPATTERNWAREXTAB_RECURRINGPATTERN, "FK_RecurringPatternId"sv,
                          "RecurringPattern"sv, "Id"sv),
      TEntryRow::Lookup(WAREXTAB_WARE, TFieldType::ftString, 50, "FK_WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("RecurringPatternWareXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A rule belongs to one pattern through FK_RecurringPatternId. RuleType and RuleCompareType are
// integers, while RuleValue is text of size 50, so code that compares a rule numerically has to
// convert the value first.
TRecurringRuleDef::TRecurringRuleDef(bool AValue) : TTableDef(AValue) {
  // FK_RecurringPatternId is an ftInteger of size 4 because the column it matches,
  // RecurringPattern.Id, is an ftAutoInc of size 4. Only the owning table generates the number;
  // the pointing table just stores it, and both need the same width.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_RecurringPatternId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(RuleCompareType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RuleType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(RuleValue, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Relation(RECURRINGPATTERN, "FK_RecurringPatternId"sv, "RecurringPattern"sv, "Id"sv),
      TEntryRow::Relation(RecurringRuleRecurringRuleXTab, "Id;Id"sv, "RecurringRuleRecurringRuleXTab"sv,
                          "FK_RecurringRuleId1;FK_RecurringRuleId2"sv),
  };
  SetTableName("RecurringRule"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Joins two rows of the same table, RecurringRule, so the target table is the same in both
// relations and only the own column tells them apart. A row holding 3 and 8 links rule 3 through
// FK_RecurringRuleId1 with rule 8 through FK_RecurringRuleId2.
TRecurringRuleRecurringRuleXTabDef::TRecurringRuleRecurringRuleXTabDef(bool AValue) : TTableDef(AValue) {
  // The digit at the end of the relation member does not follow the digit of the column. The
  // member ending in RECURRINGRULE1 uses FK_RecurringRuleId2, and the one without a final digit
  // uses FK_RecurringRuleId1. Choose the member by the column string in its row, otherwise the two
  // rules are swapped.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_RecurringRuleId1, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_RecurringRuleId2, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE1, "FK_RecurringRuleId2"sv,
                          "RecurringRule"sv, "Id"sv),
      TEntryRow::Relation(RECURRINGRULERECURRINGRULEXTAB_RECURRINGRULE, "FK_RecurringRuleId1"sv,
                          "RecurringRule"sv, "Id"sv),
  };
  SetTableName("RecurringRuleRecurringRuleXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Regions has two sources for a country name. CountryName is a column stored in the row with size
// 50, while the lookup matches Country against Countries.CountryNumber and fetches that table's
// CountryName with size 30. The two texts are independent, so a change in Countries does not alter
// the stored one.
TRegionsDef::TRegionsDef(bool AValue) : TTableDef(AValue) {
  // The links back from addresses differ in the far column: Customer calls it RegionID, while
  // ReservationAddress and ReservationAddressHidden call it FK_RegionID. The own column is ID in
  // capitals, not Id as in the recurring tables above.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Country, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(CountryName, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(RegionAbbreviation, TFieldType::ftString, 30, TEntryRow::RV),
      TEntryRow::Column(RegionName, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Lookup(FK_REGIONS_COUNTRYFK, TFieldType::ftString, 30, "Country"sv, "Countries"sv,
                        "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Relation(Customer, "ID"sv, "Customer"sv, "RegionID"sv),
      TEntryRow::Relation(ReservationAddress, "ID"sv, "ReservationAddress"sv, "FK_RegionID"sv),
      TEntryRow::Relation(ReservationAddressHidden, "ID"sv, "ReservationAddressHidden"sv, "FK_RegionID"sv),
  };
  SetTableName("Regions"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A table without links: its rows are reached only by their own columns. ReportArchiveId is the
// ftAutoInc number of the row, while ArchiveId is a separate ftInteger stored beside ArchiveType,
// so the two must not be swapped when a row is fetched.
TReportArchiveDef::TReportArchiveDef(bool AValue) : TTableDef(AValue) {
  // Archive is the binary column, declared as ftBlob with size 16. That size is not a limit to
  // check content against in the way a string size such as 50 is.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Archive, TFieldType::ftBlob, 16, TEntryRow::R),
      TEntryRow::Column(ArchiveId, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ArchiveType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(ReportArchiveId, TFieldType::ftAutoInc, 4, TEntryRow::K),
  };
  SetTableName("ReportArchive"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Settings for an automated report, with links to its FTP setting, its customers and its log. The
// date settings come in two sets: DateType, DaysBackward and DaysForward, and the same names with
// a 2 at the end. The three columns of one set have to be read together.
TReportAutomationDef::TReportAutomationDef(bool AValue) : TTableDef(AValue) {
  // Three columns start with FK_, but only FK_ReportAutomationFTPSetting has a relation row.
  // FK_DSLUserIdNumber and FK_RecurringPatternId are declared as plain columns, so this definition
  // offers no link member for following them.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Active, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowOverwriteExisting, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(BasedOnReport, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(ConfirmationMail, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(DateType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(DateType2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DaysBackward, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DaysBackward2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DaysForward, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DaysForward2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(EmailBody, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(ExportName, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(ExportType, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(FK_DSLUserIdNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_RecurringPatternId, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_ReportAutomationFTPSetting, TFieldType::ftInteger, 4),
      TEntryRow::Column(MailType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(PK_ReportAutomationId, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ReportAutomationType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ScheduleType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Relation(REPORTAUTOMATIONFTPSETTING, "FK_ReportAutomationFTPSetting"sv,
                          "ReportAutomationFTPSetting"sv, "PK_ReportAutomationFTPSettingId"sv),
      TEntryRow::Relation(ReportAutomationCustomerXTab, "PK_ReportAutomationId"sv,
                          "ReportAutomationCustomerXTab"sv, "FK_ReportAutomationId"sv),
      TEntryRow::Relation(ReportAutomationLog, "PK_ReportAutomationId"sv, "ReportAutomationLog"sv,
                          "FK_ReportAutomationId"sv),
  };
  // This name is the target in ReportAutomationCustomerXTab, ReportAutomationFTPSetting and
  // ReportAutomationLog. Those links match PK_ReportAutomationId or FK_ReportAutomationFTPSetting;
  // there is no column called Id here, unlike in the recurring tables.
  SetTableName("ReportAutomation"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Link table that lets a report automation have several customers and a customer appear under
// several automations. With automation 4 and customers 100 and 101 there are two rows, (100, 4)
// and (101, 4) in the column order used here.
TReportAutomationCustomerXTabDef::TReportAutomationCustomerXTabDef(bool AValue) : TTableDef(AValue) {
  // The customer side fetches LastName with size 60, the size that the other Customer lookups here
  // use too. If that column changes width, these lookups must change together, because each one
  // repeats the type and size.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ReportAutomationId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMERXTABCUSTOMER, TFieldType::ftString, 60, "FK_CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(REPORTAUTOMATIONCUSTOMERXTABREPORTAUTOMATIONCUSTOMERXTAB, "FK_ReportAutomationId"sv,
                          "ReportAutomation"sv, "PK_ReportAutomationId"sv),
  };
  SetTableName("ReportAutomationCustomerXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Connection settings kept apart from ReportAutomation so that several automations can share one
// row. The relation runs from PK_ReportAutomationFTPSettingId to the FK_ReportAutomationFTPSetting
// column there, whose name has no Id at the end.
TReportAutomationFTPSettingDef::TReportAutomationFTPSettingDef(bool AValue) : TTableDef(AValue) {
  // Port is a string of size 30, not an integer, so a caller that needs a number must convert it
  // and deal with text that is empty or not numeric. SSLMode and TLSMode are two separate
  // booleans, and the definition does not stop both from being set.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Host, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(PassiveMode, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Password, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(PK_ReportAutomationFTPSettingId, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Port, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(RemoteDir, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(SSLMode, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(TLSMode, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(UserName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Relation(ReportAutomation, "PK_ReportAutomationFTPSettingId"sv, "ReportAutomation"sv,
                          "FK_ReportAutomationFTPSetting"sv),
  };
  SetTableName("ReportAutomationFTPSetting"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Ties three things together: an automation, a log entry and a row of RecurringPatternSpecified.
// From a log row the path to the pattern has two steps, first FK_RecurringPatternSpecifiedId to
// RecurringPatternSpecified, then its FK_RecurringPatternId to RecurringPattern.
TReportAutomationLogDef::TReportAutomationLogDef(bool AValue) : TTableDef(AValue) {
  // FK_RecurringPatternSpecifiedId is given without a last argument, so the default of Column
  // applies. Columns written this way in these tables are always ones that a link row uses as its
  // own side. The log text is fetched by a lookup, whose ftWideMemo and -1 describe
  // LogKalvero.Text rather than the integer column used for matching.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_LogKalveroId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_RecurringPatternSpecifiedId, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_ReportAutomationId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(LOGKALVERO, TFieldType::ftWideMemo, -1, "FK_LogKalveroId"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
      TEntryRow::Relation(RECURRINGPATTERNSPECIFIED, "FK_RecurringPatternSpecifiedId"sv,
                          "RecurringPatternSpecified"sv, "Id"sv),
      TEntryRow::Relation(REPORTAUTOMATIONLOGREPORTAUTOMATION, "FK_ReportAutomationId"sv,
                          "ReportAutomation"sv, "PK_ReportAutomationId"sv),
  };
  SetTableName("ReportAutomationLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// An address is identified to other tables by AddressNumber, which is a plain ftInteger and not an
// ftAutoInc, so the definition does not declare it as self-numbering. Folios, AddressMail and
// ReservationAddressXTab each point at it under a different column name: ReservationAddressNumber,
// FkAddress and ADDRESSNUMBER. The address has no reservation column; the path to a reservation
// goes through ReservationAddressXTab.
TReservationAddressDef::TReservationAddressDef(bool AValue) : TTableDef(AValue) {
  // Three lookups read LastName from Customer and differ only in the own column: CUSTOMER uses
  // LINK, CUSTOMER1 uses ContactpersonCustomerNumber and CUSTOMER2 uses AllContactsLinkID. The
  // digits give no hint, so check the column string before using one. The rates declared with
  // CurrencyColumn are ftBCD, whereas FlatDiscountRate is an ordinary column of type ftFMTBcd;
  // keep each type with its own row maker.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ADDRESS1, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ADDRESS2, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ADDRESS3, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(AddressAnonymized, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AddressHidden, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AddressNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ADDRESSTYPE, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(AllContactsLinkID, TFieldType::ftInteger, 4),
      TEntryRow::Column(AnonymizeDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(ATTENTIONNAME, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(BuyersAccount, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(BuyersOrderID, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(Cell, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(CITY, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(CompanyForm, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(ContactpersonCustomerNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(COUNTRYCODE, TFieldType::ftString, 3, TEntryRow::V),
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DateOfBirth, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::CurrencyColumn(DISCOUNTRATE, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(DoAnonymize, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(EMAIL, TFieldType::ftString, 150, TEntryRow::V),
      TEntryRow::Column(FAX, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(FIRSTNAME, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(FK_Tallgrove, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_RegionID, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_RoomNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FlatDiscountRate, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(HallDiscountRate, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(INITIAL, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(IsNameAutoGenerated, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(LASTNAME, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(LINK, TFieldType::ftInteger, 4),
      TEntryRow::CurrencyColumn(MeetingDiscountRate, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(MemberCardNumber, TFieldType::ftString, 128, TEntryRow::V),
      TEntryRow::Column(MiddleName, TFieldType::ftString, 40, TEntryRow::V),
      TEntryRow::CurrencyColumn(OwnerDiscountRate, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(PaymentAfterDays, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PaymentAfterMonth, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PaymentAfterRunningMonth, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PaymentTypeWareNumber, TFieldType::ftInteger, 4),
      TEntryRow::CurrencyColumn(PayTVDiscount, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(PHONE, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::CurrencyColumn(PHONEDISCOUNTRATE, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(ProvisionPostOnGuest, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::CurrencyColumn(PROVISIONRATE, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(PROVISIONTYPE, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(ReservationLanguage, TFieldType::ftInteger, 4),
      TEntryRow::CurrencyColumn(RoomDiscountRate, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(SendReminder, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Suffix, TFieldType::ftString, 40, TEntryRow::V),
      TEntryRow::Column(TITLE, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(ZIPCODE, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Relation(TALLGROVEFK, "FK_Tallgrove"sv, "Tallgrove"sv, "TGR_ID"sv),
      TEntryRow::Lookup(CUSTOMER1, TFieldType::ftString, 60, "ContactpersonCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "LINK"sv, "Customer"sv, "CustomerNumber"sv,
                        "LastName"sv),
      TEntryRow::Lookup(CUSTOMER2, TFieldType::ftString, 60, "AllContactsLinkID"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(FK_RESERVATIONADDRESS_REGIONFK, "FK_RegionID"sv, "Regions"sv, "ID"sv),
      TEntryRow::Relation(FK_RESERVATION_LANGUAGE, "ReservationLanguage"sv, "SpokenLanguage"sv, "ID"sv),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "PaymentTypeWareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Relation(AddressMail, "AddressNumber"sv, "AddressMail"sv, "FkAddress"sv),
      TEntryRow::Relation(Folios, "AddressNumber"sv, "Folios"sv, "ReservationAddressNumber"sv),
      TEntryRow::Relation(ReservationAddressXTab, "AddressNumber"sv, "ReservationAddressXTab"sv,
                          "ADDRESSNUMBER"sv),
  };
  // Regions and ReservationAddressXTab use this text as a link target. ReservationAddressHidden is
  // a different table whose name merely begins the same way, so a search and replace on the
  // shorter name would change both.
  SetTableName("ReservationAddress"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Parallel table to ReservationAddress with a smaller set of columns and its own DateStamp.
// FK_AddressNumber has no relation row, and ReservationAddress has no link to this table either,
// so neither definition offers a member for moving between the two. The links that do exist go to
// Tallgrove, Customer and Regions.
TReservationAddressHiddenDef::TReservationAddressHiddenDef(bool AValue) : TTableDef(AValue) {
  // The member names differ in letter case from those in ReservationAddress, for example LastName
  // here and LASTNAME there, and C++ treats them as different names. The string sizes agree for
  // the shared columns except Email, which is 96 here and 150 there, so a 120-character value fits
  // only the other table. The three Customer lookups keep the same member-to-column pairing as in
  // ReservationAddress.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Address1, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Address2, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Address3, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(AddressHidden, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllContactsLinkID, TFieldType::ftInteger, 4),
      TEntryRow::Column(AttentionName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Cell, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(City, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ContactpersonCustomerNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(CountryCode, TFieldType::ftString, 3, TEntryRow::V),
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(Email, TFieldType::ftString, 96, TEntryRow::V),
      TEntryRow::Column(Fax, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(FirstName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(FK_AddressNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_Tallgrove, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_RegionID, TFieldType::ftInteger, 4),
      TEntryRow::Column(Initial, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(LastName, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(Link, TFieldType::ftInteger, 4),
      TEntryRow::Column(MemberCardNumber, TFieldType::ftString, 128, TEntryRow::V),
      TEntryRow::Column(MiddleName, TFieldType::ftString, 40, TEntryRow::V),
      TEntryRow::Column(Phone, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(Suffix, TFieldType::ftString, 40, TEntryRow::V),
      TEntryRow::Column(Title, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(ZipCode, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Relation(TALLGROVEFK, "FK_Tallgrove"sv, "Tallgrove"sv, "TGR_ID"sv),
      TEntryRow::Lookup(CUSTOMER2, TFieldType::ftString, 60, "AllContactsLinkID"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "Link"sv, "Customer"sv, "CustomerNumber"sv,
                        "LastName"sv),
      TEntryRow::Lookup(CUSTOMER1, TFieldType::ftString, 60, "ContactpersonCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(FK_RESERVATIONADDRESSHIDDEN_REGIONFK, "FK_RegionID"sv, "Regions"sv, "ID"sv),
  };
  SetTableName("ReservationAddressHidden"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Connects a reservation guest with an address and says through AddressTypeNumber which kind of
// address it is. The relation to Reservations uses only the reference and guest number, so
// following it back from a reservation gives the rows of all address types; a caller that wants
// one type must filter on AddressTypeNumber.
TReservationAddressXTabDef::TReservationAddressXTabDef(bool AValue) : TTableDef(AValue) {
  // Several columns are joined with semicolons and matched by position: REFERENCENUMBER goes with
  // ReferenceNumber and GUESTNUMBER with GuestNumber. Both lists need the same length and order;
  // turning round only one of them would compare a reference number with a guest number. The
  // lookup size of 50 equals the size of LASTNAME in ReservationAddress and has to follow it.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ADDRESSNUMBER, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(AddressTypeNumber, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(GUESTNUMBER, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(REFERENCENUMBER, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(RESERVATIONADDRESSXTAB_RESERVATIONADDRESS, TFieldType::ftString, 50,
                        "ADDRESSNUMBER"sv, "ReservationAddress"sv, "AddressNumber"sv, "LastName"sv),
      TEntryRow::Relation(RESERVATIONS, "REFERENCENUMBER;GUESTNUMBER"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("ReservationAddressXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Link table between a reservation guest and an attachment. Since the guest number is part of the
// link, an attachment tied to reference 5001 and guest 1 is not found through guest 2 of the same
// reference; that needs a row of its own.
TReservationAttachmentXTabDef::TReservationAttachmentXTabDef(bool AValue) : TTableDef(AValue) {
  // The lookup fetches the attachment's Name as a string of size 255. The column list puts
  // GuestNumber before ReferenceNumber while the link strings put ReferenceNumber first; pairing
  // depends on the strings alone, not on the order of the rows.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AttachmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ATTACHMENTXTAB_ATTACHMENT, TFieldType::ftString, 255, "AttachmentNumber"sv,
                        "Attachment"sv, "AttachmentNumber"sv, "Name"sv),
      TEntryRow::Relation(RESERVATIONS, "ReferenceNumber;GuestNumber"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("ReservationAttachmentXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Records a card for a reservation guest together with the log entries for its creation and
// deletion. LogNumberCreate and LogNumberDelete both point at LogKalvero, so the history of a card
// is read through two separate lookups on one table.
TReservationCardXTabDef::TReservationCardXTabDef(bool AValue) : TTableDef(AValue) {
  // The member ending in 1 resolves LogNumberCreate and the one without a digit resolves
  // LogNumberDelete. This is easy to get backwards, because the lookups are otherwise identical in
  // type, target and fetched column.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Card, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(LogNumberCreate, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(LogNumberDelete, TFieldType::ftInteger, 4),
      TEntryRow::Column(Note, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CARDXTAB_CARD, "FK_Card"sv, "Card"sv, "PK_Card"sv),
      TEntryRow::Lookup(LOGKALVERO1, TFieldType::ftWideMemo, -1, "LogNumberCreate"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
      TEntryRow::Lookup(LOGKALVERO, TFieldType::ftWideMemo, -1, "LogNumberDelete"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
      TEntryRow::Relation(RESERVATIONS, "ReferenceNumber;GuestNumber"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("ReservationCardXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Four number columns and no link rows, so the definition offers no member for reaching a category
// or a reservation. GuestNumber is an ftInteger of size 4 here, while Reservations.GuestNumber is
// an ftSmallint of size 2; code that handles both should use the wider type.
TReservationCategoryProductXtabDef::TReservationCategoryProductXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CategoryGroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_CategoryNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("ReservationCategoryProductXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Attaches check items to a whole reservation, not to a single guest: there is no guest column and
// the relation goes to ReservationMain. If reference 5001 has guests 1 and 2, both share the same
// check list rows.
TReservationCheckListDef::TReservationCheckListDef(bool AValue) : TTableDef(AValue) {
  // The own column is ReferenceNumber and the column in ReservationMain is spelled
  // REFERENCENUMBER, so the two strings differ in letter case and each follows its own table. The
  // check item's text comes from the Name column, fetched with size 40.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CheckItem, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CHECKITEM, TFieldType::ftString, 40, "FK_CheckItem"sv, "CheckItem"sv,
                        "PK_CheckItem"sv, "Name"sv),
      TEntryRow::Relation(RESERVATIONMAIN, "ReferenceNumber"sv, "ReservationMain"sv, "REFERENCENUMBER"sv),
  };
  SetTableName("ReservationCheckList"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A conference room line can be reached from a reservation in two ways: directly through
// ReferenceNumber and GuestNo stored on the line, or through ReservationMeetingXTab, which links
// lines and guests in separate rows. The direct columns can hold only one guest per line, while
// the link table can hold several. Code that needs all guests of a line should take the second
// way.
TReservationConferenceLineDef::TReservationConferenceLineDef(bool AValue) : TTableDef(AValue) {
  // Columns used as the own side of a link never carry V in these tables, alone or combined; the
  // foreign number columns here have no last argument at all. When a link row is added for an
  // existing column, its last argument should be brought into line. ArrivalTime and DepartureTime
  // have size 8, but 5 in ReservationRoomline and Reservations, so a text like 14:30:00 fits here
  // only.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Adults, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(AllocationLocked, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(ArrivalTime, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(BookedConferenceRoomTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ChairNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Children1, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Children2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ConferenceRoomNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ConferenceRoomSetupNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(CurrencyRate, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(DepartureDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(DepartureTime, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(FK_ChargeDepartment, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(FK_CurrencyCountryNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_HallLineLinkNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(GuestNo, TFieldType::ftSmallint, 2),
      TEntryRow::Column(HallLinkNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HallSchedulerNote, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(LinkLineNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MaxPax, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MeetingSecret, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(NumberOfRooms, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PackageNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Plenum, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Price, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(PriceIsUserOverwritten, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PriceOverWritten, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ProductNoteNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(RebookedUnderLineNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ReservationConfLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SchemePattern, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(SchemeWeekDays, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(ScreenLine, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Smoker, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(TableBooking, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(TableSetupNote, TFieldType::ftString, 8000, TEntryRow::V),
      TEntryRow::Column(TableStatus, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(TotalPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Relation(CONFERENCEROOMS, "ConferenceRoomNumber"sv, "ConferenceRooms"sv,
                          "ConferenceRoomNumber"sv),
      TEntryRow::Lookup(CONFERENCEROOMTABLES1, TFieldType::ftString, 50, "ConferenceRoomSetupNumber"sv,
                        "ConferenceRoomTables"sv, "ConferenceRoomTableNumber"sv, "Text"sv),
      TEntryRow::Lookup(CONFERENCEROOMTYPES, TFieldType::ftString, 50, "BookedConferenceRoomTypeNumber"sv,
                        "ConferenceRoomTypes"sv, "ConferenceRoomTypeNumber"sv, "Text"sv),
      TEntryRow::Lookup(COUNTRIESCURRENCY, TFieldType::ftString, 30, "FK_CurrencyCountryNumber"sv,
                        "Countries"sv, "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Relation(NOTES, "ProductNoteNumber"sv, "Notes"sv, "NoteNumber"sv),
      TEntryRow::Relation(PRODUCTS, "ProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(RESERVATIONS, "ReferenceNumber;GuestNo"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Relation(ArrangementReservationConferenceLineXtab, "ReservationConfLineNumber"sv,
                          "ArrangementReservationConferenceLineXtab"sv, "ReservationConfLineNumber"sv),
      TEntryRow::Relation(FolioRestResTableChairsXTab, "ReservationConfLineNumber"sv,
                          "FolioRestResTableChairsXTab"sv, "RestaurantReservationNumber"sv),
      TEntryRow::Relation(ReservationMeetingXTab, "ReservationConfLineNumber"sv, "ReservationMeetingXTab"sv,
                          "ReservationConfLineNumber"sv),
      TEntryRow::Relation(ResvConfLineConfRmStatusXtab, "ReservationConfLineNumber"sv,
                          "ResvConfLineConfRmStatusXtab"sv, "FK_ReservationConferenceLineNumber"sv),
  };
  // The FolioRestResTableChairsXTab relation above matches ReservationConfLineNumber with a column
  // called RestaurantReservationNumber. RestaurantReservations links to that same column, so a
  // number found there can be looked for from either definition.
  SetTableName("ReservationConferenceLine"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links a customer to a code, with Kind as a further number on the row. Only the customer side has
// a link row; nothing here tells which table CodeNumber refers to, so a caller must know that from
// elsewhere.
TReservationCustomerCodeXTABDef::TReservationCustomerCodeXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CodeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Kind, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Linked, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Lookup(CUSTOMERCODEXTAB_CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  // The ending is written XTAB here, while neighbouring tables use XTab or Xtab. Copy the spelling
  // of each table exactly, since the C++ member and class names are case sensitive as well.
  SetTableName("ReservationCustomerCodeXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Associates an external reference number with a reservation guest and notes the user and the two
// times. Although four columns start with FK_, there are no link rows, so a join to Reservations
// has to be written by the caller, with FK_ReferenceNumber and FK_GuestNumber both in the
// condition.
TReservationExternalRefXtabDef::TReservationExternalRefXtabDef(bool AValue) : TTableDef(AValue) {
  // FK_GuestNumber is an ftInteger of size 4, unlike the ftSmallint columns of that name in
  // ReservationSendLetter, ReservationSendLog and ReservationsExt. Values above 32767 fit here but
  // not in those tables.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CreatedDatetime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(FK_ExternalRefID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_UserID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(UpdatedDatetime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
  };
  SetTableName("ReservationExternalRefXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Link table between reservation guests and follow-ups. Reservations also has a FollowUpNumber
// column, but that one has no link row; the declared path to FollowUp goes through this table.
TReservationFollowUpXTabDef::TReservationFollowUpXTabDef(bool AValue) : TTableDef(AValue) {
  // FollowUpNumber is the column name on both sides of the first relation, so the strings look
  // repeated. The first one names the column of this table, the last one the column in FollowUp.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FollowUpNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(FOLLOWUPXTAB_FOLLOWUP, "FollowUpNumber"sv, "FollowUp"sv, "FollowUpNumber"sv),
      TEntryRow::Relation(RESERVATIONSFOLLOWUPTABX_RESERVATIONS, "ReferenceNumber;GuestNumber"sv,
                          "Reservations"sv, "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("ReservationFollowUpXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A small table without link rows. ID is generated as an ftAutoInc. DefaultGroup is an ordinary
// boolean, so the definition itself does not ensure that exactly one row has it set; code that
// looks for the default must cope with none or several.
TReservationGroupDef::TReservationGroupDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Code, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(DefaultGroup, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 255, TEntryRow::RV),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
  };
  SetTableName("ReservationGroup"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// One row per reservation, above the rows per guest in Reservations. With REFERENCENUMBER 5001 the
// relation to Reservations finds guests 1, 2 and so on, because it matches the reference number
// alone. What belongs to the reservation as a whole, such as the check list and the MISHistory
// rows, is linked from here.
TReservationMainDef::TReservationMainDef(bool AValue) : TTableDef(AValue) {
  // REFERENCENUMBER is an ftInteger without automatic numbering, so a value must be supplied when
  // a row is inserted. AutoConfirmed exists here and again in Reservations; they are separate
  // columns, and setting one does not change the other.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllotmentNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(AutoConfirmed, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(CancellationNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ChannelInformation, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(CreationInProgress, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(DoSendMail, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_ProjectCode, TFieldType::ftSmallint, 2),
      TEntryRow::Column(FkCustomerHotel, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HOTELNUMBER, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OriginType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(PrimarySource, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(REFERENCENUMBER, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ReservationType, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(SecondarySource, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(SessionTimeStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(StaffID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(ALLOTMENTS, TFieldType::ftString, 50, "AllotmentNumber"sv, "Allotments"sv,
                        "AllotmentNumber"sv, "Name"sv),
      TEntryRow::Relation(PROJECTCODES, "FK_ProjectCode"sv, "ProjectCodes"sv, "PK_ProjectCode"sv),
      TEntryRow::Relation(MISHistory, "REFERENCENUMBER"sv, "MISHistory"sv, "FK_ReferenceNumber"sv),
      TEntryRow::Relation(ReservationCheckList, "REFERENCENUMBER"sv, "ReservationCheckList"sv,
                          "ReferenceNumber"sv),
      TEntryRow::Relation(Reservations, "REFERENCENUMBER"sv, "Reservations"sv, "ReferenceNumber"sv),
  };
  // Two definitions name this table as a target, ReservationCheckList and Reservations, and each
  // needs the upper-case REFERENCENUMBER as the far column.
  SetTableName("ReservationMain"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

TReservationMeetingXTabDef::TReservationMeetingXTabDef(bool AValue) : TTableDef(AValue) {
  // The names of the head counts are not the same as elsewhere: Children and Children2 here,
  // Children1 and Children2 in Reservations and ReservationConferenceLine. The PaysAdults group is
  // ftSmallint here but ftByte in Reservations, so a count above 255 cannot be copied there.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Adults, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Children, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Children2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(CustomCertificateNumber, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(FK_ReservationGroup, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(GWOExpiryDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(IsMedicalsDelivered, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsProductPassed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OutlookEntryID, TFieldType::ftMemo, -1, TEntryRow::V),
      TEntryRow::Column(OutlookMailboxAddress, TFieldType::ftMemo, -1, TEntryRow::V),
      TEntryRow::Column(PaysAdults, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PaysChildren, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PaysChildren2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(RedWEBPaymentID, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ReservationConfLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RoomNamelistAdded, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(UseInstructorSignature, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Relation(RESERVATIONCONFERENCELINE, "ReservationConfLineNumber"sv,
                          "ReservationConferenceLine"sv, "ReservationConfLineNumber"sv),
      TEntryRow::Relation(RESERVATIONS, "ReferenceNumber;GuestNumber"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("ReservationMeetingXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Notes for a reservation guest, split by FK_HotelCustomerNumber and NotePage. The relation
// matches only reference and guest, so from one reservation it can return several rows; a caller
// that wants one particular note must also give the hotel customer number and the page.
TReservationNotesDef::TReservationNotesDef(bool AValue) : TTableDef(AValue) {
  // Departments and Lists are strings of fixed maximum sizes, 37 and 30, not links to other
  // tables. Text is a memo column, so it is meant for long content, whereas the two strings must
  // stay within their sizes.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(Departments, TFieldType::ftString, 37, TEntryRow::V),
      TEntryRow::Column(FK_HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(Lists, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(NotePage, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Text, TFieldType::ftMemo, 16, TEntryRow::V),
      TEntryRow::Relation(RESERVATIONS, "ReferenceNumber;GuestNumber"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("ReservationNotes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Has the same eight columns as ReservationNotes, with the same types and sizes, so rows can be
// carried over column by column. A change to one definition should be made in the other to keep
// that possible. The difference is that no relation to Reservations is declared here.
TReservationNotesHiddenDef::TReservationNotesHiddenDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(Departments, TFieldType::ftString, 37, TEntryRow::V),
      TEntryRow::Column(FK_HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(Lists, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(NotePage, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Text, TFieldType::ftMemo, 16, TEntryRow::V),
  };
  SetTableName("ReservationNotesHidden"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Link table between a reservation guest and an online payment. Neither side is limited to one
// partner: a payment for two guests takes two rows with the same FK_OnlinePaymentId.
TReservationOnlinePaymentXtabDef::TReservationOnlinePaymentXtabDef(bool AValue) : TTableDef(AValue) {
  // The own columns carry the FK_ prefix and the columns in Reservations do not, so the first pair
  // is FK_ReferenceNumber with ReferenceNumber and the second FK_GuestNumber with GuestNumber. The
  // relation in Reservations holds the same two lists the other way round.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(FK_OnlinePaymentId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(ONLINEPAYMENTXTAB_ONLINEPAYMENT, "FK_OnlinePaymentId"sv, "OnlinePayment"sv, "Id"sv),
      TEntryRow::Relation(FK_RESERVATIONONLINEPAYMENTXTAB_RESERVATIONONLINEPAYMENTXTAB,
                          "FK_ReferenceNumber;FK_GuestNumber"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("ReservationOnlinePaymentXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Relates one reservation to another at the level of the reference number, without a guest. The
// direction matters: 5001 with sub 5002 is a different row from 5002 with sub 5001, so a search
// for all related reservations has to look at both columns.
TReservationReservationXtabDef::TReservationReservationXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ReferenceNumberSub, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("ReservationReservationXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A room line holds no reference or guest number of its own. The guests who share it are listed in
// the room line link table by LINENUMBER, so two guests in one room lead to one line and two link
// rows, and a price stored here counts once for the line and not once per guest.
TReservationRoomlineDef::TReservationRoomlineDef(bool AValue) : TTableDef(AValue) {
  // The product data comes in up to four parts, and the first part is named unevenly:
  // ProductNumber and PriceOverwritten have no digit, while FirstPrice1, TotalPrice1 and
  // SplitBillNumber1 do, and Day starts at Day2. For the third part, read Day3, ProductNumber3,
  // FirstPrice3 and TotalPrice3 together. Only ProductNumber has a relation to Products; numbers 2
  // to 4 must be resolved by the caller. The ROOMS lookup fetches the integer Number, not a text.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Adults, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(AllocationLocked, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalDate, TFieldType::ftString, 8, TEntryRow::RV),
      TEntryRow::Column(ArrivalTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(AutoPlusProduct, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(BOOKEDSUBTYPE, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(BookedTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(Children1, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Children2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(CurrencyRate, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Day2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Day3, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Day4, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(DepartureDate, TFieldType::ftString, 8, TEntryRow::RV),
      TEntryRow::Column(DepartureTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(FirstPrice1, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FirstPrice2, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FirstPrice3, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FirstPrice4, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FK_CurrencyCountryNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_ReservationGroup, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(InitialNumberOfRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsChangedManually, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(KeyPinCode, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(LINENUMBER, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(NameListCreateFlag, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(NameListSetting, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(NumberOfRooms, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Price, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(PriceOverwritten, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PriceOverwritten2, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PriceOverwritten3, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PriceOverwritten4, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ProductNumber2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductNumber3, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductNumber4, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RebookedUnderLineNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RoomNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ScreenLine, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SplitBillNumber1, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SplitBillNumber2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SplitBillNumber3, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SplitBillNumber4, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(StatusRL, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TotalPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TotalPrice1, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TotalPrice2, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TotalPrice3, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TotalPrice4, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Lookup(COUNTRIESCURRENCY, TFieldType::ftString, 30, "FK_CurrencyCountryNumber"sv,
                        "Countries"sv, "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Relation(PRODUCTS, "ProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Lookup(ROOMS, TFieldType::ftInteger, 4, "RoomNumber"sv, "Rooms"sv, "RoomNumber"sv,
                        "Number"sv),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "BookedTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
      TEntryRow::Relation(ReservationRoomLinePayTV, "LINENUMBER"sv, "ReservationRoomLinePayTV"sv,
                          "FK_RoomLine"sv),
      TEntryRow::Relation(ReservationRoomlineXTab, "LINENUMBER"sv, "ReservationRoomlineXTab"sv,
                          "LINENUMBER"sv),
  };
  SetTableName("ReservationRoomline"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Adds settings per Type_ to a room line, so one line may have several rows, each with its own
// Charge and Watchable flags. The two booleans are independent; a row can be watchable without a
// charge.
TReservationRoomLinePayTVDef::TReservationRoomLinePayTVDef(bool AValue) : TTableDef(AValue) {
  // The own column is called FK_RoomLine, while the column it matches in the room line table is
  // LINENUMBER. Here the own name cannot be guessed from the far one, unlike in the link table
  // that follows.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Charge, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_RoomLine, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(Watchable, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Relation(RESERVATIONROOMLINEPAYTVXTAB_RESERVATIONROOMLINE, "FK_RoomLine"sv,
                          "ReservationRoomLine"sv, "LINENUMBER"sv),
  };
  SetTableName("ReservationRoomLinePayTV"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

TReservationRoomLineXTabDef::TReservationRoomLineXTabDef(bool AValue) : TTableDef(AValue) {
  // Each relation uses a different part of the row: LINENUMBER alone leads to the line, and the
  // reference and guest pair leads to the reservation. Removing any of the three columns would
  // break one of the two paths.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(LINENUMBER, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(RESERVATIONROOMLINEXTAB_RESERVATIONROOMLINE, "LINENUMBER"sv,
                          "ReservationRoomLine"sv, "LINENUMBER"sv),
      TEntryRow::Relation(RESERVATIONS, "ReferenceNumber;GuestNumber"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("ReservationRoomLineXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The central table of this group: one row per guest of a reservation, found by ReferenceNumber
// together with GuestNumber. Matching ReferenceNumber alone leads up to ReservationMain. The link
// tables below must use both columns, because guest 1 exists under many reference numbers; a join
// on only one of them would mix guests or reservations.
TReservationsDef::TReservationsDef(bool AValue) : TTableDef(AValue) {
  // The far column names of the guest links are not uniform. ReservationConferenceLine uses
  // GuestNo, ReservationAddressXTab uses upper case, and ReservationSendLetter,
  // ReservationSendLog, ReservationsExt and ReservationOnlinePaymentXtab put FK_ in front.
  // ArrivalDate and DepartureDate are strings of size 8, while ExpireDate and CancelByDate are
  // timestamps, so they cannot be compared without conversion. The four product parts are named as
  // in ReservationRoomline, and again only ProductNumber has a relation.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Adults, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(AltResNo, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(VelmoraDoNotShowOnInfo, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(VelmoraShowArrAsOccupied, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(ArrivalTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(AutoConfirmed, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(AutoPlusProduct, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(BedAndBreakfast, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(TGEmail, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(TGEmail3rdParty, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(CallSetInterface, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CancelByDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(CANCELCODE, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::CurrencyColumn(CancellationPercent, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(CardDataAnonymizeDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Children1, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Children2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ControlCode, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(CREDITCARDNUMBER, TFieldType::ftString, 128, TEntryRow::V),
      TEntryRow::Column(CREDITMAX, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Currency, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CurrencyRate, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Day2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Day3, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Day4, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(DepartureDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(DepartureTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(DiscountCustomerType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(DoEncryptCreditCard, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(EmailRequired, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ExcludeAutoProfile, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ExpireDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(FirstPrice1, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FirstPrice2, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FirstPrice3, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FirstPrice4, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FK_CampaignCode, TFieldType::ftSmallint, 2),
      TEntryRow::Column(FK_CurrencyCountryNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_InvoiceAutoSettingId, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_ReservationGroup, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FollowUpNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(GroupName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(GuaranteeType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(GuestIsSmoker, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(GUESTTYPE, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(LastCurrencyRate, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(LockedForExternalUpdate, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MappedGuestNo, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(MappedRefNo, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MARKETSEGMENT, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(METHODOFPAYMENT, TFieldType::ftInteger, 4),
      TEntryRow::Column(OTAActivityType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PassPortNumber, TFieldType::ftString, 25, TEntryRow::V),
      TEntryRow::Column(PaysAdults, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(PaysChildren1, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(PaysChildren2, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(POINTOFSALE, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Price, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(PriceOverwritten, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PriceOverwritten2, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PriceOverwritten3, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PriceOverwritten4, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ProductNumber2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductNumber3, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductNumber4, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Project, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(PURPOSECODE, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RequestorID, TFieldType::ftInteger, 4),
      TEntryRow::Column(ReservationCreateDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(RoomKey, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(SideHouse, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SPLITBILL, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SplitBillNumber1, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SplitBillNumber2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SplitBillNumber3, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SplitBillNumber4, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Status, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(StatusBeforeCheckin, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(TemplateNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(TotalPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TotalPrice1, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TotalPrice2, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TotalPrice3, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TotalPrice4, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TurnawayNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(USERID, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(VOUCHER, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Relation(CAMPAIGNCODES, "FK_CampaignCode"sv, "CampaignCodes"sv, "PK_CampaignCode"sv),
      TEntryRow::Lookup(COUNTRIESCURRENCY, TFieldType::ftString, 30, "FK_CurrencyCountryNumber"sv,
                        "Countries"sv, "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Relation(INVOICEAUTOSETTING, "FK_InvoiceAutoSettingId"sv, "InvoiceAutoSetting"sv, "Id"sv),
      TEntryRow::Relation(OTAREQUESTOR, "RequestorID"sv, "OTARequestor"sv, "RequestorID"sv),
      TEntryRow::Relation(PRODUCTS, "ProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(RESERVATIONMAIN, "ReferenceNumber"sv, "ReservationMain"sv, "REFERENCENUMBER"sv),
      TEntryRow::Relation(RESERVATIONS_RESERVATIONS, "ReferenceNumber;GuestNumber"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Lookup(FK_RESERVATIONS_TEMPLATENUMBER, TFieldType::ftString, 50, "TemplateNumber"sv,
                        "Templates"sv, "TemplateNumber"sv, "Name"sv),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "METHODOFPAYMENT"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Relation(Folios, "ReferenceNumber;GuestNumber"sv, "Folios"sv,
                          "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Relation(GDPRMail, "ReferenceNumber;GuestNumber"sv, "GDPRMail"sv,
                          "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Relation(ReservationAddressXTab, "ReferenceNumber;GuestNumber"sv, "ReservationAddressXTab"sv,
                          "REFERENCENUMBER;GUESTNUMBER"sv),
      TEntryRow::Relation(ReservationAttachmentXTab, "ReferenceNumber;GuestNumber"sv,
                          "ReservationAttachmentXTab"sv, "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Relation(ReservationCardXTab, "ReferenceNumber;GuestNumber"sv, "ReservationCardXTab"sv,
                          "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Relation(ReservationConferenceLine, "ReferenceNumber;GuestNumber"sv,
                          "ReservationConferenceLine"sv, "ReferenceNumber;GuestNo"sv),
      TEntryRow::Relation(ReservationFollowUpXTab, "ReferenceNumber;GuestNumber"sv,
                          "ReservationFollowUpXTab"sv, "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Relation(ReservationMeetingXTab, "ReferenceNumber;GuestNumber"sv, "ReservationMeetingXTab"sv,
                          "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Relation(ReservationNotes, "ReferenceNumber;GuestNumber"sv, "ReservationNotes"sv,
                          "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Relation(ReservationOnlinePaymentXtab, "ReferenceNumber;GuestNumber"sv,
                          "ReservationOnlinePaymentXtab"sv, "FK_ReferenceNumber;FK_GuestNumber"sv),
      TEntryRow::Relation(ReservationRoomlineXTab, "ReferenceNumber;GuestNumber"sv,
                          "ReservationRoomlineXTab"sv, "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Relation(ReservationSendLetter, "ReferenceNumber;GuestNumber"sv, "ReservationSendLetter"sv,
                          "FK_ReferenceNumber;FK_GuestNumber"sv),
      TEntryRow::Relation(ReservationSendLog, "ReferenceNumber;GuestNumber"sv, "ReservationSendLog"sv,
                          "FK_ReferenceNumber;FK_GuestNumber"sv),
      TEntryRow::Relation(ReservationsExt, "ReferenceNumber;GuestNumber"sv, "ReservationsExt"sv,
                          "FK_ReferenceNumber;FK_GuestNumber"sv),
  };
  // Most guest-level tables here name this one as a link target, so a changed name or a changed
  // reference and guest pair would touch many definitions. ReservationsExt is a separate table
  // that only shares the beginning of the name.
  SetTableName("Reservations"sv);
  // The longest row list here goes through the same call as the two-row one of
  // ReservationReservationXtab. Nothing depends on the number of rows except the count passed
  // along.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds the sending state of a letter for a reservation guest. Because the row has its own
// ftAutoInc ID, the definition leaves room for several rows per guest, and code must not assume
// that reference and guest number find just one.
TReservationSendLetterDef::TReservationSendLetterDef(bool AValue) : TTableDef(AValue) {
  // DoSend, Status and TemplateMode are all ftInteger of size 4, DoSend included, so it is not a
  // boolean column and should be read as a number. The spelling LastUpdDatestamp has a small s,
  // unlike LastUpdDateStamp in ReservationsExt.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CreateDatestamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(DoSend, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::R),
      TEntryRow::Column(FK_ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(LastUpdDatestamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Status, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TemplateMode, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(RESERVATIONSENDLETTER_RESERVATIONS, "FK_ReferenceNumber;FK_GuestNumber"sv,
                          "Reservations"sv, "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("ReservationSendLetter"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Log of what was sent for a reservation guest, with receiver, type, time and template on each
// row. It is linked to Reservations by the same pair as ReservationSendLetter, but the two tables
// have no link to each other, so a log row cannot be assigned to one particular letter row by a
// key.
TReservationSendLogDef::TReservationSendLogDef(bool AValue) : TTableDef(AValue) {
  // The TEMPLATES lookup uses FK_TemplateNumber to fetch the template's Name with size 50.
  // Reservations fetches the same column through its own TemplateNumber, and these may differ,
  // since the log row stores its template independently of the reservation. Receiver has size 50,
  // less than the 150 of EMAIL in ReservationAddress.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::R),
      TEntryRow::Column(FK_ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_TemplateNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Receiver, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(SendType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Relation(RESERVATIONSENDLOG_RESERVATIONS, "FK_ReferenceNumber;FK_GuestNumber"sv,
                          "Reservations"sv, "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Lookup(TEMPLATES, TFieldType::ftString, 50, "FK_TemplateNumber"sv, "Templates"sv,
                        "TemplateNumber"sv, "Name"sv),
  };
  SetTableName("ReservationSendLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Extends Reservations with columns that are kept in a table of their own. The same reference and
// guest pair finds both rows, so reading LatestBalance takes a join on both columns, and a caller
// should allow for a reservation that has no row here yet.
TReservationsExtDef::TReservationsExtDef(bool AValue) : TTableDef(AValue) {
  // LatestBalance is an ftFMTBcd like the prices in Reservations, which keeps decimal amounts
  // exact instead of passing them through a binary floating-point type.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(FK_ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(LastUpdDateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(LatestBalance, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Relation(RESERVATIONSEXT_RESERVATIONS, "FK_ReferenceNumber;FK_GuestNumber"sv,
                          "Reservations"sv, "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("ReservationsExt"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stores a certificate and its expiry date for a reservation guest and a template product. Only
// the template product has a relation row. ReferenceNumber and GuestNumber are present with the
// same types as in Reservations, but Reservations has no link back, so that join must be written
// out.
TReservationTemplateProductXtabDef::TReservationTemplateProductXtabDef(bool AValue) : TTableDef(AValue) {
  // The far column is PK_TemplateProductXtabId, so the link goes to the single number of a
  // TemplateProductXtab row and not to its template and product separately.
  // FK_ProductCertificateId has no link row in spite of its prefix.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CertificateExpiryDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(FK_ProductCertificateId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_TemplateProductXtabId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(TEMPLATEPRODUCTXTAB_TEMPLATEPRODUCTXTAB, "FK_TemplateProductXtabId"sv,
                          "TemplateProductXtab"sv, "PK_TemplateProductXtabId"sv),
  };
  SetTableName("ReservationTemplateProductXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Restaurant bookings stand apart from the hotel reservations above: there is no reference or
// guest number, only RestaurantReservationNumber. Tables and chairs are not stored here but are
// found through FolioRestResTableChairsXTab, so one booking can take several chairs by having
// several rows there.
TRestaurantReservationsDef::TRestaurantReservationsDef(bool AValue) : TTableDef(AValue) {
  // Start and end are timestamps with date and time together, unlike the separate date and time
  // strings in Reservations. EndDateTime and StartDateTime have different last arguments, so do
  // not treat the two columns as interchangeable when editing the rows.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Adults, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Children, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(EndDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(GuestType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PurposeCode, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RestaurantReservationNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(StartDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(Status, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Relation(FolioRestResTableChairsXTab, "RestaurantReservationNumber"sv,
                          "FolioRestResTableChairsXTab"sv, "RestaurantReservationNumber"sv),
  };
  SetTableName("RestaurantReservations"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A chair is found by table and chair number together, because chair 1 exists at more than one
// table. With TableNumber 12 and ChairNumber 3 the relation finds the FolioRestResTableChairsXTab
// rows holding both values, and from there RestaurantReservationNumber leads to the booking.
TRestaurantTableChairsDef::TRestaurantTableChairsDef(bool AValue) : TTableDef(AValue) {
  // The link lists name TableNumber first although ChairNumber comes first among the rows. Only
  // the position inside the two strings decides what is paired. MarkAsDeleted is an ordinary
  // column, so a deleted chair may still be found and callers have to filter on it.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ChairNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(KitchenNoteNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(TableNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(TableTypeNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Relation(FolioRestResTableChairsXTab, "TableNumber;ChairNumber"sv,
                          "FolioRestResTableChairsXTab"sv, "TableNumber;ChairNumber"sv),
  };
  SetTableName("RestaurantTableChairs"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Creates the definitions above, one object for each class, and stores each result in the
// catalogue member of the same name. These members must not be used before this call has run. A
// new table needs its class and constructor, a member in TKalveroDef and a line here; without that
// line the constructor is never run from this method and the member is not set.
void TKalveroDef::CreateTablesRecurringPattern() {
  // The links are given as strings and not as references to other definitions, so a constructor
  // does not need its target tables to exist yet. RecurringPattern can therefore be created before
  // RecurringRule, although each names the other.
  RecurringPattern = CreateTable<TRecurringPatternDef>();
  RecurringPatternSpecified = CreateTable<TRecurringPatternSpecifiedDef>();
  RecurringPatternWareCache = CreateTable<TRecurringPatternWareCacheDef>();
  RecurringPatternWareXTab = CreateTable<TRecurringPatternWareXTabDef>();
  RecurringRule = CreateTable<TRecurringRuleDef>();
  RecurringRuleRecurringRuleXTab = CreateTable<TRecurringRuleRecurringRuleXTabDef>();
  Regions = CreateTable<TRegionsDef>();
  ReportArchive = CreateTable<TReportArchiveDef>();
  ReportAutomation = CreateTable<TReportAutomationDef>();
  ReportAutomationCustomerXTab = CreateTable<TReportAutomationCustomerXTabDef>();
  ReportAutomationFTPSetting = CreateTable<TReportAutomationFTPSettingDef>();
  ReportAutomationLog = CreateTable<TReportAutomationLogDef>();
  // The visible and the hidden address tables are two different classes and two members; each has
  // its own column members, so one cannot stand in for the other.
  ReservationAddress = CreateTable<TReservationAddressDef>();
  ReservationAddressHidden = CreateTable<TReservationAddressHiddenDef>();
  ReservationAddressXTab = CreateTable<TReservationAddressXTabDef>();
  ReservationAttachmentXTab = CreateTable<TReservationAttachmentXTabDef>();
  ReservationCardXTab = CreateTable<TReservationCardXTabDef>();
  ReservationCategoryProductXtab = CreateTable<TReservationCategoryProductXtabDef>();
  ReservationCheckList = CreateTable<TReservationCheckListDef>();
  ReservationConferenceLine = CreateTable<TReservationConferenceLineDef>();
  ReservationCustomerCodeXTAB = CreateTable<TReservationCustomerCodeXTABDef>();
  ReservationExternalRefXtab = CreateTable<TReservationExternalRefXtabDef>();
  ReservationFollowUpXTab = CreateTable<TReservationFollowUpXTabDef>();
  ReservationGroup = CreateTable<TReservationGroupDef>();
  ReservationMain = CreateTable<TReservationMainDef>();
  ReservationMeetingXTab = CreateTable<TReservationMeetingXTabDef>();
  // ReservationNotes and ReservationNotesHidden have matching columns but separate definition
  // classes. Swapping the template arguments of these two lines would attach the wrong definition
  // to the member or fail to compile, depending on how the members are declared.
  ReservationNotes = CreateTable<TReservationNotesDef>();
  ReservationNotesHidden = CreateTable<TReservationNotesHiddenDef>();
  ReservationOnlinePaymentXtab = CreateTable<TReservationOnlinePaymentXtabDef>();
  ReservationReservationXtab = CreateTable<TReservationReservationXtabDef>();
  // Member and class write Roomline with a small l here, while the next two lines write RoomLine.
  // C++ distinguishes the two, so each name must be used exactly as declared.
  ReservationRoomline = CreateTable<TReservationRoomlineDef>();
  ReservationRoomLinePayTV = CreateTable<TReservationRoomLinePayTVDef>();
  ReservationRoomLineXTab = CreateTable<TReservationRoomLineXTabDef>();
  // Reservations is created after many tables that point to it, such as ReservationNotes and
  // ReservationMeetingXTab. The lines follow the order of the constructors above, which makes it
  // easy to check that no class has been left out.
  Reservations = CreateTable<TReservationsDef>();
  ReservationSendLetter = CreateTable<TReservationSendLetterDef>();
  ReservationSendLog = CreateTable<TReservationSendLogDef>();
  ReservationsExt = CreateTable<TReservationsExtDef>();
  ReservationTemplateProductXtab = CreateTable<TReservationTemplateProductXtabDef>();
  RestaurantReservations = CreateTable<TRestaurantReservationsDef>();
  RestaurantTableChairs = CreateTable<TRestaurantTableChairsDef>();
}

} // namespace kalvero
