<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it" sourcelanguage="fr_FR">
<context>
    <name>ScaleSettings</name>
    <message>
        <location filename="../../platform/scalesettings.cpp" line="+57"/>
        <source>un nombre de %1 à %2</source>
        <extracomment>What a scale setting must be; it ends the warning below, as its %3.</extracomment>
        <translation>un numero da %1 a %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>des facteurs de %1 à %2, séparés par « ; », chacun peut-être après un nom d&apos;écran et « = »</source>
        <translation>fattori da %1 a %2, separati da «;», ciascuno eventualmente preceduto dal nome di uno schermo e da «=»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>un nombre entier de points par pouce de %1 à %2</source>
        <translation>un numero intero di punti per pollice da %1 a %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1=&quot;%2&quot; ignoré : ce doit être %3</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot;: %1 the variable&apos;s name, %2 its value, %3 what it must be (&quot;un nombre de 0,125 à 8&quot;).</extracomment>
        <translation>%1=&quot;%2&quot; ignorato: deve essere %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>les réglages d&apos;échelle font ensemble chaque pixel large de %1 pixels de l&apos;écran ; la fenêtre en supporte de %2 à %3</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot; before the program ends: %1 the window&apos;s pixels in screen pixels, %2 and %3 the smallest and largest the window supports.</extracomment>
        <translation>le impostazioni di scala insieme rendono ogni pixel largo %1 pixel dello schermo; la finestra supporta solo da %2 a %3</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../../controls/commands.cpp" line="+31"/>
        <source>%1 n&apos;a plus de carburant.</source>
        <extracomment>Said when a thrust finds the selected satellite&apos;s fuel used up.</extracomment>
        <translation>%1 ha finito il carburante.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2.</source>
        <extracomment>Said after a thrust: %1 the satellite&apos;s name, %2 the fuel it has left (&quot;29 unités de carburant&quot;).</extracomment>
        <translation>%1, ancora %2.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 est déjà en vol.</source>
        <extracomment>Said when Start is pressed for a satellite that is flying already.</extracomment>
        <translation>%1 è già in volo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 est lancé.</source>
        <extracomment>Said when Start has put the selected satellite in flight.</extracomment>
        <translation>%1 è stato lanciato.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Les traces des orbites sont effacées.</source>
        <extracomment>Said when the &quot;Efface orbites&quot; button has cleared the trails.</extracomment>
        <translation>Le scie delle orbite sono state cancellate.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Réinitialisation. Les satellites attendent au point de départ, le carburant plein.</source>
        <extracomment>Said when the &quot;Réinitialisation&quot; button has returned everything to the launch state.</extracomment>
        <translation>Ripristino. I satelliti attendono al punto di lancio con il serbatoio pieno.</translation>
    </message>
    <message>
        <location filename="../../orbit/mvtsat.cpp" line="+61"/>
        <source>%1 sort de la vue, %2.</source>
        <extracomment>A satellite flies beyond the edges of the orbit view: %1 its name, %2 the side of the Earth it is on (&quot;à droite de la Terre&quot;).</extracomment>
        <translation>%1 esce dalla vista, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 revient dans la vue, %2.</source>
        <extracomment>A satellite comes back within the orbit view: %1 its name, %2 the side of the Earth it is on (&quot;à droite de la Terre&quot;).</extracomment>
        <translation>%1 rientra nella vista, %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 s&apos;est écrasé sur la Terre, %2.</source>
        <extracomment>Said at a crash: %1 the satellite&apos;s name, %2 where it hit the Earth (&quot;à droite&quot;).</extracomment>
        <translation>%1 si è schiantato sulla Terra %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../shell/spoken.cpp" line="+21"/>
        <source>%n unité(s) de carburant</source>
        <extracomment>A satellite&apos;s fuel; each thrust uses one unit.</extracomment>
        <translation>
            <numerusform>%n unità di carburante</numerusform>
            <numerusform>%n unità di carburante</numerusform>
        </translation>
    </message>
    <message>
        <location line="+6"/>
        <source>Sat %1</source>
        <extracomment>A satellite&apos;s name in the sentences spoken; %1 is its number. The label under the radio buttons shows the same name.</extracomment>
        <translation>Sat %1</translation>
    </message>
    <message>
        <location line="+41"/>
        <source>au centre</source>
        <comment>where from the Earth</comment>
        <translation>al centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus</source>
        <comment>where from the Earth</comment>
        <translation>in alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous</source>
        <comment>where from the Earth</comment>
        <translation>in basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche</source>
        <comment>where from the Earth</comment>
        <translation>a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite</source>
        <comment>where from the Earth</comment>
        <translation>a destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche</source>
        <comment>where from the Earth</comment>
        <translation>in alto a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite</source>
        <comment>where from the Earth</comment>
        <translation>in alto a destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche</source>
        <comment>where from the Earth</comment>
        <translation>in basso a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite</source>
        <comment>where from the Earth</comment>
        <translation>in basso a destra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>au centre</source>
        <comment>where it hit the Earth</comment>
        <translation>al centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus</source>
        <comment>where it hit the Earth</comment>
        <translation>in alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous</source>
        <comment>where it hit the Earth</comment>
        <translation>in basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>a destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>in alto a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>in alto a destra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>in basso a sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>in basso a destra</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>au centre de la Terre</source>
        <translation>al centro della Terra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus de la Terre</source>
        <translation>sopra la Terra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous de la Terre</source>
        <translation>sotto la Terra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche de la Terre</source>
        <translation>a sinistra della Terra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite de la Terre</source>
        <translation>a destra della Terra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche de la Terre</source>
        <translation>sopra e a sinistra della Terra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite de la Terre</source>
        <translation>sopra e a destra della Terra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche de la Terre</source>
        <translation>sotto e a sinistra della Terra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite de la Terre</source>
        <translation>sotto e a destra della Terra</translation>
    </message>
    <message numerus="yes">
        <location line="+41"/>
        <source>%1 est en vol, à %n pixel(s) du centre de la Terre, %2, %3.</source>
        <extracomment>A satellite&apos;s state: %1 its name, %n its distance, %2 the side of the Earth it is on (&quot;au-dessus et à droite&quot;), %3 its fuel (&quot;30 unités de carburant&quot;).</extracomment>
        <translation>
            <numerusform>%1 è in volo, a %Ln pixel dal centro della Terra, %2, con %3.</numerusform>
            <numerusform>%1 è in volo, a %Ln pixel dal centro della Terra, %2, con %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 est en vol hors de la vue, à %n pixel(s) du centre de la Terre, %2, %3.</source>
        <extracomment>The same, for a satellite that has flown beyond the edges of the orbit view.</extracomment>
        <translation>
            <numerusform>%1 è in volo fuori dalla vista, a %Ln pixel dal centro della Terra, %2, con %3.</numerusform>
            <numerusform>%1 è in volo fuori dalla vista, a %Ln pixel dal centro della Terra, %2, con %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 s&apos;est écrasé sur la Terre, %2, %3.</source>
        <extracomment>A satellite&apos;s state: %1 its name, %2 where it hit the Earth (&quot;à droite&quot;), %3 its fuel.</extracomment>
        <translation>%1 si è schiantato sulla Terra %2, con %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 attend au point de départ, %2.</source>
        <extracomment>A satellite&apos;s state before its launch: %1 its name, %2 its fuel (&quot;30 unités de carburant&quot;).</extracomment>
        <translation>%1 attende al punto di lancio con %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>La Terre au centre, les satellites et les traces de leurs orbites.</source>
        <extracomment>The orbit view&apos;s description, followed by one sentence for each satellite.</extracomment>
        <translation>La Terra al centro, i satelliti e le scie delle loro orbite.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Aucun satellite n&apos;est choisi. Depuis Start, la flèche droite choisit Sat 1, puis les flèches passent d&apos;un satellite à l&apos;autre.</source>
        <extracomment>Said when Start or a thrust finds no satellite selected. &quot;Start&quot; and &quot;Sat 1&quot; are the button&apos;s and the satellite&apos;s names as the window shows them.</extracomment>
        <translation>Nessun satellite selezionato. Dal pulsante Start, premi il tasto freccia destra per selezionare Sat 1. Poi le frecce passano da un satellite all&apos;altro.</translation>
    </message>
    <message>
        <location filename="../../shell/unit2.cpp" line="+207"/>
        <source>%1 %2</source>
        <comment>what a command does, then how the chosen satellite stands</comment>
        <translation>%1 %2</translation>
    </message>
    <message numerus="yes">
        <location line="+12"/>
        <source>%n unité(s) qui restent, %1 au plein. Chaque poussée en prend une.</source>
        <extracomment>A fuel gauge&apos;s description: %n units left, %1 the units of a full tank.</extracomment>
        <translation>
            <numerusform>Resta %Ln unità, %1 con il serbatoio pieno. Ogni spinta ne consuma una.</numerusform>
            <numerusform>Restano %Ln unità, %1 con il serbatoio pieno. Ogni spinta ne consuma una.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartWatch</name>
    <message>
        <location filename="../../platform/startcheck.cpp" line="+42"/>
        <source>impossible de joindre l&apos;écran Wayland %1 : XDG_RUNTIME_DIR n&apos;est pas défini</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot; when the program cannot start; %1 is the display&apos;s name in quotes. The other messages of this context too.</extracomment>
        <translation>impossibile raggiungere il display Wayland %1: XDG_RUNTIME_DIR non è impostata</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>impossible d&apos;ouvrir l&apos;écran X : DISPLAY n&apos;est pas défini</source>
        <translation>impossibile aprire il display X: DISPLAY non è impostata</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : ce n&apos;est pas un nom d&apos;écran</source>
        <translation>impossibile aprire il display X %1: non è un nome di display valido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : aucun serveur X n&apos;y répond, ou il refuse la connexion, ou il n&apos;a pas d&apos;écran %2</source>
        <extracomment>%2 is the number of the screen that the display&apos;s name asks for (&quot;:7.1&quot;).</extracomment>
        <translation>impossibile aprire il display X %1: lì non è in esecuzione alcun server X, oppure ha rifiutato la connessione, oppure non ha lo schermo %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : aucun serveur X n&apos;y répond, ou il refuse la connexion</source>
        <translation>impossibile aprire il display X %1: lì non è in esecuzione alcun server X, oppure ha rifiutato la connessione</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>impossible de joindre l&apos;écran Wayland %1</source>
        <translation>impossibile raggiungere il display Wayland %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>impossible de joindre l&apos;écran Wayland %1 (%2)</source>
        <extracomment>%2 is the system&apos;s own reason, in English (&quot;No such file or directory&quot;).</extracomment>
        <translation>impossibile raggiungere il display Wayland %1 (%2)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>aucun greffon de système de fenêtres %1 (d&apos;après QT_QPA_PLATFORM) ; il n&apos;y en a aucun</source>
        <extracomment>%1 is the plugin named in QT_QPA_PLATFORM, in quotes.</extracomment>
        <translation>nessun plugin del sistema di finestre %1 (da QT_QPA_PLATFORM); non ne è installato nessuno</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>aucun greffon de système de fenêtres %1 (d&apos;après QT_QPA_PLATFORM) ; il y a %2</source>
        <extracomment>%1 is the plugin named in QT_QPA_PLATFORM, in quotes; %2 lists the plugins installed (&quot;eglfs, offscreen, xcb&quot;).</extracomment>
        <translation>nessun plugin del sistema di finestre %1 (da QT_QPA_PLATFORM); plugin disponibili: %2</translation>
    </message>
    <message>
        <location line="+25"/>
        <location line="+63"/>
        <source>%1 ; %2</source>
        <comment>reasons</comment>
        <extracomment>Two reasons why the program could not start, one after the other on one line.</extracomment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <location filename="../../controls/commands.cpp" line="-28"/>
        <source>Sat 1</source>
        <comment>the label</comment>
        <translation>Sat 1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sat 2</source>
        <comment>the label</comment>
        <translation>Sat 2</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Sat 3</source>
        <comment>the label</comment>
        <translation>Sat 3</translation>
    </message>
    <message>
        <location filename="../../shell/program.cpp" line="+20"/>
        <source>Vostrelle</source>
        <comment>the program&apos;s title</comment>
        <translation>Vostrelle</translation>
    </message>
    <message>
        <location filename="../../shell/unit2.cpp" line="-131"/>
        <source>Vostrelle</source>
        <comment>the window&apos;s caption</comment>
        <translation>Vostrelle</translation>
    </message>
    <message>
        <location line="+34"/>
        <source>No Sat</source>
        <comment>the label</comment>
        <extracomment>The label under the radio buttons before any satellite is selected; it stays &quot;No Sat&quot;, as the satellites&apos; captions stay.</extracomment>
        <translation>No Sat</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>Start</source>
        <extracomment>The launch button&apos;s caption, on a button of five letters&apos; width; it stays &quot;Start&quot;, which the spoken help names.</extracomment>
        <translation>Start</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>Sat 1</source>
        <comment>a radio button</comment>
        <extracomment>The satellites&apos; radio buttons keep these captions in every language.</extracomment>
        <translation>Sat 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Sat2</source>
        <comment>a radio button</comment>
        <translation>Sat2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>sat3</source>
        <comment>a radio button</comment>
        <translation>sat3</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efface orbites</source>
        <extracomment>A button&apos;s caption: it clears the orbit trails. About twelve letters fit.</extracomment>
        <translation>Cancella orbite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Réinitialisation</source>
        <extracomment>A button&apos;s caption: it returns everything to the launch state. About twelve letters fit.</extracomment>
        <translation>Ripristina</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vue des orbites</source>
        <extracomment>The name of the picture where the orbits are drawn.</extracomment>
        <translation>Vista delle orbite</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site web de Vostrelle</source>
        <extracomment>The name of the logo, a link to the program&apos;s web page.</extracomment>
        <translation>Sito web di Vostrelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers le haut</source>
        <translation>Spinta verso l&apos;alto</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers le bas</source>
        <translation>Spinta verso il basso</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers la gauche</source>
        <translation>Spinta verso sinistra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers la droite</source>
        <translation>Spinta verso destra</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couleur du satellite 1 : jaune</source>
        <extracomment>The names of the coloured dots beside the radio buttons.</extracomment>
        <translation>Colore del satellite 1: giallo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleur du satellite 2 : vert</source>
        <translation>Colore del satellite 2: verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleur du satellite 3 : rouge</source>
        <translation>Colore del satellite 3: rosso</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carburant du satellite 1</source>
        <extracomment>The names of the fuel gauges.</extracomment>
        <translation>Carburante del satellite 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carburant du satellite 2</source>
        <translation>Carburante del satellite 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carburant du satellite 3</source>
        <translation>Carburante del satellite 3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ouvre la page web du programme dans le navigateur.</source>
        <translation>Apre la pagina web del programma nel browser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Satellite choisi.</source>
        <extracomment>The description of the label that names the selected satellite.</extracomment>
        <translation>Il satellite selezionato.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choisit le satellite 1, en jaune.</source>
        <extracomment>The radio buttons&apos; descriptions.</extracomment>
        <translation>Seleziona il satellite 1 (giallo).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choisit le satellite 2, en vert.</source>
        <translation>Seleziona il satellite 2 (verde).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choisit le satellite 3, en rouge.</source>
        <translation>Seleziona il satellite 3 (rosso).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efface les traces des orbites, les satellites restent où ils sont.</source>
        <translation>Cancella le scie delle orbite. I satelliti restano dove sono.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ramène tous les satellites au point de départ, hors vol, et remplit leur carburant.</source>
        <translation>Interrompe il volo di tutti i satelliti, li riporta al punto di lancio e fa il pieno di carburante.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Donne au satellite choisi une unité de vitesse vers le haut, pour une unité de son carburant.</source>
        <extracomment>What the thrust buttons do; a screen reader hears the selected satellite&apos;s state after it.</extracomment>
        <translation>Dà al satellite selezionato un&apos;unità di velocità verso l&apos;alto, consumando un&apos;unità del suo carburante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers le bas, pour une unité de son carburant.</source>
        <translation>Dà al satellite selezionato un&apos;unità di velocità verso il basso, consumando un&apos;unità del suo carburante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers la gauche, pour une unité de son carburant.</source>
        <translation>Dà al satellite selezionato un&apos;unità di velocità verso sinistra, consumando un&apos;unità del suo carburante.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers la droite, pour une unité de son carburant.</source>
        <translation>Dà al satellite selezionato un&apos;unità di velocità verso destra, consumando un&apos;unità del suo carburante.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Met en vol le satellite choisi.</source>
        <extracomment>What Start does; a screen reader hears the selected satellite&apos;s state after it.</extracomment>
        <translation>Lancia il satellite selezionato.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Commandes</source>
        <extracomment>The name of the control panel.</extracomment>
        <translation>Comandi</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choix du satellite</source>
        <extracomment>The name of the group of the three radio buttons.</extracomment>
        <translation>Selezione del satellite</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <location filename="../../toolkit/application.cpp" line="+251"/>
        <source>Erreur inconnue</source>
        <translation>Errore sconosciuto</translation>
    </message>
    <message>
        <location filename="../../toolkit/exception.h" line="+23"/>
        <source>Ressource %1 introuvable</source>
        <translation>Risorsa %1 non trovata</translation>
    </message>
</context>
</TS>
