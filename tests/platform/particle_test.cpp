// Particles and their lists: tween arrival and eases, fades and envelopes against the alpha
// once-guards, delays, phases, wobble, life, bounds, list order, walks that change the list,
// and what the draw records.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/draw.h"
#include "platform/particle_list.h"
#include "support/headless_game.h"
#include "support/tick_screen.h"

namespace {

// The picture is opaque white, all four bytes of each pixel being 255, and its name DOT is what a
// draw record later reports as its image. The cast comes first so that the product of the sizes is
// computed in size_t.
ImagePtr Dot(int w = 20, int h = 20) {
  Pixmap p;
  p.w = w;
  p.h = h;
  p.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
  return TGameImage::CreateFromImage(PictureFromPixmap(p, 0, "dot"), "DOT", 1);
}

class Particle : public ::testing::Test {
 protected:
  HeadlessGame h;
  TickScreen screen;
  TParticleList list;
  ImagePtr dot = Dot();

  // A still particle in the middle of the screen, no fade, no limits.
  ParticlePtr Still(float x = 500, float y = 400) { return list.AddNew(x, y, dot, 0, 0, 0, 0, 0, 0, 0, 1, 0); }
  // Manages the list for n ticks, calling `each` after every update with the tick number.
  void Run(int n, const std::function<void(int)>& each = nullptr) {
    const int before = screen.tick;
    screen.step = [&](int t) {
      list.Manage();
      if (each) each(t - before);
    };
    h.Ticks(n);
    // The step refers to `before` and `each`, which end with this call, so it must not stay
    // installed for later ticks.
    screen.step = nullptr;
  }
  // LifeAndBounds writes this global, which would otherwise shift the window's edges for the tests
  // that follow.
  void TearDown() override { WideScreenOffSetX = 0; }
};

struct ArrivalCase {
  float moveSpeed;
  int arrivalTick;
};

TEST_F(Particle, TweensArriveByThirtyTwoBitAccumulationAndReportEveryTickAfter) {
  // The timer adds the speed in 32-bit floats on every tick and arrives when it reaches 1. A
  // hundred steps of 0.01f add up to slightly less than 1, so arrival takes 101 ticks; 0.008f
  // makes it in exactly 125, and 0.0075f needs 134 because 133 steps give only 0.9975.
  const ArrivalCase cases[] = {{0.01f, 101}, {0.009f, 112}, {0.008f, 125}, {0.0075f, 134}, {0.005f, 201}, {0.5f, 2}};
  for (const ArrivalCase& c : cases) {
    list.Clear();
    ParticlePtr p = Still(100, 100);
    p->endX = 300;
    p->endY = 50;
    p->moveSpeed = c.moveSpeed;
    std::vector<int> calls;
    p->DestinationReached = [&](TParticle&) { calls.push_back(screen.tick); };
    const int first = screen.tick + 1;
    // Nine ticks past the arrival make ten calls in all, the arrival's own included.
    Run(c.arrivalTick + 9);
    ASSERT_FALSE(calls.empty()) << c.moveSpeed;
    // Turns the screen's running tick number into a count from 1 for this case.
    EXPECT_EQ(calls.front() - first + 1, c.arrivalTick) << c.moveSpeed;
    EXPECT_EQ(calls.size(), 10u) << "called in every tick once arrived, speed " << c.moveSpeed;
    EXPECT_FLOAT_EQ(p->x, 300);
    EXPECT_FLOAT_EQ(p->y, 50);
  }
}

struct EaseCase {
  int kind;
  float quarter, threeQuarters;  // share of the way at u = 0.25 and 0.75
};

TEST_F(Particle, TweenKindsEaseEachAxisAndTheScaleFollowsX) {
  // The expected shares of kind 1 fit 3u² - 2u³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Kind
  // 2 has the squares of those shares, and kind 3 mirrors kind 2, as 1 - 0.7119140625 =
  // 0.2880859375. Kind 4 gives 2u² in the first half. The unknown kind 99 must behave like kind 1.
  const EaseCase cases[] = {
      {1, 0.15625f, 0.84375f}, {2, 0.0244140625f, 0.7119140625f}, {3, 0.2880859375f, 0.9755859375f},
      {4, 0.125f, 0.875f},     {5, 0.015625f, 0.984375f},         {99, 0.15625f, 0.84375f},
  };
  for (const EaseCase& c : cases) {
    list.Clear();
    ParticlePtr p = Still(0, 0);
    p->endX = 1000;
    p->endY = 500;
    p->tweenTypeX = c.kind;
    p->tweenTypeY = 1;
    // A quarter is exact in binary, so one update gives u = 0.25 and two more give 0.75 with no
    // rounding.
    p->moveSpeed = 0.25f;
    p->tweenScale = 1;
    p->startScale = 1;
    p->endScale = 0.5f;
    p->NoOutOfBounds = 1;
    Run(1);
    EXPECT_NEAR(p->x, 1000 * c.quarter, 1e-3) << "kind " << c.kind;
    EXPECT_NEAR(p->y, 500 * 0.15625f, 1e-3) << "y keeps its own kind";
    // The scale takes the eased share of x, not the plain timer or the share of y: for kind 2 it
    // is 1 - 0.5 * 0.0244 = 0.988, while y is already at 0.156 of its way.
    EXPECT_NEAR(p->ScaleX, 1 - 0.5f * c.quarter, 1e-5) << "kind " << c.kind;
    Run(2);
    EXPECT_NEAR(p->x, 1000 * c.threeQuarters, 1e-3) << "kind " << c.kind;
  }
}

struct AlphaAt {
  int tick;
  float alpha;
};

// The fade times are in milliseconds, while the samples and the death are in ticks of 5 ms counted
// from 1. The death tick is the first one after whose update the list is empty.
struct FadeCase {
  std::string what;
  float fadeMs, maxAlpha;
  float in, hold, out;  // SetFade when any is non-zero
  std::vector<AlphaAt> samples;
  int deathTick;
};

TEST_F(Particle, FadesAndEnvelopes) {
  // In the third row 100, 200 and 100 ms are 20, 40 and 20 ticks: the rise is half done at tick
  // 10, the hold lasts from 20 to 60, the fall is half done at 70 and the particle goes at 80. In
  // the fifth row the plain fade of 300 ms would have ended at tick 60, but the envelope's 650 ms
  // carry the particle on to tick 130.
  const FadeCase cases[] = {
      {"a plain fade falls from the start", 600, 1, 0, 0, 0, {{60, 0.5f}, {119, 1 / 120.0f}}, 120},
      {"the plain fade falls from maxAlpha", 600, 0.5f, 0, 0, 0, {{60, 0.25f}}, 120},
      {"an envelope rises, holds and falls", 0, 1, 100, 200, 100, {{10, 0.5f}, {20, 1}, {60, 1}, {70, 0.5f}}, 80},
      {"it peaks at maxAlpha", 0, 0.7f, 250, 300, 500, {{25, 0.35f}, {50, 0.7f}, {110, 0.7f}, {160, 0.35f}}, 210},
      {"SetFade replaces the plain fade", 300, 1, 50, 350, 250, {{10, 1}, {60, 1}, {80, 1}, {105, 0.5f}}, 130},
      {"a fall alone starts at once", 0, 1, 0, 0, 300, {{1, 59 / 60.0f}, {30, 0.5f}}, 60},
  };
  for (const FadeCase& c : cases) {
    list.Clear();
    ParticlePtr p = list.AddNew(500, 400, dot, 0, 0, 0, c.fadeMs, 0, 0, 0, 1, 0);
    // Written after the particle was made, so the plain fade has to read the maximum as it runs:
    // half of 0.5 is the 0.25 expected at tick 60.
    p->maxAlpha = c.maxAlpha;
    // Rows without an envelope must not call SetFade, as it would take the place of the plain fade
    // they test.
    if (c.in > 0 || c.hold > 0 || c.out > 0) p->SetFade(c.in, c.hold, c.out);
    if (c.in > 0) {
      EXPECT_FLOAT_EQ(p->Alpha, 0) << c.what << ": a rise starts from nothing at once";
    }
    int died = 0;
    Run(c.deathTick + 5, [&](int t) {
      for (const AlphaAt& s : c.samples) {
        if (s.tick == t) {
          EXPECT_NEAR(p->Alpha, s.alpha, 1e-5) << c.what << " at tick " << t;
        }
      }
      // The handle `p` keeps the particle readable after the list has dropped it, so the end is
      // seen from the count and not from the pointer.
      if (!died && list.Count() == 0) died = t;
    });
    EXPECT_EQ(died, c.deathTick) << c.what;
  }
}

TEST_F(Particle, WithoutAFadeTheAlphaIsNeverTouched) {
  // This one moves, falls, spins, grows and uses the light blend, so none of those steps may
  // disturb the alpha either. It drifts too little in 1000 ticks to leave the screen.
  ParticlePtr plain = list.AddNew(500, 400, dot, 0.01f, -0.01f, 0.0001f, 0, 1, 1, 2, 1, 0.0001f);
  ParticlePtr guarded = Still();
  guarded->Alpha = 0.999f;
  Run(1000);
  // The comparison is exact on purpose: callbacks test for an alpha of exactly 1, and a rounding
  // error in the last bit would make them miss their one chance.
  EXPECT_EQ(plain->Alpha, 1.0f);
  EXPECT_EQ(guarded->Alpha, 0.999f);
}

// The arrival callbacks' once-guards: act while the alpha is exactly 1, then mark it.
TEST_F(Particle, OnceGuardsActOnceAlthoughArrivalIsReportedEveryTick) {
  struct Guard {
    std::string what;
    std::function<void(TParticle&)> mark;
  };
  // Writing the alpha and starting the fall must work in either order. The last guard writes no
  // alpha at all and relies on the fall having begun by the next report: the first step of a 300
  // ms fall already gives 59/60.
  const Guard guards[] = {
      {"SetFade then 0.999",
       [](TParticle& p) {
         p.SetFade(0, 0, 300);
         p.Alpha = 0.999f;
       }},
      {"0.9 then SetFade",
       [](TParticle& p) {
         p.Alpha = 0.9f;
         p.SetFade(0, 0, 250);
       }},
      {"SetFade alone", [](TParticle& p) { p.SetFade(0, 0, 300); }},
  };
  for (const Guard& g : guards) {
    list.Clear();
    ParticlePtr p = Still();
    p->endX = 600;
    p->moveSpeed = 0.5f;
    int acted = 0, reported = 0;
    p->DestinationReached = [&](TParticle& q) {
      ++reported;
      // Arrival comes in the second update and is then reported on each tick, so this test alone
      // keeps the action from being repeated.
      if (q.Alpha == 1.0f) {
        ++acted;
        g.mark(q);
      }
    };
    // Arrival at tick 2 plus the longest fall, 60 ticks, ends well inside the 100.
    Run(100);
    EXPECT_EQ(acted, 1) << g.what;
    EXPECT_GT(reported, 40) << g.what;
    EXPECT_EQ(list.Count(), 0) << g.what << ": the fade ends it";
  }
}

TEST_F(Particle, DelaysHoldTheParticleInMillisecondsOrWrittenTicks) {
  struct DelayCase {
    std::string what;
    std::function<void(TParticle&)> set;
    int firstMove;
  };
  // A delay loses 1 on every update and holds the particle while any of it is left. SetDelay
  // divides by 5 ms without rounding: 7 ms is 1.4, which goes to 0.4 and then -0.6, so two updates
  // are held and the third one moves.
  const DelayCase cases[] = {
      {"SetDelay(50) is 10 ticks", [](TParticle& p) { p.SetDelay(50); }, 11},
      {"DelayCounter is written in ticks", [](TParticle& p) { p.DelayCounter = 8; }, 9},
      {"SetDelay(7) is 1.4 ticks", [](TParticle& p) { p.SetDelay(7); }, 3},
  };
  for (const DelayCase& c : cases) {
    list.Clear();
    ParticlePtr p = list.AddNew(500, 400, dot, 1, 0, 0, 0, 0, 0, 0, 1, 0);
    c.set(*p);
    int firstMove = 0, drawnWhileHeld = 0;
    Run(15, [&](int t) {
      if (!firstMove && p->x != 500.0f) firstMove = t;
      // Emptied on every tick so that the count below covers only the draw made in this one.
      h.draws.clear();
      list.Draw();
      if (p->x == 500.0f && p->DelayCounter > 0) drawnWhileHeld += static_cast<int>(h.draws.size());
    });
    EXPECT_EQ(firstMove, c.firstMove) << c.what;
    EXPECT_EQ(drawnWhileHeld, 0) << c.what;
    // The particle moves in each tick from the first move to the 15th, both included: with a first
    // move at 11 that is five steps, to 505.
    EXPECT_FLOAT_EQ(p->x, 500.0f + (16 - c.firstMove)) << c.what;
  }
}

TEST_F(Particle, PhasesSwitchMotionAndCarryTheFadeOn) {
  // The praise sign: two 1100 ms phases, the first fading (100, 800, 2500), the second
  // (0, 0, 500) from wherever the first had got to.
  ParticlePtr p = list.AddNew(512, 384, dot, 0, -0.1f, 0, 0, 0, 0, 0, 0.25f, 0.003f);
  // A phase takes its length in milliseconds, the two speeds, the gravity, the scale speed and the
  // three fade times. Its motion replaces what AddNew was given, so the scale grows by 0.004 a
  // tick and not by 0.003.
  p->AddPhase(1100, 0, -0.1f, 0, 0.004f, 100, 800, 2500);
  p->AddPhase(1100, 0, 0.5f, 0, 0.004f, 0, 0, 500);
  p->StartPhases();
  // The first phase begins with a rise, so the alpha must drop to nothing before the first update;
  // otherwise a full-strength frame could show.
  EXPECT_FLOAT_EQ(p->Alpha, 0);
  float yAt220 = 0;
  int died = 0;
  Run(800, [&](int t) {
    if (t == 20 || t == 180) {
      EXPECT_NEAR(p->Alpha, 1.0f, 1e-6) << t;
    }
    if (t == 220) {
      // The rise takes 20 ticks and the hold 160, so the fall starts at tick 180. It would last
      // 500 ticks, and the phase's end at tick 220 cuts it off after 40: 1 - 40/500 = 0.92.
      EXPECT_NEAR(p->Alpha, 0.92f, 1e-5) << "40 ticks into the first fall";
      EXPECT_NEAR(p->ScaleX, 0.25f + 220 * 0.004f, 1e-4);
      yAt220 = p->y;
    }
    if (t == 270) {
      // The second fall is 100 ticks long and begins at tick 220, so 50 ticks later half of 0.92
      // is left.
      EXPECT_NEAR(p->Alpha, 0.46f, 1e-5) << "the second fall starts from 0.92";
    }
    if (t == 230) {
      EXPECT_NEAR(p->y - yAt220, 5.0f, 1e-3) << "the second phase's speed";
    }
    if (!died && list.Count() == 0) died = t;
  });
  // The fall runs out at 220 + 100, long before the second phase's own 220 ticks are over, so a
  // finished fade outranks a running phase.
  EXPECT_EQ(died, 320) << "the second phase's 500 ms fall ends it";
}

TEST_F(Particle, LifeAndBounds) {
  ParticlePtr mortal = list.AddNew(500, 400, dot, 0, 0, 0, 0, 0, 0, 0, 1, 0, 100);
  int lifeEnd = 0;
  Run(30, [&](int t) {
    if (!lifeEnd && list.Count() == 0) lifeEnd = t;
  });
  // A life of 100 ms is 20 ticks.
  EXPECT_EQ(lifeEnd, 20);

  struct BoundsCase {
    int wide;
    float scale;
    int noOutOfBounds;
    int deathTick;  // 0: alive after 400 ticks
  };
  // A 20-pixel dot leaving to the left at 1 pixel a tick dies once it is its own size past
  // the window's edge.
  for (BoundsCase c :
       {BoundsCase{0, 1, 0, 21}, BoundsCase{171, 1, 0, 192}, BoundsCase{0, 2, 0, 41}, BoundsCase{0, 1, 1, 0}}) {
    // The edge lies further out by this offset and the size counts with its scale. With no offset
    // the dot is still alive at x = -20 and dies at -21, in tick 21. An offset of 171 moves that
    // to tick 192, and a doubled scale to 41.
    WideScreenOffSetX = c.wide;
    list.Clear();
    ParticlePtr p = list.AddNew(0, 400, dot, -1, 0, 0, 0, 0, 0, 0, c.scale, 0);
    p->NoOutOfBounds = c.noOutOfBounds;
    int death = 0;
    Run(400, [&](int t) {
      if (!death && list.Count() == 0) death = t;
    });
    EXPECT_EQ(death, c.deathTick) << c.wide << " " << c.scale;
  }
}

TEST_F(Particle, SineWobblesAboutTheMovingCentre) {
  struct WobbleCase {
    int direction;
    int tick;
    float x;
  };
  // The counter advances one degree a tick and the swing is 15 pixels. At tick 90 the sine is 1
  // and x is the full 15 from the centre at 190; at tick 30 it is 0.5, giving 7.5; at 180 it is
  // back at the centre. Direction 1 turns the swing round.
  for (WobbleCase c : {WobbleCase{0, 90, 190 + 15}, WobbleCase{1, 90, 190 - 15}, WobbleCase{0, 30, 130 + 7.5f},
                       WobbleCase{0, 180, 280}}) {
    list.Clear();
    ParticlePtr p = list.AddNew(100, 400, dot, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 1);
    p->sineDirection = c.direction;
    Run(c.tick);
    EXPECT_NEAR(p->x, c.x, 1e-3) << c.direction << " " << c.tick;
    EXPECT_NEAR(p->centreX, 100.0f + c.tick, 1e-3);
  }

  // With its own motion the particle places itself, and the counter still runs for it.
  list.Clear();
  ParticlePtr snow = list.AddNew(100, 0, dot, 0.5f, 0, 0.003f, 0, 0, 0, 0, 1, 0, 0, 0, 1);
  int moves = 0;
  // A particle with this function gets neither speed nor gravity applied for it, so the function
  // has to advance the centre and place x from it.
  snow->UserMove = [&](TParticle& q) {
    ++moves;
    q.centreX += q.dx;
    q.x = q.centreX + q.SineCounter.ratio * q.sineAmount;
  };
  // The function runs before the counter advances: the 31st call sees the sine of 30 degrees, 0.5,
  // although the counter stands at 31 degrees afterwards. The centre has made 31 steps of 0.5, to
  // 115.5.
  Run(31);
  EXPECT_EQ(moves, 31);
  EXPECT_NEAR(snow->SineCounter.ratio, std::sin(31 * 3.14159265358979 / 180), 1e-5);
  EXPECT_NEAR(snow->x, 115.5f + 7.5f, 1e-3) << "its move saw the ratio of 30 degrees";
  EXPECT_FLOAT_EQ(snow->y, 0) << "no built-in motion";
}

TEST_F(Particle, ListOrderKillAndWalksThatChangeTheList) {
  ParticlePtr a = Still(), b = Still();
  // The flag after the life puts this one at the head, though it is added last of the three.
  ParticlePtr first = list.AddNew(1, 1, dot, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 1);
  // CreateSpecial only makes the particle; it joins the list, at the tail, through the Add below.
  ParticlePtr lone = TParticle::CreateSpecial(2, 2, dot, 0, 0, 0, 0, 0, 0, 0, 1, 0);
  list.Add(lone);
  std::vector<ParticlePtr> order(list.begin(), list.end());
  EXPECT_EQ(order, (std::vector<ParticlePtr>{first, a, b, lone}));

  // A callback adding sparkles at the head and at the tail of the list it is walked from.
  a->endX = 600;
  // A speed of 1 arrives in the first update, so the callback runs in each of the three updates
  // that follow.
  a->moveSpeed = 1;
  int added = 0;
  a->DestinationReached = [&](TParticle&) {
    // The flag alternates 0, 1, 0: the first and third sparkle go to the tail, ahead of the
    // running walk, and the second goes to the head, behind it.
    ParticlePtr s = list.AddNew(3, 3, dot, 1, 0, 0, 0, 0, 0, 0, 1, 0, 0, (added++ % 2));
    s->Data1 = 100;
  };
  b->DestinationReached = nullptr;
  Run(3);
  EXPECT_EQ(list.Count(), 4 + 3);
  int movedSparkles = 0;
  for (const ParticlePtr& p : list)
    if (p->Data1 == 100 && p->x != 3.0f) ++movedSparkles;
  // The sparkles of the first two updates have moved by the end. The third was added in the last
  // walk and must still be at x = 3, even though it stands at the tail where that walk had yet to
  // come.
  EXPECT_EQ(movedSparkles, 2) << "sparkles added during a walk are first updated in the next one";

  // Kill takes effect at the end of the update; a killed particle is not drawn meanwhile.
  b->Kill();
  h.draws.clear();
  list.Draw();
  // Seven particles are in play, four from the start and three sparkles, and the killed one is
  // left out.
  EXPECT_EQ(h.draws.size(), 6u);
  a->DestinationReached = [&](TParticle&) { list.Clear(); };
  // Watches the object without owning it. Once the block below ends, the particle's DataObject is
  // the only owner.
  std::weak_ptr<void> card;
  {
    auto held = std::make_shared<int>(7);
    card = held;
    first->DataObject = held;
  }
  EXPECT_FALSE(card.expired()) << "a particle keeps its object alive";
  Run(1);
  EXPECT_EQ(list.Count(), 0) << "cleared from inside the walk";
  // The cleared list has let go of the particle, but this handle and the copy in `order` still own
  // it. Both must go before its object can be freed.
  first.reset();
  order.clear();
  EXPECT_TRUE(card.expired());
}

TEST_F(Particle, MoveIsTheFullUpdate) {
  ParticlePtr p = list.AddNew(500, 400, dot, 1, 0, 0, 600, 0, 0, 0, 1, 0);
  // The list is driven through Move instead of Manage. The 600 ms fade is 120 ticks, so 60 of them
  // leave half the alpha and the next 60 must also remove the particle.
  screen.step = [&](int) { list.Move(); };
  h.Ticks(60);
  EXPECT_FLOAT_EQ(p->x, 560);
  EXPECT_FLOAT_EQ(p->Alpha, 0.5f) << "particles managed through Move still fade";
  h.Ticks(60);
  EXPECT_EQ(list.Count(), 0);
}

TEST_F(Particle, DrawRecordsEachParticleAndRestoresTheState) {
  ParticlePtr glow = list.AddNew(100, 200, dot, 0, 0, 0, 0, 1, 1, 0, 0.5f, 0);
  glow->Color = TColor{10, 20, 30, 1};
  // This alpha and the -0.5 below lie outside 0 to 1 on either side, and no update runs before the
  // draw, so only the draw can bring them into range.
  glow->Alpha = 1.2f;
  glow->frame = 0;
  glow->Rotation = 45;
  ParticlePtr label = list.AddNew(300, 400, dot, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, "COMBO 3");
  label->TextColor = TColor{255, 255, 0, 1};
  label->Alpha = -0.5f;
  // Blend, colour and alpha get values that neither particle uses, so that a state left behind by
  // the draw would show in the last checks.
  SetBlend(BLEND_SOLID);
  SetColor(1, 2, 3);
  SetAlpha(0.3f);
  h.draws.clear();
  // The argument shifts the drawing to the right: the first particle stands at 100 and is recorded
  // at 107.
  list.Draw(7);
  ASSERT_EQ(h.draws.size(), 2u);
  const DrawRecord& d = h.draws[0];
  EXPECT_EQ(d.op, "image");
  EXPECT_EQ(d.image, "DOT");
  EXPECT_FLOAT_EQ(d.x, 107);
  EXPECT_FLOAT_EQ(d.y, 200);
  EXPECT_EQ(d.blend, BLEND_LIGHT);
  EXPECT_FLOAT_EQ(d.alpha, 1.0f) << "clamped";
  EXPECT_EQ(d.r + d.g + d.b, 60);
  EXPECT_FLOAT_EQ(d.rotation, 45);
  EXPECT_FLOAT_EQ(d.scaleX, 0.5f);
  const DrawRecord& t = h.draws[1];
  EXPECT_EQ(t.op, "text") << "a text is drawn instead of the image";
  EXPECT_EQ(t.text, "COMBO 3");
  EXPECT_EQ(t.alignment, 1);
  EXPECT_EQ(t.r, 255);
  EXPECT_EQ(t.b, 0);
  EXPECT_EQ(t.blend, BLEND_ALPHA);
  EXPECT_FLOAT_EQ(t.alpha, 0.0f);
  EXPECT_EQ(GetBlend(), BLEND_SOLID);
  int r, g, b;
  GetColor(r, g, b);
  EXPECT_EQ(r + g + b, 6);
  EXPECT_FLOAT_EQ(GetAlpha(), 0.3f);
}

}  // namespace

