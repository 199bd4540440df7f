#pragma once
// The pause menu that any playing screen can host, and what the menu asks of its host. The
// host loads the menu with itself as host, runs its Logic every tick (skipping its own while
// the menu is Active), draws it on top and kills it with itself. The front end provides the
// menu, registered as the screen "gamemenu"; the table and the hidden-object screen find it by
// that name and meet it only through these two interfaces.
#include "platform/screen.h"

class TInGameMenuHost {
 public:
  virtual ~TInGameMenuHost() = default;
  // The screen under the menu; the credits hand back to it.
  virtual TScreen& MenuHostScreen() = 0;
  // 0 while Esc must leave the menu alone: cards in flight, the round's end running, or a
  // pop-up up that takes Esc itself.
  virtual int MenuMayToggle() const = 0;
  // Non-zero in free play, which has no road to the map.
  virtual int MenuFreePlay() const = 0;
  // The pointer's look as the host had it before the menu opened.
  virtual void MenuRestorePointer() = 0;
  // The cards under the menu take the card front and back just chosen in the options; a host
  // without cards has nothing to do.
  virtual int MenuResetCardImages() { return 0; }
};

class TInGameMenu : public TScreen {
 public:
  TInGameMenu() : TScreen("gamemenu") {}
  // Set by the host before it loads the menu.
  virtual void SetHost(TInGameMenuHost* host) = 0;
  // Opens the menu; with playSound its opening click plays.
  virtual int Show(int playSound) = 0;
  // Starts closing it.
  virtual int Hide() = 0;
};
