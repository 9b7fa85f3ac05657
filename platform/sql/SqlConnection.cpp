/*
 * Holds the driver-independent half of the SQL layer: parameter lists, lookup of result columns, a
 * cursor over fetched rows, and two registries, one of drivers and one of emulated functions.
 * Names are compared through SameWord throughout, by linear search over small vectors that keep
 * insertion order. CreateConnection registers the built-in drivers once, then looks up a factory
 * and calls it. Each registry is shared by the whole process and guarded by its own mutex;
 * parameter lists, cursors and connections take no lock here.
 */
#include "platform/sql/SqlConnection.h"

#include "platform/sql/tsql/TsqlTokenizer.h"

#include <mutex>

namespace kalvero::sql {

TParamList::TParamList(std::initializer_list<TParam> AItems) {
  // Going through Set means a name given twice keeps its first place and takes the last value.
  for (const TParam& P : AItems) Set(P.Name, P.Value);
}

void TParamList::Set(std::string_view AName, Variant AValue) {
  // Adding a new name may reallocate FItems, so a pointer got from Find must not be kept across
  // Set.
  if (Variant* V = Find(AName))
    *V = std::move(AValue);
  else
    FItems.push_back(TParam{std::string(AName), std::move(AValue)});
}

const Variant* TParamList::Find(std::string_view AName) const {
  for (const TParam& P : FItems)
    if (SameWord(P.Name, AName)) return &P.Value;
  return nullptr;
}

Variant* TParamList::Find(std::string_view AName) {
  for (TParam& P : FItems)
    if (SameWord(P.Name, AName)) return &P.Value;
  return nullptr;
}

void TParamList::Reshape(const std::vector<std::string>& ANames) {
  std::vector<TParam> Next;
  Next.reserve(ANames.size());
  for (const std::string& N : ANames) {
    const Variant* Old = Find(N);
    // Copied, not moved: FItems must stay intact for later lookups, as ANames may repeat a name.
    // The entry takes the spelling in ANames.
    Next.push_back(TParam{N, Old ? *Old : Variant()});
  }
  FItems = std::move(Next);
}

int TResultSet::FieldIndex(std::string_view AName) const {
  for (std::size_t I = 0; I < Columns.size(); ++I)
    if (SameWord(Columns[I].Name, AName)) return static_cast<int>(I);
  return -1;
}

std::vector<std::string> ParamNamesOf(std::string_view ASql) {
  std::vector<std::string> Names;
  if (ASql.find(':') == std::string_view::npos)
    return Names; // a long script without parameters is not scanned
  for (const Token& T : TokenizeTsql(ASql)) {
    if (T.Kind != TokKind::Param) continue;
    const std::string_view Name = T.Text(ASql).substr(1);
    bool Seen = false;
    // For ":A, :b, :a" this gives A and b: the first spelling stays.
    for (const std::string& N : Names) Seen = Seen || SameWord(N, Name);
    if (!Seen) Names.emplace_back(Name);
  }
  return Names;
}

namespace {

// A result fetched whole, handed out row by row; each row handed out is let go of.
class TFetchedCursor final : public TRowCursor {
public:
  explicit TFetchedCursor(TResultSet AResult) : FResult(std::move(AResult)) {}
  const std::vector<TColumn>& Columns() const override { return FResult.Columns; }
  bool Next(std::vector<Variant>& ARow) override {
    if (FNext >= FResult.Rows.size()) return false;
    ARow.swap(FResult.Rows[FNext]);
    // After the swap the slot holds the caller's previous row; this frees it and steps to the
    // next.
    std::vector<Variant>().swap(FResult.Rows[FNext++]);
    return true;
  }

private:
  TResultSet FResult;
  std::size_t FNext = 0;
};

} // namespace

std::unique_ptr<TRowCursor> FetchedCursor(TResultSet AResult) {
  return std::make_unique<TFetchedCursor>(std::move(AResult));
}

std::unique_ptr<TRowCursor> Connection::OpenCursor(std::string_view ASql, const TParamList& AParams) {
  // The whole batch has run before the first row is read, so its errors come from here and not
  // from Next.
  return FetchedCursor(std::move(Execute(ASql, AParams).Result));
}

std::string Connection::Param(std::string_view AName) const {
  for (const auto& [K, V] : FParams)
    if (SameWord(K, AName)) return V;
  return {};
}

void Connection::SetParam(std::string_view AName, std::string AValue) {
  for (auto& [K, V] : FParams)
    if (SameWord(K, AName)) {
      V = std::move(AValue);
      return;
    }
  FParams.emplace_back(std::string(AName), std::move(AValue));
}

std::string Connection::GetConnectString() const {
  std::string R;
  for (const auto& [K, V] : FParams) {
    if (!R.empty()) R += ';';
    R += K + "=" + V;
  }
  // Masked after joining, because MaskPasswords finds a value by the key in front of it.
  return MaskPasswords(R);
}

namespace {

struct TDriverList {
  std::mutex Lock;
  std::vector<std::pair<std::string, TDriverFactory>> Items;
};

TDriverList& Drivers() {
  // Built on first use, so a registration made during static initialisation finds the list ready.
  static TDriverList List;
  return List;
}

} // namespace

namespace {

struct TEmulatedFunctionList {
  std::mutex Lock;
  std::vector<TEmulatedFunction> Items;
};

TEmulatedFunctionList& Emulated() {
  static auto* List = new TEmulatedFunctionList; // never destroyed: connections may open during shutdown
  return *List;
}

} // namespace

void RegisterEmulatedFunction(TEmulatedFunction AFunction) {
  TEmulatedFunctionList& L = Emulated();
  std::lock_guard<std::mutex> Guard(L.Lock);
  // A replaced function moves to the end of the list, whereas a replaced driver keeps its place.
  std::erase_if(L.Items, [&](const TEmulatedFunction& F) { return SameWord(F.Name, AFunction.Name); });
  L.Items.push_back(std::move(AFunction));
}

std::vector<TEmulatedFunction> EmulatedFunctions() {
  TEmulatedFunctionList& L = Emulated();
  std::lock_guard<std::mutex> Guard(L.Lock);
  // Returns a copy made under the lock, so the caller can walk it while others register.
  return L.Items;
}

void RegisterDriver(std::string_view AName, TDriverFactory AFactory) {
  TDriverList& L = Drivers();
  std::lock_guard<std::mutex> Guard(L.Lock);
  for (auto& [Name, Factory] : L.Items)
    if (SameWord(Name, AName)) {
      Factory = AFactory;
      return;
    }
  L.Items.emplace_back(std::string(AName), AFactory);
}

std::unique_ptr<Connection> CreateConnection(std::string_view ADriverName) {
  static std::once_flag BuiltIn;
  std::call_once(BuiltIn, RegisterBuiltInDrivers);
  TDriverFactory Found = nullptr;
  {
    TDriverList& L = Drivers();
    std::lock_guard<std::mutex> Guard(L.Lock);
    for (const auto& [Name, Factory] : L.Items)
      if (SameWord(Name, ADriverName)) Found = Factory;
  }
  if (!Found) throw EDatabaseError("Unknown database driver: " + std::string(ADriverName));
  // Called after the lock is released, so a factory may use the driver registry itself without
  // deadlock.
  return Found();
}

} // namespace kalvero::sql
