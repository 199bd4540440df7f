// The level map: how each marker shows its level, what a click on it does, opening a level
// for stars, the round choice, the zoom into the chosen marker and where it leads.
#include <algorithm>
#include <cmath>
#include <filesystem>

#include "core/profile_hooks.h"
#include "core/tutorial_dialog.h"
#include "front_end_fixture.h"
#include "platform/files.h"
#include "platform/strings.h"

namespace {

// Drives the level map through real ticks and checks what it draws, which dialogs it opens, what
// it writes to the player's file and which screen it heads for. A test sets the save data in
// memory, enters the map, clicks a marker and then a dialog button, letting each slide finish
// before the next click. A chosen round closes its dialog, starts the zoom, and the screen fade
// begins when the zoom has run out. Memory and file are compared separately, since a change may
// reach one and not the other. The tick counts rest on 5 ms a tick, so 750 ms are 150 ticks.
constexpr int kTransition = 61;  // a map dialog's slide and one tick more
constexpr int kZoomTicks = 150;  // 750 ms

class Map : public FrontEnd {
 protected:
  // The two user functions carry the save data to and from the profile's file, so they must be set
  // before anything is written. The tutorial is switched off because an open tip would hold back
  // clicks on the markers.
  void SetUp() override {
    FrontEnd::SetUp();
    Game.CurrentProfile = TProfile::Create("Holly");
    Game.CurrentProfile->SaveUserFunction = SaveUserData;
    Game.CurrentProfile->LoadUserFunction = LoadUserData;
    player().Name = "Holly";
    player().Level = 1;
    player().Unlocked = 1;
    data().tutorial = 0;
  }
  // Load comes before Start, and the single tick lets the map's Logic run once before a test looks
  // at it.
  void EnterMap() {
    Game.CurrentTScreen = title.get();
    map->Load();
    map->Start();
    Run();
  }
  // Levels count from 1 and markers from 0, so level 24 is Coords[23]. The scroll is added to get
  // the place on the screen. The index is unchecked: the level must have a marker.
  std::pair<float, float> PointOf(int level) const {
    const TMarker& marker = *map->Coords[static_cast<size_t>(level - 1)];
    return {marker.X + map->ScrollX, marker.Y + map->ScrollY};
  }
  void ClickLevel(int level) {
    const auto [x, y] = PointOf(level);
    Click(x, y);
  }
  // The dialog's offsets are added to the button's own position, so the click lands where the
  // dialog stands at that moment. Callers run out the slide first.
  void ClickIn(TDialog& dialog, const std::string& name) {
    ClickButton(*dialog.Menu, name, dialog.OffsetX, dialog.OffsetY);
  }
  // The save data as the player's file holds it; the data in memory is put back afterwards.
  TSaveData Written() {
    // Loading overwrites the one save data in memory, so it is copied aside before and put back
    // after. A separate profile object does the reading, which leaves Game.CurrentProfile as it
    // was.
    const TSaveData now = data();
    auto profile = TProfile::Create("Holly");
    profile->LoadUserFunction = LoadUserData;
    profile->Load();
    const TSaveData onDisk = data();
    data() = now;
    return onDisk;
  }
  // The images drawn with their handle at the point.
  std::vector<std::string> DrawnAt(float x, float y) const {
    // Coordinates are compared exactly, so a caller has to ask for the very point drawn at. Names
    // are put in upper case here and in Has, which makes the search blind to case.
    std::vector<std::string> names;
    for (const DrawRecord& r : h.draws)
      if (r.op == "image" && r.x == x && r.y == y) names.push_back(UpperCase(r.image));
    return names;
  }
  bool Has(const std::vector<std::string>& names, const std::string& name) const {
    return std::find(names.begin(), names.end(), UpperCase(name)) != names.end();
  }
};

TEST_F(Map, EachMarkerShowsItsLevelLockedUnlockedOrOpened) {
  player().Unlocked = 3;
  player().Level = 3;
  data().levelBought[0] = 1;
  data().levelBought[2] = 1;
  data().levelBought[3] = 1;  // bought but beyond the unlocked levels: still locked
  EnterMap();
  ASSERT_EQ(map->Coords.size(), 24u);
  // Earlier records must go, or they would add to the count of the number 24 below.
  h.draws.clear();
  map->Draw();
  const struct {
    int level;
    TLevelSelectScreen::LevelState state;
    bool icon, lock;
  } expected[] = {
      {1, TLevelSelectScreen::LevelState::Opened, true, false},
      {2, TLevelSelectScreen::LevelState::Unlocked, false, false},
      {3, TLevelSelectScreen::LevelState::Opened, true, false},
      {4, TLevelSelectScreen::LevelState::Locked, false, true},
      {24, TLevelSelectScreen::LevelState::Locked, false, true},
  };
  for (const auto& e : expected) {
    SCOPED_TRACE(e.level);
    const auto [x, y] = PointOf(e.level);
    EXPECT_EQ(TLevelSelectScreen::StateOf(e.level), e.state);
    EXPECT_TRUE(Has(DrawnAt(x, y), "level"));
    EXPECT_EQ(Has(DrawnAt(x, y), "levelicon" + std::to_string(e.level)), e.icon);
    // The lock is drawn 5 units left of and above the marker's point, unlike the other pictures,
    // so it is looked up there.
    EXPECT_EQ(Has(DrawnAt(x - 5, y - 5), "levelLocked"), e.lock);
    EXPECT_EQ(Has(DrawnAt(x, y), "currentlevel"), e.level == 3) << "the ring on the player's level";
  }
  int numbers = 0;
  for (const DrawRecord& r : h.draws) numbers += r.op == "text" && r.text == "24";
  EXPECT_EQ(numbers, 2) << "level 24 drawn once, black under white";
  // Numbers just outside the map's 1 to 24 count as locked, so StateOf can be asked about them.
  for (int level : {0, 25}) EXPECT_EQ(TLevelSelectScreen::StateOf(level), TLevelSelectScreen::LevelState::Locked);
}

TEST_F(Map, TheMouseFindsAMarkerInsideItsHalfOpenBox) {
  EnterMap();
  const auto [x, y] = PointOf(5);
  const float w2 = static_cast<float>(map->Cursor->w2), h2 = static_cast<float>(map->Cursor->h2);
  // The box takes in its left and top edges and leaves out its right and bottom ones. MOIndex is a
  // slot and not a level: level 5 is slot 4, and -1 means no marker under the mouse.
  const std::pair<std::pair<float, float>, int> cases[] = {
      {{x, y}, 4}, {{x - w2, y - h2}, 4}, {{x + w2 - 0.5f, y + h2 - 0.5f}, 4}, {{x + w2, y}, -1}, {{x, y + h2}, -1}};
  for (const auto& [point, slot] : cases) {
    Game.Mouse.MoveTo(point.first, point.second);
    // MOIndex is worked out during a tick, so the move shows after one has run.
    Run();
    EXPECT_EQ(map->MOIndex, slot) << point.first << "," << point.second;
  }
}

TEST_F(Map, AClickOnAMarkerDoesWhatItsLevelAllows) {
  player().Unlocked = 3;
  data().levelBought[2] = 1;
  // Gives the player a file to start from, so the byte comparisons below can show that a click
  // wrote nothing.
  player().WriteProfile(Game.CurrentProfile);
  EnterMap();
  const std::string before = FileBytes(PathOf("Holly"));

  ClickLevel(4);
  EXPECT_FALSE(map->DialogRoundSelect || map->DialogBuy) << "a locked level only sounds invalid";
  EXPECT_EQ(FileBytes(PathOf("Holly")), before) << "and writes nothing";

  ClickLevel(3);
  ASSERT_TRUE(map->DialogRoundSelect) << "an opened level offers its rounds";
  EXPECT_EQ(map->DialogRoundSelect->item->level, 3);
  EXPECT_EQ(FileBytes(PathOf("Holly")), before);
  // The slide in has to end before BACK is clicked, and the slide out before the dialog is gone.
  Run(kTransition);
  ClickIn(*map->DialogRoundSelect, "BACK");
  Run(kTransition);
  EXPECT_FALSE(map->DialogRoundSelect);

  ClickLevel(2);
  ASSERT_TRUE(map->DialogBuy) << "an unopened level asks to be opened";
  EXPECT_EQ(map->DialogBuy->item->level, 2);
  Run(kTransition);
  ClickIn(*map->DialogBuy, "Back");
  Run(kTransition);
  EXPECT_FALSE(map->DialogBuy);
  EXPECT_FALSE(map->DialogRoundSelect) << "back from opening offers no rounds";

  // Opening the free level skips the buying dialog: one click marks it bought, writes the file and
  // goes straight on to its rounds.
  ClickLevel(1);
  EXPECT_EQ(data().levelBought[0], 1) << "the first level opens free on its first click";
  EXPECT_EQ(Written().levelBought[0], 1);
  EXPECT_EQ(particles.Count(), 1) << "its wrapping flies off";
  ASSERT_TRUE(map->DialogRoundSelect);
  EXPECT_EQ(map->DialogRoundSelect->item->level, 1);
}

// The parameter is the number of stars missing from the price: 0 tests the exact price, 1 the last
// count that is still too low.
class OpenForStars : public Map, public ::testing::WithParamInterface<int> {};

TEST_P(OpenForStars, OpenWorksOnceTheCollectedStarsReachThePrice) {
  const int shortBy = GetParam();
  player().Unlocked = 2;
  EnterMap();
  const int price = map->Coords[1]->stars;
  ASSERT_GT(price, 0);
  // One star in each of the first price - shortBy rounds makes that the total. With a price of 6
  // and shortBy 1, five rounds hold a star and the level stays shut.
  for (int i = 0; i < price - shortBy; ++i) data().roundNoOfStars[static_cast<size_t>(i)] = 1;
  ClickLevel(2);
  ASSERT_TRUE(map->DialogBuy);
  Run(kTransition);
  ClickIn(*map->DialogBuy, "OPEN");
  Run(kTransition);
  if (shortBy > 0) {
    ASSERT_TRUE(map->DialogBuy) << "too few stars: the dialog stays";
    EXPECT_EQ(map->DialogBuy->Menu->FindButton("OPEN")->Disabled, 1);
    h.draws.clear();
    map->Draw();
    int darkStars = 0;
    // Each comparison adds 1 or 0, so this counts the star pictures drawn with the grey tint 130,
    // 130, 130.
    for (const DrawRecord& r : h.draws)
      darkStars += UpperCase(r.image) == "STAR" && std::make_tuple(r.r, r.g, r.b) == std::make_tuple(130, 130, 130);
    EXPECT_EQ(darkStars, 2) << "both stars darkened";
    EXPECT_EQ(data().levelBought[1], 0);
    EXPECT_EQ(Written().levelBought[1], 0);
  } else {
    EXPECT_FALSE(map->DialogBuy);
    EXPECT_EQ(data().levelBought[1], 1);
    EXPECT_EQ(Written().levelBought[1], 1) << "written before the dialog closed";
    ASSERT_TRUE(map->DialogRoundSelect) << "the rounds of the opened level follow";
    EXPECT_EQ(map->DialogRoundSelect->item->level, 2);
  }
  // Holds in both branches: the price is a threshold on the total collected, so opening a level
  // leaves the total unchanged.
  EXPECT_EQ(data().GetNoOfStars(), price - shortBy) << "stars are not spent";
}

INSTANTIATE_TEST_SUITE_P(Stars, OpenForStars, ::testing::Values(0, 1));

TEST_F(Map, EachRoundButtonShowsTheRoundItsNameSaysWhereverItStands) {
  player().Unlocked = 3;
  data().levelBought[2] = 1;
  // RoundIndex turns a level and a round into a slot of the flat per-round arrays, which run on
  // from one level to the next.
  const auto at = [](int round) { return static_cast<size_t>(TSaveData::RoundIndex(3, round)); };
  data().roundUnlocked[at(2)] = 1;
  data().roundUnlocked[at(6)] = 1;
  data().roundNoOfStars[at(6)] = 2;
  data().roundNoOfStars[at(2)] = 1;
  data().levelPerfect[at(2)] = 1;
  data().roundUnlocked[at(1) - 1] = 1;  // the previous level's last round must not leak in
  EnterMap();
  // A menu file with its buttons in another order, BACK first.
  std::reverse(map->RoundSelectMenu->Buttons.begin(), map->RoundSelectMenu->Buttons.end());
  ClickLevel(3);
  ASSERT_TRUE(map->DialogRoundSelect);
  const TMenu& menu = *map->DialogRoundSelect->Menu;
  // Round 1 has no unlock flag of its own here and is open all the same. Round 2 has one star but
  // is perfect, so frame 4 wins over frame 1. Rounds 7 and 10 are locked, which empties their
  // captions.
  const struct {
    const char* name;
    int disabled;
    const char* caption;
    int frame;
  } expected[] = {{"1", 0, "1", 0}, {"2", 0, "2", 4}, {"6", 0, "6", 2}, {"7", 1, "", 0}, {"10", 1, "", 0}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.name);
    // Buttons are found by name, since the reversal above means that their place in the list no
    // longer matches the round.
    const ButtonPtr b = menu.FindButton(e.name);
    EXPECT_EQ(b->Disabled, e.disabled);
    EXPECT_EQ(b->ClickDisabled, 0);
    EXPECT_EQ(b->Caption->Text, e.caption);
    EXPECT_EQ(b->SecondImageFrame, e.frame) << "stars won, 4 for a perfect round";
    // The stars sit at the middle of the button's lower edge; the halving is done in whole numbers
    // before the cast.
    EXPECT_EQ(b->SecondImageX, static_cast<float>(b->width / 2));
    EXPECT_EQ(b->SecondImageY, static_cast<float>(b->height));
  }
  EXPECT_EQ(menu.FindButton("BACK")->Disabled, 0);
  EXPECT_FALSE(menu.FindButton("BACK")->SecondImage);

