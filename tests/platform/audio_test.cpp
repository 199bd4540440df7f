#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

#include "platform/audio_support.h"
#include "platform/date_time.h"
#include "platform/log.h"
#include "platform/sound.h"
#include "platform/sound_bank.h"
#include "sound_fixtures.h"

namespace {

// The audio layer reports through the platform log; these collect its lines.
std::string capturedLog;
void CollectLine(const std::string& line) { capturedLog += line + "\n"; }
void CaptureLog() {
  capturedLog.clear();
  SetLogHook(CollectLine);
}
std::string GetCapturedLog() {
  SetLogHook(nullptr);
  return capturedLog;
}

// A mono sound at 1000 Hz, so its sample count is its length in ms.
SoundPtr Tone(const std::string& name, int ms, float pitch = 1.0f, int loop = 0) {
  auto sound = std::make_shared<TSound>();
  sound->name = name;
  sound->pitch = pitch;
  sound->loop = loop;
  sound->sampleRate = 1000;
  sound->channels = 1;
  sound->samples.assign(static_cast<size_t>(ms), 0);
  return sound;
}

// Silent audio with four array channels and a clock the test moves.
class SilentAudio : public testing::Test {
 protected:
  void SetUp() override {
    SetMillisecsSource([this] { return now_; });
    Audio.SoundVolume = 100;
    Audio.MusicVolume = 60;
    Audio.Channels.MaxVol = 16.0f;
    Audio.Open(4, true);
    Audio.Events.clear();
    Audio.Record = true;
  }
  void TearDown() override {
    Audio.Close();
    Audio.Record = false;
    Audio.Events.clear();
    SetMillisecsSource(nullptr);
  }
  void At(uint64_t ms) { now_ = 50000 + ms; }
  int PlayIndex(const SoundPtr& sound) { return Audio.Channels.PlayGameSound(sound, nullptr, 1.0f)->Index(); }

