// Edits that fail part-way, and edits stopped at each step with other dictionaries
// missing or damaged: the words of every dictionary stay where they belong.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <memory>

#include "lexicon/LexiconTestSupport.h"
#include "engine/Dictionaries.h"
#include "engine/Game.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"
#include "shell/HeadlessShell.h"

using namespace vorpane;
using namespace lexicon_test;
namespace fs = std::filesystem;

namespace {

using Words = std::vector<std::string>;

// kNew is kOld with BA inserted. Both keep the order RebuildWords returns, each initial letter
// before its words, so whole vectors can be compared.
const Words kOld = {"B", "BE", "BED", "C", "CATS", "COT", "E", "EGG"};
const Words kNew = {"B", "BA", "BE", "BED", "C", "CATS", "COT", "E", "EGG"};  // BA added

// A file that fails to load yields an empty list, which never equals kOld or kNew, so a missing or
// damaged file fails the comparison.
Words FileWords(const std::string &path) {
  auto fresh = std::make_unique<LexiconStore>();
  if (!fresh->LoadLexicon(path).ok()) return {};
  return RebuildWords(*fresh);
}

// Writing more than a few bytes fails as on a full disk.
class FullDisk {
 public:
  // Ignoring SIGXFSZ makes a write past the 16-byte soft limit fail with an error (strerror "File
  // too large") instead of ending the test process. The destructor restores both the limit and the
  // handler.
  FullDisk() {
    getrlimit(RLIMIT_FSIZE, &saved_);
    previous_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit tiny = saved_;
    tiny.rlim_cur = 16;
    setrlimit(RLIMIT_FSIZE, &tiny);
  }
  ~FullDisk() {
    setrlimit(RLIMIT_FSIZE, &saved_);
    std::signal(SIGXFSZ, previous_);
  }

 private:
  rlimit saved_{};
  void (*previous_)(int) = nullptr;
};

// The folder cannot be written to, even when the tests run as root (who then acts as
// nobody meanwhile).
class ReadOnlyFolder {
 public:
  // Root bypasses permission bits, so the guard also drops the effective uid to 65534. asNobody_
  // records whether that worked.
  explicit ReadOnlyFolder(const fs::path &folder) : folder_(folder) {
    fs::permissions(folder_, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                                 fs::perms::group_exec | fs::perms::others_read | fs::perms::others_exec);
    if (::geteuid() == 0) asNobody_ = ::seteuid(65534) == 0;
  }
  ~ReadOnlyFolder() {
    // Root is restored before the permission change, because the unprivileged uid does not own the
    // folder and could not change its permissions.
    if (asNobody_) (void)::seteuid(0);
    fs::permissions(folder_, fs::perms::owner_all);
  }

 private:
  fs::path folder_;
  bool asNobody_ = false;
};

struct FaultFixture : ::testing::Test {
  TempFolder dir;
  std::string path = dir.file("English(UK).vr1");
  std::unique_ptr<LexiconStore> store = std::make_unique<LexiconStore>();

  void SetUp() override {
    WriteFile(path, LexiconBytes(kOld));
    ASSERT_TRUE(store->LoadLexicon(path).ok());
  }
};

}  // namespace

// Each lambda scopes its guard, so the limit or permissions are lifted before the checks read the
// file. A failed edit must report its reason and path, leave the bytes and the store as kOld, and
// leave no edit temp file.
TEST_F(FaultFixture, FailedEditSaysWhyAndChangesNothing) {
  const std::string before = ReadFile(path);
  struct Case {
    const char *name;
    std::function<Result<>()> edit;
    const char *reason;
  } cases[] = {
      {"add on a full disk",
       [&] {
         FullDisk full;
         return AddLexiconWord(*store, path, "BA");
       },
       "too large"},
      {"delete on a full disk",
       [&] {
         FullDisk full;
         return DeleteLexiconWord(*store, path, "BED");
       },
       "too large"},
      {"add in a read-only folder",
       [&] {
         ReadOnlyFolder readOnly(dir.path());
         return AddLexiconWord(*store, path, "BA");
       },
       "ermission denied"},
      {"delete in a read-only folder",
       [&] {
         ReadOnlyFolder readOnly(dir.path());
         return DeleteLexiconWord(*store, path, "BED");
       },
       "ermission denied"},
  };
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const Result<> result = c.edit();
    EXPECT_FALSE(result.ok());
    EXPECT_NE(result.message().find(c.reason), std::string::npos) << result.message();
    EXPECT_NE(result.message().find(path), std::string::npos) << result.message();
    EXPECT_EQ(ReadFile(path), before);
    EXPECT_FALSE(fs::exists(EditTempPath(path)));
    EXPECT_EQ(RebuildWords(*store), kOld);
  }
}

