/*
 * Copies two font files out of the system's font directory and unpacks their gzipped licence
 * beside them, throwing Error when a source is missing, the licence cannot be read or its output
 * cannot be opened.
 */
#include "fonts.h"

#include <zlib.h>

#include <filesystem>
#include <fstream>

#include "error.h"

namespace levelgen {
namespace {
const char* const kFontDir = "/usr/share/fonts/truetype/comfortaa/";
const char* const kLicence = "/usr/share/doc/fonts-comfortaa/OFL.txt.gz";
}  // namespace

void copyFonts(const std::string& out) {
    namespace fs = std::filesystem;
    fs::create_directories(out + "/fonts");
    for (const char* name : {"Comfortaa-Bold.ttf", "Comfortaa-Regular.ttf"}) {
        std::string from = std::string(kFontDir) + name;
        if (!fs::is_regular_file(from)) throw Error(from + ": missing (install the Debian package fonts-comfortaa)");
        fs::copy_file(from, out + "/fonts/" + name, fs::copy_options::overwrite_existing);
    }
    gzFile in = gzopen(kLicence, "rb");
    if (!in) throw Error(std::string(kLicence) + ": missing (install the Debian package fonts-comfortaa)");
    std::ofstream licence(out + "/fonts/OFL.txt", std::ios::binary | std::ios::trunc);
    char buf[8192];
    int n;
    while ((n = gzread(in, buf, sizeof buf)) > 0) licence.write(buf, n);
    // gzread gives a positive byte count, 0 at the end and -1 on an error; the outcome is kept so
    // that the handle is closed before either throw.
    bool bad = n < 0;
    gzclose(in);
    if (bad) throw Error(std::string(kLicence) + ": cannot be read");
    if (!licence) throw Error(out + "/fonts/OFL.txt: cannot write file");
}

}  // namespace levelgen
