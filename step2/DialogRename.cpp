#include "step2/DialogRename.h"

#include "gui/ImageCache.h"
#include "model/ListImages.h"
#include "model/NamePreview.h"
#include "model/PanelNaming.h"
#include "model/RenameKeywords.h"
#include "model/Utils.h"
#include "step2/SamplePhotoDate.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCommandLinkButton>
#include <QGridLayout>
#include <QGroupBox>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QSpinBox>
#include <QVBoxLayout>

namespace {


QLabel* MakeLabel(QWidget* parent, const char* name, const QString& text, int fixedWidth = 0)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    // At least the form's width; a language or font with wider text widens the column
    // rather than cutting the label.
    if (fixedWidth > 0)
        label->setMinimumWidth(fixedWidth);
    return label;
}

template <typename T>
T* Named(T* widget, const char* name)
{
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QSpinBox* MakeSpin(QWidget* parent, const char* name, int minimum, int maximum)
{
    auto* spin = Named(new QSpinBox(parent), name);
    spin->setRange(minimum, maximum);
    spin->setMaximumWidth(60);
    return spin;
}

QCommandLinkButton* MakeIconButton(QWidget* parent, const char* name, const QString& toolTip)
{
    auto* button = Named(new QCommandLinkButton(parent), name);
    button->setFixedSize(30, 35);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(toolTip);
    return button;
}

}

CDialogRename::CDialogRename(QWidget* parent)
    : QDialog(parent)
    , Images(CListImages::GetInstance())
    , Profile(CUserProfile::GetInstance())
    , ImageCache(CImageCache::GetInstance())
{
    setObjectName(QStringLiteral("CDialogRename"));
    Loading = true;
    BuildForm();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    Profile->Rename.PresetPattern = 3;
    FillControls(Profile->Step2);
    editKeywords->setFocus();

    const QImage strip = ImageCache->GetImage(QStringLiteral("Icons-Minimal.png"), true, true);
    buttonAddKeyword->setIcon(QIcon(StripTile(strip, 2, 4, 0)));
    buttonRemoveKeyword->setIcon(QIcon(StripTile(strip, 2, 5, 0)));
    Loading = false;
}

CDialogRename::~CDialogRename() = default;

