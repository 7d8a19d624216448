<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>Pelorix logo</source>
        <translation>Pelorix-Logo</translation>
    </message>
    <message>
        <source>For Linux</source>
        <translation>Für Linux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>TActionPage</name>
    <message>
        <source> Autocheck (Keeps unchecked one item per group) </source>
        <translation> Automatisch markieren (lässt je Gruppe eine Datei unmarkiert) </translation>
    </message>
    <message>
        <source>Autocheck images with:</source>
        <translation>Bilder automatisch markieren nach:</translation>
    </message>
    <message>
        <source>Autocheck images with</source>
        <translation>Bilder automatisch markieren nach</translation>
    </message>
    <message>
        <source>Criteria...</source>
        <translation>Kriterien...</translation>
    </message>
    <message>
        <source>What &quot;Keep the best copy&quot; keeps, in order</source>
        <translation>Was „Beste Kopie behalten“ behält, in dieser Reihenfolge</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Automatisch markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
    <message>
        <source>Exclude is OFF</source>
        <translation>Ausschließen ist AUS</translation>
    </message>
    <message>
        <source>The selected auto-check action is not applicable in equal files scan mode.</source>
        <translation>Die gewählte Regel für das automatische Markieren ist beim Suchen nach gleichen Dateien nicht anwendbar.</translation>
    </message>
    <message>
        <source>Exclude is ON</source>
        <translation>Ausschließen ist AN</translation>
    </message>
    <message>
        <source>Delete from Disk...</source>
        <translation>Von der Festplatte löschen...</translation>
    </message>
    <message>
        <source>Do you want to delete the selected files from disk?<byte value="xd"/>
They will not go to the trash and cannot be restored.</source>
        <translation>Möchten Sie die ausgewählten Dateien von der Festplatte löschen?<byte value="xd"/>
Sie kommen nicht in den Papierkorb und können nicht wiederhergestellt werden.</translation>
    </message>
</context>
<context>
    <name>TActionUndo</name>
    <message>
        <source>it is no longer at %1</source>
        <translation>sie liegt nicht mehr unter %1</translation>
    </message>
    <message>
        <source>%1 is no longer the file put there</source>
        <translation>%1 ist nicht mehr die dort abgelegte Datei</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>eine andere Datei hat ihren Platz eingenommen</translation>
    </message>
    <message>
        <source>restored: %1 -&gt; %2</source>
        <translation>wiederhergestellt: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not restored: %1: %2</source>
        <translation>nicht wiederhergestellt: %1: %2</translation>
    </message>
    <message>
        <source>the program ended while acting on it; it is at its place or in the trash</source>
        <translation>das Programm endete während der Aktion; sie liegt an ihrem Platz oder im Papierkorb</translation>
    </message>
    <message>
        <source>the program ended while acting on it; it is at its place or in the destination</source>
        <translation>das Programm endete während der Aktion; sie liegt an ihrem Platz oder im Ziel</translation>
    </message>
    <message>
        <source>its folder cannot be made again: %1</source>
        <translation>ihr Ordner kann nicht wieder angelegt werden: %1</translation>
    </message>
    <message>
        <source>another file has taken its place; it is at %1</source>
        <translation>eine andere Datei hat ihren Platz eingenommen; sie liegt unter %1</translation>
    </message>
</context>
<context>
    <name>TAutoCheck</name>
    <message>
        <source>Do not autocheck any images</source>
        <translation>Keine Bilder automatisch markieren</translation>
    </message>
    <message>
        <source>Smaller dimensions</source>
        <translation>Kleinere Abmessungen</translation>
    </message>
    <message>
        <source>Smaller file sizes if dimensions are equal</source>
        <translation>Kleinere Dateigröße bei gleichen Abmessungen</translation>
    </message>
    <message>
        <source>Smaller dimensions or smaller file sizes if dimensions are equal</source>
        <translation>Kleinere Abmessungen, bei gleichen Abmessungen kleinere Dateigröße</translation>
    </message>
    <message>
        <source>Smaller file sizes regardless of dimensions</source>
        <translation>Kleinere Dateigröße unabhängig von den Abmessungen</translation>
    </message>
    <message>
        <source>Larger file sizes regardless of dimensions</source>
        <translation>Größere Dateigröße unabhängig von den Abmessungen</translation>
    </message>
    <message>
        <source>Older dates</source>
        <translation>Ältere Datumsangaben</translation>
    </message>
    <message>
        <source>Newer dates</source>
        <translation>Neuere Datumsangaben</translation>
    </message>
    <message>
        <source>Longer file names</source>
        <translation>Längere Dateinamen</translation>
    </message>
    <message>
        <source>Shorter file names</source>
        <translation>Kürzere Dateinamen</translation>
    </message>
    <message>
        <source>Shorter paths</source>
        <translation>Kürzere Pfade</translation>
    </message>
    <message>
        <source>Longer paths</source>
        <translation>Längere Pfade</translation>
    </message>
    <message>
        <source>Keep the best copy</source>
        <translation>Beste Kopie behalten</translation>
    </message>
</context>
<context>
    <name>TBottomPageControl</name>
    <message>
        <source>Review</source>
        <translation>Prüfen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Multi Preview</source>
        <translation>Mehrfachvorschau</translation>
    </message>
    <message>
        <source>Auto shrink (Q)</source>
        <translation>Verkleinern (Q)</translation>
    </message>
    <message>
        <source>Auto stretch (W)</source>
        <translation>Vergrößern (W)</translation>
    </message>
    <message>
        <source>Smooth resize (E)</source>
        <translation>Glätten (E)</translation>
    </message>
    <message>
        <source>First in Group</source>
        <translation>Erste der Gruppe</translation>
    </message>
    <message>
        <source>Selected in Group</source>
        <translation>Ausgewählte der Gruppe</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>the accessible name of a preview&apos;s file name</comment>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <comment>the accessible name of a preview&apos;s facts</comment>
        <translation>Eigenschaften: %1</translation>
    </message>
    <message>
        <source>%1 (better)</source>
        <translation>%1 (besser)</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (abweichend)</translation>
    </message>
</context>
<context>
    <name>TBrowseForFoldersForm</name>
    <message>
        <source>Browse For Folders</source>
        <translation>Ordner durchsuchen</translation>
    </message>
    <message>
        <source>Check multiple folders or select one folder to add</source>
        <translation>Mehrere Ordner ankreuzen oder einen Ordner zum Hinzufügen auswählen</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Ordner:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Gehe zu</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t exist!</source>
        <translation>Der Ordner existiert nicht!</translation>
    </message>
    <message>
        <source>Please check or select at least one folder that you want to add.</source>
        <translation>Bitte kreuzen Sie mindestens einen Ordner an, den Sie hinzufügen möchten, oder wählen Sie ihn aus.</translation>
    </message>
</context>
<context>
    <name>TCacheChooser</name>
    <message>
        <source>Cache:</source>
        <translation>Cache:</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Delete cache file</source>
        <translation>Cache-Datei löschen</translation>
    </message>
    <message>
        <source>Do you want to delete cache %1?</source>
        <translation>Möchten Sie den Cache %1 löschen?</translation>
    </message>
    <message>
        <source>Cache file %1 doesn&apos;t exist!</source>
        <translation>Die Cache-Datei %1 existiert nicht!</translation>
    </message>
    <message>
        <source>Enter Cache Name</source>
        <translation>Cache-Namen eingeben</translation>
    </message>
    <message>
        <source>Cache Name</source>
        <translation>Cache-Name</translation>
    </message>
    <message>
        <source>Cache file %1 already exists!<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>Die Cache-Datei %1 existiert bereits!<byte value="xd"/>
Möchten Sie sie überschreiben?</translation>
    </message>
</context>
<context>
    <name>TCacheList</name>
    <message>
        <source>Cache name cannot be empty string.</source>
        <translation>Der Cache-Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Cache name cannot contain any of the following characters: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </source>
        <translation>Der Cache-Name darf keines der folgenden Zeichen enthalten: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Cannot create cache folder: %1</source>
        <translation>Der Cache-Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>&lt; No Cache &gt;</source>
        <translation>&lt; Kein Cache &gt;</translation>
    </message>
    <message>
        <source>&lt; New Cache &gt;</source>
        <translation>&lt; Neuer Cache &gt;</translation>
    </message>
</context>
<context>
    <name>TCatalogReader</name>
    <message>
        <source>Reading the catalog took longer than %1 seconds and was stopped.</source>
        <translation>Das Lesen des Katalogs dauerte länger als %1 Sekunden und wurde beendet.</translation>
    </message>
    <message>
        <source>Error opening database.<byte value="xd"/>
The database is in use - locked. Stop Lightroom and retry.</source>
        <translation>Fehler beim Öffnen der Datenbank.<byte value="xd"/>
Die Datenbank ist in Benutzung (gesperrt). Beenden Sie Lightroom und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Reading the catalog was stopped.</source>
        <translation>Das Lesen des Katalogs wurde beendet.</translation>
    </message>
</context>
<context>
    <name>TCloseQuestion</name>
    <message>
        <source>The project %1 has unsaved changes.<byte value="xd"/>
Do you want to save them before closing?</source>
        <translation>Das Projekt %1 hat ungespeicherte Änderungen.<byte value="xd"/>
Möchten Sie sie vor dem Schließen speichern?</translation>
    </message>
</context>
<context>
    <name>TCompareFacts</name>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Kompression</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Farbtiefe</translation>
    </message>
    <message>
        <source>Bits per Pixel</source>
        <translation>Bits pro Pixel</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>File Date</source>
        <translation>Dateidatum</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
</context>
<context>
    <name>TCompareFactsModel</name>
    <message>
        <source>differs</source>
        <comment>a fact of the two files that is not the same</comment>
        <translation>abweichend</translation>
    </message>
    <message>
        <source>better</source>
        <comment>a fact of the file that is the better one</comment>
        <translation>besser</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no value</comment>
        <translation>keine</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Eigenschaft</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
</context>
<context>
    <name>TCompareFoldersForm</name>
    <message>
        <source>Compare Folders</source>
        <translation>Ordner vergleichen</translation>
    </message>
    <message>
        <source>Source folder:</source>
        <translation>Quellordner:</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for the source folder</source>
        <translation>Quellordner suchen</translation>
    </message>
    <message>
        <source>Target folder(s):</source>
        <translation>Zielordner:</translation>
    </message>
    <message>
        <source>Target folders</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Hinzufügen...</translation>
    </message>
    <message>
        <source>Add target folders</source>
        <translation>Zielordner hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Select source folder</source>
        <translation>Quellordner auswählen</translation>
    </message>
    <message>
        <source>Select valid source folder first.</source>
        <translation>Wählen Sie zuerst einen gültigen Quellordner.</translation>
    </message>
    <message>
        <source>Please select source and target folders.</source>
        <translation>Bitte wählen Sie Quell- und Zielordner.</translation>
    </message>
    <message>
        <source>Source folder doesn&apos;t exist.</source>
        <translation>Der Quellordner existiert nicht.</translation>
    </message>
    <message>
        <source>Target folder %1 doesn&apos;t exist.</source>
        <translation>Der Zielordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>Source and target folders cannot be subfolders of each other.</source>
        <translation>Quell- und Zielordner dürfen keine Unterordner voneinander sein.</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Pictures and facts</source>
        <translation>Bilder und Eigenschaften</translation>
    </message>
    <message>
        <source>Facts of both files</source>
        <translation>Eigenschaften beider Dateien</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, Taste %2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>1:1 Each</source>
        <translation>Je 1:1</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Tauschen</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Nebeneinander</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Überblenden</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Differenz</translation>
    </message>
    <message>
        <source>Wipe position</source>
        <translation>Position der Trennlinie</translation>
    </message>
    <message>
        <source>As Stored</source>
        <translation>Wie gespeichert</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Keep Left</source>
        <translation>Links behalten</translation>
    </message>
    <message>
        <source>Keep Right</source>
        <translation>Rechts behalten</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Beide behalten</translation>
    </message>
    <message>
        <source>Next Pair</source>
        <translation>Nächstes Paar</translation>
    </message>
    <message>
        <source>Next Group</source>
        <translation>Nächste Gruppe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Left picture</source>
        <translation>Linkes Bild</translation>
    </message>
    <message>
        <source>Right picture</source>
        <translation>Rechtes Bild</translation>
    </message>
    <message>
        <source>Left file</source>
        <translation>Linke Datei</translation>
    </message>
    <message>
        <source>Right file</source>
        <translation>Rechte Datei</translation>
    </message>
    <message>
        <source>No further pair in the list.</source>
        <translation>Kein weiteres Paar in der Liste.</translation>
    </message>
    <message>
        <source>Lined up: %1</source>
        <translation>Ausgerichtet: %1</translation>
    </message>
    <message>
        <source>Shown as stored (A lines them up)</source>
        <translation>Wie gespeichert angezeigt (A richtet sie aus)</translation>
    </message>
    <message>
        <source>Mean difference %1 of 255, %2% of pixels differ visibly, white = %3</source>
        <translation>Mittlere Differenz %1 von 255, %2 % der Pixel sichtbar verschieden, Weiß = %3</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of the status line</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Compare - %1 / %2</source>
        <translation>Vergleichen – %1 / %2</translation>
    </message>
