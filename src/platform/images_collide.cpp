// Pixel-exact overlap of two bank images, through their pictures' alpha masks.
#include "platform/collision.h"
#include "platform/game_image.h"

namespace {
// Builds one side of the test. The mask and the handle come from the image that owns the frame,
// while the cell rectangle is asked of the image passed in, so a frame borrowed from another image
// is tested against its owner's pixels.
MaskPlacement Place(const TGameImage& image, float x, float y, int frame, float rotation, float sx, float sy) {
  const TGameImage& owner = image.FrameOwner(frame);
  ImageRect rect = image.FrameRect(frame);
  MaskPlacement p;
  // An owner without a picture leaves the mask fields at their defaults.
  if (owner.image) owner.image->MaskInto(p);
  p.srcX = rect.x;
  p.srcY = rect.y;
  p.w = rect.w;
  p.h = rect.h;
  p.handleX = owner.handleX;
  p.handleY = owner.handleY;
  p.x = x;
  p.y = y;
  p.rotation = rotation;
  p.scaleX = sx;
  p.scaleY = sy;
  return p;
}
}  // namespace

int ImagesCollideTransformed(const TGameImage& image1, float x1, float y1, int frame1, float rotation1, float scaleX1,
                             float scaleY1, const TGameImage& image2, float x2, float y2, int frame2, float rotation2,
                             float scaleX2, float scaleY2) {
  return MasksCollide(Place(image1, x1, y1, frame1, rotation1, scaleX1, scaleY1),
                      Place(image2, x2, y2, frame2, rotation2, scaleX2, scaleY2));
}
