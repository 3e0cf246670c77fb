/*
 * Locates the built surprise file and hands it over: either as it is or packed into a .zip beside
 * it. It also copies the file with its mode, proposes it to a save dialog, or starts it for
 * preview. Paths come from the global folders and builder state. The texts are the user messages
 * of the hand-over.
 */
#include "delivery/Delivery.h"

#include "core/gUtils.h"
#include "core/gVars.h"
#include "surprise/DataArchive.h"
#include "surprise/SurpriseContainer.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QProcess>

namespace {

// The translations of this file's texts are filed under this name.
struct DeliveryTexts {
    Q_DECLARE_TR_FUNCTIONS(DeliveryTexts)
};

} // namespace

QString BuiltFilePath(const AppFolders& folders, const BuilderState& state) {
    return folders.BuildFolder + state.OutputFileName;
}

// The extension is cut only when the last dot follows the last slash. "/b/Gift.exe" gives
// "/b/Gift.zip", while "/b.d/Gift" gives "/b.d/Gift.zip".
QString CompressedPath(const QString& builtFile) {
    const qsizetype slash = builtFile.lastIndexOf(QLatin1Char('/'));
    const qsizetype dot = builtFile.lastIndexOf(QLatin1Char('.'));
    const QString stem = dot > slash ? builtFile.left(dot) : builtFile;
    return stem + QStringLiteral(".zip");
}

QString NormalOrCompressed(const QString& builtFile, bool compressed) {
    if (!compressed)
        return builtFile;
    const QString zip = CompressedPath(builtFile);
    // The archive is made beside the built file, which stays where it is.
    MakeArchive({builtFile}, zip, QString());
    return zip;
}

// The incoming value of path is not read. It is overwritten with the file the current folders and
// state point to.
void NormalOrCompressed(QString& path) {
    const BuilderState& state = builderState();
    path = NormalOrCompressed(BuiltFilePath(appFolders(), state), state.CompressedDelivery);
}

bool CopyDeliveryFile(const QString& source, const QString& target) {
    return CopyFileWhole(source, target, true);
}

SaveAsProposal ProposeSaveAs(const QString& deliveryFile, bool compressed) {
    SaveAsProposal proposal;
    proposal.FileName = QFileInfo(deliveryFile).fileName();
    if (compressed) {
        proposal.NameFilter = DeliveryTexts::tr("Zip files (*.zip)");
        proposal.DefaultSuffix = QStringLiteral("zip");
    } else {
        proposal.NameFilter = DeliveryTexts::tr("Executable files (*.exe)");
        proposal.DefaultSuffix = QStringLiteral("exe");
    }
    return proposal;
}

bool PreviewBuiltFile(const QString& builtFile, const QString& localEngine) {
    if (!QFileInfo::exists(builtFile))
        return false;
    // A Windows-kind file is opened through the given local engine, with its path as the only
    // argument.
    if (!localEngine.isEmpty() && EngineKindOfFile(builtFile) == EngineKind::Windows)
        return QProcess::startDetached(localEngine, {builtFile});
    // The built file is a native program here; a shell open would hand the
    // ".exe" name to some other program.
    return QProcess::startDetached(builtFile, {});
}

QString DesktopNotFoundText() {
    return DeliveryTexts::tr("Desktop folder not found, use the save as method.");
}

QString DocumentsNotFoundText() {
    return DeliveryTexts::tr("My Documents folder not found, use Save As method.");
}

QString ReplaceQuestionText(const QString& target) {
    return DeliveryTexts::tr("%1 already exists.\r\nDo you want to replace it?").arg(target);
}
