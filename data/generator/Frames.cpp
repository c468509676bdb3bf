#include "Frames.h"
#include "Noise.h"
#include "engine/frames/FrameStyles.h"

#include <QPainter>
#include <QPainterPath>
#include <functional>
#include <vector>

namespace {

constexpr double Pi = 3.14159265358979323846;
// Photos come at 3:2 (cameras) and 4:3 (phones): a frame made for about 1.42:1 trims either
// by a few per cent only.
constexpr double PhotoAspect = 1.42;

struct Rgb
{
    double r, g, b;
};
Rgb operator*(Rgb c, double k) { return {c.r * k, c.g * k, c.b * k}; }
Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
Rgb Mix(Rgb a, Rgb b, double t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }
Rgb Tint(Rgb a, Rgb k) { return {a.r * k.r, a.g * k.g, a.b * k.b}; }
QRgb ToQRgb(Rgb c)
{
    auto ch = [](double v) { return int(std::lround(std::clamp(v, 0.0, 255.0))); };
    return qRgb(ch(c.r), ch(c.g), ch(c.b));
}
Rgb FromQRgb(QRgb c) { return {double(qRed(c)), double(qGreen(c)), double(qBlue(c))}; }

enum { Top, Left, Bottom, Right };

// Where a point lies relative to a rectangle's outline, measured inward from the nearest side.
struct SEdge
{
    double depth;   // distance inward from the nearest side
    double along;   // position along that side
    int side;
    double mitre;   // difference to the second nearest side (small on the corner mitres)
};

SEdge EdgeOf(const QRectF& r, double x, double y)
{
    const double d[4] = {y - r.top(), x - r.left(), r.bottom() - y, r.right() - x};
    int best = 0;
    for (int i = 1; i < 4; ++i)
        if (d[i] < d[best])
            best = i;
    double second = 1e9;
    for (int i = 0; i < 4; ++i)
        if (i != best)
            second = std::min(second, d[i]);
    const double along = (best == Top || best == Bottom) ? x : y;
    return {d[best], along, best, second - d[best]};
}

// Height of a moulding across its width (t 0 outer edge, 1 inner edge), cosine-interpolated
// between control points so that every ridge and cove is rounded.
std::function<double(double)> Profile(std::vector<std::pair<double, double>> pts)
{
    return [pts](double t) {
        if (t <= pts.front().first)
            return pts.front().second;
        for (size_t i = 1; i < pts.size(); ++i) {
            if (t <= pts[i].first) {
                const double u = (t - pts[i - 1].first) / (pts[i].first - pts[i - 1].first);
                const double s = 0.5 - 0.5 * std::cos(Pi * u);
                return pts[i - 1].second + (pts[i].second - pts[i - 1].second) * s;
            }
        }
        return pts.back().second;
    };
}

struct SMoulding
{
    std::function<double(double t, double along)> height;               // 0..1
    std::function<Rgb(double along, double depth, double t, double h)> colour;
    double relief = 24;      // pixels of height for h = 1
    double ambient = 0.35;
    double diffuse = 0.75;
    double shine = 0;        // specular strength
    double hardness = 20;    // specular exponent
};

// Lights a moulding from the top left: every pixel within width of the rectangle's outline
// gets its side's profile, with mitred corners where two sides meet.
void DrawMoulding(QImage& img, const QRectF& outer, double width, const SMoulding& m)
{
    const double lx = -0.5, ly = -0.6, lz = 0.62;
    const double ln = std::sqrt(lx * lx + ly * ly + lz * lz);
    const double hx = lx / ln, hy = ly / ln, hz = lz / ln + 1.0;
    const double hn = std::sqrt(hx * hx + hy * hy + hz * hz);
    for (int y = int(outer.top()); y < int(outer.bottom()); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = int(outer.left()); x < int(outer.right()); ++x) {
            const SEdge e = EdgeOf(outer, x + 0.5, y + 0.5);
            if (e.depth < 0 || e.depth >= width)
                continue;
            const double t = e.depth / width;
            const double h = m.height(t, e.along);
            const double et = 0.5 / width;
            const double ht = (m.height(std::min(t + et, 1.0), e.along) - m.height(std::max(t - et, 0.0), e.along)) / (2 * et) / width;
            const double hs = (m.height(t, e.along + 0.5) - m.height(t, e.along - 0.5));
            double gx = 0, gy = 0;
            switch (e.side) {
            case Top: gy = ht; gx = hs; break;
            case Left: gx = ht; gy = hs; break;
            case Bottom: gy = -ht; gx = hs; break;
            default: gx = -ht; gy = hs; break;
            }
            double nx = -gx * m.relief, ny = -gy * m.relief, nz = 1.0;
            const double nn = std::sqrt(nx * nx + ny * ny + nz * nz);
            nx /= nn; ny /= nn; nz /= nn;
            // Light comes from the top left: n·L with L = (lx, ly, lz) pointing to the light.
            const double ndl = std::max(0.0, -(nx * lx + ny * ly) / ln + nz * lz / ln);
            const double ndh = std::max(0.0, (-(nx * hx + ny * hy) + nz * hz) / hn);
            const Rgb base = m.colour(e.along, e.depth, t, h);
            Rgb c = base * (m.ambient + m.diffuse * ndl) * (0.8 + 0.2 * h);
            if (m.shine > 0)
                c = c + Rgb{255, 245, 220} * (m.shine * std::pow(ndh, m.hardness));
            if (e.mitre < 1.2)
                c = c * 0.78;
            row[x] = ToQRgb(c);
        }
    }
}

