// Entering the table deals a round: card points and stars needed by mode and level, the star
// places on the bar, the bar's share per card, the FINISH button on the deck, the free-play
// layouts, the music, and what must not leak from one deal into the next.
#include <gtest/gtest.h>

#include <set>

#include "core/resources.h"
#include "frontend/level_select_screen.h"
#include "game_screen_fixture.h"
#include "platform/button.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/menu.h"
#include "platform/random.h"
#include "platform/strings.h"
#include "table/level.h"

namespace {

class Deal : public GameScreenTest {};

TEST_F(Deal, CardPointsStarsNeededAndStarPlacesFollowModeAndLevel) {
  struct Case {
    int mode, level;
    int points;                       // the first card of every run
    int stars;                        // stars the objective asks for
    int eighthsOffset, fifthsOffset;  // the stars' shift along the bar: W/8 in Normal, W/5 in Hard
  } cases[] = {
      {1, 5, 10, 1, 0, 0}, {2, 6, 5, 2, 1, 0},   {3, 15, 5, 2, 0, 1},  {3, 16, 5, 3, 0, 1},
      {2, 2, 5, 1, 1, 0},  {0, 16, 10, 3, 0, 0}, {4, 12, 10, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("mode " + std::to_string(c.mode) + " level " + std::to_string(c.level));
    Enter(c.level, 2, c.mode);
    TGameScreen& s = screen();
    EXPECT_EQ(s.bonusIncrease, 5);
    EXPECT_EQ(s.defaultCardPoints, c.points);
    EXPECT_EQ(s.cardPoints, c.points);
    EXPECT_EQ(s.noOfStarsNeeded, c.stars);
    const int w = s.fullBar->w;
    const float left = s.barX - static_cast<float>(s.fullBar->w2);
    const int offset = c.eighthsOffset * (w / 8) + c.fifthsOffset * (w / 5);
    EXPECT_EQ(s.star1X, left + static_cast<float>(w / 4 + offset));
    EXPECT_EQ(s.star2X, left + static_cast<float>(2 * (w / 4) + offset));
    EXPECT_EQ(s.star3X, left + static_cast<float>(3 * (w / 4) + offset));
    // Unblocker cards charge nothing, so they take no share of the bar.
    int tableCards = 0;
    for (const CardPtr& card : level().gameCardPile->cards)
      if (card->specialCard == 0) ++tableCards;
    ASSERT_GT(tableCards, 0);
    EXPECT_EQ(s.barAmount, static_cast<float>(w) / static_cast<float>(tableCards));
    s.Kill();
  }
}

TEST_F(Deal, ARoundStartsWithItsCountersClearedAndItsHatsCounted) {
  Enter(3, 2, 1);
  TGameScreen& s = screen();
  int hats = 0;
  for (const CardPtr& card : level().gameCardPile->cards) hats += card->chefHat != 0;
  EXPECT_EQ(s.noOfChefHats, hats);
  EXPECT_EQ(s.removeDiscardCounter, 50.0f);
  EXPECT_EQ(s.Player.canClick, 1);
  EXPECT_EQ(s.Player.roundScore, 0);
  EXPECT_EQ(s.menuFadeAmount, 0.0f);
  EXPECT_EQ(s.fadeMenu, 1);
  EXPECT_EQ(s.hintArrow->x, 512.0f);
  EXPECT_EQ(s.hintArrow->y, 818.0f);
  EXPECT_EQ(Game.IgnoreEscapeKey, 1) << "Esc belongs to the table";
  for (const CardPtr& card : level().deck->cards) EXPECT_EQ(card->Alpha, 0.0f) << "the deck fades in";
}

TEST_F(Deal, NothingAStoreItemOrAnOldTableLeftBehindSurvivesTheNextDeal) {
  Enter(2, 3, 1);
  TGameScreen& s = screen();
  s.comboAmount = 5;
  s.firstCardCompareAgainst = level().gameCardPile->cards.First();
  s.usingStoreItem[3] = 1;
  s.Kill();
  Enter(2, 3, 1);
  EXPECT_EQ(s.comboAmount, 6);
  EXPECT_EQ(s.firstCardCompareAgainst, nullptr);
  EXPECT_EQ(s.usingStoreItem[3], 0);
}

TEST_F(Deal, FinishStartsDisabledOnTheDeckAndGoesWhereTheDeckLiesWhenTheTableTookEveryCard) {
  Enter(1, 2, 1);
  ButtonPtr finish = screen().Menu->FindButton("FINISH");
  ASSERT_TRUE(finish);
  const CardPtr bottom = level().deck->cards.First();
  EXPECT_EQ(finish->x, bottom->x - static_cast<float>(finish->w2));
  EXPECT_EQ(finish->y, bottom->y - static_cast<float>(finish->h2));
  EXPECT_EQ(finish->Disabled, 1);
  EXPECT_EQ(finish->Alpha, 0.0f);
  screen().Kill();

  // Every one of the 52 cards on the table: the deck is empty from the start.
  std::string cards;
  for (int i = 0; i < 52; ++i)
    cards += "<card x=\"" + std::to_string(60 + (i % 13) * 70) + "\" y=\"" + std::to_string(150 + (i / 13) * 90) +
             "\" z=\"" + std::to_string(i / 13 + 1) + "\"/>";
  OverlayData({{"levels/1-4.xml", "<level><deck/><cards>" + cards + "</cards></level>"}});
  Enter(1, 4, 1);
  ASSERT_EQ(level().deck->cards.Count(), 0);
  finish = screen().Menu->FindButton("FINISH");
  EXPECT_EQ(finish->x, level().deck->x - static_cast<float>(finish->w2));
  EXPECT_EQ(finish->y, level().deck->y - static_cast<float>(finish->h2));
}

TEST_F(Deal, AMenuFileWithoutFinishIsADataErrorThatSaysSo) {
  OverlayData({{"xml/menus/inGameMenu.xml",
                "<menu><buttons><button action=\"MENU\" image=\"btn_hud\" key=\"BTN_MENU\"/></buttons></menu>"}});
  Prepare(1, 2, 1);
  try {
    Enter();
    FAIL() << "the deal went on without FINISH";
  } catch (const RunTimeError& e) {
    EXPECT_EQ(std::string(e.what()), "Menu file inGameMenu.xml has no \"FINISH\" button");
  }
}

// An empty table used to deal and then win a "Perfect!" round at once.
TEST_F(Deal, ATableWithNoCardsIsAnErrorNamingItsFile) {
  OverlayData({{"levels/1-5.xml", "<level><deck/><cards/></level>"}});
  std::string error;
  try {
    Enter(1, 5, 1);
  } catch (const RunTimeError& e) {
    error = e.what();
  }
  EXPECT_TRUE(EndsWith(error, "/levels/1-5.xml (it holds no cards)")) << error;
  EXPECT_EQ(level().gameCardPile->cards.Count(), 0);
}

TEST_F(Deal, FreePlayLayouts) {
  Enter(4, 2, 1, 1);
  EXPECT_EQ(level().filename, "3peaks.xml");
  EXPECT_TRUE(screen().mainmenu);
  EXPECT_EQ(screen().mainmenu->Alpha, 0.0f);
  screen().Kill();
  Enter(4, 2, 1, 3);
  EXPECT_EQ(level().filename, "5peaks.xml");
  screen().Kill();

  // A random unlocked level: rounds of levels below the player's are all open, of the others
  // only those up to the player's round; no hats in free play.
  std::set<std::string> dealt;
  for (uint64_t seed = 1; seed <= 12; ++seed) {
    Prepare(3, 4, 1, 2);
    screen().Player.Unlocked = 5;
    SeedEngineRandom(seed);
    Enter();
    const std::string name = StripExtension(level().filename);
    dealt.insert(name);
    const int l = StrToInt(name), r = StrToInt(name.substr(name.find('-') + 1));
    EXPECT_GE(l, 1);
    EXPECT_LE(l, 5);
    EXPECT_GE(r, 1);
    EXPECT_LE(r, l < 3 ? 10 : 4) << name;
    for (const CardPtr& card : level().gameCardPile->cards) EXPECT_EQ(card->chefHat, 0) << name;
    EXPECT_EQ(screen().noOfChefHats, 0);
    screen().Kill();
  }
  EXPECT_GT(dealt.size(), 3u);

  // Nothing unlocked and no round yet: the ranges start at 1.
  Prepare(1, 0, 1, 2);
  screen().Player.Unlocked = 0;
  Enter();
  EXPECT_EQ(level().filename, "1-1.xml");
}

TEST_F(Deal, EnteringFromTheMapTakesTheNextTrackAndNoTracksMeansNoMusic) {
  Audio.Record = true;
  const int savedCount = MusicTrackCount, savedMax = MusicTrackMaxIndex;
  const auto savedTracks = MusicTracks;
  MusicTracks[0] = "first";
  MusicTracks[1] = "second";
  MusicTrackCount = 2;
  MusicTrackMaxIndex = 1;
  MusicTrackIndex = 0;
  auto musicLoads = [] {
    std::vector<std::string> loads;
    for (const SoundEvent& e : Audio.Events)
      if (e.op == "music-load") loads.push_back(StripFolder(e.name));
    Audio.Events.clear();
    return loads;
  };
  auto trackNameDrawn = [&] {
    h.draws.clear();
    Game.ScreenDraw();
    for (const DrawRecord& r : h.draws)
      if (r.op == "text" && r.x == 10 && r.y == 75) return r.text;
    return std::string();
  };
  Prepare(2, 2, 1);
  Game.LastTScreen = LevelSelectScreenPtr;
  Enter();
  EXPECT_EQ(musicLoads(), std::vector<std::string>{"second.ogg"});
  screen().Kill();
  Prepare(2, 3, 1);
  Game.LastTScreen = GameScreenPtr;
  Enter();
  EXPECT_TRUE(musicLoads().empty()) << "the next round keeps the music";
  screen().Kill();
  // A new deal of free play asks for a new track itself.
  Prepare(2, 3, 1);
  screen().loadMusic = 1;
  screen().Player.Name = "PRUNT584";  // shows the playing track's name
  Enter();
  EXPECT_EQ(musicLoads(), std::vector<std::string>{"first.ogg"}) << "past the last track back to the first";
  EXPECT_EQ(screen().loadMusic, 0);
  EXPECT_EQ(trackNameDrawn(), "first");
  screen().Kill();

  MusicTracks.fill("");
  MusicTrackCount = 0;
  MusicTrackMaxIndex = 0;
  Prepare(2, 3, 1);
  screen().loadMusic = 1;
  screen().Player.Name = "PRUNT584";
  Enter();
  EXPECT_TRUE(musicLoads().empty());
  EXPECT_EQ(trackNameDrawn(), "");

  MusicTracks = savedTracks;
  MusicTrackCount = savedCount;
  MusicTrackMaxIndex = savedMax;
  Audio.Record = false;
  Audio.Events.clear();
}

}  // namespace
