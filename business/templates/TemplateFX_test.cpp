#include "business/querytools/ProductDbTest.h"
#include "business/templates/TemplateFX.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>

namespace kalvero {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view S) {
  return {S.begin(), S.end()};
}

class TemplateStoreTest : public testing::ProductDbTest {
protected:
  // The templates of a product folder: two active masters of the resource group (one still without its
  // document), a child, an inactive master and a report.
  void SetUp() override {
    ProductDbTest::SetUp();
    Confirm = AddTemplate("Confirm", 3, true, Null());
    Done = AddTemplate("Done", 3, true, Variant::FromBytes("stored"));
    AddTemplate("Child", 3, true, Null(), Confirm);
    AddTemplate("Old", 3, false, Null());
    AddTemplate("Report", 1, true, Null());
  }
  int AddTemplate(const std::string& AName, int AGroup, bool AActive, const Variant& ABlob, int AMaster = 0) {
    sql::TParamList P{{"Name", Variant(AName)},
                      {"TemplateGroup", Variant(AGroup)},
                      {"Active", Variant(AActive)},
                      {"Blob", ABlob}};
    if (AMaster > 0) P.Set("FkTemplateMaster", Variant(AMaster));
    return Add("Templates", P);
  }
  int Confirm = 0;
  int Done = 0;
};

TEST_F(TemplateStoreTest, FormloaderSelectsTheActiveMastersOfTheResourceGroup) {
  TTemplateFX Q(nullptr);
  Q.SelectTemplateByGroup({TTemplateGroup::tgRes});
  Q.SelectMaster();
  Q.SelectActive(true);
  Q.CreateSQL();
  EXPECT_EQ(Q.SQLText(), "/*TTemplateFX.CreateSQL*/ SELECT * FROM dbo.Templates WITH (NOLOCK) \n"
                         "WHERE TemplateGroup IN (3)\n"
                         "AND FkTemplateMaster IS NULL\n"
                         "AND ACTIVE >= 1");
  Q.GetClient().Open();
  std::vector<std::string> Names;
  for (Q.Client().First(); !Q.Client().Eof(); Q.Client().Next()) Names.push_back(Q.Properties().GetName());
  EXPECT_EQ(Names, (std::vector<std::string>{"Confirm", "Done"}));
}

TEST_F(TemplateStoreTest, AnEditedBlobIsAppliedAndACleared_OneWritesNull) {
  TDbState* State = TXState::Get("TFormloader.DoIt", nullptr, true);
  {
    TTemplateFX Q(nullptr, State);
    Q.SelectTemplateByGroup({TTemplateGroup::tgRes});
    Q.SelectMaster();
    Q.SelectActive(true);
    TBasicClient& C = Q.GetClient();
    C.Open();
    ASSERT_TRUE(Q.Find(Confirm));
    ASSERT_TRUE(C.FieldByName("Blob").IsNull());
    C.Edit();
    C.FieldByName("Blob").SetAsBytes(Bytes("{\\rtf1 letter}"));
    C.Post();
    EXPECT_EQ(C.ApplyUpdates(0), 0);
    ASSERT_TRUE(Q.Find(Done));
    C.Edit();
    C.FieldByName("Blob").Clear();
    C.Post();
    EXPECT_EQ(C.ApplyUpdates(0), 0);
  }
  TXState::Drop(State, true);
  const auto R = Rows("SELECT TemplateNumber, Blob FROM Templates WHERE TemplateNumber IN (" +
                      std::to_string(Confirm) + "," + std::to_string(Done) + ") ORDER BY TemplateNumber");
  ASSERT_EQ(R.size(), 2u);
  EXPECT_EQ(R[0][1].AsBytes(), Bytes("{\\rtf1 letter}"));
  EXPECT_TRUE(VarIsNull(R[1][1]));
}

TEST_F(TemplateStoreTest, AnInsertedRowCarriesItsServerKeyAfterTheApply) {
  TDbState* State = TXState::Get("TFormsmithForm.DoIt", nullptr, true);
  int ClientKey = 0;
  {
    TTemplateFX Q(nullptr, State);
    Q.Properties().SetName("invoice");
    TBasicClient& C = Q.GetClient();
    C.Open();
    EXPECT_TRUE(C.IsEmpty()) << "no template of that name yet";
    C.Append();
    Q.Properties().SetName("invoice");
    Q.Properties().SetTemplateGroup(Ord(TTemplateGroup::tgReport));
    Q.Properties().SetCountryNumber(45);
    Q.Properties().SetBlob(Bytes("TPF0"));
    C.Post();
    EXPECT_LT(Q.Properties().GetTemplateNumber(), 0) << "a client-side number until the server gives one";
    EXPECT_EQ(C.ApplyUpdates(0), 0);
    ClientKey = Q.Properties().GetTemplateNumber();
  }
  TXState::Drop(State, true);
  const auto R = Rows("SELECT TemplateNumber FROM Templates WHERE Name = 'invoice'");
  ASSERT_EQ(R.size(), 1u);
  EXPECT_EQ(ClientKey, R[0][0].AsInteger());
  EXPECT_GT(ClientKey, Done);
}

