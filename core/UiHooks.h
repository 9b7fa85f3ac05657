// The few things of the user interface that core helpers need: message boxes, letting the application
// process its pending events while waiting, the screen's colour depth, a folder browser, the small
// progress form, a form's caption in a colour of its own, and the image of the program's window for crash
// reports. The core never includes the desktop's toolkit; the desktop registers its own hooks at start.
// Without them, message boxes go to stderr and everything else does nothing (console programs, tests).
#pragma once

#include "platform/crash/ScreenImage.h"

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace kalvero {

enum class TMsgDlgType : std::uint8_t { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// The product's progress form: a caption, a gauge and the current step's text.
class IProgress {
public:
  virtual ~IProgress() = default;
  // The form (an opaque desktop object, may be null) over which the progress form centres itself.
  virtual void SetCenterOver(void* /*AForm*/) {}
  virtual void SetCaption(std::string_view /*ACaption*/) {}
  virtual void SetCurrentPosition(int /*APosition*/) {}
  // A value above 0 becomes the gauge maximum; 0 or less is ignored.
  virtual void SetMaxPosition(int /*AMax*/) {}
  virtual void SetCurrentItem(std::string_view /*AItem*/) {}
  virtual void StepIt(int /*AStep*/) {}
  virtual void Show() {}
  virtual void Close() {}
};

class IUiHooks {
public:
  virtual ~IUiHooks() = default;
  // A message box with one OK button. Default: "<kind>: <text>" on stderr.
  virtual void MessageBox(std::string_view AText, TMsgDlgType AType);
  // Lets the application handle its pending events. False when the application was asked to quit; the
  // desktop keeps that request pending so its main loop still ends.
  virtual bool ProcessMessages() { return true; }
  // Bits per pixel of the screen; 0 without a display.
  virtual int ScreenColorDepth() { return 0; }
  // Lets the user choose a folder, starting at AFolder; false when cancelled or there is no desktop.
  virtual bool BrowseForFolder(std::string_view /*ACaption*/, std::string& /*AFolder*/) { return false; }
  virtual std::unique_ptr<IProgress> CreateProgress() { return std::make_unique<IProgress>(); }
  // Paints a band of AHeight pixels in AColor across the top of the form at AForm (an opaque desktop object)
  // with its caption in ATextColor; nothing when AForm is no form of the desktop's. Default: nothing.
  virtual void PaintCaption(void* /*AForm*/, std::uint32_t /*AColor*/, std::uint32_t /*ATextColor*/,
                            int /*AHeight*/) {}
  // The program's own active window as an image; false (image untouched) without a display or window.
  virtual bool GrabActiveWindow(crash::TRgbImage& /*AImage*/) { return false; }
};

// The registered hooks (the defaults when none are).
IUiHooks& UiHooks();
// Registers hooks that outlive their use; nullptr restores the defaults.
void SetUiHooks(IUiHooks* AHooks);

} // namespace kalvero
