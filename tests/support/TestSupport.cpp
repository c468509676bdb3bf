#include "TestSupport.h"

#include <QDir>
#include <QFileInfo>

namespace TestSupport {

QString fixture(const QString& relative)
{
    return QDir::cleanPath(QStringLiteral(GLIMMERSET_FIXTURES) + QLatin1Char('/') + relative);
}

bool haveFixtures()
{
    return QFileInfo(QStringLiteral(GLIMMERSET_FIXTURES)).isDir();
}

QString sourceDir() { return QStringLiteral(GLIMMERSET_SOURCE_DIR); }
QString binDir() { return QStringLiteral(GLIMMERSET_BIN_DIR); }

}
