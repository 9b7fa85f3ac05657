#include "business/templates/TemplateFX.h"

#include "business/querytools/TargetDataset.h"
#include "data/PoolableComponent.h"
#include "platform/rtl/Format.h"
#include "platform/rtl/Numbers.h"
#include "platform/rtl/StrUtils.h"

#include <istream>
#include <memory>
#include <ostream>

namespace kalvero {

namespace {

TTemplateFX* FSharedCashier = nullptr;
TTemplateFX* fSharedConfirmation = nullptr;
TTemplateFX* fSharedMailBodies = nullptr;
TTemplateFX* fSharedSMS = nullptr;

// The ordinals of a set's members below ACount, ascending, joined by ",".
template <class E, std::size_t N> std::string OrdinalsCSV(TSet<E, N> ASet) {
  std::string R;
  for (std::size_t I = 0; I < N; ++I)
    if (ASet.Contains(static_cast<E>(I))) {
      if (!R.empty()) R += ',';
      R += std::to_string(I);
    }
  return R;
}

std::string Num(int AValue) {
  return std::to_string(AValue);
}

// The one line of the view types that restrict on PrinterTypeTemplateXtab's printer types.
constexpr const char* BillPrinters =
    "AND TemplateNumber IN (SELECT TemplateNumber FROM dbo.PrinterTypeTemplateXtab WITH (NOLOCK) WHERE "
    "PrinterTypeNumber in (1,5,6))";
constexpr const char* KitchenPrinters =
    "AND TemplateNumber IN (SELECT TemplateNumber FROM dbo.PrinterTypeTemplateXtab WITH (NOLOCK) WHERE "
    "PrintertypeNumber=4)";

// The template group condition of the view types that show one group.
std::string GroupCondition(TSupportedTemplateViewType AType) {
  switch (AType) {
  case TSupportedTemplateViewType::sttReport:
    return "AND Templategroup=1";
  case TSupportedTemplateViewType::sttGiftCertificate:
    return "AND Templategroup = " + Num(Ord(TTemplateGroup::tgGiftCertificate));
  case TSupportedTemplateViewType::sttConfirmationLetter:
    return "AND Templategroup = 3";
  case TSupportedTemplateViewType::sttCourseCertificate:
    return "AND Templategroup = " + Num(Ord(TTemplateGroup::tgCourseCertificate));
  default:
    return {};
  }
}

} // namespace

// --- select builders ---------------------------------------------------------------------------------------

std::string TTemplateFX::TemplateGroupSetAsCSV(TTemplateGroupSet ATemplateGroupSet) {
  return OrdinalsCSV(ATemplateGroupSet);
}

std::string TTemplateFX::GiftCertificvateTypeSetAsCSV(TTemplateTypeGiftCertificateSet ASet) {
  return OrdinalsCSV(ASet);
}

void TTemplateFX::SelectTemplateByGroup(TTemplateGroupSet ATemplateGroupSet) {
  WhereSQL().Clear();
  WhereSQL().Add("AND TemplateGroup IN (" + TemplateGroupSetAsCSV(ATemplateGroupSet) + ")");
}

void TTemplateFX::SelectMaster() {
  WhereSQL().Add("AND FkTemplateMaster IS NULL");
}

void TTemplateFX::SelectChild() {
  WhereSQL().Add("AND NOT FkTemplateMaster IS NULL");
}

void TTemplateFX::SelectActive(bool AOnlyActive) {
  WhereSQL().Add(std::string("AND ACTIVE >= ") + (AOnlyActive ? "1" : "0"));
}

void TTemplateFX::SelectByTemplateTypeGiftCertificate(TTemplateTypeGiftCertificateSet ASet) {
  if (!ASet.Empty()) WhereSQL().Add("AND TemplateType IN (" + GiftCertificvateTypeSetAsCSV(ASet) + ")");
}

void TTemplateFX::SelectByCourseCertificateType(TTemplateTypeCourseCertificate A) {
  WhereSQL().Clear();
  WhereSQL().Add("AND (TemplateGroup = " + Num(Ord(TTemplateGroup::tgCourseCertificate)) +
                 ") AND (TemplateType = " + Num(static_cast<int>(Ord(A))) + ")");
  SetOrderBySQL(TTrustedSql("ORDER BY Templates.Name"));
}

void TTemplateFX::SelectForReservation(int ATemplateNumber) {
  SelectSQL().Clear();
  SelectSQL().Add("/*TTemplateFX.SelectForReservation*/ ");
  SelectSQL().Add(
      "SELECT TemplateNumber, Name, CountryNumber, TemplateType, HotelNumber, SubjectLine, Invoice ");
  SelectSQL().Add("FROM TEMPLATES (NOLOCK) ");
  WhereSQL().Clear();
  WhereSQL().Add("  AND TemplateGroup = " + Num(Ord(TTemplateGroup::tgRes)));
  WhereSQL().Add("  AND Active = 1");
  if (ATemplateNumber > 0) WhereSQL().Add("  AND TemplateNumber = " + Num(ATemplateNumber));
  SetOrderBySQL(TTrustedSql("ORDER BY Templates.Name"));
}

void TTemplateFX::SelectForMailBody() {
  SelectForReservation(-1);
  SelectSQL().Delete(0);
  SelectSQL().Insert(0, "/*TTemplateFX.SelectForMailBody*/ ");
  WhereSQL().Clear();
  WhereSQL().Add("  AND TemplateGroup = " + Num(Ord(TTemplateGroup::tgGDPRMailBody)));
  WhereSQL().Add("  AND Active = 1");
}

void TTemplateFX::SelectLetterTemplates() {
  SetSelectMode({TSelectMode::smCustom});
  SelectSQL().Clear();
  SelectSQL().Add("/*TTemplateFX.SelectLetterTemplates*/SELECT * FROM Templates WITH (NOLOCK) ");
  WhereSQL().Clear();
  WhereSQL().Add("AND TemplateGroup = " + Num(Ord(TTemplateGroup::tgRes)));
  WhereSQL().Add("AND FkTemplateMaster IS NULL ");
  SetOrderBySQL(TTrustedSql("ORDER BY Templates.Name "));
}

void TTemplateFX::SelectForProvisionReport() {
  SelectSQL().Clear();
  SelectSQL().Add("/*TTemplateFX.SelectForProvisionReport*/SELECT * FROM Templates" + LockSQL());
  WhereSQL().Clear();
  WhereSQL().Add("AND Templategroup = 1");
  WhereSQL().Add("AND TemplateType IN (" + OrdinalsCSV(ProvisionExportTemplateTypes) + ")");
  SetOrderBySQL(TTrustedSql("ORDER BY Name"));
}

namespace {

// The template editor's lists: their columns without the documents themselves. Both carry the origin of the
// editor's first list.
void EditorSelect(TTemplateFX& AQuery, std::initializer_list<std::string_view> AColumnLines) {
  AQuery.SelectSQL().Clear();
  AQuery.SelectSQL().Add("/*TTemplateFX.SelectConfirmationTemplatesForEditor*/ ");
  AQuery.SelectSQL().AddStrings(AColumnLines);
  AQuery.SelectSQL().Add("FROM TEMPLATES (NOLOCK) ");
  AQuery.SetOrderBySQL(TTrustedSql("ORDER BY Templates.Name"));
}

} // namespace

void TTemplateFX::SelectConfirmationTemplatesForEditor() {
  EditorSelect(*this,
               {"SELECT Invoice, Active, Templategroup, TemplateNumber, Name, CountryNumber, TemplateType, "
                "HotelNumber, SubjectLine, ",
                "  CASE ", "    WHEN ISNULL(CONVERT(VARCHAR, CONVERT(BINARY, BLOB)), '') = ''",
                "    THEN NULL ", "    ELSE '<Template loaded to database>'", "  END BLOB "});
}

void TTemplateFX::SelectConfirmationTemplatesForEditor2() {
  EditorSelect(*this,
               {"SELECT Invoice, Active, TemplateNumber, Name, CountryNumber, TemplateType, HotelNumber, "
                "SubjectLine, ",
                " CAST (NULL AS IMAGE) BLOB "});
}

void TTemplateFX::SelectTemplateType(TSupportedTemplateViewType ATemplateType, bool WithEmptyBlob) {
  using V = TSupportedTemplateViewType;
  const std::string Columns = WithEmptyBlob
                                  ? "Templates.TemplateNumber, Templates.Name, Templates.TemplateGroup, "
                                    "Templates.CountryNumber, CAST(NULL AS IMAGE) AS Blob"
                                  : "Templates.*";
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "SelectTemplateType", "SELECT " + Columns);
  SelectSQL().Add("FROM Templates" + LockSQL());
  WhereSQL().Clear();
  switch (ATemplateType) {
  case V::sttAll:
    break;
  case V::sttBill:
    WhereSQL().Add(BillPrinters);
    break;
  case V::sttKitchen:
    WhereSQL().Add(KitchenPrinters);
    break;
  case V::sttReport:
  case V::sttGiftCertificate:
  case V::sttConfirmationLetter:
  case V::sttCourseCertificate:
    WhereSQL().Add(GroupCondition(ATemplateType));
    break;
  case V::sttCashier:
    WhereSQL().Add(Format("  AND ((Templategroup in (%d,%d) OR TemplateNumber IN (SELECT TemplateNumber FROM "
                          "dbo.PrinterTypeTemplateXtab WITH (NOLOCK) WHERE PrinterTypeNumber in "
                          "(%d,%d,%d,%d,%d,%d,%d,%d)))",
                          {2, 6, 1, 4, 5, 6, 14, 15, 16, 17}));
    WhereSQL().Add(Format("  OR (Templategroup = %d AND TemplateType = %d))", {1, 7}));
    break;
  }
  SetOrderBySQL(TTrustedSql("ORDER BY Templates.Name"));
}

