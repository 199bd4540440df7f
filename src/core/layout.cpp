/*
 * Turns a layout file into labels and sprites that are fetched by id. LoadLayout empties the
 * collections, reads the root's attributes and passes each "texts" group to ReadLabels and each
 * "images" group to ReadPictures. Labels take their words from Text and their fonts from FindFont,
 * so the text tables and fonts must be loaded before a layout is. Labels from a file and from
 * AddLabel both go through MakeLabel and so start out alike.
 */
#include "core/layout.h"

#include "core/fonts.h"
#include "core/game_text.h"
#include "core/xml_attributes.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/game.h"
#include "platform/image_bank.h"
#include "platform/strings.h"
#include "platform/xml.h"

namespace {

LabelPtr MakeLabel(const std::string& id, const std::string& text, int x, int y, int alignment, int wrap,
                   TImageFont* font, int displayInList, const TColor& colour) {
  LabelPtr label = TLabel::CreateSpecial(text, static_cast<float>(x), static_cast<float>(y), alignment, wrap, 0);
  label->displayInList = displayInList;
  label->textStore = text;
  label->id = id;
  label->Init(font, colour, TShadow{1, 1, 1.0f});
  return label;
}

// An entry is listed unless the attribute holds a false word.
int ListedFlag(const TxmlNode& node) { return IsFalseWord(node.getAttribute("displayInList")) ? 0 : 1; }

// A picture named by a file's path: the file must lie inside the graphics folder.
ImagePtr PictureFromFile(const std::string& relative, int frames, int width, int height) {
  std::string folder = Game.DataPrefix + "data/graphics/";
  std::string path = folder + relative;
  // The path comes from the layout file and could climb out with "..", so it is tested before
  // anything is loaded.
  if (!PathStaysInside(path, folder)) ccRunTimeError("Error loading bitmap " + path, 1);
  PicturePtr picture = LoadImageOrExit(path, -1);
  std::string name = StripExtension(StripFolder(relative));
  // A single picture keeps its own size; width and height matter only for a strip of two or more
  // frames.
  if (frames <= 1) return TGameImage::CreateFromImage(picture, name, 1);
  return TGameImage::CreateStrip(picture, name, width, height, 0, frames, 1);
}

}  // namespace

int TLayout::AddLabel(const std::string& id, const std::string& text, int x, int y, int alignment, TImageFont* font,
                      int displayInList, int r, int g, int b) {
  // The 0 is the wrap width, which only labels from a file can set. LoadLayout clears the labels,
  // so add extra ones after it.
  labels.Insert(id, MakeLabel(id, text, x, y, alignment, 0, font, displayInList, TColor(r, g, b, 1.0f)));
  return 0;
}

int TLayout::LoadLayout(const std::string& fileName) {
  // Cleared before the file is parsed, so a load that throws leaves the collections empty rather
  // than holding the previous layout.
  layoutImagesList.clear();
  labels.Clear();
  layoutImages.Clear();
  std::string path = Game.DataPrefix + "data/xml/layouts/" + fileName;
  TxmlDoc doc;
  if (!doc.parseFile(path)) throw RunTimeError("Can not load file: " + path);
  TxmlNode root = doc.getRootElement();
  if (LowerCase(root.getName()) != "layout") throw RunTimeError("Not a layout file!");
  // An absent attribute keeps the current value, so loading a second layout into the same object
  // can inherit x, y and path from the first.
  if (!root.getAttribute("x").empty()) imageX = StrToFloat(root.getAttribute("x"));
  if (!root.getAttribute("y").empty()) imageY = StrToFloat(root.getAttribute("y"));
  if (!root.getAttribute("path").empty()) imagePath = root.getAttribute("path");
  for (const TxmlNode& group : root.getChildren()) {
    if (group.getName() == "texts") ReadLabels(group);
    if (group.getName() == "images") ReadPictures(group);
  }
  return 0;
}

void TLayout::ReadLabels(const TxmlNode& group) {
  for (const TxmlNode& node : group.getChildren()) {
    std::string id = node.getAttribute("id");
    // A false "label" gives an empty text and skips the look-up, so such an id need not be a text
    // key.
    std::string text = IsFalseWord(node.getAttribute("label")) ? "" : Text.Find(id);
    LabelPtr label = MakeLabel(id, text, StrToInt(node.getAttribute("x")), StrToInt(node.getAttribute("y")),
                               CaptionAlignment(node.getAttribute("alignment")), StrToInt(node.getAttribute("wrap")),
                               FindFont(node.getAttribute("font")).get(), ListedFlag(node),
                               AttributeColour(node, "r", "g", "b", TColor(0, 0, 0, 1.0f)));
    // MakeLabel gives every label a shadow, so a file that wants none has it taken off here.
    if (IsFalseWord(node.getAttribute("shadow"))) label->RemoveShadow();
    labels.Insert(id, label);
  }
}

void TLayout::ReadPictures(const TxmlNode& group) {
  for (const TxmlNode& node : group.getChildren()) {
    std::string id = node.getAttribute("id"), file = node.getAttribute("path");
    std::string sx = node.getAttribute("sx"), sy = node.getAttribute("sy"), frames = node.getAttribute("frames");
    // Without a path the id itself names a picture in ImageBank; with one, the id is only the key
    // in this layout.
    ImagePtr image = file.empty()
                         ? ImageBank.Find(id)
                         : PictureFromFile(file, frames.empty() ? 1 : StrToInt(frames),
                                           StrToInt(node.getAttribute("width")), StrToInt(node.getAttribute("height")));
    float x = StrToFloat(node.getAttribute("x")), y = StrToFloat(node.getAttribute("y"));
    SpritePtr sprite = TSprite::Create(image, x, y, 0);
    // ox and oy keep the position from the file, apart from the x and y given to Create.
    sprite->ox = x;
    sprite->oy = y;
    // A missing scale means full size, and each axis is defaulted separately.
    sprite->ScaleX = StrToFloat(sx.empty() ? "1" : sx);
    sprite->ScaleY = StrToFloat(sy.empty() ? "1" : sy);
    sprite->displayInList = ListedFlag(node);
    // Both collections share the same sprite, so a change made through the id shows in the drawing
    // list too. A repeated id replaces the map entry, while the list keeps both sprites.
    layoutImages.Insert(id, sprite);
    layoutImagesList.push_back(sprite);
  }
}
