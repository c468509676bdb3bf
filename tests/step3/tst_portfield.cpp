#include "PortFieldTests.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestPortField test(1.0);
    return QTest::qExec(&test, argc, argv);
}

#include "moc_PortFieldTests.cpp"
