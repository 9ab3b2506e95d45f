#include <QApplication>
#include <gtest/gtest.h>

// The widget tests need an application object; without a screen they run on
// Qt's offscreen platform, with one desktop-sized screen.
int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", TARNOWYN_QT_TEST_PLATFORM);
    QApplication application(argc, argv);
    testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
