// Unit StringCL: the text helper class TString (class methods only): the password hash, cleaning text,
// tokens and lists, shorthand entry of dates, times and amounts, formatting, searching, validation and
// encodings.
//
// Text is UTF-8; where a helper counts, cuts or tests characters it works on code points (an invalid byte
// counts as one character and never breaks a helper). Character sets (TSysCharSet) are 8-bit: a character
// above U+00FF is never a member. Every helper that reads format settings has an overload taking them; the
// plain form reads the process-wide settings.
#pragma once

#include "core/BaseCL.h"
#include "core/ReservationTL.h"
#include "core/SystemTL.h"
#include "platform/rtl/FormatSettings.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Streams.h"
#include "platform/rtl/Types.h"
#include "platform/rtl/Variant.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace kalvero {

// The result of Explode (ordinary strings, despite the name).
using ShortStringArray = std::vector<std::string>;
// Bytes handed to the Base64 encoder.
using PMimeBytes = const std::uint8_t*;

// One row of the card-prefix table.
struct TCreditCardRecord {
  std::string_view Prefix;
  std::string_view Name;
};
inline constexpr int CreditCardCount = 30;
extern const TCreditCardRecord CreditCards[CreditCardCount];

// The Base64 alphabet; "=" pads.
inline constexpr std::string_view MimeChars =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

class TString : public TBaseCL {
public:
  TString() = delete;

  // SHA-256 over the UTF-16LE bytes of the per-code-point lower-cased password, as 64 upper-case hex
  // digits; a value that already counts as a hash is returned unchanged.
  static std::string MakePasswordHash(std::string_view password);
  // The same into the caller's string, which keeps its capacity: a loop over many passwords allocates
  // nothing. password may be a view of AHash.
  static void MakePasswordHash(std::string_view password, std::string& AHash);
  // Exactly 64 characters (code points) and the first one is 0-9, A-F or a-f; the rest is not inspected.
  static bool IsPasswordHash(std::string_view password);
  // The comparison of two values either of which may be plain or a hash. Its "equal without
  // regard to case" step lower-cases per code point (a Danish collation would take "kaare" for "kåre").
  static bool IsSamePassword(std::string_view password1, std::string_view password2);
  // For the login service: when AStored is a hash, only the hash of ATyped is compared with it, so a stored
  // hash typed in as the password is refused; a plain stored value is compared without case.
  static bool VerifyStoredPassword(std::string_view AStored, std::string_view ATyped);
  // The hash of a typed password, also of one that already looks like a hash (so that a hash typed in is
  // never taken for the password it stands for).
  static std::string TypedPasswordHash(std::string_view ATyped);

  // ---- cleaning text ----
  static std::string StripBrackets(std::string_view AString);
  // Removes quotes only; it does not make a value safe for SQL (bind parameters for that).
  static std::string StripInvalidSQLChars(std::string_view Value);
  static std::string StripQuotationMarks(std::string_view AString);
  // Each of blank " * , / : < > ? \ | becomes the whole text AReplaceChar.
  static std::string StripInvalidFileChars(std::string_view Value, std::string_view AReplaceChar);
  // Each of blank " $ * , - . / : < > ? @ \ { | } becomes the whole text AReplaceChar.
  static std::string StripInvalidComponentNameChars(std::string_view Value, std::string_view AReplaceChar);
  // No " * / : < > ? \ | in the name.
  static bool ValidFileName(std::string_view AFileName);
  // Characters not in AValidChars become the first character of AReplaceChar (or go when it is empty).
  static std::string StripInvalidChars(std::string_view AString, std::string_view AValidChars,
                                       std::string_view AReplaceChar);
  // With AOnlyLeading: leading ALeadingChar dropped, the first other character kept untested, later
  // invalid characters replaced by the whole AReplaceChar.
  static std::string StripInvalidChars(std::string_view AString, std::string_view AValidChars,
                                       bool AOnlyLeading, char32_t ALeadingChar,
                                       std::string_view AReplaceChar);
  static std::string FastKeepChars(std::string_view AText, const TSysCharSet& AChars);
  static std::string ExtractNumbers(std::string_view AStr);
  // Keeps * + - / 0-9 A-Z a-z and Å Æ Ö Ø å æ ö ø.
  static std::string QualifyString(std::string_view AStr);
  static std::string StripHTMLTags(std::string_view AHTML);
  static std::string StripRTFTags(std::string_view ARTF);
  static std::string RemoveAmpersand(std::string_view AValue);
  static std::string RemoveCountryCodeFromPhoneMask(std::string_view APhoneMask);
  static std::string TrimChar(std::string_view S, char32_t C);
  static std::string TrimCharLeft(std::string_view S, char32_t C);
  static std::string TrimCharRight(std::string_view S, char32_t C);
  static std::string RightTrimChars(std::string_view S, std::string_view Chars);
  static std::string TrimTrailingLineFeed(std::string_view AString);

