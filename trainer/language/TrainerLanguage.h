#pragma once

#include <QChar>

namespace language {

// Switches every trainer text to the language letter ('E' English, 'A' Afrikaans) from the trainer's
// compiled-in catalogue. Returns false when the catalogue for the letter is missing (English then).
bool setTrainerLanguage(QChar letter);

} // namespace language
