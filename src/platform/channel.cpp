// Channels: OpenAL sources with the state game code reads back. A channel without a source
// keeps the same state and times itself, so waiting on it works without a device.
#include <AL/al.h>

#include <algorithm>

#include "platform/audio_support.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/sound.h"

namespace {

// Numbers every start across all channels, so FreeChannel can tell which one has played longest.
uint64_t lastSerial = 0;

}  // namespace

TChannel::~TChannel() { ReleaseSource(); }

void TChannel::MarkStarted() {
  playing_ = true;
  paused_ = false;
  started_ = true;
  startedAtMs_ = Millisecs();
  pausedForMs_ = 0;
  serial_ = ++lastSerial;
}

// Halts first, so a reused channel gives up its old sound before the buffer changes. Gain, pitch
// and looping are set before the play call, so the first moment already sounds right.
void TChannel::Start(const SoundPtr& sound, float gain) {
  Halt();
  name_ = sound->name;
  pitch_ = sound->pitch > 0 ? sound->pitch : 1.0f;  // OpenAL refuses other pitches and would keep the last one
  loop_ = sound->loop;
  // A higher pitch plays faster: 3000 ms at pitch 2 lasts 1500. The length -1 marks a loop, which
  // SilentRunning treats as endless.
  lengthMs_ = loop_ ? -1.0 : sound->LengthMs() / pitch_;
  ApplyGain(gain);
  if (source_) {
    alSourcei(source_, AL_BUFFER, static_cast<ALint>(Audio.BufferFor(sound)));
    alSourcef(source_, AL_PITCH, pitch_);
    alSourcei(source_, AL_LOOPING, loop_ ? AL_TRUE : AL_FALSE);
    alSourcePlay(source_);
  }
  sound_ = sound;  // only now, so the old sound's buffer is no longer attached when it goes
  MarkStarted();
}

// Loads the sound but does not play it. Paused without started marks a cued channel, and
// ResumeChannel tells it from a paused one by that pair.
void TChannel::Cue(const SoundPtr& sound) {
  Halt();
  name_ = sound->name;
  ApplyGain(1.0f);
  if (source_) alSourcei(source_, AL_BUFFER, static_cast<ALint>(Audio.BufferFor(sound)));
  sound_ = sound;
  paused_ = true;
  started_ = false;
}

// Records no event, so Start, Cue and Close can use it without adding a "stop" to the log.
void TChannel::Halt() {
  if (source_) alSourceStop(source_);
  playing_ = false;
  paused_ = false;
}

void TChannel::ApplyGain(float gain) {
  volume_ = std::clamp(gain, 0.0f, 1.0f);
  if (source_) alSourcef(source_, AL_GAIN, volume_);
}

void TChannel::ReleaseSource() {
  if (!source_) return;
  alSourceStop(source_);
  // Detaches the buffer, so the sound is free to delete it afterwards.
  alSourcei(source_, AL_BUFFER, 0);
  alDeleteSources(1, &source_);
  source_ = 0;
}

// Time spent paused does not count: started at 1000 and paused for 300 ms, a 500 ms sound has run
// 400 ms at 1700 and is still going.
bool TChannel::SilentRunning() const {
  if (lengthMs_ < 0) return true;
  const int64_t elapsed =
      static_cast<int64_t>(Millisecs()) - static_cast<int64_t>(startedAtMs_) - static_cast<int64_t>(pausedForMs_);
  return static_cast<double>(elapsed) < lengthMs_;
}

SoundEvent TChannel::Event(const char* op) const { return {op, name_, index_, volume_, pitch_, loop_}; }

void TChannel::Note(const char* op) const { Audio.Note(Event(op)); }

void TChannel::Stop() {
  Halt();
  Note("stop");
}

void TChannel::Pause() {
  // A channel already paused does not count as playing, so a second Pause leaves pausedAtMs_ alone
  // and the whole wait is measured.
  if (IsPlaying()) {
    paused_ = true;
    pausedAtMs_ = Millisecs();
    if (source_) alSourcePause(source_);
  }
  Note("pause");
}

void TChannel::Resume() {
  if (paused_ && started_) {
    paused_ = false;
    // Adds up over several pauses; MarkStarted sets the sum back to 0.
    pausedForMs_ += Millisecs() - pausedAtMs_;
    if (source_) alSourcePlay(source_);
  }
  Note("resume");
}

// Paused is tested before the source, so a paused channel answers 0 in every mode. Without a
// source the clock decides.
int TChannel::IsPlaying() const {
  if (!playing_ || paused_) return 0;
  if (!source_) return SilentRunning();
  // A streamed channel counts as playing until it is halted or paused, whatever state its source
  // reports.
  if (streamed_) return 1;
  ALint state = 0;
  alGetSourcei(source_, AL_SOURCE_STATE, &state);
  return state == AL_PLAYING;
}

int TChannel::IsPaused() const { return paused_; }

void TChannel::SetVolume(float v) {
  ApplyGain(v);
  Note("volume");
}

// A cued channel has no start time yet, so it goes through Start, which also sets its length. One
// that was paused while playing simply goes on. Null is ignored.
void ResumeChannel(const ChannelPtr& channel) {
  if (!channel) return;
  if (channel->paused_ && !channel->started_) {
    channel->Start(channel->sound_, channel->volume_);  // with the sound's pitch as it is now
    channel->Note("play");
  } else {
    channel->Resume();
  }
}

ChannelPtr TSound::Cue() {
  ChannelPtr channel = Audio.AllocateChannel();
  // shared_from_this needs the sound to be held by a shared pointer already.
  channel->Cue(shared_from_this());
  return channel;
}

ChannelPtr TChannelArray::PlayGameSound(const SoundPtr& sound, const ChannelPtr& channel, float volume, int) {
  if (!sound) return nullptr;
  ChannelPtr target = channel ? channel : FreeChannel();
  // Keeps the volume asked for, before sound and player settings scale it, so ApplySoundVolume can
  // work the gain out afresh.
  target->playVolume_ = std::min(volume, MaxVol);
  target->Start(sound, Gain(target->playVolume_, *sound));
  target->Note("play");
  return target;
}

// Prefers a channel that is neither playing nor paused. When all are taken it gives the one
// started longest ago, and Start then cuts that sound off.
ChannelPtr TChannelArray::FreeChannel() const {
  ChannelPtr oldest;
  for (const ChannelPtr& channel : channels_) {
    if (!channel->IsPlaying() && !channel->IsPaused()) return channel;
    if (!oldest || channel->serial_ < oldest->serial_) oldest = channel;
  }
  return oldest ? oldest : std::make_shared<TChannel>();  // no array yet: play silently, unkept
}

float TChannelArray::Gain(float volume, const TSound& sound) const {
  // A volume of 0.5, a sound volume of 0.8 and a setting of 50 give 0.5 * 0.8 * 50 / 100 = 0.2.
  return volume * sound.volume * static_cast<float>(Audio.SoundVolume) / 100.0f;
}

void TChannelArray::ApplySoundVolume() {
  for (const ChannelPtr& channel : channels_) {
    if (channel->sound_ && (channel->IsPlaying() || channel->IsPaused())) {
      // Starts from playVolume_ and not from the current gain, so repeated changes do not multiply
      // up and a setting of 0 can be undone.
      channel->ApplyGain(Gain(channel->playVolume_, *channel->sound_));
      channel->Note("volume");
    }
  }
}

// Paused and cued channels are stopped too, so a later resume does not bring them back.
void TChannelArray::StopAll() {
  for (const ChannelPtr& channel : channels_)
    if (channel->IsPlaying() || channel->IsPaused()) channel->Stop();
}
