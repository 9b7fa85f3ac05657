/*
 * Checks the shared table catalogue reached through Kalvero: its table order, name search,
 * per-entry rules, links between tables, key lists and chosen entries. KindOf sorts an entry into
 * plain column, relation or lookup, and the rule and link tests branch on that result. Many
 * expectations are exact totals or positions, so adding, removing or moving a table or entry means
 * updating the numbers here. Tests read one shared catalogue and must leave it unchanged; only the
 * last one modifies a definition, and it builds its own for that.
 */
#include "schema/KalveroFX.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace kalvero {
namespace {

using enum TFieldType;

// A Column names no foreign table, a Relation names one without a result field, and a Lookup names
// both.
enum class TKind { Column, Relation, Lookup };

// The table name decides first. An entry with a result field but no table therefore counts as
// Column, and the rule test then rejects it because columns must have an empty ResultField.
TKind KindOf(const TAttribute& A) {
  if (A.FTableName.empty()) return TKind::Column;
  return A.ResultField.empty() ? TKind::Relation : TKind::Lookup;
}

// Folds only A to Z and leaves other bytes alone, so the result does not depend on the locale.
std::string Lower(std::string_view S) {
  std::string Result(S);
  for (char& C : Result)
    if (C >= 'A' && C <= 'Z') C = static_cast<char>(C - 'A' + 'a');
  return Result;
}

// Splits at each semicolon and keeps empty pieces: "A;B" gives two names, "A;" gives "A" and "",
// and an empty text gives one empty name, not an empty list.
std::vector<std::string> SplitKeys(const std::string& S) {
  std::vector<std::string> Result;
  std::size_t Start = 0;
  for (;;) {
    std::size_t End = S.find(';', Start);
    // For the last piece End is npos, so End - Start is a huge unsigned count that substr cuts
    // down to the rest of the text. After a trailing semicolon Start equals the size, which substr
    // accepts and answers with an empty string.
    Result.push_back(S.substr(Start, End - Start));
    if (End == std::string::npos) return Result;
    Start = End + 1;
  }
}

// Compares with exact case, unlike TableByName, and returns the list position or -1 when no table
// has that spelling.
int IndexOfTable(std::string_view AName) {
  const TKalveroDef& K = *Kalvero;
  for (int I = 0; I < K.Count(); ++I)
    if (K[I]->TableName() == AName) return I;
  return -1;
}

TEST(KalveroFXTest, ListsTheTablesInCatalogueOrder) {
  const TKalveroDef& K = *Kalvero;
  // An ASSERT, because the fixed index 450 below is only valid when the count holds.
  ASSERT_EQ(K.Count(), 451);
  EXPECT_EQ(K[0]->TableName(), "AccountDaily");
  EXPECT_EQ(K[450]->TableName(), "ZipCodes");
  EXPECT_TRUE(K.DatabaseName().empty());

  // Four tables stand out of place; the rest ascend by lower-case ordinal order.
  const std::set<std::string> Moved{"Tallgrove", "TallgroveTierLevel", "KalveroExecuterLog", "OTAAliases"};
  std::string Previous;
  for (const TTableDef* Table : K) {
    // Skipping leaves Previous untouched, so the tables on both sides of a moved one are still
    // compared with each other, such as Availability with BillCardInfo.
    if (Moved.count(Table->TableName())) continue;
    // Lower case matters for the underscore: '_' (95) sorts before 'l' (108) but after 'L' (76),
    // which is why HotelSetup_DefaultValues comes before HotelSetupLog.
    const std::string Key = Lower(Table->TableName());
    // The strict comparison also refuses two neighbours that differ only in case.
    EXPECT_LT(Previous, Key) << Table->TableName();
    Previous = Key;
  }
  // Pins the places of the four tables skipped above, plus the underscore case.
  const std::vector<std::pair<std::string_view, std::string_view>> Neighbours{
      {"Availability", "Tallgrove"},
      {"Tallgrove", "TallgroveTierLevel"},
      {"TallgroveTierLevel", "BillCardInfo"},
      {"PersonnelSignatureXtab", "KalveroExecuterLog"},
      {"KalveroExecuterLog", "PointOfSales"},
      {"OTARequestor", "OTAAliases"},
      {"OTAAliases", "Packet"},
      {"HotelSetup", "HotelSetup_DefaultValues"},
      {"HotelSetup_DefaultValues", "HotelSetupLog"}};
  // A missing name cannot pass unnoticed: a missing Before gives -1 + 1 = 0, which is the place of
  // AccountDaily and of no After listed here, and two missing names compare 0 with -1.
  for (const auto& [Before, After] : Neighbours)
    EXPECT_EQ(IndexOfTable(Before) + 1, IndexOfTable(After)) << After;
}

TEST(KalveroFXTest, TablePropertiesAreTheListedDefinitions) {
  const TKalveroDef& K = *Kalvero;
  const std::vector<std::pair<const TTableDef*, std::string_view>> Cases{
      {Kalvero->AccountDaily, "AccountDaily"},
      {Kalvero->Customer, "Customer"},
      {Kalvero->BILLTYPES, "BILLTYPES"},
      {Kalvero->CustomerEANSDef, "CustomerEANSDef"},
      {Kalvero->stock, "stock"},
      {Kalvero->System, "System"},
      {Kalvero->OTAAliases, "OTAAliases"},
      {Kalvero->wareweekdayxtab, "wareweekdayxtab"},
      {Kalvero->ZipCodes, "ZipCodes"}};
  for (const auto& [Table, Name] : Cases) {
    ASSERT_NE(Table, nullptr) << Name;
    EXPECT_EQ(Table->TableName(), Name);
    // Compares pointers, so the property and the list must share one object; an equal copy would
    // fail.
    EXPECT_EQ(K[IndexOfTable(Name)], Table) << Name;
  }
  EXPECT_EQ(&KalveroCatalogue(), &*Kalvero);

  // Search by name ignores the case of A to Z; absent names give nil.
  EXPECT_EQ(K.TableByName("customer"), Kalvero->Customer);
  EXPECT_EQ(K.TableByName("CUSTOMER"), Kalvero->Customer);
  EXPECT_EQ(K.TableByName("Stock"), Kalvero->stock);
  EXPECT_EQ(K.TableByName("WAREWEEKDAYXTAB"), Kalvero->wareweekdayxtab);
  EXPECT_EQ(K.TableByName("BillTypes"), Kalvero->BILLTYPES);
  EXPECT_EQ(K.TableByName("UserCountryTable"), nullptr);
  EXPECT_EQ(K.TableByName(""), nullptr);
}

TEST(KalveroFXTest, EntriesFollowTheCatalogueRules) {
  int Columns = 0, Currency = 0, Relations = 0, Lookups = 0, Entries = 0;
  for (const TTableDef* Table : *Kalvero) {
    // Starts afresh for each table, since field names need to be unique only within their own
    // table.
    std::set<std::string> Names;
    for (const TAttribute* A : *Table) {
      ++Entries;
      SCOPED_TRACE(Table->TableName() + "." + A->FieldName);
      // insert reports false in second when the lower-case name is already there, so "Name" and
      // "NAME" in one table count as duplicates. Exist ignores case and could not tell them apart.
      EXPECT_TRUE(Names.insert(Lower(A->FieldName)).second) << "duplicate name";
      EXPECT_TRUE(A->Original);
      EXPECT_EQ(A->SortNumber, 0);
      EXPECT_EQ(A->GroupNumber, 0);
      // Holds only while no test has stored a value in the shared catalogue.
      EXPECT_TRUE(VarIsNull(A->FieldValue));
      EXPECT_EQ(A->BasicTab, nullptr);
      EXPECT_FALSE(A->Syncronized);
      switch (KindOf(*A)) {
      case TKind::Column:
        ++Columns;
        EXPECT_NE(A->DataType, ftUnknown);
        EXPECT_TRUE(A->KeyNames.empty() && A->FKeyNames.empty() && A->ResultField.empty());
        // Every key column is required, except the identity columns.
        if (A->KeyField && A->DataType != ftAutoInc) {
          EXPECT_TRUE(A->Required);
        }
        break;
      case TKind::Relation:
        ++Relations;
        // A relation holds no data of its own, hence no type and no size.
        EXPECT_EQ(A->DataType, ftUnknown);
        EXPECT_EQ(A->FieldSize, 0);
        break;
      case TKind::Lookup:
        ++Lookups;
        EXPECT_NE(A->DataType, ftUnknown);
        break;
      }
      if (KindOf(*A) != TKind::Column) {
        EXPECT_FALSE(A->Required || A->Visible || A->KeyField);
        // Key names pair up with foreign key names, so both lists need the same length. Two empty
        // lists pass as well, each counting as one empty name.
        EXPECT_EQ(SplitKeys(A->KeyNames).size(), SplitKeys(A->FKeyNames).size());
      }
      if (A->IsSpecial) {
        // Counted in addition to the kind, not instead of it. A special entry must be visible
        // while relations and lookups must not be, so these entries belong to the columns.
        ++Currency;
        EXPECT_TRUE(A->IsCurrency);
        EXPECT_EQ(A->Precision, 10);
        EXPECT_EQ(A->DataType, ftBCD);
        EXPECT_EQ(A->FieldSize, 4);
        EXPECT_TRUE(A->Visible && !A->Required && !A->KeyField);
      } else {
        // Together with the branch above this makes IsSpecial and IsCurrency agree on every entry.
        EXPECT_FALSE(A->IsCurrency);
        EXPECT_EQ(A->Precision, 0);
      }
    }
  }
  // The three kinds add up to this total: 3625 + 821 + 286 = 4732. The 123 currency entries are
  // already among the columns.
  EXPECT_EQ(Entries, 4732);
  EXPECT_EQ(Columns, 3625);
  EXPECT_EQ(Currency, 123);
  EXPECT_EQ(Relations, 821);
  EXPECT_EQ(Lookups, 286);
  // Uniqueness ignores case because TableByName does; two such names would make its answer
  // ambiguous.
  std::set<std::string> TableNames;
  for (const TTableDef* Table : *Kalvero) EXPECT_TRUE(TableNames.insert(Lower(Table->TableName())).second);
}

TEST(KalveroFXTest, RelationsAndLookupsResolveWithoutCase) {
  const TKalveroDef& K = *Kalvero;
  // Collects table and field name of each relation whose foreign table the catalogue lacks, to be
  // compared as a whole at the end.
  std::set<std::pair<std::string, std::string>> Undeclared;
  int ResultsInOtherCase = 0;
  for (const TTableDef* Table : K) {
    for (const TAttribute* A : *Table) {
      if (KindOf(*A) == TKind::Column) continue;
      SCOPED_TRACE(Table->TableName() + "." + A->FieldName);
      for (const std::string& Key : SplitKeys(A->KeyNames)) EXPECT_GE(Table->Exist(Key), 0) << Key;
      const TTableDef* Target = K.TableByName(A->FTableName);
      if (!Target) {
        Undeclared.emplace(Table->TableName(), A->FieldName);
        // Only a relation may point outside the catalogue; a lookup needs its target to compare
        // type and size.
        EXPECT_EQ(KindOf(*A), TKind::Relation);
        continue;
      }
      for (const std::string& Key : SplitKeys(A->FKeyNames)) EXPECT_GE(Target->Exist(Key), 0) << Key;
      if (KindOf(*A) == TKind::Lookup) {
        // A lookup carries the type and size of its result column.
        const int Index = Target->Exist(A->ResultField);
        // Stops before Items is called with -1.
        ASSERT_GE(Index, 0);
        const TAttribute& Result = *Target->Items(Index);
        EXPECT_EQ(Result.DataType, A->DataType);
        EXPECT_EQ(Result.FieldSize, A->FieldSize);
        // Exist has already matched, so a difference here is one of case only.
        if (Result.FieldName != A->ResultField) ++ResultsInOtherCase;
      }
    }
  }
  // The comparison works both ways: a new unresolved relation fails, and so does a listed one once
  // its table is declared. The second name is the relation's field, not the table it points to.
  const std::set<std::pair<std::string, std::string>> Expected{
      {"ConferenceRooms", "OnlineHallImagesXTab"},
      {"ConferenceRoomTypes", "TableBookingSeating"},
      {"Countries", "UserCountryTable"},
      {"Currency", "CountryCurrencyXTab"},
      {"Customer", "CustomerDiscounts"},
      {"Customer", "FolioBillXTab"},
      {"Customer", "Invoices"},
      {"Folios", "FolioBillXTab"},
      {"LogKalvero", "Country"},
      {"OTARequestor", "OTAConfiguration"},
      {"Personel", "Invoices"},
      {"Products", "ProductMinimumAvailableRoomsXTab"},
      {"RoomSubTypes", "SUBTYPEGROUP"},
      {"RoomSubTypes", "ReservationRoomLineSubTypeXTab"},
      {"Ware", "Invoices"},
      {"Ware", "WareDaily"}};
  EXPECT_EQ(Undeclared, Expected);
  EXPECT_EQ(ResultsInOtherCase, 89);

  // Names spelled in another case reach the declared table and column.
  const TAttribute& CashBoxCustomer = Kalvero->CashBox->GetItem(TCashBoxDef::CUSTOMER);
  EXPECT_EQ(CashBoxCustomer.ResultField, "LastName");
  EXPECT_EQ(K.TableByName(CashBoxCustomer.FTableName)->GetItem(CashBoxCustomer.ResultField).FieldName,
            "LASTNAME");
  const TAttribute& Packet = Kalvero->ArrangementRoomXtab->GetItem("PACKETITEM_NEW");
  EXPECT_EQ(Packet.FTableName, "PacketItem_NEW");
  EXPECT_EQ(K.TableByName(Packet.FTableName), Kalvero->PacketItem_New);
}

// Compares the whole joined text, so spelling and order count. Within each expected text the names
// stand in alphabetical order, ignoring case, and a table without key fields gives an empty text.
TEST(KalveroFXTest, KeyFieldLists) {
  const std::vector<std::pair<const TTableDef*, std::string_view>> Cases{
      {Kalvero->AccountDaily, "AccountNumber;Date;FK_DepartmentNumber;HotelCustomerNumber"},
      {Kalvero->Tallgrove, "TGR_ID"},
      {Kalvero->Customer, "CustomerNumber"},
      {Kalvero->CustomerFieldsPerHotel, "CustomerNumber;HotelNumber"},
      {Kalvero->FolioCardXTab, "FK_Card;FolioNumber;LogNumberCreate"},
      {Kalvero->GTB_Table, "PK_FK_GTB_Plan;PK_GTB_Table"},
      {Kalvero->IdentityInvoice, "DbTableName;FkDepartment;HotelCustomerNumber"},
      {Kalvero->ReservationAddressXTab, "AddressTypeNumber;GUESTNUMBER;REFERENCENUMBER"},
      {Kalvero->ReservationRoomLinePayTV, "FK_RoomLine;Type"},
      {Kalvero->WareBillSortTypesXTab, "BillTypeNumber;SortTypeNumber;WareNumber"},
      {Kalvero->MailAddresses, ""},
      {Kalvero->ArrangementLineLog, ""},
      {Kalvero->CarResJourneyList, ""},
      {Kalvero->TicketLog, ""}};
  for (const auto& [Table, Keys] : Cases) EXPECT_EQ(Table->GetKeyFieldNames(), Keys) << Table->TableName();
  // For these long lists only the number of names is pinned; 16 names mean 15 semicolons.
  EXPECT_EQ(SplitKeys(Kalvero->MISBudget->GetKeyFieldNames()).size(), 16u);
  EXPECT_EQ(SplitKeys(Kalvero->MISHistory->GetKeyFieldNames()).size(), 13u);
}

TEST(KalveroFXTest, EntriesAsDeclared) {
  struct TCase {
    const TTableDef* Table;
    std::string_view Name;
    TFieldType Type;
    int Size;
    bool Required, Visible, KeyField;
  };
  // Picks at least one entry for many of the field types, including unusual spellings, key and
  // non-key identity columns, and memo types, whose size is -1.
  const TCase Cases[] = {
      {Kalvero->Customer, "CustomerNumber", ftInteger, 4, true, false, true},
      {Kalvero->Customer, "zzzCompanyForm", ftString, 15, false, true, false},
      {Kalvero->Personel, "PASSWD", ftString, 10, true, true, false},
      {Kalvero->CancellationCodes, "Number", ftAutoInc, 2, false, false, true},
      {Kalvero->CarResJourneyList, "CarResJourneyListID", ftAutoInc, 4, false, true, false},
      {Kalvero->MISHistory, "DateStamp", ftDate, 3, true, false, true},
      {Kalvero->TimeInterval, "FromTime", ftTime, 3, true, true, false},
      {Kalvero->WareCategoryDiscountXTab, "Discount", ftFloat, 9, true, true, false},
      {Kalvero->System, "Number", ftByte, 1, true, false, true},
      {Kalvero->System, "SystemDate", ftString, 8, false, true, false},
      {Kalvero->RoomBookingStatus, "DateStamp", ftString, 8, true, false, true},
      {Kalvero->RoomBookingStatusYield, "DateStamp", ftTimeStamp, 8, true, false, true},
      {Kalvero->ReservationMeetingXTab, "OutlookEntryID", ftMemo, -1, false, true, false},
      {Kalvero->ErrorLog, "Note", ftWideMemo, -1, true, true, false},
      {Kalvero->SMSImportFileContentLog, "FIeld8", ftString, 100, false, true, false},
      {Kalvero->Templates, "Type_", ftInteger, 4, false, true, false},
      {Kalvero->CurrencyRate, "Exchange_", ftBCD, 4, false, true, false},
      {Kalvero->HotelSetupLog, "LOGKALVERO", ftWideMemo, -1, false, false, false},
  };
  for (const TCase& C : Cases) {
    const int Index = C.Table->Exist(C.Name);
    ASSERT_GE(Index, 0) << C.Table->TableName() << "." << C.Name;
    const TAttribute& A = *C.Table->Items(Index);
    // Exist finds a name in any case, so this line is what pins the exact spelling, such as
    // "FIeld8".
    EXPECT_EQ(A.FieldName, C.Name);
    EXPECT_EQ(A.DataType, C.Type) << C.Name;
    EXPECT_EQ(A.FieldSize, C.Size) << C.Name;
    EXPECT_EQ(A.Required, C.Required) << C.Name;
    EXPECT_EQ(A.Visible, C.Visible) << C.Name;
    EXPECT_EQ(A.KeyField, C.KeyField) << C.Name;
  }
  EXPECT_TRUE(Kalvero->CurrencyRate->GetItem("Exchange_").IsCurrency);

  const std::vector<std::pair<const TTableDef*, int>> Counts{{Kalvero->Customer, 172},
                                                             {Kalvero->ArrangementLines, 39},
                                                             {Kalvero->IdentityOTALog, 2},
                                                             {Kalvero->Card, 11}};
  for (const auto& [Table, Count] : Counts) EXPECT_EQ(Table->Count(), Count) << Table->TableName();
}

TEST(KalveroFXTest, NameConstantsAndTheirExceptions) {
  EXPECT_EQ(Kalvero->Customer->CustomerNumber, "CustomerNumber");
  EXPECT_EQ(Kalvero->Customer->LASTNAME, "LASTNAME");
  // The constant's identifier and its text can differ: here Type_ holds "Type", and searching for
  // "Type_" finds nothing. In Templates the underscore is part of the field name itself.
  EXPECT_EQ(Kalvero->AllocationProfile->Type_, "Type");
  EXPECT_GE(Kalvero->AllocationProfile->Exist("Type"), 0);
  EXPECT_EQ(Kalvero->AllocationProfile->Exist("Type_"), -1);
  EXPECT_EQ(Kalvero->Templates->Type_, "Type_");
  EXPECT_EQ(Kalvero->Templates->Language_, "Language_");

  // A property that never received its text, beside the relation of that name.
  EXPECT_EQ(Kalvero->Customer->FK_CUSTOMER_LANGUAGE, "");
  const TAttribute& Language = Kalvero->Customer->GetItem("FK_CUSTOMER_LANGUAGE");
  EXPECT_EQ(KindOf(Language), TKind::Relation);
  EXPECT_EQ(Language.FTableName, "SpokenLanguage");
  EXPECT_GE(Kalvero->Customer->Exist("zzzCompanyForm"), 0);

  // ArrangementLines has no entry "Transactions".
  EXPECT_EQ(Kalvero->ArrangementLines->Exist("Transactions"), -1);
  // The two searches report absence differently: Exist returns -1, while GetItem throws.
  EXPECT_THROW(Kalvero->ArrangementLines->GetItem("Transactions"), Exception);
}

TEST(KalveroFXTest, OwnDefinitionIsIndependentOfTheCatalogue) {
  TCustomerDef Own(true);
  EXPECT_EQ(Own.Count(), 172);
  EXPECT_EQ(Own.TableName(), "Customer");
  // Changes both a value and the list of entries, the two kinds of state that could leak into the
  // shared catalogue.
  Own.SetValues(TCustomerDef::CustomerNumber, Variant(7));
  Own.DeleteAttribute(TCustomerDef::LASTNAME);
  EXPECT_TRUE(VarIsNull(Kalvero->Customer->GetValues(TCustomerDef::CustomerNumber)));
  // Would fall below 172 if the deletion above had reached the shared list.
  EXPECT_EQ(Kalvero->Customer->Count(), 172);
}

} // namespace
} // namespace kalvero
