<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>CBatchRun</name>
    <message>
        <source>Failed to load</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>Process started at %1</source>
        <translation>Traitement commencé à %1</translation>
    </message>
    <message>
        <source>Processing %1 images with %2 graphical filter(s) per image.</source>
        <translation>Traitement de %1 images avec %2 filtre(s) graphique(s) par image.</translation>
    </message>
    <message>
        <source>Creating a single multi-page document.</source>
        <translation>Création d&apos;un document unique de plusieurs pages.</translation>
    </message>
    <message>
        <source>System: %1 CPU core(s) detected.</source>
        <translation>Système : %1 cœur(s) de processeur détecté(s).</translation>
    </message>
    <message>
        <source>Launching %1 thread(s) of execution.</source>
        <translation>Lancement de %1 thread(s) d&apos;exécution.</translation>
    </message>
    <message>
        <source>Process interrupted by the user.</source>
        <translation>Traitement interrompu par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>Warning: Process completed with %1 errors. For details see the log above.</source>
        <translation>Attention : traitement terminé avec %1 erreurs. Voir le journal ci-dessus pour les détails.</translation>
    </message>
    <message>
        <source>Process completed without errors.</source>
        <translation>Traitement terminé sans erreur.</translation>
    </message>
    <message>
        <source>Time elapsed</source>
        <translation>Temps écoulé</translation>
    </message>
    <message>
        <source>Uploading to </source>
        <translation>Envoi vers </translation>
    </message>
    <message>
        <source>Successfully uploaded %1 picture(s).<byte value="xd"/>
</source>
        <translation>%1 image(s) envoyée(s) avec succès.</translation>
    </message>
    <message>
        <source>Deleting temporary files...</source>
        <translation>Suppression des fichiers temporaires...</translation>
    </message>
    <message>
        <source>Upload completed.</source>
        <translation>Envoi terminé.</translation>
    </message>
    <message>
        <source>Upload failed.</source>
        <translation>Échec de l&apos;envoi.</translation>
    </message>
    <message>
        <source>Nothing to upload: no photo has a result.</source>
        <translation>Rien à envoyer : aucune photo n&apos;a de résultat.</translation>
    </message>
    <message>
        <source>Waiting for the mail client...</source>
        <translation>En attente du client de messagerie...</translation>
    </message>
</context>
<context>
    <name>CCheckNew</name>
    <message>
        <source>Check for New Version</source>
        <translation>Rechercher une nouvelle version</translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation>Vérifier au démarrage</translation>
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
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Glimmerset will now check if a newer version of the program is available. No information about you or your computer will be sent to our servers. Please select &apos;Yes&apos; if a firewall warning will be displayed.</source>
        <translation>Glimmerset va maintenant vérifier si une version plus récente du programme est disponible. Aucune information sur vous ou votre ordinateur ne sera envoyée à nos serveurs. Choisissez « Oui » si un avertissement du pare-feu s&apos;affiche.</translation>
    </message>
    <message>
        <source>Update</source>
        <translation>Mettre à jour</translation>
    </message>
    <message>
        <source>A newer version of Glimmerset is available for download.</source>
        <translation>Une version plus récente de Glimmerset est disponible au téléchargement.</translation>
    </message>
    <message>
        <source>Note: You can update to the latest version of Glimmerset free of charge!

Update Instructions:
1. Click on &apos;Update&apos; to launch the download of the new setup file
2. After completing the download, launch the setup and follow the instruction on screen</source>
        <translation>Remarque : la mise à jour vers la dernière version de Glimmerset est gratuite !

Instructions de mise à jour :
1. Cliquez sur « Mettre à jour » pour télécharger le nouveau programme d&apos;installation
2. Une fois le téléchargement terminé, lancez l&apos;installation et suivez les instructions à l&apos;écran</translation>
    </message>
    <message>
        <source>You already have the latest version of Glimmerset installed on your computer.<byte value="xd"/>
Please check back in a few weeks.</source>
        <translation>La dernière version de Glimmerset est déjà installée sur votre ordinateur.</translation>
    </message>
    <message>
        <source>This is the version you have installed on your computer.</source>
        <translation>Voici la version installée sur votre ordinateur.</translation>
    </message>
    <message>
        <source>We are unable to access Glimmerset&apos;s site. Your firewall may be blocking this connection. Please check your firewall&apos;s settings and try again.

In case you don&apos;t want Glimmerset to automatically check for updates at startup please disable the checkbox below.</source>
        <translation>Impossible d&apos;accéder au site de Glimmerset. Votre pare-feu bloque peut-être cette connexion. Vérifiez les paramètres de votre pare-feu et réessayez.

Si vous ne souhaitez pas que Glimmerset recherche automatiquement les mises à jour au démarrage, décochez la case ci-dessous.</translation>
    </message>
</context>
<context>
    <name>CControlImageThread</name>
    <message>
        <source>Loading</source>
        <translation>Chargement</translation>
    </message>
    <message>
        <source>Applying &apos;%1&apos; filter</source>
        <translation>Application du filtre « %1 »</translation>
    </message>
    <message>
        <source>Zooming</source>
        <translation>Zoom en cours</translation>
    </message>
</context>
<context>
    <name>CDialogAbout</name>
    <message>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <source>background-color: rgb(255, 255, 255);</source>
        <translation>background-color: rgb(255, 255, 255);</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>This product was created using the Qt framework (LGPL license)</source>
        <translation>Ce produit a été créé avec le framework Qt (licence LGPL)</translation>
    </message>
    <message>
        <source>This product includes the ImageMagick library</source>
        <translation>Ce produit inclut la bibliothèque ImageMagick</translation>
    </message>
    <message>
        <source>This product includes the LibRaw library (LGPL license)</source>
        <translation>Ce produit inclut la bibliothèque LibRaw (licence LGPL)</translation>
    </message>
    <message>
        <source>This product includes the libexif library (LGPL license)</source>
        <translation>Ce produit inclut la bibliothèque libexif (licence LGPL)</translation>
    </message>
    <message>
        <source>This product includes the curl library</source>
        <translation>Ce produit inclut la bibliothèque curl</translation>
    </message>
    <message>
        <source>This product includes software developed by the OpenSSL</source>
        <translation>Ce produit inclut des logiciels développés par le projet OpenSSL</translation>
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
        <translation>Votre avis nous intéresse</translation>
    </message>
    <message>
        <source>Thank you for using Glimmerset. If you are encountering problems, need support or have suggestions for us, please let us know.</source>
        <translation>Merci d&apos;utiliser Glimmerset. Si vous rencontrez des problèmes, avez besoin d&apos;aide ou avez des suggestions, faites-le-nous savoir.</translation>
    </message>
    <message>
        <source>Contact Support</source>
        <translation>Contacter l&apos;assistance</translation>
    </message>
    <message>
        <source>If you are enjoying Glimmerset we will greatly appreciate a review on the Mac App Store.</source>
        <translation>Si Glimmerset vous plaît, un avis sur le Mac App Store nous ferait très plaisir.</translation>
    </message>
    <message>
        <source>Review on App Store</source>
        <translation>Donner un avis sur l&apos;App Store</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>CDialogFilterSelection</name>
    <message>
        <source>Select Filter</source>
        <translation>Choisir un filtre</translation>
    </message>
    <message>
        <source>All Filters</source>
        <translation>Tous les filtres</translation>
    </message>
    <message>
        <source>Marks</source>
        <translation>Filigranes</translation>
    </message>
    <message>
        <source>Decorate</source>
        <translation>Décorer</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformer</translation>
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
        <source>No filter selected</source>
        <translation>Aucun filtre sélectionné</translation>
    </message>
</context>
<context>
    <name>CDialogFont</name>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Italic</source>
        <translation>Italique</translation>
    </message>
    <message>
        <source>Underline</source>
        <translation>Souligné</translation>
    </message>
    <message>
        <source>Strike Out</source>
        <translation>Barré</translation>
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
    <name>CDialogGSWarning</name>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Glimmerset cannot read %1 documents.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation>Glimmerset ne peut pas lire les documents %1.</translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation>Pour lire les documents %1, Glimmerset a besoin de Ghostscript installé sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation>Télécharger GhostScript</translation>
    </message>
</context>
<context>
    <name>CDialogOverwrite</name>
    <message>
        <source>Overwrite?</source>
        <translation>Remplacer ?</translation>
    </message>
    <message>
        <source>Y&amp;es</source>
        <translation>&amp;Oui</translation>
    </message>
    <message>
        <source>N&amp;o</source>
        <translation>&amp;Non</translation>
    </message>
    <message>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <source>&amp;Yes to All</source>
        <translation>Oui pour &amp;tout</translation>
    </message>
    <message>
        <source>&amp;No to All</source>
        <translation>Non pour to&amp;ut</translation>
    </message>
    <message>
        <source>&amp;Abort</source>
        <translation>&amp;Interrompre</translation>
    </message>
    <message>
        <source>Image %1
already exists, do you want to overwrite it?</source>
        <translation>L&apos;image %1
existe déjà. Voulez-vous la remplacer ?</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
</context>
<context>
    <name>CDialogOverwriteRename</name>
    <message>
        <source>Rename Photo</source>
        <translation>Renommer la photo</translation>
    </message>
    <message>
        <source>New name:</source>
        <translation>Nouveau nom :</translation>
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
        <source>A photo with the same name already exists</source>
        <translation>Une photo portant ce nom existe déjà</translation>
    </message>
</context>
<context>
    <name>CDialogProfileSave</name>
    <message>
        <source>Profile&apos;s Properties</source>
        <translation>Propriétés du profil</translation>
    </message>
    <message>
        <source>Specify a name and description for this profile</source>
        <translation>Indiquez un nom et une description pour ce profil</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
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
        <source>Please specify a name for the new profile</source>
        <translation>Veuillez indiquer un nom pour le nouveau profil</translation>
    </message>
</context>
<context>
    <name>CDialogProfileSelection</name>
    <message>
        <source>Profiles</source>
        <translation>Profils</translation>
    </message>
    <message>
        <source>All Profiles</source>
        <translation>Tous les profils</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation>Mes profils</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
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
        <source>No profile selected</source>
        <translation>Aucun profil sélectionné</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Remove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>The profile file could not be changed:
