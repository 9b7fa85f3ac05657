// Reads a batch a node at a time (statement, IF or block), recognises a statement of a shape met before from
// its bytes and takes over that shape's translation, and keeps the connection's shapes; the translation of a
// new statement is the layers below: TsqlScan (its tokens), TsqlTyping (its types and the conversions they
// decide) and TsqlWriting (the SQLite statement that carries them out).
#include "platform/sql/tsql/TsqlDialect.h"

#include "platform/sql/DatabaseError.h"
#include "platform/sql/tsql/RandomEviction.h"
#include "platform/sql/tsql/SecondUse.h"
#include "platform/sql/tsql/TsqlDates.h"
#include "platform/sql/tsql/TsqlTokenizer.h"
#include "platform/sql/tsql/TsqlTypes.h"
#include "platform/sql/tsql/TsqlWriting.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <climits>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <optional>
#include <pthread.h>
#include <unordered_map>
#include <unordered_set>
#include <utility>

namespace kalvero::sql {

using namespace translate;

namespace {

// A connection keeps this many shapes at most (as many as it keeps prepared statements, so that a script
// cycling through a few thousand shapes translates each once); a script of ever new shapes must not grow it
// without bound.
constexpr std::size_t ShapeCacheMaxEntries = 4096;
// And this much heap at most (TsqlHeapBytes) for the shapes, and for the far slots that recognise statements
// of the shapes met earlier (Translator::Far): a shape of a statement of some 300 literals holds about 36 KB,
// its far slot 50 KB, and 4,096 of each held 350 MB. A cycle of 1,500 INSERTs of 100 columns each, whose
// shapes hold 24 MB and their far slots 32 MB, is still found whole.
constexpr std::size_t ShapeCacheMaxBytes = 28 * 1024 * 1024;
constexpr std::size_t FarSlotsMaxBytes = 32 * 1024 * 1024;

// Up to N elements in place, more on the heap: what recognition reads of a slot lies with the slot, as a
// script that cycles through many shapes comes back to each after a while, when none of it is in a cache.
template <class T, std::size_t N> class InlineList {
public:
  InlineList() = default;
  InlineList(const InlineList&) = default;
  InlineList& operator=(const InlineList&) = default;
  // A list moved from is left empty, as a vector is (its count would otherwise outlive its heap part).
  InlineList(InlineList&& A) noexcept
      : Inline(A.Inline), Heap(std::move(A.Heap)), Count(std::exchange(A.Count, 0)) {}
  InlineList& operator=(InlineList&& A) noexcept {
    if (this != &A) {
      Inline = A.Inline;
      Heap = std::move(A.Heap);
      Count = std::exchange(A.Count, 0);
    }
    return *this;
  }
  std::size_t size() const { return Count; }
  bool empty() const { return Count == 0; }
  T* begin() { return Data(); }
  T* end() { return Data() + Count; }
  const T* begin() const { return Data(); }
  const T* end() const { return Data() + Count; }
  T& operator[](std::size_t I) { return Data()[I]; }
  const T& operator[](std::size_t I) const { return Data()[I]; }
  const T& back() const { return Data()[Count - 1]; }
  // What it holds beyond itself.
  std::size_t HeapBytes() const { return Heap.capacity() * sizeof(T); }
  void clear() {
    Count = 0;
    Heap.clear();
  }
  void push_back(const T& V) {
    if (Count < N) {
      Inline[Count++] = V;
      return;
    }
    if (Count == N) Heap.assign(Inline.begin(), Inline.end());
    Heap.push_back(V);
    ++Count;
  }
  InlineList& operator=(const std::vector<T>& A) {
    clear();
    for (const T& V : A) push_back(V);
    return *this;
  }

private:
  T* Data() { return Count <= N ? Inline.data() : Heap.data(); }
  const T* Data() const { return Count <= N ? Inline.data() : Heap.data(); }
  std::array<T, N> Inline{};
  std::vector<T> Heap; // all of them, once there are more than N
  std::size_t Count = 0;
};

// A literal of the last statement of a shape, with the one in its place in the statement at hand. Kept
// together, as a script of many shapes finds each shape's in memory it has not touched for a while.
struct EchoLiteral {
  Token Was;          // that statement's
  Token Read;         // the statement at hand's, as it is read
  char Form = '\0';   // a number's form (NumberForm), which every statement taken in keeps
  bool Same = false;  // the statement at hand's is written as that statement's (its value is in place)
  bool Whole = false; // the statement at hand's is a whole number of up to 18 digits, of the value Value
  std::int64_t Value = 0;
};

// A long script of a few statement shapes is recognised from its bytes once one statement of each shape has
// been translated, so that the statements that repeat one are neither read token by token nor translated
// again. The text from one literal to the next is compared with the last statement of that shape in one
// piece, and each literal is read where that statement had its own: tokens read from the same bytes from
// the same start are the same tokens, so the statement has that one's tokens but in its literals' values,
// and the same translation. The bytes after it are compared too, through the byte after the first word of
// the statement that follows (where reading decides that this word ends), so that the same token ends it
// for the same reason and the next statement starts at the same word. The first statement that repeats none
// is read token by token again from its start.
struct EchoState {
  bool Valid = false;
  // Kept from an earlier script: the positions below are in Own, a copy of that statement's text through the
  // compared bytes after it, rather than in the script at hand.
  bool Owned = false;
  std::size_t PrevStart = 0; // where the last statement of the shape started
  std::size_t PrevLast = 0;  // where its last token ended
  std::size_t EndSpan = 0;   // from there through the byte after the first word of the next statement
  std::size_t NextOff = 0;   // from there to that word
  InlineList<EchoLiteral, 8> Literals;                      // its literals, in order
  InlineList<std::pair<std::size_t, LiteralForm>, 4> Forms; // the forms the translation chose by
  std::string Own;
  // Its key and bytes outside literals as ReadSkeleton gives them, when recognition read them before it was
  // translated (a statement of a new shape is looked up so): retiring it need not read it again, and the
  // ring passes it by its key.
  bool KeyKnown = false;
  std::uint64_t Key = 0;
  std::size_t KeyBytes = 0;
};
constexpr std::uint32_t NoSlot = UINT32_MAX;
// A shape: the node last read of it, with its translation, and how to recognise the next. What recognition
// reads comes first.
struct Slot {
  std::uint32_t TwoAfter = NoSlot; // the slot of the statement two after its last one, as SlotAt has it
  // Its translation is the connection's for its shape, made with the schema as read: it may recognise
  // statements of later scripts too.
  bool Shared = false;
  // The cache did not take its shape (see SecondUse): the slot recognises statements while it is in the
  // ring, but does not go to the far slots.
  bool Once = false;
  // Its shape's place in the cache's uses (TsqlShapeCache::Impl::LastUse); NoSlot for none. After the cache
  // gave that place to another shape it marks that one used: only the cache's choice of what to give up
  // reads it.
  std::uint32_t ShapeId = NoSlot;
  EchoState Echo;
  TsqlNode Node;
};

// The slots that recognise statements of shapes met earlier (see Translator::Far), kept by the connection
// from one script to the next, each with its last statement's text, until the schema changes.
struct FarSlots {
  std::vector<Slot> Far;
  std::vector<std::uint64_t> FarKeys, FarAdded;
  std::vector<std::size_t> FarHeaps;
  std::unordered_multimap<std::uint64_t, std::uint32_t> FarIndex;
  std::size_t FarUsed = 0, FarLiterals = 0, FarBytes = 0, FarHeap = 0;
  std::uint64_t FarClock = 0;
};

} // namespace

namespace {

// A hash of N bytes from H on, a word at a time: a statement's shape key is a few hundred bytes, and
// std::hash costs several times as much on them. A collision costs only a comparison of the bytes.
std::uint64_t HashBytes(const char* A, std::size_t N, std::uint64_t H = 0) {
  constexpr std::uint64_t Mul = 0x9E3779B97F4A7C15u;
  H = (H ^ N) * Mul;
  std::uint64_t W;
  for (; N >= 8; A += 8, N -= 8) {
    std::memcpy(&W, A, 8);
    H = (H ^ W) * Mul;
    H ^= H >> 29;
  }
  W = 0;
  for (std::size_t I = 0; I < N; ++I)
    W |= static_cast<std::uint64_t>(static_cast<unsigned char>(A[I])) << (8 * I);
  H = (H ^ W) * Mul;
  return H ^ (H >> 29);
}

} // namespace

struct TsqlShapeCache::Impl {
  struct Shape {
    TsqlStatement Stmt; // without its literals' values
    LiteralForms Forms;
    std::uint32_t Id = 0;  // its place in LastUse
    std::size_t Bytes = 0; // the heap it holds with its key (ShapeBytes)
  };
  // A shape's key with its hash, made once per statement: the lookup, and the entry made when it misses, take
  // it as it is.
  struct Key {
    std::string Text;
    std::size_t Hash = 0;
  };
  struct KeyView {
    std::string_view Text;
    std::size_t Hash = 0;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(const Key& AKey) const { return AKey.Hash; }
    std::size_t operator()(const KeyView& AKey) const { return AKey.Hash; }
  };
  struct KeyEqual {
    using is_transparent = void;
    static bool Same(std::string_view A, std::size_t AHash, std::string_view B, std::size_t BHash) {
      return AHash == BHash && A == B;
    }
    bool operator()(const Key& A, const Key& B) const { return Same(A.Text, A.Hash, B.Text, B.Hash); }
    bool operator()(const KeyView& A, const Key& B) const { return Same(A.Text, A.Hash, B.Text, B.Hash); }
    bool operator()(const Key& A, const KeyView& B) const { return Same(A.Text, A.Hash, B.Text, B.Hash); }
  };
  using TMap = std::unordered_map<Key, Shape, KeyHash, KeyEqual>;
  TMap Map;
  // A full cache takes a new shape in only when it was met lately (see SecondUse), and more lately than the
  // one it would replace was used: the least lately used of a few picked at random. A script that cycles
  // through more shapes than the cache holds then keeps finding those it holds, where taking in each shape
  // met in its last round made every round give up shapes the next would find.
  struct Entry {
    const Key* K; // in Map
    std::uint32_t Id;
  };
  std::vector<Entry> Entries;
  std::vector<std::uint64_t> LastUse; // by Shape::Id: Clock when it was last used
  std::size_t Bytes = 0;              // the Bytes of Map's shapes
  std::uint64_t Clock = 0;            // counts the uses and the shapes asked for
  XorShift64 Random;
  SecondUse Admission;

