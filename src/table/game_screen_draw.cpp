// One frame of the table, bottom to top: background, snow, counters, buttons, power-up bar,
// resting piles and their particles, the star bar, cards in flight, hint arrow, tokens,
// tool tips, pop-ups, particles, the start and end banners, and every layer over the table.
#include "core/fonts.h"
#include "core/format_money.h"
#include "core/layout.h"
#include "core/resources.h"
#include "core/tester_names.h"
#include "core/tutorial_dialog.h"
#include "platform/draw.h"
#include "platform/menu.h"
#include "table/game_screen.h"
#include "table/level.h"
#include "table/memory_log.h"

namespace {
// Where the music name of the tester overlay is written.
constexpr float kTrackNameX = 10, kTrackNameY = 75;

// The banner at that scale and alpha.
void DrawBanner(TSprite& banner, float scale, float alpha) {
  banner.ScaleX = banner.ScaleY = scale;
  banner.Alpha = alpha;
  banner.Draw();
}
}  // namespace

// Needs level and Menu to exist, as both are used without a check. The order of the calls is the
// stacking order, so moving one changes what covers what.
void TGameScreen::Draw() {
  // A one-shot request: the flag is cleared here, so the memory status is logged for a single
  // frame each time it is set.
  if (outputdebugdraw) {
    LogMemoryStatus("Gamescreen - Draw");
    outputdebugdraw = 0;
  }
  SetBlend(BLEND_ALPHA);
  level->Draw();
  if (Player.SaveData.allowSnow) DrawSnow();
  DrawGUI();
  Menu->Draw(0, 0);
  if (miniGameMode == 0 || miniGameMode == 2) DrawInventory();
  level->deck->Draw();
  level->gameCardPile->Draw();
  cardParticles.Draw();
  coinParticles.Draw();
  level->discardPile->Draw();
  level->movingPile->Draw();
  DrawBar();
  SpecialcardParticles.Draw();
  // Cards in flight above the resting ones.
  level->deck->DrawMovingCards();
  level->discardPile->DrawMovingCards();
  level->gameCardPile->DrawMovingCards();
  level->movingPile->DrawMovingCards();
  // ShowHintArrow is not even asked once the tutorial value is 0.
  if (Player.SaveData.tutorial != 0 && ShowHintArrow()) hintArrow->Draw();
  if (miniGameMode == 0) DrawWildCardTokens();
  if (miniGameMode == 0 || miniGameMode == 2) DrawInventoryTips();
  if (miniGameMode == 0) DrawAchievementPopups();
  Particles.Draw();
  StatusTextDraw();
  if (tutorialDialog) tutorialDialog->Draw();
  MiniGamesDraw();
  if (InGameMenu().Active) InGameMenu().Draw();
  DrawDialogs();
}

void TGameScreen::DrawDialogs() {
  DrawLevelCompleteDialog();
  DrawAchievementDialog();
  DrawStoryDialog();
}

int TGameScreen::DrawGUI() {
  SetImageFont(MainButtonFont.get());
  // The fade holds for what follows until the reset at the end of the method; without that reset
  // the later layers would inherit it.
  SetAlpha(menuFadeAmount);
  // With no tracks, or none chosen yet, there is no name to show.
  if (IsTesterName(Player.Name, TesterRole::MusicName) && MusicTrackIndex >= 0 && MusicTrackIndex < MusicTrackCount)
    DrawTextWithShadow(MusicTracks[static_cast<size_t>(MusicTrackIndex)], kTrackNameX, kTrackNameY, 0);
  if (miniGameMode == 0) {
    for (const SpritePtr& picture : layout->layoutImagesList)
      if (picture->displayInList) picture->Draw();
    for (const SpritePtr& picture : layout->layoutImagesList) picture->Alpha = menuFadeAmount;
    // Each text is rebuilt every frame from the stored prefix or the live value, so nothing piles
    // up on the label.
    for (const auto& [id, label] : layout->labels) {
      label->Colour.alpha = menuFadeAmount;
      bool done = false;
      if (id == "CASH_LOCATION") {
        label->Text = label->textStore + " " + FormatMoney(Player.roundScore);
      } else if (id == "MULTIPLIER_LOCATION") {
        label->Text = label->textStore + " x" + FormatNumber(Player.bonus, 1, 0, 0);
      } else if (id == "LEVELNAME") {
        label->Text = levelName + " - " + std::to_string(Player.SaveData.round);
      } else if (id == "CARD_AMOUNTS_LOCATION") {
        // While showAmount is off, the label keeps the text it last had.
        if (level->deck->showAmount) label->Text = std::to_string(level->deck->cards.Count());
      } else if (id == "CHEF_LOCATION") {
        // At zero the number gives way to a tick, so a level dealt without hats shows the tick
        // from the start.
        done = noOfChefHats <= 0;
        label->Text = done ? "" : std::to_string(noOfChefHats);
      } else if (id == "STAR_LOCATION") {
        done = noOfStarsNeededToComplete <= 0;
        label->Text = done ? "" : std::to_string(noOfStarsNeededToComplete);
      }
      if (label->displayInList) label->Draw(0, 0, 1);
      if (done) DrawImage(*tick, label->X + 1, label->Y + 12);
    }
  } else if (mainmenu) {
    mainmenu->Draw(0, 0);
  }
  SetAlpha(1);
  return 0;
}

int TGameScreen::StatusTextDraw() {
  SetBlend(BLEND_ALPHA);
  // CreateAnimations gives this animation four phases, 0 to 3; the last one falls to the default
  // case.
  if (OutroAnim && OutroAnim->IsRunning() && WellDone) {
    const float r = OutroAnim->GetRatio();
    switch (OutroAnim->CurrentPhase) {
      case 0:
        // A ratio of 0.5 gives scale 2 and alpha 0.75.
        DrawBanner(*WellDone, 1 + 2 * r, 1 - 0.5f * r);
        break;
      case 1:
        // Draws with the scale and alpha that phase 0 last left on the sprite, so the banner holds
        // still.
        WellDone->Draw();
        break;
      case 2:
        // Passing the sprite its own scale keeps the size while the alpha alone follows the ratio.
        DrawBanner(*WellDone, WellDone->ScaleX, r);
        break;
      default:
        // Alpha 0 keeps the banner invisible until the animation stops running.
        DrawBanner(*WellDone, WellDone->ScaleX, 0);
        break;
    }
    SetAlpha(1);
  }
  if (IntroAnim && IntroAnim->IsRunning() && Go) {
    const float r = IntroAnim->GetRatio();
    switch (IntroAnim->CurrentPhase) {
      case 0:
        // A ratio of 0.25 gives scale 1.5 and alpha 0.75.
        DrawBanner(*Go, 1 + 2 * r, 1 - r);
        break;
      case 1:
        Go->Draw();
        break;
      default:
        // Size and alpha share the ratio here: at 0.5 the banner is half size and half opaque.
        DrawBanner(*Go, r, r);
        break;
    }
    SetAlpha(1);
  }
  return 0;
}
