#pragma once
// Where each particle named by a handle lies: in a list's array, or in a box of its own while no
// list's array holds it (made and not yet added, waiting to join a list that is being walked, or
// dropped by its list while handles still name it). Used by the particle lists and handles only.
#include <cstdint>
#include <memory>
#include <vector>

class TParticle;
class TParticleList;

namespace particle_slots {

struct Slot {
  std::vector<TParticle>* array = nullptr;  // the list's array holding the particle, if any
  uint32_t index = 0;
  uint32_t handles = 0;
  std::unique_ptr<TParticle> boxed;        // the particle while no array holds it
  const TParticleList* joining = nullptr;  // the list the boxed particle waits to join
};

uint32_t Take();
Slot& At(uint32_t slot);
// The slot is free for reuse; its particle has gone or goes now.
void Free(uint32_t slot);
TParticle* Find(uint32_t slot);
// A particle leaving its list's array: kept in a box while handles name it, else forgotten.
void Drop(TParticle& particle);

}  // namespace particle_slots