  void Use(std::uint32_t AId) {
    if (AId < LastUse.size()) LastUse[AId] = ++Clock;
  }
  FarSlots Kept;                // held by the reader of a script while it reads
  std::uint64_t Generation = 0; // Clear()s so far
};

TsqlShapeCache::TsqlShapeCache() : F(std::make_unique<Impl>()) {}
TsqlShapeCache::~TsqlShapeCache() = default;
void TsqlShapeCache::Clear() {
  F->Map.clear();
  F->Bytes = 0;
  F->Entries.clear();
  F->LastUse.clear();
  F->Kept = FarSlots{};
  ++F->Generation;
}

namespace {

// Whether the first and the last word of N bytes (at least one word's worth, at most two) are the same at A
// and B: together they cover all N bytes.
template <class Word> bool SameEnds(const char* A, const char* B, std::size_t N) {
  Word A1, A2, B1, B2;
  std::memcpy(&A1, A, sizeof(Word));
  std::memcpy(&B1, B, sizeof(Word));
  std::memcpy(&A2, A + N - sizeof(Word), sizeof(Word));
  std::memcpy(&B2, B + N - sizeof(Word), sizeof(Word));
  return ((A1 ^ B1) | (A2 ^ B2)) == 0;
}

// Whether N bytes at A and B are the same. The pieces a script's statements are compared in are mostly a few
// dozen bytes long at most: those are compared in words, without a call.
[[gnu::always_inline]] inline bool SameBytes(const char* A, const char* B, std::size_t N) {
  if (N > 64) return std::memcmp(A, B, N) == 0;
  if (N > 16) {
    // A word at a time, the last one overlapping the one before.
    std::uint64_t WA, WB;
    for (std::size_t I = 0; I + 8 < N; I += 8) {
      std::memcpy(&WA, A + I, 8);
      std::memcpy(&WB, B + I, 8);
      if (WA != WB) return false;
    }
    std::memcpy(&WA, A + N - 8, 8);
    std::memcpy(&WB, B + N - 8, 8);
    return WA == WB;
  }
  if (N >= 8) return SameEnds<std::uint64_t>(A, B, N);
  if (N >= 4) return SameEnds<std::uint32_t>(A, B, N);
  for (std::size_t I = 0; I < N; ++I)
    if (A[I] != B[I]) return false;
  return true;
}

class Translator : TsqlWriting {
public:
  Translator(std::string_view ASql, const TsqlTarget& ATarget, TsqlShapeCache::Impl* ACache = nullptr)
      : TsqlWriting(ASql, ATarget), Cache(ACache) {
    if (Cache == nullptr) return;
    SwapKept(Cache->Kept);
    Generation = Cache->Generation;
  }
  Translator(const Translator&) = delete;
  Translator& operator=(const Translator&) = delete;
  ~Translator() {
    if (Cache != nullptr) KeepSlots();
  }

  TsqlBatch Run() {
    TsqlBatch B;
    SkipSemicolons();
    while (Has(P)) {
      B.Nodes.push_back(ParseNode());
      Forget(P);
      SkipSemicolons();
    }
    return B;
  }

  // The next node of the batch, valid until the next call; null at the end. A statement that repeats one of
  // the last few statements but in its literals keeps that one's translation with the new values (see Slot).
  const TsqlNode* NextNode() {
    GiveBack();
    if (Served < AheadCount) return Serve(Served++);
    if (Echoing) {
      ReadAhead();
      if (AheadCount > 0) return Serve(Served++);
      ResumeReading();
    }
    Forget(P);
    SkipSemicolons();
    if (!Has(P)) return nullptr;
    if (IsWord(P, "WITH")) WithAfterNode(P);
    std::uint8_t& Follows = LastFar ? AfterFar : Successor[Order[0]];
    Touch(Ring.size() - 1); // the least recently used slot takes the statement
    Follows = Order[0];
    LastFar = false;
    Slot& X = Ring[Order[0]];
    Retire(X);
    X.Echo.Valid = X.Shared = X.Once = false;
    X.TwoAfter = X.ShapeId = NoSlot;
    Record(Order[0]);
    const bool SchemaAsRead = !SawDdl;
    if (Is(P, KwStarter) && Is(P, KwBlock)) { // IF, BEGIN, ELSE or END
      X.Node = ParseNode();
      if (SchemaAsRead && SawDdl) ForgetEchoes();
      return &X.Node;
    }
    const std::size_t End = FindEnd(P);
    const bool Keyed = Cache != nullptr && ShapeKey(P, End);
    const bool AsRead = Keyed && Key[0] == 'S';
    if (const Shape* Kept = Keyed ? TakeShape(P, End, X.Node) : nullptr) {
      TakeEcho(X, P, End, LiteralTokens, Kept->Forms);
      X.Shared = AsRead;
      X.ShapeId = Kept->Id;
      Cache->Use(Kept->Id);
    } else {
      if (Keyed) Follows = NewGuess;
      X.Node = TsqlNode{};
      X.Node.Stmt = Statement(P, End);
      if (SchemaAsRead && SawDdl) ForgetEchoes();
      LiteralForms Forms;
      if (Slots(P, End, X.Node.Stmt, Forms)) {
        X.Shared = Keyed && KeepShape(X.Node.Stmt, Forms, X.Once, X.ShapeId) && AsRead;
        TakeEcho(X, P, End, SlotTokens, Forms);
      }
    }
    P = End;
    return &X.Node;
  }

