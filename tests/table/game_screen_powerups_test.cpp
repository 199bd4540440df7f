// The power-up slots on the bar (where they sit, how they charge, when a click fires them and
// what each one does to the table), their charge kept in the save data, and the passive store
// items applied when a level round is dealt.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/achievement.h"
#include "core/achievement_popup.h"
#include "core/layout.h"
#include "game_screen_fixture.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/random.h"
#include "table/inventory.h"
#include "table/level.h"

namespace {

// Zero-based indexes into the save data's storeItem arrays. Slot names count from one, so kAce = 3
// belongs to "STORE_ITEM4" and kWish = 20 to "STORE_ITEM21"; Slot() adds the one.
constexpr int kAce = 3, kMixUp = 5, kClearAll = 8, kUseful = 9, kSnowball = 16, kWish = 20, kUseful2 = 21;

// Drives the slots through real ticks. EnterWith deals a table, Play waits until clicks are taken,
// and Charge and Fire then work on a slot looked up by item index.
class PowerUps : public GameScreenTest {
 protected:
  // A level round with these power-ups owned and chosen.
  void EnterWith(const std::vector<int>& items, int level = 1, int round = 2) {
    // The order matters: Prepare sets up the player whose save data the loop changes, and Enter
    // makes the slots from that data. Items marked after Enter would get no slot.
    Prepare(level, round, 1);
    for (int item : items) {
      screen().Player.SaveData.storeItem[static_cast<size_t>(item)] = 1;
      screen().Player.SaveData.storeItemSelected[static_cast<size_t>(item)] = 1;
    }
    Enter();
  }
  void Play() {
    TickUntilPlay();
    TickUntilIdle();
  }
  // Empty when the item has no slot in this deal, which some tests check for. Tests that
  // dereference the result enter with the item first.
  static SlotPtr Slot(int item) { return TInventory::GetSlot("STORE_ITEM" + std::to_string(item + 1)); }
  // Fills the slot to its own maximum at once, bypassing the sparks that carry charge during play.
  static void Charge(TSlot& slot) { slot.SetCharge(slot.characterMaxAmount); }
  int Used(int item) { return screen().Player.SaveData.noOfStoreItemUsed[static_cast<size_t>(item)]; }
  // A click on the slot, then the ticks until every card has come to rest.
  void Fire(const TSlot& slot) {
    // The slot's position is read at the moment of the click, because y changes when the slot is
    // full or under the pointer.
    ClickTick(slot.x, slot.y);
    TickUntilIdle();
  }
};

// Five items are owned here, but only the three that are both chosen and not passive may appear
// beside the undo button.
TEST_F(PowerUps, OnlyChosenPowerUpsGetASlotSpacedByTheFirstSlotPicture) {
  Prepare(1, 2, 1);
  TSaveData& save = screen().Player.SaveData;
  for (int item : {kAce, kClearAll, kWish}) save.storeItem[item] = save.storeItemSelected[item] = 1;
  save.storeItem[kSnowball] = 1;                      // owned, not chosen
  save.storeItem[0] = save.storeItemSelected[0] = 1;  // passive: never a slot
  Enter();
  // The step between slots comes from the first item's picture less 24 pixels, whichever picture a
  // slot shows. A picture 100 wide would give 76, putting the three slots at 96, 172 and 248.
  const int w = ImageBank.Find("store_item1_btn")->w - 8 * 3;
  struct Row {
    int item;
    const char* name;
    int max;
  } rows[] = {{kAce, "STORE_ITEM4", 10}, {kClearAll, "STORE_ITEM9", 20}, {kWish, "STORE_ITEM21", 12}};
  ASSERT_EQ(TSlot::list.Count(), 4) << "undo and three power-ups";
  int n = 1;
  for (const Row& r : rows) {
    SCOPED_TRACE(r.name);
    const SlotPtr slot = TInventory::GetSlot(r.name);
    ASSERT_TRUE(slot);
    EXPECT_EQ(slot->id, r.item);
    EXPECT_EQ(slot->characterSlot, 1);
    EXPECT_EQ(slot->x, 20 + w * n++);
    EXPECT_EQ(slot->y, 758);
    EXPECT_EQ(slot->characterMaxAmount, r.max);
    EXPECT_EQ(slot->chargeAmount, 0);
    // characterAmount is the height of the grey cover still showing, so an empty slot has the
    // picture's full height and a full one has 0.
    EXPECT_EQ(slot->characterAmount, static_cast<float>(slot->grayImage->h)) << "fully covered";
    EXPECT_EQ(slot->buttonToolTip->Text2->Text, "Charge: 0/" + std::to_string(r.max));
  }
  EXPECT_FALSE(Slot(kSnowball));
  screen().Kill();

  // The mix-up deals its cards back, so it gets its slot like the others.
  EnterWith({kMixUp});
  EXPECT_TRUE(Slot(kMixUp));
  screen().Kill();
  // Variant 1 is free play. The Ace is owned and chosen just as before, yet the list stays empty,
  // without even the undo button.
  Prepare(1, 2, 1, 1);
  screen().Player.SaveData.storeItem[kAce] = screen().Player.SaveData.storeItemSelected[kAce] = 1;
  Enter();
  EXPECT_EQ(TSlot::list.Count(), 0) << "free play";
}

TEST_F(PowerUps, EachStepUncoversTheSlotUntilFullAndNoFurther) {
  EnterWith({kUseful});  // 8 steps
  TSlot& slot = *Slot(kUseful);
  const float h = static_cast<float>(slot.grayImage->h);
  // The ninth step goes past the maximum and must change nothing. Of a cover h high, step 2 leaves
  // h - h * 2/8, three quarters of it, and step 8 leaves none.
  for (int step = 1; step <= 9; ++step) {
    slot.IncreasePower();
    const int charge = std::min(step, 8);
    EXPECT_EQ(slot.chargeAmount, charge);
    EXPECT_FLOAT_EQ(slot.characterAmount, h - h * (static_cast<float>(charge) / 8.0f));
    EXPECT_EQ(slot.Full(), step >= 8 ? 1 : 0);
  }
  EXPECT_EQ(slot.buttonToolTip->Text2->Text, "Charge: 8/8");
  // The undo button is a TSlot in the same list, so code that charges every slot can reach it too;
  // IncreasePower has to leave it at 0.
  TSlot& undo = *TInventory::GetSlot("undo");
  undo.IncreasePower();
  EXPECT_EQ(undo.chargeAmount, 0) << "the undo button has no charge";
}

TEST_F(PowerUps, ASlotDrawsItsGlowItsPictureAndTheCoverOverItsUnchargedTop) {
  EnterWith({kAce});
  TSlot& slot = *Slot(kAce);
  // Four steps of ten leave six tenths of the cover, so the cover's drawn height differs from both
  // a full and an empty slot's.
  slot.SetCharge(4);
  slot.Alpha = 1;
  slot.SetGlow(3, 0, 0.5f, 0, 0.3f);
  // Run by hand, as no tick passes between setting the glow and drawing it.
  slot.ManageGlow();
  // The picture keeps the caller's colour while the cover sets its own: 150 on a bought slot, and
  // on one not bought 0 after black but 10 after white.
  struct Case {
    int notBought, colour;  // colour: what the caller set before the draw
    int cover;
  } cases[] = {{0, 255, 150}, {1, 0, 0}, {1, 255, 10}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.colour);
    slot.notBought = c.notBought;
    std::vector<DrawRecord> log;
    DrawLog = &log;
    ResetDrawState();
    SetColor(c.colour, c.colour, c.colour);
    slot.Draw();
    // The log is a local of this loop pass, so the global pointer is cleared before the vector
    // goes, and before the ASSERT below can leave the test early.
    DrawLog = nullptr;
    ASSERT_EQ(log.size(), 3u);
    EXPECT_EQ(log[0].blend, BLEND_LIGHT) << "the glow first";
    EXPECT_EQ(log[1].op, "image");
    EXPECT_EQ(log[1].blend, BLEND_ALPHA);
    EXPECT_EQ(log[1].r, c.colour);
    EXPECT_EQ(log[2].op, "part");
    EXPECT_EQ(log[2].image, slot.grayImage->name);
    // The height is cut to whole pixels: a cover picture 128 high at 4 of 10 leaves 76.8 and draws
    // 76.
    EXPECT_EQ(log[2].h, static_cast<float>(static_cast<int>(slot.characterAmount)));
    EXPECT_EQ(log[2].r, c.cover);
    if (c.notBought) {
      EXPECT_LE(log[1].alpha, 0.2f);
    }
  }
  ResetDrawState();
}

