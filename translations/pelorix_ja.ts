<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>MessageBoxes</name>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>TAboutForm</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>Pelorix logo</source>
        <translation>Pelorix のロゴ</translation>
    </message>
    <message>
        <source>For Linux</source>
        <translation>Linux 版</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
</context>
<context>
    <name>TActionPage</name>
    <message>
        <source> Autocheck (Keeps unchecked one item per group) </source>
        <translation> 自動チェック（各グループで 1 件はチェックしません） </translation>
    </message>
    <message>
        <source>Autocheck images with:</source>
        <translation>自動チェックの基準:</translation>
    </message>
    <message>
        <source>Autocheck images with</source>
        <translation>自動チェックの基準</translation>
    </message>
    <message>
        <source>Criteria...</source>
        <translation>条件...</translation>
    </message>
    <message>
        <source>What &quot;Keep the best copy&quot; keeps, in order</source>
        <translation>「最良のコピーを残す」で残すものとその順序</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>自動チェック</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Exclude is OFF</source>
        <translation>除外はオフ</translation>
    </message>
    <message>
        <source>The selected auto-check action is not applicable in equal files scan mode.</source>
        <translation>選択した自動チェックの規則は、同一ファイルのスキャンでは使えません。</translation>
    </message>
    <message>
        <source>Exclude is ON</source>
        <translation>除外はオン</translation>
    </message>
    <message>
        <source>Delete from Disk...</source>
        <translation>ディスクから削除...</translation>
    </message>
    <message>
        <source>Do you want to delete the selected files from disk?<byte value="xd"/>
They will not go to the trash and cannot be restored.</source>
        <translation>選択したファイルをディスクから削除しますか?<byte value="xd"/>
ごみ箱には移動されず、元に戻すことはできません。</translation>
    </message>
</context>
<context>
    <name>TActionUndo</name>
    <message>
        <source>it is no longer at %1</source>
        <translation>%1 にはもうありません</translation>
    </message>
    <message>
        <source>%1 is no longer the file put there</source>
        <translation>%1 はそこに置いたファイルではなくなっています</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>別のファイルがその場所にあります</translation>
    </message>
    <message>
        <source>restored: %1 -&gt; %2</source>
        <translation>復元: %1 -&gt; %2</translation>
    </message>
    <message>
        <source>not restored: %1: %2</source>
        <translation>復元できません: %1: %2</translation>
    </message>
    <message>
        <source>the program ended while acting on it; it is at its place or in the trash</source>
        <translation>処理中にプログラムが終了しました。元の場所かごみ箱にあります</translation>
    </message>
    <message>
        <source>the program ended while acting on it; it is at its place or in the destination</source>
        <translation>処理中にプログラムが終了しました。元の場所か移動先にあります</translation>
    </message>
    <message>
        <source>its folder cannot be made again: %1</source>
        <translation>フォルダーを作り直せません: %1</translation>
    </message>
    <message>
        <source>another file has taken its place; it is at %1</source>
        <translation>別のファイルがその場所にあります。%1 にあります</translation>
    </message>
</context>
<context>
    <name>TAutoCheck</name>
    <message>
        <source>Do not autocheck any images</source>
        <translation>画像を自動チェックしない</translation>
    </message>
    <message>
        <source>Smaller dimensions</source>
        <translation>サイズ（縦横）が小さいもの</translation>
    </message>
    <message>
        <source>Smaller file sizes if dimensions are equal</source>
        <translation>縦横が同じならファイルサイズが小さいもの</translation>
    </message>
    <message>
        <source>Smaller dimensions or smaller file sizes if dimensions are equal</source>
        <translation>縦横が小さいもの、同じならファイルサイズが小さいもの</translation>
    </message>
    <message>
        <source>Smaller file sizes regardless of dimensions</source>
        <translation>縦横に関係なくファイルサイズが小さいもの</translation>
    </message>
    <message>
        <source>Larger file sizes regardless of dimensions</source>
        <translation>縦横に関係なくファイルサイズが大きいもの</translation>
    </message>
    <message>
        <source>Older dates</source>
        <translation>日付が古いもの</translation>
    </message>
    <message>
        <source>Newer dates</source>
        <translation>日付が新しいもの</translation>
    </message>
    <message>
        <source>Longer file names</source>
        <translation>ファイル名が長いもの</translation>
    </message>
    <message>
        <source>Shorter file names</source>
        <translation>ファイル名が短いもの</translation>
    </message>
    <message>
        <source>Shorter paths</source>
        <translation>パスが短いもの</translation>
    </message>
    <message>
        <source>Longer paths</source>
        <translation>パスが長いもの</translation>
    </message>
    <message>
        <source>Keep the best copy</source>
        <translation>最良のコピーを残す</translation>
    </message>
</context>
<context>
    <name>TBottomPageControl</name>
    <message>
        <source>Review</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Multi Preview</source>
        <translation>複数プレビュー</translation>
    </message>
    <message>
        <source>Auto shrink (Q)</source>
        <translation>縮小 (Q)</translation>
    </message>
    <message>
        <source>Auto stretch (W)</source>
        <translation>拡大 (W)</translation>
    </message>
    <message>
        <source>Smooth resize (E)</source>
        <translation>スムーズ (E)</translation>
    </message>
    <message>
        <source>First in Group</source>
        <translation>グループの先頭</translation>
    </message>
    <message>
        <source>Selected in Group</source>
        <translation>グループ内の選択</translation>
    </message>
    <message>
        <source>%1 file</source>
        <comment>the accessible name of a preview&apos;s file name</comment>
        <translation>%1 のファイル</translation>
    </message>
    <message>
        <source>%1 facts</source>
        <comment>the accessible name of a preview&apos;s facts</comment>
        <translation>%1 の情報</translation>
    </message>
    <message>
        <source>%1 (better)</source>
        <translation>%1（優れている）</translation>
    </message>
    <message>
        <source>%1 (differs)</source>
        <translation>%1（異なる）</translation>
    </message>
</context>
<context>
    <name>TBrowseForFoldersForm</name>
    <message>
        <source>Browse For Folders</source>
        <translation>フォルダーの参照</translation>
    </message>
    <message>
        <source>Check multiple folders or select one folder to add</source>
        <translation>追加するフォルダーを複数チェックするか、1 つ選択してください</translation>
    </message>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Folder:</source>
        <translation>フォルダー:</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Go To</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Folder doesn&apos;t exist!</source>
        <translation>フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>Please check or select at least one folder that you want to add.</source>
        <translation>追加するフォルダーを 1 つ以上チェックまたは選択してください。</translation>
    </message>
</context>
<context>
    <name>TCacheChooser</name>
    <message>
        <source>Cache:</source>
        <translation>キャッシュ:</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>キャッシュ</translation>
    </message>
    <message>
        <source>Delete cache file</source>
        <translation>キャッシュファイルを削除</translation>
    </message>
    <message>
        <source>Do you want to delete cache %1?</source>
        <translation>キャッシュ %1 を削除しますか?</translation>
    </message>
    <message>
        <source>Cache file %1 doesn&apos;t exist!</source>
        <translation>キャッシュファイル %1 が存在しません。</translation>
    </message>
    <message>
        <source>Enter Cache Name</source>
        <translation>キャッシュ名の入力</translation>
    </message>
    <message>
        <source>Cache Name</source>
        <translation>キャッシュ名</translation>
    </message>
    <message>
        <source>Cache file %1 already exists!<byte value="xd"/>
Do you want to overwrite it?</source>
        <translation>キャッシュファイル %1 はすでに存在します。<byte value="xd"/>
上書きしますか?</translation>
    </message>
</context>
<context>
    <name>TCacheList</name>
    <message>
        <source>Cache name cannot be empty string.</source>
        <translation>キャッシュ名を空にはできません。</translation>
    </message>
    <message>
        <source>Cache name cannot contain any of the following characters: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </source>
        <translation>キャッシュ名に次の文字は使えません: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Cannot create cache folder: %1</source>
        <translation>キャッシュフォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>&lt; No Cache &gt;</source>
        <translation>&lt; キャッシュなし &gt;</translation>
    </message>
    <message>
        <source>&lt; New Cache &gt;</source>
        <translation>&lt; 新しいキャッシュ &gt;</translation>
    </message>
</context>
<context>
    <name>TCatalogReader</name>
    <message>
        <source>Reading the catalog took longer than %1 seconds and was stopped.</source>
        <translation>カタログの読み込みが %1 秒を超えたため中止しました。</translation>
    </message>
    <message>
        <source>Error opening database.<byte value="xd"/>
The database is in use - locked. Stop Lightroom and retry.</source>
        <translation>データベースを開けません。<byte value="xd"/>
データベースは使用中（ロック中）です。Lightroom を終了してからやり直してください。</translation>
    </message>
    <message>
        <source>Reading the catalog was stopped.</source>
        <translation>カタログの読み込みを中止しました。</translation>
    </message>
</context>
<context>
    <name>TCloseQuestion</name>
    <message>
        <source>The project %1 has unsaved changes.<byte value="xd"/>
Do you want to save them before closing?</source>
        <translation>プロジェクト %1 には保存されていない変更があります。<byte value="xd"/>
閉じる前に保存しますか?</translation>
    </message>
</context>
<context>
    <name>TCompareFacts</name>
    <message>
        <source>Dimensions</source>
        <translation>縦横のサイズ</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Bit Depth</source>
        <translation>ビット深度</translation>
    </message>
    <message>
        <source>Bits per Pixel</source>
        <translation>ピクセルあたりのビット数</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>File Date</source>
        <translation>ファイルの日付</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
</context>
<context>
    <name>TCompareFactsModel</name>
    <message>
        <source>differs</source>
        <comment>a fact of the two files that is not the same</comment>
        <translation>異なる</translation>
    </message>
    <message>
        <source>better</source>
        <comment>a fact of the file that is the better one</comment>
        <translation>優れている</translation>
    </message>
    <message>
        <source>none</source>
        <comment>no value</comment>
        <translation>なし</translation>
    </message>
    <message>
        <source>Fact</source>
        <translation>項目</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
</context>
<context>
    <name>TCompareFoldersForm</name>
    <message>
        <source>Compare Folders</source>
        <translation>フォルダーの比較</translation>
    </message>
    <message>
        <source>Source folder:</source>
        <translation>比較元フォルダー:</translation>
    </message>
    <message>
        <source>Source folder</source>
        <translation>比較元フォルダー</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Browse for the source folder</source>
        <translation>比較元フォルダーを参照</translation>
    </message>
    <message>
        <source>Target folder(s):</source>
        <translation>比較先フォルダー:</translation>
    </message>
    <message>
        <source>Target folders</source>
        <translation>比較先フォルダー</translation>
    </message>
    <message>
        <source>Add...</source>
        <translation>追加...</translation>
    </message>
    <message>
        <source>Add target folders</source>
        <translation>比較先フォルダーを追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストを消去</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Select source folder</source>
        <translation>比較元フォルダーの選択</translation>
    </message>
    <message>
        <source>Select valid source folder first.</source>
        <translation>先に有効な比較元フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Please select source and target folders.</source>
        <translation>比較元と比較先のフォルダーを選択してください。</translation>
    </message>
    <message>
        <source>Source folder doesn&apos;t exist.</source>
        <translation>比較元フォルダーが存在しません。</translation>
    </message>
    <message>
        <source>Target folder %1 doesn&apos;t exist.</source>
        <translation>比較先フォルダー %1 が存在しません。</translation>
    </message>
    <message>
        <source>Source and target folders cannot be subfolders of each other.</source>
        <translation>比較元と比較先のフォルダーを互いのサブフォルダーにすることはできません。</translation>
    </message>
</context>
<context>
    <name>TCompareForm</name>
    <message>
        <source>Compare</source>
        <translation>比較</translation>
    </message>
    <message>
        <source>Pictures and facts</source>
        <translation>画像と情報</translation>
    </message>
    <message>
        <source>Facts of both files</source>
        <translation>両方のファイルの情報</translation>
    </message>
    <message>
        <source>%1, key %2</source>
        <translation>%1、キー %2</translation>
    </message>
    <message>
        <source>View</source>
        <translation>表示</translation>
    </message>
    <message>
        <source>Fit</source>
        <translation>全体表示</translation>
    </message>
    <message>
        <source>1:1 Each</source>
        <translation>それぞれ等倍</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>Zoom</source>
        <translation>ズーム</translation>
    </message>
    <message>
        <source>Swap</source>
        <translation>入れ替え</translation>
    </message>
    <message>
        <source>Side by Side</source>
        <translation>並べて表示</translation>
    </message>
    <message>
        <source>Wipe</source>
        <translation>ワイプ</translation>
    </message>
    <message>
        <source>Difference</source>
        <translation>差分</translation>
    </message>
    <message>
        <source>Wipe position</source>
        <translation>ワイプの位置</translation>
    </message>
    <message>
        <source>As Stored</source>
        <translation>保存時のまま</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Keep Left</source>
        <translation>左を残す</translation>
    </message>
    <message>
        <source>Keep Right</source>
        <translation>右を残す</translation>
    </message>
    <message>
        <source>Keep Both</source>
        <translation>両方残す</translation>
    </message>
    <message>
        <source>Next Pair</source>
        <translation>次のペア</translation>
    </message>
    <message>
        <source>Next Group</source>
        <translation>次のグループ</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Esc</source>
        <translation>Esc</translation>
    </message>
    <message>
        <source>Pictures</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Left picture</source>
        <translation>左の画像</translation>
    </message>
    <message>
        <source>Right picture</source>
        <translation>右の画像</translation>
    </message>
    <message>
        <source>Left file</source>
        <translation>左のファイル</translation>
    </message>
    <message>
        <source>Right file</source>
        <translation>右のファイル</translation>
    </message>
    <message>
        <source>No further pair in the list.</source>
        <translation>リストにこれ以上ペアはありません。</translation>
    </message>
    <message>
        <source>Lined up: %1</source>
        <translation>位置合わせ済み: %1</translation>
    </message>
    <message>
        <source>Shown as stored (A lines them up)</source>
        <translation>保存時のまま表示（A で位置合わせ）</translation>
    </message>
    <message>
        <source>Mean difference %1 of 255, %2% of pixels differ visibly, white = %3</source>
        <translation>平均差 %1/255、目に見えて異なるピクセル %2%、白 = %3</translation>
    </message>
    <message>
        <source>; </source>
        <comment>between the parts of the status line</comment>
        <translation>、</translation>
    </message>
    <message>
        <source>Compare - %1 / %2</source>
        <translation>比較 - %1 / %2</translation>
    </message>
