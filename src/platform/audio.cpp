// The audio device, the source pool for allocated channels, volumes and the music track.
// Everything here must also work with no device at all: then no OpenAL call is made and
// channels time themselves from the decoded lengths.
#include <AL/al.h>
#include <AL/alc.h>

#include <algorithm>
#include <chrono>
#include <cstdio>

#include "platform/audio_support.h"
#include "platform/date_time.h"
#include "platform/files.h"
#include "platform/log.h"
#include "platform/music_stream.h"
#include "platform/sound.h"

namespace {

constexpr size_t kPoolSize = 64;
constexpr float kMusicFadeInMs = 1000.0f;

float Percent(int value) { return static_cast<float>(value) / 100.0f; }

}  // namespace

TAudio Audio;

struct TAudio::Device {
  ALCdevice* device;
  ALCcontext* context;
};

// The first alGetError clears any older error, so the second one speaks only for alGenSources.
// Callers take 0 to mean a channel that times itself.
unsigned NewSource() {
  if (Audio.Silent()) return 0;
  alGetError();
  ALuint source = 0;
  alGenSources(1, &source);
  return alGetError() == AL_NO_ERROR ? source : 0;
}

TSound::~TSound() {
  // Close zeroes the buffer of the sounds it has uploaded, so a sound that outlives the device
  // makes no OpenAL call here.
  if (buffer) alDeleteBuffers(1, &buffer);
}

TAudio::~TAudio() { Close(); }

bool TAudio::Silent() const { return !device_; }

void TAudio::OpenDevice() {
  ALCdevice* device = alcOpenDevice(nullptr);
  ALCcontext* context = device ? alcCreateContext(device, nullptr) : nullptr;
  if (context && alcMakeContextCurrent(context)) {
    device_ = std::make_unique<Device>(Device{device, context});
    return;
  }
  // The context can exist and still fail to become current, so both handles are released
  // separately, the context before its device.
  if (context) alcDestroyContext(context);
  if (device) alcCloseDevice(device);
  PlatformLog("No audio device could be opened: sound is off");
}

// Closes whatever was open first, then builds a new channel array. Without a device NewSource
// answers 0 and the channels are made all the same, so game code finds the same array either way.
void TAudio::Open(int channelCount, bool silent) {
  Close();
  if (!silent) OpenDevice();
  Channels.channels_.clear();
  for (int i = 0; i < channelCount; ++i) {
    auto channel = std::make_shared<TChannel>();
    channel->index_ = i;
    channel->source_ = NewSource();
    Channels.channels_.push_back(channel);
  }
}

// The order matters: music and channels let go of their buffers first, because OpenAL refuses to
// delete a buffer still attached to a source. The buffers follow, and the context and device go
// last, since the earlier calls need them.
void TAudio::Close() {
  music_.reset();
  auto silence = [](const ChannelPtr& channel) {
    channel->Halt();
    channel->ReleaseSource();
  };
  std::ranges::for_each(Channels.channels_, silence);
  // Pooled channels belong to whoever allocated them, so only those still alive are silenced; they
  // stay usable without a source.
  for (const auto& slot : pooled_)
    if (ChannelPtr channel = slot.lock()) silence(channel);
  pooled_.clear();
  for (const auto& entry : buffered_) {
    if (SoundPtr sound = entry.lock()) {
      alDeleteBuffers(1, &sound->buffer);
      // Zero keeps the destructor from deleting the buffer twice and makes BufferFor upload the
      // sound again after a reopen.
      sound->buffer = 0;
    }
  }
  buffered_.clear();
  if (device_) {
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(device_->context);
    alcCloseDevice(device_->device);
    device_.reset();
  }
}

// Uploads a sound on its first use and answers the same buffer afterwards. It answers 0 when
// decoding or the upload fails, and a later call then tries again.
unsigned TAudio::BufferFor(const SoundPtr& sound) {
  if (Silent() || sound->buffer) return sound->buffer;
  if (!sound->Decode()) {
    PlatformLog("Could not decode sound " + sound->name);
    return 0;
  }
  const ALenum format = sound->channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
  alGetError();
  ALuint buffer = 0;
  alGenBuffers(1, &buffer);
  alBufferData(buffer, format, sound->samples.data(), static_cast<ALsizei>(sound->samples.size() * sizeof(int16_t)),
               sound->sampleRate);
  // The buffer holds its own copy; a long sound can decode again should the device reopen.
  if (sound->encoded) std::vector<int16_t>().swap(sound->samples);
  if (alGetError() != AL_NO_ERROR) {
    alDeleteBuffers(1, &buffer);
    return 0;
  }
  sound->buffer = buffer;
  // Entries of destroyed sounds are dropped at each upload, so the list does not grow for ever.
  std::erase_if(buffered_, [](const std::weak_ptr<TSound>& entry) { return entry.expired(); });
  buffered_.push_back(sound);
  return buffer;
}

// Hands out a channel outside the fixed array. The pool holds weak pointers, so a place becomes
// free when the last owner drops the channel. The answer is never null: with 64 alive or no source
// left, the caller gets a channel that keeps time but makes no sound.
ChannelPtr TAudio::AllocateChannel() {
  std::erase_if(pooled_, [](const std::weak_ptr<TChannel>& slot) { return slot.expired(); });
  auto channel = std::make_shared<TChannel>();
  bool slotFree = pooled_.size() < kPoolSize;
  if (slotFree && !Silent()) {
    channel->source_ = NewSource();
    slotFree = channel->source_ != 0;
  }
  if (!slotFree) {
    PlatformLog("No free sound source");
    return channel;
  }
  pooled_.push_back(channel);
  return channel;
}

bool TAudio::MusicLoad(const std::string& path, int loop) {
  Note({"music-load", path, -1, 0, 0, loop});
  // Releases the old track before the new one opens, so the two never exist together.
  music_.reset();
  music_ = TMusicStream::Open(path, loop, Percent(MusicVolume));
  if (!music_) PlatformLog("Music not found: " + path);
  return music_ != nullptr;
}

void TAudio::MusicPlay(int fadeIn) {
  if (!music_) return;
  const float nominal = Percent(MusicVolume);
  // With MusicVolume 40 a fade-in passes 0, 0.4 and 1000 ms; without one it passes 0.4, 0.4 and 0.
  music_->Play(fadeIn ? 0.0f : nominal, nominal, fadeIn ? kMusicFadeInMs : 0.0f);
  Note(music_->Channel()->Event("music-play"));
}

void TAudio::MusicStop() {
  if (!music_) return;
  // Halt rather than Stop, because Stop would also record a "stop" event beside the "music-stop"
  // below.
  music_->Channel()->Halt();
  Note(music_->Channel()->Event("music-stop"));
}

ChannelPtr TAudio::MusicChannel() const { return music_ ? music_->Channel() : nullptr; }

std::string TAudio::MusicFile() const { return music_ ? music_->Path() : std::string(); }

void TAudio::MusicSetVolume(int value) {
  MusicVolume = std::clamp(value, 0, 100);
  if (music_) music_->Channel()->SetVolume(Percent(MusicVolume));
}

void TAudio::SoundSetVolume(int value) {
  SoundVolume = std::clamp(value, 0, 100);
  // Sounds already playing or paused in the array are rescaled at once; later ones read
  // SoundVolume as they start.
  Channels.ApplySoundVolume();
}

void TAudio::Service(float deltaMs) {
  if (music_) music_->Service(deltaMs);
}

void TAudio::Note(const SoundEvent& e) {
  // Events are kept only while Record is set, so the list does not grow in normal play.
  if (Record) Events.push_back(e);
}
