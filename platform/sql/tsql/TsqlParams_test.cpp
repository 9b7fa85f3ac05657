// Client parameters typed by the kind of the value bound, as the server types a bound parameter.
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTypes.h"

namespace kalvero::sql::semantics_test {
namespace {

struct ParamCase {
  std::string Sql;
  Variant Value; // bound to :p
  const char* Outcome;
};

class Params : public Semantics {
protected:
  // What running ASql with :p bound to AValue gives, as Outcome has it.
  std::string Run(const std::string& ASql, const Variant& AValue) {
    return Outcome(ASql, TParamList{{"p", AValue}});
  }
  void CheckAll(const std::vector<ParamCase>& ACases) {
    for (const ParamCase& X : ACases)
      EXPECT_EQ(Run(X.Sql, X.Value), X.Outcome) << X.Sql << " with a " << VarKindName(X.Value.Kind());
  }
};

const Variant Null = Variant::MakeNull();
const Variant Money = Variant(Currency::FromScaled(15000)); // 1.5

TEST(ParamKinds, EachKindHasTheTypeItsBindingGivesOnTheServer) {
  const auto Declared = [](const Variant& V) {
    const TsqlType T = TsqlParamType(TsqlParamKindOf(V));
    return T ? TsqlDeclaration(T).empty() ? TsqlTypeName(T.Info->Id) : TsqlDeclaration(T) : "none";
  };
  std::string Pairs; // 2,000 code points beyond U+FFFF: 4,000 UTF-16 code units
  for (int I = 0; I < 2000; ++I) Pairs += "\xF0\x9F\x98\x80";
  const std::vector<std::pair<Variant, std::string>> Cases = {
      {Null, "varchar(1)"},
      {Variant(), "varchar(1)"},
      {Variant(true), "bit"},
      {Variant(7), "bigint"},
      {Variant(7LL), "bigint"},
      {Variant(2.5), "float(53)"},
      {Money, "decimal(19, 4)"},
      {Variant::FromDateTime(45000), "datetime"},
      {Variant("x"), "nvarchar(4000)"},
      {Variant(std::string(4000, 'x')), "nvarchar(4000)"},
      {Variant(std::string(4001, 'x')), "nvarchar(max)"},
      {Variant(std::string(3000, 'x') + "\xC3\xA5" + std::string(999, 'x')),
       "nvarchar(4000)"}, // 4,000 characters
      {Variant(Pairs), "nvarchar(4000)"},
      {Variant(Pairs + "x"), "nvarchar(max)"},
      {Variant::FromBytes(std::string(8000, 'b')), "varbinary"},
      {Variant::FromBytes(std::string(8001, 'b')), "image"},
      {Variant::FromArray({Variant(1)}), "none"}};
  for (const auto& [Value, Want] : Cases) EXPECT_EQ(Declared(Value), Want) << VarKindName(Value.Kind());
}

// The server's rules for a parameter's type, as for a column's: its errors, and refusals by name where the
// layer has no rule for the types that meet.
TEST_F(Params, AParameterMeetsTheServersRulesForItsKind) {
  C.ExecuteNative("CREATE TABLE Files (Id int, Data image)");
  C.Execute("INSERT INTO Files VALUES (1, NULL)");
  CheckAll({
      {"SELECT SUM(:p) FROM Staff", Variant("5"), "#8117"},
      {"SELECT AVG(:p) FROM Staff", Variant("5"), "#8117"},
      {"SELECT MAX(:p) FROM Staff", Variant(true), "#8117"},
      {"SELECT :p - '1'", Variant("5"), "#8117"},
      {"SELECT -:p", Variant("5"), "#refused"},
      {"SELECT -:P", Variant("5"), "#refused"}, // names match without regard to case
      {"SELECT ~:p", Variant(2.5), "#refused"},
      {"SELECT :p & 1", Variant(2.5), "#refused"},
      {"SELECT :p % 2", Variant(2.5), "#refused"},
      {"SELECT :p + 1", Variant::FromBytes("ab"), "#refused"},
      {"SELECT Number FROM Staff WHERE Number = :p", Variant::FromBytes("ab"), "#refused"},
      {"SELECT Number FROM Staff WHERE Hired = :p", Variant::FromBytes("ab"), "#refused"},
      {"SELECT LEN(:p)", Variant(2.5), "#refused"},
      {"SELECT UPPER(:p)", Money, "#refused"},
      // A double is bound as a float: its text is the server's style 0.
      {"UPDATE Staff SET Name = :p WHERE Number = 2 SELECT Name FROM Staff WHERE Number = 2", Variant(2.5),
       "2.5"},
      // A currency is bound as decimal(19, 4): its text keeps the four decimals.
      {"UPDATE Staff SET Name = :p WHERE Number = 2 SELECT Name FROM Staff WHERE Number = 2", Money,
       "1.5000"},
      {"SELECT :p UNION SELECT 'a'", Variant(1), "#refused"},
      {"SELECT CASE WHEN Number = 1 THEN :p ELSE Name END FROM Staff", Variant(1), "#refused"},
      {"UPDATE Files SET Data = :p", Variant("x"), "#refused"},
      // Kinds the rules take as they are; a NULL is stored anywhere, as the NULL keyword is.
      {"UPDATE Files SET Data = :p", Variant::FromBytes("ab"), ""},
      {"UPDATE Files SET Data = :p", Null, ""},
      {"SELECT -:p", Variant(5), "-5"},
      {"SELECT Number FROM Staff WHERE Number = :p", Variant(2.0), "2"},
      {"UPDATE Staff SET Name = :p WHERE Number = 2 SELECT Name FROM Staff WHERE Number = 2", Variant("Cy"),
       "Cy"},
  });
}

// A text parameter is an nvarchar of at most 4,000 code units, as its binding gives: a join of it past 4,000
// is cut there, where one of an nvarchar(max) keeps the whole text.
TEST_F(Params, ATextParameterJoinedPastItsTypesLengthIsCut) {
  CheckAll({{"SELECT LEN(:p + :P)", Variant(std::string(3000, 'x')), "4000"},
            {"SELECT LEN(:p + 'y'), LEN(N'y' + :p)", Variant(std::string(4000, 'x')), "4000|4000"},
            {"SELECT LEN(:p + :p + 'y')", Variant("abc"), "7"},
            {"SELECT LEN(:p + :p)", Variant(std::string(4001, 'x')), "8002"}});
}

// A parameter's type is the one the ODBC driver binds its value as, never guessed from the value's form: a
// text that looks like a date stays a text, a NULL is a varchar(1), and a text beyond 4,000 UTF-16 code units
// an nvarchar(max), which "=" and LEN take.
TEST_F(Params, AParameterIsTypedAsItsValueIsBoundNotByItsForm) {
  const std::string Long(4001, 'x');
  CheckAll({
      {"SELECT CONVERT(varchar(30), :p)", Variant("2024-01-31"), "2024-01-31"},
      {"SELECT CAST(:p AS varchar(30))", Variant("2024-01-31 10:00:00.000"), "2024-01-31 10:00:00.000"},
      {"SELECT :p, ISNULL(:p, '')", Variant("2024-01-31 10:00:00.000"),
       "2024-01-31 10:00:00.000|2024-01-31 10:00:00.000"},
      {"SELECT :p + 1 - 1, MAX(Hired) FROM Staff", Variant(0), "0|15-03-2024 10:30:00"},
      {"SELECT CONVERT(varchar(30), X.T) + '|' FROM (SELECT :p AS T) X", Variant("2024-01-31"),
       "2024-01-31|"},
      {"SELECT CONVERT(varchar(30), Hired) FROM Staff WHERE Number = 1", Variant("2024-01-31"),
       "Mar 15 2024 10:30AM"},
      {"SELECT ISNULL(:p, 'abc')", Null, "a"},
      {"SELECT ISNULL(:p, 'abc')", Variant("xyz"), "xyz"},
      {"SELECT COUNT(*) FROM Staff WHERE Name = :p", Null, "0"},
      {"SELECT :p + 'b'", Null, "NULL"},
      {"SELECT LEN(:p)", Variant(Long), "4001"},
      {"SELECT CASE WHEN :p = '" + Long + "' THEN 1 ELSE 0 END", Variant(Long), "1"},
      {"SELECT LEN(:p + 'y')", Variant(Long), "4002"},
  });
}

// The type of an expression holding a parameter is the server's, and what it meets follows from it.
TEST_F(Params, ExpressionsOfParametersHaveTheServersResultTypes) {
  CheckAll({
      // Two texts add to a text, which no number operator takes.
      {"SELECT SUM(:p + :p) FROM Staff WHERE Number = 1", Variant("1"), "#8117"},
      {"SELECT -(:p + :p)", Variant("1"), "#refused"},
      {"SELECT -(:p + :p)", Variant(1), "-2"},
      {"SELECT -CASE WHEN 1 = 1 THEN :p END", Variant("1"), "#refused"},
      {"SELECT -ISNULL(:p, 1)", Variant("1"), "#refused"},
      // A whole number's column of SELECT ... INTO is a bigint.
      {"SELECT :p AS X INTO #t SELECT X + 1 FROM #t", Variant(5), "6"},
      // A text's column would have the length of the value the server is sent, which the typing leaves out.
      {"SELECT :p AS X INTO #t", Variant("abc"), "#refused"},
      {"SELECT Name + :p AS X INTO #t FROM Staff", Variant("abc"), "#refused"},
  });
}

// A text's translation is kept for the kinds of its parameters' values: the same text with a value of another
// kind is typed for that kind, and the kinds met before keep theirs.
TEST_F(Params, TheSameTextWithAnotherKindIsTypedForIt) {
  const std::vector<std::pair<const char*, std::vector<std::pair<Variant, const char*>>>> Cases = {
      {"SELECT -:p", {{Variant(5), "-5"}, {Variant("5"), "#refused"}, {Variant(7), "-7"}}},
      {"SELECT -ISNULL(:p, 1)", {{Variant(5), "-5"}, {Variant("5"), "#refused"}, {Null, "#refused"}}},
      {"SELECT SUM(:p) FROM Staff WHERE Number = 1", {{Variant(2), "2"}, {Variant("2"), "#8117"}, {3, "3"}}},
  };
  for (const auto& [Sql, Runs] : Cases)
    for (const auto& [Value, Want] : Runs)
      EXPECT_EQ(Run(Sql, Value), Want) << Sql << " with a " << VarKindName(Value.Kind());
  // The same kinds in another order are other kinds for the names.
  const char* Two = "SELECT -:a, :b";
  EXPECT_EQ(Rows(Two, TParamList{{"b", Variant("x")}, {"a", Variant(1)}}), "-1|x");
  EXPECT_THROW(Rows(Two, TParamList{{"a", Variant("x")}, {"b", Variant(1)}}), EDatabaseError);
  // A name's characters (a comma, a digit, a colon) never read as another parameter's kind.
  const char* Minus = "SELECT -:p";
  for (const char* Other : {"x,tp", "x,tp,", "tp", "1:p", "3:x", ",", "p,"}) {
    SCOPED_TRACE(Other);
    EXPECT_EQ(Rows(Minus, TParamList{{Other, Variant("abc")}, {"p", Variant(7)}}), "-7");
    EXPECT_EQ(Rows(Minus, TParamList{{"p", Variant(7)}, {Other, Variant("abc")}}), "-7");
  }
}

// The same for a script read statement by statement: its statements' shapes, and those recognised from
// their bytes in the next script, are kept per kind too.
TEST_F(Params, AScriptRunAgainWithAnotherKindIsTypedForIt) {
  std::string Script = "UPDATE Staff SET Code = 'c' WHERE Number = 5\r\n";
  for (int I = 0; Script.size() < 6000; ++I)
    Script += "UPDATE Staff SET Rank = -:p WHERE Number = 1 AND Code <> 'z" + std::to_string(I) + "'\r\n";
  Script += "SELECT Rank FROM Staff WHERE Number = 1";
  EXPECT_EQ(Run(Script, Variant(3)), "-3");
  EXPECT_EQ(Run(Script, Variant("4")), "#refused");
  EXPECT_EQ(Run(Script, Variant(5)), "-5");
}

// They need the conversions carried out for every operand whose type is known, and in every store.
TEST_F(Params, ATypedParameterIsConvertedAsTheServerConvertsIt) {
  CheckAll({
      {"SELECT Number FROM Staff WHERE Hired = :p", Variant("20240101"), "3"},
      {"SELECT Number FROM Staff WHERE Active = :p ORDER BY Number", Variant("true"), "1;4"},
      {"SELECT CASE WHEN :p < 10 THEN 'lt' ELSE 'ge' END", Variant("5"), "lt"},
      {"UPDATE Staff SET Hired = :p WHERE Number = 2", Variant("x"), "#241"},
      {"INSERT INTO Staff (Number, Name, Hired) VALUES (6, 'Fi', :p)", Variant("x"), "#241"},
      {"UPDATE Staff SET Hired = :p WHERE Number = 2 SELECT Number FROM Staff WHERE Hired = '2024-03-15'",
       Variant("20240315"), "2"},
      // The arithmetic of a decimal(19, 4) and of a bigint.
      {"SELECT :p / 3", Variant(Currency::FromInt(10)), "3,33333333333333"},
      {"SELECT :p + 2147483647", Variant(1), "2147483648"},
  });
}

// A float becomes text as the server's CONVERT style 0 writes it, in a store and in CONVERT or CAST: at most
// six significant digits, exponent form (of three digits) below 1e-4 and from 1e6 on.
TEST_F(Params, AFloatBecomesTheServersStyle0Text) {
  const std::string Store = "UPDATE Staff SET Rank = :p, Name = :p WHERE Number = 1 "
                            "SELECT Rank, Name FROM Staff WHERE Number = 1";
  CheckAll({
      {Store.c_str(), Variant(2.7), "2|2.7"},
      {Store.c_str(), Variant(-2.5), "-2|-2.5"},
      {Store.c_str(), Variant(123456.7), "123456|123457"},
      {Store.c_str(), Variant(0.0001), "0|0.0001"},
      {Store.c_str(), Variant(0.00001), "0|1e-005"},
      {Store.c_str(), Variant(1234567.0), "#8152"}, // "1.23457e+006" is longer than varchar(10)
      {"INSERT INTO Staff (Number, Name) VALUES (9, :p) SELECT Name FROM Staff WHERE Number = 9",
       Variant(0.5), "0.5"},
      {"SELECT CONVERT(varchar(30), :p)", Variant(1234567.0), "1.23457e+006"},
      {"SELECT CAST(:p AS varchar(30))", Variant(3.0), "3"},
      {"SELECT CONVERT(varchar(30), :p * 2)", Variant(1.0 / 3), "0.666667"},
      {"SELECT CONVERT(varchar(30), CAST(:p AS float))", Variant(100), "100"},
  });
  // A float column the same way.
  C.Execute("INSERT INTO Kinds (Id, Amount) VALUES (1, 12345678.9)");
  EXPECT_EQ(Rows("SELECT CONVERT(varchar(30), Amount) FROM Kinds WHERE Id = 1"), "1.23457e+007");
  C.Execute("INSERT INTO Kinds (Id, Amount) VALUES (2, 2.5)");
  C.Execute("UPDATE Staff SET Code = (SELECT Amount FROM Kinds WHERE Id = 2) WHERE Number = 2");
  EXPECT_EQ(Rows("SELECT Code FROM Staff WHERE Number = 2"), "2.5");
}

} // namespace
} // namespace kalvero::sql::semantics_test
