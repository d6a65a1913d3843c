<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>DesignCheck</name>
    <message>
        <source>beyond any size</source>
        <translation>jenseits jeder Größe</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>keine Zahl</translation>
    </message>
    <message>
        <source>%1: %2 boards per side; a ring holds %3</source>
        <translation>%1: %2 Belagbretter je Seite; ein Ring fasst %3</translation>
    </message>
    <message>
        <source>%1: %2 sides; a table has %3 sides</source>
        <translation>%1: %2 Seiten; ein Tisch hat %3 Seiten</translation>
    </message>
    <message>
        <source>%1: the %2 would be %3; it must be %4</source>
        <translation>%1: %2 – es ergäben sich %3; zulässig ist %4</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>mehr als %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>mindestens %1</translation>
    </message>
    <message>
        <source>more than %1 and at most %2</source>
        <translation>mehr als %1 und höchstens %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4)</source>
        <translation>%1: %2, %3 (%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>the width must be more than 0</source>
        <translation>die Breite muss größer als 0 sein</translation>
    </message>
    <message>
        <source>the thickness must be more than 0</source>
        <translation>die Stärke muss größer als 0 sein</translation>
    </message>
    <message>
        <source>a 2 X 2 is 1 1/2 in wide, a 2 X 12 11 1/4 in; a foot allows a custom board a little wider</source>
        <translation>ein 2 X 2 ist 1 1/2 Zoll breit, ein 2 X 12 11 1/4 Zoll; ein Fuß lässt einem Sondermaß etwas Spielraum</translation>
    </message>
    <message>
        <source>1 X boards are 3/4 in thick, 4 X lumber 3 1/2 in; thinner or thicker is no deck</source>
        <translation>1 X-Bretter sind 3/4 Zoll stark, 4 X-Kantholz 3 1/2 Zoll; dünner oder dicker ergibt keinen Belag</translation>
    </message>
    <message>
        <source>supports and legs from 1 X (3/4 in) to 4 X (3 1/2 in) lumber</source>
        <translation>Traversen und Beine aus Holz von 1 X (3/4 Zoll) bis 4 X (3 1/2 Zoll)</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Anzahl der Seiten</translation>
    </message>
    <message>
        <source>side count</source>
        <translation>Seitenzahl</translation>
    </message>
    <message>
        <source>sides</source>
        <translation>Seiten</translation>
    </message>
    <message>
        <source>a polygon has at least 3 sides; drawings set more than 15 to 15, and past 24 a side is little longer than its boards are wide</source>
        <translation>ein Vieleck hat mindestens 3 Seiten; die Zeichnungen setzen mehr als 15 auf 15, und über 24 ist eine Seite kaum länger als ihre Bretter breit sind</translation>
    </message>
    <message>
        <source>Table Decking Amount</source>
        <translation>Anzahl Belagbretter Tisch</translation>
    </message>
    <message>
        <source>boards per side</source>
        <translation>Belagbretter je Seite</translation>
    </message>
    <message>
        <source>a ring holds at least one board; twelve make a ring 1 1/2 to 13 ft deep</source>
        <translation>ein Ring hat mindestens ein Brett; zwölf ergeben einen Ring von 1 1/2 bis 13 Fuß Tiefe</translation>
    </message>
    <message>
        <source>Seat Decking Amount</source>
        <translation>Anzahl Belagbretter Bank</translation>
    </message>
    <message>
        <source>Table Supports</source>
        <translation>Traversen Tisch</translation>
    </message>
    <message>
        <source>width</source>
        <translation>Breite</translation>
    </message>
    <message>
        <source>in</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>Seat Supports</source>
        <translation>Traversen Bank</translation>
    </message>
    <message>
        <source>Legs Size</source>
        <translation>Beine</translation>
    </message>
    <message>
        <source>Table Decking</source>
        <translation>Belag Tischplatte</translation>
    </message>
    <message>
        <source>board width</source>
        <translation>Brettbreite</translation>
    </message>
    <message>
        <source>Seat Decking</source>
        <translation>Belag Sitzbank</translation>
    </message>
    <message>
        <source>Table Deck Thickness</source>
        <translation>Belagstärke Tisch</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>Stärke</translation>
    </message>
    <message>
        <source>Seat Deck Thickness</source>
        <translation>Belagstärke Bank</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Traversenstärke</translation>
    </message>
    <message>
        <source>Table Height</source>
        <translation>Tischhöhe</translation>
    </message>
    <message>
        <source>leg length</source>
        <translation>Beinlänge</translation>
    </message>
    <message>
        <source>the legs would have no length</source>
        <translation>die Beine hätten keine Länge</translation>
    </message>
    <message>
        <source>a leg is a piece of wood</source>
        <translation>ein Bein ist ein Stück Holz</translation>
    </message>
    <message>
        <source>table supports' bolt height on the legs</source>
        <translation>Höhe der Schrauben der Tischtraversen an den Beinen</translation>
    </message>
    <message>
        <source>the table supports would not clear the floor</source>
        <translation>die Tischtraversen kämen nicht vom Boden frei</translation>
    </message>
    <message>
        <source>the supports hang from the legs</source>
        <translation>die Traversen hängen an den Beinen</translation>
    </message>
    <message>
        <source>Seat Height</source>
        <translation>Sitzhöhe</translation>
    </message>
    <message>
        <source>seat supports' bolt height on the legs</source>
        <translation>Höhe der Schrauben der Banktraversen an den Beinen</translation>
    </message>
    <message>
        <source>the seat supports would not clear the floor</source>
        <translation>die Banktraversen kämen nicht vom Boden frei</translation>
    </message>
    <message>
        <source>seat below the table top</source>
        <translation>Sitzfläche unter der Tischplatte</translation>
    </message>
    <message>
        <source>the seat must be below the table top</source>
        <translation>die Sitzfläche muss unter der Tischplatte liegen</translation>
    </message>
    <message>
        <source>one sits below the table</source>
        <translation>man sitzt tiefer als der Tisch</translation>
    </message>
    <message>
        <source>Deck Gap Openings</source>
        <translation>Fugenbreite Belag</translation>
    </message>
    <message>
        <source>table decking ring depth</source>
        <translation>Tiefe des Belagrings am Tisch</translation>
    </message>
    <message>
        <source>the table decking ring would have no depth</source>
        <translation>der Belagring des Tisches hätte keine Tiefe</translation>
    </message>
    <message>
        <source>a ring is its boards and the gaps between</source>
        <translation>ein Ring besteht aus seinen Brettern und den Fugen dazwischen</translation>
    </message>
    <message>
        <source>seat decking ring depth</source>
        <translation>Tiefe des Belagrings an der Bank</translation>
    </message>
    <message>
        <source>the seat decking ring would have no depth</source>
        <translation>der Belagring der Bank hätte keine Tiefe</translation>
    </message>
    <message>
        <source>table support length</source>
        <translation>Länge der Tischtraversen</translation>
    </message>
    <message>
        <source>the table supports would have no length</source>
        <translation>die Tischtraversen hätten keine Länge</translation>
    </message>
    <message>
        <source>a support is a piece of wood</source>
        <translation>eine Traverse ist ein Stück Holz</translation>
    </message>
    <message>
        <source>Seat To Table</source>
        <translation>Abstand Sitz zu Tisch</translation>
    </message>
    <message>
        <source>seat support length</source>
        <translation>Länge der Banktraversen</translation>
    </message>
    <message>
        <source>the seat supports would have no length</source>
        <translation>die Banktraversen hätten keine Länge</translation>
    </message>
    <message>
        <source>table top height</source>
        <translation>Höhe der Tischplatte</translation>
    </message>
    <message>
        <source>children's tables stand from about 18 in, bar tables 40 to 42 in; 48 in is above any</source>
        <translation>Kindertische sind ab etwa 18 Zoll hoch, Bartische 40 bis 42 Zoll; 48 Zoll übertrifft jeden</translation>
    </message>
    <message>
        <source>seat height</source>
        <translation>Sitzhöhe</translation>
    </message>
    <message>
        <source>a toddler's bench is about 8 in high, a bar stool's seat 30 in</source>
        <translation>eine Bank für Kleinkinder ist etwa 8 Zoll hoch, die Sitzfläche eines Barhockers 30 Zoll</translation>
    </message>
    <message>
        <source>distance from the table top to the seat ring</source>
        <translation>Abstand von der Tischplatte zum Sitzring</translation>
    </message>
    <message>
        <source>the seat ring lies outside the table top; beyond 2 ft no one reaches the table</source>
        <translation>der Sitzring liegt außerhalb der Tischplatte; über 2 Fuß hinaus erreicht niemand mehr den Tisch</translation>
    </message>
    <message>
        <source>gap between deck boards</source>
        <translation>Fuge zwischen den Belagbrettern</translation>
    </message>
    <message>
        <source>deck gaps are 1/8 to 1/2 in; 1 in is wider than any and narrower than every board</source>
        <translation>Belagfugen sind 1/8 bis 1/2 Zoll breit; 1 Zoll ist breiter als jede Fuge und schmaler als jedes Brett</translation>
    </message>
    <message>
        <source>Table Centre Hole</source>
        <translation>Mittelloch Tisch</translation>
    </message>
    <message>
        <source>centre hole diameter</source>
        <translation>Durchmesser des Mittellochs</translation>
    </message>
    <message>
        <source>an umbrella pole takes 1 1/2 to 2 in, a planter a foot; a wider hole leaves a ring, not a top</source>
        <translation>ein Sonnenschirmstock braucht 1 1/2 bis 2 Zoll, ein Pflanzkübel einen Fuß; ein größeres Loch lässt einen Ring, keine Tischplatte</translation>
    </message>
    <message>
        <source>legs' slope from upright</source>
        <translation>Neigung der Beine gegen die Senkrechte</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>Grad</translation>
    </message>
    <message>
        <source>legs lean out so that their feet stand apart; past 45 degrees they push out more than they carry</source>
        <translation>die Beine stehen schräg nach außen, damit ihre Füße auseinanderstehen; über 45 Grad drücken sie mehr nach außen, als sie tragen</translation>
    </message>
    <message>
        <source>table supports' short edge</source>
        <translation>kurze Kante der Tischtraversen</translation>
    </message>
    <message>
        <source>the outer end's cut at the leg angle must stay on the support</source>
        <translation>der Schrägschnitt am äußeren Ende im Beinwinkel muss auf der Traverse bleiben</translation>
    </message>
    <message>
        <source>seat supports' short edge</source>
        <translation>kurze Kante der Banktraversen</translation>
    </message>
    <message>
        <source>clear height between the table and the seat supports</source>
        <translation>lichte Höhe zwischen Tisch- und Banktraversen</translation>
    </message>
    <message>
        <source>the two gusset plates between them, 1/2 in each, must fit</source>
        <translation>die beiden Knotenbleche dazwischen, je 1/2 Zoll, müssen Platz haben</translation>
    </message>
    <message>
        <source>height of the lowest gusset plate</source>
        <translation>Höhe des untersten Knotenblechs</translation>
    </message>
    <message>
        <source>the gusset plate under the seat supports must clear the floor</source>
        <translation>das Knotenblech unter den Banktraversen muss vom Boden frei sein</translation>
    </message>
    <message>
        <source>gusset plates' narrower side</source>
        <translation>schmalere Seite der Knotenbleche</translation>
    </message>
    <message>
        <source>the plates are cut from a 4 x 8 ft plywood sheet; they grow with the table top</source>
        <translation>die Knotenbleche werden aus einer Sperrholzplatte von 4 x 8 Fuß geschnitten; sie wachsen mit der Tischplatte</translation>
    </message>
    <message>
        <source>room at a leg's top beside the next support</source>
        <translation>Platz am Kopf eines Beins neben der nächsten Traverse</translation>
    </message>
    <message>
        <source>the corner lines close in toward the centre; the legs meet the supports where they are far enough apart</source>
        <translation>die Ecklinien laufen zur Mitte hin zusammen; die Beine treffen die Traversen dort, wo diese weit genug auseinanderliegen</translation>
    </message>
    <message>
        <source>room between the legs and the gusset plate</source>
        <translation>Platz zwischen den Beinen und dem Knotenblech</translation>
    </message>
    <message>
        <source>the legs meet the table supports beyond the gusset plate under them</source>
        <translation>die Beine treffen die Tischtraversen jenseits des Knotenblechs darunter</translation>
    </message>
    <message>
        <source>room for the table supports' gusset bolt</source>
        <translation>Platz für die Knotenblechschraube der Tischtraversen</translation>
    </message>
    <message>
        <source>the bolt lies on the support, past its inner end</source>
        <translation>die Schraube sitzt in der Traverse, hinter ihrem inneren Ende</translation>
    </message>
    <message>
        <source>room for the table supports' leg bolt</source>
        <translation>Platz für die Beinschraube der Tischtraversen</translation>
    </message>
    <message>
        <source>the bolt lies on the support, before its outer end</source>
        <translation>die Schraube sitzt in der Traverse, vor ihrem äußeren Ende</translation>
    </message>
    <message>
        <source>room for the seat supports' leg bolt</source>
        <translation>Platz für die Beinschraube der Banktraversen</translation>
    </message>
    <message>
        <source>leg bolt beyond the gusset bolts</source>
        <translation>Beinschraube jenseits der Knotenblechschrauben</translation>
    </message>
    <message>
        <source>the leg must meet the support beyond the gusset plate</source>
        <translation>das Bein muss die Traverse jenseits des Knotenblechs treffen</translation>
    </message>
    <message>
        <source>seat supports' bolt below the table supports' on the legs</source>
        <translation>Schraube der Banktraversen unter der der Tischtraversen an den Beinen</translation>
    </message>
    <message>
        <source>two bolts cannot share a hole</source>
        <translation>zwei Schrauben können nicht in einem Loch sitzen</translation>
    </message>
    <message>
        <source>room for the table supports' bolt at the leg's top</source>
        <translation>Platz für die Schraube der Tischtraversen am Kopf des Beins</translation>
    </message>
    <message>
        <source>the bolt lies on the leg, below its top</source>
        <translation>die Schraube sitzt im Bein, unter seinem Kopf</translation>
    </message>
</context>
<context>
    <name>DrawingTitles</name>
    <message>
        <source>Pentagon</source>
        <translation>Fünfeck</translation>
    </message>
    <message>
        <source>Hexagon</source>
        <translation>Sechseck</translation>
    </message>
    <message>
        <source>Heptagon</source>
        <translation>Siebeneck</translation>
    </message>
    <message>
        <source>Octagon</source>
        <translation>Achteck</translation>
    </message>
    <message>
        <source>5 Side Pentagon Adult Table</source>
        <translation>Fünfecktisch für Erwachsene (5 Seiten)</translation>
    </message>
    <message>
        <source>6 Side Hexagon Adult Table</source>
        <translation>Sechsecktisch für Erwachsene (6 Seiten)</translation>
    </message>
    <message>
        <source>7 Side Heptagon Adult Table</source>
        <translation>Siebenecktisch für Erwachsene (7 Seiten)</translation>
    </message>
    <message>
        <source>8 Side Octagon Adult Table</source>
        <translation>Achtecktisch für Erwachsene (8 Seiten)</translation>
    </message>
    <message>
        <source>5 Side Pentagon Childrens Table</source>
        <translation>Fünfecktisch für Kinder (5 Seiten)</translation>
    </message>
    <message>
        <source>6 Side Hexagon Childrens Table</source>
        <translation>Sechsecktisch für Kinder (6 Seiten)</translation>
    </message>
    <message>
        <source>7 Side Heptagon Childrens Table</source>
        <translation>Siebenecktisch für Kinder (7 Seiten)</translation>
    </message>
    <message>
        <source>8 Side Octagon Childrens Table</source>
        <translation>Achtecktisch für Kinder (8 Seiten)</translation>
    </message>
    <message>
        <source>Custom Design Patio Table</source>
        <translation>Eigener Entwurf Terrassentisch</translation>
    </message>
    <message>
        <source>Pentagon Adult Table</source>
        <translation>Fünfecktisch für Erwachsene</translation>
    </message>
    <message>
        <source>Hexagon Adult Table</source>
        <translation>Sechsecktisch für Erwachsene</translation>
    </message>
    <message>
        <source>Heptagon Adult Table</source>
        <translation>Siebenecktisch für Erwachsene</translation>
    </message>
    <message>
        <source>Octagon Adult Table</source>
        <translation>Achtecktisch für Erwachsene</translation>
    </message>
    <message>
        <source>Pentagon Childrens Table</source>
        <translation>Fünfecktisch für Kinder</translation>
    </message>
    <message>
        <source>Hexagon Childrens Table</source>
        <translation>Sechsecktisch für Kinder</translation>
    </message>
    <message>
        <source>Heptagon Childrens Table</source>
        <translation>Siebenecktisch für Kinder</translation>
    </message>
    <message>
        <source>Octagon Childrens Table</source>
        <translation>Achtecktisch für Kinder</translation>
    </message>
</context>
<context>
    <name>Drawings</name>
    <message>
        <source>Tavolux Patio Table Designs</source>
        <translation>Tavolux – Entwürfe für Terrassentische</translation>
    </message>
    <message>
        <source>%1 Side Patio Table</source>
        <translation>Terrassentisch mit %1 Seiten</translation>
    </message>
    <message>
        <source>%1 Side (%2) Patio Table</source>
        <translation>Terrassentisch mit %1 Seiten (%2)</translation>
    </message>
    <message>
        <source>Custom Design Patio Table %1</source>
        <translation>Eigener Entwurf Terrassentisch %1</translation>
    </message>
    <message>
        <source>%1. Long = %2</source>
        <translation>%1. Lang = %2</translation>
    </message>
    <message>
        <source>Short = %1</source>
        <translation>Kurz = %1</translation>
    </message>
    <message>
        <source> Long </source>
        <translation> Lang </translation>
    </message>
    <message>
        <source>(Deck Member)</source>
        <translation>(Belagbrett)</translation>
    </message>
    <message>
        <source>(SB)</source>
        <translation>(RS)</translation>
    </message>
    <message>
        <source> Short </source>
        <translation> Kurz </translation>
    </message>
    <message>
        <source>Seat Decking:    (%1  --  %2)   SB = %3</source>
        <translation>Belag Sitzbank:    (%1  --  %2)   RS = %3</translation>
    </message>
    <message>
        <source>Table Decking:   (%1  --  %2)   SB = %3</source>
        <translation>Belag Tischplatte:   (%1  --  %2)   RS = %3</translation>
    </message>
    <message>
        <source>Three Gusset plates are required (Recommend %1 Plywood)</source>
        <translation>Drei Knotenbleche werden gebraucht (empfohlen: Sperrholz %1)</translation>
    </message>
    <message>
        <source>Gusset Outer Radius: %1 and Point to Point: %2</source>
        <translation>Außenradius Knotenblech: %1, Ecke zu Ecke: %2</translation>
    </message>
    <message>
        <source>Gusset Outer Hole Radius: %1 and Point to Point: %2</source>
        <translation>Radius äußere Löcher: %1, Ecke zu Ecke: %2</translation>
    </message>
    <message>
        <source>Gusset Inner Hole Radius: %1 and Point to Point: %2</source>
        <translation>Radius innere Löcher: %1, Ecke zu Ecke: %2</translation>
    </message>
    <message>
        <source>Support Gusset Hole1:  %1</source>
        <translation>Traverse, Knotenblechloch 1:  %1</translation>
    </message>
    <message>
        <source>Support Gusset Hole2:  %1</source>
        <translation>Traverse, Knotenblechloch 2:  %1</translation>
    </message>
    <message>
        <source>Deck Gaps:    %1</source>
        <translation>Fugen Belag:    %1</translation>
    </message>
    <message>
        <source>Leg Set Back:  %1</source>
        <translation>Rücksprung Beine:  %1</translation>
    </message>
    <message>
        <source>Table Height:    %1</source>
        <translation>Tischhöhe:    %1</translation>
    </message>
    <message>
        <source>Seat Height:    %1</source>
        <translation>Sitzhöhe:    %1</translation>
    </message>
    <message>
        <source>Table Decking:  %1  --  %2</source>
        <translation>Belag Tischplatte:  %1  --  %2</translation>
    </message>
    <message>
        <source>Seat Decking:    %1  --  %2</source>
        <translation>Belag Sitzbank:    %1  --  %2</translation>
    </message>
    <message>
        <source>Seat To Table:    %1</source>
        <translation>Abstand Sitz zu Tisch:    %1</translation>
    </message>
    <message>
        <source>Centre Hole Size:    %1</source>
        <translation>Mittelloch:    %1</translation>
    </message>
    <message>
        <source>Table Support Size:  %1</source>
        <translation>Traversen Tisch:  %1</translation>
    </message>
    <message>
        <source>Seat Support Size:    %1</source>
        <translation>Traversen Bank:    %1</translation>
    </message>
    <message>
        <source>Leg Size:    %1</source>
        <translation>Beine:    %1</translation>
    </message>
    <message>
        <source>Total Area:  %1</source>
        <translation>Gesamtfläche:  %1</translation>
    </message>
    <message>
        <source>Table Area: %1</source>
        <translation>Tischfläche: %1</translation>
    </message>
    <message>
        <source>(Rafter Square Settings)</source>
        <translation>(Einstellungen am Zimmermannswinkel)</translation>
    </message>
    <message>
        <source>   Deck Angle: %1 is %2 on %3</source>
        <translation>   Belagwinkel: %1 entspricht %2 auf %3</translation>
    </message>
    <message>
        <source>   Leg and Support Angle: %1 is %2 on %3</source>
        <translation>   Winkel Beine und Traversen: %1 entspricht %2 auf %3</translation>
    </message>
    <message>
        <source>Support Thickness:  %1     Table Deck Thickness:  %2</source>
        <translation>Traversenstärke:  %1     Belagstärke Tisch:  %2</translation>
    </message>
    <message>
        <source>Seat Deck Thickness:  %1</source>
        <translation>Belagstärke Bank:  %1</translation>
    </message>
    <message>
        <source>  Custom design: for the owner's own use. Check all sizes before cutting.</source>
        <translation>  Eigener Entwurf: nur für den eigenen Gebrauch. Vor dem Zuschnitt alle Maße prüfen.</translation>
    </message>
    <message>
        <source>  Tavolux preset design: plans for the owner's own use, not for resale.</source>
        <translation>  Tavolux-Vorlage: Pläne für den eigenen Gebrauch, nicht zum Weiterverkauf.</translation>
    </message>
    <message>
        <source> Zoraradorevor Evuzodor and Plans - Version 4.2 - Revised Sep 27, 2001</source>
        <translation> Zoraradorevor Evuzodor und Pläne – Version 4.2 – überarbeitet am 27. Sep. 2001</translation>
    </message>
    <message>
        <source>%1  Seat Detail</source>
        <translation>%1  Detail Bank</translation>
    </message>
    <message>
        <source>%1  Table Detail</source>
        <translation>%1  Detail Tischplatte</translation>
    </message>
    <message>
        <source>%1 ( %2 )  Decking </source>
        <translation>%1 ( %2 )  Belag </translation>
    </message>
    <message>
        <source>%1  Gusset Detail</source>
        <translation>%1  Detail Knotenblech</translation>
    </message>
    <message>
        <source>Three Gusset plates are required</source>
        <translation>Drei Knotenbleche werden gebraucht</translation>
    </message>
    <message>
        <source>Gusset Outer Radius: %1</source>
        <translation>Außenradius Knotenblech: %1</translation>
    </message>
    <message>
        <source>Gusset Outer Hole Radius: %1</source>
        <translation>Radius äußere Löcher: %1</translation>
    </message>
    <message>
        <source>Gusset Inner Hole Radius: %1</source>
        <translation>Radius innere Löcher: %1</translation>
    </message>
    <message>
        <source>Gusset Outer Point to Point: %1</source>
        <translation>Knotenblech außen, Ecke zu Ecke: %1</translation>
    </message>
    <message>
        <source>Gusset Outer Hole Point to Point: %1</source>
        <translation>Äußere Löcher, Ecke zu Ecke: %1</translation>
    </message>
    <message>
        <source>Gusset Inner Hole Point to Point: %1</source>
        <translation>Innere Löcher, Ecke zu Ecke: %1</translation>
    </message>
    <message>
        <source>%1 ( %2 )  Table Support </source>
        <translation>%1 ( %2 )  Tischtraverse </translation>
    </message>
    <message>
        <source>%1 ( %2 )  Seat Support </source>
        <translation>%1 ( %2 )  Banktraverse </translation>
    </message>
    <message>
        <source> Hole Set Back is  %1</source>
        <translation> Lochabstand vom Ende:  %1</translation>
    </message>
    <message>
        <source>%1 ( %2 )  Leg </source>
        <translation>%1 ( %2 )  Bein </translation>
    </message>
    <message>
        <source>Table Deck Thickness:  %1</source>
        <translation>Belagstärke Tisch:  %1</translation>
    </message>
    <message>
        <source>Support Thickness :  %1</source>
        <translation>Traversenstärke:  %1</translation>
    </message>
    <message>
        <source>Leg Angle:   %1</source>
        <translation>Beinwinkel:   %1</translation>
    </message>
    <message>
        <source>Deck Angle:  %1</source>
        <translation>Belagwinkel:  %1</translation>
    </message>
    <message>
        <source>DeckGaps:    %1</source>
        <translation>Fugen Belag:    %1</translation>
    </message>
    <message>
        <source>LegSetBack:  %1</source>
        <translation>Rücksprung Beine:  %1</translation>
    </message>
    <message>
        <source>%1  Support Detail</source>
        <translation>%1  Detail Traverse</translation>
    </message>
    <message>
        <source>Total Area: %1         Table Area: %2</source>
        <translation>Gesamtfläche: %1         Tischfläche: %2</translation>
    </message>
</context>
<context>
    <name>Hardware</name>
    <message>
        <source>Carriage bolt</source>
        <translation>Schlossschraube</translation>
    </message>
    <message>
        <source>gusset plate to table supports</source>
        <translation>Knotenblech an Tischtraversen</translation>
    </message>
    <message>
        <source>gusset plates to seat supports</source>
        <translation>Knotenbleche an Banktraversen</translation>
    </message>
    <message>
        <source>leg to table support and to seat support</source>
        <translation>Bein an Tisch- und Banktraverse</translation>
    </message>
    <message>
        <source>Deck screw</source>
        <translation>Terrassenschraube</translation>
    </message>
    <message>
        <source>deck boards to the supports under their ends</source>
        <translation>Belagbretter auf die Traversen unter ihren Enden</translation>
    </message>
    <message>
        <source>Exterior screw</source>
        <translation>Schraube für außen</translation>
    </message>
    <message>
        <source>through each leg into its supports, two beside each leg bolt</source>
        <translation>durch jedes Bein in seine Traversen, zwei neben jeder Beinschraube</translation>
    </message>
    <message>
        <source>Flat washer</source>
        <translation>Unterlegscheibe</translation>
    </message>
    <message>
        <source>under every nut</source>
        <translation>unter jeder Mutter</translation>
    </message>
    <message>
        <source>Hex nut</source>
        <translation>Sechskantmutter</translation>
    </message>
    <message>
        <source>on every bolt</source>
        <translation>auf jeder Schraube</translation>
    </message>
    <message>
        <source>Bolts are %1 carriage bolts, one flat washer and one hex nut each; a bolt's length is the shortest stock length that takes what it clamps plus the washer, the nut and two threads.</source>
        <translation>Die Schrauben sind Schlossschrauben %1 mit je einer Unterlegscheibe und einer Sechskantmutter; die Länge einer Schraube ist die kürzeste Handelslänge, die das Eingespannte samt Scheibe, Mutter und zwei Gewindegängen fasst.</translation>
    </message>
    <message>
        <source>Each leg is bolted once to its table support and once to its seat support, through both thicknesses.</source>
        <translation>Jedes Bein wird einmal mit seiner Tischtraverse und einmal mit seiner Banktraverse verschraubt, durch beide Stärken hindurch.</translation>
    </message>
    <message>
        <source>One gusset plate lies under the inner ends of the table supports and two clamp the seat supports, above and below; each plate is bolted to each support on both bolt circles.</source>
        <translation>Ein Knotenblech liegt unter den inneren Enden der Tischtraversen, zwei fassen die Banktraversen von oben und unten; jedes Blech wird auf beiden Lochkreisen mit jeder Traverse verschraubt.</translation>
    </message>
    <message>
        <source>Each deck board is screwed to the support under each of its ends with two screws per end; a screw reaches %1 into the support.</source>
        <translation>Jedes Belagbrett wird an jedem Ende mit zwei Schrauben auf die Traverse darunter geschraubt; eine Schraube dringt %1 tief in die Traverse ein.</translation>
    </message>
    <message>
        <source>A leg joint has a single bolt and could turn about it, so two #%1 exterior screws beside the bolt, through the leg into the support, lock it square; a gusset joint has two bolts on each support and needs none.</source>
        <translation>Eine Beinverbindung hat nur eine Schraube und könnte sich um sie drehen; deshalb halten zwei Schrauben für außen #%1 neben der Schraube, durch das Bein in die Traverse, sie im Winkel; eine Knotenblechverbindung hat zwei Schrauben je Traverse und braucht keine.</translation>
    </message>
</context>
<context>
    <name>MaterialsText</name>
    <message>
        <source>the buy list is %1:</source>
        <translation>die Einkaufsliste ist %1:</translation>
    </message>
    <message>
        <source>as listed</source>
        <translation>wie aufgeführt</translation>
    </message>
    <message>
        <source>turned over</source>
        <translation>gewendet</translation>
    </message>
    <message>
        <source>end for end</source>
        <translation>Enden vertauscht</translation>
    </message>
    <message>
        <source>half turn</source>
        <translation>halbe Drehung</translation>
    </message>
    <message>
        <source>%1 board</source>
        <translation>%1 Brett</translation>
    </message>
    <message>
        <source>%1 boards</source>
        <translation>%1 Bretter</translation>
    </message>
    <message>
        <source>optimal</source>
        <translation>optimal</translation>
    </message>
    <message>
        <source>gap %1</source>
        <translation>Abstand %1</translation>
    </message>
    <message>
        <source>%1 board ft</source>
        <translation>%1 Board-Feet</translation>
    </message>
    <message>
        <source>Board feet %1</source>
        <translation>Board-Feet %1</translation>
    </message>
    <message>
        <source>Cubic metres %1</source>
        <translation>Kubikmeter %1</translation>
    </message>
    <message>
        <source>Cut list</source>
        <translation>Zuschnittliste</translation>
    </message>
    <message>
        <source>%1  %2 (%3), %4 of: long %5, short %6</source>
        <translation>%1  %2 (%3), %4 Stück: lang %5, kurz %6</translation>
    </message>
    <message>
        <source>, ends %1 / %2</source>
        <translation>, Enden %1 / %2</translation>
    </message>
    <message>
        <source>Buy list (%1)</source>
        <translation>Einkaufsliste (%1)</translation>
    </message>
    <message>
        <source>%1 cut from %2</source>
        <translation>%1 aus %2 geschnitten</translation>
    </message>
    <message>
        <source>%1: %2, %3, %4, price %5</source>
        <translation>%1: %2, %3, %4, Preis %5</translation>
    </message>
    <message>
        <source>%1 board at %2:</source>
        <translation>Brett %1 zu %2:</translation>
    </message>
    <message>
        <source>%1 at %2 (%3)</source>
        <translation>%1 bei %2 (%3)</translation>
    </message>
    <message>
        <source>; offcut %1</source>
        <translation>; Rest %1</translation>
    </message>
    <message>
        <source>%1 board at %2: spare</source>
        <translation>Brett %1 zu %2: Reserve</translation>
    </message>
    <message>
        <source>Not bought: %1</source>
        <translation>Nicht gekauft: %1</translation>
    </message>
    <message>
        <source>Total: %1, price %2, lower bound %3, %4</source>
        <translation>Gesamt: %1, Preis %2, Untergrenze %3, %4</translation>
    </message>
    <message>
        <source>The total is %1</source>
        <translation>Die Summe ist %1</translation>
    </message>
    <message>
        <source>%1, weight %2, plywood %3</source>
        <translation>%1, Gewicht %2, Sperrholz %3</translation>
    </message>
    <message>
        <source>Hardware</source>
        <translation>Verbindungsmittel</translation>
    </message>
    <message>
        <source>%1 x %2 %3 (%4)</source>
        <translation>%1 x %2 %3 (%4)</translation>
    </message>
    <message>
        <source>Table support</source>
        <translation>Tischtraverse</translation>
    </message>
    <message>
        <source>Seat support</source>
        <translation>Banktraverse</translation>
    </message>
    <message>
        <source>Leg</source>
        <translation>Bein</translation>
    </message>
    <message>
        <source>Gusset plate</source>
        <translation>Knotenblech</translation>
    </message>
    <message>
        <source>Table deck board %1</source>
        <translation>Belagbrett Tisch %1</translation>
    </message>
    <message>
        <source>Seat deck board %1</source>
        <translation>Belagbrett Bank %1</translation>
    </message>
    <message>
        <source>1/2 in plywood</source>
        <translation>Sperrholz 1/2 Zoll</translation>
    </message>
    <message>
        <source>square</source>
        <translation>rechtwinklig</translation>
    </message>
    <message>
        <source>%1 deg in</source>
        <translation>%1° nach innen</translation>
    </message>
    <message>
        <source>%1 deg out</source>
        <translation>%1° nach außen</translation>
    </message>
    <message>
        <source>Id</source>
        <translation>Nr.</translation>
    </message>
    <message>
        <source>Piece</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Lumber</source>
        <translation>Holz</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Anzahl</translation>
    </message>
    <message>
        <source>Long edge</source>
        <translation>Lange Kante</translation>
    </message>
    <message>
        <source>Short edge</source>
        <translation>Kurze Kante</translation>
    </message>
    <message>
        <source>Start end</source>
        <translation>Anfangsende</translation>
    </message>
    <message>
        <source>Far end</source>
        <translation>Gegenende</translation>
    </message>
    <message>
        <source>Item</source>
        <translation>Teil</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Where</source>
        <translation>Wo</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Brett</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
    </message>
    <message>
        <source>Price</source>
        <translation>Preis</translation>
    </message>
    <message>
        <source>Cuts</source>
        <translation>Zuschnitte</translation>
    </message>
    <message>
        <source>Offcut</source>
        <translation>Rest</translation>
    </message>
    <message>
        <source>%1 at %2 %3</source>
        <translation>%1 bei %2 %3</translation>
    </message>
    <message>
        <source>spare</source>
        <translation>Reserve</translation>
    </message>
    <message>
        <source>no stock of %1 is on offer</source>
        <translation>%1 wird nicht angeboten</translation>
    </message>
    <message>
        <source>with 2 end trims of %1 it needs more than your longest stock, %2</source>
        <translation>mit 2 Kappzugaben von %1 braucht es mehr als Ihre längste Handelslänge, %2</translation>
    </message>
    <message>
        <source>longer than your longest stock, %1</source>
        <translation>länger als Ihre längste Handelslänge, %1</translation>
    </message>
    <message>
        <source>%1 %2 (%3), %4 of %5: %6: needs an %7 board or a splice</source>
        <translation>%1 %2 (%3), %4 Stück zu %5: %6: braucht ein Brett von %7 oder einen Stoß</translation>
    </message>
    <message>
        <source>%1 %2 (%3), %4 of %5: %6: needs a %7 board or a splice</source>
        <translation>%1 %2 (%3), %4 Stück zu %5: %6: braucht ein Brett von %7 oder einen Stoß</translation>
    </message>
    <message>
        <source>incomplete: %1 piece is longer than the stock and not in the price</source>
        <translation>unvollständig: %1 Teil ist länger als die Handelslängen und nicht im Preis</translation>
    </message>
    <message>
        <source>incomplete: %1 pieces are longer than the stock and not in the price</source>
        <translation>unvollständig: %1 Teile sind länger als die Handelslängen und nicht im Preis</translation>
    </message>
    <message>
        <source>saw kerf %1, end trim %2 off each end of a board</source>
        <translation>Schnittbreite %1, Kappzugabe %2 an jedem Brettende</translation>
    </message>
    <message>
        <source>, one spare board of each size</source>
        <translation>, ein Reservebrett je Querschnitt</translation>
    </message>
    <message>
        <source>%1 lb (%2 kg, %3)</source>
        <translation>%1 lb (%2 kg, %3)</translation>
    </message>
    <message>
        <source>Boards: %1, price %2 (lower bound %3: %4)</source>
        <translation>Bretter: %1, Preis %2 (Untergrenze %3: %4)</translation>
    </message>
    <message>
        <source>Incomplete: %1 piece is longer than the stock and not in the price:</source>
        <translation>Unvollständig: %1 Teil ist länger als die Handelslängen und nicht im Preis:</translation>
    </message>
    <message>
        <source>Incomplete: %1 pieces are longer than the stock and not in the price:</source>
        <translation>Unvollständig: %1 Teile sind länger als die Handelslängen und nicht im Preis:</translation>
    </message>
    <message>
        <source>Board feet: %1</source>
        <translation>Board-Feet: %1</translation>
    </message>
    <message>
        <source>Cubic metres: %1</source>
        <translation>Kubikmeter: %1</translation>
    </message>
    <message>
        <source>Lineal feet of %1: %2</source>
        <translation>Laufende Fuß %1: %2</translation>
    </message>
    <message>
        <source>Lineal metres of %1: %2</source>
        <translation>Laufende Meter %1: %2</translation>
    </message>
    <message>
        <source>Weight of the table: %1</source>
        <translation>Gewicht des Tisches: %1</translation>
    </message>
    <message>
        <source>Plywood for the gusset plates: %1</source>
        <translation>Sperrholz für die Knotenbleche: %1</translation>
    </message>
    <message>
        <source> lineal ft</source>
        <translation> lfd. Fuß</translation>
    </message>
    <message>
        <source> lineal m</source>
        <translation> lfm</translation>
    </message>
    <message>
        <source> sq ft</source>
        <translation> Quadratfuß</translation>
    </message>
</context>
<context>
    <name>MaterialsWoods</name>
    <message>
        <source>Western redcedar</source>
        <translation>Rotzeder</translation>
    </message>
    <message>
        <source>Redwood</source>
        <translation>Redwood</translation>
    </message>
    <message>
        <source>Treated Southern pine</source>
        <translation>Southern Pine, kesseldruckimprägniert</translation>
    </message>
    <message>
        <source>Douglas-fir-larch</source>
        <translation>Douglasie-Lärche</translation>
    </message>
    <message>
        <source>Spruce-pine-fir</source>
        <translation>Fichte-Kiefer-Tanne</translation>
    </message>
    <message>
        <source>Eastern white pine</source>
        <translation>Weymouth-Kiefer</translation>
    </message>
    <message>
        <source>White oak</source>
        <translation>Weißeiche</translation>
    </message>
</context>
</TS>
