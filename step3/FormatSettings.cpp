#include "step3/FormatSettings.h"

#include "engine/ColorProfiles.h"
#include "model/FormatOptions.h"
#include "model/FormatsEnum.h"
#include "model/UserProfile.h"
#include "model/Utils.h"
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

constexpr int DefaultQuality = 88;
constexpr int PdfJpegIndex = 0;
constexpr int TifJpegIndex = 3;
constexpr int JpgCustomIndex = 3;
constexpr int TifCustomIndex = 5;

// Selects the stored index; an index from an old or hand-edited file that the list does not
// hold shows the field's default instead of no item, so OK never stores -1.
void SelectIndex(QComboBox* combo, int stored, int fallback)
{
    combo->setCurrentIndex(stored >= 0 && stored < combo->count() ? stored : fallback);
}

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
    return Spin ? Spin->value() : DefaultQuality;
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
    InterlaceGIF = AddCombo(page, 0, tr("Interlace Type"), "comboInterlaceGIF");

    page = AddPage("pageJP2");
    Quality[TypeJP2] = AddQuality(page, 0, "JP2");
    InterlaceJP2 = AddCombo(page, 1, tr("Interlace Type"), "comboInterlaceJP2");

    page = AddPage("pageJPG");
    Quality[TypeJPG] = AddQuality(page, 0, "JPG");
    {
        QGridLayout* grid = GridOf(page);
        FixedSizeJPG = new QCheckBox(tr("Fixed Size (KB)"), grid->parentWidget());
        FixedSizeJPG->setObjectName(QStringLiteral("checkFixedSizeJPG"));
        FixedSizeSpinJPG = new QSpinBox(grid->parentWidget());
        FixedSizeSpinJPG->setObjectName(QStringLiteral("spinFixedSizeJPG"));
        FixedSizeSpinJPG->setRange(0, 100000);
        grid->addWidget(FixedSizeJPG, 1, 0);
        grid->addWidget(FixedSizeSpinJPG, 1, 1, Qt::AlignLeft);
    }
    ColorsJPG = AddCombo(page, 2, tr("Colors/BitDepth"), "comboColorsJPG");
    InterlaceJPG = AddCombo(page, 3, tr("Interlace Type"), "comboInterlaceJPG");

    page = AddPage("pagePDF");
    CompressionPDF = AddCombo(page, 0, tr("Compression"), "comboCompressionPDF");
    Quality[TypePDF] = AddQuality(page, 1, "PDF");

    page = AddPage("pagePNG");
    {
        QGridLayout* grid = GridOf(page);
        BestCompressionPNG = new QCheckBox(tr("Use best compression (slower writing speed)"), grid->parentWidget());
        BestCompressionPNG->setObjectName(QStringLiteral("checkBestCompressionPNG"));
        grid->addWidget(BestCompressionPNG, 0, 0, 1, 3);
    }
    InterlacePNG = AddCombo(page, 1, tr("Interlace Type"), "comboInterlacePNG");

    page = AddPage("pageTIFF");
    CompressionTIF = AddCombo(page, 0, tr("Compression"), "comboCompressionTIF");
    Quality[TypeTIFF] = AddQuality(page, 1, "TIF");
    ColorsTIF = AddCombo(page, 2, tr("Colors/BitDepth"), "comboColorsTIF");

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

