<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>Pelorix logo</source>
        <translation>Logo de Pelorix</translation>
    </message>
    <message>
        <source>For Linux</source>
        <translation>Pour Linux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
</context>
<context>
    <name>TActionPage</name>
    <message>
        <source> Autocheck (Keeps unchecked one item per group) </source>
        <translation> Cocher automatiquement (laisse un élément non coché par groupe) </translation>
    </message>
    <message>
        <source>Autocheck images with:</source>
        <translation>Cocher automatiquement les images ayant :</translation>
    </message>
    <message>
        <source>Autocheck images with</source>
        <translation>Cocher automatiquement les images ayant</translation>
    </message>
    <message>
        <source>Criteria...</source>
        <translation>Critères...</translation>
    </message>
    <message>
        <source>What &quot;Keep the best copy&quot; keeps, in order</source>
        <translation>Ce que « Garder la meilleure copie » garde, dans l&apos;ordre</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Cocher auto.</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Exclude is OFF</source>
        <translation>Exclusion désactivée</translation>
    </message>
    <message>
        <source>The selected auto-check action is not applicable in equal files scan mode.</source>
        <translation>La règle de cochage automatique choisie ne s&apos;applique pas à la recherche de fichiers identiques.</translation>
    </message>
    <message>
        <source>Exclude is ON</source>
        <translation>Exclusion activée</translation>
    </message>
    <message>
        <source>Delete from Disk...</source>
        <translation>Supprimer du disque...</translation>
    </message>
    <message>
        <source>Do you want to delete the selected files from disk?<byte value="xd"/>
They will not go to the trash and cannot be restored.</source>
        <translation>Voulez-vous supprimer du disque les fichiers sélectionnés ?<byte value="xd"/>
Ils n&apos;iront pas à la corbeille et ne pourront pas être restaurés.</translation>
    </message>
</context>
<context>
    <name>TActionUndo</name>
    <message>
        <source>it is no longer at %1</source>
        <translation>il n&apos;est plus à %1</translation>
    </message>
    <message>
        <source>%1 is no longer the file put there</source>
        <translation>%1 n&apos;est plus le fichier qui y a été placé</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>un autre fichier a pris sa place</translation>
    </message>
    <message>
        <source>restored: %1 -&gt; %2</source>
        <translation>restauré : %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not restored: %1: %2</source>
        <translation>non restauré : %1 : %2</translation>
    </message>
    <message>
        <source>the program ended while acting on it; it is at its place or in the trash</source>
        <translation>le programme s&apos;est arrêté pendant l&apos;opération ; il est à sa place ou dans la corbeille</translation>
    </message>
    <message>
        <source>the program ended while acting on it; it is at its place or in the destination</source>
        <translation>le programme s&apos;est arrêté pendant l&apos;opération ; il est à sa place ou dans la destination</translation>
    </message>
    <message>
        <source>its folder cannot be made again: %1</source>
        <translation>son dossier ne peut pas être recréé : %1</translation>
    </message>
    <message>
        <source>another file has taken its place; it is at %1</source>
        <translation>un autre fichier a pris sa place ; il est à %1</translation>
    </message>
</context>
<context>
    <name>TAutoCheck</name>
    <message>
        <source>Do not autocheck any images</source>
        <translation>Ne cocher aucune image automatiquement</translation>
    </message>
    <message>
        <source>Smaller dimensions</source>
        <translation>Dimensions plus petites</translation>
    </message>
    <message>
        <source>Smaller file sizes if dimensions are equal</source>
        <translation>Fichiers plus petits à dimensions égales</translation>
    </message>
    <message>
        <source>Smaller dimensions or smaller file sizes if dimensions are equal</source>
        <translation>Dimensions plus petites, ou fichiers plus petits à dimensions égales</translation>
    </message>
    <message>
        <source>Smaller file sizes regardless of dimensions</source>
        <translation>Fichiers plus petits quelles que soient les dimensions</translation>
    </message>
    <message>
        <source>Larger file sizes regardless of dimensions</source>
        <translation>Fichiers plus grands quelles que soient les dimensions</translation>
    </message>
    <message>
        <source>Older dates</source>
        <translation>Dates plus anciennes</translation>
    </message>
    <message>
        <source>Newer dates</source>
        <translation>Dates plus récentes</translation>
    </message>
    <message>
        <source>Longer file names</source>
        <translation>Noms de fichier plus longs</translation>
    </message>
    <message>
        <source>Shorter file names</source>
        <translation>Noms de fichier plus courts</translation>
    </message>
    <message>
        <source>Shorter paths</source>
        <translation>Chemins plus courts</translation>
    </message>
    <message>
        <source>Longer paths</source>
        <translation>Chemins plus longs</translation>
    </message>
    <message>
        <source>Keep the best copy</source>
        <translation>Garder la meilleure copie</translation>
    </message>
</context>
<context>
    <name>TBottomPageControl</name>
    <message>
        <source>Review</source>
        <translation>Examen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Multi Preview</source>
        <translation>Aperçu multiple</translation>
    </message>
    <message>
        <source>Auto shrink (Q)</source>
        <translation>Réduire (Q)</translation>
    </message>
    <message>
        <source>Auto stretch (W)</source>
        <translation>Agrandir (W)</translation>
    </message>
    <message>
        <source>Smooth resize (E)</source>
        <translation>Lisser (E)</translation>
    </message>
    <message>
        <source>First in Group</source>
        <translation>Premier du groupe</translation>
    </message>
    <message>
        <source>Selected in Group</source>
        <translation>Sélectionné dans le groupe</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>the accessible name of a preview&apos;s file name</comment>
        <translation>Fichier %1</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <comment>the accessible name of a preview&apos;s facts</comment>
        <translation>Propriétés %1</translation>
    </message>
    <message>
        <source>%1 (better)</source>
        <translation>%1 (meilleur)</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (différent)</translation>
    </message>
</context>
<context>
    <name>TBrowseForFoldersForm</name>
    <message>
        <source>Browse For Folders</source>
        <translation>Parcourir les dossiers</translation>
    </message>
    <message>
        <source>Check multiple folders or select one folder to add</source>
        <translation>Cochez plusieurs dossiers ou sélectionnez-en un à ajouter</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Dossier :</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Aller à</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t exist!</source>
        <translation>Le dossier n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Please check or select at least one folder that you want to add.</source>
        <translation>Veuillez cocher ou sélectionner au moins un dossier à ajouter.</translation>
    </message>
</context>
<context>
    <name>TCacheChooser</name>
    <message>
        <source>Cache:</source>
        <translation>Cache :</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <source>Delete cache file</source>
        <translation>Supprimer le fichier de cache</translation>
    </message>
    <message>
        <source>Do you want to delete cache %1?</source>
        <translation>Voulez-vous supprimer le cache %1 ?</translation>
    </message>
    <message>
        <source>Cache file %1 doesn&apos;t exist!</source>
        <translation>Le fichier de cache %1 n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Enter Cache Name</source>
        <translation>Nom du cache</translation>
    </message>
    <message>
        <source>Cache Name</source>
        <translation>Nom du cache</translation>
    </message>
    <message>
        <source>Cache file %1 already exists!<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>Le fichier de cache %1 existe déjà !<byte value="xd"/>
Voulez-vous le remplacer ?</translation>
    </message>
</context>
<context>
    <name>TCacheList</name>
    <message>
        <source>Cache name cannot be empty string.</source>
        <translation>Le nom du cache ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Cache name cannot contain any of the following characters: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </source>
        <translation>Le nom du cache ne peut contenir aucun des caractères suivants : 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Cannot create cache folder: %1</source>
        <translation>Impossible de créer le dossier du cache : %1</translation>
    </message>
    <message>
        <source>&lt; No Cache &gt;</source>
        <translation>&lt; Aucun cache &gt;</translation>
    </message>
    <message>
        <source>&lt; New Cache &gt;</source>
        <translation>&lt; Nouveau cache &gt;</translation>
    </message>
</context>
<context>
    <name>TCatalogReader</name>
    <message>
        <source>Reading the catalog took longer than %1 seconds and was stopped.</source>
        <translation>La lecture du catalogue a duré plus de %1 secondes et a été arrêtée.</translation>
    </message>
    <message>
        <source>Error opening database.<byte value="xd"/>
The database is in use - locked. Stop Lightroom and retry.</source>
        <translation>Erreur à l&apos;ouverture de la base de données.<byte value="xd"/>
La base est utilisée (verrouillée). Quittez Lightroom et réessayez.</translation>
    </message>
    <message>
        <source>Reading the catalog was stopped.</source>
        <translation>La lecture du catalogue a été arrêtée.</translation>
    </message>
</context>
<context>
    <name>TCloseQuestion</name>
    <message>
        <source>The project %1 has unsaved changes.<byte value="xd"/>
Do you want to save them before closing?</source>
        <translation>Le projet %1 contient des modifications non enregistrées.<byte value="xd"/>
Voulez-vous les enregistrer avant de fermer ?</translation>
    </message>
</context>
<context>
    <name>TCompareFacts</name>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profondeur de couleur</translation>
    </message>
    <message>
        <source>Bits per Pixel</source>
        <translation>Bits par pixel</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>File Date</source>
        <translation>Date du fichier</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil</translation>
    </message>
</context>
<context>
    <name>TCompareFactsModel</name>
    <message>
        <source>differs</source>
        <comment>a fact of the two files that is not the same</comment>
        <translation>différent</translation>
    </message>
    <message>
        <source>better</source>
        <comment>a fact of the file that is the better one</comment>
        <translation>meilleur</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no value</comment>
        <translation>aucun</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Propriété</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
</context>
<context>
    <name>TCompareFoldersForm</name>
    <message>
        <source>Compare Folders</source>
        <translation>Comparer des dossiers</translation>
    </message>
    <message>
        <source>Source folder:</source>
        <translation>Dossier source :</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Browse for the source folder</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Target folder(s):</source>
        <translation>Dossier(s) cible(s) :</translation>
    </message>
    <message>
        <source>Target folders</source>
        <translation>Dossiers cibles</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Ajouter...</translation>
    </message>
    <message>
        <source>Add target folders</source>
        <translation>Ajouter des dossiers cibles</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Select source folder</source>
        <translation>Choisir le dossier source</translation>
    </message>
    <message>
        <source>Select valid source folder first.</source>
        <translation>Choisissez d&apos;abord un dossier source valide.</translation>
    </message>
    <message>
        <source>Please select source and target folders.</source>
        <translation>Veuillez choisir les dossiers source et cibles.</translation>
    </message>
    <message>
        <source>Source folder doesn&apos;t exist.</source>
        <translation>Le dossier source n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Target folder %1 doesn&apos;t exist.</source>
        <translation>Le dossier cible %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>Source and target folders cannot be subfolders of each other.</source>
        <translation>Les dossiers source et cibles ne peuvent pas être sous-dossiers l&apos;un de l&apos;autre.</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Pictures and facts</source>
        <translation>Images et propriétés</translation>
    </message>
    <message>
        <source>Facts of both files</source>
        <translation>Propriétés des deux fichiers</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, touche %2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>1:1 Each</source>
        <translation>1:1 chacun</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Permuter</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Côte à côte</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Volet</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Différence</translation>
    </message>
    <message>
        <source>Wipe position</source>
        <translation>Position du volet</translation>
    </message>
    <message>
        <source>As Stored</source>
        <translation>Tel qu&apos;enregistré</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Keep Left</source>
        <translation>Garder gauche</translation>
    </message>
    <message>
        <source>Keep Right</source>
        <translation>Garder droite</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Garder les deux</translation>
    </message>
    <message>
        <source>Next Pair</source>
        <translation>Paire suivante</translation>
    </message>
    <message>
        <source>Next Group</source>
        <translation>Groupe suivant</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Échap</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Left picture</source>
        <translation>Image de gauche</translation>
    </message>
    <message>
        <source>Right picture</source>
        <translation>Image de droite</translation>
    </message>
    <message>
        <source>Left file</source>
        <translation>Fichier de gauche</translation>
    </message>
    <message>
        <source>Right file</source>
        <translation>Fichier de droite</translation>
    </message>
    <message>
        <source>No further pair in the list.</source>
        <translation>Plus aucune paire dans la liste.</translation>
    </message>
    <message>
        <source>Lined up: %1</source>
        <translation>Alignées : %1</translation>
    </message>
    <message>
        <source>Shown as stored (A lines them up)</source>
        <translation>Affichées telles qu&apos;enregistrées (A les aligne)</translation>
    </message>
    <message>
        <source>Mean difference %1 of 255, %2% of pixels differ visibly, white = %3</source>
        <translation>Différence moyenne %1 sur 255, %2 % des pixels visiblement différents, blanc = %3</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of the status line</comment>
        <translation> ; </translation>
    </message>
    <message>
        <source>Compare - %1 / %2</source>
        <translation>Comparer – %1 / %2</translation>
    </message>