namespace {

TEST_F(Particle, AParticleKilledByALaterOnesCallbackLeavesInTheSameUpdate) {
  // The order matters: `early` has had its update by the time `late` arrives and kills it, so
  // removal has to wait until the whole list has been updated.
  ParticlePtr early = Still(), late = Still();
  late->endX = 600;
  late->moveSpeed = 1;
  late->DestinationReached = [&](TParticle&) { early->Kill(); };
  Run(1);
  EXPECT_EQ(list.Count(), 1);
  EXPECT_TRUE(early) << "a handle keeps a dropped particle readable";
  EXPECT_TRUE(early->Dead());
  // Without its callback `late` cannot kill the other again, so what removes it the second time is
  // the dead mark it already carries.
  late->DestinationReached = nullptr;
  list.Add(early);
  Run(1);
  EXPECT_EQ(list.Count(), 1) << "a dead particle added again goes at the next update";
}

}  // namespace

namespace {

// A particle that has only moved and spun for a while is changed through its handle (or a walk
// of its list): the change takes effect in the next update as it would on a fresh particle.
TEST_F(Particle, ASettledParticleChangedThroughItsHandleRunsWhatWasChanged) {
  struct ChangeCase {
    std::string what;
    std::function<void(TParticle&)> change;
    std::function<bool(const ParticlePtr&)> changed;  // after two more updates
  };
  int moves = 0;
  // Each change meets a particle that has made four steps, from 500 to 504, and is judged two
  // updates later. The tween arrives at 504 + 400, a written delay of 5 has 3 left, fades of 4
  // ticks are at half, and a phase with speed -1 is back at 502. The wobble's centre carries on
  // from where the particle stood, to 506.
  const ChangeCase cases[] = {
      {"a tween", [](TParticle& p) { p.endX = p.x + 400, p.endY = p.y, p.moveSpeed = 0.5f; },
       [](const ParticlePtr& p) { return p->tweenTimer == 1.0f && p->x == 904.0f; }},
      {"a written delay", [](TParticle& p) { p.DelayCounter = 5; },
       [](const ParticlePtr& p) { return p->x == 504.0f && p->DelayCounter == 3.0f; }},
      {"SetDelay", [](TParticle& p) { p.SetDelay(25); }, [](const ParticlePtr& p) { return p->x == 504.0f; }},
      {"a wobble", [](TParticle& p) { p.sine = 1; }, [](const ParticlePtr& p) { return p->centreX == 506.0f; }},
      {"its own motion", [&](TParticle& p) { p.UserMove = [&](TParticle&) { ++moves; }; },
       [&](const ParticlePtr& p) { return moves == 2 && p->x == 504.0f; }},
      {"a written fade", [](TParticle& p) { p.FadeLength = p.FadeCounter = 4; },
       [](const ParticlePtr& p) { return p->Alpha == 0.5f; }},
      {"SetFade", [](TParticle& p) { p.SetFade(0, 0, 20); },
       [](const ParticlePtr& p) { return std::fabs(p->Alpha - 0.5f) < 1e-6f; }},
      {"phases", [](TParticle& p) { p.AddPhase(100, -1, 0, 0, 0, 0, 0, 0), p.StartPhases(); },
       [](const ParticlePtr& p) { return p->x == 502.0f; }},
      {"a written life", [](TParticle& p) { p.lifeLength = p.age + 2; },
       [](const ParticlePtr& p) { return p->Dead() != 0; }},
      {"the bounds", [](TParticle& p) { p.x = -100, p.NoOutOfBounds = 0; },
       [](const ParticlePtr& p) { return p->Dead() != 0; }},
      {"Kill", [](TParticle& p) { p.Kill(); }, [](const ParticlePtr& p) { return p->Dead() != 0; }},
  };
  for (const ChangeCase& c : cases) {
    for (bool throughAWalk : {false, true}) {
      list.Clear();
      // The cases share this counter by reference, so it starts afresh for each way of making the
      // change.
      moves = 0;
      ParticlePtr p = list.AddNew(500, 400, dot, 1, 0, 0, 0, 0, 0, 0, 1, 0);
      p->NoOutOfBounds = 1;
      // Lets the particle settle into plain motion first; changing it at once would only test a
      // fresh one.
      Run(4);
      if (throughAWalk) {
        for (const ParticlePtr& each : list) c.change(*each);
      } else {
        c.change(*p);
      }
      Run(2);
      EXPECT_TRUE(c.changed(p)) << c.what << (throughAWalk ? " through a walk" : " through the handle");
    }
  }
}

// Particles that only move, spin and scale end where ones checked in full on every update end,
// to the bit: a long life and the window's bounds keep the second ones on the full path.
TEST_F(Particle, PlainParticlesMoveExactlyAsFullyCheckedOnes) {
  struct Motion {
    float dx, dy, gravity, rotate, rotationSpeed, scaleSpeed;
  };
  // Most of these steps have no exact binary form, so adding them in another order or grouping
  // would show in the last bits after 300 updates.
  const Motion motions[] = {{0, 0, 0, 1, 0.37f, 0},
                            {0.3f, -0.7f, 0.0031f, -1, 1.3f, 0.0007f},
                            {-0.11f, 0.05f, -0.0002f, 0.5f, -2.9f, -0.001f}};
  for (const Motion& m : motions) {
    list.Clear();
    ParticlePtr plain =
        list.AddNew(500, 400, dot, m.dx, m.dy, m.gravity, 0, 0, m.rotate, m.rotationSpeed, 1, m.scaleSpeed);
    plain->NoOutOfBounds = 1;
    ParticlePtr full =
        list.AddNew(500, 400, dot, m.dx, m.dy, m.gravity, 0, 0, m.rotate, m.rotationSpeed, 1, m.scaleSpeed, 1e9f);
    Run(300);
    // A particle that died early would have stopped at older values, and the comparison below
    // would say nothing about the motion.
    ASSERT_FALSE(plain->Dead());
    ASSERT_FALSE(full->Dead());
    const float got[] = {plain->x, plain->y, plain->dy, plain->Rotation, plain->ScaleX, plain->ScaleY, plain->age};
    const float want[] = {full->x, full->y, full->dy, full->Rotation, full->ScaleX, full->ScaleY, full->age};
    for (size_t i = 0; i < std::size(got); ++i) EXPECT_EQ(got[i], want[i]) << "field " << i << ", dx " << m.dx;
  }
}

// Particles that stay put (no speed, scale speed or gravity) end where fully checked ones end,
// to the bit, the sign of a zero included: adding a zero step turns a negative zero positive.
TEST_F(Particle, ParticlesThatStayPutEndBitForBitAsFullyCheckedOnes) {
  struct Start {
    const char* what;
    float x, y, scale, dx, dy;
  };
  // Under IEEE rules -0 + 0 is +0, while -0 + -0 stays -0. So a negative zero x loses its sign at
  // the first step of speed 0 but keeps it when the speed is itself a negative zero, as in the
  // last row. A shortcut that skips such additions has to reproduce both.
  const Start starts[] = {{"at rest", 500, 400, 1, 0, 0},
                          {"at a negative zero x", -0.0f, 400, 1, 0, 0},
                          {"at a negative zero y", 500, -0.0f, 1, 0, 0},
                          {"at a negative zero scale", 500, 400, -0.0f, 0, 0},
                          {"with a negative zero vertical speed", 500, 400, 1, 0, -0.0f},
                          {"with a negative zero speed at a negative zero x", -0.0f, 400, 1, -0.0f, 0}};
  for (const bool byCallback : {false, true}) {
    for (const Start& s : starts) {
      list.Clear();
      // The spin of 0.37 stays on, so the rotation and the age go on changing while everything
      // else rests.
      ParticlePtr put = list.AddNew(s.x, s.y, dot, s.dx, s.dy, 0, 0, 0, -1, 0.37f, s.scale, 0);
      ParticlePtr full = list.AddNew(s.x, s.y, dot, s.dx, s.dy, 0, 0, 0, -1, 0.37f, s.scale, 0, 1e9f);
      for (TParticle* p : {&*put, &*full}) {
        p->NoOutOfBounds = 1;
        // A tween's arrival may leave the particle still, at the start's values.
        if (!byCallback) continue;
        // The tween arrives in the second update. The callback then switches it off and puts the
        // start's values back, negative zeros included, leaving 48 updates at rest.
        p->moveSpeed = 0.5f;
        p->DestinationReached = [s](TParticle& q) {
          q.moveSpeed = 0;
          q.x = s.x;
          q.y = s.y;
          q.ScaleX = q.ScaleY = s.scale;
          q.dx = s.dx;
          q.dy = s.dy;
        };
      }
      Run(50);
      const float got[] = {put->x, put->y, put->dy, put->Rotation, put->ScaleX, put->ScaleY, put->age};
      const float want[] = {full->x, full->y, full->dy, full->Rotation, full->ScaleX, full->ScaleY, full->age};
      // Compared as bit patterns, because == holds for 0 and -0 alike and would hide the very
      // difference tested here.
      for (size_t i = 0; i < std::size(got); ++i)
        EXPECT_EQ(std::bit_cast<uint32_t>(got[i]), std::bit_cast<uint32_t>(want[i]))
            << s.what << (byCallback ? " after a tween" : "") << ", field " << i;
    }
  }
}

}  // namespace
