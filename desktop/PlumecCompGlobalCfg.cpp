#include "desktop/PlumecCompGlobalCfg.h"

#include "platform/os/Files.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

#include <QApplication>
#include <QPalette>

namespace kalvero {

TPlumecCompConfig& PlumecCompConfig() {
  static TPlumecCompConfig config;
  return config;
}

const std::array<std::string_view, 5> DialogIconCaptions = {"", "Information", "Question", "Warning",
                                                            "Error"};
const std::array<std::array<std::string_view, 3>, 6> DialogButtonCaptions = {{{"&Ok", "", ""},
                                                                              {"&Ok", "&Cancel", ""},
                                                                              {"&Yes", "&No", ""},
                                                                              {"&Yes", "&No", "&Cancel"},
                                                                              {"", "", ""},
                                                                              {"", "", ""}}};
const std::array<std::string_view, 16> HtmlLabelTags = {
    "<B>",     "</B>",     "<I>", "</I>", "<U>",     "</U>",     "<BIG>", "</BIG>",
    "<SMALL>", "</SMALL>", "<A",  "</A>", "<COLOR=", "</COLOR>", "<TAB>", "<INDENT>"};
const std::array<std::string_view, 5> PictureKindNames = {"None", "Error", "BMP", "JPG", "PNG"};
const std::array<TColorDefMap, 21> ColorDefMaps = {{{0x000000, "Black", "Black"},
                                                    {0x000080, "Maroon", "Maroon"},
                                                    {0x008000, "Green", "Green"},
                                                    {0x008080, "Olive", "Olive"},
                                                    {0x800000, "Navy", "Navy"},
                                                    {0x800080, "Purple", "Purple"},
                                                    {0x808000, "Teal", "Teal"},
                                                    {0x808080, "Gray", "Gray"},
                                                    {0xC0C0C0, "Silver", "Silver"},
                                                    {0x0000FF, "Red", "Red"},
                                                    {0x00FF00, "Lime", "Lime"},
                                                    {0x00FFFF, "Yellow", "Yellow"},
                                                    {0xFF0000, "Blue", "Blue"},
                                                    {0xFF00FF, "Fuchsia", "Fuchsia"},
                                                    {0xFFFF00, "Aqua", "Aqua"},
                                                    {0xFFFFFF, "White", "White"},
                                                    {0xC0DCC0, "MoneyGreen", "Money Green"},
                                                    {0xF0CAA6, "SkyBlue", "Sky Blue"},
                                                    {0xF0FBFF, "Cream", "Cream"},
                                                    {0xA4A0A0, "MedGray", "Med Gray"},
                                                    {0x1FFFFFFF, "Custom...", "Custom..."}}};
const std::array<TUISettingRecord, 3> UISettings = {
    {{"Cashier GUI Options", "TCashierGuiOptionsForm"},
     {"Cashier Invoice Resultlist", "TformSearchResultInvoice"},
     {"Cashier Invoices", "CachierInvoiceForm"}}};

int SearchPos(std::string_view SubStr, std::string_view S, int From, bool CaseSensitive) {
  if (From <= 0) From = 1;
  if (static_cast<std::size_t>(From) > S.size() + 1) return 0;
  std::string text = CaseSensitive ? std::string(S) : AnsiUpperCase(S);
  std::string sub = CaseSensitive ? std::string(SubStr) : AnsiUpperCase(SubStr);
  // Where upper-casing changes a text's byte length, positions would no longer match: fold A-Z only.
  if (text.size() != S.size()) {
    text = UpperCase(S);
    sub = UpperCase(SubStr);
  }
  const auto at = text.find(sub, static_cast<std::size_t>(From - 1));
  return at == std::string::npos ? 0 : static_cast<int>(at) + 1;
}

std::string ReplaceTextAll(std::string_view Find, std::string_view Replace, std::string_view S,
                           bool CaseSensitive, bool All) {
  std::string result(S);
  if (Find.empty()) return result;
  int from = 1;
  while (const int at = SearchPos(Find, result, from, CaseSensitive)) {
    result.replace(static_cast<std::size_t>(at - 1), Find.size(), Replace);
    from = at + static_cast<int>(Replace.size());
    if (!All) break;
  }
  return result;
}

std::string AppDirectory() {
  return os::ProgramPath();
}

namespace PlumecCompGlobalCfg {

void Initialization() {
  TPlumecCompConfig& c = PlumecCompConfig();
  c = TPlumecCompConfig{};
  c.Global_HelpDirectory = AppDirectory() + "help/";
  c.PropSaveCfg.Suffix_BlockSaveItems = "_nostore";
  c.rGroupBoxCfg.DefaultCaptionColor = 8421504;
  c.rGroupBoxCfg.DefaultFontColor = 0xFFFFFF;
  c.rGroupBoxCfg.DefaultCaptionHeight = 14;
  // The style's window colour when the toolkit runs; else the button face.
  c.rGroupBoxCfg.DefaultBkColor = 0xFF00000F;
  if (QApplication::instance()) {
    const QColor w = QApplication::palette().color(QPalette::Window);
    c.rGroupBoxCfg.DefaultBkColor = TColor(w.red()) | (TColor(w.green()) << 8) | (TColor(w.blue()) << 16);
  }
  c.rDBGridCfg.DefaultDrawingStyle = TGridDrawingStyle::gdsGradient;
  c.rDBToolCfg.SQLScript_StringFieldQuotes = "'";
  c.rDBToolCfg.SQLScript_CommandSeparator = "GO";
  c.rDBToolCfg.SQLScript_BooleanTrueValue = "1";
  c.rDBToolCfg.SQLScript_BooleanFalseValue = "0";
  c.rDBToolCfg.FileDialog_Options = 524808;
  c.rDBToolCfg.rDlg_DefaultFont = "Tahoma";
  c.rDBToolCfg.rDlg_DefaultSize = 8;
  c.rDBToolCfg.rDlg_GridDrawingStyle = TGridDrawingStyle::gdsGradient;
  c.rDBFieldDefaultsCfg.DefaultFloatDisplayFormat = "# ### ##0.00";
  c.rDBFieldDefaultsCfg.DefaultFloatEditFormat = "0.00";
  c.rDBFieldDefaultsCfg.DefaultBoolDisplayFormat = "Yes;No";
  c.rDBFieldDefaultsCfg.DefaultTimeDisplayFormat = "h:nn";
  c.rDBFieldDefaultsCfg.InternalLogSeparator = ";";
  c.rDBFilterCfg.LikeChar = '*';
  c.rDBFilterCfg.CompoundLikeChar = '%';
  c.rDBFilterCfg.NullEqualStr = "=";
  c.rDBFilterCfg.TableSepStart = '[';
  c.rDBFilterCfg.TableSepStop = ']';
  c.rDBFilterCfg.ShowCaseSensitive = true;
  c.rDBFindCfg.LastOptIndex = 2;
  c.rDBPrintDirectCfg.HMarginMM = 20;
  c.rDBPrintDirectCfg.VMarginMM = 20;
  c.rDBPrintDirectCfg.LineSpaceRatio = 0.2;
  c.rDBPrintDirectCfg.PreviewMaxWidth = 1600;
  c.rDBSortCfg.SortFieldList = true;
  c.rDBSortCfg.DefaultPath = AppDirectory();
  c.RTFRepDlgCfg.LastLangVerIndex = -1;
}

void Finalization() {
  PlumecCompConfig() = TPlumecCompConfig{};
}

} // namespace PlumecCompGlobalCfg

const TUnit PlumecCompGlobalCfgUnit{"PlumecCompGlobalCfg", PlumecCompGlobalCfg::Initialization,
                                    PlumecCompGlobalCfg::Finalization};

} // namespace kalvero