  // ---- tokens, lists, CSV, sets and tags ----
  // The text before the first Token; it and the Token are cut from S (all of S when there is none).
  static std::string ResolveNextToken(std::string& S, char32_t Token);
  static std::string GetField(std::string_view s, int FieldIndex, char32_t Delimiter);
  static void SplitIPAddress(std::string& Host, std::string& Port, std::string_view Value);
  static ShortStringArray Explode(std::string_view AStr, char32_t ASeparator);
  static std::string Implode(const std::vector<std::string>& AList, char32_t ASeparator);
  static std::string ArrayToCSV(std::string_view ASeparatorStr, std::string_view ABeginStr,
                                std::string_view AEndStr, const std::vector<std::string>& AArray);
  static std::string IntegerArrayToStr(const std::vector<std::int32_t>& AArray);
  static std::string VarArrayToCSV(const Variant& AVariant);
  static std::string VarArrayToCSV(const Variant& AVariant, const TFormatSettings& ASettings);
  static std::string StringCSVToAnsiQuoted(std::string_view AStrCSV, std::string_view ADelimiter);
  // The elements that are plain non-negative decimal numbers, as written (they go into SQL IN lists).
  static std::string ValidNumberCSV(std::string_view Value, char32_t Separator);
  // The ordinals of a set's members (the first 32 only), increasing, joined with ",".
  template <typename E, std::size_t N> static std::string SetToCSV(const TSet<E, N>& ASet) {
    return OrdinalsToCSV(static_cast<std::uint32_t>(ASet.Bits() & 0xFFFFFFFFu));
  }
  static std::string ReservationStatusToCSV(const TReservationStatusSet& AStatusSet);
  static std::string ReservationTypeToCSV(const TReservationTypeSet& ATypeSet);
  // Raises EConvertError at the first element that is not an integer.
  static std::vector<std::int32_t> StrToIntegerArray(std::string_view AStr);
  static int PosCSV(std::string_view SubStr, std::string_view Str, int EmptyValue, std::string_view Sep);
  static bool IsElementInCommalist(std::string_view AElement, std::string_view ACommalist);
  static std::string VarToStrDef(const Variant& AVariant, const std::string& ADefaultValue);
  static std::string VarToStrDef(const Variant& AVariant, const std::string& ADefaultValue,
                                 const TFormatSettings& ASettings);
  static int StringArrayElementMaxLength(const std::vector<std::string>& AStringArray);
  // Characters are taken as 16-bit units here, as the callers packed them.
  static std::int32_t Array2Int(std::u32string_view A, int FromPos);
  static std::string Array2String(std::u32string_view A, int FromPos);
  static std::string TagAdd(std::string_view aTag, std::string_view AString);
  static bool TaggedToString(std::string_view aTag, std::string_view ATaggedValue, std::string& AString);
  static std::string ExtractData(std::string_view aTag, std::string_view aXMLStr);

