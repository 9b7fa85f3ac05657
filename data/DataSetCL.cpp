#include "data/DataSetCL.h"

#include "core/StringCL.h"
#include "data/BaseX.h"
#include "data/SQLKL.h"
#include "platform/rtl/StrUtils.h"
#include "platform/rtl/Unicode.h"
#include "platform/rtl/Utf8.h"

#include <iostream>
#include <iterator>
#include <sstream>

namespace kalvero {

namespace {

bool Exported(TFieldType T) {
  using F = TFieldType;
  switch (T) {
  case F::ftString:
  case F::ftSmallint:
  case F::ftInteger:
  case F::ftWord:
  case F::ftBoolean:
  case F::ftFloat:
  case F::ftCurrency:
  case F::ftBCD:
  case F::ftDate:
  case F::ftTime:
  case F::ftDateTime:
  case F::ftBytes:
  case F::ftAutoInc:
  case F::ftWideString:
  case F::ftLargeint:
  case F::ftTimeStamp:
  case F::ftLongWord:
  case F::ftShortint:
  case F::ftByte:
  case F::ftExtended:
    return true;
  default:
    return false;
  }
}

// Disables the dataset's controls for a scope.
struct TControlsOff {
  explicit TControlsOff(TDataSet& A) : D(A) { D.DisableControls(); }
  ~TControlsOff() { D.EnableControls(); }
  TDataSet& D;
};

} // namespace

bool TTDataSet::CopyBlob(const TField& AFromField, TField& AToField) {
  AToField.SetValue(AFromField.Value());
  return true;
}

bool TTDataSet::LoadFromBlob(const TField* AField, std::iostream* Stream) {
  if (AField == nullptr || Stream == nullptr) return false;
  const std::string Bytes = Utf8ToUtf16LE(AField->AsString());
  Stream->write(Bytes.data(), static_cast<std::streamsize>(Bytes.size()));
  Stream->seekg(0);
  Stream->seekp(0);
  return true;
}

bool TTDataSet::SaveToBlob(std::iostream* Stream, TField* AField) {
  if (AField == nullptr || Stream == nullptr) return false;
  Stream->seekg(0);
  std::string Bytes((std::istreambuf_iterator<char>(*Stream)), std::istreambuf_iterator<char>());
  Stream->clear();
  Bytes.resize(Bytes.size() / 2 * 2);
  AField->SetAsString(Utf16LEToUtf8(Bytes));
  return true;
}

bool TTDataSet::CheckIfFieldExists(std::string_view AFieldName, const TDataSet& ADataSet) {
  return ADataSet.FindField(AFieldName) != nullptr;
}

bool TTDataSet::CheckIfFieldDefExists(std::string_view AFieldName, const TDataSet& ADataSet) {
  return ADataSet.FieldDefs().IndexOf(AFieldName) >= 0;
}

bool TTDataSet::CheckIfFieldExistsSQL(std::string_view AFieldName, std::string_view ATableName) {
  return TBaseQuery::FieldExistsSQL(AFieldName, ATableName);
}

bool TTDataSet::SQLObjectExists(std::string_view AObjectName, TSQLObjectType AObjectType) {
  TBaseQuery Q(nullptr);
  Q.SelectSQLObjectExist(AObjectName, AObjectType);
  Q.Open();
  return !Q.IsEmpty() && Q.Fields(0).AsInteger() > 0;
}

void TTDataSet::ToCSVFieldStrings(TDataSet& ADataSet, TStrings& AStrings, std::string_view ASeparator) {
  if (!ADataSet.Active() || ADataSet.Eof()) return;
  std::vector<std::string> Names;
  for (const TFieldDef& D : ADataSet.FieldDefs())
    if (Exported(D.DataType)) Names.push_back(D.Name);
  AStrings.BeginUpdate();
  TControlsOff Off(ADataSet);
  try {
    std::string Header;
    for (std::size_t I = 0; I < Names.size(); ++I) {
      if (I > 0) Header.append(ASeparator);
      Header += Names[I];
    }
    AStrings.Add(Header);
    for (; !ADataSet.Eof(); ADataSet.Next()) {
      std::string Line;
      for (std::size_t I = 0; I < Names.size(); ++I) {
        if (I > 0) Line.append(ASeparator);
        const TField& F = ADataSet.FieldByName(Names[I]);
        Line += F.DataType() == TFieldType::ftBoolean ? std::string(F.AsBoolean() ? "True" : "False")
                                                      : Trim(F.AsString());
      }
      AStrings.Add(Line);
    }
  } catch (...) {
    AStrings.EndUpdate();
    throw;
  }
  AStrings.EndUpdate();
}

void TTDataSet::ToFileAsCsvStrings(TDataSet& ADataSet, const std::string& AFileName) {
  TStringList L;
  ToCSVFieldStrings(ADataSet, L, "|");
  L.SaveToFile(AFileName);
}

std::string TTDataSet::ToString(TDataSet& ADataSet, std::string_view AFieldName) {
  if (!ADataSet.Active()) return {};
  std::string R;
  for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) R += ADataSet.FieldByName(AFieldName).AsString();
  return R;
}

