#pragma once

#include <QString>

// The working folder paths, each absolute and ending in the separator. The
// program and its engines come from the installation; everything the user
// adds, edits or removes comes from the user's library.
struct AppFolders {
    QString ProgramFolder;
    QString LibraryFolder;
    QString EnginesFolder;
    QString PacketsRoot;
    QString SurprisesRoot;
    QString FontsFolder;
    QString SoundsFolder;
    QString TempRoot;
    QString BuildFolder; // empty until the first build starts

    // Every folder but TempRoot and BuildFolder: ProgramFolder and
    // EnginesFolder from the installation, the rest from the library.
    static AppFolders FromFolders(const QString& installation, const QString& library);
};

// The builder's choices and flags for this run. Never stored.
struct BuilderState {
    QString PacketSound;
    QString OpenEffectSound;
    QString SurpriseSound;
    QString OutputFileName;
    bool CompressedDelivery = true;
    bool ForWindows = false; // whom surprises are made for: a Windows PC or a Linux PC

    bool MailWebPage = true; // the mail hand-over attaches the web page
    // -2 means no series loaded; writing -2 forces the next series change to reload.
    int LoadedPacketsSeries = -2;
    int LoadedSurprisesSeries = -2;
    int LastBuildPacketsSeries = -1;
    int LastBuildSurprisesSeries = -1;
    int LastBuildPacket = -1;
    int LastBuildSurprise = -1;
    bool Built = false;
    bool Building = false;
};

// The process-wide records.
AppFolders& appFolders();
BuilderState& builderState();

// The temporary root's folder name under the user's temporary folder.
QString TempRootName();

// The settings value of whom surprises are made for: "Windows" for a Windows
// PC; absent (the default) for a Linux PC.
QString SurpriseForValue();

// The settings value of the mail option, stored as options that default to
// on are: "F" is off; anything else, or none, on.
extern const QString kMailWebPageValue;

// The settings value that says how the options are stored: absent in a
// store written by a program that stored the mail option "T" when on.
extern const QString kOptionsVersionValue;

// Brings a store written by an earlier program to the way options are
// stored now, once: there the mail option was off unless "T", so it becomes
// "F" unless it was "T" (which is deleted). A store with no value under
// either key is a new user's and keeps every default. Throws std::runtime_error when
// the store cannot be written; then nothing has been changed or marked.
void UpgradeStoredOptions();

// CompressedDelivery from "g1", OutputFileName from "g2", ForWindows from
// SurpriseForValue() and MailWebPage from kMailWebPageValue of the settings.
void ReadOptions(BuilderState& state);
