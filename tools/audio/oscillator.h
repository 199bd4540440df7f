#pragma once
// Oscillators for the voices. Phases are kept in double so long notes do not drift.

// A sine made by rotating a unit phasor: one complex multiply per sample, which keeps the
// many partials of the struck instruments cheap.
class Phasor {
 public:
  Phasor(double hz, double phase);
  float next();

 private:
  double re_, im_, cosStep_, sinStep_;
  int sinceNormalise_ = 0;
};

// A sine whose frequency may change every sample (glides, drops, vibrato).
class SweepSine {
 public:
  float next(double hz);

 private:
  double phase_ = 0.0;
};

// A band-limited sawtooth (polyBLEP corrected) for the pad and the hummed voice.
class BlepSaw {
 public:
  explicit BlepSaw(double phase) : phase_(phase) {}
  float next(double hz);

 private:
  double phase_;
};

double midiToHz(double midi);
