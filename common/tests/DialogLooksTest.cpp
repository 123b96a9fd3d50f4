// Dialogs as the program's own: our Afrikaans texts for Qt's print, page set-up, file and message
// dialogs, and every dialog's title, icon, frame and place.
#include "common/DialogLooks.h"
#include "common/Language.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFile>
#include <QFileDialog>
#include <QGraphicsProxyWidget>
#include <QGraphicsScene>
#include <QGraphicsView>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPageSetupDialog>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QTabWidget>
#include <QTimer>
#include <QXmlStreamReader>
#include <functional>
#include <gtest/gtest.h>
#include <memory>

// Texts in test messages.
void PrintTo(const QStringList& texts, std::ostream* os) {
    *os << '"' << texts.join("\", \"").toStdString() << '"';
}

void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace {

// For the span of a scope, switches to Afrikaans with the test catalogue, failing the test if that
// cannot be done, and switches back to English with no catalogue when the scope ends.
struct Afrikaans {
    Afrikaans() { EXPECT_TRUE(mm::setLanguage(u'A', "langtest")); }
    ~Afrikaans() { mm::setLanguage(u'E', QString()); }
};

// Every text a dialog shows, in the order its widgets were made.
QStringList textsOf(const QWidget& dialog) {
    QStringList texts;
    // findChildren returns all descendants, nested ones too; their order matters because
    // leftInEnglish pairs two lists place by place.
    for (const QObject* o : dialog.findChildren<QObject*>()) {
        if (const auto* l = qobject_cast<const QLabel*>(o)) texts << l->text();
        if (const auto* b = qobject_cast<const QAbstractButton*>(o)) texts << b->text();
        if (const auto* g = qobject_cast<const QGroupBox*>(o)) texts << g->title();
        if (const auto* c = qobject_cast<const QComboBox*>(o))
            for (int i = 0; i < c->count(); ++i)
                texts << c->itemText(i);
        if (const auto* t = qobject_cast<const QTabWidget*>(o))
            for (int i = 0; i < t->count(); ++i)
                texts << t->tabText(i);
    }
    return texts;
}

// The texts our catalogue keeps as they are in Afrikaans too (names of paper sizes, "OK").
QStringList keptAsTheyAre() {
    // MM_QTDIALOGS_TS is a path given at build time, naming the catalogue source whose source and
    // translation elements are read below.
    QFile ts(QStringLiteral(MM_QTDIALOGS_TS));
    EXPECT_TRUE(ts.open(QIODevice::ReadOnly));
    QXmlStreamReader xml(&ts);
    QStringList kept;
    QString source;
    // readNextStartElement stops with false at each end element, so the loop goes on until atEnd
    // and skips whatever is not a start element.
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement()) continue;
        // A message's source comes before its translation, so the remembered source is the one the
        // translation belongs to; a translation equal to it marks the text as kept.
        if (xml.name() == u"source")
            source = xml.readElementText();
        else if (xml.name() == u"translation" && xml.readElementText() == source)
            kept << source;
    }
    return kept;
}

// The English texts a dialog made by `make` still shows in Afrikaans.
QStringList leftInEnglish(const std::function<std::unique_ptr<QWidget>()>& make) {
    // The dialog built for the English texts is destroyed at the end of this statement, before af
    // switches on Afrikaans; the second dialog is built with the catalogue loaded.
    const QStringList english = textsOf(*make());
    Afrikaans af;
    const QStringList afrikaans = textsOf(*make());
    // The two builds should have the same widgets; if they do not, only the common length is
    // compared.
    EXPECT_EQ(english.size(), afrikaans.size());
    // Static: the catalogue is read at the first call and reused by every later one.
    static const QStringList kept = keptAsTheyAre();
    // A text counts as English only with a run of three or more ASCII letters, so texts such as
    // "OK" or "..." are never reported.
    static const QRegularExpression word(QStringLiteral("[A-Za-z]{3,}"));
    QStringList left;
    for (qsizetype i = 0; i < std::min(english.size(), afrikaans.size()); ++i)
        if (english[i] == afrikaans[i] && english[i].contains(word) && !kept.contains(english[i]) &&
            !english[i].startsWith(u'/')) // a folder
            left << english[i];
    return left;
}

// Runs `open` (which shows a modal question), answers the question with No and returns its text.
QString questionAsked(const std::function<void()>& open) {
    QString asked;
    // The timer lives as long as this call and fires every 20 ms while open() sits in the dialog's
    // own event loop, which is where the timeouts are delivered.
    QTimer answer;
    QObject::connect(&answer, &QTimer::timeout, [&] {
        // Before the question appears, the active modal widget is not a QMessageBox, or there is
        // none, and the timeout does nothing.
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            asked = box->text();
            // Rejecting closes the box and ends its modal loop, so open() can return with the text
            // recorded.
            box->reject();
        }
    });
    answer.start(20);
    open();
    return asked;
}

} // namespace

