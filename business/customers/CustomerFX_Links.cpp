// The link selects of the customer object: customers tied to each other as contact persons, related
// customers or family members.
#include "business/customers/CustomerFX.h"

#include "platform/rtl/Format.h"

namespace kalvero {

namespace {

std::string Num(int AValue) {
  return std::to_string(AValue);
}

// The display name built by the server. NVARCHAR with a length: a bare VARCHAR would cut each part to 30
// characters and to the non-Unicode code page.
std::string FullNameOf(std::string_view ATable) {
  const std::string T(ATable);
  return "(CONVERT(NVARCHAR(100), ISNULL(" + T + ".FirstName, '')) + ' ' + CONVERT(NVARCHAR(100), ISNULL(" +
         T + ".LastName, '')))";
}

constexpr const char* MailJoin = " LEFT JOIN MailAddresses WITH (NOLOCK) ON MailAddresses.CustomerNumber = "
                                 "Customer.CustomerNumber AND MailAddresses.MailAddressType = 0 ";

// One side of a link union: the customers joined on AJoinColumn whose other end is ACustomerNumber (any
// customer when AOtherColumn is empty).
std::string LinkSide(std::string_view AColumns, std::string_view AJoinColumn, std::string_view AOtherColumn,
                     int ACustomerNumber, TCustomerLinkType ALinkType) {
  std::string S = "SELECT " + std::string(AColumns) +
                  "\r\nFROM Customer WITH (NOLOCK) JOIN CustomerLinks WITH (NOLOCK) ON CustomerLinks." +
                  std::string(AJoinColumn) + " = Customer.CustomerNumber" + MailJoin +
                  "\r\nWHERE CustomerLinks.LinkTypeNumber = " + Num(static_cast<int>(Ord(ALinkType))) +
                  " AND ISNULL(Customer.MarkAsDeleted, 0) = 0";
  if (!AOtherColumn.empty())
    S += " AND CustomerLinks." + std::string(AOtherColumn) + " = " + Num(ACustomerNumber);
  return S;
}

std::string LinkTypeList(TCustomerLinkTypes ALinkTypes) {
  std::string R;
  for (int I = 0; I < 3; ++I)
    if (ALinkTypes.Contains(static_cast<TCustomerLinkType>(I))) R += (R.empty() ? "" : ",") + Num(I);
  return R;
}

} // namespace

void TCustomerFX::SelectLink(int ACustomerNumber, TCustomerLinkType ALinkType) {
  SelectSQL().Clear();
  SelectSQL().Add(std::string("/*") + ClassName() + ".SelectLink*/ SELECT Customer.CustomerNumber, " +
                  FullNameOf("Customer") + " AS FullName FROM dbo.Customer" + LockSQL() +
                  "INNER JOIN dbo.CustomerLinks" + LockSQL() +
                  "ON CustomerLinks.CustomerLinkNumber=Customer.CustomerNumber");
  WhereSQL().Clear();
  if (ACustomerNumber > 0) WhereSQL().Add("AND CustomerLinks.CustomerNumber=" + Num(ACustomerNumber));
  WhereSQL().Add("AND CustomerLinks.LinkTypeNumber=" + Num(static_cast<int>(Ord(ALinkType))));
  WhereSQL().Add("AND Customer.MarkAsDeleted <> 1");
  SetOrderBySQL(TTrustedSql("ORDER BY Customer.LastName"));
}

void TCustomerFX::SelectUpLinks(int ACustomerNumber) {
  SelectSQL().Clear();
  SelectSQL().Add(
      "/*TCustomerFX.SelectUpLinks*/\r\n"
      "SELECT Customer.CustomerNumber, Customer.CustomerTypeNumber, Customer.PhoneNumber, "
      "Customer.IATANumber, \r\n" +
      FullNameOf("Customer") +
      " AS FullName \r\n"
      "FROM Customer WITH (NOLOCK) JOIN CustomerLinks WITH (NOLOCK) ON CustomerLinks.CustomerNumber = "
      "Customer.CustomerNumber \r\n"
      "WHERE CustomerLinks.LinkTypeNumber = 1 AND CustomerLinks.CustomerLinkNumber = " +
      Num(ACustomerNumber) +
      " AND ISNULL(Customer.MarkAsDeleted, 0) = 0 \r\nORDER BY Customer.CustomerNumber ");
}

void TCustomerFX::SelectLinks(int ACustomerNumber, TCustomerLinkType ALinkType) {
  const std::string Columns =
      "Customer.CustomerNumber, Customer.CustomerTypeNumber, Customer.PhoneNumber, "
      "Customer.CellPhoneNumber, Customer.Title, Customer.FaxNumber, Customer.IATANumber, "
      "Customer.MemberCardNumber, Customer.FlagD, " +
      FullNameOf("Customer") + " AS FullName, MailAddresses.MailAddress";
  SelectSQL().Clear();
  SelectSQL().Add("/*TCustomerFX.SelectLinks*/\r\n" +
                  LinkSide(Columns, "CustomerNumber", "CustomerLinkNumber", ACustomerNumber, ALinkType) +
                  "\r\nUNION\r\n" +
                  LinkSide(Columns, "CustomerLinkNumber", "CustomerNumber", ACustomerNumber, ALinkType) +
                  "\r\nORDER BY Customer.CustomerNumber ");
}

void TCustomerFX::SelectLinkTypes(TCustomerLinkType ALinkType) {
  const std::string Columns = "Customer.CustomerNumber, Customer.CustomerTypeNumber, Customer.PhoneNumber, "
                              "Customer.IATANumber, Customer.MemberCardNumber, Customer.FaxNumber, " +
                              FullNameOf("Customer") +
                              " AS FullName, MailAddresses.MailAddress, Customer.FlagD";
  SelectSQL().Clear();
  SelectSQL().Add("/*TCustomerFX.SelectLinkTypes*/\r\n" +
                  LinkSide(Columns, "CustomerNumber", "", 0, ALinkType) + "\r\nUNION\r\n" +
                  LinkSide(Columns, "CustomerLinkNumber", "", 0, ALinkType) +
                  "\r\nORDER BY Customer.CustomerNumber ");
}

void TCustomerFX::SelectLinkedCustomers(int ACustomerNumber) {
  auto Side = [&](const char* AJoin, const char* AOther) {
    return "SELECT CASE WHEN CustomerLinks.CustomerNumber = " + Num(ACustomerNumber) +
           " THEN 1 ELSE 0 END AS UPLINK, LTRIM(RTRIM(" + FullNameOf("Customer") +
           ")) AS FullName, Customer.CustomerTypeNumber, Customer.CustomerNumber, Customer.Address1, "
           "Customer.ZipCodeOverWrite, Customer.CityOverWrite "
           "FROM CustomerLinks WITH (NOLOCK) JOIN Customer WITH (NOLOCK) ON Customer.CustomerNumber = "
           "CustomerLinks." +
           std::string(AJoin) + " WHERE CustomerLinks.LinkTypeNumber = 0 AND CustomerLinks." + AOther +
           " = " + Num(ACustomerNumber) + " AND Customer.MarkAsDeleted = 0";
  };
  SelectSQL().Clear();
  SelectSQL().Add(Side("CustomerLinkNumber", "CustomerNumber") + " UNION " +
                  Side("CustomerNumber", "CustomerLinkNumber"));
  SetOrderBySQL(TTrustedSql("ORDER BY Customer.CustomerNumber "));
}

void TCustomerFX::SelectLinkRecursive(int ACustomerNumber, TCustomerLinkTypes ALinkTypes,
                                      bool AIncludeCustomer) {
  const std::string Types = LinkTypeList(ALinkTypes);
  const std::string Columns =
      "%1$s.CustomerNumber, %1$s.CustomerTypeNumber, %1$s.PhoneNumber, %1$s.CellPhoneNumber, %1$s.FirstName, "
      "%1$s.LastName, %1$s.Title, %1$s.FaxNumber, %1$s.IATANumber, %1$s.MemberCardNumber, %1$s.FlagD, "
      "%1$s.Address1, "
      "%1$s.Address2, %1$s.Address3, %1$s.ZipCodeOverwrite, %1$s.CityOverWrite, Countries.CountryCode, "
      "Countries.CountryName, ";
  auto ColumnsOf = [&](const std::string& AAlias) {
    std::string R = Columns;
    for (std::size_t P; (P = R.find("%1$s")) != std::string::npos;) R.replace(P, 4, AAlias);
    return R + FullNameOf(AAlias) + " AS FullName, MailAddresses.MailAddress, CASE WHEN " + AAlias +
           ".CustomerNumber = " + Num(ACustomerNumber) +
           " THEN CONVERT(BIT, 1) ELSE CONVERT(BIT, 0) END AS Selected";
  };
  TStringListFX& S = SelectSQL();
  S.Clear();
  // A batch that failed earlier on this pooled connection may have left its table behind. The server takes a
  // common table expression only after a statement that ends with ";".
  S.Add("IF OBJECT_ID('tempdb..#TEMP') IS NOT NULL DROP TABLE #TEMP;");
  S.AddStrings({"WITH CustLink1(CustomerNumber, CustomerLinkNumber) AS", "(",
                "SELECT CustomerNumber, CustomerLinkNumber", "FROM customerlinks WITH (NOLOCK)"});
  S.Add(Format("WHERE LinktypeNumber IN (%s) AND CustomerLinkNumber = %d", {Types, ACustomerNumber}));
  S.AddStrings({"UNION ALL", "SELECT CL.CustomerNumber, CL.CustomerLinkNumber",
                "FROM customerlinks CL WITH (NOLOCK)",
                "INNER JOIN CustLink1 CTE1 ON CTE1.CustomerNumber = CL.CustomerLinkNumber"});
  S.Add(Format("WHERE CL.LinktypeNumber IN (%s)", {Types}));
  S.AddStrings({")", "SELECT CustomerNumber INTO #TEMP from CustLink1",
                "WHERE CustomerNumber NOT IN (SELECT CustomerLinkNumber FROM CustLink1)",
                "INSERT INTO #TEMP"});
  S.Add(Format("VALUES (%d);", {ACustomerNumber}));
  S.AddStrings({"WITH CustLink2(CustomerNumber, CustomerLinkNumber) AS", "(",
                "SELECT CustomerLinks.CustomerNumber, CustomerLinkNumber", "FROM customerlinks WITH (NOLOCK)",
                "INNER JOIN #TEMP T ON CustomerLinks.CustomerNumber = T.CustomerNumber"});
  S.Add(Format("WHERE LinktypeNumber IN (%s)", {Types}));
  S.AddStrings({"UNION ALL", "Select CL.CustomerNumber, CL.CustomerLinkNumber",
                "FROM customerlinks CL WITH (NOLOCK)",
                "INNER JOIN CustLink2 CTE2 ON CL.CustomerNumber = CTE2.CustomerLinkNumber"});
  S.Add(Format("WHERE CL.LinktypeNumber IN (%s)", {Types}));
  S.Add(")");
  S.Add("SELECT " + ColumnsOf("C"));
  S.Add("FROM CustLink2 CL2");
  S.Add("INNER JOIN customer C WITH (NOLOCK) on CL2.CustomerLinkNumber = C.CustomerNumber");
  S.Add("LEFT OUTER JOIN Countries WITH (NOLOCK) ON Countries.CountryNumber = C.CountryNumber");
  S.Add("LEFT JOIN MailAddresses WITH (NOLOCK) ON MailAddresses.CustomerNumber = C.CustomerNumber AND "
        "MailAddresses.MailAddressType = 0");
  S.Add("WHERE ISNULL(C.MarkAsDeleted, 0) = 0");
  if (!AIncludeCustomer) S.Add(Format("AND CL2.CustomerLinkNumber <> %d", {ACustomerNumber}));
  S.Add("UNION");
  S.Add("SELECT " + ColumnsOf("C2"));
  S.Add("FROM Customer C2 WITH (NOLOCK)");
  S.Add("INNER JOIN #TEMP T ON C2.CustomerNumber = T.CustomerNumber");
  if (!AIncludeCustomer) S.Add(Format("AND C2.CustomerNumber <> %d", {ACustomerNumber}));
  S.Add("LEFT OUTER JOIN Countries WITH (NOLOCK) ON Countries.CountryNumber = C2.CountryNumber");
  S.Add("LEFT JOIN MailAddresses WITH (NOLOCK) ON MailAddresses.CustomerNumber = C2.CustomerNumber AND "
        "MailAddresses.MailAddressType = 0");
  S.Add("WHERE ISNULL(C2.MarkAsDeleted, 0) = 0");
  S.Add("DROP TABLE #TEMP");
}

void TCustomerFX::SetupSelectLinkedCustomers(int ACustNo, TCustomerLinkType ALinkType, bool ADirection,
                                             TCustomerFieldTypeSet AFieldSet, TChosenType ACustType,
                                             TCustomerSelectOptionSet AOptions) {
  using F = TCustomerFieldType;
  std::string List;
  if (AFieldSet.Contains(F::cftAll)) {
    List = "Customer.*, MailAddresses.MailAddress ";
  } else {
    static constexpr std::pair<F, const char*> Items[] = {
        {F::cftCustomerNumber, "Customer.CustomerNumber"},
        {F::cftPhoneNumber, "Customer.PhoneNumber"},
        {F::cftFaxNumber, "Customer.FaxNumber"},
        {F::cftEmail, "MailAddresses.MailAddress"},
        {F::cftFullName, "(LTRIM(IsNull(FirstName,'')+' '+IsNull(LastName,''))) AS FullName"},
        {F::cftFirstName, "Customer.FirstName"},
        {F::cftLastName, "Customer.LastName"},
        {F::cftCustomerType, "Customer.CustomerTypeNumber"},
        {F::cftTitle, "Customer.Title"},
        {F::cftCellPhoneNumber, "Customer.CellPhoneNumber"}};
    for (const auto& [Field, Text] : Items)
      if (AFieldSet.Contains(Field)) List += (List.empty() ? "" : ", ") + std::string(Text);
    List += ",MarkAsDeleted," + std::string(TReservationAddressDef::MemberCardNumber);
  }
  TStringListFX& S = SelectSQL();
  S.Clear();
  S.Add("SELECT " + List + " FROM dbo.Customer WITH (NOLOCK) LEFT JOIN MailAddresses WITH (NOLOCK) ");
  S.Add(" ON MailAddresses.CustomerNumber = Customer.CustomerNumber AND");
  S.Add("    MailAddresses.MailAddressType = 0");
  S.Add("  JOIN dbo.CustomerLinks" + LockSQL() + "ON CustomerLinks." +
        (ADirection ? "CustomerNumber" : "CustomerLinkNumber") + "=Customer.CustomerNumber");
  if (ACustNo > 0)
    S.Add(std::string(ADirection ? "AND CustomerLinks.CustomerLinkNumber="
                                 : "AND CustomerLinks.CustomerNumber=") +
          Num(ACustNo));
  S.Add("AND CustomerLinks.LinkTypeNumber=" + Num(static_cast<int>(Ord(ALinkType))));
  if (ACustType != TChosenType::ctDummy && ACustType != TChosenType::ctNotDefined)
    S.Add("AND Customer.CustomerTypeNumber=" + Num(static_cast<int>(Ord(ACustType))));
  if (AOptions.Contains(TCustomerSelectOption::csoExcludeDeleted))
    S.Add("AND ISNULL(Customer.MarkAsDeleted, 0) = 0");
}

void TCustomerFX::SelectCustomersLinkedToMe(int ACustNo, TCustomerFieldTypeSet AFieldSet,
                                            TChosenType ACustType) {
  SetupSelectLinkedCustomers(ACustNo, TCustomerLinkType::clCustomerLink, false, AFieldSet, ACustType,
                             {TCustomerSelectOption::csoExcludeDeleted});
}

void TCustomerFX::SelectCustomersLinkedToByMe(int ACustNo, TCustomerFieldTypeSet AFieldSet,
                                              TChosenType ACustType) {
  SetupSelectLinkedCustomers(ACustNo, TCustomerLinkType::clCustomerLink, true, AFieldSet, ACustType,
                             {TCustomerSelectOption::csoExcludeDeleted});
}

void TCustomerFX::SelectMyCompanies(int ACustNo, TCustomerFieldTypeSet AFieldSet,
                                    TCustomerSelectOptionSet AOptions) {
  SetupSelectLinkedCustomers(ACustNo, TCustomerLinkType::clContactPerson, true, AFieldSet,
                             TChosenType::ctNotDefined, AOptions);
}

void TCustomerFX::SelectMyContactPersons(int ACustNo, TCustomerFieldTypeSet AFieldSet,
                                         TCustomerSelectOptionSet AOptions) {
  SetupSelectLinkedCustomers(ACustNo, TCustomerLinkType::clContactPerson, false, AFieldSet,
                             TChosenType::ctNotDefined, AOptions);
}

void TCustomerFX::SelectCustomersWhereIAmContactPerson(int ACustNo, TCustomerFieldTypeSet AFieldSet) {
  SetupSelectLinkedCustomers(ACustNo, TCustomerLinkType::clContactPerson, true, AFieldSet,
                             TChosenType::ctNotDefined, {});
}

void TCustomerFX::LinkInfo(int ACustomerNumber, std::string& AIATA, std::string& APhone) {
  AIATA.clear();
  APhone.clear();
  TCustomerFX Q(nullptr);
  Q.Properties().SetCustomerNumber(ACustomerNumber);
  Q.Open();
  if (Q.IsEmpty()) return;
  AIATA = Q.Properties().GetIATANumber();
  APhone = Q.Properties().GetPHONENUMBER();
}

int TCustomerFX::LinkNumber(int ACustomerNumber) {
  TCustomerFX Q(nullptr);
  Q.SelectSQL().AddStrings(
      {"SELECT ", " (SELECT COUNT (*) ", "  FROM CustomerLinks WITH (NOLOCK) ",
       "    JOIN Customer WITH (NOLOCK) ON Customer.CustomerNumber = CustomerLinks.CustomerLinkNumber ",
       "  WHERE CustomerLinks.LinkTypeNumber = 0 "});
  Q.SelectSQL().Add("    AND CustomerLinks.CustomerNumber = " + Num(ACustomerNumber));
  Q.SelectSQL().AddStrings(
      {"    AND Customer.MarkAsDeleted = 0) + ", " (SELECT COUNT (*) ", "  FROM CustomerLinks WITH (NOLOCK) ",
       "    JOIN Customer WITH (NOLOCK) ON Customer.CustomerNumber = CustomerLinks.CustomerNumber ",
       "  WHERE CustomerLinks.LinkTypeNumber = 0 "});
  Q.SelectSQL().Add("    AND CustomerLinks.CustomerLinkNumber = " + Num(ACustomerNumber));
  Q.SelectSQL().Add("    AND Customer.MarkAsDeleted = 0) NUMBER ");
  Q.Open();
  return Q.Fields(0).AsInteger();
}

} // namespace kalvero
