#pragma once

#include <QApplication>
#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <memory>

class QWidget;

namespace tools {

// The start of a program that makes pictures of the trainer's real screens: offscreen and silent, over
// a private data folder of its own (removed when the program ends), called as
//   <program> <the trainer's program folder> <folder for the pictures>
class ScreenPictures {
public:
    // Prints the usage when the two arguments are not given (started() is then false).
    ScreenPictures(int& argc, char** argv, const char* program);

    bool started() const { return started_; }
    // Ends in '/'.
    QString programFolder() const { return programFolder_; }
    // The private shared data folder, ending in '/'.
    QString dataFolder() const { return data_.path() + u'/'; }
    // The file `name` in the folder for the pictures.
    QString picture(const QString& name) const { return out_.filePath(name); }
    // Saves a picture of the widget, once pending events have run; false (and said) when it cannot be
    // written.
    bool save(QWidget& widget, const QString& file) const;

private:
    const char* program_;
    QTemporaryDir data_;
    std::unique_ptr<QApplication> app_;
    bool started_ = false;
    QString programFolder_;
    QDir out_;
};

} // namespace tools
