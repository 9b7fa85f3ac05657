// Keymender: fills the password hash of every staff row that still holds only a plain password, shows one
// small window while it works and reports the outcome through its exit code.
#include "core/CoreUnits.h"
#include "core/FileLog.h"
#include "data/DataUnits.h"
#include "platform/os/Files.h"
#include "platform/rtl/Units.h"
#include "platform/ui/Application.h"
#include "programs/keymender/MainForm.h"
#include "programs/keymender/PasswordHashJob.h"
#include "schema/KalveroFX.h"

#include <iostream>
#include <string>
#include <vector>

using namespace kalvero;

int main(int argc, char** argv) {
  SetProgramVariant(TProgramVariant::Keymender);
  int exitCode = 1;
  try {
    std::vector<TUnit> units = CoreUnits();
    units.push_back(KalveroFXUnit);
    for (const TUnit& unit : DataUnits()) units.push_back(unit);
    TUnitRunner runner(units);

    ui::TApplication& app = ui::Application();
    // Qt's own warnings go to the logger, when the host has assigned one.
    ui::SetQtMessageSink([](int ALevel, const std::string& AText) {
      if (Log) Log->Add(static_cast<TLogEntryType>(ALevel), "Qt", AText);
    });
    app.Initialize(argv[0]);
    {
      TMainFrm form;
      CopyGivenLogonFile(std::vector<std::string>(argv + 1, argv + argc), os::ProgramPath());
      // The job runs once, at the first idle moment after the window is shown.
      app.OnIdle = [&app](bool& ADone) {
        app.ExitCode = UpdatePasswordHashes();
        app.Terminate();
        ADone = true;
      };
      exitCode = app.Run(form);
    }
    app.Shutdown();
  } catch (const std::exception& e) {
    std::cerr << "Keymender: " << e.what() << std::endl;
    exitCode = 1;
  }
  return exitCode;
}
