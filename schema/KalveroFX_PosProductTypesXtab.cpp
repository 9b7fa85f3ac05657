// Table definitions of the catalogue, PosProductTypesXtab to RecentlyUsedObjects.
#include "schema/KalveroFX.h"

namespace kalvero {

// Builds the schema of the database tables from PosProductTypesXtab to RecentlyUsedObjects. Each
// constructor passes its flag to TTableDef, sets the table name and hands a constant row list to
// AddEntryRows. Column and CurrencyColumn rows describe stored fields, Lookup rows name a column
// to fetch from another table, and Relation rows pair key columns between tables. Entries in
// capitals start from a key stored in this table, while mixed-case relations lead to tables that
// hold this table's key. Tables refer to each other by name strings.
// CreateTablesPosProductTypesXtab creates one instance per definition and stores it in the
// matching TKalveroDef member.
TPosProductTypesXtabDef::TPosProductTypesXtabDef(bool AValue) : TTableDef(AValue) {
  // The two key lists of the relation pair up by position. A row with YieldNumber 12 and POS 3
  // matches the YieldPointOfSalesXtab row with YieldNumber 12 and POS 3, so reordering one list
  // without the other would compare a yield number with a point of sale. The array is static
  // constexpr: its arguments must be constant expressions, so they cannot depend on the instance
  // being built, and the rows stay valid after the constructor returns.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(POS, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(ProductTypeNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(PRODUCTTYPESXTAB_PRODUCTTYPES, TFieldType::ftString, 50, "ProductTypeNumber"sv,
                        "ProductTypes"sv, "ProductTypeNumber"sv, "Text"sv),
      TEntryRow::Relation(YIELDPOINTOFSALESXTAB1, "YieldNumber;POS"sv, "YieldPointOfSalesXtab"sv,
                          "YieldNumber;POS"sv),
  };
  // The body runs after the TTableDef constructor has finished, so the base part of the object
  // exists before the name and the rows are added to it. This literal has to agree with the text
  // that other definitions use for the table, such as the PosProductTypesXtab relation in
  // ProductTypes.
  SetTableName("PosProductTypesXtab"sv);
  // std::size takes the count from the array itself, here 5 for three columns, one lookup and one
  // relation. A row added to or removed from the list therefore needs no second edit, and the
  // count cannot run past the end of the array.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Three other tables point at a printer: PaperTraySetup, PrinterSetupXTab and WarePrinterXtab each
