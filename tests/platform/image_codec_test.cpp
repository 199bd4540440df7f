/*
 * Feeds PNG and JPEG data made in memory to the decoder and checks the RGBA pixels that come out.
 * The writers at the top call libpng and libjpeg directly, and the tests wrap them in small
 * pictures with known pixels. Pattern supplies the picture for the round trip through SavePng and,
 * as PNG, for the interlacing, truncation and corruption tests. Tests that need real files use the
 * ImageCodecFiles fixture, which gives each test a folder of its own; the others pass the bytes
 * straight to DecodePicture.
 */
#include "platform/image_codec.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include <jpeglib.h>
#include <png.h>

namespace {

// ---- Writers for the inputs, made with the libraries directly so the decoder meets files
// it did not write itself.

struct PngSpec {
  int w = 2, h = 2;
  int colorType = PNG_COLOR_TYPE_RGB;
  int bitDepth = 8;
  // Must hold h rows of equal length, because the writer works out the row length by dividing the
  // size by h.
  std::vector<uint8_t> rows;  // packed as in the file, rows one after the other
  std::vector<png_color> palette;
  // May be shorter than the palette: PNG treats the entries without a value as opaque.
  std::vector<png_byte> trns;  // palette alpha
  bool interlaced = false;
};

// libpng calls this for each piece of output; the pointer it hands back is the string registered
// in WritePngInto, so the file builds up there in order.
void AppendToString(png_structp png, png_bytep data, size_t n) {
  static_cast<std::string*>(png_get_io_ptr(png))->append(reinterpret_cast<char*>(data), n);
}

// libpng reports an error by jumping back to the setjmp, which then returns nonzero. The jump
// skips destructors, so the output string and the libpng structures belong to the caller, which
// releases them whether this returns true or false.
bool WritePngInto(png_structp png, png_infop info, const PngSpec& spec, std::string& out) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_write_fn(png, &out, AppendToString, nullptr);
  png_set_IHDR(png, info, spec.w, spec.h, spec.bitDepth, spec.colorType,
               spec.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  if (!spec.palette.empty()) {
    png_set_PLTE(png, info, spec.palette.data(), static_cast<int>(spec.palette.size()));
  }
  if (!spec.trns.empty()) {
    png_set_tRNS(png, info, spec.trns.data(), static_cast<int>(spec.trns.size()), nullptr);
  }
  // Writes the chunks that come before the pixel data, so the palette and its alpha have to be set
  // by now.
  png_write_info(png, info);
  // Two rows of a 2 pixel wide, 1 bit picture are two bytes in all, so the stride is 1.
  const size_t stride = spec.rows.size() / spec.h;
  // Seven passes for an interlaced picture and one for a plain one. Each pass is given every full
  // row, and libpng picks out the pixels that belong to it.
  const int passes = png_set_interlace_handling(png);
  for (int pass = 0; pass < passes; ++pass) {
    for (int y = 0; y < spec.h; ++y) png_write_row(png, spec.rows.data() + y * stride);
  }
  png_write_end(png, nullptr);
  return true;
}

std::string WritePng(const PngSpec& spec) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::string out;
  const bool ok = WritePngInto(png, info, spec, out);
  png_destroy_write_struct(&png, &info);
  // An empty string stands for failure, since a finished PNG has at least its signature.
  return ok ? out : std::string();
}

std::string WritePng(int w, int h, int colorType, int bitDepth, std::vector<uint8_t> rows,
                     std::vector<png_color> palette = {}, std::vector<png_byte> trns = {}) {
  PngSpec spec;
  spec.w = w;
  spec.h = h;
  spec.colorType = colorType;
  spec.bitDepth = bitDepth;
  spec.rows = std::move(rows);
  spec.palette = std::move(palette);
  spec.trns = std::move(trns);
  return WritePng(spec);
}

