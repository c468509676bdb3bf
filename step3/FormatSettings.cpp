#include "step3/FormatSettings.h"

#include "engine/formats/ColorProfiles.h"
#include "model/FormatOptions.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
#include "step3/FormatPageRules.h"
#include "step3/OutputFormatRules.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QSpinBox>
#include <QStackedWidget>
#include <QVBoxLayout>

namespace {

// Both kinds of profile file: Qt's dialog splits the patterns at blanks only.
const char* const IccFilter = "ICC Profiles (*.icc *.icm)";

const QStringList InterlaceItems{QStringLiteral("No Interlace"), QStringLiteral("Line Interlace")};
const QStringList PdfCompressionItems{
    QStringLiteral("Jpeg - High Quality / Small Size"), QStringLiteral("LZW - Best Quality / Large Size"),
    QStringLiteral("RLE - Best Quality / Large Size"), QStringLiteral("Zip - Best Quality / Medium Size")};
const QStringList TifCompressionItems{
    QStringLiteral("LZW - Best Quality / Large Size"),   QStringLiteral("RLE - Best Quality / Large Size"),
    QStringLiteral("Zip - Best Quality / Medium Size"),  QStringLiteral("Jpeg - High Quality / Small Size"),
    QStringLiteral("Fax3 - Fax Quality / Small Size"),   QStringLiteral("Fax4 - Fax Quality / Small Size"),
    QStringLiteral("None - Best Quality / Largest Size")};

static_assert(CFormatSettings::TypeCount == FormatPageRules::PageCount, "one table row per page");

void Fill(QComboBox* combo, const QStringList& items)
{
    combo->clear();
    combo->addItems(items);
}

}

void CFormatSettings::SQuality::Set(int value) const
{
    if (Slider)
        Slider->setValue(value);
}

void CFormatSettings::SQuality::SetEnabled(bool enabled) const
{
    if (Slider)
        Slider->setEnabled(enabled);
    if (Spin)
        Spin->setEnabled(enabled);
}

int CFormatSettings::SQuality::Value() const
{
    return Spin ? Spin->value() : SFormatOptions().Quality;
}

