#pragma once
// A music track streamed from an Ogg Vorbis file: decoded a quarter second at a time into
// four buffers queued on the music channel's source, so a long track never sits decoded in
// memory and a looping track wraps inside a buffer, without a gap.
#include <memory>
#include <string>
#include <vector>

#include "platform/sound.h"

struct OggVorbis_File;

class TMusicStream {
 public:
  // nullptr when the file is missing or not mono or stereo Ogg Vorbis. Without a device the
  // track plays silently for its length (for ever when it loops).
  static std::unique_ptr<TMusicStream> Open(const std::string& path, int loop, float gain);
  ~TMusicStream();
  TMusicStream(const TMusicStream&) = delete;
  TMusicStream& operator=(const TMusicStream&) = delete;

  // Starts from the beginning at `gain`, rising linearly to `target` over `fadeMs` (0: none).
  void Play(float gain, float target, float fadeMs);
  // Refills the buffers that have played, restarts after an underrun, notes the end of the
  // track and runs the fade. Nothing moves while the channel is paused or stopped.
  void Service(float deltaMs);
  const ChannelPtr& Channel() const { return channel_; }
  const std::string& Path() const { return path_; }

 private:
  static constexpr int kBuffers = 4;
  struct FileCloser {
    void operator()(OggVorbis_File* file) const;
  };
  TMusicStream() = default;
  bool Fill(unsigned buffer);  // false when the track has nothing more to give
  void RunFade(float deltaMs);

  std::string path_;
  int loop_ = 0;
  int rate_ = 0;
  int channels_ = 0;
  std::unique_ptr<OggVorbis_File, FileCloser> file_;
  unsigned buffers_[kBuffers] = {};
  std::vector<char> pcm_;  // one buffer's worth of decoded samples
  bool ended_ = false;
  ChannelPtr channel_;
  bool fading_ = false;
  float fadeMs_ = 0;
  float fadeElapsedMs_ = 0;
  float fadeTarget_ = 0;
  float fadeGain_ = 0;  // the volume the fade last set
};
