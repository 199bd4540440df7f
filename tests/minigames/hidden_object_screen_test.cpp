// The hidden-object screen played through real ticks: the opening dialog, finding items by
// their pixels, the meters with the hint and the skip, the finish and the hand-over to the table.
#include "hidden_object_fixture.h"
#include "platform/random.h"

namespace {

// Scene points of the shipped pictures: a coin (a disc of radius 40 in its 96-pixel square)
// and a star, shown 171 to the left of their file x.
constexpr int kCoinX = 471, kCoinY = 300;
constexpr float kCoinScreenX = kCoinX - 171.0f;

TEST_F(HiddenObjects, TheOpeningDialogComesFirstAndHoldsTheScene) {
  Scene("1.xml", Item("coin", kCoinX, kCoinY, 1));
  Enter();
  EXPECT_EQ(hidden.showDialogInd, 1);
  Run(70);
  ASSERT_TRUE(hidden.HODialog) << "shown on the first tick after the fade";
  EXPECT_EQ(Played("levelstart"), 1);
  EXPECT_EQ(hidden.HODialog->Caption->Text, Text.Find("HO_LEVEL_TITLE_1"));
  EXPECT_EQ(hidden.HODialog->textCaption->Text, Text.Find("HO_1"));
  // while it is up the meters stand still and clicks find nothing
  ClickScene(kCoinScreenX, kCoinY);
  Run(100);
  EXPECT_EQ(MeterNamed("SKIP").meter, 0);
  EXPECT_EQ(hidden.hObject->CollectableCount(), 1);
  Press(VK_ESCAPE);
  Run(1);
  Game.Keys.Release(VK_ESCAPE);
  Run(80);
  EXPECT_FALSE(hidden.HODialog);
  Run(1);
  EXPECT_GT(MeterNamed("SKIP").meter, 0);
  EXPECT_EQ(hidden.textLabel->Text, ReplaceAll(Text.Find("HO_STAGE"), "@1", "1"));
}

TEST_F(HiddenObjects, AClickFindsTheItemsUnderItsPixelsOnly) {
  // two coins overlapping, a third apart, and a decoy coin over the first
  Scene("1.xml", Item("coin", kCoinX, kCoinY, 1) + Item("coin", kCoinX + 30, kCoinY, 1) +
                     Item("coin", kCoinX + 300, kCoinY, 1) + Item("gifts", kCoinX + 300, kCoinY + 200, 0, 5));
  EnterAndPlay();
  // the corner of the coin's square is transparent, the decoy is no trinket
  ClickScene(kCoinScreenX - 44, kCoinY - 44);
  ClickScene(kCoinScreenX + 300, kCoinY + 200);
  EXPECT_EQ(hidden.hObject->itemList.Count(), 4);
  EXPECT_EQ(Played("HOFound"), 0);
  const size_t before = particles.Count();
  ClickScene(kCoinScreenX + 15, kCoinY);
  EXPECT_EQ(hidden.hObject->itemList.Count(), 2) << "both overlapping coins are found by one click";
  EXPECT_EQ(Played("HOFound"), 2);
  EXPECT_EQ(particles.Count() - before, 2u * 22u) << "a rising copy and 21 sparkles each";
  for (const SoundEvent& e : Audio.Events)
    if (e.op == "play" && ContainsNoCase(e.name, "HOFound")) {
      EXPECT_TRUE(e.pitch >= 0.9f && e.pitch <= 1.5f);
    }
  EXPECT_EQ(hidden.textLabel->Text, ReplaceAll(Text.Find("HO_STAGE"), "@1", "3")) << "counted before the click";
  Run(1);
  EXPECT_EQ(hidden.textLabel->Text, ReplaceAll(Text.Find("HO_STAGE"), "@1", "1"));
}

TEST_F(HiddenObjects, TheInGameMenuIsHostedAndHoldsTheSceneWhileOpen) {
  Scene("1.xml", Item("coin", kCoinX, kCoinY, 1));
  EnterAndPlay();
  EXPECT_EQ(menu.host, &hidden);
  EXPECT_EQ(menu.loads, 1);
  menu.Show(1);
  ClickScene(kCoinScreenX + 15, kCoinY);
  EXPECT_EQ(hidden.hObject->itemList.Count(), 1) << "no find under the open menu";
  menu.Hide();
  ClickScene(kCoinScreenX + 15, kCoinY);
  EXPECT_EQ(hidden.hObject->itemList.Count(), 0);
}

TEST_F(HiddenObjects, TheHintWaitsForItsMeterAndPointsAtATrinket) {
  Scene("1.xml", Item("gifts", 300, 200, 0) + Item("coin", kCoinX, kCoinY, 1));
  EnterAndPlay();
  TSpecialButton& hint = MeterNamed("HINT");
  TSpecialButton& skip = MeterNamed("SKIP");
  ClickScene(hint.x, hint.y + 10);
  EXPECT_EQ(Played("buttonclick"), 0) << "nothing before the meter is full";
  Run(400);
  ASSERT_EQ(hint.clickable, 1);
  const float skipMeter = skip.meter;
  const size_t before = particles.Count();
  ClickScene(hint.x, hint.y + 10);
  EXPECT_EQ(Played("buttonclick"), 1);
  EXPECT_EQ(Played("magic"), 1);
  ASSERT_EQ(particles.Count() - before, 11u);
  int i = 0;
  for (const ParticlePtr& p : particles) {
    EXPECT_NEAR(p->endX, kCoinScreenX, 25);
    EXPECT_NEAR(p->endY, kCoinY, 25);
    EXPECT_FLOAT_EQ(p->moveSpeed, 0.0035f);
    EXPECT_FLOAT_EQ(p->FadeLength, (3000.0f - 20 * i) / 5) << i;
    ++i;
  }
  EXPECT_EQ(hint.clickable, 0);
  EXPECT_LT(hint.meter, 1);
  EXPECT_GE(skip.meter, skipMeter) << "the skip meter keeps filling";
  // with nothing left to find the hint only clicks
  hidden.hObject->itemList.Clear();
  hidden.hObject->itemList.Add(THOSprite::CreateHO(hint.fullImage, 0, 0, ""));
  hint.meter = static_cast<float>(hint.fullImage->w);
  hint.clickable = 1;
  ClickScene(hint.x, hint.y + 10);
  EXPECT_EQ(Played("buttonclick"), 2);
  EXPECT_EQ(Played("magic"), 1);
  EXPECT_EQ(hint.clickable, 1);
}

TEST_F(HiddenObjects, SkipLeavesForTheTableOnce) {
  Scene("1.xml", Item("coin", kCoinX, kCoinY, 1));
  EnterAndPlay();
  TSpecialButton& skip = MeterNamed("SKIP");
  ClickScene(skip.x, skip.y + 10);
  EXPECT_EQ(hidden.changingScreen, 0) << "not before its meter is full";
  Run(400);
  ClickScene(skip.x, skip.y + 10);
  EXPECT_EQ(hidden.changingScreen, 1);
  EXPECT_EQ(Game.DestinationTScreen, GameScreenPtr);
  EXPECT_TRUE(Game.Fading());
  // a second click during the fade starts nothing new
  ASSERT_EQ(Game.CurrentTScreen, &hidden);
  hidden.ChangeScreen();
  EXPECT_EQ(Game.GameFade.Direction, 1);
}

TEST_F(HiddenObjects, TheLastFindPlaysTheTadaAndTheWellDoneThenTheTable) {
  Scene("1.xml", Item("coin", kCoinX, kCoinY, 1) + Item("gifts", 300, 200, 0));
  EnterAndPlay();
  ClickScene(kCoinScreenX, kCoinY);
  EXPECT_FALSE(hidden.OutroAnim->Active);
  Run(1);
  EXPECT_EQ(Played("tada"), 1);
  ASSERT_TRUE(hidden.OutroAnim->Active);
  Run(1);
  std::vector<DrawRecord> draws;
  DrawLog = &draws;
  hidden.Draw();
  DrawLog = nullptr;
  const DrawRecord& last = draws.back();
  EXPECT_NEAR(last.scaleX, 1 + 2 * (199.0f / 200), 1e-4) << "lands from three times its size";
  EXPECT_NEAR(last.alpha, 1 - 0.5f * (199.0f / 200), 1e-4);
  // 1000 ms and 1250 ms from the tick the outro began, then the fade to the table
  int ticks = 1;
  while (!hidden.changingScreen && ticks < 1000) {
    Run(1);
    ++ticks;
  }
  EXPECT_EQ(ticks, 450);
  EXPECT_EQ(Played("tada"), 1);
  EXPECT_EQ(Game.DestinationTScreen, GameScreenPtr);
  EXPECT_TRUE(Game.Fading());
}

TEST_F(HiddenObjects, ItemsDrawInDepthOrderWithTheirBlend) {
  Scene("1.xml", Item("coin", 400, 300, 1, 1, "blend=\"SOFTLIGHT\"") + Item("star", 500, 300, 1, 2, "blend=\"FOO\"") +
                     Item("bell", 600, 300, 1, 3) + Item("bow", 700, 300, 1, 4, "blend=\"OVERLAY\""));
  EnterAndPlay();
  std::vector<DrawRecord> draws;
  DrawLog = &draws;
  hidden.Draw();
  DrawLog = nullptr;
  std::vector<int> blends;
  for (const DrawRecord& d : draws)
    for (const char* name : {"coin.png", "star.png", "bell.png", "bow.png"})
      if (d.op == "image" && EndsWith(d.image, name)) blends.push_back(d.blend);
  EXPECT_EQ(blends, (std::vector<int>{BLEND_DOUBLE, BLEND_DOUBLE, BLEND_ALPHA, BLEND_DOUBLE}));
}

TEST_F(HiddenObjects, TheMusicIsAnotherTrackThanTheLast) {
  MusicTrackCount = 3;
  MusicTrackMaxIndex = 2;
  MusicTrackIndex = 1;
  for (uint64_t seed = 0; seed < 40; ++seed) {
    SeedEngineRandom(seed);
    EXPECT_NE(hidden.ChooseMusicTrack(), 1);
  }
  MusicTrackCount = 1;
  MusicTrackMaxIndex = 0;
  EXPECT_EQ(hidden.ChooseMusicTrack(), 0);
  MusicTrackCount = 0;
  EXPECT_EQ(hidden.ChooseMusicTrack(), -1) << "no track, no music";
  MusicTrackIndex = 0;
}

}  // namespace
