#pragma once

#include "store/keepbestlist.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <unordered_map>
#include <vector>

class TDGroup;
class TDImage;

// Which file of a group "Keep the best copy" keeps, by an ordered criteria list, and why: the criteria that
// told the files apart one after another until one file was left. What a file's name, size and dates do not
// tell is read from the file when a criterion asks for it (its EXIF through a decoder worker, the JPEG
// quantisation tables from its first bytes) and remembered.
class TKeepBest
{
public:
    struct TStepReason
    {
        TKeepCriterion Criterion;
        QString Kept;   // "no border"
        QString Others; // "border 5 %"
        // How far the best file wins over the best of those this step set aside, in percent.
        double Lead = 100;
    };

    struct TChoice
    {
        // The file that stays; null when the group holds fewer than two files or the guard holds it back.
        TDImage* Kept = nullptr;
        std::vector<TStepReason> Steps; // the deciding criterion last
        bool Decided = false;           // false: files were still tied after every criterion
        bool HeldBack = false;          // the best file did not win by more than the margin

        // "kept: no border; others: border 5 %", one line per step, and what held the group back.
        QString Text() const;
    };

    explicit TKeepBest(const TKeepBestList& list);

    // Reads what the list needs of these images, on a thread per processor (ParallelFor): one file at a time
    // would keep the decoder workers waiting.
    void Read(const std::vector<const TDImage*>& images);
    TChoice Choose(const TDGroup& group);

    // What the list reads of a file, exposed for the tests.
    struct TFileFacts
    {
        int JpegQuality = 0; // 0: not a JPEG, or no tables
        int ExifFields = 0;  // of date taken, camera and GPS
        QStringList ExifNames;
        QDateTime Taken;     // invalid without an original date
    };
    const TFileFacts& FactsOf(const TDImage& image);

private:
    TFileFacts ReadFacts(const TDImage& image) const;
    bool Uses(TKeepCriterion criterion) const;

    TKeepBestList list;
    std::unordered_map<const TDImage*, TFileFacts> facts;
};
