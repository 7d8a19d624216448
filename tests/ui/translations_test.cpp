/*
 * Checks the shipped translation files from two sides. The first test parses each one into
 * messages and looks for unfinished texts, wrong numbers of plural forms, empty forms and lost
 * placeholders; the second runs the update script on copies and compares message keys, so it needs
 * the script and lupdate at hand. Both gather their faults in a list and fail once at the end, so
 * that one run names them all.
 */
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <QtTest>

#include <map>

namespace {

// The key tells messages apart. Forms has one entry for a plain message and one per plural form
// for a numerus message. Type is empty for a finished translation and otherwise holds the file's
// own word, such as unfinished.
struct TMessage
{
    QString Key; // context, source and comment
    QString Source;
    bool Numerus = false;
    QString Type;
    QStringList Forms;
};

struct TTsFile
{
    QString Language;
    QList<TMessage> Messages;
};

// The text of the element the reader stands on; lupdate writes a carriage return as <byte value="xd"/>.
QString ElementText(QXmlStreamReader& xml)
{
    QString text;
    // Ends on the element's closing tag, so the caller can simply read on from there.
    while (xml.readNext() != QXmlStreamReader::EndElement && !xml.atEnd()) {
        if (xml.isCharacters()) {
            text += xml.text();
        } else if (xml.isStartElement()) {
            // The value is x and a hexadecimal number: for xd, dropping the x leaves d, which is
            // 13, the carriage return.
            text += QChar(xml.attributes().value(QLatin1String("value")).mid(1).toUShort(nullptr, 16));
            // Passes the closing tag of the inner element, which the loop would otherwise take for
            // the end of the whole text.
            xml.skipCurrentElement();
        }
    }
    return text;
}

// Reads in one pass and relies on the order in the file: the context name before its messages, and
// within a message source, comment, translation. The message is stored at its translation, when
// the key is complete. A file that cannot be opened or parsed ends the run, so a cut-off file
// never passes for a short one.
TTsFile ReadTs(const QString& path)

{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    TTsFile ts;
    QXmlStreamReader xml(&file);
    QString context;
    TMessage message;
    while (!xml.atEnd()) {
        xml.readNext();
        if (!xml.isStartElement())
            continue;
        const auto name = xml.name();
        if (name == u"TS") {
            ts.Language = xml.attributes().value(QLatin1String("language")).toString();
        } else if (name == u"name") {
            context = ElementText(xml);
        } else if (name == u"message") {
            message = TMessage{};
            message.Numerus = xml.attributes().value(QLatin1String("numerus")) == u"yes";
            message.Key = context;
        } else if (name == u"source") {
            message.Source = ElementText(xml);
            // The separator is a control character not found in ordinary text, so context, source
            // and comment cannot run into each other and make two keys alike.
            message.Key += u'\x1f' + message.Source;
        } else if (name == u"comment") {
            message.Key += u'\x1f' + ElementText(xml);
        } else if (name == u"translation") {
            // Read first, because fetching the text moves the reader off this element and its
            // attributes.
            message.Type = xml.attributes().value(QLatin1String("type")).toString();
            if (!message.Numerus)
                message.Forms << ElementText(xml);
            else
                while (xml.readNextStartElement())
                    message.Forms << ElementText(xml);
            ts.Messages << message;
        }
    }
    if (xml.hasError())
        qFatal("%s: %s", qPrintable(path), qPrintable(xml.errorString()));
    return ts;
}

// How many plural forms a language has: the numerus forms each of its plural messages needs.
int PluralForms(const QString& language)
{
    // Looked up by the exact language code. A new language needs an entry here; without one the
    // count is 0, which the test reports as a fault.
    static const std::map<QString, int> forms = {
        {QStringLiteral("de"), 2}, {QStringLiteral("fr"), 2}, {QStringLiteral("es"), 2}, {QStringLiteral("ja"), 1}};
    const auto it = forms.find(language);
    return it == forms.end() ? 0 : it->second;
}

// %1, %n, %Ln and %d: a translation that loses one loses a value the window puts in.
QStringList Placeholders(const QString& text)
{
    static const QRegularExpression placeholder(QStringLiteral("%(L?n|\\d+|d)"));
    QStringList found;
    for (const QRegularExpressionMatch& match : placeholder.globalMatch(text))
        found << match.captured();
    // Sorted and without repeats, so a translation may change the order or use a value twice: "%2
    // of %1" matches "%1 of %2". A singular form that drops %n does not match.
    found.sort();
    found.removeDuplicates();
    return found;
}

QStringList ShippedFiles()
{
    // The source root is a string literal supplied by the build and joined to the folder name at
    // compile time.
    const QDir folder(QStringLiteral(PELORIX_SOURCE_ROOT "/translations"));
    QStringList files;
    for (const QString& name : folder.entryList({QStringLiteral("pelorix_*.ts")}, QDir::Files))
        files << folder.filePath(name);
    return files;
}

QString Shown(const TMessage& message)
{
    // Works on a copy, since replace changes the string it is called on.
    return QString(message.Key).replace(u'\x1f', QStringLiteral(" | "));
}

} // namespace

