/*
 * Holds settings shared by the components, the caption and colour tables that go with them, and
 * routines for searching and replacing text. Initialization resets the settings, fills in their
 * start values and loads the tables' texts from the string resources; Finalization empties them
 * again. Before Initialization has run, the captions are empty and the settings have just their
 * member defaults. ReplaceTextAll relies on SearchPos for 1-based positions and for the 0 that
 * ends its loop.
 */
#include "desktop/PlumecCompGlobalCfg.h"

#include "core/TranslationTL.h"

#include "platform/os/Files.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"

#include <QApplication>
#include <QPalette>

namespace kalvero {

// Built at the first call. Later calls return the same object, and Initialization assigns into it,
// so a reference kept by a caller stays valid.
TPlumecCompConfig& PlumecCompConfig() {
  static TPlumecCompConfig config;
  return config;
}

namespace {

// The unit's string resources (identifiers 24500-24599) with their English texts; an empty caption is no
// resource.
constexpr TResStringRec SInformation{24501, "Information"}, SQuestion{24502, "Question"},
    SWarning{24503, "Warning"}, SError{24504, "Error"};
// The position in this table is the position in DialogIconCaptions; entry 0 has no resource and
// gives an empty caption.
constexpr const TResStringRec* SDialogIcon[5] = {nullptr, &SInformation, &SQuestion, &SWarning, &SError};
constexpr TResStringRec SOk{24510, "&Ok"}, SCancel{24511, "&Cancel"}, SYes{24512, "&Yes"}, SNo{24513, "&No"};
// A null ends up as an empty caption, so the last two sets have no texts at all.
constexpr const TResStringRec* SDialogButton[6][3] = {
    {&SOk, nullptr, nullptr}, {&SOk, &SCancel, nullptr},   {&SYes, &SNo, nullptr},
    {&SYes, &SNo, &SCancel},  {nullptr, nullptr, nullptr}, {nullptr, nullptr, nullptr}};
constexpr TResStringRec SPictureKind[5] = {
    {24520, "None"}, {24521, "Error"}, {24522, "BMP"}, {24523, "JPG"}, {24524, "PNG"}};
constexpr TResStringRec SColorName[21] = {
    {24530, "Black"},    {24531, "Maroon"},      {24532, "Green"},    {24533, "Olive"},   {24534, "Navy"},
    {24535, "Purple"},   {24536, "Teal"},        {24537, "Gray"},     {24538, "Silver"},  {24539, "Red"},
    {24540, "Lime"},     {24541, "Yellow"},      {24542, "Blue"},     {24543, "Fuchsia"}, {24544, "Aqua"},
    {24545, "White"},    {24546, "Money Green"}, {24547, "Sky Blue"}, {24548, "Cream"},   {24549, "Med Gray"},
    {24550, "Custom..."}};

std::string Caption(const TResStringRec* ARec) {
  return ARec == nullptr ? std::string() : LoadResString(ARec);
}

} // namespace

std::array<std::string, 5> DialogIconCaptions;
std::array<std::array<std::string, 3>, 6> DialogButtonCaptions;
const std::array<std::string_view, 16> HtmlLabelTags = {
    "<B>",     "</B>",     "<I>", "</I>", "<U>",     "</U>",     "<BIG>", "</BIG>",
    "<SMALL>", "</SMALL>", "<A",  "</A>", "<COLOR=", "</COLOR>", "<TAB>", "<INDENT>"};
std::array<std::string, 5> PictureKindNames;
// Values have red in the lowest byte, so 0x000080 is Maroon. The order must match SColorName,
// because the localized names are assigned by index.
std::array<TColorDefMap, 21> ColorDefMaps = {
    {{0x000000, "Black", {}}, {0x000080, "Maroon", {}},     {0x008000, "Green", {}},
     {0x008080, "Olive", {}}, {0x800000, "Navy", {}},       {0x800080, "Purple", {}},
     {0x808000, "Teal", {}},  {0x808080, "Gray", {}},       {0xC0C0C0, "Silver", {}},
     {0x0000FF, "Red", {}},   {0x00FF00, "Lime", {}},       {0x00FFFF, "Yellow", {}},
     {0xFF0000, "Blue", {}},  {0xFF00FF, "Fuchsia", {}},    {0xFFFF00, "Aqua", {}},
     {0xFFFFFF, "White", {}}, {0xC0DCC0, "MoneyGreen", {}}, {0xF0CAA6, "SkyBlue", {}},
     {0xF0FBFF, "Cream", {}}, {0xA4A0A0, "MedGray", {}},    {0x1FFFFFFF, "Custom...", {}}}};
const std::array<TUISettingRecord, 3> UISettings = {
    {{"Cashier GUI Options", "TCashierGuiOptionsForm"},
     {"Cashier Invoice Resultlist", "TformSearchResultInvoice"},
     {"Cashier Invoices", "CachierInvoiceForm"}}};

// Positions count bytes from 1, and 0 means not found. Searching "abcabc" for "a" from 2 starts at
// offset 1, finds offset 3 and returns 4. A start just past the end is still allowed.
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
  // An empty search text would match at the same place for ever, so the loop below would not end.
  if (Find.empty()) return result;
  int from = 1;
  while (const int at = SearchPos(Find, result, from, CaseSensitive)) {
    result.replace(static_cast<std::size_t>(at - 1), Find.size(), Replace);
    // The search goes on behind the inserted text, so a replacement that contains the search text
    // is not replaced again. With "a" to "aa" in "aXa", the first round gives "aaXa" and goes on
    // from 3, finds 4 and ends with "aaXaa".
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
  // Starts from the defaults, so a second run does not keep values changed since the first.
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
    // Packs red into the lowest byte: a window colour of (240, 240, 240) becomes 0xF0F0F0.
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
  // The texts are copied, so a later change in what the resources return reaches these tables only
  // when this runs again.
  for (std::size_t I = 0; I < DialogIconCaptions.size(); ++I) DialogIconCaptions[I] = Caption(SDialogIcon[I]);
  for (std::size_t I = 0; I < DialogButtonCaptions.size(); ++I)
    for (std::size_t K = 0; K < 3; ++K) DialogButtonCaptions[I][K] = Caption(SDialogButton[I][K]);
  for (std::size_t I = 0; I < PictureKindNames.size(); ++I)
    PictureKindNames[I] = LoadResString(&SPictureKind[I]);
  for (std::size_t I = 0; I < ColorDefMaps.size(); ++I)
    ColorDefMaps[I].LocalizedName = LoadResString(&SColorName[I]);
}

// Swapping with an empty string gives the memory back, where clear() may keep it. The fixed
// English colour names and values stay.
void Finalization() {
  PlumecCompConfig() = TPlumecCompConfig{};
  for (std::string& S : DialogIconCaptions) std::string().swap(S);
  for (auto& Set : DialogButtonCaptions)
    for (std::string& S : Set) std::string().swap(S);
  for (std::string& S : PictureKindNames) std::string().swap(S);
  for (TColorDefMap& M : ColorDefMaps) std::string().swap(M.LocalizedName);
}

} // namespace PlumecCompGlobalCfg

const TUnit PlumecCompGlobalCfgUnit{"PlumecCompGlobalCfg", PlumecCompGlobalCfg::Initialization,
                                    PlumecCompGlobalCfg::Finalization};

} // namespace kalvero