TEST_F(PowerUps, ASlotFadesInLiftsWhenFullRisesUnderThePointerAndSinksBack) {
  EnterWith({kAce});
  Play();
  TSlot& slot = *Slot(kAce);
  EXPECT_FLOAT_EQ(slot.Alpha, 1.0f) << "faded in by the time play begins";
  slot.Alpha = 0;
  // Keeps the pointer off the slot, so that the fade and the resting height are seen without the
  // rise.
  Game.Mouse.MoveTo(0, 0);
  h.Ticks(1);
  // One tick adds 0.005, so at a steady rate the fade from nothing takes 200 ticks.
  EXPECT_FLOAT_EQ(slot.Alpha, 0.005f);
  EXPECT_EQ(slot.ooy, 758);
  Charge(slot);
  h.Ticks(1);
  // ooy is the height the slot rests at and changes within a single tick, while y has to travel
  // there. That is why y is compared only after 60 ticks.
  EXPECT_EQ(slot.ooy, 753) << "a full slot rests 5 pixels higher";
  EXPECT_EQ(slot.GlowMode, 3);
  Game.Mouse.MoveTo(slot.x, slot.y);
  h.Ticks(60);
  EXPECT_FLOAT_EQ(slot.y, 753 - 30) << "risen under the pointer";
  Game.Mouse.MoveTo(0, 0);
  h.Ticks(60);
  EXPECT_FLOAT_EQ(slot.y, 753) << "sunk back to rest";
}

