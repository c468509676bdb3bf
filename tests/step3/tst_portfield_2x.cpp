#include "PortFieldTests.h"

// The same numbers on a screen with two device pixels to a logical one.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPortField test(2.0);
    return QTest::qExec(&test, argc, argv);
}

#include "moc_PortFieldTests.cpp"
