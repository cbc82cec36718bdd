// Internals shared by the text module's files: sized faces and their glyph metrics.
#pragma once
#include <cstdint>
#include <string>
#include <unordered_map>

#include "engine/text/text.h"

struct _TTF_Font;

namespace engine::text_detail {

// One face file opened at one size with one synthesised style; metrics are whole pixels.
struct SizedFont {
  int id = 0;                      // unique per sized face (cache keys)
  _TTF_Font* font = nullptr;       // null when no font file could be opened (metrics are estimated)
  float size = 13;
  float ascent = 0, height = 0, lineSkip = 0;
  bool emboldened = false;         // bold made by widening a regular face's glyphs (no bold file)
  std::unordered_map<uint32_t, float> advances;
  float Advance(uint32_t cp);      // advance width of one glyph
};

int ResolveFamily(const std::string& name);                                  // family id for a font name
// The face a glyph is drawn with: the family's own when it has the glyph, else the fallback font.
FontFace FaceFor(int family, bool bold, bool italic, uint32_t cp);
SizedFont& Sized(int family, FontFace face, float size, bool bold, bool italic);
SizedFont& SizedById(int id);
void CountRun(bool hit);                                                      // cache statistics
void CountLayout(bool hit);
size_t RunCacheSize();
size_t LayoutCacheSize();
void ClearLayoutCache();
void ClearRunCache();
void ResetCounters();

}  // namespace engine::text_detail