%1</source>
        <translation>Impossible de modifier le fichier du profil :
%1</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this profile?</source>
        <translation>Voulez-vous vraiment supprimer ce profil ?</translation>
    </message>
</context>
<context>
    <name>CDialogRename</name>
    <message>
        <source>Edit Names</source>
        <translation>Modifier les noms</translation>
    </message>
    <message>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <source>Add a keyword</source>
        <translation>Ajouter un mot-clé</translation>
    </message>
    <message>
        <source>Remove the last keyword</source>
        <translation>Retirer le dernier mot-clé</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Cases</source>
        <translation>Casse</translation>
    </message>
    <message>
        <source>Change cases to</source>
        <translation>Changer la casse en</translation>
    </message>
    <message>
        <source>Unchanged</source>
        <translation>Inchangée</translation>
    </message>
    <message>
        <source>lowercases</source>
        <translation>minuscules</translation>
    </message>
    <message>
        <source>UPPERCASES</source>
        <translation>MAJUSCULES</translation>
    </message>
    <message>
        <source>Mixed Cases</source>
        <translation>Casse Mixte</translation>
    </message>
    <message>
        <source>Use lower-case for extensions</source>
        <translation>Extensions en minuscules</translation>
    </message>
    <message>
        <source>Counter</source>
        <translation>Compteur</translation>
    </message>
    <message>
        <source>Start at</source>
        <translation>Commencer à</translation>
    </message>
    <message>
        <source>Step by</source>
        <translation>Pas</translation>
    </message>
    <message>
        <source>Digits</source>
        <translation>Chiffres</translation>
    </message>
    <message>
        <source>Reset for each input folder</source>
        <translation>Recommencer pour chaque dossier source</translation>
    </message>
    <message>
        <source>Date/Time</source>
        <translation>Date/heure</translation>
    </message>
    <message>
        <source>Original photo date</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Current date</source>
        <translation>Date du jour</translation>
    </message>
    <message>
        <source>Use</source>
        <translation>Utiliser</translation>
    </message>
    <message>
        <source>Date format</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Time format</source>
        <translation>Heure</translation>
    </message>
    <message>
        <source>Show time as</source>
        <translation>Heure en</translation>
    </message>
    <message>
        <source>Search &amp;&amp; Replace</source>
        <translation>Rechercher et remplacer</translation>
    </message>
    <message>
        <source>Search for</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Replace with</source>
        <translation>Remplacer par</translation>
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
        <source>Source Filename</source>
        <translation>Nom du fichier source</translation>
    </message>
    <message>
        <source>Source Folder Name</source>
        <translation>Nom du dossier source</translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation>Extension source</translation>
    </message>
</context>
<context>
    <name>CDialogSaveProject</name>
    <message>
        <source>Save Settings?</source>
        <translation>Enregistrer les paramètres ?</translation>
    </message>
    <message>
        <source>You don&apos;t have to setup Glimmerset each time for the same tasks, you can just save your settings and load them later. Would you like to save your settings now?</source>
        <translation>Inutile de reconfigurer Glimmerset à chaque fois pour les mêmes tâches : enregistrez vos paramètres et chargez-les plus tard. Voulez-vous enregistrer vos paramètres maintenant ?</translation>
    </message>
    <message>
        <source>Don&apos;t ask me again</source>
        <translation>Ne plus me demander</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
</context>
<context>
    <name>CDialogSearch</name>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Search in subfolders</source>
        <translation>Rechercher dans les sous-dossiers</translation>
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
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search Path</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Search Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Select a folder and press Ok to add it to your search path.</source>
        <translation>Choisissez un dossier et cliquez sur OK pour l&apos;ajouter au chemin de recherche.</translation>
    </message>
</context>
<context>
    <name>CDialogSocial</name>
    <message>
        <source>Connect with Us</source>
        <translation>Restons en contact</translation>
    </message>
    <message>
        <source>Social</source>
        <translation>Réseaux sociaux</translation>
    </message>
    <message>
        <source>Connect with us and be the first to learn about new versions and features, you will also help us spread the word about Glimmerset:</source>
        <translation>Suivez-nous pour découvrir en avant-première les nouvelles versions et fonctions ; vous nous aiderez aussi à faire connaître Glimmerset :</translation>
    </message>
    <message>
        <source>...</source>
        <translation>...</translation>
    </message>
    <message>
        <source>Newsletter</source>
        <translation>Lettre d&apos;information</translation>
    </message>
    <message>
        <source>Sign up to our newsletter to receive news and discounts for our products:</source>
        <translation>Abonnez-vous à notre lettre d&apos;information pour recevoir nos nouveautés et nos remises :</translation>
    </message>
    <message>
        <source>Sign Up</source>
        <translation>S&apos;abonner</translation>
    </message>
    <message>
        <source>Don&apos;t show this window again</source>
        <translation>Ne plus afficher cette fenêtre</translation>
    </message>
    <message>
        <source>Maybe Later</source>
        <translation>Plus tard</translation>
    </message>
</context>
<context>
    <name>CDialogTip</name>
    <message>
        <source>Tip</source>
        <translation>Astuce</translation>
    </message>
    <message>
        <source>Tip text</source>
        <translation>Texte de l&apos;astuce</translation>
    </message>
    <message>
        <source>Don&apos;t show this tip again</source>
        <translation>Ne plus afficher cette astuce</translation>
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
        <translation>Formats non pris en charge</translation>
    </message>
    <message>
        <source>You are trying to add file formats that are not supported by Glimmerset, as a result some files were not added to the list.</source>
        <translation>Vous essayez d&apos;ajouter des formats de fichier que Glimmerset ne prend pas en charge ; certains fichiers n&apos;ont donc pas été ajoutés à la liste.</translation>
    </message>
</context>
<context>
    <name>CDialogUploadPassword</name>
    <message>
        <source>Upload password</source>
        <translation>Mot de passe de l&apos;envoi</translation>
    </message>
    <message>
        <source>No password is known for the user &quot;%1&quot; on &quot;%2&quot;.
Type it to upload the photos of this run.</source>
        <translation>Aucun mot de passe n&apos;est connu pour l&apos;utilisateur « %1 » sur « %2 ».
Saisissez-le pour envoyer les photos de ce traitement.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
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
    <name>CFilterCrop</name>
    <message>
        <source>Original image size:</source>
        <translation>Taille d&apos;origine :</translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation>en pixels</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>en pourcentage</translation>
    </message>
</context>
<context>
    <name>CFilterCustomMask</name>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Rotate mask for portrait images</source>
        <translation>Faire pivoter le masque pour les images en portrait</translation>
    </message>
    <message>
        <source>Use a different mask for portrait images</source>
        <translation>Utiliser un autre masque pour les images en portrait</translation>
    </message>
    <message>
        <source>Portrait Mask</source>
        <translation>Masque portrait</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Transparence (%)</translation>
    </message>
    <message>
        <source>Select Mask</source>
        <translation>Choisir un masque</translation>
    </message>
</context>
<context>
    <name>CFilterFrame</name>
    <message>
        <source>Sharp</source>
        <translation>Nets</translation>
    </message>
    <message>
        <source>Blurred</source>
        <translation>Flous</translation>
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
        <translation>Fichier du logo</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation>Décalage X (px)</translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation>Décalage Y (px)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Espacement X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Espacement Y</translation>
    </message>
    <message>
        <source>Transformation</source>
        <translation>Transformation</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Transparence (%)</translation>
    </message>
    <message>
        <source>Scale (%)</source>
        <translation>Échelle (%)</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotation (°)</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation>Activer le contour</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation>Dessiner une ombre</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation>Choisir l&apos;image du filigrane</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation>Haut centre</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation>Milieu gauche</translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation>Milieu droite</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation>Bas centre</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Bas droite</translation>
    </message>
</context>
<context>
    <name>CFilterRaise</name>
    <message>
        <source>Lower</source>
        <translation>En creux</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>En relief</translation>
    </message>
</context>
<context>
    <name>CFilterResize</name>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="vanished">font-weight: bold;</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Resize by</source>
        <translation>Redimensionner selon</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Maintain aspect ratio</source>
        <translation>Conserver les proportions</translation>
    </message>
    <message>
        <source>Don’t upscale images that are smaller
than specified size</source>
        <translation>Ne pas agrandir les images plus petites
que la taille indiquée</translation>
    </message>
    <message>
        <source>Original image size:</source>
        <translation>Taille d&apos;origine :</translation>
    </message>
    <message>
        <source>in Pixels</source>
        <translation>en pixels</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>en pourcentage</translation>
    </message>
    <message>
        <source>Width &amp; Height</source>
        <translation>Largeur et hauteur</translation>
    </message>
    <message>
        <source>Fixed Width</source>
        <translation>Largeur fixe</translation>
    </message>
    <message>
        <source>Fixed Height</source>
        <translation>Hauteur fixe</translation>
    </message>
    <message>
        <source>Fixed Width &amp; Height</source>
        <translation>Largeur et hauteur fixes</translation>
    </message>
</context>
<context>
    <name>CFilterRotate</name>
    <message>
        <source>Degrees</source>
        <translation>Degrés</translation>
    </message>
    <message>
        <source>°</source>
        <translation type="vanished">°</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <source>Condition</source>
        <translation>Condition</translation>
    </message>
    <message>
        <source>All Photos</source>
        <translation>Toutes les photos</translation>
    </message>
    <message>
        <source>Only Portrait</source>
        <translation>Portrait uniquement</translation>
    </message>
    <message>
        <source>Only Landscape</source>
        <translation>Paysage uniquement</translation>
    </message>
</context>
<context>
    <name>CFilterSimpleBorder</name>
    <message>
        <source>in Pixels</source>
        <translation>en pixels</translation>
    </message>
    <message>
        <source>in Percents</source>
        <translation>en pourcentage</translation>
    </message>