std::string TTDataSet::ToStringByHelper(TDataSet& ADataSet, TDataSet& AHelper, std::string_view FKFieldName,
                                        std::string_view HelperPKFieldName,
                                        std::string_view HelperResultFieldName) {
  if (!ADataSet.Active()) return {};
  std::string R;
  for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next())
    if (AHelper.Locate(HelperPKFieldName, Variant(ADataSet.FieldByName(FKFieldName).AsInteger())))
      R += AHelper.FieldByName(HelperResultFieldName).AsString();
  return R;
}

std::unique_ptr<TStringList> TTDataSet::ToStringList(TDataSet& ADataSet, std::string_view AKeyField,
                                                     std::string_view AResultField, bool AFromFirst) {
  auto L = std::make_unique<TStringList>();
  TToStringsParams P;
  P.DataSet = &ADataSet;
  P.KeyField = AKeyField;
  P.ResultField = AResultField;
  P.Strings = L.get();
  P.FromFirst = AFromFirst;
  ToStrings(P);
  return L;
}

void TTDataSet::ToStrings(const TToStringsParams& AParams) {
  if (AParams.DataSet == nullptr || AParams.Strings == nullptr || !AParams.DataSet->Active()) return;
  TDataSet& D = *AParams.DataSet;
  TStrings& S = *AParams.Strings;
  S.BeginUpdate();
  try {
    if (AParams.ClearStrings) S.Clear();
    TControlsOff Off(D);
    if (AParams.FromFirst) D.First();
    for (unsigned I = 0; I < TExtQueryAsStringsTypeCount; ++I)
      if (AParams.Types & (1u << I)) S.AddInt(ExtQueryAsStringsText[I], -static_cast<int>(I) - 1);
    for (; !D.Eof(); D.Next()) {
      std::string Text = D.FieldByName(AParams.ResultField).AsString();
      if (!AParams.SortFieldName.empty())
        Text = TString::LeftPadStr(D.FieldByName(AParams.SortFieldName).AsString(), U' ', 3) + ". " + Text;
      if (!AParams.ResultField2.empty()) Text += " " + D.FieldByName(AParams.ResultField2).AsString();
      if (AParams.KeyField.empty()) {
        S.Add(Text);
      } else if (AParams.CharKey) {
        const std::string Key = D.FieldByName(AParams.KeyField).AsString();
        // The code of the first character, not of its first byte.
        std::size_t Pos = 0;
        if (!Key.empty()) S.AddInt(Text, static_cast<int>(utf8::Decode(Key, Pos)));
      } else {
        S.AddInt(Text, D.FieldByName(AParams.KeyField).AsInteger());
      }
    }
  } catch (...) {
    S.EndUpdate();
    throw;
  }
  S.EndUpdate();
}

void TTDataSet::SortByDataset(TDataSet& ADataSet, TStrings& AStrings, std::string_view APointerFieldName) {
  if (!ADataSet.Active()) ADataSet.Open();
  int Top = 0;
  for (ADataSet.First(); !ADataSet.Eof(); ADataSet.Next()) {
    const int Pointer = ADataSet.FieldByName(APointerFieldName).AsInteger();
    for (int I = Top; I < AStrings.Count(); ++I)
      if (AStrings.IntObjects(I) == Pointer) {
        AStrings.Move(I, Top++);
        break;
      }
  }
}

void TTDataSet::FilterSetAndEnable(TDataSet& ADataSet, std::string_view AFilter, bool ALocateFirstRow) {
  ADataSet.SetFiltered(false);
  ADataSet.SetFilter(std::string(AFilter));
  ADataSet.SetFiltered(true);
  if (ALocateFirstRow) ADataSet.First();
}

} // namespace kalvero
