// Game objects, transforms, components and the world that owns them.
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/routine/routine.h"
#include "engine/time/time.h"

namespace engine {
namespace {
// Gives objects their hierarchy, component callbacks and lifetime, all held by a single world. A
// new component wakes as soon as it is attached unless a build has deferred it, then waits in a
// pending list until RunPendingStarts calls Start. Destroying only marks an object and runs its
// callbacks; FlushDestroyed frees the memory later, so raw pointers stay valid until then. Code
// that must outlast a callback or a flush keeps ids from this counter, which are not reused.
uint64_t nextObjectId = 1;
}

// ---- Transform ----

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then move, repeated up to the root. With scale 2, no rotation and position
  // x = 10, local x = 3 becomes 16.
  Vector3 scaled{local.x * localScale_.x, local.y * localScale_.y, local.z * localScale_.z};
  Vector3 p = localRotation_ * scaled + localPosition_;
  return parent_ ? parent_->TransformPoint(p) : p;
}

// Undoes the parent's move, rotation and scale in that order; the caller has checked that there is
// a parent. World x = 16 under an unrotated parent at x = 10 with scale 2 gives 6 / 2 = 3. An axis
// the parent scales to zero cannot be inverted, so its local value becomes 0.
void Transform::SetPositionUnderParent(Vector3 p) {
  Vector3 rel = p - parent_->position();
  Quaternion inv = parent_->rotation();
  // Negating x, y and z inverts a unit quaternion.
  inv = {-inv.x, -inv.y, -inv.z, inv.w};
  Vector3 s = parent_->lossyScale();
  Vector3 r = inv * rel;
  localPosition_ = {s.x != 0 ? r.x / s.x : 0, s.y != 0 ? r.y / s.y : 0, s.z != 0 ? r.z / s.z : 0};
}

void Transform::SetRotation(Quaternion q) {
  if (parent_) {
    Quaternion p = parent_->rotation();
    // The parent's inverse goes on the left because rotation() multiplies parent * local, so the
    // two cancel and leave q.
    localRotation_ = Quaternion{-p.x, -p.y, -p.z, p.w} * q;
  } else {
    localRotation_ = q;
  }
  // The stored angles no longer describe this rotation, so later reads derive them from the
  // quaternion.
  eulerValid_ = false;
}

void Transform::SetEulerAngles(Vector3 deg) {
  SetRotation(Quaternion::Euler(deg));
  // Must follow SetRotation, which clears the flag. Without a parent, world and local angles are
  // the same, so the given degrees can be read back exactly; under a parent they would be wrong as
  // local angles.
  if (!parent_) { localEuler_ = deg; eulerValid_ = true; }
}

Vector3 Transform::localEulerAngles() const { return eulerValid_ ? localEuler_ : localRotation_.eulerAngles(); }

void Transform::SetLocalEulerAngles(Vector3 deg) {
  localRotation_ = Quaternion::Euler(deg);
  localEuler_ = deg;
  eulerValid_ = true;
}

// Multiplies axis by axis and ignores rotation: a local scale of 3 under a parent scale of 2 gives
// 6.
Vector3 Transform::lossyScale() const {
  if (!parent_) return localScale_;
  Vector3 p = parent_->lossyScale();
  return {p.x * localScale_.x, p.y * localScale_.y, p.z * localScale_.z};
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == parent_) return;
  // World values are read before parent_ changes, since all three are computed through the current
  // parent.
  Vector3 worldPos = position();
  Quaternion worldRot = rotation();
  Vector3 worldScale = lossyScale();
  if (parent_) {
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  }
  parent_ = parent;
  if (parent_) parent_->children_.push_back(this);
  // When false, the local values stay as they are and the object takes its place relative to the
  // new parent.
  if (worldPositionStays) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    Vector3 ps = parent_ ? parent_->lossyScale() : Vector3::one();
    // Divides out the new parent's scale: world scale 6 under parent scale 2 gives local 3, and a
    // zero axis gives 0.
    localScale_ = {ps.x != 0 ? worldScale.x / ps.x : 0, ps.y != 0 ? worldScale.y / ps.y : 0,
                   ps.z != 0 ? worldScale.z / ps.z : 0};
  }
}

// ---- Component / Behaviour ----

const std::string& Component::tag() const {
  // Static because the function returns a reference, which must outlive the call.
  static const std::string none;
  return gameObject_ ? gameObject_->tag : none;
}

// A component holds one handler per method name; registering the same name again replaces the
// earlier one.
void Component::OnMessage(const std::string& method, std::function<void(const MessageArg&)> handler) {
  handlers_[method] = std::move(handler);
}

