/*
 * Finds a character's centre lines for a given record table and places them on the screen. The
 * table's record function is itself the key that selects a strokes file; the parsed file is kept
 * for the life of the process, and find scales and shifts a copy of its points for each request.
 */
#include "StrokeSources.h"

#include <map>

#include "CharacterTables.h"
#include "kapur/assets.h"
#include "StrokeFile.h"

namespace {

struct TableFile {
    const CharacterRecord& (*record)(int);
    const char* table;
    const char* file;
};

// Word writing shows the lowercase letters at a scale of its own; the centre lines are the same.
const TableFile kTables[] = {
    {hurufBesarRecord, "uppercase", "uppercase.strokes"},
    {hurufKecilRecord, "lowercase", "lowercase.strokes"},
    {menulisKataRecord, "word", "lowercase.strokes"},
    {angkaRecord, "digits", "digits.strokes"},
};

// Compares function addresses, so only the very functions listed in kTables are known.
const TableFile* tableOf(const CharacterRecord& (*record)(int)) {
    for (const TableFile& entry : kTables) {
        if (entry.record == record) return &entry;
    }
    return nullptr;
}

// Read once per process and asset folder; a file that failed stays an empty set (no retry per
// character).
const tracer::StrokeSet& strokeSet(const std::string& fileName) {
    // Inserting into a std::map does not move its other elements, so references handed out earlier
    // stay valid.
    static std::map<std::string, tracer::StrokeSet> sets;
    const std::string path = kapur::assetPath("strokes/" + fileName);
    const auto known = sets.find(path);
    if (known != sets.end()) return known->second;
    tracer::StrokeSet set;
    std::string error;
    if (!tracer::loadStrokeFile(path, set, error)) set = tracer::StrokeSet{};
    return sets.emplace(path, std::move(set)).first->second;
}

}  // namespace

const char* StrokeSources::tableName(const CharacterRecord& (*record)(int)) {
    const TableFile* entry = tableOf(record);
    return entry ? entry->table : "";
}

const char* StrokeSources::fileName(const CharacterRecord& (*record)(int)) {
    const TableFile* entry = tableOf(record);
    return entry ? entry->file : "";
}

// When it returns false, out is left as it was.
bool StrokeSources::find(const CharacterRecord& (*record)(int), int number, kapur::Vec2 letterPosition,
                         float letterScale, CharacterStrokes& out) {
    const TableFile* entry = tableOf(record);
    if (!entry) return false;
    const tracer::StrokeSet& set = strokeSet(entry->file);
    const tracer::SourceCharacter* source = set.find(number);
    if (!source || source->strokes.empty()) return false;
    // A file that disagrees with the record table on the number of strokes is treated as having no
    // such character.
    if (int(source->strokes.size()) != record(number).strokeCount) return false;

    CharacterStrokes found;
    found.table = entry->table;
    found.name = source->name;
    for (const tracer::SourceStroke& stroke : source->strokes) {
        std::vector<kapur::Vec2> line;
        line.reserve(stroke.points.size());
        // With origin (512, 384), scale 0.5 and letter position (300, 200), the point (522, 384)
        // lands on (305, 200).
        for (kapur::Vec2 p : stroke.points) line.push_back(letterPosition + (p - set.origin) * letterScale);
        found.strokes.push_back(std::move(line));
    }
    out = std::move(found);
    return true;
}
