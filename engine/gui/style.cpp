// GUI styles and skins: measuring content, the default look, and skins read from JSON.
#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sys/stat.h>

#include "engine/core/log.h"
#include "engine/gui/gui_internal.h"

namespace engine {

namespace {

constexpr float kDefaultFontSize = 13;

// A static inside a function is built on first use, so a loader can be set even from another
// file's static initialisation. Until then the function is empty and tests false, which
// LoadGuiTexture relies on.
std::function<TexturePtr(const std::string&)>& Loader() {
  static std::function<TexturePtr(const std::string&)> loader;
  return loader;
}

// Only regular files count, so a directory that happens to carry the wanted name is passed over
// and the search goes on.
bool FileExists(const std::string& path) {
  struct stat st;
  return !path.empty() && stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A flat picture with a lighter one-pixel frame, for the default skin's controls.
TexturePtr FlatPicture(uint32_t fill, uint32_t frame) {
  auto t = std::make_shared<Texture>(8, 8);
  t->name = "gui:default";
  for (int y = 0; y < 8; ++y)
    for (int x = 0; x < 8; ++x) t->SetPixel(x, y, (x == 0 || y == 0 || x == 7 || y == 7) ? frame : fill);
  return t;
}

}  // namespace

// ---- content and styles ----

const GUIContent& GUIContent::none() {
  // One shared empty content, built on first use, so the returned reference stays good after the
  // call.
  static const GUIContent empty;
  return empty;
}

// Every caller gets the same mutable object, so a change made through this reference shows
// wherever the plain style is used. Copy it before altering it.
GUIStyle& GUIStyle::none() {
  static GUIStyle plain;
  return plain;
}

// An empty font is looked up in the skin in force at the time of the call, so the same style can
// measure differently under another skin. Wrapping needs both the style's flag and a positive
// width; otherwise wrapWidth is passed as 0, and callers use 0 to ask for unwrapped text.
TextSettings GUIStyle::TextSettingsFor(float wrapWidth) const {
  TextSettings t;
  t.font = font.empty() ? gui_detail::SkinInForce().font : font;
  t.fontSize = fontSize > 0 ? static_cast<float>(fontSize) : kDefaultFontSize;
  t.fontStyle = fontStyle;
  t.alignment = alignment;
  t.wordWrap = wordWrap && wrapWidth > 0;
  t.wrapWidth = t.wordWrap ? wrapWidth : 0;
  t.richText = richText;
  return t;
}

float GUIStyle::lineHeight() const { return MeasureText("", TextSettingsFor(0)).y; }   // as high as one line of text

float GUIStyle::CalcHeight(const GUIContent& content, float width) const {
  // A fixed height is the whole height: padding isn't added to it.
  if (fixedHeight > 0) return fixedHeight;
  // When the padding is wider than the control this is zero or negative, and the text is then
  // measured without wrapping.
  float inner = width - padding.horizontal();
  float h = MeasureText(content.text, TextSettingsFor(inner)).y;
  if (content.image && !content.image->empty()) {
    float iw = static_cast<float>(content.image->width()), ih = static_cast<float>(content.image->height());
    // A picture wider than the inner width is shrunk in proportion, but a smaller one isn't
    // enlarged. At width 60 with 5 pixels of padding on either side, a 200 × 100 picture gets 100
    // × 50 / 200 = 25 pixels of height.
    float ph = (inner > 0 && iw > inner) ? ih * inner / iw : ih;
    // Empty text still measures one line high, so without this test a picture lower than a line
    // would be given the line's height.
    if (content.text.empty() || ph > h) h = ph;
  }
  return h + padding.vertical();
}

// Picture and text stand side by side, so widths add up while the larger height wins: text 40
// wide, a picture 16 wide and padding 6 + 6 give 68. Fixed sizes are applied last and replace the
// sum, padding included.
Vector2 GUIStyle::CalcSize(const GUIContent& content) const {
  Vector2 s = MeasureText(content.text, TextSettingsFor(0));
  if (content.image && !content.image->empty()) {
    s.x += static_cast<float>(content.image->width());
    if (content.image->height() > s.y) s.y = static_cast<float>(content.image->height());
  }
  s.x += padding.horizontal();
  s.y += padding.vertical();
  if (fixedWidth > 0) s.x = fixedWidth;
  if (fixedHeight > 0) s.y = fixedHeight;
  return s;
}

// ---- skins ----

GUISkin::GUISkin() {
  const Color text(0.9f, 0.9f, 0.9f, 1);
  TexturePtr flat = FlatPicture(0x4A4A4ACC, 0x8A8A8AFF), pressed = FlatPicture(0x2A2A2AE6, 0xAAAAAAFF);
  TexturePtr field = FlatPicture(0x1E1E1EE6, 0x6A6A6AFF);
  // Sets the text colour in all seven states because a fresh GUIStyleState has black text, which
  // would show up as soon as a control changed state. The names must be spellings that FindStyle
  // knows.
  auto base = [&](GUIStyle& s, const char* n, TextAnchor a) {
    s.name = n;
    s.alignment = a;
    s.normal.textColor = s.hover.textColor = s.active.textColor = s.focused.textColor = text;
    s.onNormal.textColor = s.onHover.textColor = s.onActive.textColor = text;
  };
  base(box, "box", TextAnchor::UpperCenter);
  box.padding = {4, 4, 4, 4};
  box.normal.background = flat;
  // Two-pixel nine-slice edges take in the one-pixel frame of the flat pictures, so the frame
  // keeps its thickness when the background is stretched.
  box.border = {2, 2, 2, 2};
  base(button, "button", TextAnchor::MiddleCenter);
  // The order is left, right, top, bottom, so a button adds 12 pixels to its content's width and 6
  // to its height.
  button.padding = {6, 6, 3, 3};
  button.border = {2, 2, 2, 2};
  button.normal.background = flat;
  button.active.background = pressed;
  button.onNormal.background = pressed;
  base(toggle, "toggle", TextAnchor::MiddleLeft);
  toggle.padding = {15, 0, 3, 0};
  base(label, "label", TextAnchor::UpperLeft);
  label.wordWrap = true;
  label.padding = {0, 0, 3, 3};
  base(textField, "textfield", TextAnchor::MiddleLeft);
  textField.padding = {3, 3, 3, 3};
  textField.clipping = TextClipping::Clip;
  textField.border = {2, 2, 2, 2};
  textField.normal.background = field;
  textField.focused.background = field;
  base(verticalScrollbar, "verticalscrollbar", TextAnchor::UpperLeft);
  verticalScrollbar.fixedWidth = 15;
  verticalScrollbar.normal.background = field;
  base(verticalScrollbarThumb, "verticalscrollbarthumb", TextAnchor::UpperLeft);
  verticalScrollbarThumb.fixedWidth = 15;
  verticalScrollbarThumb.normal.background = flat;
}

// Shares the lookup of the const version. Taking const off again is sound because this overload is
// called on a skin that isn't const.
GUIStyle* GUISkin::FindStyle(const std::string& n) {
  return const_cast<GUIStyle*>(static_cast<const GUISkin*>(this)->FindStyle(n));
}

// Built-in names are tried first, so a custom style stored under one of them isn't reached here.
// Two of the names also have a camel-case spelling. The pointer refers to the skin's own style,
// not a copy, so it mustn't outlive the skin.
const GUIStyle* GUISkin::FindStyle(const std::string& n) const {
  if (n == "box") return &box;
  if (n == "button") return &button;
  if (n == "toggle") return &toggle;
  if (n == "label") return &label;
  if (n == "textfield" || n == "textField") return &textField;
  if (n == "verticalscrollbar" || n == "verticalScrollbar") return &verticalScrollbar;
  if (n == "verticalscrollbarthumb" || n == "verticalScrollbarThumb") return &verticalScrollbarThumb;
  auto it = customStyles.find(n);
  return it == customStyles.end() ? nullptr : it->second.get();
}

// Since this returns a copy, changes to it don't reach the skin; use FindStyle or SharedStyle for
// that. The plain style given for an absent name isn't stored, so asking again takes the same
// path.
GUIStyle GUISkin::GetStyle(const std::string& n) const {
  if (const GUIStyle* s = FindStyle(n)) return *s;
  LogOnce(LogLevel::Warning, "gui: skin '" + name + "' has no style '" + n + "'; using a plain style");
  GUIStyle plain;
  plain.name = n;
  return plain;
}

std::shared_ptr<GUIStyle> GUISkin::SharedStyle(const std::string& n) {
  // Indexing adds an empty slot for an unknown name, filled just below, so later calls with that
  // name return the same object and all holders see each other's changes.
  auto& slot = customStyles[n];
  if (!slot) {
    slot = std::make_shared<GUIStyle>();
    slot->name = n;
  }
  return slot;
}

// Built on the first call and shared from then on. Every GUI pass starts with this skin, so
// changes made to it carry over to later passes until GUI::Reset.
GUISkin& GUISkin::Default() {
  static GUISkin skin;
  return skin;
}

// A name that is already the path of a file wins. Otherwise the folder from the environment comes
// before those set at build time, so it can override them. "table" and "table.json" both look for
// table.json.
std::string GUISkin::FindSkinFile(const std::string& n) {
  if (FileExists(n)) return n;
  std::string file = n.size() > 5 && n.substr(n.size() - 5) == ".json" ? n : n + ".json";
  std::vector<std::string> dirs;
  if (const char* env = std::getenv("CORVELLE_ASSETS")) dirs.push_back(std::string(env) + "/skins/");
#ifdef CORVELLE_ASSET_DIR
  dirs.push_back(CORVELLE_ASSET_DIR "/skins/");
#endif
#ifdef CORVELLE_SOURCE_DIR
  dirs.push_back(CORVELLE_SOURCE_DIR "/assets/skins/");
#endif
  for (const auto& d : dirs)
    if (FileExists(d + file)) return d + file;
  return "";
}

void SetTextureLoader(std::function<TexturePtr(const std::string&)> loader) { Loader() = std::move(loader); }

TexturePtr LoadGuiTexture(const std::string& path) {
  if (path.empty()) return nullptr;
  // An installed loader decides alone: when it returns null the asset folders aren't searched as a
  // second try.
  if (Loader()) return Loader()(path);
  std::vector<std::string> candidates;
  // Looks for a dot four characters from the end: "icons/a.png" is kept as it is, while "icons/a"
  // becomes "icons/a.png".
  bool hasExt = path.size() > 4 && path[path.size() - 4] == '.';
  for (const std::string& root : {std::string(std::getenv("CORVELLE_ASSETS") ? std::getenv("CORVELLE_ASSETS") : ""),
#ifdef CORVELLE_ASSET_DIR
                                  std::string(CORVELLE_ASSET_DIR),
#endif
                                  std::string()}) {
    // An unset root arrives as an empty string; joining it would turn a relative path into one at
    // the root of the file system.
    if (root.empty()) continue;
    candidates.push_back(root + "/" + path + (hasExt ? "" : ".png"));
  }
  // An absolute path is tried as given, after the asset roots and with no extension added.
  if (path[0] == '/') candidates.push_back(path);
  for (const auto& c : candidates)
    if (FileExists(c)) return LoadTextureFile(c);
  LogOnce(LogLevel::Warning, "gui: missing picture '" + path + "'; drawn without it");
  return nullptr;
}

// ---- JSON skins ----

namespace {

using nlohmann::json;

// Reads the fields of one style at a time. The methods write a value only once it has passed its
// checks, so after a bad one the field keeps what it held before, which may come from a base style
// and not from GUIStyle's own defaults. Load must set `where` before each style, or the log lines
// name the wrong one.
struct SkinReader {
  std::string file;
  std::string where;   // "style 'x'"

