#include <gtest/gtest.h>

#include <QApplication>

// Window tests share one application object, created before any test runs.
int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