TEST_F(PowerUps, APlayedCardChargesEverySlotOnceThroughItsSparks) {
  EnterWith({kAce, kUseful});
  Play();
  const SlotPtr ace = Slot(kAce), useful = Slot(kUseful);
  // Eight is this slot's maximum, which leaves the Ace as the one slot that can still take charge.
  useful->SetCharge(8);
  // The table may have particles of its own, so only the difference is compared.
  const int before = particles.Count();
  screen().IncreaseSlotPower(300, 300);
  EXPECT_EQ(particles.Count() - before, 4) << "four sparks for the one slot not yet full";
  int carriers = 0;
  // Data1 is 1 on the spark that brings the charge and 0 on the rest. If all four carried it, one
  // played card would add 4 steps instead of 1.
  for (const ParticlePtr& p : particles) carriers += p->Data1;
  EXPECT_EQ(carriers, 1);
  // The charge arrives with its spark, not with the call, so the sparks need time to land before
  // it is read.
  h.Ticks(400);
  EXPECT_EQ(ace->chargeAmount, 1);
  EXPECT_EQ(useful->chargeAmount, 8);

  ace->SetCharge(10);
  const int quiet = particles.Count();
  screen().IncreaseSlotPower(300, 300);
  EXPECT_EQ(particles.Count(), quiet) << "all full: no sparks, no charge";
}

