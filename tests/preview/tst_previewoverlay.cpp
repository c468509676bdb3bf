#include "PreviewOverlayTests.h"

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    TestPreviewOverlay test(1.0);
    return QTest::qExec(&test, argc, argv);
}

#include "moc_PreviewOverlayTests.cpp"
