// The main of a program of several QtTest classes: `program Class [QtTest options]`
// runs Class's tests; with no known class it lists the classes it holds.
#include "QtTestMain.h"

#include <cstdio>
#include <map>
#include <string>

namespace vorpane_test {
namespace {

std::map<std::string, QtTestRun> &Registry() {
  static std::map<std::string, QtTestRun> tests;
  return tests;
}

}  // namespace

bool RegisterQtTest(const char *name, QtTestRun run) { return Registry().emplace(name, run).second; }

}  // namespace vorpane_test

int main(int argc, char *argv[]) {
  const auto &tests = vorpane_test::Registry();
  const auto found = argc > 1 ? tests.find(argv[1]) : tests.end();
  if (found == tests.end()) {
    std::fprintf(stderr, "usage: %s TEST_CLASS [QtTest options]\nTest classes:\n", argv[0]);
    for (const auto &test : tests) std::fprintf(stderr, "  %s\n", test.first.c_str());
    return 2;
  }
  // The class's name leaves the arguments; argv stays null-terminated.
  for (int i = 1; i < argc; ++i) argv[i] = argv[i + 1];
  --argc;
  return found->second(argc, argv);
}
