#pragma once
// Decoding pictures once and ahead of need. A picture file asked for again while the picture
// made from it is still held is not decoded again (the same picture is handed out), and files
// named ahead are decoded on a few worker threads while the caller goes on, so the decoding of
// a manifest overlaps its loading. Textures are still made on the caller's thread.
#include <string>

#include "platform/game_image.h"

// Queues a picture file for decoding on the worker threads; the flags as for LoadPictureTexture.
void PrefetchPicture(const std::string& path, int flags);
// The picture still held from an earlier load of the same file and flags, or null.
PicturePtr HeldPicture(const std::string& path, int flags);
void RememberPicture(const std::string& path, int flags, const PicturePtr& picture);
// The decoded pixels of a queued file (waiting for them if needed); false when the file was
// not queued, or its decoding failed (then `ok` is false).
bool TakePrefetched(const std::string& path, int flags, Pixmap& pixels, bool& ok);
