// A screen image as the crash report stores it: 24-bit RGB pixels in, JPEG bytes out (libjpeg).
#pragma once

#include <cstdint>
#include <vector>

namespace kalvero::crash {

// Rows top to bottom, three bytes (R, G, B) per pixel, no padding.
struct TRgbImage {
  int Width = 0;
  int Height = 0;
  std::vector<std::uint8_t> Pixels;
  bool Empty() const noexcept { return Width <= 0 || Height <= 0; }
};

// The image as JPEG (quality 90, as the report always stored it); empty for an empty or malformed image.
std::vector<std::uint8_t> EncodeJpeg(const TRgbImage& AImage, int AQuality = 90);
// The pixels of a JPEG; an empty image when the bytes are not a JPEG libjpeg can read.
TRgbImage DecodeJpeg(const std::vector<std::uint8_t>& AJpeg);

} // namespace kalvero::crash
