#include "model/SettingsStore.h"
#include "model/Utils.h"

#include <QSettings>

#include <limits>

// One short-lived store object per call: a write is in the file when the call returns, and
// the next read sees it.

int ReadSettingInt(const QString& key, int defaultValue)
{
    const QSettings store(ORGANIZATION_NAME, APPLICATION_NAME);
    const QVariant value = store.value(key);
    if (!value.isValid())
        return defaultValue;
    // Read wide first: QVariant would otherwise wrap an oversized number into a wrong int.
    bool ok = false;
    const qlonglong number = value.toLongLong(&ok);
    if (!ok || number < std::numeric_limits<int>::min() || number > std::numeric_limits<int>::max())
        return 0;
    return static_cast<int>(number);
}

QString ReadSettingString(const QString& key, const QString& defaultValue)
{
    const QSettings store(ORGANIZATION_NAME, APPLICATION_NAME);
    const QVariant value = store.value(key);
    return value.isValid() ? value.toString() : defaultValue;
}

QByteArray ReadSettingBytes(const QString& key, const QByteArray& defaultValue)
{
    const QSettings store(ORGANIZATION_NAME, APPLICATION_NAME);
    const QVariant value = store.value(key);
    return value.isValid() ? value.toByteArray() : defaultValue;
}

void WriteSettingInt(const QString& key, int value)
{
    QSettings store(ORGANIZATION_NAME, APPLICATION_NAME);
    store.setValue(key, value);
}

void WriteSettingString(const QString& key, const QString& value)
{
    QSettings store(ORGANIZATION_NAME, APPLICATION_NAME);
    store.setValue(key, value);
}

void WriteSettingBytes(const QString& key, const QByteArray& value)
{
    QSettings store(ORGANIZATION_NAME, APPLICATION_NAME);
    store.setValue(key, value);
}
