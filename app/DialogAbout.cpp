#include "app/DialogAbout.h"

#include "app/WebLinks.h"
#include "gui/ImageCache.h"
#include "model/UserProfile.h"
#include "ui_DialogAbout.h"

#include <QGuiApplication>

namespace {

QString Link(const QString& url, const QString& text)
{
    return QStringLiteral("<a href=\"%1\">%2</a>").arg(url.toHtmlEscaped(), text.toHtmlEscaped());
}

struct SLibrary
{
    const char* Line;
    const char* Url;
};

// The libraries the program is built on, as this build links them; the lines are translated.
const SLibrary Libraries[] = {
    {QT_TRANSLATE_NOOP("CDialogAbout", "This product was created using the Qt framework (LGPL license)"), "https://www.qt.io/download"},
    {QT_TRANSLATE_NOOP("CDialogAbout", "This product includes the ImageMagick library"), "https://imagemagick.org"},
    {QT_TRANSLATE_NOOP("CDialogAbout", "This product includes the LibRaw library (LGPL license)"), "https://www.libraw.org"},
    {QT_TRANSLATE_NOOP("CDialogAbout", "This product includes the libexif library (LGPL license)"), "https://libexif.github.io"},
    {QT_TRANSLATE_NOOP("CDialogAbout", "This product includes the curl library"), "https://curl.se"},
    {QT_TRANSLATE_NOOP("CDialogAbout", "This product includes software developed by the OpenSSL"), "https://www.openssl.org"},
};

}

CDialogAbout::CDialogAbout(QWidget* parent)
    : QDialog(parent)
    , ui(new Ui::CDialogAbout)
    , Profile(CUserProfile::GetInstance())
    , ImageCache(CImageCache::GetInstance())
{
    ui->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    ui->scrollArea->setWidget(ui->labelText);
    ui->labelText->setTextFormat(Qt::RichText);
    ui->labelText->setText(AboutHtml(Profile->ThemeId));
    if (qApp->devicePixelRatio() > 1.0) {
        const QImage icon = ImageCache->GetImage(QStringLiteral("AppIcon-128.png"), false, true);
        ui->label->setPixmap(InterfacePixmap(icon, 128));
    }
}

CDialogAbout::~CDialogAbout()
{
    delete ui;
}

QString CDialogAbout::AboutHtml(int themeId)
{
    QString html = themeId == 1
        ? QStringLiteral("<p style=\"text-align:center;font-family:arial;color:white;background-color:'#212121';font-size:13px;\">")
        : QStringLiteral("<p style=\"text-align:center;font-family:arial;color:gray;font-size:13px;\">");
    html += QStringLiteral("<br/><b>Hollowbrook Glimmerset</b><br/>");
    html += Link(VendorLinks::Site, VendorLinks::SiteName) + QStringLiteral("<br/><br/>");
    html += tr("Version") + QStringLiteral(" <b>") + QLatin1String(Version) + QStringLiteral("</b> (") + QLatin1String(VersionDate)
          + QStringLiteral(")<br/>");
    html += Link(VendorLinks::Site + QStringLiteral("/facebook"), QStringLiteral("@facebook")) + QLatin1Char(' ')
          + Link(VendorLinks::Site + QStringLiteral("/twitter"), QStringLiteral("@twitter")) + QStringLiteral("<br/><br/>");
    html += QStringLiteral("<b>") + tr("Acknowledgements") + QStringLiteral("</b><br/><br/>");
    for (const SLibrary& library : Libraries) {
        html += tr(library.Line) + QStringLiteral("<br/>")
              + Link(QString::fromLatin1(library.Url), QString::fromLatin1(library.Url)) + QStringLiteral("<br/><br/>");
    }
    return html + QStringLiteral("</p>");
}
