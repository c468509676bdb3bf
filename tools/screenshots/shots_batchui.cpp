// The batch's dialogs: the run dialog (finished, paused mid-run, and waiting for the mail
// client), the Ghostscript notice, the host-key question and the mail hand-off boxes.
#include "tools/screenshots/Shot.h"

#include "preview/DialogGSWarning.h"
#include "batchui/HostKeyQuestion.h"
#include "batchui/MailHandOffBoxes.h"
#include "batchui/ProcessController.h"
#include "model/FiltersEnum.h"
#include "model/ListFilters.h"
#include "model/ListImages.h"
#include "model/UserProfile.h"

#include <QCoreApplication>
#include <QDir>
#include <QEvent>
#include <QImage>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QTemporaryDir>

namespace {

QTemporaryDir& Folder()
{
    static QTemporaryDir dir;
    return dir;
}

// A project of `count` photos (one of them broken when asked) resized to 800 px and written
// as JPEG into a fresh output folder.
void MakeProject(int count, int size, bool withBroken)
{
    const QString root = Folder().path() + QStringLiteral("/run-%1").arg(count);
    QDir(root).removeRecursively();
    QDir().mkpath(root + "/Trip to the coast");
    QDir().mkpath(root + "/out");
    QList<SImageRecord>& photos = CListImages::GetInstance()->Images;
    photos.clear();
    for (int i = 0; i < count; ++i) {
        SImageRecord r;
        r.Folder = root + "/Trip to the coast";
        r.BaseName = QStringLiteral("IMG_%1").arg(4100 + i);
        r.Extension = "jpg";
        r.Path = r.Folder + "/" + r.BaseName + ".jpg";
        r.ListIndex = i;
        if (withBroken && i == 2) {
            QFile broken(r.Path);
            broken.open(QIODevice::WriteOnly);
            broken.write("not a photo");
        } else {
            QImage image(size, size * 3 / 4, QImage::Format_RGB32);
            QPainter painter(&image);
            painter.fillRect(image.rect(), QColor::fromHsv((i * 37) % 360, 120, 200));
            painter.end();
            image.save(r.Path, "JPG", 90);
        }
        photos.append(r);
    }

    CUserProfile* p = CUserProfile::GetInstance();
    p->ScriptRunning = true; // the tool never writes the user's options
    p->Silent = false;
    p->UseMulticore = true;
    p->Output = SOutputSettings();
    p->Output.Destination = 1;
    p->Output.DestPath = root + "/out";
    p->Output.OutputFormat = "JPG";
    p->Rename.Pattern = "[Filename].[Extension]";
    p->Rename.Extension = "jpg";

    SFilterRecord resize;
    resize.Id = 5040;
    resize.Name = "Resize";
    resize.ValueCount = 6;
    resize.Values[0] = 800;
    resize.Values[1] = 800;
    resize.Values[2] = 1;
    resize.Active = true;
    CListFilters::GetInstance()->Filters = {resize};
}

static ShotRegistrar finished({"batchui-run-dialog-finished", [] {
                                   MakeProject(6, 320, true);
                                   return static_cast<QWidget*>(new CProcessController);
                               },
                               3000});

// Closing a run mid-way asks whether to stop it; the tool stops it first instead.
class CStopBeforeClose : public QObject
{
public:
    explicit CStopBeforeClose(CProcessController* dialog) : QObject(dialog), Dialog(dialog)
    {
        dialog->installEventFilter(this);
    }

    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Close && !Dialog->IsFinished()) {
            Dialog->Stop();
            while (!Dialog->IsFinished())
                QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        }
        return false;
    }

private:
    CProcessController* Dialog;
};

static ShotRegistrar paused({"batchui-run-dialog-paused", [] {
                                 MakeProject(60, 2000, false);
                                 auto* dialog = new CProcessController;
                                 new CStopBeforeClose(dialog);
                                 dialog->findChild<QPushButton*>("buttonPause")->click();
                                 return static_cast<QWidget*>(dialog);
                             },
                             1500});

// A mail client that keeps the message longer than the picture takes.
void InstallWaitingMailClient()
{
    const QString bin = Folder().path() + QStringLiteral("/bin");
    QDir().mkpath(bin);
    QFile opener(bin + QStringLiteral("/xdg-email"));
    if (opener.open(QIODevice::WriteOnly))
        opener.write("#!/bin/sh\nexec /bin/sleep 8\n");
    opener.close();
    opener.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    const QByteArray path = qgetenv("PATH");
    if (!path.startsWith(QFile::encodeName(bin)))
        qputenv("PATH", QFile::encodeName(bin) + ":" + path);
}

static ShotRegistrar mailWait({"batchui-run-dialog-mail-wait", [] {
                                   MakeProject(4, 320, false);
                                   CUserProfile::GetInstance()->Output.Destination = 2;
                                   InstallWaitingMailClient();
                                   auto* dialog = new CProcessController;
                                   new CStopBeforeClose(dialog);
                                   return static_cast<QWidget*>(dialog);
                               },
                               2500});

