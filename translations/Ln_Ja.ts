<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>CBatchRun</name>
    <message>
        <source>Failed to load</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Process started at %1</source>
        <translation>処理開始: %1</translation>
    </message>
    <message>
        <source>Processing %1 images with %2 graphical filter(s) per image.</source>
        <translation>%1 枚の画像を処理しています (1 枚あたりのフィルター数: %2)。</translation>
    </message>
    <message>
        <source>Creating a single multi-page document.</source>
        <translation>複数ページの文書を 1 つ作成しています。</translation>
    </message>
    <message>
        <source>System: %1 CPU core(s) detected.</source>
        <translation>システム: CPU コアを %1 個検出しました。</translation>
    </message>
    <message>
        <source>Launching %1 thread(s) of execution.</source>
        <translation>%1 個の実行スレッドを起動しています。</translation>
    </message>
    <message>
        <source>Process interrupted by the user.</source>
        <translation>ユーザーが処理を中断しました。</translation>
    </message>
    <message>
        <source>Warning: Process completed with %1 errors. For details see the log above.</source>
        <translation>警告: %1 件のエラーがありましたが処理は完了しました。詳細は上のログをご覧ください。</translation>
    </message>
    <message>
        <source>Process completed without errors.</source>
        <translation>処理はエラーなしで完了しました。</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>経過時間</translation>
    </message>
    <message>
        <source>Uploading to </source>
        <translation>アップロード先: </translation>
    </message>
    <message>
        <source>Successfully uploaded %1 picture(s).<byte value="xd"/>
</source>
        <translation>%1 枚の画像をアップロードしました。</translation>
    </message>
    <message>
        <source>Deleting temporary files...</source>
        <translation>一時ファイルを削除しています...</translation>
    </message>
    <message>
        <source>Upload completed.</source>
        <translation>アップロードが完了しました。</translation>
    </message>
    <message>
        <source>Upload failed.</source>
        <translation>アップロードに失敗しました。</translation>
    </message>
    <message>
        <source>Nothing to upload: no photo has a result.</source>
        <translation>アップロードするものがありません: 結果のある写真がありません。</translation>
    </message>
    <message>
        <source>Waiting for the mail client...</source>
        <translation>メールソフトの応答を待っています...</translation>
    </message>
</context>
<context>
    <name>CCheckNew</name>
    <message>
        <source>Check for New Version</source>
        <translation>新しいバージョンの確認</translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation>起動時に新しいバージョンを確認する</translation>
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
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Glimmerset will now check if a newer version of the program is available. No information about you or your computer will be sent to our servers. Please select &apos;Yes&apos; if a firewall warning will be displayed.</source>
        <translation>Glimmerset は新しいバージョンが公開されているかを確認します。お客様やお使いのコンピューターに関する情報がサーバーに送信されることはありません。ファイアウォールの警告が表示された場合は「はい」を選択してください。</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>更新</translation>
    </message>
    <message>
        <source>A newer version of Glimmerset is available for download.</source>
        <translation>Glimmerset の新しいバージョンをダウンロードできます。</translation>
    </message>
    <message>
        <source>Note: You can update to the latest version of Glimmerset free of charge!

Update Instructions:
1. Click on &apos;Update&apos; to launch the download of the new setup file
2. After completing the download, launch the setup and follow the instruction on screen</source>
        <translation>注: Glimmerset の最新バージョンへの更新は無料です。

更新の手順:
1. 「更新」をクリックして新しいセットアップファイルをダウンロードします
2. ダウンロードが終わったらセットアップを起動し、画面の指示に従ってください</translation>
    </message>
    <message>
        <source>You already have the latest version of Glimmerset installed on your computer.<byte value="xd"/>
Please check back in a few weeks.</source>
        <translation>お使いのコンピューターには最新バージョンの Glimmerset がインストールされています。</translation>
    </message>
    <message>
        <source>This is the version you have installed on your computer.</source>
        <translation>これはお使いのコンピューターにインストールされているバージョンです。</translation>
    </message>
    <message>
        <source>We are unable to access Glimmerset&apos;s site. Your firewall may be blocking this connection. Please check your firewall&apos;s settings and try again.

In case you don&apos;t want Glimmerset to automatically check for updates at startup please disable the checkbox below.</source>
        <translation>Glimmerset のサイトにアクセスできません。ファイアウォールがこの接続をブロックしている可能性があります。ファイアウォールの設定を確認して、もう一度お試しください。

起動時に自動で更新を確認しない場合は、下のチェックボックスをオフにしてください。</translation>
    </message>
</context>
<context>
    <name>CControlImageThread</name>
    <message>
        <source>Loading</source>
        <translation>読み込み中</translation>
    </message>
    <message>
        <source>Applying &apos;%1&apos; filter</source>
        <translation>フィルター「%1」を適用中</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>ズーム中</translation>
    </message>
</context>
<context>
    <name>CDialogAbout</name>
    <message>
        <source>About</source>
        <translation>バージョン情報</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>謝辞</translation>
    </message>
    <message>
        <source>This product was created using the Qt framework (LGPL license)</source>
        <translation>この製品は Qt フレームワーク (LGPL ライセンス) を使用して作成されています</translation>
    </message>
    <message>
        <source>This product includes the ImageMagick library</source>
        <translation>この製品には ImageMagick ライブラリが含まれています</translation>
    </message>
    <message>
        <source>This product includes the LibRaw library (LGPL license)</source>
        <translation>この製品には LibRaw ライブラリ (LGPL ライセンス) が含まれています</translation>
    </message>
    <message>
        <source>This product includes the libexif library (LGPL license)</source>
        <translation>この製品には libexif ライブラリ (LGPL ライセンス) が含まれています</translation>
    </message>
    <message>
        <source>This product includes the curl library</source>
        <translation>この製品には curl ライブラリが含まれています</translation>
    </message>
    <message>
        <source>This product includes software developed by the OpenSSL</source>
        <translation>この製品には OpenSSL プロジェクトが開発したソフトウェアが含まれています</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>バージョン</translation>
    </message>
</context>
<context>
    <name>CDialogAskReview</name>
    <message>
        <source>Feedback Request</source>
        <translation>ご意見のお願い</translation>
    </message>
    <message>
        <source>Thank you for using Glimmerset. If you are encountering problems, need support or have suggestions for us, please let us know.</source>
        <translation>Glimmerset をご利用いただきありがとうございます。問題が起きた場合やサポートが必要な場合、ご提案がある場合はお知らせください。</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>サポートに連絡</translation>
    </message>
    <message>
        <source>If you are enjoying Glimmerset we will greatly appreciate a review on the Mac App Store.</source>
        <translation>Glimmerset を気に入っていただけましたら、Mac App Store でのレビューをお願いいたします。</translation>
    </message>
    <message>
        <source>Review on App Store</source>
        <translation>App Store でレビュー</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>CDialogFilterSelection</name>
    <message>
        <source>Select Filter</source>
        <translation>フィルターの選択</translation>
    </message>
    <message>
        <source>All Filters</source>
        <translation>すべてのフィルター</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>Decorate</source>
        <translation>装飾</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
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
        <source>No filter selected</source>
        <translation>フィルターが選択されていません</translation>
    </message>
</context>
<context>
    <name>CDialogFont</name>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>太字</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>斜体</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>下線</translation>
    </message>
    <message>
        <source>Strike Out</source>
        <translation>取り消し線</translation>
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
    <name>CDialogGSWarning</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Glimmerset cannot read %1 documents.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Glimmerset は %1 文書を読み込めません。</translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation>%1 文書を読み込むには、お使いのコンピューターに Ghostscript がインストールされている必要があります。</translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation>GhostScript をダウンロード</translation>
    </message>
