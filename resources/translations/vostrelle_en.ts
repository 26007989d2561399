<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en" sourcelanguage="fr_FR">
<context>
    <name>ScaleSettings</name>
    <message>
        <source>un nombre de %1 à %2</source>
        <translation>a number from %1 to %2</translation>
    </message>
    <message>
        <source>des facteurs de %1 à %2, séparés par « ; », chacun peut-être après un nom d&apos;écran et « = »</source>
        <translation>factors from %1 to %2, separated by &quot;;&quot;, each perhaps after a screen name and &quot;=&quot;</translation>
    </message>
    <message>
        <source>un nombre entier de points par pouce de %1 à %2</source>
        <translation>a whole number of dots per inch from %1 to %2</translation>
    </message>
    <message>
        <source>%1=&quot;%2&quot; ignoré : ce doit être %3</source>
        <translation>%1=&quot;%2&quot; ignored: it must be %3</translation>
    </message>
    <message>
        <source>les réglages d&apos;échelle font ensemble chaque pixel large de %1 pixels de l&apos;écran ; la fenêtre en supporte de %2 à %3</source>
        <translation>the scale settings together make each pixel %1 device pixels wide on the screen; from %2 to %3 can carry the window</translation>
    </message>
</context>
<context>
    <name>Spoken</name>
    <message>
        <source>%1 n&apos;a plus de carburant.</source>
        <translation>%1 is out of fuel.</translation>
    </message>
    <message>
        <source>%1, %2.</source>
        <translation>%1, %2 left.</translation>
    </message>
    <message>
        <source>%1 est déjà en vol.</source>
        <translation>%1 is already in flight.</translation>
    </message>
    <message>
        <source>%1 est lancé.</source>
        <translation>%1 is launched.</translation>
    </message>
    <message>
        <source>Les traces des orbites sont effacées.</source>
        <translation>The orbit trails are cleared.</translation>
    </message>
    <message>
        <source>Réinitialisation. Les satellites attendent au point de départ, le carburant plein.</source>
        <translation>Reset. The satellites are waiting at the launch point with full tanks.</translation>
    </message>
    <message>
        <source>%1 sort de la vue, %2.</source>
        <translation>%1 leaves the view, %2.</translation>
    </message>
    <message>
        <source>%1 revient dans la vue, %2.</source>
        <translation>%1 comes back into the view, %2.</translation>
    </message>
    <message>
        <source>%1 s&apos;est écrasé sur la Terre, %2.</source>
        <translation>%1 crashed into the Earth %2.</translation>
    </message>
    <message numerus="yes">
        <source>%n unités</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unité</source>
        <translation>
            <numerusform>%n unit</numerusform>
            <numerusform>%n units</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unités de carburant</source>
        <translation>
            <numerusform>%n unit of fuel</numerusform>
            <numerusform>%n units of fuel</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n unité de carburant</source>
        <translation>
            <numerusform>%n unit of fuel</numerusform>
            <numerusform>%n units of fuel</numerusform>
        </translation>
    </message>
    <message>
        <source>Sat %1</source>
        <translation>Sat %1</translation>
    </message>
    <message>
        <source>au-dessus</source>
        <comment>where from the Earth</comment>
        <translation>above</translation>
    </message>
    <message>
        <source>au-dessous</source>
        <comment>where from the Earth</comment>
        <translation>below</translation>
    </message>
    <message>
        <source>à gauche</source>
        <comment>where from the Earth</comment>
        <translation>to the left</translation>
    </message>
    <message>
        <source>à droite</source>
        <comment>where from the Earth</comment>
        <translation>to the right</translation>
    </message>
    <message>
        <source>au-dessus et à gauche</source>
        <comment>where from the Earth</comment>
        <translation>above and to the left</translation>
    </message>
    <message>
        <source>au-dessus et à droite</source>
        <comment>where from the Earth</comment>
        <translation>above and to the right</translation>
    </message>
    <message>
        <source>au-dessous et à gauche</source>
        <comment>where from the Earth</comment>
        <translation>below and to the left</translation>
    </message>
    <message>
        <source>au-dessous et à droite</source>
        <comment>where from the Earth</comment>
        <translation>below and to the right</translation>
    </message>
    <message>
        <source>au centre</source>
        <comment>where from the Earth</comment>
        <translation>at the centre</translation>
    </message>
    <message>
        <source>au-dessus de la Terre</source>
        <translation>above the Earth</translation>
    </message>
    <message>
        <source>au-dessous de la Terre</source>
        <translation>below the Earth</translation>
    </message>
    <message>
        <source>à gauche de la Terre</source>
        <translation>to the left of the Earth</translation>
    </message>
    <message>
        <source>à droite de la Terre</source>
        <translation>to the right of the Earth</translation>
    </message>
    <message>
        <source>au-dessus et à gauche de la Terre</source>
        <translation>above and to the left of the Earth</translation>
    </message>
    <message>
        <source>au-dessus et à droite de la Terre</source>
        <translation>above and to the right of the Earth</translation>
    </message>
    <message>
        <source>au-dessous et à gauche de la Terre</source>
        <translation>below and to the left of the Earth</translation>
    </message>
    <message>
        <source>au-dessous et à droite de la Terre</source>
        <translation>below and to the right of the Earth</translation>
    </message>
    <message>
        <source>au centre de la Terre</source>
        <translation>at the centre of the Earth</translation>
    </message>
    <message numerus="yes">
        <source>%1 est en vol, à %n pixels du centre de la Terre, %2, %3.</source>
        <translation>
            <numerusform>%1 is in flight, %Ln pixel from the centre of the Earth, %2, with %3.</numerusform>
            <numerusform>%1 is in flight, %Ln pixels from the centre of the Earth, %2, with %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%1 est en vol hors de la vue, à %n pixels du centre de la Terre, %2, %3.</source>
        <translation>
            <numerusform>%1 is in flight outside the view, %Ln pixel from the centre of the Earth, %2, with %3.</numerusform>
            <numerusform>%1 is in flight outside the view, %Ln pixels from the centre of the Earth, %2, with %3.</numerusform>
        </translation>
    </message>
    <message>
        <source>%1 s&apos;est écrasé sur la Terre, %2, %3.</source>
        <translation>%1 has crashed into the Earth %2, with %3.</translation>
    </message>
    <message>
        <source>%1 attend au point de départ, %2.</source>
        <translation>%1 is waiting at the launch point, with %2.</translation>
    </message>
    <message>
        <source>La Terre au centre, les satellites et les traces de leurs orbites.</source>
        <translation>The Earth in the centre, the satellites and the trails of their orbits.</translation>
    </message>
    <message>
        <source>Aucun satellite n&apos;est choisi. Depuis Start, la flèche droite choisit Sat 1, puis les flèches passent d&apos;un satellite à l&apos;autre.</source>
        <translation>No satellite is chosen. From Start, the right arrow key chooses Sat 1, then the arrow keys move from one satellite to the next.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>what a command does, then how the chosen satellite stands</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>%1 qui restent, %2 au plein. Chaque poussée en prend une.</source>
        <translation>%1 left, %2 when full. Each thrust uses one.</translation>
    </message>
    <message>
        <source>au-dessus</source>
        <comment>where it hit the Earth</comment>
        <translation>at the top</translation>
    </message>
    <message>
        <source>au-dessous</source>
        <comment>where it hit the Earth</comment>
        <translation>at the bottom</translation>
    </message>
    <message>
        <source>à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>on the left</translation>
    </message>
    <message>
        <source>à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>on the right</translation>
    </message>
    <message>
        <source>au-dessus et à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>at the top left</translation>
    </message>
    <message>
        <source>au-dessus et à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>at the top right</translation>
    </message>
    <message>
        <source>au-dessous et à gauche</source>
        <comment>where it hit the Earth</comment>
        <translation>at the bottom left</translation>
    </message>
    <message>
        <source>au-dessous et à droite</source>
        <comment>where it hit the Earth</comment>
        <translation>at the bottom right</translation>
    </message>
    <message>
        <source>au centre</source>
        <comment>where it hit the Earth</comment>
        <translation>at the centre</translation>
    </message>