CFormatSettings::SQuality CFormatSettings::QualityOfPage() const
{
    return Type >= 0 && Type < TypeCount ? Quality[Type] : SQuality();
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
    const SFormatOptions defaults;
    QualityOfPage().Set(Profile->Quality < 1 ? 1 : Profile->Quality > 100 ? 100 : Profile->Quality);
    switch (Type) {
    case TypeDefault: {
        const QStringList names = OutputFormatRules::WritableNames();
        Fill(ComboOutputFormat, names);
        int row = -1;
        if (!Profile->DefaultFormat.trimmed().isEmpty()) {
            for (int i = 0; i < names.size() && row < 0; ++i) {
                if (names.at(i).contains(Profile->DefaultFormat.trimmed(), Qt::CaseInsensitive))
                    row = i;
            }
        }
        // A name no writable format matches shows no current format; OK then stores none,
        // and the batch writes such photos in the default format.
        ComboOutputFormat->setCurrentIndex(row);
        break;
    }
    case TypeGIF:
        Fill(InterlaceGIF, InterlaceItems);
        SelectIndex(InterlaceGIF, Profile->Interlaced, defaults.Interlaced);
        break;
    case TypeJP2:
        Fill(InterlaceJP2, InterlaceItems);
        SelectIndex(InterlaceJP2, Profile->Interlaced, defaults.Interlaced);
        break;
    case TypeJPG:
        FixedSizeJPG->setChecked(Profile->FixedSize);
        FixedSizeSpinJPG->setValue(Profile->FileSize);
        Quality[TypeJPG].SetEnabled(!Profile->FixedSize);
        FixedSizeSpinJPG->setEnabled(Profile->FixedSize);
        Fill(ColorsJPG, {QStringLiteral("Grayscale - 8 bpp"), QStringLiteral("RGB - 24 bpp"),
                         QStringLiteral("CMYK - 32 bpp"), tr("Custom")});
        SelectIndex(ColorsJPG, Profile->JpegType, defaults.JpegType);
        RememberedColour = ColorsJPG->currentIndex();
        Fill(InterlaceJPG, InterlaceItems);
        SelectIndex(InterlaceJPG, Profile->Interlaced, defaults.Interlaced);
        break;
    case TypePDF:
        Fill(CompressionPDF, PdfCompressionItems);
        SelectIndex(CompressionPDF, Profile->PdfAlg, defaults.PdfAlg);
        Quality[TypePDF].SetEnabled(CompressionPDF->currentIndex() == PdfJpegIndex);
        break;
    case TypePNG:
        BestCompressionPNG->setChecked(Profile->PNGComp != 0);
        Fill(InterlacePNG, InterlaceItems);
        SelectIndex(InterlacePNG, Profile->Interlaced, defaults.Interlaced);
        break;
    case TypeTIFF:
        Fill(CompressionTIF, TifCompressionItems);
        SelectIndex(CompressionTIF, Profile->TiffAlg, defaults.TiffAlg);
        Quality[TypeTIFF].SetEnabled(CompressionTIF->currentIndex() == TifJpegIndex);
        Fill(ColorsTIF, {QStringLiteral("Mono - 1 bpp"), QStringLiteral("Palette - 8 bpp"), QStringLiteral("RGB - 24 bpp"),
                         QStringLiteral("RGBA - 32 bpp"), QStringLiteral("CMYK - 32 bpp"), tr("Custom")});
        SelectIndex(ColorsTIF, Profile->TiffType, defaults.TiffType);
        RememberedColour = ColorsTIF->currentIndex();
        break;
    default:
        break;
    }
}

