/*
 * Builds inputs for checks of the word duel: word lists from the system dictionary or a small
 * inline text, a scripted player, whole games against the computer, and random boards and
 * supplies. The lists are built once in function statics and shared by every caller. playGame
 * alternates playPlayerMove with the game's computer turn and copies the game just before each
 * computer turn.
 */
#include "DuelFixtures.h"

#include "common/Cp1252.h"

#include <QFile>
#include <QStringList>
#include <algorithm>

namespace lexiduel::fixtures {
namespace {

constexpr const char* kDictionary = "/usr/share/dict/british-english";

// Draws 0 to n - 1; n must be at least 1.
int uniform(std::mt19937& rng, int n) {
    return int(std::uniform_int_distribution<int>(0, n - 1)(rng));
}

// The longest run a letter on this cell would touch.
int longestNeighbourRun(const Board& board, int row, int column) {
    int best = 0;
    for (const auto& [dr, dc] : {std::pair(0, 1), std::pair(0, -1), std::pair(1, 0), std::pair(-1, 0)}) {
        // Each side is counted on its own, not joined: two letters to the left and three to the
        // right give 3, not 5.
        int n = 0;
        for (int r = row + dr, c = column + dc; board.hasLetter(r, c); r += dr, c += dc)
            ++n;
        best = std::max(best, n);
    }
    return best;
}

} // namespace

QByteArray dictionaryText() {
    QFile file(kDictionary);
    if (!file.open(QIODevice::ReadOnly)) return {};
    QByteArray out;
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n');
    for (const QString& line : lines) {
        // Lines are read as UTF-8 and written out with CR LF endings.
        if (line.isEmpty() || !line.at(0).isLower() || line.contains('\'')) continue;
        out += mm::toCp1252(line) + "\r\n";
    }
    return out;
}

std::shared_ptr<const WordList> dictionaryList() {
    // Built once, on first call, and the same list is shared by every caller; a missing dictionary
    // yields a list built from empty text.
    static const auto list = [] {
        const QByteArray text = dictionaryText();
        return std::make_shared<const WordList>(
            WordList::fromText(std::string_view(text.constData(), size_t(text.size()))));
    }();
    return list;
}

std::shared_ptr<const WordList> accentedList() {
    static const auto list = [] {
        // Afrikaans words with ê, ë, ô and ö; words with letters outside the alphabet (ç, û), words read
        // with a plain e, and lines that are rejected or repeated.
        const QString text = QStringLiteral(
            "brug\nbrûe\nbêre\nbêrend\nsê\nsêgoed\nvêrre\nvêrder\nreël\nreëls\nreëling\nreën\nreënboog\n"
            "nôi\nnôiens\nkôrs\nkôrse\nkoöperasie\nkoöp\nsöet\nfrançais\nfaçade\ngarçon\nCAFE\nÉtude\n"
            "two words\nse7en\nwell-made\nit's\nbrug\nbrugge\nbrugge\nboog\nbooge\nrede\nredes\ngras\n"
            "grasse\nsaad\nsade\nsaai\nsaaier\ndrie\ndriehoek\nhoek\nhoeke\nkoek\nkoeke\nkoekie\neers\n"
            "eerste\nrots\nrotse\nstok\nstokke\nstoel\nstoele\n");
        const QByteArray bytes = mm::toCp1252(text);
        return std::make_shared<const WordList>(
            WordList::fromText(std::string_view(bytes.constData(), size_t(bytes.size()))));
    }();
    return list;
}

bool playPlayerMove(LexiduelGame& game, std::mt19937& rng) {
    const Board& board = game.board();
    std::vector<std::pair<int, Cell>> cells;
    for (int r = 0; r < kBoardSize; ++r)
        for (int c = 0; c < kBoardSize; ++c)
            if (!board.hasLetter(r, c) && !board.isBlocked(r, c) && longestNeighbourRun(board, r, c) > 0 &&
                board.CheckPosition(r, c))
                cells.emplace_back(longestNeighbourRun(board, r, c) * 4 + uniform(rng, 6), Cell{r, c});
    std::sort(cells.begin(), cells.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<char> letters;
    for (int l = 1; l <= kLetterCount; ++l)
        if (game.supply().count(Side::Player, l) > 0) letters.push_back(letterByte(l));
    for (const auto& [weight, cell] : cells) {
        // Reshuffled for each cell, so the first accepted letter varies.
        std::shuffle(letters.begin(), letters.end(), rng);
        for (const char letter : letters)
            if (game.playerMove(cell.row, cell.column, letter).verdict == MoveVerdict::Placed) return true;
    }
    return false;
}

std::vector<Position> playGame(std::shared_ptr<const WordList> words, int level, unsigned seed,
                               int maxPlacements) {
    std::vector<Position> positions;
    std::mt19937 rng(seed);
    LexiduelGame game(mm::seededRandom(seed));
    // A game that fails to start gives no positions.
    if (game.start(level, std::move(words)) != StartResult::Started) return positions;
    while (game.board().letterCount() < maxPlacements && game.inProgress()) {
        if (game.phase() == Phase::ComputerToMove) {
            // The game is copied before the computer moves, together with the letter count at that
            // moment.
            positions.push_back({game, game.board().letterCount()});
            game.computerTurn();
        } else if (!playPlayerMove(game, rng)) {
            // When the player is stuck, the game is stopped and playOut is called while the phase
            // stays PlayingOut.
            game.stop();
            while (game.phase() == Phase::PlayingOut)
                game.playOut();
        }
    }
    return positions;
}

Board scatteredBoard(const WordList& words, std::mt19937& rng, int wordsToLay) {
    Board board;
    for (int k = 0; k < wordsToLay; ++k) {
        std::string_view w;
        // Empty places are skipped by drawing again, so the list needs at least one word or this
        // never ends.
        while (w.empty())
            w = words.place(uniform(rng, words.placeCount()));
        // Some words only in part, so that runs are prefixes still to be finished.
        const int length = uniform(rng, 3) == 0 ? 1 + uniform(rng, int(w.size())) : int(w.size());
        const bool across = uniform(rng, 2) == 0;
        const int row = uniform(rng, kBoardSize);
        const int column = uniform(rng, kBoardSize);
        for (int i = 0; i < length; ++i) {
            const int r = across ? row : row + i;
            const int c = across ? column + i : column;
            // Cells off the board and characters with letter number 0 are skipped.
            if (onBoard(r, c) && letterNumber(w[size_t(i)]) != 0)
                board.place(r, c, w[size_t(i)], uniform(rng, 2) == 0);
        }
    }
    // Then 0 to 59 random cells are blocked, only where no letter stands.
    const int blocks = uniform(rng, 60);
    for (int k = 0; k < blocks; ++k) {
        const int r = uniform(rng, kBoardSize);
        const int c = uniform(rng, kBoardSize);
        if (!board.hasLetter(r, c)) board.block(r, c);
    }
    return board;
}

Supply randomSupply(std::mt19937& rng, int most) {
    Supply supply;
    for (int l = 1; l <= kLetterCount; ++l) {
        const int player = uniform(rng, most + 1);
        const int computer = uniform(rng, most + 1);
        // Each side's count is 0 to most; the third value is most minus the larger count plus 1,
        // e.g. most 3, player 1, computer 3 gives 1.
        supply.set(l, player, computer, most - std::max(player, computer) + 1);
    }
    return supply;
}

} // namespace lexiduel::fixtures
