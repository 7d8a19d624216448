#include "store/project.h"

#include "base/filetime.h"
#include "model/finderdata.h"
#include "store/settings.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QSet>
#include <QStringDecoder>
#include <QStringEncoder>
#include <QXmlStreamReader>

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>
#include <unordered_set>
#include <utility>

using namespace Qt::StringLiterals;

namespace {

// The protected flag of a scan folder, which a project keeps in an attribute of its own.
constexpr uint32_t ProtectedBit = 1U << ffProtected;
// The stored count leaves out these four bytes themselves: a text of 100 bytes makes a file of
// 104.
constexpr qsizetype LengthFieldSize = 4;
// Has to equal the length of TProject::ScrambleMarker, since UnscrambledXml cuts off this many
// characters after it has compared the marker itself.
constexpr qsizetype MarkerLength = 5;

// Error texts of Load name the file and say why it is not a project.
class TNotAProject
{
public:
    // Thrown at any depth of the reading code and caught in Load, which puts the file name in
    // front of the reason.
    explicit TNotAProject(QString reason) : Reason(std::move(reason)) {}
    QString Reason;
};

// Has to name the same characters as the switch in AppendEscaped: one missing here would be
// written raw whenever the text holds no other special character.
bool NeedsEscape(char16_t c)
{
    return c == u'&' || c == u'<' || c == u'>' || c == u'"' || c == u'\t' || c == u'\n' || c == u'\r';
}

// XML 1.0 cannot carry the other control characters nor the noncharacters U+FFFE and U+FFFF, neither raw
// nor as references, though file names here may hold them.
bool IsUnwritable(QChar c)
{
    // The test sees UTF-16 code units, so a character above U+FFFF arrives as two surrogates, both
    // below 0xFFFE, and passes.
    return (c.unicode() < u' ' && c != u'\t' && c != u'\n' && c != u'\r') || c.unicode() >= 0xFFFE;
}

bool HasUnwritable(const QString& text)
{
    return std::any_of(text.begin(), text.end(), IsUnwritable);
}

// The first text of the project that the XML cannot carry; empty when there is none.
QString UnwritableText(const QString& cacheName, const TFinderData& finder)
{
    if (HasUnwritable(cacheName))
        return cacheName;
    for (const auto& group : finder.Groups) {
        for (const TDImage* image : group->Members) {
            if (HasUnwritable(image->Path) || HasUnwritable(image->FileName))
                return image->FullName();
        }
    }
    for (const TScanFolder& folder : finder.Folders) {
        if (HasUnwritable(folder.Path))
            return folder.Path;
    }
    for (const QString& path : finder.SampleFiles) {
        if (HasUnwritable(path))
            return path;
    }
    return {};
}

// Serves attribute values and element text alike, so the double quote is escaped in both although
// only the attributes need it. "R&D" becomes "R&amp;D".
void AppendEscaped(QString& out, const QString& text)
{
    // A text with nothing to escape is appended whole, which spares it the loop over single units.
    if (std::none_of(text.begin(), text.end(), [](QChar c) { return NeedsEscape(c.unicode()); })) {
        out += text;
        return;
    }
    for (const QChar c : text) {
        switch (c.unicode()) {
        case u'&':
            out += u"&amp;"_s;
            break;
        case u'<':
            out += u"&lt;"_s;
            break;
        case u'>':
            out += u"&gt;"_s;
            break;
        case u'"':
            out += u"&quot;"_s;
            break;
        // Written raw, these would be changed by the reader's whitespace rules.
        case u'\t':
            out += u"&#9;"_s;
            break;
        case u'\n':
            out += u"&#10;"_s;
            break;
        case u'\r':
            out += u"&#13;"_s;
            break;
        default:
            out += c;
        }
    }
}

// The value goes out as it is, so this suits numbers and times only; a free text has to pass
// through AppendEscaped, as the path in AppendImage does.
void AppendAttribute(QString& out, QLatin1StringView name, const QString& value)
{
    out += name;
    out += u"=\""_s;
    out += value;
    out += u"\" "_s;
}

// The similarity fraction as a percent, computed in single precision like the value it shows.
QString PercentText(float similarity)
{
    // The single precision matters for the digits: 0.95f is really 0.94999998..., which times 100
    // rounds to exactly 95 as a float and is written "95", while a double product would be written
    // "94.9999988079071".
    const float percent = similarity * 100.0f;
    return QString::number(double(percent), 'g', 15);
}

// ReadImage looks the attributes up by name, so their order is free, but it demands each of them:
// leaving one out here would make files that Load rejects.
void AppendImage(QString& out, const TDImage& image)
{
    out += u"<I "_s;
    AppendAttribute(out, "FS"_L1, QString::number(image.FileSize));
    AppendAttribute(out, "W"_L1, QString::number(image.Width));
    AppendAttribute(out, "H"_L1, QString::number(image.Height));
    out += u"FN=\""_s;
    AppendEscaped(out, image.FullName());
    out += u"\" "_s;
    AppendAttribute(out, "C"_L1, QString::number(image.CheckState));
    AppendAttribute(out, "S"_L1, PercentText(image.Similarity));
    AppendAttribute(out, "CFD64"_L1, FileTimeToText(image.CreationTime));
    AppendAttribute(out, "FD64"_L1, FileTimeToText(image.FileTime));
    AppendAttribute(out, "AFD64"_L1, FileTimeToText(image.AccessTime));
    out += u"/>"_s;
}

QString Marker()
{
    return QString::fromLatin1(TProject::ScrambleMarker);
}

// XOR-s count code units with the two keys in turn; index is the position of the first unit in the text
// after the marker.
void ToggleScramble(QChar* units, qsizetype count, qsizetype index)
{
    // XOR undoes itself, so the same call scrambles and unscrambles as long as index is the same
    // both times. A "<" at index 0 goes from 0x3C to 0x17 with the first key, and 0x17 goes back
    // to 0x3C.
    for (qsizetype i = 0; i < count; ++i) {
        // The key names count positions from 1, the index from 0, hence the "odd" key for the even
        // indexes.
        const char16_t key = (index + i) % 2 == 0 ? TProject::ScrambleKeyOdd : TProject::ScrambleKeyEven;
        units[i] = QChar(char16_t(units[i].unicode() ^ key));
    }
}

// Builds the file bytes: the length field, the marker and the XML text scrambled and encoded piece by
// piece, so that the whole UTF-16 text never exists at once.
class TProjectFileWriter
{
public:
    // The first four bytes only hold the place of the length until Finish fills them in. The
    // marker follows unscrambled; it is plain ASCII, so its bytes are already UTF-8. expectedBytes
    // is just a reservation: a low estimate costs a reallocation, not correctness.
    explicit TProjectFileWriter(qsizetype expectedBytes)
    {
        bytes.reserve(expectedBytes);
        bytes.resize(LengthFieldSize);
        bytes += TProject::ScrambleMarker;
    }

