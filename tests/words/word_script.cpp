// menulis_word_script [--chosen] ASSET_DIR CATEGORY ITEM LETTERS SHOT
// Prints a headless runner script that opens word writing for (CATEGORY, ITEM), writes its first
// LETTERS letters with the auto-tracer's careful touches on the built art, and takes the
// picture SHOT ("-" for none). LETTERS may end in '+': then the first stroke of the next letter
// is half drawn, finger still down, when the picture is taken. Writing the whole word waits for
// the pictures to grow in. With --chosen the scene has just been opened by its chooser, so the
// script only waits for the opening. Used to write the scripts of tests/scripts/words/ and
// tests/scripts/review/words.txt.
#include <cstdio>
#include <cstdlib>
#include <string>

#include "CustomVar.h"
#include "WordTable.h"
#include "word_touches.h"

namespace {

constexpr double kFrame = 1.0 / 60.0;

void printPoint(kapur::Vec2 p) { std::printf(" %.1f %.1f", double(p.x), double(p.y)); }

// One touch as a path over its samples, one sample a frame, the finger lifted on the next frame.
void printTouch(const tracer::Touch& touch) {
    std::printf("path %.4f", double(touch.samples.size()) * kFrame);
    for (kapur::Vec2 p : touch.samples) printPoint(p);
    std::printf("\n");
}

void printLetter(const tracer::TouchPath& touches) {
    int frame = 0;
    for (const tracer::Touch& touch : touches) {
        if (touch.firstFrame > frame) std::printf("wait %.4f\n", double(touch.firstFrame - frame) * kFrame);
        printTouch(touch);
        frame = touch.firstFrame + int(touch.samples.size()) + 1;
    }
}

}  // namespace

int main(int argc, char** argv) {
    const bool chosen = argc > 1 && std::string(argv[1]) == "--chosen";
    if (chosen) {
        --argc;
        ++argv;
    }
    if (argc != 6) {
        std::fprintf(stderr, "usage: menulis_word_script [--chosen] ASSET_DIR CATEGORY ITEM LETTERS[+] SHOT\n");
        return 2;
    }
    const std::string assets = argv[1];
    const std::string shot = argv[5];
    const int category = std::atoi(argv[2]);
    const int item = std::atoi(argv[3]);
    const std::string letters = argv[4];
    const bool halfNext = !letters.empty() && letters.back() == '+';
    const int written = std::atoi(letters.c_str());
    const WordEntry* entry = findWord(category, item);
    if (!entry || written < 0 || written > entry->length() || (halfNext && written == entry->length())) {
        std::fprintf(stderr, "no such word or letter count\n");
        return 2;
    }
    words_test::WordTracer tracer;
    std::string error;
    if (!tracer.load(assets, error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }

    std::printf("# Written by menulis_word_script %sASSET_DIR %d %d %s %s; rerun it after the letters change.\n",
                chosen ? "--chosen " : "", category, item, letters.c_str(), shot.c_str());
    if (!chosen) std::printf("set kategoriSelected %d\nset itemSelected %d\ngoto ScenePlayMenulis\n", category, item);
    std::printf("wait 4.1                                 # the opening; the first letter is set up\n");
    for (int i = 0; i < written; ++i) {
        std::printf("# letter %d: %c\n", i + 1, entry->word[i]);
        printLetter(tracer.touches(entry->letter(i)));
        const bool last = i + 1 == entry->length();
        std::printf(last ? "wait 4.5                                 # the word's end, the pictures grow\n"
                         : "wait 1.8                                 # star, then the next letter\n");
    }
    if (halfNext) {
        const tracer::TouchPath next = tracer.touches(entry->letter(written));
        const tracer::Touch& first = next.front();
        std::printf("# letter %d: %c, half of its first stroke\n", written + 1, entry->word[written]);
        const size_t half = first.samples.size() / 2;
        std::printf("down");
        printPoint(first.samples.front());
        std::printf(" 1\n");
        for (size_t j = 1; j <= half; ++j) {
            std::printf("wait %.4f\nmove", kFrame);
            printPoint(first.samples[j]);
            std::printf(" 1\n");
        }
        std::printf("wait %.4f\n", kFrame);
    }
    if (shot != "-") std::printf("shot %s\n", shot.c_str());
    if (halfNext) std::printf("up 0 0 1\nwait 0.5\n");
    return 0;
}
