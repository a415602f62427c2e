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

// A sound file that fills exactly `characters` places of the store: the head A, ten-letter
// A words counted upward, and a Z block that takes up the last few places.
inline std::string FileOfCharacters(int characters, std::string *lastWord = nullptr) {
  std::vector<std::string> words = {"A"};
  int count = 6 + 1;  // the terminator and the head
  std::string word = "AAAAAAAAAA";
  std::string previous = "A";
  while (characters - count > 10) {
    std::size_t shared = 0;
    while (shared < previous.size() && word[shared] == previous[shared]) ++shared;
    count += static_cast<int>(word.size() - shared);
    words.push_back(word);
    previous = word;
    for (std::size_t i = word.size() - 1; word[i]++ == 'Z'; --i) word[i] = 'A';
  }
  const int rest = characters - count;
  if (rest >= 1) words.push_back("Z");
  if (rest >= 2) words.push_back("Z" + std::string(static_cast<std::size_t>(rest - 1), 'B'));
  if (lastWord) *lastWord = words.back();
  return LexiconBytes(words);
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
