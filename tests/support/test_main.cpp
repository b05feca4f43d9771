// Entry of every test program: the tests need the program's Application, and they run headless
// on the offscreen platform unless the caller chose another one. The title is the program's, as
// its entry sets it. A message box that no test expected is closed and fails the running test,
// instead of waiting for an OK that never comes. Settings go to a temporary configuration
// folder of this run, never to the user's.
#include "platform/application.h"
#include "tests/support/messagebox_recorder.h"

#include <QTemporaryDir>
#include <cstdlib>
#include <gtest/gtest.h>

int main(int argc, char** argv)
{
    if (std::getenv("QT_QPA_PLATFORM") == nullptr)
        setenv("QT_QPA_PLATFORM", "offscreen", 1);
    ::testing::InitGoogleTest(&argc, argv);
    QTemporaryDir configHome;
    setenv("XDG_CONFIG_HOME", configHome.path().toLocal8Bit().constData(), 1);
    Application app(argc, argv);
    setApplicationTitle("Pentomino");
    setMessageBoxObserver(FailOnUnexpectedMessageBox);
    return RUN_ALL_TESTS();
}
