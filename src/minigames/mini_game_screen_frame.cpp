// The mini-game base's tick and drawing: the fades, the tester toggle, SKIP, the tutorial,
// the intro and outro, and the panel over the dimmed table.
#include <algorithm>

#include "core/session.h"
#include "core/tester_names.h"
#include "minigames/mini_game_screen.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/menu.h"

namespace {
constexpr float kTableDim = 0.75f;
}

void TMiniGameScreen::Logic() {
  LayOutPanel();
  Menu->SetAlpha(GetMiniGameAlpha(1));
  if (Active) {
    FadeIn->Manage();
    // The tick that ends the fade-out returns at once, so neither the tester key nor the game acts
    // on a panel just closed.
    if (FadeOut->IsRunning() && FadeOut->Manage()) {
      Active = 0;
      return;
    }
    MParticles->Manage();
    // The panel's buttons wait under an open tutorial, so a click beside it cannot skip the
    // mini-game and leave the pop-up behind.
    if (!FadeOut->IsRunning() && !isTutShowing()) TScreen::Logic();
  }
  // While the panel fades out, no key, SKIP click or game tick is taken, so Hide cannot be started
  // again from here.
  if (FadeOut->IsRunning()) return;
  // Reached by hidden panels too, since the key also opens one. The name is tested first, so for
  // other players the key hit is not consumed.
  if (IsTesterName(Session.Player.Name, TesterRole::Cheats) && Game.ConsumeKeyHit(showKey)) {
    if (!Active)
      Show(1);
    else
      EndMiniGame(0);
  }
  if (!Active) return;
  // SKIP goes straight to the fade-out without EndMiniGame, so no outro is shown.
  if (!OutroAnim->IsRunning() && !IntroAnim->IsRunning() && Menu->Clicked("SKIP")) {
    Hide();
    return;
  }
  if (tutorialDialog && tutorialDialog->Manage() != 0) {
    tutorialDialog->Kill();
    tutorialDialog = nullptr;
    Menu->ManageNoSound(0, 0);
  }
  // An open tutorial holds the intro, the outro and the game, including any clock the game manages
  // in MiniGameLogic.
  if (tutorialDialog && tutorialDialog->Active) return;
  IntroCheck();
  OutroCheck();
  // The outro stops the game's own tick, but ExtraMiniGameLogic still runs during it.
  if (!OutroAnim->IsRunning()) {
    MiniGameLogic();
    if (!isTutShowing()) ShowTutorial(tutorialNumber, "", "TUTORIAL_" + std::to_string(tutorialNumber) + "_TITLE");
  }
  ExtraMiniGameLogic();
}

void TMiniGameScreen::DimTable() const {
  float dim = kTableDim;
  if (FadeIn->IsRunning())
    dim *= FadeIn->GetRatioInvSine();
  else if (FadeOut->IsRunning())
    dim *= FadeOut->GetRatioSine();
  DrawDimmedBackdrop(dim);
}

void TMiniGameScreen::Draw() {
  if (!Active) return;
  SetBlend(BLEND_ALPHA);
  DimTable();
  float a = 1;
  if (FadeOut->IsRunning())
    a = FadeOut->GetRatio();
  else if (FadeIn->IsRunning())
    a = FadeIn->GetRatioInv();
  SetAlpha(a);
  SetColor(255, 255, 255);
  if (Header) {
    Header->Alpha = GetMiniGameAlpha(1);
    Header->Draw();
  }
  // Set again because drawing the header may have changed the alpha; the same holds after the game
  // and clock are drawn.
  SetAlpha(a);
  if (background) DrawImage(*background, static_cast<float>(startX), static_cast<float>(startY));
  MiniGameDraw();
  SetColor(255, 255, 255);
  if (clock) clock->Draw();
  SetAlpha(a);
  MParticles->Draw();
  DrawIntroOutro(GetMiniGameAlpha(1));
  SetAlpha(1);
  // The menu draws with the alpha Logic gave it, and the tutorial comes last so that it lies on
  // top.
  Menu->Draw();
  if (tutorialDialog) tutorialDialog->Draw();
  SetAlpha(1);
  SetColor(255, 255, 255);
}

int TMiniGameScreen::DrawIntroOutro(float alpha) {
  SetAlpha(1);
  SetBlend(BLEND_ALPHA);
  if (OutroAnim->IsRunning()) {
    const float r = OutroAnim->GetRatio();
    FinishSprite->SetScaleXY(1 + 2 * r, 1 + 2 * r);
    FinishSprite->Alpha = 1.5f * r;
    FinishSprite->Draw();
  }
  if (IntroAnim->IsRunning()) {
    const float r = IntroAnim->GetRatio();
    // The ratio falls from 1 to 0, so the picture shrinks from three times its size to its own. At
    // 0.5 it has scale 2 and alpha 0.75.
    Go->SetScaleXY(1 + 2 * r, 1 + 2 * r);
    // The cap by the panel's alpha keeps the picture from outshining a panel hidden during its
    // intro.
    Go->Alpha = FadeOut->IsRunning() ? std::min(alpha, 1.5f * r) : 1.5f * r;
    Go->Draw();
  }
  SetAlpha(1);
  return 0;
}