  // ---- shorthand entry of dates, times and amounts ----
  // The process-wide forms read the shared settings; QualifyTime and the helpers that call it leave the
  // shared short and long time formats changed, as users of the product expect after entering a time.
  static std::string QualifyDate(TDateTime ASystemDate, std::string_view ADate,
                                 std::string_view ResultFormat);
  static std::string QualifyDate(TDateTime ASystemDate, std::string_view ADate, std::string_view ResultFormat,
                                 const TFormatSettings& ASettings);
  static std::string QualifyTime(std::string_view ATime);
  static std::string QualifyTime(std::string_view ATime, TFormatSettings& ASettings);
  static std::string QualifyYear(std::string_view AYear);
  static std::string QualifyDateTime(std::string_view ADateTime);
  static std::string QualifyDateTime(std::string_view ADateTime, TDateTime ASystemDate,
                                     TFormatSettings& ASettings);
  static TDateTime ToDateTime(std::string_view ADate);
  static TDateTime ToDateTime(std::string_view ADate, TDateTime ASystemDate, TFormatSettings& ASettings);
  static TDateTime ToTime(std::string_view ADate);
  static TDateTime ToTime(std::string_view ADate, TFormatSettings& ASettings);
  static Currency ToCurrDef(std::string_view AString, Currency ADefault);
  static Currency ToCurrDef(std::string_view AString, Currency ADefault, const TFormatSettings& ASettings);
  static Currency ToCurr(std::string_view AString);
  static Currency ToCurr(std::string_view AString, const TFormatSettings& ASettings);
  static double ToFloatDef(std::string_view AValue, double ADefault);
  static double ToFloatDef(std::string_view AValue, double ADefault, const TFormatSettings& ASettings);
  static void ExtractCurrencyNumberAndCurrencyCode(std::string_view AStr, Currency& ACurrencyValue,
                                                   std::string& ACurrencyCode);
  static void ExtractCurrencyNumberAndCurrencyCode(std::string_view AStr, Currency& ACurrencyValue,
                                                   std::string& ACurrencyCode,
                                                   const TFormatSettings& ASettings);
  static void NumKeyCommaOnly(char32_t& Key);

  // ---- formatting numbers, prices, names and dates ----
  static std::string FormatNumber(int ANumber, int ADigits);
  static std::string FormatReferenceNumber(int ANumber);
  static std::string FormatGuestNumber(int ANumber);
  static std::string FormatCompleteNumber(int AReferenceNumber, int AGuestNumber, bool AFullLength,
                                          char32_t AChar);
  static bool UnformatCompleteNumber(std::string_view ACompleteNumber, int& AReferenceNumber,
                                     int& AGuestNumber);
  static std::string LeadingZeros(int NumDigit, int Value);
  static std::string LeadingZeros(int NumDigit, std::string_view Value);
  static std::string LeftPadStr(std::string_view AStr, char32_t AChar, int ALength);
  static std::string ZUIntToStrNoZero(int i);
  static std::string Decimals(std::uint8_t NumberOfDecimalsInPrices);
  static std::string FormatPrice(std::uint8_t NumberOfDecimalsInPrices, Currency Value);
  static std::string FormatPrice(std::uint8_t NumberOfDecimalsInPrices, Currency Value,
                                 const TFormatSettings& ASettings);
  static std::string FormatPriceSOAP(std::uint8_t NumberOfDecimalsInPrices, Currency Value);
  static std::string FormatPriceSOAP(std::uint8_t NumberOfDecimalsInPrices, Currency Value,
                                     const TFormatSettings& ASettings);
  static std::string FormatFullName(std::string_view AFormat, std::string_view AFirstName,
                                    std::string_view ALastName, std::string_view AMiddleName);
  static std::string UpcaseFirstChar(std::string_view AString);
  // The trimmed text, or the translatable "(Empty)".
  static std::string Empty(std::string_view AStr);
  static std::string Space(bool Condition);
  static std::string StrToStringGrid(std::string_view S);
  static std::string SmokerToStr(TSmokerStatus ASmoker);
  static TSmokerStatus StrToSmoker(std::string_view AString);
  // Short date, blank, "hh:mm:ss zzz" (no time at midnight) in the settings of the system's locale, made
  // afresh for the call: log lines stay readable whatever a user entry did to the shared settings.
  static std::string Datetime2Str(TDateTime ADatetime);
  static std::string Datetime2Str(TDateTime ADatetime, const TFormatSettings& ASettings);
  // Not for secrets: one pseudo-random generator, seeded once per process.
  static std::string RandomString(int ALength);
  static std::string RandomNumbers(int ALength);

