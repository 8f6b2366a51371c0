// Pixmaps need a running QApplication, so the art tests bring their own main. They never need a
// screen: without a platform chosen they draw offscreen, which also lets CTest list the tests
// at build time.

#include <gtest/gtest.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
