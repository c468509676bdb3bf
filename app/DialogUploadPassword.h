#pragma once
#include <QDialog>

class QLineEdit;

// Asks for the password of an upload before a run, when none is known for the account: none
// typed on the Step 3 page, none in the keyring, none in the script. The password is for the
// run about to start; the dialog keeps it nowhere.
class CDialogUploadPassword : public QDialog
{
    Q_OBJECT

public:
    CDialogUploadPassword(const QString& host, const QString& user, QWidget* parent = nullptr);

    QString Password() const;

private:
    QLineEdit* EditPassword;
};
