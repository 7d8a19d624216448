<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>Pelorix logo</source>
        <translation>Logotipo de Pelorix</translation>
    </message>
    <message>
        <source>For Linux</source>
        <translation>Para Linux</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
</context>
<context>
    <name>TActionPage</name>
    <message>
        <source> Autocheck (Keeps unchecked one item per group) </source>
        <translation> Marcado automático (deja sin marcar un elemento por grupo) </translation>
    </message>
    <message>
        <source>Autocheck images with:</source>
        <translation>Marcar automáticamente las imágenes con:</translation>
    </message>
    <message>
        <source>Autocheck images with</source>
        <translation>Marcar automáticamente las imágenes con</translation>
    </message>
    <message>
        <source>Criteria...</source>
        <translation>Criterios...</translation>
    </message>
    <message>
        <source>What &quot;Keep the best copy&quot; keeps, in order</source>
        <translation>Lo que conserva «Conservar la mejor copia», por orden</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Marcar auto.</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Exclude is OFF</source>
        <translation>Exclusión DESACTIVADA</translation>
    </message>
    <message>
        <source>The selected auto-check action is not applicable in equal files scan mode.</source>
        <translation>La regla de marcado automático elegida no se aplica a la búsqueda de archivos iguales.</translation>
    </message>
    <message>
        <source>Exclude is ON</source>
        <translation>Exclusión ACTIVADA</translation>
    </message>
    <message>
        <source>Delete from Disk...</source>
        <translation>Eliminar del disco...</translation>
    </message>
    <message>
        <source>Do you want to delete the selected files from disk?<byte value="xd"/>
They will not go to the trash and cannot be restored.</source>
        <translation>¿Desea eliminar del disco los archivos seleccionados?<byte value="xd"/>
No irán a la papelera y no podrán restaurarse.</translation>
    </message>
</context>
<context>
    <name>TActionUndo</name>
    <message>
        <source>it is no longer at %1</source>
        <translation>ya no está en %1</translation>
    </message>
    <message>
        <source>%1 is no longer the file put there</source>
        <translation>%1 ya no es el archivo que se puso allí</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>otro archivo ha ocupado su lugar</translation>
    </message>
    <message>
        <source>restored: %1 -&gt; %2</source>
        <translation>restaurado: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not restored: %1: %2</source>
        <translation>no restaurado: %1: %2</translation>
    </message>
    <message>
        <source>the program ended while acting on it; it is at its place or in the trash</source>
        <translation>el programa terminó durante la operación; está en su sitio o en la papelera</translation>
    </message>
    <message>
        <source>the program ended while acting on it; it is at its place or in the destination</source>
        <translation>el programa terminó durante la operación; está en su sitio o en el destino</translation>
    </message>
    <message>
        <source>its folder cannot be made again: %1</source>
        <translation>no se puede volver a crear su carpeta: %1</translation>
    </message>
    <message>
        <source>another file has taken its place; it is at %1</source>
        <translation>otro archivo ha ocupado su lugar; está en %1</translation>
    </message>
</context>
<context>
    <name>TAutoCheck</name>
    <message>
        <source>Do not autocheck any images</source>
        <translation>No marcar ninguna imagen automáticamente</translation>
    </message>
    <message>
        <source>Smaller dimensions</source>
        <translation>Dimensiones menores</translation>
    </message>
    <message>
        <source>Smaller file sizes if dimensions are equal</source>
        <translation>Archivos más pequeños si las dimensiones son iguales</translation>
    </message>
    <message>
        <source>Smaller dimensions or smaller file sizes if dimensions are equal</source>
        <translation>Dimensiones menores o archivos más pequeños si las dimensiones son iguales</translation>
    </message>
    <message>
        <source>Smaller file sizes regardless of dimensions</source>
        <translation>Archivos más pequeños sin importar las dimensiones</translation>
    </message>
    <message>
        <source>Larger file sizes regardless of dimensions</source>
        <translation>Archivos más grandes sin importar las dimensiones</translation>
    </message>
    <message>
        <source>Older dates</source>
        <translation>Fechas más antiguas</translation>
    </message>
    <message>
        <source>Newer dates</source>
        <translation>Fechas más recientes</translation>
    </message>
    <message>
        <source>Longer file names</source>
        <translation>Nombres de archivo más largos</translation>
    </message>
    <message>
        <source>Shorter file names</source>
        <translation>Nombres de archivo más cortos</translation>
    </message>
    <message>
        <source>Shorter paths</source>
        <translation>Rutas más cortas</translation>
    </message>
    <message>
        <source>Longer paths</source>
        <translation>Rutas más largas</translation>
    </message>
    <message>
        <source>Keep the best copy</source>
        <translation>Conservar la mejor copia</translation>
    </message>
</context>
<context>
    <name>TBottomPageControl</name>
    <message>
        <source>Review</source>
        <translation>Revisión</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Multi Preview</source>
        <translation>Vista previa múltiple</translation>
    </message>
    <message>
        <source>Auto shrink (Q)</source>
        <translation>Reducir (Q)</translation>
    </message>
    <message>
        <source>Auto stretch (W)</source>
        <translation>Ampliar (W)</translation>
    </message>
    <message>
        <source>Smooth resize (E)</source>
        <translation>Suavizar (E)</translation>
    </message>
    <message>
        <source>First in Group</source>
        <translation>Primera del grupo</translation>
    </message>
    <message>
        <source>Selected in Group</source>
        <translation>Seleccionada del grupo</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>the accessible name of a preview&apos;s file name</comment>
        <translation>Archivo %1</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <comment>the accessible name of a preview&apos;s facts</comment>
        <translation>Propiedades %1</translation>
    </message>
    <message>
        <source>%1 (better)</source>
        <translation>%1 (mejor)</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1 (distinto)</translation>
    </message>
</context>
<context>
    <name>TBrowseForFoldersForm</name>
    <message>
        <source>Browse For Folders</source>
        <translation>Examinar carpetas</translation>
    </message>
    <message>
        <source>Check multiple folders or select one folder to add</source>
        <translation>Marque varias carpetas o seleccione una carpeta para añadir</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>Carpeta:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>Ir a</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t exist!</source>
        <translation>¡La carpeta no existe!</translation>
    </message>
    <message>
        <source>Please check or select at least one folder that you want to add.</source>
        <translation>Marque o seleccione al menos una carpeta que desee añadir.</translation>
    </message>
</context>
<context>
    <name>TCacheChooser</name>
    <message>
        <source>Cache:</source>
        <translation>Caché:</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Delete cache file</source>
        <translation>Eliminar archivo de caché</translation>
    </message>
    <message>
        <source>Do you want to delete cache %1?</source>
        <translation>¿Desea eliminar la caché %1?</translation>
    </message>
    <message>
        <source>Cache file %1 doesn&apos;t exist!</source>
        <translation>¡El archivo de caché %1 no existe!</translation>
    </message>
    <message>
        <source>Enter Cache Name</source>
        <translation>Nombre de la caché</translation>
    </message>
    <message>
        <source>Cache Name</source>
        <translation>Nombre de la caché</translation>
    </message>
    <message>
        <source>Cache file %1 already exists!<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>¡El archivo de caché %1 ya existe!<byte value="xd"/>
¿Desea sobrescribirlo?</translation>
    </message>
</context>
<context>
    <name>TCacheList</name>
    <message>
        <source>Cache name cannot be empty string.</source>
        <translation>El nombre de la caché no puede estar vacío.</translation>
    </message>
    <message>
        <source>Cache name cannot contain any of the following characters: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </source>
        <translation>El nombre de la caché no puede contener ninguno de estos caracteres: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Cannot create cache folder: %1</source>
        <translation>No se puede crear la carpeta de caché: %1</translation>
    </message>
    <message>
        <source>&lt; No Cache &gt;</source>
        <translation>&lt; Sin caché &gt;</translation>
    </message>
    <message>
        <source>&lt; New Cache &gt;</source>
        <translation>&lt; Nueva caché &gt;</translation>
    </message>
</context>
<context>
    <name>TCatalogReader</name>
    <message>
        <source>Reading the catalog took longer than %1 seconds and was stopped.</source>
        <translation>La lectura del catálogo tardó más de %1 segundos y se detuvo.</translation>
    </message>
    <message>
        <source>Error opening database.<byte value="xd"/>
The database is in use - locked. Stop Lightroom and retry.</source>
        <translation>Error al abrir la base de datos.<byte value="xd"/>
La base de datos está en uso (bloqueada). Cierre Lightroom y vuelva a intentarlo.</translation>
    </message>
    <message>
        <source>Reading the catalog was stopped.</source>
        <translation>Se detuvo la lectura del catálogo.</translation>
    </message>
</context>
<context>
    <name>TCloseQuestion</name>
    <message>
        <source>The project %1 has unsaved changes.<byte value="xd"/>
Do you want to save them before closing?</source>
        <translation>El proyecto %1 tiene cambios sin guardar.<byte value="xd"/>
¿Desea guardarlos antes de cerrar?</translation>
    </message>
</context>
<context>
    <name>TCompareFacts</name>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compresión</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>Profundidad de color</translation>
    </message>
    <message>
        <source>Bits per Pixel</source>
        <translation>Bits por píxel</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Fecha de la toma</translation>
    </message>
    <message>
        <source>File Date</source>
        <translation>Fecha del archivo</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Cámara</translation>
    </message>
</context>
<context>
    <name>TCompareFactsModel</name>
    <message>
        <source>differs</source>
        <comment>a fact of the two files that is not the same</comment>
        <translation>distinto</translation>
    </message>
    <message>
        <source>better</source>
        <comment>a fact of the file that is the better one</comment>
        <translation>mejor</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no value</comment>
        <translation>ninguno</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>Dato</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Izquierda</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Derecha</translation>
    </message>
