<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr">
<context>
    <name>Autostart</name>
    <message>
        <source>Unable to remove %1</source>
        <translation>Impossible de supprimer %1</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Unable to write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
</context>
<context>
    <name>BackupGenerations</name>
    <message>
        <source>The daily backup could not be made: %1 could not be made</source>
        <translation>La sauvegarde quotidienne n&apos;a pas pu être faite : %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1 could not be renamed to %2</source>
        <translation>La sauvegarde quotidienne n&apos;a pas pu être faite : %1 n&apos;a pas pu être renommé en %2</translation>
    </message>
    <message>
        <source>The daily backup could not be made: %1</source>
        <translation>La sauvegarde quotidienne n&apos;a pas pu être faite : %1</translation>
    </message>
    <message>
        <source>The old backup %1 could not be removed</source>
        <translation>L&apos;ancienne sauvegarde %1 n&apos;a pas pu être supprimée</translation>
    </message>
</context>
<context>
    <name>BackupStore</name>
    <message>
        <source>its trash cannot be read</source>
        <translation>sa corbeille est illisible</translation>
    </message>
    <message numerus="yes">
        <source>%n in the trash</source>
        <translation>
            <numerusform>%n dans la corbeille</numerusform>
            <numerusform>%n dans la corbeille</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>CaptionSample</name>
    <message>
        <source>Example Note Caption</source>
        <translation>Exemple de titre de note</translation>
    </message>
    <message>
        <source>Caption Color</source>
        <translation>Couleur du titre</translation>
    </message>
</context>
<context>
    <name>CommandLine</name>
    <message>
        <source>the template number must be 1 to 10</source>
        <translation>le numéro de modèle doit être compris entre 1 et 10</translation>
    </message>
    <message>
        <source>--export needs the folder to write the notes to</source>
        <translation>--export a besoin du dossier où écrire les notes</translation>
    </message>
    <message>
        <source>--format needs html, rtf or txt</source>
        <translation>--format attend html, rtf ou txt</translation>
    </message>
    <message>
        <source>unknown export format %1 (html, rtf or txt)</source>
        <translation>format d’exportation inconnu %1 (html, rtf ou txt)</translation>
    </message>
    <message>
        <source>unknown argument %1</source>
        <translation>argument inconnu %1</translation>
    </message>
    <message>
        <source>--format goes with --export</source>
        <translation>--format s’emploie avec --export</translation>
    </message>
    <message>
        <source>--export runs on its own, without other commands</source>
        <translation>--export s’exécute seul, sans autre commande</translation>
    </message>
    <message>
        <source>%1 needs a value</source>
        <translation>%1 attend une valeur</translation>
    </message>
    <message>
        <source>--restore needs the name of a backup (--restore-list shows them)</source>
        <translation>--restore a besoin du nom d&apos;une sauvegarde (--restore-list les affiche)</translation>
    </message>
    <message>
        <source>--restore takes note numbers (as --restore %1 lists them), not %2</source>
        <translation>--restore prend des numéros de notes (tels que --restore %1 les affiche), pas %2</translation>
    </message>
    <message>
        <source>--import needs the folder or file of the notes to import</source>
        <translation>--import a besoin du dossier ou du fichier des notes à importer</translation>
    </message>
    <message>
        <source>Usage: quillpad [--new [N] | --hide-all | --manager | --quit | --help]
       quillpad --export DIR [--format html|rtf|txt]
       quillpad --restore-list | --restore BACKUP [NOTE...]
       quillpad --import [FORMAT] PATH

  (no option)   start Quillpad, or bring the running copy forward
  --new [N]     make a new note from template N (default 1)
  --hide-all    hide every open note of the running copy
  --manager     open the Notes &amp; Reminders manager
  --quit        shut the running copy down in order
  --export DIR  write every note to DIR, one file each (default html),
                without a window; the running copy may go on running
  --restore-list  list the daily backups, with their number of notes
  --restore BACKUP  list the notes of a daily backup (named as
                --restore-list shows it), with their numbers
  --restore BACKUP NOTE...  copy those notes back among your notes,
                hidden; no note is overwritten
  --import [FORMAT] PATH  bring in the notes of another program from
                its folder or file: FORMAT is xpad, sticky,
                indicator-stickynotes, stickynotes-applet, gnote or
                tomboy (default auto: told by the files); notes
                imported before are not imported again
  --help        show this text

Qt&apos;s standard options (-style NAME, -platform NAME, -reverse...) are
accepted as well.
Notes are kept in $QUILLPAD_HOME, or else in the folder chosen in
Configure, or else in $XDG_DATA_HOME/Quillpad (~/.local/share/Quillpad).
One copy runs per notes folder, and the
options reach the copy on the same folder.
</source>
        <translation>Utilisation : quillpad [--new [N] | --hide-all | --manager | --quit | --help]
              quillpad --export DOSSIER [--format html|rtf|txt]
              quillpad --restore-list | --restore BACKUP [NOTE...]
              quillpad --import [FORMAT] CHEMIN

  (sans option)     démarre Quillpad ou ramène au premier plan la copie en cours
  --new [N]         crée une note à partir du modèle N (1 par défaut)
  --hide-all        masque toutes les notes ouvertes de la copie en cours
  --manager         ouvre le gestionnaire Notes et rappels
  --quit            arrête proprement la copie en cours
  --export DOSSIER  écrit chaque note dans DOSSIER, un fichier par note
                    (html par défaut), sans fenêtre ; la copie en cours
                    peut continuer de tourner
  --restore-list  lister les sauvegardes quotidiennes et leur nombre de notes
  --restore BACKUP  lister les notes d&apos;une sauvegarde quotidienne (nommée
                comme --restore-list l&apos;affiche), avec leurs numéros
  --restore BACKUP NOTE...  remettre ces notes parmi vos notes, masquées ;
                aucune note n&apos;est écrasée
  --import [FORMAT] CHEMIN  importer les notes d&apos;un autre programme depuis
                son dossier ou son fichier : FORMAT vaut xpad, sticky,
                indicator-stickynotes, stickynotes-applet, gnote ou
                tomboy (par défaut auto : reconnu d&apos;après les fichiers) ;
                les notes déjà importées ne le sont pas une seconde fois
  --help            affiche ce texte

Les options habituelles de Qt (-style NOM, -platform NOM, -reverse…) sont
également acceptées.
Les notes sont conservées dans $QUILLPAD_HOME, sinon dans le dossier choisi
dans Configurer, sinon dans $XDG_DATA_HOME/Quillpad (~/.local/share/Quillpad).
Une copie tourne par dossier de notes, et les options s’adressent à la copie
du même dossier.
</translation>
    </message>
    <message>
        <source>no text is selected on the desktop, and the clipboard holds none</source>
        <translation>aucun texte n&apos;est sélectionné sur le bureau, et le presse-papiers n&apos;en contient pas</translation>
    </message>
    <message>
        <source>--text needs the text of the new note</source>
        <translation>--text demande le texte de la nouvelle note</translation>
    </message>
    <message>
        <source>--text and --selection go with --new</source>
        <translation>--text et --selection vont avec --new</translation>
    </message>
    <message>
        <source>--text and --selection cannot go together</source>
        <translation>--text et --selection ne vont pas ensemble</translation>
    </message>
    <message>
        <source>
  --new [N] --text TEXT  make the new note with TEXT in it
  --new [N] --selection  make it with the text selected on the desktop
                (the clipboard&apos;s text when nothing is selected)
  --show-all    show every note of the running copy
</source>
        <translation>
  --new [N] --text TEXTE  créer la nouvelle note avec TEXTE dedans
  --new [N] --selection  la créer avec le texte sélectionné sur le bureau
                (le texte du presse-papiers quand rien n&apos;est sélectionné)
  --show-all    afficher toutes les notes de la copie en cours
</translation>
    </message>
    <message>
        <source>
  --restore BACKUP lists the notes of the backup&apos;s trash after the
                others, numbered t1, t2...: --restore BACKUP t2
                brings one back
</source>
        <translation>
  --restore BACKUP liste les notes de la corbeille de la sauvegarde
                après les autres, numérotées t1, t2... : --restore BACKUP t2
                en rétablit une
</translation>
    </message>
</context>
<context>
    <name>DesktopAsk</name>
    <message>
        <source>HTML</source>
        <translation>HTML</translation>
    </message>
    <message>
        <source>RTF</source>
        <translation>RTF</translation>
    </message>
    <message>
        <source>Plain text</source>
        <translation>Texte brut</translation>
    </message>
    <message>
        <source>Export Notes</source>
        <translation>Exporter les notes</translation>
    </message>
    <message>
        <source>Save each note as:</source>
        <translation>Enregistrer chaque note en :</translation>
    </message>
    <message>
        <source>Export Notes to Folder</source>
        <translation>Exporter les notes vers un dossier</translation>
    </message>
</context>
<context>
    <name>DesktopLinks</name>
    <message>
        <source>No program was found on this desktop to open %1.</source>
        <translation>Aucun programme n’a été trouvé sur ce bureau pour ouvrir %1.</translation>
    </message>
    <message>
        <source>Copy Link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <source>The help pages are not installed with this copy of Quillpad.</source>
        <translation>Les pages d’aide ne sont pas installées avec cette copie de Quillpad.</translation>
    </message>
    <message>
        <source>No browser was found on this desktop to show the help page %1.</source>
        <translation>Aucun navigateur n’a été trouvé sur ce bureau pour afficher la page d’aide %1.</translation>
    </message>
    <message>
        <source>Copy Location</source>
        <translation>Copier l’adresse</translation>
    </message>
