// For tests of translatable captions: each test starts in English without translation tables and leaves the
// process so.
#pragma once

#include "core/TranslationTL.h"

#include <gtest/gtest.h>

namespace kalvero::testing {

class CaptionTest : public ::testing::Test {
protected:
  void SetUp() override { Reset(); }
  void TearDown() override { Reset(); }

private:
  static void Reset() {
    SetResourceLanguage(1033);
    ClearResourceTranslations();
  }
};

} // namespace kalvero::testing
