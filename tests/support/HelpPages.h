#pragma once
// A data folder holding one help page, put in place of the program's while it lives, so a
// test can press F1 and see which page the program hands to the desktop.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QUrl>

class CHelpPageFolder
{
public:
    explicit CHelpPageFolder(const QString& topic)
        : oldData(qgetenv("GLIMMERSET_DATA"))
    {
        QDir(folder.path()).mkpath(QStringLiteral("help"));
        QFile page(folder.filePath(QStringLiteral("help/") + topic));
        if (page.open(QIODevice::WriteOnly))
            page.write("<html><body>Help</body></html>");
        pagePath = page.fileName();
        qputenv("GLIMMERSET_DATA", folder.path().toUtf8());
    }
    ~CHelpPageFolder() { qputenv("GLIMMERSET_DATA", oldData); }

    bool IsValid() const { return folder.isValid() && QFile::exists(pagePath); }
    QUrl PageUrl() const { return QUrl::fromLocalFile(pagePath); }

private:
    QTemporaryDir folder;
    QByteArray oldData;
    QString pagePath;
};
