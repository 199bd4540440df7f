#include "table/story_script.h"

#include <sstream>

#include "core/story_scene.h"
#include "platform/game.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "table/game_screen.h"

namespace {

std::string Num(float v) { return FloatToText(v); }
std::string Num(int v) { return std::to_string(v); }

bool SceneUp() {
  return GameScreenPtr && Game.CurrentTScreen == GameScreenPtr && GameScreen.storyDialog && GameScreen.storyDialog->SceneActive();
}

std::string ActorJson(const TStorySceneView::Actor& a) {
  return "{\"name\":" + JsonString(a.name) + ",\"location\":" + JsonString(a.location) + ",\"x\":" + Num(a.x) +
         ",\"y\":" + Num(a.y) + ",\"alpha\":" + Num(a.alpha) + ",\"inPlace\":" + Num(a.inPlace) +
         ",\"blinking\":" + Num(a.blinking) + "}";
}

std::string StoryJson() {
  if (!SceneUp()) return "null";
  const TStorySceneView v = GameScreen.storyDialog->View();
  std::string json = "{\"step\":" + Num(v.step) + ",\"lastStep\":" + Num(v.lastStep) + ",\"alpha\":" + Num(v.alpha) +
                     ",\"transitioning\":" + Num(v.transitioning) + ",\"music\":" + Num(v.musicVolume);
  json += ",\"actors\":[";
  for (size_t i = 0; i < v.actors.size(); ++i) json += (i ? "," : "") + ActorJson(v.actors[i]);
  json += "],\"text\":" + JsonString(v.text) + ",\"textAlpha\":" + Num(v.textAlpha);
  json += ",\"voice\":" + JsonString(v.voice) + ",\"voicePlaying\":" + Num(v.voicePlaying);
  return json + "}";
}

bool SkipStory(const std::vector<std::string>&, std::string& error) {
  if (!SceneUp()) {
    error = "'skip-story' needs a story scene on the table";
    return false;
  }
  const TStorySceneView v = GameScreen.storyDialog->View();
  if (v.skipX == 0 && v.skipY == 0) {
    error = "the story scene has no SKIP button";
    return false;
  }
  ScriptDriver clicker;
  std::ostringstream ignored;
  return clicker.RunLine("click " + FloatToText(v.skipX) + " " + FloatToText(v.skipY), ignored, error);
}

}  // namespace

void RegisterStoryScript() {
  ScriptDriver::AddDumpField("story", StoryJson);
  ScriptDriver::AddCommand("skip-story", SkipStory);
}
