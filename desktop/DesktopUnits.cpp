/*
 * Builds a new vector on each call, with PlumecCompGlobalCfgUnit before CaptionButtonUnit.
 */
#include "desktop/DesktopUnits.h"

#include "desktop/CaptionButton.h"
#include "desktop/PlumecCompGlobalCfg.h"

namespace kalvero {

std::vector<TUnit> DesktopUnits() {
  return {PlumecCompGlobalCfgUnit, CaptionButtonUnit};
}

} // namespace kalvero
