#include "PreviewOverlayTests.h"

// The same drags on a screen with two device pixels to a logical one.
int main(int argc, char** argv)
{
    qputenv("QT_SCALE_FACTOR", "2");
    QApplication app(argc, argv);
    TestPreviewOverlay test(2.0);
    return QTest::qExec(&test, argc, argv);
}

#include "moc_PreviewOverlayTests.cpp"