void CDialogRename::BuildForm()
{
    setWindowTitle(tr("Edit Names"));
    resize(500, 500);
    setMinimumSize(500, 500);
    auto* page = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    top->addWidget(MakeLabel(this, "textKeywords", tr("Keywords"), 70), 0, 0);
    editKeywords = Named(new QLineEdit(this), "editKeywords");
    editKeywords->setMinimumWidth(100);
    top->addWidget(editKeywords, 0, 1);
    buttonAddKeyword = MakeIconButton(this, "buttonAddKeyword", tr("Add a keyword"));
    buttonRemoveKeyword = MakeIconButton(this, "buttonRemoveKeyword", tr("Remove the last keyword"));
    top->addWidget(buttonAddKeyword, 0, 2);
    top->addWidget(buttonRemoveKeyword, 0, 3);
    top->addWidget(MakeLabel(this, "textPreview", tr("Preview"), 70), 1, 0);
    editPreview = Named(new QLineEdit(this), "editPreview");
    editPreview->setMinimumWidth(100);
    editPreview->setReadOnly(true);
    editPreview->setEnabled(false);
    top->addWidget(editPreview, 1, 1);
    page->addLayout(top);

    auto* cases = Named(new QGroupBox(tr("Cases"), this), "groupCases");
    auto* casesBox = new QVBoxLayout(cases);
    auto* caseRow = new QHBoxLayout;
    caseRow->addWidget(MakeLabel(cases, "textChangeCasesTo", tr("Change cases to")));
    cases->findChild<QLabel*>(QStringLiteral("textChangeCasesTo"))->setMinimumWidth(120);
    comboChangeCasesTo = Named(new QComboBox(cases), "comboChangeCasesTo");
    comboChangeCasesTo->addItems({tr("Unchanged"), tr("lowercases"), tr("UPPERCASES"), tr("Mixed Cases")});
    comboChangeCasesTo->setMinimumWidth(130);
    caseRow->addWidget(comboChangeCasesTo);
    caseRow->addStretch(1);
    casesBox->addLayout(caseRow);
    checkLowerCaseExt = Named(new QCheckBox(tr("Use lower-case for extensions"), cases), "checkLowerCaseExt");
    casesBox->addWidget(checkLowerCaseExt);
    page->addWidget(cases);

    auto* counter = Named(new QGroupBox(tr("Counter"), this), "groupCounter");
    auto* counterBox = new QVBoxLayout(counter);
    auto* counterRow = new QHBoxLayout;
    spinStartAt = MakeSpin(counter, "spinStartAt", 0, 9999);
    spinStepBy = MakeSpin(counter, "spinStepBy", -1000, 1000);
    spinDigits = MakeSpin(counter, "spinDigits", 1, 1000);
    const struct
    {
        const char* name;
        QString text;
        QSpinBox* spin;
    } spins[] = {{"textStartAt", tr("Start at"), spinStartAt},
                 {"textStepBy", tr("Step by"), spinStepBy},
                 {"textDigits", tr("Digits"), spinDigits}};
    for (const auto& s : spins) {
        QLabel* label = MakeLabel(counter, s.name, s.text);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        counterRow->addWidget(label, 1);
        counterRow->addWidget(s.spin);
    }
    counterBox->addLayout(counterRow);
    checkResetCounter = Named(new QCheckBox(tr("Reset for each input folder"), counter), "checkResetCounter");
    counterBox->addWidget(checkResetCounter);
    page->addWidget(counter);

    auto* dateTime = Named(new QGroupBox(tr("Date/Time"), this), "groupDateTime");
    auto* dateGrid = new QGridLayout(dateTime);
    comboUse = Named(new QComboBox(dateTime), "comboUse");
    comboUse->addItems({tr("Original photo date"), tr("Current date")});
    comboDateFormat = Named(new QComboBox(dateTime), "comboDateFormat");
    comboDateFormat->addItems({"MMM-DD-YYYY", "MMM-DD-YY", "DD-MMM-YYYY", "DD-MMM-YY", "YYYY-MMM-DD", "YY-MMM-DD",
                               "MM-DD-YYYY", "MM-DD-YY", "DD-MM-YYYY", "DD-MM-YY", "YYYY-MM-DD", "YY-MM-DD"});
    comboShowTimeAs = Named(new QComboBox(dateTime), "comboShowTimeAs");
    comboShowTimeAs->addItems({"AM/PM", "24h", "Do not show time"});
    comboTimeFormat = Named(new QComboBox(dateTime), "comboTimeFormat");
    comboTimeFormat->addItems({"HH-MM", "HH-MM-SS"});
    dateGrid->addWidget(MakeLabel(dateTime, "textUse", tr("Use"), 70), 0, 0);
    dateGrid->addWidget(comboUse, 0, 1);
    dateGrid->addWidget(MakeLabel(dateTime, "textDateFormat", tr("Date format"), 70), 0, 2);
    dateGrid->addWidget(comboDateFormat, 0, 3);
    dateGrid->addWidget(MakeLabel(dateTime, "textTimeFormat", tr("Time format"), 70), 1, 0);
    dateGrid->addWidget(comboShowTimeAs, 1, 1);
    dateGrid->addWidget(MakeLabel(dateTime, "textShowTimeAs", tr("Show time as"), 70), 1, 2);
    dateGrid->addWidget(comboTimeFormat, 1, 3);
    dateGrid->setColumnStretch(1, 1);
    dateGrid->setColumnStretch(3, 1);
    page->addWidget(dateTime);

    auto* search = Named(new QGroupBox(tr("Search && Replace"), this), "groupSearchReplace");
    auto* searchGrid = new QGridLayout(search);
    editSearchFor = Named(new QLineEdit(search), "editSearchFor");
    editReplaceWith = Named(new QLineEdit(search), "editReplaceWith");
    searchGrid->addWidget(MakeLabel(search, "textSearchFor", tr("Search for"), 70), 0, 0);
    searchGrid->addWidget(editSearchFor, 0, 1);
    searchGrid->addWidget(MakeLabel(search, "textReplaceWith", tr("Replace with"), 70), 1, 0);
    searchGrid->addWidget(editReplaceWith, 1, 1);
    page->addWidget(search);
    page->addStretch(1);

    auto* buttons = new QHBoxLayout;
    buttonReset = Named(new QPushButton(tr("Reset"), this), "buttonReset");
    buttonOK = Named(new QPushButton(tr("OK"), this), "buttonOK");
    buttonOK->setDefault(true);
    buttonCancel = Named(new QPushButton(tr("Cancel"), this), "buttonCancel");
    buttons->addWidget(buttonReset);
    buttons->addStretch(1);
    buttons->addWidget(buttonOK);
    buttons->addWidget(buttonCancel);
    page->addLayout(buttons);

    setTabOrder(buttonOK, buttonCancel);
    setTabOrder(buttonCancel, editKeywords);
    setTabOrder(editKeywords, buttonAddKeyword);
    setTabOrder(buttonAddKeyword, buttonRemoveKeyword);
    setTabOrder(buttonRemoveKeyword, editPreview);
    setTabOrder(editPreview, comboChangeCasesTo);
    setTabOrder(comboChangeCasesTo, checkLowerCaseExt);
    setTabOrder(checkLowerCaseExt, spinStartAt);
    setTabOrder(spinStartAt, spinStepBy);
    setTabOrder(spinStepBy, spinDigits);
    setTabOrder(spinDigits, checkResetCounter);
    setTabOrder(checkResetCounter, comboUse);
    setTabOrder(comboUse, comboDateFormat);
    setTabOrder(comboDateFormat, comboShowTimeAs);
    setTabOrder(comboShowTimeAs, comboTimeFormat);
    setTabOrder(comboTimeFormat, editSearchFor);
    setTabOrder(editSearchFor, editReplaceWith);
    setTabOrder(editReplaceWith, buttonReset);

    auto change = [this] { OnChange(); };
    connect(editKeywords, &QLineEdit::textChanged, this, change);
    connect(comboChangeCasesTo, qOverload<int>(&QComboBox::activated), this, change);
    connect(checkLowerCaseExt, &QCheckBox::toggled, this, change);
    connect(spinStartAt, qOverload<int>(&QSpinBox::valueChanged), this, change);
    connect(spinStepBy, qOverload<int>(&QSpinBox::valueChanged), this, change);
    connect(spinDigits, qOverload<int>(&QSpinBox::valueChanged), this, change);
    connect(checkResetCounter, &QCheckBox::toggled, this, change);
    connect(comboUse, qOverload<int>(&QComboBox::activated), this, change);
    connect(comboDateFormat, qOverload<int>(&QComboBox::activated), this, change);
    connect(comboShowTimeAs, qOverload<int>(&QComboBox::activated), this, change);
    connect(comboTimeFormat, qOverload<int>(&QComboBox::activated), this, change);
    connect(editSearchFor, &QLineEdit::textChanged, this, change);
    connect(editReplaceWith, &QLineEdit::textChanged, this, change);
    connect(buttonAddKeyword, &QPushButton::clicked, this, &CDialogRename::on_buttonAddKeyword_clicked);
    connect(buttonRemoveKeyword, &QPushButton::clicked, this, &CDialogRename::on_buttonRemoveKeyword_clicked);
    connect(buttonReset, &QPushButton::clicked, this, &CDialogRename::on_buttonReset_clicked);
    connect(buttonOK, &QPushButton::clicked, this, &CDialogRename::accept);
    connect(buttonCancel, &QPushButton::clicked, this, &CDialogRename::reject);
}

