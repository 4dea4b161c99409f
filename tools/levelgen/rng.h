#pragma once
// A small deterministic random source. Every level draws from its own stream, seeded from
// the run's seed and the level's name, so output never depends on thread order.
#include <cstdint>
#include <string_view>
#include <vector>

namespace levelgen {

class Rng {
public:
    explicit Rng(std::uint64_t seed) : state_(seed) {}
    // A stream derived from a seed and a label ("magicKingdom/7"); stable across runs.
    static Rng forLabel(std::uint64_t seed, std::string_view label);

    std::uint64_t next();
    double uniform();                          // [0, 1)
    double range(double lo, double hi);        // [lo, hi)
    int between(int lo, int hi);               // [lo, hi], inclusive
    bool chance(double p);
    int sign() { return chance(0.5) ? 1 : -1; }
    template <class T> const T& pick(const std::vector<T>& items) {
        return items[static_cast<std::size_t>(between(0, static_cast<int>(items.size()) - 1))];
    }
    template <class T> void shuffle(std::vector<T>& items) {
        for (std::size_t i = items.size(); i > 1; --i) {
            std::size_t j = static_cast<std::size_t>(next() % i);
            std::swap(items[i - 1], items[j]);
        }
    }

private:
    std::uint64_t state_;
};

}  // namespace levelgen
