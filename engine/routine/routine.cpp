// The routine scheduler: every started routine has an entry with what it waits for; the frame loop
// resumes those that are due. A routine stopped while it runs is destroyed once it suspends.
#include "engine/routine/routine.h"

#include <algorithm>
#include <exception>
#include <unordered_map>
#include <vector>

#include "engine/core/log.h"
#include "engine/scene/scene.h"
#include "engine/time/time.h"

namespace engine {
namespace {

enum class WaitKind { None, Seconds, EndOfFrame, NextFrame, Until };

struct Entry {
  Routine::Handle handle;
  Behaviour* owner = nullptr;
  uint64_t ownerObjectId = 0;
  WaitKind kind = WaitKind::None;
  double until = 0;                   // the scaled time a WaitForSeconds ends
  int64_t frame = 0;
  std::function<bool()> predicate;
  bool running = false;
  bool stopRequested = false;
  uint64_t order = 0;                 // start order, so routines resume in the order they started
};

struct Scheduler {
  std::unordered_map<uint64_t, Entry> entries;
  std::unordered_map<void*, uint64_t> byAddress;   // coroutine frame address -> id
  uint64_t nextId = 1;
  uint64_t nextOrder = 1;
};

Scheduler& S() {
  static Scheduler s;
  return s;
}

void Finish(uint64_t id) {
  auto it = S().entries.find(id);
  if (it == S().entries.end()) return;
  Routine::Handle h = it->second.handle;
  S().byAddress.erase(h.address());
  S().entries.erase(it);
  h.destroy();
}

// Resumes one routine; afterwards it is either waiting again, or finished, or stopped.
void Resume(uint64_t id) {
  auto it = S().entries.find(id);
  if (it == S().entries.end()) return;
  Entry& e = it->second;
  if (e.owner && !World::Get().IsAlive(e.ownerObjectId)) { Finish(id); return; }
  e.kind = WaitKind::None;
  e.running = true;
  Routine::Handle h = e.handle;
  h.resume();
  auto again = S().entries.find(id);
  if (again == S().entries.end()) return;
  again->second.running = false;
  if (h.done() || again->second.stopRequested || again->second.kind == WaitKind::None) Finish(id);
}

Entry* Waiter(Routine::Handle h) {
  auto it = S().byAddress.find(h.address());
  if (it == S().byAddress.end()) return nullptr;
  return &S().entries[it->second];
}

// The ids of the routines due now, in start order, in a list reused from call to call (callers copy it).
const std::vector<uint64_t>& DueInOrder(bool endOfFrame) {
  static std::vector<std::pair<uint64_t, uint64_t>> due;  // order, id
  static std::vector<uint64_t> ids;
  due.clear();
  ids.clear();
  for (auto& [id, e] : S().entries) {
    if (e.running) continue;
    bool ready = false;
    switch (e.kind) {
      case WaitKind::Seconds: ready = !endOfFrame && Time::time >= e.until; break;
      case WaitKind::NextFrame: ready = !endOfFrame && Time::frameCount > e.frame; break;
      case WaitKind::Until: ready = !endOfFrame && Time::frameCount > e.frame; break;  // predicate checked at resume
      case WaitKind::EndOfFrame: ready = endOfFrame; break;
      case WaitKind::None: break;
    }
    if (ready) due.emplace_back(e.order, id);
  }
  std::sort(due.begin(), due.end());
  for (auto& d : due) ids.push_back(d.second);
  return ids;
}

}  // namespace

void Routine::promise_type::unhandled_exception() {
  try {
    throw;
  } catch (const std::exception& ex) {
    LogError(std::string("routine: stopped by an exception: ") + ex.what());
  } catch (...) {
    LogError("routine: stopped by an exception");
  }
}

Routine& Routine::operator=(Routine&& o) noexcept {
  if (this != &o) {
    if (handle_) handle_.destroy();
    handle_ = o.handle_;
    o.handle_ = {};
  }
  return *this;
}

Routine::~Routine() {
  if (handle_) handle_.destroy();
}

uint64_t StartCoroutine(Behaviour* owner, Routine routine) {
  Routine::Handle h = routine.Release();
  if (!h) return 0;
  if (owner && (!owner->gameObject() || owner->gameObject()->destroyed())) {
    h.destroy();
    return 0;
  }
  uint64_t id = S().nextId++;
  Entry e;
  e.handle = h;
  e.owner = owner;
  e.ownerObjectId = owner ? owner->gameObject()->id() : 0;
  e.order = S().nextOrder++;
  h.promise().owner = owner;
  h.promise().ownerId = e.ownerObjectId;
  S().entries.emplace(id, std::move(e));
  S().byAddress[h.address()] = id;
  Resume(id);  // the first part runs inside this call
  return id;
}

void StopRoutine(uint64_t id) {
  auto it = S().entries.find(id);
  if (it == S().entries.end()) return;
  if (it->second.running) it->second.stopRequested = true;
  else Finish(id);
}

void StopAllCoroutines(Behaviour* owner) {
  std::vector<uint64_t> ids;
  for (auto& [id, e] : S().entries)
    if (e.owner == owner) ids.push_back(id);
  for (uint64_t id : ids) StopRoutine(id);
}

int ActiveRoutineCount() { return static_cast<int>(S().entries.size()); }

void WaitForSeconds::await_suspend(Routine::Handle h) {
  if (Entry* e = Waiter(h)) { e->kind = WaitKind::Seconds; e->until = Time::time + seconds; }
}

void WaitForEndOfFrame::await_suspend(Routine::Handle h) {
  if (Entry* e = Waiter(h)) e->kind = WaitKind::EndOfFrame;
}

void NextFrame::await_suspend(Routine::Handle h) {
  if (Entry* e = Waiter(h)) { e->kind = WaitKind::NextFrame; e->frame = Time::frameCount; }
}

void WaitUntil::await_suspend(Routine::Handle h) {
  if (Entry* e = Waiter(h)) { e->kind = WaitKind::Until; e->frame = Time::frameCount; e->predicate = predicate; }
}

void RunDueRoutines() {
  // A copy: a resumed routine may start others, which runs the scheduler again.
  std::vector<uint64_t> ids = DueInOrder(false);
  for (uint64_t id : ids) {
    auto it = S().entries.find(id);
    if (it == S().entries.end()) continue;
    if (it->second.kind == WaitKind::Until) {
      if (!it->second.predicate()) continue;
    }
    Resume(id);
  }
}

void RunEndOfFrameRoutines() {
  std::vector<uint64_t> ids = DueInOrder(true);
  for (uint64_t id : ids) Resume(id);
}

void StopAllRoutines() {
  std::vector<uint64_t> ids;
  for (auto& [id, e] : S().entries) ids.push_back(id);
  for (uint64_t id : ids) StopRoutine(id);
}

}  // namespace engine