  Run(kTransition);
  // The locked button is clicked first, while the dialog is still there to take the second choice.
  ClickIn(*map->DialogRoundSelect, "7");
  Run(kTransition);
  EXPECT_TRUE(map->DialogRoundSelect && map->DialogRoundSelect->Active) << "a locked round cannot be chosen";
  ClickIn(*map->DialogRoundSelect, "6");
  Run(kTransition);
  EXPECT_FALSE(map->DialogRoundSelect);
  // Zero stands for a zoom that has begun, so ZoomIn must not be read as a plain yes or no.
  EXPECT_EQ(map->ZoomIn, 0) << "the zoom into the marker began";
  EXPECT_EQ(player().Level, 3);
  EXPECT_EQ(data().round, 6);
  EXPECT_EQ(Written().round, 6);
  EXPECT_EQ(Game.DestinationTScreen, &GameScreen);
  EXPECT_FALSE(Game.Fading()) << "the fade waits for the zoom";
}

class ChosenRound : public Map {
 protected:
  // Opens the level and unlocks the round in memory, then clicks through to the choice. It returns
  // with the zoom already running, because the last ticks both close the dialog and begin the
  // zoom.
  void Choose(int level, int round) {
    player().Unlocked = level;
    data().levelBought[static_cast<size_t>(level - 1)] = 1;
    data().roundUnlocked[static_cast<size_t>(TSaveData::RoundIndex(level, round))] = 1;
    EnterMap();
    ClickLevel(level);
    Run(kTransition);
    ClickIn(*map->DialogRoundSelect, std::to_string(round));
    Run(kTransition);
  }
};