void TTemplateFX::SelectType(TSupportedTemplateViewType ATemplateType) {
  using V = TSupportedTemplateViewType;
  SelectSQL().Clear();
  SelectSQL().Add("SELECT Templates.*, PrinterTypeTemplateXtab.PrinterTypeNumber FROM Templates" + LockSQL());
  // Every view type selects the printer type, so every one needs the join (without it the statement is
  // invalid for the confirmation letters and the cashier).
  SelectSQL().Add("LEFT JOIN PrinterTypeTemplateXtab  WITH (NOLOCK) ON Templates.TemplateNumber = "
                  "PrinterTypeTemplateXTab.TemplateNumber");
  WhereSQL().Clear();
  switch (ATemplateType) {
  case V::sttBill:
    WhereSQL().Add("AND PrintertypeNumber in (1,5,6)");
    break;
  case V::sttKitchen:
    WhereSQL().Add("AND PrintertypeNumber=4");
    break;
  case V::sttReport:
  case V::sttGiftCertificate:
  case V::sttConfirmationLetter:
  case V::sttCourseCertificate:
    WhereSQL().Add(GroupCondition(ATemplateType));
    break;
  case V::sttAll:
  case V::sttCashier:
    break;
  }
  SetOrderBySQL(TTrustedSql("ORDER BY Templates.Name"));
}

