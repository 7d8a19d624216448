/*
 * Matches text against masks in a single loop that backtracks only to the latest "*", so no
 * recursion is needed. MatchesWildcard handles "*" itself and hands every other mask element to
 * MatchElement, which tests one character and moves the mask position. WordMatches lower-cases
 * both sides first, because the matching compares characters exactly.
 */
#include "base/wordmatch.h"

namespace {

enum class TStep { Match, Mismatch, Invalid };

// Matches the mask element at position m (a literal, "?" or a set) against one character and moves m past it.
TStep MatchElement(QStringView mask, qsizetype& m, QChar c)
{
    if (mask[m] == u'?') {
        ++m;
        return TStep::Match;
    }
    if (mask[m] != u'[') {
        return mask[m++] == c ? TStep::Match : TStep::Mismatch;
    }
    qsizetype j = m + 1;
    const bool negated = j < mask.size() && mask[j] == u'!';
    if (negated)
        ++j;
    bool inSet = false;
    while (j < mask.size() && mask[j] != u']') {
        // A "-" makes a range only when a character other than "]" follows it, so "[a-]" holds "a"
        // and "-".
        if (j + 2 < mask.size() && mask[j + 1] == u'-' && mask[j + 2] != u']') {
            inSet = inSet || (c >= mask[j] && c <= mask[j + 2]);
            j += 3;
        } else {
            inSet = inSet || c == mask[j];
            ++j;
        }
    }
    if (j >= mask.size())
        return TStep::Invalid;
    m = j + 1;
    return inSet != negated ? TStep::Match : TStep::Mismatch;
}

} // namespace

bool MatchesWildcard(QStringView text, QStringView mask)
{
    qsizetype t = 0;
    qsizetype m = 0;
    // Where the last "*" resumes in the mask, and the text position it has swallowed up to.
    qsizetype starMask = -1;
    qsizetype starText = 0;
    while (t < text.size()) {
        if (m < mask.size() && mask[m] == u'*') {
            starMask = ++m;
            starText = t;
            continue;
        }
        if (m < mask.size()) {
            qsizetype next = m;
            const TStep step = MatchElement(mask, next, text[t]);
            if (step == TStep::Invalid)
                return false;
            if (step == TStep::Match) {
                m = next;
                ++t;
                continue;
            }
        }
        if (starMask < 0)
            return false;
        // Gives the star one more character and retries: "*ab" on "aab" fails at the second "a",
        // then matches from text position 1.
        m = starMask;
        t = ++starText;
    }
    // Stars left over match the empty rest, so "a*" matches "a".
    while (m < mask.size() && mask[m] == u'*')
        ++m;
    return m == mask.size();
}

bool WordMatches(const QString& subject, const QString& word)
{
    if (word.isEmpty())
        return false;
    const QString lowerSubject = subject.toLower();
    const QString lowerWord = word.toLower();
    return lowerSubject.contains(lowerWord) || MatchesWildcard(lowerSubject, lowerWord);
}
