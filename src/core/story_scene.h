#pragma once
// What the card table needs of a story scene. The scene itself belongs to the front end, which
// registers its maker at start-up; the table makes, runs and drops scenes through this alone.
#include <functional>
#include <memory>
#include <string>
#include <vector>

// A snapshot of a scene for the test driver's dump.
struct TStorySceneView {
  struct Actor {
    std::string name, location;
    float x = 0, y = 0, alpha = 0;
    int inPlace = 0, blinking = 0;
  };
  int step = 0, lastStep = 0;
  int active = 0, transitioning = 0;
  float alpha = 0;
  std::vector<Actor> actors;
  std::string text;     // the step's line, "" when it has none
  float textAlpha = 0;  // 0 until the step is in place
  std::string voice;    // the step's voice, "" when it has none
  int voicePlaying = 0;
  float musicVolume = 0;       // the fraction the scene holds the music at
  float skipX = 0, skipY = 0;  // the SKIP button's centre; both 0 when there is none
};

class TStoryScene {
 public:
  virtual ~TStoryScene() = default;
  // 1 when the story file holds a stage for the level and round asked for.
  virtual int FoundStory() const = 0;
  virtual void StartScene() = 0;
  virtual void ManageScene() = 0;
  virtual void DrawScene() = 0;
  virtual int SceneActive() const = 0;
  virtual int SceneCloseResult() const = 0;
  virtual void KillScene() = 0;
  // The window lost or regained focus: the voice of the step on show waits meanwhile.
  virtual void PauseVoice() = 0;
  virtual void ResumeVoice() = 0;
  virtual TStorySceneView View() const = 0;
};
using StoryScenePtr = std::shared_ptr<TStoryScene>;

// (file level, level, round): the story file is chosen by the first, the stage by the others.
using StorySceneMaker = std::function<StoryScenePtr(int fileLevel, int level, int round)>;
void SetStorySceneMaker(StorySceneMaker maker);
// Null while no maker is registered.
StoryScenePtr MakeStoryScene(int fileLevel, int level, int round);