// Takes one component for grey or three for RGB, with rows packed without padding. The standard
// error handler set below ends the process on a library error, so there is no failure result to
// check.
std::string WriteJpeg(int w, int h, int components, const std::vector<uint8_t>& pixels) {
  jpeg_compress_struct cinfo{};
  jpeg_error_mgr errors{};
  // Set before the compressor is created, because creating it may already report an error through
  // this handler.
  cinfo.err = jpeg_std_error(&errors);
  jpeg_create_compress(&cinfo);
  unsigned char* buffer = nullptr;
  unsigned long size = 0;
  jpeg_mem_dest(&cinfo, &buffer, &size);
  cinfo.image_width = w;
  cinfo.image_height = h;
  cinfo.input_components = components;
  cinfo.in_color_space = components == 1 ? JCS_GRAYSCALE : JCS_RGB;
  // Needs in_color_space and fills in the other settings from it. The quality is set afterwards,
  // as the defaults would overwrite it.
  jpeg_set_defaults(&cinfo);
  jpeg_set_quality(&cinfo, 95, TRUE);
  jpeg_start_compress(&cinfo, TRUE);
  while (cinfo.next_scanline < cinfo.image_height) {
    // The library's row type is not const, although compressing just reads the samples.
    JSAMPROW row = const_cast<uint8_t*>(pixels.data()) + cinfo.next_scanline * w * components;
    jpeg_write_scanlines(&cinfo, &row, 1);
  }
  jpeg_finish_compress(&cinfo);
  jpeg_destroy_compress(&cinfo);
  // Copied with its size, as the data contains zero bytes. jpeg_mem_dest allocated the buffer with
  // malloc, and destroying the compressor does not free it, so it is freed by hand.
  std::string out(reinterpret_cast<char*>(buffer), size);
  std::free(buffer);
  return out;
}

// A 16 x 16 colour JPEG: red on the left half, blue on the right.
std::string RedBlueJpeg() {
  std::vector<uint8_t> pixels(16 * 16 * 3, 0);
  // Pixel 0 sets byte 0, its red channel. Pixel 9 is in column 9, so it sets byte 9 * 3 + 2 = 29,
  // its blue channel.
  for (int i = 0; i < 16 * 16; ++i) pixels[i * 3 + ((i % 16) < 8 ? 0 : 2)] = 255;
  return WriteJpeg(16, 16, 3, pixels);
}

// 16 x 8 grey: two flat 8 x 8 blocks, which JPEG keeps exact at this quality.
std::string GreyJpeg(uint8_t left, uint8_t right) {
  std::vector<uint8_t> pixels(16 * 8);
  for (int i = 0; i < 16 * 8; ++i) pixels[i] = (i % 16) < 8 ? left : right;
  return WriteJpeg(16, 8, 1, pixels);
}

// 9 x 7 with every channel varying and some fully transparent pixels.
Pixmap Pattern() {
  Pixmap p;
  p.w = 9;
  p.h = 7;
  for (int y = 0; y < p.h; ++y) {
    for (int x = 0; x < p.w; ++x) {
      // No value wraps in a byte: the largest are 8 * 29 = 232, 6 * 41 = 246, 14 * 17 = 238 and 40
      // * 6 = 240. Alpha is 0 wherever x * y is a multiple of 3, which includes the whole top row.
      // Those pixels keep their colours, so a codec that clears or scales colour by alpha fails
      // the comparison.
      p.rgba.insert(p.rgba.end(),
                    {static_cast<uint8_t>(x * 29), static_cast<uint8_t>(y * 41), static_cast<uint8_t>((x + y) * 17),
                     static_cast<uint8_t>((x * y) % 3 == 0 ? 0 : 40 * y)});
    }
  }
  return p;
}

std::string PatternPng(bool interlaced) {
  const Pixmap p = Pattern();
  PngSpec spec;
  spec.w = p.w;
  spec.h = p.h;
  spec.colorType = PNG_COLOR_TYPE_RGB_ALPHA;
  spec.rows = p.rgba;
  spec.interlaced = interlaced;
  return WritePng(spec);
}

