#include "photo_changes.h"

#include <algorithm>
#include <cmath>

#include <opencv2/imgproc.hpp>
#include <opencv2/photo.hpp>

namespace levelgen {

namespace {

// How far a pixel must stand out from its surroundings (in Lab units) to be part of an object.
constexpr double kStandOut = 12;
// The least spread of grey levels in a patch for it to count as textured, not flat.
constexpr double kMinTexture = 6;
// The share of a recoloured region's outline that must lie on the picture's own edges.
constexpr double kOutlineOnEdges = 0.6;

cv::Rect inside(const cv::Rect& r, const cv::Mat& m) { return r & cv::Rect(0, 0, m.cols, m.rows); }

// The shape's mask as a full-picture mask.
cv::Mat fullMask(const Shape& s, cv::Size size) {
    cv::Mat m = cv::Mat::zeros(size, CV_8U);
    s.mask.copyTo(m(s.box));
    return m;
}

// Seamless cloning of `patch` with `mask` centred at `center`, keeping the picture as it is
// when OpenCV cannot place it.
void blendIn(cv::Mat& picture, const cv::Mat& patch, const cv::Mat& mask, cv::Point center) {
    cv::Mat out;
    cv::seamlessClone(patch, picture, mask, center, out, cv::NORMAL_CLONE);
    out.copyTo(picture);
}

// A mask grown by a few pixels, so a blend has room to fade, inside a box one margin larger.
Shape withMargin(const Shape& s, int margin, const cv::Mat& bounds) {
    Shape out;
    out.box = inside(cv::Rect(s.box.x - margin, s.box.y - margin, s.box.width + 2 * margin, s.box.height + 2 * margin), bounds);
    out.mask = cv::Mat::zeros(out.box.size(), CV_8U);
    s.mask.copyTo(out.mask(cv::Rect(s.box.x - out.box.x, s.box.y - out.box.y, s.box.width, s.box.height)));
    cv::dilate(out.mask, out.mask, cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * margin + 1, 2 * margin + 1}));
    out.area = cv::countNonZero(out.mask);
    return out;
}

}  // namespace

PhotoViews makeViews(const cv::Mat& bgr, const cv::Rect& picture) {
    PhotoViews v;
    v.bgr = bgr;
    v.edges = cv::Mat::zeros(bgr.size(), CV_8U);
    v.standOut = cv::Mat::zeros(bgr.size(), CV_8U);
    const cv::Mat part = bgr(picture);
    cv::Mat grey;
    cv::cvtColor(part, grey, cv::COLOR_BGR2GRAY);
    cv::Canny(grey, v.edges(picture), 60, 140);
    // Lab in its own units (L 0..100), so the threshold is a colour distance a player sees.
    cv::Mat unit, lab, blurred;
    part.convertTo(unit, CV_32F, 1.0 / 255);
    cv::cvtColor(unit, lab, cv::COLOR_BGR2Lab);
    cv::GaussianBlur(lab, blurred, {0, 0}, 18, 0, cv::BORDER_REFLECT);
    cv::Mat diff = lab - blurred, dist;
    cv::Mat channels[3];
    cv::split(diff.mul(diff), channels);
    cv::sqrt(channels[0] + channels[1] + channels[2], dist);
    cv::Mat standOut = dist > kStandOut;
    cv::morphologyEx(standOut, standOut, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5}));
    cv::morphologyEx(standOut, standOut, cv::MORPH_OPEN, cv::getStructuringElement(cv::MORPH_ELLIPSE, {3, 3}));
    standOut.copyTo(v.standOut(picture));
    return v;
}