  // The hint of the statement after the one NextNode gave, when it was read already (see Ahead); only a far
  // slot's, as the ring's statements ran a few statements ago and are in the caches still.
  const TsqlNativeHint* NextHint() const {
    if (Served >= AheadCount || Ahead[Served].Slot < Ring.size()) return nullptr;
    const TsqlNativeHint& H = SlotAt(Ahead[Served].Slot).Node.Stmt.Expr.Native;
    return H.Statement != nullptr ? &H : nullptr;
  }

  // The schema changes read so far have run: what follows reads the columns' types as they are now.
  void SchemaRan() {
    SawDdl = false;
    DeclaredColumns.clear();
    ForgetEchoes();
  }

private:
  using Shape = TsqlShapeCache::Impl::Shape;
  TsqlShapeCache::Impl* Cache;            // the connection's shapes, when the reader has them
  std::string Key;                        // the shape of the statement at hand
  std::size_t KeyHash = 0;                // and its hash
  std::vector<std::size_t> LiteralTokens; // the statement at hand's literals, as its shape has them
  std::vector<std::size_t> SlotTokens;    // the same, as its translation bound them

  // The shape of the statement [B, E) into Key: its tokens and where they meet without a gap, each literal as
  // a slot of its kind (text, Unicode text, whole, decimal or floating number), each client parameter with
  // the kind of its value, and whether the batch changed the schema before it. False for a statement kept out
  // of the cache: one naming a variable (whose type its batch decides), or with a money sign, which the
  // translation refuses by its text.
  bool ShapeKey(std::size_t B, std::size_t E) {
    LiteralTokens.clear();
    // Measured first, then written in place: appending costs more than the bytes themselves.
    std::size_t Size = 1;
    for (std::size_t I = B; I < E; ++I) {
      const Token& K = Tok(I);
      if (K.Kind == TokKind::Variable || S[K.Pos] == '$') return false;
      Size += 1 + (K.Kind == TokKind::Param ? 1 : 0);
      if (IsLiteralToken(K))
        Size += K.Kind == TokKind::Number ? 1 : 0;
      else
        Size += sizeof K.Len + K.Len;
    }
    Key.resize(Size);
    char* At = Key.data();
    *At++ = SawDdl ? 'D' : 'S';
    for (std::size_t I = B; I < E; ++I) {
      const Token& K = Tok(I);
      // Whether it follows the token before without a gap: the translation writes the tokens so.
      const bool Tight = I > B && Tok(I - 1).Pos + Tok(I - 1).Len == K.Pos;
      *At++ = static_cast<char>(static_cast<int>(K.Kind) | (Tight ? 0x80 : 0));
      if (K.Kind == TokKind::Param) *At++ = static_cast<char>(ParamKindAt(I));
      if (IsLiteralToken(K)) {
        if (K.Kind == TokKind::Number) *At++ = NumberForm(K.Text(S));
        LiteralTokens.push_back(I);
        continue;
      }
      const std::uint32_t Len = K.Len;
      std::memcpy(At, &Len, sizeof Len);
      std::memcpy(At + sizeof Len, S.data() + K.Pos, K.Len);
      At += sizeof Len + K.Len;
    }
    KeyHash = HashBytes(Key.data(), Key.size());
    return true;
  }

  // A number literal's form as a shape has it: whole, decimal or floating. A translation may choose by it (a
  // decimal stored into an int column is converted row by row, a whole one is not).
  static char NumberForm(std::string_view AText) {
    // One pass without calls: a repeated statement's numbers are read by the million.
    char Form = 'i';
    for (const char C : AText) {
      if (C >= '0' && C <= '9') continue; // most of a number's bytes
      if (C == 'e' || C == 'E') return 'f';
      if (C == '.') Form = 'd';
    }
    return Form;
  }

  // The statement [B, E) through the translation of its shape, when the cache has it and its literals have
  // the forms that translation chose by; null otherwise (AOut is then to be filled anew).
  const Shape* TakeShape(std::size_t B, std::size_t E, TsqlNode& AOut) {
    const auto Found = Cache->Map.find(TsqlShapeCache::Impl::KeyView{Key, KeyHash});
    if (Found == Cache->Map.end()) return nullptr;
    const Shape& H = Found->second;
    TsqlStatement& St = AOut.Stmt;
    St = H.Stmt; // into the room of the node before
    std::vector<Variant>& Values = St.Expr.Literals;
    for (std::size_t K = 0; K < LiteralTokens.size(); ++K)
      if (!LiteralValue(LiteralTokens[K], Values[K])) return nullptr;
    for (const auto& [Index, Form] : H.Forms)
      if (!HasForm(Values[Index], Form, Text(LiteralTokens[Index]))) return nullptr;
    St.Text = StatementText(B, E);
    AOut.NodeKind = TsqlNode::Kind::Statement;
    AOut.Children.clear();
    return &H;
  }

  // Whether the translation St of the statement at hand is the connection's for its shape from now on (its
  // place in the cache's uses into AId); not where the cache is full and keeps the shapes it has (AOnce then,
  // see TsqlShapeCache::Impl::Entries).
  bool KeepShape(TsqlStatement& St, const LiteralForms& AForms, bool& AOnce, std::uint32_t& AId) {
    if (St.Action != TsqlAction::Sql || SlotTokens != LiteralTokens) return false;
    TsqlShapeCache::Impl& C = *Cache;
    auto Found = C.Map.find(TsqlShapeCache::Impl::KeyView{Key, KeyHash});
    if (Found == C.Map.end()) {
      std::uint32_t Id = static_cast<std::uint32_t>(C.LastUse.size());
      std::size_t Place = C.Entries.size();
      const std::size_t Bytes = ShapeBytes(Key, St, AForms);
      if (C.Map.size() >= ShapeCacheMaxEntries || C.Bytes + Bytes > ShapeCacheMaxBytes) {
        const std::uint64_t Seen = C.Admission.SeenAt(KeyHash, ++C.Clock);
        if (C.Entries.empty()) { // larger than all the cache may hold
          AOnce = true;
          return false;
        }
        Place = EarliestOf<AdmittedEvictionSamples>(
            C.Random, C.Entries.size(), [&C](std::size_t J) { return C.LastUse[C.Entries[J].Id]; });
        const auto Victim = C.Map.find(*C.Entries[Place].K);
        // Taken in in the place of one shape, whose room it must fit in.
        if (Seen == 0 || Seen <= C.LastUse[C.Entries[Place].Id] ||
            C.Bytes - Victim->second.Bytes + Bytes > ShapeCacheMaxBytes) {
          AOnce = true;
          return false;
        }
        C.Admission.Forget(KeyHash);
        Id = C.Entries[Place].Id;
        C.Bytes -= Victim->second.Bytes;
        C.Map.erase(Victim);
      } else {
        C.LastUse.push_back(0);
        C.Entries.emplace_back();
      }
      Found = C.Map.emplace(TsqlShapeCache::Impl::Key{Key, KeyHash}, Shape{}).first;
      Found->second.Id = Id;
      C.Entries[Place] = {&Found->first, Id};
    }
    Shape& H = Found->second;
    AId = H.Id;
    C.Use(H.Id);
    {
      // Each statement that takes the shape over reads its own values: St's are not copied (a thousand
      // texts of a VALUES list would be), only their number.
      struct Lent {
        std::vector<Variant>& Values;
        std::vector<Variant> Kept = std::move(Values);
        ~Lent() { Values = std::move(Kept); }
      } Values{St.Expr.Literals};
      St.Expr.Literals.clear();
      H.Stmt = St;
      H.Stmt.Expr.Literals.resize(Values.Kept.size());
    }
    H.Stmt.Text = {};
    H.Forms = AForms;
    C.Bytes -= H.Bytes;
    H.Bytes = ShapeBytes(Found->first.Text, H.Stmt, H.Forms);
    C.Bytes += H.Bytes;
    return true;
  }

  // The heap a shape holds, with its key and its entry in the map.
  static std::size_t ShapeBytes(const std::string& AKey, const TsqlStatement& St,
                                const LiteralForms& AForms) {
    return sizeof(TsqlShapeCache::Impl::TMap::value_type) + 32 + TsqlHeapBytes(AKey) + TsqlHeapBytes(St) +
           AForms.capacity() * sizeof(LiteralForms::value_type);
  }

