// The main-thread queue: a mutex-guarded list swapped out at each drain.
#include "engine/core/main_thread.h"

#include <mutex>
#include <vector>

namespace engine {
namespace {
std::mutex queueMutex;
std::vector<std::function<void()>> queue;
}  // namespace

void PostToMainThread(std::function<void()> work) {
  std::lock_guard<std::mutex> lock(queueMutex);
  queue.push_back(std::move(work));
}

int DrainMainThreadQueue() {
  std::vector<std::function<void()>> due;
  {
    std::lock_guard<std::mutex> lock(queueMutex);
    due.swap(queue);
  }
  for (auto& work : due) work();
  return static_cast<int>(due.size());
}

}  // namespace engine