std::vector<Shape> findObjects(const PhotoViews& v, const cv::Rect& area, ShapeSizes sizes) {
    cv::Mat roi = v.standOut(area).clone();
    std::vector<std::vector<cv::Point>> contours;
    cv::findContours(roi, contours, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    std::vector<Shape> found;
    for (const auto& c : contours) {
        const cv::Rect box = cv::boundingRect(c);
        if (box.x <= 1 || box.y <= 1 || box.br().x >= area.width - 1 || box.br().y >= area.height - 1) continue;
        Shape s;
        s.box = box + area.tl();
        s.mask = cv::Mat::zeros(box.size(), CV_8U);
        std::vector<std::vector<cv::Point>> one{c};
        cv::drawContours(s.mask, one, 0, 255, cv::FILLED, cv::LINE_8, cv::noArray(), 0, -box.tl());
        s.area = cv::countNonZero(s.mask);
        // Compact enough to read as one thing, not a long line or a frame.
        if (s.area < sizes.minArea || s.area > sizes.maxArea || s.area < 0.35 * box.area()) continue;
        found.push_back(std::move(s));
    }
    std::sort(found.begin(), found.end(), [](const Shape& a, const Shape& b) { return a.area > b.area; });
    return found;
}

std::optional<Shape> growRegion(const PhotoViews& v, const cv::Rect& area, cv::Point seed, ShapeSizes sizes) {
    // The fill may not cross edges nor leave the area: both are walls in its mask.
    cv::Mat walls(area.height + 2, area.width + 2, CV_8U, cv::Scalar(1));
    cv::Mat inner = walls(cv::Rect(1, 1, area.width, area.height));
    inner.setTo(0);
    cv::Mat edges;
    cv::dilate(v.edges(area), edges, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
    inner.setTo(1, edges);
    const cv::Point local = seed - area.tl();
    if (walls.at<unsigned char>(local.y + 1, local.x + 1)) return std::nullopt;
    cv::Mat picture = v.bgr(area).clone();
    cv::Rect box;
    // Colours near the seed's own: one coherent colour region.
    const int flags = 8 | cv::FLOODFILL_MASK_ONLY | cv::FLOODFILL_FIXED_RANGE | (2 << 8);
    cv::floodFill(picture, walls, local, cv::Scalar(), &box, cv::Scalar(16, 16, 16), cv::Scalar(16, 16, 16), flags);
    cv::Mat filled = (walls(cv::Rect(1, 1, area.width, area.height)) == 2);
    // Close the gaps the edge walls leave inside the region and fill its holes: one object.
    cv::morphologyEx(filled, filled, cv::MORPH_CLOSE, cv::getStructuringElement(cv::MORPH_ELLIPSE, {9, 9}));
    std::vector<std::vector<cv::Point>> outline;
    cv::findContours(filled.clone(), outline, cv::RETR_EXTERNAL, cv::CHAIN_APPROX_SIMPLE);
    if (outline.size() != 1) return std::nullopt;
    cv::drawContours(filled, outline, 0, 255, cv::FILLED);
    Shape s;
    s.box = cv::boundingRect(filled);
    if (s.box.empty() || s.box.x <= 2 || s.box.y <= 2 || s.box.br().x >= area.width - 2 || s.box.br().y >= area.height - 2)
        return std::nullopt;
    s.mask = filled(s.box).clone();
    s.box += area.tl();
    s.area = cv::countNonZero(s.mask);
    if (s.area < sizes.minArea || s.area > sizes.maxArea || s.area < 0.3 * s.box.area()) return std::nullopt;
    // A region is an object's or a surface's when most of its outline lies on edges of the
    // picture; one cut out of a smooth blur by colour alone would read as a sticker.
    cv::Mat core, nearEdge;
    cv::erode(s.mask, core, cv::getStructuringElement(cv::MORPH_RECT, {3, 3}));
    const cv::Mat rim = s.mask & ~core;
    cv::dilate(v.edges(s.box), nearEdge, cv::getStructuringElement(cv::MORPH_ELLIPSE, {7, 7}));
    if (cv::countNonZero(rim & nearEdge) < kOutlineOnEdges * cv::countNonZero(rim)) return std::nullopt;
    return s;
}

std::optional<Shape> texturedPatch(const PhotoViews& v, const cv::Rect& area, cv::Point centre, ShapeSizes sizes) {
    const int target = (sizes.minArea + sizes.maxArea) / 2;
    const int rx = static_cast<int>(std::sqrt(target / 3.14159 * 1.3)), ry = static_cast<int>(rx / 1.3);
    const cv::Rect box(centre.x - rx - 8, centre.y - ry - 8, 2 * rx + 16, 2 * ry + 16);
    if ((box & area) != box) return std::nullopt;
    Shape s;
    s.box = box;
    s.mask = cv::Mat::zeros(box.size(), CV_8U);
    cv::ellipse(s.mask, {box.width / 2, box.height / 2}, {rx, ry}, 0, 0, 360, 255, cv::FILLED);
    s.area = cv::countNonZero(s.mask);
    cv::Mat grey;
    cv::cvtColor(v.bgr(box), grey, cv::COLOR_BGR2GRAY);
    cv::Scalar mean, spread;
    cv::meanStdDev(grey, mean, spread, s.mask);
    if (spread[0] < kMinTexture) return std::nullopt;
    return s;
}

namespace {

// Turns the hue by `hueTurn` (OpenCV units, half degrees) and moves lightness by
// `lightShift`, the patch's saturation kept, then blends by `alpha` (0..1 a pixel).
void shiftColour(cv::Mat& patch, const cv::Mat& alpha, int hueTurn, int lightShift) {
    cv::Mat hls;
    cv::cvtColor(patch, hls, cv::COLOR_BGR2HLS);
    for (int y = 0; y < hls.rows; ++y)
        for (int x = 0; x < hls.cols; ++x) {
            cv::Vec3b& p = hls.at<cv::Vec3b>(y, x);
            p[0] = static_cast<unsigned char>((p[0] + hueTurn + 180) % 180);
            p[1] = cv::saturate_cast<unsigned char>(p[1] + lightShift);
        }
    cv::Mat shifted;
    cv::cvtColor(hls, shifted, cv::COLOR_HLS2BGR);
    for (int y = 0; y < patch.rows; ++y)
        for (int x = 0; x < patch.cols; ++x) {
            const float a = alpha.at<float>(y, x);
            if (a <= 0) continue;
            cv::Vec3b& p = patch.at<cv::Vec3b>(y, x);
            const cv::Vec3b& q = shifted.at<cv::Vec3b>(y, x);
            for (int c = 0; c < 3; ++c) p[c] = cv::saturate_cast<unsigned char>(p[c] * (1 - a) + q[c] * a);
        }
}

// The mask as weights, faded to nothing over about `fade` pixels inside its edge.
cv::Mat fadedAlpha(const cv::Mat& mask, double fade) {
    cv::Mat core, alpha;
    const int in = static_cast<int>(std::ceil(fade * 1.2));
    cv::erode(mask, core, cv::getStructuringElement(cv::MORPH_ELLIPSE, {2 * in + 1, 2 * in + 1}));
    core.convertTo(alpha, CV_32F, 1.0 / 255);
    cv::GaussianBlur(alpha, alpha, {0, 0}, fade);
    alpha.setTo(0, mask == 0);
    return alpha;
}

// Lightness moves away from the end it is nearer, so the change never relies on hue alone.
int lightShiftFor(const cv::Mat& patch, const cv::Mat& mask, Rng& rng, int lo, int hi) {
    cv::Mat grey;
    cv::cvtColor(patch, grey, cv::COLOR_BGR2GRAY);
    return (cv::mean(grey, mask)[0] > 128 ? -1 : 1) * rng.between(lo, hi);
}

}  // namespace

void recolour(cv::Mat& picture, const Shape& s, Rng& rng) {
    cv::Mat patch = picture(s.box);
    shiftColour(patch, fadedAlpha(s.mask, 1.0), rng.between(10, 30) * rng.sign(), lightShiftFor(patch, s.mask, rng, 25, 45));
}

void softRecolour(cv::Mat& picture, const Shape& s, Rng& rng) {
    cv::Mat patch = picture(s.box);
    shiftColour(patch, fadedAlpha(s.mask, std::max(2.0, s.box.height / 10.0)), rng.between(6, 16) * rng.sign(),
                lightShiftFor(patch, s.mask, rng, 22, 36));
}

void removeObject(cv::Mat& picture, const Shape& s) {
    const Shape grown = withMargin(s, 3, picture);
    cv::Mat out;
    cv::inpaint(picture, fullMask(grown, picture.size()), out, 6, cv::INPAINT_TELEA);
    out(grown.box).copyTo(picture(grown.box), grown.mask);
}

void addCopy(cv::Mat& picture, const cv::Mat& original, const Shape& object, cv::Point at) {
    const Shape grown = withMargin(object, 4, original);
    blendIn(picture, original(grown.box).clone(), grown.mask, at);
}

void mirrorObject(cv::Mat& picture, const cv::Mat& original, const Shape& s) {
    const Shape grown = withMargin(s, 4, original);
    cv::Mat patch, mask;
    cv::flip(original(grown.box), patch, 1);
    cv::flip(grown.mask, mask, 1);
    // The old object goes first, so no sliver of it stays beside the flipped one.
    removeObject(picture, s);
    blendIn(picture, patch, mask, {grown.box.x + grown.box.width / 2, grown.box.y + grown.box.height / 2});
}

void growObject(cv::Mat& picture, const cv::Mat& original, const Shape& s, double factor) {
    const Shape grown = withMargin(s, 4, original);
    cv::Mat patch, mask;
    cv::resize(original(grown.box), patch, {}, factor, factor, cv::INTER_CUBIC);
    cv::resize(grown.mask, mask, patch.size(), 0, 0, cv::INTER_NEAREST);
    blendIn(picture, patch, mask, {grown.box.x + grown.box.width / 2, grown.box.y + grown.box.height / 2});
}

double borderEdgeStrength(const cv::Mat& bgr, const cv::Mat& mask, const cv::Rect& box) {
    const int pad = 6;
    const cv::Rect around = inside(cv::Rect(box.x - pad, box.y - pad, box.width + 2 * pad, box.height + 2 * pad), bgr);
    cv::Mat local = cv::Mat::zeros(around.size(), CV_8U);
    mask.copyTo(local(cv::Rect(box.x - around.x, box.y - around.y, box.width, box.height)));
    cv::Mat outer, innerMask;
    const cv::Mat k = cv::getStructuringElement(cv::MORPH_ELLIPSE, {5, 5});
    cv::dilate(local, outer, k);
    cv::erode(local, innerMask, k);
    const cv::Mat ring = outer & ~innerMask;
    cv::Mat grey, gx, gy, magnitude;
    cv::cvtColor(bgr(around), grey, cv::COLOR_BGR2GRAY);
    cv::Sobel(grey, gx, CV_32F, 1, 0);
    cv::Sobel(grey, gy, CV_32F, 0, 1);
    cv::magnitude(gx, gy, magnitude);
    // In grey levels per pixel (a 3 x 3 Sobel weighs a slope eight times).
    return cv::mean(magnitude, ring)[0] / 8;
}

}  // namespace levelgen
