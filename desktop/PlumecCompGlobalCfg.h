// Unit PlumecCompGlobalCfg: the one configuration record of the component library (defaults of its
// data-aware controls, dialogs, filters, printing and sorting), filled when the unit starts; the caption and
// name tables of its dialogs, pictures, colours and HTML labels; the user-interface settings table; and a
// few text helpers.
#pragma once

#include "core/ColorCL.h"
#include "platform/rtl/Units.h"

#include <array>
#include <functional>
#include <string>
#include <string_view>

namespace kalvero {

class TPropSaveFile;
class TStrings;

enum class TGridDrawingStyle { gdsClassic, gdsThemed, gdsGradient };

struct TPlumecCompConfig {
  TPropSaveFile* Global_PropSaveFile = nullptr;
  std::function<void()> Global_ProcOnHelp;
  std::string Global_HelpDirectory;
  struct {
    std::string Suffix_BlockSaveItems;
    std::string FieldList_UseNewWidth;
    bool Grids_UseGlobalSetting = false;
  } PropSaveCfg;
  struct {
    TColor DefaultCaptionColor = 0;
    TColor DefaultFontColor = 0;
    int DefaultCaptionHeight = 0;
    TColor DefaultBkColor = 0;
    bool UseSimpleTabColor = false;
  } rGroupBoxCfg;
  struct {
    bool JPGAsDefault = false;
    bool VisibilityFromField_AutoHide = false;
    bool VisibilityFromField_AutoShow = false;
  } rDBComponentsCfg;
  struct {
    TGridDrawingStyle DefaultDrawingStyle = TGridDrawingStyle::gdsClassic;
  } rDBGridCfg;
  struct {
    std::string SQLScript_StringFieldQuotes;
    std::string SQLScript_CommandSeparator;
    std::string SQLScript_BooleanTrueValue;
    std::string SQLScript_BooleanFalseValue;
    unsigned FileDialog_Options = 0; // the open-dialog option set as its bits
    std::function<void()> FileDialog_InitDialogEvent;
    std::string rDlg_DefaultFont;
    int rDlg_DefaultSize = 0;
    std::function<void()> rDlg_AnchorClick;
    TGridDrawingStyle rDlg_GridDrawingStyle = TGridDrawingStyle::gdsClassic;
    std::string rpictool_LastFileName;
  } rDBToolCfg;
  struct {
    std::string DefaultFloatDisplayFormat;
    std::string DefaultFloatEditFormat;
    std::string DefaultBoolDisplayFormat;
    std::string DefaultDateTimeDisplayFormat;
    std::string DefaultTimeDisplayFormat;
    std::function<void()> LoadFieldsPropsProc;
    TStrings* InternalSQLLog = nullptr;
    std::string InternalLogSeparator;
  } rDBFieldDefaultsCfg;
  struct {
    std::function<void()> OnSetDefaultGridColumns;
  } rDBFieldsCfg;
  struct {
    char LikeChar = 0;
    char CompoundLikeChar = 0;
    std::string NullEqualStr;
    char TableSepStart = 0;
    char TableSepStop = 0;
    bool ShowDelQuotes = false;
    bool ShowCaseSensitive = false;
  } rDBFilterCfg;
  struct {
    bool ShowDelQuotes = false;
    std::function<void()> OnFoundEvent;
    int LastOptIndex = 0;
    bool LastCaseSens = false;
    std::string LastFindStr;
  } rDBFindCfg;
  struct {
    bool HideCellParams = false;
    bool HideTitleFilterBtn = false;
  } rDBGridPropsCfg;
  struct {
    std::string PrintData_Dir;
  } rDBPrintCfg;
  struct {
    int HMarginMM = 0;
    int VMarginMM = 0;
    double LineSpaceRatio = 0;
    int PreviewMaxWidth = 0;
  } rDBPrintDirectCfg;
  struct {
    bool SortFieldList = false;
    std::string DefaultPath;
  } rDBSortCfg;
  struct {
    int LastLangVerIndex = 0;
  } RTFRepDlgCfg;
};

// The library's one record.
TPlumecCompConfig& PlumecCompConfig();

struct TColorDefMap {
  TColor Value;
  std::string_view Name;
  std::string LocalizedName; // a resource text, loaded when the unit starts
};
struct TUISettingRecord {
  std::string_view DisplayName;
  std::string_view DbName;
};

// The captions are translatable resource texts: loaded when the unit starts, released when it ends.
extern std::array<std::string, 5> DialogIconCaptions;
extern std::array<std::array<std::string, 3>, 6> DialogButtonCaptions;
extern const std::array<std::string_view, 16> HtmlLabelTags;
extern std::array<std::string, 5> PictureKindNames;
extern std::array<TColorDefMap, 21> ColorDefMaps;
extern const std::array<TUISettingRecord, 3> UISettings;

// The 1-based position of SubStr in S at or after From (0 or less: 1); 0 when not found.
int SearchPos(std::string_view SubStr, std::string_view S, int From, bool CaseSensitive);
// Replaces the first (All: every) occurrence of Find; each search goes on after the inserted text.
std::string ReplaceTextAll(std::string_view Find, std::string_view Replace, std::string_view S,
                           bool CaseSensitive, bool All);
// The running program's folder, ending in "/". Its letter case is kept: the file system tells case apart.
std::string AppDirectory();

namespace PlumecCompGlobalCfg {
void Initialization();
void Finalization();
} // namespace PlumecCompGlobalCfg
extern const TUnit PlumecCompGlobalCfgUnit;

} // namespace kalvero
