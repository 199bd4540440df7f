/*
 * Trims the plan's blocker list to the table's share, keeping the earliest entries.
 */
#include "round_plan.h"

#include <cstddef>

std::vector<int> RoundPlan::BlockersFor(int cards) const {
  // The small addend keeps a product that float rounding leaves just under a whole number from
  // losing a blocker.
  const std::size_t allowed = static_cast<std::size_t>(maxUnblockerShare * cards + 1e-4f);
  std::vector<int> out = blockerKinds;
  if (out.size() > allowed) out.resize(allowed);
  return out;
}
