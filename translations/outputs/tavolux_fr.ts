<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>DesignCheck</name>
    <message>
        <source>beyond any size</source>
        <translation>hors de toute mesure</translation>
    </message>
    <message>
        <source>not a number</source>
        <translation>pas un nombre</translation>
    </message>
    <message>
        <source>%1: %2 boards per side; a ring holds %3</source>
        <translation>%1 : %2 planches par côté ; une couronne en compte %3</translation>
    </message>
    <message>
        <source>%1: %2 sides; a table has %3 sides</source>
        <translation>%1 : %2 côtés ; une table a %3 côtés</translation>
    </message>
    <message>
        <source>%1: the %2 would be %3; it must be %4</source>
        <translation>%1 : %2 – on obtiendrait %3 ; il faut %4</translation>
    </message>
    <message>
        <source>more than %1</source>
        <translation>plus de %1</translation>
    </message>
    <message>
        <source>at least %1</source>
        <translation>au moins %1</translation>
    </message>
    <message>
        <source>more than %1 and at most %2</source>
        <translation>plus de %1 et au plus %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>de %1 à %2</translation>
    </message>
    <message>
        <source>%1: %2, %3 (%4)</source>
        <translation>%1 : %2, %3 (%4)</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1 : %2</translation>
    </message>
    <message>
        <source>the width must be more than 0</source>
        <translation>la largeur doit être supérieure à 0</translation>
    </message>
    <message>
        <source>the thickness must be more than 0</source>
        <translation>l'épaisseur doit être supérieure à 0</translation>
    </message>
    <message>
        <source>a 2 X 2 is 1 1/2 in wide, a 2 X 12 11 1/4 in; a foot allows a custom board a little wider</source>
        <translation>un 2 X 2 fait 1 1/2 po de large, un 2 X 12 11 1/4 po ; un pied laisse à une planche sur mesure un peu plus de largeur</translation>
    </message>
    <message>
        <source>1 X boards are 3/4 in thick, 4 X lumber 3 1/2 in; thinner or thicker is no deck</source>
        <translation>les planches 1 X font 3/4 po d'épaisseur, le bois 4 X 3 1/2 po ; plus mince ou plus épais, ce n'est plus un platelage</translation>
    </message>
    <message>
        <source>supports and legs from 1 X (3/4 in) to 4 X (3 1/2 in) lumber</source>
        <translation>traverses et pieds en bois de 1 X (3/4 po) à 4 X (3 1/2 po)</translation>
    </message>
    <message>
        <source>Number of Sides</source>
        <translation>Nombre de côtés</translation>
    </message>
    <message>
        <source>side count</source>
        <translation>nombre de côtés</translation>
    </message>
    <message>
        <source>sides</source>
        <translation>côtés</translation>
    </message>
    <message>
        <source>a polygon has at least 3 sides; drawings set more than 15 to 15, and past 24 a side is little longer than its boards are wide</source>
        <translation>un polygone a au moins 3 côtés ; les dessins ramènent plus de 15 à 15, et au-delà de 24 un côté n'est guère plus long que ses planches ne sont larges</translation>
    </message>
    <message>
        <source>Table Decking Amount</source>
        <translation>Nombre de lames du plateau</translation>
    </message>
    <message>
        <source>boards per side</source>
        <translation>planches par côté</translation>
    </message>
    <message>
        <source>a ring holds at least one board; twelve make a ring 1 1/2 to 13 ft deep</source>
        <translation>une couronne compte au moins une planche ; douze font une couronne de 1 1/2 à 13 pi de profondeur</translation>
    </message>
    <message>
        <source>Seat Decking Amount</source>
        <translation>Nombre de lames du banc</translation>
    </message>
    <message>
        <source>Table Supports</source>
        <translation>Traverses de la table</translation>
    </message>
    <message>
        <source>width</source>
        <translation>largeur</translation>
    </message>
    <message>
        <source>in</source>
        <translation>po</translation>
    </message>
    <message>
        <source>Seat Supports</source>
        <translation>Traverses du banc</translation>
    </message>
    <message>
        <source>Legs Size</source>
        <translation>Section des pieds</translation>
    </message>
    <message>
        <source>Table Decking</source>
        <translation>Lames du plateau</translation>
    </message>
    <message>
        <source>board width</source>
        <translation>largeur des planches</translation>
    </message>
    <message>
        <source>Seat Decking</source>
        <translation>Lames du banc</translation>
    </message>
    <message>
        <source>Table Deck Thickness</source>
        <translation>Épaisseur des lames du plateau</translation>
    </message>
    <message>
        <source>thickness</source>
        <translation>épaisseur</translation>
    </message>
    <message>
        <source>Seat Deck Thickness</source>
        <translation>Épaisseur des lames du banc</translation>
    </message>
    <message>
        <source>Support Thickness</source>
        <translation>Épaisseur des traverses</translation>
    </message>
    <message>
        <source>Table Height</source>
        <translation>Hauteur de la table</translation>
    </message>
    <message>
        <source>leg length</source>
        <translation>longueur des pieds</translation>
    </message>
    <message>
        <source>the legs would have no length</source>
        <translation>les pieds n'auraient aucune longueur</translation>
    </message>
    <message>
        <source>a leg is a piece of wood</source>
        <translation>un pied est une pièce de bois</translation>
    </message>
    <message>
        <source>table supports' bolt height on the legs</source>
        <translation>hauteur des boulons des traverses de la table sur les pieds</translation>
    </message>
    <message>
        <source>the table supports would not clear the floor</source>
        <translation>les traverses de la table toucheraient le sol</translation>
    </message>
    <message>
        <source>the supports hang from the legs</source>
        <translation>les traverses sont suspendues aux pieds</translation>
    </message>
    <message>
        <source>Seat Height</source>
        <translation>Hauteur d'assise</translation>
    </message>
    <message>
        <source>seat supports' bolt height on the legs</source>
        <translation>hauteur des boulons des traverses du banc sur les pieds</translation>
    </message>
    <message>
        <source>the seat supports would not clear the floor</source>
        <translation>les traverses du banc toucheraient le sol</translation>
    </message>
    <message>
        <source>seat below the table top</source>
        <translation>assise sous le plateau</translation>
    </message>
    <message>
        <source>the seat must be below the table top</source>
        <translation>l'assise doit être plus basse que le plateau</translation>
    </message>
    <message>
        <source>one sits below the table</source>
        <translation>on s'assoit plus bas que la table</translation>
    </message>
    <message>
        <source>Deck Gap Openings</source>
        <translation>Jeu entre les lames</translation>
    </message>
    <message>
        <source>table decking ring depth</source>
        <translation>profondeur de la couronne de lames du plateau</translation>
    </message>
    <message>
        <source>the table decking ring would have no depth</source>
        <translation>la couronne de lames du plateau n'aurait aucune profondeur</translation>
    </message>
    <message>
        <source>a ring is its boards and the gaps between</source>
        <translation>une couronne, ce sont ses planches et les jeux entre elles</translation>
    </message>
    <message>
        <source>seat decking ring depth</source>
        <translation>profondeur de la couronne de lames du banc</translation>
    </message>
    <message>
        <source>the seat decking ring would have no depth</source>
        <translation>la couronne de lames du banc n'aurait aucune profondeur</translation>
    </message>
    <message>
        <source>table support length</source>
        <translation>longueur des traverses de la table</translation>
    </message>
    <message>
        <source>the table supports would have no length</source>
        <translation>les traverses de la table n'auraient aucune longueur</translation>
    </message>
    <message>
        <source>a support is a piece of wood</source>
        <translation>une traverse est une pièce de bois</translation>
    </message>
    <message>
        <source>Seat To Table</source>
        <translation>Du banc à la table</translation>
    </message>
    <message>
        <source>seat support length</source>
        <translation>longueur des traverses du banc</translation>
    </message>
    <message>
        <source>the seat supports would have no length</source>
        <translation>les traverses du banc n'auraient aucune longueur</translation>
    </message>
    <message>
        <source>table top height</source>
        <translation>hauteur du plateau</translation>
    </message>
    <message>
        <source>children's tables stand from about 18 in, bar tables 40 to 42 in; 48 in is above any</source>
        <translation>les tables d'enfant font à partir de 18 po environ, les mange-debout 40 à 42 po ; 48 po dépasse toutes</translation>
    </message>
    <message>
        <source>seat height</source>
        <translation>hauteur d'assise</translation>
    </message>
    <message>
        <source>a toddler's bench is about 8 in high, a bar stool's seat 30 in</source>
        <translation>un banc de tout-petit fait environ 8 po de haut, l'assise d'un tabouret de bar 30 po</translation>
    </message>
    <message>
        <source>distance from the table top to the seat ring</source>
        <translation>distance du plateau à la couronne d'assise</translation>
    </message>
    <message>
        <source>the seat ring lies outside the table top; beyond 2 ft no one reaches the table</source>
        <translation>la couronne d'assise est à l'extérieur du plateau ; au-delà de 2 pi, personne n'atteint la table</translation>
    </message>
    <message>
        <source>gap between deck boards</source>
        <translation>jeu entre les planches</translation>
    </message>
    <message>
        <source>deck gaps are 1/8 to 1/2 in; 1 in is wider than any and narrower than every board</source>
        <translation>les jeux entre lames font 1/8 à 1/2 po ; 1 po est plus large que tout jeu et plus étroit que toute planche</translation>
    </message>
    <message>
        <source>Table Centre Hole</source>
        <translation>Trou central de la table</translation>
    </message>
    <message>
        <source>centre hole diameter</source>
        <translation>diamètre du trou central</translation>
    </message>
    <message>
        <source>an umbrella pole takes 1 1/2 to 2 in, a planter a foot; a wider hole leaves a ring, not a top</source>
        <translation>un mât de parasol demande 1 1/2 à 2 po, une jardinière un pied ; un trou plus large laisse une couronne, pas un plateau</translation>
    </message>
    <message>
        <source>legs' slope from upright</source>
        <translation>inclinaison des pieds par rapport à la verticale</translation>
    </message>
    <message>
        <source>degrees</source>
        <translation>degrés</translation>
    </message>
    <message>
        <source>legs lean out so that their feet stand apart; past 45 degrees they push out more than they carry</source>
        <translation>les pieds s'écartent pour que leurs bases soient espacées ; au-delà de 45 degrés ils poussent plus vers l'extérieur qu'ils ne portent</translation>
    </message>
    <message>
        <source>table supports' short edge</source>
        <translation>petit côté des traverses de la table</translation>
    </message>
    <message>
        <source>the outer end's cut at the leg angle must stay on the support</source>
        <translation>la coupe en biais de l'extrémité extérieure, à l'angle des pieds, doit rester sur la traverse</translation>
    </message>
    <message>
        <source>seat supports' short edge</source>
        <translation>petit côté des traverses du banc</translation>
    </message>
    <message>
        <source>clear height between the table and the seat supports</source>
        <translation>hauteur libre entre les traverses de la table et du banc</translation>
    </message>
    <message>
        <source>the two gusset plates between them, 1/2 in each, must fit</source>
        <translation>les deux goussets entre elles, de 1/2 po chacun, doivent y tenir</translation>
    </message>
    <message>
        <source>height of the lowest gusset plate</source>
        <translation>hauteur du gousset le plus bas</translation>
    </message>
    <message>
        <source>the gusset plate under the seat supports must clear the floor</source>
        <translation>le gousset sous les traverses du banc ne doit pas toucher le sol</translation>
    </message>
    <message>
        <source>gusset plates' narrower side</source>
        <translation>petit côté des goussets</translation>
    </message>
    <message>
        <source>the plates are cut from a 4 x 8 ft plywood sheet; they grow with the table top</source>
        <translation>les goussets sont découpés dans un panneau de contreplaqué de 4 x 8 pi ; ils grandissent avec le plateau</translation>
    </message>
    <message>
        <source>room at a leg's top beside the next support</source>
        <translation>place en tête de pied à côté de la traverse voisine</translation>
    </message>
    <message>
        <source>the corner lines close in toward the centre; the legs meet the supports where they are far enough apart</source>
        <translation>les lignes d'angle se rapprochent vers le centre ; les pieds rejoignent les traverses là où elles sont assez écartées</translation>
    </message>
    <message>
        <source>room between the legs and the gusset plate</source>
        <translation>place entre les pieds et le gousset</translation>
    </message>
    <message>
        <source>the legs meet the table supports beyond the gusset plate under them</source>
        <translation>les pieds rejoignent les traverses de la table au-delà du gousset placé dessous</translation>
    </message>
    <message>
        <source>room for the table supports' gusset bolt</source>
        <translation>place pour le boulon de gousset des traverses de la table</translation>
    </message>
    <message>
        <source>the bolt lies on the support, past its inner end</source>
        <translation>le boulon se trouve sur la traverse, après son extrémité intérieure</translation>
    </message>
    <message>
        <source>room for the table supports' leg bolt</source>
        <translation>place pour le boulon de pied des traverses de la table</translation>
    </message>
    <message>
        <source>the bolt lies on the support, before its outer end</source>
        <translation>le boulon se trouve sur la traverse, avant son extrémité extérieure</translation>
    </message>
    <message>
        <source>room for the seat supports' leg bolt</source>
        <translation>place pour le boulon de pied des traverses du banc</translation>
    </message>
    <message>
        <source>leg bolt beyond the gusset bolts</source>
        <translation>boulon de pied au-delà des boulons de gousset</translation>
    </message>
    <message>
        <source>the leg must meet the support beyond the gusset plate</source>
        <translation>le pied doit rejoindre la traverse au-delà du gousset</translation>
    </message>
    <message>
        <source>seat supports' bolt below the table supports' on the legs</source>
        <translation>boulon des traverses du banc sous celui des traverses de la table sur les pieds</translation>
    </message>
    <message>
        <source>two bolts cannot share a hole</source>
        <translation>deux boulons ne peuvent pas partager un trou</translation>
    </message>
    <message>
        <source>room for the table supports' bolt at the leg's top</source>
        <translation>place pour le boulon des traverses de la table en tête de pied</translation>
    </message>
    <message>
        <source>the bolt lies on the leg, below its top</source>
        <translation>le boulon se trouve sur le pied, sous sa tête</translation>
    </message>
</context>
</TS>
