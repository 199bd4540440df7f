// The hidden-object screen's life: loading, starting, leaving and drawing.
#include "minigames/hidden_object_screen.h"

#include <string>

#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/program_globals.h"
#include "core/resources.h"
#include "core/session.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/particle_list.h"
#include "platform/random.h"
#include "platform/screen_registry.h"
#include "platform/sound_bank.h"

namespace {
constexpr float kWideLeft = (NormalScreenWidth - WideScreenWidth) / 2.0f;  // -171
}  // namespace

// Prepares everything Logic and Draw use for the player's current level, whose number names the
// scene file: level 4 loads "4.xml". The dialog is only requested here, through showDialogInd;
// Logic creates it later.
void THiddenObjectScreen::Load() {
  DebugLog("Load - HiddenObject screen");
  name = "hidden";
  Game.DrawLoading(1);
  const int level = Session.Player.Level;
  DebugLog("Load - GameScreen.Player.level = " + std::to_string(level));
  showDialogInd = 1;
  specialButtonList.Clear();
  hudImg = TGameImage::Create(Game.ImagePath + "gui/HO_HUD.png", -1, 0);
  // With the handle at the top left corner, Draw can set the picture on the bottom edge by
  // subtracting its full height from ScreenHeight.
  SetImageHandle(*hudImg, 0, 0);
  LoadSpecialButtons();
  LoadHiddenObject(std::to_string(level) + ".xml");
  OutroAnim = TAnimation::Create(1000, 1);
  OutroAnim->AddPhase(1250);
  WellDone = TSprite::CreateFromFile("text/welldone_ho", 0, 0, 1, -1);
  WellDone->y -= static_cast<float>(WellDone->h2);
  WellDone->Shadow = 1;
  // The menu is a screen of its own, found by name, so this screen has to name itself as the host
  // on each load.
  InGameMenu().SetHost(this);
  InGameMenu().Load();
  HOFoundSnd = SoundBank.Find("HOFound");
  completedSound = SoundBank.Find("tada");
  const int track = ChooseMusicTrack();
  if (track >= 0) {
    DebugLog(std::to_string(track) + " last =" + std::to_string(MusicTrackIndex));
    // Remembered so that the next ChooseMusicTrack can avoid this track. When the choice is -1,
    // both the index and the music stay as they were.
    MusicTrackIndex = track;
    Game.MusicLoad("game/" + MusicTracks[static_cast<size_t>(track)] + ".ogg", 1);
  }
}

int THiddenObjectScreen::ChooseMusicTrack() const {
  if (MusicTrackCount <= 0) return -1;
  if (MusicTrackCount == 1) return 0;
  // Starting from the last index makes the loop draw at least once, and a draw equal to it is
  // thrown away. The loop can end only if there is a second index to draw, hence the returns above
  // for no track and for one.
  int track = MusicTrackIndex;
  while (track == MusicTrackIndex) track = RandomInt(0, MusicTrackMaxIndex);
  return track;
}

void THiddenObjectScreen::Start() {
  TScreen::Start();
  Game.MusicPlay(1, 0, 0);
  // Allows ChangeScreen and the menu again after an earlier visit left this at 1.
  changingScreen = 0;
  Game.GameFade.Init(Game.FadeTime, 0, nullptr, 1, 0, nullptr);
  Game.FixedRateLogic.Init();
}

void THiddenObjectScreen::CoreStart() {
  TScreen::CoreStart();
  // Esc belongs to the in-game menu and the opening dialog here, not to the framework's exit.
  Game.IgnoreEscapeKey = 1;
  // Back from the credits the menu is still open over the scene.
  if (InGameMenu().Active) Game.GameFade.Init(Game.FadeTime, 0, nullptr, 0, 0, nullptr);
  Game.FixedRateLogic.Init();
}

// A cast to a reference throws std::bad_cast if the screen of that name is no in-game menu, so
// callers get no null to test.
TInGameMenu& THiddenObjectScreen::InGameMenu() const { return dynamic_cast<TInGameMenu&>(FindScreen("gamemenu")); }