TEST_F(TemplateStoreTest, SetsBecomeOrdinalListsAndProvisionReportsListTheExportTypes) {
  EXPECT_EQ(TTemplateFX::TemplateGroupSetAsCSV(
                {TTemplateGroup::tgReport, TTemplateGroup::tgRes, TTemplateGroup::tgGDPRMailBody}),
            "1,3,12");
  EXPECT_EQ(TTemplateFX::TemplateGroupSetAsCSV({}), "");
  EXPECT_EQ(TTemplateFX::GiftCertificvateTypeSetAsCSV(
                {TTemplateTypeGiftCertificate::ttgcGenerateId, TTemplateTypeGiftCertificate::ttgcPDF}),
            "1,3");
  EXPECT_EQ(ProvisionExportTemplateTypes.Bits(), 4222u);
  TTemplateFX Q(nullptr);
  Q.SelectForProvisionReport();
  Q.CreateSQL();
  EXPECT_EQ(Q.SQLText(), "/*TTemplateFX.SelectForProvisionReport*/SELECT * FROM Templates WITH (NOLOCK) \n"
                         "WHERE Templategroup = 1\nAND TemplateType IN (1,2,3,4,5,6,12)\nORDER BY Name");
  EXPECT_NO_THROW(Q.Open());
  Q.Close();
  Q.SelectAutoSMSTemplates();
  Q.CreateSQL();
  EXPECT_NE(Q.SQLText().find("WHERE TemplateGroup IN (5)\nAND Type_ IN (4,5,6,7)"), std::string::npos);
}

TEST_F(TemplateStoreTest, BothEditorListsCarryTheEditorsOriginComment) {
  TTemplateFX Q(nullptr);
  Q.SelectConfirmationTemplatesForEditor();
  Q.CreateSQL();
  EXPECT_TRUE(Q.SQLText().starts_with(
      "/*TTemplateFX.SelectConfirmationTemplatesForEditor*/ \nSELECT Invoice, Active, "
      "Templategroup,"))
      << Q.SQLText();
  // The second list, without the documents, is tagged as the editor's one list.
  Q.SelectConfirmationTemplatesForEditor2();
  Q.CreateSQL();
  EXPECT_EQ(Q.SQLText(),
            "/*TTemplateFX.SelectConfirmationTemplatesForEditor*/ \n"
            "SELECT Invoice, Active, TemplateNumber, Name, CountryNumber, TemplateType, HotelNumber, "
            "SubjectLine, \n CAST (NULL AS IMAGE) BLOB \nFROM TEMPLATES (NOLOCK) \n"
            "ORDER BY Templates.Name");
}

TEST_F(TemplateStoreTest, EveryViewTypeSelectsWithThePrinterTypeJoin) {
  Add("PrinterTypeTemplateXtab", {{"TemplateNumber", Variant(Done)},
                                  {"PrinterTypeNumber", Variant(4)},
                                  {"FkCustomerHotel", Variant(1)}});
  using V = TSupportedTemplateViewType;
  const std::pair<V, std::size_t> Cases[] = {{V::sttAll, 5},
                                             {V::sttBill, 0},
                                             {V::sttKitchen, 1},
                                             {V::sttReport, 1},
                                             {V::sttGiftCertificate, 0},
                                             {V::sttConfirmationLetter, 4},
                                             {V::sttCourseCertificate, 0},
                                             {V::sttCashier, 5}};
  for (const auto& [Type, Count] : Cases) {
    SCOPED_TRACE(static_cast<int>(Type));
    TTemplateFX Q(nullptr);
    Q.SelectType(Type);
    Q.CreateSQL();
    EXPECT_NE(Q.SQLText().find("LEFT JOIN PrinterTypeTemplateXtab"), std::string::npos);
    Q.Open();
    EXPECT_EQ(static_cast<std::size_t>(Q.RecordCount()), Count);
    TTemplateFX T(nullptr);
    T.SelectTemplateType(Type, true);
    EXPECT_NO_THROW(T.Open());
  }
}