static ShotRegistrar ghostscript({"batchui-ghostscript-notice", [] {
                                      auto* notice = new CDialogGSWarning;
                                      notice->ShouldWarn("pdf");
                                      notice->DocumentExtension = "pdf";
                                      notice->FillTexts();
                                      return static_cast<QWidget*>(notice);
                                  }});

static ShotRegistrar hostKey({"batchui-host-key-question", [] {
                                  SHostKeyInfo info;
                                  info.Host = "photos.example.org";
                                  info.Port = 2222;
                                  info.KeyType = "ssh-ed25519";
                                  info.Fingerprint = "SHA256:/5f8lXAUpzRsea4qFCpX++KxwNm4QDxtQfsZtPb49LI";
                                  return static_cast<QWidget*>(MakeHostKeyBox(nullptr, info).release());
                              }});

static ShotRegistrar mailSuccess({"batchui-mail-success", [] {
                                      return static_cast<QWidget*>(
                                          MailHandOffBoxes::MakeSuccessBox(
                                              QCoreApplication::translate(
                                                  "CUpload", "Files attached successfuly. We advise deleting the temporary files that Glimmerset may have created in the process (be sure to do that only after you have finished sending your e-mail). Delete temporary files now?"))
                                              .release());
                                  }});

// Where a sample run keeps its photos and its message.
QString KeptLines()
{
    const QString folder = QStringLiteral("/tmp/glimmerset-1000/GlimmersetTemp/Run-a1b2c3");
    return QCoreApplication::translate("CUpload", "Your photos are kept in %1").arg(folder) + QLatin1Char('\n')
           + QCoreApplication::translate("CUpload", "The composed message is %1").arg(folder + "/ComposedEmail-1718000000.eml");
}

static ShotRegistrar mailUnconfirmed({"batchui-mail-unconfirmed", [] {
                                          return static_cast<QWidget*>(
                                              MailHandOffBoxes::MakeUnconfirmedBox(
                                                  QCoreApplication::translate("CUpload", "The message was handed to the mail client, which has not confirmed it yet.")
                                                  + "\n\n"
                                                  + KeptLines()
                                                  + "\n\n"
                                                  + QCoreApplication::translate("CUpload", "Delete the temporary files that Glimmerset created once the mail client has confirmed the message?"))
                                                  .release());
                                      }});

// The desktop's opener ended at once with 0: it opened the message and confirms nothing.
static ShotRegistrar mailOpened({"batchui-mail-opened", [] {
                                     return static_cast<QWidget*>(
                                         MailHandOffBoxes::MakeUnconfirmedBox(
                                             QCoreApplication::translate("CUpload", "The message was opened with the desktop's opener, which does not confirm that a mail client took it.")
                                             + "\n\n" + KeptLines() + "\n\n"
                                             + QCoreApplication::translate("CUpload", "Delete the temporary files that Glimmerset created now? Do so only once you have sent your e-mail."))
                                             .release());
                                 }});

static ShotRegistrar mailOpenerRuns({"batchui-mail-opener-runs", [] {
                                         return static_cast<QWidget*>(
                                             MailHandOffBoxes::MakeUnconfirmedBox(
                                                 QCoreApplication::translate("CUpload", "The message was opened with the desktop's opener, which still runs and does not confirm that a mail client took it.")
                                                 + "\n\n" + KeptLines() + "\n\n"
                                                 + QCoreApplication::translate("CUpload", "Delete the temporary files that Glimmerset created once the desktop's opener has ended?"))
                                                 .release());
                                     }});

// Yes was answered, and the program closes before the opener ended.
static ShotRegistrar mailFilesKept({"batchui-mail-files-kept", [] {
                                        return static_cast<QWidget*>(
                                            MailHandOffBoxes::MakeFilesKeptBox(
                                                QCoreApplication::translate("CMailClientWatch", "The desktop's opener had not ended: the temporary files were not deleted.")
                                                + "\n" + KeptLines())
                                                .release());
                                    }});

static ShotRegistrar mailLateError({"batchui-mail-late-error", [] {
                                        return static_cast<QWidget*>(
                                            MailHandOffBoxes::MakeFailureBox(
                                                QCoreApplication::translate("CMailClientWatch", "The mail client ended with an error: the message may not have been sent.")
                                                + "\n"
                                                + KeptLines())
                                                .release());
                                    }});

static ShotRegistrar mailError({"batchui-mail-error", [] {
                                    return static_cast<QWidget*>(
                                        MailHandOffBoxes::MakeFailureBox(
                                            "Could not open default mail client.\n\nYour photos are kept in "
                                            "/tmp/glimmerset-1000/GlimmersetTemp\nThe composed message is "
                                            "/tmp/glimmerset-1000/GlimmersetTemp/ComposedEmail-1718000000.eml")
                                            .release());
                                }});

}
