// The image bank.
#include "platform/image_bank.h"

#include <set>

#include "platform/bank_names.h"
#include "platform/errors.h"
#include "platform/log.h"
#include "platform/picture_cache.h"
#include "platform/strings.h"

// Keeps images in a map under their upper-cased names, so look-ups ignore case. Load and LoadAnim
// fetch a picture, build an image from it and pass it to Insert, while InsertAtlas cuts many
// images that share one picture. Find hands out shared pointers, so a replaced entry lives on for
// whoever holds it.
TImageBank* ImageBankPtr = nullptr;

namespace {
ImagePtr AtlasImage(const PicturePtr& picture, const AtlasSubTexture& sub, int midHandle) {
  // Passes 0 because the size is still the whole picture's here; the handle is set further down
  // from the sub-image's halves.
  ImagePtr image = TGameImage::CreateFromImage(picture, UpperCase(sub.name), 0);
  image->x = sub.x;
  image->y = sub.y;
  image->w = sub.w;
  image->h = sub.h;
  image->w2 = sub.w / 2;
  image->h2 = sub.h / 2;
  image->frames = {ImageRect{sub.x, sub.y, sub.w, sub.h}};
  image->atlas = 1;
  if (midHandle < 0 ? DefaultMidHandle : midHandle) image->MidHandle();
  return image;
}
}  // namespace

ImagePtr TImageBank::Load(const std::string& file, const std::string& name, int flags, int midHandle) {
  PicturePtr picture = LoadImageOrExit(WithDefaultExtension(Folder + file, Extension), flags);
  ImagePtr image = TGameImage::CreateFromImage(picture, BankEntryName(file, name), midHandle);
  Insert(image);
  return image;
}

void TImageBank::Prefetch(const std::string& file, int flags) const {
  // The path and flags must be the ones the later load uses, since prefetched pixels are asked for
  // by both.
  PrefetchPicture(WithDefaultExtension(Folder + file, Extension), flags);
}

ImagePtr TImageBank::LoadAnim(const std::string& file, int w, int h, int start, int total, int flags, int midHandle,
                              const std::string& name) {
  PicturePtr picture = LoadImageOrExit(WithDefaultExtension(Folder + file, Extension), flags);
  ImagePtr image = TGameImage::CreateStrip(picture, BankEntryName(file, name), w, h, start, total, midHandle);
  Insert(image);
  return image;
}

void TImageBank::InsertAtlas(const PicturePtr& picture, const std::vector<AtlasSubTexture>& subTextures, int midHandle,
                             int makeAnim, const std::string& entryName) {
  ImagePtr whole;
  if (makeAnim) {
    whole = TGameImage::CreateFromImage(picture, UpperCase(entryName), midHandle);
    whole->atlas = 1;
    whole->mainImage = 1;
    // Drops the full-picture frame so that frames[k] and subImages[k] stay in step.
    whole->frames.clear();
    // Stored ahead of the sub-images, so one with the same name takes over the map entry.
    Insert(whole);
  }
  for (const AtlasSubTexture& sub : subTextures) {
    ImagePtr image = AtlasImage(picture, sub, midHandle);
    Insert(image);
    if (!whole) continue;
    whole->subImages.push_back(image);
    whole->frames.push_back(image->frames.front());
    whole->w = image->w;
    whole->h = image->h;
    whole->w2 = image->w2;
    whole->h2 = image->h2;
  }
  // The handle came from the whole picture's halves and is taken again from the last sub-image:
  // for one of 40 by 30 it becomes 20, 15.
  if (whole && whole->midhandled) whole->MidHandle();
}

void TImageBank::Insert(const ImagePtr& image) {
  // The caller's own image is renamed too, keeping its name equal to its key.
  image->name = UpperCase(image->name);
  images_[image->name] = image;
}

ImagePtr TImageBank::Find(const std::string& name, int quiet) const {
  std::string key = UpperCase(name);
  auto it = images_.find(key);
  if (it != images_.end()) return it->second;
  std::string message = "Image '" + key + "' was Not found in the ImageBank";
  if (quiet)
    PlatformLog(message);
  else
    ccRunTimeError(message, 1);
  return nullptr;
}

uint64_t TImageBank::PixelCount() const {
  // Collected by address so that a shared picture counts once: 20 sub-images of a 1024 by 512
  // atlas add 524288 pixels, not 20 times that.
  std::set<const TImage*> pictures;
  for (const auto& [key, image] : images_)
    if (image->image) pictures.insert(image->image.get());
  uint64_t pixels = 0;
  for (const TImage* picture : pictures) pixels += static_cast<uint64_t>(picture->w) * picture->h;
  return pixels;
}

uint64_t TImageBank::RAM() const { return PixelCount() * 5; }
uint64_t TImageBank::VRAM() const { return PixelCount() * 4; }