TEST_F(ChosenRound, WhileTheMapZoomsItsButtonsAreIgnoredAndTheTableFollows) {
  Choose(1, 2);
  ASSERT_TRUE(map->Zoom->Active);
  ClickButton(*map->Menu, "back");
  EXPECT_FALSE(Game.Fading()) << "back is ignored during the zoom";
  // Counter holds the ticks still to go. It is read after the click on back, which used up a tick
  // itself, and is rounded up so that a part of a tick counts as one.
  const int left = static_cast<int>(std::ceil(map->Zoom->Counter));
  EXPECT_LE(left, kZoomTicks);
  // Stops one tick short of the end, where no fade may have begun; the two ticks after it carry
  // the zoom over its end.
  Run(left - 1);
  EXPECT_FALSE(Game.Fading());
  Run(2);
  EXPECT_TRUE(Game.Fading());
  EXPECT_EQ(Game.DestinationTScreen, &GameScreen);
  EXPECT_EQ(std::make_pair(map->StopInit, map->StopKill), std::make_pair(0, 0));
  // The size drawn is 1 - Scale, so 0 is the normal size, -0.5 is one and a half times and -1 is
  // double.
  EXPECT_FLOAT_EQ(map->Scale, -1) << "drawn at twice its size at the end";
}

TEST_F(Map, BackLeavesForTheTitle) {
  EnterMap();
  // Both flags are raised first, so the zeros below prove that back clears them.
  map->StopInit = map->StopKill = 1;
  ClickButton(*map->Menu, "back");
  EXPECT_TRUE(Game.Fading());
  EXPECT_EQ(Game.DestinationTScreen, title.get());
  EXPECT_EQ(std::make_pair(map->StopInit, map->StopKill), std::make_pair(0, 0));
}

