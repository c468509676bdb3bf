<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>CBatchRun</name>
    <message>
        <source>Failed to load</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Process started at %1</source>
        <translation>Verarbeitung gestartet um %1</translation>
    </message>
    <message>
        <source>Processing %1 images with %2 graphical filter(s) per image.</source>
        <translation>%1 Bilder werden mit %2 Grafikfilter(n) pro Bild verarbeitet.</translation>
    </message>
    <message>
        <source>Creating a single multi-page document.</source>
        <translation>Ein einziges mehrseitiges Dokument wird erstellt.</translation>
    </message>
    <message>
        <source>System: %1 CPU core(s) detected.</source>
        <translation>System: %1 CPU-Kern(e) erkannt.</translation>
    </message>
    <message>
        <source>Launching %1 thread(s) of execution.</source>
        <translation>%1 Ausführungs-Thread(s) werden gestartet.</translation>
    </message>
    <message>
        <source>Process interrupted by the user.</source>
        <translation>Verarbeitung vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>Warning: Process completed with %1 errors. For details see the log above.</source>
        <translation>Warnung: Verarbeitung mit %1 Fehlern abgeschlossen. Einzelheiten stehen im Protokoll oben.</translation>
    </message>
    <message>
        <source>Process completed without errors.</source>
        <translation>Verarbeitung ohne Fehler abgeschlossen.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>Verstrichene Zeit</translation>
    </message>
    <message>
        <source>Uploading to </source>
        <translation>Hochladen nach </translation>
    </message>
    <message>
        <source>Successfully uploaded %1 picture(s).<byte value="xd"/>
</source>
        <translation>%1 Bild(er) erfolgreich hochgeladen.</translation>
    </message>
    <message>
        <source>Deleting temporary files...</source>
        <translation>Temporäre Dateien werden gelöscht...</translation>
    </message>
    <message>
        <source>Upload completed.</source>
        <translation>Hochladen abgeschlossen.</translation>
    </message>
    <message>
        <source>Upload failed.</source>
        <translation>Hochladen fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Nothing to upload: no photo has a result.</source>
        <translation>Nichts hochzuladen: kein Foto hat ein Ergebnis.</translation>
    </message>
    <message>
        <source>Waiting for the mail client...</source>
        <translation>Warten auf das E-Mail-Programm...</translation>
    </message>
</context>
<context>
    <name>CCheckNew</name>
    <message>
        <source>Check for New Version</source>
        <translation>Nach neuer Version suchen</translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation>Beim Start nach neuen Versionen suchen</translation>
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
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Glimmerset will now check if a newer version of the program is available. No information about you or your computer will be sent to our servers. Please select &apos;Yes&apos; if a firewall warning will be displayed.</source>
        <translation>Glimmerset prüft jetzt, ob eine neuere Version des Programms verfügbar ist. Es werden keine Informationen über Sie oder Ihren Computer an unsere Server gesendet. Wählen Sie „Ja“, falls eine Firewall-Warnung erscheint.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aktualisieren</translation>
    </message>
    <message>
        <source>A newer version of Glimmerset is available for download.</source>
        <translation>Eine neuere Version von Glimmerset steht zum Herunterladen bereit.</translation>
    </message>
    <message>
        <source>Note: You can update to the latest version of Glimmerset free of charge!

Update Instructions:
1. Click on &apos;Update&apos; to launch the download of the new setup file
2. After completing the download, launch the setup and follow the instruction on screen</source>
        <translation>Hinweis: Sie können kostenlos auf die neueste Version von Glimmerset aktualisieren!

So aktualisieren Sie:
1. Klicken Sie auf „Aktualisieren“, um die neue Installationsdatei herunterzuladen
2. Starten Sie nach dem Herunterladen die Installation und folgen Sie den Anweisungen auf dem Bildschirm</translation>
    </message>
    <message>
        <source>You already have the latest version of Glimmerset installed on your computer.<byte value="xd"/>
Please check back in a few weeks.</source>
        <translation>Auf Ihrem Computer ist bereits die neueste Version von Glimmerset installiert.</translation>
    </message>
    <message>
        <source>This is the version you have installed on your computer.</source>
        <translation>Dies ist die auf Ihrem Computer installierte Version.</translation>
    </message>
    <message>
        <source>We are unable to access Glimmerset&apos;s site. Your firewall may be blocking this connection. Please check your firewall&apos;s settings and try again.

In case you don&apos;t want Glimmerset to automatically check for updates at startup please disable the checkbox below.</source>
        <translation>Die Website von Glimmerset ist nicht erreichbar. Möglicherweise blockiert Ihre Firewall diese Verbindung. Bitte prüfen Sie die Einstellungen Ihrer Firewall und versuchen Sie es erneut.

Wenn Glimmerset beim Start nicht automatisch nach Updates suchen soll, deaktivieren Sie das Kontrollkästchen unten.</translation>
    </message>
</context>
<context>
    <name>CControlImageThread</name>
    <message>
        <source>Loading</source>
        <translation>Laden</translation>
    </message>
    <message>
        <source>Applying &apos;%1&apos; filter</source>
        <translation>Filter „%1“ wird angewendet</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoomen</translation>
    </message>
</context>
<context>
    <name>CDialogAbout</name>
    <message>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>This product was created using the Qt framework (LGPL license)</source>
        <translation>Dieses Produkt wurde mit dem Qt-Framework erstellt (LGPL-Lizenz)</translation>
    </message>
    <message>
        <source>This product includes the ImageMagick library</source>
        <translation>Dieses Produkt enthält die Bibliothek ImageMagick</translation>
    </message>
    <message>
        <source>This product includes the LibRaw library (LGPL license)</source>
        <translation>Dieses Produkt enthält die Bibliothek LibRaw (LGPL-Lizenz)</translation>
    </message>
    <message>
        <source>This product includes the libexif library (LGPL license)</source>
        <translation>Dieses Produkt enthält die Bibliothek libexif (LGPL-Lizenz)</translation>
    </message>
    <message>
        <source>This product includes the curl library</source>
        <translation>Dieses Produkt enthält die Bibliothek curl</translation>
    </message>
    <message>
        <source>This product includes software developed by the OpenSSL</source>
        <translation>Dieses Produkt enthält vom OpenSSL-Projekt entwickelte Software</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
</context>
<context>
    <name>CDialogAskReview</name>
    <message>
        <source>Feedback Request</source>
        <translation>Bitte um Feedback</translation>
    </message>
    <message>
        <source>Thank you for using Glimmerset. If you are encountering problems, need support or have suggestions for us, please let us know.</source>
        <translation>Vielen Dank, dass Sie Glimmerset verwenden. Wenn Sie auf Probleme stoßen, Unterstützung brauchen oder Vorschläge für uns haben, lassen Sie es uns bitte wissen.</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>If you are enjoying Glimmerset we will greatly appreciate a review on the Mac App Store.</source>
        <translation>Wenn Ihnen Glimmerset gefällt, freuen wir uns sehr über eine Bewertung im Mac App Store.</translation>
    </message>
    <message>
        <source>Review on App Store</source>
        <translation>Im App Store bewerten</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Vielleicht später</translation>
    </message>
</context>
<context>
    <name>CDialogFilterSelection</name>
    <message>
        <source>Select Filter</source>
        <translation>Filter auswählen</translation>
    </message>
    <message>
        <source>All Filters</source>
        <translation>Alle Filter</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Decorate</source>
        <translation>Dekorieren</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformieren</translation>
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
        <source>No filter selected</source>
        <translation>Kein Filter ausgewählt</translation>
    </message>
</context>
<context>
    <name>CDialogFont</name>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Fett</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Kursiv</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Unterstrichen</translation>
    </message>
    <message>
        <source>Strike Out</source>
        <translation>Durchgestrichen</translation>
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
    <name>CDialogGSWarning</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Glimmerset cannot read %1 documents.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Glimmerset kann keine %1-Dokumente lesen.</translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation>Um %1-Dokumente zu lesen, benötigt Glimmerset das Programm Ghostscript auf Ihrem Computer.</translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation>GhostScript herunterladen</translation>
    </message>
</context>
<context>
    <name>CDialogOverwrite</name>
    <message>
        <source>Overwrite?</source>
        <translation>Überschreiben?</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>Ja, &amp;alle</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>Nein, a&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>Abb&amp;rechen</translation>
    </message>
    <message>
        <source>Image %1
already exists, do you want to overwrite it?</source>
        <translation>Das Bild %1
existiert bereits. Möchten Sie es überschreiben?</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
</context>
<context>
    <name>CDialogOverwriteRename</name>
    <message>
        <source>Rename Photo</source>
        <translation>Foto umbenennen</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Neuer Name:</translation>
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
        <source>A photo with the same name already exists</source>
        <translation>Ein Foto mit diesem Namen existiert bereits</translation>
    </message>