</context>
<context>
    <name>TCompareFoldersForm</name>
    <message>
        <source>Compare Folders</source>
        <translation>Comparar carpetas</translation>
    </message>
    <message>
        <source>Source folder:</source>
        <translation>Carpeta de origen:</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>Carpeta de origen</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Browse for the source folder</source>
        <translation>Buscar la carpeta de origen</translation>
    </message>
    <message>
        <source>Target folder(s):</source>
        <translation>Carpeta(s) de destino:</translation>
    </message>
    <message>
        <source>Target folders</source>
        <translation>Carpetas de destino</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>Añadir...</translation>
    </message>
    <message>
        <source>Add target folders</source>
        <translation>Añadir carpetas de destino</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Select source folder</source>
        <translation>Seleccionar carpeta de origen</translation>
    </message>
    <message>
        <source>Select valid source folder first.</source>
        <translation>Seleccione primero una carpeta de origen válida.</translation>
    </message>
    <message>
        <source>Please select source and target folders.</source>
        <translation>Seleccione las carpetas de origen y de destino.</translation>
    </message>
    <message>
        <source>Source folder doesn&apos;t exist.</source>
        <translation>La carpeta de origen no existe.</translation>
    </message>
    <message>
        <source>Target folder %1 doesn&apos;t exist.</source>
        <translation>La carpeta de destino %1 no existe.</translation>
    </message>
    <message>
        <source>Source and target folders cannot be subfolders of each other.</source>
        <translation>Las carpetas de origen y de destino no pueden ser subcarpetas una de otra.</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Pictures and facts</source>
        <translation>Imágenes y datos</translation>
    </message>
    <message>
        <source>Facts of both files</source>
        <translation>Datos de ambos archivos</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1, tecla %2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>Vista</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>Ajustar</translation>
    </message>
    <message>
        <source>1:1 Each</source>
        <translation>1:1 cada una</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Acercar</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Alejar</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>Intercambiar</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>Lado a lado</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>Cortinilla</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>Diferencia</translation>
    </message>
    <message>
        <source>Wipe position</source>
        <translation>Posición de la cortinilla</translation>
    </message>
    <message>
        <source>As Stored</source>
        <translation>Como se guardó</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisiones</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Keep Left</source>
        <translation>Conservar izquierda</translation>
    </message>
    <message>
        <source>Keep Right</source>
        <translation>Conservar derecha</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>Conservar ambas</translation>
    </message>
    <message>
        <source>Next Pair</source>
        <translation>Par siguiente</translation>
    </message>
    <message>
        <source>Next Group</source>
        <translation>Grupo siguiente</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Left picture</source>
        <translation>Imagen izquierda</translation>
    </message>
    <message>
        <source>Right picture</source>
        <translation>Imagen derecha</translation>
    </message>
    <message>
        <source>Left file</source>
        <translation>Archivo izquierdo</translation>
    </message>
    <message>
        <source>Right file</source>
        <translation>Archivo derecho</translation>
    </message>
    <message>
        <source>No further pair in the list.</source>
        <translation>No hay más pares en la lista.</translation>
    </message>
    <message>
        <source>Lined up: %1</source>
        <translation>Alineadas: %1</translation>
    </message>
    <message>
        <source>Shown as stored (A lines them up)</source>
        <translation>Mostradas como se guardaron (A las alinea)</translation>
    </message>
    <message>
        <source>Mean difference %1 of 255, %2% of pixels differ visibly, white = %3</source>
        <translation>Diferencia media %1 de 255, %2 % de los píxeles difieren a simple vista, blanco = %3</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of the status line</comment>
        <translation>; </translation>
    </message>
    <message>
        <source>Compare - %1 / %2</source>
        <translation>Comparar – %1 / %2</translation>
    </message>
</context>
<context>
    <name>TDFinderThread</name>
    <message>
        <source>Cannot create cache: <byte value="xd"/>
%1</source>
        <translation>No se puede crear la caché: <byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TDecidedPairs</name>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
    <message>
        <source>Cannot keep the decision in %1: %2</source>
        <translation>No se puede guardar la decisión en %1: %2</translation>
    </message>
</context>
<context>
    <name>TDecisionFile</name>
    <message>
        <source>This is not a file of exported decisions.</source>
        <translation>Este no es un archivo de decisiones exportadas.</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>No se puede escribir %1</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>No se puede leer %1</translation>
    </message>
</context>
<context>
    <name>TDecisionsForm</name>
    <message>
        <source>Pelorix decisions (*.pelrxdecisions);;All Files (*)</source>
        <translation>Decisiones de Pelorix (*.pelrxdecisions);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>Marked not duplicates on %1</source>
        <translation>Marcadas como no duplicadas el %1</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Decisiones</translation>
    </message>
    <message>
        <source>Decisions kept</source>
        <translation>Decisiones guardadas</translation>
    </message>
    <message>
        <source>Pictures marked not duplicates</source>
        <translation>Imágenes marcadas como no duplicadas</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Deshacer</translation>
    </message>
    <message>
        <source>Undo All...</source>
        <translation>Deshacer todo...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>Importar...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>No decisions: every pair a scan finds is reported.</source>
        <translation>No hay decisiones: se informa de cada par que encuentra un análisis.</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions. Scans do not report these pictures together again; a group comes back only when a new file joins them.</source>
        <translation>
            <numerusform>%n decisión. Los análisis ya no muestran juntas estas imágenes; un grupo solo vuelve si se le une un archivo nuevo.</numerusform>
            <numerusform>%n decisiones. Los análisis ya no muestran juntas estas imágenes; un grupo solo vuelve si se le une un archivo nuevo.</numerusform>
        </translation>
    </message>
    <message>
        <source>The decision could not be undone.</source>
        <translation>No se pudo deshacer la decisión.</translation>
    </message>
    <message>
        <source>The decisions could not be undone.</source>
        <translation>No se pudieron deshacer las decisiones.</translation>
    </message>
    <message numerus="yes">
        <source>Undo all %n decisions? Scans will report those pictures as duplicates again.</source>
        <translation>
            <numerusform>¿Deshacer la %n decisión? Los análisis volverán a mostrar esas imágenes como duplicadas.</numerusform>
            <numerusform>¿Deshacer las %n decisiones? Los análisis volverán a mostrar esas imágenes como duplicadas.</numerusform>
        </translation>
    </message>
    <message>
        <source>The decisions could not be imported.</source>
        <translation>No se pudieron importar las decisiones.</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions of %1 could not be read and were left out.</source>
        <translation>
            <numerusform>No se pudo leer %n decisión de %1 y se omitió.</numerusform>
            <numerusform>No se pudieron leer %n decisiones de %1 y se omitieron.</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Decisions</source>
        <translation>Exportar decisiones</translation>
    </message>
    <message>
        <source>Import Decisions</source>
        <translation>Importar decisiones</translation>
    </message>
