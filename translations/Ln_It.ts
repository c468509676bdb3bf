<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>CBatchRun</name>
    <message>
        <source>Failed to load</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Process started at %1</source>
        <translation>Elaborazione avviata alle %1</translation>
    </message>
    <message>
        <source>Processing %1 images with %2 graphical filter(s) per image.</source>
        <translation>Elaborazione di %1 immagini con %2 filtri grafici per immagine.</translation>
    </message>
    <message>
        <source>Creating a single multi-page document.</source>
        <translation>Creazione di un unico documento multipagina.</translation>
    </message>
    <message>
        <source>System: %1 CPU core(s) detected.</source>
        <translation>Sistema: %1 core CPU rilevati.</translation>
    </message>
    <message>
        <source>Launching %1 thread(s) of execution.</source>
        <translation>Avvio di %1 thread di esecuzione.</translation>
    </message>
    <message>
        <source>Process interrupted by the user.</source>
        <translation>Elaborazione interrotta dall&apos;utente.</translation>
    </message>
    <message>
        <source>Warning: Process completed with %1 errors. For details see the log above.</source>
        <translation>Attenzione: elaborazione completata con %1 errori. Per i dettagli vedere il registro sopra.</translation>
    </message>
    <message>
        <source>Process completed without errors.</source>
        <translation>Elaborazione completata senza errori.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>Tempo trascorso</translation>
    </message>
    <message>
        <source>Uploading to </source>
        <translation>Caricamento su </translation>
    </message>
    <message>
        <source>Successfully uploaded %1 picture(s).<byte value="xd"/>
</source>
        <translation>%1 immagini caricate correttamente.</translation>
    </message>
    <message>
        <source>Deleting temporary files...</source>
        <translation>Eliminazione dei file temporanei...</translation>
    </message>
    <message>
        <source>Upload completed.</source>
        <translation>Caricamento completato.</translation>
    </message>
    <message>
        <source>Upload failed.</source>
        <translation>Caricamento non riuscito.</translation>
    </message>
    <message>
        <source>Nothing to upload: no photo has a result.</source>
        <translation>Niente da caricare: nessuna foto ha un risultato.</translation>
    </message>
    <message>
        <source>Waiting for the mail client...</source>
        <translation>In attesa del client di posta...</translation>
    </message>
</context>
<context>
    <name>CCheckNew</name>
    <message>
        <source>Check for New Version</source>
        <translation>Cerca nuova versione</translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation>Cerca nuove versioni all&apos;avvio</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Glimmerset will now check if a newer version of the program is available. No information about you or your computer will be sent to our servers. Please select &apos;Yes&apos; if a firewall warning will be displayed.</source>
        <translation>Glimmerset controllerà ora se è disponibile una versione più recente del programma. Nessuna informazione su di te o sul tuo computer verrà inviata ai nostri server. Seleziona &apos;Sì&apos; se viene visualizzato un avviso del firewall.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Aggiorna</translation>
    </message>
    <message>
        <source>A newer version of Glimmerset is available for download.</source>
        <translation>È disponibile per il download una versione più recente di Glimmerset.</translation>
    </message>
    <message>
        <source>Note: You can update to the latest version of Glimmerset free of charge!

Update Instructions:
1. Click on &apos;Update&apos; to launch the download of the new setup file
2. After completing the download, launch the setup and follow the instruction on screen</source>
        <translation>Nota: puoi aggiornare gratuitamente all&apos;ultima versione di Glimmerset!

Istruzioni per l&apos;aggiornamento:
1. Fai clic su &apos;Aggiorna&apos; per scaricare il nuovo file di installazione
2. Al termine del download, avvia l&apos;installazione e segui le istruzioni sullo schermo</translation>
    </message>
    <message>
        <source>You already have the latest version of Glimmerset installed on your computer.<byte value="xd"/>
Please check back in a few weeks.</source>
        <translation>Sul tuo computer è già installata l&apos;ultima versione di Glimmerset.</translation>
    </message>
    <message>
        <source>This is the version you have installed on your computer.</source>
        <translation>Questa è la versione installata sul tuo computer.</translation>
    </message>
    <message>
        <source>We are unable to access Glimmerset&apos;s site. Your firewall may be blocking this connection. Please check your firewall&apos;s settings and try again.

In case you don&apos;t want Glimmerset to automatically check for updates at startup please disable the checkbox below.</source>
        <translation>Impossibile accedere al sito di Glimmerset. Il firewall potrebbe bloccare questa connessione. Controlla le impostazioni del firewall e riprova.

Se non vuoi che Glimmerset cerchi automaticamente gli aggiornamenti all&apos;avvio, disattiva la casella qui sotto.</translation>
    </message>
</context>
<context>
    <name>CControlImageThread</name>
    <message>
        <source>Loading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Applying &apos;%1&apos; filter</source>
        <translation>Applicazione del filtro &apos;%1&apos;</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoom in corso</translation>
    </message>
</context>
<context>
    <name>CDialogAbout</name>
    <message>
        <source>About</source>
        <translation>Informazioni</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Ringraziamenti</translation>
    </message>
    <message>
        <source>This product was created using the Qt framework (LGPL license)</source>
        <translation>Questo prodotto è stato creato con il framework Qt (licenza LGPL)</translation>
    </message>
    <message>
        <source>This product includes the ImageMagick library</source>
        <translation>Questo prodotto include la libreria ImageMagick</translation>
    </message>
    <message>
        <source>This product includes the LibRaw library (LGPL license)</source>
        <translation>Questo prodotto include la libreria LibRaw (licenza LGPL)</translation>
    </message>
    <message>
        <source>This product includes the libexif library (LGPL license)</source>
        <translation>Questo prodotto include la libreria libexif (licenza LGPL)</translation>
    </message>
    <message>
        <source>This product includes the curl library</source>
        <translation>Questo prodotto include la libreria curl</translation>
    </message>
    <message>
        <source>This product includes software developed by the OpenSSL</source>
        <translation>Questo prodotto include software sviluppato dal progetto OpenSSL</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
</context>
<context>
    <name>CDialogAskReview</name>
    <message>
        <source>Feedback Request</source>
        <translation>Richiesta di feedback</translation>
    </message>
    <message>
        <source>Thank you for using Glimmerset. If you are encountering problems, need support or have suggestions for us, please let us know.</source>
        <translation>Grazie per aver scelto Glimmerset. Se riscontri problemi, hai bisogno di assistenza o hai suggerimenti per noi, faccelo sapere.</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>If you are enjoying Glimmerset we will greatly appreciate a review on the Mac App Store.</source>
        <translation>Se Glimmerset ti piace, apprezzeremo molto una recensione sul Mac App Store.</translation>
    </message>
    <message>
        <source>Review on App Store</source>
        <translation>Recensisci sull&apos;App Store</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Forse più tardi</translation>
    </message>
</context>
<context>
    <name>CDialogFilterSelection</name>
    <message>
        <source>Select Filter</source>
        <translation>Seleziona filtro</translation>
    </message>
    <message>
        <source>All Filters</source>
        <translation>Tutti i filtri</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Decorate</source>
        <translation>Decora</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasforma</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No filter selected</source>
        <translation>Nessun filtro selezionato</translation>
    </message>
</context>
<context>
    <name>CDialogFont</name>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Grassetto</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Corsivo</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Sottolineato</translation>
    </message>
    <message>
        <source>Strike Out</source>
        <translation>Barrato</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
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
        <translation>Glimmerset non può leggere i documenti %1.</translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation>Per leggere i documenti %1 Glimmerset richiede che Ghostscript sia installato sul computer.</translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation>Scarica GhostScript</translation>
    </message>
</context>
<context>
    <name>CDialogOverwrite</name>
    <message>
        <source>Overwrite?</source>
        <translation>Sovrascrivere?</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>&amp;Sì</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>&amp;No</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Rinomina</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>Sì a &amp;tutto</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>No a t&amp;utto</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompi</translation>
    </message>
    <message>
        <source>Image %1
already exists, do you want to overwrite it?</source>
        <translation>L&apos;immagine %1
esiste già. Sovrascriverla?</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
</context>
<context>
    <name>CDialogOverwriteRename</name>
    <message>
        <source>Rename Photo</source>
        <translation>Rinomina foto</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nuovo nome:</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>A photo with the same name already exists</source>
        <translation>Esiste già una foto con lo stesso nome</translation>
    </message>
