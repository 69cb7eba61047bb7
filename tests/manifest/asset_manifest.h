// The list of asset files the game's code can ask for, derived from the code itself: every
// asset literal of its sources, each printf pattern and each name fragment expanded by a rule
// whose ranges come from the game's own tables (character records, word table, more-apps list).
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "source_literals.h"

// What one string literal names.
enum class AssetLiteralKind {
    NotAnAsset,  // not under gfx/, sfx/, collections/, fonts/ or strokes/
    Path,        // one file: "gfx/Title.png", or a sound name "sfx/touch"
    Pattern,     // printf pattern: "gfx/Quest%d.png"
    Fragment,    // the start of a name the code completes: "gfx/Serangga" + n + ".png"
};
AssetLiteralKind classifyAssetLiteral(const std::string& text);

// The file an asset name stands for: sound names get ".ogg" (as GlobalVar appends it).
std::string assetFileOf(const std::string& name);

// Expands the patterns and fragments in `literals`; `where` is the file that holds the literal,
// for rules that read the completing names from the same source (an array, call arguments).
struct ExpansionRule {
    std::vector<std::string> literals;
    std::function<std::vector<std::string>(const std::string& literal, const SourceFile& where)> expand;
};
// The game's rules, one per way its code builds a name.
const std::vector<ExpansionRule>& gameExpansionRules();

struct ManifestEntry {
    std::string file;    // relative to the asset folder: "gfx/Quest3.png"
    std::string reason;  // "ScenePersetujuan.cpp:110 gfx/Quest%d.png"
};

struct AssetManifest {
    std::vector<ManifestEntry> entries;  // in source order; a file may be listed more than once
    // What keeps the list from being whole: a pattern or fragment with no rule, a rule that
    // expands to nothing, a rule whose literal the code no longer has.
    std::vector<std::string> problems;
};

AssetManifest buildAssetManifest(const std::vector<SourceFile>& sources, const std::vector<ExpansionRule>& rules);

// The pictures and voices of every entry of the word table, as the word scenes read them.
std::vector<ManifestEntry> wordTableAssets();
