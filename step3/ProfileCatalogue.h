#pragma once
#include "step3/ProfileRecord.h"

#include <QDomElement>
#include <QList>
#include <QString>
#include <QStringList>

// The profiles the profile chooser offers, by category: read from the "*.glf" files of the
// user's profile folder and of the program's, kept in memory, changed and removed by file
// path. No widgets.
//
// Categories, in this order: 0 "All Profiles" (stands for all the others and normally holds
// none of its own), 1 "User-Defined" (the profiles the user saved; title "My Profiles"),
// 2 "Edit", 3 "Output".
class CProfileCatalogue
{
public:
    CProfileCatalogue();

    // <Documents>/Glimmerset/Profiles, then the "Profiles" folder beside the program's data.
    static QStringList DefaultFolders();

    // Reads every "*.glf" file (no folders, no links) of each folder in turn, by file name
    // ignoring case. A missing folder gives nothing.
    void ScanProfiles(const QStringList& folders);
    // True when the file was read and its root is "Profile"; every Properties block of class
    // "Profile" in it adds one record to the category it names.
    bool ReadProfileFile(const QString& path);
    void ReadProfileProperties(const QDomElement& block, const QString& path);

    const QList<SProfileCategory>& Categories() const { return categories; }
    // The profiles a category's view lists: category 0 lists 1, 2 and 3 in that order.
    QList<SProfileRecord> ProfilesOf(int category) const;
    // The record in that row of the category's view; an empty record when there is none.
    SProfileRecord GetProfileAt(int category, int row) const;
    // A profile the user may edit and delete: its Category is exactly "User-Defined".
    bool IsUserCategory(const SProfileRecord& record) const;

    // Replaces the record in that row of the category's view (found by position, so two
    // profiles of one name stay apart).
    void UpdateProfile(int category, int row, const SProfileRecord& record);
    // Forgets every record read from the file.
    void RemoveProfilesOf(const QString& filePath);

private:
    // The record's place in `categories`: (category index, position); false when none.
    bool Locate(int category, int row, int& found, int& position) const;

    QList<SProfileCategory> categories;
};
