#pragma once

#include <QPoint>
#include <QString>
#include <array>

namespace shell {

// The seven menu hotspots by number; the number is also the tag of the hotspot's picture layer.
enum Hotspot : int {
    NoHotspot = -1,
    GamesHotspot = 1,    // games menu
    WorkbookHotspot = 2, // worksheet
    SettingsHotspot = 3, // settings and admin panel
    ReportHotspot = 4,   // progress report
    LearnHotspot = 5,    // "Learn your Tables" panel
    ExitHotspot = 6,     // exit confirmation
    UserHotspot = 7,     // shows who is logged in; logs out
};

// Tags of the menu board's other picture layers.
enum BoardLayer : int {
    Cloud1Layer = 100,  // drifting cloud 1
    Cloud2Layer = 101,  // drifting cloud 2
    CaptionLayer = 200, // caption cloud of the hovered hotspot
    HeadLayer = 300,    // the character behind the login panel
};

// One menu hotspot: its picture layer (tag = number), frames and the board area that reacts.
struct MenuHotspot {
    int number;    // 1..7; also the tag of its picture layer
    char prefix;   // frame pictures are prefix + frame number ("b1", "b2", ...)
    int frames;    // 2 or 3; frame 1 rests, frame 2 is the hover picture
    bool animated; // frames cycle while the mouse stays on it
    int left, top, width, height;
    const char* caption; // English source text, translated in the context "Tmenuform"

    // Edges count as inside: left <= x <= left + width, top <= y <= top + height.
    bool contains(QPoint p) const {
        return p.x() >= left && p.x() <= left + width && p.y() >= top && p.y() <= top + height;
    }
};

// A picture layer of the menu board as it is created at start.
struct MenuLayer {
    int tag;
    const char* picture; // resource name without extension
    int width, height;
    int left, top;
    int opacity;
};

// Hotspots by number (index 0 = hotspot 1).
const std::array<MenuHotspot, 7>& menuHotspots();
const MenuHotspot& menuHotspot(int number);

// The eleven layers in creation order (bottom to top).
const std::array<MenuLayer, 11>& menuLayers();

// The hotspot whose area holds p, testing the hotspot layers in layer order so that the topmost
// wins; NoHotspot for none.
int hotspotAt(QPoint p);

// "b1", "w3", ...
QString framePicture(int hotspot, int frame);

} // namespace shell