// Rewrites the CRC of the chunk whose type starts at `typeAt`, so only the change is wrong.
void FixChunkCrc(std::string& png, size_t typeAt) {
  // A PNG chunk is a four-byte length, the type, the data and the CRC. The length counts the data
  // alone while the CRC also covers the type, hence length + 4 bytes starting at the type.
  const auto* bytes = reinterpret_cast<const uint8_t*>(png.data());
  const uint32_t length =
      (bytes[typeAt - 4] << 24) | (bytes[typeAt - 3] << 16) | (bytes[typeAt - 2] << 8) | bytes[typeAt - 1];
  const uint32_t crc = crc32(0, bytes + typeAt, length + 4);
  // Stored with the highest byte first: the shifts are 24, 16, 8 and 0.
  for (int i = 0; i < 4; ++i) png[typeAt + 4 + length + i] = static_cast<char>(crc >> (24 - 8 * i));
}

class ImageCodecFiles : public ::testing::Test {
 protected:
  void SetUp() override {
    // The test's name is part of the folder, so tests running side by side do not delete each
    // other's files.
    folder_ = std::filesystem::path(::testing::TempDir()) /
              ("glimmer_image_codec_" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
    // A run that was cut short may have left files here, and one test expects the folder to be
    // empty.
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
  }
  void TearDown() override { std::filesystem::remove_all(folder_); }
  std::string Path(const std::string& name) const { return (folder_ / name).string(); }

  std::filesystem::path folder_;
};

}  // namespace

TEST_F(ImageCodecFiles, SavedPngLoadsBackExactlyAndLeavesNoTemporary) {
  const Pixmap original = Pattern();
  const std::string path = Path("pattern.png");
  Pixmap first;
  // A tiny picture is saved first so that the second save has an existing file to replace.
  first.w = first.h = 1;
  first.rgba = {1, 2, 3, 4};
  ASSERT_TRUE(SavePng(path, first));
  ASSERT_TRUE(SavePng(path, original));  // replaces the older picture

  Pixmap loaded;
  ASSERT_TRUE(LoadPicture(path, loaded));
  EXPECT_EQ(loaded.w, original.w);
  EXPECT_EQ(loaded.h, original.h);
  EXPECT_EQ(loaded.rgba, original.rgba);
  EXPECT_FALSE(std::filesystem::exists(path + ".tmp"));
}

TEST_F(ImageCodecFiles, SavePngRefusesBadPixmapsAndMissingFolders) {
  Pixmap empty;
  EXPECT_FALSE(SavePng(Path("empty.png"), empty));
  Pixmap shortOfBytes = Pattern();
  // The pattern needs 9 * 7 * 4 = 252 bytes and now has 251, so its size no longer matches its
  // width and height.
  shortOfBytes.rgba.pop_back();
  EXPECT_FALSE(SavePng(Path("short.png"), shortOfBytes));
  EXPECT_FALSE(SavePng(Path("no/such/folder/p.png"), Pattern()));
  // None of the refused saves may leave a file behind, not even an empty one.
  EXPECT_TRUE(std::filesystem::is_empty(folder_));
}

TEST_F(ImageCodecFiles, LoadPictureFailsOnMissingFileOrFolder) {
  // Starts out filled, so finding it empty afterwards shows that a failed load clears the result.
  Pixmap out = Pattern();
  EXPECT_FALSE(LoadPicture(Path("missing.png"), out));
  EXPECT_TRUE(out.Empty());
  EXPECT_FALSE(LoadPicture(folder_.string(), out));
}

TEST_F(ImageCodecFiles, FormatComesFromSignatureNotExtension) {
  const std::string path = Path("really_a_jpeg.png");
  // The stream is a temporary that closes at the end of this statement, so the file is complete
  // before it is loaded.
  std::ofstream(path, std::ios::binary) << RedBlueJpeg();
  Pixmap out;
  ASSERT_TRUE(LoadPicture(path, out));
  EXPECT_EQ(out.w, 16);
}

