#pragma once
// A screen: the unit of flow. The framework drives the current screen's Logic every tick and
// its Draw every frame. Mini-games and the in-game menu are screens that never become current:
// their owner calls Load, Logic, Draw and Kill directly, so nothing here assumes it runs on the
// current screen.
#include <memory>
#include <string>

#include "platform/game_image.h"

class TMenu;
class TSprite;

class TScreen {
 public:
  explicit TScreen(std::string screenName = "") : name(std::move(screenName)) {}
  virtual ~TScreen() = default;

  // The operations, in their framework slot order.
  virtual void ImageLoad(const std::string& file, int flags, int precache);
  virtual void HeaderLoad(const std::string& path, float x, float y);
  virtual void PreStart() {}
  virtual void ResetStops();
  virtual void Load() {}
  // Queues the pictures its next Load reads for the decoding workers (platform/picture_cache.h),
  // for a screen loaded while something else runs; that Load takes them.
  virtual void Prefetch() {}
  // Switches the drawn pointer on, hands Esc back to the framework, then CoreStart.
  virtual void Start();
  // Makes the screen current, empties the input queues and restarts the fixed-rate clock.
  virtual void CoreStart();
  virtual void PostFadeIn() {}
  virtual void PostFadeOut() {}
  // Releases Image, Header and Menu.
  virtual void Kill();
  // The menu's manage step with sounds.
  virtual void Logic();
  virtual void Draw();
  // Where the framework's own Esc handling leads: the exit screen by default.
  virtual void SetEscDestination();
  virtual void SpecificKeys() {}

  ImagePtr Image;
  std::shared_ptr<TSprite> Header;
  std::string Ext = ".png";
  std::shared_ptr<TMenu> Menu;
  std::string name;
  int StopKill = 0;
  int StopInit = 0;
  TScreen* Destination = nullptr;
  int Active = 0;
};
