// What the child has written, for the parents' progress page: per character (a digit, an
// uppercase or a lowercase letter) and per word of the three word activities, how many verdicts
// were right, how many wrong, and how many visits had it right at the first try; and how many
// characters were written right on each of the last seven days.
//
// Everything lives in the preferences store beside "used%d" and "MUSIC", one integer a key:
//   "progress.ITEM.right", "progress.ITEM.wrong", "progress.ITEM.first"
//     ITEM is D0-D9 (digits), U1-U26 (uppercase), L1-L26 (lowercase), W4-1 ... W6-10 (the words
//     of module 4-6, item 1-based)
//   "progress.dayN" and "progress.dayN.date", N = day % 7: the count of day `date`, so that a
//     slot that holds an older day reads as 0 and is started afresh when written.
// Each write is the store's own atomic write; a verdict's keys are written one by one, each only
// ever upwards, so a process killed between two of them loses at most that verdict's rest and
// nothing goes back. Counters stop at kMaxCount. A damaged store reads as nothing written; a
// negative or out-of-range value reads as 0 or kMaxCount.
#pragma once
#include <array>
#include <functional>
#include <string>

namespace kapur {
class Preferences;
}

struct ProgressCounts {
    int right = 0;
    int wrong = 0;
    int firstTry = 0;  // visits where the first verdict on it was right
};

class ProgressRecord {
public:
    static constexpr int kMaxCount = 999999;
    static constexpr int kDays = 7;

    // The item names of the store's keys.
    static std::string digitItem(int digit);    // "D3"
    static std::string uppercaseItem(int letter);  // "U1" for A
    static std::string lowercaseItem(int letter);  // "L1" for a
    static std::string wordItem(int module, int item);  // "W5-2"

    // Stars on the progress page: none until it is right once; one star for a right verdict;
    // two when it was right at the first try on a visit; three when right at the first try on
    // three visits.
    static int stars(const ProgressCounts& counts);
    // Marked on the page: wrong three times or more, and more often wrong than right.
    static bool oftenWrong(const ProgressCounts& counts);

    // The day number (days since 1 January 1970 in local time) the record uses for "today".
    static int today();
    // Replaces the clock (tests); an empty function goes back to the system's.
    static void setClock(std::function<int()> daysSinceEpoch);

    explicit ProgressRecord(kapur::Preferences& store);

    ProgressCounts counts(const std::string& item) const;
    // One verdict on `item`: right or wrong, and for a right one whether it was the first
    // verdict on it in this visit.
    void countVerdict(const std::string& item, bool right, bool firstTry);
    // One more character written right today.
    void countWritten();
    // Characters written right on the last seven days, today last.
    std::array<int, kDays> lastSevenDays() const;
    // Everything back to nothing written (the parents' clear button). Writes only keys that
    // hold something.
    void clear();

private:
    int read(const std::string& key) const;
    void raise(const std::string& key, int by);

    kapur::Preferences& store_;
};