</context>
<context>
    <name>CDialogProfileSave</name>
    <message>
        <source>Profile&apos;s Properties</source>
        <translation>Proprietà del profilo</translation>
    </message>
    <message>
        <source>Specify a name and description for this profile</source>
        <translation>Specifica un nome e una descrizione per questo profilo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Please specify a name for the new profile</source>
        <translation>Specifica un nome per il nuovo profilo</translation>
    </message>
</context>
<context>
    <name>CDialogProfileSelection</name>
    <message>
        <source>Profiles</source>
        <translation>Profili</translation>
    </message>
    <message>
        <source>All Profiles</source>
        <translation>Tutti i profili</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>I miei profili</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>No profile selected</source>
        <translation>Nessun profilo selezionato</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>The profile file could not be changed:
%1</source>
        <translation>Impossibile modificare il file del profilo:
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>Eliminare davvero questo profilo?</translation>
    </message>
</context>
<context>
    <name>CDialogRename</name>
    <message>
        <source>Edit Names</source>
        <translation>Modifica nomi</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Parole chiave</translation>
    </message>
    <message>
        <source>Add a keyword</source>
        <translation>Aggiungi una parola chiave</translation>
    </message>
    <message>
        <source>Remove the last keyword</source>
        <translation>Rimuovi l&apos;ultima parola chiave</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Maiuscole</translation>
    </message>
    <message>
        <source>Change cases to</source>
        <translation>Cambia in</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Invariate</translation>
    </message>
    <message>
        <source>lowercases</source>
        <translation>minuscole</translation>
    </message>
    <message>
        <source>UPPERCASES</source>
        <translation>MAIUSCOLE</translation>
    </message>
    <message>
        <source>Mixed Cases</source>
        <translation>Iniziali Maiuscole</translation>
    </message>
    <message>
        <source>Use lower-case for extensions</source>
        <translation>Estensioni in minuscolo</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Contatore</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Inizia da</translation>
    </message>
    <message>
        <source>Step by</source>
        <translation>Incremento</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Cifre</translation>
    </message>
    <message>
        <source>Reset for each input folder</source>
        <translation>Ricomincia per ogni cartella di origine</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Data/ora</translation>
    </message>
    <message>
        <source>Original photo date</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Data corrente</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Usa</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Ora</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Ora come</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace</source>
        <translation>Cerca e sostituisci</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Sostituisci con</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Source Filename</source>
        <translation>Nome del file di origine</translation>
    </message>
    <message>
        <source>Source Folder Name</source>
        <translation>Nome della cartella di origine</translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation>Estensione di origine</translation>
    </message>
</context>
<context>
    <name>CDialogSaveProject</name>
    <message>
        <source>Save Settings?</source>
        <translation>Salvare le impostazioni?</translation>
    </message>
    <message>
        <source>You don&apos;t have to setup Glimmerset each time for the same tasks, you can just save your settings and load them later. Would you like to save your settings now?</source>
        <translation>Non è necessario configurare Glimmerset ogni volta per le stesse attività: puoi salvare le impostazioni e caricarle in seguito. Vuoi salvare le impostazioni ora?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Non chiedere più</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CDialogSearch</name>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Search in subfolders</source>
        <translation>Cerca nelle sottocartelle</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search Path</source>
        <translation>Percorso di ricerca</translation>
    </message>
    <message>
        <source>Search Mask</source>
        <translation>Maschera di ricerca</translation>
    </message>
    <message>
        <source>Select a folder and press Ok to add it to your search path.</source>
        <translation>Seleziona una cartella e premi OK per aggiungerla al percorso di ricerca.</translation>
    </message>
</context>
<context>
    <name>CDialogSocial</name>
    <message>
        <source>Connect with Us</source>
        <translation>Resta in contatto</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Social</translation>
    </message>
    <message>
        <source>Connect with us and be the first to learn about new versions and features, you will also help us spread the word about Glimmerset:</source>
        <translation>Resta in contatto con noi e scopri per primo nuove versioni e funzioni; ci aiuterai anche a far conoscere Glimmerset:</translation>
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
        <translation>Iscriviti alla nostra newsletter per ricevere novità e sconti sui nostri prodotti:</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>Iscriviti</translation>
    </message>
    <message>
        <source>Don&apos;t show this window again</source>
        <translation>Non mostrare più questa finestra</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Forse più tardi</translation>
    </message>
</context>
<context>
    <name>CDialogTip</name>
    <message>
        <source>Tip</source>
        <translation>Suggerimento</translation>
    </message>
    <message>
        <source>Tip text</source>
        <translation>Testo del suggerimento</translation>
    </message>
    <message>
        <source>Don&apos;t show this tip again</source>
        <translation>Non mostrare più questo suggerimento</translation>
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
        <translation>Formati non supportati</translation>
    </message>
    <message>
        <source>You are trying to add file formats that are not supported by Glimmerset, as a result some files were not added to the list.</source>
        <translation>Stai cercando di aggiungere formati di file non supportati da Glimmerset, quindi alcuni file non sono stati aggiunti all&apos;elenco.</translation>
    </message>
</context>
<context>
    <name>CDialogUploadPassword</name>
    <message>
        <source>Upload password</source>
        <translation>Password per il caricamento</translation>
    </message>
    <message>
        <source>No password is known for the user &quot;%1&quot; on &quot;%2&quot;.
Type it to upload the photos of this run.</source>
        <translation>Non è nota alcuna password per l&apos;utente &quot;%1&quot; su &quot;%2&quot;.
Digitala per caricare le foto di questa elaborazione.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
</context>
<context>
    <name>CFilterCrop</name>
    <message>
        <source>Original image size:</source>
        <translation>Dimensioni originali:</translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation>in pixel</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>in percentuale</translation>
    </message>
</context>
<context>
    <name>CFilterCustomMask</name>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Rotate mask for portrait images</source>
        <translation>Ruota la maschera per le immagini verticali</translation>
    </message>
    <message>
        <source>Use a different mask for portrait images</source>
        <translation>Usa una maschera diversa per le immagini verticali</translation>
    </message>
    <message>
        <source>Portrait Mask</source>
        <translation>Maschera verticale</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Trasparenza (%)</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>Seleziona maschera</translation>
    </message>
</context>
<context>
    <name>CFilterFrame</name>
    <message>
        <source>Sharp</source>
        <translation>Netti</translation>
    </message>
    <message>
        <source>Blurred</source>
        <translation>Sfumati</translation>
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
        <translation>File del logo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation>Scostamento X (px)</translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation>Scostamento Y (px)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Affianca</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Spaziatura X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Spaziatura Y</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Trasformazione</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Trasparenza (%)</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>Scala (%)</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotazione (°)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation>Attiva contorno</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation>Disegna ombra</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation>Seleziona l&apos;immagine della filigrana</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation>Al centro a sinistra</translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation>Al centro a destra</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>In basso a destra</translation>
    </message>
</context>
<context>
    <name>CFilterRaise</name>
    <message>
        <source>Lower</source>
        <translation>Incassato</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>In rilievo</translation>
    </message>
</context>
<context>
    <name>CFilterResize</name>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="vanished">font-weight: bold;</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Resize by</source>
        <translation>Ridimensiona per</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Mantieni le proporzioni</translation>
    </message>
    <message>
        <source>Don’t upscale images that are smaller
than specified size</source>
        <translation>Non ingrandire le immagini più piccole
delle dimensioni indicate</translation>
    </message>
    <message>
        <source>Original image size:</source>
        <translation>Dimensioni originali:</translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation>in pixel</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>in percentuale</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>Larghezza e altezza</translation>
    </message>
    <message>
        <source>Fixed Width</source>
        <translation>Larghezza fissa</translation>
    </message>
    <message>
        <source>Fixed Height</source>
        <translation>Altezza fissa</translation>
    </message>
    <message>
        <source>Fixed Width &amp; Height</source>
        <translation>Larghezza e altezza fisse</translation>
    </message>
</context>
<context>
    <name>CFilterRotate</name>
    <message>
        <source>Degrees</source>
        <translation>Gradi</translation>
    </message>
    <message>
        <source>°</source>
        <translation type="vanished">°</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Ruota a sinistra</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Ruota a destra</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condizione</translation>
    </message>
    <message>
        <source>All Photos</source>
        <translation>Tutte le foto</translation>
    </message>
    <message>
        <source>Only Portrait</source>
        <translation>Solo verticali</translation>
    </message>
    <message>
        <source>Only Landscape</source>
        <translation>Solo orizzontali</translation>
    </message>
</context>
<context>
    <name>CFilterSimpleBorder</name>
    <message>
        <source>in Pixels</source>
        <translation>in pixel</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>in percentuale</translation>
    </message>
