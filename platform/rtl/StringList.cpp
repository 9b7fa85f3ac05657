/*
 * Implements string lists: the general operations in TStrings and a vector-backed list in
 * TStringList. TStrings builds names and values, delimited text, line text and bulk copies on
 * basic calls such as Get, Count, InsertObject and Delete, and TStringList overrides several of
 * these to work on FList directly. A sorted TStringList places new lines by binary search, so its
 * order must always agree with CompareStrings. Changes are reported through Changed, which stays
 * silent between BeginUpdate and EndUpdate; the outermost EndUpdate then reports once.
 */
#include "platform/rtl/StringList.h"

#include "platform/rtl/IOUtils.h"
#include "platform/rtl/Unicode.h"

#include <algorithm>
#include <numeric>

namespace kalvero {

namespace {

// The cast matters: where char is signed, the bytes of UTF-8 letters are negative and would pass
// as blanks. A zero byte counts as blank here, unlike in IsSkippable.
bool IsBlank(char C) noexcept {
  return static_cast<unsigned char>(C) <= ' ';
}
// The characters that the delimited-text reader skips: #1..' ' (a zero byte is data here).
bool IsSkippable(char C) noexcept {
  unsigned char u = static_cast<unsigned char>(C);
  return u >= 1 && u <= ' ';
}

// Doubles each inner quote so that the reader can tell it from the closing one: a"b becomes
// "a""b".
std::string QuotedStr(std::string_view S, char AQuote) {
  std::string r;
  r.reserve(S.size() + 2);
  r += AQuote;
  for (char c : S) {
    r += c;
    if (c == AQuote) r += c;
  }
  r += AQuote;
  return r;
}

} // namespace

// --- TStrings ----------------------------------------------------------------------------------------------

void TStrings::Error(const char* AMessageFormat, int AData) {
  std::string msg(AMessageFormat);
  auto p = msg.find("%d");
  if (p != std::string::npos) msg.replace(p, 2, std::to_string(AData));
  // Error never returns normally; callers such as AddObject rely on this and have no return after
  // the call.
  throw EListError(msg);
}

// The base class stores no objects: this gives null for each index, and PutObject drops what it
// gets.
TObject* TStrings::GetObject(int) const {
  return nullptr;
}

// The object is fetched first because Delete removes the entry that holds it.
void TStrings::Put(int AIndex, const std::string& S) {
  TObject* obj = GetObject(AIndex);
  Delete(AIndex);
  InsertObject(AIndex, S, obj);
}

void TStrings::PutObject(int, TObject*) {}

int TStrings::AddObject(const std::string& S, TObject* AObject) {
  int n = Count();
  InsertObject(n, S, AObject);
  return n;
}

// IndexOf and IndexOfName compare through this method, so an override changes what both of them
// find.
bool TStrings::SameString(std::string_view S1, std::string_view S2) const {
  return AnsiSameText(S1, S2);
}

int TStrings::IndexOf(std::string_view S) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (SameString(Get(i), S)) return i;
  return -1;
}

