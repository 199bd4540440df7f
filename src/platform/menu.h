#pragma once
// A menu: buttons in order, with the hover, click and sound handling of one tick. Clicks are
// remembered for the tick they happened in only, and a menu uses the tick's mouse hit (and
// Enter) at most once, so a second manage step in the same tick never clicks twice.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/button.h"
#include "platform/colour.h"
#include "platform/sound.h"

class TMenu {
 public:
  // An empty menu whose first button goes at y; the sounds are menu sounds by name
  // (Game.SoundPath + name + Game.MenuSoundExtension, fatal "Error loading sample " + path).
  static std::shared_ptr<TMenu> Create(const std::string& mouseOverSound, const std::string& clickSound, float x,
                                       float y, int gap);
  // Loads Game.MenuPath + image + ".png", the mouse-over picture (when named), the check
  // picture (when named) and image + "_disabled.png" when that file exists; a missing picture
  // is fatal "Error loading bitmap " + path. The button is named by the upper-cased action and
  // goes at the next y, centred on the 1024-wide screen (or at the menu's x + offX when
  // centre is 0); the next y then moves down by its height + gap.
  ButtonPtr AddNew(const std::string& image, const std::string& mouseOverImage, const std::string& action,
                   float offX = 0, float offY = 0, int centre = 1, const std::string& checkImage = "",
                   int addShadow = 1);
  void SetShadow(int on, float sx, float sy, float alpha);
  // Shift every button so that the menu's left (top) edge lands at the value.
  void SetX(float value);
  void SetY(float value);
  void MoveBy(float dx, float dy);

  ButtonPtr FindButton(const std::string& name) const;  // any case; null when absent
  int Clicked(const std::string& action) const;         // 1 in the tick of the click only
  int MouseOver(const std::string& name) const;

  // One tick of hover, glow, clicks and sounds for the menu drawn at (ox, oy).
  void Manage(float ox = 0, float oy = 0);
  // Hover and glow only, silent; reports no click and uses up this tick's hit and Enter for
  // this menu, so the click that closed a pop-up cannot press a button underneath.
  void ManageNoSound(float ox = 0, float oy = 0);
  // Keeps the glow of the highlighted button going; no hover change, no clicks.
  void ManageFixedGlowOnly();
  void ClearMouseClick();

  void Draw(float ox = 0, float oy = 0, float alpha = 1);
  void SetAlpha(float a) { Alpha = a; }
  // Textures are made when a picture loads, so there is nothing left to do here.
  void Precache() {}
  void PlayClickSound(const std::string& name) const;

  // One row in menu order, each button right after the previous one with `gap` between,
  // all at y, the row centred on the screen.
  void MakeRow(int gap, float rowY);
  // Stacks the buttons again from the menu's top with `gap` between; x is kept.
  void MakeColumn(int gap);
  void CentreOnScreen();
  // Removes the named button; 1 when there was one.
  int RemoveButton(const std::string& name);
  void Kill();

  float Left() const;
  float Top() const;
  float Width() const;

  std::vector<ButtonPtr> Buttons;
  float x = 0, y = 0;
  float height = 0;  // the column's height; the game may grow it
  int gap = 10;
  float nextY = 0;
  int NoSound = 0;
  float Alpha = 1;
  int ShadowOn = 0;
  TShadow Shadow{0, 0, 0};
  SoundPtr MouseOverSound, ClickSound;

 private:
  void UpdateHover(float ox, float oy, bool sounds);
  // The tick's mouse hit and Enter, each at most once per menu and tick.
  bool TakeInputOfTick();
  void Click(TButton& button);
  void FitBounds();
  void Play(const SoundPtr& sound) const;
  bool inputTaken_ = false;
  uint64_t inputTick_ = 0;
};
using MenuPtr = std::shared_ptr<TMenu>;