void CFormatSettings::accept()
{
    LogDebug(QStringLiteral("CFormatSettings::accept"), QString::number(Type));
    switch (Type) {
    case TypeDefault:
        Profile->DefaultFormat = ComboOutputFormat->currentText();
        break;
    case TypeGIF:
        Profile->Interlaced = InterlaceGIF->currentIndex();
        break;
    case TypeJP2:
        Profile->Quality = Quality[TypeJP2].Value();
        Profile->Interlaced = InterlaceJP2->currentIndex();
        break;
    case TypeJPG:
        Profile->Quality = Quality[TypeJPG].Value();
        Profile->FixedSize = FixedSizeJPG->isChecked();
        Profile->FileSize = FixedSizeSpinJPG->value();
        Profile->JpegType = ColorsJPG->currentIndex();
        Profile->Interlaced = InterlaceJPG->currentIndex();
        break;
    case TypePDF:
        Profile->PdfAlg = CompressionPDF->currentIndex();
        Profile->Quality = Quality[TypePDF].Value();
        break;
    case TypePNG:
        Profile->PNGComp = BestCompressionPNG->isChecked() ? 1 : 0;
        Profile->Interlaced = InterlacePNG->currentIndex();
        break;
    case TypeTIFF:
        Profile->TiffAlg = CompressionTIF->currentIndex();
        Profile->Quality = Quality[TypeTIFF].Value();
        Profile->TiffType = ColorsTIF->currentIndex();
        break;
    case TypeMIF:
    case TypeHEIF:
    case TypeWEBP:
    case TypeAVIF:
        Profile->Quality = Quality[Type].Value();
        break;
    default:
        break;
    }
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

void CFormatSettings::on_buttonReset_clicked()
{
    LogDebug(QStringLiteral("CFormatSettings::on_buttonReset_clicked"), QString::number(Type));
    switch (Type) {
    case TypeDefault: {
        const int row = ComboOutputFormat->findText(QStringLiteral("JPG"), Qt::MatchContains);
        ComboOutputFormat->setCurrentIndex(row);
        break;
    }
    case TypeGIF:
        Profile->Interlaced = 0;
        InterlaceGIF->setCurrentIndex(0);
        break;
    case TypeJP2:
        Profile->Quality = DefaultQuality;
        Quality[TypeJP2].Set(DefaultQuality);
        Profile->Interlaced = 0;
        InterlaceJP2->setCurrentIndex(0);
        break;
    case TypeJPG:
        Profile->Quality = DefaultQuality;
        Quality[TypeJPG].Set(DefaultQuality);
        Quality[TypeJPG].SetEnabled(true);
        Profile->FixedSize = false;
        FixedSizeJPG->setChecked(false);
        Profile->FileSize = 100;
        FixedSizeSpinJPG->setValue(100);
        FixedSizeSpinJPG->setEnabled(Profile->FixedSize);
        Profile->Interlaced = 0;
        InterlaceJPG->setCurrentIndex(0);
        Profile->SetDefaultColorProfile();
        Profile->JpegType = 1;
        ColorsJPG->setCurrentIndex(1);
        break;
    case TypePDF:
        Profile->PdfAlg = 0;
        CompressionPDF->setCurrentIndex(0);
        Quality[TypePDF].SetEnabled(true);
        Profile->Quality = DefaultQuality;
        Quality[TypePDF].Set(DefaultQuality);
        break;
    case TypePNG:
        BestCompressionPNG->setChecked(true);
        Profile->Interlaced = 0;
        InterlacePNG->setCurrentIndex(0);
        break;
    case TypeTIFF:
        Profile->TiffAlg = 0;
        CompressionTIF->setCurrentIndex(0);
        Quality[TypeTIFF].SetEnabled(false);
        Profile->Quality = DefaultQuality;
        Quality[TypeTIFF].Set(DefaultQuality);
        Profile->SetDefaultColorProfile();
        Profile->TiffType = 2;
        ColorsTIF->setCurrentIndex(2);
        break;
    case TypeMIF:
    case TypeHEIF:
    case TypeWEBP:
    case TypeAVIF:
        Profile->Quality = DefaultQuality;
        Quality[Type].Spin->setValue(DefaultQuality);
        break;
    default:
        break;
    }
}

void CFormatSettings::on_checkFixedSizeJPG_toggled(bool)
{
    const bool fixed = FixedSizeJPG->isChecked();
    Quality[TypeJPG].SetEnabled(!fixed);
    FixedSizeSpinJPG->setEnabled(fixed);
}

void CFormatSettings::on_comboCompressionPDF_activated(int index)
{
    Quality[TypePDF].SetEnabled(index == PdfJpegIndex);
}

void CFormatSettings::on_comboCompressionTIF_activated(int index)
{
    Quality[TypeTIFF].SetEnabled(index == TifJpegIndex);
}

void CFormatSettings::on_comboColorsJPG_activated(int index)
{
    if (index == JpgCustomIndex)
        LoadCustomProfile(ColorsJPG);
    RememberedColour = ColorsJPG->currentIndex();
}

void CFormatSettings::on_comboColorsTIF_activated(int index)
{
    if (index == TifCustomIndex)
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
