#pragma once

#include <QImage>
#include <QPixmap>
#include <QWidget>
#include <vector>

namespace orequest {

inline constexpr QSize kNuggetSize{130, 100};
inline constexpr QRect kShaft{60, 120, 170, 450}; // the shaft's ten layers, top to bottom

// The hillside cut open: grass and sky on top, layers of earth and rock below, 800 x 600.
QImage minePicture();
// A gold nugget with its number; lighter for hover, darker pressed; the right answer outlined green,
// a wrong pick turned to grey rock.
enum class NuggetLook { Normal, Hover, Down, Right, Rock };
QPixmap nuggetPicture(int number, NuggetLook look);
// The miner with helmet, lamp and pick.
QPixmap minerPicture();

// The shaft beside the question: the layers dug so far (with a glint of gold where it was found) and
// the treasure chest at the bottom.
class ShaftView : public QWidget {
public:
    explicit ShaftView(QWidget* parent = nullptr);
    void setDug(const std::vector<bool>& gold);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    std::vector<bool> gold_;
};

} // namespace orequest