    // The text waiting to be scrambled; append to it, then call Flush now and then.
    QString& Text() { return pending; }

    void Flush()
    {
        // The keys go on where the last piece stopped. After a piece with an odd number of units
        // the next one starts with the second key; restarting at 0 would garble the text for the
        // reader, which unscrambles it in one run.
        ToggleScramble(pending.data(), pending.size(), scrambled);
        scrambled += pending.size();
        const qsizetype used = bytes.size();
        // requiredSpace gives an upper bound, so the array is first made large enough and then cut
        // back to where the encoder stopped.
        bytes.resize(used + encoder.requiredSpace(pending.size()));
        char* end = encoder.appendToBuffer(bytes.data() + used, pending);
        bytes.truncate(end - bytes.data());
        // The string is emptied but keeps its buffer for the next piece, and the reference handed
        // out by Text() stays valid.
        pending.resize(0);
    }

    void FlushWhenFull()
    {
        // Checked between images or paths and not while one is appended, so a piece may run over
        // the limit by the last item.
        if (pending.size() >= ChunkLength)
            Flush();
    }

    // The finished file; empty when its text does not fit a 32-bit length.
    QByteArray Finish()
    {
        // Takes in what was appended since the last FlushWhenFull; without it the end of the XML
        // would be lost.
        Flush();
        const qsizetype length = bytes.size() - LengthFieldSize;
        // An empty result cannot be mistaken for a file, since a finished one holds at least the
        // length field and the marker.
        if (length > std::numeric_limits<int32_t>::max())
            return {};
        const auto field = static_cast<uint32_t>(length);
        // Shifting writes the low byte first on every processor: a length of 300 (0x12C) becomes
        // 2C 01 00 00.
        for (int i = 0; i < LengthFieldSize; ++i)
            bytes[i] = char((field >> (8 * i)) & 0xFF);
        // Gives the buffer away without a copy, so the writer is used up and Finish is called
        // once.
        return std::move(bytes);
    }

private:
    static constexpr qsizetype ChunkLength = 65536;