TEST_F(TemplateStoreTest, LocatesOnTheOpenRows) {
  Add("Templates",
      {{"TemplateNumber", Variant(34)}, {"Name", Variant("Bill")}, {"TemplateGroup", Variant(2)}});
  Add("Templates", {{"TemplateNumber", Variant(1234)}, {"Name", Variant("Bill hotel 12")}});
  Add("PrinterTypeTemplateXtab",
      {{"TemplateNumber", Variant(34)}, {"PrinterTypeNumber", Variant(1)}, {"FkCustomerHotel", Variant(1)}});
  TTemplateFX Q(nullptr);
  Q.SelectType(TSupportedTemplateViewType::sttAll);
  Q.Open(); // the query's own rows: no client dataset
  EXPECT_TRUE(Q.LocateByName("CONFIRM"));
  EXPECT_EQ(Q.FieldByName("TemplateNumber").AsInteger(), Confirm);
  // The hotel's copy of template 34 for hotel 12 is template 1234.
  EXPECT_TRUE(Q.LocateByPrinterTypeAndCountry(1, 999, 12));
  EXPECT_EQ(Q.FieldByName("TemplateNumber").AsInteger(), 1234);
  EXPECT_FALSE(Q.LocateByPrinterTypeAndCountry(7, 0, 12));
  Q.Close();
  Q.GetClient().Open();
  EXPECT_TRUE(Q.LocateByCountry(Confirm, 0));
  EXPECT_FALSE(Q.LocateByCountry(Confirm, 45)) << "no child of that country";
}

TEST_F(TemplateStoreTest, BlobsReachFilesAndStreamsOnlyWhenTheyHoldADocument) {
  const int OneByte = AddTemplate("Tiny", 3, true, Variant::FromBytes("x"));
  const std::string File = Dir.Str() + "out.rtf";
  EXPECT_FALSE(TTemplateFX::GetTemplate2(File, OneByte));
  EXPECT_FALSE(std::filesystem::exists(File));
  EXPECT_FALSE(TTemplateFX::GetTemplate2(File, 999999));
  EXPECT_TRUE(TTemplateFX::GetTemplate2(File, Done));
  std::ifstream In(File, std::ios::binary);
  EXPECT_EQ(std::string(std::istreambuf_iterator<char>(In), {}), "stored");

  // Rows opened without their blobs read the document from the server.
  TTemplateFX Q(nullptr);
  Q.SelectTemplateType(TSupportedTemplateViewType::sttAll, true);
  Q.GetClient().Open();
  std::stringstream S;
  Q.GetStreamFromTemplate(S, Done, TXState::GetDefaultState());
  EXPECT_EQ(S.str(), "stored");
  Q.LoadBlob("done");
  EXPECT_EQ(Q.Client().FieldByName("Blob").AsBytes(), Bytes("stored"));
}

// The names of the rows a select gives, in its order.
std::vector<std::string> Names(TTemplateFX& AQuery) {
  AQuery.Open();
  std::vector<std::string> R;
  for (AQuery.First(); !AQuery.Eof(); AQuery.Next()) R.push_back(AQuery.FieldByName("Name").AsString());
  return R;
}

std::vector<std::string> Names(const std::function<void(TTemplateFX&)>& ASelect) {
  TTemplateFX Q(nullptr);
  ASelect(Q);
  return Names(Q);
}

std::vector<std::string> ClientNames(TTemplateFX* AShared) {
  std::vector<std::string> R;
  TBasicClient& C = AShared->Client();
  for (C.First(); !C.Eof(); C.Next()) R.push_back(C.FieldByName("Name").AsString());
  return R;
}