</context>
<context>
    <name>CFilterText</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Add Keyword</source>
        <translation>Mot-clé</translation>
    </message>
    <message>
        <source>Placement</source>
        <translation>Position</translation>
    </message>
    <message>
        <source>Delta X (px)</source>
        <translation>Décalage X (px)</translation>
    </message>
    <message>
        <source>Delta Y (px)</source>
        <translation>Décalage Y (px)</translation>
    </message>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Offset X</source>
        <translation>Espacement X</translation>
    </message>
    <message>
        <source>Offset Y</source>
        <translation>Espacement Y</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotation (°)</translation>
    </message>
    <message>
        <source>Line spacing (px)</source>
        <translation>Interligne (px)</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Texture</source>
        <translation>Texture</translation>
    </message>
    <message>
        <source>Browse</source>
        <translation>Parcourir</translation>
    </message>
    <message>
        <source>Alpha (%)</source>
        <translation>Transparence (%)</translation>
    </message>
    <message>
        <source>Blur</source>
        <translation>Flou</translation>
    </message>
    <message>
        <source>Stroke</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Enable Stroke</source>
        <translation>Activer le contour</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Box</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Draw Bounding-Box</source>
        <translation>Dessiner un cadre autour du texte</translation>
    </message>
    <message>
        <source>Offset (%)</source>
        <translation>Marge (%)</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Draw Shadow</source>
        <translation>Dessiner une ombre</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Align Left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align Center</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Align Right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Select Watermark Image</source>
        <translation>Choisir l&apos;image du filigrane</translation>
    </message>
    <message>
        <source>Origin</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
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
        <translation>Marque déposée</translation>
    </message>
    <message>
        <source>Trademark</source>
        <translation>Marque commerciale</translation>
    </message>
    <message>
        <source>Servicemark</source>
        <translation>Marque de service</translation>
    </message>
    <message>
        <source>Source Filename</source>
        <translation>Nom du fichier source</translation>
    </message>
    <message>
        <source>Source Extension</source>
        <translation>Extension source</translation>
    </message>
    <message>
        <source>Source Folder</source>
        <translation>Dossier source</translation>
    </message>
    <message>
        <source>Source Path</source>
        <translation>Chemin source</translation>
    </message>
    <message>
        <source>Artist</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <source>Date taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Camera Maker</source>
        <translation>Fabricant de l&apos;appareil</translation>
    </message>
    <message>
        <source>Camera Model</source>
        <translation>Modèle de l&apos;appareil</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Temps de pose</translation>
    </message>
    <message>
        <source>ISO</source>
        <translation>ISO</translation>
    </message>
    <message>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <source>Latitude</source>
        <translation>Latitude</translation>
    </message>
    <message>
        <source>Longitude</source>
        <translation>Longitude</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Top-Left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Top-Center</source>
        <translation>Haut centre</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Middle-Left</source>
        <translation>Milieu gauche</translation>
    </message>
    <message>
        <source>Middle-Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Middle-Right</source>
        <translation>Milieu droite</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Bottom-Center</source>
        <translation>Bas centre</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Bas droite</translation>
    </message>
</context>
<context>
    <name>CFiltersEnum</name>
    <message>
        <source>Marks</source>
        <translation>Filigranes</translation>
    </message>
    <message>
        <source>Transform</source>
        <translation>Transformer</translation>
    </message>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Logo</source>
        <translation>Logo</translation>
    </message>
    <message>
        <source>Mask</source>
        <translation>Masque</translation>
    </message>
    <message>
        <source>Shape Frame</source>
        <translation>Cadre de forme</translation>
    </message>
    <message>
        <source>Grunge Frame</source>
        <translation>Cadre grunge</translation>
    </message>
    <message>
        <source>Picture Frame</source>
        <translation>Cadre photo</translation>
    </message>
    <message>
        <source>Vintage Frame</source>
        <translation>Cadre vintage</translation>
    </message>
    <message>
        <source>Raise</source>
        <translation>Relief</translation>
    </message>
    <message>
        <source>Shadow</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <source>Simple Border</source>
        <translation>Bordure simple</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>Resize</source>
        <translation>Redimensionner</translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Rotation</translation>
    </message>
</context>
<context>
    <name>CFolderWalkProgress</name>
    <message>
        <source>Looking for photos...</source>
        <translation>Recherche de photos...</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Looking for photos</source>
        <translation>Recherche de photos</translation>
    </message>
    <message>
        <source>%1 files found in %2 folders...</source>
        <translation>%1 fichiers trouvés dans %2 dossiers...</translation>
    </message>
</context>
<context>
    <name>CFormatSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Size/Quality</source>
        <translation>Taille/qualité</translation>
    </message>
    <message>
        <source>There are no settings for this format</source>
        <translation>Ce format n&apos;a aucun paramètre</translation>
    </message>
    <message>
        <source>Default format</source>
        <translation>Format par défaut</translation>
    </message>
    <message>
        <source>Interlace Type</source>
        <translation>Entrelacement</translation>
    </message>
    <message>
        <source>Fixed Size (KB)</source>
        <translation>Taille fixe (Ko)</translation>
    </message>
    <message>
        <source>Colors/BitDepth</source>
        <translation>Couleurs/profondeur</translation>
    </message>
    <message>
        <source>Compression</source>
        <translation>Compression</translation>
    </message>
    <message>
        <source>Use best compression (slower writing speed)</source>
        <translation>Meilleure compression (écriture plus lente)</translation>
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
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Load Profile</source>
        <translation>Charger un profil</translation>
    </message>
</context>
<context>
    <name>CListThumb</name>
    <message>
        <source>Top-Left</source>
        <translation>Haut gauche</translation>
    </message>
    <message>
        <source>Top-Right</source>
        <translation>Haut droite</translation>
    </message>
    <message>
        <source>Bottom-Right</source>
        <translation>Bas droite</translation>
    </message>
    <message>
        <source>Bottom-Left</source>
        <translation>Bas gauche</translation>
    </message>
    <message>
        <source>Left-Top</source>
        <translation>Gauche haut</translation>
    </message>
    <message>
        <source>Right-Top</source>
        <translation>Droite haut</translation>
    </message>
    <message>
        <source>Right-Bottom</source>
        <translation>Droite bas</translation>
    </message>
    <message>
        <source>Left-Bottom</source>
        <translation>Gauche bas</translation>
    </message>
    <message>
        <source>sRGB</source>
        <translation>sRGB</translation>
    </message>
    <message>
        <source>Uncalibrated</source>
        <translation>Non calibré</translation>
    </message>
</context>
<context>
    <name>CMailClientWatch</name>
    <message>
        <source>The mail client ended at %1.</source>
        <translation>Le client de messagerie s&apos;est terminé le %1.</translation>
    </message>
    <message>
        <source>The mail client confirmed the message.</source>
        <translation>Le client de messagerie a confirmé le message.</translation>
    </message>
    <message>
        <source>The mail client confirmed the message: the temporary files were deleted.</source>
        <translation>Le client de messagerie a confirmé le message : les fichiers temporaires ont été supprimés.</translation>
    </message>
    <message>
        <source>The mail client ended with an error: the message may not have been sent.</source>
        <translation>Le client de messagerie s&apos;est terminé sur une erreur : le message n&apos;a peut-être pas été envoyé.</translation>
    </message>
    <message>
        <source>The mail client had not confirmed the message: the temporary files were not deleted.</source>
        <translation>Le client de messagerie n&apos;avait pas confirmé le message : les fichiers temporaires n&apos;ont pas été supprimés.</translation>
    </message>
    <message>
        <source>The program closed at %1.</source>
        <translation>Le programme s&apos;est fermé le %1.</translation>
    </message>
    <message>
        <source>The temporary files were deleted.</source>
        <translation>Les fichiers temporaires ont été supprimés.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener had not ended: the temporary files were not deleted.</source>
        <translation>L&apos;application par défaut du bureau ne s&apos;était pas terminée : les fichiers temporaires n&apos;ont pas été supprimés.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener ended with an error: the message may not have been opened.</source>
        <translation>L&apos;application par défaut du bureau s&apos;est terminée avec une erreur : le message n&apos;a peut-être pas été ouvert.</translation>
    </message>
    <message>
        <source>The desktop&apos;s opener has ended: the temporary files were deleted.</source>
        <translation>L&apos;application par défaut du bureau s&apos;est terminée : les fichiers temporaires ont été supprimés.</translation>
    </message>
</context>
<context>
    <name>CMainPanel1</name>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Date Taken</source>
        <translation>Date de prise de vue</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Location</source>
        <translation>Emplacement</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
    <message>
        <source>F-stop</source>
        <translation>Ouverture</translation>
    </message>
    <message>
        <source>Exposure</source>
        <translation>Temps de pose</translation>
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
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Altitude</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Step 1 - Add Photos</source>
        <translation type="vanished">Étape 1 - Ajouter des photos</translation>
    </message>
    <message>
        <source>Photos in the project: %1</source>
        <translation type="vanished">Photos du projet : %1</translation>
    </message>
    <message>
        <source>&amp;Add Photos</source>
        <translation>&amp;Ajouter des photos</translation>
    </message>
    <message>
        <source>A&amp;dd...</source>
        <translation>A&amp;jouter...</translation>
    </message>
    <message>
        <source>R&amp;emove</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <source>V&amp;iew</source>
        <translation>A&amp;ffichage</translation>
    </message>
    <message>
        <source>&amp;Show preview</source>
        <translation>&amp;Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Drag &amp; Drop Your Photos Here</source>
        <translation>Glissez vos photos ici</translation>
    </message>
    <message>
        <source>Or Click To Add Photos</source>
        <translation>ou cliquez pour ajouter des photos</translation>
    </message>
    <message>
        <source>No photos selected</source>
        <translation>Aucune photo sélectionnée</translation>
    </message>
    <message>
        <source>Remove selected photo(s) from the list?</source>
        <translation>Retirer les photos sélectionnées de la liste ?</translation>
    </message>
    <message>
        <source>Remove all photos from the list?</source>
        <translation>Retirer toutes les photos de la liste ?</translation>
    </message>
    <message>
        <source>Add the photos you want to edit</source>
        <translation>Ajoutez les photos à modifier</translation>
    </message>
    <message>
        <source>Go to Step 2 and define the edits you want to apply to your photos</source>
        <translation>Passez à l&apos;étape 2 et définissez les retouches à appliquer à vos photos</translation>
    </message>
    <message>
        <source>Select Photo(s)</source>
        <translation>Choisir des photos</translation>
    </message>
    <message>
        <source>Browse For Folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <source>F&amp;older with Subfolders</source>
        <translation>Dossier et s&amp;ous-dossiers</translation>
    </message>
    <message>
        <source>&amp;Search &amp;&amp; Add</source>
        <translation>&amp;Rechercher et ajouter</translation>
    </message>
    <message>
        <source>&amp;Selected</source>
        <translation>&amp;Sélection</translation>
    </message>
    <message>
        <source>&amp;All</source>
        <translation>&amp;Toutes</translation>
    </message>
    <message>
        <source>&amp;Details</source>
        <translation>&amp;Détails</translation>
    </message>
    <message>
        <source>&amp;Small Icons</source>
        <translation>&amp;Petites icônes</translation>
    </message>
    <message>
        <source>&amp;Medium Icons</source>
        <translation>Icônes &amp;moyennes</translation>
    </message>
    <message>
        <source>&amp;Large Icons</source>
        <translation>&amp;Grandes icônes</translation>
    </message>
    <message>
        <source>Add &amp;Photo(s)</source>
        <translation>Ajouter des &amp;photos</translation>
    </message>
    <message>
        <source>Add &amp;Folder</source>
        <translation>Ajouter un &amp;dossier</translation>
    </message>
    <message>
        <source>Remove S&amp;elected</source>
        <translation>Retirer la s&amp;élection</translation>
    </message>
    <message>
        <source>Remove &amp;All</source>
        <translation>&amp;Tout retirer</translation>
    </message>
    <message>
        <source>Pas&amp;te</source>
        <translation>Co&amp;ller</translation>
    </message>