</context>
<context>
    <name>TDFinderThread</name>
    <message>
        <source>Cannot create cache: <byte value="xd"/>
%1</source>
        <translation>Impossible de créer le cache : <byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TDecidedPairs</name>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
    <message>
        <source>Cannot keep the decision in %1: %2</source>
        <translation>Impossible d&apos;enregistrer la décision dans %1 : %2</translation>
    </message>
</context>
<context>
    <name>TDecisionFile</name>
    <message>
        <source>This is not a file of exported decisions.</source>
        <translation>Ce n&apos;est pas un fichier de décisions exportées.</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>Impossible d&apos;écrire %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>Impossible de lire %1</translation>
    </message>
</context>
<context>
    <name>TDecisionsForm</name>
    <message>
        <source>Pelorix decisions (*.pelrxdecisions);;All Files (*)</source>
        <translation>Décisions Pelorix (*.pelrxdecisions);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Marked not duplicates on %1</source>
        <translation>Marquées comme non doublons le %1</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>Decisions kept</source>
        <translation>Décisions enregistrées</translation>
    </message>
    <message>
        <source>Pictures marked not duplicates</source>
        <translation>Images marquées comme non doublons</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Undo All...</source>
        <translation>Tout annuler...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importer...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>No decisions: every pair a scan finds is reported.</source>
        <translation>Aucune décision : chaque paire trouvée par une analyse est signalée.</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions. Scans do not report these pictures together again; a group comes back only when a new file joins them.</source>
        <translation>
            <numerusform>%n décision. Les analyses ne signalent plus ces images ensemble ; un groupe ne revient que si un nouveau fichier les rejoint.</numerusform>
            <numerusform>%n décisions. Les analyses ne signalent plus ces images ensemble ; un groupe ne revient que si un nouveau fichier les rejoint.</numerusform>
        </translation>
    </message>
    <message>
        <source>The decision could not be undone.</source>
        <translation>La décision n&apos;a pas pu être annulée.</translation>
    </message>
    <message>
        <source>The decisions could not be undone.</source>
        <translation>Les décisions n&apos;ont pas pu être annulées.</translation>
    </message>
    <message numerus="yes">
        <source>Undo all %n decisions? Scans will report those pictures as duplicates again.</source>
        <translation>
            <numerusform>Annuler la %n décision ? Les analyses signaleront de nouveau ces images comme doublons.</numerusform>
            <numerusform>Annuler les %n décisions ? Les analyses signaleront de nouveau ces images comme doublons.</numerusform>
        </translation>
    </message>
    <message>
        <source>The decisions could not be imported.</source>
        <translation>Les décisions n&apos;ont pas pu être importées.</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions of %1 could not be read and were left out.</source>
        <translation>
            <numerusform>%n décision de %1 n&apos;a pas pu être lue et a été ignorée.</numerusform>
            <numerusform>%n décisions de %1 n&apos;ont pas pu être lues et ont été ignorées.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Decisions</source>
        <translation>Exporter les décisions</translation>
    </message>
    <message>
        <source>Import Decisions</source>
        <translation>Importer des décisions</translation>
    </message>
