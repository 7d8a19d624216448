#pragma once

class TDFinder;
class TFineLooks;
class TPairMatch;

// The second look of a compare stage: in each group whose first member needs one, the members that need one
// too stay only when they look the same as the first member (TFineLooks), since their signatures cannot tell
// two screenshots of one program apart. Those that leave make groups of their own by the same rule (the first
// that a leaver matches, by its signature and its look, takes it), or, where a group is a sample's or a
// source's (an image search, a batch run against targets), drop out. Only the pictures so judged are decoded
// again.
namespace SecondLook {

void SplitGroups(TDFinder& finder, const TPairMatch& match, bool regroup, TFineLooks& looks);

} // namespace SecondLook
