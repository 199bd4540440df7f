// Particle lists.
#include "platform/particle_list.h"

#include <iterator>

#include "platform/draw_state_scope.h"

TParticleList* ParticlesPtr = nullptr;

ParticlePtr TParticleList::AddNew(float x, float y, const ImagePtr& image, float dx, float dy, float ygravity,
                                  float fadeMs, int lightBlend, float rotate, float rotationSpeed, float scale,
                                  float scaleSpeed, float lifeMs, int addFirst, int sine, const std::string& text) {
  ParticlePtr p = TParticle::CreateSpecial(x, y, image, dx, dy, ygravity, fadeMs, lightBlend, rotate, rotationSpeed,
                                           scale, scaleSpeed, lifeMs, sine, text);
  if (addFirst)
    particles_.push_front(p);
  else
    particles_.push_back(p);
  return p;
}

void TParticleList::Add(const ParticlePtr& particle) {
  if (particle) particles_.push_back(particle);
}

void TParticleList::Clear() {
  if (updating_)
    clearPending_ = true;
  else
    particles_.clear();
}

void TParticleList::Manage() {
  // A list keeps its iterators when particles are added, so the walk needs no copy: it visits
  // the particles there at its start, and particles added meanwhile wait for the next update.
  if (!particles_.empty()) {
    updating_ = true;
    auto last = std::prev(particles_.end());
    for (auto it = particles_.begin(); !clearPending_; ++it) {
      (*it)->Update();
      if (it == last) break;
    }
    updating_ = false;
  }
  if (clearPending_) {
    clearPending_ = false;
    particles_.clear();
  }
  particles_.remove_if([](const ParticlePtr& p) { return p->Dead(); });
}

void TParticleList::Draw(float offsetX) {
  DrawStateScope saved;
  for (const ParticlePtr& p : particles_) p->Draw(offsetX);
}
