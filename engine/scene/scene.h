// Scene objects: game objects with a transform, a tag and components; behaviours with callbacks;
// templates; creation, destruction, lookup and messages by method name.
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/core/core.h"

namespace engine {

class GameObject;
class Component;
class Behaviour;

class Transform {
 public:
  // position, SetPosition and rotation are inline for a root object (the per-frame case of most pieces).
  Vector3 position() const { return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_; }   // world position
  void SetPosition(Vector3 p) { if (parent_) SetPositionUnderParent(p); else localPosition_ = p; }
  Vector3 localPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 p) { localPosition_ = p; }
  Quaternion rotation() const { return parent_ ? parent_->rotation() * localRotation_ : localRotation_; }   // world rotation
  void SetRotation(Quaternion q);
  Vector3 eulerAngles() const { return rotation().eulerAngles(); }
  void SetEulerAngles(Vector3 deg);              // world rotation from Euler degrees (kept exactly as given)
  Vector3 localEulerAngles() const;
  void SetLocalEulerAngles(Vector3 deg);
  Vector3 localScale() const { return localScale_; }
  void SetLocalScale(Vector3 s) { localScale_ = s; }
  Vector3 lossyScale() const;
  Transform* parent() const { return parent_; }
  void SetParent(Transform* parent, bool worldPositionStays = true);
  const std::vector<Transform*>& children() const { return children_; }
  GameObject* gameObject() const { return owner_; }
  Vector3 TransformPoint(Vector3 local) const;   // local to world
  void Translate(Vector3 delta) { SetPosition(position() + delta); }
 private:
  friend class GameObject;
  friend class World;
  void SetPositionUnderParent(Vector3 p);
  GameObject* owner_ = nullptr;
  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localEuler_;                           // the Euler angles last set, read back exactly
  bool eulerValid_ = true;
  Vector3 localScale_ = Vector3::one();
};

// The argument of a message sent by method name.
using MessageArg = std::variant<std::monostate, bool, int, float, std::string>;

class Component {
 public:
  virtual ~Component() = default;
  GameObject* gameObject() const { return gameObject_; }
  Transform* transform() const;
  template <class T> T* GetComponent() const;
  const std::string& tag() const;
  // Offers a handler for messages of this method name (see GameObject::SendMessage).
  void OnMessage(const std::string& method, std::function<void(const MessageArg&)> handler);
 private:
  friend class GameObject;
  friend class World;
  GameObject* gameObject_ = nullptr;
  Behaviour* behaviour_ = nullptr;                // this component as a behaviour (null if it is none), set when attached
  std::unordered_map<std::string, std::function<void(const MessageArg&)>> handlers_;
};

// A component with callbacks. The loop calls them only while the behaviour is enabled and its object active.
class Behaviour : public Component {
 public:
  bool enabled() const { return enabled_; }
  void SetEnabled(bool on);                      // calls OnEnable / OnDisable
  bool isActiveAndEnabled() const;
  bool useGUILayout = true;                      // false: this component gets no layout passes

  virtual void Awake() {}                        // at creation (for a loaded scene: after all its objects exist)
  virtual void OnEnable() {}
  virtual void Start() {}                        // before its first Update or FixedUpdate
  // The base bodies of these three only note that the class has none of its own, so the loop and the
  // GUI stop calling them (a class that overrides one never reaches the base body).
  virtual void FixedUpdate() { noFixedUpdate_ = true; }
  virtual void Update() { noUpdate_ = true; }
  virtual void OnGUI() { noOnGUI_ = true; }
  virtual void OnApplicationPause(bool paused) {}
  virtual void OnLevelWasLoaded(int level) {}    // kept objects, after a scene load
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  bool started() const { return started_; }
  bool hasFixedUpdate() const { return !noFixedUpdate_; }   // false once the base FixedUpdate ran
  bool hasUpdate() const { return !noUpdate_; }
  bool hasOnGUI() const { return !noOnGUI_; }
 private:
  friend class World;
  friend class GameObject;
  bool enabled_ = true;
  bool awoken_ = false;
  bool noFixedUpdate_ = false, noUpdate_ = false, noOnGUI_ = false;
  bool started_ = false;
};

class GameObject {
 public:
  explicit GameObject(std::string name = "GameObject");
  ~GameObject();
  GameObject(const GameObject&) = delete;
  GameObject& operator=(const GameObject&) = delete;

  std::string name;
  std::string tag = "Untagged";
  uint64_t id() const { return id_; }
  Transform* transform() { return &transform_; }
  const Transform* transform() const { return &transform_; }
  bool activeSelf() const { return active_; }
  bool activeInHierarchy() const {                // this object and every parent are active
    for (const Transform* t = &transform_; t; t = t->parent_)
      if (!t->owner_->active_) return false;
    return true;
  }
  void SetActive(bool on);
  bool destroyed() const { return destroyed_; }   // Destroy was called; it goes at the end of the frame
  bool CompareTag(const std::string& t) const { return tag == t; }

  template <class T, class... Args> T* AddComponent(Args&&... args);
  template <class T> T* GetComponent() const;
  template <class T> std::vector<T*> GetComponents() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

  // Calls every handler named `method` on this object's components; ignored when none handles it.
  void SendMessage(const std::string& method, const MessageArg& arg = {});
 private:
  friend class World;
  Component* Attach(std::unique_ptr<Component> c);
  uint64_t id_;
  bool active_ = true;
  bool destroyed_ = false;
  bool keep_ = false;                             // DontDestroyOnLoad
  Transform transform_;
  std::vector<std::unique_ptr<Component>> components_;
  // GetComponent's answers by requested type (the found component as that type, or null), until a component is added.
  mutable std::vector<std::pair<const std::type_info*, void*>> lookup_;
};

