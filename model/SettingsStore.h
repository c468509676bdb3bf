#pragma once
#include <QByteArray>
#include <QString>

// Small accessors over the per-user settings store. Each call opens its own store object,
// does its one read or write and closes it again, so nothing is cached between calls.
int ReadSettingInt(const QString& key, int defaultValue);
QString ReadSettingString(const QString& key, const QString& defaultValue);
QByteArray ReadSettingBytes(const QString& key, const QByteArray& defaultValue);
void WriteSettingInt(const QString& key, int value);
void WriteSettingString(const QString& key, const QString& value);
void WriteSettingBytes(const QString& key, const QByteArray& value);
