/*
 * Holds the fixed tables of the main menu: the seven hotspots, indexed by number minus one, and
 * the eleven picture layers in creation order. The hit test and the frame names are derived from
 * these tables. Each table is a function-local static that is built once.
 */
#include "MenuBoard.h"

#include <QtGlobal>

namespace shell {

const std::array<MenuHotspot, 7>& menuHotspots() {
    // The rows must stay in hotspot number order, because menuHotspot indexes by number - 1.
    static const std::array<MenuHotspot, 7> table{{
        {GamesHotspot, 'b', 3, true, 360, 368, 65, 233, QT_TRANSLATE_NOOP("Tmenuform", "Games")},
        {WorkbookHotspot, 'w', 3, true, 88, 416, 147, 135, QT_TRANSLATE_NOOP("Tmenuform", "Workbook/Test")},
        {SettingsHotspot, 't', 2, false, 236, 450, 125, 71, QT_TRANSLATE_NOOP("Tmenuform", "Settings/Admin")},
        {ReportHotspot, 'c', 2, false, 436, 496, 150, 73, QT_TRANSLATE_NOOP("Tmenuform", "Report")},
        {LearnHotspot, 'a', 2, false, 524, 362, 133, 131, QT_TRANSLATE_NOOP("Tmenuform", "Learn/Practice")},
        {ExitHotspot, 'e', 2, false, 100, 352, 40, 43, QT_TRANSLATE_NOOP("Tmenuform", "Exit")},
        {UserHotspot, 'u', 2, false, 605, 313, 132, 128,
         QT_TRANSLATE_NOOP("Tmenuform", "You are logged in as:")},
    }};
    return table;
}

const MenuHotspot& menuHotspot(int number) {
    Q_ASSERT(number >= 1 && number <= 7);
    return menuHotspots()[number - 1];
}

const std::array<MenuLayer, 11>& menuLayers() {
    // The head's position is computed: left 400 - 473/2 = 400 - 236 = 164 and top 600 - 589 = 11.
    // This centres it on x 400 and puts its bottom at y 600.
    static const std::array<MenuLayer, 11> layers{{
        {CaptionLayer, "cl3", 294, 170, 160, 145, 0},
        {Cloud1Layer, "cl1", 222, 152, 120, 1, 255},
        {Cloud2Layer, "cl2", 222, 130, 600, 1, 255},
        {UserHotspot, "u1", 132, 128, 605, 313, 255},
        {SettingsHotspot, "t1", 135, 80, 232, 448, 255},
        {GamesHotspot, "b1", 165, 280, 284, 325, 255},
        {WorkbookHotspot, "w1", 230, 180, 66, 385, 255},
        {LearnHotspot, "a1", 230, 200, 503, 357, 255},
        {ReportHotspot, "c1", 155, 100, 434, 478, 255},
        {ExitHotspot, "e1", 43, 43, 98, 351, 255},
        {HeadLayer, "head", 473, 589, 400 - 473 / 2, 600 - 589, 255},
    }};
    return layers;
}

int hotspotAt(QPoint p) {
    int found = NoHotspot;
    // Only tags 1..7 are tested, and a later match overwrites an earlier one, so the topmost layer
    // wins. Example: (360, 460) lies in both the Settings area and the Games area; Games is
    // created after Settings, so the result is 1.
    for (const MenuLayer& layer : menuLayers())
        if (layer.tag >= GamesHotspot && layer.tag <= UserHotspot && menuHotspot(layer.tag).contains(p))
            found = layer.tag;
    return found;
}

QString framePicture(int hotspot, int frame) {
    // Example: hotspot 1 with prefix 'b' and frame 2 gives "b2".
    return QString(QChar(menuHotspot(hotspot).prefix)) + QString::number(frame);
}

} // namespace shell
