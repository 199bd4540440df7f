/*
 * Runs one step of a story scene, keeping its text box and voice waiting until an actor has
 * arrived. The scene calls Update on each tick and may move on once it returns 1, and calls Draw
 * with its own alpha and transition state, so that actors and text box fade along with it.
 * StopVoice ends the voice when the scene leaves the step.
 */
#include "frontend/story_part.h"

#include "core/dialog_text.h"
#include "core/program_globals.h"

namespace {
// The table's box: 490 x 175 with a side margin of 490 / 2 + 100.
constexpr int kBoxHalfW = 490 / 2, kBoxHalfH = 175 / 2, kMargin = kBoxHalfW + 100;
}  // namespace

// Gives the box's top left corner. LEFT works out to x = 345 - 245 = 100, and RIGHT leaves the
// same 100 pixels free at the other side.
TTextPlacement TextPlacement(const std::string& textLocation) {
  if (textLocation == "MIDDLETOP") return {ScreenWidth / 2 - kBoxHalfW, ScreenHeight / 4 - kBoxHalfH};
  if (textLocation == "MIDDLE") return {ScreenWidth / 2 - kBoxHalfW, ScreenHeight / 2 - kBoxHalfH};
  if (textLocation == "LEFT") return {kMargin - kBoxHalfW, ScreenHeight - kBoxHalfH};
  if (textLocation == "RIGHT") return {ScreenWidth - kMargin - kBoxHalfW, ScreenHeight - kBoxHalfH};
  return {0, 0};
}

// Once set, finished stays 1. A step needs at least one actor: with none, the loop never sets it
// and MoveStory refuses to go on.
int StoryPart::Update() {
  for (const std::shared_ptr<StoryActor>& actor : storyActorsList) {
    if (!actor->Update()) continue;
    if (DialogText && DialogText->Manage() != 0) {
      DialogText->Kill();
      DialogText.reset();
    }
    // playSnd drops to 0 with the start, so later ticks and further actors do not resume the voice
    // again.
    if (channel && playSnd == 1) {
      ResumeChannel(channel);
      playSnd = 0;
    }
    finished = 1;
  }
  return finished;
}

void StoryPart::Draw(float alpha, int transitioning) {
  for (const std::shared_ptr<StoryActor>& actor : storyActorsList) {
    // An actor that is fading out keeps its own alpha; the scene's value would make it visible
    // again.
    if (alpha < 1 && actor->fade == 0) actor->character->Alpha = alpha;
    actor->Draw();
  }
  if (!DialogText) return;
  // The box is closed once, on the first frame of the scene's closing; the second test keeps later
  // frames from closing it again.
  if (transitioning == 2 && DialogText->Transitioning != 2) DialogText->Close(1);
  DialogText->Draw();
}

void StoryPart::StopVoice() {
  if (channel) channel->Stop();
}
