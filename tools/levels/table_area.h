#pragma once
// Where layout cards may lie on the 1024 x 768 table, and the fixed places around them.

namespace table_area {

// The card face picture; the outline and the deck gap are derived from its half sizes.
constexpr float kCardW = 96.0f;
constexpr float kCardH = 137.0f;
constexpr float kCardHalfW = kCardW / 2.0f;
constexpr float kCardHalfH = kCardH / 2.0f;

// The deck and discard piles sit on a fixed row, the deck left of the centre (its bottom
// cards fan 45 px further left), the discard pile as far right.
constexpr int kDeckCentreX = 522;
constexpr int kDeckRowY = 675;
constexpr int kDeckGap = static_cast<int>(kCardHalfW + 10.0f);
constexpr int kDeckX = kDeckCentreX - kDeckGap;

// Layout cards keep 8 px above the deck row (which also carries the combo text at its top
// edge), leave the top 80 px to the score, multiplier, level name, star bar and hat counter,
// and keep 12 px from the screen sides.
constexpr float kLeft = 12.0f;
constexpr float kRight = 1012.0f;
constexpr float kTop = 80.0f;
constexpr float kBottom = kDeckRowY - kCardHalfH - 8.0f;

constexpr float Width() { return kRight - kLeft; }
constexpr float Height() { return kBottom - kTop; }
constexpr float CentreX() { return (kLeft + kRight) / 2.0f; }
constexpr float CentreY() { return (kTop + kBottom) / 2.0f; }

}  // namespace table_area