</context>
<context>
    <name>StartWatch</name>
    <message>
        <source>impossible de joindre l&apos;écran Wayland %1 : XDG_RUNTIME_DIR n&apos;est pas défini</source>
        <translation>cannot reach the Wayland display %1: XDG_RUNTIME_DIR is not set</translation>
    </message>
    <message>
        <source>impossible d&apos;ouvrir l&apos;écran X : DISPLAY n&apos;est pas défini</source>
        <translation>cannot open the X display: DISPLAY is not set</translation>
    </message>
    <message>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : ce n&apos;est pas un nom d&apos;écran</source>
        <translation>cannot open the X display %1: not a display name</translation>
    </message>
    <message>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : aucun serveur X n&apos;y répond, ou il refuse la connexion, ou il n&apos;a pas d&apos;écran %2</source>
        <translation>cannot open the X display %1: no X server answers there, or it refuses the connection, or it has no screen %2</translation>
    </message>
    <message>
        <source>impossible d&apos;ouvrir l&apos;écran X %1 : aucun serveur X n&apos;y répond, ou il refuse la connexion</source>
        <translation>cannot open the X display %1: no X server answers there, or it refuses the connection</translation>
    </message>
    <message>
        <source>impossible de joindre l&apos;écran Wayland %1</source>
        <translation>cannot reach the Wayland display %1</translation>
    </message>
    <message>
        <source>impossible de joindre l&apos;écran Wayland %1 (%2)</source>
        <translation>cannot reach the Wayland display %1 (%2)</translation>
    </message>
    <message>
        <source>aucun greffon de système de fenêtres %1 (d&apos;après QT_QPA_PLATFORM) ; il n&apos;y en a aucun</source>
        <translation>no window system plugin %1 (from QT_QPA_PLATFORM); there are none</translation>
    </message>
    <message>
        <source>aucun greffon de système de fenêtres %1 (d&apos;après QT_QPA_PLATFORM) ; il y a %2</source>
        <translation>no window system plugin %1 (from QT_QPA_PLATFORM); there are %2</translation>
    </message>
    <message>
        <source>%1 ; %2</source>
        <comment>reasons</comment>
        <translation>%1; %2</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Sat 1</source>
        <comment>the label</comment>
        <translation>Sat 1</translation>
    </message>
    <message>
        <source>Sat 2</source>
        <comment>the label</comment>
        <translation>Sat 2</translation>
    </message>
    <message>
        <source>Sat 3</source>
        <comment>the label</comment>
        <translation>Sat 3</translation>
    </message>
    <message>
        <source>Vostrelle</source>
        <comment>the program&apos;s title</comment>
        <translation>Vostrelle</translation>
    </message>
    <message>
        <source>Vostrelle</source>
        <comment>the window&apos;s caption</comment>
        <translation>Vostrelle</translation>
    </message>
    <message>
        <source>No Sat</source>
        <comment>the label</comment>
        <translation>No Sat</translation>
    </message>
    <message>
        <source>Start</source>
        <translation>Start</translation>
    </message>
    <message>
        <source>Sat 1</source>
        <comment>a radio button</comment>
        <translation>Sat 1</translation>
    </message>
    <message>
        <source>Sat2</source>
        <comment>a radio button</comment>
        <translation>Sat2</translation>
    </message>
    <message>
        <source>sat3</source>
        <comment>a radio button</comment>
        <translation>sat3</translation>
    </message>
    <message>
        <source>Efface orbites</source>
        <translation>Clear orbits</translation>
    </message>
    <message>
        <source>Réinitialisation</source>
        <translation>Reset</translation>
    </message>
    <message>
        <source>Vue des orbites</source>
        <translation>Orbit view</translation>
    </message>
    <message>
        <source>Site web de Vostrelle</source>
        <translation>Vostrelle website</translation>
    </message>
    <message>
        <source>Poussée vers le haut</source>
        <translation>Thrust up</translation>
    </message>
    <message>
        <source>Poussée vers le bas</source>
        <translation>Thrust down</translation>
    </message>
    <message>
        <source>Poussée vers la gauche</source>
        <translation>Thrust left</translation>
    </message>
    <message>
        <source>Poussée vers la droite</source>
        <translation>Thrust right</translation>
    </message>
    <message>
        <source>Couleur du satellite 1 : jaune</source>
        <translation>Colour of satellite 1, yellow</translation>
    </message>
    <message>
        <source>Couleur du satellite 2 : vert</source>
        <translation>Colour of satellite 2, green</translation>
    </message>
    <message>
        <source>Couleur du satellite 3 : rouge</source>
        <translation>Colour of satellite 3, red</translation>
    </message>
    <message>
        <source>Carburant du satellite 1</source>
        <translation>Fuel of satellite 1</translation>
    </message>
    <message>
        <source>Carburant du satellite 2</source>
        <translation>Fuel of satellite 2</translation>
    </message>
    <message>
        <source>Carburant du satellite 3</source>
        <translation>Fuel of satellite 3</translation>
    </message>
    <message>
        <source>Ouvre la page web du programme dans le navigateur.</source>
        <translation>Opens the program&apos;s web page in the browser.</translation>
    </message>
    <message>
        <source>Satellite choisi.</source>
        <translation>Chosen satellite.</translation>
    </message>
    <message>
        <source>Choisit le satellite 1, en jaune.</source>
        <translation>Chooses satellite 1, in yellow.</translation>
    </message>
    <message>
        <source>Choisit le satellite 2, en vert.</source>
        <translation>Chooses satellite 2, in green.</translation>
    </message>
    <message>
        <source>Choisit le satellite 3, en rouge.</source>
        <translation>Chooses satellite 3, in red.</translation>
    </message>
    <message>
        <source>Efface les traces des orbites, les satellites restent où ils sont.</source>
        <translation>Clears the trails of the orbits, the satellites stay where they are.</translation>
    </message>
    <message>
        <source>Ramène tous les satellites au point de départ, hors vol, et remplit leur carburant.</source>
        <translation>Brings every satellite back to the launch point, out of flight, and fills up its fuel.</translation>
    </message>
    <message>
        <source>Donne au satellite choisi une unité de vitesse vers le haut, pour une unité de son carburant.</source>
        <translation>Gives the chosen satellite one unit of speed upwards, for one unit of its fuel.</translation>
    </message>
    <message>
        <source>Donne au satellite choisi une unité de vitesse vers le bas, pour une unité de son carburant.</source>
        <translation>Gives the chosen satellite one unit of speed downwards, for one unit of its fuel.</translation>
    </message>
    <message>
        <source>Donne au satellite choisi une unité de vitesse vers la gauche, pour une unité de son carburant.</source>
        <translation>Gives the chosen satellite one unit of speed to the left, for one unit of its fuel.</translation>
    </message>
    <message>
        <source>Donne au satellite choisi une unité de vitesse vers la droite, pour une unité de son carburant.</source>
        <translation>Gives the chosen satellite one unit of speed to the right, for one unit of its fuel.</translation>
    </message>
    <message>
        <source>Met en vol le satellite choisi.</source>
        <translation>Puts the chosen satellite in flight.</translation>
    </message>
    <message>
        <source>Commandes</source>
        <translation>Controls</translation>
    </message>
    <message>
        <source>Choix du satellite</source>
        <translation>Satellite choice</translation>
    </message>
</context>
<context>
    <name>toolkit</name>
    <message>
        <source>Erreur inconnue</source>
        <translation>Unknown error</translation>
    </message>
    <message>
        <source>Ressource %1 introuvable</source>
        <translation>Resource %1 not found</translation>
    </message>
</context>
</TS>
