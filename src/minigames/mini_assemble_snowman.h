#pragma once
// The snowman mini-game: a photo shows a randomly dressed snowman, and the player toggles ten
// accessory buttons on a bare one until it looks exactly like the photo, within 30 seconds.
// An exact match wins 50 points.
#include <array>

#include "minigames/mini_game_screen.h"
#include "minigames/snow_man.h"
#include "platform/menu.h"

// One accessory button: its menu picture (and the button's name), the part it shows and adds.
struct TSnowmanButton {
  const char* button;
  int item;
};

class TMiniAssembleSnowman : public TMiniGameScreen {
 public:
  enum State { START = 1, WIN = 2, LOSE = 3, FINISH = 4 };
  // The buttons in menu order: two centred rows of five.
  static constexpr std::array<TSnowmanButton, 10> kButtons = {{{"btSnowmanBeanie", TSnowmanItemType::HAT_BEANIE},
                                                               {"btSnowmanButtons", TSnowmanItemType::MID_BUTTONS},
                                                               {"btSnowmanCap", TSnowmanItemType::HAT_CAP},
                                                               {"btSnowmanEyes", TSnowmanItemType::HEAD_EYES},
                                                               {"btSnowmanMouth", TSnowmanItemType::HEAD_MOUTH},
                                                               {"btSnowmanNose", TSnowmanItemType::HEAD_NOSE},
                                                               {"btSnowmanArms", TSnowmanItemType::MID_ARMS},
                                                               {"btSnowmanScarf", TSnowmanItemType::MID_SCARF},
                                                               {"btSnowmanTophat", TSnowmanItemType::HAT_TOPHAT},
                                                               {"btSnowmanVest", TSnowmanItemType::MID_VEST}}};

  // The player's snowman's mid-body point below the screen's centre, and its drawing scale.
  static constexpr float kSnowmanX = 1024 / 2, kSnowmanY = 768 / 2 - 55, kSnowmanScale = 0.75f;

  TMiniAssembleSnowman() : TMiniGameScreen("snowman") {}
  void Load() override;
  int MiniGameLogic() override;
  int MiniGameInit() override;
  int MiniGameDraw() override;
  // Eleven sparkles around the part at (dx, dy) from the player's snowman's mid-body point.
  virtual int CreateParticles(float dx, float dy);
  // Puts the accessory on or takes it off again; a hat put on takes the other hats off.
  virtual int AddSnowmanItem(int item);
  virtual int Controls();
  // The win at the click that makes the snowman wear exactly what the photo shows.
  virtual int Check();

  // What the player's snowman wears of an accessory, by item code; 0 for other codes.
  int Added(int item) const;

  MenuPtr burgerMenu;
  int state = START;
  int score = 0;
  ImagePtr backMenu;
  int backMenuX = 0, backMenuY = 0;
  SnowManPtr snowman;
  int armsAdded = 0, buttonsAdded = 0, scarfAdded = 0, vestAdded = 0, eyesAdded = 0, mouthAdded = 0, noseAdded = 0,
      beanieAdded = 0, capAdded = 0, tophatAdded = 0;

 private:
  void CreateMenu();
  void DrawPlayersSnowman() const;
};

// The one instance, created by the start-up; other layers reach it by its name.
inline TMiniAssembleSnowman* MiniAssembleSnowmanPtr = nullptr;
#define MiniAssembleSnowman (*MiniAssembleSnowmanPtr)