TEST_F(PowerUps, TheChargeIsKeptInTheSaveDataBetweenDealsWithinTheSlotsRange) {
  // Saved values outside the slot's range of 0 to 10 are pulled to the nearer end: 25 loads as 10
  // and -3 as 0.
  struct Case {
    int saved, charge;
  } cases[] = {{4, 4}, {0, 0}, {10, 10}, {25, 10}, {-3, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.saved);
    Prepare(1, 2, 1);
    TSaveData& save = screen().Player.SaveData;
    save.storeItem[kAce] = save.storeItemSelected[kAce] = 1;
    save.storeItemChargeAmount[kAce] = c.saved;
    // Saving must write only the items that have a slot in this deal; these two values would be
    // lost if it cleared or rewrote the whole array.
    save.storeItemChargeAmount[kSnowball] = 3;  // no slot this deal
    save.storeItemAmount[kSnowball] = 7.5f;
    Enter();
    TSlot& slot = *Slot(kAce);
    const float h = static_cast<float>(slot.grayImage->h);
    EXPECT_EQ(slot.chargeAmount, c.charge);
    EXPECT_FLOAT_EQ(slot.characterAmount, h - h * (static_cast<float>(c.charge) / 10.0f));
    slot.IncreasePower();
    screen().SaveCharacterAmounts();
    // A saved 4 becomes 5 and leaves half the cover; a saved 25 loads as 10, cannot grow, and
    // leaves none.
    const int kept = std::min(c.charge + 1, 10);
    EXPECT_EQ(save.storeItemChargeAmount[kAce], kept);
    EXPECT_FLOAT_EQ(save.storeItemAmount[kAce], h - h * (static_cast<float>(kept) / 10.0f));
    EXPECT_EQ(save.storeItemChargeAmount[kSnowball], 3);
    EXPECT_EQ(save.storeItemAmount[kSnowball], 7.5f);
    screen().Kill();
  }
}

// Each refusal is set up alone and undone before the next, so that a click is turned down for one
// reason at a time.
TEST_F(PowerUps, AClickFiresOnlyAFullSlotWithNothingOnThePointer) {
  EnterWith({kAce});
  Play();
  TSlot& slot = *Slot(kAce);
  slot.SetCharge(9);
  Fire(slot);
  EXPECT_EQ(Used(kAce), 0) << "not full";
  EXPECT_EQ(slot.chargeAmount, 9);

  Charge(slot);
  screen().mouseItem = TGameScreen::MOUSE_UNBLOCKER1;
  Fire(slot);
  EXPECT_EQ(Used(kAce), 0) << "an item on the pointer";
  screen().mouseItem = 0;

  screen().Player.canClick = 0;
  // ClickTick instead of Fire, because Fire waits until clicks are taken again and canClick is 0
  // here.
  ClickTick(slot.x, slot.y);
  EXPECT_EQ(Used(kAce), 0) << "clicks not taken";
  screen().Player.canClick = 1;

  // No recharge is needed: the two refused clicks left the charge from above in place, so this one
  // fires.
  const int onPile = level().discardPile->cards.Count();
  Fire(slot);
  EXPECT_EQ(Used(kAce), 1);
  EXPECT_EQ(slot.chargeAmount, 0);
  EXPECT_EQ(slot.characterAmount, static_cast<float>(slot.grayImage->h));
  EXPECT_EQ(slot.buttonToolTip->FadeLevel, 0) << "the tip hides";
  EXPECT_EQ(level().discardPile->cards.Count(), onPile + 1);
}

TEST_F(PowerUps, TheHelpfulCardsLandOnTheDiscardPileAsItsTop) {
  struct Case {
    int item;
    const char* what;
  } cases[] = {{kAce, "an Ace"}, {kWish, "a pick card"}, {kUseful, "a playable card"}, {kUseful2, "another"}};
  // Suit and value are drawn at random, so several seeds are tried for each item.
  for (uint64_t seed = 1; seed <= 6; ++seed)
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.what) + " seed " + std::to_string(seed));
      EnterWith({c.item});
      Play();
      const auto laid = Lay({{1, 200}, {7, 400}}, 13);
      // Without this mark the Ace would be the first free card, and the card made to fit it could
      // be a 2 or a King instead of a 6 or 8.
      laid[0]->specialCard = 1;  // the first free ordinary card is the 7
      // Seeded after the deal and the Lay, so that random draws made by those cannot shift what
      // the power-up picks.
      SeedEngineRandom(seed);
      TSlot& slot = *Slot(c.item);
      Charge(slot);
      Fire(slot);
      const CardPtr top = screen().DiscardTop();
      ASSERT_TRUE(top);
      EXPECT_EQ(top->fromWildCard, 1);
      EXPECT_EQ(top->moving, 0);
      EXPECT_EQ(screen().usingStoreItem[static_cast<size_t>(c.item)], 0) << "free again once it has landed";
      EXPECT_EQ(Used(c.item), 1);
      if (c.item == kWish) {
        EXPECT_EQ(top->suit, "pick");
        EXPECT_EQ(top->showpick, 0);
      } else {
        EXPECT_NE(top->suit, "clubs");
        if (c.item == kAce) {
          EXPECT_EQ(top->value, 1);
          // The permitted positions lie 13 apart, one suit's length, and match the three suits
          // left once clubs are ruled out.
          EXPECT_TRUE(top->pos == 13 || top->pos == 26 || top->pos == 39) << top->pos;
        } else {
          EXPECT_TRUE(top->value == 6 || top->value == 8) << top->value;
          EXPECT_EQ(screen().ValidCard(laid[1], top), 1);
        }
      }
      screen().Kill();
    }
}