  void Bad(const std::string& field, const json& v) {
    LogWarning("gui: skin " + file + ", " + where + ": bad " + field + " " + v.dump() + "; default kept");
  }

  template <class T>
  bool Number(const json& v, const std::string& field, T& out) {
    if (!v.is_number()) { Bad(field, v); return false; }
    // A fraction read into an int field is cut off, so 13.7 becomes 13.
    out = v.get<T>();
    return true;
  }

  bool Bool(const json& v, const std::string& field, bool& out) {
    if (!v.is_boolean()) { Bad(field, v); return false; }
    out = v.get<bool>();
    return true;
  }

  // Takes a colour name or an array of three or four numbers; with three, alpha stays 1. The
  // numbers are collected in a local array first, so a bad entry in the middle doesn't leave a
  // half-changed colour. No range is imposed on them.
  bool ColorValue(const json& v, const std::string& field, Color& out) {
    if (v.is_string() && ParseColorName(v.get<std::string>(), out)) return true;
    if (v.is_array() && (v.size() == 3 || v.size() == 4)) {
      float c[4] = {1, 1, 1, 1};
      for (size_t i = 0; i < v.size(); ++i) {
        if (!v[i].is_number()) { Bad(field, v); return false; }
        c[i] = v[i].get<float>();
      }
      out = Color(c[0], c[1], c[2], c[3]);
      return true;
    }
    Bad(field, v);
    return false;
  }

