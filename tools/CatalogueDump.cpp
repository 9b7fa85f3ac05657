// catalogue-dump: prints every entry of the built catalogue, one tab-separated line per entry, so that the
// catalogue can be compared line by line with an independent transcription of the schema:
// table, position, kind, name, type, size, flags (R, V, K), sort number, group number, key names,
// foreign key names, foreign table, result field, currency flag, precision.
#include "schema/KalveroFX.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
  using namespace kalvero;
  if (argc > 1) {
    // It takes no arguments: anything given is a mistake or a request for help.
    const bool help = std::string(argv[1]) == "--help" || std::string(argv[1]) == "-h";
    std::fputs("usage: catalogue-dump\n  writes one line per catalogue entry to stdout\n",
               help ? stdout : stderr);
    return help ? 0 : 2;
  }
  KalveroFX::Initialization();
  std::string Line;
  for (const TTableDef* Table : *Kalvero) {
    int Position = 0;
    for (const TAttribute* A : *Table) {
      const char* Kind = A->FTableName.empty() ? "column" : (A->ResultField.empty() ? "relation" : "lookup");
      std::string Flags;
      if (A->Required) Flags += 'R';
      if (A->Visible) Flags += 'V';
      if (A->KeyField) Flags += 'K';
      Line = Table->TableName();
      for (const std::string& Field :
           {std::to_string(Position++), std::string(Kind), A->FieldName,
            std::string(FieldTypeName(A->DataType)), std::to_string(A->FieldSize), Flags,
            std::to_string(A->SortNumber), std::to_string(A->GroupNumber), A->KeyNames, A->FKeyNames,
            A->FTableName, A->ResultField, std::string(A->IsCurrency ? "True" : "False"),
            std::to_string(A->Precision)}) {
        Line += '\t';
        Line += Field;
      }
      Line += '\n';
      std::fputs(Line.c_str(), stdout);
    }
  }
  return std::fflush(stdout) == 0 ? 0 : 1;
}