    QByteArray bytes;
    QString pending;
    qsizetype scrambled = 0;
    // Keeps a surrogate pair that a chunk boundary splits.
    QStringEncoder encoder{QStringEncoder::Utf8};
};

// Room for the whole file, so that it is never copied while it grows; paths are taken as one byte a
// character, which holds for most.
qsizetype EstimatedBytes(const QString& cacheName, const TFinderData& finder)
{
    constexpr qsizetype FixedPerImage = 200; // the attributes besides the path, escapes of a few characters
    qsizetype length = 200 + cacheName.size() * 3;
    for (const auto& group : finder.Groups) {
        length += 20;
        for (const TDImage* image : group->Members)
            length += FixedPerImage + image->Path.size() + image->FileName.size();
    }
    for (const TScanFolder& folder : finder.Folders)
        length += 40 + folder.Path.size() * 3;
    for (const QString& path : finder.SampleFiles)
        length += 40 + path.size() * 3;
    return length;
}

// The members a catalog listed, so that loading keeps them though they lie outside the project's folders.
void AppendCatalogImages(TProjectFileWriter& writer, const TFinderData& finder)
{
    const QStringList& catalog = finder.CatalogFiles();
    if (catalog.isEmpty())
        return;
    QString& out = writer.Text();
    out += u"<CatalogImages>"_s;
    for (const auto& group : finder.Groups) {
        for (const TDImage* image : group->Members) {
            const QString path = image->FullName();
            if (!std::binary_search(catalog.begin(), catalog.end(), path))
                continue;
            out += u"<CatalogImage>"_s;
            AppendEscaped(out, path);
            out += u"</CatalogImage>"_s;
            writer.FlushWhenFull();
        }
    }
    out += u"</CatalogImages>"_s;
}

// The whole project file; empty when it is too large for its length field.
QByteArray ProjectFileBytes(const QString& cacheName, const TFinderData& finder,
                            const TProject::TMessagePump& pump)
{
    TProjectFileWriter writer(EstimatedBytes(cacheName, finder));
    QString& out = writer.Text();
    out += u"<?xml version=\"1.0\" encoding=\"UTF-8\"?><Project><CacheName>"_s;
    AppendEscaped(out, cacheName);
    out += u"</CacheName>"_s;
    int written = 0;
    for (const auto& group : finder.Groups) {
        out += u"<G ID=\""_s + QString::number(group->GroupNumber) + u"\">"_s;
        for (const TDImage* image : group->Members) {
            AppendImage(out, *image);
            writer.FlushWhenFull();
            if (++written % TProject::PumpInterval == 0 && pump)
                pump();
        }
        out += u"</G>"_s;
    }
    out += u"<Folders>"_s;
    for (const TScanFolder& folder : finder.Folders) {
        // Protection is a separate attribute, so that the folder flags stay those an older loader knows.
        out += u"<Folder V=\""_s + QString::number(folder.Flags & ~ProtectedBit) + u'"';
        if (folder.Flags & ProtectedBit)
            out += u" P=\"1\""_s;
        out += u'>';
        AppendEscaped(out, folder.Path);
        out += u"</Folder>"_s;
        writer.FlushWhenFull();
    }
    out += u"</Folders><SearchImages>"_s;
    for (const QString& path : finder.SampleFiles) {
        out += u"<SearchImage>"_s;
        AppendEscaped(out, path);
        out += u"</SearchImage>"_s;
        writer.FlushWhenFull();
    }
    out += u"</SearchImages>"_s;
    AppendCatalogImages(writer, finder);
    out += u"</Project>"_s;
    return writer.Finish();
}

QString SaveError(QSaveFile& file, const QByteArray& bytes)
{
    if (bytes.isEmpty())
        return QCoreApplication::translate("TProject", "The project is too large for the project file format.");
    if (!file.open(QIODevice::WriteOnly))
        return file.errorString();
    if (file.write(bytes) != bytes.size() || !file.commit())
        return file.errorString();
    return {};
}

// ---- Reading ----

struct TLoadedProject
{
    QString CacheName;
    std::vector<TScanFolder> Folders;
    QStringList SampleFiles;
    QStringList CatalogImages;
    std::vector<std::unique_ptr<TDGroup>> Groups;
    std::vector<std::shared_ptr<TDImage>> Images;
    QStringList Dropped;
};

// ".", ".." and doubled "/" resolved without asking the disk, which may no longer hold the file; a
// relative path stays relative. A path ending in "/" keeps it.
QString CanonicalPath(const QString& path)
{
    QString clean = QDir::cleanPath(path);
    if (path.endsWith(u'/') && !clean.endsWith(u'/'))
        clean += u'/';
    return clean;
}

qsizetype Utf8Length(QStringView text)
{
    // A UTF-16 unit takes one to three bytes, so most paths need no count.
    if (text.size() * 3 <= TProject::MaxPathBytes || text.size() > TProject::MaxPathBytes)
        return text.size();
    return text.toUtf8().size();
}

// An element with too many attributes is refused before the XML reader, whose time grows with the square
// of an element's attribute count, sees it. Attribute values cannot hold "<", so tags are found by it;
// markup that is not an element (comments, declarations) is passed over.
//
// Every value and text of a project is a number or a path, so a longer run of characters than the longest
// path written with every character escaped is refused here too, before the reader copies it.
constexpr qsizetype LongestRun = 6 * TProject::MaxPathBytes;

[[noreturn]] void RefuseLongPath()
{
    throw TNotAProject(QCoreApplication::translate("TProject", "The project is refused: a path is longer than the system limit of %1 bytes.").arg(
        TProject::MaxPathBytes));
}

// Checks the tag that starts at c (after its "<"); returns where it ends (its ">", or end).
const QChar* CheckTag(const QChar* c, const QChar* end)
{
    int count = 0;
    QChar quote;
    const QChar* quoteStart = c;
    for (; c != end && (quote != QChar() || *c != u'>'); ++c) {
        if (quote != QChar()) {
            if (*c == quote)
                quote = QChar();
            else if (c - quoteStart > LongestRun)
                RefuseLongPath();
        } else if (*c == u'"' || *c == u'\'') {
            quote = *c;
            quoteStart = c;
        } else if (*c == u'=' && ++count > TProject::MaxAttributes) {
            throw TNotAProject(QCoreApplication::translate("TProject", "The project is refused: an element has more than %1 attributes, far more "
                                                          "than a project holds.").arg(TProject::MaxAttributes));
        }
    }
    return c;
}

void CheckUnreasonableItems(const QString& xml)
{
    const QChar* c = xml.constData();
    const QChar* end = c + xml.size();
    const QChar* textStart = c;
    while (c != end) {
        if (*c++ != u'<') {
            if (c - textStart > LongestRun)
                RefuseLongPath();
            continue;
        }
        if (c != end && (c->isLetter() || *c == u'_'))
            c = CheckTag(c, end);
        textStart = c;
    }
}

// Whether a member may stay: under an outermost folder, or named by the sample or catalog list.
class TMemberCheck
{
public:
    explicit TMemberCheck(const TLoadedProject& project)
        : named(project.SampleFiles.begin(), project.SampleFiles.end())
    {
        named.unite(QSet<QString>(project.CatalogImages.begin(), project.CatalogImages.end()));
        for (const TScanFolder& folder : project.Folders)
            roots << folder.Path;
        roots.sort();
        roots.removeDuplicates();
        // Only the outermost folders decide; without the nested ones no root is a prefix of another, so
        // the one root that can hold a path is the last one sorted before it.
        QStringList outermost;
        for (const QString& root : roots) {
            if (outermost.isEmpty() || !root.startsWith(outermost.last()))
                outermost << root;
        }
        roots = outermost;
    }