void TTemplateFX::SelectBlob() {
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "SelectBlob", "SELECT Blob FROM Templates" + LockSQL());
  Properties().SetTemplateNumber(0);
  Prepare();
}

void TTemplateFX::SelectAutoSMSTemplates() {
  SelectTemplateByGroup({TTemplateGroup::tgSMSTemplate});
  WhereSQL().Add(Format("AND Type_ IN (%s)", {OrdinalsCSV(AutoSMSTemplateTypes)}));
}

// --- look-ups ----------------------------------------------------------------------------------------------

bool TTemplateFX::LocateTarget(std::string_view AKeyFields, const Variant& AKeyValues,
                               bool ACaseInsensitive) {
  return LocateInTarget(*this, AKeyFields, AKeyValues, ACaseInsensitive);
}

bool TTemplateFX::Find(int ATemplatePk) {
  return LocateTarget(TTemplatesDef::TemplateNumber, Variant(ATemplatePk));
}

bool TTemplateFX::LocateByName(std::string_view AName) {
  return LocateTarget(TTemplatesDef::Name, Variant(AName), true);
}

bool TTemplateFX::LocateByGroupAndType(TTemplateGroup AGroup, TTemplateTypeReport AType) {
  return LocateTarget(
      std::string(TTemplatesDef::TemplateGroup) + ";" + std::string(TTemplatesDef::TemplateType),
      VarArrayOf({Variant(static_cast<int>(Ord(AGroup))), Variant(static_cast<int>(Ord(AType)))}));
}