</context>
<context>
    <name>CMainPanel2</name>
    <message>
        <source>Step 2 - Edit Photos</source>
        <translation type="vanished">Étape 2 - Modifier les photos</translation>
    </message>
    <message>
        <source>Filters in the project: %1</source>
        <translation type="vanished">Filtres du projet : %1</translation>
    </message>
    <message>
        <source>Add Filter</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Édition</translation>
    </message>
    <message>
        <source>Sh&amp;ow preview</source>
        <translation>Affic&amp;her l&apos;aperçu</translation>
    </message>
    <message>
        <source>Zoom to fit</source>
        <translation>Ajuster</translation>
    </message>
    <message>
        <source>Zoom to 100%</source>
        <translation>Zoom à 100 %</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation>C&amp;hanger de vue</translation>
    </message>
    <message>
        <source>Preset</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Edit Names</source>
        <translation>Modifier les noms</translation>
    </message>
    <message>
        <source>Keep Unchanged</source>
        <translation>Ne pas modifier</translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation>Renommer d&apos;après le dossier</translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation>Renommer d&apos;après la date</translation>
    </message>
    <message>
        <source>Custom Defined</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>No filter selected</source>
        <translation>Aucun filtre sélectionné</translation>
    </message>
    <message>
        <source>Remove selected filter(s)?</source>
        <translation>Supprimer les filtres sélectionnés ?</translation>
    </message>
    <message>
        <source>Remove all filters?</source>
        <translation>Supprimer tous les filtres ?</translation>
    </message>
    <message>
        <source>Remove Selected</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <source>Remove All</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Modifier</translation>
    </message>
    <message>
        <source>&amp;Add Filter</source>
        <translation>&amp;Ajouter un filtre</translation>
    </message>
    <message>
        <source>Remove &amp;Selected</source>
        <translation>&amp;Supprimer la sélection</translation>
    </message>
    <message>
        <source>Remove A&amp;ll</source>
        <translation>&amp;Tout supprimer</translation>
    </message>
    <message>
        <source>&amp;Duplicate</source>
        <translation>&amp;Dupliquer</translation>
    </message>
    <message>
        <source>Move &amp;Up</source>
        <translation>&amp;Monter</translation>
    </message>
    <message>
        <source>Move D&amp;own</source>
        <translation>&amp;Descendre</translation>
    </message>
    <message>
        <source>Add a graphic filter that will be applied on all the photos added in Step 1</source>
        <translation>Ajoutez un filtre graphique qui sera appliqué à toutes les photos de l&apos;étape 1</translation>
    </message>
    <message>
        <source>Go to Step 3 and select the output folder and image format for the edited photos</source>
        <translation>Passez à l&apos;étape 3 et choisissez le dossier de destination et le format des photos modifiées</translation>
    </message>
</context>
<context>
    <name>CMainPanel3</name>
    <message>
        <source>Select a folder for saving the resulting photos</source>
        <translation>Choisissez un dossier où enregistrer les photos obtenues</translation>
    </message>
    <message>
        <source>Step 3 - Setup</source>
        <translation type="vanished">Étape 3 - Configuration</translation>
    </message>
    <message>
        <source>You have selected to write the resulting photos in the same folder where the originals reside.

If you&apos;d like to keep the originals but still write the resulting photos in the same folder, you need to change the processed photos&apos; name in Step2 &gt; Names</source>
        <translation>Vous avez choisi d&apos;écrire les photos obtenues dans le dossier des originaux.

Si vous voulez conserver les originaux tout en écrivant les photos obtenues dans ce dossier, modifiez le nom des photos traitées dans Étape 2 &gt; Noms</translation>
    </message>
    <message>
        <source>You have selected to delete the original photos after writing the processed ones. We advise you to backup the originals before using this option for the first time.

This action will only delete the originals if the processed photos are correctly written.

In case there are no filters selected the photos will actually be moved very fast and eventually renamed with no quality loss</source>
        <translation>Vous avez choisi de supprimer les photos d&apos;origine après l&apos;écriture des photos traitées. Nous vous conseillons de sauvegarder les originaux avant d&apos;utiliser cette option pour la première fois.

Les originaux ne sont supprimés que si les photos traitées ont été correctement écrites.

Si aucun filtre n&apos;est sélectionné, les photos sont en fait déplacées très rapidement et éventuellement renommées, sans perte de qualité</translation>
    </message>
    <message>
        <source>When you are ready, go ahead and apply the changes to your photos</source>
        <translation>Quand vous êtes prêt, appliquez les modifications à vos photos</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Destination</source>
        <translation>Destination</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>S&amp;elect</source>
        <translation>&amp;Choisir</translation>
    </message>
    <message>
        <source>Also save on My Computer</source>
        <translation>Enregistrer aussi sur mon ordinateur</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Format de sortie</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>O&amp;ptions du format</translation>
    </message>
    <message>
        <source>&amp;Create a single multi-page document from all photos (only valid for PDF, TIF, GIF)</source>
        <translation>&amp;Créer un document unique de plusieurs pages avec toutes les photos (PDF, TIF, GIF uniquement)</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>&amp;Open output folder after processing</source>
        <translation>&amp;Ouvrir le dossier de destination après le traitement</translation>
    </message>
    <message>
        <source>Set output photo&apos;s &amp;date and attributes same as original</source>
        <translation>Reprendre la &amp;date et les attributs de l&apos;original</translation>
    </message>
    <message>
        <source>De&amp;lete source photo after processing (move photo)</source>
        <translation>&amp;Supprimer la photo d&apos;origine après le traitement (déplacer)</translation>
    </message>
    <message>
        <source>Username</source>
        <translation>Nom d&apos;utilisateur</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Host</source>
        <translation>Hôte</translation>
    </message>
    <message>
        <source>Port</source>
        <translation>Port</translation>
    </message>
    <message>
        <source>Use SFTP</source>
        <translation>Utiliser SFTP</translation>
    </message>
    <message>
        <source>Recreate original folder structure in selected folder</source>
        <translation>Recréer l&apos;arborescence d&apos;origine dans le dossier choisi</translation>
    </message>
    <message>
        <source>Test Connection</source>
        <translation>Tester la connexion</translation>
    </message>
    <message>
        <source>The password is not remembered: no keyring is available.</source>
        <translation>Le mot de passe n&apos;est pas mémorisé : aucun trousseau de clés n&apos;est disponible.</translation>
    </message>
    <message>
        <source>Folder on My Computer (default)</source>
        <translation>Dossier sur mon ordinateur (par défaut)</translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Upload to FTP</source>
        <translation>Envoyer sur FTP</translation>
    </message>
    <message>
        <source>Use selected folder as output destination</source>
        <translation>Utiliser le dossier choisi comme destination</translation>
    </message>
    <message>
        <source>Use original photos&apos; folder as output destination</source>
        <translation>Utiliser le dossier des photos d&apos;origine comme destination</translation>
    </message>
    <message>
        <source>Create a subfolder in the original photos&apos; folder</source>
        <translation>Créer un sous-dossier dans le dossier des photos d&apos;origine</translation>
    </message>
</context>
<context>
    <name>CPixelShare</name>
    <message>
        <source>the run was stopped</source>
        <translation>le traitement a été arrêté</translation>
    </message>
    <message>
        <source>needs %1 MiB of pixel memory, the batch may use %2 MiB</source>
        <translation>nécessite %1 Mio de mémoire de pixels, le lot peut en utiliser %2 Mio</translation>
    </message>
</context>
<context>
    <name>CProcessController</name>
    <message>
        <source>Glimmerset - Processing</source>
        <translation>Glimmerset - Traitement</translation>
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
        <translation>Afficher le journal</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Resume</source>
        <translation>Reprendre</translation>
    </message>
    <message>
        <source>Uploading</source>
        <translation>Envoi en cours</translation>
    </message>
    <message>
        <source>Could not save log.</source>
        <translation>Impossible d&apos;enregistrer le journal.</translation>
    </message>
    <message>
        <source>Upload not completed. Abort the operation?</source>
        <translation>L&apos;envoi n&apos;est pas terminé. Interrompre l&apos;opération ?</translation>
    </message>
    <message>
        <source>Photo processing not completed. Abort the operation?</source>
        <translation>Le traitement des photos n&apos;est pas terminé. Interrompre l&apos;opération ?</translation>
    </message>
    <message>
        <source>Mail hand-off not completed. Abort the operation?</source>
        <translation>La transmission au client de messagerie n&apos;est pas terminée. Interrompre l&apos;opération ?</translation>
    </message>
    <message>
        <source>Waiting for the mail client</source>
        <translation>En attente du client de messagerie</translation>
    </message>
