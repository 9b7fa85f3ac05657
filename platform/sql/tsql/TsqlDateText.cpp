#include "platform/sql/tsql/TsqlDateText.h"

#include "platform/rtl/DateUtils.h"

namespace kalvero::sql {

namespace {

bool IsDigit(char C) {
  return C >= '0' && C <= '9';
}

bool IsLetter(char C) {
  const char L = static_cast<char>(C | 0x20);
  return L >= 'a' && L <= 'z';
}

bool IsBlank(char C) {
  return C == ' ' || C == '\t';
}

constexpr std::string_view MonthNames[] = {"january",   "february", "march",    "april",
                                           "may",       "june",     "july",     "august",
                                           "september", "october",  "november", "december"};

// 1 to 12 for a month's name in full or by its first three letters, in any case; 0 for another word.
int MonthOf(std::string_view AWord) {
  for (int M = 0; M < 12; ++M) {
    const std::string_view Name = MonthNames[M];
    if (AWord.size() != 3 && AWord.size() != Name.size()) continue;
    std::size_t I = 0;
    while (I < AWord.size() && (AWord[I] | 0x20) == Name[I]) ++I;
    if (I == AWord.size()) return M + 1;
  }
  return 0;
}

// A year of two digits, as the server's default cutoff (2049) reads it.
int FullYear(int ATwoDigits) {
  return ATwoDigits < 50 ? 2000 + ATwoDigits : 1900 + ATwoDigits;
}

// The text read once from left to right; no step goes back more than a few characters.
class Reader {
public:
  explicit Reader(std::string_view AText) : S(AText) {}

  TsqlDateTextRead Read(TsqlDateText& AOut) {
    while (!S.empty() && IsBlank(S.front())) S.remove_prefix(1);
    while (!S.empty() && IsBlank(S.back())) S.remove_suffix(1);
    if (S.empty()) return TsqlDateTextRead::NotAForm;
    if (TimeAt(0)) { // a time alone is on 1900-01-01
      if (!Time()) return TsqlDateTextRead::NotAForm;
    } else {
      if (!(IsLetter(S[0]) ? Names() : IsDigit(S[0]) && Numbers())) return TsqlDateTextRead::NotAForm;
      if (P < S.size()) {
        if (Iso && S[P] == 'T')
          ++P;
        else if (IsBlank(S[P]))
          P += Span(P, IsBlank);
        else
          return TsqlDateTextRead::NotAForm;
        if (!TimeAt(P) || !Time()) return TsqlDateTextRead::NotAForm;
      }
    }
    if (P != S.size()) return TsqlDateTextRead::NotAForm;
    TDateTime Date = 0;
    if (!TryEncodeDate(Y, M, D, Date) || H > 23 || Mi > 59 || Sec > 59) return TsqlDateTextRead::OutOfRange;
    AOut.Day = static_cast<std::int64_t>(Date);
    AOut.Time = ((H * 60LL + Mi) * 60 + Sec) * 10000000 + Fraction;
    AOut.Decimals = Decimals;
    return TsqlDateTextRead::Ok;
  }

private:
  std::string_view S;
  std::size_t P = 0;
  int Y = 1900, M = 1, D = 1, H = 0, Mi = 0, Sec = 0;
  std::int64_t Fraction = 0; // of the second, in 100 ns
  int Decimals = 0;
  bool Iso = false; // yyyy-mm-dd, which "T" may join to its time

  char At(std::size_t I) const { return I < S.size() ? S[I] : '\0'; }
  std::size_t Span(std::size_t I, bool (*AIs)(char)) const {
    std::size_t E = I;
    while (E < S.size() && AIs(S[E])) ++E;
    return E - I;
  }
  // The value of ALen digits at I; a caller reads eight at most.
  int Number(std::size_t I, std::size_t ALen) const {
    int V = 0;
    for (std::size_t K = I; K < I + ALen; ++K) V = V * 10 + (S[K] - '0');
    return V;
  }
  bool AmPmAt(std::size_t I) const {
    return Span(I, IsLetter) == 2 && ((S[I] | 0x20) == 'a' || (S[I] | 0x20) == 'p') &&
           (S[I + 1] | 0x20) == 'm';
  }
  // An hour of one or two digits that a colon or AM/PM follows.
  bool TimeAt(std::size_t I) const {
    const std::size_t N = Span(I, IsDigit);
    return N >= 1 && N <= 2 && (At(I + N) == ':' || AmPmAt(I + N + Span(I + N, IsBlank)));
  }

