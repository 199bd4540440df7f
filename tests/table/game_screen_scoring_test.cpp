// Points, runs and combos played through real clicks, and the star bar ticked on a dealt
// table: the per-mode point sequences, the same-suit multiplier, the combo and its praise, the
// multiplier's cap, the meter settling on its target, and stars lighting and going out.
#include <gtest/gtest.h>

#include <string>

#include "core/game_text.h"
#include "game_screen_fixture.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/strings.h"
#include "table/level.h"

namespace {

// Plays cards through real clicks and compares what they add to the round score, then drives the
// star bar by hand. Begin brings up a table that can be played, RunDown lays a descending run on
// it, and PlayAll clicks the run and returns the gain per card. Tests that need a certain moment
// write screen state such as runTotal, cardPoints or bonus after Begin and before the first click.
// The meter tests skip the cards: they set barMovement, the target, and tick until barMeter has
// caught up with it.
class Scoring : public GameScreenTest {
 protected:
  void Begin(int mode) {
    screen().playGame = 0;  // a table entered again starts its count-down afresh
    Enter(1, 2, mode);
    TickUntilPlay();
    TickUntilIdle();
    // An open tutorial holds the table, so the clicks that follow would play nothing.
    ASSERT_FALSE(screen().tutorialDialog) << "mode " << mode;
    ASSERT_EQ(screen().playGame, 1);
  }
  // Plays each card in turn (each legal on the one before) and returns the points each added.
  std::vector<int> PlayAll(const std::vector<CardPtr>& cards) {
    std::vector<int> gains;
    for (const CardPtr& card : cards) {
      // Clicks are held while a card flies, so each play waits for the one before to land.
      TickUntilIdle();
      const int before = screen().Player.roundScore;
      ClickTick(card->x, card->y);
      EXPECT_EQ(screen().DiscardTop(), card);
      // The score is read after the single tick of the click, so the points have to be paid when
      // the card is taken and not when it lands.
      gains.push_back(screen().Player.roundScore - before);
    }
    return gains;
  }
  // A run down from a 10 on the pile: 9, 8, 7 ... in two rows clear of each other.
  std::vector<CardPtr> RunDown(int count) {
    // Card i gets value 9 - i and one of four columns: i = 0 is a 9 at x 110, i = 3 a 6 at x 500,
    // and i = 4 a 5 back at x 110. A count above 9 would run past the ace.
    std::vector<std::pair<int, float>> values;
    for (int i = 0; i < count; ++i) values.push_back({9 - i, 110.0f + 130.0f * static_cast<float>(i % 4)});
    auto cards = Lay(values, 10, 150);
    // Suits alternate, so no play is a same-suit play.
    for (size_t i = 0; i < cards.size(); ++i) {
      if (i % 2 == 0) cards[i]->suit = "clubs";
      // From the fifth card on the columns repeat, so these cards move down to y 380; left at 150
      // they would lie on the first four and take their clicks.
      if (i >= 4) cards[i]->SetPos(cards[i]->x, 380);
    }
    return cards;
  }
  int CountParticles(const ImagePtr& image) {
    int n = 0;
    // Images are compared by pointer, so the caller must pass the same image object the particles
    // were made with.
    for (const ParticlePtr& p : particles) n += p->image == image ? 1 : 0;
    return n;
  }
  bool HasText(const std::string& text) {
    for (const ParticlePtr& p : particles)
      if (p->text == text) return true;
    return false;
  }
  // Turns a star's screen position into the meter length that reaches it, by subtracting the left
  // edge of a bar centred on barX. With barX 500, a width of 200 and a star at 550, the left edge
  // is 400 and the threshold 150.
  float Threshold(float starX) { return starX - (screen().barX - static_cast<float>(screen().fullBar->w) / 2); }
};

TEST_F(Scoring, ARunPaysItsModesPointSequence) {
  struct Case {
    int mode;
    std::vector<int> gains;
  } cases[] = {
      {1, {10, 15, 20, 25, 30, 30, 30}},
      {2, {5, 10, 15, 20, 25, 30, 30}},
      {3, {5, 10, 15, 20, 25, 30, 30}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode));
    Begin(c.mode);
    screen().comboAmount = 100;  // no combo bonus mixed into the points
    EXPECT_EQ(PlayAll(RunDown(7)), c.gains);
    screen().Kill();
  }
}

