/*
 * Builds the About dialog, which holds a header with the application icon, the game name and
 * version and licence lines, a block of credits and an OK button. Credit parts and licences come
 * from programCredits and are looked up in the same translation context under which kCreditTexts
 * marks them, so only those marked strings reach a translator. text() joins the three labels,
 * giving the whole dialog's wording as plain text.
 */
#include "AboutBox.h"

#include "GameParams.h"
#include "SuiteInfo.h"
#include "common/SuiteFont.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace mm {
namespace {

// The parts and the licences written in words of credits.tsv, for the catalogue.
[[maybe_unused]] const char* const kCreditTexts[] = {
    QT_TRANSLATE_NOOP("mm::AboutBox", "Dictionaries"),
    QT_TRANSLATE_NOOP("mm::AboutBox", "Voices"),
    QT_TRANSLATE_NOOP("mm::AboutBox", "Sound font"),
    QT_TRANSLATE_NOOP("mm::AboutBox", "Fonts"),
    QT_TRANSLATE_NOOP("mm::AboutBox", "SCOWL licence (permissive)"),
    QT_TRANSLATE_NOOP("mm::AboutBox", "Bitstream Vera licence; DejaVu changes public domain"),
};

// Looks the text up under the "mm::AboutBox" context used by the marked entries. Text with no
// translation comes back as it was, so credits that are not in the list still show in their own
// words.
QString translated(const QString& text) {
    return QCoreApplication::translate("mm::AboutBox", text.toUtf8().constData());
}

} // namespace

// Window modality blocks only the game window behind the box, not other windows of the
// application.
AboutBox::AboutBox(const GameParams& params, QWidget* parent) : QDialog(parent) {
    const QString name = QString::fromUtf8(params.displayName);
    setObjectName(QStringLiteral("aboutbox"));
    setWindowTitle(tr("About %1").arg(name));
    setWindowModality(Qt::WindowModal);
    setStyleSheet(QStringLiteral("#aboutbox { background: #fffbe8; } QLabel { color: #203040; }"));

    auto* icon = new QLabel(this);
    // The box shows the application's own window icon at 96×96 rather than a picture of its own.
    icon->setPixmap(QApplication::windowIcon().pixmap(96, 96));
    title_ = new QLabel(name, this);
    title_->setObjectName(QStringLiteral("abouttitle"));
    title_->setFont(suitePointFont(20, true));
    title_->setStyleSheet(QStringLiteral("color: #1c8fd6;"));
    facts_ = new QLabel(tr("Version %1").arg(suiteVersion()) + u'\n' + tr("Licence: %1").arg(suiteLicence()),
                        this);
    facts_->setObjectName(QStringLiteral("aboutfacts"));
    facts_->setFont(suitePointFont(11, false));

    const std::vector<Credit> credits = programCredits();
    QStringList lines;
    // The "Credits" heading appears only when there is at least one credit, so a program without
    // credits shows an empty block.
    if (!credits.empty()) lines << tr("Credits");
    for (const Credit& c : credits)
        lines << QStringLiteral("%1: %2 (%3, %4)")
                     .arg(translated(c.part), c.name, c.package, translated(c.licence));
    credits_ = new QLabel(lines.join(u'\n'), this);
    credits_->setObjectName(QStringLiteral("aboutcredits"));
    credits_->setFont(suitePointFont(10, false));
    credits_->setWordWrap(true);
    // Word wrap and a minimum width of 520 keep long licence lines inside the box, and the text
    // can be selected so it can be copied.
    credits_->setMinimumWidth(520);
    credits_->setTextInteractionFlags(Qt::TextSelectableByMouse);

    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok, this);
    buttons->button(QDialogButtonBox::Ok)->setObjectName(QStringLiteral("aboutok"));
    buttons->button(QDialogButtonBox::Ok)->setDefault(true);
    // Escape still closes the box through QDialog's own reject.
    connect(buttons, &QDialogButtonBox::accepted, this, &QDialog::accept);

    auto* head = new QHBoxLayout;
    head->addWidget(icon);
    auto* headText = new QVBoxLayout;
    headText->addWidget(title_);
    headText->addWidget(facts_);
    // A stretch of 1 gives the name and facts column the width that the icon leaves free.
    head->addLayout(headText, 1);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(24, 20, 24, 16);
    layout->setSpacing(14);
    layout->addLayout(head);
    layout->addWidget(credits_);
    layout->addWidget(buttons);
    buttons->button(QDialogButtonBox::Ok)->setFocus();
}

QString AboutBox::text() const {
    // Joined by newlines in the order shown on screen; when there are no credits the result ends
    // in a newline.
    return title_->text() + u'\n' + facts_->text() + u'\n' + credits_->text();
}

} // namespace mm