</context>
<context>
    <name>DesktopPickers</name>
    <message>
        <source>Select Alarm Sound</source>
        <translation>Choisir le son de l’alarme</translation>
    </message>
    <message>
        <source>Wave Files (*.wav *.WAV);;All Files (*)</source>
        <translation>Fichiers Wave (*.wav *.WAV);;Tous les fichiers (*)</translation>
    </message>
</context>
<context>
    <name>ExportCommand</name>
    <message>
        <source>there are no notes in %1</source>
        <translation>il n’y a aucune note dans %1</translation>
    </message>
    <message>
        <source>1 note exported to %1</source>
        <translation>1 note exportée vers %1</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1</source>
        <translation>
            <numerusform>%n note exportée vers %1</numerusform>
            <numerusform>%n notes exportées vers %1</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>FirstStartTemplates</name>
    <message>
        <source>Plain Note</source>
        <translation>Note simple</translation>
    </message>
    <message>
        <source>To-Do List</source>
        <translation>Liste de tâches</translation>
    </message>
    <message>
        <source>Phone Message</source>
        <translation>Message téléphonique</translation>
    </message>
    <message>
        <source>Meeting Notes</source>
        <translation>Notes de réunion</translation>
    </message>
    <message>
        <source>To do, &lt;DATE&gt;</source>
        <extracomment>Keep &lt;DATE&gt;: a new note puts today&apos;s date there</extracomment>
        <translation>À faire, &lt;DATE&gt;</translation>
    </message>
    <message>
        <source>Phone message</source>
        <translation>Message téléphonique</translation>
    </message>
    <message>
        <source>From:</source>
        <translation>De :</translation>
    </message>
    <message>
        <source>Number:</source>
        <translation>Numéro :</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Message :</translation>
    </message>
    <message>
        <source>Meeting, &lt;LONGDATE&gt;</source>
        <extracomment>Keep &lt;LONGDATE&gt;: a new note puts today&apos;s date there, written out</extracomment>
        <translation>Réunion, &lt;LONGDATE&gt;</translation>
    </message>
    <message>
        <source>Present:</source>
        <translation>Présents :</translation>
    </message>
    <message>
        <source>Decisions</source>
        <translation>Décisions</translation>
    </message>
    <message>
        <source>Actions</source>
        <translation>Actions</translation>
    </message>
    <message>
        <source>Welcome to Quillpad</source>
        <translation>Bienvenue dans Quillpad</translation>
    </message>
    <message>
        <source>Quillpad keeps sticky notes on your desktop. It runs in the background: find it by its icon, a yellow note, in your panel&apos;s system tray. On a desktop without a tray a small window called Quillpad stands in for it.</source>
        <translation>Quillpad garde des notes adhésives sur votre bureau. Il tourne en arrière-plan : vous le trouverez à son icône, une note jaune, dans la zone de notification de votre barre. Sur un bureau sans zone de notification, une petite fenêtre nommée Quillpad la remplace.</translation>
    </message>
    <message>
        <source>Make a note:</source>
        <translation>Créer une note :</translation>
    </message>
    <message>
        <source>double-click the icon, or click it once to choose a template (a to-do list, a phone message...).</source>
        <translation>double-cliquez sur l’icône, ou cliquez une fois pour choisir un modèle (une liste de tâches, un message téléphonique…).</translation>
    </message>
    <message>
        <source>Hide a note:</source>
        <translation>Masquer une note :</translation>
    </message>
    <message>
        <source>the button at the top right of its strip. Hidden notes are kept.</source>
        <translation>le bouton en haut à droite de sa barre de titre. Les notes masquées sont conservées.</translation>
    </message>
    <message>
        <source>Find notes again:</source>
        <translation>Retrouver ses notes :</translation>
    </message>
    <message>
        <source>right-click the icon. Notes lists them all, Show All Notes brings back every one, Notes &amp; Reminders searches them.</source>
        <translation>clic droit sur l’icône. « Notes » les liste toutes, « Afficher toutes les notes » les fait toutes revenir, « Notes et rappels » permet de les rechercher.</translation>
    </message>
    <message>
        <source>Notes store themselves as you type. The button at the top left of a note opens its menu, with Help.</source>
        <translation>Les notes s’enregistrent d’elles-mêmes pendant la saisie. Le bouton en haut à gauche d’une note ouvre son menu, avec l’aide.</translation>
    </message>
    <message>
        <source>This note can be thrown away: Trash Note in its menu, or Ctrl+T.</source>
        <translation>Cette note peut être jetée : « Mettre à la corbeille » dans son menu, ou Ctrl+T.</translation>
    </message>
</context>
<context>
    <name>ImportCommand</name>
    <message>
        <source>Imported 1 note from %1</source>
        <translation>1 note importée depuis %1</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n notes from %1</source>
        <translation>
            <numerusform>%n note importée depuis %1</numerusform>
            <numerusform>%n notes importées depuis %1</numerusform>
        </translation>
    </message>
    <message>
        <source> (1 imported before, left as it is)</source>
        <translation> (1 déjà importée, laissée telle quelle)</translation>
    </message>
    <message numerus="yes">
        <source> (%n imported before, left as they are)</source>
        <translation>
            <numerusform> (%n déjà importée, laissée telle quelle)</numerusform>
            <numerusform> (%n déjà importées, laissées telles quelles)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ImportReader</name>
    <message>
        <source>&quot;bgcolor_hsv&quot; is not three numbers from 0 to 1</source>
        <translation>« bgcolor_hsv » n&apos;est pas trois nombres de 0 à 1</translation>
    </message>
    <message>
        <source>&quot;textcolor&quot; is not three numbers from 0 to 1</source>
        <translation>« textcolor » n&apos;est pas trois nombres de 0 à 1</translation>
    </message>
    <message>
        <source>&quot;font&quot; is not text</source>
        <translation>« font » n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>no &quot;notes&quot; list: not an indicator-stickynotes data file</source>
        <translation>pas de liste « notes » : pas un fichier de données d&apos;indicator-stickynotes</translation>
    </message>
    <message>
        <source>category %1: %2</source>
        <translation>catégorie %1 : %2</translation>
    </message>
    <message>
        <source>note %1: %2</source>
        <translation>note %1 : %2</translation>
    </message>
    <message>
        <source>not a note</source>
        <translation>pas une note</translation>
    </message>
    <message>
        <source>a body, uuid, category or time that is not text</source>
        <translation>un body, uuid, category ou une heure qui n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>&quot;position&quot; is not two whole numbers</source>
        <translation>« position » n&apos;est pas deux nombres entiers</translation>
    </message>
    <message>
        <source>&quot;size&quot; is not two whole numbers</source>
        <translation>« size » n&apos;est pas deux nombres entiers</translation>
    </message>
    <message>
        <source>not valid JSON (%1 at byte %2)</source>
        <translation>JSON invalide (%1 à l&apos;octet %2)</translation>
    </message>
    <message>
        <source>JSON, but not an object of notes</source>
        <translation>du JSON, mais pas un objet de notes</translation>
    </message>
    <message>
        <source>there is no such file or folder</source>
        <translation>ce fichier ou dossier n&apos;existe pas</translation>
    </message>
    <message>
        <source>the folder holds no notes of xpad, Gnote, Tomboy or Sticky Notes</source>
        <translation>le dossier ne contient aucune note de xpad, Gnote, Tomboy ou Sticky Notes</translation>
    </message>
    <message>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <source>not the notes of a program Quillpad imports from</source>
        <translation>pas les notes d&apos;un programme depuis lequel Quillpad importe</translation>
    </message>
    <message>
        <source>: unknown format</source>
        <translation> : format inconnu</translation>
    </message>
    <message>
        <source>the file does not exist</source>
        <translation>le fichier n&apos;existe pas</translation>
    </message>
    <message>
        <source>a folder, not a file</source>
        <translation>un dossier, pas un fichier</translation>
    </message>
    <message>
        <source>cannot be opened: </source>
        <translation>ne peut pas être ouvert : </translation>
    </message>
    <message>
        <source>cannot be read: </source>
        <translation>ne peut pas être lu : </translation>
    </message>
    <message>
        <source>too large for a notes file (over %1 MB)</source>
        <translation>trop grand pour un fichier de notes (plus de %1 Mo)</translation>
    </message>
    <message>
        <source>the group &quot;%1&quot; is not a list of notes</source>
        <translation>le groupe « %1 » n&apos;est pas une liste de notes</translation>
    </message>
    <message>
        <source>note %1 of the group &quot;%2&quot;: %3</source>
        <translation>note %1 du groupe « %2 » : %3</translation>
    </message>
    <message>
        <source>a title, text or colour that is not text</source>
        <translation>un title, text ou colour qui n&apos;est pas du texte</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a whole number</source>
        <translation>« %1 » n&apos;est pas un nombre entier</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a colour</source>
        <translation>%1=&quot;%2&quot; n&apos;est pas une couleur</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; is not a number</source>
        <translation>%1=&quot;%2&quot; n&apos;est pas un nombre</translation>
    </message>
    <message>
        <source>&lt;%1&gt; is not a number: %2</source>
        <translation>&lt;%1&gt; n&apos;est pas un nombre : %2</translation>
    </message>
    <message>
        <source>a note without &lt;note-content&gt;</source>
        <translation>une note sans &lt;note-content&gt;</translation>
    </message>
    <message>
        <source>the folder cannot be read</source>
        <translation>le dossier ne peut pas être lu</translation>
    </message>
    <message>
        <source>the file holds no XML element</source>
        <translation>le fichier ne contient aucun élément XML</translation>
    </message>
    <message>
        <source>XML of another kind: its top element is &lt;%1&gt;, not &lt;%2&gt;</source>
        <translation>XML d&apos;un autre type : son élément racine est &lt;%1&gt;, pas &lt;%2&gt;</translation>
    </message>
    <message>
        <source>XML of another kind: its &lt;%1&gt; is outside the namespace %2</source>
        <translation>XML d&apos;un autre type : son &lt;%1&gt; est hors de l&apos;espace de noms %2</translation>
    </message>
    <message>
        <source>not well-formed XML (line %1, column %2: %3)</source>
        <translation>XML mal formé (ligne %1, colonne %2 : %3)</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a number: %2</source>
        <translation>le réglage « %1 » n&apos;est pas un nombre : %2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is neither 1 nor 0: %2</source>
        <translation>le réglage « %1 » ne vaut ni 1 ni 0 : %2</translation>
    </message>
    <message>
        <source>the setting &quot;%1&quot; is not a colour: %2</source>
        <translation>le réglage « %1 » n&apos;est pas une couleur : %2</translation>
    </message>
    <message>
        <source>not UTF-8 text</source>
        <translation>pas du texte UTF-8</translation>
    </message>
    <message>
        <source>line %1 is not an xpad setting</source>
        <translation>la ligne %1 n&apos;est pas un réglage de xpad</translation>
    </message>
    <message>
        <source>names no content file</source>
        <translation>ne nomme aucun fichier de contenu</translation>
    </message>
    <message>
        <source>names a content file xpad does not make: </source>
        <translation>nomme un fichier de contenu que xpad ne crée pas : </translation>
    </message>
    <message>
        <source>the folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