TEST_F(PowerUps, TheClearingPowerUpKnocksOffEveryFreeCardAndScoresThem) {
  EnterWith({kClearAll});
  Play();
  // Neither the 5 nor the 9 could be played on a King, so their leaving shows that the clearing
  // does not ask for a valid move.
  auto laid = Lay({{5, 200}, {9, 400}, {3, 600}, {4, 800}}, 13);
  laid[2]->blocker = std::make_shared<TCardBlocker>();
  laid[3]->canClickOn = 0;  // covered
  TGameScreen& s = screen();
  const int score = s.Player.roundScore, run = s.Player.runTotal;
  const float bar = s.barMovement;
  TSlot& slot = *Slot(kClearAll);
  Charge(slot);
  // Only one tick is run, as the knocked cards have to be counted in the moving pile while they
  // are still flying.
  ClickTick(slot.x, slot.y);
  EXPECT_EQ(Used(kClearAll), 1);
  EXPECT_EQ(level().gameCardPile->cards.Count(), 2);
  EXPECT_TRUE(level().gameCardPile->cards.Contains(laid[2])) << "a blocked card stays";
  EXPECT_TRUE(level().gameCardPile->cards.Contains(laid[3])) << "a covered card stays";
  EXPECT_EQ(level().movingPile->cards.Count(), 2);
  EXPECT_EQ(s.Player.roundScore, score + 2 * s.cardPoints);
  EXPECT_EQ(s.Player.runTotal, run) << "the run does not grow";
  EXPECT_FLOAT_EQ(s.barMovement, bar + 2 * s.barAmount);
  TickUntilIdle();
  h.Ticks(600);
  EXPECT_EQ(level().movingPile->cards.Count(), 0) << "gone off the screen";

  // With nothing free to take, the charge stays.
  Lay({{4, 800}}, 13);
  // The table's one card is now covered, so the power-up has no target, and the use count and the
  // full charge must both stay as they were.
  level().gameCardPile->cards.First()->canClickOn = 0;
  Charge(slot);
  ClickTick(slot.x, slot.y);
  EXPECT_EQ(Used(kClearAll), 1);
  EXPECT_EQ(slot.Full(), 1);
}

TEST_F(PowerUps, TheSnowballKnocksOffOneFreeCardWhenItArrives) {
  EnterWith({kSnowball});
  Play();
  const auto laid = Lay({{5, 200}, {9, 600}}, 13);
  TGameScreen& s = screen();
  TSlot& slot = *Slot(kSnowball);
  Charge(slot);
  ClickTick(slot.x, slot.y);
  EXPECT_EQ(Used(kSnowball), 1);
  EXPECT_EQ(s.throwingCleaver, 1);
  EXPECT_EQ(level().gameCardPile->cards.Count(), 2) << "not before the projectile arrives";
  // Filled again so that the projectile in flight is the only thing left to refuse the second
  // click.
  Charge(slot);
  ClickTick(slot.x, slot.y);
  EXPECT_EQ(Used(kSnowball), 1) << "one projectile at a time";
  // The limit turns a projectile that never arrives into a failed check below instead of an
  // endless loop.
  for (int i = 0; i < 2000 && s.throwingCleaver; ++i) h.Ticks(1);
  EXPECT_EQ(s.throwingCleaver, 0);
  EXPECT_EQ(level().gameCardPile->cards.Count(), 1);
  EXPECT_EQ(level().movingPile->cards.Count(), 1);
}