</context>
<context>
    <name>CDialogOverwrite</name>
    <message>
        <source>Overwrite?</source>
        <translation>上書きしますか?</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>はい(&amp;E)</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>いいえ(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>名前を変更(&amp;R)</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>全てはい(&amp;Y)</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>全ていいえ(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>中止(&amp;A)</translation>
    </message>
    <message>
        <source>Image %1
already exists, do you want to overwrite it?</source>
        <translation>画像 %1
は既に存在します。上書きしますか?</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
</context>
<context>
    <name>CDialogOverwriteRename</name>
    <message>
        <source>Rename Photo</source>
        <translation>写真の名前を変更</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>新しい名前:</translation>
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
        <source>A photo with the same name already exists</source>
        <translation>同じ名前の写真が既に存在します</translation>
    </message>
</context>
<context>
    <name>CDialogProfileSave</name>
    <message>
        <source>Profile&apos;s Properties</source>
        <translation>プロファイルのプロパティ</translation>
    </message>
    <message>
        <source>Specify a name and description for this profile</source>
        <translation>このプロファイルの名前と説明を入力してください</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>説明</translation>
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
        <source>Please specify a name for the new profile</source>
        <translation>新しいプロファイルの名前を入力してください</translation>
    </message>
</context>
<context>
    <name>CDialogProfileSelection</name>
    <message>
        <source>Profiles</source>
        <translation>プロファイル</translation>
    </message>
    <message>
        <source>All Profiles</source>
        <translation>すべてのプロファイル</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>マイ プロファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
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
        <source>No profile selected</source>
        <translation>プロファイルが選択されていません</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>削除(&amp;R)</translation>
    </message>
    <message>
        <source>The profile file could not be changed:
%1</source>
        <translation>プロファイルファイルを変更できませんでした:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>このプロファイルを削除してもよろしいですか?</translation>
    </message>
</context>
<context>
    <name>CDialogRename</name>
    <message>
        <source>Edit Names</source>
        <translation>名前の編集</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>キーワード</translation>
    </message>
    <message>
        <source>Add a keyword</source>
        <translation>キーワードを追加</translation>
    </message>
    <message>
        <source>Remove the last keyword</source>
        <translation>最後のキーワードを削除</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>プレビュー</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>大文字/小文字</translation>
    </message>
    <message>
        <source>Change cases to</source>
        <translation>変換先</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>変更しない</translation>
    </message>
    <message>
        <source>lowercases</source>
        <translation>小文字</translation>
    </message>
    <message>
        <source>UPPERCASES</source>
        <translation>大文字</translation>
    </message>
    <message>
        <source>Mixed Cases</source>
        <translation>先頭のみ大文字</translation>
    </message>
    <message>
        <source>Use lower-case for extensions</source>
        <translation>拡張子を小文字にする</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>連番</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>開始番号</translation>
    </message>
    <message>
        <source>Step by</source>
        <translation>増分</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>桁数</translation>
    </message>
    <message>
        <source>Reset for each input folder</source>
        <translation>入力フォルダーごとにリセット</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>日付/時刻</translation>
    </message>
    <message>
        <source>Original photo date</source>
        <translation>写真の撮影日時</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>現在の日付</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>使用する日付</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>日付の形式</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>時刻の形式</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>時刻の表示</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace</source>
        <translation>検索と置換</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>検索する文字列</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>置換後の文字列</translation>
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
        <source>Source Filename</source>
        <translation>元のファイル名</translation>
    </message>
    <message>
        <source>Source Folder Name</source>
        <translation>元のフォルダー名</translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation>元の拡張子</translation>
    </message>
</context>
<context>
    <name>CDialogSaveProject</name>
    <message>
        <source>Save Settings?</source>
        <translation>設定を保存しますか?</translation>
    </message>
    <message>
        <source>You don&apos;t have to setup Glimmerset each time for the same tasks, you can just save your settings and load them later. Would you like to save your settings now?</source>
        <translation>同じ作業のたびに Glimmerset を設定し直す必要はありません。設定を保存しておけば後で読み込めます。今すぐ設定を保存しますか?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>今後確認しない</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>はい</translation>
    </message>
    <message>
        <source>No</source>
        <translation>いいえ</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
</context>
<context>
    <name>CDialogSearch</name>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Search in subfolders</source>
        <translation>サブフォルダーも検索する</translation>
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
        <source>Search</source>
        <translation>検索</translation>
    </message>
    <message>
        <source>Search Path</source>
        <translation>検索するフォルダー</translation>
    </message>
    <message>
        <source>Search Mask</source>
        <translation>検索パターン</translation>
    </message>
    <message>
        <source>Select a folder and press Ok to add it to your search path.</source>
        <translation>フォルダーを選択して OK を押すと、検索するフォルダーに追加されます。</translation>
    </message>
</context>
<context>
    <name>CDialogSocial</name>
    <message>
        <source>Connect with Us</source>
        <translation>フォローする</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>ソーシャル</translation>
    </message>
    <message>
        <source>Connect with us and be the first to learn about new versions and features, you will also help us spread the word about Glimmerset:</source>
        <translation>フォローして新しいバージョンや機能の情報をいち早く受け取りましょう。Glimmerset を広めるお手伝いにもなります:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>ニュースレター</translation>
    </message>
    <message>
        <source>Sign up to our newsletter to receive news and discounts for our products:</source>
        <translation>ニュースレターに登録すると、製品のお知らせや割引情報をお届けします:</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>登録</translation>
    </message>
    <message>
        <source>Don&apos;t show this window again</source>
        <translation>今後このウィンドウを表示しない</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>後で</translation>
    </message>
</context>
<context>
    <name>CDialogTip</name>
    <message>
        <source>Tip</source>
        <translation>ヒント</translation>
    </message>
    <message>
        <source>Tip text</source>
        <translation>ヒントの本文</translation>
    </message>
    <message>
        <source>Don&apos;t show this tip again</source>
        <translation>今後このヒントを表示しない</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>CDialogUnsupportedFormat</name>
    <message>
        <source>Unsupported Formats</source>
        <translation>対応していない形式</translation>
    </message>
    <message>
        <source>You are trying to add file formats that are not supported by Glimmerset, as a result some files were not added to the list.</source>
        <translation>Glimmerset が対応していない形式のファイルを追加しようとしたため、一部のファイルはリストに追加されませんでした。</translation>
    </message>
</context>
<context>
    <name>CDialogUploadPassword</name>
    <message>
        <source>Upload password</source>
        <translation>アップロードのパスワード</translation>
    </message>
    <message>
        <source>No password is known for the user &quot;%1&quot; on &quot;%2&quot;.
Type it to upload the photos of this run.</source>
        <translation>&quot;%2&quot; のユーザー &quot;%1&quot; のパスワードが分かりません。
この処理の写真をアップロードするにはパスワードを入力してください。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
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
    <name>CFilterCrop</name>
    <message>
        <source>Original image size:</source>
        <translation>元のサイズ:</translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation>ピクセル単位</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>パーセント単位</translation>
    </message>
</context>
<context>
    <name>CFilterCustomMask</name>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Rotate mask for portrait images</source>
        <translation>縦位置の画像ではマスクを回転する</translation>
    </message>
    <message>
        <source>Use a different mask for portrait images</source>
        <translation>縦位置の画像には別のマスクを使う</translation>
    </message>
    <message>
        <source>Portrait Mask</source>
        <translation>縦位置用マスク</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>透明度 (%)</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>マスクの選択</translation>
    </message>
</context>
<context>
    <name>CFilterFrame</name>
    <message>
        <source>Sharp</source>
        <translation>くっきり</translation>
    </message>
    <message>
        <source>Blurred</source>
        <translation>ぼかし</translation>
    </message>
</context>
<context>
    <name>CFilterLogo</name>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>ロゴのファイル</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation>X 方向のずれ (px)</translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation>Y 方向のずれ (px)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>タイル</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>間隔 X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>間隔 Y</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>透明度 (%)</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>拡大率 (%)</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>回転 (°)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>縁取り</translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation>縁取りを付ける</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation>影を付ける</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation>透かし画像の選択</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation>上中央</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation>中央左</translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation>中央右</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation>下中央</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>右下</translation>
    </message>
</context>
<context>
    <name>CFilterRaise</name>
    <message>
        <source>Lower</source>
        <translation>沈み込み</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>浮き上がり</translation>
    </message>
</context>
<context>
    <name>CFilterResize</name>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="vanished">font-weight: bold;</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Resize by</source>
        <translation>サイズ変更の基準</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>縦横比を維持する</translation>
    </message>
    <message>
        <source>Don’t upscale images that are smaller
than specified size</source>
        <translation>指定サイズより小さい画像は
拡大しない</translation>
    </message>
    <message>
        <source>Original image size:</source>
        <translation>元のサイズ:</translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation>ピクセル単位</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>パーセント単位</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>幅と高さ</translation>
    </message>
    <message>
        <source>Fixed Width</source>
        <translation>幅を固定</translation>
    </message>
    <message>
        <source>Fixed Height</source>
        <translation>高さを固定</translation>
    </message>
    <message>
        <source>Fixed Width &amp; Height</source>
        <translation>幅と高さを固定</translation>
    </message>
</context>
<context>
    <name>CFilterRotate</name>
    <message>
        <source>Degrees</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>°</source>
        <translation type="vanished">°</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>左に回転</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>右に回転</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>条件</translation>
    </message>
    <message>
        <source>All Photos</source>
        <translation>すべての写真</translation>
    </message>
    <message>
        <source>Only Portrait</source>
        <translation>縦位置のみ</translation>
    </message>
    <message>
        <source>Only Landscape</source>
        <translation>横位置のみ</translation>
    </message>
</context>
<context>
    <name>CFilterSimpleBorder</name>
    <message>
        <source>in Pixels</source>
        <translation>ピクセル単位</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>パーセント単位</translation>
    </message>
</context>
<context>
    <name>CFilterText</name>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Add Keyword</source>
        <translation>キーワードを挿入</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>配置</translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation>X 方向のずれ (px)</translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation>Y 方向のずれ (px)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>タイル</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>間隔 X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>間隔 Y</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>回転 (°)</translation>
    </message>
    <message>
        <source>Line spacing (px)</source>
        <translation>行間 (px)</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>フォント</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>選択</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>テクスチャ</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>参照</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>透明度 (%)</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>ぼかし</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>縁取り</translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation>縁取りを付ける</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>More</source>
        <translation>その他</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>ボックス</translation>
    </message>
    <message>
        <source>Draw Bounding-Box</source>
        <translation>テキストを囲むボックスを描く</translation>
    </message>
    <message>
        <source>Offset (%)</source>
        <translation>余白 (%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation>影を付ける</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>距離</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>角度</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>左揃え</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>中央揃え</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>右揃え</translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation>透かし画像の選択</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>元ファイル</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>画像</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>著作権</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>登録商標</translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation>商標</translation>
    </message>
    <message>
        <source>Servicemark</source>
        <translation>サービスマーク</translation>
    </message>
    <message>
        <source>Source Filename</source>
        <translation>元のファイル名</translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation>元の拡張子</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>元のフォルダー</translation>
    </message>
    <message>
        <source>Source Path</source>
        <translation>元のパス</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>撮影者</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>解像度</translation>
    </message>
    <message>
        <source>Camera Maker</source>
        <translation>カメラのメーカー</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>カメラの機種</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>絞り値</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>焦点距離</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>フラッシュ</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>緯度</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>経度</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation>上中央</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation>中央左</translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation>中央</translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation>中央右</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation>下中央</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>右下</translation>
    </message>
</context>
<context>
    <name>CFiltersEnum</name>
    <message>
        <source>Marks</source>
        <translation>透かし</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>変形</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>テキスト</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>ロゴ</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>マスク</translation>
    </message>
    <message>
        <source>Shape Frame</source>
        <translation>図形フレーム</translation>
    </message>
    <message>
        <source>Grunge Frame</source>
        <translation>グランジフレーム</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>額縁フレーム</translation>
    </message>
    <message>
        <source>Vintage Frame</source>
        <translation>ビンテージフレーム</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>浮き上がり</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>影</translation>
    </message>
    <message>
        <source>Simple Border</source>
        <translation>シンプルな枠</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>自動回転</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>サイズ変更</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>回転</translation>
    </message>
</context>
<context>
    <name>CFolderWalkProgress</name>
    <message>
        <source>Looking for photos...</source>
        <translation>写真を探しています...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Looking for photos</source>
        <translation>写真を探しています</translation>
    </message>
    <message>
        <source>%1 files found in %2 folders...</source>
        <translation>%2 個のフォルダーで %1 個のファイルが見つかりました...</translation>
    </message>
</context>
<context>
    <name>CFormatSettings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>Size/Quality</source>
        <translation>サイズ/画質</translation>
    </message>
    <message>
        <source>There are no settings for this format</source>
        <translation>この形式には設定がありません</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>既定の形式</translation>
    </message>
    <message>
        <source>Interlace Type</source>
        <translation>インターレース</translation>
    </message>
    <message>
        <source>Fixed Size (KB)</source>
        <translation>固定サイズ (KB)</translation>
    </message>
    <message>
        <source>Colors/BitDepth</source>
        <translation>色数/ビット深度</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>圧縮</translation>
    </message>
    <message>
        <source>Use best compression (slower writing speed)</source>
        <translation>最高の圧縮 (書き込みは遅くなります)</translation>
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
        <source>Custom</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>プロファイルを読み込む</translation>
    </message>
</context>
<context>
    <name>CListThumb</name>
    <message>
        <source>Top-Left</source>
        <translation>左上</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>右上</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>右下</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>左下</translation>
    </message>
    <message>
        <source>Left-Top</source>
        <translation>左上 (回転)</translation>
    </message>
    <message>
        <source>Right-Top</source>
        <translation>右上 (回転)</translation>
    </message>
    <message>
        <source>Right-Bottom</source>
        <translation>右下 (回転)</translation>
    </message>
    <message>
        <source>Left-Bottom</source>
        <translation>左下 (回転)</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>未調整</translation>
    </message>
</context>
<context>
    <name>CMailClientWatch</name>
    <message>
        <source>The mail client ended at %1.</source>
        <translation>メールソフトは %1 に終了しました。</translation>
    </message>
    <message>
        <source>The mail client confirmed the message.</source>
        <translation>メールソフトがメッセージを確認しました。</translation>
    </message>
    <message>
        <source>The mail client confirmed the message: the temporary files were deleted.</source>
        <translation>メールソフトがメッセージを確認しました。一時ファイルを削除しました。</translation>
    </message>
    <message>
        <source>The mail client ended with an error: the message may not have been sent.</source>
        <translation>メールソフトがエラーで終了しました。メッセージは送信されていない可能性があります。</translation>
    </message>
    <message>
        <source>The mail client had not confirmed the message: the temporary files were not deleted.</source>
        <translation>メールソフトがメッセージを確認していなかったため、一時ファイルは削除されませんでした。</translation>
    </message>
    <message>
        <source>The program closed at %1.</source>
        <translation>プログラムは %1 に終了しました。</translation>
    </message>
    <message>
        <source>The temporary files were deleted.</source>
        <translation>一時ファイルを削除しました。</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener had not ended: the temporary files were not deleted.</source>
        <translation>デスクトップの既定のアプリが終了していなかったため、一時ファイルは削除されませんでした。</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener ended with an error: the message may not have been opened.</source>
        <translation>デスクトップの既定のアプリがエラーで終了しました。メッセージは開かれていない可能性があります。</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener has ended: the temporary files were deleted.</source>
        <translation>デスクトップの既定のアプリが終了したため、一時ファイルを削除しました。</translation>
    </message>
</context>
<context>
    <name>CMainPanel1</name>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>撮影日時</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>場所</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>絞り値</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>露出時間</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>DPI</source>
        <translation>DPI</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>座標</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Step 1 - Add Photos</source>
        <translation type="vanished">ステップ 1 - 写真の追加</translation>
    </message>
    <message>
        <source>Photos in the project: %1</source>
        <translation type="vanished">プロジェクト内の写真: %1</translation>
    </message>
    <message>
        <source>&amp;Add Photos</source>
        <translation>写真を追加(&amp;A)</translation>
    </message>
    <message>
        <source>A&amp;dd...</source>
        <translation>追加(&amp;D)...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>削除(&amp;E)</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>表示(&amp;I)</translation>
    </message>
    <message>
        <source>&amp;Show preview</source>
        <translation>プレビューを表示(&amp;S)</translation>
    </message>
    <message>
        <source>Drag &amp; Drop Your Photos Here</source>
        <translation>ここに写真をドラッグ＆ドロップ</translation>
    </message>
    <message>
        <source>Or Click To Add Photos</source>
        <translation>またはクリックして写真を追加</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>写真が選択されていません</translation>
    </message>
    <message>
        <source>Remove selected photo(s) from the list?</source>
        <translation>選択した写真をリストから削除しますか?</translation>
    </message>
    <message>
        <source>Remove all photos from the list?</source>
        <translation>すべての写真をリストから削除しますか?</translation>
    </message>
    <message>
        <source>Add the photos you want to edit</source>
        <translation>編集したい写真を追加します</translation>
    </message>
    <message>
        <source>Go to Step 2 and define the edits you want to apply to your photos</source>
        <translation>ステップ 2 で写真に加える編集を指定します</translation>
    </message>
    <message>
        <source>Select Photo(s)</source>
        <translation>写真の選択</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>フォルダーの参照</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>フォルダー(&amp;F)</translation>
    </message>
    <message>
        <source>F&amp;older with Subfolders</source>
        <translation>サブフォルダーを含むフォルダー(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Search &amp;&amp; Add</source>
        <translation>検索して追加(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>選択した写真(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>すべて(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>詳細(&amp;D)</translation>
    </message>
    <message>
        <source>&amp;Small Icons</source>
        <translation>小アイコン(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Medium Icons</source>
        <translation>中アイコン(&amp;M)</translation>
    </message>
    <message>
        <source>&amp;Large Icons</source>
        <translation>大アイコン(&amp;L)</translation>
    </message>
    <message>
        <source>Add &amp;Photo(s)</source>
        <translation>写真を追加(&amp;P)</translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation>フォルダーを追加(&amp;F)</translation>
    </message>
    <message>
        <source>Remove S&amp;elected</source>
        <translation>選択したものを削除(&amp;E)</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>すべて削除(&amp;A)</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>貼り付け(&amp;T)</translation>
    </message>
</context>
<context>
    <name>CMainPanel2</name>
    <message>
        <source>Step 2 - Edit Photos</source>
        <translation type="vanished">ステップ 2 - 写真の編集</translation>
    </message>
    <message>
        <source>Filters in the project: %1</source>
        <translation type="vanished">プロジェクト内のフィルター: %1</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>追加</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>削除</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>編集</translation>
    </message>
    <message>
        <source>Sh&amp;ow preview</source>
        <translation>プレビューを表示(&amp;O)</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>全体を表示</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>100% で表示</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation>表示の切り替え(&amp;W)</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>命名規則</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>表示例</translation>
    </message>
    <message>
        <source>Edit Names</source>
        <translation>名前の編集</translation>
    </message>
    <message>
        <source>Keep Unchanged</source>
        <translation>変更しない</translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation>フォルダー名に変更</translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation>撮影日に名前を変更</translation>
    </message>
    <message>
        <source>Custom Defined</source>
        <translation>カスタム</translation>
    </message>
    <message>
        <source>No filter selected</source>
        <translation>フィルターが選択されていません</translation>
    </message>
    <message>
        <source>Remove selected filter(s)?</source>
        <translation>選択したフィルターを削除しますか?</translation>
    </message>
    <message>
        <source>Remove all filters?</source>
        <translation>すべてのフィルターを削除しますか?</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>選択したものを削除</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>すべて削除</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;Add Filter</source>
        <translation>フィルターを追加(&amp;A)</translation>
    </message>
    <message>
        <source>Remove &amp;Selected</source>
        <translation>選択したものを削除(&amp;S)</translation>
    </message>
    <message>
        <source>Remove A&amp;ll</source>
        <translation>すべて削除(&amp;L)</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>複製(&amp;D)</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>上へ移動(&amp;U)</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>下へ移動(&amp;O)</translation>
    </message>
    <message>
        <source>Add a graphic filter that will be applied on all the photos added in Step 1</source>
        <translation>ステップ 1 で追加したすべての写真に適用するフィルターを追加します</translation>
    </message>
    <message>
        <source>Go to Step 3 and select the output folder and image format for the edited photos</source>
        <translation>ステップ 3 で編集した写真の出力フォルダーと画像形式を選択します</translation>
    </message>
</context>
<context>
    <name>CMainPanel3</name>
    <message>
        <source>Select a folder for saving the resulting photos</source>
        <translation>仕上がった写真を保存するフォルダーを選択してください</translation>
    </message>
    <message>
        <source>Step 3 - Setup</source>
        <translation type="vanished">ステップ 3 - 設定</translation>
    </message>
    <message>
        <source>You have selected to write the resulting photos in the same folder where the originals reside.

If you&apos;d like to keep the originals but still write the resulting photos in the same folder, you need to change the processed photos&apos; name in Step2 &gt; Names</source>
        <translation>仕上がった写真を元の写真と同じフォルダーに書き出す設定になっています。

元の写真を残したまま同じフォルダーに書き出すには、ステップ 2 &gt; 名前 で処理後の写真の名前を変更してください</translation>
    </message>
    <message>
        <source>You have selected to delete the original photos after writing the processed ones. We advise you to backup the originals before using this option for the first time.

This action will only delete the originals if the processed photos are correctly written.

In case there are no filters selected the photos will actually be moved very fast and eventually renamed with no quality loss</source>
        <translation>処理後の写真を書き出した後に元の写真を削除する設定になっています。初めてこのオプションを使う前に、元の写真をバックアップしておくことをお勧めします。

元の写真が削除されるのは、処理後の写真が正しく書き出された場合だけです。

フィルターを選択していない場合、写真は画質を損なうことなく高速に移動され、必要に応じて名前が変更されます</translation>
    </message>
    <message>
        <source>When you are ready, go ahead and apply the changes to your photos</source>
        <translation>準備ができたら、写真に変更を適用しましょう</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>出力</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>出力先</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>フォルダー</translation>
    </message>
    <message>
        <source>S&amp;elect</source>
        <translation>選択(&amp;E)</translation>
    </message>
    <message>
        <source>Also save on My Computer</source>
        <translation>コンピューターにも保存する</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>形式</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>出力形式</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>詳細設定(&amp;S)</translation>
    </message>
    <message>
        <source>&amp;Create a single multi-page document from all photos (only valid for PDF, TIF, GIF)</source>
        <translation>すべての写真から複数ページの文書を 1 つ作成する (PDF、TIF、GIF のみ)(&amp;C)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>&amp;Open output folder after processing</source>
        <translation>処理後に出力フォルダーを開く(&amp;O)</translation>
    </message>
    <message>
        <source>Set output photo&apos;s &amp;date and attributes same as original</source>
        <translation>出力写真の日付と属性を元の写真に合わせる(&amp;D)</translation>
    </message>
    <message>
        <source>De&amp;lete source photo after processing (move photo)</source>
        <translation>処理後に元の写真を削除する (写真の移動)(&amp;L)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>ユーザー名</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>パスワード</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>ホスト</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>ポート</translation>
    </message>
    <message>
        <source>Use SFTP</source>
        <translation>SFTP を使用</translation>
    </message>
    <message>
        <source>Recreate original folder structure in selected folder</source>
        <translation>選択したフォルダーに元のフォルダー構成を再現する</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>接続テスト</translation>
    </message>
    <message>
        <source>The password is not remembered: no keyring is available.</source>
        <translation>パスワードは保存されません: キーリングを利用できません。</translation>
    </message>
    <message>
        <source>Folder on My Computer (default)</source>
        <translation>コンピューター上のフォルダー (既定)</translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation>メールで送信</translation>
    </message>
    <message>
        <source>Upload to FTP</source>
        <translation>FTP にアップロード</translation>
    </message>
    <message>
        <source>Use selected folder as output destination</source>
        <translation>選択したフォルダーを出力先にする</translation>
    </message>
    <message>
        <source>Use original photos&apos; folder as output destination</source>
        <translation>元の写真のフォルダーを出力先にする</translation>
    </message>
    <message>
        <source>Create a subfolder in the original photos&apos; folder</source>
        <translation>元の写真のフォルダーにサブフォルダーを作成する</translation>
    </message>
</context>
<context>
    <name>CPixelShare</name>
    <message>
        <source>the run was stopped</source>
        <translation>実行は停止されました</translation>
    </message>
    <message>
        <source>needs %1 MiB of pixel memory, the batch may use %2 MiB</source>
        <translation>%1 MiB のピクセル用メモリーが必要ですが、このバッチで使えるのは %2 MiB です</translation>
    </message>
</context>
<context>
    <name>CProcessController</name>
    <message>
        <source>Glimmerset - Processing</source>
        <translation>Glimmerset - 処理中</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>一時停止</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>ログを表示</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>キャンセル</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>再開</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>アップロード中</translation>
    </message>
    <message>
        <source>Could not save log.</source>
        <translation>ログを保存できませんでした。</translation>
    </message>
    <message>
        <source>Upload not completed. Abort the operation?</source>
        <translation>アップロードが完了していません。操作を中止しますか?</translation>
    </message>
    <message>
        <source>Photo processing not completed. Abort the operation?</source>
        <translation>写真の処理が完了していません。操作を中止しますか?</translation>
    </message>
    <message>
        <source>Mail hand-off not completed. Abort the operation?</source>
        <translation>メールソフトへの受け渡しが完了していません。操作を中止しますか?</translation>
    </message>
    <message>
        <source>Waiting for the mail client</source>
        <translation>メールソフトの応答待ち</translation>
    </message>
</context>
<context>
    <name>CProcessThread</name>
    <message>
        <source>Failed to process</source>
        <translation>処理に失敗しました</translation>
    </message>
    <message>
        <source>Failed to load</source>
        <translation>読み込みに失敗しました</translation>
    </message>
    <message>
        <source>Failed to Rename and Move</source>
        <translation>名前の変更と移動に失敗しました</translation>
    </message>
    <message>
        <source>Failed to Move</source>
        <translation>移動に失敗しました</translation>
    </message>
    <message>
        <source>Failed to Rename and Copy</source>
        <translation>名前の変更とコピーに失敗しました</translation>
    </message>
    <message>
        <source>Failed to Copy</source>
        <translation>コピーに失敗しました</translation>
    </message>
    <message>
        <source>Failed to apply &apos;%1&apos; filter to</source>
        <translation>フィルター「%1」を適用できませんでした:</translation>
    </message>
    <message>
        <source>Failed to write</source>
        <translation>書き込みに失敗しました</translation>
    </message>
    <message>
        <source>The temporary folder for the results cannot be used: %1</source>
        <translation>結果用の一時フォルダーを使用できません: %1</translation>
    </message>
    <message>
        <source>No output folder is set.</source>
        <translation>出力フォルダーが設定されていません。</translation>
    </message>
    <message>
        <source>The subfolder name &quot;%1&quot; is not a plain folder name; the results go to &quot;%2&quot;.</source>
        <translation>サブフォルダー名「%1」は単純なフォルダー名ではありません。結果は「%2」に保存されます。</translation>
    </message>
    <message>
        <source>The name is taken by another photo of this run; written as</source>
        <translation>この処理の別の写真がその名前を使っているため、次の名前で書き込みました:</translation>
    </message>
    <message>
        <source>Processed and renamed</source>
        <translation>処理済み (名前を変更)</translation>
    </message>
    <message>
        <source>Processed and replaced</source>
        <translation>処理済み (置き換え)</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>スキップ</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>処理済み</translation>
    </message>
    <message>
        <source>Source kept because it changed during the run: %1</source>
        <translation>処理中に変更されたため元のファイルを残しました: %1</translation>
    </message>
    <message>
        <source>its picture data ended early, so the source was kept</source>
        <translation>画像データが途中で終わっているため、元の写真は残しました</translation>
    </message>
    <message>
        <source>its picture data ended early</source>
        <translation>画像データが途中で終わっています</translation>
    </message>
</context>
<context>
    <name>CProfileCatalogue</name>
    <message>
        <source>All Profiles</source>
        <translation type="vanished">すべてのプロファイル</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation type="vanished">マイ プロファイル</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="vanished">編集</translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="vanished">出力</translation>
    </message>
</context>
<context>
    <name>CProjectFiles</name>
    <message>
        <source>Could not load profile.</source>
        <translation>プロファイルを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Could not load script.</source>
        <translation>スクリプトを読み込めませんでした。</translation>
    </message>
    <message>
        <source>Now just add your photos in Step 1 and optionally adjust the settings from Step 2 and Step 3 as you like.

When you are done select Process.</source>
        <translation>ステップ 1 で写真を追加し、必要に応じてステップ 2 とステップ 3 の設定を調整してください。

準備ができたら「処理」を選択します。</translation>
    </message>
    <message>
        <source>Your settings will be discarded. Continue?</source>
        <translation>現在の設定は破棄されます。続行しますか?</translation>
    </message>
    <message>
        <source>Could not save profile.</source>
        <translation>プロファイルを保存できませんでした。</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>名前を付けてプロファイルを保存</translation>
    </message>
    <message>
        <source>Do you want to disable all notifications when running the script?</source>
        <translation>スクリプトの実行中はすべての通知を無効にしますか?</translation>
    </message>
    <message>
        <source>Could not save script.</source>
        <translation>スクリプトを保存できませんでした。</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>名前を付けてスクリプトを保存</translation>
    </message>
</context>
<context>
    <name>CScripts</name>
    <message>
        <source>The property &quot;%1&quot; is &quot;%2&quot;; it must be %3.</source>
        <translation>プロパティ「%1」の値が「%2」です。%3 である必要があります。</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>%1 から %2 までの整数</translation>
    </message>
    <message>
        <source>the name of a format this program writes</source>
        <translation>このプログラムが書き出せる形式の名前</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>%1 MB を超えています</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>要素の入れ子が %1 階層を超えています</translation>
    </message>
    <message>
        <source>it holds more than %1 elements</source>
        <translation>要素が %1 個を超えています</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>%1 から %2 までの数</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>%1 行目、%2 列目: %3</translation>
    </message>
    <message>
        <source>not a profile or script: &lt;%1&gt;</source>
        <translation>プロファイルでもスクリプトでもありません: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1 Images elements where one is needed</source>
        <translation>Images 要素が %1 個あります (1 個必要です)</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Settings</source>
        <translation>設定</translation>
    </message>
    <message>
        <source>General</source>
        <translation>全般</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>言語</translation>
    </message>
    <message>
        <source>Help with translation</source>
        <translation>翻訳に協力する</translation>
    </message>
    <message>
        <source>Use multicore processors for speeding up image processing</source>
        <translation>マルチコアプロセッサで画像処理を高速化する</translation>
    </message>
    <message>
        <source>Create detailed log file with the processed images</source>
        <translation>処理した画像の詳細なログファイルを作成する</translation>
    </message>
    <message>
        <source>Show profiles window at startup</source>
        <translation>起動時にプロファイルウィンドウを表示する</translation>
    </message>
    <message>
        <source>Show wizard window at startup</source>
        <translation>起動時にウィザードを表示する</translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation>起動時に新しいバージョンを確認する</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>頻度</translation>
    </message>
    <message>
        <source>Image Formats</source>
        <translation>画像形式</translation>
    </message>
    <message>
        <source>Multipage Settings</source>
        <translation>複数ページの設定</translation>
    </message>
    <message>
        <source>Layer Configuration</source>
        <translation>レイヤーの設定</translation>
    </message>
    <message>
        <source>RAW Settings</source>
        <translation>RAW の設定</translation>
    </message>
    <message>
        <source>Demosaicing</source>
        <translation>デモザイク処理</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>ホワイトバランス</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>ハイライト</translation>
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
        <source>Daily</source>
        <translation>毎日</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>週に 1 回</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>2 週間に 1 回</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>月に 1 回</translation>
    </message>
    <message>
        <source>default</source>
        <translation>既定</translation>
    </message>
    <message>
        <source>Save each layer as a separate image (default)</source>
        <translation>各レイヤーを別の画像として保存 (既定)</translation>
    </message>
    <message>
        <source>Flatten all layers</source>
        <translation>すべてのレイヤーを統合</translation>
    </message>
    <message>
        <source>Save the first layer only</source>
        <translation>最初のレイヤーのみ保存</translation>
    </message>
    <message>
        <source>Auto, best algorithm for camera model</source>
        <translation>自動 (カメラの機種に最適なアルゴリズム)</translation>
    </message>
    <message>
        <source>Use camera&apos;s settings</source>
        <translation>カメラの設定を使用</translation>
    </message>
    <message>
        <source>Average the entire image</source>
        <translation>画像全体の平均</translation>
    </message>
    <message>
        <source>Don&apos;t apply</source>
        <translation>適用しない</translation>
    </message>
    <message>
        <source>Clip all</source>
        <translation>すべてクリップ</translation>
    </message>
    <message>
        <source>Leave unclipped</source>
        <translation>クリップしない</translation>
    </message>
    <message>
        <source>Blend clipped and unclipped values</source>
        <translation>クリップした値としない値を混合</translation>
    </message>
    <message>
        <source>Reconstruct</source>
        <translation>再構築</translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation>変更を有効にするには Glimmerset を再起動してください。</translation>
    </message>
</context>
<context>
    <name>CStepToolBar</name>
    <message>
        <source>Wizard Steps</source>
        <translation>ウィザードの手順</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>写真の追加</translation>
    </message>
    <message>
        <source>Edit Photos</source>
        <translation>写真の編集</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>セットアップ</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>Step 1 - Add all the photos you want to edit</source>
        <translation>ステップ 1 - 編集したい写真をすべて追加します</translation>
    </message>
    <message>
        <source>Step 2 - Set the graphic filters that will be applied on all selected photos</source>
        <translation>ステップ 2 - 選択したすべての写真に適用するフィルターを設定します</translation>
    </message>
    <message>
        <source>Step 3 - Select the output path and image format for the edited photos</source>
        <translation>ステップ 3 - 編集した写真の出力先と画像形式を選択します</translation>
    </message>
    <message>
        <source>When you are ready select Process to have all your photos edited</source>
        <translation>準備ができたら「処理」を選択すると、すべての写真が編集されます</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>ヘルプ</translation>
    </message>
</context>
<context>
    <name>CUpload</name>
    <message>
        <source>The photos that were not uploaded are kept in %1</source>
        <translation>アップロードされなかった写真は %1 に保存されています</translation>
    </message>
    <message>
        <source>Files attached successfuly. We advise deleting the temporary files that Glimmerset may have created in the process (be sure to do that only after you have finished sending your e-mail). Delete temporary files now?</source>
        <translation>ファイルを添付しました。Glimmerset が作成した一時ファイルは削除することをお勧めします (必ずメールの送信が終わってから削除してください)。今すぐ一時ファイルを削除しますか?</translation>
    </message>
    <message>
        <source>Could not open default mail client.</source>
        <translation>既定のメールソフトを開けませんでした。</translation>
    </message>
    <message>
        <source>Your photos are kept in %1</source>
        <translation>写真は %1 に保存されています</translation>
    </message>
    <message>
        <source>The composed message is %1</source>
        <translation>作成したメッセージ: %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>成功</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>エラー</translation>
    </message>
    <message>
        <source>Source photos kept because their results were not delivered: %1</source>
        <translation>結果が届かなかったため元の写真を残しました: %1</translation>
    </message>
    <message>
        <source>The folder will be created by the upload.</source>
        <translation>フォルダーはアップロード時に作成されます。</translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which does not confirm that a mail client took it.</source>
        <translation>メッセージはデスクトップの既定のアプリで開かれましたが、メールソフトが受け取ったかどうかは確認できません。</translation>
    </message>
    <message>
        <source>The message is with the mail client.</source>
        <translation>メッセージはメールソフトに渡っています。</translation>
    </message>
    <message>
        <source>Mail hand-off cancelled by the user.</source>
        <translation>メールソフトへの受け渡しはユーザーによって中止されました。</translation>
    </message>
    <message>
        <source>The source photos were kept because the hand-off could not be confirmed.</source>
        <translation>受け渡しを確認できなかったため、元の写真を残しました。</translation>
    </message>
    <message>
        <source>The older %1 on the server is now %2.</source>
        <translation>サーバー上の以前の %1 は現在 %2 にあります。</translation>
    </message>
    <message>
        <source>If the server held an older %1, it may now be %2.</source>
        <translation>サーバーに以前の %1 があった場合、現在は %2 にある可能性があります。</translation>
    </message>
    <message>
        <source>The message was handed to the mail client, which has not confirmed it yet.</source>
        <translation>メッセージはメールソフトに渡しましたが、まだ確認されていません。</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the mail client has confirmed the message?</source>
        <translation>メールソフトがメッセージを確認したら、Glimmerset が作成した一時ファイルを削除しますか?</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>未確認</translation>
    </message>
    <message>
        <source>The upload of %1 left a hidden file on the server: %2.</source>
        <translation>%1 のアップロードにより、サーバーに隠しファイルが残りました: %2。</translation>
    </message>
    <message>
        <source>The upload of %1 may have left a hidden file on the server: %2.</source>
        <translation>%1 のアップロードにより、サーバーに隠しファイルが残っている可能性があります: %2。</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written over the older file of that name.</source>
        <translation>サーバー上の %1 は不完全な可能性があります: 同じ名前の以前のファイルを上書き中にアップロードが中断しました。</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (the server held no file of that name before).</source>
        <translation>サーバー上の %1 は不完全な可能性があります: 書き込み中にアップロードが中断しました (サーバーには以前この名前のファイルはありませんでした)。</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (whether the server held a file of that name before is not known).</source>
        <translation>サーバー上の %1 は不完全な可能性があります: 書き込み中にアップロードが中断しました (サーバーに以前この名前のファイルがあったかは不明です)。</translation>
    </message>
    <message>
        <source>Mail hand-off interrupted before the mail client confirmed it.</source>
        <translation>メールソフトが確認する前に、メールソフトへの受け渡しが中断されました。</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created now? Do so only once you have sent your e-mail.</source>
        <translation>Glimmerset が作成した一時ファイルを今すぐ削除しますか? メールを送信し終えてから削除してください。</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the desktop&apos;s opener has ended?</source>
        <translation>デスクトップの既定のアプリが終了したら、Glimmerset が作成した一時ファイルを削除しますか?</translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which still runs and does not confirm that a mail client took it.</source>
        <translation>メッセージはデスクトップの既定のアプリで開かれました。このアプリはまだ実行中で、メールソフトが受け取ったかどうかは確認できません。</translation>
    </message>
</context>
<context>
    <name>CWizardStart</name>
    <message>
        <source>Welcome to Glimmerset!</source>
        <translation>Glimmerset へようこそ!</translation>
    </message>
    <message>
        <source>Glimmerset&apos;s interface is designed as a three-step wizard, so you just need to follow the predefined steps in order to edit your photos!</source>
        <translation>Glimmerset の画面は 3 つのステップのウィザードになっています。手順に沿って進めるだけで写真を編集できます。</translation>
    </message>
    <message>
        <source>To get help press the F1 key anywhere in the interface for a detailed description of the settings.

Press &apos;Next&apos; to see the tutorials.</source>
        <translation>画面のどこでも F1 キーを押すと、設定の詳しい説明が表示されます。

「次へ」を押すとチュートリアルを表示します。</translation>
    </message>
    <message>
        <source>Don&apos;t show this wizard again</source>
        <translation>今後このウィザードを表示しない</translation>
    </message>
    <message>
        <source>For a more in-depth, hands-on experience we recommend the following tutorial:</source>
        <translation>実際に操作しながら詳しく学ぶには、次のチュートリアルをお勧めします:</translation>
    </message>
    <message>
        <source>Tutorial - How to Resize and Rotate</source>
        <translation>チュートリアル - サイズ変更と回転</translation>
    </message>
</context>
<context>
    <name>FileSettle</name>
    <message>
        <source>still being written</source>
        <translation>まだ書き込み中です</translation>
    </message>
</context>
<context>
    <name>FilterBlank</name>
    <message>
        <source>There are no settings for this filter</source>
        <translation>このフィルターには設定がありません</translation>
    </message>
</context>
<context>
    <name>FilterCrop</name>
    <message>
        <source>Crop</source>
        <translation>切り抜き</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="vanished">font-weight: bold;</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>幅</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>高さ</translation>
    </message>
</context>
<context>
    <name>FilterFrame</name>
    <message>
        <source>Frame</source>
        <translation>フレーム</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>背景</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>縁</translation>
    </message>
    <message>
        <source>Draw over a transparent background</source>
        <translation>透明な背景の上に描く</translation>
    </message>
    <message>
        <source>Apply random frame</source>
        <translation>ランダムなフレームを適用</translation>
    </message>
</context>
<context>
    <name>FilterRaise</name>
    <message>
        <source>Border</source>
        <translation>枠</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>効果</translation>
    </message>
</context>
<context>
    <name>FilterSettings</name>
    <message>
        <source>&amp;Show preview</source>
        <translation>プレビューを表示(&amp;S)</translation>
    </message>
    <message>
        <source>Fit in window</source>
        <translation>ウィンドウに合わせる</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>実際のサイズ</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>拡大</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>縮小</translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation>表示の切り替え(&amp;W)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>リセット</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>Ctrl+Y</source>
        <translation>Ctrl+Y</translation>
    </message>
</context>
<context>
    <name>FilterShadow</name>
    <message>
        <source>Transparency</source>
        <translation>透明度</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Draw over a white background</source>
        <translation>白い背景の上に描く</translation>
    </message>
</context>
<context>
    <name>FilterSimpleBorder</name>
    <message>
        <source>Color</source>
        <translation>色</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>上</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>下</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>左</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>右</translation>
    </message>
    <message>
        <source>Use uniform dimensions</source>
        <translation>すべての辺を同じ幅にする</translation>
    </message>
</context>
<context>
    <name>GhostscriptNotice</name>
    <message>
        <source>Glimmerset cannot read %1 documents.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="vanished">Glimmerset は %1 文書を読み込めません。</translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation type="vanished">%1 文書を読み込むには、お使いのコンピューターに Ghostscript がインストールされている必要があります。</translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation type="vanished">GhostScript をダウンロード</translation>
    </message>
</context>
<context>
    <name>ListItemTexts</name>
    <message>
        <source>sRGB</source>
        <translation type="vanished">sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation type="vanished">未調整</translation>
    </message>
</context>
<context>
    <name>MagickSetup</name>
    <message>
        <source>PDF and EPS files are switched off by ImageMagick&apos;s security policy on this system.</source>
        <translation>このシステムでは、ImageMagick のセキュリティポリシーにより PDF と EPS ファイルが無効になっています。</translation>
    </message>
</context>
<context>
    <name>MailHandOffBoxes</name>
    <message>
        <source>Success</source>
        <translation type="vanished">成功</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="vanished">エラー</translation>
    </message>
</context>
<context>
    <name>MainWindow</name>
    <message>
        <source>Glimmerset</source>
        <translation>Glimmerset</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>ファイル(&amp;F)</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>編集(&amp;E)</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>表示(&amp;V)</translation>
    </message>
    <message>
        <source>Wi&amp;zard</source>
        <translation>ウィザード(&amp;Z)</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>ヘルプ(&amp;H)</translation>
    </message>
    <message>
        <source>&amp;Tutorials</source>
        <translation>チュートリアル(&amp;T)</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>新規(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Load Profile</source>
        <translation>プロファイルを読み込む(&amp;L)</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>プロファイルを保存</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>名前を付けてプロファイルを保存</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>スクリプトを保存</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>名前を付けてスクリプトを保存</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>終了(&amp;X)</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>元に戻す(&amp;U)</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>元に戻す</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>やり直し(&amp;R)</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>やり直し</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>設定(&amp;S)</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>ログを表示(&amp;L)</translation>
    </message>
    <message>
        <source>Select Pr&amp;ofile</source>
        <translation>プロファイルを選択(&amp;O)</translation>
    </message>
    <message>
        <source>Step 1 - Add &amp;Photos</source>
        <translation>ステップ 1 - 写真の追加(&amp;P)</translation>
    </message>
    <message>
        <source>Step 2 - Edit P&amp;hotos</source>
        <translation>ステップ 2 - 写真の編集(&amp;H)</translation>
    </message>
    <message>
        <source>Step 3 - &amp;Setup</source>
        <translation>ステップ 3 - セットアップ(&amp;S)</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>処理</translation>
    </message>
    <message>
        <source>&amp;Help Manual</source>
        <translation>ヘルプマニュアル(&amp;H)</translation>
    </message>
    <message>
        <source>How to &amp;Resize and Rotate Photos</source>
        <translation>写真のサイズ変更と回転の方法(&amp;R)</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>新しいバージョンの確認(&amp;N)</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>オンラインサポート(&amp;O)</translation>
    </message>
    <message>
        <source>&amp;Visit Our Web Site</source>
        <translation>Web サイトへ(&amp;V)</translation>
    </message>
    <message>
        <source>&amp;About Us</source>
        <translation>バージョン情報(&amp;A)</translation>
    </message>
    <message>
        <source>&amp;Wizard Steps</source>
        <translation>ウィザードの手順(&amp;W)</translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation>変更を有効にするには Glimmerset を再起動してください。</translation>
    </message>
    <message>
        <source>Would you like to save your settings?</source>
        <translation>設定を保存しますか?</translation>
    </message>
    <message>
        <source>Run the script &quot;%1&quot; now?

Its photos are processed as the script says and Glimmerset then closes without saving your current settings.</source>
        <translation>スクリプト「%1」を今すぐ実行しますか?

スクリプトの指定どおりに写真が処理され、その後 Glimmerset は現在の設定を保存せずに終了します。</translation>
    </message>
    <message>
        <source>The log file will be created after the first processing session.</source>
        <translation>ログファイルは最初の処理の後に作成されます。</translation>
    </message>
    <message>
        <source>There are no photos to process.</source>
        <translation>処理する写真がありません。</translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation>%1 枚の写真を処理しますか?</translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation>処理の前に、編集した写真の出力フォルダーを選択してください (ステップ 3 &gt; 出力先 &gt; コンピューター上のフォルダー)</translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation>選択したフォルダーは存在しません。今すぐ作成しますか?</translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation>編集後の写真を書き出した後に元の写真を削除する設定になっています。続行しますか?</translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation type="vanished">何も処理されませんでした: スクリプトに出力形式が指定されていません。</translation>
    </message>
</context>
<context>
    <name>PhotoFolders</name>
    <message>
        <source>The search of %1 was cut short: the folders below %2, more than %3 deep, were left out.</source>
        <translation>%1 の検索は途中で打ち切られました: %2 より下の、%3 階層より深いフォルダーは除外されました。</translation>
    </message>
    <message>
        <source>The search of %1 was cut short below %2: a folder was moved while it was searched, and the folders not yet searched were left out.</source>
        <translation>%1 の検索は %2 より下で打ち切られました: 検索中にフォルダーが移動されたため、まだ検索していないフォルダーは除外されました。</translation>
    </message>
</context>
<context>
    <name>PhotoSnapshot</name>
    <message>
        <source>larger than a photo may be (%1 MiB, at most %2 MiB)</source>
        <translation>写真としては大きすぎます (%1 MiB、上限 %2 MiB)</translation>
    </message>
    <message>
        <source>ran out of memory</source>
        <translation>メモリーが足りません</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>通常のファイルではありません</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>読み込み中に変更されました</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>見つかりません</translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>There are no photos to process.</source>
        <translation>処理する写真がありません。</translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation type="vanished">%1 枚の写真を処理しますか?</translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation type="vanished">処理の前に、編集した写真の出力フォルダーを選択してください (ステップ 3 &gt; 出力先 &gt; コンピューター上のフォルダー)</translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation type="vanished">選択したフォルダーは存在しません。今すぐ作成しますか?</translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation type="vanished">編集後の写真を書き出した後に元の写真を削除する設定になっています。続行しますか?</translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation>何も処理されませんでした: スクリプトに出力形式が指定されていません。</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>The SFTP server %1 is not known yet. Its %2 key fingerprint is:

%3

Only go on if this is the fingerprint of your server. Trust this key and connect?</source>
        <translation>SFTP サーバー %1 はまだ登録されていません。%2 キーのフィンガープリント:

%3

これがお使いのサーバーのフィンガープリントである場合のみ続行してください。このキーを信頼して接続しますか?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not read</source>
        <translation>読み込めません</translation>
    </message>
    <message>
        <source>The project was created with a different program version so it may not be correctly imported.
In order to correct any potential problems adjust the settings and save.</source>
        <translation>このプロジェクトは別のバージョンのプログラムで作成されたため、正しく読み込まれない可能性があります。
問題を解消するには、設定を調整して保存してください。</translation>
    </message>
    <message>
        <source>Adds a text copyright notice</source>
        <translation>著作権表示のテキストを追加します</translation>
    </message>
    <message>
        <source>Adds a copyright logo</source>
        <translation>著作権ロゴを追加します</translation>
    </message>
    <message>
        <source>Adds different masks for portrait and landscape photos</source>
        <translation>縦位置と横位置の写真に別々のマスクを追加します</translation>
    </message>
    <message>
        <source>Adds a simple shaped frame</source>
        <translation>シンプルな形のフレームを追加します</translation>
    </message>
    <message>
        <source>Adds a grunge frame</source>
        <translation>グランジフレームを追加します</translation>
    </message>
    <message>
        <source>Adds a classic picture frame</source>
        <translation>クラシックな額縁を追加します</translation>
    </message>
    <message>
        <source>Adds a vintage frame</source>
        <translation>ビンテージフレームを追加します</translation>
    </message>
    <message>
        <source>Lightens or darkens image edges to give a 3D raised or lowered effect</source>
        <translation>画像の縁を明るくまたは暗くして、浮き上がった／沈んだ 3D 効果を加えます</translation>
    </message>
    <message>
        <source>Gives picture a shadow effect around the edges</source>
        <translation>画像の周囲に影の効果を加えます</translation>
    </message>
    <message>
        <source>Adds a simple border around the picture</source>
        <translation>画像の周囲にシンプルな枠を追加します</translation>
    </message>
    <message>
        <source>Automatically rotates photos based on the information embedded by the digital camera</source>
        <translation>デジタルカメラが記録した情報に基づいて写真を自動で回転します</translation>
    </message>
    <message>
        <source>Cuts a rectangular subregion from the image</source>
        <translation>画像から長方形の範囲を切り抜きます</translation>
    </message>
    <message>
        <source>Adjusts image size using pixels or percents</source>
        <translation>ピクセルまたはパーセントで画像サイズを変更します</translation>
    </message>
    <message>
        <source>Rotates by a specified number of degrees</source>
        <translation>指定した角度だけ回転します</translation>
    </message>
    <message>
        <source>Keep original image format (if possible)</source>
        <translation>元の画像形式を維持 (可能な場合)</translation>
    </message>
    <message>
        <source>Automatically adjusts contrast</source>
        <translation>コントラストを自動調整します</translation>
    </message>
    <message>
        <source>Transforms from true colors to grayscale colors</source>
        <translation>カラーをグレースケールに変換します</translation>
    </message>
    <message>
        <source>Transforms picture to a charcoal sketch</source>
        <translation>画像を木炭画風にします</translation>
    </message>
    <message>
        <source>Stamps picture with date and time information</source>
        <translation>画像に日付と時刻を入れます</translation>
    </message>
    <message>
        <source>Creates an implosion effect in the center of the image</source>
        <translation>画像の中心に向かって縮む効果を加えます</translation>
    </message>
    <message>
        <source>Adds noise to picture</source>
        <translation>画像にノイズを加えます</translation>
    </message>
    <message>
        <source>Makes picture look like an oil painting</source>
        <translation>画像を油絵風にします</translation>
    </message>
    <message>
        <source>Reduces noise caused by poor lighting conditions or mobile digital cameras</source>
        <translation>暗い撮影条件や携帯カメラによるノイズを低減します</translation>
    </message>
    <message>
        <source>Makes picture look older, in warmer colors</source>
        <translation>暖かい色合いで古い写真のようにします</translation>
    </message>
    <message>
        <source>Makes picture look like a sculpture in grayscale or true colors</source>
        <translation>画像をグレースケールまたはカラーの彫刻風にします</translation>
    </message>
    <message>
        <source>Sharpens picture by enhancing edge contrast</source>
        <translation>輪郭のコントラストを強めて画像をシャープにします</translation>
    </message>
    <message>
        <source>Makes picture blurry by spreading pixels randomly</source>
        <translation>ピクセルをランダムに散らして画像をぼかします</translation>
    </message>
    <message>
        <source>Creates a twisting motion</source>
        <translation>渦巻き効果を加えます</translation>
    </message>
    <message>
        <source>Creates a horizontal wave effect</source>
        <translation>水平方向の波の効果を加えます</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not in %1; an unattended run does not accept new keys.</source>
        <translation>サーバーのホストキーが %1 にありません。無人実行では新しいキーを受け入れません。</translation>
    </message>
    <message>
        <source>The server&apos;s host key was not trusted.</source>
        <translation>サーバーのホストキーは信頼されませんでした。</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key differs from the one recorded in %1. The connection was refused; someone may be impersonating the server.</source>
        <translation>警告: サーバーのホストキーが %1 に記録されたものと異なります。接続は拒否されました。第三者がサーバーになりすましている可能性があります。</translation>
    </message>
    <message>
        <source>Auto Gamma</source>
        <translation>自動ガンマ</translation>
    </message>
    <message>
        <source>Automatically adjusts gamma level</source>
        <translation>ガンマを自動調整します</translation>
    </message>
    <message>
        <source>Convert to JPEG with High Quality</source>
        <translation>高画質の JPEG に変換</translation>
    </message>
    <message>
        <source>Convert to JPEG file format with high quality (90%) which will result in larger file sizes.</source>
        <translation>高画質 (90%) の JPEG 形式に変換します。ファイルサイズは大きくなります。</translation>
    </message>
    <message>
        <source>Convert to JPEG with Medium Quality</source>
        <translation>標準画質の JPEG に変換</translation>
    </message>
    <message>
        <source>Convert to JPEG file format with medium quality (75%) which will result in medium file sizes.</source>
        <translation>標準画質 (75%) の JPEG 形式に変換します。ファイルサイズは中程度になります。</translation>
    </message>
    <message>
        <source>Convert to PDF Album</source>
        <translation>PDF アルバムに変換</translation>
    </message>
    <message>
        <source>Create a single PDF album from all the photos added</source>
        <translation>追加したすべての写真から PDF アルバムを 1 つ作成します</translation>
    </message>
    <message>
        <source>Convert to PNG</source>
        <translation>PNG に変換</translation>
    </message>
    <message>
        <source>Convert to PNG file format for the best quality.</source>
        <translation>最高画質の PNG 形式に変換します。</translation>
    </message>
    <message>
        <source>Convert to TIFF</source>
        <translation>TIFF に変換</translation>
    </message>
    <message>
        <source>Convert to TIFF file format for the best quality.</source>
        <translation>最高画質の TIFF 形式に変換します。</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>自動コントラスト</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>自動回転</translation>
    </message>
    <message>
        <source>Add Date and Time</source>
        <translation>日付と時刻を追加</translation>
    </message>
    <message>
        <source>Reduce Noise</source>
        <translation>ノイズ除去</translation>
    </message>
    <message>
        <source>Adjust Sharpness</source>
        <translation>シャープネスの調整</translation>
    </message>
    <message>
        <source>Effect Black &amp; White</source>
        <translation>効果: 白黒</translation>
    </message>
    <message>
        <source>Effect Charcoal</source>
        <translation>効果: 木炭画</translation>
    </message>
    <message>
        <source>Effect Implode</source>
        <translation>効果: 収縮</translation>
    </message>
    <message>
        <source>Effect Oil Painting</source>
        <translation>効果: 油絵</translation>
    </message>
    <message>
        <source>Effect Raise</source>
        <translation>効果: 浮き上がり</translation>
    </message>
    <message>
        <source>Effect Sepia</source>
        <translation>効果: セピア</translation>
    </message>
    <message>
        <source>Effect Shade</source>
        <translation>効果: 陰影</translation>
    </message>
    <message>
        <source>Effect Spread</source>
        <translation>効果: 拡散</translation>
    </message>
    <message>
        <source>Effect Swirl</source>
        <translation>効果: 渦巻き</translation>
    </message>
    <message>
        <source>Effect Wave</source>
        <translation>効果: 波</translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation>フォルダー名に変更</translation>
    </message>
    <message>
        <source>If photos are organized into a folder with a meaningful name, this profile will rename all contained pictures to the folder&apos;s name</source>
        <translation>意味のある名前のフォルダーに写真を整理している場合、このプロファイルは中の画像をすべてフォルダー名に変更します</translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation>撮影日に名前を変更</translation>
    </message>
    <message>
        <source>Change the names for a set of photos to the original dates when they were taken and also adds a counter to differentiate between photos taken at the same time</source>
        <translation>写真の名前を撮影日時に変更し、同時刻に撮影した写真を区別する連番を付けます</translation>
    </message>
    <message>
        <source>Resize for Auction Site</source>
        <translation>オークションサイト用にサイズ変更</translation>
    </message>
    <message>
        <source>Make photos very small (400x300) for uploading to auction sites like eBay</source>
        <translation>eBay などのオークションサイト用に写真をごく小さく (400x300) します</translation>
    </message>
    <message>
        <source>Resize for Sending via Email</source>
        <translation>メール送信用にサイズ変更</translation>
    </message>
    <message>
        <source>Make photos smaller (1280x960) for sending as attachment via email</source>
        <translation>メールの添付用に写真を小さく (1280x960) します</translation>
    </message>
    <message>
        <source>Resize for Uploading Online</source>
        <translation>オンライン投稿用にサイズ変更</translation>
    </message>
    <message>
        <source>Make photos smaller (1600x1200) for uploading online to sites like Facebook, Picasa, or for sharing with friends</source>
        <translation>Facebook や Picasa などへの投稿や友人との共有用に写真を小さく (1600x1200) します</translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation>メールで送信</translation>
    </message>
    <message>
        <source>Send photos via E-mail</source>
        <translation>写真をメールで送信します</translation>
    </message>
    <message>
        <source>Upload to Twitpic</source>
        <translation>Twitpic にアップロード</translation>
    </message>
    <message>
        <source>Upload photos to Twitpic</source>
        <translation>写真を Twitpic にアップロードします</translation>
    </message>
    <message>
        <source>Upload to Picasa</source>
        <translation>Picasa にアップロード</translation>
    </message>
    <message>
        <source>Upload photos to Picasa</source>
        <translation>写真を Picasa にアップロードします</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Facebook にアップロード</translation>
    </message>
    <message>
        <source>Upload photos to Facebook</source>
        <translation>写真を Facebook にアップロードします</translation>
    </message>
    <message>
        <source>Photo not found</source>
        <translation>写真が見つかりません</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名前</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>種類</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>サイズ</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>寸法</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>カメラ</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>Nothing was processed: this script deletes its source photos. Save it with notifications disabled to run it unattended.</source>
        <translation>何も処理されませんでした: このスクリプトは元の写真を削除します。無人で実行するには、通知を無効にして保存してください。</translation>
    </message>
    <message>
        <source>Nothing was processed.</source>
        <translation>何も処理されませんでした。</translation>
    </message>
    <message>
        <source>Process interrupted by %1.</source>
        <translation>%1 により処理が中断されました。</translation>
    </message>
</context>
</TS>
