/*
 * Turns word-list text into a WordList: each line long enough becomes one place, holding the
 * converted word or nothing when convertLine rejects it. All places sit in one string with start
 * offsets, and a WordIndex is built over them. LoadWordList reads the main file and, when it can,
 * a second file that gives the computer's words.
 */
#include "WordList.h"

#include <QFile>

namespace lexiduel {
namespace {

// Lines shorter than this many bytes, counted before conversion, get no place at all, unlike
// rejected lines, which keep an empty one.
constexpr size_t kShortestLine = 4;

// One line by the word-list rules: letters A..Z lower-cased, a few accented vowels plain; false when
// the line holds a space, a digit, an apostrophe or a hyphen.
bool convertLine(std::string_view line, std::string& out) {
    out.clear();
    for (const char ch : line) {
        const auto byte = static_cast<unsigned char>(ch);
        char c = ch;
        if (byte >= 'A' && byte <= 'Z') c = char(byte - 'A' + 'a');
        switch (static_cast<unsigned char>(c)) {
        case ' ':
        case '\'':
        case '-':
            return false;
        case 0xC9: // É
        case 0xE8: // è
        case 0xE9: // é
            c = 'e';
            break;
        case 0xDC: // Ü
        case 0xF9: // ù
        case 0xFA: // ú
            c = 'u';
            break;
        case 0xE0: // à
        case 0xE1: // á
            c = 'a';
            break;
        case 0xEC: // ì
            c = 'i';
            break;
        case 0xF2: // ò
        case 0xF3: // ó
            c = 'o';
            break;
        default:
            if (c >= '0' && c <= '9') return false;
        }
        out.push_back(c);
    }
    return true;
}

} // namespace

std::optional<WordList> WordList::LoadWordList(const QString& path, const QString& computerPath) {
    const auto read = [](const QString& name) -> std::optional<WordList> {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) return std::nullopt;
        const QByteArray bytes = file.readAll();
        if (file.error() != QFileDevice::NoError) return std::nullopt;
        return fromText(std::string_view(bytes.constData(), size_t(bytes.size())));
    };
    // A missing or unreadable computer file is ignored, so computerWords() stays the whole list.
    std::optional<WordList> list = read(path);
    if (list && !computerPath.isEmpty())
        if (const std::optional<WordList> common = read(computerPath)) list->setComputerWords(*common);
    return list;
}

void WordList::setComputerWords(const WordList& common) {
    std::string text;
    for (int i = 0; i < common.placeCount(); ++i) {
        const std::string_view w = common.place(i);
        // Only words this list contains are kept. The joined text then runs through fromText
        // again, so the new places are dense and unrelated to the places in common.
        if (!w.empty() && isListWord(w)) (text += w) += '\n';
    }
    computerWords_ = std::make_shared<const WordList>(fromText(text));
}

WordList WordList::fromText(std::string_view text) {
    WordList list;
    list.starts_.push_back(0);
    std::string word;
    size_t pos = 0;
    while (pos < text.size()) {
        size_t end = text.find('\n', pos);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(pos, end - pos);
        pos = end + 1;
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() < kShortestLine) continue;
        if (convertLine(line, word)) {
            list.text_ += word;
            ++list.words_;
        }
        // Every line that passes the length test pushes one offset, so a rejected line leaves an
        // empty place. Example: "ox\r\nHouse\nrock-on\n" skips "ox", gives place 0 "house" and an
        // empty place 1: starts_ is {0, 5, 5} and words_ is 1.
        list.starts_.push_back(list.text_.size());
    }
    std::vector<std::string_view> places;
    places.reserve(size_t(list.placeCount()));
    for (int i = 0; i < list.placeCount(); ++i)
        places.push_back(list.place(i));
    // The views are used only while the index is built; WordIndex copies the symbols, so moving
    // list on return leaves the index valid.
    list.index_ = WordIndex(places);
    return list;
}

std::string_view WordList::place(int i) const {
    const size_t from = starts_[size_t(i)];
    return std::string_view(text_).substr(from, starts_[size_t(i) + 1] - from);
}

} // namespace lexiduel
