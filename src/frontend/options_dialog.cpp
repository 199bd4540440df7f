/*
 * Builds the options dialog and applies each choice as it is clicked. ShowOptionsDialog creates,
 * styles and starts it, then ties it to its host. Each Manage pass drops early input, runs the
 * base class, and then handles Esc, the credits, the switches, "ok", the card and pointer sets and
 * the sliders. Refresh brings a switch's button in line with its value, and Hold and Close
 * together decide whether the host survives a trip to the credits.
 */
#include "frontend/options_dialog.h"

#include "core/debug_log.h"
#include "core/dialog_background.h"
#include "core/fonts.h"
#include "core/in_game_menu.h"
#include "core/menu_xml.h"
#include "core/resources.h"
#include "core/session.h"
#include "frontend/credits_screen.h"
#include "frontend/title_screen.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/profile.h"
#include "platform/screen_fade.h"

namespace {

TSaveData& Data() { return Session.Player.SaveData; }

// The host is neither killed nor initialised again while the player is away in the credits.
void Hold(TScreen* host, int on) {
  // One value goes to both flags, so they cannot disagree, and a null host is skipped.
  if (host) host->StopKill = host->StopInit = on;
}

}  // namespace

std::shared_ptr<TOptionsDialog> TOptionsDialog::Create() {
  auto dialog = std::make_shared<TOptionsDialog>();
  dialog->Init("", LoadDialogBackground("gui/options.png"), 0, 0, 0, 0);
  dialog->MenuCreate(10);
  dialog->CaptionOffsetY = 30;
  dialog->SetTransitions(300, 250, 0.75f, 1, SLIDE_NONE, SLIDE_NONE);
  return dialog;
}

std::shared_ptr<TOptionsDialog> ShowOptionsDialog(TScreen* host) {
  auto dialog = TOptionsDialog::Create();
  dialog->DrawHighlight = 0;
  dialog->SetupCaption(MainButtonFont.get(), TColor(255, 255, 255, 1.0f), TShadow(3, 3, 0.7f));
  dialog->Start();
  dialog->creditScreenDestination = host;
  // The delay is converted from milliseconds to the units Manage counts down with Delta.
  dialog->timer = Game.CalcAnimLength(TOptionsDialog::kInputDelayMs);
  return dialog;
}

int TOptionsDialog::MenuCreate(int) {
  Menu = LoadMenuXML("options.xml");
  DebugLog("showAspectRatio = " + std::to_string(showAspectRatio));
  // The whole chain of tests is the condition. It is settled here because the layout and
  // SetToggles below depend on it.
  showAspectRatio = Game.DriverDX9 || Game.DriverDX11 || Game.Driver == 1 ? 1 : 0;
  DebugLog("showAspectRatio = " + std::to_string(showAspectRatio));
  if (!showAspectRatio) PlaceWithoutAspectRatio();
  SoundSlider = TSlider::Create("gui/slider_bar", "gui/slider", 512 + 5, 110, 25, 0);
  SoundSlider->SetValue(Game.SoundVolume);
  MusicSlider = TSlider::Create("gui/slider_bar", "gui/slider", 512 + 5, 130, 25, 0);
  MusicSlider->SetValue(Game.MusicVolume);
  SetToggles();
  // The channel is allocated now because ManageSliders asks whether it is playing before any click
  // has sounded.
  ChannelClick = Audio.AllocateChannel();
  MenuPosition();
  return 0;
}

// Without the aspect switch, full screen moves up to the system pointer's place and the system
// pointer takes the removed switch's.
void TOptionsDialog::PlaceWithoutAspectRatio() {
  const ButtonPtr aspect = Menu->FindButton("AspectRatio");
  const ButtonPtr full = Menu->FindButton("fullscreen"), pointer = Menu->FindButton("systemcursor");
  // All three buttons must be there before anything moves, so a menu lacking one keeps its layout
  // whole.
  if (!aspect || !full || !pointer) return;
  const int freed = static_cast<int>(aspect->y);
  Menu->RemoveButton("AspectRatio");
  // Full screen moves first because it reads the pointer's old place. With the aspect switch at
  // 300 and the pointer at 260, full screen goes to 260 and the pointer to 300; in the other order
  // both would land on 300.
  full->MoveTo(full->x, pointer->y);
  pointer->MoveTo(pointer->x, static_cast<float>(freed));
}

int TOptionsDialog::ReloadToggleButton(TButton& button, int value, const std::string&) {
  // Any nonzero value counts as checked, so a mode number such as 2 becomes 1.
  button.checked = value ? 1 : 0;
  button.MouseOverSound = Menu->MouseOverSound;
  button.ClickSound = Menu->ClickSound;
  return 0;
}

void TOptionsDialog::Refresh(const std::string& name, int value) {
  // A name the menu does not hold is passed over, so callers need not check the layout.
  if (const ButtonPtr button = Menu->FindButton(name)) ReloadToggleButton(*button, value, name);
}

void TOptionsDialog::SetToggles() {
  Refresh("fullscreen", Game.FullScreen);
  Refresh("systemcursor", Data().cursor);
  Refresh("ALLOW_MINIGAMES", Data().allowMinigames);
  Refresh("ENABLE_SNOW", Data().allowSnow);
  Refresh("widescreen", Game.WideScreen);
  if (showAspectRatio) Refresh("AspectRatio", Game.AspectRatioMode);
}