</context>
<context>
    <name>IniFile</name>
    <message>
        <source>Cannot read %1: %2</source>
        <translation>Impossible de lire %1 : %2</translation>
    </message>
    <message>
        <source>Cannot write %1: %2</source>
        <translation>Impossible d’écrire %1 : %2</translation>
    </message>
    <message>
        <source>Refused to write [%1] %2: the text would break the file</source>
        <translation>[%1] %2 n’a pas été écrit : le texte endommagerait le fichier</translation>
    </message>
</context>
<context>
    <name>NoteExport</name>
    <message>
        <source>Untitled note</source>
        <translation>Note sans titre</translation>
    </message>
    <message>
        <source>Unable to create the folder %1</source>
        <translation>Impossible de créer le dossier %1</translation>
    </message>
    <message>
        <source>Unable to write %1</source>
        <translation>Impossible d’écrire %1</translation>
    </message>
</context>
<context>
    <name>NoteRecord</name>
    <message>
        <source> (conflict)</source>
        <extracomment>Follows the caption of a note kept beside another program&apos;s change</extracomment>
        <translation> (conflit)</translation>
    </message>
</context>
<context>
    <name>NoteTable</name>
    <message>
        <source>The note is locked by another program.</source>
        <translation>La note est verrouillée par un autre programme.</translation>
    </message>
    <message>
        <source>The notes&apos; texts are locked by another program.</source>
        <translation>Les textes des notes sont verrouillés par un autre programme.</translation>
    </message>
    <message>
        <source>The text cannot be read</source>
        <translation>Le texte ne peut pas être lu</translation>
    </message>
    <message>
        <source>The note was deleted by another program.</source>
        <translation>La note a été supprimée par un autre programme.</translation>
    </message>
    <message>
        <source>(text cannot be read)</source>
        <translation>(texte illisible)</translation>
    </message>
</context>
<context>
    <name>NoteTitle</name>
    <message>
        <source>(empty note)</source>
        <translation>(note vide)</translation>
    </message>
</context>
<context>
    <name>NotesFolder</name>
    <message>
        <source>The notes folder could not be changed: %1</source>
        <translation>Le dossier des notes n’a pas pu être changé : %1</translation>
    </message>
    <message>
        <source>The notes could not be moved: %1</source>
        <translation>Les notes n’ont pas pu être déplacées : %1</translation>
    </message>
</context>
<context>
    <name>NotesFolderMove</name>
    <message>
        <source>the copy is not as long as the file</source>
        <translation>la copie est plus courte que le fichier</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>Les notes sont déjà dans %1.</translation>
    </message>
    <message>
        <source>%1 holds notes of its own (%2): open it instead, or choose an empty folder.</source>
        <translation>%1 contient ses propres notes (%2) : ouvrez-le plutôt, ou choisissez un dossier vide.</translation>
    </message>
    <message>
        <source>%1 could not be had alone (another program may have it open)</source>
        <translation>%1 n’a pas pu être ouvert en exclusivité (un autre programme l’a peut-être ouvert)</translation>
    </message>
    <message>
        <source>%1 could not be made.</source>
        <translation>%1 n’a pas pu être créé.</translation>
    </message>
    <message>
        <source>The notes could not be copied to %1 (%2); they stay in %3.</source>
        <translation>Les notes n’ont pas pu être copiées vers %1 (%2) ; elles restent dans %3.</translation>
    </message>
    <message>
        <source>%1 could not be put in place; the notes stay in %2.</source>
        <translation>%1 n’a pas pu être mis en place ; les notes restent dans %2.</translation>
    </message>
    <message>
        <source>The notes were moved to %1, but these old files could not be removed:
%2</source>
        <translation>Les notes ont été déplacées vers %1, mais ces anciens fichiers n’ont pas pu être supprimés :
%2</translation>
    </message>
</context>
<context>
    <name>Placeholders</name>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of &lt;LONGDATE&gt; (QLocale&apos;s letters)</comment>
        <translation>dddd d MMMM yyyy</translation>
    </message>
</context>
<context>
    <name>ReminderTypeList</name>
    <message>
        <source>Every Monday</source>
        <translation>Tous les lundis</translation>
    </message>
    <message>
        <source>Every Tuesday</source>
        <translation>Tous les mardis</translation>
    </message>
    <message>
        <source>Every Wednesday</source>
        <translation>Tous les mercredis</translation>
    </message>
    <message>
        <source>Every Thursday</source>
        <translation>Tous les jeudis</translation>
    </message>
    <message>
        <source>Every Friday</source>
        <translation>Tous les vendredis</translation>
    </message>
    <message>
        <source>Every Saturday</source>
        <translation>Tous les samedis</translation>
    </message>
    <message>
        <source>Every Sunday</source>
        <translation>Tous les dimanches</translation>
    </message>
    <message>
        <source>dddd, MMMM d, yyyy</source>
        <comment>Date format of a reminder due once (QLocale: dddd weekday, MMMM month)</comment>
        <translation>dddd d MMMM yyyy</translation>
    </message>
    <message>
        <source>MMMM d</source>
        <comment>Date format of a yearly reminder: the month and the day (QLocale&apos;s letters)</comment>
        <translation>d MMMM</translation>
    </message>
    <message>
        <source>Every Month on the %1</source>
        <comment>%1: the day of the month</comment>
        <translation>Tous les mois le %1</translation>
    </message>
    <message>
        <source>Every Day</source>
        <translation>Tous les jours</translation>
    </message>
    <message>
        <source>Every Weekday</source>
        <translation>Tous les jours ouvrés</translation>
    </message>
    <message>
        <source>Every Year on %1</source>
        <translation>Tous les ans le %1</translation>
    </message>
</context>
<context>
    <name>RestoreCommand</name>
    <message>
        <source>There are no daily backups in %1</source>
        <translation>Il n&apos;y a pas de sauvegarde quotidienne dans %1</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 note</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note restored from %1, hidden: Notes &amp; Reminders shows it</source>
        <translation>1 note restaurée depuis %1, masquée : Notes et rappels l&apos;affiche</translation>
    </message>
    <message numerus="yes">
        <source>%n notes restored from %1, hidden: Notes &amp; Reminders shows them</source>
        <translation>
            <numerusform>%n note restaurée depuis %1, masquée : Notes et rappels l&apos;affiche</numerusform>
            <numerusform>%n notes restaurées depuis %1, masquées : Notes et rappels les affiche</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>RunStatus</name>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
</context>
<context>
    <name>TXbGrid</name>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Supprimer l’enregistrement ?</translation>
    </message>
</context>
<context>
    <name>TXbGridModel</name>
    <message>
        <source>The record is locked by another program.</source>
        <translation>L’enregistrement est verrouillé par un autre programme.</translation>
    </message>
    <message>
        <source>The record could not be written</source>
        <translation>L’enregistrement n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The record could not be written: </source>
        <translation>L’enregistrement n’a pas pu être écrit : </translation>
    </message>
    <message>
        <source>The record could not be deleted</source>
        <translation>L’enregistrement n’a pas pu être supprimé</translation>
    </message>
    <message>
        <source>The record could not be appended</source>
        <translation>L’enregistrement n’a pas pu être ajouté</translation>
    </message>
</context>
<context>
    <name>TXbOnlyOne</name>
    <message>
        <source>Cannot reach %1: %2</source>
        <translation>Impossible de joindre %1 : %2</translation>
    </message>
    <message>
        <source>Cannot register %1: %2</source>
        <translation>Impossible d’enregistrer %1 : %2</translation>
    </message>
</context>
<context>
    <name>TableSnapshot</name>
    <message>
        <source>error %1</source>
        <translation>erreur %1</translation>
    </message>
    <message>
        <source>%1 could not be copied: it does not exist</source>
        <translation>%1 n&apos;a pas pu être copié : il n&apos;existe pas</translation>
    </message>
    <message>
        <source>%1 could not be opened to be copied: %2</source>
        <translation>%1 n&apos;a pas pu être ouvert pour être copié : %2</translation>
    </message>
    <message>
        <source>%1 could not be copied: another program kept writing it for %2 seconds</source>
        <translation>%1 n&apos;a pas pu être copié : un autre programme l&apos;a écrit pendant %2 secondes</translation>
    </message>
    <message>
        <source>%1 could not be read: %2</source>
        <translation>%1 n&apos;a pas pu être lu : %2</translation>
    </message>
    <message>
        <source>%1 could not be written: %2</source>
        <translation>%1 n&apos;a pas pu être écrit : %2</translation>
    </message>