</context>
<context>
    <name>TDFinderThread</name>
    <message>
        <source>Cannot create cache: <byte value="xd"/>
%1</source>
        <translation>Der Cache kann nicht angelegt werden: <byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TDecidedPairs</name>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot keep the decision in %1: %2</source>
        <translation>Die Entscheidung kann nicht in %1 gespeichert werden: %2</translation>
    </message>
</context>
<context>
    <name>TDecisionFile</name>
    <message>
        <source>This is not a file of exported decisions.</source>
        <translation>Dies ist keine Datei mit exportierten Entscheidungen.</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 kann nicht gelesen werden</translation>
    </message>
</context>
<context>
    <name>TDecisionsForm</name>
    <message>
        <source>Pelorix decisions (*.pelrxdecisions);;All Files (*)</source>
        <translation>Pelorix-Entscheidungen (*.pelrxdecisions);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Marked not duplicates on %1</source>
        <translation>Am %1 als kein Duplikat markiert</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Entscheidungen</translation>
    </message>
    <message>
        <source>Decisions kept</source>
        <translation>Gespeicherte Entscheidungen</translation>
    </message>
    <message>
        <source>Pictures marked not duplicates</source>
        <translation>Als kein Duplikat markierte Bilder</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Undo All...</source>
        <translation>Alle rückgängig machen...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importieren...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>No decisions: every pair a scan finds is reported.</source>
        <translation>Keine Entscheidungen: Jedes Paar, das ein Suchlauf findet, wird gemeldet.</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions. Scans do not report these pictures together again; a group comes back only when a new file joins them.</source>
        <translation>
            <numerusform>%n Entscheidung. Suchläufe melden diese Bilder nicht mehr zusammen; eine Gruppe kommt nur zurück, wenn eine neue Datei hinzukommt.</numerusform>
            <numerusform>%n Entscheidungen. Suchläufe melden diese Bilder nicht mehr zusammen; eine Gruppe kommt nur zurück, wenn eine neue Datei hinzukommt.</numerusform>
        </translation>
    </message>
    <message>
        <source>The decision could not be undone.</source>
        <translation>Die Entscheidung konnte nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>The decisions could not be undone.</source>
        <translation>Die Entscheidungen konnten nicht rückgängig gemacht werden.</translation>
    </message>
    <message numerus="yes">
        <source>Undo all %n decisions? Scans will report those pictures as duplicates again.</source>
        <translation>
            <numerusform>Die %n Entscheidung rückgängig machen? Suchläufe melden diese Bilder dann wieder als Duplikate.</numerusform>
            <numerusform>Alle %n Entscheidungen rückgängig machen? Suchläufe melden diese Bilder dann wieder als Duplikate.</numerusform>
        </translation>
    </message>
    <message>
        <source>The decisions could not be imported.</source>
        <translation>Die Entscheidungen konnten nicht importiert werden.</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions of %1 could not be read and were left out.</source>
        <translation>
            <numerusform>%n Entscheidung aus %1 konnte nicht gelesen werden und wurde ausgelassen.</numerusform>
            <numerusform>%n Entscheidungen aus %1 konnten nicht gelesen werden und wurden ausgelassen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Decisions</source>
        <translation>Entscheidungen exportieren</translation>
    </message>
    <message>
        <source>Import Decisions</source>
        <translation>Entscheidungen importieren</translation>
    </message>
