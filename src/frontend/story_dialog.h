#pragma once
// A story scene: numbered steps read from "data/text/story/story<level>.xml", each with
// characters that slide or fade in and blink, a line in a text box and its voice. The music
// sinks to half while it shows. Enter, Space or a click moves on once a step is in place;
// SKIP ends the scene.
#include <map>
#include <memory>
#include <string>

#include "core/story_scene.h"
#include "frontend/story_part.h"
#include "platform/dialog.h"

class TStoryDialog : public TDialog, public TStoryScene {
 public:
  std::map<std::string, std::shared_ptr<StoryPart>> storyParts;  // by step id text
  float musicVol = 0, halfMusicVol = 0;
  int foundStoryForLevelAndRound = 0;
  int index = 1;
  std::shared_ptr<StoryPart> currentStoryPart;
  int maxIndex = 0;

  // Built, not started (Alpha 0). The file is "story/story<fileLevel>.xml"; its stages for
  // level and round make the scene.
  static std::shared_ptr<TStoryDialog> Create(int fileLevel, int level, int round);

  int Manage() override;
  void Draw() override;
  void Kill() override;
  void MenuPosition() override;

  void LoadDataScreen(int fileLevel, int level, int round);
  void MenuCreate(int gap);
  void MoveStory();
  int LoadStory(const std::string& fileName, int level, int round);

  // The table's view of the scene.
  int FoundStory() const override { return foundStoryForLevelAndRound; }
  void StartScene() override { Start(); }
  void ManageScene() override { Manage(); }
  void DrawScene() override { Draw(); }
  int SceneActive() const override { return Active; }
  int SceneCloseResult() const override { return CloseResult; }
  void KillScene() override { Kill(); }
  void PauseVoice() override;
  void ResumeVoice() override;
  TStorySceneView View() const override;

 protected:
  void DrawContent() override;

 private:
  std::shared_ptr<StoryPart> ReadStep(const class TxmlNode& step);
  std::shared_ptr<StoryActor> ReadActor(const class TxmlNode& actor);
  void LowerMusic();
};
