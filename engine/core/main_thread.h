// Work handed to the main thread by providers that run elsewhere (web requests, services).
// The frame loop drains the queue once per frame, before the per-frame updates.
#pragma once
#include <functional>

namespace engine {

void PostToMainThread(std::function<void()> work);   // thread-safe; runs at the next drain
int DrainMainThreadQueue();                          // main thread: runs what was posted, returns how many

}  // namespace engine
