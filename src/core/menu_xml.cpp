/*
 * Turns an XML file into a framework menu. The root's attributes give place, gap and shadow, and
 * every child of a "buttons" group goes through AddButton, which sets up one button's pictures,
 * caption, font, colours and place. The menu is fitted to its buttons once the last one is in. A
 * position written in the file is applied after that, because the fitting overwrites x and y.
 */
#include "core/menu_xml.h"

#include <algorithm>
#include <iterator>

#include "core/debug_log.h"
#include "core/fonts.h"
#include "core/game_text.h"
#include "core/menu_layout.h"
#include "core/xml_attributes.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {

// The captions sit a little above the framework's place for them.
constexpr float kCaptionLift = 5.0f;

bool ShadowSwitchOff(const std::string& word) { return IsFalseWord(word) || word == "0"; }

// A centred caption wider than its button, less a margin each side, takes the next smaller
// button font until it fits ("Change Player" ran past its button in the title's large font).
constexpr int kCaptionMargin = 4;
TImageFont* FittingFont(const std::string& caption, TImageFont* font, int buttonWidth) {
  // The walk only goes forward through this list, starting at the font asked for, so the order
  // here decides what a long caption falls back to.
  TImageFont* const smaller[] = {XXLargeButtonFont.get(), XLargeButtonFont.get(), MainButtonFont.get(),
                                 SmallButtonFont.get()};
  // A font that is not in the list gives end() and is returned unchanged, however wide the caption
  // is.
  const auto* at = std::find(std::begin(smaller), std::end(smaller), font);
  // A button 200 wide leaves 200 - 2 * 4 = 192 for the caption. The last font is taken even when
  // the caption is still too wide in it. A null entry also stops the walk, and the font first
  // asked for is then returned.
  while (at != std::end(smaller) && std::next(at) != std::end(smaller) && *at &&
         (*at)->TextWidth(caption) > buttonWidth - 2 * kCaptionMargin)
    ++at;
  return at == std::end(smaller) || !*at ? font : *at;
}

void AddButton(TMenu& menu, const TxmlNode& node) {
  std::string image = node.getAttribute("image");
  std::string key = node.getAttribute("key");
  // A key wins over the element's own text, which is read only when the key is empty.
  std::string caption = key.empty() ? node.getContent() : Text.Find(key);
  int addShadow = ShadowSwitchOff(node.getAttribute("addShadow")) ? 0 : 1;
  ButtonPtr button = menu.AddNew(image, image + "MO", node.getAttribute("action"), 0, 0, 1,
                                 node.getAttribute("imagecheckfile"), addShadow);
  // Only the exact text "0" counts here; the other words for off are understood by addShadow
  // alone.
  if (node.getAttribute("shadow") == "0") button->SpriteShadow = 0;
  std::string data = node.getAttribute("data");
  if (!data.empty()) button->data = StrToInt(data);
  // The menu has already taken the disabled picture; the log says so as the game always has.
  if (FileExists(ResolvePath(Game.MenuPath + image + "_disabled.png"))) DebugLog("loading disabled button " + image);
  button->SetFixedGlowOnMO(0.25f, 0.005f, 0);
  const int alignment = CaptionAlignment(node.getAttribute("alignment"));
  TImageFont* font = FindFont(node.getAttribute("font")).get();
  // Other alignments keep the font the file names, whatever the caption's width.
  if (alignment == 1) font = FittingFont(caption, font, button->width);
  button->SetupCaption(caption, font, AttributeColour(node, "r", "g", "b", FontColour), std::nullopt,
                       AttributeColour(node, "mr", "mg", "mb", FontMouseOverColour), alignment);
  button->CaptionOffsetX += StrToFloat(node.getAttribute("offsetX"));
  // The lift is taken off the file's offset: an offsetY of 12 moves the caption by 12 - 5 = 7.
  button->CaptionOffsetY += StrToFloat(node.getAttribute("offsetY")) - kCaptionLift;
  std::string moveToX = node.getAttribute("x"), moveToY = node.getAttribute("y");
  // AddNew has already given the button its place in the column, so a coordinate missing from the
  // file keeps that value. The moveBy step comes last and shifts the button from wherever these
  // two left it.
  if (!moveToX.empty()) button->MoveTo(StrToFloat(moveToX), button->y);
  if (!moveToY.empty()) button->MoveTo(button->x, StrToFloat(moveToY));
  button->MoveBy(StrToFloat(node.getAttribute("moveByX")), StrToFloat(node.getAttribute("moveByY")));
}

}  // namespace

MenuPtr LoadMenuXML(const std::string& fileName) {
  std::string path = Game.DataPrefix + "data/xml/menus/" + fileName;
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load menu file: " + path);
  TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "menu") throw RunTimeError("Not a menu file!");
  std::string x = root.getAttribute("x"), y = root.getAttribute("y"), gap = root.getAttribute("gap");
  MenuPtr menu = TMenu::Create("buttonMO", "buttonclick", static_cast<float>(StrToInt(x)),
                               static_cast<float>(StrToInt(y)), StrToInt(gap.empty() ? "10" : gap));
  menu->SetShadow(StrToInt(root.getAttribute("shadow")), static_cast<float>(StrToInt(root.getAttribute("shadowx"))),
                  static_cast<float>(StrToInt(root.getAttribute("shadowy"))),
                  StrToFloat(root.getAttribute("shadowalpha")));
  for (const TxmlNode& group : root.getChildren()) {
    if (group.getName() != "buttons") continue;
    for (const TxmlNode& node : group.getChildren()) AddButton(*menu, node);
  }
  FitMenuToButtons(*menu);
  // Without an x or y in the file, the value found by the fitting stands.
  if (!x.empty()) menu->SetX(static_cast<float>(StrToInt(x)));
  if (!y.empty()) menu->SetY(static_cast<float>(StrToInt(y)));
  if (ButtonPtr ok = menu->FindButton("OK")) ok->OKButton = 1;
  return menu;
}
