#pragma once
// A caller's hold on one particle. Lists keep their particles by value in one array; a handle
// names the particle's slot in a table that knows where the particle lies now, so particles can
// move inside their list's array without the handles noticing. While a handle is held the
// particle stays readable, even after its list has dropped it; a particle that no list holds
// and no handle names is gone. Handles are for the main thread only.
#include <cstddef>
#include <cstdint>
#include <utility>

class TParticle;

class TParticleHandle {
 public:
  TParticleHandle() = default;
  TParticleHandle(std::nullptr_t) {}
  // Takes a hold on the particle in that slot.
  explicit TParticleHandle(uint32_t slot);
  TParticleHandle(const TParticleHandle& other);
  TParticleHandle(TParticleHandle&& other) noexcept : slot_(other.slot_) { other.slot_ = kNone; }
  TParticleHandle& operator=(TParticleHandle other) noexcept {
    std::swap(slot_, other.slot_);
    return *this;
  }
  ~TParticleHandle() { reset(); }

  void reset();
  TParticle* get() const;
  TParticle* operator->() const { return get(); }
  TParticle& operator*() const { return *get(); }
  explicit operator bool() const { return slot_ != kNone; }
  bool operator==(const TParticleHandle& other) const { return slot_ == other.slot_; }
  uint32_t Slot() const { return slot_; }

  static constexpr uint32_t kNone = UINT32_MAX;

 private:
  uint32_t slot_ = kNone;
};
