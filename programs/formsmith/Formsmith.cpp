// Formsmith: stores the report templates (".RTM") that lie beside the program in the database, as the
// sections of "Formsmith.ini" say, while a small window shows that it works; it ends by itself. Exit code 1
// when the run ended in an error (reported as a crash report in the database), 2 for an unknown option,
// else 0.
#include "business/BusinessUnits.h"
#include "desktop/DesktopHooks.h"
#include "desktop/DesktopUnits.h"
#include "platform/crash/CrashHooks.h"
#include "platform/os/Console.h"
#include "platform/os/Files.h"
#include "platform/rtl/Units.h"
#include "platform/ui/Application.h"
#include "programs/FrameworkUnits.h"
#include "programs/formsmith/FormsmithUnit.h"

#include <filesystem>
#include <iostream>
#include <string>
#include <vector>

using namespace kalvero;

namespace {

constexpr const char* DriverMarker = "dbexpsda40.dll";

// The current folder and up to ten folders above it are searched for the driver's marker file; the first
// that holds it becomes the current folder. ASearched tells which folders were searched when none holds it.
bool FindDriverFolder(std::string& ASearched) {
  std::error_code ec;
  std::filesystem::path folder = std::filesystem::current_path(ec);
  if (ec) {
    ASearched = "no folder (the current folder cannot be read)";
    return false;
  }
  const std::string first = folder.string();
  for (int level = 0; level <= 10; ++level) {
    const std::string found = os::FindNoCase(folder.string(), DriverMarker);
    if (!found.empty() && std::filesystem::is_regular_file(found, ec)) {
      std::filesystem::current_path(folder, ec);
      return !ec;
    }
    if (level < 10) folder /= "..";
  }
  ASearched = "\"" + EscapedForMessage(first) + "\" and the folders above it up to \"" +
              EscapedForMessage(folder.lexically_normal().string()) + "\"";
  return false;
}

constexpr const char* Usage = "usage: Formsmith [FOLDER/]";

} // namespace

int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  // The only argument is a folder; an option it does not know must not start the job.
  for (const std::string& arg : args) {
    if (arg == "--help") {
      std::cout << Usage << std::endl;
      return 0;
    }
    if (arg.starts_with("-")) {
      std::cerr << Usage << std::endl;
      return 2;
    }
  }
  SetProgramVariant(TProgramVariant::Formsmith);
  crash::InstallTerminateHandler();
  TDesktopHooksRegistration hooks;
  std::error_code ec;
  const std::filesystem::path startFolder = std::filesystem::current_path(ec);
  int exitCode = 1;
  try {
    std::vector<TUnit> units = FrameworkUnits();
    for (const TUnit& unit : BusinessUnits()) units.push_back(unit);
    for (const TUnit& unit : DesktopUnits()) units.push_back(unit);
    TUnitRunner runner(units);

    ui::TApplication& app = ui::Application();
    app.Initialize(argv[0]);
    {
      std::string searched;
      const bool found = FindDriverFolder(searched);
      if (!found) {
        ui::ShowMessage("Error updateing Templates");
        os::WriteError("Formsmith", "the driver's marker file \"" + std::string(DriverMarker) +
                                        "\" is in none of " + searched);
      }
      TFormsmithForm form;
      form.FormCreate(args, os::ProgramPath(), found);
      exitCode = app.Run(form);
    }
    app.Shutdown();
  } catch (const std::exception& e) {
    os::WriteError("Formsmith", e.what());
    exitCode = 1;
  }
  if (!startFolder.empty()) std::filesystem::current_path(startFolder, ec);
  return exitCode;
}