struct SWood
{
    Rgb light, dark;
    uint32_t seed;
};

std::function<Rgb(double, double, double, double)> WoodColour(SWood wood)
{
    return [wood, grainNoise = CValueNoise(wood.seed), pores = CValueNoise(wood.seed + 1)](double along, double depth, double, double) {
        const double ring = depth * 0.22 + 7.0 * grainNoise.Fbm(along / 340.0, depth / 60.0, 3) + 1.5 * grainNoise.At(along / 35.0, depth / 8.0);
        const double v = std::pow(0.5 + 0.5 * std::sin(ring), 3.0);
        const double p = pores.At(along / 1.6, depth / 30.0) * 0.5 + 0.5;
        return Mix(wood.light, wood.dark, std::clamp(0.55 * v + 0.3 * p, 0.0, 1.0));
    };
}

std::function<Rgb(double, double, double, double)> GoldColour(uint32_t seed, double wear)
{
    return [seed, wear, n = CValueNoise(seed)](double along, double depth, double, double h) {
        const Rgb gold{214, 172, 84};
        const Rgb bole{128, 62, 40};     // red clay under worn gilding
        const Rgb grime{70, 52, 30};
        Rgb c = gold * (0.92 + 0.08 * n.At(along / 20.0, depth / 20.0));
        const double worn = n.Fbm(along / 60.0 + 40, depth / 60.0, 4);
        if (wear > 0 && h > 0.6 && worn > 0.5 - wear)
            c = Mix(c, bole, std::min(1.0, (worn - 0.5 + wear) * 4) * 0.7);
        c = Mix(c, grime, (1.0 - h) * (0.25 + wear));
        (void)seed;
        return c;
    };
}

// Mat board (or a flat liner) between the moulding and the window, with a bevelled cut and
// the moulding's shadow on its top and left.
void DrawMat(QImage& img, const QRectF& outer, const QRect& window, Rgb colour, Rgb core, double bevel,
             double paper, uint32_t seed)
{
    const CValueNoise n(seed);
    const QRectF w(window);
    for (int y = int(outer.top()); y < int(outer.bottom()); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = int(outer.left()); x < int(outer.right()); ++x) {
            const double px = x + 0.5, py = y + 0.5;
            if (w.contains(px, py))
                continue;
            Rgb c = colour * (1.0 + paper * (0.6 * n.At(px / 1.5, py / 1.5) + 0.4 * n.Fbm(px / 50.0, py / 50.0, 3)));
            const double dx = std::max({w.left() - px, px - w.right(), 0.0});
            const double dy = std::max({w.top() - py, py - w.bottom(), 0.0});
            if (std::max(dx, dy) < bevel) {
                const bool vertical = dy > dx;
                double shade = vertical ? (py < w.top() ? 0.80 : 1.07) : (px < w.left() ? 0.86 : 1.04);
                c = core * shade;
            }
            const SEdge e = EdgeOf(outer, px, py);
            if (e.side == Top || e.side == Left)
                c = c * (1.0 - 0.38 * std::exp(-e.depth / 9.0));
            row[x] = ToQRgb(c);
        }
    }
}

struct SAge
{
    uint32_t seed = 1;
    double yellow = 0.3;     // overall yellowing
    double stains = 0.3;     // patchy brown stains
    double edge = 0.3;       // darkening towards the outer edge
    int foxing = 40;         // small brown spots
    int scratches = 20;      // fine light scratches
    Rgb stainTint{0.84, 0.70, 0.50};
};

