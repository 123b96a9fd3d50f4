/*
 * Sets the trainer's language through the shared switcher, using the "tables" catalogue.
 */
#include "TrainerLanguage.h"

#include "common/Language.h"

namespace language {

bool setTrainerLanguage(QChar letter) {
    return mm::setLanguage(letter, QStringLiteral("tables"));
}

} // namespace language
