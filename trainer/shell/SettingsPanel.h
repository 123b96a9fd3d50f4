#pragma once

#include "AdminTexts.h"

#include <QPixmap>
#include <QWidget>
#include <array>

class QAbstractButton;
class QLabel;

namespace mm {
class PictureButton;
}

namespace shell {

class HoverLink;

// The settings and admin panel picture `settingspanel` with its heading `settingsheading`, the three
// check boxes (label `checkboxN`, picture `checkimgN`, click frame `frameN`), the admin options
// `option1`..`option4` and the OK button `okbut1`. The items can be hidden while the heading and the
// picture stay, for the confirmation and the remove-name panels shown in their place.
class SettingsPanel : public QWidget {
    Q_OBJECT
public:
    explicit SettingsPanel(QWidget* parent);

    void setTexts(const SettingsTexts& texts);
    void setHeading(const QString& text);
    // Shows checkon or checkoff for check box 1..3.
    void setChecked(int box, bool on);
    bool isChecked(int box) const;
    void setOptionsEnabled(bool enabled);
    void setItemsVisible(bool visible);

    QLabel* heading() const { return heading_; }
    // The click frame of check box 1..3.
    QAbstractButton* checkFrame(int box) const { return frames_.at(size_t(box - 1)); }
    HoverLink* option(int tag) const { return options_.at(tag - 1); }
    mm::PictureButton* okbut1() const { return okbut1_; }
    mm::PictureButton* helpbut() const { return helpbut_; }

signals:
    void frameClicked(int tag);
    void optionClicked(int tag);
    void okbut1Clicked();
    // The help button or F1: the guide for teachers.
    void helpClicked();

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void underlineOnly(int tag);

    QPixmap picture_, checkon_, checkoff_;
    QLabel* heading_ = nullptr;
    std::array<QLabel*, 3> labels_{};
    std::array<QLabel*, 3> images_{};
    std::array<QAbstractButton*, 3> frames_{};
    std::array<bool, 3> checked_{};
    std::array<HoverLink*, 4> options_{};
    QWidget* line_ = nullptr;
    mm::PictureButton* okbut1_ = nullptr;
    mm::PictureButton* helpbut_ = nullptr;
};

} // namespace shell
