/*
 * Checks how frame numbers become times and how events become text lines, the format that the
 * other tests match against.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "frame_trace.h"

namespace {

// Frame 1 is 16.67 ms and rounds up, frame 2 is 33.33 ms and rounds down. The last row needs
// double precision: near 3.6 million seconds a float moves in steps of 0.25.
TEST(FrameTrace, TimeOfAFrameIsRoundedToTheMillisecond) {
    const struct {
        long long frame;
        const char* time;
    } cases[] = {
        {0, "0.000"},   {1, "0.017"},      {2, "0.033"},       {3, "0.050"},
        {59, "0.983"},  {60, "1.000"},     {330, "5.500"},     {36000, "600.000"},
        {36001, "600.017"}, {216000001, "3600000.017"},
    };
    for (const auto& c : cases) EXPECT_EQ(runner::frameTime(c.frame), c.time) << c.frame;
}

TEST(FrameTrace, WritesOneLinePerEventWithTheFramesTime) {
    char* buffer = nullptr;
    size_t size = 0;
    std::FILE* out = open_memstream(&buffer, &size);
    ASSERT_NE(out, nullptr);
    {
        runner::FrameTraceWriter writer(out);
        writer.traceEvent("scene", "SceneSplash");
        writer.setFrame(240);
        writer.traceEvent("host", "logEvent SceneLoading");
        writer.traceEvent("end", "");
    }
    // The stream's buffer and size are certain only after a flush or close, and the buffer is then
    // the caller's to free.
    std::fclose(out);
    EXPECT_EQ(std::string(buffer, size),
              "0.000 scene SceneSplash\n4.000 host logEvent SceneLoading\n4.000 end\n");
    std::free(buffer);
}

}  // namespace