// The menu may not open while the screen is leaving, the outro runs or the dialog is up. Both
// pointers are tested first because they are null after Kill, and HODialog also once the dialog
// has closed.
int THiddenObjectScreen::MenuMayToggle() const {
  return changingScreen == 0 && !(OutroAnim && OutroAnim->Active) && !(HODialog && HODialog->Active) ? 1 : 0;
}

// Drops what Load and ShowDialog created. Resetting hObject also makes the script's
// OnHiddenObjects report that the scene is gone.
void THiddenObjectScreen::Kill() {
  TScreen::Kill();
  InGameMenu().Kill();
  hudImg.reset();
  if (hObject) hObject->itemList.Clear();
  hObject.reset();
  backgroundImg.reset();
  specialButtonList.Clear();
  if (HODialog) HODialog->Kill();
  HODialog.reset();
  WellDone.reset();
  OutroAnim.reset();
}

int THiddenObjectScreen::ShowDialog() {
  Game.Channels.PlayGameSound(SoundBank.Find("levelstart"), nullptr, 1);
  HODialog = THODialog::CreateDialog();
  HODialog->DrawHighlight = 0;
  // CreateDialog set the caption up without a shadow; this call passes one.
  HODialog->SetupCaption(XXLargeButtonFont.get(), TColor(255, 255, 255, 1.0f), TShadow{1, 1, 0.7f});
  HODialog->Start();
  Game.FixedRateLogic.Init();
  return 0;
}

int THiddenObjectScreen::ChangeScreen() {
  // Both the SKIP button and the end of the outro lead here, and the flag lets only the first call
  // start the fade and the change. It stays 1 until Start runs again.
  if (changingScreen == 1) return 0;
  DebugLog("Changing screen...");
  Game.GameFade.Init(Game.FadeTime, 1, Game.MusicChannel(), 1, 0, nullptr);
  // The destination is set before ScreenChange is called below.
  Game.DestinationTScreen = &FindScreen("game");
  Game.GameFade.Manage(false);
  Game.ScreenChange();
  Game.FlushInput();
  changingScreen = 1;
  return 0;
}

// Paints from back to front: background, items, HUD, buttons, particles, count, dialog, outro
// picture and last the menu, which thus covers everything else. Moving a call changes what hides
// what.
void THiddenObjectScreen::Draw() {
  Cls();
  SetBlend(BLEND_SOLID);
  if (backgroundImg) DrawImageWide(*backgroundImg, kWideLeft, static_cast<float>(backgroundY));
  SetBlend(BLEND_ALPHA);
  DrawItems();
  // The last item may have left the doubling blend on, which would otherwise carry over to the
  // HUD.
  SetBlend(BLEND_ALPHA);
  DrawImageWide(*hudImg, kWideLeft, static_cast<float>(ScreenHeight - hudImg->h));
  for (const auto& button : specialButtonList) button->Draw();
  SetColor(255, 255, 255);
  Particles.Draw(0);
  if (textLabel) textLabel->Draw();
  if (HODialog) HODialog->Draw();
  DrawWellDone();
  if (InGameMenu().Active) InGameMenu().Draw();
}

// Blend names the drawing does not know keep the mode of the item before.
void THiddenObjectScreen::DrawItems() const {
  if (!hObject) return;
  for (const HOSpritePtr& item : hObject->itemList) {
    // An empty name sets alpha blending explicitly, so a plain item that follows an "OVERLAY" one
    // is not doubled too.
    if (item->blend.empty())
      SetBlend(BLEND_ALPHA);
    else if (item->blend == "OVERLAY" || item->blend == "SOFTLIGHT")
      SetBlend(BLEND_DOUBLE);
    item->Draw();
  }
}

// The picture lands from three times its size while its alpha rises from a half, then holds.
void THiddenObjectScreen::DrawWellDone() {
  if (!OutroAnim || !OutroAnim->Active) return;
  // The ratio runs down from 1 to 0: at 1 the scale is 3 and the alpha 0.5, at 0.5 they are 2 and
  // 0.75, at 0 both are 1. Later phases skip this block, so the picture holds the last values set.
  if (OutroAnim->CurrentPhase == 0) {
    const float r = OutroAnim->GetRatio();
    WellDone->SetScaleXY(1 + 2 * r, 1 + 2 * r);
    WellDone->Alpha = 1 - 0.5f * r;
  }
  WellDone->Draw();
}