  // The heap far slot X holds, with the copy of its statement's text it keeps past the script.
  static std::size_t SlotBytes(const Slot& X) {
    const EchoState& E = X.Echo;
    const std::size_t Own = E.Owned ? TsqlHeapBytes(E.Own) : E.PrevLast + E.EndSpan - E.PrevStart + 32;
    return sizeof(Slot) + 64 + TsqlHeapBytes(X.Node.Stmt) + TsqlHeapBytes(X.Node.Children) +
           E.Literals.HeapBytes() + E.Forms.HeapBytes() + Own;
  }

  // Enough for scripts that interleave a few kinds of statement, or one kind with literals of a few kinds.
  std::array<Slot, 8> Ring;
  std::array<std::uint8_t, 8> Order = {0, 1, 2, 3, 4, 5, 6, 7}; // Ring's slots, most recently used first
  // The slot that took the statement after each slot's last one (NoGuess: none yet; FarGuess: a far slot;
  // NewGuess: a statement of a shape the connection had not met). A script that repeats a cycle of shapes
  // wants the least recently used slot of the cycle next, which the order above would try last.
  static constexpr std::uint8_t NoGuess = 8, FarGuess = 9, NewGuess = 10;
  std::array<std::uint8_t, 8> Successor = {NoGuess, NoGuess, NoGuess, NoGuess,
                                           NoGuess, NoGuess, NoGuess, NoGuess};
  bool LastFar = false; // the last statement was a far slot's (then AfterFar is its successor)
  std::uint8_t AfterFar = NoGuess;
  bool Echoing = false;      // the last node recognises its successor: the statement at hand starts at Start
  std::size_t Start = 0;     // where the statement at hand starts: its first word
  std::size_t LastStart = 0; // where the statement before it started

  // The slots the ring let go of, for scripts that cycle through more shapes than it holds: a statement the
  // ring does not recognise is looked up by its bytes outside its literals (see ReadSkeleton), so that one
  // of a shape met earlier in the batch is still recognised from its bytes rather than read token by token.
  // Their numbers follow the ring's (Ring.size() + the place in Far).
  static constexpr std::size_t FarMax = ShapeCacheMaxEntries;
  static constexpr std::size_t FarStatementMax = 4096; // bytes
  std::vector<Slot> Far;
  std::vector<std::uint64_t> FarKeys;                             // each one's key in FarIndex
  std::vector<std::uint64_t> FarAdded;                            // and when it came, by FarClock
  std::vector<std::size_t> FarHeaps;                              // and the heap it holds (SlotBytes)
  std::size_t FarHeap = 0;                                        // the FarHeaps of all of Far
  std::uint64_t FarClock = 0;                                     // slots taken into Far so far
  std::unordered_multimap<std::uint64_t, std::uint32_t> FarIndex; // by key: the places of the slots in use
  std::size_t FarUsed = 0;      // Far's slots in use (the others are room kept from before a schema change)
  std::size_t FarLiterals = 0;  // the most literals of a slot in use
  std::size_t FarBytes = 0;     // the most bytes outside literals of a slot in use
  XorShift64 FarRandom;         // for the slots to give up once Far is full
  std::uint64_t Generation = 0; // the cache's when the far slots were taken from it

  void SwapKept(FarSlots& AKept) {
    std::swap(Far, AKept.Far);
    std::swap(FarKeys, AKept.FarKeys);
    std::swap(FarAdded, AKept.FarAdded);
    std::swap(FarHeaps, AKept.FarHeaps);
    std::swap(FarHeap, AKept.FarHeap);
    std::swap(FarClock, AKept.FarClock);
    std::swap(FarIndex, AKept.FarIndex);
    std::swap(FarUsed, AKept.FarUsed);
    std::swap(FarLiterals, AKept.FarLiterals);
    std::swap(FarBytes, AKept.FarBytes);
  }

  // The script is read: the slots whose translation the connection shares go back to it for the scripts
  // that follow, each with a copy of its statement's text, so that the first statement of a shape in the
  // next script is recognised from its bytes too. Nothing is kept where the schema changed meanwhile, or
  // where statements read ahead were not all handed out (a slot's values are then another statement's), or
  // where memory runs short meanwhile: a destructor calls it, and the connection's slots were the reader's
  // while it read, so that the next script reads its first statements token by token.
  void KeepSlots() noexcept {
    if (Cache->Generation != Generation || Served != AheadCount) return;
    try {
      for (Slot& X : Ring)
        if (X.Shared) Retire(X);
      for (std::size_t I = 0; I < FarUsed; ++I) {
        Slot& X = Far[I];
        EchoState& Echo = X.Echo;
        // A client parameter's type is that of the value the next script binds, which may be of another kind.
        if (!X.Shared || Echo.PrevLast - Echo.PrevStart > FarStatementMax || BindsParam(X.Node.Stmt))
          Echo.Valid = false;
        if (!Echo.Valid || Echo.Owned) continue;
        const std::size_t From = Echo.PrevStart;
        Echo.Own.assign(S.substr(From, Echo.PrevLast + Echo.EndSpan - From));
        for (EchoLiteral& L : Echo.Literals) L.Was.Pos -= static_cast<std::uint32_t>(From);
        Echo.PrevLast -= From;
        Echo.PrevStart = 0;
        Echo.Owned = true;
        X.Node.Stmt.Text = {};
      }
    } catch (...) {
      return;
    }
    SwapKept(Cache->Kept);
  }

  Slot& SlotAt(std::size_t AAt) { return AAt < Ring.size() ? Ring[AAt] : Far[AAt - Ring.size()]; }
  const Slot& SlotAt(std::size_t AAt) const { return AAt < Ring.size() ? Ring[AAt] : Far[AAt - Ring.size()]; }

  // Statements recognised from their bytes ahead of the one the caller runs: a repeated statement is read in
  // runs, so that the engine's work on each is not interleaved with reading the next (that made the engine
  // itself markedly slower). Only recognition is done ahead: it raises nothing and reads neither the schema
  // nor anything a statement run before it may change, so the statements and their order are the same.
  struct Recognised {
    std::uint16_t Slot = 0; // as SlotAt has it
    std::vector<Variant> Values;
    std::string_view Text;
  };
  static constexpr std::size_t AheadMax = 32;          // statements
  static constexpr std::size_t AheadBytes = 64 * 1024; // of their text, which bounds the values held
  std::vector<Recognised> Ahead;                       // its entries keep their room from run to run
  std::size_t AheadCount = 0;                          // entries of this run
  std::size_t Served = 0;                              // of them, handed out
  // Where recognition last failed: the statement there is read token by token, not recognised again.
  std::size_t MissedAt = SIZE_MAX;

  // The entry a far slot's statement is read into (see FollowEcho) while one is recognised; and the entry
  // whose values the far slot last served holds until the next node is asked for (SIZE_MAX: none).
  std::vector<Variant>* FarInto = nullptr;
  std::size_t Lent = SIZE_MAX;

  void ReadAhead() {
    AheadCount = Served = 0;
    if (Start == MissedAt) return;
    std::size_t Bytes = 0;
    while (AheadCount < AheadMax && Bytes < AheadBytes) {
      if (AheadCount == Ahead.size()) Ahead.emplace_back();
      Recognised& R = Ahead[AheadCount];
      FarInto = &R.Values;
      const std::size_t At = Recognise();
      FarInto = nullptr;
      if (At == SIZE_MAX) {
        MissedAt = Start;
        return;
      }
      ++AheadCount;
      if (Cache != nullptr) Cache->Use(SlotAt(At).ShapeId);
      const TsqlStatement& St = SlotAt(At).Node.Stmt;
      R.Slot = static_cast<std::uint16_t>(At);
      if (At < Ring.size()) CopyValues(St.Expr.Literals, R.Values);
      R.Text = St.Text;
      Bytes += St.Text.size();
    }
  }