TEST(DialogTexts, PrintPageSetUpAndFileDialogsSpeakAfrikaans) {
    QPrinter printer;
    printer.setOutputFileName(QStringLiteral("chart.pdf"));
    EXPECT_EQ(leftInEnglish([&] { return std::make_unique<QPrintDialog>(&printer); }), QStringList());
    EXPECT_EQ(leftInEnglish([&] { return std::make_unique<QPageSetupDialog>(&printer); }), QStringList());
    EXPECT_EQ(leftInEnglish([] {
                  auto d = std::make_unique<QFileDialog>();
                  // The non-native dialog is made of Qt's own widgets, which textsOf can read and
                  // the catalogue translates.
                  d->setOption(QFileDialog::DontUseNativeDialog);
                  d->setAcceptMode(QFileDialog::AcceptSave);
                  return d;
              }),
              QStringList());
    EXPECT_EQ(leftInEnglish([] {
                  // With Yes, No, Ok and Cancel together, each standard button's text is checked.
                  return std::make_unique<QMessageBox>(QMessageBox::Question, QString(), QString(),
                                                       QMessageBox::Yes | QMessageBox::No | QMessageBox::Ok |
                                                           QMessageBox::Cancel);
              }),
              QStringList());
}

TEST(DialogTexts, OverwriteQuestionsInAfrikaans) {
    // MM_TEST_SCRATCH names the folder for the test's files; an empty file there is enough to make
    // each dialog ask before overwriting.
    const QString existing = qEnvironmentVariable("MM_TEST_SCRATCH") + QStringLiteral("/results.csv");
    QFile file(existing);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Afrikaans af;

    QFileDialog save;
    save.setOption(QFileDialog::DontUseNativeDialog);
    save.setAcceptMode(QFileDialog::AcceptSave);
    save.selectFile(existing);
    // The cast reaches accept through QDialog's public slot; the call is virtual, so the file
    // dialog's own accept runs and asks about the existing file.
    EXPECT_EQ(questionAsked([&] { static_cast<QDialog&>(save).accept(); }),
              "results.csv bestaan reeds.\nWil jy dit vervang?");

    QPrinter printer;
    printer.setOutputFileName(existing);
    QPrintDialog print(&printer);
    print.show();
    EXPECT_EQ(
        questionAsked([&] { print.findChild<QDialogButtonBox*>()->button(QDialogButtonBox::Ok)->click(); }),
        existing + " bestaan reeds.\nWil jy dit oorskryf?");
}

TEST(DialogLooks, TitleIconFrameAndPlaceOverTheWindowTheyBelongTo) {
    // The display name and icon set here are what every dialog below is checked for; both are
    // application-wide, so they are put back at the end.
    QApplication::setApplicationDisplayName(QStringLiteral("Multiply Meadow"));
    QPixmap iconPicture(16, 16);
    iconPicture.fill(Qt::green);
    QApplication::setWindowIcon(QIcon(iconPicture));
    mm::installDialogLooks();

    QWidget main;
    main.setGeometry(60, 40, 700, 520); // on the 800 x 600 offscreen screen
    main.show();
    // A screen shown inside the main window's scene, as the trainer shows its screens full screen.
    auto* view = new QGraphicsView(&main);
    auto* scene = new QGraphicsScene(view);
    view->setScene(scene);
    // addWidget embeds screen in the scene through a QGraphicsProxyWidget; a dialog parented to it
    // must still be a window of its own, as checked below.
    QWidget* screen = new QWidget;
    scene->addWidget(screen);

    // Every check runs for a parent that is the top-level window and for one inside the scene.
    for (QWidget* parent : {&main, screen}) {
        QMessageBox box(QMessageBox::Information, QString(), QStringLiteral("Saved."), QMessageBox::Ok,
                        parent);
        QPrintDialog print(parent);
        for (QDialog* dialog : {static_cast<QDialog*>(&box), static_cast<QDialog*>(&print)}) {
            dialog->show();
            // A few rounds of events let showing and placement finish before the geometry is read.
            for (int i = 0; i < 5; ++i)
                QApplication::processEvents();
            // Centred over the main window whichever the parent is, even the screen inside the
            // scene.
            EXPECT_EQ(dialog->frameGeometry().center(), main.frameGeometry().center())
                << dialog->windowTitle().toStdString();
            EXPECT_FALSE(dialog->windowIcon().isNull());
            // A window of its own, framed by the window manager, not a window drawn in the scene.
            EXPECT_EQ(dialog->graphicsProxyWidget(), nullptr);
            // The frame widget is found by its object name and must cover the whole dialog.
            const QWidget* line = dialog->findChild<QWidget*>("dialogframe");
            ASSERT_NE(line, nullptr);
            EXPECT_EQ(line->geometry(), dialog->rect());
            dialog->hide();
        }
        EXPECT_EQ(box.windowTitle(), "Multiply Meadow");
        // The print dialog keeps its own title and adds an em dash and the display name; the
        // message box, given an empty title, shows just the display name.
        EXPECT_EQ(print.windowTitle(), "Print \u2014 Multiply Meadow");
    }
    QApplication::setWindowIcon(QIcon());
    QApplication::setApplicationDisplayName(QString());
}
