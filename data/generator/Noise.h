#pragma once
#include <cmath>
#include <cstdint>

// Deterministic randomness for the generated pictures: the same seed gives the same bytes on
// every machine (no std:: distributions, whose output differs between standard libraries).
class CRng
{
public:
    explicit CRng(uint64_t seed) : m_state(seed) {}

    uint64_t Next()
    {
        // splitmix64
        uint64_t z = (m_state += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // [0, 1)
    double Uniform() { return double(Next() >> 11) * (1.0 / 9007199254740992.0); }
    double Range(double lo, double hi) { return lo + (hi - lo) * Uniform(); }
    int Below(int n) { return int(Next() % uint64_t(n)); }

private:
    uint64_t m_state;
};

// Smooth value noise on an integer lattice, in [-1, 1], and its fractal sum.
class CValueNoise
{
public:
    explicit CValueNoise(uint32_t seed) : m_seed(seed) {}

    double At(double x, double y) const
    {
        const double fx = std::floor(x), fy = std::floor(y);
        const int32_t ix = int32_t(fx), iy = int32_t(fy);
        const double tx = Fade(x - fx), ty = Fade(y - fy);
        const double a = Lattice(ix, iy), b = Lattice(ix + 1, iy);
        const double c = Lattice(ix, iy + 1), d = Lattice(ix + 1, iy + 1);
        const double top = a + (b - a) * tx;
        const double bottom = c + (d - c) * tx;
        return top + (bottom - top) * ty;
    }

    // Octaves of doubling frequency; the sum stays roughly within [-1, 1].
    double Fbm(double x, double y, int octaves, double gain = 0.5) const
    {
        double sum = 0.0, amp = 1.0, norm = 0.0;
        for (int i = 0; i < octaves; ++i) {
            sum += amp * At(x + i * 17.31, y - i * 9.73);
            norm += amp;
            amp *= gain;
            x *= 2.03;
            y *= 2.03;
        }
        return sum / norm;
    }

private:
    static double Fade(double t) { return t * t * (3.0 - 2.0 * t); }
    double Lattice(int32_t x, int32_t y) const
    {
        uint32_t h = uint32_t(x) * 0x8DA6B343u ^ uint32_t(y) * 0xD8163841u ^ m_seed * 0xCB1AB31Fu;
        h ^= h >> 13;
        h *= 0x5BD1E995u;
        h ^= h >> 15;
        return double(h & 0xFFFFFF) / double(0x7FFFFF) - 1.0;
    }
    uint32_t m_seed;
};

inline double Clamp01(double v) { return v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v); }
inline double SmoothStep(double e0, double e1, double x)
{
    const double t = Clamp01((x - e0) / (e1 - e0));
    return t * t * (3.0 - 2.0 * t);
}