</context>
<context>
    <name>TDeleteFilesForm</name>
    <message>
        <source>Moving files to the trash...</source>
        <translation>Déplacement des fichiers vers la corbeille...</translation>
    </message>
    <message>
        <source>Deleting files...</source>
        <translation>Suppression des fichiers...</translation>
    </message>
    <message>
        <source>Moving files...</source>
        <translation>Déplacement des fichiers...</translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Copie des fichiers...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Suppression...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Messages :</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Messages</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>Enregistrer le journal...</translation>
    </message>
    <message>
        <source>Error Codes Information</source>
        <translation>Explication des codes d&apos;erreur</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Arrêter</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %1 of %n files done, %2 skipped or failed.</source>
        <translation>
            <numerusform>Arrêté. %1 fichier sur %n traité, %2 ignoré(s) ou en échec.</numerusform>
            <numerusform>Arrêté. %1 fichiers sur %n traités, %2 ignoré(s) ou en échec.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %1 of %n files done, %2 skipped or failed.</source>
        <translation>
            <numerusform>Terminé. %1 fichier sur %n traité, %2 ignoré(s) ou en échec.</numerusform>
            <numerusform>Terminé. %1 fichiers sur %n traités, %2 ignoré(s) ou en échec.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Enregistrer le journal</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Fichiers texte (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Cannot save the log: %1</source>
        <translation>Impossible d&apos;enregistrer le journal : %1</translation>
    </message>
    <message>
        <source>skipped: the file was left as it is, because it changed or went away after the scan, or because it is the last remaining file of its group.

failed: the system refused the step; the reason it gave follows the file name (for example &quot;Permission denied&quot;: you may not change that folder; &quot;No space left on device&quot;: the destination is full; &quot;no usable trash folder on its file system&quot;: the file&apos;s drive has no trash you may use). A file that failed is still where it was.

A move to another drive copies the file, checks the copy and only then removes the original.</source>
        <translation>ignoré : le fichier est resté tel quel, parce qu&apos;il a changé ou disparu après la recherche, ou parce que c&apos;est le dernier fichier restant de son groupe.

en échec : le système a refusé l&apos;opération ; la raison donnée suit le nom du fichier (par exemple « Permission denied » : vous ne pouvez pas modifier ce dossier ; « No space left on device » : la destination est pleine ; « no usable trash folder on its file system » : le disque du fichier n&apos;a pas de corbeille utilisable). Un fichier en échec est toujours à sa place.

Un déplacement vers un autre disque copie le fichier, vérifie la copie et ne retire l&apos;original qu&apos;ensuite.</translation>
    </message>
    <message>
        <source>Replacing files with links...</source>
        <translation>Remplacement des fichiers par des liens...</translation>
    </message>
</context>
<context>
    <name>TExcludeForm</name>
    <message>
        <source>Exclude Files From Auto Check</source>
        <translation>Exclure des fichiers du cochage automatique</translation>
    </message>
    <message>
        <source> Do not autocheck files with these extensions </source>
        <translation> Ne pas cocher automatiquement les fichiers ayant ces extensions </translation>
    </message>
    <message>
        <source> Do not autocheck </source>
        <translation> Ne pas cocher automatiquement </translation>
    </message>
    <message>
        <source>File size smaller than:</source>
        <translation>Taille de fichier inférieure à :</translation>
    </message>
    <message>
        <source>File size bigger than:</source>
        <translation>Taille de fichier supérieure à :</translation>
    </message>
    <message>
        <source>Files older than:</source>
        <translation>Fichiers antérieurs au :</translation>
    </message>
    <message>
        <source>Files newer than:</source>
        <translation>Fichiers postérieurs au :</translation>
    </message>
    <message>
        <source>File names containing (separate the words with | )</source>
        <translation>Noms de fichier contenant (séparer les mots par | )</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>Mots du nom de fichier</translation>
    </message>
    <message>
        <source>Match full path</source>
        <translation>Comparer le chemin complet</translation>
    </message>
    <message>
        <source>Note: File names support wildcards, e.g. DSC???? or DSC*</source>
        <translation>Remarque : les noms de fichier acceptent les jokers, p. ex. DSC???? ou DSC*</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TExifInfoModel</name>
    <message>
        <source>Tag Name</source>
        <translation>Nom de la balise</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valeur</translation>
    </message>
</context>
<context>
    <name>TExifTags</name>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Commentaire utilisateur</translation>
    </message>
    <message>
        <source>Camera Make</source>
        <translation>Marque de l&apos;appareil</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Modèle de l&apos;appareil</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artiste</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>Date et heure</translation>
    </message>
    <message>
        <source>Original Date and Time</source>
        <translation>Date et heure d&apos;origine</translation>
    </message>
    <message>
        <source>Digitized Date and Time</source>
        <translation>Date et heure de numérisation</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Largeur de l&apos;image</translation>
    </message>
    <message>
        <source>Image Height</source>
        <translation>Hauteur de l&apos;image</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Camera Orientation</source>
        <translation>Orientation de l&apos;appareil</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Vitesse d&apos;obturation</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Programme d&apos;exposition</translation>
    </message>
    <message>
        <source>F-Stop</source>
        <translation>Nombre d&apos;ouverture</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Valeur d&apos;ouverture</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Ouverture maximale</translation>
    </message>
    <message>
        <source>ISO Speed Rating</source>
        <translation>Sensibilité ISO</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Rapport de zoom numérique</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Type de scène capturée</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Mode de mesure</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Éclairage</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Focale en équivalent 35 mm</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Espace colorimétrique</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Méthode de capture</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Type de scène</translation>
    </message>
    <message>
        <source>Chroma Sample Point</source>
        <translation>Point d&apos;échantillonnage chroma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Correction d&apos;exposition</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Mode d&apos;exposition</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Contrôle du gain</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturation</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Netteté</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Focal Plane Resolution</source>
        <translation>Résolution du plan focal</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Source du fichier</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Indice d&apos;exposition</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Distance du sujet</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Zone du sujet</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Position du sujet</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Marque de l&apos;objectif</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Modèle de l&apos;objectif</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Numéro de série de l&apos;objectif</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Propriétaire de l&apos;appareil</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Numéro de série du boîtier</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>Latitude GPS</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>Longitude GPS</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>Altitude GPS</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>Direction de l&apos;image GPS</translation>
    </message>
    <message>
        <source>GPS Movement Direction</source>
        <translation>Direction du mouvement GPS</translation>
    </message>
    <message>
        <source>GPS Movement Speed</source>
        <translation>Vitesse GPS</translation>
    </message>
    <message>
        <source>GPS Date and Time</source>
        <translation>Date et heure GPS</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>Satellites GPS</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>Version GPS</translation>
    </message>
    <message>
        <source>Title (Windows)</source>
        <translation>Titre (Windows)</translation>
    </message>
    <message>
        <source>Comment (Windows)</source>
        <translation>Commentaire (Windows)</translation>
    </message>
    <message>
        <source>Author (Windows)</source>
        <translation>Auteur (Windows)</translation>
    </message>
    <message>
        <source>Keywords (Windows)</source>
        <translation>Mots-clés (Windows)</translation>
    </message>
    <message>
        <source>Subject (Windows)</source>
        <translation>Sujet (Windows)</translation>
    </message>
    <message>
        <source>Rating (Windows)</source>
        <translation>Note (Windows)</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>FlashPix Version</source>
        <translation>Version FlashPix</translation>
    </message>
    <message>
        <source>EXIF Version</source>
        <translation>Version EXIF</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Version d&apos;interopérabilité</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pouce</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source> per inch</source>
        <translation> par pouce</translation>
    </message>
    <message>
        <source> per cm</source>
        <translation> par cm</translation>
    </message>
    <message>
        <source>Rectangle of %1,%2 centered at %3,%4</source>
        <translation>Rectangle de %1×%2 centré en %3,%4</translation>
    </message>
    <message>
        <source>Circle of %1 centered at %2,%3</source>
        <translation>Cercle de %1 centré en %2,%3</translation>
    </message>
    <message>
        <source>Point at %1,%2</source>
        <translation>Point en %1,%2</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Doux</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Dur</translation>
    </message>
    <message>
        <source>Orientated Correctly</source>
        <translation>Orientation correcte</translation>
    </message>
    <message>
        <source>Horizontally Flipped</source>
        <translation>Retournée horizontalement</translation>
    </message>
    <message>
        <source>Offset by 180°</source>
        <translation>Tournée de 180°</translation>
    </message>
    <message>
        <source>Vertically Flipped</source>
        <translation>Retournée verticalement</translation>
    </message>
    <message>
        <source>Flipped Horiz. and Offset 90° CCW</source>
        <translation>Retournée horiz. et tournée de 90° antihoraire</translation>
    </message>
    <message>
        <source>Offset by 90° CCW</source>
        <translation>Tournée de 90° antihoraire</translation>
    </message>
    <message>
        <source>Flipped Horiz. and Offset 90° CW</source>
        <translation>Retournée horiz. et tournée de 90° horaire</translation>
    </message>
    <message>
        <source>Offset by 90° Clockwise</source>
        <translation>Tournée de 90° horaire</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manuel</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Priorité ouverture</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Priorité vitesse</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Programme créatif</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Programme action</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Mode portrait</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Mode paysage</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Scène de nuit</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Center-weighted Average</source>
        <translation>Moyenne pondérée centrale</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Spot</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Multi-spot</translation>
    </message>
    <message>
        <source>Multi-Segment</source>
        <translation>Multizone</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Partielle</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <source>Flourescent</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungstène</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Lumière standard A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Lumière standard B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Lumière standard C</translation>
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
        <translation>Non utilisé</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Déclenché</translation>
    </message>
    <message>
        <source>Fired, No Strobe Return</source>
        <translation>Déclenché, sans retour stroboscopique</translation>
    </message>
    <message>
        <source>Fired, with Strobe Return</source>
        <translation>Déclenché, avec retour stroboscopique</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibré</translation>
    </message>
    <message>
        <source>Single Chip Color Area</source>
        <translation>Capteur couleur à une puce</translation>
    </message>
    <message>
        <source>Directly Photographed</source>
        <translation>Photographiée directement</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Data Point</source>
        <translation>Point de données</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposition automatique</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>Exposition manuelle</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Bracketing automatique</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Balance des blancs automatique</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>Balance des blancs manuelle</translation>
    </message>
    <message>
        <source>Low gain up</source>
        <translation>Gain faible vers le haut</translation>
    </message>
    <message>
        <source>High gain up</source>
        <translation>Gain fort vers le haut</translation>
    </message>
    <message>
        <source>Low gain down</source>
        <translation>Gain faible vers le bas</translation>
    </message>
    <message>
        <source>High gain down</source>
        <translation>Gain fort vers le bas</translation>
    </message>
    <message>
        <source>Low saturation</source>
        <translation>Saturation faible</translation>
    </message>
    <message>
        <source>High saturation</source>
        <translation>Saturation forte</translation>
    </message>
    <message>
        <source>Digital Still Camera</source>
        <translation>Appareil photo numérique</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Vue rapprochée</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Vue lointaine</translation>
    </message>
</context>
<context>
    <name>TExtensionListBox</name>
    <message>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <source>Extension to add</source>
        <translation>Extension à ajouter</translation>
    </message>
    <message>
        <source>*.jpg</source>
        <translation>*.jpg</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
</context>
<context>
    <name>TFileActionBox</name>
    <message>
        <source> Delete, Move or Copy Files </source>
        <translation> Supprimer, déplacer ou copier les fichiers </translation>
    </message>
    <message>
        <source>Action on checked files</source>
        <translation>Action sur les fichiers cochés</translation>
    </message>
    <message>
        <source>Delete Checked Files To Trash</source>
        <translation>Mettre les fichiers cochés à la corbeille</translation>
    </message>
    <message>
        <source>Delete Checked Files</source>
        <translation>Supprimer les fichiers cochés</translation>
    </message>
    <message>
        <source>Move Checked Files</source>
        <translation>Déplacer les fichiers cochés</translation>
    </message>
    <message>
        <source>Copy Checked Files</source>
        <translation>Copier les fichiers cochés</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Exécuter</translation>
    </message>
    <message>
        <source>Destination folder to move or copy the checked files:</source>
        <translation>Dossier de destination pour déplacer ou copier les fichiers cochés :</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Dossier de destination</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Choisir le dossier de destination</translation>
    </message>
    <message>
        <source>Keep folder structure</source>
        <translation>Conserver l&apos;arborescence</translation>
    </message>
    <message>
        <source>Delete empty folders</source>
        <translation>Supprimer les dossiers vides</translation>
    </message>
    <message>
        <source>Select target folder</source>
        <translation>Choisir le dossier cible</translation>
    </message>
    <message>
        <source>Replace Checked Files with Hard Links</source>
        <translation>Remplacer les fichiers cochés par des liens physiques</translation>
    </message>
    <message>
        <source>Make symbolic links instead of hard links</source>
        <translation>Créer des liens symboliques au lieu de liens physiques</translation>
    </message>
</context>
<context>
    <name>TFileActionCommand</name>
    <message numerus="yes">
        <source>%1 of %n files moved to the trash</source>
        <translation>
            <numerusform>%1 fichier sur %n mis à la corbeille</numerusform>
            <numerusform>%1 fichiers sur %n mis à la corbeille</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files deleted</source>
        <translation>
            <numerusform>%1 fichier sur %n supprimé</numerusform>
            <numerusform>%1 fichiers sur %n supprimés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files moved</source>
        <translation>
            <numerusform>%1 fichier sur %n déplacé</numerusform>
            <numerusform>%1 fichiers sur %n déplacés</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files copied</source>
        <translation>
            <numerusform>%1 fichier sur %n copié</numerusform>
            <numerusform>%1 fichiers sur %n copiés</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file matches no file of its group that stays unchecked: its picture may be lost.</source>
        <translation>1 fichier coché ne correspond à aucun fichier non coché de son groupe : son image pourrait être perdue.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked files match no file of their group that stays unchecked: their pictures may be lost.</source>
        <translation>
            <numerusform>%Ln fichier coché ne correspond à aucun fichier non coché de son groupe : son image pourrait être perdue.</numerusform>
            <numerusform>%Ln fichiers cochés ne correspondent à aucun fichier non coché de leur groupe : leurs images pourraient être perdues.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>There are no checked files.</source>
        <translation>Aucun fichier n&apos;est coché.</translation>
    </message>
    <message>
        <source>Please choose the destination folder to move or copy the checked files.</source>
        <translation>Veuillez choisir le dossier de destination pour déplacer ou copier les fichiers cochés.</translation>
    </message>
    <message>
        <source>%1, %2 skipped or failed</source>
        <translation>%1, %2 ignoré(s) ou en échec</translation>
    </message>
    <message>
        <source>%1, stopped by the user</source>
        <translation>%1, arrêté par l&apos;utilisateur</translation>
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
        <translation>Les fichiers cochés seront déplacés vers le dossier<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>All files of at least one group are marked.<byte value="xd"/>
If you continue, no file of such a group will be left in its folder.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Tous les fichiers d&apos;au moins un groupe sont cochés.<byte value="xd"/>
Si vous continuez, aucun fichier d&apos;un tel groupe ne restera dans son dossier.<byte value="xd"/>
<byte value="xd"/>
Voulez-vous continuer ?</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files replaced with links</source>
        <translation>
            <numerusform>%1 fichier sur %n remplacé par un lien</numerusform>
            <numerusform>%1 fichiers sur %n remplacés par des liens</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; it cannot be undone, as the action journal cannot be written</source>
        <translation>%1 ; impossible à annuler, car le journal des actions ne peut pas être écrit</translation>
    </message>
</context>
<context>
    <name>TFileActions</name>
    <message>
        <source>it is no longer there</source>
        <translation>il n&apos;existe plus</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link now</source>
        <translation>un dossier de son chemin est maintenant un lien symbolique</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>ce n&apos;est plus un fichier ordinaire</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>un autre fichier a pris sa place</translation>
    </message>
    <message>
        <source>it was changed after the scan</source>
        <translation>il a été modifié après l&apos;analyse</translation>
    </message>
    <message>
        <source>trashed</source>
        <translation>mis à la corbeille</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>supprimé</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>déplacé</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copié</translation>
    </message>
    <message>
        <source>linked</source>
        <translation>lié</translation>
    </message>
    <message>
        <source>would trash</source>
        <translation>serait mis à la corbeille</translation>
    </message>
    <message>
        <source>would delete</source>
        <translation>serait supprimé</translation>
    </message>
    <message>
        <source>would move</source>
        <translation>serait déplacé</translation>
    </message>
    <message>
        <source>would copy</source>
        <translation>serait copié</translation>
    </message>
    <message>
        <source>would link</source>
        <translation>serait lié</translation>
    </message>
    <message>
        <source>skipped: %1: %2</source>
        <translation>ignoré : %1 : %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>en échec : %1 : %2</translation>
    </message>
    <message>
        <source>it is in a protected folder</source>
        <translation>il est dans un dossier protégé</translation>
    </message>
    <message>
        <source>it is the last remaining file of its group</source>
        <translation>c&apos;est le dernier fichier restant de son groupe</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>aucun dossier de destination</translation>
    </message>
    <message>
        <source>its folder path leads out of the destination folder</source>
        <translation>le chemin de son dossier sort du dossier de destination</translation>
    </message>
    <message>
        <source>it is in the destination folder already</source>
        <translation>il est déjà dans le dossier de destination</translation>
    </message>
    <message>
        <source>no file of its group that stays unchecked is still as the scan saw it</source>
        <translation>aucun fichier non coché de son groupe n&apos;est plus tel que l&apos;analyse l&apos;a vu</translation>
    </message>
    <message>
        <source>it is that file already</source>
        <translation>c&apos;est déjà ce fichier</translation>
    </message>
    <message>
        <source>it is on another file system than %1</source>
        <translation>il est sur un autre système de fichiers que %1</translation>
    </message>
    <message>
        <source>its bytes are no longer those of %1</source>
        <translation>ses octets ne sont plus ceux de %1</translation>
    </message>
    <message>
        <source>it or %1 changed while being linked</source>
        <translation>lui ou %1 a changé pendant la création du lien</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>impossible de créer le dossier %1 : %2</translation>
    </message>
    <message>
        <source>it changed before it could be copied</source>
        <translation>il a changé avant de pouvoir être copié</translation>
    </message>
    <message>
        <source>it changed while being copied</source>
        <translation>il a changé pendant la copie</translation>
    </message>
    <message>
        <source>the original could not be removed after copying (%1); the copy was removed</source>
        <translation>l&apos;original n&apos;a pas pu être retiré après la copie (%1) ; la copie a été retirée</translation>
    </message>
    <message>
        <source>sidecar %1%2</source>
        <translation>fichier annexe %1%2</translation>
    </message>
    <message>
        <source>sidecar %1 failed: %2</source>
        <translation>fichier annexe %1 en échec : %2</translation>
    </message>
    <message>
        <source>the action journal could not record it (%1); undo will not put it back</source>
        <translation>le journal des actions n&apos;a pas pu l&apos;enregistrer (%1) ; l&apos;annulation ne le remettra pas en place</translation>
    </message>
    <message>
        <source>the action journal cannot record it (%1), so it was left as it is</source>
        <translation>le journal des actions ne peut pas l&apos;enregistrer (%1), il a donc été laissé tel quel</translation>
    </message>
</context>
<context>
    <name>TFileFacts</name>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Date de création</translation>
    </message>
</context>
<context>
    <name>TFileRename</name>
    <message>
        <source>Please enter a new file name.</source>
        <translation>Veuillez saisir un nouveau nom de fichier.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid file name.
A file name cannot contain &quot;/&quot;.</source>
        <translation>« %1 » n&apos;est pas un nom de fichier valide.
Un nom de fichier ne peut pas contenir « / ».</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists.</source>
        <translation>Un fichier nommé « %1 » existe déjà.</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.
%3</source>
        <translation>Impossible de renommer « %1 » en « %2 ».
%3</translation>
    </message>
</context>
<context>
    <name>TFilterForm</name>
    <message>
        <source>Supports wildcards, e.g. DSC???? or DSC*</source>
        <translation>Accepte les jokers, p. ex. DSC???? ou DSC*</translation>
    </message>
    <message>
        <source>Filter Files And Folders</source>
        <translation>Filtrer les fichiers et les dossiers</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> Match Folders </source>
        <translation> Dossiers correspondants </translation>
    </message>
    <message>
        <source>Names containing (separate with | )</source>
        <translation>Noms contenant (séparer par | )</translation>
    </message>
    <message>
        <source>Folder name words</source>
        <translation>Mots du nom de dossier</translation>
    </message>
    <message>
        <source> Match Files Extensions </source>
        <translation> Extensions correspondantes </translation>
    </message>
    <message>
        <source> Match Files </source>
        <translation> Fichiers correspondants </translation>
    </message>
    <message>
        <source>File size smaller than:</source>
        <translation>Taille de fichier inférieure à :</translation>
    </message>
    <message>
        <source>File size bigger than:</source>
        <translation>Taille de fichier supérieure à :</translation>
    </message>
    <message>
        <source>Files older than:</source>
        <translation>Fichiers antérieurs au :</translation>
    </message>
    <message>
        <source>Files newer than:</source>
        <translation>Fichiers postérieurs au :</translation>
    </message>
    <message>
        <source>File names (without extension)</source>
        <translation>Noms de fichier (sans extension)</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>Mots du nom de fichier</translation>
    </message>
    <message>
        <source>%1
Use | as file names separator</source>
        <translation>%1
| sépare les noms de fichier</translation>
    </message>
    <message>
        <source> Mode </source>
        <translation> Mode </translation>
    </message>
    <message>
        <source>Exclude matches</source>
        <translation>Exclure les correspondances</translation>
    </message>
    <message>
        <source>Include only matches</source>
        <translation>N&apos;inclure que les correspondances</translation>
    </message>
</context>
<context>
    <name>TFolderListBox</name>
    <message>
        <source>Folders</source>
        <translation>Dossiers</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Ajouter un dossier...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
</context>
<context>
    <name>TFoldersModel</name>
    <message>
        <source>Exclude from Auto-check</source>
        <translation>Exclure du cochage automatique</translation>
    </message>
    <message>
        <source>Disable Self-scan</source>
        <translation>Désactiver l&apos;auto-comparaison</translation>
    </message>
    <message>
        <source> Folder (Drag&amp;Drop Folders Here)</source>
        <translation> Dossiers (glisser ici)</translation>
    </message>
    <message>
        <source>Exclude from &quot;Auto-check&quot;
Items in this folder will not be marked
when &quot;Auto-check&quot; feature is used.</source>
        <translation>Exclure du « cochage automatique »
Les éléments de ce dossier ne seront pas cochés
lors du « cochage automatique ».</translation>
    </message>
    <message>
        <source>Disable &quot;Self-scan&quot;
Do not compare the items inside this folder with each other.
Compare them only with those in other folders.</source>
        <translation>Désactiver l&apos;« auto-comparaison »
Ne pas comparer entre eux les éléments de ce dossier,
seulement avec ceux des autres dossiers.</translation>
    </message>
    <message>
        <source>List of folders to be scanned.</source>
        <translation>Liste des dossiers à analyser.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Protected
Files in this folder are never trashed, deleted, moved
or replaced by links. Copies may still be made.</source>
        <translation>Protégé
Les fichiers de ce dossier ne sont jamais mis à la corbeille, supprimés,
déplacés ni remplacés par des liens. Ils peuvent toujours être copiés.</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protégé</translation>
    </message>
</context>
<context>
    <name>TFoldersPanel</name>
    <message>
        <source>Folders to Scan</source>
        <translation>Dossiers à analyser</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Retirer le dossier</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Analyser les sous-dossiers</translation>
    </message>
    <message>
        <source>Help on the folder switches</source>
        <translation>Aide sur les options des dossiers</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Infos sur l&apos;image</translation>
    </message>
    <message>
        <source>Include in Auto-check</source>
        <translation>Inclure dans le cochage automatique</translation>
    </message>
    <message>
        <source>Exclude from Auto-check</source>
        <translation>Exclure du cochage automatique</translation>
    </message>
    <message>
        <source>Enable Self-scan</source>
        <translation>Activer l&apos;auto-comparaison</translation>
    </message>
    <message>
        <source>Disable Self-scan</source>
        <translation>Désactiver l&apos;auto-comparaison</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Retirer de la liste</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Protéger</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Retirer la protection</translation>
    </message>
</context>
<context>
    <name>TImageFacts</name>
    <message>
        <source>%1, quality %2</source>
        <translation>%1, qualité %2</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n bit</numerusform>
            <numerusform>%n bits</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits x %1 channels</source>
        <translation>
            <numerusform>%n bit × %1 canaux</numerusform>
            <numerusform>%n bits × %1 canaux</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TInfoGrid</name>
    <message>
        <source>Image Information</source>
        <translation>Infos sur l&apos;image</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
</context>
<context>
    <name>TKeepBestForm</name>
    <message>
        <source>Keep the best copy</source>
        <translation>Garder la meilleure copie</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Préréglage</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Préréglage :</translation>
    </message>
    <message>
        <source> The first criterion that tells the files apart decides; ties fall to the next </source>
        <translation> Le premier critère qui distingue les fichiers décide ; en cas d&apos;égalité, le suivant </translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Critères</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Monter</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Descendre</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sens</translation>
    </message>
    <message>
        <source>Larger or newer first</source>
        <translation>Plus grand ou plus récent d&apos;abord</translation>
    </message>
    <message>
        <source>Smaller or older first</source>
        <translation>Plus petit ou plus ancien d&apos;abord</translation>
    </message>
    <message>
        <source>Format order</source>
        <translation>Ordre des formats</translation>
    </message>
    <message>
        <source>Preferred folders</source>
        <translation>Dossiers préférés</translation>
    </message>
    <message>
        <source>Folders to empty</source>
        <translation>Dossiers à vider</translation>
    </message>
    <message>
        <source>Copy marks in names</source>
        <translation>Marques de copie dans les noms</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <source>Format order (best first, separate with , ):</source>
        <translation>Ordre des formats (le meilleur d&apos;abord, séparer par , ) :</translation>
    </message>
    <message>
        <source>Preferred folders (separate with | ):</source>
        <translation>Dossiers préférés (séparer par | ) :</translation>
    </message>
    <message>
        <source>Folders to empty (separate with | ):</source>
        <translation>Dossiers à vider (séparer par | ) :</translation>
    </message>
    <message>
        <source>Copy marks in names (separate with | ):</source>
        <translation>Marques de copie dans les noms (séparer par | ) :</translation>
    </message>
    <message>
        <source>Check nothing unless the best wins by more than:</source>
        <translation>Ne rien cocher sauf si le meilleur l&apos;emporte de plus de :</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Enregistrer comme préréglage</translation>
    </message>
    <message>
        <source>Save as preset:</source>
        <translation>Enregistrer comme préréglage :</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Supprimer le préréglage</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TKeepBestList</name>
    <message>
        <source>No border added</source>
        <translation>Aucune bordure ajoutée</translation>
    </message>
    <message>
        <source>Not turned or mirrored against the others</source>
        <translation>Ni tournée ni retournée par rapport aux autres</translation>
    </message>
    <message>
        <source>Camera format, not a conversion of it</source>
        <translation>Format de l&apos;appareil, pas une conversion</translation>
    </message>
    <message>
        <source>Not a lossy re-encode (JPEG quality)</source>
        <translation>Pas un réencodage avec perte (qualité JPEG)</translation>
    </message>
    <message>
        <source>EXIF completeness (date taken, camera, GPS)</source>
        <translation>Données EXIF complètes (date de prise de vue, appareil, GPS)</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Pixels</translation>
    </message>
    <message>
        <source>Format order</source>
        <translation>Ordre des formats</translation>
    </message>
    <message>
        <source>Name without copy marks</source>
        <translation>Nom sans marque de copie</translation>
    </message>
    <message>
        <source>Preferred folders, not folders to empty</source>
        <translation>Dossiers préférés, pas les dossiers à vider</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>File date</source>
        <translation>Date du fichier</translation>
    </message>
    <message>
        <source>Bytes per pixel within one format</source>
        <translation>Octets par pixel dans un même format</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>New Project</source>
        <translation>Nouveau projet</translation>
    </message>
    <message>
        <source>Open Project...</source>
        <translation>Ouvrir un projet...</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Enregistrer le projet</translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation>Enregistrer le projet sous...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Lancer l&apos;analyse</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Arrêter l&apos;analyse</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Retirer le dossier</translation>
    </message>
    <message>
        <source>Filter is OFF</source>
        <translation>Filtre désactivé</translation>
    </message>
    <message>
        <source>Set filtering options before running a scan.</source>
        <translation>Définir les options de filtrage avant de lancer une analyse.</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Cocher auto.</translation>
    </message>
    <message>
        <source>Auto Check Duplicates</source>
        <translation>Cocher automatiquement les doublons</translation>
    </message>
    <message>
        <source>Quick Check</source>
        <translation>Cochage rapide</translation>
    </message>
    <message>
        <source>Compare Folders...</source>
        <translation>Comparer des dossiers...</translation>
    </message>
    <message>
        <source>Image Search</source>
        <translation>Recherche d&apos;images</translation>
    </message>
    <message>
        <source>Search for similar images by samples</source>
        <translation>Rechercher des images semblables à des exemples</translation>
    </message>
    <message>
        <source>Scan Lightroom</source>
        <translation>Analyser Lightroom</translation>
    </message>
    <message>
        <source>Scan Lightroom Catalog File</source>
        <translation>Analyser un catalogue Lightroom</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurer</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exporter...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Rouvrir</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Analyse</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Outils</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Autres outils</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>Aller au site Web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Assistance</translation>
    </message>
    <message>
        <source>FAQ (Frequently Asked Questions)</source>
        <translation>FAQ (questions fréquentes)</translation>
    </message>
    <message>
        <source>New Project</source>
        <comment>toolbar</comment>
        <translation>Nouveau
projet</translation>
    </message>
    <message>
        <source>Open Project</source>
        <comment>toolbar</comment>
        <translation>Ouvrir un
projet</translation>
    </message>
    <message>
        <source>Save Project</source>
        <comment>toolbar</comment>
        <translation>Enregistrer
le projet</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <comment>toolbar</comment>
        <translation>Ajouter un
dossier</translation>
    </message>
    <message>
        <source>Comp. Folders</source>
        <comment>toolbar</comment>
        <translation>Comp.
dossiers</translation>
    </message>
    <message>
        <source>Image Search</source>
        <comment>toolbar</comment>
        <translation>Recherche
d&apos;images</translation>
    </message>
    <message>
        <source>Scan Lightroom</source>
        <comment>toolbar</comment>
        <translation>Analyser
Lightroom</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <comment>toolbar</comment>
        <translation>Lancer
l&apos;analyse</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <comment>toolbar</comment>
        <translation>Arrêter
l&apos;analyse</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <comment>toolbar</comment>
        <translation>Cocher
auto.</translation>
    </message>
    <message>
        <source>Quick Check</source>
        <comment>toolbar</comment>
        <translation>Cochage
rapide</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>toolbar</comment>
        <translation>Options</translation>
    </message>
    <message>
        <source>Undo Last Action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Put back what the last trash or move did</source>
        <translation>Remettre en place ce que la dernière mise à la corbeille ou le dernier déplacement a fait</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>Decisions...</source>
        <translation>Décisions...</translation>
    </message>
    <message>
        <source>The pictures you marked as not duplicates</source>
        <translation>Les images que vous avez marquées comme non doublons</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Results and folders</source>
        <translation>Résultats et dossiers</translation>
    </message>
</context>
<context>
    <name>TMessageDlg</name>
    <message>
        <source>&amp;Don&apos;t show this message again.</source>
        <translation>&amp;Ne plus afficher ce message.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>JPEG Bitmap (*.jpg;*.jpeg;*.jpe;...)</source>
        <translation>Bitmap JPEG (*.jpg;*.jpeg;*.jpe;...)</translation>
    </message>
    <message>
        <source>Compuserve Bitmap (*.gif)</source>
        <translation>Bitmap CompuServe (*.gif)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>TIFF Bitmap (*.tif;*.tiff;*.fax;...)</source>
        <translation>Bitmap TIFF (*.tif;*.tiff;*.fax;...)</translation>
    </message>
    <message>
        <source>JPEG2000 Files (*.jp2;*.j2k;*.jpc;...)</source>
        <translation>Fichiers JPEG2000 (*.jp2;*.j2k;*.jpc;...)</translation>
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
        <translation>Bitmap Windows (*.bmp;*.dib;*.rle)</translation>
    </message>
    <message>
        <source>Windows Metafile (*.wmf)</source>
        <translation>Métafichier Windows (*.wmf)</translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile (*.emf)</source>
        <translation>Métafichier Windows amélioré (*.emf)</translation>
    </message>
    <message>
        <source>Windows Icon (*.ico)</source>
        <translation>Icône Windows (*.ico)</translation>
    </message>
    <message>
        <source>Windows Cursor (*.cur)</source>
        <translation>Curseur Windows (*.cur)</translation>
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
        <translation>Fichiers Adobe Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>Camera RAW (*.raw, ...)</source>
        <translation>RAW d&apos;appareil photo (*.raw, ...)</translation>
    </message>
    <message>
        <source>DICOM Files (*.dcm;*.dicom;...)</source>
        <translation>Fichiers DICOM (*.dcm;*.dicom;...)</translation>
    </message>
    <message>
        <source>HDPhoto Files (*.hdp; *.wdp; *.jxr)</source>
        <translation>Fichiers HD Photo (*.hdp; *.wdp; *.jxr)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Fichiers WebP (*.webp)</translation>
    </message>
    <message>
        <source>HEIC Files (*.heic; *.heif)</source>
        <translation>Fichiers HEIC (*.heic; *.heif)</translation>
    </message>
    <message>
        <source>AV1 Image File Format (*.avif)</source>
        <translation>Format de fichier image AV1 (*.avif)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>Similarité</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Colonnes</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source> Program </source>
        <translation> Programme </translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Réduire dans la zone de notification</translation>
    </message>
    <message>
        <source>Load last project on program startup</source>
        <translation>Charger le dernier projet au démarrage</translation>
    </message>
    <message>
        <source>Show user checked files in different color</source>
        <translation>Afficher en couleur les fichiers cochés à la main</translation>
    </message>
    <message>
        <source>Show user checked files in bold font</source>
        <translation>Afficher en gras les fichiers cochés à la main</translation>
    </message>
    <message>
        <source>Remove from list groups containing single file after delete/move</source>
        <translation>Retirer de la liste les groupes d&apos;un seul fichier après suppression/déplacement</translation>
    </message>
    <message>
        <source>Show warning if all files in a group are marked upon delete/move</source>
        <translation>Avertir si tous les fichiers d&apos;un groupe sont cochés lors d&apos;une suppression/d&apos;un déplacement</translation>
    </message>
    <message>
        <source>Automatically adjust preview images orientation</source>
        <translation>Ajuster automatiquement l&apos;orientation des aperçus</translation>
    </message>
    <message>
        <source>Enable logging</source>
        <translation>Activer le journal</translation>
    </message>
    <message>
        <source>Quick load images</source>
        <translation>Chargement rapide des images</translation>
    </message>
    <message>
        <source>Process priority: </source>
        <translation>Priorité du processus : </translation>
    </message>
    <message>
        <source>Process priority</source>
        <translation>Priorité du processus</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactive</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>La plus basse</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Basse</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Haute</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>La plus haute</translation>
    </message>
    <message>
        <source>Cache files folder:</source>
        <translation>Dossier des fichiers de cache :</translation>
    </message>
    <message>
        <source>Cache files folder</source>
        <translation>Dossier des fichiers de cache</translation>
    </message>
    <message>
        <source>Browse for cache folder</source>
        <translation>Choisir le dossier du cache</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>the default cache folder</comment>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Move/delete sidecar files together with images (separate exts with |  )</source>
        <translation>Déplacer/supprimer les fichiers annexes avec les images (séparer les extensions par | )</translation>
    </message>
    <message>
        <source>Sidecar file extensions</source>
        <translation>Extensions des fichiers annexes</translation>
    </message>
    <message>
        <source>Enter file extensions separated with &quot;|&quot;, for example: xmp|exf</source>
        <translation>Saisissez les extensions séparées par « | », par exemple : xmp|exf</translation>
    </message>
    <message>
        <source> Advanced Compare </source>
        <translation> Comparaison avancée </translation>
    </message>
    <message>
        <source>Rotated 90°</source>
        <translation>Tournée de 90°</translation>
    </message>
    <message>
        <source>Rotated 180°</source>
        <translation>Tournée de 180°</translation>
    </message>
    <message>
        <source>Rotated 270°</source>
        <translation>Tournée de 270°</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>Retournée horizontalement</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Retournée verticalement</translation>
    </message>
    <message>
        <source>Auto skew detection on documents</source>
        <translation>Détection de l&apos;inclinaison des documents</translation>
    </message>
    <message>
        <source>Recomennded only for scanned documents</source>
        <translation>Recommandé uniquement pour les documents numérisés</translation>
    </message>
    <message>
        <source>Detect images with solid borders</source>
        <translation>Détecter les images à bordure unie</translation>
    </message>
    <message>
        <source>Confirm matches by colour and detail</source>
        <translation>Confirmer les correspondances par la couleur et le détail</translation>
    </message>
    <message>
        <source>A pair that correlates is reported only when its colours, contrast and fine detail agree as well</source>
        <translation>Une paire corrélée n&apos;est signalée que si ses couleurs, son contraste et ses détails fins concordent aussi</translation>
    </message>
    <message>
        <source>Precision level:</source>
        <translation>Niveau de précision :</translation>
    </message>
    <message>
        <source>Precision level</source>
        <translation>Niveau de précision</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message>
        <source>Keep the best copy...</source>
        <translation>Garder la meilleure copie...</translation>
    </message>
    <message>
        <source> Search for file types </source>
        <translation> Rechercher ces types de fichiers </translation>
    </message>
    <message>
        <source>Search for file types</source>
        <translation>Rechercher ces types de fichiers</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <source> Supported extensions </source>
        <translation> Extensions prises en charge </translation>
    </message>
    <message>
        <source>Supported extensions</source>
        <translation>Extensions prises en charge</translation>
    </message>
    <message>
        <source>Click a file type above to see the extensions it covers.</source>
        <translation>Cliquez sur un type de fichier ci-dessus pour voir ses extensions.</translation>
    </message>
    <message>
        <source> Visible Columns </source>
        <translation> Colonnes visibles </translation>
    </message>
    <message>
        <source> Auto Size Columns </source>
        <translation> Largeur automatique </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Afficher %1</translation>
    </message>
    <message>
        <source>Auto size %1</source>
        <translation>Largeur automatique de %1</translation>
    </message>
    <message>
        <source>Preserve group integrity on sort</source>
        <translation>Préserver les groupes lors du tri</translation>
    </message>
    <message>
        <source>Normal level works best for common use - do not alter if not necessary.<byte value="xd"/>
The setting is provided for special scientific and medical analysis!<byte value="xd"/>
Every higher setting will increase the scan duration<byte value="xd"/>
and memory usage by 4 times compared to the previous level.</source>
        <translation>Le niveau Normal convient le mieux à un usage courant – ne le modifiez qu&apos;en cas de besoin.<byte value="xd"/>
Ce réglage est prévu pour des analyses scientifiques et médicales particulières !<byte value="xd"/>
Chaque niveau supérieur multiplie par 4 la durée de l&apos;analyse<byte value="xd"/>
et la mémoire utilisée par rapport au niveau précédent.</translation>
    </message>
    <message>
        <source>To enable support for the following image formats:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
you have to install a decoder library that can decode them on your system and then restart the application</source>
        <translation>Pour prendre en charge les formats d&apos;image suivants :<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
vous devez installer sur votre système une bibliothèque capable de les décoder, puis redémarrer l&apos;application</translation>
    </message>
    <message>
        <source>Select cache folder</source>
        <translation>Choisir le dossier du cache</translation>
    </message>
    <message>
        <source>A folder name can&apos;t contain any of the following characters: 
<byte value="xd"/> * ? &quot; &lt; &gt; | </source>
        <translation>Un nom de dossier ne peut contenir aucun des caractères suivants : 
<byte value="xd"/> * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>At least one file type should be selected.<byte value="xd"/>
JPG format is now automatically selected.</source>
        <translation>Au moins un type de fichier doit être sélectionné.<byte value="xd"/>
Le format JPG est maintenant sélectionné automatiquement.</translation>
    </message>
</context>
<context>
    <name>TPageOpener</name>
    <message>
        <source>No program to show web pages was found.<byte value="xd"/>
The help file can be opened by hand from:<byte value="xd"/>
%1</source>
        <translation>Aucun programme pour afficher des pages Web n&apos;a été trouvé.<byte value="xd"/>
Le fichier d&apos;aide peut être ouvert à la main depuis :<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No program to show web pages was found.<byte value="xd"/>
The web page can be opened by hand from:<byte value="xd"/>
%1</source>
        <translation>Aucun programme pour afficher des pages Web n&apos;a été trouvé.<byte value="xd"/>
La page Web peut être ouverte à la main depuis :<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TPairAlignment</name>
    <message>
        <source>turned 90° counter-clockwise</source>
        <translation>tournée de 90° antihoraire</translation>
    </message>
    <message>
        <source>turned 180°</source>
        <translation>tournée de 180°</translation>
    </message>
    <message>
        <source>turned 90° clockwise</source>
        <translation>tournée de 90° horaire</translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation>retournée</translation>
    </message>
    <message>
        <source>mirrored and turned 90° counter-clockwise</source>
        <translation>retournée et tournée de 90° antihoraire</translation>
    </message>
    <message>
        <source>mirrored and turned 180°</source>
        <translation>retournée et tournée de 180°</translation>
    </message>
    <message>
        <source>mirrored and turned 90° clockwise</source>
        <translation>retournée et tournée de 90° horaire</translation>
    </message>
    <message>
        <source>border cut from the first</source>
        <translation>bordure coupée sur la première</translation>
    </message>
    <message>
        <source>border cut from the second</source>
        <translation>bordure coupée sur la seconde</translation>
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
        <translation>Mettre 1 fichier (%1) à la corbeille ?</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln files (%1) to the trash?</source>
        <translation>
            <numerusform>Mettre %Ln fichier (%1) à la corbeille ?</numerusform>
            <numerusform>Mettre %Ln fichiers (%1) à la corbeille ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete 1 file (%1) for good? It will not go to the trash and cannot be restored.</source>
        <translation>Supprimer définitivement 1 fichier (%1) ? Il n&apos;ira pas à la corbeille et ne pourra pas être restauré.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln files (%1) for good? They will not go to the trash and cannot be restored.</source>
        <translation>
            <numerusform>Supprimer définitivement %Ln fichier (%1) ? Il n&apos;ira pas à la corbeille et ne pourra pas être restauré.</numerusform>
            <numerusform>Supprimer définitivement %Ln fichiers (%1) ? Ils n&apos;iront pas à la corbeille et ne pourront pas être restaurés.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace 1 file (%1) with a link to the file of its group that stays unchecked? Only a file whose bytes are still the same is replaced.</source>
        <translation>Remplacer 1 fichier (%1) par un lien vers le fichier non coché de son groupe ? Seul un fichier dont les octets sont toujours identiques est remplacé.</translation>
    </message>
    <message numerus="yes">
        <source>Replace %Ln files (%1) with links to the file of each group that stays unchecked? Only files whose bytes are still the same are replaced.</source>
        <translation>
            <numerusform>Remplacer %Ln fichier (%1) par un lien vers le fichier non coché de son groupe ? Seul un fichier dont les octets sont toujours identiques est remplacé.</numerusform>
            <numerusform>Remplacer %Ln fichiers (%1) par des liens vers le fichier non coché de chaque groupe ? Seuls les fichiers dont les octets sont toujours identiques sont remplacés.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Auto shrink (Q)</source>
        <translation>Réduire (Q)</translation>
    </message>
    <message>
        <source>Auto stretch (W)</source>
        <translation>Agrandir (W)</translation>
    </message>
    <message>
        <source>Smooth resize (E)</source>
        <translation>Lisser (E)</translation>
    </message>
    <message>
        <source>&lt;  Previous</source>
        <translation>&lt;  Précédente</translation>
    </message>
    <message>
        <source>Next  &gt;</source>
        <translation>Suivante  &gt;</translation>
    </message>
    <message>
        <source>Mark for deletion</source>
        <translation>Marquer pour suppression</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>Fichier introuvable !</translation>
    </message>
    <message>
        <source>%1 - %2 bytes</source>
        <translation>%1 – %2 octets</translation>
    </message>
    <message>
        <source>Zoom Factor: %1%</source>
        <translation>Facteur de zoom : %1 %</translation>
    </message>
    <message>
        <source>Do you want to remove the selected file from the list (no files will be deleted)?</source>
        <translation>Voulez-vous retirer le fichier sélectionné de la liste (aucun fichier ne sera supprimé) ?</translation>
    </message>
    <message>
        <source>Do you want to delete the selected file from disk?</source>
        <translation>Voulez-vous supprimer du disque le fichier sélectionné ?</translation>
    </message>
</context>
<context>
    <name>TProgressDisplay</name>
    <message numerus="yes">
        <source>Building files list... (%Ln files)</source>
        <translation>
            <numerusform>Création de la liste des fichiers... (%Ln fichier)</numerusform>
            <numerusform>Création de la liste des fichiers... (%Ln fichiers)</numerusform>
        </translation>
    </message>
    <message>
        <source>Preprocessing files...(%1%)</source>
        <translation>Préparation des fichiers... (%1 %)</translation>
    </message>
    <message>
        <source>Comparing files... (%1%)</source>
        <translation>Comparaison des fichiers... (%1 %)</translation>
    </message>
    <message>
        <source>Preparing results... Please wait...</source>
        <translation>Préparation des résultats... Veuillez patienter...</translation>
    </message>
    <message>
        <source>100% done</source>
        <translation>100 % effectués</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1 % effectués</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>The project is too large for the project file format.</source>
        <translation>Le projet est trop grand pour le format de fichier de projet.</translation>
    </message>
    <message>
        <source>The project is refused: a path is longer than the system limit of %1 bytes.</source>
        <translation>Le projet est refusé : un chemin dépasse la limite du système de %1 octets.</translation>
    </message>
    <message>
        <source>The project is refused: an element has more than %1 attributes, far more than a project holds.</source>
        <translation>Le projet est refusé : un élément a plus de %1 attributs, bien plus qu&apos;un projet n&apos;en contient.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Le fichier ne peut pas être lu : %1</translation>
    </message>
    <message>
        <source>The file is too short to be a project.</source>
        <translation>Le fichier est trop court pour être un projet.</translation>
    </message>
    <message>
        <source>The length of the project text does not match the file.</source>
        <translation>La longueur du texte du projet ne correspond pas au fichier.</translation>
    </message>
    <message>
        <source>The project text is not valid UTF-8.</source>
        <translation>Le texte du projet n&apos;est pas de l&apos;UTF-8 valide.</translation>
    </message>
    <message>
        <source>The file is not a project (its marker is missing).</source>
        <translation>Le fichier n&apos;est pas un projet (son marqueur manque).</translation>
    </message>
    <message>
        <source>The project element is missing.</source>
        <translation>L&apos;élément de projet manque.</translation>
    </message>
    <message>
        <source>The project text is damaged at line %1, column %2: %3</source>
        <translation>Le texte du projet est endommagé ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>The project is refused at line %1: a path is longer than the system limit of %2 bytes.</source>
        <translation>Le projet est refusé ligne %1 : un chemin dépasse la limite du système de %2 octets.</translation>
    </message>
    <message>
        <source>These files were left out of the project:</source>
        <translation>Ces fichiers n&apos;ont pas été repris dans le projet :</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... et %1 de plus.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a control character or U+FFFE or U+FFFF, which a project file cannot store.</source>
        <translation>« %1 » contient un caractère de contrôle, U+FFFE ou U+FFFF, qu&apos;un fichier de projet ne peut pas stocker.</translation>
    </message>
    <message>
        <source>Error while saving %1<byte value="xd"/>
%2</source>
        <translation>Erreur lors de l&apos;enregistrement de %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Error while opening %1<byte value="xd"/>
%2</source>
        <translation>Erreur lors de l&apos;ouverture de %1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TProjectCommands</name>
    <message>
        <source>PELRX Files (*.pelrx);;PELDT Files (*.peldt);;All Files (*)</source>
        <translation>Fichiers PELRX (*.pelrx);;Fichiers PELDT (*.peldt);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>PELRX Files (*.pelrx);;All Files (*)</source>
        <translation>Fichiers PELRX (*.pelrx);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t exist!</source>
        <translation>Le fichier %1 n&apos;existe pas !</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Ouvrir un projet</translation>
    </message>
    <message>
        <source>Opening the project...</source>
        <translation>Ouverture du projet...</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Ouverture du projet</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Enregistrer le projet sous</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
</context>
<context>
    <name>TQuickCheckForm</name>
    <message>
        <source>Quick Check/Uncheck</source>
        <translation>Cochage/décochage rapide</translation>
    </message>
    <message>
        <source> Items that match the above criteria </source>
        <translation> Éléments répondant aux critères ci-dessus </translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Cocher</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Décocher</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source> Regardless of the above options </source>
        <translation> Indépendamment des options ci-dessus </translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Tout cocher</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Tout décocher</translation>
    </message>
    <message>
        <source>Check All Except First in Group</source>
        <translation>Tout cocher sauf le premier du groupe</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Files in the following folders</source>
        <translation>Fichiers des dossiers suivants</translation>
    </message>
    <message>
        <source>Files with extensions</source>
        <translation>Fichiers ayant les extensions</translation>
    </message>
    <message>
        <source>Size smaller than:</source>
        <translation>Taille inférieure à :</translation>
    </message>
    <message>
        <source>Size bigger than:</source>
        <translation>Taille supérieure à :</translation>
    </message>
    <message>
        <source>Created before:</source>
        <translation>Créés avant le :</translation>
    </message>
    <message>
        <source>Created after:</source>
        <translation>Créés après le :</translation>
    </message>
    <message>
        <source>File names containing (separate with | )</source>
        <translation>Noms de fichier contenant (séparer par | )</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>Mots du nom de fichier</translation>
    </message>
    <message>
        <source>Supports wildcards, e.g. DSC???? or DSC*
Use | as file names separator</source>
        <translation>Accepte les jokers, p. ex. DSC???? ou DSC*
| sépare les noms de fichier</translation>
    </message>
</context>
<context>
    <name>TRenameFileForm</name>
    <message>
        <source>Rename File</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <source>Old File Name:</source>
        <translation>Ancien nom :</translation>
    </message>
    <message>
        <source>Old Extension:</source>
        <translation>Ancienne extension :</translation>
    </message>
    <message>
        <source>New File Name:</source>
        <translation>Nouveau nom :</translation>
    </message>
    <message>
        <source>New Extension:</source>
        <translation>Nouvelle extension :</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TResultForm</name>
    <message>
        <source>Scan Finished</source>
        <translation>Analyse terminée</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>Résultats de l&apos;analyse</translation>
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
            <numerusform>+%Ln s</numerusform>
            <numerusform>+%Ln s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln secs</source>
        <translation>
            <numerusform>%Ln s</numerusform>
            <numerusform>%Ln s</numerusform>
        </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>EXIF Date/Time</source>
        <translation>Date/heure EXIF</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>Similarité</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Groupe</translation>
    </message>
    <message>
        <source>%1 (back)</source>
        <translation>%1 (de retour)</translation>
    </message>
</context>
<context>
    <name>TResultsExport</name>
    <message>
        <source>Cannot export the results to %1<byte value="xd"/>
%2</source>
        <translation>Impossible d&apos;exporter les résultats vers %1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TResultsModel</name>
    <message>
        <source>Shot in a series with another file of this group (taken seconds apart): a picture of its own, not a copy</source>
        <translation>Prise en rafale avec un autre fichier de ce groupe (à quelques secondes d&apos;intervalle) : une image à part entière, pas une copie</translation>
    </message>
    <message>
        <source>Auto-check left this file unchecked: no file of its group that stays unchecked shows the same picture</source>
        <translation>Le cochage automatique a laissé ce fichier non coché : aucun fichier non coché de son groupe ne montre la même image</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Coché</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Non coché</translation>
    </message>
    <message>
        <source>Back in the list: a new file matches files of this group that you marked as not duplicates of each other</source>
        <translation>De retour dans la liste : un nouveau fichier correspond à des fichiers de ce groupe que vous aviez marqués comme non doublons entre eux</translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>You have checked some images manually.<byte value="xd"/>
This operation may uncheck some of them.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Vous avez coché certaines images à la main.<byte value="xd"/>
Cette opération peut en décocher une partie.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Doublons</translation>
    </message>
    <message>
        <source>Uncheck Group</source>
        <translation>Décocher le groupe</translation>
    </message>
    <message>
        <source>All Except Excluded</source>
        <translation>Tous sauf les exclus</translation>
    </message>
    <message>
        <source>Are you sure you want to check all except the excluded images?</source>
        <translation>Voulez-vous vraiment cocher toutes les images sauf les exclues ?</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Sélectionnés</translation>
    </message>
    <message>
        <source>All in This Folder</source>
        <translation>Tous dans ce dossier</translation>
    </message>
    <message>
        <source>All in This Folder and Subfolders</source>
        <translation>Tous dans ce dossier et ses sous-dossiers</translation>
    </message>
    <message>
        <source>Uncheck Selected</source>
        <translation>Décocher la sélection</translation>
    </message>
    <message>
        <source>Are you sure you want to uncheck the selected images?</source>
        <translation>Voulez-vous vraiment décocher les images sélectionnées ?</translation>
    </message>
    <message>
        <source>Invert Selected</source>
        <translation>Inverser la sélection</translation>
    </message>
    <message>
        <source>Are you sure you want to invert the checked state of the selected images?</source>
        <translation>Voulez-vous vraiment inverser l&apos;état coché des images sélectionnées ?</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Cocher</translation>
    </message>
    <message numerus="yes">
        <source>Check the files to be moved/deleted: %Ln files checked (%1) / Duplicated files: %2 (%3)</source>
        <translation>
            <numerusform>Cochez les fichiers à déplacer/supprimer : %Ln fichier coché (%1) / Fichiers en double : %2 (%3)</numerusform>
            <numerusform>Cochez les fichiers à déplacer/supprimer : %Ln fichiers cochés (%1) / Fichiers en double : %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing results...</source>
        <translation>Préparation des résultats...</translation>
    </message>
    <message>
        <source>Do you want to use auto check?</source>
        <translation>Voulez-vous utiliser le cochage automatique ?</translation>
    </message>
    <message>
        <source>There is nothing to select - you have disabled auto-check for all folders in the folders list.</source>
        <translation>Rien à sélectionner : vous avez désactivé le cochage automatique pour tous les dossiers de la liste.</translation>
    </message>
    <message>
        <source>You have checked some images manually.<byte value="xd"/>
Are you sure you want to uncheck all images?</source>
        <translation>Vous avez coché certaines images à la main.<byte value="xd"/>
Voulez-vous vraiment décocher toutes les images ?</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>Fichiers CSV (*.csv);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>TResultsPopup</name>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
    <message>
        <source>Open with Associated Program</source>
        <translation>Ouvrir avec le programme associé</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>Comparer...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Renommer...</translation>
    </message>
    <message>
        <source>Remove from List...</source>
        <translation>Retirer de la liste...</translation>
    </message>
    <message>
        <source>Remove Group from List...</source>
        <translation>Retirer le groupe de la liste...</translation>
    </message>
    <message>
        <source>Locate in File Manager</source>
        <translation>Afficher dans le gestionnaire de fichiers</translation>
    </message>
    <message>
        <source>Select Checked</source>
        <translation>Sélectionner les cochés</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <translation>Aucun programme n&apos;a pu ouvrir %1</translation>
    </message>
    <message>
        <source>Do you want to remove the selected items from the list (no files will be deleted)?</source>
        <translation>Voulez-vous retirer les éléments sélectionnés de la liste (aucun fichier ne sera supprimé) ?</translation>
    </message>
    <message>
        <source>Do you want to remove the selected item&apos;s group from the list (no files will be deleted)?</source>
        <translation>Voulez-vous retirer de la liste le groupe de l&apos;élément sélectionné (aucun fichier ne sera supprimé) ?</translation>
    </message>
    <message>
        <source>No file manager answered to show the properties of %1</source>
        <translation>Aucun gestionnaire de fichiers n&apos;a répondu pour afficher les propriétés de %1</translation>
    </message>
    <message>
        <source>%1 is in a protected folder and cannot be renamed.</source>
        <translation>%1 est dans un dossier protégé et ne peut pas être renommé.</translation>
    </message>
    <message>
        <source>Not a Duplicate</source>
        <translation>Pas un doublon</translation>
    </message>
    <message>
        <source>Whole Group Not a Duplicate</source>
        <translation>Tout le groupe n&apos;est pas un doublon</translation>
    </message>
</context>
<context>
    <name>TResultsSorter</name>
    <message>
        <source>Items are sorted without breaking the groups.<byte value="xd"/>
If you want to sort regardless of the groups, go to File-&gt;Options-&gt;Columns and un-tick &quot;Preserve group integrity on sort&quot;.</source>
        <translation>Les éléments sont triés sans séparer les groupes.<byte value="xd"/>
Pour trier sans tenir compte des groupes, allez dans Fichier-&gt;Options-&gt;Colonnes et décochez « Préserver les groupes lors du tri ».</translation>
    </message>
</context>
<context>
    <name>TReviewPanels</name>
    <message>
        <source>Autocheck &amp;&amp; Delete / Move or Copy</source>
        <translation>Cochage auto &amp;&amp; Suppression / Déplacement ou copie</translation>
    </message>
    <message>
        <source>Results and review</source>
        <translation>Résultats et examen</translation>
    </message>
</context>
<context>
    <name>TRuleControls</name>
    <message>
        <source>%1 number</source>
        <translation>%1 : nombre</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <translation>%1 : unité</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Octets</translation>
    </message>
    <message>
        <source>KBytes</source>
        <translation>Ko</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>Mo</translation>
    </message>
    <message>
        <source>%1 date</source>
        <translation>%1 : date</translation>
    </message>
</context>
<context>
    <name>TScanController</name>
    <message>
        <source>Please add at least one folder to scan.</source>
        <translation>Veuillez ajouter au moins un dossier à analyser.</translation>
    </message>
    <message>
        <source>Starting a new scan will clear the current results.<byte value="xd"/>
Do you want to continue?</source>
        <translation>Une nouvelle analyse effacera les résultats actuels.<byte value="xd"/>
Voulez-vous continuer ?</translation>
    </message>
    <message>
        <source>Aborted by user...</source>
        <translation>Interrompu par l&apos;utilisateur...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmer</translation>
    </message>
    <message>
        <source>Do you want to stop the current operation?</source>
        <translation>Voulez-vous arrêter l&apos;opération en cours ?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>Scan finished.</source>
        <translation>Analyse terminée.</translation>
    </message>
    <message>
        <source>Aborted by user.</source>
        <translation>Interrompu par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>After completing your move/delete operations, perform the following actions in order to refresh the missing entries:<byte value="xd"/>
<byte value="xd"/>
- Start Adobe Lightroom<byte value="xd"/>
- Select all catalog folders<byte value="xd"/>
- Select &quot;Synchronize Folder...&quot; from the popup menu</source>
        <translation>Après vos déplacements/suppressions, effectuez les actions suivantes pour actualiser les entrées manquantes :<byte value="xd"/>
<byte value="xd"/>
- Lancez Adobe Lightroom<byte value="xd"/>
- Sélectionnez tous les dossiers du catalogue<byte value="xd"/>
- Choisissez « Synchroniser le dossier... » dans le menu contextuel</translation>
    </message>
    <message>
        <source>Reading the catalog...</source>
        <translation>Lecture du catalogue...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Reading the catalog</source>
        <translation>Lecture du catalogue</translation>
    </message>
    <message>
        <source>Lightroom catalog file doesn&apos;t exist.</source>
        <translation>Le fichier de catalogue Lightroom n&apos;existe pas.</translation>
    </message>
    <message>
        <source>The catalog contains less than 2 files.</source>
        <translation>Le catalogue contient moins de 2 fichiers.</translation>
    </message>
</context>
<context>
    <name>TScanPanel</name>
    <message>
        <source>Visual Compare</source>
        <translation>Comparaison visuelle</translation>
    </message>
    <message>
        <source>100% Identical Files (Fast)</source>
        <translation>Fichiers 100 % identiques (rapide)</translation>
    </message>
    <message>
        <source>File Size (equal file sizes)</source>
        <translation>Taille de fichier (tailles égales)</translation>
    </message>
    <message>
        <source>EXIF Date Time Original</source>
        <translation>Date et heure EXIF d&apos;origine</translation>
    </message>
    <message>
        <source>Compare EXIF Tag</source>
        <translation>Comparer une balise EXIF</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Méthode :</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Méthode</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Balise :</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nom de la balise</translation>
    </message>
    <message>
        <source>Similarity:</source>
        <translation>Similarité :</translation>
    </message>
    <message>
        <source>% (or above)</source>
        <translation>% (ou plus)</translation>
    </message>
    <message>
        <source>After scan:</source>
        <translation>Après l&apos;analyse :</translation>
    </message>
    <message>
        <source>After scan</source>
        <translation>Après l&apos;analyse</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Écart :</translation>
    </message>
    <message>
        <source>Difference in seconds</source>
        <translation>Écart en secondes</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>seconde(s)</translation>
    </message>
    <message>
        <source>Similarity in percent</source>
        <translation>Similarité en pourcentage</translation>
    </message>
    <message>
        <source>Filter is ON</source>
        <translation>Filtre activé</translation>
    </message>
    <message>
        <source>Filter is OFF</source>
        <translation>Filtre désactivé</translation>
    </message>
</context>
<context>
    <name>TScanReport</name>
    <message>
        <source>Scan finished.</source>
        <translation>Analyse terminée.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate groups found.</source>
        <translation>
            <numerusform>%Ln groupe de doublons trouvé.</numerusform>
            <numerusform>%Ln groupes de doublons trouvés.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files found.</source>
        <translation>
            <numerusform>%Ln fichier en double trouvé.</numerusform>
            <numerusform>%Ln fichiers en double trouvés.</numerusform>
        </translation>
    </message>
    <message>
        <source>*** ERROR: Corrupt image files:</source>
        <translation>*** ERREUR : fichiers image endommagés :</translation>
    </message>
    <message>
        <source>*** ERROR: Cannot read file (Access denied):</source>
        <translation>*** ERREUR : fichier illisible (accès refusé) :</translation>
    </message>
</context>
<context>
    <name>TSearchForm</name>
    <message>
        <source>All Supported Formats</source>
        <translation>Tous les formats pris en charge</translation>
    </message>
    <message>
        <source>Web Images (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp)</source>
        <translation>Images Web (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp)</translation>
    </message>
    <message>
        <source>JPEG Images (*.jpg; *.jpeg; *.jpe; *.jif; *.jfif)</source>
        <translation>Images JPEG (*.jpg; *.jpeg; *.jpe; *.jif; *.jfif)</translation>
    </message>
    <message>
        <source>GIF Images (*.gif)</source>
        <translation>Images GIF (*.gif)</translation>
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
        <translation>Images TIFF (*.tif; *.tiff; *.fax; *.g3n; *.g3f; *.xif)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp; *.dib; *.rle)</source>
        <translation>Bitmap Windows (*.bmp; *.dib; *.rle)</translation>
    </message>
    <message>
        <source>PaintBrush (*.pcx)</source>
        <translation>PaintBrush (*.pcx)</translation>
    </message>
    <message>
        <source>Camera RAW images (*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2;*.dng;*.erf;*.mef;*.arw)</source>
        <translation>Images RAW d&apos;appareil photo (*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2;*.dng;*.erf;*.mef;*.arw)</translation>
    </message>
    <message>
        <source>Adobe Photoshop Files (*.psd)</source>
        <translation>Fichiers Adobe Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Fichiers WebP (*.webp)</translation>
    </message>
    <message>
        <source>HEIC Files (*.heic; *.heif)</source>
        <translation>Fichiers HEIC (*.heic; *.heif)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>Search For Images</source>
        <translation>Rechercher des images</translation>
    </message>
    <message>
        <source>     Hint: Add the folders that will be searched in the folders list inside the main window</source>
        <translation>     Astuce : ajoutez les dossiers à fouiller dans la liste des dossiers de la fenêtre principale</translation>
    </message>
    <message>
        <source> Sample Images </source>
        <translation> Images d&apos;exemple </translation>
    </message>
    <message>
        <source>Sample Images</source>
        <translation>Images d&apos;exemple</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Ajouter une image</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Retirer l&apos;image</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vider la liste</translation>
    </message>
    <message>
        <source>Usage Tutorial</source>
        <translation>Tutoriel</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Lancer la recherche</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Selected image</source>
        <translation>Image sélectionnée</translation>
    </message>
    <message>
        <source>Please add some sample images you want to search for.</source>
        <translation>Veuillez ajouter des images d&apos;exemple à rechercher.</translation>
    </message>
