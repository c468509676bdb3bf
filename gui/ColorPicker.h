#pragma once
#include <QRgb>
#include <QSize>
#include <QToolButton>

class QImage;

// The colour button of the filter settings widgets: its icon is a swatch of the colour it holds,
// a click opens the colour dialog on that colour, and a colour the user accepts there becomes
// the button's colour and is announced with ColorChanged(). Setting the colour from code never
// emits, so loading a record does not look like a user edit.
class CColorPicker : public QToolButton
{
    Q_OBJECT

public:
    explicit CColorPicker(QWidget* parent = nullptr);

    // The held colour, always opaque (alpha 0xFF).
    QRgb Color() const { return Colour; }
    void SetColor(QRgb colour);

    // A swatch of size (logical pixels): a one-pixel black ring around the colour; a null image
    // when the size is invalid or empty. Drawn at the given device pixel ratio so that the ring
    // stays one pixel thin and sharp on high-density screens.
    static QImage Swatch(QRgb colour, QSize size, qreal devicePixelRatio = 1.0);

signals:
    void ColorChanged();

protected:
    void showEvent(QShowEvent* event) override;

private slots:
    void OnClick();

private:
    void UpdateIcon();

    QRgb Colour = qRgb(0, 0, 0);
    QSize SwatchSize; // invalid until the first show
};
