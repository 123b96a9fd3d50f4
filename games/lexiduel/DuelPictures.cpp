/*
 * Draws every picture the word duel shows, with QPainter on QImages: the board view and its
 * zoomed-out form, the loading band, letter tiles, the supply table, the created-words panel, the
 * word-list page and captioned buttons. Board pictures are built in layers by drawCells. First
 * comes a cached empty grid, then cached images of lettered cells, then black blocked cells, then
 * the frame of the marked cell. Both caches are function-local statics filled on first use, so
 * each grid size and each letter and side is drawn only once. All text uses duelFont, and board
 * letters pass through the Windows-1252 conversion in letterText.
 */
#include "DuelPictures.h"

#include "common/Cp1252.h"
#include "games/lexiduel/WordList.h"
#include "games/lexiduel/WordListPage.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <array>
#include <cmath>
#include <map>

namespace lexiduel {
namespace {

using Frames = std::array<QColor, 6>;

const QColor kGridLine(192, 192, 192);
// Shade of the cells that emptyGrid fills in every second place; the rest stay white.
const QColor kFreeEven(229, 229, 229);
const QColor kPlayerFill(255, 255, 89);
const QColor kComputerFill(0, 255, 255);
const QColor kGreyFill(176, 176, 176);
const QColor kGreyLetter(111, 111, 111);
// Each Frames array runs from the outermost one-pixel frame to the innermost. The player's frames
// brighten towards the fill, and the innermost frames of the computer and grey sets equal their
// fills, so the edge fades into the cell.
const Frames kPlayerFrames{QColor(176, 176, 0), QColor(196, 196, 0), QColor(204, 204, 0),
                           QColor(223, 223, 0), QColor(240, 240, 0), QColor(249, 249, 0)};
const Frames kComputerFrames{QColor(0, 108, 108), QColor(0, 140, 140), QColor(0, 170, 170),
                             QColor(0, 196, 196), QColor(0, 221, 221), QColor(0, 255, 255)};
const Frames kGreyFrames{QColor(85, 85, 85),    QColor(111, 111, 111), QColor(130, 130, 130),
                         QColor(148, 148, 148), QColor(162, 162, 162), QColor(176, 176, 176)};

// Thickness in pixels of each of the four bars drawMark lays along a cell's edges.
constexpr int kMarkWidth = 3;
const QColor kComputerSign(0, 60, 60);
// Length of the two straight sides of the computer's corner triangle.
constexpr int kSignSize = 10;
// Supply table: three columns of 21 pixels under a 32-pixel header; each letter's line is Arial's
// height at size 8 (14 pixels) plus 0.89.
constexpr int kTableWidth = 63;
// Rows are laid by adding kTableLine as a double and rounding each edge. Starting at 32, the edges
// round to 47, 62, 77, 92 and then 106, so most rows are 15 pixels and every fifth or so is 14.
constexpr int kTableHeight = 480;
constexpr int kColumnWidth = 21;
constexpr int kHeaderHeight = 32;
constexpr double kTableLine = 14.89;
// Created-words panel.
constexpr int kPanelMinimum = 225;
constexpr int kPanelTop = 10;
constexpr int kPanelLeft = 4;
// Word-list page.
constexpr QSize kWordListSize(208, 358);
constexpr int kWordListTop = 10;
constexpr int kWordListLeft = 10;

// Six one-pixel frames inside a cell's or tile's edge, from the outside in.
void drawFrames(QPainter& p, const QRect& cell, const Frames& frames) {
    // Frame k is inset k pixels on every side. The right and bottom also lose one more because a
    // one-pixel pen's drawRect covers width + 1 pixels. The outermost frame therefore lies exactly
    // on the rectangle's edge.
    for (int k = 0; k < 6; ++k) {
        p.setPen(frames[size_t(k)]);
        p.drawRect(cell.adjusted(k, k, -k - 1, -k - 1));
    }
}

void drawMark(QPainter& p, const QRect& cell, const QColor& colour) {
    // Four filled bars, top, bottom, left and right, each kMarkWidth thick, lie inside the given
    // rectangle; the middle stays untouched.
    p.fillRect(cell.x(), cell.y(), cell.width(), kMarkWidth, colour);
    p.fillRect(cell.x(), cell.bottom() - kMarkWidth + 1, cell.width(), kMarkWidth, colour);
    p.fillRect(cell.x(), cell.y(), kMarkWidth, cell.height(), colour);
    p.fillRect(cell.right() - kMarkWidth + 1, cell.y(), kMarkWidth, cell.height(), colour);
}

// The computer's sign, so that its letters differ from the player's by more than their colour: a dark
// corner cut off at `corner`, the top-right of a cell or caption.
void drawComputerSign(QPainter& p, QPoint corner, const QColor& colour) {
    // The right angle sits at `corner`. The two other points lie kSignSize - 1 pixels to its left
    // and below it, so the triangle spans kSignSize pixels each way.
    const QPoint triangle[3] = {corner - QPoint(kSignSize - 1, 0), corner, corner + QPoint(0, kSignSize - 1)};
    // Saved and restored so the empty pen and the sign's brush do not carry over to later
    // painting.
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(triangle, 3);
    p.restore();
}

// The empty grid of `count` x `count` cells, drawn once: white, every second cell shaded, between grid
// lines.
const QImage& emptyGrid(int count) {
    // One image per cell count. The board view and the zoomed-out whole board ask for different
    // counts, so each gets its own entry.
    static std::map<int, QImage> grids;
    QImage& grid = grids[count];
    // operator[] inserts a null image for a count not seen yet, and that null image is what
    // triggers the drawing below.
    if (!grid.isNull()) return grid;
    const int size = count * kCellPixels;
    // One pixel more each way so the closing grid line at index `count` fits.
    grid = QImage(size + 1, size + 1, QImage::Format_RGB32);
    grid.fill(Qt::white);
    QPainter p(&grid);
    for (int i = 0; i <= count; ++i) {
        p.fillRect(i * kCellPixels, 0, 1, size, kGridLine);
        p.fillRect(0, i * kCellPixels, size, 1, kGridLine);
    }
    // The flag carries over from one row to the next. With an odd count such as 15 the shading
    // forms a checkerboard, and the top-left cell stays white.
    bool odd = true;
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < count; ++c, odd = !odd)
            if (!odd)
                p.fillRect(c * kCellPixels + 1, r * kCellPixels + 1, kCellPixels - 1, kCellPixels - 1,
                           kFreeEven);
    return grid;
}

// The inside of a cell holding a letter, drawn once for each letter and side: the side's fill, its six
// frames and the letter.
const QImage& letterCell(char letter, bool computer) {
    // Two slots per byte value, 512 in all, indexed by byte * 2 + side.
    static std::array<QImage, 2 * 256> cells;
    // The uchar cast keeps bytes above 127, the accented Windows-1252 letters, at non-negative
    // indexes.
    QImage& cell = cells[size_t(uchar(letter)) * 2 + (computer ? 1 : 0)];
    if (!cell.isNull()) return cell;
    // One pixel smaller than a cell so it sits between the grid lines without covering them.
    cell = QImage(kCellPixels - 1, kCellPixels - 1, QImage::Format_RGB32);
    QPainter p(&cell);
    const QRect inside = cell.rect();
    p.fillRect(inside, computer ? kComputerFill : kPlayerFill);
    drawFrames(p, inside, computer ? kComputerFrames : kPlayerFrames);
    p.setFont(duelFont(14));
    p.setPen(Qt::black);
    p.drawText(inside, Qt::AlignCenter, letterText(letter));
    if (computer) drawComputerSign(p, inside.topRight(), kComputerSign);
    return cell;
}

// Cells from (firstRow, firstColumn), `count` rows and columns, at 32 pixels from the painter's origin:
// the empty grid, then the blocked and lettered cells over it.
void drawCells(QPainter& p, const Board& board, int firstRow, int firstColumn, int count, Cell marked,
               bool markRed) {
    // The grid image starts at the painter's origin, and each cell image is drawn one pixel in,
    // past the grid line.
    p.drawImage(0, 0, emptyGrid(count));
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < count; ++c) {
            const int row = firstRow + r;
            const int column = firstColumn + c;
            const QPoint at(c * kCellPixels + 1, r * kCellPixels + 1);
            const char letter = board.at(row, column);
            // A letter is tested first, so a cell holding a letter shows the letter even if the
            // board also reports it blocked.
            if (letter != kEmpty)
                p.drawImage(at, letterCell(letter, board.isComputerPlaced(row, column)));
            else if (board.isBlocked(row, column))
                p.fillRect(QRect(at, QSize(kCellPixels - 1, kCellPixels - 1)), Qt::black);
        }
    // The marked cell's position relative to the first drawn cell. The mark is drawn only when
    // that falls inside the count x count area, and its rectangle is one cell plus one pixel so it
    // covers the surrounding grid lines.
    const int mr = marked.row - firstRow;
    const int mc = marked.column - firstColumn;
    if (mr >= 0 && mr < count && mc >= 0 && mc < count)
        drawMark(p, QRect(mc * kCellPixels, mr * kCellPixels, kCellPixels + 1, kCellPixels + 1),
                 markRed ? Qt::red : Qt::black);
}

