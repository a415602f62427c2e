#include <memory>
#include <string>

#include "FuzzTargets.h"
#include "lexicon/LexiconStore.h"
#include "lexicon/LexiconWords.h"

namespace vorpane::fuzz {

int FuzzLexicon(const std::uint8_t *data, std::size_t size) {
  // The store is large; one for the whole run, as the game has.
  static const std::unique_ptr<LexiconStore> store = std::make_unique<LexiconStore>();
  const std::string bytes(reinterpret_cast<const char *>(data), size);
  const Result<> result = store->LoadLexiconBytes(bytes, "fuzz.vr1");
  if (result.ok() != LexiconProblem(bytes).empty()) Broken("the load and the check disagree");
  if (!result.ok()) {
    if (result.message().find("fuzz.vr1") == std::string::npos) Broken("a refusal does not name the file");
    return 0;
  }
  // An accepted file is exactly what the writer makes of its words, so the next edit
  // writes back what was read.
  const std::vector<std::string> words = RebuildWords(*store);
  std::string again;
  std::string previous;
  for (const std::string &word : words) {
    WriteLexiconWord(again, word, previous);
    previous = word;
  }
  WriteLexiconWord(again, TerminatorWord, previous);
  if (again != bytes) Broken("an accepted lexicon does not write back the same");
  for (const std::string &word : words)
    if (!IsWord(*store, word)) Broken("a stored word is not found");
  return 0;
}

}  // namespace vorpane::fuzz
