// TStrings and TStringList as the system uses them: lines of UTF-8 text, each with an optional attached
// object, 0-based indexes, name=value lines, CommaText/DelimitedText with the platform's quoting rules,
// Text with CR LF, and sorting in the locale's collation order.
//
// Comparisons:
//  - equality (IndexOf, IndexOfName, Values, Find's match) is without case by per-code-point lower-casing
//    (AnsiSameText), or exact bytes when CaseSensitive is set;
//  - order (Sorted, Sort, Find) is the locale's collator (AnsiCompareText, or AnsiCompareStr when
//    CaseSensitive), with ties that the collator sees as equal but that are not equal as above broken by
//    code-point order, so that Find and IndexOf agree.
//
// Indexes out of range raise EListError "List index out of bounds (%d)".
#pragma once

#include "platform/rtl/Classes.h"
#include "platform/rtl/Exception.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

enum class TDuplicates { dupIgnore, dupAccept, dupError };

class TStrings : public TPersistent {
public:
  TStrings() = default;
  TStrings(const TStrings&) = delete;
  TStrings& operator=(const TStrings&) = delete;

  // --- the storage that a descendant provides ---
  virtual int Count() const = 0;
  virtual std::string Get(int AIndex) const = 0;
  virtual TObject* GetObject(int AIndex) const;
  // Replaces the text of a line (keeps its object).
  virtual void Put(int AIndex, const std::string& S);
  // Replaces the object of a line; the old object is not freed.
  virtual void PutObject(int AIndex, TObject* AObject);
  virtual void InsertObject(int AIndex, const std::string& S, TObject* AObject) = 0;
  virtual void Delete(int AIndex) = 0;
  virtual void Clear() = 0;
  // Appends a line (a sorted list puts it in its place); returns its index.
  virtual int AddObject(const std::string& S, TObject* AObject);
  virtual int IndexOf(std::string_view S) const;
  virtual void Exchange(int AIndex1, int AIndex2);

  // --- built on the above ---
  std::string operator[](int AIndex) const { return Get(AIndex); }
  std::string Strings(int AIndex) const { return Get(AIndex); }
  TObject* Objects(int AIndex) const { return GetObject(AIndex); }
  int Add(const std::string& S) { return AddObject(S, nullptr); }
  void Append(const std::string& S) { Add(S); }
  void Insert(int AIndex, const std::string& S) { InsertObject(AIndex, S, nullptr); }
  void AddStrings(const TStrings& AStrings);
  void AddStrings(std::initializer_list<std::string_view> AStrings);
  // Replaces the lines and objects by those of ASource (objects are shared, not copied).
  virtual void Assign(const TStrings& ASource);
  virtual void Move(int ACurIndex, int ANewIndex);
  int IndexOfName(std::string_view AName) const;
  int IndexOfObject(const TObject* AObject) const;
  bool Equals(const TStrings& AOther) const;
  bool IsEmpty() const { return Count() == 0; }

  // Attached integers, as the system stored numbers in the object slot (never freed: do not combine with
  // OwnsObjects).
  int AddInt(const std::string& S, std::intptr_t AValue) { return AddObject(S, IntToObject(AValue)); }
  std::intptr_t IntObjects(int AIndex) const { return ObjectToInt(GetObject(AIndex)); }
  static TObject* IntToObject(std::intptr_t AValue) noexcept { return reinterpret_cast<TObject*>(AValue); }
  static std::intptr_t ObjectToInt(const TObject* AObject) noexcept {
    return reinterpret_cast<std::intptr_t>(AObject);
  }

  // Name=value lines. Names(i) is the text before the first separator ("" when there is none); Values(name)
  // the text after it on the first line whose name matches ("" when none). SetValue with an empty value
  // deletes the line, otherwise replaces or appends "name=value". ValueFromIndex(i) is "" for a line without
  // separator.
  char NameValueSeparator = '=';
  std::string Names(int AIndex) const;
  std::string Values(std::string_view AName) const;
  void SetValue(std::string_view AName, std::string_view AValue);
  std::string ValueFromIndex(int AIndex) const;
  void SetValueFromIndex(int AIndex, std::string_view AValue);

  // Delimited text. Reading splits at Delimiter and, unless StrictDelimiter, at every character from #1 to "
  // " outside QuoteChar quotes; a doubled QuoteChar inside quotes is one; a zero byte is data of its item.
  // Writing quotes an item that holds QuoteChar, Delimiter or (unless StrictDelimiter) a character <= " "
  // anywhere (a zero byte included); a list of one empty line gives two quote chars.
  char Delimiter = ',';
  char QuoteChar = '"';
  bool StrictDelimiter = false;
  std::string DelimitedText() const;
  void SetDelimitedText(std::string_view AValue);
  // DelimitedText with "," and '"' (StrictDelimiter as set).
  std::string CommaText() const;
  void SetCommaText(std::string_view AValue);

  // Every line followed by CR LF. Setting splits at CR LF, LF or CR; a final line break adds no empty line.
  std::string Text() const;
  void SetText(std::string_view AValue);

  // Reads a product file (UTF-8 with or without BOM, UTF-16 with BOM, else Windows-1252) into the lines;
  // raises EFOpenError when it cannot be read. Saving writes UTF-8 (no BOM) with CR LF safely (temporary file
  // and rename); raises EFCreateError on failure.
  void LoadFromFile(const std::string& AFileName);
  void SaveToFile(const std::string& AFileName) const;

