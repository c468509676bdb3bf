#pragma once
#include "process/OverwriteAnswer.h"

#include <QDialog>
#include <QString>

class CControlImage;
class QLabel;
class QPushButton;
class QTextEdit;

// "Overwrite?": an output of the run exists already. Shows the file, its size and a zoomable
// preview of the picture that is there, and answers with an EOverwriteAnswer; closing it
// without a button (Esc, the window's close button) answers Abort.
class CDialogOverwrite : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogOverwrite(QWidget* parent = nullptr);
    ~CDialogOverwrite() override;

    // Makes every interactive run ask with this dialog (the run dialog's overwrite question).
    static void Register();

    // In: the existing output ("/" separators). Out: the same, or the new path after Rename.
    QString FilePath;
    int Answer = OverwriteAbort;

    CControlImage* View() const { return scrollImage; }

    // Fills the text and starts the preview of FilePath (exec does it first).
    void PrepareExec();

public slots:
    int exec() override;
    void UpdateZoomText(int percent);

private slots:
    void on_buttonRename_clicked();

private:
    QPushButton* AnswerButton(const QString& text, const char* name, int answer);

    CControlImage* scrollImage;
    QLabel* viewImage = nullptr;
    QLabel* textZoomPercent;
    QTextEdit* textEditInfo;
};
