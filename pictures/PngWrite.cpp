/*
 * Encodes a surface as PNG into a stream with libpng, one row at a time through a single line
 * buffer. Errors raised by libpng jump back to one cleanup point, while a failed write shows only
 * in the stream's state, read at the end.
 */
#include "pictures/PngWrite.h"

#include <png.h>

#include <vector>

namespace mof {
namespace {

std::ostream& streamOf(png_structp png) { return *static_cast<std::ostream*>(png_get_io_ptr(png)); }

// A failed write stays in the stream's state and is told at the end.
void writeBytes(png_structp png, png_bytep data, size_t length) {
  streamOf(png).write(reinterpret_cast<const char*>(data), std::streamsize(length));
}

void flushBytes(png_structp png) { streamOf(png).flush(); }

}  // namespace

bool writePng(std::ostream& out, const Surface& s) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    return false;
  }
  // Made before setjmp, so that a jump back from libpng does not skip its destructor.
  std::vector<png_byte> line(size_t(s.width()) * 3);
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    return false;
  }
  png_set_write_fn(png, &out, writeBytes, flushBytes);
  png_set_IHDR(png, info, s.width(), s.height(), 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < s.height(); ++y) {
    const uint32_t* row = s.row(y);
    for (int x = 0; x < s.width(); ++x) {
      // Red sits in bits 16 to 23, green in 8 to 15 and blue below them: 0x123456 gives 0x12,
      // 0x34, 0x56.
      line[3 * x] = png_byte(row[x] >> 16);
      line[3 * x + 1] = png_byte(row[x] >> 8);
      line[3 * x + 2] = png_byte(row[x]);
    }
    png_write_row(png, line.data());
  }
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bool(out);
}

}  // namespace mof
