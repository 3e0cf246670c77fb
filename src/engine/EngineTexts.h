#pragma once

#include "winengine/RecipientTexts.h"

#include <QString>

// The recipient's texts in the desktop's language (LANGUAGE, LC_ALL,
// LC_MESSAGES, LANG), English otherwise.
const surprise::RecipientTexts& EngineTexts();

// One of them as Qt text.
inline QString EngineText(const char* surprise::RecipientTexts::*which) {
    return QString::fromUtf8(EngineTexts().*which);
}
