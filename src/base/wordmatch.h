#pragma once

#include <QString>
#include <QStringView>

// Whether the whole text matches a wildcard mask: "*" any run of characters (also across "/"), "?" exactly
// one character, "[abc]", "[a-z]" one character of the set, "[!abc]" one character not in it. Letter case
// counts. A mask with an unclosed set matches nothing.
bool MatchesWildcard(QStringView text, QStringView mask);

// The word rule of the exclusion, quick-check and scan filter rules: both lower-cased, the word matches
// when it occurs in the subject or when the whole subject matches it as a wildcard mask. An empty word
// matches nothing.
bool WordMatches(const QString& subject, const QString& word);
