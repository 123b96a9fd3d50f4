/*
 * Draws a round's letters by trying random candidate source words until one yields a playable set,
 * then prices the letters and picks the computer's words. The constructor collects the candidates
 * once, and step tries one and sets the state. runFor and run only repeat step, and once Done or
 * Failed, step returns the state unchanged.
 */
#include "LetterDraw.h"

#include <QSet>
#include <algorithm>

namespace letterring {

int valueLetters(const QString& puzzleLetters, const std::array<int, 26>& counts, int step,
                 std::array<int, 26>* values) {
    values->fill(0);
    int v = step;
    for (size_t i = 0; i < 26; ++i)
        if (counts[i] > 0) {
            (*values)[i] = v;
            v += step;
        }
    int unused = 0;
    for (QChar c : puzzleLetters) {
        const int i = letterIndex(c);
        if (i >= 0 && (*values)[size_t(i)] == 0) {
            (*values)[size_t(i)] = v + step;
            ++unused;
        }
    }
    return unused;
}

LetterDraw::LetterDraw(std::shared_ptr<const SourceList> source, const Wheel& wheel, const Level& level,
                       mm::RandomInt random)
    : source_(std::move(source)), wheel_(wheel), level_(level), random_(std::move(random)) {
    const int n = level_.tag;
    const std::vector<SourceWord>& words = source_->words();
    for (size_t i = 0; i < words.size(); ++i) {
        const qsizetype length = words[i].word.size(), letters = words[i].letters.size();
        // Both the spelling and its letters-only form must have n to n + 2 characters; on Easy
        // (tag 10) that is 10 to 12.
        if (length >= n && length <= n + 2 && letters >= n && letters <= n + 2) candidates_.push_back(int(i));
    }
}

LetterDraw::State LetterDraw::step() {
    if (state_ != State::Running) return state_;
    if (candidates_.empty() || attempts_ >= kMaxAttempts) return state_ = State::Failed;
    ++attempts_;
    const int k = random_(0, int(candidates_.size()) - 1);
    const int index = candidates_[size_t(k)];
    // Swap-remove takes the picked index out of the pool in constant time, so no word is tried
    // twice.
    candidates_[size_t(k)] = candidates_.back();
    candidates_.pop_back();
    if (tryWord(source_->words()[size_t(index)])) state_ = State::Done;
    return state_;
}

LetterDraw::State LetterDraw::runFor(std::chrono::microseconds budget) {
    const auto end = std::chrono::steady_clock::now() + budget;
    // Time is checked only after a step, so one attempt runs even on a zero budget.
    while (step() == State::Running && std::chrono::steady_clock::now() < end) {
    }
    return state_;
}

LetterDraw::State LetterDraw::run() {
    while (step() == State::Running) {
    }
    return state_;
}

bool LetterDraw::tryWord(const SourceWord& word) {
    const int n = level_.tag;
    QString letters = word.letters.left(n);
    std::array<int, 26> have{};
    quint32 mask = 0;
    for (QChar c : std::as_const(letters)) {
        const int i = letterIndex(c);
        // A letter outside A..Z, off the wheel or used a fourth time rejects the word; mask
        // gathers one bit per distinct letter.
        if (i < 0 || !wheel_.has(c) || ++have[size_t(i)] > 3) return false;
        mask |= 1u << i;
    }

    std::vector<int> formable;
    std::array<int, 26> counts{};
    int longest = 0;
    const std::vector<SourceWord>& words = source_->words();
    for (size_t j = 0; j < words.size(); ++j) {
        const SourceWord& s = words[j];
        const int length = int(s.letters.size());
        // A formable word has letters only, is kShortestWord to n long, and uses no letter outside
        // the mask or more often than the puzzle holds it.
        if (!s.lettersOnly || length < kShortestWord || length > n || (s.mask & ~mask) != 0) continue;
        bool fits = true;
        for (size_t i = 0; i < 26 && fits; ++i)
            fits = s.counts[i] <= have[i];
        if (!fits) continue;
        formable.push_back(int(j));
        longest = std::max(longest, length);
        for (size_t i = 0; i < 26; ++i)
            counts[i] += s.counts[i];
    }
    // There must be strictly more formable words than minWords: on Easy, 40 are not enough.
    if (longest < level_.longestAtLeast || int(formable.size()) <= level_.minWords) return false;

    std::array<int, 26> values{};
    if (valueLetters(letters, counts, level_.valueStep, &values) >= 2) return false;

    shuffle(letters);
    result_.letters = letters;
    result_.values = values;
    result_.formable = int(formable.size());
    result_.longest = longest;
    result_.computerWords = computerWords(formable);
    return true;
}

void LetterDraw::shuffle(QString& letters) {
    const int n = int(letters.size());
    for (int round = 0; round < kShuffleRounds; ++round) {
        for (int swap = 0; swap < kSwapsPerRound; ++swap)
            std::swap(letters[0], letters[random_(0, n - 1)]);
        // Shuffling stops at the first arrangement for which occursIn is false; after all rounds
        // the last arrangement is kept.
        if (!source_->occursIn(letters)) return;
    }
}

QStringList LetterDraw::computerWords(const std::vector<int>& formable) {
    QStringList words;
    QSet<QString> seen;
    for (int j : formable) {
        const SourceWord& s = source_->words()[size_t(j)];
        if (s.hasJoiner || seen.contains(s.folded)) continue;
        seen.insert(s.folded);
        words.append(s.word);
    }
    if (!words.isEmpty())
        for (int i = 0; i < kComputerExchanges; ++i)
            words.swapItemsAt(0, random_(0, int(words.size()) - 1));
    // For example, 37 distinct words on Medium (share 6/10) keep 22, while 120 on Easy (1/2) would
    // keep 60, cut to 50.
    words.resize(std::min<qsizetype>(level_.keep(int(words.size())), kMaxComputerWords));
    return words;
}

} // namespace letterring
