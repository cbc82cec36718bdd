// Rich-text tags and UTF-8 helpers of the text module.
#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/text/text.h"

namespace engine {

// ---- UTF-8 ----

std::vector<uint32_t> DecodeUtf8(const std::string& s) {
  std::vector<uint32_t> out;
  // Each code point takes at least one byte, so the byte count is an upper bound and the vector
  // never reallocates.
  out.reserve(s.size());
  const auto* p = reinterpret_cast<const unsigned char*>(s.data());
  size_t n = s.size(), i = 0;
  while (i < n) {
    unsigned c = p[i];
    // The lead byte's top bits give the sequence length: 0xE4 >> 4 is 14, so three bytes. A stray
    // continuation byte or a byte from 0xF8 up gets 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // Checking the length here keeps the loop below from reading past the end. A sequence cut off
    // by the end yields one U+FFFD per remaining byte.
    if (len == 0 || i + len > n) { out.push_back(0xFFFD); ++i; continue; }
    uint32_t cp = len == 1 ? c : len == 2 ? (c & 0x1F) : len == 3 ? (c & 0x0F) : (c & 0x07);
    bool ok = true;
    for (int k = 1; k < len; ++k) {
      if ((p[i + k] & 0xC0) != 0x80) { ok = false; break; }
      // Each continuation byte adds six bits: E4 BD A0 goes 0x4, 0x13D, 0x4F60.
      cp = (cp << 6) | (p[i + k] & 0x3F);
    }
    // Overlong forms, surrogates and values past U+10FFFF are invalid.
    static const uint32_t minForLen[5] = {0, 0, 0x80, 0x800, 0x10000};
    if (!ok || cp < minForLen[len] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
      out.push_back(0xFFFD);
      // Skip just the lead byte, so a good character right after a broken sequence survives: C3 41
      // gives U+FFFD and then "A".
      ++i;
      continue;
    }
    out.push_back(cp);
    i += len;
  }
  return out;
}

// The reverse of DecodeUtf8: 0x4F60 becomes E4 BD A0. The value is not range-checked, so callers
// must pass a valid code point.
void AppendUtf8(std::string& out, uint32_t cp) {
  if (cp < 0x80) {
    out += static_cast<char>(cp);
  } else if (cp < 0x800) {
    out += static_cast<char>(0xC0 | (cp >> 6));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else if (cp < 0x10000) {
    out += static_cast<char>(0xE0 | (cp >> 12));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  } else {
    out += static_cast<char>(0xF0 | (cp >> 18));
    out += static_cast<char>(0x80 | ((cp >> 12) & 0x3F));
    out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
    out += static_cast<char>(0x80 | (cp & 0x3F));
  }
}

// Hangul syllables (from U+AC00) fall in none of these ranges and return false.
bool IsCjk(uint32_t c) {
  return (c >= 0x2E80 && c <= 0x9FFF)      // radicals, CJK punctuation, kana, bopomofo, ideographs
         || (c >= 0xF900 && c <= 0xFAFF)   // compatibility ideographs
         || (c >= 0xFE30 && c <= 0xFE4F)   // compatibility forms
         || (c >= 0xFF00 && c <= 0xFFEF)   // full-width and half-width forms
         || (c >= 0x20000 && c <= 0x3FFFF);
}

float ClampFontSize(float size) { return (size >= 1) ? size : 1.0f; }   // NaN fails the test too

// ---- colours ----

namespace {

struct NamedColor { const char* name; uint32_t rgba; };
// Packed as 0xRRGGBBAA. Names must be lower case here, because ParseColorName lowers its input
// before comparing.
constexpr NamedColor kColorNames[] = {
    {"red", 0xFF0000FF},     {"lime", 0x00FF00FF},   {"white", 0xFFFFFFFF},   {"yellow", 0xFFFF00FF},
    {"black", 0x000000FF},   {"green", 0x008000FF},  {"blue", 0x0000FFFF},    {"orange", 0xFFA500FF},
    {"grey", 0x808080FF},    {"gray", 0x808080FF},   {"cyan", 0x00FFFFFF},    {"magenta", 0xFF00FFFF},
    {"aqua", 0x00FFFFFF},    {"brown", 0xA52A2AFF},  {"darkblue", 0x0000A0FF}, {"fuchsia", 0xFF00FFFF},
    {"lightblue", 0xADD8E6FF}, {"maroon", 0x800000FF}, {"navy", 0x000080FF},  {"olive", 0x808000FF},
    {"purple", 0x800080FF},  {"silver", 0xC0C0C0FF}, {"teal", 0x008080FF},
};

int HexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

std::string Lower(std::string s) {
  // std::tolower is undefined for negative values other than EOF, and bytes of UTF-8 text can be
  // negative as plain char, hence the unsigned cast.
  for (auto& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// A size written whole or with one decimal mark ("." or ","), optionally signed; no exponent.
bool ParseSizeValue(const std::string& v, float& out) {
  size_t i = 0;
  bool negative = false;
  if (i < v.size() && (v[i] == '+' || v[i] == '-')) negative = v[i++] == '-';
  double whole = 0, frac = 0, scale = 1;
  int digits = 0;
  bool mark = false;
  for (; i < v.size(); ++i) {
    char c = v[i];
    if (c >= '0' && c <= '9') {
      ++digits;
      // The scale shrinks tenfold per digit after the mark: "1,25" adds 0.2 and then 0.05 to the
      // whole part 1.
      if (mark) { scale /= 10; frac += (c - '0') * scale; }
      else whole = whole * 10 + (c - '0');
    } else if ((c == '.' || c == ',') && !mark) {
      mark = true;
    } else {
      return false;
    }
  }
  // Rejects an empty value, a lone sign and a lone mark; ".5" and "5." both pass.
  if (digits == 0) return false;
  double value = whole + frac;
  if (value > 100000) value = 100000;   // a huge size is a mistake; keep layout finite
  // A negative size is still a successful parse; ParseRichText raises it to 1 through
  // ClampFontSize.
  out = static_cast<float>(negative ? -value : value);
  return true;
}

std::string Unquote(const std::string& v) {
  // Strips one pair of matching quotes. The size test keeps a single quote character from counting
  // as both ends.
  if (v.size() >= 2 && ((v.front() == '"' && v.back() == '"') || (v.front() == '\'' && v.back() == '\'')))
    return v.substr(1, v.size() - 2);
  return v;
}

}  // namespace

bool ParseColorName(const std::string& value, Color& out) {
  std::string v = Lower(value);
  if (!v.empty() && v[0] == '#') {
    // The length includes "#", so only six or eight digits are accepted; the three-digit short
    // form is not.
    if (v.size() != 7 && v.size() != 9) return false;
    uint32_t rgba = 0;
    for (size_t i = 1; i < v.size(); ++i) {
      int d = HexDigit(v[i]);
      if (d < 0) return false;
      rgba = (rgba << 4) | static_cast<uint32_t>(d);
    }
    // Six digits carry no alpha, so opaque is appended: "#ff0000" gives 0xFF0000, then 0xFF0000FF.
    if (v.size() == 7) rgba = (rgba << 8) | 0xFF;
    out = Color::FromRGBA8(rgba);
    return true;
  }
  for (const auto& n : kColorNames)
    if (v == n.name) { out = Color::FromRGBA8(n.rgba); return true; }
  return false;
}

// ---- tags ----

namespace {

enum class TagKind { Bold, Italic, Color, Size };

// color is meaningful only for the Color kind and size only for Size; closing tags fill in just
// the kind.
struct OpenTag {
  TagKind kind;
  Color color;
  float size = 0;
};

// Reads a tag starting at text[pos] == '<'. Returns its length (0 when it is not a recognised tag).
size_t ReadTag(const std::string& text, size_t pos, bool& closing, OpenTag& tag) {
  size_t end = text.find('>', pos + 1);
  if (end == std::string::npos) return 0;
  std::string body = text.substr(pos + 1, end - pos - 1);
  // A second "<" before the ">" means this one is plain text. In "1 < 2 <b>x</b>" the first "<" is
  // refused here, so the scan can still reach the real <b>.
  if (body.empty() || body.find('<') != std::string::npos) return 0;
  closing = body[0] == '/';
  if (closing) body.erase(0, 1);
  std::string name = body, value;
  size_t eq = body.find('=');
  // Only the first "=" splits name from value, and the value may be quoted, as in <color="red">.
  if (eq != std::string::npos) { name = body.substr(0, eq); value = Unquote(body.substr(eq + 1)); }
  name = Lower(name);
  if (closing) {
    if (eq != std::string::npos) return 0;
    if (name == "b") tag.kind = TagKind::Bold;
    else if (name == "i") tag.kind = TagKind::Italic;
    else if (name == "color") tag.kind = TagKind::Color;
    else if (name == "size") tag.kind = TagKind::Size;
    else return 0;
    // The length counts both brackets: "</b>" at position 0 has end 3 and returns 4.
    return end - pos + 1;
  }
  if (name == "b" && eq == std::string::npos) tag.kind = TagKind::Bold;
  else if (name == "i" && eq == std::string::npos) tag.kind = TagKind::Italic;
  else if (name == "color" && eq != std::string::npos) {
    tag.kind = TagKind::Color;
    // An unknown colour makes the whole tag unrecognised, so the caller keeps it as visible text.
    if (!ParseColorName(value, tag.color)) return 0;
  } else if (name == "size" && eq != std::string::npos) {
    tag.kind = TagKind::Size;
    if (!ParseSizeValue(value, tag.size)) return 0;
  } else {
    return 0;
  }
  return end - pos + 1;
}

}  // namespace

std::vector<TextSpan> ParseRichText(const std::string& text, float size, bool bold, bool italic) {
  std::vector<TextSpan> spans;
  std::vector<OpenTag> stack;
  TextSpan current;
  // Rebuilds the style from the base arguments and then every open tag, oldest first, so the
  // innermost wins. With size 20 and then 30 open, closing the inner one brings back 20 without
  // any saved state.
  auto applyState = [&]() {
    current.size = ClampFontSize(size);
    current.bold = bold;
    current.italic = italic;
    current.hasColor = false;
    for (const auto& t : stack) {
      switch (t.kind) {
        case TagKind::Bold: current.bold = true; break;
        case TagKind::Italic: current.italic = true; break;
        case TagKind::Color: current.hasColor = true; current.color = t.color; break;
        case TagKind::Size: current.size = ClampFontSize(t.size); break;
      }
    }
  };
  // Must run before the stack changes, or text already gathered would take the new style. Empty
  // text adds no span, so adjacent tags such as <b><i> leave none behind.
  auto flush = [&]() {
    if (!current.text.empty()) spans.push_back(current);
    current.text.clear();
  };
  applyState();
  size_t i = 0;
  while (i < text.size()) {
    if (text[i] == '<') {
      bool closing = false;
      OpenTag tag{};
      size_t len = ReadTag(text, i, closing, tag);
      if (len > 0) {
        if (!closing) {
          flush();
          stack.push_back(tag);
          applyState();
          i += len;
          continue;
        }
        // Searches from the innermost tag outwards by kind, so tags may overlap: in "<b><i>x</b>y"
        // the bold ends and y stays italic.
        auto it = std::find_if(stack.rbegin(), stack.rend(), [&](const OpenTag& t) { return t.kind == tag.kind; });
        if (it != stack.rend()) {
          flush();
          // A reverse iterator's base() points one element past it, so stepping on once first
          // gives the forward iterator to the matched tag itself.
          stack.erase(std::next(it).base());
          applyState();
          i += len;
          continue;
        }
      }
    }
    // Ordinary bytes, unrecognised tags and unmatched closing tags all end up here. Copying byte
    // by byte keeps UTF-8 intact, since "<" never occurs inside a multi-byte sequence.
    current.text += text[i];
    ++i;
  }
  flush();
  return spans;
}

std::string StripRichText(const std::string& text) {
  if (text.find('<') == std::string::npos) return text;
  std::string out;
  // The size and style arguments don't matter here, as only each span's text is kept.
  for (const auto& s : ParseRichText(text, 13, false, false)) out += s.text;
  return out;
}

}  // namespace engine
