/*
 * Encodes clips to Ogg Vorbis through libvorbis and libogg. Samples go in by chunks, the encoder
 * turns them into blocks and then packets, and the Ogg stream gathers packets into pages that are
 * written to disk. The steps must run as headers, audio, then close. All of it goes to a temporary
 * name that takes the real one only after the close has succeeded.
 */
#include "ogg_writer.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <stdexcept>

namespace {
// Ogg uses the serial to tell apart streams within one file. Each file here holds a single stream,
// so sharing the number does no harm.
constexpr int kSerial = 0x476C6D72;
constexpr int kChunk = 1024;

class OggFile {
 public:
  OggFile(const std::string& path, int channels, const OggSettings& settings) : path_(path) {
    vorbis_info_init(&info_);
    if (vorbis_encode_init_vbr(&info_, channels, Clip::kRate, settings.quality) != 0)
      throw std::runtime_error("vorbis encoder refused its settings for " + path);
    vorbis_comment_init(&comment_);
    vorbis_comment_add_tag(&comment_, "TITLE", settings.title.c_str());
    vorbis_comment_add_tag(&comment_, "ALBUM", "Glimmerdeck");
    vorbis_analysis_init(&dsp_, &info_);
    vorbis_block_init(&dsp_, &block_);
    ogg_stream_init(&stream_, kSerial);
    file_ = std::fopen(path.c_str(), "wb");
    if (!file_) throw std::runtime_error("cannot write " + path);
  }
  // Tears down in the reverse of the set-up order, because the block refers to the analysis state
  // and that state refers to the info.
  ~OggFile() {
    ogg_stream_clear(&stream_);
    vorbis_block_clear(&block_);
    vorbis_dsp_clear(&dsp_);
    vorbis_comment_clear(&comment_);
    vorbis_info_clear(&info_);
    if (file_) std::fclose(file_);
  }
  // The libvorbis structs hold pointers to one another, and a copy would also close the same file
  // twice.
  OggFile(const OggFile&) = delete;
  OggFile& operator=(const OggFile&) = delete;

  void writeHeaders() {
    ogg_packet id, comments, codebooks;
    vorbis_analysis_headerout(&dsp_, &comment_, &id, &comments, &codebooks);
    ogg_stream_packetin(&stream_, &id);
    ogg_stream_packetin(&stream_, &comments);
    ogg_stream_packetin(&stream_, &codebooks);
    // The audio must start on a fresh page.
    ogg_page page;
    while (ogg_stream_flush(&stream_, &page) != 0) writePage(page);
  }

  void encode(const std::vector<const Clip*>& channels) {
    const size_t total = channels.front()->size();
    for (size_t done = 0; done < total; done += kChunk) {
      const int count = static_cast<int>(std::min<size_t>(kChunk, total - done));
      // The buffer is asked for again on each pass, as it is only good until the samples are
      // reported as written. 2500 samples go in as 1024, 1024 and 452.
      float** buffer = vorbis_analysis_buffer(&dsp_, count);
      for (size_t c = 0; c < channels.size(); ++c)
        for (int i = 0; i < count; ++i) buffer[c][i] = (*channels[c])[done + static_cast<size_t>(i)];
      vorbis_analysis_wrote(&dsp_, count);
      drain();
    }
    // Zero samples marks the end of the stream; the encoder then releases its last blocks, which
    // still need draining.
    vorbis_analysis_wrote(&dsp_, 0);
    drain();
  }

  // Closing flushes buffered data, so a full disk may only show up here. Clearing file_ keeps the
  // destructor from closing it again.
  void close() {
    if (std::fclose(file_) != 0) {
      file_ = nullptr;
      throw std::runtime_error("cannot finish " + path_);
    }
    file_ = nullptr;
  }

 private:
  // Takes out whatever the encoder has ready, possibly nothing. Pages leave only when full, except
  // that the end-of-stream packet forces out the last one.
  void drain() {
    while (vorbis_analysis_blockout(&dsp_, &block_) == 1) {
      vorbis_analysis(&block_, nullptr);
      vorbis_bitrate_addblock(&block_);
      ogg_packet packet;
      while (vorbis_bitrate_flushpacket(&dsp_, &packet) == 1) {
        ogg_stream_packetin(&stream_, &packet);
        ogg_page page;
        while (ogg_stream_pageout(&stream_, &page) != 0) writePage(page);
      }
    }
  }

  void writePage(const ogg_page& page) {
    if (std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), file_) !=
            static_cast<size_t>(page.header_len) ||
        std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), file_) != static_cast<size_t>(page.body_len))
      throw std::runtime_error("cannot write " + path_);
  }

  std::string path_;
  std::FILE* file_ = nullptr;
  vorbis_info info_;
  vorbis_comment comment_;
  vorbis_dsp_state dsp_;
  vorbis_block block_;
  ogg_stream_state stream_;
};
}  // namespace

void writeOgg(const std::string& path, const std::vector<const Clip*>& channels, const OggSettings& settings) {
  if (channels.empty() || channels.front()->size() == 0) throw std::runtime_error("nothing to write to " + path);
  const std::string part = path + ".part";
  try {
    OggFile file(part, static_cast<int>(channels.size()), settings);
    file.writeHeaders();
    file.encode(channels);
    file.close();
  } catch (...) {
    // Unwinding has already destroyed the OggFile and closed its handle by the time the part file
    // is removed.
    std::filesystem::remove(part);
    throw;
  }
  std::filesystem::rename(part, path);
}
