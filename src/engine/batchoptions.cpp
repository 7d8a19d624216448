/*
 * Fills the option record switch by switch; parsing goes on after a failed check, so a missing
 * source list together with a blank result name ends as 3, not 1.
 */
#include "engine/batchoptions.h"

#include "base/commandline.h"

#include <QFileInfo>

TBatchOptions TBatchOptions::Parse(const QStringList& arguments)
{
    TBatchOptions options;
    GetParamValue(arguments, QStringLiteral("-src_list"), options.SrcListFile);
    if (!QFileInfo(options.SrcListFile).isFile())
        options.ExitCode = 1;
    GetParamValue(arguments, QStringLiteral("-target_list"), options.TargetListFile);
    GetParamValue(arguments, QStringLiteral("-log"), options.ResultFile);
    if (options.ResultFile.trimmed().isEmpty())
        options.ExitCode = 3;
    QString similarity;
    GetParamValue(arguments, QStringLiteral("-s"), similarity);
    // A value that fails this test is ignored without an error, leaving the default similarity.
    if (IsAllDigits(similarity))
        options.Similarity = similarity.toFloat();
    // Judged by whether the lookup succeeds; the path itself is not examined here.
    if (!GetParamValue(arguments, QStringLiteral("-db"), options.CachePath))
        options.ExitCode = 4;
    options.PSwitch = HasSwitch(arguments, QStringLiteral("-p"));
    return options;
}
