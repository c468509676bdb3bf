// The shared preview view: placeholder, a photo at the fit and at 100 %, and the on-photo
// frames of the text, logo, crop and resize filters with their handles.
#include "tools/screenshots/Shot.h"
#include "tools/screenshots/ShotImages.h"

#include "gui/ImageCache.h"
#include "model/UserProfile.h"
#include "platform/DataFolder.h"
#include "preview/ControlImage.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

namespace {

struct SPreviewShot
{
    QWidget* window;
    CControlImage* view;
};

// A window holding one view the way the pages' forms set it up.
SPreviewShot MakeView(bool overlayMode)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    CImageCache::GetInstance()->SetHighDpi(screen && screen->devicePixelRatio() >= 2);
    auto* window = new QWidget;
    window->resize(640, 440);
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* view = new CControlImage(window);
    view->setFrameShape(QFrame::NoFrame);
    view->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view->setWidgetResizable(true);
    view->setAlignment(Qt::AlignCenter);
    view->setStyleSheet(QStringLiteral("background-color: rgb( 255, 255, 255 );"));
    auto* contents = new QWidget;
    view->setWidget(contents);
    auto* label = new QLabel(contents);
    label->setBackgroundRole(QPalette::Base);
    view->SetViewLabel(label);
    if (overlayMode) {
        auto* overlay = new QLabel(contents);
        view->SetOverlayLabel(overlay);
        view->SetOverlayMode(true);
    }
    layout->addWidget(view);
    return {window, view};
}

SPreviewShot PreviewOf(const QString& photo, const QList<SFilterRecord>& filters, bool overlayMode)
{
    SPreviewShot shot = MakeView(overlayMode);
    CUserProfile::GetInstance()->CurrentPhotoPath = photo;
    shot.view->AddFilters(filters);
    // The photo starts once the window has its size.
    QMetaObject::invokeMethod(shot.view, [view = shot.view, photo] { view->StartPreview(photo); },
                              Qt::QueuedConnection);
    return shot;
}

SFilterRecord Record(int id, std::initializer_list<double> values)
{
    SFilterRecord r;
    r.Id = id;
    int i = 0;
    for (double v : values)
        r.Values[i++] = v;
    r.ValueCount = uint8_t(SFilterRecord::MaxValues);
    r.Active = true;
    return r;
}

const QString Landscape = QStringLiteral("orientation/orient1-landscape.jpg");

ShotRegistrar placeholder({QStringLiteral("preview-placeholder"), [] {
    SPreviewShot shot = MakeView(false);
    QMetaObject::invokeMethod(shot.view, [view = shot.view] { view->ShowPlaceholder(); },
                              Qt::QueuedConnection);
    return shot.window;
}});

ShotRegistrar photoAtFit({QStringLiteral("preview-photo-fit"), [] {
    return PreviewOf(TestPhoto(Landscape), {}, false).window;
}, 2500});

ShotRegistrar transparentAt100({QStringLiteral("preview-transparent-100"), [] {
    SPreviewShot shot = PreviewOf(TestPhoto(QStringLiteral("other/alpha-dice.png")), {}, false);
    // Once the fit is shown, one person's click on "100 %".
    auto* once = new QObject(shot.view);
    QObject::connect(shot.view, &CControlImage::UpdateZoomPercent, once, [view = shot.view, once] {
        delete once;
        QMetaObject::invokeMethod(view, [view] { view->ZoomTo100(); }, Qt::QueuedConnection);
    });
    return shot.window;
}, 2500});

ShotRegistrar textFrame({QStringLiteral("preview-frame-text"), [] {
    return PreviewOf(TestPhoto(Landscape), {SampleTextWatermark()}, true).window;
}, 2500});

ShotRegistrar logoFrame({QStringLiteral("preview-frame-logo"), [] {
    SFilterRecord logo = Record(1010, {0, 40, 40, 0, 0, 0, 60, 0});
    logo.Texts[0] = Platform::DataFile(QStringLiteral("Sample.png"));
    return PreviewOf(TestPhoto(Landscape), {logo}, true).window;
}, 2500});

ShotRegistrar cropFrame({QStringLiteral("preview-frame-crop"), [] {
    return PreviewOf(TestPhoto(Landscape), {Record(5020, {15, 15, 70, 70, 1})}, true).window;
}, 2500});

ShotRegistrar resizeFrame({QStringLiteral("preview-frame-resize"), [] {
    return PreviewOf(TestPhoto(Landscape), {Record(5040, {60, 60, 0, 0, 1, 0})}, true).window;
}, 2500});

}
