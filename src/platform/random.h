#pragma once
// Seedable random generators. The rules name their generator, so each role is separate and a
// test can drive one without the others.
#include <cstdint>

// The engine generator (PCG32): RandomInt and RandomDouble. Seeding it seeds the scenery's
// stream too, so one seed fixes a whole run.
void SeedEngineRandom(uint64_t seed);
// Both ends included, in either order: RandomInt(3, 1) is 1, 2 or 3.
int RandomInt(int a, int b);
// a + (b - a) * u with u in [0, 1).
double RandomDouble(double a, double b);
// RandomDouble taken to a float, for positions, speeds and scales.
float RandomFloat(double a, double b);

// The same draws on a stream of their own, for effects that run every tick on any screen (the
// falling snow): however long a player watches them, they never move the deals.
int SceneryRandomInt(int a, int b);
float SceneryRandomFloat(double a, double b);

// The C-library generator (the classic ANSI sample LCG), kept apart from glibc's rand.
void SeedCRandom(uint32_t seed);
int CRand();  // 0..32767
// min + CRand() mod (max - min + 1): both ends included.
int RandRange(int min, int max);

// Both generators seeded from the wall clock's milliseconds, so every launch deals anew.
void SeedRandomFromClock();