TEST_F(Map, TheZoomScrollsTheChosenMarkerTowardsTheMiddleWithinTheMap) {
  EnterMap();
  ASSERT_EQ(map->Image->h, 768);
  ASSERT_EQ(map->Image->w, 1366) << "drawn for the wide screen, so in 4:3 it reaches past the right edge";
  EXPECT_EQ(map->CalcScale(0), 0) << "no zoom yet";
  // The zoom is set up by hand and no ticks are run, so the test alone decides where Counter
  // stands.
  map->ZoomIn = 0;
  map->Zoom = TAnimation::Create(750, 1);
  map->Zoom->Start();
  EXPECT_FLOAT_EQ(map->CalcScale(0), 0);
  EXPECT_FLOAT_EQ(map->CalcScale(1), -1);
  map->Coords.resize(1);
  player().Level = 1;
  // The target is the doubled marker brought to the middle of a 1024 by 768 view, kept within the
  // doubled map. Marker 900, 700 gives 512 - 1800 = -1288 across; down it gives 384 - 1400 =
  // -1016, held at 768 - 1536 = -768. Marker 1300 stops at 1024 - 2732 = -1708, and 100 would give
  // a positive scroll, held at 0.
  const std::pair<std::pair<float, float>, std::pair<float, float>> cases[] = {
      {{512, 384}, {-512, -384}}, {{100, 100}, {0, 0}}, {{900, 700}, {-1288, -768}}, {{1300, 700}, {-1708, -768}}};
  for (const auto& [marker, target] : cases) {
    map->Coords[0]->Set(marker.first, marker.second);
    map->LastX = 0;
    map->LastY = 0;
    // Counter runs down, so 0 is the end of the zoom and the scroll must be exactly the target.
    map->Zoom->Counter = 0;
    map->CalcScrollCoords();
    EXPECT_EQ(std::make_pair(map->ScrollX, map->ScrollY), target) << marker.first << "," << marker.second;
    // LastX and LastY are where the scroll set out from. For the first marker, halfway lies at
    // (100 - 512) / 2 = -206 and (-50 - 384) / 2 = -217.
    map->LastX = 100;
    map->LastY = -50;
    map->Zoom->Counter = map->Zoom->PhaseLength / 2;
    EXPECT_FLOAT_EQ(map->CalcScale(0), -0.5f);
    map->CalcScrollCoords();
    EXPECT_FLOAT_EQ(map->ScrollX, (100 + target.first) / 2) << "halfway, halfway there";
    EXPECT_FLOAT_EQ(map->ScrollY, (-50 + target.second) / 2);
  }
  // Level 0 would point to the slot before the first marker, so the scroll has to be left alone.
  player().Level = 0;
  map->ScrollX = 7;
  map->CalcScrollCoords();
  EXPECT_EQ(map->ScrollX, 7) << "no marker for level 0: nothing to zoom to";
}

