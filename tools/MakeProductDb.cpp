// make-product-db: creates a SQLite product database from the schema catalogue, one table per catalogue table
// with its columns, types, key and identity column; text columns compare without regard to case. Tests and
// the demo then add the rows they need. An existing file is never replaced unless --force says so.
//   make-product-db [--force] <new database file>
#include "business/database/ProductTables.h"
#include "schema/KalveroFX.h"

#include <cstdio>
#include <cstring>
#include <exception>
#include <filesystem>
#include <string>

namespace {

constexpr const char* Usage = "usage: make-product-db [--force] <new database file>\n"
                              "  --force  replace the file when it exists\n";

} // namespace

int main(int argc, char** argv) {
  using namespace kalvero;
  using namespace kalvero::sql;
  bool force = false;
  std::string file;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--help" || arg == "-h") {
      std::fputs(Usage, stdout);
      return 0;
    }
    if (arg == "--force") {
      force = true;
    } else if (arg.starts_with("-") || !file.empty()) {
      std::fprintf(stderr, "make-product-db: unexpected argument \"%s\"\n%s", arg.c_str(), Usage);
      return 2;
    } else {
      file = arg;
    }
  }
  if (file.empty()) {
    std::fputs(Usage, stderr);
    return 2;
  }
  std::error_code ec;
  if (std::filesystem::symlink_status(file, ec).type() != std::filesystem::file_type::not_found) {
    if (!force || !std::filesystem::is_regular_file(std::filesystem::symlink_status(file, ec))) {
      std::fprintf(stderr, "make-product-db: \"%s\" exists; %s\n", file.c_str(),
                   force ? "only a regular file is replaced" : "give --force to replace it");
      return 1;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) std::filesystem::remove(file + suffix, ec);
  }
  try {
    KalveroFX::Initialization();
    const std::vector<TProductTable> Tables = CatalogueProductTables();
    CreateProductDatabase(file, Tables);
    std::printf("%zu tables written to %s\n", Tables.size(), file.c_str());
    return 0;
  } catch (const std::exception& E) {
    std::fprintf(stderr, "make-product-db: %s\n", E.what());
    return 1;
  }
}
