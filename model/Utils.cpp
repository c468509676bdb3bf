#include "model/Utils.h"

const QString APPLICATION_NAME = QStringLiteral("Glimmerset");
const QString ORGANIZATION_NAME = QStringLiteral("Hollowbrook");

void LogDebug(const QString& name, const QString& text)
{
    Q_UNUSED(name) Q_UNUSED(text)
}
