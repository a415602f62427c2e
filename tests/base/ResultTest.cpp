// The one result type, and the file writer that answers with it.
#include <gtest/gtest.h>

#include <cerrno>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <unistd.h>

#include "base/FileWrite.h"
#include "base/Result.h"

using namespace vorpane;
namespace fs = std::filesystem;

namespace {

// Odd numbers fail with a message naming them, including negatives, since -3 % 2 is -1; even ones
// give n / 2, for example 8 gives 4.
Result<int> Half(int n) {
  if (n % 2 != 0) return Fail(std::to_string(n) + " is odd");
  return n / 2;
}

TEST(Result, HoldsAValueOrTheMessageOfAFailure) {
  const Result<int> half = Half(8);
  ASSERT_TRUE(half.ok());
  EXPECT_EQ(half.value(), 4);
  EXPECT_EQ(half.message(), "");

  const Result<int> odd = Half(7);
  EXPECT_FALSE(odd.ok());
  EXPECT_FALSE(odd);
  EXPECT_EQ(odd.message(), "7 is odd");
  // A failure built from a message alone carries system error 0.
  EXPECT_EQ(odd.systemError(), 0);

  // A default-built Result<> is a success.
  const Result<> done;
  EXPECT_TRUE(done.ok());
  const Result<> refused = Fail("cannot write x: No space left on device", ENOSPC);
  EXPECT_FALSE(refused.ok());
  EXPECT_EQ(refused.systemError(), ENOSPC);
}

class FileWriteTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The folder is named after the process id, and any leftover of that name is removed first, so
    // each test starts empty.
    folder_ = fs::path(::testing::TempDir()) / ("vorpane-filewrite-" + std::to_string(::getpid()));
    fs::remove_all(folder_);
    fs::create_directories(folder_);
  }
  void TearDown() override { fs::remove_all(folder_); }
  std::string Path(const std::string &name) const { return (folder_ / name).string(); }
  static std::string Read(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  fs::path folder_;
};

TEST_F(FileWriteTest, AReplacedFileHoldsTheNewBytesAndNothingIsLeftBeside) {
  std::ofstream(Path("a.ini")) << "old";
  ASSERT_TRUE(ReplaceFileContents(Path("a.ini"), "new").ok());
  EXPECT_EQ(Read(Path("a.ini")), "new");
  // The writer goes through a ".tmp" sibling, as the failure messages show; after success no such
  // file remains.
  EXPECT_FALSE(fs::exists(Path("a.ini.tmp")));
}

TEST_F(FileWriteTest, AFailureSaysWhichStepAndWhyAndKeepsTheOldFile) {
  fs::create_directories(Path("folder"));
  std::ofstream(Path("kept.ini")) << "old";
  // Taking write permission off the folder makes creating kept.ini.tmp fail with EACCES; root
  // ignores mode bits, so that case is only added for other users.
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::remove);
  const bool rootIgnoresModes = ::geteuid() == 0;
  struct Case {
    std::string path;
    int error;
    std::string message;
  };
  std::vector<Case> cases = {
      {Path("folder"), EISDIR, "cannot replace " + Path("folder") + ": Is a directory"},
      {Path("missing/a.ini"), ENOENT, "cannot create " + Path("missing/a.ini.tmp") + ": No such file or directory"},
  };
  if (!rootIgnoresModes)
    cases.push_back({Path("kept.ini"), EACCES, "cannot create " + Path("kept.ini.tmp") + ": Permission denied"});
  for (const Case &c : cases) {
    const Result<> written = ReplaceFileContents(c.path, "new");
    EXPECT_FALSE(written.ok()) << c.path;
    EXPECT_EQ(written.systemError(), c.error) << c.path;
    EXPECT_EQ(written.message(), c.message);
  }
  // Write permission is restored so the check and TearDown's remove_all can work; kept.ini must
  // still hold "old".
  fs::permissions(folder_, fs::perms::owner_write, fs::perm_options::add);
  EXPECT_EQ(Read(Path("kept.ini")), "old");
}

}  // namespace
