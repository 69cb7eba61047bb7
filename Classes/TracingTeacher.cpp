/*
 * Decides, each time a character is set up, whether to play its strokes as a demonstration or as a
 * hint, and counts verdicts for the progress record. verdict() leaves behind the stroke that went
 * wrong, the run of wrong attempts and what was written right this visit; the next
 * characterSetUp() reads them to choose what plays and how fast. Switches are asked at each use,
 * so a change takes effect while a scene is running.
 */
#include "TracingTeacher.h"

#include <string>

#include "CharacterTables.h"
#include "ProgressRecord.h"
#include "StrokeDemonstration.h"
#include "StrokeSources.h"
#include "TeachingSwitches.h"
#include "kapur/preferences.h"

namespace {

// The z-order of the demonstration on the layer: above the letter, its guides and the ink (all
// at 0, and it is added after them), under the buttons (1) and the feedback characters (5).
constexpr int kDemonstrationZOrder = 0;

// Tables are told apart by the address of their record function.
bool isWordTable(const CharacterRecord& (*record)(int)) { return record == menulisKataRecord; }

// The progress item of a character of a letter or digit table; empty for the word table, whose
// letters count for their word.
std::string characterItem(const CharacterRecord& (*record)(int), int number) {
    if (record == angkaRecord) return ProgressRecord::digitItem(number);
    if (record == hurufBesarRecord) return ProgressRecord::uppercaseItem(number);
    if (record == hurufKecilRecord) return ProgressRecord::lowercaseItem(number);
    return {};
}

}  // namespace

// With both aids off no node is created here; characterSetUp adds it later if one is turned on.
void TracingTeacher::setLayer(kapur::Node* layer) {
    layer_ = layer;
    if (TeachingSwitches::isOn(TeachingSwitch::Demonstration) || TeachingSwitches::isOn(TeachingSwitch::Hint)) {
        ensureDemonstration();
    }
}

bool TracingTeacher::ensureDemonstration() {
    if (demonstration_) return true;
    if (!layer_) return false;
    demonstration_ = StrokeDemonstration::create();
    if (!demonstration_) return false;
    layer_->addChild(demonstration_, kDemonstrationZOrder);
    return true;
}

void TracingTeacher::characterSetUp(int number, kapur::Vec2 letterPosition, float letterScale) {
    // A repeat after a wrong verdict has the same number and keeps its count and hint; another
    // character starts afresh.
    if (number != number_) {
        wrongInARow_ = 0;
        hintStroke_ = -1;
    }
    number_ = number;
    // Taken and cleared at once, so a hint is offered for one set-up only, even if an early return
    // below skips it.
    const int hintStroke = hintStroke_;
    hintStroke_ = -1;
    if (!known(number)) return;

    const bool hint = hintStroke >= 0 && TeachingSwitches::isOn(TeachingSwitch::Hint);
    const bool demonstrate = !rightThisVisit_[size_t(number)] && TeachingSwitches::isOn(TeachingSwitch::Demonstration);
    if (!hint && !demonstrate) return;

    CharacterStrokes strokes;
    if (!StrokeSources::find(record_, number, letterPosition, letterScale, strokes)) return;
    DemonstrationPlan plan;
    plan.label = strokes.table + " " + std::to_string(number) + " " + strokes.name;
    plan.strokes = std::move(strokes.strokes);
    // When both apply the hint wins: it sets the stroke and the speed, and -1 marks a plain
    // demonstration.
    plan.hintStroke = hint ? hintStroke : -1;
    plan.pointsPerSecond = hint ? StrokeDemonstration::kHintPointsPerSecond : StrokeDemonstration::kPointsPerSecond;
    // The first wrong attempt replays at normal speed; from the second in a row the speed is
    // multiplied by the slower factor.
    if (wrongInARow_ >= 2) plan.pointsPerSecond *= StrokeDemonstration::kSlowerFactor;
    // A switch turned on while the scene runs (a script's `set`) adds the node now.
    if (!ensureDemonstration()) return;
    demonstration_->play(plan);
}

void TracingTeacher::touchBegan() {
    if (demonstration_ && demonstration_->isPlaying()) demonstration_->stop();
}

void TracingTeacher::characterHidden() {
    touchBegan();
    // Also makes the next set-up count as a new character, so the run of wrong attempts restarts.
    number_ = -1;
}

void TracingTeacher::verdict(bool right, int firstWrongStroke) {
    if (!known(number_)) return;
    const size_t number = size_t(number_);
    // Read before the flag is set on the next line, or no verdict would ever count as the first.
    const bool firstVerdict = !judgedThisVisit_[number];
    judgedThisVisit_[number] = true;
    if (right) {
        rightThisVisit_[number] = true;
        wrongInARow_ = 0;
        hintStroke_ = -1;
    } else {
        ++wrongInARow_;
        hintStroke_ = firstWrongStroke;
        wordHadWrong_ = true;
    }

    // Checked only after the state above is updated, because demonstrations and hints need it even
    // with progress counting off.
    if (!TeachingSwitches::isOn(TeachingSwitch::Progress)) return;
    ProgressRecord progress(kapur::preferences());
    if (isWordTable(record_)) {
        // A wrong letter counts against its word at once; a right one adds nothing to the word,
        // which wordWritten() counts when it is complete.
        if (!right && wordModule_ != 0) progress.countVerdict(ProgressRecord::wordItem(wordModule_, wordNumber_), false, false);
    } else {
        const std::string item = characterItem(record_, number_);
        // The last argument is true only for a character right at its first verdict of the visit:
        // wrong then right passes false both times.
        if (!item.empty()) progress.countVerdict(item, right, right && firstVerdict);
    }
    if (right) progress.countWritten();
}

// One wrong letter is enough to pass false as the last argument, since verdict() sets
// wordHadWrong_ and does not clear it on a later right one.
void TracingTeacher::wordWritten() {
    if (wordModule_ == 0 || !TeachingSwitches::isOn(TeachingSwitch::Progress)) return;
    ProgressRecord progress(kapur::preferences());
    progress.countVerdict(ProgressRecord::wordItem(wordModule_, wordNumber_), true, !wordHadWrong_);
}
