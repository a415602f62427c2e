// The one way an operation that can fail answers: a value, or the message that says why
// there is none. A message is written for the person (it names the file and the reason)
// and shown as it stands by whoever asked: the window, the command-line tool, a server.
#pragma once

#include <optional>
#include <string>
#include <utility>

namespace vorpane {

// A failure on its way to a Result of any type: `return Fail("why");`. systemError is the
// errno of a system call that failed, for a caller that words the system's answer itself.
struct Failure {
  std::string message;
  int systemError = 0;
};
inline Failure Fail(std::string message, int systemError = 0) { return Failure{std::move(message), systemError}; }

template <class T = void>
class Result {
 public:
  Result(T value) : value_(std::move(value)) {}
  Result(Failure failure) : failure_(std::move(failure)) {}

  bool ok() const { return value_.has_value(); }
  explicit operator bool() const { return ok(); }
  // Why it failed; empty when it did not.
  const std::string &message() const { return failure_.message; }
  int systemError() const { return failure_.systemError; }
  // Only when ok().
  T &value() { return *value_; }
  const T &value() const { return *value_; }
  T *operator->() { return &*value_; }
  const T *operator->() const { return &*value_; }

 private:
  std::optional<T> value_;
  Failure failure_;
};

template <>
class Result<void> {
 public:
  Result() = default;
  Result(Failure failure) : ok_(false), failure_(std::move(failure)) {}

  bool ok() const { return ok_; }
  explicit operator bool() const { return ok_; }
  const std::string &message() const { return failure_.message; }
  int systemError() const { return failure_.systemError; }

 private:
  bool ok_ = true;
  Failure failure_;
};

}  // namespace vorpane
