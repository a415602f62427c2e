// The lexicon files the build makes from the scowl lists, and vorpane-cli over them.
#include <gtest/gtest.h>
#include <sys/wait.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <set>

#include "LexiconTestSupport.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

using namespace vorpane;
using namespace lexicon_test;
namespace fs = std::filesystem;

namespace {

// exitCode stays -1 when the process could not start or did not exit normally.
struct CliRun {
  int exitCode = -1;
  std::string out;
  std::string err;
};

// Single-quotes one shell word; an inner quote becomes '\'' (close, escaped quote, reopen), so
// it's turns into 'it'\''s'.
std::string Quoted(const std::string &text) {
  std::string out = "'";
  for (const char ch : text) {
    if (ch == '\'')
      out += "'\\''";
    else
      out += ch;
  }
  return out + "'";
}

// Runs the CLI through the shell: stdout comes back through the pipe, and stderr goes to a
// temporary file read after pclose. That file lives in a temporary folder that lasts for the whole
// call.
CliRun RunCli(const std::vector<std::string> &args) {
  TempFolder dir;
  std::string command = Quoted(VORPANE_CLI);
  for (const std::string &arg : args) command += " " + Quoted(arg);
  command += " 2>" + Quoted(dir.file("err"));
  CliRun run;
  std::FILE *pipe = ::popen(command.c_str(), "r");
  if (!pipe) return run;
  char buffer[65536];
  std::size_t got = 0;
  while ((got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.out.append(buffer, got);
  const int status = ::pclose(pipe);
  // WEXITSTATUS is only meaningful after a normal exit; a run ended by a signal gives -1.
  run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  run.err = ReadFile(dir.path() / "err");
  return run;
}

// Splits on LF; a trailing LF adds no empty last line, but blank inner lines stay as empty
// strings. "a\nb\n" gives {a, b}, and "" gives {}.
std::vector<std::string> Lines(const std::string &text) {
  std::vector<std::string> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    const std::size_t end = text.find('\n', start);
    lines.push_back(text.substr(start, end - start));
    if (end == std::string::npos) break;
    start = end + 1;
  }
  return lines;
}

// Whether a scowl line is one the lexicon keeps: lower-case a..z only, every q followed
// by u. (A hand-written scan: std::regex alone took a third of this file's compile time.)
bool Kept(const std::string &line) {
  if (line.empty()) return false;
  for (std::size_t i = 0; i < line.size(); ++i) {
    const char ch = line[i];
    if (ch < 'a' || ch > 'z') return false;
    // The ++i steps over the u, so scanning resumes after it; a q at the end, or one followed by
    // anything else, rejects the line.
    if (ch == 'q' && (i + 1 == line.size() || line[++i] != 'u')) return false;
  }
  return true;
}

// What a lexicon built from these scowl lists must hold, worked out here on its own:
// lower-case a..z only, q always followed by u (stored without it), 2..10 letters, and
// a one-letter head for every initial letter.
std::vector<std::string> ExpectedEntries(const std::vector<std::string> &categories, int maxSize) {
  // The set removes duplicates and keeps entries in byte order, which is the order dump prints.
  std::set<std::string> entries;
  for (const std::string &category : categories)
    for (const int size : {10, 20, 35, 40, 50, 55, 60, 70, 80, 95}) {
      // Lists above the lexicon's maximum size are left out, and missing ones are skipped.
      if (size > maxSize) continue;
      const fs::path file = fs::path(VORPANE_SCOWL_DIR) / (category + "-words." + std::to_string(size));
      if (!fs::exists(file)) continue;
      for (std::string line : Lines(ReadFile(file))) {
        // Drops a CR so word lists with DOS line ends read the same.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (!Kept(line)) continue;
        std::string stored;
        for (std::size_t i = 0; i < line.size(); ++i) {
          stored += static_cast<char>(std::toupper(static_cast<unsigned char>(line[i])));
          // Skips the u after each q: queen is stored as QEEN, and the 2..10 limit applies to this
          // stored length.
          if (line[i] == 'q') ++i;
        }
        if (stored.size() < 2 || stored.size() > 10) continue;
        entries.insert(stored);
        // The one-letter head for the word's first letter.
        entries.insert(stored.substr(0, 1));
      }
    }
  return {entries.begin(), entries.end()};
}

struct Shipped {
  const char *file;
  std::vector<std::string> categories;
  int maxSize;
};

const Shipped kShipped[] = {
    {"English(UK).vr1", {"english", "british"}, 70},
    {"English(US).vr1", {"english", "american"}, 70},
    {"OSPD.vr1", {"english", "american", "british", "variant_1", "variant_2"}, 80},
};

// Only the smallest english list is probed to tell whether the scowl lists are installed at all.
bool HaveScowl() { return fs::exists(fs::path(VORPANE_SCOWL_DIR) / "english-words.10"); }

}  // namespace

TEST(BuiltLexicons, DumpHoldsExactlyTheKeptWordsAndCheckAgrees) {
  if (!HaveScowl()) GTEST_SKIP() << "the scowl word lists are not installed";
  auto store = std::make_unique<LexiconStore>();
  for (const Shipped &shipped : kShipped) {
    SCOPED_TRACE(shipped.file);
    const std::string path = (fs::path(VORPANE_LEXICON_DIR) / shipped.file).string();
    ASSERT_TRUE(fs::exists(path)) << path;
    const std::vector<std::string> expected = ExpectedEntries(shipped.categories, shipped.maxSize);

    const CliRun dump = RunCli({"lexicon", "dump", path});
    ASSERT_EQ(dump.exitCode, 0) << dump.err;
    const std::vector<std::string> dumped = Lines(dump.out);
    EXPECT_EQ(dumped.size(), expected.size());
    EXPECT_TRUE(dumped == expected);  // sorted, heads included
    EXPECT_TRUE(std::is_sorted(dumped.begin(), dumped.end()));

    // Every kept word is found, and a changed word only when it is itself kept.
    ASSERT_TRUE(store->LoadLexicon(path).ok());
    const std::set<std::string> known(expected.begin(), expected.end());
    std::vector<std::string> sampleIn;
    std::vector<std::string> sampleOut;
    for (std::size_t i = 0; i < expected.size(); ++i) {
      const std::string &word = expected[i];
      ASSERT_TRUE(IsWord(*store, word)) << word;
      std::string changed = word;
      // The last letter moves up by one, with Z wrapping to A (CAT gives CAU); the store must find
      // it exactly when it is itself a kept entry.
      changed.back() = changed.back() == 'Z' ? 'A' : static_cast<char>(changed.back() + 1);
      ASSERT_EQ(IsWord(*store, changed), known.count(changed) == 1) << changed;
      ASSERT_EQ(IsWord(*store, word + "Q"), known.count(word + "Q") == 1) << word;
      // Every 997th entry goes on the check command line. Even indexes go in lower case, so the
      // CLI's case folding is tested too.
      if (i % 997 == 0) {
        sampleIn.push_back(i % 2 ? word : LowerWord(word));
        if (!known.count(changed)) sampleOut.push_back(changed);
      }
    }
    std::vector<std::string> args = {"lexicon", "check", path};
    args.insert(args.end(), sampleIn.begin(), sampleIn.end());
    args.insert(args.end(), sampleOut.begin(), sampleOut.end());
    const CliRun check = RunCli(args);
    ASSERT_EQ(check.exitCode, 0) << check.err;
    std::vector<std::string> expectedLines;
    for (const std::string &w : sampleIn) expectedLines.push_back(w + " 1");
    for (const std::string &w : sampleOut) expectedLines.push_back(w + " 0");
    // check prints one line per word in argument order: the word as given, then 1 or 0.
    EXPECT_EQ(Lines(check.out), expectedLines);
  }
}

TEST(LexiconCli, BuildDumpAndCheckASmallList) {
  TempFolder dir;
  // The comment and the blank line are skipped and the second cat counts once. Canada, it's and qi
  // are rejected, leaving four words: cat, cats, queen and zebra.
  WriteFile(dir.path() / "words.txt", "# test words\ncat\ncats\n\nqueen\nqi\nCanada\nit's\nzebra\ncat\n");
  const std::string out = dir.file("out.vr1");
  const CliRun build = RunCli({"lexicon", "build", dir.file("words.txt"), out});
  ASSERT_EQ(build.exitCode, 0) << build.err;
  // C, AT, S, Q, EEN, Z, EBRA and the six of the terminator.
  EXPECT_EQ(build.out, "4 words, 19 store characters\n");
  const CliRun dump = RunCli({"lexicon", "dump", out});
  EXPECT_EQ(dump.exitCode, 0);
  EXPECT_EQ(dump.out, "C\nCAT\nCATS\nQ\nQEEN\nZ\nZEBRA\n");
  // Both qeen and queen find QEEN. ca is neither a word nor a head, so it gives 0; z is a head, so
  // it gives 1.
  const CliRun check = RunCli({"lexicon", "check", out, "qeen", "queen", "CaTs", "ca", "z"});
  EXPECT_EQ(check.exitCode, 0);
  EXPECT_EQ(check.out, "qeen 1\nqueen 1\nCaTs 1\nca 0\nz 1\n");
}

TEST(LexiconCli, BadInputExitsWithTwoAndOneLine) {
  TempFolder dir;
  WriteFile(dir.path() / "bad.vr1", "not a lexicon");
  struct Case {
    const char *name;
    std::vector<std::string> args;
    const char *reason;
  } cases[] = {
      {"bad file", {"lexicon", "dump", dir.file("bad.vr1")}, "terminator"},
      {"missing file", {"lexicon", "check", dir.file("none.vr1"), "CAT"}, "missing"},
      {"missing word list", {"lexicon", "build", dir.file("none.txt"), dir.file("x.vr1")}, "none.txt"},
      {"unwritable output", {"lexicon", "build", dir.file("bad.vr1"), dir.file("no/such/x.vr1")}, "x.vr1"},
      {"no arguments", {"lexicon"}, "missing arguments"},
      {"check without words", {"lexicon", "check", dir.file("bad.vr1")}, "missing arguments"},
      {"unknown sub-command", {"lexicon", "grow"}, "grow"},
      {"folder as lexicon", {"lexicon", "dump", dir.path().string()}, "unreadable"},
      {"folder as word list", {"lexicon", "build", dir.path().string(), dir.file("x.vr1")}, "cannot read"},
  };
  // Every failure must exit with 2 and write exactly one stderr line naming its reason.
  for (const Case &c : cases) {
    SCOPED_TRACE(c.name);
    const CliRun run = RunCli(c.args);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    EXPECT_NE(run.err.find(c.reason), std::string::npos) << run.err;
  }
  // Besides the error line, a bare lexicon run prints usage on stdout.
  EXPECT_NE(RunCli({"lexicon"}).out.find("usage"), std::string::npos);
}
