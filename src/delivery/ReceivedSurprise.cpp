#include "delivery/ReceivedSurprise.h"

#include "core/gUtils.h"
#include "surprise/BuildProcedure.h"
#include "surprise/SurpriseContainer.h"
#include "surprise/SurpriseValidation.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace {

struct ReceivedTexts {
    Q_DECLARE_TR_FUNCTIONS(ReceivedTexts)
};

} // namespace

ReceivedFile ExamineReceivedFile(const QString& path) {
    // Opening a pipe or a device would wait or read forever.
    if (!QFileInfo(path).isFile())
        return ReceivedFile::NotASurprise;
    try {
        ReadSurpriseRecord(path, kMaxSurpriseArchiveSize);
    } catch (const ContainerError&) {
        return ReceivedFile::NotASurprise;
    }
    return ReceivedFile::Surprise;
}

QString NotASurpriseMessage() {
    return ReceivedTexts::tr("This file is not a surprise made with Zorvane.");
}

PlayCommand PlayReceivedCommand(const QString& installationFolder, const QString& path) {
    // Absolute, so that a name beginning with '-' cannot pass for one of
    // the engine's toolkit options.
    return {IncludeBackslash(installationFolder) + QStringLiteral("Engines/") +
                EngineRelativePath(false),
            {QFileInfo(path).absoluteFilePath()}};
}