bool TTemplateFX::LocateByCountry(int ATemplateMasterPk, int ACountryPk) {
  if (ACountryPk <= 0) return LocateTarget(TTemplatesDef::TemplateNumber, Variant(ATemplateMasterPk));
  return LocateTarget(std::string(TTemplatesDef::FkTemplateMaster) + ";" +
                          std::string(TTemplatesDef::CountryNumber),
                      VarArrayOf({Variant(ATemplateMasterPk), Variant(ACountryPk)}));
}

bool TTemplateFX::LocateByPrinterTypeAndCountry(int APrinterTypeNumber, int /*ACountryNumber*/,
                                                int ALoginHotelNumber) {
  if (!LocateTarget("PrinterTypeNumber", Variant(APrinterTypeNumber))) return false;
  if (ALoginHotelNumber > 0) {
    // The hotel's own copy is numbered by the hotel number followed by the master's number.
    const std::string Number =
        std::to_string(ALoginHotelNumber) + std::to_string(GetAsInteger(TTemplatesDef::TemplateNumber));
    LocateTarget(TTemplatesDef::TemplateNumber, Variant(StrToIntDef(Number, 0)));
  }
  return true;
}

// --- blobs -------------------------------------------------------------------------------------------------

void TTemplateFX::LoadBlob(std::string_view AValue) {
  TBasicClient* C = OpenClient();
  if (C == nullptr || !LocateByName(AValue) || !C->FieldByName(TTemplatesDef::Blob).IsNull()) return;
  if (FTemplateBlobGetter == nullptr) {
    FTemplateBlobGetter = new TTemplateFX(this, State()); // owned by this query
    FTemplateBlobGetter->SelectBlob();
  }
  TTemplateFX& Getter = *FTemplateBlobGetter;
  Getter.Close();
  Getter.Properties().SetTemplateNumber(C->FieldByName(TTemplatesDef::TemplateNumber).AsInteger());
  if (!Getter.Prepared()) Getter.Prepare();
  Getter.Open();
  if (Getter.IsEmpty()) return;
  const Variant& V = Getter.FieldByName(TTemplatesDef::Blob);
  C->Edit();
  C->FieldByName(TTemplatesDef::Blob).SetValue(V.Kind() == TVarKind::Bytes ? V : Null());
  C->Post();
}

bool TTemplateFX::GetTemplate2(const std::string& AFileName, int ATemplateNumber) {
  TTemplateFX Q(nullptr);
  Q.Properties().SetTemplateNumber(ATemplateNumber);
  Q.GetClient().Open();
  if (Q.Client().IsEmpty() || Q.Client().FieldByName(TTemplatesDef::Blob).BlobSize() < 2) return false;
  Q.Client().FieldByName(TTemplatesDef::Blob).SaveToFile(AFileName);
  return true;
}

namespace {

// The template's blob read anew on AState when the open rows hold none (they may have been read without
// blobs); empty when the template has fewer than 2 bytes there too.
std::vector<std::uint8_t> BlobFromServer(int ATemplateNumber, TDbState* AState) {
  TTemplateFX Q(nullptr, AState);
  Q.Properties().SetTemplateNumber(ATemplateNumber);
  Q.GetClient().Open();
  if (Q.Client().IsEmpty()) return {};
  std::vector<std::uint8_t> Bytes = Q.Client().FieldByName(TTemplatesDef::Blob).AsBytes();
  if (Bytes.size() < 2) Bytes.clear();
  return Bytes;
}

} // namespace

void TTemplateFX::GetStreamFromTemplate(std::ostream& AStream, int ATemplateNumber, TDbState* AState) {
  TBasicClient* C = OpenClient();
  if (C == nullptr || !C->Locate(TTemplatesDef::TemplateNumber, Variant(ATemplateNumber))) return;
  std::vector<std::uint8_t> Bytes = C->FieldByName(TTemplatesDef::Blob).AsBytes();
  const bool FromServer = Bytes.size() < 2;
  if (FromServer) Bytes = BlobFromServer(ATemplateNumber, AState);
  AStream.write(reinterpret_cast<const char*>(Bytes.data()), static_cast<std::streamsize>(Bytes.size()));
  // A blob of the open rows is handed over ready to read from its start.
  if (!FromServer) AStream.seekp(0);
}

