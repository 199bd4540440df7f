#pragma once
// Pictures on the GPU with a CPU-side alpha mask, and the framework's named images: whole
// pictures, animation strips and atlas sub-images, each with a handle (its drawing origin).
#include <memory>
#include <string>
#include <vector>

#include "platform/pixmap.h"

enum ImageFlags { MASKEDIMAGE = 1, FILTEREDIMAGE = 2, MIPMAPPEDIMAGE = 4, DYNAMICIMAGE = 8 };

struct MaskPlacement;
class TImage;
using PicturePtr = std::shared_ptr<TImage>;
PicturePtr PictureFromPixmap(Pixmap pixels, int flags, const std::string& label);

// One decoded picture and its texture; shared by every frame and sub-image cut from it. The
// game loads the pictures of every screen at start, most of them long before they are shown,
// so the texture is made at the picture's first draw, from the pixels kept until then.
class TImage {
 public:
  ~TImage();
  int w = 0, h = 0;
  std::string path;

  // The texture, made now if it is the first draw; 0 when the picture was loaded without a
  // renderer or under one that has been replaced since.
  int Texture();

  // Points the placement at the picture's alpha for pixel-exact collision: the pixels kept for
  // the texture, the texture's own texels where the renderer keeps them in memory, else the
  // mask kept beside the texture.
  void MaskInto(MaskPlacement& placement) const;

 private:
  friend PicturePtr PictureFromPixmap(Pixmap pixels, int flags, const std::string& label);
  void KeepMask(const Pixmap& pixels);
  int texture_ = 0;
  bool awaitsTexture_ = false;
  Pixmap pending_;  // until the texture is made
  bool linear_ = false;
  int renderer_ = 0;            // the renderer's generation at the load
  std::vector<uint8_t> alpha_;  // w * h, only when the renderer keeps no pixels
};

// Decodes a picture file (through the path function) into a texture; nullptr on failure.
PicturePtr LoadPictureTexture(const std::string& path, int flags);
// A failure is fatal: "Error loading bitmap " + path.
PicturePtr LoadImageOrExit(const std::string& path, int flags);

struct ImageRect {
  int x = 0, y = 0, w = 0, h = 0;
};

class TGameImage {
 public:
  std::string name;
  PicturePtr image;
  int w = 0, h = 0, w2 = 0, h2 = 0;  // frame size and integer halves
  int midhandled = 0;
  float handleX = 0, handleY = 0;
  int tag = 0;
  int x = 0, y = 0;  // position inside an atlas picture
  int atlas = 0;
  int mainImage = 0;
  std::vector<ImageRect> frames;  // source rectangles of the frames (at least one)
  // For a whole-atlas entry: frame k draws sub-image k with its own handle.
  std::vector<std::shared_ptr<TGameImage>> subImages;

  int FrameCount() const;
  // The image that frame k really draws (a sub-image for atlas entries) and its rectangle.
  const TGameImage& FrameOwner(int frame) const;
  ImageRect FrameRect(int frame) const;

  void SetHandle(float hx, float hy) {
    handleX = hx;
    handleY = hy;
  }
  void MidHandle();
  void Draw(float x, float y, int frame = 0) const;

  // Loaded from a full path, not put in a bank. Failure is fatal "Error loading bitmap ".
  // midHandle -1 takes the default handle switch.
  static std::shared_ptr<TGameImage> Create(const std::string& path, int flags, int midHandle);
  static std::shared_ptr<TGameImage> CreateFromImage(const PicturePtr& picture, const std::string& name, int midHandle);
  // A strip of `total` frames of w x h cells from cell `start`, left to right then down.
  static std::shared_ptr<TGameImage> CreateStrip(const PicturePtr& picture, const std::string& name, int w, int h,
                                                 int start, int total, int midHandle);
};
using ImagePtr = std::shared_ptr<TGameImage>;

// "New images get their handle at their centre" when a loader is given no explicit choice.
extern int DefaultMidHandle;
void SetImageHandle(TGameImage& image, float x, float y);