</context>
<context>
    <name>TDeleteFilesForm</name>
    <message>
        <source>Moving files to the trash...</source>
        <translation>Moviendo archivos a la papelera...</translation>
    </message>
    <message>
        <source>Deleting files...</source>
        <translation>Eliminando archivos...</translation>
    </message>
    <message>
        <source>Moving files...</source>
        <translation>Moviendo archivos...</translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>Copiando archivos...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>Eliminando...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>Mensajes:</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>Mensajes</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>Guardar registro...</translation>
    </message>
    <message>
        <source>Error Codes Information</source>
        <translation>Información de los códigos de error</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>Detener</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %1 of %n files done, %2 skipped or failed.</source>
        <translation>
            <numerusform>Detenido. %1 de %n archivo procesado, %2 omitidos o con error.</numerusform>
            <numerusform>Detenido. %1 de %n archivos procesados, %2 omitidos o con error.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %1 of %n files done, %2 skipped or failed.</source>
        <translation>
            <numerusform>Hecho. %1 de %n archivo procesado, %2 omitidos o con error.</numerusform>
            <numerusform>Hecho. %1 de %n archivos procesados, %2 omitidos o con error.</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>Guardar registro</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>Archivos de texto (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Cannot save the log: %1</source>
        <translation>No se puede guardar el registro: %1</translation>
    </message>
    <message>
        <source>skipped: the file was left as it is, because it changed or went away after the scan, or because it is the last remaining file of its group.

failed: the system refused the step; the reason it gave follows the file name (for example &quot;Permission denied&quot;: you may not change that folder; &quot;No space left on device&quot;: the destination is full; &quot;no usable trash folder on its file system&quot;: the file&apos;s drive has no trash you may use). A file that failed is still where it was.

A move to another drive copies the file, checks the copy and only then removes the original.</source>
        <translation>omitido: el archivo se dejó como estaba porque cambió o desapareció después del análisis, o porque es el último archivo que queda de su grupo.

con error: el sistema rechazó el paso; el motivo que dio sigue al nombre del archivo (por ejemplo «Permission denied»: no puede modificar esa carpeta; «No space left on device»: el destino está lleno; «no usable trash folder on its file system»: la unidad del archivo no tiene una papelera que pueda usar). Un archivo con error sigue donde estaba.

Al mover a otra unidad se copia el archivo, se comprueba la copia y solo entonces se elimina el original.</translation>
    </message>
    <message>
        <source>Replacing files with links...</source>
        <translation>Sustituyendo archivos por enlaces...</translation>
    </message>
</context>
<context>
    <name>TExcludeForm</name>
    <message>
        <source>Exclude Files From Auto Check</source>
        <translation>Excluir archivos del marcado automático</translation>
    </message>
    <message>
        <source> Do not autocheck files with these extensions </source>
        <translation> No marcar automáticamente los archivos con estas extensiones </translation>
    </message>
    <message>
        <source> Do not autocheck </source>
        <translation> No marcar automáticamente </translation>
    </message>
    <message>
        <source>File size smaller than:</source>
        <translation>Tamaño de archivo menor que:</translation>
    </message>
    <message>
        <source>File size bigger than:</source>
        <translation>Tamaño de archivo mayor que:</translation>
    </message>
    <message>
        <source>Files older than:</source>
        <translation>Archivos anteriores a:</translation>
    </message>
    <message>
        <source>Files newer than:</source>
        <translation>Archivos posteriores a:</translation>
    </message>
    <message>
        <source>File names containing (separate the words with | )</source>
        <translation>Nombres de archivo que contengan (separe las palabras con | )</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>Palabras del nombre de archivo</translation>
    </message>
    <message>
        <source>Match full path</source>
        <translation>Comparar la ruta completa</translation>
    </message>
    <message>
        <source>Note: File names support wildcards, e.g. DSC???? or DSC*</source>
        <translation>Nota: los nombres de archivo admiten comodines, p. ej. DSC???? o DSC*</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TExifInfoModel</name>
    <message>
        <source>Tag Name</source>
        <translation>Nombre de etiqueta</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>Valor</translation>
    </message>
</context>
<context>
    <name>TExifTags</name>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>Comentario del usuario</translation>
    </message>
    <message>
        <source>Camera Make</source>
        <translation>Marca de la cámara</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Modelo de la cámara</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Artista</translation>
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
        <translation>Fecha y hora</translation>
    </message>
    <message>
        <source>Original Date and Time</source>
        <translation>Fecha y hora originales</translation>
    </message>
    <message>
        <source>Digitized Date and Time</source>
        <translation>Fecha y hora de digitalización</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>Ancho de la imagen</translation>
    </message>
    <message>
        <source>Image Height</source>
        <translation>Alto de la imagen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Camera Orientation</source>
        <translation>Orientación de la cámara</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>Tiempo de exposición</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>Velocidad de obturación</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>Programa de exposición</translation>
    </message>
    <message>
        <source>F-Stop</source>
        <translation>Número f</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>Valor de apertura</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>Apertura máxima</translation>
    </message>
    <message>
        <source>ISO Speed Rating</source>
        <translation>Sensibilidad ISO</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>Relación de zoom digital</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>Tipo de captura de escena</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>Modo de medición</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>Iluminación</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Distancia focal</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>Distancia focal en película de 35 mm</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>Espacio de color</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>Método de detección</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>Tipo de escena</translation>
    </message>
    <message>
        <source>Chroma Sample Point</source>
        <translation>Punto de muestreo de croma</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>Brillo</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>Compensación de exposición</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>Modo de exposición</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance de blancos</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>Control de ganancia</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>Contraste</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>Saturación</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>Nitidez</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>Gamma</translation>
    </message>
    <message>
        <source>Focal Plane Resolution</source>
        <translation>Resolución del plano focal</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>Origen del archivo</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>Índice de exposición</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>Distancia al sujeto</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>Área del sujeto</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>Posición del sujeto</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>Marca del objetivo</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>Modelo del objetivo</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>Número de serie del objetivo</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>Propietario de la cámara</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>Número de serie del cuerpo</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>Latitud GPS</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>Longitud GPS</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>Altitud GPS</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>Dirección de la imagen GPS</translation>
    </message>
    <message>
        <source>GPS Movement Direction</source>
        <translation>Dirección del movimiento GPS</translation>
    </message>
    <message>
        <source>GPS Movement Speed</source>
        <translation>Velocidad GPS</translation>
    </message>
    <message>
        <source>GPS Date and Time</source>
        <translation>Fecha y hora GPS</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>Satélites GPS</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>Versión GPS</translation>
    </message>
    <message>
        <source>Title (Windows)</source>
        <translation>Título (Windows)</translation>
    </message>
    <message>
        <source>Comment (Windows)</source>
        <translation>Comentario (Windows)</translation>
    </message>
    <message>
        <source>Author (Windows)</source>
        <translation>Autor (Windows)</translation>
    </message>
    <message>
        <source>Keywords (Windows)</source>
        <translation>Palabras clave (Windows)</translation>
    </message>
    <message>
        <source>Subject (Windows)</source>
        <translation>Asunto (Windows)</translation>
    </message>
    <message>
        <source>Rating (Windows)</source>
        <translation>Valoración (Windows)</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Archivo de sonido</translation>
    </message>
    <message>
        <source>FlashPix Version</source>
        <translation>Versión FlashPix</translation>
    </message>
    <message>
        <source>EXIF Version</source>
        <translation>Versión EXIF</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>Versión de interoperabilidad</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>pulgada</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source> per inch</source>
        <translation> por pulgada</translation>
    </message>
    <message>
        <source> per cm</source>
        <translation> por cm</translation>
    </message>
    <message>
        <source>Rectangle of %1,%2 centered at %3,%4</source>
        <translation>Rectángulo de %1×%2 centrado en %3,%4</translation>
    </message>
    <message>
        <source>Circle of %1 centered at %2,%3</source>
        <translation>Círculo de %1 centrado en %2,%3</translation>
    </message>
    <message>
        <source>Point at %1,%2</source>
        <translation>Punto en %1,%2</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>Suave</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>Fuerte</translation>
    </message>
    <message>
        <source>Orientated Correctly</source>
        <translation>Orientación correcta</translation>
    </message>
    <message>
        <source>Horizontally Flipped</source>
        <translation>Volteada horizontalmente</translation>
    </message>
    <message>
        <source>Offset by 180°</source>
        <translation>Girada 180°</translation>
    </message>
    <message>
        <source>Vertically Flipped</source>
        <translation>Volteada verticalmente</translation>
    </message>
    <message>
        <source>Flipped Horiz. and Offset 90° CCW</source>
        <translation>Volteada horiz. y girada 90° antihorario</translation>
    </message>
    <message>
        <source>Offset by 90° CCW</source>
        <translation>Girada 90° antihorario</translation>
    </message>
    <message>
        <source>Flipped Horiz. and Offset 90° CW</source>
        <translation>Volteada horiz. y girada 90° horario</translation>
    </message>
    <message>
        <source>Offset by 90° Clockwise</source>
        <translation>Girada 90° horario</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>Manual</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>Prioridad de apertura</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>Prioridad de obturación</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>Programa creativo</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>Programa de acción</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>Modo retrato</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>Modo paisaje</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>Paisaje</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>Retrato</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>Escena nocturna</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>Promedio</translation>
    </message>
    <message>
        <source>Center-weighted Average</source>
        <translation>Promedio ponderado al centro</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>Puntual</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>Multipunto</translation>
    </message>
    <message>
        <source>Multi-Segment</source>
        <translation>Multisegmento</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>Parcial</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>Luz de día</translation>
    </message>
    <message>
        <source>Flourescent</source>
        <translation>Fluorescente</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>Tungsteno</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>Luz estándar A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>Luz estándar B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>Luz estándar C</translation>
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
        <translation>No usado</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>Disparado</translation>
    </message>
    <message>
        <source>Fired, No Strobe Return</source>
        <translation>Disparado, sin retorno estroboscópico</translation>
    </message>
    <message>
        <source>Fired, with Strobe Return</source>
        <translation>Disparado, con retorno estroboscópico</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Sin calibrar</translation>
    </message>
    <message>
        <source>Single Chip Color Area</source>
        <translation>Sensor de color de un chip</translation>
    </message>
    <message>
        <source>Directly Photographed</source>
        <translation>Fotografiada directamente</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>Centrado</translation>
    </message>
    <message>
        <source>Data Point</source>
        <translation>Punto de datos</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>Exposición automática</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>Exposición manual</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>Horquillado automático</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>Balance de blancos automático</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>Balance de blancos manual</translation>
    </message>
    <message>
        <source>Low gain up</source>
        <translation>Ganancia baja hacia arriba</translation>
    </message>
    <message>
        <source>High gain up</source>
        <translation>Ganancia alta hacia arriba</translation>
    </message>
    <message>
        <source>Low gain down</source>
        <translation>Ganancia baja hacia abajo</translation>
    </message>
    <message>
        <source>High gain down</source>
        <translation>Ganancia alta hacia abajo</translation>
    </message>
    <message>
        <source>Low saturation</source>
        <translation>Saturación baja</translation>
    </message>
    <message>
        <source>High saturation</source>
        <translation>Saturación alta</translation>
    </message>
    <message>
        <source>Digital Still Camera</source>
        <translation>Cámara fotográfica digital</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>Macro</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>Vista cercana</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>Vista lejana</translation>
    </message>
</context>
<context>
    <name>TExtensionListBox</name>
    <message>
        <source>Extensions</source>
        <translation>Extensiones</translation>
    </message>
    <message>
        <source>Extension to add</source>
        <translation>Extensión que añadir</translation>
    </message>
    <message>
        <source>*.jpg</source>
        <translation>*.jpg</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
</context>
<context>
    <name>TFileActionBox</name>
    <message>
        <source> Delete, Move or Copy Files </source>
        <translation> Eliminar, mover o copiar archivos </translation>
    </message>
    <message>
        <source>Action on checked files</source>
        <translation>Acción sobre los archivos marcados</translation>
    </message>
    <message>
        <source>Delete Checked Files To Trash</source>
        <translation>Enviar los archivos marcados a la papelera</translation>
    </message>
    <message>
        <source>Delete Checked Files</source>
        <translation>Eliminar los archivos marcados</translation>
    </message>
    <message>
        <source>Move Checked Files</source>
        <translation>Mover los archivos marcados</translation>
    </message>
    <message>
        <source>Copy Checked Files</source>
        <translation>Copiar los archivos marcados</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>Ejecutar</translation>
    </message>
    <message>
        <source>Destination folder to move or copy the checked files:</source>
        <translation>Carpeta de destino para mover o copiar los archivos marcados:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>Carpeta de destino</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>Buscar la carpeta de destino</translation>
    </message>
    <message>
        <source>Keep folder structure</source>
        <translation>Conservar la estructura de carpetas</translation>
    </message>
    <message>
        <source>Delete empty folders</source>
        <translation>Eliminar carpetas vacías</translation>
    </message>
    <message>
        <source>Select target folder</source>
        <translation>Seleccionar carpeta de destino</translation>
    </message>
    <message>
        <source>Replace Checked Files with Hard Links</source>
        <translation>Sustituir los archivos marcados por enlaces físicos</translation>
    </message>
    <message>
        <source>Make symbolic links instead of hard links</source>
        <translation>Crear enlaces simbólicos en lugar de enlaces físicos</translation>
    </message>
</context>
<context>
    <name>TFileActionCommand</name>
    <message numerus="yes">
        <source>%1 of %n files moved to the trash</source>
        <translation>
            <numerusform>%1 de %n archivo enviado a la papelera</numerusform>
            <numerusform>%1 de %n archivos enviados a la papelera</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files deleted</source>
        <translation>
            <numerusform>%1 de %n archivo eliminado</numerusform>
            <numerusform>%1 de %n archivos eliminados</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files moved</source>
        <translation>
            <numerusform>%1 de %n archivo movido</numerusform>
            <numerusform>%1 de %n archivos movidos</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files copied</source>
        <translation>
            <numerusform>%1 de %n archivo copiado</numerusform>
            <numerusform>%1 de %n archivos copiados</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file matches no file of its group that stays unchecked: its picture may be lost.</source>
        <translation>1 archivo marcado no coincide con ningún archivo de su grupo que quede sin marcar: su imagen podría perderse.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked files match no file of their group that stays unchecked: their pictures may be lost.</source>
        <translation>
            <numerusform>%Ln archivo marcado no coincide con ningún archivo de su grupo que quede sin marcar: su imagen podría perderse.</numerusform>
            <numerusform>%Ln archivos marcados no coinciden con ningún archivo de su grupo que quede sin marcar: sus imágenes podrían perderse.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
¿Desea continuar?</translation>
    </message>
    <message>
        <source>There are no checked files.</source>
        <translation>No hay archivos marcados.</translation>
    </message>
    <message>
        <source>Please choose the destination folder to move or copy the checked files.</source>
        <translation>Elija la carpeta de destino para mover o copiar los archivos marcados.</translation>
    </message>
    <message>
        <source>%1, %2 skipped or failed</source>
        <translation>%1, %2 omitidos o con error</translation>
    </message>
    <message>
        <source>%1, stopped by the user</source>
        <translation>%1, detenido por el usuario</translation>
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
        <translation>Los archivos marcados se moverán a la carpeta<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
¿Desea continuar?</translation>
    </message>
    <message>
        <source>All files of at least one group are marked.<byte value="xd"/>
If you continue, no file of such a group will be left in its folder.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>Todos los archivos de al menos un grupo están marcados.<byte value="xd"/>
Si continúa, no quedará ningún archivo de ese grupo en su carpeta.<byte value="xd"/>
<byte value="xd"/>
¿Desea continuar?</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files replaced with links</source>
        <translation>
            <numerusform>%1 de %n archivo sustituido por un enlace</numerusform>
            <numerusform>%1 de %n archivos sustituidos por enlaces</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; it cannot be undone, as the action journal cannot be written</source>
        <translation>%1; no se puede deshacer, porque no se puede escribir el registro de acciones</translation>
    </message>
</context>
<context>
    <name>TFileActions</name>
    <message>
        <source>it is no longer there</source>
        <translation>ya no existe</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link now</source>
        <translation>una carpeta de su ruta es ahora un enlace simbólico</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>ya no es un archivo normal</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>otro archivo ha ocupado su lugar</translation>
    </message>
    <message>
        <source>it was changed after the scan</source>
        <translation>se modificó después del análisis</translation>
    </message>
    <message>
        <source>trashed</source>
        <translation>enviado a la papelera</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>eliminado</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>movido</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>copiado</translation>
    </message>
    <message>
        <source>linked</source>
        <translation>enlazado</translation>
    </message>
    <message>
        <source>would trash</source>
        <translation>se enviaría a la papelera</translation>
    </message>
    <message>
        <source>would delete</source>
        <translation>se eliminaría</translation>
    </message>
    <message>
        <source>would move</source>
        <translation>se movería</translation>
    </message>
    <message>
        <source>would copy</source>
        <translation>se copiaría</translation>
    </message>
    <message>
        <source>would link</source>
        <translation>se enlazaría</translation>
    </message>
    <message>
        <source>skipped: %1: %2</source>
        <translation>omitido: %1: %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>con error: %1: %2</translation>
    </message>
    <message>
        <source>it is in a protected folder</source>
        <translation>está en una carpeta protegida</translation>
    </message>
    <message>
        <source>it is the last remaining file of its group</source>
        <translation>es el último archivo que queda de su grupo</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>no hay carpeta de destino</translation>
    </message>
    <message>
        <source>its folder path leads out of the destination folder</source>
        <translation>la ruta de su carpeta sale de la carpeta de destino</translation>
    </message>
    <message>
        <source>it is in the destination folder already</source>
        <translation>ya está en la carpeta de destino</translation>
    </message>
    <message>
        <source>no file of its group that stays unchecked is still as the scan saw it</source>
        <translation>ningún archivo de su grupo que quede sin marcar sigue como lo vio el análisis</translation>
    </message>
    <message>
        <source>it is that file already</source>
        <translation>ya es ese archivo</translation>
    </message>
    <message>
        <source>it is on another file system than %1</source>
        <translation>está en otro sistema de archivos distinto de %1</translation>
    </message>
    <message>
        <source>its bytes are no longer those of %1</source>
        <translation>sus bytes ya no son los de %1</translation>
    </message>
    <message>
        <source>it or %1 changed while being linked</source>
        <translation>él o %1 cambió mientras se enlazaba</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>no se puede crear la carpeta %1: %2</translation>
    </message>
    <message>
        <source>it changed before it could be copied</source>
        <translation>cambió antes de poder copiarse</translation>
    </message>
    <message>
        <source>it changed while being copied</source>
        <translation>cambió mientras se copiaba</translation>
    </message>
    <message>
        <source>the original could not be removed after copying (%1); the copy was removed</source>
        <translation>no se pudo eliminar el original después de copiarlo (%1); se eliminó la copia</translation>
    </message>
    <message>
        <source>sidecar %1%2</source>
        <translation>archivo auxiliar %1%2</translation>
    </message>
    <message>
        <source>sidecar %1 failed: %2</source>
        <translation>archivo auxiliar %1 con error: %2</translation>
    </message>
    <message>
        <source>the action journal could not record it (%1); undo will not put it back</source>
        <translation>el registro de acciones no pudo anotarlo (%1); deshacer no lo devolverá</translation>
    </message>
    <message>
        <source>the action journal cannot record it (%1), so it was left as it is</source>
        <translation>el registro de acciones no puede anotarlo (%1), así que se dejó como estaba</translation>
    </message>
</context>
<context>
    <name>TFileFacts</name>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>Fecha de modificación</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>Fecha de creación</translation>
    </message>
</context>
<context>
    <name>TFileRename</name>
    <message>
        <source>Please enter a new file name.</source>
        <translation>Introduzca un nuevo nombre de archivo.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid file name.
A file name cannot contain &quot;/&quot;.</source>
        <translation>«%1» no es un nombre de archivo válido.
Un nombre de archivo no puede contener «/».</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists.</source>
        <translation>Ya existe un archivo llamado «%1».</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.
%3</source>
        <translation>No se puede cambiar el nombre de «%1» a «%2».
%3</translation>
    </message>
</context>
<context>
    <name>TFilterForm</name>
    <message>
        <source>Supports wildcards, e.g. DSC???? or DSC*</source>
        <translation>Admite comodines, p. ej. DSC???? o DSC*</translation>
    </message>
    <message>
        <source>Filter Files And Folders</source>
        <translation>Filtrar archivos y carpetas</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> Match Folders </source>
        <translation> Carpetas coincidentes </translation>
    </message>
    <message>
        <source>Names containing (separate with | )</source>
        <translation>Nombres que contengan (separe con | )</translation>
    </message>
    <message>
        <source>Folder name words</source>
        <translation>Palabras del nombre de carpeta</translation>
    </message>
    <message>
        <source> Match Files Extensions </source>
        <translation> Extensiones coincidentes </translation>
    </message>
    <message>
        <source> Match Files </source>
        <translation> Archivos coincidentes </translation>
    </message>
    <message>
        <source>File size smaller than:</source>
        <translation>Tamaño de archivo menor que:</translation>
    </message>
    <message>
        <source>File size bigger than:</source>
        <translation>Tamaño de archivo mayor que:</translation>
    </message>
    <message>
        <source>Files older than:</source>
        <translation>Archivos anteriores a:</translation>
    </message>
    <message>
        <source>Files newer than:</source>
        <translation>Archivos posteriores a:</translation>
    </message>
    <message>
        <source>File names (without extension)</source>
        <translation>Nombres de archivo (sin extensión)</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>Palabras del nombre de archivo</translation>
    </message>
    <message>
        <source>%1
Use | as file names separator</source>
        <translation>%1
| separa los nombres de archivo</translation>
    </message>
    <message>
        <source> Mode </source>
        <translation> Modo </translation>
    </message>
    <message>
        <source>Exclude matches</source>
        <translation>Excluir coincidencias</translation>
    </message>
    <message>
        <source>Include only matches</source>
        <translation>Incluir solo coincidencias</translation>
    </message>
</context>
<context>
    <name>TFolderListBox</name>
    <message>
        <source>Folders</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>Añadir carpeta...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
</context>
<context>
    <name>TFoldersModel</name>
    <message>
        <source>Exclude from Auto-check</source>
        <translation>Excluir del marcado automático</translation>
    </message>
    <message>
        <source>Disable Self-scan</source>
        <translation>Desactivar autocomparación</translation>
    </message>
    <message>
        <source> Folder (Drag&amp;Drop Folders Here)</source>
        <translation> Carpetas (arrastre aquí)</translation>
    </message>
    <message>
        <source>Exclude from &quot;Auto-check&quot;
Items in this folder will not be marked
when &quot;Auto-check&quot; feature is used.</source>
        <translation>Excluir del «marcado automático»
Los elementos de esta carpeta no se marcarán
cuando se use el «marcado automático».</translation>
    </message>
    <message>
        <source>Disable &quot;Self-scan&quot;
Do not compare the items inside this folder with each other.
Compare them only with those in other folders.</source>
        <translation>Desactivar la «autocomparación»
No comparar entre sí los elementos de esta carpeta,
solo con los de otras carpetas.</translation>
    </message>
    <message>
        <source>List of folders to be scanned.</source>
        <translation>Lista de carpetas que analizar.</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Protected
Files in this folder are never trashed, deleted, moved
or replaced by links. Copies may still be made.</source>
        <translation>Protegida
Los archivos de esta carpeta nunca se envían a la papelera, se eliminan,
se mueven ni se sustituyen por enlaces. Sí pueden copiarse.</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>Protegida</translation>
    </message>
</context>
<context>
    <name>TFoldersPanel</name>
    <message>
        <source>Folders to Scan</source>
        <translation>Carpetas</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>Analizar subcarpetas</translation>
    </message>
    <message>
        <source>Help on the folder switches</source>
        <translation>Ayuda sobre las opciones de carpeta</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>Información de imagen</translation>
    </message>
    <message>
        <source>Include in Auto-check</source>
        <translation>Incluir en el marcado automático</translation>
    </message>
    <message>
        <source>Exclude from Auto-check</source>
        <translation>Excluir del marcado automático</translation>
    </message>
    <message>
        <source>Enable Self-scan</source>
        <translation>Activar autocomparación</translation>
    </message>
    <message>
        <source>Disable Self-scan</source>
        <translation>Desactivar autocomparación</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>Quitar de la lista</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>Proteger</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>Quitar la protección</translation>
    </message>
</context>
<context>
    <name>TImageFacts</name>
    <message>
        <source>%1, quality %2</source>
        <translation>%1, calidad %2</translation>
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
            <numerusform>%n bit × %1 canales</numerusform>
            <numerusform>%n bits × %1 canales</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TInfoGrid</name>
    <message>
        <source>Image Information</source>
        <translation>Información de imagen</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
</context>
<context>
    <name>TKeepBestForm</name>
    <message>
        <source>Keep the best copy</source>
        <translation>Conservar la mejor copia</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Ajuste predefinido</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>Ajuste predefinido:</translation>
    </message>
    <message>
        <source> The first criterion that tells the files apart decides; ties fall to the next </source>
        <translation> Decide el primer criterio que distingue los archivos; en caso de empate, el siguiente </translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>Criterios</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>Bajar</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>Sentido</translation>
    </message>
    <message>
        <source>Larger or newer first</source>
        <translation>Mayor o más reciente primero</translation>
    </message>
    <message>
        <source>Smaller or older first</source>
        <translation>Menor o más antiguo primero</translation>
    </message>
    <message>
        <source>Format order</source>
        <translation>Orden de formatos</translation>
    </message>
    <message>
        <source>Preferred folders</source>
        <translation>Carpetas preferidas</translation>
    </message>
    <message>
        <source>Folders to empty</source>
        <translation>Carpetas que vaciar</translation>
    </message>
    <message>
        <source>Copy marks in names</source>
        <translation>Marcas de copia en los nombres</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>Margen</translation>
    </message>
    <message>
        <source>Format order (best first, separate with , ):</source>
        <translation>Orden de formatos (el mejor primero, separe con , ):</translation>
    </message>
    <message>
        <source>Preferred folders (separate with | ):</source>
        <translation>Carpetas preferidas (separe con | ):</translation>
    </message>
    <message>
        <source>Folders to empty (separate with | ):</source>
        <translation>Carpetas que vaciar (separe con | ):</translation>
    </message>
    <message>
        <source>Copy marks in names (separate with | ):</source>
        <translation>Marcas de copia en los nombres (separe con | ):</translation>
    </message>
    <message>
        <source>Check nothing unless the best wins by more than:</source>
        <translation>No marcar nada salvo que el mejor gane por más de:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>Guardar como ajuste predefinido</translation>
    </message>
    <message>
        <source>Save as preset:</source>
        <translation>Guardar como ajuste predefinido:</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>Eliminar ajuste predefinido</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TKeepBestList</name>
    <message>
        <source>No border added</source>
        <translation>Sin borde añadido</translation>
    </message>
    <message>
        <source>Not turned or mirrored against the others</source>
        <translation>Ni girada ni reflejada respecto a las demás</translation>
    </message>
    <message>
        <source>Camera format, not a conversion of it</source>
        <translation>Formato de la cámara, no una conversión</translation>
    </message>
    <message>
        <source>Not a lossy re-encode (JPEG quality)</source>
        <translation>Sin recodificación con pérdida (calidad JPEG)</translation>
    </message>
    <message>
        <source>EXIF completeness (date taken, camera, GPS)</source>
        <translation>EXIF completo (fecha de la toma, cámara, GPS)</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>Píxeles</translation>
    </message>
    <message>
        <source>Format order</source>
        <translation>Orden de formatos</translation>
    </message>
    <message>
        <source>Name without copy marks</source>
        <translation>Nombre sin marcas de copia</translation>
    </message>
    <message>
        <source>Preferred folders, not folders to empty</source>
        <translation>Carpetas preferidas, no carpetas que vaciar</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Fecha de la toma</translation>
    </message>
    <message>
        <source>File date</source>
        <translation>Fecha del archivo</translation>
    </message>
    <message>
        <source>Bytes per pixel within one format</source>
        <translation>Bytes por píxel dentro de un formato</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>New Project</source>
        <translation>Nuevo proyecto</translation>
    </message>
    <message>
        <source>Open Project...</source>
        <translation>Abrir proyecto...</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Guardar proyecto</translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation>Guardar proyecto como...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>Salir</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>Iniciar análisis</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>Detener análisis</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>Añadir carpeta</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>Quitar carpeta</translation>
    </message>
    <message>
        <source>Filter is OFF</source>
        <translation>Filtro DESACTIVADO</translation>
    </message>
    <message>
        <source>Set filtering options before running a scan.</source>
        <translation>Defina las opciones de filtrado antes de iniciar un análisis.</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>Marcar auto.</translation>
    </message>
    <message>
        <source>Auto Check Duplicates</source>
        <translation>Marcar duplicados automáticamente</translation>
    </message>
    <message>
        <source>Quick Check</source>
        <translation>Marcado rápido</translation>
    </message>
    <message>
        <source>Compare Folders...</source>
        <translation>Comparar carpetas...</translation>
    </message>
    <message>
        <source>Image Search</source>
        <translation>Búsqueda de imágenes</translation>
    </message>
    <message>
        <source>Search for similar images by samples</source>
        <translation>Buscar imágenes parecidas a unas muestras</translation>
    </message>
    <message>
        <source>Scan Lightroom</source>
        <translation>Analizar Lightroom</translation>
    </message>
    <message>
        <source>Scan Lightroom Catalog File</source>
        <translation>Analizar un catálogo de Lightroom</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>Restaurar</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Opciones...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>Exportar...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Archivo</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>Abrir reciente</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>&amp;Análisis</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Herramientas</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>A&amp;yuda</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Acerca de</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>Más herramientas</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>Ir a la página web</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>Soporte</translation>
    </message>
    <message>
        <source>FAQ (Frequently Asked Questions)</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>New Project</source>
        <comment>toolbar</comment>
        <translation>Nuevo
proyecto</translation>
    </message>
    <message>
        <source>Open Project</source>
        <comment>toolbar</comment>
        <translation>Abrir
proyecto</translation>
    </message>
    <message>
        <source>Save Project</source>
        <comment>toolbar</comment>
        <translation>Guardar
proyecto</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <comment>toolbar</comment>
        <translation>Añadir
carpeta</translation>
    </message>
    <message>
        <source>Comp. Folders</source>
        <comment>toolbar</comment>
        <translation>Comp.
carpetas</translation>
    </message>
    <message>
        <source>Image Search</source>
        <comment>toolbar</comment>
        <translation>Buscar
imágenes</translation>
    </message>
    <message>
        <source>Scan Lightroom</source>
        <comment>toolbar</comment>
        <translation>Analizar
Lightroom</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <comment>toolbar</comment>
        <translation>Iniciar
análisis</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <comment>toolbar</comment>
        <translation>Detener
análisis</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <comment>toolbar</comment>
        <translation>Marcar
auto.</translation>
    </message>
    <message>
        <source>Quick Check</source>
        <comment>toolbar</comment>
        <translation>Marcado
rápido</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>toolbar</comment>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>Undo Last Action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>Put back what the last trash or move did</source>
        <translation>Devolver lo que hizo el último envío a la papelera o traslado</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Edición</translation>
    </message>
    <message>
        <source>Decisions...</source>
        <translation>Decisiones...</translation>
    </message>
    <message>
        <source>The pictures you marked as not duplicates</source>
        <translation>Las imágenes que marcó como no duplicadas</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Results and folders</source>
        <translation>Resultados y carpetas</translation>
    </message>
</context>
<context>
    <name>TMessageDlg</name>
    <message>
        <source>&amp;Don&apos;t show this message again.</source>
        <translation>&amp;No volver a mostrar este mensaje.</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Error</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>JPEG Bitmap (*.jpg;*.jpeg;*.jpe;...)</source>
        <translation>Mapa de bits JPEG (*.jpg;*.jpeg;*.jpe;...)</translation>
    </message>
    <message>
        <source>Compuserve Bitmap (*.gif)</source>
        <translation>Mapa de bits CompuServe (*.gif)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>TIFF Bitmap (*.tif;*.tiff;*.fax;...)</source>
        <translation>Mapa de bits TIFF (*.tif;*.tiff;*.fax;...)</translation>
    </message>
    <message>
        <source>JPEG2000 Files (*.jp2;*.j2k;*.jpc;...)</source>
        <translation>Archivos JPEG2000 (*.jp2;*.j2k;*.jpc;...)</translation>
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
        <translation>Mapa de bits de Windows (*.bmp;*.dib;*.rle)</translation>
    </message>
    <message>
        <source>Windows Metafile (*.wmf)</source>
        <translation>Metarchivo de Windows (*.wmf)</translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile (*.emf)</source>
        <translation>Metarchivo mejorado de Windows (*.emf)</translation>
    </message>
    <message>
        <source>Windows Icon (*.ico)</source>
        <translation>Icono de Windows (*.ico)</translation>
    </message>
    <message>
        <source>Windows Cursor (*.cur)</source>
        <translation>Cursor de Windows (*.cur)</translation>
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
        <translation>Archivos de Adobe Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>Camera RAW (*.raw, ...)</source>
        <translation>RAW de cámara (*.raw, ...)</translation>
    </message>
    <message>
        <source>DICOM Files (*.dcm;*.dicom;...)</source>
        <translation>Archivos DICOM (*.dcm;*.dicom;...)</translation>
    </message>
    <message>
        <source>HDPhoto Files (*.hdp; *.wdp; *.jxr)</source>
        <translation>Archivos HD Photo (*.hdp; *.wdp; *.jxr)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Archivos WebP (*.webp)</translation>
    </message>
    <message>
        <source>HEIC Files (*.heic; *.heif)</source>
        <translation>Archivos HEIC (*.heic; *.heif)</translation>
    </message>
    <message>
        <source>AV1 Image File Format (*.avif)</source>
        <translation>Formato de archivo de imagen AV1 (*.avif)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>Similitud</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Opciones</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>Tipos de archivo</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>Columnas</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source> Program </source>
        <translation> Programa </translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>Minimizar en la bandeja del sistema</translation>
    </message>
    <message>
        <source>Load last project on program startup</source>
        <translation>Cargar el último proyecto al iniciar el programa</translation>
    </message>
    <message>
        <source>Show user checked files in different color</source>
        <translation>Mostrar en otro color los archivos marcados a mano</translation>
    </message>
    <message>
        <source>Show user checked files in bold font</source>
        <translation>Mostrar en negrita los archivos marcados a mano</translation>
    </message>
    <message>
        <source>Remove from list groups containing single file after delete/move</source>
        <translation>Quitar de la lista los grupos con un solo archivo tras eliminar/mover</translation>
    </message>
    <message>
        <source>Show warning if all files in a group are marked upon delete/move</source>
        <translation>Avisar si todos los archivos de un grupo están marcados al eliminar/mover</translation>
    </message>
    <message>
        <source>Automatically adjust preview images orientation</source>
        <translation>Ajustar automáticamente la orientación de las vistas previas</translation>
    </message>
    <message>
        <source>Enable logging</source>
        <translation>Activar el registro</translation>
    </message>
    <message>
        <source>Quick load images</source>
        <translation>Carga rápida de imágenes</translation>
    </message>
    <message>
        <source>Process priority: </source>
        <translation>Prioridad del proceso: </translation>
    </message>
    <message>
        <source>Process priority</source>
        <translation>Prioridad del proceso</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>Inactiva</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>Mínima</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>Baja</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>Máxima</translation>
    </message>
    <message>
        <source>Cache files folder:</source>
        <translation>Carpeta de los archivos de caché:</translation>
    </message>
    <message>
        <source>Cache files folder</source>
        <translation>Carpeta de los archivos de caché</translation>
    </message>
    <message>
        <source>Browse for cache folder</source>
        <translation>Buscar la carpeta de caché</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>the default cache folder</comment>
        <translation>Predeterminada</translation>
    </message>
    <message>
        <source>Move/delete sidecar files together with images (separate exts with |  )</source>
        <translation>Mover/eliminar los archivos auxiliares junto con las imágenes (separe las extensiones con | )</translation>
    </message>
    <message>
        <source>Sidecar file extensions</source>
        <translation>Extensiones de los archivos auxiliares</translation>
    </message>
    <message>
        <source>Enter file extensions separated with &quot;|&quot;, for example: xmp|exf</source>
        <translation>Escriba las extensiones separadas por «|», por ejemplo: xmp|exf</translation>
    </message>
    <message>
        <source> Advanced Compare </source>
        <translation> Comparación avanzada </translation>
    </message>
    <message>
        <source>Rotated 90°</source>
        <translation>Girada 90°</translation>
    </message>
    <message>
        <source>Rotated 180°</source>
        <translation>Girada 180°</translation>
    </message>
    <message>
        <source>Rotated 270°</source>
        <translation>Girada 270°</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>Volteada horizontalmente</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>Volteada verticalmente</translation>
    </message>
    <message>
        <source>Auto skew detection on documents</source>
        <translation>Detección automática de inclinación en documentos</translation>
    </message>
    <message>
        <source>Recomennded only for scanned documents</source>
        <translation>Recomendado solo para documentos escaneados</translation>
    </message>
    <message>
        <source>Detect images with solid borders</source>
        <translation>Detectar imágenes con bordes lisos</translation>
    </message>
    <message>
        <source>Confirm matches by colour and detail</source>
        <translation>Confirmar coincidencias por color y detalle</translation>
    </message>
    <message>
        <source>A pair that correlates is reported only when its colours, contrast and fine detail agree as well</source>
        <translation>Un par que se correlaciona solo se indica si también coinciden sus colores, su contraste y sus detalles finos</translation>
    </message>
    <message>
        <source>Precision level:</source>
        <translation>Nivel de precisión:</translation>
    </message>
    <message>
        <source>Precision level</source>
        <translation>Nivel de precisión</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>Bajo</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Ultra</source>
        <translation>Ultra</translation>
    </message>
    <message>
        <source>Keep the best copy...</source>
        <translation>Conservar la mejor copia...</translation>
    </message>
    <message>
        <source> Search for file types </source>
        <translation> Buscar estos tipos de archivo </translation>
    </message>
    <message>
        <source>Search for file types</source>
        <translation>Buscar estos tipos de archivo</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>Deseleccionar todo</translation>
    </message>
    <message>
        <source> Supported extensions </source>
        <translation> Extensiones admitidas </translation>
    </message>
    <message>
        <source>Supported extensions</source>
        <translation>Extensiones admitidas</translation>
    </message>
    <message>
        <source>Click a file type above to see the extensions it covers.</source>
        <translation>Haga clic en un tipo de archivo para ver las extensiones que abarca.</translation>
    </message>
    <message>
        <source> Visible Columns </source>
        <translation> Columnas visibles </translation>
    </message>
    <message>
        <source> Auto Size Columns </source>
        <translation> Ancho automático </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>Mostrar %1</translation>
    </message>
    <message>
        <source>Auto size %1</source>
        <translation>Ancho automático de %1</translation>
    </message>
    <message>
        <source>Preserve group integrity on sort</source>
        <translation>Conservar los grupos al ordenar</translation>
    </message>
    <message>
        <source>Normal level works best for common use - do not alter if not necessary.<byte value="xd"/>
The setting is provided for special scientific and medical analysis!<byte value="xd"/>
Every higher setting will increase the scan duration<byte value="xd"/>
and memory usage by 4 times compared to the previous level.</source>
        <translation>El nivel Normal es el mejor para el uso habitual; no lo cambie si no es necesario.<byte value="xd"/>
¡Este ajuste está pensado para análisis científicos y médicos especiales!<byte value="xd"/>
Cada nivel superior multiplica por 4 la duración del análisis<byte value="xd"/>
y el uso de memoria respecto al nivel anterior.</translation>
    </message>
    <message>
        <source>To enable support for the following image formats:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
you have to install a decoder library that can decode them on your system and then restart the application</source>
        <translation>Para admitir los siguientes formatos de imagen:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
debe instalar en su sistema una biblioteca que pueda decodificarlos y después reiniciar la aplicación</translation>
    </message>
    <message>
        <source>Select cache folder</source>
        <translation>Seleccionar carpeta de caché</translation>
    </message>
    <message>
        <source>A folder name can&apos;t contain any of the following characters: 
<byte value="xd"/> * ? &quot; &lt; &gt; | </source>
        <translation>El nombre de una carpeta no puede contener ninguno de estos caracteres: 
<byte value="xd"/> * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>At least one file type should be selected.<byte value="xd"/>
JPG format is now automatically selected.</source>
        <translation>Debe seleccionar al menos un tipo de archivo.<byte value="xd"/>
Se ha seleccionado automáticamente el formato JPG.</translation>
    </message>
</context>
<context>
    <name>TPageOpener</name>
    <message>
        <source>No program to show web pages was found.<byte value="xd"/>
The help file can be opened by hand from:<byte value="xd"/>
%1</source>
        <translation>No se encontró ningún programa para mostrar páginas web.<byte value="xd"/>
El archivo de ayuda se puede abrir a mano desde:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No program to show web pages was found.<byte value="xd"/>
The web page can be opened by hand from:<byte value="xd"/>
%1</source>
        <translation>No se encontró ningún programa para mostrar páginas web.<byte value="xd"/>
La página web se puede abrir a mano desde:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TPairAlignment</name>
    <message>
        <source>turned 90° counter-clockwise</source>
        <translation>girada 90° en sentido antihorario</translation>
    </message>
    <message>
        <source>turned 180°</source>
        <translation>girada 180°</translation>
    </message>
    <message>
        <source>turned 90° clockwise</source>
        <translation>girada 90° en sentido horario</translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation>reflejada</translation>
    </message>
    <message>
        <source>mirrored and turned 90° counter-clockwise</source>
        <translation>reflejada y girada 90° en sentido antihorario</translation>
    </message>
    <message>
        <source>mirrored and turned 180°</source>
        <translation>reflejada y girada 180°</translation>
    </message>
    <message>
        <source>mirrored and turned 90° clockwise</source>
        <translation>reflejada y girada 90° en sentido horario</translation>
    </message>
    <message>
        <source>border cut from the first</source>
        <translation>borde recortado de la primera</translation>
    </message>
    <message>
        <source>border cut from the second</source>
        <translation>borde recortado de la segunda</translation>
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
        <translation>¿Enviar 1 archivo (%1) a la papelera?</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln files (%1) to the trash?</source>
        <translation>
            <numerusform>¿Enviar %Ln archivo (%1) a la papelera?</numerusform>
            <numerusform>¿Enviar %Ln archivos (%1) a la papelera?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete 1 file (%1) for good? It will not go to the trash and cannot be restored.</source>
        <translation>¿Eliminar definitivamente 1 archivo (%1)? No irá a la papelera y no podrá restaurarse.</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln files (%1) for good? They will not go to the trash and cannot be restored.</source>
        <translation>
            <numerusform>¿Eliminar definitivamente %Ln archivo (%1)? No irá a la papelera y no podrá restaurarse.</numerusform>
            <numerusform>¿Eliminar definitivamente %Ln archivos (%1)? No irán a la papelera y no podrán restaurarse.</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace 1 file (%1) with a link to the file of its group that stays unchecked? Only a file whose bytes are still the same is replaced.</source>
        <translation>¿Sustituir 1 archivo (%1) por un enlace al archivo de su grupo que queda sin marcar? Solo se sustituye un archivo cuyos bytes sigan siendo iguales.</translation>
    </message>
    <message numerus="yes">
        <source>Replace %Ln files (%1) with links to the file of each group that stays unchecked? Only files whose bytes are still the same are replaced.</source>
        <translation>
            <numerusform>¿Sustituir %Ln archivo (%1) por un enlace al archivo de su grupo que queda sin marcar? Solo se sustituye un archivo cuyos bytes sigan siendo iguales.</numerusform>
            <numerusform>¿Sustituir %Ln archivos (%1) por enlaces al archivo de cada grupo que queda sin marcar? Solo se sustituyen los archivos cuyos bytes sigan siendo iguales.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>Imagen</translation>
    </message>
    <message>
        <source>Auto shrink (Q)</source>
        <translation>Reducir (Q)</translation>
    </message>
    <message>
        <source>Auto stretch (W)</source>
        <translation>Ampliar (W)</translation>
    </message>
    <message>
        <source>Smooth resize (E)</source>
        <translation>Suavizar (E)</translation>
    </message>
    <message>
        <source>&lt;  Previous</source>
        <translation>&lt;  Anterior</translation>
    </message>
    <message>
        <source>Next  &gt;</source>
        <translation>Siguiente  &gt;</translation>
    </message>
    <message>
        <source>Mark for deletion</source>
        <translation>Marcar para eliminar</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>¡Archivo no encontrado!</translation>
    </message>
    <message>
        <source>%1 - %2 bytes</source>
        <translation>%1 – %2 bytes</translation>
    </message>
    <message>
        <source>Zoom Factor: %1%</source>
        <translation>Factor de zoom: %1 %</translation>
    </message>
    <message>
        <source>Do you want to remove the selected file from the list (no files will be deleted)?</source>
        <translation>¿Desea quitar de la lista el archivo seleccionado (no se eliminará ningún archivo)?</translation>
    </message>
    <message>
        <source>Do you want to delete the selected file from disk?</source>
        <translation>¿Desea eliminar del disco el archivo seleccionado?</translation>
    </message>
</context>
<context>
    <name>TProgressDisplay</name>
    <message numerus="yes">
        <source>Building files list... (%Ln files)</source>
        <translation>
            <numerusform>Creando la lista de archivos... (%Ln archivo)</numerusform>
            <numerusform>Creando la lista de archivos... (%Ln archivos)</numerusform>
        </translation>
    </message>
    <message>
        <source>Preprocessing files...(%1%)</source>
        <translation>Preparando archivos... (%1 %)</translation>
    </message>
    <message>
        <source>Comparing files... (%1%)</source>
        <translation>Comparando archivos... (%1 %)</translation>
    </message>
    <message>
        <source>Preparing results... Please wait...</source>
        <translation>Preparando resultados... Espere...</translation>
    </message>
    <message>
        <source>100% done</source>
        <translation>100 % hecho</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1 % hecho</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>The project is too large for the project file format.</source>
        <translation>El proyecto es demasiado grande para el formato de archivo de proyecto.</translation>
    </message>
    <message>
        <source>The project is refused: a path is longer than the system limit of %1 bytes.</source>
        <translation>Se rechaza el proyecto: una ruta supera el límite del sistema de %1 bytes.</translation>
    </message>
    <message>
        <source>The project is refused: an element has more than %1 attributes, far more than a project holds.</source>
        <translation>Se rechaza el proyecto: un elemento tiene más de %1 atributos, muchos más de los que contiene un proyecto.</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>No se puede leer el archivo: %1</translation>
    </message>
    <message>
        <source>The file is too short to be a project.</source>
        <translation>El archivo es demasiado corto para ser un proyecto.</translation>
    </message>
    <message>
        <source>The length of the project text does not match the file.</source>
        <translation>La longitud del texto del proyecto no coincide con el archivo.</translation>
    </message>
    <message>
        <source>The project text is not valid UTF-8.</source>
        <translation>El texto del proyecto no es UTF-8 válido.</translation>
    </message>
    <message>
        <source>The file is not a project (its marker is missing).</source>
        <translation>El archivo no es un proyecto (falta su marca).</translation>
    </message>
    <message>
        <source>The project element is missing.</source>
        <translation>Falta el elemento del proyecto.</translation>
    </message>
    <message>
        <source>The project text is damaged at line %1, column %2: %3</source>
        <translation>El texto del proyecto está dañado en la línea %1, columna %2: %3</translation>
    </message>
    <message>
        <source>The project is refused at line %1: a path is longer than the system limit of %2 bytes.</source>
        <translation>Se rechaza el proyecto en la línea %1: una ruta supera el límite del sistema de %2 bytes.</translation>
    </message>
    <message>
        <source>These files were left out of the project:</source>
        <translation>Estos archivos se dejaron fuera del proyecto:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>... y %1 más.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a control character or U+FFFE or U+FFFF, which a project file cannot store.</source>
        <translation>«%1» contiene un carácter de control o U+FFFE o U+FFFF, que un archivo de proyecto no puede guardar.</translation>
    </message>
    <message>
        <source>Error while saving %1<byte value="xd"/>
%2</source>
        <translation>Error al guardar %1<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Error while opening %1<byte value="xd"/>
%2</source>
        <translation>Error al abrir %1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TProjectCommands</name>
    <message>
        <source>PELRX Files (*.pelrx);;PELDT Files (*.peldt);;All Files (*)</source>
        <translation>Archivos PELRX (*.pelrx);;Archivos PELDT (*.peldt);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>PELRX Files (*.pelrx);;All Files (*)</source>
        <translation>Archivos PELRX (*.pelrx);;Todos los archivos (*)</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t exist!</source>
        <translation>¡El archivo %1 no existe!</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Abrir proyecto</translation>
    </message>
    <message>
        <source>Opening the project...</source>
        <translation>Abriendo el proyecto...</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>Abriendo el proyecto</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>Guardar proyecto como</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
</context>
<context>
    <name>TQuickCheckForm</name>
    <message>
        <source>Quick Check/Uncheck</source>
        <translation>Marcado/desmarcado rápido</translation>
    </message>
    <message>
        <source> Items that match the above criteria </source>
        <translation> Elementos que cumplen los criterios anteriores </translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Marcar</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>Desmarcar</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source> Regardless of the above options </source>
        <translation> Sin tener en cuenta las opciones anteriores </translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>Marcar todo</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>Desmarcar todo</translation>
    </message>
    <message>
        <source>Check All Except First in Group</source>
        <translation>Marcar todo salvo el primero del grupo</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Files in the following folders</source>
        <translation>Archivos de las carpetas siguientes</translation>
    </message>
    <message>
        <source>Files with extensions</source>
        <translation>Archivos con las extensiones</translation>
    </message>
    <message>
        <source>Size smaller than:</source>
        <translation>Tamaño menor que:</translation>
    </message>
    <message>
        <source>Size bigger than:</source>
        <translation>Tamaño mayor que:</translation>
    </message>
    <message>
        <source>Created before:</source>
        <translation>Creados antes de:</translation>
    </message>
    <message>
        <source>Created after:</source>
        <translation>Creados después de:</translation>
    </message>
    <message>
        <source>File names containing (separate with | )</source>
        <translation>Nombres de archivo que contengan (separe con | )</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>Palabras del nombre de archivo</translation>
    </message>
    <message>
        <source>Supports wildcards, e.g. DSC???? or DSC*
Use | as file names separator</source>
        <translation>Admite comodines, p. ej. DSC???? o DSC*
| separa los nombres de archivo</translation>
    </message>
</context>
<context>
    <name>TRenameFileForm</name>
    <message>
        <source>Rename File</source>
        <translation>Cambiar nombre del archivo</translation>
    </message>
    <message>
        <source>Old File Name:</source>
        <translation>Nombre anterior:</translation>
    </message>
    <message>
        <source>Old Extension:</source>
        <translation>Extensión anterior:</translation>
    </message>
    <message>
        <source>New File Name:</source>
        <translation>Nombre nuevo:</translation>
    </message>
    <message>
        <source>New Extension:</source>
        <translation>Extensión nueva:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TResultForm</name>
    <message>
        <source>Scan Finished</source>
        <translation>Análisis terminado</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>Resultados del análisis</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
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
        <translation>Nombre del archivo</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensiones</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>EXIF Date/Time</source>
        <translation>Fecha/hora EXIF</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Fecha/hora</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>Similitud</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>Grupo</translation>
    </message>
    <message>
        <source>%1 (back)</source>
        <translation>%1 (de vuelta)</translation>
    </message>
</context>
<context>
    <name>TResultsExport</name>
    <message>
        <source>Cannot export the results to %1<byte value="xd"/>
%2</source>
        <translation>No se pueden exportar los resultados a %1<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TResultsModel</name>
    <message>
        <source>Shot in a series with another file of this group (taken seconds apart): a picture of its own, not a copy</source>
        <translation>Tomada en serie con otro archivo de este grupo (con segundos de diferencia): una imagen propia, no una copia</translation>
    </message>
    <message>
        <source>Auto-check left this file unchecked: no file of its group that stays unchecked shows the same picture</source>
        <translation>El marcado automático dejó este archivo sin marcar: ningún archivo de su grupo que quede sin marcar muestra la misma imagen</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>Marcado</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>Sin marcar</translation>
    </message>
    <message>
        <source>Back in the list: a new file matches files of this group that you marked as not duplicates of each other</source>
        <translation>De vuelta en la lista: un archivo nuevo coincide con archivos de este grupo que marcó como no duplicados entre sí</translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>You have checked some images manually.<byte value="xd"/>
This operation may uncheck some of them.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>Ha marcado algunas imágenes a mano.<byte value="xd"/>
Esta operación puede desmarcar algunas de ellas.<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>Duplicados</translation>
    </message>
    <message>
        <source>Uncheck Group</source>
        <translation>Desmarcar grupo</translation>
    </message>
    <message>
        <source>All Except Excluded</source>
        <translation>Todos salvo los excluidos</translation>
    </message>
    <message>
        <source>Are you sure you want to check all except the excluded images?</source>
        <translation>¿Seguro que desea marcar todas las imágenes salvo las excluidas?</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Seleccionados</translation>
    </message>
    <message>
        <source>All in This Folder</source>
        <translation>Todos en esta carpeta</translation>
    </message>
    <message>
        <source>All in This Folder and Subfolders</source>
        <translation>Todos en esta carpeta y sus subcarpetas</translation>
    </message>
    <message>
        <source>Uncheck Selected</source>
        <translation>Desmarcar seleccionados</translation>
    </message>
    <message>
        <source>Are you sure you want to uncheck the selected images?</source>
        <translation>¿Seguro que desea desmarcar las imágenes seleccionadas?</translation>
    </message>
    <message>
        <source>Invert Selected</source>
        <translation>Invertir seleccionados</translation>
    </message>
    <message>
        <source>Are you sure you want to invert the checked state of the selected images?</source>
        <translation>¿Seguro que desea invertir el estado de marcado de las imágenes seleccionadas?</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>Marcar</translation>
    </message>
    <message numerus="yes">
        <source>Check the files to be moved/deleted: %Ln files checked (%1) / Duplicated files: %2 (%3)</source>
        <translation>
            <numerusform>Marque los archivos que mover/eliminar: %Ln archivo marcado (%1) / Archivos duplicados: %2 (%3)</numerusform>
            <numerusform>Marque los archivos que mover/eliminar: %Ln archivos marcados (%1) / Archivos duplicados: %2 (%3)</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing results...</source>
        <translation>Preparando resultados...</translation>
    </message>
    <message>
        <source>Do you want to use auto check?</source>
        <translation>¿Desea usar el marcado automático?</translation>
    </message>
    <message>
        <source>There is nothing to select - you have disabled auto-check for all folders in the folders list.</source>
        <translation>No hay nada que seleccionar: ha desactivado el marcado automático para todas las carpetas de la lista.</translation>
    </message>
    <message>
        <source>You have checked some images manually.<byte value="xd"/>
Are you sure you want to uncheck all images?</source>
        <translation>Ha marcado algunas imágenes a mano.<byte value="xd"/>
¿Seguro que desea desmarcar todas las imágenes?</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>Archivos CSV (*.csv);;Todos los archivos (*)</translation>
    </message>
</context>
<context>
    <name>TResultsPopup</name>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
    <message>
        <source>Open with Associated Program</source>
        <translation>Abrir con el programa asociado</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>Comparar...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>Cambiar nombre...</translation>
    </message>
    <message>
        <source>Remove from List...</source>
        <translation>Quitar de la lista...</translation>
    </message>
    <message>
        <source>Remove Group from List...</source>
        <translation>Quitar el grupo de la lista...</translation>
    </message>
    <message>
        <source>Locate in File Manager</source>
        <translation>Mostrar en el gestor de archivos</translation>
    </message>
    <message>
        <source>Select Checked</source>
        <translation>Seleccionar marcados</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propiedades</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <translation>Ningún programa pudo abrir %1</translation>
    </message>
    <message>
        <source>Do you want to remove the selected items from the list (no files will be deleted)?</source>
        <translation>¿Desea quitar de la lista los elementos seleccionados (no se eliminará ningún archivo)?</translation>
    </message>
    <message>
        <source>Do you want to remove the selected item&apos;s group from the list (no files will be deleted)?</source>
        <translation>¿Desea quitar de la lista el grupo del elemento seleccionado (no se eliminará ningún archivo)?</translation>
    </message>
    <message>
        <source>No file manager answered to show the properties of %1</source>
        <translation>Ningún gestor de archivos respondió para mostrar las propiedades de %1</translation>
    </message>
    <message>
        <source>%1 is in a protected folder and cannot be renamed.</source>
        <translation>%1 está en una carpeta protegida y no se puede cambiar de nombre.</translation>
    </message>
    <message>
        <source>Not a Duplicate</source>
        <translation>No es un duplicado</translation>
    </message>
    <message>
        <source>Whole Group Not a Duplicate</source>
        <translation>Todo el grupo no es duplicado</translation>
    </message>
</context>
<context>
    <name>TResultsSorter</name>
    <message>
        <source>Items are sorted without breaking the groups.<byte value="xd"/>
If you want to sort regardless of the groups, go to File-&gt;Options-&gt;Columns and un-tick &quot;Preserve group integrity on sort&quot;.</source>
        <translation>Los elementos se ordenan sin romper los grupos.<byte value="xd"/>
Para ordenar sin tener en cuenta los grupos, vaya a Archivo-&gt;Opciones-&gt;Columnas y desmarque «Conservar los grupos al ordenar».</translation>
    </message>
</context>
<context>
    <name>TReviewPanels</name>
    <message>
        <source>Autocheck &amp;&amp; Delete / Move or Copy</source>
        <translation>Marcado auto. &amp;&amp; Eliminar / Mover o copiar</translation>
    </message>
    <message>
        <source>Results and review</source>
        <translation>Resultados y revisión</translation>
    </message>
</context>
<context>
    <name>TRuleControls</name>
    <message>
        <source>%1 number</source>
        <translation>%1: número</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <translation>%1: unidad</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>Bytes</translation>
    </message>
    <message>
        <source>KBytes</source>
        <translation>KB</translation>
    </message>
    <message>
        <source>MBytes</source>
        <translation>MB</translation>
    </message>
    <message>
        <source>%1 date</source>
        <translation>%1: fecha</translation>
    </message>
</context>
<context>
    <name>TScanController</name>
    <message>
        <source>Please add at least one folder to scan.</source>
        <translation>Añada al menos una carpeta que analizar.</translation>
    </message>
    <message>
        <source>Starting a new scan will clear the current results.<byte value="xd"/>
Do you want to continue?</source>
        <translation>Un nuevo análisis borrará los resultados actuales.<byte value="xd"/>
¿Desea continuar?</translation>
    </message>
    <message>
        <source>Aborted by user...</source>
        <translation>Cancelado por el usuario...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmar</translation>
    </message>
    <message>
        <source>Do you want to stop the current operation?</source>
        <translation>¿Desea detener la operación en curso?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reanudar</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>Scan finished.</source>
        <translation>Análisis terminado.</translation>
    </message>
    <message>
        <source>Aborted by user.</source>
        <translation>Cancelado por el usuario.</translation>
    </message>
    <message>
        <source>After completing your move/delete operations, perform the following actions in order to refresh the missing entries:<byte value="xd"/>
<byte value="xd"/>
- Start Adobe Lightroom<byte value="xd"/>
- Select all catalog folders<byte value="xd"/>
- Select &quot;Synchronize Folder...&quot; from the popup menu</source>
        <translation>Después de mover/eliminar, haga lo siguiente para actualizar las entradas que faltan:<byte value="xd"/>
<byte value="xd"/>
- Inicie Adobe Lightroom<byte value="xd"/>
- Seleccione todas las carpetas del catálogo<byte value="xd"/>
- Elija «Sincronizar carpeta...» en el menú contextual</translation>
    </message>
    <message>
        <source>Reading the catalog...</source>
        <translation>Leyendo el catálogo...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Reading the catalog</source>
        <translation>Leyendo el catálogo</translation>
    </message>
    <message>
        <source>Lightroom catalog file doesn&apos;t exist.</source>
        <translation>El archivo de catálogo de Lightroom no existe.</translation>
    </message>
    <message>
        <source>The catalog contains less than 2 files.</source>
        <translation>El catálogo contiene menos de 2 archivos.</translation>
    </message>
</context>
<context>
    <name>TScanPanel</name>
    <message>
        <source>Visual Compare</source>
        <translation>Comparación visual</translation>
    </message>
    <message>
        <source>100% Identical Files (Fast)</source>
        <translation>Archivos 100 % idénticos (rápido)</translation>
    </message>
    <message>
        <source>File Size (equal file sizes)</source>
        <translation>Tamaño de archivo (tamaños iguales)</translation>
    </message>
    <message>
        <source>EXIF Date Time Original</source>
        <translation>Fecha y hora EXIF originales</translation>
    </message>
    <message>
        <source>Compare EXIF Tag</source>
        <translation>Comparar etiqueta EXIF</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>Método:</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>Método</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>Etiqueta:</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>Nombre de etiqueta</translation>
    </message>
    <message>
        <source>Similarity:</source>
        <translation>Similitud:</translation>
    </message>
    <message>
        <source>% (or above)</source>
        <translation>% (o más)</translation>
    </message>
    <message>
        <source>After scan:</source>
        <translation>Tras el análisis:</translation>
    </message>
    <message>
        <source>After scan</source>
        <translation>Tras el análisis</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>Diferencia:</translation>
    </message>
    <message>
        <source>Difference in seconds</source>
        <translation>Diferencia en segundos</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>segundo(s)</translation>
    </message>
    <message>
        <source>Similarity in percent</source>
        <translation>Similitud en porcentaje</translation>
    </message>
    <message>
        <source>Filter is ON</source>
        <translation>Filtro ACTIVADO</translation>
    </message>
    <message>
        <source>Filter is OFF</source>
        <translation>Filtro DESACTIVADO</translation>
    </message>
</context>
<context>
    <name>TScanReport</name>
    <message>
        <source>Scan finished.</source>
        <translation>Análisis terminado.</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate groups found.</source>
        <translation>
            <numerusform>%Ln grupo de duplicados encontrado.</numerusform>
            <numerusform>%Ln grupos de duplicados encontrados.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files found.</source>
        <translation>
            <numerusform>%Ln archivo duplicado encontrado.</numerusform>
            <numerusform>%Ln archivos duplicados encontrados.</numerusform>
        </translation>
    </message>
    <message>
        <source>*** ERROR: Corrupt image files:</source>
        <translation>*** ERROR: archivos de imagen dañados:</translation>
    </message>
    <message>
        <source>*** ERROR: Cannot read file (Access denied):</source>
        <translation>*** ERROR: no se puede leer el archivo (acceso denegado):</translation>
    </message>
</context>
<context>
    <name>TSearchForm</name>
    <message>
        <source>All Supported Formats</source>
        <translation>Todos los formatos admitidos</translation>
    </message>
    <message>
        <source>Web Images (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp)</source>
        <translation>Imágenes web (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp)</translation>
    </message>
    <message>
        <source>JPEG Images (*.jpg; *.jpeg; *.jpe; *.jif; *.jfif)</source>
        <translation>Imágenes JPEG (*.jpg; *.jpeg; *.jpe; *.jif; *.jfif)</translation>
    </message>
    <message>
        <source>GIF Images (*.gif)</source>
        <translation>Imágenes GIF (*.gif)</translation>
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
        <translation>Imágenes TIFF (*.tif; *.tiff; *.fax; *.g3n; *.g3f; *.xif)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp; *.dib; *.rle)</source>
        <translation>Mapa de bits de Windows (*.bmp; *.dib; *.rle)</translation>
    </message>
    <message>
        <source>PaintBrush (*.pcx)</source>
        <translation>PaintBrush (*.pcx)</translation>
    </message>
    <message>
        <source>Camera RAW images (*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2;*.dng;*.erf;*.mef;*.arw)</source>
        <translation>Imágenes RAW de cámara (*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2;*.dng;*.erf;*.mef;*.arw)</translation>
    </message>
    <message>
        <source>Adobe Photoshop Files (*.psd)</source>
        <translation>Archivos de Adobe Photoshop (*.psd)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>Archivos WebP (*.webp)</translation>
    </message>
    <message>
        <source>HEIC Files (*.heic; *.heif)</source>
        <translation>Archivos HEIC (*.heic; *.heif)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>Todos los archivos</translation>
    </message>
    <message>
        <source>Search For Images</source>
        <translation>Buscar imágenes</translation>
    </message>
    <message>
        <source>     Hint: Add the folders that will be searched in the folders list inside the main window</source>
        <translation>     Sugerencia: añada las carpetas en las que buscar a la lista de carpetas de la ventana principal</translation>
    </message>
    <message>
        <source> Sample Images </source>
        <translation> Imágenes de muestra </translation>
    </message>
    <message>
        <source>Sample Images</source>
        <translation>Imágenes de muestra</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>Añadir imagen</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>Quitar imagen</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>Vaciar lista</translation>
    </message>
    <message>
        <source>Usage Tutorial</source>
        <translation>Tutorial de uso</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>Iniciar búsqueda</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Selected image</source>
        <translation>Imagen seleccionada</translation>
    </message>
    <message>
        <source>Please add some sample images you want to search for.</source>
        <translation>Añada algunas imágenes de muestra que desee buscar.</translation>
    </message>