namespace {

const char *const kFiles[] = {"English(UK).vr1", "English(US).vr1", "OSPD.vr1"};

struct StoppedEdit {};

}  // namespace

// Dictionary 0 is edited and stopped at each step, while dictionary 1 is missing and
// dictionary 2 is damaged; the next start gives dictionary 0 its old or new words and
// lends them to no other.
TEST(StoppedEdit, EachStepRecoversTheEditedDictionaryOnly) {
  // Truncated to 5 bytes, dictionary 2 exists but cannot load. Recovery must not treat it as the
  // edit's owner or overwrite it.
  const std::string damaged = LexiconBytes({"O", "OSPD"}).substr(0, 5);
  struct Case {
    EditStep stop;
    Words expected;
  } cases[] = {
      {EditStep::OldMovedAside, kOld}, {EditStep::NewFileCreated, kOld}, {EditStep::NewFileWritten, kNew},
      {EditStep::NewFileLoaded, kNew}, {EditStep::Finished, kNew},
  };
  // Stopping before NewFileWritten must yield the old words, and from NewFileWritten on the new
  // ones. Varying the selection shows that recovery does not depend on which dictionary is
  // selected.
  for (const int selected : {0, 1, 2}) {
    for (const Case &c : cases) {
      SCOPED_TRACE("step " + std::to_string(static_cast<int>(c.stop)) + ", selected " + std::to_string(selected));
      TempFolder dir;
      HeadlessShell shell;
      Game game{shell};
      game.Paths.DataFolder = dir.folder();
      game.State.SelectedDictionary = selected;
      const std::string edited = dir.file(kFiles[0]);
      WriteFile(edited, LexiconBytes(kOld));
      WriteFile(dir.file(kFiles[2]), damaged);
      auto store = std::make_unique<LexiconStore>();
      ASSERT_TRUE(store->LoadLexicon(edited).ok());
      // The callback runs at each EditStep. Throwing at c.stop abandons the edit with the files
      // exactly as that step left them.
      EXPECT_THROW(AddLexiconWord(*store, edited, "BA",
                                  [&](EditStep step) {
                                    if (step == c.stop) throw StoppedEdit{};
                                  }),
                   StoppedEdit);

      ASSERT_TRUE(CheckDictionaries(game));
      EXPECT_EQ(FileWords(edited), c.expected);
      EXPECT_FALSE(fs::exists(dir.file(kFiles[1])));
      EXPECT_EQ(ReadFile(dir.file(kFiles[2])), damaged);
      for (const char *file : kFiles) EXPECT_FALSE(fs::exists(EditTempPath(dir.file(file)))) << file;
      EXPECT_EQ(game.State.DictionaryTable[1].Caption, "Missing File");
    }
  }
}

// An older version's temp.$$$ is still put back when its owner is the only candidate.
TEST(StoppedEdit, OwnerlessTempOfAnOlderVersionIsRecovered) {
  // With entry 0 and entry 2 present, entry 1 is the only candidate, so the ownerless temp.$$$
  // becomes English(US).vr1.
  TempFolder dir;
  HeadlessShell shell;
  Game game{shell};
  game.Paths.DataFolder = dir.folder();
  WriteFile(dir.file(kFiles[0]), LexiconBytes({"U", "UK"}));
  WriteFile(dir.file(kFiles[2]), LexiconBytes({"O", "OSPD"}));
  WriteFile(dir.file(TempFileName), LexiconBytes({"U", "US"}));
  ASSERT_TRUE(CheckDictionaries(game));
  EXPECT_EQ(FileWords(dir.file(kFiles[1])), (Words{"U", "US"}));
  EXPECT_FALSE(fs::exists(dir.file(TempFileName)));
}
