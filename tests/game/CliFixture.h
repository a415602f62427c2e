// The command tests' fixture: a private folder holding the common lexicon, and
// vorpane-cli run with arguments, its output, errors and exit code kept.
#pragma once

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "GameTestSupport.h"
#include "lexicon/LexiconBuilder.h"

namespace vorpane::testing {

// exitCode stays -1 when the command cannot be started or does not exit normally.
struct CliResult {
  int exitCode = -1;
  std::string out;
  std::string err;
};

class CliFixture : public ::testing::Test {
 protected:
  // prefix names the folder, with the process and the test after it.
  explicit CliFixture(std::string prefix) : prefix_(std::move(prefix)) {}

  // The folder name joins the prefix, the process id and the test name, so concurrent processes
  // and tests each get their own folder. The lexicon built from the common word list is written
  // there.
  void SetUp() override {
    folder_ = std::filesystem::temp_directory_path() /
              (prefix_ + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::create_directories(folder_);
    std::ofstream(Path("common.vr1"), std::ios::binary) << BuildLexicon(CommonWords()).bytes;
  }
  // The error_code form keeps a failed removal from throwing in TearDown.
  void TearDown() override {
    std::error_code ec;
    std::filesystem::remove_all(folder_, ec);
  }
  std::string Path(const std::string &name) const { return (folder_ / name).string(); }
  std::string Lexicon() const { return "--lexicon '" + Path("common.vr1") + "'"; }

  // Runs VORPANE_CLI through the shell with popen. Standard output comes back through the pipe,
  // while standard error goes to stderr.txt in the folder, overwritten by each run.
  CliResult Run(const std::string &arguments) {
    const std::string command = std::string(VORPANE_CLI) + " " + arguments + " 2>'" + Path("stderr.txt") + "'";
    CliResult result;
    FILE *pipe = ::popen(command.c_str(), "r");
    if (!pipe) return result;
    // The pipe is read in chunks until end of file, so the whole output is kept whatever its size.
    char buffer[4096];
    size_t n;
    while ((n = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) result.out.append(buffer, n);
    const int status = ::pclose(pipe);
    result.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    // Read after pclose, once the command has finished writing it.
    result.err = ReadFile("stderr.txt");
    return result;
  }

  // The whole file as bytes, or an empty string when it cannot be opened.
  std::string ReadFile(const std::string &name) const {
    std::ifstream in(Path(name), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  }

  // Protected so tests can name the folder itself, as the refusal test does.
  std::filesystem::path folder_;

 private:
  std::string prefix_;
};

}  // namespace vorpane::testing
