// Packed resources by path: pictures (as textures or sprites), sprite sheets, sounds, object templates
// and JSON settings assets. A path names a file under the asset folder without its extension
// ("Labels/betCircle" is Labels/betCircle.png); loads are cached until UnloadUnusedAssets. A picture's
// optional <path>.json gives its sprite's "pixelsPerUnit" and "pivot", or a sheet's "sprites" list
// ({"name", "rect": [x, y, w, h]} in pixels from the top-left, in stored order); a folder's manifest.json
// gives the folder's default "pixelsPerUnit".
#pragma once
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/audio/audio.h"
#include "engine/render/render.h"
#include "engine/render/texture.h"
#include "engine/scene/scene.h"

namespace engine {

class Resources {
 public:
  // Load<Texture>, Load<Sprite>, Load<AudioClip>. A missing resource logs once ("resources: ...") and
  // yields an empty placeholder: a Texture with empty() true, a Sprite on that texture, an empty clip.
  template <class T> static std::shared_ptr<T> Load(const std::string& path);
  template <class T> static std::vector<std::shared_ptr<T>> LoadAll(const std::string& path);  // LoadAll<Sprite>: a sheet's sprites in stored order
  static bool Exists(const std::string& path);                       // a picture, sound, settings asset or template is there

  static void RegisterTemplate(const std::string& path, Template t); // game code registers its templates by path
  static Template LoadTemplate(const std::string& path);             // null (and one log line) when none is registered
  static std::vector<Template> LoadAllTemplates(const std::string& folder);  // the folder's templates, in registration order
  static void ClearTemplates();                                      // forgets every registration (tests)

  static const nlohmann::json& LoadSettings(const std::string& path);  // <path>.json; an empty object when missing or broken

  static int UnloadUnusedAssets();                // drops what only the cache holds; returns how many went
  static int cachedCount();                       // loaded resources in the cache (tests)

  static void SetRoot(const std::string& folder); // the asset folder ("" = default: $CORVELLE_ASSETS, else the build's)
  static const std::string& root();
  static std::string FilePath(const std::string& path, const std::string& extension);  // root/path.extension
  static void Init();                             // hooks the GUI's texture loader up to Load<Texture>
  static void ResetForTests();                    // empty cache, default root, no templates
};

// Explicit instantiations live in resources.cpp.
template <> std::shared_ptr<Texture> Resources::Load<Texture>(const std::string& path);
template <> std::shared_ptr<Sprite> Resources::Load<Sprite>(const std::string& path);
template <> std::shared_ptr<AudioClip> Resources::Load<AudioClip>(const std::string& path);
template <> std::vector<std::shared_ptr<Sprite>> Resources::LoadAll<Sprite>(const std::string& path);

}  // namespace engine
