// GoogleTest's view of a Result: ASSERT_TRUE(Succeeded(...)) passes when it succeeded and
// otherwise fails with its message.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "base/Result.h"

template <class T>
::testing::AssertionResult Succeeded(const vorpane::Result<T> &result) {
  if (result.ok()) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << result.message();
}

// Whether the result succeeded; its message is kept in message for the checks that follow.
template <class T>
bool Kept(const vorpane::Result<T> &result, std::string &message) {
  message = result.message();
  return result.ok();
}
