<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pelorix logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For Linux</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TActionPage</name>
    <message>
        <source> Autocheck (Keeps unchecked one item per group) </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autocheck images with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autocheck images with</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What &quot;Keep the best copy&quot; keeps, in order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude is OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected auto-check action is not applicable in equal files scan mode.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude is ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete from Disk...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the selected files from disk?<byte value="xd"/>
They will not go to the trash and cannot be restored.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TAutoCheck</name>
    <message>
        <source>Do not autocheck any images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller file sizes if dimensions are equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller dimensions or smaller file sizes if dimensions are equal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller file sizes regardless of dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger file sizes regardless of dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer dates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorter file names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shorter paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Longer paths</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the best copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBottomPageControl</name>
    <message>
        <source>Review</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto shrink (Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto stretch (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth resize (E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>First in Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected in Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>the accessible name of a preview&apos;s file name</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 facts</source>
        <comment>the accessible name of a preview&apos;s facts</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;b&gt;&lt;font color=&quot;#1a7f37&quot;&gt;%1&lt;/font&gt;&lt;/b&gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (better)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TBrowseForFoldersForm</name>
    <message>
        <source>Browse For Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check multiple folders or select one folder to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OKButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder doesn&apos;t exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please check or select at least one folder that you want to add.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCacheChooser</name>
    <message>
        <source>Cache:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete cache file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete cache %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache file %1 doesn&apos;t exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter Cache Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache file %1 already exists!<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCacheList</name>
    <message>
        <source>Cache name cannot be empty string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache name cannot contain any of the following characters: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create cache folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; No Cache &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt; New Cache &gt;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCatalogReader</name>
    <message>
        <source>Reading the catalog took longer than %1 seconds and was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error opening database.<byte value="xd"/>
The database is in use - locked. Stop Lightroom and retry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the catalog was stopped.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCloseQuestion</name>
    <message>
        <source>The project %1 has unsaved changes.<byte value="xd"/>
Do you want to save them before closing?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCompareFacts</name>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compression</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bits per Pixel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCompareFactsModel</name>
    <message>
        <source>differs</source>
        <comment>a fact of the two files that is not the same</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>better</source>
        <comment>a fact of the file that is the better one</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>none</source>
        <comment>no value</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fact</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCompareFoldersForm</name>
    <message>
        <source>Compare Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the source folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target folder(s):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add target folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OKButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select source folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select valid source folder first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select source and target folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source folder doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Target folder %1 doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source and target folders cannot be subfolders of each other.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures and facts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Facts of both files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>View</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1:1 Each</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Swap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wipe position</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>As Stored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Left</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Right</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Pair</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Esc</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No further pair in the list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lined up: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shown as stored (A lines them up)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean difference %1 of 255, %2% of pixels differ visibly, white = %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of the status line</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare - %1 / %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDFinderThread</name>
    <message>
        <source>Cannot create cache: <byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDecidedPairs</name>
    <message>
        <source>Cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot keep the decision in %1: %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDecisionFile</name>
    <message>
        <source>This is not a file of exported decisions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDecisionsForm</name>
    <message>
        <source>Pelorix decisions (*.pelrxdecisions);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked not duplicates on %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decisions kept</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pictures marked not duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo All...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No decisions: every pair a scan finds is reported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n decisions. Scans do not report these pictures together again; a group comes back only when a new file joins them.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The decision could not be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The decisions could not be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Undo all %n decisions? Scans will report those pictures as duplicates again.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>The decisions could not be imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n decisions of %1 could not be read and were left out.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export Decisions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import Decisions</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TDeleteFilesForm</name>
    <message>
        <source>Moving files to the trash...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moving files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Messages</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error Codes Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %1 of %n files done, %2 skipped or failed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %1 of %n files done, %2 skipped or failed.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot save the log: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>skipped: the file was left as it is, because it changed or went away after the scan, or because it is the last remaining file of its group.

failed: the system refused the step; the reason it gave follows the file name (for example &quot;Permission denied&quot;: you may not change that folder; &quot;No space left on device&quot;: the destination is full; &quot;no usable trash folder on its file system&quot;: the file&apos;s drive has no trash you may use). A file that failed is still where it was.

A move to another drive copies the file, checks the copy and only then removes the original.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replacing files with links...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExcludeForm</name>
    <message>
        <source>Exclude Files From Auto Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Do not autocheck files with these extensions </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Do not autocheck </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size smaller than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size bigger than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files older than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files newer than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names containing (separate the words with | )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Match full path</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: File names support wildcards, e.g. DSC???? or DSC*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OKButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExifInfoModel</name>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExifTags</name>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Artist</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Software</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Original Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digitized Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>F-Stop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISO Speed Rating</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chroma Sample Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Focal Plane Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Source</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Movement Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Movement Speed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Date and Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comment (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Author (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keywords (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Subject (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rating (Windows)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FlashPix Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIF Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> per inch</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> per cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rectangle of %1,%2 centered at %3,%4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Circle of %1 centered at %2,%3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point at %1,%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orientated Correctly</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontally Flipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset by 180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertically Flipped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipped Horiz. and Offset 90° CCW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset by 90° CCW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipped Horiz. and Offset 90° CW</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Offset by 90° Clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center-weighted Average</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Multi-Segment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flourescent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D55</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D65</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>D75</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not Used</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fired, No Strobe Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fired, with Strobe Return</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Single Chip Color Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Directly Photographed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Centered</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low gain up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High gain up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low gain down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High gain down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High saturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Still Camera</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Macro</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TExtensionListBox</name>
    <message>
        <source>Extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Extension to add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.jpg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileActionBox</name>
    <message>
        <source> Delete, Move or Copy Files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Action on checked files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Checked Files To Trash</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Checked Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move Checked Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy Checked Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Perform</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination folder to move or copy the checked files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep folder structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete empty folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select target folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Replace Checked Files with Hard Links</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make symbolic links instead of hard links</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileActionCommand</name>
    <message>
        <source>1 checked file matches no file of its group that stays unchecked: its picture may be lost.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked files match no file of their group that stays unchecked: their pictures may be lost.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no checked files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose the destination folder to move or copy the checked files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, %2 skipped or failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1, stopped by the user</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the end of the summary sentence</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The checked files will be moved to the folder<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files of at least one group are marked.<byte value="xd"/>
If you continue, no file of such a group will be left in its folder.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files moved to the trash</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files deleted</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files moved</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files copied</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files replaced with links</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TFileFacts</name>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFileRename</name>
    <message>
        <source>Please enter a new file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid file name.
A file name cannot contain &quot;/&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.
%3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFilterForm</name>
    <message>
        <source>Supports wildcards, e.g. DSC???? or DSC*</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter Files And Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OKButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Match Folders </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Names containing (separate with | )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder name words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Match Files Extensions </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Match Files </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size smaller than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size bigger than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files older than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files newer than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names (without extension)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1
Use | as file names separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Mode </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude matches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include only matches</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFolderListBox</name>
    <message>
        <source>Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFoldersModel</name>
    <message>
        <source>Exclude from Auto-check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Self-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Folder (Drag&amp;Drop Folders Here)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude from &quot;Auto-check&quot;
Items in this folder will not be marked
when &quot;Auto-check&quot; feature is used.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable &quot;Self-scan&quot;
Do not compare the items inside this folder with each other.
Compare them only with those in other folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>List of folders to be scanned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected
Files in this folder are never trashed, deleted, moved
or replaced by links. Copies may still be made.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protected</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TFoldersPanel</name>
    <message>
        <source>Folders to Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help on the folder switches</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include in Auto-check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exclude from Auto-check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable Self-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disable Self-scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Protect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TInfoGrid</name>
    <message>
        <source>Image Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKeepBestForm</name>
    <message>
        <source>Keep the best copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> The first criterion that tells the files apart decides; ties fall to the next </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Down</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Direction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Larger or newer first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller or older first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders to empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy marks in names</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Margin</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format order (best first, separate with , ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred folders (separate with | ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folders to empty (separate with | ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy marks in names (separate with | ):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check nothing unless the best wins by more than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save as preset:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OKButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TKeepBestList</name>
    <message>
        <source>No border added</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not turned or mirrored against the others</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera format, not a conversion of it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a lossy re-encode (JPEG quality)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIF completeness (date taken, camera, GPS)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name without copy marks</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preferred folders, not folders to empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes per pixel within one format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>New Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter is OFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Set filtering options before running a scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto Check Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare Folders...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comp. Folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for similar images by samples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Lightroom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan Lightroom Catalog File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Restore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>About</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More tools</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>FAQ (Frequently Asked Questions)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo Last Action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Put back what the last trash or move did</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decisions...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The pictures you marked as not duplicates</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Results and folders</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TMessageDlg</name>
    <message>
        <source>&amp;Don&apos;t show this message again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>JPEG Bitmap (*.jpg;*.jpeg;*.jpe;...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compuserve Bitmap (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF Bitmap (*.tif;*.tiff;*.fax;...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG2000 Files (*.jp2;*.j2k;*.jpc;...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targa (*.tga;*.targa;...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paintbrush (*.pcx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp;*.dib;*.rle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Metafile (*.wmf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile (*.emf)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Icon (*.ico)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Cursor (*.cur)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wireless Bitmap (*.wbmp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Pixmap (*.pxm;*.ppm;...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe Photoshop Files (*.psd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera RAW (*.raw, ...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DICOM Files (*.dcm;*.dicom;...)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HDPhoto Files (*.hdp; *.wdp; *.jxr)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEIC Files (*.heic; *.heif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AV1 Image File Format (*.avif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Columns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OKButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Program </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Load last project on program startup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show user checked files in different color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show user checked files in bold font</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from list groups containing single file after delete/move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show warning if all files in a group are marked upon delete/move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Automatically adjust preview images orientation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enable logging</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick load images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process priority: </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Process priority</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Idle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Higher</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache files folder:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache files folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for cache folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Default</source>
        <comment>the default cache folder</comment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move/delete sidecar files together with images (separate exts with |  )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sidecar file extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter file extensions separated with &quot;|&quot;, for example: xmp|exf</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Advanced Compare </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotated 90°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotated 180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotated 270°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto skew detection on documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Recomennded only for scanned documents</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect images with solid borders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm matches by colour and detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A pair that correlates is reported only when its colours, contrast and fine detail agree as well</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision level:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Precision level</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ultra</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep the best copy...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Search for file types </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search for file types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Supported extensions </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supported extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click a file type above to see the extensions it covers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Visible Columns </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Auto Size Columns </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto size %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preserve group integrity on sort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Normal level works best for common use - do not alter if not necessary.<byte value="xd"/>
The setting is provided for special scientific and medical analysis!<byte value="xd"/>
Every higher setting will increase the scan duration<byte value="xd"/>
and memory usage by 4 times compared to the previous level.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To enable support for the following image formats:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
you have to install a decoder library that can decode them on your system and then restart the application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select cache folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder name can&apos;t contain any of the following characters: 
<byte value="xd"/> * ? &quot; &lt; &gt; | </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one file type should be selected.<byte value="xd"/>
JPG format is now automatically selected.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPageOpener</name>
    <message>
        <source>No program to show web pages was found.<byte value="xd"/>
The help file can be opened by hand from:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program to show web pages was found.<byte value="xd"/>
The web page can be opened by hand from:<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPairAlignment</name>
    <message>
        <source>turned 90° counter-clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turned 180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>turned 90° clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirrored and turned 90° counter-clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirrored and turned 180°</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mirrored and turned 90° clockwise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border cut from the first</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>border cut from the second</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a description</comment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TPerformQuestion</name>
    <message>
        <source>Move 1 file (%1) to the trash?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln files (%1) to the trash?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Delete 1 file (%1) for good? It will not go to the trash and cannot be restored.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln files (%1) for good? They will not go to the trash and cannot be restored.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Replace 1 file (%1) with a link to the file of its group that stays unchecked? Only a file whose bytes are still the same is replaced.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Replace %Ln files (%1) with links to the file of each group that stays unchecked? Only files whose bytes are still the same are replaced.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto shrink (Q)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto stretch (W)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smooth resize (E)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&lt;  Previous</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next  &gt;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark for deletion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zoom Factor: %1%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove the selected file from the list (no files will be deleted)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to delete the selected file from disk?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProgressDisplay</name>
    <message numerus="yes">
        <source>Building files list... (%Ln files)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Preprocessing files...(%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comparing files... (%1%)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preparing results... Please wait...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100% done</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>The project is too large for the project file format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is refused: a path is longer than the system limit of %1 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is refused: an element has more than %1 attributes, far more than a project holds.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is too short to be a project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The length of the project text does not match the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project text is not valid UTF-8.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file is not a project (its marker is missing).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project element is missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project text is damaged at line %1, column %2: %3</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project is refused at line %1: a path is longer than the system limit of %2 bytes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files were left out of the project:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a control character or U+FFFE or U+FFFF, which a project file cannot store.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while saving %1<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while opening %1<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TProjectCommands</name>
    <message>
        <source>PELRX Files (*.pelrx);;PELDT Files (*.peldt);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PELRX Files (*.pelrx);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t exist!</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the project...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TQuickCheckForm</name>
    <message>
        <source>Quick Check/Uncheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Items that match the above criteria </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Regardless of the above options </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check All Except First in Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files in the following folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files with extensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size smaller than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size bigger than:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created before:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created after:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File names containing (separate with | )</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name words</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Supports wildcards, e.g. DSC???? or DSC*
Use | as file names separator</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRenameFileForm</name>
    <message>
        <source>Rename File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New File Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New Extension:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OKButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResultForm</name>
    <message>
        <source>Scan Finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OKButton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResultRows</name>
    <message numerus="yes">
        <source>+%Ln secs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln secs</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIF Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (back)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResultsExport</name>
    <message>
        <source>Cannot export the results to %1<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResultsModel</name>
    <message>
        <source>Shot in a series with another file of this group (taken seconds apart): a picture of its own, not a copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Auto-check left this file unchecked: no file of its group that stays unchecked shows the same picture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back in the list: a new file matches files of this group that you marked as not duplicates of each other</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>You have checked some images manually.<byte value="xd"/>
This operation may uncheck some of them.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck Group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Except Excluded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to check all except the excluded images?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All in This Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All in This Folder and Subfolders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uncheck Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to uncheck the selected images?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invert Selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to invert the checked state of the selected images?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Check</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Check the files to be moved/deleted: %Ln files checked (%1) / Duplicated files: %2 (%3)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing results...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to use auto check?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is nothing to select - you have disabled auto-check for all folders in the folders list.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have checked some images manually.<byte value="xd"/>
Are you sure you want to uncheck all images?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResultsPopup</name>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open with Associated Program</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove from List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Group from List...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate in File Manager</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Checked</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Properties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove the selected items from the list (no files will be deleted)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to remove the selected item&apos;s group from the list (no files will be deleted)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file manager answered to show the properties of %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is in a protected folder and cannot be renamed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not a Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Whole Group Not a Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TResultsSorter</name>
    <message>
        <source>Items are sorted without breaking the groups.<byte value="xd"/>
If you want to sort regardless of the groups, go to File-&gt;Options-&gt;Columns and un-tick &quot;Preserve group integrity on sort&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TReviewPanels</name>
    <message>
        <source>Autocheck &amp;&amp; Delete / Move or Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Results and review</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TRuleControls</name>
    <message>
        <source>%1 number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KBytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScanController</name>
    <message>
        <source>Please add at least one folder to scan.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Starting a new scan will clear the current results.<byte value="xd"/>
Do you want to continue?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted by user...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to stop the current operation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pause</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Aborted by user.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After completing your move/delete operations, perform the following actions in order to refresh the missing entries:<byte value="xd"/>
<byte value="xd"/>
- Start Adobe Lightroom<byte value="xd"/>
- Select all catalog folders<byte value="xd"/>
- Select &quot;Synchronize Folder...&quot; from the popup menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the catalog...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reading the catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightroom catalog file doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The catalog contains less than 2 files.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScanPanel</name>
    <message>
        <source>Visual Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>100% Identical Files (Fast)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File Size (equal file sizes)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EXIF Date Time Original</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compare EXIF Tag</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Method</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Similarity:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>% (or above)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After scan:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>After scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference in seconds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Similarity in percent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter is ON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filter is OFF</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TScanReport</name>
    <message>
        <source>Scan finished.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate groups found.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files found.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>*** ERROR: Corrupt image files:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*** ERROR: Cannot read file (Access denied):</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSearchForm</name>
    <message>
        <source>All Supported Formats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Web Images (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG Images (*.jpg; *.jpeg; *.jpe; *.jif; *.jfif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GIF Images (*.gif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG2000 (*.jp2; *.j2k; *.jpc; *.j2c)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF Images (*.tif; *.tiff; *.fax; *.g3n; *.g3f; *.xif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp; *.dib; *.rle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PaintBrush (*.pcx)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera RAW images (*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2;*.dng;*.erf;*.mef;*.arw)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Adobe Photoshop Files (*.psd)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HEIC Files (*.heic; *.heif)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All Files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search For Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>     Hint: Add the folders that will be searched in the folders list inside the main window</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source> Sample Images </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sample Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Usage Tutorial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please add some sample images you want to search for.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSelectCatalogForm</name>
    <message>
        <source>Scan Lightroom Catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select Lightroom catalog (*.lrcat)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightroom catalog file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Browse for the catalog</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scan</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>*.lrcat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select Lightroom catalog file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lightroom catalog file doesn&apos;t exist.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>You don&apos;t have permissions to log-off or shutdown the system!<byte value="xd"/>
Please change the after scan setting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The stored cache name &quot;%1&quot; cannot be used, the cache &quot;Default&quot; is used instead.<byte value="xd"/>
%2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hibernate is not supported on this system!<byte value="xd"/>
Please change the after scan setting.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TShutForm</name>
    <message>
        <source>Program will close after %d sec...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System log off after %d sec...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System stand-by after %d sec...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System hibernate after %d sec...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>System shut down after %d sec...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Display Results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project and display results</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project and close application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project and Logoff Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project and Stand-by Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project and Hibernate Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save project and Shutdown Computer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Warning</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have set the &apos;After scan&apos; option to <byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Press Cancel button to abort.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStatusArea</name>
    <message>
        <source>Status</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Progress</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TStorage</name>
    <message>
        <source>Cache name cannot be empty string.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache name cannot contain any of the following characters: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache name cannot contain &quot;..&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot create cache folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cache file is in use by another scan or batch run: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot write cache file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open cache file: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error while saving cache file in folder: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please go to Options and set a valid path and make sure that the user account used to start PELRX has sufficient privileges to write in it.<byte value="xd"/>
Note that the root account may not necessarily have sufficient privileges to access a network location or a path on external drive created on another machine or by other user.<byte value="xd"/>
This means that running PELRX as root does not imply that it will have access to all locations.<byte value="xd"/>
<byte value="xd"/>
Error : 0x%2 - %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTrash</name>
    <message>
        <source>Cannot move %1 to the trash: %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no usable trash folder on its file system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>no free name in the trash</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TTrayControl</name>
    <message>
        <source>%1 is still running
Click on its icon in the system tray to restore.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TUndoCommand</name>
    <message>
        <source>Put back the file moved to the trash on %1?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files moved to the trash on %1?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Put back the file moved to %1 on %2?</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files moved to %1 on %2?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Each file goes back to where it was; a file that has taken its place is never overwritten.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>These files could not be put back:</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files put back.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be put back.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>They were not in the results shown now.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The action journal cannot be opened:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no trash or move to undo. A deletion for good cannot be undone, and copies are left as they are.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TWindowCaption</name>
    <message>
        <source>(%1% done) - %2 - Press ESC to abort</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(100% done) - %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