  // The slot that takes in the statement at Start (see FollowEcho), as SlotAt numbers them; SIZE_MAX for
  // none. Tried in turn: the slot two after (Record), the slot that followed the last one before, the
  // ring's, most recently used first, and the far slots.
  std::size_t Recognise() {
    std::uint8_t& Follows = LastFar ? AfterFar : Successor[Order[0]];
    const std::uint8_t Guess = Follows;
    std::size_t At = SIZE_MAX;
    if (Before2 != NoSlot) {
      const std::uint32_t Two = SlotAt(Before2).TwoAfter;
      if (Two != NoSlot && SlotAt(Two).Echo.Valid && FollowEcho(SlotAt(Two))) At = Two;
    }
    if (At == SIZE_MAX) {
      if (Guess == FarGuess)
        At = FollowFar();
      else if (Guess < Ring.size() && Ring[Guess].Echo.Valid && FollowEcho(Ring[Guess]))
        At = Guess;
    }
    // A script of new shapes (the same statement between them, or none) is not looked up among all the
    // slots, which would read each statement's skeleton for nothing: the one after a statement of a new
    // shape is tried against the slot two after only. One of a shape met before is then read token by token
    // once, and found in the connection's translations by its shape.
    if (At == SIZE_MAX && Guess == NewGuess) return At;
    // The far slots' lookup reads the statement's skeleton anyway (when there are far slots): a ring slot
    // whose key differs is passed by it, without comparing bytes.
    const bool ByKey = !FarIndex.empty();
    for (std::size_t K = 0; At == SIZE_MAX && K < Ring.size(); ++K) {
      Slot& X = Ring[Order[K]];
      if (Order[K] != Guess && X.Echo.Valid && (!ByKey || MayFollow(X)) && FollowEcho(X)) At = Order[K];
    }
    if (At == SIZE_MAX && Guess != FarGuess) At = FollowFar();
    if (At == SIZE_MAX) return At;
    Record(At);
    // The slots the next two statements are first tried against (two after the last one, and two after this
    // one): fetched now, so that a cycle of many shapes does not wait for each in turn.
    for (const std::uint32_t Next : {SlotAt(Before2).TwoAfter, SlotAt(At).TwoAfter})
      if (Next != NoSlot) {
        const char* const From = reinterpret_cast<const char*>(&SlotAt(Next));
        for (std::size_t Line = 0; Line < sizeof(Slot); Line += 64) __builtin_prefetch(From + Line);
      }
    LastFar = At >= Ring.size();
    Follows = LastFar ? FarGuess : static_cast<std::uint8_t>(At);
    if (!LastFar) {
      std::size_t K = 0;
      while (Order[K] != At) ++K;
      Touch(K);
    }
    return At;
  }

  // Statement T is first tried against the slot that took the statement two after T-2's slot when that slot
  // last took one: a script that cycles through shapes, or alternates one with shapes in turn, repeats that
  // pair, which no single slot's successor tells (the statement between them is followed by each in turn).
  std::uint32_t Before1 = NoSlot, Before2 = NoSlot; // the slots of the last statement and of the one before

  void Record(std::size_t AAt) {
    if (Before2 != NoSlot) SlotAt(Before2).TwoAfter = static_cast<std::uint32_t>(AAt);
    Before2 = Before1;
    Before1 = static_cast<std::uint32_t>(AAt);
  }

  // Reads the statement at AFrom literal by literal, with the lexer's rules but without its tokens, and
  // calls AAt(key, literals, bytes, literal) after each: the key of its bytes outside literals and of the
  // literals' kinds so far, how many literals and bytes outside them that took. Stops where AAt says false.
  // Statements that repeat a shape but in their literals have the same keys.
  template <class F> void ReadSkeleton(std::size_t AFrom, F&& AAt) const {
    std::uint64_t Key = 0;
    std::size_t Bytes = 0;
    Token L;
    for (std::size_t K = 1; Lexer.NextLiteral(AFrom, L); ++K) {
      Bytes += L.Pos - AFrom;
      Key = SkeletonKey(Key, AFrom, L);
      AFrom = L.Pos + L.Len;
      if (!AAt(Key, K, Bytes, L)) return;
    }
  }
  // The key through literal L, whose gap starts at AFrom, from the key through the literal before.
  std::uint64_t SkeletonKey(std::uint64_t AKey, std::size_t AFrom, const Token& L) const {
    return (HashBytes(S.data() + AFrom, L.Pos - AFrom, AKey) ^ static_cast<std::uint64_t>(L.Kind)) *
           0x9E3779B97F4A7C15u;
  }

  // The skeleton of the statement at From as ReadSkeleton reads it, literal by literal, as far as it was
  // asked for: the far slots' lookup, the ring's and retiring the statement's slot read it once.
  struct SkeletonStep {
    Token Literal;
    std::uint64_t Key;
    std::size_t Bytes;
  };
  struct {
    std::size_t From = SIZE_MAX;
    bool Ended = false; // the text has no more literals
    std::vector<SkeletonStep> Steps;
  } Skeleton;

  // Literal ACount (from 1) of the statement at Start, with the key and bytes through it; null when the text
  // has fewer literals.
  const SkeletonStep* SkeletonAt(std::size_t ACount) {
    if (Skeleton.From != Start) {
      Skeleton.From = Start;
      Skeleton.Ended = false;
      Skeleton.Steps.clear();
    }
    while (Skeleton.Steps.size() < ACount && !Skeleton.Ended) {
      const SkeletonStep* Last = Skeleton.Steps.empty() ? nullptr : &Skeleton.Steps.back();
      const std::size_t From = Last ? Last->Literal.Pos + Last->Literal.Len : Start;
      Token L;
      if (!Lexer.NextLiteral(From, L)) {
        Skeleton.Ended = true;
        break;
      }
      Skeleton.Steps.push_back(
          {L, SkeletonKey(Last ? Last->Key : 0, From, L), (Last ? Last->Bytes : 0) + (L.Pos - From)});
    }
    return ACount <= Skeleton.Steps.size() ? &Skeleton.Steps[ACount - 1] : nullptr;
  }

  // Whether ring slot X may take the statement at Start: not when the key of X's statement is known and the
  // statement's differs (FollowEcho would find a difference in their bytes).
  bool MayFollow(const Slot& X) {
    const EchoState& Echo = X.Echo;
    if (!Echo.KeyKnown || Echo.Owned) return true;
    const SkeletonStep* Step = SkeletonAt(Echo.Literals.size());
    return Step != nullptr && Step->Key == Echo.Key && Step->Bytes == Echo.KeyBytes;
  }

  // The far slot that takes in the statement at Start, as SlotAt numbers them; SIZE_MAX for none. Its key
  // through each literal in turn is looked up, as far as the slots' shapes reach.
  std::size_t FollowFar() {
    std::size_t At = SIZE_MAX;
    if (FarIndex.empty()) return At;
    for (std::size_t Count = 1;; ++Count) {
      const SkeletonStep* Step = SkeletonAt(Count);
      if (Step == nullptr) break;
      const Token L = Step->Literal;
      const auto [B, E] = FarIndex.equal_range(Step->Key);
      for (auto It = B; It != E && At == SIZE_MAX; ++It) {
        Slot& X = Far[It->second];
        if (!X.Echo.Valid || X.Echo.Literals.size() != Count) continue;
        // The bytes after the last literal first: shapes that differ only past it share the key.
        const Token& Last = X.Echo.Literals.back().Was;
        const std::size_t From = Last.Pos + Last.Len, Tail = X.Echo.PrevLast + X.Echo.EndSpan - From;
        const std::size_t Here = L.Pos + L.Len;
        const char* const Prev = X.Echo.Owned ? X.Echo.Own.data() : S.data();
        if (Here + Tail <= S.size() && SameBytes(Prev + From, S.data() + Here, Tail) && FollowEcho(X))
          At = Ring.size() + It->second;
      }
      if (!(At == SIZE_MAX && Count < FarLiterals && Step->Bytes <= FarBytes)) break;
    }
    return At;
  }

