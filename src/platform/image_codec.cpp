#include "platform/image_codec.h"

#include <fcntl.h>
#include <unistd.h>

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <new>
#include <utility>

// jpeglib.h needs <cstdio> first.
#include <jpeglib.h>
#include <png.h>

#include "platform/files.h"

// Both libraries report errors by longjmp. Every function that calls setjmp below touches
// only objects owned by its caller after the setjmp, so a jump leaves no local indeterminate,
// and the caller's guard frees the library state however the read ends.

namespace {

// A header claiming more than this is treated as corrupt rather than allocated.
constexpr unsigned kMaxSide = 16384;

bool IsPng(const std::string& bytes) {
  return bytes.size() >= 8 && png_sig_cmp(reinterpret_cast<png_const_bytep>(bytes.data()), 0, 8) == 0;
}

bool IsJpeg(const std::string& bytes) {
  return bytes.size() >= 3 && static_cast<uint8_t>(bytes[0]) == 0xFF && static_cast<uint8_t>(bytes[1]) == 0xD8 &&
         static_cast<uint8_t>(bytes[2]) == 0xFF;
}

void MaskPureBlack(Pixmap& pixmap) {
  for (size_t i = 0; i < pixmap.rgba.size(); i += 4) {
    if (pixmap.rgba[i] == 0 && pixmap.rgba[i + 1] == 0 && pixmap.rgba[i + 2] == 0) {
      pixmap.rgba[i + 3] = 0;
    }
  }
}

void AllocatePixels(Pixmap& out, unsigned w, unsigned h) {
  out.w = static_cast<int>(w);
  out.h = static_cast<int>(h);
  out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
}

// ---- PNG ----

void PngError(png_structp png, png_const_charp) { png_longjmp(png, 1); }
void PngWarning(png_structp, png_const_charp) {}

struct ByteSource {
  const std::string& bytes;
  size_t pos = 0;
};

void PngReadBytes(png_structp png, png_bytep dst, size_t count) {
  auto* source = static_cast<ByteSource*>(png_get_io_ptr(png));
  if (source->bytes.size() - source->pos < count) png_error(png, "truncated");
  std::memcpy(dst, source->bytes.data() + source->pos, count);
  source->pos += count;
}

struct PngReadGuard {
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  ~PngReadGuard() { png_destroy_read_struct(&png, &info, nullptr); }
};

bool ReadPng(png_structp png, png_infop info, Pixmap& out, bool& hasAlpha) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_user_limits(png, kMaxSide, kMaxSide);
  // Every chunk's CRC already covers the compressed bytes, so zlib's second checksum over the
  // same data is skipped.
  png_set_option(png, PNG_IGNORE_ADLER32, PNG_OPTION_ON);
  png_read_info(png, info);
  hasAlpha =
      (png_get_color_type(png, info) & PNG_COLOR_MASK_ALPHA) != 0 || png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  png_set_expand(png);  // palette and low-bit grey to 8 bits, tRNS to an alpha channel
  png_set_scale_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xFF, PNG_FILLER_AFTER);  // only where no alpha channel exists
  const int passes = png_set_interlace_handling(png);
  png_read_update_info(png, info);
  AllocatePixels(out, png_get_image_width(png, info), png_get_image_height(png, info));
  if (png_get_rowbytes(png, info) != static_cast<size_t>(out.w) * 4) return false;
  // Each interlace pass fills in more pixels of rows that already hold the earlier passes.
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < out.h; ++y) {
      png_read_row(png, out.rgba.data() + static_cast<size_t>(y) * out.w * 4, nullptr);
    }
  }
  png_read_end(png, nullptr);  // a file cut off before its end chunk is not a whole picture
  return true;
}

bool DecodePng(const std::string& bytes, Pixmap& out, bool& hasAlpha) {
  PngReadGuard guard;
  if (!guard.info) return false;
  ByteSource source{bytes};
  png_set_read_fn(guard.png, &source, PngReadBytes);
  return ReadPng(guard.png, guard.info, out, hasAlpha);
}

void PngAppendBytes(png_structp png, png_bytep data, size_t count) {
  bool appended = true;
  try {
    static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), count);
  } catch (const std::bad_alloc&) {
    appended = false;  // no exception may cross libpng; fail through its own channel
  }
  if (!appended) png_error(png, "out of memory");
}

void PngFlush(png_structp) {}

struct PngWriteGuard {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, PngError, PngWarning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  ~PngWriteGuard() { png_destroy_write_struct(&png, &info); }
};

bool WritePng(png_structp png, png_infop info, const Pixmap& pixmap, std::string& bytes) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &bytes, PngAppendBytes, PngFlush);
  png_set_IHDR(png, info, pixmap.w, pixmap.h, 8, PNG_COLOR_TYPE_RGB_ALPHA, PNG_INTERLACE_NONE,
               PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_write_info(png, info);
  for (int y = 0; y < pixmap.h; ++y) {
    png_write_row(png, pixmap.rgba.data() + static_cast<size_t>(y) * pixmap.w * 4);
  }
  png_write_end(png, nullptr);
  return true;
}