inline Transform* Component::transform() const { return gameObject_ ? gameObject_->transform() : nullptr; }

// A template (prefab): a named recipe that adds components and children to a fresh object.
struct TemplateDef {
  std::string name;
  std::function<void(GameObject&)> build;
};
using Template = std::shared_ptr<const TemplateDef>;
Template MakeTemplate(std::string name, std::function<void(GameObject&)> build);

// A reference that turns null once its object has been destroyed ("still exists" tests).
template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(T* p);                                      // NOLINT: implicit from a pointer, like the engine's callers expect
  T* get() const;
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
 private:
  T* ptr_ = nullptr;
  uint64_t id_ = 0;
};

// The objects that exist now. One instance; the loop and the scene manager drive it.
class World {
 public:
  static World& Get();
  GameObject* Create(const std::string& name);    // an empty object in the current scene
  GameObject* Instantiate(const Template& t, Vector3 position = {}, Quaternion rotation = {});
  GameObject* Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent);
  void Destroy(GameObject* obj, float delay = 0); // now: at the end of the frame; else after `delay` scaled seconds
  void DontDestroyOnLoad(GameObject* obj);
  bool IsAlive(uint64_t id) const;                 // the object with this id exists and is not destroyed
  GameObject* FindWithTag(const std::string& tag) const;                    // first active, or null
  std::vector<GameObject*> FindGameObjectsWithTag(const std::string& tag) const;
  GameObject* Find(const std::string& name) const;
  template <class T> T* FindObjectOfType() const;
  template <class T> std::vector<T*> FindObjectsOfType() const;
  std::vector<GameObject*> Objects() const;        // every live object, in creation order
  std::vector<Behaviour*> Behaviours() const;      // every behaviour of live objects, in creation order (a copy)

  // Loop internals.
  void BeginDeferredAwake();                       // while building a scene, Awake waits for the whole scene
  void EndDeferredAwake();
  void RunPendingStarts();
  void DestroyDue(double now);                     // delayed destroys due at scaled time `now`
  void FlushDestroyed();                           // removes destroyed objects (end of frame)
  void DestroyAllNotKept();                        // for a scene load
  void Clear();                                    // removes everything (tests, quit)
  void AwakeComponent(Component* c);
  void SnapshotBehaviours(std::vector<Behaviour*>& out) const;   // Behaviours() into `out`, with those destroyed this frame (callers skip them)
 private:
  World() = default;
  void Remove(GameObject* obj);
  std::vector<std::unique_ptr<GameObject>> objects_;
  std::unordered_map<uint64_t, GameObject*> byId_;
  std::vector<std::pair<double, uint64_t>> delayed_;   // scaled time due, object id
  std::vector<Behaviour*> pendingStart_;
  std::vector<Component*> deferredAwake_;
  int deferDepth_ = 0;
  bool anyDestroyed_ = false;                     // an object was destroyed since the last FlushDestroyed
  mutable std::vector<Behaviour*> behaviourCache_;  // rebuilt when objects or components change
  mutable bool behaviourCacheValid_ = false;
  friend class GameObject;
};

// Free functions for the world's common operations, as game code calls them.
inline GameObject* Instantiate(const Template& t, Vector3 p = {}, Quaternion r = {}) { return World::Get().Instantiate(t, p, r); }
inline void Destroy(GameObject* obj, float delay = 0) { World::Get().Destroy(obj, delay); }
inline void DontDestroyOnLoad(GameObject* obj) { World::Get().DontDestroyOnLoad(obj); }
inline GameObject* FindWithTag(const std::string& tag) { return World::Get().FindWithTag(tag); }
template <class T> std::vector<T*> FindObjectsOfType() { return World::Get().FindObjectsOfType<T>(); }
template <class T> T* FindObjectOfType() { return World::Get().FindObjectOfType<T>(); }

// ---- templates ----

template <class T, class... Args>
T* GameObject::AddComponent(Args&&... args) {
  auto c = std::make_unique<T>(std::forward<Args>(args)...);
  T* raw = c.get();
  Attach(std::move(c));
  return raw;
}

template <class T>
T* GameObject::GetComponent() const {
  const std::type_info* type = &typeid(T);
  for (auto& [known, found] : lookup_)
    if (known == type) return static_cast<T*>(found);
  T* first = nullptr;
  for (auto& c : components_)
    if ((first = dynamic_cast<T*>(c.get()))) break;
  lookup_.emplace_back(type, static_cast<void*>(first));
  return first;
}

template <class T>
std::vector<T*> GameObject::GetComponents() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
T* Component::GetComponent() const { return gameObject_ ? gameObject_->GetComponent<T>() : nullptr; }

template <class T>
T* World::FindObjectOfType() const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy())
      if (auto* t = o->GetComponent<T>()) return t;
  return nullptr;
}

template <class T>
std::vector<T*> World::FindObjectsOfType() const {
  std::vector<T*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->activeInHierarchy() && o->GetComponent<T>())   // the remembered answer skips most objects
      for (auto& c : o->components_)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

template <class T>
Ref<T>::Ref(T* p) : ptr_(p) {
  if (p) {
    if constexpr (std::is_base_of_v<GameObject, T>) id_ = p->id();
    else id_ = p->gameObject() ? p->gameObject()->id() : 0;
  }
}

template <class T>
T* Ref<T>::get() const { return ptr_ && World::Get().IsAlive(id_) ? ptr_ : nullptr; }

}  // namespace engine