TEST_F(Scoring, ASameSuitPlayIsMultipliedAndTruncated) {
  struct Case {
    int mode, points, gain;
  } cases[] = {{1, 10, 20}, {2, 15, 22}, {3, 15, 30}, {3, 5, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " points " + std::to_string(c.points));
    Begin(c.mode);
    const auto cards = Lay({{5, 300}}, 6);
    screen().DiscardTop()->suit = "hearts";
    // Sets what the next card is worth before the multiplier; it comes after Begin so that
    // entering the table can't replace it.
    screen().cardPoints = c.points;
    EXPECT_EQ(PlayAll(cards), std::vector<int>{c.gain});
    EXPECT_EQ(CountParticles(screen().suitBonusImg), 1);
    screen().Kill();
  }
}

TEST_F(Scoring, TheComboLengthStartsTheComboItsPraiseAndTheMultiplier) {
  Begin(1);
  TGameScreen& s = screen();
  ASSERT_EQ(s.comboAmount, 6);
  s.Player.SaveData.multiplerCap = 2;
  s.Player.bonus = 1.0f;
  // The two plays make the run 5 and then 6, so only the second one reaches comboAmount.
  s.Player.runTotal = 4;
  // 30 is where the sequence stops, so both cards are worth the same and the extra 2 can only come
  // from the combo.
  s.cardPoints = 30;
  const auto gains = PlayAll(RunDown(2));
  EXPECT_EQ(gains, (std::vector<int>{30, 32})) << "the sixth card adds the combo's 2";
  EXPECT_FLOAT_EQ(s.Player.bonus, 1.1f);
  EXPECT_EQ(s.showCombo, 1);
  EXPECT_EQ(s.comboRunTotal, 6);
  EXPECT_FLOAT_EQ(s.comboPitch, 1.01f);
  EXPECT_TRUE(HasText(Text.Find("COMBO") + " 6"));
  EXPECT_EQ(CountParticles(s.praise1Image), 1);
  EXPECT_EQ(CountParticles(s.praise2Image), 0);

  // Up to the twelfth card: the count follows the run, and the second praise shows.
  s.Player.runTotal = 10;
  // These are cards 11 and 12 of the run. Each adds 0.1 to the bonus of 1.1 left by the sixth
  // card, which gives the 1.3 checked below and is still under the cap of 2.
  PlayAll(RunDown(2));
  EXPECT_EQ(s.comboRunTotal, 12);
  EXPECT_EQ(s.highestRunThisHand, 12);
  EXPECT_EQ(CountParticles(s.praise2Image), 1);
  EXPECT_FLOAT_EQ(s.Player.bonus, 1.3f);
}

TEST_F(Scoring, TheMultiplierStopsAtItsCap) {
  for (int cap : {2, 3}) {
    SCOPED_TRACE(cap);
    Begin(2);
    TGameScreen& s = screen();
    s.Player.SaveData.multiplerCap = cap;
    // Starting 0.15 below the cap makes steps of 0.1 miss it: for a cap of 2 they go 1.85, 1.95,
    // and then 2.05, which must be held to 2.
    s.Player.bonus = static_cast<float>(cap) - 0.15f;
    s.Player.runTotal = 6;
    PlayAll(RunDown(4));
    // Exact equality is meant: the bonus has to be set to the cap itself, not left a rounding
    // error away from it.
    EXPECT_EQ(s.Player.bonus, static_cast<float>(cap));
    s.Kill();
  }
}

