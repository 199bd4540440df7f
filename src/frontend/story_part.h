#pragma once
// One step of a story scene: its actors, its text box and its voice.
#include <memory>
#include <string>
#include <vector>

#include "frontend/story_actor.h"
#include "platform/sound.h"

class TDialogText;

struct TTextPlacement {
  int x = 0, y = 0;
};
// MIDDLETOP, MIDDLE, LEFT, RIGHT (for a box of 490 x 175); any other keyword gives (0, 0).
TTextPlacement TextPlacement(const std::string& textLocation);

class StoryPart {
 public:
  std::string text;
  SoundPtr soundFile;
  std::string soundName;  // the voice's file name, for the driver's dump
  int playSnd = 1;        // 0 once the voice has been started
  ChannelPtr channel;
  std::vector<std::shared_ptr<StoryActor>> storyActorsList;
  std::string dialogPath;
  std::string textLocation;
  int textY = 0, textX = 0;  // 0: not given
  int autoFinish = 0;
  int finished = 0;  // 1 once an actor of the step is in place
  std::shared_ptr<TDialogText> DialogText;

  // 1 once the step is in place. Each actor in place runs the text box once and starts the voice.
  int Update();
  // Actors take the scene's alpha while it fades; a closing scene closes the text box with it.
  void Draw(float alpha, int transitioning);
  void StopVoice();
};
