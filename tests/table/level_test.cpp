// Level layouts: a fixture dealt with a fixed seed into the expected table, the piles'
// places, the reader's leniency, the fallback and its failure, a layout needing too many deck
// cards, the decorations, and the round's dimming and delayed overlap re-check.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "core/program_globals.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/maths.h"
#include "platform/random.h"
#include "support/debug_log_lines.h"
#include "table/level.h"
#include "table_fixture.h"

namespace {

// Runs real level loading, ticking and drawing against small XML layouts written into a temporary
// home folder, and compares the resulting piles and cards with expected tables. The Levels fixture
// points the game's data prefix at that folder, so a test writes or copies a layout, calls
// LoadLevel by its bare name, and then steps the level with Manage to let cards fly, land and
// turn. The seeded test replays the engine's random draws in order before loading, so a change to
// the number or order of draws in dealing breaks it. Refused layouts are checked by their exact
// error text and by the table staying empty.
const std::string kFixtures = std::string(GLIMMER_FIXTURE_DIR) + "/levels/";

// A layout file of these slot elements.
std::string Layout(const std::string& slots, const std::string& root = "level") {
  // The root name is a parameter so that a test can build a file which is well formed but has the
  // wrong root.
  return "<" + root + "><deck x=\"0\" y=\"0\"/><cards>" + slots + "</cards></" + root + ">";
}
// Lays slots out 30 to a row, 30 pixels apart, with rows 150 apart: slot 0 is at (40, 120), slot
// 29 at (910, 120) and slot 30 at (40, 270). Numbering restarts with each call, so two joined
// calls put slots on the same places, and At would then find just the first card there.
std::string Slots(int count, const std::string& attributes = "") {
  std::string s;
  for (int i = 0; i < count; ++i)
    s += "<card x=\"" + std::to_string(40 + 30 * (i % 30)) + "\" y=\"" + std::to_string(120 + 150 * (i / 30)) +
         "\" z=\"1\" " + attributes + "/>";
  return s;
}

// Gives each test its own level, attached to the screen, and a levels folder under the headless
// game's home. Helpers take level names without the .xml ending, as LoadLevel does.
class Levels : public TableTest {
 protected:
  Levels() {
    Game.DataPrefix = h.home() + "/";
    std::filesystem::create_directories(h.home() + "/data/levels");
    // The level already exists here, although it is declared last in the class, because member
    // initialisers run before the constructor's body.
    screen.level = level;
  }
  // Writing a name again replaces the earlier layout, which the table-driven tests rely on when
  // they reuse one file name for each case.
  void Write(const std::string& name, const std::string& text) {
    WriteFileAtomic(h.home() + "/data/levels/" + name + ".xml", text);
  }
  void CopyFixture(const std::string& name) {
    std::filesystem::copy_file(kFixtures + name + ".xml", h.home() + "/data/levels/" + name + ".xml",
                               std::filesystem::copy_options::overwrite_existing);
  }
  // Returns an empty string when nothing was thrown, so comparing with a message also proves that
  // the error was raised. Another exception type passes through and fails the test by itself.
  std::string ErrorOf(const std::function<void()>& action) {
    try {
      action();
    } catch (const RunTimeError& e) {
      return e.what();
    }
    return "";
  }
  // The table card dealt to the slot at (x, y).
  CardPtr At(float x, float y) const {
    // Matches the destination (ex, ey) rather than the current x and y, so a card is found while
    // it is still flying from the deck. The comparison is exact, which suits coordinates such as
    // 150.5 that a float holds without rounding. Gives null when no slot lies there.
    for (const CardPtr& card : level->gameCardPile->cards)
      if (card->ex == x && card->ey == y) return card;
    return nullptr;
  }
  void Ticks(int n) {
    for (int i = 0; i < n; ++i) level->Manage();
  }
  std::shared_ptr<TLevel> level = std::make_shared<TLevel>();
};

struct Slot {
  float x, y;
  int z;
  float angle;
  // False for an unblocker slot, whose card is made for it and leaves the deck untouched.
  bool fromDeck;
  // After the deal has landed and the overlaps were decided:
  int faceDown, canClickOn;
};

// The fixture's slots in document order.
const Slot kSmall[] = {
    {300, 200, 1, 0, true, 0, 0},       // its face shown under the card at (360, 260)
    {420, 200, 1, 0, true, 1, 0},       // a hat, covered
    {540, 200, 1, 0, true, 1, 0},       // covered
    {360, 260, 2, 4, true, 0, 1},       //
    {480, 260, 2, 0, true, 0, 1},       //
    {700, 420, 1, -10, true, 0, 1},     // two blockers, dealt face up
    {860, 200, 1, 0, false, 0, 1},      // the unblocker card
    {150, 500, 3, -12.5f, true, 0, 1},  // a hat, open
    {150, 200, 0, 0, true, 0, 1},       // depth "high" reads as 0
};

// Works in two passes over one seed: first the test makes the same draws itself to predict cards
// and spins, then it seeds again and lets LoadLevel make them.
TEST_F(Levels, TheFixtureIsDealtWithAFixedSeedIntoTheExpectedTable) {
  CopyFixture("small");
  constexpr uint64_t kSeed = 7;

  // What the seed must deal: 52 hat pictures while the deck is made, 52 shuffle keys, then per
  // slot the twin's hat (two cards' for an unblocker slot) and the spin the card starts with.
  SeedEngineRandom(kSeed);
  // The values are thrown away, but the draws must be made to bring the generator to the point
  // where the shuffle keys begin.
  for (int i = 0; i < 52; ++i) RandomInt(1, 2);
  std::vector<int> keys;
  for (int i = 0; i < 52; ++i) keys.push_back(RandomInt(1, 104));
  std::vector<int> deck(52);
  // Starting from 51 down to 0 means that cards with equal keys keep the higher index first. If
  // cards 10 and 20 draw the same key, 20 comes before 10 here; the later reversal puts 20 nearer
  // the back, so it is dealt first.
  for (int i = 0; i < 52; ++i) deck[i] = 51 - i;  // the tie rule: a stable sort of the reversed list
  std::stable_sort(deck.begin(), deck.end(), [&](int a, int b) { return keys[a] < keys[b]; });
  std::reverse(deck.begin(), deck.end());  // the depth sort of an all-zero deck turns it over
  std::vector<int> dealt, spins;
  for (const Slot& s : kSmall) {
    if (s.fromDeck) {
      // The back of the list is the top of the deck, so the card with the lowest key is dealt to
      // the first slot.
      dealt.push_back(deck.back());
      deck.pop_back();
      RandomInt(1, 2);
    } else {
      // The placeholder keeps the list in step with kSmall; the check of pos skips this slot.
      dealt.push_back(-1);
      RandomInt(1, 2);
      RandomInt(1, 2);
    }
    // The spin comes after the slot's hat draws. Swapping the two would shift the values of this
    // slot and those after it.
    spins.push_back(RandomInt(1, 720));
  }

  // Back to the same seed, so that loading starts from the first draw of the prediction.
  SeedEngineRandom(kSeed);
  level->LoadLevel("small");
  EXPECT_EQ(level->filename, "small.xml");
  ASSERT_EQ(level->gameCardPile->cards.Count(), 9);
  ASSERT_EQ(level->copyGameCardPile->cards.Count(), 9);
  // Eight of the nine slots take a deck card: 52 - 8 = 44.
  EXPECT_EQ(level->deck->cards.Count(), 44);
  // The piles keep their own places whatever the deck element says: 522 -+ int(48 + 10).
  EXPECT_EQ(level->deck->x, 464.0f);
  EXPECT_EQ(level->deck->y, 675.0f);
  EXPECT_EQ(level->discardPile->x, 580.0f);
  EXPECT_EQ(level->gameCardPile->moveSpeed, 0.005f);
  EXPECT_EQ(level->copyGameCardPile->moveSpeed, 0.005f);

  for (size_t i = 0; i < std::size(kSmall); ++i) {
    const Slot& s = kSmall[i];
    CardPtr card = At(s.x, s.y);
    ASSERT_TRUE(card) << "slot " << i;
    if (s.fromDeck) {
      EXPECT_EQ(card->pos, dealt[i]) << "slot " << i;
      // Deck indices run through the suits in blocks of 13: index 27 is suit 27 / 13 = 2 with
      // value 27 % 13 + 1 = 2.
      EXPECT_EQ(card->suit, SuitNames[dealt[i] / 13]);
      EXPECT_EQ(card->value, dealt[i] % 13 + 1);
      // Slot 5 carries the blockers and is dealt face up. The other deck cards start face down and
      // wait for the overlap check.
      EXPECT_EQ(card->isFaceDown, i == 5 ? 0 : 1) << "slot " << i;
      EXPECT_EQ(card->Alpha, 0.0f);
    }
    EXPECT_EQ(card->z, s.z);
    // The card turns from the random spin to the slot's angle during its flight, so the two ends
    // of the turn are checked apart.
    EXPECT_EQ(card->oldr, static_cast<float>(spins[i])) << "slot " << i;
    EXPECT_EQ(card->newr, s.angle);
    EXPECT_EQ(card->startRotation, s.angle);
    EXPECT_EQ(card->firstRotation, s.angle);
    EXPECT_EQ(card->firstPosX, s.x);
    EXPECT_EQ(card->moving, 1);
    EXPECT_EQ(card->x, 464.0f) << "flies from the deck";
    EXPECT_EQ(card->oldHolder.lock(), level->gameCardPile);
    // The outline is already at the slot while the card itself is still drawn at the deck.
    EXPECT_EQ(card->poly->x, s.x);
    EXPECT_EQ(card->poly->ang, s.angle);
  }
  // The twins rest at their slots from the start, in the same cards.
  for (const CardPtr& twin : level->copyGameCardPile->cards) {
    EXPECT_EQ(twin->moving, 0);
    EXPECT_FALSE(twin->blocker);
    EXPECT_EQ(twin->oldHolder.lock(), level->copyGameCardPile);
    // Twins are looked up by place because their pile is not in document order.
    const auto slot = std::find_if(std::begin(kSmall), std::end(kSmall),
                                   [&](const Slot& s) { return s.x == twin->x && s.y == twin->y; });
    ASSERT_NE(slot, std::end(kSmall));
    EXPECT_EQ(twin->pos, At(slot->x, slot->y)->pos);
    EXPECT_EQ(twin->Rotation, slot->angle);
  }

  // The table lies in depth order; each slot's sort leaves equal depths in the tie rule's order.
  std::vector<int> order;
  // The whole pile is reversed and sorted after each added slot, so equal depths swap order over
  // and over. The first three slots, of depth 1, give 0, then 1 0, then 2 0 1; one sort at the end
  // would give another order.
  for (size_t i = 0; i < std::size(kSmall); ++i) {
    order.push_back(static_cast<int>(i));
    std::reverse(order.begin(), order.end());
    std::stable_sort(order.begin(), order.end(), [](int a, int b) { return kSmall[a].z < kSmall[b].z; });
  }
  std::vector<int> actual;
  for (const CardPtr& card : level->gameCardPile->cards)
    for (size_t i = 0; i < std::size(kSmall); ++i)
      if (card->ex == kSmall[i].x && card->ey == kSmall[i].y) actual.push_back(static_cast<int>(i));
  EXPECT_EQ(actual, order);

  // Every card lands on the 201st tick of the deal.
  Ticks(200);
  EXPECT_EQ(level->isGamePileMoving(), 1);
  Ticks(1);
  EXPECT_EQ(level->isGamePileMoving(), 0);
  EXPECT_EQ(TLevel::CardsMoving(*level), 0);

  // The game screen arms the re-check; then the open cards turn up.
  level->enableCheckOverlapTimer = 1;
  // Long enough for the re-check's short delay, for the open cards to finish turning and for the
  // blocker to come to rest; the checks below read end values such as a ScaleX of exactly 1 or -1.
  Ticks(150);
  for (size_t i = 0; i < std::size(kSmall); ++i) {
    const Slot& s = kSmall[i];
    CardPtr card = At(s.x, s.y);
    EXPECT_EQ(card->x, s.x);
    EXPECT_EQ(card->Rotation, s.angle);
    EXPECT_EQ(card->isFaceDown, s.faceDown) << "slot " << i;
    EXPECT_EQ(card->ScaleX, s.faceDown ? -1.0f : 1.0f) << "slot " << i;
    EXPECT_EQ(card->canClickOn, s.canClickOn) << "slot " << i;
  }
  EXPECT_EQ(At(300, 200)->r, 220.0f) << "a shown face that cannot be played is greyed";

  // Hats, blockers and the unblocker card.
  for (const auto& [x, y] : {std::pair{420.0f, 200.0f}, std::pair{150.0f, 500.0f}}) {
    CardPtr hat = At(x, y);
    // A hat fills the special picture, yet the card does not count as a special card.
    EXPECT_EQ(hat->chefHat, 1);
    EXPECT_EQ(hat->specialImage, hat->chefImage);
    EXPECT_EQ(hat->specialCard, 0);
  }
  CardPtr blocked = At(700, 420);
  EXPECT_EQ(blocked->blocker1, 1);
  EXPECT_EQ(blocked->blocker3, 1);
  EXPECT_EQ(blocked->Covered(), 1);
  EXPECT_EQ(blocked->coverImage, blocked->blocker1Image) << "blocker 1 comes after blocker 3";
  ASSERT_TRUE(blocked->blocker);
  EXPECT_EQ(blocked->blocker->kind, TCardBlocker::BLOCKER1);
  // With no table intro to wait for, the blocker has come in and rests on its point.
  EXPECT_EQ(blocked->blocker->state, TCardBlocker::ONCARD);
  EXPECT_EQ(blocked->blocker->x, blocked->blocker->ex);
  EXPECT_EQ(blocked->blocker->y, blocked->blocker->ey);
  // The sprite hangs 68 pixels below the card's centre and turns with it. At -10 degrees that
  // gives about 700 + 11.8 = 711.8 across and 420 + 67.0 = 487.0 down.
  EXPECT_FLOAT_EQ(blocked->blocker->ex, static_cast<float>(700 - 68 * SinDeg(-10)));
  EXPECT_FLOAT_EQ(blocked->blocker->ey, static_cast<float>(420 + 68 * CosDeg(-10)));
  EXPECT_EQ(blocked->blocker->newRotation, -10.0f);
  CardPtr unblocker = At(860, 200);
  EXPECT_EQ(unblocker->suit, "special");
  EXPECT_EQ(unblocker->specialCard, 1);
  EXPECT_EQ(unblocker->unblocker2, 1);
  EXPECT_EQ(unblocker->value, 1);
  EXPECT_EQ(unblocker->pos, 1);
  EXPECT_EQ(unblocker->specialImage, unblocker->unblocker2Image);
  // Two blocker flags on one card make a single sprite, so the table holds just one.
  int blockers = 0;
  for (const CardPtr& card : level->gameCardPile->cards) blockers += card->blocker ? 1 : 0;
  EXPECT_EQ(blockers, 1);
}

// The root is accepted in capitals and the slots may be called a and b, but the slots under
// "Cards" and "other" are skipped, which leaves two. A depth of 2.9 is cut to 2, and an angle that
// is not a number reads as 0.
TEST_F(Levels, TheReaderTakesAnyRootCaseAndSlotNameButOnlyExactChildren) {
  Write("lenient",
        "<LEVEL><Cards><card x='10' y='10'/></Cards><cards><a x='300' y='150.5' z='2.9' angle='x'/>"
        "<b x='500' y='150'/></cards><deck/><other><card/></other></LEVEL>");
  level->LoadLevel("lenient");
  ASSERT_EQ(level->gameCardPile->cards.Count(), 2);
  CardPtr a = At(300, 150.5f);
  ASSERT_TRUE(a);
  EXPECT_EQ(a->z, 2);
  EXPECT_EQ(a->newr, 0.0f);
  EXPECT_EQ(level->deck->cards.Count(), 50);
}

// Dealing nothing made an empty table that won a "Perfect!" round at once, so a layout with the
// wrong root or without cards is an error naming its file, whichever screen is current.
TEST_F(Levels, AWrongRootOrNoCardsIsAnErrorNamingTheFileOnEveryScreen) {
  const std::string folder = h.home() + "/data/levels/";
  Write("notalevel", Layout(Slots(3), "layout"));
  Write("nocards", Layout(""));
  Write("nocardsatall", "<level><deck/></level>");
  // The loop covers having no current screen and having the table screen, since the error must not
  // depend on it.
  for (TScreen* current : {static_cast<TScreen*>(nullptr), static_cast<TScreen*>(&screen)}) {
    Game.CurrentTScreen = current;
    EXPECT_EQ(ErrorOf([&] { level->LoadLevel("notalevel"); }), "Not a level file: " + folder + "notalevel.xml");
    EXPECT_EQ(ErrorOf([&] { level->LoadLevel("nocards"); }),
              "Can not load level file: " + folder + "nocards.xml (it holds no cards)");
    EXPECT_EQ(ErrorOf([&] { level->LoadLevel("nocardsatall"); }),
              "Can not load level file: " + folder + "nocardsatall.xml (it holds no cards)");
    EXPECT_EQ(level->gameCardPile->cards.Count(), 0);
  }
  // Game outlives this test, while the screen belongs to the fixture, so the pointer must not be
  // left set.
  Game.CurrentTScreen = nullptr;
}

TEST_F(Levels, ASlotOffTheTableIsRefusedBeforeAnythingIsDealt) {
  const std::string folder = h.home() + "/data/levels/";
  const std::pair<const char*, const char*> cases[] = {
      {"x='nan' y='200'", "a card at nan, 200 angle 0 lies off the table"},
      {"x='300' y='inf'", "a card at 300, inf angle 0 lies off the table"},
      {"x='-inf' y='200'", "a card at -inf, 200 angle 0 lies off the table"},
      {"x='300' y='200' angle='nan'", "a card at 300, 200 angle nan lies off the table"},
      {"x='1e9' y='200'", "a card at 1e+09, 200 angle 0 lies off the table"},
      {"x='300' y='-2000'", "a card at 300, -2000 angle 0 lies off the table"},
  };
  for (const auto& [attributes, message] : cases) {
    // Two good slots stand before the bad one. An empty table afterwards shows that the places are
    // checked before the first card is dealt.
    Write("bad", Layout(Slots(2) + "<card " + std::string(attributes) + "/>"));
    EXPECT_EQ(ErrorOf([&] { level->LoadLevel("bad"); }),
              "Can not load level file: " + folder + "bad.xml (" + message + ")")
        << attributes;
    EXPECT_EQ(level->gameCardPile->cards.Count(), 0) << attributes;
  }
  Write("edges", Layout("<card x='-40' y='-60'/><card x='1195' y='800' angle='-30'/>"));  // just over the edges
  // Being a little outside is allowed: -40 and 1195 pass where -2000 and 1e9 are refused.
  level->LoadLevel("edges");
  EXPECT_EQ(level->gameCardPile->cards.Count(), 2);
}

TEST_F(Levels, AMissingLayoutFallsBackToFivePeaksAndAMissingFallbackIsAnError) {
  // Five slots make the fallback recognisable by its card count.
  Write("5peaks", Layout(Slots(5)));
  const auto log = DebugLogLinesOf([&] { level->LoadLevel("9-9"); });
  const std::string missing = h.home() + "/data/levels/9-9.xml";
  EXPECT_NE(std::find(log.begin(), log.end(), "!!!!!!!!!!!!Can not load level " + missing), log.end());
  EXPECT_EQ(log.front(), "Trying to load level 9-9");
  EXPECT_EQ(log.back(), "Done loading level");
  EXPECT_EQ(level->gameCardPile->cards.Count(), 5);
  // The level keeps the name it was asked for, not that of the fallback.
  EXPECT_EQ(level->filename, "9-9.xml");

  Write("broken", "<level><cards>");  // does not parse either
  level->LoadLevel("broken");
  EXPECT_EQ(level->gameCardPile->cards.Count(), 5);

  // With the fallback gone too, the error names 5peaks.xml rather than the layout first asked for.
  std::filesystem::remove(h.home() + "/data/levels/5peaks.xml");
  EXPECT_EQ(ErrorOf([&] { level->LoadLevel("9-9"); }),
            "Can not load level file: " + h.home() + "/data/levels/5peaks.xml");
}

TEST_F(Levels, ALayoutNeedingMoreDeckCardsThanTheDeckHoldsIsRefused) {
  // The limit concerns deck cards and not slots: 52 plain slots empty the deck, and three
  // unblocker slots bring the table to 55.
  Write("full", Layout(Slots(52) + Slots(3, "unblocker4='1'")));
  level->LoadLevel("full");
  EXPECT_EQ(level->gameCardPile->cards.Count(), 55);
  EXPECT_EQ(level->deck->cards.Count(), 0);

  Write("overfull", Layout(Slots(53)));
  EXPECT_EQ(ErrorOf([&] { level->LoadLevel("overfull"); }),
            "Can not load level file: " + h.home() +
                "/data/levels/overfull.xml (53 slots take a card from the deck, which holds 52)");
  // The 55 cards of the previous layout are gone as well, so a refused load leaves an empty table
  // and not the old one.
  EXPECT_EQ(level->gameCardPile->cards.Count(), 0) << "nothing of it was dealt";
}

TEST_F(Levels, SlotsTakeTheDeckTopExceptUnblockerSlots) {
  Write("28", Layout(Slots(28)));
  level->LoadLevel("28");
  EXPECT_EQ(level->deck->cards.Count(), 24);

  Write("unblock", Layout(Slots(2, "unblocker2='1'") + Slots(1, "unblocker5='-1'")));
  level->LoadLevel("unblock");
  // Loading again starts from a full deck, and none of these three slots draws from it.
  EXPECT_EQ(level->deck->cards.Count(), 52);
  int pictured = 0;
  for (const CardPtr& card : level->gameCardPile->cards) {
    EXPECT_EQ(card->specialCard, 1);
    EXPECT_EQ(card->isFaceDown, 0);
    if (card->specialImage == card->unblocker2Image) {
      ++pictured;
      EXPECT_EQ(card->suit, "special");
    } else {
      // The value -1 still makes this an unblocker slot with a special card, but it gets neither
      // the picture nor the "special" suit.
      EXPECT_EQ(card->suit, "clubs") << "a negative unblocker takes no picture";
    }
  }
  EXPECT_EQ(pictured, 2);
}

// The winner does not depend on how the attributes are ordered in the element: blocker1 beats
// blocker3 though written first, and blocker5 beats blocker1 though written first as well.
TEST_F(Levels, TheLastBlockerInTheDecorationOrderGivesTheSprite) {
  struct Case {
    const char* attributes;
    // Zero marks the row that expects no blocker sprite.
    int kind;
    const char* cover;
    // At 90 degrees the offset of 68 downwards becomes 68 to the left, hence -68 and 0.
    float dx, dy;  // the sprite's offset from the slot
  } cases[] = {
      {"blocker1='1' blocker3='1'", TCardBlocker::BLOCKER1, "BLOCKER1", 0, 68},
      {"blocker5='1' blocker1='1'", TCardBlocker::BLOCKER5, "BLOCKER5", 0, 0},
      {"blocker2='1' blocker4='1'", TCardBlocker::BLOCKER2, "BLOCKER2", 0, 0},
      {"blocker4='1'", TCardBlocker::BLOCKER4, "BLOCKER4", 0, 0},
      {"blocker1='1' angle='90'", TCardBlocker::BLOCKER1, "BLOCKER1", -68, 0},
      {"blocker3='0' chef='1' unblocker2='1'", 0, "", 0, 0},
  };
  for (const Case& c : cases) {
    Write("decorated", Layout("<card x='400' y='300' z='1' " + std::string(c.attributes) + "/>"));
    level->LoadLevel("decorated");
    CardPtr card = level->gameCardPile->cards.First();
    ASSERT_TRUE(card);
    CardPtr twin = level->copyGameCardPile->cards.First();
    // The twin shares the cover picture but never gets a sprite of its own.
    EXPECT_FALSE(twin->blocker);
    if (c.kind == 0) {
      EXPECT_FALSE(card->blocker);
      EXPECT_EQ(card->specialImage, card->unblocker2Image) << "the unblocker picture replaces the hat";
      EXPECT_EQ(twin->specialImage, twin->unblocker2Image);
      continue;
    }
    ASSERT_TRUE(card->blocker) << c.attributes;
    EXPECT_EQ(card->blocker->kind, c.kind) << c.attributes;
    EXPECT_EQ(card->coverImage->name, c.cover) << c.attributes;
    EXPECT_EQ(twin->coverImage->name, c.cover) << c.attributes;
    EXPECT_NEAR(card->blocker->ex, 400 + c.dx, 1e-4f) << c.attributes;
    EXPECT_NEAR(card->blocker->ey, 300 + c.dy, 1e-4f) << c.attributes;
    // No tick has run yet, so both cards must have been dealt face up rather than turned later.
    EXPECT_EQ(card->isFaceDown + twin->isFaceDown, 0);
    EXPECT_EQ(card->ScaleX, 1.0f);
  }
}

TEST_F(Levels, TheBackgroundDimsOverAHundredAndOneTicks) {
  level->SetUpLevel();
  EXPECT_EQ(level->dimColor, 255.0f);
  int ticks = 0;
  float t = 0;
  // The bound of 500 ends the loop with a failed count if the timer never reaches 1.
  while (level->dimTimer < 1 && ticks < 500) {
    level->Manage();
    // Adds up in float just as the level's timer does. A hundred steps of 0.01f stay slightly
    // below 1, which is why the dimming takes 101 ticks, and why t can be compared exactly with
    // dimTimer afterwards.
    t += 0.01f;
    ++ticks;
    if (t < 1) {
      EXPECT_EQ(level->dimColor, SmoothLerp(255, 160, t)) << ticks;
    }
  }
  EXPECT_EQ(ticks, 101);
  EXPECT_EQ(level->dimColor, 160.0f);
  level->Manage();
  EXPECT_EQ(level->dimTimer, t) << "it stops counting";

  level->backgroundImg = BlankImage("1.jpg", 1366, 768);
  h.draws.clear();
  level->Draw();
  ASSERT_EQ(h.draws.size(), 2u);
  EXPECT_EQ(h.draws[0].op, "cls");
  // The picture is drawn about the centre of a 1024 x 768 view, so one 1366 wide reaches past both
  // sides.
  EXPECT_EQ(h.draws[1].x, 512.0f);
  EXPECT_EQ(h.draws[1].y, 384.0f);
  EXPECT_EQ(h.draws[1].r, 160);
  EXPECT_EQ(h.draws[1].blend, BLEND_SOLID);
  // The background is drawn solid, and alpha blending must be back for whatever is drawn next.
  EXPECT_EQ(GetBlend(), BLEND_ALPHA);
}

TEST_F(Levels, TheOverlapReCheckWaitsForTheTableToRest) {
  Write("one", Layout(Slots(1)));
  level->LoadLevel("one");
  Ticks(1);  // the first tick's check finds every card moving
  level->enableCheckOverlapTimer = 1;
  // With the tick before arming this makes 200, one short of the landing.
  Ticks(199);
  EXPECT_EQ(level->enableCheckOverlapTimer, 1) << "still armed while the deal flies";
  EXPECT_EQ(level->gameCardPile->checkOverlap, 0);
  Ticks(1);  // the landing tick: long past the delay, so it fires at once
  EXPECT_EQ(level->isGamePileMoving(), 0);
  EXPECT_EQ(level->gameCardPile->checkOverlap, 1);
  EXPECT_EQ(level->enableCheckOverlapTimer, 0);
  // Counting starts from zero again at the next arming.
  EXPECT_EQ(level->checkOverlapTimer, 0.0f);

  // Armed over a resting table, it fires once the count passes 4.
  Ticks(1);
  level->enableCheckOverlapTimer = 1;
  for (int tick = 1; tick <= 6; ++tick) {
    level->Manage();
    // The fifth tick is the first with a count above 4. The flag is up after that tick alone and
    // down again after the sixth.
    EXPECT_EQ(level->gameCardPile->checkOverlap, tick == 5 ? 1 : 0) << tick;
  }
  EXPECT_EQ(level->enableCheckOverlapTimer, 0);
}

TEST_F(Levels, CardsMovingIgnoresTheMovingPileAndClearLevelKeepsThePiles) {
  level->SetUpLevel();
  EXPECT_EQ(TLevel::CardsMoving(*level), 0);
  CardPtr leaving = Card();
  // A card in the moving pile does not count as table movement, whereas the moving card in the
  // discard pile below does. isGamePileMoving looks at neither.
  leaving->moving = 1;
  level->movingPile->PutCard(leaving);
  EXPECT_EQ(TLevel::CardsMoving(*level), 0);
  level->discardPile->PutCard(Card());
  level->discardPile->cards.Last()->moving = 1;
  EXPECT_EQ(TLevel::CardsMoving(*level), 1);
  EXPECT_EQ(level->isGamePileMoving(), 0);

  // Holds the pointer to show that clearing empties the same pile object instead of making a new
  // one, so other holders of it stay valid.
  const auto deck = level->deck;
  level->ClearLevel();
  EXPECT_EQ(level->deck, deck);
  const std::shared_ptr<THolder> piles[] = {level->deck, level->discardPile, level->movingPile, level->gameCardPile,
                                            level->copyGameCardPile};
  for (const std::shared_ptr<THolder>& pile : piles) EXPECT_EQ(pile->cards.Count(), 0) << pile->name;
}

}  // namespace