</context>
<context>
    <name>CProcessThread</name>
    <message>
        <source>Failed to process</source>
        <translation>Échec du traitement</translation>
    </message>
    <message>
        <source>Failed to load</source>
        <translation>Échec du chargement</translation>
    </message>
    <message>
        <source>Failed to Rename and Move</source>
        <translation>Échec du renommage et du déplacement</translation>
    </message>
    <message>
        <source>Failed to Move</source>
        <translation>Échec du déplacement</translation>
    </message>
    <message>
        <source>Failed to Rename and Copy</source>
        <translation>Échec du renommage et de la copie</translation>
    </message>
    <message>
        <source>Failed to Copy</source>
        <translation>Échec de la copie</translation>
    </message>
    <message>
        <source>Failed to apply &apos;%1&apos; filter to</source>
        <translation>Impossible d&apos;appliquer le filtre « %1 » à</translation>
    </message>
    <message>
        <source>Failed to write</source>
        <translation>Échec de l&apos;écriture</translation>
    </message>
    <message>
        <source>The temporary folder for the results cannot be used: %1</source>
        <translation>Le dossier temporaire des résultats ne peut pas être utilisé : %1</translation>
    </message>
    <message>
        <source>No output folder is set.</source>
        <translation>Aucun dossier de destination n&apos;est défini.</translation>
    </message>
    <message>
        <source>The subfolder name &quot;%1&quot; is not a plain folder name; the results go to &quot;%2&quot;.</source>
        <translation>Le nom de sous-dossier « %1 » n&apos;est pas un simple nom de dossier ; les résultats vont dans « %2 ».</translation>
    </message>
    <message>
        <source>The name is taken by another photo of this run; written as</source>
        <translation>Le nom est déjà pris par une autre photo de ce traitement ; écrite sous le nom</translation>
    </message>
    <message>
        <source>Processed and renamed</source>
        <translation>Traité et renommé</translation>
    </message>
    <message>
        <source>Processed and replaced</source>
        <translation>Traité et remplacé</translation>
    </message>
    <message>
        <source>Skipped</source>
        <translation>Ignoré</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Traité</translation>
    </message>
    <message>
        <source>Source kept because it changed during the run: %1</source>
        <translation>Source conservée car elle a changé pendant le traitement : %1</translation>
    </message>
    <message>
        <source>its picture data ended early, so the source was kept</source>
        <translation>ses données d&apos;image s&apos;arrêtent trop tôt, la photo source a donc été conservée</translation>
    </message>
    <message>
        <source>its picture data ended early</source>
        <translation>ses données d&apos;image s&apos;arrêtent trop tôt</translation>
    </message>
</context>
<context>
    <name>CProfileCatalogue</name>
    <message>
        <source>All Profiles</source>
        <translation type="vanished">Tous les profils</translation>
    </message>
    <message>
        <source>My Profiles</source>
        <translation type="vanished">Mes profils</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="vanished">Édition</translation>
    </message>
    <message>
        <source>Output</source>
        <translation type="vanished">Sortie</translation>
    </message>
</context>
<context>
    <name>CProjectFiles</name>
    <message>
        <source>Could not load profile.</source>
        <translation>Impossible de charger le profil.</translation>
    </message>
    <message>
        <source>Could not load script.</source>
        <translation>Impossible de charger le script.</translation>
    </message>
    <message>
        <source>Now just add your photos in Step 1 and optionally adjust the settings from Step 2 and Step 3 as you like.

When you are done select Process.</source>
        <translation>Ajoutez maintenant vos photos à l&apos;étape 1 et, si vous le souhaitez, ajustez les paramètres des étapes 2 et 3.

Quand vous avez terminé, choisissez « Traiter ».</translation>
    </message>
    <message>
        <source>Your settings will be discarded. Continue?</source>
        <translation>Vos paramètres seront abandonnés. Continuer ?</translation>
    </message>
    <message>
        <source>Could not save profile.</source>
        <translation>Impossible d&apos;enregistrer le profil.</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Enregistrer le profil sous</translation>
    </message>
    <message>
        <source>Do you want to disable all notifications when running the script?</source>
        <translation>Voulez-vous désactiver toutes les notifications lors de l&apos;exécution du script ?</translation>
    </message>
    <message>
        <source>Could not save script.</source>
        <translation>Impossible d&apos;enregistrer le script.</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Enregistrer le script sous</translation>
    </message>
</context>
<context>
    <name>CScripts</name>
    <message>
        <source>The property &quot;%1&quot; is &quot;%2&quot;; it must be %3.</source>
        <translation>La propriété « %1 » vaut « %2 » ; elle doit être %3.</translation>
    </message>
    <message>
        <source>a whole number from %1 to %2</source>
        <translation>un nombre entier de %1 à %2</translation>
    </message>
    <message>
        <source>the name of a format this program writes</source>
        <translation>le nom d&apos;un format que ce programme écrit</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>larger than %1 MB</source>
        <translation>plus de %1 Mo</translation>
    </message>
    <message>
        <source>elements are nested more than %1 deep</source>
        <translation>éléments imbriqués sur plus de %1 niveaux</translation>
    </message>
    <message>
        <source>it holds more than %1 elements</source>
        <translation>il contient plus de %1 éléments</translation>
    </message>
    <message>
        <source>a number from %1 to %2</source>
        <translation>un nombre de %1 à %2</translation>
    </message>
    <message>
        <source>line %1, column %2: %3</source>
        <translation>ligne %1, colonne %2 : %3</translation>
    </message>
    <message>
        <source>not a profile or script: &lt;%1&gt;</source>
        <translation>ni un profil ni un script : &lt;%1&gt;</translation>
    </message>
    <message>
        <source>%1 Images elements where one is needed</source>
        <translation>%1 éléments Images au lieu d&apos;un seul</translation>
    </message>
</context>
<context>
    <name>CSettings</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>General</source>
        <translation>Général</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Help with translation</source>
        <translation>Aider à la traduction</translation>
    </message>
    <message>
        <source>Use multicore processors for speeding up image processing</source>
        <translation>Utiliser les processeurs multicœurs pour accélérer le traitement</translation>
    </message>
    <message>
        <source>Create detailed log file with the processed images</source>
        <translation>Créer un journal détaillé des images traitées</translation>
    </message>
    <message>
        <source>Show profiles window at startup</source>
        <translation>Afficher la fenêtre des profils au démarrage</translation>
    </message>
    <message>
        <source>Show wizard window at startup</source>
        <translation>Afficher l&apos;assistant au démarrage</translation>
    </message>
    <message>
        <source>Check for new versions at startup</source>
        <translation>Rechercher les nouvelles versions au démarrage</translation>
    </message>
    <message>
        <source>Frequency</source>
        <translation>Fréquence</translation>
    </message>
    <message>
        <source>Image Formats</source>
        <translation>Formats d&apos;image</translation>
    </message>
    <message>
        <source>Multipage Settings</source>
        <translation>Fichiers multipages</translation>
    </message>
    <message>
        <source>Layer Configuration</source>
        <translation>Calques</translation>
    </message>
    <message>
        <source>RAW Settings</source>
        <translation>Paramètres RAW</translation>
    </message>
    <message>
        <source>Demosaicing</source>
        <translation>Dématriçage</translation>
    </message>
    <message>
        <source>White Balance</source>
        <translation>Balance des blancs</translation>
    </message>
    <message>
        <source>Highlights</source>
        <translation>Hautes lumières</translation>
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
        <source>Daily</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Once a week</source>
        <translation>Une fois par semaine</translation>
    </message>
    <message>
        <source>Every two weeks</source>
        <translation>Toutes les deux semaines</translation>
    </message>
    <message>
        <source>Once a month</source>
        <translation>Une fois par mois</translation>
    </message>
    <message>
        <source>default</source>
        <translation>par défaut</translation>
    </message>
    <message>
        <source>Save each layer as a separate image (default)</source>
        <translation>Enregistrer chaque calque comme une image distincte (par défaut)</translation>
    </message>
    <message>
        <source>Flatten all layers</source>
        <translation>Aplatir tous les calques</translation>
    </message>
    <message>
        <source>Save the first layer only</source>
        <translation>Enregistrer uniquement le premier calque</translation>
    </message>
    <message>
        <source>Auto, best algorithm for camera model</source>
        <translation>Auto, meilleur algorithme pour le modèle d&apos;appareil</translation>
    </message>
    <message>
        <source>Use camera&apos;s settings</source>
        <translation>Utiliser les réglages de l&apos;appareil</translation>
    </message>
    <message>
        <source>Average the entire image</source>
        <translation>Moyenne de toute l&apos;image</translation>
    </message>
    <message>
        <source>Don&apos;t apply</source>
        <translation>Ne pas appliquer</translation>
    </message>
    <message>
        <source>Clip all</source>
        <translation>Tout écrêter</translation>
    </message>
    <message>
        <source>Leave unclipped</source>
        <translation>Ne pas écrêter</translation>
    </message>
    <message>
        <source>Blend clipped and unclipped values</source>
        <translation>Mélanger valeurs écrêtées et non écrêtées</translation>
    </message>
    <message>
        <source>Reconstruct</source>
        <translation>Reconstruire</translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation>Redémarrez Glimmerset pour que les modifications prennent effet.</translation>
    </message>
</context>
<context>
    <name>CStepToolBar</name>
    <message>
        <source>Wizard Steps</source>
        <translation>Étapes de l&apos;assistant</translation>
    </message>
    <message>
        <source>Add Photos</source>
        <translation>Ajouter des photos</translation>
    </message>
    <message>
        <source>Edit Photos</source>
        <translation>Modifier les photos</translation>
    </message>
    <message>
        <source>Setup</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>Step 1 - Add all the photos you want to edit</source>
        <translation>Étape 1 - Ajoutez toutes les photos à modifier</translation>
    </message>
    <message>
        <source>Step 2 - Set the graphic filters that will be applied on all selected photos</source>
        <translation>Étape 2 - Définissez les filtres graphiques à appliquer à toutes les photos choisies</translation>
    </message>
    <message>
        <source>Step 3 - Select the output path and image format for the edited photos</source>
        <translation>Étape 3 - Choisissez la destination et le format d&apos;image des photos modifiées</translation>
    </message>
    <message>
        <source>When you are ready select Process to have all your photos edited</source>
        <translation>Quand vous êtes prêt, choisissez « Traiter » pour modifier toutes vos photos</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