  // An array gives left, right, top, bottom together; an object changes only the sides it names.
  // {"left": 8} over a padding of 6, 6, 3, 3 gives 8, 6, 3, 3. All changes are made to the copy
  // `r`, so one bad side throws away the whole value.
  void Offset(const json& v, const std::string& field, RectOffset& out) {
    RectOffset r = out;
    if (v.is_array() && v.size() == 4 && std::all_of(v.begin(), v.end(), [](const json& e) { return e.is_number(); })) {
      r = {v[0].get<int>(), v[1].get<int>(), v[2].get<int>(), v[3].get<int>()};
    } else if (v.is_object()) {
      for (auto& [k, e] : v.items()) {
        int* slot = k == "left" ? &r.left : k == "right" ? &r.right : k == "top" ? &r.top : k == "bottom" ? &r.bottom : nullptr;
        if (!slot || !e.is_number()) { Bad(field + "." + k, e); return; }
        *slot = e.get<int>();
      }
    } else {
      Bad(field, v);
      return;
    }
    out = r;
  }

  // Unlike Offset, this applies key by key: a bad entry is logged and the others still count. Keys
  // left out keep what the style started with, so a null background is the way to remove an
  // inherited picture. The path is kept even when loading yields no picture.
  void State(const json& v, const std::string& field, GUIStyleState& out) {
    if (!v.is_object()) { Bad(field, v); return; }
    for (auto& [k, e] : v.items()) {
      if (k == "background") {
        if (e.is_null()) { out.background = nullptr; out.backgroundPath.clear(); }
        else if (e.is_string()) { out.backgroundPath = e.get<std::string>(); out.background = LoadGuiTexture(out.backgroundPath); }
        else Bad(field + ".background", e);
      } else if (k == "textColor") {
        ColorValue(e, field + ".textColor", out.textColor);
      } else {
        Bad(field + " key", json(k));
      }
    }
  }

