#pragma once

#include <QChar>
#include <QString>

class QDialog;
class QWidget;

// The guide for teachers, docs/teachers.md (Afrikaans docs/teachers.af.md), which the build copies into
// the program folder as "help/teachers.md" and "help/teachers.af.md" with its pictures in
// "help/images/". Shown in a window of its own (`guidewindow`, its text `guidetext`) over `over`;
// it stays open beside the screen until it is closed. Returns the window, which deletes itself when
// closed.
QDialog* showTeachersGuide(const QString& programFolder, QChar language, QWidget* over);

// "Guide for teachers" in the current language: the window's title and its buttons' name.
QString teachersGuideTitle();

// The file of the guide in the language, in the program folder.
QString teachersGuideFile(const QString& programFolder, QChar language);
