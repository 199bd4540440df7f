// The snowman game: the photo's random target, the accessory buttons, the exact match that wins
// 50 points, the time-out, a win during the intro, and where both snowmen are drawn.
#include <algorithm>
#include <deque>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "mini_game_fixture.h"
#include "minigames/mini_assemble_snowman.h"
#include "platform/draw.h"
#include "platform/random.h"
#include "platform/sound.h"
#include "platform/strings.h"
#include "support/debug_log_lines.h"

namespace {
using Item = TSnowmanItemType;
using Snowman = TMiniAssembleSnowman;
// Tests the snowman game by comparing two sets of accessories, those of the photo's snowman and
// those the player has put on. These are the item codes that can be worn; the body parts are left
// out. Target writes a known set into the photo after Show has drawn a random one, Click presses
// the button of an item, and Worn reads back what the player's snowman has. A win needs both sets
// equal and moves the state from START over WIN to FINISH. The later tests script the dice behind
// the random photo and record what is drawn.
const std::set<int> kAccessories = {Item::MID_ARMS,  Item::MID_BUTTONS, Item::MID_SCARF, Item::MID_VEST,
                                    Item::HEAD_EYES, Item::HEAD_MOUTH,  Item::HEAD_NOSE, Item::HAT_BEANIE,
                                    Item::HAT_CAP,   Item::HAT_TOPHAT};
// At most one of these can be worn at a time, and any of them also sets the photo's hasHat.
const std::set<int> kHats = {Item::HAT_BEANIE, Item::HAT_CAP, Item::HAT_TOPHAT};

// Collects the accessories whose flag is not zero. Comparing whole sets catches an item too many
// as well as one that is missing.
std::set<int> Flags(const std::function<int(int)>& flag) {
  std::set<int> on;
  for (int item : kAccessories)
    if (flag(item)) on.insert(item);
  return on;
}

// The game is not shown in SetUp, because tests differ in what they set up beforehand and whether
// they play on during the intro. Target has to be called after Show, which replaces the photo's
// snowman and with it any flags set earlier.
class SnowmanTest : public MiniGameTest {
 protected:
  void SetUp() override { EnterTable(); }
  Snowman& game() { return MiniAssembleSnowman; }
  // The photo shows exactly these accessories.
  void Target(const std::set<int>& items) {
    TSnowMan& s = *game().snowman;
    // Counting in a set gives 0 or 1, which is just the flag's value, so items that are not listed
    // are cleared as well.
    s.hasArms = items.count(Item::MID_ARMS);
    s.hasButtons = items.count(Item::MID_BUTTONS);
    s.hasScarf = items.count(Item::MID_SCARF);
    s.hasVest = items.count(Item::MID_VEST);
    s.hasEyes = items.count(Item::HEAD_EYES);
    s.hasMouth = items.count(Item::HEAD_MOUTH);
    s.hasNose = items.count(Item::HEAD_NOSE);
    s.hasBeanie = items.count(Item::HAT_BEANIE);
    s.hasCap = items.count(Item::HAT_CAP);
    s.hasTophat = items.count(Item::HAT_TOPHAT);
    // The summary flag must follow the three kinds of hat, or the photo would contradict itself.
    s.hasHat = s.hasBeanie || s.hasCap || s.hasTophat;
  }
  // A click on the centre of the accessory's button, one tick.
  void Click(int item) {
    // The table links an item code to the name of its button, so a click goes through the real
    // menu rather than calling the game directly.
    for (const TSnowmanButton& b : Snowman::kButtons)
      if (b.item == item) {
        const ButtonPtr button = game().burgerMenu->FindButton(b.button);
        ClickTick(button->x + button->w2, button->y + button->h2);
        return;
      }
    FAIL() << "no button for " << item;
  }
  std::set<int> Worn() {
    return Flags([&](int item) { return game().Added(item); });
  }
  // The name is compared as it is recorded, so callers pass it in upper case.
  int Played(const std::string& name) const {
    int n = 0;
    for (const SoundEvent& e : Audio.Events)
      if (e.op == "play" && e.name == name) ++n;
    return n;
  }
};

TEST_F(SnowmanTest, EachButtonTogglesItsAccessoryWithSparklesAndAHatTakesTheOthersOff) {
  struct Case {
    const char* what;
    std::vector<int> clicks;
    std::set<int> worn;
    int sparkles;
  };
  // Each change gives 11 sparkles and the arms give 22. Taking an item off counts as a change, but
  // a hat pushed off by another adds none: beanie then cap is 11 + 11 = 22, not 33.
  const std::vector<Case> cases = {
      {"arms", {Item::MID_ARMS}, {Item::MID_ARMS}, 22},
      {"buttons", {Item::MID_BUTTONS}, {Item::MID_BUTTONS}, 11},
      {"scarf", {Item::MID_SCARF}, {Item::MID_SCARF}, 11},
      {"vest", {Item::MID_VEST}, {Item::MID_VEST}, 11},
      {"eyes", {Item::HEAD_EYES}, {Item::HEAD_EYES}, 11},
      {"mouth", {Item::HEAD_MOUTH}, {Item::HEAD_MOUTH}, 11},
      {"nose", {Item::HEAD_NOSE}, {Item::HEAD_NOSE}, 11},
      {"beanie", {Item::HAT_BEANIE}, {Item::HAT_BEANIE}, 11},
      {"cap", {Item::HAT_CAP}, {Item::HAT_CAP}, 11},
      {"top hat", {Item::HAT_TOPHAT}, {Item::HAT_TOPHAT}, 11},
      {"a second click takes it off", {Item::HEAD_NOSE, Item::HEAD_NOSE}, {}, 22},
      {"the worn hat clicked again", {Item::HAT_CAP, Item::HAT_CAP}, {}, 22},
      {"cap over beanie", {Item::HAT_BEANIE, Item::HAT_CAP}, {Item::HAT_CAP}, 22},
      {"top hat over cap", {Item::HAT_CAP, Item::HAT_TOPHAT}, {Item::HAT_TOPHAT}, 22},
      {"beanie over top hat", {Item::HAT_TOPHAT, Item::HAT_BEANIE}, {Item::HAT_BEANIE}, 22},
      {"a hat leaves the rest on",
       {Item::MID_SCARF, Item::HAT_CAP, Item::HAT_BEANIE},
       {Item::MID_SCARF, Item::HAT_BEANIE},
       33},
      {"scarf and vest together", {Item::MID_SCARF, Item::MID_VEST}, {Item::MID_SCARF, Item::MID_VEST}, 22},
  };
  for (const Case& c : cases) {
    ShowAndPlay(game());
    // None of the cases wears all five of these, so no click can win by chance and stop the
    // dressing or add particles of its own.
    Target({Item::HEAD_EYES, Item::MID_ARMS, Item::MID_BUTTONS, Item::HEAD_NOSE, Item::HEAD_MOUTH});
    EXPECT_EQ(Worn(), std::set<int>{}) << "a bare snowman at the start";
    // Only sparkles of the clicks below may be in the list when it is counted.
    game().MParticles->Clear();
    for (int item : c.clicks) Click(item);
    EXPECT_EQ(Worn(), c.worn) << c.what;
    EXPECT_EQ(game().MParticles->Count(), c.sparkles) << c.what;
    game().Hide();
    ASSERT_GT(TicksUntilClosed(game()), 0);
  }
}

TEST_F(SnowmanTest, TheBodyAndUnknownCodesAreNotAccessories) {
  ShowAndPlay(game());
  for (int code : {0, Item::LOWER_BODY, Item::MID_BODY, Item::HEAD, 14, -1}) {
    game().MParticles->Clear();
    // Called directly, since the menu has no button for these codes. An unknown code must change
    // nothing and give no sparkles.
    game().AddSnowmanItem(code);
    EXPECT_EQ(Worn(), std::set<int>{}) << code;
    EXPECT_EQ(game().MParticles->Count(), 0) << code;
  }
}

TEST_F(SnowmanTest, OnlyAnExactMatchWithThePhotoWins) {
  struct Case {
    const char* what;
    std::set<int> target;
    std::vector<int> clicks;
    bool wins;
  };
  const std::set<int> plain = {Item::HEAD_EYES, Item::MID_ARMS, Item::MID_BUTTONS, Item::HEAD_NOSE, Item::HEAD_MOUTH};
  // The order of the clicks matters, because the game is won the moment both sets agree. An extra
  // item is therefore put on first: with the cap last, the five before it would already have won.
  // In the cases with a correction, the click that completes the set comes last.
  std::vector<Case> cases = {
      {"exactly", plain, {Item::HEAD_EYES, Item::MID_ARMS, Item::MID_BUTTONS, Item::HEAD_NOSE, Item::HEAD_MOUTH}, true},
      {"one missing", plain, {Item::HEAD_EYES, Item::MID_ARMS, Item::MID_BUTTONS, Item::HEAD_NOSE}, false},
      {"no eyes", plain, {Item::MID_ARMS, Item::MID_BUTTONS, Item::HEAD_NOSE, Item::HEAD_MOUTH}, false},
      {"one extra",
       plain,
       {Item::HAT_CAP, Item::HEAD_EYES, Item::MID_ARMS, Item::MID_BUTTONS, Item::HEAD_NOSE, Item::HEAD_MOUTH},
       false},
      {"scarf and vest on a scarf",
       {Item::HEAD_EYES, Item::MID_SCARF, Item::HAT_TOPHAT, Item::HEAD_NOSE, Item::MID_ARMS},
       {Item::MID_VEST, Item::HEAD_EYES, Item::MID_SCARF, Item::HAT_TOPHAT, Item::HEAD_NOSE, Item::MID_ARMS},
       false},
      {"the other hat",
       {Item::HEAD_EYES, Item::HAT_BEANIE, Item::MID_VEST, Item::HEAD_MOUTH, Item::MID_BUTTONS},
       {Item::HEAD_EYES, Item::HAT_CAP, Item::MID_VEST, Item::HEAD_MOUTH, Item::MID_BUTTONS},
       false},
      {"the hat swapped for the right one",
       {Item::HEAD_EYES, Item::HAT_BEANIE, Item::MID_VEST, Item::HEAD_MOUTH, Item::MID_BUTTONS},
       {Item::HEAD_EYES, Item::HAT_CAP, Item::MID_VEST, Item::HEAD_MOUTH, Item::MID_BUTTONS, Item::HAT_BEANIE},
       true},
      {"an extra taken off again",
       plain,
       {Item::MID_VEST, Item::HEAD_EYES, Item::MID_ARMS, Item::MID_BUTTONS, Item::HEAD_NOSE, Item::MID_VEST,
        Item::HEAD_MOUTH},
       true},
  };
  // Each accessory in turn is the one the photo wears beyond the four of a fixed set.
  for (int item : kAccessories) {
    // The eyes are part of each target already, so they need no case of their own.
    if (item == Item::HEAD_EYES) continue;
    std::set<int> target = {Item::HEAD_EYES, item};
    for (int filler : {Item::HEAD_MOUTH, Item::HEAD_NOSE, Item::MID_BUTTONS, Item::MID_ARMS})
      if (target.size() < 5 && filler != item) target.insert(filler);
    // For the cap the target becomes eyes, cap, mouth, nose and buttons, and the arms are left out
    // because five are reached. The clicks are those same items in the order of their codes.
    cases.push_back({"with each accessory", target, std::vector<int>(target.begin(), target.end()), true});
  }
  for (const Case& c : cases) {
    ShowAndPlay(game());
    Target(c.target);
    const int before = screen().Player.roundScore;
    std::vector<std::string> log;
    for (size_t i = 0; i < c.clicks.size(); ++i) {
      // A win before the last click would mean that a partial set was accepted.
      EXPECT_EQ(game().state, Snowman::START) << c.what << ": still playing before the last click";
      // The log is captured for each click and joined, so the win line can be counted over the
      // whole case and must appear just once.
      const std::vector<std::string> lines = DebugLogLinesOf([&] { Click(c.clicks[i]); });
      log.insert(log.end(), lines.begin(), lines.end());
    }
    EXPECT_EQ(game().state, c.wins ? Snowman::FINISH : Snowman::START) << c.what;
    EXPECT_EQ(screen().Player.roundScore, before + (c.wins ? 50 : 0)) << c.what;
    EXPECT_EQ(std::count(log.begin(), log.end(), "WIN!!!"), c.wins ? 1 : 0) << c.what;
    game().Hide();
    ASSERT_GT(TicksUntilClosed(game()), 0);
  }
}

TEST_F(SnowmanTest, AWinScoresFiftyAboveTheCentreWithTheWellDoneSign) {
  ShowAndPlay(game());
  Target({Item::HEAD_EYES, Item::MID_SCARF, Item::HEAD_NOSE, Item::HAT_TOPHAT, Item::MID_BUTTONS});
  Audio.Events.clear();
  Audio.Record = true;
  for (int item : {Item::HEAD_EYES, Item::MID_SCARF, Item::HEAD_NOSE, Item::HAT_TOPHAT}) Click(item);
  const int before = screen().Player.roundScore;
  // The sparkles of the first four clicks are removed before the winning one.
  game().MParticles->Clear();
  Click(Item::MID_BUTTONS);
  Audio.Record = false;
  EXPECT_EQ(game().state, Snowman::FINISH) << "won and ended in the tick of the click";
  EXPECT_EQ(screen().Player.roundScore, before + 50);
  EXPECT_EQ(game().pointsThisShow, 50);
  EXPECT_EQ(Played("TADA"), 1);
  EXPECT_TRUE(game().OutroAnim->IsRunning());
  EXPECT_EQ(game().FinishSprite->image, game().welldone);
  bool pointsShown = false;
  // The winning click also gives sparkles to the same list, so the points are searched for by
  // place and image instead of by count.
  for (const ParticlePtr& p : *game().MParticles)
    pointsShown = pointsShown || (p->x == 512 && p->y == 284 && p->image == ImageBank.Find("particle50"));
  EXPECT_TRUE(pointsShown) << "the 50 rises from above the centre";
  // This click would take the buttons off again if the game still listened.
  Click(Item::MID_BUTTONS);
  EXPECT_EQ(game().buttonsAdded, 1) << "no more dressing once won";
  EXPECT_GT(TicksUntilClosed(game()), 0);
  EXPECT_EQ(screen().Player.roundScore, before + 50);
}

TEST_F(SnowmanTest, TheClockRunsThirtySecondsOrFortyWithTheEggTimerThenTheGameIsLost) {
  for (int egg : {0, 1}) {
    screen().Player.SaveData.eggtimer = egg;
    game().Show(1);
    EXPECT_EQ(game().clock->seconds, egg ? 40 : 30);
    // The clock is read straight after Show, before it can count. Only then do 201 ticks carry the
    // panel past its intro of 200, so the loss below is not held back.
    h.Ticks(201);
    const int before = screen().Player.roundScore;
    Audio.Events.clear();
    Audio.Record = true;
    // With one second left and a time of 0 the next count reaches zero at once instead of after
    // the full 30 or 40 seconds.
    game().clock->seconds = 1;
    game().clock->time = 0;
    h.Ticks(2);
    Audio.Record = false;
    EXPECT_EQ(game().state, Snowman::FINISH) << egg;
    EXPECT_EQ(Played("OUTOFTIME"), 1) << egg;
    EXPECT_EQ(game().FinishSprite->image, game().finish) << egg;
    // The outro is running now, and the eyes must stay off.
    Click(Item::HEAD_EYES);
    EXPECT_EQ(game().eyesAdded, 0) << "no clicks after the time is up";
    EXPECT_GT(TicksUntilClosed(game()), 0);
    EXPECT_EQ(screen().Player.roundScore, before);
  }
}

// The base turns an end down while its intro runs; a snowman dressed in under a second must
// still end and close the panel, not wait for SKIP.
TEST_F(SnowmanTest, ASnowmanDressedDuringTheIntroEndsOnceTheIntroIsOver) {
  game().Show(1);
  Target({Item::HEAD_EYES, Item::MID_ARMS, Item::MID_BUTTONS, Item::HEAD_NOSE, Item::HEAD_MOUTH});
  h.Ticks(45);  // the panel has faded in
  // 45 ticks and five clicks of one tick each make 50, a quarter of the intro, so the win comes
  // while an end is still refused.
  for (int item : {Item::HEAD_EYES, Item::MID_ARMS, Item::MID_BUTTONS, Item::HEAD_NOSE, Item::HEAD_MOUTH}) Click(item);
  ASSERT_TRUE(game().IntroAnim->IsRunning());
  EXPECT_EQ(game().state, Snowman::WIN) << "won, its end waiting for the intro";
  EXPECT_EQ(game().pointsThisShow, 50);
  // In WIN the points are already given but the panel is still open, so a click must not change
  // the snowman or lead to a second win.
  Click(Item::HEAD_EYES);
  EXPECT_EQ(game().eyesAdded, 1) << "a won snowman is not undressed";
  int ticks = 0;
  while (game().IntroAnim->IsRunning() && ticks++ < 300) h.Ticks(1);
  // The end is asked for again on the tick after the intro, which moves the state from WIN to
  // FINISH.
  h.Ticks(1);
  EXPECT_EQ(game().state, Snowman::FINISH);
  EXPECT_TRUE(game().OutroAnim->IsRunning());
  EXPECT_EQ(game().FinishSprite->image, game().welldone);
  EXPECT_GT(TicksUntilClosed(game()), 0) << "closed without SKIP";
  EXPECT_EQ(game().pointsThisShow, 50) << "scored once";
}

// The dice that dress the photo's snowman, scripted; once the script runs out every throw fails.
class ScriptedDice : public TSnowMan {
 public:
  // The throws are taken from the front, one for each call, in the order in which dressing asks
  // for them.
  explicit ScriptedDice(std::deque<int> throws) : throws_(std::move(throws)) {}
  int ThrowDice() override {
    // Calls are counted even after the script has run out, so an unexpected further pass shows in
    // the total.
    ++thrown;
    // A throw below 50 succeeds, so 100 is a sure failure and adds nothing to the snowman.
    if (throws_.empty()) return 100;
    const int t = throws_.front();
    throws_.pop_front();
    return t;
  }
  int thrown = 0;

