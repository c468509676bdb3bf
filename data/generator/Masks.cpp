#include "Masks.h"
#include "Noise.h"

#include <QPainter>
#include <QPainterPath>
#include <QtMath>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;

// Three box passes approximate a Gaussian; integer sums keep flat white exactly 255.
void BoxBlur(QImage& grey, int radius)
{
    const int w = grey.width(), h = grey.height();
    std::vector<int> line(size_t(std::max(w, h)));
    for (int pass = 0; pass < 3; ++pass) {
        for (int y = 0; y < h; ++y) {
            uchar* row = grey.scanLine(y);
            for (int x = 0; x < w; ++x)
                line[size_t(x)] = row[x];
            int sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += line[size_t(std::clamp(k, 0, w - 1))];
            for (int x = 0; x < w; ++x) {
                row[x] = uchar(sum / (2 * radius + 1));
                sum += line[size_t(std::min(x + radius + 1, w - 1))] - line[size_t(std::max(x - radius, 0))];
            }
        }
        for (int x = 0; x < w; ++x) {
            for (int y = 0; y < h; ++y)
                line[size_t(y)] = grey.scanLine(y)[x];
            int sum = 0;
            for (int k = -radius; k <= radius; ++k)
                sum += line[size_t(std::clamp(k, 0, h - 1))];
            for (int y = 0; y < h; ++y) {
                grey.scanLine(y)[x] = uchar(sum / (2 * radius + 1));
                sum += line[size_t(std::min(y + radius + 1, h - 1))] - line[size_t(std::max(y - radius, 0))];
            }
        }
    }
}

