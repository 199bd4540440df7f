// The particle slot table and the handles that name its slots.
#include "platform/particle_slots.h"

#include "platform/particle.h"

namespace particle_slots {
namespace {
struct Table {
  std::vector<Slot> slots;
  std::vector<uint32_t> free;
};
// Never destroyed: handles in other static objects may outlive any order of destruction.
Table& Slots() {
  static Table* table = new Table;
  return *table;
}
}  // namespace

uint32_t Take() {
  Table& t = Slots();
  if (!t.free.empty()) {
    uint32_t s = t.free.back();
    t.free.pop_back();
    return s;
  }
  t.slots.emplace_back();
  return static_cast<uint32_t>(t.slots.size() - 1);
}

Slot& At(uint32_t slot) { return Slots().slots[slot]; }

void Free(uint32_t slot) {
  Table& t = Slots();
  // The boxed particle may hold handles (in its callbacks or data) whose release reaches this
  // table again: it goes last, after the slot is settled.
  std::unique_ptr<TParticle> doomed = std::move(t.slots[slot].boxed);
  t.slots[slot] = Slot{};
  t.free.push_back(slot);
  doomed.reset();
}

TParticle* Find(uint32_t slot) {
  Slot& s = At(slot);
  return s.array ? &(*s.array)[s.index] : s.boxed.get();
}

void Drop(TParticle& particle) {
  uint32_t slot = particle.HandleSlot();
  Slot& s = At(slot);
  if (s.handles == 0) {
    Free(slot);
    return;
  }
  s.array = nullptr;
  s.joining = nullptr;
  s.boxed = std::make_unique<TParticle>(std::move(particle));
}

}  // namespace particle_slots

TParticleHandle::TParticleHandle(uint32_t slot) : slot_(slot) {
  if (slot_ != kNone) ++particle_slots::At(slot_).handles;
}

TParticleHandle::TParticleHandle(const TParticleHandle& other) : slot_(other.slot_) {
  if (slot_ != kNone) ++particle_slots::At(slot_).handles;
}

void TParticleHandle::reset() {
  if (slot_ == kNone) return;
  uint32_t slot = slot_;
  slot_ = kNone;
  particle_slots::Slot& s = particle_slots::At(slot);
  if (--s.handles == 0 && s.boxed && !s.joining) particle_slots::Free(slot);
}

TParticle* TParticleHandle::get() const {
  if (slot_ == kNone) return nullptr;
  TParticle* p = particle_slots::Find(slot_);
  // The holder may change any field: the particle's next update looks at it afresh.
  if (p) p->path_ = TParticle::Path::Unknown;
  return p;
}
