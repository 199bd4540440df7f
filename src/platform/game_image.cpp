// Pictures, their textures and masks, and the named images cut from them.
#include "platform/game_image.h"

#include <utility>

#include "platform/collision.h"
#include "platform/draw.h"
#include "platform/errors.h"
#include "platform/files.h"
#include "platform/image_codec.h"
#include "platform/picture_cache.h"

// Turns decoded pixels into shared pictures and cuts named images, each with frames and a handle,
// out of them. LoadPictureTexture tries the held pictures, then the prefetched pixels, then the
// file, and PictureFromPixmap wraps the result without creating a texture. The first Texture call
// does that, and from then on MaskInto takes the alpha from the mask or the renderer. Images hold
// their picture through PicturePtr, so the texture is destroyed when the last holder lets go.
// DefaultMidHandle is read while an image is being built, so changing it leaves finished images
// alone.
int DefaultMidHandle = 0;

TImage::~TImage() {
  if (texture_ && Renderer()) Renderer()->DestroyTexture(texture_);
}

PicturePtr PictureFromPixmap(Pixmap pixels, int flags, const std::string& label) {
  auto picture = std::make_shared<TImage>();
  picture->w = pixels.w;
  picture->h = pixels.h;
  picture->path = label;
  // -1 is the toolchain's default set, which filters.
  picture->linear_ = flags < 0 || (flags & FILTEREDIMAGE);
  // With no renderer, awaitsTexture_ stays false: Texture returns 0 for good and only the alpha
  // bytes are kept, for collisions.
  if (!Renderer()) {
    picture->KeepMask(pixels);
    return picture;
  }
  picture->renderer_ = RendererGeneration();
  picture->pending_ = std::move(pixels);
  picture->awaitsTexture_ = true;
  return picture;
}

void TImage::KeepMask(const Pixmap& pixels) {
  alpha_.resize(static_cast<size_t>(pixels.w) * pixels.h);
  // Alpha is the fourth byte of each RGBA pixel, so pixel 2 is read from rgba[11].
  for (size_t i = 0; i < alpha_.size(); ++i) alpha_[i] = pixels.rgba[i * 4 + 3];
}

int TImage::Texture() {
  if (!awaitsTexture_) return texture_;
  // Cleared before the attempt, so a texture that cannot be made is tried once and later calls
  // return 0.
  awaitsTexture_ = false;
  // Moved into a local so that the full pixels are freed on return, leaving at most the one-byte
  // mask.
  Pixmap pixels = std::move(pending_);
  pending_ = Pixmap{};
  if (Renderer() && RendererGeneration() == renderer_) texture_ = Renderer()->CreateTexture(pixels, linear_);
  int step = 0;
  // The mask has to be taken here, while the pixels still exist. A non-zero texture_ means the
  // renderer was there a moment ago, so the second test may use it.
  if (!texture_ || !Renderer()->TextureAlpha(texture_, step)) KeepMask(pixels);
  return texture_;
}

void TImage::MaskInto(MaskPlacement& placement) const {
  placement.pictureW = w;
  placement.alphaStep = 1;
  placement.alpha = alpha_.empty() ? nullptr : alpha_.data();
  if (placement.alpha) return;
  if (awaitsTexture_) {
    // Starts at the first alpha byte and steps over whole pixels. The pointer is into pending_, so
    // it must not be used after a Texture call, which gives those pixels up.
    placement.alpha = pending_.rgba.data() + 3;
    placement.alphaStep = 4;
    return;
  }
  if (!texture_ || !Renderer()) return;
  int step = 0;
  if (const uint8_t* texels = Renderer()->TextureAlpha(texture_, step)) {
    placement.alpha = texels;
    placement.alphaStep = step;
  }
}

PicturePtr LoadPictureTexture(const std::string& path, int flags) {
  // Resolved once: the game's "Data/..." spelling costs several look-ups each time.
  const std::string resolved = ResolvePath(path);
  if (PicturePtr held = HeldPicture(resolved, flags)) return held;
  Pixmap pixels;
  bool ok = false;
  // A prefetched result is final: when one is taken, ok carries its outcome and a failed decode is
  // not tried again here.
  if (!TakePrefetched(resolved, flags, pixels, ok)) {
    // The flags > 0 test keeps out -1, which has every bit set and would otherwise switch masking
    // on.
    bool masked = flags > 0 && (flags & MASKEDIMAGE);
    ok = LoadPicture(resolved, pixels, masked);
  }
  if (!ok) return nullptr;
  PicturePtr picture = PictureFromPixmap(std::move(pixels), flags, path);
  RememberPicture(resolved, flags, picture);
  return picture;
}

