#include "programs/keymender/MainForm.h"

#include "platform/ui/Application.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

namespace kalvero {
namespace {

TEST(KeymenderForm, LooksAsDesigned) {
  ui::Application().Initialize("keymender_tests");
  {
    TMainFrm form;
    EXPECT_EQ(form.Caption(), "Update Password Hash");
    EXPECT_EQ(form.Label1->Caption(), "Updating password hash");
    const QImage image = form.Widget()->grab().toImage();
    EXPECT_EQ(image.width(), 318);
    EXPECT_EQ(image.height(), 69);
    // A point inside the caption strip, right of its text and left of the picture.
    const QColor strip = image.pixelColor(7 + 250, 7 + 12);
    EXPECT_EQ(strip.red(), 255);
    EXPECT_EQ(strip.green(), 128);
    EXPECT_EQ(strip.blue(), 64);
    // The picture on the strip: transparent, so the strip shows where it has no picture, and with a hint.
    EXPECT_TRUE(form.imgResStatus->Transparent());
    EXPECT_EQ(form.imgResStatus->Hint(), "Status");
    EXPECT_EQ(form.imgResStatus->Left(), 275);
    EXPECT_EQ(form.imgResStatus->Width(), 34);
    EXPECT_EQ(image.pixelColor(7 + 275 + 17, 7 + 12), strip);
  }
  ui::Application().Shutdown();
}

} // namespace
} // namespace kalvero