  // h[h]:mi[:ss[.fffffff | :mmm]] [AM | PM], or h[h] AM | PM.
  bool Time() {
    const std::size_t HourDigits = Span(P, IsDigit);
    H = Number(P, HourDigits);
    P += HourDigits;
    const bool Clock = At(P) == ':';
    if (Clock) {
      if (Span(P + 1, IsDigit) != 2) return false;
      Mi = Number(P + 1, 2);
      P += 3;
      if (At(P) == ':') {
        if (Span(P + 1, IsDigit) != 2) return false;
        Sec = Number(P + 1, 2);
        P += 3;
        // After a period the digits are a fraction of the second; after a colon, thousandths.
        if (const char Sep = At(P); Sep == '.' || Sep == ':') {
          const std::size_t N = Span(P + 1, IsDigit);
          if (N == 0 || N > (Sep == '.' ? 7u : 3u)) return false;
          std::int64_t Scale = Sep == '.' ? 1 : 10000;
          for (std::size_t I = N; Sep == '.' && I < 7; ++I) Scale *= 10;
          Fraction = Number(P + 1, N) * Scale;
          Decimals = Sep == '.' ? static_cast<int>(N) : 3;
          P += N + 1;
        }
      }
    }
    const std::size_t Mark = P + Span(P, IsBlank);
    if (!AmPmAt(Mark)) return Clock;
    // 0 is no hour after noon, nor 13 to 23 one before it; 12 AM is midnight.
    const bool Pm = (S[Mark] | 0x20) == 'p';
    if (Pm ? H == 0 : H > 12) return false;
    if (H == 12)
      H = Pm ? 12 : 0;
    else if (Pm && H < 12)
      H += 12;
    P = Mark + 2;
    return true;
  }

  // A date of numbers: separated by one of / - . (month, day, year; a year of four digits first), or
  // unseparated yyyymmdd and yymmdd. A day that opens a date of a month's name goes on to that.
  bool Numbers() {
    const std::size_t N1 = Span(0, IsDigit);
    const char Sep = At(N1);
    if (Sep == '/' || Sep == '-' || Sep == '.') {
      if (Sep == '-' && IsLetter(At(N1 + 1))) return Names(); // 15-Mar-2024
      const std::size_t N2 = Span(N1 + 1, IsDigit), B3 = N1 + N2 + 2;
      const std::size_t N3 = Span(B3, IsDigit);
      if (N2 < 1 || N2 > 2 || At(N1 + 1 + N2) != Sep) return false;
      if (N1 == 4 && N3 >= 1 && N3 <= 2) {
        Y = Number(0, 4);
        M = Number(N1 + 1, N2);
        D = Number(B3, N3);
        Iso = Sep == '-' && N2 == 2 && N3 == 2;
      } else if (N1 <= 2 && (N3 == 2 || N3 == 4)) {
        M = Number(0, N1);
        D = Number(N1 + 1, N2);
        Y = N3 == 2 ? FullYear(Number(B3, 2)) : Number(B3, 4);
      } else {
        return false;
      }
      P = B3 + N3;
      return true;
    }
    if ((N1 == 8 || N1 == 6) && (N1 == S.size() || IsBlank(Sep))) {
      const int V = Number(0, N1);
      Y = N1 == 8 ? V / 10000 : FullYear(V / 10000);
      M = V / 100 % 100;
      D = V % 100;
      P = N1;
      return true;
    }
    return (IsBlank(Sep) || Sep == ',') && Names();
  }

  // A date of a month's name and one or two numbers in any order, parted by blanks (a comma among them) or
  // by hyphens: a number of four digits is the year and the other the day; of two numbers of one or two
  // digits the first is the day; a year alone is its month's first day.
  bool Names() {
    int Month = 0, Count = 0;
    int Values[2] = {0, 0};
    std::size_t Widths[2] = {0, 0};
    for (;;) {
      if (IsLetter(At(P))) {
        const std::size_t N = Span(P, IsLetter);
        const int Named = MonthOf(S.substr(P, N));
        if (Named == 0 || Month != 0) return false;
        Month = Named;
        P += N;
      } else {
        const std::size_t N = Span(P, IsDigit);
        if (Count == 2 || (N != 1 && N != 2 && N != 4)) return false;
        Values[Count] = Number(P, N);
        Widths[Count++] = N;
        P += N;
      }
      // The mark to the next part; a time or the end after it ends the date.
      std::size_t Next = P + Span(P, IsBlank);
      if (At(Next) == ',') Next += 1 + Span(Next + 1, IsBlank);
      if (Next == P && At(P) == '-') ++Next;
      if (Next == P || Next >= S.size() || TimeAt(Next)) break;
      P = Next;
    }
    if (Month == 0 || Count == 0) return false;
    M = Month;
    if (Count == 1) {
      if (Widths[0] != 4) return false;
      Y = Values[0];
      D = 1;
      return true;
    }
    const int Year = Widths[0] == 4 ? 0 : 1;
    if (Widths[1 - Year] == 4 || Widths[Year] == 1) return false;
    D = Values[1 - Year];
    Y = Widths[Year] == 4 ? Values[Year] : FullYear(Values[Year]);
    return true;
  }
};

} // namespace

TsqlDateTextRead ReadTsqlDateText(std::string_view AText, TsqlDateText& AOut) {
  return Reader(AText).Read(AOut);
}

} // namespace kalvero::sql
