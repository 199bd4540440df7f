#pragma once
// The fixed labels and pictures of a screen or dialog, read from a file in "data/xml/layouts/"
// so drawing code fetches them by id instead of hard-coding where they go.
#include <string>
#include <vector>

#include "platform/label.h"
#include "platform/sprite.h"
#include "platform/tmap.h"

class TImageFont;
class TxmlNode;

class TLayout {
 public:
  virtual ~TLayout() = default;

  // Replaces all three collections with what Game.DataPrefix + "data/xml/layouts/" + fileName
  // holds. A file that does not parse: RunTimeError "Can not load file: " + path; a root that
  // is not "layout" (any case): RunTimeError "Not a layout file!". A label id that is not a
  // text key, or a missing picture, is fatal. Always 0.
  virtual int LoadLayout(const std::string& fileName);
  // Adds or replaces a label made like a file's label, with this text as it is. Always 0.
  virtual int AddLabel(const std::string& id, const std::string& text, int x, int y, int alignment, TImageFont* font,
                       int displayInList, int r, int g, int b);

  TMap<std::string, LabelPtr> labels;
  TMap<std::string, SpritePtr> layoutImages;
  std::vector<SpritePtr> layoutImagesList;  // file order, the drawing order
  float imageX = 0;
  float imageY = 0;
  std::string imagePath;

 private:
  void ReadLabels(const TxmlNode& group);
  void ReadPictures(const TxmlNode& group);
};
