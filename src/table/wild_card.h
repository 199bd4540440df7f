#pragma once
// A wild-card token: won from a wild card that left the discard pile, it waits in the tray
// along the bottom edge (its tray place is its origin ox, oy), rises under the pointer and,
// when clicked, flies to the discard pile, becomes a card of its value there and fades out.
// Every token lives in one list of the type; the save data's `wildCards` holds their values.
#include <memory>
#include <string>

#include "platform/sprite.h"
#include "platform/tlist.h"

class TWildCard : public TSprite {
 public:
  // The hover motion (`moving`): -1 never hovered yet.
  static constexpr int UP = 0, DOWN = 1;
  // The token's way (`status`).
  static constexpr int IN_TRAY = 0, FLYING = 1, ARRIVED = 2, CARD_MADE = 3, FADING = 4;

  // Appended to the list, at (x, y) with its tray x there; the caller sets the tray y (oy).
  static std::shared_ptr<TWildCard> CreateSpecial(const ImagePtr& image, float x, float y, int value,
                                                  int playerSaveValue);
  void Kill();
  static void KillAll();
  void Draw() override;
  // The tokens in the tray fade with the table's buttons.
  static void DrawAll(float trayAlpha);
  static void UpdateAll();
  // The glow, and the rise from below the screen into the tray place.
  void Update();
  // What the token's corner shows for a card value: "A", "J", "Q", "K" or the number.
  static std::string Label(int value);

  int value = 0;
  int status = IN_TRAY;
  int playerSaveValue = 0;  // its place in the save data's `wildCards`
  int moveToStart = 0;      // rising into its tray place
  float oldr = 0;           // rotation when its flight began
  int moving = -1;

  static TList<TWildCard> list;
};
using WildCardPtr = std::shared_ptr<TWildCard>;
