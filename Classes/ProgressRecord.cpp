/*
 * Counts writing verdicts in the preferences store and turns the counts into stars and a seven-day
 * series. Item counters go in through countVerdict() and come out through counts(); daily ones go
 * through countWritten() and lastSevenDays(). Both kinds are read through read(), which clamps,
 * and grow through raise(), which stops at the cap. Nothing is cached in a record, so the store is
 * its only state; the replaceable clock is static and shared by every record.
 */
#include "ProgressRecord.h"

#include <algorithm>
#include <ctime>
#include <utility>

#include "WordTable.h"
#include "kapur/preferences.h"

namespace {

const std::string kPrefix = "progress.";

// An empty function means the system clock. As a function-local static it is built on first use,
// whatever the order of static initialisation.
std::function<int()>& replacedClock() {
    static std::function<int()> replaced;
    return replaced;
}

int systemToday() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    // Days from the civil date (proleptic Gregorian), so that the day changes at local midnight.
    int y = local.tm_year + 1900;
    const int m = local.tm_mon + 1;
    const int d = local.tm_mday;
    // The year is taken to start in March, which puts the leap day last. 1 January 1970 becomes
    // year 1969: era 4, yoe 369, doy 306, doe 135080, and 584388 + 135080 - 719468 = 0.
    y -= m <= 2;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

// The second modulo keeps the slot in 0 to 6 for days before 1970: day -1 gives -1, then 6.
std::string dayKey(int day) { return kPrefix + "day" + std::to_string(((day % 7) + 7) % 7); }

// Every item the record knows, for clear().
template <typename Visit>
void forEachItem(Visit visit) {
    // These ranges must cover every item that is counted; one outside them would keep its counts
    // through clear().
    for (int digit = 0; digit <= 9; ++digit) visit(ProgressRecord::digitItem(digit));
    for (int letter = 1; letter <= 26; ++letter) {
        visit(ProgressRecord::uppercaseItem(letter));
        visit(ProgressRecord::lowercaseItem(letter));
    }
    for (int module = 4; module <= 6; ++module) {
        for (int item = 1; item <= wordCount(module); ++item) visit(ProgressRecord::wordItem(module, item));
    }
}

}  // namespace

std::string ProgressRecord::digitItem(int digit) { return "D" + std::to_string(digit); }
std::string ProgressRecord::uppercaseItem(int letter) { return "U" + std::to_string(letter); }
std::string ProgressRecord::lowercaseItem(int letter) { return "L" + std::to_string(letter); }
std::string ProgressRecord::wordItem(int module, int item) {
    return "W" + std::to_string(module) + "-" + std::to_string(item);
}

int ProgressRecord::stars(const ProgressCounts& counts) {
    if (counts.right <= 0) return 0;
    if (counts.firstTry >= 3) return 3;
    if (counts.firstTry >= 1) return 2;
    return 1;
}

bool ProgressRecord::oftenWrong(const ProgressCounts& counts) {
    // Both conditions must hold: 3 wrong and 3 right is not marked, 4 wrong and 3 right is.
    return counts.wrong >= 3 && counts.wrong > counts.right;
}

int ProgressRecord::today() { return replacedClock() ? replacedClock()() : systemToday(); }

void ProgressRecord::setClock(std::function<int()> daysSinceEpoch) { replacedClock() = std::move(daysSinceEpoch); }

ProgressRecord::ProgressRecord(kapur::Preferences& store) : store_(store) {}

int ProgressRecord::read(const std::string& key) const {
    return std::clamp(store_.getInteger(key, 0), 0, kMaxCount);
}

void ProgressRecord::raise(const std::string& key, int by) {
    const int now = read(key);
    // Compares before adding, so the sum cannot pass the cap or overflow: at 999999, adding 1
    // gives 999999 again.
    const int raised = now > kMaxCount - by ? kMaxCount : now + by;
    // Compares with the raw stored value, not the clamped one, so a full counter is not rewritten
    // but an oversized value is brought down to the cap.
    if (raised != store_.getInteger(key, 0)) store_.setInteger(key, raised);
}

ProgressCounts ProgressRecord::counts(const std::string& item) const {
    ProgressCounts counts;
    counts.right = read(kPrefix + item + ".right");
    counts.wrong = read(kPrefix + item + ".wrong");
    counts.firstTry = read(kPrefix + item + ".first");
    return counts;
}

void ProgressRecord::countVerdict(const std::string& item, bool right, bool firstTry) {
    if (!right) {
        raise(kPrefix + item + ".wrong", 1);
        return;
    }
    // Written before ".first", so that a process killed in between never leaves more first tries
    // than right verdicts from this call.
    raise(kPrefix + item + ".right", 1);
    if (firstTry) raise(kPrefix + item + ".first", 1);
}

void ProgressRecord::countWritten() {
    const int day = today();
    const std::string key = dayKey(day);
    if (store_.getInteger(key + ".date", -1) != day) {
        // A slot of an older day: its count first goes to nothing, then the slot is today's.
        // Killed between the two, the slot reads 0 for either day.
        if (store_.getInteger(key, 0) != 0) store_.setInteger(key, 0);
        store_.setInteger(key + ".date", day);
    }
    raise(key, 1);
}

std::array<int, ProgressRecord::kDays> ProgressRecord::lastSevenDays() const {
    std::array<int, kDays> days{};
    const int now = today();
    for (int i = 0; i < kDays; ++i) {
        // Seven days in a row fall in seven different slots. With today 20000, i = 0 reads day
        // 19994 from slot 2 and i = 6 reads day 20000 from slot 1.
        const int day = now - (kDays - 1 - i);
        const std::string key = dayKey(day);
        days[size_t(i)] = store_.getInteger(key + ".date", -1) == day ? read(key) : 0;
    }
    return days;
}

void ProgressRecord::clear() {
    auto zero = [this](const std::string& key) {
        if (store_.getInteger(key, 0) != 0) store_.setInteger(key, 0);
    };
    forEachItem([&](const std::string& item) {
        for (const char* what : {".right", ".wrong", ".first"}) zero(kPrefix + item + what);
    });
    // The ".date" keys stay: a zero count reads as nothing for whichever day the slot holds, and
    // today's next character counts on from 0.
    for (int slot = 0; slot < kDays; ++slot) zero(kPrefix + "day" + std::to_string(slot));
}
