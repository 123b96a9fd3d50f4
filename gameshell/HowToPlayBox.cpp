/*
 * Builds a window-modal dialog with a heading, the game's rich-text page, a list of keys and one
 * OK button, stacked in a vertical layout. Both texts sit in word-wrapped labels from pageLabel
 * that take Tab focus and carry their plain text as accessible name; pageScroller then wraps the
 * main page in a scroll area no taller than half the screen. text() joins those two accessible
 * names.
 */
#include "HowToPlayBox.h"

#include "common/FontSize.h"
#include "gameshell/FrameTexts.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QShortcut>
#include <QTextDocument>
#include <QVBoxLayout>

#include <algorithm>

namespace mm {
namespace {

constexpr int kPageWidth = 512; // the box's least width less its margins

QLabel* pageLabel(QWidget* parent, const char* name, const QString& text, int size) {
    auto* label = new QLabel(text, parent);
    label->setObjectName(QLatin1StringView(name));
    label->setTextFormat(Qt::RichText);
    label->setWordWrap(true);
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(fontSizeFor(96 * size));
    label->setFont(f);
    label->setTextInteractionFlags(Qt::TextSelectableByKeyboard);
    // Reached by Tab, so that a screen reader reads the page (after the flags, which set click focus).
    label->setFocusPolicy(Qt::StrongFocus);
    // The rich text is turned into plain text through a QTextDocument, so screen readers get the
    // words without tags.
    QTextDocument plain;
    plain.setHtml(text);
    label->setAccessibleName(plain.toPlainText());
    return label;
}

// A long page scrolls within the screen's height; the arrow and page keys on the focused page scroll it.
QScrollArea* pageScroller(QLabel* page) {
    page->setTextInteractionFlags(Qt::NoTextInteraction); // its keys go on to the scroll area
    page->setFocusPolicy(Qt::StrongFocus);
    auto* scroll = new QScrollArea(page->parentWidget());
    scroll->setObjectName(QStringLiteral("howtoplayscroll"));
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes no focus, so Tab stops on the page inside it.
    scroll->setFocusPolicy(Qt::NoFocus);
    scroll->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    scroll->setWidgetResizable(true);
    scroll->setWidget(page);
    // Neither fills its background, so the dialog's cream style sheet shows through.
    scroll->viewport()->setAutoFillBackground(false);
    page->setAutoFillBackground(false);
    const QScreen* screen = scroll->screen();
    // Half the available screen height, or 400 pixels without a screen; a shorter page gets its
    // whole height at the page width and needs no scrolling.
    const int room = screen ? screen->availableGeometry().height() / 2 : 400;
    scroll->setMinimumHeight(std::min(page->heightForWidth(kPageWidth), room));
    return scroll;
}

} // namespace

HowToPlayBox::HowToPlayBox(const QString& title, const QString& text, const QStringList& keys,
                           QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("howtoplaybox"));
    setWindowTitle(title);
    setAccessibleName(FrameTexts::howToPlay());
    setWindowModality(Qt::WindowModal);
    setStyleSheet(QStringLiteral("#howtoplaybox { background: #fffbe8; } QLabel { color: #203040; }"));

    auto* heading = new QLabel(FrameTexts::howToPlay(), this);
    heading->setObjectName(QStringLiteral("howtoplaytitle"));
    QFont f(QStringLiteral("DejaVu Sans"));
    f.setPointSize(fontSizeFor(96 * 20));
    f.setBold(true);
    heading->setFont(f);
    heading->setStyleSheet(QStringLiteral("color: #1c8fd6;"));
    text_ = pageLabel(this, "howtoplaytext", text, 13);
    QStringList items;
    for (const QString& k : keys)
        items << QStringLiteral("<li>%1</li>").arg(k.toHtmlEscaped());
    keys_ = pageLabel(this, "howtoplaykeys",
                      QStringLiteral("<b>%1</b><ul style='margin-left:-20px;'>%2</ul>")
                          .arg(tr("Keys").toHtmlEscaped(), items.join(QString())),
                      11);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
    ok->setObjectName(QStringLiteral("howtoplayok"));
    ok->setText(FrameTexts::ok());
    ok->setDefault(true);
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);
    // F1 accepts as OK does; Escape is left to QDialog, which rejects.
    connect(new QShortcut(QKeySequence(Qt::Key_F1), this), &QShortcut::activated, this, &QDialog::accept);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(12);
    layout->addWidget(heading);
    layout->addWidget(pageScroller(text_));
    layout->addWidget(keys_);
    layout->addWidget(buttons);
    // 48 is the layout's left and right margins of 24 each, so the page gets kPageWidth.
    setMinimumWidth(kPageWidth + 48);
    // OK starts with the focus, so Return closes the box at once; Tab reaches the pages.
    ok->setFocus();
}

QString HowToPlayBox::text() const {
    return text_->accessibleName() + u'\n' + keys_->accessibleName();
}

} // namespace mm
