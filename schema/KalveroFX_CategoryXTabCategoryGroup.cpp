// Table definitions of the catalogue, CategoryXTabCategoryGroup to CustomerOTA.
#include "schema/KalveroFX.h"

namespace kalvero {

// Builds the description of 42 database tables: their columns, their lookups and their relations
// to other tables. Each constructor passes its bool to TTableDef, keeps its rows in a constant
// array, sets the table name and hands the array and its length to AddEntryRows.
// TKalveroDef::CreateTablesCategoryXTabCategoryGroup then creates the definitions and stores them
// in members of the catalogue. Lookups and relations give their target tables and key columns as
// text, so the compiler cannot check them against the target; a renamed table or column has to be
// followed through these string literals by hand.
TCategoryXTabCategoryGroupDef::TCategoryXTabCategoryGroupDef(bool AValue) : TTableDef(AValue) {
  // The array is static constexpr, so one copy serves every construction and each row must be a
  // constant expression; a row built from a run-time value does not compile. A Column row gives
  // name, field type, size and usually a flag argument; where that argument is left out, the
  // parameter's default applies. Here the three integer columns carry RK and the one-byte
  // SortNumber carries V.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CategoryNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftByte, 1, TEntryRow::V),
  };
  // The sv literal refers to characters that exist for the whole run of the program, so the name
  // stays valid however long the definition holds on to it.
  SetTableName("CategoryXTabCategoryGroup"sv);
  // std::size takes the element count from the array type, four here, so rows can be added or
  // removed without a count to update. It needs the array itself: if TableRows became a plain
  // pointer, the length would be lost and the call would not compile.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Has the columns of CategoryXTabCategoryGroup without GroupNumber: two integers with RK, and a
// SortNumber of one byte, which can hold 0 to 255. There is no lookup or relation row, so this
// definition does not say which tables CategoryNumber and CustomerNumber lead to; a query has to
// state those joins itself.
TCategoryXTabCustomerDef::TCategoryXTabCustomerDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CategoryNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftByte, 1, TEntryRow::V),
  };
  SetTableName("CategoryXTabCustomer"sv);
  // The call sits in the constructor body, so the TTableDef base and the members of this class are
  // already constructed when *this is passed on to receive its rows.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// RoomTypes is reached twice, by different keys. The lookup follows ProductRoomTypeNumber to
