#pragma once
#include <QDialog>
#include <QString>

class QLineEdit;

// "Rename Photo": a new base name for an output that already exists. The folder and the
// extension stay; a name whose file exists already is refused with a warning.
class CDialogOverwriteRename : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogOverwriteRename(QWidget* parent = nullptr);
    ~CDialogOverwriteRename() override;

    // In: the existing output ("/" separators). Out, when accepted: the new path.
    QString FilePath;

public slots:
    int exec() override;

private slots:
    void on_buttonOK_clicked();
    void on_buttonCancel_clicked();

private:
    QLineEdit* editNewName;
};
