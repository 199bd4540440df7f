#pragma once
// Pixel-exact overlap of two transformed images, tested on their CPU-side alpha masks.
#include <cstdint>

// One frame of an image placed on the logical screen.
struct MaskPlacement {
  const uint8_t* alpha = nullptr;        // the whole picture's alpha mask, one byte per pixel
  int alphaStep = 1;                     // bytes from one pixel's alpha to the next (4 in RGBA words)
  int pictureW = 0;                      // stride of the mask in pixels
  int srcX = 0, srcY = 0, w = 0, h = 0;  // the frame's rectangle inside the picture
  float handleX = 0, handleY = 0;        // origin inside the frame
  float x = 0, y = 0;                    // where the handle lands
  float rotation = 0;                    // degrees, clockwise on screen
  float scaleX = 1, scaleY = 1;
};

// 1 when an opaque pixel (alpha > 0) of a covers an opaque pixel of b; a scale of 0 gives 0.
int MasksCollide(const MaskPlacement& a, const MaskPlacement& b);

class TGameImage;
// 1 when an opaque pixel of frame1 of image1, placed with its handle at (x1, y1) and turned and
// scaled about it, covers an opaque pixel of image2 placed the same way.
int ImagesCollideTransformed(const TGameImage& image1, float x1, float y1, int frame1, float rotation1, float scaleX1,
                             float scaleY1, const TGameImage& image2, float x2, float y2, int frame2, float rotation2,
                             float scaleX2, float scaleY2);
