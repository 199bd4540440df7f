// The chocolate-box game: the scattering and fall of the strips, picking up, dragging and
// dropping them, what fits where, the points, the win, the time-out and the clock.
#include <cmath>
#include <optional>
#include <utility>

#include "core/resources.h"
#include "mini_game_fixture.h"
#include "minigames/chocolate_script.h"
#include "minigames/mini_chocolate_game.h"
#include "platform/sound.h"
#include "platform/strings.h"

namespace {
using Choc = TMiniChocolateGame;

// Where the centre of each strip belongs in the box, strip n at index n - 1: strip 3 goes to 267,
// 262. The strips' lx and ly are held against it.
constexpr int kPlaces[9][2] = {{397, 266}, {591, 386}, {267, 262}, {523, 264}, {749, 266},
                               {277, 392}, {431, 386}, {647, 254}, {739, 392}};

// Works on the global MiniChocolateGame, shown anew for each test. After SetUp the strips are
// still falling, so tests that handle them call Playing() first, then lay a strip out with
// LayApart and move it with Drag or with single presses, moves and releases.
class ChocolateTest : public MiniGameTest {
 protected:
  void SetUp() override {
    EnterTable();
    MousePointImage = ImageBank.Find("mousePointImage");
    Audio.Record = true;
    // Cleared before Show, so that Played counts the sounds of this show from its beginning.
    Audio.Events.clear();
    game().Show(1);
  }
  void TearDown() override {
    // The mouse outlives the test, so a button still held when an assertion ends a test early is
    // let go here.
    Game.Mouse.Release(1);
    MousePointImage.reset();
    Audio.Record = false;
    Audio.Events.clear();
  }
  TMiniChocolateGame& game() { return MiniChocolateGame; }
  // Strips are numbered from 1 as in the messages, and the list counts from 0.
  ChocolatePtr Strip(int n) { return game().chocPieces.ValueAtIndex(n - 1); }
  int Played(const std::string& sound) const {
    int n = 0;
    // The name only has to contain the text, in either case, so "thud" also matches a full file
    // name.
    for (const SoundEvent& e : Audio.Events)
      if (e.op == "play" && ContainsNoCase(e.name, sound)) ++n;
    return n;
  }
  // The strips at rest and the intro's sign gone, so the game's end is taken at once.
  void Playing() {
    // The limit of 1000 ticks turns a game that never gets to play into a failure instead of an
    // endless loop.
    for (int tick = 0; tick < 1000 && (game().state != Choc::PLAY || game().IntroAnim->IsRunning()); ++tick) h.Ticks(1);
    ASSERT_EQ(game().state, Choc::PLAY);
  }
  void Press(float x, float y) {
    Game.Mouse.MoveTo(x, y);
    Game.Mouse.Press(1);
    h.Ticks(1);
  }
  void MoveTick(float x, float y) {
    Game.Mouse.MoveTo(x, y);
    h.Ticks(1);
  }
  void Release(float x, float y) {
    // The pointer is moved before the button goes up, so the one tick that handles the drop sees
    // the final position.
    Game.Mouse.MoveTo(x, y);
    Game.Mouse.Release(1);
    h.Ticks(1);
  }
  std::pair<float, float> PickPoint(int n) {
    const auto point = ChocolatePickPoint(Strip(n));
    // Not an ASSERT, which cannot stand in a function that returns a value. A missing point
    // becomes -100, -100, off the screen, and Drag then stops at its own check.
    EXPECT_TRUE(point) << "strip " << n;
    return point.value_or(std::make_pair(-100.0f, -100.0f));
  }
  // Picks strip n up where a press takes it and lets go with its centre at (x, y).
  void Drag(int n, float x, float y) {
    const auto [px, py] = PickPoint(n);
    Press(px, py);
    ASSERT_EQ(game().selectedChoc, Strip(n)) << "strip " << n << " picked up";
    // The strip keeps its distance from the pointer, so the pointer goes to the target plus that
    // distance. A strip at 512, 600 taken at 520, 610 and meant for 397, 266 needs the pointer at
    // 405, 276.
    const float ex = px + x - Strip(n)->x, ey = py + y - Strip(n)->y;
    MoveTick((px + ex) / 2, (py + ey) / 2);
    MoveTick(ex, ey);
    Release(ex, ey);
  }
  // Strip n, unlocked, moved where nothing else lies, above the others in no way.
  void LayApart(int n, float x, float y) {
    // Locked strips keep their places, so a box can be filled one strip after another. A test that
    // needs a second free strip has to place it after this call.
    for (const ChocolatePtr& strip : game().chocPieces)
      if (!strip->locked && strip != Strip(n)) strip->x = strip->y = -500;
    Strip(n)->x = x;
    Strip(n)->y = y;
  }
};

TEST_F(ChocolateTest, TheStripsStartAboveThePanelAndRestApartBelowTheBox) {
  for (uint64_t seed : {1u, 2u, 3u, 4u, 5u, 6u, 7u, 8u}) {
    game().Hide();
    // The running show has to be closed completely before the next one can lay the strips out
    // again.
    ASSERT_GT(TicksUntilClosed(game()), 0);
    // Seeded directly before Show, so the layout follows from the seed.
    SeedEngineRandom(seed);
    game().Show(1);
    ASSERT_EQ(game().chocPieces.Count(), 9);
    for (int n = 1; n <= 9; ++n) {
      const TChocolate& s = *Strip(n);
      EXPECT_EQ(s.ImageFrame, n - 1);
      EXPECT_EQ(s.lx, kPlaces[n - 1][0]);
      EXPECT_EQ(s.ly, kPlaces[n - 1][1]);
      EXPECT_EQ(s.locked, 0);
      // The strip already stands above its resting place, so only y changes in the fall.
      EXPECT_EQ(s.x, s.ex);
      EXPECT_TRUE(s.ex >= 125 && s.ex <= 925 && s.ey >= 513 && s.ey <= 613) << "seed " << seed << " strip " << n;
      EXPECT_TRUE(s.y >= -126 && s.y <= -50) << s.y;
      for (int m = n + 1; m <= 9; ++m) {
        const TChocolate& o = *Strip(m);
        // Each strip counts with the box that reaches w2 to the left and h2 up from its resting
        // point. Two boxes are apart when one begins beyond the other's end on either axis: with
        // rest points at 300 and 400 and a w2 of 60, the second begins at 340, clear of the first.
        // The rest of the pictures may overlap.
        const bool apart = o.ex - o.w2 > s.ex || s.ex - s.w2 > o.ex || o.ey - o.h2 > s.ey || s.ey - s.h2 > o.ey;
        EXPECT_TRUE(apart) << "seed " << seed << ": quarters of " << n << " and " << m << " overlap";
      }
    }
  }
}

TEST_F(ChocolateTest, TheStripsFallUntilAllRestThenPlayBeginsWithOneThud) {
  EXPECT_EQ(game().clock->seconds, 35);
  Strip(4)->y = -3000;  // a long fall, to see the clock run meanwhile
  int ticks = 0;
  while (game().state == Choc::START && ticks < 2000) {
    h.Ticks(1);
    ++ticks;
    if (game().state == Choc::START) {
      // Strip 4 has by far the longest way, so as long as the state is START it must still be
      // above its resting place.
      EXPECT_LT(Strip(4)->y, Strip(4)->ey);
    }
  }
  ASSERT_EQ(game().state, Choc::PLAY);
  EXPECT_GT(ticks, 300);
  EXPECT_LT(game().clock->seconds, 35) << "the clock runs during the fall";
  for (const ChocolatePtr& s : game().chocPieces) EXPECT_EQ(s->y, s->ey);
  // One sound stands for the landing of all nine; the 50 further ticks show that it is not
  // repeated.
  EXPECT_EQ(Played("thud"), 1);
  h.Ticks(50);
  EXPECT_EQ(Played("thud"), 1);
}

TEST_F(ChocolateTest, EachStripFitsItsOwnPlaceAndNoOther) {
  Playing();
  // Held anywhere on its pixels and laid exactly on another strip's place, a strip never fits.
  for (int a = 1; a <= 9; ++a)
    for (int b = 1; b <= 9; ++b) {
      if (a == b) continue;
      // A copy, so that trying the places leaves the game's own strip where it lies.
      TChocolate probe = *Strip(a);
      probe.x = static_cast<float>(kPlaces[b - 1][0]);
      probe.y = static_cast<float>(kPlaces[b - 1][1]);
      // A grid of 43 by 43 pointer positions around the centre, of which only those that could
      // really hold the strip are tried.
      for (float dx = -63; dx <= 63; dx += 3)
        for (float dy = -63; dy <= 63; dy += 3)
          if (Choc::UnderPointer(probe, probe.x + dx, probe.y + dy)) {
            ASSERT_FALSE(Choc::Fits(probe, probe.x + dx, probe.y + dy)) << "strip " << a << " on place " << b;
          }
    }
  // Dropped on its own place, each one locks there.
  for (int n = 1; n <= 9; ++n) {
    // Strips locked in earlier rounds stay in the box, so the later ones must fit with the box
    // partly filled.
    LayApart(n, 512, 600);
    Drag(n, static_cast<float>(Strip(n)->lx), static_cast<float>(Strip(n)->ly));
    EXPECT_EQ(Strip(n)->locked, 1) << "strip " << n;
    EXPECT_EQ(Strip(n)->x, Strip(n)->lx);
    EXPECT_EQ(Strip(n)->y, Strip(n)->ly);
    EXPECT_FALSE(game().selectedChoc);
  }
}

TEST_F(ChocolateTest, ADropWithThePointerJustOffThePlaceFitsWithinTheOutlineGrownByAThird) {
  Playing();
  for (int n = 1; n <= 9; ++n) {
    LayApart(n, 512, 600);
    // Plain names, not a structured binding: the lambda below captures them.
    const std::pair<float, float> pick = PickPoint(n);
    const float px = pick.first, py = pick.second;
    // Outward from the strip's centre through the pointer, to the first drop that has the
    // pointer off the strip's outline drawn at its place.
    float ux = px - 512, uy = py - 600;
    const float len = std::hypot(ux, uy);
    // If the pick point is the centre itself there is no direction to take and the division would
    // be by zero, so the way out is then straight to the right.
    ux = len < 1 ? 1 : ux / len;
    uy = len < 1 ? 0 : uy / len;
    TChocolate atPlace = *Strip(n);
    atPlace.x = static_cast<float>(atPlace.lx);
    atPlace.y = static_cast<float>(atPlace.ly);
    // The pointer when the strip's centre is t pixels off its place. For a place at 397, 266, a
    // strip taken 10 right of its centre and a way to the right, t = 5 gives 412, 266.
    auto pointerAt = [&](float t) {
      return std::make_pair(atPlace.x + px - 512 + t * ux, atPlace.y + py - 600 + t * uy);
    };
    float t = 0;
    while (t < 80 && Choc::UnderPointer(atPlace, pointerAt(t).first, pointerAt(t).second)) t += 1;
    // Reaching 80 would mean that the pointer never left the outline and no near miss was found.
    ASSERT_LT(t, 80);
    // The counterpart to the near miss: 100 pixels out along the same line, strip and pointer
    // together, must be refused.
    TChocolate far = *Strip(n);
    far.x = atPlace.x + 100 * ux;
    far.y = atPlace.y + 100 * uy;
    const auto farPointer = pointerAt(100);
    EXPECT_FALSE(Choc::Fits(far, farPointer.first, farPointer.second)) << "strip " << n << " far off its place";
    Drag(n, atPlace.x + t * ux, atPlace.y + t * uy);
    EXPECT_EQ(Strip(n)->locked, 1) << "strip " << n << " a near miss of " << t << " px";
  }
}

TEST_F(ChocolateTest, AStripLetGoOffItsPlaceStaysThereAndCanBeTakenAgain) {
  Playing();
  LayApart(3, 300, 600);
  // Points are compared with the score before the drags, so the two wrong drops must add nothing
  // and the right one exactly ten.
  const int score = screen().Player.roundScore;
  Drag(3, 700, 640);
  EXPECT_EQ(Strip(3)->locked, 0);
  EXPECT_EQ(Strip(3)->x, 700);
  EXPECT_EQ(Strip(3)->y, 640);
  Drag(3, static_cast<float>(kPlaces[5][0]), static_cast<float>(kPlaces[5][1]));  // strip 6's place
  EXPECT_EQ(Strip(3)->locked, 0);
  // A place that belongs to another strip neither locks nor pushes the strip back; it lies just
  // where it was dropped.
  EXPECT_EQ(Strip(3)->x, kPlaces[5][0]);
  Drag(3, static_cast<float>(Strip(3)->lx), static_cast<float>(Strip(3)->ly));
  EXPECT_EQ(Strip(3)->locked, 1);
  EXPECT_EQ(screen().Player.roundScore, score + 10);
}

TEST_F(ChocolateTest, AStripLetGoOffTheScreenComesBackToWhereItLay) {
  Playing();
  struct Case {
    float x, y;
  };
  // One drop beyond each edge: left, right, top and bottom.
  for (Case c : {Case{-30, 400}, Case{1060, 300}, Case{500, -20}, Case{600, 790}}) {
    LayApart(5, 420, 590);
    Drag(5, c.x, c.y);
    EXPECT_EQ(Strip(5)->x, 420) << c.x << ", " << c.y;
    EXPECT_EQ(Strip(5)->y, 590) << c.x << ", " << c.y;
    EXPECT_EQ(Strip(5)->locked, 0);
  }
  LayApart(5, 420, 590);
  Drag(5, 1000, 700);  // at the screen's edge, still on it
  EXPECT_EQ(Strip(5)->x, 1000);
}

TEST_F(ChocolateTest, HoverGrowsOnlyFreeStripsAndOnlyWhileNothingIsHeld) {
  Playing();
  LayApart(2, 300, 600);
  const auto [px, py] = PickPoint(2);
  MoveTick(px, py);
  EXPECT_FLOAT_EQ(Strip(2)->ScaleX, 1.02f);
  MoveTick(10, 10);
  EXPECT_FLOAT_EQ(Strip(2)->ScaleX, 1.0f);
  Drag(2, static_cast<float>(Strip(2)->lx), static_cast<float>(Strip(2)->ly));
  ASSERT_EQ(Strip(2)->locked, 1);
  MoveTick(static_cast<float>(Strip(2)->lx), static_cast<float>(Strip(2)->ly));
  EXPECT_FLOAT_EQ(Strip(2)->ScaleX, 1.0f) << "a locked strip is not highlighted";
  Press(static_cast<float>(Strip(2)->lx), static_cast<float>(Strip(2)->ly));
  EXPECT_FALSE(game().selectedChoc) << "nor picked up";
  Release(10, 10);

  LayApart(7, 600, 600);
  const auto [qx, qy] = PickPoint(7);
  Press(qx, qy);
  ASSERT_EQ(game().selectedChoc, Strip(7));
  // The press ends the highlight, so the held strip is back at its plain size.
  EXPECT_FLOAT_EQ(Strip(7)->ScaleX, 1.0f);
  // Placed only now, because LayApart had sent this strip away with the others, and far enough
  // aside not to lie under the press.
  Strip(9)->x = qx + 150;
  Strip(9)->y = qy;
  MoveTick(qx + 150, qy);  // the held strip passes over another
  EXPECT_FLOAT_EQ(Strip(9)->ScaleX, 1.0f) << "no hover while a strip is held";
  Release(qx + 150, qy);
}

TEST_F(ChocolateTest, TheHeldStripKeepsItsOffsetFromThePointer) {
  Playing();
  LayApart(1, 400, 600);
  const auto [px, py] = PickPoint(1);
  Press(px, py);
  ASSERT_EQ(game().selectedChoc, Strip(1));
  // The offset is cut to a whole number and the strip follows with the cut value: taken at 392.5
  // with its centre at 400, it would keep 7, not 7.5. The checks below therefore use the stored
  // offset.
  EXPECT_EQ(Strip(1)->offsetX, static_cast<int>(400 - px));
  EXPECT_EQ(Strip(1)->offsetY, static_cast<int>(600 - py));
  MoveTick(px + 37, py - 81);
  EXPECT_FLOAT_EQ(Strip(1)->x, px + 37 + Strip(1)->offsetX);
  EXPECT_FLOAT_EQ(Strip(1)->y, py - 81 + Strip(1)->offsetY);
  Release(px + 37, py - 81);
}

TEST_F(ChocolateTest, APressOnEmptySpaceSlidOntoAStripPicksItUp) {
  Playing();
  LayApart(8, 700, 600);
  Press(700, 300);
  EXPECT_FALSE(game().selectedChoc);
  // The button stays down from the press on; the strip is taken in the first tick that finds the
  // pointer on it.
  MoveTick(700, 450);
  EXPECT_FALSE(game().selectedChoc);
  const auto [px, py] = PickPoint(8);
  MoveTick(px, py);
  EXPECT_EQ(game().selectedChoc, Strip(8));
  Release(px, py);
}

TEST_F(ChocolateTest, OfTwoStripsUnderThePointerTheLaterOneIsTaken) {
  Playing();
  struct Case {
    int lower, upper;
  };
  // The order in the list decides, not where the strips lie: in each case upper has the higher
  // number and the same centre.
  for (Case c : {Case{1, 4}, Case{4, 9}, Case{2, 3}}) {
    LayApart(c.lower, 500, 600);
    Strip(c.upper)->x = 500;
    Strip(c.upper)->y = 600;
    const auto point = ChocolatePickPoint(Strip(c.upper));
    ASSERT_TRUE(point);
    // Without this the press would prove nothing, as the lower strip might not be a candidate at
    // all.
    ASSERT_TRUE(Choc::UnderPointer(*Strip(c.lower), point->first, point->second)) << "both under the pointer";
    Press(point->first, point->second);
    EXPECT_EQ(game().selectedChoc, Strip(c.upper)) << c.lower << " and " << c.upper;
    Release(point->first, point->second);
  }
}

TEST_F(ChocolateTest, EachFitScoresTenAtOnceAndAFullBoxWins) {
  Playing();
  const int score = screen().Player.roundScore;
  for (int n = 1; n <= 9; ++n) {
    LayApart(n, 512, 620);
    Drag(n, static_cast<float>(Strip(n)->lx), static_cast<float>(Strip(n)->ly));
    EXPECT_EQ(screen().Player.roundScore, score + 10 * n);
    // One thud from the landing and one for each fit, so the third fit makes four.
    EXPECT_EQ(Played("thud"), 1 + n);
    if (n < 9) {
      EXPECT_EQ(game().state, Choc::PLAY);
    }
  }
  EXPECT_EQ(game().state, Choc::FINISH);
  EXPECT_EQ(game().pointsThisShow, 90);
  EXPECT_EQ(Played("tada"), 1);
  EXPECT_TRUE(game().OutroAnim->IsRunning());
  EXPECT_EQ(game().FinishSprite->image, game().welldone);
  EXPECT_GE(game().MParticles->Count(), 2) << "the glowing copy and the points";
  const int seconds = game().clock->seconds;
  h.Ticks(250);
  EXPECT_EQ(game().clock->seconds, seconds) << "the clock stops";
  EXPECT_GT(TicksUntilClosed(game()), 0);
  // Closing adds nothing more: the nine tens were already counted when the strips locked.
  EXPECT_EQ(screen().Player.roundScore, score + 90);
}

TEST_F(ChocolateTest, ABoxFilledDuringTheIntroWinsOnceTheIntroEnds) {
  // Playing() is no use here, since it also waits for the intro to end, and the intro must still
  // be running.
  for (int tick = 0; tick < 400 && game().state != Choc::PLAY; ++tick) h.Ticks(1);
  ASSERT_TRUE(game().IntroAnim->IsRunning());
  for (const ChocolatePtr& s : game().chocPieces) s->locked = 1;
  h.Ticks(1);
  EXPECT_EQ(game().state, Choc::PLAY) << "the end is refused during the intro";
  for (int tick = 0; tick < 200 && game().IntroAnim->IsRunning(); ++tick) h.Ticks(1);
  // The refused end is tried again in later ticks, so one tick after the intro is enough for the
  // win.
  h.Ticks(1);
  EXPECT_EQ(game().state, Choc::FINISH);
  EXPECT_EQ(game().FinishSprite->image, game().welldone);
  EXPECT_EQ(Played("tada"), 1);
}

TEST_F(ChocolateTest, TimeUpLosesAndKeepsThePointsOfTheStripsFitted) {
  Playing();
  const int score = screen().Player.roundScore;
  for (int n : {2, 5, 7}) {
    LayApart(n, 512, 620);
    Drag(n, static_cast<float>(Strip(n)->lx), static_cast<float>(Strip(n)->ly));
  }
  // The clock is set almost to its end, so that two ticks run it out instead of a whole round.
  game().clock->seconds = 1;
  game().clock->time = 0;
  h.Ticks(2);
  EXPECT_EQ(game().state, Choc::FINISH);
  EXPECT_EQ(game().FinishSprite->image, game().finish);
  EXPECT_EQ(Played("outoftime"), 1);
  // Three strips at ten points each; losing takes none of them back.
  EXPECT_EQ(screen().Player.roundScore, score + 30);
}

TEST_F(ChocolateTest, TheClockGivesThirtyFiveSecondsAndTheEggTimerAddsItsAmount) {
  struct Case {
    int egg, amount, seconds;
  };
  for (Case c : {Case{0, 10, 35}, Case{1, 10, 45}, Case{1, 20, 55}}) {
    game().Hide();
    ASSERT_GT(TicksUntilClosed(game()), 0);
    // Set while the game is closed, because the clock gets its seconds in Show. Without the egg
    // timer the amount is ignored: 0 with 10 gives 35, while 1 with 10 gives 45.
    screen().Player.SaveData.eggtimer = c.egg;
    screen().Player.SaveData.eggTimerAmount = c.amount;
    game().Show(1);
    EXPECT_EQ(game().clock->seconds, c.seconds) << "egg " << c.egg << " amount " << c.amount;
    EXPECT_EQ(game().clock->x, 915);
  }
}

}  // namespace
