/*
 * Builds short effects from struck notes and adds space around them. The calls add to the clip
 * they are given, so addRoom and addEcho belong last: they only cover what is already in it.
 */
#include "effect_kit.h"

#include <algorithm>
#include <array>

#include "echo.h"
#include "oscillator.h"
#include "reverb.h"

namespace {
constexpr std::array<int, 5> kPentatonic{0, 2, 4, 7, 9};
constexpr double kRoomTail = 2.5;
}  // namespace

void run(Clip& out, double at, double spacing, std::initializer_list<int> midis, float velocity, const StruckBody& body,
         float decayScale) {
  double t = at;
  for (int m : midis) {
    strike(out, t, midiToHz(m), velocity, body, decayScale);
    t += spacing;
  }
}

void chord(Clip& out, double at, std::initializer_list<int> midis, float velocity, const StruckBody& body,
           float decayScale) {
  // Shares the level among the notes: two play at the full velocity each, four at half.
  for (int m : midis)
    strike(out, at, midiToHz(m), velocity / static_cast<float>(midis.size()) * 2.0f, body, decayScale);
}

void sparkle(Clip& out, double at, double seconds, int count, int lowMidi, int highMidi, float velocity,
             SeededRandom& prng) {
  for (int k = 0; k < count; ++k) {
    int midi = 0;
    // Draws again until the note is in the scale, so the range must contain one; three
    // neighbouring semitones are always enough.
    do {
      midi = lowMidi + prng.Below(highMidi - lowMidi + 1);
    } while (std::find(kPentatonic.begin(), kPentatonic.end(), midi % 12) == kPentatonic.end());
    const double t = at + seconds * prng.UnitFloat();
    strike(out, t, midiToHz(midi), velocity * prng.RangeFloat(0.4f, 1.0f), tinyBellBody(), 0.6f);
  }
}

void addRoom(Clip& clip, float wet, float size) {
  const Clip tail = reverberateMono(clip, {size, 0.5f}, kRoomTail);
  clip.mix(tail, 0.0, wet);
}

void addEcho(Clip& clip, double delaySeconds, float feedback, float wet) {
  // Eight delays of tail suit modest feedback: at 0.35 the seventh repeat is down to about 0.002.
  const Clip repeats = echo(clip, {delaySeconds, feedback, 4000.0}, delaySeconds * 8);
  clip.mix(repeats, 0.0, wet);
}
