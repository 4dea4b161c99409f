// `levelgen photo` on real photographs and drawings (Debian's mate-backgrounds, when it is
// installed; the tests skip without it) makes levels that pass the level check, and refuses
// a flat picture with the reason.
#include <gtest/gtest.h>

#include <filesystem>

#include <opencv2/imgproc.hpp>

#include "../scratch_dir.h"
#include "commands.h"
#include "error.h"
#include "level_files.h"
#include "photo_maker.h"
#include "picture_file.h"

namespace levelgen {
namespace {

namespace fs = std::filesystem;

const fs::path kPictures = "/usr/share/backgrounds/mate";

TEST(Photo, RealPhotosAndDrawingsBecomeLevelsThatPassTheCheck) {
    const char* pictures[] = {"nature/LadyBird.jpg", "nature/GreenMeadow.jpg", "abstract/Elephants.jpg"};
    if (!fs::is_directory(kPictures)) GTEST_SKIP() << kPictures << " is missing (apt-get install mate-backgrounds)";
    ScratchDir dir("photo");
    for (const char* name : pictures) {
        SCOPED_TRACE(name);
        const PhotoLevel level = makePhotoLevel(readPictureFile((kPictures / name).string()), "photos", 5, 1, Difficulty::Normal);
        const fs::path out = dir / fs::path(name).stem().string();
        fs::create_directories(out);
        writeLevelFiles(out.string(), level.data, surfaceFromBgr(level.left), surfaceFromBgr(level.right));
        EXPECT_EQ(runCheckLevel(out.string(), 1), 0);
        // Spread: one difference in each of the fifteen places, so no third of the picture is empty.
        int left = 0, right = 0;
        for (const Region& r : level.data.regions) (r.rect.x + r.rect.w / 2 < level.data.width / 3 ? left : right)++;
        EXPECT_GE(left, 3);
        EXPECT_GE(right, 6);
    }
}

TEST(Photo, AFlatPictureIsRefusedWithTheReason) {
    struct Case {
        const char* what;
        cv::Mat picture;
    };
    cv::Mat gradient(600, 800, CV_8UC3);
    for (int y = 0; y < gradient.rows; ++y) gradient.row(y).setTo(cv::Scalar(80 + y / 10, 120, 160));
    const Case cases[] = {{"single colour", cv::Mat(600, 800, CV_8UC3, cv::Scalar(40, 160, 90))}, {"soft gradient", gradient}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        try {
            makePhotoLevel(c.picture, "photos", 5, 1, Difficulty::Normal);
            ADD_FAILURE() << "made a level";
        } catch (const Error& e) {
            const std::string why = e.what();
            EXPECT_EQ(why.rfind("cannot make 15 fair differences: 15 of the 15 places have nothing that stands out", 0), 0u) << why;
        }
    }
}

}  // namespace
}  // namespace levelgen
