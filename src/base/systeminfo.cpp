/*
 * Builds the host description for the log and sets two limits on the C library's heap.
 * SystemDescription reads each /proc file once and passes its text to the line builders, which do
 * no file access of their own. A file that cannot be read counts as empty text, so its values come
 * out as empty names or zeros and the description still has all its lines.
 */
#include "base/systeminfo.h"

#include "base/pathutils.h"
#include "buildversion.h"

#include <QCoreApplication>
#include <QFile>
#include <QStringList>
#include <QSysInfo>

#include <cmath>
#include <malloc.h>
#include <sys/sysinfo.h>

namespace {

const QString LineEnd = QStringLiteral("\r\n");

// The value of the first "key : value" line of a /proc text whose key is name; empty when there is none.
QString ProcValue(const QString& text, QStringView name)
{
    const QStringList lines = text.split(QLatin1Char('\n'));
    for (const QString& line : lines) {
        const qsizetype colon = line.indexOf(QLatin1Char(':'));
        // Trimming the key drops the tabs /proc puts before the colon. Only the first colon splits
        // the line, so the value may hold more of them.
        if (colon > 0 && QStringView(line).left(colon).trimmed() == name)
            return line.mid(colon + 1).trimmed();
    }
    return QString();
}

// The leading number of a /proc/meminfo value such as "16318412 kB".
double MemInfoNumber(const QString& memInfo, QStringView name)
{
    return ProcValue(memInfo, name).section(QLatin1Char(' '), 0, 0).toDouble();
}

QString ReadSystemFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QString();
    return QString::fromUtf8(file.readAll());
}

std::uint64_t TotalMemoryBytes()
{
    struct sysinfo info;
    if (::sysinfo(&info) != 0)
        return 0;
    // totalram counts blocks of mem_unit bytes; the cast comes first so that the product is
    // computed in 64 bits.
    return static_cast<std::uint64_t>(info.totalram) * info.mem_unit;
}

} // namespace

QString VersionText()
{
    return QStringLiteral("%1.%2.%3.%4")
        .arg(PELORIX_VERSION_MAJOR)
        .arg(PELORIX_VERSION_MINOR)
        .arg(PELORIX_VERSION_PATCH)
        .arg(PELORIX_VERSION_BUILD);
}

QString ApplicationDirectoryLine(const QString& programFolder)
{
    return QStringLiteral("Application Directory: ") + WithTrailingDelimiter(programFolder);
}

QString ProcessorLine(const QString& cpuInfo)
{
    const auto megahertz = std::llround(ProcValue(cpuInfo, u"cpu MHz").toDouble());
    return ProcValue(cpuInfo, u"model name") + QStringLiteral(", ") + QString::number(megahertz) +
           QStringLiteral("Mhz");
}

QString MemoryLine(std::uint64_t totalBytes)
{
    // The 1 is added before rounding: 8589934592 bytes give 8193, and a failed query (0 bytes)
    // gives 1.
    const auto megabytes = std::llround(static_cast<double>(totalBytes) / 1048576.0 + 1.0);
    return QString::number(megabytes) + QStringLiteral(" MB of RAM");
}

QString MemoryLoadLine(const QString& memInfo)
{
    const double total = MemInfoNumber(memInfo, u"MemTotal");
    const double available = MemInfoNumber(memInfo, u"MemAvailable");
    // With 16000000 total and 12000000 available this gives 25. A missing MemTotal reads as 0 and
    // would divide by zero without the test.
    const int percent = total > 0 ? static_cast<int>(std::lround((total - available) * 100.0 / total)) : 0;
    return QString::number(percent) + QStringLiteral("% memory in use");
}

QString SystemDescription()
{
    const QString cpuInfo = ReadSystemFile(QStringLiteral("/proc/cpuinfo"));
    const QString memInfo = ReadSystemFile(QStringLiteral("/proc/meminfo"));
    // QSysInfo reads PRETTY_NAME from /etc/os-release (or /usr/lib/os-release).
    const QStringList lines = {ApplicationDirectoryLine(QCoreApplication::applicationDirPath()),
                               QSysInfo::prettyProductName(), ProcessorLine(cpuInfo),
                               MemoryLine(TotalMemoryBytes()), MemoryLoadLine(memInfo)};
    // join puts line ends only between the lines, so the last one is added here.
    return lines.join(LineEnd) + LineEnd;
}

void ReturnFreeMemory()
{
    malloc_trim(0);
}

void LimitHeapArenas()
{
    // The limit governs the creation of new arenas and removes none, so it has to be set before
    // the threads start allocating.
    mallopt(M_ARENA_MAX, 2);
}
