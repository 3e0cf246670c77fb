#pragma once

// The few texts a surprise's recipient reads, in each language the engines
// speak. They live in code: translation files would make every surprise
// several times larger. Plain C++, shared by both engines; UTF-8.

#include <cctype>
#include <string>
#include <vector>

namespace surprise {

struct RecipientTexts {
    const char* Language; // as the translations name it; "en" for English
    const char* Title;
    const char* Locked;
    const char* WrongPassword;
    const char* Damaged;
    const char* Ok;
    const char* Cancel;
};

// The recipient is addressed as a friend (du, tu, tú, você): a greeting is
// personal. Each line fits the Windows prompt's fixed width.
inline const RecipientTexts kRecipientTexts[] = {
    {"en", "Surprise",
     "This surprise is locked. Enter its password:", "Wrong password. Please try again.",
     "This surprise is damaged and cannot be opened.", "OK", "Cancel"},
    {"de", "Überraschung",
     "Diese Überraschung ist gesperrt. Kennwort:", "Falsches Kennwort. Versuch es noch einmal.",
     "Diese Überraschung ist beschädigt und lässt sich nicht öffnen.", "OK", "Abbrechen"},
    {"fr", "Surprise",
     "Surprise verrouillée. Saisis le mot de passe :", "Mot de passe incorrect. Réessaie.",
     "Cette surprise est endommagée et ne peut pas être ouverte.", "OK", "Annuler"},
    {"es", "Sorpresa",
     "Sorpresa bloqueada. Escribe la contraseña:", "Contraseña incorrecta. Inténtalo de nuevo.",
     "Esta sorpresa está dañada y no se puede abrir.", "Aceptar", "Cancelar"},
    {"pt_BR", "Surpresa",
     "Surpresa bloqueada. Digite a senha:", "Senha incorreta. Tente novamente.",
     "Esta surpresa está danificada e não pode ser aberta.", "OK", "Cancelar"},
};

// The texts for one language tag ("de", "pt-BR", "fr_CA.UTF-8"), or null
// when the engines do not speak it. Every Portuguese reads the Brazilian text.
inline const RecipientTexts* FindRecipientTexts(const std::string& tag) {
    std::string language;
    for (char c : tag) {
        if (!std::isalpha(static_cast<unsigned char>(c)))
            break;
        language += char(std::tolower(static_cast<unsigned char>(c)));
    }
    if (language == "pt")
        language = "pt_BR";
    for (const RecipientTexts& texts : kRecipientTexts)
        if (language == texts.Language)
            return &texts;
    return nullptr;
}

// The texts for the first of the recipient's languages (best first) that the
// engines speak; English when none is.
inline const RecipientTexts& RecipientTextsFor(const std::vector<std::string>& languages) {
    for (const std::string& tag : languages)
        if (const RecipientTexts* texts = FindRecipientTexts(tag))
            return *texts;
    return kRecipientTexts[0];
}

} // namespace surprise