</context>
<context>
    <name>CUpload</name>
    <message>
        <source>The photos that were not uploaded are kept in %1</source>
        <translation>Les photos non envoyées sont conservées dans %1</translation>
    </message>
    <message>
        <source>Files attached successfuly. We advise deleting the temporary files that Glimmerset may have created in the process (be sure to do that only after you have finished sending your e-mail). Delete temporary files now?</source>
        <translation>Fichiers joints avec succès. Nous vous conseillons de supprimer les fichiers temporaires que Glimmerset a pu créer (uniquement après avoir envoyé votre e-mail). Supprimer les fichiers temporaires maintenant ?</translation>
    </message>
    <message>
        <source>Could not open default mail client.</source>
        <translation>Impossible d&apos;ouvrir le client de messagerie par défaut.</translation>
    </message>
    <message>
        <source>Your photos are kept in %1</source>
        <translation>Vos photos sont conservées dans %1</translation>
    </message>
    <message>
        <source>The composed message is %1</source>
        <translation>Le message composé est %1</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Succès</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>Source photos kept because their results were not delivered: %1</source>
        <translation>Photos sources conservées car leurs résultats n&apos;ont pas été livrés : %1</translation>
    </message>
    <message>
        <source>The folder will be created by the upload.</source>
        <translation>Le dossier sera créé lors de l&apos;envoi.</translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which does not confirm that a mail client took it.</source>
        <translation>Le message a été ouvert avec l&apos;application par défaut du bureau, qui ne confirme pas qu&apos;un client de messagerie l&apos;a pris en charge.</translation>
    </message>
    <message>
        <source>The message is with the mail client.</source>
        <translation>Le message est dans le client de messagerie.</translation>
    </message>
    <message>
        <source>Mail hand-off cancelled by the user.</source>
        <translation>Transmission au client de messagerie annulée par l&apos;utilisateur.</translation>
    </message>
    <message>
        <source>The source photos were kept because the hand-off could not be confirmed.</source>
        <translation>Les photos sources ont été conservées car la transmission n&apos;a pas pu être confirmée.</translation>
    </message>
    <message>
        <source>The older %1 on the server is now %2.</source>
        <translation>L&apos;ancien fichier %1 du serveur se trouve maintenant dans %2.</translation>
    </message>
    <message>
        <source>If the server held an older %1, it may now be %2.</source>
        <translation>Si le serveur contenait un ancien fichier %1, il se trouve peut-être maintenant dans %2.</translation>
    </message>
    <message>
        <source>The message was handed to the mail client, which has not confirmed it yet.</source>
        <translation>Le message a été transmis au client de messagerie, qui ne l&apos;a pas encore confirmé.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the mail client has confirmed the message?</source>
        <translation>Supprimer les fichiers temporaires créés par Glimmerset dès que le client de messagerie aura confirmé le message ?</translation>
    </message>
    <message>
        <source>Not confirmed</source>
        <translation>Non confirmé</translation>
    </message>
    <message>
        <source>The upload of %1 left a hidden file on the server: %2.</source>
        <translation>L&apos;envoi de %1 a laissé un fichier caché sur le serveur : %2.</translation>
    </message>
    <message>
        <source>The upload of %1 may have left a hidden file on the server: %2.</source>
        <translation>L&apos;envoi de %1 a peut-être laissé un fichier caché sur le serveur : %2.</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written over the older file of that name.</source>
        <translation>%1 sur le serveur est peut-être incomplet : l&apos;envoi s&apos;est interrompu pendant que l&apos;ancien fichier de ce nom était remplacé.</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (the server held no file of that name before).</source>
        <translation>%1 sur le serveur est peut-être incomplet : l&apos;envoi s&apos;est interrompu pendant l&apos;écriture (le serveur n&apos;avait auparavant aucun fichier de ce nom).</translation>
    </message>
    <message>
        <source>%1 on the server may be incomplete: the upload broke off while it was written (whether the server held a file of that name before is not known).</source>
        <translation>%1 sur le serveur est peut-être incomplet : l&apos;envoi s&apos;est interrompu pendant l&apos;écriture (on ne sait pas si le serveur avait auparavant un fichier de ce nom).</translation>
    </message>
    <message>
        <source>Mail hand-off interrupted before the mail client confirmed it.</source>
        <translation>Transmission au client de messagerie interrompue avant sa confirmation.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created now? Do so only once you have sent your e-mail.</source>
        <translation>Supprimer maintenant les fichiers temporaires créés par Glimmerset ? Ne le faites qu&apos;après avoir envoyé votre e-mail.</translation>
    </message>
    <message>
        <source>Delete the temporary files that Glimmerset created once the desktop&apos;s opener has ended?</source>
        <translation>Supprimer les fichiers temporaires créés par Glimmerset dès que l&apos;application par défaut du bureau se sera terminée ?</translation>
    </message>
    <message>
        <source>The message was opened with the desktop&apos;s opener, which still runs and does not confirm that a mail client took it.</source>
        <translation>Le message a été ouvert avec l&apos;application par défaut du bureau, qui est toujours en cours d&apos;exécution et ne confirme pas qu&apos;un client de messagerie l&apos;a pris en charge.</translation>
    </message>
</context>
<context>
    <name>CWizardStart</name>
    <message>
        <source>Welcome to Glimmerset!</source>
        <translation>Bienvenue dans Glimmerset !</translation>
    </message>
    <message>
        <source>Glimmerset&apos;s interface is designed as a three-step wizard, so you just need to follow the predefined steps in order to edit your photos!</source>
        <translation>L&apos;interface de Glimmerset est un assistant en trois étapes : il suffit de les suivre dans l&apos;ordre pour modifier vos photos !</translation>
    </message>
    <message>
        <source>To get help press the F1 key anywhere in the interface for a detailed description of the settings.

Press &apos;Next&apos; to see the tutorials.</source>
        <translation>Pour obtenir de l&apos;aide, appuyez sur F1 n&apos;importe où dans l&apos;interface : une description détaillée des paramètres s&apos;affiche.

Cliquez sur « Suivant » pour voir les tutoriels.</translation>
    </message>
    <message>
        <source>Don&apos;t show this wizard again</source>
        <translation>Ne plus afficher cet assistant</translation>
    </message>
    <message>
        <source>For a more in-depth, hands-on experience we recommend the following tutorial:</source>
        <translation>Pour une prise en main plus approfondie, nous vous recommandons ce tutoriel :</translation>
    </message>
    <message>
        <source>Tutorial - How to Resize and Rotate</source>
        <translation>Tutoriel - Redimensionner et faire pivoter</translation>
    </message>
</context>
<context>
    <name>FileSettle</name>
    <message>
        <source>still being written</source>
        <translation>encore en cours d&apos;écriture</translation>
    </message>
</context>
<context>
    <name>FilterBlank</name>
    <message>
        <source>There are no settings for this filter</source>
        <translation>Ce filtre n&apos;a aucun paramètre</translation>
    </message>
</context>
<context>
    <name>FilterCrop</name>
    <message>
        <source>Crop</source>
        <translation>Recadrer</translation>
    </message>
    <message>
        <source>font-weight: bold;</source>
        <translation type="vanished">font-weight: bold;</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
</context>
<context>
    <name>FilterFrame</name>
    <message>
        <source>Frame</source>
        <translation>Cadre</translation>
    </message>
    <message>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <source>Edges</source>
        <translation>Bords</translation>
    </message>
    <message>
        <source>Draw over a transparent background</source>
        <translation>Dessiner sur un fond transparent</translation>
    </message>
    <message>
        <source>Apply random frame</source>
        <translation>Appliquer un cadre au hasard</translation>
    </message>
</context>
<context>
    <name>FilterRaise</name>
    <message>
        <source>Border</source>
        <translation>Bordure</translation>
    </message>
    <message>
        <source>Effect</source>
        <translation>Effet</translation>
    </message>
</context>
<context>
    <name>FilterSettings</name>
    <message>
        <source>&amp;Show preview</source>
        <translation>&amp;Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <source>Fit in window</source>
        <translation>Ajuster à la fenêtre</translation>
    </message>
    <message>
        <source>Actual size</source>
        <translation>Taille réelle</translation>
    </message>
    <message>
        <source>Zoom in</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <source>Zoom out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <source>S&amp;witch View</source>
        <translation>C&amp;hanger de vue</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Ctrl+Z</source>
        <translation>Ctrl+Z</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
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
        <translation>Transparence</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Draw over a white background</source>
        <translation>Dessiner sur un fond blanc</translation>
    </message>
</context>
<context>
    <name>FilterSimpleBorder</name>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Top</source>
        <translation>Haut</translation>
    </message>
    <message>
        <source>Bottom</source>
        <translation>Bas</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <source>Use uniform dimensions</source>
        <translation>Utiliser des dimensions uniformes</translation>
    </message>
</context>
<context>
    <name>GhostscriptNotice</name>
    <message>
        <source>Glimmerset cannot read %1 documents.<byte value="xd"/>
<byte value="xd"/>
</source>
        <translation type="vanished">Glimmerset ne peut pas lire les documents %1.</translation>
    </message>
    <message>
        <source>In order to read %1 documents Glimmerset requires Ghostscript to be installed on your computer.<byte value="xd"/>
<byte value="xd"/>
Install the &quot;ghostscript&quot; package of your distribution:</source>
        <translation type="vanished">Pour lire les documents %1, Glimmerset a besoin de Ghostscript installé sur votre ordinateur.</translation>
    </message>
    <message>
        <source>Download GhostScript</source>
        <translation type="vanished">Télécharger GhostScript</translation>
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
        <translation type="vanished">Non calibré</translation>
    </message>
</context>
<context>
    <name>MagickSetup</name>
    <message>
        <source>PDF and EPS files are switched off by ImageMagick&apos;s security policy on this system.</source>
        <translation>Les fichiers PDF et EPS sont désactivés par la politique de sécurité d&apos;ImageMagick sur ce système.</translation>
    </message>