TEST_F(Scoring, AfterADeckDrawLaterCombosShowTheComboLength) {
  Begin(1);
  TGameScreen& s = screen();
  s.Player.runTotal = 5;
  const auto first = Lay({{9, 200}, {12, 700}}, 10);  // the 12 stays, so the deck can be drawn
  PlayAll({first[0]});
  ASSERT_EQ(s.showCombo, 1);
  TickUntilIdle();
  const CardPtr drawn = level().deck->cards.Last();
  ClickTick(drawn->x, drawn->y);
  EXPECT_EQ(s.showCombo, 3);
  // The next play makes the run 8, yet the combo must show 6, the combo length in mode 1, because
  // the deck draw has moved showCombo to 3.
  s.Player.runTotal = 7;
  TickUntilIdle();
  const auto cards = Lay({{5, 300}}, 6);
  PlayAll(cards);
  EXPECT_EQ(s.comboRunTotal, 6);
}

TEST_F(Scoring, TheMeterSettlesOnItsTargetAndTheStarsFollowIt) {
  Begin(1);
  TGameScreen& s = screen();
  // A target exactly at the second star, and not a whole number of steps away.
  s.barMovement = Threshold(s.star2X);
  // The division gives the whole steps, and 3 more ticks cover the cut-off remainder and the
  // stars' reaction. A target of 100 with steps of 3 would get 33 + 3 = 36 ticks.
  h.Ticks(static_cast<int>(s.barMovement / s.baramountmovement) + 3);
  // The last, shorter step must land on the target exactly; a meter swinging around it would
  // switch the second star on and off.
  EXPECT_EQ(s.barMeter, s.barMovement);
  EXPECT_EQ(s.starFrame1, 1);
  EXPECT_EQ(s.starFrame2, 1);
  EXPECT_EQ(s.starFrame3, 0);
  EXPECT_EQ(s.noOfStars, 2);
  // Taken once both stars are lit. Old particles may die during the next 50 ticks, so the later
  // check allows fewer but never more, which a star lighting again would cause.
  const int flashes = CountParticles(ImageBank.Find("cross_particle"));
  for (int i = 0; i < 50; ++i) {
    h.Ticks(1);
    ASSERT_EQ(s.starFrame2, 1) << "no flicker at tick " << i;
  }
  EXPECT_LE(CountParticles(ImageBank.Find("cross_particle")), flashes) << "no star lit again";
  EXPECT_GT(s.starScale2, 1.0f) << "a lit star grows";

  // The target falls (an undo): the second star goes out and the count drops.
  s.barMovement = Threshold(s.star2X) - 1;
  // The target is only one unit lower, so a few ticks are enough for the meter to follow it down.
  h.Ticks(5);
  EXPECT_EQ(s.barMeter, s.barMovement);
  EXPECT_EQ(s.starFrame2, 0);
  EXPECT_EQ(s.noOfStars, 1);
  // Stars still to earn are those needed less the one still lit, and never below zero: 2 needed
  // leaves 1, 1 needed leaves 0.
  EXPECT_EQ(s.noOfStarsNeededToComplete, std::max(0, s.noOfStarsNeeded - 1));
}

TEST_F(Scoring, TheMeterIsHeldInsideTheBar) {
  Begin(1);
  TGameScreen& s = screen();
  const float full = static_cast<float>(s.fullBar->w);
  s.barMeter = full + 5;
  s.barMovement = full + 50;
  // One tick has to pull in the meter and its target together; a target left outside the bar would
  // draw the meter out again.
  h.Ticks(1);
  EXPECT_EQ(s.barMeter, full);
  EXPECT_EQ(s.barMovement, full);
  s.barMeter = -3;
  s.barMovement = -10;
  h.Ticks(1);
  EXPECT_EQ(s.barMeter, 0);
  EXPECT_EQ(s.barMovement, 0);
}