void TTemplateFX::GetFileFromTemplate(const std::string& AFileName, int ATemplateNumber, TDbState* AState) {
  TBasicClient* C = OpenClient();
  if (C == nullptr || !C->Locate(TTemplatesDef::TemplateNumber, Variant(ATemplateNumber))) return;
  TField& Blob = C->FieldByName(TTemplatesDef::Blob);
  if (Blob.BlobSize() >= 2) {
    Blob.SaveToFile(AFileName);
    return;
  }
  const std::vector<std::uint8_t> Bytes = BlobFromServer(ATemplateNumber, AState);
  if (Bytes.empty()) return;
  TClientDataSet Out(nullptr);
  Out.AddField("Blob", TFieldType::ftBlob);
  Out.CreateDataSet();
  Out.Append();
  Out.FieldByName("Blob").SetAsBytes(Bytes);
  Out.FieldByName("Blob").SaveToFile(AFileName);
  Out.Cancel();
}

void TTemplateFX::SetTemplate(const std::string& AFileName, int ATemplateNumber) {
  TBasicClient& C = GetClient();
  if (!C.Active() || !C.Locate(TTemplatesDef::TemplateNumber, Variant(ATemplateNumber))) return;
  C.Edit();
  C.FieldByName(TTemplatesDef::Blob).LoadFromFile(AFileName);
  C.Post();
}

void TTemplateFX::SetTemplateFromStream(std::istream* AStream, int ATemplateNumber) {
  TBasicClient& C = GetClient();
  if (!C.Active() || !C.Locate(TTemplatesDef::TemplateNumber, Variant(ATemplateNumber)) || AStream == nullptr)
    return;
  AStream->clear();
  AStream->seekg(0);
  C.Edit();
  C.FieldByName(TTemplatesDef::Blob).LoadFromStream(*AStream);
  C.Post();
}

void TTemplateFX::ProviderAfterUpdateRecord(TUpdateContext& AContext) {
  TBaseTemplatesFX::ProviderAfterUpdateRecord(AContext);
  if (AContext.UpdateKind() != TUpdateKind::ukInsert) return;
  int Identity = 0;
  if (GetIdentity(Identity, false)) AContext.SetNewValue(TTemplatesDef::TemplateNumber, Variant(Identity));
}

// --- the row's automatic mail template ---------------------------------------------------------------------

bool TTemplateFX::GetTemplateAutomisedMail(int AReferenceNumber, int AGuestNumber, int& ATemplateNumber,
                                           int& AProductNumber, std::string& AProductName,
                                           std::string& AProductDescription) {
  TTemplateFX Q(nullptr);
  const bool Guest = AGuestNumber != 0;
  auto Run = [&](bool AStatementB) {
    Q.Close();
    Q.SQL().Clear();
    Q.SelectSQL().Clear();
    Q.WhereSQL().Clear();
    TStringListFX& S = Q.SelectSQL();
    S.Add(AStatementB ? "/*TTemplateFX.GetTemplateAutomisedMail_B*/"
                      : "/*TTemplateFX.GetTemplateAutomisedMail_A*/");
    S.Add("SELECT T.TEMPLATENUMBER, RRL.PRODUCTNUMBER, P.PRODUCTNAME, P.DESCRIPTION ");
    if (Guest)
      S.Add(AStatementB ? "FROM Reservations RRL (NOLOCK) " : "FROM RESERVATIONS RRL (NOLOCK) ");
    else if (AStatementB)
      S.Add("FROM ReservationConferenceline RRL (NOLOCK) ");
    else {
      S.Add("FROM RESERVATIONROOMLINE RRL (NOLOCK) ");
      S.Add("  JOIN RESERVATIONROOMLINEXTAB RRLX (NOLOCK) ON RRLX.LINENUMBER = RRL.LINENUMBER ");
    }
    S.Add("  JOIN ProductTemplateXtab PTX (NOLOCK) ON PTX.FK_ProductNumber = RRL.PRODUCTNUMBER ");
    S.Add("  JOIN TEMPLATES T ON T.TemplateNumber = PTX.FK_TemplateNumber AND T.Active = 1 ");
    S.Add("  JOIN PRODUCTS P (NOLOCK) ON P.PRODUCTNUMBER = PTX.FK_ProductNumber ");
    if (Guest)
      S.Add("WHERE RRL.REFERENCENUMBER = :REFERENCENUMBER AND RRL.GUESTNUMBER = :GUESTNUMBER ");
    else if (AStatementB)
      S.Add("WHERE RRL.REFERENCENUMBER = :REFERENCENUMBER ");
    else
      S.Add("WHERE RRLX.REFERENCENUMBER = :REFERENCENUMBER AND RRLX.GUESTNUMBER = :GUESTNUMBER ");
    Q.CreateSQL();
    Q.ParamByName("REFERENCENUMBER") = Variant(AReferenceNumber);
    if (!AStatementB || AGuestNumber > 0) Q.ParamByName("GUESTNUMBER") = Variant(AGuestNumber);
    Q.Open();
    if (Q.IsEmpty()) return false;
    ATemplateNumber = Q.FieldByName("TEMPLATENUMBER").AsInteger();
    AProductNumber = Q.FieldByName("PRODUCTNUMBER").AsInteger();
    AProductName = Q.FieldByName("PRODUCTNAME").AsString();
    AProductDescription = Q.FieldByName("DESCRIPTION").AsString();
    return true;
  };
  return Run(false) || Run(true);
}

