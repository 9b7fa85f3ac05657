// Table definitions of the catalogue, CustomerOTAAction to LockedReservations.
#include "schema/KalveroFX.h"

namespace kalvero {

// Builds the in-memory description of 80 hotel database tables and stores each one in the
// catalogue object. A table class describes itself in its constructor: it passes a bool to
// TTableDef, holds a constant array with one row per column, lookup or relation, sets the table
// name and feeds the array to AddEntryRows with its length.
// TKalveroDef::CreateTablesCustomerOTAAction then creates one object per class and assigns it to
// the catalogue member of that table. Links between tables are plain name strings, so renaming a
// table or field has to be carried through by hand wherever its text occurs.
TCustomerOTAActionDef::TCustomerOTAActionDef(bool AValue) : TTableDef(AValue) {
  // The array is compile-time data shared by all constructions of the class, so nothing is rebuilt
  // per object. Being constexpr, it accepts just constant expressions as arguments; a value read
  // from the object under construction would not compile. The sv literals live as long as the
  // program, so views kept from a row stay valid. A Lookup gives local field, foreign table,
  // foreign key and the field to show, plus that field's type and size; a Relation stops at the
  // foreign key.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ActionGroup, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ActionType, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKCustomerId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKRequestorId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMEROTAACTION_CUSTOMER, TFieldType::ftString, 60, "FKCustomerNumber"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(CUSTOMEROTAACTION_CUSTOMERCUSTOMERID, TFieldType::ftString, 60, "FKCustomerId"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(OTAREQUESTOR, "FKRequestorId"sv, "OTARequestor"sv, "RequestorID"sv),
  };
  // Table names are free text that the compiler cannot compare with the class name or with the
  // strings other tables use to point here. A typing error would therefore show up at run time and
  // not in the build.
  SetTableName("CustomerOTAAction"sv);
  // The array decays to a pointer in this call, so its length has to travel separately. std::size
  // counts the elements: 5 columns, 2 lookups and 1 relation give 8. A new row changes the count
  // by itself, and turning TableRows into a plain pointer would stop std::size from compiling. The
  // TTableDef part of *this is already constructed at this point.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The customer's last name is found by matching FK_Customer to CustomerNumber in Customer. The
// lookup repeats the local column as a string, so changing the column constant alone would still
// compile and leave the lookup asking for the old field name.
TCustomerPayTVDef::TCustomerPayTVDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Charge, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_Customer, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(Watchable, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Lookup(CUSTOMERPAYTV_CUSTOMER, TFieldType::ftString, 60, "FK_Customer"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("CustomerPayTV"sv);
  // Four columns and one lookup make five rows here. Lookups and relations count as rows just like
  // stored columns, so the number passed on is not the number of fields in the database table.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The lookup carries the text CustomerNumber twice because the field has the same name on both
// sides: the first is the field of this table, the second the key in Customer. The order matters
// as soon as the names differ, as they do in CustomerPayTV.
TCustomerPictureDef::TCustomerPictureDef(bool AValue) : TTableDef(AValue) {
  // ImageData has size 16, the figure the ftBlob rows of ErrorLog, GTB_Image, GTB_Plans, Image and
  // Invoice use too, whatever they store. Keep to it when adding a blob column, so that the
  // definitions stay alike.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ImageData, TFieldType::ftBlob, 16, TEntryRow::R),
      TEntryRow::Column(ImageType, TFieldType::ftString, 10, TEntryRow::RV),
      TEntryRow::Lookup(CUSTOMERPICTURE_CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("CustomerPicture"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Just the customer side can be followed from this definition. HotelNumber and PreferenceID are
// plain integers without a Lookup or Relation row, so code that wants the hotel or the preference
// behind them has to write the join itself.
TCustomerPreferencesDef::TCustomerPreferencesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PreferenceID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PreferencePriority, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(PreferenceType, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMERPREFERENCES_CUSTOMERFKEY, TFieldType::ftString, 60, "CustomerNumber"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("CustomerPreferences"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// All six rows are plain integer columns. In spite of the FK_ prefixes no link row is declared, so
// the definition does not say which table and key a number belongs to, and there is no relation
// name to navigate by.
TCustomerProductCatGroupXtabDef::TCustomerProductCatGroupXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CategoryGroupNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_CategoryNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_CategoryType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_CertificateAttachmentID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("CustomerProductCatGroupXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stands between customers, products and certificates. FK_CustomerNumber resolves to a last name,
// FK_ProductNumber leads up to Products, and PK_CustomerProductPassedID leads down to the
// certificate link rows. The link table declares the same connection from its own side, so a
// change to either key name has to be made in both constructors.
TCustomerProductPassedDef::TCustomerProductPassedDef(bool AValue) : TTableDef(AValue) {
  // Relations here run in both directions with the same argument order, local field first.
  // Downwards, a row whose PK_CustomerProductPassedID is 7 matches the certificate link rows whose
  // FK_CustomerProductPassedID is 7.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(IsProductPassed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(IsProductPassedDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(PK_CustomerProductPassedID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Lookup(CUSTOMERPRODUCTPASSED_CUSTOMER, TFieldType::ftString, 60, "FK_CustomerNumber"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(CustomerProductPassedProductCertificateXtab, "PK_CustomerProductPassedID"sv,
                          "CustomerProductPassedProductCertificateXtab"sv, "FK_CustomerProductPassedID"sv),
  };
  SetTableName("CustomerProductPassed"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pairs a passed product with a certificate, each column driving one relation to its parent's key.
// The certificate key is written PK_ProductCertificateId while the local field ends in a capital
// ID, so one string cannot be derived from the other by swapping the prefix.
TCustomerProductPassedProductCertificateXtabDef::TCustomerProductPassedProductCertificateXtabDef(bool AValue)
    : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CustomerProductPassedID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ProductCertificateID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CUSTOMERPRODUCTPASSEDPRODUCTCERTIFICATEXTAB_CUSTOMERPRODUCTPASSED,
                          "FK_CustomerProductPassedID"sv, "CustomerProductPassed"sv,
                          "PK_CustomerProductPassedID"sv),
      TEntryRow::Relation(PRODUCTCERTIFICATEXTAB_PRODUCTCERTIFICATE, "FK_ProductCertificateID"sv,
                          "ProductCertificate"sv, "PK_ProductCertificateId"sv),
  };
  // This text must equal the target string in CustomerProductPassed, which reaches these rows by
  // it. Both are 43 characters long and end in Xtab, while other link tables end in XTab or XTAB,
  // so copy the name and do not retype it.
  SetTableName("CustomerProductPassedProductCertificateXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The price is ftFMTBcd, a decimal type, whereas Amount in DebtorAccounting is ftFloat. Moving a
// value from one to the other changes between decimal and binary representation: 0.1 is exact in
// the first and an approximation in the second, so compare such amounts after rounding.
TCustomerProductPriceDef::TCustomerProductPriceDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ProductPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
  };
  SetTableName("CustomerProductPrice"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// CustomerNumber is an ordinary integer that sits beside the ftAutoInc column, and the two values
// are not interchangeable. The lookup goes by CustomerNumber; the hostel fields have no link row
// and are just carried along.
TCustomerVariousDef::TCustomerVariousDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(HostelID, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(HostelSite, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Lookup(CUSTOMERVARIOUS_CUSTOMERFK, TFieldType::ftString, 60, "CustomerNumber"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("CustomerVarious"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Ties customers to follow-ups. The local field is spelled FollowupNumber and the key in FollowUp
// is spelled FollowUpNumber; the relation uses each table's own spelling, local field first.
// FollowUp declares the mirror image with the two strings the other way round.
TCustomerXTABFollowUPDef::TCustomerXTABFollowUPDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FollowupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMERXTABFOLLOWUP_CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(FOLLOWUP_FOLLOWUP, "FollowupNumber"sv, "FollowUp"sv, "FollowUpNumber"sv),
  };
  SetTableName("CustomerXTABFollowUP"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Two columns resolve through the same Accounts table and so need two lookup names. ACCOUNTS gives
// the text for FK_AccountNumberBalance, ACCOUNTS1 the text for FK_AccountNumberPayment. Confusing
// them compiles without complaint and shows the payment account where the balance account belongs.
TDebtorAccountingDef::TDebtorAccountingDef(bool AValue) : TTableDef(AValue) {
  // Account, staff and ware rows are lookups, so each states the type and length of the text it
  // brings in. The invoice row is a relation: it joins to PkInvoice and names no field to show, so
  // invoice data has to be read from the Invoice row itself.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Amount, TFieldType::ftFloat, 8, TEntryRow::RV),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_AccountNumberBalance, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_AccountNumberPayment, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_Invoice, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_WareNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Lookup(ACCOUNTS, TFieldType::ftString, 50, "FK_AccountNumberBalance"sv, "Accounts"sv,
                        "AccountNumber"sv, "AccountText"sv),
      TEntryRow::Lookup(ACCOUNTS1, TFieldType::ftString, 50, "FK_AccountNumberPayment"sv, "Accounts"sv,
                        "AccountNumber"sv, "AccountText"sv),
      TEntryRow::Relation(INVOICE, "FK_Invoice"sv, "Invoice"sv, "PkInvoice"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserIdNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "FK_WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("DebtorAccounting"sv);
  // Eight columns, four lookups and one relation give 13 rows. The second account lookup counts
  // separately although it reads the same foreign table as the first.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// PK_Department is the hub from which nine relations lead to child tables. The field on the far
// side is not uniform: four children use FK_DepartmentNumber (AccountDaily,
// ArrangementLineDepartmentXTab, MISHistory and Transactions), the other five use FK_Department.
// Take the name from the child table when adding a relation; a wrong guess is not caught by the
// compiler.
TDepartmentsDef::TDepartmentsDef(bool AValue) : TTableDef(AValue) {
  // DepartmentNumber is a one-character string and not the field the relations join on; that is
  // PK_Department, an ftAutoInc column of size 2. DefaultPayment holds a ware number, since its
  // lookup goes to Ware, and it leaves out the last factory argument and so takes that parameter's
  // default. MarkAsDeleted is a boolean here but a timestamp in GiftTokenType and GuestTypes, so
  // one shared test for deleted rows would not fit all three.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Autocharge, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(BarPaymentWidth, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(BarWareWidth, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(BigWareListAsDefault, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(BigWareListRowCount, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(BillPrintCorrOnlyTypes, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(DefaultPayment, TFieldType::ftInteger, 4),
      TEntryRow::Column(DepartmentNumber, TFieldType::ftString, 1, TEntryRow::V),
      TEntryRow::Column(EnterGuestCountAtCheckin, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ExportDepartment, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ForceOnCashierID, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Internal, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(NoteOnFolioOpen, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OneClickPayment, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OneClickPosting, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PinpadLogin, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PK_Department, TFieldType::ftAutoInc, 2, TEntryRow::K),
      TEntryRow::Column(PMIDepartment, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(QuickLoginTablet, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(QuickUserChange, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(QuickUserChangeSelector, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(QuickUserChangeSelectorTablet, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(QuickUserChangeTablet, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Technical, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(TransferID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(UseQuickLogin, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "DefaultPayment"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Relation(AccountDaily, "PK_Department"sv, "AccountDaily"sv, "FK_DepartmentNumber"sv),
      TEntryRow::Relation(ArrangementLineDepartmentXTab, "PK_Department"sv, "ArrangementLineDepartmentXTab"sv,
                          "FK_DepartmentNumber"sv),
      TEntryRow::Relation(MISHistory, "PK_Department"sv, "MISHistory"sv, "FK_DepartmentNumber"sv),
      TEntryRow::Relation(PacketItem_NewDepartmentXTab, "PK_Department"sv, "PacketItem_NewDepartmentXTab"sv,
                          "FK_Department"sv),
      TEntryRow::Relation(PersonelDepartmentsXtab, "PK_Department"sv, "PersonelDepartmentsXtab"sv,
                          "FK_Department"sv),
      TEntryRow::Relation(TopWareList, "PK_Department"sv, "TopWareList"sv, "FK_Department"sv),
      TEntryRow::Relation(Transactions, "PK_Department"sv, "Transactions"sv, "FK_DepartmentNumber"sv),
      TEntryRow::Relation(WareDepartmentsXtab, "PK_Department"sv, "WareDepartmentsXtab"sv, "FK_Department"sv),
      TEntryRow::Relation(WareGroupsDepartmentsXtab, "PK_Department"sv, "WareGroupsDepartmentsXtab"sv,
                          "FK_Department"sv),
  };
  SetTableName("Departments"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Keeps what was sent, what came back and who sent it. The hotel is itself a row of Customer:
// FK_HotelCustomerNumber is matched to CustomerNumber, and the LastName found there serves as the
// hotel's text. The sender's name comes from Personel in the same way.
TDKStatSubmitLogDef::TDKStatSubmitLogDef(bool AValue) : TTableDef(AValue) {
  // The period is stored as two integers and the rows list Month before Year, so sort by Year
  // first: month 12 of one year must come before month 1 of the next. Both XML columns have size
  // -1, which cannot be a length; code that reserves space from the size has to treat negative
  // values apart.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(ExternalReceiptId, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(FK_HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(LogType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Month, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ResponseXML, TFieldType::ftMemo, -1, TEntryRow::V),
      TEntryRow::Column(ResultErrorCode, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ResultErrorDescription, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(XML, TFieldType::ftMemo, -1, TEntryRow::RV),
      TEntryRow::Column(Year, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "FK_HotelCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserIdNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("DKStatSubmitLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stands alone, with no lookup and no relation, so an entry has to carry all its context in its
// own columns. LogFile and ScreenDump are both blobs, but ScreenDump omits the last argument and
// therefore takes the factory's default where LogFile passes a value.
TErrorLogDef::TErrorLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Date, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(ErrorLogNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(LogFile, TFieldType::ftBlob, 16, TEntryRow::R),
      TEntryRow::Column(Note, TFieldType::ftWideMemo, -1, TEntryRow::RV),
      TEntryRow::Column(ScreenDump, TFieldType::ftBlob, 16),
      TEntryRow::Column(State, TFieldType::ftSmallint, 2, TEntryRow::RV),
  };
  SetTableName("ErrorLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Forms a tree inside one table. EXTERNALREFERENCE_EXTERNALREFERENCE climbs from a child to its
// parent by matching ParentID to ID; the relation ExternalReference descends by matching ID to
// ParentID. If row 2 has ParentID 1, the first leads from 2 to 1 and the second from 1 to 2.
// Exchanging the field strings would reverse the direction without a compile error.
TExternalReferenceDef::TExternalReferenceDef(bool AValue) : TTableDef(AValue) {
  // Besides the two tree relations, ID also leads to the link rows of customers and of
  // transactions, both of which store it as FK_ExternalRefId. Renumbering a row therefore touches
  // its children in this table as well as those two link tables.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ParentID, TFieldType::ftInteger, 4),
      TEntryRow::Column(Qualifier, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(Value, TFieldType::ftString, 8000, TEntryRow::RV),
      TEntryRow::Relation(EXTERNALREFERENCE_EXTERNALREFERENCE, "ParentID"sv, "ExternalReference"sv, "ID"sv),
      TEntryRow::Relation(CustomerExternalRefXtab, "ID"sv, "CustomerExternalRefXtab"sv, "FK_ExternalRefId"sv),
      TEntryRow::Relation(ExternalReference, "ID"sv, "ExternalReference"sv, "ParentID"sv),
      TEntryRow::Relation(TransactionExternalRefXTab, "ID"sv, "TransactionExternalRefXTab"sv,
                          "FK_ExternalRefId"sv),
  };
  SetTableName("ExternalReference"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links cards to folios and keeps two log numbers per link. Both are looked up in LogKalvero, and
// the name without a digit belongs to the deletion: LOGKALVERO goes with LogNumberDelete,
// LOGKALVERO1 with LogNumberCreate. Check the field string before using either, since the names
// alone do not tell them apart.
TFolioCardXTabDef::TFolioCardXTabDef(bool AValue) : TTableDef(AValue) {
  // LogNumberDelete takes the default last argument, while LogNumberCreate passes one explicitly.
  // The looked-up log text is ftWideMemo with size -1, so it reaches the caller as a memo and not
  // as a string of bounded length.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Card, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FolioNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(LogNumberCreate, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(LogNumberDelete, TFieldType::ftInteger, 4),
      TEntryRow::Relation(CARDXTAB_CARD, "FK_Card"sv, "Card"sv, "PK_Card"sv),
      TEntryRow::Relation(FOLIOS, "FolioNumber"sv, "Folios"sv, "FolioNumber"sv),
      TEntryRow::Lookup(LOGKALVERO, TFieldType::ftWideMemo, -1, "LogNumberDelete"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
      TEntryRow::Lookup(LOGKALVERO1, TFieldType::ftWideMemo, -1, "LogNumberCreate"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
  };
  SetTableName("FolioCardXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// RestaurantReservationNumber feeds two relations, one to RestaurantReservations and one to
// ReservationConferenceLine, where the key is called ReservationConfLineNumber. The stored number
// does not say which of the two it came from, so the caller has to know the context and choose the
// relation by it.
TFolioRestResTableChairsXTabDef::TFolioRestResTableChairsXTabDef(bool AValue) : TTableDef(AValue) {
  // The chair relation joins on two fields at once, written as one string with a semicolon between
  // the names. The lists pair up by position, so table 4 with chair 2 is matched by the chair row
  // holding 4 and 2. Both strings must keep the same fields in the same order.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ChairNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FolioNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RestaurantReservationNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(TableNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(FOLIOS, "FolioNumber"sv, "Folios"sv, "FolioNumber"sv),
      TEntryRow::Relation(RESERVATIONCONFERENCELINE, "RestaurantReservationNumber"sv,
                          "ReservationConferenceLine"sv, "ReservationConfLineNumber"sv),
      TEntryRow::Relation(RESTAURANTRESERVATIONS, "RestaurantReservationNumber"sv, "RestaurantReservations"sv,
                          "RestaurantReservationNumber"sv),
      TEntryRow::Relation(RESTAURANTTABLECHAIRS, "TableNumber;ChairNumber"sv, "RestaurantTableChairs"sv,
                          "TableNumber;ChairNumber"sv),
  };
  SetTableName("FolioRestResTableChairsXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A folio finds its reservation through ReferenceNumber and GuestNumber together: guest 2 of
// reservation 500 needs both values, and the reference alone would fit the other guests too.
// Downwards, FolioNumber leads to six child tables. Five of them use the same field name, but
// FoliosGroupNameXTab is joined on FKFolioNumber.
TFoliosDef::TFoliosDef(bool AValue) : TTableDef(AValue) {
  // The CUSTOMER lookup starts from HotelCustomerNumber, so it yields the hotel's name and not the
  // guest's; the name on the address comes from RESERVATIONADDRESS. FkFolio and FkProjectCode have
  // no link row. The lookup sizes 60 and 50 belong to LastName in two different tables, so do not
  // level them.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BillTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(FkFolio, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FkProjectCode, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FolioNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(Note, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(OpenFolio, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ReservationAddressNumber, TFieldType::ftInteger, 4),
      TEntryRow::Lookup(BILLTYPES, TFieldType::ftString, 30, "BillTypeNumber"sv, "BillTypes"sv,
                        "BillTypeNumber"sv, "Text"sv),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "HotelCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(RESERVATIONADDRESS, TFieldType::ftString, 50, "ReservationAddressNumber"sv,
                        "ReservationAddress"sv, "AddressNumber"sv, "LastName"sv),
      TEntryRow::Relation(RESERVATIONS, "ReferenceNumber;GuestNumber"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
      TEntryRow::Relation(FolioBillXTab, "FolioNumber"sv, "FolioBillXTab"sv, "FolioNumber"sv),
      TEntryRow::Relation(FolioCardXTab, "FolioNumber"sv, "FolioCardXTab"sv, "FolioNumber"sv),
      TEntryRow::Relation(FolioRestResTableChairsXTab, "FolioNumber"sv, "FolioRestResTableChairsXTab"sv,
                          "FolioNumber"sv),
      TEntryRow::Relation(FoliosGroupNameXTab, "FolioNumber"sv, "FoliosGroupNameXTab"sv, "FKFolioNumber"sv),
      TEntryRow::Relation(KitchenStatement, "FolioNumber"sv, "KitchenStatement"sv, "FolioNumber"sv),
      TEntryRow::Relation(Transactions, "FolioNumber"sv, "Transactions"sv, "FolioNumber"sv),
  };
  SetTableName("Folios"sv);
  // Ten columns, three lookups and seven relations make 20 rows. The order is the array order,
  // stored columns first and links after them, a layout the other tables share.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Folio and customer are linked by number, but the group is held by its name: FKGroupName is a
// string of 50 with no link row. Renaming a group therefore means changing the text in each row
// that carries it.
TFoliosGroupNameXtabDef::TFoliosGroupNameXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FKCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKFolioNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKGroupName, TFieldType::ftString, 50, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "FKCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(FOLIOSGROUPNAMEXTAB_FOLIOS, "FKFolioNumber"sv, "Folios"sv, "FolioNumber"sv),
  };
  SetTableName("FoliosGroupNameXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// FollowUpNumber leads to seven child tables, and the field on the child side has four spellings:
// FollowupNumber, FK_FollowupNumber, FKFollowupNumber and FollowUpNumber. Take it from the child's
// own rows. FollowupDepartmentXtab and FollowupFollowupXTab also hold follow-up numbers but are
// not among these relations, so code that visits children by relation does not reach them.
TFollowUpDef::TFollowUpDef(bool AValue) : TTableDef(AValue) {
  // Active is ftByte and not ftBoolean, so read it as a number, unlike Deviation, OverWritten and
  // UserCreated. CompletedBy, CreatedBy and Shownname are integers without a lookup, so no
  // person's name can be had through this definition. The memo columns use size 16, whereas the
  // ftMemo rows of DKStatSubmitLog use -1; the size is no guide to how long a text may be.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Active, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(CompletedBy, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CompletedDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(CreatedBy, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CreatedDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Date, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(DepositAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Deviation, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FollowUpNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Note, TFieldType::ftMemo, 16, TEntryRow::V),
      TEntryRow::Column(OldType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(OverWritten, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Priority, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(ReservationLog, TFieldType::ftMemo, 16, TEntryRow::V),
      TEntryRow::Column(ReservationStatus, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(RuleNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Shownname, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(State, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(SubType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(SyncDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Tag, TFieldType::ftString, 32, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(UserCreated, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Relation(CustomerXTABFollowUP, "FollowUpNumber"sv, "CustomerXTABFollowUP"sv,
                          "FollowupNumber"sv),
      TEntryRow::Relation(FollowupCategoryGroupXTab, "FollowUpNumber"sv, "FollowupCategoryGroupXTab"sv,
                          "FollowupNumber"sv),
      TEntryRow::Relation(FollowupCategoryXTab, "FollowUpNumber"sv, "FollowupCategoryXTab"sv,
                          "FollowupNumber"sv),
      TEntryRow::Relation(FollowupRoomsXtab, "FollowUpNumber"sv, "FollowupRoomsXtab"sv,
                          "FK_FollowupNumber"sv),
      TEntryRow::Relation(ImageXTab, "FollowUpNumber"sv, "ImageXTab"sv, "FKFollowupNumber"sv),
      TEntryRow::Relation(PersonalFollowUpXTab, "FollowUpNumber"sv, "PersonalFollowUpXTab"sv,
                          "FollowUpNumber"sv),
      TEntryRow::Relation(ReservationFollowUpXTab, "FollowUpNumber"sv, "ReservationFollowUpXTab"sv,
                          "FollowUpNumber"sv),
  };
  SetTableName("FollowUp"sv);
  // No lookup occurs in this table: 24 columns and 7 relations give 31 rows. The long column list
  // needs no separate count, since std::size follows the array.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links follow-ups to category groups. In CategoryGroup the key is GroupNumber and the text field
// is GText, while the sister table for single categories uses CategoryNumber and Text. Copying a
// lookup from one constructor to the other therefore means changing three strings and not just the
// table name.
TFollowupCategoryGroupXTabDef::TFollowupCategoryGroupXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CategoryGroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FollowupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CATEGORYGROUPXTAB_CATEGORYGROUP, TFieldType::ftString, 100, "CategoryGroupNumber"sv,
                        "CategoryGroup"sv, "GroupNumber"sv, "GText"sv),
      TEntryRow::Relation(FOLLOWUPCATEGORYGROUPXTAB_FOLLOWUP, "FollowupNumber"sv, "FollowUp"sv,
                          "FollowUpNumber"sv),
  };
  SetTableName("FollowupCategoryGroupXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Same shape as FollowupCategoryGroupXTab, but for single categories. A follow-up can have rows in
// both tables, so code that wants all categories concerned has to read this table and also expand
// the groups from the other.
TFollowupCategoryXTabDef::TFollowupCategoryXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CategoryNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FollowupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CATEGORYXTAB_CATEGORY, TFieldType::ftString, 100, "CategoryNumber"sv, "Category"sv,
                        "CategoryNumber"sv, "Text"sv),
      TEntryRow::Relation(FOLLOWUPCATEGORYXTAB_FOLLOWUP, "FollowupNumber"sv, "FollowUp"sv,
                          "FollowUpNumber"sv),
  };
  SetTableName("FollowupCategoryXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// FK_Department is ftSmallint with size 2, the same width as PK_Department in Departments;
// widening one calls for widening the other. Neither column has a link row, so the joins to the
// department and to the follow-up are left to the caller.
TFollowupDepartmentXtabDef::TFollowupDepartmentXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Department, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(FK_FollowupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("FollowupDepartmentXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pairs one follow-up with another, and the pair is ordered: 10 with sub number 11 is a different
// row from 11 with sub number 10. Both numbers are of the same kind, so a swap raises no type
// error. No relation is declared for either side.
TFollowupFollowupXTabDef::TFollowupFollowupXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_FollowupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_FollowupNumberSub, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("FollowupFollowupXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links follow-ups to rooms. The field that FollowUp must use to reach these rows is
// FK_FollowupNumber, with prefix and small u, and FollowUp's own relation repeats exactly that
// text.
TFollowupRoomsXtabDef::TFollowupRoomsXtabDef(bool AValue) : TTableDef(AValue) {
  // The room lookup returns an ftInteger, where the lookups of the other tables return text.
  // RoomNumber is the key that is stored and Number is the value shown: a stored 12 might stand
  // for a room shown as 305, so do not display FK_RoomNumber directly.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_FollowupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_RoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(FOLLOWUPROOMSXTAB_FOLLOWUP, "FK_FollowupNumber"sv, "FollowUp"sv,
                          "FollowUpNumber"sv),
      TEntryRow::Lookup(ROOMSXTAB_ROOMS, TFieldType::ftInteger, 4, "FK_RoomNumber"sv, "Rooms"sv,
                        "RoomNumber"sv, "Number"sv),
  };
  SetTableName("FollowupRoomsXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Describes an approval as such; what a customer answered is kept in GDPRApproveCustomerXTab,
// reached from Id through FK_GDPRApproveId. A change to a row here therefore applies to all
// customers linked to it.
TGDPRApproveDef::TGDPRApproveDef(bool AValue) : TTableDef(AValue) {
  // DescriptionShort is a string of 250, while Description is a memo with size 16. The two figures
  // cannot be compared, because the size of a memo row is not a count of characters in the way a
  // string size is. ExpireMonth is a plain integer, so an expiry date has to be worked out by
  // whoever reads it.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftMemo, 16, TEntryRow::V),
      TEntryRow::Column(DescriptionShort, TFieldType::ftString, 250, TEntryRow::RV),
      TEntryRow::Column(Enable, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(EnableForSendDataCheck, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ExpireMonth, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_NewsletterId, TFieldType::ftInteger, 4),
      TEntryRow::Column(GDPRApprovalType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(IncludedInCommonTerms, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Relation(GDPRAPPROVE_GDPRAPPROVE, "Id"sv, "GDPRApprove"sv, "Id"sv),
      TEntryRow::Relation(NEWSLETTER, "FK_NewsletterId"sv, "Newsletter"sv, "Id"sv),
      TEntryRow::Relation(GDPRApproveCustomerXTab, "Id"sv, "GDPRApproveCustomerXTab"sv, "FK_GDPRApproveId"sv),
  };
  SetTableName("GDPRApprove"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// One row per customer and approval has room for both answers: an approval with date and staff
// number, and a rejection with its own date and staff number. Nothing in the definition makes the
// two exclude each other, so a reader who wants the current state has to look at both dates.
TGDPRApproveCustomerXTabDef::TGDPRApproveCustomerXTabDef(bool AValue) : TTableDef(AValue) {
  // Both staff numbers are resolved in Personel by UserIDNumber and show LastName, so
  // PERSONELAPPROVE and PERSONELREJECT differ just in the local field string.
  // FK_UserIdNumberReject omits the last argument and takes the default, while
  // FK_UserIdNumberApprove passes one.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateApprove, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(DateReject, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(FK_CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_GDPRApproveId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_UserIdNumberApprove, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_UserIdNumberReject, TFieldType::ftInteger, 4),
      TEntryRow::Lookup(CUSTOMERXTAB_CUSTOMER, TFieldType::ftString, 60, "FK_CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(GDPRAPPROVECUSTOMERXTAB_GDPRAPPROVE, "FK_GDPRApproveId"sv, "GDPRApprove"sv, "Id"sv),
      TEntryRow::Lookup(PERSONELAPPROVE, TFieldType::ftString, 50, "FK_UserIdNumberApprove"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
      TEntryRow::Lookup(PERSONELREJECT, TFieldType::ftString, 50, "FK_UserIdNumberReject"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("GDPRApproveCustomerXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A mail row can be traced to a customer and to a reservation. The reservation needs
// ReferenceNumber and GuestNumber together, paired by position as in Folios. GDPRID is a string of
// 50, so it must not be handled like the integer keys of the other GDPR tables.
TGDPRMailDef::TGDPRMailDef(bool AValue) : TTableDef(AValue) {
  // GDPRMailDate is declared with size 4, while the timestamps of GDPRApproveCustomerXTab have 8.
  // Do not level the sizes by habit when editing; they are part of the column description handed
  // to AddEntryRows.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(GDPRID, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(GDPRMailAddress, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(GDPRMailDate, TFieldType::ftTimeStamp, 4, TEntryRow::RV),
      TEntryRow::Column(GDPRMailType, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4),
      TEntryRow::Lookup(CUSTOMERFKEY, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(FK_GDPRMAIL_RESERVATIONFKEY, "ReferenceNumber;GuestNumber"sv, "Reservations"sv,
                          "ReferenceNumber;GuestNumber"sv),
  };
  SetTableName("GDPRMail"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Reaches up to a country by lookup and down to the customers' link rows by relation. SortNumber
// is separate from GeographicNumber, so the display order can be changed without touching the rows
// that refer to the key.
TGeographicDef::TGeographicDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(GeographicNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 30, TEntryRow::RV),
      TEntryRow::Lookup(COUNTRIES, TFieldType::ftString, 30, "CountryNumber"sv, "Countries"sv,
                        "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Relation(CustomerGeographic, "GeographicNumber"sv, "CustomerGeographic"sv,
                          "GeographicNumber"sv),
  };
  SetTableName("Geographic"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The expiry date is not a column of this table. It is held in GiftTokenExpire, and changes to it
// are logged in GiftTokenProlongLog, both reached from Id through FK_GiftTokenId. The printed
// number is text and no child refers to it, so a search by GiftTokenNumber has to find Id first
// and go on from there.
TGiftTokenDef::TGiftTokenDef(bool AValue) : TTableDef(AValue) {
  // GiftTokenTransactionsXTab carries FK_GiftTokenId as well but is not among the relations
  // declared here. Code that collects everything belonging to a token by walking the relations has
  // to visit that table separately.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_OriginalGlobalTransactionNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(GiftTokenNumber, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(GiftTokenNumber2, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Status, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Relation(GIFTTOKEN_GIFTTOKEN, "Id"sv, "GiftToken"sv, "Id"sv),
      TEntryRow::Relation(GiftTokenCardXtab, "Id"sv, "GiftTokenCardXtab"sv, "FK_GiftTokenId"sv),
      TEntryRow::Relation(GiftTokenExpire, "Id"sv, "GiftTokenExpire"sv, "FK_GiftTokenId"sv),
      TEntryRow::Relation(GiftTokenGiftTokenTypeXTab, "Id"sv, "GiftTokenGiftTokenTypeXTab"sv,
                          "FK_GiftTokenId"sv),
      TEntryRow::Relation(GiftTokenProlongLog, "Id"sv, "GiftTokenProlongLog"sv, "FK_GiftTokenId"sv),
  };
  SetTableName("GiftToken"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links a card to a gift token. The card side uses the same strings as FolioCardXTab, FK_Card here
// and PK_Card in Card, so a rename of the key in Card has to be made in both constructors.
TGiftTokenCardXtabDef::TGiftTokenCardXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Card, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_GiftTokenId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CARDXTAB_CARD, "FK_Card"sv, "Card"sv, "PK_Card"sv),
      TEntryRow::Relation(GIFTTOKENCARDXTAB_GIFTTOKEN, "FK_GiftTokenId"sv, "GiftToken"sv, "Id"sv),
  };
  SetTableName("GiftTokenCardXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds the expiry date of a token apart from the token itself, so a check for expired tokens has
// to join this table. Old_ExpireDate and New_ExpireDate in GiftTokenProlongLog describe the same
// date over time; code that moves the date should write both tables together.
TGiftTokenExpireDef::TGiftTokenExpireDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ExpireDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_GiftTokenId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(GIFTTOKENEXPIRE_GIFTTOKEN, "FK_GiftTokenId"sv, "GiftToken"sv, "Id"sv),
  };
  SetTableName("GiftTokenExpire"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links tokens to their types, and each parent declares the opposite relation. The key on both
// parent sides is called Id, so a mistaken local field would still compile and would join token 5
// to type 5 just because the numbers agree.
TGiftTokenGiftTokenTypeXTabDef::TGiftTokenGiftTokenTypeXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_GiftTokenId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_GiftTokenTypeId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(GIFTTOKENGIFTTOKENTYPEXTAB_GIFTTOKEN, "FK_GiftTokenId"sv, "GiftToken"sv, "Id"sv),
      TEntryRow::Relation(GIFTTOKENTYPEXTAB_GIFTTOKENTYPE, "FK_GiftTokenTypeId"sv, "GiftTokenType"sv, "Id"sv),
  };
  SetTableName("GiftTokenGiftTokenTypeXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Each entry keeps the old and the new expiry date together with the moment of the change, so an
// entry can be understood without its neighbours. ProlongDate says when the change was made and is
// not itself an expiry date. The staff member's name is looked up from FK_UserIdNumber.
TGiftTokenProlongLogDef::TGiftTokenProlongLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_GiftTokenId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(New_ExpireDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(Old_ExpireDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(ProlongDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Relation(GIFTTOKENPROLONGLOG_GIFTTOKEN, "FK_GiftTokenId"sv, "GiftToken"sv, "Id"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserIdNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("GiftTokenProlongLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// FK_OriginalGlobalTransactionNumber also exists as a single column in GiftToken; in this table
// one token can be paired with several transactions. No relation is declared for either column, so
// the join conditions have to be written out by the caller.
TGiftTokenTransactionsXTabDef::TGiftTokenTransactionsXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_GiftTokenId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_OriginalGlobalTransactionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("GiftTokenTransactionsXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Three columns point into the same Templates table, one for the card, one for the template and
// one for the print template, and each shows the Name found there. The lookups differ just in
// their local field, so a copied row with the wrong field shows a valid but wrong template name.
TGiftTokenTypeDef::TGiftTokenTypeDef(bool AValue) : TTableDef(AValue) {
  // MarkAsDeleted is a timestamp here, so it can tell when a type was withdrawn; a true or false
  // test as used for Departments does not fit. The three template columns omit the last argument
  // and take the factory's default.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CardTemplate, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_GlobalGiftTokenHotelId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_TemplateNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_TemplateNumberPrint, TFieldType::ftInteger, 4),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Online, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Text, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Lookup(TEMPLATESCARDRELATION, TFieldType::ftString, 50, "FK_CardTemplate"sv, "Templates"sv,
                        "TemplateNumber"sv, "Name"sv),
      TEntryRow::Lookup(TEMPLATESRELATION, TFieldType::ftString, 50, "FK_TemplateNumber"sv, "Templates"sv,
                        "TemplateNumber"sv, "Name"sv),
      TEntryRow::Lookup(TEMPLATESPRINTRELATION, TFieldType::ftString, 50, "FK_TemplateNumberPrint"sv,
                        "Templates"sv, "TemplateNumber"sv, "Name"sv),
      TEntryRow::Relation(AccountGiftTokenTypeXTab, "Id"sv, "AccountGiftTokenTypeXTab"sv,
                          "FK_GiftTokenTypeId"sv),
      TEntryRow::Relation(GiftTokenGiftTokenTypeXTab, "Id"sv, "GiftTokenGiftTokenTypeXTab"sv,
                          "FK_GiftTokenTypeId"sv),
  };
  SetTableName("GiftTokenType"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The spelling Goverment is part of the table name and of the field FK_GovermentWareTypeId in both
// Products and Ware. The strings have to agree letter for letter, so altering the spelling in one
// place alone would cut the relation.
TGovermentWareTypeDef::TGovermentWareTypeDef(bool AValue) : TTableDef(AValue) {
  // ExternalWareNumber is a string of 50 and may hold characters that a number cannot. The
  // children refer to Id instead, so a changed external number leaves their links intact.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ExternalWareNumber, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(ExternalWareType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Relation(Products, "Id"sv, "Products"sv, "FK_GovermentWareTypeId"sv),
      TEntryRow::Relation(Ware, "Id"sv, "Ware"sv, "FK_GovermentWareTypeId"sv),
  };
  SetTableName("GovermentWareType"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds the measures of a hall in whole centimetres, going by the column names, so a fraction such
// as 250.5 has to be rounded before it is stored. FK_GTB_Image has no link row to GTB_Image here,
// in contrast to the same column in GTB_Table.
TGTB_HallDef::TGTB_HallDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 250, TEntryRow::RV),
      TEntryRow::Column(FK_GTB_Image, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(HeightInCm, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(PK_GTB_Hall, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(WidthInCm, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Lookup(GTB_HALL_GTB_HALL, TFieldType::ftString, 50, "PK_GTB_Hall"sv, "GTB_Hall"sv,
                        "PK_GTB_Hall"sv, "Name"sv),
      TEntryRow::Relation(GTB_Hall, "PK_GTB_Hall"sv, "GTB_Hall"sv, "PK_GTB_Hall"sv),
  };
  SetTableName("GTB_Hall"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The one relation leads to GTB_Table. GTB_Hall and GTB_TableTemplate also carry an FK_GTB_Image
// column but are not related from here, so a check by relations alone on whether an image is still
// in use would overlook them.
TGTB_ImageDef::TGTB_ImageDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Image, TFieldType::ftBlob, 16, TEntryRow::R),
      TEntryRow::Column(PK_GTB_Image, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Show, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(Type_, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Relation(GTB_Table, "PK_GTB_Image"sv, "GTB_Table"sv, "FK_GTB_Image"sv),
  };
  SetTableName("GTB_Image"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// IsDefaultPlan and IsDeleted are ftSmallint and not ftBoolean, so they have to be read and
// written as numbers. DateFrom and DateTo are timestamps, which carry a time of day; whether the
// last day counts in full depends on the time stored in DateTo.
TGTB_PlansDef::TGTB_PlansDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateFrom, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(DateTo, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(HallID, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(IsDefaultPlan, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(IsDeleted, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PlanID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(PlanImage, TFieldType::ftBlob, 16),
  };
  SetTableName("GTB_Plans"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The plan column is called GTBPlanID here and GTBTablePlanID in GTB_PlanTableXTab, so the two
// link tables cannot share a join condition. Neither column has a relation row.
TGTB_PlanSeatXTabDef::TGTB_PlanSeatXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(GTBPlanID, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(SeatingID, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("GTB_PlanSeatXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pairs a table with a plan, table number first. Both columns are integers of the same size, so
// exchanging them raises no error and pairs unrelated numbers.
TGTB_PlanTableXTabDef::TGTB_PlanTableXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(GTBTableID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GTBTablePlanID, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("GTB_PlanTableXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pixels, scale and centimetres are not reconciled here: Height and HeightInCm, like Width and
// WidthInCm, are stored side by side as independent integers. Code that changes one of a pair has
// to decide about the other. TableNumber is an ordinary column apart from PK_GTB_Table, so it
// should not be used to identify a row.
TGTB_TableDef::TGTB_TableDef(bool AValue) : TTableDef(AValue) {
  // The plan a table stands on is in PK_FK_GTB_Plan, which has no relation row, although the
  // conference room and the image do. Those two can be followed by relation name; the plan has to
  // be joined by hand.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ConferenceRoom, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_GTB_Image, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Height, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HeightInCm, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PK_FK_GTB_Plan, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(PK_GTB_Table, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(PlaceLeft, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PlaceTop, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Scale, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TableNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Width, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(WidthInCm, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(CONFERENCEROOMS, "FK_ConferenceRoom"sv, "ConferenceRooms"sv,
                          "ConferenceRoomNumber"sv),
      TEntryRow::Relation(GTB_IMAGES, "FK_GTB_Image"sv, "GTB_Image"sv, "PK_GTB_Image"sv),
  };
  SetTableName("GTB_Table"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// GTB_Table has no column that names a template, so the measures in a template and those of a
// placed table are separate values. Changing a template here does not reach tables that already
// exist.
TGTB_TableTemplateDef::TGTB_TableTemplateDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 250, TEntryRow::RV),
      TEntryRow::Column(FK_GTB_Image, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Height, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HeightInCm, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(MaxPax, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(Pax, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PK_GTB_TableTemplate, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Width, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(WidthInCm, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("GTB_TableTemplate"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Cancellation terms per product and guarantee type for a span of dates. The start and end are two
// independent columns and the definition sets no order between them, so whoever writes a row has
// to keep StartDate at or before EndDate. A product may have several rows, so a search by product
// alone is not enough.
TGuaranteeCancelPolicyDef::TGuaranteeCancelPolicyDef(bool AValue) : TTableDef(AValue) {
  // The cancellation limit is split in two: CancelDay is a small integer, CancelByTime a full
  // timestamp that includes a date part. Reading one without the other gives half of the rule.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CancelByTime, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(CancelDay, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(EndDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(GuaranteeType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(StartDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
  };
  SetTableName("GuaranteeCancelPolicy"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The children call the key by other names: Customer stores it as GuestTypeNumber and MISHistory
// as FK_GuestTypeNumber, while here it is TypeNumber. The key has size 2, which limits how many
// types can be numbered. MarkAsDeleted is a timestamp and not a flag.
TGuestTypesDef::TGuestTypesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ExternalAccommodationType, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(FK_CategoryGroupTypeNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(RogerKeyCardAddKeyAction, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(RogerKeyCardCheckOutAction, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(TypeNumber, TFieldType::ftAutoInc, 2, TEntryRow::K),
      TEntryRow::Relation(Customer, "TypeNumber"sv, "Customer"sv, "GuestTypeNumber"sv),
      TEntryRow::Relation(MISHistory, "TypeNumber"sv, "MISHistory"sv, "FK_GuestTypeNumber"sv),
  };
  SetTableName("GuestTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links a colour to a hotel. The hotel is a row in Customer, so FKHotelCustomerNumber holds a
// customer number and the lookup shows that row's LastName as the hotel's text.
THotelColorXTabDef::THotelColorXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FKColorId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKHotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(COLORXTAB_COLOR, "FKColorId"sv, "Color"sv, "ColorID"sv),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "FKHotelCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("HotelColorXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Turnover is a decimal type, but WorkHours is an integer, so 7.5 hours cannot be kept as such and
// has to be rounded or converted before saving. The date column is spelled Datestamp, with a small
// s, unlike DateStamp in DebtorAccounting.
THotelManagerAdditionalDef::THotelManagerAdditionalDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Datestamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Turnover, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(WorkHours, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "FK_HotelCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("HotelManagerAdditional"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A setting can be found by its text in SearchKey, but its log entries and per-customer values are
// attached by number. The key is spelled HotelSetUpNumber, with a capital U, and both child tables
// spell it HotelSetupNumber; the relations need each spelling on its own side.
THotelSetupDef::THotelSetupDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(HotelSetUpNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(KeyValue, TFieldType::ftString, 2000, TEntryRow::V),
      TEntryRow::Column(LabelName, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(SearchKey, TFieldType::ftString, 60, TEntryRow::RV),
      TEntryRow::Column(TextValue, TFieldType::ftString, 2000, TEntryRow::V),
      TEntryRow::Column(UserGroup, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Relation(HotelSetupLog, "HotelSetUpNumber"sv, "HotelSetupLog"sv, "HotelSetupNumber"sv),
      TEntryRow::Relation(HotelSetupValueXTab, "HotelSetUpNumber"sv, "HotelSetupValueXTab"sv,
                          "HotelSetupNumber"sv),
  };
  SetTableName("HotelSetup"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pairs a search key with a default value. SearchKey has the same type and size as in HotelSetup,
// so the two can be matched by text, though no relation says so. Number is ftInteger and not
// ftAutoInc, so the database does not fill it in and the writer has to supply it.
THotelSetup_DefaultValuesDef::THotelSetup_DefaultValuesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DefaultValue, TFieldType::ftString, 2000, TEntryRow::V),
      TEntryRow::Column(Number, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SearchKey, TFieldType::ftString, 60, TEntryRow::RV),
  };
  SetTableName("HotelSetup_DefaultValues"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// An entry keeps the value as it was before a change; the value after it has to be taken from the
// next entry or from the current setting. OldKeyValue has size 2000 like KeyValue in HotelSetup
// and HotelSetupValue, so any stored value fits; widen them together.
THotelSetupLogDef::THotelSetupLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(HotelSetupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(LogNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(OldKeyValue, TFieldType::ftString, 2000, TEntryRow::V),
      TEntryRow::Relation(HOTELSETUPLOG_HOTELSETUP, "HotelSetupNumber"sv, "HotelSetup"sv,
                          "HotelSetUpNumber"sv),
      TEntryRow::Lookup(LOGKALVERO, TFieldType::ftWideMemo, -1, "LogNumber"sv, "LogKalvero"sv, "LogNumber"sv,
                        "Text"sv),
  };
  SetTableName("HotelSetupLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds the bare value without saying which setting or customer it is for; that is recorded in
// HotelSetupValueXTab through FK_ValueNumber. Several link rows may point to one value row, so
// editing KeyValue in place changes it for all of them.
THotelSetupValueDef::THotelSetupValueDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(KeyValue, TFieldType::ftString, 2000, TEntryRow::V),
      TEntryRow::Column(PK_ValueNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Relation(HotelSetupValueXTab, "PK_ValueNumber"sv, "HotelSetupValueXTab"sv,
                          "FK_ValueNumber"sv),
  };
  SetTableName("HotelSetupValue"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Three-way link between a customer, a setting and a value. To read a setting, take the row with
// the customer and setting number and follow FK_ValueNumber: if customer 3 and setting 40 lead to
// value number 912, the result is the KeyValue of row 912 in HotelSetupValue.
THotelSetupValueXTabDef::THotelSetupValueXTabDef(bool AValue) : TTableDef(AValue) {
  // The value lookup states size 2000 because KeyValue in HotelSetupValue has that size. The
  // figure is repeated by hand, so enlarging the column there means changing it here as well.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ValueNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(HotelSetupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(HOTELSETUPVALUEXTAB_HOTELSETUP, "HotelSetupNumber"sv, "HotelSetup"sv,
                          "HotelSetUpNumber"sv),
      TEntryRow::Lookup(HOTELSETUPVALUEXTAB_HOTELSETUPVALUE, TFieldType::ftString, 2000, "FK_ValueNumber"sv,
                        "HotelSetupValue"sv, "PK_ValueNumber"sv, "KeyValue"sv),
  };
  SetTableName("HotelSetupValueXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// HotelNumberCSV packs several hotel numbers into one string, so no relation can be built on it
// and readers have to split it. The size of 100 bounds the list: 20 four-digit numbers with 19
// commas take 99 characters, while 21 would need 104.
THotelTrendLogDef::THotelTrendLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(EndDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(HotelNumberCSV, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(LogDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(MISCalc, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(StartDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
  };
  SetTableName("HotelTrendLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Keeps a number for each combination of date, table name, department and hotel. The table name is
// stored as data in a string of 30, so it must be written exactly as later searches will ask for
// it, and a longer name does not fit.
TIdentityFieldsDef::TIdentityFieldsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ChangeDate, TFieldType::ftTimeStamp, 4, TEntryRow::RK),
      TEntryRow::Column(DBTableName, TFieldType::ftString, 30, TEntryRow::RK),
      TEntryRow::Column(FkDepartment, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(IdentityField, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("IdentityFields"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Two columns are all there is: Field1, and a number that the database assigns because the column
// is ftAutoInc. The same shape returns in five more Identity tables. Each table counts for itself,
// so a change to the pattern has to be repeated in all six constructors.
TIdentityGlobalTransactionNumberDef::TIdentityGlobalTransactionNumberDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Field1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
  };
  SetTableName("IdentityGlobalTransactionNumber"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Like IdentityFields but without a date column, so its number is kept per table, department and
// hotel and not per day. The name column is written DbTableName here and DBTableName there; shared
// code has to respect the difference.
TIdentityInvoiceDef::TIdentityInvoiceDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DbTableName, TFieldType::ftString, 30, TEntryRow::RK),
      TEntryRow::Column(FkDepartment, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(IdentityField, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("IdentityInvoice"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A number series of its own, in a separate table from IdentityOTALog. The same number can turn up
// in both, so a value has a meaning just together with the series it was drawn from.
TIdentityOTAEchoTokenDef::TIdentityOTAEchoTokenDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Field1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
  };
  SetTableName("IdentityOTAEchoToken"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The number comes from the database when a row is added, so the writer has to read it back after
// the insert and cannot work it out beforehand.
TIdentityOTALogDef::TIdentityOTALogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Field1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
  };
  SetTableName("IdentityOTALog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Separate table, separate series: rows added to the other Identity tables leave the numbering
// here untouched.
TIdentityProductWareLinkNumberDef::TIdentityProductWareLinkNumberDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Field1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
  };
  SetTableName("IdentityProductWareLinkNumber"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Gives out numbers independently of the ReservationAddress table that Folios looks up; no
// relation connects the two, so nothing in this definition shows whether a number was put to use.
TIdentityReservationAddressNumberDef::TIdentityReservationAddressNumberDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Field1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
  };
  SetTableName("IdentityReservationAddressNumber"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Last of the six two-column Identity tables. A number drawn and then not used leaves a gap,
// because an auto-increment column moves on regardless of what becomes of the row, so do not rely
// on an unbroken sequence.
TIdentityReservationRoomLineNumberDef::TIdentityReservationRoomLineNumberDef(bool AValue)
    : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Field1, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
  };
  SetTableName("IdentityReservationRoomLineNumber"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stores the picture alone. What it belongs to is recorded in ImageXTab through FKImageId, so a
// picture with no link row there is not attached to any follow-up. GTB_Image is a different table
// with its own numbering.
TImageDef::TImageDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Picture, TFieldType::ftBlob, 16, TEntryRow::R),
      TEntryRow::Relation(ImageXTab, "Id"sv, "ImageXTab"sv, "FKImageId"sv),
  };
  SetTableName("Image"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Connects follow-ups with pictures. The binary data stays in Image, so tying one picture to
// several follow-ups costs just a pair of numbers each time, and removing a link does not remove
// the picture.
TImageXTabDef::TImageXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FKFollowupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKImageId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(FOLLOWUP, "FKFollowupNumber"sv, "FollowUp"sv, "FollowUpNumber"sv),
      TEntryRow::Relation(IMAGEXTAB_IMAGE, "FKImageId"sv, "Image"sv, "Id"sv),
  };
  SetTableName("ImageXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The login may have up to 150 characters here, against 50 in InetCustomerHidden. The customer's
// last name is resolved through CustomerNumber, which is the value other tables refer to; the
// login is not used in any relation.
TInetCustomerDef::TInetCustomerDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Customerlogin, TFieldType::ftString, 150, TEntryRow::RV),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerPassword, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Lookup(CUSTOMER_CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("InetCustomer"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Has the same three columns as InetCustomer but no lookup, and its login is limited to 50. A row
// copied from InetCustomer with a login of 80 characters would not fit, so copying code has to
// check the length first.
TInetCustomerHiddenDef::TInetCustomerHiddenDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Customerlogin, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerPassword, TFieldType::ftString, 50, TEntryRow::RV),
  };
  SetTableName("InetCustomerHidden"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Several states are kept as a flag and a timestamp side by side: OTCancelled, RecordClosed and
// Validated each have a matching time column. Nothing here couples the halves, so a writer has to
// set both or readers will see a state without its time. There are no lookups or relations; the
// reservation and the transaction are held as bare values.
TIntCreditCardsOnReservationsDef::TIntCreditCardsOnReservationsDef(bool AValue) : TTableDef(AValue) {
  // The columns stand in name order apart from KalveroTransactionID, which follows
  // OTReceivedTimeStamp. AddEntryRows gets the rows in array order, so do not sort them in
  // passing. CardExpiryDate is a string, not a date, and has to be parsed before it is compared.
  // TotChargedAmount is stored and not derived, so the writer keeps it in step with the single
  // amounts.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AuthAquirerRefData_d31, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(AuthorizationAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(AuthorizationCashier, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AuthorizationControlNumber, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(AuthorizationStatus, TFieldType::ftString, 3, TEntryRow::V),
      TEntryRow::Column(AuthorizationTimeStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(AuthorizedManually, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CardCreditOrBankAccount, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(CardExpiryDate, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(CardHolder, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(CardInvalid, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CardNumber, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(CardReadManually, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CardTrackTwo, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(CardType, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(CardVerificationValue, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CashBack, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ChargedCashBackAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ChargedConsumedAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ChargedTipAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ChargedXtraAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ChargeResponse, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ChargeTimestamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(ClearingCompanyName, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(DirectPurchase, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Encrypted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HotReservationIdentifier, TFieldType::ftString, 20, TEntryRow::RV),
      TEntryRow::Column(Idx, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(OpenTransaction, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OpenTransactionNumber, TFieldType::ftString, 60, TEntryRow::V),
      TEntryRow::Column(OTCancelled, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OTCancelledTimeStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(OTCharged, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OTClosedTimeStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(OTReceivedTimeStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(KalveroTransactionID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ReceiptCrdHldrCopy, TFieldType::ftString, 1200, TEntryRow::V),
      TEntryRow::Column(ReceiptHotelCopy, TFieldType::ftString, 1200, TEntryRow::V),
      TEntryRow::Column(RecordClosed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RecordClosedTimeStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(ResearchNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ToBePrintedOnReceipt, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Token, TFieldType::ftString, 2400, TEntryRow::V),
      TEntryRow::Column(TokenID, TFieldType::ftString, 6, TEntryRow::V),
      TEntryRow::Column(TotChargedAmount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Validated, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ValidatedTimeStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
  };
  SetTableName("IntCreditCardsOnReservations"sv);
  // With 47 plain columns this is the longest column list in the group, and there is no link row
  // among them. The count is taken from the array, so adding a column needs no further edit in
  // this constructor.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds note texts of up to 8000 characters. InUseNoteXTAB refers to them by NoteNumber, but
// neither table declares the relation, so deleting a note has to take the link rows into account
// explicitly.
TInUseNoteDef::TInUseNoteDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Note, TFieldType::ftString, 8000, TEntryRow::RV),
      TEntryRow::Column(NoteNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
  };
  SetTableName("InUseNote"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ObjectNumber has a meaning just together with ObjectType: number 5 of type 1 and number 5 of
// type 2 are different objects. As the type varies from row to row, no single foreign table could
// be named for the number, and a search by number alone mixes the objects up.
TInUseNoteXTABDef::TInUseNoteXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(NoteNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ObjectNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ObjectType, TFieldType::ftByte, 1, TEntryRow::RK),
  };
  SetTableName("InUseNoteXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The bill, invoice and receipt numbers are ordinary columns; the three child tables are joined on
// PkInvoice. Code that starts from a printed number has to find the row first and then use its
// PkInvoice for the accounting, transaction and fiscal data.
TInvoiceDef::TInvoiceDef(bool AValue) : TTableDef(AValue) {
  // The local names do not always hint at the foreign key. FkBillLayout is matched to
  // BillTypeNumber in BillTypes, FkStaff to UserIDNumber in Personel, and FkCustomerHotel to a
  // customer row that stands for the hotel. FkInvoiceRelated, FkCountry and FkDepartment have no
  // link row, so a related invoice has to be fetched by the caller.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BillNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CancelDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(CopyPrinted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CreatedDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(CreditorId, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(DebtCollection, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FkBillLayout, TFieldType::ftInteger, 4),
      TEntryRow::Column(FkCountry, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FkCustomerHotel, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FkDepartment, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FkInvoiceRelated, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FkStaff, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FkTemplate, TFieldType::ftInteger, 4),
      TEntryRow::Column(GiroId, TFieldType::ftString, 21, TEntryRow::V),
      TEntryRow::Column(InvoiceNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Note, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(Picture, TFieldType::ftBlob, 16),
      TEntryRow::Column(PkInvoice, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ReceiptNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ReceiptType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Report, TFieldType::ftBlob, 16),
      TEntryRow::Lookup(BILLTYPES, TFieldType::ftString, 30, "FkBillLayout"sv, "BillTypes"sv,
                        "BillTypeNumber"sv, "Text"sv),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "FkCustomerHotel"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FkStaff"sv, "Personel"sv, "UserIDNumber"sv,
                        "LastName"sv),
      TEntryRow::Lookup(TEMPLATES, TFieldType::ftString, 50, "FkTemplate"sv, "Templates"sv,
                        "TemplateNumber"sv, "Name"sv),
      TEntryRow::Relation(DebtorAccounting, "PkInvoice"sv, "DebtorAccounting"sv, "FK_Invoice"sv),
      TEntryRow::Relation(InvoiceTransactionXTab, "PkInvoice"sv, "InvoiceTransactionXTab"sv, "FkInvoice"sv),
      TEntryRow::Relation(ReceiptFiscal, "PkInvoice"sv, "ReceiptFiscal"sv, "FkInvoice"sv),
  };
  SetTableName("Invoice"sv);
  // The total is 28 rows: 21 columns, 4 lookups and 3 relations. The blobs Picture and Report
  // count as one row each, like any other column.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// One setting can serve many owners, because both Customer and Reservations point here through
// FK_InvoiceAutoSettingId. Changing a row for one customer changes it for all customers and
// reservations that share it, so give an owner its own row before altering just that case. The
// repetition rule is a further step away, in RecurringPattern.
TInvoiceAutoSettingDef::TInvoiceAutoSettingDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ArrivalCompDays, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_RecurringPattern, TFieldType::ftInteger, 4),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(InvoiceType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(NotificationDays, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PreBill, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SendSMS, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Relation(RECURRINGPATTERN, "FK_RecurringPattern"sv, "RecurringPattern"sv, "Id"sv),
      TEntryRow::Relation(Customer, "Id"sv, "Customer"sv, "FK_InvoiceAutoSettingId"sv),
      TEntryRow::Relation(Reservations, "Id"sv, "Reservations"sv, "FK_InvoiceAutoSettingId"sv),
  };
  SetTableName("InvoiceAutoSetting"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Lists which transactions an invoice covers. The local names are short and the keys are not
// alike: FkInvoice meets PkInvoice, but FkTransaction meets TransactionNumber. Invoice declares
// its side of the link with the same pair of strings reversed.
TInvoiceTransactionXTabDef::TInvoiceTransactionXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FkInvoice, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FkTransaction, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(INVOICETRANSACTIONXTAB_INVOICE, "FkInvoice"sv, "Invoice"sv, "PkInvoice"sv),
      TEntryRow::Relation(TRANSACTIONS, "FkTransaction"sv, "Transactions"sv, "TransactionNumber"sv),
  };
  SetTableName("InvoiceTransactionXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// KeySystemID is the value that rooms and hotel links store; Number is an ordinary column beside
// it. The two may differ within a row, so passing Number where FK_KeySystemID is expected finds
// the wrong system or none.
TKeySystemDef::TKeySystemDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(KeySystemID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Number, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(SystemName, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Relation(KeySystemHotelXTAB, "KeySystemID"sv, "KeySystemHotelXTAB"sv, "FK_KeySystemID"sv),
      TEntryRow::Relation(Rooms, "KeySystemID"sv, "Rooms"sv, "FK_KeySystemID"sv),
  };
  SetTableName("KeySystem"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Says which hotels use a key system. The hotel number is a customer number, resolved to LastName
// in Customer. Rooms refer to a key system directly, so this link and the rooms' own column have
// to be kept consistent by the code that writes them.
TKeySystemHotelXTABDef::TKeySystemHotelXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_KeySystemID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "HotelCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(KEYSYSTEMHOTELXTAB_KEYSYSTEM, "FK_KeySystemID"sv, "KeySystem"sv, "KeySystemID"sv),
  };
  SetTableName("KeySystemHotelXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds ready-made note texts of up to 400 characters, while Note in KitchenStatement takes 256. A
// text of 300 characters is valid here but would not fit if it were copied there. SortNumber sets
// the order apart from the key.
TKitchenNoteDef::TKitchenNoteDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Init, TFieldType::ftString, 3, TEntryRow::V),
      TEntryRow::Column(KitchenNoteNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Text, TFieldType::ftString, 400, TEntryRow::RV),
      TEntryRow::Column(Type_, TFieldType::ftSmallint, 2, TEntryRow::V),
  };
  SetTableName("KitchenNote"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Printed is a timestamp and not a flag, so it records when printing took place, whereas Changed
// next to it is a boolean. KitchenNoteNumber has the name of the key in KitchenNote but no
// relation row, so the note has to be joined by hand. Transactions are reached through a link
// table on KitchenStatementNumber.
TKitchenStatementDef::TKitchenStatementDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Changed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FolioNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(KitchenNoteNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(KitchenStatementNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Note, TFieldType::ftString, 256, TEntryRow::V),
      TEntryRow::Column(Printed, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Relation(FOLIOS, "FolioNumber"sv, "Folios"sv, "FolioNumber"sv),
      TEntryRow::Relation(TransactionKitchenStatementXTab, "KitchenStatementNumber"sv,
                          "TransactionKitchenStatementXTab"sv, "KitchenStatementNumber"sv),
  };
  SetTableName("KitchenStatement"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ExternalId is an ordinary integer and Id is the key that the customer links store as
// FKLocationID. The allotment's name comes in by lookup; FKAllotmentNumber omits the last argument
// and so takes the default.
TLocationDef::TLocationDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ExternalId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FKAllotmentNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(LocationDescription, TFieldType::ftString, 1000, TEntryRow::V),
      TEntryRow::Column(LocationName, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(LocationType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(ALLOTMENTS, TFieldType::ftString, 50, "FKAllotmentNumber"sv, "Allotments"sv,
                        "AllotmentNumber"sv, "Name"sv),
      TEntryRow::Relation(LocationCustomerXTab, "Id"sv, "LocationCustomerXTab"sv, "FKLocationID"sv),
  };
  SetTableName("Location"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links customers to locations. Location ends its own relation to this table with FKLocationID,
// capital ID included, while the key over there is written Id, so the two strings differ in more
// than the prefix.
TLocationCustomerXTabDef::TLocationCustomerXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FKCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKLocationID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMERXTAB_CUSTOMER, TFieldType::ftString, 60, "FKCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(LOCATIONCUSTOMERXTAB_LOCATION, "FKLocationID"sv, "Location"sv, "Id"sv),
  };
  SetTableName("LocationCustomerXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The person who holds the lock is stored twice: as a number that resolves to a LastName of up to
// 50 characters, and as a UserName of up to 20 characters in the row itself. The two need not show
// the same text. LockingTime just records the moment; any rule for ending a lock has to be applied
// by the code that reads it.
TLockedCustomersDef::TLockedCustomersDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(LockingTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(UserName, TFieldType::ftString, 20, TEntryRow::RV),
      TEntryRow::Lookup(CUSTOMERS_CUSTOMERFK, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserIdNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
  };
  SetTableName("LockedCustomers"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The locked item is given by ReferenceNumber and GuestNumber together, the pair that Folios uses
// to reach Reservations, so testing the reference alone would also report locks on other guests.
// No relation or lookup is declared, and UserIDNumber stays a bare number, in contrast to
// LockedCustomers. DateStamp has size 4, not the 8 of LockingTime there.
TLockedReservationsDef::TLockedReservationsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(LockedByFunction, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("LockedReservations"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Fills the catalogue members for these 80 tables, one call each. The calls need not follow the
// links between tables: FolioCardXTab comes before Folios, to which it relates, and
// ExternalReference relates to itself, so a target cannot have to exist yet. A new table needs its
// constructor and a line here; without the line its member is left as it was.
void TKalveroDef::CreateTablesCustomerOTAAction() {
  // The class is chosen by the template argument and the member by the assignment, so both have to
  // be edited when a line is copied. No argument is passed, which means the bool that the
  // constructors hand to TTableDef is not decided at these calls.
  CustomerOTAAction = CreateTable<TCustomerOTAActionDef>();
  CustomerPayTV = CreateTable<TCustomerPayTVDef>();
  CustomerPicture = CreateTable<TCustomerPictureDef>();
  CustomerPreferences = CreateTable<TCustomerPreferencesDef>();
  CustomerProductCatGroupXtab = CreateTable<TCustomerProductCatGroupXtabDef>();
  CustomerProductPassed = CreateTable<TCustomerProductPassedDef>();
  CustomerProductPassedProductCertificateXtab =
      CreateTable<TCustomerProductPassedProductCertificateXtabDef>();
  CustomerProductPrice = CreateTable<TCustomerProductPriceDef>();
  CustomerVarious = CreateTable<TCustomerVariousDef>();
  CustomerXTABFollowUP = CreateTable<TCustomerXTABFollowUPDef>();
  DebtorAccounting = CreateTable<TDebtorAccountingDef>();
  Departments = CreateTable<TDepartmentsDef>();
  DKStatSubmitLog = CreateTable<TDKStatSubmitLogDef>();
  ErrorLog = CreateTable<TErrorLogDef>();
  ExternalReference = CreateTable<TExternalReferenceDef>();
  FolioCardXTab = CreateTable<TFolioCardXTabDef>();
  FolioRestResTableChairsXTab = CreateTable<TFolioRestResTableChairsXTabDef>();
  Folios = CreateTable<TFoliosDef>();
  FoliosGroupNameXtab = CreateTable<TFoliosGroupNameXtabDef>();
  // Mind the capital U: the table itself is FollowUp, while the link tables after it are written
  // Followup. Member, class and table string follow the same spelling in each case.
  FollowUp = CreateTable<TFollowUpDef>();
  FollowupCategoryGroupXTab = CreateTable<TFollowupCategoryGroupXTabDef>();
  FollowupCategoryXTab = CreateTable<TFollowupCategoryXTabDef>();
  FollowupDepartmentXtab = CreateTable<TFollowupDepartmentXtabDef>();
  FollowupFollowupXTab = CreateTable<TFollowupFollowupXTabDef>();
  FollowupRoomsXtab = CreateTable<TFollowupRoomsXtabDef>();
  GDPRApprove = CreateTable<TGDPRApproveDef>();
  GDPRApproveCustomerXTab = CreateTable<TGDPRApproveCustomerXTabDef>();
  GDPRMail = CreateTable<TGDPRMailDef>();
  Geographic = CreateTable<TGeographicDef>();
  GiftToken = CreateTable<TGiftTokenDef>();
  GiftTokenCardXtab = CreateTable<TGiftTokenCardXtabDef>();
  GiftTokenExpire = CreateTable<TGiftTokenExpireDef>();
  GiftTokenGiftTokenTypeXTab = CreateTable<TGiftTokenGiftTokenTypeXTabDef>();
  GiftTokenProlongLog = CreateTable<TGiftTokenProlongLogDef>();
  GiftTokenTransactionsXTab = CreateTable<TGiftTokenTransactionsXTabDef>();
  GiftTokenType = CreateTable<TGiftTokenTypeDef>();
  GovermentWareType = CreateTable<TGovermentWareTypeDef>();
  GTB_Hall = CreateTable<TGTB_HallDef>();
  // GTB_Image and Image, assigned further down, are two separate tables with unrelated numbering;
  // an FK_GTB_Image value must not be searched for in Image.
  GTB_Image = CreateTable<TGTB_ImageDef>();
  GTB_Plans = CreateTable<TGTB_PlansDef>();
  GTB_PlanSeatXTab = CreateTable<TGTB_PlanSeatXTabDef>();
  GTB_PlanTableXTab = CreateTable<TGTB_PlanTableXTabDef>();
  GTB_Table = CreateTable<TGTB_TableDef>();
  GTB_TableTemplate = CreateTable<TGTB_TableTemplateDef>();
  GuaranteeCancelPolicy = CreateTable<TGuaranteeCancelPolicyDef>();
  GuestTypes = CreateTable<TGuestTypesDef>();
  HotelColorXTab = CreateTable<THotelColorXTabDef>();
  HotelManagerAdditional = CreateTable<THotelManagerAdditionalDef>();
  HotelSetup = CreateTable<THotelSetupDef>();
  HotelSetup_DefaultValues = CreateTable<THotelSetup_DefaultValuesDef>();
  HotelSetupLog = CreateTable<THotelSetupLogDef>();
  // Together with the HotelSetup and HotelSetupValueXTab members this makes up the per-customer
  // settings: setting, link row and value. Code that reads such a setting through the catalogue
  // needs all three to have been created.
  HotelSetupValue = CreateTable<THotelSetupValueDef>();
  HotelSetupValueXTab = CreateTable<THotelSetupValueXTabDef>();
  HotelTrendLog = CreateTable<THotelTrendLogDef>();
  IdentityFields = CreateTable<TIdentityFieldsDef>();
  IdentityGlobalTransactionNumber = CreateTable<TIdentityGlobalTransactionNumberDef>();
  IdentityInvoice = CreateTable<TIdentityInvoiceDef>();
  IdentityOTAEchoToken = CreateTable<TIdentityOTAEchoTokenDef>();
  IdentityOTALog = CreateTable<TIdentityOTALogDef>();
  IdentityProductWareLinkNumber = CreateTable<TIdentityProductWareLinkNumberDef>();
  IdentityReservationAddressNumber = CreateTable<TIdentityReservationAddressNumberDef>();
  IdentityReservationRoomLineNumber = CreateTable<TIdentityReservationRoomLineNumberDef>();
  Image = CreateTable<TImageDef>();
  ImageXTab = CreateTable<TImageXTabDef>();
  InetCustomer = CreateTable<TInetCustomerDef>();
  InetCustomerHidden = CreateTable<TInetCustomerHiddenDef>();
  IntCreditCardsOnReservations = CreateTable<TIntCreditCardsOnReservationsDef>();
  InUseNote = CreateTable<TInUseNoteDef>();
  InUseNoteXTAB = CreateTable<TInUseNoteXTABDef>();
  Invoice = CreateTable<TInvoiceDef>();
  InvoiceAutoSetting = CreateTable<TInvoiceAutoSettingDef>();
  InvoiceTransactionXTab = CreateTable<TInvoiceTransactionXTabDef>();
  KeySystem = CreateTable<TKeySystemDef>();
  KeySystemHotelXTAB = CreateTable<TKeySystemHotelXTABDef>();
  KitchenNote = CreateTable<TKitchenNoteDef>();
  KitchenStatement = CreateTable<TKitchenStatementDef>();
  Location = CreateTable<TLocationDef>();
  LocationCustomerXTab = CreateTable<TLocationCustomerXTabDef>();
  LockedCustomers = CreateTable<TLockedCustomersDef>();
  LockedReservations = CreateTable<TLockedReservationsDef>();
}

} // namespace kalvero
