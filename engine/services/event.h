// Events of the service providers: handlers subscribe with a std::function and get a token back;
// every raise is delivered through the main-thread queue, to the handlers subscribed at delivery time.
#pragma once
#include <functional>
#include <map>
#include <memory>

#include "engine/core/main_thread.h"

namespace engine {

// Tokens are unique across every event, so a provider may unsubscribe one token from all its events.
inline int NextServiceEventToken() {
  static int next = 1;
  return next++;
}

template <class... Args>
class ServiceEvent {
 public:
  using Handler = std::function<void(const Args&...)>;
  int Subscribe(Handler handler) {                  // returns the token Unsubscribe takes
    int token = NextServiceEventToken();
    state_->handlers.emplace(token, std::move(handler));
    return token;
  }
  void Unsubscribe(int token) { state_->handlers.erase(token); }
  int SubscriberCount() const { return static_cast<int>(state_->handlers.size()); }
  void Raise(Args... args) {                        // any thread; handlers run at the next drain, in raise order
    std::weak_ptr<State> weak = state_;
    PostToMainThread([weak, args...] {
      if (auto state = weak.lock()) Deliver(*state, args...);   // gone with its provider: nobody listens
    });
  }
  void Deliver(const Args&... args) { Deliver(*state_, args...); }   // main thread: runs the handlers now

 private:
  struct State {
    std::map<int, Handler> handlers;
  };
  static void Deliver(State& state, const Args&... args) {
    auto handlers = state.handlers;                 // a handler may subscribe or unsubscribe others
    for (auto& [token, handler] : handlers)
      if (state.handlers.count(token)) handler(args...);
  }
  std::shared_ptr<State> state_ = std::make_shared<State>();
};

// Base of the providers: work posted to the main thread that is dropped if the provider is gone by then.
class ServiceProvider {
 public:
  ServiceProvider() = default;
  ServiceProvider(const ServiceProvider&) = delete;
  ServiceProvider& operator=(const ServiceProvider&) = delete;
  virtual ~ServiceProvider() = default;

 protected:
  void PostWhileAlive(std::function<void()> work) {
    std::weak_ptr<int> alive = alive_;
    PostToMainThread([alive, work = std::move(work)] {
      if (alive.lock()) work();
    });
  }

 private:
  std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

}  // namespace engine