bool EncodePng(const Pixmap& pixmap, std::string& bytes) {
  PngWriteGuard guard;
  return guard.info && WritePng(guard.png, guard.info, pixmap, bytes);
}

// ---- JPEG ----

struct JpegErrors {
  jpeg_error_mgr mgr;
  std::jmp_buf jump;
};

[[noreturn]] void JpegFail(j_common_ptr cinfo) { std::longjmp(reinterpret_cast<JpegErrors*>(cinfo->err)->jump, 1); }

// libjpeg only warns about corrupt or truncated data and fills the gap with grey; a picture
// with a hole in it is a failed load here.
void JpegMessage(j_common_ptr cinfo, int level) {
  if (level < 0) JpegFail(cinfo);
}

void JpegSilent(j_common_ptr) {}

struct JpegReadGuard {
  jpeg_decompress_struct cinfo{};
  JpegErrors errors{};
  JpegReadGuard() {
    cinfo.err = jpeg_std_error(&errors.mgr);
    errors.mgr.error_exit = JpegFail;
    errors.mgr.emit_message = JpegMessage;
    errors.mgr.output_message = JpegSilent;
  }
  ~JpegReadGuard() { jpeg_destroy_decompress(&cinfo); }
};

// libjpeg-turbo writes the four bytes a pixel itself (alpha 255), straight into the picture's rows.
bool ReadJpeg(JpegReadGuard& guard, const std::string& bytes, Pixmap& out) {
  jpeg_decompress_struct& cinfo = guard.cinfo;
  if (setjmp(guard.errors.jump)) return false;
  jpeg_create_decompress(&cinfo);
  jpeg_mem_src(&cinfo, reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
  jpeg_read_header(&cinfo, TRUE);
  if (cinfo.image_width > kMaxSide || cinfo.image_height > kMaxSide) return false;
  if (cinfo.jpeg_color_space != JCS_GRAYSCALE && cinfo.jpeg_color_space != JCS_RGB &&
      cinfo.jpeg_color_space != JCS_YCbCr) {
    return false;  // CMYK and YCCK have no faithful RGB without a colour profile
  }
  cinfo.out_color_space = JCS_EXT_RGBA;
  jpeg_start_decompress(&cinfo);
  AllocatePixels(out, cinfo.output_width, cinfo.output_height);
  while (cinfo.output_scanline < cinfo.output_height) {
    JSAMPROW rowPointer = out.rgba.data() + static_cast<size_t>(cinfo.output_scanline) * out.w * 4;
    jpeg_read_scanlines(&cinfo, &rowPointer, 1);
  }
  jpeg_finish_decompress(&cinfo);
  return true;
}

bool DecodeJpeg(const std::string& bytes, Pixmap& out) {
  JpegReadGuard guard;
  return ReadJpeg(guard, bytes, out);
}

// The picture replaces the old file only once it is wholly on disk.
bool WriteThroughTemporary(const std::string& path, const std::string& bytes) {
  const std::string temporary = path + ".tmp";
  const int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
  if (fd < 0) return false;
  bool ok = true;
  for (size_t done = 0; ok && done < bytes.size();) {
    const ssize_t n = write(fd, bytes.data() + done, bytes.size() - done);
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  ok = fsync(fd) == 0 && ok;
  ok = close(fd) == 0 && ok;
  ok = ok && std::rename(temporary.c_str(), path.c_str()) == 0;
  if (!ok) std::remove(temporary.c_str());
  return ok;
}

}  // namespace

bool DecodePicture(const std::string& bytes, Pixmap& out, bool maskBlack) {
  Pixmap picture;
  bool hasAlpha = false;
  bool ok = false;
  try {
    if (IsPng(bytes)) {
      ok = DecodePng(bytes, picture, hasAlpha);
    } else if (IsJpeg(bytes)) {
      ok = DecodeJpeg(bytes, picture);
    }
  } catch (const std::bad_alloc&) {
    ok = false;
  }
  if (ok && maskBlack && !hasAlpha) MaskPureBlack(picture);
  out = ok ? std::move(picture) : Pixmap{};
  return ok;
}

bool LoadPicture(const std::string& path, Pixmap& out, bool maskBlack) {
  const std::optional<std::string> bytes = ReadFileBytes(path);
  if (!bytes) {
    out = Pixmap{};
    return false;
  }
  return DecodePicture(*bytes, out, maskBlack);
}

bool SavePng(const std::string& path, const Pixmap& pixmap) {
  if (pixmap.Empty() || pixmap.rgba.size() != static_cast<size_t>(pixmap.w) * pixmap.h * 4) {
    return false;
  }
  std::string bytes;
  try {
    if (!EncodePng(pixmap, bytes)) return false;
  } catch (const std::bad_alloc&) {
    return false;
  }
  return WriteThroughTemporary(path, bytes);
}
