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
</TS>
