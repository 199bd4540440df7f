// The title screen's loading, start and drawing.
#include "frontend/title_screen.h"

#include <algorithm>

#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/menu_xml.h"
#include "core/session.h"
#include "frontend/intro_screen.h"
#include "frontend/level_select_screen.h"
#include "frontend/mini_games_dialog.h"
#include "frontend/options_dialog.h"
#include "frontend/outro_screen.h"
#include "platform/draw.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/loading_screen.h"
#include "platform/maths.h"
#include "platform/menu.h"
#include "platform/picture_cache.h"
#include "platform/profile.h"
#include "platform/screen_fade.h"
#include "platform/sound_bank.h"

namespace {

constexpr const char* kBackground = "gui/titlescreen.jpg";
constexpr const char* kLogo = "logo/logo.png";
constexpr int kLogoFlags = -1;
constexpr float kLogoX = 512, kLogoY = 270;
constexpr float kWelcomeAboveMenu = 50;
constexpr float kWelcomeStripAlpha = 0.75f;
constexpr int kSnowFlakes = 1000;

// Coming back from these, the title's own music is loaded (and played) again.
bool PlaysOtherMusic(const TScreen* screen) {
  // No screen at all counts as false, so Load tests for the first load separately.
  if (!screen) return false;
  const std::string& name = screen->name;
  return name == "intro" || name == "outro" || name == "levelselect" || name == "game";
}

}  // namespace

void TTitleScreen::Load() {
  name = "title";
  DebugLog("Load " + name);
  TScreen* current = Game.CurrentTScreen;
  if (current && current == Game.LoadingScreen) return;
  // No current screen means the game is just starting. Only then is the loading picture skipped
  // and the player settled by PromptForName.
  const bool firstLoad = current == nullptr;
  if (!firstLoad) Game.DrawLoading(1);
  // Coming from a screen not named in PlaysOtherMusic, the music is left as it is. Start makes the
  // matching choice from LastTScreen when it decides whether to play.
  if (firstLoad || PlaysOtherMusic(current)) Game.MusicLoad("title.ogg", 1);
  Game.FadeMusic = 1;
  ImageLoad(kBackground, FILTEREDIMAGE, 1);
  Image->MidHandle();
  Menu = LoadMenuXML("title.xml");
  Menu->RemoveButton("editor");
  Menu->RemoveButton("hoeditor");
  welcomeBackground = ImageBank.Find("welcomeBackground");
  logo_main = TSprite::Create(TGameImage::Create(Game.ImagePath + kLogo, kLogoFlags, 1), kLogoX, kLogoY, 0);
  // The logo starts unseen. With timer and stage set back to 0 below, UpdateLogo fades it in again
  // after every full load.
  logo_main->Alpha = 0;
  snowList = std::make_shared<TSnowList>();
  snowList->CreateSnow(kSnowFlakes);
  greetingSound = SoundBank.Find("frostwig_well_hello_there");
  timer = 0;
  stage = 0;
  if (firstLoad) PromptForName();
}

// The paths and flags repeat those used in Load, so a change to either picture there has to be
// made here too.
void TTitleScreen::Prefetch() {
  PrefetchPicture(Game.ImagePath + kBackground, FILTEREDIMAGE);
  PrefetchPicture(Game.ImagePath + kLogo, kLogoFlags);
}

void TTitleScreen::Start() {
  DebugLog("Start - titlescreen");
  Menu->SetAlpha(menuAlpha);
  TScreen::Start();
  // A player manager opened by the first load keeps Esc for itself, so Esc cannot leave the
  // game before a player is chosen.
  if (playerManager && playerManager->Active) Game.IgnoreEscapeKey = 1;
  DebugLog("last = " + (Game.LastTScreen ? Game.LastTScreen->name : std::string()));
  if (PlaysOtherMusic(Game.LastTScreen)) Game.MusicPlay(1, 0, 0);
  // During the first-run prompt there is no player to greet yet, so the greeting is set up only
  // without it.
  if (firstEnterName) {
    firstEnterName->Start();
    if (ButtonPtr ok = firstEnterName->Menu->FindButton("OK")) ok->MoveBy(0, -20);
  } else {
    SetupWelcome();
  }
  FadeIn();
  Game.FixedRateLogic.Init();
}

