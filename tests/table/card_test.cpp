// Cards: creation, keys, cover, flip phases and their tick counts in 32-bit floats, the
// forced face, the overlap decision, tint, face preview, shake, leaving the screen, the wild
// card's token, blockers and what a card draws.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/program_globals.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "support/debug_log_lines.h"
#include "table/discard_pile.h"
#include "table/game_card_pile.h"
#include "table_fixture.h"

namespace {

// Builds loose cards and cards in a game pile, then ticks them through Manage or calls one
// decision directly. Pile membership matters: overlap is tested against cards put in the table
// pile, and only cards there are greyed, while a card from Card() alone has no neighbours. The
// pile is a fixture member, so each test starts with a fresh one.
class Cards : public TableTest {
 protected:
  std::shared_ptr<TGameCardPile> table = TGameCardPile::Create();

  // The card must be in the pile to be seen by its neighbours' overlap tests; z decides which of
  // two touching cards covers the other.
  CardPtr OnTable(float x, float y, int z) {
    CardPtr card = TableCard(x, y, z);
    table->PutCard(card);
    return card;
  }
  // Manage ticks until `done` holds (at most `limit`); the number of ticks taken.
  static int TicksUntil(TCard& card, const std::function<bool()>& done, int limit = 1000) {
    for (int tick = 1; tick <= limit; ++tick) {
      card.Manage(0);
      if (done()) return tick;
    }
    // No real count is -1, so a test comparing the result fails; a test that ignores it has to
    // check the card's state itself.
    return -1;
  }
};

TEST_F(Cards, CreateCardSetsItsDefaultsImagesAndOutline) {
  SeedEngineRandom(11);
  const int hat = RandomInt(1, 2);
  // Seeding again with the same number replays the draw above, so the hat picture the card picks
  // is known in advance. This holds only while that pick is the first matching draw made in
  // creating the card.
  SeedEngineRandom(11);
  CardPtr c = Card("diamonds", 12, 24);
  EXPECT_EQ(c->suit, "diamonds");
  EXPECT_EQ(c->value, 12);
  EXPECT_EQ(c->pos, 24);
  EXPECT_EQ(c->shuffleorder, 24);
  EXPECT_EQ(c->flipSpeed, 0.0125f);
  EXPECT_EQ(c->tweenType, 2);
  EXPECT_EQ(c->r + c->g + c->b, 3 * 255.0f);
  EXPECT_EQ(c->gr + c->gg + c->gb, 3.0f);
  EXPECT_EQ(c->shakeSpeed, 0.699999988f);
  EXPECT_EQ(c->oShakeTimer, 12.0f);
  EXPECT_EQ(c->movex, 1);
  EXPECT_EQ(c->image, face);
  EXPECT_EQ(c->cardBackImage, back);
  EXPECT_EQ(c->chefImage->name, "CARDOBJECTIVE" + std::to_string(hat));
  EXPECT_EQ(c->glowImage->name, "GLOWCARD");
  EXPECT_EQ(c->blocker1Image->name, "BLOCKER1");
  EXPECT_EQ(c->unblocker5Image->name, "UNBLOCKER5");
  EXPECT_EQ(c->ScaleX, 1.0f);
  EXPECT_EQ(c->isFaceDown, 0);
  ASSERT_TRUE(c->poly);
  // Half of 96 is 48, and -48 + 8 gives -40.
  EXPECT_EQ(c->poly->cx[0], -40.0f);  // -w2 + 8 of a 96-wide face
  // Half of 137 is cut to the whole number 68, and 68 - 1 gives 67.
  EXPECT_EQ(c->poly->cy[4], 67.0f);   // h2 - 1 of a 137-high face
}

TEST_F(Cards, AMissingOverlayImageIsFatal) {
  TImageBank partial("");
  // Both hat pictures are present because either may be drawn at random. BLOCKER4 is then the
  // first absent image to be looked up, which the message pins. The names are inserted in other
  // letter case than the message shows, so the lookup ignores case.
  for (const char* name : {"cardObjective1", "cardObjective2", "unblocker3", "blocker3"})
    partial.Insert(BlankImage(name, 10, 10));
  ImageBankPtr = &partial;
  StartedFlag = 1;
  std::string message;
  try {
    Card();
  } catch (const FatalErrorSeen& e) {
    // If nothing is thrown the message stays empty and the comparison at the end fails.
    message = e.what();
  }
  StartedFlag = 0;
  // The global must point back at the fixture's bank before partial goes out of scope, or it would
  // be left pointing at a destroyed object.
  ImageBankPtr = &bank;
  EXPECT_EQ(message, "Image 'BLOCKER4' was Not found in the ImageBank");
}

// The result is -1 only for a smaller key. Two different cards with equal keys answer 1 whichever
// side asks, so callers can't read 1 as strictly greater.
TEST_F(Cards, CompareOrdersByShuffleKeyAndAnswersOneForEqualKeys) {
  CardPtr a = Card(), b = Card();
  struct Case {
    int keyA, keyB, expected;
  } cases[] = {{3, 5, -1}, {5, 3, 1}, {4, 4, 1}};
  for (const Case& c : cases) {
    a->shuffleorder = c.keyA;
    b->shuffleorder = c.keyB;
    EXPECT_EQ(a->Compare(*b), c.expected) << c.keyA << " vs " << c.keyB;
  }
  EXPECT_EQ(b->Compare(*a), 1);  // equal keys in either direction
  // A card compared with itself is told apart from another card with the same key.
  EXPECT_EQ(a->Compare(*a), 0);
}

TEST_F(Cards, CoveredOnlyByBlockers) {
  // Pointers to members let one loop set each flag alone on a new card, so a flag left out of
  // Covered shows up by its number.
  int TCard::*flags[] = {&TCard::blocker1, &TCard::blocker2, &TCard::blocker3, &TCard::blocker4, &TCard::blocker5};
  int TCard::*unblockers[] = {&TCard::unblocker1, &TCard::unblocker2, &TCard::unblocker3, &TCard::unblocker4,
                              &TCard::unblocker5};
  for (int k = 0; k < 5; ++k) {
    CardPtr blocked = Card(), unblocker = Card();
    (*blocked).*flags[k] = 1;
    (*unblocker).*unblockers[k] = 1;
    EXPECT_EQ(blocked->Covered(), 1) << "blocker" << k + 1;
    EXPECT_EQ(unblocker->Covered(), 0) << "unblocker" << k + 1;
  }
  EXPECT_EQ(Card()->Covered(), 0);
}

TEST_F(Cards, SetPosTruncatesTheOutlinePositionAndToStringSpellsTheCard) {
  CardPtr c = Card("hearts", 5, 30);
  // The card keeps the exact position while its outline gets whole numbers cut toward zero: 10.9
  // becomes 10 and -3.7 becomes -3, not -4.
  c->SetPos(10.9f, -3.7f);
  EXPECT_EQ(c->x, 10.9f);
  EXPECT_EQ(c->poly->x, 10.0f);
  EXPECT_EQ(c->poly->y, -3.0f);
  // A whole coordinate prints without decimals, -3, and a fractional one keeps them, 12.5.
  c->SetPos(12.5f, -3);
  c->firstPosX = 464;
  EXPECT_EQ(c->ToString(), "(Card) pos = 30 value =5 suit = hearts x=12.5 y=-3 firstPosX=464 firstPosY=0");
}

// ScaleX carries the side: 1 is face up and -1 face down, and a flip moves it from one to the
// other through 0. With flipSpeed 0.0125 exact arithmetic would need 1 / 0.0125 = 80 steps; the
// pinned count is 81, so a change of float type or of the order of additions can break it.
TEST_F(Cards, AFlipTakes81TicksAndNarrowsToAnEdgeWithABulge) {
  struct Case {
    int startFaceDown;
    float startScale, endScale;
  } cases[] = {{1, -1, 1}, {0, 1, -1}};
  for (const Case& c : cases) {
    CardPtr card = Card();  // in no pile: nothing covers it
    card->isFaceDown = c.startFaceDown;
    card->ScaleX = c.startScale;
    card->flipCard = 1;
    float highest = 0;
    int signChanges = 0;
    float last = card->ScaleX;
    // The check runs after every tick, so it also serves to record the tallest ScaleY and each
    // crossing of zero.
    const int ticks = TicksUntil(*card, [&] {
      highest = std::max(highest, card->ScaleY);
      if ((card->ScaleX > 0) != (last > 0)) ++signChanges;
      last = card->ScaleX;
      return card->flipCard == 0;
    });
    EXPECT_EQ(ticks, 81) << "from face down " << c.startFaceDown;
    EXPECT_EQ(card->isFaceDown, 1 - c.startFaceDown);
    EXPECT_EQ(card->ScaleX, c.endScale);
    EXPECT_EQ(card->ScaleY, 1.0f);
    EXPECT_EQ(card->timer, 0.0f);
    // Passing through edge-on exactly once means the card neither jumps back nor flips twice.
    EXPECT_EQ(signChanges, 1);
    EXPECT_NEAR(highest, 1.16999996f, 1e-4f);
    // The near check allows a peak slightly under 1.17, since ticks may miss the top of the curve,
    // but it must never go over.
    EXPECT_LE(highest, 1.16999996f);
    card->Manage(0);
    EXPECT_EQ(card->timer, 0.0f);  // held at 0 while no flip runs
  }
}

TEST_F(Cards, AFlipEndingFaceUpDecidesItsOverlapAgain) {
  // The second card lies 20 right and 30 down with a higher z, so it covers part of this one.
  CardPtr under = OnTable(300, 300, 1);
  OnTable(320, 330, 2);
  // With no overlap request pending, the decision can only come from the end of the flip;
  // canClickOn starts at 1 so that its change to 0 proves the decision ran.
  under->movex = 0;
  under->flipCard = 1;
  under->canClickOn = 1;
  TicksUntil(*under, [&] { return under->isFaceDown == 0; });
  // Covered by the higher card: not clickable, and a flip back down is requested at once.
  EXPECT_EQ(under->canClickOn, 0);
  EXPECT_EQ(under->flipCard, 1);
  EXPECT_EQ(under->movex, 0);
}

// ShowFrontOfCard never turns the card itself; it only sets or clears the flipCard request. A
// face-down card gets a request, and a face-up one loses a pending request that would turn it
// down. Rows with a chef hat or a moving card show the exceptions.
TEST_F(Cards, CardsThatMustShowTheirFaceAreForcedUp) {
  struct Case {
    const char* what;
    int showFace, specialCard, chefHat, moving, faceDown, flipBefore;
    int flipAfter;
  } cases[] = {
      {"showFace, face down", 1, 0, 0, 0, 1, 0, 1},
      {"special card, face down", 0, 1, 0, 0, 1, 0, 1},
      {"special chef card is not forced", 0, 1, 1, 0, 1, 0, 0},
      {"moving showFace card is not forced", 1, 0, 0, 1, 1, 0, 0},
      {"showFace, face up: a flip down is cancelled", 1, 0, 0, 0, 0, 1, 0},
      {"plain card keeps its request", 0, 0, 0, 0, 0, 1, 1},
  };
  for (const Case& c : cases) {
    CardPtr card = Card();
    card->showFace = c.showFace;
    card->specialCard = c.specialCard;
    card->chefHat = c.chefHat;
    card->moving = c.moving;
    card->isFaceDown = c.faceDown;
    // Face and scale have to agree, since face down is drawn at ScaleX -1.
    card->ScaleX = c.faceDown ? -1 : 1;
    card->flipCard = c.flipBefore;
    card->ShowFrontOfCard();
    EXPECT_EQ(card->flipCard, c.flipAfter) << c.what;
  }
}

TEST_F(Cards, ACoveredShowFaceCardStaysFaceUpAndUnclickable) {
  CardPtr shown = OnTable(300, 300, 1);
  OnTable(300, 340, 2);
  shown->showFace = 1;
  TicksUntil(*shown, [&] { return shown->isFaceDown == 0; });
  // Each forced overlap could ask a covered face-up card to turn down, and 200 ticks is longer
  // than two flips of 81, so a request that got through would be seen.
  for (int i = 0; i < 200; ++i) {
    shown->Overlap(1);
    shown->Manage(0);
  }
  EXPECT_EQ(shown->isFaceDown, 0);
  EXPECT_EQ(shown->ScaleX, 1.0f);
  EXPECT_EQ(shown->canClickOn, 0);
}

// Overlap leaves a card clickable unless a resting neighbour of greater z touches it. It requests
// a flip when the face disagrees with that result: a covered face-up card turns down, a free
// face-down card turns up. movex is the pending request: it is used up when the test runs, but
// stays 1 while the card moves or the mix-up runs, so the decision is made later.
TEST_F(Cards, OverlapDecidesFaceAndClickability) {
  // 7 is neither 0 nor 1, so a field still holding it was not written.
  constexpr int kUnset = 7;
  struct Case {
    const char* what;
    float otherX;  // the neighbour's x; the subject lies at 300
    int otherZ, otherMoving;
    int subjectFaceDown, subjectMoving, scattering, movex, force;
    float timer;
    int canClickOn, lastCard, flipCard, movexAfter;
  } cases[] = {
      {"no neighbour touching", 600, 5, 0, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0},
      {"higher neighbour over a face-up card", 330, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},
      {"higher neighbour over a face-down card", 330, 2, 0, 1, 0, 0, 1, 0, 0, 0, 0, 0, 0},
      {"neighbour of equal depth", 330, 1, 0, 1, 0, 0, 1, 0, 0, 1, 0, 1, 0},
      {"lower neighbour", 330, 0, 0, 0, 0, 0, 1, 0, 0, 1, 0, 0, 0},
      {"edges just touching count", 300 + 93, 2, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0},
      {"one pixel apart", 300 + 94, 2, 0, 0, 0, 0, 1, 0, 0, 1, 1, 0, 0},
      {"a moving neighbour is not counted", 330, 2, 1, 1, 0, 0, 1, 0, 0, 1, 1, 1, 0},
      {"a moving card decides nothing", 330, 2, 0, 1, 1, 0, 1, 0, 0, kUnset, kUnset, 0, 1},
      {"nothing while the mix-up runs", 330, 2, 0, 1, 0, 1, 1, 0, 0, kUnset, kUnset, 0, 1},
      {"nothing without the flag", 330, 2, 0, 1, 0, 0, 0, 0, 0, kUnset, kUnset, 0, 0},
      {"force runs it anyway", 330, 2, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1, 0},
      {"mid-flip: tested but not decided", 330, 2, 0, 0, 0, 0, 1, 0, 0.3f, kUnset, 0, 0, 0},
  };
  for (const Case& c : cases) {
    // Cards from the previous row would otherwise count as neighbours. With the outlines, 93
    // pixels apart still touch and 94 do not, although the faces are 96 wide.
    table->cards.Clear();
    CardPtr subject = OnTable(300, 300, 1);
    CardPtr other = OnTable(c.otherX, 300, c.otherZ);
    other->moving = c.otherMoving;
    subject->isFaceDown = c.subjectFaceDown;
    subject->moving = c.subjectMoving;
    subject->movex = c.movex;
    // A timer other than 0 means a flip is under way: lastCard is still updated, but clickability
    // and the flip request are left alone.
    subject->timer = c.timer;
    subject->canClickOn = subject->lastCard = kUnset;
    screen.scattering = c.scattering;
    subject->Overlap(c.force);
    EXPECT_EQ(subject->canClickOn, c.canClickOn) << c.what;
    EXPECT_EQ(subject->lastCard, c.lastCard) << c.what;
    EXPECT_EQ(subject->flipCard, c.flipCard) << c.what;
    EXPECT_EQ(subject->movex, c.movexAfter) << c.what;
  }
  screen.scattering = 0;
}

// Overlap1 differs from Overlap in two ways: a moving neighbour still covers, and the masks of the
// whole faces are compared rather than the slightly smaller outlines.
TEST_F(Cards, PixelOverlapCountsMovingNeighboursToo) {
  CardPtr subject = OnTable(300, 300, 1);
  CardPtr other = OnTable(330, 300, 2);
  other->moving = 1;
  subject->Overlap1();
  EXPECT_EQ(subject->canClickOn, 0);
  EXPECT_EQ(subject->lastCard, 0);
  other->SetPos(300 + 97, 300);  // the masks are the whole 96-pixel faces
  subject->Overlap1();
  EXPECT_EQ(subject->canClickOn, 1);
  EXPECT_EQ(subject->lastCard, 1);
}

TEST_F(Cards, AnUnclickableTableCardGreysIn88TicksAndClearsWhenMovingOrCovered) {
  CardPtr card = OnTable(300, 300, 1);
  card->isFaceDown = 0;
  card->ScaleX = 1;
  const int ticks = TicksUntil(*card, [&] { return card->r <= 220; });
  // The colour falls by 0.4 a tick: (255 - 220) / 0.4 = 87.5, so the 88th tick reaches 220, and
  // the value is held at exactly 220 rather than overshooting.
  EXPECT_EQ(ticks, 88);
  EXPECT_EQ(card->r, 220.0f);
  EXPECT_EQ(card->b, 220.0f);
  // A covered card is not greyed, so the colour climbs back by the same 0.4 steps.
  card->blocker3 = 1;
  card->Manage(0);
  EXPECT_FLOAT_EQ(card->r, 220.4f);
  // One step is already taken: 34.6 / 0.4 = 86.5, which needs 87 more ticks.
  EXPECT_EQ(TicksUntil(*card, [&] { return card->r == 255; }), 87);
  EXPECT_EQ(card->g, 255.0f);
  card->blocker3 = 0;
  card->canClickOn = 1;
  // Becoming clickable clears the tint in a single tick, unlike the gradual return of a covered
  // card.
  card->r = card->g = card->b = 230;
  card->Manage(0);
  EXPECT_EQ(card->r, 255.0f);

  // Only face-up cards of the table are tinted.
  auto elsewhere = TDiscardPile::Create();
  CardPtr discarded = Card();
  elsewhere->PutCard(discarded);
  CardPtr faceDown = OnTable(600, 300, 1);
  // Ten ticks of greying would bring the red down to about 251, enough to show a wrongly tinted
  // card.
  for (int i = 0; i < 10; ++i) {
    discarded->Manage(0);
    faceDown->Manage(0);
  }
  EXPECT_EQ(discarded->r, 255.0f);
  EXPECT_EQ(faceDown->r, 255.0f);
}

TEST_F(Cards, TheFacePreviewFadesInTo60PercentAndOutAgain) {
  CardPtr card = Card();
  card->magicShowFaceUp = 1;
  const int in = TicksUntil(*card, [&] { return card->magicFade == 1; });
  // 0.6 over 150 ticks is 0.004 a tick.
  EXPECT_EQ(in, 150);
  const float held = card->magicAlpha;
  // The last step may land a little above 0.6, so the reached value is stored and compared instead
  // of a fixed number.
  EXPECT_GE(held, 0.6f);
  card->Manage(0);
  EXPECT_EQ(card->magicAlpha, held);
  card->magicShowFaceUp = 0;
  card->Manage(0);
  EXPECT_LT(card->magicAlpha, held);
  // magicFade stays 1 during the fade-out and drops to 0 only when the alpha has run out, which
  // may end slightly below 0.
  EXPECT_EQ(card->magicFade, 1);
  TicksUntil(*card, [&] { return card->magicFade == 0; });
  EXPECT_LE(card->magicAlpha, 0.0f);
}

TEST_F(Cards, AScaleCounterGrowsTheCardUntilItRunsOut) {
  CardPtr card = Card();
  card->ScaleCounter = 10;
  card->ScaleXSpeed = 0.01f;
  card->ScaleYSpeed = 0.02f;
  // Only 10 of the 15 ticks may count: 10 * 0.01 gives 1.1 and 10 * 0.02 gives 1.2; the other five
  // must change nothing.
  for (int i = 0; i < 15; ++i) card->Manage(0);
  EXPECT_EQ(card->ScaleCounter, 0.0f);
  EXPECT_NEAR(card->ScaleX, 1.1f, 1e-5f);
  EXPECT_NEAR(card->ScaleY, 1.2f, 1e-5f);
}

// The shake field holds the number of the running phase, 1 to 6, and 0 at rest. cardScale shortens
// the swings and also slows them. ox, oy and startRotation are what the card returns to, so they
// must be set before the shake ends.
TEST_F(Cards, AShakeSwingsThroughItsPhasesAndEndsExactlyAtRest) {
  for (float scale : {1.0f, 0.5f}) {
    CardPtr card = Card();
    card->cardScale = scale;
    card->SetPos(200.5f, 300.25f);
    card->ox = 200.5f;
    card->oy = 300.25f;
    card->Rotation = card->startRotation = 7.5f;
    card->ShakeCard(0.2f);
    EXPECT_EQ(card->shake, 1);
    EXPECT_EQ(card->shakeSpeed, 0.2f);
    EXPECT_EQ(card->shakeTimer, 12 * scale);
    card->ShakeCard(0.9f);  // ignored while one runs
    EXPECT_EQ(card->shakeSpeed, 0.2f);

    const float t = 12 * scale;
    // The swing out, three full swings and the swing back scale with t, but the last phase is 12
    // ticks at either scale. Scale 1 gives 12, 24, 24, 24, 12, 12; scale 0.5 gives 6, 12, 12, 12,
    // 6, 12.
    const float expected[] = {t, 2 * t, 2 * t, 2 * t, t, 12};
    int phase = 1, length = 0;
    float lowest = card->Rotation;
    for (int tick = 0; tick < 500 && card->shake != 0; ++tick) {
      // The pushes add up over the whole shake, so the exact end position proves it is restored
      // from ox and oy and not reached by undoing the swings.
      card->x += 1;  // knocked about meanwhile
      card->Manage(0);
      lowest = std::min(lowest, card->Rotation);
      ++length;
      // The change from phase 6 to 0 also lands here, so the last phase's length is checked before
      // the loop ends.
      if (card->shake != phase) {
        EXPECT_EQ(length, expected[phase - 1]) << "phase " << phase << " at scale " << scale;
        phase = card->shake;
        length = 0;
      }
    }
    EXPECT_EQ(card->shake, 0);
    EXPECT_EQ(card->x, 200.5f);
    EXPECT_EQ(card->y, 300.25f);
    EXPECT_EQ(card->Rotation, 7.5f);
    // The first swing goes down by speed * scale for t ticks: 0.2 * 1 * 12 = 2.4 to 5.1 at full
    // scale, and 0.2 * 0.5 * 6 = 0.6 to 6.9 at half.
    EXPECT_NEAR(lowest, 7.5f - 0.2f * scale * t, 1e-4f);
  }
}

TEST_F(Cards, LeavingTheScreenRemovesTheCardAndTheWalkGoesOn) {
  // The lower limit is half a card, 68, below the screen and the upper is two card heights, 274,
  // above it. A card exactly on a limit stays, half a pixel further removes it, and without
  // deleteWhenOffScreen no distance does.
  const float bottom = ScreenHeight + 68, top = -2 * 137;
  struct Case {
    float y;
    int deleteWhenOffScreen;
    bool removed;
  } cases[] = {{bottom, 1, false}, {bottom + 0.5f, 1, true}, {top, 1, false}, {top - 0.5f, 1, true}, {2000, 0, false}};
  for (const Case& c : cases) {
    auto pile = TDiscardPile::Create();
    CardPtr first = Card(), leaving = Card(), last = Card();
    for (const CardPtr& card : {first, leaving, last}) {
      pile->PutCard(card);
      // With the preview switched on, a tick raises magicAlpha above 0, which makes it a mark that
      // the card was ticked.
      card->magicShowFaceUp = 1;
    }
    leaving->y = c.y;
    leaving->deleteWhenOffScreen = c.deleteWhenOffScreen;
    // The middle card takes itself out of the list while the pile is walking it; the walk must not
    // skip the card that follows.
    pile->Manage();
    EXPECT_EQ(pile->cards.Contains(leaving), !c.removed) << c.y;
    EXPECT_EQ(pile->cards.Count(), c.removed ? 2 : 3) << c.y;
    EXPECT_GT(last->magicAlpha, 0.0f) << "the card after it had its tick";
  }
}

// A free place holds 0, so {7, 0, 3, 0, 0} is filled at index 1 and no other entry changes. With
// all five places taken nothing is stored, yet the tokens are rebuilt and token 0 is raised.
TEST_F(Cards, AWildCardLeavingTheScreenFillsTheFirstFreeTokenPlace) {
  struct Case {
    std::array<int, TSaveData::maxNoOfWildCards> before;
    int place;  // -1: nothing stored
    int raised;
  } cases[] = {{{0, 0, 0, 0, 0}, 0, 0}, {{7, 0, 3, 0, 0}, 1, 1}, {{1, 2, 3, 4, 5}, -1, 0}};
  for (const Case& c : cases) {
    screen.calls.clear();
    screen.Player.SaveData.wildCards = c.before;
    auto pile = TDiscardPile::Create();
    CardPtr wild = Card("wild", 0, 0);
    pile->PutCard(wild);
    wild->deleteWhenOffScreen = 1;
    wild->y = ScreenHeight + 200;
    const std::vector<std::string> log = DebugLogLinesOf([&] { wild->Manage(0); });
    EXPECT_EQ(pile->cards.Count(), 0);
    EXPECT_NE(std::find(log.begin(), log.end(), "add wild card"), log.end());
    for (int i = 0; i < 5; ++i) {
      const int now = screen.Player.SaveData.wildCards[i];
      if (i == c.place) {
        // The stored value is not predictable here, so only its range of 1 to 13 is checked.
        EXPECT_GE(now, 1);
        EXPECT_LE(now, 13);
      } else {
        EXPECT_EQ(now, c.before[i]) << "place " << i;
      }
    }
    // The order matters in this comparison: the tokens are created first, then the one for the
    // filled place is raised.
    EXPECT_EQ(screen.calls, (std::vector<std::string>{"create wild cards", "raise token " + std::to_string(c.raised)}));
  }
  // Other cards leaving the screen make no token.
  screen.calls.clear();
  auto pile = TDiscardPile::Create();
  CardPtr money = Card("money", 0, 0);
  pile->PutCard(money);
  money->deleteWhenOffScreen = 1;
  money->y = ScreenHeight + 200;
  money->Manage(0);
  EXPECT_TRUE(screen.calls.empty());
}

TEST_F(Cards, ARemovedBlockerIsDroppedOnceItHasLeftTheScreen) {
  CardPtr card = Card();
  card->blocker = TCardBlocker::CreateSpecial(bank.Find("blocker3"), 300, 300, TCardBlocker::BLOCKER3, 0);
  card->blocker->state = TCardBlocker::REMOVE;
  // y is written after creation, because this kind starts its entry above the screen; on screen, a
  // removed blocker must be kept so that its fade can still show.
  card->blocker->y = 300;
  card->Manage(0);
  ASSERT_TRUE(card->blocker);
  // ScreenHeight + 100 is where a faded-out blocker parks itself, so this is the state the card
  // sees after a real removal.
  card->blocker->y = ScreenHeight + 100;
  card->Manage(0);
  EXPECT_FALSE(card->blocker);
  card->blocker = TCardBlocker::CreateSpecial(bank.Find("blocker3"), 300, 300, TCardBlocker::BLOCKER3, 0);
  card->blocker->y = ScreenHeight + 100;  // off the screen but resting: kept
  card->Manage(0);
  EXPECT_TRUE(card->blocker);
}

class CardDraw : public Cards {
 protected:
  // Clears the recorder first, so the names and h.draws describe this one Draw, in drawing order.
  // A frame other than 0 is appended, as in "cards1#30"; frame 0 shows as plain "cards1".
  std::vector<std::string> Drawn(TCard& card) {
    h.draws.clear();
    card.Draw();
    std::vector<std::string> names;
    for (const DrawRecord& d : h.draws)
      names.push_back(LowerCase(d.image) + (d.frame ? "#" + std::to_string(d.frame) : ""));
    return names;
  }
};

TEST_F(CardDraw, TheGlowGoesBehindAndFaintlyOverTheCard) {
  CardPtr card = Card("hearts", 5, 30);
  card->GlowMode = 3;
  card->Glow = 0.5f;
  card->setGlowRGB(1, 0.5f, 0);
  EXPECT_EQ(Drawn(*card), (std::vector<std::string>{"glowcard", "cards1#30", "glowcard"}));
  EXPECT_EQ(h.draws[0].blend, BLEND_LIGHT);
  // Glow colour times strength times 255, cut to a whole number: 1 * 0.5 * 255 = 127.5 gives 127,
  // and 0.5 * 0.5 * 255 = 63.75 gives 63.
  EXPECT_EQ(h.draws[0].r, 127);
  EXPECT_EQ(h.draws[0].g, 63);
  EXPECT_EQ(h.draws[0].b, 0);
  // The face must be back on normal blending between the two light passes, or it would be added to
  // the background.
  EXPECT_EQ(h.draws[1].blend, BLEND_ALPHA);
  EXPECT_EQ(h.draws[2].r, 20);
  EXPECT_EQ(h.draws[2].blend, BLEND_LIGHT);
}

TEST_F(CardDraw, AGlowThatHasFadedOutIsNotDrawn) {
  CardPtr card = Card("hearts", 5, 30);
  card->GlowMode = 2;
  // The mode is still on, so the strength alone must stop both glow draws.
  card->Glow = 0;
  EXPECT_EQ(Drawn(*card), (std::vector<std::string>{"cards1#30"}));
}

TEST_F(CardDraw, TheChefHatShowsOverTheBackExceptInHardMode) {
  CardPtr card = Card("hearts", 5, 30);
  card->chefHat = 1;
  card->specialImage = card->chefImage;
  const std::string hat = LowerCase(card->chefImage->name);
  card->isFaceDown = 1;
  // The negative scale means face down. The back is drawn with its absolute value, while the hat
  // keeps the sign.
  card->ScaleX = -0.5f;
  card->Rotation = 12;
  card->Alpha = 0.75f;
  screen.Player.SaveData.gameMode = 2;
  EXPECT_EQ(Drawn(*card), (std::vector<std::string>{"backcard", hat}));
  EXPECT_EQ(h.draws[0].scaleX, 0.5f);  // the back is drawn unmirrored
  EXPECT_EQ(h.draws[0].rotation, 12.0f);
  EXPECT_EQ(h.draws[1].scaleX, -0.5f);
  EXPECT_EQ(h.draws[1].alpha, 0.75f);
  // The same card in mode 3 loses only the hat over its back, so the card no longer gives away
  // what it holds.
  screen.Player.SaveData.gameMode = 3;
  EXPECT_EQ(Drawn(*card), (std::vector<std::string>{"backcard"}));

  // Face up: the face, the hat, and the hat again.
  card->ScaleX = 1;
  screen.Player.SaveData.gameMode = 1;
  EXPECT_EQ(Drawn(*card), (std::vector<std::string>{"cards1#30", hat, hat}));
  // A special card without a hat shows only its picture.
  card->chefHat = 0;
  card->specialCard = 1;
  card->specialImage = card->unblocker2Image;
  EXPECT_EQ(Drawn(*card), (std::vector<std::string>{"unblocker2"}));
}

TEST_F(CardDraw, ThePreviewShowsTheFaceMirroredOverTheBack) {
  CardPtr card = Card("clubs", 1, 0);
  card->isFaceDown = 1;
  card->ScaleX = -1;
  // The preview is drawn with this alpha even though magicShowFaceUp is off, as happens during a
  // fade-out. Card position 0 is frame 0, hence no frame suffix.
  card->magicAlpha = 0.4f;
  EXPECT_EQ(Drawn(*card), (std::vector<std::string>{"backcard", "cards1"}));
  EXPECT_EQ(h.draws[1].alpha, 0.4f);
  EXPECT_EQ(h.draws[1].scaleX, -1.0f);
  card->moving = 1;  // a fading preview is hidden in flight unless it is switched on
  EXPECT_EQ(Drawn(*card), (std::vector<std::string>{"backcard"}));
  card->magicShowFaceUp = 1;
  EXPECT_EQ(Drawn(*card), (std::vector<std::string>{"backcard", "cards1"}));
}

// Four conditions must hold together for the tint: in the table pile, not clickable, not moving
// and not covered. Each later row breaks one of them and must draw at full 255.
TEST_F(CardDraw, OnlyAnUnclickableRestingTableCardIsTinted) {
  struct Case {
    const char* what;
    bool onTable;
    int canClickOn, moving, blocker;
    int expectedR;
  } cases[] = {
      {"resting, unclickable, on the table", true, 0, 0, 0, 221},
      {"clickable", true, 1, 0, 0, 255},
      {"moving", true, 0, 1, 0, 255},
      {"covered", true, 0, 0, 1, 255},
      {"on the discard pile", false, 0, 0, 0, 255},
  };
  for (const Case& c : cases) {
    CardPtr card = Card();
    if (c.onTable) table->PutCard(card);
    card->canClickOn = c.canClickOn;
    card->moving = c.moving;
    card->blocker5 = c.blocker;
    // A fraction shows that the colour is cut and not rounded: 221.7 is drawn as 221.
    card->r = card->g = card->b = 221.7f;
    Drawn(*card);
    ASSERT_EQ(h.draws.size(), 1u) << c.what;
    EXPECT_EQ(h.draws[0].r, c.expectedR) << c.what;
  }
  // The drawing state is handed back plain.
  int r, g, b;
  // A card sets colour, alpha, rotation and scale for its own pictures; left behind, they would
  // affect whatever is drawn next.
  GetColor(r, g, b);
  float sx, sy;
  GetScale(sx, sy);
  EXPECT_EQ(r + g + b, 3 * 255);
  EXPECT_EQ(GetAlpha(), 1.0f);
  EXPECT_EQ(GetRotation(), 0.0f);
  EXPECT_EQ(sx, 1.0f);
}

}  // namespace
