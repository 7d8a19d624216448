#include "fakelogind.h"

#include <QCoreApplication>
#include <gtest/gtest.h>

// Tests run with a core application so that Qt's paths, locale and event loop helpers work.
int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    const int result = RUN_ALL_TESTS();
    // A fake logind that some test started ends with the tests, not with the process.
    TFakeLogind::Stop();
    return result;
}
