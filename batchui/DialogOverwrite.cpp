#include "batchui/DialogOverwrite.h"

#include "batchui/DialogOverwriteRename.h"
#include "batchui/ProcessController.h"
#include "engine/ImageManager.h"
#include "gui/ImageCache.h"
#include "model/UserProfile.h"
#include "preview/ControlImage.h"
#include "preview/PreviewViewSetup.h"
#include "preview/ZoomButtons.h"
#include "process/OverwriteRules.h"

#include <QCommandLinkButton>
#include <QDir>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTextEdit>
#include <QVBoxLayout>

CDialogOverwrite::CDialogOverwrite(QWidget* parent)
    : QDialog(parent)
    , scrollImage(new CControlImage(this))
    , textZoomPercent(new QLabel(this))
    , textEditInfo(new QTextEdit(this))
{
    setObjectName(QStringLiteral("CDialogOverwrite"));
    setWindowTitle(tr("Overwrite?"));
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setFixedSize(490, 244);

    viewImage = SetUpFormPreview(scrollImage, QSize(201, 161), CUserProfile::GetInstance()->ThemeId);

    // The zoom row: fit, 100 %, the zoom, in, out; icons cut from the themed strip.
    const QImage strip = CImageCache::GetInstance()->GetImage(QStringLiteral("Icons-Minimal.png"), true, true);
    const char* zoomNames[] = {"buttonMaxZoomImage", "buttonMinZoomImage", "buttonZoomInImage", "buttonZoomOutImage"};
    QCommandLinkButton* zoomButtons[4];
    for (int i = 0; i < 4; ++i) {
        auto* button = new QCommandLinkButton(this);
        button->setObjectName(QLatin1String(zoomNames[i]));
        button->setFixedSize(30, 35);
        button->setIcon(QIcon(StripTile(strip, 2, i, 0)));
        button->setIconSize(QSize(16, 16));
        zoomButtons[i] = button;
    }
    textZoomPercent->setObjectName(QStringLiteral("textZoomPercent"));
    textZoomPercent->setEnabled(false);
    textZoomPercent->setFixedWidth(30);
    textZoomPercent->setTextFormat(Qt::PlainText);
    textZoomPercent->setAlignment(Qt::AlignCenter);
    connect(zoomButtons[0], &QPushButton::clicked, scrollImage, &CControlImage::ZoomToFit);
    connect(zoomButtons[1], &QPushButton::clicked, scrollImage, &CControlImage::ZoomTo100);
    connect(zoomButtons[2], &QPushButton::clicked, scrollImage, &CControlImage::ZoomIn);
    connect(zoomButtons[3], &QPushButton::clicked, scrollImage, &CControlImage::ZoomOut);
    FollowZoomState({zoomButtons[0], zoomButtons[1], zoomButtons[2], zoomButtons[3]}, {scrollImage});
    auto* zoomRow = new QHBoxLayout;
    zoomRow->setSpacing(0);
    zoomRow->addWidget(zoomButtons[0]);
    zoomRow->addWidget(zoomButtons[1]);
    zoomRow->addWidget(textZoomPercent);
    zoomRow->addWidget(zoomButtons[2]);
    zoomRow->addWidget(zoomButtons[3]);
    zoomRow->addStretch();
    auto* left = new QVBoxLayout;
    left->addWidget(scrollImage);
    left->addLayout(zoomRow);

    textEditInfo->setObjectName(QStringLiteral("textEditInfo"));
    textEditInfo->setReadOnly(true);
    textEditInfo->setFrameShape(QFrame::NoFrame);
    textEditInfo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEditInfo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    textEditInfo->setMaximumHeight(122);
    textEditInfo->setAcceptRichText(false);

    QPushButton* buttonYes = AnswerButton(tr("Y&es"), "buttonYes", OverwriteYes);
    QPushButton* buttonNo = AnswerButton(tr("N&o"), "buttonNo", OverwriteNo);
    auto* buttonRename = new QPushButton(tr("&Rename"), this);
    buttonRename->setObjectName(QStringLiteral("buttonRename"));
    buttonRename->setAutoDefault(false);
    connect(buttonRename, &QPushButton::clicked, this, &CDialogOverwrite::on_buttonRename_clicked);
    QPushButton* buttonYesAll = AnswerButton(tr("&Yes to All"), "buttonYesAll", OverwriteYesAll);
    QPushButton* buttonNoAll = AnswerButton(tr("&No to All"), "buttonNoAll", OverwriteNoAll);
    QPushButton* buttonAbort = AnswerButton(tr("&Abort"), "buttonAbort", OverwriteAbort);
    auto* buttons = new QGridLayout;
    buttons->addWidget(buttonYes, 0, 0);
    buttons->addWidget(buttonNo, 0, 1);
    buttons->addWidget(buttonRename, 0, 2);
    buttons->addWidget(buttonYesAll, 1, 0);
    buttons->addWidget(buttonNoAll, 1, 1);
    buttons->addWidget(buttonAbort, 1, 2);
    auto* right = new QVBoxLayout;
    right->addWidget(textEditInfo);
    right->addStretch();
    right->addLayout(buttons);

    auto* layout = new QHBoxLayout(this);
    layout->addLayout(left);
    layout->addLayout(right, 1);

    setTabOrder(buttonYes, buttonNo);
    setTabOrder(buttonNo, buttonRename);
    setTabOrder(buttonRename, buttonYesAll);
    setTabOrder(buttonYesAll, buttonNoAll);
    setTabOrder(buttonNoAll, buttonAbort);
    setTabOrder(buttonAbort, zoomButtons[0]);
    setTabOrder(zoomButtons[0], zoomButtons[1]);
    setTabOrder(zoomButtons[1], zoomButtons[2]);
    setTabOrder(zoomButtons[2], zoomButtons[3]);
    setTabOrder(zoomButtons[3], scrollImage);
    setTabOrder(scrollImage, textEditInfo);
    buttonYes->setFocus();
}

