#pragma once
// Sounds, channels and music on OpenAL Soft. With no audio device (or in the headless back
// end) every call succeeds silently and keeps its state, so game logic that waits on a
// channel still runs: a silent channel "plays" for the decoded length of its sound.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TMusicStream;

// PCM with the manifest's playback settings. `pitch` is applied when a play starts; changing it
// later does not affect channels already playing. A long sound keeps its compressed file and is
// decoded only when an audible play needs it (its buffer then holds the PCM, not `samples`), so
// the music, voices and long effects cost no memory until heard and a silent run decodes nothing.
class TSound : public std::enable_shared_from_this<TSound> {
 public:
  std::string name;  // upper-cased bank name
  float pitch = 1.0f;
  float volume = 1.0f;  // base volume, 0 < v <= 1
  int loop = 0;
  int sampleRate = 0;
  int channels = 0;
  std::vector<int16_t> samples;                // interleaved; empty while a long sound is undecoded
  size_t frames = 0;                           // per channel, known before decoding
  std::shared_ptr<const std::string> encoded;  // a long sound's file, null for a decoded one
  double LengthMs() const;
  // Fills `samples` from `encoded` when they are not there; false when that fails.
  bool Decode();
  unsigned buffer = 0;  // OpenAL buffer, 0 when silent
  ~TSound();

  // Cues the sound on a newly allocated channel, paused at volume 1.
  std::shared_ptr<class TChannel> Cue();
};
using TGameSound = TSound;
using SoundPtr = std::shared_ptr<TSound>;

// OGG Vorbis (vorbisfile) or WAV (PCM 8/16-bit, mono/stereo), by signature. nullptr on failure.
// An OGG longer than kDecodedAtLoadMs is only opened: it decodes on its first audible play.
SoundPtr LoadSoundFile(const std::string& path);
constexpr double kDecodedAtLoadMs = 1000.0;

struct SoundEvent;

class TChannel {
 public:
  ~TChannel();
  void Stop();
  void Pause();
  void Resume();          // a cued channel waits for ResumeChannel, so focus hooks cannot start it early
  int IsPlaying() const;  // 1 while playing: not paused, not finished
  int IsPaused() const;
  void SetVolume(float v);  // 0..1, multiplied by nothing else
  float Volume() const { return volume_; }
  int Index() const { return index_; }  // 0..15 in the array, -1 for allocated channels
  SoundPtr Sound() const { return sound_; }

 private:
  friend class TAudio;
  friend class TChannelArray;
  friend class TSound;
  friend class TMusicStream;
  friend void ResumeChannel(const std::shared_ptr<TChannel>& channel);
  // Plays the sound from its start with the sound's pitch and loop flag as they are now.
  void Start(const SoundPtr& sound, float gain);
  // Attaches the sound paused and unstarted, so a later Resume starts it.
  void Cue(const SoundPtr& sound);
  void MarkStarted();
  void Halt();                 // Stop without a recorded event
  void ApplyGain(float gain);  // SetVolume without a recorded event
  void ReleaseSource();        // the channel carries on silently
  bool SilentRunning() const;
  SoundEvent Event(const char* op) const;
  void Note(const char* op) const;

  unsigned source_ = 0;  // 0: a silent channel
  int index_ = -1;
  float volume_ = 1.0f;
  float playVolume_ = 1.0f;  // PlayGameSound's capped volume, kept to re-apply SoundVolume
  float pitch_ = 1.0f;       // as taken at play time
  int loop_ = 0;
  std::string name_;
  SoundPtr sound_;
  double lengthMs_ = 0;  // how long a play lasts at its pitch; negative when it never ends
  uint64_t serial_ = 0;  // play order, for "longest ago" reuse
  uint64_t startedAtMs_ = 0;
  uint64_t pausedAtMs_ = 0;
  uint64_t pausedForMs_ = 0;
  bool playing_ = false;  // started and not stopped
  bool paused_ = false;
  bool started_ = false;   // false while cued
  bool streamed_ = false;  // music: the stream, not the source state, says when it ends
};
using TGameChannel = TChannel;
using ChannelPtr = std::shared_ptr<TChannel>;

// Starts or resumes a cued channel.
void ResumeChannel(const ChannelPtr& channel);

class TChannelArray {
 public:
  float MaxVol = 16.0f;
  // Plays on the given channel or on a free one (not playing, not paused; else the one
  // started longest ago) and returns it. A null sound plays nothing and returns nullptr.
  // Gain = min(1, min(volume, MaxVol) * sound volume * SoundVolume / 100).
  ChannelPtr PlayGameSound(const SoundPtr& sound, const ChannelPtr& channel, float volume, int unused = 0);
  void StopAll();
  const std::vector<ChannelPtr>& Channels() const { return channels_; }

 private:
  friend class TAudio;
  ChannelPtr FreeChannel() const;
  float Gain(float volume, const TSound& sound) const;
  void ApplySoundVolume();
  std::vector<ChannelPtr> channels_;
};

// What the recording back end notes of every sound operation.
struct SoundEvent {
  std::string op;  // "play", "stop", "pause", "resume", "volume", "music-load", "music-play", "music-stop"
  std::string name;
  int channel = -1;
  float volume = 0;
  float pitch = 0;
  int loop = 0;
};

class TAudio {
 public:
  ~TAudio();
  // Opens the device; with silent (or when no device opens) everything runs without output,
  // and the failure is logged once.
  void Open(int channelCount, bool silent);
  void Close();  // stops everything and closes the device
  bool Silent() const;

  TChannelArray Channels;
  int SoundVolume = 80;  // 0..100
  int MusicVolume = 60;  // 0..100

  // A new channel outside the array, from a pool of at most 64; a silent channel when empty.
  ChannelPtr AllocateChannel();

  // Music: a streamed looping track. A missing file is logged and leaves no music loaded.
  bool MusicLoad(const std::string& path, int loop);
  void MusicPlay(int fadeIn);
  void MusicStop();
  ChannelPtr MusicChannel() const;  // null when no music is loaded
  std::string MusicFile() const;
  void MusicSetVolume(int value);  // clamps 0..100 and applies at once
  void SoundSetVolume(int value);  // clamps 0..100, applies to playing array channels too

  // Once per logic tick: refills the music stream, runs the music fade-in and notes the end
  // of a track that does not loop. `deltaMs` is the tick's length in ms.
  void Service(float deltaMs);

  // Recording for tests: every operation appends here while enabled.
  bool Record = false;
  std::vector<SoundEvent> Events;
  void Note(const SoundEvent& e);

 private:
  friend class TChannel;
  // The sound's buffer, made on its first audible play; 0 when silent.
  unsigned BufferFor(const SoundPtr& sound);
  void OpenDevice();

  struct Device;
  std::unique_ptr<Device> device_;  // null when silent
  std::unique_ptr<TMusicStream> music_;
  std::vector<std::weak_ptr<TChannel>> pooled_;  // allocated channels holding a pool slot
  std::vector<std::weak_ptr<TSound>> buffered_;  // sounds whose buffers die with the device
};

extern TAudio Audio;
