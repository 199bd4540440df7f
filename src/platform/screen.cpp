// The framework's default screen operations.
#include "platform/screen.h"

#include "platform/draw.h"
#include "platform/game.h"
#include "platform/menu.h"
#include "platform/sprite.h"

// The file name must include its extension here, whereas HeaderLoad appends Ext itself.
void TScreen::ImageLoad(const std::string& file, int flags, int precache) {
  (void)precache;  // textures are made when a picture loads
  Image = TGameImage::CreateFromImage(LoadImageOrExit(Game.ImagePath + file, flags), file, 0);
}

void TScreen::HeaderLoad(const std::string& path, float x, float y) {
  auto picture = LoadImageOrExit(Game.ImagePath + path + Ext, -1);
  Header = TSprite::Create(TGameImage::CreateFromImage(picture, path, 1), x, y, 0);
}

void TScreen::ResetStops() {
  StopKill = 0;
  StopInit = 0;
}

void TScreen::Start() {
  Game.Mouse.Show(1);
  Game.IgnoreEscapeKey = 0;
  CoreStart();
}

// Start calls this last; a screen that overrides Start can call it directly to leave the pointer
// and Esc settings alone.
void TScreen::CoreStart() {
  Game.CurrentTScreen = this;
  Game.FlushInput();
  Game.FixedRateLogic.Init();
}

void TScreen::Kill() {
  Image.reset();
  Header.reset();
  Menu.reset();
}

void TScreen::Logic() {
  if (Menu) Menu->Manage(0, 0);
}

// Painted back to front, so the menu covers the header and the header covers the image. Parts that
// are null, as after Kill, are skipped.
void TScreen::Draw() {
  Cls();
  if (Image) DrawImage(*Image, 512, 384, 0);
  if (Header) Header->Draw();
  if (Menu) Menu->Draw(0, 0);
}

// Only names the destination; no fade is started here.
void TScreen::SetEscDestination() { Game.DestinationTScreen = &Game.ExitScreen; }
