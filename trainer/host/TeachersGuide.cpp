/*
 * Shows the guide for teachers in a dialog that deletes itself when closed. It picks the Markdown
 * file by language letter and loads it into a text browser, or shows a plain message when the file
 * is missing. Each picture is kept no wider than the text: its image format is rewritten on load
 * and again after every resize of the browser.
 */
#include "TeachersGuide.h"

#include "common/DialogLooks.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QImage>
#include <QStyle>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <algorithm>
#include <cmath>

namespace {

// The guide's text wraps to the window's width; its pictures are drawn no wider than the text.
class GuideText : public QTextBrowser {
public:
    using QTextBrowser::QTextBrowser;

    void fitPictures() {
        QTextDocument* doc = document();
        // Room is the viewport's width less the document margin on both sides and a scroll bar's
        // width, and never below 1. For example, a 700-pixel viewport with margin 4 and a 16-pixel
        // scroll bar leaves 700 - 8 - 16 = 676.
        const int room = std::max(1, viewport()->width() - int(std::ceil(2 * doc->documentMargin())) -
                                         style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
            for (auto piece = block.begin(); !piece.atEnd(); ++piece) {
                const QTextFragment fragment = piece.fragment();
                QTextImageFormat picture = fragment.charFormat().toImageFormat();
                // Text fragments give an invalid image format and are passed over.
                if (!picture.isValid()) continue;
                const QImage image =
                    doc->resource(QTextDocument::ImageResource, QUrl(picture.name())).value<QImage>();
                // An image the document cannot load comes back null and is skipped, so its width
                // is never divided by.
                if (image.isNull()) continue;
                // A picture narrower than the room keeps its own width. A 1200 x 800 picture with
                // room 676 becomes 676 x 450.67, keeping its proportions.
                const int width = std::min(image.width(), room);
                // A picture already at the right width is left alone, so a resize that changes
                // nothing does not rewrite the document.
                if (picture.width() == width) continue;
                picture.setWidth(width);
                picture.setHeight(double(image.height()) * width / image.width());
                // The cursor selects exactly this fragment's characters, so only this picture's
                // format is replaced.
                QTextCursor cursor(doc);
                cursor.setPosition(fragment.position());
                cursor.setPosition(fragment.position() + fragment.length(), QTextCursor::KeepAnchor);
                cursor.setCharFormat(picture);
            }
    }

protected:
    // The base class runs first so the viewport already has its new width when the pictures are
    // fitted.
    void resizeEvent(QResizeEvent* event) override {
        QTextBrowser::resizeEvent(event);
        fitPictures();
    }
};

} // namespace

QString teachersGuideFile(const QString& programFolder, QChar language) {
    // 'A' selects the Afrikaans guide; any other letter gets the English one.
    return programFolder +
           (language == u'A' ? QStringLiteral("help/teachers.af.md") : QStringLiteral("help/teachers.md"));
}

QString teachersGuideTitle() {
    return QCoreApplication::translate("TeachersGuide", "Guide for teachers");
}

QDialog* showTeachersGuide(const QString& programFolder, QChar language, QWidget* over) {
    // The window is freed by Qt when it closes, so the returned pointer is valid only until then.
    auto* window = new QDialog(mm::ownerWindow(over));
    window->setObjectName(QStringLiteral("guidewindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(teachersGuideTitle());
    window->resize(720, 540);
    auto* text = new GuideText(window);
    text->setObjectName(QStringLiteral("guidetext"));
    text->setAccessibleName(window->windowTitle());
    text->setOpenExternalLinks(true);
    const QString file = teachersGuideFile(programFolder, language);
    if (QFileInfo::exists(file)) {
        text->setSource(QUrl::fromLocalFile(file), QTextDocument::MarkdownResource);
        // Fitted once against the current width; later resizes fit the pictures again.
        text->fitPictures();
    } else {
        text->setPlainText(QCoreApplication::translate(
            "TeachersGuide", "Some resource files are missing. Please re-install this program."));
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(text);
    window->show();
    // Focus goes to the text after showing, so the keyboard scrolls the guide at once.
    text->setFocus(Qt::OtherFocusReason);
    return window;
}