// repeat PrinterNumber under the same column name. The number is ftAutoInc, so it comes from a
// counter, and rows in those tables can be filled in only once the printer's number is known. The
// path to the device is stored separately from the display name: FullPath takes 100 characters,
// Name 50.
TPrintersDef::TPrintersDef(bool AValue) : TTableDef(AValue) {
  // The relations start from this table's own number, so following one may give several rows or
  // none. Printer 4 leads to the PrinterSetupXTab rows whose PrinterNumber is 4, and an unused
  // printer leads to an empty set.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(EscapeCode, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(FullPath, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(Location, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(PrinterNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Relation(PaperTraySetup, "PrinterNumber"sv, "PaperTraySetup"sv, "PrinterNumber"sv),
      TEntryRow::Relation(PrinterSetupXTab, "PrinterNumber"sv, "PrinterSetupXTab"sv, "PrinterNumber"sv),
      TEntryRow::Relation(WarePrinterXtab, "PrinterNumber"sv, "WarePrinterXtab"sv, "PrinterNumber"sv),
  };
  // The PRINTERSETUPXTAB_PRINTERS lookup gives this same text as its target. They are two separate
  // literals that the compiler does not compare, so a rename made here alone still builds and
  // leaves the lookup on the old name.
  SetTableName("Printers"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds output rules that tie a printer to a country, bill type, template, payment ware, printer
// type and terminal. Each of these seven numbers is the local key of one Lookup row, which fetches
// a readable text, so a rule can be shown without the caller joining the tables itself. The rule's
// own number, PkOutputRule, is generated by ftAutoInc.
TPrinterSetupXTabDef::TPrinterSetupXTabDef(bool AValue) : TTableDef(AValue) {
  // PrinterTypeNumber is matched against PkPrinterType in PrinterTypes, not against the column
  // there that is also called PrinterTypeNumber. With 7 stored here, the lookup returns the Name
  // of the type whose PkPrinterType is 7, even if a different type has 7 in its PrinterTypeNumber.
  // Two other keys change their name on the way as well: FkInvoiceLayout matches BillTypeNumber,
  // and FkWarePayment matches WareNumber.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CreatedByApp, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FkCountry, TFieldType::ftInteger, 4),
      TEntryRow::Column(FkInvoiceLayout, TFieldType::ftInteger, 4),
      TEntryRow::Column(FkTemplate, TFieldType::ftInteger, 4),
      TEntryRow::Column(FkWarePayment, TFieldType::ftInteger, 4),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(OutputDevice, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PkOutputRule, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(PrinterNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(PrinterTypeNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TerminalNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Lookup(BILLTYPES, TFieldType::ftString, 30, "FkInvoiceLayout"sv, "BillTypes"sv,
                        "BillTypeNumber"sv, "Text"sv),
      TEntryRow::Lookup(COUNTRIES, TFieldType::ftString, 30, "FkCountry"sv, "Countries"sv, "CountryNumber"sv,
                        "CountryName"sv),
      TEntryRow::Lookup(PRINTERSETUPXTAB_PRINTERS, TFieldType::ftString, 50, "PrinterNumber"sv, "Printers"sv,
                        "PrinterNumber"sv, "Name"sv),
      TEntryRow::Lookup(PRINTERTYPES, TFieldType::ftString, 50, "PrinterTypeNumber"sv, "PrinterTypes"sv,
                        "PkPrinterType"sv, "Name"sv),
      TEntryRow::Lookup(TEMPLATES, TFieldType::ftString, 50, "FkTemplate"sv, "Templates"sv,
                        "TemplateNumber"sv, "Name"sv),
      TEntryRow::Lookup(TERMINALS, TFieldType::ftString, 100, "TerminalNumber"sv, "Terminals"sv,
                        "TerminalNumber"sv, "Name"sv),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "FkWarePayment"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("PrinterSetupXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A printer type has two numbers. PkPrinterType is generated, and the four relations start from
// it; PrinterTypeNumber is a separate value column that takes no part in them. Code that stores a
// reference to a type must therefore store PkPrinterType, although the receiving column is often
// called PrinterTypeNumber.
TPrinterTypesDef::TPrinterTypesDef(bool AValue) : TTableDef(AValue) {
  // The column that receives PkPrinterType has a different name from table to table: DocTypeNumber
  // in PaperTraySetup, PrinterTypeNumber in PrinterSetupXTab and PrinterTypeTemplateXtab, and
  // OutputKindFk in Ware. A search for one of these names does not find all the places that depend
  // on a type.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CashNoOfCopies, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(LedgerVoucherNoOfCopies, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(PkPrinterType, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(PrinterTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Relation(PaperTraySetup, "PkPrinterType"sv, "PaperTraySetup"sv, "DocTypeNumber"sv),
      TEntryRow::Relation(PrinterSetupXTab, "PkPrinterType"sv, "PrinterSetupXTab"sv, "PrinterTypeNumber"sv),
      TEntryRow::Relation(PrinterTypeTemplateXtab, "PkPrinterType"sv, "PrinterTypeTemplateXtab"sv,
                          "PrinterTypeNumber"sv),
      TEntryRow::Relation(Ware, "PkPrinterType"sv, "Ware"sv, "OutputKindFk"sv),
  };
  SetTableName("PrinterTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Assigns templates to printer types for a given hotel, where the hotel is a row of Customer. The
// three numbers are the whole content of a row, all flagged RK, so there is no separate value
// column to update. The hotel's display text comes from Customer.LastName through the CUSTOMER
// lookup.
TPrinterTypeTemplateXtabDef::TPrinterTypeTemplateXtabDef(bool AValue) : TTableDef(AValue) {
  // As in PrinterSetupXTab, the PRINTERTYPES lookup matches PrinterTypeNumber with PkPrinterType.
  // The other two lookups are easier to follow: TemplateNumber has the same name at both ends, and
  // FkCustomerHotel matches CustomerNumber.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FkCustomerHotel, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PrinterTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(TemplateNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "FkCustomerHotel"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(PRINTERTYPES, TFieldType::ftString, 50, "PrinterTypeNumber"sv, "PrinterTypes"sv,
                        "PkPrinterType"sv, "Name"sv),
      TEntryRow::Lookup(TEMPLATES, TFieldType::ftString, 50, "TemplateNumber"sv, "Templates"sv,
                        "TemplateNumber"sv, "Name"sv),
  };
  SetTableName("PrinterTypeTemplateXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pairs allotments with products and stores nothing else. There are no Relation or Lookup rows, so
// code that needs the allotment or the product has to join on the numbers itself. Products does
// have a relation called Allotments, but that one goes by FK_ProductNumber inside the Allotments
// table and does not pass through these pairs.
TProductAllotmentXtabDef::TProductAllotmentXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_AllotmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("ProductAllotmentXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Connects a product to a cancel policy profile for a point in time. DateStamp is flagged RK along
// with the two numbers, so a match on product and profile alone leaves out part of what the row is
// flagged by.
TProductCancelPolicyProfileXTabDef::TProductCancelPolicyProfileXTabDef(bool AValue) : TTableDef(AValue) {
  // Both neighbours are reached by Relation rows and not by lookups, so no text column is declared
  // for them. To show a product name, code has to follow PRODUCTS and read ProductName from the
  // Products row.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(FK_CancelPolicyProfileId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CANCELPOLICYPROFILEXTAB_CANCELPOLICYPROFILE, "FK_CancelPolicyProfileId"sv,
                          "CancelPolicyProfile"sv, "Id"sv),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  SetTableName("ProductCancelPolicyProfileXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Keeps the certificates made for products, with their expiry date and their printing and mailing
// state. The row has no product number: it points to TemplateProductXtab, and Products relates to
// that same table through FK_ProductNumber, so the way from a certificate to its product takes two
// steps. The certificate file is found through an attachment number, whose Name the ATTACHMENT
// lookup fetches.
TProductCertificateDef::TProductCertificateDef(bool AValue) : TTableDef(AValue) {
  // Printing and mailing are each stored as a boolean and a time stamp.
  // IsProductCertificatePrintedDate and IsProductCertificateMailedDate are the time stamps,
  // despite names that read like yes/no fields. Nothing in these rows ties a boolean to its date,
  // so code that changes one has to take care of the other. CertificateNumber is a string of up to
  // 255 characters and can hold more than digits.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CertificateNumber, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(ExpireDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(FK_CertificateAttachmentID, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_TemplateProductXtabId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(IsProductCertificateMailed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsProductCertificateMailedDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(IsProductCertificatePrinted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsProductCertificatePrintedDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(PK_ProductCertificateId, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Lookup(ATTACHMENT, TFieldType::ftString, 255, "FK_CertificateAttachmentID"sv, "Attachment"sv,
                        "AttachmentNumber"sv, "Name"sv),
      TEntryRow::Relation(TEMPLATEPRODUCTXTAB, "FK_TemplateProductXtabId"sv, "TemplateProductXtab"sv,
                          "PK_TemplateProductXtabId"sv),
      TEntryRow::Relation(CustomerProductPassedProductCertificateXtab, "PK_ProductCertificateId"sv,
                          "CustomerProductPassedProductCertificateXtab"sv, "FK_ProductCertificateID"sv),
  };
  SetTableName("ProductCertificate"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links products to colours. Each number has its own relation: a row with ColorID 3 and
// ProductNumber 50 leads to colour 3 through COLORXTAB_COLOR and to product 50 through PRODUCTS.
// Products declares the opposite direction, so a change to the ProductNumber column here affects a
// key string in that definition too.
TProductColorXTABDef::TProductColorXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ColorID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(COLORXTAB_COLOR, "ColorID"sv, "Color"sv, "ColorID"sv),
      TEntryRow::Relation(PRODUCTS, "ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  SetTableName("ProductColorXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pairs products with conference rooms. The rows give the two numbers only, with no relation at
// this end, and Products has no entry for this table, so both joins are left to the code that uses
// it.
TProductConferenceRoomXtabDef::TProductConferenceRoomXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ConferenceRoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("ProductConferenceRoomXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stores descriptive texts for a product, separated by country and by Type_. One product can
// therefore have several texts, and code that searches by product number alone has to expect more
// than one row.
TProductDescriptionDef::TProductDescriptionDef(bool AValue) : TTableDef(AValue) {
  // Description is an ftWideMemo with -1 in the size position, where the other columns give a
  // positive size. Code that reserves buffers or checks lengths from the size must treat this
  // column apart. The shorter Description in Products is a different field, an ftString of 128.
  // FK_CountryNumber and Type_ have no relation here, so their meaning cannot be looked up through
  // this definition.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(FK_CountryNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Type_, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  SetTableName("ProductDescription"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Carries further settings of a product in a table beside Products. FK_ProductNumber is the single
// column flagged RK and holds the product's own number, so the row has no number of its own.
// Products reaches it through its ProductExtended relation, and PRODUCTS leads back. A product
// without such a row is possible as far as these rows tell, so callers should be ready for an
// empty result.
TProductExtendedDef::TProductExtendedDef(bool AValue) : TTableDef(AValue) {
  // Several names suggest an amount or a code but are declared ftBoolean: ProductPricePerHour says
  // whether something applies and holds no price, and ProductCourseStatus has just two states.
  // ProductCourseNumber, on the other hand, is a string of 50. FK_SplitBillNumber has no relation,
  // unlike RateLevelDefaultFKRestrictionId, which leads to RateLevelRestriction.Id, and
  // FK_AllotmentNumber, whose lookup fetches the allotment's Name. The child age limits are whole
  // months, so an age of 12 years is stored as 144.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllowZeroPrice, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AlwaysSetPriceOverride, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Child1MaxAgeInMonths, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Child1MinAgeInMonths, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Child2MaxAgeInMonths, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Child2MinAgeInMonths, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DayCorrection, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DisAllowOverbooking, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_AllotmentNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_SplitBillNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ForceCustomCertificateNumber, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsGroupRateCode, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsGWOCourse, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsOPITOCourse, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MonthDuration, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NbrDaysBeforeLastSignUp, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NoChildren, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(NoHostelDiscount, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OnlinePrepaidPercent, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(OnlineProductPrepaid, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OnlineProductSortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductCourseNumber, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ProductCourseStatus, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProductCurrencyCode, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductCurrencyRate, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ProductCurrencyRateDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(ProductOnlineClosedtoArrivaldays, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductOrderID, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(ProductPricePerHour, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PublishProductOnline, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RateLevelDefaultAllocation, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RateLevelDefaultFKRestrictionId, TFieldType::ftInteger, 4),
      TEntryRow::Column(RateLevelDefaultLength, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RecalcPricesOnCurrRateChg, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SendGTDToCRS, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SendRateToCRS, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SendStatusToCRS, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SetOnePOS, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SetOneSegment, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SetProductOrderIDOnRes, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ShowOnSalesNote, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SumAdultChild1, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(UseDefaultBookTimeForRooms, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Lookup(ALLOTMENTS, TFieldType::ftString, 50, "FK_AllotmentNumber"sv, "Allotments"sv,
                        "AllotmentNumber"sv, "Name"sv),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(RATELEVELRESTRICTION, "RateLevelDefaultFKRestrictionId"sv, "RateLevelRestriction"sv,
                          "Id"sv),
  };
  SetTableName("ProductExtended"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Maps products to three FIUSYS codes. There are two product columns with different flags:
// FK_DayProductNumber is RV and FK_RoomProductNumber is V. No column carries K or RK, so code that
// picks columns by those flags finds none here, and neither product number has a relation to
// Products.
TProductFIUSYSXtabDef::TProductFIUSYSXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FIUSYS_Aktivitet, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FIUSYS_Stedkode, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FIUSYS_Type, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_DayProductNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_RoomProductNumber, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("ProductFIUSYSXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Names the groups that products can belong to. ProductGroupID is generated here and repeated as a
// plain ftInteger in ProductProductGroupXtab, which holds the membership. No relation is declared
// at either end, so the join on ProductGroupID has to be written by the caller.
TProductGroupDef::TProductGroupDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ProductGroupID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ProductGroupName, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(ResourceType, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("ProductGroup"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pairs a product with a hotel, which is identified by a customer number in HotelCustomerNumber.
// As with the allotment pairs, there is no relation to follow, and Products does not list this
// table.
TProductHotelXTABDef::TProductHotelXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("ProductHotelXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Keeps a log of entries about products, each with a time, a type and a user number. ID is
// generated, so entries for the same product and moment remain distinct. FK_ProductNumber has no
// relation, and Products has no entry for the log, so the history of a product is found by
// filtering on that column.
TProductLogDef::TProductLogDef(bool AValue) : TTableDef(AValue) {
  // Description is declared as a string of 8000, far longer than the other texts in these tables,
  // which end at 999. A writer that builds the text from many changes still has to keep within
  // that length.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 8000, TEntryRow::V),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(LogType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("ProductLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds pay TV settings per product and Type_. Charge is a boolean beside Watchable, so it tells
// whether a charge applies and not how much it is. The product column is called FK_Product here,
// not FK_ProductNumber as in most neighbouring tables, which matters when key names are written by
// hand.
TProductPayTVDef::TProductPayTVDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Charge, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_Product, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Type_, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Watchable, TFieldType::ftBoolean, 1, TEntryRow::V),
  };
  SetTableName("ProductPayTV"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links products to points of sale. PointOfSaleNumber is a four-byte integer here, while POS in
// PosProductTypesXtab and PointOfSaleNumber in ProductTypes are two-byte ftSmallint columns. A
// number such as 40000 fits this column but not those two, whose upper limit is 32767.
TProductPOSXtabDef::TProductPOSXtabDef(bool AValue) : TTableDef(AValue) {
  // Of the two numbers, the product has a relation and the point of sale has none. Starting from a
  // row one can reach Products, but the name of the point of sale needs a separate query.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(PointOfSaleNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(PRODUCTS, "ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  SetTableName("ProductPOSXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds one wide price row per product, room type and date. Prices and addons for adults and two
// child groups are spread over numbered columns, so another number of persons means another
// column, not another row. ProductPriceItem takes the opposite approach, with one price per row
// and PersonCount and PersonType as data; code for one table cannot be reused for the other by a
// change of name alone.
TProductPriceDef::TProductPriceDef(bool AValue) : TTableDef(AValue) {
  // Each of the three groups has four sets of nine columns: price, arrival addon, stay addon and
  // departure addon. That gives 108 amounts, plus six other columns and one relation, 115 rows in
  // total. Prices are numbered from 1, but the first addon has no digit: AdultPrice1 stands beside
  // AdultArrivalAddon, and AdultPrice2 beside AdultArrivalAddon2. Code that builds names from a
  // number must treat 1 as a special case for addons. Addons use CurrencyColumn with ftBCD, prices
  // use Column with ftFMTBcd.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::CurrencyColumn(AdultArrivalAddon, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultArrivalAddon2, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultArrivalAddon3, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultArrivalAddon4, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultArrivalAddon5, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultArrivalAddon6, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultArrivalAddon7, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultArrivalAddon8, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultArrivalAddon9, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultDepartureAddon, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultDepartureAddon2, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultDepartureAddon3, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultDepartureAddon4, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultDepartureAddon5, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultDepartureAddon6, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultDepartureAddon7, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultDepartureAddon8, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultDepartureAddon9, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(AdultPrice1, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(AdultPrice2, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(AdultPrice3, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(AdultPrice4, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(AdultPrice5, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(AdultPrice6, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(AdultPrice7, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(AdultPrice8, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(AdultPrice9, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultStayAddon, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultStayAddon2, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultStayAddon3, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultStayAddon4, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultStayAddon5, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultStayAddon6, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultStayAddon7, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultStayAddon8, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(AdultStayAddon9, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(ArrivalPacketNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1ArrivalAddon, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1ArrivalAddon2, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1ArrivalAddon3, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1ArrivalAddon4, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1ArrivalAddon5, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1ArrivalAddon6, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1ArrivalAddon7, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1ArrivalAddon8, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1ArrivalAddon9, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1DepartureAddon, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1DepartureAddon2, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1DepartureAddon3, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1DepartureAddon4, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1DepartureAddon5, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1DepartureAddon6, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1DepartureAddon7, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1DepartureAddon8, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1DepartureAddon9, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(Children1Price1, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children1Price2, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children1Price3, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children1Price4, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children1Price5, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children1Price6, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children1Price7, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children1Price8, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children1Price9, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1StayAddon, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1StayAddon2, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1StayAddon3, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1StayAddon4, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1StayAddon5, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1StayAddon6, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1StayAddon7, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1StayAddon8, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children1StayAddon9, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2ArrivalAddon, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2ArrivalAddon2, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2ArrivalAddon3, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2ArrivalAddon4, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2ArrivalAddon5, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2ArrivalAddon6, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2ArrivalAddon7, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2ArrivalAddon8, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2ArrivalAddon9, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2DepartureAddon, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2DepartureAddon2, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2DepartureAddon3, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2DepartureAddon4, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2DepartureAddon5, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2DepartureAddon6, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2DepartureAddon7, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2DepartureAddon8, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2DepartureAddon9, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(Children2Price1, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children2Price2, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children2Price3, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children2Price4, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children2Price5, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children2Price6, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children2Price7, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children2Price8, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Children2Price9, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2StayAddon, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2StayAddon2, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2StayAddon3, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2StayAddon4, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2StayAddon5, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2StayAddon6, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2StayAddon7, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2StayAddon8, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Children2StayAddon9, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftString, 8, TEntryRow::RK),
      TEntryRow::Column(DeparturePacketNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RoomtypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(StayPacketNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(PRODUCTS, "ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  // DateStamp in this table is a string of 8 and one of the columns flagged RK, whereas other
  // tables here declare DateStamp as ftTimeStamp. A comparison between them needs a conversion
  // first. The three packet number columns have no relation, so the packets cannot be reached from
  // this definition.
  SetTableName("ProductPrice"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Forms the upper level of the price list stored as rows: a product has price bases, and a base
// has price items. FK_ProductNumber leads up to Products and ProductPriceBaseId leads down to
// ProductPriceItem.FK_ProductPriceBaseId. To find the items of product 50, first take the bases
// whose FK_ProductNumber is 50, then the items that carry those base ids.
TProductPriceBaseDef::TProductPriceBaseDef(bool AValue) : TTableDef(AValue) {
  // ProductPriceBaseId is a plain ftInteger, not ftAutoInc, so nothing in this declaration says
  // that the number is generated. FK_RoomHallTypeNumber has no relation and is flagged V, in
  // contrast to FK_ProductNumber, which feeds one and is flagged R.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_RoomHallTypeNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductPriceBaseId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(ProductPriceItem, "ProductPriceBaseId"sv, "ProductPriceItem"sv,
                          "FK_ProductPriceBaseId"sv),
  };
  SetTableName("ProductPriceBase"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds single prices below a ProductPriceBase row. Each item states its period with StartDate and
// EndDate and its person and price kinds with small integers, so one base can have many items. The
// product is not stored here; it is reached through the base.
TProductPriceItemDef::TProductPriceItemDef(bool AValue) : TTableDef(AValue) {
  // Price is an ftFloat of 8 bytes, while ProductPrice stores its amounts as decimal types. A
  // binary floating-point number cannot hold a value such as 0.10 exactly, so amounts from the two
  // tables should be rounded before they are compared. ChangeDate is separate from the period and
  // is not one of its limits.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ChangeDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(EndDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_ProductPriceBaseId, TFieldType::ftInteger, 4),
      TEntryRow::Column(PersonCount, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(PersonType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Price, TFieldType::ftFloat, 8, TEntryRow::RV),
      TEntryRow::Column(PriceType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(ProductPriceItemId, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(StartDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Relation(PRODUCTPRICEBASE, "FK_ProductPriceBaseId"sv, "ProductPriceBase"sv,
                          "ProductPriceBaseId"sv),
  };
  SetTableName("ProductPriceItem"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Assigns a packet to a product for a period. PacketType is part of the data, so one product may
// have packets of several types at the same time. Id is generated, and the rows declare nothing
// that prevents periods from overlapping; code that expects a single packet for a date has to
// decide between the matches.
TProductPricePacketDef::TProductPricePacketDef(bool AValue) : TTableDef(AValue) {
  // PACKET_PACKET matches FK_PacketNumber with Packet.PacketNumber, so the packet can be followed
  // from here. This differs from ProductPrice, where the arrival, stay and departure packet
  // numbers are plain values.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(EndDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_PacketNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(PacketType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(StartDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Relation(PACKET_PACKET, "FK_PacketNumber"sv, "Packet"sv, "PacketNumber"sv),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  SetTableName("ProductPricePacket"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Records for a weekday which product is replaced by which new product. The three numbers are
// flagged RK and there is no further value, so the same pair of products can occur once for each
// of several weekdays.
TProductProductChangeXtabDef::TProductProductChangeXtabDef(bool AValue) : TTableDef(AValue) {
  // Both relations name this same table and the same three columns at each end. From a row with
  // product 10, new product 12 and weekday 3, they lead to 10, 12, 3 again and not to Products.
  // The key lists begin with FK_ProductNumber although the column rows begin with
  // FK_NewProductNumber; what counts is that the two lists of one relation agree with each other.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_NewProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Weekday, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(PRODUCTPRODUCTCHANGEXTAB_PRODUCTPRODUCTCHANGEXTAB,
                          "FK_ProductNumber;FK_NewProductNumber;Weekday"sv, "ProductProductChangeXtab"sv,
                          "FK_ProductNumber;FK_NewProductNumber;Weekday"sv),
      TEntryRow::Relation(ProductProductChangeXtab, "FK_ProductNumber;FK_NewProductNumber;Weekday"sv,
                          "ProductProductChangeXtab"sv, "FK_ProductNumber;FK_NewProductNumber;Weekday"sv),
  };
  SetTableName("ProductProductChangeXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stores the discount that one product gives on another, separately for each PaxType. The
// direction matters: FK_ProductNumber and FK_ProductNumberDiscounted are distinct columns, so the
// pair 10 and 20 is a different row from 20 and 10. Discountvalue is a bare decimal and
// DiscountType is stored beside it, so the two belong together when they are read or copied.
TProductProductDiscountXTabDef::TProductProductDiscountXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ChangedDatetime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(DiscountType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Discountvalue, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ProductNumberDiscounted, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PaxType, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("ProductProductDiscountXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds the membership of products in the groups of ProductGroup. Both columns are flagged RV, not
// RK as in ProductColorXTAB or ProductSegmentsXTab, so code that builds a row's address from the
// RK flag gets nothing for this table.
TProductProductGroupXtabDef::TProductProductGroupXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ProductGroupID, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("ProductProductGroupXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links products to recurring patterns, with a relation for each side. The pattern's key is called
// Id in its own table and FK_RecurringPatternID here, so the two strings of that relation differ
// while they stand for the same number.
TProductRecurringPatternXtabDef::TProductRecurringPatternXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_RecurringPatternID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(RECURRINGPATTERNXTAB_RECURRINGPATTERN, "FK_RecurringPatternID"sv,
                          "RecurringPattern"sv, "Id"sv),
  };
  SetTableName("ProductRecurringPatternXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Lists the room types of a product, with a default number of rooms for each. This is separate
// from the single RoomTypeNumber column in Products, and no relation joins the two, so a change to
// one does not show up in the other through these definitions.
TProductRoomtypesXtabDef::TProductRoomtypesXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DefaultNumberOfRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_RoomtypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("ProductRoomtypesXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The central table of this group: most of the tables around it refer to its ProductNumber. That
// number is an ftInteger flagged RK, not an ftAutoInc like those of Printers or ProductTypes.
// Capitalised entries lead out to types, rate level, pension type and the owning product; the long
// mixed-case list leads to tables that store the product's number. A change to the name or type of
// ProductNumber touches all those relations and the definitions at their other end.
TProductsDef::TProductsDef(bool AValue) : TTableDef(AValue) {
  // PRODUCTSOWNERPRODUCTS points back into this table: if FK_ProductsOwnerProduct of product 120
  // is 100, it leads to product 100. Four series of eight relations go to CustomerFieldsPerHotel,
  // one for each of its 32 product columns, and each needs its own member because the target table
  // is the same. The subtype key is spelled ProductSubtypeNumber here and ProductSubTypeNumber in
  // ProductSubTypes, and the relation uses each spelling for its own side.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AddonType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(AllowFilterAvailability, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowFilterCustomerGroup, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowFilterCustomerNumber, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowFilterOtherBookSystem, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowFilterKalveroOnline, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AllowFilterKalveroOnlineHall, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalFriday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalMonday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalSaturday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalSunday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalThursday, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalTuesDay, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ArrivalWednesDay, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(BillTextArrival, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(BillTextDeparture, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(BillTextProduct, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(BillTextStay, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(BillTypeNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CancellationFee, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ChangeOfBedSheets, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(CheckColorOnline, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CheckColorKalvero, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CurrencyNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CustomerRate, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(DayProduct, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(DefaultNumberOfDays, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DefaultPax, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DefaultStartWeek, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 128, TEntryRow::V),
      TEntryRow::Column(EndTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(EnvironmentFee, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(EnvironmentFeeType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(ExcludeVAT, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FixedPrice, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(FK_GovermentWareTypeId, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_ProductsOwnerProduct, TFieldType::ftInteger, 4),
      TEntryRow::Column(FKRateLevelId, TFieldType::ftInteger, 4),
      TEntryRow::Column(IsDefaultForRateLevel, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsOwnerProduct, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(MatchDayColor, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MaximumDays, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(MaximumTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(MaxPax, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MaxRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MiniMumDays, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(MinimumTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(NameListSetting, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(OnlinelowAvailability, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OnlyOnlineValidArrivalDays, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OwnerCalcProvision, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OwnerSettlement, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PensionTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(PriceOverWrite, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(PricePerType, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProductDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(ProductEndDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(ProductName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ProductSubtypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ProductTypeNumber, TFieldType::ftSmallint, 2),
      TEntryRow::Column(RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(StartTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(StartWeekDay, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(UseMaxPax, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(UseMaxRooms, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(UseMinMaxDaysOnlyOnline, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Relation(GOVERMENTWARETYPE, "FK_GovermentWareTypeId"sv, "GovermentWareType"sv, "Id"sv),
      TEntryRow::Relation(PENSIONTYPES, "PensionTypeNumber"sv, "PensionTypes"sv, "PensionTypeNumber"sv),
      TEntryRow::Relation(PRODUCTSOWNERPRODUCTS, "FK_ProductsOwnerProduct"sv, "Products"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(PRODUCTSUBTYPES, "ProductSubtypeNumber"sv, "ProductSubTypes"sv,
                          "ProductSubTypeNumber"sv),
      TEntryRow::Lookup(PRODUCTTYPES, TFieldType::ftString, 50, "ProductTypeNumber"sv, "ProductTypes"sv,
                        "ProductTypeNumber"sv, "Text"sv),
      TEntryRow::Relation(RATELEVEL, "FKRateLevelId"sv, "RateLevel"sv, "RateLevelId"sv),
      TEntryRow::Relation(Allotments, "ProductNumber"sv, "Allotments"sv, "FK_ProductNumber"sv),
      TEntryRow::Relation(CampaignCodesProducts, "ProductNumber"sv, "CampaignCodesProducts"sv,
                          "FK_ProductNumber"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelDayProductNumber1, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "DayProductNumber1"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelDayProductNumber2, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "DayProductNumber2"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelDayProductNumber3, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "DayProductNumber3"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelDayProductNumber4, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "DayProductNumber4"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelDayProductNumber5, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "DayProductNumber5"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelDayProductNumber6, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "DayProductNumber6"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelDayProductNumber7, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "DayProductNumber7"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelDayProductNumber8, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "DayProductNumber8"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextDayProductNumber1, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextDayProductNumber1"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextDayProductNumber2, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextDayProductNumber2"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextDayProductNumber3, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextDayProductNumber3"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextDayProductNumber4, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextDayProductNumber4"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextDayProductNumber5, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextDayProductNumber5"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextDayProductNumber6, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextDayProductNumber6"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextDayProductNumber7, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextDayProductNumber7"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextDayProductNumber8, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextDayProductNumber8"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextOvernightProductNumber1, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextOvernightProductNumber1"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextOvernightProductNumber2, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextOvernightProductNumber2"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextOvernightProductNumber3, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextOvernightProductNumber3"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextOvernightProductNumber4, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextOvernightProductNumber4"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextOvernightProductNumber5, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextOvernightProductNumber5"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextOvernightProductNumber6, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextOvernightProductNumber6"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextOvernightProductNumber7, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextOvernightProductNumber7"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelNextOvernightProductNumber8, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "NextOvernightProductNumber8"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelOvernightProductNumber1, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "OvernightProductNumber1"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelOvernightProductNumber2, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "OvernightProductNumber2"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelOvernightProductNumber3, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "OvernightProductNumber3"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelOvernightProductNumber4, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "OvernightProductNumber4"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelOvernightProductNumber5, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "OvernightProductNumber5"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelOvernightProductNumber6, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "OvernightProductNumber6"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelOvernightProductNumber7, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "OvernightProductNumber7"sv),
      TEntryRow::Relation(CustomerFieldsPerHotelOvernightProductNumber8, "ProductNumber"sv,
                          "CustomerFieldsPerHotel"sv, "OvernightProductNumber8"sv),
      TEntryRow::Relation(CustomerOTA, "ProductNumber"sv, "CustomerOTA"sv, "FK_DefaultProductNumber"sv),
      TEntryRow::Relation(CustomerProductPassed, "ProductNumber"sv, "CustomerProductPassed"sv,
                          "FK_ProductNumber"sv),
      TEntryRow::Relation(GuaranteeCancelPolicy, "ProductNumber"sv, "GuaranteeCancelPolicy"sv,
                          "FK_ProductNumber"sv),
      TEntryRow::Relation(MISHistory, "ProductNumber"sv, "MISHistory"sv, "FK_ProdutNumber"sv),
      TEntryRow::Relation(OnlineBookTypeProductXTab, "ProductNumber"sv, "OnlineBookTypeProductXTab"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(ProductCancelPolicyProfileXTab, "ProductNumber"sv,
                          "ProductCancelPolicyProfileXTab"sv, "FK_ProductNumber"sv),
      TEntryRow::Relation(ProductColorXTAB, "ProductNumber"sv, "ProductColorXTAB"sv, "ProductNumber"sv),
      TEntryRow::Relation(ProductDescription, "ProductNumber"sv, "ProductDescription"sv,
                          "FK_ProductNumber"sv),
      TEntryRow::Relation(ProductExtended, "ProductNumber"sv, "ProductExtended"sv, "FK_ProductNumber"sv),
      TEntryRow::Relation(ProductMinimumAvailableRoomsXTab, "ProductNumber"sv,
                          "ProductMinimumAvailableRoomsXTab"sv, "ProductNumber"sv),
      TEntryRow::Relation(ProductPOSXtab, "ProductNumber"sv, "ProductPOSXtab"sv, "ProductNumber"sv),
      TEntryRow::Relation(ProductPrice, "ProductNumber"sv, "ProductPrice"sv, "ProductNumber"sv),
      TEntryRow::Relation(ProductPriceBase, "ProductNumber"sv, "ProductPriceBase"sv, "FK_ProductNumber"sv),
      TEntryRow::Relation(ProductPricePacket, "ProductNumber"sv, "ProductPricePacket"sv,
                          "FK_ProductNumber"sv),
      TEntryRow::Relation(ProductRecurringPatternXtab, "ProductNumber"sv, "ProductRecurringPatternXtab"sv,
                          "FK_ProductNumber"sv),
      TEntryRow::Relation(ProductsCategoryGroupXtab, "ProductNumber"sv, "ProductsCategoryGroupXtab"sv,
                          "FK_ProductNumber"sv),
      TEntryRow::Relation(ProductsCategoryXtab, "ProductNumber"sv, "ProductsCategoryXtab"sv,
                          "FK_ProductNumber"sv),
      TEntryRow::Relation(ProductSegmentsXTab, "ProductNumber"sv, "ProductSegmentsXTab"sv, "ProductNumber"sv),
      TEntryRow::Relation(ProductsImagesXTab, "ProductNumber"sv, "ProductsImagesXTab"sv, "ProductNumber"sv),
      TEntryRow::Relation(ReservationConferenceLine, "ProductNumber"sv, "ReservationConferenceLine"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(ReservationRoomLine, "ProductNumber"sv, "ReservationRoomLine"sv, "ProductNumber"sv),
      TEntryRow::Relation(Reservations, "ProductNumber"sv, "Reservations"sv, "ProductNumber"sv),
      TEntryRow::Relation(RoomTypeDifferentialItem, "ProductNumber"sv, "RoomTypeDifferentialItem"sv,
                          "FK_ProductNumber"sv),
      TEntryRow::Relation(RoomTypeDifferentialProductsXTab, "ProductNumber"sv,
                          "RoomTypeDifferentialProductsXTab"sv, "FKProductNumber"sv),
      TEntryRow::Relation(TemplateProductXtab, "ProductNumber"sv, "TemplateProductXtab"sv,
                          "FK_ProductNumber"sv),
  };
  // ProductDate and ProductEndDate are strings of 8, whereas StartTime, EndTime, MinimumTime and
  // MaximumTime are time stamps, so they cannot be compared without a conversion. CustomerRate,
  // FixedPrice and PricePerType are booleans, not amounts. The six columns that feed the
  // capitalised entries, such as FKRateLevelId and PensionTypeNumber, carry no flag, while a
  // number like CurrencyNumber, which has no relation, is flagged V.
  SetTableName("Products"sv);
  // Not every product link table is reachable from here. ProductAllotmentXtab, ProductHotelXTAB,
  // ProductRoomtypesXtab and ProductWareXtab, for example, have no row in this list, so code that
  // walks the relations to find what depends on a product, say before removing one, would miss
  // them.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Puts products into category groups, with CategoryType as an extra attribute. The group side is a
// Lookup that fetches GText by GroupNumber; the product side is a Relation, so the product's name
// is not fetched with it.
TProductsCategoryGroupXtabDef::TProductsCategoryGroupXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CategoryType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_CategoryGroupNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Lookup(CATEGORYGROUPXTAB_CATEGORYGROUP, TFieldType::ftString, 100,
                        "FK_CategoryGroupNumber"sv, "CategoryGroup"sv, "GroupNumber"sv, "GText"sv),
      TEntryRow::Relation(PRODUCTSCATEGORYGROUPXTAB_PRODUCTS, "FK_ProductNumber"sv, "Products"sv,
                          "ProductNumber"sv),
  };
  SetTableName("ProductsCategoryGroupXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Ties a product to single categories, where the previous table does so for whole groups.
// MinRequired exists only at this level. The category text comes from Category.Text, not from
// GText, so the two lookups cannot share a column name.
TProductsCategoryXtabDef::TProductsCategoryXtabDef(bool AValue) : TTableDef(AValue) {
  // Neither of the two category tables flags a column K or RK: the foreign numbers are R and
  // CategoryType is RV. Code that updates or deletes a single row has to choose for itself which
  // columns identify it.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CategoryType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_CategoryNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(MinRequired, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(CATEGORYXTAB_CATEGORY, TFieldType::ftString, 100, "FK_CategoryNumber"sv, "Category"sv,
                        "CategoryNumber"sv, "Text"sv),
      TEntryRow::Relation(PRODUCTSCATEGORYXTAB_PRODUCTS, "FK_ProductNumber"sv, "Products"sv,
                          "ProductNumber"sv),
  };
  SetTableName("ProductsCategoryXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links products to segments. Only the product number has a relation; SegmentNumber is a bare
// number whose text has to be read elsewhere. It takes four bytes here, against two bytes for the
// SegmentNumber column of ProductTypes.
TProductSegmentsXTabDef::TProductSegmentsXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SegmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(PRODUCTSEGMENTSXTAB_PRODUCTS, "ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  SetTableName("ProductSegmentsXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Lists the images of a product in a chosen order. The image is identified by its name, a string
// of 255 flagged RK together with ProductNumber, so giving an image another name means changing a
// flagged column and not just a label. SortNumber is not flagged that way, so nothing here stops
// two images from having the same position.
TProductsImagesXTabDef::TProductsImagesXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ImageName, TFieldType::ftString, 255, TEntryRow::RK),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(PRODUCTSIMAGES_PRODUCTS, "ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  SetTableName("ProductsImagesXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Relates one product to another, with Type_ telling the kinds of link apart. The two columns are
// not interchangeable, since FK_ProductNumber is the product that the row belongs to and
// FK_OtherProductNumber the one it names. Neither has a relation to Products.
TProductsProductsXTabDef::TProductsProductsXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_OtherProductNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Type_, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("ProductsProductsXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Provides the subtypes to which products refer. Text is flagged RV and is the short name, while
// Description is flagged V. Products uses a Relation for the subtype but a Lookup for the product
// type, so the subtype's Text has to be read from this table.
TProductSubTypesDef::TProductSubTypesDef(bool AValue) : TTableDef(AValue) {
  // The relation's two keys differ in one letter's case: ProductSubTypeNumber is the column here
  // and ProductSubtypeNumber the one in Products. Each string follows the spelling of its own
  // definition, and the pair appears in reverse order in Products.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ProductSubTypeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Relation(Products, "ProductSubTypeNumber"sv, "Products"sv, "ProductSubtypeNumber"sv),
  };
  SetTableName("ProductSubTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pairs products with templates. Do not confuse it with TemplateProductXtab, the table that
// Products and ProductCertificate relate to; this one has no relations, and no other definition
// here names it.
TProductTemplateXtabDef::TProductTemplateXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_TemplateNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("ProductTemplateXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Provides the main product types and the defaults that go with them, such as a point of sale, a
// segment and a sort number. The generated key is two bytes wide, which matches the ftSmallint
// copies in Products and PosProductTypesXtab. The highest number those copies can hold is 32767,
// so widening the key means widening them as well.
TProductTypesDef::TProductTypesDef(bool AValue) : TTableDef(AValue) {
  // The column that receives the key is called ProductTypeNumber in three of the related tables
  // but ProductType in YieldProductTypeXtab. Text, a string of 50, is what the lookups in Products
  // and PosProductTypesXtab fetch, and they repeat that type and size; if Text is made longer
  // here, those two Lookup rows have to follow.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ConfirmedState, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(PointOfSaleNumber, TFieldType::ftSmallint, 2),
      TEntryRow::Column(ProductTypeNumber, TFieldType::ftAutoInc, 2, TEntryRow::K),
      TEntryRow::Column(RoomTypeResourceNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SegmentNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TempState, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Lookup(POINTOFSALES, TFieldType::ftString, 30, "PointOfSaleNumber"sv, "PointOfSales"sv,
                        "Number"sv, "Text"sv),
      TEntryRow::Relation(PosProductTypesXtab, "ProductTypeNumber"sv, "PosProductTypesXtab"sv,
                          "ProductTypeNumber"sv),
      TEntryRow::Relation(Products, "ProductTypeNumber"sv, "Products"sv, "ProductTypeNumber"sv),
      TEntryRow::Relation(SegmentProductTypesXtab, "ProductTypeNumber"sv, "SegmentProductTypesXtab"sv,
                          "ProductTypeNumber"sv),
      TEntryRow::Relation(YieldProductTypeXtab, "ProductTypeNumber"sv, "YieldProductTypeXtab"sv,
                          "ProductType"sv),
  };
  SetTableName("ProductTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links products to wares. ProductWareXtabID is an ftAutoInc column but is flagged V, where the
// other generated numbers in these tables are flagged K. Code that looks for the key by its flag
// therefore does not find this column, and code that looks by field type does.
TProductWareXtabDef::TProductWareXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ProductWareXtabID, TFieldType::ftAutoInc, 4, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("ProductWareXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds project codes with a period given by FromDate and ToDate. PK_ProjectCode is the number
// that allotments and main reservations store in FK_ProjectCode; the column called Number is a
// string of 50 for display. A project with Number A-17 and PK_ProjectCode 5 is referred to as 5.
TProjectCodesDef::TProjectCodesDef(bool AValue) : TTableDef(AValue) {
  // PK_ProjectCode is an ftSmallint flagged RK, not an ftAutoInc, so the declaration does not say
  // that the database supplies it. FromDate and ToDate are flagged V, while Name, Number, Color
  // and Period are flagged RV.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Color, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FromDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(Number, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(Period, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PK_ProjectCode, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(ToDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Relation(Allotments, "PK_ProjectCode"sv, "Allotments"sv, "FK_ProjectCode"sv),
      TEntryRow::Relation(ReservationMain, "PK_ProjectCode"sv, "ReservationMain"sv, "FK_ProjectCode"sv),
  };
  SetTableName("ProjectCodes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Lists the purposes that can be given to a customer or a history entry. ParentPurposeCodeNumber
// suggests a hierarchy, but no relation is declared for it, so walking from a code to its parent
// needs a query on PurposeCodeNumber. MarkAsDeleted is an ordinary boolean column, and code that
// offers codes for selection has to test it itself.
TPurposeCodesDef::TPurposeCodesDef(bool AValue) : TTableDef(AValue) {
  // Customer stores the code under the same name, PurposeCodeNumber, while MISHistory calls it
  // FK_PurposeCodeNumber. Both relations start from the generated number in this table.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CityTax, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ExternalAccommodationType, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ParentPurposeCodeNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PurposeCodeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(RogerKeyCardAddKeyAction, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(RogerKeyCardCheckOutAction, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Relation(Customer, "PurposeCodeNumber"sv, "Customer"sv, "PurposeCodeNumber"sv),
      TEntryRow::Relation(MISHistory, "PurposeCodeNumber"sv, "MISHistory"sv, "FK_PurposeCodeNumber"sv),
  };
  SetTableName("PurposeCodes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Defines a rate level, the hub between products, channels and room types. Products refer to it
// directly by FKRateLevelId. Channels and room types are reached through link tables, so going
// from a rate level to its channels takes one relation to the link rows and another from there to
// RateLevelChannel.
TRateLevelDef::TRateLevelDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(RateLevelId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(Products, "RateLevelId"sv, "Products"sv, "FKRateLevelId"sv),
      TEntryRow::Relation(RateLevelChannelRateLevelXTab, "RateLevelId"sv, "RateLevelChannelRateLevelXTab"sv,
                          "FKRateLevelId"sv),
      TEntryRow::Relation(RateLevelRoomTypeXTab, "RateLevelId"sv, "RateLevelRoomTypeXTab"sv,
                          "FKRateLevelId"sv),
  };
  SetTableName("RateLevel"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Defines a channel through which rate levels are sold. Five other tables refer to it: a
// notification log and the links to customers, rate levels, inventory rules and restrictions.
// LevelsAllowed is an ftByte, an unsigned type that ends at 255.
TRateLevelChannelDef::TRateLevelChannelDef(bool AValue) : TTableDef(AValue) {
  // Four of the five relations end in a column called FKRateLevelChannelId, but the link to
  // inventory rules spells it FK_RateLevelChannelId, with an underscore. The strings are not
  // checked by the compiler, so copying one relation row to make another needs care.
  // FK_OTARequestorId has no relation.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ChannelType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(FK_OTARequestorId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(LevelsAllowed, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(RateLevelChannelId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(OTAInvCountNotifLog, "RateLevelChannelId"sv, "OTAInvCountNotifLog"sv,
                          "FKRateLevelChannelId"sv),
      TEntryRow::Relation(RateLevelChannelCustomerXTab, "RateLevelChannelId"sv,
                          "RateLevelChannelCustomerXTab"sv, "FKRateLevelChannelId"sv),
      TEntryRow::Relation(RateLevelChannelRateLevelXTab, "RateLevelChannelId"sv,
                          "RateLevelChannelRateLevelXTab"sv, "FKRateLevelChannelId"sv),
      TEntryRow::Relation(RateLevelInvRuleRateLevelChannelXtab, "RateLevelChannelId"sv,
                          "RateLevelInvRuleRateLevelChannelXtab"sv, "FK_RateLevelChannelId"sv),
      TEntryRow::Relation(RateLevelRestrictionRateChannelXTab, "RateLevelChannelId"sv,
                          "RateLevelRestrictionRateChannelXTab"sv, "FKRateLevelChannelId"sv),
  };
  SetTableName("RateLevelChannel"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links channels to customers. The customer side is a Lookup that fetches LastName in a string of
// 60, the same arrangement as in PrinterTypeTemplateXtab, while the channel side is a Relation to
// the whole row.
TRateLevelChannelCustomerXTabDef::TRateLevelChannelCustomerXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FKCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKRateLevelChannelId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMERXTAB_CUSTOMER, TFieldType::ftString, 60, "FKCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(RATELEVELCHANNELCUSTOMERXTAB_RATELEVELCHANNEL, "FKRateLevelChannelId"sv,
                          "RateLevelChannel"sv, "RateLevelChannelId"sv),
  };
  SetTableName("RateLevelChannelCustomerXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Assigns rate levels to channels for a period and in an order. The two ids are flagged RK, but
// StartDate and EndDate are RV, so the dates are data of the pair and not part of what RK marks.
// Renewing a period thus changes the existing row's dates and does not call for another flagged
// combination.
TRateLevelChannelRateLevelXTabDef::TRateLevelChannelRateLevelXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(EndDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FKRateLevelChannelId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKRateLevelId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(StartDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Relation(RATELEVELXTAB_RATELEVEL1, "FKRateLevelId"sv, "RateLevel"sv, "RateLevelId"sv),
      TEntryRow::Relation(RATELEVELCHANNEL1, "FKRateLevelChannelId"sv, "RateLevelChannel"sv,
                          "RateLevelChannelId"sv),
  };
  SetTableName("RateLevelChannelRateLevelXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Describes inventory rules: a rule has a type, a span of days and rooms, and optional conditions
// such as a day colour, availability or price. It does not say itself where it applies. Two link
// tables do that, one for channels and one for room types, and they are independent of each other,
// so both have to be read to know a rule's reach.
TRateLevelInvRuleDef::TRateLevelInvRuleDef(bool AValue) : TTableDef(AValue) {
  // Infinity is a boolean stored beside StartDate and EndDate, not a numeric value. The dates are
  // flagged V here but RV in RateLevelChannelRateLevelXTab, so the two periods should not be
  // handled on the assumption of equal flags. Id is a plain ftInteger, unlike the generated Id of
  // RateLevelRestriction.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Active, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(Availability, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DayColor, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(EndDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Infinity, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(NumberOfDays, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(NumberOfRooms, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ProductPriceBasePrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(RuleType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(StartDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Relation(RateLevelInvRuleRateLevelChannelXtab, "Id"sv,
                          "RateLevelInvRuleRateLevelChannelXtab"sv, "FK_RateLevelInvRuleId"sv),
      TEntryRow::Relation(RateLevelInvRuleRoomTypeXtab, "Id"sv, "RateLevelInvRuleRoomTypeXtab"sv,
                          "FK_RateLevelInvRuleId"sv),
  };
  SetTableName("RateLevelInvRule"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Says to which channels an inventory rule applies. A rule with Id 8 that covers channels 2 and 5
// has two rows here, 2 with 8 and 5 with 8, and a rule without rows names no channel at all.
TRateLevelInvRuleRateLevelChannelXtabDef::TRateLevelInvRuleRateLevelChannelXtabDef(bool AValue)
    : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_RateLevelChannelId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_RateLevelInvRuleId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(RATELEVELCHANNELXTAB_RATELEVELCHANNEL, "FK_RateLevelChannelId"sv,
                          "RateLevelChannel"sv, "RateLevelChannelId"sv),
      TEntryRow::Relation(RATELEVELINVRULERATELEVELCHANNELXTAB_RATELEVELINVRULE, "FK_RateLevelInvRuleId"sv,
                          "RateLevelInvRule"sv, "Id"sv),
  };
  SetTableName("RateLevelInvRuleRateLevelChannelXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Says to which room types an inventory rule applies, in the same manner as the channel link. The
// room type side is a Lookup that fetches the Type column of RoomTypes, a string of 10, so this is
// a short code and not a long name.
TRateLevelInvRuleRoomTypeXtabDef::TRateLevelInvRuleRoomTypeXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_RateLevelInvRuleId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(RATELEVELINVRULEROOMTYPEXTAB_RATELEVELINVRULES, "FK_RateLevelInvRuleId"sv,
                          "RateLevelInvRule"sv, "Id"sv),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "FK_RoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
  };
  SetTableName("RateLevelInvRuleRoomTypeXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Defines the restrictions that can be placed on rates. Id is generated and used from three sides:
// as a product's default through RateLevelDefaultFKRestrictionId in ProductExtended, by channel,
// and by room type for single dates. The number must therefore exist before any of those rows can
// refer to it.
TRateLevelRestrictionDef::TRateLevelRestrictionDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(RestrictionType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Relation(ProductExtended, "Id"sv, "ProductExtended"sv, "RateLevelDefaultFKRestrictionId"sv),
      TEntryRow::Relation(RateLevelRestrictionRateChannelXTab, "Id"sv,
                          "RateLevelRestrictionRateChannelXTab"sv, "FKRateLevelRestrictionId"sv),
      TEntryRow::Relation(RateLevelRoomTypeRestrictionXTab, "Id"sv, "RateLevelRoomTypeRestrictionXTab"sv,
                          "FKRateLevelRestrictionId"sv),
  };
  SetTableName("RateLevelRestriction"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links restrictions to channels and adds two attributes, Priority and Exclusive. Both belong to
// the pair and not to the restriction, so the same restriction can have Priority 1 on one channel
// and 3 on another.
TRateLevelRestrictionRateChannelXtabDef::TRateLevelRestrictionRateChannelXtabDef(bool AValue)
    : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Exclusive, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FKRateLevelChannelId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKRateLevelRestrictionId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Priority, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(RATELEVELCHANNEL, "FKRateLevelChannelId"sv, "RateLevelChannel"sv,
                          "RateLevelChannelId"sv),
      TEntryRow::Relation(RATELEVELRESTRICTIONRATECHANNELXTAB_RATELEVELRESTRICTION,
                          "FKRateLevelRestrictionId"sv, "RateLevelRestriction"sv, "Id"sv),
  };
  SetTableName("RateLevelRestrictionRateChannelXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Applies a restriction to a room type of a rate level on a given date and stores room counts with
// it. The row holds neither a rate level nor a room type number: FKRateLevelRoomTypeXTabId points
// to the link row that combines the two, and that row has to be read to find either of them.
TRateLevelRoomTypeRestrictionXtabDef::TRateLevelRoomTypeRestrictionXtabDef(bool AValue) : TTableDef(AValue) {
  // The date is flagged RK with the two ids, so a restriction that lasts three nights for one room
  // type takes a row for each date. RoomsAllocated, RoomsAvailableRoomType and RoomsAvailableTotal
  // are stored numbers; these rows hold no formula that keeps them in step with the reservations.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(FKRateLevelRestrictionId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKRateLevelRoomTypeXTabId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RestrictionLength, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RoomsAllocated, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RoomsAvailableRoomType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RoomsAvailableTotal, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(RATELEVELRESTRICTION, "FKRateLevelRestrictionId"sv, "RateLevelRestriction"sv,
                          "Id"sv),
      TEntryRow::Relation(RATELEVELROOMTYPEXTAB, "FKRateLevelRoomTypeXTabId"sv, "RateLevelRoomTypeXTab"sv,
                          "Id"sv),
  };
  SetTableName("RateLevelRoomTypeRestrictionXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Combines a rate level with a room type and gives the pair a generated Id. Most link tables here
// are flagged RK on their two numbers and have no Id; this one needs it because the dated
// restriction rows refer to the pair by that single number. Deleting and re-creating a pair gives
// it another Id, and rows that hold the old one no longer match.
TRateLevelRoomTypeXtabDef::TRateLevelRoomTypeXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FKRateLevelId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FKRoomTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Relation(RATELEVELROOMTYPEXTAB_RATELEVEL, "FKRateLevelId"sv, "RateLevel"sv, "RateLevelId"sv),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "FKRoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
      TEntryRow::Relation(RateLevelRoomTypeRestrictionXTab, "Id"sv, "RateLevelRoomTypeRestrictionXTab"sv,
                          "FKRateLevelRoomTypeXTabId"sv),
  };
  SetTableName("RateLevelRoomTypeXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Keeps the fiscal data that belongs to an invoice, such as the signature, the key version and the
// marking of the cash register. The link runs from FkInvoice to Invoice.PkInvoice. ExternalNumber,
// KeyVersion and Terminal are strings, so leading zeros and letters are kept.
TReceiptFiscalDef::TReceiptFiscalDef(bool AValue) : TTableDef(AValue) {
  // The string sizes differ from one field to the next: 16 for CashRegisterMarking, 17 for
  // ManufactIdFCU, 50 for several others and 999 for Signature. Values taken from outside have to
  // be checked against the field they go into, since a 17-character text fits one of the first two
  // but not the other.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CashId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CashRegisterMarking, TFieldType::ftString, 16, TEntryRow::V),
      TEntryRow::Column(ExternalNumber, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(FkInvoice, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(KeyVersion, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ManufactIdFCU, TFieldType::ftString, 17, TEntryRow::V),
      TEntryRow::Column(PkReceiptFiscal, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Signature, TFieldType::ftString, 999, TEntryRow::V),
      TEntryRow::Column(Terminal, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Relation(INVOICE, "FkInvoice"sv, "Invoice"sv, "PkInvoice"sv),
  };
  SetTableName("ReceiptFiscal"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Remembers which objects a user has opened lately, whatever their kind. ObjectTypeNumber states
// the kind, and two numbers and two strings hold the reference, so no Relation row can name one
// fixed target table; the caller has to choose the table from the type before it uses the numbers.
TRecentlyUsedObjectsDef::TRecentlyUsedObjectsDef(bool AValue) : TTableDef(AValue) {
  // UserIDNumber is a two-byte ftSmallint here but a four-byte ftInteger in ProductLog and
  // ProductProductDiscountXTab, so a user number of 40000 fits those and not this one.
  // ObjectString takes 102 characters and ObjectString2 just 50, so the two cannot be swapped
  // freely. DateTimeStamp is given size 4, where the other time stamps in these tables have 8.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateTimeStamp, TFieldType::ftTimeStamp, 4, TEntryRow::RV),
      TEntryRow::Column(ObjectNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ObjectNumber2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ObjectString, TFieldType::ftString, 102, TEntryRow::V),
      TEntryRow::Column(ObjectString2, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ObjectTypeNumber, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(RecentlyUsedObjectNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Status, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(UserIDNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
  };
  SetTableName("RecentlyUsedObjects"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Fills the TKalveroDef members for the 52 tables defined above, one assignment for each; the
// method's name mentions only the first of them. Until it has run, these members do not hold the
// definitions made here. No flag is passed at these calls, so the bool that reaches the
// constructors is chosen inside CreateTable. A new definition also needs a line here, because the
// constructor alone does not put an instance into the catalogue.
void TKalveroDef::CreateTablesPosProductTypesXtab() {
  PosProductTypesXtab = CreateTable<TPosProductTypesXtabDef>();
  Printers = CreateTable<TPrintersDef>();
  PrinterSetupXTab = CreateTable<TPrinterSetupXTabDef>();
  PrinterTypes = CreateTable<TPrinterTypesDef>();
  PrinterTypeTemplateXtab = CreateTable<TPrinterTypeTemplateXtabDef>();
  ProductAllotmentXtab = CreateTable<TProductAllotmentXtabDef>();
  // This definition names Products in its rows, although the Products member is assigned further
  // down. The rows carry the target as text and not as a pointer to a definition object, so they
  // can be written before the target exists.
  ProductCancelPolicyProfileXTab = CreateTable<TProductCancelPolicyProfileXTabDef>();
  ProductCertificate = CreateTable<TProductCertificateDef>();
  ProductColorXTAB = CreateTable<TProductColorXTABDef>();
  ProductConferenceRoomXtab = CreateTable<TProductConferenceRoomXtabDef>();
  ProductDescription = CreateTable<TProductDescriptionDef>();
  ProductExtended = CreateTable<TProductExtendedDef>();
  ProductFIUSYSXtab = CreateTable<TProductFIUSYSXtabDef>();
  ProductGroup = CreateTable<TProductGroupDef>();
  ProductHotelXTAB = CreateTable<TProductHotelXTABDef>();
  ProductLog = CreateTable<TProductLogDef>();
  ProductPayTV = CreateTable<TProductPayTVDef>();
  ProductPOSXtab = CreateTable<TProductPOSXtabDef>();
  ProductPrice = CreateTable<TProductPriceDef>();
  ProductPriceBase = CreateTable<TProductPriceBaseDef>();
  ProductPriceItem = CreateTable<TProductPriceItemDef>();
  ProductPricePacket = CreateTable<TProductPricePacketDef>();
  ProductProductChangeXtab = CreateTable<TProductProductChangeXtabDef>();
  ProductProductDiscountXTab = CreateTable<TProductProductDiscountXTabDef>();
  ProductProductGroupXtab = CreateTable<TProductProductGroupXtabDef>();
  ProductRecurringPatternXtab = CreateTable<TProductRecurringPatternXtabDef>();
  ProductRoomtypesXtab = CreateTable<TProductRoomtypesXtabDef>();
  // The member Products belongs to TKalveroDef, whereas the Products entries inside
  // TProductTypesDef, TProductSubTypesDef and TRateLevelDef are relations of those tables. They
  // share a name but not a scope.
  Products = CreateTable<TProductsDef>();
  ProductsCategoryGroupXtab = CreateTable<TProductsCategoryGroupXtabDef>();
  ProductsCategoryXtab = CreateTable<TProductsCategoryXtabDef>();
  ProductSegmentsXTab = CreateTable<TProductSegmentsXTabDef>();
  ProductsImagesXTab = CreateTable<TProductsImagesXTabDef>();
  ProductsProductsXTab = CreateTable<TProductsProductsXTabDef>();
  ProductSubTypes = CreateTable<TProductSubTypesDef>();
  ProductTemplateXtab = CreateTable<TProductTemplateXtabDef>();
  ProductTypes = CreateTable<TProductTypesDef>();
  ProductWareXtab = CreateTable<TProductWareXtabDef>();
  ProjectCodes = CreateTable<TProjectCodesDef>();
  PurposeCodes = CreateTable<TPurposeCodesDef>();
  RateLevel = CreateTable<TRateLevelDef>();
  RateLevelChannel = CreateTable<TRateLevelChannelDef>();
  RateLevelChannelCustomerXTab = CreateTable<TRateLevelChannelCustomerXTabDef>();
  RateLevelChannelRateLevelXTab = CreateTable<TRateLevelChannelRateLevelXTabDef>();
  RateLevelInvRule = CreateTable<TRateLevelInvRuleDef>();
  RateLevelInvRuleRateLevelChannelXtab = CreateTable<TRateLevelInvRuleRateLevelChannelXtabDef>();
  RateLevelInvRuleRoomTypeXtab = CreateTable<TRateLevelInvRuleRoomTypeXtabDef>();
  RateLevelRestriction = CreateTable<TRateLevelRestrictionDef>();
  // C++ names are case-sensitive, and the members mix Xtab, XTab and XTAB as endings. Code that
  // uses this member must write Xtab, while RateLevelChannelRateLevelXTab a few lines up ends in
  // XTab.
  RateLevelRestrictionRateChannelXtab = CreateTable<TRateLevelRestrictionRateChannelXtabDef>();
  RateLevelRoomTypeRestrictionXtab = CreateTable<TRateLevelRoomTypeRestrictionXtabDef>();
  RateLevelRoomTypeXtab = CreateTable<TRateLevelRoomTypeXtabDef>();
  ReceiptFiscal = CreateTable<TReceiptFiscalDef>();
  RecentlyUsedObjects = CreateTable<TRecentlyUsedObjectsDef>();
}

} // namespace kalvero
