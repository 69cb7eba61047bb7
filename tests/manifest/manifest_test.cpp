// The asset manifest: every file the game's code can ask for is in the built asset folder.
// The list comes from the code (its literals and tables), so that a new image or sound in a
// scene is checked without anyone writing it down twice.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <sys/stat.h>

#include "asset_manifest.h"
#include "source_literals.h"

namespace {

// A failed stat, such as for a missing path, counts as no file, and so does a folder of that name.
bool isFile(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

// Tells a build without assets apart from one where single files are missing.
bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Drops offsets and line numbers so that a test can compare the texts alone, in source order.
std::vector<std::string> textsOf(const SourceFile& file) {
    std::vector<std::string> texts;
    for (const SourceLiteral& literal : file.literals) texts.push_back(literal.text);
    return texts;
}

// Every line starts with a line break, so the list can follow directly after a message that ends
// in a colon. An empty list adds nothing.
std::string joined(const std::vector<std::string>& lines) {
    std::ostringstream out;
    for (const std::string& line : lines) out << "\n  " << line;
    return out.str();
}

// Keeps order and duplicates, so a comparison also checks the order in which entries were added.
std::vector<std::string> filesOf(const AssetManifest& manifest) {
    std::vector<std::string> files;
    for (const ManifestEntry& entry : manifest.entries) files.push_back(entry.file);
    return files;
}

// Each case is a trap for a scanner that merely looks for quotes: comments that hold literals, a
// literal that holds "//", escaped quotes, a quote as a character, and the digit separator in
// 1'000, which must not open a character literal.
TEST(SourceLiterals, FindsTheLiteralsTheCompilerSees) {
    struct Case {
        const char* source;
        std::vector<std::string> literals;
    };
    // Neighbouring literals become one text, across a line break too, while a comma keeps them
    // apart. The raw string with the x delimiter runs on past the first )\" and ends at )x\". A
    // literal that is never closed is not reported at all.
    const Case cases[] = {
        {"f(\"gfx/A.png\");", {"gfx/A.png"}},
        {"// f(\"gfx/Commented.png\");\nf(\"gfx/B.png\");", {"gfx/B.png"}},
        {"/* \"gfx/Old.png\"\n \"gfx/Older.png\" */ g(\"sfx/touch\");", {"sfx/touch"}},
        {"f(\"http://x\"); // \"gfx/C.png\"", {"http://x"}},
        {"f(\"a \\\"quoted\\\" b\");", {"a \"quoted\" b"}},
        {"char q = '\"'; f(\"gfx/D.png\");", {"gfx/D.png"}},
        {"int n = 1'000; f(\"gfx/E.png\"); char c = 'x';", {"gfx/E.png"}},
        {"f(\"gfx/Long\"\n  \"Name.png\");", {"gfx/LongName.png"}},
        {"f(\"gfx/A.png\", \"gfx/B.png\");", {"gfx/A.png", "gfx/B.png"}},
        {"f(R\"(gfx/\"Raw\".png)\"); f(R\"x(a)\"b)x\");", {"gfx/\"Raw\".png", "a)\"b"}},
        {"f(u8\"gfx/U.png\"); int R = 0;", {"gfx/U.png"}},
        {"f(\"never closed", {}},
    };
    // The source is added to the message because the loop gives all cases the same line in the
    // test output.
    for (const Case& c : cases) EXPECT_EQ(textsOf(scanSource("t.cpp", c.source)), c.literals) << c.source;
}

TEST(SourceLiterals, KnowsWhereEachLiteralStands) {
    const SourceFile file = scanSource("t.cpp", "/* one\n two */\nf(\"a\");\n\n  g(\"b\"\n    \"c\");\n");
    // An ASSERT, because the lines below index into the list and must not run when it is shorter.
    ASSERT_EQ(file.literals.size(), 2u);
    EXPECT_EQ(file.literals[0].line, 3);
    EXPECT_EQ(file.literals[1].line, 5);
    EXPECT_EQ(file.code.find("one"), std::string::npos) << "comments are blanked out of the code";
    // Blanking must not change the length, as the offsets of the literals are used as positions in
    // the code.
    EXPECT_EQ(file.code.size(), std::string("/* one\n two */\nf(\"a\");\n\n  g(\"b\"\n    \"c\");\n").size());
}

TEST(SourceLiterals, ReadsArraysAndCallArguments) {
    // The sample surrounds the wanted array with near misses: the same name in a comment, a longer
    // name that starts with it, and a commented literal between its elements.
    const SourceFile file = scanSource("t.cpp", R"cpp(
// const char* const kColours[] = {"Commented"};
const char* const kColoursOther[2] = {"No", "Nope"};
const char* const kColours[kCount] = {
    "Biru", "Hijau",  // "Merah"
    "Kuning"};
auto button = [](const char* name) { return name; };
button("Back"); button ( "Mail" ); button(name); buttonMore("More"); obj.button("Rate");
)cpp");
    EXPECT_EQ(arrayLiterals(file, "kColours"), (std::vector<std::string>{"Biru", "Hijau", "Kuning"}));
    EXPECT_TRUE(arrayLiterals(file, "kMissing").empty());
    // button(name) has no literal and buttonMore is another identifier, so both are left out.
    // Spaces around the bracket do not matter, a call through an object counts, and the definition
    // of button is no call because '=' follows the name.
    EXPECT_EQ(literalFirstArguments(file, "button"), (std::vector<std::string>{"Back", "Mail", "Rate"}));
}

TEST(AssetLiterals, TellsPathsPatternsAndFragmentsApart) {
    struct Case {
        const char* text;
        AssetLiteralKind kind;
        const char* file;  // for paths
    };
    // The pairs lie close together on purpose: a sound without an ending is a path but an image
    // without one is a fragment, and "graphics/gfx/A.png" has the folder in the wrong place.
    const Case cases[] = {
        {"gfx/Title.png", AssetLiteralKind::Path, "gfx/Title.png"},
        {"sfx/touch", AssetLiteralKind::Path, "sfx/touch.ogg"},
        {"sfx/theme.ogg", AssetLiteralKind::Path, "sfx/theme.ogg"},
        {"fonts/Dimbo.ttf", AssetLiteralKind::Path, "fonts/Dimbo.ttf"},
        {"collections/education/x.y.png", AssetLiteralKind::Path, "collections/education/x.y.png"},
        {"gfx/Quest%d.png", AssetLiteralKind::Pattern, nullptr},
        {"sfx/huruf%d", AssetLiteralKind::Pattern, nullptr},
        {"gfx/Serangga", AssetLiteralKind::Fragment, nullptr},
        {"collections/education/", AssetLiteralKind::Fragment, nullptr},
        {"SceneMenu", AssetLiteralKind::NotAnAsset, nullptr},
        {"graphics/gfx/A.png", AssetLiteralKind::NotAnAsset, nullptr},
        {"", AssetLiteralKind::NotAnAsset, nullptr},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(classifyAssetLiteral(c.text), c.kind) << c.text;
        // Only paths have an expected file; the other kinds leave it null.
        if (c.file) {
            EXPECT_EQ(assetFileOf(c.text), c.file);
        }
    }
}

// A small game of two files, to show what the manifest makes of each kind of literal.
TEST(AssetManifest, ExpandsWhatItHasRulesForAndNamesWhatItCannot) {
    // Gone.png stands in a comment and must not show up. "1.png" merely completes a name and is
    // accepted, while "Loose.png" must be reported.
    const std::vector<SourceFile> sources = {
        scanSource("A.cpp", "f(\"gfx/A.png\"); // f(\"gfx/Gone.png\");\n"
                            "g(\"sfx/touch\"); h(\"gfx/Star%d.png\");\n"
                            "k(\"gfx/Unknown%d.png\");\n"
                            "m(name + \"1.png\"); m(folder + \"Loose.png\");\n"),
        scanSource("B.cpp", "const char* const kNames[] = {\"Red\", \"Blue\"};\n"
                            "s(std::string(\"gfx/Piece\") + kNames[i] + \".png\");\n"
                            "t(\"gfx/Empty\");\n"),
    };
    // Returns fixed names whatever the literal is, which shows that entries come from the rule and
    // not from the pattern.
    auto twoStars = [](const std::string& p, const SourceFile&) {
        return std::vector<std::string>{"gfx/Star1.png", "gfx/Star2.png"};
    };
    // Reads kNames from the file it is given, so it finds names only if the manifest passes B.cpp,
    // where the fragment stands.
    auto pieces = [](const std::string& p, const SourceFile& where) {
        std::vector<std::string> names;
        for (const std::string& name : arrayLiterals(where, "kNames")) names.push_back(p + name + ".png");
        return names;
    };
    // Serves two rules: one whose literal is in the sources but expands to nothing, and one whose
    // literal is in no source.
    auto nothing = [](const std::string&, const SourceFile&) { return std::vector<std::string>{}; };
    const std::vector<ExpansionRule> rules = {
        {{"gfx/Star%d.png"}, twoStars},
        {{"gfx/Piece"}, pieces},
        {{"gfx/Empty"}, nothing},
        {{"gfx/Retired%d.png"}, nothing},
    };

    const AssetManifest manifest = buildAssetManifest(sources, rules);
    // Entries follow the sources, then the literals within each, then the order in which the rule
    // returned its names.
    EXPECT_EQ(filesOf(manifest), (std::vector<std::string>{"gfx/A.png", "sfx/touch.ogg", "gfx/Star1.png",
                                                           "gfx/Star2.png", "gfx/PieceRed.png", "gfx/PieceBlue.png"}));
    // Entry 2 is the first star, after the image and the sound; its reason gives the pattern as
    // written, not the expanded name.
    EXPECT_EQ(manifest.entries[2].reason, "A.cpp:2 gfx/Star%d.png");
    // Problems found in the sources come first, in source order, and unused rules follow.
    // "gfx/Empty" appears once: its rule was used, even though it gave no file.
    EXPECT_EQ(manifest.problems,
              (std::vector<std::string>{"A.cpp:3 gfx/Unknown%d.png: no rule says which files this names",
                                        "A.cpp:4 Loose.png: an asset file named outside gfx/, sfx/, collections/, "
                                        "fonts/",
                                        "B.cpp:3 gfx/Empty: its rule expands to no file",
                                        "a rule for gfx/Retired%d.png, which no source names any more"}));
}

// A folder that cannot be opened gives an empty list and no error, so callers have to notice that
// themselves.
std::vector<SourceFile> gameSources() { return scanFolder(MENULIS_MANIFEST_SOURCES); }

TEST(GameAssetManifest, EveryNameTheCodeBuildsHasARule) {
    const std::vector<SourceFile> sources = gameSources();
    // With no sources every rule would be reported as unused, a long list that hides the real
    // cause, so the test stops here first.
    ASSERT_FALSE(sources.empty()) << "no sources in " << MENULIS_MANIFEST_SOURCES;
    const AssetManifest manifest = buildAssetManifest(sources, gameExpansionRules());
    // A problem of either sort fails the test: a name that no rule covers, or a rule that has
    // outlived its literal.
    EXPECT_TRUE(manifest.problems.empty()) << "the asset list is not whole:" << joined(manifest.problems);
}

TEST(GameAssetManifest, EveryFileTheCodeCanAskForIsBuilt) {
    const std::string assets = MENULIS_MANIFEST_ASSETS;
    // A missing gfx folder has two meanings. If the build was to make the assets, it is a failure;
    // otherwise there is nothing to compare with and the test is skipped.
    if (!isFolder(assets + "/gfx")) {
        // FAIL() returns from the test, so the skip below is reached only in a build that makes no
        // assets.
        if (MENULIS_MANIFEST_ASSETS_BUILT) FAIL() << "this build makes the assets, but " << assets << "/gfx is missing";
        GTEST_SKIP() << "no built assets in " << assets << " (this build does not make them)";
    }
    AssetManifest manifest = buildAssetManifest(gameSources(), gameExpansionRules());
    // Moving is allowed because the list is a temporary that belongs to this loop alone and lives
    // until the loop ends.
    for (ManifestEntry& entry : wordTableAssets()) manifest.entries.push_back(std::move(entry));

    std::set<std::string> seen;
    std::vector<std::string> missing;
    // insert must come first: it tells whether the file is new, so each file is looked up on disk
    // once. When several places ask for the same missing file, the first one is the reason shown.
    for (const ManifestEntry& entry : manifest.entries)
        if (seen.insert(entry.file).second && !isFile(assets + "/" + entry.file))
            missing.push_back(entry.file + "  (" + entry.reason + ")");
    // seen holds distinct names, so the total counts files and not the places that ask for them.
    EXPECT_TRUE(missing.empty()) << missing.size() << " of " << seen.size() << " asset files are missing from "
                                 << assets << ":" << joined(missing);
}

}  // namespace
