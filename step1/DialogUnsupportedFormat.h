#pragma once
#include <QDialog>
#include <QStringList>

class QPlainTextEdit;

// "Unsupported Formats": the files an add command did not take, one per line.
class CDialogUnsupportedFormat : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogUnsupportedFormat(QWidget* parent = nullptr);
    ~CDialogUnsupportedFormat() override;

    void SetFiles(const QStringList& files);
    // Lists the files, the first line in view (exec does it first).
    void ShowFiles();

public slots:
    // Lists the files (the first line in view) and runs the dialog.
    int exec() override;

private:
    QStringList files;
    QPlainTextEdit* textUnsupportedFormats;
};
