// The list and report selects of the customer object.
#include "business/customers/CustomerFX.h"

#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"

namespace kalvero {

std::string IntegerListCSV(std::string_view AList) {
  std::string Result;
  std::string_view Rest = AList;
  for (;;) {
    const std::size_t Comma = Rest.find(',');
    Result += (Result.empty() ? "" : ",") + std::to_string(StrToInt(Trim(Rest.substr(0, Comma))));
    if (Comma == std::string_view::npos) break;
    Rest.remove_prefix(Comma + 1);
  }
  return Result;
}

namespace {

std::string Num(int AValue) {
  return std::to_string(AValue);
}

} // namespace

void TCustomerFX::SelectAllActive() {
  ClearSQL(false);
  WhereSQL().Add("AND ISNULL(Customer.MarkAsDeleted, 0) = 0");
}

void TCustomerFX::SelectWithGeographic() {
  SetSelectMode({TSelectMode::smCustom});
  SelectSQL().Clear();
  SelectSQL().Add("SELECT DISTINCT Customer.*, dbo.CustomerGeographics(Customer.CustomerNumber) AS "
                  "CustomerGeographics FROM dbo.Customer" +
                  LockSQL() + "LEFT OUTER JOIN dbo.CustomerGeographic" + LockSQL() +
                  "ON Customer.CustomerNumber=CustomerGeographic.CustomerNumber");
}

void TCustomerFX::SelectGeographics(std::string_view AGeographics) {
  WhereSQL().Add("AND CustomerGeographic.GeographicNumber IN (" + IntegerListCSV(AGeographics) + ")");
}

void TCustomerFX::SelectTallgrove(int ACustomerNumber) {
  SelectSQL().AddStrings({"/*TCustomerFX.SelectTallgrove*/ ", "SELECT Customer.*, Tallgrove.*, ",
                          "  Regions.RegionAbbreviation, Regions.RegionName, ",
                          "  Countries.CountryCode, Countries.CountryName ",
                          "FROM Customer WITH (NOLOCK) JOIN Tallgrove WITH (NOLOCK) ",
                          "  ON Tallgrove.TGR_ID = Customer.Tallgrove "});
  SelectSQL().Add("    AND Customer.CustomerNumber = " + Num(ACustomerNumber));
  SelectSQL().AddStrings(
      {"  LEFT JOIN Regions WITH (NOLOCK)ON Regions.ID = Customer.RegionID ",
       "  LEFT JOIN Countries WITH (NOLOCK)ON Countries.CountryNumber = Customer.CountryNumber "});
}

void TCustomerFX::SelectTallgrove(int AReferenceNumber, int AGuestNumber) {
  SelectSQL().AddStrings(
      {"/*TCustomerFX.SelectTallgrove*/ ", "SELECT RESERVATIONADDRESS.*, Tallgrove.*, ",
       "  Regions.RegionAbbreviation, Regions.RegionName, ",
       "  Countries.CountryCode, Countries.CountryName ", "FROM RESERVATIONADDRESS WITH (NOLOCK) ",
       "       JOIN RESERVATIONADDRESSXTAB WITH (NOLOCK) ON ",
       "         RESERVATIONADDRESS.ADDRESSNUMBER = RESERVATIONADDRESSXTAB.ADDRESSNUMBER AND "});
  SelectSQL().Add("         RESERVATIONADDRESSXTAB.REFERENCENUMBER = " + Num(AReferenceNumber) + " AND ");
  SelectSQL().Add("         RESERVATIONADDRESSXTAB.GUESTNUMBER = " + Num(AGuestNumber) + " ");
  SelectSQL().AddStrings(
      {"       JOIN Tallgrove WITH (NOLOCK) ON Tallgrove.TGR_ID = RESERVATIONADDRESS.FK_Tallgrove ",
       "  LEFT JOIN Regions WITH (NOLOCK)ON Regions.ID = RESERVATIONADDRESS.FK_RegionID ",
       "  LEFT JOIN Countries WITH (NOLOCK)ON Countries.CountryNumber = RESERVATIONADDRESS.CountryNumber "});
}

void TCustomerFX::SelectForFollowupBox(int AFollowupNumber, int ACustomerNumber) {
  SelectSQL().AddStrings(
      {"SELECT Customer.Customernumber, Customer.CustomerTypeNumber, RTRIM(LTRIM(ISNULL(Customer.FirstName, "
       "'') + ' '+ "
       "Customer.LastName)) AS FullName, ",
       "  Customer.PhoneNumber, Customer.Address1, Customer.Address2, Customer.Address3, ",
       "  RTRIM(LTRIM(Customer.ZipCodeOverwrite + ' '+ Customer.CityOverWrite)) AS PostBy, ",
       "  Customer.PhoneNumber, MailAddresses.MailAddress EMail ",
       "FROM Customer  WITH (NOLOCK) LEFT JOIN MailAddresses WITH (NOLOCK) ",
       " ON MailAddresses.CustomerNumber = Customer.CustomerNumber AND",
       "    MailAddresses.MailAddressType = 0"});
  if (AFollowupNumber > 0) {
    SelectSQL().Add("  JOIN CustomerXTABFollowUP WITH (NOLOCK) on Customer.Customernumber = "
                    "CustomerXTABFollowUP.Customernumber ");
    WhereSQL().Add("AND CustomerXTABFollowUP.FollowupNumber = " + Num(AFollowupNumber));
  } else if (ACustomerNumber > 0) {
    WhereSQL().Add("AND Customer.CustomerNumber = " + Num(ACustomerNumber));
  }
}

void TCustomerFX::SelectForCustomerReport() {
  // The whole statement goes into the select lines: a text written into SQL() would be replaced by the
  // object's own SELECT of every customer when it opens.
  SelectSQL().Clear();
  WhereSQL().Clear();
  SelectSQL().AddStrings(
      {"/*TCustomerFX.SelectForCustomerReport*/",
       "SELECT Customer.FirstName, Customer.LastName, Customer.Address1, Customer.Address2, "
       "Customer.Address3, ",
       "  Customer.CustomerTypeNumber, Customer.CustomerNumber, Customer.PhoneNumber, "
       "Customer.CellPhoneNumber, ",
       "  Customer.WWWAddress, Customer.ZipCodeOverWrite, Customer.CityOverWrite AS City, "
       "Countries.CountryCode, ",
       "  Segments.Text AS SegmentText, PointOfSales.Text AS POSText, PurposeCodes.Text AS PurposeText, ",
       "  GuestTypes.Text AS GuesttypeText, MailAddresses.MailAddress AS EMail ",
       "FROM CUSTOMER WITH (NOLOCK) ",
       "  LEFT JOIN COUNTRIES ON CUSTOMER.CountryNumber = COUNTRIES.CountryNumber",
       "  LEFT JOIN SEGMENTS WITH (NOLOCK) ON CUSTOMER.SegmentNumber = SEGMENTS.NUMBER",
       "  LEFT JOIN POINTOFSALES WITH (NOLOCK) ON CUSTOMER.PointOfSaleNumber = POINTOFSALES.Number",
       "  LEFT JOIN PURPOSECODES WITH (NOLOCK) ON CUSTOMER.PurposeCodeNumber = "
       "PURPOSECODES.PurposeCodeNumber",
       "  LEFT JOIN GUESTTYPES WITH (NOLOCK) ON CUSTOMER.GuestTypeNumber = GUESTTYPES.TypeNumber",
       "  LEFT JOIN PERSONEL WITH (NOLOCK) ON CUSTOMER.SalesManNumber = PERSONEL.UserIDNumber",
       "  LEFT JOIN MailAddresses WITH (NOLOCK) ON MailAddresses.CustomerNumber = Customer.CustomerNumber ",
       "    AND MailAddresses.MailAddressType = 0 ", "WHERE ISNULL(Customer.MarkAsDeleted, 0) = 0 ",
       "  AND UserTypeNumber IN (1, 2) "});
}

void TCustomerFX::SelectForGDPRReport(TDateTime AFromDate, TDateTime AToDate, int AMaxNumberOfRecords,
                                      TReportSortMode AReportSortMode) {
  SelectSQL().Clear();
  SelectSQL().Add("/*TCustomerFX.SelectForGDPRReport*/SELECT");
  if (AMaxNumberOfRecords > 0) SelectSQL().Add("TOP " + Num(AMaxNumberOfRecords));
  SelectSQL().Add("DateStamp, FKCustomerNumber");
  SelectSQL().Add("FROM CustomerHidden WITH (NOLOCK)");
  SelectSQL().Add("WHERE DateStamp BETWEEN CONVERT(DATETIME, " +
                  QuotedStr(FormatDateTime("yyyymmdd", AFromDate) + " 00:00:00:000") + ")");
  SelectSQL().Add("  AND CONVERT(DATETIME, " +
                  QuotedStr(FormatDateTime("yyyymmdd", AToDate) + " 23:59:59:997") + ")");
  if (AReportSortMode == TReportSortMode::rsmCustomerNumber) SelectSQL().Add("ORDER BY FKCustomerNumber");
  if (AReportSortMode == TReportSortMode::rsmDateStamp) SelectSQL().Add("ORDER BY DateStamp");
}

void TCustomerFX::SelectOwnerCustomer(std::string_view ARoomNumbers, int AHotelNumber) {
  SelectSQL().Clear();
  SelectSQL().Add("SELECT Customer.*, Rooms.Number, Rooms.RoomNumber AS RoomNumberKey FROM dbo.Customer " +
                  LockSQL());
  SelectSQL().Add("INNER JOIN dbo.Rooms " + LockSQL() + " ON Rooms.CustomerNumber = Customer.CustomerNumber");
  WhereSQL().Clear();
  if (!ARoomNumbers.empty()) WhereSQL().Add("AND Rooms.Number IN (" + IntegerListCSV(ARoomNumbers) + ")");
  if (AHotelNumber >= 0) WhereSQL().Add("AND Rooms.HotelNumber = " + Num(AHotelNumber));
  WhereSQL().Add("AND OwnerSettlementType > 0");
  SetOrderBySQL(TTrustedSql("ORDER BY Rooms.Number"));
}

void TCustomerFX::SelectAllContactPersons() {
  SelectSQL().Clear();
  SelectSQL().AddStrings({"SELECT ", "  CustomerNumber,", "  (FirstName + ' ' + Lastname) AS Fullname,",
                          "  PhoneNumber,", "  FaxNumber,", "  MemberCardNumber,", "  FlagD",
                          "FROM Customer WITH (NOLOCK)", "WHERE Customer.CustomerTypeNumber = 8",
                          "  AND ISNULL(Customer.MarkAsDeleted, 0) = 0"});
}

void TCustomerFX::SelectCustomersByPersonelCount(std::string_view APersonelNumbers, bool ANegate) {
  SelectSQL().Clear();
  SelectSQL().Add("Select count(CustomerNumber) as CustomerCount from dbo.Customer " + LockSQL());
  WhereSQL().Clear();
  if (!APersonelNumbers.empty())
    WhereSQL().Add(std::string(ANegate ? "AND Not " : "AND ") + "SalesManNumber IN (" +
                   IntegerListCSV(APersonelNumbers) + ")");
}

int TCustomerFX::CustomersByPersonelCount(std::string_view APersonelNumbers, bool ANegate) {
  TCustomerFX Q(nullptr);
  Q.SelectCustomersByPersonelCount(APersonelNumbers, ANegate);
  Q.Open();
  return Q.FieldByName("CustomerCount").AsInteger();
}

bool TCustomerFX::CustomerHasSignatureFile(int ACustomerNumber) {
  TBaseQuery Q(nullptr);
  Q.SQL().AddStrings({"SELECT COUNT(*)", "FROM Attachment WITH (NOLOCK)",
                      "INNER JOIN CustomerAttachmentXTab WITH (NOLOCK) ON Attachment.AttachmentNumber = "
                      "CustomerAttachmentXTab.AttachmentNumber",
                      "WHERE CustomerAttachmentXTab.CustomerNumber = :pCustomerNumber",
                      "  AND Attachment.FileGroup = :pFileGroup"});
  Q.ParamByName("pCustomerNumber") = Variant(ACustomerNumber);
  Q.ParamByName("pFileGroup") = Variant(7); // the file group of signature files
  Q.Open();
  return Q.Fields(0).AsInteger() > 0;
}

std::string TCustomerFX::GetCustomerOnAllotment(int AAllotmentNumber, int AHotelNumber) {
  TCustomerFX Q(nullptr);
  Q.SelectSQL().AddStrings(
      {"/*TCustomerFX.GetCustomerOnAllotment*/ ", "SELECT Customer.CustomerNumber, Customer.LastName ",
       "FROM Customer WITH (NOLOCK) ",
       "  JOIN CustomerAllotmentsXTab WITH (NOLOCK) ON CustomerAllotmentsXTab.CustomerNumber = "
       "Customer.CustomerNumber ",
       "WHERE ISNULL(Customer.MarkAsDeleted, 0) = 0 "});
  Q.SelectSQL().Add("  AND CustomerAllotmentsXTab.AllotmentNumber = " + Num(AAllotmentNumber) + " ");
  if (AHotelNumber >= 0)
    Q.SelectSQL().Add("  AND CustomerAllotmentsXTab.HotelNumber = " + Num(AHotelNumber) + " ");
  TBasicClient& C = Q.GetClient();
  C.Open();
  if (C.IsEmpty()) return {};
  return C.FieldByName("CustomerNumber").AsString() + " " + C.FieldByName("LastName").AsString();
}

bool TCustomerFX::NotAllCheckedOut(TDbState* AState, int ACustomerNumber) {
  TCustomerFX Q(nullptr, AState);
  Q.SelectSQL().AddStrings(
      {"SELECT COUNT (*) ", "FROM RESERVATIONADDRESS RA (NOLOCK) ",
       "  JOIN RESERVATIONADDRESSXTAB RAX (NOLOCK) ON RA.ADDRESSNUMBER = RAX.ADDRESSNUMBER "});
  Q.SelectSQL().Add("    AND RA.ADDRESSTYPE = 1 AND ISNULL(RA.LINK, 0) = " + Num(ACustomerNumber));
  Q.SelectSQL().AddStrings({"  JOIN RESERVATIONS R (NOLOCK) ON RAX.REFERENCENUMBER = R.REFERENCENUMBER ",
                            "    AND RAX.GUESTNUMBER = R.GUESTNUMBER AND R.STATUS < 6 "});
  Q.Open();
  return Q.Fields(0).AsInteger() > 0;
}

} // namespace kalvero
