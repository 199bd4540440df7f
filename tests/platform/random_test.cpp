/*
 * Tests two random generators: the engine's, behind RandomInt and RandomDouble, and the C-style
 * one, behind CRand and RandRange. Each keeps state shared by the whole program, so every test
 * seeds what it draws from, and fixed seeds make the statistical checks repeatable. The clock test
 * is the exception and puts fixed seeds back when it ends.
 */
#include "platform/random.h"

#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <thread>
#include <vector>

namespace {

// Draws until every value of lo..hi was seen (or the budget runs out) and checks the range.
void ExpectCoversExactly(int (*draw)(int, int), int a, int b, int budget) {
  const int lo = a < b ? a : b;
  const int hi = a < b ? b : a;
  std::map<int, int> seen;
  for (int i = 0; i < budget; ++i) {
    const int v = draw(a, b);
    // A failed assertion returns from this helper only; the calling test goes on with its next
    // pair.
    ASSERT_GE(v, lo) << a << ", " << b;
    ASSERT_LE(v, hi) << a << ", " << b;
    seen[v]++;
  }
  // Every draw was in range, so the right number of distinct values means none was missed: -50 and
  // -126 must give 77.
  EXPECT_EQ(static_cast<int>(seen.size()), hi - lo + 1) << a << ", " << b;
}

std::vector<int> EngineSequence(uint64_t seed) {
  SeedEngineRandom(seed);
  std::vector<int> out;
  for (int i = 0; i < 16; ++i) out.push_back(RandomInt(0, 1000000));
  return out;
}

}  // namespace

TEST(EngineRandom, BothEndsInEitherOrder) {
  SeedEngineRandom(7);
  const struct { int a, b; } cases[] = {{1, 2}, {3, 1}, {1, 13}, {-50, -126}, {0, 100}, {1, 720}, {5, 5}};
  // The widest pair, 1 to 720, gets about 28 draws per value, so a gap is very unlikely to be
  // chance.
  for (const auto& c : cases) ExpectCoversExactly(RandomInt, c.a, c.b, 20000);
}

TEST(EngineRandom, ExtremeBoundsStayInRange) {
  SeedEngineRandom(11);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    const int v = RandomInt(INT32_MAX, INT32_MIN);  // the full span, 2^32 values
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
  // One past this upper bound does not fit in an int.
  for (int i = 0; i < 100; ++i) EXPECT_EQ(RandomInt(INT32_MAX, INT32_MAX), INT32_MAX);
}

TEST(EngineRandom, RoughlyUniform) {
  SeedEngineRandom(2026);
  int counts[6] = {};
  for (int i = 0; i < 60000; ++i) counts[RandomInt(1, 6) - 1]++;
  // 60000 draws over six faces average 10000 each; the standard deviation is about 91, so 500
  // leaves ample room.
  for (int c : counts) EXPECT_NEAR(c, 10000, 500);
}

TEST(EngineRandom, SeedingReproducesASequence) {
  const std::vector<int> first = EngineSequence(12345);
  EXPECT_EQ(EngineSequence(12345), first);
  EXPECT_NE(EngineSequence(12346), first);
}

TEST(EngineRandom, DoublesAreHalfOpen) {
  SeedEngineRandom(3);
  double sum = 0;
  for (int i = 0; i < 20000; ++i) {
    const double v = RandomDouble(0.75, 1.25);
    ASSERT_GE(v, 0.75);
    ASSERT_LT(v, 1.25);
    sum += v;
  }
  EXPECT_NEAR(sum / 20000, 1.0, 0.01);
  EXPECT_EQ(RandomDouble(2.5, 2.5), 2.5);
  for (int i = 0; i < 1000; ++i) {
    const double v = RandomDouble(1.0, 0.0);  // a + (b - a) * u: (0, 1]
    ASSERT_GT(v, 0.0);
    ASSERT_LE(v, 1.0);
  }
}

TEST(CRandom, ClassicSampleSequence) {
  SeedCRandom(1);
  // The first ten numbers of the C standard's sample rand() with seed 1, so the generator must
  // match it exactly.
  const int expected[] = {16838, 5758, 10113, 17515, 31051, 5627, 23010, 7419, 16212, 4086};
  for (int e : expected) EXPECT_EQ(CRand(), e);
}

TEST(CRandom, RangesIncludeBothEnds) {
  SeedCRandom(99);
  const struct { int a, b; } cases[] = {{1, 2}, {0, 100}, {-15, 15}, {100, 255}, {800, 2000}, {7, 7}, {15, -15}};
  for (const auto& c : cases) ExpectCoversExactly(RandRange, c.a, c.b, 40000);
}

TEST(Random, GeneratorsAreIndependent) {
  SeedCRandom(5);
  const int a1 = CRand(), a2 = CRand(), a3 = CRand();
  SeedCRandom(5);
  SeedEngineRandom(1);
  EXPECT_EQ(CRand(), a1);
  // Engine draws between the CRand calls must not move the C sequence; the second half checks the
  // other direction.
  for (int i = 0; i < 10; ++i) RandomInt(1, 100);
  EXPECT_EQ(CRand(), a2);
  RandomDouble(0, 1);
  EXPECT_EQ(CRand(), a3);

  const std::vector<int> engine = EngineSequence(8);
  SeedEngineRandom(8);
  std::vector<int> interleaved;
  for (int i = 0; i < 16; ++i) {
    CRand();
    RandRange(0, 10);
    interleaved.push_back(RandomInt(0, 1000000));
  }
  EXPECT_EQ(interleaved, engine);
}

TEST(ClockSeed, LaunchesAMomentApartDealDifferently) {
  auto firstDraws = [] {
    SeedRandomFromClock();
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(RandomInt(0, 1 << 30));
    draws.push_back(CRand());
    return draws;
  };
  const std::vector<int> one = firstDraws();
  // Gives the clock time to move on, so that the two seeds differ.
  std::this_thread::sleep_for(std::chrono::milliseconds(3));
  EXPECT_NE(firstDraws(), one);
  SeedEngineRandom(1);
  SeedCRandom(1);
}