  // ---- searching and comparing text, LIKE criteria ----
  static int CharacterCount(char32_t ACharValue, std::string_view AString);
  static bool CharInString(const TSysCharSet& ACharSet, std::string_view AStr);
  static int CountPos(std::string_view SubStr, std::string_view S);
  static int LastPos(std::string_view SubStr, std::string_view S);
  static int PosToken(std::string_view SubStr, std::string_view Str, int StartCount, int EndCount,
                      const Variant& StartValues, const Variant& EndValues, bool BreakAfterFirstMatch);
  static bool AnyWildCard(std::string_view AStr);
  static bool TextInString(const std::vector<std::string>& Texts, std::string_view AString);
  static bool IndexOf(std::string_view Value, const std::vector<std::string>& Array);
  static bool Unique(std::string_view AString);
  static int CompareStr(std::string& Str, std::string_view AStr, TCompareOptions CompareOptionSet);
  static std::string RightSubString(std::string_view S, int Index);
  // Path components are separated by "\" or "/".
  static std::string ExcludeRedundantPath(std::string_view AFileName, int Depth);
  static std::string ConcatWithWildcard(std::string_view Target, std::string_view Source,
                                        std::string_view Wildcard);
  static std::string EscapeString(std::string_view AStr, bool AOnlyApostrophe);
  static std::string FormatCriteria(std::string_view AFieldName, std::string_view AValue);

  // ---- validation and check digits ----
  static bool ValidCreditCard(std::string_view CardNumber, std::string& MessageText);
  static bool ValidEmailAddress(std::string_view aMailAddress);
  static bool ValidEANNumber(std::string_view AValue, int AMin, int AMax);
  static bool ValidateEAN(std::string& AValue, int AMinLength, int AMaxLength, bool ForceStripPrefixChars);
  // Raises EConvertError when characters 1-2, 3-8 or 9-12 are not a number.
  static bool ModulusGtin13(std::string_view Value, int& Prefix, int& ArtNo, int& Qty);
  static bool Modulus10(std::string& IdentificationNumber);
  static bool Modulus11(std::string& IdentificationNumber);
  static bool IsNumeric(std::string_view AStr);
  static bool ValidateString(std::string_view AStr, const TSysCharSet& AValidChars);

  // ---- Base64, URL parameters and GSM 7-bit ----
  static std::string MIMEEncode(PMimeBytes P, int ASize);
  // The decoded bytes, three for every group of four characters, padding bytes included: the caller drops
  // the last ADiscard. Raises EMimeError "Invalid Mime Code" for "=" followed by another character at the
  // end.
  static std::vector<std::uint8_t> MIMEDeCodeBytes(std::string_view ACode, int& ADiscard);
  // The same bytes in a new memory stream (the caller's), positioned at 0.
  static std::unique_ptr<TMemoryStream> MIMEDeCode(std::string_view ACode, int& ADiscard);
  static std::string ConvertParam(std::string_view AParam);
  // One byte per character (not UTF-8): its GSM 7-bit code, else the low 8 bits of its code point.
  static std::string ConvertTo7Bit(std::string_view AText);

private:
  static std::string OrdinalsToCSV(std::uint32_t ABits);
};

} // namespace kalvero
