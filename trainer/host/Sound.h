#pragma once

// The trainer's sound effects by their index in the sound table, which the main window fills at
// start-up from the files of "soundfx/" in this order (the file each index is loaded from, and when it
// is played). A missing file moves every later file down one index.
enum class Sound : int {
    Bleep = 0,     // bleep.wav: log-out, chart link, new chart exercise
    Book = 1,      // book.wav: worksheet hotspot
    Bubbles = 2,   // bubbles.wav: games hotspot
    Cancel = 3,    // cancel.wav: refused login, No buttons
    Click = 4,     // click.wav: check boxes and similar toggles
    Exit = 5,      // exit.wav: exit hotspot
    Ok = 6,        // ok.wav: OK buttons, login
    Report = 7,    // report.wav: report hotspot
    Settings = 8,  // settings.wav: settings and learn hotspots
    Back = 9,      // back.wav: back buttons of panels
    Details = 10,  // details.wav: report details
    Tables = 11,   // tables.wav: report tables view
    Close = 12,    // close2.wav: closing a screen
    Pop = 13,      // pop.wav: games menu
    Print = 14,    // print.wav: print buttons
    Game = 15,     // game.wav: report game log
    Tada = 16,     // tada.wav: end of a worksheet
    Start = 17,    // start.wav: start of a worksheet or chart drill
    Answer = 18,   // e5.wav: each worksheet answer
    Applause = 19, // APPLAUS.wav: worksheet with 20 correct
    Wrong1 = 20,   // wrong1.wav .. wrong5.wav: wrong chart answer, one at random
    Correct1 = 25, // correct1.wav .. correct3.wav: right chart answer, one at random
};

inline constexpr int WrongSoundCount = 5;
inline constexpr int CorrectSoundCount = 3;
// Entries of a full sound table.
inline constexpr int SoundCount = 28;

// The wrong or right chart sound number n (0-based) of its group.
constexpr Sound wrongSound(int n) {
    return Sound(int(Sound::Wrong1) + n);
}
constexpr Sound correctSound(int n) {
    return Sound(int(Sound::Correct1) + n);
}
