// Tokens of T-SQL text. Every rewrite of the dialect works on these tokens, so that nothing inside a string
// literal, a quoted name or a comment is ever touched.
#pragma once

#include "platform/rtl/StrUtils.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero::sql {

enum class TokKind : std::uint8_t {
  Space,        // blanks, tabs, line breaks, no-break spaces
  LineComment,  // -- to the end of the line
  BlockComment, // /* ... */, nested as the server nests them
  String,       // '...' with '' inside
  NString,      // N'...'
  QuotedIdent,  // "..." with "" inside
  BracketIdent, // [...] with ]] inside
  Word,         // identifiers and keywords
  Variable,     // @name
  SysVariable,  // @@name
  Param,        // :name (a named parameter of the client)
  Number,       // 12, 1.5, 2e3, 0x1F
  Punct         // operators and punctuation, one token per operator
};

struct Token {
  TokKind Kind;
  std::uint32_t Pos;
  std::uint32_t Len;

  // Without substr's check: a token lies within the text it was read from, and its text is asked for often.
  std::string_view Text(std::string_view ASource) const { return {ASource.data() + Pos, Len}; }
  bool IsTrivia() const {
    return Kind == TokKind::Space || Kind == TokKind::LineComment || Kind == TokKind::BlockComment;
  }
};

// Reads the text one token at a time, so that a long script need not be held as tokens whole. Unterminated
// literals, quoted names and comments raise EDatabaseError when they are reached. Without AKeepTrivia,
// blanks and comments are checked but not returned.
class TsqlLexer {
public:
  explicit TsqlLexer(std::string_view ASql, bool AKeepTrivia = true);
  // The next token into AToken; false at the end of the text.
  bool Next(Token& AToken);
  // Up to ACount more tokens added to AInto; false when the text has ended.
  bool Read(std::vector<Token>& AInto, std::size_t ACount);
  // The same into AInto[ARead] up to AInto[ACount - 1], counting them in ARead as they are read (so that the
  // count holds where reading raises).
  bool Read(Token* AInto, std::size_t ACount, std::size_t& ARead);
  // Reading goes on from APos, which must be where a token starts or ends.
  void MoveTo(std::size_t APos) { I = APos; }
  // The literal of kind AKind (a text, Unicode text or decimal number, not a hexadecimal one) that starts at
  // APos, where a token starts, as Next would read it; false when no such literal starts there.
  bool LiteralAt(std::size_t APos, TokKind AKind, Token& AToken) const;
  // The first literal (as LiteralAt reads one) of the tokens from APos on, where a token starts, without
  // making the tokens before it; false at the end of the text or at a literal, quoted name or comment left
  // open (raising nothing: it looks ahead of what is read).
  bool NextLiteral(std::size_t APos, Token& AToken) const noexcept;

private:
  std::string_view S;
  // The last byte of the text that is not a word's (a digit's) byte, a blank, or a byte NextLiteral passes
  // by table: a run of such bytes that starts before it is read without a test of the text's end.
  std::size_t WordFence, BlankFence, PlainFence;
  std::size_t I = 0;
  bool KeepTrivia;
};

// Splits the text into tokens (TsqlLexer's tokens, all of them).
std::vector<Token> TokenizeTsql(std::string_view ASql, bool AKeepTrivia = true);

// Whether a '@' stands outside the text's literals, quoted names and comments, where it may name a variable:
// an e-mail address in a text names none. Faster than reading the tokens, and never false where they name a
// variable (a block comment ends at its first "*/" here, where the tokens may nest them).
bool MayNameVariable(std::string_view ASql);

// Keywords and names compare folding A-Z only, as the server compares them (the platform's SameText).
inline bool SameWord(std::string_view A, std::string_view B) noexcept {
  // Inline: every word of a script is compared with a few keywords, most of them of another length.
  if (A.size() != B.size()) return false;
  for (std::size_t I = 0; I < A.size(); ++I)
    if (AsciiUpperChar(A[I]) != AsciiUpperChar(B[I])) return false;
  return true;
}
// A word of at most eight bytes upper-cased as SameWord folds it, packed into one number: two words of the
// same length are the same word when these are equal. Folded at compile time for a word the code names.
constexpr std::uint64_t FoldedWord(std::string_view W) noexcept {
  std::uint64_t R = 0;
  for (std::size_t I = 0; I < W.size() && I < 8; ++I)
    R |= static_cast<std::uint64_t>(static_cast<unsigned char>(AsciiUpperChar(W[I]))) << (8 * I);
  return R;
}
// FoldedWordAt of a word of one to eight bytes. A word's eight bytes are folded together where the text has
// them: every word read is folded.
inline std::uint64_t FoldedShortWordAt(std::string_view ASource, const Token& K) noexcept {
  if (std::endian::native != std::endian::little || K.Pos + 8 > ASource.size())
    return FoldedWord(K.Text(ASource));
  // The word's bytes of the eight read, by its length (a table: cheaper than a shift by it).
  static constexpr std::uint64_t Masks[9] = {0,
                                             0xFF,
                                             0xFFFF,
                                             0xFFFFFF,
                                             0xFFFFFFFF,
                                             0xFFFFFFFFFF,
                                             0xFFFFFFFFFFFF,
                                             0xFFFFFFFFFFFFFF,
                                             0xFFFFFFFFFFFFFFFF};
  std::uint64_t X;
  std::memcpy(&X, ASource.data() + K.Pos, 8);
  X &= Masks[K.Len];
  // Per byte: the high bit of AtLeastA and AboveZ tells whether its low seven bits are 'a' or more, 'z' or
  // more; a byte of 0x80 or more is left as it is, as AsciiUpperChar leaves it.
  constexpr std::uint64_t High = 0x8080808080808080u;
  const std::uint64_t Low7 = X & ~High;
  const std::uint64_t AtLeastA = Low7 + 0x1F1F1F1F1F1F1F1Fu, AboveZ = Low7 + 0x0505050505050505u;
  const std::uint64_t Lower = AtLeastA & ~AboveZ & ~X & High;
  return X - (Lower >> 2); // 0x80 >> 2 is the 0x20 between a letter's cases
}
// FoldedWord of the word token K of ASource (any number for one of more than eight bytes, which IsWord does
// not ask for).
inline std::uint64_t FoldedWordAt(std::string_view ASource, const Token& K) noexcept {
  if (K.Len - 1u >= 8u) return 0; // none, or more than eight bytes (FoldedWord of "" is 0 too)
  return FoldedShortWordAt(ASource, K);
}
inline std::string UpperAscii(std::string_view S) {
  return UpperCase(S);
}
inline std::string LowerAscii(std::string_view S) {
  return LowerCase(S);
}

// The name a quoted or bracketed identifier stands for ("[a]]b]" gives "a]b"); other tokens give their text.
std::string IdentName(std::string_view ASource, const Token& AToken);

// A string literal's value ("'it''s'" and "N'x'" give "it's" and "x").
std::string StringValue(std::string_view ASource, const Token& AToken);
// The same into AInto, reusing its room.
void AssignStringValue(std::string& AInto, std::string_view ASource, const Token& AToken);

} // namespace kalvero::sql
