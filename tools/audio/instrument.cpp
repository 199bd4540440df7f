/*
 * Sends each note to the synthesis that suits its instrument: struck body, plucked string,
 * sustained tone or shaken bells. The notes go into the caller's clip, and the shared generator is
 * passed on to the voices that take one.
 */
#include "instrument.h"

#include "modal.h"
#include "noise_shapes.h"
#include "pluck.h"
#include "sustained.h"

// `seconds` matters to the pad and the whistle alone. The other voices ring for as long as their
// own decay lasts.
void playNote(Instrument instrument, Clip& out, double at, double seconds, double hz, float velocity,
              SeededRandom& prng) {
  switch (instrument) {
    case Instrument::MusicBox:
      return strike(out, at, hz, velocity, musicBoxBody(), registerDecay(hz));
    case Instrument::Celesta:
      return strike(out, at, hz, velocity, celestaBody(), registerDecay(hz));
    case Instrument::Glockenspiel:
      return strike(out, at, hz, velocity, glockenspielBody(), registerDecay(hz));
    case Instrument::Handbell:
      return strike(out, at, hz, velocity, handbellBody(), registerDecay(hz));
    case Instrument::Pizzicato:
      return pluck(out, at, hz, velocity, {0.9, 0.7, 1100.0}, prng);
    case Instrument::Harp:
      return pluck(out, at, hz, velocity, {2.4, 0.35, 4000.0}, prng);
    case Instrument::Pad:
      return padNote(out, at, seconds, hz, velocity, 1300.0, prng);
    case Instrument::Whistle:
      // Sounds for 92% of the note, so repeated notes do not run together.
      return whistleNote(out, at, seconds * 0.92, hz, velocity, prng);
    case Instrument::SleighBells:
      return jingleShake(out, at, velocity, prng);
    case Instrument::WoodTick:
      return strike(out, at, hz, velocity, woodBody());
  }
}