CDialogOverwrite::~CDialogOverwrite() = default;

QPushButton* CDialogOverwrite::AnswerButton(const QString& text, const char* name, int answer)
{
    auto* button = new QPushButton(text, this);
    button->setObjectName(QLatin1String(name));
    button->setAutoDefault(false);
    connect(button, &QPushButton::clicked, this, [this, answer] {
        Answer = answer;
        accept();
    });
    return button;
}

void CDialogOverwrite::Register()
{
    CProcessController::SetDefaultOverwritePrompt([](QWidget* parent, QString& path) {
        CDialogOverwrite prompt(parent);
        prompt.FilePath = path;
        prompt.exec();
        path = prompt.FilePath;
        return prompt.Answer;
    });
}

int CDialogOverwrite::exec()
{
    PrepareExec();
    return QDialog::exec();
}

void CDialogOverwrite::PrepareExec()
{
    connect(scrollImage, &CControlImage::UpdateZoomPercent, this, &CDialogOverwrite::UpdateZoomText,
            Qt::ConnectionType(Qt::QueuedConnection | Qt::UniqueConnection));
    const QFileInfo file(FilePath);
    const qint64 size = file.exists() ? file.size() : 0;
    const QString text = tr("Image %1\nalready exists, do you want to overwrite it?").arg(QDir::toNativeSeparators(FilePath))
                         + QStringLiteral("\n\n") + tr("Size") + QStringLiteral(": ")
                         + OverwriteRules::SizeText(size);
    textEditInfo->setPlainText(text);
    QPalette palette = textEditInfo->palette();
    for (QPalette::ColorGroup group : {QPalette::Active, QPalette::Inactive, QPalette::Disabled})
        palette.setColor(group, QPalette::Base, QColor(0, 0, 0, 0));
    textEditInfo->setPalette(palette);

    scrollImage->ClearFilters();
    CImageManager reader;
    if (reader.GetReader(FilePath) != 2)
        scrollImage->StartPreview(FilePath);
}

void CDialogOverwrite::UpdateZoomText(int percent)
{
    textZoomPercent->setText(QString::number(percent) + QLatin1Char('%'));
}

void CDialogOverwrite::on_buttonRename_clicked()
{
    CDialogOverwriteRename rename(this);
    rename.FilePath = FilePath;
    if (rename.exec() != QDialog::Accepted)
        return;
    FilePath = rename.FilePath;
    Answer = OverwriteRename;
    accept();
}
