// Drawing the table: resting cards in the table's list order, which for cards of equal depth
// is the deal's sort tie order; deeper cards above; cards in flight above every resting pile.
#include <gtest/gtest.h>

#include "game_screen_fixture.h"
#include "platform/draw.h"
#include "platform/strings.h"
#include "table/level.h"

namespace {

class TableDrawing : public GameScreenTest {
 protected:
  // The x of every card face or back drawn on the row at y, in drawing order.
  std::vector<float> CardsDrawnAt(float y) {
    h.draws.clear();
    Game.ScreenDraw();
    std::vector<float> xs;
    for (const DrawRecord& r : h.draws) {
      const bool card = EqualsNoCase(r.image, "cards1") || EqualsNoCase(r.image, "backcard");
      if (r.op == "image" && card && r.y == y) xs.push_back(r.x);
    }
    return xs;
  }
};

TEST_F(TableDrawing, CardsOfEqualDepthFollowTheDealsTieOrderAndDeeperCardsComeLast) {
  // Dealt A, B, C (depth 1, overlapping), D (depth 2 over them), E (depth 1, apart). Each
  // card is sorted in as it is dealt; the sort takes the right one of two equal depths first:
  // A | B A | C A B | B A C D | E C A B D.
  OverlayData({{"levels/1-7.xml",
                "<level><deck/><cards>"
                "<card x=\"300\" y=\"300\" z=\"1\"/><card x=\"340\" y=\"300\" z=\"1\"/>"
                "<card x=\"380\" y=\"300\" z=\"1\"/><card x=\"340\" y=\"360\" z=\"2\"/>"
                "<card x=\"700\" y=\"300\" z=\"1\"/>"
                "</cards></level>"}});
  Enter(1, 7, 1);
  TickUntilPlay();
  TickUntilIdle();
  std::vector<float> order;
  for (const CardPtr& card : level().gameCardPile->cards) order.push_back(card->x);
  EXPECT_EQ(order, (std::vector<float>{700, 380, 300, 340, 340}));
  EXPECT_EQ(CardsDrawnAt(300), (std::vector<float>{700, 380, 300, 340}));
  EXPECT_EQ(level().gameCardPile->cards.Last()->y, 360.0f) << "the deeper card is drawn last";

  // A card in flight is drawn after the resting discard pile, wherever it is in its list.
  const CardPtr flying = level().gameCardPile->cards.ValueAtIndex(2);
  flying->moving = 1;
  h.draws.clear();
  Game.ScreenDraw();
  int discardAt = -1, flyingAt = -1;
  for (int i = 0; i < static_cast<int>(h.draws.size()); ++i) {
    const DrawRecord& r = h.draws[static_cast<size_t>(i)];
    if (r.op != "image") continue;
    if (r.x == level().discardPile->x && r.y == level().discardPile->y && EqualsNoCase(r.image, "cards1"))
      discardAt = i;
    if (r.x == flying->x && r.y == flying->y && discardAt >= 0 && flyingAt < 0) flyingAt = i;
  }
  EXPECT_GE(discardAt, 0);
  EXPECT_GT(flyingAt, discardAt);
  EXPECT_EQ(CardsDrawnAt(300), (std::vector<float>{700, 380, 340, 300})) << "the flying card last";
}

}  // namespace
