/*
 * Tests which language the engines choose for the recipient and that the web page script carries
 * the same words. The first test feeds lists of preferred languages and expects the first one the
 * engines speak, with English when none matches. The second reads the page script from the source
 * tree and looks for each language's texts as quoted strings.
 */
#include "winengine/RecipientTexts.h"

#include <QFile>
#include <QRegularExpression>
#include <QString>

#include <gtest/gtest.h>

namespace {

TEST(RecipientTexts, TheFirstLanguageTheEnginesSpeakWins) {
    const struct {
        std::vector<std::string> Languages;
        const char* Chosen;
    } cases[] = {
        {{"de-DE"}, "de"},
        {{"fr_CA.UTF-8"}, "fr"},
        {{"es-419"}, "es"},
        {{"pt-BR"}, "pt_BR"},
        {{"pt_PT"}, "pt_BR"},
        {{"ja", "es"}, "es"},
        {{"en-US", "de"}, "en"},
        {{"ja"}, "en"},
        {{"C", "fr"}, "fr"},
        {{""}, "en"},
        {{}, "en"},
    };
    // The trace shows only the first preference, or nothing for an empty list.
    for (const auto& c : cases)
        EXPECT_STREQ(surprise::RecipientTextsFor(c.Languages).Language, c.Chosen)
            << (c.Languages.empty() ? std::string() : c.Languages.front());
}

// The web page says what the engines say, in each language: a recipient who
// gets both hears one voice.
TEST(RecipientTexts, TheWebPageCarriesTheEnginesWords) {
    QFile script(QStringLiteral(ZORVANE_SOURCE_DIR "/src/web/page/surprise.js"));
    ASSERT_TRUE(script.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(script.readAll());
    for (const surprise::RecipientTexts& texts : surprise::kRecipientTexts) {
        SCOPED_TRACE(texts.Language);
        // Each text must appear between double quotes, so a word found inside a longer string does
        // not count.
        for (const char* said :
             {texts.Title, texts.Locked, texts.WrongPassword, texts.Ok, texts.Cancel})
            EXPECT_TRUE(
                text.contains(QLatin1Char('"') + QString::fromUtf8(said) + QLatin1Char('"')))
                << said;
    }
}

} // namespace
