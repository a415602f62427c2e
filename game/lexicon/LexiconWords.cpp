#include "lexicon/LexiconWords.h"

#include <cstring>
#include <filesystem>
#include <system_error>

#include "base/FileWrite.h"

namespace vorpane {

const char *const TempFileName = "temp.$$$";

std::string EditTempPath(const std::string &lexiconPath) { return lexiconPath + ".$$$"; }

namespace {

namespace fs = std::filesystem;

using Byte = unsigned char;

Byte At(const std::string &s, std::size_t i) { return static_cast<Byte>(s[i]); }

bool IsStoredLetters(const std::string &word) {
  if (word.empty() || word.size() > 10) return false;
  for (const char ch : word)
    if (ch < 'A' || ch > 'Z') return false;
  return true;
}

// The message of an edit refused because the file is not the one the store came from.
std::string Untouched(const std::string &lexiconPath, const std::string &change) {
  return "the dictionary file \"" + lexiconPath + "\" " + change +
         ", so it is left as it is";
}

void Notify(const EditObserver &observer, EditStep step) {
  if (observer) observer(step);
}

// The edit protocol shared by adding and deleting: keep the old file under its edit
// name while the new one is written, check that the new one loads, and only then let
// the old go. At any moment one of the two names holds a complete lexicon, and
// RecoverInterruptedEdit knows which.
Result<> ReplaceLexiconFile(LexiconStore &store, const std::string &lexiconPath, const std::string &bytes,
                                     const EditObserver &observer) {
  const std::string temp = EditTempPath(lexiconPath);
  std::error_code ec;
  if (fs::exists(temp, ec)) {
    fs::remove(temp, ec);
    if (ec) return Fail("Cannot remove \"" + temp + "\": " + ec.message());
  }
  fs::rename(lexiconPath, temp, ec);
  if (ec) return Fail("Cannot rename \"" + lexiconPath + "\": " + ec.message());
  Notify(observer, EditStep::OldMovedAside);

  std::string failure;
  const Result<> written =
      WriteFileSynced(lexiconPath, bytes, [&observer] { Notify(observer, EditStep::NewFileCreated); });
  if (!written.ok()) {
    failure = "Cannot write \"" + lexiconPath + "\": " + std::strerror(written.systemError());
  } else {
    Notify(observer, EditStep::NewFileWritten);
    const Result<> loaded = store.LoadLexicon(lexiconPath);
    if (!loaded.ok()) failure = loaded.message();
  }
  if (!failure.empty()) {
    std::error_code back;
    fs::rename(temp, lexiconPath, back);
    if (back) failure += "; the old file is kept as \"" + temp + "\" (" + back.message() + ")";
    return Fail(failure);
  }
  Notify(observer, EditStep::NewFileLoaded);
  fs::remove(temp, ec);  // a leftover is harmless: recovery and the next edit remove it
  Notify(observer, EditStep::Finished);
  return {};
}

}  // namespace

bool IsWord(const LexiconStore &store, const std::string &word) {
  const int length = static_cast<int>(word.size());
  const int n = store.Count();
  if (length < 1 || length > 10 || n == 0) return false;
  const int indexed = store.IndexedWord(word);
  if (indexed >= 0) return indexed == 1;
  // The walk answers for characters the index does not encode.
  const Byte *chars = store.LexiconChars.data();
  const Byte *depth = store.LexiconDepth.data();
  const std::int32_t *next = store.LexiconNext.data();
  const Byte *wordEnd = store.LexiconWordEnd.data();

  std::int32_t i = store.LexiconFirstIndex[At(word, 0)];
  if (i < 1 || i > n) return false;
  std::int32_t prev = depth[i];
  for (;;) {
    if (i < 1 || i > n) return false;
    const Byte c = chars[i];
    const std::int32_t d = depth[i];
    // Climbed out of the subtree, or deeper than the word: it is not there.
    if (d > length || prev > d) return false;
    const Byte s = At(word, static_cast<std::size_t>(d - 1));
    if (s == c) {
      if (d == length && wordEnd[i]) return true;
      ++i;
    } else {
      if (s < c) return false;  // siblings are sorted: the word would have come earlier
      i = next[i];
    }
    prev = d;
  }
}

std::string ExpandQu(const std::string &word) {
  std::string out;
  out.reserve(word.size() * 2);
  for (const char ch : word) {
    out += ch;
    if (ch == 'Q' || ch == 'q') out += 'u';
  }
  return out;
}

std::string StripQu(const std::string &text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text)
    if (ch != 'u') out += ch;
  return out;
}

