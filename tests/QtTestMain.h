// Several QtTest classes in one program. Each test file ends with
// VORPANE_QTEST_MAIN(Class) where a program of its own would say QTEST_MAIN(Class); the
// program (QtTestMain.cpp) runs the class its first argument names exactly as that
// class's own program would, in a process of its own, with the remaining arguments.
#pragma once

#include <QtTest>

namespace vorpane_test {

using QtTestRun = int (*)(int argc, char *argv[]);
bool RegisterQtTest(const char *name, QtTestRun run);

}  // namespace vorpane_test

// The body of QTEST_MAIN, run when the program is asked for TestObject.
#define VORPANE_QTEST_MAIN(TestObject)                                                    \
  static int RunQtTest_##TestObject(int argc, char *argv[]) {                             \
    QT_PREPEND_NAMESPACE(QTest::Internal::callInitMain)<TestObject>();                    \
    QTEST_MAIN_SETUP()                                                                    \
    TestObject tc;                                                                        \
    QTEST_SET_MAIN_SOURCE_PATH                                                            \
    return QTest::qExec(&tc, argc, argv);                                                 \
  }                                                                                       \
  [[maybe_unused]] static const bool registeredQtTest_##TestObject =                      \
      vorpane_test::RegisterQtTest(#TestObject, RunQtTest_##TestObject);
