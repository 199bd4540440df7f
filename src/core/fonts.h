#pragma once
// The five image fonts, the two default caption colours, and the fonts by name for the menu
// and layout files.
#include <map>
#include <memory>
#include <string>

#include "platform/colour.h"
#include "platform/image_font.h"

extern std::shared_ptr<TImageFont> XXLargeButtonFont, XLargeButtonFont, MainButtonFont, SmallButtonFont, WildcardFont;
extern TColor FontColour, FontMouseOverColour;
// Upper-cased font name to font.
extern std::map<std::string, std::shared_ptr<TImageFont>> FontMap;

// Builds the fonts and colours from "fontSize.xml"; a missing or empty key is fatal.
int LoadFonts();
// LoadFonts in two halves: the glyphs render on a worker thread in between, while the main thread
// goes on with start-up work that makes, draws and releases no font. Only the finish publishes the
// fonts and colours and reports a font that failed ("Error loading font " + path).
void StartLoadingFonts();
void FinishLoadingFonts();
// Lets go of every font, before the graphics that hold their glyph textures close.
void ReleaseFonts();
// The font of that name in any case; nullptr when unknown.
std::shared_ptr<TImageFont> FindFont(const std::string& name);