int TOptionsDialog::ClickSound() {
  TDialog::ClickSound("ok");
  return 0;
}

// A dialog closed before it was given a host is fine, because Hold accepts null.
int TOptionsDialog::Close(int result) {
  // Whichever way the dialog is left (ok or Esc), its host comes back whole next time.
  Hold(creditScreenDestination, 0);
  return TDialog::Close(result);
}

int TOptionsDialog::ResetCardImages() { return cardsHost ? cardsHost->MenuResetCardImages() : 0; }

// The host is held before the fade begins, so the flags are set by the time the screen changes.
// The dialog is not closed here, as Close would release the host.
void TOptionsDialog::ShowCredits() {
  Hold(creditScreenDestination, 1);
  CreditsScreen.Destination = creditScreenDestination;
  FadeOutTo(CreditsScreen, false);
}

void TOptionsDialog::WriteAndClose() {
  // Without a current profile nothing is saved, but the volumes are still set and the dialog still
  // closes.
  if (Game.CurrentProfile) Game.CurrentProfile->Save();
  Game.SoundSetVolume(SoundSlider->Value(), 1);
  Game.MusicSetVolume(MusicSlider->Value(), 1);
  Close(1);
}

void TOptionsDialog::ManageToggles() {
  if (Menu->Clicked("fullscreen")) Game.ToggleFullScreen();
  // Refreshed on every pass and not just after a click, so a mode changed by other means shows
  // too.
  Refresh("fullscreen", Game.FullScreen);
  Refresh("widescreen", Game.WideScreen);
  if (Menu->Clicked("widescreen")) Game.ToggleWideScreen();
  if (Menu->Clicked("AspectRatio")) {
    Game.ToggleAspectRatioMode();
    Refresh("AspectRatio", Game.AspectRatioMode);
  }
  if (Menu->Clicked("systemcursor")) {
    Game.ToggleSystemPointer();
    // The save data copies the state after the toggle, so it cannot drift from the pointer in use.
    Data().cursor = Game.Mouse.useSystemPointer;
    Refresh("systemcursor", Data().cursor);
  }
  if (Menu->Clicked("ALLOW_MINIGAMES")) {
    Data().allowMinigames = Data().allowMinigames ? 0 : 1;
    Refresh("ALLOW_MINIGAMES", Data().allowMinigames);
  }
  if (Menu->Clicked("ENABLE_SNOW")) {
    Data().allowSnow = Data().allowSnow ? 0 : 1;
    Refresh("ENABLE_SNOW", Data().allowSnow);
  }
}

void TOptionsDialog::ManageCardsAndPointers() {
  for (int n = 1; n <= kFrontSets; ++n)
    if (Menu->Clicked("front" + std::to_string(n))) {
      Data().cardsImage = n;
      // The new pictures are loaded before ResetCardImages has the cards take them; the backs
      // below follow the same order.
      LoadSparrowAtlas(ImageBank, "cards/cards" + std::to_string(n) + ".xml", 1, 1, "cards1");
      ResetCardImages();
    }
  for (int n = 1; n <= kBackSets; ++n)
    if (Menu->Clicked("back" + std::to_string(n))) {
      Data().backcardImage = n;
      ImageBank.LoadAnim("cards\\backcard" + std::to_string(n), 96, 137, 0, 1, 2, 1, "backcard");
      ResetCardImages();
    }
  for (int n = 1; n <= kPointerSets; ++n)
    if (Menu->Clicked("MOUSE" + std::to_string(n))) {
      Data().mouseImage = n;
      // SetMouseCursor is given no set number, so the choice is stored first.
      TTitleScreen::SetMouseCursor();
    }
}

void TOptionsDialog::ManageSliders() {
  // Where they are drawn, even before the first frame.
  PlaceSliders();
  if (MusicSlider->Manage()) Game.MusicSetVolume(MusicSlider->Value(), 0);
  if (SoundSlider->Manage()) {
    Game.SoundSetVolume(SoundSlider->Value(), 0);
    // A feedback click at the new volume, never over its own last one.
    const ButtonPtr ok = Menu->FindButton("ok");
    // The channel that comes back replaces the old one, so the next test watches the latest click.
    // While the knob is dragged, a new click waits for the last to end.
    if (ok && ok->ClickSound && !ChannelClick->IsPlaying())
      ChannelClick = Audio.Channels.PlayGameSound(ok->ClickSound, ChannelClick, 1.0f);
  }
}

int TOptionsDialog::Manage() {
  if (Alpha < 1) Game.FlushInput();
  if (timer > 0) {
    // Input is also dropped on the pass that ends the delay: with 0.5 left and a Delta of 1, the
    // timer goes to -0.5 and the flush still runs.
    timer -= Delta;
    Game.FlushInput();
  }
  TDialog::Manage();
  if (!Active || Transitioning) return 0;
  if (Game.ConsumeKeyHit(VK_ESCAPE)) {
    ClickSound();
    // Esc gives the same result as "ok", so the owner cannot tell from it whether the profile was
    // written.
    Close(1);
    return 0;
  }
  if (Menu->Clicked("credits")) ShowCredits();
  ManageToggles();
  if (Menu->Clicked("ok")) {
    WriteAndClose();
    // The pass ends here so that no card, pointer or slider choice is taken after the profile was
    // saved.
    return 0;
  }
  ManageCardsAndPointers();
  ManageSliders();
  return 0;
}
