// The desktop tests' fixture: the toolkit on the offscreen platform, Formsmith's program part and the hotel
// colour setting given by the test instead of the database.
#pragma once

#include "business/departments/CurrentModuleCL.h"
#include "desktop/FormKalveroUnit.h"
#include "platform/ui/Application.h"

#include <gtest/gtest.h>

namespace kalvero::testing {

class DesktopTest : public ::testing::Test {
protected:
  static void SetUpTestSuite() { ui::Application().Initialize("desktop_tests"); }
  static void TearDownTestSuite() { ui::Application().Shutdown(); }
  void SetUp() override {
    TCurrentModuleCL::SetProgramPart(TProgramPart::ppSelector);
    TFormKalvero::SetHotelColorReader([this] { return HotelColor; });
  }
  void TearDown() override {
    TFormKalvero::SetHotelColorReader(nullptr);
    TCurrentModuleCL::SetProgramPart(std::nullopt);
    ui::TScreen::SetCursor(ui::TCursor::crDefault);
  }
  bool HotelColor = false;
  // The selector's fixed colours: a blue background (RGB 0, 120, 215) and white text.
  static constexpr TColor SelectorBackground = 0xD77800;
};

} // namespace kalvero::testing