  void Style(const json& v, GUIStyle& s) {
    // The position of a name is cast straight to the enum value, so this table and the next must
    // keep the order of TextAnchor and FontStyle. Reordering either side would silently give wrong
    // settings.
    static const char* const kAnchors[] = {"UpperLeft", "UpperCenter", "UpperRight", "MiddleLeft", "MiddleCenter",
                                           "MiddleRight", "LowerLeft", "LowerCenter", "LowerRight"};
    static const char* const kFontStyles[] = {"Normal", "Bold", "Italic", "BoldAndItalic"};
    for (auto& [k, e] : v.items()) {
      if (k == "base") continue;   // applied by the caller
      // Zero is allowed for fontSize because it selects the default size; negative sizes are
      // logged and dropped.
      if (k == "font") { if (e.is_string()) s.font = e.get<std::string>(); else Bad(k, e); }
      else if (k == "fontSize") { int n = 0; if (Number(e, k, n)) { if (n >= 0) s.fontSize = n; else Bad(k, e); } }
      else if (k == "fontStyle" || k == "alignment" || k == "clipping") {
        bool ok = false;
        if (e.is_string()) {
          std::string name = e.get<std::string>();
          if (k == "fontStyle") {
            for (int i = 0; i < 4; ++i) if (name == kFontStyles[i]) { s.fontStyle = static_cast<FontStyle>(i); ok = true; }
          } else if (k == "alignment") {
            for (int i = 0; i < 9; ++i) if (name == kAnchors[i]) { s.alignment = static_cast<TextAnchor>(i); ok = true; }
          } else if (name == "Overflow" || name == "Clip") {
            s.clipping = name == "Clip" ? TextClipping::Clip : TextClipping::Overflow;
            ok = true;
          }
        }
        if (!ok) Bad(k, e);
      }
      else if (k == "padding") Offset(e, k, s.padding);
      else if (k == "margin") Offset(e, k, s.margin);
      else if (k == "border") Offset(e, k, s.border);
      else if (k == "overflow") Offset(e, k, s.overflow);
      else if (k == "wordWrap") Bool(e, k, s.wordWrap);
      else if (k == "richText") Bool(e, k, s.richText);
      else if (k == "stretchWidth") Bool(e, k, s.stretchWidth);
      else if (k == "stretchHeight") Bool(e, k, s.stretchHeight);
      else if (k == "fixedWidth") Number(e, k, s.fixedWidth);
      else if (k == "fixedHeight") Number(e, k, s.fixedHeight);
      else if (k == "contentOffset") {
        if (e.is_array() && e.size() == 2 && e[0].is_number() && e[1].is_number()) s.contentOffset = {e[0].get<float>(), e[1].get<float>()};
        else Bad(k, e);
      }
      else if (k == "normal") State(e, k, s.normal);
      else if (k == "hover") State(e, k, s.hover);
      else if (k == "active") State(e, k, s.active);
      else if (k == "focused") State(e, k, s.focused);
      else if (k == "onNormal") State(e, k, s.onNormal);
      else if (k == "onHover") State(e, k, s.onHover);
      else if (k == "onActive") State(e, k, s.onActive);
      else Bad("key", json(k));
    }
  }
};

}  // namespace

GUISkin GUISkin::Load(const std::string& path) {
  // Starts from the default look, so each early return below hands back a usable skin, and a file
  // needs to list only what it changes.
  GUISkin skin;
  std::ifstream in(path);
  if (!in) {
    LogWarning("gui: skin file " + path + " not found; using the default skin");
    return skin;
  }
  // With exceptions switched off, a syntax error comes back as a discarded value, which the next
  // test catches.
  json doc = json::parse(in, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    LogWarning("gui: skin file " + path + " is not a JSON object; using the default skin");
    return skin;
  }
  SkinReader reader{path, "skin"};
  if (doc.contains("name") && doc["name"].is_string()) skin.name = doc["name"].get<std::string>();
  if (doc.contains("font")) {
    if (doc["font"].is_string()) skin.font = doc["font"].get<std::string>();
    else reader.Bad("font", doc["font"]);
  }
  if (!doc.contains("styles")) return skin;
  const json& styles = doc["styles"];
  if (!styles.is_object()) {
    reader.Bad("styles", styles);
    return skin;
  }
  // Styles in file order; a style may start from one read before it ("base").
  for (auto& [name, v] : styles.items()) {
    reader.where = "style '" + name + "'";
    if (!v.is_object()) { reader.Bad("style", v); continue; }
    // Null here means the name is neither built in nor read before, so the result is stored as a
    // new custom style at the end of the loop.
    GUIStyle* target = skin.FindStyle(name);
    GUIStyle made;
    // A base replaces the starting point entirely and isn't merged with the built-in look:
    // "button" with base "box" starts from padding 4, 4, 4, 4 and not 6, 6, 3, 3. Without a base,
    // a known style starts from its present values and a new one from a plain GUIStyle.
    if (v.contains("base")) {
      const json& b = v["base"];
      const GUIStyle* from = b.is_string() ? skin.FindStyle(b.get<std::string>()) : nullptr;
      if (from) made = *from;
      else reader.Bad("base", b);
    } else if (target) {
      made = *target;
    }
    // Must follow the copy, which brought along the name of the style it came from.
    made.name = name;
    reader.Style(v, made);
    // Writes into the existing object, so a built-in style stays in its member.
    if (target) *target = made;
    else skin.customStyles[name] = std::make_shared<GUIStyle>(made);
  }
  // The skin's font is the font of every style that names none.
  if (!skin.font.empty()) {
    // The font is written into the styles because TextSettingsFor would otherwise take it from
    // whichever skin is in force when the style is used. Doing it after the loop means it also
    // reaches styles made there, and styles that name a font keep theirs.
    for (GUIStyle* s : {&skin.box, &skin.button, &skin.toggle, &skin.label, &skin.textField, &skin.verticalScrollbar,
                        &skin.verticalScrollbarThumb})
      if (s->font.empty()) s->font = skin.font;
    for (auto& [n, s] : skin.customStyles)
      if (s->font.empty()) s->font = skin.font;
  }
  return skin;
}

}  // namespace engine
