/*
 * Turns RGB pixels into JPEG bytes and back, in memory, through libjpeg. Both functions install an
 * error manager, set a jump point, pass the rows one at a time and then destroy the library
 * object, a step that success and error both reach. The result is filled only after the library
 * has finished, so an error gives an empty one and not a partial image.
 */
#include "platform/crash/ScreenImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstdlib>

#include <jpeglib.h>

namespace kalvero::crash {
namespace {

// libjpeg reports errors through a callback that must not return: it jumps back to the caller instead of
// ending the process.
struct TErrorManager {
  // Must stay the first member: the library knows only the address of Base, and OnError casts it
  // back to the whole structure.
  jpeg_error_mgr Base;
  std::jmp_buf Jump;
};

void OnError(j_common_ptr AInfo) {
  std::longjmp(reinterpret_cast<TErrorManager*>(AInfo->err)->Jump, 1);
}
// Replaces the library's default, which prints its messages to stderr.
void OnMessage(j_common_ptr) {}

} // namespace

std::vector<std::uint8_t> EncodeJpeg(const TRgbImage& AImage, int AQuality) {
  // The library reads Width * 3 bytes per row without knowing the buffer's size, so the size must
  // match exactly: 4 by 2 pixels need 24 bytes.
  if (AImage.Empty() || AImage.Pixels.size() != static_cast<std::size_t>(AImage.Width) *
                                                    static_cast<std::size_t>(AImage.Height) * 3)
    return {};
  jpeg_compress_struct info{};
  TErrorManager errors{};
  // Set before the object is created, because creating it can already raise an error.
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = OnError;
  errors.Base.output_message = OnMessage;
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  std::vector<std::uint8_t> result;
  // setjmp gives 0 when the point is set and 1 when OnError jumps back, which skips the block and
  // goes on to the cleanup.
  if (setjmp(errors.Jump) == 0) {
    jpeg_create_compress(&info);
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(AImage.Width);
    info.image_height = static_cast<JDIMENSION>(AImage.Height);
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Needs the input colour space set above and resets the quality, so it has to stand between
    // the two.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, AQuality, TRUE);
    jpeg_start_compress(&info, TRUE);
    const std::size_t stride = static_cast<std::size_t>(AImage.Width) * 3;
    while (info.next_scanline < info.image_height) {
      // The library's row type is not const, though compressing only reads the row.
      JSAMPROW row = const_cast<JSAMPROW>(AImage.Pixels.data() + info.next_scanline * stride);
      jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    result.assign(buffer, buffer + size);
  }
  jpeg_destroy_compress(&info);
  // The library allocated the buffer with malloc; free also accepts the null that is left if an
  // error came earlier.
  std::free(buffer);
  return result;
}

TRgbImage DecodeJpeg(const std::vector<std::uint8_t>& AJpeg) {
  // Declared before the jump point: a jump back must not skip a destructor.
  TRgbImage image;
  if (AJpeg.empty()) return image;
  TRgbImage read;
  jpeg_decompress_struct info{};
  TErrorManager errors{};
  info.err = jpeg_std_error(&errors.Base);
  errors.Base.error_exit = OnError;
  errors.Base.output_message = OnMessage;
  if (setjmp(errors.Jump) == 0) {
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, AJpeg.data(), static_cast<unsigned long>(AJpeg.size()));
    jpeg_read_header(&info, TRUE);
    // Set after the header, which chooses a default, and before the start. A grey JPEG then also
    // gives three bytes per pixel, as the buffer size below expects.
    info.out_color_space = JCS_RGB;
    jpeg_start_decompress(&info);
    // The output size is settled by jpeg_start_decompress, so the buffer can only be sized from
    // here on.
    read.Width = static_cast<int>(info.output_width);
    read.Height = static_cast<int>(info.output_height);
    read.Pixels.resize(static_cast<std::size_t>(read.Width) * static_cast<std::size_t>(read.Height) * 3);
    const std::size_t stride = static_cast<std::size_t>(read.Width) * 3;
    while (info.output_scanline < info.output_height) {
      JSAMPROW row = read.Pixels.data() + info.output_scanline * stride;
      jpeg_read_scanlines(&info, &row, 1);
    }
    jpeg_finish_decompress(&info);
    image = std::move(read);
  }
  jpeg_destroy_decompress(&info);
  return image;
}

} // namespace kalvero::crash
