<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>ScaleSettings</name>
    <message>
        <location filename="../../platform/scalesettings.cpp" line="+57"/>
        <source>un nombre de %1 à %2</source>
        <extracomment>What a scale setting must be; it ends the warning below, as its %3.</extracomment>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>des facteurs de %1 à %2, séparés par « ; », chacun peut-être après un nom d&apos;écran et « = »</source>
        <translation>factors from %1 to %2, separated by &quot;;&quot;, each optionally preceded by a screen name and &quot;=&quot;</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>un nombre entier de points par pouce de %1 à %2</source>
        <translation>a whole number of dots per inch from %1 to %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1=&quot;%2&quot; ignoré : ce doit être %3</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot;: %1 the variable&apos;s name, %2 its value, %3 what it must be (&quot;un nombre de 0,125 à 8&quot;).</extracomment>
        <translation>%1=&quot;%2&quot; ignored: it must be %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>les réglages d&apos;échelle font ensemble chaque pixel large de %1 pixels de l&apos;écran ; la fenêtre en supporte de %2 à %3</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot; before the program ends: %1 the window&apos;s pixels in screen pixels, %2 and %3 the smallest and largest the window supports.</extracomment>
        <translation>the scale settings together make each pixel %1 device pixels wide on the screen; the window supports only %2 to %3</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../../controls/commands.cpp" line="+31"/>
        <source>%1 n&apos;a plus de carburant.</source>
        <extracomment>Said when a thrust finds the selected satellite&apos;s fuel used up.</extracomment>
        <translation>%1 is out of fuel.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2.</source>
        <extracomment>Said after a thrust: %1 the satellite&apos;s name, %2 the fuel it has left (&quot;29 unités de carburant&quot;).</extracomment>
        <translation>%1, %2 left.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 est déjà en vol.</source>
        <extracomment>Said when Start is pressed for a satellite that is flying already.</extracomment>
        <translation>%1 is already in flight.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 est lancé.</source>
        <extracomment>Said when Start has put the selected satellite in flight.</extracomment>
        <translation>%1 has been launched.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Les traces des orbites sont effacées.</source>
        <extracomment>Said when the &quot;Efface orbites&quot; button has cleared the trails.</extracomment>
        <translation>The orbit trails have been cleared.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Réinitialisation. Les satellites attendent au point de départ, le carburant plein.</source>
        <extracomment>Said when the &quot;Réinitialisation&quot; button has returned everything to the launch state.</extracomment>
        <translation>Reset. The satellites are waiting at the launch point with full tanks.</translation>
    </message>
    <message>
        <location filename="../../orbit/mvtsat.cpp" line="+61"/>
        <source>%1 sort de la vue, %2.</source>
        <extracomment>A satellite flies beyond the edges of the orbit view: %1 its name, %2 the side of the Earth it is on (&quot;à droite de la Terre&quot;).</extracomment>
        <translation>%1 goes out of view, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 revient dans la vue, %2.</source>
        <extracomment>A satellite comes back within the orbit view: %1 its name, %2 the side of the Earth it is on (&quot;à droite de la Terre&quot;).</extracomment>
        <translation>%1 is back in view, %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 s&apos;est écrasé sur la Terre, %2.</source>
        <extracomment>Said at a crash: %1 the satellite&apos;s name, %2 where it hit the Earth (&quot;à droite&quot;).</extracomment>
        <translation>%1 has crashed into the Earth %2.</translation>
    </message>
    <message>
        <location filename="../../shell/spoken.cpp" line="+27"/>
        <source>Sat %1</source>
        <extracomment>A satellite&apos;s name in the sentences spoken; %1 is its number. The label under the radio buttons shows the same name.</extracomment>
        <translation>Sat %1</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>au-dessus</source>
        <comment>where from the Earth</comment>
        <translation>above</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous</source>
        <comment>where from the Earth</comment>
        <translation>below</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche</source>
        <comment>where from the Earth</comment>
        <translation>to the left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite</source>
        <comment>where from the Earth</comment>
        <translation>to the right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche</source>
        <comment>where from the Earth</comment>
        <translation>above and to the left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite</source>
        <comment>where from the Earth</comment>
        <translation>above and to the right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche</source>
        <comment>where from the Earth</comment>
        <translation>below and to the left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite</source>
        <comment>where from the Earth</comment>
        <translation>below and to the right</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>au centre</source>
        <comment>where from the Earth</comment>
        <translation>at the centre</translation>
    </message>
    <message numerus="yes">
        <location line="-47"/>
        <source>%n unité(s) de carburant</source>
        <extracomment>A satellite&apos;s fuel; each thrust uses one unit.</extracomment>
        <translation>
            <numerusform>%n unit of fuel</numerusform>
            <numerusform>%n units of fuel</numerusform>
        </translation>
    </message>
    <message>
        <location line="+70"/>
        <source>au-dessus de la Terre</source>
        <translation>above the Earth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous de la Terre</source>
        <translation>below the Earth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche de la Terre</source>
        <translation>to the left of the Earth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite de la Terre</source>
        <translation>to the right of the Earth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche de la Terre</source>
        <translation>above and to the left of the Earth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite de la Terre</source>
        <translation>above and to the right of the Earth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche de la Terre</source>
        <translation>below and to the left of the Earth</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite de la Terre</source>
        <translation>below and to the right of the Earth</translation>
    </message>
    <message numerus="yes">
        <location line="+41"/>
        <source>%1 est en vol, à %n pixel(s) du centre de la Terre, %2, %3.</source>
        <extracomment>A satellite&apos;s state: %1 its name, %n its distance, %2 the side of the Earth it is on (&quot;au-dessus et à droite&quot;), %3 its fuel (&quot;30 unités de carburant&quot;).</extracomment>
        <translation>
            <numerusform>%1 is in flight, %Ln pixel from the centre of the Earth, %2, with %3.</numerusform>
            <numerusform>%1 is in flight, %Ln pixels from the centre of the Earth, %2, with %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 est en vol hors de la vue, à %n pixel(s) du centre de la Terre, %2, %3.</source>
        <extracomment>The same, for a satellite that has flown beyond the edges of the orbit view.</extracomment>
        <translation>
            <numerusform>%1 is in flight out of view, %Ln pixel from the centre of the Earth, %2, with %3.</numerusform>
            <numerusform>%1 is in flight out of view, %Ln pixels from the centre of the Earth, %2, with %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="-53"/>
        <source>au centre de la Terre</source>
        <translation>at the centre of the Earth</translation>
    </message>
    <message>
        <location line="+62"/>
        <source>%1 s&apos;est écrasé sur la Terre, %2, %3.</source>
        <extracomment>A satellite&apos;s state: %1 its name, %2 where it hit the Earth (&quot;à droite&quot;), %3 its fuel.</extracomment>
        <translation>%1 has crashed into the Earth %2, with %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 attend au point de départ, %2.</source>
        <extracomment>A satellite&apos;s state before its launch: %1 its name, %2 its fuel (&quot;30 unités de carburant&quot;).</extracomment>
        <translation>%1 is waiting at the launch point with %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>La Terre au centre, les satellites et les traces de leurs orbites.</source>
        <extracomment>The orbit view&apos;s description, followed by one sentence for each satellite.</extracomment>
        <translation>The Earth at the centre, the satellites and the trails of their orbits.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Aucun satellite n&apos;est choisi. Depuis Start, la flèche droite choisit Sat 1, puis les flèches passent d&apos;un satellite à l&apos;autre.</source>
        <extracomment>Said when Start or a thrust finds no satellite selected. &quot;Start&quot; and &quot;Sat 1&quot; are the button&apos;s and the satellite&apos;s names as the window shows them.</extracomment>
        <translation>No satellite is selected. From the Start button, press the Right arrow key to select Sat 1. The arrow keys then move from one satellite to the next.</translation>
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
            <numerusform>%Ln unit left, %1 when full. Each thrust uses one.</numerusform>
            <numerusform>%Ln units left, %1 when full. Each thrust uses one.</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../../shell/spoken.cpp" line="-97"/>
        <source>au-dessus</source>
        <comment>where it hit the Earth</comment>
        <translation>at the top</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous</source>
        <comment>where it hit the Earth</comment>
        <translation>at the bottom</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>on the left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>on the right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>at the top left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>at the top right</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>at the bottom left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>at the bottom right</translation>
    </message>
    <message>
        <location line="-8"/>
        <source>au centre</source>
        <comment>where it hit the Earth</comment>
        <translation>at the centre</translation>
    </message>
