#pragma once
#include <QByteArray>
#include <QString>

// Process-wide names; together they scope the per-user settings store.
extern const QString APPLICATION_NAME;   // "Glimmerset"
extern const QString ORGANIZATION_NAME;  // "Hollowbrook"

// Writes one trace line: "HH:MM:SS.mmm " + name, then ". " + text when text is not empty.
void LogDebug(const QString& name, const QString& text = QString());

// Keeps the last maxChars characters behind "..." when the text is longer; quotes on request.
QString ElideText(const QString& text, int maxChars, bool quoted);

QByteArray Base64EncodeBytes(const QByteArray& bytes);
QByteArray Base64DecodeBytes(const QByteArray& base64);
QString Base64Encode(const QString& text);
QString Base64Decode(const QString& base64);

QString GetDocumentsFolder();
QString GetPicturesFolder();

void ShowHelpTopic(const QString& topic);

QString XmlEscape(const QString& text);
QString XmlUnescape(const QString& text);

// Removes a folder and everything in it; true when it is gone or never existed.
bool RemoveFolder(const QString& path);
