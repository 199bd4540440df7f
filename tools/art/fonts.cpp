/*
 * Opens three FreeType faces and wraps each for cairo; load_fonts must run before font_face, which
 * returns null until then.
 */
#include "fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdio>
#include <stdexcept>
#include <string>

namespace {

FT_Library library = nullptr;
std::array<FT_Face, 3> faces{};
std::array<cairo_font_face_t*, 3> cairo_faces{};

FT_Face open_face(const char* preferred, const char* fallback) {
  FT_Face face = nullptr;
  // FreeType returns 0 on success. A missing preferred file only prints a notice, but a failed
  // fallback throws and ends the loading.
  if (FT_New_Face(library, preferred, 0, &face) == 0) return face;
  std::fprintf(stderr, "art: %s missing, using %s\n", preferred, fallback);
  if (FT_New_Face(library, fallback, 0, &face) == 0) return face;
  throw std::runtime_error(std::string("no usable font: ") + fallback);
}

}  // namespace

void load_fonts() {
  if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("FreeType did not start");
  const char* dejavu_bold = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";
  // The slots follow the order of the Font enum, because font_face uses the enum value as its
  // index.
  faces[0] = open_face("/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf", dejavu_bold);
  faces[1] = open_face("/usr/share/fonts/opentype/lobster/lobster.otf",
                       "/usr/share/fonts/truetype/dejavu/DejaVuSerif-Bold.ttf");
  faces[2] = open_face(dejavu_bold, dejavu_bold);
  for (size_t i = 0; i < faces.size(); ++i) cairo_faces[i] = cairo_ft_font_face_create_for_ft_face(faces[i], 0);
}

cairo_font_face_t* font_face(Font font) { return cairo_faces[static_cast<size_t>(font)]; }
