<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de" sourcelanguage="fr_FR">
<context>
    <name>ScaleSettings</name>
    <message>
        <location filename="../../platform/scalesettings.cpp" line="+57"/>
        <source>un nombre de %1 à %2</source>
        <extracomment>What a scale setting must be; it ends the warning below, as its %3.</extracomment>
        <translation>eine Zahl von %1 bis %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>des facteurs de %1 à %2, séparés par « ; », chacun peut-être après un nom d&apos;écran et « = »</source>
        <translation>Faktoren von %1 bis %2, getrennt durch „;“, jeweils wahlweise mit einem Bildschirmnamen und „=“ davor</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>un nombre entier de points par pouce de %1 à %2</source>
        <translation>eine ganze Zahl von Punkten pro Zoll von %1 bis %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1=&quot;%2&quot; ignoré : ce doit être %3</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot;: %1 the variable&apos;s name, %2 its value, %3 what it must be (&quot;un nombre de 0,125 à 8&quot;).</extracomment>
        <translation>%1=&quot;%2&quot; ignoriert: der Wert muss %3 sein</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>les réglages d&apos;échelle font ensemble chaque pixel large de %1 pixels de l&apos;écran ; la fenêtre en supporte de %2 à %3</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot; before the program ends: %1 the window&apos;s pixels in screen pixels, %2 and %3 the smallest and largest the window supports.</extracomment>
        <translation>die Skalierungseinstellungen machen zusammen jedes Pixel %1 Bildschirmpixel breit; das Fenster unterstützt nur %2 bis %3</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../../controls/commands.cpp" line="+31"/>
        <source>%1 n&apos;a plus de carburant.</source>
        <extracomment>Said when a thrust finds the selected satellite&apos;s fuel used up.</extracomment>
        <translation>%1 hat keinen Treibstoff mehr.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2.</source>
        <extracomment>Said after a thrust: %1 the satellite&apos;s name, %2 the fuel it has left (&quot;29 unités de carburant&quot;).</extracomment>
        <translation>%1, noch %2.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 est déjà en vol.</source>
        <extracomment>Said when Start is pressed for a satellite that is flying already.</extracomment>
        <translation>%1 ist bereits im Flug.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 est lancé.</source>
        <extracomment>Said when Start has put the selected satellite in flight.</extracomment>
        <translation>%1 wurde gestartet.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Les traces des orbites sont effacées.</source>
        <extracomment>Said when the &quot;Efface orbites&quot; button has cleared the trails.</extracomment>
        <translation>Die Bahnspuren wurden gelöscht.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Réinitialisation. Les satellites attendent au point de départ, le carburant plein.</source>
        <extracomment>Said when the &quot;Réinitialisation&quot; button has returned everything to the launch state.</extracomment>
        <translation>Zurückgesetzt. Die Satelliten warten vollgetankt am Startpunkt.</translation>
    </message>
    <message>
        <location filename="../../orbit/mvtsat.cpp" line="+61"/>
        <source>%1 sort de la vue, %2.</source>
        <extracomment>A satellite flies beyond the edges of the orbit view: %1 its name, %2 the side of the Earth it is on (&quot;à droite de la Terre&quot;).</extracomment>
        <translation>%1 fliegt %2 aus der Ansicht.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 revient dans la vue, %2.</source>
        <extracomment>A satellite comes back within the orbit view: %1 its name, %2 the side of the Earth it is on (&quot;à droite de la Terre&quot;).</extracomment>
        <translation>%1 ist wieder in der Ansicht, %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 s&apos;est écrasé sur la Terre, %2.</source>
        <extracomment>Said at a crash: %1 the satellite&apos;s name, %2 where it hit the Earth (&quot;à droite&quot;).</extracomment>
        <translation>%1 ist %2 auf der Erde aufgeschlagen.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../shell/spoken.cpp" line="+21"/>
        <source>%n unité(s) de carburant</source>
        <extracomment>A satellite&apos;s fuel; each thrust uses one unit.</extracomment>
        <translation>
            <numerusform>%n Einheit Treibstoff</numerusform>
            <numerusform>%n Einheiten Treibstoff</numerusform>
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
        <translation>in der Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus</source>
        <comment>where from the Earth</comment>
        <translation>oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous</source>
        <comment>where from the Earth</comment>
        <translation>unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche</source>
        <comment>where from the Earth</comment>
        <translation>links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite</source>
        <comment>where from the Earth</comment>
        <translation>rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche</source>
        <comment>where from the Earth</comment>
        <translation>oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite</source>
        <comment>where from the Earth</comment>
        <translation>oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche</source>
        <comment>where from the Earth</comment>
        <translation>unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite</source>
        <comment>where from the Earth</comment>
        <translation>unten rechts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>au centre</source>
        <comment>where it hit the Earth</comment>
        <translation>in der Mitte</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus</source>
        <comment>where it hit the Earth</comment>
        <translation>oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous</source>
        <comment>where it hit the Earth</comment>
        <translation>unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>oben links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>oben rechts</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>unten links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>unten rechts</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>au centre de la Terre</source>
        <translation>im Mittelpunkt der Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus de la Terre</source>
        <translation>oberhalb der Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous de la Terre</source>
        <translation>unterhalb der Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche de la Terre</source>
        <translation>links von der Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite de la Terre</source>
        <translation>rechts von der Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche de la Terre</source>
        <translation>links oberhalb der Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite de la Terre</source>
        <translation>rechts oberhalb der Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche de la Terre</source>
        <translation>links unterhalb der Erde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite de la Terre</source>
        <translation>rechts unterhalb der Erde</translation>
    </message>
    <message numerus="yes">
        <location line="+41"/>
        <source>%1 est en vol, à %n pixel(s) du centre de la Terre, %2, %3.</source>
        <extracomment>A satellite&apos;s state: %1 its name, %n its distance, %2 the side of the Earth it is on (&quot;au-dessus et à droite&quot;), %3 its fuel (&quot;30 unités de carburant&quot;).</extracomment>
        <translation>
            <numerusform>%1 ist im Flug, %Ln Pixel vom Erdmittelpunkt entfernt, %2, mit %3.</numerusform>
            <numerusform>%1 ist im Flug, %Ln Pixel vom Erdmittelpunkt entfernt, %2, mit %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 est en vol hors de la vue, à %n pixel(s) du centre de la Terre, %2, %3.</source>
        <extracomment>The same, for a satellite that has flown beyond the edges of the orbit view.</extracomment>
        <translation>
            <numerusform>%1 ist außerhalb der Ansicht im Flug, %Ln Pixel vom Erdmittelpunkt entfernt, %2, mit %3.</numerusform>
            <numerusform>%1 ist außerhalb der Ansicht im Flug, %Ln Pixel vom Erdmittelpunkt entfernt, %2, mit %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 s&apos;est écrasé sur la Terre, %2, %3.</source>
        <extracomment>A satellite&apos;s state: %1 its name, %2 where it hit the Earth (&quot;à droite&quot;), %3 its fuel.</extracomment>
        <translation>%1 ist %2 auf der Erde aufgeschlagen, mit %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 attend au point de départ, %2.</source>
        <extracomment>A satellite&apos;s state before its launch: %1 its name, %2 its fuel (&quot;30 unités de carburant&quot;).</extracomment>
        <translation>%1 wartet mit %2 am Startpunkt.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>La Terre au centre, les satellites et les traces de leurs orbites.</source>
        <extracomment>The orbit view&apos;s description, followed by one sentence for each satellite.</extracomment>
        <translation>Die Erde in der Mitte, die Satelliten und die Spuren ihrer Bahnen.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Aucun satellite n&apos;est choisi. Depuis Start, la flèche droite choisit Sat 1, puis les flèches passent d&apos;un satellite à l&apos;autre.</source>
        <extracomment>Said when Start or a thrust finds no satellite selected. &quot;Start&quot; and &quot;Sat 1&quot; are the button&apos;s and the satellite&apos;s names as the window shows them.</extracomment>
        <translation>Kein Satellit ausgewählt. Von der Schaltfläche Start aus wählt die Pfeiltaste nach rechts Sat 1. Danach wechseln die Pfeiltasten von einem Satelliten zum nächsten.</translation>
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
            <numerusform>Noch %Ln Einheit, %1 bei vollem Tank. Jeder Schub verbraucht eine.</numerusform>
            <numerusform>Noch %Ln Einheiten, %1 bei vollem Tank. Jeder Schub verbraucht eine.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartWatch</name>
    <message>
        <location filename="../../platform/startcheck.cpp" line="+42"/>
        <source>impossible de joindre l&apos;écran Wayland %1 : XDG_RUNTIME_DIR n&apos;est pas défini</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot; when the program cannot start; %1 is the display&apos;s name in quotes. The other messages of this context too.</extracomment>
        <translation>Wayland-Display %1 nicht erreichbar: XDG_RUNTIME_DIR ist nicht gesetzt</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>impossible d&apos;ouvrir l&apos;écran X : DISPLAY n&apos;est pas défini</source>
        <translation>X-Display kann nicht geöffnet werden: DISPLAY ist nicht gesetzt</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : ce n&apos;est pas un nom d&apos;écran</source>
        <translation>X-Display %1 kann nicht geöffnet werden: kein gültiger Display-Name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : aucun serveur X n&apos;y répond, ou il refuse la connexion, ou il n&apos;a pas d&apos;écran %2</source>
        <extracomment>%2 is the number of the screen that the display&apos;s name asks for (&quot;:7.1&quot;).</extracomment>
        <translation>X-Display %1 kann nicht geöffnet werden: dort läuft kein X-Server, oder er hat die Verbindung abgelehnt, oder er hat keinen Bildschirm %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : aucun serveur X n&apos;y répond, ou il refuse la connexion</source>
        <translation>X-Display %1 kann nicht geöffnet werden: dort läuft kein X-Server, oder er hat die Verbindung abgelehnt</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>impossible de joindre l&apos;écran Wayland %1</source>
        <translation>Wayland-Display %1 nicht erreichbar</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>impossible de joindre l&apos;écran Wayland %1 (%2)</source>
        <extracomment>%2 is the system&apos;s own reason, in English (&quot;No such file or directory&quot;).</extracomment>
        <translation>Wayland-Display %1 nicht erreichbar (%2)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>aucun greffon de système de fenêtres %1 (d&apos;après QT_QPA_PLATFORM) ; il n&apos;y en a aucun</source>
        <extracomment>%1 is the plugin named in QT_QPA_PLATFORM, in quotes.</extracomment>
        <translation>kein Fenstersystem-Plugin %1 (aus QT_QPA_PLATFORM); es ist keines installiert</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>aucun greffon de système de fenêtres %1 (d&apos;après QT_QPA_PLATFORM) ; il y a %2</source>
        <extracomment>%1 is the plugin named in QT_QPA_PLATFORM, in quotes; %2 lists the plugins installed (&quot;eglfs, offscreen, xcb&quot;).</extracomment>
        <translation>kein Fenstersystem-Plugin %1 (aus QT_QPA_PLATFORM); verfügbare Plugins: %2</translation>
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
        <translation>Bahnen löschen</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Réinitialisation</source>
        <extracomment>A button&apos;s caption: it returns everything to the launch state. About twelve letters fit.</extracomment>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vue des orbites</source>
        <extracomment>The name of the picture where the orbits are drawn.</extracomment>
        <translation>Bahnansicht</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site web de Vostrelle</source>
        <extracomment>The name of the logo, a link to the program&apos;s web page.</extracomment>
        <translation>Website von Vostrelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers le haut</source>
        <translation>Schub nach oben</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers le bas</source>
        <translation>Schub nach unten</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers la gauche</source>
        <translation>Schub nach links</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers la droite</source>
        <translation>Schub nach rechts</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couleur du satellite 1 : jaune</source>
        <extracomment>The names of the coloured dots beside the radio buttons.</extracomment>
        <translation>Farbe von Satellit 1: gelb</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleur du satellite 2 : vert</source>
        <translation>Farbe von Satellit 2: grün</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleur du satellite 3 : rouge</source>
        <translation>Farbe von Satellit 3: rot</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carburant du satellite 1</source>
        <extracomment>The names of the fuel gauges.</extracomment>
        <translation>Treibstoff von Satellit 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carburant du satellite 2</source>
        <translation>Treibstoff von Satellit 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carburant du satellite 3</source>
        <translation>Treibstoff von Satellit 3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ouvre la page web du programme dans le navigateur.</source>
        <translation>Öffnet die Webseite des Programms im Browser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Satellite choisi.</source>
        <extracomment>The description of the label that names the selected satellite.</extracomment>
        <translation>Der ausgewählte Satellit.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choisit le satellite 1, en jaune.</source>
        <extracomment>The radio buttons&apos; descriptions.</extracomment>
        <translation>Wählt Satellit 1 (gelb) aus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choisit le satellite 2, en vert.</source>
        <translation>Wählt Satellit 2 (grün) aus.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choisit le satellite 3, en rouge.</source>
        <translation>Wählt Satellit 3 (rot) aus.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efface les traces des orbites, les satellites restent où ils sont.</source>
        <translation>Löscht die Bahnspuren. Die Satelliten bleiben, wo sie sind.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ramène tous les satellites au point de départ, hors vol, et remplit leur carburant.</source>
        <translation>Holt alle Satelliten aus dem Flug zurück zum Startpunkt und tankt sie voll.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Donne au satellite choisi une unité de vitesse vers le haut, pour une unité de son carburant.</source>
        <extracomment>What the thrust buttons do; a screen reader hears the selected satellite&apos;s state after it.</extracomment>
        <translation>Gibt dem ausgewählten Satelliten eine Einheit Geschwindigkeit nach oben und verbraucht dafür eine Einheit seines Treibstoffs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers le bas, pour une unité de son carburant.</source>
        <translation>Gibt dem ausgewählten Satelliten eine Einheit Geschwindigkeit nach unten und verbraucht dafür eine Einheit seines Treibstoffs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers la gauche, pour une unité de son carburant.</source>
        <translation>Gibt dem ausgewählten Satelliten eine Einheit Geschwindigkeit nach links und verbraucht dafür eine Einheit seines Treibstoffs.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers la droite, pour une unité de son carburant.</source>
        <translation>Gibt dem ausgewählten Satelliten eine Einheit Geschwindigkeit nach rechts und verbraucht dafür eine Einheit seines Treibstoffs.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Met en vol le satellite choisi.</source>
        <extracomment>What Start does; a screen reader hears the selected satellite&apos;s state after it.</extracomment>
        <translation>Startet den ausgewählten Satelliten.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Commandes</source>
        <extracomment>The name of the control panel.</extracomment>
        <translation>Steuerung</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choix du satellite</source>
        <extracomment>The name of the group of the three radio buttons.</extracomment>
        <translation>Satellitenauswahl</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <location filename="../../toolkit/application.cpp" line="+251"/>
        <source>Erreur inconnue</source>
        <translation>Unbekannter Fehler</translation>
    </message>
    <message>
        <location filename="../../toolkit/exception.h" line="+23"/>
        <source>Ressource %1 introuvable</source>
        <translation>Ressource %1 nicht gefunden</translation>
    </message>
</context>
</TS>