void Behaviour::SetEnabled(bool on) {
  if (on == enabled_) return;
  enabled_ = on;
  // Before Awake, or while the object is inactive, only the flag changes. AwakeComponent and
  // SetActive read it later to decide whether OnEnable is due.
  if (!awoken_ || !gameObject() || !gameObject()->activeInHierarchy()) return;
  if (on) OnEnable(); else OnDisable();
}

bool Behaviour::isActiveAndEnabled() const {
  return enabled_ && gameObject() && gameObject()->activeInHierarchy() && !gameObject()->destroyed();
}

// ---- GameObject ----

GameObject::GameObject(std::string n) : name(std::move(n)), id_(nextObjectId++) { transform_.owner_ = this; }

GameObject::~GameObject() {
  // Children are owned by the world; detach them so nothing points here.
  for (Transform* child : transform_.children_) child->parent_ = nullptr;
  if (transform_.parent_) {
    // The parent may outlive this object, so its child list must not keep a pointer to this
    // transform.
    auto& siblings = transform_.parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), &transform_), siblings.end());
  }
}

void GameObject::SetActive(bool on) {
  if (on == active_) return;
  active_ = on;
  for (auto& c : components_) {
    Behaviour* b = c->behaviour_;
    // A behaviour attached while the object was inactive has not woken yet. AwakeComponent calls
    // OnEnable itself, so continue avoids a second call.
    if (b && on && !b->awoken_) { World::Get().AwakeComponent(b); continue; }
    if (b && b->enabled_ && b->awoken_) {
      if (on) b->OnEnable(); else { b->OnDisable(); StopAllCoroutines(b); }
    }
  }
}

Component* GameObject::Attach(std::unique_ptr<Component> c) {
  Component* raw = c.get();
  raw->gameObject_ = this;
  // The cast is done once here; the loops over components then test this pointer instead of
  // casting again.
  raw->behaviour_ = dynamic_cast<Behaviour*>(raw);
  components_.push_back(std::move(c));
  // The remembered answers include nulls for types not found, and the new component may be one of
  // those types.
  lookup_.clear();
  World& world = World::Get();
  if (raw->behaviour_ && world.behaviourCacheValid_) {
    // A behaviour of the newest object keeps the cache in creation order by going last; any other rebuilds it.
    if (!world.objects_.empty() && world.objects_.back().get() == this) world.behaviourCache_.push_back(raw->behaviour_);
    else world.behaviourCacheValid_ = false;
  }
  // Comes last because Awake may look up components, including this one. During a deferred build
  // this only queues it.
  world.AwakeComponent(raw);
  return raw;
}

void GameObject::SendMessage(const std::string& method, const MessageArg& arg) {
  // Copy the handlers first: a handler may add components or destroy this object.
  std::vector<std::function<void(const MessageArg&)>> due;
  for (auto& c : components_) {
    // Disabled behaviours are skipped, while plain components have no such switch. The choice is
    // made before any handler runs, so a handler that disables another component does not cancel
    // that component's call.
    if (c->behaviour_ && !c->behaviour_->enabled()) continue;
    auto it = c->handlers_.find(method);
    if (it != c->handlers_.end()) due.push_back(it->second);
  }
  for (auto& h : due) h(arg);
}

Template MakeTemplate(std::string name, std::function<void(GameObject&)> build) {
  return std::make_shared<TemplateDef>(TemplateDef{std::move(name), std::move(build)});
}

// ---- World ----

World& World::Get() {
  static World world;
  return world;
}

GameObject* World::Create(const std::string& name) {
  auto obj = std::make_unique<GameObject>(name);
  GameObject* raw = obj.get();
  // The raw pointer stays good when objects_ grows, because the vector moves the owning pointers
  // and not the objects.
  byId_[raw->id()] = raw;
  objects_.push_back(std::move(obj));
  return raw;
}

GameObject* World::Instantiate(const Template& t, Vector3 position, Quaternion rotation) {
  return Instantiate(t, position, rotation, nullptr);
}

GameObject* World::Instantiate(const Template& t, Vector3 position, Quaternion rotation, Transform* parent) {
  if (!t) {
    LogOnce(LogLevel::Warning, "scene: Instantiate of an empty template");
    return nullptr;
  }
  GameObject* obj = Create(t->name + "(Clone)");
  // Keeps the local scale, so the parent's scale applies to the clone. Position and rotation are
  // then set as world values, before the build, so the recipe and each Awake see the final place.
  if (parent) obj->transform()->SetParent(parent, false);
  obj->transform()->SetPosition(position);
  obj->transform()->SetRotation(rotation);
  // The template's components wake together, after the whole object is built.
  BeginDeferredAwake();
  if (t->build) t->build(*obj);
  EndDeferredAwake();
  return obj;
}

