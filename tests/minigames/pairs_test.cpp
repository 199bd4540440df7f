// The pairs game: the deal, its timeline, the clicks each state takes, matches, misses and the end.
#include <map>
#include <set>

#include "mini_game_fixture.h"
#include "minigames/mini_match_them_up.h"

namespace {
using Pairs = TMiniMatchThemUp;

// Plays the pairs game through simulated clicks and ticks. Each test starts with the game just
// shown, so its state is START and the cards are still growing. From there it goes through WAIT to
// NO_CARDS, then ONE_CARD, TWO_CARDS and RESET for each pair turned, and ends in FINISH. Find
// picks a matching or a differing pair from the deal, and Turn clicks it and waits for the
// verdict. Cards are still turning down when NO_CARDS begins, so tests tick 80 more before they
// click.
class PairsTest : public MiniGameTest {
 protected:
  void SetUp() override {
    EnterTable();
    game().Show(1);
  }
  TMiniMatchThemUp& game() { return MiniMatchThemUp; }
  // Ticks until the state is reached; false after the limit.
  bool TickUntil(int state, int limit = 1000) {
    // The state is tested before each tick, so a state already reached costs no tick.
    for (int tick = 0; tick < limit && game().state != state; ++tick) h.Ticks(1);
    return game().state == state;
  }
  MatchCardPtr Card(int i) { return game().list->cards.ValueAtIndex(i); }
  // Two cards of the list with that picture, or of different pictures.
  std::pair<int, int> Find(bool same) {
    // Matched cards stay in the list, flagged for removal, while they spin away. They are skipped,
    // so the result can be -1, -1 although the count is not yet zero.
    for (int a = 0; a < game().list->cards.Count(); ++a)
      for (int b = a + 1; b < game().list->cards.Count(); ++b)
        if (!Card(a)->remove && !Card(b)->remove && (Card(a)->id == Card(b)->id) == same) return {a, b};
    return {-1, -1};
  }
  void Click(int i) { ClickTick(Card(i)->x, Card(i)->y); }
  // Turns two cards and waits until the pair has been judged and the table waits again.
  void Turn(int a, int b) {
    MatchCardPtr first = Card(a), second = Card(b);
    ClickTick(first->x, first->y);
    ClickTick(second->x, second->y);
    // A failed ASSERT leaves only Turn; the calling test runs on.
    ASSERT_EQ(game().state, Pairs::TWO_CARDS);
    ASSERT_TRUE(TickUntil(Pairs::RESET));
    ASSERT_TRUE(TickUntil(Pairs::NO_CARDS));
  }
};

TEST_F(PairsTest, TwelveCardsSixPicturesTwiceOnAFourByThreeGrid) {
  ASSERT_EQ(game().list->cards.Count(), 12);
  std::map<int, int> ids;
  std::set<std::pair<float, float>> places;
  for (const MatchCardPtr& card : game().list->cards) {
    ++ids[card->id];
    places.insert({card->x, card->y});
    EXPECT_FALSE(card->isFaceDown);
  }
  EXPECT_EQ(ids, (std::map<int, int>{{1, 2}, {2, 2}, {3, 2}, {4, 2}, {5, 2}, {6, 2}}));
  std::set<std::pair<float, float>> grid;
  for (float x : {357.f, 457.f, 557.f, 657.f})
    for (float y : {259.f, 409.f, 559.f}) grid.insert({x, y});
  // Twelve cards filling a set of twelve different places also proves that no two cards share one.
  EXPECT_EQ(places, grid);
  EXPECT_EQ(Card(0)->x, 357) << "dealt by columns";
  EXPECT_EQ(Card(1)->y, 409);
}

TEST_F(PairsTest, TheCardsGrowInThenAllTurnDownAfterAPause) {
  h.Ticks(100);
  EXPECT_EQ(game().state, Pairs::START);
  h.Ticks(1);
  EXPECT_EQ(game().state, Pairs::WAIT);
  EXPECT_NEAR(Card(0)->ScaleX, 1, 1e-3);
  ASSERT_TRUE(TickUntil(Pairs::NO_CARDS));
  ASSERT_TRUE(Card(0)->flipCard);
  h.Ticks(80);
  for (const MatchCardPtr& card : game().list->cards) EXPECT_TRUE(card->isFaceDown);
}

TEST_F(PairsTest, ClicksTurnCardsOnlyWhileTheTableWaitsForOneOrTwo) {
  Click(0);
  EXPECT_EQ(game().state, Pairs::START) << "no click while the cards grow";
  ASSERT_TRUE(TickUntil(Pairs::NO_CARDS));
  Click(0);
  EXPECT_EQ(game().state, Pairs::NO_CARDS) << "a card still turning down takes no click";
  h.Ticks(80);
  Click(0);
  EXPECT_EQ(game().state, Pairs::ONE_CARD);
  Click(0);
  EXPECT_EQ(game().state, Pairs::ONE_CARD) << "the card already turning";
  // The search starts at card 0, which has only one twin, so a is 0 and b is card 1, or card 2
  // when card 1 is the twin. Card 5, clicked below, is therefore a third card.
  const auto [a, b] = Find(false);
  Click(a == 0 ? b : a);
  EXPECT_EQ(game().state, Pairs::TWO_CARDS);
  Click(5);
  EXPECT_EQ(Card(5)->showFace, 0) << "no third card";
}

TEST_F(PairsTest, AMatchScoresTenAtEachCardAndTheCardsSpinAway) {
  ASSERT_TRUE(TickUntil(Pairs::NO_CARDS));
  h.Ticks(80);
  const int before = screen().Player.roundScore;
  const auto [a, b] = Find(true);
  Turn(a, b);
  // Ten points for each of the two cards.
  EXPECT_EQ(screen().Player.roundScore, before + 20);
  h.Ticks(101);
  EXPECT_EQ(game().list->cards.Count(), 10);
}

TEST_F(PairsTest, AMissTurnsBothBackWithoutPoints) {
  ASSERT_TRUE(TickUntil(Pairs::NO_CARDS));
  h.Ticks(80);
  const int before = screen().Player.roundScore;
  const auto [a, b] = Find(false);
  Turn(a, b);
  h.Ticks(80);
  EXPECT_TRUE(Card(a)->isFaceDown);
  EXPECT_TRUE(Card(b)->isFaceDown);
  EXPECT_EQ(game().list->cards.Count(), 12);
  EXPECT_EQ(screen().Player.roundScore, before);
}

TEST_F(PairsTest, ClearingTheTableWinsAndTimeUpLoses) {
  ASSERT_TRUE(TickUntil(Pairs::NO_CARDS));
  h.Ticks(80);
  const int before = screen().Player.roundScore;
  while (game().list->cards.Count() > 0) {
    const auto [a, b] = Find(true);
    // No pair is left to turn but the list is not empty yet, so time has to pass until the flagged
    // cards are gone.
    if (a < 0) {
      h.Ticks(1);  // the last pair still spinning away
      continue;
    }
    Turn(a, b);
  }
  EXPECT_TRUE(TickUntil(Pairs::FINISH, 50));
  EXPECT_EQ(game().FinishSprite->image, game().welldone);
  // Six pairs at 20 points each make 120.
  EXPECT_EQ(screen().Player.roundScore, before + 120);
  EXPECT_GT(TicksUntilClosed(game()), 0);

  ShowAndPlay(game());
  // One second left and a time of 0 make the next count reach zero, so two ticks are enough to
  // lose.
  game().clock->seconds = 1;
  game().clock->time = 0;
  h.Ticks(2);
  EXPECT_EQ(game().state, Pairs::FINISH);
  EXPECT_EQ(game().FinishSprite->image, game().finish) << "time up";
}

}  // namespace
