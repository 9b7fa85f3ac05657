/*
 * Checks the component library's start values, caption tables and text helpers, then the hint
 * window and the hooks through which the core reaches the desktop. The first test runs
 * Initialization and Finalization itself, twice, because the record, the tables and the resource
 * language are shared by the whole program. The hint and hook tests run on the desktop fixture;
 * the others do without it.
 */
#include "core/TranslationTL.h"
#include "desktop/CaptionButton.h"
#include "desktop/DesktopHooks.h"
#include "desktop/DesktopTestSupport.h"
#include "desktop/PlumecCompGlobalCfg.h"
#include "platform/os/Files.h"

#include <QApplication>
#include <QLabel>

namespace kalvero {
namespace {

TEST(ComponentLibrary, StartValuesAndTables) {
  PlumecCompGlobalCfg::Initialization();
  const TPlumecCompConfig& c = PlumecCompConfig();
  EXPECT_EQ(c.Global_HelpDirectory, os::ProgramPath() + "help/");
  EXPECT_EQ(c.PropSaveCfg.Suffix_BlockSaveItems, "_nostore");
  EXPECT_EQ(c.rGroupBoxCfg.DefaultCaptionColor, 0x808080u);
  EXPECT_EQ(c.rGroupBoxCfg.DefaultCaptionHeight, 14);
  EXPECT_EQ(c.rGroupBoxCfg.DefaultBkColor, 0xFF00000Fu) << "the button face without a running toolkit";
  // The option set is compared as one number: 524808 is 524288 + 512 + 8, so bits 19, 9 and 3 are
  // set.
  EXPECT_EQ(c.rDBToolCfg.FileDialog_Options, 524808u);
  EXPECT_EQ(c.rDBToolCfg.SQLScript_CommandSeparator, "GO");
  EXPECT_EQ(c.rDBFieldDefaultsCfg.DefaultFloatDisplayFormat, "# ### ##0.00");
  EXPECT_EQ(c.rDBFilterCfg.LikeChar, '*');
  EXPECT_TRUE(c.rDBFilterCfg.ShowCaseSensitive);
  EXPECT_EQ(c.rDBFindCfg.LastOptIndex, 2);
  EXPECT_DOUBLE_EQ(c.rDBPrintDirectCfg.LineSpaceRatio, 0.2);
  EXPECT_EQ(c.rDBSortCfg.DefaultPath, os::ProgramPath());
  EXPECT_EQ(c.RTFRepDlgCfg.LastLangVerIndex, -1);
  EXPECT_EQ(DialogIconCaptions[0], "");
  EXPECT_EQ(DialogIconCaptions[4], "Error");
  EXPECT_EQ(DialogButtonCaptions[3][2], "&Cancel");
  EXPECT_EQ(DialogButtonCaptions[0][1], "");
  EXPECT_EQ(PictureKindNames[4], "PNG");
  EXPECT_EQ(ColorDefMaps[16].LocalizedName, "Money Green");
  EXPECT_EQ(ColorDefMaps[16].Name, "MoneyGreen");
  PlumecCompGlobalCfg::Finalization();
  // The record is the same object before and after, so an empty text here shows that Finalization
  // cleared it in place.
  EXPECT_TRUE(PlumecCompConfig().Global_HelpDirectory.empty());
  EXPECT_EQ(DialogButtonCaptions[3][2], "") << "released when the unit ends";
  EXPECT_EQ(ColorDefMaps[16].LocalizedName, "");

  // The captions are the resource texts of the language set when the unit starts.
  AddResourceTranslation(1030, 24510, "&Ok (da)");
  // The translations and the language must be in place before Initialization, since the captions
  // are copied from the resources only then.
  AddResourceTranslation(1030, 24546, "Pengegrøn");
  SetResourceLanguage(1030);
  PlumecCompGlobalCfg::Initialization();
  EXPECT_EQ(DialogButtonCaptions[0][0], "&Ok (da)");
  EXPECT_EQ(ColorDefMaps[16].LocalizedName, "Pengegrøn");
  EXPECT_EQ(DialogButtonCaptions[1][1], "&Cancel") << "English where the language has none";
  // Language and translations outlive this test, so they are put back for whatever runs next in
  // the same program.
  SetResourceLanguage(1033);
  ClearResourceTranslations();
  PlumecCompGlobalCfg::Finalization();

  // These are read after Finalization on purpose: the constant tables and the colour values stay,
  // and only the loaded texts are released.
  EXPECT_EQ(HtmlLabelTags[12], "<COLOR=");
  EXPECT_EQ(ColorDefMaps[20].Value, 0x1FFFFFFFu);
  EXPECT_EQ(UISettings[2].DbName, "CachierInvoiceForm");
}

TEST(ComponentLibrary, TextHelpers) {
  EXPECT_EQ(SearchPos("b", "abcb", 0, true), 2);
  // The result counts from the start of the text, not from From: the search begins at "c" and
  // finds the "b" at 4.
  EXPECT_EQ(SearchPos("b", "abcb", 3, true), 4);
  EXPECT_EQ(SearchPos("B", "abcb", 1, true), 0);
  EXPECT_EQ(SearchPos("B", "abcb", 1, false), 2);
  // Ignoring case has to work beyond the ASCII letters too.
  EXPECT_EQ(SearchPos("Å", "xxå", 1, false), 3);
  EXPECT_EQ(SearchPos("b", "abc", 9, true), 0);
  // After the first "a" becomes "aa" the search goes on at "X", so only the original last "a" is
  // still replaced.
  EXPECT_EQ(ReplaceTextAll("a", "aa", "aXa", true, true), "aaXaa")
      << "a replacement holding the text does not loop";
  EXPECT_EQ(ReplaceTextAll("a", "b", "aXa", true, false), "bXa");
  EXPECT_EQ(ReplaceTextAll("A", "-", "aXa", false, true), "-X-");
  EXPECT_EQ(ReplaceTextAll("A", "-", "aXa", true, true), "aXa");
  // An empty search text matches nothing and leaves the text as it was.
  EXPECT_EQ(ReplaceTextAll("", "-", "aXa", true, true), "aXa");
  EXPECT_EQ(AppDirectory(), os::ProgramPath()) << "letter case kept, ending in the separator";
}

class HintWindow : public testing::DesktopTest {};

TEST_F(HintWindow, ASecondHintWhileOneIsShownIsIgnored) {
  THinterWindow hint;
  hint.DoActivateHint(0, "Hi");
  ASSERT_TRUE(hint.Showing());
  EXPECT_GE(hint.Window()->width(), 40);
  EXPECT_EQ(hint.Window()->text(), "Hi");
  hint.DoActivateHint(0, "Another");
  EXPECT_EQ(hint.Window()->text(), "Hi");
  hint.HideTime();
  EXPECT_FALSE(hint.Showing());
  hint.DoActivateHint(0, "Another");
  EXPECT_EQ(hint.Window()->text(), "Another");
}

TEST_F(HintWindow, TheDesktopAnswersTheCoresHooksWhileRegistered) {
  {
    // The hooks answer only during this object's lifetime, hence the inner block: its end brings
    // back the defaults tested below.
    TDesktopHooksRegistration registration;
    std::unique_ptr<IProgress> progress = UiHooks().CreateProgress();
    progress->SetCaption("Opening");
    progress->SetMaxPosition(2);
    progress->StepIt(1);
    progress->Show();
    bool shown = false;
    // IProgress gives no access to its window, so the form is recognised among the top-level
    // widgets by its size.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (w->isVisible() && w->width() == 320 && w->height() == 166) shown = true;
    EXPECT_TRUE(shown) << "the progress form is up";
    progress->Close();
    EXPECT_TRUE(UiHooks().ProcessMessages());
    EXPECT_GT(UiHooks().ScreenColorDepth(), 0);
    std::string folder = "/tmp";
    EXPECT_FALSE(UiHooks().BrowseForFolder("Choose", folder)) << "no dialog without a user";
  }
  EXPECT_EQ(UiHooks().ScreenColorDepth(), 0) << "the defaults are back";
}

} // namespace
} // namespace kalvero
