/*
 * Turns whatever exception is in flight into one database error type carrying a native code, an
 * SQLSTATE, the backend and the statement. Statement text passes through the password masking
 * before it is stored. Out-of-memory errors are built in advance, so they can still be raised when
 * building a new one fails. A set of per-thread settings lets a caller make chosen allocations
 * fail; AllocationFails reads them and answers for each request.
 */
#include "platform/sql/DatabaseError.h"

#include <exception>
#include <new>

namespace kalvero::sql {

EDatabaseError::EDatabaseError(std::string AMessage, int ANativeCode, std::string ASqlState,
                               std::string ABackend, std::string_view AStatement)
    : Exception(std::move(AMessage)), FNativeCode(ANativeCode), FSqlState(std::move(ASqlState)),
      FBackend(std::move(ABackend)), FStatement(MaskPasswords(AStatement)) {}

void EDatabaseError::SetStatement(std::string_view AStatement) {
  FStatement = MaskPasswords(AStatement);
}

namespace {

thread_local int FailingAllocations = 0;
// FailNextAllocations(2, 3) lets three requests through, fails the next two and then lets requests
// succeed again.
thread_local int SucceedingAllocations = 0; // before those fail
thread_local int FailedAllocations = 0;     // so far
thread_local std::size_t FailingFrom = 0;

} // namespace

// Must be called while an exception is being handled, since a bare throw with none active ends the
// program. An EDatabaseError comes back with its own backend and statement; the arguments serve
// the other cases.
EDatabaseError CurrentDatabaseError(std::string ABackend, std::string_view AStatement) {
  try {
    throw;
  } catch (const EDatabaseError& E) {
    return E;
  } catch (const std::bad_alloc&) {
    return EDatabaseError(OutOfMemoryText, NativeOutOfMemory, "HY001", std::move(ABackend), AStatement);
  } catch (const std::exception& E) {
    return EDatabaseError(E.what(), 0, "HY000", std::move(ABackend), AStatement);
  } catch (...) {
    return EDatabaseError("Unknown error", 0, "HY000", std::move(ABackend), AStatement);
  }
}

// The statement is already masked and gets masked again by the constructor, which leaves the ***
// forms as they are.
EDatabaseError TransactionLostError(const EDatabaseError& AError) {
  return EDatabaseError(AError.Message() + std::string(TransactionLostText), AError.NativeCode(),
                        AError.SqlState(), AError.Backend(), AError.Statement());
}

int CurrentNativeCode() noexcept {
  try {
    throw;
  } catch (const EDatabaseError& E) {
    return E.NativeCode();
  } catch (const std::bad_alloc&) {
    return NativeOutOfMemory;
  } catch (...) {
    return 0;
  }
}

// FPlain and FLost copy FBackend, so it has to be initialised before them.
TOutOfMemoryErrors::TOutOfMemoryErrors(std::string ABackend)
    : FBackend(std::move(ABackend)),
      FPlain(std::make_exception_ptr(EDatabaseError(OutOfMemoryText, NativeOutOfMemory, "HY001", FBackend))),
      FLost(std::make_exception_ptr(
          EDatabaseError(std::string(OutOfMemoryText) + std::string(TransactionLostText), NativeOutOfMemory,
                         "HY001", FBackend))) {}

void TOutOfMemoryErrors::Raise(bool ATransactionLost) const {
  std::rethrow_exception(ATransactionLost ? FLost : FPlain);
}

// Call it from inside a handler. The outer try catches a std::bad_alloc thrown while the new error
// is being put together, and raises the prebuilt one instead.
void TOutOfMemoryErrors::RaiseCurrent(std::string_view AStatement, bool ATransactionLost) const {
  try {
    try {
      throw;
    } catch (const EDatabaseError& E) {
      if (!ATransactionLost) throw;
      throw TransactionLostError(E);
    } catch (...) {
      EDatabaseError E = CurrentDatabaseError(FBackend, AStatement);
      if (ATransactionLost) throw TransactionLostError(E);
      throw E;
    }
  } catch (const std::bad_alloc&) {
    Raise(ATransactionLost);
  }
}

void FailNextAllocations(int AMany, int AAfter) noexcept {
  FailingAllocations = AMany;
  SucceedingAllocations = AAfter;
}

void FailAllocationsFrom(std::size_t ABytes) noexcept {
  FailingFrom = ABytes;
}

bool AllocationFails(std::size_t ABytes) noexcept {
  // The size rule is checked first and uses up neither counter; a threshold of 0 switches it off.
  if (FailingFrom > 0 && ABytes >= FailingFrom) return true;
  if (FailingAllocations <= 0) return false;
  if (SucceedingAllocations > 0) {
    --SucceedingAllocations;
    return false;
  }
  --FailingAllocations;
  ++FailedAllocations;
  return true;
}

int AllocationsFailed() noexcept {
  return FailedAllocations;
}

namespace {

bool IsKeyChar(char C) {
  return (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || (C >= '0' && C <= '9') || C == '_' || C == ' ';
}

char Lower(char C) {
  return C >= 'A' && C <= 'Z' ? static_cast<char>(C + 32) : C;
}

// Finds the word anywhere in the key, so a key such as UserPwd also counts.
bool ContainsSecretWord(std::string_view AKey) {
  std::string L;
  for (char C : AKey) L += Lower(C);
  return L.find("password") != std::string::npos || L.find("passwd") != std::string::npos ||
         L.find("pwd") != std::string::npos;
}

} // namespace

// Works from one "=" to the next, copying everything but the secret values. For example,
// "Server=a;Pwd=x1;Db=b" becomes "Server=a;Pwd=***;Db=b".
std::string MaskPasswords(std::string_view S) {
  std::string Out;
  Out.reserve(S.size());
  std::size_t I = 0;
  while (I < S.size()) {
    const std::size_t Eq = S.find('=', I);
    if (Eq == std::string_view::npos) break;
    // The key is the run of name characters (and blanks, brackets, quotes) just before "=".
    std::size_t K = Eq;
    while (K > I && (IsKeyChar(S[K - 1]) || S[K - 1] == ']' || S[K - 1] == '[' || S[K - 1] == '"')) --K;
    const bool Secret = ContainsSecretWord(S.substr(K, Eq - K));
    Out.append(S.substr(I, Eq + 1 - I));
    I = Eq + 1;
    if (!Secret) continue;
    while (I < S.size() && (S[I] == ' ' || S[I] == '\t')) {
      Out += S[I];
      ++I;
    }
    if (I >= S.size()) break;
    std::size_t End = I;
    if (S[I] == '\'' || S[I] == '{' ||
        ((S[I] == 'N' || S[I] == 'n') && I + 1 < S.size() && S[I + 1] == '\'')) {
      // For an N'...' literal the search skips the prefix to reach the quote.
      const std::size_t Open = S[I] == '{' ? I : S.find('\'', I);
      const char Close = S[I] == '{' ? '}' : '\'';
      End = Open + 1;
      while (End < S.size()) {
        if (S[End] == Close) {
          // A doubled closing character is an escaped one inside the value, so 'a''b' is masked as
          // a whole. Without a closing character, everything to the end is masked.
          if (End + 1 < S.size() && S[End + 1] == Close) {
            End += 2;
            continue;
          }
          ++End;
          break;
        }
        ++End;
      }
      Out += S[I] == '{' ? "{***}" : "'***'";
    } else {
      while (End < S.size() && S[End] != ';' && S[End] != ' ' && S[End] != '\r' && S[End] != '\n' &&
             S[End] != '\t' && S[End] != ',' && S[End] != ')')
        ++End;
      Out += "***";
    }
    I = End;
  }
  Out.append(S.substr(I));
  return Out;
}

} // namespace kalvero::sql
