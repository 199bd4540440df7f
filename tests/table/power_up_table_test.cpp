// The power-ups acting on the table: removal and reveal at the start of a round, the mix-up's
// deal back, and the choice of power-ups before a round.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "game_screen_fixture.h"
#include "platform/menu.h"
#include "platform/random.h"
#include "table/dialog_power_up_select.h"
#include "table/level.h"

namespace {

// Both numbers index storeItem in the save data (1 means owned) as well as usingStoreItem on the
// screen, which reads 1 once the item has acted in the round.
constexpr int kRemoval = 22, kReveal = 15;

class TableEffects : public GameScreenTest {
 protected:
  void Own(int item) { screen().Player.SaveData.storeItem[item] = 1; }
  // Adds 1 for a card that is face down and not yet turning. A card with flipCard set is left out
  // even if its isFaceDown flag is still up, so the count falls as soon as a turn starts, not when
  // it ends.
  int FaceDownOnTable() {
    int n = 0;
    for (const CardPtr& card : level().gameCardPile->cards) n += card->isFaceDown != 0 && card->flipCard == 0;
    return n;
  }
};

TEST_F(TableEffects, RemovalAndRevealRunOnceWhenPlayBeginsFromAFixedSeed) {
  Prepare(1, 1, 1);
  Own(kRemoval);
  Own(kReveal);
  // The seed is set before Enter, so the deal and the picks that follow it draw the same numbers
  // on each run.
  SeedEngineRandom(7);
  Enter();
  const int dealt = level().gameCardPile->cards.Count();
  EXPECT_EQ(screen().usingStoreItem[kRemoval], 0) << "nothing before play begins";
  TickUntilPlay();
  // These five ticks give both effects time to act. The later loop of five is there to catch a
  // second run, which would change the card count or the score.
  for (int i = 0; i < 5; ++i) h.Ticks(1);
  EXPECT_EQ(screen().usingStoreItem[kRemoval], 1);
  EXPECT_EQ(screen().usingStoreItem[kReveal], 1);
  EXPECT_EQ(level().gameCardPile->cards.Count(), dealt - 2) << "two covered cards thrown off";
  int leaving = 0;
  // Other cards may share movingPile, so the thrown ones are told apart by deleteWhenOffScreen.
  // One is enough for the check, since the count above has already shown that two left the table.
  for (const CardPtr& card : level().movingPile->cards) leaving += card->deleteWhenOffScreen;
  EXPECT_GE(leaving, 1);
  const int score = screen().Player.roundScore;
  const int removed = level().gameCardPile->cards.Count();
  for (int i = 0; i < 5; ++i) h.Ticks(1);
  EXPECT_EQ(level().gameCardPile->cards.Count(), removed) << "once per round";
  EXPECT_EQ(screen().Player.roundScore, score);
}

TEST_F(TableEffects, RemovalNeverTakesACardThePlayerCanAlreadyPlay) {
  Prepare(1, 1, 1);
  Own(kRemoval);
  Enter();
  TickUntilPlay();
  // The raw pointers serve as identities only: they are compared with the cards in movingPile
  // later and not followed.
  std::set<const TCard*> freeAtStart;
  // The overlap check is run over copyGameCardPile first, and canClickOn is read from gameCardPile
  // after it. The set has to be filled before the ticks below, because it must describe the table
  // as the removal finds it.
  for (const CardPtr& card : level().copyGameCardPile->cards) {
    card->movex = 1;
    card->Overlap(0);
  }
  for (const CardPtr& card : level().gameCardPile->cards)
    if (card->canClickOn) freeAtStart.insert(card.get());
  for (int i = 0; i < 5; ++i) h.Ticks(1);
  for (const CardPtr& card : level().movingPile->cards) {
    if (card->deleteWhenOffScreen) {
      EXPECT_FALSE(freeAtStart.count(card.get()));
    }
  }
}

TEST_F(TableEffects, RevealTurnsTheOnlyFaceDownCardAndNoMore) {
  Enter(1, 1, 1);
  TickUntilPlay();
  // Leaves exactly one candidate: with every flag cleared and the first card's raised again, a
  // reveal that picks at random can pick only that card.
  for (const CardPtr& card : level().gameCardPile->cards) card->isFaceDown = 0;
  level().gameCardPile->cards.First()->isFaceDown = 1;
  // The item is given after play has begun and its used mark is cleared, so the direct call to
  // RevealCards is the reveal under test and not one from the start of the round.
  Own(kReveal);
  screen().usingStoreItem[kReveal] = 0;
  screen().RevealCards();
  const CardPtr only = level().gameCardPile->cards.First();
  EXPECT_EQ(only->flipCard, 1);
  EXPECT_EQ(only->showFace, 1);
  // Zero is expected although the turn has only started, because the helper skips cards whose
  // flipCard is set.
  EXPECT_EQ(FaceDownOnTable(), 0);
}

TEST_F(TableEffects, TheMixUpDealsEveryCardBackToAnotherOnesHome) {
  Enter(1, 1, 1);
  TickUntilPlay();
  TickUntilIdle();
  SeedEngineRandom(3);
  std::vector<CardPtr> mixed;
  // A multiset keeps duplicates, so two cards sharing a home still count as two when the homes
  // before and after are compared.
  std::multiset<std::pair<float, float>> homes;
  for (const CardPtr& card : level().gameCardPile->cards) {
    card->scatter = 1;
    mixed.push_back(card);
    homes.insert({card->firstPosX, card->firstPosY});
  }
  ASSERT_GE(mixed.size(), 3u);
  const int count = level().gameCardPile->cards.Count();
  // The test follows scattering through its steps: 1 asks for the mix-up, a single CheckScatter
  // call deals the new homes and moves it to 2, and it is back at 0 once the cards have landed.
  screen().scattering = 1;
  screen().CheckScatter();
  EXPECT_EQ(screen().scattering, 2);
  std::multiset<std::pair<float, float>> after;
  int moved = 0;
  for (const CardPtr& card : mixed) {
    after.insert({card->firstPosX, card->firstPosY});
    EXPECT_EQ(card->moving, 1);
    EXPECT_EQ(card->ex, card->firstPosX);
    EXPECT_TRUE(level().gameCardPile->cards.Contains(card)) << "every card stays on the table";
  }
  for (size_t i = 0; i < mixed.size(); ++i) moved += homes.count({mixed[i]->firstPosX, mixed[i]->firstPosY}) > 0;
  EXPECT_EQ(after, homes) << "the homes are only exchanged";
  EXPECT_EQ(moved, static_cast<int>(mixed.size()));
  EXPECT_EQ(level().gameCardPile->cards.Count(), count);
  TickUntilIdle();
  // One more tick after the table falls idle, before the end state with scattering and each card's
  // scatter mark at 0 is read.
  h.Ticks(1);
  EXPECT_EQ(screen().scattering, 0);
  for (const CardPtr& card : mixed) EXPECT_EQ(card->scatter, 0);
}

TEST(MixUpOrder, IsAPermutation) {
  for (int n : {0, 1, 2, 9}) {
    // Sorting a permutation of 0 to n-1 must give entry i the value i. With n = 0 the loop has
    // nothing to compare, so that case only shows that the call copes with an empty table.
    std::vector<int> order = TGameScreen::MixUpOrder(n);
    std::sort(order.begin(), order.end());
    for (int i = 0; i < n; ++i) EXPECT_EQ(order[static_cast<size_t>(i)], i);
  }
}

class PowerUpChoice : public GameScreenTest {
 protected:
  std::shared_ptr<TDialogPowerUpSelect> Open() {
    Prepare(1, 1, 1);
    // The cast yields null if the dialog shown is of another type.
    return std::dynamic_pointer_cast<TDialogPowerUpSelect>(ShowPowerUpSelectDialog());
  }
  TSaveData& data() { return screen().Player.SaveData; }
};

TEST_F(PowerUpChoice, OwnedSlotsInColourOthersSilhouettesWithTheirTogglesDisabled) {
  // Open() is not used here: the save data must be filled in between preparing the round and
  // building the dialog, which reads it for its slots and toggles.
  Prepare(1, 1, 1);
  data().storeItem[5] = 1;
  data().storeItemChargeAmount[5] = 10;
  data().storeItemSelected[20] = 1;
  auto dialog = std::dynamic_pointer_cast<TDialogPowerUpSelect>(ShowPowerUpSelectDialog());
  ASSERT_TRUE(dialog);
  ASSERT_EQ(dialog->powerUpList.Count(), 7);
  const int items[] = {3, 5, 8, 9, 16, 20, 21};
  // k counts slots from 0 while the toggles are named from "1". For k = 2 the slot holds item 8,
  // stands at x 237 + 184 = 421 and belongs to button "3".
  int k = 0;
  for (const SlotPtr& slot : dialog->powerUpList) {
    EXPECT_EQ(slot->id, items[k]);
    EXPECT_EQ(slot->x, 237 + 92 * k);
    EXPECT_EQ(slot->notBought, slot->id == 5 ? 0 : 1);
    const ButtonPtr toggle = dialog->Menu->FindButton(std::to_string(k + 1));
    EXPECT_EQ(toggle->Disabled, slot->id == 5 ? 0 : 1);
    // Item 20 is chosen but not owned, so its toggle is checked and disabled at once; the two
    // states are independent.
    EXPECT_EQ(toggle->checked, slot->id == 20 ? 1 : 0) << "earlier choices come checked";
    ++k;
  }
  const SlotPtr globe = dialog->powerUpList.ValueAtIndex(1);
  const float h = static_cast<float>(globe->grayImage->h);
  // The amount is the part of the picture's height still uncharged. A height of 80 and a maximum
  // of 40 would give 80 - 80 * 10 / 40 = 60.
  EXPECT_FLOAT_EQ(globe->characterAmount, h - h * 10.0f / static_cast<float>(globe->characterMaxAmount));
  dialog->Kill();
}

TEST_F(PowerUpChoice, AFifthChoiceIsTakenBackAndThePlayerTold) {
  auto dialog = Open();
  for (int item : {3, 5, 8, 9}) data().storeItemSelected[item] = 1;
  const ButtonPtr fifth = dialog->Menu->FindButton("5");
  // Does by hand what a click leaves behind, the check mark and the saved choice, because
  // LimitSelection judges the state after the toggle. Button "5" stands for item 16.
  fifth->checked = 1;
  data().storeItemSelected[fifth->data] = 1;
  dialog->LimitSelection(*fifth);
  EXPECT_EQ(fifth->checked, 0);
  EXPECT_EQ(data().storeItemSelected[16], 0);
  for (int item : {3, 5, 8, 9}) EXPECT_EQ(data().storeItemSelected[item], 1);
  EXPECT_TRUE(dialog->DialogOK);
  dialog->Kill();
  // Killing the selection dialog must take its message down too.
  EXPECT_FALSE(dialog->DialogOK);
}

TEST_F(PowerUpChoice, FourChoicesStand) {
  auto dialog = Open();
  // Three saved choices plus button "4", which is item 9, make exactly four, the largest number
  // that stands.
  for (int item : {3, 5, 8}) data().storeItemSelected[item] = 1;
  const ButtonPtr fourth = dialog->Menu->FindButton("4");
  fourth->checked = 1;
  data().storeItemSelected[fourth->data] = 1;
  dialog->LimitSelection(*fourth);
  EXPECT_EQ(fourth->checked, 1);
  EXPECT_FALSE(dialog->DialogOK);
  dialog->Kill();
}

}  // namespace