CFormatSettings::CFormatSettings(QWidget* parent)
    : QDialog(parent)
    , Profile(CUserProfile::GetInstance())
    , Formats(CFormatsEnum::GetInstance())
    , ColorProfiles(CColorProfiles::GetInstance())
{
    setObjectName(QStringLiteral("CFormatSettings"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    BuildForm();
    QMetaObject::connectSlotsByName(this);
}

QWidget* CFormatSettings::AddPage(const char* name)
{
    auto* page = new QWidget;
    page->setObjectName(QLatin1String(name));
    auto* outer = new QVBoxLayout(page);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* group = new QGroupBox(tr("Settings"), page);
    group->setObjectName(QLatin1String(name) + QStringLiteral("Group"));
    auto* grid = new QGridLayout(group);
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(10);
    grid->setColumnStretch(2, 1);
    outer->addWidget(group);
    Pages->addWidget(page);
    return page;
}

static QGridLayout* GridOf(QWidget* page)
{
    return static_cast<QGridLayout*>(page->findChild<QGroupBox*>()->layout());
}

CFormatSettings::SQuality CFormatSettings::AddQuality(QWidget* page, int row, const char* suffix)
{
    QGridLayout* grid = GridOf(page);
    QWidget* group = grid->parentWidget();
    SQuality pair;
    pair.Slider = new QSlider(Qt::Horizontal, group);
    pair.Slider->setObjectName(QStringLiteral("sliderSizeQuality") + QLatin1String(suffix));
    pair.Slider->setRange(1, 100);
    pair.Slider->setTickPosition(QSlider::TicksBelow);
    pair.Slider->setTickInterval(10);
    pair.Slider->setFixedWidth(141);
    pair.Spin = new QSpinBox(group);
    pair.Spin->setObjectName(QStringLiteral("spinSizeQuality") + QLatin1String(suffix));
    pair.Spin->setRange(1, 100);
    QSlider* slider = pair.Slider;
    QSpinBox* spin = pair.Spin;
    connect(slider, &QSlider::valueChanged, spin, &QSpinBox::setValue);
    connect(spin, qOverload<int>(&QSpinBox::valueChanged), slider, &QSlider::setValue);
    grid->addWidget(new QLabel(tr("Size/Quality"), group), row, 0);
    auto* pairRow = new QHBoxLayout;
    pairRow->addWidget(slider);
    pairRow->addWidget(spin);
    pairRow->addStretch(1);
    grid->addLayout(pairRow, row, 1, 1, 2);
    return pair;
}

QComboBox* CFormatSettings::AddCombo(QWidget* page, int row, const QString& label, const char* name)
{
    QGridLayout* grid = GridOf(page);
    QWidget* group = grid->parentWidget();
    auto* combo = new QComboBox(group);
    combo->setObjectName(QLatin1String(name));
    combo->setSizeAdjustPolicy(QComboBox::AdjustToContents);
    grid->addWidget(new QLabel(label, group), row, 0);
    grid->addWidget(combo, row, 1);
    return combo;
}

void CFormatSettings::BuildForm()
{
    setFixedSize(401, 300);
    auto* layout = new QVBoxLayout(this);
    Pages = new QStackedWidget(this);
    Pages->setObjectName(QStringLiteral("stackedWidget"));
    layout->addWidget(Pages, 1);

    QWidget* none = AddPage("pageNoSettings");
    auto* text = new QLabel(tr("There are no settings for this format"));
    text->setAlignment(Qt::AlignCenter);
    GridOf(none)->addWidget(text, 0, 0, 1, 3);

    QWidget* page = AddPage("pageDefault");
    ComboOutputFormat = AddCombo(page, 0, tr("Default format"), "comboOutputFormat");
    ComboOutputFormat->setSizeAdjustPolicy(QComboBox::AdjustToContentsOnFirstShow);
    ComboOutputFormat->setFixedWidth(141);

    page = AddPage("pageGIF");
    Interlace[TypeGIF] = AddCombo(page, 0, tr("Interlace Type"), "comboInterlaceGIF");

    page = AddPage("pageJP2");
    Quality[TypeJP2] = AddQuality(page, 0, "JP2");
    Interlace[TypeJP2] = AddCombo(page, 1, tr("Interlace Type"), "comboInterlaceJP2");

    page = AddPage("pageJPG");
    Quality[TypeJPG] = AddQuality(page, 0, "JPG");
    {
        QGridLayout* grid = GridOf(page);
        FixedSizeJPG = new QCheckBox(tr("Fixed Size (KB)"), grid->parentWidget());
        FixedSizeJPG->setObjectName(QStringLiteral("checkFixedSizeJPG"));
        FixedSizeSpinJPG = new QSpinBox(grid->parentWidget());
        FixedSizeSpinJPG->setObjectName(QStringLiteral("spinFixedSizeJPG"));
        FixedSizeSpinJPG->setRange(0, FormatPageRules::MaxFileSize);
        grid->addWidget(FixedSizeJPG, 1, 0);
        grid->addWidget(FixedSizeSpinJPG, 1, 1, Qt::AlignLeft);
    }
    ColorsJPG = AddCombo(page, 2, tr("Colors/BitDepth"), "comboColorsJPG");
    Fill(ColorsJPG, {QStringLiteral("Grayscale - 8 bpp"), QStringLiteral("RGB - 24 bpp"),
                     QStringLiteral("CMYK - 32 bpp"), tr("Custom")});
    Interlace[TypeJPG] = AddCombo(page, 3, tr("Interlace Type"), "comboInterlaceJPG");

    page = AddPage("pagePDF");
    CompressionPDF = AddCombo(page, 0, tr("Compression"), "comboCompressionPDF");
    Fill(CompressionPDF, PdfCompressionItems);
    Quality[TypePDF] = AddQuality(page, 1, "PDF");

    page = AddPage("pagePNG");
    {
        QGridLayout* grid = GridOf(page);
        BestCompressionPNG = new QCheckBox(tr("Use best compression (slower writing speed)"), grid->parentWidget());
        BestCompressionPNG->setObjectName(QStringLiteral("checkBestCompressionPNG"));
        grid->addWidget(BestCompressionPNG, 0, 0, 1, 3);
    }
    Interlace[TypePNG] = AddCombo(page, 1, tr("Interlace Type"), "comboInterlacePNG");

    page = AddPage("pageTIFF");
    CompressionTIF = AddCombo(page, 0, tr("Compression"), "comboCompressionTIF");
    Fill(CompressionTIF, TifCompressionItems);
    Quality[TypeTIFF] = AddQuality(page, 1, "TIF");
    ColorsTIF = AddCombo(page, 2, tr("Colors/BitDepth"), "comboColorsTIF");
    Fill(ColorsTIF, {QStringLiteral("Mono - 1 bpp"), QStringLiteral("Palette - 8 bpp"), QStringLiteral("RGB - 24 bpp"),
                     QStringLiteral("RGBA - 32 bpp"), QStringLiteral("CMYK - 32 bpp"), tr("Custom")});
    for (QComboBox* interlace : Interlace)
        if (interlace)
            Fill(interlace, InterlaceItems);

    const struct { const char* Page; const char* Suffix; int Type; } qualityPages[] = {
        {"pageMIF", "MIF", TypeMIF}, {"pageHEIF", "HEIF", TypeHEIF}, {"pageWEBP", "WEBP", TypeWEBP}, {"pageAVIF", "AVIF", TypeAVIF}};
    for (const auto& q : qualityPages)
        Quality[q.Type] = AddQuality(AddPage(q.Page), 0, q.Suffix);

    // Every page's rows sit at the top of its group.
    for (int i = 0; i < Pages->count(); ++i) {
        QGridLayout* grid = GridOf(Pages->widget(i));
        grid->setRowStretch(grid->rowCount(), 1);
    }
    GridOf(none)->setRowStretch(0, 1);

    auto* buttons = new QHBoxLayout;
    ButtonReset = new QPushButton(tr("Reset"), this);
    ButtonReset->setObjectName(QStringLiteral("buttonReset"));
    ButtonOK = new QPushButton(tr("OK"), this);
    ButtonOK->setObjectName(QStringLiteral("buttonOK"));
    ButtonOK->setDefault(true);
    ButtonCancel = new QPushButton(tr("Cancel"), this);
    ButtonCancel->setObjectName(QStringLiteral("buttonCancel"));
    buttons->addWidget(ButtonReset);
    buttons->addStretch(1);
    buttons->addWidget(ButtonOK);
    buttons->addWidget(ButtonCancel);
    layout->addLayout(buttons);
}

int CFormatSettings::exec()
{
    LogDebug(QStringLiteral("CFormatSettings::exec"), QString::number(Type));
    ShowPage();
    return QDialog::exec();
}

void CFormatSettings::ShowPage()
{
    if (Type < 0 || Type >= TypeCount)
        Type = TypeNoSettings;
    Pages->setCurrentIndex(Type);
    FillPage();
    // Focus runs down the page, then OK, Cancel and Reset.
    QWidget* last = nullptr;
    for (QWidget* w : Pages->currentWidget()->findChildren<QWidget*>()) {
        const bool control = qobject_cast<QComboBox*>(w) || qobject_cast<QSpinBox*>(w) || qobject_cast<QSlider*>(w)
                             || qobject_cast<QCheckBox*>(w);
        if (!control)
            continue;
        if (last)
            setTabOrder(last, w);
        last = w;
    }
    if (last)
        setTabOrder(last, ButtonOK);
    setTabOrder(ButtonOK, ButtonCancel);
    setTabOrder(ButtonCancel, ButtonReset);
}

void CFormatSettings::FillPage()
{
    if (FormatPageRules::Shows(Type, FormatPageRules::DefaultFormat))
        Fill(ComboOutputFormat, OutputFormatRules::WritableNames());
    Show(FormatPageRules::Shown(Profile->FormatOptions()));
    // Remembered only here and by the person's own choices: a cancelled "Custom" after Reset
    // goes back to the colours the page opened with.
    if (FormatPageRules::Shows(Type, FormatPageRules::JpegColours))
        RememberedColour = ColorsJPG->currentIndex();
    if (FormatPageRules::Shows(Type, FormatPageRules::TiffColours))
        RememberedColour = ColorsTIF->currentIndex();
}

void CFormatSettings::Show(const SFormatOptions& options)
{
    using namespace FormatPageRules;
    // A list index of -1 (a stored index the list does not hold) leaves the list without a
    // current item; OK then stores -1, which the photo writer takes as no choice.
    if (Shows(Type, FormatPageRules::Quality))
        Quality[Type].Set(options.Quality);
    if (Shows(Type, FormatPageRules::Interlace))
        Interlace[Type]->setCurrentIndex(options.Interlaced);
    if (Shows(Type, FixedSize)) {
        FixedSizeJPG->setChecked(options.FixedSize);
        FixedSizeSpinJPG->setValue(options.FileSize);
    }
    if (Shows(Type, JpegColours))
        ColorsJPG->setCurrentIndex(options.JpegType);
    if (Shows(Type, PdfCompression))
        CompressionPDF->setCurrentIndex(options.PdfAlg);
    if (Shows(Type, PngCompression))
        BestCompressionPNG->setChecked(options.PNGComp != 0);
    if (Shows(Type, TiffCompression))
        CompressionTIF->setCurrentIndex(options.TiffAlg);
    if (Shows(Type, TiffColours))
        ColorsTIF->setCurrentIndex(options.TiffType);
    // A name no writable format matches shows no current format; OK then stores none, and the
    // batch writes such photos in the default format.
    if (Shows(Type, FormatPageRules::DefaultFormat)) {
        QStringList names;
        for (int row = 0; row < ComboOutputFormat->count(); ++row)
            names << ComboOutputFormat->itemText(row);
        ComboOutputFormat->setCurrentIndex(DefaultFormatRow(names, options.DefaultFormat));
    }
    UpdateEnabling();
}

SFormatOptions CFormatSettings::Read() const
{
    SFormatOptions options = Profile->FormatOptions();
    const bool known = Type >= 0 && Type < TypeCount;
    if (known && Quality[Type].Spin)
        options.Quality = Quality[Type].Value();
    if (known && Interlace[Type])
        options.Interlaced = Interlace[Type]->currentIndex();
    options.FixedSize = FixedSizeJPG->isChecked();
    options.FileSize = FixedSizeSpinJPG->value();
    options.JpegType = ColorsJPG->currentIndex();
    options.PdfAlg = CompressionPDF->currentIndex();
    options.PNGComp = BestCompressionPNG->isChecked() ? 1 : 0;
    options.TiffAlg = CompressionTIF->currentIndex();
    options.TiffType = ColorsTIF->currentIndex();
    options.DefaultFormat = ComboOutputFormat->currentText();
    return options;
}

void CFormatSettings::UpdateEnabling()
{
    const SFormatOptions shown = Read();
    if (Type >= 0 && Type < TypeCount)
        Quality[Type].SetEnabled(FormatPageRules::QualityEnabled(Type, shown));
    FixedSizeSpinJPG->setEnabled(FormatPageRules::FileSizeEnabled(Type, shown));
}

void CFormatSettings::accept()
{
    LogDebug(QStringLiteral("CFormatSettings::accept"), QString::number(Type));
    Profile->FormatOptions() = FormatPageRules::Accepted(Type, Profile->FormatOptions(), Read());
    QDialog::accept();
}

void CFormatSettings::on_buttonOK_clicked()
{
    accept();
}

void CFormatSettings::on_buttonCancel_clicked()
{
    reject();
}

// The page shows its defaults; most are stored at once, so Cancel keeps them.
void CFormatSettings::on_buttonReset_clicked()
{
    LogDebug(QStringLiteral("CFormatSettings::on_buttonReset_clicked"), QString::number(Type));
    const SFormatOptions shown = FormatPageRules::ShownAfterReset(Type, Read());
    Profile->FormatOptions() = FormatPageRules::StoredAfterReset(Type, Profile->FormatOptions());
    if (FormatPageRules::Page(Type).ResetsColourProfile)
        Profile->SetDefaultColorProfile();
    Show(shown);
}

void CFormatSettings::on_checkFixedSizeJPG_toggled(bool)
{
    UpdateEnabling();
}

void CFormatSettings::on_comboCompressionPDF_activated(int)
{
    UpdateEnabling();
}

void CFormatSettings::on_comboCompressionTIF_activated(int)
{
    UpdateEnabling();
}

void CFormatSettings::on_comboColorsJPG_activated(int index)
{
    if (index == FormatPageRules::JpegCustomColours)
        LoadCustomProfile(ColorsJPG);
    RememberedColour = ColorsJPG->currentIndex();
}

void CFormatSettings::on_comboColorsTIF_activated(int index)
{
    if (index == FormatPageRules::TiffCustomColours)
        LoadCustomProfile(ColorsTIF);
    RememberedColour = ColorsTIF->currentIndex();
}

void CFormatSettings::LoadCustomProfile(QComboBox* colours)
{
    LogDebug(QStringLiteral("CFormatSettings::LoadCustomProfile"));
    const QString current = Profile->CustomProfile;
    const int slash = current.lastIndexOf(QLatin1Char('/'));
    const QString start = slash < 0 ? current : current.left(slash);
    const QString chosen = QFileDialog::getOpenFileName(this, tr("Load Profile"), start, QLatin1String(IccFilter));
    if (chosen.isEmpty()) {
        colours->setCurrentIndex(RememberedColour);
        return;
    }
    Profile->CustomProfile = QDir::fromNativeSeparators(chosen);
    ColorProfiles->ResetCustomProfile();
}

void CFormatSettings::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        const QString topic = OutputFormatRules::HelpTopic(Type);
        if (!topic.isEmpty())
            ShowHelpTopic(topic);
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}
