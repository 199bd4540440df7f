/*
 * Saves pictures and texts below one root folder, creating folders as needed, and adds a picture
 * to the contact sheet only once its write has returned.
 */
#include "output.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>

#include "jpeg_writer.h"

std::string Output::prepare(const std::string& path) {
  // An absolute path would replace root_ here instead of extending it, so callers must pass
  // relative ones.
  const std::filesystem::path full = std::filesystem::path(root_) / path;
  std::filesystem::create_directories(full.parent_path());
  return full.string();
}

void Output::png(const Canvas& picture, const std::string& path) {
  cairo_surface_flush(picture.surface());
  if (cairo_surface_write_to_png(picture.surface(), prepare(path).c_str()) != CAIRO_STATUS_SUCCESS)
    throw std::runtime_error("cannot write " + path);
  sheet_.add(picture, path);
}

void Output::jpeg(const Canvas& picture, const std::string& path, int quality) {
  write_jpeg(picture.surface(), prepare(path), quality);
  sheet_.add(picture, path);
}

void Output::text(const std::string& path, const std::string& content) {
  // Binary mode keeps line endings exactly as they are in content.
  std::ofstream file(prepare(path), std::ios::binary);
  file << content;
  if (!file) throw std::runtime_error("cannot write " + path);
}