void Age(QImage& img, const SAge& a)
{
    const CValueNoise n(a.seed), m(a.seed + 5);
    const int w = img.width(), h = img.height();
    for (int y = 0; y < h; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < w; ++x) {
            Rgb c = FromQRgb(row[x]);
            const double yellowing = a.yellow * (0.6 + 0.4 * n.Fbm(x / 300.0, y / 300.0, 3));
            c = Mix(c, Tint(c, {1.0, 0.90, 0.70}), Clamp01(yellowing));
            const double s = m.Fbm(x / 140.0, y / 140.0, 5);
            c = Mix(c, Tint(c, a.stainTint), a.stains * SmoothStep(0.15, 0.55, s));
            const double d = std::min({x, y, w - 1 - x, h - 1 - y});
            c = c * (1.0 - a.edge * std::exp(-d / 45.0));
            row[x] = ToQRgb(c);
        }
    }
    CRng rng(a.seed * 31 + 7);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < a.foxing; ++i) {
        const QPointF c(rng.Range(0, w), rng.Range(0, h));
        const double r = rng.Range(1.5, 9.0);
        QRadialGradient g(c, r);
        g.setColorAt(0, QColor(110, 70, 30, int(rng.Range(50, 120))));
        g.setColorAt(1, QColor(110, 70, 30, 0));
        p.setBrush(g);
        p.drawEllipse(c, r, r);
    }
    for (int i = 0; i < a.scratches; ++i) {
        QPointF from(rng.Range(0, w), rng.Range(0, h));
        const double ang = rng.Range(0, 2 * Pi), len = rng.Range(20, 160);
        QPainterPath path(from);
        const QPointF to = from + QPointF(std::cos(ang) * len, std::sin(ang) * len);
        path.quadTo((from + to) / 2 + QPointF(rng.Range(-15, 15), rng.Range(-15, 15)), to);
        p.setPen(QPen(QColor(255, 250, 235, int(rng.Range(40, 110))), rng.Range(0.6, 1.4)));
        p.drawPath(path);
    }
}

// Cuts the finished picture: the window becomes fully transparent, and so does whatever the
// outline function marks as outside the frame. GIF keeps one transparent colour only, so
// alpha is made two-level here rather than by the encoder.
void Finish(QImage& img, const QPainterPath& window, const std::function<bool(int, int)>& outside = {})
{
    QPainter p(&img);
    p.setCompositionMode(QPainter::CompositionMode_Clear);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.fillPath(window, Qt::transparent);
    p.end();
    img = img.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            if ((outside && outside(x, y)) || qAlpha(row[x]) < 128)
                row[x] = qRgba(0, 0, 0, 0);
            else
                row[x] = qRgba(qRed(row[x]), qGreen(row[x]), qBlue(row[x]), 255);
        }
    }
}

QPainterPath RectPath(const QRect& r)
{
    QPainterPath p;
    p.addRect(QRectF(r));
    return p;
}

QImage NewCanvas(const Frames::SLayout& l)
{
    QImage img(l.width, l.height, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::black);
    return img;
}

// Small helpers for the vintage papers.
void FillPaper(QImage& img, Rgb colour, double fibre, uint32_t seed)
{
    const CValueNoise n(seed);
    for (int y = 0; y < img.height(); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < img.width(); ++x) {
            const double v = 0.5 * n.At(x / 1.3, y / 1.3) + 0.3 * n.At(x / 12.0, y / 2.0) + 0.2 * n.Fbm(x / 80.0, y / 80.0, 3);
            row[x] = ToQRgb(colour * (1.0 + fibre * v));
        }
    }
}

// ---- picture frames

QImage Picture1(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    const QRectF outer(0, 0, l.width, l.height);
    const double mw = 130;
    SMoulding m;
    m.height = [p = Profile({{0, 0.2}, {0.06, 0.75}, {0.28, 1.0}, {0.5, 0.55}, {0.66, 0.35}, {0.76, 0.62}, {0.86, 0.42}, {0.93, 0.2}, {1, 0.15}})](double t, double) { return p(t); };
    m.colour = WoodColour({{150, 98, 58}, {78, 44, 24}, 11});
    m.relief = 26;
    m.shine = 0.18;
    m.hardness = 30;
    DrawMoulding(img, outer, mw, m);
    DrawMat(img, outer.adjusted(mw, mw, -mw, -mw), l.window, {238, 233, 221}, {252, 250, 244}, 9, 0.035, 12);
    Finish(img, RectPath(l.window));
    return img;
}

QImage Picture2(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    const QRectF outer(0, 0, l.width, l.height);
    const double mw = 140;
    SMoulding m;
    const auto base = Profile({{0, 0.1}, {0.05, 0.55}, {0.12, 0.7}, {0.2, 0.45}, {0.3, 0.8}, {0.5, 0.95}, {0.66, 0.6}, {0.74, 0.4}, {0.8, 0.55}, {0.86, 0.4}, {0.93, 0.25}, {1, 0.2}});
    m.height = [base](double t, double s) {
        double h = base(t);
        // acanthus-like lobes on the crown, a row of beads near the sight edge
        if (t > 0.3 && t < 0.66) {
            const double u = (t - 0.3) / 0.36;
            h += 0.18 * std::sin(Pi * u) * std::pow(std::abs(std::sin(Pi * s / 46.0)), 0.7);
        }
        const double bp = 16.0;
        const double bu = (std::fmod(s + 1e5, bp) / bp - 0.5) * 2.0, bv = (t - 0.83) / 0.045;
        const double bead = 1.0 - bu * bu - bv * bv;
        if (bead > 0)
            h += 0.18 * std::sqrt(bead);
        return h;
    };
    m.colour = GoldColour(21, 0.0);
    m.relief = 30;
    m.ambient = 0.3;
    m.diffuse = 0.8;
    m.shine = 0.55;
    m.hardness = 16;
    DrawMoulding(img, outer, mw, m);
    const QRectF inner = outer.adjusted(mw, mw, -mw, -mw);
    DrawMat(img, inner, l.window, {232, 222, 196}, {248, 244, 232}, 8, 0.04, 22);
    // a gilt fillet just outside the mat's cut
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(QColor(196, 156, 70), 3));
    p.drawRect(QRectF(l.window).adjusted(-16, -16, 16, 16));
    p.setPen(QPen(QColor(120, 90, 40, 160), 1));
    p.drawRect(QRectF(l.window).adjusted(-18, -18, 18, 18));
    p.end();
    Finish(img, RectPath(l.window));
    return img;
}