</context>
<context>
    <name>TSelectCatalogForm</name>
    <message>
        <source>Scan Lightroom Catalog</source>
        <translation>Analizar catálogo de Lightroom</translation>
    </message>
    <message>
        <source>Select Lightroom catalog (*.lrcat)</source>
        <translation>Seleccione el catálogo de Lightroom (*.lrcat)</translation>
    </message>
    <message>
        <source>Lightroom catalog file</source>
        <translation>Archivo de catálogo de Lightroom</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>Examinar...</translation>
    </message>
    <message>
        <source>Browse for the catalog</source>
        <translation>Buscar el catálogo</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>Análisis</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>*.lrcat</source>
        <translation>*.lrcat</translation>
    </message>
    <message>
        <source>Please select Lightroom catalog file name.</source>
        <translation>Seleccione el nombre del archivo de catálogo de Lightroom.</translation>
    </message>
    <message>
        <source>Lightroom catalog file doesn&apos;t exist.</source>
        <translation>El archivo de catálogo de Lightroom no existe.</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>You don&apos;t have permissions to log-off or shutdown the system!<byte value="xd"/>
Please change the after scan setting.</source>
        <translation>¡No tiene permisos para cerrar la sesión ni apagar el sistema!<byte value="xd"/>
Cambie el ajuste «Tras el análisis».</translation>
    </message>
    <message>
        <source>The stored cache name &quot;%1&quot; cannot be used, the cache &quot;Default&quot; is used instead.<byte value="xd"/>
