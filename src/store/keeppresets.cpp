/*
 * Manages the named lists for keeping the best copy and remembers which one is current. The
 * shipped presets are always the base: loading lays the stored lists over them, and saving writes
 * only those that differ. The current name always refers to a list that is present, since
 * SetCurrent and Remove fall back to "Originals first", which cannot be removed.
 */
#include "store/keeppresets.h"

#include "base/registry.h"
#include "store/registryroot.h"

namespace {

const QString CurrentValue = QStringLiteral("Current");
const QString PresetPrefix = QStringLiteral("Preset:");

// The parse error is not passed on: a mistyped name in the steps would leave the default list
// under the shipped preset's name.
TKeepBestList ListOf(const char* steps)
{
    TKeepBestList list;
    QString error;
    list.ParseSteps(QLatin1String(steps), error);
    return list;
}

} // namespace

const QString TKeepPresets::OriginalsFirst = QStringLiteral("Originals first");
const QString TKeepPresets::SmallestFiles = QStringLiteral("Smallest files");
const QString TKeepPresets::LargestPictures = QStringLiteral("Largest pictures");

TKeepPresets::TKeepPresets() : presets(Shipped()), current(OriginalsFirst)
{
}

QString TKeepPresets::Key()
{
    return RegistryRoot + QStringLiteral("KeepBest");
}

std::map<QString, TKeepBestList> TKeepPresets::Shipped()
{
    return {{OriginalsFirst, TKeepBestList()},
            {SmallestFiles, ListOf("size:asc,pixels:desc,name,file-date:asc")},
            {LargestPictures, ListOf("pixels:desc,bytes-per-pixel:desc,size:desc,name,file-date:asc")}};
}

void TKeepPresets::Load()
{
    const TRegistry registry;
    presets = Shipped();
    for (const QString& value : registry.ValueNames(Key())) {
        // The bare prefix with no name after it is skipped, so no preset with an empty name comes
        // from the registry.
        if (value.startsWith(PresetPrefix) && value.size() > PresetPrefix.size())
            presets[value.mid(PresetPrefix.size())] =
                TKeepBestList::FromText(registry.ReadString(Key(), value, QString()));
    }
    // This comes after the presets are read, because SetCurrent accepts only a name that is
    // already in the map.
    SetCurrent(registry.ReadString(Key(), CurrentValue, OriginalsFirst));
}

void TKeepPresets::Save() const
{
    TRegistry registry;
    // All stored presets are deleted before the writing starts. Without this, a removed preset or
    // one set back to its shipped form would return at the next Load.
    for (const QString& value : registry.ValueNames(Key())) {
        if (value.startsWith(PresetPrefix))
            registry.DeleteValue(Key(), value);
    }
    // A shipped preset as it ships is not stored: a later version may improve it.
    const std::map<QString, TKeepBestList> shipped = Shipped();
    for (const auto& [name, list] : presets) {
        const auto original = shipped.find(name);
        if (original == shipped.end() || !(original->second == list))
            registry.WriteString(Key(), PresetPrefix + name, list.ToText());
    }
    registry.WriteString(Key(), CurrentValue, current);
    registry.Save();
}

QStringList TKeepPresets::Names() const
{
    QStringList names = {OriginalsFirst, SmallestFiles, LargestPictures};
    // The map yields its names sorted, so the user's presets follow the three shipped ones in that
    // order.
    for (const auto& entry : presets) {
        if (!names.contains(entry.first))
            names << entry.first;
    }
    return names;
}

TKeepBestList TKeepPresets::List(const QString& name) const
{
    const auto found = presets.find(name);
    return found == presets.end() ? TKeepBestList() : found->second;
}

void TKeepPresets::Put(const QString& name, const TKeepBestList& list)
{
    presets[name] = list;
}

void TKeepPresets::Remove(const QString& name)
{
    const std::map<QString, TKeepBestList> shipped = Shipped();
    const auto original = shipped.find(name);
    if (original != shipped.end())
        presets[name] = original->second;
    else
        presets.erase(name);
    // Erasing the user's list may have taken away the current one.
    if (!Has(current))
        current = OriginalsFirst;
}

void TKeepPresets::SetCurrent(const QString& name)
{
    current = Has(name) ? name : OriginalsFirst;
}

// Preset names are tried first, ignoring case, so a preset called "size" hides the one-item
// criteria list "size". On failure the caller's list is left unchanged.
bool TKeepPresets::Resolve(const QString& presetOrList, TKeepBestList& list, QString& error) const
{
    for (const QString& name : Names()) {
        if (name.compare(presetOrList.trimmed(), Qt::CaseInsensitive) == 0) {
            list = List(name);
            return true;
        }
    }
    TKeepBestList parsed;
    QString parseError;
    if (!parsed.ParseSteps(presetOrList, parseError)) {
        error = QStringLiteral("\"%1\" is no keep preset (%2) nor a criteria list: %3")
                    .arg(presetOrList, Names().join(QStringLiteral(", ")), parseError);
        return false;
    }
    list = parsed;
    return true;
}