QImage Picture3(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    const QRectF outer(0, 0, l.width, l.height);
    const double mw = std::min(l.window.left(), l.window.top());
    SMoulding m;
    m.height = [p = Profile({{0, 0.0}, {0.12, 0.9}, {0.3, 1.0}, {0.75, 1.0}, {0.88, 0.6}, {1, 0.5}})](double t, double) { return p(t); };
    const CValueNoise brushed(31);
    m.colour = [brushed](double along, double depth, double, double) {
        return Rgb{38, 38, 42} * (1.0 + 0.12 * brushed.At(along / 60.0, depth / 0.8));
    };
    m.relief = 10;
    m.ambient = 0.5;
    m.diffuse = 0.6;
    m.shine = 0.65;
    m.hardness = 40;
    DrawMoulding(img, outer, mw, m);
    DrawMat(img, outer.adjusted(mw, mw, -mw, -mw), l.window, {30, 30, 33}, {24, 24, 26}, 0, 0.02, 32);
    Finish(img, RectPath(l.window));
    return img;
}

QImage Picture4(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    const QRectF outer(0, 0, l.width, l.height);
    const double mw = std::min(l.window.left(), l.window.top()) - 12;
    SMoulding m;
    m.height = [p = Profile({{0, 0.3}, {0.08, 0.9}, {0.18, 1.0}, {0.3, 0.75}, {0.62, 0.5}, {0.8, 0.2}, {1, 0.1}})](double t, double) { return p(t); };
    m.colour = WoodColour({{96, 56, 32}, {40, 20, 10}, 41});
    m.relief = 22;
    m.shine = 0.3;
    m.hardness = 25;
    DrawMoulding(img, outer, mw, m);
    // gilt slip
    SMoulding slip;
    slip.height = [p = Profile({{0, 0.2}, {0.4, 1.0}, {1, 0.3}})](double t, double) { return p(t); };
    slip.colour = GoldColour(42, 0.0);
    slip.relief = 6;
    slip.shine = 0.5;
    const QRectF inner = outer.adjusted(mw, mw, -mw, -mw);
    DrawMoulding(img, inner, 40, slip);
    Finish(img, RectPath(l.window));
    return img;
}

// ---- vintage frames

QImage VintageSnapshot(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    FillPaper(img, {244, 240, 228}, 0.03, 51);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(QColor(60, 50, 40, 70), 2));
        p.drawRect(QRectF(l.window).adjusted(-1, -1, 1, 1));
        // a coffee ring on the lower right corner of the border
        p.setPen(QPen(QColor(150, 100, 50, 55), 7));
        p.setBrush(Qt::NoBrush);
        p.drawEllipse(QPointF(l.width - 60, l.height - 90), 120, 112);
    }
    Age(img, {52, 0.45, 0.35, 0.45, 60, 25, {0.86, 0.74, 0.55}});
    // deckled edge: rounded scallops cut into every side
    const double amp = 14, period = 34;
    const QRectF outer(0, 0, l.width, l.height);
    Finish(img, RectPath(l.window), [=](int x, int y) {
        const SEdge e = EdgeOf(outer, x + 0.5, y + 0.5);
        const double s = std::abs(std::sin(Pi * e.along / period));
        return e.depth < amp * (1.0 - std::sqrt(s)) + 1.0;
    });
    return img;
}

