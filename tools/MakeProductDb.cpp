// make-product-db: creates a SQLite product database from the schema catalogue, one table per catalogue table
// with its columns, types, key and identity column; text columns compare without regard to case. Tests and
// the demo then add the rows they need. Usage: make-product-db <new database file>
#include "business/database/ProductTables.h"
#include "schema/KalveroFX.h"

#include <cstdio>
#include <exception>

int main(int argc, char** argv) {
  using namespace kalvero;
  using namespace kalvero::sql;
  if (argc != 2) {
    std::fputs("usage: make-product-db <new database file>\n", stderr);
    return 2;
  }
  try {
    KalveroFX::Initialization();
    const std::vector<TProductTable> Tables = CatalogueProductTables();
    CreateProductDatabase(argv[1], Tables);
    std::printf("%zu tables written to %s\n", Tables.size(), argv[1]);
    return 0;
  } catch (const std::exception& E) {
    std::fprintf(stderr, "make-product-db: %s\n", E.what());
    return 1;
  }
}
