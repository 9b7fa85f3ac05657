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
constexpr unsigned char ClassStart = 1, ClassWord = 2, ClassPlain = 4, ClassBlank = 8, ClassSingle = 16;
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
        (Plain ? ClassPlain : 0) | (Blank ? ClassBlank : 0) | (Single ? ClassSingle : 0));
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
// statement has many numbers.
[[gnu::always_inline]] inline std::size_t NumberEnd(std::string_view S, std::size_t I) {
  const std::size_t N = S.size();
  while (I < N && IsDigit(static_cast<unsigned char>(S[I]))) ++I;
  if (I < N && S[I] == '.') {
    ++I;
    while (I < N && IsDigit(static_cast<unsigned char>(S[I]))) ++I;
  }
  if (I < N && (S[I] == 'e' || S[I] == 'E')) {
    std::size_t J = I + 1;
    if (J < N && (S[J] == '+' || S[J] == '-')) ++J;
    if (J < N && IsDigit(static_cast<unsigned char>(S[J]))) {
      I = J;
      while (I < N && IsDigit(static_cast<unsigned char>(S[I]))) ++I;
    }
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
    End = NumberEnd(S, APos);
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
    while (CharClasses[static_cast<unsigned char>(S[I])] & ClassPlain)
      if (++I == N) return false;
    const unsigned char C = static_cast<unsigned char>(S[I]);
    // Words, then numbers, first; the byte after a word's first only asked for where it matters.
    const auto After = [&](unsigned char AByte) {
      return I + 1 < N && static_cast<unsigned char>(S[I + 1]) == AByte;
    };
    if (IsWordStart(C) && !(C == 0xC2 && After(0xA0)) && !((C == 'N' || C == 'n') && After('\''))) {
      for (++I; I < N && IsWordChar(static_cast<unsigned char>(S[I]));) ++I;
      continue;
    }
    if (C >= '1' && C <= '9') {
      AToken = Token{TokKind::Number, static_cast<std::uint32_t>(I),
                     static_cast<std::uint32_t>(NumberEnd(S, I) - I)};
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
      End = NumberEnd(S, I);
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

TsqlLexer::TsqlLexer(std::string_view ASql, bool AKeepTrivia) : S(ASql), KeepTrivia(AKeepTrivia) {
  if (S.size() > std::numeric_limits<std::uint32_t>::max())
    throw EDatabaseError("Statement text longer than 4 GB", NativeNotSupported, "42000", "SQLite");
}

bool TsqlLexer::Next(Token& AToken) {
  const std::size_t N = S.size();
  while (I < N) {
    // Blanks of one byte, the most of what is not returned, are passed without a token.
    if (!KeepTrivia)
      while (IsBlank(static_cast<unsigned char>(S[I])))
        if (++I == N) return false;
    const std::size_t Start = I;
    const unsigned char C = static_cast<unsigned char>(S[I]);
    TokKind K;
    // Words first, then one-byte operators and numbers: most of a statement. No other branch takes a byte
    // that starts a word but a no-break space and N'...: only these need the byte after them.
    if (IsWordStart(C) && C != 0xC2 && !((C == 'N' || C == 'n') && I + 1 < N && S[I + 1] == '\'')) {
      ++I;
      while (I < N && IsWordChar(static_cast<unsigned char>(S[I]))) ++I;
      K = TokKind::Word;
    } else if (CharClasses[C] & ClassSingle) { // most operators, before the tests for longer tokens
      ++I;
      K = TokKind::Punct;
    } else if (C >= '1' && C <= '9') { // a number (only "0x" starts a hexadecimal one)
      I = NumberEnd(S, I);
      K = TokKind::Number;
    } else {
      const unsigned char Next = I + 1 < N ? static_cast<unsigned char>(S[I + 1]) : 0;
      if (IsWordStart(C) && !(C == 0xC2 && Next == 0xA0) && !((C == 'N' || C == 'n') && Next == '\'')) {
        ++I;
        while (I < N && IsWordChar(static_cast<unsigned char>(S[I]))) ++I;
        K = TokKind::Word;
      } else if (IsBlank(C) || (C == 0xC2 && Next == 0xA0)) {
        while (I < N) {
          const unsigned char D = static_cast<unsigned char>(S[I]);
          if (IsBlank(D))
            ++I;
          else if (D == 0xC2 && I + 1 < N && static_cast<unsigned char>(S[I + 1]) == 0xA0)
            I += 2;
          else
            break;
        }
        K = TokKind::Space;
      } else if (C == '-' && Next == '-') {
        while (I < N && S[I] != '\n' && S[I] != '\r') ++I;
        K = TokKind::LineComment;
      } else if (C == '/' && Next == '*') {
        I = BlockCommentEnd(S, I);
        if (I == std::string_view::npos) Unterminated("comment", Start);
        K = TokKind::BlockComment;
      } else if (C == '\'') {
        I = SkipQuoted(S, I + 1, '\'', "string literal");
        K = TokKind::String;
      } else if ((C == 'N' || C == 'n') && Next == '\'') {
        I = SkipQuoted(S, I + 2, '\'', "string literal");
        K = TokKind::NString;
      } else if (C == '"') {
        I = SkipQuoted(S, I + 1, '"', "quoted name");
        K = TokKind::QuotedIdent;
      } else if (C == '[') {
        I = SkipQuoted(S, I + 1, ']', "bracketed name");
        K = TokKind::BracketIdent;
      } else if (C == '0' && (Next == 'x' || Next == 'X')) {
        I += 2;
        while (I < N && IsHex(static_cast<unsigned char>(S[I]))) ++I;
        K = TokKind::Number;
      } else if (IsDigit(C) || (C == '.' && IsDigit(Next))) {
        I = NumberEnd(S, I);
        K = TokKind::Number;
      } else if (C == '@') {
        const bool Sys = Next == '@';
        I += Sys ? 2 : 1;
        while (I < N && IsWordChar(static_cast<unsigned char>(S[I]))) ++I;
        K = Sys ? TokKind::SysVariable : TokKind::Variable;
      } else if (C == ':' && Next != ':' && IsWordChar(Next)) {
        ++I;
        while (I < N && IsWordChar(static_cast<unsigned char>(S[I]))) ++I;
        K = TokKind::Param;
      } else if (C == ':' && Next == ':') {
        // "::" is a literal colon in the client's parameter syntax, never a parameter.
        I += 2;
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
          while (I + Len < N && (static_cast<unsigned char>(S[I + Len]) & 0xC0) == 0x80) ++Len;
        I += Len;
        K = TokKind::Punct;
      }
    }
    if (!KeepTrivia && (K == TokKind::Space || K == TokKind::LineComment || K == TokKind::BlockComment))
      continue;
    AToken = Token{K, static_cast<std::uint32_t>(Start), static_cast<std::uint32_t>(I - Start)};
    return true;
  }
  return false;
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
