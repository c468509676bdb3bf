#pragma once
#include <QDialog>
#include <QString>

#include <memory>

namespace Ui { class CDialogProfileSave; }

// "Profile's Properties": asks for a profile's name (required) and description. The caller
// sets both before exec and reads them after an Accepted result; Cancel leaves them as given.
class CDialogProfileSave : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogProfileSave(QWidget* parent = nullptr);
    ~CDialogProfileSave() override;

    // Shows the name and the description in the form, then runs the dialog.
    int exec() override;

    QString name;
    QString description;

private slots:
    void on_buttonOk_clicked();
    void on_buttonCancel_clicked();

private:
    std::unique_ptr<Ui::CDialogProfileSave> ui;
};