QPainterPath StarPath(double w, double h)
{
    const double r = 0.50 * h;
    const double cx = w / 2, cy = h / 2 + r * (1 - std::cos(Pi / 5)) / 2;
    QPainterPath path;
    for (int i = 0; i < 10; ++i) {
        const double a = -Pi / 2 + i * Pi / 5;
        const double rr = (i % 2) ? r * 0.47 : r;
        const QPointF p(cx + rr * std::cos(a), cy + rr * std::sin(a));
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath HeartPath(double w, double h)
{
    // The classic parametric heart, fitted to 92 % of the height.
    QPainterPath path;
    const double scale = 0.92 * h / 30.0;
    for (int i = 0; i <= 720; ++i) {
        const double t = 2 * Pi * i / 720;
        const double x = 16 * std::pow(std::sin(t), 3);
        const double y = 13 * std::cos(t) - 5 * std::cos(2 * t) - 2 * std::cos(3 * t) - std::cos(4 * t);
        const QPointF p(w / 2 + x * scale * 1.05, h / 2 - (y + 2.5) * scale);
        if (i == 0)
            path.moveTo(p);
        else
            path.lineTo(p);
    }
    path.closeSubpath();
    return path;
}

QPainterPath ShieldPath(double w, double h)
{
    const double top = 0.05 * h, bottom = 0.96 * h;
    const double left = w / 2 - 0.40 * h, right = w / 2 + 0.40 * h;
    QPainterPath path;
    path.moveTo(left, top + 0.04 * h);
    path.quadTo(w / 2 - 0.2 * h, top + 0.06 * h, w / 2, top - 0.01 * h);
    path.quadTo(w / 2 + 0.2 * h, top + 0.06 * h, right, top + 0.04 * h);
    path.lineTo(right, 0.48 * h);
    path.cubicTo(right, 0.72 * h, w / 2 + 0.16 * h, 0.86 * h, w / 2, bottom);
    path.cubicTo(w / 2 - 0.16 * h, 0.86 * h, left, 0.72 * h, left, 0.48 * h);
    path.closeSubpath();
    return path;
}

// A pane broken out of its frame: a jagged outline, a few shards missing along the border and
// cracks running from the point of impact, drawn grey so the photo shows through them faintly.
void DrawCrackedGlass(QPainter& p, double w, double h)
{
    CRng rng(0xC4AC3ED);
    const QPointF impact(w * 0.62, h * 0.40);

    QPainterPath outline;
    const QRectF box(w * 0.06, h * 0.075, w * 0.88, h * 0.85);
    const int perSide = 14;
    std::vector<QPointF> pts;
    auto jitter = [&](QPointF pt, QPointF inward) {
        const double d = rng.Range(0, 1) < 0.25 ? rng.Range(0.02, 0.07) : rng.Range(0, 0.02);
        return pt + inward * (d * h);
    };
    for (int i = 0; i < perSide; ++i)
        pts.push_back(jitter(QPointF(box.left() + box.width() * i / perSide, box.top()), QPointF(0, 1)));
    for (int i = 0; i < perSide; ++i)
        pts.push_back(jitter(QPointF(box.right(), box.top() + box.height() * i / perSide), QPointF(-1, 0)));
    for (int i = 0; i < perSide; ++i)
        pts.push_back(jitter(QPointF(box.right() - box.width() * i / perSide, box.bottom()), QPointF(0, -1)));
    for (int i = 0; i < perSide; ++i)
        pts.push_back(jitter(QPointF(box.left(), box.bottom() - box.height() * i / perSide), QPointF(1, 0)));
    outline.moveTo(pts[0]);
    for (size_t i = 1; i < pts.size(); ++i)
        outline.lineTo(pts[i]);
    outline.closeSubpath();
    p.fillPath(outline, Qt::black);
    p.setClipPath(outline);

    // Radial cracks with a little zig-zag, and rings crossing them.
    const int rays = 13;
    std::vector<std::vector<QPointF>> rayPts(rays);
    for (int r = 0; r < rays; ++r) {
        const double a = 2 * Pi * (r + rng.Range(-0.3, 0.3)) / rays;
        QPointF pt = impact;
        rayPts[size_t(r)].push_back(pt);
        for (int s = 1; s <= 12; ++s) {
            const double len = s * h * 0.075;
            const double da = rng.Range(-0.06, 0.06);
            pt = impact + QPointF(std::cos(a + da) * len, std::sin(a + da) * len);
            rayPts[size_t(r)].push_back(pt);
        }
    }
    QPen crack(QColor(150, 150, 150), h * 0.004, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    p.setPen(crack);
    for (const auto& ray : rayPts)
        for (size_t i = 1; i < ray.size(); ++i)
            p.drawLine(ray[i - 1], ray[i]);
    for (int ring = 1; ring <= 4; ++ring) {
        const size_t step = size_t(ring * 2 - (ring > 2 ? 1 : 0));
        crack.setWidthF(h * (0.0035 - ring * 0.0004));
        p.setPen(crack);
        for (int r = 0; r < rays; ++r) {
            if (rng.Uniform() < 0.2)
                continue;
            const auto& a = rayPts[size_t(r)];
            const auto& b = rayPts[size_t((r + 1) % rays)];
            p.drawLine(a[std::min(step, a.size() - 1)], b[std::min(step, b.size() - 1)]);
        }
    }
    // The impact point itself is crushed and lets much more through.
    QRadialGradient g(impact, h * 0.05);
    g.setColorAt(0, QColor(200, 200, 200));
    g.setColorAt(1, QColor(0, 0, 0, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(impact, h * 0.05, h * 0.05);

    // Missing shards along the border.
    p.setClipping(false);
    p.setBrush(Qt::white);
    for (int i = 0; i < 7; ++i) {
        const int r = rng.Below(rays);
        const auto& ray = rayPts[size_t(r)];
        const QPointF outer = ray.back();
        const QPointF mid = ray[ray.size() - 3 - size_t(rng.Below(3))];
        const auto& next = rayPts[size_t((r + 1) % rays)];
        const QPointF side = next[next.size() - 2 - size_t(rng.Below(2))];
        QPolygonF shard;
        shard << mid << outer + (outer - impact) * 0.5 << side + (side - impact) * 0.5 << side;
        if (rng.Uniform() < 0.6)
            p.drawPolygon(shard);
    }
}

QImage ToGrey(const QImage& rgb)
{
    return rgb.convertToFormat(QImage::Format_Grayscale8);
}

}

namespace Masks {

QImage Shape(int style, bool blurred)
{
    const double w = Width, h = Height;
    QImage img(Width, Height, QImage::Format_RGB32);
    img.fill(Qt::white);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        switch (style) {
        case 0:
            p.drawRect(QRectF(w * 0.07, h * 0.07, w * 0.86, h * 0.86));
            break;
        case 1:
            p.drawEllipse(QRectF(w * 0.04, h * 0.04, w * 0.92, h * 0.92));
            break;
        case 2:
            p.drawPath(StarPath(w, h));
            break;
        case 3:
            p.drawPath(HeartPath(w, h));
            break;
        case 4:
            DrawCrackedGlass(p, w, h);
            break;
        default:
            p.drawPath(ShieldPath(w, h));
            break;
        }
    }
    QImage grey = ToGrey(img);
    if (blurred)
        BoxBlur(grey, 22);
    return grey;
}

QImage Grunge(int style)
{
    QImage grey(Width, Height, QImage::Format_Grayscale8);
    const CValueNoise coarse(101 + uint32_t(style) * 7);
    const CValueNoise fine(211 + uint32_t(style) * 13);
    const CValueNoise grain(307 + uint32_t(style) * 17);
    const double h = Height, w = Width;

    // Splatter dots for the spray style, stamped afterwards.
    for (int y = 0; y < Height; ++y) {
        uchar* row = grey.scanLine(y);
        for (int x = 0; x < Width; ++x) {
            const double dl = x, dr = w - 1 - x, dt = y, db = h - 1 - y;
            const double dx = std::min(dl, dr), dy = std::min(dt, db);
            const double d = std::min(dx, dy) / h;  // distance to the nearest side, in heights
            // Coordinate along the nearest side, so strokes follow the edge.
            const bool vertical = dx < dy;
            const double along = vertical ? y : x;
            const double across = vertical ? dx : dy;
            double cover = 0;  // 1 keeps the photo
            switch (style) {
            case 0: {  // rough brush edge with holes in the band
                const double edge = 0.075 + 0.035 * coarse.Fbm(x / 160.0, y / 160.0, 4) + 0.012 * fine.Fbm(x / 18.0, y / 18.0, 3);
                cover = SmoothStep(edge - 0.004, edge + 0.004, d);
                const double holes = grain.Fbm(x / 6.0, y / 6.0, 2);
                if (d < edge + 0.05 && holes > 0.25 + 10 * (d - edge))
                    cover *= 0.15;
                break;
            }
            case 1: {  // dry brush: strokes drawn along each side
                const double stroke = coarse.Fbm(along / 260.0, across / 7.0, 4);
                const double edge = 0.06 + 0.05 * (stroke * 0.5 + 0.5) + 0.01 * fine.At(along / 40.0, across / 3.0);
                cover = SmoothStep(edge - 0.003, edge + 0.003, d);
                const double streak = fine.Fbm(along / 120.0, across / 2.5, 3);
                if (d < edge + 0.04 && streak > 0.1 + 8 * (d - edge))
                    cover *= 0.3 + 0.4 * Clamp01(0.5 - streak);
                break;
            }
            case 2: {  // torn paper: sharp, fibrous
                const double edge = 0.05 + 0.022 * coarse.Fbm(along / 220.0, 3.0 * vertical, 5) + 0.008 * fine.Fbm(along / 9.0, across / 30.0, 2);
                cover = SmoothStep(edge - 0.0015, edge + 0.0015, d);
                const double fibre = grain.At(along / 3.0, across / 40.0);
                if (d > edge - 0.012 && d < edge && fibre > 0.55)
                    cover = std::max(cover, 0.55);
                break;
            }
            case 3: {  // spray: speckled fade into the border
                const double edge = 0.10 + 0.03 * coarse.Fbm(x / 200.0, y / 200.0, 3);
                const double t = (d - (edge - 0.07)) / 0.09;
                const double speck = grain.At(x / 2.2, y / 2.2) * 0.5 + 0.5;
                cover = speck < Clamp01(t) * 1.05 ? 1.0 : 0.0;
                if (t > 1)
                    cover = 1;
                break;
            }
            case 4: {  // film gate: straight edges, scratches and nicks
                const double nick = 0.006 * fine.Fbm(along / 25.0, 0.5, 3);
                const double edge = 0.055 + nick + 0.02 * std::pow(Clamp01(coarse.Fbm(along / 90.0, 1.5, 3) + 0.1), 2);
                cover = SmoothStep(edge - 0.002, edge + 0.002, d);
                const double dust = grain.Fbm(x / 3.0, y / 3.0, 2);
                if (d < edge + 0.06 && dust > 0.6 + 4 * (d - edge))
                    cover *= 0.4;
                break;
            }
            default: {  // eroded stamp: pitted band and worn texture inside
                const double edge = 0.085 + 0.02 * coarse.Fbm(x / 90.0, y / 90.0, 4);
                cover = SmoothStep(edge - 0.003, edge + 0.003, d);
                const double pits = grain.Fbm(x / 9.0, y / 9.0, 3);
                const double band = Clamp01((edge + 0.09 - d) / 0.09);
                if (pits > 0.8 - 0.7 * band)
                    cover *= 0.1;
                const double wear = fine.Fbm(x / 40.0, y / 40.0, 4);
                if (wear > 0.5)
                    cover *= 0.9;
                break;
            }
            }
            row[x] = uchar(std::lround(255.0 * (1.0 - Clamp01(cover))));
        }
    }

    if (style == 4) {
        // Scratches along the film, running in from its top or bottom edge.
        QImage rgb = grey.convertToFormat(QImage::Format_RGB32);
        QPainter p(&rgb);
        p.setRenderHint(QPainter::Antialiasing);
        CRng rng(0xF11A);
        for (int i = 0; i < 28; ++i) {
            const double x = rng.Range(0.04, 0.96) * w;
            const bool fromTop = rng.Uniform() < 0.5;
            const double len = rng.Range(0.05, 0.6) * h;
            const double y0 = fromTop ? 0.0 : h - len;
            const int shade = int(rng.Range(110, 230));
            p.setPen(QPen(QColor(shade, shade, shade), rng.Range(1.0, 2.6)));
            p.drawLine(QPointF(x, y0), QPointF(x + rng.Range(-8, 8), y0 + len));
        }
        p.end();
        grey = rgb.convertToFormat(QImage::Format_Grayscale8);
    }
    if (style == 3) {
        // Droplets thrown past the sprayed edge.
        QImage rgb = grey.convertToFormat(QImage::Format_RGB32);
        QPainter p(&rgb);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(Qt::black);
        CRng rng(0x5BA7);
        for (int i = 0; i < 900; ++i) {
            const int side = rng.Below(4);
            // not too near the picture's edge, so the corners stay cleanly cut away
            const double depth = std::pow(rng.Uniform(), 1.8) * 0.05 * h + 0.025 * h;
            const double along = rng.Range(0.03, 0.97);
            QPointF c = side == 0 ? QPointF(along * w, depth)
                      : side == 1 ? QPointF(along * w, h - depth)
                      : side == 2 ? QPointF(depth, along * h) : QPointF(w - depth, along * h);
            const double r = rng.Range(0.8, 4.5) * (1.0 - depth / (0.08 * h));
            p.drawEllipse(c, r, r);
        }
        p.end();
        grey = rgb.convertToFormat(QImage::Format_Grayscale8);
    }
    (void)w;
    return grey;
}

}
