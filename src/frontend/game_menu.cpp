/*
 * Runs the in-game menu over its host, from the opening to the end of the fade-out. Tick is the
 * hub: an open confirmation, achievement or options box takes the tick first, then come the fades,
 * Esc and the buttons. Hide only starts the fade-out; Active drops in Tick once that has finished,
 * so the menu is still drawn until then. Load asks the host for its free-play mode and its screen,
 * so SetHost has to come before it.
 */
#include "frontend/game_menu.h"

#include <cmath>

#include "core/achievement_dialog.h"
#include "core/debug_log.h"
#include "core/game_text.h"
#include "core/menu_xml.h"
#include "core/profile_prompts.h"
#include "frontend/level_select_screen.h"
#include "frontend/options_dialog.h"
#include "frontend/title_screen.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/profile.h"
#include "platform/screen_fade.h"
#include "platform/sound_bank.h"

namespace {
constexpr float kFadeMs = 200;
constexpr int kFreePlayGap = 10;
constexpr int kCaptionDrop = 35, kQuestionDrop = 30;
// Pi over two, so that sin(kHalfTurn * r) climbs from 0 to 1 as r does.
constexpr float kHalfTurn = 3.14159265f / 2;
}  // namespace

void TGameMenu::Load() {
  Menu = LoadMenuXML("gameMenu.xml");
  Menu->CentreOnScreen();
  ActivateSound = SoundBank.Find("buttonclick");
  FadeIn = TAnimation::Create(kFadeMs);
  FadeOut = TAnimation::Create(kFadeMs);
  Active = 0;
  const int freePlay = host_ ? host_->MenuFreePlay() : 0;
  creditScreenDestination = host_ ? &host_->MenuHostScreen() : nullptr;
  DebugLog("GameMenu = GameScreen.miniGameMode " + std::to_string(freePlay));
  // The menu is laid out again only when a button really went, because the first centring was done
  // with MAP still in it.
  if (freePlay != 0 && Menu->RemoveButton("MAP")) {
    Menu->MakeColumn(kFreePlayGap);
    Menu->CentreOnScreen();
  }
  Menu->Precache();
}

void TGameMenu::Kill() {
  TScreen::Kill();
  ActivateSound = nullptr;
  FadeIn = FadeOut = nullptr;
  optionsDialog = nullptr;
  achievementDialog = nullptr;
  DialogYesNo = nullptr;
  Active = 0;
}

int TGameMenu::Show(int playSound) {
  Game.Mouse.Image2 = nullptr;
  Active = 1;
  Menu->ManageNoSound();
  // Must be read before the pointer is forced on: Hide uses it to hide the pointer again if the
  // host had it hidden.
  MouseState = Game.Mouse.Shown();
  Game.Mouse.Show(1);
  if (ActivateSound && playSound) Audio.Channels.PlayGameSound(ActivateSound, nullptr, 1.0f);
  DialogYesNoFunc = ShowYesNoDialog;
  FadeIn->Reset();
  Game.FlushInput();
  return 1;
}

int TGameMenu::Hide() {
  if (host_) host_->MenuRestorePointer();
  if (MouseState == 0) Game.Mouse.Show(0);
  // A fade-in cut short turns into a fade-out from the alpha it had reached.
  const float shown = FadeIn->IsRunning() ? FadeIn->PhaseLength - FadeIn->Counter : FadeIn->PhaseLength;
  FadeOut->Reset();
  FadeOut->Counter = shown;
  FadeIn->Stop();
  Game.FlushInput();
  return 1;
}

// Returns true while the question is open. On the tick it closes the result is false, so Tick
// carries on with the menu at once.
bool TGameMenu::ManageConfirmation() {
  if (!DialogYesNo) return false;
  DialogYesNo->Manage();
  if (DialogYesNo->Active) {
    Menu->ManageFixedGlowOnly();
    return true;
  }
  DialogYesNo->Kill();
  DialogYesNo = nullptr;
  Menu->ManageNoSound();
  // Without this the click that answered the question could also press a menu button beneath it in
  // the same tick.
  Menu->ClearMouseClick();
  return false;
}

bool TGameMenu::ManageAchievementDialog() {
  if (!achievementDialog) return false;
  achievementDialog->Manage();
  if (achievementDialog->CloseResult != 0) {
    achievementDialog->Kill();
    achievementDialog = nullptr;
    Menu->ManageNoSound();
    return false;
  }
  return achievementDialog->Active;
}

bool TGameMenu::ManageOptionsDialog() {
  if (!optionsDialog) return false;
  optionsDialog->Manage();
  if (optionsDialog->CloseResult != 0) {
    optionsDialog->Kill();
    optionsDialog = nullptr;
    // Esc stays with the host and this menu, not the framework.
    Game.IgnoreEscapeKey = 1;
    return false;
  }
  return optionsDialog->Active;
}