</context>
<context>
    <name>TDeleteFilesForm</name>
    <message>
        <source>Moving files to the trash...</source>
        <translation>Dateien werden in den Papierkorb verschoben...</translation>
    </message>
    <message>
        <source>Deleting files...</source>
        <translation>Dateien werden gelöscht...</translation>
    </message>
    <message>
        <source>Moving files...</source>
        <translation>Dateien werden verschoben...</translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Dateien werden kopiert...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Löschen...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Meldungen:</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Meldungen</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>Protokoll speichern...</translation>
    </message>
    <message>
        <source>Error Codes Information</source>
        <translation>Erklärung der Fehlercodes</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Anhalten</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %1 of %n files done, %2 skipped or failed.</source>
        <translation>
            <numerusform>Angehalten. %1 von %n Datei erledigt, %2 übersprungen oder fehlgeschlagen.</numerusform>
            <numerusform>Angehalten. %1 von %n Dateien erledigt, %2 übersprungen oder fehlgeschlagen.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %1 of %n files done, %2 skipped or failed.</source>
        <translation>
            <numerusform>Fertig. %1 von %n Datei erledigt, %2 übersprungen oder fehlgeschlagen.</numerusform>
            <numerusform>Fertig. %1 von %n Dateien erledigt, %2 übersprungen oder fehlgeschlagen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Protokoll speichern</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Textdateien (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Cannot save the log: %1</source>
        <translation>Das Protokoll kann nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>skipped: the file was left as it is, because it changed or went away after the scan, or because it is the last remaining file of its group.

failed: the system refused the step; the reason it gave follows the file name (for example &quot;Permission denied&quot;: you may not change that folder; &quot;No space left on device&quot;: the destination is full; &quot;no usable trash folder on its file system&quot;: the file&apos;s drive has no trash you may use). A file that failed is still where it was.

A move to another drive copies the file, checks the copy and only then removes the original.</source>
        <translation>übersprungen: Die Datei blieb unverändert, weil sie sich nach dem Suchlauf geändert hat oder verschwunden ist oder weil sie die letzte verbliebene Datei ihrer Gruppe ist.

fehlgeschlagen: Das System hat den Schritt verweigert; der angegebene Grund folgt auf den Dateinamen (zum Beispiel „Permission denied“: Sie dürfen diesen Ordner nicht ändern; „No space left on device“: das Ziel ist voll; „no usable trash folder on its file system“: das Laufwerk der Datei hat keinen Papierkorb, den Sie benutzen dürfen). Eine fehlgeschlagene Datei liegt noch dort, wo sie war.

Beim Verschieben auf ein anderes Laufwerk wird die Datei kopiert, die Kopie geprüft und erst dann das Original entfernt.</translation>
    </message>
    <message>
        <source>Replacing files with links...</source>
        <translation>Dateien werden durch Links ersetzt...</translation>
    </message>
</context>
<context>
    <name>TExcludeForm</name>
    <message>
        <source>Exclude Files From Auto Check</source>
        <translation>Dateien vom automatischen Markieren ausschließen</translation>
    </message>
    <message>
        <source> Do not autocheck files with these extensions </source>
        <translation> Dateien mit diesen Endungen nicht automatisch markieren </translation>
    </message>
    <message>
        <source> Do not autocheck </source>
        <translation> Nicht automatisch markieren </translation>
    </message>
    <message>
        <source>File size smaller than:</source>
        <translation>Dateigröße kleiner als:</translation>
    </message>
    <message>
        <source>File size bigger than:</source>
        <translation>Dateigröße größer als:</translation>
    </message>
    <message>
        <source>Files older than:</source>
        <translation>Dateien älter als:</translation>
    </message>
    <message>
        <source>Files newer than:</source>
        <translation>Dateien neuer als:</translation>
    </message>
    <message>
        <source>File names containing (separate the words with | )</source>
        <translation>Dateinamen, die enthalten (Wörter mit | trennen)</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>Wörter im Dateinamen</translation>
    </message>
    <message>
        <source>Match full path</source>
        <translation>Ganzen Pfad vergleichen</translation>
    </message>
    <message>
        <source>Note: File names support wildcards, e.g. DSC???? or DSC*</source>
        <translation>Hinweis: Dateinamen unterstützen Platzhalter, z. B. DSC???? oder DSC*</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TExifInfoModel</name>
    <message>
        <source>Tag Name</source>
        <translation>Tag-Name</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Wert</translation>
    </message>
</context>
<context>
    <name>TExifTags</name>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Benutzerkommentar</translation>
    </message>
    <message>
        <source>Camera Make</source>
        <translation>Kamerahersteller</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Kameramodell</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Künstler</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Original Date and Time</source>
        <translation>Ursprüngliches Datum und Uhrzeit</translation>
    </message>
    <message>
        <source>Digitized Date and Time</source>
        <translation>Digitalisierungsdatum und -uhrzeit</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Bildbreite</translation>
    </message>
    <message>
        <source>Image Height</source>
        <translation>Bildhöhe</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Camera Orientation</source>
        <translation>Kameraausrichtung</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Verschlusszeit</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Belichtungsprogramm</translation>
    </message>
    <message>
        <source>F-Stop</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Blendenwert</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Größter Blendenwert</translation>
    </message>
    <message>
        <source>ISO Speed Rating</source>
        <translation>ISO-Empfindlichkeit</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Digitaler Zoomfaktor</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Aufnahmeart</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Belichtungsmessung</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Brennweite (Kleinbild)</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Farbraum</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Sensortyp</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Szenentyp</translation>
    </message>
    <message>
        <source>Chroma Sample Point</source>
        <translation>Chroma-Abtastpunkt</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Belichtungskorrektur</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Belichtungsmodus</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Verstärkung</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Kontrast</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Sättigung</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Schärfe</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Focal Plane Resolution</source>
        <translation>Auflösung der Bildebene</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Dateiquelle</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Belichtungsindex</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Motiventfernung</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Motivbereich</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Motivposition</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Objektivhersteller</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Objektivmodell</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Objektiv-Seriennummer</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Name des Kamerabesitzers</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Seriennummer des Gehäuses</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>GPS-Breite</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>GPS-Länge</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>GPS-Höhe</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>GPS-Bildrichtung</translation>
    </message>
    <message>
        <source>GPS Movement Direction</source>
        <translation>GPS-Bewegungsrichtung</translation>
    </message>
    <message>
        <source>GPS Movement Speed</source>
        <translation>GPS-Geschwindigkeit</translation>
    </message>
    <message>
        <source>GPS Date and Time</source>
        <translation>GPS-Datum und -Uhrzeit</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>GPS-Satelliten</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>GPS-Version</translation>
    </message>
    <message>
        <source>Title (Windows)</source>
        <translation>Titel (Windows)</translation>
    </message>
    <message>
        <source>Comment (Windows)</source>
        <translation>Kommentar (Windows)</translation>
    </message>
    <message>
        <source>Author (Windows)</source>
        <translation>Autor (Windows)</translation>
    </message>
    <message>
        <source>Keywords (Windows)</source>
        <translation>Stichwörter (Windows)</translation>
    </message>
    <message>
        <source>Subject (Windows)</source>
        <translation>Betreff (Windows)</translation>
    </message>
    <message>
        <source>Rating (Windows)</source>
        <translation>Bewertung (Windows)</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Audiodatei</translation>
    </message>
    <message>
        <source>FlashPix Version</source>
        <translation>FlashPix-Version</translation>
    </message>
    <message>
        <source>EXIF Version</source>
        <translation>EXIF-Version</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Interoperabilitätsversion</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source> per inch</source>
        <translation> pro Zoll</translation>
    </message>
    <message>
        <source> per cm</source>
        <translation> pro cm</translation>
    </message>
    <message>
        <source>Rectangle of %1,%2 centered at %3,%4</source>
        <translation>Rechteck %1×%2 mit Mittelpunkt %3,%4</translation>
    </message>
    <message>
        <source>Circle of %1 centered at %2,%3</source>
        <translation>Kreis mit Durchmesser %1 und Mittelpunkt %2,%3</translation>
    </message>
    <message>
        <source>Point at %1,%2</source>
        <translation>Punkt bei %1,%2</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Weich</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Hart</translation>
    </message>
    <message>
        <source>Orientated Correctly</source>
        <translation>Richtig ausgerichtet</translation>
    </message>
    <message>
        <source>Horizontally Flipped</source>
        <translation>Horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Offset by 180°</source>
        <translation>Um 180° gedreht</translation>
    </message>
    <message>
        <source>Vertically Flipped</source>
        <translation>Vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Flipped Horiz. and Offset 90° CCW</source>
        <translation>Horizontal gespiegelt und um 90° gegen den Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>Offset by 90° CCW</source>
        <translation>Um 90° gegen den Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>Flipped Horiz. and Offset 90° CW</source>
        <translation>Horizontal gespiegelt und um 90° im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>Offset by 90° Clockwise</source>
        <translation>Um 90° im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuell</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Blendenpriorität</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Zeitpriorität</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Kreativprogramm</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Actionprogramm</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Porträtmodus</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Landschaftsmodus</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Nachtszene</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Durchschnitt</translation>
    </message>
    <message>
        <source>Center-weighted Average</source>
        <translation>Mittenbetont gewichtet</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Mehrfach-Spot</translation>
    </message>
    <message>
        <source>Multi-Segment</source>
        <translation>Mehrfeld</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Selektiv</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <source>Flourescent</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Glühlampe</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Normlicht A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Normlicht B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Normlicht C</translation>
    </message>
    <message>
        <source>D55</source>
        <translation>D55</translation>
    </message>
    <message>
        <source>D65</source>
        <translation>D65</translation>
    </message>
    <message>
        <source>D75</source>
        <translation>D75</translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation>Nicht verwendet</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Ausgelöst</translation>
    </message>
    <message>
        <source>Fired, No Strobe Return</source>
        <translation>Ausgelöst, kein Rücklicht erkannt</translation>
    </message>
    <message>
        <source>Fired, with Strobe Return</source>
        <translation>Ausgelöst, Rücklicht erkannt</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
    <message>
        <source>Single Chip Color Area</source>
        <translation>Ein-Chip-Farbsensor</translation>
    </message>
    <message>
        <source>Directly Photographed</source>
        <translation>Direkt fotografiert</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Data Point</source>
        <translation>Datenpunkt</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Automatische Belichtung</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>Manuelle Belichtung</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Belichtungsreihe</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Automatischer Weißabgleich</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>Manueller Weißabgleich</translation>
    </message>
    <message>
        <source>Low gain up</source>
        <translation>Geringe Verstärkung</translation>
    </message>
    <message>
        <source>High gain up</source>
        <translation>Hohe Verstärkung</translation>
    </message>
    <message>
        <source>Low gain down</source>
        <translation>Geringe Abschwächung</translation>
    </message>
    <message>
        <source>High gain down</source>
        <translation>Hohe Abschwächung</translation>
    </message>
    <message>
        <source>Low saturation</source>
        <translation>Geringe Sättigung</translation>
    </message>
    <message>
        <source>High saturation</source>
        <translation>Hohe Sättigung</translation>
    </message>
    <message>
        <source>Digital Still Camera</source>
        <translation>Digitale Fotokamera</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Makro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Nahaufnahme</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Fernaufnahme</translation>
    </message>
</context>
<context>
    <name>TExtensionListBox</name>
    <message>
        <source>Extensions</source>
        <translation>Endungen</translation>
    </message>
    <message>
        <source>Extension to add</source>
        <translation>Hinzuzufügende Endung</translation>
    </message>
    <message>
        <source>*.jpg</source>
        <translation>*.jpg</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
</context>
<context>
    <name>TFileActionBox</name>
    <message>
        <source> Delete, Move or Copy Files </source>
        <translation> Markierte Dateien löschen, verschieben oder kopieren </translation>
    </message>
    <message>
        <source>Action on checked files</source>
        <translation>Aktion für markierte Dateien</translation>
    </message>
    <message>
        <source>Delete Checked Files To Trash</source>
        <translation>Markierte Dateien in den Papierkorb</translation>
    </message>
    <message>
        <source>Delete Checked Files</source>
        <translation>Markierte Dateien löschen</translation>
    </message>
    <message>
        <source>Move Checked Files</source>
        <translation>Markierte Dateien verschieben</translation>
    </message>
    <message>
        <source>Copy Checked Files</source>
        <translation>Markierte Dateien kopieren</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Ausführen</translation>
    </message>
    <message>
        <source>Destination folder to move or copy the checked files:</source>
        <translation>Zielordner zum Verschieben oder Kopieren der markierten Dateien:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Zielordner</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Zielordner suchen</translation>
    </message>
    <message>
        <source>Keep folder structure</source>
        <translation>Ordnerstruktur beibehalten</translation>
    </message>
    <message>
        <source>Delete empty folders</source>
        <translation>Leere Ordner löschen</translation>
    </message>
    <message>
        <source>Select target folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
    <message>
        <source>Replace Checked Files with Hard Links</source>
        <translation>Markierte Dateien durch harte Links ersetzen</translation>
    </message>
    <message>
        <source>Make symbolic links instead of hard links</source>
        <translation>Symbolische statt harter Links anlegen</translation>
    </message>
</context>
<context>
    <name>TFileActionCommand</name>
    <message>
        <source>1 checked file matches no file of its group that stays unchecked: its picture may be lost.</source>
        <translation>1 markierte Datei stimmt mit keiner unmarkiert bleibenden Datei ihrer Gruppe überein: ihr Bild könnte verloren gehen.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked files match no file of their group that stays unchecked: their pictures may be lost.</source>
        <translation>
            <numerusform>%Ln markierte Datei stimmt mit keiner unmarkiert bleibenden Datei ihrer Gruppe überein: ihr Bild könnte verloren gehen.</numerusform>
            <numerusform>%Ln markierte Dateien stimmen mit keiner unmarkiert bleibenden Datei ihrer Gruppe überein: ihre Bilder könnten verloren gehen.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>There are no checked files.</source>
        <translation>Es sind keine Dateien markiert.</translation>
    </message>
    <message>
        <source>Please choose the destination folder to move or copy the checked files.</source>
        <translation>Bitte wählen Sie den Zielordner zum Verschieben oder Kopieren der markierten Dateien.</translation>
    </message>
    <message>
        <source>%1, %2 skipped or failed</source>
        <translation>%1, %2 übersprungen oder fehlgeschlagen</translation>
    </message>
    <message>
        <source>%1, stopped by the user</source>
        <translation>%1, vom Benutzer angehalten</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the end of the summary sentence</comment>
        <translation>%1.</translation>
    </message>
    <message>
        <source>The checked files will be moved to the folder<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Die markierten Dateien werden in diesen Ordner verschoben:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>All files of at least one group are marked.<byte value="xd"/>
If you continue, no file of such a group will be left in its folder.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>In mindestens einer Gruppe sind alle Dateien markiert.<byte value="xd"/>
Wenn Sie fortfahren, bleibt von einer solchen Gruppe keine Datei in ihrem Ordner.<byte value="xd"/>
<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files moved to the trash</source>
        <translation>
            <numerusform>%1 von %n Datei in den Papierkorb verschoben</numerusform>
            <numerusform>%1 von %n Dateien in den Papierkorb verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files deleted</source>
        <translation>
            <numerusform>%1 von %n Datei gelöscht</numerusform>
            <numerusform>%1 von %n Dateien gelöscht</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files moved</source>
        <translation>
            <numerusform>%1 von %n Datei verschoben</numerusform>
            <numerusform>%1 von %n Dateien verschoben</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files copied</source>
        <translation>
            <numerusform>%1 von %n Datei kopiert</numerusform>
            <numerusform>%1 von %n Dateien kopiert</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files replaced with links</source>
        <translation>
            <numerusform>%1 von %n Datei durch einen Link ersetzt</numerusform>
            <numerusform>%1 von %n Dateien durch Links ersetzt</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; it cannot be undone, as the action journal cannot be written</source>
        <translation>%1; das lässt sich nicht rückgängig machen, da das Aktionsprotokoll nicht geschrieben werden kann</translation>
    </message>
</context>
<context>
    <name>TFileActions</name>
    <message>
        <source>it is no longer there</source>
        <translation>sie ist nicht mehr vorhanden</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link now</source>
        <translation>ein Ordner auf ihrem Pfad ist jetzt ein symbolischer Link</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>sie ist keine normale Datei mehr</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>eine andere Datei hat ihren Platz eingenommen</translation>
    </message>
    <message>
        <source>it was changed after the scan</source>
        <translation>sie wurde nach dem Suchlauf geändert</translation>
    </message>
    <message>
        <source>trashed</source>
        <translation>in den Papierkorb verschoben</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>gelöscht</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>verschoben</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>kopiert</translation>
    </message>
    <message>
        <source>linked</source>
        <translation>verlinkt</translation>
    </message>
    <message>
        <source>would trash</source>
        <translation>würde in den Papierkorb verschieben</translation>
    </message>
    <message>
        <source>would delete</source>
        <translation>würde löschen</translation>
    </message>
    <message>
        <source>would move</source>
        <translation>würde verschieben</translation>
    </message>
    <message>
        <source>would copy</source>
        <translation>würde kopieren</translation>
    </message>
    <message>
        <source>would link</source>
        <translation>würde verlinken</translation>
    </message>
    <message>
        <source>skipped: %1: %2</source>
        <translation>übersprungen: %1: %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>fehlgeschlagen: %1: %2</translation>
    </message>
    <message>
        <source>it is in a protected folder</source>
        <translation>sie liegt in einem geschützten Ordner</translation>
    </message>
    <message>
        <source>it is the last remaining file of its group</source>
        <translation>sie ist die letzte verbliebene Datei ihrer Gruppe</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>kein Zielordner</translation>
    </message>
    <message>
        <source>its folder path leads out of the destination folder</source>
        <translation>ihr Ordnerpfad führt aus dem Zielordner hinaus</translation>
    </message>
    <message>
        <source>it is in the destination folder already</source>
        <translation>sie liegt bereits im Zielordner</translation>
    </message>
    <message>
        <source>no file of its group that stays unchecked is still as the scan saw it</source>
        <translation>keine unmarkiert bleibende Datei ihrer Gruppe ist noch so, wie der Suchlauf sie sah</translation>
    </message>
    <message>
        <source>it is that file already</source>
        <translation>sie ist bereits diese Datei</translation>
    </message>
    <message>
        <source>it is on another file system than %1</source>
        <translation>sie liegt auf einem anderen Dateisystem als %1</translation>
    </message>
    <message>
        <source>its bytes are no longer those of %1</source>
        <translation>ihre Bytes sind nicht mehr die von %1</translation>
    </message>
    <message>
        <source>it or %1 changed while being linked</source>
        <translation>sie oder %1 hat sich beim Verlinken geändert</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>der Ordner %1 kann nicht angelegt werden: %2</translation>
    </message>
    <message>
        <source>it changed before it could be copied</source>
        <translation>sie hat sich geändert, bevor sie kopiert werden konnte</translation>
    </message>
    <message>
        <source>it changed while being copied</source>
        <translation>sie hat sich beim Kopieren geändert</translation>
    </message>
    <message>
        <source>the original could not be removed after copying (%1); the copy was removed</source>
        <translation>das Original konnte nach dem Kopieren nicht entfernt werden (%1); die Kopie wurde entfernt</translation>
    </message>
    <message>
        <source>sidecar %1%2</source>
        <translation>Begleitdatei %1%2</translation>
    </message>
    <message>
        <source>sidecar %1 failed: %2</source>
        <translation>Begleitdatei %1 fehlgeschlagen: %2</translation>
    </message>
    <message>
        <source>the action journal could not record it (%1); undo will not put it back</source>
        <translation>das Aktionsprotokoll konnte sie nicht festhalten (%1); Rückgängig legt sie nicht zurück</translation>
    </message>
    <message>
        <source>the action journal cannot record it (%1), so it was left as it is</source>
        <translation>das Aktionsprotokoll kann sie nicht festhalten (%1), daher blieb sie unverändert</translation>
    </message>
</context>
<context>
    <name>TFileFacts</name>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Geändert am</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Erstellt am</translation>
    </message>
</context>
<context>
    <name>TFileRename</name>
    <message>
        <source>Please enter a new file name.</source>
        <translation>Bitte geben Sie einen neuen Dateinamen ein.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid file name.
A file name cannot contain &quot;/&quot;.</source>
        <translation>„%1“ ist kein gültiger Dateiname.
Ein Dateiname darf kein „/“ enthalten.</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists.</source>
        <translation>Eine Datei namens „%1“ existiert bereits.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.
%3</source>
        <translation>„%1“ kann nicht in „%2“ umbenannt werden.
%3</translation>
    </message>
</context>
<context>
    <name>TFilterForm</name>
    <message>
        <source>Supports wildcards, e.g. DSC???? or DSC*</source>
        <translation>Unterstützt Platzhalter, z. B. DSC???? oder DSC*</translation>
    </message>
    <message>
        <source>Filter Files And Folders</source>
        <translation>Dateien und Ordner filtern</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Match Folders </source>
        <translation> Ordner vergleichen </translation>
    </message>
    <message>
        <source>Names containing (separate with | )</source>
        <translation>Namen, die enthalten (mit | trennen)</translation>
    </message>
    <message>
        <source>Folder name words</source>
        <translation>Wörter im Ordnernamen</translation>
    </message>
    <message>
        <source> Match Files Extensions </source>
        <translation> Dateiendungen vergleichen </translation>
    </message>
    <message>
        <source> Match Files </source>
        <translation> Dateien vergleichen </translation>
    </message>
    <message>
        <source>File size smaller than:</source>
        <translation>Dateigröße kleiner als:</translation>
    </message>
    <message>
        <source>File size bigger than:</source>
        <translation>Dateigröße größer als:</translation>
    </message>
    <message>
        <source>Files older than:</source>
        <translation>Dateien älter als:</translation>
    </message>
    <message>
        <source>Files newer than:</source>
        <translation>Dateien neuer als:</translation>
    </message>
    <message>
        <source>File names (without extension)</source>
        <translation>Dateinamen (ohne Endung)</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>Wörter im Dateinamen</translation>
    </message>
    <message>
        <source>%1
Use | as file names separator</source>
        <translation>%1
| trennt Dateinamen</translation>
    </message>
    <message>
        <source> Mode </source>
        <translation> Modus </translation>
    </message>
    <message>
        <source>Exclude matches</source>
        <translation>Treffer ausschließen</translation>
    </message>
    <message>
        <source>Include only matches</source>
        <translation>Nur Treffer einschließen</translation>
    </message>
</context>
<context>
    <name>TFolderListBox</name>
    <message>
        <source>Folders</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ordner hinzufügen...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
</context>
<context>
    <name>TFoldersModel</name>
    <message>
        <source>Exclude from Auto-check</source>
        <translation>Vom automatischen Markieren ausschließen</translation>
    </message>
    <message>
        <source>Disable Self-scan</source>
        <translation>Selbstvergleich ausschalten</translation>
    </message>
    <message>
        <source> Folder (Drag&amp;Drop Folders Here)</source>
        <translation> Ordner (hierher ziehen)</translation>
    </message>
    <message>
        <source>Exclude from &quot;Auto-check&quot;
Items in this folder will not be marked
when &quot;Auto-check&quot; feature is used.</source>
        <translation>Vom „automatischen Markieren“ ausschließen
Dateien in diesem Ordner werden beim
„automatischen Markieren“ nicht markiert.</translation>
    </message>
    <message>
        <source>Disable &quot;Self-scan&quot;
Do not compare the items inside this folder with each other.
Compare them only with those in other folders.</source>
        <translation>„Selbstvergleich“ ausschalten
Dateien in diesem Ordner nicht miteinander vergleichen,
sondern nur mit denen in anderen Ordnern.</translation>
    </message>
    <message>
        <source>List of folders to be scanned.</source>
        <translation>Liste der zu durchsuchenden Ordner.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Protected
Files in this folder are never trashed, deleted, moved
or replaced by links. Copies may still be made.</source>
        <translation>Geschützt
Dateien in diesem Ordner werden nie in den Papierkorb verschoben,
gelöscht, verschoben oder durch Links ersetzt. Kopien sind möglich.</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Geschützt</translation>
    </message>
</context>
<context>
    <name>TFoldersPanel</name>
    <message>
        <source>Folders to Scan</source>
        <translation>Suchordner</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Unterordner durchsuchen</translation>
    </message>
    <message>
        <source>Help on the folder switches</source>
        <translation>Hilfe zu den Ordnerschaltern</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Include in Auto-check</source>
        <translation>Beim automatischen Markieren einbeziehen</translation>
    </message>
    <message>
        <source>Exclude from Auto-check</source>
        <translation>Vom automatischen Markieren ausschließen</translation>
    </message>
    <message>
        <source>Enable Self-scan</source>
        <translation>Selbstvergleich einschalten</translation>
    </message>
    <message>
        <source>Disable Self-scan</source>
        <translation>Selbstvergleich ausschalten</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Schützen</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Schutz aufheben</translation>
    </message>
</context>
<context>
    <name>TImageFacts</name>
    <message>
        <source>%1, quality %2</source>
        <translation>%1, Qualität %2</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n Bit</numerusform>
            <numerusform>%n Bit</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits x %1 channels</source>
        <translation>
            <numerusform>%n Bit × %1 Kanäle</numerusform>
            <numerusform>%n Bit × %1 Kanäle</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TInfoGrid</name>
    <message>
        <source>Image Information</source>
        <translation>Bildinformationen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
</context>
<context>
    <name>TKeepBestForm</name>
    <message>
        <source>Keep the best copy</source>
        <translation>Beste Kopie behalten</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Vorlage:</translation>
    </message>
    <message>
        <source> The first criterion that tells the files apart decides; ties fall to the next </source>
        <translation> Das erste Kriterium, das die Dateien unterscheidet, entscheidet; bei Gleichstand das nächste </translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Kriterien</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Nach oben</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Nach unten</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Richtung</translation>
    </message>
    <message>
        <source>Larger or newer first</source>
        <translation>Größere oder neuere zuerst</translation>
    </message>
    <message>
        <source>Smaller or older first</source>
        <translation>Kleinere oder ältere zuerst</translation>
    </message>
    <message>
        <source>Format order</source>
        <translation>Formatreihenfolge</translation>
    </message>
    <message>
        <source>Preferred folders</source>
        <translation>Bevorzugte Ordner</translation>
    </message>
    <message>
        <source>Folders to empty</source>
        <translation>Zu leerende Ordner</translation>
    </message>
    <message>
        <source>Copy marks in names</source>
        <translation>Kopie-Kennzeichen in Namen</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Vorsprung</translation>
    </message>
    <message>
        <source>Format order (best first, separate with , ):</source>
        <translation>Formatreihenfolge (bestes zuerst, mit , trennen):</translation>
    </message>
    <message>
        <source>Preferred folders (separate with | ):</source>
        <translation>Bevorzugte Ordner (mit | trennen):</translation>
    </message>
    <message>
        <source>Folders to empty (separate with | ):</source>
        <translation>Zu leerende Ordner (mit | trennen):</translation>
    </message>
    <message>
        <source>Copy marks in names (separate with | ):</source>
        <translation>Kopie-Kennzeichen in Namen (mit | trennen):</translation>
    </message>
    <message>
        <source>Check nothing unless the best wins by more than:</source>
        <translation>Nichts markieren, außer die beste gewinnt mit mehr als:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Als Vorlage speichern</translation>
    </message>
    <message>
        <source>Save as preset:</source>
        <translation>Als Vorlage speichern:</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Vorlage löschen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TKeepBestList</name>
    <message>
        <source>No border added</source>
        <translation>Kein Rand hinzugefügt</translation>
    </message>
    <message>
        <source>Not turned or mirrored against the others</source>
        <translation>Gegenüber den anderen nicht gedreht oder gespiegelt</translation>
    </message>
    <message>
        <source>Camera format, not a conversion of it</source>
        <translation>Kameraformat, keine Umwandlung davon</translation>
    </message>
    <message>
        <source>Not a lossy re-encode (JPEG quality)</source>
        <translation>Keine verlustbehaftete Neukodierung (JPEG-Qualität)</translation>
    </message>
    <message>
        <source>EXIF completeness (date taken, camera, GPS)</source>
        <translation>EXIF-Vollständigkeit (Aufnahmedatum, Kamera, GPS)</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixel</translation>
    </message>
    <message>
        <source>Format order</source>
        <translation>Formatreihenfolge</translation>
    </message>
    <message>
        <source>Name without copy marks</source>
        <translation>Name ohne Kopie-Kennzeichen</translation>
    </message>
    <message>
        <source>Preferred folders, not folders to empty</source>
        <translation>Bevorzugte Ordner, keine zu leerenden Ordner</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>File date</source>
        <translation>Dateidatum</translation>
    </message>
    <message>
        <source>Bytes per pixel within one format</source>
        <translation>Bytes pro Pixel innerhalb eines Formats</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>New Project</source>
        <translation>Neues Projekt</translation>
    </message>
    <message>
        <source>Open Project...</source>
        <translation>Projekt öffnen...</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation>Projekt speichern unter...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Suche beenden</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Ordner entfernen</translation>
    </message>
    <message>
        <source>Filter is OFF</source>
        <translation>Filter ist AUS</translation>
    </message>
    <message>
        <source>Set filtering options before running a scan.</source>
        <translation>Filteroptionen vor dem Suchlauf festlegen.</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Automatisch markieren</translation>
    </message>
    <message>
        <source>Auto Check Duplicates</source>
        <translation>Duplikate automatisch markieren</translation>
    </message>
    <message>
        <source>Quick Check</source>
        <translation>Schnellmarkierung</translation>
    </message>
    <message>
        <source>Compare Folders...</source>
        <translation>Ordner vergleichen...</translation>
    </message>
    <message>
        <source>Image Search</source>
        <translation>Bildsuche</translation>
    </message>
    <message>
        <source>Search for similar images by samples</source>
        <translation>Ähnliche Bilder anhand von Beispielen suchen</translation>
    </message>
    <message>
        <source>Scan Lightroom</source>
        <translation>Lightroom durchsuchen</translation>
    </message>
    <message>
        <source>Scan Lightroom Catalog File</source>
        <translation>Lightroom-Katalogdatei durchsuchen</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Wiederherstellen</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Einstellungen...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportieren...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Zuletzt geöffnet</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Suche</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Weitere Werkzeuge</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>Zur Homepage</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Support</translation>
    </message>
    <message>
        <source>FAQ (Frequently Asked Questions)</source>
        <translation>FAQ (häufig gestellte Fragen)</translation>
    </message>
    <message>
        <source>New Project</source>
        <comment>toolbar</comment>
        <translation>Neues
Projekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <comment>toolbar</comment>
        <translation>Projekt
öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <comment>toolbar</comment>
        <translation>Projekt
speichern</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <comment>toolbar</comment>
        <translation>Ordner
hinzufügen</translation>
    </message>
    <message>
        <source>Comp. Folders</source>
        <comment>toolbar</comment>
        <translation>Ordner-
vergleich</translation>
    </message>
    <message>
        <source>Image Search</source>
        <comment>toolbar</comment>
        <translation>Bildsuche</translation>
    </message>
    <message>
        <source>Scan Lightroom</source>
        <comment>toolbar</comment>
        <translation>Lightroom
durchsuchen</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <comment>toolbar</comment>
        <translation>Suche
starten</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <comment>toolbar</comment>
        <translation>Suche
beenden</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <comment>toolbar</comment>
        <translation>Automatisch
markieren</translation>
    </message>
    <message>
        <source>Quick Check</source>
        <comment>toolbar</comment>
        <translation>Schnell-
markierung</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>toolbar</comment>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Undo Last Action</source>
        <translation>Letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Put back what the last trash or move did</source>
        <translation>Zurücklegen, was das letzte Papierkorb-Verschieben oder Verschieben bewirkt hat</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>Decisions...</source>
        <translation>Entscheidungen...</translation>
    </message>
    <message>
        <source>The pictures you marked as not duplicates</source>
        <translation>Die Bilder, die Sie als kein Duplikat markiert haben</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Results and folders</source>
        <translation>Ergebnisse und Ordner</translation>
    </message>
</context>
<context>
    <name>TMessageDlg</name>
    <message>
        <source>&amp;Don&apos;t show this message again.</source>
        <translation>&amp;Diese Meldung nicht mehr anzeigen.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>JPEG Bitmap (*.jpg;*.jpeg;*.jpe;...)</source>
        <translation>JPEG-Bitmap (*.jpg;*.jpeg;*.jpe;...)</translation>
    </message>
    <message>
        <source>Compuserve Bitmap (*.gif)</source>
        <translation>CompuServe-Bitmap (*.gif)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>TIFF Bitmap (*.tif;*.tiff;*.fax;...)</source>
        <translation>TIFF-Bitmap (*.tif;*.tiff;*.fax;...)</translation>
    </message>
    <message>
        <source>JPEG2000 Files (*.jp2;*.j2k;*.jpc;...)</source>
        <translation>JPEG2000-Dateien (*.jp2;*.j2k;*.jpc;...)</translation>
    </message>
    <message>
        <source>Targa (*.tga;*.targa;...)</source>
        <translation>Targa (*.tga;*.targa;...)</translation>
    </message>
    <message>
        <source>Paintbrush (*.pcx)</source>
        <translation>Paintbrush (*.pcx)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp;*.dib;*.rle)</source>
        <translation>Windows-Bitmap (*.bmp;*.dib;*.rle)</translation>
    </message>
    <message>
        <source>Windows Metafile (*.wmf)</source>
        <translation>Windows-Metadatei (*.wmf)</translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile (*.emf)</source>
        <translation>Erweiterte Windows-Metadatei (*.emf)</translation>
    </message>
    <message>
        <source>Windows Icon (*.ico)</source>
        <translation>Windows-Symbol (*.ico)</translation>
    </message>
    <message>
        <source>Windows Cursor (*.cur)</source>
        <translation>Windows-Mauszeiger (*.cur)</translation>
    </message>
    <message>
        <source>Wireless Bitmap (*.wbmp)</source>
        <translation>Wireless Bitmap (*.wbmp)</translation>
    </message>
    <message>
        <source>Portable Pixmap (*.pxm;*.ppm;...)</source>
        <translation>Portable Pixmap (*.pxm;*.ppm;...)</translation>
    </message>
    <message>
        <source>Adobe Photoshop Files (*.psd)</source>
        <translation>Adobe-Photoshop-Dateien (*.psd)</translation>
    </message>
    <message>
        <source>Camera RAW (*.raw, ...)</source>
        <translation>Kamera-RAW (*.raw, ...)</translation>
    </message>
    <message>
        <source>DICOM Files (*.dcm;*.dicom;...)</source>
        <translation>DICOM-Dateien (*.dcm;*.dicom;...)</translation>
    </message>
    <message>
        <source>HDPhoto Files (*.hdp; *.wdp; *.jxr)</source>
        <translation>HD-Photo-Dateien (*.hdp; *.wdp; *.jxr)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP-Dateien (*.webp)</translation>
    </message>
    <message>
        <source>HEIC Files (*.heic; *.heif)</source>
        <translation>HEIC-Dateien (*.heic; *.heif)</translation>
    </message>
    <message>
        <source>AV1 Image File Format (*.avif)</source>
        <translation>AV1-Bilddateiformat (*.avif)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>Ähnlichkeit</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Spalten</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source> Program </source>
        <translation> Programm </translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>In den Infobereich minimieren</translation>
    </message>
    <message>
        <source>Load last project on program startup</source>
        <translation>Letztes Projekt beim Programmstart laden</translation>
    </message>
    <message>
        <source>Show user checked files in different color</source>
        <translation>Vom Benutzer markierte Dateien in anderer Farbe zeigen</translation>
    </message>
    <message>
        <source>Show user checked files in bold font</source>
        <translation>Vom Benutzer markierte Dateien fett zeigen</translation>
    </message>
    <message>
        <source>Remove from list groups containing single file after delete/move</source>
        <translation>Gruppen mit nur einer Datei nach Löschen/Verschieben aus der Liste entfernen</translation>
    </message>
    <message>
        <source>Show warning if all files in a group are marked upon delete/move</source>
        <translation>Warnen, wenn beim Löschen/Verschieben alle Dateien einer Gruppe markiert sind</translation>
    </message>
    <message>
        <source>Automatically adjust preview images orientation</source>
        <translation>Ausrichtung der Vorschaubilder automatisch anpassen</translation>
    </message>
    <message>
        <source>Enable logging</source>
        <translation>Protokoll führen</translation>
    </message>
    <message>
        <source>Quick load images</source>
        <translation>Bilder schnell laden</translation>
    </message>
    <message>
        <source>Process priority: </source>
        <translation>Prozesspriorität: </translation>
    </message>
    <message>
        <source>Process priority</source>
        <translation>Prozesspriorität</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Leerlauf</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Niedrigste</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Niedriger</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Höher</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Höchste</translation>
    </message>
    <message>
        <source>Cache files folder:</source>
        <translation>Ordner der Cache-Dateien:</translation>
    </message>
    <message>
        <source>Cache files folder</source>
        <translation>Ordner der Cache-Dateien</translation>
    </message>
    <message>
        <source>Browse for cache folder</source>
        <translation>Cache-Ordner suchen</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>the default cache folder</comment>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Move/delete sidecar files together with images (separate exts with |  )</source>
        <translation>Begleitdateien mit den Bildern verschieben/löschen (Endungen mit | trennen)</translation>
    </message>
    <message>
        <source>Sidecar file extensions</source>
        <translation>Endungen der Begleitdateien</translation>
    </message>
    <message>
        <source>Enter file extensions separated with &quot;|&quot;, for example: xmp|exf</source>
        <translation>Dateiendungen mit „|“ getrennt eingeben, zum Beispiel: xmp|exf</translation>
    </message>
    <message>
        <source> Advanced Compare </source>
        <translation> Erweiterter Vergleich </translation>
    </message>
    <message>
        <source>Rotated 90°</source>
        <translation>Um 90° gedreht</translation>
    </message>
    <message>
        <source>Rotated 180°</source>
        <translation>Um 180° gedreht</translation>
    </message>
    <message>
        <source>Rotated 270°</source>
        <translation>Um 270° gedreht</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>Horizontal gespiegelt</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Vertikal gespiegelt</translation>
    </message>
    <message>
        <source>Auto skew detection on documents</source>
        <translation>Schräglage bei Dokumenten erkennen</translation>
    </message>
    <message>
        <source>Recomennded only for scanned documents</source>
        <translation>Nur für gescannte Dokumente empfohlen</translation>
    </message>
    <message>
        <source>Detect images with solid borders</source>
        <translation>Bilder mit einfarbigem Rand erkennen</translation>
    </message>
    <message>
        <source>Confirm matches by colour and detail</source>
        <translation>Treffer durch Farbe und Details bestätigen</translation>
    </message>
    <message>
        <source>A pair that correlates is reported only when its colours, contrast and fine detail agree as well</source>
        <translation>Ein korrelierendes Paar wird nur gemeldet, wenn auch Farben, Kontrast und feine Details übereinstimmen</translation>
    </message>
    <message>
        <source>Precision level:</source>
        <translation>Genauigkeitsstufe:</translation>
    </message>
    <message>
        <source>Precision level</source>
        <translation>Genauigkeitsstufe</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Niedrig</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Hoch</translation>
    </message>
    <message>
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message>
        <source>Keep the best copy...</source>
        <translation>Beste Kopie behalten...</translation>
    </message>
    <message>
        <source> Search for file types </source>
        <translation> Nach diesen Dateitypen suchen </translation>
    </message>
    <message>
        <source>Search for file types</source>
        <translation>Nach diesen Dateitypen suchen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Alle abwählen</translation>
    </message>
    <message>
        <source> Supported extensions </source>
        <translation> Unterstützte Endungen </translation>
    </message>
    <message>
        <source>Supported extensions</source>
        <translation>Unterstützte Endungen</translation>
    </message>
    <message>
        <source>Click a file type above to see the extensions it covers.</source>
        <translation>Klicken Sie oben auf einen Dateityp, um seine Endungen zu sehen.</translation>
    </message>
    <message>
        <source> Visible Columns </source>
        <translation> Sichtbare Spalten </translation>
    </message>
    <message>
        <source> Auto Size Columns </source>
        <translation> Spaltenbreite automatisch </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 anzeigen</translation>
    </message>
    <message>
        <source>Auto size %1</source>
        <translation>Breite von %1 automatisch</translation>
    </message>
    <message>
        <source>Preserve group integrity on sort</source>
        <translation>Gruppen beim Sortieren zusammenhalten</translation>
    </message>
    <message>
        <source>Normal level works best for common use - do not alter if not necessary.<byte value="xd"/>
