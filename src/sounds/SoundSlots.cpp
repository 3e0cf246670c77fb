/*
 * Maps each SoundSlot to its BuilderState field and builds the translated texts the sound library
 * dialog shows about slots: which slots hold a sound, refusal and confirmation questions,
 * overwrite prompts, and notices for costly file types.
 */
#include "sounds/SoundSlots.h"

#include "sounds/SoundLibrary.h"

#include <QCoreApplication>

namespace {

// The translations of this file's texts are filed under this name.
struct SoundSlotTexts {
    Q_DECLARE_TR_FUNCTIONS(SoundSlotTexts)
};

} // namespace

// Surprise, and any value outside the enum, falls through to SurpriseSound.
QString& SlotValue(BuilderState& state, SoundSlot slot) {
    switch (slot) {
    case SoundSlot::Packet:
        return state.PacketSound;
    case SoundSlot::OpenEffect:
        return state.OpenEffectSound;
    case SoundSlot::Surprise:
        break;
    }
    return state.SurpriseSound;
}

// Reuses the mutable overload; the const reference it returns keeps callers from writing.
const QString& SlotValue(const BuilderState& state, SoundSlot slot) {
    return SlotValue(const_cast<BuilderState&>(state), slot);
}

// Assigns even when the value is equal; only the returned flag tells a change.
bool EnterSlotSound(BuilderState& state, SoundSlot slot, const QString& value) {
    QString& held = SlotValue(state, slot);
    const bool changed = held != value;
    held = value;
    return changed;
}

// Compares case-sensitively, so a name held by several slots yields several words.
QStringList SlotWordsHolding(const BuilderState& state, const QString& name) {
    QStringList words;
    if (state.PacketSound == name)
        words << SoundSlotTexts::tr("Packet");
    if (state.OpenEffectSound == name)
        words << SoundSlotTexts::tr("Open effect");
    if (state.SurpriseSound == name)
        words << SoundSlotTexts::tr("Surprise");
    return words;
}

// {"Packet", "Surprise"} gives "Packet and Surprise"; words past the third are not used.
QString JoinSlotWords(const QStringList& words) {
    switch (words.size()) {
    case 0:
        return {};
    case 1:
        return words[0];
    case 2:
        return SoundSlotTexts::tr("%1 and %2").arg(words[0], words[1]);
    default:
        return SoundSlotTexts::tr("%1, %2 and %3").arg(words[0], words[1], words[2]);
    }
}

// Both %2 markers receive joinedWords; lines break with CRLF.
QString RemoveRefusalText(const QString& name, const QString& joinedWords) {
    return SoundSlotTexts::tr(
               "Can't remove %1 sound.\r\n\r\n"
               "The sound you want to remove is selected as %2 sound.\r\n"
               "In order to remove it you must first clear the %2 sound selection\r\n"
               "in main menu window (Zadad).")
        .arg(name, joinedWords);
}

QString RemoveQuestionText(const QString& name) {
    return SoundSlotTexts::tr("Are you sure you want to remove %1 sound?").arg(name);
}

QString ImportOverwriteText() {
    return SoundSlotTexts::tr(
        "The sound you try to import is already in the list!\r\nWould you like to overwrite it?");
}

QString DropOverwriteText() {
    return SoundSlotTexts::tr(
        "The sound you try to import is already in the sound list!\r\nWould you "
        "like to overwrite it?");
}

// The upper-cased extension matches ".mp3", "x.Mp3" or ".AU". The cases are disjoint, so the
// result holds at most one notice, and .mid or an empty extension gives none.
QVector<SoundTypeNotice> SoundTypeNotices(const QString& name) {
    QVector<SoundTypeNotice> notices;
    const QString ext = ExtractFileExt(name).toUpper();
    if (ext == QLatin1String(".MP3"))
        notices.append(
            {171,
             SoundSlotTexts::tr("Choosing an Mp3 file type sound can increase the Surprise "
                                "file size\r\nand may it not play on all computers.\r\n\r\n"
                                "Is recommended to use MID file type sounds."),
             QStringLiteral("MsgMp3TypeUsingFiles")});
    if (ext == QLatin1String(".WAV") || ext == QLatin1String(".AU"))
        notices.append(
            {156,
             SoundSlotTexts::tr("Choosing an WAV or AU file type sound can increase the "
                                "Surprise file size.\r\n\r\nIs recommended to use MID file "
                                "type sounds."),
             QStringLiteral("MsgWavAuTypeUsingFiles")});
    return notices;
}