</context>
<context>
    <name>TSelectCatalogForm</name>
    <message>
        <source>Scan Lightroom Catalog</source>
        <translation>Analyser un catalogue Lightroom</translation>
    </message>
    <message>
        <source>Select Lightroom catalog (*.lrcat)</source>
        <translation>Choisir un catalogue Lightroom (*.lrcat)</translation>
    </message>
    <message>
        <source>Lightroom catalog file</source>
        <translation>Fichier de catalogue Lightroom</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Parcourir...</translation>
    </message>
    <message>
        <source>Browse for the catalog</source>
        <translation>Choisir le catalogue</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Analyse</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>*.lrcat</source>
        <translation>*.lrcat</translation>
    </message>
    <message>
        <source>Please select Lightroom catalog file name.</source>
        <translation>Veuillez choisir le fichier de catalogue Lightroom.</translation>
    </message>
    <message>
        <source>Lightroom catalog file doesn&apos;t exist.</source>
        <translation>Le fichier de catalogue Lightroom n&apos;existe pas.</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>You don&apos;t have permissions to log-off or shutdown the system!<byte value="xd"/>
Please change the after scan setting.</source>
        <translation>Vous n&apos;avez pas le droit de fermer la session ou d&apos;éteindre le système !<byte value="xd"/>