</context>
<context>
    <name>StartWatch</name>
    <message>
        <location filename="../../platform/startcheck.cpp" line="+42"/>
        <source>impossible de joindre l&apos;écran Wayland %1 : XDG_RUNTIME_DIR n&apos;est pas défini</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot; when the program cannot start; %1 is the display&apos;s name in quotes. The other messages of this context too.</extracomment>
        <translation>cannot reach the Wayland display %1: XDG_RUNTIME_DIR is not set</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>impossible d&apos;ouvrir l&apos;écran X : DISPLAY n&apos;est pas défini</source>
        <translation>cannot open the X display: DISPLAY is not set</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : ce n&apos;est pas un nom d&apos;écran</source>
        <translation>cannot open the X display %1: not a valid display name</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : aucun serveur X n&apos;y répond, ou il refuse la connexion, ou il n&apos;a pas d&apos;écran %2</source>
        <extracomment>%2 is the number of the screen that the display&apos;s name asks for (&quot;:7.1&quot;).</extracomment>
        <translation>cannot open the X display %1: no X server is running there, or it refused the connection, or it has no screen %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : aucun serveur X n&apos;y répond, ou il refuse la connexion</source>
        <translation>cannot open the X display %1: no X server is running there, or it refused the connection</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>impossible de joindre l&apos;écran Wayland %1</source>
        <translation>cannot reach the Wayland display %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>impossible de joindre l&apos;écran Wayland %1 (%2)</source>
        <extracomment>%2 is the system&apos;s own reason, in English (&quot;No such file or directory&quot;).</extracomment>
        <translation>cannot reach the Wayland display %1 (%2)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>aucun greffon de système de fenêtres %1 (d&apos;après QT_QPA_PLATFORM) ; il n&apos;y en a aucun</source>
        <extracomment>%1 is the plugin named in QT_QPA_PLATFORM, in quotes.</extracomment>
        <translation>no window system plugin %1 (from QT_QPA_PLATFORM); none are installed</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>aucun greffon de système de fenêtres %1 (d&apos;après QT_QPA_PLATFORM) ; il y a %2</source>
        <extracomment>%1 is the plugin named in QT_QPA_PLATFORM, in quotes; %2 lists the plugins installed (&quot;eglfs, offscreen, xcb&quot;).</extracomment>
        <translation>no window system plugin %1 (from QT_QPA_PLATFORM); available plugins: %2</translation>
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
        <translation>Clear orbits</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Réinitialisation</source>
        <extracomment>A button&apos;s caption: it returns everything to the launch state. About twelve letters fit.</extracomment>
        <translation>Reset</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vue des orbites</source>
        <extracomment>The name of the picture where the orbits are drawn.</extracomment>
        <translation>Orbit view</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site web de Vostrelle</source>
        <extracomment>The name of the logo, a link to the program&apos;s web page.</extracomment>
        <translation>Vostrelle website</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers le haut</source>
        <translation>Thrust up</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers le bas</source>
        <translation>Thrust down</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers la gauche</source>
        <translation>Thrust left</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers la droite</source>
        <translation>Thrust right</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couleur du satellite 1 : jaune</source>
        <extracomment>The names of the coloured dots beside the radio buttons.</extracomment>
        <translation>Satellite 1 colour: yellow</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleur du satellite 2 : vert</source>
        <translation>Satellite 2 colour: green</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleur du satellite 3 : rouge</source>
        <translation>Satellite 3 colour: red</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carburant du satellite 1</source>
        <extracomment>The names of the fuel gauges.</extracomment>
        <translation>Satellite 1 fuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carburant du satellite 2</source>
        <translation>Satellite 2 fuel</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carburant du satellite 3</source>
        <translation>Satellite 3 fuel</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ouvre la page web du programme dans le navigateur.</source>
        <translation>Opens the program&apos;s web page in the browser.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Satellite choisi.</source>
        <extracomment>The description of the label that names the selected satellite.</extracomment>
        <translation>The selected satellite.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choisit le satellite 1, en jaune.</source>
        <extracomment>The radio buttons&apos; descriptions.</extracomment>
        <translation>Selects satellite 1 (yellow).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choisit le satellite 2, en vert.</source>
        <translation>Selects satellite 2 (green).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choisit le satellite 3, en rouge.</source>
        <translation>Selects satellite 3 (red).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efface les traces des orbites, les satellites restent où ils sont.</source>
        <translation>Clears the orbit trails. The satellites stay where they are.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ramène tous les satellites au point de départ, hors vol, et remplit leur carburant.</source>
        <translation>Brings all the satellites back to the launch point, out of flight, and refuels them.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Donne au satellite choisi une unité de vitesse vers le haut, pour une unité de son carburant.</source>
        <extracomment>What the thrust buttons do; a screen reader hears the selected satellite&apos;s state after it.</extracomment>
        <translation>Gives the selected satellite one unit of speed upwards, using one unit of its fuel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers le bas, pour une unité de son carburant.</source>
        <translation>Gives the selected satellite one unit of speed downwards, using one unit of its fuel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers la gauche, pour une unité de son carburant.</source>
        <translation>Gives the selected satellite one unit of speed to the left, using one unit of its fuel.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers la droite, pour une unité de son carburant.</source>
        <translation>Gives the selected satellite one unit of speed to the right, using one unit of its fuel.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Met en vol le satellite choisi.</source>
        <extracomment>What Start does; a screen reader hears the selected satellite&apos;s state after it.</extracomment>
        <translation>Launches the selected satellite.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Commandes</source>
        <extracomment>The name of the control panel.</extracomment>
        <translation>Controls</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choix du satellite</source>
        <extracomment>The name of the group of the three radio buttons.</extracomment>
        <translation>Satellite selection</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <location filename="../../toolkit/application.cpp" line="+251"/>
        <source>Erreur inconnue</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <location filename="../../toolkit/exception.h" line="+23"/>
        <source>Ressource %1 introuvable</source>
        <translation>Resource %1 not found</translation>
    </message>
</context>
</TS>
