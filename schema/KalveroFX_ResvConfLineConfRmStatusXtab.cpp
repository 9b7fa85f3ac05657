// Table definitions of the catalogue, ResvConfLineConfRmStatusXtab to Transactions.
#include "schema/KalveroFX.h"

namespace kalvero {

// Builds the definitions of 62 database tables, turning a constant row list per table into a name,
// columns and links to other tables. The base TTableDef is constructed first with AValue, then the
// body sets the name and hands the rows to AddEntryRows. Column rows give a member, type, size and
// usually flags; Relation rows pair a local key with a key elsewhere; Lookup rows also name one
// field of the linked table, with its type and size. Links are text, so a definition needs no
// partner object. The method at the end creates one object per class and stores it in TKalveroDef.
TResvConfLineConfRmStatusXtabDef::TResvConfLineConfRmStatusXtabDef(bool AValue) : TTableDef(AValue) {
  // One constant copy serves every instance of the class. Being static, it outlives the
  // constructor, and so do the literals its string views point at. Being constexpr, it accepts
  // constant values alone, so nothing that depends on AValue can go into a row. The key names on
  // the two sides of a link may differ: FK_ReservationConferenceLineNumber leads to
  // ReservationConfLineNumber, so neither can be worked out from the other.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ConferenceRoomStatusTypeID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ReservationConferenceLineNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(CONFERENCEROOMSTATUSTYPE, "FK_ConferenceRoomStatusTypeID"sv,
                          "ConferenceRoomStatusType"sv, "ConferenceRoomStatusTypeID"sv),
      TEntryRow::Relation(RESERVATIONCONFERENCELINE, "FK_ReservationConferenceLineNumber"sv,
                          "ReservationConferenceLine"sv, "ReservationConfLineNumber"sv),
  };
  // Runs in the body because SetTableName needs the finished TTableDef base. In each class here
  // the text is the class name without the leading T and the trailing Def, letter case included,
  // so TstockDef yields stock.
  SetTableName("ResvConfLineConfRmStatusXtab"sv);
  // The array decays to a pointer in this call, so its length has to travel separately. std::size
  // takes it from the array type: two Column rows and two Relation rows give 4. A row can be added
  // or removed without touching this line, whereas a hand-kept count could cut off rows or read
  // past the end.
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Connects rooms with allocation profiles and adds a SortNumber per pair. The ROOMS lookup matches
// on RoomNumber but fetches Number, which is a different column of Rooms, so the two values must
// not be swapped. Its ftInteger and size 4 repeat how TRoomsDef declares Number; if that
// declaration changes, this row has to change with it.
TRoomAllocationProfileXTabDef::TRoomAllocationProfileXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllocationProfileNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(RoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SortNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Lookup(ALLOCATIONPROFILEXTAB_ALLOCATIONPROFILE, TFieldType::ftString, 30,
                        "AllocationProfileNumber"sv, "AllocationProfile"sv, "AllocationProfileNumber"sv,
                        "Text"sv),
      TEntryRow::Lookup(ROOMS, TFieldType::ftInteger, 4, "RoomNumber"sv, "Rooms"sv, "RoomNumber"sv,
                        "Number"sv),
  };
  SetTableName("RoomAllocationProfileXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Declares 31 columns, nine of them marked RK: DateStamp, HotelNumber, PointOfSaleNumber,
// ProductNumber, RequestorID, ReservationGroup, RoomTypeNumber, SegmentNumber and SoldRoomType.
// The remaining 22 hold counts and a price under V. There is no Relation or Lookup row, so code
// that needs the room type or segment behind a number has to find it by itself.
TRoomBookingStatusDef::TRoomBookingStatusDef(bool AValue) : TTableDef(AValue) {
  // The counters do not share one width. NumberOfConfirmed is an ftSmallint, which ends at 32767,
  // while NumberOfOccupied is an ftInteger. Code that adds counters up should do so in the wider
  // type. DateStamp is text of size 8 and not a timestamp, so date arithmetic needs a conversion
  // first.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Adults, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Children1, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Children2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftString, 8, TEntryRow::RK),
      TEntryRow::Column(FreeRoomsAllotment, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(NumberOfConfirmed, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(NumberOfDayrooms, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(NumberOfGuaranteed, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(NumberOfOccupied, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfOccupiedGroup, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfOutForService, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfOutOfOrder, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(NumberOfProvisionals, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(NumberOfRoomsSoldAttendee, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfRoomsSoldCourse, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfRoomsSoldToday, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(NumberOfTentative, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(NumberOfWaitinglists, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PaxAllotment, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PointOfSaleNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RequestorID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ReservationGroup, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SegmentNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SoldPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(SoldRooms, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SoldRoomType, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(SoldSubRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(TotalRoomsAllotment, TFieldType::ftSmallint, 2, TEntryRow::V),
  };
  SetTableName("RoomBookingStatus"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// A five-column counterpart of RoomBookingStatus. Each row repeats the name, type, size and flags
// used there, so a type change in one of the two constructors has to be considered in the other.
// The RK set shrinks from nine columns to three: DateStamp, HotelNumber and SoldRoomType. Point of
// sale, product, segment and room type cannot be told apart in this table.
TRoomBookingStatusInsaleDef::TRoomBookingStatusInsaleDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftString, 8, TEntryRow::RK),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SoldPrice, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(SoldRooms, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SoldRoomType, TFieldType::ftSmallint, 2, TEntryRow::RK),
  };
  SetTableName("RoomBookingStatusInsale"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds notes, a color and filter values under a DateStamp and HotelNumber pair marked RK.
// DateStamp is an ftTimeStamp here but 8-character text in RoomBookingStatus and
// RoomBookingStatusInsale. Matching rows of these tables by day therefore needs a conversion,
// although the column name is the same in all three.
TRoomBookingStatusYieldDef::TRoomBookingStatusYieldDef(bool AValue) : TTableDef(AValue) {
  // The three ftWideMemo rows pass -1 as size, as the other memo rows in these definitions do. It
  // is no length, so code that adds up sizes or reserves buffers from them must treat memo columns
  // separately.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ActivityNote, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RK),
      TEntryRow::Column(DayColor, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(IsClosed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(OnlineYieldFilter, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OnlineYieldFilterHall, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SalesNote, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(TableBookingNote, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(YieldFilter, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("RoomBookingStatusYield"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// ID is an auto-increment column, so rows are told apart by it and not by room or date. RoomNumber
// starts the ROOMS lookup and carries R without V, the pattern of several other link columns here.
// TRoomsDef declares the way back with its RoomCleaningDate row, so renaming RoomNumber means
// editing the text in both constructors.
TRoomCleaningDateDef::TRoomCleaningDateDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CleaningDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(CleanStatus, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(RoomNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Lookup(ROOMS, TFieldType::ftInteger, 4, "RoomNumber"sv, "Rooms"sv, "RoomNumber"sv,
                        "Number"sv),
  };
  SetTableName("RoomCleaningDate"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stores one reading per row: MeterType and ReadType are single bytes, limited to 0 to 255, and
// MeterValue holds the figure. A further kind of meter needs a new MeterType value and no new
// column. FK_RoomNumber is the linked column; GuestNumber and ReferenceNumber are plain numbers
// with no Relation row to follow.
TRoomMeterEXtDef::TRoomMeterEXtDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_RoomNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(MeterType, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(MeterValue, TFieldType::ftFMTBcd, 4, TEntryRow::RV),
      TEntryRow::Column(ReadType, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Lookup(ROOMS, TFieldType::ftInteger, 4, "FK_RoomNumber"sv, "Rooms"sv, "RoomNumber"sv,
                        "Number"sv),
  };
  SetTableName("RoomMeterEXt"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Keeps four meter figures side by side in one row, where RoomMeterEXt spreads them over rows with
// a MeterType. RoomNumber is marked RK, yet no row here points to Rooms, and TRoomsDef lists no
// relation to this table either. A join between the two has to be written by the caller.
TRoomMetersDef::TRoomMetersDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ColdWater, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Electricity, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(Heat, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(RoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(WarmWater, TFieldType::ftFMTBcd, 4, TEntryRow::V),
  };
  SetTableName("RoomMeters"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pairs a room with a subtype; both columns are marked RK and nothing else is stored. The local
// SubTypeNumber matches RoomSubTypeNumber in RoomSubTypes, so the key names differ on the two
// sides. The lookup asks for Text as an ftString of 50, the size TRoomSubTypesDef gives that
// column, and would need updating if the column were widened.
TRoomRoomSubTypeXTabDef::TRoomRoomSubTypeXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(RoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(SubTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ROOMSUBTYPEXTAB_ROOMS, TFieldType::ftInteger, 4, "RoomNumber"sv, "Rooms"sv,
                        "RoomNumber"sv, "Number"sv),
      TEntryRow::Lookup(ROOMSUBTYPES, TFieldType::ftString, 50, "SubTypeNumber"sv, "RoomSubTypes"sv,
                        "RoomSubTypeNumber"sv, "Text"sv),
  };
  SetTableName("RoomRoomSubTypeXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Central room table, with two numbers that are easy to mix up. RoomNumber, marked RK, is what the
// links to and from this table use. Number is a separate RV column, and it is the field that
// lookups in other definitions fetch. For example, a RoomCleaningDate row with RoomNumber 17
// yields the Number of the room whose RoomNumber is 17, which may be another value.
TRoomsDef::TRoomsDef(bool AValue) : TTableDef(AValue) {
  // Links follow the columns in two groups. The first four, with member names in upper case, start
  // from a column of this table and lead to one of another: CLEANINGSTATIONS, KEYSYSTEM,
  // ROOMTYPES1 and SECTORS1. Their local columns are the four that leave out the flag argument.
  // The nine rows after them start from RoomNumber and lead to tables that hold it. RoomXTab is
  // reached twice, through FK_Room and FK_RoomCollect, hence the longer member name
  // RoomXTabFK_Room.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ChargeHeat, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CleaningStation, TFieldType::ftInteger, 4),
      TEntryRow::Column(CleanStatus, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(DoubleBookingAllowed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ELECTRICITY, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(Extrabeds, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(FK_KeySystemID, TFieldType::ftInteger, 4),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(InternetAccessAllowed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(KeyCode, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(KeyPuncher, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(LeaveRoomCount, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(LINK, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(NOTES, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(Number, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(OwnerSettlementPercent, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(OwnerSettlementPercentOwnUse, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(OwnerSettlementPercentReferral, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(OwnerSettlementType, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(ParentRoomNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Parking, TFieldType::ftString, 20, TEntryRow::V),
      TEntryRow::Column(PeriodiclyOutOfOrder, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RoomNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RoomSize, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(RoomTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(Sector, TFieldType::ftInteger, 4),
      TEntryRow::Column(SideHouseCleanStatus, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SideHouseNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Lookup(CLEANINGSTATIONS, TFieldType::ftString, 20, "CleaningStation"sv, "CleaningStations"sv,
                        "CleaningStationNumber"sv, "Name"sv),
      TEntryRow::Relation(KEYSYSTEM, "FK_KeySystemID"sv, "KeySystem"sv, "KeySystemID"sv),
      TEntryRow::Lookup(ROOMTYPES1, TFieldType::ftString, 10, "RoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
      TEntryRow::Lookup(SECTORS1, TFieldType::ftString, 20, "Sector"sv, "Sectors"sv, "SectorNumber"sv,
                        "Name"sv),
      TEntryRow::Relation(CleanStatusLog, "RoomNumber"sv, "CleanStatusLog"sv, "FK_RoomNumber"sv),
      TEntryRow::Relation(FollowupRoomsXtab, "RoomNumber"sv, "FollowupRoomsXtab"sv, "FK_RoomNumber"sv),
      TEntryRow::Relation(ReservationRoomLine, "RoomNumber"sv, "ReservationRoomLine"sv, "RoomNumber"sv),
      TEntryRow::Relation(RoomAllocationProfileXTab, "RoomNumber"sv, "RoomAllocationProfileXTab"sv,
                          "RoomNumber"sv),
      TEntryRow::Relation(RoomCleaningDate, "RoomNumber"sv, "RoomCleaningDate"sv, "RoomNumber"sv),
      TEntryRow::Relation(RoomMeterExt, "RoomNumber"sv, "RoomMeterExt"sv, "FK_RoomNumber"sv),
      TEntryRow::Relation(RoomRoomSubTypeXTab, "RoomNumber"sv, "RoomRoomSubTypeXTab"sv, "RoomNumber"sv),
      TEntryRow::Relation(RoomXTabFK_Room, "RoomNumber"sv, "RoomXTab"sv, "FK_Room"sv),
      TEntryRow::Relation(RoomXTab, "RoomNumber"sv, "RoomXTab"sv, "FK_RoomCollect"sv),
  };
  SetTableName("Rooms"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The column members repeat a table prefix, and its letter case varies: RoomsSidehouse_Description
// has a small h while the others have a capital H. C++ tells these apart, so the members have to
// be used exactly as written. RoomsSideHouse_RoomNumber has no link row, and TRoomsDef holds
// SideHouseNumber as an ordinary column.
TRoomsSideHouseDef::TRoomsSideHouseDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(RoomsSideHouse_CleaningStatus, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(RoomsSidehouse_Description, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(RoomsSideHouse_Number, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(RoomsSideHouse_RoomNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(RoomsSideHouse_SideHouseID, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(RoomsSideHouse_SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("RoomsSideHouse"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// SubtypeGroupNumber leaves out the flag argument and serves as the local key of SUBTYPEGROUP. The
// two rows after it lead the other way, to tables that store a subtype number. One calls it
// RoomSubTypeNumber, the other SubTypeNumber, so each target name has to be taken from the class
// that declares it.
TRoomSubTypesDef::TRoomSubTypesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Online, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(RoomSubTypeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SubtypeGroupNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Relation(SUBTYPEGROUP, "SubtypeGroupNumber"sv, "SubtypeGroup"sv, "SubtypeGroupNumber"sv),
      TEntryRow::Relation(ReservationRoomLineSubTypeXTab, "RoomSubTypeNumber"sv,
                          "ReservationRoomLineSubTypeXTab"sv, "RoomSubTypeNumber"sv),
      TEntryRow::Relation(RoomRoomSubTypeXTab, "RoomSubTypeNumber"sv, "RoomRoomSubTypeXTab"sv,
                          "SubTypeNumber"sv),
  };
  SetTableName("RoomSubTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Head table of a group. Item, per-date and product rows point back to its Id, and CustomerOTA
// does so through FK_RoomTypeDifferential. The foreign key is FK_RoomTypeDifferentialId in the
// first two and FKRoomTypeDifferentialId, without the underscore, in
// RoomTypeDifferentialProductsXTab. Copying a key name from one relation to the next would break
// the link.
TRoomTypeDifferentialDef::TRoomTypeDifferentialDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Color, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(DayType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(DifferentialType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(FKHotelCustomerNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(IsDefault, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "FKHotelCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Relation(CustomerOTA, "Id"sv, "CustomerOTA"sv, "FK_RoomTypeDifferential"sv),
      TEntryRow::Relation(RoomTypeDifferentialItem, "Id"sv, "RoomTypeDifferentialItem"sv,
                          "FK_RoomTypeDifferentialId"sv),
      TEntryRow::Relation(RoomTypeDifferentialPerDate, "Id"sv, "RoomTypeDifferentialPerDate"sv,
                          "FK_RoomTypeDifferentialId"sv),
      TEntryRow::Relation(RoomTypeDifferentialProductsXTab, "Id"sv, "RoomTypeDifferentialProductsXTab"sv,
                          "FKRoomTypeDifferentialId"sv),
  };
  SetTableName("RoomTypeDifferential"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Joins a product, a differential and a room type, and qualifies them by PersonCount and
// PersonType. Ratio is an ftFloat whose reading depends on the boolean InPercent in the same row,
// so the two should be loaded and saved together. The three FK columns carry R and the separate
// auto-increment Id carries K, so these definitions do not mark the combination as the identifier.
TRoomTypeDifferentialItemDef::TRoomTypeDifferentialItemDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_RoomTypeDifferentialId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(InPercent, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(PersonCount, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(PersonType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(Ratio, TFieldType::ftFloat, 8, TEntryRow::RV),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(ROOMTYPEDIFFERENTIALITEM_ROOMTYPEDIFFERENTIAL, "FK_RoomTypeDifferentialId"sv,
                          "RoomTypeDifferential"sv, "Id"sv),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "FK_RoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
  };
  SetTableName("RoomTypeDifferentialItem"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Ties a ShowRoomOption to a day for one differential. Rows are identified by the auto-increment
// Id, while DateStamp is an ordinary RV column. Nothing in this definition keeps a second row with
// the same date and differential out, so a reader should be ready to meet more than one.
TRoomTypeDifferentialPerDateDef::TRoomTypeDifferentialPerDateDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_RoomTypeDifferentialId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ShowRoomOption, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Relation(ROOMTYPEDIFFERENTIALPERDATE_ROOMTYPEDIFFERENTIAL, "FK_RoomTypeDifferentialId"sv,
                          "RoomTypeDifferential"sv, "Id"sv),
  };
  SetTableName("RoomTypeDifferentialPerDate"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Pure link table: its two columns, both marked RK, are also the local keys of its two relations.
// Neither side is a Lookup, so a caller that wants a product or differential name has to follow
// the relation to the other table.
TRoomTypeDifferentialProductsXTabDef::TRoomTypeDifferentialProductsXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FKProductNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FKRoomTypeDifferentialId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(PRODUCTSXTAB_PRODUCTS, "FKProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Relation(ROOMTYPEDIFFERENTIALPRODUCTSXTAB_ROOMTYPEDIFFERENTIAL, "FKRoomTypeDifferentialId"sv,
                          "RoomTypeDifferential"sv, "Id"sv),
  };
  SetTableName("RoomTypeDifferentialProductsXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Head of an update log. rtdulId is a plain ftInteger marked RK and not an auto-increment column,
// so whoever inserts a row has to supply the number. The same value must be at hand before the
// RoomTypeDifferentialUpdateLogXTab rows are written, because they refer to it. BasePrice and
// NumberOfDecimals are stored apart, and no row here connects them.
TRoomTypeDifferentialUpdateLogDef::TRoomTypeDifferentialUpdateLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(BasePrice, TFieldType::ftFMTBcd, 4, TEntryRow::RV),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(EndDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FromDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(NumberOfDecimals, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(rtdulId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ShowRoomOption, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserIdNumber"sv, "Personel"sv,
                        "UserIDNumber"sv, "LastName"sv),
      TEntryRow::Relation(RoomTypeDifferentialUpdateLogXTab, "rtdulId"sv,
                          "RoomTypeDifferentialUpdateLogXTab"sv, "FK_RTDifferentialUpdateLogId"sv),
  };
  SetTableName("RoomTypeDifferentialUpdateLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// FK_ForeignId is kept together with ForeignIdType, and both are marked RK along with the log
// number. No relation starts from FK_ForeignId, since one Relation row names one target table
// while here the type column travels with the number. Number 8 under two different types thus
// makes two distinct rows. The update log itself is reached through rtdulId.
TRoomTypeDifferentialUpdateLogXTabDef::TRoomTypeDifferentialUpdateLogXTabDef(bool AValue)
    : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ForeignId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_RTDifferentialUpdateLogId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(ForeignIdType, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(ROOMTYPEDIFFERENTIALUPDATELOGXTAB_ROOMTYPEDIFFERENTIALUPDATELOG,
                          "FK_RTDifferentialUpdateLogId"sv, "RoomTypeDifferentialUpdateLog"sv, "rtdulId"sv),
  };
  SetTableName("RoomTypeDifferentialUpdateLogXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Sets NumberOfOBRoom for a room type over a span from StartDate to EndDate. Both ends are
// ftTimeStamp columns and no row states an order between them or keeps spans apart, so overlapping
// periods for one FK_RoomTypeNumber can exist as far as this definition goes. Identification rests
// on the auto-increment Id.
TRoomTypeOverbookingDef::TRoomTypeOverbookingDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(EndDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_RoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(NumberOfOBRoom, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(StartDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "FK_RoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
  };
  SetTableName("RoomTypeOverbooking"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Relates one room type to another with a Priority. Both numbers lead to RoomTypes, so two lookup
// members are needed: ROOMTYPES follows PrimaryRoomTypeNumber and ROOMTYPES1 follows
// SecondayRoomTypeNumber. The pair has a direction: primary 3 with secondary 5 is a different row
// from primary 5 with secondary 3, and each can have its own Priority.
TRoomtypeRoomTypeXTABDef::TRoomtypeRoomTypeXTABDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(PrimaryRoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Priority, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(SecondayRoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ROOMTYPES, TFieldType::ftString, 10, "PrimaryRoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
      TEntryRow::Lookup(ROOMTYPES1, TFieldType::ftString, 10, "SecondayRoomTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
  };
  SetTableName("RoomtypeRoomTypeXTAB"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Widely referenced table: fourteen of its relations lead to tables that store a room type number,
// among them Rooms, AllotmentLines and RoomTypeOverbooking. RoomTypeNumber is auto-increment, so
// its value exists only after the insert and dependent rows have to be written later. Byte columns
// such as MaxPax and SortNumber stop at 255.
TRoomTypesDef::TRoomTypesDef(bool AValue) : TTableDef(AValue) {
  // ROOMTYPES_ROOMTYPES points back into this same table. A row with UpgradeTypeNumber 5 fetches
  // the Type of the row whose RoomTypeNumber is 5. No row prevents a loop, so code that follows
  // upgrades step by step needs its own stop condition. The member for that column is Type_, while
  // lookups name it as Type. ParentRoomTypeNumber also holds a number but has no link row.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AutoAssignRoom, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(AutoCheckIn, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ChainRoomTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(ContainerSubType, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(DefaultPax, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(DepartureCleanMinutes, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ExtraBedNote, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ExtraBedNoteLimit, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(FK_Owner_WareGroupNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_Owner_WareNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MaxPax, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(NumberOfRoomsAllowed, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(NumberOfSubRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OBMaxNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OnlinePriority, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(OnlineRoomTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(OTAPricePax, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ParentRoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ResourceTypeNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(RoomTypeNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(StayCleanInterval, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(StayCleanMinutes, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(UpgradeTypeNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(UseType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(YPSingleRateNumberOfRooms, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(CHAINROOMTYPES, TFieldType::ftString, 10, "ChainRoomTypeNumber"sv, "ChainRoomTypes"sv,
                        "ChainRoomTypeNumber"sv, "Type"sv),
      TEntryRow::Relation(ONLINEROOMTYPES, "OnlineRoomTypeNumber"sv, "OnlineRoomTypes"sv,
                          "OnlineRoomTypeNumber"sv),
      TEntryRow::Lookup(ROOMTYPES_ROOMTYPES, TFieldType::ftString, 10, "UpgradeTypeNumber"sv, "RoomTypes"sv,
                        "RoomTypeNumber"sv, "Type"sv),
      TEntryRow::Relation(AllotmentLines, "RoomTypeNumber"sv, "AllotmentLines"sv, "RoomTypeNumber"sv),
      TEntryRow::Relation(CustomerOTA, "RoomTypeNumber"sv, "CustomerOTA"sv, "FK_DefaultRoomType"sv),
      TEntryRow::Relation(OTAInvCountNotifLog, "RoomTypeNumber"sv, "OTAInvCountNotifLog"sv,
                          "FKRoomTypeNumber"sv),
      TEntryRow::Relation(PacketItem_NEWRoomTypeXTab, "RoomTypeNumber"sv, "PacketItem_NEWRoomTypeXTab"sv,
                          "RoomTypeNumber"sv),
      TEntryRow::Relation(RateLevelInvRuleRoomTypeXtab, "RoomTypeNumber"sv, "RateLevelInvRuleRoomTypeXtab"sv,
                          "FK_RoomTypeNumber"sv),
      TEntryRow::Relation(RateLevelRoomTypeXTab, "RoomTypeNumber"sv, "RateLevelRoomTypeXTab"sv,
                          "FKRoomTypeNumber"sv),
      TEntryRow::Relation(ReservationRoomLine, "RoomTypeNumber"sv, "ReservationRoomLine"sv,
                          "BookedTypeNumber"sv),
      TEntryRow::Relation(Rooms, "RoomTypeNumber"sv, "Rooms"sv, "RoomTypeNumber"sv),
      TEntryRow::Relation(RoomTypeDifferentialItem, "RoomTypeNumber"sv, "RoomTypeDifferentialItem"sv,
                          "FK_RoomTypeNumber"sv),
      TEntryRow::Relation(RoomTypeOverbooking, "RoomTypeNumber"sv, "RoomTypeOverbooking"sv,
                          "FK_RoomTypeNumber"sv),
      TEntryRow::Relation(RoomTypeRoomTypeXTABPrimaryRoomTypeNumber, "RoomTypeNumber"sv,
                          "RoomTypeRoomTypeXTAB"sv, "PrimaryRoomTypeNumber"sv),
      TEntryRow::Relation(RoomTypeRoomTypeXTABSecondayRoomTypeNumber, "RoomTypeNumber"sv,
                          "RoomTypeRoomTypeXTAB"sv, "SecondayRoomTypeNumber"sv),
      TEntryRow::Relation(YieldRoomTypeXtabRoomType, "RoomTypeNumber"sv, "YieldRoomTypeXtab"sv, "RoomType"sv),
      TEntryRow::Relation(YieldRoomTypeXtab, "RoomTypeNumber"sv, "YieldRoomTypeXtab"sv, "UpgradeRoomType"sv),
  };
  SetTableName("RoomTypes"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Both columns hold room numbers, and each has its own lookup: ROOMS1 follows FK_RoomCollect and
// ROOMS follows FK_Room. The member with the suffix therefore belongs to the collecting column,
// which the names alone do not reveal. In TRoomsDef the plain member RoomXTab is paired with
// FK_RoomCollect and RoomXTabFK_Room with FK_Room.
TRoomXTabDef::TRoomXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_Room, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_RoomCollect, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(ROOMS1, TFieldType::ftInteger, 4, "FK_RoomCollect"sv, "Rooms"sv, "RoomNumber"sv,
                        "Number"sv),
      TEntryRow::Lookup(ROOMS, TFieldType::ftInteger, 4, "FK_Room"sv, "Rooms"sv, "RoomNumber"sv, "Number"sv),
  };
  SetTableName("RoomXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Small head table whose details are in RulesSetting. RuleType is a byte and Period an integer,
// and no lookup explains either value, so their meaning has to come from the code that reads them.
// Id is assigned on insert, which puts the rule before its settings whenever both are created
// together.
TRulesDef::TRulesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Period, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Rulename, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(RuleType, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Relation(RulesSetting, "Id"sv, "RulesSetting"sv, "FK_RuleId"sv),
  };
  SetTableName("Rules"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Belongs to a rule through FK_RuleId. Amount and Percentage are two independent ftFMTBcd columns
// under V, and nothing in the definition says that exactly one of them is filled. Readers should
// check which one holds a value. The BCD type keeps decimal fractions exact, which a conversion to
// a binary float would give up.
TRulesSettingDef::TRulesSettingDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Amount, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(FK_RuleId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Percentage, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Relation(RULESETTING_RULE, "FK_RuleId"sv, "Rules"sv, "Id"sv),
  };
  SetTableName("RulesSetting"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Adds an Availability figure to a pair of CustomerNumber and FK_ColorID, both marked RK. Neither
// number has a Relation or Lookup row here, in spite of the FK prefix on one of them, so their
// targets cannot be reached through this definition.
TSalesChannelExtraFieldsDef::TSalesChannelExtraFieldsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Availability, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(CustomerNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_ColorID, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("SalesChannelExtraFields"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Calendar entries in 23 columns. ScheduleId is the auto-increment column, and the other numbers,
// ParentID and ResourceID included, have no link rows. Start and Finish are timestamps while
// ActualStart and ActualFinish are integers, so planned and actual values cannot be compared or
// subtracted without a conversion.
TScheduleDef::TScheduleDef(bool AValue) : TTableDef(AValue) {
  // RecurrenceInfo is an ftBlob and leaves out the flag argument, as the Blob column in
  // TTemplatesDef does. RecurrenceInfoTranslated is a separate string of size 100; no row ties it
  // to the blob, so code that changes one has to take care of the other.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ActualFinish, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ActualStart, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Caption, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(EventType, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Finish, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(LabelColor, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Location, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(Message, TFieldType::ftString, 500, TEntryRow::V),
      TEntryRow::Column(Options, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ParentID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PAX, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PAX2, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RecurrenceIndex, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RecurrenceInfo, TFieldType::ftBlob, 16),
      TEntryRow::Column(RecurrenceInfoTranslated, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(ReminderDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(ReminderMinutes, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ResourceID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ScheduleId, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Start, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(State, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SyncIDField, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::V),
  };
  SetTableName("Schedule"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Describes a seating with a start, an end and a maximum number of persons. Both times are full
// ftTimeStamp values and so include a date part, which matters when comparing them with a time of
// day. SeatingMaxPax is an ftSmallint, and AllowOverBooking is a separate flag, so the maximum on
// its own does not say whether it may be exceeded.
TSeatingDef::TSeatingDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AllowOverBooking, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SeatingEndTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(SeatingMaxPax, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(SeatingName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(SeatingNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SeatingStartTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Relation(SeatingConferenceRoomTypesXtab, "SeatingNumber"sv,
                          "SeatingConferenceRoomTypesXtab"sv, "FK_SeatingNumber"sv),
  };
  SetTableName("Seating"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Lets a seating apply to several conference room types and the reverse, through two columns
// marked RK. The room type side is a Lookup that fetches Text, while the seating side is a
// Relation without a display field; SeatingName has to be read from Seating itself.
TSeatingConferenceRoomTypesXtabDef::TSeatingConferenceRoomTypesXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_ConferenceRoomTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_SeatingNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CONFERENCEROOMTYPES, TFieldType::ftString, 50, "FK_ConferenceRoomTypeNumber"sv,
                        "ConferenceRoomTypes"sv, "ConferenceRoomTypeNumber"sv, "Text"sv),
      TEntryRow::Relation(SEATINGCONFERENCEROOMTYPEXTAB_SEATINGNUMBER, "FK_SeatingNumber"sv, "Seating"sv,
                          "SeatingNumber"sv),
  };
  SetTableName("SeatingConferenceRoomTypesXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Name is declared with size 20, and the SECTORS1 lookup in TRoomsDef repeats that size. Widening
// the column in one place alone would leave the two descriptions in disagreement. The relation
// back goes from SectorNumber here to the column called Sector in Rooms.
TSectorsDef::TSectorsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 20, TEntryRow::RV),
      TEntryRow::Column(SectorNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Relation(Rooms, "SectorNumber"sv, "Rooms"sv, "Sector"sv),
  };
  SetTableName("Sectors"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Both numbers are ftSmallint of size 2 and so limited to 32767. The segment side fits Segments,
// whose auto-increment Number is declared with size 2 as well. Should that column ever become
// wider, this table would have to follow, since larger numbers would no longer fit.
TSegmentPointOfSaleXTabDef::TSegmentPointOfSaleXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(PointOfSaleNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(SegmentNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Lookup(POINTOFSALES, TFieldType::ftString, 30, "PointOfSaleNumber"sv, "PointOfSales"sv,
                        "Number"sv, "Text"sv),
      TEntryRow::Lookup(SEGMENTS, TFieldType::ftString, 30, "SegmentNumber"sv, "Segments"sv, "Number"sv,
                        "Text"sv),
  };
  SetTableName("SegmentPointOfSaleXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Three columns marked RK, two of which act together as one key.
TSegmentProductTypesXtabDef::TSegmentProductTypesXtabDef(bool AValue) : TTableDef(AValue) {
  // The YIELDSEGMENTXTAB1 relation uses a key of two columns, written as one string with a
  // semicolon between the names. The lists on both sides are matched by position: YieldNumber with
  // YieldNumber, then Segment with Segment. Both must keep the same count and order. Matching on
  // YieldNumber alone would mix the segments of one yield. Segments itself is not linked here
  // directly.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ProductTypeNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(Segment, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(YieldNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(PRODUCTTYPESXTAB_PRODUCTTYPES1, TFieldType::ftString, 50, "ProductTypeNumber"sv,
                        "ProductTypes"sv, "ProductTypeNumber"sv, "Text"sv),
      TEntryRow::Relation(YIELDSEGMENTXTAB1, "YieldNumber;Segment"sv, "YieldSegmentXtab"sv,
                          "YieldNumber;Segment"sv),
  };
  SetTableName("SegmentProductTypesXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Number is the one auto-increment column here with size 2; the others use 4. RoomBookingStatus
// stores a SegmentNumber as ftInteger, so a value from there can be too large for this column.
// Each of the four related tables is reached from Number, but their own columns are called
// SegmentNumber, FK_SegmentNumber or Segment, so the target name has to be checked per table.
TSegmentsDef::TSegmentsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ExternalAccommodationType, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Number, TFieldType::ftAutoInc, 2, TEntryRow::K),
      TEntryRow::Column(RogerKeyCardAddKeyAction, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(RogerKeyCardCheckOutAction, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(ShowAsOccupiedInHM, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftByte, 1, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 30, TEntryRow::V),
      TEntryRow::Relation(Customer, "Number"sv, "Customer"sv, "SegmentNumber"sv),
      TEntryRow::Relation(MISHistory, "Number"sv, "MISHistory"sv, "FK_SegmentNumber"sv),
      TEntryRow::Relation(SegmentPointOfSaleXTab, "Number"sv, "SegmentPointOfSaleXTab"sv, "SegmentNumber"sv),
      TEntryRow::Relation(YieldSegmentXtab, "Number"sv, "YieldSegmentXtab"sv, "Segment"sv),
  };
  SetTableName("Segments"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The memo column and the table share the name Signature. Inside this class the word means the
// column, while in TKalveroDef it means the table object. SignatureTextType and SignatureType are
// two separate integers with RV and no lookup, so neither can stand in for the other. Links to
// staff go through PersonnelSignatureXtab.
TSignatureDef::TSignatureDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Signature, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(SignatureID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SignatureTextType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(SignatureTitle, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(SignatureType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Relation(PersonnelSignatureXtab, "SignatureID"sv, "PersonnelSignatureXtab"sv,
                          "FK_SignatureID"sv),
  };
  SetTableName("Signature"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Keeps one row per line of an import: the raw text in LineRaw, the split values in ten field
// columns, and an ErrorCode. FK_SMSImportFileLogId carries R, while FK_TransactionId leaves the
// flag argument out. Readers should therefore not assume from this definition that the two links
// are treated alike.
TSMSImportFileContentLogDef::TSMSImportFileContentLogDef(bool AValue) : TTableDef(AValue) {
  // Columns are listed by name, which puts Field10 directly after Field1 and before Field2. A loop
  // over positions would thus give the third listed column as Field10 and not as Field2, so fields
  // have to be addressed by name. The member for the eighth is spelled FIeld8. LineRaw allows 5000
  // characters and a single field 100, so a long value fits in the raw line but not in its field.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ErrorCode, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Field1, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Field10, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Field2, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Field3, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Field4, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Field5, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Field6, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Field7, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(FIeld8, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Field9, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(FK_SMSImportFileLogId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_TransactionId, TFieldType::ftInteger, 4),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(LineIndex, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(LineRaw, TFieldType::ftString, 5000, TEntryRow::RV),
      TEntryRow::Column(LogType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Relation(SMSIMPORTFILELOG, "FK_SMSImportFileLogId"sv, "SMSImportFileLog"sv, "Id"sv),
      TEntryRow::Relation(TRANSACTIONS, "FK_TransactionId"sv, "Transactions"sv, "TransactionNumber"sv),
  };
  SetTableName("SMSImportFileContentLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Head row for one imported file, with NumberOfLines and the names before and after conversion.
// Its Id has to exist before any SMSImportFileContentLog row can refer to it. The four timestamps
// are separate: three describe the file and ImportDateStamp the import, so sorting by one of the
// file dates need not give the import order.
TSMSImportFileLogDef::TSMSImportFileLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FileCreateDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FileLastAccessDate, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FileLastModification, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FileName, TFieldType::ftString, 500, TEntryRow::RV),
      TEntryRow::Column(FileNameConvertedFile, TFieldType::ftString, 500, TEntryRow::RV),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ImportDateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(NumberOfLines, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Relation(SMSImportFileContentLog, "Id"sv, "SMSImportFileContentLog"sv,
                          "FK_SMSImportFileLogId"sv),
  };
  SetTableName("SMSImportFileLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// PK_SMSLog is an ftInteger marked RK and not an auto-increment column, unlike the Id of the two
// import logs, so an insert has to bring its own number. DateStamp is an ftTimeStamp with size 4
// where most timestamp rows use 8; the size therefore cannot be derived from the type. Message and
// Text are two columns of 2000 characters each, and there are no link rows.
TSMSLogDef::TSMSLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CountryCode, TFieldType::ftString, 10, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(FK_GuestNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Message, TFieldType::ftString, 2000, TEntryRow::V),
      TEntryRow::Column(MessageID, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(NumberOfSMSSend, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PhoneNumber, TFieldType::ftString, 40, TEntryRow::V),
      TEntryRow::Column(PK_SMSLog, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(State, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Text, TFieldType::ftString, 2000, TEntryRow::V),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("SMSLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Names a way of splitting a bill. Customers refer to it through SplitBillNumber, and the ware
// groups belonging to it are in SplitBillWaregroupXTab. MarkAsDeleted is a boolean with RV, so
// removed entries can stay in the table; code that offers a choice has to look at the flag itself.
TSplitbillDef::TSplitbillDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Alias, TFieldType::ftString, 300, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(Name, TFieldType::ftString, 20, TEntryRow::RV),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(SplitBillNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Relation(Customer, "SplitBillNumber"sv, "Customer"sv, "SplitBillNumber"sv),
      TEntryRow::Relation(SplitBillWaregroupXTab, "SplitBillNumber"sv, "SplitBillWaregroupXTab"sv,
                          "SplitBillNumber"sv),
  };
  SetTableName("Splitbill"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Assigns a ware group to a split bill and stores GuestType as the result of the pairing.
// GuestType is RV and not RK, so the marked pair has room for one guest type. Assigning the same
// group to two guest types under one split bill does not fit this layout.
TSplitBillWaregroupXTabDef::TSplitBillWaregroupXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(GuestType, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(SplitBillNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(WaregroupNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(SPLITBILLWAREGROUPXTAB_SPLITBILL, TFieldType::ftString, 20, "SplitBillNumber"sv,
                        "SplitBill"sv, "SplitBillNumber"sv, "Name"sv),
      TEntryRow::Lookup(WAREGROUPS, TFieldType::ftString, 30, "WaregroupNumber"sv, "WareGroups"sv,
                        "WareGroupNumber"sv, "Text"sv),
  };
  SetTableName("SplitBillWaregroupXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Parent does not lead to another language, as its name might suggest: its lookup goes to
// Countries and fetches CountryName. The three tables that use a language call the column
// CustomerLanguage, ReservationLanguage and LanguageNumber, and all of them match ID here and not
// the ISO_639_1 text. Replacing the stored code therefore leaves those links intact.
TSpokenLanguageDef::TSpokenLanguageDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Active, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Displayed_Name, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(ID, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(ISO_639_1, TFieldType::ftString, 10, TEntryRow::RV),
      TEntryRow::Column(ISO_Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(Notes, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(Parent, TFieldType::ftInteger, 4),
      TEntryRow::Lookup(FK_LANGUAGE_COUNTRYFK, TFieldType::ftString, 30, "Parent"sv, "Countries"sv,
                        "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Relation(Customer, "ID"sv, "Customer"sv, "CustomerLanguage"sv),
      TEntryRow::Relation(ReservationAddress, "ID"sv, "ReservationAddress"sv, "ReservationLanguage"sv),
      TEntryRow::Relation(Templates, "ID"sv, "Templates"sv, "LanguageNumber"sv),
  };
  SetTableName("SpokenLanguage"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Records a lead with two moments, RealDateTime and SystemDateTime, both timestamps with RV. They
// are stored separately and can differ, so a report has to choose one deliberately. GuestNumber
// and ReferenceNumber carry no link rows, and a join on them is up to the caller.
TStatisticLeadsDef::TStatisticLeadsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(NumberOfRooms, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Pax, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(RealDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(StatisticLeadsId, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SystemDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(Type_, TFieldType::ftByte, 1, TEntryRow::RV),
  };
  SetTableName("StatisticLeads"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// MarkAsDeleted is an ftTimeStamp in this table, whereas RoomTypeDifferential, Segments, Splitbill
// and TemplateProductXtab declare a column of that name as ftBoolean. A shared filter that tests
// for true or false does not work here. CurrentStock is a float while OrderAgainLevel and
// NumberToBuy are integers, so a comparison such as 2.5 against 3 must not truncate the stock
// first.
TstockDef::TstockDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Avanceprocent, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(CurrentStock, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(DeletedUserIDNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Description, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(LastBuyPrice, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Location, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(NumberToBuy, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(OrderAgainLevel, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(StockName, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(StockNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Relation(StockWareXTab, "StockNumber"sv, "StockWareXTab"sv, "StockNumber"sv),
  };
  SetTableName("stock"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Plain list of unit names with a SortNumber and an ExportNumber. It has no link rows, and no
// definition here refers to it, so the effect of deleting a unit cannot be judged from these
// tables.
TStockUnitDef::TStockUnitDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ExportNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Name, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("StockUnit"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Marks three columns RK: StockDepartment, StockNumber and WareNumber. The same ware can thus
// occur in one stock more than once, as long as the one-character department differs: departments
// A and B with stock 1 and ware 20 make two rows. A query by stock and ware alone has to expect
// several hits.
TStockWareXTabDef::TStockWareXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(StockDepartment, TFieldType::ftString, 1, TEntryRow::RK),
      TEntryRow::Column(StockNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(STOCKWAREXTAB_STOCK, "StockNumber"sv, "Stock"sv, "StockNumber"sv),
      TEntryRow::Lookup(WAREXTAB_WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
  };
  SetTableName("StockWareXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Number is an ftInteger marked RK, so it is chosen by whoever inserts the account and not
// generated. TurnOverGroups refers to it through a column called SummaryAccount, which is why the
// two key names in the relation differ. Renumbering an account also affects those rows.
TSummaryAccountsDef::TSummaryAccountsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Number, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Text, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Relation(TurnOverGroups, "Number"sv, "TurnOverGroups"sv, "SummaryAccount"sv),
  };
  SetTableName("SummaryAccounts"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds a SystemDate under a one-byte Number. The date is text of size 8, the same type and size
// as DateStamp in RoomBookingStatus and RoomBookingStatusInsale, but unlike the timestamp in
// RoomBookingStatusYield. Comparing it with the latter needs a conversion.
TSystemDef::TSystemDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Number, TFieldType::ftByte, 1, TEntryRow::RK),
      TEntryRow::Column(SystemDate, TFieldType::ftString, 8, TEntryRow::V),
  };
  SetTableName("System"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Contains two department columns: DepartmentNumber is a one-character string under V, and
// FK_DepartmentNumber is an ftSmallint marked RK. They are different values and cannot replace
// each other. Neither has a link row. TableTypeNumber, despite its name, leads to
// ConferenceRoomTypes and fetches Text from there.
TTableTypeDepXtabDef::TTableTypeDepXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DepartmentNumber, TFieldType::ftString, 1, TEntryRow::V),
      TEntryRow::Column(FK_DepartmentNumber, TFieldType::ftSmallint, 2, TEntryRow::RK),
      TEntryRow::Column(TableTypeNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(CONFERENCEROOMTYPES, TFieldType::ftString, 50, "TableTypeNumber"sv,
                        "ConferenceRoomTypes"sv, "ConferenceRoomTypeNumber"sv, "Text"sv),
  };
  SetTableName("TableTypeDepXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Stores card transactions in 25 columns without any link to other tables. TransactionNumber is
// text of size 50 here but an auto-increment integer in Transactions, so equal names do not mean
// that the two can be joined. TerminalNumber is likewise text, while Terminals uses an integer.
TTellerDef::TTellerDef(bool AValue) : TTableDef(AValue) {
  // Amount and DebitCredit are separate columns, so a total has to take the one-character
  // indicator into account and not just add the amounts. DateTimeTransaction is a timestamp,
  // whereas ReceivingDate is text of size 8. The rows give no link between the two dates, and a
  // comparison needs the text converted first.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AdviceNumber, TFieldType::ftString, 8, TEntryRow::V),
      TEntryRow::Column(Amount, TFieldType::ftFMTBcd, 4, TEntryRow::RV),
      TEntryRow::Column(BatchNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(CardNumber, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(Currency, TFieldType::ftString, 3, TEntryRow::RV),
      TEntryRow::Column(DateTimeTransaction, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(DebitCredit, TFieldType::ftString, 1, TEntryRow::RV),
      TEntryRow::Column(Fieldx1, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Fieldx2, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Fieldx3, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(Fieldx4, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(Fieldx5, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(Fieldx6, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(FileName, TFieldType::ftString, 250, TEntryRow::RV),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Merchant1, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(Merchant2, TFieldType::ftString, 15, TEntryRow::V),
      TEntryRow::Column(MerchantName, TFieldType::ftString, 32, TEntryRow::V),
      TEntryRow::Column(MerchentReferenceNumber, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(MessageType, TFieldType::ftString, 4, TEntryRow::V),
      TEntryRow::Column(MessageTypeText, TFieldType::ftString, 32, TEntryRow::V),
      TEntryRow::Column(ReceivingDate, TFieldType::ftString, 8, TEntryRow::RV),
      TEntryRow::Column(TerminalNumber, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(TransactionNumber, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(TransTypeCode, TFieldType::ftString, 2, TEntryRow::V),
  };
  SetTableName("Teller"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Connects a product with up to two templates. It has an auto-increment number of its own,
// PK_TemplateProductXtabId, because ProductCertificate and ReservationTemplateProductXtab refer to
// a single row of it. Two product and template columns marked RK would not give them such a short
// key. MarkAsDeleted lets a row stay while certificates still point at it.
TTemplateProductXtabDef::TTemplateProductXtabDef(bool AValue) : TTableDef(AValue) {
  // Two lookups go to Templates: TEMPLATESPRINT through FK_PrintTemplateNumber and TEMPLATESCERTNO
  // through FK_CertNoTemplateNumber. The first column carries R and the second leaves the flag
  // argument out. Both fetch Name as a string of 50, the size declared in TTemplatesDef, so a
  // change there touches two rows here.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AutoAddCertificate, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(FK_CertNoTemplateNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_PrintTemplateNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(FK_ProductNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(MarkAsDeleted, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PK_TemplateProductXtabId, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Relation(PRODUCTS, "FK_ProductNumber"sv, "Products"sv, "ProductNumber"sv),
      TEntryRow::Lookup(TEMPLATESPRINT, TFieldType::ftString, 50, "FK_PrintTemplateNumber"sv, "Templates"sv,
                        "TemplateNumber"sv, "Name"sv),
      TEntryRow::Lookup(TEMPLATESCERTNO, TFieldType::ftString, 50, "FK_CertNoTemplateNumber"sv, "Templates"sv,
                        "TemplateNumber"sv, "Name"sv),
      TEntryRow::Relation(ProductCertificate, "PK_TemplateProductXtabId"sv, "ProductCertificate"sv,
                          "FK_TemplateProductXtabId"sv),
      TEntryRow::Relation(ReservationTemplateProductXtab, "PK_TemplateProductXtabId"sv,
                          "ReservationTemplateProductXtab"sv, "FK_TemplateProductXtabId"sv),
  };
  SetTableName("TemplateProductXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Holds document templates, with the content in the Blob column and the settings around it.
// FK_KeySystemID, FK_SubTemplateNumber and FkTemplateMaster have no link rows although they are
// named like foreign keys; code that needs their targets must look them up. Language_ is text of
// size 5 and is separate from LanguageNumber, the one that leads to SpokenLanguage.
TTemplatesDef::TTemplatesDef(bool AValue) : TTableDef(AValue) {
  // FK_PaymentMethod leads to Ware and fetches Warename, so a payment method is looked up there
  // and not in a table of its own. TemplateProductXtab is reached twice: the plain member uses
  // FK_PrintTemplateNumber and the one with the suffix uses FK_CertNoTemplateNumber. Taking the
  // plain member alone would miss the rows that use a template for certificate numbers.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Active, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Blob, TFieldType::ftBlob, 16),
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_KeySystemID, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_PaymentMethod, TFieldType::ftInteger, 4),
      TEntryRow::Column(FK_SubTemplateNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FkTemplateMaster, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(HotelNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Invoice, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(Language_, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(LanguageNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(MailAttachments, TFieldType::ftMemo, -1, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 50, TEntryRow::RV),
      TEntryRow::Column(SubjectLine, TFieldType::ftString, 200, TEntryRow::V),
      TEntryRow::Column(TemplateGroup, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(TemplateNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(TemplateType, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Type_, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(UserCreated, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Lookup(COUNTRIES, TFieldType::ftString, 30, "CountryNumber"sv, "Countries"sv,
                        "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Relation(FK_TEMPLATES_LANGUAGENUMBER, "LanguageNumber"sv, "SpokenLanguage"sv, "ID"sv),
      TEntryRow::Lookup(WARE, TFieldType::ftString, 50, "FK_PaymentMethod"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Relation(GiftTokenType, "TemplateNumber;TemplateNumber;TemplateNumber"sv, "GiftTokenType"sv,
                          "FK_CardTemplate;FK_TemplateNumber;FK_TemplateNumberPrint"sv),
      TEntryRow::Relation(PrinterSetupXTab, "TemplateNumber"sv, "PrinterSetupXTab"sv, "FkTemplate"sv),
      TEntryRow::Relation(PrinterTypeTemplateXtab, "TemplateNumber"sv, "PrinterTypeTemplateXtab"sv,
                          "TemplateNumber"sv),
      TEntryRow::Relation(Reservations, "TemplateNumber"sv, "Reservations"sv, "TemplateNumber"sv),
      TEntryRow::Relation(ReservationSendLog, "TemplateNumber"sv, "ReservationSendLog"sv,
                          "FK_TemplateNumber"sv),
      TEntryRow::Relation(TemplateProductXtabFK_CertNoTemplateNumber, "TemplateNumber"sv,
                          "TemplateProductXtab"sv, "FK_CertNoTemplateNumber"sv),
      TEntryRow::Relation(TemplateProductXtab, "TemplateNumber"sv, "TemplateProductXtab"sv,
                          "FK_PrintTemplateNumber"sv),
  };
  SetTableName("Templates"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// TemplateType is marked RK, so the schedule is set per type and not per single template. It is an
// ftInteger here and an ftSmallint in Templates, and no relation joins them. A type above 32767
// could be stored here and never match a template. NumberOfDays carries V and has to be read
// together with ScheduleType.
TTemplateSendScheduleDef::TTemplateSendScheduleDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(NumberOfDays, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ScheduleType, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(TemplateType, TFieldType::ftInteger, 4, TEntryRow::RK),
  };
  SetTableName("TemplateSendSchedule"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Describes a workstation and its state. TerminateOnce and TerminateAll are separate flags beside
// TerminateMessage, so code that reacts to one has to decide what the other means at that moment.
// CreditCardTerminalLastSuccessfulNightAudit is a timestamp with size 4, as DateStamp in SMSLog
// is. CashBoxTerminalXTab refers to TerminalNumber under the name FkTerminal, PrinterSetupXTab
// under the same name as here.
TTerminalsDef::TTerminalsDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CalendarVisible, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CardTerminalIdNumber, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(Connected, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CreditCardTerminalAddress, TFieldType::ftString, 23, TEntryRow::V),
      TEntryRow::Column(CreditCardTerminalLastSuccessfulNightAudit, TFieldType::ftTimeStamp, 4, TEntryRow::V),
      TEntryRow::Column(IsTablet, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(KeyPuncherNumber, TFieldType::ftString, 21, TEntryRow::V),
      TEntryRow::Column(LastLoginInfo, TFieldType::ftString, 510, TEntryRow::V),
      TEntryRow::Column(Location, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(Name, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(NightAuditRunning, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(PaymentBarVisible, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(TerminalNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(TerminateAll, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(TerminateMessage, TFieldType::ftString, 255, TEntryRow::V),
      TEntryRow::Column(TerminateOnce, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Relation(CashBoxTerminalXTab, "TerminalNumber"sv, "CashBoxTerminalXTab"sv, "FkTerminal"sv),
      TEntryRow::Relation(PrinterSetupXTab, "TerminalNumber"sv, "PrinterSetupXTab"sv, "TerminalNumber"sv),
  };
  SetTableName("Terminals"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Eight columns and no link rows. ArrangementLineLogFk and StaffFk are named like foreign keys,
// yet their targets are not declared, so nothing can be followed from here. All of them but
// Comment carry RV. Pcs is an integer, which leaves no room for part quantities.
TTicketLogDef::TTicketLogDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(ArrangementLineLogFk, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Comment, TFieldType::ftString, 100, TEntryRow::V),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(GuestNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(Pcs, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(ReferenceNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(StaffFk, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(TicketLogPk, TFieldType::ftInteger, 4, TEntryRow::RV),
  };
  SetTableName("TicketLog"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// The two ftTime columns have size 3 and are the only ones of that type here. They hold a time of
// day without a date, so an interval that runs past midnight has a ToTime smaller than its
// FromTime, for example 22:00 to 02:00. Code that measures or tests an interval has to handle that
// case.
TTimeIntervalDef::TTimeIntervalDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FromTime, TFieldType::ftTime, 3, TEntryRow::RV),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ToTime, TFieldType::ftTime, 3, TEntryRow::RV),
  };
  SetTableName("TimeInterval"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Splits each login and logout into a timestamp and a text of size 5. To compute how long a
// session lasted, both parts have to be taken into account, since the date column alone may not
// reflect the time text. The logout columns carry V like the login ones, so readers should allow
// for a session without a logout.
TTimeRegistrationDef::TTimeRegistrationDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(LoginDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(LoginTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(LogoutDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(LogoutTime, TFieldType::ftString, 5, TEntryRow::V),
      TEntryRow::Column(Module, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Note, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Column(SessionId, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::V),
  };
  SetTableName("TimeRegistration"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Gives a staff member a title per country, through the RK pair of CountryNumber and UserIdNumber.
// User 4 can therefore have one title for country 1 and another for country 2. The local column is
// spelled UserIdNumber but the key in Personel is UserIDNumber, so the two texts in the PERSONEL
// lookup differ in letter case on purpose of matching each declaration.
TTitlesDef::TTitlesDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CountryNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(Title, TFieldType::ftString, 40, TEntryRow::V),
      TEntryRow::Column(UserIdNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Lookup(COUNTRIES, TFieldType::ftString, 30, "CountryNumber"sv, "Countries"sv,
                        "CountryNumber"sv, "CountryName"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "UserIdNumber"sv, "Personel"sv, "UserIDNumber"sv,
                        "LastName"sv),
  };
  SetTableName("Titles"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Places a ware in a list for a department and ware group, with a Color and a SortNumber. The
// auto-increment PK_LinkNumber identifies the entry, so the same ware can appear under several
// departments or groups. All three link columns have a Lookup, which lets a display show the
// department, ware and group names without reading those tables separately.
TTopWareListDef::TTopWareListDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Color, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_Department, TFieldType::ftSmallint, 2, TEntryRow::R),
      TEntryRow::Column(FK_WareGroupNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(PK_LinkNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(SortNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Lookup(DEPARTMENTS, TFieldType::ftString, 50, "FK_Department"sv, "Departments"sv,
                        "PK_Department"sv, "Name"sv),
      TEntryRow::Lookup(WARELIST_WARE, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Lookup(WAREGROUPS, TFieldType::ftString, 30, "FK_WareGroupNumber"sv, "WareGroups"sv,
                        "WareGroupNumber"sv, "Text"sv),
  };
  SetTableName("TopWareList"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Keeps card text apart from Transactions and joins it by GlobalTransactionNumber, not by
// TransactionNumber. The distinction matters: both are integers, so a wrong choice would compile
// and simply match other rows. TTransactionsDef declares the opposite direction through
// TRANSACTIONCARD with the same key on both sides.
TTransactionCardDef::TTransactionCardDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Card, TFieldType::ftString, 100, TEntryRow::RV),
      TEntryRow::Column(GlobalTransactionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(Transactions, "GlobalTransactionNumber"sv, "Transactions"sv,
                          "GlobalTransactionNumber"sv),
  };
  SetTableName("TransactionCard"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Attaches a free text note to a deleted transaction. The link uses FK_TransactionNumber, so it
// expects the transaction row to remain available for lookup. FK_CancellationCodeNumber is an
// ftSmallint with RV and has no relation, so the text for a code cannot be reached from here. Note
// is a memo, unlike the 50-character Note in Transactions.
TTransactionDeleteNoteDef::TTransactionDeleteNoteDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(FK_CancellationCodeNumber, TFieldType::ftSmallint, 2, TEntryRow::RV),
      TEntryRow::Column(FK_TransactionNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(Id, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(Note, TFieldType::ftWideMemo, -1, TEntryRow::V),
      TEntryRow::Relation(TRANSACTIONS, "FK_TransactionNumber"sv, "Transactions"sv, "TransactionNumber"sv),
  };
  SetTableName("TransactionDeleteNote"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Links a transaction to an external reference and records a user and two times. FK_UserId carries
// R while the two numbers of the pair carry RK, so the user is extra information and does not make
// a second row for the same pair possible. CreatedDateTime and UpdatedDateTime carry V, and
// filling them is left to the code that writes the row.
TTransactionExternalRefXTabDef::TTransactionExternalRefXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(CreatedDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(FK_ExternalRefId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_TransactionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_UserId, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(UpdatedDateTime, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Relation(EXTERNALREFERENCE, "FK_ExternalRefId"sv, "ExternalReference"sv, "ID"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "FK_UserId"sv, "Personel"sv, "UserIDNumber"sv,
                        "LastName"sv),
      TEntryRow::Relation(TRANSACTIONS, "FK_TransactionNumber"sv, "Transactions"sv, "TransactionNumber"sv),
  };
  SetTableName("TransactionExternalRefXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// TransactionNumber is the sole RK column, so a transaction appears here once and with one
// statement. KitchenStatementNumber leaves out the flag argument and is not part of that mark. The
// table thus adds details to a transaction, in contrast to the other transaction cross tables
// here, which mark a pair. Moving to another statement means updating the row, not adding one.
TTransactionKitchenStatementXTabDef::TTransactionKitchenStatementXTabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(Changed, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(KitchenStatementNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(Note, TFieldType::ftString, 256, TEntryRow::V),
      TEntryRow::Column(TransactionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(KITCHENSTATEMENTXTAB_KITCHENSTATEMENT, "KitchenStatementNumber"sv,
                          "KitchenStatement"sv, "KitchenStatementNumber"sv),
      TEntryRow::Relation(TRANSACTIONS, "TransactionNumber"sv, "Transactions"sv, "TransactionNumber"sv),
  };
  SetTableName("TransactionKitchenStatementXTab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Connects payments and transactions, with both numbers marked RK and no further data. One payment
// can cover several transactions and one transaction can be covered by several payments. How much
// belongs to each pair is not stored here, so an amount has to be taken from the tables on either
// side.
TTransactionOnlinePaymentXtabDef::TTransactionOnlinePaymentXtabDef(bool AValue) : TTableDef(AValue) {
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(FK_OnlinePaymentId, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Column(FK_TransactionNumber, TFieldType::ftInteger, 4, TEntryRow::RK),
      TEntryRow::Relation(ONLINEPAYMENTXTAB_ONLINEPAYMENT, "FK_OnlinePaymentId"sv, "OnlinePayment"sv, "Id"sv),
      TEntryRow::Relation(TRANSACTIONS, "FK_TransactionNumber"sv, "Transactions"sv, "TransactionNumber"sv),
  };
  SetTableName("TransactionOnlinePaymentXtab"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Posting table, with two number systems. TransactionNumber is auto-increment and is what the
// related tables below refer to, while GlobalTransactionNumber joins TransactionCard.
// OriginalGlobalTransactionNumber has no link row, so tracing a posting back is done by the
// caller. GuestNumber is an ftSmallint here but an ftInteger in StatisticLeads and TicketLog, so a
// copied value has to stay within 32767.
TTransactionsDef::TTransactionsDef(bool AValue) : TTableDef(AValue) {
  // Seven rows lead to tables this one depends on, and four of them are lookups that fetch a name:
  // CUSTOMER, DEPARTMENTS, PERSONEL and WARERELATION. The nine after them start from
  // TransactionNumber. TransactionTransactionXtab pairs two transactions and so occurs twice, once
  // through FK_TransactionNumber1 and once through FK_TransactionNumber2; a search for all
  // partners of a posting needs both members. PriceOverwrite is a binary float while VATValue is
  // BCD, so mixed sums need care with rounding.
  static constexpr TEntryRow TableRows[] = {
      TEntryRow::Column(AccountNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(AnonymizeDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(AutoReceivedPayment, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(ChargedWithCard, TFieldType::ftBoolean, 1, TEntryRow::V),
      TEntryRow::Column(CurrencyNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(DateStamp, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(Debit, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(DepositfollowupNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ExchangeRateOverwrite, TFieldType::ftFloat, 8, TEntryRow::V),
      TEntryRow::Column(FK_ArrangementLineNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(FK_DepartmentNumber, TFieldType::ftSmallint, 2, TEntryRow::R),
      TEntryRow::Column(FolioNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(GlobalTransactionNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(GuestNumber, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(HotelCustomerNumber, TFieldType::ftInteger, 4),
      TEntryRow::Column(InvoiceBillNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(MovedDeleted, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(MovedFolioNr, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(Note, TFieldType::ftString, 50, TEntryRow::V),
      TEntryRow::Column(OriginalDate, TFieldType::ftTimeStamp, 8, TEntryRow::V),
      TEntryRow::Column(OriginalGlobalTransactionNumber, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PackageNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(PAXadult, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PAXchild1, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(PAXchild2, TFieldType::ftSmallint, 2, TEntryRow::V),
      TEntryRow::Column(Payment, TFieldType::ftByte, 1, TEntryRow::RV),
      TEntryRow::Column(Pieces, TFieldType::ftInteger, 4, TEntryRow::RV),
      TEntryRow::Column(PriceOverwrite, TFieldType::ftFloat, 8, TEntryRow::RV),
      TEntryRow::Column(ProductNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(ProductWareLinkNumber, TFieldType::ftInteger, 4, TEntryRow::V),
      TEntryRow::Column(RealDateTimeforTransaction, TFieldType::ftTimeStamp, 8, TEntryRow::RV),
      TEntryRow::Column(ShowOnBillFlag, TFieldType::ftBoolean, 1, TEntryRow::RV),
      TEntryRow::Column(TextOverwrite, TFieldType::ftString, 150, TEntryRow::RV),
      TEntryRow::Column(TransactionNumber, TFieldType::ftAutoInc, 4, TEntryRow::K),
      TEntryRow::Column(UserIDNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Column(VATValue, TFieldType::ftFMTBcd, 4, TEntryRow::V),
      TEntryRow::Column(WareNumber, TFieldType::ftInteger, 4, TEntryRow::R),
      TEntryRow::Relation(ARRANGEMENTLINES, "FK_ArrangementLineNumber"sv, "ArrangementLines"sv,
                          "ArrangementLineNumber"sv),
      TEntryRow::Lookup(CUSTOMER, TFieldType::ftString, 60, "HotelCustomerNumber"sv, "Customer"sv,
                        "CustomerNumber"sv, "LastName"sv),
      TEntryRow::Lookup(DEPARTMENTS, TFieldType::ftString, 50, "FK_DepartmentNumber"sv, "Departments"sv,
                        "PK_Department"sv, "Name"sv),
      TEntryRow::Relation(FOLIOS, "FolioNumber"sv, "Folios"sv, "FolioNumber"sv),
      TEntryRow::Lookup(PERSONEL, TFieldType::ftString, 50, "UserIDNumber"sv, "Personel"sv, "UserIDNumber"sv,
                        "LastName"sv),
      TEntryRow::Relation(TRANSACTIONCARD, "GlobalTransactionNumber"sv, "TransactionCard"sv,
                          "GlobalTransactionNumber"sv),
      TEntryRow::Lookup(WARERELATION, TFieldType::ftString, 50, "WareNumber"sv, "Ware"sv, "WareNumber"sv,
                        "Warename"sv),
      TEntryRow::Relation(InvoiceTransactionXTab, "TransactionNumber"sv, "InvoiceTransactionXTab"sv,
                          "FkTransaction"sv),
      TEntryRow::Relation(SMSImportFileContentLog, "TransactionNumber"sv, "SMSImportFileContentLog"sv,
                          "FK_TransactionId"sv),
      TEntryRow::Relation(TransactionDeleteNote, "TransactionNumber"sv, "TransactionDeleteNote"sv,
                          "FK_TransactionNumber"sv),
      TEntryRow::Relation(TransactionExternalRefXTab, "TransactionNumber"sv, "TransactionExternalRefXTab"sv,
                          "FK_TransactionNumber"sv),
      TEntryRow::Relation(TransactionKitchenStatementXTab, "TransactionNumber"sv,
                          "TransactionKitchenStatementXTab"sv, "TransactionNumber"sv),
      TEntryRow::Relation(TransactionOnlinePaymentXtab, "TransactionNumber"sv,
                          "TransactionOnlinePaymentXtab"sv, "FK_TransactionNumber"sv),
      TEntryRow::Relation(TransactionsRelation, "TransactionNumber"sv, "TransactionsRelation"sv,
                          "FK_TransactionNumber"sv),
      TEntryRow::Relation(TransactionTransactionXtabFK_TransactionNumber1, "TransactionNumber"sv,
                          "TransactionTransactionXtab"sv, "FK_TransactionNumber1"sv),
      TEntryRow::Relation(TransactionTransactionXtab, "TransactionNumber"sv, "TransactionTransactionXtab"sv,
                          "FK_TransactionNumber2"sv),
  };
  SetTableName("Transactions"sv);
  AddEntryRows(*this, TableRows, std::size(TableRows));
}

// Creates the 62 tables defined above, in the order of their constructors, and assigns each result
// to a member of TKalveroDef. Until it has run, these members do not refer to the tables, so it
// has to come before any use of them. A second run would call CreateTable again and replace the
// stored values. A new definition needs a constructor above, a member in the class and a line
// here.
void TKalveroDef::CreateTablesResvConfLineConfRmStatusXtab() {
  ResvConfLineConfRmStatusXtab = CreateTable<TResvConfLineConfRmStatusXtabDef>();
  RoomAllocationProfileXTab = CreateTable<TRoomAllocationProfileXTabDef>();
  RoomBookingStatus = CreateTable<TRoomBookingStatusDef>();
  RoomBookingStatusInsale = CreateTable<TRoomBookingStatusInsaleDef>();
  RoomBookingStatusYield = CreateTable<TRoomBookingStatusYieldDef>();
  RoomCleaningDate = CreateTable<TRoomCleaningDateDef>();
  RoomMeterEXt = CreateTable<TRoomMeterEXtDef>();
  RoomMeters = CreateTable<TRoomMetersDef>();
  RoomRoomSubTypeXTab = CreateTable<TRoomRoomSubTypeXTabDef>();
  // Rooms names RoomTypes in its rows although that table is created eleven lines further down.
  // This works because the constructors pass related tables as text and never touch the members
  // assigned here.
  Rooms = CreateTable<TRoomsDef>();
  RoomsSideHouse = CreateTable<TRoomsSideHouseDef>();
  RoomSubTypes = CreateTable<TRoomSubTypesDef>();
  RoomTypeDifferential = CreateTable<TRoomTypeDifferentialDef>();
  RoomTypeDifferentialItem = CreateTable<TRoomTypeDifferentialItemDef>();
  RoomTypeDifferentialPerDate = CreateTable<TRoomTypeDifferentialPerDateDef>();
  RoomTypeDifferentialProductsXTab = CreateTable<TRoomTypeDifferentialProductsXTabDef>();
  RoomTypeDifferentialUpdateLog = CreateTable<TRoomTypeDifferentialUpdateLogDef>();
  RoomTypeDifferentialUpdateLogXTab = CreateTable<TRoomTypeDifferentialUpdateLogXTabDef>();
  RoomTypeOverbooking = CreateTable<TRoomTypeOverbookingDef>();
  RoomtypeRoomTypeXTAB = CreateTable<TRoomtypeRoomTypeXTABDef>();
  RoomTypes = CreateTable<TRoomTypesDef>();
  RoomXTab = CreateTable<TRoomXTabDef>();
  Rules = CreateTable<TRulesDef>();
  RulesSetting = CreateTable<TRulesSettingDef>();
  SalesChannelExtraFields = CreateTable<TSalesChannelExtraFieldsDef>();
  Schedule = CreateTable<TScheduleDef>();
  Seating = CreateTable<TSeatingDef>();
  SeatingConferenceRoomTypesXtab = CreateTable<TSeatingConferenceRoomTypesXtabDef>();
  Sectors = CreateTable<TSectorsDef>();
  SegmentPointOfSaleXTab = CreateTable<TSegmentPointOfSaleXTabDef>();
  SegmentProductTypesXtab = CreateTable<TSegmentProductTypesXtabDef>();
  Segments = CreateTable<TSegmentsDef>();
  Signature = CreateTable<TSignatureDef>();
  SMSImportFileContentLog = CreateTable<TSMSImportFileContentLogDef>();
  SMSImportFileLog = CreateTable<TSMSImportFileLogDef>();
  SMSLog = CreateTable<TSMSLogDef>();
  Splitbill = CreateTable<TSplitbillDef>();
  SplitBillWaregroupXTab = CreateTable<TSplitBillWaregroupXTabDef>();
  SpokenLanguage = CreateTable<TSpokenLanguageDef>();
  StatisticLeads = CreateTable<TStatisticLeadsDef>();
  // The member begins with a small letter, like the class TstockDef and the table name set in its
  // constructor. Code that reaches the table through TKalveroDef has to spell it that way.
  stock = CreateTable<TstockDef>();
  StockUnit = CreateTable<TStockUnitDef>();
  StockWareXTab = CreateTable<TStockWareXTabDef>();
  SummaryAccounts = CreateTable<TSummaryAccountsDef>();
  System = CreateTable<TSystemDef>();
  TableTypeDepXtab = CreateTable<TTableTypeDepXtabDef>();
  Teller = CreateTable<TTellerDef>();
  TemplateProductXtab = CreateTable<TTemplateProductXtabDef>();
  // By this point TemplateProductXtab, which leads to Templates twice, already exists. The lines
  // follow the names of the tables and not their dependencies, so this list gives no usable order
  // for filling or emptying tables.
  Templates = CreateTable<TTemplatesDef>();
  TemplateSendSchedule = CreateTable<TTemplateSendScheduleDef>();
  Terminals = CreateTable<TTerminalsDef>();
  TicketLog = CreateTable<TTicketLogDef>();
  TimeInterval = CreateTable<TTimeIntervalDef>();
  TimeRegistration = CreateTable<TTimeRegistrationDef>();
  Titles = CreateTable<TTitlesDef>();
  TopWareList = CreateTable<TTopWareListDef>();
  TransactionCard = CreateTable<TTransactionCardDef>();
  TransactionDeleteNote = CreateTable<TTransactionDeleteNoteDef>();
  TransactionExternalRefXTab = CreateTable<TTransactionExternalRefXTabDef>();
  TransactionKitchenStatementXTab = CreateTable<TTransactionKitchenStatementXTabDef>();
  TransactionOnlinePaymentXtab = CreateTable<TTransactionOnlinePaymentXtabDef>();
  // Last of the group. Four of the tables created just before it, from TransactionDeleteNote to
  // TransactionOnlinePaymentXtab, point to Transactions by TransactionNumber, so rows for them can
  // be inserted only once the transaction has its generated number.
  Transactions = CreateTable<TTransactionsDef>();
}

} // namespace kalvero
