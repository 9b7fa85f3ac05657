/*
 * Tests the client dataset from its in-memory behaviour up to writing its changes to a database.
 * The first groups build small tables with MakeTable and check events, navigation, the change log,
 * field conversion, searching, filters, indexes and cloned cursors. The provider groups follow the
 * path of a change: an edit is posted into the client's change log, ApplyUpdates turns the log
 * into SQL through a TDataSetProvider, and the connection runs it in a transaction or at a
 * savepoint. These run against a temporary SQLite file, except for one test of SQL Server batches
 * on a scripted connection and one of the generated text alone. The nested groups chain providers
 * and datasets so that details are fetched, written and undone with their master; there a master
 * has to be open before a detail is attached to its field.
 */
#include "platform/dataset/DataSet.h"

#include "platform/rtl/StrUtils.h"
#include "platform/sql/fake/FakeConnection.h"
#include "platform/sql/sqlite/ProductDatabase.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>

namespace kalvero {
namespace {

namespace fs = std::filesystem;
using FT = TFieldType;

// A stand-alone table: Id, Name, N.
std::unique_ptr<TClientDataSet> MakeTable(const std::vector<std::tuple<int, std::string, int>>& ARows) {
  // The definitions come before CreateDataSet, which builds the empty, open table from them; only
  // then can rows be appended.
  auto D = std::make_unique<TClientDataSet>(nullptr);
  D->FieldDefs().Add("Id", FT::ftInteger);
  D->FieldDefs().Add("Name", FT::ftString, 30);
  D->FieldDefs().Add("N", FT::ftInteger);
  D->CreateDataSet();
  for (const auto& [Id, Name, N] : ARows) {
    D->Append();
    D->FieldByName("Id").SetAsInteger(Id);
    D->FieldByName("Name").SetAsString(Name);
    D->FieldByName("N").SetAsInteger(N);
    D->Post();
  }
  // The appended rows become originals here. Without the merge they would count as inserted, so
  // ChangeCount would start at the number of rows instead of 0 and deleting one would leave no log
  // entry.
  D->MergeChangeLog();
  D->First();
  return D;
}

// Collects the Ids in the order of the current view, so an active filter or index shows in the
// result. The scan moves the dataset's own cursor and then puts it back by record number. On an
// empty view RecNo is not positive, so there is no place to return to.
std::vector<int> Ids(TDataSet& D) {
  std::vector<int> Out;
  const int Keep = D.RecNo();
  for (D.First(); !D.Eof(); D.Next()) Out.push_back(D.FieldByName("Id").AsInteger());
  if (Keep > 0) D.SetRecNo(Keep);
  return Out;
}

// Appends a row of the values given and posts it.
void AppendRow(TDataSet& D, const std::vector<std::pair<const char*, Variant>>& AValues) {
  D.Append();
  // Values go in through the field's general setter, so one helper serves integers, strings and
  // NULLs. Fields that are not listed keep whatever a new row starts with.
  for (const auto& [Name, Value] : AValues) D.FieldByName(Name).SetValue(Value);
  D.Post();
}

// Attaches a recorder to the events of the dataset. The handlers write into the caller's vector by
// reference, so a Log.clear() between two actions makes the next comparison start from nothing.
void RecordEvents(TDataSet& D, std::vector<std::string>& Log) {
  // H is a factory: given an event name it returns a handler that appends that name. The name is
  // captured as a pointer, which stays valid because the callers below pass string literals.
  auto H = [&Log](const char* N) { return [&Log, N](TDataSet&) { Log.push_back(N); }; };
  D.BeforeOpen = H("BeforeOpen");
  D.AfterOpen = H("AfterOpen");
  D.BeforeClose = H("BeforeClose");
  D.AfterClose = H("AfterClose");
  D.BeforeInsert = H("BeforeInsert");
  D.AfterInsert = H("AfterInsert");
  D.BeforeEdit = H("BeforeEdit");
  D.AfterEdit = H("AfterEdit");
  D.BeforePost = H("BeforePost");
  D.AfterPost = H("AfterPost");
  D.BeforeCancel = H("BeforeCancel");
  D.AfterCancel = H("AfterCancel");
  D.BeforeDelete = H("BeforeDelete");
  D.AfterDelete = H("AfterDelete");
  D.BeforeScroll = H("BeforeScroll");
  D.AfterScroll = H("AfterScroll");
  D.OnNewRecord = H("OnNewRecord");
}

// The cases run in sequence on one dataset, and each starts from the state its predecessor left,
// so they cannot be reordered or run singly.
TEST(ClientDataSetCore, EventsComeInTheirOrder) {
  auto D = MakeTable({{1, "a", 1}, {2, "b", 2}});
  std::vector<std::string> Log;
  RecordEvents(*D, Log);
  struct TCase {
    const char* Name;
    std::function<void(TDataSet&)> Act;
    std::vector<std::string> Expected;
  };
  // The state runs like this: the table is closed, then created anew without rows; an insert is
  // begun and cancelled; a row with Id 1 is posted. That one row is then edited and cancelled,
  // edited and posted by a move, and at last deleted.
  const std::vector<TCase> Cases = {
      {"close", [](TDataSet& S) { S.Close(); }, {"BeforeClose", "AfterClose"}},
      {"open",
       [](TDataSet& S) { static_cast<TClientDataSet&>(S).CreateDataSet(); },
       {"BeforeOpen", "AfterOpen"}}, // empty: no AfterScroll
      {"insert",
       [](TDataSet& S) { S.Insert(); },
       {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll"}},
      {"cancel insert",
       [](TDataSet& S) { S.Cancel(); },
       {"BeforeCancel", "BeforeScroll", "AfterCancel", "AfterScroll"}},
      {"append and post",
       [](TDataSet& S) {
         S.Append();
         S.FieldByName("Id").SetAsInteger(1);
         S.Post();
       },
       {"BeforeInsert", "BeforeScroll", "OnNewRecord", "AfterInsert", "AfterScroll", "BeforePost",
        "AfterPost"}},
      {"edit and cancel",
       [](TDataSet& S) {
         S.Edit();
         S.Cancel();
       },
       {"BeforeEdit", "AfterEdit", "BeforeCancel", "AfterCancel"}},
      {"a move while editing posts first",
       [](TDataSet& S) {
         // First is called while the row is being edited. The pending edit is posted before the
         // move starts, so the post events precede the scroll events, even though the cursor is
         // already on the only row.
         S.Edit();
         S.FieldByName("N").SetAsInteger(5);
         S.First();
       },
       {"BeforeEdit", "AfterEdit", "BeforePost", "AfterPost", "BeforeScroll", "AfterScroll"}},
      {"delete",
       [](TDataSet& S) { S.Delete(); },
       {"BeforeDelete", "BeforeScroll", "AfterDelete", "AfterScroll"}},
  };
  for (const TCase& C : Cases) {
    // Clearing before the action limits the comparison to the events of this one step.
    Log.clear();
    C.Act(*D);
    EXPECT_EQ(Log, C.Expected) << C.Name;
  }
}

TEST(ClientDataSetCore, NavigationAndRecordNumbers) {
  auto D = MakeTable({{1, "a", 1}, {2, "b", 2}, {3, "c", 3}});
  EXPECT_TRUE(D->Bof());
  EXPECT_EQ(D->RecNo(), 1);
  D->Next();
  D->Next();
  EXPECT_FALSE(D->Eof());
  // Two moves brought the cursor from row 1 to row 3, and Eof was still false there. Only this
  // third Next, which finds no further row, sets Eof; a loop that ends on Eof therefore still
  // visits the last row.
  D->Next();
  EXPECT_TRUE(D->Eof());
  EXPECT_EQ(D->RecNo(), 3) << "Eof stays on the last row";
  D->SetRecNo(2);
  EXPECT_EQ(D->FieldByName("Id").AsInteger(), 2);
  // The same rule holds backwards: the first Prior goes from row 2 to row 1, and the second finds
  // nothing before it and sets Bof.
  D->Prior();
  D->Prior();
  EXPECT_TRUE(D->Bof());
  EXPECT_EQ(D->RecordCount(), 3);
  EXPECT_THROW(D->FieldByName("Missing"), EDatabaseError);
  // Addresses are compared, so both spellings must lead to the same field object and not merely to
  // fields with equal contents.
  EXPECT_EQ(&D->FieldByName("name"), D->FindField("NAME")) << "names ignore case";
  // An empty dataset is at its beginning and its end at once, so a scan over it does no step, and
  // Delete is refused since there is no current row.
  auto E = MakeTable({});
  EXPECT_TRUE(E->IsEmpty());
  EXPECT_TRUE(E->Eof() && E->Bof());
  EXPECT_THROW(E->Delete(), EDatabaseError);
}

// Follows three rows through the change log: edits, a delete and an insert are logged, cancelled
// as a whole, and at the end a fresh edit is merged.
TEST(ClientDataSetCore, ChangeLogKeepsOriginalsAndCanBeCancelledOrMerged) {
  auto D = MakeTable({{1, "a", 1}, {2, "b", 2}, {3, "c", 3}});
  D->Edit();
  D->FieldByName("Name").SetAsString("A");
  D->Post();
  EXPECT_EQ(D->UpdateStatus(), TUpdateStatus::usModified);
  EXPECT_EQ(D->FieldByName("Name").OldValue().AsString(), "a");
  D->Edit();
  D->FieldByName("Name").SetAsString("A2");
  D->Post();
  EXPECT_EQ(D->FieldByName("Name").OldValue().AsString(), "a") << "the original survives a second edit";
  D->Last();
  D->Delete();
  D->Append();
  D->FieldByName("Id").SetAsInteger(4);
  D->Post();
  // Row 1 was posted twice but counts once, row 3 is deleted and row 4 is inserted, which makes 3
  // changes. The deleted row stays in the log though the view, checked below, no longer shows it.
  EXPECT_EQ(D->ChangeCount(), 3);
  const auto Changed = D->ChangedRecords();
  ASSERT_EQ(Changed.size(), 3u);
  EXPECT_EQ(Changed[0]->Status, TUpdateStatus::usModified);
  EXPECT_EQ(Changed[1]->Status, TUpdateStatus::usDeleted);
  EXPECT_EQ(Changed[2]->Status, TUpdateStatus::usInserted);
  EXPECT_EQ(Ids(*D), (std::vector<int>{1, 2, 4}));

  // An edit that changes nothing logs nothing; an inserted row that is deleted leaves no trace.
  D->First();
  // Row 2 already has N = 2, so posting the same value adds no change. The last row is the
  // inserted Id 4, and deleting it removes its log entry, which takes the count from 3 to 2.
  D->Next();
  D->Edit();
  D->FieldByName("N").SetAsInteger(2);
  D->Post();
  D->Last();
  D->Delete();
  EXPECT_EQ(D->ChangeCount(), 2);

  // What is left is the edited row 1 and the deleted row 3. Cancelling brings row 3 back to its
  // place and returns the name of row 1 to "a", past both edits.
  D->CancelUpdates();
  EXPECT_EQ(D->ChangeCount(), 0);
  EXPECT_EQ(Ids(*D), (std::vector<int>{1, 2, 3}));
  D->First();
  EXPECT_EQ(D->FieldByName("Name").AsString(), "a");

  D->Edit();
  D->FieldByName("Name").SetAsString("z");
  D->Post();
  // Merging goes the other way from cancelling: the current values become the originals. OldValue
  // then answers "z" and no longer "a".
  D->MergeChangeLog();
  EXPECT_FALSE(D->UpdatesPending());
  EXPECT_EQ(D->FieldByName("Name").OldValue().AsString(), "z");
}

TEST(ClientDataSetCore, FieldsConvertRequireAndRefuse) {
  auto D = std::make_unique<TClientDataSet>(nullptr);
  D->FieldDefs().Add("I", FT::ftInteger);
  D->FieldDefs().Add("F", FT::ftFloat);
  D->FieldDefs().Add("B", FT::ftBoolean);
  D->FieldDefs().Add("D", FT::ftDateTime);
  // The last argument makes S required, which is what the first Post below trips over.
  D->FieldDefs().Add("S", FT::ftString, 10, true);
  D->FieldDefs().Add("Blob", FT::ftBlob);
  D->CreateDataSet();
  EXPECT_THROW(D->FieldByName("I").SetAsInteger(1), EDatabaseError) << "not in edit mode";
  D->Append();
  // The text is converted to the field's own type on assignment, so the stored value is an Integer
  // and not a string.
  D->FieldByName("I").SetAsString("12");
  EXPECT_EQ(D->FieldByName("I").Value().Kind(), TVarKind::Integer);
  D->FieldByName("F").SetAsString("1.5");
  D->FieldByName("B").SetAsBoolean(true);
  // The whole part of the number counts days and the fraction is the part of the day gone by, so
  // .5 is noon.
  D->FieldByName("D").SetAsDateTime(45292.5); // 2024-01-01 12:00
  EXPECT_THROW(D->FieldByName("I").SetAsString("x"), Exception);
  // A refused Post leaves the dataset in insert state with the values entered so far. The row can
  // be completed by setting S and then posted again.
  EXPECT_THROW(D->Post(), EDatabaseError) << "S is required";
  EXPECT_EQ(D->State(), TDataSetState::dsInsert);
  D->FieldByName("S").SetAsString("s");
  D->Post();
  EXPECT_EQ(D->FieldByName("F").AsString(), "1.5");
  EXPECT_EQ(D->FieldByName("B").AsString(), "True");
  EXPECT_EQ(D->FieldByName("D").AsString(), "2024-01-01 12:00:00");
  EXPECT_EQ(D->FieldByName("I").AsString(), "12");

  // A blob keeps NULL and zero bytes apart in its value; both read as empty.
  EXPECT_TRUE(D->FieldByName("Blob").IsNull());
  D->Edit();
  // An empty byte list is stored as a Bytes value of length zero. IsNull still answers true for
  // it, so code that has to tell it from NULL must look at the kind of the value.
  D->FieldByName("Blob").SetAsBytes({});
  D->Post();
  EXPECT_TRUE(D->FieldByName("Blob").IsNull());
  EXPECT_EQ(D->FieldByName("Blob").Value().Kind(), TVarKind::Bytes);
  D->Edit();
  // The length is passed explicitly because the data starts with a zero byte; a plain C string
  // would end there and the stream would be empty. The bytes 0, 1 and 255 must come back
  // unchanged.
  std::istringstream In(std::string("\0\x01\xff", 3));
  D->FieldByName("Blob").LoadFromStream(In);
  D->Post();
  EXPECT_FALSE(D->FieldByName("Blob").IsNull());
  EXPECT_EQ(D->FieldByName("Blob").AsBytes(), (std::vector<std::uint8_t>{0, 1, 255}));

  // ReadOnly is checked apart from the state: the dataset is in edit mode here, and the assignment
  // is refused all the same.
  D->FieldByName("I").ReadOnly = true;
  D->Edit();
  EXPECT_THROW(D->FieldByName("I").SetAsInteger(3), EDatabaseError);
}

// Searches by one or several fields, with the options for case and partial keys, and checks that
// Locate moves the cursor while Lookup only returns a value.
TEST(ClientDataSetCore, LocateAndLookup) {
  auto D = MakeTable({{1, "Alpha", 10}, {2, "beta", 20}, {3, "Beta", 20}, {4, "gamma", 30}});
  struct TCase {
    std::string Fields;
    Variant Values;
    TLocateOptions Options;
    int Expected; // Id, 0 for not found
  };
  // Without options a text must match exactly, so "BETA" and "gam" find nothing. Ignoring case,
  // "BETA" matches rows 2 and 3 and the first one wins. With N and Name together, row 2 fails on
  // its small b and row 3 is found. The string "30" matches the integer 30, field names ignore
  // case, and NULL finds no row, as none of the names is NULL.
  const std::vector<TCase> Cases = {
      {"Name", Variant("Beta"), 0, 3},
      {"Name", Variant("BETA"), 0, 0},
      {"Name", Variant("BETA"), loCaseInsensitive, 2},
      {"Name", Variant("gam"), 0, 0},
      {"Name", Variant("GAM"), loCaseInsensitive | loPartialKey, 4},
      {"N;Name", VarArrayOf({Variant(20), Variant("Beta")}), 0, 3},
      {"n", Variant(30), 0, 4},
      {"N", Variant("30"), 0, 4},
      {"Name", Null(), 0, 0},
  };
  for (const TCase& C : Cases) {
    // Each search starts from the first row, so the position left by the case before cannot
    // influence the result.
    D->First();
    const bool Found = D->Locate(C.Fields, C.Values, C.Options);
    EXPECT_EQ(Found, C.Expected != 0) << C.Fields << " " << VarToStr(C.Values);
    if (Found) {
      EXPECT_EQ(D->FieldByName("Id").AsInteger(), C.Expected) << C.Fields;
    }
  }
  D->First();
  EXPECT_EQ(D->Lookup("Id", Variant(4), "Name").AsString(), "gamma");
  EXPECT_EQ(D->RecNo(), 1) << "Lookup does not move";
  // A Lookup that finds no row gives NULL and does not throw. A search with two fields but a
  // single value, on the other hand, is refused below as an error.
  EXPECT_TRUE(VarIsNull(D->Lookup("Id", Variant(9), "Name")));
  EXPECT_THROW(D->Locate("Id;N", Variant(1)), EDatabaseError);
}

TEST(ClientDataSetFilter, ExpressionsKeepExactlyTheMatchingRows) {
  auto D = MakeTable({{1, "O'Brien", 3}, {2, "O'Brien", 4}, {3, "obrien", 3}, {4, "Smith", 5}, {5, "", 0}});
  struct TCase {
    std::string Filter;
    TFilterOptions Options;
    std::vector<int> Expected;
  };
  // A doubled quote inside a literal stands for one quote. "N<>3 and not (Id = 5)" leaves rows 2
  // and 4, whose N are 4 and 5. A trailing * matches by prefix, so 'O*' keeps rows 1 and 2 but not
  // the lower-case "obrien"; with foNoPartialCompare the star is an ordinary character and nothing
  // matches. Minus signs and bracketed field names are accepted too.
  const std::vector<TCase> Cases = {
      {"Name = 'O''Brien' and N = 3", 0, {1}},
      {"Name = 'O''BRIEN'", 0, {}},
      {"Name = 'O''BRIEN'", foCaseInsensitive, {1, 2}},
      {"N >= 4", 0, {2, 4}},
      {"N<>3 and not (Id = 5)", 0, {2, 4}},
      {"(N = 3 or N = 5) and Id > 1", 0, {3, 4}},
      {"Name = 'O*'", 0, {1, 2}},
      {"Name = 'O*'", foNoPartialCompare, {}},
      {"N = -1 or Id = 5", 0, {5}},
      {"[Name] = 'Smith'", 0, {4}},
  };
  for (const TCase& C : Cases) {
    // Filtering is off while options and text are exchanged, so the new options are not applied to
    // the expression of the case before.
    D->SetFiltered(false);
    D->SetFilterOptions(C.Options);
    D->SetFilter(C.Filter);
    D->SetFiltered(true);
    EXPECT_EQ(Ids(*D), C.Expected) << C.Filter;
    EXPECT_EQ(D->RecordCount(), static_cast<int>(C.Expected.size())) << C.Filter;
  }
  // SetFilter checks the expression when it is assigned. The samples are an unclosed string, an
  // unknown field, a missing operand, a dangling "and" and an unclosed bracket.
  for (const char* Bad : {"Name = 'x", "Missing = 1", "N = ", "N = 1 and", "(N = 1"})
    EXPECT_THROW(D->SetFilter(Bad), EDatabaseError) << Bad;

  // A row edited out of the filter leaves the view.
  D->SetFilter("N = 3");
  // Filtering is still on from the last case, so the new text takes effect without another
  // SetFiltered. Rows 1 and 3 have N = 3; setting the N of row 1 to 9 makes its post drop it from
  // the view.
  D->SetFilterOptions(0);
  EXPECT_EQ(Ids(*D), (std::vector<int>{1, 3}));
  D->First();
  D->Edit();
  D->FieldByName("N").SetAsInteger(9);
  D->Post();
  EXPECT_EQ(Ids(*D), (std::vector<int>{3}));
  // The count of 5 shows that the edited row was only hidden by the filter and is still in the
  // table.
  D->SetFiltered(false);
  EXPECT_EQ(D->RecordCount(), 5);
}

TEST(ClientDataSetFilter, IndexesOrderTheViewAndUniqueOnesRefuseDuplicates) {
  auto D = MakeTable({{1, "b", 2}, {2, "A", 1}, {3, "c", 2}});
  // The rows have N = 2, 1 and 2. Uniqueness is checked against the existing rows when the index
  // is added, so the error comes here and not at a later post.
  EXPECT_THROW(D->AddIndex("U", "N", ixUnique), EDatabaseError) << "duplicate N";
  // The last argument names the field that sorts downwards. N rises first, which puts Id 2 with N
  // = 1 in front; among the two rows with N = 2, "c" comes before "b", giving 2, 3, 1.
  D->AddIndex("ByN", "N;Name", 0, "Name");
  D->SetIndexName("ByN");
  EXPECT_EQ(Ids(*D), (std::vector<int>{2, 3, 1}));
  D->AddIndex("ByName", "Name", ixCaseInsensitive);
  D->SetIndexName("ByName");
  EXPECT_EQ(Ids(*D), (std::vector<int>{2, 1, 3}));
  D->SetIndexName("");
  EXPECT_EQ(Ids(*D), (std::vector<int>{1, 2, 3})) << "back to the server's order";
  EXPECT_THROW(D->SetIndexName("Nope"), EDatabaseError);

  // The Ids 1, 2 and 3 are distinct, so this index is accepted, and it is then the post of a
  // second Id 2 that fails. Changed to 0, the same pending row is posted and sorts to the front.
  D->AddIndex("UId", "Id", ixUnique);
  D->SetIndexName("UId");
  D->Append();
  D->FieldByName("Id").SetAsInteger(2);
  EXPECT_THROW(D->Post(), EDatabaseError);
  EXPECT_EQ(D->State(), TDataSetState::dsInsert) << "the row stays in edit to be corrected";
  D->FieldByName("Id").SetAsInteger(0);
  D->Post();
  EXPECT_EQ(Ids(*D), (std::vector<int>{0, 1, 2, 3}));
}

// A cloned cursor works on the same rows and the same change log as its source but has its own
// filter and position. The test changes rows from both sides and looks at them from the other.
TEST(ClientDataSetFilter, CloneCursorsShareRowsButNotFilterOrPosition) {
  auto D = MakeTable({{1, "a", 1}, {2, "b", 2}, {3, "c", 3}});
  TClientDataSet C(nullptr);
  C.CloneCursor(*D, true);
  C.SetFilter("N > 1");
  C.SetFiltered(true);
  EXPECT_EQ(Ids(C), (std::vector<int>{2, 3}));
  EXPECT_EQ(Ids(*D), (std::vector<int>{1, 2, 3}));
  // First means the first row of the clone's filtered view, which is Id 2. The source dataset sees
  // the new name at its own record 2, and the edit counts in its change log.
  C.First();
  C.Edit();
  C.FieldByName("Name").SetAsString("B");
  C.Post();
  D->SetRecNo(2);
  EXPECT_EQ(D->FieldByName("Name").AsString(), "B");
  EXPECT_EQ(D->ChangeCount(), 1);
  D->Append();
  D->FieldByName("Id").SetAsInteger(4);
  // N = 4 passes the clone's filter "N > 1", so a row posted through the source appears in the
  // clone as well.
  D->FieldByName("N").SetAsInteger(4);
  D->Post();
  EXPECT_EQ(Ids(C), (std::vector<int>{2, 3, 4}));
  C.Last();
  // The clone's last row is the Id 4 just added. Deleting it through the clone takes it out of the
  // source's view too.
  C.Delete();
  EXPECT_EQ(Ids(*D), (std::vector<int>{1, 2, 3}));
}

// Two cursors work on the same rows, and one removes what the other is editing. The second row is
// deliberately left unmerged, because an inserted row leaves no trace when it is deleted.
TEST(ClientDataSetFilter, APostOfARowAnotherCursorRemovedIsRefused) {
  auto D = MakeTable({{1, "a", 1}});
  D->Append();
  D->FieldByName("Id").SetAsInteger(2);
  D->Post();
  TClientDataSet C(nullptr);
  C.CloneCursor(*D, true);
  D->Edit();
  D->FieldByName("Name").SetAsString("lost");
  ASSERT_TRUE(C.Locate("Id", Variant(2)));
  C.Delete(); // an inserted row leaves the store at once
  // The row being edited no longer exists, so the post has nothing to write to and must fail
  // without bringing the row back. Cancel then ends the edit, and the change count is 0 because
  // the inserted row took its log entry along.
  EXPECT_THROW(D->Post(), EDatabaseError);
  D->Cancel();
  EXPECT_EQ(Ids(*D), (std::vector<int>{1}));
  EXPECT_EQ(D->ChangeCount(), 0);

  // An insert begun at the end of a view that another cursor then shrank still lands safely.
  D->Append();
  // The insert begins while the view holds one row. The clone then deletes that row, so the place
  // remembered for the new row lies past the end of a view that is now empty, and the post still
  // has to fit the row in.
  D->FieldByName("Id").SetAsInteger(3);
  C.First();
  C.Delete();
  D->Post();
  EXPECT_EQ(Ids(*D), (std::vector<int>{3}));
  EXPECT_EQ(D->FieldByName("Id").AsInteger(), 3);
}

TEST(ClientDataSetCore, LookupFieldsAreNullWhileTheirDataSetIsClosed) {
  auto Countries = MakeTable({{45, "Denmark", 0}, {46, "Sweden", 0}});
  TClientDataSet D(nullptr);
  // The fields are added directly instead of through definitions, because a lookup field has no
  // column of its own and needs its kind and its links set.
  D.AddField("Id", FT::ftInteger);
  D.AddField("CountryNumber", FT::ftInteger);
  // The value is found in steps: the row's CountryNumber, 46, is searched in the Id field of
  // Countries, and the Name found there, "Sweden", is shown. LookupDataSet is a plain pointer, so
  // Countries must live on while D uses it; it is declared first and so destroyed last.
  TField& L = D.AddField("CountryName", FT::ftString, 30, TFieldKind::fkLookup);
  L.KeyFields = "CountryNumber";
  L.LookupDataSet = Countries.get();
  L.LookupKeyFields = "Id";
  L.LookupResultField = "Name";
  D.AddField("PageName", FT::ftString, 25);
  D.CreateDataSet();
  D.Append();
  D.FieldByName("CountryNumber").SetAsInteger(46);
  D.FieldByName("PageName").SetAsString("Front");
  D.Post();
  EXPECT_EQ(D.FieldByName("CountryName").AsString(), "Sweden");
  // The handler is attached after the row was posted, so only the move below is counted.
  int Calcs = 0;
  D.OnCalcFields = [&](TDataSet&) { ++Calcs; };
  D.First();
  EXPECT_EQ(Calcs, 1) << "a dataset with lookup fields computes them on scroll";
  // A lookup field can be searched like a stored one although its value is computed.
  D.Locate("CountryName", Variant("Sweden"));
  EXPECT_EQ(D.FieldByName("PageName").AsString(), "Front");
  // Closing the looked-up dataset must not make reading the field fail; it then reads as NULL.
  Countries->Close();
  EXPECT_TRUE(D.FieldByName("CountryName").IsNull());
}

// --- provider

TEST(ClientDataSetProvider, GeneratedStatements) {
  // No connection is set. The rows come from OnGetData, and GenerateStatement only builds text and
  // parameters, so the SQL can be checked without a database.
  TDataSetProvider P(nullptr);
  P.TableName = "Templates";
  sql::TResultSet Data;
  // The declared column types decide the field types: the first becomes ftAutoInc, and varchar(50)
  // gives a size of 50.
  Data.Columns = {{"TemplateNumber", "INTEGER PRIMARY KEY AUTOINCREMENT"},
                  {"Name", "varchar(50)"},
                  {"Blob", "image"},
                  {"HotelNumber", "int"}};
  Data.Rows = {{Variant(7), Variant("Invoice"), Null(), Null()}};
  P.OnGetData = [&] { return Data; };
  // This handler sees definitions that already have their types, so it can pick the identity
  // column by type. That column gets the flags for finding a row but not pfInUpdate, which keeps
  // it out of the SET and INSERT lists.
  P.OnGetFieldDefs = [](TFieldDefs& Defs) {
    for (int I = 0; I < Defs.Count(); ++I)
      Defs[I].ProviderFlags = Defs[I].DataType == FT::ftAutoInc ? (pfInWhere | pfInKey) : pfInUpdate;
  };
  TClientDataSet C(nullptr);
  C.SetProvider(&P);
  C.Open();
  EXPECT_EQ(C.FieldByName("TemplateNumber").DataType(), FT::ftAutoInc);
  EXPECT_EQ(C.FieldByName("Name").Size(), 50);

  C.Edit();
  C.FieldByName("Name").SetAsString("Reminder");
  C.FieldByName("Blob").SetAsBytes({1, 2});
  C.Post();
  C.Append();
  // The -1 is a temporary key in the client. It must not show up in the INSERT text expected
  // below.
  C.FieldByName("TemplateNumber").SetAsInteger(-1);
  C.FieldByName("Name").SetAsString("New");
  C.Post();
  auto Changed = C.ChangedRecords();
  ASSERT_EQ(Changed.size(), 2u);
  // Generates the statement for one changed record and keeps only its text; the parameters are
  // checked separately for the UPDATE.
  auto Text = [&](const TDataSet::TRecord* R, TUpdateKind K) { return P.GenerateStatement(C, *R, K).Sql; };
  EXPECT_EQ(Text(Changed[0], TUpdateKind::ukModify),
            "UPDATE [Templates] SET [Name]=:Name,[Blob]=:Blob WHERE [TemplateNumber]=:OLD_TemplateNumber");
  // Parameters with the OLD_ prefix carry the original key, here 7, and the plain ones the new
  // values, so a row is found by the key it was fetched with.
  const auto G = P.GenerateStatement(C, *Changed[0], TUpdateKind::ukModify);
  EXPECT_EQ(G.Params.Find("OLD_TemplateNumber")->AsInteger(), 7);
  EXPECT_EQ(G.Params.Find("Name")->AsString(), "Reminder");
  EXPECT_EQ(Text(Changed[1], TUpdateKind::ukInsert), "INSERT INTO [Templates] ([Name]) VALUES (:Name)")
      << "the auto-increment key and NULL values are never written";
  // Row 7 already has a logged edit. Deleting it turns that entry into a delete, so the list has
  // to be read again before the DELETE is generated.
  C.First();
  C.Delete();
  Changed = C.ChangedRecords();
  EXPECT_EQ(Changed[0]->Status, TUpdateStatus::usDeleted);
  EXPECT_EQ(Text(Changed[0], TUpdateKind::ukDelete),
            "DELETE FROM [Templates] WHERE [TemplateNumber]=:OLD_TemplateNumber");

  // Without any key column an UPDATE or DELETE would touch the whole table.
  C.FieldByName("TemplateNumber").ProviderFlags = pfInWhere;
  EXPECT_THROW(P.GenerateStatement(C, *Changed[0], TUpdateKind::ukDelete), EDatabaseError);
  // A NULL key part is compared with IS NULL; a table name with "]" is escaped.
  C.FieldByName("HotelNumber").ProviderFlags = pfInKey;
  P.TableName = "Odd]Name";
  EXPECT_EQ(Text(Changed[0], TUpdateKind::ukDelete), "DELETE FROM [Odd]]Name] WHERE [HotelNumber] IS NULL");
}

// Fixture with a real SQLite file in a temporary folder, one connection, one provider and one
// client dataset. The members refer to each other by pointer, the client to the provider and the
// provider to the connection, so the declaration order makes the client go first and the folder
// last.
class ClientDataSetSqlite : public ::testing::Test {
protected:
  kalvero::testing::TTempDir Dir{"kalvero_cds_"};
  std::string File = (Dir / "Product.db").string();
  sql::SqliteConnection Conn;
  TDataSetProvider Provider{nullptr};
  TClientDataSet Client{nullptr};
  // The query is a member that OnGetData reads when it is called, so a test can replace it before
  // Open. It is written in the SQL Server dialect; SQLite has no NOLOCK hint, so the connection
  // has to adapt the text.
  std::string Select = "SELECT * FROM dbo.Templates WITH (NOLOCK) ORDER BY TemplateNumber";

  void SetUp() override {
    sql::CreateProductDatabase(File, {{"Templates",
                                       {{"TemplateNumber", FT::ftAutoInc, 0, true},
                                        {"Name", FT::ftString, 50},
                                        {"Blob", FT::ftBlob},
                                        {"HotelNumber", FT::ftInteger},
                                        {"TemplateType", FT::ftSmallint}}},
                                      {"HotelSetup",
                                       {{"SearchKey", FT::ftString, 30, true},
                                        {"HotelNumber", FT::ftInteger, 0, true},
                                        {"KeyValue", FT::ftString, 100}}}});
    Conn.SetParam("Database", File);
    Conn.Open();
    // The server numbers these rows 1, 2 and 3, so the next rows added get 4 and up.
    for (const char* N : {"Invoice", "Reminder", "Letter"})
      sql::AddProductRow(Conn, "Templates", {{"Name", Variant(N)}, {"HotelNumber", Variant(1)}});
    Provider.TableName = "Templates";
    Provider.Connection = &Conn;
    Provider.Options = poPropogateChanges;
    Provider.OnGetData = [this] { return Conn.Query(Select); };
    Provider.OnGetFieldDefs = [](TFieldDefs& Defs) {
      for (int I = 0; I < Defs.Count(); ++I) {
        // One handler serves both tables. HotelNumber is part of the key only where a SearchKey
        // column stands beside it, as in HotelSetup; in Templates it is ordinary data.
        const bool Key = SameText(Defs[I].Name, "TemplateNumber") || SameText(Defs[I].Name, "SearchKey") ||
                         (SameText(Defs[I].Name, "HotelNumber") && Defs.IndexOf("SearchKey") >= 0);
        // The identity column is found by its key but never written.
        const bool Identity = SameText(Defs[I].Name, "TemplateNumber");
        Defs[I].ProviderFlags = Key ? (pfInWhere | pfInKey | (Identity ? 0u : pfInUpdate)) : pfInUpdate;
      }
    };
    // The server's identity goes back into the new client row.
    Provider.AfterUpdateRecord = [this](TUpdateContext& Ctx) {
      // The identity is asked for right after the INSERT on the same connection, so it is the
      // number of this row. HotelSetup has no TemplateNumber field, hence the check, without which
      // the assignment would have no field to go to.
      if (Ctx.UpdateKind() == TUpdateKind::ukInsert && Ctx.DataSet().FindField("TemplateNumber"))
        Ctx.SetNewValue("TemplateNumber", Conn.Query("SELECT @@Identity").Rows.at(0).at(0));
    };
    Client.SetProvider(&Provider);
  }
  void TearDown() override {
    Client.Close();
    Conn.Close();
  }
  // Reads the names with a query of its own, past the client dataset, so the tests compare what is
  // really stored.
  std::vector<std::string> ServerNames() {
    std::vector<std::string> Out;
    for (const auto& R : Conn.Query("SELECT Name FROM Templates ORDER BY TemplateNumber").Rows)
      Out.push_back(VarToStr(R[0]));
    return Out;
  }
};

TEST_F(ClientDataSetSqlite, RoundTripWithAMultiMegabyteBlob) {
  Client.Open();
  ASSERT_EQ(Client.RecordCount(), 3);
  EXPECT_EQ(Client.FieldByName("Blob").DataType(), FT::ftBlob);
  // The odd 17 bytes keep the size from being a round multiple. The generator has a fixed seed, so
  // each run produces the same bytes.
  std::vector<std::uint8_t> Doc(5 * 1024 * 1024 + 17);
  std::mt19937 Rng(7);
  for (auto& B : Doc) B = static_cast<std::uint8_t>(Rng());
  Doc[0] = 0; // no text conversion may touch it
  const fs::path DocFile = Dir / "Invoice.rtf";
  // The stream is a temporary that is closed at the end of this statement. The file is therefore
  // complete on disk before LoadFromFile opens it below.
  std::ofstream(DocFile, std::ios::binary)
      .write(reinterpret_cast<const char*>(Doc.data()), static_cast<std::streamsize>(Doc.size()));

  Client.Edit(); // Invoice
  Client.FieldByName("Blob").LoadFromFile(DocFile.string());
  Client.Post();
  Client.Next();
  Client.Delete(); // Reminder
  for (int I = 0; I < 3; ++I) {
    Client.Append();
    // The new rows get the temporary keys -1, -2 and -3, which differ from each other and from the
    // server's positive numbers until the apply replaces them.
    Client.FieldByName("TemplateNumber").SetAsInteger(-1 - I);
    Client.FieldByName("Name").SetAsString("New" + std::to_string(I));
    Client.FieldByName("TemplateType").SetAsInteger(I);
    Client.Post();
  }
  // The cursor is put on New2, the third new row. The server numbers the new rows 4, 5 and 6, so
  // the same position must read 6 after the apply.
  Client.Last();
  EXPECT_EQ(Client.ApplyUpdates(0), 0);
  EXPECT_EQ(Client.ChangeCount(), 0);
  EXPECT_EQ(Client.FieldByName("TemplateNumber").AsInteger(), 6) << "server key came back; cursor kept";
  EXPECT_EQ(ServerNames(), (std::vector<std::string>{"Invoice", "Letter", "New0", "New1", "New2"}));

  // Closing and opening again fetches the rows from the database, so the checks below do not look
  // at values the client merely kept in memory.
  Client.Close();
  Client.Open();
  ASSERT_TRUE(Client.Locate("Name", Variant("invoice"), loCaseInsensitive));
  EXPECT_EQ(Client.FieldByName("Blob").AsBytes(), Doc);
  const fs::path Back = Dir / "Back.rtf";
  Client.FieldByName("Blob").SaveToFile(Back.string());
  EXPECT_EQ(fs::file_size(Back), Doc.size());
  ASSERT_TRUE(Client.Locate("Name", Variant("New1")));
  EXPECT_EQ(Client.FieldByName("TemplateType").AsInteger(), 1);
  EXPECT_TRUE(Client.FieldByName("Blob").IsNull());
}

// Makes an edit, an insert and a second edit whose row has vanished on the server, then checks
// that the apply is all or nothing and can be repeated after the failing change is dropped.
TEST_F(ClientDataSetSqlite, AFailedApplyWritesNothingAndKeepsTheChanges) {
  Client.Open();
  Client.Edit();
  Client.FieldByName("Name").SetAsString("Changed");
  Client.Post();
  Client.Append();
  Client.FieldByName("Name").SetAsString("Added");
  Client.Post();
  Client.First();
  Client.Next();
  Client.Edit();
  Client.FieldByName("Name").SetAsString("Gone meanwhile");
  Client.Post();
  // This goes straight through the connection, so the client still holds the Reminder row. Its
  // UPDATE will then find no row, which is reported as an error and not passed over.
  Conn.Execute("DELETE FROM Templates WHERE Name = 'Reminder'"); // another user
  std::string Failed;
  Client.OnReconcileError = [&](TClientDataSet&, const EDatabaseError& E, TUpdateKind K) {
    // The handler notes the message and the kind of change. raSkip leaves the failed change in the
    // log, so the count below is still 3.
    Failed = E.Message();
    EXPECT_EQ(K, TUpdateKind::ukModify);
    return TReconcileAction::raSkip;
  };
  EXPECT_EQ(Client.ApplyUpdates(0), 1);
  EXPECT_EQ(Failed, "Record not found or changed by another user");
  EXPECT_EQ(ServerNames(), (std::vector<std::string>{"Invoice", "Letter"}))
      << "the first two rows were undone";
  EXPECT_EQ(Client.ChangeCount(), 3);
  EXPECT_FALSE(Conn.InTransaction());
  Client.Last();
  // The TemplateNumber of the new row was never set, so it is NULL and reads as 0. A key handed
  // out before the rollback must not stay in the client.
  EXPECT_EQ(Client.FieldByName("TemplateNumber").AsInteger(), 0) << "the new row got no server key";

  // raCancel takes the failed row's change back; the rest then applies.
  Client.OnReconcileError = [](TClientDataSet&, const EDatabaseError&, TUpdateKind) {
    return TReconcileAction::raCancel;
  };
  // The attempt still reports one error, but its handler cancels the change: 3 changes become 2.
  // The following apply sends those two and succeeds.
  EXPECT_EQ(Client.ApplyUpdates(0), 1);
  EXPECT_EQ(Client.ChangeCount(), 2);
  EXPECT_EQ(Client.ApplyUpdates(0), 0);
  EXPECT_EQ(ServerNames(), (std::vector<std::string>{"Changed", "Letter", "Added"}));
}

TEST_F(ClientDataSetSqlite, InsideATransactionAFailedApplyRollsBackToItsSavepointOnly) {
  // Query and table name are exchanged before Open, which turns the fixture to the table with the
  // two-column key.
  Select = "SELECT * FROM HotelSetup";
  Provider.TableName = "HotelSetup";
  Conn.Execute("INSERT INTO HotelSetup (SearchKey, HotelNumber, KeyValue) VALUES ('A', 1, 'x')");
  Client.Open();
  Conn.BeginTransaction();
  // This row belongs to the caller's open transaction and is not known to the client. It is what a
  // full rollback would destroy and a rollback to the savepoint must spare.
  Conn.Execute("INSERT INTO HotelSetup (SearchKey, HotelNumber, KeyValue) VALUES ('Mine', 1, 'kept')");
  // B alone would be accepted, but A with hotel 1 was stored before the client was opened. The
  // second INSERT therefore fails after the first has been written.
  for (const char* Key : {"B", "A"}) { // the second one is a duplicate key
    Client.Append();
    Client.FieldByName("SearchKey").SetAsString(Key);
    Client.FieldByName("HotelNumber").SetAsInteger(1);
    Client.Post();
  }
  EXPECT_EQ(Client.ApplyUpdates(0), 1);
  // The failed apply must neither end nor commit a transaction it did not begin. The caller
  // commits it, and A and Mine are what remains.
  EXPECT_TRUE(Conn.InTransaction());
  Conn.Commit();
  const auto Rows = Conn.Query("SELECT SearchKey FROM HotelSetup ORDER BY SearchKey").Rows;
  ASSERT_EQ(Rows.size(), 2u);
  EXPECT_EQ(VarToStr(Rows[1][0]), "Mine") << "B was undone, the caller's own work kept";

  // Composite key: an update finds its row by both key columns.
  Client.CancelUpdates();
  Client.First();
  Client.Edit();
  Client.FieldByName("KeyValue").SetAsString("y");
  Client.Post();
  std::string Sent;
  Provider.OnStatement = [&](const std::string& S, const sql::TParamList&) { Sent = S; };
  EXPECT_EQ(Client.ApplyUpdates(0), 0);
  EXPECT_EQ(Sent, "UPDATE [HotelSetup] SET [KeyValue]=:KeyValue WHERE [SearchKey]=:OLD_SearchKey AND "
                  "[HotelNumber]=:OLD_HotelNumber");
  EXPECT_EQ(VarToStr(Conn.Query("SELECT KeyValue FROM HotelSetup WHERE SearchKey = 'A'").Rows.at(0).at(0)),
            "y");
}

// Orders 1 and 2 with their lines, and the lines with their notes: order 1 has lines 1 and 2, its line 1 has
// notes 1 and 2; order 2 has line 1 and no notes. Each level is a nested dataset field of the one above and
// writes its own table through its own provider.
class NestedClientDataSetSqlite : public ::testing::Test {
protected:
  kalvero::testing::TTempDir Dir{"kalvero_nested_"};
  sql::SqliteConnection Conn;
  // One provider and one dataset for each level. The datasets for lines and notes get no provider
  // assigned here; OpenAll attaches them to a field of the level above.
  TDataSetProvider Orders{nullptr}, Lines{nullptr}, Notes{nullptr};
  TClientDataSet Client{nullptr}, LineSet{nullptr}, NoteSet{nullptr};
  std::vector<std::string> Sent; // the statements of the last apply

  void SetUp() override {
    const std::string File = (Dir / "Product.db").string();
    const sql::TProductColumn OrderNo{"OrderNo", FT::ftInteger, 0, true},
        LineNo{"LineNo", FT::ftInteger, 0, true};
    sql::CreateProductDatabase(
        File, {{"Orders", {OrderNo, {"Name", FT::ftString, 30}}},
               {"Lines", {OrderNo, LineNo, {"Qty", FT::ftInteger}}},
               {"Notes", {OrderNo, LineNo, {"NoteNo", FT::ftInteger, 0, true}, {"Text", FT::ftString, 30}}}});
    Conn.SetParam("Database", File);
    Conn.Open();
    Conn.Execute("INSERT INTO Orders (OrderNo, Name) VALUES (1, 'one'), (2, 'two')");
    Conn.Execute("INSERT INTO Lines (OrderNo, LineNo, Qty) VALUES (1, 1, 10), (1, 2, 20), (2, 1, 30)");
    Conn.Execute("INSERT INTO Notes (OrderNo, LineNo, NoteNo, Text) VALUES (1, 1, 1, 'a'), (1, 1, 2, 'b')");
    for (TDataSetProvider* P : {&Orders, &Lines, &Notes}) {
      P->Connection = &Conn;
      // Columns ending in "No" are keys, and they also carry pfInUpdate because the client chooses
      // these numbers and an INSERT must write them. Dataset fields hold nested rows and not a
      // column, so they are left alone.
      P->OnGetFieldDefs = [](TFieldDefs& Defs) {
        for (int I = 0; I < Defs.Count(); ++I)
          if (Defs[I].DataType != FT::ftDataSet)
            Defs[I].ProviderFlags =
                EndsText("No", Defs[I].Name) ? pfInWhere | pfInKey | pfInUpdate : pfInUpdate;
      };
    }
    Orders.TableName = "Orders";
    Lines.TableName = "Lines";
    Notes.TableName = "Notes";
    Orders.OnGetData = [this] { return Conn.Query("SELECT * FROM Orders ORDER BY OrderNo"); };
    // A detail's rows for one master row: the master row's values are its parameters.
    auto Of = [](const sql::TParamList& AMaster, std::initializer_list<const char*> ANames) {
      sql::TParamList P;
      for (const char* N : ANames) P.Set(N, AMaster.Find(N) ? *AMaster.Find(N) : Null());
      return P;
    };
    Lines.OnGetDetailData = [this, Of](const sql::TParamList& M) {
      return Conn.Query("SELECT * FROM Lines WHERE OrderNo = :OrderNo ORDER BY LineNo", Of(M, {"OrderNo"}));
    };
    Notes.OnGetDetailData = [this, Of](const sql::TParamList& M) {
      return Conn.Query("SELECT * FROM Notes WHERE OrderNo = :OrderNo AND LineNo = :LineNo ORDER BY NoteNo",
                        Of(M, {"OrderNo", "LineNo"}));
    };
    // The name of each pair becomes the name of the dataset field, which OpenAll looks up. Lines
    // hang under orders and notes under lines, so opening the client fetches three levels.
    Orders.NestedDetails = {{"Lines", &Lines}};
    Lines.NestedDetails = {{"Notes", &Notes}};
    // Only the top provider gets a recorder, yet the tests find the statements for lines and notes
    // in Sent too: details are written as part of the top's apply and reported there.
    Orders.OnStatement = [this](const std::string& S, const sql::TParamList&) { Sent.push_back(S); };
    Client.SetProvider(&Orders);
  }
  void TearDown() override {
    Client.Close();
    Conn.Close();
  }
  // Opens the orders with the lines of the current order and, with ANotes, the notes of the current line.
  void OpenAll(bool ANotes = true) {
    // The order matters: the Lines field exists only once the orders are open, and the Notes field
    // only once the lines are. Without ANotes the notes are still fetched and held; there is just
    // no dataset showing them.
    Client.Open();
    LineSet.SetDataSetField(dynamic_cast<TDataSetField*>(&Client.FieldByName("Lines")));
    LineSet.Open();
    if (!ANotes) return;
    NoteSet.SetDataSetField(dynamic_cast<TDataSetField*>(&LineSet.FieldByName("Notes")));
    NoteSet.Open();
  }
  // Unlike the free AppendRow, this leaves the row unposted, so a test can post it or leave the
  // insert pending.
  static void Append(TDataSet& ADataSet, const std::vector<std::pair<const char*, Variant>>& AValues) {
    ADataSet.Append();
    for (const auto& [Name, Value] : AValues) ADataSet.FieldByName(Name).SetValue(Value);
  }
  // The server's rows of a table as "key:value" texts in key order.
  std::vector<std::string> Stored(const std::string& ATable) {
    // The list serves both as the columns read and as the sort order. The key columns stand first,
    // so the rows come back in key order.
    const std::string Cols = ATable == "Orders"  ? "OrderNo, Name"
                             : ATable == "Lines" ? "OrderNo, LineNo, Qty"
                                                 : "OrderNo, LineNo, NoteNo, Text";
    std::vector<std::string> Out;
    for (const auto& R : Conn.Query("SELECT " + Cols + " FROM " + ATable + " ORDER BY " + Cols).Rows) {
      std::string S;
      // The first value gets no separator, the last a colon and those between a dot: 1, 2, 20
      // becomes "1.2:20" and 2, two becomes "2:two". A NULL at the end leaves the bare colon, as
      // in "3:".
      for (std::size_t I = 0; I < R.size(); ++I)
        S += (I == 0 ? "" : I + 1 == R.size() ? ":" : ".") + VarToStr(R[I]);
      Out.push_back(S);
    }
    return Out;
  }
  // The tables each statement of the last apply wrote, with its verb: "DELETE Lines", ...
  std::vector<std::string> Writes() const {
    std::vector<std::string> Out;
    for (const std::string& S : Sent) {
      // The table is the first bracketed name in the statement, and the verb is the text before
      // the first space: "DELETE FROM [Lines] WHERE ..." gives "DELETE Lines".
      const std::size_t Open = S.find('['), Close = S.find(']');
      Out.push_back(S.substr(0, S.find(' ')) + " " + S.substr(Open + 1, Close - Open - 1));
    }
    return Out;
  }
};

TEST_F(NestedClientDataSetSqlite, ADeletedMastersDeletedDetailsGoFirst) {
  OpenAll(false);
  ASSERT_TRUE(LineSet.Locate("LineNo", Variant(2)));
  LineSet.Delete();
  Client.Delete(); // order 1
  EXPECT_EQ(Client.ApplyUpdates(0), 0);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"DELETE Notes", "DELETE Notes", "DELETE Lines",
                                                "DELETE Lines", "DELETE Orders"}));
  EXPECT_EQ(Stored("Orders"), (std::vector<std::string>{"2:two"}));
  EXPECT_EQ(Stored("Lines"), (std::vector<std::string>{"2.1:30"})) << "line 1 went with its order";
  EXPECT_TRUE(Stored("Notes").empty());
  EXPECT_EQ(Client.ChangeCount(), 0);
}

// A deleted row's details, as the client holds them, are deleted with it at every level; the rows the client
// added under it were never written and are not sent.
TEST_F(NestedClientDataSetSqlite, ADeletedRowTakesItsDetailsAlongAtEveryLevel) {
  using Texts = std::vector<std::string>;
  const Texts OrderOneGoes{"DELETE Notes", "DELETE Notes", "DELETE Lines", "DELETE Lines", "DELETE Orders"};
  struct TCase {
    const char* Name;
    std::function<void()> Act;
    Texts Writes, Orders, Lines, Notes;
  };
  const std::vector<TCase> Cases{
      {"an order none of whose details changed",
       [this] { Client.Delete(); },
       OrderOneGoes,
       {"2:two"},
       {"2.1:30"},
       {}},
      {"edited details are deleted as they were fetched, a key among them",
       [this] {
         NoteSet.Edit();
         NoteSet.FieldByName("Text").SetAsString("A");
         NoteSet.Post();
         LineSet.Edit();
         LineSet.FieldByName("LineNo").SetAsInteger(7);
         LineSet.Post();
         Client.Delete();
       },
       OrderOneGoes,
       {"2:two"},
       {"2.1:30"},
       {}},
      {"details added in the client are not sent",
       [this] {
         Append(LineSet, {{"OrderNo", Variant(1)}, {"LineNo", Variant(3)}});
         LineSet.Post();
         Append(NoteSet, {{"OrderNo", Variant(1)}, {"LineNo", Variant(3)}, {"NoteNo", Variant(1)}});
         NoteSet.Post();
         Client.Delete();
       },
       OrderOneGoes,
       {"2:two"},
       {"2.1:30"},
       {}},
      {"a line deleted under an order that stays takes its notes",
       [this] { LineSet.Delete(); },
       {"DELETE Notes", "DELETE Notes", "DELETE Lines"},
       {"1:one", "2:two"},
       {"1.2:20", "2.1:30"},
       {}},
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    // SetUp runs once for the whole test, while the loop has several cases that empty the tables.
    // The starting rows are therefore put back before the datasets are opened again.
    Conn.Execute("DELETE FROM Notes");
    Conn.Execute("DELETE FROM Lines");
    Conn.Execute("DELETE FROM Orders");
    Conn.Execute("INSERT INTO Orders (OrderNo, Name) VALUES (1, 'one'), (2, 'two')");
    Conn.Execute("INSERT INTO Lines (OrderNo, LineNo, Qty) VALUES (1, 1, 10), (1, 2, 20), (2, 1, 30)");
    Conn.Execute("INSERT INTO Notes (OrderNo, LineNo, NoteNo, Text) VALUES (1, 1, 1, 'a'), (1, 1, 2, 'b')");
    OpenAll();
    C.Act();
    Sent.clear();
    EXPECT_EQ(Client.ApplyUpdates(0), 0);
    EXPECT_EQ(Writes(), C.Writes);
    EXPECT_EQ(Stored("Orders"), C.Orders);
    EXPECT_EQ(Stored("Lines"), C.Lines);
    EXPECT_EQ(Stored("Notes"), C.Notes);
    EXPECT_EQ(Client.ChangeCount(), 0);
    Client.Close();
  }
}

TEST_F(NestedClientDataSetSqlite, EditsAtEveryLevelApplyInOneGo) {
  OpenAll();
  Client.Edit();
  Client.FieldByName("Name").SetAsString("first");
  Client.Post();
  LineSet.Edit(); // line 1 of order 1
  LineSet.FieldByName("Qty").SetAsInteger(11);
  LineSet.Post();
  NoteSet.Edit(); // note 1 of that line
  NoteSet.FieldByName("Text").SetAsString("A");
  NoteSet.Post();
  NoteSet.Next();
  NoteSet.Delete();
  Append(NoteSet,
         {{"OrderNo", Variant(1)}, {"LineNo", Variant(1)}, {"NoteNo", Variant(3)}, {"Text", Variant("c")}});
  NoteSet.Post();
  Append(Client, {{"OrderNo", Variant(3)}}); // a new order with a new line and a note on it
  Client.Post();
  // The client dataset stands on the order just posted, so LineSet shows that order's lines, still
  // empty, and the new line is added there.
  Append(LineSet, {{"OrderNo", Variant(3)}, {"LineNo", Variant(1)}});
  LineSet.Post();
  Append(NoteSet,
         {{"OrderNo", Variant(3)}, {"LineNo", Variant(1)}, {"NoteNo", Variant(1)}, {"Text", Variant("new")}});
  EXPECT_EQ(Client.ChangeCount(), 7) << "the note being inserted is not posted yet";
  // Called on the innermost dataset, the apply first posts the note being inserted and then sends
  // the changes of the whole tree, which is why the order's name and the line are stored as well.
  EXPECT_EQ(NoteSet.ApplyUpdates(0), 0) << "the innermost applies through the top";
  EXPECT_EQ(Client.ChangeCount(), 0);
  EXPECT_EQ(Stored("Orders"), (std::vector<std::string>{"1:first", "2:two", "3:"}));
  EXPECT_EQ(Stored("Lines"), (std::vector<std::string>{"1.1:11", "1.2:20", "2.1:30", "3.1:"}));
  EXPECT_EQ(Stored("Notes"), (std::vector<std::string>{"1.1.1:A", "1.1.3:c", "3.1.1:new"}));
  // Each level's rows in change order, then the details of its rows: a new master before its details.
  EXPECT_EQ(Writes(),
            (std::vector<std::string>{"UPDATE Orders", "INSERT Orders", "UPDATE Lines", "UPDATE Notes",
                                      "DELETE Notes", "INSERT Notes", "INSERT Lines", "INSERT Notes"}));

  // Read back: every level is fetched for every row.
  NoteSet.Close();
  LineSet.Close();
  Client.Close();
  OpenAll();
  EXPECT_EQ(Client.RecordCount(), 3);
  std::vector<std::string> Notes1;
  for (NoteSet.First(); !NoteSet.Eof(); NoteSet.Next())
    Notes1.push_back(NoteSet.FieldByName("Text").AsString());
  EXPECT_EQ(Notes1, (std::vector<std::string>{"A", "c"}));
  // Moving to order 3 makes the lines and, through them, the notes follow, without either being
  // opened again.
  Client.Last();
  EXPECT_EQ(LineSet.RecordCount(), 1);
  EXPECT_EQ(NoteSet.FieldByName("Text").AsString(), "new");
}

TEST_F(NestedClientDataSetSqlite, ARefusedMasterDeleteWritesNothingAndCanBeRetried) {
  OpenAll(false);
  // The first delete leaves the cursor on the remaining line, so the second call takes that one
  // and order 1 has no visible lines when it is deleted.
  LineSet.Delete();
  LineSet.Delete();
  Client.Delete(); // order 1, emptied first
  // The database refuses the order's delete (as a foreign key would), after its details went.
  Orders.OnStatement = [this](const std::string& S, const sql::TParamList&) {
    Sent.push_back(S);
    if (S.starts_with("DELETE FROM [Orders]")) Conn.InjectFaults({.FailStatement = 1});
  };
  // The start values differ from what is expected, so the checks below fail if the handler is not
  // called at all.
  TUpdateKind Failed = TUpdateKind::ukModify;
  TDataSet* FailedIn = nullptr;
  Client.OnReconcileError = [&](TClientDataSet& D, const EDatabaseError&, TUpdateKind K) {
    FailedIn = &D;
    Failed = K;
    return TReconcileAction::raSkip;
  };
  EXPECT_EQ(Client.ApplyUpdates(0), 1);
  EXPECT_EQ(Writes(), (std::vector<std::string>{"DELETE Notes", "DELETE Notes", "DELETE Lines",
                                                "DELETE Lines", "DELETE Orders"}));
  EXPECT_EQ(FailedIn, &Client);
  EXPECT_EQ(Failed, TUpdateKind::ukDelete);
  EXPECT_FALSE(Conn.InTransaction());
  EXPECT_EQ(Stored("Orders").size(), 2u);
  EXPECT_EQ(Stored("Lines").size(), 3u) << "the details' deletes were rolled back";
  EXPECT_EQ(Stored("Notes").size(), 2u);
  // The three changes are the two lines and the order. Their notes went along with the lines and
  // were not counted as changes of their own.
  EXPECT_EQ(Client.ChangeCount(), 3) << "the changes stay for a retry";

  Sent.clear();
  // With the handler gone no fault is armed any more, and the same changes go through on the
  // second attempt.
  Orders.OnStatement = nullptr;
  EXPECT_EQ(Client.ApplyUpdates(0), 0);
  EXPECT_EQ(Stored("Orders"), (std::vector<std::string>{"2:two"}));
  EXPECT_EQ(Stored("Lines"), (std::vector<std::string>{"2.1:30"}));
  EXPECT_TRUE(Stored("Notes").empty());
  EXPECT_EQ(Client.ChangeCount(), 0);
}

// A detail's delete that its master's delete brought along, refused by the database: the handler is told of
// the master's delete, and its cancel reverts that delete, so that the client holds no change that fails
// again.
TEST_F(NestedClientDataSetSqlite, ACancelledRefusalOfABroughtAlongDeleteRevertsTheMastersDelete) {
  OpenAll(false);
  Client.Delete(); // order 1, with its two lines in the client
  // The fault strikes the first DELETE on Lines. The user deleted only the order, so this
  // statement exists because of the master's delete.
  Orders.OnStatement = [this](const std::string& S, const sql::TParamList&) {
    Sent.push_back(S);
    if (S.starts_with("DELETE FROM [Lines]")) Conn.InjectFaults({.FailStatement = 1});
  };
  TDataSet* ToldOf = nullptr;
  TUpdateKind Kind = TUpdateKind::ukModify;
  Client.OnReconcileError = [&](TClientDataSet& D, const EDatabaseError&, TUpdateKind K) {
    ToldOf = &D;
    Kind = K;
    return TReconcileAction::raCancel;
  };
  EXPECT_EQ(Client.ApplyUpdates(0), 1);
  EXPECT_EQ(ToldOf, &Client) << "the master's dataset, not the lines'";
  EXPECT_EQ(Kind, TUpdateKind::ukDelete);
  EXPECT_EQ(Client.ChangeCount(), 0) << "the master's delete was cancelled";
  EXPECT_EQ(Client.RecordCount(), 2);
  // The order is back among two, and its lines must be reachable again through the nested dataset.
  Client.First();
  EXPECT_EQ(LineSet.RecordCount(), 2) << "order 1 shows its lines again";
  // The handler that arms the fault is still attached. The apply succeeds because nothing is sent,
  // which the empty list confirms.
  Sent.clear();
  EXPECT_EQ(Client.ApplyUpdates(0), 0) << "nothing left that fails again";
  EXPECT_TRUE(Sent.empty());
  EXPECT_EQ(Stored("Orders"), (std::vector<std::string>{"1:one", "2:two"}));
  EXPECT_EQ(Stored("Lines").size(), 3u);
}

// A new master row whose key the server numbers (an identity column, a temporary key in the client) with new
// details under it: the apply reads each new row's key back and writes it into the client's row and into the
// new detail rows below it, at every level, so that they are stored under it, all in the one transaction. A
// failed apply leaves the temporary keys. The key is the row's own, though an insert trigger writes a row of
// another identity table.
TEST(NestedClientDataSetIdentity, NewMastersKeysReachTheirNewDetailsAndTheClient) {
  using FT = TFieldType;
  kalvero::testing::TTempDir Dir{"kalvero_identity_"};
  const std::string File = (Dir / "Product.db").string();
  sql::CreateProductDatabase(
      File,
      {{"Heads", {{"HeadNo", FT::ftAutoInc, 0, true}, {"Name", FT::ftString, 30}}},
       {"Items", {{"ItemNo", FT::ftAutoInc, 0, true}, {"HeadNo", FT::ftInteger}, {"Qty", FT::ftInteger}}},
       {"Marks",
        {{"ItemNo", FT::ftInteger, 0, true},
         {"MarkNo", FT::ftInteger, 0, true},
         {"HeadNo", FT::ftInteger},
         {"Text", FT::ftString, 30}}},
       {"Log", {{"LogNo", FT::ftAutoInc, 0, true}, {"Note", FT::ftString, 30}}}});
  sql::SqliteConnection Conn;
  Conn.SetParam("Database", File);
  Conn.Open();
  // The log's numbering starts at 500, far from the keys of the other tables. If a trigger's row
  // were taken for the new row, the key would be above 500 and stand out at once.
  Conn.ExecuteNative("INSERT INTO Log (LogNo, Note) VALUES (500, 'start')");
  for (const char* Table : {"Heads", "Items"})
    Conn.ExecuteNative(std::string("CREATE TRIGGER ") + Table + "Logged AFTER INSERT ON " + Table +
                       " BEGIN INSERT INTO Log (Note) VALUES ('" + Table + "'); END");
  // Two statements in one call, separated by a line break. With the item below they fire the
  // triggers three times, which fills log rows 501 to 503, so the apply's own rows start at 504.
  Conn.Execute("INSERT INTO Heads (Name) VALUES ('one')\r\nINSERT INTO Heads (Name) VALUES ('two')");
  Conn.Execute("INSERT INTO Items (HeadNo, Qty) VALUES (1, 10)");
  TDataSetProvider Heads{nullptr}, Items{nullptr}, Marks{nullptr};
  // Each table's identity column, which its provider types so (the database's column type says "INTEGER"),
  // and its keys.
  const std::pair<TDataSetProvider*, std::pair<std::string, std::string>> Columns[] = {
      {&Heads, {"HeadNo", "HeadNo"}}, {&Items, {"ItemNo", "ItemNo"}}, {&Marks, {"", "ItemNo MarkNo"}}};
  for (const auto& [P, Of] : Columns) {
    P->Connection = &Conn;
    // The two names are copied into the handler, which runs later, when the dataset is opened.
    P->OnGetFieldDefs = [Identity = Of.first, Keys = Of.second](TFieldDefs& Defs) {
      for (int I = 0; I < Defs.Count(); ++I) {
        TFieldDef& D = Defs[I];
        if (D.DataType == FT::ftDataSet) continue;
        if (D.Name == Identity) D.DataType = FT::ftAutoInc;
        // List and name are both padded with blanks so that only whole names match: " MarkNo " is
        // found in " ItemNo MarkNo ", but a mere part of a name would not be. The identity column
        // lacks pfInUpdate, while the item number of a mark, a copied key, has it.
        D.ProviderFlags = D.Name == Identity ? pfInWhere | pfInKey
                          : (" " + Keys + " ").find(" " + D.Name + " ") != std::string::npos
                              ? pfInWhere | pfInKey | pfInUpdate
                              : pfInUpdate;
      }
    };
  }
  Heads.TableName = "Heads";
  Items.TableName = "Items";
  Marks.TableName = "Marks";
  Heads.OnGetData = [&] { return Conn.Query("SELECT * FROM Heads ORDER BY HeadNo"); };
  Items.OnGetDetailData = [&](const sql::TParamList& M) {
    sql::TParamList P;
    P.Set("HeadNo", M.Find("HeadNo") ? *M.Find("HeadNo") : Null());
    return Conn.Query("SELECT * FROM Items WHERE HeadNo = :HeadNo ORDER BY ItemNo", P);
  };
  Marks.OnGetDetailData = [&](const sql::TParamList& M) {
    sql::TParamList P;
    P.Set("ItemNo", M.Find("ItemNo") ? *M.Find("ItemNo") : Null());
    return Conn.Query("SELECT * FROM Marks WHERE ItemNo = :ItemNo ORDER BY MarkNo", P);
  };
  Heads.NestedDetails = {{"Items", &Items}};
  Items.NestedDetails = {{"Marks", &Marks}};
  TClientDataSet Client{nullptr}, ItemSet{nullptr}, MarkSet{nullptr};
  Client.SetProvider(&Heads);
  Client.Open();
  ItemSet.SetDataSetField(dynamic_cast<TDataSetField*>(&Client.FieldByName("Items")));
  ItemSet.Open();
  MarkSet.SetDataSetField(dynamic_cast<TDataSetField*>(&ItemSet.FieldByName("Marks")));
  MarkSet.Open();
  ASSERT_EQ(Client.FieldByName("HeadNo").DataType(), FT::ftAutoInc);
  // Renders a query's rows as one text, with a blank after each value and "| " after each row, so
  // a whole table can be compared with a single string.
  const auto Server = [&](const std::string& ASql) {
    std::string Out;
    for (const auto& Row : Conn.Query(ASql).Rows) {
      for (const Variant& V : Row) Out += (VarIsNull(V) ? std::string("null") : V.AsString()) + " ";
      Out += "| ";
    }
    return Out;
  };

  // A failed apply (the second mark's key is the first's) keeps the temporary keys and stores nothing.
  const auto AddNew = [&](int ATemp) {
    AppendRow(Client, {{"HeadNo", Variant(ATemp)}, {"Name", Variant("new")}});
    AppendRow(ItemSet, {{"ItemNo", Variant(ATemp)}, {"HeadNo", Variant(ATemp)}, {"Qty", Variant(5)}});
    AppendRow(MarkSet, {{"ItemNo", Variant(ATemp)},
                        {"MarkNo", Variant(1)},
                        {"HeadNo", Variant(ATemp)},
                        {"Text", Variant("m")}});
    AppendRow(ItemSet, {{"ItemNo", Variant(ATemp - 1)}, {"Qty", Variant(6)}}); // no link of its own yet
  };
  AddNew(-1);
  // Both marks sit under item -2 with the same MarkNo. They collide only when they are written,
  // after the head and the items have already been given server keys.
  AppendRow(MarkSet, {{"ItemNo", Variant(-2)}, {"MarkNo", Variant(1)}, {"Text", Variant("a")}});
  AppendRow(MarkSet, {{"ItemNo", Variant(-2)}, {"MarkNo", Variant(1)}, {"Text", Variant("b")}});
  EXPECT_EQ(Client.ApplyUpdates(0), 1);
  EXPECT_EQ(Server("SELECT COUNT(*) FROM Heads"), "2 | ");
  Client.Last();
  EXPECT_EQ(Client.FieldByName("HeadNo").AsInteger(), -1);
  ItemSet.First();
  EXPECT_EQ(ItemSet.FieldByName("ItemNo").AsInteger(), -1);
  EXPECT_EQ(ItemSet.FieldByName("HeadNo").AsInteger(), -1);
  // The last item is -2 and its last mark is the one with text "b". With it gone the rest can be
  // applied unchanged.
  ItemSet.Last();
  MarkSet.Last();
  MarkSet.Delete(); // the duplicate goes
  std::string Error;
  Client.OnReconcileError = [&](TClientDataSet&, const EDatabaseError& E, TUpdateKind) {
    Error = E.Message();
    return TReconcileAction::raSkip;
  };
  EXPECT_EQ(Client.ApplyUpdates(0), 0) << Error;

  // The new head is number 3, so the failed attempt has used up no number. The second item was
  // added without a HeadNo and the mark "a" too, yet both are stored with 3, because the master's
  // key is filled in below it.
  EXPECT_EQ(Server("SELECT HeadNo, Name FROM Heads ORDER BY HeadNo"), "1 one | 2 two | 3 new | ");
  EXPECT_EQ(Server("SELECT ItemNo, HeadNo, Qty FROM Items ORDER BY ItemNo"), "1 1 10 | 2 3 5 | 3 3 6 | ");
  EXPECT_EQ(Server("SELECT ItemNo, MarkNo, HeadNo, Text FROM Marks ORDER BY ItemNo, MarkNo"),
            "2 1 3 m | 3 1 3 a | ");
  EXPECT_EQ(Server("SELECT LogNo, Note FROM Log WHERE LogNo > 503 ORDER BY LogNo"),
            "504 Heads | 505 Items | 506 Items | ")
      << "the triggers wrote the apply's rows (those of the failed apply are undone)";
  // The client shows the server's keys.
  Client.Last();
  EXPECT_EQ(Client.FieldByName("HeadNo").AsInteger(), 3);
  std::string Shown;
  // Walks the items and, for each, its marks, which follow the current item. "2/3:2.1" reads as
  // item 2 of head 3 with mark 1 of item 2.
  for (ItemSet.First(); !ItemSet.Eof(); ItemSet.Next())
    for (MarkSet.First(); !MarkSet.Eof(); MarkSet.Next())
      Shown += ItemSet.FieldByName("ItemNo").AsString() + "/" + ItemSet.FieldByName("HeadNo").AsString() +
               ":" + MarkSet.FieldByName("ItemNo").AsString() + "." +
               MarkSet.FieldByName("MarkNo").AsString() + " ";
  EXPECT_EQ(Shown, "2/3:2.1 3/3:3.1 ");
  EXPECT_EQ(Client.ChangeCount(), 0);
}

// A table whose key the database numbers as a plain rowid (no AUTOINCREMENT) gives no key back for a new row:
// the apply fails and stores nothing of its unit of work, rather than its details under the temporary key,
// both in a transaction of its own and at its savepoint inside the caller's, where the caller's row stays.
TEST(NestedClientDataSetIdentity, ANewRowWhoseKeyIsNotGivenBackFailsAndStoresNothing) {
  kalvero::testing::TTempDir Dir{"kalvero_nokey_"};
  const std::string File = (Dir / "Product.db").string();
  sql::SqliteConnection::CreateDatabase(File);
  // Reader is a second connection to the same file. It sees only what has been committed, so it
  // can show that nothing was stored.
  sql::SqliteConnection Conn, Reader;
  for (sql::SqliteConnection* C : {&Conn, &Reader}) {
    C->SetParam("Database", File);
    C->Open();
  }
  Conn.ExecuteNative("CREATE TABLE Heads (AK INTEGER PRIMARY KEY, Name varchar(30))");
  Conn.ExecuteNative("CREATE TABLE Lines (AK int, LineNo int, Qty int, PRIMARY KEY (AK, LineNo))");
  TDataSetProvider Heads{nullptr}, Lines{nullptr};
  for (TDataSetProvider* P : {&Heads, &Lines}) {
    P->Connection = &Conn;
    P->OnGetFieldDefs = [Master = P == &Heads](TFieldDefs& Defs) {
      for (int I = 0; I < Defs.Count(); ++I) {
        TFieldDef& D = Defs[I];
        if (D.DataType == FT::ftDataSet) continue;
        // The provider declares AK to be numbered by the database. The client's temporary value is
        // therefore left out of the INSERT, and the apply relies on getting the key back.
        if (Master && D.Name == "AK") D.DataType = FT::ftAutoInc;
        D.ProviderFlags = D.DataType == FT::ftAutoInc            ? pfInWhere | pfInKey
                          : D.Name == "AK" || D.Name == "LineNo" ? pfInWhere | pfInKey | pfInUpdate
                                                                 : pfInUpdate;
      }
    };
  }
  Heads.TableName = "Heads";
  Lines.TableName = "Lines";
  Heads.OnGetData = [&] { return Conn.Query("SELECT * FROM Heads ORDER BY AK"); };
  Lines.OnGetDetailData = [&](const sql::TParamList& M) {
    sql::TParamList P;
    P.Set("AK", M.Find("AK") ? *M.Find("AK") : Null());
    return Conn.Query("SELECT * FROM Lines WHERE AK = :AK ORDER BY LineNo", P);
  };
  Heads.NestedDetails = {{"Lines", &Lines}};
  TClientDataSet Client{nullptr}, LineSet{nullptr};
  Client.SetProvider(&Heads);
  Client.Open();
  LineSet.SetDataSetField(dynamic_cast<TDataSetField*>(&Client.FieldByName("Lines")));
  LineSet.Open();
  ASSERT_EQ(Client.FieldByName("AK").DataType(), FT::ftAutoInc);
  // Two heads with two lines each make the 6 changes that are counted after each attempt.
  for (int Temp : {-1, -2}) {
    AppendRow(Client, {{"AK", Variant(Temp)}, {"Name", Variant("new")}});
    for (int Line : {1, 2})
      AppendRow(LineSet, {{"AK", Variant(Temp)}, {"LineNo", Variant(Line)}, {"Qty", Variant(5)}});
  }
  const auto Stored = [&](const char* ATable) {
    std::string Out;
    for (const auto& Row : Reader.Query(std::string("SELECT * FROM ") + ATable + " ORDER BY 1, 2").Rows) {
      for (const Variant& V : Row) Out += VarToStr(V) + " ";
      Out += "| ";
    }
    return Out;
  };

  // The second round sends the same changes again, which works only because the first failure left
  // them in the log untouched.
  for (const bool InCallers : {false, true}) {
    SCOPED_TRACE(InCallers ? "inside the caller's transaction" : "in a transaction of its own");
    if (InCallers) {
      Conn.BeginTransaction();
      Conn.Execute("INSERT INTO Heads (AK, Name) VALUES (100, 'mine')");
    }
    std::string Error;
    TDataSet* ToldOf = nullptr;
    TUpdateKind Kind = TUpdateKind::ukModify;
    Client.OnReconcileError = [&](TClientDataSet& D, const EDatabaseError& E, TUpdateKind K) {
      Error = E.Message();
      ToldOf = &D;
      Kind = K;
      return TReconcileAction::raSkip;
    };
    EXPECT_EQ(Client.ApplyUpdates(0), 1);
    EXPECT_EQ(Error, "Table Heads: the database gave no key for the new row's AK, so nothing is stored");
    EXPECT_EQ(ToldOf, &Client);
    EXPECT_EQ(Kind, TUpdateKind::ukInsert);
    // A transaction begun by the apply is over after the failure, while the caller's is still
    // open. It has to be committed here before Reader can see row 100.
    EXPECT_EQ(Conn.InTransaction(), InCallers);
    if (InCallers) Conn.Commit();
    EXPECT_EQ(Stored("Heads"), InCallers ? "100 mine | " : "");
    EXPECT_EQ(Stored("Lines"), "");
    EXPECT_EQ(Client.ChangeCount(), 6) << "the changes stay as they were";
    // The head still has its temporary key -1 and its two lines, so the client shows no sign of
    // the failed attempt.
    Client.First();
    EXPECT_EQ(Client.FieldByName("AK").AsInteger(), -1);
    EXPECT_EQ(LineSet.RecordCount(), 2);
  }
}

// On SQL Server the new row's key is read in its INSERT's batch: SCOPE_IDENTITY() answers for the batch it
// runs in (sent on its own after a statement with values, which the driver runs through sp_executesql, it is
// NULL), and @@IDENTITY would give a trigger's row of another table. The batch's row count, which a trigger's
// count may join, is what tells that the row was written; the SELECT adds none.
TEST(ClientDataSetIdentity, OnTheServerTheKeyIsReadInTheInsertsOwnBatch) {
  sql::FakeConnection Conn;
  Conn.Open();
  // Builds the answer to one INSERT batch: the number of rows affected and a result of one row and
  // one column holding the new key.
  const auto Answer = [](std::int64_t ARows, int AKey) {
    sql::TExecResult R;
    R.RowsAffected = ARows;
    R.HasResult = true;
    R.Result.Columns = {{"", ""}};
    R.Result.Rows = {{Variant(AKey)}};
    return R;
  };
  // The count of 2 must not be taken for an error: the apply has to accept one or more rows here,
  // and the key 7 comes from the result and not from the count.
  Conn.ScriptResult("INSERT INTO [Heads]", Answer(2, 7)); // a trigger's row counted beside the row
  Conn.ScriptResult("INSERT INTO [Items]", Answer(1, 12));
  TDataSetProvider Heads{nullptr}, Items{nullptr};
  for (auto [P, Identity] : {std::pair{&Heads, "HeadNo"}, std::pair{&Items, "ItemNo"}}) {
    P->Connection = &Conn;
    P->OnGetFieldDefs = [Identity](TFieldDefs& Defs) {
      for (int I = 0; I < Defs.Count(); ++I)
        if (Defs[I].DataType != FT::ftDataSet) {
          const bool Key = Defs[I].Name == Identity;
          if (Key) Defs[I].DataType = FT::ftAutoInc;
          Defs[I].ProviderFlags = Key ? pfInWhere | pfInKey : pfInUpdate;
        }
    };
  }
  Heads.TableName = "Heads";
  Items.TableName = "Items";
  // Only columns and no rows are returned. The client opens empty but with typed fields, and the
  // new rows are the only ones it holds.
  Heads.OnGetData = [] {
    sql::TResultSet R;
    R.Columns = {{"HeadNo", "int"}, {"Name", "varchar(30)"}};
    return R;
  };
  Items.OnGetDetailData = [](const sql::TParamList&) {
    sql::TResultSet R;
    R.Columns = {{"ItemNo", "int"}, {"HeadNo", "int"}, {"Qty", "int"}};
    return R;
  };
  Heads.NestedDetails = {{"Items", &Items}};
  TClientDataSet Client{nullptr}, ItemSet{nullptr};
  Client.SetProvider(&Heads);
  Client.Open();
  ItemSet.SetDataSetField(dynamic_cast<TDataSetField*>(&Client.FieldByName("Items")));
  ItemSet.Open();
  Client.Append();
  Client.FieldByName("HeadNo").SetAsInteger(-1);
  Client.FieldByName("Name").SetAsString("new");
  Client.Post();
  ItemSet.Append();
  ItemSet.FieldByName("ItemNo").SetAsInteger(-1);
  ItemSet.FieldByName("HeadNo").SetAsInteger(-1);
  ItemSet.FieldByName("Qty").SetAsInteger(5);
  ItemSet.Post();
  // Drops what was recorded up to now, so the list below starts with the BEGIN TRANSACTION of the
  // apply.
  Conn.ClearCalls();

  EXPECT_EQ(Client.ApplyUpdates(0), 0);
  EXPECT_EQ(Conn.Statements(),
            (std::vector<std::string>{"BEGIN TRANSACTION",
                                      "INSERT INTO [Heads] ([Name]) VALUES (:Name); SELECT SCOPE_IDENTITY()",
                                      "INSERT INTO [Items] ([HeadNo],[Qty]) VALUES (:HeadNo,:Qty); "
                                      "SELECT SCOPE_IDENTITY()",
                                      "COMMIT TRANSACTION"}));
  ASSERT_EQ(Conn.Calls().size(), 4u);
  // Index 2 is the INSERT into Items, after the BEGIN and the INSERT into Heads. The client set
  // HeadNo to -1, so the 7 shows that the key was passed down before the detail was sent.
  EXPECT_EQ(Conn.Calls()[2].Params.Find("HeadNo")->AsInteger(), 7) << "the detail is written under the key";
  EXPECT_EQ(Client.FieldByName("HeadNo").AsInteger(), 7);
  EXPECT_EQ(ItemSet.FieldByName("ItemNo").AsInteger(), 12);
  EXPECT_EQ(ItemSet.FieldByName("HeadNo").AsInteger(), 7);
}

// A new row dropped from the change log takes its details out of the nested datasets too: they show the
// details of the row their master stands on, and what is added there is applied.
TEST_F(NestedClientDataSetSqlite, DroppingANewRowShowsTheDetailsOfTheRowThatStays) {
  struct TCase {
    const char* Name;
    bool NewOrder; // else a new line of order 1
    std::function<void()> Drop;
  };
  const std::vector<TCase> Cases{
      {"the master's CancelUpdates", true, [this] { Client.CancelUpdates(); }},
      {"the master's RevertRecord", true, [this] { Client.RevertRecord(); }},
      {"a failed insert the reconcile handler cancels", true,
       [this] {
         // The fault makes the INSERT of order 3 fail, and the handler answers raCancel, which
         // drops the row from the log. Both handlers are removed afterwards, since the same
         // datasets go on to a real apply and to further cases.
         Orders.OnStatement = [this](const std::string& S, const sql::TParamList&) {
           if (S.starts_with("INSERT INTO [Orders]")) Conn.InjectFaults({.FailStatement = 1});
         };
         Client.OnReconcileError = [](TClientDataSet&, const EDatabaseError&, TUpdateKind) {
           return TReconcileAction::raCancel;
         };
         EXPECT_EQ(Client.ApplyUpdates(0), 1);
         Orders.OnStatement = nullptr;
         Client.OnReconcileError = nullptr;
       }},
      {"the master's CancelUpdates, one level down", false, [this] { Client.CancelUpdates(); }},
      {"the lines' CancelUpdates", false, [this] { LineSet.CancelUpdates(); }},
      {"the lines' RevertRecord", false, [this] { LineSet.RevertRecord(); }},
  };
  // Lists one key column of a dataset and leaves the cursor on its first row, so the rows appended
  // next go under a known line.
  auto Keys = [](TDataSet& D, const char* AField) {
    std::vector<int> Out;
    for (D.First(); !D.Eof(); D.Next()) Out.push_back(D.FieldByName(AField).AsInteger());
    D.First();
    return Out;
  };
  for (const TCase& C : Cases) {
    SCOPED_TRACE(C.Name);
    OpenAll();
    if (C.NewOrder) {
      Append(Client, {{"OrderNo", Variant(3)}});
      Client.Post();
    }
    const int Order = C.NewOrder ? 3 : 1;
    Append(LineSet, {{"OrderNo", Variant(Order)}, {"LineNo", Variant(3)}});
    LineSet.Post();
    Append(NoteSet, {{"OrderNo", Variant(Order)}, {"LineNo", Variant(3)}, {"NoteNo", Variant(9)}});
    NoteSet.Post();
    C.Drop();
    EXPECT_EQ(Client.FieldByName("OrderNo").AsInteger(), 1);
    // The notes first: moving through the lines would show the notes of the line moved to anyway.
    EXPECT_EQ(Keys(NoteSet, "NoteNo"), (std::vector<int>{1, 2})) << "the notes of line 1";
    // This note is added while the datasets have not been moved since the drop, except within the
    // notes. If NoteSet still held the notes of the dropped line, this one would go with them and
    // be missing from the stored rows.
    Append(NoteSet,
           {{"OrderNo", Variant(1)}, {"LineNo", Variant(1)}, {"NoteNo", Variant(3)}, {"Text", Variant("c")}});
    NoteSet.Post();
    EXPECT_EQ(Keys(LineSet, "LineNo"), (std::vector<int>{1, 2}));
    Append(LineSet, {{"OrderNo", Variant(1)}, {"LineNo", Variant(4)}, {"Qty", Variant(40)}});
    LineSet.Post();
    // Just the note and the line added after the drop are left; the dropped row and its details do
    // not count any more.
    EXPECT_EQ(Client.ChangeCount(), 2);
    EXPECT_EQ(Client.ApplyUpdates(0), 0);
    EXPECT_EQ(Stored("Orders"), (std::vector<std::string>{"1:one", "2:two"}));
    EXPECT_EQ(Stored("Lines"), (std::vector<std::string>{"1.1:10", "1.2:20", "1.4:40", "2.1:30"}));
    EXPECT_EQ(Stored("Notes"), (std::vector<std::string>{"1.1.1:a", "1.1.2:b", "1.1.3:c"}));
    Client.Close();
    // Removes the two rows this case stored, so the next case starts from the fixture's original
    // rows.
    Conn.Execute("DELETE FROM Lines WHERE LineNo = 4");
    Conn.Execute("DELETE FROM Notes WHERE NoteNo = 3");
  }
}

TEST_F(NestedClientDataSetSqlite, CancelUpdatesTakesBackARowBeingInsertedAtEveryLevel) {
  OpenAll();
  // The note is begun but not posted, so it is not in the change log yet. The cancel at the top
  // has to reach the insert state of a dataset two levels down.
  Append(NoteSet, {{"OrderNo", Variant(1)}, {"LineNo", Variant(1)}, {"NoteNo", Variant(3)}});
  Client.CancelUpdates();
  EXPECT_EQ(NoteSet.State(), TDataSetState::dsBrowse);
  // CheckBrowseMode posts a row that is still being edited or inserted. The count staying at 2
  // shows that nothing was left over to post.
  NoteSet.CheckBrowseMode();
  EXPECT_EQ(NoteSet.RecordCount(), 2);
  EXPECT_EQ(Client.ChangeCount(), 0);
}

TEST_F(NestedClientDataSetSqlite, ADetailNestedInItselfIsRefused) {
  // Lines already contain notes, so this closes a circle: lines, notes, lines. Open has to detect
  // it and throw instead of descending for ever, and the client stays closed.
  Notes.NestedDetails = {{"Lines", &Lines}}; // its rows would hold themselves without end
  EXPECT_THROW(Client.Open(), EDatabaseError);
  EXPECT_FALSE(Client.Active());
}

} // namespace
} // namespace kalvero
