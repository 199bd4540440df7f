#pragma once
// An ordered list of particles, updated and drawn in order (the head is drawn first).
// Callbacks run during Manage may add particles to any list, this one included, or clear it:
// the update walks the particles as they were when it began, and particles that died or were
// killed are taken out at its end.
#include <list>
#include <string>

#include "platform/particle.h"

class TParticleList {
 public:
  // The argument order of TParticle::CreateSpecial with addFirst after lifeMs; with addFirst
  // the particle goes to the head.
  ParticlePtr AddNew(float x, float y, const ImagePtr& image, float dx, float dy, float ygravity, float fadeMs,
                     int lightBlend, float rotate, float rotationSpeed, float scale, float scaleSpeed,
                     float lifeMs = 0, int addFirst = 0, int sine = 0, const std::string& text = "");
  void Add(const ParticlePtr& particle);
  // During an update (a callback clearing its own list) the clear waits for the update's end.
  void Clear();
  int Count() const { return static_cast<int>(particles_.size()); }

  // One full update of every particle. Move is the same update.
  void Manage();
  void Move() { Manage(); }
  // Every live, undelayed particle in order, shifted right by offsetX; the drawing state is
  // restored afterwards.
  void Draw(float offsetX = 0);

  std::list<ParticlePtr>::const_iterator begin() const { return particles_.begin(); }
  std::list<ParticlePtr>::const_iterator end() const { return particles_.end(); }

 private:
  std::list<ParticlePtr> particles_;
  bool updating_ = false;
  bool clearPending_ = false;
};

extern TParticleList* ParticlesPtr;
#define Particles (*ParticlesPtr)
