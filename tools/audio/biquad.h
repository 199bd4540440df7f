#pragma once
// Second-order filter sections from the usual audio cookbook formulas.

class Biquad {
 public:
  static Biquad lowpass(double hz, double q);
  static Biquad highpass(double hz, double q);
  // Peak gain 0 dB at the centre.
  static Biquad bandpass(double hz, double q);
  static Biquad highShelf(double hz, double q, double gainDb);

  float process(float x);
  // Moves the corner while keeping the state, for sweeps.
  void retune(const Biquad& other);

 private:
  Biquad(double b0, double b1, double b2, double a0, double a1, double a2);

  double b0_, b1_, b2_, a1_, a2_;
  double z1_ = 0.0, z2_ = 0.0;
};
