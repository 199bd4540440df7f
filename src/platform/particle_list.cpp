// Particle lists: the array in list order, the slots of its particles kept up to date.
#include "platform/particle_list.h"

#include <cmath>

#include "platform/draw_state_scope.h"
#include "platform/game.h"
#include "platform/particle_slots.h"

TParticleList* ParticlesPtr = nullptr;

TParticleList::~TParticleList() { DropAll(); }

ParticlePtr TParticleList::AddNew(float x, float y, const ImagePtr& image, float dx, float dy, float ygravity,
                                  float fadeMs, int lightBlend, float rotate, float rotationSpeed, float scale,
                                  float scaleSpeed, float lifeMs, int addFirst, int sine, const std::string& text) {
  return Place(TParticle::Made(x, y, image, dx, dy, ygravity, fadeMs, lightBlend, rotate, rotationSpeed, scale,
                               scaleSpeed, lifeMs, sine, text),
               particle_slots::Take(), addFirst != 0);
}

void TParticleList::Add(const ParticlePtr& particle) {
  if (!particle) return;
  particle_slots::Slot& s = particle_slots::At(particle.Slot());
  if (s.array || s.joining) return;
  if (updating_ || walkers_ > 0) {
    if (s.boxed->Dead()) killsSeen_ = ~uint64_t{0};
    s.joining = this;
    joining_.push_back({particle.Slot(), false});
    return;
  }
  TParticle p = std::move(*s.boxed);
  s.boxed.reset();
  Place(std::move(p), particle.Slot(), false);
}

ParticlePtr TParticleList::Place(TParticle&& particle, uint32_t slot, bool atHead) {
  particle.slot_ = slot;
  // One killed before it came (a dropped particle added again) goes at the next update.
  if (particle.Dead()) killsSeen_ = ~uint64_t{0};
  particle_slots::Slot& s = particle_slots::At(slot);
  if (updating_ || walkers_ > 0) {
    // Moving the array now would pull it from under the walk.
    s.boxed = std::make_unique<TParticle>(std::move(particle));
    s.joining = this;
    joining_.push_back({slot, atHead});
    return ParticlePtr(slot);
  }
  s.array = &items_;
  if (atHead) {
    items_.insert(items_.begin(), std::move(particle));
    Reindex(0);
  } else {
    s.index = static_cast<uint32_t>(items_.size());
    items_.push_back(std::move(particle));
  }
  return ParticlePtr(slot);
}

void TParticleList::Reindex(size_t from) {
  for (size_t i = from; i < items_.size(); ++i) {
    particle_slots::Slot& s = particle_slots::At(items_[i].slot_);
    s.array = &items_;
    s.index = static_cast<uint32_t>(i);
  }
}

void TParticleList::JoinWaiting() {
  if (joining_.empty()) return;
  std::vector<Joining> waiting;
  waiting.swap(joining_);
  // As if each had been added at once: later head additions go before earlier ones.
  std::vector<TParticle> head, tail;
  for (const Joining& j : waiting) {
    particle_slots::Slot& s = particle_slots::At(j.slot);
    TParticle p = std::move(*s.boxed);
    s.boxed.reset();
    s.joining = nullptr;
    (j.atHead ? head : tail).push_back(std::move(p));
  }
  if (!head.empty()) {
    std::vector<TParticle> joined;
    joined.reserve(head.size() + items_.size() + tail.size());
    for (auto it = head.rbegin(); it != head.rend(); ++it) joined.push_back(std::move(*it));
    for (TParticle& p : items_) joined.push_back(std::move(p));
    items_.swap(joined);
    joined.clear();
    for (TParticle& p : tail) items_.push_back(std::move(p));
    Reindex(0);
    return;
  }
  size_t from = items_.size();
  for (TParticle& p : tail) items_.push_back(std::move(p));
  Reindex(from);
}

void TParticleList::WalkEnded() {
  if (--walkers_ == 0 && !updating_) JoinWaiting();
}

void TParticleList::DropAll() {
  std::vector<TParticle> gone;
  gone.swap(items_);
  for (TParticle& p : gone) particle_slots::Drop(p);
  std::vector<Joining> waiting;
  waiting.swap(joining_);
  for (const Joining& j : waiting) {
    particle_slots::Slot& s = particle_slots::At(j.slot);
    s.joining = nullptr;
    if (s.handles == 0) particle_slots::Free(j.slot);
  }
}

void TParticleList::DropDead() {
  size_t kept = 0;
  for (size_t i = 0; i < items_.size(); ++i) {
    if (items_[i].Dead()) {
      particle_slots::Drop(items_[i]);
      continue;
    }
    if (kept != i) {
      items_[kept] = std::move(items_[i]);
      particle_slots::At(items_[kept].slot_).index = static_cast<uint32_t>(kept);
    }
    ++kept;
  }
  items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(kept), items_.end());
}

void TParticleList::Clear() {
  if (updating_)
    clearPending_ = true;
  else
    DropAll();
}

void TParticleList::Manage() {
  // Particles added meanwhile wait in their boxes, so the array stays put under the walk.
  updating_ = true;
  // Delta is read once (only the game loop sets it, between ticks): every float a plain
  // particle stores could otherwise be taken to change it. Only a full update runs callbacks,
  // so only after one can a clear be pending.
  // A zero speed times a delta that is not finite is not zero, so with such a delta a still
  // particle takes the plain sums; the walk is made twice, so the choice is not made per particle.
  const float delta = Delta;
  const auto walk = [this, delta](auto stillStays) {
    TParticle* p = items_.data();
    for (TParticle* const end = clearPending_ ? p : p + items_.size(); p != end; ++p) {
      const TParticle::Path path = p->path_;
      if (decltype(stillStays)::value && path == TParticle::Path::Spin) {
        p->UpdateSpin(delta);
        continue;
      }
      if (path == TParticle::Path::Plain || (!decltype(stillStays)::value && path == TParticle::Path::Spin)) {
        p->UpdatePlain(delta);
        continue;
      }
      p->Update();
      if (clearPending_) break;
    }
  };
  if (std::isfinite(delta))
    walk(std::true_type{});
  else
    walk(std::false_type{});
  updating_ = false;
  if (clearPending_) {
    clearPending_ = false;
    DropAll();
  }
  if (killsSeen_ != TParticle::Killed()) {
    DropDead();
    killsSeen_ = TParticle::Killed();
  }
  if (walkers_ == 0) JoinWaiting();
}

void TParticleList::Draw(float offsetX) {
  DrawStateScope saved;
  for (const TParticle& p : items_) p.Draw(offsetX);
}