int TGameMenu::Tick() {
  if (ManageConfirmation()) return 0;
  if (ManageAchievementDialog()) return 0;
  if (ManageOptionsDialog()) return 0;
  if (Active) {
    FadeIn->Manage();
    // The fade-out has just ended. Leaving here keeps Esc from being looked at in the tick in
    // which the menu goes.
    if (FadeOut->Manage() == 1) {
      Active = 0;
      return 0;
    }
    if (!FadeOut->IsRunning()) TScreen::Logic();
  }
  if (FadeOut->IsRunning()) return 0;
  // Reached with the menu closed too, as this is where Esc opens it; Tick must therefore be called
  // all the time the host runs. Active is tested afterwards because this call may have changed it.
  ManageEscape();
  if (Active) ManageButtons();
  return 1;
}

void TGameMenu::ManageEscape() {
  // The host's refusal comes before the key is consumed, so an Esc it doesn't allow is not taken
  // here.
  if (host_ && !host_->MenuMayToggle()) return;
  if (!Game.ConsumeKeyHit(VK_ESCAPE)) return;
  if (!Active) {
    Game.FixedRateLogic.DeltaMultiplier = 1;
    Show(1);
  } else {
    Game.EscapeSoundPlay();
    if (creditScreenDestination) creditScreenDestination->StopInit = creditScreenDestination->StopKill = 0;
    Hide();
  }
}

void TGameMenu::ManageButtons() {
  if (Menu->Clicked("Resume")) Hide();
  if (Menu->Clicked("options")) showOptionsDialog();
  if (Menu->Clicked("achievements")) showAchievementDialog();
  if (Menu->Clicked("MAP")) AskFirst(ShowMap);
  if (Menu->Clicked("Quit")) AskFirst(ShowTitleScreen);
}

void TGameMenu::AskFirst(void (*yes)()) {
  // A second request is ignored while a question is open. DialogYesNoFunc is set by Show, so
  // nothing can be asked before the first opening.
  if (!DialogYesNoFunc || DialogYesNo) return;
  DialogYesNo = DialogYesNoFunc(Text.Find("WARN_QUIT"), Text.Find("CONFIRM_QUIT"), "");
  DialogYesNo->RestoreEscape = 0;
  DialogYesNo->YesFunc = yes;
  DialogYesNo->SetTransitions(250, 150, 0.5f, 1, SLIDE_NONE, SLIDE_NONE);
  DialogYesNo->SetShadow(0, 0, 0, 0);
  // These shifts don't pile up, since each question is a newly made dialog.
  DialogYesNo->CaptionOffsetY += kCaptionDrop;
  if (DialogYesNo->Header) DialogYesNo->Header->Y += kQuestionDrop;
}

int TGameMenu::showOptionsDialog() {
  optionsDialog = ShowOptionsDialog(creditScreenDestination);
  optionsDialog->cardsHost = host_;
  Menu->CentreOnScreen();
  Game.FixedRateLogic.Init();
  return 0;
}

int TGameMenu::showAchievementDialog() {
  achievementDialog = ShowAchievementDialog();
  Game.FixedRateLogic.Init();
  return 0;
}

void TGameMenu::ShowMap() { FadeOutTo(LevelSelectScreen, true); }

void TGameMenu::ShowTitleScreen() {
  FadeOutTo(TitleScreen, true);
  if (Game.CurrentProfile) Game.CurrentProfile->Save();
}

// Ratios fall from 1 to 0, hence 1 - ratio on the way in. Halfway the dim is 0.5 * sin(pi / 4),
// about 0.35 of black, so the host is past half of its full dim while the buttons, which MenuAlpha
// fades evenly, stand at 0.5.
float TGameMenu::DimLevel() const {
  if (FadeIn->IsRunning()) return kMaxDim * std::sin(kHalfTurn * (1 - FadeIn->GetRatio()));
  if (FadeOut->IsRunning()) return kMaxDim * std::sin(kHalfTurn * FadeOut->GetRatio());
  return kMaxDim;
}

float TGameMenu::MenuAlpha() const {
  if (FadeOut->IsRunning()) return FadeOut->GetRatio();
  if (FadeIn->IsRunning()) return 1 - FadeIn->GetRatio();
  return 1;
}

void TGameMenu::Draw() {
  if (!Active) return;
  SetBlend(BLEND_ALPHA);
  SetColor(0, 0, 0);
  SetAlpha(DimLevel());
  int w = 0, h = 0;
  Game.GetResolution(w, h);
  // Starts left of zero by the wide-screen offset, so the side strip outside the 4:3 area is
  // dimmed as well.
  DrawRect(static_cast<float>(-WideScreenOffSetX), 0, static_cast<float>(w), static_cast<float>(h));
  SetColor(255, 255, 255);
  const float a = MenuAlpha();
  SetAlpha(a);
  Menu->SetAlpha(a);
  TextAlpha = a;
  Menu->Draw();
  // All three alphas go back to 1 before the dialogs are drawn, or they would fade along with the
  // menu.
  SetAlpha(1);
  Menu->SetAlpha(1);
  TextAlpha = 1;
  if (optionsDialog) optionsDialog->Draw();
  if (achievementDialog) achievementDialog->Draw();
  if (DialogYesNo) DialogYesNo->Draw();
}
