/*
 * Scores the words typed into a round's rows, compares them with the computer's words, and keeps
 * the round's clock. A row's score is a string: empty while unscored, "0" for a word that earns
 * nothing, otherwise its value. total, wordsDone and compare read only these strings, so a row's
 * edit counts only once scoreRow has run.
 */
#include "Round.h"

#include "Letters.h"

#include <algorithm>

namespace letterring {

int wordValue(const QString& word, const std::array<int, 26>& values, const Level& level) {
    int sum = 0;
    for (QChar c : word) {
        const int i = letterIndex(foldLetter(c));
        if (i < 0) {
            // Any character outside A..Z after folding, such as a hyphen, zeroes the letter sum,
            // yet the length bonus still applies to the full length.
            sum = 0;
            break;
        }
        sum += values[size_t(i)];
    }
    return sum + level.lengthBonus(int(word.size()));
}

Round::Round(const DrawnLetters& drawn, const Level& level, std::shared_ptr<const Dictionary> dictionary)
    : drawn_(drawn), level_(level), dictionary_(std::move(dictionary)), rows_(kStartRows) {}

Round::Key Round::type(int row, QChar key) {
    const QChar letter = key.toUpper();
    if (!letter.isLetter() || !drawn_.letters.contains(letter)) return Key::Ignored;
    QString& text = rows_[size_t(row)].text;
    if (text.count(letter) >= copies(letter)) return Key::AllLettersUsed;
    text.append(letter);
    return Key::Typed;
}

bool Round::backspace(int row) {
    QString& text = rows_[size_t(row)].text;
    if (text.isEmpty()) return false;
    text.chop(1);
    return true;
}

Round::Scored Round::evaluate(int row) {
    Row& r = rows_[size_t(row)];
    r.scoredText = r.text;
    const QString w = r.text.toUpper();
    if (w.isEmpty()) {
        r.score.clear();
        return Scored::Counted;
    }
    // The first scored copy of a word keeps its points; any other row holding the same word gets
    // "0".
    for (size_t q = 0; q < rows_.size(); ++q)
        if (int(q) != row && rows_[q].text.toUpper() == w && !rows_[q].score.isEmpty() &&
            rows_[q].score != QLatin1String("0")) {
            r.score = QStringLiteral("0");
            return Scored::AlreadyUsed;
        }
    r.score = dictionary_ && dictionary_->contains(w) ? QString::number(wordValue(w, drawn_.values, level_))
                                                      : QStringLiteral("0");
    return Scored::Counted;
}

Round::Scored Round::scoreRow(int row) {
    const QString former = rows_[size_t(row)].scoredText.toUpper();
    const Scored scored = evaluate(row);
    // Rows left at "0" with the old word are scored again. If row 1's CAT blocked row 3's CAT and
    // row 1 becomes ACT, row 3 now earns CAT's value.
    if (!former.isEmpty() && former != text(row).toUpper())
        for (size_t q = 0; q < rows_.size(); ++q)
            if (int(q) != row && rows_[q].text.toUpper() == former && rows_[q].score == QLatin1String("0"))
                evaluate(int(q));
    return scored;
}

int Round::total() const {
    int sum = 0;
    for (const Row& r : rows_)
        sum += r.score.toInt();
    return sum;
}

int Round::wordsDone() const {
    return int(std::count_if(rows_.begin(), rows_.end(), [](const Row& r) { return r.score.toInt() > 0; }));
}

Comparison Round::compare() const {
    Comparison c;
    QStringList computerFolded;
    for (const QString& w : drawn_.computerWords)
        computerFolded.append(foldWord(w));

    QList<ComparedWord> sharedWords, ownWords;
    for (const Row& r : rows_) {
        if (r.text.isEmpty() || r.score.isEmpty() || r.score == QLatin1String("0")) continue;
        ComparedWord w{r.text.toUpper(), r.score.toInt(), computerFolded.contains(foldWord(r.text))};
        (w.shared ? sharedWords : ownWords).append(w);
        // Words the computer also found count double, so 12 shared plus 8 own gives 32.
        c.playerTotal += w.shared ? 2 * w.score : w.score;
    }
    c.player = sharedWords + ownWords;

    QList<bool> listed(drawn_.computerWords.size(), false);
    // The computer's list starts with the shared words in the player's order, then the rest in
    // drawn order, each valued from the computer's own spelling.
    for (const ComparedWord& s : std::as_const(sharedWords)) {
        const qsizetype k = computerFolded.indexOf(foldWord(s.word));
        listed[k] = true;
        c.computer.append({drawn_.computerWords[k].toUpper(),
                           wordValue(drawn_.computerWords[k], drawn_.values, level_), true});
    }
    for (qsizetype k = 0; k < drawn_.computerWords.size(); ++k)
        if (!listed[k])
            c.computer.append({drawn_.computerWords[k].toUpper(),
                               wordValue(drawn_.computerWords[k], drawn_.values, level_), false});
    for (const ComparedWord& w : std::as_const(c.computer))
        c.computerTotal += w.score;

    c.outcome = c.playerTotal > c.computerTotal    ? Outcome::Won
                : c.playerTotal == c.computerTotal ? Outcome::Draw
                                                   : Outcome::Lost;
    return c;
}

int Countdown::remaining(qint64 nowMs) const {
    // Whole seconds since the start are counted, up to the hold while held. With a limit of 300,
    // 61.5 s gives 239, and the result never drops below 0.
    const qint64 elapsed = std::max<qint64>(0, heldAtMs_.value_or(nowMs) - startMs_) / 1000;
    return int(std::max<qint64>(0, limit_ - elapsed));
}

void Countdown::hold(qint64 nowMs) {
    // A repeated hold keeps the first hold time.
    if (!heldAtMs_) heldAtMs_ = nowMs;
}

void Countdown::resume(qint64 nowMs) {
    if (!heldAtMs_) return;
    // Moving the start on by the held span keeps the paused time off the clock.
    startMs_ += std::max<qint64>(0, nowMs - *heldAtMs_);
    heldAtMs_.reset();
}

QString Countdown::text(int seconds) {
    // 239 seconds gives "03:59".
    return QStringLiteral("%1:%2")
        .arg(seconds / 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

} // namespace letterring