Veuillez modifier le réglage « Après l&apos;analyse ».</translation>
    </message>
    <message>
        <source>The stored cache name &quot;%1&quot; cannot be used, the cache &quot;Default&quot; is used instead.<byte value="xd"/>
%2</source>
        <translation>Le nom de cache enregistré « %1 » n&apos;est pas utilisable, le cache « Default » est utilisé à la place.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Hibernate is not supported on this system!<byte value="xd"/>
Please change the after scan setting.</source>
        <translation>La mise en veille prolongée n&apos;est pas prise en charge sur ce système !<byte value="xd"/>
Veuillez modifier le réglage « Après l&apos;analyse ».</translation>
    </message>
</context>
<context>
    <name>TShutForm</name>
    <message>
        <source>Program will close after %d sec...</source>
        <translation>Le programme se fermera dans %d s...</translation>
    </message>
    <message>
        <source>System log off after %d sec...</source>
        <translation>Fermeture de session dans %d s...</translation>
    </message>
    <message>
        <source>System stand-by after %d sec...</source>
        <translation>Mise en veille dans %d s...</translation>
    </message>
    <message>
        <source>System hibernate after %d sec...</source>
        <translation>Mise en veille prolongée dans %d s...</translation>
    </message>
    <message>
        <source>System shut down after %d sec...</source>
        <translation>Arrêt du système dans %d s...</translation>
    </message>
    <message>
        <source>Display Results</source>
        <translation>Afficher les résultats</translation>
    </message>
    <message>
        <source>Save project and display results</source>
        <translation>Enregistrer le projet et afficher les résultats</translation>
    </message>
    <message>
        <source>Save project and close application</source>
        <translation>Enregistrer le projet et fermer l&apos;application</translation>
    </message>
    <message>
        <source>Save project and Logoff Computer</source>
        <translation>Enregistrer le projet et fermer la session</translation>
    </message>
    <message>
        <source>Save project and Stand-by Computer</source>
        <translation>Enregistrer le projet et mettre en veille</translation>
    </message>
    <message>
        <source>Save project and Hibernate Computer</source>
        <translation>Enregistrer le projet et mettre en veille prolongée</translation>
    </message>
    <message>
        <source>Save project and Shutdown Computer</source>
        <translation>Enregistrer le projet et éteindre l&apos;ordinateur</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Avertissement</translation>
    </message>
    <message>
        <source>You have set the &apos;After scan&apos; option to <byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Press Cancel button to abort.</source>
        <translation>Vous avez réglé l&apos;option « Après l&apos;analyse » sur <byte value="xd"/>