 private:
  std::deque<int> throws_;
};

TEST_F(SnowmanTest, ThePhotosSnowmanIsDressedByWholePassesOfSevenThrows) {
  struct Case {
    const char* what;
    std::deque<int> throws;
    std::set<int> target;  // eyes and, for a hat, its kind aside
    int thrown;
  };
  // The cases fix the order within a pass: the second throw is for the scarf, the third for the
  // vest, the fifth for the nose, the sixth for the mouth and the seventh for a hat; the first and
  // fourth give arms and buttons. In the second case the vest's throw of 0 is used up although the
  // scarf rules the vest out, which keeps the pass at seven. In the third, three items after one
  // pass are too few, so the nose comes from the fifth throw of the next.
  const std::vector<Case> cases = {
      {"49 succeeds, 50 fails",
       {49, 50, 49, 49, 49, 50, 50},
       {Item::MID_ARMS, Item::MID_VEST, Item::MID_BUTTONS, Item::HEAD_NOSE},
       7},
      {"a scarf rules out the vest",
       {0, 0, 0, 0, 0, 100, 100},
       {Item::MID_ARMS, Item::MID_SCARF, Item::MID_BUTTONS, Item::HEAD_NOSE},
       7},
      {"three in a pass throw a second pass",
       {0, 100, 100, 0, 100, 0, 100, 100, 100, 100, 100, 0, 100, 100},
       {Item::MID_ARMS, Item::MID_BUTTONS, Item::HEAD_MOUTH, Item::HEAD_NOSE},
       14},
      {"the count is looked at after the whole pass",
       {0, 0, 100, 0, 0, 0, 100},
       {Item::MID_ARMS, Item::MID_SCARF, Item::MID_BUTTONS, Item::HEAD_NOSE, Item::HEAD_MOUTH},
       7},
  };
  for (const Case& c : cases) {
    ScriptedDice dice(c.throws);
    dice.DressAtRandom();
    // Hats are masked out here and checked through hasHat below. The eyes are added to the wanted
    // set because they are always there and take no throw.
    EXPECT_EQ(Flags([&](int item) { return kHats.count(item) ? 0 : dice.Has(item); }), [&] {
      std::set<int> want = c.target;
      want.insert(Item::HEAD_EYES);
      return want;
    }()) << c.what;
    EXPECT_EQ(dice.thrown, c.thrown) << c.what;
    EXPECT_EQ(dice.hasHat, 0) << c.what;
  }
  // A successful hat throw picks one of the three.
  std::set<int> hats;
  for (uint64_t seed = 1; seed <= 40; ++seed) {
    SeedEngineRandom(seed);
    // Arms, buttons, nose and the hat make four items, so one pass is enough. The script is the
    // same each time, so the kind of hat can only vary with the seed.
    ScriptedDice dice({0, 100, 100, 0, 0, 100, 0});
    dice.DressAtRandom();
    EXPECT_EQ(dice.hasHat, 1);
    const std::set<int> worn = Flags([&](int item) { return kHats.count(item) ? dice.Has(item) : 0; });
    // The set must hold exactly one hat before its first element is read.
    ASSERT_EQ(worn.size(), 1u) << seed;
    hats.insert(*worn.begin());
  }
  EXPECT_EQ(hats, kHats);
}

TEST_F(SnowmanTest, EveryRandomTargetHasEyesFourToSixAccessoriesNeverScarfAndVestAndOneHatAtMost) {
  std::set<int> counts;
  for (uint64_t seed = 1; seed <= 500; ++seed) {
    SeedEngineRandom(seed);
    const SnowManPtr s = TSnowMan::Create();
    EXPECT_EQ(s->hasEyes, 1) << seed;
    EXPECT_FALSE(s->hasScarf && s->hasVest) << seed;
    const int hats = s->hasBeanie + s->hasCap + s->hasTophat;
    // The sum of the three kinds must equal the summary flag, which is thus 0 or 1.
    EXPECT_LE(hats, 1) << seed;
    EXPECT_EQ(s->hasHat, hats) << seed;
    EXPECT_EQ(s->hasShoes, 0);
    // The hat counts once through hasHat. Scarf and vest exclude each other, so at most six of
    // these seven can be set; at least four are there because passes repeat until then.
    const int count = s->hasArms + s->hasScarf + s->hasVest + s->hasButtons + s->hasNose + s->hasMouth + s->hasHat;
    EXPECT_GE(count, 4) << seed;
    EXPECT_LE(count, 6) << seed;
    counts.insert(count);
  }
  // All three counts must turn up in the 500 seeds, so the bounds are reached and not just
  // respected.
  EXPECT_EQ(counts, (std::set<int>{4, 5, 6})) << "a pass may bring the count past four";
}

TEST_F(SnowmanTest, EachShowDrawsANewTargetAndStartsFromABareSnowman) {
  ShowAndPlay(game());
  // One plain item and one hat are left on, so the next show has both kinds to clear.
  Click(Item::HEAD_EYES);
  Click(Item::HAT_CAP);
  const SnowManPtr first = game().snowman;
  game().Hide();
  ASSERT_GT(TicksUntilClosed(game()), 0);
  ShowAndPlay(game());
  // A different object, not the old one dressed again.
  EXPECT_NE(game().snowman, first);
  EXPECT_EQ(Worn(), std::set<int>{});
  EXPECT_EQ(game().state, Snowman::START);
}

TEST_F(SnowmanTest, TheButtonsLieInTwoCentredRowsOfFiveOnTheirBoard) {
  ShowAndPlay(game());
  const std::vector<ButtonPtr>& buttons = game().burgerMenu->Buttons;
  ASSERT_EQ(buttons.size(), 10u);
  const float width = static_cast<float>(buttons[0]->width), height = static_cast<float>(buttons[0]->height);
  // Five buttons and four gaps of 10 are centred in a width of 1024, with the half pixel cut off:
  // for a width of 101 the row takes 545 and starts at 479 / 2 = 239.
  const float left = static_cast<float>(static_cast<int>(1024 - (5 * width + 40)) / 2);
  for (size_t i = 0; i < buttons.size(); ++i) {
    EXPECT_EQ(buttons[i]->name, UpperCase(Snowman::kButtons[i].button));
    EXPECT_EQ(buttons[i]->data, Snowman::kButtons[i].item);
    EXPECT_EQ(buttons[i]->SecondImage, game().snowman->ImageOf(Snowman::kButtons[i].item));
    // The remainder gives the column and the quotient the row, so button 7 is third in the second
    // row.
    EXPECT_FLOAT_EQ(buttons[i]->x, left + static_cast<float>(i % 5) * (width + 10)) << i;
    EXPECT_FLOAT_EQ(buttons[i]->y, 494 + static_cast<float>(i / 5) * (height + 10)) << i;
  }
  // The board starts 10 above the first row of buttons at 494.
  EXPECT_EQ(game().backMenuY, 484);
  EXPECT_EQ(game().backMenuX, 512 - game().backMenu->w / 2);
  EXPECT_LE(buttons.back()->y + height, static_cast<float>(game().backMenuY + game().backMenu->h)) << "on the board";
  EXPECT_GE(buttons.front()->x, static_cast<float>(game().backMenuX));
}

TEST_F(SnowmanTest, ThePartsAreDrawnAtTheirOffsetsOnThePhotoAndOnThePlayersSnowman) {
  struct Case {
    const char* image;
    float scale, x, y;
  };
  ShowAndPlay(game());
  Target({Item::HEAD_EYES, Item::HAT_TOPHAT, Item::MID_ARMS, Item::HEAD_MOUTH, Item::MID_VEST});
  // The player wears none of the five items on the photo, so a part drawn on the wrong snowman
  // would be missed at its place and upset the counts.
  for (int item : {Item::HEAD_NOSE, Item::HAT_CAP, Item::MID_SCARF}) Click(item);
  std::vector<DrawRecord> draws;
  // The log points at a local list, so it is reset right after the drawing and before the list
  // goes out of scope.
  DrawLog = &draws;
  game().MiniGameDraw();
  DrawLog = nullptr;
  // Places are compared exactly, which works because the expected values are whole numbers, halves
  // and quarters that a float holds without rounding.
  auto drawn = [&](const Case& c) {
    for (const DrawRecord& d : draws)
      if (EqualsNoCase(d.image, c.image) && d.scaleX == c.scale && d.x == c.x && d.y == c.y) return true;
    return false;
  };
  // The scale tells the two snowmen apart: 0.5 for the one on the photo and 0.75 for the player's.
  auto count = [&](float scale) {
    int n = 0;
    for (const DrawRecord& d : draws) n += d.op == "image" && d.scaleX == scale ? 1 : 0;
    return n;
  };
  for (const Case& c :
       {Case{"photo", 1, 160, 300}, Case{"top_tophat", 0.5f, 160, 210}, Case{"mid_arms", 0.5f, 160, 270},
        Case{"lower_body", 0.5f, 160, 340}, Case{"head_nose", 0.75f, 508.25f, 265.25f},
        Case{"top_cap", 0.75f, 504.5f, 216.5f}, Case{"mid_scarf", 0.75f, 512, 329}, Case{"head", 0.75f, 512, 254},
        Case{"snowmanbackmenu", 1, 247, 484}})
    EXPECT_TRUE(drawn(c)) << c.image << " at scale " << c.scale;
  // Three body parts are drawn in any case, so the photo has 3 + 5 = 8 images and the player's
  // snowman 3 + 3 = 6. An item drawn twice or not worn would change the sum.
  EXPECT_EQ(count(0.5f), 3 + 5) << "the target: its body and five accessories";
  EXPECT_EQ(count(0.75f), 3 + 3) << "the player's: the body and what it wears";
}

}  // namespace
