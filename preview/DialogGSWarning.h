#pragma once
#include <QDialog>
#include <QString>

class CUserProfile;
class QLabel;
class QPushButton;

// The notice shown when a PDF, EPS or PostScript document could not be read: once per
// document extension and run of the program. Build one per report, call ShouldWarn, and exec
// it only when that returned true.
class CDialogGSWarning : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogGSWarning(QWidget* parent = nullptr);

    // True when the notice is due for extension; clears its flag.
    bool ShouldWarn(const QString& extension);
    // Fills the two labels for DocumentExtension (exec does it before it shows the dialog).
    void FillTexts();
    // Fills the two labels and runs the dialog modally.
    int exec() override;

    QString DocumentExtension;

    // The form.
    QLabel* text;
    QLabel* link;
    QPushButton* pushButton;

private slots:
    void on_pushButton_clicked();

private:
    CUserProfile* Profile;
};
