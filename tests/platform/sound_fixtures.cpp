/*
 * Builds small WAV and Ogg Vorbis files as byte strings, and puts such bytes on disk for the life
 * of an object. The WAV helpers nest: little-endian numbers make up a format body, chunks wrap
 * bodies, and the RIFF header goes around the joined chunks. The Ogg path feeds a generated sine
 * to libvorbis in blocks, and each finished page is appended to one output string. There the order
 * matters: headers, then samples, then the end mark, then clean-up.
 */
#include "sound_fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>
#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>

std::string Le16Bytes(uint16_t v) { return {static_cast<char>(v & 0xff), static_cast<char>(v >> 8)}; }

std::string Le32Bytes(uint32_t v) {
  return Le16Bytes(static_cast<uint16_t>(v & 0xffff)) + Le16Bytes(static_cast<uint16_t>(v >> 16));
}

// Exactly four characters of `id` are copied, so it must hold at least four. The size field leaves
// out the padding: a 3-byte body gives size 3 and a chunk of 12 bytes.
std::string RiffChunk(const char* id, const std::string& body) {
  std::string chunk = std::string(id, 4) + Le32Bytes(static_cast<uint32_t>(body.size())) + body;
  if (body.size() % 2) chunk += '\0';
  return chunk;
}

std::string WavFormat(uint16_t format, uint16_t channels, uint32_t rate, uint16_t bits, uint16_t blockAlign) {
  // Stereo at 16 bits gives 2 * 16 / 8 = 4. Another value is written as given and also feeds the
  // byte rate.
  if (blockAlign == 0) blockAlign = static_cast<uint16_t>(channels * bits / 8);
  return Le16Bytes(format) + Le16Bytes(channels) + Le32Bytes(rate) + Le32Bytes(rate * blockAlign) +
         Le16Bytes(blockAlign) + Le16Bytes(bits);
}

std::string WavFile(const std::string& chunks) {
  // The 4 counts the "WAVE" tag; "RIFF" and the size field itself are not counted.
  return "RIFF" + Le32Bytes(static_cast<uint32_t>(4 + chunks.size())) + "WAVE" + chunks;
}

std::string PcmWav(uint16_t channels, uint32_t rate, uint16_t bits, const std::string& data) {
  return WavFile(RiffChunk("fmt ", WavFormat(1, channels, rate, bits)) + RiffChunk("data", data));
}

namespace {

struct OggWriter {
  vorbis_info info;
  vorbis_comment comment;
  vorbis_dsp_state dsp;
  vorbis_block block;
  ogg_stream_state stream;
  std::string out;

  // `pull` is ogg_stream_pageout, which yields a page once enough data has gathered, or
  // ogg_stream_flush, which forces out what is left. The page points into the stream's own memory,
  // so its bytes are copied before the next call.
  void Take(int (*pull)(ogg_stream_state*, ogg_page*)) {
    ogg_page page;
    while (pull(&stream, &page)) {
      out.append(reinterpret_cast<const char*>(page.header), page.header_len);
      out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
  }

  void Drain() {
    while (vorbis_analysis_blockout(&dsp, &block) == 1) {
      // No packet is asked for here, because the bitrate manager hands the packets out in the loop
      // below.
      vorbis_analysis(&block, nullptr);
      vorbis_bitrate_addblock(&block);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
        ogg_stream_packetin(&stream, &packet);
        Take(ogg_stream_pageout);
      }
    }
  }
};

}  // namespace

std::string SineOgg(int rate, int channels, int frames) {
  OggWriter w;
  vorbis_info_init(&w.info);
  EXPECT_EQ(vorbis_encode_init_vbr(&w.info, channels, rate, 0.3f), 0);
  vorbis_comment_init(&w.comment);
  vorbis_analysis_init(&w.dsp, &w.info);
  vorbis_block_init(&w.dsp, &w.block);
  ogg_stream_init(&w.stream, 1);
  ogg_packet id, comments, codebooks;
  vorbis_analysis_headerout(&w.dsp, &w.comment, &id, &comments, &codebooks);
  ogg_stream_packetin(&w.stream, &id);
  ogg_stream_packetin(&w.stream, &comments);
  ogg_stream_packetin(&w.stream, &codebooks);
  // Vorbis audio must start on a fresh page, so the three headers are flushed out first.
  w.Take(ogg_stream_flush);
  for (int done = 0; done < frames;) {
    const int n = std::min(1024, frames - done);
    float** planes = vorbis_analysis_buffer(&w.dsp, n);
    for (int c = 0; c < channels; ++c)
      for (int i = 0; i < n; ++i) planes[c][i] = 0.5f * std::sin(2.0f * 3.14159265f * 440.0f * (done + i) / rate);
    vorbis_analysis_wrote(&w.dsp, n);
    done += n;
    w.Drain();
  }
  // A write of 0 samples marks the end of the stream and lets the encoder release its last blocks.
  vorbis_analysis_wrote(&w.dsp, 0);
  w.Drain();
  w.Take(ogg_stream_flush);
  // Cleared in the reverse order of set-up, since the block and the encoder state refer to what
  // was set up before them.
  ogg_stream_clear(&w.stream);
  vorbis_block_clear(&w.block);
  vorbis_dsp_clear(&w.dsp);
  vorbis_comment_clear(&w.comment);
  vorbis_info_clear(&w.info);
  return w.out;
}

TempFile::TempFile(const std::string& name, const std::string& bytes)
    : path_(testing::TempDir() + "glimmer_" + std::to_string(getpid()) + "_" + name) {
  // The unnamed stream closes at the end of this statement, so the file is complete before the
  // constructor returns.
  std::ofstream(path_, std::ios::binary) << bytes;
}

TempFile::~TempFile() { std::remove(path_.c_str()); }