</context>
<context>
    <name>TDFinderThread</name>
    <message>
        <source>Cannot create cache: <byte value="xd"/>
%1</source>
        <translation>キャッシュを作成できません: <byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TDecidedPairs</name>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
    <message>
        <source>Cannot keep the decision in %1: %2</source>
        <translation>判定を %1 に保存できません: %2</translation>
    </message>
</context>
<context>
    <name>TDecisionFile</name>
    <message>
        <source>This is not a file of exported decisions.</source>
        <translation>これはエクスポートされた判定のファイルではありません。</translation>
    </message>
    <message>
        <source>Cannot write %1</source>
        <translation>%1 に書き込めません</translation>
    </message>
    <message>
        <source>Cannot read %1</source>
        <translation>%1 を読み込めません</translation>
    </message>
</context>
<context>
    <name>TDecisionsForm</name>
    <message>
        <source>Pelorix decisions (*.pelrxdecisions);;All Files (*)</source>
        <translation>Pelorix の判定 (*.pelrxdecisions);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>Marked not duplicates on %1</source>
        <translation>%1 に重複ではないと判定</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>判定</translation>
    </message>
    <message>
        <source>Decisions kept</source>
        <translation>保存された判定</translation>
    </message>
    <message>
        <source>Pictures marked not duplicates</source>
        <translation>重複ではないと判定した画像</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Undo All...</source>
        <translation>すべて元に戻す...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>Import...</source>
        <translation>インポート...</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>No decisions: every pair a scan finds is reported.</source>
        <translation>判定はありません。スキャンで見つかったペアはすべて報告されます。</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions. Scans do not report these pictures together again; a group comes back only when a new file joins them.</source>
        <translation>
            <numerusform>%n 件の判定。スキャンはこれらの画像を再び一緒に報告しません。新しいファイルが加わったときだけグループが戻ります。</numerusform>
        </translation>
    </message>
    <message>
        <source>The decision could not be undone.</source>
        <translation>判定を元に戻せませんでした。</translation>
    </message>
    <message>
        <source>The decisions could not be undone.</source>
        <translation>判定を元に戻せませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>Undo all %n decisions? Scans will report those pictures as duplicates again.</source>
        <translation>
            <numerusform>%n 件の判定をすべて元に戻しますか? スキャンは再びそれらの画像を重複として報告します。</numerusform>
        </translation>
    </message>
    <message>
        <source>The decisions could not be imported.</source>
        <translation>判定をインポートできませんでした。</translation>
    </message>
    <message numerus="yes">
        <source>%n decisions of %1 could not be read and were left out.</source>
        <translation>
            <numerusform>%1 の %n 件の判定を読み込めなかったため、除外しました。</numerusform>
        </translation>
    </message>
    <message>
        <source>Export Decisions</source>
        <translation>判定のエクスポート</translation>
    </message>
    <message>
        <source>Import Decisions</source>
        <translation>判定のインポート</translation>
    </message>
</context>
<context>
    <name>TDeleteFilesForm</name>
    <message>
        <source>Moving files to the trash...</source>
        <translation>ファイルをごみ箱に移動しています...</translation>
    </message>
    <message>
        <source>Deleting files...</source>
        <translation>ファイルを削除しています...</translation>
    </message>
    <message>
        <source>Moving files...</source>
        <translation>ファイルを移動しています...</translation>
    </message>
    <message>
        <source>Copying files...</source>
        <translation>ファイルをコピーしています...</translation>
    </message>
    <message>
        <source>Deleting...</source>
        <translation>削除中...</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Messages:</source>
        <translation>メッセージ:</translation>
    </message>
    <message>
        <source>Messages</source>
        <translation>メッセージ</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
    <message>
        <source>Save Log...</source>
        <translation>ログを保存...</translation>
    </message>
    <message>
        <source>Error Codes Information</source>
        <translation>エラーコードの説明</translation>
    </message>
    <message>
        <source>Stop</source>
        <translation>停止</translation>
    </message>
    <message numerus="yes">
        <source>Stopped. %1 of %n files done, %2 skipped or failed.</source>
        <translation>
            <numerusform>停止しました。%n 件中 %1 件完了、%2 件はスキップまたは失敗。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>Done. %1 of %n files done, %2 skipped or failed.</source>
        <translation>
            <numerusform>完了しました。%n 件中 %1 件完了、%2 件はスキップまたは失敗。</numerusform>
        </translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Save Log</source>
        <translation>ログの保存</translation>
    </message>
    <message>
        <source>Text files (*.txt)</source>
        <translation>テキストファイル (*.txt)</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Cannot save the log: %1</source>
        <translation>ログを保存できません: %1</translation>
    </message>
    <message>
        <source>skipped: the file was left as it is, because it changed or went away after the scan, or because it is the last remaining file of its group.

failed: the system refused the step; the reason it gave follows the file name (for example &quot;Permission denied&quot;: you may not change that folder; &quot;No space left on device&quot;: the destination is full; &quot;no usable trash folder on its file system&quot;: the file&apos;s drive has no trash you may use). A file that failed is still where it was.

A move to another drive copies the file, checks the copy and only then removes the original.</source>
        <translation>スキップ: スキャン後にファイルが変更または削除されたか、グループに残る最後のファイルであるため、そのままにしました。

失敗: システムが処理を拒否しました。理由はファイル名の後に表示されます（例: 「Permission denied」はそのフォルダーを変更できないこと、「No space left on device」は移動先がいっぱいであること、「no usable trash folder on its file system」はファイルのドライブに使えるごみ箱がないことを示します）。失敗したファイルは元の場所に残っています。

別のドライブへの移動では、ファイルをコピーしてコピーを確認してから元のファイルを削除します。</translation>
    </message>
    <message>
        <source>Replacing files with links...</source>
        <translation>ファイルをリンクに置き換えています...</translation>
    </message>
</context>
<context>
    <name>TExcludeForm</name>
    <message>
        <source>Exclude Files From Auto Check</source>
        <translation>自動チェックから除外するファイル</translation>
    </message>
    <message>
        <source> Do not autocheck files with these extensions </source>
        <translation> 次の拡張子のファイルは自動チェックしない </translation>
    </message>
    <message>
        <source> Do not autocheck </source>
        <translation> 自動チェックしない </translation>
    </message>
    <message>
        <source>File size smaller than:</source>
        <translation>ファイルサイズが次より小さい:</translation>
    </message>
    <message>
        <source>File size bigger than:</source>
        <translation>ファイルサイズが次より大きい:</translation>
    </message>
    <message>
        <source>Files older than:</source>
        <translation>次より古いファイル:</translation>
    </message>
    <message>
        <source>Files newer than:</source>
        <translation>次より新しいファイル:</translation>
    </message>
    <message>
        <source>File names containing (separate the words with | )</source>
        <translation>次を含むファイル名（語は | で区切る）</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>ファイル名の語</translation>
    </message>
    <message>
        <source>Match full path</source>
        <translation>フルパスで照合</translation>
    </message>
    <message>
        <source>Note: File names support wildcards, e.g. DSC???? or DSC*</source>
        <translation>注: ファイル名にはワイルドカードが使えます（例: DSC???? や DSC*）</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TExifInfoModel</name>
    <message>
        <source>Tag Name</source>
        <translation>タグ名</translation>
    </message>
    <message>
        <source>Value</source>
        <translation>値</translation>
    </message>
