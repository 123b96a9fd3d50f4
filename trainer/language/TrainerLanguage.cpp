#include "TrainerLanguage.h"

#include "common/Language.h"

namespace trainer {

bool setTrainerLanguage(QChar letter) {
    return mm::setLanguage(letter, QStringLiteral("tables"));
}

} // namespace trainer
