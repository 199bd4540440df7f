// The blocker sprite's life on its own: each kind's entry effect, the wait for the table's
// intro, resting on its point, and the removal fading out and parking below the screen.
#include <gtest/gtest.h>

#include "core/program_globals.h"
#include "platform/animation.h"
#include "platform/image_bank.h"
#include "table/card_blocker.h"
#include "table/game_screen.h"
#include "table_fixture.h"

namespace {

// Drives a blocker by hand through Update, with no card and no screen loop, so a test decides how
// many ticks pass and can write state, playerRemoved or the intro's phase between them. Make gives
// a sprite whose final place is (300, 400) at rotation -10, and Settle brings it to rest there.
class Blocker : public TableTest {
 protected:
  BlockerPtr Make(int kind) {
    // The size is set before the blocker is created; the burst test counts on half of this height,
    // 20.
    image_->w = image_->h = 40;
    return TCardBlocker::CreateSpecial(image_, 300, 400, kind, -10);
  }
  // Ticks until it rests; the ticks taken.
  int Settle(TCardBlocker& b) {
    for (int tick = 1; tick <= 1000; ++tick) {
      b.Update();
      if (b.state == TCardBlocker::ONCARD) return tick;
    }
    // The limit turns a stuck entry into a failure with -1 instead of an endless loop.
    ADD_FAILURE() << "never came to rest";
    return -1;
  }
  TGameScreen& screen_ = screen;
  ImagePtr image_ = std::make_shared<TGameImage>();
};

TEST_F(Blocker, EachKindComesInByItsOwnEffectAndRestsOnItsPoint) {
  // These are the values straight after creation, before any Update; whatever the start, the entry
  // must end at scale 1, alpha 1 and rotation -10.
  struct Case {
    int kind;
    float startY, startScale, startAlpha, startRotation;
  } cases[] = {
      {TCardBlocker::BLOCKER1, 400, 0, 1, -10}, {TCardBlocker::BLOCKER2, 400, 1, 0, -10},
      {TCardBlocker::BLOCKER3, -40, 1, 1, 0},   {TCardBlocker::BLOCKER4, -40, 3, 0, -10},
      {TCardBlocker::BLOCKER5, 400, 0, 1, -10},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    const BlockerPtr b = Make(c.kind);
    EXPECT_EQ(b->y, c.startY);
    EXPECT_EQ(b->ScaleX, c.startScale);
    EXPECT_EQ(b->Alpha, c.startAlpha);
    EXPECT_EQ(b->Rotation, c.startRotation);
    const int ticks = Settle(*b);
    // 1 / 0.0065 is about 153.8, so the entry needs roughly 154 ticks; the bounds leave room for
    // rounding.
    EXPECT_GT(ticks, 150);
    EXPECT_LT(ticks, 160) << "a tween at 0.0065 per tick";
    EXPECT_EQ(b->x, 300);
    EXPECT_EQ(b->y, 400);
    EXPECT_FLOAT_EQ(b->ScaleX, 1);
    EXPECT_FLOAT_EQ(b->Alpha, 1);
    EXPECT_FLOAT_EQ(b->Rotation, -10);
    // ONCARD is reached first; moving is only required to read 0 after one further Update.
    b->Update();
    EXPECT_EQ(b->moving, 0);
  }
}

TEST_F(Blocker, ItWaitsForTheIntrosFirstPhase) {
  screen_.IntroAnim = TAnimation::Create(1000);
  screen_.IntroAnim->AddPhase(500);
  screen_.IntroAnim->Start();
  const BlockerPtr b = Make(TCardBlocker::BLOCKER3);
  for (int i = 0; i < 20; ++i) b->Update();
  EXPECT_EQ(b->go, 0);
  EXPECT_EQ(b->y, -40) << "nothing moves yet";
  // The phase is written directly because nothing here ticks the animation; the next Update alone
  // must start the entry.
  screen_.IntroAnim->CurrentPhase = 1;
  b->Update();
  EXPECT_EQ(b->go, 1);
  EXPECT_GT(Settle(*b), 0);
}

TEST_F(Blocker, ARemovalFadesOutAndParksBelowTheScreen) {
  const BlockerPtr b = Make(TCardBlocker::BLOCKER2);
  Settle(*b);
  b->Update();
  b->state = TCardBlocker::REMOVE;
  // 30 updates land inside the fade and the 100 after them run past its end, so the move below the
  // screen is seen to wait for alpha 0.
  for (int i = 0; i < 30; ++i) b->Update();
  EXPECT_GT(b->Alpha, 0);
  EXPECT_LT(b->Alpha, 1);
  EXPECT_EQ(b->y, 400) << "still on the card while it fades";
  for (int i = 0; i < 100; ++i) b->Update();
  EXPECT_FLOAT_EQ(b->Alpha, 0);
  EXPECT_EQ(b->y, ScreenHeight + 100);
  EXPECT_EQ(b->OutOfBounds(), 1);
}

TEST_F(Blocker, ThePlayersRemovalBurstsIntoARingAndTheItemsPieceOnce) {
  struct Case {
    int kind, playerRemoved, particles;
  } cases[] = {
      {TCardBlocker::BLOCKER2, 1, 37 + 16}, {TCardBlocker::BLOCKER3, 1, 37 + 1}, {TCardBlocker::BLOCKER2, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    particles.Clear();
    const BlockerPtr b = Make(c.kind);
    Settle(*b);
    b->Update();
    b->state = TCardBlocker::REMOVE;
    b->playerRemoved = c.playerRemoved;
    b->Update();
    // A second Update in the REMOVE state must add nothing, or the count would exceed one burst.
    b->Update();
    EXPECT_EQ(particles.Count(), c.particles);
  }
}

// Only the snowdrift stands on its base (its handle at the bottom), so only its burst is raised
// by half its height to come from its middle.
TEST_F(Blocker, TheBurstComesFromTheMiddleOfTheSprite) {
  const std::pair<int, float> cases[] = {
      {TCardBlocker::BLOCKER1, 400 - 20}, {TCardBlocker::BLOCKER4, 400}, {TCardBlocker::BLOCKER2, 400}};
  for (const auto& [kind, middle] : cases) {
    SCOPED_TRACE(kind);
    const BlockerPtr b = Make(kind);
    Settle(*b);
    b->Update();
    particles.Clear();  // the icing's landing pieces
    b->state = TCardBlocker::REMOVE;
    b->playerRemoved = 1;
    b->Update();
    // Without this an empty list would pass the loop below unchecked.
    ASSERT_GT(particles.Count(), 0);
    for (const ParticlePtr& p : particles) EXPECT_FLOAT_EQ(p->y, middle);
  }
}

TEST_F(Blocker, OneTakenOffBeforeItsEntryStillFadesAway) {
  screen_.IntroAnim = TAnimation::Create(1000);
  screen_.IntroAnim->AddPhase(500);
  screen_.IntroAnim->Start();
  const BlockerPtr b = Make(TCardBlocker::BLOCKER5);
  b->Update();
  ASSERT_EQ(b->go, 0);
  b->state = TCardBlocker::REMOVE;
  // The intro's phase is never advanced here, so the removal must finish although the entry never
  // began.
  for (int i = 0; i < 200; ++i) b->Update();
  EXPECT_EQ(b->OutOfBounds(), 1);
}

}  // namespace
