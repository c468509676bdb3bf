#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>
#include <QtTest>

namespace TestSupport {

QString dataFolder()
{
    return QStringLiteral(GLIMMERSET_TEST_DATA);
}

QString dataFile(const QString& relative)
{
    const QString path = QDir::cleanPath(dataFolder() + QLatin1Char('/') + relative);
    if (!QFileInfo(path).isFile())
        QTest::qFail(qPrintable(QStringLiteral("test file missing: ") + path), __FILE__, __LINE__);
    return path;
}

QString sourceDir() { return QStringLiteral(GLIMMERSET_SOURCE_DIR); }
QString binDir() { return QStringLiteral(GLIMMERSET_BIN_DIR); }

}