  std::vector<std::string> ToVector() const;

  // Nested BeginUpdate/EndUpdate pairs; SetUpdateState(true/false) is called at the outermost ones.
  void BeginUpdate();
  void EndUpdate();
  int UpdateCount() const noexcept { return FUpdateCount; }

  class const_iterator {
  public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = std::string;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = std::string;
    const_iterator() = default;
    const_iterator(const TStrings* AOwner, int AIndex) : FOwner(AOwner), FIndex(AIndex) {}
    std::string operator*() const { return FOwner->Get(FIndex); }
    const_iterator& operator++() {
      ++FIndex;
      return *this;
    }
    const_iterator operator++(int) {
      auto r = *this;
      ++FIndex;
      return r;
    }
    const_iterator& operator--() {
      --FIndex;
      return *this;
    }
    bool operator==(const const_iterator& A) const { return FIndex == A.FIndex; }
    difference_type operator-(const const_iterator& A) const { return FIndex - A.FIndex; }
    int Index() const { return FIndex; }

  private:
    const TStrings* FOwner = nullptr;
    int FIndex = 0;
  };
  const_iterator begin() const { return {this, 0}; }
  const_iterator end() const { return {this, Count()}; }

protected:
  // Equality of two lines as IndexOf uses it: AnsiSameText here.
  virtual bool SameString(std::string_view S1, std::string_view S2) const;
  virtual void SetUpdateState(bool AUpdating);
  std::string DelimitedTextWith(char ADelimiter, char AQuoteChar) const;
  void SetDelimitedTextWith(std::string_view AValue, char ADelimiter, char AQuoteChar);
  [[noreturn]] static void Error(const char* AMessageFormat, int AData);

private:
  int FUpdateCount = 0;
};

class TStringList : public TStrings {
public:
  TStringList() = default;
  explicit TStringList(bool AOwnsObjects) : FOwnsObjects(AOwnsObjects) {}
  TStringList(std::initializer_list<std::string_view> ALines);
  // Copies lines, objects (shared) and settings; the copy never owns the objects (an assigned-to list stops
  // owning: it frees its own objects first when it owned them).
  TStringList(const TStringList& AOther);
  TStringList& operator=(const TStringList& AOther);
  TStringList(TStringList&& AOther) noexcept;
  TStringList& operator=(TStringList&& AOther) noexcept;
  ~TStringList() override;

  int Count() const override { return static_cast<int>(FList.size()); }
  std::string Get(int AIndex) const override;
  // Reference to the line's text, without a copy.
  const std::string& At(int AIndex) const;
  TObject* GetObject(int AIndex) const override;
  // Raises EListError "Operation not allowed on sorted list" when Sorted.
  void Put(int AIndex, const std::string& S) override;
  void PutObject(int AIndex, TObject* AObject) override;
  // Raises EListError "Operation not allowed on sorted list" when Sorted.
  void InsertObject(int AIndex, const std::string& S, TObject* AObject) override;
  // Frees the line's object when OwnsObjects.
  void Delete(int AIndex) override;
  // Frees the objects when OwnsObjects.
  void Clear() override;
  // Sorted: dupIgnore returns the index of the line already there, dupError raises EListError "String list
  // does not allow duplicates" (dupAccept adds it after its equals).
  int AddObject(const std::string& S, TObject* AObject) override;
  int IndexOf(std::string_view S) const override;
  void Exchange(int AIndex1, int AIndex2) override;
  // Raises EListError "Operation not allowed on sorted list" when Sorted.
  void Move(int ACurIndex, int ANewIndex) override;

  // Where S is or would be inserted. Binary search when Sorted (linear when not: AIndex is then Count when S
  // is missing). With dupAccept it finds the first of equal lines.
  bool Find(std::string_view S, int& AIndex) const;
  // Sorts in collation order (stable).
  virtual void Sort();
  // Sorts with ACompare(list, i, j) < 0 meaning line i comes first (stable).
  void CustomSort(const std::function<int(const TStringList&, int, int)>& ACompare);

  bool Sorted() const noexcept { return FSorted; }
  void SetSorted(bool AValue);
  TDuplicates Duplicates() const noexcept { return FDuplicates; }
  void SetDuplicates(TDuplicates AValue) noexcept { FDuplicates = AValue; }
  bool CaseSensitive() const noexcept { return FCaseSensitive; }
  void SetCaseSensitive(bool AValue);
  bool OwnsObjects() const noexcept { return FOwnsObjects; }
  void SetOwnsObjects(bool AValue) noexcept { FOwnsObjects = AValue; }

  // Order of two texts by this list's rules (<0, 0, >0).
  int CompareStrings(std::string_view S1, std::string_view S2) const;

  // Called after every change when no update is in progress, and at the outermost EndUpdate.
  std::function<void(TStringList&)> OnChange;

protected:
  bool SameString(std::string_view S1, std::string_view S2) const override;
  void SetUpdateState(bool AUpdating) override;

private:
  struct TStringItem {
    std::string FString;
    TObject* FObject = nullptr;
  };
  void Changed();
  void CheckIndex(int AIndex) const;
  void InsertItem(int AIndex, const std::string& S, TObject* AObject);
  void FreeObjects() noexcept;

  std::vector<TStringItem> FList;
  bool FSorted = false;
  TDuplicates FDuplicates = TDuplicates::dupIgnore;
  bool FCaseSensitive = false;
  bool FOwnsObjects = false;
};

} // namespace kalvero