The setting is provided for special scientific and medical analysis!<byte value="xd"/>
Every higher setting will increase the scan duration<byte value="xd"/>
and memory usage by 4 times compared to the previous level.</source>
        <translation>Die Stufe „Normal“ eignet sich am besten für den üblichen Gebrauch – ändern Sie sie nur, wenn nötig.<byte value="xd"/>
Die Einstellung ist für spezielle wissenschaftliche und medizinische Analysen gedacht!<byte value="xd"/>
Jede höhere Stufe vervierfacht die Dauer des Suchlaufs<byte value="xd"/>
und den Speicherbedarf gegenüber der vorigen Stufe.</translation>
    </message>
    <message>
        <source>To enable support for the following image formats:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
you have to install a decoder library that can decode them on your system and then restart the application</source>
        <translation>Um die folgenden Bildformate zu unterstützen:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
müssen Sie eine Decoder-Bibliothek für sie auf Ihrem System installieren und das Programm dann neu starten</translation>
    </message>
    <message>
        <source>Select cache folder</source>
        <translation>Cache-Ordner auswählen</translation>
    </message>
    <message>
        <source>A folder name can&apos;t contain any of the following characters: 
<byte value="xd"/> * ? &quot; &lt; &gt; | </source>
        <translation>Ein Ordnername darf keines der folgenden Zeichen enthalten: 
