// A GUI program with the crash-report handler installed, for the end-to-end tests of the crash path: it
// fails in the way the first argument names and reports into the product database beside it.
//   qt         an exception leaves a Qt event handler (the program goes on and ends normally, exit 0)
//   terminate  an exception leaves a thread (terminate: report, then abort)
//   guarded    an exception leaves a guarded piece of work (exit 3)
#include "business/BusinessUnits.h"
#include "core/SystemClassComponent.h"
#include "core/UiHooks.h"
#include "platform/crash/CrashHooks.h"
#include "platform/rtl/Units.h"
#include "platform/ui/Application.h"
#include "platform/ui/Controls.h"
#include "platform/ui/ScreenGrab.h"
#include "programs/FrameworkUnits.h"

#include <string>
#include <thread>

using namespace kalvero;

namespace {

class TProbeHooks : public IUiHooks {
public:
  bool GrabActiveWindow(crash::TRgbImage& AImage) override { return ui::GrabActiveWindow(AImage); }
};

} // namespace

int main(int argc, char** argv) {
  SetProgramVariant(TProgramVariant::Formsmith);
  std::vector<TUnit> units = FrameworkUnits();
  for (const TUnit& unit : BusinessUnits()) units.push_back(unit);
  TUnitRunner runner(units);
  const std::string mode = argc > 1 ? argv[1] : "qt";
  if (mode == "terminate") {
    std::thread([] { throw EKalveroException("TCrashProbe", "Worker", "thread failed"); }).join();
    return 0;
  }
  if (mode == "guarded")
    return crash::RunGuarded([] { throw EKalveroException("TCrashProbe", "Work", "guarded work failed"); })
               ? 0
               : 3;

  TProbeHooks hooks;
  SetUiHooks(&hooks);
  ui::TApplication& app = ui::Application();
  app.Initialize(argv[0]);
  int code = 0;
  {
    ui::TForm form;
    form.SetCaption("Crash probe");
    form.SetClientSize(200, 100);
    form.SetColor(ui::RGB(255, 0, 0));
    int calls = 0;
    app.OnIdle = [&](bool& ADone) {
      if (calls++ == 0) throw EKalveroException("TCrashProbe", "OnIdle", "event handler failed");
      app.Terminate();
      ADone = true;
    };
    code = app.Run(form);
  }
  app.Shutdown();
  SetUiHooks(nullptr);
  return code;
}