TEST_F(PowerUps, TheSnowballsTargetPlayedInFlightIsReplacedOrTheChargeReturned) {
  EnterWith({kSnowball});
  Play();
  TGameScreen& s = screen();
  TSlot& slot = *Slot(kSnowball);
  for (int others : {1, 0}) {
    SCOPED_TRACE(others);
    // A blocked card keeps the round going and is never a target.
    std::vector<std::pair<int, float>> cards = {{4, 900}, {5, 200}};
    if (others) cards.push_back({9, 600});
    auto laid = Lay(cards, 13);
    laid.front()->blocker = std::make_shared<TCardBlocker>();
    // From here laid holds just the possible targets: the 5, and in the first pass the 9 as
    // laid[1]. The blocked 4 stays on the table only.
    laid.erase(laid.begin());
    SeedEngineRandom(7);
    Charge(slot);
    const int used = Used(kSnowball);
    ClickTick(slot.x, slot.y);
    ASSERT_EQ(s.throwingCleaver, 1);
    // Whatever it aimed at leaves the table meanwhile.
    for (const CardPtr& card : laid) {
      // Every possible target goes to the discard pile by hand, so the test need not know which
      // one the throw picked.
      level().gameCardPile->PullACard(card);
      level().discardPile->PutCard(card);
    }
    // The 9 returns to the table and leaves the discard pile, so that it lies in one pile only. It
    // is then the sole free card when the projectile lands.
    if (others) level().gameCardPile->PutCard(laid[1]), level().discardPile->cards.Remove(laid[1]);
    for (int i = 0; i < 2000 && s.throwingCleaver; ++i) h.Ticks(1);
    EXPECT_EQ(s.throwingCleaver, 0) << "never stuck";
    // The card left is the blocked 4 in both passes: the 9 has been taken in the first, and the 5
    // was moved away in both.
    EXPECT_EQ(level().gameCardPile->cards.Count(), 1);
    for (const CardPtr& card : level().discardPile->cards) EXPECT_EQ(card->moving, 0) << "the pile stays whole";
    if (others) {
      EXPECT_EQ(Used(kSnowball), used + 1);
      EXPECT_EQ(level().movingPile->cards.Count(), 1) << "another free card was taken";
    } else {
      EXPECT_EQ(Used(kSnowball), used) << "nothing left to take: given back";
      EXPECT_EQ(slot.Full(), 1);
    }
    TickUntilIdle();
    h.Ticks(600);
  }
}

TEST_F(PowerUps, TheMixUpGathersTheCardsInTheCentreOrKeepsItsCharge) {
  EnterWith({});
  Play();
  TGameScreen& s = screen();
  // Nothing was chosen for this deal, so a slot is built by hand and passed straight to
  // MixUpCards. The undo button lends its tip, since the slot has none of its own.
  TSlot slot;
  slot.grayImage = ImageBank.Find("store_item6_btn-grey");
  slot.characterSlot = 1;
  slot.characterMaxAmount = 14;
  slot.buttonToolTip = TInventory::GetSlot("undo")->buttonToolTip;
  auto laid = Lay({{5, 200}, {9, 800}, {3, 600}}, 13);
  laid[2]->chefHat = 1;
  // Hats on two of the three cards leave one that may move, and a mix-up needs at least two; it is
  // refused without spending the charge.
  laid[1]->chefHat = 1;
  Charge(slot);
  EXPECT_EQ(s.inventory->MixUpCards(kMixUp, slot), 0) << "one card without a hat";
  EXPECT_EQ(slot.Full(), 1);
  laid[1]->chefHat = 0;
  EXPECT_EQ(s.inventory->MixUpCards(kMixUp, slot), 1);
  EXPECT_EQ(Used(kMixUp), 1);
  EXPECT_EQ(s.scattering, 1);
  EXPECT_EQ(laid[0]->scatter, 1);
  EXPECT_EQ(laid[0]->ex, 512);
  EXPECT_EQ(laid[0]->ey, 384);
  // The turn depends on the side of x = 512: the card at 200 turns by +360 and the one at 800 by
  // -360, while both head for (512, 384).
  EXPECT_EQ(laid[0]->newr, laid[0]->oldr + 360) << "left of the centre";
  EXPECT_EQ(laid[1]->newr, laid[1]->oldr - 360);
  EXPECT_EQ(laid[2]->scatter, 0) << "a chef hat stays";
  // Recharged so that the refusal comes from the mix already running and not from an empty slot.
  Charge(slot);
  EXPECT_EQ(s.inventory->MixUpCards(kMixUp, slot), 0) << "already mixing";
  // No tick runs here to finish the mix, so the flag is cleared by hand.
  s.scattering = 0;
}

