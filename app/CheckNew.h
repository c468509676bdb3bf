#pragma once
#include "app/VersionsReader.h"

#include <QDialog>
#include <QList>
#include <QNetworkAccessManager>
#include <QPointer>
#include <QRect>

class CUserProfile;
class QNetworkReply;
class QTimer;

namespace Ui {
class CCheckNew;
}

// The update check: reads the vendor's list of released versions and shows either that this
// version is the latest or the newer versions with their release notes and an Update button.
// Manual checks always answer; automatic ones run only when due and show nothing when there is
// nothing newer. The request is asynchronous: show() starts it, the dialog appears when the
// answer has been read.
class CCheckNew : public QDialog
{
    Q_OBJECT

public:
    explicit CCheckNew(QWidget* parent = nullptr);
    ~CCheckNew() override;

    void SetAutomatic(bool automatic) { Automatic = automatic; }
    bool IsAutomatic() const { return Automatic; }
    // The dialog and its tip are centred on this rectangle.
    void SetPlacement(const QRect& placement) { Placement = placement; }

    bool IsNewerFound() const { return NewerFound; }
    const QList<SVersionInfo>& GetVersions() const { return Versions; }
    // A request went out and its answer has not been read yet.
    bool IsRequestPending() const { return !Pending.isNull(); }

    // The largest reply taken; the versions file is a few kilobytes. A reply that says it is
    // larger, or grows larger while it arrives, is abandoned at once.
    static constexpr qint64 MaxReplyBytes = 1 << 20;
    // A check whose reply has not arrived whole this long after the request ends as a
    // connection error, however slowly the bytes keep coming.
    static constexpr int RequestTimeoutMs = 20000;
    void SetTimeLimit(int milliseconds) { TimeLimitMs = milliseconds; }

public slots:
    // Starts one check (not the widget's own show: the dialog appears once the answer is read).
    void show();
    void LoadXML(QNetworkReply* networkReply);
    // Reads the body of a successful reply and shows what it says.
    void ReadReply(const QByteArray& reply);

signals:
    // The answer was read (whether or not the dialog was shown for it).
    void Answered();

private slots:
    void on_OK_clicked();
    void on_Cancel_clicked();
    void on_checkNew_toggled(bool checked);
    void OnLinkClicked(const QUrl& url);

private:
    bool IsCheckDue();
    void BuildVersionsHtml();
    void ShowConnectionError();
    void ShowAnswer();
    // Ends the pending request; its finished signal then shows the connection error.
    void Abandon(QNetworkReply* reply, const QString& why);

    Ui::CCheckNew* ui;
    CUserProfile* Profile;
    QNetworkAccessManager Network;
    QList<SVersionInfo> Versions;
    bool Automatic = false;
    bool NewerFound = false;
    bool Done = false;
    QRect Placement;
    QPointer<QNetworkReply> Pending;
    QTimer* Deadline;
    int TimeLimitMs = RequestTimeoutMs;
};
