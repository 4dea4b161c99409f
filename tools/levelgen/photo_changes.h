#pragma once
// The changes `levelgen photo` makes in one place of a photo or drawing, each with OpenCV:
//   recolour  a coherent region (grown by colour, stopped at edges) shifted in hue and
//             lightness together
//   removed   an object (what stands out from its blurred surroundings) filled in from
//             around it (inpainting)
//   added     a copy of an object from elsewhere in the picture, blended in (seamless cloning)
//   mirrored  an object flipped left to right, blended back
//   resize    an object grown about its centre, blended over its old self
// Every change keeps to its place: the pixels it alters lie inside `area`.
#include <optional>
#include <string>
#include <vector>

#include <opencv2/core.hpp>

#include "rng.h"

namespace levelgen {

// A shape in the picture: its box and a mask of the box's size (255 inside).
struct Shape {
    cv::Rect box;
    cv::Mat mask;
    int area = 0;
};

// The picture's views that every change of one run reads.
struct PhotoViews {
    cv::Mat bgr;       // the original, 8-bit BGR
    cv::Mat edges;     // Canny edges, 255 on an edge
    cv::Mat standOut;  // 255 where a pixel stands out from its blurred surroundings
};
// Views of the whole picture, worked out inside `picture` (the part a letterbox leaves).
PhotoViews makeViews(const cv::Mat& bgr, const cv::Rect& picture);

struct ShapeSizes {
    int minArea, maxArea;  // in pixels
};

// Objects inside `area` (not touching its border), largest first.
std::vector<Shape> findObjects(const PhotoViews& v, const cv::Rect& area, ShapeSizes sizes);
// A coherent region around a point of `area`, grown by colour and stopped at edges; none
// when it leaks to the area's border or is not of the sizes asked.
std::optional<Shape> growRegion(const PhotoViews& v, const cv::Rect& area, cv::Point seed, ShapeSizes sizes);

// An oval patch of `area` with texture of its own (lightness varying by at least a few
// units: not a flat or single-colour part), for a soft recolour where no shape is enclosed.
std::optional<Shape> texturedPatch(const PhotoViews& v, const cv::Rect& area, cv::Point centre, ShapeSizes sizes);

// Each writes into `picture` (a copy of the original, maybe changed elsewhere already).
void recolour(cv::Mat& picture, const Shape& s, Rng& rng);
// The same, faded out towards the patch's edge (an oval of texturedPatch), so no edge appears.
void softRecolour(cv::Mat& picture, const Shape& s, Rng& rng);
void removeObject(cv::Mat& picture, const Shape& s);
// Pastes `object` (from the original) centred at `at`.
void addCopy(cv::Mat& picture, const cv::Mat& original, const Shape& object, cv::Point at);
void mirrorObject(cv::Mat& picture, const cv::Mat& original, const Shape& s);
void growObject(cv::Mat& picture, const cv::Mat& original, const Shape& s, double factor);

// Edge strength (mean Sobel magnitude of the grey picture, in grey levels per pixel) along
// the border of `mask` (placed at `box`): a change that leaves a visible seam raises it there.
double borderEdgeStrength(const cv::Mat& bgr, const cv::Mat& mask, const cv::Rect& box);

}  // namespace levelgen