    // Empty when the member may stay, else why not.
    QString Reason(const TDImage& image) const
    {
        const QString path = image.FullName();
        if (!TSettings::IsImageFileName(image.FileName))
            return u"not of a file type the program reads"_s;
        if (!named.contains(path) && !UnderARoot(path))
            return u"not under any of the project's folders"_s;
        return {};
    }

private:
    bool UnderARoot(const QString& path) const
    {
        const auto after = std::upper_bound(roots.begin(), roots.end(), path);
        return after != roots.begin() && path.startsWith(*(after - 1));
    }

    QSet<QString> named;
    QStringList roots;
};

// Leaves out the members that may not stay, and the groups they leave empty.
void DropStrangers(TLoadedProject& project)
{
    const TMemberCheck check(project);
    std::vector<std::unique_ptr<TDGroup>> kept;
    kept.reserve(project.Groups.size());
    std::unordered_set<const TDImage*> dropped;
    for (auto& group : project.Groups) {
        std::vector<TDImage*> members;
        for (TDImage* image : group->Members) {
            const QString reason = check.Reason(*image);
            if (reason.isEmpty()) {
                members.push_back(image);
            } else {
                project.Dropped << image->FullName() + u": "_s + reason;
                dropped.insert(image);
            }
        }
        if (members.size() == group->Members.size()) {
            kept.push_back(std::move(group));
            continue;
        }
        if (members.empty())
            continue;
        auto rebuilt = std::make_unique<TDGroup>();
        rebuilt->GroupNumber = group->GroupNumber;
        for (TDImage* image : members) {
            image->Group.store(rebuilt.get());
            rebuilt->Append(image);
        }
        kept.push_back(std::move(rebuilt));
    }
    project.Groups = std::move(kept);
    if (!dropped.empty())
        std::erase_if(project.Images, [&dropped](const auto& image) { return dropped.count(image.get()) > 0; });
}

QString ReadScrambledText(const QString& fileName)
{
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly))
        throw TNotAProject(QCoreApplication::translate("TProject", "The file cannot be read: %1").arg(file.errorString()));
    const QByteArray field = file.read(LengthFieldSize);
    if (field.size() < LengthFieldSize)
        throw TNotAProject(QCoreApplication::translate("TProject", "The file is too short to be a project."));
    uint32_t bits = 0;
    for (int i = 0; i < LengthFieldSize; ++i)
        bits |= uint32_t(uint8_t(field[i])) << (8 * i);
    const auto length = static_cast<int32_t>(bits);
    if (length < 0 || length > file.size() - LengthFieldSize)
        throw TNotAProject(QCoreApplication::translate("TProject", "The length of the project text does not match the file."));
    const QByteArray bytes = file.read(length);
    if (bytes.size() != length)
        throw TNotAProject(QCoreApplication::translate("TProject", "The file cannot be read: %1").arg(file.errorString()));
    QStringDecoder decoder(QStringDecoder::Utf8);
    QString text = decoder.decode(bytes);
    if (decoder.hasError())
        throw TNotAProject(QCoreApplication::translate("TProject", "The project text is not valid UTF-8."));
    return text;
}

