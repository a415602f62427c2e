// Every seed and every saved finding of the fuzzing runs, fed through its reader in the
// ordinary build, so a mended fault stays mended without a fuzzer at hand.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "FuzzTargets.h"

namespace {

namespace fs = std::filesystem;
using Reader = int (*)(const std::uint8_t *, std::size_t);

// Files of tests/fuzz/<kind>/<harness>, in name order; a missing folder holds none.
std::vector<fs::path> Inputs(const char *kind, const char *harness) {
  std::vector<fs::path> files;
  std::error_code ec;
  const fs::path folder = fs::path(VORPANE_FUZZ_DIR) / kind / harness;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
    if (it->is_regular_file() && it->path().filename().string()[0] != '.') files.push_back(it->path());
  std::sort(files.begin(), files.end());
  return files;
}

int Replay(const char *harness, Reader reader) {
  int fed = 0;
  for (const char *kind : {"corpus", "crashes"})
    for (const fs::path &file : Inputs(kind, harness)) {
      std::ifstream in(file, std::ios::binary);
      const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
      SCOPED_TRACE(file.string());
      reader(reinterpret_cast<const std::uint8_t *>(bytes.data()), bytes.size());
      ++fed;
    }
  return fed;
}

}  // namespace

// Every harness has seeds: an empty folder would mean a path went wrong.
TEST(FuzzReplay, Lexicon) { EXPECT_GT(Replay("lexicon", vorpane::fuzz::FuzzLexicon), 0); }
TEST(FuzzReplay, SavedGame) { EXPECT_GT(Replay("savedgame", vorpane::fuzz::FuzzSavedGame), 0); }
TEST(FuzzReplay, Settings) { EXPECT_GT(Replay("settings", vorpane::fuzz::FuzzSettings), 0); }
#ifdef VORPANE_FUZZ_GUI
TEST(FuzzReplay, Style) { EXPECT_GT(Replay("style", vorpane::fuzz::FuzzStyle), 0); }
TEST(FuzzReplay, Jpeg) { EXPECT_GT(Replay("jpeg", vorpane::fuzz::FuzzJpeg), 0); }
TEST(FuzzReplay, Message) { EXPECT_GT(Replay("message", vorpane::fuzz::FuzzMessage), 0); }
#endif
