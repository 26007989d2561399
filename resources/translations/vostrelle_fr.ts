<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="fr_FR">
<context>
    <name>Spoken</name>
    <message numerus="yes">
        <location filename="../../shell/spoken.cpp" line="+21"/>
        <source>%n unité(s) de carburant</source>
        <extracomment>A satellite&apos;s fuel; each thrust uses one unit.</extracomment>
        <translation>
            <numerusform>%n unité de carburant</numerusform>
            <numerusform>%n unités de carburant</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+118"/>
        <source>%1 est en vol, à %n pixel(s) du centre de la Terre, %2, %3.</source>
        <extracomment>A satellite&apos;s state: %1 its name, %n its distance, %2 the side of the Earth it is on (&quot;au-dessus et à droite&quot;), %3 its fuel (&quot;30 unités de carburant&quot;).</extracomment>
        <translation>
            <numerusform>%1 est en vol, à %n pixel du centre de la Terre, %2, %3.</numerusform>
            <numerusform>%1 est en vol, à %n pixels du centre de la Terre, %2, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location line="+4"/>
        <source>%1 est en vol hors de la vue, à %n pixel(s) du centre de la Terre, %2, %3.</source>
        <extracomment>The same, for a satellite that has flown beyond the edges of the orbit view.</extracomment>
        <translation>
            <numerusform>%1 est en vol hors de la vue, à %n pixel du centre de la Terre, %2, %3.</numerusform>
            <numerusform>%1 est en vol hors de la vue, à %n pixels du centre de la Terre, %2, %3.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <location filename="../../shell/unit2.cpp" line="+219"/>
        <source>%n unité(s) qui restent, %1 au plein. Chaque poussée en prend une.</source>
        <extracomment>A fuel gauge&apos;s description: %n units left, %1 the units of a full tank.</extracomment>
        <translation>
            <numerusform>%n unité qui reste, %1 au plein. Chaque poussée en prend une.</numerusform>
            <numerusform>%n unités qui restent, %1 au plein. Chaque poussée en prend une.</numerusform>
        </translation>
    </message>
</context>
</TS>
