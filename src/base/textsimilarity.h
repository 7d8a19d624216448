#pragma once

#include <QString>

// How alike two texts are, from 0 to 1: 1 when they are equal ignoring letter case, else 1 - d / L, where L
// is the length of the longer text and d the case-sensitive edit distance in which inserting, deleting or
// substituting a character, or swapping two adjacent ones, each cost 1. Safe on any thread.
double TextSimilarity(const QString& a, const QString& b);