QImage VintageGilded(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    const QRectF outer(0, 0, l.width, l.height);
    const double mw = std::min(l.window.left(), l.window.top()) - 14;
    SMoulding m;
    const auto base = Profile({{0, 0.1}, {0.04, 0.6}, {0.1, 0.75}, {0.16, 0.5}, {0.24, 0.85}, {0.46, 1.0}, {0.62, 0.6}, {0.7, 0.42}, {0.78, 0.55}, {0.9, 0.3}, {1, 0.25}});
    m.height = [base](double t, double s) {
        double h = base(t);
        if (t > 0.24 && t < 0.62) {
            const double u = (t - 0.24) / 0.38;
            const double leaf = std::pow(std::abs(std::sin(Pi * s / 70.0)), 0.5) * std::sin(Pi * u);
            const double vein = std::abs(std::sin(Pi * s / 70.0 * 4.0)) * 0.3;
            h += 0.22 * leaf * (1.0 - vein * std::sin(Pi * u));
        }
        const double bp = 14.0;
        const double bu = (std::fmod(s + 1e5, bp) / bp - 0.5) * 2.0, bv = (t - 0.78) / 0.04;
        const double bead = 1.0 - bu * bu - bv * bv;
        if (bead > 0)
            h += 0.16 * std::sqrt(bead);
        return h;
    };
    m.colour = GoldColour(61, 0.25);
    m.relief = 34;
    m.ambient = 0.28;
    m.diffuse = 0.8;
    m.shine = 0.35;
    m.hardness = 12;
    DrawMoulding(img, outer, mw, m);
    // worn velvet liner
    DrawMat(img, outer.adjusted(mw, mw, -mw, -mw), l.window, {92, 28, 30}, {70, 20, 22}, 0, 0.12, 62);
    // craquelure in the gilding
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        CRng rng(63);
        for (int i = 0; i < 700; ++i) {
            QPointF pt(rng.Range(0, l.width), rng.Range(0, l.height));
            if (QRectF(l.window).adjusted(-20, -20, 20, 20).contains(pt))
                continue;
            QPainterPath path(pt);
            for (int k = 0; k < 4; ++k) {
                pt += QPointF(rng.Range(-12, 12), rng.Range(-12, 12));
                path.lineTo(pt);
            }
            p.setPen(QPen(QColor(50, 30, 10, int(rng.Range(50, 110))), 0.8));
            p.drawPath(path);
        }
    }
    Age(img, {64, 0.1, 0.35, 0.35, 25, 30, {0.75, 0.68, 0.55}});
    Finish(img, RectPath(l.window));
    return img;
}

QImage VintageOval(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    const QRectF outer(0, 0, l.width, l.height);
    const double mw = 92;
    SMoulding m;
    m.height = [p = Profile({{0, 0.2}, {0.1, 0.8}, {0.35, 1.0}, {0.6, 0.6}, {0.8, 0.7}, {1, 0.3}})](double t, double) { return p(t); };
    m.colour = WoodColour({{82, 48, 28}, {34, 18, 10}, 71});
    m.relief = 20;
    m.shine = 0.22;
    DrawMoulding(img, outer, mw, m);
    const QRectF inner = outer.adjusted(mw, mw, -mw, -mw);
    DrawMat(img, inner, QRect(), {226, 212, 182}, {226, 212, 182}, 0, 0.05, 72);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF w(l.window);
        // bevelled oval cut: light core on the lower right, shadow on the upper left
        QLinearGradient g(w.topLeft(), w.bottomRight());
        g.setColorAt(0, QColor(150, 130, 100));
        g.setColorAt(1, QColor(250, 244, 230));
        p.setPen(QPen(QBrush(g), 14));
        p.drawEllipse(w.adjusted(-7, -7, 7, 7));
        p.setPen(QPen(QColor(176, 138, 62), 4));
        p.drawEllipse(w.adjusted(-22, -22, 22, 22));
        p.setPen(QPen(QColor(120, 90, 40, 150), 1.5));
        p.drawEllipse(w.adjusted(-27, -27, 27, 27));
    }
    Age(img, {73, 0.35, 0.4, 0.3, 50, 20, {0.82, 0.70, 0.52}});
    QPainterPath window;
    window.addEllipse(QRectF(l.window));
    Finish(img, window);
    return img;
}