</context>
<context>
    <name>TableTexts</name>
    <message>
        <source>The notes could not be read for the search</source>
        <translation>Les notes n’ont pas pu être lues pour la recherche</translation>
    </message>
    <message>
        <source>A note&apos;s text could not be read for the search</source>
        <translation>Le texte d’une note n’a pas pu être lu pour la recherche</translation>
    </message>
    <message>
        <source>A note could not be read for the search</source>
        <translation>Une note n’a pas pu être lue pour la recherche</translation>
    </message>
</context>
<context>
    <name>XbBackupStore</name>
    <message>
        <source>There is no backup named %1</source>
        <translation>Il n&apos;y a pas de sauvegarde nommée %1</translation>
    </message>
    <message>
        <source>The backup %1 holds no notes table</source>
        <translation>La sauvegarde %1 ne contient pas de table de notes</translation>
    </message>
    <message>
        <source>The backup %1 could not be read</source>
        <translation>La sauvegarde %1 n&apos;a pas pu être lue</translation>
    </message>
    <message>
        <source>There are no notes in %1 to restore into</source>
        <translation>Il n&apos;y a pas de notes dans %1 où restaurer</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Impossible d’ouvrir </translation>
    </message>
    <message>
        <source>Note %1 of the backup %2 could not be restored</source>
        <translation>La note %1 de la sauvegarde %2 n&apos;a pas pu être restaurée</translation>
    </message>
    <message>
        <source>The backup %1 has no note %2</source>
        <translation>La sauvegarde %1 n&apos;a pas de note %2</translation>
    </message>
    <message>
        <source>The trash of the backup %1 could not be read</source>
        <translation>La corbeille de la sauvegarde %1 n&apos;a pas pu être lue</translation>
    </message>
</context>
<context>
    <name>XbImportStore</name>
    <message>
        <source>Unknown import format %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy or auto)</source>
        <translation>Format d&apos;import inconnu %1 (xpad, sticky, indicator-stickynotes, stickynotes-applet, gnote, tomboy ou auto)</translation>
    </message>
    <message>
        <source>Nothing was imported: %1</source>
        <translation>Rien n&apos;a été importé : %1</translation>
    </message>
    <message>
        <source>The notes folder %1 could not be made</source>
        <translation>Le dossier des notes %1 n&apos;a pas pu être créé</translation>
    </message>
    <message>
        <source>The notes table %1 is locked by another program; nothing was imported. Try again in a moment.</source>
        <translation>La table des notes %1 est verrouillée par un autre programme ; rien n&apos;a été importé. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The notes could not be written to %1: %2</source>
        <translation>Les notes n&apos;ont pas pu être écrites dans %1 : %2</translation>
    </message>
    <message>
        <source>; nothing was imported.</source>
        <translation> ; rien n&apos;a été importé.</translation>
    </message>
    <message>
        <source>; some of the imported notes could not be taken out again and are in the notes, hidden or shown.</source>
        <translation> ; certaines des notes importées n&apos;ont pas pu être retirées et restent parmi les notes, masquées ou affichées.</translation>
    </message>
</context>
<context>
    <name>XbManagerStore</name>
    <message>
        <source>Note Caption</source>
        <translation>Titre de la note</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>(sans titre)</translation>
    </message>
    <message>
        <source>Showing</source>
        <translation>Affichée</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créée</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Alarm</source>
        <translation>Alarme</translation>
    </message>
    <message>
        <source>Expires</source>
        <translation>Expire</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Date d’expiration</translation>
    </message>
    <message>
        <source>A table could not be closed</source>
        <translation>Une table n’a pas pu être fermée</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Impossible d’ouvrir </translation>
    </message>
    <message>
        <source>The page could not be shown</source>
        <translation>La page n’a pas pu être affichée</translation>
    </message>
    <message>
        <source>The trash could not be read again</source>
        <translation>La corbeille n’a pas pu être relue</translation>
    </message>
    <message>
        <source>The notes could not be read again</source>
        <translation>Les notes n’ont pas pu être relues</translation>
    </message>
    <message>
        <source>The page could not be read</source>
        <translation>La page n’a pas pu être lue</translation>
    </message>
    <message>
        <source>The note could not be found</source>
        <translation>La note est introuvable</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>La note n’a pas pu être lue</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>La note n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>The table could not be read</source>
        <translation>La table n’a pas pu être lue</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash</source>
        <translation>La note n’a pas pu être placée dans la corbeille</translation>
    </message>
    <message>
        <source>The note could not be restored</source>
        <translation>La note n’a pas pu être restaurée</translation>
    </message>
    <message>
        <source>The trashed copy could not be deleted</source>
        <translation>La copie dans la corbeille n’a pas pu être supprimée</translation>
    </message>
    <message>
        <source>The trash could not be read</source>
        <translation>La corbeille n’a pas pu être lue</translation>
    </message>
    <message>
        <source>A trashed note could not be deleted</source>
        <translation>Une note de la corbeille n’a pas pu être supprimée</translation>
    </message>
    <message>
        <source>A note could not be read for the export</source>
        <translation>Une note n’a pas pu être lue pour l’exportation</translation>
    </message>
</context>
<context>
    <name>XbNoteStore</name>
    <message>
        <source>the notes store is busy with another command</source>
        <translation>le magasin de notes est occupé par une autre commande</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Impossible d’ouvrir </translation>
    </message>
    <message>
        <source>The note could not be found: </source>
        <translation>La note est introuvable : </translation>
    </message>
    <message>
        <source>The notes could not be read</source>
        <translation>Les notes n’ont pas pu être lues</translation>
    </message>
    <message>
        <source>The note could not be read</source>
        <translation>La note n’a pas pu être lue</translation>
    </message>
    <message>
        <source>The note could not be written</source>
        <translation>La note n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>The note could not be made</source>
        <translation>La note n’a pas pu être créée</translation>
    </message>
    <message>
        <source>The template could not be read</source>
        <translation>Le modèle n’a pas pu être lu</translation>
    </message>
    <message>
        <source>The templates could not be read</source>
        <translation>Les modèles n’ont pas pu être lus</translation>
    </message>
    <message>
        <source>Template %1 could not be read</source>
        <translation>Le modèle %1 n’a pas pu être lu</translation>
    </message>
    <message>
        <source>The template could not be written</source>
        <translation>Le modèle n’a pas pu être écrit</translation>
    </message>
    <message>
        <source>The template is locked by another program.</source>
        <translation>Le modèle est verrouillé par un autre programme.</translation>
    </message>
    <message>
        <source>The expired notes could not be checked</source>
        <translation>Les notes expirées n’ont pas pu être vérifiées</translation>
    </message>
    <message>
        <source>An expired note could not be hidden</source>
        <translation>Une note expirée n’a pas pu être masquée</translation>
    </message>
    <message>
        <source>The reminders could not be checked</source>
        <translation>Les rappels n’ont pas pu être vérifiés</translation>
    </message>
    <message>
        <source>A reminder could not be read</source>
        <translation>Un rappel n’a pas pu être lu</translation>
    </message>
    <message>
        <source>A reminder&apos;s firing could not be recorded</source>
        <translation>Le déclenchement d’un rappel n’a pas pu être enregistré</translation>
    </message>
    <message>
        <source>Back Up</source>
        <translation>Sauvegarde</translation>
    </message>
    <message>
        <source>Backing up notes file</source>
        <translation>Sauvegarde du fichier des notes</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be made</source>
        <translation>Les notes n’ont pas pu être sauvegardées : impossible de créer %1</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be replaced</source>
        <translation>Les notes n’ont pas pu être sauvegardées : impossible de remplacer %1</translation>
    </message>
    <message>
        <source>The notes could not be backed up: %1 could not be copied to %2</source>
        <translation>Les notes n’ont pas pu être sauvegardées : impossible de copier %1 vers %2</translation>
    </message>
    <message>
        <source>Compacting</source>
        <translation>Compactage</translation>
    </message>
    <message>
        <source>Compacting Trash Bin</source>
        <translation>Compactage de la corbeille</translation>
    </message>
    <message>
        <source>The trash could not be emptied</source>
        <translation>La corbeille n’a pas pu être vidée</translation>
    </message>
    <message>
        <source>The trash could not be packed</source>
        <translation>La corbeille n’a pas pu être compactée</translation>
    </message>
    <message>
        <source>The notes could not be shut down</source>
        <translation>Les notes n’ont pas pu être fermées</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded</source>
        <translation>L’arrêt propre n’a pas pu être enregistré</translation>
    </message>
    <message>
        <source>The notes could not be backed up</source>
        <translation>Les notes n’ont pas pu être sauvegardées</translation>
    </message>
    <message>
        <source>it is missing</source>
        <translation>il est absent</translation>
    </message>
    <message>
        <source>the folder cannot be written</source>
        <translation>le dossier n’est pas accessible en écriture</translation>
    </message>
    <message>
        <source>the disk is full</source>
        <translation>le disque est plein</translation>
    </message>
    <message>
        <source>another program has it to itself</source>
        <translation>un autre programme l’a ouvert en exclusivité</translation>
    </message>
    <message>
        <source>it is damaged</source>
        <translation>il est endommagé</translation>
    </message>
    <message>
        <source>The notes folder %1 cannot be written (%2): the notes are shown, but no change can be saved until it can be written again.</source>
        <translation>Le dossier des notes %1 n’est pas accessible en écriture (%2) : les notes sont affichées, mais aucune modification ne peut être enregistrée tant qu’il ne l’est pas de nouveau.</translation>
    </message>
    <message>
        <source>The index %1 of %2 was missing</source>
        <translation>L’index %1 de %2 était absent</translation>
    </message>
    <message>
        <source>The index %1 of %2 was damaged (%3)</source>
        <translation>L’index %1 de %2 était endommagé (%3)</translation>
    </message>
    <message>
        <source>; it was built again from the table.</source>
        <translation> ; il a été reconstruit à partir de la table.</translation>
    </message>
    <message>
        <source>; it could not be built again, so the notes are read without it.</source>
        <translation> ; il n’a pas pu être reconstruit, les notes sont donc lues sans lui.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; (record %2)</source>
        <translation>« %1 » (enregistrement %2)</translation>
    </message>
    <message>
        <source>(no caption)</source>
        <translation>(sans titre)</translation>
    </message>
    <message numerus="yes">
        <source>The text of %n note(s) cannot be read from %1. Each shows without its text, and its text is kept in the file as it is for a repair (xbtool check tells more):