TEST_F(Map, TheMapTipShowsOncePerPlayerAndHoldsTheMarkers) {
  data().tutorial = 1;
  EnterMap();
  ASSERT_TRUE(map->isTutShowing());
  EXPECT_EQ(Game.CurrentProfile->HintsShown[24], 1);
  Run(kTransition);
  ClickLevel(1);
  EXPECT_EQ(data().levelBought[0], 0) << "the markers wait for the tip";
  ClickButton(*map->tutorialDialog->Menu, "ok", map->tutorialDialog->OffsetX, map->tutorialDialog->OffsetY);
  Run(kTransition);
  EXPECT_FALSE(map->tutorialDialog);
  // The map is loaded and started afresh, but the mark in HintsShown stays with the profile, so
  // the tip keeps away.
  map->Kill();
  EnterMap();
  EXPECT_FALSE(map->isTutShowing()) << "once per player";
}

TEST_F(Map, TesterKeysNeedTheTesterName) {
  for (const char* name : {"Holly", "MapleTub"}) {
    player().Name = name;
    // Set back for each name, so that levels unlocked under one name cannot pass for the other's.
    player().Unlocked = 1;
    EnterMap();
    Key('3');
    EXPECT_EQ(player().Unlocked, std::string(name) == "MapleTub" ? TSaveData::MAX_LEVELS : 1) << name;
  }
}

