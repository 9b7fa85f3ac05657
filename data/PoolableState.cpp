/*
 * Hands out pooled database states: a cached default state, reserved states and recyclable named
 * ones. A request builds a meta, has it completed with the database user's parameters, lets
 * TPoolableCollection::Get look for a match and otherwise creates a TStateItem with its own
 * connection; the state is then connected and given its defaults. Return frees the item for the
 * next taker. FCriticalSection guards items and user list and must be recursive, since methods
 * holding it call others that lock it again. Shutdown ends the service by setting FClosing, which
 * CheckOpen tests.
 */
#include "data/PoolableState.h"

#include "core/FileLog.h"
#include "core/SystemClassComponent.h"
#include "core/SystemKL.h"
#include "data/DbAdaptDBX.h"
#include "data/KalveroBroadcaster.h"
#include "platform/os/InstallationSettings.h"
#include "platform/rtl/Unicode.h"
#include "platform/rtl/Units.h"

namespace kalvero {
namespace {

constexpr std::string_view ReadOnlyStateName = "ReadOnlyState";
constexpr std::string_view DefaultStateComponentName = "DefaultStateCached";

// The keys HostName and Database are the ones the TStateItem constructor compares with the current
// user. An empty argument still adds its line, but its value reads as empty and that comparison is
// then skipped.
std::unique_ptr<TPoolMeta> WithParams(std::unique_ptr<TPoolMeta> AMeta, std::string_view AServerName,
                                      std::string_view ADatabaseName, std::string_view AUser_Name,
                                      std::string_view APassword) {
  AMeta->Params().Add("HostName=" + std::string(AServerName));
  AMeta->Params().Add("Database=" + std::string(ADatabaseName));
  AMeta->Params().Add("User_Name=" + std::string(AUser_Name));
  AMeta->Params().Add("Password=" + std::string(APassword));
  return AMeta;
}

} // namespace

// --- TStateItem -------------------------------------------------------------------------------------------

TStateItem::TStateItem(TStateCollection* Collection, std::unique_ptr<TPoolMeta> APoolMeta)
    : TPoolableItem(Collection, std::move(APoolMeta), "TStateItem") {
  TDbUserCollection* List = Collection->DBUserList();
  TDbUser* Current = List->CurrentDbUser();
  const TStringList& MetaParams = PoolMeta()->Params();
  const std::string Host = MetaParams.Values("HostName");
  const std::string Db = MetaParams.Values("Database");
  // The state takes its user from the list but its connection parameters from the meta, so both
  // must name the same server and database. With no current user, or with host or database missing
  // in the meta, there is nothing to compare.
  if (Current != nullptr && !Host.empty() && !Db.empty() &&
      (Host != Current->Params().Values("HostName") || Db != Current->Params().Values("Database")))
    throw EKalveroException::CreateFmt("TStateItem", "Create",
                                       "DbUser at current index does not mach metadata (Meta: Host=%s; "
                                       "Db=%s; DbUser: Index=%d; Host=%s; Db=%s)",
                                       {Host, Db, List->Index(), Current->Params().Values("HostName"),
                                        Current->Params().Values("Database")});

  // Works on a copy: the provider entry is removed before the parameters go to the connection,
  // while the meta keeps it for SwitchUser.
  TStringList Params(MetaParams);
  const std::string Provider = Params.Values("DbAccessProvider");
  if (Provider != DbAccessProviderText[static_cast<int>(TDbAccessProviderType::daptDbx)])
    throw EKalveroException("TStateItem", "Create",
                            "No database state for the access provider '" + Provider + "'");
  const int P = Params.IndexOfName("DbAccessProvider");
  if (P >= 0) Params.Delete(P);

  auto* State = TComponent::Make<TPSQLConnection>(Poolable::Pool());
  // The state has been given a pointer to this item, which ceases to exist when the constructor
  // throws. FDbState is not set yet either, so the state has to be deleted here or it would stay
  // under the pool component.
  try {
    State->SetPoolStateItem(this);
    State->SetDbUser(Current);
    State->SetupConnection(std::to_string(ID()), Params, PoolMeta()->InstanceName() == ReadOnlyStateName,
                           static_cast<std::uint16_t>(ConnectionLockTimeOutDefault));
  } catch (...) {
    delete State; // leaves the pool component
    throw;
  }
  FDbState = State;
}

// Looks up the user that fits the item's own parameters and compares its index with the current
// one; true means that the list has moved to another user since.
bool TStateItem::DBUserChanged() const {
  auto* C = static_cast<TStateCollection*>(Collection());
  return C->DBUserList()->IndexOfDbUser(PoolMeta()->Params()) != C->DBUserList()->Index();
}

// --- TStateCollection -------------------------------------------------------------------------------------

TStateCollection::TStateCollection() {
  SetCapacity(30);
}

// The cached pointer goes first, so that it does not outlive its state. Clear runs here because
// the user list and the mutex are still alive; by the time the base destructor runs, the members
// of this class are gone.
TStateCollection::~TStateCollection() {
  FDefaultState.store(nullptr);
  Clear();
}

// Created on first use, under the lock so that two threads cannot each make a list. The list stays
// owned by the collection.
TDbUserCollection* TStateCollection::DBUserList() {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  if (!FDbUserList) FDbUserList = std::make_unique<TDbUserCollection>();
  return FDbUserList.get();
}

TStateItem* TStateCollection::ItemOf(const TDbState* AState) const {
  for (int I = 0; I < Count(); ++I)
    if (Items(I)->DbState() == AState) return Items(I);
  return nullptr;
}

// Callers hold FCriticalSection, under which Shutdown sets the flag. A default state already
// published is returned before this test is reached.
void TStateCollection::CheckOpen() const {
  if (FClosing)
    throw EKalveroException(ClassName(), "Get",
                            "The state pool is shutting down; no state can be handed out.");
}

void TStateCollection::SetDbUserFilePath(std::string_view AValue) {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  FDbUserFilePath = std::string(AValue);
}

// Fills the user list once from the logon file. A path set by SetDbUserFilePath after that has no
// effect here while the list has entries.
void TStateCollection::Init() {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  TDbUserCollection* List = DBUserList();
  if (List->Count() == 0) TDbUserSys::Create(List, "", FDbUserFilePath, TPoolType::ptNormal);
}

// Splits at semicolons and skips empty pieces. For "A=1;B=2", 7 characters long, the pieces start
// at 0 and 4; the last one ends at 7, which sets Start to 8 and ends the loop. A trailing
// semicolon gives one more round that adds nothing.
void TStateCollection::Init(TPoolType APoolType, std::string_view ConnectionString) {
  TStringList Lines;
  std::size_t Start = 0;
  while (Start <= ConnectionString.size()) {
    std::size_t End = ConnectionString.find(';', Start);
    if (End == std::string_view::npos) End = ConnectionString.size();
    if (End > Start) Lines.Add(std::string(ConnectionString.substr(Start, End - Start)));
    Start = End + 1;
  }
  Init(APoolType, Lines);
}

void TStateCollection::Init(TPoolType /*APoolType: the set is taken as given*/, const TStrings& AParams) {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  DBUserList()->Sync(AParams);
}

// A meta that names its own host keeps its parameters, and one without a host takes those of the
// current user. The provider is set last, so it replaces a value that came in with the user's
// parameters.
void TStateCollection::UpdateMeta(TPoolMeta& AMeta, TDbAccessProviderType AProvider) {
  TDbUserCollection* List = DBUserList();
  if (List->Count() == 0) return;
  if (AMeta.Params().Values("HostName").empty())
    if (TDbUser* Current = List->CurrentDbUser()) AMeta.Params().AddStrings(Current->Params());
  AMeta.Params().SetValue("DbAccessProvider", DbAccessProviderText[static_cast<int>(AProvider)]);
}

TStateItem* TStateCollection::CreateItem(std::unique_ptr<TPoolMeta> AMeta) {
  return new TStateItem(this, std::move(AMeta)); // owned by this collection
}

// May throw, and the callers then give the item back. A pooled connection that is still alive
// passes both tests and just gets its defaults set again, so settings of the previous user do not
// carry over by omission.
void TStateCollection::PrepareConnection(TDbState* AState, bool AReused) {
  // A connection that died while pooled is opened afresh rather than handed out dead.
  if (AState->GetConnected() && AState->TransactionCount() < 0) AState->SetConnected(false);
  if (!AState->GetConnected()) AState->SetConnected(true);
  AState->SetExplicitDefaults(AReused);
}

// Announces a newly opened connection. With 2 items before and 3 now the message may go out; with
// 2 and 2 nothing was added and it does not. The database name is compared without regard to case,
// the state name exactly.
void TStateCollection::Notify41(TDbState* AState, int ACountBefore, std::string_view AName) {
  if (!AState->GetConnected() || Count() <= ACountBefore) return;
  if (AnsiUpperCase(AState->GetDatabaseName()) == "MSDB" || AName == "SingleUserMode") return;
  if (BroadcasterExists())
    if (TKalveroBroadcaster* B = Broadcaster()) B->Notify(bmStateConnected, AState);
}

TDbState* TStateCollection::Get(TDbAccessProviderType AProvider, bool WithPut) {
  // Path without the lock: the acquire load pairs with the release store at the end, so a thread
  // that sees the pointer also sees the finished set-up.
  if (TDbState* Cached = FDefaultState.load(std::memory_order_acquire)) return Cached;
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  // Looked at again under the lock, since another thread may have published the state while this
  // one waited.
  if (TDbState* Cached = FDefaultState.load(std::memory_order_acquire)) return Cached;
  CheckOpen();
  Init();
  std::unique_ptr<TPoolMeta> Meta;
  if (SingleUserMode) {
    const TDbUser* Current = DBUserList()->CurrentDbUser();
    Meta = TPoolMetaFactory::Singleton(
        "SingleUserMode_" + (Current ? Current->DatabaseName() : std::string()), true);
  } else {
    Meta = TPoolMetaFactory::Singleton(ReadOnlyStateName, true);
  }
  UpdateMeta(*Meta, AProvider);
  TPoolableItem* Found = TPoolableCollection::Get(Meta);
  TDbState* State = nullptr;
  const bool Reused = Found != nullptr;
  if (Found != nullptr) {
    State = static_cast<TStateItem*>(Found)->DbState();
  } else {
    // Without WithPut the call is a mere lookup: the unused meta is freed and nothing is created.
    if (!WithPut) return nullptr;
    State = CreateItem(std::move(Meta))->DbState();
    State->SetName(std::string(DefaultStateComponentName));
  }
  // If connecting or the event handler throws, FDefaultState stays null and the next request comes
  // through the locked path again. The handler runs with the lock held and before other threads
  // can get the state from the cache.
  if (!State->GetConnected()) {
    State->SetConnected(true);
    State->SetExplicitDefaults(Reused);
    if (OnDefaultStateConnect) OnDefaultStateConnect(State);
  }
  // Published only when fully set up: later requests take it without the lock.
  FDefaultState.store(State, std::memory_order_release);
  return State;
}

TDbState* TStateCollection::Get(std::string_view AName, bool AReserved, TDbAccessProviderType AProvider) {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  CheckOpen();
  const int CountBefore = Count();
  Init();
  // In single user mode the requested name and the reserved flag are ignored, and every caller
  // shares the one default state.
  if (SingleUserMode) return Get(AProvider, true);
  std::unique_ptr<TPoolMeta> Meta;
  if (AReserved)
    Meta = TPoolMetaFactory::Singleton(AName, false);
  else
    Meta = TPoolMetaFactory::Range(AName, 0, true, 30, 60);
  UpdateMeta(*Meta, AProvider);
  TPoolableItem* Found = TPoolableCollection::Get(Meta);
  const bool Reused = Found != nullptr;
  auto* Item = Reused ? static_cast<TStateItem*>(Found) : CreateItem(std::move(Meta));
  try {
    // A switch postponed while the state was held, or one that failed on return, is made up before
    // the connection is used.
    if (Item->FUserSwitchPending) SwitchUser(Item);
    PrepareConnection(Item->DbState(), Reused);
  } catch (...) {
    // A state that could not be prepared goes back, or its name would stay taken for the whole run.
    TPoolableCollection::Return(Item);
    throw;
  }
  if (!Reused) Notify41(Item->DbState(), CountBefore, AName);
  return Item->DbState();
}

TDbState* TStateCollection::Get(std::unique_ptr<TPoolMeta> AItemMeta, TDbAccessProviderType AProvider,
                                bool ANotify) {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  CheckOpen();
  const int CountBefore = Count();
  Init();
  if (SingleUserMode) return Get(AProvider, true);
  // Must come before an item is created, because the TStateItem constructor compares the meta's
  // host and database with the current user of this list.
  DBUserList()->Sync(AItemMeta->Params());
  AItemMeta->Params().SetValue("DbAccessProvider", DbAccessProviderText[static_cast<int>(AProvider)]);
  // Copied now, because the meta is freed on reuse or moved into the new item, and Notify41 needs
  // the name afterwards.
  const std::string Name = AItemMeta->InstanceName();
  TPoolableItem* Found = TPoolableCollection::Get(AItemMeta);
  const bool Reused = Found != nullptr;
  auto* Item = Reused ? static_cast<TStateItem*>(Found) : CreateItem(std::move(AItemMeta));
  try {
    PrepareConnection(Item->DbState(), Reused);
  } catch (...) {
    TPoolableCollection::Return(Item);
    throw;
  }
  if (!Reused && ANotify) Notify41(Item->DbState(), CountBefore, Name);
  return Item->DbState();
}

// Null and states not in this pool are ignored, though the transaction test comes first and
// applies to a foreign state too. The item is freed before a pending user switch, so a failing
// reconnect cannot keep it held.
void TStateCollection::Return(TDbState* AState) {
  if (AState == nullptr) return;
  if (AState->InTransaction() && AState->TransactionCount() > 0)
    throw EKalveroException(ClassName(), "Return",
                            "You cannot drop a state (" + AState->GetTitle() +
                                ") which is in a transaction!");
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  TStateItem* Item = ItemOf(AState);
  if (Item == nullptr) return;
  TPoolableCollection::Return(Item);
  if (Item->FUserSwitchPending) {
    try {
      SwitchUser(Item);
    } catch (...) {
      // The switch is tried again when the state is next handed out.
    }
  }
}

// The connection is closed before its parameters change and opened again at the end. Assign
// replaces all entries of the meta, so the provider is saved and put back. The pending flag is
// cleared before reconnecting: if that fails, the new parameters are already in place and
// PrepareConnection connects the state when it is next handed out.
void TStateCollection::SwitchUser(TStateItem* AItem) {
  TDbUser* Current = DBUserList()->CurrentDbUser();
  if (Current == nullptr) return;
  TDbState* State = AItem->DbState();
  State->SetConnected(false);
  TStringList& MetaParams = AItem->PoolMeta()->Params();
  const std::string Provider = MetaParams.Values("DbAccessProvider");
  MetaParams.Assign(Current->Params());
  if (!Provider.empty()) MetaParams.SetValue("DbAccessProvider", Provider);
  State->SetParams(Current->Params());
  AItem->FUserSwitchPending = false;
  State->SetConnected(true);
}

void TStateCollection::UpdateSystemUser(std::string_view AUserName) {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  // Once more than two states are pooled the user is left as it is; with 2 the change still goes
  // through, with 3 it does not.
  if (AUserName.empty() || Count() > 2) return;
  TDbUser* Current = DBUserList()->CurrentDbUser();
  if (Current == nullptr) return;
  if (Current->Params().Values("User_Name") != AUserName) {
    Current->Params().SetValue("User_Name", AUserName);
    Current->Params().SetValue("Password", os::TInstallationSettings::Read("SignedInUserDbPassword"));
  }
  for (int I = 0; I < Count(); ++I) {
    TStateItem* Item = Items(I);
    TPoolMeta* Meta = Item->PoolMeta();
    // A shared singleton is in use for good and would never be given back, so it is switched at
    // once. Other states in use keep their connection until their holder returns them.
    const bool Held = Meta->InUse() && !Meta->IsSharedSingleton();
    if (Held) {
      Item->FUserSwitchPending = true; // switched when given back
      continue;
    }
    SwitchUser(Item);
  }
}

namespace {

// Without a log the message is dropped, so that reporting a failure does not itself fail.
void LogObserverFailure(std::string_view AMessage) {
  if (Log)
    Log->Add(TLogEntryType::letError, "TStateCollection.Shutdown", "An observer of the shutdown failed",
             "Msg", {std::string(AMessage)}, TParamPrintStyle::ppsBasic);
}

} // namespace

void TStateCollection::Shutdown(bool AtProgramEnd) {
  std::lock_guard<std::recursive_mutex> Guard(FCriticalSection);
  // A second call does nothing, so observers are told once at most.
  if (FClosing) return;
  bool Send = false;
  if (BroadcasterExists()) {
    if (GetProgramVariant() == TProgramVariant::Formloader)
      Send = true;
    else if (!AtProgramEnd)
      Send = Context::NexusAssigned() && Context::Nexus()->FindComponent("TPool_Singleton") != nullptr;
  }
  if (Send)
    if (TKalveroBroadcaster* B = Broadcaster()) {
      // The pool closes whatever an observer does: an error escaping here would leave it open and the root
      // unfreed at program end.
      try {
        B->Notify(bmStatePoolDestroyed, this);
      } catch (const std::exception& E) {
        LogObserverFailure(E.what());
      } catch (...) {
        LogObserverFailure("unknown exception");
      }
    }
  // Set after the notification, so observers running on this thread can still request states while
  // they clean up.
  FClosing = true;
}

std::unique_ptr<TPoolMeta> TStateCollection::Read(std::string_view AServerName,
                                                  std::string_view ADatabaseName, std::string_view AUser_Name,
                                                  std::string_view APassword) {
  return WithParams(TPoolMetaFactory::Singleton("ReadOnly", true), AServerName, ADatabaseName, AUser_Name,
                    APassword);
}

std::unique_ptr<TPoolMeta> TStateCollection::Reserve(std::string_view AInstanceName,
                                                     std::string_view AServerName,
                                                     std::string_view ADatabaseName,
                                                     std::string_view AUser_Name,
                                                     std::string_view APassword) {
  return WithParams(TPoolMetaFactory::Singleton(AInstanceName, false), AServerName, ADatabaseName, AUser_Name,
                    APassword);
}

// The range is not recyclable, and the factory refuses periods for such a range, hence the zeros.
std::unique_ptr<TPoolMeta> TStateCollection::Write(std::string_view AUsedByName, std::string_view AServerName,
                                                   std::string_view ADatabaseName,
                                                   std::string_view AUser_Name, std::string_view APassword) {
  return WithParams(TPoolMetaFactory::Range(AUsedByName, 0, false, 0, 0), AServerName, ADatabaseName,
                    AUser_Name, APassword);
}

namespace PoolableState {
TStateCollection* StatePool() {
  return Poolable::Pool()->GetCollection<TStateCollection>();
}

// Creates neither pool nor collection, unlike StatePool, and so suits callers that must not bring
// the pool back to life.
TStateCollection* StatePoolAssigned() {
  TPool* P = Poolable::PoolAssigned();
  return P != nullptr ? static_cast<TStateCollection*>(P->FindCollection(TStateCollection::StaticClassName()))
                      : nullptr;
}
} // namespace PoolableState

} // namespace kalvero