TEST_F(TemplateStoreTest, EachSelectLookUpAndBlobTransferWorksOnTheStore) {
  auto Typed = [&](const char* AName, int AGroup, int AType, bool AActive = true) {
    return Add("Templates", {{"Name", Variant(AName)},
                             {"TemplateGroup", Variant(AGroup)},
                             {"TemplateType", Variant(AType)},
                             {"Type_", Variant(AType)},
                             {"Active", Variant(AActive)}});
  };
  Typed("Gift", 6, 1);
  Typed("Course", 9, 2);
  Typed("Mail body", 12, 0);
  Typed("Sms", 5, 4);
  Typed("Namelist", 1, 7);
  Add("Products", {{"ProductNumber", Variant(70)},
                   {"ProductName", Variant("Hall")},
                   {"Description", Variant("Big hall")}});
  Add("ProductTemplateXtab", {{"FK_ProductNumber", Variant(70)}, {"FK_TemplateNumber", Variant(Done)}});
  Add("ReservationConferenceline", {{"ReservationConfLineNumber", Variant(1)},
                                    {"ReferenceNumber", Variant(7)},
                                    {"ProductNumber", Variant(70)}});
  using Strings = std::vector<std::string>;
  const Strings Everyone{"Child",     "Confirm",  "Course", "Done",   "Gift",
                         "Mail body", "Namelist", "Old",    "Report", "Sms"};
  struct Case {
    const char* Operation;
    std::function<Strings()> Run;
    Strings Expected;
  };
  const Case Cases[] = {
      {"SelectChild", [] { return Names([](TTemplateFX& Q) { Q.SelectChild(); }); }, {"Child"}},
      {"SelectByTemplateTypeGiftCertificate",
       [] {
         return Names([](TTemplateFX& Q) {
           Q.SelectTemplateByGroup({TTemplateGroup::tgGiftCertificate});
           Q.SelectByTemplateTypeGiftCertificate({TTemplateTypeGiftCertificate::ttgcGenerateId});
         });
       },
       {"Gift"}},
      {"SelectByCourseCertificateType",
       [] {
         return Names([](TTemplateFX& Q) {
           Q.SelectByCourseCertificateType(TTemplateTypeCourseCertificate::ttccPrint);
         });
       },
       {"Course"}},
      {"SelectForReservation",
       [] { return Names([](TTemplateFX& Q) { Q.SelectForReservation(-1); }); },
       {"Child", "Confirm", "Done"}},
      {"SelectForReservation of one",
       [&] { return Names([&](TTemplateFX& Q) { Q.SelectForReservation(Done); }); },
       {"Done"}},
      {"SelectForMailBody",
       [] { return Names([](TTemplateFX& Q) { Q.SelectForMailBody(); }); },
       {"Mail body"}},
      {"SelectLetterTemplates",
       [] { return Names([](TTemplateFX& Q) { Q.SelectLetterTemplates(); }); },
       {"Confirm", "Done", "Old"}},
      {"SelectAutoSMSTemplates",
       [] { return Names([](TTemplateFX& Q) { Q.SelectAutoSMSTemplates(); }); },
       {"Sms"}},
      {"SelectConfirmationTemplatesForEditor",
       [] {
         TTemplateFX Q(nullptr);
         Q.SelectConfirmationTemplatesForEditor();
         Q.Open();
         Strings R;
         for (Q.First(); !Q.Eof(); Q.Next())
           if (!Q.FieldByName("BLOB").IsNull()) R.push_back(Q.FieldByName("Name").AsString());
         return R;
       },
       {"Done"}},
      {"SelectConfirmationTemplatesForEditor2",
       [] { return Names([](TTemplateFX& Q) { Q.SelectConfirmationTemplatesForEditor2(); }); }, Everyone},
      {"SelectBlob",
       [&] {
         TTemplateFX Q(nullptr);
         Q.SelectBlob();
         Q.Properties().SetTemplateNumber(Done);
         Q.Open();
         return Strings{Q.FieldByName("Blob").AsString()};
       },
       {"stored"}},
      {"SharedAll", [] { return ClientNames(TTemplateFX::SharedAll()); }, Everyone},
      {"SharedCashier", [] { return ClientNames(TTemplateFX::SharedCashier()); }, {"Gift", "Namelist"}},
      {"SharedConfirmation",
       [] { return ClientNames(TTemplateFX::SharedConfirmation()); },
       {"Child", "Confirm", "Done"}},
      {"SharedMailBodies", [] { return ClientNames(TTemplateFX::SharedMailBodies()); }, {"Mail body"}},
      {"SharedSMS", [] { return ClientNames(TTemplateFX::SharedSMS()); }, {"Sms"}},
      {"LocateByGroupAndType",
       [] {
         TTemplateFX& Q = *TTemplateFX::SharedAll();
         const bool Missing =
             Q.LocateByGroupAndType(TTemplateGroup::tgReport, TTemplateTypeReport::ttrProvisionExportSKI);
         const bool Found =
             Q.LocateByGroupAndType(TTemplateGroup::tgReport, TTemplateTypeReport::rrtNamelistBill);
         return Strings{std::to_string(Missing), std::to_string(Found),
                        Q.Client().FieldByName("Name").AsString()};
       },
       {"0", "1", "Namelist"}},
      {"GetTemplateAutomisedMail",
       [] {
         int Template = 0, Product = 0;
         std::string Name, Description;
         const bool Guest = TTemplateFX::GetTemplateAutomisedMail(7, 1, Template, Product, Name, Description);
         const bool Line = TTemplateFX::GetTemplateAutomisedMail(7, 0, Template, Product, Name, Description);
         return Strings{std::to_string(Guest), std::to_string(Line), std::to_string(Product), Name,
                        Description};
       },
       {"0", "1", "70", "Hall", "Big hall"}},
      {"GetFileFromTemplate",
       [&] {
         TTemplateFX Q(nullptr);
         Q.SelectTemplateType(TSupportedTemplateViewType::sttAll, true);
         Q.GetClient().Open();
         const std::string File = Dir.Str() + "from.rtf";
         Q.GetFileFromTemplate(File, Done, TXState::GetDefaultState());
         std::ifstream In(File, std::ios::binary);
         return Strings{std::string(std::istreambuf_iterator<char>(In), {})};
       },
       {"stored"}},
  };
  for (const Case& C : Cases) {
    SCOPED_TRACE(C.Operation);
    EXPECT_EQ(C.Run(), C.Expected);
  }
  TTemplateFX::FreeShared();
}

