// libFuzzer target: any bytes as a picture file handed to the importer's reader (its header
// check, then the decoders). It must either read a picture or throw its clear error, never
// crash, hang or take unbounded memory.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "error.h"
#include "picture_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::string path = [] {
        std::string pattern = (std::filesystem::temp_directory_path() / "dt-fuzz-XXXXXX").string();
        return std::string(::mkdtemp(pattern.data())) + "/picture";
    }();
    {
        std::ofstream out(path, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    try {
        const cv::Mat picture = levelgen::readPictureFile(path);
        (void)levelgen::surfaceFromBgr(picture);
    } catch (const levelgen::Error&) {
    }
    return 0;
}
