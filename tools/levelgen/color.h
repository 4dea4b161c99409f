#pragma once
// Colours in 0..1 RGB with the few operations the painters need.
#include <string>

namespace levelgen {

struct Rgb {
    double r = 0, g = 0, b = 0;
};

Rgb hex(const char* text);                    // "#rrggbb"
Rgb mix(Rgb a, Rgb b, double t);              // t = 0 gives a
Rgb lighten(Rgb c, double amount);            // towards white
Rgb darken(Rgb c, double amount);             // towards black
Rgb hueShift(Rgb c, double degrees);
Rgb withLightness(Rgb c, double lightness);   // HSL lightness 0..1
double luma(Rgb c);                           // 0..1, the weights the validator uses
double lightness(Rgb c);                      // HSL lightness
double saturation(Rgb c);                     // HSL saturation 0..1
double colourDistance(Rgb a, Rgb b);          // 0 (same) .. 1 (black to white)
std::string toHex(Rgb c);

}  // namespace levelgen