// A data folder of the shipped menus and texts, with a hidden-object scene for level 1.
class HiddenObjectScene : public ChosenRound {
 protected:
  // The base class sets up first, with the data folder it expects; Game.DataPrefix is turned to
  // the temporary folder last. An empty level element is enough for the scene, as the tests stop
  // at the destination.
  void SetUp() override {
    ChosenRound::SetUp();
    const std::string shipped = std::string(GLIMMER_TEST_DATA_DIR) + "/";
    std::filesystem::create_directories(prefix + "data/holevels");
    for (const char* folder : {"xml", "text"})
      std::filesystem::create_directory_symlink(shipped + folder, prefix + "data/" + folder);
    WriteFileAtomic(prefix + "data/holevels/1.xml", "<level/>");
    Game.DataPrefix = prefix;
  }
  void TearDown() override {
    ChosenRound::TearDown();
    // Removing the tree deletes the links themselves and does not follow them, so the shipped
    // folders stay whole.
    std::filesystem::remove_all(prefix);
  }
  std::string prefix = MakeTempFolder() + "/";
};

TEST_F(HiddenObjectScene, RoundOneOfALevelWithASceneGoesToTheHiddenObjects) {
  Choose(1, 1);
  // Choose has already used up some of the zoom, so a full zoom's ticks are sure to reach its end,
  // where the destination is settled.
  Run(kZoomTicks);
  EXPECT_EQ(Game.DestinationTScreen, &hidden);
}

TEST_F(HiddenObjectScene, AnyOtherRoundGoesToTheTable) {
  // The scene file for level 1 is there in this test too; the round alone makes the difference.
  Choose(1, 2);
  Run(kZoomTicks);
  EXPECT_EQ(Game.DestinationTScreen, &GameScreen);
}

}  // namespace
