// The snowman game's picture: the buttons on their panel, the photo and the player's snowman.
#include "minigames/mini_assemble_snowman.h"
#include "platform/draw.h"

namespace {
using Item = TSnowmanItemType;
// Back to front: each part is drawn over the ones before it, so the scarf lies over the vest and a
// hat over the head.
constexpr int kPlayerOrder[] = {Item::LOWER_BODY, Item::MID_BODY, Item::MID_ARMS,  Item::MID_BUTTONS, Item::MID_VEST,
                                Item::MID_SCARF,  Item::HEAD,     Item::HEAD_EYES, Item::HEAD_MOUTH,  Item::HEAD_NOSE,
                                Item::HAT_BEANIE, Item::HAT_CAP,  Item::HAT_TOPHAT};
}  // namespace

int TMiniAssembleSnowman::MiniGameDraw() {
  SetMiniGameAlpha(1);
  DrawImage(*backMenu, static_cast<float>(backMenuX), static_cast<float>(backMenuY));
  burgerMenu->Draw(0, 0, GetMiniGameAlpha(1));
  SetMiniGameAlpha(1);
  snowman->Draw();
  DrawPlayersSnowman();
  SetScale(1, 1);
  SetMiniGameAlpha(1);
  return 0;
}

void TMiniAssembleSnowman::DrawPlayersSnowman() const {
  for (int item : kPlayerOrder) {
    // Body parts show whatever the flags say, accessories only when worn; the pictures come from
    // the photo's snowman, placed at this one's own point and scale.
    if (Item::IsBody(item) || Added(item)) snowman->DrawPart(item, kSnowmanX, kSnowmanY, kSnowmanScale);
  }
}
