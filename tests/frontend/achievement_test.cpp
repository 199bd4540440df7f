// Achievements: the file and its faults, every rule of the table, the unlock and its notice,
// and the notices' slide in, stay and slide out.
#include <gtest/gtest.h>

#include <optional>

#include "achievement_fixture.h"
#include "core/debug_log.h"
#include "platform/errors.h"
#include "platform/strings.h"
#include "support/debug_log_lines.h"

namespace {

using Counters = std::function<void(TPlayer&, FlagScreen&)>;

// Follows achievements from their file to the notice on screen. Load or Create fills a static
// list, ManageAll holds each entry against the counters in the player, the table and Session, and
// an unlock clears its slot in the save data, plays a sound and adds a notice, which UpdateAll
// then moves and DrawAll draws. The save data needs Init before ManageAll, since that is what sets
// the slots to locked. The lists, Session and Game are shared by all tests: the fixture resets the
// lists, while a test that changes the others sets them itself.
void CompleteLevels(TSaveData& data, int n) {
  for (int i = 0; i < n; ++i) data.levelComplete[static_cast<size_t>(i)] = 1;
}

// One rule tried in two steps on the same player. What shortOf sets stays in place when met runs,
// so met changes only what was still missing: for COMBO 8, runTotal goes from 7, which must stay
// locked, to 8, which must unlock.
struct RuleCase {
  const char* action;
  const char* what;
  int amount;
  Counters shortOf;             // everything but the last step
  std::optional<Counters> met;  // none: the rule can never hold from there
};

// Neighbouring counters are set high on purpose, so a rule that reads the wrong one unlocks too
// early: CASH_ROUND has a Score of 99999 beside its roundScore of 1499. STORE_ITEM_n is counted at
// index n - 1. Times run at 200 to the second, so 12200 is 61 seconds and misses a limit of 60,
// while 12199 still meets it.
const RuleCase kRules[] = {
    {"PERFORM", "COMBO", 8, [](TPlayer& p, FlagScreen&) { p.runTotal = 7; },
     [](TPlayer& p, FlagScreen&) { p.runTotal = 8; }},
    {"PERFORM", "PERFECT", 3, [](TPlayer& p, FlagScreen&) { p.SaveData.totalNoOfPerfects = 2; },
     [](TPlayer& p, FlagScreen&) { p.SaveData.totalNoOfPerfects = 3; }},
    {"PERFORM", "WILD", 5, [](TPlayer& p, FlagScreen&) { p.SaveData.noOfWildCardsUsed = 4; },
     [](TPlayer& p, FlagScreen&) { p.SaveData.noOfWildCardsUsed = 5; }},
    // Each power-up counts its own uses only.
    {"PERFORM", "STORE_ITEM_4", 2,
     [](TPlayer& p, FlagScreen&) { p.SaveData.noOfStoreItemUsed = {9, 9, 9, 1, 9, 9, 9, 9, 9}; },
     [](TPlayer& p, FlagScreen&) { p.SaveData.noOfStoreItemUsed[3] = 2; }},
    {"PERFORM", "STORE_ITEM_6", 2,
     [](TPlayer& p, FlagScreen&) { p.SaveData.noOfStoreItemUsed = {9, 9, 9, 9, 9, 1, 9, 9, 9}; },
     [](TPlayer& p, FlagScreen&) { p.SaveData.noOfStoreItemUsed[5] = 2; }},
    {"PERFORM", "STORE_ITEM_9", 2,
     [](TPlayer& p, FlagScreen&) { p.SaveData.noOfStoreItemUsed = {9, 9, 9, 9, 9, 9, 9, 9, 1}; },
     [](TPlayer& p, FlagScreen&) { p.SaveData.noOfStoreItemUsed[8] = 2; }},
    // The count must match exactly, and only while the level-complete dialog shows an advanced round.
    {"WIN", "LEVELS", 3, [](TPlayer& p, FlagScreen&) { CompleteLevels(p.SaveData, 3); },
     [](TPlayer&, FlagScreen&) { Session.roundAdvanced = 1; }},
    {"WIN", "LEVELS", 3, [](TPlayer& p, FlagScreen&) { CompleteLevels(p.SaveData, 2); },
     [](TPlayer& p, FlagScreen&) { CompleteLevels(p.SaveData, 3), Session.roundAdvanced = 1; }},
    {"WIN", "LEVELS", 3, [](TPlayer& p, FlagScreen&) { CompleteLevels(p.SaveData, 4), Session.roundAdvanced = 1; },
     std::nullopt},
    {"GET", "CASH_ROUND", 1500, [](TPlayer& p, FlagScreen&) { p.roundScore = 1499, p.Score = 99999; },
     [](TPlayer& p, FlagScreen&) { p.roundScore = 1500; }},
    {"GET", "CASH_TOTAL", 5000, [](TPlayer& p, FlagScreen&) { p.Score = 4999, p.roundScore = 99999; },
     [](TPlayer& p, FlagScreen&) { p.Score = 5000; }},
    {"GET", "POTIONS", 2, [](TPlayer& p, FlagScreen&) { p.SaveData.noOfPotions = 1, p.SaveData.noOfKeys = 9; },
     [](TPlayer& p, FlagScreen&) { p.SaveData.noOfPotions = 2; }},
    {"GET", "KEYS", 2, [](TPlayer& p, FlagScreen&) { p.SaveData.noOfKeys = 1, p.SaveData.noOfPotions = 9; },
     [](TPlayer& p, FlagScreen&) { p.SaveData.noOfKeys = 2; }},
    {"COMPLETE", "GAME", 1, [](TPlayer&, FlagScreen&) {},
     [](TPlayer& p, FlagScreen&) { p.SaveData.gameCompleted = 1; }},
    // Whole seconds, cut down: 60.999 seconds still count as 60.
    {"TIME", "PERFECT", 60, [](TPlayer& p, FlagScreen&) { p.TimeTaken = 12199.8f; },
     [](TPlayer&, FlagScreen& s) { s.perfectThisRound = 1; }},
    {"TIME", "PERFECT", 60, [](TPlayer& p, FlagScreen& s) { p.TimeTaken = 12200, s.perfectThisRound = 1; },
     std::nullopt},
    {"TIME", "LEVEL", 60, [](TPlayer& p, FlagScreen&) { p.SaveData.TimeTakenLevel = 12199; },
     [](TPlayer&, FlagScreen&) { Session.roundAdvanced = 1; }},
    {"TIME", "LEVEL", 60, [](TPlayer& p, FlagScreen&) { p.SaveData.TimeTakenLevel = 12200, Session.roundAdvanced = 1; },
     std::nullopt},
    // Verbs and objects are compared exactly; anything else never unlocks.
    {"perform", "COMBO", 1, [](TPlayer& p, FlagScreen&) { p.runTotal = 50; }, std::nullopt},
    {"PERFORM", "CASH_ROUND", 1, [](TPlayer& p, FlagScreen&) { p.roundScore = 50; }, std::nullopt},
    {"GET", "LEVELS", 1, [](TPlayer& p, FlagScreen&) { CompleteLevels(p.SaveData, 1), Session.roundAdvanced = 1; },
     std::nullopt},
};

// Runs every case from a clean start, as a value left by one rule could satisfy the next.
TEST_F(AchievementTest, EachRuleUnlocksOnlyOnceItsCounterReachesTheAmount) {
  for (const RuleCase& rule : kRules) {
    const std::string label = std::string(rule.action) + "/" + rule.what + " " + std::to_string(rule.amount);
    table.Player = TPlayer{};
    // Init has to follow the new TPlayer, which replaces the save data along with the rest of the
    // player.
    save().Init();
    table.perfectThisRound = 0;
    Session.roundAdvanced = 0;
    TAchievement::list.reset();
    TAchievementPopup::list.reset();
    // Made directly, without a file, so the case's action and object reach the rule exactly as
    // written. Slot 7 is the one read back below.
    TAchievement::Create(7, rule.action, rule.amount, rule.what, "title", "text");
    rule.shortOf(table.Player, table);
    TAchievement::ManageAll();
    EXPECT_EQ(save().achievementsLocked[7], 1) << label << ": unlocked too early";
    // A case without a second step has passed once it stayed locked above.
    if (!rule.met) continue;
    (*rule.met)(table.Player, table);
    TAchievement::ManageAll();
    EXPECT_EQ(save().achievementsLocked[7], 0) << label << ": not unlocked";
  }
}

TEST_F(AchievementTest, AnUnlockIsKeptInTheSaveDataAndAnnouncedOnce) {
  save().Init();
  WriteFile(Element(4, "PERFORM", 8, "COMBO"));
  TAchievement::Load();
  table.Player.runTotal = 8;
  TAchievement::ManageAll();
  const auto& a = *TAchievement::list->First();
  // A slot of 0 means unlocked, and saveProfile is raised with it.
  EXPECT_EQ(std::make_tuple(save().achievementsLocked[4], a.completed, save().saveProfile), std::make_tuple(0, 1, 1));
  ASSERT_EQ(Popups(), 1);
  EXPECT_EQ(TAchievementPopup::list->First()->text, "Goal 0");
  EXPECT_EQ(SoundPlays(), 1);
  // runTotal is still 8, so the rule holds on every one of these passes; only the record of the
  // unlock stops more notices and sounds.
  for (int i = 0; i < 3; ++i) TAchievement::ManageAll();
  // A new load forgets what this run saw; the save data still knows.
  TAchievement::Load();
  // The reloaded entry starts afresh while the counter still meets the amount, so this pass relies
  // on slot 4 alone.
  TAchievement::ManageAll();
  EXPECT_EQ(Popups(), 1);
  EXPECT_EQ(SoundPlays(), 1);
  int stillLocked = 0;
  for (int locked : save().achievementsLocked) stillLocked += locked;
  // Locked slots hold 1, so their sum counts them; one less than the maximum shows that no other
  // slot was touched.
  EXPECT_EQ(stillLocked, TSaveData::maxAchievements - 1);
}

TEST_F(AchievementTest, UnlocksOfOneTickStackTheirNoticesUpwards) {
  save().Init();
  WriteFile(Element(0, "PERFORM", 1, "COMBO", "T0") + Element(1, "GET", 10, "CASH_TOTAL", "T1") +
            Element(2, "PERFORM", 1, "WILD", "T2"));
  TAchievement::Load();
  table.Player.runTotal = 1;
  table.Player.Score = 10;
  // Unlocks the first two together. The third waits for its wild card and joins on the next pass,
  // while both notices are still up because nothing updates them here.
  TAchievement::ManageAll();
  save().noOfWildCardsUsed = 1;
  TAchievement::ManageAll();
  std::vector<std::pair<std::string, float>> shown;
  for (const auto& popup : *TAchievementPopup::list) shown.emplace_back(popup->text, popup->y);
  // Each notice stands 250 above the one before: 338, 88, then -162, which is already above the
  // top of the screen.
  const std::vector<std::pair<std::string, float>> expected = {{"Goal 0", 338}, {"Goal 1", 88}, {"Goal 2", -162}};
  EXPECT_EQ(shown, expected);
}

TEST_F(AchievementTest, NothingIsCheckedWhileTheScreenFades) {
  save().Init();
  TAchievement::Create(2, "PERFORM", 1, "COMBO", "title", "text");
  table.Player.runTotal = 5;
  // The combo is already met, so the fade is the only thing holding the unlock back. It is
  // delayed, not lost: the first pass after the fade finds the counter still high enough.
  Game.GameFade.Active = 1;
  TAchievement::ManageAll();
  EXPECT_EQ(save().achievementsLocked[2], 1);
  EXPECT_EQ(Popups(), 0);
  Game.GameFade.Active = 0;
  TAchievement::ManageAll();
  EXPECT_EQ(save().achievementsLocked[2], 0);
}

TEST_F(AchievementTest, IdsOutsideTheSaveDataOrGivenTwiceAreSkippedWithALogLine) {
  save().Init();
  // An amount of 0 is met at once, so any entry that wrongly got into the list would show up as an
  // extra notice at the end.
  WriteFile(Element(-1, "PERFORM", 0, "COMBO") + Element(21, "PERFORM", 0, "COMBO") +
            Element(5, "PERFORM", 0, "COMBO", "T1") + Element(5, "PERFORM", 0, "COMBO", "T2") +
            Element(20, "PERFORM", 0, "COMBO", "T3"));
  const auto lines = DebugLogLinesOf([] { TAchievement::Load(); });
  std::vector<std::pair<int, std::string>> loaded;
  for (const auto& a : *TAchievement::list) loaded.emplace_back(a->index, a->achievementTitle);
  // Of the two entries with id 5 the first is kept, as its title Goal 1 shows; 20 is the last
  // valid id.
  EXPECT_EQ(loaded, (std::vector<std::pair<int, std::string>>{{5, "Goal 1"}, {20, "Goal 3"}}));
  for (const char* line :
       {"Achievement id -1 is outside 0 to 20: skipped", "Achievement id 21 is outside 0 to 20: skipped",
        "Achievement id 5 is used twice: the later one is skipped"})
    EXPECT_NE(std::find(lines.begin(), lines.end(), line), lines.end()) << line;
  // One made by hand outside the slots is never tested, so nothing past the slots is touched.
  TAchievement::Create(21, "PERFORM", 0, "COMBO", "title", "text");
  TAchievement::ManageAll();
  // One notice for id 5 and one for id 20; a third would come from a skipped entry or from the one
  // made by hand.
  EXPECT_EQ(Popups(), 2);
}

TEST_F(AchievementTest, TheLoadLogsEachAchievementWithItsAmount) {
  WriteFile(Element(3, "PERFORM", 8, "COMBO", "T4"));
  const auto lines = DebugLogLinesOf([] { TAchievement::Load(); });
  // The whole list is compared, so an additional line, another order or any change of spelling
  // fails. The title is logged as the looked-up text, not as its key T4.
  EXPECT_EQ(lines,
            (std::vector<std::string>{"LOADING Acheivement DATA", ">>>>>>>> Achievement created : Goal 4 amount 8"}));
}

TEST_F(AchievementTest, AnUnreadableFileIsAnnouncedAndLeavesNoAchievements) {
  save().Init();
  // Left over from an earlier load and met at once by its amount of 0: if the failed load kept it,
  // the ManageAll below would unlock slot 0.
  TAchievement::Create(0, "PERFORM", 0, "COMBO", "from before", "text");
  folder.Write("data/xml/game/achievements.xml", "<achievements><achievement id=\"0\"");
  testing::internal::CaptureStderr();
  TAchievement::Load();
  const std::string notice = testing::internal::GetCapturedStderr();
  EXPECT_NE(notice.find("Can not load Acheivement " + folder.Path() + "/data/xml/game/achievements.xml"),
            std::string::npos)
      << notice;
  // The list exists but is empty, which differs from the null list that makes the dialog load the
  // file.
  ASSERT_TRUE(TAchievement::list);
  EXPECT_EQ(TAchievement::list->Count(), 0);
  TAchievement::ManageAll();
  EXPECT_EQ(save().achievementsLocked[0], 1);
}

TEST_F(AchievementTest, TheRootIsNamedAchievementsInAnyCase) {
  WriteFile(Element(0, "PERFORM", 1, "COMBO"), "Achievements");
  TAchievement::Load();
  EXPECT_EQ(TAchievement::list->Count(), 1);
  WriteFile(Element(0, "PERFORM", 1, "COMBO"), "goals");
  // This file is well formed but has another root, which throws, unlike an unreadable file, which
  // is only announced. The catch is written out so that the message can be checked as well.
  try {
    TAchievement::Load();
    ADD_FAILURE() << "a file of goals was read";
  } catch (const RunTimeError& e) {
    EXPECT_STREQ(e.what(), "Not a achievements file!");
  }
}

TEST_F(AchievementTest, TheAmountFillsEveryMarkerOfTheDescriptionAsAWholeNumber) {
  const std::pair<std::string, int> cases[] = {{"CASH_TOTAL", 25000}, {"CASH_ROUND", 1500}, {"COMBO", 8}, {"WILD", 0}};
  std::string body;
  // The actions and objects need not form a working rule, since the entries are only loaded and
  // never tested. The text key defaults to AMOUNT, whose text holds the marker twice.
  for (int i = 0; i < 4; ++i) body += Element(i, "GET", cases[i].second, cases[i].first);
  WriteFile(body);
  TAchievement::Load();
  std::vector<std::string> texts;
  for (const auto& a : *TAchievement::list) texts.push_back(a->achievementString);
  EXPECT_EQ(texts,
            (std::vector<std::string>{"Reach 25000 (25000)", "Reach 1500 (1500)", "Reach 8 (8)", "Reach 0 (0)"}));
}

// Ticks of the pop-ups' update until they are gone, counting the ticks spent in each state.
std::vector<int> TicksPerState(const std::function<void()>& tick, int limit = 2000) {
  // One counter for each state from 0 to 3.
  std::vector<int> ticks(4, 0);
  // The pop-up list becomes null once the notices are gone, which ends the loop; the limit ends it
  // if they never leave.
  for (int i = 0; i < limit && TAchievementPopup::list; ++i) {
    // Counts the state the first notice has before the tick, so the tick that changes the state
    // still belongs to the old one.
    ++ticks[static_cast<size_t>(TAchievementPopup::list->First()->state)];
    tick();
  }
  return ticks;
}

TEST_F(AchievementTest, ANoticeSlidesInStaysAboutANumberOfTicksAndSlidesOut) {
  // The pointer is kept so that the notice can still be read after the list has let go of it. It
  // starts out of sight at -580 with no alpha, not at the x it was given, which is where it comes
  // to rest.
  auto popup = TAchievementPopup::CreateAchievementPopup(-195, 518);
  EXPECT_EQ(std::make_tuple(popup->x, popup->Alpha, popup->y), std::make_tuple(-580.0f, 0.0f, 518.0f));
  float restingX = 0;
  const auto ticks = TicksPerState([&] {
    Tick([] { TAchievementPopup::UpdateAll(); });
    // Overwritten on each tick of the stay, so the last position before it leaves is the one
    // compared.
    if (popup->state == 1) restingX = popup->x;
  });
  // The slide covers 385 pixels in 125 ticks each way. State 3 counts no ticks, because a lone
  // notice takes the list with it in the very tick it gets there.
  EXPECT_EQ(ticks, (std::vector<int>{125, 300, 125, 0})) << "in, shown, out";
  EXPECT_EQ(restingX, -195);
  EXPECT_EQ(std::make_tuple(popup->state, popup->x, popup->Alpha), std::make_tuple(3, -580.0f, 0.0f));
  EXPECT_FALSE(TAchievementPopup::list) << "gone once out";
}

TEST_F(AchievementTest, NoticesLeaveTogetherOnceTheLastHasSlidOut) {
  auto first = TAchievementPopup::CreateAchievementPopup(-195, 518);
  // Gives the first notice a head start of 200 ticks, well into its stay.
  for (int i = 0; i < 200; ++i) TAchievementPopup::UpdateAll();
  auto second = TAchievementPopup::CreateAchievementPopup(-195, 268);
  int together = 0;
  while (TAchievementPopup::list) {
    TAchievementPopup::UpdateAll();
    // Counted after the update: a notice lasts 125 + 300 + 125 = 550 ticks, so the first is out at
    // tick 550 and the second at 750. The list outlives the first for the 200 ticks from 550 to
    // 749.
    if (first->state == 3 && TAchievementPopup::list) ++together;
  }
  EXPECT_EQ(together, 200) << "the first waits, out of sight, for the second";
  EXPECT_EQ(second->state, 3);
}

TEST_F(AchievementTest, ANoticeDrawsItsBackgroundFainterThanItsTexts) {
  auto popup = TAchievementPopup::CreateAchievementPopup(-195, 518);
  popup->text = "Snowball Rolling";
  // The background is 0.4 fainter than the notice but never below 0: 1.0 gives 0.6, and 0.3 gives
  // 0 instead of -0.1.
  const std::pair<float, float> alphas[] = {{1.0f, 0.6f}, {0.3f, 0.0f}};
  for (const auto& [alpha, background] : alphas) {
    // A half pixel tells the two kinds of drawing apart: the picture keeps -195.5, while the texts
    // are expected at a whole 95.
    popup->x = -195.5f;
    popup->Alpha = alpha;
    h.draws.clear();
    TAchievementPopup::DrawAll();
    // The picture, the heading and the title, in this order, so the texts lie over the background.
    // It has to be an ASSERT, as the records are indexed below.
    ASSERT_EQ(h.draws.size(), 3u);
    EXPECT_EQ(std::make_tuple(h.draws[0].image, h.draws[0].x, h.draws[0].y),
              std::make_tuple(std::string("ACHIEVEMENT_BG"), -195.5f, 518.0f));
    EXPECT_FLOAT_EQ(h.draws[0].alpha, background);
    EXPECT_EQ(std::make_tuple(h.draws[1].text, h.draws[1].x, h.draws[1].y),
              std::make_tuple(Text.Find("ACHIEVEMENT_UNLOCKED"), 95.0f, 644.0f));
    EXPECT_EQ(std::make_tuple(h.draws[2].text, h.draws[2].x, h.draws[2].y),
              std::make_tuple(std::string("Snowball Rolling"), 95.0f, 674.0f));
    EXPECT_FLOAT_EQ(h.draws[2].alpha, alpha);
  }
}

}  // namespace
