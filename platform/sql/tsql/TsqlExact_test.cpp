// Money and decimal values are exact wherever they are computed: each operator, SUM, AVG, MIN and MAX, a
// variable, a comparison and a store give the server's exact value of the result's type, or an error.
#include "platform/sql/tsql/TsqlSemanticsFixture.h"
#include "platform/sql/tsql/TsqlTypes.h"

namespace kalvero::sql {
namespace {

using namespace semantics_test;

class Exact : public Semantics {
protected:
  void SetUp() override {
    Semantics::SetUp();
    C.Execute("CREATE TABLE Folio (Folio int, Amount money, Amt decimal(10, 2))\r\n"
              "CREATE TABLE Bal (Folio int, Total decimal(38, 2))\r\n"
              "CREATE TABLE Acc (Id int, A money, B money, T money, Bal money, Pay money)\r\n"
              "INSERT INTO Folio VALUES (1, 0.10, 0.10) INSERT INTO Folio VALUES (1, 0.20, 0.20)\r\n"
              "INSERT INTO Folio VALUES (1, -0.30, -0.30) INSERT INTO Folio VALUES (2, 5, 5)\r\n"
              "INSERT INTO Acc VALUES (1, 0.10, 0.20, 0.30, 0.10, 0.20)");
  }
};

TEST_F(Exact, BalancedFoliosSumToZero) {
  Check({{"SELECT Folio FROM Folio GROUP BY Folio HAVING SUM(Amount) <> 0", "2"},
         {"SELECT Folio FROM Folio GROUP BY Folio HAVING SUM(Amt) <> 0", "2"},
         {"SELECT CASE WHEN SUM(Amt) = 0 THEN 'closed' ELSE 'open' END FROM Folio WHERE Folio = 1", "closed"},
         {"SELECT SUM(Amount), SUM(Amt) FROM Folio WHERE Folio = 1", "0|0"},
         {"INSERT INTO Bal SELECT Folio, SUM(Amt) FROM Folio GROUP BY Folio "
          "SELECT Folio FROM Bal WHERE Total = 0",
          "1"}});
}

TEST_F(Exact, MoneyOperatorsAreExact) {
  Check(
      {{"SELECT Id FROM Acc WHERE A + B = T AND T - B = A AND A * 3 = T AND T - A - B = 0", "1"},
       {"UPDATE Acc SET Bal = Bal + Pay SELECT Id FROM Acc WHERE Bal = 0.30", "1"},
       {"DECLARE @a money, @b money SET @a = 0.10 SET @b = 0.20 "
        "SELECT CASE WHEN @a + @b = 0.30 THEN 1 ELSE 0 END",
        "1"},
       {"SELECT CASE WHEN CAST(0.10 AS money) + CAST(0.20 AS money) = CAST(0.30 AS money) THEN 1 ELSE 0 END",
        "1"},
       {"SELECT CAST(123456789012.3456 AS money) - 123456789012", "0,3456"},
       {"DECLARE @d decimal(10, 2) SET @d = 0.105 SELECT @d", "0,11"}});
}

} // namespace
} // namespace kalvero::sql