%2</source>
        <translation>No se puede usar el nombre de caché guardado «%1»; se usa la caché «Default» en su lugar.<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Hibernate is not supported on this system!<byte value="xd"/>
Please change the after scan setting.</source>
        <translation>¡La hibernación no es compatible con este sistema!<byte value="xd"/>
Cambie el ajuste «Tras el análisis».</translation>
    </message>
</context>
<context>
    <name>TShutForm</name>
    <message>
        <source>Program will close after %d sec...</source>
        <translation>El programa se cerrará en %d s...</translation>
    </message>
    <message>
        <source>System log off after %d sec...</source>
        <translation>Cierre de sesión en %d s...</translation>
    </message>
    <message>
        <source>System stand-by after %d sec...</source>
        <translation>Suspensión en %d s...</translation>
    </message>
    <message>
        <source>System hibernate after %d sec...</source>
        <translation>Hibernación en %d s...</translation>
    </message>
    <message>
        <source>System shut down after %d sec...</source>
        <translation>Apagado del sistema en %d s...</translation>
    </message>
    <message>
        <source>Display Results</source>
        <translation>Mostrar resultados</translation>
    </message>
    <message>
        <source>Save project and display results</source>
        <translation>Guardar el proyecto y mostrar los resultados</translation>
    </message>
    <message>
        <source>Save project and close application</source>
        <translation>Guardar el proyecto y cerrar la aplicación</translation>
    </message>
    <message>
        <source>Save project and Logoff Computer</source>
        <translation>Guardar el proyecto y cerrar la sesión</translation>
    </message>
    <message>
        <source>Save project and Stand-by Computer</source>
        <translation>Guardar el proyecto y suspender el equipo</translation>
    </message>
    <message>
        <source>Save project and Hibernate Computer</source>
        <translation>Guardar el proyecto e hibernar el equipo</translation>
    </message>
    <message>
        <source>Save project and Shutdown Computer</source>
        <translation>Guardar el proyecto y apagar el equipo</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>Advertencia</translation>
    </message>
    <message>
        <source>You have set the &apos;After scan&apos; option to <byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Press Cancel button to abort.</source>
        <translation>Ha ajustado la opción «Tras el análisis» en <byte value="xd"/>
