#pragma once

#include "store/keepbestlist.h"

#include <QString>
#include <QStringList>

#include <map>

class TRegistry;

// The named lists of "Keep the best copy" and which one the rule uses, kept in the registry key
// "/Software/Quarnel/Pelorix/KeepBest" (a value "Current" and one value "Preset:NAME" per list), beside the
// settings key, whose values stay as they are. Three presets ship; a shipped one edited and saved is the
// user's own from then on, and deleting it brings the shipped one back.
class TKeepPresets
{
public:
    // The shipped presets and the stored ones over them.
    TKeepPresets();

    static QString Key();
    static const QString OriginalsFirst;
    static const QString SmallestFiles;
    static const QString LargestPictures;
    static std::map<QString, TKeepBestList> Shipped();

    void Load();
    void Save() const;

    // Names in order, the shipped ones first.
    QStringList Names() const;
    bool Has(const QString& name) const { return presets.count(name) != 0; }
    // The named list; the "Originals first" list for a name not known.
    TKeepBestList List(const QString& name) const;
    void Put(const QString& name, const TKeepBestList& list);
    // Drops a user's list; a shipped name falls back to the shipped list.
    void Remove(const QString& name);

    // The list the rule uses.
    QString Current() const { return current; }
    void SetCurrent(const QString& name);
    TKeepBestList CurrentList() const { return List(current); }

    // A preset's name or an inline criteria list; false with a message when it is neither.
    bool Resolve(const QString& presetOrList, TKeepBestList& list, QString& error) const;

private:
    std::map<QString, TKeepBestList> presets;
    QString current;
};