</context>
<context>
    <name>CFilterText</name>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Add Keyword</source>
        <translation>Parola chiave</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Posizione</translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation>Scostamento X (px)</translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation>Scostamento Y (px)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Affianca</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Spaziatura X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Spaziatura Y</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotazione (°)</translation>
    </message>
    <message>
        <source>Line spacing (px)</source>
        <translation>Interlinea (px)</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Carattere</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Sfoglia</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Trasparenza (%)</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Sfocatura</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Contorno</translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation>Attiva contorno</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Riquadro</translation>
    </message>
    <message>
        <source>Draw Bounding-Box</source>
        <translation>Disegna riquadro attorno al testo</translation>
    </message>
    <message>
        <source>Offset (%)</source>
        <translation>Margine (%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation>Disegna ombra</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distanza</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angolo</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Allinea a sinistra</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Allinea al centro</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Allinea a destra</translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation>Seleziona l&apos;immagine della filigrana</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Immagine</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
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
        <translation>Marchio registrato</translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation>Marchio</translation>
    </message>
    <message>
        <source>Servicemark</source>
        <translation>Marchio di servizio</translation>
    </message>
    <message>
        <source>Source Filename</source>
        <translation>Nome del file di origine</translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation>Estensione di origine</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Cartella di origine</translation>
    </message>
    <message>
        <source>Source Path</source>
        <translation>Percorso di origine</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Autore</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Camera Maker</source>
        <translation>Produttore della fotocamera</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Modello della fotocamera</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Tempo di esposizione</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Lunghezza focale</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitudine</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitudine</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitudine</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation>In alto al centro</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation>Al centro a sinistra</translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation>Al centro</translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation>Al centro a destra</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation>In basso al centro</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>In basso a destra</translation>
    </message>
</context>
<context>
    <name>CFiltersEnum</name>
    <message>
        <source>Marks</source>
        <translation>Filigrane</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Trasforma</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Testo</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Maschera</translation>
    </message>
    <message>
        <source>Shape Frame</source>
        <translation>Cornice sagomata</translation>
    </message>
    <message>
        <source>Grunge Frame</source>
        <translation>Cornice grunge</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>Cornice per foto</translation>
    </message>
    <message>
        <source>Vintage Frame</source>
        <translation>Cornice vintage</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Rilievo</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombra</translation>
    </message>
    <message>
        <source>Simple Border</source>
        <translation>Bordo semplice</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Rotazione automatica</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Ridimensiona</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Ruota</translation>
    </message>
</context>
<context>
    <name>CFolderWalkProgress</name>
    <message>
        <source>Looking for photos...</source>
        <translation>Ricerca delle foto...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Looking for photos</source>
        <translation>Ricerca delle foto</translation>
    </message>
    <message>
        <source>%1 files found in %2 folders...</source>
        <translation>%1 file trovati in %2 cartelle...</translation>
    </message>
</context>
<context>
    <name>CFormatSettings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Size/Quality</source>
        <translation>Dimensione/qualità</translation>
    </message>
    <message>
        <source>There are no settings for this format</source>
        <translation>Questo formato non ha impostazioni</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Formato predefinito</translation>
    </message>
    <message>
        <source>Interlace Type</source>
        <translation>Interlacciamento</translation>
    </message>
    <message>
        <source>Fixed Size (KB)</source>
        <translation>Dimensione fissa (KB)</translation>
    </message>
    <message>
        <source>Colors/BitDepth</source>
        <translation>Colori/profondità</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compressione</translation>
    </message>
    <message>
        <source>Use best compression (slower writing speed)</source>
        <translation>Compressione migliore (scrittura più lenta)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Carica profilo</translation>
    </message>
</context>
<context>
    <name>CListThumb</name>
    <message>
        <source>Top-Left</source>
        <translation>In alto a sinistra</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>In alto a destra</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>In basso a destra</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>In basso a sinistra</translation>
    </message>
    <message>
        <source>Left-Top</source>
        <translation>A sinistra in alto</translation>
    </message>
    <message>
        <source>Right-Top</source>
        <translation>A destra in alto</translation>
    </message>
    <message>
        <source>Right-Bottom</source>
        <translation>A destra in basso</translation>
    </message>
    <message>
        <source>Left-Bottom</source>
        <translation>A sinistra in basso</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibrato</translation>
    </message>
</context>
<context>
    <name>CMailClientWatch</name>
    <message>
        <source>The mail client ended at %1.</source>
        <translation>Il client di posta è terminato il %1.</translation>
    </message>
    <message>
        <source>The mail client confirmed the message.</source>
        <translation>Il client di posta ha confermato il messaggio.</translation>
    </message>
    <message>
        <source>The mail client confirmed the message: the temporary files were deleted.</source>
        <translation>Il client di posta ha confermato il messaggio: i file temporanei sono stati eliminati.</translation>
    </message>
    <message>
        <source>The mail client ended with an error: the message may not have been sent.</source>
        <translation>Il client di posta è terminato con un errore: il messaggio potrebbe non essere stato inviato.</translation>
    </message>
    <message>
        <source>The mail client had not confirmed the message: the temporary files were not deleted.</source>
        <translation>Il client di posta non aveva confermato il messaggio: i file temporanei non sono stati eliminati.</translation>
    </message>
    <message>
        <source>The program closed at %1.</source>
        <translation>Il programma è stato chiuso il %1.</translation>
    </message>
    <message>
        <source>The temporary files were deleted.</source>
        <translation>I file temporanei sono stati eliminati.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener had not ended: the temporary files were not deleted.</source>
        <translation>L&apos;applicazione predefinita del desktop non era terminata: i file temporanei non sono stati eliminati.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener ended with an error: the message may not have been opened.</source>
        <translation>L&apos;applicazione predefinita del desktop è terminata con un errore: il messaggio potrebbe non essere stato aperto.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener has ended: the temporary files were deleted.</source>
        <translation>L&apos;applicazione predefinita del desktop è terminata: i file temporanei sono stati eliminati.</translation>
    </message>
</context>
<context>
    <name>CMainPanel1</name>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Data di scatto</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Percorso</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Diaframma</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Tempo di esposizione</translation>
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
        <translation>Colore</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitudine</translation>
    </message>
    <message>
        <source>Step 1 - Add Photos</source>
        <translation type="vanished">Passo 1 - Aggiungi foto</translation>
    </message>
    <message>
        <source>Photos in the project: %1</source>
        <translation type="vanished">Foto nel progetto: %1</translation>
    </message>
    <message>
        <source>&amp;Add Photos</source>
        <translation>&amp;Aggiungi foto</translation>
    </message>
    <message>
        <source>A&amp;dd...</source>
        <translation>Ag&amp;giungi...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Rimuovi</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>&amp;Show preview</source>
        <translation>&amp;Mostra anteprima</translation>
    </message>
    <message>
        <source>Drag &amp; Drop Your Photos Here</source>
        <translation>Trascina qui le tue foto</translation>
    </message>
    <message>
        <source>Or Click To Add Photos</source>
        <translation>oppure fai clic per aggiungere foto</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Nessuna foto selezionata</translation>
    </message>
    <message>
        <source>Remove selected photo(s) from the list?</source>
        <translation>Rimuovere dall&apos;elenco le foto selezionate?</translation>
    </message>
    <message>
        <source>Remove all photos from the list?</source>
        <translation>Rimuovere tutte le foto dall&apos;elenco?</translation>
    </message>
    <message>
        <source>Add the photos you want to edit</source>
        <translation>Aggiungi le foto da modificare</translation>
    </message>
    <message>
        <source>Go to Step 2 and define the edits you want to apply to your photos</source>
        <translation>Vai al passo 2 e definisci le modifiche da applicare alle foto</translation>
    </message>
    <message>
        <source>Select Photo(s)</source>
        <translation>Seleziona foto</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>Seleziona cartella</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Cartella</translation>
    </message>
    <message>
        <source>F&amp;older with Subfolders</source>
        <translation>Cartella con s&amp;ottocartelle</translation>
    </message>
    <message>
        <source>&amp;Search &amp;&amp; Add</source>
        <translation>&amp;Cerca e aggiungi</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Selezionate</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Tutte</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Dettagli</translation>
    </message>
    <message>
        <source>&amp;Small Icons</source>
        <translation>Icone &amp;piccole</translation>
    </message>
    <message>
        <source>&amp;Medium Icons</source>
        <translation>Icone &amp;medie</translation>
    </message>
    <message>
        <source>&amp;Large Icons</source>
        <translation>Icone &amp;grandi</translation>
    </message>
    <message>
        <source>Add &amp;Photo(s)</source>
        <translation>Aggiungi &amp;foto</translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation>Aggiungi &amp;cartella</translation>
    </message>
    <message>
        <source>Remove S&amp;elected</source>
        <translation>Rimuovi s&amp;elezionate</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>Rimuovi &amp;tutte</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>In&amp;colla</translation>
    </message>
</context>
<context>
    <name>CMainPanel2</name>
    <message>
        <source>Step 2 - Edit Photos</source>
        <translation type="vanished">Passo 2 - Modifica foto</translation>
    </message>
    <message>
        <source>Filters in the project: %1</source>
        <translation type="vanished">Filtri nel progetto: %1</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Sh&amp;ow preview</source>
        <translation>M&amp;ostra anteprima</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Adatta</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom al 100%</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation>Ca&amp;mbia vista</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Modello</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Esempio</translation>
    </message>
    <message>
        <source>Edit Names</source>
        <translation>Modifica nomi</translation>
    </message>
    <message>
        <source>Keep Unchanged</source>
        <translation>Lascia invariati</translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation>Rinomina col nome della cartella</translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation>Rinomina con la data della foto</translation>
    </message>
    <message>
        <source>Custom Defined</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>No filter selected</source>
        <translation>Nessun filtro selezionato</translation>
    </message>
    <message>
        <source>Remove selected filter(s)?</source>
        <translation>Rimuovere i filtri selezionati?</translation>
    </message>
    <message>
        <source>Remove all filters?</source>
        <translation>Rimuovere tutti i filtri?</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Rimuovi selezionati</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Rimuovi tutti</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;Add Filter</source>
        <translation>&amp;Aggiungi filtro</translation>
    </message>
    <message>
        <source>Remove &amp;Selected</source>
        <translation>Rimuovi &amp;selezionati</translation>
    </message>
    <message>
        <source>Remove A&amp;ll</source>
        <translation>Rimuovi t&amp;utti</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Duplica</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>Sposta &amp;su</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>Sposta &amp;giù</translation>
    </message>
    <message>
        <source>Add a graphic filter that will be applied on all the photos added in Step 1</source>
        <translation>Aggiungi un filtro grafico da applicare a tutte le foto aggiunte nel passo 1</translation>
    </message>
    <message>
        <source>Go to Step 3 and select the output folder and image format for the edited photos</source>
        <translation>Vai al passo 3 e seleziona la cartella di destinazione e il formato delle foto modificate</translation>
    </message>
</context>
<context>
    <name>CMainPanel3</name>
    <message>
        <source>Select a folder for saving the resulting photos</source>
        <translation>Seleziona una cartella in cui salvare le foto risultanti</translation>
    </message>
    <message>
        <source>Step 3 - Setup</source>
        <translation type="vanished">Passo 3 - Configurazione</translation>
    </message>
    <message>
        <source>You have selected to write the resulting photos in the same folder where the originals reside.

If you&apos;d like to keep the originals but still write the resulting photos in the same folder, you need to change the processed photos&apos; name in Step2 &gt; Names</source>
        <translation>Hai scelto di scrivere le foto risultanti nella stessa cartella degli originali.

Se vuoi conservare gli originali e scrivere comunque le foto risultanti nella stessa cartella, cambia il nome delle foto elaborate in Passo 2 &gt; Nomi</translation>
    </message>
    <message>
        <source>You have selected to delete the original photos after writing the processed ones. We advise you to backup the originals before using this option for the first time.

This action will only delete the originals if the processed photos are correctly written.

In case there are no filters selected the photos will actually be moved very fast and eventually renamed with no quality loss</source>
        <translation>Hai scelto di eliminare le foto originali dopo aver scritto quelle elaborate. Ti consigliamo di fare una copia di sicurezza degli originali prima di usare questa opzione per la prima volta.

Gli originali vengono eliminati solo se le foto elaborate sono state scritte correttamente.

Se non è selezionato alcun filtro, le foto vengono semplicemente spostate molto rapidamente ed eventualmente rinominate, senza perdita di qualità</translation>
    </message>
    <message>
        <source>When you are ready, go ahead and apply the changes to your photos</source>
        <translation>Quando sei pronto, applica le modifiche alle foto</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Output</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destinazione</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>S&amp;elect</source>
        <translation>&amp;Seleziona</translation>
    </message>
    <message>
        <source>Also save on My Computer</source>
        <translation>Salva anche sul computer</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato di output</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>Opz&amp;ioni formato</translation>
    </message>
    <message>
        <source>&amp;Create a single multi-page document from all photos (only valid for PDF, TIF, GIF)</source>
        <translation>&amp;Crea un unico documento multipagina con tutte le foto (solo PDF, TIF, GIF)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>&amp;Open output folder after processing</source>
        <translation>&amp;Apri la cartella di destinazione dopo l&apos;elaborazione</translation>
    </message>
    <message>
        <source>Set output photo&apos;s &amp;date and attributes same as original</source>
        <translation>Usa la &amp;data e gli attributi dell&apos;originale</translation>
    </message>
    <message>
        <source>De&amp;lete source photo after processing (move photo)</source>
        <translation>&amp;Elimina la foto originale dopo l&apos;elaborazione (sposta)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nome utente</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Host</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Porta</translation>
    </message>
    <message>
        <source>Use SFTP</source>
        <translation>Usa SFTP</translation>
    </message>
    <message>
        <source>Recreate original folder structure in selected folder</source>
        <translation>Ricrea la struttura di cartelle originale nella cartella selezionata</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Verifica connessione</translation>
    </message>
    <message>
        <source>The password is not remembered: no keyring is available.</source>
        <translation>La password non viene memorizzata: nessun portachiavi disponibile.</translation>
    </message>
    <message>
        <source>Folder on My Computer (default)</source>
        <translation>Cartella sul computer (predefinito)</translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation>Invia per e-mail</translation>
    </message>
    <message>
        <source>Upload to FTP</source>
        <translation>Carica su FTP</translation>
    </message>
    <message>
        <source>Use selected folder as output destination</source>
        <translation>Usa la cartella selezionata come destinazione</translation>
    </message>
    <message>
        <source>Use original photos&apos; folder as output destination</source>
        <translation>Usa la cartella delle foto originali come destinazione</translation>
    </message>
    <message>
        <source>Create a subfolder in the original photos&apos; folder</source>
        <translation>Crea una sottocartella nella cartella delle foto originali</translation>
    </message>
</context>
<context>
    <name>CPixelShare</name>
    <message>
        <source>the run was stopped</source>
        <translation>l&apos;elaborazione è stata fermata</translation>
    </message>
    <message>
        <source>needs %1 MiB of pixel memory, the batch may use %2 MiB</source>
        <translation>richiede %1 MiB di memoria per i pixel, il lotto può usarne %2 MiB</translation>
    </message>
</context>
<context>
    <name>CProcessController</name>
    <message>
        <source>Glimmerset - Processing</source>
        <translation>Glimmerset - Elaborazione</translation>
    </message>
    <message>
        <source>Pause</source>
        <translation>Pausa</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Show log</source>
        <translation>Mostra registro</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Riprendi</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Caricamento</translation>
    </message>
    <message>
        <source>Could not save log.</source>
        <translation>Impossibile salvare il registro.</translation>
    </message>
    <message>
        <source>Upload not completed. Abort the operation?</source>
        <translation>Caricamento non completato. Interrompere l&apos;operazione?</translation>
    </message>
    <message>
        <source>Photo processing not completed. Abort the operation?</source>
        <translation>Elaborazione delle foto non completata. Interrompere l&apos;operazione?</translation>
    </message>
    <message>
        <source>Mail hand-off not completed. Abort the operation?</source>
        <translation>Consegna al client di posta non completata. Interrompere l&apos;operazione?</translation>
    </message>
    <message>
        <source>Waiting for the mail client</source>
        <translation>In attesa del client di posta</translation>
    </message>
</context>
<context>
    <name>CProcessThread</name>
    <message>
        <source>Failed to process</source>
        <translation>Elaborazione non riuscita</translation>
    </message>
    <message>
        <source>Failed to load</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to Rename and Move</source>
        <translation>Rinomina e spostamento non riusciti</translation>
    </message>
    <message>
        <source>Failed to Move</source>
        <translation>Spostamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to Rename and Copy</source>
        <translation>Rinomina e copia non riuscite</translation>
    </message>
    <message>
        <source>Failed to Copy</source>
        <translation>Copia non riuscita</translation>
    </message>
    <message>
        <source>Failed to apply &apos;%1&apos; filter to</source>
        <translation>Impossibile applicare il filtro &apos;%1&apos; a</translation>
    </message>
    <message>
        <source>Failed to write</source>
        <translation>Scrittura non riuscita</translation>
    </message>
    <message>
        <source>The temporary folder for the results cannot be used: %1</source>
        <translation>Impossibile usare la cartella temporanea dei risultati: %1</translation>
    </message>
    <message>
        <source>No output folder is set.</source>
        <translation>Nessuna cartella di destinazione impostata.</translation>
    </message>
    <message>
        <source>The subfolder name &quot;%1&quot; is not a plain folder name; the results go to &quot;%2&quot;.</source>
        <translation>Il nome di sottocartella &quot;%1&quot; non è un semplice nome di cartella; i risultati vanno in &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>The name is taken by another photo of this run; written as</source>
        <translation>Il nome è già usato da un&apos;altra foto di questa elaborazione; scritta come</translation>
    </message>
    <message>
        <source>Processed and renamed</source>
        <translation>Elaborato e rinominato</translation>
    </message>
    <message>
        <source>Processed and replaced</source>
        <translation>Elaborato e sostituito</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Saltato</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Elaborato</translation>
    </message>
    <message>
        <source>Source kept because it changed during the run: %1</source>
        <translation>Originale conservato perché è cambiato durante l&apos;elaborazione: %1</translation>
    </message>
    <message>
        <source>its picture data ended early, so the source was kept</source>
        <translation>i suoi dati immagine finiscono prima del previsto, quindi la foto originale è stata conservata</translation>
    </message>
    <message>
        <source>its picture data ended early</source>
        <translation>i suoi dati immagine finiscono prima del previsto</translation>
    </message>
</context>
<context>
    <name>CProfileCatalogue</name>
    <message>
        <source>All Profiles</source>
        <translation type="vanished">Tutti i profili</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation type="vanished">I miei profili</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="vanished">Modifica</translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="vanished">Output</translation>
    </message>
</context>
<context>
    <name>CProjectFiles</name>
    <message>
        <source>Could not load profile.</source>
        <translation>Impossibile caricare il profilo.</translation>
    </message>
    <message>
        <source>Could not load script.</source>
        <translation>Impossibile caricare lo script.</translation>
    </message>
    <message>
        <source>Now just add your photos in Step 1 and optionally adjust the settings from Step 2 and Step 3 as you like.

When you are done select Process.</source>
        <translation>Ora aggiungi le foto nel passo 1 e, se vuoi, regola le impostazioni dei passi 2 e 3.

Quando hai finito, seleziona &apos;Elabora&apos;.</translation>
    </message>
    <message>
        <source>Your settings will be discarded. Continue?</source>
        <translation>Le impostazioni verranno scartate. Continuare?</translation>
    </message>
    <message>
        <source>Could not save profile.</source>
        <translation>Impossibile salvare il profilo.</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Salva profilo con nome</translation>
    </message>
    <message>
        <source>Do you want to disable all notifications when running the script?</source>
        <translation>Disattivare tutte le notifiche durante l&apos;esecuzione dello script?</translation>
    </message>
    <message>
        <source>Could not save script.</source>
        <translation>Impossibile salvare lo script.</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Salva script con nome</translation>
    </message>
</context>
<context>
    <name>CScripts</name>
    <message>
        <source>The property &quot;%1&quot; is &quot;%2&quot;; it must be %3.</source>
        <translation>La proprietà &quot;%1&quot; è &quot;%2&quot;; deve essere %3.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un numero intero da %1 a %2</translation>
    </message>
    <message>
        <source>the name of a format this program writes</source>
        <translation>il nome di un formato che questo programma scrive</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>più grande di %1 MB</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>elementi annidati oltre %1 livelli</translation>
    </message>
    <message>
        <source>it holds more than %1 elements</source>
        <translation>contiene più di %1 elementi</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un numero da %1 a %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>riga %1, colonna %2: %3</translation>
    </message>
    <message>
        <source>not a profile or script: &lt;%1&gt;</source>
        <translation>non è un profilo né uno script: &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1 Images elements where one is needed</source>
        <translation>%1 elementi Images dove ne serve uno</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Generale</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Help with translation</source>
        <translation>Aiuta con la traduzione</translation>
    </message>
    <message>
        <source>Use multicore processors for speeding up image processing</source>
        <translation>Usa i processori multicore per velocizzare l&apos;elaborazione</translation>
    </message>
    <message>
        <source>Create detailed log file with the processed images</source>
        <translation>Crea un registro dettagliato delle immagini elaborate</translation>
    </message>
    <message>
        <source>Show profiles window at startup</source>
        <translation>Mostra la finestra dei profili all&apos;avvio</translation>
    </message>
    <message>
        <source>Show wizard window at startup</source>
        <translation>Mostra la procedura guidata all&apos;avvio</translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation>Cerca nuove versioni all&apos;avvio</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Frequenza</translation>
    </message>
    <message>
        <source>Image Formats</source>
        <translation>Formati immagine</translation>
    </message>
    <message>
        <source>Multipage Settings</source>
        <translation>File multipagina</translation>
    </message>
    <message>
        <source>Layer Configuration</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>RAW Settings</source>
        <translation>Impostazioni RAW</translation>
    </message>
    <message>
        <source>Demosaicing</source>
        <translation>Demosaicizzazione</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Bilanciamento del bianco</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Alte luci</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Daily</source>
        <translation>Ogni giorno</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Una volta alla settimana</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Ogni due settimane</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Una volta al mese</translation>
    </message>
    <message>
        <source>default</source>
        <translation>predefinito</translation>
    </message>
    <message>
        <source>Save each layer as a separate image (default)</source>
        <translation>Salva ogni livello come immagine separata (predefinito)</translation>
    </message>
    <message>
        <source>Flatten all layers</source>
        <translation>Unisci tutti i livelli</translation>
    </message>
    <message>
        <source>Save the first layer only</source>
        <translation>Salva solo il primo livello</translation>
    </message>
    <message>
        <source>Auto, best algorithm for camera model</source>
        <translation>Automatico, algoritmo migliore per il modello di fotocamera</translation>
    </message>
    <message>
        <source>Use camera&apos;s settings</source>
        <translation>Usa le impostazioni della fotocamera</translation>
    </message>
    <message>
        <source>Average the entire image</source>
        <translation>Media dell&apos;intera immagine</translation>
    </message>
    <message>
        <source>Don&apos;t apply</source>
        <translation>Non applicare</translation>
    </message>
    <message>
        <source>Clip all</source>
        <translation>Taglia tutto</translation>
    </message>
    <message>
        <source>Leave unclipped</source>
        <translation>Non tagliare</translation>
    </message>
    <message>
        <source>Blend clipped and unclipped values</source>
        <translation>Fondi valori tagliati e non tagliati</translation>
    </message>
    <message>
        <source>Reconstruct</source>
        <translation>Ricostruisci</translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation>Riavvia Glimmerset per rendere effettive le modifiche.</translation>
    </message>
</context>
<context>
    <name>CStepToolBar</name>
    <message>
        <source>Wizard Steps</source>
        <translation>Passi della procedura</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Aggiungi foto</translation>
    </message>
    <message>
        <source>Edit Photos</source>
        <translation>Modifica foto</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configurazione</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Elabora</translation>
    </message>
    <message>
        <source>Step 1 - Add all the photos you want to edit</source>
        <translation>Passo 1 - Aggiungi tutte le foto da modificare</translation>
    </message>
    <message>
        <source>Step 2 - Set the graphic filters that will be applied on all selected photos</source>
        <translation>Passo 2 - Imposta i filtri grafici da applicare a tutte le foto selezionate</translation>
    </message>
    <message>
        <source>Step 3 - Select the output path and image format for the edited photos</source>
        <translation>Passo 3 - Seleziona il percorso di destinazione e il formato delle foto modificate</translation>
    </message>
    <message>
        <source>When you are ready select Process to have all your photos edited</source>
        <translation>Quando sei pronto, seleziona &apos;Elabora&apos; per modificare tutte le foto</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
</context>
<context>
    <name>CUpload</name>
    <message>
        <source>The photos that were not uploaded are kept in %1</source>
        <translation>Le foto non caricate sono conservate in %1</translation>
    </message>
    <message>
        <source>Files attached successfuly. We advise deleting the temporary files that Glimmerset may have created in the process (be sure to do that only after you have finished sending your e-mail). Delete temporary files now?</source>
        <translation>File allegati correttamente. Ti consigliamo di eliminare i file temporanei che Glimmerset potrebbe aver creato (solo dopo aver inviato l&apos;e-mail). Eliminare ora i file temporanei?</translation>
    </message>
    <message>
        <source>Could not open default mail client.</source>
        <translation>Impossibile aprire il client di posta predefinito.</translation>
    </message>
    <message>
        <source>Your photos are kept in %1</source>
        <translation>Le tue foto sono conservate in %1</translation>
    </message>
    <message>
        <source>The composed message is %1</source>
        <translation>Il messaggio composto è %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Operazione riuscita</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Errore</translation>
    </message>
    <message>
        <source>Source photos kept because their results were not delivered: %1</source>
        <translation>Foto originali conservate perché i risultati non sono stati consegnati: %1</translation>
    </message>
    <message>
        <source>The folder will be created by the upload.</source>
        <translation>La cartella verrà creata durante il caricamento.</translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which does not confirm that a mail client took it.</source>
        <translation>Il messaggio è stato aperto con l&apos;applicazione predefinita del desktop, che non conferma che un client di posta lo abbia preso in carico.</translation>
    </message>
    <message>
        <source>The message is with the mail client.</source>
        <translation>Il messaggio è nel client di posta.</translation>
    </message>
    <message>
        <source>Mail hand-off cancelled by the user.</source>
        <translation>Consegna al client di posta annullata dall&apos;utente.</translation>
    </message>
    <message>
        <source>The source photos were kept because the hand-off could not be confirmed.</source>
        <translation>Le foto originali sono state conservate perché non è stato possibile confermare la consegna.</translation>
    </message>
    <message>
        <source>The older %1 on the server is now %2.</source>
        <translation>Il file precedente %1 sul server si trova ora in %2.</translation>
    </message>
    <message>
        <source>If the server held an older %1, it may now be %2.</source>
        <translation>Se il server conteneva un file precedente %1, ora potrebbe trovarsi in %2.</translation>
    </message>
    <message>
        <source>The message was handed to the mail client, which has not confirmed it yet.</source>
        <translation>Il messaggio è stato consegnato al client di posta, che non lo ha ancora confermato.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the mail client has confirmed the message?</source>
        <translation>Eliminare i file temporanei creati da Glimmerset non appena il client di posta avrà confermato il messaggio?</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Non confermato</translation>
    </message>
    <message>
        <source>The upload of %1 left a hidden file on the server: %2.</source>
        <translation>Il caricamento di %1 ha lasciato un file nascosto sul server: %2.</translation>
    </message>
    <message>
        <source>The upload of %1 may have left a hidden file on the server: %2.</source>
        <translation>Il caricamento di %1 potrebbe aver lasciato un file nascosto sul server: %2.</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written over the older file of that name.</source>
        <translation>%1 sul server potrebbe essere incompleto: il caricamento si è interrotto mentre sovrascriveva il file precedente con quel nome.</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (the server held no file of that name before).</source>
        <translation>%1 sul server potrebbe essere incompleto: il caricamento si è interrotto durante la scrittura (prima il server non aveva alcun file con quel nome).</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (whether the server held a file of that name before is not known).</source>
        <translation>%1 sul server potrebbe essere incompleto: il caricamento si è interrotto durante la scrittura (non si sa se prima il server avesse un file con quel nome).</translation>
    </message>
    <message>
        <source>Mail hand-off interrupted before the mail client confirmed it.</source>
        <translation>Consegna al client di posta interrotta prima che il client la confermasse.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created now? Do so only once you have sent your e-mail.</source>
        <translation>Eliminare ora i file temporanei creati da Glimmerset? Fallo solo dopo aver inviato l&apos;e-mail.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the desktop&apos;s opener has ended?</source>
        <translation>Eliminare i file temporanei creati da Glimmerset non appena l&apos;applicazione predefinita del desktop sarà terminata?</translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which still runs and does not confirm that a mail client took it.</source>
        <translation>Il messaggio è stato aperto con l&apos;applicazione predefinita del desktop, che è ancora in esecuzione e non conferma che un client di posta lo abbia preso in carico.</translation>
    </message>
</context>
<context>
    <name>CWizardStart</name>
    <message>
        <source>Welcome to Glimmerset!</source>
        <translation>Benvenuto in Glimmerset!</translation>
    </message>
    <message>
        <source>Glimmerset&apos;s interface is designed as a three-step wizard, so you just need to follow the predefined steps in order to edit your photos!</source>
        <translation>L&apos;interfaccia di Glimmerset è una procedura guidata in tre passi: basta seguirli in ordine per modificare le foto!</translation>
    </message>
    <message>
        <source>To get help press the F1 key anywhere in the interface for a detailed description of the settings.

Press &apos;Next&apos; to see the tutorials.</source>
        <translation>Per ricevere aiuto premi F1 in qualsiasi punto dell&apos;interfaccia: vedrai una descrizione dettagliata delle impostazioni.

Premi &apos;Avanti&apos; per vedere i tutorial.</translation>
    </message>
    <message>
        <source>Don&apos;t show this wizard again</source>
        <translation>Non mostrare più questa procedura guidata</translation>
    </message>
    <message>
        <source>For a more in-depth, hands-on experience we recommend the following tutorial:</source>
        <translation>Per un&apos;esperienza più approfondita e pratica ti consigliamo questo tutorial:</translation>
    </message>
    <message>
        <source>Tutorial - How to Resize and Rotate</source>
        <translation>Tutorial - Come ridimensionare e ruotare</translation>
    </message>
</context>
<context>
    <name>FileSettle</name>
    <message>
        <source>still being written</source>
        <translation>ancora in fase di scrittura</translation>
    </message>
</context>
<context>
    <name>FilterBlank</name>
    <message>
        <source>There are no settings for this filter</source>
        <translation>Questo filtro non ha impostazioni</translation>
    </message>
</context>
<context>
    <name>FilterCrop</name>
    <message>
        <source>Crop</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="vanished">font-weight: bold;</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Larghezza</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
</context>
<context>
    <name>FilterFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cornice</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Sfondo</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Bordi</translation>
    </message>
    <message>
        <source>Draw over a transparent background</source>
        <translation>Disegna su uno sfondo trasparente</translation>
    </message>
    <message>
        <source>Apply random frame</source>
        <translation>Applica una cornice casuale</translation>
    </message>
</context>
<context>
    <name>FilterRaise</name>
    <message>
        <source>Border</source>
        <translation>Bordo</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effetto</translation>
    </message>
</context>
<context>
    <name>FilterSettings</name>
    <message>
        <source>&amp;Show preview</source>
        <translation>&amp;Mostra anteprima</translation>
    </message>
    <message>
        <source>Fit in window</source>
        <translation>Adatta alla finestra</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Dimensioni reali</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Ingrandisci</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Riduci</translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation>Ca&amp;mbia vista</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Ripristina</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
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
        <translation>Trasparenza</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Draw over a white background</source>
        <translation>Disegna su uno sfondo bianco</translation>
    </message>
</context>
<context>
    <name>FilterSimpleBorder</name>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Alto</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Basso</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Sinistra</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Destra</translation>
    </message>
    <message>
        <source>Use uniform dimensions</source>
        <translation>Usa dimensioni uniformi</translation>
    </message>
</context>
<context>
    <name>GhostscriptNotice</name>
    <message>
        <source>Glimmerset cannot read %1 documents.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="vanished">Glimmerset non può leggere i documenti %1.</translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation type="vanished">Per leggere i documenti %1 Glimmerset richiede che Ghostscript sia installato sul computer.</translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation type="vanished">Scarica GhostScript</translation>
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
        <translation type="vanished">Non calibrato</translation>
    </message>
</context>
<context>
    <name>MagickSetup</name>
    <message>
        <source>PDF and EPS files are switched off by ImageMagick&apos;s security policy on this system.</source>
        <translation>I file PDF ed EPS sono disattivati dalla politica di sicurezza di ImageMagick su questo sistema.</translation>
    </message>
</context>
<context>
    <name>MailHandOffBoxes</name>
    <message>
        <source>Success</source>
        <translation type="vanished">Operazione riuscita</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="vanished">Errore</translation>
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
        <translation>&amp;File</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifica</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Visualizza</translation>
    </message>
    <message>
        <source>Wi&amp;zard</source>
        <translation>Pro&amp;cedura</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Guida</translation>
    </message>
    <message>
        <source>&amp;Tutorials</source>
        <translation>&amp;Tutorial</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nuovo</translation>
    </message>
    <message>
        <source>&amp;Load Profile</source>
        <translation>&amp;Carica profilo</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Salva profilo</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Salva profilo con nome</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Salva script</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Salva script con nome</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Esci</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annulla</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Ripeti</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Ripeti</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Impostazioni</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Mostra &amp;registro</translation>
    </message>
    <message>
        <source>Select Pr&amp;ofile</source>
        <translation>Seleziona pr&amp;ofilo</translation>
    </message>
    <message>
        <source>Step 1 - Add &amp;Photos</source>
        <translation>Passo 1 - Aggiungi &amp;foto</translation>
    </message>
    <message>
        <source>Step 2 - Edit P&amp;hotos</source>
        <translation>Passo 2 - &amp;Modifica foto</translation>
    </message>
    <message>
        <source>Step 3 - &amp;Setup</source>
        <translation>Passo 3 - &amp;Configurazione</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Elabora</translation>
    </message>
    <message>
        <source>&amp;Help Manual</source>
        <translation>&amp;Manuale</translation>
    </message>
    <message>
        <source>How to &amp;Resize and Rotate Photos</source>
        <translation>Come &amp;ridimensionare e ruotare le foto</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Cerca &amp;nuova versione</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Assistenza online</translation>
    </message>
    <message>
        <source>&amp;Visit Our Web Site</source>
        <translation>&amp;Visita il nostro sito</translation>
    </message>
    <message>
        <source>&amp;About Us</source>
        <translation>I&amp;nformazioni</translation>
    </message>
    <message>
        <source>&amp;Wizard Steps</source>
        <translation>&amp;Passi della procedura</translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation>Riavvia Glimmerset per rendere effettive le modifiche.</translation>
    </message>
    <message>
        <source>Would you like to save your settings?</source>
        <translation>Salvare le impostazioni?</translation>
    </message>
    <message>
        <source>Run the script &quot;%1&quot; now?

Its photos are processed as the script says and Glimmerset then closes without saving your current settings.</source>
        <translation>Eseguire ora lo script &quot;%1&quot;?

Le sue foto vengono elaborate come indicato dallo script, poi Glimmerset si chiude senza salvare le impostazioni attuali.</translation>
    </message>
    <message>
        <source>The log file will be created after the first processing session.</source>
        <translation>Il file di registro verrà creato dopo la prima elaborazione.</translation>
    </message>
    <message>
        <source>There are no photos to process.</source>
        <translation>Non ci sono foto da elaborare.</translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation>Pronto a elaborare %1 foto?</translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation>Prima dell&apos;elaborazione occorre selezionare una cartella di destinazione per le foto modificate (Passo 3 &gt; Destinazione &gt; Cartella sul computer)</translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation>La cartella selezionata non esiste. Crearla ora?</translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation>Hai scelto di eliminare le foto originali dopo aver scritto quelle modificate. Continuare?</translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation type="vanished">Non è stato elaborato nulla: lo script non indica alcun formato di output.</translation>
    </message>
</context>
<context>
    <name>PhotoFolders</name>
    <message>
        <source>The search of %1 was cut short: the folders below %2, more than %3 deep, were left out.</source>
        <translation>La ricerca in %1 è stata interrotta: le cartelle sotto %2, a più di %3 livelli di profondità, sono state escluse.</translation>
    </message>
    <message>
        <source>The search of %1 was cut short below %2: a folder was moved while it was searched, and the folders not yet searched were left out.</source>
        <translation>La ricerca in %1 è stata interrotta sotto %2: una cartella è stata spostata durante la ricerca e le cartelle non ancora esaminate sono state escluse.</translation>
    </message>
</context>
<context>
    <name>PhotoSnapshot</name>
    <message>
        <source>larger than a photo may be (%1 MiB, at most %2 MiB)</source>
        <translation>più grande di quanto possa essere una foto (%1 MiB, al massimo %2 MiB)</translation>
    </message>
    <message>
        <source>ran out of memory</source>
        <translation>memoria esaurita</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>non è un file normale</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>modificato durante la lettura</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>non trovato</translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>There are no photos to process.</source>
        <translation>Non ci sono foto da elaborare.</translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation type="vanished">Pronto a elaborare %1 foto?</translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation type="vanished">Prima dell&apos;elaborazione occorre selezionare una cartella di destinazione per le foto modificate (Passo 3 &gt; Destinazione &gt; Cartella sul computer)</translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation type="vanished">La cartella selezionata non esiste. Crearla ora?</translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation type="vanished">Hai scelto di eliminare le foto originali dopo aver scritto quelle modificate. Continuare?</translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation>Non è stato elaborato nulla: lo script non indica alcun formato di output.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>The SFTP server %1 is not known yet. Its %2 key fingerprint is:

%3

Only go on if this is the fingerprint of your server. Trust this key and connect?</source>
        <translation>Il server SFTP %1 non è ancora conosciuto. L&apos;impronta della sua chiave %2 è:

%3

Procedi solo se è l&apos;impronta del tuo server. Considerare attendibile questa chiave e connettersi?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not read</source>
        <translation>Non letto</translation>
    </message>
    <message>
        <source>The project was created with a different program version so it may not be correctly imported.
In order to correct any potential problems adjust the settings and save.</source>
        <translation>Il progetto è stato creato con un&apos;altra versione del programma e potrebbe non essere importato correttamente.
Per correggere eventuali problemi regola le impostazioni e salva.</translation>
    </message>
    <message>
        <source>Adds a text copyright notice</source>
        <translation>Aggiunge una nota di copyright testuale</translation>
    </message>
    <message>
        <source>Adds a copyright logo</source>
        <translation>Aggiunge un logo di copyright</translation>
    </message>
    <message>
        <source>Adds different masks for portrait and landscape photos</source>
        <translation>Aggiunge maschere diverse per foto verticali e orizzontali</translation>
    </message>
    <message>
        <source>Adds a simple shaped frame</source>
        <translation>Aggiunge una semplice cornice sagomata</translation>
    </message>
    <message>
        <source>Adds a grunge frame</source>
        <translation>Aggiunge una cornice grunge</translation>
    </message>
    <message>
        <source>Adds a classic picture frame</source>
        <translation>Aggiunge una cornice classica</translation>
    </message>
    <message>
        <source>Adds a vintage frame</source>
        <translation>Aggiunge una cornice vintage</translation>
    </message>
    <message>
        <source>Lightens or darkens image edges to give a 3D raised or lowered effect</source>
        <translation>Schiarisce o scurisce i bordi dell&apos;immagine per un effetto 3D in rilievo o incassato</translation>
    </message>
    <message>
        <source>Gives picture a shadow effect around the edges</source>
        <translation>Dà all&apos;immagine un effetto ombra lungo i bordi</translation>
    </message>
    <message>
        <source>Adds a simple border around the picture</source>
        <translation>Aggiunge un bordo semplice attorno all&apos;immagine</translation>
    </message>
    <message>
        <source>Automatically rotates photos based on the information embedded by the digital camera</source>
        <translation>Ruota automaticamente le foto in base alle informazioni registrate dalla fotocamera</translation>
    </message>
    <message>
        <source>Cuts a rectangular subregion from the image</source>
        <translation>Ritaglia un&apos;area rettangolare dell&apos;immagine</translation>
    </message>
    <message>
        <source>Adjusts image size using pixels or percents</source>
        <translation>Regola le dimensioni dell&apos;immagine in pixel o percentuale</translation>
    </message>
    <message>
        <source>Rotates by a specified number of degrees</source>
        <translation>Ruota di un numero di gradi specificato</translation>
    </message>
    <message>
        <source>Keep original image format (if possible)</source>
        <translation>Mantieni il formato originale (se possibile)</translation>
    </message>
    <message>
        <source>Automatically adjusts contrast</source>
        <translation>Regola automaticamente il contrasto</translation>
    </message>
    <message>
        <source>Transforms from true colors to grayscale colors</source>
        <translation>Converte i colori in scala di grigi</translation>
    </message>
    <message>
        <source>Transforms picture to a charcoal sketch</source>
        <translation>Trasforma l&apos;immagine in un disegno a carboncino</translation>
    </message>
    <message>
        <source>Stamps picture with date and time information</source>
        <translation>Stampa data e ora sull&apos;immagine</translation>
    </message>
    <message>
        <source>Creates an implosion effect in the center of the image</source>
        <translation>Crea un effetto implosione al centro dell&apos;immagine</translation>
    </message>
    <message>
        <source>Adds noise to picture</source>
        <translation>Aggiunge disturbo all&apos;immagine</translation>
    </message>
    <message>
        <source>Makes picture look like an oil painting</source>
        <translation>Fa sembrare l&apos;immagine un dipinto a olio</translation>
    </message>
    <message>
        <source>Reduces noise caused by poor lighting conditions or mobile digital cameras</source>
        <translation>Riduce il disturbo dovuto a scarsa illuminazione o a fotocamere di cellulari</translation>
    </message>
    <message>
        <source>Makes picture look older, in warmer colors</source>
        <translation>Invecchia l&apos;immagine con colori più caldi</translation>
    </message>
    <message>
        <source>Makes picture look like a sculpture in grayscale or true colors</source>
        <translation>Fa sembrare l&apos;immagine una scultura in scala di grigi o a colori</translation>
    </message>
    <message>
        <source>Sharpens picture by enhancing edge contrast</source>
        <translation>Aumenta la nitidezza accentuando il contrasto dei bordi</translation>
    </message>
    <message>
        <source>Makes picture blurry by spreading pixels randomly</source>
        <translation>Sfoca l&apos;immagine spargendo i pixel a caso</translation>
    </message>
    <message>
        <source>Creates a twisting motion</source>
        <translation>Crea un effetto vortice</translation>
    </message>
    <message>
        <source>Creates a horizontal wave effect</source>
        <translation>Crea un effetto onda orizzontale</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not in %1; an unattended run does not accept new keys.</source>
        <translation>La chiave host del server non è in %1; un&apos;esecuzione non presidiata non accetta nuove chiavi.</translation>
    </message>
    <message>
        <source>The server&apos;s host key was not trusted.</source>
        <translation>La chiave host del server non è stata considerata attendibile.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key differs from the one recorded in %1. The connection was refused; someone may be impersonating the server.</source>
        <translation>ATTENZIONE: la chiave host del server è diversa da quella registrata in %1. La connessione è stata rifiutata; qualcuno potrebbe spacciarsi per il server.</translation>
    </message>
    <message>
        <source>Auto Gamma</source>
        <translation>Gamma automatica</translation>
    </message>
    <message>
        <source>Automatically adjusts gamma level</source>
        <translation>Regola automaticamente il livello di gamma</translation>
    </message>
    <message>
        <source>Convert to JPEG with High Quality</source>
        <translation>Converti in JPEG ad alta qualità</translation>
    </message>
    <message>
        <source>Convert to JPEG file format with high quality (90%) which will result in larger file sizes.</source>
        <translation>Converti nel formato JPEG ad alta qualità (90%); i file saranno più grandi.</translation>
    </message>
    <message>
        <source>Convert to JPEG with Medium Quality</source>
        <translation>Converti in JPEG a qualità media</translation>
    </message>
    <message>
        <source>Convert to JPEG file format with medium quality (75%) which will result in medium file sizes.</source>
        <translation>Converti nel formato JPEG a qualità media (75%); i file avranno dimensioni medie.</translation>
    </message>
    <message>
        <source>Convert to PDF Album</source>
        <translation>Converti in album PDF</translation>
    </message>
    <message>
        <source>Create a single PDF album from all the photos added</source>
        <translation>Crea un unico album PDF con tutte le foto aggiunte</translation>
    </message>
    <message>
        <source>Convert to PNG</source>
        <translation>Converti in PNG</translation>
    </message>
    <message>
        <source>Convert to PNG file format for the best quality.</source>
        <translation>Converti nel formato PNG per la migliore qualità.</translation>
    </message>
    <message>
        <source>Convert to TIFF</source>
        <translation>Converti in TIFF</translation>
    </message>
    <message>
        <source>Convert to TIFF file format for the best quality.</source>
        <translation>Converti nel formato TIFF per la migliore qualità.</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>Contrasto automatico</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Rotazione automatica</translation>
    </message>
    <message>
        <source>Add Date and Time</source>
        <translation>Aggiungi data e ora</translation>
    </message>
    <message>
        <source>Reduce Noise</source>
        <translation>Riduci disturbo</translation>
    </message>
    <message>
        <source>Adjust Sharpness</source>
        <translation>Regola nitidezza</translation>
    </message>
    <message>
        <source>Effect Black &amp; White</source>
        <translation>Effetto bianco e nero</translation>
    </message>
    <message>
        <source>Effect Charcoal</source>
        <translation>Effetto carboncino</translation>
    </message>
    <message>
        <source>Effect Implode</source>
        <translation>Effetto implosione</translation>
    </message>
    <message>
        <source>Effect Oil Painting</source>
        <translation>Effetto dipinto a olio</translation>
    </message>
    <message>
        <source>Effect Raise</source>
        <translation>Effetto rilievo</translation>
    </message>
    <message>
        <source>Effect Sepia</source>
        <translation>Effetto seppia</translation>
    </message>
    <message>
        <source>Effect Shade</source>
        <translation>Effetto ombreggiatura</translation>
    </message>
    <message>
        <source>Effect Spread</source>
        <translation>Effetto dispersione</translation>
    </message>
    <message>
        <source>Effect Swirl</source>
        <translation>Effetto vortice</translation>
    </message>
    <message>
        <source>Effect Wave</source>
        <translation>Effetto onda</translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation>Rinomina col nome della cartella</translation>
    </message>
    <message>
        <source>If photos are organized into a folder with a meaningful name, this profile will rename all contained pictures to the folder&apos;s name</source>
        <translation>Se le foto sono in una cartella con un nome significativo, questo profilo rinomina tutte le immagini contenute col nome della cartella</translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation>Rinomina con la data della foto</translation>
    </message>
    <message>
        <source>Change the names for a set of photos to the original dates when they were taken and also adds a counter to differentiate between photos taken at the same time</source>
        <translation>Rinomina le foto con la data in cui sono state scattate e aggiunge un contatore per distinguere le foto scattate nello stesso momento</translation>
    </message>
    <message>
        <source>Resize for Auction Site</source>
        <translation>Ridimensiona per siti d&apos;aste</translation>
    </message>
    <message>
        <source>Make photos very small (400x300) for uploading to auction sites like eBay</source>
        <translation>Rende le foto molto piccole (400x300) per caricarle su siti d&apos;aste come eBay</translation>
    </message>
    <message>
        <source>Resize for Sending via Email</source>
        <translation>Ridimensiona per l&apos;invio via e-mail</translation>
    </message>
    <message>
        <source>Make photos smaller (1280x960) for sending as attachment via email</source>
        <translation>Rimpicciolisce le foto (1280x960) da inviare come allegato e-mail</translation>
    </message>
    <message>
        <source>Resize for Uploading Online</source>
        <translation>Ridimensiona per la pubblicazione online</translation>
    </message>
    <message>
        <source>Make photos smaller (1600x1200) for uploading online to sites like Facebook, Picasa, or for sharing with friends</source>
        <translation>Rimpicciolisce le foto (1600x1200) per pubblicarle su siti come Facebook, Picasa o condividerle con gli amici</translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation>Invia per e-mail</translation>
    </message>
    <message>
        <source>Send photos via E-mail</source>
        <translation>Invia le foto per e-mail</translation>
    </message>
    <message>
        <source>Upload to Twitpic</source>
        <translation>Carica su Twitpic</translation>
    </message>
    <message>
        <source>Upload photos to Twitpic</source>
        <translation>Carica le foto su Twitpic</translation>
    </message>
    <message>
        <source>Upload to Picasa</source>
        <translation>Carica su Picasa</translation>
    </message>
    <message>
        <source>Upload photos to Picasa</source>
        <translation>Carica le foto su Picasa</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Carica su Facebook</translation>
    </message>
    <message>
        <source>Upload photos to Facebook</source>
        <translation>Carica le foto su Facebook</translation>
    </message>
    <message>
        <source>Photo not found</source>
        <translation>Foto non trovata</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensioni</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Fotocamera</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>Nothing was processed: this script deletes its source photos. Save it with notifications disabled to run it unattended.</source>
        <translation>Non è stato elaborato nulla: questo script elimina le foto di origine. Salvalo con le notifiche disattivate per eseguirlo senza supervisione.</translation>
    </message>
    <message>
        <source>Nothing was processed.</source>
        <translation>Non è stato elaborato nulla.</translation>
    </message>
    <message>
        <source>Process interrupted by %1.</source>
        <translation>Elaborazione interrotta da %1.</translation>
    </message>
</context>
</TS>