void CDialogRename::FillControls(const SStep2Settings& o)
{
    editKeywords->setText(o.FilenameFormat);
    comboChangeCasesTo->setCurrentIndex(o.ChangeCase);
    checkLowerCaseExt->setChecked(o.LowerCaseExt);
    spinStartAt->setValue(o.CounterStart);
    spinStepBy->setValue(o.CountStep);
    spinDigits->setValue(o.CounterDigits);
    checkResetCounter->setChecked(o.CounterReset);
    comboUse->setCurrentIndex(o.DateType);
    comboDateFormat->setCurrentIndex(o.DateFormat);
    comboShowTimeAs->setCurrentIndex(o.ShowTime);
    comboTimeFormat->setCurrentIndex(o.TimeFormat);
    editSearchFor->setText(o.SearchFor);
    editReplaceWith->setText(o.ReplaceWith);
}

// A stored choice outside a combo's rows (a hand-edited profile) shows no row; it reads as the
// first one, so nothing out of range reaches the naming.
SStep2Settings CDialogRename::OptionsOfControls() const
{
    SStep2Settings o = Profile->Step2;
    o.FilenameFormat = editKeywords->text();
    o.ChangeCase = qMax(0, comboChangeCasesTo->currentIndex());
    o.LowerCaseExt = checkLowerCaseExt->isChecked();
    o.CounterStart = spinStartAt->value();
    o.CountStep = spinStepBy->value();
    o.CounterDigits = spinDigits->value();
    o.CounterReset = checkResetCounter->isChecked();
    o.DateType = qMax(0, comboUse->currentIndex());
    o.DateFormat = qMax(0, comboDateFormat->currentIndex());
    o.ShowTime = qMax(0, comboShowTimeAs->currentIndex());
    o.TimeFormat = qMax(0, comboTimeFormat->currentIndex());
    o.SearchFor = editSearchFor->text();
    o.ReplaceWith = editReplaceWith->text();
    return o;
}