</context>
<context>
    <name>MailHandOffBoxes</name>
    <message>
        <source>Success</source>
        <translation type="vanished">Succès</translation>
    </message>
    <message>
        <source>Error</source>
        <translation type="vanished">Erreur</translation>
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
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>&amp;Edit</source>
        <translation>&amp;Édition</translation>
    </message>
    <message>
        <source>&amp;View</source>
        <translation>&amp;Affichage</translation>
    </message>
    <message>
        <source>Wi&amp;zard</source>
        <translation>Assis&amp;tant</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>&amp;Tutorials</source>
        <translation>&amp;Tutoriels</translation>
    </message>
    <message>
        <source>&amp;New</source>
        <translation>&amp;Nouveau</translation>
    </message>
    <message>
        <source>&amp;Load Profile</source>
        <translation>&amp;Charger un profil</translation>
    </message>
    <message>
        <source>Ctrl+L</source>
        <translation>Ctrl+L</translation>
    </message>
    <message>
        <source>Save Profile</source>
        <translation>Enregistrer le profil</translation>
    </message>
    <message>
        <source>Save Profile As</source>
        <translation>Enregistrer le profil sous</translation>
    </message>
    <message>
        <source>Save Script</source>
        <translation>Enregistrer le script</translation>
    </message>
    <message>
        <source>Save Script As</source>
        <translation>Enregistrer le script sous</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Undo</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>&amp;Redo</source>
        <translation>&amp;Rétablir</translation>
    </message>
    <message>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <source>&amp;Settings</source>
        <translation>&amp;Paramètres</translation>
    </message>
    <message>
        <source>Show &amp;Log</source>
        <translation>Afficher le &amp;journal</translation>
    </message>
    <message>
        <source>Select Pr&amp;ofile</source>
        <translation>Choisir un pr&amp;ofil</translation>
    </message>
    <message>
        <source>Step 1 - Add &amp;Photos</source>
        <translation>Étape 1 - Ajouter des &amp;photos</translation>
    </message>
    <message>
        <source>Step 2 - Edit P&amp;hotos</source>
        <translation>Étape 2 - &amp;Modifier les photos</translation>
    </message>
    <message>
        <source>Step 3 - &amp;Setup</source>
        <translation>Étape 3 - &amp;Configuration</translation>
    </message>
    <message>
        <source>Process</source>
        <translation>Traiter</translation>
    </message>
    <message>
        <source>&amp;Help Manual</source>
        <translation>&amp;Manuel d&apos;aide</translation>
    </message>
    <message>
        <source>How to &amp;Resize and Rotate Photos</source>
        <translation>&amp;Redimensionner et faire pivoter des photos</translation>
    </message>
    <message>
        <source>Check for &amp;New Version</source>
        <translation>Rechercher une &amp;nouvelle version</translation>
    </message>
    <message>
        <source>&amp;Online Support</source>
        <translation>&amp;Assistance en ligne</translation>
    </message>
    <message>
        <source>&amp;Visit Our Web Site</source>
        <translation>&amp;Visiter notre site Web</translation>
    </message>
    <message>
        <source>&amp;About Us</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Wizard Steps</source>
        <translation>Étapes de l&apos;&amp;assistant</translation>
    </message>
    <message>
        <source>You need to restart Glimmerset for the changes to take effect.</source>
        <translation>Redémarrez Glimmerset pour que les modifications prennent effet.</translation>
    </message>
    <message>
        <source>Would you like to save your settings?</source>
        <translation>Voulez-vous enregistrer vos paramètres ?</translation>
    </message>
    <message>
        <source>Run the script &quot;%1&quot; now?

Its photos are processed as the script says and Glimmerset then closes without saving your current settings.</source>
        <translation>Exécuter le script « %1 » maintenant ?

Ses photos sont traitées comme le script l&apos;indique, puis Glimmerset se ferme sans enregistrer vos paramètres actuels.</translation>
    </message>
    <message>
        <source>The log file will be created after the first processing session.</source>
        <translation>Le fichier journal sera créé après le premier traitement.</translation>
    </message>
    <message>
        <source>There are no photos to process.</source>
        <translation>Il n&apos;y a aucune photo à traiter.</translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation>Prêt à traiter %1 photos ?</translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation>Un dossier de destination pour les photos modifiées doit être choisi avant le traitement (Étape 3 &gt; Destination &gt; Dossier sur mon ordinateur)</translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation>Le dossier choisi n&apos;existe pas. Voulez-vous le créer maintenant ?</translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation>Vous avez choisi de supprimer les photos d&apos;origine après l&apos;écriture des photos modifiées. Continuer ?</translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation type="vanished">Rien n&apos;a été traité : le script n&apos;indique aucun format de sortie.</translation>
    </message>
</context>
<context>
    <name>PhotoFolders</name>
    <message>
        <source>The search of %1 was cut short: the folders below %2, more than %3 deep, were left out.</source>
        <translation>La recherche dans %1 a été interrompue : les dossiers sous %2, à plus de %3 niveaux de profondeur, ont été ignorés.</translation>
    </message>
    <message>
        <source>The search of %1 was cut short below %2: a folder was moved while it was searched, and the folders not yet searched were left out.</source>
        <translation>La recherche dans %1 a été interrompue sous %2 : un dossier a été déplacé pendant la recherche, et les dossiers pas encore parcourus ont été ignorés.</translation>
    </message>
</context>
<context>
    <name>PhotoSnapshot</name>
    <message>
        <source>larger than a photo may be (%1 MiB, at most %2 MiB)</source>
        <translation>plus grand qu&apos;une photo ne peut l&apos;être (%1 Mio, au plus %2 Mio)</translation>
    </message>
    <message>
        <source>ran out of memory</source>
        <translation>mémoire épuisée</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>changed while it was read</source>
        <translation>modifié pendant sa lecture</translation>
    </message>
    <message>
        <source>not found</source>
        <translation>introuvable</translation>
    </message>
</context>
<context>
    <name>ProcessCommand</name>
    <message>
        <source>There are no photos to process.</source>
        <translation>Il n&apos;y a aucune photo à traiter.</translation>
    </message>
    <message>
        <source>Ready to process %1 photos?</source>
        <translation type="vanished">Prêt à traiter %1 photos ?</translation>
    </message>
    <message>
        <source>An output folder, for the edited photos, needs to be selected before processing (Step 3 &gt; Destination &gt; Folder on My Computer)</source>
        <translation type="vanished">Un dossier de destination pour les photos modifiées doit être choisi avant le traitement (Étape 3 &gt; Destination &gt; Dossier sur mon ordinateur)</translation>
    </message>
    <message>
        <source>The selected folder does not exist, do you want to create it now?</source>
        <translation type="vanished">Le dossier choisi n&apos;existe pas. Voulez-vous le créer maintenant ?</translation>
    </message>
    <message>
        <source>You have selected to delete the source photos after writing the modified ones. Continue?</source>
        <translation type="vanished">Vous avez choisi de supprimer les photos d&apos;origine après l&apos;écriture des photos modifiées. Continuer ?</translation>
    </message>
    <message>
        <source>Nothing was processed: the script names no output format.</source>
        <translation>Rien n&apos;a été traité : le script n&apos;indique aucun format de sortie.</translation>
    </message>
</context>
<context>
    <name>QApplication</name>
    <message>
        <source>The SFTP server %1 is not known yet. Its %2 key fingerprint is:

%3

Only go on if this is the fingerprint of your server. Trust this key and connect?</source>
        <translation>Le serveur SFTP %1 n&apos;est pas encore connu. L&apos;empreinte de sa clé %2 est :

%3

Ne continuez que s&apos;il s&apos;agit bien de l&apos;empreinte de votre serveur. Faire confiance à cette clé et se connecter ?</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>Not read</source>
        <translation>Non lu</translation>
    </message>
    <message>
        <source>The project was created with a different program version so it may not be correctly imported.
In order to correct any potential problems adjust the settings and save.</source>
        <translation>Le projet a été créé avec une autre version du programme et risque de ne pas être importé correctement.