« %1 »<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Appuyez sur Annuler pour l&apos;empêcher.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>TStatusArea</name>
    <message>
        <source>Status</source>
        <translation>État</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progression :</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progression</translation>
    </message>
</context>
<context>
    <name>TStorage</name>
    <message>
        <source>Cache name cannot be empty string.</source>
        <translation>Le nom du cache ne peut pas être vide.</translation>
    </message>
    <message>
        <source>Cache name cannot contain any of the following characters: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </source>
        <translation>Le nom du cache ne peut contenir aucun des caractères suivants : 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Cache name cannot contain &quot;..&quot;.</source>
        <translation>Le nom du cache ne peut pas contenir « .. ».</translation>
    </message>
    <message>
        <source>Cannot create cache folder: %1</source>
        <translation>Impossible de créer le dossier du cache : %1</translation>
    </message>
    <message>
        <source>Cache file is in use by another scan or batch run: %1</source>
        <translation>Le fichier de cache est utilisé par une autre analyse ou un traitement par lots : %1</translation>
    </message>
    <message>
        <source>Cannot write cache file: %1</source>
        <translation>Impossible d&apos;écrire le fichier de cache : %1</translation>
    </message>
    <message>
        <source>Cannot open cache file: %1</source>
        <translation>Impossible d&apos;ouvrir le fichier de cache : %1</translation>
    </message>
    <message>
        <source>Error while saving cache file in folder: %1</source>
        <translation>Erreur lors de l&apos;enregistrement du fichier de cache dans le dossier : %1</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please go to Options and set a valid path and make sure that the user account used to start PELRX has sufficient privileges to write in it.<byte value="xd"/>