</context>
<context>
    <name>TExifTags</name>
    <message>
        <source>Description</source>
        <translation>説明</translation>
    </message>
    <message>
        <source>User Comment</source>
        <translation>ユーザーコメント</translation>
    </message>
    <message>
        <source>Camera Make</source>
        <translation>カメラのメーカー</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>カメラの機種</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>作者</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>Software</source>
        <translation>ソフトウェア</translation>
    </message>
    <message>
        <source>Date and Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Original Date and Time</source>
        <translation>撮影日時（オリジナル）</translation>
    </message>
    <message>
        <source>Digitized Date and Time</source>
        <translation>デジタル化日時</translation>
    </message>
    <message>
        <source>Image Width</source>
        <translation>画像の幅</translation>
    </message>
    <message>
        <source>Image Height</source>
        <translation>画像の高さ</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Camera Orientation</source>
        <translation>カメラの向き</translation>
    </message>
    <message>
        <source>Exposure Time</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>Shutter Speed</source>
        <translation>シャッタースピード</translation>
    </message>
    <message>
        <source>Exposure Program</source>
        <translation>露出プログラム</translation>
    </message>
    <message>
        <source>F-Stop</source>
        <translation>F 値</translation>
    </message>
    <message>
        <source>Aperture Value</source>
        <translation>絞り値</translation>
    </message>
    <message>
        <source>Max Aperture Value</source>
        <translation>最大絞り値</translation>
    </message>
    <message>
        <source>ISO Speed Rating</source>
        <translation>ISO 感度</translation>
    </message>
    <message>
        <source>Digital Zoom Ratio</source>
        <translation>デジタルズーム倍率</translation>
    </message>
    <message>
        <source>Scene Capture Type</source>
        <translation>撮影シーンタイプ</translation>
    </message>
    <message>
        <source>Metering Mode</source>
        <translation>測光方式</translation>
    </message>
    <message>
        <source>Lighting</source>
        <translation>光源</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Focal Length in 35mm Film</source>
        <translation>35mm 換算焦点距離</translation>
    </message>
    <message>
        <source>Color Space</source>
        <translation>色空間</translation>
    </message>
    <message>
        <source>Sensing Method</source>
        <translation>センサー方式</translation>
    </message>
    <message>
        <source>Scene Type</source>
        <translation>シーンタイプ</translation>
    </message>
    <message>
        <source>Chroma Sample Point</source>
        <translation>色差サンプリング位置</translation>
    </message>
    <message>
        <source>Brightness</source>
        <translation>明るさ</translation>
    </message>
    <message>
        <source>Exposure Compensation</source>
        <translation>露出補正</translation>
    </message>
    <message>
        <source>Exposure Mode</source>
        <translation>露出モード</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Gain Control</source>
        <translation>ゲイン制御</translation>
    </message>
    <message>
        <source>Contrast</source>
        <translation>コントラスト</translation>
    </message>
    <message>
        <source>Saturation</source>
        <translation>彩度</translation>
    </message>
    <message>
        <source>Sharpness</source>
        <translation>シャープネス</translation>
    </message>
    <message>
        <source>Gamma</source>
        <translation>ガンマ</translation>
    </message>
    <message>
        <source>Focal Plane Resolution</source>
        <translation>焦点面解像度</translation>
    </message>
    <message>
        <source>File Source</source>
        <translation>ファイルソース</translation>
    </message>
    <message>
        <source>Exposure Index</source>
        <translation>露出インデックス</translation>
    </message>
    <message>
        <source>Subject Distance</source>
        <translation>被写体距離</translation>
    </message>
    <message>
        <source>Subject Area</source>
        <translation>被写体領域</translation>
    </message>
    <message>
        <source>Subject Location</source>
        <translation>被写体位置</translation>
    </message>
    <message>
        <source>Lens Make</source>
        <translation>レンズのメーカー</translation>
    </message>
    <message>
        <source>Lens Model</source>
        <translation>レンズの機種</translation>
    </message>
    <message>
        <source>Lens Serial Number</source>
        <translation>レンズのシリアル番号</translation>
    </message>
    <message>
        <source>Camera Owner Name</source>
        <translation>カメラの所有者名</translation>
    </message>
    <message>
        <source>Body Serial Number</source>
        <translation>ボディのシリアル番号</translation>
    </message>
    <message>
        <source>GPS Latitude</source>
        <translation>GPS 緯度</translation>
    </message>
    <message>
        <source>GPS Longitude</source>
        <translation>GPS 経度</translation>
    </message>
    <message>
        <source>GPS Altitude</source>
        <translation>GPS 高度</translation>
    </message>
    <message>
        <source>GPS Image Direction</source>
        <translation>GPS 画像の方向</translation>
    </message>
    <message>
        <source>GPS Movement Direction</source>
        <translation>GPS 移動方向</translation>
    </message>
    <message>
        <source>GPS Movement Speed</source>
        <translation>GPS 移動速度</translation>
    </message>
    <message>
        <source>GPS Date and Time</source>
        <translation>GPS 日時</translation>
    </message>
    <message>
        <source>GPS Satellites</source>
        <translation>GPS 衛星</translation>
    </message>
    <message>
        <source>GPS Version</source>
        <translation>GPS バージョン</translation>
    </message>
    <message>
        <source>Title (Windows)</source>
        <translation>タイトル (Windows)</translation>
    </message>
    <message>
        <source>Comment (Windows)</source>
        <translation>コメント (Windows)</translation>
    </message>
    <message>
        <source>Author (Windows)</source>
        <translation>作成者 (Windows)</translation>
    </message>
    <message>
        <source>Keywords (Windows)</source>
        <translation>キーワード (Windows)</translation>
    </message>
    <message>
        <source>Subject (Windows)</source>
        <translation>件名 (Windows)</translation>
    </message>
    <message>
        <source>Rating (Windows)</source>
        <translation>評価 (Windows)</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>音声ファイル</translation>
    </message>
    <message>
        <source>FlashPix Version</source>
        <translation>FlashPix バージョン</translation>
    </message>
    <message>
        <source>EXIF Version</source>
        <translation>EXIF バージョン</translation>
    </message>
    <message>
        <source>Interoperability Version</source>
        <translation>互換性バージョン</translation>
    </message>
    <message>
        <source>inch</source>
        <translation>インチ</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source> per inch</source>
        <translation> / インチ</translation>
    </message>
    <message>
        <source> per cm</source>
        <translation> / cm</translation>
    </message>
    <message>
        <source>Rectangle of %1,%2 centered at %3,%4</source>
        <translation>%1×%2 の矩形（中心 %3,%4）</translation>
    </message>
    <message>
        <source>Circle of %1 centered at %2,%3</source>
        <translation>直径 %1 の円（中心 %2,%3）</translation>
    </message>
    <message>
        <source>Point at %1,%2</source>
        <translation>点 %1,%2</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Soft</source>
        <translation>弱い</translation>
    </message>
    <message>
        <source>Hard</source>
        <translation>強い</translation>
    </message>
    <message>
        <source>Orientated Correctly</source>
        <translation>正しい向き</translation>
    </message>
    <message>
        <source>Horizontally Flipped</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Offset by 180°</source>
        <translation>180° 回転</translation>
    </message>
    <message>
        <source>Vertically Flipped</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Flipped Horiz. and Offset 90° CCW</source>
        <translation>左右反転して反時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>Offset by 90° CCW</source>
        <translation>反時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>Flipped Horiz. and Offset 90° CW</source>
        <translation>左右反転して時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>Offset by 90° Clockwise</source>
        <translation>時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>Manual</source>
        <translation>マニュアル</translation>
    </message>
    <message>
        <source>Aperture Priority</source>
        <translation>絞り優先</translation>
    </message>
    <message>
        <source>Shutter Priority</source>
        <translation>シャッター優先</translation>
    </message>
    <message>
        <source>Creative Program</source>
        <translation>クリエイティブプログラム</translation>
    </message>
    <message>
        <source>Action Program</source>
        <translation>アクションプログラム</translation>
    </message>
    <message>
        <source>Portrait Mode</source>
        <translation>ポートレートモード</translation>
    </message>
    <message>
        <source>Landscape Mode</source>
        <translation>風景モード</translation>
    </message>
    <message>
        <source>None</source>
        <translation>なし</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Landscape</source>
        <translation>風景</translation>
    </message>
    <message>
        <source>Portrait</source>
        <translation>ポートレート</translation>
    </message>
    <message>
        <source>Night scene</source>
        <translation>夜景</translation>
    </message>
    <message>
        <source>Average</source>
        <translation>平均</translation>
    </message>
    <message>
        <source>Center-weighted Average</source>
        <translation>中央重点平均</translation>
    </message>
    <message>
        <source>Spot</source>
        <translation>スポット</translation>
    </message>
    <message>
        <source>Multi-Spot</source>
        <translation>マルチスポット</translation>
    </message>
    <message>
        <source>Multi-Segment</source>
        <translation>分割測光</translation>
    </message>
    <message>
        <source>Partial</source>
        <translation>部分測光</translation>
    </message>
    <message>
        <source>Daylight</source>
        <translation>昼光</translation>
    </message>
    <message>
        <source>Flourescent</source>
        <translation>蛍光灯</translation>
    </message>
    <message>
        <source>Tungsten</source>
        <translation>白熱灯</translation>
    </message>
    <message>
        <source>Standard Light A</source>
        <translation>標準光 A</translation>
    </message>
    <message>
        <source>Standard Light B</source>
        <translation>標準光 B</translation>
    </message>
    <message>
        <source>Standard Light C</source>
        <translation>標準光 C</translation>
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
        <translation>未使用</translation>
    </message>
    <message>
        <source>Fired</source>
        <translation>発光</translation>
    </message>
    <message>
        <source>Fired, No Strobe Return</source>
        <translation>発光、反射光なし</translation>
    </message>
    <message>
        <source>Fired, with Strobe Return</source>
        <translation>発光、反射光あり</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未校正</translation>
    </message>
    <message>
        <source>Single Chip Color Area</source>
        <translation>単板カラーエリアセンサー</translation>
    </message>
    <message>
        <source>Directly Photographed</source>
        <translation>直接撮影</translation>
    </message>
    <message>
        <source>Centered</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Data Point</source>
        <translation>データポイント</translation>
    </message>
    <message>
        <source>Auto exposure</source>
        <translation>自動露出</translation>
    </message>
    <message>
        <source>Manual exposure</source>
        <translation>マニュアル露出</translation>
    </message>
    <message>
        <source>Auto bracket</source>
        <translation>オートブラケット</translation>
    </message>
    <message>
        <source>Auto white balance</source>
        <translation>オートホワイトバランス</translation>
    </message>
    <message>
        <source>Manual white balance</source>
        <translation>マニュアルホワイトバランス</translation>
    </message>
    <message>
        <source>Low gain up</source>
        <translation>弱いゲインアップ</translation>
    </message>
    <message>
        <source>High gain up</source>
        <translation>強いゲインアップ</translation>
    </message>
    <message>
        <source>Low gain down</source>
        <translation>弱いゲインダウン</translation>
    </message>
    <message>
        <source>High gain down</source>
        <translation>強いゲインダウン</translation>
    </message>
    <message>
        <source>Low saturation</source>
        <translation>低彩度</translation>
    </message>
    <message>
        <source>High saturation</source>
        <translation>高彩度</translation>
    </message>
    <message>
        <source>Digital Still Camera</source>
        <translation>デジタルスチルカメラ</translation>
    </message>
    <message>
        <source>Macro</source>
        <translation>マクロ</translation>
    </message>
    <message>
        <source>Close view</source>
        <translation>近景</translation>
    </message>
    <message>
        <source>Distant view</source>
        <translation>遠景</translation>
    </message>
</context>
<context>
    <name>TExtensionListBox</name>
    <message>
        <source>Extensions</source>
        <translation>拡張子</translation>
    </message>
    <message>
        <source>Extension to add</source>
        <translation>追加する拡張子</translation>
    </message>
    <message>
        <source>*.jpg</source>
        <translation>*.jpg</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>追加</translation>
    </message>
</context>
<context>
    <name>TFileActionBox</name>
    <message>
        <source> Delete, Move or Copy Files </source>
        <translation> チェックしたファイルの削除・移動・コピー </translation>
    </message>
    <message>
        <source>Action on checked files</source>
        <translation>チェックしたファイルへの操作</translation>
    </message>
    <message>
        <source>Delete Checked Files To Trash</source>
        <translation>チェックしたファイルをごみ箱へ移動</translation>
    </message>
    <message>
        <source>Delete Checked Files</source>
        <translation>チェックしたファイルを削除</translation>
    </message>
    <message>
        <source>Move Checked Files</source>
        <translation>チェックしたファイルを移動</translation>
    </message>
    <message>
        <source>Copy Checked Files</source>
        <translation>チェックしたファイルをコピー</translation>
    </message>
    <message>
        <source>Perform</source>
        <translation>実行</translation>
    </message>
    <message>
        <source>Destination folder to move or copy the checked files:</source>
        <translation>チェックしたファイルの移動先またはコピー先フォルダー:</translation>
    </message>
    <message>
        <source>Destination folder</source>
        <translation>移動先フォルダー</translation>
    </message>
    <message>
        <source>Browse for the destination folder</source>
        <translation>移動先フォルダーを参照</translation>
    </message>
    <message>
        <source>Keep folder structure</source>
        <translation>フォルダー構成を保つ</translation>
    </message>
    <message>
        <source>Delete empty folders</source>
        <translation>空のフォルダーを削除</translation>
    </message>
    <message>
        <source>Select target folder</source>
        <translation>移動先フォルダーの選択</translation>
    </message>
    <message>
        <source>Replace Checked Files with Hard Links</source>
        <translation>チェックしたファイルをハードリンクに置き換え</translation>
    </message>
    <message>
        <source>Make symbolic links instead of hard links</source>
        <translation>ハードリンクの代わりにシンボリックリンクを作成</translation>
    </message>
</context>
<context>
    <name>TFileActionCommand</name>
    <message numerus="yes">
        <source>%1 of %n files moved to the trash</source>
        <translation>
            <numerusform>%n 件中 %1 件をごみ箱に移動しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files deleted</source>
        <translation>
            <numerusform>%n 件中 %1 件を削除しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files moved</source>
        <translation>
            <numerusform>%n 件中 %1 件を移動しました</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files copied</source>
        <translation>
            <numerusform>%n 件中 %1 件をコピーしました</numerusform>
        </translation>
    </message>
    <message>
        <source>1 checked file matches no file of its group that stays unchecked: its picture may be lost.</source>
        <translation>チェックした 1 件のファイルは、グループ内でチェックされずに残るどのファイルとも一致しません。その画像が失われるおそれがあります。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln checked files match no file of their group that stays unchecked: their pictures may be lost.</source>
        <translation>
            <numerusform>チェックした %Ln 件のファイルは、グループ内でチェックされずに残るどのファイルとも一致しません。それらの画像が失われるおそれがあります。</numerusform>
        </translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>%1<byte value="xd"/>
<byte value="xd"/>
続行しますか?</translation>
    </message>
    <message>
        <source>There are no checked files.</source>
        <translation>チェックされたファイルがありません。</translation>
    </message>
    <message>
        <source>Please choose the destination folder to move or copy the checked files.</source>
        <translation>チェックしたファイルの移動先またはコピー先フォルダーを選択してください。</translation>
    </message>
    <message>
        <source>%1, %2 skipped or failed</source>
        <translation>%1、%2 件はスキップまたは失敗</translation>
    </message>
    <message>
        <source>%1, stopped by the user</source>
        <translation>%1、ユーザーが停止</translation>
    </message>
    <message>
        <source>%1.</source>
        <comment>the end of the summary sentence</comment>
        <translation>%1。</translation>
    </message>
    <message>
        <source>The checked files will be moved to the folder<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>チェックしたファイルを次のフォルダーに移動します:<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
続行しますか?</translation>
    </message>
    <message>
        <source>All files of at least one group are marked.<byte value="xd"/>
If you continue, no file of such a group will be left in its folder.<byte value="xd"/>
<byte value="xd"/>
Do you want to continue?</source>
        <translation>少なくとも 1 つのグループですべてのファイルがチェックされています。<byte value="xd"/>
続行すると、そのグループのファイルは元のフォルダーに 1 件も残りません。<byte value="xd"/>
<byte value="xd"/>
続行しますか?</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files replaced with links</source>
        <translation>
            <numerusform>%n 件中 %1 件をリンクに置き換えました</numerusform>
        </translation>
    </message>
    <message>
        <source>%1; it cannot be undone, as the action journal cannot be written</source>
        <translation>%1。操作の記録を書き込めないため、元に戻せません</translation>
    </message>
