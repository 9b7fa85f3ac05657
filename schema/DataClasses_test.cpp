/*
 * Checks table definitions, the database list and the editable calculated field through their
 * public interface. Most definition tests start from the fixture's five entries and address them
 * by position, so the order in SetUp is part of what they rely on. Several tests run in stages on
 * one object, where a later expectation builds on what earlier calls left behind. Expected error
 * and log texts are compared in full, which fixes their exact wording.
 */
#include "schema/DataClasses.h"

#include "platform/rtl/StringList.h"
#include "platform/sql/DatabaseError.h"
#include "schema/KalveroFX.h"

#include <gtest/gtest.h>

#include <iterator>
#include <type_traits>
#include <utility>

namespace kalvero {
namespace {

using enum TFieldType;
using enum TOperatorInWhere;

// Range algorithms work on a const definition, giving const entries.
static_assert(std::forward_iterator<TConstItemIterator<TAttribute>>);
// Fails to compile if iterating a const definition ever yields a pointer through which its entries
// could be changed.
static_assert(std::is_same_v<decltype(*std::declval<const TTableDef&>().begin()), const TAttribute*>);

// A small definition: two key columns, a relation and a lookup, as the catalogue builds them.
class TableDefTest : public ::testing::Test {
protected:
  // The tests use the resulting indexes directly: OrderNumber 0, HotelNumber 1, Amount 2,
  // CUSTOMERREL 3, CUSTOMER 4. Append new entries only at the end, and then adjust the expected
  // counts and the indexes from 5 upwards.
  void SetUp() override {
    Def.SetTableName("Orders");
    Def.Add("OrderNumber", ftInteger, 4, true, false, true, 0, 0, "", "", "", "");
    Def.Add("HotelNumber", ftInteger, 4, true, false, true, 0, 0, "", "", "", "");
    // The bool in second place selects the currency overload: precision 10, size 4.
    Def.Add("Amount", true, 10, ftBCD, 4, false, true, false, 0, 0, "", "", "", "");
    // A relation has no type, size or result column, only the key columns and the other table.
    Def.Add("CUSTOMERREL", ftUnknown, 0, false, false, false, 0, 0, "CustomerNumber", "CustomerNumber",
            "Customer", "");
    Def.Add("CUSTOMER", ftString, 60, false, false, false, 0, 0, "CustomerNumber", "CustomerNumber",
            "Customer", "LastName");
  }
  // GoogleTest builds a new fixture object for each test, so changes to Def do not carry over.
  TTableDef Def{true};
};

TEST(TAttributeTest, CreateLeavesEverythingEmptyButPrecision) {
  TAttribute A;
  EXPECT_FALSE(A.Original);
  EXPECT_EQ(A.DataType, ftUnknown);
  EXPECT_TRUE(VarIsEmpty(A.FieldValue)); // Unassigned, not Null
  // No operator at all, unlike an entry that went through Add with a type or through Assign, which
  // holds oiwEquals.
  EXPECT_TRUE(A.FieldOperator.Empty());
  EXPECT_EQ(A.FieldValues, nullptr);
  EXPECT_FALSE(A.IsSpecial);
  EXPECT_EQ(A.Precision, -1);
}

TEST(TAttributeTest, AssignCopiesMetadataAndResetsPendingState) {
  TAttribute Source;
  Source.Original = true;
  Source.FieldName = "Amount";
  Source.DataType = ftBCD;
  Source.FieldSize = 4;
  Source.KeyField = true;
  Source.SortNumber = -2;
  Source.KeyNames = "A;B";
  Source.ResultField = "Name";
  Source.IsSpecial = Source.IsCurrency = true;
  Source.Precision = 10;
  // From here on the source gets pending state, a prefix and a flag that must not reach the copy.
  Source.FieldValue = 5;
  Source.FieldNull = TNullInWhere::niwAND;
  Source.FieldNamePrefix = "o";
  Source.FieldValues = std::make_unique<TStringList>(std::initializer_list<std::string_view>{"1"});
  Source.Syncronized = true;

  TAttribute Copy;
  // A value of its own shows that Assign leaves the prefix alone; with an empty one, "untouched"
  // and "cleared" would look the same.
  Copy.FieldNamePrefix = "keep";
  Copy.Assign(Source);
  EXPECT_TRUE(Copy.Original);
  EXPECT_EQ(Copy.FieldName, "Amount");
  EXPECT_EQ(Copy.DataType, ftBCD);
  EXPECT_TRUE(Copy.KeyField);
  EXPECT_EQ(Copy.SortNumber, -2);
  EXPECT_EQ(Copy.KeyNames, "A;B");
  EXPECT_EQ(Copy.ResultField, "Name");
  EXPECT_TRUE(Copy.IsSpecial && Copy.IsCurrency);
  EXPECT_EQ(Copy.Precision, 10);
  EXPECT_TRUE(VarIsNull(Copy.FieldValue));
  EXPECT_EQ(Copy.FieldNull, TNullInWhere::niwNone);
  EXPECT_EQ(Copy.FieldOperator, TOperatorInWhereSet{oiwEquals});
  EXPECT_EQ(Copy.FieldNamePrefix, "keep");
  EXPECT_EQ(Copy.FieldValues, nullptr);
  // The source has true here, so this fails if Assign starts to copy the flag.
  EXPECT_FALSE(Copy.Syncronized);
}

TEST_F(TableDefTest, NewEntriesPerOverload) {
  const TAttribute& Plain = *Def.Items(0);
  EXPECT_TRUE(Plain.Original);
  // The plain overload writes 0, while the value overload further down leaves the constructor's
  // -1.
  EXPECT_EQ(Plain.Precision, 0);
  EXPECT_TRUE(VarIsNull(Plain.FieldValue));
  EXPECT_EQ(Plain.FieldOperator, TOperatorInWhereSet{oiwEquals});
  EXPECT_FALSE(Plain.IsSpecial);

  const TAttribute& Money = Def.GetItem("Amount");
  EXPECT_TRUE(Money.IsSpecial && Money.IsCurrency);
  EXPECT_EQ(Money.Precision, 10);

  const int ValueIndex = Def.Add("MasterKey", Variant(7));
  const TAttribute& Value = *Def.Items(ValueIndex);
  // The fixture fills 0 to 4, so the first appended entry gets 5.
  EXPECT_EQ(ValueIndex, 5);
  EXPECT_TRUE(Value.Original && Value.Syncronized);
  EXPECT_EQ(Value.DataType, ftUnknown);
  EXPECT_EQ(Value.Precision, -1);
  EXPECT_EQ(Value.FieldValue.AsInteger(), 7);

  TStringList Items;
  Items.AddInt("a b", 1);
  Items.AddInt("c", 2);
  const TAttribute& List = *Def.Items(Def.Add("Numbers", Items));
  EXPECT_TRUE(List.Original && List.Syncronized);
  // Only a list was given, so the single value is still Unassigned and not Null.
  EXPECT_TRUE(VarIsEmpty(List.FieldValue));
  ASSERT_NE(List.FieldValues, nullptr);
  // The item with a space is quoted, which keeps it apart from its neighbour in the comma text.
  EXPECT_EQ(List.FieldValues->CommaText(), "\"a b\",c");
  // The integers stored beside the strings must be copied too, since an IN list is built from
  // them.
  EXPECT_EQ(List.FieldValues->IntObjects(1), 2);

  // Set on the source just before copying, so that the empty prefix of the copy below proves
  // something.
  Def.Items(0)->FieldNamePrefix = "o";
  const TAttribute& Copy = *Def.Items(Def.Add(*Def.Items(0), "OrderNo2"));
  EXPECT_FALSE(Copy.Original);
  EXPECT_EQ(Copy.FieldName, "OrderNo2");
  EXPECT_TRUE(Copy.KeyField);
  EXPECT_TRUE(Copy.FieldNamePrefix.empty());
  // The five fixture entries plus MasterKey, Numbers and OrderNo2.
  EXPECT_EQ(Def.Count(), 8);
}

TEST_F(TableDefTest, AddingAnExistingNameChangesOnlyTypeAndKeys) {
  const int Count = Def.Count();
  // Every argument differs from what CUSTOMER holds, so each field checked below shows whether it
  // was taken or kept. The lower-case name must find the entry at 4 without changing its spelling.
  EXPECT_EQ(Def.Add("customer", ftInteger, 4, true, true, true, 3, 3, "K", "FK", "Other", "Other"), 4);
  const TAttribute& Lookup = *Def.Items(4);
  EXPECT_EQ(Lookup.FieldName, "CUSTOMER");
  EXPECT_EQ(Lookup.DataType, ftInteger);
  EXPECT_EQ(Lookup.KeyNames, "K");
  EXPECT_EQ(Lookup.FKeyNames, "FK");
  EXPECT_EQ(Lookup.FieldSize, 60);
  EXPECT_FALSE(Lookup.Required || Lookup.Visible || Lookup.KeyField);
  EXPECT_EQ(Lookup.SortNumber, 0);
  EXPECT_EQ(Lookup.FTableName, "Customer");
  EXPECT_EQ(Lookup.ResultField, "LastName");

  // Currency on an existing column marks it special with the new flag and precision.
  EXPECT_EQ(Def.Add("ORDERNUMBER", false, 2, ftBCD, 8, false, false, false, 0, 0, "", "", "", ""), 0);
  EXPECT_TRUE(Def.Items(0)->IsSpecial);
  EXPECT_FALSE(Def.Items(0)->IsCurrency);
  EXPECT_EQ(Def.Items(0)->Precision, 2);
  // The call passed size 8; the declared 4 stays.
  EXPECT_EQ(Def.Items(0)->FieldSize, 4);

  // The value overloads change only the pending value or list.
  EXPECT_EQ(Def.Add("hotelnumber", Variant(3)), 1);
  // The flag belongs to entries created by a value overload, and this column was there before.
  EXPECT_FALSE(Def.Items(1)->Syncronized);
  EXPECT_EQ(Def.Items(1)->FieldValue.AsInteger(), 3);
  TStringList First{"1", "2"};
  TStringList Second{"9"};
  Def.Add("HotelNumber", First);
  Def.Add("HotelNumber", Second);
  // The second list replaces the first; appending would give 1,2,9.
  EXPECT_EQ(Def.Items(1)->FieldValues->CommaText(), "9");

  // The copy overload takes type and keys and drops IsSpecial.
  TAttribute Source;
  Source.FieldName = "Amount";
  Source.DataType = ftFMTBcd;
  Source.KeyNames = "X";
  // The empty name falls back to the source's own, "Amount", which is entry 2.
  EXPECT_EQ(Def.Add(Source, ""), 2);
  EXPECT_EQ(Def.Items(2)->DataType, ftFMTBcd);
  EXPECT_EQ(Def.Items(2)->KeyNames, "X");
  EXPECT_FALSE(Def.Items(2)->IsSpecial);
  // Still set from the fixture, although the source has false: only IsSpecial is dropped.
  EXPECT_TRUE(Def.Items(2)->IsCurrency);
  EXPECT_TRUE(Def.Items(2)->Original);

  // An entry copied onto itself keeps its keys.
  EXPECT_EQ(Def.Add(*Def.Items(3), ""), 3);
  EXPECT_EQ(Def.Items(3)->KeyNames, "CustomerNumber");
  // None of the calls above may have appended an entry.
  EXPECT_EQ(Def.Count(), Count);
}

// Outside A to Z the bytes must agree exactly: "ÆBLE" finds "Æble" because only b, l and e are
// folded, while "æble" starts with a different letter and finds nothing. The trailing space and
// the bare "Order" show that names are compared whole, and the empty name finds the entry that has
// one.
TEST_F(TableDefTest, NamesMatchFoldingOnlyAsciiLetters) {
  Def.Add("", ftInteger, 4, false, false, false, 0, 0, "", "", "", "");
  Def.Add("Æble", ftInteger, 4, false, false, false, 0, 0, "", "", "", "");
  struct TCase {
    std::string_view Name;
    int Index;
  } Cases[] = {{"ordernumber", 0}, {"HOTELNUMBER", 1},   {"", 5},      {"Æble", 6}, {"æble", -1},
               {"ÆBLE", 6},        {"OrderNumber ", -1}, {"Order", -1}};
  // The name is added to the message because the failing line is the same for every case.
  for (const TCase& C : Cases) EXPECT_EQ(Def.Exist(C.Name), C.Index) << C.Name;
}

TEST_F(TableDefTest, MissingNamesRaiseTheItemError) {
  const std::string Expected = "TTableDef.GetItem: TableDef 'Orders' does not contain an item named 'Nope'!";
  // A call that returns normally is reported as a failure too; otherwise a missing exception would
  // pass unnoticed.
  auto ExpectRaises = [&](auto&& ACall) {
    try {
      ACall();
      ADD_FAILURE() << "no exception";
    } catch (const Exception& E) {
      EXPECT_EQ(E.Message(), Expected);
      // The class must be Exception itself, as the handler above would accept a derived class as
      // well.
      EXPECT_STREQ(E.ClassName(), "Exception");
    }
  };
  ExpectRaises([&] { Def.GetItem("Nope"); });
  ExpectRaises([&] { Def.GetValues("Nope"); });
  ExpectRaises([&] { Def.SetValues("Nope", Variant(1)); });
  ExpectRaises([&] { Def.GetNullExt("Nope"); });
  ExpectRaises([&] { Def.SetOperatorExt("Nope", {oiwIN}); });
  ExpectRaises([&] { Def.RenameAttribute("Nope", "Other"); });
  // Valid positions are 0 to 4, so 5 and -1 lie just outside on either side.
  EXPECT_THROW(Def.GetValuesIdx(5), EListError);
  EXPECT_THROW(Def.SetValuesIdx(-1, Variant(1)), EListError);
  // Deleting a missing name is no error, unlike the accessors above.
  EXPECT_EQ(Def.DeleteAttribute("Nope"), -1);
  EXPECT_EQ(Def.Count(), 5);
}

TEST_F(TableDefTest, DeleteRenameConvertAndKeys) {
  EXPECT_EQ(Def.GetKeyFieldNames(), "OrderNumber;HotelNumber");
  EXPECT_EQ(Def.DeleteAttribute("ORDERNUMBER"), 0);
  EXPECT_EQ(Def.Count(), 4);
  // What stood at 1 has moved to 0, and the key names below lose their first part accordingly.
  EXPECT_EQ(Def.Items(0)->FieldName, "HotelNumber");
  EXPECT_EQ(Def.GetKeyFieldNames(), "HotelNumber");

  Def.RenameAttribute("amount", "Total");
  EXPECT_EQ(Def.Exist("Amount"), -1);
  // A renamed column no longer counts as original, although the fixture declared it.
  EXPECT_FALSE(Def.GetItem("Total").Original);

  // Belongs to no list, which Convert allows.
  TAttribute Outside;
  Def.Convert(Outside, ftString, 30);
  EXPECT_EQ(Outside.DataType, ftString);
  EXPECT_EQ(Outside.FieldSize, 30);

  TTableDef NoKeys;
  NoKeys.Add("Text", ftString, 10, false, true, false, 0, 0, "", "", "", "");
  EXPECT_EQ(NoKeys.GetKeyFieldNames(), "");
}

TEST_F(TableDefTest, PendingStateIsSetAndCleared) {
  Def.SetValues("OrderNumber", Variant(12));
  // HotelNumber is an integer column, yet text is accepted: a pending value is not checked against
  // the column's type.
  Def.SetValuesIdx(1, Variant("x"));
  Def.SetNullExt("Amount", TNullInWhere::niwOR);
  Def.SetOperatorExt("Amount", {oiwGreaterThan, oiwEquals});
  Def.Items(0)->SortNumber = 1;
  Def.Items(1)->SortNumber = -2;
  TStringList Items{"1", "2"};
  // Gives the relation at index 3 a list, which the clearing steps below look at again.
  Def.Add("CUSTOMERREL", Items);
  Def.PrefixAllAttr("o");
  EXPECT_EQ(Def.GetValues("ordernumber").AsInteger(), 12);
  EXPECT_EQ(Def.GetValuesIdx(1).AsString(), "x");
  EXPECT_EQ(Def.GetNullExt("Amount"), TNullInWhere::niwOR);
  EXPECT_TRUE(Def.GetOperatorExt("Amount").Contains(oiwGreaterThan));
  EXPECT_EQ(Def.Items(4)->FieldNamePrefix, "o");

  // First the partial clear, then the full one, so that sort numbers can be seen surviving the
  // first and going with the second.
  Def.ClearAttrValues(false);
  EXPECT_TRUE(VarIsNull(Def.GetValues("OrderNumber")));
  EXPECT_EQ(Def.GetNullExt("Amount"), TNullInWhere::niwNone);
  EXPECT_EQ(Def.GetOperatorExt("Amount"), TOperatorInWhereSet{oiwEquals});
  EXPECT_EQ(Def.Items(1)->SortNumber, -2);
  ASSERT_NE(Def.Items(3)->FieldValues, nullptr); // emptied, not freed
  EXPECT_EQ(Def.Items(3)->FieldValues->Count(), 0);
  // Neither kind of clearing removes prefixes; ClearPrefixes is the call for that.
  EXPECT_EQ(Def.Items(0)->FieldNamePrefix, "o");
  Def.ClearAttrValues(true);
  EXPECT_EQ(Def.Items(0)->SortNumber, 0);
  EXPECT_EQ(Def.Items(1)->SortNumber, 0);
  Def.ClearPrefixes();
  EXPECT_EQ(Def.Items(0)->FieldNamePrefix, "");
}

TEST(GetAssignedFieldValuesTest, ListsPendingValuesAndMasksSecrets) {
  TCardDef Card(true);
  // With nothing pending only the heading remains, without a line end.
  EXPECT_EQ(Card.GetAssignedFieldValues(), "Card params: ");
  Card.SetValues(TCardDef::LogNumber, Variant(5));
  EXPECT_EQ(Card.GetAssignedFieldValues(), "Card params: LogNumber=5;\r\n");

  // A value-list entry added for an IN filter has no value of its own: its line shows the list.
  TStringList Numbers{"1", "two words"};
  Card.Add("PK_Card", Numbers);
  TStringList Tokens{"x"};
  Card.Add("Tokens", Tokens);
  EXPECT_EQ(Card.GetAssignedFieldValues(),
            "Card params: LogNumber=5;\r\nPK_Card=1,\"two words\";\r\nTokens=x;\r\n");

  // The values are set in a different order from the expected lines: UserIDNumber comes first here
  // and last in the text, since the lines follow the order of the entries.
  TPersonelDef Personel(true);
  Personel.SetValues(TPersonelDef::UserIDNumber, Variant(42));
  Personel.SetValues(TPersonelDef::PasswordHash, Variant("5E88489"));
  // Caught by the part "pincode", the two hashes and the upper-case PASSWD showing that case and
  // position do not matter.
  Personel.SetValues(TPersonelDef::PinCodeHash, Variant("1234"));
  Personel.SetValues(TPersonelDef::PASSWD, Variant("secret"));
  TStringList Secrets{"a", "b"};
  // A list must be masked just like a single value; neither a nor b may appear.
  Personel.Add(TPersonelDef::EmailPassword, Secrets);
  EXPECT_EQ(Personel.GetAssignedFieldValues(),
            "Personel params: EmailPassword=***;\r\nPASSWD=***;\r\nPasswordHash=***;\r\nPinCodeHash=***;\r\n"
            "UserIDNumber=42;\r\n");
}

TEST(TDatabaseDefTest, FindsTablesByNameWithoutCase) {
  TDatabaseDef Db(true);
  // "Customer" and "Customers" share their beginning, so a search by prefix would not be enough to
  // tell them apart.
  for (std::string_view Name : {"Customer", "stock", "Customers"}) {
    auto Table = std::make_unique<TTableDef>(true);
    Table->SetTableName(Name);
    // Ownership passes to Db, which frees the definitions at the end of the test.
    Db.AddTable(std::move(Table));
  }
  EXPECT_EQ(Db.TableByName("CUSTOMER"), Db.Items(0));
  EXPECT_EQ(Db.TableByName("Stock"), Db.Items(1));
  // The beginning of a name is no match, and a miss gives nil instead of an exception.
  EXPECT_EQ(Db.TableByName("Custom"), nullptr);
  EXPECT_EQ(Db.TableByName(""), nullptr);
  EXPECT_TRUE(Db.DatabaseName().empty());
}

// --- TEditStringField
// ------------------------------------------------------------------------------------------

TEST(TEditStringFieldTest, ACalculatedTextFieldOfThisClassTakesEditsWhereAnOrdinaryOneDoesNot) {
  using FT = TFieldType;
  TClientDataSet D(nullptr);
  D.AddField("Id", FT::ftInteger);
  // The same kind, type and size as PageName below but an ordinary field, so the class alone
  // accounts for the different behaviour.
  D.AddField("InternalCalc", FT::ftString, 25, TFieldKind::fkInternalCalc);
  D.AddField("Calculated", FT::ftString, 25, TFieldKind::fkCalculated);
  // Has to come before CreateDataSet, since the field is attached while the dataset is still
  // closed.
  TEditStringField& Page = TEditStringField::Create(D, "PageName", 25);
  EXPECT_EQ(&D.FieldByName("PageName"), &Page);
  EXPECT_EQ(Page.FieldKind(), TFieldKind::fkInternalCalc);
  EXPECT_EQ(Page.DataType(), FT::ftString);
  EXPECT_EQ(Page.Size(), 25);
  EXPECT_TRUE(Page.CanEdit());
  D.CreateDataSet();

  // Returns the error text, or "taken" when the value was accepted, so a field that wrongly takes
  // the edit fails the comparison readably.
  const auto Refused = [&D](const char* AField) {
    try {
      D.FieldByName(AField).SetAsString("x");
      return std::string("taken");
    } catch (const EDatabaseError& E) {
      return std::string(E.what());
    }
  };
  D.Append();
  D.FieldByName("Id").SetAsInteger(1);
  Page.SetAsString("Parameters");
  EXPECT_EQ(Refused("InternalCalc"), "Field 'InternalCalc' cannot be modified");
  EXPECT_EQ(Refused("Calculated"), "Field 'Calculated' cannot be modified");
  D.Post();
  EXPECT_EQ(Page.AsString(), "Parameters");

  Page.ReadOnly = true; // CanEdit wins over the field's own answer
  D.Edit();
  Page.SetAsString("Printing");
  D.Post();
  EXPECT_EQ(Page.AsString(), "Printing");

  // A clone cursor's field is of the same class and stays editable.
  TClientDataSet Clone(nullptr);
  Clone.CloneCursor(D, true);
  Clone.Edit();
  Clone.FieldByName("PageName").SetAsString("Cloned");
  Clone.Post();
  EXPECT_EQ(Clone.FieldByName("PageName").AsString(), "Cloned");

  // CanModify now leaves the decision to the base class, which refuses.
  Page.SetCanEdit(false);
  D.Edit();
  EXPECT_EQ(Refused("PageName"), "Field 'PageName' cannot be modified")
      << "without CanEdit: a calculated field";
  // Leaves edit mode without posting, as nothing was changed.
  D.Cancel();
}

} // namespace
} // namespace kalvero