// RoomTypes.RoomTypeNumber and reads Type there, while the relation goes from the auto-increment
// ChainRoomTypeNumber to the RoomTypes column of the same name. With ChainRoomTypeNumber 2 and
// ProductRoomTypeNumber 7, the lookup reads room type 7, while the relation gives the room types
// whose ChainRoomTypeNumber is 2; room type 7 need not be among them.
TChainRoomTypesDef::TChainRoomTypesDef(bool AValue) : TTableDef(AValue) {
  // A Lookup row lists its name, the type and size of the value it fetches, the key column in this
  // table, the target table, the target key and the target column to read. A Relation row has only
  // the name, own key, target table and target key. The type and size in a Lookup therefore
  // describe the fetched column: ftString 10 belongs to RoomTypes.Type, not to the integer
  // ProductRoomTypeNumber.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ChainRoomTypeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ProductRoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(SortOrder, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftString, 10, TEntryRow::RV),
      TEntryRow::Lookup(ROOMTYPES_ROOMTYPES, TFieldType::ftString, 10, "ProductRoomTypeNumber"sv,
                        "RoomTypes"sv, "RoomTypeNumber"sv, "Type"sv),
      TEntryRow::Relation(RoomTypes, "ChainRoomTypeNumber"sv, "RoomTypes"sv, "ChainRoomTypeNumber"sv),
  };
  SetTableName("ChainRoomTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The relation runs from the auto-increment PK_CheckItem to FK_CheckItem in ReservationCheckList,
// so several list rows can refer to one check item. Deleting or renumbering an item affects the
// list rows that hold its number. Type_ is a single byte, whereas SortNumber has four bytes here,
// unlike the one-byte SortNumber of the category tables above.
TCheckItemDef::TCheckItemDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Name, TFieldType::ftString, 40, TEntryRow::RV),
      TEntryRow::Column(PK_CheckItem, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Relation(ReservationCheckList, "PK_CheckItem"sv, "ReservationCheckList"sv, "FK_CheckItem"sv),
  };
  SetTableName("CheckItem"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The two sides of the relation use different column names: CleaningStationNumber here is matched
// with CleaningStation in Rooms, so neither name can be used for both ends. ConferenceRooms has a
// CleaningStationNumber column as well, but neither that definition nor this one has a row joining
// it, so conference rooms of a station are not found through this relation.
TCleaningStationsDef::TCleaningStationsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CleaningStationNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 20, TEntryRow::RV),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(Rooms, "CleaningStationNumber"sv, "Rooms"sv, "CleaningStation"sv),
  };
  SetTableName("CleaningStations"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A log entry holds the status, the time, a room key and a user key, and two lookups turn the keys
// into readable values. FK_UserIdNumber is matched with Personel.UserIDNumber to give LastName.
// FK_RoomNumber is matched with Rooms.RoomNumber to give Number, which is a different column from
// the key: an entry with FK_RoomNumber 12 could well display as room 305.
TCleanStatusLogDef::TCleanStatusLogDef(bool AValue) : TTableDef(AValue) {
  // ROOMS is typed ftInteger because Rooms.Number is an integer, while PERSONEL is ftString 50 for
  // a name. Code that reads lookup values must go by the type in the row and not assume that a
  // lookup yields text.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CleanStatus, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_RoomNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserIdNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
      TEntryRow::Lookup(ROOMS, TFieldType::ftInteger, 4, "FK_RoomNumber"sv, "Rooms"sv, "RoomNumber"sv,
                        "Number"sv),
  };
  SetTableName("CleanStatusLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A colour row holds no colour values; FK_ColorRGBID leads to ColorRGB, which has them. Three
// other tables hold this table's ColorID, each under its own column name: FK_ColorID in
// ColorHotelXTAB, FKColorId in HotelColorXTab and ColorID in ProductColorXTAB. ColorHotelXTAB and
// HotelColorXTab are two separate tables despite their similar names, so a change that concerns
// colours per hotel has to consider both.
TColorDef::TColorDef(bool AValue) : TTableDef(AValue) {
  // In these arrays columns come first, followed by lookups and relations. Where a table has both
  // directions, rows that use a key stored here to reach another table come before rows for tables
  // that store this table's key. COLORRGB is of the first kind; the three relations after it are
  // of the second.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AutoDayColor, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ColorID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ColorName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(FK_ColorRGBID, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(SetupSortOrder, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SortOrder, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YieldFilterColor, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(YieldFilterText, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Relation(COLORRGB, "FK_ColorRGBID"sv, "ColorRGB"sv, "ColorRGBID"sv),
      TEntryRow::Relation(ColorHotelXTAB, "ColorID"sv, "ColorHotelXTAB"sv, "FK_ColorID"sv),
      TEntryRow::Relation(HotelColorXTab, "ColorID"sv, "HotelColorXTab"sv, "FKColorId"sv),
      TEntryRow::Relation(ProductColorXTAB, "ColorID"sv, "ProductColorXTAB"sv, "ColorID"sv),
  };
  SetTableName("Color"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Only FK_ColorID has a relation row. FK_ColorRGBID and HotelCustomerNumber are plain columns with
// RV, so their joins have to be written out by hand. An entry carries its own FK_ColorRGBID next
// to the one in the related Color row, and the two can differ: an entry for colour 4 may hold 9
// while Color row 4 holds 6, so it matters from which table the value is taken.
TColorHotelXTABDef::TColorHotelXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ColorHotelXTABID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(FK_ColorID, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_ColorRGBID, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(OnlineColor, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Relation(COLORHOTELXTAB_COLOR, "FK_ColorID"sv, "Color"sv, "ColorID"sv),
  };
  SetTableName("ColorHotelXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Red, Green and Blue are separate four-byte integers, so the definition itself does not limit
// them to 0 to 255. The rows are listed by name, Blue first and with ColorRGBID before Green; code
// that puts a colour together should pick the components by name, because taking them by position
// would swap red and blue. The relation leads back to the Color rows that use this entry.
TColorRGBDef::TColorRGBDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Blue, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ColorRGBID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Green, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Red, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(Color, "ColorRGBID"sv, "Color"sv, "FK_ColorRGBID"sv),
  };
  SetTableName("ColorRGB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// All three columns carry V, with no K or RK among them, and there is no lookup or relation row.
// ConferenceRooms does not list this table among its relations either, so the catalogue offers no
// path between a conference room and its entries here; a query has to compare ConferenceRoomNumber
// itself. Filename is limited to 255.
TConferenceRoomBrisaneXTabDef::TConferenceRoomBrisaneXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ConferenceRoomNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Filename, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(BrisaneGroupNumber, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("ConferenceRoomBrisaneXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Other tables refer to a conference room by ConferenceRoomNumber, which is the own key of all ten
// relations here; Number is a separate integer column and takes no part in them. The far side
// names the key in several ways: ConferenceRoomNumber, FK_ConferenceRoomNumber, FK_ConferenceRoom,
// HallNumber, FK_HallNumber and CollectsConferenceRoomNumber. When the key of a room changes, rows
// under all these names are concerned.
TConferenceRoomsDef::TConferenceRoomsDef(bool AValue) : TTableDef(AValue) {
  // Description and Notes are memo fields and have -1 where other columns have a length, so code
  // that sizes a buffer from this value must treat -1 separately. They differ in type as well:
  // Notes is the wide, Unicode kind. Istable is an integer in spite of its prefix, whereas IsStaff
  // and IsVirtual are booleans, so read a field by the type in its row. PauseInMinutes is one byte
  // and cannot exceed 255.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllowedBookTimes, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AllowFilterKalveroOnline, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AutoCheckinDisabled, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ChairNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CleaningStationNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CleanStatusNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(CloseTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(Color, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ConferenceRoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ConferenceRoomTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(Description, TFieldType::ftMemo, -1, TEntryRow::V),
      TEntryRow::Column(GroupNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsStaff, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Istable, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsVirtual, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Notes, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(Number, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(OnlineBookingTimeInterval, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OpeningTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(PauseInMinutes, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(Pax, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TableDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(TableMaxPax, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(WarnIfTableIsBooked, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Lookup(CONFERENCEROOMTYPES, TFieldType::ftString, 50, "ConferenceRoomTypeNumber"sv,
                        "ConferenceRoomTypes"sv, "ConferenceRoomTypeNumber"sv, "Text"sv),
      TEntryRow::Relation(ConferenceRoomsCategoryGroupXtab, "ConferenceRoomNumber"sv,
                          "ConferenceRoomsCategoryGroupXtab"sv, "FK_ConferenceRoomNumber"sv),
      TEntryRow::Relation(ConferenceRoomsCategoryXtab, "ConferenceRoomNumber"sv,
                          "ConferenceRoomsCategoryXtab"sv, "FK_ConferenceRoomNumber"sv),
      TEntryRow::Relation(ConferenceRoomSubTypeRoomsEXTab, "ConferenceRoomNumber"sv,
                          "ConferenceRoomSubTypeRoomsEXTab"sv, "ConferenceRoomNumber"sv),
      TEntryRow::Relation(ConferenceRoomsXtabCollectsConferenceRoomNumber, "ConferenceRoomNumber"sv,
                          "ConferenceRoomsXtab"sv, "CollectsConferenceRoomNumber"sv),
      TEntryRow::Relation(ConferenceRoomsXtabConferenceRoomNumber, "ConferenceRoomNumber"sv,
                          "ConferenceRoomsXtab"sv, "ConferenceRoomNumber"sv),
      TEntryRow::Relation(GTB_Table, "ConferenceRoomNumber"sv, "GTB_Table"sv, "FK_ConferenceRoom"sv),
      TEntryRow::Relation(OnlineBookTypeHallXTab, "ConferenceRoomNumber"sv, "OnlineBookTypeHallXTab"sv,
                          "HallNumber"sv),
      TEntryRow::Relation(OnlineHallImagesXTab, "ConferenceRoomNumber"sv, "OnlineHallImagesXTab"sv,
                          "ConferenceRoomNumber"sv),
      TEntryRow::Relation(ReservationConferenceLine, "ConferenceRoomNumber"sv, "ReservationConferenceLine"sv,
                          "ConferenceRoomNumber"sv),
      TEntryRow::Relation(WareHallXTab, "ConferenceRoomNumber"sv, "WareHallXTab"sv, "FK_HallNumber"sv),
  };
  SetTableName("ConferenceRooms"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Connects conference rooms with category groups: a room in three groups has three rows here. The
// group side is a lookup that reads GText from CategoryGroup, where the key is called GroupNumber;
// the room side is a relation and fetches no value. The same link seen from the room is the
// ConferenceRoomsCategoryGroupXtab relation in ConferenceRooms, so a changed key name must be
// changed in both definitions.
TConferenceRoomsCategoryGroupXtabDef::TConferenceRoomsCategoryGroupXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CategoryGroupNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_ConferenceRoomNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Lookup(CATEGORYGROUPXTAB_CATEGORYGROUP, TFieldType::ftString, 100,
                        "FK_CategoryGroupNumber"sv, "CategoryGroup"sv, "GroupNumber"sv, "GText"sv),
      TEntryRow::Relation(CONFERENCEROOMSCATEGORYGROUPXTAB_CONFERENCEROOMS, "FK_ConferenceRoomNumber"sv,
                          "ConferenceRooms"sv, "ConferenceRoomNumber"sv),
  };
  SetTableName("ConferenceRoomsCategoryGroupXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Follows the pattern of ConferenceRoomsCategoryGroupXtab for single categories, with one
// difference to watch when copying: the lookup reads the column Text from Category, not GText.
// Both foreign keys carry R and no further column exists, so an entry says only that a room
// belongs to a category and has no place for a sort order.
TConferenceRoomsCategoryXtabDef::TConferenceRoomsCategoryXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_CategoryNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_ConferenceRoomNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Lookup(CATEGORYXTAB_CATEGORY, TFieldType::ftString, 100, "FK_CategoryNumber"sv, "Category"sv,
                        "CategoryNumber"sv, "Text"sv),
      TEntryRow::Relation(CONFERENCEROOMSCATEGORYXTAB_CONFERENCEROOMS, "FK_ConferenceRoomNumber"sv,
                          "ConferenceRooms"sv, "ConferenceRoomNumber"sv),
  };
  SetTableName("ConferenceRoomsCategoryXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ConferenceRoomTableNumber leads through the lookup to the Text of a table arrangement.
// ConferenceRoomNumber, by contrast, has no lookup or relation row, and ConferenceRooms lists no
// relation to this table, so finding the setups of a hall takes a join written by hand. The
// auto-increment ConferenceRoomSetupNumber identifies a setup and should not be confused with
// ConferenceRoomTableNumber, which several setups can share.
TConferenceroomSetupDef::TConferenceroomSetupDef(bool AValue) : TTableDef(AValue) {
  // TableSetupNote is an ordinary string with a stated size of 8000, not a memo field with -1, so
  // unlike ConferenceRooms.Notes it has a fixed upper limit that longer input must respect.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ConferenceRoomNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ConferenceRoomSetupNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ConferenceRoomTableNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(DefaultPax, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsDefaultSetupForHall, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MaxPax, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TableSetupNote, TFieldType::ftString, 8000, TEntryRow::V),
      TEntryRow::Lookup(CONFERENCEROOMTABLES, TFieldType::ftString, 50, "ConferenceRoomTableNumber"sv,
                        "ConferenceRoomTables"sv, "ConferenceRoomTableNumber"sv, "Text"sv),
  };
  SetTableName("ConferenceroomSetup"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ConferenceRoomStatusTypeID is ftInteger with RK and not ftAutoInc, so unlike most of the
// single-column numbers here it is not declared as a counter. The relation matches it with
// FK_ConferenceRoomStatusTypeID in ResvConfLineConfRmStatusXtab. StatusIcon is a blob given
// without a flag argument although it is no key, which shows that a missing flag does not by
// itself mark a foreign key.
TConferenceRoomStatusTypeDef::TConferenceRoomStatusTypeDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ConferenceRoomStatusTypeID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(StatusIcon, TFieldType::ftBlob, 16),
      TEntryRow::Column(StatusLetter, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(StatusText, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Relation(ResvConfLineConfRmStatusXtab, "ConferenceRoomStatusTypeID"sv,
                          "ResvConfLineConfRmStatusXtab"sv, "FK_ConferenceRoomStatusTypeID"sv),
  };
  SetTableName("ConferenceRoomStatusType"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links rooms with subtypes through two integers that both carry RK: room 4 with subtypes 1 and 3
// gives the rows (4, 1) and (4, 3). The two ends are described differently.
// CONFERENCEROOMSUBTYPEROOMSEXTAB_CONFERENCEROOMS is a relation and yields no value of its own,
// while CONFERENCEROOMSUBTYPES is a lookup that brings in the subtype's Text.
TConferenceRoomSubTypeRoomsEXTabDef::TConferenceRoomSubTypeRoomsEXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ConferenceRoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ConferenceRoomSubTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CONFERENCEROOMSUBTYPEROOMSEXTAB_CONFERENCEROOMS, "ConferenceRoomNumber"sv,
                          "ConferenceRooms"sv, "ConferenceRoomNumber"sv),
      TEntryRow::Lookup(CONFERENCEROOMSUBTYPES, TFieldType::ftString, 20, "ConferenceRoomSubTypeNumber"sv,
                        "ConferenceRoomSubTypes"sv, "ConferenceRoomSubTypeNumber"sv, "Text"sv),
  };
  SetTableName("ConferenceRoomSubTypeRoomsEXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Text is ftString 20 here, and the CONFERENCEROOMSUBTYPES lookup in
// ConferenceRoomSubTypeRoomsEXTab repeats that size for the value it fetches. Nothing ties the two
// numbers together in code, so when the column is widened the lookup must be widened with it. The
// relation gives the link rows of a subtype, and from those the rooms can be reached.
TConferenceroomSubtypesDef::TConferenceroomSubtypesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ConferenceRoomSubTypeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Text, TFieldType::ftString, 20, TEntryRow::RV),
      TEntryRow::Relation(ConferenceRoomSubTypeRoomsEXTab, "ConferenceRoomSubTypeNumber"sv,
                          "ConferenceRoomSubTypeRoomsEXTab"sv, "ConferenceRoomSubTypeNumber"sv),
  };
  SetTableName("ConferenceroomSubtypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Both columns refer to ConferenceRooms, so an entry connects one room with another and the
// direction matters. CONFERENCEROOMSXTAB_CONFERENCEROOMS follows ConferenceRoomNumber; the name
// ending in 1 follows CollectsConferenceRoomNumber. For an entry with CollectsConferenceRoomNumber
// 3 and ConferenceRoomNumber 9, the first leads to room 9 and the second to room 3; using the
// wrong one turns the link around. ConferenceRooms has a matching pair of relations, told apart by
// the far column at the end of their names.
TConferenceroomsXTabDef::TConferenceroomsXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CollectsConferenceRoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ConferenceRoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CONFERENCEROOMSXTAB_CONFERENCEROOMS, "ConferenceRoomNumber"sv, "ConferenceRooms"sv,
                          "ConferenceRoomNumber"sv),
      TEntryRow::Relation(CONFERENCEROOMSXTAB_CONFERENCEROOMS1, "CollectsConferenceRoomNumber"sv,
                          "ConferenceRooms"sv, "ConferenceRoomNumber"sv),
  };
  SetTableName("ConferenceroomsXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The relation to ReservationConferenceLine matches ConferenceRoomTableNumber with a column called
// ConferenceRoomSetupNumber. Under this relation that column holds the number of a table
// arrangement from here, not the auto-increment ConferenceRoomSetupNumber of ConferenceroomSetup,
// in spite of the equal name. The Text column, ftString 50, is the one that the lookup in
// ConferenceroomSetup reads, with the same type and size.
TConferenceroomTablesDef::TConferenceroomTablesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ConferenceRoomTableNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Relation(ConferenceRoomSetup, "ConferenceRoomTableNumber"sv, "ConferenceRoomSetup"sv,
                          "ConferenceRoomTableNumber"sv),
      TEntryRow::Relation(ReservationConferenceLine, "ConferenceRoomTableNumber"sv,
                          "ReservationConferenceLine"sv, "ConferenceRoomSetupNumber"sv),
  };
  SetTableName("ConferenceroomTables"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Five tables refer to a room type, and two of them do so under another name:
// ReservationConferenceLine uses BookedConferenceRoomTypeNumber and TableTypeDepXtab uses
// TableTypeNumber. Text is read by the lookup in ConferenceRooms, which repeats its ftString 50.
// HotelNumber and FK_ChargeDepartment have no lookup or relation row, so their targets cannot be
// learned from this definition.
TConferenceRoomTypesDef::TConferenceRoomTypesDef(bool AValue) : TTableDef(AValue) {
  // IsPlenum is a four-byte integer, not a boolean, despite its name. CollectGroup and
  // FK_ChargeDepartment are two-byte ftSmallint fields with a range of -32768 to 32767, so a value
  // from a four-byte column may not fit in them. Type_ is a short string of 4, separate from the
  // numeric key and from the one-byte ResourceType.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CollectGroup, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ConferenceRoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(DefaultPax, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DefaultTableBookingMinutes, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DoCopyType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_ChargeDepartment, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsPlenum, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MaxPax, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ResourceType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftString, 4, TEntryRow::RV),
      TEntryRow::Relation(ConferenceRooms, "ConferenceRoomTypeNumber"sv, "ConferenceRooms"sv,
                          "ConferenceRoomTypeNumber"sv),
      TEntryRow::Relation(ReservationConferenceLine, "ConferenceRoomTypeNumber"sv,
                          "ReservationConferenceLine"sv, "BookedConferenceRoomTypeNumber"sv),
      TEntryRow::Relation(SeatingConferenceRoomTypesXtab, "ConferenceRoomTypeNumber"sv,
                          "SeatingConferenceRoomTypesXtab"sv, "FK_ConferenceRoomTypeNumber"sv),
      TEntryRow::Relation(TableBookingSeating, "ConferenceRoomTypeNumber"sv, "TableBookingSeating"sv,
                          "ConferenceRoomTypeNumber"sv),
      TEntryRow::Relation(TableTypeDepXtab, "ConferenceRoomTypeNumber"sv, "TableTypeDepXtab"sv,
                          "TableTypeNumber"sv),
  };
  SetTableName("ConferenceRoomTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A country row also carries currency data: code, name and four amounts. Four tables refer to it
// through FK_CurrencyCountryNumber, namely ArrangementLines, ReservationConferenceLine,
// ReservationRoomLine and Reservations. The currency of a reservation is therefore stored as a
// CountryNumber and not as a currency code: if Reservations holds 45, the code is read from the
// CurrencyCode of country 45. Other far columns are named differently again, such as Parent in
// SpokenLanguage and FkCountry in PrinterSetupXTab.
TCountriesDef::TCountriesDef(bool AValue) : TTableDef(AValue) {
  // The four currency amounts are ftFMTBcd, a decimal type, so a value such as 0.1 is kept
  // exactly; passing it through a binary floating-point variable would lose that. Only
  // CountryGroupNumber is joined to CountryGroups. CountryGroupNumber2 looks alike but has no
  // relation row.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Code, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(CountryCode, TFieldType::ftString, 3, TEntryRow::V),
      TEntryRow::Column(CountryGroupNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(CountryGroupNumber2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CountryName, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(CountryNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(CurrencyActiveOnline, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CurrencyBank, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(CurrencyCode, TFieldType::ftString, 3, TEntryRow::V),
      TEntryRow::Column(CurrencyExchange, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(CurrencyName, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(CurrencyProduct, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(CurrencySettlement, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FkCountryMasterTemplateAlt, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ISO_3166_A2, TFieldType::ftString, 2, TEntryRow::V),
      TEntryRow::Column(ISO_3166_A3, TFieldType::ftString, 3, TEntryRow::V),
      TEntryRow::Column(Language, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(LanguageCode, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(LanguageCode2, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(LanguageCode3, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MemberOfEU, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MemberOfEUMoney, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(PhoneFormat, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(COUNTRYGROUPS1, "CountryGroupNumber"sv, "CountryGroups"sv, "GroupNumber"sv),
      TEntryRow::Relation(ArrangementLines, "CountryNumber"sv, "ArrangementLines"sv,
                          "FK_CurrencyCountryNumber"sv),
      TEntryRow::Relation(Customer, "CountryNumber"sv, "Customer"sv, "CountryNumber"sv),
      TEntryRow::Relation(Geographic, "CountryNumber"sv, "Geographic"sv, "CountryNumber"sv),
      TEntryRow::Relation(OnlineRoomTypesTranslated, "CountryNumber"sv, "OnlineRoomTypesTranslated"sv,
                          "CountryNumber"sv),
      TEntryRow::Relation(PrinterSetupXTab, "CountryNumber"sv, "PrinterSetupXTab"sv, "FkCountry"sv),
      TEntryRow::Relation(Regions, "CountryNumber"sv, "Regions"sv, "Country"sv),
      TEntryRow::Relation(ReservationConferenceLine, "CountryNumber"sv, "ReservationConferenceLine"sv,
                          "FK_CurrencyCountryNumber"sv),
      TEntryRow::Relation(ReservationRoomLine, "CountryNumber"sv, "ReservationRoomLine"sv,
                          "FK_CurrencyCountryNumber"sv),
      TEntryRow::Relation(Reservations, "CountryNumber"sv, "Reservations"sv, "FK_CurrencyCountryNumber"sv),
      TEntryRow::Relation(SpokenLanguage, "CountryNumber"sv, "SpokenLanguage"sv, "Parent"sv),
      TEntryRow::Relation(Templates, "CountryNumber"sv, "Templates"sv, "CountryNumber"sv),
      TEntryRow::Relation(Titles, "CountryNumber"sv, "Titles"sv, "CountryNumber"sv),
      TEntryRow::Relation(UserCountryTable, "CountryNumber"sv, "UserCountryTable"sv, "CountryNumber"sv),
      TEntryRow::Relation(ZipCodes, "CountryNumber"sv, "ZipCodes"sv, "CountryNumber"sv),
  };
  SetTableName("Countries"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The relation collects countries by CountryGroupNumber alone. A country with CountryGroupNumber 5
// and CountryGroupNumber2 3 is found under group 5 but not under group 3, so code that needs the
// second grouping must compare CountryGroupNumber2 itself. GroupSortNumber and SortNumber2 are two
// independent sort columns, and the definition does not link either of them to one of the
// groupings.
TCountryGroupsDef::TCountryGroupsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(GroupCode, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(GroupName, TFieldType::ftString, 30, TEntryRow::RV),
      TEntryRow::Column(GroupNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(GroupSortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SortNumber2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(Countries, "GroupNumber"sv, "Countries"sv, "CountryGroupNumber"sv),
  };
  SetTableName("CountryGroups"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Has two numbers that must be kept apart: CreditCardTypeID is the auto-increment column, while
// Number is an ordinary integer with V. No lookup or relation row leads to or from the table, not
// even to CreditCardTypeWareXTab, which has a CreditCardTypeID column too.
TCreditCardTypeDef::TCreditCardTypeDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CreditCardTypeID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Number, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
  };
  SetTableName("CreditCardType"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// CreditCardTypeID is one byte here but a four-byte counter in CreditCardType, so a variable or
// parameter sized for one does not suit the other; a byte ends at 255. Only the ware side has a
// lookup: WareNumber is matched with Ware.WareNumber and yields Warename. The card type side has
// no row, so its description needs a join written by hand.
TCreditCardTypeWareXTabDef::TCreditCardTypeWareXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CreditCardTypeID, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(WAREXTAB_WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("CreditCardTypeWareXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds the currency code and the key, but no rates; those are in CurrencyRate, whose FK_Currency
// is not mentioned by a relation here. The relation that does exist goes to CountryCurrencyXTab.
// FK_LogDeleted leads to an entry in LogKalvero, and the lookup reads its Text, a wide memo with
// size -1, so this lookup value has no fixed maximum length.
TCurrencyDef::TCurrencyDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CurrencyCode, TFieldType::ftString, 3, TEntryRow::RV),
      TEntryRow::Column(FK_LogDeleted, TFieldType::ftInteger, 4),
      TEntryRow::Column(PK_Currency, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Lookup(LOGKALVERO, TFieldType::ftWideMemo, -1, "FK_LogDeleted"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
      TEntryRow::Relation(CountryCurrencyXTab, "PK_Currency"sv, "CountryCurrencyXTab"sv, "FK_Currency"sv),
  };
  SetTableName("Currency"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The four amounts are added through CurrencyColumn with ftBCD, whereas the four currency amounts
// in Countries use Column with ftFMTBcd. Code that handles both must not expect one field type.
// FK_Currency and FK_Log both carry RK but have no lookup or relation row, so reaching the
// currency code or the log entry takes an explicit join. DateStamp carries V and not RK.
TCurrencyRateDef::TCurrencyRateDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::CurrencyColumn(Bank, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::CurrencyColumn(Exchange_, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::Column(FK_Currency, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_Log, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::CurrencyColumn(Product, TFieldType::ftBCD, 4, TEntryRow::V),
      TEntryRow::CurrencyColumn(Settlement, TFieldType::ftBCD, 4, TEntryRow::V),
  };
  SetTableName("CurrencyRate"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Hotels are referred to by customer number just as guests and companies are: Folios, Transactions
// and Invoices match their HotelCustomerNumber with CustomerNumber here, and CashBox does the same
// with FK_CustomerHotel. A query on this table can therefore return hotels as well, and the
// meaning of a related row depends on which far column was joined. Several tables are related more
// than once, for example ReservationAddress through AllContactsLinkID, ContactpersonCustomerNumber
// and LINK, so choose the relation by its far column and not only by its table.
TCustomerDef::TCustomerDef(bool AValue) : TTableDef(AValue) {
  // The fifteen columns without a flag argument are exactly those that serve as own key in the
  // fifteen lookups and relations leading out of this table; a new foreign key should keep the two
  // sets in step. Three of them lead to Ware: PaymentTypeWareNumber, LedgerWareNumber and
  // BonusPaymentNumber. Five dates, among them ArchiveDate and NBDATE, are strings of 8, while
  // AnonymizeDate and GDPRMailDate are time stamps, so comparing the two kinds needs a conversion.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Accept3PartyReservations, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ADDRESS1, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ADDRESS2, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ADDRESS3, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(AddressHidden, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AgencyLinkNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AgentLinkNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AnonymizeDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(ArchiveDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(Tallgrove, TFieldType::ftInteger, 4),
      TEntryRow::Column(BillTypeNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(BonusPaymentNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(CELLPHONENUMBER, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(CityOverWrite, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ColourSetting, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CompanyForm, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(CompanyLinkNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(COMPANYNUMBER, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(CREDITMAX, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(CurrencyNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CustomerAnonymized, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CustomerGroupID, TFieldType::ftInteger, 4),
      TEntryRow::Column(CustomerLanguage, TFieldType::ftInteger, 4),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerStatus, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CustomerTypeNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(DebtorAccount, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(DeletedDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(DeviceType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(DIBSHotelID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Digicode, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(EfMappingRule, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(EmailAsked, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ESTABLISHDATE, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(ExternalID, TFieldType::ftString, 60, TEntryRow::V),
      TEntryRow::Column(ExternDebitorNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FAXNUMBER, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(FIRSTNAME, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(FK_InvoiceAutoSettingId, TFieldType::ftInteger, 4),
      TEntryRow::Column(FLAGA, TFieldType::ftString, 300, TEntryRow::V),
      TEntryRow::Column(FLAGB, TFieldType::ftString, 300, TEntryRow::V),
      TEntryRow::Column(FLAGC, TFieldType::ftString, 300, TEntryRow::V),
      TEntryRow::Column(FLAGD, TFieldType::ftString, 300, TEntryRow::V),
      TEntryRow::Column(FollowUpDate, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(ForceAnonymization, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(GDPRID, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(GDPRMailDate, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(GDPRMailBlocked, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(GENDERTITLE, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(GlobalGiftTokenHotelId, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(GuestTypeNumber, TFieldType::ftSmallint, 2),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IATANumber, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(InvoiceFee, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(IsSmoker, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(LASTNAME, TFieldType::ftString, 60, TEntryRow::V),
      TEntryRow::Column(LedgerWareNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(LocalHotel, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MailRule, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(MailRuleConfirmations, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(MappedCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MARKASDELETED, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(MemberCardNumber, TFieldType::ftString, 128, TEntryRow::V),
      TEntryRow::Column(MiddleName, TFieldType::ftString, 40, TEntryRow::V),
      TEntryRow::Column(NBDATE, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(NBDATECARD, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NETCASH, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(NoMandatoryEmail, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(NotWanted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OnlineAvailability, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(OnlineBookingAllowed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OnlineRates, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(OwnerCalcVATIncluded, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PassPortNumber, TFieldType::ftString, 25, TEntryRow::V),
      TEntryRow::Column(PaymentAfterDays, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PaymentAfterMonth, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PaymentAtCheckin, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PaymentTypeWareNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(PDFConversion, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PHONENUMBER, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(PointOfSaleNumber, TFieldType::ftSmallint, 2),
      TEntryRow::Column(ProvisionAccount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ProvisionBill, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ProvisionPostOnGuest, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PurposeCodeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(RegionID, TFieldType::ftInteger, 4),
      TEntryRow::Column(RESTAURANT, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ROWNER, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ROWNERTITLE, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(SALESMAN, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(SalesManNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SegmentNumber, TFieldType::ftSmallint, 2),
      TEntryRow::Column(SplitBillNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(Suffix, TFieldType::ftString, 40, TEntryRow::V),
      TEntryRow::Column(TELEXNUMBER, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(TITLE, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(WindaId, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(WWWADDRESS, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ZipCodeOverwrite, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column("zzzCompanyForm"sv, TFieldType::ftString, 15, TEntryRow::V), // no name constant
      TEntryRow::Relation(TALLGROVEFK, "Tallgrove"sv, "Tallgrove"sv, "TGR_ID"sv),
      TEntryRow::Lookup(COUNTRIES, TFieldType::ftString, 30, "CountryNumber"sv, "Countries"sv,
                        "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Relation(CUSTOMERGROUP, "CustomerGroupID"sv, "CustomerGroup"sv, "ID"sv),
      TEntryRow::Lookup(GUESTTYPES, TFieldType::ftString, 50, "GuestTypeNumber"sv, "GuestTypes"sv,
                        "TypeNumber"sv, "Text"sv),
      TEntryRow::Relation(INVOICEAUTOSETTING, "FK_InvoiceAutoSettingId"sv, "InvoiceAutoSetting"sv, "Id"sv),
      TEntryRow::Lookup(POINTOFSALES, TFieldType::ftString, 30, "PointOfSaleNumber"sv, "PointOfSales"sv,
                        "Number"sv, "Text"sv),
      TEntryRow::Lookup(PURPOSECODES, TFieldType::ftString, 50, "PurposeCodeNumber"sv, "PurposeCodes"sv,
                        "PurposeCodeNumber"sv, "Text"sv),
      TEntryRow::Relation(REGIONS, "RegionID"sv, "Regions"sv, "ID"sv),
      TEntryRow::Lookup(SEGMENTS, TFieldType::ftString, 30, "SegmentNumber"sv, "Segments"sv, "Number"sv,
                        "Text"sv),
      TEntryRow::Lookup(SPLITBILL, TFieldType::ftString, 20, "SplitBillNumber"sv, "SplitBill"sv,
                        "SplitBillNumber"sv, "Name"sv),
      TEntryRow::Relation("FK_CUSTOMER_LANGUAGE"sv, "CustomerLanguage"sv, "SpokenLanguage"sv,
                          "ID"sv), // no name constant
      TEntryRow::Lookup(WARE1_WARE1REL, TFieldType::ftString, 50, "PaymentTypeWareNumber"sv, "Ware"sv,
                        "WareNumber"sv, "Warename"sv),
      TEntryRow::Lookup(WARE1_WARE1RELATION, TFieldType::ftString, 50, "LedgerWareNumber"sv, "Ware"sv,
                        "WareNumber"sv, "Warename"sv),
      TEntryRow::Lookup(WARE_BONUSPAYMENT, TFieldType::ftString, 50, "BonusPaymentNumber"sv, "Ware"sv,
                        "WareNumber"sv, "Warename"sv),
      TEntryRow::Lookup(YIELD, TFieldType::ftString, 50, "YieldNumber"sv, "Yield"sv, "YieldNumber"sv,
                        "FilterName"sv),
      TEntryRow::Relation(AllotmentHotelXTAB, "CustomerNumber"sv, "AllotmentHotelXTAB"sv,
                          "HotelCustomerNumber"sv),
      TEntryRow::Relation(BonusPointsManual, "CustomerNumber;CustomerNumber"sv, "BonusPointsManual"sv,
                          "CustomerNumber;HotelCustomerNumber"sv),
      TEntryRow::Relation(CashBox, "CustomerNumber"sv, "CashBox"sv, "FK_CustomerHotel"sv),
      TEntryRow::Relation(CustomerCardXTab, "CustomerNumber"sv, "CustomerCardXTab"sv, "CustomerNumber"sv),
      TEntryRow::Relation(CustomerDiscounts, "CustomerNumber"sv, "CustomerDiscounts"sv, "CustomerNumber"sv),
      TEntryRow::Relation(CustomerEANS, "CustomerNumber"sv, "CustomerEANS"sv, "CustomerNumber"sv),
      TEntryRow::Relation(CustomerExternalRefXtab, "CustomerNumber"sv, "CustomerExternalRefXtab"sv,
                          "FK_CustomerNumber"sv),
      TEntryRow::Relation(CustomerFieldsPerHotel, "CustomerNumber"sv, "CustomerFieldsPerHotel"sv,
                          "CustomerNumber"sv),
      TEntryRow::Relation(CustomerGeographic, "CustomerNumber"sv, "CustomerGeographic"sv, "CustomerNumber"sv),
      TEntryRow::Relation(CustomerHidden, "CustomerNumber"sv, "CustomerHidden"sv, "FKCustomerNumber"sv),
      TEntryRow::Relation(CustomerImagesXTab, "CustomerNumber"sv, "CustomerImagesXTab"sv, "CustomerNumber"sv),
      TEntryRow::Relation(CustomerLinksCustomerLinkNumber, "CustomerNumber"sv, "CustomerLinks"sv,
                          "CustomerLinkNumber"sv),
      TEntryRow::Relation(CustomerLinksCustomerNumber, "CustomerNumber"sv, "CustomerLinks"sv,
                          "CustomerNumber"sv),
      TEntryRow::Relation(CustomerOTA, "CustomerNumber"sv, "CustomerOTA"sv, "CustomerID"sv),
      TEntryRow::Relation(CustomerOTAActionFKCustomerId, "CustomerNumber"sv, "CustomerOTAAction"sv,
                          "FKCustomerId"sv),
      TEntryRow::Relation(CustomerOTAActionFKCustomerNumber, "CustomerNumber"sv, "CustomerOTAAction"sv,
                          "FKCustomerNumber"sv),
      TEntryRow::Relation(CustomerPayTV, "CustomerNumber"sv, "CustomerPayTV"sv, "FK_Customer"sv),
      TEntryRow::Relation(CustomerPicture, "CustomerNumber"sv, "CustomerPicture"sv, "CustomerNumber"sv),
      TEntryRow::Relation(CustomerPreferences, "CustomerNumber"sv, "CustomerPreferences"sv,
                          "CustomerNumber"sv),
      TEntryRow::Relation(CustomerProductPassed, "CustomerNumber"sv, "CustomerProductPassed"sv,
                          "FK_CustomerNumber"sv),
      TEntryRow::Relation(CustomerVarious, "CustomerNumber"sv, "CustomerVarious"sv, "CustomerNumber"sv),
      TEntryRow::Relation(CustomerXTABFollowUP, "CustomerNumber"sv, "CustomerXTABFollowUP"sv,
                          "CustomerNumber"sv),
      TEntryRow::Relation(DKStatSubmitLog, "CustomerNumber"sv, "DKStatSubmitLog"sv,
                          "FK_HotelCustomerNumber"sv),
      TEntryRow::Relation(FolioBillXTab, "CustomerNumber"sv, "FolioBillXTab"sv, "HotelCustomerNumber"sv),
      TEntryRow::Relation(Folios, "CustomerNumber"sv, "Folios"sv, "HotelCustomerNumber"sv),
      TEntryRow::Relation(FoliosGroupNameXTab, "CustomerNumber"sv, "FoliosGroupNameXTab"sv,
                          "FKCustomerNumber"sv),
      TEntryRow::Relation(GDPRApproveCustomerXTab, "CustomerNumber"sv, "GDPRApproveCustomerXTab"sv,
                          "FK_CustomerNumber"sv),
      TEntryRow::Relation(GDPRMail, "CustomerNumber"sv, "GDPRMail"sv, "CustomerNumber"sv),
      TEntryRow::Relation(HotelColorXTab, "CustomerNumber"sv, "HotelColorXTab"sv, "FKHotelCustomerNumber"sv),
      TEntryRow::Relation(HotelManagerAdditional, "CustomerNumber"sv, "HotelManagerAdditional"sv,
                          "FK_HotelCustomerNumber"sv),
      TEntryRow::Relation(HotelSetupValueXTab, "CustomerNumber"sv, "HotelSetupValueXTab"sv,
                          "CustomerNumber"sv),
      TEntryRow::Relation(InetCustomer, "CustomerNumber"sv, "InetCustomer"sv, "CustomerNumber"sv),
      TEntryRow::Relation(Invoice, "CustomerNumber"sv, "Invoice"sv, "FkCustomerHotel"sv),
      TEntryRow::Relation(Invoices, "CustomerNumber"sv, "Invoices"sv, "HotelCustomerNumber"sv),
      TEntryRow::Relation(KeySystemHotelXTAB, "CustomerNumber"sv, "KeySystemHotelXTAB"sv,
                          "HotelCustomerNumber"sv),
      TEntryRow::Relation(LocationCustomerXTab, "CustomerNumber"sv, "LocationCustomerXTab"sv,
                          "FKCustomerNumber"sv),
      TEntryRow::Relation(LockedCustomers, "CustomerNumber"sv, "LockedCustomers"sv, "CustomerNumber"sv),
      TEntryRow::Relation(MailAddresses, "CustomerNumber"sv, "MailAddresses"sv, "CustomerNumber"sv),
      TEntryRow::Relation(MailAddressesHidden, "CustomerNumber"sv, "MailAddressesHidden"sv,
                          "CustomerNumber"sv),
      TEntryRow::Relation(MISHistory, "CustomerNumber"sv, "MISHistory"sv, "FK_HotelCustomerNumber"sv),
      TEntryRow::Relation(NoteContents, "CustomerNumber"sv, "NoteContents"sv, "CustomerNumber"sv),
      TEntryRow::Relation(PersonelHotelXTab, "CustomerNumber"sv, "PersonelHotelXTab"sv,
                          "FK_HotelCustomerNumber"sv),
      TEntryRow::Relation(PrinterTypeTemplateXtab, "CustomerNumber"sv, "PrinterTypeTemplateXtab"sv,
                          "FkCustomerHotel"sv),
      TEntryRow::Relation(RateLevelChannelCustomerXTab, "CustomerNumber"sv, "RateLevelChannelCustomerXTab"sv,
                          "FKCustomerNumber"sv),
      TEntryRow::Relation(ReportAutomationCustomerXTab, "CustomerNumber"sv, "ReportAutomationCustomerXTab"sv,
                          "FK_CustomerNumber"sv),
      TEntryRow::Relation(ReservationAddressAllContactsLinkID, "CustomerNumber"sv, "ReservationAddress"sv,
                          "AllContactsLinkID"sv),
      TEntryRow::Relation(ReservationAddressContactpersonCustomerNumber, "CustomerNumber"sv,
                          "ReservationAddress"sv, "ContactpersonCustomerNumber"sv),
      TEntryRow::Relation(ReservationAddressLINK, "CustomerNumber"sv, "ReservationAddress"sv, "LINK"sv),
      TEntryRow::Relation(ReservationAddressHiddenAllContactsLinkID, "CustomerNumber"sv,
                          "ReservationAddressHidden"sv, "AllContactsLinkID"sv),
      TEntryRow::Relation(ReservationAddressHiddenContactpersonCustomerNumber, "CustomerNumber"sv,
                          "ReservationAddressHidden"sv, "ContactpersonCustomerNumber"sv),
      TEntryRow::Relation(ReservationAddressHiddenLink, "CustomerNumber"sv, "ReservationAddressHidden"sv,
                          "Link"sv),
      TEntryRow::Relation(ReservationCustomerCodeXTAB, "CustomerNumber"sv, "ReservationCustomerCodeXTAB"sv,
                          "CustomerNumber"sv),
      TEntryRow::Relation(RoomTypeDifferential, "CustomerNumber"sv, "RoomTypeDifferential"sv,
                          "FKHotelCustomerNumber"sv),
      TEntryRow::Relation(Transactions, "CustomerNumber"sv, "Transactions"sv, "HotelCustomerNumber"sv),
      TEntryRow::Relation(Ware, "CustomerNumber"sv, "Ware"sv, "CustomerNumber"sv),
  };
  // Ten lookups in the definitions that follow refer to this table by the text "Customer" and
  // fetch LastName as ftString 60, the size given for LASTNAME above. Widening the column or
  // renaming the table means changing those rows too, since the compiler sees no connection
  // between them.
  SetTableName("Customer"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The relation to CustomerFieldsPerHotel has a key of two columns, written with a semicolon and
// paired by position. Customer 5 at hotel 2 therefore belongs to the row (5, 2) and not to (5, 3).
// The column order must be the same in both strings; swapping it on one side would compare
// customer numbers with hotel numbers, which are both integers and so raise no type error. The
// lookup adds the Name of the allotment.
TCustomerAllotmentsXTabDef::TCustomerAllotmentsXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllotmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ALLOTMENTSXTAB_ALLOTMENTSFK, TFieldType::ftString, 50, "AllotmentNumber"sv,
                        "Allotments"sv, "AllotmentNumber"sv, "Name"sv),
      TEntryRow::Relation(CUSTOMERFIELDSPERHOTELFK, "CustomerNumber;HotelNumber"sv,
                          "CustomerFieldsPerHotel"sv, "CustomerNumber;HotelNumber"sv),
  };
  SetTableName("CustomerAllotmentsXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Only the attachment side is described: the lookup matches AttachmentNumber and reads Name, up to
// 255. CustomerNumber has no lookup or relation row, and Customer does not list this table among
// its relations, so going from a customer to the attachments requires a condition on
// CustomerNumber in the query.
TCustomerAttachmentXTabDef::TCustomerAttachmentXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AttachmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ATTACHMENTXTAB_ATTACHMENT, TFieldType::ftString, 255, "AttachmentNumber"sv,
                        "Attachment"sv, "AttachmentNumber"sv, "Name"sv),
  };
  SetTableName("CustomerAttachmentXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Creation and deletion of a card link are recorded as two keys into LogKalvero. The lookup names
// do not show which is which: LOGKALVERO1 belongs to LogNumberCreate, and LOGKALVERO, without a
// digit, belongs to LogNumberDelete. LogNumberCreate carries RK, while LogNumberDelete is given
// without a flag argument. The card itself is reached by a relation from FK_Card to PK_Card, so no
// card value is fetched.
TCustomerCardXTabDef::TCustomerCardXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_Card, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(LogNumberCreate, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(LogNumberDelete, TFieldType::ftInteger, 4),
      TEntryRow::Relation(CARDXTAB_CARD, "FK_Card"sv, "Card"sv, "PK_Card"sv),
      TEntryRow::Lookup(CUSTOMERCARDXTAB_CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(LOGKALVERO1, TFieldType::ftWideMemo, -1, "LogNumberCreate"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
      TEntryRow::Lookup(LOGKALVERO, TFieldType::ftWideMemo, -1, "LogNumberDelete"sv, "LogKalvero"sv,
                        "LogNumber"sv, "Text"sv),
  };
  SetTableName("CustomerCardXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Consists of two integer columns with RV and nothing else. In spite of their FK_ prefix neither
// has a lookup or relation row, and neither Customer nor ConferenceRooms has a relation to this
// table. Code that walks the relations of a customer will not come across these links, so they
// have to be handled on their own, for instance when customer data is copied or removed.
TCustomerConferenceRoomXtabDef::TCustomerConferenceRoomXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ConferenceRoomNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(FK_CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("CustomerConferenceRoomXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// CustomerNumber and EANType carry RK, while the EAN itself carries RV. EAN is text, not a number,
// so leading zeros are kept: 0401 and 401 are different values. EANType leads to the
// CustomerEANSDef table, which has an EANDescription column of its own with the same size of 200;
// the description here and the one for the type are stored separately.
TCustomerEANSDef::TCustomerEANSDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(EAN, TFieldType::ftString, 20, TEntryRow::RV),
      TEntryRow::Column(EANDescription, TFieldType::ftString, 200, TEntryRow::V),
      TEntryRow::Column(EANType, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMEREANS_CUSTOMERFKEY, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(FK_CUSTOMEREANS_EANTYPEFKEY, "EANType"sv, "CustomerEANSDef"sv, "EANType"sv),
  };
  SetTableName("CustomerEANS"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Mind the names: the table is called CustomerEANSDef, so its class gets a second Def, while
// TCustomerEANSDef describes the table CustomerEANS. The relation is the counterpart of the one in
// CustomerEANS and joins on the one-byte EANType, which both definitions must keep at the same
// width. EANText_Default carries RV and EANText only V, so the two texts are not declared alike.
TCustomerEANSDefDef::TCustomerEANSDefDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(EANDescription, TFieldType::ftString, 200, TEntryRow::V),
      TEntryRow::Column(EANText, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(EANText_Default, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(EANType, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Relation(CustomerEANS, "EANType"sv, "CustomerEANS"sv, "EANType"sv),
  };
  SetTableName("CustomerEANSDef"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// FK_UserId is matched with Personel.UserIDNumber and gives a LastName of 50, while the customer
// lookup gives a LastName of 60; both read a column of that name, from different tables. FK_UserId
// is also the one column here without a flag argument. The external reference is a relation to
// ExternalReference.ID and fetches no value, so its content has to be read from that table.
TCustomerExternalRefXtabDef::TCustomerExternalRefXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CreatedDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(FK_CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ExternalRefId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_UserId, TFieldType::ftInteger, 4),
      TEntryRow::Column(UpdatedDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Lookup(CUSTOMEREXTERNALREFXTAB_CUSTOMER, TFieldType::ftString, 60, "FK_CustomerNumber"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(EXTERNALREFERENCE, "FK_ExternalRefId"sv, "ExternalReference"sv, "ID"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserId"sv, "Personel"sv, "UserIDNumber"sv,
                        "LastName"sv),
  };
  SetTableName("CustomerExternalRefXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stores settings of a customer for a hotel, so CustomerNumber and HotelNumber both carry RK and
// together form the key by which CustomerAllotmentsXTab is related. ProvisionAccount,
// ProvisionBill and ProvisionPostOnGuest exist in Customer as well, and which of the two values
// applies is not settled by the definition. HotelNumber has no lookup or relation row, unlike
// CustomerNumber, whose lookup reads the LastName.
TCustomerFieldsPerHotelDef::TCustomerFieldsPerHotelDef(bool AValue) : TTableDef(AValue) {
  // There are four families of eight product columns: DayProductNumber, NextDayProductNumber,
  // OvernightProductNumber and NextOvernightProductNumber, each numbered 1 to 8. All 32 have a
  // relation to Products.ProductNumber, but those rows are not in numerical order, so check by
  // name and not by position when adding or removing one. A ninth slot would need four columns,
  // four relations and a ProductDate9. The ProductDate columns are time stamps with size 4, not
  // the 8 used for CreatedDateTime in CustomerExternalRefXtab.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(DayProductNumber1, TFieldType::ftInteger, 4),
      TEntryRow::Column(DayProductNumber2, TFieldType::ftInteger, 4),
      TEntryRow::Column(DayProductNumber3, TFieldType::ftInteger, 4),
      TEntryRow::Column(DayProductNumber4, TFieldType::ftInteger, 4),
      TEntryRow::Column(DayProductNumber5, TFieldType::ftInteger, 4),
      TEntryRow::Column(DayProductNumber6, TFieldType::ftInteger, 4),
      TEntryRow::Column(DayProductNumber7, TFieldType::ftInteger, 4),
      TEntryRow::Column(DayProductNumber8, TFieldType::ftInteger, 4),
      TEntryRow::Column(DiscountAll, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(DiscountFlat, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(DiscountHalls, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(DiscountMetting, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(DiscountPayTv, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(DiscountPhone, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(DiscountRooms, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(NextDayProductNumber1, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextDayProductNumber2, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextDayProductNumber3, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextDayProductNumber4, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextDayProductNumber5, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextDayProductNumber6, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextDayProductNumber7, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextDayProductNumber8, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextOvernightProductNumber1, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextOvernightProductNumber2, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextOvernightProductNumber3, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextOvernightProductNumber4, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextOvernightProductNumber5, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextOvernightProductNumber6, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextOvernightProductNumber7, TFieldType::ftInteger, 4),
      TEntryRow::Column(NextOvernightProductNumber8, TFieldType::ftInteger, 4),
      TEntryRow::Column(OvernightProductNumber1, TFieldType::ftInteger, 4),
      TEntryRow::Column(OvernightProductNumber2, TFieldType::ftInteger, 4),
      TEntryRow::Column(OvernightProductNumber3, TFieldType::ftInteger, 4),
      TEntryRow::Column(OvernightProductNumber4, TFieldType::ftInteger, 4),
      TEntryRow::Column(OvernightProductNumber5, TFieldType::ftInteger, 4),
      TEntryRow::Column(OvernightProductNumber6, TFieldType::ftInteger, 4),
      TEntryRow::Column(OvernightProductNumber7, TFieldType::ftInteger, 4),
      TEntryRow::Column(OvernightProductNumber8, TFieldType::ftInteger, 4),
      TEntryRow::Column(ProductDate1, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(ProductDate2, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(ProductDate3, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(ProductDate4, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(ProductDate5, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(ProductDate6, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(ProductDate7, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(ProductDate8, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(ProvisionAccount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ProvisionBill, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ProvisionNetto, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProvisionPostOnGuest, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProvisionRestaurant, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Lookup(CUSTOMERFIELDSPERHOTEL_CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER6,
                          "NextOvernightProductNumber6"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER3,
                          "NextOvernightProductNumber3"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER2,
                          "NextOvernightProductNumber2"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER1,
                          "NextOvernightProductNumber1"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER8, "OvernightProductNumber8"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER5,
                          "NextOvernightProductNumber5"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER4,
                          "NextOvernightProductNumber4"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER8, "DayProductNumber8"sv, "Products"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER7, "DayProductNumber7"sv, "Products"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER6, "DayProductNumber6"sv, "Products"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER8, "NextDayProductNumber8"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER1, "DayProductNumber1"sv, "Products"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER8,
                          "NextOvernightProductNumber8"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER7, "NextDayProductNumber7"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER7, "OvernightProductNumber7"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER6, "OvernightProductNumber6"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER5, "OvernightProductNumber5"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER4, "OvernightProductNumber4"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER3, "OvernightProductNumber3"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER2, "OvernightProductNumber2"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTOVERNIGHTPRODUCTNUMBER7,
                          "NextOvernightProductNumber7"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER2, "DayProductNumber2"sv, "Products"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER3, "DayProductNumber3"sv, "Products"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_OVERNIGHTPRODUCTNUMBER1, "OvernightProductNumber1"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER6, "NextDayProductNumber6"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER5, "NextDayProductNumber5"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER4, "NextDayProductNumber4"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER3, "NextDayProductNumber3"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER2, "NextDayProductNumber2"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_NEXTDAYPRODUCTNUMBER1, "NextDayProductNumber1"sv,
                          "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER5, "DayProductNumber5"sv, "Products"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(FK_CUSTOMERFIELDSPERHOTEL_DAYPRODUCTNUMBER4, "DayProductNumber4"sv, "Products"sv,
                          "ProductNumber"sv),
      TEntryRow::Relation(CustomerAllotmentsXTab, "CustomerNumber;HotelNumber"sv, "CustomerAllotmentsXTab"sv,
                          "CustomerNumber;HotelNumber"sv),
  };
  SetTableName("CustomerFieldsPerHotel"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Connects customers with geographic entries, and a customer can have several: customer 10 in
// areas 2 and 6 gives the rows (10, 2) and (10, 6). Both ends are lookups, so a row can be
// displayed with the LastName from Customer and the Text from Geographic without further joins.
// The table has no columns beyond its two keys.
TCustomerGeographicDef::TCustomerGeographicDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GeographicNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CUSTOMERGEOGRAPHIC_CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(GEOGRAPHIC_GEOGRAPHIC, TFieldType::ftString, 30, "GeographicNumber"sv, "Geographic"sv,
                        "GeographicNumber"sv, "Text"sv),
  };
  SetTableName("CustomerGeographic"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Membership is not kept here but in Customer.CustomerGroupID, a single column, so a customer
// refers to one group at a time; moving it to another group overwrites the earlier one. This
// differs from CustomerGeographic, where a table of pairs allows several. The relation goes from
// the auto-increment ID to that column and is the counterpart of CUSTOMERGROUP in Customer.
TCustomerGroupDef::TCustomerGroupDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Groupname, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Relation(Customer, "ID"sv, "Customer"sv, "CustomerGroupID"sv),
  };
  SetTableName("CustomerGroup"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Twenty columns repeat name, address and contact columns of Customer with the same types and
// sizes, so values can pass between the two tables without being cut off. If one of them is
// widened in Customer, it must be widened here as well. The row's own LastName and the lookup
// value are different things: the column holds what is stored here, while CUSTOMERHIDDEN_CUSTOMER
// reads the present LastName from Customer by way of FKCustomerNumber. CountryNumber has no lookup
// here, although it has one in Customer.
TCustomerHiddenDef::TCustomerHiddenDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Address1, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Address2, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Address3, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(AddressHidden, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CellPhoneNumber, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(CityOverWrite, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FaxNumber, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(FirstName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(FKCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(GenderTitle, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(LastName, TFieldType::ftString, 60, TEntryRow::V),
      TEntryRow::Column(MemberCardNumber, TFieldType::ftString, 128, TEntryRow::V),
      TEntryRow::Column(MiddleName, TFieldType::ftString, 40, TEntryRow::V),
      TEntryRow::Column(PassPortNumber, TFieldType::ftString, 25, TEntryRow::V),
      TEntryRow::Column(PhoneNumber, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(Suffix, TFieldType::ftString, 40, TEntryRow::V),
      TEntryRow::Column(TelexNumber, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Column(Title, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(WWWAddress, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ZipCodeOverwrite, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Lookup(CUSTOMERHIDDEN_CUSTOMER, TFieldType::ftString, 60, "FKCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("CustomerHidden"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ImageName, a string of up to 255, carries RK next to CustomerNumber, so the name is part of what
// identifies an entry and there is no separate image number. Renaming an image therefore changes a
// key value and not just a label. SortNumber has four bytes here, against one byte in the category
// tables.
TCustomerImagesXTABDef::TCustomerImagesXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ImageName, TFieldType::ftString, 255, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(CUSTOMERIMAGES_CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("CustomerImagesXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Both numbers refer to Customer, so a row links one customer to another. For CustomerLinkNumber
// 20 and CustomerNumber 10, CUSTOMERLINKS_CUSTOMER reads the LastName of customer 10 and
// CUSTOMERLINKS_CUSTOMER1 that of customer 20. Customer has two relations to this table, one for
// each column; finding all links of a customer, whichever side it is on, means following both.
// LinkTypeNumber is one byte and has no lookup for a description.
TCustomerLinksDef::TCustomerLinksDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CustomerLinkNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(LinkTypeNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Lookup(CUSTOMERLINKS_CUSTOMER, TFieldType::ftString, 60, "CustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(CUSTOMERLINKS_CUSTOMER1, TFieldType::ftString, 60, "CustomerLinkNumber"sv,
                        "Customer"sv, "CustomerNumber"sv, "LastName"sv),
  };
  SetTableName("CustomerLinks"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Consists of plain columns only: no K or RK, no lookup and no relation, so the numbers for
// customer, hotel, folio and invoice must be joined by hand. CustomerNumber, ReservationStatus and
// SegmentNumber carry RV, the remaining columns V. SegmentNumber has four bytes here but two in
// Customer, so a value copied to Customer has to fit ftSmallint. Turnover is split into five
// decimal columns without a stored total; a total has to be added up from rooms, halls, day
// meetings, restaurant and other.
TCustomerOrdreBookDef::TCustomerOrdreBookDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BonusPoints, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(ContactpersonCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Correction, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(DateForValue, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(FolioNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(InvoiceNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfCXLRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfHalls, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfNightRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfNoShowRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfPaxDaymeetings, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfPaxHalls, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfPaxRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfStaysDaymeetings, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfStaysRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ReadOnly, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ReservationStatus, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(SegmentNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(TurnOverDaymeetings, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TurnOverHalls, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TurnOverOther, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TurnOverRestaurant, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(TurnOverRooms, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(WarePayment, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(WareType, TFieldType::ftSmallint, 2, TEntryRow::V),
  };
  // Queries must use the spelling Ordre exactly as it stands, because this text is the name under
  // which the definition is registered.
  SetTableName("CustomerOrdreBook"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// CustomerID, not CustomerNumber, is the column matched with Customer.CustomerNumber, both in the
// lookup here and in the CustomerOTA relation of Customer. CustomerNumber carries RK as well but
// has no lookup or relation row. For a row with CustomerID 7 and CustomerNumber 31, the looked-up
// LastName is that of customer 7; joining on the column with the matching name would bring in
// customer 31. RequestorID is the third column with RK and leads to OTARequestor.
TCustomerOTADef::TCustomerOTADef(bool AValue) : TTableDef(AValue) {
  // Three lookups lead to Ware and differ only in their key: FK_Payment for WAREPAYMENT,
  // FK_PaymentInhouse for WAREPAYMENTINHOUSE and FK_DefaultExtra for WARE. FK_DefaultProductNumber
  // has a relation to Products, whereas FK_DefaultDayProductNumber carries V and has none, so its
  // product must be fetched separately. FK_DefaultTurnawayCode is matched with
  // CancellationCodes.Number and has two bytes, not the four of the other foreign keys.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AdultChildSynchronous, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AdultRateToSend, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AllowSyncMessage, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AltResNoPostfix, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(AlwaysPostInvCountNotif, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AttentionLinkID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AttentionName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(AvailabilityID, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(AvailabilityType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(AvbltyIntvalInMinutes, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(AvbltyIsPullMethod, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(BonusPointRatio, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(BrandCode, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(CentralizedAllotment, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ChainCode, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ChannelTypeID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CommissionKind, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CredentialTypeID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CustomerID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(DaysToSend, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_DefaultDayProductNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_DefaultExtra, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_DefaultProductNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_DefaultRoomType, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_DefaultTurnawayCode, TFieldType::ftSmallint, 2),
      TEntryRow::Column(FK_Payment, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_PaymentInhouse, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_RoomTypeDifferential, TFieldType::ftInteger, 4),
      TEntryRow::Column(HotelAvailNotifSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HotelBookingRuleSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HotelCode, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(HotelCodeIncoming, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(HotelGetMsgSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HotelInvAdjustSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HotelInvCountNotifSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HotelName, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(HotelRateAmountNotifSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HotelResNotifAddHalls, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HotelResNotifSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HTNGFromSystemID, TFieldType::ftString, 200, TEntryRow::V),
      TEntryRow::Column(HTNGHeaderActive, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(HTNGToSystemID, TFieldType::ftString, 200, TEntryRow::V),
      TEntryRow::Column(InventoryAllocated, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(InventoryPerCountType, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(LoyaltyCertificateRedemptionNoNegativ, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(LoyaltyCertificateRedemptionSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OTA_HotelResNotifBeforeArrDays, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(OTAFunctionKind, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OutboundOverbookData, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OutboundPerDay, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Overbooking, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Password, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(KalveroDirectCheckoutSMS, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(KalveroDirectServiceURL, TFieldType::ftString, 300, TEntryRow::V),
      TEntryRow::Column(PostingURL, TFieldType::ftString, 300, TEntryRow::V),
      TEntryRow::Column(ProfileCreateNotifSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProfileModifyNotifSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ProfileReadNotifSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PullReservationSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RateAmountAsRatePlanNotif, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RateChildRelativeToAdult, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RateElementPerPax, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RateIncludeRelated, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RateNumberOfAdult, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(RateNumberOfChild1, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(RateNumberOfChild2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ReadRQCPRSend, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RequestorID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SendRoomTypeAvailability, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(UpdateRealTime, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(UserName, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(XMLTargetNameSpace, TFieldType::ftString, 300, TEntryRow::V),
      TEntryRow::Column(YPSingleRateNumberOfRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(CANCELLATIONCODES, TFieldType::ftString, 50, "FK_DefaultTurnawayCode"sv,
                        "CancellationCodes"sv, "Number"sv, "Text"sv),
      TEntryRow::Lookup(CUSTOMEROTA_CUSTOMER, TFieldType::ftString, 60, "CustomerID"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(OTAREQUESTOR, "RequestorID"sv, "OTARequestor"sv, "RequestorID"sv),
      TEntryRow::Relation(PRODUCTS, "FK_DefaultProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(ROOMTYPEDIFFERENTIAL, "FK_RoomTypeDifferential"sv, "RoomTypeDifferential"sv,
                          "Id"sv),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "FK_DefaultRoomType"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
      TEntryRow::Lookup(WAREPAYMENT, TFieldType::ftString, 50, "FK_Payment"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Lookup(WAREPAYMENTINHOUSE, TFieldType::ftString, 50, "FK_PaymentInhouse"sv, "Ware"sv,
                        "WareNumber"sv, "Warename"sv),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "FK_DefaultExtra"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("CustomerOTA"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Fills 42 members of the catalogue, one for each definition above and in the same order. It
// returns nothing, so the result is seen only in the members, which must not be used as tables
// before this has run. A new table needs a definition class, a member and a line here; without the
// line the program still compiles, but this method leaves that member unset. Calling it again runs
// every CreateTable once more and assigns the members anew.
void TKalveroDef::CreateTablesCategoryXTabCategoryGroup() {
  // CreateTable gets no function argument from which a type could be deduced, so every line has to
  // name the definition class in angle brackets. When copying a line, change both sides: the
  // member on the left and the class on the right.
  CategoryXTabCategoryGroup = CreateTable<TCategoryXTabCategoryGroupDef>();
  CategoryXTabCustomer = CreateTable<TCategoryXTabCustomerDef>();
  ChainRoomTypes = CreateTable<TChainRoomTypesDef>();
  CheckItem = CreateTable<TCheckItemDef>();
  CleaningStations = CreateTable<TCleaningStationsDef>();
  CleanStatusLog = CreateTable<TCleanStatusLogDef>();
  // Color and ColorRGB name each other in their relations, so no order of these lines could have
  // both targets created beforehand. Because the rows give their targets as text, building Color
  // does not require a ColorRGB object to be passed in.
  Color = CreateTable<TColorDef>();
  ColorHotelXTAB = CreateTable<TColorHotelXTABDef>();
  ColorRGB = CreateTable<TColorRGBDef>();
  ConferenceRoomBrisaneXTab = CreateTable<TConferenceRoomBrisaneXTabDef>();
  ConferenceRooms = CreateTable<TConferenceRoomsDef>();
  // The endings Xtab, XTab and XTAB occur side by side among these members, and C++ tells them
  // apart. Take the spelling from the class name, which matches its member in every line here
  // apart from the leading T and the final Def.
  ConferenceRoomsCategoryGroupXtab = CreateTable<TConferenceRoomsCategoryGroupXtabDef>();
  ConferenceRoomsCategoryXtab = CreateTable<TConferenceRoomsCategoryXtabDef>();
  // This member is written with a small r in Conferenceroom, as are ConferenceroomSubtypes,
  // ConferenceroomsXTab and ConferenceroomTables below, while the other members of the group use
  // ConferenceRoom. The spelling follows the text passed to SetTableName in the class concerned.
  ConferenceroomSetup = CreateTable<TConferenceroomSetupDef>();
  ConferenceRoomStatusType = CreateTable<TConferenceRoomStatusTypeDef>();
  ConferenceRoomSubTypeRoomsEXTab = CreateTable<TConferenceRoomSubTypeRoomsEXTabDef>();
  ConferenceroomSubtypes = CreateTable<TConferenceroomSubtypesDef>();
  ConferenceroomsXTab = CreateTable<TConferenceroomsXTabDef>();
  ConferenceroomTables = CreateTable<TConferenceroomTablesDef>();
  ConferenceRoomTypes = CreateTable<TConferenceRoomTypesDef>();
  Countries = CreateTable<TCountriesDef>();
  CountryGroups = CreateTable<TCountryGroupsDef>();
  CreditCardType = CreateTable<TCreditCardTypeDef>();
  CreditCardTypeWareXTab = CreateTable<TCreditCardTypeWareXTabDef>();
  Currency = CreateTable<TCurrencyDef>();
  CurrencyRate = CreateTable<TCurrencyRateDef>();
  // Customer is created before the tables that look up its LastName, but it also names many of
  // them in its own relations, so this order does not mean that the targets of a definition exist
  // when it is built.
  Customer = CreateTable<TCustomerDef>();
  CustomerAllotmentsXTab = CreateTable<TCustomerAllotmentsXTabDef>();
  CustomerAttachmentXTab = CreateTable<TCustomerAttachmentXTabDef>();
  CustomerCardXTab = CreateTable<TCustomerCardXTabDef>();
  CustomerConferenceRoomXtab = CreateTable<TCustomerConferenceRoomXtabDef>();
  // The next two lines are easy to mix up: TCustomerEANSDef, with one Def, belongs to the member
  // CustomerEANS, and TCustomerEANSDefDef belongs to CustomerEANSDef. Swapped classes would put
  // the list of types where the customers' own numbers are expected.
  CustomerEANS = CreateTable<TCustomerEANSDef>();
  CustomerEANSDef = CreateTable<TCustomerEANSDefDef>();
  CustomerExternalRefXtab = CreateTable<TCustomerExternalRefXtabDef>();
  CustomerFieldsPerHotel = CreateTable<TCustomerFieldsPerHotelDef>();
  CustomerGeographic = CreateTable<TCustomerGeographicDef>();
  CustomerGroup = CreateTable<TCustomerGroupDef>();
  CustomerHidden = CreateTable<TCustomerHiddenDef>();
  CustomerImagesXTAB = CreateTable<TCustomerImagesXTABDef>();
  CustomerLinks = CreateTable<TCustomerLinksDef>();
  CustomerOrdreBook = CreateTable<TCustomerOrdreBookDef>();
  CustomerOTA = CreateTable<TCustomerOTADef>();
}

} // namespace kalvero
