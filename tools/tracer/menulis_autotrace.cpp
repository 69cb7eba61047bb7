// menulis_autotrace TABLE STROKES ASSETS
// Traces every character of a character table (uppercase, lowercase, word, digits) the way a
// careful child would and the ways a child goes wrong, judges each trace against the built blank
// images, and prints one line per character. Exit status 1 when any character is judged unfairly.
#include <iostream>

#include "autotrace_table.h"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::cerr << "usage: menulis_autotrace uppercase|lowercase|word|digits FILE.strokes ASSET_DIR\n";
        return 2;
    }
    const WritingSetup* table = findWritingSetup(argv[1]);
    if (!table) {
        std::cerr << "unknown table " << argv[1] << '\n';
        return 2;
    }
    tracer::StrokeSet strokes;
    std::string error;
    if (!tracer::loadStrokeFile(argv[2], strokes, error)) {
        std::cerr << error << '\n';
        return 2;
    }
    const auto results = tracer::autotraceTable(*table, strokes, argv[3]);
    return tracer::printSummary(std::cout, *table, results) == 0 ? 0 : 1;
}