int CDialogRename::exec()
{
    UpdatePreview();
    return QDialog::exec();
}

void CDialogRename::OnChange()
{
    if (!Loading)
        UpdatePreview();
}

void CDialogRename::UpdatePreview()
{
    ApplyStep2Naming(OptionsOfControls(), Profile->Rename);
    SNameSample sample;
    sample.Path = SamplePath;
    sample.Folder = SampleFolder;
    sample.BaseName = SampleBaseName;
    sample.Extension = SampleExtension;
    sample.Index = SamplePosition;
    sample.FolderIndex = SampleFolderIndex;
    editPreview->setText(NamePreview::MakeName(*Profile, sample, SamplePhotoDate(*Profile, SamplePath),
                                               int32_t(Images->Images.size())));
}

void CDialogRename::accept()
{
    const int preset = Profile->Step2.PresetRename;
    const bool preview = Profile->Step2.Step2Preview;
    Profile->Step2 = OptionsOfControls();
    Profile->Step2.PresetRename = preset;
    Profile->Step2.Step2Preview = preview;
    QDialog::accept();
}

void CDialogRename::reject()
{
    ApplyStep2Naming(Profile->Step2, Profile->Rename);
    Profile->Rename.PresetPattern = Profile->Step2.PresetRename;
    QDialog::reject();
}

void CDialogRename::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        ShowHelpTopic(QStringLiteral("user-interface_rename.htm"));
        return;
    }
    QDialog::keyPressEvent(event);
}

void CDialogRename::AppendKeyword(const QString& keyword)
{
    editKeywords->setText(RenameKeywords::Append(editKeywords->text(), keyword));
}

void CDialogRename::on_buttonAddKeyword_clicked()
{
    QMenu menu(this);
    menu.setObjectName(QStringLiteral("menuKeywords"));
    menu.addAction(tr("Source Filename"), this, &CDialogRename::SourceFilename);
    menu.addAction(tr("Source Folder Name"), this, &CDialogRename::SourceFoldername);
    menu.addAction(tr("Source Extension"), this, &CDialogRename::SourceExtension);
    menu.addAction(tr("Counter"), this, &CDialogRename::Counter);
    menu.addAction(tr("Date/Time"), this, &CDialogRename::DateTime);
    menu.exec(buttonAddKeyword->mapToGlobal(buttonAddKeyword->rect().bottomLeft()));
}

void CDialogRename::on_buttonRemoveKeyword_clicked()
{
    const QString text = editKeywords->text();
    if (text.isEmpty())
        return;
    editKeywords->setText(RenameKeywords::RemoveLast(text));
    UpdatePreview();
}

void CDialogRename::on_buttonReset_clicked()
{
    SStep2Settings defaults;
    ResetStep2Naming(defaults);
    Loading = true;
    FillControls(defaults);
    Loading = false;
    UpdatePreview();
}

void CDialogRename::SourceFilename()
{
    AppendKeyword(QStringLiteral("[Filename]"));
}

void CDialogRename::SourceFoldername()
{
    AppendKeyword(QStringLiteral("[FolderName]"));
}

void CDialogRename::SourceExtension()
{
    AppendKeyword(QStringLiteral("[Extension]"));
}

void CDialogRename::Counter()
{
    AppendKeyword(QStringLiteral("[Counter]"));
}

void CDialogRename::DateTime()
{
    AppendKeyword(QStringLiteral("[DateTime]"));
}
