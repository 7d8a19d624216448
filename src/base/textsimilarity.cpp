/*
 * Scores two texts by edit distance relative to the longer length. Shared ends are trimmed first,
 * then the distance is computed with a single row of the table.
 */
#include "base/textsimilarity.h"

#include <QStringView>

#include <algorithm>
#include <vector>

namespace {

// Edit distance with adjacent swaps; s is the longer text.
qsizetype EditDistance(QStringView s, QStringView t)
{
    // s is at least as long as t and both shrink together, so testing t alone is enough.
    while (!t.isEmpty() && s.front() == t.front()) {
        s = s.mid(1);
        t = t.mid(1);
    }
    while (!t.isEmpty() && s.back() == t.back()) {
        s.chop(1);
        t.chop(1);
    }
    if (t.isEmpty())
        return s.size();

    const qsizetype m = t.size();
    std::vector<qsizetype> row(m + 1);
    for (qsizetype j = 0; j <= m; ++j)
        row[j] = j;
    for (qsizetype i = 1; i <= s.size(); ++i) {
        qsizetype left = i;
        qsizetype diagonal = i - 1;
        for (qsizetype j = 1; j <= m; ++j) {
            const QChar sc = s[i - 1];
            const QChar tc = t[j - 1];
            const bool swapped = i >= 2 && j >= 2 && sc == t[j - 2] && tc == s[i - 2];
            // For "ab" and "ba" the first mismatch costs 1 and the swap then takes the diagonal
            // unchanged, giving 1 in all.
            const qsizetype value = sc != tc && !swapped ? std::min({left, diagonal, row[j]}) + 1 : diagonal;
            diagonal = row[j];
            row[j] = value;
            left = value;
        }
    }
    return row[m];
}

} // namespace

double TextSimilarity(const QString& a, const QString& b)
{
    // Two empty texts end here, so the division below never has a zero length.
    if (a.compare(b, Qt::CaseInsensitive) == 0)
        return 1.0;
    const bool aIsLonger = a.size() >= b.size();
    const QString& s = aIsLonger ? a : b;
    const QString& t = aIsLonger ? b : a;
    return 1.0 - static_cast<double>(EditDistance(s, t)) / static_cast<double>(s.size());
}
