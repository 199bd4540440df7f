#pragma once
#include <string>

#include "canvas.h"
#include "contact_sheet.h"

// Writes finished pictures and texts under the data folder and keeps a thumbnail of each picture.
class Output {
 public:
  explicit Output(std::string data_root) : root_(std::move(data_root)) {}

  // Paths are relative to the data folder, for example "graphics/cards/backcard1.png".
  void png(const Canvas& picture, const std::string& path);
  void jpeg(const Canvas& picture, const std::string& path, int quality = 88);
  void text(const std::string& path, const std::string& content);

  ContactSheet& sheet() { return sheet_; }

 private:
  std::string prepare(const std::string& path);

  std::string root_;
  ContactSheet sheet_;
};