  uint64_t now_ = 50000;
};

TEST_F(SilentAudio, ANullSoundPlaysNothing) {
  EXPECT_EQ(Audio.Channels.PlayGameSound(nullptr, nullptr, 1.0f), nullptr);
  EXPECT_TRUE(Audio.Events.empty());
}

TEST_F(SilentAudio, PlaysOnTheFirstChannelNeitherPlayingNorPaused) {
  ChannelPtr first = Audio.Channels.PlayGameSound(Tone("A", 1000), nullptr, 1.0f);
  EXPECT_EQ(first->Index(), 0);
  EXPECT_EQ(PlayIndex(Tone("B", 100)), 1);
  first->Pause();
  EXPECT_EQ(PlayIndex(Tone("C", 1000)), 2);  // 0 is paused, 1 still plays
  At(100);
  EXPECT_EQ(PlayIndex(Tone("D", 1000)), 1);  // B has finished
  Audio.Channels.Channels()[2]->Stop();
  EXPECT_EQ(PlayIndex(Tone("E", 1000)), 2);
}

TEST_F(SilentAudio, WhenAllAreBusyTakesTheOneStartedLongestAgo) {
  for (int i = 0; i < 4; ++i) EXPECT_EQ(PlayIndex(Tone("LONG", 10000)), i);
  EXPECT_EQ(PlayIndex(Tone("E", 10000)), 0);
  EXPECT_EQ(PlayIndex(Tone("F", 10000)), 1);
  // Replaying on a given channel makes it the newest, whatever its index.
  ChannelPtr third = Audio.Channels.Channels()[2];
  EXPECT_EQ(Audio.Channels.PlayGameSound(Tone("G", 10000), third, 1.0f), third);
  EXPECT_EQ(PlayIndex(Tone("H", 10000)), 3);
  EXPECT_EQ(PlayIndex(Tone("I", 10000)), 0);
  EXPECT_EQ(PlayIndex(Tone("J", 10000)), 1);
  EXPECT_EQ(PlayIndex(Tone("K", 10000)), 2);
}

TEST_F(SilentAudio, GainIsCappedVolumeTimesBaseTimesSoundVolumeClampedToOne) {
  struct Case {
    float volume, base;
    int soundVolume;
    float maxVol, gain;
  };
  const Case cases[] = {
      {1.0f, 1.0f, 80, 16.0f, 0.8f},  {0.7f, 0.5f, 100, 16.0f, 0.35f}, {0.75f, 0.8f, 50, 16.0f, 0.3f},
      {3.0f, 1.0f, 100, 16.0f, 1.0f}, {20.0f, 0.1f, 50, 16.0f, 0.8f},  {0.5f, 1.0f, 100, 0.25f, 0.25f},
      {1.0f, 1.0f, 0, 16.0f, 0.0f},   {-1.0f, 1.0f, 100, 16.0f, 0.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.volume << " x " << c.base << " x " << c.soundVolume << "%, cap " << c.maxVol);
    Audio.SoundVolume = c.soundVolume;
    Audio.Channels.MaxVol = c.maxVol;
    SoundPtr sound = Tone("S", 100);
    sound->volume = c.base;
    ChannelPtr channel = Audio.Channels.PlayGameSound(sound, nullptr, c.volume);
    EXPECT_FLOAT_EQ(channel->Volume(), c.gain);
    EXPECT_FLOAT_EQ(Audio.Events.back().volume, c.gain);
  }
}

TEST_F(SilentAudio, SoundVolumeClampsAndReachesOnlyBusyArrayChannels) {
  ChannelPtr effect = Audio.Channels.PlayGameSound(Tone("FX", 1000), nullptr, 0.5f);
  ChannelPtr voice = Tone("VOICE", 1000)->Cue();
  voice->SetVolume(0.7f);
  Audio.SoundSetVolume(40);
  EXPECT_FLOAT_EQ(effect->Volume(), 0.2f);
  EXPECT_FLOAT_EQ(voice->Volume(), 0.7f);
  Audio.SoundSetVolume(150);
  EXPECT_EQ(Audio.SoundVolume, 100);
  EXPECT_FLOAT_EQ(effect->Volume(), 0.5f);
  Audio.SoundSetVolume(-5);
  EXPECT_EQ(Audio.SoundVolume, 0);
  EXPECT_FLOAT_EQ(effect->Volume(), 0.0f);
  At(1000);  // finished: a later play computes its own gain
  Audio.SoundSetVolume(100);
  EXPECT_FLOAT_EQ(effect->Volume(), 0.0f);
}

TEST_F(SilentAudio, ASilentChannelPlaysForTheSoundsLengthAndALoopUntilStopped) {
  ChannelPtr once = Audio.Channels.PlayGameSound(Tone("ONCE", 250), nullptr, 1.0f);
  ChannelPtr looped = Audio.Channels.PlayGameSound(Tone("LOOP", 250, 1.0f, 1), nullptr, 1.0f);
  At(249);
  EXPECT_EQ(once->IsPlaying(), 1);
  At(250);
  EXPECT_EQ(once->IsPlaying(), 0);
  At(1000000);
  EXPECT_EQ(looped->IsPlaying(), 1);
  looped->Stop();
  EXPECT_EQ(looped->IsPlaying(), 0);
}

TEST_F(SilentAudio, PitchIsTakenWhenAPlayStartsAndNeverAfter) {
  SoundPtr sound = Tone("CARD", 1000, 2.0f);
  ChannelPtr channel = Audio.Channels.PlayGameSound(sound, nullptr, 1.0f);
  sound->pitch = 0.5f;  // the next play's pitch, as the game leaves it
  EXPECT_FLOAT_EQ(Audio.Events.back().pitch, 2.0f);
  At(499);
  EXPECT_EQ(channel->IsPlaying(), 1);  // twice as fast: half the length
  At(500);
  EXPECT_EQ(channel->IsPlaying(), 0);
  Audio.Channels.PlayGameSound(sound, channel, 1.0f);
  EXPECT_FLOAT_EQ(Audio.Events.back().pitch, 0.5f);
  At(2499);
  EXPECT_EQ(channel->IsPlaying(), 1);
  At(2500);
  EXPECT_EQ(channel->IsPlaying(), 0);
  // OpenAL refuses a pitch of 0 and would keep the last one; such a sound plays at 1.
  sound->pitch = 0.0f;
  Audio.Channels.PlayGameSound(sound, channel, 1.0f);
  EXPECT_FLOAT_EQ(Audio.Events.back().pitch, 1.0f);
  At(3499);
  EXPECT_EQ(channel->IsPlaying(), 1);
  At(3500);
  EXPECT_EQ(channel->IsPlaying(), 0);
}

TEST_F(SilentAudio, PauseAndResumeKeepTheRemainingTime) {
  ChannelPtr channel = Audio.Channels.PlayGameSound(Tone("VOICE", 1000), nullptr, 1.0f);
  At(400);
  channel->Pause();
  EXPECT_EQ(channel->IsPlaying(), 0);
  EXPECT_EQ(channel->IsPaused(), 1);
  At(5000);
  channel->Resume();
  EXPECT_EQ(channel->IsPaused(), 0);
  At(5599);
  EXPECT_EQ(channel->IsPlaying(), 1);
  At(5600);
  EXPECT_EQ(channel->IsPlaying(), 0);
  channel->Pause();  // nothing left to pause: the channel stays free
  EXPECT_EQ(channel->IsPaused(), 0);
}

TEST_F(SilentAudio, ACuedChannelWaitsPausedAndStartsWithThePitchOfItsResume) {
  SoundPtr voice = Tone("STORY1", 1000, 1.5f);
  ChannelPtr channel = voice->Cue();
  EXPECT_EQ(channel->Index(), -1);
  EXPECT_EQ(channel->IsPaused(), 1);
  EXPECT_EQ(channel->IsPlaying(), 0);
  EXPECT_FLOAT_EQ(channel->Volume(), 1.0f);
  EXPECT_EQ(channel->Sound(), voice);
  channel->SetVolume(0.4f);
  channel->Pause();  // the focus hooks pause and resume whatever voice the story holds
  channel->Resume();
  EXPECT_EQ(channel->IsPaused(), 1);
  EXPECT_EQ(channel->IsPlaying(), 0);
  voice->pitch = 2.0f;
  At(100);
  ResumeChannel(channel);
  EXPECT_EQ(channel->IsPlaying(), 1);
  EXPECT_EQ(Audio.Events.back().op, "play");
  EXPECT_FLOAT_EQ(Audio.Events.back().pitch, 2.0f);
  EXPECT_FLOAT_EQ(Audio.Events.back().volume, 0.4f);
  At(600);
  EXPECT_EQ(channel->IsPlaying(), 0);
}

TEST_F(SilentAudio, RecordsEveryOperationWhileRecordingIsOn) {
  ChannelPtr channel = Audio.Channels.PlayGameSound(Tone("TADA", 1000, 1.25f, 1), nullptr, 0.5f);
  channel->Pause();
  channel->Resume();
  channel->SetVolume(0.25f);
  channel->Stop();
  struct Expected {
    const char* op;
    float volume;
  };
  const Expected expected[] = {{"play", 0.5f}, {"pause", 0.5f}, {"resume", 0.5f}, {"volume", 0.25f}, {"stop", 0.25f}};
  ASSERT_EQ(Audio.Events.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    const SoundEvent& e = Audio.Events[i];
    SCOPED_TRACE(e.op);
    EXPECT_EQ(e.op, expected[i].op);
    EXPECT_EQ(e.name, "TADA");
    EXPECT_EQ(e.channel, 0);
    EXPECT_FLOAT_EQ(e.volume, expected[i].volume);
    EXPECT_FLOAT_EQ(e.pitch, 1.25f);
    EXPECT_EQ(e.loop, 1);
  }
  Audio.Record = false;
  Audio.Channels.PlayGameSound(Tone("QUIET", 10), nullptr, 1.0f)->Stop();
  EXPECT_EQ(Audio.Events.size(), std::size(expected));
}

TEST_F(SilentAudio, StopAllStopsTheArrayButNotAllocatedChannels) {
  ChannelPtr a = Audio.Channels.PlayGameSound(Tone("A", 1000), nullptr, 1.0f);
  ChannelPtr b = Audio.Channels.PlayGameSound(Tone("B", 1000), nullptr, 1.0f);
  b->Pause();
  ChannelPtr voice = Tone("VOICE", 1000)->Cue();
  ResumeChannel(voice);
  Audio.Events.clear();
  Audio.Channels.StopAll();
  EXPECT_EQ(a->IsPlaying() + b->IsPlaying() + b->IsPaused(), 0);
  EXPECT_EQ(voice->IsPlaying(), 1);
  EXPECT_EQ(Audio.Events.size(), 2u);  // only the two busy channels
}

TEST_F(SilentAudio, ThePoolHoldsSixtyFourChannelsAndFreesASlotWhenOneIsDropped) {
  std::vector<ChannelPtr> held;
  CaptureLog();
  for (int i = 0; i < 64; ++i) held.push_back(Audio.AllocateChannel());
  EXPECT_EQ(GetCapturedLog(), "");
  CaptureLog();
  ChannelPtr extra = Tone("VOICE", 300)->Cue();
  EXPECT_EQ(GetCapturedLog(), "No free sound source\n");
  // The silent channel still keeps its state, so a story step waiting on it moves on.
  ResumeChannel(extra);
  EXPECT_EQ(extra->IsPlaying(), 1);
  At(300);
  EXPECT_EQ(extra->IsPlaying(), 0);
  held.pop_back();
  CaptureLog();
  held.push_back(Audio.AllocateChannel());
  EXPECT_EQ(GetCapturedLog(), "");
}

class SilentMusic : public SilentAudio {
 protected:
  // A half-second track at 22050 Hz.
  TempFile track_{"music.ogg", SineOgg(22050, 2, 11025)};
};

TEST_F(SilentMusic, AMissingFileIsLoggedAndLeavesNoMusic) {
  ASSERT_TRUE(Audio.MusicLoad(track_.path(), 1));
  ChannelPtr previous = Audio.MusicChannel();
  Audio.MusicPlay(0);
  const std::string missing = testing::TempDir() + "no-such-track.ogg";
  CaptureLog();
  EXPECT_FALSE(Audio.MusicLoad(missing, 1));
  EXPECT_EQ(GetCapturedLog(), "Music not found: " + missing + "\n");
  EXPECT_EQ(Audio.MusicChannel(), nullptr);
  EXPECT_EQ(Audio.MusicFile(), "");
  EXPECT_EQ(previous->IsPlaying(), 0);  // the old track stopped with its replacement
  Audio.Events.clear();
  Audio.MusicPlay(1);
  Audio.MusicStop();
  Audio.Service(5.0f);
  EXPECT_TRUE(Audio.Events.empty());
  // A file that is not Ogg Vorbis counts as missing too.
  TempFile wav("music.wav", PcmWav(1, 8000, 16, std::string(100, '\0')));
  CaptureLog();
  EXPECT_FALSE(Audio.MusicLoad(wav.path(), 1));
  EXPECT_EQ(GetCapturedLog(), "Music not found: " + wav.path() + "\n");
}

TEST_F(SilentMusic, FadesInOverOneSecondToMusicVolume) {
  ASSERT_TRUE(Audio.MusicLoad(track_.path(), 1));
  ChannelPtr music = Audio.MusicChannel();
  EXPECT_EQ(Audio.MusicFile(), track_.path());
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
  Audio.MusicPlay(1);
  EXPECT_FLOAT_EQ(music->Volume(), 0.0f);
  Audio.Service(250.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.15f);
  music->Pause();  // a suspended game does not fade
  Audio.Service(500.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.15f);
  music->Resume();
  Audio.Service(750.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
  Audio.Service(100.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
  Audio.MusicPlay(0);
  EXPECT_FLOAT_EQ(music->Volume(), 0.6f);
}

TEST_F(SilentMusic, AVolumeSetDuringTheFadeInTakesOver) {
  ASSERT_TRUE(Audio.MusicLoad(track_.path(), 1));
  ChannelPtr music = Audio.MusicChannel();
  Audio.MusicPlay(1);
  Audio.Service(500.0f);
  music->SetVolume(0.1f);  // a screen fade lowering the music
  Audio.Service(500.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 0.1f);
  Audio.MusicPlay(1);
  Audio.Service(500.0f);
  Audio.MusicSetVolume(150);
  EXPECT_EQ(Audio.MusicVolume, 100);
  EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
  Audio.Service(500.0f);
  EXPECT_FLOAT_EQ(music->Volume(), 1.0f);
}

TEST_F(SilentMusic, ATrackThatDoesNotLoopEndsAfterItsLength) {
  ASSERT_TRUE(Audio.MusicLoad(track_.path(), 0));
  ChannelPtr music = Audio.MusicChannel();
  EXPECT_EQ(music->IsPlaying(), 0);  // loaded, not started
  Audio.MusicPlay(0);
  At(499);
  EXPECT_EQ(music->IsPlaying(), 1);
  At(501);
  EXPECT_EQ(music->IsPlaying(), 0);
  Audio.MusicLoad(track_.path(), 1);
  Audio.MusicPlay(0);
  At(100000);
  EXPECT_EQ(Audio.MusicChannel()->IsPlaying(), 1);
  Audio.MusicStop();
  EXPECT_EQ(Audio.MusicChannel()->IsPlaying(), 0);
  std::vector<std::string> ops;
  for (const SoundEvent& e : Audio.Events) ops.push_back(e.op);
  EXPECT_EQ(ops, (std::vector<std::string>{"music-load", "music-play", "music-load", "music-play", "music-stop"}));
  EXPECT_EQ(Audio.Events.back().name, track_.path());
}

// OpenAL Soft's null back end mixes in real time without a sound card. It is chosen through
// the environment before the library first starts, so in a process that has already opened
// another back end these tests skip.
class DeviceAudio : public testing::Test {
 protected:
  void OpenWith(const char* driver) {
    setenv("ALSOFT_DRIVERS", driver, 1);
    CaptureLog();
    Audio.Open(4, false);
    log_ = GetCapturedLog();
  }
  void TearDown() override { Audio.Close(); }

  // Calls Service every 10 ms until the channel stops or the time runs out; the ms it took.
  static long ServiceUntilStopped(const ChannelPtr& channel, long limitMs) {
    const auto start = std::chrono::steady_clock::now();
    long elapsed = 0;
    while (channel->IsPlaying() && elapsed < limitMs) {
      std::this_thread::sleep_for(std::chrono::milliseconds(10));
      Audio.Service(10.0f);
      elapsed = static_cast<long>(
          std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - start).count());
    }
    return elapsed;
  }

  std::string log_;
};

TEST_F(DeviceAudio, NoDeviceMeansSilenceAndOneLogLine) {
  OpenWith("no-such-backend");
  if (!Audio.Silent()) GTEST_SKIP() << "OpenAL had already started with another back end";
  EXPECT_EQ(log_, "No audio device could be opened: sound is off\n");
  EXPECT_EQ(Audio.Channels.Channels().size(), 4u);
}

TEST_F(DeviceAudio, TheNullBackEndPlaysSoundsAndStreamsMusic) {
  OpenWith("null");
  if (Audio.Silent()) GTEST_SKIP() << "OpenAL's null back end is not available here";
  EXPECT_EQ(log_, "");

  TempFile wav("short.wav", PcmWav(1, 22050, 16, std::string(22050 / 5 * 2, '\0')));  // 200 ms
  SoundPtr sound = LoadSoundFile(wav.path());
  ASSERT_NE(sound, nullptr);
  ChannelPtr channel = Audio.Channels.PlayGameSound(sound, nullptr, 1.0f);
  EXPECT_NE(sound->buffer, 0u);
  EXPECT_EQ(channel->IsPlaying(), 1);
  EXPECT_GE(ServiceUntilStopped(channel, 3000), 150);
  EXPECT_EQ(channel->IsPlaying(), 0);

  // A 300 ms track: without the refill and the wrap, four quarter-second buffers run out
  // after a second.
  TempFile track("stream.ogg", SineOgg(22050, 2, 6615));
  ASSERT_TRUE(Audio.MusicLoad(track.path(), 1));
  Audio.MusicPlay(1);
  EXPECT_GE(ServiceUntilStopped(Audio.MusicChannel(), 1500), 1500);
  EXPECT_EQ(Audio.MusicChannel()->IsPlaying(), 1);
  EXPECT_FLOAT_EQ(Audio.MusicChannel()->Volume(), Audio.MusicVolume / 100.0f);  // faded in

  ASSERT_TRUE(Audio.MusicLoad(track.path(), 0));
  Audio.MusicPlay(0);
  const long ended = ServiceUntilStopped(Audio.MusicChannel(), 3000);
  EXPECT_GE(ended, 250);
  EXPECT_LT(ended, 3000);

  Audio.Close();
  EXPECT_EQ(sound->buffer, 0u);  // buffers go with the device
  EXPECT_EQ(channel->IsPlaying(), 0);
}

// A long sound decodes when its first audible play needs a buffer and keeps only the buffer's
// copy; after the device is opened again it decodes once more.
TEST_F(DeviceAudio, ALongSoundDecodesForItsBufferAndKeepsNoSamplesOfItsOwn) {
  OpenWith("null");
  if (Audio.Silent()) GTEST_SKIP() << "OpenAL's null back end is not available here";
  TempFile file("long.ogg", SineOgg(8000, 1, static_cast<int>(8 * (kDecodedAtLoadMs + 200))));
  SoundPtr sound = LoadSoundFile(file.path());
  ASSERT_NE(sound, nullptr);
  for (int opening = 0; opening < 2; ++opening) {
    SCOPED_TRACE(opening);
    ChannelPtr channel = Audio.Channels.PlayGameSound(sound, nullptr, 1.0f);
    EXPECT_NE(sound->buffer, 0u);
    EXPECT_TRUE(sound->samples.empty());
    EXPECT_EQ(channel->IsPlaying(), 1);
    channel->Stop();
    Audio.Close();
    OpenWith("null");
  }
}

// A sound the intro plays as it loads is decoded ahead on the workers: its load hands over the
// PCM, which the play's buffer then takes. With no device nothing long is decoded.
TEST_F(DeviceAudio, APlayedSoundPrefetchedDecodesAheadOnlyWithADevice) {
  TempFile file("voice.ogg", SineOgg(8000, 1, static_cast<int>(8 * (kDecodedAtLoadMs + 200))));
  PrefetchPlayedSound(file.path());
  SoundPtr silent = LoadSoundOrExit(file.path());
  ASSERT_NE(silent, nullptr);
  EXPECT_TRUE(silent->samples.empty());

  OpenWith("null");
  if (Audio.Silent()) GTEST_SKIP() << "OpenAL's null back end is not available here";
  PrefetchPlayedSound(file.path());
  SoundPtr sound = LoadSoundOrExit(file.path());
  ASSERT_NE(sound, nullptr);
  EXPECT_EQ(sound->samples.size(), sound->frames);
  ChannelPtr channel = Audio.Channels.PlayGameSound(sound, nullptr, 1.0f);
  EXPECT_NE(sound->buffer, 0u);
  EXPECT_TRUE(sound->samples.empty());
  channel->Stop();
}

}  // namespace