// The achievements count the power-ups fired: the Ace three times unlocks its goal.
class PowerUpAchievements : public PowerUps {
 protected:
  PowerUpAchievements() {
    // Put in place before any table is entered. The goal's code, STORE_ITEM_4, counts from one
    // like the slot's name but has one more underscore.
    OverlayData({{"xml/game/achievements.xml",
                  "<achievements><achievement id=\"10\" action=\"PERFORM\" amount=\"3\" what=\"STORE_ITEM_4\" "
                  "titleKey=\"ACH_10_TITLE\" textKey=\"ACH_10_TEXT\"/></achievements>"}});
  }
  // Both lists are static and outlive the test; dropping them keeps this one-goal list from
  // reaching the next.
  ~PowerUpAchievements() override {
    TAchievement::list.reset();
    TAchievementPopup::list.reset();
  }
};

TEST_F(PowerUpAchievements, EveryFiringCountsTowardsTheGoal) {
  EnterWith({kAce});
  Play();
  TSaveData& save = screen().Player.SaveData;
  TSlot& slot = *Slot(kAce);
  for (int fired = 1; fired <= 3; ++fired) {
    SCOPED_TRACE(fired);
    // Read before each firing, so the last pass proves that two firings are not enough.
    EXPECT_EQ(save.achievementsLocked[10], 1);
    Lay({{5, 200}, {9, 600}}, 13);
    Charge(slot);
    Fire(slot);
    EXPECT_EQ(save.noOfStoreItemUsed[kAce], fired);
  }
  // The goal is checked after two further ticks, which give the game time to notice the third use.
  h.Ticks(2);
  EXPECT_EQ(save.achievementsLocked[10], 0);
}

class PassiveItems : public PowerUps {
 protected:
  // Sets ownership alone, since passive items work without being chosen. Both random generators
  // are seeded before Enter, where the cards are dealt, so a seed repeats its deal.
  void DealOwning(const std::vector<int>& items, uint64_t seed = 11) {
    Prepare(1, 2, 1);
    for (int item : items) screen().Player.SaveData.storeItem[static_cast<size_t>(item)] = 1;
    SeedEngineRandom(seed);
    SeedCRandom(static_cast<uint32_t>(seed));
    Enter();
  }
  int Shown() {
    int n = 0;
    for (const CardPtr& card : level().gameCardPile->cards) n += card->showFace;
    return n;
  }
  // Cards shown by the store item: the table's twins keep what the layout shows.
  int NewlyShown() {
    // With five faces showing on the table and three among the twins, the item has shown two.
    return Shown() - [this] {
      int n = 0;
      for (const CardPtr& card : level().copyGameCardPile->cards) n += card->showFace;
      return n;
    }();
  }
  int FaceDown() {
    int n = 0;
    for (const CardPtr& card : level().gameCardPile->cards) n += card->isFaceDown;
    return n;
  }
};

TEST_F(PassiveItems, EachChangesItsRuleAtTheDealAndOnlyWhileOwned) {
  DealOwning({0, 2, 4, 19});
  TGameScreen& s = screen();
  EXPECT_EQ(s.comboAmount, 5);
  EXPECT_EQ(s.Player.SaveData.multiplerCap, 3);
  EXPECT_EQ(level().deck->showNextCard, 1);
  EXPECT_EQ(level().deck->showAmount, 1);
  EXPECT_EQ(s.layout->layoutImages.Find("amount")->displayInList, 1);
  s.Kill();
  // DealOwning only adds items, so this plain deal relies on Prepare starting the save data
  // afresh.
  DealOwning({});
  EXPECT_EQ(s.comboAmount, 6) << "not left over from the last deal";
  EXPECT_EQ(s.Player.SaveData.multiplerCap, 2);
  EXPECT_EQ(level().deck->showNextCard, 0);
  EXPECT_EQ(level().deck->showAmount, 0);
  EXPECT_EQ(s.layout->layoutImages.Find("amount")->displayInList, 0);
}