Note that the root account may not necessarily have sufficient privileges to access a network location or a path on external drive created on another machine or by other user.<byte value="xd"/>
This means that running PELRX as root does not imply that it will have access to all locations.<byte value="xd"/>
<byte value="xd"/>
Error : 0x%2 - %3</source>
        <translation>%1<byte value="xd"/>
Allez dans Options, indiquez un chemin valide et assurez-vous que le compte utilisé pour lancer PELRX a le droit d&apos;y écrire.<byte value="xd"/>
Notez que même le compte root n&apos;a pas forcément accès à un emplacement réseau ou à un chemin sur un disque externe créé sur une autre machine ou par un autre utilisateur.<byte value="xd"/>
Lancer PELRX en root ne lui donne donc pas accès à tous les emplacements.<byte value="xd"/>
<byte value="xd"/>
Erreur : 0x%2 – %3</translation>
    </message>
</context>
<context>
    <name>TTrash</name>
    <message>
        <source>Cannot move %1 to the trash: %2</source>
        <translation>Impossible de mettre %1 à la corbeille : %2</translation>
    </message>
    <message>
        <source>no usable trash folder on its file system</source>
        <translation>aucune corbeille utilisable sur son système de fichiers</translation>
    </message>
    <message>
        <source>no free name in the trash</source>
        <translation>aucun nom libre dans la corbeille</translation>
    </message>