void WriteLexiconWord(std::string &out, const std::string &word, const std::string &previous) {
  std::size_t p = 0;  // 0-based position of the first difference
  while (p < 10 && p < word.size() && p < previous.size() && word[p] == previous[p]) ++p;
  if (p >= word.size()) return;  // equal to previous, or a prefix of it
  out += static_cast<char>(ComplementByte(UpperByte(At(word, p))));
  out += static_cast<char>(p + 1);
  for (std::size_t i = p + 1; i < word.size(); ++i)
    out += static_cast<char>(ComplementByte(LowerByte(At(word, i))));
}

std::vector<std::string> RebuildWords(const LexiconStore &store) {
  // Every entry but the last (the terminator) ends a word, so one walk in index order
  // gives all words in file order.
  std::vector<std::string> words;
  words.reserve(static_cast<std::size_t>(store.LexiconWordCount) + 32);
  char buffer[10];
  const int n = store.Count();
  for (int k = 1; k <= n; ++k) {
    const int d = store.LexiconDepth[k];
    buffer[d - 1] = static_cast<char>(store.LexiconChars[k]);
    if (store.LexiconWordEnd[k]) words.emplace_back(buffer, static_cast<std::size_t>(d));
  }
  return words;
}

Result<> AddLexiconWord(LexiconStore &store, const std::string &lexiconPath, const std::string &word,
                                 const EditObserver &observer) {
  if (!IsStoredLetters(word))
    return Fail("Cannot add \"" + word + "\": a word is 1 to 10 letters A to Z");
  if (store.Count() == 0) return Fail("Cannot add \"" + word + "\": no lexicon is loaded");
  const std::string changed = store.ChangeSinceLoad(lexiconPath);
  if (!changed.empty()) return Fail("Cannot add \"" + word + "\": " + Untouched(lexiconPath, changed));
  // A new initial letter also gets its block head, which the word lists rely on.
  const std::string head(1, word[0]);
  const bool needHead = store.LexiconFirstIndex[At(word, 0)] == 0 && word.size() > 1;

  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(store.Count()) * 2 + 32);
  std::string previous;
  bool inserted = false;
  auto insert = [&] {
    if (needHead) {
      WriteLexiconWord(bytes, head, previous);
      previous = head;
    }
    WriteLexiconWord(bytes, word, previous);
    previous = word;
    inserted = true;
  };
  for (const std::string &v : RebuildWords(store)) {
    if (!inserted && v > word) insert();
    WriteLexiconWord(bytes, v, previous);
    previous = v;
  }
  if (!inserted) insert();
  WriteLexiconWord(bytes, TerminatorWord, previous);
  return ReplaceLexiconFile(store, lexiconPath, bytes, observer);
}

Result<> DeleteLexiconWord(LexiconStore &store, const std::string &lexiconPath, const std::string &word,
                                    const EditObserver &observer) {
  if (store.Count() == 0) return Fail("Cannot delete \"" + word + "\": no lexicon is loaded");
  const std::string changed = store.ChangeSinceLoad(lexiconPath);
  if (!changed.empty()) return Fail("Cannot delete \"" + word + "\": " + Untouched(lexiconPath, changed));
  std::string bytes;
  bytes.reserve(static_cast<std::size_t>(store.Count()) * 2 + 32);
  std::string previous;
  for (const std::string &stored : RebuildWords(store)) {
    const std::string v = UpperWord(stored);
    if (v == word) continue;
    WriteLexiconWord(bytes, v, previous);
    previous = v;
  }
  WriteLexiconWord(bytes, TerminatorWord, previous);
  return ReplaceLexiconFile(store, lexiconPath, bytes, observer);
}

bool RecoverInterruptedEdit(const std::string &tempPath, const std::string &lexiconPath) {
  const fs::path temp = tempPath;
  std::error_code ec;
  if (!fs::exists(temp, ec)) return false;
  if (LexiconFileProblem(lexiconPath).empty()) return false;  // this file was not cut off
  if (!LexiconFileProblem(temp.string()).empty()) return false;  // nothing sound to restore
  fs::rename(temp, lexiconPath, ec);
  return !ec;
}

}  // namespace vorpane
