/*
 * Turns a seed, mixed with a label if wanted, into a repeatable stream. Draws advance one shared
 * state through next, so adding or dropping a draw changes the values after it.
 */
#include "rng.h"

namespace levelgen {

Rng Rng::forLabel(std::uint64_t seed, std::string_view label) {
    // FNV-1a over the label, mixed with the seed; SplitMix then spreads the bits.
    std::uint64_t h = 1469598103934665603ull ^ (seed * 0x9E3779B97F4A7C15ull);
    for (unsigned char c : label) {
        h ^= c;
        h *= 1099511628211ull;
    }
    Rng r(h);
    r.next();
    return r;
}

std::uint64_t Rng::next() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// The top 53 bits fit a double exactly, which keeps the result below 1.
double Rng::uniform() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }

double Rng::range(double lo, double hi) { return lo + (hi - lo) * uniform(); }

int Rng::between(int lo, int hi) {
    // An empty or reversed range returns lo without advancing the stream.
    if (hi <= lo) return lo;
    auto span = static_cast<std::uint64_t>(hi - lo) + 1;
    return lo + static_cast<int>(next() % span);
}

bool Rng::chance(double p) { return uniform() < p; }

}  // namespace levelgen
