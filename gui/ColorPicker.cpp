#include "gui/ColorPicker.h"

#include <QColorDialog>
#include <QIcon>
#include <QImage>
#include <QPixmap>
#include <QShowEvent>

#include <cmath>

CColorPicker::CColorPicker(QWidget* parent)
    : QToolButton(parent)
{
    connect(this, &QToolButton::clicked, this, &CColorPicker::OnClick);
    UpdateIcon();
}

void CColorPicker::SetColor(QRgb colour)
{
    Colour = colour | 0xFF000000u;
    UpdateIcon();
}

QImage CColorPicker::Swatch(QRgb colour, QSize size, qreal devicePixelRatio)
{
    if (!size.isValid() || size.isEmpty())
        return {};
    const qreal ratio = devicePixelRatio > 0 ? devicePixelRatio : 1.0;
    const QSize pixels(int(std::lround(size.width() * ratio)), int(std::lround(size.height() * ratio)));
    const int ring = std::max(1, int(std::lround(ratio)));
    QImage image(pixels, QImage::Format_RGB32);
    image.fill(QColor(0, 0, 0, 255));
    for (int y = ring; y < pixels.height() - ring; ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = ring; x < pixels.width() - ring; ++x)
            line[x] = colour | 0xFF000000u;
    }
    image.setDevicePixelRatio(ratio);
    return image;
}

void CColorPicker::UpdateIcon()
{
    const QImage swatch = Swatch(Colour, SwatchSize, devicePixelRatioF());
    setIcon(swatch.isNull() ? QIcon() : QIcon(QPixmap::fromImage(swatch)));
}

void CColorPicker::OnClick()
{
    QColorDialog dialog(this);
    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    dialog.setCurrentColor(QColor::fromRgb(Colour));
    if (dialog.exec() != QDialog::Accepted)
        return;
    Colour = dialog.selectedColor().rgb();
    UpdateIcon();
    if (SwatchSize.isValid())
        setIconSize(SwatchSize);
    emit ColorChanged();
}

void CColorPicker::showEvent(QShowEvent* event)
{
    QToolButton::showEvent(event);
    const int w = width(), h = height();
    SwatchSize = QSize(w - 8, h - 8);
    setIconSize(SwatchSize);
    setMinimumSize(w, h);
    UpdateIcon();
}