void World::AwakeComponent(Component* c) {
  // While any build is open, components only queue; EndDeferredAwake passes them here again.
  if (deferDepth_ > 0) { deferredAwake_.push_back(c); return; }
  Behaviour* b = c->behaviour_;
  if (!b || b->awoken_) return;
  GameObject* obj = b->gameObject();
  if (!obj->activeInHierarchy()) return;  // an inactive object's behaviours wake when it is activated
  // Set before the call so that an Awake that leads back here does not run twice.
  b->awoken_ = true;
  b->Awake();
  // Awake may have destroyed its own object. The memory is still there, but OnEnable and Start
  // must not follow.
  if (obj->destroyed()) return;
  if (b->enabled_) b->OnEnable();
  // Queued even when disabled; Start then waits until the behaviour is enabled.
  pendingStart_.push_back(b);
}

void World::BeginDeferredAwake() { ++deferDepth_; }

void World::EndDeferredAwake() {
  // Builds nest: a template instantiated inside another's recipe leaves the depth at 1, and its
  // components wake with the outer one's.
  if (--deferDepth_ > 0) return;
  std::vector<Component*> due;
  // Swapped out first because an Awake may instantiate a template, which fills and drains
  // deferredAwake_ again.
  due.swap(deferredAwake_);
  // Components may be destroyed by an earlier Awake; check liveness through their object.
  std::vector<std::pair<Component*, uint64_t>> live;
  // The ids are read before any Awake runs, so the later check need not touch a component that may
  // be gone.
  for (Component* c : due) live.emplace_back(c, c->gameObject()->id());
  for (auto& [c, id] : live)
    if (IsAlive(id)) AwakeComponent(c);
}

void World::RunPendingStarts() {
  // Most calls find only behaviours that wait for their object to be activated: answer those without
  // building lists. (Entries are valid objects here: the ones removed went out with FlushDestroyed.)
  auto ready = [](const Behaviour* b) { return !b->gameObject()->destroyed_ && !b->started_ && b->isActiveAndEnabled(); };
  if (std::none_of(pendingStart_.begin(), pendingStart_.end(), ready)) {
    std::erase_if(pendingStart_, [](const Behaviour* b) { return b->gameObject()->destroyed_ || b->started_; });
    return;
  }
  // Start may create behaviours, which land in the emptied pendingStart_; another round starts
  // them within this call.
  while (!pendingStart_.empty()) {
    std::vector<Behaviour*> due;
    due.swap(pendingStart_);
    std::vector<std::pair<Behaviour*, uint64_t>> live;
    for (Behaviour* b : due) live.emplace_back(b, b->gameObject()->id());
    for (auto& [b, id] : live) {
      if (!IsAlive(id) || b->started_) continue;
      if (!b->isActiveAndEnabled()) { pendingStart_.push_back(b); continue; }
      // Set before Start, so a nested pass does not start it again.
      b->started_ = true;
      b->Start();
    }
    // Behaviours that are inactive stay pending; stop when only those are left.
    bool anyReady = false;
    for (Behaviour* b : pendingStart_)
      if (IsAlive(b->gameObject()->id()) && b->isActiveAndEnabled()) anyReady = true;
    if (!anyReady) break;
  }
  // Drop dead entries so the list does not grow.
  std::erase_if(pendingStart_, [this](Behaviour* b) { return !IsAlive(b->gameObject()->id()); });
}

void World::Destroy(GameObject* obj, float delay) {
  if (!obj || obj->destroyed_) return;
  if (delay > 0) {
    // Stores the id, not the pointer, since the object may go earlier. At time 12 a delay of 3
    // falls due at 15.
    delayed_.emplace_back(Time::time + delay, obj->id());
    return;
  }
  // The object and its children go; callbacks stop at once, memory goes at the end of the frame.
  std::vector<GameObject*> stack{obj};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    if (o->destroyed_) continue;
    // Marked before the callbacks, so a Destroy of the same object from OnDisable or OnDestroy
    // returns at once.
    o->destroyed_ = true;
    anyDestroyed_ = true;
    for (auto& c : o->components_)
      if (Behaviour* b = c->behaviour_) {
        StopAllCoroutines(b);
        if (b->awoken_) {
          // An object switched off by SetActive has already had its OnDisable.
          if (b->enabled_ && o->active_) b->OnDisable();
          b->OnDestroy();
        }
      }
    // Read after the callbacks, so children attached during them go too.
    for (Transform* child : o->transform_.children_) stack.push_back(child->owner_);
  }
}