<byte value="xd"/> * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>At least one file type should be selected.<byte value="xd"/>
JPG format is now automatically selected.</source>
        <translation>Mindestens ein Dateityp muss ausgewählt sein.<byte value="xd"/>
Das JPG-Format ist jetzt automatisch ausgewählt.</translation>
    </message>
</context>
<context>
    <name>TPageOpener</name>
    <message>
        <source>No program to show web pages was found.<byte value="xd"/>
The help file can be opened by hand from:<byte value="xd"/>
%1</source>
        <translation>Es wurde kein Programm zum Anzeigen von Webseiten gefunden.<byte value="xd"/>
Die Hilfedatei kann von Hand geöffnet werden unter:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No program to show web pages was found.<byte value="xd"/>
The web page can be opened by hand from:<byte value="xd"/>
%1</source>
        <translation>Es wurde kein Programm zum Anzeigen von Webseiten gefunden.<byte value="xd"/>
Die Webseite kann von Hand geöffnet werden unter:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TPairAlignment</name>
    <message>
        <source>turned 90° counter-clockwise</source>
        <translation>um 90° gegen den Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>turned 180°</source>
        <translation>um 180° gedreht</translation>
    </message>
    <message>
        <source>turned 90° clockwise</source>
        <translation>um 90° im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation>gespiegelt</translation>
    </message>
    <message>
        <source>mirrored and turned 90° counter-clockwise</source>
        <translation>gespiegelt und um 90° gegen den Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>mirrored and turned 180°</source>
        <translation>gespiegelt und um 180° gedreht</translation>
    </message>
    <message>
        <source>mirrored and turned 90° clockwise</source>
        <translation>gespiegelt und um 90° im Uhrzeigersinn gedreht</translation>
    </message>
    <message>
        <source>border cut from the first</source>
        <translation>Rand vom ersten abgeschnitten</translation>
    </message>
    <message>
        <source>border cut from the second</source>
        <translation>Rand vom zweiten abgeschnitten</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a description</comment>
        <translation>, </translation>
    </message>