«%1»<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Pulse Cancelar para evitarlo.</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
</context>
<context>
    <name>TStatusArea</name>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>Progreso:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>Progreso</translation>
    </message>
</context>
<context>
    <name>TStorage</name>
    <message>
        <source>Cache name cannot be empty string.</source>
        <translation>El nombre de la caché no puede estar vacío.</translation>
    </message>
    <message>
        <source>Cache name cannot contain any of the following characters: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </source>
        <translation>El nombre de la caché no puede contener ninguno de estos caracteres: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Cache name cannot contain &quot;..&quot;.</source>
        <translation>El nombre de la caché no puede contener «..».</translation>
    </message>
    <message>
        <source>Cannot create cache folder: %1</source>
        <translation>No se puede crear la carpeta de caché: %1</translation>
    </message>
    <message>
        <source>Cache file is in use by another scan or batch run: %1</source>
        <translation>Otro análisis o proceso por lotes está usando el archivo de caché: %1</translation>
    </message>
    <message>
        <source>Cannot write cache file: %1</source>
        <translation>No se puede escribir el archivo de caché: %1</translation>
    </message>
    <message>
        <source>Cannot open cache file: %1</source>
        <translation>No se puede abrir el archivo de caché: %1</translation>
    </message>
    <message>
        <source>Error while saving cache file in folder: %1</source>
        <translation>Error al guardar el archivo de caché en la carpeta: %1</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please go to Options and set a valid path and make sure that the user account used to start PELRX has sufficient privileges to write in it.<byte value="xd"/>
