#include "step1/Step1Preview.h"

#include "gui/ImageCache.h"
#include "model/SettingsStore.h"
#include "model/UserProfile.h"
#include "preview/ControlImage.h"
#include "preview/PreviewViewSetup.h"
#include "preview/ZoomButtons.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace {
const QString ShowPreviewKey = QStringLiteral("GUI/Step1.ShowPreview");
}

CStep1Preview::CStep1Preview(QWidget* parent, QObject* owner)
    : QObject(owner)
{
    checkShowPreview = new QCheckBox(QCoreApplication::translate("CMainPanel1", "&Show preview"), parent);
    checkShowPreview->setObjectName(QStringLiteral("checkShowPreview"));
    scrollImage = new CControlImage(parent);

    auto makeZoomButton = [parent](const char* name) {
        auto* button = new QPushButton(parent);
        button->setObjectName(QLatin1String(name));
        button->setFlat(true);
        button->setFixedSize(30, 26);
        return button;
    };
    buttonMaxZoomImage = makeZoomButton("buttonMaxZoomImage");
    buttonMinZoomImage = makeZoomButton("buttonMinZoomImage");
    buttonZoomInImage = makeZoomButton("buttonZoomInImage");
    buttonZoomOutImage = makeZoomButton("buttonZoomOutImage");
    textZoomPercent = new QLabel(parent);
    textZoomPercent->setObjectName(QStringLiteral("textZoomPercent"));
    // Room for the widest zoom a small photo fitted to the view can show.
    textZoomPercent->setFixedWidth(qMax(30, textZoomPercent->fontMetrics().horizontalAdvance(QStringLiteral("8888%")) + 4));
    textZoomPercent->setEnabled(false);
    textZoomPercent->setTextFormat(Qt::PlainText);
    textZoomPercent->setAlignment(Qt::AlignCenter);

    FollowZoomState({buttonMaxZoomImage, buttonMinZoomImage, buttonZoomInImage, buttonZoomOutImage}, {scrollImage});
    // The box's state, not the click: a keyboard or a screen reader may change it too.
    connect(checkShowPreview, &QCheckBox::toggled, this, &CStep1Preview::OnShowPreviewToggled);
}

void CStep1Preview::FollowWait(QTimer* wait, std::function<QString()> photo)
{
    CZoomClicks::SPage page;
    page.Wait = wait;
    page.Photo = std::move(photo);
    new CZoomClicks({buttonMaxZoomImage, buttonMinZoomImage, buttonZoomInImage, buttonZoomOutImage}, {scrollImage},
                    std::move(page));
}

void CStep1Preview::AddTo(QVBoxLayout* layout)
{
    auto* zoomRow = new QHBoxLayout;
    zoomRow->setSpacing(2);
    zoomRow->addStretch();
    zoomRow->addWidget(buttonMaxZoomImage);
    zoomRow->addWidget(buttonMinZoomImage);
    zoomRow->addWidget(textZoomPercent);
    zoomRow->addWidget(buttonZoomInImage);
    zoomRow->addWidget(buttonZoomOutImage);
    zoomRow->addStretch();
    layout->addWidget(checkShowPreview);
    layout->addWidget(scrollImage);
    layout->addLayout(zoomRow);
}

void CStep1Preview::SetUp(int themeId)
{
    // Both queued, so a cleared view is never followed by the zoom of its last result.
    connect(scrollImage, &CControlImage::UpdateZoomPercent, this, &CStep1Preview::UpdateZoomText,
            Qt::QueuedConnection);
    connect(scrollImage, &CControlImage::ZoomPercentCleared, textZoomPercent, &QLabel::clear,
            Qt::QueuedConnection);
    viewImage = SetUpFormPreview(scrollImage, QSize(200, 190), themeId);
    SetZoomIcons();
}

void CStep1Preview::SetZoomIcons()
{
    const QImage strip = CImageCache::GetInstance()->GetImage(QStringLiteral("Icons-Minimal.png"), true, true);
    QPushButton* targets[] = {buttonMaxZoomImage, buttonMinZoomImage, buttonZoomInImage, buttonZoomOutImage};
    for (int i = 0; i < 4; ++i) {
        targets[i]->setIcon(QIcon(StripTile(strip, 2, i, 0)));
        targets[i]->setIconSize(QSize(16, 16));
    }
}

void CStep1Preview::StartFromSettings()
{
    TakeFromSettings();
    WriteSettingInt(ShowPreviewKey, checkShowPreview->isChecked() ? 1 : 0);
    ShowPreviewOrPlaceholder();
}

void CStep1Preview::TakeFromSettings()
{
    SetShowPreviewBox(ReadSettingInt(ShowPreviewKey, 1) != 0);
    CUserProfile::GetInstance()->Step1.Step1Preview = checkShowPreview->isChecked();
    scrollImage->SetPreviewEnabled(checkShowPreview->isChecked());
}

void CStep1Preview::TakeFromProject()
{
    CUserProfile* profile = CUserProfile::GetInstance();
    profile->CurrentPhotoPath.clear();
    profile->CurrentPhotoRow = 0;
    scrollImage->ClearPath();
    scrollImage->ShowPlaceholder();
    const bool shown = profile->Step1.Step1Preview;
    SetShowPreviewBox(shown);
    scrollImage->SetPreviewEnabled(shown);
    if (!shown)
        scrollImage->ShowPlaceholder();
}

void CStep1Preview::ClearPreviewPhoto()
{
    CUserProfile* profile = CUserProfile::GetInstance();
    profile->CurrentPhotoPath.clear();
    profile->CurrentPhotoRow = 0;
    scrollImage->ClearPath();
    scrollImage->Clear();
    scrollImage->ShowPlaceholder();
}

void CStep1Preview::ShowPreviewOrPlaceholder()
{
    if (checkShowPreview->isChecked()) {
        scrollImage->StartPreview(CUserProfile::GetInstance()->CurrentPhotoPath);
    } else {
        scrollImage->Clear();
        scrollImage->ShowPlaceholder();
    }
}

void CStep1Preview::OnShowPreviewToggled(bool checked)
{
    CUserProfile::GetInstance()->Step1.Step1Preview = checked;
    scrollImage->SetPreviewEnabled(checked);
    WriteSettingInt(ShowPreviewKey, checked ? 1 : 0);
    if (checked)
        scrollImage->ClearPath();
    ShowPreviewOrPlaceholder();
    emit ShowPreviewChanged();
}

void CStep1Preview::SetShowPreviewBox(bool checked)
{
    // The page sets the box from the project or the settings: that is no change of the person's.
    const QSignalBlocker quiet(checkShowPreview);
    checkShowPreview->setChecked(checked);
}

void CStep1Preview::UpdateZoomText(int percent)
{
    textZoomPercent->setText(QString::number(percent) + QLatin1Char('%'));
}