</context>
<context>
    <name>CDialogProfileSave</name>
    <message>
        <source>Profile&apos;s Properties</source>
        <translation>Profileigenschaften</translation>
    </message>
    <message>
        <source>Specify a name and description for this profile</source>
        <translation>Geben Sie einen Namen und eine Beschreibung für dieses Profil an</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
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
        <source>Please specify a name for the new profile</source>
        <translation>Bitte geben Sie einen Namen für das neue Profil an</translation>
    </message>
</context>
<context>
    <name>CDialogProfileSelection</name>
    <message>
        <source>Profiles</source>
        <translation>Profile</translation>
    </message>
    <message>
        <source>All Profiles</source>
        <translation>Alle Profile</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Meine Profile</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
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
        <source>No profile selected</source>
        <translation>Kein Profil ausgewählt</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>The profile file could not be changed:
%1</source>
        <translation>Die Profildatei konnte nicht geändert werden:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>Möchten Sie dieses Profil wirklich löschen?</translation>
    </message>
</context>
<context>
    <name>CDialogRename</name>
    <message>
        <source>Edit Names</source>
        <translation>Namen bearbeiten</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Schlüsselwörter</translation>
    </message>
    <message>
        <source>Add a keyword</source>
        <translation>Schlüsselwort hinzufügen</translation>
    </message>
    <message>
        <source>Remove the last keyword</source>
        <translation>Letztes Schlüsselwort entfernen</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Schreibweise</translation>
    </message>
    <message>
        <source>Change cases to</source>
        <translation>Schreibweise ändern in</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Unverändert</translation>
    </message>
    <message>
        <source>lowercases</source>
        <translation>kleinbuchstaben</translation>
    </message>
    <message>
        <source>UPPERCASES</source>
        <translation>GROSSBUCHSTABEN</translation>
    </message>
    <message>
        <source>Mixed Cases</source>
        <translation>Gemischte Schreibweise</translation>
    </message>
    <message>
        <source>Use lower-case for extensions</source>
        <translation>Dateiendungen in Kleinbuchstaben</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Beginnen bei</translation>
    </message>
    <message>
        <source>Step by</source>
        <translation>Schrittweite</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Stellen</translation>
    </message>
    <message>
        <source>Reset for each input folder</source>
        <translation>Für jeden Quellordner neu beginnen</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Datum/Uhrzeit</translation>
    </message>
    <message>
        <source>Original photo date</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Aktuelles Datum</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Verwenden</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Zeitformat</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Uhrzeit als</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace</source>
        <translation>Suchen und ersetzen</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Suchen nach</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Ersetzen durch</translation>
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
        <source>Source Filename</source>
        <translation>Quelldateiname</translation>
    </message>
    <message>
        <source>Source Folder Name</source>
        <translation>Name des Quellordners</translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation>Quelldateiendung</translation>
    </message>
</context>
<context>
    <name>CDialogSaveProject</name>
    <message>
        <source>Save Settings?</source>
        <translation>Einstellungen speichern?</translation>
    </message>
    <message>
        <source>You don&apos;t have to setup Glimmerset each time for the same tasks, you can just save your settings and load them later. Would you like to save your settings now?</source>
        <translation>Sie müssen Glimmerset nicht jedes Mal für dieselben Aufgaben neu einrichten: Speichern Sie Ihre Einstellungen und laden Sie sie später wieder. Möchten Sie Ihre Einstellungen jetzt speichern?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Nicht mehr fragen</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
</context>
<context>
    <name>CDialogSearch</name>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Search in subfolders</source>
        <translation>In Unterordnern suchen</translation>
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
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search Path</source>
        <translation>Suchpfad</translation>
    </message>
    <message>
        <source>Search Mask</source>
        <translation>Suchmuster</translation>
    </message>
    <message>
        <source>Select a folder and press Ok to add it to your search path.</source>
        <translation>Wählen Sie einen Ordner und klicken Sie auf OK, um ihn als Suchpfad zu übernehmen.</translation>
    </message>
</context>
<context>
    <name>CDialogSocial</name>
    <message>
        <source>Connect with Us</source>
        <translation>Folgen Sie uns</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Soziale Netzwerke</translation>
    </message>
    <message>
        <source>Connect with us and be the first to learn about new versions and features, you will also help us spread the word about Glimmerset:</source>
        <translation>Folgen Sie uns und erfahren Sie als Erste von neuen Versionen und Funktionen; so helfen Sie uns auch, Glimmerset bekannter zu machen:</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Newsletter</translation>
    </message>
    <message>
        <source>Sign up to our newsletter to receive news and discounts for our products:</source>
        <translation>Abonnieren Sie unseren Newsletter für Neuigkeiten und Rabatte auf unsere Produkte:</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Abonnieren</translation>
    </message>
    <message>
        <source>Don&apos;t show this window again</source>
        <translation>Dieses Fenster nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Vielleicht später</translation>
    </message>
</context>
<context>
    <name>CDialogTip</name>
    <message>
        <source>Tip</source>
        <translation>Tipp</translation>
    </message>
    <message>
        <source>Tip text</source>
        <translation>Tipptext</translation>
    </message>
    <message>
        <source>Don&apos;t show this tip again</source>
        <translation>Diesen Tipp nicht mehr anzeigen</translation>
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
        <translation>Nicht unterstützte Formate</translation>
    </message>
    <message>
        <source>You are trying to add file formats that are not supported by Glimmerset, as a result some files were not added to the list.</source>
        <translation>Sie versuchen, Dateiformate hinzuzufügen, die Glimmerset nicht unterstützt; deshalb wurden einige Dateien nicht in die Liste aufgenommen.</translation>
    </message>
</context>
<context>
    <name>CDialogUploadPassword</name>
    <message>
        <source>Upload password</source>
        <translation>Passwort für das Hochladen</translation>
    </message>
    <message>
        <source>No password is known for the user &quot;%1&quot; on &quot;%2&quot;.
Type it to upload the photos of this run.</source>
        <translation>Für den Benutzer „%1“ auf „%2“ ist kein Passwort bekannt.
Geben Sie es ein, um die Fotos dieses Durchlaufs hochzuladen.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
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
    <name>CFilterCrop</name>
    <message>
        <source>Original image size:</source>
        <translation>Originalgröße:</translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation>in Pixel</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>in Prozent</translation>
    </message>
</context>
<context>
    <name>CFilterCustomMask</name>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Rotate mask for portrait images</source>
        <translation>Maske für Hochformatbilder drehen</translation>
    </message>
    <message>
        <source>Use a different mask for portrait images</source>
        <translation>Eigene Maske für Hochformatbilder verwenden</translation>
    </message>
    <message>
        <source>Portrait Mask</source>
        <translation>Hochformatmaske</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Transparenz (%)</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>Maske auswählen</translation>
    </message>
</context>
<context>
    <name>CFilterFrame</name>
    <message>
        <source>Sharp</source>
        <translation>Scharf</translation>
    </message>
    <message>
        <source>Blurred</source>
        <translation>Weich</translation>
    </message>
</context>
<context>
    <name>CFilterLogo</name>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Logo Path</source>
        <translation>Logo-Datei</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation>Abstand X (px)</translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation>Abstand Y (px)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Abstand X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Abstand Y</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Transparenz (%)</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>Skalierung (%)</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Drehung (°)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation>Kontur zeichnen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation>Schatten zeichnen</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation>Wasserzeichenbild auswählen</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Unten rechts</translation>
    </message>
</context>
<context>
    <name>CFilterRaise</name>
    <message>
        <source>Lower</source>
        <translation>Vertieft</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Erhaben</translation>
    </message>
</context>
<context>
    <name>CFilterResize</name>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="vanished">font-weight: bold;</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Resize by</source>
        <translation>Größe ändern nach</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Seitenverhältnis beibehalten</translation>
    </message>
    <message>
        <source>Don’t upscale images that are smaller
than specified size</source>
        <translation>Bilder, die kleiner als die angegebene
Größe sind, nicht vergrößern</translation>
    </message>
    <message>
        <source>Original image size:</source>
        <translation>Originalgröße:</translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation>in Pixel</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>in Prozent</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>Breite und Höhe</translation>
    </message>
    <message>
        <source>Fixed Width</source>
        <translation>Feste Breite</translation>
    </message>
    <message>
        <source>Fixed Height</source>
        <translation>Feste Höhe</translation>
    </message>
    <message>
        <source>Fixed Width &amp; Height</source>
        <translation>Feste Breite und Höhe</translation>
    </message>
</context>
<context>
    <name>CFilterRotate</name>
    <message>
        <source>Degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>°</source>
        <translation type="vanished">°</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Bedingung</translation>
    </message>
    <message>
        <source>All Photos</source>
        <translation>Alle Fotos</translation>
    </message>
    <message>
        <source>Only Portrait</source>
        <translation>Nur Hochformat</translation>
    </message>
    <message>
        <source>Only Landscape</source>
        <translation>Nur Querformat</translation>
    </message>
