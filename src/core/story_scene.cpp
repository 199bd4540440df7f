/*
 * Keeps the one scene maker the table calls; as a function-local static it exists from first use.
 */
#include "core/story_scene.h"

namespace {
StorySceneMaker& Maker() {
  static StorySceneMaker maker;
  return maker;
}
}  // namespace

void SetStorySceneMaker(StorySceneMaker maker) { Maker() = std::move(maker); }

StoryScenePtr MakeStoryScene(int fileLevel, int level, int round) {
  return Maker() ? Maker()(fileLevel, level, round) : nullptr;
}