Pour corriger d&apos;éventuels problèmes, ajustez les paramètres puis enregistrez.</translation>
    </message>
    <message>
        <source>Adds a text copyright notice</source>
        <translation>Ajoute une mention de copyright en texte</translation>
    </message>
    <message>
        <source>Adds a copyright logo</source>
        <translation>Ajoute un logo de copyright</translation>
    </message>
    <message>
        <source>Adds different masks for portrait and landscape photos</source>
        <translation>Ajoute des masques différents pour les photos en portrait et en paysage</translation>
    </message>
    <message>
        <source>Adds a simple shaped frame</source>
        <translation>Ajoute un cadre de forme simple</translation>
    </message>
    <message>
        <source>Adds a grunge frame</source>
        <translation>Ajoute un cadre grunge</translation>
    </message>
    <message>
        <source>Adds a classic picture frame</source>
        <translation>Ajoute un cadre photo classique</translation>
    </message>
    <message>
        <source>Adds a vintage frame</source>
        <translation>Ajoute un cadre vintage</translation>
    </message>
    <message>
        <source>Lightens or darkens image edges to give a 3D raised or lowered effect</source>
        <translation>Éclaircit ou assombrit les bords de l&apos;image pour un effet 3D en relief ou en creux</translation>
    </message>
    <message>
        <source>Gives picture a shadow effect around the edges</source>
        <translation>Donne à l&apos;image un effet d&apos;ombre sur les bords</translation>
    </message>
    <message>
        <source>Adds a simple border around the picture</source>
        <translation>Ajoute une bordure simple autour de l&apos;image</translation>
    </message>
    <message>
        <source>Automatically rotates photos based on the information embedded by the digital camera</source>
        <translation>Fait pivoter automatiquement les photos d&apos;après les informations enregistrées par l&apos;appareil photo</translation>
    </message>
    <message>
        <source>Cuts a rectangular subregion from the image</source>
        <translation>Découpe une zone rectangulaire de l&apos;image</translation>
    </message>
    <message>
        <source>Adjusts image size using pixels or percents</source>
        <translation>Modifie la taille de l&apos;image en pixels ou en pourcentage</translation>
    </message>
    <message>
        <source>Rotates by a specified number of degrees</source>
        <translation>Fait pivoter d&apos;un nombre de degrés donné</translation>
    </message>
    <message>
        <source>Keep original image format (if possible)</source>
        <translation>Conserver le format d&apos;origine (si possible)</translation>
    </message>
    <message>
        <source>Automatically adjusts contrast</source>
        <translation>Règle automatiquement le contraste</translation>
    </message>
    <message>
        <source>Transforms from true colors to grayscale colors</source>
        <translation>Convertit les couleurs en niveaux de gris</translation>
    </message>
    <message>
        <source>Transforms picture to a charcoal sketch</source>
        <translation>Transforme l&apos;image en dessin au fusain</translation>
    </message>
    <message>
        <source>Stamps picture with date and time information</source>
        <translation>Appose la date et l&apos;heure sur l&apos;image</translation>
    </message>
    <message>
        <source>Creates an implosion effect in the center of the image</source>
        <translation>Crée un effet d&apos;implosion au centre de l&apos;image</translation>
    </message>
    <message>
        <source>Adds noise to picture</source>
        <translation>Ajoute du bruit à l&apos;image</translation>
    </message>
    <message>
        <source>Makes picture look like an oil painting</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;une peinture à l&apos;huile</translation>
    </message>
    <message>
        <source>Reduces noise caused by poor lighting conditions or mobile digital cameras</source>
        <translation>Réduit le bruit dû à un mauvais éclairage ou aux appareils mobiles</translation>
    </message>
    <message>
        <source>Makes picture look older, in warmer colors</source>
        <translation>Vieillit l&apos;image avec des couleurs plus chaudes</translation>
    </message>
    <message>
        <source>Makes picture look like a sculpture in grayscale or true colors</source>
        <translation>Donne à l&apos;image l&apos;aspect d&apos;une sculpture en niveaux de gris ou en couleurs</translation>
    </message>
    <message>
        <source>Sharpens picture by enhancing edge contrast</source>
        <translation>Renforce la netteté en accentuant le contraste des contours</translation>
    </message>
    <message>
        <source>Makes picture blurry by spreading pixels randomly</source>
        <translation>Rend l&apos;image floue en dispersant les pixels au hasard</translation>
    </message>
    <message>
        <source>Creates a twisting motion</source>
        <translation>Crée un effet de tourbillon</translation>
    </message>
    <message>
        <source>Creates a horizontal wave effect</source>
        <translation>Crée un effet de vague horizontale</translation>
    </message>
    <message>
        <source>The server&apos;s host key is not in %1; an unattended run does not accept new keys.</source>
        <translation>La clé d&apos;hôte du serveur n&apos;est pas dans %1 ; une exécution sans surveillance n&apos;accepte pas de nouvelle clé.</translation>
    </message>
    <message>
        <source>The server&apos;s host key was not trusted.</source>
        <translation>La clé d&apos;hôte du serveur n&apos;a pas été approuvée.</translation>
    </message>
    <message>
        <source>WARNING: the server&apos;s host key differs from the one recorded in %1. The connection was refused; someone may be impersonating the server.</source>
        <translation>ATTENTION : la clé d&apos;hôte du serveur diffère de celle enregistrée dans %1. La connexion a été refusée ; quelqu&apos;un se fait peut-être passer pour le serveur.</translation>
    </message>
    <message>
        <source>Auto Gamma</source>
        <translation>Gamma automatique</translation>
    </message>
    <message>
        <source>Automatically adjusts gamma level</source>
        <translation>Règle automatiquement le gamma</translation>
    </message>
    <message>
        <source>Convert to JPEG with High Quality</source>
        <translation>Convertir en JPEG haute qualité</translation>
    </message>
    <message>
        <source>Convert to JPEG file format with high quality (90%) which will result in larger file sizes.</source>
        <translation>Convertir au format JPEG en haute qualité (90 %), ce qui donne des fichiers plus volumineux.</translation>
    </message>
    <message>
        <source>Convert to JPEG with Medium Quality</source>
        <translation>Convertir en JPEG qualité moyenne</translation>
    </message>
    <message>
        <source>Convert to JPEG file format with medium quality (75%) which will result in medium file sizes.</source>
        <translation>Convertir au format JPEG en qualité moyenne (75 %), ce qui donne des fichiers de taille moyenne.</translation>
    </message>
    <message>
        <source>Convert to PDF Album</source>
        <translation>Convertir en album PDF</translation>
    </message>
    <message>
        <source>Create a single PDF album from all the photos added</source>
        <translation>Créer un album PDF unique avec toutes les photos ajoutées</translation>
    </message>
    <message>
        <source>Convert to PNG</source>
        <translation>Convertir en PNG</translation>
    </message>
    <message>
        <source>Convert to PNG file format for the best quality.</source>
        <translation>Convertir au format PNG pour une qualité optimale.</translation>
    </message>
    <message>
        <source>Convert to TIFF</source>
        <translation>Convertir en TIFF</translation>
    </message>
    <message>
        <source>Convert to TIFF file format for the best quality.</source>
        <translation>Convertir au format TIFF pour une qualité optimale.</translation>
    </message>
    <message>
        <source>Auto Contrast</source>
        <translation>Contraste automatique</translation>
    </message>
    <message>
        <source>Auto Rotate</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <source>Add Date and Time</source>
        <translation>Ajouter la date et l&apos;heure</translation>
    </message>
    <message>
        <source>Reduce Noise</source>
        <translation>Réduire le bruit</translation>
    </message>
    <message>
        <source>Adjust Sharpness</source>
        <translation>Régler la netteté</translation>
    </message>
    <message>
        <source>Effect Black &amp; White</source>
        <translation>Effet noir et blanc</translation>
    </message>
    <message>
        <source>Effect Charcoal</source>
        <translation>Effet fusain</translation>
    </message>
    <message>
        <source>Effect Implode</source>
        <translation>Effet implosion</translation>
    </message>
    <message>
        <source>Effect Oil Painting</source>
        <translation>Effet peinture à l&apos;huile</translation>
    </message>
    <message>
        <source>Effect Raise</source>
        <translation>Effet relief</translation>
    </message>
    <message>
        <source>Effect Sepia</source>
        <translation>Effet sépia</translation>
    </message>
    <message>
        <source>Effect Shade</source>
        <translation>Effet ombrage</translation>
    </message>
    <message>
        <source>Effect Spread</source>
        <translation>Effet dispersion</translation>
    </message>
    <message>
        <source>Effect Swirl</source>
        <translation>Effet tourbillon</translation>
    </message>
    <message>
        <source>Effect Wave</source>
        <translation>Effet vague</translation>
    </message>
    <message>
        <source>Rename to Folder&apos;s Name</source>
        <translation>Renommer d&apos;après le dossier</translation>
    </message>
    <message>
        <source>If photos are organized into a folder with a meaningful name, this profile will rename all contained pictures to the folder&apos;s name</source>
        <translation>Si les photos sont rangées dans un dossier au nom parlant, ce profil renomme toutes les images qu&apos;il contient d&apos;après le nom du dossier</translation>
    </message>
    <message>
        <source>Rename to Photo&apos;s Date</source>
        <translation>Renommer d&apos;après la date</translation>
    </message>
    <message>
        <source>Change the names for a set of photos to the original dates when they were taken and also adds a counter to differentiate between photos taken at the same time</source>
        <translation>Renomme les photos d&apos;après leur date de prise de vue et ajoute un compteur pour distinguer les photos prises au même moment</translation>
    </message>
    <message>
        <source>Resize for Auction Site</source>
        <translation>Redimensionner pour un site d&apos;enchères</translation>
    </message>
    <message>
        <source>Make photos very small (400x300) for uploading to auction sites like eBay</source>
        <translation>Réduire fortement les photos (400x300) pour les sites d&apos;enchères comme eBay</translation>
    </message>
    <message>
        <source>Resize for Sending via Email</source>
        <translation>Redimensionner pour l&apos;envoi par e-mail</translation>
    </message>
    <message>
        <source>Make photos smaller (1280x960) for sending as attachment via email</source>
        <translation>Réduire les photos (1280x960) pour les envoyer en pièce jointe</translation>
    </message>
    <message>
        <source>Resize for Uploading Online</source>
        <translation>Redimensionner pour la mise en ligne</translation>
    </message>
    <message>
        <source>Make photos smaller (1600x1200) for uploading online to sites like Facebook, Picasa, or for sharing with friends</source>
        <translation>Réduire les photos (1600x1200) pour les publier sur des sites comme Facebook, Picasa ou les partager avec vos amis</translation>
    </message>
    <message>
        <source>Send via E-mail</source>
        <translation>Envoyer par e-mail</translation>
    </message>
    <message>
        <source>Send photos via E-mail</source>
        <translation>Envoyer les photos par e-mail</translation>
    </message>
    <message>
        <source>Upload to Twitpic</source>
        <translation>Envoyer sur Twitpic</translation>
    </message>
    <message>
        <source>Upload photos to Twitpic</source>
        <translation>Envoyer les photos sur Twitpic</translation>
    </message>
    <message>
        <source>Upload to Picasa</source>
        <translation>Envoyer sur Picasa</translation>
    </message>
    <message>
        <source>Upload photos to Picasa</source>
        <translation>Envoyer les photos sur Picasa</translation>
    </message>
    <message>
        <source>Upload to Facebook</source>
        <translation>Publier sur Facebook</translation>
    </message>
    <message>
        <source>Upload photos to Facebook</source>
        <translation>Publier les photos sur Facebook</translation>
    </message>
    <message>
        <source>Photo not found</source>
        <translation>Photo introuvable</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <source>Camera</source>
        <translation>Appareil photo</translation>
    </message>
</context>
<context>
    <name>ScriptRun</name>
    <message>
        <source>Nothing was processed: this script deletes its source photos. Save it with notifications disabled to run it unattended.</source>
        <translation>Rien n&apos;a été traité : ce script supprime ses photos sources. Enregistrez-le avec les notifications désactivées pour l&apos;exécuter sans surveillance.</translation>
    </message>
    <message>
        <source>Nothing was processed.</source>
        <translation>Rien n&apos;a été traité.</translation>
    </message>
    <message>
        <source>Process interrupted by %1.</source>
        <translation>Traitement interrompu par %1.</translation>
    </message>
</context>
</TS>