</context>
<context>
    <name>CFilterSimpleBorder</name>
    <message>
        <source>in Pixels</source>
        <translation>in Pixel</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>in Prozent</translation>
    </message>
</context>
<context>
    <name>CFilterText</name>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Add Keyword</source>
        <translation>Schlüsselwort</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Platzierung</translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation>Abstand X (px)</translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation>Abstand Y (px)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Abstand X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Abstand Y</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Drehung (°)</translation>
    </message>
    <message>
        <source>Line spacing (px)</source>
        <translation>Zeilenabstand (px)</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schrift</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Textur</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Durchsuchen</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Transparenz (%)</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Weichzeichnen</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Kontur</translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation>Kontur zeichnen</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Kasten</translation>
    </message>
    <message>
        <source>Draw Bounding-Box</source>
        <translation>Kasten um den Text zeichnen</translation>
    </message>
    <message>
        <source>Offset (%)</source>
        <translation>Abstand (%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation>Schatten zeichnen</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Winkel</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Linksbündig</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Zentriert</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Rechtsbündig</translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation>Wasserzeichenbild auswählen</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Herkunft</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <source>Registered</source>
        <translation>Eingetragene Marke</translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation>Marke</translation>
    </message>
    <message>
        <source>Servicemark</source>
        <translation>Dienstleistungsmarke</translation>
    </message>
    <message>
        <source>Source Filename</source>
        <translation>Quelldateiname</translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation>Quelldateiendung</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Quellordner</translation>
    </message>
    <message>
        <source>Source Path</source>
        <translation>Quellpfad</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Fotograf</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Camera Maker</source>
        <translation>Kamerahersteller</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Kameramodell</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Breitengrad</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Längengrad</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation>Oben Mitte</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation>Mitte links</translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation>Mitte rechts</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation>Unten Mitte</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Unten rechts</translation>
    </message>
</context>
<context>
    <name>CFiltersEnum</name>
    <message>
        <source>Marks</source>
        <translation>Wasserzeichen</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformieren</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maske</translation>
    </message>
    <message>
        <source>Shape Frame</source>
        <translation>Formrahmen</translation>
    </message>
    <message>
        <source>Grunge Frame</source>
        <translation>Grunge-Rahmen</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>Bilderrahmen</translation>
    </message>
    <message>
        <source>Vintage Frame</source>
        <translation>Vintage-Rahmen</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <source>Simple Border</source>
        <translation>Einfacher Rand</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Automatisch drehen</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Größe ändern</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
    </message>
</context>
<context>
    <name>CFolderWalkProgress</name>
    <message>
        <source>Looking for photos...</source>
        <translation>Fotos werden gesucht...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Looking for photos</source>
        <translation>Fotos werden gesucht</translation>
    </message>
    <message>
        <source>%1 files found in %2 folders...</source>
        <translation>%1 Dateien in %2 Ordnern gefunden...</translation>
    </message>
</context>
<context>
    <name>CFormatSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Size/Quality</source>
        <translation>Größe/Qualität</translation>
    </message>
    <message>
        <source>There are no settings for this format</source>
        <translation>Für dieses Format gibt es keine Einstellungen</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Standardformat</translation>
    </message>
    <message>
        <source>Interlace Type</source>
        <translation>Zeilensprung</translation>
    </message>
    <message>
        <source>Fixed Size (KB)</source>
        <translation>Feste Größe (KB)</translation>
    </message>
    <message>
        <source>Colors/BitDepth</source>
        <translation>Farben/Farbtiefe</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Komprimierung</translation>
    </message>
    <message>
        <source>Use best compression (slower writing speed)</source>
        <translation>Beste Komprimierung (langsameres Schreiben)</translation>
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
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Profil laden</translation>
    </message>
</context>
<context>
    <name>CListThumb</name>
    <message>
        <source>Top-Left</source>
        <translation>Oben links</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Oben rechts</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Unten rechts</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Unten links</translation>
    </message>
    <message>
        <source>Left-Top</source>
        <translation>Links oben</translation>
    </message>
    <message>
        <source>Right-Top</source>
        <translation>Rechts oben</translation>
    </message>
    <message>
        <source>Right-Bottom</source>
        <translation>Rechts unten</translation>
    </message>
    <message>
        <source>Left-Bottom</source>
        <translation>Links unten</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Nicht kalibriert</translation>
    </message>
</context>
<context>
    <name>CMailClientWatch</name>
    <message>
        <source>The mail client ended at %1.</source>
        <translation>Das E-Mail-Programm wurde am %1 beendet.</translation>
    </message>
    <message>
        <source>The mail client confirmed the message.</source>
        <translation>Das E-Mail-Programm hat die Nachricht bestätigt.</translation>
    </message>
    <message>
        <source>The mail client confirmed the message: the temporary files were deleted.</source>
        <translation>Das E-Mail-Programm hat die Nachricht bestätigt: Die temporären Dateien wurden gelöscht.</translation>
    </message>
    <message>
        <source>The mail client ended with an error: the message may not have been sent.</source>
        <translation>Das E-Mail-Programm wurde mit einem Fehler beendet: Die Nachricht wurde möglicherweise nicht gesendet.</translation>
    </message>
    <message>
        <source>The mail client had not confirmed the message: the temporary files were not deleted.</source>
        <translation>Das E-Mail-Programm hatte die Nachricht nicht bestätigt: Die temporären Dateien wurden nicht gelöscht.</translation>
    </message>
    <message>
        <source>The program closed at %1.</source>
        <translation>Das Programm wurde am %1 beendet.</translation>
    </message>
    <message>
        <source>The temporary files were deleted.</source>
        <translation>Die temporären Dateien wurden gelöscht.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener had not ended: the temporary files were not deleted.</source>
        <translation>Das Standardprogramm des Desktops war noch nicht beendet: Die temporären Dateien wurden nicht gelöscht.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener ended with an error: the message may not have been opened.</source>
        <translation>Das Standardprogramm des Desktops wurde mit einem Fehler beendet: Die Nachricht wurde möglicherweise nicht geöffnet.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener has ended: the temporary files were deleted.</source>
        <translation>Das Standardprogramm des Desktops wurde beendet: Die temporären Dateien wurden gelöscht.</translation>
    </message>
</context>
<context>
    <name>CMainPanel1</name>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Aufnahmedatum</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Speicherort</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Blende</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Belichtungszeit</translation>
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
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Step 1 - Add Photos</source>
        <translation type="vanished">Schritt 1 - Fotos hinzufügen</translation>
    </message>
    <message>
        <source>Photos in the project: %1</source>
        <translation type="vanished">Fotos im Projekt: %1</translation>
    </message>
    <message>
        <source>&amp;Add Photos</source>
        <translation>Fotos &amp;hinzufügen</translation>
    </message>
    <message>
        <source>A&amp;dd...</source>
        <translation>Hin&amp;zufügen...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Entfernen</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>&amp;Show preview</source>
        <translation>&amp;Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Drag &amp; Drop Your Photos Here</source>
        <translation>Fotos hierher ziehen</translation>
    </message>
    <message>
        <source>Or Click To Add Photos</source>
        <translation>oder klicken, um Fotos hinzuzufügen</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Keine Fotos ausgewählt</translation>
    </message>
    <message>
        <source>Remove selected photo(s) from the list?</source>
        <translation>Ausgewählte Fotos aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Remove all photos from the list?</source>
        <translation>Alle Fotos aus der Liste entfernen?</translation>
    </message>
    <message>
        <source>Add the photos you want to edit</source>
        <translation>Fügen Sie die Fotos hinzu, die Sie bearbeiten möchten</translation>
    </message>
    <message>
        <source>Go to Step 2 and define the edits you want to apply to your photos</source>
        <translation>Legen Sie in Schritt 2 fest, wie Ihre Fotos bearbeitet werden</translation>
    </message>
    <message>
        <source>Select Photo(s)</source>
        <translation>Fotos auswählen</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>Ordner auswählen</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <source>F&amp;older with Subfolders</source>
        <translation>Ordner mit &amp;Unterordnern</translation>
    </message>
    <message>
        <source>&amp;Search &amp;&amp; Add</source>
        <translation>&amp;Suchen und hinzufügen</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Ausgewählte</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>A&amp;lle</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Details</translation>
    </message>
    <message>
        <source>&amp;Small Icons</source>
        <translation>&amp;Kleine Symbole</translation>
    </message>
    <message>
        <source>&amp;Medium Icons</source>
        <translation>&amp;Mittlere Symbole</translation>
    </message>
    <message>
        <source>&amp;Large Icons</source>
        <translation>&amp;Große Symbole</translation>
    </message>
    <message>
        <source>Add &amp;Photo(s)</source>
        <translation>&amp;Fotos hinzufügen</translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation>&amp;Ordner hinzufügen</translation>
    </message>
    <message>
        <source>Remove S&amp;elected</source>
        <translation>Ausgewählte &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>&amp;Alle entfernen</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>Ein&amp;fügen</translation>
    </message>
</context>
<context>
    <name>CMainPanel2</name>
    <message>
        <source>Step 2 - Edit Photos</source>
        <translation type="vanished">Schritt 2 - Fotos bearbeiten</translation>
    </message>
    <message>
        <source>Filters in the project: %1</source>
        <translation type="vanished">Filter im Projekt: %1</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Sh&amp;ow preview</source>
        <translation>V&amp;orschau anzeigen</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Einpassen</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom auf 100 %</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation>Ansicht &amp;wechseln</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Vorgabe</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Edit Names</source>
        <translation>Namen bearbeiten</translation>
    </message>
    <message>
        <source>Keep Unchanged</source>
        <translation>Unverändert lassen</translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation>Nach Ordnernamen umbenennen</translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation>Nach Aufnahmedatum umbenennen</translation>
    </message>
    <message>
        <source>Custom Defined</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>No filter selected</source>
        <translation>Kein Filter ausgewählt</translation>
    </message>
    <message>
        <source>Remove selected filter(s)?</source>
        <translation>Ausgewählte Filter entfernen?</translation>
    </message>
    <message>
        <source>Remove all filters?</source>
        <translation>Alle Filter entfernen?</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Ausgewählte entfernen</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Alle entfernen</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Add Filter</source>
        <translation>Filter &amp;hinzufügen</translation>
    </message>
    <message>
        <source>Remove &amp;Selected</source>
        <translation>Ausgewählte &amp;entfernen</translation>
    </message>
    <message>
        <source>Remove A&amp;ll</source>
        <translation>A&amp;lle entfernen</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplizieren</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Nach &amp;oben</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Nach &amp;unten</translation>
    </message>
    <message>
        <source>Add a graphic filter that will be applied on all the photos added in Step 1</source>
        <translation>Fügen Sie einen Grafikfilter hinzu, der auf alle Fotos aus Schritt 1 angewendet wird</translation>
    </message>
    <message>
        <source>Go to Step 3 and select the output folder and image format for the edited photos</source>
        <translation>Wählen Sie in Schritt 3 Zielordner und Bildformat für die bearbeiteten Fotos</translation>
    </message>
</context>
<context>
    <name>CMainPanel3</name>
    <message>
        <source>Select a folder for saving the resulting photos</source>
        <translation>Wählen Sie einen Ordner zum Speichern der fertigen Fotos</translation>
    </message>
    <message>
        <source>Step 3 - Setup</source>
        <translation type="vanished">Schritt 3 - Einrichten</translation>
    </message>
    <message>
        <source>You have selected to write the resulting photos in the same folder where the originals reside.

If you&apos;d like to keep the originals but still write the resulting photos in the same folder, you need to change the processed photos&apos; name in Step2 &gt; Names</source>
        <translation>Sie haben gewählt, die fertigen Fotos in denselben Ordner wie die Originale zu schreiben.

Wenn Sie die Originale behalten und die fertigen Fotos trotzdem in denselben Ordner schreiben möchten, ändern Sie die Namen der verarbeiteten Fotos unter Schritt 2 &gt; Namen</translation>
    </message>
    <message>
        <source>You have selected to delete the original photos after writing the processed ones. We advise you to backup the originals before using this option for the first time.

This action will only delete the originals if the processed photos are correctly written.

In case there are no filters selected the photos will actually be moved very fast and eventually renamed with no quality loss</source>
        <translation>Sie haben gewählt, die Originalfotos nach dem Schreiben der verarbeiteten Fotos zu löschen. Wir empfehlen, die Originale vor der ersten Verwendung dieser Option zu sichern.

Die Originale werden nur gelöscht, wenn die verarbeiteten Fotos korrekt geschrieben wurden.

Sind keine Filter ausgewählt, werden die Fotos tatsächlich nur sehr schnell verschoben und gegebenenfalls umbenannt, ohne Qualitätsverlust</translation>
    </message>
    <message>
        <source>When you are ready, go ahead and apply the changes to your photos</source>
        <translation>Wenn Sie bereit sind, wenden Sie die Änderungen auf Ihre Fotos an</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Ziel</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>S&amp;elect</source>
        <translation>Aus&amp;wählen</translation>
    </message>
    <message>
        <source>Also save on My Computer</source>
        <translation>Auch auf meinem Computer speichern</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Ausgabeformat</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Format&amp;optionen</translation>
    </message>
    <message>
        <source>&amp;Create a single multi-page document from all photos (only valid for PDF, TIF, GIF)</source>
        <translation>Aus allen Fotos ein einziges &amp;mehrseitiges Dokument erstellen (nur für PDF, TIF, GIF)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>&amp;Open output folder after processing</source>
        <translation>Zielordner nach der Verarbeitung ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Set output photo&apos;s &amp;date and attributes same as original</source>
        <translation>&amp;Datum und Attribute der Originale übernehmen</translation>
    </message>
    <message>
        <source>De&amp;lete source photo after processing (move photo)</source>
        <translation>Originalfoto nach der Verarbeitung &amp;löschen (Foto verschieben)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Benutzername</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Server</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Use SFTP</source>
        <translation>SFTP verwenden</translation>
    </message>
    <message>
        <source>Recreate original folder structure in selected folder</source>
        <translation>Ursprüngliche Ordnerstruktur im gewählten Ordner nachbilden</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verbindung testen</translation>
    </message>
    <message>
        <source>The password is not remembered: no keyring is available.</source>
        <translation>Das Passwort wird nicht gespeichert: Es ist kein Schlüsselbund verfügbar.</translation>
    </message>
    <message>
        <source>Folder on My Computer (default)</source>
        <translation>Ordner auf meinem Computer (Standard)</translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Upload to FTP</source>
        <translation>Auf FTP hochladen</translation>
    </message>
    <message>
        <source>Use selected folder as output destination</source>
        <translation>Gewählten Ordner als Ziel verwenden</translation>
    </message>
    <message>
        <source>Use original photos&apos; folder as output destination</source>
        <translation>Ordner der Originalfotos als Ziel verwenden</translation>
    </message>
    <message>
        <source>Create a subfolder in the original photos&apos; folder</source>
        <translation>Unterordner im Ordner der Originalfotos anlegen</translation>
    </message>
</context>
<context>
    <name>CPixelShare</name>
    <message>
        <source>the run was stopped</source>
        <translation>der Lauf wurde angehalten</translation>
    </message>
    <message>
        <source>needs %1 MiB of pixel memory, the batch may use %2 MiB</source>
        <translation>benötigt %1 MiB Pixelspeicher, der Stapel darf %2 MiB verwenden</translation>
    </message>
</context>
<context>
    <name>CProcessController</name>
    <message>
        <source>Glimmerset - Processing</source>
        <translation>Glimmerset - Verarbeitung</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pause</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Protokoll anzeigen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Fortsetzen</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Could not save log.</source>
        <translation>Das Protokoll konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Upload not completed. Abort the operation?</source>
        <translation>Das Hochladen ist nicht abgeschlossen. Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>Photo processing not completed. Abort the operation?</source>
        <translation>Die Fotoverarbeitung ist nicht abgeschlossen. Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>Mail hand-off not completed. Abort the operation?</source>
        <translation>Die Übergabe an das E-Mail-Programm ist nicht abgeschlossen. Vorgang abbrechen?</translation>
    </message>
    <message>
        <source>Waiting for the mail client</source>
        <translation>Warten auf das E-Mail-Programm</translation>
    </message>
</context>
<context>
    <name>CProcessThread</name>
    <message>
        <source>Failed to process</source>
        <translation>Verarbeitung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to load</source>
        <translation>Laden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to Rename and Move</source>
        <translation>Umbenennen und Verschieben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to Move</source>
        <translation>Verschieben fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to Rename and Copy</source>
        <translation>Umbenennen und Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to Copy</source>
        <translation>Kopieren fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to apply &apos;%1&apos; filter to</source>
        <translation>Filter „%1“ konnte nicht angewendet werden auf</translation>
    </message>
    <message>
        <source>Failed to write</source>
        <translation>Schreiben fehlgeschlagen</translation>
    </message>
    <message>
        <source>The temporary folder for the results cannot be used: %1</source>
        <translation>Der temporäre Ordner für die Ergebnisse kann nicht verwendet werden: %1</translation>
    </message>
    <message>
        <source>No output folder is set.</source>
        <translation>Es ist kein Zielordner festgelegt.</translation>
    </message>
    <message>
        <source>The subfolder name &quot;%1&quot; is not a plain folder name; the results go to &quot;%2&quot;.</source>
        <translation>Der Unterordnername „%1“ ist kein einfacher Ordnername; die Ergebnisse kommen nach „%2“.</translation>
    </message>
    <message>
        <source>The name is taken by another photo of this run; written as</source>
        <translation>Der Name ist von einem anderen Foto dieses Durchlaufs belegt; geschrieben als</translation>
    </message>
    <message>
        <source>Processed and renamed</source>
        <translation>Verarbeitet und umbenannt</translation>
    </message>
    <message>
        <source>Processed and replaced</source>
        <translation>Verarbeitet und ersetzt</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Übersprungen</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Verarbeitet</translation>
    </message>
    <message>
        <source>Source kept because it changed during the run: %1</source>
        <translation>Quelldatei behalten, weil sie sich während des Laufs geändert hat: %1</translation>
    </message>
    <message>
        <source>its picture data ended early, so the source was kept</source>
        <translation>seine Bilddaten enden vorzeitig, daher wurde das Quellfoto behalten</translation>
    </message>
    <message>
        <source>its picture data ended early</source>
        <translation>seine Bilddaten enden vorzeitig</translation>
    </message>
</context>
<context>
    <name>CProfileCatalogue</name>
    <message>
        <source>All Profiles</source>
        <translation type="vanished">Alle Profile</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation type="vanished">Meine Profile</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="vanished">Bearbeiten</translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="vanished">Ausgabe</translation>
    </message>
</context>
<context>
    <name>CProjectFiles</name>
    <message>
        <source>Could not load profile.</source>
        <translation>Das Profil konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Could not load script.</source>
        <translation>Das Skript konnte nicht geladen werden.</translation>
    </message>
    <message>
        <source>Now just add your photos in Step 1 and optionally adjust the settings from Step 2 and Step 3 as you like.

When you are done select Process.</source>
        <translation>Fügen Sie nun in Schritt 1 Ihre Fotos hinzu und passen Sie bei Bedarf die Einstellungen in Schritt 2 und Schritt 3 an.

Wenn Sie fertig sind, wählen Sie „Verarbeiten“.</translation>
    </message>
    <message>
        <source>Your settings will be discarded. Continue?</source>
        <translation>Ihre Einstellungen werden verworfen. Fortfahren?</translation>
    </message>
    <message>
        <source>Could not save profile.</source>
        <translation>Das Profil konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Profil speichern unter</translation>
    </message>
    <message>
        <source>Do you want to disable all notifications when running the script?</source>
        <translation>Sollen beim Ausführen des Skripts alle Benachrichtigungen abgeschaltet werden?</translation>
    </message>
    <message>
        <source>Could not save script.</source>
        <translation>Das Skript konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Skript speichern unter</translation>
    </message>
</context>
<context>
    <name>CScripts</name>
    <message>
        <source>The property &quot;%1&quot; is &quot;%2&quot;; it must be %3.</source>
        <translation>Die Eigenschaft „%1“ ist „%2“; sie muss %3 sein.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>eine ganze Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>the name of a format this program writes</source>
        <translation>der Name eines Formats, das dieses Programm schreibt</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>größer als %1 MB</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>Elemente sind tiefer als %1 Ebenen verschachtelt</translation>
    </message>
    <message>
        <source>it holds more than %1 elements</source>
        <translation>sie enthält mehr als %1 Elemente</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>Zeile %1, Spalte %2: %3</translation>
    </message>
    <message>
        <source>not a profile or script: &lt;%1&gt;</source>
        <translation>kein Profil und kein Skript: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1 Images elements where one is needed</source>
        <translation>%1 Images-Elemente, wo genau eines nötig ist</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Help with translation</source>
        <translation>Bei der Übersetzung helfen</translation>
    </message>
    <message>
        <source>Use multicore processors for speeding up image processing</source>
        <translation>Mehrkernprozessoren zur schnelleren Bildverarbeitung nutzen</translation>
    </message>
    <message>
        <source>Create detailed log file with the processed images</source>
        <translation>Ausführliches Protokoll der verarbeiteten Bilder anlegen</translation>
    </message>
    <message>
        <source>Show profiles window at startup</source>
        <translation>Profilfenster beim Start anzeigen</translation>
    </message>
    <message>
        <source>Show wizard window at startup</source>
        <translation>Assistenten beim Start anzeigen</translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation>Beim Start nach neuen Versionen suchen</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Häufigkeit</translation>
    </message>
    <message>
        <source>Image Formats</source>
        <translation>Bildformate</translation>
    </message>
    <message>
        <source>Multipage Settings</source>
        <translation>Mehrseitige Dateien</translation>
    </message>
    <message>
        <source>Layer Configuration</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>RAW Settings</source>
        <translation>RAW-Einstellungen</translation>
    </message>
    <message>
        <source>Demosaicing</source>
        <translation>Farbinterpolation</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Weißabgleich</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Lichter</translation>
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
        <source>Daily</source>
        <translation>Täglich</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Einmal pro Woche</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Alle zwei Wochen</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Einmal pro Monat</translation>
    </message>
    <message>
        <source>default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Save each layer as a separate image (default)</source>
        <translation>Jede Ebene als eigenes Bild speichern (Standard)</translation>
    </message>
    <message>
        <source>Flatten all layers</source>
        <translation>Alle Ebenen zusammenführen</translation>
    </message>
    <message>
        <source>Save the first layer only</source>
        <translation>Nur die erste Ebene speichern</translation>
    </message>
    <message>
        <source>Auto, best algorithm for camera model</source>
        <translation>Automatisch, bestes Verfahren für das Kameramodell</translation>
    </message>
    <message>
        <source>Use camera&apos;s settings</source>
        <translation>Kameraeinstellungen verwenden</translation>
    </message>
    <message>
        <source>Average the entire image</source>
        <translation>Mittelwert des ganzen Bildes</translation>
    </message>
    <message>
        <source>Don&apos;t apply</source>
        <translation>Nicht anwenden</translation>
    </message>
    <message>
        <source>Clip all</source>
        <translation>Alle beschneiden</translation>
    </message>
    <message>
        <source>Leave unclipped</source>
        <translation>Nicht beschneiden</translation>
    </message>
    <message>
        <source>Blend clipped and unclipped values</source>
        <translation>Beschnittene und unbeschnittene Werte mischen</translation>
    </message>
    <message>
        <source>Reconstruct</source>
        <translation>Rekonstruieren</translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation>Starten Sie Glimmerset neu, damit die Änderungen wirksam werden.</translation>
    </message>
</context>
<context>
    <name>CStepToolBar</name>
    <message>
        <source>Wizard Steps</source>
        <translation>Assistentenschritte</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Fotos hinzufügen</translation>
    </message>
    <message>
        <source>Edit Photos</source>
        <translation>Fotos bearbeiten</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Verarbeiten</translation>
    </message>
    <message>
        <source>Step 1 - Add all the photos you want to edit</source>
        <translation>Schritt 1 - Fügen Sie alle Fotos hinzu, die Sie bearbeiten möchten</translation>
    </message>
    <message>
        <source>Step 2 - Set the graphic filters that will be applied on all selected photos</source>
        <translation>Schritt 2 - Legen Sie die Grafikfilter fest, die auf alle ausgewählten Fotos angewendet werden</translation>
    </message>
    <message>
        <source>Step 3 - Select the output path and image format for the edited photos</source>
        <translation>Schritt 3 - Wählen Sie Zielordner und Bildformat für die bearbeiteten Fotos</translation>
    </message>
    <message>
        <source>When you are ready select Process to have all your photos edited</source>
        <translation>Wenn Sie bereit sind, wählen Sie „Verarbeiten“, um alle Fotos zu bearbeiten</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
</context>
<context>
    <name>CUpload</name>
    <message>
        <source>The photos that were not uploaded are kept in %1</source>
        <translation>Die nicht hochgeladenen Fotos liegen in %1</translation>
    </message>
    <message>
        <source>Files attached successfuly. We advise deleting the temporary files that Glimmerset may have created in the process (be sure to do that only after you have finished sending your e-mail). Delete temporary files now?</source>
        <translation>Die Dateien wurden angehängt. Wir empfehlen, die temporären Dateien zu löschen, die Glimmerset dabei eventuell angelegt hat (aber erst, nachdem Sie Ihre E-Mail gesendet haben). Temporäre Dateien jetzt löschen?</translation>
    </message>
    <message>
        <source>Could not open default mail client.</source>
        <translation>Das Standard-E-Mail-Programm konnte nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Your photos are kept in %1</source>
        <translation>Ihre Fotos liegen in %1</translation>
    </message>
    <message>
        <source>The composed message is %1</source>
        <translation>Die verfasste Nachricht ist %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Source photos kept because their results were not delivered: %1</source>
        <translation>Quellfotos behalten, weil ihre Ergebnisse nicht zugestellt wurden: %1</translation>
    </message>
    <message>
        <source>The folder will be created by the upload.</source>
        <translation>Der Ordner wird beim Hochladen angelegt.</translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which does not confirm that a mail client took it.</source>
        <translation>Die Nachricht wurde mit dem Standardprogramm des Desktops geöffnet, das nicht bestätigt, dass ein E-Mail-Programm sie übernommen hat.</translation>
    </message>
    <message>
        <source>The message is with the mail client.</source>
        <translation>Die Nachricht liegt beim E-Mail-Programm.</translation>
    </message>
    <message>
        <source>Mail hand-off cancelled by the user.</source>
        <translation>Übergabe an das E-Mail-Programm vom Benutzer abgebrochen.</translation>
    </message>
    <message>
        <source>The source photos were kept because the hand-off could not be confirmed.</source>
        <translation>Die Quellfotos wurden behalten, weil die Übergabe nicht bestätigt werden konnte.</translation>
    </message>
    <message>
        <source>The older %1 on the server is now %2.</source>
        <translation>Die ältere Datei %1 auf dem Server liegt jetzt unter %2.</translation>
    </message>
    <message>
        <source>If the server held an older %1, it may now be %2.</source>
        <translation>Falls der Server eine ältere Datei %1 hatte, liegt sie jetzt womöglich unter %2.</translation>
    </message>
    <message>
        <source>The message was handed to the mail client, which has not confirmed it yet.</source>
        <translation>Die Nachricht wurde an das E-Mail-Programm übergeben, das sie noch nicht bestätigt hat.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the mail client has confirmed the message?</source>
        <translation>Die temporären Dateien, die Glimmerset angelegt hat, löschen, sobald das E-Mail-Programm die Nachricht bestätigt hat?</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Nicht bestätigt</translation>
    </message>
    <message>
        <source>The upload of %1 left a hidden file on the server: %2.</source>
        <translation>Das Hochladen von %1 hat eine versteckte Datei auf dem Server hinterlassen: %2.</translation>
    </message>
    <message>
        <source>The upload of %1 may have left a hidden file on the server: %2.</source>
        <translation>Das Hochladen von %1 hat womöglich eine versteckte Datei auf dem Server hinterlassen: %2.</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written over the older file of that name.</source>
        <translation>%1 auf dem Server ist womöglich unvollständig: Das Hochladen brach ab, während die ältere Datei dieses Namens überschrieben wurde.</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (the server held no file of that name before).</source>
        <translation>%1 auf dem Server ist womöglich unvollständig: Das Hochladen brach beim Schreiben ab (der Server hatte zuvor keine Datei dieses Namens).</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (whether the server held a file of that name before is not known).</source>
        <translation>%1 auf dem Server ist womöglich unvollständig: Das Hochladen brach beim Schreiben ab (ob der Server zuvor eine Datei dieses Namens hatte, ist nicht bekannt).</translation>
    </message>
    <message>
        <source>Mail hand-off interrupted before the mail client confirmed it.</source>
        <translation>Übergabe an das E-Mail-Programm unterbrochen, bevor das E-Mail-Programm sie bestätigte.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created now? Do so only once you have sent your e-mail.</source>
        <translation>Die temporären Dateien, die Glimmerset angelegt hat, jetzt löschen? Tun Sie das erst, wenn Sie Ihre E-Mail gesendet haben.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the desktop&apos;s opener has ended?</source>
        <translation>Die temporären Dateien, die Glimmerset angelegt hat, löschen, sobald das Standardprogramm des Desktops beendet ist?</translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which still runs and does not confirm that a mail client took it.</source>
        <translation>Die Nachricht wurde mit dem Standardprogramm des Desktops geöffnet, das noch läuft und nicht bestätigt, dass ein E-Mail-Programm sie übernommen hat.</translation>
    </message>
</context>
<context>
    <name>CWizardStart</name>
    <message>
        <source>Welcome to Glimmerset!</source>
        <translation>Willkommen bei Glimmerset!</translation>
    </message>
    <message>
        <source>Glimmerset&apos;s interface is designed as a three-step wizard, so you just need to follow the predefined steps in order to edit your photos!</source>
        <translation>Die Oberfläche von Glimmerset ist ein Assistent in drei Schritten: Folgen Sie einfach den vorgegebenen Schritten, um Ihre Fotos zu bearbeiten!</translation>
    </message>
    <message>
        <source>To get help press the F1 key anywhere in the interface for a detailed description of the settings.

Press &apos;Next&apos; to see the tutorials.</source>
        <translation>Hilfe erhalten Sie überall mit der Taste F1: Sie zeigt eine ausführliche Beschreibung der Einstellungen.

Klicken Sie auf „Weiter“, um die Anleitungen zu sehen.</translation>
    </message>
    <message>
        <source>Don&apos;t show this wizard again</source>
        <translation>Diesen Assistenten nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>For a more in-depth, hands-on experience we recommend the following tutorial:</source>
        <translation>Für einen gründlicheren, praktischen Einstieg empfehlen wir diese Anleitung:</translation>
    </message>
    <message>
        <source>Tutorial - How to Resize and Rotate</source>
        <translation>Anleitung - Größe ändern und drehen</translation>
    </message>
</context>
<context>
    <name>FileSettle</name>
    <message>
        <source>still being written</source>
        <translation>wird noch geschrieben</translation>
    </message>
</context>
<context>
    <name>FilterBlank</name>
    <message>
        <source>There are no settings for this filter</source>
        <translation>Für diesen Filter gibt es keine Einstellungen</translation>
    </message>
</context>
<context>
    <name>FilterCrop</name>
    <message>
        <source>Crop</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="vanished">font-weight: bold;</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
</context>
<context>
    <name>FilterFrame</name>
    <message>
        <source>Frame</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Kanten</translation>
    </message>
    <message>
        <source>Draw over a transparent background</source>
        <translation>Auf transparentem Hintergrund zeichnen</translation>
    </message>
    <message>
        <source>Apply random frame</source>
        <translation>Zufälligen Rahmen anwenden</translation>
    </message>
</context>
<context>
    <name>FilterRaise</name>
    <message>
        <source>Border</source>
        <translation>Rahmen</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effekt</translation>
    </message>
</context>
<context>
    <name>FilterSettings</name>
    <message>
        <source>&amp;Show preview</source>
        <translation>&amp;Vorschau anzeigen</translation>
    </message>
    <message>
        <source>Fit in window</source>
        <translation>An Fenster anpassen</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Originalgröße</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation>Ansicht &amp;wechseln</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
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
        <translation>Transparenz</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Draw over a white background</source>
        <translation>Auf weißem Hintergrund zeichnen</translation>
    </message>
</context>
<context>
    <name>FilterSimpleBorder</name>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Oben</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Unten</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <source>Use uniform dimensions</source>
        <translation>Einheitliche Maße verwenden</translation>
    </message>
</context>
<context>
    <name>GhostscriptNotice</name>
    <message>
        <source>Glimmerset cannot read %1 documents.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="vanished">Glimmerset kann keine %1-Dokumente lesen.</translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation type="vanished">Um %1-Dokumente zu lesen, benötigt Glimmerset das Programm Ghostscript auf Ihrem Computer.</translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation type="vanished">GhostScript herunterladen</translation>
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
        <translation type="vanished">Nicht kalibriert</translation>
    </message>
</context>
<context>
    <name>MagickSetup</name>
    <message>
        <source>PDF and EPS files are switched off by ImageMagick&apos;s security policy on this system.</source>
        <translation>PDF- und EPS-Dateien sind auf diesem System durch die Sicherheitsrichtlinie von ImageMagick abgeschaltet.</translation>
    </message>
</context>
<context>
    <name>MailHandOffBoxes</name>
    <message>
        <source>Success</source>
        <translation type="vanished">Erfolg</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="vanished">Fehler</translation>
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
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Bearbeiten</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Ansicht</translation>
    </message>
    <message>
        <source>Wi&amp;zard</source>
        <translation>Assis&amp;tent</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>&amp;Tutorials</source>
        <translation>&amp;Anleitungen</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Neu</translation>
    </message>
    <message>
        <source>&amp;Load Profile</source>
        <translation>Profil &amp;laden</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Profil speichern</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Profil speichern unter</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Skript speichern</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Skript speichern unter</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Rückgängig</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Wiederholen</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Einstellungen</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>&amp;Protokoll anzeigen</translation>
    </message>
    <message>
        <source>Select Pr&amp;ofile</source>
        <translation>Pr&amp;ofil auswählen</translation>
    </message>
    <message>
        <source>Step 1 - Add &amp;Photos</source>
        <translation>Schritt 1 - &amp;Fotos hinzufügen</translation>
    </message>
    <message>
        <source>Step 2 - Edit P&amp;hotos</source>
        <translation>Schritt 2 - Fotos &amp;bearbeiten</translation>
    </message>
    <message>
        <source>Step 3 - &amp;Setup</source>
        <translation>Schritt 3 - &amp;Einrichten</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Verarbeiten</translation>
    </message>
    <message>
        <source>&amp;Help Manual</source>
        <translation>&amp;Handbuch</translation>
    </message>
    <message>
        <source>How to &amp;Resize and Rotate Photos</source>
        <translation>Fotos in der Größe ändern und &amp;drehen</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Nach &amp;neuer Version suchen</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Online-Support</translation>
    </message>
    <message>
        <source>&amp;Visit Our Web Site</source>
        <translation>&amp;Unsere Website besuchen</translation>
    </message>
    <message>
        <source>&amp;About Us</source>
        <translation>Ü&amp;ber uns</translation>
    </message>
    <message>
        <source>&amp;Wizard Steps</source>
        <translation>&amp;Assistentenschritte</translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation>Starten Sie Glimmerset neu, damit die Änderungen wirksam werden.</translation>
    </message>
    <message>
        <source>Would you like to save your settings?</source>
        <translation>Möchten Sie Ihre Einstellungen speichern?</translation>
    </message>
    <message>
        <source>Run the script &quot;%1&quot; now?

Its photos are processed as the script says and Glimmerset then closes without saving your current settings.</source>
        <translation>Skript „%1“ jetzt ausführen?

Seine Fotos werden so verarbeitet, wie das Skript es vorgibt; danach wird Glimmerset geschlossen, ohne Ihre aktuellen Einstellungen zu speichern.</translation>
    </message>
    <message>
        <source>The log file will be created after the first processing session.</source>
        <translation>Die Protokolldatei wird nach der ersten Verarbeitung angelegt.</translation>
    </message>
    <message>
        <source>There are no photos to process.</source>
        <translation>Es gibt keine Fotos zu verarbeiten.</translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation>Bereit, %1 Fotos zu verarbeiten?</translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation>Vor der Verarbeitung muss ein Zielordner für die bearbeiteten Fotos ausgewählt werden (Schritt 3 &gt; Ziel &gt; Ordner auf meinem Computer)</translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation>Der ausgewählte Ordner existiert nicht. Möchten Sie ihn jetzt anlegen?</translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation>Sie haben gewählt, die Originalfotos nach dem Schreiben der bearbeiteten Fotos zu löschen. Fortfahren?</translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation type="vanished">Es wurde nichts verarbeitet: Das Skript nennt kein Ausgabeformat.</translation>
    </message>
</context>
<context>
    <name>PhotoFolders</name>
    <message>
        <source>The search of %1 was cut short: the folders below %2, more than %3 deep, were left out.</source>
        <translation>Die Suche in %1 wurde abgebrochen: Die Ordner unter %2, mehr als %3 Ebenen tief, wurden ausgelassen.</translation>
    </message>
    <message>
        <source>The search of %1 was cut short below %2: a folder was moved while it was searched, and the folders not yet searched were left out.</source>
        <translation>Die Suche in %1 wurde unter %2 abgebrochen: Ein Ordner wurde während der Suche verschoben, und die noch nicht durchsuchten Ordner wurden ausgelassen.</translation>
    </message>
</context>
<context>
    <name>PhotoSnapshot</name>
    <message>
        <source>larger than a photo may be (%1 MiB, at most %2 MiB)</source>
        <translation>größer, als ein Foto sein darf (%1 MiB, höchstens %2 MiB)</translation>
    </message>
    <message>
        <source>ran out of memory</source>
        <translation>kein Speicher mehr frei</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>keine normale Datei</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>wurde beim Lesen geändert</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>nicht gefunden</translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>There are no photos to process.</source>
        <translation>Es gibt keine Fotos zu verarbeiten.</translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation type="vanished">Bereit, %1 Fotos zu verarbeiten?</translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation type="vanished">Vor der Verarbeitung muss ein Zielordner für die bearbeiteten Fotos ausgewählt werden (Schritt 3 &gt; Ziel &gt; Ordner auf meinem Computer)</translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation type="vanished">Der ausgewählte Ordner existiert nicht. Möchten Sie ihn jetzt anlegen?</translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation type="vanished">Sie haben gewählt, die Originalfotos nach dem Schreiben der bearbeiteten Fotos zu löschen. Fortfahren?</translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation>Es wurde nichts verarbeitet: Das Skript nennt kein Ausgabeformat.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>The SFTP server %1 is not known yet. Its %2 key fingerprint is:

%3

Only go on if this is the fingerprint of your server. Trust this key and connect?</source>
        <translation>Der SFTP-Server %1 ist noch nicht bekannt. Der Fingerabdruck seines %2-Schlüssels lautet:

%3

Fahren Sie nur fort, wenn dies der Fingerabdruck Ihres Servers ist. Diesem Schlüssel vertrauen und verbinden?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not read</source>
        <translation>Nicht gelesen</translation>
    </message>
    <message>
        <source>The project was created with a different program version so it may not be correctly imported.
In order to correct any potential problems adjust the settings and save.</source>
        <translation>Das Projekt wurde mit einer anderen Programmversion erstellt und wird möglicherweise nicht korrekt übernommen.
Um mögliche Probleme zu beheben, passen Sie die Einstellungen an und speichern Sie.</translation>
    </message>
    <message>
        <source>Adds a text copyright notice</source>
        <translation>Fügt einen Copyright-Hinweis als Text hinzu</translation>
    </message>
    <message>
        <source>Adds a copyright logo</source>
        <translation>Fügt ein Copyright-Logo hinzu</translation>
    </message>
    <message>
        <source>Adds different masks for portrait and landscape photos</source>
        <translation>Fügt unterschiedliche Masken für Hoch- und Querformatfotos hinzu</translation>
    </message>
    <message>
        <source>Adds a simple shaped frame</source>
        <translation>Fügt einen einfachen Formrahmen hinzu</translation>
    </message>
    <message>
        <source>Adds a grunge frame</source>
        <translation>Fügt einen Grunge-Rahmen hinzu</translation>
    </message>
    <message>
        <source>Adds a classic picture frame</source>
        <translation>Fügt einen klassischen Bilderrahmen hinzu</translation>
    </message>
    <message>
        <source>Adds a vintage frame</source>
        <translation>Fügt einen Vintage-Rahmen hinzu</translation>
    </message>
    <message>
        <source>Lightens or darkens image edges to give a 3D raised or lowered effect</source>
        <translation>Hellt die Bildränder auf oder dunkelt sie ab, für einen erhabenen oder vertieften 3D-Effekt</translation>
    </message>
    <message>
        <source>Gives picture a shadow effect around the edges</source>
        <translation>Gibt dem Bild einen Schatteneffekt an den Rändern</translation>
    </message>
    <message>
        <source>Adds a simple border around the picture</source>
        <translation>Fügt einen einfachen Rand um das Bild hinzu</translation>
    </message>
    <message>
        <source>Automatically rotates photos based on the information embedded by the digital camera</source>
        <translation>Dreht Fotos automatisch anhand der Angaben, die die Digitalkamera eingebettet hat</translation>
    </message>
    <message>
        <source>Cuts a rectangular subregion from the image</source>
        <translation>Schneidet einen rechteckigen Ausschnitt aus dem Bild</translation>
    </message>
    <message>
        <source>Adjusts image size using pixels or percents</source>
        <translation>Ändert die Bildgröße in Pixeln oder Prozent</translation>
    </message>
    <message>
        <source>Rotates by a specified number of degrees</source>
        <translation>Dreht um eine bestimmte Gradzahl</translation>
    </message>
    <message>
        <source>Keep original image format (if possible)</source>
        <translation>Ursprüngliches Bildformat beibehalten (wenn möglich)</translation>
    </message>
    <message>
        <source>Automatically adjusts contrast</source>
        <translation>Passt den Kontrast automatisch an</translation>
    </message>
    <message>
        <source>Transforms from true colors to grayscale colors</source>
        <translation>Wandelt Farben in Graustufen um</translation>
    </message>
    <message>
        <source>Transforms picture to a charcoal sketch</source>
        <translation>Verwandelt das Bild in eine Kohlezeichnung</translation>
    </message>
    <message>
        <source>Stamps picture with date and time information</source>
        <translation>Stempelt Datum und Uhrzeit in das Bild</translation>
    </message>
    <message>
        <source>Creates an implosion effect in the center of the image</source>
        <translation>Erzeugt einen Implosionseffekt in der Bildmitte</translation>
    </message>
    <message>
        <source>Adds noise to picture</source>
        <translation>Fügt dem Bild Rauschen hinzu</translation>
    </message>
    <message>
        <source>Makes picture look like an oil painting</source>
        <translation>Lässt das Bild wie ein Ölgemälde aussehen</translation>
    </message>
    <message>
        <source>Reduces noise caused by poor lighting conditions or mobile digital cameras</source>
        <translation>Verringert Bildrauschen durch schlechte Lichtverhältnisse oder Handykameras</translation>
    </message>
    <message>
        <source>Makes picture look older, in warmer colors</source>
        <translation>Lässt das Bild älter und in wärmeren Farben erscheinen</translation>
    </message>
    <message>
        <source>Makes picture look like a sculpture in grayscale or true colors</source>
        <translation>Lässt das Bild wie eine Skulptur in Graustufen oder Farbe aussehen</translation>
    </message>
    <message>
        <source>Sharpens picture by enhancing edge contrast</source>
        <translation>Schärft das Bild durch stärkeren Kantenkontrast</translation>
    </message>
    <message>
        <source>Makes picture blurry by spreading pixels randomly</source>
        <translation>Macht das Bild unscharf, indem Pixel zufällig verstreut werden</translation>
    </message>
    <message>
        <source>Creates a twisting motion</source>
        <translation>Erzeugt einen Wirbeleffekt</translation>
    </message>
    <message>
        <source>Creates a horizontal wave effect</source>
        <translation>Erzeugt einen waagerechten Welleneffekt</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not in %1; an unattended run does not accept new keys.</source>
        <translation>Der Host-Schlüssel des Servers steht nicht in %1; ein unbeaufsichtigter Lauf nimmt keine neuen Schlüssel an.</translation>
    </message>
    <message>
        <source>The server&apos;s host key was not trusted.</source>
        <translation>Dem Host-Schlüssel des Servers wurde nicht vertraut.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key differs from the one recorded in %1. The connection was refused; someone may be impersonating the server.</source>
        <translation>WARNUNG: Der Host-Schlüssel des Servers weicht von dem in %1 gespeicherten ab. Die Verbindung wurde abgelehnt; möglicherweise gibt sich jemand als dieser Server aus.</translation>
    </message>
    <message>
        <source>Auto Gamma</source>
        <translation>Auto-Gamma</translation>
    </message>
    <message>
        <source>Automatically adjusts gamma level</source>
        <translation>Passt den Gammawert automatisch an</translation>
    </message>
    <message>
        <source>Convert to JPEG with High Quality</source>
        <translation>In JPEG mit hoher Qualität umwandeln</translation>
    </message>
    <message>
        <source>Convert to JPEG file format with high quality (90%) which will result in larger file sizes.</source>
        <translation>In das JPEG-Format mit hoher Qualität (90 %) umwandeln; die Dateien werden größer.</translation>
    </message>
    <message>
        <source>Convert to JPEG with Medium Quality</source>
        <translation>In JPEG mit mittlerer Qualität umwandeln</translation>
    </message>
    <message>
        <source>Convert to JPEG file format with medium quality (75%) which will result in medium file sizes.</source>
        <translation>In das JPEG-Format mit mittlerer Qualität (75 %) umwandeln; die Dateien werden mittelgroß.</translation>
    </message>
    <message>
        <source>Convert to PDF Album</source>
        <translation>In PDF-Album umwandeln</translation>
    </message>
    <message>
        <source>Create a single PDF album from all the photos added</source>
        <translation>Aus allen hinzugefügten Fotos ein einziges PDF-Album erstellen</translation>
    </message>
    <message>
        <source>Convert to PNG</source>
        <translation>In PNG umwandeln</translation>
    </message>
    <message>
        <source>Convert to PNG file format for the best quality.</source>
        <translation>Für beste Qualität in das PNG-Format umwandeln.</translation>
    </message>
    <message>
        <source>Convert to TIFF</source>
        <translation>In TIFF umwandeln</translation>
    </message>
    <message>
        <source>Convert to TIFF file format for the best quality.</source>
        <translation>Für beste Qualität in das TIFF-Format umwandeln.</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>Auto-Kontrast</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Automatisch drehen</translation>
    </message>
    <message>
        <source>Add Date and Time</source>
        <translation>Datum und Uhrzeit hinzufügen</translation>
    </message>
    <message>
        <source>Reduce Noise</source>
        <translation>Rauschen verringern</translation>
    </message>
    <message>
        <source>Adjust Sharpness</source>
        <translation>Schärfe anpassen</translation>
    </message>
    <message>
        <source>Effect Black &amp; White</source>
        <translation>Effekt Schwarzweiß</translation>
    </message>
    <message>
        <source>Effect Charcoal</source>
        <translation>Effekt Kohlezeichnung</translation>
    </message>
    <message>
        <source>Effect Implode</source>
        <translation>Effekt Implosion</translation>
    </message>
    <message>
        <source>Effect Oil Painting</source>
        <translation>Effekt Ölgemälde</translation>
    </message>
    <message>
        <source>Effect Raise</source>
        <translation>Effekt Relief</translation>
    </message>
    <message>
        <source>Effect Sepia</source>
        <translation>Effekt Sepia</translation>
    </message>
    <message>
        <source>Effect Shade</source>
        <translation>Effekt Schattierung</translation>
    </message>
    <message>
        <source>Effect Spread</source>
        <translation>Effekt Streuung</translation>
    </message>
    <message>
        <source>Effect Swirl</source>
        <translation>Effekt Wirbel</translation>
    </message>
    <message>
        <source>Effect Wave</source>
        <translation>Effekt Welle</translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation>Nach Ordnernamen umbenennen</translation>
    </message>
    <message>
        <source>If photos are organized into a folder with a meaningful name, this profile will rename all contained pictures to the folder&apos;s name</source>
        <translation>Liegen Fotos in einem Ordner mit aussagekräftigem Namen, benennt dieses Profil alle enthaltenen Bilder nach dem Ordner um</translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation>Nach Aufnahmedatum umbenennen</translation>
    </message>
    <message>
        <source>Change the names for a set of photos to the original dates when they were taken and also adds a counter to differentiate between photos taken at the same time</source>
        <translation>Benennt Fotos nach ihrem ursprünglichen Aufnahmedatum um und fügt einen Zähler hinzu, um gleichzeitig aufgenommene Fotos zu unterscheiden</translation>
    </message>
    <message>
        <source>Resize for Auction Site</source>
        <translation>Verkleinern für Auktionsseiten</translation>
    </message>
    <message>
        <source>Make photos very small (400x300) for uploading to auction sites like eBay</source>
        <translation>Fotos sehr klein machen (400x300) zum Hochladen auf Auktionsseiten wie eBay</translation>
    </message>
    <message>
        <source>Resize for Sending via Email</source>
        <translation>Verkleinern für den E-Mail-Versand</translation>
    </message>
    <message>
        <source>Make photos smaller (1280x960) for sending as attachment via email</source>
        <translation>Fotos verkleinern (1280x960) zum Versand als E-Mail-Anhang</translation>
    </message>
    <message>
        <source>Resize for Uploading Online</source>
        <translation>Verkleinern zum Hochladen ins Internet</translation>
    </message>
    <message>
        <source>Make photos smaller (1600x1200) for uploading online to sites like Facebook, Picasa, or for sharing with friends</source>
        <translation>Fotos verkleinern (1600x1200) zum Hochladen auf Seiten wie Facebook, Picasa oder zum Teilen mit Freunden</translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation>Per E-Mail senden</translation>
    </message>
    <message>
        <source>Send photos via E-mail</source>
        <translation>Fotos per E-Mail senden</translation>
    </message>
    <message>
        <source>Upload to Twitpic</source>
        <translation>Zu Twitpic hochladen</translation>
    </message>
    <message>
        <source>Upload photos to Twitpic</source>
        <translation>Fotos zu Twitpic hochladen</translation>
    </message>
    <message>
        <source>Upload to Picasa</source>
        <translation>Zu Picasa hochladen</translation>
    </message>
    <message>
        <source>Upload photos to Picasa</source>
        <translation>Fotos zu Picasa hochladen</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Zu Facebook hochladen</translation>
    </message>
    <message>
        <source>Upload photos to Facebook</source>
        <translation>Fotos zu Facebook hochladen</translation>
    </message>
    <message>
        <source>Photo not found</source>
        <translation>Foto nicht gefunden</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Kamera</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>Nothing was processed: this script deletes its source photos. Save it with notifications disabled to run it unattended.</source>
        <translation>Es wurde nichts verarbeitet: Dieses Skript löscht seine Quellfotos. Speichern Sie es mit deaktivierten Benachrichtigungen, um es unbeaufsichtigt auszuführen.</translation>
    </message>
    <message>
        <source>Nothing was processed.</source>
        <translation>Es wurde nichts verarbeitet.</translation>
    </message>
    <message>
        <source>Process interrupted by %1.</source>
        <translation>Verarbeitung durch %1 abgebrochen.</translation>
    </message>
</context>
</TS>
