// Reading the JSON lines the commands write (transcripts): a small parser of the whole
// JSON grammar, with strings kept as bytes (\u00XX escapes back to the byte written).
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace vorpane::cli {

struct JsonValue {
  enum class Type { Null, Bool, Number, String, Array, Object };
  Type type = Type::Null;
  bool boolean = false;
  double number = 0.0;
  std::string text;
  std::vector<JsonValue> items;
  std::vector<std::pair<std::string, JsonValue>> members;

  // The member called name of an object, or nullptr.
  const JsonValue *Find(const std::string &name) const;
};

// Parses text, which must hold exactly one value; false with a message otherwise.
bool ParseJson(const std::string &text, JsonValue &out, std::string &error);

}  // namespace vorpane::cli
