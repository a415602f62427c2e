/*
 * Reads one JSON value into a JsonValue tree with a recursive-descent parser that keeps a single
 * position in the text. Document parses a value and then requires that only whitespace remains.
 * Value picks the object, array, string, literal or number reader by the first character, and the
 * readers advance the position and recurse with a depth count. The first failure's reason is kept
 * and reported with the 1-based position where parsing stopped. Object members are kept in written
 * order as name-value pairs, so duplicate names all stay.
 */
#include "JsonRead.h"

#include <cstdlib>

namespace vorpane::cli {

// A linear scan in written order; with a duplicate name the first occurrence wins.
const JsonValue *JsonValue::Find(const std::string &name) const {
  for (const auto &[key, value] : members)
    if (key == name) return &value;
  return nullptr;
}

namespace {

class Parser {
 public:
  explicit Parser(const std::string &text) : text_(text) {}

  bool Document(JsonValue &out, std::string &error) {
    // The comma expression skips trailing whitespace before checking that the whole text was used.
    // For "1 2", the value 1 is read, pos_ stops at '2', and the error is "unexpected text at
    // character 3".
    if (!Value(out, 0) || (Space(), pos_ != text_.size())) {
      error = (error_.empty() ? "unexpected text" : error_) + " at character " + std::to_string(pos_ + 1);
      return false;
    }
    return true;
  }

 private:
  // Values nested more than 64 levels below the top one fail with a message, which bounds the
  // recursion.
  static constexpr int MaxDepth = 64;

  void Space() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' || text_[pos_] == '\r' || text_[pos_] == '\n'))
      ++pos_;
  }
  bool Fail(const char *why) {
    // Only the first reason given is kept, so the innermost failure is the one reported.
    if (error_.empty()) error_ = why;
    return false;
  }
  bool Literal(const char *word) {
    const std::string w(word);
    // compare with a count past the end compares only the shorter tail, so a truncated "tru" fails
    // here too.
    if (text_.compare(pos_, w.size(), w) != 0) return Fail("unknown word");
    pos_ += w.size();
    return true;
  }

  bool Value(JsonValue &out, int depth) {
    if (depth > MaxDepth) return Fail("nested too deeply");
    Space();
    if (pos_ >= text_.size()) return Fail("value missing");
    const char c = text_[pos_];
    if (c == '{') return Object(out, depth);
    if (c == '[') return Array(out, depth);
    if (c == '"') {
      out.type = JsonValue::Type::String;
      return String(out.text);
    }
    if (c == 't' || c == 'f') {
      out.type = JsonValue::Type::Bool;
      out.boolean = c == 't';
      return Literal(c == 't' ? "true" : "false");
    }
    if (c == 'n') {
      out.type = JsonValue::Type::Null;
      return Literal("null");
    }
    return Number(out);
  }

  bool Number(JsonValue &out) {
    const char *start = text_.c_str() + pos_;
    char *end = nullptr;
    const double value = std::strtod(start, &end);
    // strtod also accepts forms such as "+1", ".5" or "inf"; requiring a '-' or a digit first
    // makes those fail as "not a value".
    if (end == start || (*start != '-' && (*start < '0' || *start > '9'))) return Fail("not a value");
    out.type = JsonValue::Type::Number;
    out.number = value;
    pos_ += static_cast<std::size_t>(end - start);
    return true;
  }

  static int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
  }

  bool String(std::string &out) {
    // Called with pos_ on the opening quote; on success pos_ is just past the closing quote.
    ++pos_;  // the opening quote
    out.clear();
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      // Raw control bytes must be escaped, but bytes 0x80 and up are taken as they are.
      if (static_cast<unsigned char>(c) < 0x20) return Fail("control character in a string");
      if (c != '\\') {
        out += c;
        continue;
      }
      // A backslash as the last character ends the loop, and the string is reported as not closed.
      if (pos_ >= text_.size()) break;
      const char e = text_[pos_++];
      switch (e) {
        case '"': case '\\': case '/': out += e; break;
        case 'b': out += '\b'; break;
        case 'f': out += '\f'; break;
        case 'n': out += '\n'; break;
        case 'r': out += '\r'; break;
        case 't': out += '\t'; break;
        case 'u': {
          int code = 0;
          for (int i = 0; i < 4; ++i) {
            const int d = pos_ < text_.size() ? HexDigit(text_[pos_++]) : -1;
            if (d < 0) return Fail("bad \\u escape");
            // The four hex digits build the code, so 00ff gives 0, 0, 15, then 255.
            code = code * 16 + d;
          }
          // The commands write bytes this way; nothing above a byte ever comes back.
          if (code > 0xff) return Fail("\\u escape above 00ff");
          out += static_cast<char>(code);
          break;
        }
        default: return Fail("bad escape");
      }
    }
    return Fail("string not closed");
  }

  bool Array(JsonValue &out, int depth) {
    ++pos_;
    out.type = JsonValue::Type::Array;
    Space();
    // The comma expression consumes ']' and returns true, so "[]" gives an empty array.
    if (pos_ < text_.size() && text_[pos_] == ']') return ++pos_, true;
    for (;;) {
      // Each element is appended first and parsed in place, so a nested tree is never copied into
      // the vector.
      out.items.emplace_back();
      if (!Value(out.items.back(), depth + 1)) return false;
      Space();
      // After a comma the loop expects another value, so a trailing comma as in [1,] fails in
      // Number with "not a value".
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == ']') return ++pos_, true;
      return Fail("',' or ']' expected");
    }
  }

  bool Object(JsonValue &out, int depth) {
    ++pos_;
    out.type = JsonValue::Type::Object;
    Space();
    if (pos_ < text_.size() && text_[pos_] == '}') return ++pos_, true;
    for (;;) {
      Space();
      // Names must be strings; after a comma this also rejects a trailing comma before '}'.
      if (pos_ >= text_.size() || text_[pos_] != '"') return Fail("name expected");
      std::string name;
      if (!String(name)) return false;
      Space();
      if (pos_ >= text_.size() || text_[pos_] != ':') return Fail("':' expected");
      ++pos_;
      out.members.emplace_back(std::move(name), JsonValue{});
      if (!Value(out.members.back().second, depth + 1)) return false;
      Space();
      if (pos_ < text_.size() && text_[pos_] == ',') {
        ++pos_;
        continue;
      }
      if (pos_ < text_.size() && text_[pos_] == '}') return ++pos_, true;
      return Fail("',' or '}' expected");
    }
  }

  // A reference, so the text given to the constructor must outlive the parser; ParseJson's
  // temporary parser does.
  const std::string &text_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

bool ParseJson(const std::string &text, JsonValue &out, std::string &error) {
  // out is reset first so a reused value keeps nothing from an earlier parse; on failure it may
  // hold a partly filled tree.
  out = JsonValue{};
  return Parser(text).Document(out, error);
}

}  // namespace vorpane::cli