</context>
<context>
    <name>TPerformQuestion</name>
    <message>
        <source>Move 1 file (%1) to the trash?</source>
        <translation>1 Datei (%1) in den Papierkorb verschieben?</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln files (%1) to the trash?</source>
        <translation>
            <numerusform>%Ln Datei (%1) in den Papierkorb verschieben?</numerusform>
            <numerusform>%Ln Dateien (%1) in den Papierkorb verschieben?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete 1 file (%1) for good? It will not go to the trash and cannot be restored.</source>
        <translation>1 Datei (%1) endgültig löschen? Sie kommt nicht in den Papierkorb und kann nicht wiederhergestellt werden.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln files (%1) for good? They will not go to the trash and cannot be restored.</source>
        <translation>
            <numerusform>%Ln Datei (%1) endgültig löschen? Sie kommt nicht in den Papierkorb und kann nicht wiederhergestellt werden.</numerusform>
            <numerusform>%Ln Dateien (%1) endgültig löschen? Sie kommen nicht in den Papierkorb und können nicht wiederhergestellt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace 1 file (%1) with a link to the file of its group that stays unchecked? Only a file whose bytes are still the same is replaced.</source>
        <translation>1 Datei (%1) durch einen Link auf die unmarkiert bleibende Datei ihrer Gruppe ersetzen? Ersetzt wird nur eine Datei, deren Bytes noch gleich sind.</translation>
    </message>
    <message numerus="yes">
        <source>Replace %Ln files (%1) with links to the file of each group that stays unchecked? Only files whose bytes are still the same are replaced.</source>
        <translation>
            <numerusform>%Ln Datei (%1) durch einen Link auf die unmarkiert bleibende Datei ihrer Gruppe ersetzen? Ersetzt wird nur eine Datei, deren Bytes noch gleich sind.</numerusform>
            <numerusform>%Ln Dateien (%1) durch Links auf die unmarkiert bleibende Datei jeder Gruppe ersetzen? Ersetzt werden nur Dateien, deren Bytes noch gleich sind.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Auto shrink (Q)</source>
        <translation>Verkleinern (Q)</translation>
    </message>
    <message>
        <source>Auto stretch (W)</source>
        <translation>Vergrößern (W)</translation>
    </message>
    <message>
        <source>Smooth resize (E)</source>
        <translation>Glätten (E)</translation>
    </message>
    <message>
        <source>&lt;  Previous</source>
        <translation>&lt;  Zurück</translation>
    </message>
    <message>
        <source>Next  &gt;</source>
        <translation>Weiter  &gt;</translation>
    </message>
    <message>
        <source>Mark for deletion</source>
        <translation>Zum Löschen markieren</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Datei nicht gefunden!</translation>
    </message>
    <message>
        <source>%1 - %2 bytes</source>
        <translation>%1 – %2 Bytes</translation>
    </message>
    <message>
        <source>Zoom Factor: %1%</source>
        <translation>Zoomfaktor: %1 %</translation>
    </message>
    <message>
        <source>Do you want to remove the selected file from the list (no files will be deleted)?</source>
        <translation>Möchten Sie die ausgewählte Datei aus der Liste entfernen (es werden keine Dateien gelöscht)?</translation>
    </message>
    <message>
        <source>Do you want to delete the selected file from disk?</source>
        <translation>Möchten Sie die ausgewählte Datei von der Festplatte löschen?</translation>
    </message>
</context>
<context>
    <name>TProgressDisplay</name>
    <message numerus="yes">
        <source>Building files list... (%Ln files)</source>
        <translation>
            <numerusform>Dateiliste wird erstellt... (%Ln Datei)</numerusform>
            <numerusform>Dateiliste wird erstellt... (%Ln Dateien)</numerusform>
        </translation>
    </message>
    <message>
        <source>Preprocessing files...(%1%)</source>
        <translation>Dateien werden vorbereitet... (%1 %)</translation>
    </message>
    <message>
        <source>Comparing files... (%1%)</source>
        <translation>Dateien werden verglichen... (%1 %)</translation>
    </message>
    <message>
        <source>Preparing results... Please wait...</source>
        <translation>Ergebnisse werden vorbereitet... Bitte warten...</translation>
    </message>
    <message>
        <source>100% done</source>
        <translation>100 % erledigt</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1 % erledigt</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>The project is too large for the project file format.</source>
        <translation>Das Projekt ist zu groß für das Projektdateiformat.</translation>
    </message>
    <message>
        <source>The project is refused: a path is longer than the system limit of %1 bytes.</source>
        <translation>Das Projekt wird abgelehnt: Ein Pfad ist länger als die Systemgrenze von %1 Bytes.</translation>
    </message>
    <message>
        <source>The project is refused: an element has more than %1 attributes, far more than a project holds.</source>
        <translation>Das Projekt wird abgelehnt: Ein Element hat mehr als %1 Attribute, weit mehr als ein Projekt enthält.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>The file is too short to be a project.</source>
        <translation>Die Datei ist zu kurz für ein Projekt.</translation>
    </message>
    <message>
        <source>The length of the project text does not match the file.</source>
        <translation>Die Länge des Projekttextes passt nicht zur Datei.</translation>
    </message>
    <message>
        <source>The project text is not valid UTF-8.</source>
        <translation>Der Projekttext ist kein gültiges UTF-8.</translation>
    </message>
    <message>
        <source>The file is not a project (its marker is missing).</source>
        <translation>Die Datei ist kein Projekt (ihre Kennung fehlt).</translation>
    </message>
    <message>
        <source>The project element is missing.</source>
        <translation>Das Projektelement fehlt.</translation>
    </message>
    <message>
        <source>The project text is damaged at line %1, column %2: %3</source>
        <translation>Der Projekttext ist in Zeile %1, Spalte %2 beschädigt: %3</translation>
    </message>
    <message>
        <source>The project is refused at line %1: a path is longer than the system limit of %2 bytes.</source>
        <translation>Das Projekt wird in Zeile %1 abgelehnt: Ein Pfad ist länger als die Systemgrenze von %2 Bytes.</translation>
    </message>
    <message>
        <source>These files were left out of the project:</source>
        <translation>Diese Dateien wurden nicht ins Projekt übernommen:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... und %1 weitere.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a control character or U+FFFE or U+FFFF, which a project file cannot store.</source>
        <translation>„%1“ enthält ein Steuerzeichen oder U+FFFE oder U+FFFF, das eine Projektdatei nicht speichern kann.</translation>
    </message>
    <message>
        <source>Error while saving %1<byte value="xd"/>
%2</source>
        <translation>Fehler beim Speichern von %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Error while opening %1<byte value="xd"/>