Note that the root account may not necessarily have sufficient privileges to access a network location or a path on external drive created on another machine or by other user.<byte value="xd"/>
This means that running PELRX as root does not imply that it will have access to all locations.<byte value="xd"/>
<byte value="xd"/>
Error : 0x%2 - %3</source>
        <translation>%1<byte value="xd"/>
Vaya a Opciones, indique una ruta válida y asegúrese de que la cuenta con la que se inició PELRX tenga permiso de escritura en ella.<byte value="xd"/>
Tenga en cuenta que ni siquiera la cuenta root tiene por qué poder acceder a una ubicación de red o a una ruta de un disco externo creada en otro equipo o por otro usuario.<byte value="xd"/>
Ejecutar PELRX como root no implica que pueda acceder a todas las ubicaciones.<byte value="xd"/>
<byte value="xd"/>
Error: 0x%2 – %3</translation>
    </message>
</context>
<context>
    <name>TTrash</name>
    <message>
        <source>Cannot move %1 to the trash: %2</source>
        <translation>No se puede enviar %1 a la papelera: %2</translation>
    </message>
    <message>
        <source>no usable trash folder on its file system</source>
        <translation>no hay una papelera utilizable en su sistema de archivos</translation>
    </message>
    <message>
        <source>no free name in the trash</source>
        <translation>no queda ningún nombre libre en la papelera</translation>
    </message>
