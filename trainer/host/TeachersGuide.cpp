#include "TeachersGuide.h"

#include "common/DialogLooks.h"

#include <QCoreApplication>
#include <QDialog>
#include <QFileInfo>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

QString teachersGuideFile(const QString& programFolder, QChar language) {
    return programFolder +
           (language == u'A' ? QStringLiteral("help/teachers.af.md") : QStringLiteral("help/teachers.md"));
}

QString teachersGuideTitle() {
    return QCoreApplication::translate("TeachersGuide", "Guide for teachers");
}

QDialog* showTeachersGuide(const QString& programFolder, QChar language, QWidget* over) {
    auto* window = new QDialog(mm::ownerWindow(over));
    window->setObjectName(QStringLiteral("guidewindow"));
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->setWindowTitle(teachersGuideTitle());
    window->resize(720, 540);
    auto* text = new QTextBrowser(window);
    text->setObjectName(QStringLiteral("guidetext"));
    text->setAccessibleName(window->windowTitle());
    text->setOpenExternalLinks(true);
    const QString file = teachersGuideFile(programFolder, language);
    if (QFileInfo::exists(file)) {
        text->setSource(QUrl::fromLocalFile(file), QTextDocument::MarkdownResource);
    } else {
        text->setPlainText(QCoreApplication::translate(
            "TeachersGuide", "Some resource files are missing. Please re-install this program."));
    }
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(6, 6, 6, 6);
    layout->addWidget(text);
    window->show();
    text->setFocus(Qt::OtherFocusReason);
    return window;
}
