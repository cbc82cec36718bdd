// The desktop program's command line.
#pragma once
#include <string>

struct ProgramOptions {
  std::string dataDir;          // --data-dir DIR
  int width = 720, height = 1280;   // --size WxH
  bool headless = false;        // --headless
  long frames = -1;             // --frames N
  double seconds = -1;          // --seconds S
  std::string script;           // --script FILE
  std::string scene;            // --scene NAME
  long long seed = -1;          // --seed N (-1: random)
  std::string lang;             // --lang CODE
  std::string culture;          // --culture NAME
  std::string screenshot;       // --screenshot FILE.png (at the end of the run)
  bool help = false;            // --help
};

// Parses argv; false with a message on a bad option.
bool ParseOptions(int argc, char** argv, ProgramOptions& out, std::string& error);
const char* UsageText();
