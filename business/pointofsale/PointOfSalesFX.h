// Unit PointOfSalesFX: the points of sale, where the hotel sells (their texts stand in lists and on bills),
// with the reception's drop-down and the move of one point of sale's work to another.
#pragma once

#include "business/pointofsale/PointOfSalesAccess.h"
#include "business/pointofsale/ProductBaseFX.h"
#include "platform/rtl/Units.h"

#include <memory>
#include <string>
#include <string_view>

namespace kalvero {

class TPointOfSalesFX : public TProductBaseFX {
public:
  explicit TPointOfSalesFX(TComponent* AOwner, TDbState* AState = nullptr);
  ~TPointOfSalesFX() override;
  static constexpr const char* StaticClassName() { return "TPointOfSalesFX"; }
  const char* ClassName() const noexcept override { return StaticClassName(); }

  TPointOfSalesAccess& Properties() noexcept { return *FProperties; }

  // --- Selects (they prepare the query; the caller opens it)
  void SelectAll();
  void SelectForSetup();
  void SelectOnlyActive();
  // The points of sale of the segment (when filtering on it) that sell every listed product (when only one
  // point of sale is wanted); marked ones included. A product that is not an integer raises before any
  // statement is sent.
  void SelectForReceptionDropDown(std::string_view AProductNumberCSV, int ASegmentNumber, bool AOnePos,
                                  bool AFilterOnSegment);
  // Whether a loaded row has that number; the current row stays where it is.
  bool Exists(int APOSNumber);

  // --- Class operations, each on a query of its own on the default state
  // Every point of sale not marked, by sort number; loaded once. Callers must not free it.
  static TPointOfSalesFX& Shared();
  static int RecordCount(bool AIncludeMarkAsDeleted);
  static bool IsPOS(int aPOS);
  // The number of the point of sale with that text (bound); -1 when none.
  static int GetNumberFromText(std::string_view AText);
  static std::string PointOfSalesText(int aPointOfSalesNumber);
  // Runs the database's procedure "InactivatePOS" when it exists (nothing otherwise). Without aState it is
  // a unit of work of its own, committed only when the procedure ran.
  static void Inactivate(TDbState* aState, int aBasePOS, int aTargetPOS);

private:
  std::unique_ptr<TPointOfSalesAccess> FProperties;
};

namespace PointOfSalesFX {
void Initialization();
void Finalization();
} // namespace PointOfSalesFX

extern const TUnit PointOfSalesFXUnit;

} // namespace kalvero