TEST_F(PassiveItems, TheGiftSacksAddTwoCardsEachAndTheHorseshoeAPlayableTop) {
  DealOwning({});
  const int plain = level().deck->cards.Count();
  screen().Kill();
  struct Case {
    std::vector<int> items;
    int extra;
  } cases[] = {{{11}, 2}, {{14}, 2}, {{11, 14}, 4}, {{18}, 1}, {{11, 14, 18}, 5}};
  // The extras add up by item: two for 11, two for 14 and one for 18, which makes 5 for all three.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.extra);
    DealOwning(c.items);
    EXPECT_EQ(level().deck->cards.Count(), plain + c.extra);
    // Item 18 stands last in each list that has it; a case with it elsewhere would skip these
    // checks.
    if (c.items.back() == 18) {
      const CardPtr top = level().deck->cards.Last();
      EXPECT_EQ(screen().firstCardCompareAgainst ? 1 : 0, 1);
      EXPECT_EQ(screen().ValidCard(screen().firstCardCompareAgainst, top), 1) << "the horseshoe's card is on top";
    }
    screen().Kill();
  }
}

TEST_F(PassiveItems, ThePeeksShowAShareOfTheFaceDownCards) {
  // A card the layout shows already may be counted again, so a deal can show none anew.
  int total10 = 0, total20 = 0;
  for (uint64_t seed = 1; seed <= 5; ++seed) {
    SCOPED_TRACE(seed);
    DealOwning({7}, seed);
    // The share is cut to a whole number: 28 face-down cards allow 2 at a tenth and 5 at a fifth.
    EXPECT_LE(NewlyShown(), static_cast<int>(static_cast<float>(FaceDown()) * 0.1f));
    total10 += NewlyShown();
    screen().Kill();
    DealOwning({12}, seed);
    EXPECT_LE(NewlyShown(), static_cast<int>(static_cast<float>(FaceDown()) * 0.2f));
    total20 += NewlyShown();
    screen().Kill();
  }
  // Totals over five seeds are compared, because a single deal may show nothing new.
  EXPECT_GT(total10, 0);
  EXPECT_GT(total20, total10);
}

TEST_F(PassiveItems, ShowFaceUpCardsMarksUpToTheTruncatedShareAndAlwaysStops) {
  DealOwning({});
  // The targets are cut, not rounded: 9 * 0.1 gives 0 and 19 * 0.2 = 3.8 gives 3.
  struct Case {
    int faceDown;
    float fraction;
    int target;
  } cases[] = {{9, 0.1f, 0}, {10, 0.1f, 1}, {19, 0.2f, 3}, {5, 0.2f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.faceDown);
    std::vector<std::pair<int, float>> values;
    for (int i = 0; i < c.faceDown; ++i) values.push_back({i % 13 + 1, 40.0f + 40.0f * static_cast<float>(i)});
    for (const CardPtr& card : Lay(values, 13)) card->isFaceDown = 1;
    screen().ShowFaceUpCards(c.fraction);
    // The count may fall short of the target, as a card can be picked twice, but a target of 1 or
    // more must show at least one.
    EXPECT_GE(Shown(), c.target > 0 ? 1 : 0);
    EXPECT_LE(Shown(), c.target);
  }
  // Face-down cards that all lie under a blocker can never show: the passes end.
  for (const CardPtr& card : Lay({{2, 100}, {3, 300}}, 13)) {
    card->isFaceDown = 1;
    card->blocker1 = 1;
  }
  // Half of two cards asks for one that can never be shown, so the method has to give up by
  // itself; if it did not, the test would hang here.
  screen().ShowFaceUpCards(0.5f);
  EXPECT_EQ(Shown(), 0);
}

}  // namespace