QImage VintageFilm(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    FillPaper(img, {46, 34, 24}, 0.08, 81);
    const int band = l.window.top();
    const double holeW = 58, holeH = 82, pitch = 112;
    QPainterPath holes;
    for (double x = 30; x + holeW < l.width; x += pitch) {
        holes.addRoundedRect(QRectF(x, band * 0.5 - holeH / 2, holeW, holeH), 9, 9);
        holes.addRoundedRect(QRectF(x, l.height - band * 0.5 - holeH / 2, holeW, holeH), 9, 9);
    }
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // edge markings printed through the base, between the holes and the picture
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(200, 140, 60, 170));
        CRng rng(82);
        for (double x = 80; x < l.width - 120; x += 224) {
            const double y = band * 0.5 + holeH / 2 + 18;
            for (int k = 0; k < 5; ++k)
                if (rng.Uniform() < 0.7)
                    p.drawRect(QRectF(x + k * 14, y, 9, 16));
            p.drawPolygon(QPolygonF({QPointF(x + 84, y), QPointF(x + 100, y + 8), QPointF(x + 84, y + 16)}));
        }
        // light leaks along the edges
        QLinearGradient leak(0, 0, l.width, 0);
        leak.setColorAt(0, QColor(255, 120, 40, 60));
        leak.setColorAt(0.3, QColor(255, 120, 40, 0));
        leak.setColorAt(1, QColor(255, 160, 60, 30));
        p.setBrush(leak);
        p.drawRect(img.rect());
        // the holes' cut edges catch the light
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(120, 96, 70), 3));
        p.drawPath(holes);
    }
    SAge age{83, 0.0, 0.2, 0.15, 0, 0, {0.9, 0.8, 0.7}};
    Age(img, age);
    {
        // dust and vertical scratches, light on the dark base
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        CRng rng(84);
        for (int i = 0; i < 400; ++i) {
            const QPointF c(rng.Range(0, l.width), rng.Range(0, l.height));
            const double r = rng.Range(0.6, 2.4);
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(230, 220, 200, int(rng.Range(60, 180))));
            p.drawEllipse(c, r, r);
        }
        for (int i = 0; i < 14; ++i) {
            const double x = rng.Range(0, l.width);
            p.setPen(QPen(QColor(220, 210, 190, int(rng.Range(40, 110))), rng.Range(0.7, 1.6)));
            p.drawLine(QPointF(x, 0), QPointF(x + rng.Range(-6, 6), l.height));
        }
    }
    QPainterPath cut;
    cut.addRoundedRect(QRectF(l.window), 8, 8);
    cut.addPath(holes);
    Finish(img, cut);
    return img;
}

QImage VintageBurnt(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    FillPaper(img, {236, 226, 200}, 0.04, 91);
    Age(img, {92, 0.4, 0.3, 0.0, 30, 10, {0.85, 0.72, 0.52}});
    const CValueNoise n(93), f(94);
    const QRectF outer(0, 0, l.width, l.height);
    // scorch: paper darkens to brown, then char, then the burnt-away edge
    for (int y = 0; y < l.height; ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < l.width; ++x) {
            const SEdge e = EdgeOf(outer, x + 0.5, y + 0.5);
            const double burn = e.depth + 26 * n.Fbm(x / 70.0, y / 70.0, 4) + 5 * f.At(x / 6.0, y / 6.0);
            Rgb c = FromQRgb(row[x]);
            c = Mix(c, Tint(c, {0.62, 0.42, 0.22}), SmoothStep(60, 24, burn));
            c = Mix(c, Rgb{28, 16, 8}, SmoothStep(30, 18, burn));
            row[x] = ToQRgb(c);
        }
    }
    Finish(img, RectPath(l.window), [&](int x, int y) {
        const SEdge e = EdgeOf(outer, x + 0.5, y + 0.5);
        const double burn = e.depth + 26 * n.Fbm(x / 70.0, y / 70.0, 4) + 5 * f.At(x / 6.0, y / 6.0);
        return burn < 16;
    });
    return img;
}

QImage VintageCabinet(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    FillPaper(img, {98, 34, 38}, 0.06, 101);
    const QRectF w(l.window);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        const QColor gilt(204, 164, 84);
        // gilt bevel round the card
        p.setPen(QPen(gilt, 6));
        p.drawRoundedRect(QRectF(3, 3, l.width - 6, l.height - 6), 30, 30);
        // double ruled border with corner rosettes
        p.setPen(QPen(gilt, 3));
        const QRectF rule = w.adjusted(-46, -46, 46, 46);
        p.drawRect(rule);
        p.setPen(QPen(gilt, 1.2));
        p.drawRect(rule.adjusted(-9, -9, 9, 9));
        p.drawRect(w.adjusted(-12, -12, 12, 12));
        for (const QPointF& c : {rule.topLeft(), rule.topRight(), rule.bottomLeft(), rule.bottomRight()}) {
            p.setPen(QPen(gilt, 2));
            p.setBrush(QColor(98, 34, 38));
            p.drawEllipse(c, 22, 22);
            for (int k = 0; k < 8; ++k) {
                const double a = k * Pi / 4;
                p.drawEllipse(c + QPointF(std::cos(a) * 13, std::sin(a) * 13), 6, 6);
            }
            p.setBrush(gilt);
            p.drawEllipse(c, 5, 5);
        }
        // a studio imprint line below the picture, drawn as a flourish
        QPainterPath flourish;
        const double cy = (w.bottom() + l.height) / 2 + 10, cx = l.width / 2.0;
        flourish.moveTo(cx - 180, cy);
        flourish.cubicTo(cx - 120, cy - 30, cx - 60, cy + 30, cx, cy);
        flourish.cubicTo(cx + 60, cy - 30, cx + 120, cy + 30, cx + 180, cy);
        p.setPen(QPen(gilt, 3));
        p.setBrush(Qt::NoBrush);
        p.drawPath(flourish);
        p.drawEllipse(QPointF(cx, cy), 8, 8);
    }
    Age(img, {102, 0.1, 0.3, 0.25, 70, 40, {1.1, 0.95, 0.8}});
    const double radius = 30;
    Finish(img, RectPath(l.window), [&](int x, int y) {
        const double cx = std::clamp(x + 0.5, radius, l.width - radius);
        const double cy = std::clamp(y + 0.5, radius, l.height - radius);
        return std::hypot(x + 0.5 - cx, y + 0.5 - cy) > radius;
    });
    return img;
}