TEST(ImageCodec, PngColourTypesAndDepthsBecomeRgba8) {
  const std::vector<png_color> rgbPalette{{255, 0, 0}, {0, 255, 0}, {0, 0, 255}};
  struct Case {
    const char* name;
    std::string bytes;
    std::vector<uint8_t> expected;  // 2 x 2 RGBA
  };
  // Samples below 8 bits are scaled to the full range: in the 4 bit grey row, 0x58 holds 5 and 8,
  // which become 5 * 17 = 85 and 8 * 17 = 136. The 16 bit samples repeat one byte, so cutting off
  // the low byte and rounding give the same result. In the row with tRNS, 0x02 holds the indices 0
  // and 2; index 0 has alpha 0, and index 2 lies beyond the two given values and stays opaque.
  const std::vector<Case> cases{
      {"grey 8",
       WritePng(2, 2, PNG_COLOR_TYPE_GRAY, 8, {0, 128, 255, 7}),
       {0, 0, 0, 255, 128, 128, 128, 255, 255, 255, 255, 255, 7, 7, 7, 255}},
      {"grey 1 bit",
       WritePng(2, 2, PNG_COLOR_TYPE_GRAY, 1, {0x80, 0x40}),
       {255, 255, 255, 255, 0, 0, 0, 255, 0, 0, 0, 255, 255, 255, 255, 255}},
      {"grey 4 bit",
       WritePng(2, 2, PNG_COLOR_TYPE_GRAY, 4, {0x0F, 0x58}),
       {0, 0, 0, 255, 255, 255, 255, 255, 85, 85, 85, 255, 136, 136, 136, 255}},
      {"grey 16",
       WritePng(2, 2, PNG_COLOR_TYPE_GRAY, 16, {0x80, 0x80, 0xFF, 0xFF, 0, 0, 0x40, 0x40}),
       {128, 128, 128, 255, 255, 255, 255, 255, 0, 0, 0, 255, 64, 64, 64, 255}},
      {"grey alpha 8",
       WritePng(2, 2, PNG_COLOR_TYPE_GRAY_ALPHA, 8, {10, 20, 30, 40, 50, 60, 70, 0}),
       {10, 10, 10, 20, 30, 30, 30, 40, 50, 50, 50, 60, 70, 70, 70, 0}},
      {"palette 8",
       WritePng(2, 2, PNG_COLOR_TYPE_PALETTE, 8, {0, 1, 2, 1}, rgbPalette),
       {255, 0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 255, 0, 255, 0, 255}},
      {"palette 4 bit with tRNS",
       WritePng(2, 2, PNG_COLOR_TYPE_PALETTE, 4, {0x02, 0x12}, rgbPalette, {0, 128}),
       {255, 0, 0, 0, 0, 0, 255, 255, 0, 255, 0, 128, 0, 0, 255, 255}},
      {"rgb 16",
       WritePng(2, 2, PNG_COLOR_TYPE_RGB, 16,
                {0xFF, 0xFF, 0, 0, 0x80, 0x80, 0, 0, 0, 0, 0, 0, 0x40, 0x40, 0x40, 0x40, 0x40, 0x40, 1, 1, 2, 2, 3, 3}),
       {255, 0, 128, 255, 0, 0, 0, 255, 64, 64, 64, 255, 1, 2, 3, 255}},
      {"rgba 16",
       WritePng(2, 2, PNG_COLOR_TYPE_RGB_ALPHA, 16,
                {0xFF, 0xFF, 0,    0,    0,    0,    0x80, 0x80, 0, 0, 0xFF, 0xFF, 0, 0, 0,    0,
                 0x10, 0x10, 0x20, 0x20, 0x30, 0x30, 0x40, 0x40, 0, 0, 0,    0,    0, 0, 0xFF, 0xFF}),
       {255, 0, 0, 128, 0, 255, 0, 0, 16, 32, 48, 64, 0, 0, 0, 255}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Tells a failure of the writer apart from a failure of the decoder.
    ASSERT_FALSE(c.bytes.empty());
    Pixmap out;
    ASSERT_TRUE(DecodePicture(c.bytes, out));
    EXPECT_EQ(out.w, 2);
    EXPECT_EQ(out.h, 2);
    EXPECT_EQ(out.rgba, c.expected);
  }
}

TEST(ImageCodec, InterlacedPngMatchesPlainPng) {
  Pixmap plain, interlaced;
  ASSERT_TRUE(DecodePicture(PatternPng(false), plain));
  ASSERT_TRUE(DecodePicture(PatternPng(true), interlaced));
  EXPECT_EQ(plain.rgba, Pattern().rgba);
  // Both are compared with the source pixels and not just with each other, so an error common to
  // the two would still show.
  EXPECT_EQ(interlaced.rgba, Pattern().rgba);
}

TEST(ImageCodec, JpegDecodesColourAndGreyToOpaqueRgba) {
  Pixmap colour;
  ASSERT_TRUE(DecodePicture(RedBlueJpeg(), colour));
  ASSERT_EQ(colour.w, 16);
  ASSERT_EQ(colour.h, 16);
  ASSERT_EQ(colour.rgba.size(), 16u * 16 * 4);
  // JPEG is lossy, so colours may be off by up to 12. The bytes are widened to int before the
  // subtraction, which lets the difference go negative for abs.
  const auto near = [](uint8_t value, int expected) { return std::abs(value - expected) <= 12; };
  for (int y = 0; y < 16; y += 5) {
    // Columns 2 and 13 lie well inside their halves; close to the border at column 8 the
    // compression may mix red and blue.
    const uint8_t* red = &colour.rgba[(y * 16 + 2) * 4];
    const uint8_t* blue = &colour.rgba[(y * 16 + 13) * 4];
    EXPECT_TRUE(near(red[0], 255) && near(red[1], 0) && near(red[2], 0)) << "row " << y;
    EXPECT_TRUE(near(blue[0], 0) && near(blue[1], 0) && near(blue[2], 255)) << "row " << y;
  }
  for (int i = 0; i < 16 * 16; ++i) ASSERT_EQ(colour.rgba[i * 4 + 3], 255);

  Pixmap grey;
  ASSERT_TRUE(DecodePicture(GreyJpeg(200, 60), grey));
  ASSERT_EQ(grey.w, 16);
  ASSERT_EQ(grey.h, 8);
  for (int i = 0; i < 16 * 8; ++i) {
    const uint8_t* p = &grey.rgba[i * 4];
    // The level may be slightly off, but the three channels of a grey picture must be exactly
    // equal and alpha must be 255.
    ASSERT_TRUE(near(p[0], (i % 16) < 8 ? 200 : 60) && p[0] == p[1] && p[1] == p[2] && p[3] == 255) << "pixel " << i;
  }
}

TEST(ImageCodec, MaskBlackClearsPureBlackOnlyInPicturesWithoutAlpha) {
  const std::vector<png_color> palette{{0, 0, 0}, {0, 0, 1}};
  struct Case {
    const char* name;
    std::string bytes;
    uint8_t blackAlpha;  // with maskBlack, of the black left pixel; the middle one is near-black
  };
  const std::vector<Case> cases{
      {"rgb", WritePng(2, 1, PNG_COLOR_TYPE_RGB, 8, {0, 0, 0, 0, 0, 1}), 0},
      {"grey", WritePng(2, 1, PNG_COLOR_TYPE_GRAY, 8, {0, 1}), 0},
      {"palette", WritePng(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, palette), 0},
      {"grey jpeg", GreyJpeg(0, 1), 0},
      {"rgba keeps its alpha", WritePng(2, 1, PNG_COLOR_TYPE_RGB_ALPHA, 8, {0, 0, 0, 255, 0, 0, 1, 255}), 255},
      {"palette with tRNS keeps its alpha", WritePng(2, 1, PNG_COLOR_TYPE_PALETTE, 8, {0, 1}, palette, {255, 255}),
       255},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Pixmap masked, plain;
    ASSERT_TRUE(DecodePicture(c.bytes, masked, true));
    ASSERT_TRUE(DecodePicture(c.bytes, plain, false));
    EXPECT_EQ(masked.Alpha(0, 0), c.blackAlpha);
    EXPECT_EQ(plain.Alpha(0, 0), 255);
    // Half the width is column 1 in the two-pixel pictures and column 8 in the 16 pixel wide JPEG,
    // the first column of its right block. Both hold the near-black value.
    EXPECT_EQ(masked.Alpha(masked.w / 2, 0), 255);  // near-black is not black
  }
}

TEST(ImageCodec, PicturesWiderOrTallerThan16384AreRefused) {
  const auto blankPng = [](int w, int h) {
    // One bit per pixel, rounded up to whole bytes: a width of 16385 needs (16385 + 7) / 8 = 2049
    // bytes for each row.
    return WritePng(w, h, PNG_COLOR_TYPE_GRAY, 1, std::vector<uint8_t>(((w + 7) / 8) * h));
  };
  Pixmap out;
  EXPECT_TRUE(DecodePicture(blankPng(16384, 1), out));
  EXPECT_FALSE(DecodePicture(blankPng(16385, 1), out));
  EXPECT_FALSE(DecodePicture(blankPng(1, 16385), out));
  // The same limit has to hold for JPEG, which by itself allows sides of up to 65535.
  EXPECT_FALSE(DecodePicture(WriteJpeg(16385, 1, 1, std::vector<uint8_t>(16385)), out));
}

TEST(ImageCodec, EveryTruncationFails) {
  const std::vector<std::pair<const char*, std::string>> files{
      {"png", PatternPng(false)}, {"interlaced png", PatternPng(true)}, {"jpeg", RedBlueJpeg()}};
  for (const auto& [name, bytes] : files) {
    SCOPED_TRACE(name);
    Pixmap whole;
    ASSERT_TRUE(DecodePicture(bytes, whole));
    // Covers each length from no bytes at all to one byte short of the whole file, so even a
    // missing last byte must be noticed.
    for (size_t n = 0; n < bytes.size(); ++n) {
      // Starts as the full picture so that the check for an empty result proves it was cleared.
      Pixmap out = whole;
      ASSERT_FALSE(DecodePicture(bytes.substr(0, n), out)) << "first " << n << " bytes";
      ASSERT_TRUE(out.Empty());
    }
  }
}

TEST(ImageCodec, CorruptDataFails) {
  std::string badCrc = PatternPng(false);
  const size_t idat = badCrc.find("IDAT");
  // The position found is that of the chunk type and the data starts four bytes on, so this alters
  // the third data byte. The CRC is left as it was and no longer matches.
  badCrc[idat + 6] ^= 0x55;

  std::string hugePng = PatternPng(false);  // IHDR claims 100000 pixels wide, CRC kept valid
  const size_t ihdr = hugePng.find("IHDR");
  // The width is the first field after the type, highest byte first: 0x000186A0 is 100000. Since
  // the CRC is rewritten below, the size has to be the reason for the refusal and not the
  // checksum.
  hugePng[ihdr + 4] = 0;
  hugePng[ihdr + 5] = 0x01;
  hugePng[ihdr + 6] = static_cast<char>(0x86);
  hugePng[ihdr + 7] = static_cast<char>(0xA0);
  FixChunkCrc(hugePng, ihdr);

  std::string badZlib = PatternPng(false);  // a valid CRC over broken compressed data
  const size_t data = badZlib.find("IDAT");
  // Overwrites the start of the compressed stream, including its two-byte zlib header, so the
  // error has to surface while the pixels are unpacked.
  for (int i = 0; i < 8; ++i) badZlib[data + 4 + i] = static_cast<char>(0xFF);
  FixChunkCrc(badZlib, data);

  std::string badJpeg = RedBlueJpeg();  // 7-bit samples are not a baseline JPEG
  // After the two marker bytes come two bytes of length, which puts the sample precision at offset
  // 4.
  badJpeg[badJpeg.find("\xFF\xC0") + 4] = 7;

  const std::vector<std::pair<const char*, std::string>> cases{
      {"empty", ""},
      {"text", "hello, not a picture"},
      {"gif", "GIF89a\x01\x00\x01\x00"},
      {"png signature only", std::string("\x89PNG\r\n\x1a\n", 8)},
      {"png with a bad chunk CRC", badCrc},
      {"png too large", hugePng},
      {"png with broken compressed data", badZlib},
      {"jpeg marker only", "\xFF\xD8\xFF"},
      {"jpeg with a bad frame header", badJpeg},
  };
  for (const auto& [name, bytes] : cases) {
    SCOPED_TRACE(name);
    Pixmap out;
    EXPECT_FALSE(DecodePicture(bytes, out));
    EXPECT_TRUE(out.Empty());
  }
}
