#pragma once
#include <QDesktopServices>
#include <QList>
#include <QObject>
#include <QUrl>

// Takes the place of the desktop's URL opener for the given schemes while it lives, so a test
// sees which addresses the program hands to the browser or mail client, and nothing opens.
class CUrlCatcher : public QObject
{
    Q_OBJECT

public:
    explicit CUrlCatcher(const QStringList& schemes = {QStringLiteral("http"), QStringLiteral("https"),
                                                       QStringLiteral("file"), QStringLiteral("ftp"),
                                                       QStringLiteral("mailto")})
        : Schemes(schemes)
    {
        for (const QString& scheme : Schemes)
            QDesktopServices::setUrlHandler(scheme, this, "Open");
    }
    ~CUrlCatcher() override
    {
        for (const QString& scheme : Schemes)
            QDesktopServices::unsetUrlHandler(scheme);
    }

    QList<QUrl> Opened;

public slots:
    void Open(const QUrl& url) { Opened.append(url); }

private:
    QStringList Schemes;
};