  // Ring slot X is to take another statement: one that recognises its successor moves to the far slots,
  // with the key of its last statement (ReadSkeleton). X gets the room of the far slot it replaces.
  void Retire(Slot& X) {
    // A far slot keeps the values of its last statement: a long statement is not kept, so that the far slots
    // hold a few MB at most however long the literals of a script's statements are.
    if (X.Once || !X.Echo.Valid || X.Echo.PrevLast - X.Echo.PrevStart > FarStatementMax) return;
    const EchoState& Echo = X.Echo;
    std::uint64_t Key = Echo.Key;
    std::size_t Bytes = Echo.KeyKnown && !Echo.Owned ? Echo.KeyBytes : SIZE_MAX;
    if (Bytes == SIZE_MAX)
      ReadSkeleton(Echo.PrevStart,
                   [&](std::uint64_t AKey, std::size_t ALiterals, std::size_t ABytes, const Token& L) {
                     // The literals read so must be the statement's own, as a statement is recognised by
                     // them.
                     const Token& Own = Echo.Literals[ALiterals - 1].Was;
                     if (L.Pos != Own.Pos || L.Len != Own.Len) return false;
                     if (ALiterals < Echo.Literals.size()) return true;
                     Key = AKey;
                     Bytes = ABytes;
                     return false;
                   });
    if (Bytes == SIZE_MAX) return;
    const std::size_t Heap = SlotBytes(X);
    std::size_t At = FarUsed;
    const bool Adds = FarUsed < Far.size() ? FarHeap - FarHeaps[At] + Heap <= FarSlotsMaxBytes
                                           : Far.size() < FarMax && FarHeap + Heap <= FarSlotsMaxBytes;
    if (!Adds) {
      // Full: the slot that came earliest of a few picked at random gives up its place, so that a cycle of a
      // few more shapes loses few of them, and slots of earlier scripts go before those of the one at hand.
      // The new one must fit in its room.
      if (FarUsed == 0) return;
      At = EarliestOf<AdmittedEvictionSamples>(FarRandom, FarUsed,
                                               [this](std::size_t J) { return FarAdded[J]; });
      if (FarHeap - FarHeaps[At] + Heap > FarSlotsMaxBytes) return;
    } else if (FarUsed == Far.size()) {
      // The room first: where memory is short, the far slots stay as they were.
      RoomForOneMore(Far);
      RoomForOneMore(FarKeys);
      RoomForOneMore(FarAdded);
      RoomForOneMore(FarHeaps);
      Far.emplace_back();
      FarKeys.push_back(0);
      FarAdded.push_back(0);
      FarHeaps.push_back(0);
    }
    // Its entry in the index, the last allocation, before anything else changes.
    const auto Added = FarIndex.emplace(Key, static_cast<std::uint32_t>(At));
    if (Adds) {
      ++FarUsed;
    } else {
      const auto [B, E] = FarIndex.equal_range(FarKeys[At]);
      for (auto It = B; It != E; ++It)
        if (It != Added && It->second == At) {
          FarIndex.erase(It);
          break;
        }
    }
    FarLiterals = std::max(FarLiterals, Echo.Literals.size());
    FarBytes = std::max(FarBytes, Bytes);
    std::swap(Far[At], X);
    const auto Moved = static_cast<std::uint32_t>(&X - Ring.data());
    for (std::uint32_t* Id : {&Before1, &Before2})
      if (*Id == Moved) *Id = static_cast<std::uint32_t>(Ring.size() + At);
    FarKeys[At] = Key;
    FarAdded[At] = ++FarClock;
    FarHeap = FarHeap - FarHeaps[At] + Heap;
    FarHeaps[At] = Heap;
  }

  // Kind by kind, texts and whole numbers into the room the entry had (the general assignment costs as much
  // as reading the statement).
  static void CopyValues(const std::vector<Variant>& AFrom, std::vector<Variant>& ATo) {
    ATo.resize(AFrom.size());
    for (std::size_t I = 0; I < AFrom.size(); ++I) {
      const Variant& F = AFrom[I];
      Variant& T = ATo[I];
      if (std::string* Text = F.Kind() == TVarKind::String ? T.StringIf() : nullptr)
        Text->assign(F.Get<std::string>());
      else if (std::int64_t* Number = F.Kind() == TVarKind::Int64 ? T.Int64If() : nullptr)
        *Number = F.Get<std::int64_t>();
      else
        T = F;
    }
  }

  // The slot's node with a statement's values: the slot's own go into the entry's room. Once a run is handed
  // out, each ring slot holds the values of the last statement it recognised, as recognition expects. A far
  // slot only lends the entry's values to its node until the next call (GiveBack): its own are never read,
  // and the entry's room stays the entry's rather than taking over room the slot last touched long ago.
  const TsqlNode* Serve(std::size_t AEntry) {
    Recognised& R = Ahead[AEntry];
    TsqlNode& N = SlotAt(R.Slot).Node;
    N.Stmt.Expr.Literals.swap(R.Values);
    N.Stmt.Text = R.Text;
    if (R.Slot >= Ring.size()) Lent = AEntry;
    // The statement the connection keeps for the one after next, fetched while this one runs: in a cycle of
    // many shapes it has not been touched for a while, and the runner has the connection read it ahead of the
    // next one (NextHint). Only a hint: the pointer may be another connection's or stale, which fetching does
    // not mind.
    if (AEntry + 2 < AheadCount)
      if (const void* Next = SlotAt(Ahead[AEntry + 2].Slot).Node.Stmt.Expr.Native.Statement)
        for (int Line = 0; Line < 5; ++Line) __builtin_prefetch(static_cast<const char*>(Next) + 64 * Line);
    return &N;
  }

  void GiveBack() {
    if (Lent == SIZE_MAX) return;
    Recognised& R = Ahead[Lent];
    SlotAt(R.Slot).Node.Stmt.Expr.Literals.swap(R.Values);
    Lent = SIZE_MAX;
  }

  // The batch changed the schema: what the statements kept in the slots read of it may not hold any more
  // (a translation made after the change reads nothing of it).
  void ForgetEchoes() {
    for (Slot& X : Ring) X.Echo.Valid = false;
    for (std::size_t I = 0; I < FarUsed; ++I) Far[I].Echo.Valid = false;
    FarIndex.clear();
    FarUsed = FarLiterals = FarBytes = 0;
  }

  void Touch(std::size_t AAt) {
    const std::uint8_t Used = Order[AAt];
    for (std::size_t I = AAt; I > 0; --I) Order[I] = Order[I - 1];
    Order[0] = Used;
  }

  // Whether the literals of the statement [B, E) are the slots of its translation St, into SlotTokens: each
  // literal bound as a value once, in the order of its tokens, as the translation noted where it bound each
  // (so that literals of equal values, which could have changed places unseen, need not be told apart by
  // their values); with the forms the translation chose conversions by, given per slot (AForms).
  bool Slots(std::size_t B, std::size_t E, const TsqlStatement& St, LiteralForms& AForms) {
    SlotTokens.clear();
    // A schema change is read anew each time: what follows it is translated only after it ran.
    if (St.Action != TsqlAction::Sql || InDdl || BoundTokens.size() != St.Expr.Literals.size()) return false;
    for (std::size_t I = B; I < E; ++I) {
      if (!IsLiteral(I)) continue;
      const std::size_t K = SlotTokens.size();
      if (K >= BoundTokens.size() || BoundTokens[K] != I) return false;
      SlotTokens.push_back(I);
    }
    if (SlotTokens.size() != BoundTokens.size()) return false;
    for (const auto& [At, Form] : LiteralChecks) {
      // SlotTokens are in the order of the text: a search in halves keeps a long VALUES list linear.
      const auto Slot = std::lower_bound(SlotTokens.begin(), SlotTokens.end(), At);
      if (Slot == SlotTokens.end() || *Slot != At) return false; // a form that no bound literal shows
      AForms.emplace_back(static_cast<std::size_t>(Slot - SlotTokens.begin()), Form);
    }
    return true;
  }

