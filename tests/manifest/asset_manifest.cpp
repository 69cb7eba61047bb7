/*
 * Turns the string literals found in scanned sources into a list of asset files, each with the
 * place that asks for it. buildAssetManifest sorts every literal with classifyAssetLiteral: a full
 * path becomes an entry at once, while a pattern or fragment is looked up by its exact text and
 * handed to the rule that knows its names. The game's rules take their numbers from the character
 * tables, the word table and constants, or read the completing names from the file that holds the
 * literal. Whatever cannot be resolved goes into the manifest's problems instead of being dropped.
 * wordTableAssets lists separately the files that are named in table data.
 */
#include "asset_manifest.h"

#include <cstdio>
#include <map>
#include <set>

#include "CharacterTables.h"
#include "CustomVar.h"
#include "MoreAppsVar.h"
#include "ScenePersetujuan.h"
#include "WordTable.h"

namespace {

// The slash at the end is part of the match, and the folder must open the text, so
// "graphics/gfx/A.png" is not an asset name.
const char* const kAssetFolders[] = {"gfx/", "sfx/", "collections/", "fonts/", "strokes/"};

using RecordOf = const CharacterRecord& (*)(int);
using Names = std::vector<std::string>;
using Tables = std::vector<RecordOf>;

// A text shorter than the prefix compares unequal, so it needs no length check of its own.
bool startsWith(const std::string& text, const std::string& prefix) {
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Both numbers are always passed; a pattern with a single %d ignores the second. Patterns may hold
// int conversions only, at most two, and the result is cut at 255 characters. For example
// "gfx/AngkaArah%d%d.png" with 3 and 2 gives "gfx/AngkaArah32.png".
std::string formatted(const std::string& pattern, int first, int second = 0) {
    char text[256];
    std::snprintf(text, sizeof text, pattern.c_str(), first, second);
    return text;
}

// The character numbers a table has a record for (those with strokes).
std::vector<int> charactersOf(RecordOf record) {
    std::vector<int> numbers;
    // The table function must accept every number from -1 to 100 and report a strokeCount of 0
    // where it has no character. A character numbered outside this range would be left out of the
    // list.
    for (int n = -1; n <= 100; ++n)
        if (record(n).strokeCount > 0) numbers.push_back(n);
    return numbers;
}

// Keeps the order of the numbers. An empty list gives no names, which buildAssetManifest then
// reports as a rule that expands to no file.
Names numbered(const std::string& pattern, const std::vector<int>& numbers) {
    Names names;
    for (int n : numbers) names.push_back(formatted(pattern, n));
    return names;
}

// Both ends are included: range(1, 4) gives 1, 2, 3, 4. It is empty when first is greater than
// last.
std::vector<int> range(int first, int last) {
    std::vector<int> numbers;
    for (int n = first; n <= last; ++n) numbers.push_back(n);
    return numbers;
}

// Image of each character in `tables` (one per scene that shows it), "%d".
Names perCharacter(const std::string& pattern, const Tables& tables) {
    // The set merges the tables, so a letter that two scenes show gives one name, and the names
    // come out in ascending number order.
    std::set<int> numbers;
    for (RecordOf table : tables)
        for (int n : charactersOf(table)) numbers.insert(n);
    return numbered(pattern, {numbers.begin(), numbers.end()});
}

// Stroke guide images "%d%d" (character, guide 1..guideCount) of characters first..last: the
// writing canvas takes one pattern for 0-9 and another from 10 on.
Names guides(const std::string& pattern, const Tables& tables, int first, int last) {
    // Tables may differ in guideCount for the same character. The set keeps the union: with 2
    // guides in one table and 3 in the other, guides 1 to 3 are listed once each.
    std::set<std::string> names;
    for (RecordOf table : tables)
        for (int n : charactersOf(table))
            if (n >= first && n <= last)
                for (int guide = 1; guide <= table(n).guideCount; ++guide) names.insert(formatted(pattern, n, guide));
    return {names.begin(), names.end()};
}

// An image button: the name with 1 (normal) and 2 (pressed).
Names buttonPair(const std::string& name) { return {name + "1.png", name + "2.png"}; }

// With the prefix "gfx/Button" and the name "Back" this gives "gfx/ButtonBack1.png" and
// "gfx/ButtonBack2.png".
Names buttonPairs(const std::string& prefix, const Names& names) {
    Names pairs;
    for (const std::string& name : names)
        for (const std::string& image : buttonPair(prefix + name)) pairs.push_back(image);
    return pairs;
}

// Every letter number of every word of the word scenes.
std::vector<int> wordLetters() {
    // Item numbers start at 1. An item without an entry is passed over here because
    // wordTableAssets is what reports such a gap.
    std::set<int> letters;
    for (int category : {CustomVar::VAR_MENULIS_WARNA, CustomVar::VAR_MENULIS_BUAH, CustomVar::VAR_MENULIS_HEWAN})
        for (int item = 1; item <= wordCount(category); ++item)
            if (const WordEntry* entry = findWord(category, item))
                for (int i = 0; i < entry->length(); ++i) letters.insert(entry->letter(i));
    return {letters.begin(), letters.end()};
}

// Wraps a function that needs only the literal into the two-argument form of ExpansionRule. The
// lambda holds its own copy of `expand`, because the rule lives on after this call.
ExpansionRule rule(std::vector<std::string> literals, std::function<Names(const std::string&)> expand) {
    return {std::move(literals), [expand](const std::string& literal, const SourceFile&) { return expand(literal); }};
}

// Each literal here must equal the text in the source character for character, since rules are
// found by equality and not by prefix. "gfx/Button" and "gfx/ButtonChoose" are therefore separate
// rules that do not compete.
std::vector<ExpansionRule> makeGameRules() {
    // Each scene's own table: lowercase letters have one for their writing scene and one for word writing.
    const Tables letters = {&hurufBesarRecord};
    // Both tables are needed: a letter with strokes, or with more guides, in just one of them
    // still has its images listed.
    const Tables smallLetters = {&hurufKecilRecord, &menulisKataRecord};
    const Tables digits = {&angkaRecord};
    // The rules outlive this function, so the lambdas below copy the tables with [=]; capturing
    // them by reference would leave the rules pointing at dead locals.
    std::vector<ExpansionRule> rules;

    rules.push_back(rule({"gfx/HurufBesar%d.png", "gfx/HurufBesarBlank%d.png", "sfx/huruf%d"},
                         [=](const std::string& p) { return perCharacter(p, letters); }));
    rules.push_back(rule({"gfx/HurufKecil%d.png", "gfx/HurufKecilBlank%d.png"},
                         [=](const std::string& p) { return perCharacter(p, smallLetters); }));
    // The keypad of the digit result has a key and a touch-tone for every digit that is written.
    rules.push_back(rule({"gfx/AngkaBlank%d.png", "sfx/angka%d", "sfx/touchtone%d"},
                         [=](const std::string& p) { return perCharacter(p, digits); }));
    // The 0 in the pattern pads the character to two digits: letter 3, guide 2 gives "Pola032",
    // and letter 12, guide 2 gives "Pola122". The limits 0..9 and 10..99 keep each letter with the
    // one pattern that fits it.
    rules.push_back(
        rule({"gfx/HurufBesarPola0%d%d.png"}, [=](const std::string& p) { return guides(p, letters, 0, 9); }));
    rules.push_back(
        rule({"gfx/HurufBesarPola%d%d.png"}, [=](const std::string& p) { return guides(p, letters, 10, 99); }));
    rules.push_back(
        rule({"gfx/HurufKecilPola0%d%d.png"}, [=](const std::string& p) { return guides(p, smallLetters, 0, 9); }));
    rules.push_back(
        rule({"gfx/HurufKecilPola%d%d.png"}, [=](const std::string& p) { return guides(p, smallLetters, 10, 99); }));
    // Digits have one pattern without padding, so the whole range goes through a single rule.
    rules.push_back(rule({"gfx/AngkaArah%d%d.png"}, [=](const std::string& p) { return guides(p, digits, 0, 99); }));
    // Lists a point image for every stroke number up to the limit, whether or not some character
    // has that many strokes.
    rules.push_back(rule({"gfx/Point%d.png"},
                         [](const std::string& p) { return numbered(p, range(1, CharacterRecord::kMaxStrokes)); }));
    // The parents' gate: clue and entered value for each of the values 1..kChoices.
    rules.push_back(rule({"gfx/Quest%d.png", "gfx/Text%d.png"},
                         [](const std::string& p) { return numbered(p, range(1, ScenePersetujuan::kChoices)); }));
    rules.push_back(rule({"gfx/ButtonChoose"}, [](const std::string& p) {
        Names letterNames;
        // Counts up from 'A', so i = 0 gives "A" and, with the prefix, "gfx/ButtonChooseA1.png"
        // and "gfx/ButtonChooseA2.png".
        for (int i = 0; i < ScenePersetujuan::kChoices; ++i) letterNames.push_back(std::string(1, char('A' + i)));
        return buttonPairs(p, letterNames);
    }));
    // Random picks: getRandom(1, 3) in SceneMenu::playSubTitle, getRandom(1, 4) in
    // TracingCanvas::sApresiasi.
    rules.push_back(rule({"sfx/title_sub%d"}, [](const std::string& p) { return numbered(p, range(1, 3)); }));
    // The upper limit is written by hand and must change together with the random pick. If the
    // pick alone grew, the extra sounds would go unchecked and no problem would be reported.
    rules.push_back(rule({"sfx/apresiasi%d"}, [](const std::string& p) { return numbered(p, range(1, 4)); }));
    // The stroke sources the demonstrations read, one file per character set.
    rules.push_back(rule({"strokes/"}, [](const std::string& p) {
        return Names{p + "uppercase.strokes", p + "lowercase.strokes", p + "digits.strokes"};
    }));
    // The progress page's star strips, 0-3 stars (ProgressRecord::stars).
    rules.push_back(rule({"gfx/Bintang"}, [](const std::string& p) { return numbered(p + "%d.png", range(0, 3)); }));
    // The finished word's confetti: six ribbons, a dot and a star (WordCelebration).
    rules.push_back(rule({"gfx/Konfeti"}, [](const std::string& p) { return numbered(p + "%d.png", range(1, 8)); }));
    // The four insects of every screen that has them, "gfx/Serangga" + (i + 1) + ".png".
    rules.push_back(rule({"gfx/Serangga"}, [](const std::string& p) { return numbered(p + "%d.png", range(1, 4)); }));
    // The small letters of the word scene's top row.
    rules.push_back(
        rule({"gfx/HurufKecil"}, [](const std::string& p) { return numbered(p + "%d.png", wordLetters()); }));
    rules.push_back(rule({"collections/education/"}, [](const std::string& p) {
        Names icons;
        // The ending is added to every id, even though a package id has dots of its own.
        for (const char* id : MoreAppsVar::androidPackages) icons.push_back(p + id + ".png");
        return icons;
    }));
    // The menu's image buttons, named without their 1/2 ending.
    rules.push_back(rule({"gfx/ButtonAngka", "gfx/ButtonHurufBesar", "gfx/ButtonHurufKecil", "gfx/ButtonNamaBuah",
                          "gfx/ButtonNamaHewan", "gfx/ButtonWarna", "gfx/ButtonPlay", "gfx/ButtonForParents"},
                         buttonPair));
    // Names the code completes from its own source: the confetti colours of the digit result
    // and the settings buttons, button("Back", ...).
    rules.push_back({{"gfx/Partikel"}, [](const std::string& p, const SourceFile& where) {
                         Names pieces;
                         // The array must stand in the same file as the literal. If it is renamed
                         // or moved away, the result is empty and the manifest reports it.
                         for (const std::string& colour : arrayLiterals(where, "kConfettiImages"))
                             pieces.push_back(p + colour + ".png");
                         return pieces;
                     }});
    rules.push_back({{"gfx/Button"}, [](const std::string& p, const SourceFile& where) {
                         // Only calls whose first argument starts with a literal are found;
                         // button(name) adds nothing.
                         return buttonPairs(p, literalFirstArguments(where, "button"));
                     }});
    return rules;
}

// A file name such as "Title.png" with no asset folder: the code finds it some way the
// manifest cannot follow. Bare endings ("1.png", ".png") complete a name and are fine.
bool isFolderlessFileName(const std::string& text) {
    for (const char* extension : {".png", ".ogg", ".ttf"}) {
        const std::string ending = extension;
        // The <= lets a bare ".png" fall through, because it has no stem to judge.
        if (text.size() <= ending.size() || text.compare(text.size() - ending.size(), ending.size(), ending) != 0)
            continue;
        const std::string stem = text.substr(0, text.size() - ending.size());
        // A stem of digits alone is an ending that completes some other name: "1.png" gives false,
        // "Title.png" gives true.
        return stem.find_first_not_of("0123456789") != std::string::npos;
    }
    return false;
}

std::string locationOf(const SourceFile& file, const SourceLiteral& literal) {
    return file.name + ":" + std::to_string(literal.line) + " " + literal.text;
}

}  // namespace

// The order of the tests matters. '%' is looked for before the dot, because "gfx/Quest%d.png" has
// both and is a pattern. The folder test comes first and also keeps an empty text away from
// back().
AssetLiteralKind classifyAssetLiteral(const std::string& text) {
    bool inAssetFolder = false;
    for (const char* folder : kAssetFolders) inAssetFolder = inAssetFolder || startsWith(text, folder);
    if (!inAssetFolder) return AssetLiteralKind::NotAnAsset;
    if (text.find('%') != std::string::npos) return AssetLiteralKind::Pattern;
    if (text.back() == '/') return AssetLiteralKind::Fragment;
    // Only the part after the last slash is searched for a dot, so a dot in a folder name would
    // not make a fragment look like a file.
    const std::string last = text.substr(text.rfind('/') + 1);
    if (last.find('.') != std::string::npos) return AssetLiteralKind::Path;
    // Sounds are named without an ending, so "sfx/touch" is already complete, while "gfx/Serangga"
    // still needs its number and ".png".
    return startsWith(text, "sfx/") ? AssetLiteralKind::Path : AssetLiteralKind::Fragment;
}

// Leaves a sound that already has an ending alone: "sfx/theme.ogg" stays as it is. Without a
// slash, rfind gives npos, and npos + 1 wraps to 0, so the whole name is taken.
std::string assetFileOf(const std::string& name) {
    const std::string last = name.substr(name.rfind('/') + 1);
    return startsWith(name, "sfx/") && last.find('.') == std::string::npos ? name + ".ogg" : name;
}

const std::vector<ExpansionRule>& gameExpansionRules() {
    // Built on the first call and kept until the program ends, so callers may hold the reference
    // and pointers to its rules.
    static const std::vector<ExpansionRule> rules = makeGameRules();
    return rules;
}

AssetManifest buildAssetManifest(const std::vector<SourceFile>& sources, const std::vector<ExpansionRule>& rules) {
    // The pointers refer into `rules`, which must not change during the call. If two rules list
    // the same literal, the later one wins.
    std::map<std::string, const ExpansionRule*> ruleOf;
    for (const ExpansionRule& r : rules)
        for (const std::string& literal : r.literals) ruleOf[literal] = &r;

    AssetManifest manifest;
    // Records literals and not rules, so when a rule lists three literals and the code drops one,
    // that one is still reported.
    std::set<std::string> used;
    for (const SourceFile& file : sources) {
        for (const SourceLiteral& literal : file.literals) {
            const AssetLiteralKind kind = classifyAssetLiteral(literal.text);
            const std::string reason = locationOf(file, literal);
            if (kind == AssetLiteralKind::NotAnAsset) {
                if (isFolderlessFileName(literal.text))
                    manifest.problems.push_back(reason +
                                                ": an asset file named outside gfx/, sfx/, collections/, fonts/");
                continue;
            }
            if (kind == AssetLiteralKind::Path) {
                manifest.entries.push_back({assetFileOf(literal.text), reason});
                continue;
            }
            const auto found = ruleOf.find(literal.text);
            if (found == ruleOf.end()) {
                manifest.problems.push_back(reason + ": no rule says which files this names");
                continue;
            }
            used.insert(literal.text);
            // Runs for every place the literal occurs, with that place's own file. Two files that
            // both use "gfx/Button" thus each add the names of their own buttons.
            const std::vector<std::string> names = found->second->expand(literal.text, file);
            if (names.empty()) manifest.problems.push_back(reason + ": its rule expands to no file");
            // The sound ending is added after the expansion, so a rule may return "sfx/huruf5" and
            // the entry becomes "sfx/huruf5.ogg".
            for (const std::string& name : names) manifest.entries.push_back({assetFileOf(name), reason});
        }
    }
    for (const auto& [literal, r] : ruleOf)
        if (!used.count(literal))
            manifest.problems.push_back("a rule for " + literal + ", which no source names any more");
    return manifest;
}

std::vector<ManifestEntry> wordTableAssets() {
    std::vector<ManifestEntry> entries;
    // A null name means the entry has no such picture or sound, so nothing is listed for it.
    auto add = [&entries](const char* name, const WordEntry& entry) {
        if (name) entries.push_back({assetFileOf(name), std::string("word table: ") + entry.word});
    };
    for (int category : {CustomVar::VAR_MENULIS_WARNA, CustomVar::VAR_MENULIS_BUAH, CustomVar::VAR_MENULIS_HEWAN}) {
        for (int item = 1; item <= wordCount(category); ++item) {
            const WordEntry* entry = findWord(category, item);
            if (!entry) {
                // The gap goes in as a file name that is not in the asset folder, so a check of
                // the files on disk reports it as missing, with the category and item as the
                // reason.
                entries.push_back({"(no entry)", "word table: category " + std::to_string(category) + " item " +
                                                     std::to_string(item)});
                continue;
            }
            add(entry->itemPicture, *entry);
            add(entry->itemSound, *entry);
            add(entry->titleVoice, *entry);
            for (const WordObject& object : entry->objects) {
                add(object.picture, *entry);
                add(object.sound, *entry);
            }
        }
    }
    return entries;
}
