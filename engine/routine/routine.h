// Routines: C++20 coroutines resumed by the frame loop. A routine's first part runs inside the call
// that starts it; it then waits on one of the awaitables below and stops with its object.
#pragma once
#include <coroutine>
#include <functional>
#include <memory>

namespace engine {

class Behaviour;

class Routine {
 public:
  struct promise_type {
    uint64_t ownerId = 0;                               // the object whose destruction stops the routine
    Behaviour* owner = nullptr;
    Routine get_return_object() { return Routine(std::coroutine_handle<promise_type>::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception();
  };
  using Handle = std::coroutine_handle<promise_type>;
  Routine() = default;
  explicit Routine(Handle h) : handle_(h) {}
  Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
  Routine& operator=(Routine&& o) noexcept;
  Routine(const Routine&) = delete;
  ~Routine();
  Handle Release() { auto h = handle_; handle_ = {}; return h; }
 private:
  Handle handle_;
};

// Starts a routine owned by `owner` (null: owned by nobody, never stopped). Runs it to its first wait.
// Returns an id that StopRoutine takes.
uint64_t StartCoroutine(Behaviour* owner, Routine routine);
void StopRoutine(uint64_t id);
void StopAllCoroutines(Behaviour* owner);
int ActiveRoutineCount();

// co_await WaitForSeconds{s}: resumes once `s` scaled seconds have passed (checked in the routine phase).
struct WaitForSeconds {
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// co_await WaitForEndOfFrame{}: resumes after this frame's GUI passes.
struct WaitForEndOfFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// co_await NextFrame{}: resumes in the next frame's routine phase.
struct NextFrame {
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// co_await WaitUntil{pred}: resumes in the first routine phase in which pred() is true.
struct WaitUntil {
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle h);
  void await_resume() const noexcept {}
};

// Awaits anything with isDone() (a web request, a service call).
template <class Request>
WaitUntil WaitFor(std::shared_ptr<Request> request) {
  return WaitUntil{[request] { return request->isDone(); }};
}

// Loop internals.
void RunDueRoutines();          // the routine phase of a frame
void RunEndOfFrameRoutines();   // after the GUI passes
void StopAllRoutines();         // quit, tests

}  // namespace engine
