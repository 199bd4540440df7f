// The scene and meter-button files of the hidden-object screen.
#include <string>

#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/program_globals.h"
#include "minigames/hidden_object_screen.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {

// Scene coordinates are given in the 1366-wide picture; the logical screen is its middle.
constexpr int kSceneShiftX = (NormalScreenWidth - WideScreenWidth) / 2;
constexpr float kLowestItemAlpha = 0.75f;

// The data files name pictures inside their folders; a name that climbs out is refused.
std::string PictureIn(const std::string& folder, const std::string& name) {
  // The name is appended as it is, so folder must end with a slash. The check is made on the
  // joined path, before any picture is loaded from it.
  const std::string path = folder + name;
  if (!PathStaysInside(path, folder)) throw RunTimeError("Picture outside its folder: " + name);
  return path;
}

// Only x is shifted: 683, the middle of the wide picture, lands in the middle of the logical
// screen.
HOSpritePtr ReadItem(const TxmlNode& node) {
  const std::string image = node.getAttribute("image");
  const ImagePtr picture = TGameImage::Create(PictureIn(Game.ImagePath + "items/", image), -1, 1);
  HOSpritePtr item =
      THOSprite::CreateHO(picture, static_cast<float>(StrToInt(node.getAttribute("x")) + kSceneShiftX),
                          static_cast<float>(StrToInt(node.getAttribute("y"))), node.getAttribute("blend"));
  item->Rotation = static_cast<float>(StrToInt(node.getAttribute("angle")));
  item->z = StrToInt(node.getAttribute("z"));
  item->collectable = StrToInt(node.getAttribute("collectable"));
  const float alpha = StrToFloat(node.getAttribute("alpha"));
  item->Color = TColor(StrToInt(node.getAttribute("red")), StrToInt(node.getAttribute("green")),
                       StrToInt(node.getAttribute("blue")), alpha);
  // Raises only the item's Alpha; Color keeps the value from the file. An alpha of 0.5 gives Alpha
  // 0.75 with 0.5 in Color, while 0.9 stays 0.9 in both.
  item->Alpha = alpha < kLowestItemAlpha ? kLowestItemAlpha : alpha;
  item->name = image;
  const float sx = StrToFloat(node.getAttribute("sx"));
  // Only logged: the item still joins the scene and is counted by CollectableCount.
  if (sx == 0 && item->collectable != 0) DebugLog("A collectable item without a scale cannot be seen: " + image);
  item->SetScaleXY(sx, StrToFloat(node.getAttribute("sy")));
  return item;
}

}  // namespace

int THiddenObjectScreen::LoadSpecialButtons() {
  const std::string path = Game.DataPrefix + "data/xml/menus/hospecialButtons.xml";
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load file: " + path);
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "buttons") throw RunTimeError("Not a button file!");
  for (const TxmlNode& node : root.getChildren()) {
    // Elements with other names are skipped without an error.
    if (node.getName() != "specialbutton") continue;
    auto button = std::make_shared<TSpecialButton>();
    button->x = static_cast<float>(StrToInt(node.getAttribute("x")));
    button->y = static_cast<float>(StrToInt(node.getAttribute("y")));
    button->ox = StrToInt(node.getAttribute("offsetx"));
    button->oy = StrToInt(node.getAttribute("offsety"));
    button->meterSpeed = StrToFloat(node.getAttribute("meterSpeed"));
    button->id = node.getAttribute("id");
    const std::string gui = Game.ImagePath + "gui/";
    // Button pictures are named without their extension, unlike the item and background pictures,
    // whose names are used as given.
    button->emptyImage = TGameImage::Create(PictureIn(gui, node.getAttribute("emptyImg") + ".png"), -1, 1);
    button->fullImage = TGameImage::Create(PictureIn(gui, node.getAttribute("fullImg") + ".png"), -1, 1);
    // The id doubles as the key of the button's text.
    button->text = Text.Find(button->id);
    DebugLog("Creating Special Button id = " + button->id);
    specialButtonList.Add(button);
  }
  DebugLog("Finished loading special buttons");
  return 0;
}

// Replaces the whole scene: items, background and text label. A file that cannot be parsed falls
// back to 1.xml, but one that parses with the wrong root or without a stage throws.
int THiddenObjectScreen::LoadHiddenObject(const std::string& fileName) {
  DebugLog("LoadHiddenObject " + fileName);
  const std::string folder = Game.DataPrefix + "data/holevels/";
  TxmlDoc doc;
  if (!doc.parseFile(folder + fileName)) {
    DebugLog("Can not load file: " + folder + fileName);
    // Parses into the same doc, so everything below reads the fallback without knowing it. If this
    // fails too, there is no scene to show and the load is given up.
    if (!doc.parseFile(folder + "1.xml")) throw RunTimeError("Can not load file: " + folder + "1.xml");
  }
  const TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "hidden") throw RunTimeError("Not a hidden object file!");
  // A scene left from an earlier visit must not stand in for a file without a stage.
  hObject.reset();
  backgroundName.clear();
  backgroundImg.reset();
  // With several stage elements the last one wins, since each makes a new hObject and overwrites
  // the background and text fields.
  for (const TxmlNode& stage : root.getChildren()) {
    if (stage.getName() != "stage") continue;
    hObject = std::make_shared<THiddenObject>();
    backgroundName = stage.getAttribute("background");
    stageTextKey = stage.getAttribute("text");
    // A stage without a text key keeps an empty content, and the label below is then made from
    // that.
    if (!stageTextKey.empty()) hObject->content = Text.Find(stageTextKey);
    backgroundY = StrToInt(stage.getAttribute("backgroundOffsetY"));
    for (const TxmlNode& items : stage.getChildren()) {
      if (items.getName() != "items") continue;
      for (const TxmlNode& node : items.getChildren())
        if (node.getName() == "item") hObject->itemList.Add(ReadItem(node));
    }
  }
  // Reached with a proper root but no stage in it; without this check the label below would read
  // through a null hObject.
  if (!hObject) throw RunTimeError("Not a hidden object file!");
  // A stage without a background is allowed and leaves backgroundImg null from the reset above, so
  // code using it has to expect that.
  if (!backgroundName.empty()) {
    backgroundImg = TGameImage::Create(PictureIn(Game.ImagePath + "backgrounds/", backgroundName), -1, 0);
    SetImageHandle(*backgroundImg, 0, 0);
  }
  textLabel = TLabel::CreateSpecial(hObject->content, ScreenWidth / 2.0f, ScreenHeight - 50.0f, 1, 0, 0);
  textLabel->Init(MainButtonFont.get(), TColor(255, 255, 255, 1.0f), std::nullopt);
  // Keeps the stage text as loaded, with any "@1" still in it, apart from what the label shows.
  textLabel->textStore = hObject->content;
  // Must come after the last item is added, because the items arrive in file order and itemList
  // has to end up in drawing order.
  hObject->zSort();
  return 0;
}
