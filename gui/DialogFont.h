#pragma once
#include <QDialog>
#include <QString>

class QFont;

namespace Ui {
class CDialogFont;
}

// The modal dialog in which the user picks the font of a text watermark: family, size in whole
// pixels, bold, italic, underline and strike-out, with a live sample. The caller sets the public
// members, runs exec() and, when it returns Accepted, reads them back; Cancel leaves them as set.
class CDialogFont : public QDialog
{
    Q_OBJECT

public:
    explicit CDialogFont(QWidget* parent = nullptr);
    ~CDialogFont() override;

    // Fills the controls from the members and runs the dialog.
    int exec() override;
    // The filling half of exec, for showing the dialog without running it.
    void FillControls();

    // Sizes outside this range would ask the engine for a text picture of absurd size; the
    // dialog holds a typed size inside it.
    static constexpr int MinimumSize = 1;
    static constexpr int MaximumSize = 1000;
    // The pixel size a size text stands for: its whole number held to MinimumSize..MaximumSize,
    // 8 for a text that is empty, not a number, zero or negative.
    static int PixelSize(const QString& text);
    // The family part of a font description: the text before its first comma, without a
    // " [foundry]" suffix.
    static QString FamilyPart(const QString& description);

    QString Family = QStringLiteral("Arial");
    QString Size = QStringLiteral("12");
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;
    bool StrikeOut = false;

private slots:
    void on_comboFont_currentFontChanged(const QFont& font);
    void on_comboFontSize_editTextChanged(const QString& text);
    void on_checkBold_toggled(bool checked);
    void on_checkItalic_toggled(bool checked);
    void on_checkUnderline_toggled(bool checked);
    void on_checkStrikeOut_toggled(bool checked);
    void on_buttonOK_clicked();
    void on_buttonCancel_clicked();

private:
    void UpdateSample();

    Ui::CDialogFont* ui;
    // The family the combo box showed for the caller's family when exec filled it.
    QString ShownFamily;
};