TEST_F(TemplateStoreTest, SetTemplateStoresAFileOrAStreamInTheRowWhenApplied) {
  const std::string File = Dir.Str() + "letter.rtf";
  std::ofstream(File, std::ios::binary) << "{\\rtf1 file}";
  TDbState* State = TXState::Get("Store", nullptr, true);
  {
    TTemplateFX Q(nullptr, State);
    Q.SelectTemplateByGroup({TTemplateGroup::tgRes});
    TBasicClient& C = Q.GetClient();
    C.Open();
    Q.SetTemplate(File, Confirm);
    std::istringstream In("{\\rtf1 stream}");
    Q.SetTemplateFromStream(&In, Done);
    Q.SetTemplate(File, 999999); // no such row: nothing changes
    EXPECT_EQ(C.ApplyUpdates(0), 0);
  }
  TXState::Drop(State, true);
  const auto R = Rows("SELECT Blob FROM Templates WHERE TemplateNumber IN (" + std::to_string(Confirm) + "," +
                      std::to_string(Done) + ") ORDER BY TemplateNumber");
  ASSERT_EQ(R.size(), 2u);
  EXPECT_EQ(R[0][0].AsBytes(), Bytes("{\\rtf1 file}"));
  EXPECT_EQ(R[1][0].AsBytes(), Bytes("{\\rtf1 stream}"));
}

class TemplateStoreTextTest : public testing::RecordedTest {};

TEST_F(TemplateStoreTextTest, AutomaticMailLooksAtRoomLinesThenConferenceLines) {
  int Template = 0, Product = 0;
  std::string Name, Description;
  EXPECT_FALSE(TTemplateFX::GetTemplateAutomisedMail(7, 0, Template, Product, Name, Description));
  const auto S = Sent();
  ASSERT_EQ(S.size(), 2u);
  EXPECT_EQ(S[0], "/*TTemplateFX.GetTemplateAutomisedMail_A*/\n"
                  "SELECT T.TEMPLATENUMBER, RRL.PRODUCTNUMBER, P.PRODUCTNAME, P.DESCRIPTION \n"
                  "FROM RESERVATIONROOMLINE RRL (NOLOCK) \n"
                  "  JOIN RESERVATIONROOMLINEXTAB RRLX (NOLOCK) ON RRLX.LINENUMBER = RRL.LINENUMBER \n"
                  "  JOIN ProductTemplateXtab PTX (NOLOCK) ON PTX.FK_ProductNumber = RRL.PRODUCTNUMBER \n"
                  "  JOIN TEMPLATES T ON T.TemplateNumber = PTX.FK_TemplateNumber AND T.Active = 1 \n"
                  "  JOIN PRODUCTS P (NOLOCK) ON P.PRODUCTNUMBER = PTX.FK_ProductNumber \n"
                  "WHERE RRLX.REFERENCENUMBER = :REFERENCENUMBER AND RRLX.GUESTNUMBER = :GUESTNUMBER ");
  EXPECT_NE(S[1].find("FROM ReservationConferenceline RRL (NOLOCK) "), std::string::npos);
  EXPECT_TRUE(S[1].ends_with("WHERE RRL.REFERENCENUMBER = :REFERENCENUMBER "));
}

} // namespace
} // namespace kalvero
