#pragma once
// An ordered list of particles, updated and drawn in order (the head is drawn first). The
// particles lie by value in one array, in list order; callers hold them by handle.
// Callbacks run during Manage may add particles to any list, this one included, or clear it:
// the update walks the particles as they were when it began, and particles that died or were
// killed are taken out at its end. Particles added while the list is being walked (by Manage or
// by its iterators) join it when the walk ends.
#include <cstddef>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

#include "platform/particle.h"

class TParticleList {
 public:
  TParticleList() = default;
  ~TParticleList();
  TParticleList(const TParticleList&) = delete;
  TParticleList& operator=(const TParticleList&) = delete;

  // The argument order of TParticle::CreateSpecial with addFirst after lifeMs; with addFirst
  // the particle goes to the head.
  ParticlePtr AddNew(float x, float y, const ImagePtr& image, float dx, float dy, float ygravity, float fadeMs,
                     int lightBlend, float rotate, float rotationSpeed, float scale, float scaleSpeed, float lifeMs = 0,
                     int addFirst = 0, int sine = 0, const std::string& text = "");
  // Appends a particle made on its own (or one a list has dropped); one already in a list stays
  // where it is.
  void Add(const ParticlePtr& particle);
  // During an update (a callback clearing its own list) the clear waits for the update's end.
  void Clear();
  int Count() const { return static_cast<int>(items_.size() + joining_.size()); }

  // One full update of every particle. Move is the same update.
  void Manage();
  void Move() { Manage(); }
  // Every live, undelayed particle in order, shifted right by offsetX; the drawing state is
  // restored afterwards.
  void Draw(float offsetX = 0);

  // Walks the particles in order, handing out a handle to each.
  class Iterator {
   public:
    using iterator_category = std::input_iterator_tag;
    using value_type = ParticlePtr;
    using difference_type = std::ptrdiff_t;
    using pointer = void;
    using reference = ParticlePtr;

    Iterator(TParticleList* list, size_t index) : list_(list), index_(index) { ++list_->walkers_; }
    Iterator(const Iterator& other) : Iterator(other.list_, other.index_) {}
    Iterator& operator=(const Iterator& other) {
      Iterator copy(other);
      std::swap(list_, copy.list_);
      std::swap(index_, copy.index_);
      return *this;
    }
    ~Iterator() { list_->WalkEnded(); }

    ParticlePtr operator*() const { return ParticlePtr(list_->items_[index_].HandleSlot()); }
    Iterator& operator++() {
      ++index_;
      return *this;
    }
    // The list may shrink under a walk (a clear): every position past its end is the end.
    bool operator==(const Iterator& other) const {
      bool end = index_ >= list_->items_.size(), otherEnd = other.index_ >= other.list_->items_.size();
      return end || otherEnd ? end == otherEnd : index_ == other.index_;
    }

   private:
    TParticleList* list_;
    size_t index_;
  };
  Iterator begin() const { return Iterator(const_cast<TParticleList*>(this), 0); }
  Iterator end() const { return Iterator(const_cast<TParticleList*>(this), items_.size()); }

 private:
  struct Joining {
    uint32_t slot;
    bool atHead;
  };
  ParticlePtr Place(TParticle&& particle, uint32_t slot, bool atHead);
  void Join(uint32_t slot, bool atHead);
  void JoinWaiting();
  void WalkEnded();
  void DropAll();
  void DropDead();
  void Reindex(size_t from);

  std::vector<TParticle> items_;
  std::vector<Joining> joining_;  // boxed particles waiting for the walk to end, in order of adding
  int walkers_ = 0;               // live iterators
  bool updating_ = false;
  bool clearPending_ = false;
  uint64_t killsSeen_ = 0;  // TParticle::Killed() when the dead were last taken out
};

extern TParticleList* ParticlesPtr;
#define Particles (*ParticlesPtr)