</context>
<context>
    <name>TFileActions</name>
    <message>
        <source>it is no longer there</source>
        <translation>もう存在しません</translation>
    </message>
    <message>
        <source>a folder on its path is a symbolic link now</source>
        <translation>パス上のフォルダーがシンボリックリンクになっています</translation>
    </message>
    <message>
        <source>it is no longer a regular file</source>
        <translation>通常のファイルではなくなっています</translation>
    </message>
    <message>
        <source>another file has taken its place</source>
        <translation>別のファイルがその場所にあります</translation>
    </message>
    <message>
        <source>it was changed after the scan</source>
        <translation>スキャン後に変更されました</translation>
    </message>
    <message>
        <source>trashed</source>
        <translation>ごみ箱へ移動</translation>
    </message>
    <message>
        <source>deleted</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>moved</source>
        <translation>移動</translation>
    </message>
    <message>
        <source>copied</source>
        <translation>コピー</translation>
    </message>
    <message>
        <source>linked</source>
        <translation>リンク</translation>
    </message>
    <message>
        <source>would trash</source>
        <translation>ごみ箱へ移動予定</translation>
    </message>
    <message>
        <source>would delete</source>
        <translation>削除予定</translation>
    </message>
    <message>
        <source>would move</source>
        <translation>移動予定</translation>
    </message>
    <message>
        <source>would copy</source>
        <translation>コピー予定</translation>
    </message>
    <message>
        <source>would link</source>
        <translation>リンク予定</translation>
    </message>
    <message>
        <source>skipped: %1: %2</source>
        <translation>スキップ: %1: %2</translation>
    </message>
    <message>
        <source>failed: %1: %2</source>
        <translation>失敗: %1: %2</translation>
    </message>
    <message>
        <source>it is in a protected folder</source>
        <translation>保護されたフォルダーにあります</translation>
    </message>
    <message>
        <source>it is the last remaining file of its group</source>
        <translation>グループに残る最後のファイルです</translation>
    </message>
    <message>
        <source>no destination folder</source>
        <translation>移動先フォルダーがありません</translation>
    </message>
    <message>
        <source>its folder path leads out of the destination folder</source>
        <translation>フォルダーのパスが移動先フォルダーの外に出ます</translation>
    </message>
    <message>
        <source>it is in the destination folder already</source>
        <translation>すでに移動先フォルダーにあります</translation>
    </message>
    <message>
        <source>no file of its group that stays unchecked is still as the scan saw it</source>
        <translation>グループ内でチェックされずに残るファイルのうち、スキャン時のままのものがありません</translation>
    </message>
    <message>
        <source>it is that file already</source>
        <translation>すでにそのファイルです</translation>
    </message>
    <message>
        <source>it is on another file system than %1</source>
        <translation>%1 とは別のファイルシステムにあります</translation>
    </message>
    <message>
        <source>its bytes are no longer those of %1</source>
        <translation>内容が %1 と同じではなくなっています</translation>
    </message>
    <message>
        <source>it or %1 changed while being linked</source>
        <translation>リンク中にこのファイルか %1 が変更されました</translation>
    </message>
    <message>
        <source>cannot create the folder %1: %2</source>
        <translation>フォルダー %1 を作成できません: %2</translation>
    </message>
    <message>
        <source>it changed before it could be copied</source>
        <translation>コピーする前に変更されました</translation>
    </message>
    <message>
        <source>it changed while being copied</source>
        <translation>コピー中に変更されました</translation>
    </message>
    <message>
        <source>the original could not be removed after copying (%1); the copy was removed</source>
        <translation>コピー後に元のファイルを削除できなかったため（%1）、コピーを削除しました</translation>
    </message>
    <message>
        <source>sidecar %1%2</source>
        <translation>サイドカーファイル %1%2</translation>
    </message>
    <message>
        <source>sidecar %1 failed: %2</source>
        <translation>サイドカーファイル %1 の処理に失敗: %2</translation>
    </message>
    <message>
        <source>the action journal could not record it (%1); undo will not put it back</source>
        <translation>操作の記録に残せませんでした（%1）。元に戻す操作では戻せません</translation>
    </message>
    <message>
        <source>the action journal cannot record it (%1), so it was left as it is</source>
        <translation>操作の記録に残せないため（%1）、そのままにしました</translation>
    </message>
</context>
<context>
    <name>TFileFacts</name>
    <message>
        <source>Dimensions</source>
        <translation>縦横のサイズ</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Date Modified</source>
        <translation>更新日時</translation>
    </message>
    <message>
        <source>Date Created</source>
        <translation>作成日時</translation>
    </message>
</context>
<context>
    <name>TFileRename</name>
    <message>
        <source>Please enter a new file name.</source>
        <translation>新しいファイル名を入力してください。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a valid file name.
A file name cannot contain &quot;/&quot;.</source>
        <translation>「%1」は有効なファイル名ではありません。
ファイル名に「/」は使えません。</translation>
    </message>
    <message>
        <source>A file named &quot;%1&quot; already exists.</source>
        <translation>「%1」という名前のファイルはすでに存在します。</translation>
    </message>
    <message>
        <source>Cannot rename &quot;%1&quot; to &quot;%2&quot;.
%3</source>
        <translation>「%1」を「%2」に名前変更できません。
%3</translation>
    </message>
</context>
<context>
    <name>TFilterForm</name>
    <message>
        <source>Supports wildcards, e.g. DSC???? or DSC*</source>
        <translation>ワイルドカードが使えます（例: DSC???? や DSC*）</translation>
    </message>
    <message>
        <source>Filter Files And Folders</source>
        <translation>ファイルとフォルダーのフィルター</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source> Match Folders </source>
        <translation> 対象フォルダー </translation>
    </message>
    <message>
        <source>Names containing (separate with | )</source>
        <translation>次を含む名前（| で区切る）</translation>
    </message>
    <message>
        <source>Folder name words</source>
        <translation>フォルダー名の語</translation>
    </message>
    <message>
        <source> Match Files Extensions </source>
        <translation> 対象の拡張子 </translation>
    </message>
    <message>
        <source> Match Files </source>
        <translation> 対象ファイル </translation>
    </message>
    <message>
        <source>File size smaller than:</source>
        <translation>ファイルサイズが次より小さい:</translation>
    </message>
    <message>
        <source>File size bigger than:</source>
        <translation>ファイルサイズが次より大きい:</translation>
    </message>
    <message>
        <source>Files older than:</source>
        <translation>次より古いファイル:</translation>
    </message>
    <message>
        <source>Files newer than:</source>
        <translation>次より新しいファイル:</translation>
    </message>
    <message>
        <source>File names (without extension)</source>
        <translation>ファイル名（拡張子なし）</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>ファイル名の語</translation>
    </message>
    <message>
        <source>%1
Use | as file names separator</source>
        <translation>%1
ファイル名は | で区切ります</translation>
    </message>
    <message>
        <source> Mode </source>
        <translation> モード </translation>
    </message>
    <message>
        <source>Exclude matches</source>
        <translation>一致するものを除外</translation>
    </message>
    <message>
        <source>Include only matches</source>
        <translation>一致するものだけを含める</translation>
    </message>
</context>
<context>
    <name>TFolderListBox</name>
    <message>
        <source>Folders</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Add Folder...</source>
        <translation>フォルダーを追加...</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
</context>
<context>
    <name>TFoldersModel</name>
    <message>
        <source>Exclude from Auto-check</source>
        <translation>自動チェックから除外</translation>
    </message>
    <message>
        <source>Disable Self-scan</source>
        <translation>フォルダー内比較を無効にする</translation>
    </message>
    <message>
        <source> Folder (Drag&amp;Drop Folders Here)</source>
        <translation> フォルダー（ここへドラッグ）</translation>
    </message>
    <message>
        <source>Exclude from &quot;Auto-check&quot;
Items in this folder will not be marked
when &quot;Auto-check&quot; feature is used.</source>
        <translation>「自動チェック」から除外
自動チェックを使っても、このフォルダーの
ファイルはチェックされません。</translation>
    </message>
    <message>
        <source>Disable &quot;Self-scan&quot;
Do not compare the items inside this folder with each other.
Compare them only with those in other folders.</source>
        <translation>「フォルダー内比較」を無効にする
このフォルダー内のファイル同士は比較せず、
他のフォルダーのファイルとだけ比較します。</translation>
    </message>
    <message>
        <source>List of folders to be scanned.</source>
        <translation>スキャンするフォルダーの一覧です。</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Protected
Files in this folder are never trashed, deleted, moved
or replaced by links. Copies may still be made.</source>
        <translation>保護
このフォルダーのファイルは、ごみ箱への移動・削除・移動・
リンクへの置き換えの対象になりません。コピーは作成できます。</translation>
    </message>
    <message>
        <source>Protected</source>
        <translation>保護</translation>
    </message>
</context>
<context>
    <name>TFoldersPanel</name>
    <message>
        <source>Folders to Scan</source>
        <translation>スキャンするフォルダー</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Scan subfolders</source>
        <translation>サブフォルダーもスキャン</translation>
    </message>
    <message>
        <source>Help on the folder switches</source>
        <translation>フォルダーのスイッチについてのヘルプ</translation>
    </message>
    <message>
        <source>Image Information</source>
        <translation>画像情報</translation>
    </message>
    <message>
        <source>Include in Auto-check</source>
        <translation>自動チェックに含める</translation>
    </message>
    <message>
        <source>Exclude from Auto-check</source>
        <translation>自動チェックから除外</translation>
    </message>
    <message>
        <source>Enable Self-scan</source>
        <translation>フォルダー内比較を有効にする</translation>
    </message>
    <message>
        <source>Disable Self-scan</source>
        <translation>フォルダー内比較を無効にする</translation>
    </message>
    <message>
        <source>Remove from List</source>
        <translation>リストから削除</translation>
    </message>
    <message>
        <source>Protect</source>
        <translation>保護する</translation>
    </message>
    <message>
        <source>Remove Protection</source>
        <translation>保護を解除</translation>
    </message>
</context>
<context>
    <name>TImageFacts</name>
    <message>
        <source>%1, quality %2</source>
        <translation>%1、品質 %2</translation>
    </message>
    <message numerus="yes">
        <source>%n bits</source>
        <translation>
            <numerusform>%n ビット</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n bits x %1 channels</source>
        <translation>
            <numerusform>%n ビット × %1 チャンネル</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TInfoGrid</name>
    <message>
        <source>Image Information</source>
        <translation>画像情報</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>コピー</translation>
    </message>
</context>
<context>
    <name>TKeepBestForm</name>
    <message>
        <source>Keep the best copy</source>
        <translation>最良のコピーを残す</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>プリセット</translation>
    </message>
    <message>
        <source>Preset:</source>
        <translation>プリセット:</translation>
    </message>
    <message>
        <source> The first criterion that tells the files apart decides; ties fall to the next </source>
        <translation> ファイルを区別できた最初の条件で決まり、同じなら次の条件を使います </translation>
    </message>
    <message>
        <source>Criteria</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>Up</source>
        <translation>上へ</translation>
    </message>
    <message>
        <source>Down</source>
        <translation>下へ</translation>
    </message>
    <message>
        <source>Direction</source>
        <translation>順序</translation>
    </message>
    <message>
        <source>Larger or newer first</source>
        <translation>大きい順・新しい順</translation>
    </message>
    <message>
        <source>Smaller or older first</source>
        <translation>小さい順・古い順</translation>
    </message>
    <message>
        <source>Format order</source>
        <translation>形式の順序</translation>
    </message>
    <message>
        <source>Preferred folders</source>
        <translation>優先するフォルダー</translation>
    </message>
    <message>
        <source>Folders to empty</source>
        <translation>空にするフォルダー</translation>
    </message>
    <message>
        <source>Copy marks in names</source>
        <translation>名前中のコピーを示す語</translation>
    </message>
    <message>
        <source>Margin</source>
        <translation>差</translation>
    </message>
    <message>
        <source>Format order (best first, separate with , ):</source>
        <translation>形式の順序（良いものから、, で区切る）:</translation>
    </message>
    <message>
        <source>Preferred folders (separate with | ):</source>
        <translation>優先するフォルダー（| で区切る）:</translation>
    </message>
    <message>
        <source>Folders to empty (separate with | ):</source>
        <translation>空にするフォルダー（| で区切る）:</translation>
    </message>
    <message>
        <source>Copy marks in names (separate with | ):</source>
        <translation>名前中のコピーを示す語（| で区切る）:</translation>
    </message>
    <message>
        <source>Check nothing unless the best wins by more than:</source>
        <translation>最良のものが次の差で勝たない限り何もチェックしない:</translation>
    </message>
    <message>
        <source>Save as preset</source>
        <translation>プリセットとして保存</translation>
    </message>
    <message>
        <source>Save as preset:</source>
        <translation>プリセットとして保存:</translation>
    </message>
    <message>
        <source>Delete preset</source>
        <translation>プリセットを削除</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TKeepBestList</name>
    <message>
        <source>No border added</source>
        <translation>枠が付いていない</translation>
    </message>
    <message>
        <source>Not turned or mirrored against the others</source>
        <translation>他と比べて回転・反転していない</translation>
    </message>
    <message>
        <source>Camera format, not a conversion of it</source>
        <translation>カメラの形式で、変換されたものではない</translation>
    </message>
    <message>
        <source>Not a lossy re-encode (JPEG quality)</source>
        <translation>非可逆の再エンコードではない（JPEG 品質）</translation>
    </message>
    <message>
        <source>EXIF completeness (date taken, camera, GPS)</source>
        <translation>EXIF の充実度（撮影日時、カメラ、GPS）</translation>
    </message>
    <message>
        <source>Pixels</source>
        <translation>ピクセル数</translation>
    </message>
    <message>
        <source>Format order</source>
        <translation>形式の順序</translation>
    </message>
    <message>
        <source>Name without copy marks</source>
        <translation>コピーを示す語のない名前</translation>
    </message>
    <message>
        <source>Preferred folders, not folders to empty</source>
        <translation>優先するフォルダーにあり、空にするフォルダーにはない</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>File date</source>
        <translation>ファイルの日付</translation>
    </message>
    <message>
        <source>Bytes per pixel within one format</source>
        <translation>同じ形式内でのピクセルあたりのバイト数</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
