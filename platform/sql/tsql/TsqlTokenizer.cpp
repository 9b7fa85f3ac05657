#include "platform/sql/tsql/TsqlTokenizer.h"

#include "platform/sql/DatabaseError.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>

namespace kalvero::sql {

namespace {

// Character classes by table: long scripts are tokenized a byte at a time.
// ClassPlain: a byte that is a token of its own or a blank, after which the next token starts afresh.
// ClassBlank: a blank of one byte (a no-break space is two).
// ClassSingle: a byte that is an operator of one byte whatever follows it.
// ClassDigit: 0-9.
constexpr unsigned char ClassStart = 1, ClassWord = 2, ClassPlain = 4, ClassBlank = 8, ClassSingle = 16,
                        ClassDigit = 32;
constexpr auto CharClasses = [] {
  std::array<unsigned char, 256> A{};
  for (int C = 0; C < 256; ++C) {
    const bool Start = (C >= 'A' && C <= 'Z') || (C >= 'a' && C <= 'z') || C == '_' || C == '#' || C >= 0x80;
    const bool Plain = C < 0x80 && !Start && !(C >= '0' && C <= '9') &&
                       std::string_view("-/'\"[.@:").find(static_cast<char>(C)) == std::string_view::npos;
    const bool Blank = C == ' ' || C == '\t' || C == '\r' || C == '\n' || C == '\f' || C == '\v';
    const bool Single =
        Plain && !Blank && std::string_view("!<>+*|").find(static_cast<char>(C)) == std::string_view::npos;
    A[static_cast<std::size_t>(C)] = static_cast<unsigned char>(
        (Start ? ClassStart : 0) | ((Start || (C >= '0' && C <= '9') || C == '$') ? ClassWord : 0) |
        (Plain ? ClassPlain : 0) | (Blank ? ClassBlank : 0) | (Single ? ClassSingle : 0) |
        ((C >= '0' && C <= '9') ? ClassDigit : 0));
  }
  return A;
}();
inline bool IsWordStart(unsigned char C) {
  return (CharClasses[C] & ClassStart) != 0;
}
inline bool IsWordChar(unsigned char C) {
  return (CharClasses[C] & ClassWord) != 0;
}
inline bool IsBlank(unsigned char C) {
  return (CharClasses[C] & ClassBlank) != 0;
}
bool IsDigit(unsigned char C) {
  return C >= '0' && C <= '9';
}
bool IsHex(unsigned char C) {
  return IsDigit(C) || (C >= 'a' && C <= 'f') || (C >= 'A' && C <= 'F');
}

// The end of the run of bytes of class AClass from I. AFence is a byte of the text not of that class (or 0):
// a run that starts before it stops at it, so its bytes are read without a test of the text's end each.
[[gnu::always_inline]] inline std::size_t RunEnd(std::string_view S, std::size_t I, unsigned char AClass,
                                                 std::size_t AFence) {
  if (I < AFence) {
    while (CharClasses[static_cast<unsigned char>(S[I])] & AClass) ++I;
    return I;
  }
  while (I < S.size() && (CharClasses[static_cast<unsigned char>(S[I])] & AClass)) ++I;
  return I;
}
// The last byte of S not of class AClass, as RunEnd's fence; 0 when there is none.
std::size_t FenceOf(std::string_view S, unsigned char AClass) {
  for (std::size_t I = S.size(); I-- > 0;)
    if (!(CharClasses[static_cast<unsigned char>(S[I])] & AClass)) return I;
  return 0;
}

[[noreturn]] void Unterminated(const char* AWhat, std::size_t APos) {
  throw EDatabaseError(std::string("Unterminated ") + AWhat + " at offset " + std::to_string(APos),
                       NativeNotSupported, "42000", "SQLite");
}

// Position just past a quoted run that ends with AClose, where a doubled AClose stands for itself; npos when
// the run does not close.
std::size_t QuotedEnd(std::string_view S, std::size_t AFrom, char AClose) {
  for (std::size_t I = AFrom;;) {
    const std::size_t Found = S.find(AClose, I);
    if (Found == std::string_view::npos) return Found;
    if (Found + 1 < S.size() && S[Found + 1] == AClose) {
      I = Found + 2;
      continue;
    }
    return Found + 1;
  }
}
std::size_t SkipQuoted(std::string_view S, std::size_t AFrom, char AClose, const char* AWhat) {
  const std::size_t End = QuotedEnd(S, AFrom, AClose);
  if (End == std::string_view::npos) Unterminated(AWhat, AFrom);
  return End;
}

// Position just past the block comment that starts at I, nested as the server nests them; npos when it does
// not close.
std::size_t BlockCommentEnd(std::string_view S, std::size_t I) {
  for (int Depth = 0;;) {
    if (I + 1 >= S.size()) return std::string_view::npos;
    if (S[I] == '/' && S[I + 1] == '*') {
      ++Depth;
      I += 2;
    } else if (S[I] == '*' && S[I + 1] == '/') {
      I += 2;
      if (--Depth == 0) return I;
    } else {
      ++I;
    }
  }
}

// Position just past a decimal number (digits, a fraction, an exponent) that starts at I. Inline: a
// statement has many numbers. AWordFence: the lexer's (a byte that ends a word ends a run of digits too).
[[gnu::always_inline]] inline std::size_t NumberEnd(std::string_view S, std::size_t I,
                                                    std::size_t AWordFence) {
  const std::size_t N = S.size();
  I = RunEnd(S, I, ClassDigit, AWordFence);
  if (I < N && S[I] == '.') I = RunEnd(S, I + 1, ClassDigit, AWordFence);
  if (I < N && (S[I] == 'e' || S[I] == 'E')) {
    std::size_t J = I + 1;
    if (J < N && (S[J] == '+' || S[J] == '-')) ++J;
    if (J < N && IsDigit(static_cast<unsigned char>(S[J]))) I = RunEnd(S, J, ClassDigit, AWordFence);
  }
  return I;
}

} // namespace

bool TsqlLexer::LiteralAt(std::size_t APos, TokKind AKind, Token& AToken) const {
  const std::size_t N = S.size();
  if (APos >= N) return false;
  const unsigned char C = static_cast<unsigned char>(S[APos]);
  const unsigned char Next = APos + 1 < N ? static_cast<unsigned char>(S[APos + 1]) : 0;
  std::size_t End = 0;
  switch (AKind) {
  case TokKind::String:
    if (C != '\'') return false;
    End = SkipQuoted(S, APos + 1, '\'', "string literal");
    break;
  case TokKind::NString:
    if ((C != 'N' && C != 'n') || Next != '\'') return false;
    End = SkipQuoted(S, APos + 2, '\'', "string literal");
    break;
  case TokKind::Number:
    if (!(IsDigit(C) || (C == '.' && IsDigit(Next))) || (C == '0' && (Next == 'x' || Next == 'X')))
      return false;
    End = NumberEnd(S, APos, 0); // a literal of a repeated statement: most are short, and tested as before
    break;
  default:
    return false;
  }
  AToken = Token{AKind, static_cast<std::uint32_t>(APos), static_cast<std::uint32_t>(End - APos)};
  return true;
}

bool TsqlLexer::NextLiteral(std::size_t APos, Token& AToken) const noexcept {
  const std::size_t N = S.size();
  // The tokens as Next reads them, in the same order of tests.
  for (std::size_t I = APos; I < N;) {
    // Blanks, operators and words, the most of a statement, first.
    if ((I = RunEnd(S, I, ClassPlain, PlainFence)) == N) return false;
    const unsigned char C = static_cast<unsigned char>(S[I]);
    // Words, then numbers, first; the byte after a word's first only asked for where it matters.
    const auto After = [&](unsigned char AByte) {
      return I + 1 < N && static_cast<unsigned char>(S[I + 1]) == AByte;
    };
    if (IsWordStart(C) && !(C == 0xC2 && After(0xA0)) && !((C == 'N' || C == 'n') && After('\''))) {
      I = RunEnd(S, I + 1, ClassWord, WordFence);
      continue;
    }
    if (C >= '1' && C <= '9') {
      AToken = Token{TokKind::Number, static_cast<std::uint32_t>(I),
                     static_cast<std::uint32_t>(NumberEnd(S, I, WordFence) - I)};
      return true;
    }
    const unsigned char Next = I + 1 < N ? static_cast<unsigned char>(S[I + 1]) : 0;
    std::size_t End = I + 1;
    TokKind K = TokKind::Punct;
    if (C == 0xC2 && Next == 0xA0) { // a no-break space (the other blanks are plain)
      End = I + 2;
    } else if (C == '-' && Next == '-') {
      End = std::min(N, S.find_first_of("\r\n", I));
    } else if (C == '/' && Next == '*') {
      End = BlockCommentEnd(S, I);
    } else if (C == '\'' || ((C == 'N' || C == 'n') && Next == '\'')) {
      K = C == '\'' ? TokKind::String : TokKind::NString;
      End = QuotedEnd(S, I + (C == '\'' ? 1 : 2), '\'');
    } else if (C == '"' || C == '[') {
      End = QuotedEnd(S, I + 1, C == '"' ? '"' : ']');
    } else if (C == '0' && (Next == 'x' || Next == 'X')) {
      for (End = I + 2; End < N && IsHex(static_cast<unsigned char>(S[End]));) ++End;
    } else if (IsDigit(C) || (C == '.' && IsDigit(Next))) {
      K = TokKind::Number;
      End = NumberEnd(S, I, WordFence);
    } else if (C == '@' || (C == ':' && Next != ':' && IsWordChar(Next))) {
      for (End = I + (C == '@' && Next == '@' ? 2 : 1);
           End < N && IsWordChar(static_cast<unsigned char>(S[End]));)
        ++End;
    } else if (C == ':' && Next == ':') {
      End = I + 2;
    }
    // Any other operator: a byte at a time, as none of the bytes that may follow its first starts a literal.
    if (End == std::string_view::npos) return false;
    if (K != TokKind::Punct) {
      AToken = Token{K, static_cast<std::uint32_t>(I), static_cast<std::uint32_t>(End - I)};
      return true;
    }
    I = End;
  }
  return false;
}

TsqlLexer::TsqlLexer(std::string_view ASql, bool AKeepTrivia)
    : S(ASql), WordFence(FenceOf(ASql, ClassWord)), BlankFence(FenceOf(ASql, ClassBlank)),
      PlainFence(FenceOf(ASql, ClassPlain)), KeepTrivia(AKeepTrivia) {
  if (S.size() > std::numeric_limits<std::uint32_t>::max())
    throw EDatabaseError("Statement text longer than 4 GB", NativeNotSupported, "42000", "SQLite");
}

namespace {

// What reading a token needs of the lexer, copied where many are read: the tokens stored would otherwise make
// the compiler read them from the lexer again for each.
struct LexText {
  std::string_view S;
  std::size_t WordFence, BlankFence;
};

// The token from At on, as TsqlLexer::Next reads it, into AToken; At is moved past it. Where it raises,
// AFailAt is set first to where the lexer is left. Inline: in Next and in the loop that reads many. The
// lexer's KeepTrivia as a parameter of the template: a statement's reader, which keeps none, tests it
// nowhere.
template <bool KeepTrivia>
[[gnu::always_inline]] inline bool ScanToken(const LexText& L, std::size_t& At, std::size_t& AFailAt,
                                             Token& AToken) {
  const std::string_view S = L.S;
  const std::size_t N = S.size();
  while (At < N) {
    // Blanks of one byte, the most of what is not returned, are passed without a token.
    if (!KeepTrivia && (At = RunEnd(S, At, ClassBlank, L.BlankFence)) == N) return false;
    const std::size_t Start = At;
    const unsigned char C = static_cast<unsigned char>(S[At]);
    TokKind K;
    // Words first, then one-byte operators and numbers: most of a statement. No other branch takes a byte
    // that starts a word but a no-break space and N'...: only these need the byte after them.
    if (IsWordStart(C) && C != 0xC2 && !((C == 'N' || C == 'n') && At + 1 < N && S[At + 1] == '\'')) {
      At = RunEnd(S, At + 1, ClassWord, L.WordFence);
      K = TokKind::Word;
    } else if (CharClasses[C] & ClassSingle) { // most operators, before the tests for longer tokens
      ++At;
      K = TokKind::Punct;
    } else if (C >= '1' && C <= '9') { // a number (only "0x" starts a hexadecimal one)
      At = NumberEnd(S, At, L.WordFence);
      K = TokKind::Number;
    } else {
      const unsigned char Next = At + 1 < N ? static_cast<unsigned char>(S[At + 1]) : 0;
      if (IsWordStart(C) && !(C == 0xC2 && Next == 0xA0) && !((C == 'N' || C == 'n') && Next == '\'')) {
        At = RunEnd(S, At + 1, ClassWord, L.WordFence);
        K = TokKind::Word;
      } else if (IsBlank(C) || (C == 0xC2 && Next == 0xA0)) {
        while (At < N) {
          const unsigned char D = static_cast<unsigned char>(S[At]);
          if (IsBlank(D))
            ++At;
          else if (D == 0xC2 && At + 1 < N && static_cast<unsigned char>(S[At + 1]) == 0xA0)
            At += 2;
          else
            break;
        }
        K = TokKind::Space;
      } else if (C == '-' && Next == '-') {
        while (At < N && S[At] != '\n' && S[At] != '\r') ++At;
        K = TokKind::LineComment;
      } else if (C == '/' && Next == '*') {
        At = BlockCommentEnd(S, At);
        if (At == std::string_view::npos) {
          AFailAt = At;
          Unterminated("comment", Start);
        }
        K = TokKind::BlockComment;
      } else if (C == '\'' || C == '"' || C == '[' || ((C == 'N' || C == 'n') && Next == '\'')) {
        AFailAt = At; // where a literal or name left open leaves the lexer
        if (C == '\'') {
          At = SkipQuoted(S, At + 1, '\'', "string literal");
          K = TokKind::String;
        } else if (C == '"') {
          At = SkipQuoted(S, At + 1, '"', "quoted name");
          K = TokKind::QuotedIdent;
        } else if (C == '[') {
          At = SkipQuoted(S, At + 1, ']', "bracketed name");
          K = TokKind::BracketIdent;
        } else {
          At = SkipQuoted(S, At + 2, '\'', "string literal");
          K = TokKind::NString;
        }
      } else if (C == '0' && (Next == 'x' || Next == 'X')) {
        At += 2;
        while (At < N && IsHex(static_cast<unsigned char>(S[At]))) ++At;
        K = TokKind::Number;
      } else if (IsDigit(C) || (C == '.' && IsDigit(Next))) {
        At = NumberEnd(S, At, L.WordFence);
        K = TokKind::Number;
      } else if (C == '@') {
        const bool Sys = Next == '@';
        At = RunEnd(S, At + (Sys ? 2 : 1), ClassWord, L.WordFence);
        K = Sys ? TokKind::SysVariable : TokKind::Variable;
      } else if (C == ':' && Next != ':' && IsWordChar(Next)) {
        At = RunEnd(S, At + 1, ClassWord, L.WordFence);
        K = TokKind::Param;
      } else if (C == ':' && Next == ':') {
        // "::" is a literal colon in the client's parameter syntax, never a parameter.
        At += 2;
        K = TokKind::Punct;
      } else {
        // Two-character operators: <> != >= <= !< !> || += -= *= /=
        std::size_t Len = 1;
        if ((Next == '=' &&
             (C == '!' || C == '>' || C == '<' || C == '+' || C == '-' || C == '*' || C == '/')) ||
            (C == '<' && Next == '>') || (C == '!' && (Next == '<' || Next == '>')) ||
            (C == '|' && Next == '|'))
          Len = 2;
        if (C >= 0x80) // a stray continuation byte; keep the whole sequence together
          while (At + Len < N && (static_cast<unsigned char>(S[At + Len]) & 0xC0) == 0x80) ++Len;
        At += Len;
        K = TokKind::Punct;
      }
    }
    if (!KeepTrivia && (K == TokKind::Space || K == TokKind::LineComment || K == TokKind::BlockComment))
      continue;
    AToken = Token{K, static_cast<std::uint32_t>(Start), static_cast<std::uint32_t>(At - Start)};
    return true;
  }
  return false;
}

} // namespace

bool TsqlLexer::Next(Token& AToken) {
  const LexText L{S, WordFence, BlankFence};
  std::size_t At = I;
  const bool Read = KeepTrivia ? ScanToken<true>(L, At, I, AToken) : ScanToken<false>(L, At, I, AToken);
  I = At;
  return Read;
}

bool TsqlLexer::Read(std::vector<Token>& AInto, std::size_t ACount) {
  for (std::size_t K = 0; K < ACount; ++K) {
    // Read in place: the token is not copied through a local.
    if (!Next(AInto.emplace_back())) {
      AInto.pop_back();
      return false;
    }
  }
  return true;
}

namespace {

template <bool KeepTrivia>
bool ReadTokens(const LexText& L, std::size_t& AAt, Token* AInto, std::size_t ACount, std::size_t& ARead) {
  std::size_t At = AAt;
  for (std::size_t Read = ARead; Read < ACount; ARead = ++Read) // counted as read, should the next one raise
    if (!ScanToken<KeepTrivia>(L, At, AAt, AInto[Read])) {
      AAt = At;
      return false;
    }
  AAt = At;
  return true;
}

} // namespace

bool TsqlLexer::Read(Token* AInto, std::size_t ACount, std::size_t& ARead) {
  const LexText L{S, WordFence, BlankFence};
  return KeepTrivia ? ReadTokens<true>(L, I, AInto, ACount, ARead)
                    : ReadTokens<false>(L, I, AInto, ACount, ARead);
}

std::vector<Token> TokenizeTsql(std::string_view S, bool AKeepTrivia) {
  TsqlLexer Lexer(S, AKeepTrivia);
  std::vector<Token> Out;
  Out.reserve(S.size() / (AKeepTrivia ? 3 : 6) + 4);
  while (Lexer.Read(Out, SIZE_MAX)) {
  }
  return Out;
}

bool MayNameVariable(std::string_view ASql) {
  if (ASql.find('@') == std::string_view::npos) return false;
  // The bytes that start or end something this scan must step over; all others are passed by table.
  static constexpr auto Marks = [] {
    std::array<bool, 256> A{};
    for (const unsigned char C : std::string_view("@'\"[-/")) A[C] = true;
    return A;
  }();
  const std::size_t N = ASql.size();
  // The end of a run that closes with AClose (a doubled one stands for itself and is stepped over too, as
  // two runs); the text's end when it does not close.
  const auto Past = [ASql, N](std::size_t AFrom, char AClose) {
    const std::size_t Found = ASql.find(AClose, AFrom);
    return Found == std::string_view::npos ? N : Found + 1;
  };
  for (std::size_t I = 0; I < N;) {
    const unsigned char C = static_cast<unsigned char>(ASql[I]);
    if (!Marks[C]) {
      ++I;
      continue;
    }
    const char Next = I + 1 < N ? ASql[I + 1] : '\0';
    if (C == '@') return true;
    if (C == '\'' || C == '"')
      I = Past(I + 1, static_cast<char>(C));
    else if (C == '[')
      I = Past(I + 1, ']');
    else if (C == '-' && Next == '-')
      I = std::min(N, ASql.find_first_of("\r\n", I));
    else if (C == '/' && Next == '*') {
      const std::size_t End = ASql.find("*/", I + 2);
      I = End == std::string_view::npos ? N : End + 2;
    } else
      ++I;
  }
  return false;
}

std::string IdentName(std::string_view ASource, const Token& T) {
  const std::string_view Text = T.Text(ASource);
  if (T.Kind != TokKind::BracketIdent && T.Kind != TokKind::QuotedIdent) return std::string(Text);
  const char Close = T.Kind == TokKind::BracketIdent ? ']' : '"';
  std::string R;
  R.reserve(Text.size());
  for (std::size_t I = 1; I + 1 < Text.size(); ++I) {
    R += Text[I];
    if (Text[I] == Close) ++I;
  }
  return R;
}

std::string StringValue(std::string_view ASource, const Token& T) {
  std::string R;
  AssignStringValue(R, ASource, T);
  return R;
}

void AssignStringValue(std::string& AInto, std::string_view ASource, const Token& T) {
  std::string_view Text = T.Text(ASource);
  if (T.Kind == TokKind::NString) Text.remove_prefix(1);
  const std::string_view Body = Text.size() >= 2 ? Text.substr(1, Text.size() - 2) : std::string_view{};
  if (Body.find('\'') == std::string_view::npos) {
    // Into the room the text had, without assign's checks for a source within itself (the text is another).
    AInto.resize(Body.size());
    std::memcpy(AInto.data(), Body.data(), Body.size());
    return;
  }
  AInto.clear();
  for (std::size_t I = 0; I < Body.size(); ++I) {
    AInto += Body[I];
    if (Body[I] == '\'') ++I;
  }
}

} // namespace kalvero::sql
