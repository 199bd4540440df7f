/*
 * Streams a Vorbis file through a small ring of OpenAL buffers. Open checks the format and
 * prepares the channel, Play rewinds and queues the first buffers, and Service must then be called
 * regularly to refill those that have played. Fill does the decoding for both, and ended_ tells it
 * that the file has nothing more to give. The volume lives in the channel, which the fade shares
 * with whoever else sets it.
 */
#define OV_EXCLUDE_STATIC_CALLBACKS
#include "platform/music_stream.h"

#include <AL/al.h>
#include <vorbis/vorbisfile.h>

#include <algorithm>
#include <bit>

#include "platform/audio_support.h"
#include "platform/files.h"

void TMusicStream::FileCloser::operator()(OggVorbis_File* file) const {
  ov_clear(file);  // safe on a file that failed to open: vorbisfile cleared it already
  delete file;
}

std::unique_ptr<TMusicStream> TMusicStream::Open(const std::string& path, int loop, float gain) {
  std::unique_ptr<OggVorbis_File, FileCloser> file(new OggVorbis_File{});
  if (ov_fopen(ResolvePath(path).c_str(), file.get()) != 0) return nullptr;
  const vorbis_info* info = ov_info(file.get(), -1);
  if ((info->channels != 1 && info->channels != 2) || info->rate <= 0) return nullptr;

  std::unique_ptr<TMusicStream> stream(new TMusicStream);
  stream->path_ = path;
  stream->loop_ = loop;
  stream->rate_ = static_cast<int>(info->rate);
  stream->channels_ = info->channels;
  // A quarter second in bytes: 44100 Hz stereo gives 11025 * 2 * 2 = 44100. Dividing before
  // multiplying keeps the size a whole number of sample frames.
  const size_t quarterSecond = static_cast<size_t>(stream->rate_ / 4) * stream->channels_ * sizeof(int16_t);
  stream->pcm_.resize(std::max<size_t>(quarterSecond, 4096));
  const double lengthMs = ov_time_total(file.get(), -1) * 1000.0;
  stream->file_ = std::move(file);

  auto channel = std::make_shared<TChannel>();
  channel->streamed_ = true;
  channel->name_ = path;
  channel->loop_ = loop;
  channel->lengthMs_ = loop ? -1.0 : lengthMs;
  channel->source_ = NewSource();
  if (channel->source_) {
    alGetError();
    alGenBuffers(kBuffers, stream->buffers_);
    if (alGetError() != AL_NO_ERROR) channel->ReleaseSource();  // play on silently
  }
  channel->ApplyGain(gain);
  stream->channel_ = channel;
  return stream;
}

TMusicStream::~TMusicStream() {
  // The order matters: OpenAL refuses to delete a buffer that is still attached to a source, so
  // the source goes first.
  channel_->Halt();
  if (!channel_->source_) return;
  channel_->ReleaseSource();
  alDeleteBuffers(kBuffers, buffers_);
}

bool TMusicStream::Fill(unsigned buffer) {
  const int bigEndian = std::endian::native == std::endian::big;
  size_t got = 0;
  bool rewound = false;  // guards against a track with no samples looping for ever
  while (!ended_ && got < pcm_.size()) {
    int link = 0;
    // One call may return far less than was asked for, so the loop goes on until the buffer is
    // full or the track ends.
    long n = ov_read(file_.get(), pcm_.data() + got, static_cast<int>(pcm_.size() - got), bigEndian, 2, 1, &link);
    if (n > 0) {
      got += static_cast<size_t>(n);
      rewound = false;
    } else if (n == OV_HOLE) {
      // A gap in the data is not the end; the next read carries on after it.
      continue;
    } else if (n == 0 && loop_ && !rewound && ov_pcm_seek(file_.get(), 0) == 0) {
      rewound = true;
    } else {
      ended_ = true;  // the end of a track that does not loop, or a damaged file
    }
  }
  if (got == 0) return false;
  alBufferData(buffer, channels_ == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm_.data(), static_cast<ALsizei>(got),
               rate_);
  return true;
}

void TMusicStream::Play(float gain, float target, float fadeMs) {
  const unsigned source = channel_->source_;
  channel_->Halt();
  if (source) {
    // Takes every old buffer off the source at once, which OpenAL allows only on a stopped source,
    // hence the Halt above.
    alSourcei(source, AL_BUFFER, 0);
    ov_pcm_seek(file_.get(), 0);
    ended_ = false;
    for (unsigned buffer : buffers_)
      if (Fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
  }
  channel_->ApplyGain(gain);
  // Read back from the channel instead of copied from gain, because RunFade compares the two
  // exactly to notice a change from outside.
  fadeGain_ = channel_->volume_;
  fading_ = fadeMs > 0;
  fadeMs_ = fadeMs;
  fadeElapsedMs_ = 0;
  fadeTarget_ = target;
  channel_->MarkStarted();
  if (source) alSourcePlay(source);
}

void TMusicStream::RunFade(float deltaMs) {
  // A volume set from outside (a screen fade, the options) takes over from the fade-in.
  if (!fading_ || channel_->volume_ != fadeGain_) {
    fading_ = false;
    return;
  }
  fadeElapsedMs_ += deltaMs;
  const float share = std::min(1.0f, fadeElapsedMs_ / fadeMs_);
  channel_->ApplyGain(fadeTarget_ * share);
  fadeGain_ = channel_->volume_;
  fading_ = share < 1.0f;
}

void TMusicStream::Service(float deltaMs) {
  if (!channel_->playing_ || channel_->paused_) return;
  RunFade(deltaMs);
  const unsigned source = channel_->source_;
  if (!source) return;
  ALint processed = 0;
  alGetSourcei(source, AL_BUFFERS_PROCESSED, &processed);
  for (; processed > 0; --processed) {
    ALuint buffer = 0;
    alSourceUnqueueBuffers(source, 1, &buffer);
    // A buffer that got no data stays off the queue, so the queue drains at the end of the track
    // and reaching 0 below marks the stop.
    if (Fill(buffer)) alSourceQueueBuffers(source, 1, &buffer);
  }
  ALint queued = 0, state = 0;
  alGetSourcei(source, AL_BUFFERS_QUEUED, &queued);
  alGetSourcei(source, AL_SOURCE_STATE, &state);
  if (queued == 0)
    channel_->playing_ = false;
  else if (state != AL_PLAYING)
    alSourcePlay(source);  // it ran dry between two services
}