</source>
        <translation>
            <numerusform>Le texte de %n note ne peut pas être lu dans %1. Elle s’affiche sans son texte, qui est conservé tel quel dans le fichier pour une réparation (xbtool check en dit plus) :
</numerusform>
            <numerusform>Le texte de %n notes ne peut pas être lu dans %1. Chacune s’affiche sans son texte, qui est conservé tel quel dans le fichier pour une réparation (xbtool check en dit plus) :
</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 could not be opened again</source>
        <translation>%1 n’a pas pu être rouvert</translation>
    </message>
    <message>
        <source>%1 could not be packed</source>
        <translation>%1 n’a pas pu être compacté</translation>
    </message>
    <message>
        <source>The indexes could not be rebuilt</source>
        <translation>Les index n’ont pas pu être reconstruits</translation>
    </message>
    <message>
        <source>%1 could not be closed: %2</source>
        <translation>%1 n’a pas pu être fermé : %2</translation>
    </message>
    <message>
        <source>The clean stop could not be recorded: </source>
        <translation>L’arrêt propre n’a pas pu être enregistré : </translation>
    </message>
    <message>
        <source>The welcome note could not be written</source>
        <translation>La note de bienvenue n’a pas pu être écrite</translation>
    </message>
    <message>
        <source>Making the daily backup</source>
        <translation>Création de la sauvegarde quotidienne</translation>
    </message>
    <message>
        <source>The daily backup could not be made</source>
        <translation>La sauvegarde quotidienne n&apos;a pas pu être faite</translation>
    </message>
</context>
<context>
    <name>qp::CaptionFontDialog</name>
    <message>
        <source>Caption Font</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Example Note Caption</source>
        <translation>Exemple de titre de note</translation>
    </message>
    <message>
        <source>&amp;Font:</source>
        <translation>&amp;Police :</translation>
    </message>
    <message>
        <source>&amp;Size:</source>
        <translation>&amp;Taille :</translation>
    </message>
</context>
<context>
    <name>qp::DBusService</name>
    <message>
        <source>The template number must be 1 to 10.</source>
        <translation>Le numéro de modèle doit aller de 1 à 10.</translation>
    </message>
    <message>
        <source>Quillpad has no action called &quot;%1&quot;.</source>
        <translation>Quillpad n&apos;a pas d&apos;action nommée « %1 ».</translation>
    </message>
    <message>
        <source>Quillpad opens only files on this computer, not %1.</source>
        <translation>Quillpad n&apos;ouvre que des fichiers de cet ordinateur, pas %1.</translation>
    </message>
    <message>
        <source>Quillpad is starting or shutting down.</source>
        <translation>Quillpad est en train de démarrer ou de s&apos;arrêter.</translation>
    </message>
    <message>
        <source>There is no note %1.</source>
        <translation>Il n&apos;y a pas de note %1.</translation>
    </message>
    <message>
        <source>Note %1 is locked by another program; nothing was changed. Try again in a moment.</source>
        <translation>La note %1 est verrouillée par un autre programme ; rien n&apos;a été modifié. Réessayez dans un instant.</translation>
    </message>
    <message>
        <source>Not every note could be hidden; these stay showing: %1. %2</source>
        <translation>Toutes les notes n&apos;ont pas pu être masquées ; celles-ci restent affichées : %1. %2</translation>
    </message>
    <message>
        <source>Quillpad is in the middle of another change of the notes; try again in a moment.</source>
        <translation>Quillpad est au milieu d&apos;une autre modification des notes ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date and time such as 2026-12-24T09:00.</source>
        <translation>« %1 » n&apos;est pas une date et une heure comme 2026-12-24T09:00.</translation>
    </message>
    <message>
        <source>The repeat must be 0 (once) to 5 (every year).</source>
        <translation>La répétition doit aller de 0 (une fois) à 5 (chaque année).</translation>
    </message>
    <message>
        <source>The object %1 on the session bus is taken.</source>
        <translation>L&apos;objet %1 sur le bus de session est pris.</translation>
    </message>
    <message>
        <source>The name %1 on the session bus belongs to another program.</source>
        <translation>Le nom %1 sur le bus de session appartient à un autre programme.</translation>
    </message>
</context>
<context>
    <name>qp::FindReplaceDialog</name>
    <message>
        <source>Replace &amp;with:</source>
        <translation>Remplacer &amp;par :</translation>
    </message>
    <message>
        <source>Fi&amp;nd what:</source>
        <translation>&amp;Texte à rechercher :</translation>
    </message>
    <message>
        <source>Match &amp;case</source>
        <translation>Respecter la &amp;casse</translation>
    </message>
    <message>
        <source>&amp;Find Next</source>
        <translation>&amp;Suivant</translation>
    </message>
    <message>
        <source>&amp;Replace</source>
        <translation>&amp;Remplacer</translation>
    </message>
    <message>
        <source>Replace &amp;All</source>
        <translation>Remplacer t&amp;out</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Replace</source>
        <translation>Remplacer</translation>
    </message>
    <message>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Cannot find &quot;%1&quot;</source>
        <translation>« %1 » introuvable</translation>
    </message>
    <message numerus="yes">
        <source>%n replacement(s)</source>
        <translation>
            <numerusform>%n remplacement</numerusform>
            <numerusform>%n remplacements</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::GlobalShortcut</name>
    <message>
        <source>The desktop did not let Quillpad have %1: it may be taken by another program. Choose another shortcut, or change it in the desktop&apos;s own keyboard settings.</source>
        <translation>Le bureau n&apos;a pas laissé %1 à Quillpad : un autre programme l&apos;utilise peut-être. Choisissez un autre raccourci, ou changez-le dans les réglages du clavier du bureau.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a key combination.</source>
        <translation>« %1 » n&apos;est pas une combinaison de touches.</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>%1 is already taken by another program. Choose another shortcut, or leave the field blank for none.</source>
        <translation>%1 est déjà pris par un autre programme. Choisissez un autre raccourci, ou laissez le champ vide pour aucun.</translation>
    </message>
    <message>
        <source>%1 cannot be used: this keyboard has no such key.</source>
        <translation>%1 est impossible : ce clavier n&apos;a pas cette touche.</translation>
    </message>
    <message>
        <source>This desktop offers no way to use a shortcut outside Quillpad&apos;s own windows.</source>
        <translation>Ce bureau n&apos;offre aucun moyen d&apos;utiliser un raccourci hors des fenêtres de Quillpad.</translation>
    </message>
</context>
<context>
    <name>qp::ParagraphDialog</name>
    <message>
        <source>Paragraph</source>
        <translation>Paragraphe</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Justify</source>
        <translation>Justifié</translation>
    </message>
    <message>
        <source>&amp;Alignment:</source>
        <translation>&amp;Alignement :</translation>
    </message>
    <message>
        <source>&amp;Left indent (pt):</source>
        <translation>Retrait à &amp;gauche (pt) :</translation>
    </message>
    <message>
        <source>&amp;Right indent (pt):</source>
        <translation>Retrait à &amp;droite (pt) :</translation>
    </message>
    <message>
        <source>&amp;First line (pt):</source>
        <translation>&amp;Première ligne (pt) :</translation>
    </message>
    <message>
        <source>Space &amp;before (pt):</source>
        <translation>Espace a&amp;vant (pt) :</translation>
    </message>
    <message>
        <source>Space &amp;after (pt):</source>
        <translation>&amp;Espace après (pt) :</translation>
    </message>
    <message>
        <source>As its text reads</source>
        <translation>Selon le sens du texte</translation>
    </message>
    <message>
        <source>Left to right</source>
        <translation>De gauche à droite</translation>
    </message>
    <message>
        <source>Right to left</source>
        <translation>De droite à gauche</translation>
    </message>
    <message>
        <source>&amp;Direction:</source>
        <translation>&amp;Sens :</translation>
    </message>
</context>
<context>
    <name>qp::RichEdit</name>
    <message>
        <source>Insert Object</source>
        <translation>Insérer un objet</translation>
    </message>
    <message>
        <source>Pictures (*.png *.jpg *.jpeg *.bmp *.gif);;All files (*)</source>
        <translation>Images (*.png *.jpg *.jpeg *.bmp *.gif);;Tous les fichiers (*)</translation>
    </message>
    <message>
        <source>Printing is not available: %1</source>
        <translation>L’impression n’est pas disponible : %1</translation>
    </message>
    <message>
        <source>the print module was not found</source>
        <translation>le module d’impression est introuvable</translation>
    </message>
