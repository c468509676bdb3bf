#pragma once
#include "process/HostKeyCheck.h"

#include <QList>
#include <QWidget>

#include <memory>

class CUploadThread;
class CUserProfile;
class QCheckBox;
class QLabel;
class QLineEdit;
class QPushButton;

// The upload destination's page of Step 3: the account fields, which write straight into the
// project's output settings and remember all but the password in the settings store; the
// password, kept between sessions in the desktop keyring only; and the connection test, run
// on a copy of the fields with the host-key question put to the user.
class CUploadPage : public QWidget
{
    Q_OBJECT

public:
    explicit CUploadPage(CUserProfile* profile, QWidget* parent = nullptr);
    ~CUploadPage() override;

    // Shows the project's upload settings.
    void Fill();
    // The remembered account (the password from the keyring), stored into the project.
    void Reset();
    // The page's controls in the order the keyboard visits them.
    QList<QWidget*> TabOrder() const;
    // The upload thread of the connection test (tests wait on it).
    CUploadThread* ConnectionTester() const { return UploadThread.get(); }

signals:
    // A field changed the project.
    void Changed();
    // "Recreate original folder structure" was switched: the folder layout follows.
    void RecreateFolderStructure(bool recreate);

private slots:
    void on_editFTPUsername_textChanged(const QString& text);
    void on_editFTPPassword_textChanged(const QString& text);
    void on_editFTPHost_textChanged(const QString& text);
    void on_editFTPFolder_textChanged(const QString& text);
    void on_editFTPPort_textChanged(const QString& text);
    void on_checkUseSFTP_toggled(bool checked);
    void on_checkRecreateFolderStruct_toggled(bool checked);
    void on_checkSaveOnDiskFTP_toggled(bool checked);
    void on_buttonTestFTPConnection_clicked();
    void on_connectionTestFinished(QString result);
    void OnHostKeyQuestion(SHostKeyInfo info);

protected:
    void changeEvent(QEvent* event) override;

private:
    void BuildForm();
    // Sizes the port field for any port number in its current font.
    void FitPortField();
    // Puts the typed password into the keyring for the current host and user, and says on
    // the page when no keyring took it.
    void RememberPassword();

    CUserProfile* Profile;
    std::unique_ptr<CUploadThread> UploadThread;

    QLineEdit* editFTPUsername = nullptr;
    QLineEdit* editFTPPassword = nullptr;
    QLineEdit* editFTPHost = nullptr;
    QLineEdit* editFTPFolder = nullptr;
    QLineEdit* editFTPPort = nullptr;
    QCheckBox* checkUseSFTP = nullptr;
    QCheckBox* checkRecreateFolderStruct = nullptr;
    QCheckBox* checkSaveOnDiskFTP = nullptr;
    QPushButton* buttonTestFTPConnection = nullptr;
    QLabel* labelResultTestConnection = nullptr;
    QLabel* labelPasswordKeyring = nullptr;
};
