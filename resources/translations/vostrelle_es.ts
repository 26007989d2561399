<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es" sourcelanguage="fr_FR">
<context>
    <name>ScaleSettings</name>
    <message>
        <location filename="../../platform/scalesettings.cpp" line="+57"/>
        <source>un nombre de %1 à %2</source>
        <extracomment>What a scale setting must be; it ends the warning below, as its %3.</extracomment>
        <translation>un número de %1 a %2</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>des facteurs de %1 à %2, séparés par « ; », chacun peut-être après un nom d&apos;écran et « = »</source>
        <translation>factores de %1 a %2, separados por «;», cada uno precedido opcionalmente por un nombre de pantalla y «=»</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>un nombre entier de points par pouce de %1 à %2</source>
        <translation>un número entero de puntos por pulgada de %1 a %2</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>%1=&quot;%2&quot; ignoré : ce doit être %3</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot;: %1 the variable&apos;s name, %2 its value, %3 what it must be (&quot;un nombre de 0,125 à 8&quot;).</extracomment>
        <translation>%1=&quot;%2&quot; ignorado: debe ser %3</translation>
    </message>
    <message>
        <location line="+19"/>
        <source>les réglages d&apos;échelle font ensemble chaque pixel large de %1 pixels de l&apos;écran ; la fenêtre en supporte de %2 à %3</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot; before the program ends: %1 the window&apos;s pixels in screen pixels, %2 and %3 the smallest and largest the window supports.</extracomment>
        <translation>los ajustes de escala hacen juntos que cada píxel ocupe %1 píxeles de la pantalla; la ventana solo admite de %2 a %3</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <location filename="../../controls/commands.cpp" line="+31"/>
        <source>%1 n&apos;a plus de carburant.</source>
        <extracomment>Said when a thrust finds the selected satellite&apos;s fuel used up.</extracomment>
        <translation>%1 se ha quedado sin combustible.</translation>
    </message>
    <message>
        <location line="+8"/>
        <source>%1, %2.</source>
        <extracomment>Said after a thrust: %1 the satellite&apos;s name, %2 the fuel it has left (&quot;29 unités de carburant&quot;).</extracomment>
        <translation>%1, con %2.</translation>
    </message>
    <message>
        <location line="+42"/>
        <source>%1 est déjà en vol.</source>
        <extracomment>Said when Start is pressed for a satellite that is flying already.</extracomment>
        <translation>%1 ya está en vuelo.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>%1 est lancé.</source>
        <extracomment>Said when Start has put the selected satellite in flight.</extracomment>
        <translation>Se ha lanzado %1.</translation>
    </message>
    <message>
        <location line="+33"/>
        <source>Les traces des orbites sont effacées.</source>
        <extracomment>Said when the &quot;Efface orbites&quot; button has cleared the trails.</extracomment>
        <translation>Se han borrado los rastros de las órbitas.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Réinitialisation. Les satellites attendent au point de départ, le carburant plein.</source>
        <extracomment>Said when the &quot;Réinitialisation&quot; button has returned everything to the launch state.</extracomment>
        <translation>Reinicio. Los satélites esperan en el punto de lanzamiento con el depósito lleno.</translation>
    </message>
    <message>
        <location filename="../../orbit/mvtsat.cpp" line="+61"/>
        <source>%1 sort de la vue, %2.</source>
        <extracomment>A satellite flies beyond the edges of the orbit view: %1 its name, %2 the side of the Earth it is on (&quot;à droite de la Terre&quot;).</extracomment>
        <translation>%1 sale de la vista, %2.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 revient dans la vue, %2.</source>
        <extracomment>A satellite comes back within the orbit view: %1 its name, %2 the side of the Earth it is on (&quot;à droite de la Terre&quot;).</extracomment>
        <translation>%1 vuelve a la vista, %2.</translation>
    </message>
    <message>
        <location line="+22"/>
        <source>%1 s&apos;est écrasé sur la Terre, %2.</source>
        <extracomment>Said at a crash: %1 the satellite&apos;s name, %2 where it hit the Earth (&quot;à droite&quot;).</extracomment>
        <translation>%1 se ha estrellado contra la Tierra %2.</translation>
    </message>
    <message numerus="yes">
        <location filename="../../shell/spoken.cpp" line="+21"/>
        <source>%n unité(s) de carburant</source>
        <extracomment>A satellite&apos;s fuel; each thrust uses one unit.</extracomment>
        <translation>
            <numerusform>%n unidad de combustible</numerusform>
            <numerusform>%n unidades de combustible</numerusform>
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
        <translation>en el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus</source>
        <comment>where from the Earth</comment>
        <translation>arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous</source>
        <comment>where from the Earth</comment>
        <translation>abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche</source>
        <comment>where from the Earth</comment>
        <translation>a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite</source>
        <comment>where from the Earth</comment>
        <translation>a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche</source>
        <comment>where from the Earth</comment>
        <translation>arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite</source>
        <comment>where from the Earth</comment>
        <translation>arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche</source>
        <comment>where from the Earth</comment>
        <translation>abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite</source>
        <comment>where from the Earth</comment>
        <translation>abajo a la derecha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>au centre</source>
        <comment>where it hit the Earth</comment>
        <translation>en el centro</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus</source>
        <comment>where it hit the Earth</comment>
        <translation>por arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous</source>
        <comment>where it hit the Earth</comment>
        <translation>por abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>por la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>por la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>por arriba a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>por arriba a la derecha</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>por abajo a la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>por abajo a la derecha</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>au centre de la Terre</source>
        <translation>en el centro de la Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus de la Terre</source>
        <translation>encima de la Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous de la Terre</source>
        <translation>debajo de la Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à gauche de la Terre</source>
        <translation>a la izquierda de la Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>à droite de la Terre</source>
        <translation>a la derecha de la Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à gauche de la Terre</source>
        <translation>encima y a la izquierda de la Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessus et à droite de la Terre</source>
        <translation>encima y a la derecha de la Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à gauche de la Terre</source>
        <translation>debajo y a la izquierda de la Tierra</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>au-dessous et à droite de la Terre</source>
        <translation>debajo y a la derecha de la Tierra</translation>
    </message>
    <message numerus="yes">
        <location line="+41"/>
        <source>%1 est en vol, à %n pixel(s) du centre de la Terre, %2, %3.</source>
        <extracomment>A satellite&apos;s state: %1 its name, %n its distance, %2 the side of the Earth it is on (&quot;au-dessus et à droite&quot;), %3 its fuel (&quot;30 unités de carburant&quot;).</extracomment>
        <translation>
            <numerusform>%1 está en vuelo, a %Ln píxel del centro de la Tierra, %2, con %3.</numerusform>
            <numerusform>%1 está en vuelo, a %Ln píxeles del centro de la Tierra, %2, con %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 est en vol hors de la vue, à %n pixel(s) du centre de la Terre, %2, %3.</source>
        <extracomment>The same, for a satellite that has flown beyond the edges of the orbit view.</extracomment>
        <translation>
            <numerusform>%1 está en vuelo fuera de la vista, a %Ln píxel del centro de la Tierra, %2, con %3.</numerusform>
            <numerusform>%1 está en vuelo fuera de la vista, a %Ln píxeles del centro de la Tierra, %2, con %3.</numerusform>
        </translation>
    </message>
    <message>
        <location line="+9"/>
        <source>%1 s&apos;est écrasé sur la Terre, %2, %3.</source>
        <extracomment>A satellite&apos;s state: %1 its name, %2 where it hit the Earth (&quot;à droite&quot;), %3 its fuel.</extracomment>
        <translation>%1 se ha estrellado contra la Tierra %2, con %3.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>%1 attend au point de départ, %2.</source>
        <extracomment>A satellite&apos;s state before its launch: %1 its name, %2 its fuel (&quot;30 unités de carburant&quot;).</extracomment>
        <translation>%1 espera en el punto de lanzamiento con %2.</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>La Terre au centre, les satellites et les traces de leurs orbites.</source>
        <extracomment>The orbit view&apos;s description, followed by one sentence for each satellite.</extracomment>
        <translation>La Tierra en el centro, los satélites y los rastros de sus órbitas.</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>Aucun satellite n&apos;est choisi. Depuis Start, la flèche droite choisit Sat 1, puis les flèches passent d&apos;un satellite à l&apos;autre.</source>
        <extracomment>Said when Start or a thrust finds no satellite selected. &quot;Start&quot; and &quot;Sat 1&quot; are the button&apos;s and the satellite&apos;s names as the window shows them.</extracomment>
        <translation>No hay ningún satélite seleccionado. Desde el botón Start, pulse la tecla de flecha derecha para seleccionar Sat 1. Después, las flechas pasan de un satélite a otro.</translation>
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
            <numerusform>Queda %Ln unidad, %1 con el depósito lleno. Cada impulso gasta una.</numerusform>
            <numerusform>Quedan %Ln unidades, %1 con el depósito lleno. Cada impulso gasta una.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>StartWatch</name>
    <message>
        <location filename="../../platform/startcheck.cpp" line="+42"/>
        <source>impossible de joindre l&apos;écran Wayland %1 : XDG_RUNTIME_DIR n&apos;est pas défini</source>
        <extracomment>Printed on the terminal after &quot;vostrelle: &quot; when the program cannot start; %1 is the display&apos;s name in quotes. The other messages of this context too.</extracomment>
        <translation>no se puede conectar con la pantalla Wayland %1: XDG_RUNTIME_DIR no está definida</translation>
    </message>
    <message>
        <location line="+14"/>
        <source>impossible d&apos;ouvrir l&apos;écran X : DISPLAY n&apos;est pas défini</source>
        <translation>no se puede abrir la pantalla X: DISPLAY no está definida</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : ce n&apos;est pas un nom d&apos;écran</source>
        <translation>no se puede abrir la pantalla X %1: no es un nombre de pantalla válido</translation>
    </message>
    <message>
        <location line="+5"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : aucun serveur X n&apos;y répond, ou il refuse la connexion, ou il n&apos;a pas d&apos;écran %2</source>
        <extracomment>%2 is the number of the screen that the display&apos;s name asks for (&quot;:7.1&quot;).</extracomment>
        <translation>no se puede abrir la pantalla X %1: no hay ningún servidor X en ejecución allí, o ha rechazado la conexión, o no tiene la pantalla %2</translation>
    </message>
    <message>
        <location line="+6"/>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : aucun serveur X n&apos;y répond, ou il refuse la connexion</source>
        <translation>no se puede abrir la pantalla X %1: no hay ningún servidor X en ejecución allí, o ha rechazado la conexión</translation>
    </message>
    <message>
        <location line="+15"/>
        <source>impossible de joindre l&apos;écran Wayland %1</source>
        <translation>no se puede conectar con la pantalla Wayland %1</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>impossible de joindre l&apos;écran Wayland %1 (%2)</source>
        <extracomment>%2 is the system&apos;s own reason, in English (&quot;No such file or directory&quot;).</extracomment>
        <translation>no se puede conectar con la pantalla Wayland %1 (%2)</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>aucun greffon de système de fenêtres %1 (d&apos;après QT_QPA_PLATFORM) ; il n&apos;y en a aucun</source>
        <extracomment>%1 is the plugin named in QT_QPA_PLATFORM, in quotes.</extracomment>
        <translation>no hay ningún complemento de sistema de ventanas %1 (según QT_QPA_PLATFORM); no hay ninguno instalado</translation>
    </message>
    <message>
        <location line="+7"/>
        <source>aucun greffon de système de fenêtres %1 (d&apos;après QT_QPA_PLATFORM) ; il y a %2</source>
        <extracomment>%1 is the plugin named in QT_QPA_PLATFORM, in quotes; %2 lists the plugins installed (&quot;eglfs, offscreen, xcb&quot;).</extracomment>
        <translation>no hay ningún complemento de sistema de ventanas %1 (según QT_QPA_PLATFORM); complementos disponibles: %2</translation>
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
        <translation>Borrar órbitas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Réinitialisation</source>
        <extracomment>A button&apos;s caption: it returns everything to the launch state. About twelve letters fit.</extracomment>
        <translation>Reiniciar</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Vue des orbites</source>
        <extracomment>The name of the picture where the orbits are drawn.</extracomment>
        <translation>Vista de las órbitas</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Site web de Vostrelle</source>
        <extracomment>The name of the logo, a link to the program&apos;s web page.</extracomment>
        <translation>Sitio web de Vostrelle</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers le haut</source>
        <translation>Impulso hacia arriba</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers le bas</source>
        <translation>Impulso hacia abajo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers la gauche</source>
        <translation>Impulso hacia la izquierda</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Poussée vers la droite</source>
        <translation>Impulso hacia la derecha</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Couleur du satellite 1 : jaune</source>
        <extracomment>The names of the coloured dots beside the radio buttons.</extracomment>
        <translation>Color del satélite 1: amarillo</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleur du satellite 2 : vert</source>
        <translation>Color del satélite 2: verde</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Couleur du satellite 3 : rouge</source>
        <translation>Color del satélite 3: rojo</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Carburant du satellite 1</source>
        <extracomment>The names of the fuel gauges.</extracomment>
        <translation>Combustible del satélite 1</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carburant du satellite 2</source>
        <translation>Combustible del satélite 2</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Carburant du satellite 3</source>
        <translation>Combustible del satélite 3</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Ouvre la page web du programme dans le navigateur.</source>
        <translation>Abre la página web del programa en el navegador.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Satellite choisi.</source>
        <extracomment>The description of the label that names the selected satellite.</extracomment>
        <translation>El satélite seleccionado.</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choisit le satellite 1, en jaune.</source>
        <extracomment>The radio buttons&apos; descriptions.</extracomment>
        <translation>Selecciona el satélite 1 (amarillo).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choisit le satellite 2, en vert.</source>
        <translation>Selecciona el satélite 2 (verde).</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Choisit le satellite 3, en rouge.</source>
        <translation>Selecciona el satélite 3 (rojo).</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Efface les traces des orbites, les satellites restent où ils sont.</source>
        <translation>Borra los rastros de las órbitas. Los satélites se quedan donde están.</translation>
    </message>
    <message>
        <location line="+1"/>
        <source>Ramène tous les satellites au point de départ, hors vol, et remplit leur carburant.</source>
        <translation>Detiene el vuelo de todos los satélites, los devuelve al punto de lanzamiento y llena su depósito.</translation>
    </message>
    <message>
        <location line="+11"/>
        <source>Donne au satellite choisi une unité de vitesse vers le haut, pour une unité de son carburant.</source>
        <extracomment>What the thrust buttons do; a screen reader hears the selected satellite&apos;s state after it.</extracomment>
        <translation>Da al satélite seleccionado una unidad de velocidad hacia arriba, gastando una unidad de su combustible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers le bas, pour une unité de son carburant.</source>
        <translation>Da al satélite seleccionado una unidad de velocidad hacia abajo, gastando una unidad de su combustible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers la gauche, pour une unité de son carburant.</source>
        <translation>Da al satélite seleccionado una unidad de velocidad hacia la izquierda, gastando una unidad de su combustible.</translation>
    </message>
    <message>
        <location line="+3"/>
        <source>Donne au satellite choisi une unité de vitesse vers la droite, pour une unité de son carburant.</source>
        <translation>Da al satélite seleccionado una unidad de velocidad hacia la derecha, gastando una unidad de su combustible.</translation>
    </message>
    <message>
        <location line="+4"/>
        <source>Met en vol le satellite choisi.</source>
        <extracomment>What Start does; a screen reader hears the selected satellite&apos;s state after it.</extracomment>
        <translation>Lanza el satélite seleccionado.</translation>
    </message>
    <message>
        <location line="+24"/>
        <source>Commandes</source>
        <extracomment>The name of the control panel.</extracomment>
        <translation>Controles</translation>
    </message>
    <message>
        <location line="+2"/>
        <source>Choix du satellite</source>
        <extracomment>The name of the group of the three radio buttons.</extracomment>
        <translation>Selección de satélite</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <location filename="../../toolkit/application.cpp" line="+251"/>
        <source>Erreur inconnue</source>
        <translation>Error desconocido</translation>
    </message>
    <message>
        <location filename="../../toolkit/exception.h" line="+23"/>
        <source>Ressource %1 introuvable</source>
        <translation>No se encuentra el recurso %1</translation>
    </message>
</context>
</TS>
