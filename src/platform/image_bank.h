#pragma once
// Named images loaded from one folder, found by name in any case. Loading a name that is
// already there replaces the entry; images already handed out stay valid with the old picture.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "platform/game_image.h"

// One sub-texture of a texture atlas, as the atlas file lists it.
struct AtlasSubTexture {
  std::string name;
  int x = 0, y = 0, w = 0, h = 0;
};

class TImageBank {
 public:
  explicit TImageBank(std::string folder) : Folder(std::move(folder)) {}

  // Loads Folder + file (".png" added when it has no extension) under the bank name of file
  // and name. A failure is fatal: "Error loading bitmap " + path. midHandle -1 takes the
  // default handle switch.
  ImagePtr Load(const std::string& file, const std::string& name = "", int flags = -1, int midHandle = -1);
  // Starts decoding the file Load or LoadAnim would read on the picture workers.
  void Prefetch(const std::string& file, int flags = -1) const;
  // Loads Folder + file + ".png" as `total` frames of w x h from cell `start`.
  ImagePtr LoadAnim(const std::string& file, int w, int h, int start, int total, int flags = -1, int midHandle = -1,
                    const std::string& name = "");
  // The atlas picture's sub-images, each under its upper-cased name with a centre or top-left
  // handle. With makeAnim, also a whole-picture entry under entryName whose frame k draws
  // sub-image k, in the order given; it ends with the size of the last sub-image.
  void InsertAtlas(const PicturePtr& picture, const std::vector<AtlasSubTexture>& subTextures, int midHandle,
                   int makeAnim, const std::string& entryName);
  // Stores the image under its upper-cased name, replacing an entry of that name.
  void Insert(const ImagePtr& image);

  // Missing: fatal "Image '" + NAME + "' was Not found in the ImageBank", or with quiet only
  // that log line and nullptr.
  ImagePtr Find(const std::string& name, int quiet = 0) const;
  int Count() const { return static_cast<int>(images_.size()); }
  // Textures are made when pictures load, so there is nothing left to precache.
  void Precache() const {}

  // Estimates over the distinct pictures held: RAM counts the RGBA copy and the alpha mask
  // (5 bytes a pixel), VRAM the texture (4 bytes a pixel).
  uint64_t RAM() const;
  uint64_t VRAM() const;

  std::string Folder;
  std::string Extension = ".png";

 private:
  uint64_t PixelCount() const;
  std::map<std::string, ImagePtr> images_;
};

extern TImageBank* ImageBankPtr;
#define ImageBank (*ImageBankPtr)