QString UnscrambledXml(QString text)
{
    if (!text.startsWith(Marker()))
        throw TNotAProject(QCoreApplication::translate("TProject", "The file is not a project (its marker is missing)."));
    text.remove(0, MarkerLength);
    ToggleScramble(text.data(), text.size(), 0);
    return text;
}

class TProjectReader
{
public:
    TProjectReader(const QString& text, int resampleSize, const TProject::TLoadProgress& progress)
        : xml(text), textLength(std::max<qsizetype>(text.size(), 1)), resampleSize(resampleSize), progress(progress)
    {
    }

    TLoadedProject Read()
    {
        if (!xml.readNextStartElement() || xml.name() != u"Project"_s)
            Fail(QCoreApplication::translate("TProject", "The project element is missing."));
        while (xml.readNextStartElement()) {
            if (xml.name() == u"CacheName"_s)
                project.CacheName = xml.readElementText();
            else if (xml.name() == u"G"_s)
                ReadGroup();
            else if (xml.name() == u"Folders"_s)
                ReadFolders();
            else if (xml.name() == u"SearchImages"_s)
                ReadPathList(u"SearchImage"_s, project.SampleFiles);
            else if (xml.name() == u"CatalogImages"_s)
                ReadPathList(u"CatalogImage"_s, project.CatalogImages);
            else
                xml.skipCurrentElement();
        }
        while (!xml.atEnd())
            xml.readNext();
        CheckXml();
        return std::move(project);
    }

private:
    [[noreturn]] void Fail(const QString& reason) const
    {
        throw TNotAProject(QCoreApplication::translate("TProject", "The project text is damaged at line %1, column %2: %3").arg(xml.lineNumber())
                               .arg(xml.columnNumber())
                               .arg(reason));
    }

    void CheckXml() const
    {
        if (xml.hasError())
            Fail(xml.errorString());
    }

    // A path as the project will hold it, canonical; refused when no system call could take it.
    QString CheckedPath(QStringView path) const
    {
        if (Utf8Length(path) > TProject::MaxPathBytes)
            throw TNotAProject(QCoreApplication::translate("TProject", "The project is refused at line %1: a path is "
                                                                       "longer than the system limit of %2 bytes.")
                                   .arg(xml.lineNumber())

                                   .arg(TProject::MaxPathBytes));
        return CanonicalPath(path.toString());
    }