</context>
<context>
    <name>qp::RichEditActions</name>
    <message>
        <source>&amp;Edit...</source>
        <translation>&amp;Modifier...</translation>
    </message>
    <message>
        <source>Cu&amp;t</source>
        <translation>Co&amp;uper</translation>
    </message>
    <message>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <source>&amp;Paste</source>
        <translation>Co&amp;ller</translation>
    </message>
    <message>
        <source>&amp;Bold</source>
        <translation>&amp;Gras</translation>
    </message>
    <message>
        <source>&amp;Italic</source>
        <translation>Itali&amp;que</translation>
    </message>
    <message>
        <source>&amp;Underline</source>
        <translation>&amp;Souligné</translation>
    </message>
    <message>
        <source>&amp;Font...</source>
        <translation>&amp;Police...</translation>
    </message>
    <message>
        <source>Bu&amp;llet</source>
        <translation>Puc&amp;e</translation>
    </message>
    <message>
        <source>P&amp;aragraph...</source>
        <translation>Pa&amp;ragraphe...</translation>
    </message>
    <message>
        <source>Ta&amp;bs...</source>
        <translation>&amp;Tabulations...</translation>
    </message>
    <message>
        <source>F&amp;ind...</source>
        <translation>Rec&amp;hercher...</translation>
    </message>
    <message>
        <source>&amp;Replace...</source>
        <translation>Rempl&amp;acer...</translation>
    </message>
    <message>
        <source>Insert &amp;Object...</source>
        <translation>Insérer un &amp;objet...</translation>
    </message>
    <message>
        <source>&amp;Print...</source>
        <translation>&amp;Imprimer...</translation>
    </message>
    <message>
        <source>Print Pre&amp;view...</source>
        <translation>Aperçu a&amp;vant impression...</translation>
    </message>
    <message>
        <source>Chec&amp;klist</source>
        <translation>Liste à &amp;cocher</translation>
    </message>
    <message>
        <source>Checklist: a box at the start of each selected line</source>
        <translation>Liste à cocher : une case au début de chaque ligne sélectionnée</translation>
    </message>
</context>
<context>
    <name>qp::RichEditDialog</name>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Formatting</source>
        <translation>Mise en forme</translation>
    </message>
</context>
<context>
    <name>qp::TFrmAlarm</name>
    <message>
        <source>Note Alarm</source>
        <translation>Alarme de note</translation>
    </message>
    <message>
        <source>The following alarm has activated:</source>
        <translation>L’alarme suivante s’est déclenchée :</translation>
    </message>
    <message>
        <source>Snooze</source>
        <translation>Répéter plus tard</translation>
    </message>
    <message>
        <source>Ok</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Texte de la note</translation>
    </message>
</context>
<context>
    <name>qp::TFrmConfig</name>
    <message>
        <source>Configure Quillpad</source>
        <translation>Configurer Quillpad</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Préférences</translation>
    </message>
    <message>
        <source>Reminders</source>
        <translation>Rappels</translation>
    </message>
    <message>
        <source>Templates</source>
        <translation>Modèles</translation>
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
        <source>&lt;b&gt;Quillpad&lt;/b&gt;</source>
        <translation>&lt;b&gt;Quillpad&lt;/b&gt;</translation>
    </message>
    <message>
        <source>These preferences control global settings for Quillpad.  </source>
        <translation>Ces préférences règlent le comportement général de Quillpad.</translation>
    </message>
    <message>
        <source>Load Quillpad during Windows Startup</source>
        <translation>Charger Quillpad au démarrage du système</translation>
    </message>
    <message>
        <source>Backup Notes upon Exit of Quillpad</source>
        <translation>Sauvegarder les notes en quittant Quillpad</translation>
    </message>
    <message>
        <source>Empty Note Trash Bin upon Exit of Quillpad</source>
        <translation>Vider la corbeille en quittant Quillpad</translation>
    </message>
    <message>
        <source>Enable Sound Effects</source>
        <translation>Activer les effets sonores</translation>
    </message>
    <message>
        <source>Enable URL &amp;&amp; E-Mail addresses in Notes</source>
        <translation>Activer les adresses URL &amp;&amp; e-mail dans les notes</translation>
    </message>
    <message>
        <source>Display Quillpad Icon on Windows Taskbar</source>
        <translation>Afficher l’icône de Quillpad dans la barre des tâches</translation>
    </message>
    <message>
        <source>Use these settings to control whether or not a sound is played for reminder notes.</source>
        <translation>Ces réglages déterminent si un son est joué pour les notes avec rappel.</translation>
    </message>
    <message>
        <source>Play sound when reminder activates</source>
        <translation>Jouer un son au déclenchement d’un rappel</translation>
    </message>
    <message>
        <source>Select Sound...</source>
        <translation>Choisir un son...</translation>
    </message>
    <message>
        <source>Test</source>
        <translation>Tester</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Sound File</source>
        <translation>Fichier son</translation>
    </message>
    <message>
        <source>Repeat Reminder sound every</source>
        <translation>Répéter le son du rappel toutes les</translation>
    </message>
    <message>
        <source>minutes.</source>
        <translation>minutes.</translation>
    </message>
    <message>
        <source>Set Snooze to last for </source>
        <translation>Durée de la répétition : </translation>
    </message>
    <message>
        <source>Reminder Notification Position</source>
        <translation>Position de la notification de rappel</translation>
    </message>
    <message>
        <source>Templates enable you to easily define different styles of notes, each with their own specific formatting, color and text contents.</source>
        <translation>Les modèles permettent de définir facilement différents styles de notes, chacun avec sa mise en forme, sa couleur et son texte.</translation>
    </message>
    <message>
        <source>Edit Properties...</source>
        <translation>Modifier les propriétés...</translation>
    </message>
    <message>
        <source>Remove Template</source>
        <translation>Supprimer le modèle</translation>
    </message>
    <message>
        <source>Unable to locate </source>
        <translation>Introuvable : </translation>
    </message>
    <message>
        <source>Template %1 - Not Set</source>
        <translation>Modèle %1 – non défini</translation>
    </message>
    <message>
        <source>The template could not be read: %1</source>
        <translation>Le modèle n’a pas pu être lu : %1</translation>
    </message>
    <message>
        <source>The template could not be saved: %1</source>
        <translation>Le modèle n’a pas pu être enregistré : %1</translation>
    </message>
    <message>
        <source>The template could not be removed: %1</source>
        <translation>Le modèle n’a pas pu être supprimé : %1</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Plays the sound file</source>
        <translation>Joue le fichier son</translation>
    </message>
    <message>
        <source>Notes Folder</source>
        <translation>Dossier des notes</translation>
    </message>
    <message>
        <source>Quillpad keeps your notes, their trash, the templates and these settings in the notes folder:</source>
        <translation>Quillpad conserve vos notes, leur corbeille, les modèles et ces réglages dans le dossier des notes :</translation>
    </message>
    <message>
        <source>&amp;Open Another Folder...</source>
        <translation>&amp;Ouvrir un autre dossier...</translation>
    </message>
    <message>
        <source>&amp;Move Notes To...</source>
        <translation>&amp;Déplacer les notes vers...</translation>
    </message>
    <message>
        <source>QUILLPAD_HOME names the notes folder, and wins over a folder chosen here.</source>
        <translation>QUILLPAD_HOME désigne le dossier des notes et l’emporte sur un dossier choisi ici.</translation>
    </message>
    <message>
        <source>Move the Notes To</source>
        <translation>Déplacer les notes vers</translation>
    </message>
    <message>
        <source>Open Another Notes Folder</source>
        <translation>Ouvrir un autre dossier de notes</translation>
    </message>
    <message>
        <source>The notes are in %1 already.</source>
        <translation>Les notes sont déjà dans %1.</translation>
    </message>
    <message>
        <source>When you press OK, the notes are moved to %1 and Quillpad starts again there.</source>
        <translation>Quand vous cliquerez sur OK, les notes seront déplacées vers %1 et Quillpad y redémarrera.</translation>
    </message>
    <message>
        <source>When you press OK, Quillpad starts again with the notes of %1.</source>
        <translation>Quand vous cliquerez sur OK, Quillpad redémarrera avec les notes de %1.</translation>
    </message>
    <message>
        <source>Strike Through Ticked Checklist Items</source>
        <translation>Barrer les éléments cochés des listes</translation>
    </message>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>Daily backups to keep:</source>
        <translation>Sauvegardes quotidiennes à conserver :</translation>
    </message>
    <message>
        <source>New note from anywhere:</source>
        <translation>Nouvelle note de partout :</translation>
    </message>
    <message>
        <source>New note from anywhere</source>
        <translation>Nouvelle note de partout</translation>
    </message>
    <message>
        <source>Clear the shortcut</source>
        <translation>Effacer le raccourci</translation>
    </message>