</context>
<context>
    <name>TTrayControl</name>
    <message>
        <source>%1 is still running
Click on its icon in the system tray to restore.</source>
        <translation>%1 fonctionne toujours
Cliquez sur son icône dans la zone de notification pour le restaurer.</translation>
    </message>
</context>
<context>
    <name>TUndoCommand</name>
    <message>
        <source>Put back the file moved to the trash on %1?</source>
        <translation>Remettre en place le fichier mis à la corbeille le %1 ?</translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files moved to the trash on %1?</source>
        <translation>
            <numerusform>Remettre en place le %n fichier mis à la corbeille le %1 ?</numerusform>
            <numerusform>Remettre en place les %n fichiers mis à la corbeille le %1 ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back the file moved to %1 on %2?</source>
        <translation>Remettre en place le fichier déplacé vers %1 le %2 ?</translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files moved to %1 on %2?</source>
        <translation>
            <numerusform>Remettre en place le %n fichier déplacé vers %1 le %2 ?</numerusform>
            <numerusform>Remettre en place les %n fichiers déplacés vers %1 le %2 ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each file goes back to where it was; a file that has taken its place is never overwritten.</source>
        <translation>Chaque fichier retourne à sa place ; un fichier qui a pris sa place n&apos;est jamais écrasé.</translation>
    </message>
    <message>
        <source>These files could not be put back:</source>
        <translation>Ces fichiers n&apos;ont pas pu être remis en place :</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... et %n de plus</numerusform>
            <numerusform>... et %n de plus</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files put back.</source>
        <translation>
            <numerusform>%1 fichier sur %n remis en place.</numerusform>
            <numerusform>%1 fichiers sur %n remis en place.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be put back.</source>
        <translation>
            <numerusform>%n n&apos;a pas pu être remis en place.</numerusform>
            <numerusform>%n n&apos;ont pas pu être remis en place.</numerusform>
        </translation>
    </message>
    <message>
        <source>They were not in the results shown now.</source>
        <translation>Ils ne figuraient pas dans les résultats affichés.</translation>
    </message>
    <message>
        <source>The action journal cannot be opened:</source>
        <translation>Impossible d&apos;ouvrir le journal des actions :</translation>
    </message>
    <message>
        <source>There is no trash or move to undo. A deletion for good cannot be undone, and copies are left as they are.</source>
        <translation>Aucune mise à la corbeille ni aucun déplacement à annuler. Une suppression définitive ne peut pas être annulée, et les copies restent telles quelles.</translation>
    </message>
</context>
<context>
    <name>TWindowCaption</name>
    <message>
        <source>(%1% done) - %2 - Press ESC to abort</source>
        <translation>(%1 % effectués) – %2 – Échap pour interrompre</translation>
    </message>
    <message>
        <source>(100% done) - %1</source>
        <translation>(100 % effectués) – %1</translation>
    </message>
</context>
</TS>
