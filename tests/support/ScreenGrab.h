// For the X11 tests: a rectangle of an X server's screen as an image, read over a connection of its own, and
// pictures of a program's window taken while it works.
#pragma once

#include "tests/support/ChildProcess.h"
#include "tests/support/Xvfb.h"

#include <QColor>
#include <QImage>
#include <QPoint>

#include <chrono>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace kalvero::testing {

// Null when the screen could not be read.
inline QImage Grab(const std::string& ADisplay, int AX, int AY, int AWidth, int AHeight) {
  TXClient client(ADisplay);
  const std::vector<std::uint32_t> pixels = client.Grab(AX, AY, AWidth, AHeight);
  if (pixels.empty()) return {};
  QImage image(AWidth, AHeight, QImage::Format_RGB32);
  for (int row = 0; row < AHeight; ++row)
    std::memcpy(image.scanLine(row), pixels.data() + static_cast<std::size_t>(row) * AWidth,
                static_cast<std::size_t>(AWidth) * 4);
  return image;
}

// A window of the programs painted as designed: the orange caption strip (at Strip), the form's face colour
// (at Face) and dark pixels of the line of text below the strip.
struct TPainted {
  QPoint Strip, Face;
  QColor StripColour(const QImage& AShot) const { return AShot.pixelColor(Strip); }
  QColor FaceColour(const QImage& AShot) const { return AShot.pixelColor(Face); }
  int DarkPixels(const QImage& AShot) const {
    int n = 0;
    for (int px = 10; px < 200; ++px)
      for (int py = 40; py < 60; ++py)
        if (AShot.pixelColor(px, py).lightness() < 100) ++n;
    return n;
  }
  bool operator()(const QImage& AShot) const {
    return StripColour(AShot) == QColor(255, 128, 64) && FaceColour(AShot) == QColor(240, 240, 240) &&
           DarkPixels(AShot) > 50;
  }
};

struct TWindowPicture {
  bool Shown = false;
  std::string Info;          // xwininfo's description of the window when the picture was taken
  QImage Image;              // its client area
  bool WhileWorking = false; // the work went on after the picture was taken
};

// Waits (up to a minute) until the window titled ATitle is shown, waits ASettle more, then takes pictures of
// its client area until one satisfies APainted (up to 30 s: a loaded machine paints late). Stops as soon as
// AWorking no longer holds; the caller checks the last picture, and that it was taken while the work went on.
inline TWindowPicture PictureOfWindow(const std::string& ADisplay, const std::string& ATitle, int AWidth,
                                      int AHeight, std::chrono::milliseconds ASettle,
                                      const std::function<bool()>& AWorking,
                                      const std::function<bool(const QImage&)>& APainted) {
  TWindowPicture picture;
  std::string info;
  const auto shown = [&] {
    info = Capture("DISPLAY=" + ADisplay + " xwininfo -name '" + ATitle + "' 2>/dev/null");
    return !AWorking() || info.find("Map State: IsViewable") != std::string::npos;
  };
  picture.Shown = WaitFor(std::chrono::minutes(1), shown) && AWorking();
  picture.Info = info;
  if (!picture.Shown) return picture;
  std::this_thread::sleep_for(ASettle);
  WaitFor(std::chrono::seconds(30), [&] {
    shown(); // the window manager may still move it
    const QImage image = Grab(ADisplay, Field(info, "Absolute upper-left X"),
                              Field(info, "Absolute upper-left Y"), AWidth, AHeight);
    const bool working = AWorking();
    // A window gone with its program leaves nothing to read; the last picture of it is kept.
    if (!image.isNull()) picture = {true, info, image, working};
    return !working || (!image.isNull() && APainted(image));
  });
  return picture;
}

} // namespace kalvero::testing