TEST_F(Scoring, ClearingATableWithUnblockerCardsFillsTheBarAndLightsEveryStar) {
  Enter(5, 2, 1);
  TGameScreen& s = screen();
  int shares = 0, unblockers = 0;
  // The conditional picks which counter to raise. Unblocker cards bring no share of the bar, so
  // they are kept apart from the cards that do.
  for (const CardPtr& card : level().gameCardPile->cards) (card->specialCard ? unblockers : shares) += 1;
  ASSERT_GT(unblockers, 0) << "the layout must deal unblocker cards";
  TickUntilPlay();
  s.barMovement = 0;
  // Adds the shares one at a time, as clearing the cards would, so the sum carries the same float
  // rounding; the check below allows 0.01 for it.
  for (int i = 0; i < shares; ++i) s.barMovement += s.barAmount;
  EXPECT_NEAR(s.barMovement, static_cast<float>(s.fullBar->w), 0.01f);
  h.Ticks(static_cast<int>(s.barMovement / s.baramountmovement) + 3, true);
  EXPECT_EQ(s.noOfStars, 3);
  EXPECT_EQ(s.barFilled, 1) << "drawn full";
  h.Ticks(1);
  EXPECT_EQ(s.barGlow, 1);
}

TEST_F(Scoring, ACoinInFlightLeavesASparkleEveryTenTicksAndSparklesLeaveNone) {
  Begin(1);
  TGameScreen& s = screen();
  s.coinParticles.Clear();
  s.SpecialcardParticles.Clear();
  s.coinParticles.AddNew(500, 300, s.coinImg, 0, 0, 0, 0, 0, 0, 0, 1, 0);
  s.SpecialcardParticles.AddNew(500, 300, s.coinImg, 0, 0, 0, 0, 0, 0, 0, 1, 0);  // not marked to trail
  // One sparkle per ten ticks makes three in 30, so the list ends with four entries, the coin and
  // its sparkles. Sparkles that trailed sparkles of their own would push it higher.
  s.coinParticleCounter = 10;
  h.Ticks(30);
  int sparkles = 0;
  for (const ParticlePtr& p : s.coinParticles) sparkles += p->Data1 == 100 ? 1 : 0;
  EXPECT_EQ(sparkles, 3);
  EXPECT_EQ(s.coinParticles.Count(), 4);
  EXPECT_EQ(s.SpecialcardParticles.Count(), 1);
}

TEST_F(Scoring, TheBarDrawsItsFilledPartTheGlowOnceFullAndItsStarsWithShadows) {
  Begin(1);
  TGameScreen& s = screen();
  s.menuFadeAmount = 1;
  // Keeps the records in drawing order, so an index into the result also tells which layer was
  // drawn first.
  auto bars = [&](const char* name) {
    std::vector<DrawRecord> out;
    for (const DrawRecord& r : h.draws)
      if (EqualsNoCase(r.image, name)) out.push_back(r);
    return out;
  };
  // Meter and target are equal, so nothing moves. The half pixel shows that the drawn width is cut
  // to 100, not rounded up.
  s.barMeter = s.barMovement = 100.5f;
  h.draws.clear();
  Game.ScreenDraw();
  auto full = bars("bar_full");
  ASSERT_EQ(full.size(), 1u);
  EXPECT_EQ(full[0].op, "part");
  EXPECT_EQ(full[0].w, 100);
  EXPECT_EQ(s.barFilled, 0);
  const auto stars = bars("stars");
  ASSERT_EQ(stars.size(), 6u) << "three shadows, then three stars";
  EXPECT_EQ(stars[0].r, 0);
  EXPECT_EQ(stars[3].r, 255);
  EXPECT_EQ(stars[3].y, stars[0].y - 2);

  s.barMeter = s.barMovement = static_cast<float>(s.fullBar->w) - 1;
  h.Ticks(1);
  h.draws.clear();
  Game.ScreenDraw();
  EXPECT_EQ(s.barFilled, 1) << "within 2 pixels counts as full";
  // The glow is not there at once: it needs ticks after the bar has been drawn full.
  h.Ticks(20);
  h.draws.clear();
  Game.ScreenDraw();
  full = bars("bar_full");
  ASSERT_EQ(full.size(), 2u) << "whole, then its glow";
  EXPECT_EQ(full[1].blend, BLEND_LIGHT);
  EXPECT_EQ(s.barGlow, 1);
}

}  // namespace