%2</source>
        <translation>Fehler beim Öffnen von %1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TProjectCommands</name>
    <message>
        <source>PELRX Files (*.pelrx);;PELDT Files (*.peldt);;All Files (*)</source>
        <translation>PELRX-Dateien (*.pelrx);;PELDT-Dateien (*.peldt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>PELRX Files (*.pelrx);;All Files (*)</source>
        <translation>PELRX-Dateien (*.pelrx);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t exist!</source>
        <translation>Die Datei %1 existiert nicht!</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Opening the project...</source>
        <translation>Projekt wird geöffnet...</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Projekt wird geöffnet</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Projekt speichern unter</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
</context>
<context>
    <name>TQuickCheckForm</name>
    <message>
        <source>Quick Check/Uncheck</source>
        <translation>Schnell markieren/Markierung aufheben</translation>
    </message>
    <message>
        <source> Items that match the above criteria </source>
        <translation> Dateien, die die obigen Kriterien erfüllen </translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Markieren</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Markierung aufheben</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source> Regardless of the above options </source>
        <translation> Unabhängig von den obigen Optionen </translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Alle Markierungen aufheben</translation>
    </message>
    <message>
        <source>Check All Except First in Group</source>
        <translation>Alle außer der ersten jeder Gruppe markieren</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Files in the following folders</source>
        <translation>Dateien in den folgenden Ordnern</translation>
    </message>
    <message>
        <source>Files with extensions</source>
        <translation>Dateien mit den Endungen</translation>
    </message>
    <message>
        <source>Size smaller than:</source>
        <translation>Größe kleiner als:</translation>
    </message>
    <message>
        <source>Size bigger than:</source>
        <translation>Größe größer als:</translation>
    </message>
    <message>
        <source>Created before:</source>
        <translation>Erstellt vor:</translation>
    </message>
    <message>
        <source>Created after:</source>
        <translation>Erstellt nach:</translation>
    </message>
    <message>
        <source>File names containing (separate with | )</source>
        <translation>Dateinamen, die enthalten (mit | trennen)</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>Wörter im Dateinamen</translation>
    </message>
    <message>
        <source>Supports wildcards, e.g. DSC???? or DSC*
Use | as file names separator</source>
        <translation>Unterstützt Platzhalter, z. B. DSC???? oder DSC*
| trennt Dateinamen</translation>
    </message>
</context>
<context>
    <name>TRenameFileForm</name>
    <message>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>Old File Name:</source>
        <translation>Alter Dateiname:</translation>
    </message>
    <message>
        <source>Old Extension:</source>
        <translation>Alte Endung:</translation>
    </message>
    <message>
        <source>New File Name:</source>
        <translation>Neuer Dateiname:</translation>
    </message>
    <message>
        <source>New Extension:</source>
        <translation>Neue Endung:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TResultForm</name>
    <message>
        <source>Scan Finished</source>
        <translation>Suchlauf beendet</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>Suchergebnisse</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>TResultRows</name>
    <message numerus="yes">
        <source>+%Ln secs</source>
        <translation>
            <numerusform>+%Ln Sek.</numerusform>
            <numerusform>+%Ln Sek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln secs</source>
        <translation>
            <numerusform>%Ln Sek.</numerusform>
            <numerusform>%Ln Sek.</numerusform>
        </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>EXIF Date/Time</source>
        <translation>EXIF-Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>Ähnlichkeit</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Gruppe</translation>
    </message>
    <message>
        <source>%1 (back)</source>
        <translation>%1 (zurück)</translation>
    </message>
</context>
<context>
    <name>TResultsExport</name>
    <message>
        <source>Cannot export the results to %1<byte value="xd"/>
%2</source>
        <translation>Die Ergebnisse können nicht exportiert werden nach %1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TResultsModel</name>
    <message>
        <source>Shot in a series with another file of this group (taken seconds apart): a picture of its own, not a copy</source>
        <translation>In einer Serie mit einer anderen Datei dieser Gruppe aufgenommen (Sekunden auseinander): ein eigenes Bild, keine Kopie</translation>
    </message>
    <message>
        <source>Auto-check left this file unchecked: no file of its group that stays unchecked shows the same picture</source>
        <translation>Automatisches Markieren ließ diese Datei unmarkiert: keine unmarkiert bleibende Datei ihrer Gruppe zeigt dasselbe Bild</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Nicht markiert</translation>
    </message>
    <message>
        <source>Back in the list: a new file matches files of this group that you marked as not duplicates of each other</source>
        <translation>Wieder in der Liste: eine neue Datei stimmt mit Dateien dieser Gruppe überein, die Sie als keine Duplikate voneinander markiert haben</translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>You have checked some images manually.<byte value="xd"/>
This operation may uncheck some of them.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Sie haben einige Bilder von Hand markiert.<byte value="xd"/>
Dieser Vorgang kann einige davon wieder abwählen.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplikate</translation>
    </message>
    <message>
        <source>Uncheck Group</source>
        <translation>Markierung der Gruppe aufheben</translation>
    </message>
    <message>
        <source>All Except Excluded</source>
        <translation>Alle außer den ausgeschlossenen</translation>
    </message>
    <message>
        <source>Are you sure you want to check all except the excluded images?</source>
        <translation>Möchten Sie wirklich alle außer den ausgeschlossenen Bildern markieren?</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählte</translation>
    </message>
    <message>
        <source>All in This Folder</source>
        <translation>Alle in diesem Ordner</translation>
    </message>
    <message>
        <source>All in This Folder and Subfolders</source>
        <translation>Alle in diesem Ordner und Unterordnern</translation>
    </message>
    <message>
        <source>Uncheck Selected</source>
        <translation>Markierung der ausgewählten aufheben</translation>
    </message>
    <message>
        <source>Are you sure you want to uncheck the selected images?</source>
        <translation>Möchten Sie die Markierung der ausgewählten Bilder wirklich aufheben?</translation>
    </message>
    <message>
        <source>Invert Selected</source>
        <translation>Auswahl umkehren</translation>
    </message>
    <message>
        <source>Are you sure you want to invert the checked state of the selected images?</source>
        <translation>Möchten Sie die Markierung der ausgewählten Bilder wirklich umkehren?</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Markieren</translation>
    </message>
    <message numerus="yes">
        <source>Check the files to be moved/deleted: %Ln files checked (%1) / Duplicated files: %2 (%3)</source>
        <translation>
            <numerusform>Markieren Sie die zu verschiebenden/löschenden Dateien: %Ln Datei markiert (%1) / Doppelte Dateien: %2 (%3)</numerusform>
            <numerusform>Markieren Sie die zu verschiebenden/löschenden Dateien: %Ln Dateien markiert (%1) / Doppelte Dateien: %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing results...</source>
        <translation>Ergebnisse werden vorbereitet...</translation>
    </message>
    <message>
        <source>Do you want to use auto check?</source>
        <translation>Möchten Sie automatisch markieren?</translation>
    </message>
    <message>
        <source>There is nothing to select - you have disabled auto-check for all folders in the folders list.</source>
        <translation>Es gibt nichts zu markieren – Sie haben das automatische Markieren für alle Ordner der Ordnerliste ausgeschaltet.</translation>
    </message>
    <message>
        <source>You have checked some images manually.<byte value="xd"/>
Are you sure you want to uncheck all images?</source>
        <translation>Sie haben einige Bilder von Hand markiert.<byte value="xd"/>
Möchten Sie wirklich die Markierung aller Bilder aufheben?</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>CSV-Dateien (*.csv);;Alle Dateien (*)</translation>
    </message>
</context>
<context>
    <name>TResultsPopup</name>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
    <message>
        <source>Open with Associated Program</source>
        <translation>Mit zugeordnetem Programm öffnen</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>Vergleichen...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Umbenennen...</translation>
    </message>
    <message>
        <source>Remove from List...</source>
        <translation>Aus der Liste entfernen...</translation>
    </message>
    <message>
        <source>Remove Group from List...</source>
        <translation>Gruppe aus der Liste entfernen...</translation>
    </message>
    <message>
        <source>Locate in File Manager</source>
        <translation>Im Dateimanager zeigen</translation>
    </message>
    <message>
        <source>Select Checked</source>
        <translation>Markierte auswählen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <translation>Kein Programm konnte %1 öffnen</translation>
    </message>
    <message>
        <source>Do you want to remove the selected items from the list (no files will be deleted)?</source>
        <translation>Möchten Sie die ausgewählten Einträge aus der Liste entfernen (es werden keine Dateien gelöscht)?</translation>
    </message>
    <message>
        <source>Do you want to remove the selected item&apos;s group from the list (no files will be deleted)?</source>
        <translation>Möchten Sie die Gruppe des ausgewählten Eintrags aus der Liste entfernen (es werden keine Dateien gelöscht)?</translation>
    </message>
    <message>
        <source>No file manager answered to show the properties of %1</source>
        <translation>Kein Dateimanager hat auf die Anfrage nach den Eigenschaften von %1 geantwortet</translation>
    </message>
    <message>
        <source>%1 is in a protected folder and cannot be renamed.</source>
        <translation>%1 liegt in einem geschützten Ordner und kann nicht umbenannt werden.</translation>
    </message>
    <message>
        <source>Not a Duplicate</source>
        <translation>Kein Duplikat</translation>
    </message>
    <message>
        <source>Whole Group Not a Duplicate</source>
        <translation>Ganze Gruppe kein Duplikat</translation>
    </message>
</context>
<context>
    <name>TResultsSorter</name>
    <message>
        <source>Items are sorted without breaking the groups.<byte value="xd"/>
If you want to sort regardless of the groups, go to File-&gt;Options-&gt;Columns and un-tick &quot;Preserve group integrity on sort&quot;.</source>
        <translation>Die Einträge werden sortiert, ohne die Gruppen zu trennen.<byte value="xd"/>
Um unabhängig von den Gruppen zu sortieren, öffnen Sie Datei-&gt;Einstellungen-&gt;Spalten und entfernen das Häkchen bei „Gruppen beim Sortieren zusammenhalten“.</translation>
    </message>
</context>
<context>
    <name>TReviewPanels</name>
    <message>
        <source>Autocheck &amp;&amp; Delete / Move or Copy</source>
        <translation>Automatisch markieren &amp;&amp; Löschen / Verschieben oder Kopieren</translation>
    </message>
    <message>
        <source>Results and review</source>
        <translation>Ergebnisse und Prüfung</translation>
    </message>
</context>
<context>
    <name>TRuleControls</name>
    <message>
        <source>%1 number</source>
        <translation>%1 Zahl</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <translation>%1 Einheit</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>KBytes</source>
        <translation>KBytes</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MBytes</translation>
    </message>
    <message>
        <source>%1 date</source>
        <translation>%1 Datum</translation>
    </message>
</context>
<context>
    <name>TScanController</name>
    <message>
        <source>Please add at least one folder to scan.</source>
        <translation>Bitte fügen Sie mindestens einen zu durchsuchenden Ordner hinzu.</translation>
    </message>
    <message>
        <source>Starting a new scan will clear the current results.<byte value="xd"/>
Do you want to continue?</source>
        <translation>Ein neuer Suchlauf löscht die aktuellen Ergebnisse.<byte value="xd"/>
Möchten Sie fortfahren?</translation>
    </message>
    <message>
        <source>Aborted by user...</source>
        <translation>Vom Benutzer abgebrochen...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>Do you want to stop the current operation?</source>
        <translation>Möchten Sie den laufenden Vorgang anhalten?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Scan finished.</source>
        <translation>Suchlauf beendet.</translation>
    </message>
    <message>
        <source>Aborted by user.</source>
        <translation>Vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>After completing your move/delete operations, perform the following actions in order to refresh the missing entries:<byte value="xd"/>
<byte value="xd"/>
- Start Adobe Lightroom<byte value="xd"/>
- Select all catalog folders<byte value="xd"/>
- Select &quot;Synchronize Folder...&quot; from the popup menu</source>
        <translation>Führen Sie nach dem Verschieben/Löschen folgende Schritte aus, um die fehlenden Einträge zu aktualisieren:<byte value="xd"/>
<byte value="xd"/>
- Starten Sie Adobe Lightroom<byte value="xd"/>
- Wählen Sie alle Katalogordner aus<byte value="xd"/>
- Wählen Sie „Ordner synchronisieren...“ im Kontextmenü</translation>
    </message>
    <message>
        <source>Reading the catalog...</source>
        <translation>Katalog wird gelesen...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Reading the catalog</source>
        <translation>Katalog wird gelesen</translation>
    </message>
    <message>
        <source>Lightroom catalog file doesn&apos;t exist.</source>
        <translation>Die Lightroom-Katalogdatei existiert nicht.</translation>
    </message>
    <message>
        <source>The catalog contains less than 2 files.</source>
        <translation>Der Katalog enthält weniger als 2 Dateien.</translation>
    </message>
</context>
<context>
    <name>TScanPanel</name>
    <message>
        <source>Visual Compare</source>
        <translation>Visueller Vergleich</translation>
    </message>
    <message>
        <source>100% Identical Files (Fast)</source>
        <translation>100 % identische Dateien (schnell)</translation>
    </message>
    <message>
        <source>File Size (equal file sizes)</source>
        <translation>Dateigröße (gleich große Dateien)</translation>
    </message>
    <message>
        <source>EXIF Date Time Original</source>
        <translation>EXIF-Aufnahmedatum und -zeit</translation>
    </message>
    <message>
        <source>Compare EXIF Tag</source>
        <translation>EXIF-Tag vergleichen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Methode:</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Methode</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Tag-Name:</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Tag-Name</translation>
    </message>
    <message>
        <source>Similarity:</source>
        <translation>Ähnlichkeit:</translation>
    </message>
    <message>
        <source>% (or above)</source>
        <translation>% (oder mehr)</translation>
    </message>
    <message>
        <source>After scan:</source>
        <translation>Nach dem Suchlauf:</translation>
    </message>
    <message>
        <source>After scan</source>
        <translation>Nach dem Suchlauf</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Difference in seconds</source>
        <translation>Abstand in Sekunden</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>Sekunde(n)</translation>
    </message>
    <message>
        <source>Similarity in percent</source>
        <translation>Ähnlichkeit in Prozent</translation>
    </message>
    <message>
        <source>Filter is ON</source>
        <translation>Filter ist AN</translation>
    </message>
    <message>
        <source>Filter is OFF</source>
        <translation>Filter ist AUS</translation>
    </message>
</context>
<context>
    <name>TScanReport</name>
    <message>
        <source>Scan finished.</source>
        <translation>Suchlauf beendet.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate groups found.</source>
        <translation>
            <numerusform>%Ln Duplikatgruppe gefunden.</numerusform>
            <numerusform>%Ln Duplikatgruppen gefunden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files found.</source>
        <translation>
            <numerusform>%Ln doppelte Datei gefunden.</numerusform>
            <numerusform>%Ln doppelte Dateien gefunden.</numerusform>
        </translation>
    </message>
    <message>
        <source>*** ERROR: Corrupt image files:</source>
        <translation>*** FEHLER: Beschädigte Bilddateien:</translation>
    </message>
    <message>
        <source>*** ERROR: Cannot read file (Access denied):</source>
        <translation>*** FEHLER: Datei nicht lesbar (Zugriff verweigert):</translation>
    </message>
</context>
<context>
    <name>TSearchForm</name>
    <message>
        <source>All Supported Formats</source>
        <translation>Alle unterstützten Formate</translation>
    </message>
    <message>
        <source>Web Images (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp)</source>
        <translation>Web-Bilder (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp)</translation>
    </message>
    <message>
        <source>JPEG Images (*.jpg; *.jpeg; *.jpe; *.jif; *.jfif)</source>
        <translation>JPEG-Bilder (*.jpg; *.jpeg; *.jpe; *.jif; *.jfif)</translation>
    </message>
    <message>
        <source>GIF Images (*.gif)</source>
        <translation>GIF-Bilder (*.gif)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>JPEG2000 (*.jp2; *.j2k; *.jpc; *.j2c)</source>
        <translation>JPEG2000 (*.jp2; *.j2k; *.jpc; *.j2c)</translation>
    </message>
    <message>
        <source>TIFF Images (*.tif; *.tiff; *.fax; *.g3n; *.g3f; *.xif)</source>
        <translation>TIFF-Bilder (*.tif; *.tiff; *.fax; *.g3n; *.g3f; *.xif)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp; *.dib; *.rle)</source>
        <translation>Windows-Bitmap (*.bmp; *.dib; *.rle)</translation>
    </message>
    <message>
        <source>PaintBrush (*.pcx)</source>
        <translation>PaintBrush (*.pcx)</translation>
    </message>
    <message>
        <source>Camera RAW images (*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2;*.dng;*.erf;*.mef;*.arw)</source>
        <translation>Kamera-RAW-Bilder (*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2;*.dng;*.erf;*.mef;*.arw)</translation>
    </message>
    <message>
        <source>Adobe Photoshop Files (*.psd)</source>
        <translation>Adobe-Photoshop-Dateien (*.psd)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP-Dateien (*.webp)</translation>
    </message>
    <message>
        <source>HEIC Files (*.heic; *.heif)</source>
        <translation>HEIC-Dateien (*.heic; *.heif)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>Search For Images</source>
        <translation>Nach Bildern suchen</translation>
    </message>
    <message>
        <source>     Hint: Add the folders that will be searched in the folders list inside the main window</source>
        <translation>     Hinweis: Fügen Sie die zu durchsuchenden Ordner in der Ordnerliste des Hauptfensters hinzu</translation>
    </message>
    <message>
        <source> Sample Images </source>
        <translation> Beispielbilder </translation>
    </message>
    <message>
        <source>Sample Images</source>
        <translation>Beispielbilder</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Bild hinzufügen</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Bild entfernen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Liste leeren</translation>
    </message>
    <message>
        <source>Usage Tutorial</source>
        <translation>Anleitung</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Suche starten</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Selected image</source>
        <translation>Ausgewähltes Bild</translation>
    </message>
    <message>
        <source>Please add some sample images you want to search for.</source>
        <translation>Bitte fügen Sie Beispielbilder hinzu, nach denen gesucht werden soll.</translation>
    </message>
