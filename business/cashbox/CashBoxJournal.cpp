// The cash-box events and the electronic journal of the cash registers. The journal gathers its rows from
// the sales, receipt and audit-log tables with server functions, so it runs on SQL Server only.
#include "business/cashbox/CashBoxFX.h"

#include "business/departments/IntegerCsv.h"
#include "core/SystemKL.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Numbers.h"

#include <algorithm>
#include <vector>

#include <initializer_list>

namespace kalvero {

namespace {

// Tells whether an event number belongs to a group. The journal uses it to give several branches
// the same column expression.
bool In(int N, std::initializer_list<int> AList) {
  for (int I : AList)
    if (I == N) return true;
  return false;
}

} // namespace

// The event number is the index into the table, for example 2 gives 13012 and 12 gives 13014.
// Numbers outside the table get 13999, as do the events 0, 1, 11 and 14. If CashBoxEventCount
// grows, the table must grow with it, because missing entries would be 0 and not 13999.
int TCashBoxFX::Cbe2EventCodes(int AValue) {
  constexpr std::array<int, CashBoxEventCount> Codes{13999, 13999, 13012, 13012, 13005, 13019, 13021, 13021,
                                                     13009, 13008, 13018, 13999, 13014, 13015, 13999};
  return AValue >= 0 && AValue < CashBoxEventCount ? Codes[static_cast<std::size_t>(AValue)] : 13999;
}

// Together with IsEvent this splits the event numbers without overlap. The numbers 0, 1, 11, 13
// and 14 belong to neither group.
bool TCashBoxFX::IsCashTransaction(int AValue) {
  return AValue == 2 || AValue == 3;
}

bool TCashBoxFX::IsEvent(int Avalue) {
  return (Avalue >= 4 && Avalue <= 10) || Avalue == 12;
}

// Several payment types share one code, such as cash and currency with 12001, so the code cannot
// be turned back into a type. A type not named here, like ptTransfer, gets 12999.
int TCashBoxFX::PaymentTypeCodes(TPaymentType APaymentType) {
  using P = TPaymentType;
  switch (APaymentType) {
  case P::ptLedger:
  case P::ptVoucher:
    return 12004;
  case P::ptCash:
  case P::ptCurrency:
    return 12001;
  case P::ptCreditCard:
    return 12003;
  case P::ptCheckInDeposit:
  case P::ptWantedDeposit:
  case P::ptReceivedDeposit:
    return 12008;
  case P::ptGiftCertificateRedeem:
  case P::ptGiftCertificateCancel:
  case P::ptGiftCertificateIssue:
    return 12005;
  default:
    return 12999;
  }
}

std::string TCashBoxFX::GetCashBoxEventAbb(std::string_view AValue) {
  // Text that is not a number becomes -1 and so takes the same way out as a number beyond the
  // table: "x" and "15" both come back unchanged.
  const int N = StrToIntDef(AValue, -1);
  // Numbers past the table are not events: the text stays as given.
  if (N < 0 || N >= CashBoxEventCount) return std::string(AValue);
  return std::string(CashBoxEventTextAbb[static_cast<std::size_t>(N)]);
}

std::string TCashBoxFX::GetCashBoxEventListAbbTextCR_FMT() {
  std::vector<std::string> Lines;
  for (std::size_t I = 0; I < CashBoxEventCount; ++I) {
    std::string Line = std::string(CashBoxEventTextAbb[I]) + " - " + std::string(CashBoxEventText[I]);
    // Compares the finished line, so two events merge only if both abbreviation and text agree.
    // The first one keeps its place, which leaves the list in table order.
    if (std::find(Lines.begin(), Lines.end(), Line) == Lines.end()) Lines.push_back(std::move(Line));
  }
  std::string Result;
  // The last line gets its line break too, so callers can append further lines directly.
  for (const std::string& L : Lines) Result += L + "\r\n";
  return Result;
}

// Writes the ordinals of the cash payment types in ascending order, for example 2,3,4,6,15. The
// journal compares them with the Payment column, so the order of the enum must agree with the
// stored numbers. The set must hold at least one type, because the list is placed in IN (...)
// without a check for empty.
std::string TCashBoxFX::GetPaymentTypeCSV() const {
  std::string Result;
  for (std::size_t I = 0; I < TPaymentTypeCount; ++I)
    if (CashPaymentTypeSet.Contains(static_cast<TPaymentType>(I))) {
      if (!Result.empty()) Result += ',';
      Result += std::to_string(I);
    }
  return Result;
}

// Builds one batch: two date variables, then a SELECT for each event joined by UNION, then one
// ORDER BY. For each event Columns writes the select list and SalesLines or OtherLines the
// matching FROM part, so the table aliases of both must agree. All branches need the same number
// of columns in the same order, and the first branch gives the result its column names.
void TCashBoxFX::SelectForJournalReport(TDateTime AFromDate, TDateTime AToDate,
                                        std::string_view AHotelNumberCSV, std::string_view ADepartmentCSV,
                                        std::string_view AUserIdNumberCSV, std::string_view AWareGroupCSV,
                                        std::string_view AWareCSV, TReportGroupType AGroupType,
                                        bool EJournalFile) {
  TStringListFX& S = SelectSQL();
  // The text belongs to the query object and may hold an earlier statement; without clearing, a
  // second call would append to it.
  S.Clear();
  // The lists become part of the SQL text, so they are first reduced to integers: "1001,x" becomes
  // "1001,-1", and the -1 stands in for the entry that was no number.
  const std::string Hotels = IntegerCsv(AHotelNumberCSV);
  const std::string Departments = IntegerCsv(ADepartmentCSV);
  const std::string Staff = IntegerCsv(AUserIdNumberCSV);
  const std::string WareGroups = IntegerCsv(AWareGroupCSV);
  const std::string Wares = IntegerCsv(AWareCSV);
  const std::string Payments = GetPaymentTypeCSV();
  // A restriction line only for a list that is given.
  auto Restrict = [&S](const std::string& AList, const std::string& AHead) {
    // The head must end with the open bracket that is closed here. It also begins with AND, so the
    // line may only be added directly after an ON or WHERE condition.
    if (!AList.empty()) S.Add(AHead + AList + ")");
  };
  // Shared by all calls of Columns. Which event comes first depends on EJournalFile, so the header
  // is tied to the first call and not to a number.
  bool FirstBranch = true;

  auto Columns = [&](int N) {
    const std::string Text(CashBoxEventText[static_cast<std::size_t>(N)]);
    if (FirstBranch) {
      S.Add(ClassName(), "SelectForJournalReport", "DECLARE @DateStart DATETIME, @DateEnd DATETIME");
      // Copying the parameters into variables lets every branch use the same two names, while only
      // two values have to be bound at the end.
      S.Add("SET @DateStart = :DateStart SET @DateEnd = :DateEnd");
      FirstBranch = false;
    } else {
      S.Add("");
      // Plain UNION drops equal rows. An invoice joined to several of its transactions can give
      // the same row more than once, and this folds them into one; UNION ALL would list them
      // repeatedly.
      S.Add("UNION");
      S.Add("");
    }
    S.Add("/*" + Text + "*/SELECT " + std::to_string(N) + " AS CBE");
    const bool Sales = In(N, {0, 1, 14});
    if (Sales)
      S.Add(", T.DateStamp AS LineDate, CONVERT(CHAR(8), T.DateStamp, 112) AS GroupDate");
    else if (In(N, {2, 3, 13}))
      S.Add(", I.CreatedDate AS LineDate, CONVERT(CHAR(8), I.CreatedDate, 112) AS GroupDate");
    else
      S.Add(", AT.Modified_Date AS LineDate, CONVERT(CHAR(8), AT.Modified_Date, 112) AS GroupDate");

    if (Sales)
      S.Add(", T.Pieces");
    else if (In(N, {2, 3, 11, 12, 13}))
      S.Add(", 1 AS Pieces");
    else
      S.Add(", NULL AS Pieces");

    // For sales the sign comes from Pieces alone: -2 pieces at 50 give -50, and 2 pieces at -50
    // give 50. The price changes 6 and 7 put the old price here and the new one in the Tax column.
    if (Sales)
      S.Add(", CASE WHEN T.Pieces < 0 THEN ABS(T.PriceOverwrite) * -1 ELSE ABS(T.PriceOverwrite) END AS "
            "PriceOverwrite");
    else if (In(N, {6, 7}))
      S.Add(", ISNULL(dbo.GetFieldValueByDataType(AT.SysObj_id, d.Col_Name, CAST(d.Old_Value AS VARCHAR)), "
            "0) AS "
            "PriceOverwrite");
    else if (N == 5)
      S.Add(", CAST(d.New_Value AS MONEY) AS PriceOverwrite");
    else if (In(N, {2, 3, 12, 13}))
      S.Add(", BR.Price AS PriceOverwrite");
    else
      S.Add(", NULL AS PriceOverwrite");

    // Besides naming the source row, this column keeps two otherwise equal sales apart, which
    // UNION would merge without it.
    if (Sales)
      S.Add(", T.TransactionNumber As LineId");
    else if (N == 11)
      S.Add(", I.BillNumber As LineId");
    else if (In(N, {2, 3, 13}))
      S.Add(", I.PkInvoice As LineId");
    else
      S.Add(", D.Audit_Log_Data_Id AS LineId");

    if (Sales) {
      S.Add(", dbo.GetTaxAmount(T.TransactionNumber) AS Tax, T.VatValue AS TaxPercent, T.TextOverwrite, "
            "W.WareNumber, WG.Text AS Waregroup");
    } else if (In(N, {6, 7})) {
      S.Add(", ISNULL(dbo.GetFieldValueByDataType(AT.SysObj_id, d.Col_Name, CAST(d.New_Value AS VARCHAR)), "
            "0) AS "
            "Tax, NULL AS TaxPercent");
      // Both price changes reuse the text columns: event 6 shows the article and its group, event
      // 7 the room type and the product name.
      S.Add(N == 6 ? ", W.WareName AS TextOverwrite, W.WareNumber, WG.Text AS Waregroup"
                   : ", RT.Type AS TextOverwrite, NULL AS WareNumber, PR.ProductName AS Waregroup");
    } else {
      // The event text goes between single quotes, so a text in the table must not contain one.
      S.Add(std::string(In(N, {2, 3, 12, 13}) ? ", BR.Tax" : ", NULL AS Tax") + ", NULL AS TaxPercent, '" +
            Text + "' AS TextOverwrite, NULL AS WareNumber, NULL AS Waregroup");
    }

    if (Sales) {
      S.Add(", NULL AS OrderByField, NULL AS CashId, NULL AS PkInvoice, CONVERT(VARCHAR, T.FolioNumber) AS "
            "FolioNumber");
    } else if (In(N, {4, 5, 9})) {
      S.Add(", NULL AS OrderByField, NULL AS CashId, NULL AS PkInvoice, NULL AS FolioNumber");
    } else if (N == 13) {
      // Invoices of this branch have no folio joined under F, so a sub-select fetches one. TOP 1
      // is needed because an invoice may have several transactions and a column can take only one
      // value.
      S.Add(", I.PkInvoice AS OrderByField, I.ReceiptNumber AS CashId, I.PkInvoice AS PkInvoice, (");
      S.Add("  SELECT TOP 1 IT.FolioNumber FROM Transactions IT WITH (NOLOCK)");
      S.Add("    INNER JOIN InvoiceTransactionXTab ITX WITH (NOLOCK) ON IT.TransactionNumber = "
            "ITX.FkTransaction");
      S.Add("  WHERE ITX.FKInvoice = I.PkInvoice) AS FolioNumber");
    } else if (N == 11) {
      // The different alias has no effect, since the names come from the first branch and event 11
      // is never first. A bill without a CashId shows its bill number instead.
      S.Add(", I.BillNumber AS BillNumberOrderBy, CASE WHEN I.CashId IS NULL THEN I.BillNumber ELSE I.CashId "
            "END "
            "AS CashId, I.BillNumber AS PkInvoice, CONVERT(VARCHAR, F.FolioNumber) AS FolioNumber");
    } else if (In(N, {2, 3, 12})) {
      // The fiscal record is joined with LEFT JOIN and may be absent; RF.CashId is then NULL and
      // the receipt number takes its place.
      S.Add(", I.PkInvoice AS OrderByField, CASE WHEN RF.CashId IS NULL THEN I.ReceiptNumber ELSE RF.CashId "
            "END "
            "AS CashId, I.PkInvoice AS PkInvoice, CONVERT(VARCHAR, F.FolioNumber) AS FolioNumber");
    } else if (N == 6) {
      S.Add(", W.SortNumber AS OrderByField, W.SortNumber AS CashId, NULL AS PkInvoice, CONVERT(VARCHAR, "
            "WG.SortNumber) AS FolioNumber");
    } else if (N == 7) {
      S.Add(", NULL AS OrderByField, NULL AS CashId, NULL AS PkInvoice, CONVERT(VARCHAR, PP.DateStamp) AS "
            "FolioNumber");
    } else {
      // Left for the events 8 and 10, where the new value of the counter is the report number. For
      // a copy, d is the entry of the original report, so the number shown is that of the
      // original.
      S.Add(", d.New_Value AS OrderByField, d.New_Value AS CashId, NULL AS PkInvoice, NULL AS FolioNumber");
    }

    // The marking is selected twice, once under a name used only for sorting. The last case reads
    // the table under its own name CashBox, so the events 0, 1, 4, 5, 8, 9 and 10 must join it
    // without an alias, while 6 and 7 need cb.
    if (In(N, {2, 3, 12, 13}))
      S.Add(", RF.CashRegisterMarking AS CRM_OrderBy, RF.CashRegisterMarking, RF.ManufactIdFCU");
    else if (N == 11)
      S.Add(", I.CashRegisterMarking AS CRM_OrderBy, I.CashRegisterMarking, I.ManufactIdFCU");
    else if (In(N, {6, 7}))
      S.Add(", cb.CashRegisterMarking AS CRM_OrderBy, cb.CashRegisterMarking AS CashRegisterMarking, '' AS "
            "ManufactIdFCU");
    else if (N == 14)
      S.Add(", '' AS CRM_OrderBy, '' AS CashRegisterMarking, '' AS ManufactIdFCU");
    else
      S.Add(", CashBox.CashRegisterMarking AS CRM_OrderBy, CashBox.CashRegisterMarking, '' AS ManufactIdFCU");

    S.Add(In(N, {0, 1, 2, 3, 11, 12, 14}) ? ", F.ReferenceNumber, F.GuestNumber"
                                          : ", NULL AS ReferenceNumber, NULL AS GuestNumber");
    // Price changes are not tied to one hotel, and their branches join no Customer outside a
    // sub-select, so C may not be used for them.
    S.Add(In(N, {6, 7}) ? ", NULL AS CustomerNumber, NULL AS HotelName"
                        : ", C.CustomerNumber, C.LastName AS HotelName");
    // Every branch must therefore join Personel as P, even when no staff list is given.
    S.Add(", P.UserIDCode, P.UserIDNumber");
  };

  // Splits the sales by receipt. Event 0 takes those without an uncancelled receipt of type 1 or
  // 2, event 1 those whose receipt has a fiscal record, and event 14 those whose receipt has none.
  auto SalesLines = [&](int N) {
    S.Add("FROM Transactions T WITH (NOLOCK) ");
    S.Add("RIGHT JOIN Folios F WITH (NOLOCK) ON T.FolioNumber = F.FolioNumber");
    S.Add("INNER JOIN Customer C WITH (NOLOCK) ON C.CustomerNumber = T.HotelCustomerNumber");
    // The condition extends the ON of an inner join, so it filters like a WHERE. It has to stay
    // directly below its join, and the same holds for the other lists here.
    Restrict(Hotels, "  AND C.CustomerNumber IN (");
    S.Add("INNER JOIN Personel P WITH (NOLOCK) ON T.UserIDNumber = P.UserIDNumber");
    Restrict(Staff, "  AND P.UserIDNumber IN (");
    S.Add("INNER JOIN Ware W WITH (NOLOCK) ON T.WareNumber = W.WareNumber");
    Restrict(Wares, "  AND W.WareNumber IN (");
    S.Add("INNER JOIN WareGroups WG WITH (NOLOCK) ON WG.WareGroupNumber = W.WareGroupNumber");
    Restrict(WareGroups, "  AND WG.WareGroupNumber IN (");
    S.Add("LEFT OUTER JOIN TransactionsRelation WITH (NOLOCK) ON TransactionsRelation.FK_TransactionNumber = "
          "T.TransactionNumber");
    S.Add("LEFT OUTER JOIN CashBox WITH (NOLOCK) ON CashBox.PK_CashBox = TransactionsRelation.FK_CashBox");
    if (N != 14) {
      S.Add("LEFT OUTER JOIN TransactionsRelation TR WITH (NOLOCK) ON TR.FK_TransactionNumber = "
            "T.TransactionNumber");
      S.Add("LEFT OUTER JOIN CashBox CB WITH (NOLOCK) ON CB.PK_CashBox = TR.FK_CashBox");
    }
    S.Add("  WHERE T.DateStamp BETWEEN @DateStart AND @DateEnd");
    S.Add("  AND T.ShowOnBillFlag = 1 AND MovedDeleted = 0");
    Restrict(Departments, "  AND T.FK_DepartmentNumber IN (");
    // The sub-select returns just the number of the current sale or nothing, because it compares
    // FkTransaction with it. It thus cannot return NULL, which would make NOT IN reject every row.
    S.Add(N == 0 ? "  AND T.TransactionNumber NOT IN (" : "  AND T.TransactionNumber IN (");
    S.Add("    SELECT ITX.FkTransaction FROM InvoiceTransactionXTab ITX WITH (NOLOCK)");
    S.Add("      LEFT JOIN Invoice I WITH (NOLOCK) ON ITX.FkInvoice = I.PkInvoice");
    // Event 0 does not ask for the fiscal record and leaves this join out; the two conditions on
    // RF below apply only to events that have it.
    if (N != 0) S.Add("      LEFT JOIN ReceiptFiscal RF WITH (NOLOCK) ON I.PkInvoice = RF.FkInvoice");
    S.Add("    WHERE ITX.FkTransaction = T.TransactionNumber AND I.CancelDate IS NULL AND I.ReceiptType in "
          "(1,2)");
    if (N == 1) S.Add("    AND NOT RF.PkReceiptFiscal IS NULL");
    if (N == 14) S.Add("    AND RF.PkReceiptFiscal IS NULL");
    S.Add("    )");
  };

  // The second join uses ITX from the first, so they must be added in this order. Ending with the
  // Transactions join lets branches 3 and 12 append their payment condition to its ON.
  const std::string InvoiceJoins[] = {
      "  INNER JOIN InvoiceTransactionXTab ITX WITH (NOLOCK) ON ITX.FkInvoice = I.PkInvoice",
      "  INNER JOIN Transactions T WITH (NOLOCK) ON T.TransactionNumber = ITX.FkTransaction"};
  const std::string AuditFrom = "FROM Audit_Log_Transactions AT WITH (NOLOCK)";
  const std::string AuditData =
      "INNER JOIN Audit_Log_Data d WITH (NOLOCK) ON d.Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id";
  // Starts the WHERE part, so it must follow all joins and the restrictions attached to them.
  const std::string AuditPeriod = "WHERE AT.Modified_Date BETWEEN @DateStart AND @DateEnd";
  auto ReportTail = [&] {
    S.Add("INNER JOIN Personel P WITH (NOLOCK) ON P.UserIdNumber = AT.FK_UserIdNumber");
    S.Add("LEFT OUTER JOIN CashBox WITH (NOLOCK) ON CashBox.PK_CashBox = AT.FK_CashBox");
    // The hotel is reached through the cash box, so an audit entry without one drops out here in
    // spite of the outer join above.
    S.Add("INNER JOIN Customer C WITH (NOLOCK) ON C.CustomerNumber = CashBox.FK_CustomerHotel");
    Restrict(Hotels, "  AND C.CustomerNumber IN (");
  };
  // Finds the changes of one number series. The alias is a parameter because branch 10 needs d for
  // another entry. The period is part of the ON condition and no WHERE is written, so the caller
  // can still add joins.
  auto Report = [&](const char* AData, const char* ASeries) {
    S.Add(AuditFrom);
    S.Add(std::string("INNER JOIN Audit_Log_Data ") + AData + " WITH (NOLOCK) ON " + AData +
          ".Audit_Log_Transaction_Id = AT.Audit_Log_Transaction_Id");
    S.Add("  AND AT.Table_Name = 'IdentityFields'");
    S.Add(std::string("  AND ") + AData + ".Col_Name = 'IdentityField'");
    S.Add("  AND AT.Modified_Date BETWEEN @DateStart AND @DateEnd");
    S.Add(std::string("  AND ") + AData + ".Key1 = '" + ASeries + "'");
  };
  // Finds the logged changes of one cash box column and leaves the WHERE to the caller. The hotel
  // list is tested on CashBox itself, since Customer is joined only afterwards.
  auto CashBoxAudit = [&](const char* AColumn) {
    S.Add(AuditFrom);
    S.Add(AuditData);
    S.Add("  AND AT.Table_Name = 'CashBox'");
    S.Add(std::string("  AND d.Col_Name = '") + AColumn + "'");
    S.Add("INNER JOIN CashBox WITH (NOLOCK) ON CashBox.PK_CashBox = AT.FK_CashBox");
    Restrict(Hotels, "  AND CashBox.FK_CustomerHotel IN (");
    S.Add("INNER JOIN Customer C WITH (NOLOCK) ON C.CustomerNumber = CashBox.FK_CustomerHotel");
    S.Add("INNER JOIN Personel P WITH (NOLOCK) ON P.UserIdNumber = AT.FK_UserIdNumber");
  };
  const std::string ZReport(IdentityTypeText[TIdentityType::idtCashBoxReportPrint]);

  // Writes the FROM part for the events that are not sales. A number without a case adds nothing
  // and would leave a SELECT without its tables, so a new event needs a case here as well as an
  // entry in the list of branches below.
  auto OtherLines = [&](int N) {
    switch (N) {
    case 2:
      S.Add("FROM Invoice I WITH (NOLOCK)");
      S.Add(InvoiceJoins[0]);
      S.Add(InvoiceJoins[1]);
      // CROSS APPLY calls the function for each joined row. It reads T.FolioNumber and so has to
      // come after the Transactions join; a row for which it returns nothing is dropped.
      S.Add("  CROSS APPLY dbo.GetBalanceReceipt(T.FolioNumber, I.PkInvoice) BR");
      S.Add("  INNER JOIN Folios F WITH (NOLOCK) ON F.FolioNumber = T.FolioNumber");
      S.Add("  INNER JOIN Personel P WITH (NOLOCK) ON I.FkStaff = P.UserIDNumber");
      Restrict(Staff, "    AND I.FkStaff IN (");
      S.Add("  LEFT JOIN Customer C WITH (NOLOCK) ON I.FkCustomerHotel = C.CustomerNumber");
      S.Add("LEFT JOIN dbo.ReceiptFiscal RF WITH (NOLOCK) ON RF.FkInvoice = I.PkInvoice");
      S.Add("WHERE I.ReceiptType=1 AND I.CreatedDate BETWEEN @DateStart AND @DateEnd");
      S.Add("  AND F.FolioNumber IN (SELECT FolioNumber FROM Transactions WITH (NOLOCK) WHERE "
            "Transactions.ShowOnBillFlag = 1 AND Transactions.Payment = 0)");
      Restrict(Hotels, "AND I.FkCustomerHotel IN (");
      Restrict(Departments, "AND I.FkDepartment IN (");
      // Removes invoices that contain a payment or an article of type 4, so receipts with only
      // other lines remain. The sub-select repeats the period, which does not change the outcome
      // because the outer invoices already lie within it.
      S.Add("AND I.PkInvoice NOT IN (");
      S.Add("  SELECT DISTINCT I1.PkInvoice");
      S.Add("  FROM Invoice I1 WITH (NOLOCK)");
      S.Add("    INNER JOIN InvoiceTransactionXTab ITX1 WITH (NOLOCK) ON ITX1.FkInvoice = I1.PkInvoice");
      S.Add("    INNER JOIN Transactions T1 WITH (NOLOCK) ON T1.TransactionNumber = ITX1.FkTransaction");
      S.Add("    INNER JOIN Ware W1 WITH (NOLOCK) ON T1.WareNumber = W1.WareNumber");
      S.Add("  WHERE (T1.Payment > 0 OR W1.Type = 4)");
      S.Add("    AND I1.CreatedDate BETWEEN @DateStart AND @DateEnd");
      S.Add(")");
      break;
    case 3:
      S.Add("FROM Invoice I WITH (NOLOCK)");
      S.Add(InvoiceJoins[0]);
      S.Add(InvoiceJoins[1]);
      // Extends the ON of the Transactions join just added, so only the cash payment lines of the
      // invoice are kept. The article and group joined below are therefore those of the payment
      // line.
      S.Add("    AND T.Payment IN (" + Payments + ")");
      S.Add("  CROSS APPLY dbo.GetBalanceReceipt(T.FolioNumber, I.PkInvoice) BR");
      S.Add("  INNER JOIN Ware W WITH (NOLOCK) ON T.WareNumber = W.WareNumber");
      Restrict(Wares, "    AND W.WareNumber IN (");
      S.Add("  INNER JOIN WareGroups WG WITH (NOLOCK) ON W.WareGroupNumber = WG.WareGroupNumber");
      S.Add("  INNER JOIN Folios F WITH (NOLOCK) ON F.FolioNumber = T.FolioNumber");
      S.Add("  INNER JOIN Personel P WITH (NOLOCK) ON I.FkStaff = P.UserIDNumber");
      Restrict(Staff, "    AND I.FkStaff IN (");
      S.Add("  LEFT JOIN Customer C WITH (NOLOCK) ON I.FkCustomerHotel = C.CustomerNumber");
      S.Add("  LEFT JOIN dbo.ReceiptFiscal RF WITH (NOLOCK) ON RF.FkInvoice = I.PkInvoice");
      S.Add("WHERE I.ReceiptType>0 AND I.CreatedDate BETWEEN @DateStart AND @DateEnd");
      Restrict(Hotels, "AND I.FkCustomerHotel IN (");
      Restrict(Departments, "AND I.FkDepartment IN (");
      S.Add("AND T.ShowOnBillFlag = 1");
      break;
    case 4:
      CashBoxAudit("OpenCount");
      S.Add(AuditPeriod);
      break;
    case 5:
      CashBoxAudit("Amount");
      // The sub-select picks the audit transactions of the period. Its aliases t and d are its
      // own, and this d hides the outer one inside the brackets.
      S.Add("WHERE AT.Audit_Log_Transaction_Id IN (");
      S.Add("  SELECT t.Audit_Log_Transaction_Id");
      S.Add("  FROM Audit_Log_Transactions t WITH (NOLOCK)");
      S.Add("  INNER JOIN Audit_Log_Data d WITH (NOLOCK) ON d.Audit_Log_Transaction_Id = "
            "t.Audit_Log_Transaction_Id");
      S.Add("  AND t.Table_Name = 'CashBox'");
      S.Add("  AND d.Col_Name = 'Amount'");
      S.Add("  WHERE t.Modified_Date BETWEEN @DateStart AND @DateEnd");
      S.Add(")");
      break;
    case 6:
      S.Add(AuditFrom);
      S.Add("  " + AuditData);
      S.Add("    AND AT.Table_Name = 'Ware' AND d.Col_Name = 'Price'");
      S.Add("  INNER JOIN Ware W WITH (NOLOCK) ON W.WareNumber = d.Key1");
      // An article belongs to a hotel through its departments. Testing this in a sub-select keeps
      // one row per price change, where plain joins would repeat it for each department.
      if (!Hotels.empty()) {
        S.Add("    AND W.WareNumber IN (");
        S.Add("    SELECT W1.WareNumber FROM Ware W1 WITH (NOLOCK)");
        S.Add("      INNER JOIN WareDepartmentsXtab WDX WITH (NOLOCK) ON W.WareNumber = WDX.WareNumber");
        S.Add("      INNER JOIN Departments DEP WITH (NOLOCK) ON DEP.PK_Department = WDX.FK_Department");
        S.Add("      INNER JOIN Customer C WITH (NOLOCK) ON C.HotelNumber = DEP.HotelNumber");
        S.Add("    WHERE C.CustomerNumber IN (" + Hotels + ")");
        S.Add(" \t )");
      }
      S.Add("  INNER JOIN Waregroups WG WITH (NOLOCK) ON W.WaregroupNumber = WG.WaregroupNumber");
      S.Add("  INNER JOIN Personel p  WITH (NOLOCK) ON p.UserIdNumber = AT.FK_UserIdNumber");
      S.Add("  LEFT JOIN CashBox cb WITH (NOLOCK) ON cb.PK_CashBox = AT.FK_CashBox");
      S.Add(AuditPeriod);
      break;
    case 7:
      S.Add(AuditFrom);
      S.Add("  " + AuditData);
      // The pattern takes in every price column of the table, so one update can give several rows,
      // each with its own old and new value.
      S.Add("    AND AT.Table_Name = 'ProductPrice' AND D.Col_Name LIKE '%Price%'");
      S.Add("  INNER JOIN ProductPrice PP WITH (NOLOCK) ON PP.ProductNumber = d.Key1");
      // A price has a key of three parts, and the audit entry holds them in order: product, day
      // and room type. All three are needed to find the single changed price.
      S.Add("    AND PP.DateStamp = d.Key2 AND PP.RoomTypeNumber = d.Key3");
      S.Add("  INNER JOIN Products PR WITH (NOLOCK) ON PR.ProductNumber = PP.ProductNumber");
      if (!Hotels.empty()) {
        S.Add("    AND PR.ProductNumber IN (");
        S.Add("    SELECT PHX.ProductNumber FROM ProductHotelXtab PHX WITH (NOLOCK)");
        S.Add("    WHERE PHX.HotelCustomerNumber IN (" + Hotels + ")");
        S.Add("\t)");
      }
      // Outer join, so that a price without a matching room type still appears, with NULL as its
      // text.
      S.Add("  LEFT JOIN RoomTypes RT WITH (NOLOCK) ON RT.RoomTypeNumber = PP.RoomTypeNumber");
      S.Add("  INNER JOIN Personel P  WITH (NOLOCK) ON P.UserIdNumber = AT.FK_UserIdNumber");
      S.Add("  LEFT JOIN CashBox cb WITH (NOLOCK) ON cb.PK_CashBox = AT.FK_CashBox");
      S.Add(AuditPeriod);
      break;
    case 8:
    case 9:
      // The two reports differ only in their number series. The temporary string behind c_str
      // lives until the call has ended, and Report copies the text into the statement before that.
      Report("d", N == 8 ? ZReport.c_str()
                         : std::string(IdentityTypeText[TIdentityType::idtCashBoxXReportPrint]).c_str());
      ReportTail();
      break;
    case 10:
      Report("d2", std::string(IdentityTypeText[TIdentityType::idtCashBoxReportPrintCopy]).c_str());
      // The cross table leads from the entry of the copy, AT, to that of the original, t1. Date,
      // user and cash box thus come from the copy, while d supplies the number of the original
      // report.
      S.Add("INNER JOIN Audit_Log_TransactionAudit_Log_TransactionXTab Xtab WITH (NOLOCK) ON "
            "Xtab.FKAudit_Log_Transaction_Id2 = AT.Audit_Log_Transaction_Id");
      S.Add("INNER JOIN Audit_Log_Transactions t1 WITH (NOLOCK) ON t1.Audit_Log_Transaction_Id = "
            "xtab.FKAudit_Log_Transaction_Id1");
      S.Add("INNER JOIN Audit_Log_Data d WITH (NOLOCK) ON d.Audit_Log_Transaction_Id = "
            "t1.Audit_Log_Transaction_Id");
      S.Add("  AND t1.Table_Name = 'IdentityFields'");
      S.Add("  AND d.Col_Name = 'IdentityField'");
      S.Add("  AND d.Key1 = '" + ZReport + "'");
      ReportTail();
      break;
    case 13:
      S.Add("FROM Invoice I WITH (NOLOCK)");
      S.Add("  INNER JOIN Personel P WITH (NOLOCK) ON I.FkStaff = P.UserIDNumber");
      Restrict(Staff, "    AND I.FkStaff IN (");
      S.Add(InvoiceJoins[0]);
      S.Add(InvoiceJoins[1]);
      S.Add("  CROSS APPLY dbo.GetBalanceReceipt(T.FolioNumber, I.PkInvoice) BR");
      S.Add("  LEFT JOIN Customer C WITH (NOLOCK) ON I.FkCustomerHotel = C.CustomerNumber");
      S.Add("  LEFT JOIN dbo.ReceiptFiscal RF WITH (NOLOCK) ON RF.FkInvoice = I.PkInvoice");
      // Type 0 is used by this branch alone: branch 2 asks for type 1 and branch 3 for types above
      // 0, so no invoice appears both here and there.
      S.Add("WHERE I.ReceiptType=0 AND I.CreatedDate BETWEEN @DateStart AND @DateEnd");
      Restrict(Hotels, "AND I.FkCustomerHotel IN (");
      Restrict(Departments, "AND I.FkDepartment IN (");
      break;
    case 11:
      S.Add(AuditFrom);
      S.Add(AuditData);
      S.Add("  AND AT.Table_Name = 'Invoices'");
      S.Add("  AND d.Col_Name = 'CopyPrinted'");
      S.Add("INNER JOIN Invoices I WITH (NOLOCK) ON I.BillNumber = d.Key1");
      // Bills are found by number, hotel and department together, taken from the three key columns
      // of the audit entry.
      S.Add("  AND I.HotelCustomerNumber = d.Key2");
      S.Add("  AND I.FkDepartment = d.Key3");
      Restrict(Hotels, "  AND I.HotelCustomerNumber IN (");
      S.Add("INNER JOIN FolioBillXTab WITH (NOLOCK) ON FolioBillXTab.BillNumber = I.BillNumber");
      S.Add("INNER JOIN Folios F WITH (NOLOCK) ON F.FolioNumber = FolioBillXTab.FolioNumber");
      S.Add("INNER JOIN Customer C WITH (NOLOCK) ON C.CustomerNumber = FolioBillXTab.HotelCustomerNumber");
      S.Add("INNER JOIN Personel P WITH (NOLOCK) ON P.UserIdNumber = AT.FK_UserIdNumber");
      Restrict(Staff, "  AND P.UserIdNumber IN (");
      S.Add("INNER JOIN Transactions T WITH (NOLOCK) ON I.BillNumber = T.InvoiceBillNumber");
      S.Add("  AND T.HotelCustomerNumber = I.HotelCustomerNumber");
      S.Add("  AND T.ShowOnBillFlag = 1");
      S.Add("  AND T.Payment IN (" + Payments + ")");
      S.Add("LEFT OUTER JOIN CashBox cb WITH (NOLOCK) ON cb.PK_CashBox = AT.FK_CashBox");
      S.Add(AuditPeriod);
      break;
    case 12:
      S.Add(AuditFrom);
      S.Add(AuditData);
      S.Add("  AND AT.Table_Name = 'Invoice'");
      S.Add("  AND d.Col_Name = 'CopyPrinted'");
      // Unlike the bills of event 11, an invoice has a single key, so Key1 is enough to find it.
      S.Add("INNER JOIN Invoice I WITH (NOLOCK) ON I.PkInvoice = d.Key1");
      S.Add(InvoiceJoins[0]);
      S.Add(InvoiceJoins[1]);
      S.Add("    AND T.Payment IN (" + Payments + ")");
      S.Add("  INNER JOIN Folios F WITH (NOLOCK) ON F.FolioNumber = T.FolioNumber");
      // Uses the folio from F, so it must stay below the Folios join.
      S.Add("  CROSS APPLY dbo.GetBalanceReceipt(F.FolioNumber, I.PkInvoice) BR");
      S.Add("  INNER JOIN Customer C WITH (NOLOCK) ON C.CustomerNumber = I.FkCustomerHotel");
      S.Add("  LEFT JOIN dbo.ReceiptFiscal RF WITH (NOLOCK) ON RF.FkInvoice = I.PkInvoice");
      S.Add("INNER JOIN Personel P WITH (NOLOCK) ON P.UserIdNumber = AT.FK_UserIdNumber");
      Restrict(Staff, "  AND P.UserIdNumber IN (");
      S.Add("LEFT OUTER JOIN CashBox cb WITH (NOLOCK) ON cb.PK_CashBox = AT.FK_CashBox");
      S.Add(AuditPeriod);
      break;
    default:
      break;
    }
  };

  // The journal file leaves out the single sales and starts with event 2. With them there are 15
  // branches, without them 12.
  if (!EJournalFile)
    for (int N : {0, 1, 14}) {
      Columns(N);
      SalesLines(N);
    }
  // The order has no effect on the sorting, which ORDER BY sets for the whole result, but it fixes
  // the layout of the text: event 12 comes last.
  for (int N : {2, 3, 4, 5, 6, 7, 8, 9, 10, 13, 11, 12}) {
    Columns(N);
    OtherLines(N);
  }
  // Grouping by cash box moves the register marking from last to first sort field. The names refer
  // to the columns of the first branch, as the ORDER BY belongs to the whole UNION.
  S.Add(AGroupType == TReportGroupType::rgtCashBox
            ? "ORDER BY CRM_OrderBy, LineDate, FolioNumber, OrderByField, Waregroup, TextOverwrite"
            : "ORDER BY LineDate, FolioNumber, OrderByField, Waregroup, TextOverwrite, CRM_OrderBy");
  // The text must be complete before the parameters are set, because DateStart and DateEnd are
  // named in it.
  CreateSQL();
  ParamByName("DateStart") = Variant::FromDateTime(DateOf(AFromDate));
  // The whole last day is included whatever time was passed in. DATETIME counts in steps of 1/300
  // second, so .997 is the last value of a day; .999 would be rounded up to midnight of the next.
  ParamByName("DateEnd") = Variant::FromDateTime(DateOf(AToDate) + EncodeTime(23, 59, 59, 997));
}

} // namespace kalvero