QImage VintageStamp(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    FillPaper(img, {240, 234, 216}, 0.03, 111);
    const QRectF w(l.window);
    const QRectF engraved = w.adjusted(-70, -110, 70, 110);
    const CValueNoise n(112);
    // engraved field: fine wavy lines in ink green around the picture
    for (int y = int(engraved.top()); y < int(engraved.bottom()); ++y) {
        QRgb* row = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = int(engraved.left()); x < int(engraved.right()); ++x) {
            const double line = std::sin((y + 9 * std::sin(x / 23.0) + 4 * n.At(x / 50.0, y / 50.0)) * 0.9);
            const double ink = SmoothStep(0.2, 0.7, line);
            row[x] = ToQRgb(Mix(FromQRgb(row[x]), Rgb{38, 88, 78}, 0.85 * ink));
        }
    }
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(30, 70, 62), 5));
        p.drawRect(engraved);
        p.setPen(QPen(QColor(240, 234, 216), 4));
        p.drawRect(w.adjusted(-8, -8, 8, 8));
        p.setPen(QPen(QColor(30, 70, 62), 2));
        p.drawRect(w.adjusted(-14, -14, 14, 14));
        // value tablets in the corners of the engraved field
        for (const QPointF& c : {engraved.topLeft() + QPointF(55, 55), engraved.topRight() + QPointF(-55, 55)}) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(240, 234, 216));
            p.drawEllipse(c, 38, 38);
            p.setPen(QPen(QColor(30, 70, 62), 3));
            p.drawEllipse(c, 31, 31);
            p.drawEllipse(c, 12, 12);
        }
        // postmark: a ring and wavy cancellation lines across the right side
        p.setPen(QPen(QColor(40, 40, 50, 150), 4));
        const QPointF pm(l.width - 140, 170);
        p.drawEllipse(pm, 110, 110);
        p.drawEllipse(pm, 84, 84);
        for (int k = 0; k < 5; ++k) {
            QPainterPath wave;
            const double y0 = pm.y() - 60 + k * 30;
            wave.moveTo(pm.x() - 420, y0);
            for (double x = pm.x() - 420; x < pm.x() - 100; x += 40)
                wave.quadTo(x + 10, y0 - 14, x + 20, y0), wave.quadTo(x + 30, y0 + 14, x + 40, y0);
            p.drawPath(wave);
        }
    }
    Age(img, {113, 0.3, 0.25, 0.1, 40, 15, {0.85, 0.75, 0.6}});
    // perforations: half holes bitten out of every side
    const double r = 15, pitch = 46;
    Finish(img, RectPath(l.window), [&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        auto bite = [&](double along, double depth) {
            const double m = std::fmod(along, pitch) - pitch / 2;
            return std::hypot(m, depth) < r;
        };
        return bite(px, py) || bite(px, l.height - py) || bite(py, px) || bite(py, l.width - px);
    });
    return img;
}

QImage VintageDeco(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    const QRectF outer(0, 0, l.width, l.height);
    const double mw = l.window.left() - 12;
    SMoulding m;
    // stepped profile: three flat steps down towards the picture
    m.height = [](double t, double) {
        const double steps[] = {0.55, 1.0, 0.75, 0.5, 0.3};
        const double x = t * 5;
        const int i = std::min(int(x), 4);
        const double f = x - i;
        double h = steps[i];
        if (f > 0.88 && i < 4)
            h += (steps[i + 1] - steps[i]) * (f - 0.88) / 0.12;
        return h;
    };
    const CValueNoise tarnish(121);
    m.colour = [tarnish](double along, double depth, double, double h) {
        const Rgb silver{196, 198, 200};
        const Rgb dark{64, 58, 44};
        const double t = Clamp01(0.5 + 0.8 * tarnish.Fbm(along / 90.0, depth / 30.0, 4));
        return Mix(silver, dark, t * (1.1 - h) * 0.9);
    };
    m.relief = 40;
    m.ambient = 0.35;
    m.diffuse = 0.7;
    m.shine = 0.45;
    m.hardness = 30;
    DrawMoulding(img, outer, mw, m);
    const QRectF inner = outer.adjusted(mw, mw, -mw, -mw);
    DrawMat(img, inner, l.window, {20, 20, 22}, {20, 20, 22}, 0, 0.04, 122);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        const QRectF w(l.window);
        // sunburst rays in the wide liner above and below the picture
        p.setPen(QPen(QColor(180, 180, 176), 1.6));
        const double gap = w.top() - inner.top();
        for (int side = 0; side < 2; ++side) {
            const double baseY = side == 0 ? w.top() - 10 : w.bottom() + 10;
            const double dir = side == 0 ? -1 : 1;
            const QPointF c(l.width / 2.0, baseY);
            for (int k = -9; k <= 9; ++k) {
                const double a = k * Pi / 22;
                p.drawLine(c + QPointF(std::sin(a) * 20, dir * std::cos(a) * 20),
                           c + QPointF(std::sin(a) * (gap - 28) * 1.6, dir * std::cos(a) * (gap - 28)));
            }
            p.drawLine(QPointF(inner.left() + 16, baseY), QPointF(inner.right() - 16, baseY));
            p.drawLine(QPointF(inner.left() + 16, baseY + dir * 6), QPointF(inner.right() - 16, baseY + dir * 6));
        }
        // stepped corner blocks
        p.setPen(Qt::NoPen);
        for (const QPointF& c : {QPointF(0, 0), QPointF(l.width - mw, 0), QPointF(0, l.height - mw), QPointF(l.width - mw, l.height - mw)}) {
            for (int k = 0; k < 3; ++k) {
                const double inset = 14 + k * 16;
                p.setBrush(k % 2 ? QColor(62, 60, 54) : QColor(150, 150, 144));
                p.drawRect(QRectF(c.x() + inset, c.y() + inset, mw - 2 * inset, mw - 2 * inset));
            }
        }
    }
    Age(img, {123, 0.05, 0.3, 0.2, 20, 40, {0.8, 0.78, 0.65}});
    Finish(img, RectPath(l.window));
    return img;
}

