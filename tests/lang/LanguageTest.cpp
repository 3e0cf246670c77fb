#include "lang/Language.h"

#include <gtest/gtest.h>

namespace {

TEST(Language, TheFirstOfTheUsersLanguagesThatWeSpeakWins) {
    const struct {
        QStringList Wanted;
        QString Chosen;
    } cases[] = {
        {{"de-DE", "en"}, "de"},
        {{"de"}, "de"},
        {{"fr-CA", "fr"}, "fr"},
        {{"es-MX"}, "es"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt_BR"}, "pt_BR"},
        // Portuguese from elsewhere reads the Brazilian text, not English.
        {{"pt-PT"}, "pt_BR"},
        // English before German means English, though German is translated.
        {{"en-GB", "de-DE"}, ""},
        // A language we do not speak gives way to the next one.
        {{"ja-JP", "es-ES"}, "es"},
        {{"ja-JP", "nl"}, ""},
        // The C locale names no language.
        {{"C", "de"}, "de"},
        {{}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChooseLanguage(c.Wanted), c.Chosen) << c.Wanted.join(',').toStdString();
}

} // namespace
