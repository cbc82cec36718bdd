// Steps the benchmarks share: harness frames painted by the software renderer, a run of the desktop
// program (started without a shell) that must end cleanly, and a folder that goes with the benchmark.
#pragma once
#include <benchmark/benchmark.h>

#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/backend/software_renderer.h"
#include "engine/gui/gui.h"
#include "engine/render/texture.h"
#include "engine/testing/harness.h"

// Each iteration runs one harness frame and paints its display list into a width x height image.
inline void PaintFrames(benchmark::State& state, engine::Harness& h, int width, int height) {
  engine::SoftwareRenderer renderer;
  engine::Texture target(width, height);
  for (auto _ : state) {
    h.Frame();
    renderer.Render(engine::GUI::LastDisplayList(), target);
    benchmark::DoNotOptimize(target);
  }
}

// Runs build/app/corvelle with these arguments once; false when it did not end with code 0.
inline bool RunCorvelleOnce(const std::vector<std::string>& args) {
  const std::string program = std::string(CORVELLE_BENCH_BINARY_DIR) + "/app/corvelle";
  std::vector<char*> argv;
  argv.push_back(const_cast<char*>(program.c_str()));
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  pid_t pid = fork();
  if (pid == 0) {
    execv(program.c_str(), argv.data());
    _exit(127);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

// A fresh folder under /tmp for a benchmark's files (the program's data, a store), removed with everything in
// it at the end.
class ScratchFolder {
 public:
  explicit ScratchFolder(const std::string& prefix) : path_("/tmp/" + prefix + "-XXXXXX") {
    if (!mkdtemp(path_.data())) path_.clear();
  }
  ~ScratchFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  ScratchFolder(const ScratchFolder&) = delete;
  ScratchFolder& operator=(const ScratchFolder&) = delete;
  bool made() const { return !path_.empty(); }
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};