  // After a statement [B, E) whose literals ATokens are the slots of its translation (see Slots), read into
  // slot X: whether the statements that repeat it may be recognised from their bytes. There must be literals;
  // none may follow a word or number without a blank (it would be read as part of it); the statement must
  // start with a word and be followed by one, after semicolons or not; and no WITH may take part, as the scan
  // for a statement's end looks past a WITH.
  void TakeEcho(Slot& X, std::size_t B, std::size_t E, const std::vector<std::size_t>& ATokens,
                const LiteralForms& AForms) {
    EchoState& Echo = X.Echo;
    Echo.Valid = false;
    if (ATokens.empty() || Tok(B).Kind != TokKind::Word || AnyWord(B, E, "WITH")) return;
    std::size_t Next = E;
    while (IsPunct(Next, ';')) ++Next;
    if (!Has(Next) || Tok(Next).Kind != TokKind::Word || Tok(Next).Pos + Tok(Next).Len + 1 > S.size()) return;
    Echo.Literals.clear();
    for (const std::size_t I : ATokens) {
      const Token& Before = Tok(I - 1);
      if (Before.Pos + Before.Len == Tok(I).Pos &&
          (Before.Kind == TokKind::Word || Before.Kind == TokKind::Number ||
           Before.Kind == TokKind::Variable || Before.Kind == TokKind::SysVariable ||
           Before.Kind == TokKind::Param))
        return;
      Echo.Literals.push_back({Tok(I), Tok(I), Tok(I).Kind == TokKind::Number ? NumberForm(Text(I)) : '\0'});
    }
    Echo.Forms = AForms;
    Echo.Owned = false;
    const Token& Last = Tok(E - 1);
    Echo.PrevStart = Tok(B).Pos;
    Echo.PrevLast = Last.Pos + Last.Len;
    Echo.NextOff = Tok(Next).Pos - Echo.PrevLast;
    Echo.EndSpan = Echo.NextOff + Tok(Next).Len + 1;
    Echo.Valid = Echoing = true;
    // The key of the statement as recognition read it (SkeletonAt), when it read these literals.
    const std::size_t Count = Echo.Literals.size();
    Echo.KeyKnown = Skeleton.From == Echo.PrevStart && Skeleton.Steps.size() >= Count;
    for (std::size_t K = 0; Echo.KeyKnown && K < Count; ++K) {
      const Token& Read = Skeleton.Steps[K].Literal;
      Echo.KeyKnown = Read.Pos == Echo.Literals[K].Was.Pos && Read.Len == Echo.Literals[K].Was.Len;
    }
    if (Echo.KeyKnown) {
      Echo.Key = Skeleton.Steps[Count - 1].Key;
      Echo.KeyBytes = Skeleton.Steps[Count - 1].Bytes;
    }
    LastStart = Echo.PrevStart;
    Start = Tok(Next).Pos;
  }

  // The statement at hand into slot X, when it repeats the text of X's statement but in its literals (see
  // EchoState). X's node keeps its values unless the statement is taken. A far slot's statement has all its
  // values read from its text into FarInto instead: a script that cycles through many shapes comes back to
  // a far slot after a while, and its text is in a cache where the slot's values are not.
  bool FollowEcho(Slot& X) {
    EchoState& Echo = X.Echo;
    const bool Far = FarInto != nullptr && (&X < Ring.data() || &X >= Ring.data() + Ring.size());
    std::vector<Variant>& Values = Far ? *FarInto : X.Node.Stmt.Expr.Literals;
    if (Far) Values.resize(Echo.Literals.size());
    const char* const Prev = Echo.Owned ? Echo.Own.data() : S.data(); // where that statement's text is
    std::size_t RunPrev = Echo.PrevStart, RunCur = Start;
    for (EchoLiteral& E : Echo.Literals) {
      const Token& L = E.Was;
      const std::size_t Gap = L.Pos - RunPrev, At = RunCur + Gap;
      if (At >= S.size() || !SameBytes(Prev + RunPrev, S.data() + RunCur, Gap)) return false;
      Token& Y = E.Read;
      // A text written as that statement's is the same token: only the byte after it could continue it, and
      // that byte is compared next (a literal that follows without a gap starts with no quote). So is a
      // number followed by a byte that continues no number; another is read, as an exponent looks further. A
      // literal written as that statement's has its value, and its form, already.
      const bool Quoted = L.Kind != TokKind::Number;
      E.Whole = !Quoted && E.Form == 'i' && WholeNumberAt(At, Y, E.Value);
      bool Same = !E.Whole && At + L.Len <= S.size() && SameBytes(Prev + L.Pos, S.data() + At, L.Len) &&
                  (Quoted || (At + L.Len < S.size() && EndsNumber(S[At + L.Len])));
      if (E.Whole) {
        // Its end, form and value in one pass: most literals of a script are such numbers.
      } else if (Same) {
        Y = Token{L.Kind, static_cast<std::uint32_t>(At), L.Len};
      } else {
        if (!Lexer.LiteralAt(At, L.Kind, Y)) return false;
        Same = !Quoted && Y.Len == L.Len && SameBytes(Prev + L.Pos, S.data() + At, L.Len);
        // A number of another form has another shape, whose translation may differ.
        if (!Quoted && !Same && NumberForm(Y.Text(S)) != E.Form) return false;
      }
      E.Same = Same;
      RunPrev = L.Pos + L.Len;
      RunCur = Y.Pos + Y.Len;
    }
    const std::size_t Tail = Echo.PrevLast + Echo.EndSpan - RunPrev;
    if (RunCur + Tail > S.size() || !SameBytes(Prev + RunPrev, S.data() + RunCur, Tail)) return false;
    for (std::size_t K = 0; K < Values.size(); ++K) {
      const EchoLiteral& E = Echo.Literals[K];
      if (E.Whole) {
        if (std::int64_t* Held = Values[K].Int64If())
          *Held = E.Value;
        else
          Values[K] = Variant(static_cast<long long>(E.Value));
      } else if ((Far || !E.Same) && !LiteralValue(E.Read, Values[K])) {
        if (!Far) Echo.Valid = false; // some of the slot's values are the statement's now
        return false;
      }
    }
    // A literal written as that statement's has its form; another may not. Checked once the values are read
    // (a form seldom changes); where one did, the slot gets that statement's values back from its text.
    for (const auto& [Index, Form] : Echo.Forms)
      if (const EchoLiteral& E = Echo.Literals[Index];
          !E.Same && !(E.Whole && IsWholeRange(Form) ? E.Value >= Form.Min && E.Value <= Form.Max
                                                     : HasForm(Values[Index], Form, E.Read.Text(S)))) {
        for (std::size_t K = 0; !Far && K < Values.size(); ++K)
          if (!Echo.Literals[K].Same && (Echo.Owned || !LiteralValue(Echo.Literals[K].Was, Values[K])))
            Echo.Valid = false;
        return false;
      }
    const std::size_t Last = RunCur + (Echo.PrevLast - RunPrev);
    X.Node.Stmt.Text = std::string_view(S.data() + Start, Last - Start); // within S: the tail was compared
    for (EchoLiteral& E : Echo.Literals) E.Was = E.Read;
    Echo.Owned = Echo.KeyKnown = false;
    Echo.PrevStart = LastStart = Start;
    Echo.PrevLast = Last;
    Start = Last + Echo.NextOff;
    return true;
  }

  static bool EndsNumber(char C) {
    return C == ' ' || C == '\r' || C == '\n' || C == '\t' || C == ')' || C == ',' || C == ';';
  }

  // A number of 1 to 18 digits only at At, ended by a byte that continues no number: its token into Y and
  // its value into AValue (which 64 bits hold).
  bool WholeNumberAt(std::size_t At, Token& Y, std::int64_t& AValue) const {
    const std::size_t Last = std::min(S.size(), At + 19);
    std::size_t I = At;
    std::int64_t N = 0;
    for (unsigned D; I < Last && (D = static_cast<unsigned char>(S[I]) - unsigned{'0'}) <= 9; ++I)
      N = N * 10 + static_cast<std::int64_t>(D);
    if (I == At || I == Last || I - At > 18 || !EndsNumber(S[I])) return false;
    Y = Token{TokKind::Number, static_cast<std::uint32_t>(At), static_cast<std::uint32_t>(I - At)};
    AValue = N;
    return true;
  }

