// The keyboard tables.
#include "platform/input.h"

void TKeyboard::Press(int vk, bool repeat) {
  if (vk <= 0 || vk > 255) return;
  // Only a change from clear to set is counted, which keeps hits_ equal to the number of set
  // entries.
  if (!repeat && !hit_[vk]) {
    hit_[vk] = 1;
    ++hits_;
  }
  down_[vk] = 1;
}

// The hit stays set, so a key pressed and released between two ticks is still seen.
void TKeyboard::Release(int vk) {
  if (vk > 0 && vk <= 255) down_[vk] = 0;
}

void TKeyboard::Type(char32_t c) {
  if (c <= 255) typed_.push_back(static_cast<int>(c));
}

int TKeyboard::KeyHit(int vk) const { return vk > 0 && vk <= 255 ? hit_[vk] : 0; }
int TKeyboard::KeyDown(int vk) const { return vk > 0 && vk <= 255 ? down_[vk] : 0; }

int TKeyboard::AnyKeyHit() const { return hits_ > 0 ? 1 : 0; }

int TKeyboard::ConsumeKeyHit(int vk) {
  if (!KeyHit(vk)) return 0;
  hit_[vk] = 0;
  --hits_;
  return 1;
}

int TKeyboard::PopTyped() {
  if (typed_.empty()) return -1;
  int c = typed_.front();
  typed_.pop_front();
  return c;
}

// down_ is left alone: a held key stays down from tick to tick.
void TKeyboard::EndTick() {
  hit_.fill(0);
  hits_ = 0;
  typed_.clear();
}

void TKeyboard::Flush() {
  EndTick();
  down_.fill(0);
}
