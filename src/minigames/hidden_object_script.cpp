/*
 * Lets a test script read the hidden-object scene and click its items. RegisterHiddenObjectScript
 * hooks a dump function and a command into the script driver, and both first ask OnHiddenObjects
 * whether there is a scene to work on. The click goes through the pointer like a player's:
 * HitPoint looks for a spot that passes the collision test used by the screen's own Logic, and
 * ScriptClick presses there. Nothing here changes the scene directly.
 */
#include "minigames/hidden_object_script.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "core/resources.h"
#include "core/session.h"
#include "minigames/hidden_object_screen.h"
#include "platform/collision.h"
#include "platform/game.h"
#include "platform/script_driver.h"
#include "platform/strings.h"

namespace {

bool OnHiddenObjects() {
  // The order matters: HiddenObjectScreen dereferences the pointer, so the pointer is tested
  // first. hObject is null once the screen has been killed.
  return HiddenObjectScreenPtr && HiddenObjectScreen.hObject && Game.CurrentTScreen == HiddenObjectScreenPtr;
}

TDumpValue HiddenObjectDump() {
  if (!OnHiddenObjects()) return {};
  const THiddenObjectScreen& s = HiddenObjectScreen;
  TDumpValue meters = TDumpValue::Array();
  for (const auto& button : s.specialButtonList)
    meters.Add(TDumpValue::Object()
                   .Set("id", button->id)
                   .Set("x", button->x)
                   .Set("y", button->y)
                   .Set("meter", button->meter)
                   .Set("full", button->fullImage->w)
                   .Set("clickable", button->clickable));
  TDumpValue items = TDumpValue::Array();
  // This lists the decoration as well, so "left" below can be smaller than the number of items.
  for (const HOSpritePtr& item : s.hObject->itemList)
    items.Add(TDumpValue::Object()
                  .Set("name", item->name)
                  .Set("x", item->x)
                  .Set("y", item->y)
                  .Set("z", item->z)
                  .Set("collectable", item->collectable));
  return TDumpValue::Object()
      .Set("level", Session.Player.Level)
      .Set("dialog", s.HODialog && s.HODialog->Active ? 1 : 0)
      .Set("stageText", s.textLabel ? s.textLabel->Text : "")
      .Set("left", s.hObject->CollectableCount())
      .Set("outro", s.OutroAnim && s.OutroAnim->Active ? 1 : 0)
      .Set("leaving", s.changingScreen)
      .Set("meters", meters)
      .Set("items", items);
}

// Has to stay the same test as the one in THiddenObjectScreen::Logic, or a point found here could
// miss there. The caller makes sure that MousePointImage is set.
bool PointerHits(const THOSprite& item, float x, float y) {
  return ImagesCollideTransformed(*MousePointImage, x, y, 0, 0, 1, 1, *item.image, item.x, item.y, 0, item.Rotation,
                                  item.ScaleX, item.ScaleY) != 0;
}

// The pointer's point nearest the item's centre that hits it, searched on rings outward.
std::optional<std::pair<float, float>> HitPoint(const THOSprite& item) {
  // The scales count without their sign, so a mirrored item still gets a positive reach: w2 = 40
  // at ScaleX -0.5 gives 20, and with a smaller height the rings run from 0 to 20 in steps of 2.
  const float reach = std::max(item.w2 * std::fabs(item.ScaleX), item.h2 * std::fabs(item.ScaleY));
  for (float r = 0; r <= reach; r += 2)
    for (int step = 0; step < (r == 0 ? 1 : 16); ++step) {
      // Sixteen steps of 22.5 degrees make a full ring; radius 0 needs just one.
      const float angle = static_cast<float>(step) * 3.14159265f / 8;
      // Rounded before the test, so the point tested is exactly the point clicked.
      const float x = std::round(item.x + r * std::cos(angle)), y = std::round(item.y + r * std::sin(angle));
      if (PointerHits(item, x, y)) return std::make_pair(x, y);
    }
  return std::nullopt;
}

bool ClickItem(const std::vector<std::string>& args, std::string& error) {
  if (args.empty()) {
    error = "'click-item' needs INDEX";
    return false;
  }
  if (!OnHiddenObjects() || !MousePointImage) {
    error = "'click-item' needs the hidden-object screen";
    return false;
  }
  const int index = StrToInt(args[0]);
  int seen = 0;
  for (const HOSpritePtr& item : HiddenObjectScreen.hObject->itemList) {
    // seen goes up only for collectable items, as the first test skips the others. With flags 1,
    // 0, 1 and INDEX 1 the third item is clicked. If no item matches, seen ends as the number of
    // collectable items, which the error reports.
    if (item->collectable == 0 || seen++ != index) continue;
    const auto point = HitPoint(*item);
    if (!point) {
      error = "no pixel of the item '" + item->name + "' can be hit";
      return false;
    }
    return ScriptClick(point->first, point->second, error);
  }
  error = "there is no collectable item " + args[0] + " (" + std::to_string(seen) + " left)";
  return false;
}

}  // namespace

void RegisterHiddenObjectScript() {
  ScriptDriver::AddDumpField("hidden", HiddenObjectDump);
  ScriptDriver::AddCommand("click-item", ClickItem);
}