</context>
<context>
    <name>TMainActions</name>
    <message>
        <source>New Project</source>
        <translation>新しいプロジェクト</translation>
    </message>
    <message>
        <source>Open Project...</source>
        <translation>プロジェクトを開く...</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>プロジェクトを保存</translation>
    </message>
    <message>
        <source>Save Project As...</source>
        <translation>名前を付けてプロジェクトを保存...</translation>
    </message>
    <message>
        <source>Exit</source>
        <translation>終了</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <translation>スキャン開始</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <translation>スキャン停止</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <translation>フォルダーを追加</translation>
    </message>
    <message>
        <source>Remove Folder</source>
        <translation>フォルダーを削除</translation>
    </message>
    <message>
        <source>Filter is OFF</source>
        <translation>フィルターはオフ</translation>
    </message>
    <message>
        <source>Set filtering options before running a scan.</source>
        <translation>スキャンを始める前にフィルターを設定します。</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <translation>自動チェック</translation>
    </message>
    <message>
        <source>Auto Check Duplicates</source>
        <translation>重複を自動チェック</translation>
    </message>
    <message>
        <source>Quick Check</source>
        <translation>クイックチェック</translation>
    </message>
    <message>
        <source>Compare Folders...</source>
        <translation>フォルダーの比較...</translation>
    </message>
    <message>
        <source>Image Search</source>
        <translation>画像検索</translation>
    </message>
    <message>
        <source>Search for similar images by samples</source>
        <translation>サンプルに似た画像を検索</translation>
    </message>
    <message>
        <source>Scan Lightroom</source>
        <translation>Lightroom をスキャン</translation>
    </message>
    <message>
        <source>Scan Lightroom Catalog File</source>
        <translation>Lightroom カタログファイルをスキャン</translation>
    </message>
    <message>
        <source>Restore</source>
        <translation>復元</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>オプション...</translation>
    </message>
    <message>
        <source>Export...</source>
        <translation>エクスポート...</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>Reopen</source>
        <translation>最近使ったプロジェクト</translation>
    </message>
    <message>
        <source>&amp;Scan</source>
        <translation>スキャン(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>ツール(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>More tools</source>
        <translation>その他のツール</translation>
    </message>
    <message>
        <source>Go To Homepage</source>
        <translation>ホームページへ</translation>
    </message>
    <message>
        <source>Support</source>
        <translation>サポート</translation>
    </message>
    <message>
        <source>FAQ (Frequently Asked Questions)</source>
        <translation>よくある質問 (FAQ)</translation>
    </message>
    <message>
        <source>New Project</source>
        <comment>toolbar</comment>
        <translation>新規作成</translation>
    </message>
    <message>
        <source>Open Project</source>
        <comment>toolbar</comment>
        <translation>開く</translation>
    </message>
    <message>
        <source>Save Project</source>
        <comment>toolbar</comment>
        <translation>保存</translation>
    </message>
    <message>
        <source>Add Folder</source>
        <comment>toolbar</comment>
        <translation>フォルダー追加</translation>
    </message>
    <message>
        <source>Comp. Folders</source>
        <comment>toolbar</comment>
        <translation>フォルダー比較</translation>
    </message>
    <message>
        <source>Image Search</source>
        <comment>toolbar</comment>
        <translation>画像検索</translation>
    </message>
    <message>
        <source>Scan Lightroom</source>
        <comment>toolbar</comment>
        <translation>Lightroom</translation>
    </message>
    <message>
        <source>Start Scan</source>
        <comment>toolbar</comment>
        <translation>スキャン開始</translation>
    </message>
    <message>
        <source>Stop Scan</source>
        <comment>toolbar</comment>
        <translation>スキャン停止</translation>
    </message>
    <message>
        <source>Autocheck</source>
        <comment>toolbar</comment>
        <translation>自動チェック</translation>
    </message>
    <message>
        <source>Quick Check</source>
        <comment>toolbar</comment>
        <translation>クイック
チェック</translation>
    </message>
    <message>
        <source>Options</source>
        <comment>toolbar</comment>
        <translation>オプション</translation>
    </message>
    <message>
        <source>Undo Last Action</source>
        <translation>最後の操作を元に戻す</translation>
    </message>
    <message>
        <source>Put back what the last trash or move did</source>
        <translation>最後のごみ箱への移動または移動を元に戻します</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>Decisions...</source>
        <translation>判定...</translation>
    </message>
    <message>
        <source>The pictures you marked as not duplicates</source>
        <translation>重複ではないと判定した画像</translation>
    </message>
</context>
<context>
    <name>TMainForm</name>
    <message>
        <source>Results and folders</source>
        <translation>結果とフォルダー</translation>
    </message>
</context>
<context>
    <name>TMessageDlg</name>
    <message>
        <source>&amp;Don&apos;t show this message again.</source>
        <translation>このメッセージを今後表示しない(&amp;D)</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Information</source>
        <translation>情報</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>TOptionsForm</name>
    <message>
        <source>JPEG Bitmap (*.jpg;*.jpeg;*.jpe;...)</source>
        <translation>JPEG ビットマップ (*.jpg;*.jpeg;*.jpe;...)</translation>
    </message>
    <message>
        <source>Compuserve Bitmap (*.gif)</source>
        <translation>CompuServe ビットマップ (*.gif)</translation>
    </message>
    <message>
        <source>Portable Network Graphics (*.png)</source>
        <translation>Portable Network Graphics (*.png)</translation>
    </message>
    <message>
        <source>TIFF Bitmap (*.tif;*.tiff;*.fax;...)</source>
        <translation>TIFF ビットマップ (*.tif;*.tiff;*.fax;...)</translation>
    </message>
    <message>
        <source>JPEG2000 Files (*.jp2;*.j2k;*.jpc;...)</source>
        <translation>JPEG2000 ファイル (*.jp2;*.j2k;*.jpc;...)</translation>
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
        <translation>Windows ビットマップ (*.bmp;*.dib;*.rle)</translation>
    </message>
    <message>
        <source>Windows Metafile (*.wmf)</source>
        <translation>Windows メタファイル (*.wmf)</translation>
    </message>
    <message>
        <source>Enhanced Windows Metafile (*.emf)</source>
        <translation>拡張 Windows メタファイル (*.emf)</translation>
    </message>
    <message>
        <source>Windows Icon (*.ico)</source>
        <translation>Windows アイコン (*.ico)</translation>
    </message>
    <message>
        <source>Windows Cursor (*.cur)</source>
        <translation>Windows カーソル (*.cur)</translation>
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
        <translation>Adobe Photoshop ファイル (*.psd)</translation>
    </message>
    <message>
        <source>Camera RAW (*.raw, ...)</source>
        <translation>カメラ RAW (*.raw, ...)</translation>
    </message>
    <message>
        <source>DICOM Files (*.dcm;*.dicom;...)</source>
        <translation>DICOM ファイル (*.dcm;*.dicom;...)</translation>
    </message>
    <message>
        <source>HDPhoto Files (*.hdp; *.wdp; *.jxr)</source>
        <translation>HD Photo ファイル (*.hdp; *.wdp; *.jxr)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP ファイル (*.webp)</translation>
    </message>
    <message>
        <source>HEIC Files (*.heic; *.heif)</source>
        <translation>HEIC ファイル (*.heic; *.heif)</translation>
    </message>
    <message>
        <source>AV1 Image File Format (*.avif)</source>
        <translation>AV1 画像ファイル形式 (*.avif)</translation>
    </message>
    <message>
        <source>File Name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>縦横のサイズ</translation>
    </message>
    <message>
        <source>File Size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>類似度</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>オプション</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>File Types</source>
        <translation>ファイルの種類</translation>
    </message>
    <message>
        <source>Columns</source>
        <translation>列</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source> Program </source>
        <translation> プログラム </translation>
    </message>
    <message>
        <source>Minimize to system tray</source>
        <translation>システムトレイに最小化</translation>
    </message>
    <message>
        <source>Load last project on program startup</source>
        <translation>起動時に前回のプロジェクトを読み込む</translation>
    </message>
    <message>
        <source>Show user checked files in different color</source>
        <translation>手動でチェックしたファイルを別の色で表示</translation>
    </message>
    <message>
        <source>Show user checked files in bold font</source>
        <translation>手動でチェックしたファイルを太字で表示</translation>
    </message>
    <message>
        <source>Remove from list groups containing single file after delete/move</source>
        <translation>削除・移動後、ファイルが 1 つだけのグループをリストから除く</translation>
    </message>
    <message>
        <source>Show warning if all files in a group are marked upon delete/move</source>
        <translation>削除・移動時にグループの全ファイルがチェックされていたら警告する</translation>
    </message>
    <message>
        <source>Automatically adjust preview images orientation</source>
        <translation>プレビュー画像の向きを自動で補正</translation>
    </message>
    <message>
        <source>Enable logging</source>
        <translation>ログを記録</translation>
    </message>
    <message>
        <source>Quick load images</source>
        <translation>画像を高速に読み込む</translation>
    </message>
    <message>
        <source>Process priority: </source>
        <translation>プロセスの優先度: </translation>
    </message>
    <message>
        <source>Process priority</source>
        <translation>プロセスの優先度</translation>
    </message>
    <message>
        <source>Idle</source>
        <translation>アイドル</translation>
    </message>
    <message>
        <source>Lowest</source>
        <translation>最低</translation>
    </message>
    <message>
        <source>Lower</source>
        <translation>低</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>標準</translation>
    </message>
    <message>
        <source>Higher</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Highest</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Cache files folder:</source>
        <translation>キャッシュファイルのフォルダー:</translation>
    </message>
    <message>
        <source>Cache files folder</source>
        <translation>キャッシュファイルのフォルダー</translation>
    </message>
    <message>
        <source>Browse for cache folder</source>
        <translation>キャッシュフォルダーを参照</translation>
    </message>
    <message>
        <source>Default</source>
        <comment>the default cache folder</comment>
        <translation>既定</translation>
    </message>
    <message>
        <source>Move/delete sidecar files together with images (separate exts with |  )</source>
        <translation>サイドカーファイルも画像と一緒に移動・削除（拡張子は | で区切る）</translation>
    </message>
    <message>
        <source>Sidecar file extensions</source>
        <translation>サイドカーファイルの拡張子</translation>
    </message>
    <message>
        <source>Enter file extensions separated with &quot;|&quot;, for example: xmp|exf</source>
        <translation>拡張子を「|」で区切って入力します。例: xmp|exf</translation>
    </message>
    <message>
        <source> Advanced Compare </source>
        <translation> 高度な比較 </translation>
    </message>
    <message>
        <source>Rotated 90°</source>
        <translation>90° 回転</translation>
    </message>
    <message>
        <source>Rotated 180°</source>
        <translation>180° 回転</translation>
    </message>
    <message>
        <source>Rotated 270°</source>
        <translation>270° 回転</translation>
    </message>
    <message>
        <source>Flipped horizontally</source>
        <translation>左右反転</translation>
    </message>
    <message>
        <source>Flipped vertically</source>
        <translation>上下反転</translation>
    </message>
    <message>
        <source>Auto skew detection on documents</source>
        <translation>文書の傾きを自動検出</translation>
    </message>
    <message>
        <source>Recomennded only for scanned documents</source>
        <translation>スキャンした文書にのみ推奨</translation>
    </message>
    <message>
        <source>Detect images with solid borders</source>
        <translation>単色の枠がある画像を検出</translation>
    </message>
    <message>
        <source>Confirm matches by colour and detail</source>
        <translation>色と細部で一致を確認</translation>
    </message>
    <message>
        <source>A pair that correlates is reported only when its colours, contrast and fine detail agree as well</source>
        <translation>相関のあるペアは、色・コントラスト・細部も一致するときだけ報告します</translation>
    </message>
    <message>
        <source>Precision level:</source>
        <translation>精度レベル:</translation>
    </message>
    <message>
        <source>Precision level</source>
        <translation>精度レベル</translation>
    </message>
    <message>
        <source>Low</source>
        <translation>低</translation>
    </message>
    <message>
        <source>High</source>
        <translation>高</translation>
    </message>
    <message>
        <source>Ultra</source>
        <translation>最高</translation>
    </message>
    <message>
        <source>Keep the best copy...</source>
        <translation>最良のコピーを残す...</translation>
    </message>
    <message>
        <source> Search for file types </source>
        <translation> 検索するファイルの種類 </translation>
    </message>
    <message>
        <source>Search for file types</source>
        <translation>検索するファイルの種類</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>すべて選択</translation>
    </message>
    <message>
        <source>Deselect All</source>
        <translation>すべて解除</translation>
    </message>
    <message>
        <source> Supported extensions </source>
        <translation> 対応する拡張子 </translation>
    </message>
    <message>
        <source>Supported extensions</source>
        <translation>対応する拡張子</translation>
    </message>
    <message>
        <source>Click a file type above to see the extensions it covers.</source>
        <translation>上のファイルの種類をクリックすると、対応する拡張子が表示されます。</translation>
    </message>
    <message>
        <source> Visible Columns </source>
        <translation> 表示する列 </translation>
    </message>
    <message>
        <source> Auto Size Columns </source>
        <translation> 列幅の自動調整 </translation>
    </message>
    <message>
        <source>Show %1</source>
        <translation>%1 を表示</translation>
    </message>
    <message>
        <source>Auto size %1</source>
        <translation>%1 の幅を自動調整</translation>
    </message>
    <message>
        <source>Preserve group integrity on sort</source>
        <translation>並べ替え時にグループをまとめておく</translation>
    </message>
    <message>
        <source>Normal level works best for common use - do not alter if not necessary.<byte value="xd"/>
The setting is provided for special scientific and medical analysis!<byte value="xd"/>
Every higher setting will increase the scan duration<byte value="xd"/>
and memory usage by 4 times compared to the previous level.</source>
        <translation>通常の用途には「標準」が最適です。必要な場合以外は変更しないでください。<byte value="xd"/>
この設定は特殊な科学・医療分析向けです。<byte value="xd"/>
レベルを 1 つ上げるごとに、スキャン時間と<byte value="xd"/>
メモリ使用量は前のレベルの 4 倍になります。</translation>
    </message>
    <message>
        <source>To enable support for the following image formats:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
you have to install a decoder library that can decode them on your system and then restart the application</source>
        <translation>次の画像形式に対応するには:<byte value="xd"/>
<byte value="xd"/>
%1<byte value="xd"/>
<byte value="xd"/>
それらをデコードできるライブラリをシステムにインストールしてから、アプリケーションを再起動してください</translation>
    </message>
    <message>
        <source>Select cache folder</source>
        <translation>キャッシュフォルダーの選択</translation>
    </message>
    <message>
        <source>A folder name can&apos;t contain any of the following characters: 
<byte value="xd"/> * ? &quot; &lt; &gt; | </source>
        <translation>フォルダー名に次の文字は使えません: 
<byte value="xd"/> * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>At least one file type should be selected.<byte value="xd"/>
JPG format is now automatically selected.</source>
        <translation>ファイルの種類を 1 つ以上選択してください。<byte value="xd"/>
JPG 形式を自動的に選択しました。</translation>
    </message>
</context>
<context>
    <name>TPageOpener</name>
    <message>
        <source>No program to show web pages was found.<byte value="xd"/>
The help file can be opened by hand from:<byte value="xd"/>
%1</source>
        <translation>Web ページを表示するプログラムが見つかりません。<byte value="xd"/>
ヘルプファイルは次の場所から手動で開けます:<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>No program to show web pages was found.<byte value="xd"/>
The web page can be opened by hand from:<byte value="xd"/>
%1</source>
        <translation>Web ページを表示するプログラムが見つかりません。<byte value="xd"/>
Web ページは次の場所から手動で開けます:<byte value="xd"/>
%1</translation>
    </message>
</context>
<context>
    <name>TPairAlignment</name>
    <message>
        <source>turned 90° counter-clockwise</source>
        <translation>反時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>turned 180°</source>
        <translation>180° 回転</translation>
    </message>
    <message>
        <source>turned 90° clockwise</source>
        <translation>時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>mirrored</source>
        <translation>反転</translation>
    </message>
    <message>
        <source>mirrored and turned 90° counter-clockwise</source>
        <translation>反転して反時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>mirrored and turned 180°</source>
        <translation>反転して 180° 回転</translation>
    </message>
    <message>
        <source>mirrored and turned 90° clockwise</source>
        <translation>反転して時計回りに 90° 回転</translation>
    </message>
    <message>
        <source>border cut from the first</source>
        <translation>1 枚目の枠を切り取り</translation>
    </message>
    <message>
        <source>border cut from the second</source>
        <translation>2 枚目の枠を切り取り</translation>
    </message>
    <message>
        <source>, </source>
        <comment>between the parts of a description</comment>
        <translation>、</translation>
    </message>
</context>
<context>
    <name>TPerformQuestion</name>
    <message>
        <source>Move 1 file (%1) to the trash?</source>
        <translation>1 件のファイル（%1）をごみ箱に移動しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Move %Ln files (%1) to the trash?</source>
        <translation>
            <numerusform>%Ln 件のファイル（%1）をごみ箱に移動しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Delete 1 file (%1) for good? It will not go to the trash and cannot be restored.</source>
        <translation>1 件のファイル（%1）を完全に削除しますか? ごみ箱には移動されず、元に戻すことはできません。</translation>
    </message>
    <message numerus="yes">
        <source>Delete %Ln files (%1) for good? They will not go to the trash and cannot be restored.</source>
        <translation>
            <numerusform>%Ln 件のファイル（%1）を完全に削除しますか? ごみ箱には移動されず、元に戻すことはできません。</numerusform>
        </translation>
    </message>
    <message>
        <source>Replace 1 file (%1) with a link to the file of its group that stays unchecked? Only a file whose bytes are still the same is replaced.</source>
        <translation>1 件のファイル（%1）を、グループ内でチェックされずに残るファイルへのリンクに置き換えますか? 内容が同じままのファイルだけが置き換えられます。</translation>
    </message>
    <message numerus="yes">
        <source>Replace %Ln files (%1) with links to the file of each group that stays unchecked? Only files whose bytes are still the same are replaced.</source>
        <translation>
            <numerusform>%Ln 件のファイル（%1）を、各グループでチェックされずに残るファイルへのリンクに置き換えますか? 内容が同じままのファイルだけが置き換えられます。</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>TPreviewForm</name>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Picture</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Auto shrink (Q)</source>
        <translation>縮小 (Q)</translation>
    </message>
    <message>
        <source>Auto stretch (W)</source>
        <translation>拡大 (W)</translation>
    </message>
    <message>
        <source>Smooth resize (E)</source>
        <translation>スムーズ (E)</translation>
    </message>
    <message>
        <source>&lt;  Previous</source>
        <translation>&lt;  前へ</translation>
    </message>
    <message>
        <source>Next  &gt;</source>
        <translation>次へ  &gt;</translation>
    </message>
    <message>
        <source>Mark for deletion</source>
        <translation>削除用にマーク</translation>
    </message>
    <message>
        <source>File not found!</source>
        <translation>ファイルが見つかりません。</translation>
    </message>
    <message>
        <source>%1 - %2 bytes</source>
        <translation>%1 - %2 バイト</translation>
    </message>
    <message>
        <source>Zoom Factor: %1%</source>
        <translation>ズーム倍率: %1%</translation>
    </message>
    <message>
        <source>Do you want to remove the selected file from the list (no files will be deleted)?</source>
        <translation>選択したファイルをリストから削除しますか（ファイル自体は削除されません）?</translation>
    </message>
    <message>
        <source>Do you want to delete the selected file from disk?</source>
        <translation>選択したファイルをディスクから削除しますか?</translation>
    </message>
</context>
<context>
    <name>TProgressDisplay</name>
    <message numerus="yes">
        <source>Building files list... (%Ln files)</source>
        <translation>
            <numerusform>ファイル一覧を作成しています...（%Ln 件）</numerusform>
        </translation>
    </message>
    <message>
        <source>Preprocessing files...(%1%)</source>
        <translation>ファイルを前処理しています...（%1%）</translation>
    </message>
    <message>
        <source>Comparing files... (%1%)</source>
        <translation>ファイルを比較しています...（%1%）</translation>
    </message>
    <message>
        <source>Preparing results... Please wait...</source>
        <translation>結果を準備しています... しばらくお待ちください...</translation>
    </message>
    <message>
        <source>100% done</source>
        <translation>100% 完了</translation>
    </message>
    <message>
        <source>%1% done</source>
        <translation>%1% 完了</translation>
    </message>
</context>
<context>
    <name>TProject</name>
    <message>
        <source>The project is too large for the project file format.</source>
        <translation>プロジェクトが大きすぎて、プロジェクトファイル形式に収まりません。</translation>
    </message>
    <message>
        <source>The project is refused: a path is longer than the system limit of %1 bytes.</source>
        <translation>プロジェクトを読み込めません: パスがシステムの上限 %1 バイトを超えています。</translation>
    </message>
    <message>
        <source>The project is refused: an element has more than %1 attributes, far more than a project holds.</source>
        <translation>プロジェクトを読み込めません: 要素の属性が %1 個を超えており、プロジェクトとしては多すぎます。</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>ファイルを読み込めません: %1</translation>
    </message>
    <message>
        <source>The file is too short to be a project.</source>
        <translation>ファイルが短すぎて、プロジェクトではありません。</translation>
    </message>
    <message>
        <source>The length of the project text does not match the file.</source>
        <translation>プロジェクトのテキストの長さがファイルと一致しません。</translation>
    </message>
    <message>
        <source>The project text is not valid UTF-8.</source>
        <translation>プロジェクトのテキストが有効な UTF-8 ではありません。</translation>
    </message>
    <message>
        <source>The file is not a project (its marker is missing).</source>
        <translation>このファイルはプロジェクトではありません（識別子がありません）。</translation>
    </message>
    <message>
        <source>The project element is missing.</source>
        <translation>プロジェクト要素がありません。</translation>
    </message>
    <message>
        <source>The project text is damaged at line %1, column %2: %3</source>
        <translation>プロジェクトのテキストが %1 行 %2 列目で壊れています: %3</translation>
    </message>
    <message>
        <source>The project is refused at line %1: a path is longer than the system limit of %2 bytes.</source>
        <translation>プロジェクトを読み込めません（%1 行目）: パスがシステムの上限 %2 バイトを超えています。</translation>
    </message>
    <message>
        <source>These files were left out of the project:</source>
        <translation>次のファイルはプロジェクトに含めませんでした:</translation>
    </message>
    <message>
        <source>... and %1 more.</source>
        <translation>...ほか %1 件。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; holds a control character or U+FFFE or U+FFFF, which a project file cannot store.</source>
        <translation>「%1」には制御文字または U+FFFE、U+FFFF が含まれており、プロジェクトファイルに保存できません。</translation>
    </message>
    <message>
        <source>Error while saving %1<byte value="xd"/>
%2</source>
        <translation>%1 の保存中にエラーが発生しました<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Error while opening %1<byte value="xd"/>
%2</source>
        <translation>%1 を開く際にエラーが発生しました<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TProjectCommands</name>
    <message>
        <source>PELRX Files (*.pelrx);;PELDT Files (*.peldt);;All Files (*)</source>
        <translation>PELRX ファイル (*.pelrx);;PELDT ファイル (*.peldt);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>PELRX Files (*.pelrx);;All Files (*)</source>
        <translation>PELRX ファイル (*.pelrx);;すべてのファイル (*)</translation>
    </message>
    <message>
        <source>File %1 doesn&apos;t exist!</source>
        <translation>ファイル %1 が存在しません。</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>プロジェクトを開く</translation>
    </message>
    <message>
        <source>Opening the project...</source>
        <translation>プロジェクトを開いています...</translation>
    </message>
    <message>
        <source>Opening the project</source>
        <translation>プロジェクトを開いています</translation>
    </message>
    <message>
        <source>Save Project As</source>
        <translation>名前を付けてプロジェクトを保存</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
</context>
<context>
    <name>TQuickCheckForm</name>
    <message>
        <source>Quick Check/Uncheck</source>
        <translation>クイックチェック/チェック解除</translation>
    </message>
    <message>
        <source> Items that match the above criteria </source>
        <translation> 上の条件に一致する項目 </translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message>
        <source>Uncheck</source>
        <translation>チェック解除</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source> Regardless of the above options </source>
        <translation> 上のオプションに関係なく </translation>
    </message>
    <message>
        <source>Check All</source>
        <translation>すべてチェック</translation>
    </message>
    <message>
        <source>Uncheck All</source>
        <translation>すべてのチェックを外す</translation>
    </message>
    <message>
        <source>Check All Except First in Group</source>
        <translation>各グループの先頭以外をすべてチェック</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Files in the following folders</source>
        <translation>次のフォルダー内のファイル</translation>
    </message>
    <message>
        <source>Files with extensions</source>
        <translation>次の拡張子のファイル</translation>
    </message>
    <message>
        <source>Size smaller than:</source>
        <translation>サイズが次より小さい:</translation>
    </message>
    <message>
        <source>Size bigger than:</source>
        <translation>サイズが次より大きい:</translation>
    </message>
    <message>
        <source>Created before:</source>
        <translation>次より前に作成:</translation>
    </message>
    <message>
        <source>Created after:</source>
        <translation>次より後に作成:</translation>
    </message>
    <message>
        <source>File names containing (separate with | )</source>
        <translation>次を含むファイル名（| で区切る）</translation>
    </message>
    <message>
        <source>File name words</source>
        <translation>ファイル名の語</translation>
    </message>
    <message>
        <source>Supports wildcards, e.g. DSC???? or DSC*
Use | as file names separator</source>
        <translation>ワイルドカードが使えます（例: DSC???? や DSC*）
ファイル名は | で区切ります</translation>
    </message>
</context>
<context>
    <name>TRenameFileForm</name>
    <message>
        <source>Rename File</source>
        <translation>ファイル名の変更</translation>
    </message>
    <message>
        <source>Old File Name:</source>
        <translation>元のファイル名:</translation>
    </message>
    <message>
        <source>Old Extension:</source>
        <translation>元の拡張子:</translation>
    </message>
    <message>
        <source>New File Name:</source>
        <translation>新しいファイル名:</translation>
    </message>
    <message>
        <source>New Extension:</source>
        <translation>新しい拡張子:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TResultForm</name>
    <message>
        <source>Scan Finished</source>
        <translation>スキャン完了</translation>
    </message>
    <message>
        <source>Scan results</source>
        <translation>スキャン結果</translation>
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
            <numerusform>+%Ln 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln secs</source>
        <translation>
            <numerusform>%Ln 秒</numerusform>
        </translation>
    </message>
    <message>
        <source>File name</source>
        <translation>ファイル名</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>縦横のサイズ</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>ファイルサイズ</translation>
    </message>
    <message>
        <source>EXIF Date/Time</source>
        <translation>EXIF 日時</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日時</translation>
    </message>
    <message>
        <source>Similarity</source>
        <translation>類似度</translation>
    </message>
    <message>
        <source>Group</source>
        <translation>グループ</translation>
    </message>
    <message>
        <source>%1 (back)</source>
        <translation>%1（復帰）</translation>
    </message>
</context>
<context>
    <name>TResultsExport</name>
    <message>
        <source>Cannot export the results to %1<byte value="xd"/>
%2</source>
        <translation>結果を %1 にエクスポートできません<byte value="xd"/>
%2</translation>
    </message>
</context>
<context>
    <name>TResultsModel</name>
    <message>
        <source>Shot in a series with another file of this group (taken seconds apart): a picture of its own, not a copy</source>
        <translation>このグループの別のファイルと連写で撮影されています（数秒差）: 別の写真であり、コピーではありません</translation>
    </message>
    <message>
        <source>Auto-check left this file unchecked: no file of its group that stays unchecked shows the same picture</source>
        <translation>自動チェックはこのファイルをチェックしませんでした: グループ内でチェックされずに残るファイルに同じ画像がありません</translation>
    </message>
    <message>
        <source>Checked</source>
        <translation>チェック済み</translation>
    </message>
    <message>
        <source>Not checked</source>
        <translation>未チェック</translation>
    </message>
    <message>
        <source>Back in the list: a new file matches files of this group that you marked as not duplicates of each other</source>
        <translation>一覧に戻りました: 互いに重複ではないと判定したこのグループのファイルに、新しいファイルが一致しました</translation>
    </message>
</context>
<context>
    <name>TResultsPanel</name>
    <message>
        <source>You have checked some images manually.<byte value="xd"/>
This operation may uncheck some of them.<byte value="xd"/>
<byte value="xd"/>
%1</source>
        <translation>一部の画像を手動でチェックしています。<byte value="xd"/>
この操作でその一部のチェックが外れることがあります。<byte value="xd"/>
<byte value="xd"/>
%1</translation>
    </message>
    <message>
        <source>Duplicates</source>
        <translation>重複</translation>
    </message>
    <message>
        <source>Uncheck Group</source>
        <translation>グループのチェックを外す</translation>
    </message>
    <message>
        <source>All Except Excluded</source>
        <translation>除外以外すべて</translation>
    </message>
    <message>
        <source>Are you sure you want to check all except the excluded images?</source>
        <translation>除外された画像以外をすべてチェックしますか?</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>選択した項目</translation>
    </message>
    <message>
        <source>All in This Folder</source>
        <translation>このフォルダー内すべて</translation>
    </message>
    <message>
        <source>All in This Folder and Subfolders</source>
        <translation>このフォルダーとサブフォルダー内すべて</translation>
    </message>
    <message>
        <source>Uncheck Selected</source>
        <translation>選択した項目のチェックを外す</translation>
    </message>
    <message>
        <source>Are you sure you want to uncheck the selected images?</source>
        <translation>選択した画像のチェックを外しますか?</translation>
    </message>
    <message>
        <source>Invert Selected</source>
        <translation>選択した項目を反転</translation>
    </message>
    <message>
        <source>Are you sure you want to invert the checked state of the selected images?</source>
        <translation>選択した画像のチェック状態を反転しますか?</translation>
    </message>
    <message>
        <source>Check</source>
        <translation>チェック</translation>
    </message>
    <message numerus="yes">
        <source>Check the files to be moved/deleted: %Ln files checked (%1) / Duplicated files: %2 (%3)</source>
        <translation>
            <numerusform>移動・削除するファイルをチェックしてください: %Ln 件チェック済み（%1）/ 重複ファイル: %2 件（%3）</numerusform>
        </translation>
    </message>
    <message>
        <source>Preparing results...</source>
        <translation>結果を準備しています...</translation>
    </message>
    <message>
        <source>Do you want to use auto check?</source>
        <translation>自動チェックを使いますか?</translation>
    </message>
    <message>
        <source>There is nothing to select - you have disabled auto-check for all folders in the folders list.</source>
        <translation>選択できるものがありません。フォルダー一覧のすべてのフォルダーで自動チェックを無効にしています。</translation>
    </message>
    <message>
        <source>You have checked some images manually.<byte value="xd"/>
Are you sure you want to uncheck all images?</source>
        <translation>一部の画像を手動でチェックしています。<byte value="xd"/>
すべての画像のチェックを外しますか?</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>エクスポート</translation>
    </message>
    <message>
        <source>CSV Files (*.csv);;All Files (*)</source>
        <translation>CSV ファイル (*.csv);;すべてのファイル (*)</translation>
    </message>
</context>
<context>
    <name>TResultsPopup</name>
    <message>
        <source>Open</source>
        <translation>開く</translation>
    </message>
    <message>
        <source>Open with Associated Program</source>
        <translation>関連付けられたプログラムで開く</translation>
    </message>
    <message>
        <source>Compare...</source>
        <translation>比較...</translation>
    </message>
    <message>
        <source>Rename...</source>
        <translation>名前の変更...</translation>
    </message>
    <message>
        <source>Remove from List...</source>
        <translation>リストから削除...</translation>
    </message>
    <message>
        <source>Remove Group from List...</source>
        <translation>グループをリストから削除...</translation>
    </message>
    <message>
        <source>Locate in File Manager</source>
        <translation>ファイルマネージャーで表示</translation>
    </message>
    <message>
        <source>Select Checked</source>
        <translation>チェック済みを選択</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>プロパティ</translation>
    </message>
    <message>
        <source>No program could open %1</source>
        <translation>%1 を開けるプログラムがありません</translation>
    </message>
    <message>
        <source>Do you want to remove the selected items from the list (no files will be deleted)?</source>
        <translation>選択した項目をリストから削除しますか（ファイル自体は削除されません）?</translation>
    </message>
    <message>
        <source>Do you want to remove the selected item&apos;s group from the list (no files will be deleted)?</source>
        <translation>選択した項目のグループをリストから削除しますか（ファイル自体は削除されません）?</translation>
    </message>
    <message>
        <source>No file manager answered to show the properties of %1</source>
        <translation>%1 のプロパティを表示するよう求めましたが、ファイルマネージャーが応答しませんでした</translation>
    </message>
    <message>
        <source>%1 is in a protected folder and cannot be renamed.</source>
        <translation>%1 は保護されたフォルダーにあるため、名前を変更できません。</translation>
    </message>
    <message>
        <source>Not a Duplicate</source>
        <translation>重複ではない</translation>
    </message>
    <message>
        <source>Whole Group Not a Duplicate</source>
        <translation>グループ全体が重複ではない</translation>
    </message>
</context>
<context>
    <name>TResultsSorter</name>
    <message>
        <source>Items are sorted without breaking the groups.<byte value="xd"/>
If you want to sort regardless of the groups, go to File-&gt;Options-&gt;Columns and un-tick &quot;Preserve group integrity on sort&quot;.</source>
        <translation>項目はグループを崩さずに並べ替えられます。<byte value="xd"/>
グループに関係なく並べ替えるには、ファイル-&gt;オプション-&gt;列 で「並べ替え時にグループをまとめておく」のチェックを外してください。</translation>
    </message>
</context>
<context>
    <name>TReviewPanels</name>
    <message>
        <source>Autocheck &amp;&amp; Delete / Move or Copy</source>
        <translation>自動チェックと削除・移動・コピー</translation>
    </message>
    <message>
        <source>Results and review</source>
        <translation>結果と確認</translation>
    </message>
</context>
<context>
    <name>TRuleControls</name>
    <message>
        <source>%1 number</source>
        <translation>%1 の数値</translation>
    </message>
    <message>
        <source>%1 unit</source>
        <translation>%1 の単位</translation>
    </message>
    <message>
        <source>Bytes</source>
        <translation>バイト</translation>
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
        <translation>%1 の日付</translation>
    </message>
</context>
<context>
    <name>TScanController</name>
    <message>
        <source>Please add at least one folder to scan.</source>
        <translation>スキャンするフォルダーを 1 つ以上追加してください。</translation>
    </message>
    <message>
        <source>Starting a new scan will clear the current results.<byte value="xd"/>
Do you want to continue?</source>
        <translation>新しいスキャンを始めると、現在の結果は消去されます。<byte value="xd"/>
続行しますか?</translation>
    </message>
    <message>
        <source>Aborted by user...</source>
        <translation>ユーザーが中止しました...</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>確認</translation>
    </message>
    <message>
        <source>Do you want to stop the current operation?</source>
        <translation>実行中の操作を停止しますか?</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>Scan finished.</source>
        <translation>スキャンが完了しました。</translation>
    </message>
    <message>
        <source>Aborted by user.</source>
        <translation>ユーザーが中止しました。</translation>
    </message>
    <message>
        <source>After completing your move/delete operations, perform the following actions in order to refresh the missing entries:<byte value="xd"/>
<byte value="xd"/>
- Start Adobe Lightroom<byte value="xd"/>
- Select all catalog folders<byte value="xd"/>
- Select &quot;Synchronize Folder...&quot; from the popup menu</source>
        <translation>移動・削除の操作が終わったら、欠けた項目を更新するために次の操作を行ってください:<byte value="xd"/>
<byte value="xd"/>
- Adobe Lightroom を起動する<byte value="xd"/>
- カタログのすべてのフォルダーを選択する<byte value="xd"/>
- ポップアップメニューから「フォルダーを同期...」を選ぶ</translation>
    </message>
    <message>
        <source>Reading the catalog...</source>
        <translation>カタログを読み込んでいます...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Reading the catalog</source>
        <translation>カタログを読み込んでいます</translation>
    </message>
    <message>
        <source>Lightroom catalog file doesn&apos;t exist.</source>
        <translation>Lightroom のカタログファイルが存在しません。</translation>
    </message>
    <message>
        <source>The catalog contains less than 2 files.</source>
        <translation>カタログに含まれるファイルが 2 件未満です。</translation>
    </message>
</context>
<context>
    <name>TScanPanel</name>
    <message>
        <source>Visual Compare</source>
        <translation>画像の比較</translation>
    </message>
    <message>
        <source>100% Identical Files (Fast)</source>
        <translation>100% 同一のファイル（高速）</translation>
    </message>
    <message>
        <source>File Size (equal file sizes)</source>
        <translation>ファイルサイズ（同じサイズ）</translation>
    </message>
    <message>
        <source>EXIF Date Time Original</source>
        <translation>EXIF 撮影日時（オリジナル）</translation>
    </message>
    <message>
        <source>Compare EXIF Tag</source>
        <translation>EXIF タグを比較</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Method:</source>
        <translation>方法:</translation>
    </message>
    <message>
        <source>Method</source>
        <translation>方法</translation>
    </message>
    <message>
        <source>Tag Name:</source>
        <translation>タグ名:</translation>
    </message>
    <message>
        <source>Tag Name</source>
        <translation>タグ名</translation>
    </message>
    <message>
        <source>Similarity:</source>
        <translation>類似度:</translation>
    </message>
    <message>
        <source>% (or above)</source>
        <translation>%（以上）</translation>
    </message>
    <message>
        <source>After scan:</source>
        <translation>スキャン後:</translation>
    </message>
    <message>
        <source>After scan</source>
        <translation>スキャン後</translation>
    </message>
    <message>
        <source>Difference:</source>
        <translation>差:</translation>
    </message>
    <message>
        <source>Difference in seconds</source>
        <translation>秒単位の差</translation>
    </message>
    <message>
        <source>second(s)</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Similarity in percent</source>
        <translation>類似度（パーセント）</translation>
    </message>
    <message>
        <source>Filter is ON</source>
        <translation>フィルターはオン</translation>
    </message>
    <message>
        <source>Filter is OFF</source>
        <translation>フィルターはオフ</translation>
    </message>
</context>
<context>
    <name>TScanReport</name>
    <message>
        <source>Scan finished.</source>
        <translation>スキャンが完了しました。</translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate groups found.</source>
        <translation>
            <numerusform>%Ln 個の重複グループが見つかりました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%Ln duplicate files found.</source>
        <translation>
            <numerusform>%Ln 件の重複ファイルが見つかりました。</numerusform>
        </translation>
    </message>
    <message>
        <source>*** ERROR: Corrupt image files:</source>
        <translation>*** エラー: 破損した画像ファイル:</translation>
    </message>
    <message>
        <source>*** ERROR: Cannot read file (Access denied):</source>
        <translation>*** エラー: ファイルを読み込めません（アクセス拒否）:</translation>
    </message>
</context>
<context>
    <name>TSearchForm</name>
    <message>
        <source>All Supported Formats</source>
        <translation>対応するすべての形式</translation>
    </message>
    <message>
        <source>Web Images (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp)</source>
        <translation>Web 画像 (*.jpg; *.jpeg; *.jif; *.jfif; *.gif; *.png; *.webp)</translation>
    </message>
    <message>
        <source>JPEG Images (*.jpg; *.jpeg; *.jpe; *.jif; *.jfif)</source>
        <translation>JPEG 画像 (*.jpg; *.jpeg; *.jpe; *.jif; *.jfif)</translation>
    </message>
    <message>
        <source>GIF Images (*.gif)</source>
        <translation>GIF 画像 (*.gif)</translation>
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
        <translation>TIFF 画像 (*.tif; *.tiff; *.fax; *.g3n; *.g3f; *.xif)</translation>
    </message>
    <message>
        <source>Windows Bitmap (*.bmp; *.dib; *.rle)</source>
        <translation>Windows ビットマップ (*.bmp; *.dib; *.rle)</translation>
    </message>
    <message>
        <source>PaintBrush (*.pcx)</source>
        <translation>PaintBrush (*.pcx)</translation>
    </message>
    <message>
        <source>Camera RAW images (*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2;*.dng;*.erf;*.mef;*.arw)</source>
        <translation>カメラ RAW 画像 (*.crw;*.cr2;*.nef;*.raw;*.pef;*.raf;*.x3f;*.bay;*.orf;*.srf;*.mrw;*.dcr;*.sr2;*.dng;*.erf;*.mef;*.arw)</translation>
    </message>
    <message>
        <source>Adobe Photoshop Files (*.psd)</source>
        <translation>Adobe Photoshop ファイル (*.psd)</translation>
    </message>
    <message>
        <source>WebP Files (*.webp)</source>
        <translation>WebP ファイル (*.webp)</translation>
    </message>
    <message>
        <source>HEIC Files (*.heic; *.heif)</source>
        <translation>HEIC ファイル (*.heic; *.heif)</translation>
    </message>
    <message>
        <source>All Files</source>
        <translation>すべてのファイル</translation>
    </message>
    <message>
        <source>Search For Images</source>
        <translation>画像の検索</translation>
    </message>
    <message>
        <source>     Hint: Add the folders that will be searched in the folders list inside the main window</source>
        <translation>     ヒント: 検索するフォルダーはメインウィンドウのフォルダー一覧に追加してください</translation>
    </message>
    <message>
        <source> Sample Images </source>
        <translation> サンプル画像 </translation>
    </message>
    <message>
        <source>Sample Images</source>
        <translation>サンプル画像</translation>
    </message>
    <message>
        <source>Add Image</source>
        <translation>画像を追加</translation>
    </message>
    <message>
        <source>Remove Image</source>
        <translation>画像を削除</translation>
    </message>
    <message>
        <source>Clear List</source>
        <translation>リストを消去</translation>
    </message>
    <message>
        <source>Usage Tutorial</source>
        <translation>使い方</translation>
    </message>
    <message>
        <source>Start Search</source>
        <translation>検索開始</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>閉じる</translation>
    </message>
    <message>
        <source>Selected image</source>
        <translation>選択した画像</translation>
    </message>
    <message>
        <source>Please add some sample images you want to search for.</source>
        <translation>検索したいサンプル画像を追加してください。</translation>
    </message>
</context>
<context>
    <name>TSelectCatalogForm</name>
    <message>
        <source>Scan Lightroom Catalog</source>
        <translation>Lightroom カタログのスキャン</translation>
    </message>
    <message>
        <source>Select Lightroom catalog (*.lrcat)</source>
        <translation>Lightroom カタログを選択 (*.lrcat)</translation>
    </message>
    <message>
        <source>Lightroom catalog file</source>
        <translation>Lightroom カタログファイル</translation>
    </message>
    <message>
        <source>Browse...</source>
        <translation>参照...</translation>
    </message>
    <message>
        <source>Browse for the catalog</source>
        <translation>カタログを参照</translation>
    </message>
    <message>
        <source>Scan</source>
        <translation>スキャン</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>*.lrcat</source>
        <translation>*.lrcat</translation>
    </message>
    <message>
        <source>Please select Lightroom catalog file name.</source>
        <translation>Lightroom カタログファイルの名前を選択してください。</translation>
    </message>
    <message>
        <source>Lightroom catalog file doesn&apos;t exist.</source>
        <translation>Lightroom のカタログファイルが存在しません。</translation>
    </message>
</context>
<context>
    <name>TSettings</name>
    <message>
        <source>You don&apos;t have permissions to log-off or shutdown the system!<byte value="xd"/>
Please change the after scan setting.</source>
        <translation>ログオフまたはシャットダウンする権限がありません。<byte value="xd"/>
「スキャン後」の設定を変更してください。</translation>
    </message>
    <message>
        <source>The stored cache name &quot;%1&quot; cannot be used, the cache &quot;Default&quot; is used instead.<byte value="xd"/>
%2</source>
        <translation>保存されているキャッシュ名「%1」は使えないため、キャッシュ「Default」を使います。<byte value="xd"/>
%2</translation>
    </message>
    <message>
        <source>Hibernate is not supported on this system!<byte value="xd"/>
Please change the after scan setting.</source>
        <translation>このシステムでは休止状態を使えません。<byte value="xd"/>
「スキャン後」の設定を変更してください。</translation>
    </message>
</context>
<context>
    <name>TShutForm</name>
    <message>
        <source>Program will close after %d sec...</source>
        <translation>%d 秒後にプログラムを終了します...</translation>
    </message>
    <message>
        <source>System log off after %d sec...</source>
        <translation>%d 秒後にログオフします...</translation>
    </message>
    <message>
        <source>System stand-by after %d sec...</source>
        <translation>%d 秒後にスタンバイします...</translation>
    </message>
    <message>
        <source>System hibernate after %d sec...</source>
        <translation>%d 秒後に休止状態にします...</translation>
    </message>
    <message>
        <source>System shut down after %d sec...</source>
        <translation>%d 秒後にシャットダウンします...</translation>
    </message>
    <message>
        <source>Display Results</source>
        <translation>結果を表示</translation>
    </message>
    <message>
        <source>Save project and display results</source>
        <translation>プロジェクトを保存して結果を表示</translation>
    </message>
    <message>
        <source>Save project and close application</source>
        <translation>プロジェクトを保存してアプリケーションを終了</translation>
    </message>
    <message>
        <source>Save project and Logoff Computer</source>
        <translation>プロジェクトを保存してログオフ</translation>
    </message>
    <message>
        <source>Save project and Stand-by Computer</source>
        <translation>プロジェクトを保存してスタンバイ</translation>
    </message>
    <message>
        <source>Save project and Hibernate Computer</source>
        <translation>プロジェクトを保存して休止状態</translation>
    </message>
    <message>
        <source>Save project and Shutdown Computer</source>
        <translation>プロジェクトを保存してシャットダウン</translation>
    </message>
    <message>
        <source>Warning</source>
        <translation>警告</translation>
    </message>
    <message>
        <source>You have set the &apos;After scan&apos; option to <byte value="xd"/>
&apos;%1&apos;<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
Press Cancel button to abort.</source>
        <translation>「スキャン後」のオプションが <byte value="xd"/>
「%1」に設定されています<byte value="xd"/>
<byte value="xd"/>
%2<byte value="xd"/>
<byte value="xd"/>
中止するには「キャンセル」を押してください。</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>TStatusArea</name>
    <message>
        <source>Status</source>
        <translation>状態</translation>
    </message>
    <message>
        <source>Progress:</source>
        <translation>進行状況:</translation>
    </message>
    <message>
        <source>Progress</source>
        <translation>進行状況</translation>
    </message>
</context>
<context>
    <name>TStorage</name>
    <message>
        <source>Cache name cannot be empty string.</source>
        <translation>キャッシュ名を空にはできません。</translation>
    </message>
    <message>
        <source>Cache name cannot contain any of the following characters: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </source>
        <translation>キャッシュ名に次の文字は使えません: 
<byte value="xd"/> / \ : * ? &quot; &lt; &gt; | </translation>
    </message>
    <message>
        <source>Cache name cannot contain &quot;..&quot;.</source>
        <translation>キャッシュ名に「..」は使えません。</translation>
    </message>
    <message>
        <source>Cannot create cache folder: %1</source>
        <translation>キャッシュフォルダーを作成できません: %1</translation>
    </message>
    <message>
        <source>Cache file is in use by another scan or batch run: %1</source>
        <translation>キャッシュファイルは別のスキャンまたはバッチ実行で使用中です: %1</translation>
    </message>
    <message>
        <source>Cannot write cache file: %1</source>
        <translation>キャッシュファイルに書き込めません: %1</translation>
    </message>
    <message>
        <source>Cannot open cache file: %1</source>
        <translation>キャッシュファイルを開けません: %1</translation>
    </message>
    <message>
        <source>Error while saving cache file in folder: %1</source>
        <translation>キャッシュファイルをフォルダーに保存中にエラーが発生しました: %1</translation>
    </message>
    <message>
        <source>%1<byte value="xd"/>
Please go to Options and set a valid path and make sure that the user account used to start PELRX has sufficient privileges to write in it.<byte value="xd"/>
Note that the root account may not necessarily have sufficient privileges to access a network location or a path on external drive created on another machine or by other user.<byte value="xd"/>
This means that running PELRX as root does not imply that it will have access to all locations.<byte value="xd"/>
<byte value="xd"/>
Error : 0x%2 - %3</source>
        <translation>%1<byte value="xd"/>
オプションで有効なパスを設定し、PELRX を起動したユーザーアカウントにそこへ書き込む権限があることを確認してください。<byte value="xd"/>
root アカウントでも、別のマシンや別のユーザーが作成したネットワーク上の場所や外付けドライブ上のパスにアクセスできるとは限りません。<byte value="xd"/>
つまり、PELRX を root で実行しても、すべての場所にアクセスできるわけではありません。<byte value="xd"/>
<byte value="xd"/>
エラー: 0x%2 - %3</translation>
    </message>
</context>
<context>
    <name>TTrash</name>
    <message>
        <source>Cannot move %1 to the trash: %2</source>
        <translation>%1 をごみ箱に移動できません: %2</translation>
    </message>
    <message>
        <source>no usable trash folder on its file system</source>
        <translation>このファイルシステムには使えるごみ箱がありません</translation>
    </message>
    <message>
        <source>no free name in the trash</source>
        <translation>ごみ箱に空いている名前がありません</translation>
    </message>
</context>
<context>
    <name>TTrayControl</name>
    <message>
        <source>%1 is still running
Click on its icon in the system tray to restore.</source>
        <translation>%1 は実行中です
システムトレイのアイコンをクリックすると元に戻ります。</translation>
    </message>
</context>
<context>
    <name>TUndoCommand</name>
    <message>
        <source>Put back the file moved to the trash on %1?</source>
        <translation>%1 にごみ箱へ移動したファイルを元に戻しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files moved to the trash on %1?</source>
        <translation>
            <numerusform>%1 にごみ箱へ移動した %n 件のファイルを元に戻しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Put back the file moved to %1 on %2?</source>
        <translation>%2 に %1 へ移動したファイルを元に戻しますか?</translation>
    </message>
    <message numerus="yes">
        <source>Put back the %n files moved to %1 on %2?</source>
        <translation>
            <numerusform>%2 に %1 へ移動した %n 件のファイルを元に戻しますか?</numerusform>
        </translation>
    </message>
    <message>
        <source>Each file goes back to where it was; a file that has taken its place is never overwritten.</source>
        <translation>各ファイルは元の場所に戻ります。その場所にある別のファイルが上書きされることはありません。</translation>
    </message>
    <message>
        <source>These files could not be put back:</source>
        <translation>次のファイルは元に戻せませんでした:</translation>
    </message>
    <message numerus="yes">
        <source>... and %n more</source>
        <translation>
            <numerusform>...ほか %n 件</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n files put back.</source>
        <translation>
            <numerusform>%n 件中 %1 件を元に戻しました。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n could not be put back.</source>
        <translation>
            <numerusform>%n 件は元に戻せませんでした。</numerusform>
        </translation>
    </message>
    <message>
        <source>They were not in the results shown now.</source>
        <translation>現在表示している結果には含まれていませんでした。</translation>
    </message>
    <message>
        <source>The action journal cannot be opened:</source>
        <translation>操作の記録を開けません:</translation>
    </message>
    <message>
        <source>There is no trash or move to undo. A deletion for good cannot be undone, and copies are left as they are.</source>
        <translation>元に戻せるごみ箱への移動や移動はありません。完全な削除は元に戻せず、コピーはそのまま残ります。</translation>
    </message>
</context>
<context>
    <name>TWindowCaption</name>
    <message>
        <source>(%1% done) - %2 - Press ESC to abort</source>
        <translation>（%1% 完了）- %2 - Esc キーで中止</translation>
    </message>
    <message>
        <source>(100% done) - %1</source>
        <translation>（100% 完了）- %1</translation>
    </message>
</context>
</TS>
