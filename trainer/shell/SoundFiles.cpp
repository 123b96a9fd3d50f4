/*
 * Lists the trainer's sound-effect file names in a fixed table order and finds which of them exist
 * in a folder, matching names without regard to case.
 */
#include "SoundFiles.h"

#include "common/FileLookup.h"

namespace shell {

const QStringList& soundEffectNames() {
    // Built once on first call and shared afterwards.
    static const QStringList names{
        "bleep.wav",  "book.wav",     "bubbles.wav",  "cancel.wav",  "click.wav",   "exit.wav",
        "ok.wav",     "report.wav",   "settings.wav", "back.wav",    "details.wav", "tables.wav",
        "close2.wav", "pop.wav",      "print.wav",    "game.wav",    "tada.wav",    "start.wav",
        "e5.wav",     "APPLAUS.wav",  "wrong1.wav",   "wrong2.wav",  "wrong3.wav",  "wrong4.wav",
        "wrong5.wav", "correct1.wav", "correct2.wav", "correct3.wav"};
    return names;
}

QStringList findSoundEffects(const QString& folder) {
    QStringList found;
    for (const QString& name : soundEffectNames()) {
        const QString path = mm::findFileNoCase(folder, name);
        // An absent file adds nothing, so the result can be shorter than the table.
        if (!path.isEmpty()) found << path;
    }
    return found;
}

} // namespace shell
