/*
 * Reads a slot's blocker and unblocker flags, numbering kinds from 1 so that 0 can mean none.
 */
#include "slot.h"

bool Slot::IsUnblocker() const { return UnblockerKind() != 0; }

bool Slot::IsBlocked() const { return BlockerCount() > 0; }

int Slot::UnblockerKind() const {
  for (int k = 0; k < kKinds; ++k) {
    // A negative value counts as set here, whereas blockers count only when positive.
    if (unblocker[k] != 0) return k + 1;
  }
  return 0;
}

int Slot::BlockerCount() const {
  int n = 0;
  for (int flag : blocker) n += flag > 0 ? 1 : 0;
  return n;
}
