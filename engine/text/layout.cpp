// Line breaking and alignment of the text module, with the layout cache.
#include <cstring>
#include <unordered_map>

#include "engine/text/text_internal.h"

namespace engine {
namespace text_detail {
namespace {

constexpr size_t kLayoutCacheLimit = 20000;

struct Atom {
  uint32_t cp;
  float advance;
  int fontId;
  FontFace face;
  bool hasColor;
  Color color;
  bool bold, italic;
  float size;
  bool newline;
};

std::unordered_map<std::string, TextLayoutPtr>& Cache() {
  static std::unordered_map<std::string, TextLayoutPtr> cache;
  return cache;
}

// Characters that draw nothing and take no room (marks of direction, zero-width space and joiners).
bool Invisible(uint32_t c) {
  return c == 0x200B || c == 0x200C || c == 0x200D || c == 0x200E || c == 0x200F || c == 0x2060 || c == 0xFEFF ||
         c == '\r' || (c >= 0x202A && c <= 0x202E) || (c >= 0x2066 && c <= 0x2069);
}

bool IsSpace(uint32_t c) { return c == ' ' || c == 0x3000; }   // break after these; U+00A0 and U+202F do not break

// Closing marks a CJK line may not begin with, and opening marks it may not end with.
bool NoLineStart(uint32_t c) {
  static const char32_t kSet[] = U"、。，．・：；？！）」』】〕〉》〗～ーぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ!),.:;?]}%";
  for (char32_t k : kSet)
    if (k && c == static_cast<uint32_t>(k)) return true;
  return c == 0xFF01 || c == 0xFF09 || c == 0xFF0C || c == 0xFF0E || c == 0xFF1A || c == 0xFF1B || c == 0xFF1F;
}
bool NoLineEnd(uint32_t c) {
  static const char32_t kSet[] = U"（「『【〔〈《〖([{";
  for (char32_t k : kSet)
    if (k && c == static_cast<uint32_t>(k)) return true;
  return c == 0xFF08;
}

// May a line break before atoms[k] (k > 0)?
bool BreakBefore(const std::vector<Atom>& a, size_t k) {
  uint32_t prev = a[k - 1].cp, cur = a[k].cp;
  if (IsSpace(cur)) return false;                 // spaces stay at the end of the line they follow
  if (IsSpace(prev)) return true;
  if ((IsCjk(prev) || IsCjk(cur)) && !NoLineStart(cur) && !NoLineEnd(prev)) return true;
  return false;
}

void AddLine(LaidOutText& out, const std::vector<Atom>& atoms, size_t from, size_t to, bool trimTrailing,
             int emptyFontId) {
  while (trimTrailing && to > from && IsSpace(atoms[to - 1].cp)) --to;
  TextLine line;
  float x = 0, ascent = 0, descent = 0, skip = 0;
  GlyphRun run;
  bool open = false;
  auto closeRun = [&]() {
    if (!open) return;
    bool blank = true;
    for (unsigned char ch : run.text)
      if (ch != ' ') { blank = false; break; }
    if (!blank) line.runs.push_back(run);
    open = false;
  };
  for (size_t i = from; i < to; ++i) {
    const Atom& at = atoms[i];
    SizedFont& sf = SizedById(at.fontId);
    if (!open || run.fontId != at.fontId || run.hasColor != at.hasColor || (at.hasColor && !(run.color == at.color))) {
      closeRun();
      run = GlyphRun{};
      run.x = x;
      run.fontId = at.fontId;
      run.face = at.face;
      run.size = sf.size;
      run.bold = at.bold;
      run.italic = at.italic;
      run.hasColor = at.hasColor;
      run.color = at.color;
      run.height = sf.height;
      open = true;
    }
    AppendUtf8(run.text, at.cp);
    run.width += at.advance;
    x += at.advance;
    if (sf.ascent > ascent) ascent = sf.ascent;
    if (sf.height - sf.ascent > descent) descent = sf.height - sf.ascent;
    if (sf.lineSkip > skip) skip = sf.lineSkip;
  }
  closeRun();
  if (from == to) {   // an empty line is as high as the size in force where it stands
    SizedFont& sf = SizedById(emptyFontId);
    ascent = sf.ascent;
    descent = sf.height - sf.ascent;
    skip = sf.lineSkip;
  }
  // Runs of different sizes share one baseline.
  for (auto& r : line.runs) r.y = ascent - SizedById(r.fontId).ascent;
  line.width = x;
  line.ascent = ascent;
  line.height = skip > ascent + descent ? skip : ascent + descent;
  line.y = out.height;
  out.height += line.height;
  if (line.width > out.width) out.width = line.width;
  out.lines.push_back(std::move(line));
}

std::shared_ptr<LaidOutText> Build(const std::string& text, const TextSettings& st) {
  bool bold = st.fontStyle == FontStyle::Bold || st.fontStyle == FontStyle::BoldAndItalic;
  bool italic = st.fontStyle == FontStyle::Italic || st.fontStyle == FontStyle::BoldAndItalic;
  float size = ClampFontSize(st.fontSize);
  int family = ResolveFamily(st.font);

  std::vector<TextSpan> spans;
  if (st.richText) spans = ParseRichText(text, size, bold, italic);
  else spans.push_back(TextSpan{text, size, bold, italic, false, Color{}});

  auto out = std::make_shared<LaidOutText>();
  for (const auto& span : spans) out->plainText += span.text;
  std::vector<Atom> atoms;
  atoms.reserve(text.size());
  for (const auto& span : spans) {
    for (uint32_t cp : DecodeUtf8(span.text)) {
      if (Invisible(cp)) continue;
      if (cp == '\t') cp = ' ';
      Atom a{};
      a.hasColor = span.hasColor;
      a.color = span.color;
      a.bold = span.bold;
      a.italic = span.italic;
      a.size = span.size;
      a.cp = cp;
      if (cp == '\n') {
        a.newline = true;
        a.fontId = Sized(family, FontFace::Main, span.size, span.bold, span.italic).id;
        atoms.push_back(a);
        continue;
      }
      a.face = FaceFor(family, span.bold, span.italic, cp);
      SizedFont& sf = Sized(family, a.face, span.size, span.bold, span.italic);
      a.fontId = sf.id;
      a.advance = sf.Advance(cp);
      atoms.push_back(a);
    }
  }

  int baseFont = Sized(family, FontFace::Main, size, bold, italic).id;
  bool wrap = st.wordWrap && st.wrapWidth > 0;
  float limit = st.wrapWidth;
  size_t ls = 0;
  float w = 0;
  int emptyFont = baseFont;
  auto widthOf = [&](size_t from, size_t to) {
    float s = 0;
    for (size_t i = from; i < to; ++i) s += atoms[i].advance;
    return s;
  };
  for (size_t j = 0; j < atoms.size(); ++j) {
    const Atom& a = atoms[j];
    if (a.newline) {
      AddLine(*out, atoms, ls, j, false, emptyFont);
      emptyFont = a.fontId;
      ls = j + 1;
      w = 0;
      continue;
    }
    if (wrap && !IsSpace(a.cp)) {
      while (j > ls && w + a.advance > limit) {
        size_t k = 0;
        for (size_t c = j; c > ls; --c)
          if (BreakBefore(atoms, c)) { k = c; break; }
        if (k == 0) k = j;   // no place to break: the over-long word is broken here
        AddLine(*out, atoms, ls, k, true, emptyFont);
        ls = k;
        w = widthOf(ls, j);
      }
    }
    w += a.advance;
  }
  AddLine(*out, atoms, ls, atoms.size(), false, emptyFont);

  int column = AnchorColumn(st.alignment);
  for (auto& line : out->lines) line.x = (out->width - line.width) * column / 2.0f;
  return out;
}

}  // namespace

size_t LayoutCacheSize() { return Cache().size(); }
void ClearLayoutCache() { Cache().clear(); }

}  // namespace text_detail

using namespace text_detail;

TextLayoutPtr LayoutText(const std::string& text, const TextSettings& st) {
  // The key holds what changes the result: a repaint of unchanged text finds its layout here. It is
  // built in one kept buffer, so a lookup that finds its layout allocates nothing (the cache, like the
  // GUI, is the main thread's).
  static std::string key;
  key.clear();
  key += text;
  key += '\x1f';
  key += st.font;
  key += '\x1f';
  float size = ClampFontSize(st.fontSize);
  float width = st.wordWrap ? st.wrapWidth : 0;
  char tail[4 + 2 * sizeof(float)];
  tail[0] = static_cast<char>(st.fontStyle);
  tail[1] = static_cast<char>(AnchorColumn(st.alignment));
  tail[2] = static_cast<char>((st.wordWrap ? 1 : 0) | (st.richText ? 2 : 0));
  tail[3] = '\x1f';
  std::memcpy(tail + 4, &size, sizeof(float));
  std::memcpy(tail + 4 + sizeof(float), &width, sizeof(float));
  key.append(tail, sizeof(tail));

  auto& cache = Cache();
  auto it = cache.find(key);
  if (it != cache.end()) {
    CountLayout(true);
    return it->second;
  }
  CountLayout(false);
  TextLayoutPtr layout = Build(text, st);
  if (cache.size() >= kLayoutCacheLimit) cache.clear();   // bounded: start over rather than grow without end
  cache.emplace(key, layout);
  return layout;
}

Vector2 MeasureText(const std::string& text, const TextSettings& settings) {
  TextLayoutPtr l = LayoutText(text, settings);
  return {l->width, l->height};
}

Vector2 PlaceTextBlock(Vector2 size, Rect rect, TextAnchor anchor) {
  int col = AnchorColumn(anchor), row = AnchorRow(anchor);
  return {rect.x + (rect.width - size.x) * col / 2.0f, rect.y + (rect.height - size.y) * row / 2.0f};
}

}  // namespace engine
