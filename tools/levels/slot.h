#pragma once
// One card place of a level layout, with the decorations the deal puts on it.
#include <array>

struct Slot {
  static constexpr int kKinds = 5;  // blocker and unblocker kinds 1..5

  int x = 0;  // centre; whole pixels, because the card outline is placed at truncated positions
  int y = 0;
  int z = 0;
  int angle = 0;  // degrees
  int showFace = 0;
  int chef = 0;
  std::array<int, kKinds> blocker{};    // [k - 1]: a blocker of kind k lies on the card
  std::array<int, kKinds> unblocker{};  // [k - 1]: the slot deals an unblocker card of kind k

  bool IsUnblocker() const;
  bool IsBlocked() const;
  // The kind an unblocker card gives (its only set flag), 0 for other slots.
  int UnblockerKind() const;
  int BlockerCount() const;
};