void TStrings::Exchange(int AIndex1, int AIndex2) {
  BeginUpdate();
  try {
    std::string s = Get(AIndex1);
    TObject* o = GetObject(AIndex1);
    Put(AIndex1, Get(AIndex2));
    PutObject(AIndex1, GetObject(AIndex2));
    Put(AIndex2, s);
    PutObject(AIndex2, o);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

// The count is taken once, so the loop ends even when AStrings is this list. Only object pointers
// are copied, so both lists then refer to the same objects.
void TStrings::AddStrings(const TStrings& AStrings) {
  BeginUpdate();
  try {
    for (int i = 0, n = AStrings.Count(); i < n; ++i) AddObject(AStrings.Get(i), AStrings.GetObject(i));
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::AddStrings(std::initializer_list<std::string_view> AStrings) {
  BeginUpdate();
  try {
    for (std::string_view s : AStrings) Add(std::string(s));
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::Assign(const TStrings& ASource) {
  // Without this check, Clear would empty the source before it is copied.
  if (&ASource == this) return;
  BeginUpdate();
  try {
    Clear();
    NameValueSeparator = ASource.NameValueSeparator;
    Delimiter = ASource.Delimiter;
    QuoteChar = ASource.QuoteChar;
    StrictDelimiter = ASource.StrictDelimiter;
    AddStrings(ASource);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::Move(int ACurIndex, int ANewIndex) {
  if (ACurIndex == ANewIndex) return;
  // Checked before anything is removed, so that a bad target index cannot lose the line. The
  // target counts in the list after removal: moving 0 to 2 in a, b, c gives b, c, a.
  if (ANewIndex < 0 || ANewIndex >= Count()) Error("List index out of bounds (%d)", ANewIndex);
  BeginUpdate();
  try {
    std::string s = Get(ACurIndex);
    TObject* o = GetObject(ACurIndex);
    PutObject(ACurIndex, nullptr); // so that an owning list does not free it on Delete
    Delete(ACurIndex);
    InsertObject(ANewIndex, s, o);
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

// The name ends at the first separator, so with "=" the line "a=b=c" has the name "a". Lines
// without a separator have no name and are passed over.
int TStrings::IndexOfName(std::string_view AName) const {
  for (int i = 0, n = Count(); i < n; ++i) {
    std::string s = Get(i);
    auto p = s.find(NameValueSeparator);
    if (p != std::string::npos && SameString(std::string_view(s).substr(0, p), AName)) return i;
  }
  return -1;
}

// Compares addresses; a null AObject finds the first line without an object.
int TStrings::IndexOfObject(const TObject* AObject) const {
  for (int i = 0, n = Count(); i < n; ++i)
    if (GetObject(i) == AObject) return i;
  return -1;
}

// Compares the exact text, even where SameString would ignore case. Objects and settings play no
// part.
bool TStrings::Equals(const TStrings& AOther) const {
  int n = Count();
  if (n != AOther.Count()) return false;
  for (int i = 0; i < n; ++i)
    if (Get(i) != AOther.Get(i)) return false;
  return true;
}

std::string TStrings::Names(int AIndex) const {
  std::string s = Get(AIndex);
  auto p = s.find(NameValueSeparator);
  return p == std::string::npos ? std::string() : s.substr(0, p);
}

// A missing name and an empty value both give "". The separator is sure to be found, because
// IndexOfName returns only lines that have one.
std::string TStrings::Values(std::string_view AName) const {
  int i = IndexOfName(AName);
  if (i < 0) return {};
  std::string s = Get(i);
  return s.substr(s.find(NameValueSeparator) + 1);
}

// An empty value deletes the line. Otherwise the line is rebuilt with AName as given, so its
// spelling may replace the one that was matched.
void TStrings::SetValue(std::string_view AName, std::string_view AValue) {
  int i = IndexOfName(AName);
  if (!AValue.empty()) {
    std::string line(AName);
    line += NameValueSeparator;
    line += AValue;
    if (i < 0)
      Add(line);
    else
      Put(i, line);
  } else if (i >= 0) {
    Delete(i);
  }
}

// A negative index gives "", so the -1 of a failed search can be passed on; other bad indexes go
// to Get.
std::string TStrings::ValueFromIndex(int AIndex) const {
  if (AIndex < 0) return {};
  std::string s = Get(AIndex);
  auto p = s.find(NameValueSeparator);
  return p == std::string::npos ? std::string() : s.substr(p + 1);
}

void TStrings::SetValueFromIndex(int AIndex, std::string_view AValue) {
  if (!AValue.empty()) {
    std::string line = AIndex < 0 ? std::string() : Names(AIndex);
    line += NameValueSeparator;
    line += AValue;
    if (AIndex < 0)
      Add(line);
    else
      Put(AIndex, line);
  } else if (AIndex >= 0) {
    Delete(AIndex);
  }
}

std::string TStrings::DelimitedText() const {
  return DelimitedTextWith(Delimiter, QuoteChar);
}

std::string TStrings::DelimitedTextWith(char ADelimiter, char AQuoteChar) const {
  int n = Count();
  // A single empty line is written as two quotes, since an empty text would read back as no lines
  // at all.
  if (n == 1 && Get(0).empty()) return std::string(2, AQuoteChar);
  std::string result;
  for (int i = 0; i < n; ++i) {
    std::string s = Get(i);
    // Quote when a delimiter, a quote or (not strict) a blank occurs anywhere: a zero byte is data, and what
    // follows it must read back as this item too.
    bool quote = false;
    for (char c : s) {
      if (c == AQuoteChar || c == ADelimiter || (!StrictDelimiter && IsBlank(c))) {
        quote = true;
        break;
      }
    }
    if (i > 0) result += ADelimiter;
    // With "," and a double quote, the lines a b and c give "a b",c, or plain a b,c under
    // StrictDelimiter, where blanks need no quotes.
    result += quote ? QuotedStr(s, AQuoteChar) : s;
  }
  return result;
}

void TStrings::SetDelimitedText(std::string_view AValue) {
  SetDelimitedTextWith(AValue, Delimiter, QuoteChar);
}

// Unless StrictDelimiter is set, blanks separate items as well: a "b c",d gives the three items a,
// b c and d. Each pass of the main loop starts on the first character of an item and adds exactly
// one, apart from the empty item after a final delimiter.
void TStrings::SetDelimitedTextWith(std::string_view AValue, char ADelimiter, char AQuoteChar) {
  BeginUpdate();
  try {
    Clear();
    const std::size_t n = AValue.size();
    std::size_t p = 0;
    if (!StrictDelimiter)
      while (p < n && IsSkippable(AValue[p])) ++p;
    while (p < n) {
      std::string s;
      if (AValue[p] == AQuoteChar) {
        // A quoted item: doubled quotes are one; without a closing quote the rest of the text is the item.
        ++p;
        while (p < n) {
          if (AValue[p] == AQuoteChar) {
            // Two quotes in a row stand for one and the item goes on; a single one closes it.
            if (p + 1 < n && AValue[p + 1] == AQuoteChar) {
              s += AQuoteChar;
              p += 2;
              continue;
            }
            ++p;
            break;
          }
          s += AValue[p++];
        }
      } else {
        // Up to the delimiter or (not strict) a blank; a zero byte is data, so the scan never stops on a
        // character that the skipper below leaves in place.
        std::size_t start = p;
        while (p < n && (StrictDelimiter || !IsSkippable(AValue[p])) && AValue[p] != ADelimiter) ++p;
        s.assign(AValue.substr(start, p - start));
      }
      Add(s);
      if (!StrictDelimiter)
        while (p < n && IsSkippable(AValue[p])) ++p;
      if (p < n && AValue[p] == ADelimiter) {
        // A delimiter that ends the text has an empty item after it: "a," gives "a" and "". The
        // main loop would stop before adding it.
        if (p + 1 >= n) Add(std::string());
        // Passes one delimiter only, so in "a,,b" the next pass starts on the second and adds an
        // empty item.
        do {
          ++p;
        } while (!StrictDelimiter && p < n && IsSkippable(AValue[p]));
      }
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

// CommaText always uses ',' and '"', whatever Delimiter and QuoteChar hold, and leaves them as they were.
std::string TStrings::CommaText() const {
  return DelimitedTextWith(',', '"');
}

void TStrings::SetCommaText(std::string_view AValue) {
  SetDelimitedTextWith(AValue, ',', '"');
}

// The last line gets a line break too. SetText restores the same lines as long as none of them
// contains a break itself.
std::string TStrings::Text() const {
  std::string r;
  for (int i = 0, n = Count(); i < n; ++i) {
    r += Get(i);
    r += "\r\n";
  }
  return r;
}

// CR, LF and CR LF each end one line. A break at the very end adds no empty line: "a\r\n\r\nb"
// gives a, an empty line and b, while "a\n" gives just a.
void TStrings::SetText(std::string_view AValue) {
  BeginUpdate();
  try {
    Clear();
    std::size_t p = 0;
    const std::size_t n = AValue.size();
    while (p < n) {
      std::size_t start = p;
      while (p < n && AValue[p] != '\r' && AValue[p] != '\n') ++p;
      Add(std::string(AValue.substr(start, p - start)));
      if (p < n && AValue[p] == '\r') ++p;
      if (p < n && AValue[p] == '\n') ++p;
    }
  } catch (...) {
    EndUpdate();
    throw;
  }
  EndUpdate();
}

void TStrings::LoadFromFile(const std::string& AFileName) {
  // Reading and decoding come before SetText clears the list, so an exception from either leaves
  // the old lines in place.
  SetText(DecodeTextFile(ReadFileBytes(AFileName)));
}

void TStrings::SaveToFile(const std::string& AFileName) const {
  WriteFileAtomic(AFileName, Text());
}

std::vector<std::string> TStrings::ToVector() const {
  std::vector<std::string> r;
  r.reserve(static_cast<std::size_t>(Count()));
  for (int i = 0, n = Count(); i < n; ++i) r.push_back(Get(i));
  return r;
}

// Calls may nest; only the outermost pair reaches SetUpdateState.
void TStrings::BeginUpdate() {
  if (FUpdateCount++ == 0) SetUpdateState(true);
}

void TStrings::EndUpdate() {
  // An EndUpdate without a matching BeginUpdate does nothing. The count is already 0 when
  // SetUpdateState runs, which TStringList needs for Changed to get through.
  if (FUpdateCount > 0 && --FUpdateCount == 0) SetUpdateState(false);
}

void TStrings::SetUpdateState(bool) {}

// --- TStringList -------------------------------------------------------------------------------------------

TStringList::TStringList(std::initializer_list<std::string_view> ALines) {
  FList.reserve(ALines.size());
  for (std::string_view s : ALines) FList.push_back({std::string(s), nullptr});
}

// The copy holds the same object pointers as AOther but does not take over FOwnsObjects, since two
// owners would delete each object twice. OnChange is not copied either.
TStringList::TStringList(const TStringList& AOther) : TStrings() {
  NameValueSeparator = AOther.NameValueSeparator;
  Delimiter = AOther.Delimiter;
  QuoteChar = AOther.QuoteChar;
  StrictDelimiter = AOther.StrictDelimiter;
  FList = AOther.FList;
  FSorted = AOther.FSorted;
  FDuplicates = AOther.FDuplicates;
  FCaseSensitive = AOther.FCaseSensitive;
}

TStringList& TStringList::operator=(const TStringList& AOther) {
  if (this != &AOther) {
    BeginUpdate();
    try {
      // Clear must run while FOwnsObjects still holds the old value, so that this list's own
      // objects are freed. Ownership is then dropped, because the incoming pointers belong to
      // AOther's side.
      Clear();
      FOwnsObjects = false;
      // With sorting off, the lines are appended in AOther's order and the duplicate rule is not
      // applied. That order stays valid when FSorted is set again, since FCaseSensitive is taken
      // over as well.
      FSorted = false;
      FDuplicates = AOther.FDuplicates;
      FCaseSensitive = AOther.FCaseSensitive;
      TStrings::Assign(AOther);
      FSorted = AOther.FSorted;
    } catch (...) {
      EndUpdate();
      throw;
    }
    EndUpdate();
  }
  return *this;
}

TStringList::TStringList(TStringList&& AOther) noexcept : TStrings() {
  NameValueSeparator = AOther.NameValueSeparator;
  Delimiter = AOther.Delimiter;
  QuoteChar = AOther.QuoteChar;
  StrictDelimiter = AOther.StrictDelimiter;
  FList = std::move(AOther.FList);
  // A moved-from vector has no guaranteed content. Emptying it makes sure that AOther's destructor
  // does not delete objects that now belong here.
  AOther.FList.clear();
  FSorted = AOther.FSorted;
  FDuplicates = AOther.FDuplicates;
  FCaseSensitive = AOther.FCaseSensitive;
  FOwnsObjects = AOther.FOwnsObjects;
  OnChange = std::move(AOther.OnChange);
}

TStringList& TStringList::operator=(TStringList&& AOther) noexcept {
  if (this != &AOther) {
    // Runs first, while FList and FOwnsObjects still describe the old content. The OnChange of
    // this list is left as it is.
    FreeObjects();
    NameValueSeparator = AOther.NameValueSeparator;
    Delimiter = AOther.Delimiter;
    QuoteChar = AOther.QuoteChar;
    StrictDelimiter = AOther.StrictDelimiter;
    FList = std::move(AOther.FList);
    AOther.FList.clear();
    FSorted = AOther.FSorted;
    FDuplicates = AOther.FDuplicates;
    FCaseSensitive = AOther.FCaseSensitive;
    FOwnsObjects = AOther.FOwnsObjects;
  }
  return *this;
}

TStringList::~TStringList() {
  FreeObjects();
}

// Deletes from the last line to the first and clears each pointer before its delete, so a
// destructor that looks into the list does not meet its own dying object. It does not call
// Changed; Clear does that itself.
void TStringList::FreeObjects() noexcept {
  if (FOwnsObjects)
    for (auto it = FList.rbegin(); it != FList.rend(); ++it) {
      TObject* obj = it->FObject;
      it->FObject = nullptr;
      delete obj;
    }
  FList.clear();
}

void TStringList::CheckIndex(int AIndex) const {
  if (AIndex < 0 || AIndex >= Count()) Error("List index out of bounds (%d)", AIndex);
}

std::string TStringList::Get(int AIndex) const {
  return At(AIndex);
}

// The reference points into FList and holds only until the list is next changed; Get returns a
// copy instead.
const std::string& TStringList::At(int AIndex) const {
  CheckIndex(AIndex);
  return FList[static_cast<std::size_t>(AIndex)].FString;
}

TObject* TStringList::GetObject(int AIndex) const {
  CheckIndex(AIndex);
  return FList[static_cast<std::size_t>(AIndex)].FObject;
}

// Refused on a sorted list, where new text could break the order. The object of the line stays.
void TStringList::Put(int AIndex, const std::string& S) {
  if (FSorted) Error("Operation not allowed on sorted list", 0);
  CheckIndex(AIndex);
  FList[static_cast<std::size_t>(AIndex)].FString = S;
  Changed();
}

// Allowed on a sorted list, since objects have no part in the order. The former object is not
// deleted, even when FOwnsObjects is set.
void TStringList::PutObject(int AIndex, TObject* AObject) {
  CheckIndex(AIndex);
  FList[static_cast<std::size_t>(AIndex)].FObject = AObject;
  Changed();
}

void TStringList::InsertObject(int AIndex, const std::string& S, TObject* AObject) {
  if (FSorted) Error("Operation not allowed on sorted list", 0);
  // An index equal to Count() is valid and appends.
  if (AIndex < 0 || AIndex > Count()) Error("List index out of bounds (%d)", AIndex);
  InsertItem(AIndex, S, AObject);
}

// Makes no checks of its own: InsertObject checks the index, and AddObject takes it from Find or
// Count().
void TStringList::InsertItem(int AIndex, const std::string& S, TObject* AObject) {
  FList.insert(FList.begin() + AIndex, TStringItem{S, AObject});
  Changed();
}

void TStringList::Delete(int AIndex) {
  CheckIndex(AIndex);
  TObject* obj = FList[static_cast<std::size_t>(AIndex)].FObject;
  // The entry goes before its object is deleted, so the object's destructor already sees the list
  // without it.
  FList.erase(FList.begin() + AIndex);
  if (FOwnsObjects) delete obj;
  Changed();
}

void TStringList::Clear() {
  // An already empty list reports no change.
  if (FList.empty()) return;
  FreeObjects();
  Changed();
}

// An unsorted list appends without looking for duplicates; FDuplicates counts only when sorted.
// Find leaves the insertion place in index even when the line is absent.
int TStringList::AddObject(const std::string& S, TObject* AObject) {
  int index;
  if (!FSorted) {
    index = Count();
  } else if (Find(S, index)) {
    switch (FDuplicates) {
    case TDuplicates::dupIgnore:
      // Nothing is added: the caller gets the index of the line already there, and AObject is not
      // stored.
      return index;
    case TDuplicates::dupError:
      // Error throws, so control does not fall through into dupAccept.
      Error("String list does not allow duplicates", 0);
    case TDuplicates::dupAccept:
      // After the equal lines already there, so that equal lines keep their order of addition.
      while (index < Count() && CompareStrings(FList[static_cast<std::size_t>(index)].FString, S) == 0)
        ++index;
      break;
    }
  }
  InsertItem(index, S, AObject);
  return index;
}

// Gives 0 only for lines that count as duplicates. Find and AddObject rely on this, because a
// collator may rank two different texts as equal.
int TStringList::CompareStrings(std::string_view S1, std::string_view S2) const {
  int c = FCaseSensitive ? AnsiCompareStr(S1, S2) : AnsiCompareText(S1, S2);
  if (c != 0 || SameString(S1, S2)) return c;
  // The collator sees them as equal but they are not the same text: break the tie by code points.
  if (FCaseSensitive) return S1 < S2 ? -1 : 1;
  std::string l1 = AnsiLowerCase(S1), l2 = AnsiLowerCase(S2);
  return l1 < l2 ? -1 : (l1 > l2 ? 1 : 0);
}

bool TStringList::SameString(std::string_view S1, std::string_view S2) const {
  return FCaseSensitive ? S1 == S2 : AnsiSameText(S1, S2);
}

// On a miss AIndex is where S belongs: Count() when unsorted, the insertion place when sorted. For
// "d" in a, c, e the middle c is smaller, so lo becomes 2; e is larger, so hi becomes 1 and AIndex
// is 2.
bool TStringList::Find(std::string_view S, int& AIndex) const {
  if (!FSorted) {
    for (int i = 0, n = Count(); i < n; ++i)
      if (SameString(FList[static_cast<std::size_t>(i)].FString, S)) {
        AIndex = i;
        return true;
      }
    AIndex = Count();
    return false;
  }
  int lo = 0, hi = Count() - 1;
  bool found = false;
  while (lo <= hi) {
    int mid = lo + (hi - lo) / 2;
    int c = CompareStrings(FList[static_cast<std::size_t>(mid)].FString, S);
    if (c < 0) {
      lo = mid + 1;
    } else {
      // When equal lines cannot occur, setting lo back to mid below makes lo exceed hi, which ends
      // the loop with AIndex on the match.
      hi = mid - 1;
      if (c == 0) {
        found = true;
        // With duplicates accepted keep looking left for the first equal line.
        if (FDuplicates != TDuplicates::dupAccept) lo = mid;
      }
    }
  }
  AIndex = lo;
  return found;
}

// A binary search on a sorted list, and the first match from the top on an unsorted one.
int TStringList::IndexOf(std::string_view S) const {
  int index;
  return Find(S, index) ? index : -1;
}

void TStringList::Move(int ACurIndex, int ANewIndex) {
  CheckIndex(ACurIndex);
  CheckIndex(ANewIndex);
  if (FSorted) Error("Operation not allowed on sorted list", 0);
  if (ACurIndex == ANewIndex) return;
  // The entry moves as a whole with its object, so nothing is freed even in an owning list.
  TStringItem item = std::move(FList[static_cast<std::size_t>(ACurIndex)]);
  FList.erase(FList.begin() + ACurIndex);
  FList.insert(FList.begin() + ANewIndex, std::move(item));
  Changed();
}

void TStringList::Exchange(int AIndex1, int AIndex2) {
  CheckIndex(AIndex1);
  CheckIndex(AIndex2);
  std::swap(FList[static_cast<std::size_t>(AIndex1)], FList[static_cast<std::size_t>(AIndex2)]);
  Changed();
}

void TStringList::Sort() {
  if (FList.size() < 2) return;
  // Compare once per pair through the collator; lower-casing is cached by CompareStrings' callers only on
  // ties.
  std::stable_sort(FList.begin(), FList.end(), [this](const TStringItem& A, const TStringItem& B) {
    return CompareStrings(A.FString, B.FString) < 0;
  });
  Changed();
}

void TStringList::CustomSort(const std::function<int(const TStringList&, int, int)>& ACompare) {
  if (FList.size() < 2) return;
  // The comparison works on indexes of the current order, so sort a permutation and apply it.
  std::vector<int> order(FList.size());
  std::iota(order.begin(), order.end(), 0);
  // ACompare still sees the list unchanged, as strings are moved out only after the sort. An order
  // of 2, 0, 1 puts the third line first.
  std::stable_sort(order.begin(), order.end(), [&](int A, int B) { return ACompare(*this, A, B) < 0; });
  std::vector<TStringItem> sorted;
  sorted.reserve(FList.size());
  for (int i : order) sorted.push_back(std::move(FList[static_cast<std::size_t>(i)]));
  FList = std::move(sorted);
  Changed();
}

void TStringList::SetSorted(bool AValue) {
  if (FSorted == AValue) return;
  // The lines are put in order before the flag makes Find search by halves. Turning sorting off
  // leaves the order as it is.
  if (AValue) Sort();
  FSorted = AValue;
}

void TStringList::SetCaseSensitive(bool AValue) {
  if (FCaseSensitive == AValue) return;
  FCaseSensitive = AValue;
  // The order depends on case sensitivity, so a sorted list must be sorted anew or the binary
  // search would miss lines.
  if (FSorted) Sort();
}

void TStringList::Changed() {
  if (UpdateCount() == 0 && OnChange) OnChange(*this);
}

void TStringList::SetUpdateState(bool AUpdating) {
  // The outermost EndUpdate reports a change even when no line was touched in between.
  if (!AUpdating) Changed();
}

} // namespace kalvero