// Every shipped language translates every text of the sources, whole: a text without its translation
// would show English in the middle of the language.
class TranslationsTest : public QObject
{
    Q_OBJECT

private Q_SLOTS:
    void everyShippedTextIsTranslated()
    {
        const QStringList files = ShippedFiles();
        // Without this, a wrong folder would give an empty list and the test would pass with
        // nothing checked.
        QVERIFY(files.size() >= 4);
        QStringList faults;
        for (const QString& path : files) {
            const TTsFile ts = ReadTs(path);
            const QString where = QFileInfo(path).fileName() + QStringLiteral(": ");
            const int plurals = PluralForms(ts.Language);
            if (plurals == 0)
                faults << where + QStringLiteral("no plural form count known for \"%1\"").arg(ts.Language);
            for (const TMessage& message : ts.Messages) {
                if (!message.Type.isEmpty())
                    faults << where + message.Type + QStringLiteral(": ") + Shown(message);
                if (message.Numerus && message.Forms.size() != plurals)
                    faults << where + QStringLiteral("%1 plural forms: ").arg(message.Forms.size()) + Shown(message);
                for (const QString& form : message.Forms) {
                    if (form.isEmpty())
                        faults << where + QStringLiteral("empty: ") + Shown(message);
                    else if (Placeholders(form) != Placeholders(message.Source))
                        faults << where + QStringLiteral("placeholders differ: ") + Shown(message) +
                                      QStringLiteral(" -> ") + form;
                }
            }
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n')));
    }

    // lupdate over today's sources finds exactly the texts the shipped files translate: none missing (new,
    // unfinished) and none left over.
    void shippedFilesHoldTheTextsOfTheSources()
    {
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        QStringList copies;
        // The script gets only the copies, so the shipped files stay as they are and can be
        // compared afterwards.
        for (const QString& path : ShippedFiles()) {
            copies << scratch.filePath(QFileInfo(path).fileName());
            QVERIFY(QFile::copy(path, copies.last()));
        }
        QProcess update;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("LUPDATE"), QStringLiteral(PELORIX_LUPDATE));
        update.setProcessEnvironment(environment);
        update.start(QStringLiteral(PELORIX_SOURCE_ROOT "/scripts/update-translations"), copies);
        // Also false when the script cannot be started, not just when it takes more than two
        // minutes.
        QVERIFY(update.waitForFinished(120000));
        QVERIFY2(update.exitCode() == 0, update.readAllStandardError().constData());

        QStringList faults;
        for (const QString& copy : copies) {
            const QString name = QFileInfo(copy).fileName();
            QStringList shipped, fresh;
            // Finds the shipped file by the copy's name; both have the same one.
            for (const TMessage& message : ReadTs(ShippedFiles().filter(name).value(0)).Messages)
                shipped << message.Key;
            for (const TMessage& message : ReadTs(copy).Messages) {
                fresh << message.Key;
                if (message.Type == u"unfinished")
                    faults << name + QStringLiteral(": not translated: ") + Shown(message);
            }
            // The other direction: a key that is shipped but missing from the updated copy belongs
            // to a text the sources no longer have.
            for (const QString& key : shipped)
                if (!fresh.contains(key))
                    faults << name + QStringLiteral(": no longer in the sources: ") +
                                  QString(key).replace(u'\x1f', QStringLiteral(" | "));
        }
        QVERIFY2(faults.isEmpty(), qPrintable(faults.join(u'\n') + QStringLiteral(
                                       "\nRun scripts/update-translations and translate the new texts.")));
    }
};

// No window is opened, so a core application is enough and the test runs without a display.
QTEST_GUILESS_MAIN(TranslationsTest)
#include "translations_test.moc"