</context>
<context>
    <name>TTrayControl</name>
    <message>
        <source>%1 is still running
Click on its icon in the system tray to restore.</source>
        <translation>%1 sigue en ejecución
Haga clic en su icono de la bandeja del sistema para restaurarlo.</translation>
    </message>
</context>
<context>
    <name>TUndoCommand</name>
    <message>
        <source>Put back the file moved to the trash on %1?</source>
        <translation>¿Devolver el archivo enviado a la papelera el %1?</translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files moved to the trash on %1?</source>
        <translation>
            <numerusform>¿Devolver el %n archivo enviado a la papelera el %1?</numerusform>
            <numerusform>¿Devolver los %n archivos enviados a la papelera el %1?</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back the file moved to %1 on %2?</source>
        <translation>¿Devolver el archivo movido a %1 el %2?</translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files moved to %1 on %2?</source>
        <translation>
            <numerusform>¿Devolver el %n archivo movido a %1 el %2?</numerusform>
            <numerusform>¿Devolver los %n archivos movidos a %1 el %2?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each file goes back to where it was; a file that has taken its place is never overwritten.</source>
        <translation>Cada archivo vuelve a donde estaba; nunca se sobrescribe un archivo que haya ocupado su lugar.</translation>
    </message>
    <message>
        <source>These files could not be put back:</source>
        <translation>No se pudieron devolver estos archivos:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>... y %n más</numerusform>
            <numerusform>... y %n más</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files put back.</source>
        <translation>
            <numerusform>%1 de %n archivo devuelto.</numerusform>
            <numerusform>%1 de %n archivos devueltos.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be put back.</source>
        <translation>
            <numerusform>%n no se pudo devolver.</numerusform>
            <numerusform>%n no se pudieron devolver.</numerusform>
        </translation>
    </message>
    <message>
        <source>They were not in the results shown now.</source>
        <translation>No estaban en los resultados que se muestran ahora.</translation>
    </message>
    <message>
        <source>The action journal cannot be opened:</source>
        <translation>No se puede abrir el registro de acciones:</translation>
    </message>
    <message>
        <source>There is no trash or move to undo. A deletion for good cannot be undone, and copies are left as they are.</source>
        <translation>No hay ningún envío a la papelera ni traslado que deshacer. Una eliminación definitiva no se puede deshacer y las copias se dejan como están.</translation>
    </message>
</context>
<context>
    <name>TWindowCaption</name>
    <message>
        <source>(%1% done) - %2 - Press ESC to abort</source>
        <translation>(%1 % hecho) – %2 – Pulse Esc para cancelar</translation>
    </message>
    <message>
        <source>(100% done) - %1</source>
        <translation>(100 % hecho) – %1</translation>
    </message>
</context>
</TS>
