#pragma once
// Picture files: PNG (libpng) and JPEG (libjpeg), chosen by signature bytes, not extension.
#include <string>

#include "platform/pixmap.h"

// Decodes to RGBA; false on failure (missing file, unknown format, corrupt data).
// Pictures without alpha get alpha 255; with `maskBlack`, pure black becomes transparent.
// More than 16384 pixels on a side counts as corrupt. On failure `out` is left empty.
bool LoadPicture(const std::string& path, Pixmap& out, bool maskBlack = false);
bool DecodePicture(const std::string& bytes, Pixmap& out, bool maskBlack = false);
// Writes RGBA as PNG (atomically); false on failure.
bool SavePng(const std::string& path, const Pixmap& pixmap);