void World::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  // The root of the hierarchy is what is kept.
  Transform* t = obj->transform();
  while (t->parent()) t = t->parent();
  t->gameObject()->keep_ = true;
}

// False from the moment Destroy marks the object, although its memory lasts until FlushDestroyed.
bool World::IsAlive(uint64_t id) const {
  auto it = byId_.find(id);
  return it != byId_.end() && !it->second->destroyed_;
}

GameObject* World::FindWithTag(const std::string& tag) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindGameObjectsWithTag(const std::string& tag) const {
  std::vector<GameObject*> out;
  for (auto& o : objects_)
    if (!o->destroyed_ && o->tag == tag && o->activeInHierarchy()) out.push_back(o.get());
  return out;
}

GameObject* World::Find(const std::string& name) const {
  for (auto& o : objects_)
    if (!o->destroyed_ && o->name == name && o->activeInHierarchy()) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::Objects() const {
  std::vector<GameObject*> out;
  out.reserve(objects_.size());
  for (auto& o : objects_)
    if (!o->destroyed_) out.push_back(o.get());
  return out;
}

std::vector<Behaviour*> World::Behaviours() const {
  if (!behaviourCacheValid_) {
    behaviourCache_.clear();
    for (auto& o : objects_)
      for (auto& c : o->components_)
        if (c->behaviour_) behaviourCache_.push_back(c->behaviour_);
    behaviourCacheValid_ = true;
  }
  std::vector<Behaviour*> out;
  out.reserve(behaviourCache_.size());
  for (Behaviour* b : behaviourCache_)
    if (!b->gameObject()->destroyed_) out.push_back(b);
  return out;
}

void World::SnapshotBehaviours(std::vector<Behaviour*>& out) const {
  if (!behaviourCacheValid_) Behaviours();   // rebuilds the cache
  // Unlike Behaviours(), copies without filtering, and assign reuses the capacity of out.
  out.assign(behaviourCache_.begin(), behaviourCache_.end());
}

void World::DestroyDue(double now) {
  if (delayed_.empty()) return;
  // Ids are collected first because Destroy runs callbacks that may add to delayed_ while it is
  // being filtered. Each is checked again, as an earlier one may have taken its children along.
  std::vector<uint64_t> due;
  std::erase_if(delayed_, [&](const std::pair<double, uint64_t>& d) {
    if (d.first > now) return false;
    due.push_back(d.second);
    return true;
  });
  for (uint64_t id : due)
    if (IsAlive(id)) Destroy(byId_[id]);
}

void World::FlushDestroyed() {
  if (!anyDestroyed_) return;
  anyDestroyed_ = false;
  std::vector<std::unique_ptr<GameObject>> dead;
  std::vector<std::unique_ptr<GameObject>> alive;
  alive.reserve(objects_.size());
  for (auto& o : objects_) {
    if (o->destroyed_) { byId_.erase(o->id()); dead.push_back(std::move(o)); }
    else alive.push_back(std::move(o));
  }
  objects_.swap(alive);
  // The cache keeps its order without the behaviours of the objects that go.
  if (behaviourCacheValid_)
    std::erase_if(behaviourCache_, [](Behaviour* b) { return b->gameObject()->destroyed_; });
  // These filters read b->gameObject(), so they must run before dead.clear() frees the objects.
  std::erase_if(pendingStart_, [this](Behaviour* b) { return !byId_.count(b->gameObject()->id()); });
  dead.clear();  // destructors detach transforms
}

void World::DestroyAllNotKept() {
  for (auto& o : objects_) {
    if (o->destroyed_) continue;
    // A kept object keeps its whole hierarchy; find the root.
    const Transform* t = o->transform();
    while (t->parent()) t = t->parent();
    if (!t->gameObject()->keep_) Destroy(o.get());
  }
  FlushDestroyed();
  // Kept objects retain their delayed destroys across the load.
  std::erase_if(delayed_, [this](const std::pair<double, uint64_t>& d) { return !IsAlive(d.second); });
}

void World::Clear() {
  // Goes through Destroy so that OnDisable and OnDestroy still run. The id counter is not reset,
  // so a Ref from before the clear cannot match a new object.
  for (auto& o : objects_) Destroy(o.get());
  FlushDestroyed();
  objects_.clear();
  behaviourCacheValid_ = false;
  byId_.clear();
  delayed_.clear();
  pendingStart_.clear();
  deferredAwake_.clear();
  deferDepth_ = 0;
}

void World::Remove(GameObject* obj) { Destroy(obj); }

}  // namespace engine
