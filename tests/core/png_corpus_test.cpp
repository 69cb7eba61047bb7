// Decoding PNG files that we did not make (see png_corpus/README.md). The reference for the
// valid ones is ImageMagick's reading of the same file as 8-bit straight RGBA, premultiplied here
// as the engine does. The engine never applies gamma; ImageMagick would turn a file with a gamma
// chunk into sRGB, so it is told the numbers are sRGB already ("-set colorspace sRGB") and keeps
// them. Both must then agree within 1 per channel (16-bit samples are rounded to 8 bits by both,
// possibly in different directions).
#include <gtest/gtest.h>

#include <dirent.h>

#include <algorithm>
#include <cstdlib>
#include <cstdio>
#include <string>
#include <vector>

#include "kapur/image.h"
#include "trace_recorder.h"

namespace {

const std::string kCorpus = MENULIS_PNG_CORPUS;
const char* const kValidFolders[] = {"pngsuite", "interlaced", "testpngs"};

std::vector<std::string> pngsIn(const std::string& folder) {
    std::vector<std::string> names;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            const std::string name = entry->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".png") == 0) names.push_back(folder + "/" + name);
        }
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// ImageMagick's pixels, premultiplied; empty when it could not read the file.
kapur::Image referencePixels(const std::string& path, int width, int height) {
    kapur::Image image;
    const std::string command = std::string(MENULIS_IMAGEMAGICK) + " '" + path + "' -set colorspace sRGB -depth 8 RGBA:- 2>/dev/null";
    std::FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return image;
    std::vector<uint8_t> bytes(size_t(width) * size_t(height) * 4 + 1);
    const size_t got = std::fread(bytes.data(), 1, bytes.size(), pipe);
    pclose(pipe);
    if (got != bytes.size() - 1) return image;
    bytes.pop_back();
    for (size_t i = 0; i < bytes.size(); i += 4)
        for (int c = 0; c < 3; ++c) bytes[i + c] = uint8_t((bytes[i + c] * bytes[i + 3] + 127) / 255);
    image.width = width;
    image.height = height;
    image.pixels = std::move(bytes);
    return image;
}

// "x,y: (r, g, b, a) instead of (r, g, b, a)" for the first pixel off by more than 1.
std::string firstDifference(const kapur::Image& decoded, const kapur::Image& reference) {
    for (size_t i = 0; i < decoded.pixels.size(); i += 4) {
        bool off = false;
        for (size_t c = 0; c < 4; ++c) off = off || std::abs(int(decoded.pixels[i + c]) - int(reference.pixels[i + c])) > 1;
        if (!off) continue;
        const size_t pixel = i / 4;
        char text[160];
        std::snprintf(text, sizeof text, "%zu,%zu: (%d, %d, %d, %d) instead of (%d, %d, %d, %d)", pixel % size_t(decoded.width),
                      pixel / size_t(decoded.width), decoded.pixels[i], decoded.pixels[i + 1], decoded.pixels[i + 2],
                      decoded.pixels[i + 3], reference.pixels[i], reference.pixels[i + 1], reference.pixels[i + 2],
                      reference.pixels[i + 3]);
        return text;
    }
    return "";
}

TEST(PngCorpus, EveryValidFileDecodesToImageMagicksPixels) {
    size_t files = 0;
    for (const char* folder : kValidFolders) {
        for (const std::string& path : pngsIn(kCorpus + "/" + folder)) {
            ++files;
            SCOPED_TRACE(path);
            const kapur::Image decoded = kapur::decodePngFile(path);
            ASSERT_FALSE(decoded.empty());
            ASSERT_EQ(decoded.pixels.size(), size_t(decoded.width) * size_t(decoded.height) * 4);
            const kapur::Image reference = referencePixels(path, decoded.width, decoded.height);
            ASSERT_FALSE(reference.empty()) << "ImageMagick gives another size or cannot read it";
            EXPECT_EQ(firstDifference(decoded, reference), "");
        }
    }
    EXPECT_GT(files, 100u) << "the corpus is missing from " << kCorpus;
}

// A grey image with a transparent grey level: the level is clear, every other level opaque grey.
TEST(PngCorpus, GreyWithATransparentLevelKeepsItsGreysAndItsHole) {
    const kapur::Image image = kapur::decodePngFile(kCorpus + "/testpngs/gray-1-tRNS.png");
    ASSERT_FALSE(image.empty());
    bool sawClear = false, sawBlack = false;
    for (size_t i = 0; i < image.pixels.size(); i += 4) {
        const uint8_t* p = &image.pixels[i];
        if (p[3] == 0) sawClear = true;
        if (p[3] == 255 && p[0] == 0 && p[1] == 0 && p[2] == 0) sawBlack = true;
        ASSERT_TRUE((p[3] == 0 && p[0] == 0) || (p[3] == 255 && p[0] == p[1] && p[1] == p[2])) << "pixel " << i / 4;
    }
    EXPECT_TRUE(sawClear);
    EXPECT_TRUE(sawBlack);
}

// Files that once broke decoders: each gives an empty image with a log line, or (when only an
// ancillary chunk is broken and the picture itself is whole) an image of its stated size.
TEST(PngCorpus, CrashersAreRefusedWithALogLineOrDecodedWhole) {
    const std::vector<std::string> crashers = pngsIn(kCorpus + "/crashers");
    ASSERT_GT(crashers.size(), 20u);
    size_t refused = 0;
    for (const std::string& path : crashers) {
        SCOPED_TRACE(path);
        test_support::TraceRecorder trace;
        const kapur::Image image = kapur::decodePngFile(path);
        if (image.empty()) {
            ++refused;
            const bool logged = std::any_of(trace.lines.begin(), trace.lines.end(),
                                            [](const std::string& line) { return line.rfind("log image: ", 0) == 0; });
            EXPECT_TRUE(logged);
        } else {
            EXPECT_EQ(image.pixels.size(), size_t(image.width) * size_t(image.height) * 4);
        }
    }
    EXPECT_GE(refused, crashers.size() - 1);
}

}  // namespace
