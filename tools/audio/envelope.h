#pragma once
// Attack, decay, sustain, release with smooth corners so no note starts or stops with a click.

class Adsr {
 public:
  Adsr(double attack, double decay, float sustain, double release)
      : attack_(attack), decay_(decay), sustain_(sustain), release_(release) {}

  // Level at time t after the note starts, for a key held for `gate` seconds.
  float at(double t, double gate) const;
  double length(double gate) const { return gate + release_; }

 private:
  float held(double t) const;

  double attack_, decay_;
  float sustain_;
  double release_;
};

// exp(-6.9 t / t60): the level of a freely ringing mode, down 60 dB after t60.
float ringDown(double t, double t60);