QImage VintageAlbum(const Frames::SLayout& l)
{
    QImage img = NewCanvas(l);
    FillPaper(img, {42, 40, 38}, 0.12, 131);
    const QRectF w(l.window);
    {
        QPainter p(&img);
        p.setRenderHint(QPainter::Antialiasing);
        // the photo's shadow on the page
        for (int k = 12; k >= 1; --k) {
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 14));
            p.drawRect(w.adjusted(-k * 0.5, -k * 0.5, k * 1.2, k * 1.2));
        }
        // the photo's own white border shows round the window
        p.setBrush(QColor(236, 230, 214));
        p.drawRect(w.adjusted(-10, -10, 10, 10));
        // paper photo corners over each corner of the picture
        const double s = 78;
        const QPointF corners[4] = {w.topLeft() + QPointF(-10, -10), w.topRight() + QPointF(10, -10),
                                    w.bottomRight() + QPointF(10, 10), w.bottomLeft() + QPointF(-10, 10)};
        const QPointF dirs[4] = {{1, 1}, {-1, 1}, {-1, -1}, {1, -1}};
        for (int i = 0; i < 4; ++i) {
            const QPointF c = corners[i] - dirs[i] * 7;
            const QPointF d = dirs[i];
            QPolygonF tri({c, c + QPointF(d.x() * s, 0), c + QPointF(0, d.y() * s)});
            p.setPen(Qt::NoPen);
            p.setBrush(QColor(0, 0, 0, 70));
            p.drawPolygon(tri.translated(3, 4));
            QLinearGradient g(c, c + d * s * 0.6);
            g.setColorAt(0, QColor(196, 168, 118));
            g.setColorAt(1, QColor(150, 122, 80));
            p.setBrush(g);
            p.drawPolygon(tri);
            p.setPen(QPen(QColor(226, 204, 160), 1.5));
            p.drawLine(tri[1], tri[2]);
        }
    }
    Age(img, {132, 0.0, 0.15, 0.15, 0, 35, {1.2, 1.1, 1.0}});
    Finish(img, RectPath(l.window));
    return img;
}

}

namespace Frames {

SLayout Layout(double widthRatio, double heightRatio)
{
    SLayout l;
    l.width = Width;
    l.height = int(std::lround(Width / (PhotoAspect * heightRatio / widthRatio)));
    const int ww = int(std::lround(widthRatio * l.width));
    const int wh = int(std::lround(heightRatio * l.height));
    l.window = QRect((l.width - ww) / 2, (l.height - wh) / 2, ww, wh);
    return l;
}

QImage Picture(int style)
{
    const auto& r = FrameStyles::PictureRatios[style];
    const SLayout l = Layout(r.Width, r.Height);
    switch (style) {
    case 0: return Picture1(l);
    case 1: return Picture2(l);
    case 2: return Picture3(l);
    default: return Picture4(l);
    }
}

QImage Vintage(int style)
{
    const auto& r = FrameStyles::VintageRatios[style];
    const SLayout l = Layout(r.Width, r.Height);
    switch (style) {
    case 0: return VintageSnapshot(l);
    case 1: return VintageGilded(l);
    case 2: return VintageOval(l);
    case 3: return VintageFilm(l);
    case 4: return VintageBurnt(l);
    case 5: return VintageCabinet(l);
    case 6: return VintageStamp(l);
    case 7: return VintageDeco(l);
    default: return VintageAlbum(l);
    }
}

}