// The player dialog, the name prompt and the player manager are not dropped here. Draw tests the
// snow, the greeting and each dialog for null, so those released here are simply left out.
void TTitleScreen::Kill() {
  TScreen::Kill();
  if (welcome) welcome->Kill();
  welcome.reset();
  snowList.reset();
  optionsDialog.reset();
  minigamesDialog.reset();
}

// Can be called again when the player changes: the old label is killed before the new one is made.
// Without a profile it returns 0 and leaves the present label alone.
int TTitleScreen::SetupWelcome() {
  if (!Game.CurrentProfile) return 0;
  if (welcome) welcome->Kill();
  // The double cast cuts off the fraction so the text sits on a whole pixel: a menu top of 400.6
  // gives 350.6, then 350.
  const float y = static_cast<float>(static_cast<int>(Menu->Top() - kWelcomeAboveMenu));
  welcome = TLabel::Create(Text.Find("WELCOME") + " " + Game.CurrentProfile->Name + "!", kLogoX, y, 1);
  welcome->Init(XLargeButtonFont.get(), TColor(255, 255, 255, 1.0f), std::nullopt);
  welcome->PreCalcWordWrap();
  return 1;
}

// Only stages 0 and 2 are used here. In stage 0 the timer climbs at 0.01 per unit of Delta, about
// 100 units for the whole fade, and fadeMenu is held at 0. Stage 2 stops the timer.
int TTitleScreen::UpdateLogo() {
  if (stage < 2) timer += timerSpeed * Delta;
  if (stage == 0) {
    fadeMenu = 0;
    timerSpeed = 0.01f;
    if (timer > 1) {
      // The timer passes 1 on its last step, so the full alpha is set outright instead of being
      // taken from the curve.
      logo_main->Alpha = 1;
      stage = 2;
      timer = 0;
    } else {
      logo_main->Alpha = SmoothLerp(0, 1, timer);
    }
  }
  return 0;
}

int TTitleScreen::DrawLogo() {
  logo_main->Draw();
  return 0;
}

void TTitleScreen::Draw() {
  Cls();
  SetBlend(BLEND_SOLID);
  SetColor(255, 255, 255);
  DrawImageWide(*Image, 512, 384);
  SetBlend(BLEND_ALPHA);
  if (snowList) snowList->Draw();
  if (welcome) {
    SetColor(255, 255, 255);
    // The strip follows the menu's fade but stops at 0.75: a menuAlpha of 0.5 gives 0.5, and 1
    // gives 0.75.
    SetAlpha(std::min(menuAlpha, kWelcomeStripAlpha));
    // Stretches the strip to the label's width plus 20 pixels. For a label 300 wide and a strip
    // picture 400 wide the scale is 320 / 400 = 0.8.
    SetScale(static_cast<float>(welcome->Width + 20) / static_cast<float>(welcomeBackground->w), 1);
    DrawImage(*welcomeBackground, welcome->X, welcome->Y + welcomeBackground->h2);
    // Alpha and scale are drawing state that outlasts the call, so both go back to 1 before the
    // label is drawn.
    SetAlpha(1);
    SetScale(1, 1);
    welcome->Draw();
  }
  Menu->Draw();
  DrawLogo();
  // The dialogs come after the menu and the logo so that an open one covers them.
  if (playerDialog) playerDialog->Draw();
  if (firstEnterName) firstEnterName->Draw();
  if (playerManager) playerManager->Draw();
  if (optionsDialog) optionsDialog->Draw();
  if (minigamesDialog) minigamesDialog->Draw();
}
