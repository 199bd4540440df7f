/*
 * Encodes a cairo image surface as a JPEG file through libjpeg, converting one row at a time from
 * 32-bit pixels to RGB bytes.
 */
#include "jpeg_writer.h"

#include <jpeglib.h>
#include <cstdint>
#include <cstdio>
#include <stdexcept>
#include <vector>

void write_jpeg(cairo_surface_t* surface, const std::string& path, int quality) {
  // Pending drawing must reach the pixel memory before it is read directly.
  cairo_surface_flush(surface);
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const std::uint8_t* data = cairo_image_surface_get_data(surface);

  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (!file) throw std::runtime_error("cannot write " + path);
  jpeg_compress_struct info{};
  jpeg_error_mgr errors{};
  // The error manager has to be in place before the compressor is created, because creation can
  // already report errors.
  info.err = jpeg_std_error(&errors);
  jpeg_create_compress(&info);
  jpeg_stdio_dest(&info, file);
  info.image_width = static_cast<JDIMENSION>(width);
  info.image_height = static_cast<JDIMENSION>(height);
  info.input_components = 3;
  info.in_color_space = JCS_RGB;
  jpeg_set_defaults(&info);
  jpeg_set_quality(&info, quality, TRUE);
  info.optimize_coding = TRUE;
  jpeg_start_compress(&info, TRUE);

  std::vector<std::uint8_t> row(static_cast<size_t>(width) * 3);
  // jpeg_write_scanlines advances next_scanline, which is what ends this loop.
  while (info.next_scanline < info.image_height) {
    // Rows are stride bytes apart, which can be more than width * 4.
    const auto* pixel = reinterpret_cast<const std::uint32_t*>(data + info.next_scanline * stride);
    for (int x = 0; x < width; ++x) {
      // Shifting the whole 32-bit value picks out red, green and blue whatever the machine's byte
      // order.
      row[x * 3 + 0] = static_cast<std::uint8_t>(pixel[x] >> 16);
      row[x * 3 + 1] = static_cast<std::uint8_t>(pixel[x] >> 8);
      row[x * 3 + 2] = static_cast<std::uint8_t>(pixel[x]);
    }
    JSAMPROW rows[1] = {row.data()};
    jpeg_write_scanlines(&info, rows, 1);
  }
  jpeg_finish_compress(&info);
  jpeg_destroy_compress(&info);
  std::fclose(file);
}