    void ReportProgress()
    {
        if (progress && ++imagesRead % TProject::PumpInterval == 0)
            progress(int(xml.characterOffset() * 100 / textLength));
    }

    // The view points into the attributes, so they have to outlive its use. A missing attribute
    // fails here, an empty one when its value is converted.
    QStringView Attribute(const QXmlStreamAttributes& attributes, QLatin1StringView name) const
    {
        if (!attributes.hasAttribute(name))
            Fail(u"attribute \"%1\" is missing."_s.arg(name));
        return attributes.value(name);
    }

    template <typename T>
    T Integer(const QXmlStreamAttributes& attributes, QLatin1StringView name, T lowest, T highest) const
    {
        bool valid = false;
        const qlonglong value = Attribute(attributes, name).toLongLong(&valid);
        // The range is checked before narrowing: a check state of 256 would otherwise turn into 0.
        // Both bounds have to fit a signed 64-bit number.
        if (!valid || value < qlonglong(lowest) || value > qlonglong(highest))
            Fail(u"attribute \"%1\" is not a valid number."_s.arg(name));
        return static_cast<T>(value);
    }

    TFileTime Time(const QXmlStreamAttributes& attributes, QLatin1StringView name) const
    {
        const std::optional<TFileTime> time = FileTimeFromText(Attribute(attributes, name));
        if (!time)
            Fail(u"attribute \"%1\" is not a valid time."_s.arg(name));
        return *time;
    }

    float Similarity(const QXmlStreamAttributes& attributes) const
    {
        bool valid = false;
        const double percent = Attribute(attributes, "S"_L1).toDouble(&valid);
        // A NaN has to be caught here, because both comparisons of the range check below are false
        // for it.
        if (!valid || !std::isfinite(percent))
            Fail(u"attribute \"S\" is not a valid number."_s);
        if (percent < 0 || percent > 100)
            Fail(u"attribute \"S\" is a similarity of %1 percent, outside 0 to 100."_s.arg(percent));
        // Reverses PercentText: "95" is divided as a double and rounded once, giving 0.95f again.
        return static_cast<float>(percent / 100.0);
    }

    void ReadGroup()
    {
        auto group = std::make_unique<TDGroup>();
        group->GroupNumber = Integer<int32_t>(xml.attributes(), "ID"_L1, std::numeric_limits<int32_t>::min(),
                                              std::numeric_limits<int32_t>::max());
        while (xml.readNextStartElement()) {
            if (xml.name() == u"I"_s) {
                if (TDImage* image = ReadImage(group.get()))
                    group->Append(image);
                ReportProgress();
            }
            xml.skipCurrentElement();
        }
        CheckXml();
        // A group without members holds nothing to show. A group of one is kept: an image search keeps a
        // sample that matched nothing, and a delete or move can leave one file of a group.
        if (group->Count() > 0)
            project.Groups.push_back(std::move(group));
    }

    TDImage* ReadImage(TDGroup* group)
    {
        const QXmlStreamAttributes attributes = xml.attributes();
        const QString path = CheckedPath(Attribute(attributes, "FN"_L1));
        const auto size = Integer<int64_t>(attributes, "FS"_L1, 0, std::numeric_limits<int64_t>::max());
        const TFileTime fileTime = Time(attributes, "FD64"_L1);
        // Given a size and time of 0 the record would read them from the disk; the saved values hold.
        auto image = std::make_shared<TDImage>(path, resampleSize, size, fileTime);
        image->FileSize = size;
        image->FileTime = fileTime;
        image->WriteTime = fileTime;
        image->Width = Integer<int32_t>(attributes, "W"_L1, 0, std::numeric_limits<int32_t>::max());
        image->Height = Integer<int32_t>(attributes, "H"_L1, 0, std::numeric_limits<int32_t>::max());
        image->CheckState = Integer<uint8_t>(attributes, "C"_L1, 0, 2);
        image->Similarity = Similarity(attributes);
        image->CreationTime = Time(attributes, "CFD64"_L1);
        image->AccessTime = Time(attributes, "AFD64"_L1);
        // The record would take a relative path as one of the working folder's.
        if (QDir::isRelativePath(path)) {
            project.Dropped << path + u": not an absolute path"_s;
            return nullptr;
        }
        image->Group.store(group);
        project.Images.push_back(image);
        return image.get();
    }

