/*
 * Queries the project codes, fills in new ones and prepares the project list for drawing.
 * ProjectItems turns each row into an item whose text is the colour as a decimal number, and
 * ProjectItemDrawing reads that text back as the brush colour. SharedProjectCode keeps one opened
 * query in a unit variable until Initialization or Finalization drops it.
 */
#include "business/projects/ProjectCodesFX.h"

#include "business/numbers/IdentityFX.h"
#include "business/settings/HotelSetupTX.h"
#include "platform/rtl/DateUtils.h"
#include "platform/rtl/Numbers.h"

#include <memory>

namespace kalvero {

namespace {

using P = TProjectCodesDef;

std::unique_ptr<TProjectCodesFX> FProjectCodesFX;

constexpr int NewRecord = 20;
// Brush for an item whose text is not a number, as with the "No project" entry.
constexpr TColor White = 0xFFFFFF;

} // namespace

const TResStringRec SNoProject{23600, "No project"};

void ProjectCodesFX::Initialization() {
  FProjectCodesFX.reset();
}

void ProjectCodesFX::Finalization() {
  FProjectCodesFX.reset();
}

const TUnit ProjectCodesFXUnit{"ProjectCodesFX", &ProjectCodesFX::Initialization,
                               &ProjectCodesFX::Finalization};

TProjectCodesFX& TProjectCodesFX::SharedProjectCode() {
  // Stored only once it is open, so a failed Open leaves nothing half-made behind.
  if (!FProjectCodesFX) {
    auto Instance = std::make_unique<TProjectCodesFX>(nullptr);
    Instance->GetClient().Open();
    FProjectCodesFX = std::move(Instance);
  }
  return *FProjectCodesFX;
}

void TProjectCodesFX::GetActiveProject(TDateTime aDate) {
  (void)aDate;
  SelectSQL().Clear();
  SelectSQL().Add("/*TProjectCodesFX.GetActiveProject)*/");
  SelectSQL().Add(" SELECT PK_ProjectCode");
  SelectSQL().Add("   ,Name");
  SelectSQL().Add("   ,Number");
  SelectSQL().Add("   ,Color");
  SelectSQL().Add(" FROM ProjectCodes" + LockSQL());
}

void TProjectCodesFX::Select4View() {
  // The flag travels as the value of a column of its own, shaped like Period.
  TableDef()->Add(TableDef()->Item(P::Period), "Active");
  SelectSQL().Clear();
  SelectSQL().Add(ClassName(), "Select4View", "DECLARE @Active BIT");
  SelectSQL().Add("SET @Active =:Active");
  // Choosing by key through IN lists a project once, however many reservations it has.
  SelectSQL().Add("SELECT * FROM ProjectCodes (NOLOCK) WHERE PK_ProjectCode IN (");
  SelectSQL().Add("  SELECT PK_ProjectCode FROM ProjectCodes PC (nolock)");
  SelectSQL().Add("    LEFT JOIN ReservationMain RM (nolock) ON PC.PK_ProjectCode = RM.FK_ProjectCode");
  SelectSQL().Add("    LEFT JOIN Reservations R (nolock) ON RM.ReferenceNumber = R.ReferenceNumber AND "
                  "R.GuestNumber = 0");
  // With the flag at 0 every project passes, also one without reservations. With 1, a project
  // without a reservation has a NULL status and drops out.
  SelectSQL().Add("  WHERE @Active = 0 OR R.Status <= 5 )");
  CreateSQL();
}

void TProjectCodesFX::ClientUpdate(TzuObserver* Sender, int Msg, TObject* Data) {
  TBaseProjectCodesFX::ClientUpdate(Sender, Msg, Data);
  // Other messages end with the base class's handling; only a new record gets the defaults below.
  if (Msg != NewRecord) return;
  Properties().SetPK_ProjectCode(TIdentityFX::GetNextAutoCreate(TIdentityType::idtProjectCode, -1, nullptr));
  Properties().SetPeriod(0);
  Properties().SetColor(0);
  // Read once, so both dates of the new project are the same day.
  const TDateTime Today = THotelSetupTX::SystemDateGet();
  Properties().SetFromDate(Today);
  Properties().SetToDate(Today);
}

std::vector<TProjectItem> TProjectCodesFX::ProjectItems() {
  TProjectCodesFX Q(nullptr);
  Q.GetActiveProject(Now());
  TBasicClient& C = Q.GetClient();
  C.Open();
  // The first item stands for no project and carries no project object, so the list is never
  // empty.
  std::vector<TProjectItem> Items{{LoadResString(&SNoProject), std::nullopt}};
  for (C.First(); !C.Eof(); C.Next()) {
    const int Color = C.FieldByName(P::Color).AsInteger();
    Items.push_back(
        {std::to_string(Color), TProjectObject{static_cast<TColor>(Color), C.FieldByName(P::Name).AsString(),
                                               C.FieldByName(P::PK_ProjectCode).AsInteger()}});
  }
  return Items;
}

TProjectItemDrawing TProjectCodesFX::ProjectItemDrawing(const TProjectItem& AItem, TRect ARect,
                                                        int AFontSize) {
  TProjectItemDrawing D;
  D.Frame = ARect;
  // One pixel inside the frame on each side.
  D.Inner = TRect{ARect.Left + 1, ARect.Top + 1, ARect.Right - 1, ARect.Bottom - 1};
  D.Brush = static_cast<TColor>(StrToIntDef(AItem.Text, static_cast<int>(White)));
  // Depends on the brush, so it has to follow the line above.
  D.FontColor = TColorCL::GetContrastingColor(D.Brush);
  D.FontSize = AFontSize;
  const bool Large = AFontSize == 15;
  // For a left edge of 10 the inner edge is 11, so the text starts at 16 with font size 15 and at
  // 13 with any other.
  D.TextX = D.Inner.Left + (Large ? 5 : 2);
  D.TextY = D.Inner.Top + (Large ? 5 : 1);
  // The item's own text is the colour number, so the caption comes from the project object.
  D.Text = AItem.Project ? AItem.Project->ProjectName : LoadResString(&SNoProject);
  return D;
}

} // namespace kalvero