</context>
<context>
    <name>qp::TFrmImport</name>
    <message>
        <source>Import Notes</source>
        <translation>Importer des notes</translation>
    </message>
    <message>
        <source>Bring in the notes of another note program. Each note keeps its text, caption, colour, place and size; the other program&apos;s files are left as they are, and notes imported before are not imported again.</source>
        <translation>Importez les notes d&apos;un autre programme de notes. Chaque note garde son texte, son titre, sa couleur, sa place et sa taille ; les fichiers de l&apos;autre programme restent tels quels, et les notes déjà importées ne le sont pas une seconde fois.</translation>
    </message>
    <message>
        <source>Found on this &amp;computer:</source>
        <translation>Trouvées sur cet &amp;ordinateur :</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 note</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message>
        <source>No notes of xpad, Sticky Notes, Indicator Stickynotes, the sticky-notes applets, Gnote or Tomboy were found in their usual places.</source>
        <translation>Aucune note de xpad, Sticky Notes, Indicator Stickynotes, des applets de notes, Gnote ou Tomboy n&apos;a été trouvée à leurs emplacements habituels.</translation>
    </message>
    <message>
        <source>Told by the files</source>
        <translation>D&apos;après les fichiers</translation>
    </message>
    <message>
        <source>Folder or file to import</source>
        <translation>Dossier ou fichier à importer</translation>
    </message>
    <message>
        <source>Fol&amp;der...</source>
        <translation>&amp;Dossier...</translation>
    </message>
    <message>
        <source>Fi&amp;le...</source>
        <translation>&amp;Fichier...</translation>
    </message>
    <message>
        <source>Import f&amp;rom:</source>
        <translation>Importer &amp;depuis :</translation>
    </message>
    <message>
        <source>For&amp;mat:</source>
        <translation>For&amp;mat :</translation>
    </message>
    <message>
        <source>&amp;Import</source>
        <translation>&amp;Importer</translation>
    </message>
    <message>
        <source>Import Notes from a Folder</source>
        <translation>Importer des notes depuis un dossier</translation>
    </message>
    <message>
        <source>Import Notes from a File</source>
        <translation>Importer des notes depuis un fichier</translation>
    </message>
    <message>
        <source>Imported 1 note from %1.</source>
        <translation>1 note importée depuis %1.</translation>
    </message>
    <message numerus="yes">
        <source>Imported %n notes from %1.</source>
        <translation>
            <numerusform>%n note importée depuis %1.</numerusform>
            <numerusform>%n notes importées depuis %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>1 note was imported before and was left as it is.</source>
        <translation>1 note avait déjà été importée et reste telle quelle.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were imported before and were left as they are.</source>
        <translation>
            <numerusform>%n note avait déjà été importée et reste telle quelle.</numerusform>
            <numerusform>%n notes avaient déjà été importées et restent telles quelles.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>qp::TFrmMaintainNotes</name>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>Notes et rappels</translation>
    </message>
    <message>
        <source>Confirm</source>
        <translation>Confirmation</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>Rechercher dans les titres et le texte</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Recherche</translation>
    </message>
    <message>
        <source>Shows only the notes whose caption or text holds every word typed here</source>
        <translation>N’affiche que les notes dont le titre ou le texte contient chacun des mots saisis ici</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Writes notes to a folder as HTML, RTF or text</source>
        <translation>Écrit des notes dans un dossier en HTML, RTF ou texte</translation>
    </message>
    <message>
        <source>All Notes</source>
        <translation>Toutes les notes</translation>
    </message>
    <message>
        <source>Active Reminders</source>
        <translation>Rappels actifs</translation>
    </message>
    <message>
        <source>Trash Bin</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Edit Note Properties...</source>
        <translation>Modifier les propriétés de la note...</translation>
    </message>
    <message>
        <source>Show Note on Desktop</source>
        <translation>Afficher la note sur le bureau</translation>
    </message>
    <message>
        <source>Send Note to Trash</source>
        <translation>Mettre la note à la corbeille</translation>
    </message>
    <message>
        <source>Export Selected Notes...</source>
        <translation>Exporter les notes sélectionnées...</translation>
    </message>
    <message>
        <source>Export All Notes...</source>
        <translation>Exporter toutes les notes...</translation>
    </message>
    <message>
        <source>Empty Trash Bin</source>
        <translation>Vider la corbeille</translation>
    </message>
    <message>
        <source>Restore Note</source>
        <translation>Restaurer la note</translation>
    </message>
    <message>
        <source>Permanently delete all notes contained in the Trash Bin?</source>
        <translation>Supprimer définitivement toutes les notes de la corbeille ?</translation>
    </message>
    <message>
        <source>1 note could not be deleted because another program is using it. It stays in the Trash Bin.</source>
        <translation>1 note n’a pas pu être supprimée, car un autre programme l’utilise. Elle reste dans la corbeille.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes could not be deleted because another program is using them. They stay in the Trash Bin.</source>
        <translation>
            <numerusform>%n note n’a pas pu être supprimée, car un autre programme l’utilise. Elle reste dans la corbeille.</numerusform>
            <numerusform>%n notes n’ont pas pu être supprimées, car un autre programme les utilise. Elles restent dans la corbeille.</numerusform>
        </translation>
    </message>
    <message>
        <source>Restore this trashed note?</source>
        <translation>Restaurer cette note de la corbeille ?</translation>
    </message>
    <message>
        <source>Select the notes to export first.</source>
        <translation>Sélectionnez d’abord les notes à exporter.</translation>
    </message>
    <message>
        <source>1 note exported to %1.</source>
        <translation>1 note exportée vers %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes exported to %1.</source>
        <translation>
            <numerusform>%n note exportée vers %1.</numerusform>
            <numerusform>%n notes exportées vers %1.</numerusform>
        </translation>
    </message>
    <message>
        <source>Text of the selected note</source>
        <translation>Texte de la note sélectionnée</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>The context menu (Menu key) shows, edits, trashes and exports the selected notes</source>
        <translation>Le menu contextuel (touche Menu) affiche, modifie, met à la corbeille et exporte les notes sélectionnées</translation>
    </message>
    <message>
        <source>Trashed notes</source>
        <translation>Notes dans la corbeille</translation>
    </message>
    <message>
        <source>The context menu (Menu key) restores a note or empties the Trash Bin</source>
        <translation>Le menu contextuel (touche Menu) restaure une note ou vide la corbeille</translation>
    </message>
    <message>
        <source>Delete record?</source>
        <translation>Supprimer l’enregistrement ?</translation>
    </message>
    <message>
        <source>Restore from &amp;Backup...</source>
        <translation>Restaurer depuis une &amp;sauvegarde...</translation>
    </message>
    <message>
        <source>&amp;Import Notes...</source>
        <translation>&amp;Importer des notes...</translation>
    </message>
    <message>
        <source>Brings in the notes of xpad, Sticky Notes, Gnote, Tomboy and other note programs</source>
        <translation>Importe les notes de xpad, Sticky Notes, Gnote, Tomboy et d&apos;autres programmes de notes</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNote</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>The note&apos;s menu</source>
        <translation>Menu de la note</translation>
    </message>
    <message>
        <source>Double click here to change note title</source>
        <translation>Double-cliquez ici pour changer le titre de la note</translation>
    </message>
    <message>
        <source>Collapse Note</source>
        <translation>Réduire la note</translation>
    </message>
    <message>
        <source>Expand Note</source>
        <translation>Déplier la note</translation>
    </message>
    <message>
        <source>Hide Note</source>
        <translation>Masquer la note</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Modifier le texte de la note</translation>
    </message>
    <message>
        <source>Note &amp;Properties...</source>
        <translation>&amp;Propriétés de la note...</translation>
    </message>
    <message>
        <source>&amp;Edit Note...</source>
        <translation>&amp;Modifier la note...</translation>
    </message>
    <message>
        <source>Set Reminder...</source>
        <translation>Définir un rappel...</translation>
    </message>
    <message>
        <source>&amp;Hide Note</source>
        <translation>Mas&amp;quer la note</translation>
    </message>
    <message>
        <source>&amp;Trash Note</source>
        <translation>Mettre à la &amp;corbeille</translation>
    </message>
    <message>
        <source>Email Note...</source>
        <translation>Envoyer la note par e-mail...</translation>
    </message>
    <message>
        <source>Stay on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>New Note...</source>
        <translation>Nouvelle note...</translation>
    </message>
    <message>
        <source>Template %1</source>
        <translation>Modèle %1</translation>
    </message>
    <message>
        <source>&amp;Notes &amp;&amp; Reminders...</source>
        <translation>&amp;Notes et rappels...</translation>
    </message>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurer...</translation>
    </message>
    <message>
        <source>The new note could not be saved: %1
Its text will be lost when it is closed; copy anything you need.</source>
        <translation>La nouvelle note n’a pas pu être enregistrée : %1
Son texte sera perdu à sa fermeture ; copiez ce dont vous avez besoin.</translation>
    </message>
    <message>
        <source>Quillpad note: %1</source>
        <translation>Note Quillpad : %1</translation>
    </message>
    <message>
        <source>The note could not be saved: %1
It stays open so that nothing you wrote is lost; try again in a moment.</source>
        <translation>La note n’a pas pu être enregistrée : %1
Elle reste ouverte pour que rien de ce que vous avez écrit ne soit perdu ; réessayez dans un instant.</translation>
    </message>
    <message>
        <source>The note could not be moved to the trash: %1</source>
        <translation>La note n’a pas pu être placée dans la corbeille : %1</translation>
    </message>
    <message>
        <source>Note text</source>
        <translation>Texte de la note</translation>
    </message>
    <message>
        <source>The note&apos;s text is left as it is in the notes folder, for a repair; this window cannot change it.</source>
        <translation>Le texte de la note reste tel quel dans le dossier des notes, pour une réparation ; cette fenêtre ne peut pas le modifier.</translation>
    </message>
    <message>
        <source>Print...</source>
        <translation>Imprimer...</translation>
    </message>
    <message>
        <source>No e-mail program was found on this desktop to send the note.</source>
        <translation>Aucun programme de messagerie n’a été trouvé sur ce bureau pour envoyer la note.</translation>
    </message>
    <message>
        <source>Copy Text</source>
        <translation>Copier le texte</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNoteCaption</name>
    <message>
        <source>Note Caption</source>
        <translation>Titre de la note</translation>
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
    <name>qp::TFrmNoteProps</name>
    <message>
        <source>Note Properties</source>
        <translation>Propriétés de la note</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>Note Text</source>
        <translation>Texte de la note</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>Expiration</source>
        <translation>Expiration</translation>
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
        <source>Note is Showing</source>
        <translation>La note est affichée</translation>
    </message>
    <message>
        <source>Created On</source>
        <translation>Créée le</translation>
    </message>
    <message>
        <source>Keep on Top</source>
        <translation>Toujours au premier plan</translation>
    </message>
    <message>
        <source>Note Caption</source>
        <translation>Titre de la note</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Couleur de la note</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Modifier le texte de la note</translation>
    </message>
    <message>
        <source>Alarm is Active</source>
        <translation>L’alarme est active</translation>
    </message>
    <message>
        <source>Activate On</source>
        <translation>Déclencher le</translation>
    </message>
    <message>
        <source>Activate At</source>
        <translation>Déclencher à</translation>
    </message>
    <message>
        <source>Note Never Expires</source>
        <translation>La note n’expire jamais</translation>
    </message>
    <message>
        <source>Move the note to the trash bin when it expires</source>
        <translation>Mettre la note à la corbeille à son expiration</translation>
    </message>
    <message>
        <source>Expire Date</source>
        <translation>Date d’expiration</translation>
    </message>
    <message>
        <source>Expire Once on</source>
        <translation>Expire une fois le</translation>
    </message>
    <message>
        <source>Expires Everyday</source>
        <translation>Expire tous les jours</translation>
    </message>
    <message>
        <source>at</source>
        <translation>à</translation>
    </message>
    <message>
        <source>Pages</source>
        <translation>Pages</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>Choisit la police du titre</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>Choisit la couleur du titre</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>Choisit la couleur de la note</translation>
    </message>
    <message>
        <source>Reminder date</source>
        <translation>Date du rappel</translation>
    </message>
    <message>
        <source>Expiry date</source>
        <translation>Date d’expiration</translation>
    </message>
    <message>
        <source>Expiry time</source>
        <translation>Heure d’expiration</translation>
    </message>
