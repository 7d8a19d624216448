/*
 * Keeps a splitter's pane size in the registry below the root key. Save writes it and saves the
 * registry at once; Load checks the type first, so a text value counts as nothing stored.
 */
#include "store/splitterplacement.h"

#include "base/registry.h"
#include "store/registryroot.h"

std::optional<int> TSplitterPlacement::Load(const QString& subKey, const QString& valueName)
{
    const TRegistry registry;
    const QString key = RegistryRoot + subKey;
    if (registry.ValueType(key, valueName) != TRegistry::TValueType::Integer)
        return std::nullopt;
    const int32_t size = registry.ReadInteger(key, valueName, 0);
    if (size <= 0)
        return std::nullopt;
    return size;
}

void TSplitterPlacement::Save(const QString& subKey, const QString& valueName, int lastPaneSize)
{
    TRegistry registry;
    registry.WriteInteger(RegistryRoot + subKey, valueName, lastPaneSize);
    registry.Save();
}
