// A mini-game card taken off the discard pile opens its mini-game over the table, unless the
// player has switched mini-games off; the table's own tick waits until the panel closes.
#include "mini_game_fixture.h"
#include "minigames/mini_assemble_snowman.h"
#include "minigames/mini_chocolate_game.h"
#include "minigames/mini_find_pudding.h"
#include "minigames/mini_holiday_puzzle.h"
#include "minigames/mini_match3.h"
#include "minigames/mini_match_them_up.h"
#include "platform/image_bank.h"
#include "table/level.h"

namespace {

class MiniGameCard : public MiniGameTest {
 protected:
  // The card on top of the discard pile at rest, its wait before leaving run out.
  void LeaveThePile(const std::string& suit) {
    TDiscardPile& discard = *level().discardPile;
    CardPtr card = TCard::CreateCard(suit, 0, 0, ImageBank.Find("card_minigame2"), ImageBank.Find("backcard"));
    card->SetPos(discard.x, discard.y);
    discard.PutCard(card);
    screen().removeDiscardCard = 1;
    screen().removeDiscardCounter = 0;
    h.Ticks(1);
  }
};

TEST_F(MiniGameCard, TheCardOpensItsMiniGameOnlyWithMiniGamesOn) {
  struct Case {
    const char* suit;
    int allow;
    TMiniGameScreen* game;
    int opens;
  };
  EnterTable();
  for (Case c : {Case{"MG_MATCHEM", 1, MiniMatchThemUpPtr, 1}, Case{"MG_MATCH3", 1, MiniMatch3Ptr, 1},
                 Case{"MG_SNOWMAN", 1, MiniAssembleSnowmanPtr, 1}, Case{"MG_FINDPUDDING", 1, MiniFindPuddingPtr, 1},
                 Case{"MG_PUZZLE", 1, MiniHolidayPuzzlePtr, 1}, Case{"MG_CHOC", 1, MiniChocolateGamePtr, 1},
                 Case{"MG_MATCH3", 0, MiniMatch3Ptr, 0}, Case{"MG_SNOWMAN", 0, MiniAssembleSnowmanPtr, 0}}) {
    SCOPED_TRACE(c.suit);
    screen().Player.SaveData.allowMinigames = c.allow;
    LeaveThePile(c.suit);
    EXPECT_EQ(c.game->Active, c.opens);
    EXPECT_EQ(screen().CheckMiniGamesActive(), c.opens);
    if (!c.opens) continue;
    c.game->Hide();
    ASSERT_GT(TicksUntilClosed(*c.game), 0);
    EXPECT_EQ(screen().CheckMiniGamesActive(), 0) << "the table plays on";
  }
}

}  // namespace