PicturePtr LoadImageOrExit(const std::string& path, int flags) {
  PicturePtr picture = LoadPictureTexture(path, flags);
  if (!picture) ccRunTimeError("Error loading bitmap " + path, 1);
  return picture;
}

int TGameImage::FrameCount() const {
  return mainImage ? static_cast<int>(subImages.size()) : static_cast<int>(frames.size());
}

const TGameImage& TGameImage::FrameOwner(int frame) const {
  if (mainImage && frame >= 0 && frame < static_cast<int>(subImages.size())) return *subImages[frame];
  return *this;
}

ImageRect TGameImage::FrameRect(int frame) const {
  // A sub-image has a single frame, its own place in the atlas, hence index 0 whatever k was asked
  // for.
  if (mainImage && frame >= 0 && frame < static_cast<int>(subImages.size())) return subImages[frame]->FrameRect(0);
  if (frames.empty()) return ImageRect{x, y, w, h};
  // A frame outside the strip shows the first one: with 8 frames, both -1 and 8 become 0.
  if (frame < 0 || frame >= static_cast<int>(frames.size())) frame = 0;
  return frames[frame];
}

void TGameImage::MidHandle() {
  midhandled = 1;
  handleX = static_cast<float>(w2);
  handleY = static_cast<float>(h2);
}

void TGameImage::Draw(float px, float py, int frame) const { DrawImage(*this, px, py, frame); }

namespace {
void SetSize(TGameImage& image, int w, int h, int midHandle) {
  image.w = w;
  image.h = h;
  image.w2 = w / 2;
  image.h2 = h / 2;
  // Only a negative value takes the default; 0 insists on a top-left handle. The halves must be
  // set by now, as MidHandle copies them.
  if (midHandle < 0) midHandle = DefaultMidHandle;
  if (midHandle) image.MidHandle();
}
}  // namespace

std::shared_ptr<TGameImage> TGameImage::CreateFromImage(const PicturePtr& picture, const std::string& imageName,
                                                        int midHandle) {
  auto image = std::make_shared<TGameImage>();
  image->name = imageName;
  image->image = picture;
  SetSize(*image, picture->w, picture->h, midHandle);
  image->frames.push_back(ImageRect{0, 0, picture->w, picture->h});
  return image;
}

std::shared_ptr<TGameImage> TGameImage::Create(const std::string& path, int flags, int midHandle) {
  return CreateFromImage(LoadImageOrExit(path, flags), path, midHandle);
}

std::shared_ptr<TGameImage> TGameImage::CreateStrip(const PicturePtr& picture, const std::string& imageName, int cellW,
                                                    int cellH, int start, int total, int midHandle) {
  auto image = std::make_shared<TGameImage>();
  image->name = imageName;
  image->image = picture;
  SetSize(*image, cellW, cellH, midHandle);
  // A partial column is dropped: 100 pixels in cells of 30 give 3. A cell width of 0 gives no
  // columns, which also keeps the loop below from dividing by zero.
  int columns = cellW > 0 ? picture->w / cellW : 0;
  // The frames must lie in the picture: a damaged count would otherwise allocate without end.
  const long long cells = static_cast<long long>(columns) * (cellH > 0 ? picture->h / cellH : 1);
  // Summed in 64 bits so that a huge start and total cannot wrap past the test. In a picture of 4
  // by 2 cells, start 6 with total 3 reaches 9, more than 8, and is refused.
  if (columns > 0 && total > 0 && (start < 0 || start + static_cast<long long>(total) > cells)) {
    ccRunTimeError("Animation " + imageName + " asks for frames " + std::to_string(start) + " to " +
                       std::to_string(start + static_cast<long long>(total) - 1) + " of a picture holding " +
                       std::to_string(cells),
                   1);
    return image;
  }
  for (int k = 0; k < total && columns > 0; ++k) {
    int cell = start + k;
    // With 4 columns of 64 by 64 cells, cell 6 lies in column 2 of row 1, at x 128 and y 64.
    image->frames.push_back(ImageRect{(cell % columns) * cellW, (cell / columns) * cellH, cellW, cellH});
  }
  // Keeps at least one frame, even for a total of 0 or a cell wider than the picture.
  if (image->frames.empty()) image->frames.push_back(ImageRect{0, 0, cellW, cellH});
  return image;
}

void SetImageHandle(TGameImage& image, float hx, float hy) { image.SetHandle(hx, hy); }
