// Unit DataSetCL: stateless helpers over any open dataset: blob copies, UTF-16 text in and out of a blob,
// field existence, separated-text export, string lists filled from a dataset, ordering a list by a dataset
// and setting a filter.
#pragma once

#include "data/SQLTL.h"
#include "platform/dataset/DataSet.h"
#include "platform/rtl/StringList.h"

#include <iosfwd>
#include <memory>
#include <string>
#include <string_view>

namespace kalvero {

struct TToStringsParams {
  TDataSet* DataSet = nullptr;
  std::string KeyField;
  std::string ResultField;
  TStrings* Strings = nullptr;
  bool FromFirst = true;
  bool ClearStrings = true;
  bool CharKey = false;
  std::string SortFieldName;
  std::string ResultField2;
  TExtQueryAsStringsTypes Types = 0;
  void Clear() { *this = TToStringsParams{}; }
};

class TTDataSet {
public:
  static bool CopyBlob(const TField& AFromField, TField& AToField);
  // The field's text as UTF-16LE bytes into the stream, which is then rewound. Text only: a binary blob would
  // be changed.
  static bool LoadFromBlob(const TField* AField, std::iostream* Stream);
  // The whole stream read as UTF-16LE text into the field.
  static bool SaveToBlob(std::iostream* Stream, TField* AField);
  static bool CheckIfFieldExists(std::string_view AFieldName, const TDataSet& ADataSet);
  static bool CheckIfFieldDefExists(std::string_view AFieldName, const TDataSet& ADataSet);
  static bool CheckIfFieldExistsSQL(std::string_view AFieldName, std::string_view ATableName);
  static bool SQLObjectExists(std::string_view AObjectName, TSQLObjectType AObjectType);
  // Header and rows from the current row on, the plain-typed columns only, joined by ASeparator.
  static void ToCSVFieldStrings(TDataSet& ADataSet, TStrings& AStrings, std::string_view ASeparator);
  static void ToFileAsCsvStrings(TDataSet& ADataSet, const std::string& AFileName);
  static std::string ToString(TDataSet& ADataSet, std::string_view AFieldName);
  static std::string ToStringByHelper(TDataSet& ADataSet, TDataSet& AHelper, std::string_view FKFieldName,
                                      std::string_view HelperPKFieldName,
                                      std::string_view HelperResultFieldName);
  static std::unique_ptr<TStringList> ToStringList(TDataSet& ADataSet, std::string_view AKeyField,
                                                   std::string_view AResultField, bool AFromFirst);
  static void ToStrings(const TToStringsParams& AParams);
  static void SortByDataset(TDataSet& ADataSet, TStrings& AStrings, std::string_view APointerFieldName);
  static void FilterSetAndEnable(TDataSet& ADataSet, std::string_view AFilter, bool ALocateFirstRow);
};

} // namespace kalvero
