#pragma once

#include "engine/dfinder.h"

#include <initializer_list>

// Puts the images into a new group of the finder, both ways linked as a scan leaves them.
inline TDGroup* GroupImages(TDFinder& finder, std::initializer_list<TDImage*> members)
{
    TDGroup* group = finder.NewGroup();
    for (TDImage* image : members) {
        group->Append(image);
        image->Group = group;
    }
    return group;
}