</context>
<context>
    <name>TSelectCatalogForm</name>
    <message>
        <source>Scan Lightroom Catalog</source>
        <translation>Lightroom-Katalog durchsuchen</translation>
    </message>
    <message>
        <source>Select Lightroom catalog (*.lrcat)</source>
        <translation>Lightroom-Katalog auswählen (*.lrcat)</translation>
    </message>
    <message>
        <source>Lightroom catalog file</source>
        <translation>Lightroom-Katalogdatei</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Durchsuchen...</translation>
    </message>
    <message>
        <source>Browse for the catalog</source>
        <translation>Katalog suchen</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Suche</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>*.lrcat</source>
        <translation>*.lrcat</translation>
    </message>
    <message>
        <source>Please select Lightroom catalog file name.</source>
        <translation>Bitte wählen Sie den Namen der Lightroom-Katalogdatei.</translation>
    </message>
    <message>
        <source>Lightroom catalog file doesn&apos;t exist.</source>
        <translation>Die Lightroom-Katalogdatei existiert nicht.</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>You don&apos;t have permissions to log-off or shutdown the system!<byte value="xd"/>
Please change the after scan setting.</source>
        <translation>Sie haben keine Berechtigung, sich abzumelden oder das System herunterzufahren!<byte value="xd"/>
Bitte ändern Sie die Einstellung „Nach dem Suchlauf“.</translation>
    </message>
    <message>
        <source>The stored cache name &quot;%1&quot; cannot be used, the cache &quot;Default&quot; is used instead.<byte value="xd"/>
%2</source>
        <translation>Der gespeicherte Cache-Name „%1“ ist nicht verwendbar, stattdessen wird der Cache „Default“ verwendet.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Hibernate is not supported on this system!<byte value="xd"/>
Please change the after scan setting.</source>
        <translation>Der Ruhezustand wird auf diesem System nicht unterstützt!<byte value="xd"/>
Bitte ändern Sie die Einstellung „Nach dem Suchlauf“.</translation>
    </message>
</context>
<context>
    <name>TShutForm</name>
    <message>
        <source>Program will close after %d sec...</source>
        <translation>Das Programm wird in %d Sek. geschlossen...</translation>
    </message>
    <message>
        <source>System log off after %d sec...</source>
        <translation>Abmeldung in %d Sek...</translation>
    </message>
    <message>
        <source>System stand-by after %d sec...</source>
        <translation>Bereitschaft in %d Sek...</translation>
    </message>
    <message>
        <source>System hibernate after %d sec...</source>
        <translation>Ruhezustand in %d Sek...</translation>
    </message>
    <message>
        <source>System shut down after %d sec...</source>
        <translation>Herunterfahren in %d Sek...</translation>
    </message>
    <message>
        <source>Display Results</source>
        <translation>Ergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Save project and display results</source>
        <translation>Projekt speichern und Ergebnisse anzeigen</translation>
    </message>
    <message>
        <source>Save project and close application</source>
        <translation>Projekt speichern und Programm schließen</translation>
    </message>
    <message>
        <source>Save project and Logoff Computer</source>
        <translation>Projekt speichern und abmelden</translation>
    </message>
    <message>
        <source>Save project and Stand-by Computer</source>
        <translation>Projekt speichern und Bereitschaft</translation>
    </message>
    <message>
        <source>Save project and Hibernate Computer</source>
        <translation>Projekt speichern und Ruhezustand</translation>
    </message>
    <message>
        <source>Save project and Shutdown Computer</source>
        <translation>Projekt speichern und herunterfahren</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>You have set the &apos;After scan&apos; option to <byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Press Cancel button to abort.</source>
        <translation>Sie haben die Option „Nach dem Suchlauf“ auf <byte value="xd"/>
„%1“ gesetzt<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Drücken Sie „Abbrechen“, um dies zu verhindern.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>TStatusArea</name>
    <message>
        <source>Status</source>
        <translation>Status</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Fortschritt:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Fortschritt</translation>
    </message>
</context>
<context>
    <name>TStorage</name>
    <message>
        <source>Cache name cannot be empty string.</source>
        <translation>Der Cache-Name darf nicht leer sein.</translation>
    </message>
    <message>
        <source>Cache name cannot contain any of the following characters: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </source>
        <translation>Der Cache-Name darf keines der folgenden Zeichen enthalten: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Cache name cannot contain &quot;..&quot;.</source>
        <translation>Der Cache-Name darf kein „..“ enthalten.</translation>
    </message>
    <message>
        <source>Cannot create cache folder: %1</source>
        <translation>Der Cache-Ordner kann nicht angelegt werden: %1</translation>
    </message>
    <message>
        <source>Cache file is in use by another scan or batch run: %1</source>
        <translation>Die Cache-Datei wird von einem anderen Suchlauf oder Batch-Lauf benutzt: %1</translation>
    </message>
    <message>
        <source>Cannot write cache file: %1</source>
        <translation>Die Cache-Datei kann nicht geschrieben werden: %1</translation>
    </message>
    <message>
        <source>Cannot open cache file: %1</source>
        <translation>Die Cache-Datei kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <source>Error while saving cache file in folder: %1</source>
        <translation>Fehler beim Speichern der Cache-Datei im Ordner: %1</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please go to Options and set a valid path and make sure that the user account used to start PELRX has sufficient privileges to write in it.<byte value="xd"/>
Note that the root account may not necessarily have sufficient privileges to access a network location or a path on external drive created on another machine or by other user.<byte value="xd"/>
This means that running PELRX as root does not imply that it will have access to all locations.<byte value="xd"/>
<byte value="xd"/>
Error : 0x%2 - %3</source>
        <translation>%1<byte value="xd"/>
Bitte öffnen Sie die Einstellungen, geben Sie einen gültigen Pfad an und stellen Sie sicher, dass das Benutzerkonto, mit dem PELRX gestartet wurde, dort schreiben darf.<byte value="xd"/>
Beachten Sie, dass auch das root-Konto nicht unbedingt auf einen Netzwerkpfad oder einen Pfad auf einem externen Laufwerk zugreifen darf, der auf einem anderen Rechner oder von einem anderen Benutzer angelegt wurde.<byte value="xd"/>
PELRX als root auszuführen bedeutet also nicht, dass es auf alle Orte zugreifen kann.<byte value="xd"/>
<byte value="xd"/>
Fehler: 0x%2 – %3</translation>
    </message>
</context>
<context>
    <name>TTrash</name>
    <message>
        <source>Cannot move %1 to the trash: %2</source>
        <translation>%1 kann nicht in den Papierkorb verschoben werden: %2</translation>
    </message>
    <message>
        <source>no usable trash folder on its file system</source>
        <translation>kein nutzbarer Papierkorb auf seinem Dateisystem</translation>
    </message>
    <message>
        <source>no free name in the trash</source>
        <translation>kein freier Name im Papierkorb</translation>
    </message>
</context>
<context>
    <name>TTrayControl</name>
    <message>
        <source>%1 is still running
Click on its icon in the system tray to restore.</source>
        <translation>%1 läuft weiter
Klicken Sie auf sein Symbol im Infobereich, um es wiederherzustellen.</translation>
    </message>
</context>
<context>
    <name>TUndoCommand</name>
    <message>
        <source>Put back the file moved to the trash on %1?</source>
        <translation>Die am %1 in den Papierkorb verschobene Datei zurücklegen?</translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files moved to the trash on %1?</source>
        <translation>
            <numerusform>Die %n am %1 in den Papierkorb verschobene Datei zurücklegen?</numerusform>
            <numerusform>Die %n am %1 in den Papierkorb verschobenen Dateien zurücklegen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back the file moved to %1 on %2?</source>
        <translation>Die am %2 nach %1 verschobene Datei zurücklegen?</translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files moved to %1 on %2?</source>
        <translation>
            <numerusform>Die %n am %2 nach %1 verschobene Datei zurücklegen?</numerusform>
            <numerusform>Die %n am %2 nach %1 verschobenen Dateien zurücklegen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each file goes back to where it was; a file that has taken its place is never overwritten.</source>
        <translation>Jede Datei kommt an ihren alten Platz zurück; eine Datei, die ihren Platz eingenommen hat, wird nie überschrieben.</translation>
    </message>
    <message>
        <source>These files could not be put back:</source>
        <translation>Diese Dateien konnten nicht zurückgelegt werden:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... und %n weitere</numerusform>
            <numerusform>... und %n weitere</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files put back.</source>
        <translation>
            <numerusform>%1 von %n Datei zurückgelegt.</numerusform>
            <numerusform>%1 von %n Dateien zurückgelegt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be put back.</source>
        <translation>
            <numerusform>%n konnte nicht zurückgelegt werden.</numerusform>
            <numerusform>%n konnten nicht zurückgelegt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>They were not in the results shown now.</source>
        <translation>Sie waren nicht in den jetzt gezeigten Ergebnissen.</translation>
    </message>
    <message>
        <source>The action journal cannot be opened:</source>
        <translation>Das Aktionsprotokoll kann nicht geöffnet werden:</translation>
    </message>
    <message>
        <source>There is no trash or move to undo. A deletion for good cannot be undone, and copies are left as they are.</source>
        <translation>Es gibt kein Verschieben in den Papierkorb oder an einen anderen Ort, das rückgängig gemacht werden kann. Endgültiges Löschen lässt sich nicht rückgängig machen, und Kopien bleiben, wie sie sind.</translation>
    </message>
</context>
<context>
    <name>TWindowCaption</name>
    <message>
        <source>(%1% done) - %2 - Press ESC to abort</source>
        <translation>(%1 % erledigt) – %2 – Esc bricht ab</translation>
    </message>
    <message>
        <source>(100% done) - %1</source>
        <translation>(100 % erledigt) – %1</translation>
    </message>
</context>
</TS>
