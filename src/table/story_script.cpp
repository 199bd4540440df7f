/*
 * Shows a script the story scene on the table and lets it skip that scene. Both the dump and the
 * command first ask SceneUp, then take one view of the dialog and work from that alone, so the
 * values they use belong together. The scene itself is changed only through a click.
 */
#include "table/story_script.h"

#include "core/story_scene.h"
#include "platform/game.h"
#include "platform/script_driver.h"
#include "platform/strings.h"
#include "table/game_screen.h"

namespace {

// The tests run from the screen to its dialog to the scene, each guarding the next from a null
// pointer.
bool SceneUp() {
  return GameScreenPtr && Game.CurrentTScreen == GameScreenPtr && GameScreen.storyDialog &&
         GameScreen.storyDialog->SceneActive();
}

TDumpValue ActorDump(const TStorySceneView::Actor& a) {
  return TDumpValue::Object()
      .Set("name", a.name)
      .Set("location", a.location)
      .Set("x", a.x)
      .Set("y", a.y)
      .Set("alpha", a.alpha)
      .Set("inPlace", a.inPlace)
      .Set("blinking", a.blinking);
}

TDumpValue StoryDump() {
  if (!SceneUp()) return {};
  const TStorySceneView v = GameScreen.storyDialog->View();
  TDumpValue actors = TDumpValue::Array();
  for (const TStorySceneView::Actor& a : v.actors) actors.Add(ActorDump(a));
  return TDumpValue::Object()
      .Set("step", v.step)
      .Set("lastStep", v.lastStep)
      .Set("alpha", v.alpha)
      .Set("transitioning", v.transitioning)
      .Set("music", v.musicVolume)
      .Set("actors", actors)
      .Set("text", v.text)
      .Set("textAlpha", v.textAlpha)
      .Set("voice", v.voice)
      .Set("voicePlaying", v.voicePlaying);
}

bool SkipStory(const std::vector<std::string>&, std::string& error) {
  if (!SceneUp()) {
    error = "'skip-story' needs a story scene on the table";
    return false;
  }
  const TStorySceneView v = GameScreen.storyDialog->View();
  // A position of exactly 0, 0 stands for no button; a button with just one zero coordinate is
  // still clicked.
  if (v.skipX == 0 && v.skipY == 0) {
    error = "the story scene has no SKIP button";
    return false;
  }
  return ScriptClick(v.skipX, v.skipY, error);
}

}  // namespace

void RegisterStoryScript() {
  ScriptDriver::AddDumpField("story", StoryDump);
  ScriptDriver::AddCommand("skip-story", SkipStory);
}
