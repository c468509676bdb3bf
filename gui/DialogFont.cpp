#include "gui/DialogFont.h"

#include "engine/marks/Fonts.h"
#include "model/UserProfile.h"
#include "ui_DialogFont.h"

#include <QLayout>
#include <QLineEdit>

#include <cmath>

namespace {

const char* const ListedSizes[] = {"8", "10", "12", "14", "18", "24", "36", "48", "72"};
constexpr int FallbackSize = 8;

}

CDialogFont::CDialogFont(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CDialogFont)
{
    SetupFonts();
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Fixed at its designed size, or wider where a language's words need more room.
    setFixedSize(layout()->totalMinimumSize().expandedTo(size()));
    // A typed size is a value, not a new entry of the list.
    ui->comboFontSize->setInsertPolicy(QComboBox::NoInsert);
    // No inline completion: a typed "7" must stay 7, not become "72".
    ui->comboFontSize->setCompleter(nullptr);
    const bool dark = CUserProfile::GetInstance()->ThemeId != 0;
    ui->textSample->setStyleSheet(dark ? QStringLiteral("background-color: rgb( 30, 30, 30 );")
                                       : QStringLiteral("background-color: rgb( 255, 255, 255 );"));
}

CDialogFont::~CDialogFont()
{
    delete ui;
}

int CDialogFont::PixelSize(const QString& text)
{
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    if (!ok || !std::isfinite(value) || value <= 0)
        return FallbackSize;
    const long whole = std::lround(std::min(value, double(MaximumSize)));
    return int(std::clamp<long>(whole, MinimumSize, MaximumSize));
}

QString CDialogFont::FamilyPart(const QString& description)
{
    QString family = description.section(QLatin1Char(','), 0, 0);
    // fontconfig names some families with their foundry ("Nimbus Sans [urw]"); the name alone
    // is what other systems know.
    const qsizetype bracket = family.indexOf(QStringLiteral(" ["));
    if (bracket > 0 && family.endsWith(QLatin1Char(']')))
        family.truncate(bracket);
    return family;
}

int CDialogFont::exec()
{
    FillControls();
    return QDialog::exec();
}

void CDialogFont::FillControls()
{
    ui->comboFontSize->blockSignals(true);
    ui->comboFontSize->clear();
    for (const char* size : ListedSizes)
        ui->comboFontSize->addItem(QLatin1String(size));
    ui->comboFontSize->setCurrentIndex(5);
    ui->comboFontSize->blockSignals(false);
    ui->comboFontSize->setEditText(Size);

    QFont font;
    font.fromString(Family);
    ui->comboFont->setCurrentFont(font);
    ShownFamily = ui->comboFont->currentFont().family();

    ui->checkBold->setChecked(Bold);
    ui->checkItalic->setChecked(Italic);
    ui->checkUnderline->setChecked(Underline);
    ui->checkStrikeOut->setChecked(StrikeOut);
    UpdateSample();
}

void CDialogFont::UpdateSample()
{
    QFont font = ui->comboFont->currentFont();
    font.setWeight(ui->checkBold->isChecked() ? QFont::Bold : QFont::Normal);
    font.setItalic(ui->checkItalic->isChecked());
    font.setUnderline(ui->checkUnderline->isChecked());
    font.setStrikeOut(ui->checkStrikeOut->isChecked());
    font.setPixelSize(PixelSize(ui->comboFontSize->currentText()));
    ui->textSample->setText(QStringLiteral("AaBcYyZz"));
    ui->textSample->setFont(font);
}

void CDialogFont::on_comboFont_currentFontChanged(const QFont&)
{
    ui->checkBold->setEnabled(true);
    ui->checkItalic->setEnabled(true);
    UpdateSample();
}

void CDialogFont::on_comboFontSize_editTextChanged(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok);
    if (ok) {
        for (int i = 0; i < int(std::size(ListedSizes)); ++i) {
            if (value == QLatin1String(ListedSizes[i]).toInt() && ui->comboFontSize->currentIndex() != i) {
                // Selecting the item rewrites the edit text; keep what the user typed.
                const int cursor = ui->comboFontSize->lineEdit()->cursorPosition();
                ui->comboFontSize->setCurrentIndex(i);
                ui->comboFontSize->setEditText(text);
                ui->comboFontSize->lineEdit()->setCursorPosition(cursor);
                break;
            }
        }
    }
    UpdateSample();
}

void CDialogFont::on_checkBold_toggled(bool)
{
    UpdateSample();
}

void CDialogFont::on_checkItalic_toggled(bool)
{
    UpdateSample();
}

void CDialogFont::on_checkUnderline_toggled(bool)
{
    UpdateSample();
}

void CDialogFont::on_checkStrikeOut_toggled(bool)
{
    UpdateSample();
}

void CDialogFont::on_buttonOK_clicked()
{
    const QString chosen = ui->comboFont->currentFont().family();
    // Left on the family it was opened with, the caller's own name is kept: "Arial" stays
    // "Arial" even where the font system shows a stand-in for it.
    Family = FamilyPart(chosen != ShownFamily ? ui->comboFont->currentFont().toString() : Family);
    Bold = ui->checkBold->isChecked();
    Italic = ui->checkItalic->isChecked();
    Underline = ui->checkUnderline->isChecked();
    StrikeOut = ui->checkStrikeOut->isChecked();
    Size = QString::number(PixelSize(ui->comboFontSize->currentText()));
    accept();
}

void CDialogFont::on_buttonCancel_clicked()
{
    reject();
}
