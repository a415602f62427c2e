// Small hand-made lexicons and throw-away folders for the lexicon tests.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <vector>

#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

namespace lexicon_test {

// The file bytes of the given stored words, written in the order given, plus the terminator.
inline std::string LexiconBytes(const std::vector<std::string> &words) {
  std::string bytes;
  std::string previous;
  for (const std::string &word : words) {
    vorpane::WriteLexiconWord(bytes, word, previous);
    previous = word;
  }
  vorpane::WriteLexiconWord(bytes, vorpane::TerminatorWord, previous);
  return bytes;
}

inline void WriteFile(const std::filesystem::path &path, const std::string &bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
}

inline std::string ReadFile(const std::filesystem::path &path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// A fresh folder that is removed with everything in it at the end of the test.
class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "vorpane-lex-XXXXXX").string();
    path_ = ::mkdtemp(pattern.data()) ? pattern : std::string();
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder &) = delete;
  TempFolder &operator=(const TempFolder &) = delete;

  const std::filesystem::path &path() const { return path_; }
  // The folder with a trailing separator, as the game keeps its folders.
  std::string folder() const { return path_.string() + "/"; }
  std::string file(const std::string &name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

}  // namespace lexicon_test