</context>
<context>
    <name>qp::TFrmNotesMain</name>
    <message>
        <source>Template %1</source>
        <translation>Modèle %1</translation>
    </message>
    <message>
        <source>New Note</source>
        <translation>Nouvelle note</translation>
    </message>
    <message>
        <source>Notes &amp;&amp; Reminders...</source>
        <translation>Notes et rappels...</translation>
    </message>
    <message>
        <source>Hide All Notes</source>
        <translation>Masquer toutes les notes</translation>
    </message>
    <message>
        <source>Help...</source>
        <translation>Aide...</translation>
    </message>
    <message>
        <source>Configure...</source>
        <translation>Configurer...</translation>
    </message>
    <message>
        <source>Shutdown Quillpad</source>
        <translation>Quitter Quillpad</translation>
    </message>
    <message>
        <source>Quillpad is running. There is no system tray on this desktop, so its commands are here.</source>
        <translation>Quillpad est en cours d’exécution. Ce bureau n’a pas de zone de notification, ses commandes sont donc ici.</translation>
    </message>
    <message>
        <source>Unable to open </source>
        <translation>Impossible d’ouvrir </translation>
    </message>
    <message>
        <source>The configuration could not be saved: %1</source>
        <translation>La configuration n’a pas pu être enregistrée : %1</translation>
    </message>
    <message>
        <source>Notes &amp; Reminders</source>
        <translation>Notes et rappels</translation>
    </message>
    <message>
        <source>Quillpad (read-only)</source>
        <translation>Quillpad (lecture seule)</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>Show All Notes</source>
        <translation>Afficher toutes les notes</translation>
    </message>
    <message>
        <source>(no notes)</source>
        <translation>(aucune note)</translation>
    </message>
    <message>
        <source>More in Notes &amp;&amp; Reminders...</source>
        <translation>Plus dans Notes et rappels...</translation>
    </message>
    <message>
        <source>1 note of %1</source>
        <translation>1 note de %1</translation>
    </message>
    <message numerus="yes">
        <source>%n notes of %1</source>
        <translation>
            <numerusform>%n note de %1</numerusform>
            <numerusform>%n notes de %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Quillpad found notes of another note program on this computer:

%1

Import them as Quillpad notes? The other program&apos;s files are left as they are.</source>
        <translation>Quillpad a trouvé sur cet ordinateur des notes d&apos;un autre programme de notes :

%1

Les importer comme notes Quillpad ? Les fichiers de l&apos;autre programme restent tels quels.</translation>
    </message>
</context>
<context>
    <name>qp::TFrmRestore</name>
    <message>
        <source>Restore from Backup</source>
        <translation>Restaurer depuis une sauvegarde</translation>
    </message>
    <message>
        <source>Quillpad keeps a copy of your notes each day. Choose a day, then the notes to bring back: they come back as new, hidden notes, beside the notes you have now.</source>
        <translation>Quillpad garde chaque jour une copie de vos notes. Choisissez un jour, puis les notes à récupérer : elles reviennent comme de nouvelles notes masquées, à côté de vos notes actuelles.</translation>
    </message>
    <message>
        <source>&amp;Daily backups:</source>
        <translation>Sauvegardes &amp;quotidiennes :</translation>
    </message>
    <message>
        <source>Search captions and text</source>
        <translation>Rechercher dans les titres et le texte</translation>
    </message>
    <message>
        <source>Search the backup&apos;s notes</source>
        <translation>Rechercher dans les notes de la sauvegarde</translation>
    </message>
    <message>
        <source>Notes in the backup</source>
        <translation>Notes de la sauvegarde</translation>
    </message>
    <message>
        <source>Caption</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>First words</source>
        <translation>Premiers mots</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créée</translation>
    </message>
    <message>
        <source>Reminder</source>
        <translation>Rappel</translation>
    </message>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Restaurer</translation>
    </message>
    <message>
        <source>cannot be read</source>
        <translation>illisible</translation>
    </message>
    <message>
        <source>1 note</source>
        <translation>1 note</translation>
    </message>
    <message numerus="yes">
        <source>%n notes</source>
        <translation>
            <numerusform>%n note</numerusform>
            <numerusform>%n notes</numerusform>
        </translation>
    </message>
    <message>
        <source>There are no daily backups yet: the first is made when Quillpad is shut down.</source>
        <translation>Il n&apos;y a pas encore de sauvegarde quotidienne : la première est faite à l&apos;arrêt de Quillpad.</translation>
    </message>
    <message>
        <source>1 note in this backup</source>
        <translation>1 note dans cette sauvegarde</translation>
    </message>
    <message numerus="yes">
        <source>%n notes in this backup</source>
        <translation>
            <numerusform>%n note dans cette sauvegarde</numerusform>
            <numerusform>%n notes dans cette sauvegarde</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 of %2 notes match</source>
        <translation>%1 notes sur %2 correspondent</translation>
    </message>
    <message>
        <source>1 note was restored. It is hidden: &quot;Show Note on Desktop&quot; shows it.</source>
        <translation>1 note a été restaurée. Elle est masquée : « Afficher la note sur le bureau » l&apos;affiche.</translation>
    </message>
    <message numerus="yes">
        <source>%n notes were restored. They are hidden: &quot;Show Note on Desktop&quot; shows them.</source>
        <translation>
            <numerusform>%n note a été restaurée. Elle est masquée : « Afficher la note sur le bureau » l&apos;affiche.</numerusform>
            <numerusform>%n notes ont été restaurées. Elles sont masquées : « Afficher la note sur le bureau » les affiche.</numerusform>
        </translation>
    </message>
    <message>
        <source>From</source>
        <translation>Origine</translation>
    </message>
    <message>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>In the trash on the day of this backup</source>
        <translation>Dans la corbeille le jour de cette sauvegarde</translation>
    </message>
</context>
<context>
    <name>qp::TFrmTemplate</name>
    <message>
        <source>Template Properties</source>
        <translation>Propriétés du modèle</translation>
    </message>
    <message>
        <source>Center of Screen </source>
        <translation>Centre de l’écran</translation>
    </message>
    <message>
        <source>Top Left Corner</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Top Right Corner</source>
        <translation>En haut à droite</translation>
    </message>
    <message>
        <source>Bottom Left Corner</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Bottom Right Corner</source>
        <translation>En bas à droite</translation>
    </message>
    <message>
        <source>Note Color</source>
        <translation>Couleur de la note</translation>
    </message>
    <message>
        <source>Select...</source>
        <translation>Choisir...</translation>
    </message>
    <message>
        <source>Note Caption Font</source>
        <translation>Police du titre</translation>
    </message>
    <message>
        <source>Color...</source>
        <translation>Couleur...</translation>
    </message>
    <message>
        <source>Edit Note Text</source>
        <translation>Modifier le texte de la note</translation>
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
        <source>Template Name</source>
        <translation>Nom du modèle</translation>
    </message>
    <message>
        <source>Default Position</source>
        <translation>Position par défaut</translation>
    </message>
    <message>
        <source>Default Height</source>
        <translation>Hauteur par défaut</translation>
    </message>
    <message>
        <source>Default Width</source>
        <translation>Largeur par défaut</translation>
    </message>
    <message>
        <source>Template Note Contents:</source>
        <translation>Contenu de la note modèle :</translation>
    </message>
    <message>
        <source>Chooses the note&apos;s color</source>
        <translation>Choisit la couleur de la note</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s font</source>
        <translation>Choisit la police du titre</translation>
    </message>
    <message>
        <source>Chooses the caption&apos;s color</source>
        <translation>Choisit la couleur du titre</translation>
    </message>
</context>
<context>
    <name>qp::TabsDialog</name>
    <message>
        <source>Right</source>
        <translation>À droite</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centré</translation>
    </message>
    <message>
        <source>Decimal</source>
        <translation>Décimal</translation>
    </message>
    <message>
        <source>Left</source>
        <translation>À gauche</translation>
    </message>
    <message>
        <source>Tabs</source>
        <translation>Tabulations</translation>
    </message>
    <message>
        <source>&amp;Set</source>
        <translation>&amp;Définir</translation>
    </message>
    <message>
        <source>&amp;Clear</source>
        <translation>&amp;Effacer</translation>
    </message>
    <message>
        <source>Clear &amp;All</source>
        <translation>Effacer &amp;tout</translation>
    </message>
    <message>
        <source>%1 pt, %2</source>
        <translation>%1 pt, %2</translation>
    </message>
</context>
</TS>