    void ReadFolders()
    {
        while (xml.readNextStartElement()) {
            if (xml.name() == u"Folder"_s) {
                auto flags = Integer<uint32_t>(xml.attributes(), "V"_L1, 0, std::numeric_limits<uint32_t>::max()) &
                             ~ProtectedBit;
                if (xml.attributes().value("P"_L1) == u"1"_s)
                    flags |= ProtectedBit;
                project.Folders.push_back({FolderPath(xml.readElementText()), flags});
            } else {
                xml.skipCurrentElement();
            }
        }
        CheckXml();
    }

    // Folders are compared as prefixes of file paths, so one without its trailing "/" would also take in
    // its namesakes ("/a/photos" and "/a/photos old/"); an empty one would stand for every file.
    QString FolderPath(const QString& text) const
    {
        CheckXml();
        if (text.isEmpty())
            Fail(u"a folder path is empty."_s);
        QString path = CheckedPath(text);
        if (QDir::isRelativePath(path))
            Fail(u"a folder path is not absolute."_s);
        if (!path.endsWith(u'/'))
            path += u'/';
        return path;
    }

    void ReadPathList(const QString& itemName, QStringList& list)
    {
        while (xml.readNextStartElement()) {
            if (xml.name() == itemName)
                list << CheckedPath(xml.readElementText());
            else
                xml.skipCurrentElement();
        }
        CheckXml();
    }

    QXmlStreamReader xml;
    qsizetype textLength;
    int resampleSize;
    const TProject::TLoadProgress& progress;
    int imagesRead = 0;
    // Filled step by step and moved out by Read, so a reader serves for one call.
    TLoadedProject project;
};

} // namespace

QString TProject::DroppedText() const
{
    if (Dropped.isEmpty())
        return {};
    QString text = QCoreApplication::translate("TProject", "These files were left out of the project:");
    for (qsizetype i = 0; i < std::min<qsizetype>(Dropped.size(), DroppedShown); ++i)
        text += u"\r\n"_s + Dropped[i];
    if (Dropped.size() > DroppedShown)
        text += u"\r\n"_s + QCoreApplication::translate("TProject", "... and %1 more.").arg(Dropped.size() - DroppedShown);
    return text;
}

bool TProject::Save(const TFinderData& finder, QString& errorText, const TMessagePump& pump) const
{
    QString error;
    const QString unwritable = UnwritableText(CacheName, finder);
    if (!unwritable.isEmpty()) {
        error =
            QCoreApplication::translate("TProject", "\"%1\" holds a control character or U+FFFE or U+FFFF, which a project file "
                                                "cannot store.").arg(
                unwritable);
    } else {
        QSaveFile file(FileName);
        error = SaveError(file, ProjectFileBytes(CacheName, finder, pump));
    }
    if (error.isEmpty())
        return true;
    errorText = QCoreApplication::translate("TProject", "Error while saving %1\r\n%2").arg(FileName, error);
    return false;
}

bool TProject::SaveAs(const QString& fileName, const TFinderData& finder, QString& errorText,
                      const TMessagePump& pump)
{
    FileName = fileName;
    return Save(finder, errorText, pump);
}

bool TProject::Load(const QString& fileName, TFinderData& finder, int resampleSize, QString& errorText,
                    const TLoadProgress& progress)
{
    TLoadedProject loaded;
    try {
        const QString xml = UnscrambledXml(ReadScrambledText(fileName));
        CheckUnreasonableItems(xml);
        loaded = TProjectReader(xml, resampleSize, progress).Read();
    } catch (const TNotAProject& error) {
        errorText = QCoreApplication::translate("TProject", "Error while opening %1\r\n%2").arg(fileName, error.Reason);
        return false;
    }
    DropStrangers(loaded);
    finder.Clear();
    finder.Folders = std::move(loaded.Folders);
    finder.SampleFiles = std::move(loaded.SampleFiles);
    // Kept, so that saving the project again keeps its catalog's members.
    loaded.CatalogImages.sort();
    for (const QString& path : loaded.CatalogImages)
        finder.AddCatalogFile(path);
    Dropped = std::move(loaded.Dropped);
    finder.Groups = std::move(loaded.Groups);
    finder.Images = std::move(loaded.Images);
    CacheName = loaded.CacheName;
    FileName = fileName;
    Modified = false;
    return true;
}