// --- shared instances --------------------------------------------------------------------------------------

TTemplateFX* TTemplateFX::SharedAll() {
  const std::string Name = std::string(StaticClassName()) + ".SharedAll";
  TDbState* Default = TXState::GetDefaultState();
  // The pool is asked every time instead of keeping the last instance in a variable: the pool and its
  // instances go with the root component, and a remembered pointer would then dangle.
  TTemplateFX* Shared = PoolableComponent::ComponentPool()->Get<TTemplateFX>(Name, Default, true);
  if (Shared == nullptr) {
    Shared = new TTemplateFX(Context::Nexus(), Default); // owned by the root component
    Shared->SelectTemplateType(TSupportedTemplateViewType::sttAll, false);
    PoolableComponent::ComponentPool()->Put(Name, Shared, true, false);
  }
  if (!Shared->GetActive()) Shared->GetClient().Open();
  return Shared;
}

namespace {

template <class F> TTemplateFX* UnitShared(TTemplateFX*& AVariable, F ASetup) {
  if (AVariable == nullptr) {
    auto Made = std::make_unique<TTemplateFX>(nullptr);
    ASetup(*Made);
    Made->GetClient().Open();
    AVariable = Made.release(); // freed when the unit ends
  }
  return AVariable;
}

} // namespace

TTemplateFX* TTemplateFX::SharedCashier() {
  return UnitShared(FSharedCashier, [](TTemplateFX& Q) {
    Q.SelectTemplateType(TSupportedTemplateViewType::sttCashier, true);
  });
}

TTemplateFX* TTemplateFX::SharedConfirmation() {
  return UnitShared(fSharedConfirmation, [](TTemplateFX& Q) { Q.SelectForReservation(-1); });
}

TTemplateFX* TTemplateFX::SharedMailBodies() {
  return UnitShared(fSharedMailBodies, [](TTemplateFX& Q) { Q.SelectForMailBody(); });
}

TTemplateFX* TTemplateFX::SharedSMS() {
  return UnitShared(fSharedSMS, [](TTemplateFX& Q) {
    Q.SelectTemplateByGroup({TTemplateGroup::tgSMSTemplate});
    Q.TableDef()->GetItem(TTemplatesDef::Name).SortNumber = 1;
    Q.SQLChanged();
  });
}

void TTemplateFX::FreeShared() noexcept {
  for (TTemplateFX** V : {&FSharedCashier, &fSharedConfirmation, &fSharedMailBodies, &fSharedSMS}) {
    std::unique_ptr<TTemplateFX> Gone(*V);
    *V = nullptr;
  }
}

void TemplateFX::Finalization() noexcept {
  TTemplateFX::FreeShared();
}

const TUnit TemplateFXUnit{"TemplateFX", nullptr, &TemplateFX::Finalization};

} // namespace kalvero