  // A form HasForm tells by a whole number's range alone: a plain form but for its range.
  static bool IsWholeRange(const LiteralForm& AForm) {
    LiteralForm Range;
    Range.Min = AForm.Min;
    Range.Max = AForm.Max;
    return AForm == Range;
  }

  // Reading token by token again, from within the last statement (so that the tokens before the statement
  // at hand can be looked back at) up to the statement at hand: from its last literal, a token's start as
  // recognition read it, where it was recognised, so that a script of new statements reads each once.
  void ResumeReading() {
    Echoing = false;
    T.clear();
    Avail = 0;
    Kw.clear();
    Folded.clear();
    Lexed = false;
    std::size_t From = LastStart;
    if (Before1 != NoSlot) {
      const EchoState& Echo = SlotAt(Before1).Echo;
      if (Echo.Valid && !Echo.Owned && Echo.PrevStart == LastStart && !Echo.Literals.empty())
        From = Echo.Literals.back().Was.Pos;
    }
    Lexer.MoveTo(From);
    Base = P;
    while (Has(P) && Tok(P).Pos < Start) ++P;
  }

  TsqlNode ParseNode() {
    const std::size_t Start = P;
    const NestingLevel Level(Nesting, {});
    if (IsWord(P, "IF")) {
      const std::size_t CondEnd = FindConditionEnd(P + 1);
      if (!Has(CondEnd) || CondEnd == P + 1)
        Refuse("IF without a condition and a statement", StatementText(Start, Count()));
      TsqlNode N;
      N.NodeKind = TsqlNode::Kind::If;
      N.Stmt.Text = StatementText(P, CondEnd);
      Semantics = Native;
      const HoistingScope Hoisting(*this, P + 1, CondEnd);
      UpdateSetList = InDdl = false;
      InsertColumns.clear();
      StoreConversions.clear();
      CaseResultTypes.clear();
      DerivedColumns.clear();
      OperandTypes.clear();
      RealLiterals.clear();
      CollateBefore.clear();
      CollectScope(P + 1, CondEnd);
      if (Semantics) CheckTypes(P + 1, CondEnd, N.Stmt.Text);
      N.Stmt.Expr.Sql = "SELECT CASE WHEN (" + Rewrite(P + 1, CondEnd, N.Stmt.Expr.Binds, N.Stmt.Text) +
                        ") THEN 1 ELSE 0 END";
      CheckConversionsWritten(N.Stmt.Text);
      P = CondEnd;
      N.Children.push_back(ParseNode());
      SkipSemicolons();
      if (IsWord(P, "ELSE")) {
        if (!Has(++P)) Refuse("ELSE without a statement", StatementText(P - 1, P));
        N.Children.push_back(ParseNode());
      }
      return N;
    }
    if (IsWord(P, "BEGIN") &&
        !(IsWord(P + 1, "TRAN") || IsWord(P + 1, "TRANSACTION") || IsWord(P + 1, "DISTRIBUTED") ||
          IsWord(P + 1, "TRY") || IsWord(P + 1, "CATCH"))) {
      TsqlNode N;
      N.NodeKind = TsqlNode::Kind::Block;
      ++P;
      SkipSemicolons();
      while (Has(P) && !IsWord(P, "END")) {
        N.Children.push_back(ParseNode());
        SkipSemicolons();
      }
      if (!Has(P)) Refuse("BEGIN without END", StatementText(Start, Count()));
      ++P;
      return N;
    }
    if (IsWord(P, "ELSE")) Refuse("ELSE without IF", StatementText(P, Count()));
    if (IsWord(P, "END")) Refuse("END without BEGIN", StatementText(P, Count()));
    const std::size_t End = FindEnd(P);
    TsqlNode N;
    N.Stmt = Statement(P, End);
    P = End;
    return N;
  }
};

} // namespace

struct TsqlBatchReader::Impl {
  std::string_view Sql;
  Translator Reader;
  Impl(std::string_view ASql, const TsqlTarget& ATarget, TsqlShapeCache* ACache)
      : Sql(ASql), Reader(ASql, ATarget, ACache != nullptr ? &ACache->Shapes() : nullptr) {}
};

TsqlBatchReader::TsqlBatchReader(std::string_view ASql, const TsqlTarget& ATarget, TsqlShapeCache* ACache) {
  try {
    F = std::make_unique<Impl>(ASql, ATarget, ACache);
  } catch (EDatabaseError& E) {
    if (E.Statement().empty()) E.SetStatement(ASql);
    throw;
  }
}

TsqlBatchReader::~TsqlBatchReader() = default;

const TsqlNode* TsqlBatchReader::Next() {
  try {
    return F->Reader.NextNode();
  } catch (EDatabaseError& E) {
    if (E.Statement().empty()) E.SetStatement(F->Sql);
    throw;
  }
}

const TsqlNativeHint* TsqlBatchReader::NextHint() const {
  return F->Reader.NextHint();
}

void TsqlBatchReader::SchemaRan() {
  F->Reader.SchemaRan();
}

TsqlBatch TranslateTsql(std::string_view ASql) {
  return TranslateTsql(ASql, TsqlTarget{});
}

TsqlBatch TranslateTsql(std::string_view ASql, const TsqlTarget& ATarget) {
  try {
    return Translator(ASql, ATarget).Run();
  } catch (EDatabaseError& E) {
    if (E.Statement().empty()) E.SetStatement(ASql);
    throw;
  }
}

std::string RewriteTsqlStatement(std::string_view ASql, const TsqlTarget& ATarget) {
  TsqlBatch B = TranslateTsql(ASql, ATarget);
  if (B.Nodes.size() != 1 || B.Nodes[0].NodeKind != TsqlNode::Kind::Statement ||
      B.Nodes[0].Stmt.Action != TsqlAction::Sql)
    throw EDatabaseError("Not a single plain statement", NativeNotSupported, "42000", "SQLite", ASql);
  return B.Nodes[0].Stmt.Expr.Sql;
}

namespace {

// What the allocator adds to each block it gives (glibc's malloc: a size word, rounded to 16 bytes).
constexpr std::size_t BlockOverhead = 16;

template <class T> std::size_t VectorBytes(const std::vector<T>& AItems) {
  return AItems.capacity() == 0 ? 0 : AItems.capacity() * sizeof(T) + BlockOverhead;
}

std::size_t HeapBytes(const Variant& AValue) {
  switch (AValue.Kind()) {
  case TVarKind::String:
    return TsqlHeapBytes(AValue.Get<std::string>());
  case TVarKind::Bytes:
    return VectorBytes(AValue.Get<Variant::BytesValue>().Data);
  default:
    return 0; // in place (a literal is never an array)
  }
}

std::size_t HeapBytes(const TsqlExpr& AExpr) {
  std::size_t N = TsqlHeapBytes(AExpr.Sql) + TsqlHeapBytes(AExpr.TextColumns) + VectorBytes(AExpr.Binds) +
                  VectorBytes(AExpr.Literals);
  for (const std::string& B : AExpr.Binds) N += TsqlHeapBytes(B);
  for (const Variant& V : AExpr.Literals) N += HeapBytes(V);
  return N;
}

} // namespace

std::size_t TsqlHeapBytes(const std::string& AText) {
  // A short text is held in place (15 bytes in the string itself).
  return AText.capacity() <= 15 ? 0 : AText.capacity() + 1 + BlockOverhead;
}

std::size_t TsqlHeapBytes(const TsqlStatement& AStatement) {
  std::size_t N = HeapBytes(AStatement.Expr) + TsqlHeapBytes(AStatement.Name) + VectorBytes(AStatement.Vars);
  for (const TsqlVar& V : AStatement.Vars) N += TsqlHeapBytes(V.Var) + HeapBytes(V.Value);
  return N;
}

std::size_t TsqlHeapBytes(const std::vector<TsqlNode>& ANodes) {
  std::size_t N = VectorBytes(ANodes);
  for (const TsqlNode& Node : ANodes) N += TsqlHeapBytes(Node.Stmt) + TsqlHeapBytes(Node.Children);
  return N;
}

} // namespace kalvero::sql