// Linear blend per channel: t = 0 gives a, t = 1 gives b, and t = 0.5 the midpoint.
QColor mix(const QColor& a, const QColor& b, double t) {
    return QColor::fromRgbF(float(a.redF() + (b.redF() - a.redF()) * t),
                            float(a.greenF() + (b.greenF() - a.greenF()) * t),
                            float(a.blueF() + (b.blueF() - a.blueF()) * t));
}

} // namespace

QFont duelFont(int points, bool bold, bool italic) {
    QFont f(QStringLiteral("Liberation Sans"));
    // Points are converted to pixels at 96 dpi and rounded: 14 points gives 18.67, so 19 pixels,
    // and 10 points gives 13.
    f.setPixelSize(int(std::lround(points * 96.0 / 72.0)));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

QString letterText(char letter) {
    return mm::fromCp1252(QByteArray(1, letter));
}

// The image is reallocated only when its size is not already the view's size, so repeated redraws
// reuse it.
void drawBoardView(QImage& image, const Board& board, ViewOrigin origin, Cell marked, bool flashOn) {
    if (image.size() != QSize(kViewPixels, kViewPixels))
        image = QImage(kViewPixels, kViewPixels, QImage::Format_RGB32);
    QPainter p(&image);
    drawCells(p, board, origin.row, origin.column, kViewCells, marked, flashOn);
}

std::optional<QImage> zoomedBoard(const Board& board, Cell marked) {
    // letterBounds gives the letters' bounding box in cells; it is scaled to pixels to compare it
    // with the view.
    const QRect cells = letterBounds(board);
    const QRect box(cells.x() * kCellPixels, cells.y() * kCellPixels, cells.width() * kCellPixels,
                    cells.height() * kCellPixels);
    // When the box fits in one view, the arrow keys can already bring every letter into sight, so
    // there is nothing to zoom.
    if (box.width() <= kViewPixels && box.height() <= kViewPixels) return std::nullopt;
    QImage whole(kBoardSize * kCellPixels + 1, kBoardSize * kCellPixels + 1, QImage::Format_RGB32);
    {
        QPainter p(&whole);
        drawCells(p, board, 0, 0, kBoardSize, marked, true);
    }
    // The box grows by one pixel to take in the closing grid line. It is then scaled down, keeping
    // its shape, so its larger side becomes the view's size.
    const QImage part = whole.copy(box.adjusted(0, 0, 1, 1))
                            .scaled(kViewPixels, kViewPixels, Qt::KeepAspectRatio, Qt::SmoothTransformation);
    QImage view(kViewPixels, kViewPixels, QImage::Format_RGB32);
    view.fill(QColor(240, 240, 240));
    QPainter p(&view);
    // The scaled part is centred, and light grey fills the remaining margins.
    p.drawImage((kViewPixels - part.width()) / 2, (kViewPixels - part.height()) / 2, part);
    return view;
}

QImage loadingPicture(const QString& text) {
    QImage image;
    // The background is the empty board of a default-constructed Board, without a mark.
    drawBoardView(image, Board(), {}, {}, false);
    QPainter p(&image);
    const QRect band(0, 160, kViewPixels, 160);
    constexpr int kFrame = 14;
    for (int k = 0; k < kFrame; ++k) {
        // t rises from 0 at the outer frame to about 0.92 at frames 6 and 7, then falls again. The
        // band's border therefore shades from dark to bright blue and back, like a raised edge.
        const double t = 1.0 - std::abs(k - (kFrame - 1) / 2.0) / ((kFrame - 1) / 2.0);
        p.setPen(mix(QColor(0, 0, 132), QColor(0, 0, 251), t));
        p.drawRect(band.adjusted(k, k, -k - 1, -k - 1));
    }
    p.fillRect(band.adjusted(kFrame, kFrame, -kFrame, -kFrame), QColor(72, 164, 255));
    p.setFont(duelFont(14, true));
    const int ascent = QFontMetrics(p.font()).ascent();
    p.setPen(Qt::white);
    // drawText takes a baseline, so the ascent is added to set the text's top at 229 or 230. The
    // white copy one pixel up and left of the black one gives it a light edge.
    p.drawText(49, 229 + ascent, text);
    p.setPen(Qt::black);
    p.drawText(50, 230 + ascent, text);
    return image;
}

QImage tilePicture(char letter, int value, bool available, bool dragged) {
    QImage image(kCellPixels, kCellPixels, QImage::Format_ARGB32_Premultiplied);
    QPainter p(&image);
    const QRect all = image.rect();
    p.fillRect(all, available ? kPlayerFill : kGreyFill);
    drawFrames(p, all, available ? kPlayerFrames : kGreyFrames);
    if (dragged) {
        p.setPen(Qt::black);
        // The dragged tile's outermost pixel ring is drawn over in black.
        p.drawRect(all.adjusted(0, 0, -1, -1));
    }
    p.setPen(available ? QColor(Qt::black) : kGreyLetter);
    p.setFont(duelFont(14));
    p.drawText(QRect(1, 2, 20, 20), Qt::AlignCenter, letterText(letter));
    // The letter's value goes small at the lower right; a value of zero or less leaves it out.
    if (value > 0) {
        QFont small(QStringLiteral("Liberation Serif"));
        small.setPixelSize(11);
        p.setFont(small);
        p.drawText(17, 19 + QFontMetrics(small).ascent(), QString::number(value));
    }
    return image;
}

QImage supplyTable(const Supply& supply, const QString& letterHeading, const QString& quantityHeading) {
    QImage image(kTableWidth, kTableHeight, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    const QColor rule(127, 127, 127);
    // The player's count column is tinted yellow and the computer's cyan, matching the board's
    // fills for the two sides.
    p.fillRect(kColumnWidth, kHeaderHeight, kColumnWidth, kTableHeight - kHeaderHeight,
               QColor(255, 255, 149));
    p.fillRect(2 * kColumnWidth, kHeaderHeight, kColumnWidth, kTableHeight - kHeaderHeight,
               QColor(168, 255, 255));
    p.fillRect(kColumnWidth, kHeaderHeight, 1, kTableHeight - kHeaderHeight, rule);
    p.fillRect(2 * kColumnWidth, kHeaderHeight, 1, kTableHeight - kHeaderHeight, rule);
    p.fillRect(0, kHeaderHeight, kTableWidth, 1, rule);

    p.setPen(Qt::black);
    p.setFont(duelFont(10, false, true));
    p.drawText(QRect(0, 1, kTableWidth, 15), Qt::AlignCenter, letterHeading);
    // The letter heading spans the whole width, and the quantity heading spans only the two count
    // columns under it.
    p.drawText(QRect(kColumnWidth, 16, 2 * kColumnWidth, 15), Qt::AlignCenter, quantityHeading);

    p.setFont(duelFont(10));
    double y = kHeaderHeight;
    for (int l = 1; l <= kLetterCount; ++l) {
        const int top = int(std::lround(y));
        y += kTableLine;
        const int bottom = int(std::lround(y));
        const QString cells[3] = {letterText(letterByte(l)), QString::number(supply.count(Side::Player, l)),
                                  QString::number(supply.count(Side::Computer, l))};
        for (int c = 0; c < 3; ++c)
            p.drawText(QRect(c * kColumnWidth, top, kColumnWidth, bottom - top), Qt::AlignCenter, cells[c]);
        // A rule after every row except the last, whose bottom is closed by the outer frame drawn
        // next.
        if (l < kLetterCount) p.fillRect(0, bottom, kTableWidth, 1, rule);
    }
    p.setPen(Qt::black);
    p.drawRect(image.rect().adjusted(0, 0, -1, -1));
    return image;
}

QImage createdWordsPicture(const CreatedWords& created, int playerScore, int computerScore,
                           const CreatedWordsTexts& texts) {
    const QFont font = duelFont(10, true);
    const QFontMetrics fm(font);
    const int line = fm.height();
    const auto& player = created.playerWords();
    const auto& computer = created.computerWords();
    int longest = 0;
    for (const auto* words : {&player, &computer})
        for (const std::string& w : *words)
            longest = std::max(longest, fm.horizontalAdvance(mm::fromCp1252(QByteArray::fromStdString(w))));
    // Two columns side by side, each wide enough for the longest word, plus 20 pixels of margins.
    // A longest word of 120 pixels gives 260; anything under 102.5 gives the 225 minimum.
    const int width = std::max(kPanelMinimum, 2 * longest + 20);
    // One line per word of the longer list, plus five for the names, the scores, the heading and
    // the space around the rules.
    const int height = std::max(kPanelMinimum, line * (int(std::max(player.size(), computer.size())) + 5));

    QImage image(width, height, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setFont(font);
    const int middle = width / 2;
    const int right = middle + 5;
    const auto text = [&](int x, int y, const QString& s) { p.drawText(x, y + fm.ascent(), s); };

    p.setPen(QColor(255, 255, 0));
    text(kPanelLeft, kPanelTop, texts.player);
    text(kPanelLeft, kPanelTop + line, texts.scoreIs + QString::number(playerScore));
    p.setPen(QColor(0, 255, 255));
    text(right, kPanelTop, texts.computer);
    // The computer's sign beside its name tells what the sign on the board means.
    drawComputerSign(p, QPoint(right + fm.horizontalAdvance(texts.computer) + 4 + kSignSize, kPanelTop + 2),
                     QColor(0, 255, 255));
    text(right, kPanelTop + line, texts.scoreIs + QString::number(computerScore));

    // The heading sits between two white rules; the vertical rule then divides the two word
    // columns from the second rule down.
    const int firstRule = kPanelTop + 2 * line + 4;
    const int secondRule = firstRule + line + 4;
    p.fillRect(0, firstRule, width, 1, Qt::white);
    p.setPen(Qt::white);
    text((width - fm.horizontalAdvance(texts.wordsCreated)) / 2, firstRule + 2, texts.wordsCreated);
    p.fillRect(0, secondRule, width, 1, Qt::white);
    p.fillRect(middle, secondRule, 1, height - secondRule, Qt::white);

    const auto column = [&](const std::vector<std::string>& words, int x, const QColor& colour) {
        p.setPen(colour);
        int y = secondRule + 3;
        // Reverse iteration puts the last word of each list on the top line.
        for (auto w = words.rbegin(); w != words.rend(); ++w, y += line)
            text(x, y, mm::fromCp1252(QByteArray::fromStdString(*w)));
    };
    column(player, kPanelLeft, QColor(255, 255, 0));
    column(computer, right, QColor(0, 255, 255));
    return image;
}

QImage wordListPicture(const WordList& words, int position) {
    QImage image(kWordListSize, QImage::Format_RGB32);
    image.fill(Qt::black);
    QPainter p(&image);
    p.setFont(duelFont(10, true));
    p.setPen(QColor(0, 255, 0));
    const QFontMetrics fm(p.font());
    int y = kWordListTop;
    // wordListPage chooses the places shown from `position`, and each word is drawn on its own
    // line, top down.
    for (const int place : wordListPage(words, position)) {
        const std::string_view w = words.place(place);
        p.drawText(kWordListLeft, y + fm.ascent(), mm::fromCp1252(QByteArray(w.data(), qsizetype(w.size()))));
        y += fm.height();
    }
    return image;
}

QPixmap captioned(const QPixmap& picture, const QString& caption, int pixelSize, const QColor& colour) {
    QPixmap out = picture;
    QPainter p(&out);
    p.setRenderHint(QPainter::TextAntialiasing);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setBold(true);
    f.setPixelSize(pixelSize);
    // Long captions shrink to fit the button.
    while (f.pixelSize() > 8 && QFontMetrics(f).horizontalAdvance(caption) > out.width() - 16)
        f.setPixelSize(f.pixelSize() - 1);
    p.setFont(f);
    // The bottom 3 pixels are left out of the centring, so the caption sits slightly above the
    // picture's middle.
    const QRect area = out.rect().adjusted(0, 0, 0, -3);
    // A translucent black copy one pixel down and right of the caption forms its shadow.
    p.setPen(QColor(0, 0, 0, 90));
    p.drawText(area.translated(1, 1), Qt::AlignCenter, caption);
    p.setPen(colour);
    p.drawText(area, Qt::AlignCenter, caption);
    return out;
}

} // namespace lexiduel
